-- Sybase ledger database: tables, procedures and maintenance batches
use ledger
go
create table accounts (
    account_id numeric(10,0) identity,
    name varchar(60) not null,
    balance money default 0 not null
)
lock datarows
go
create unique clustered index accounts_pk on accounts (account_id)
go
create procedure post_entry @account numeric(10,0), @amount money
as
begin
    update accounts set balance = balance + @amount where account_id = @account
    if @@rowcount = 0
        raiserror 20001 'no such account'
end
go
create trigger accounts_upd on accounts for update
as
    if update(balance)
        insert into balance_history select account_id, balance, getdate() from inserted
go
declare @n int
select @n = count(*) from accounts
print 'accounts: %1!', @n
go
select @n / 2
go
update statistics accounts
go
dump database ledger to '/backups/ledger.dmp'
go
dump transaction ledger to '/backups/ledger.trn'
go
dbcc checkdb (ledger)
go
sp_helpdb ledger
go
drop table old_accounts, old_history
go
