-- Sybase ledger server: devices, permissions, views, backups and consistency checks
disk init name = 'ledger_data1', physname = '/sybase/data/ledger_data1.dat', size = '2G'
go
disk init name = 'ledger_log1', physname = '/sybase/data/ledger_log1.dat', vdevno = 12, size = 524288,
    dsync = false, directio = true
go
disk init name = 'ledger_tmp', physname = '/sybase/data/ledger_tmp.dat', skip_alloc = true, size = '512M',
    type = 'inmemory'
go
disk reinit name = 'ledger_old', physname = '/sybase/data/ledger_old.dat', vdevno = 9, size = 102400
go
disk resize name = 'ledger_data1', size = '500M'
go
disk mirror name = 'ledger_log1', mirror = '/sybase/mirror/ledger_log1.mir', writes = serial
go
disk unmirror name = 'ledger_log1', side = 'primary', mode = retain
go
disk remirror name = 'ledger_log1'
go
disk refit
go
grant select, update (balance) on accounts to clerk_role, auditor with grant option
go
grant select on balance_history (account_id, balance) to public
go
grant insert, delete on journal to clerk_role
go
grant execute on post_entry to clerk_role
go
grant all on accounts to ledger_admin
go
grant create table, create view, create procedure to ledger_dev
go
grant role auditor_role to ann, bob
go
grant set proxy to ledger_batch restrict role ledger_admin
go
grant dbcc checkdb on ledger, dbcc checktable to ops_user
go
grant select on builtin user_name to auditor
go
grant decrypt on customers to payroll_role
go
grant truncate table, update statistics, delete statistics on journal to maint_user
go
revoke update on accounts from auditor
go
revoke grant option for select on accounts from clerk_role cascade
go
revoke create table from ledger_dev
go
revoke role auditor_role from bob
go
revoke dbcc checkdb on ledger from ops_user
go
revoke all on archive_entries from public
go
create view account_summary (account_id, name, balance)
as
    select a.account_id, a.name, a.balance
    from accounts a
    where a.balance <> 0
go
create view open_accounts
as
    select account_id, name from accounts where closed = 0
    with check option
go
create plan 'select name from accounts where account_id = 42' '(i_scan accounts_pk accounts)' into ledger_plans
go
dump database ledger to '/backups/ledger_full.dmp' with init, compression = 101
go
dump database ledger to '/backups/ledger_a.dmp'
    stripe on '/backups/ledger_b.dmp'
    stripe on '/backups/ledger_c.dmp'
    with retaindays = 14, notify = operator_console
go
dump database ledger to tape_dev at backup_srv2 density = 6250, blocksize = 65536, capacity = 400000,
    dumpvolume = ledg01 with noinit, unload, verify = header
go
dump database @db to @device with passwd = 'secret_key', compression
go
dump tran ledger to '/backups/ledger_log.trn' with init
go
dump transaction ledger to '/backups/ledger_log2.trn' with no_truncate
go
dump tran ledger with truncate_only
go
dump tran scratchdb with no_log
go
load database ledger_copy from '/backups/ledger_full.dmp' with listonly = full
go
load database ledger_copy from '/backups/ledger_a.dmp'
    stripe on '/backups/ledger_b.dmp'
    stripe on '/backups/ledger_c.dmp'
go
load database ledger_copy from '/backups/ledger_full.dmp' with verify only = full
go
load database ledger_copy from '/backups/ledger_full.dmp' with headeronly, passwd = 'secret_key'
go
load tran ledger_copy from '/backups/ledger_log.trn' with until_time = 'Mar 1 2026 10:30:00AM'
go
load transaction ledger_copy from '/backups/ledger_log2.trn' with dismount, notify = client
go
dbcc checkdb (ledger)
go
dbcc checkdb (ledger, skip_ncindex)
go
dbcc checkalloc (ledger, fix)
go
dbcc checkcatalog (ledger)
go
dbcc checktable (accounts)
go
dbcc checktable ('journal', skip_ncindex)
go
dbcc checkstorage (ledger)
go
dbcc checkverify (ledger)
go
dbcc tablealloc (accounts, full, fix)
go
dbcc indexalloc (accounts, 2, optimized)
go
dbcc reindex (accounts)
go
dbcc fix_text (notes)
go
dbcc rebuild_text (notes)
go
dbcc traceon (3604)
go
dbcc traceoff (3604, 302)
go
dbcc tune (ascinserts, 1, accounts)
go
dbcc tune (des_greedyalloc, 5, accounts, 'on')
go
dbcc complete_xact ('ledger_xact_17', 'commit')
go
dbcc forget_xact ('ledger_xact_17')
go
dbcc engine (offline, 3)
go
dbcc monitor (increment, 'all')
go
dbcc upgrade_object (ledger, 'dbo.post_entry')
go
dbcc stackused
go
dbcc serverlimits
go
dbcc memusage
go
dbcc dbrepair (ledger_broken, dropdb)
go
