-- Sybase ledger operations: session options, transactions, server commands, archive databases, dumps and checks
set nocount on
go
set rowcount 500
go
set textsize 65536
go
set ansinull on
go
set quoted_identifier off
go
set transaction isolation level 1
go
set chained off
go
set arithabort numeric_truncation off
go
set lock wait 30
go
set statistics io on
go
set statistics time on
go
set showplan on
go
set forceplan off
go
set parallel_degree 4
go
set datefirst 1
go
set dateformat dmy
go
set language us_english
go
set proxy ledger_batch
go
set role auditor_role on
go
checkpoint
go
checkpoint ledger, ledger_archive
go
reconfigure
go
kill 57
go
print 'nightly run starting'
go
waitfor time '22:00'
go
begin transaction nightly
update accounts set balance = balance where 1 = 2
commit transaction nightly
go
begin tran
delete from pending_entries where posted = 1
rollback tran
go
lock table journal in exclusive mode nowait
go
quiesce database ledger_tag hold ledger, ledger_archive for external dump
go
quiesce database ledger_tag release
go
unmount database ledger_archive to '/sybase/manifests/ledger_archive.mfst'
go
mount database all from '/sybase/manifests/ledger_archive.mfst' with listonly
go
online database ledger_copy
go
online database ledger_standby for standby_access
go
dump database ledger to '/backups/ledger_sun.dmp' with compression = 100, retaindays = 30
go
dump database ledger to '/backups/ledger_mon.dmp' with compression = 9
go
dump transaction ledger to '/backups/ledger_2200.trn' with standby_access
go
dump tran ledger to '/backups/ledger_2300.trn'
    stripe on '/backups/ledger_2300b.trn'
go
load database ledger_copy from '/backups/ledger_sun.dmp'
go
load transaction ledger_copy from '/backups/ledger_2200.trn'
go
load tran ledger_copy from '/backups/ledger_2300.trn' with until_time = 'Mar 2 2026 11:00:00PM'
go
online database ledger_copy
go
dbcc checkdb (ledger_copy)
go
dbcc checkalloc (ledger_copy)
go
dbcc checkcatalog (ledger_copy, fix)
go
dbcc checktable (journal, skip_ncindex)
go
dbcc checkindex (journal, 2)
go
dbcc tablealloc (journal, optimized)
go
dbcc textalloc (customers, fast)
go
dbcc checkstorage (ledger_copy)
go
dbcc checkverify (ledger_copy)
go
dbcc flushstats (ledger, 'journal')
go
dbcc sqltext (57)
go
dbcc traceon (3604)
go
dbcc page (ledger, 1, 2, 3, 4)
go
dbcc traceoff (3604)
go
dbcc engine ('online')
go
dbcc monitor (reset, 'all')
go
dbcc tune (des_bind, 5, journal)
go
sp_who
go
sp_helpdevice ledger_data1
go
exec sp_dboption ledger, 'trunc log on chkpt', false
go
exec sp_configure 'number of user connections', 250
go
exec sp_addlogin 'ledger_batch', 'Secret_Pass1', ledger
go
exec sp_adduser ledger_batch, ledger_batch, ledger_users
go
use master
go
