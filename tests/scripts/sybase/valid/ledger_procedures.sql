-- Sybase ledger procedures, functions and triggers: control flow, cursors, transactions and error handling
create procedure open_account
    @name varchar(60),
    @opening money = 0,
    @account_id numeric(10,0) output
as
begin
    if @name is null or ltrim(rtrim(@name)) = ''
    begin
        raiserror 20010 'account name is required'
        return 1
    end
    begin transaction open_acct
    insert into accounts (name, balance) values (@name, @opening)
    if @@error != 0
    begin
        rollback transaction open_acct
        return 2
    end
    select @account_id = @@identity
    insert into journal (account_id, amount, posted_at, memo)
        values (@account_id, @opening, getdate(), 'opening balance')
    commit transaction open_acct
    return 0
end
go
create procedure transfer_funds @from numeric(10,0), @to numeric(10,0), @amount money
as
    declare @balance money, @err int
    if @amount <= 0
    begin
        raiserror 20011 'amount must be positive'
        return -1
    end
    begin tran
    select @balance = balance from accounts holdlock where account_id = @from
    if @balance < @amount
    begin
        rollback tran
        raiserror 20012 'insufficient funds in account %1!', @from
        return -2
    end
    update accounts set balance = balance - @amount where account_id = @from
    select @err = @@error
    update accounts set balance = balance + @amount where account_id = @to
    select @err = @err + @@error
    if @err = 0
        commit tran
    else
    begin
        rollback tran
        return -3
    end
go
create procedure close_month @month_end datetime
as
    declare @account numeric(10,0), @total money, @count int
    declare month_cursor cursor for
        select account_id, sum(amount), count(*)
        from journal
        where posted_at < @month_end and closed_flag = 0
        group by account_id
        for read only
    open month_cursor
    fetch month_cursor into @account, @total, @count
    while @@sqlstatus = 0
    begin
        insert into month_totals (account_id, month_end, total, entries)
            values (@account, @month_end, @total, @count)
        fetch month_cursor into @account, @total, @count
    end
    if @@sqlstatus = 1
        print 'close_month: cursor error'
    close month_cursor
    deallocate cursor month_cursor
    update journal set closed_flag = 1 where posted_at < @month_end and closed_flag = 0
go
create procedure purge_history @keep_days int = 400
as
    declare @cutoff datetime, @rows int
    select @cutoff = dateadd(dd, -@keep_days, getdate())
    set rowcount 1000
    select @rows = 1
    while @rows > 0
    begin
        delete from balance_history where changed_at < @cutoff
        select @rows = @@rowcount
        if @rows = 0
            break
        waitfor delay '00:00:01'
    end
    set rowcount 0
go
create procedure account_report @account numeric(10,0) = null
with recompile
as
    if @account is null
        select a.account_id, a.name, a.balance, count(j.entry_id) as entries
        from accounts a, journal j
        where a.account_id *= j.account_id
        group by a.account_id, a.name, a.balance
        order by a.account_id
    else
        select j.entry_id, j.amount, j.posted_at, j.memo
        from journal j
        where j.account_id = @account
        order by j.posted_at desc
    return @@rowcount
go
create procedure retry_post @account numeric(10,0), @amount money
as
    declare @tries int
    select @tries = 0
retry:
    select @tries = @tries + 1
    exec post_entry @account, @amount
    if @@error = 1205 and @tries < 3
        goto retry
    return @@error
go
create procedure find_accounts @pattern varchar(30)
as
    declare @sql varchar(255)
    select @sql = 'select account_id, name from accounts where name like ''' + @pattern + ''''
    exec (@sql)
go
create procedure post_entry;2 @account numeric(10,0), @amount money, @memo varchar(80)
as
    insert into journal (account_id, amount, posted_at, memo)
        values (@account, @amount, getdate(), @memo)
go
create procedure daily_batch
as
begin
    declare @status int, @new_id numeric(10,0)
    exec @status = open_account 'suspense', 0, @new_id output
    if @status != 0
        print 'daily_batch: suspense account not opened (%1!)', @status
    exec transfer_funds @from = 1, @to = 2, @amount = $125.50
    execute close_month @month_end = 'Jan 31 2026'
    exec ledger_archive..archive_journal @before = 'Jan 1 2025'
end
go
create function net_balance (@account numeric(10,0))
returns money
as
begin
    declare @net money
    select @net = isnull(sum(amount), 0) from journal where account_id = @account
    return @net
end
go
create function fiscal_year (@d datetime)
returns int
as
begin
    return case when datepart(mm, @d) >= 7 then datepart(yy, @d) + 1 else datepart(yy, @d) end
end
go
create trigger journal_ins on journal for insert
as
begin
    if exists (select 1 from inserted i where not exists (select 1 from accounts a where a.account_id = i.account_id))
    begin
        raiserror 20020 'journal entry for an unknown account'
        rollback trigger
    end
    update accounts
    set balance = accounts.balance + i.amount
    from accounts, inserted i
    where accounts.account_id = i.account_id
end
go
create trigger journal_del on journal for delete
as
    if (select count(*) from deleted where closed_flag = 1) > 0
    begin
        raiserror 20021 'closed entries cannot be deleted'
        rollback transaction
    end
go
create trigger accounts_ins_upd on accounts for insert, update
as
    if update(name)
        update accounts set name = upper(accounts.name)
        from accounts, inserted
        where accounts.account_id = inserted.account_id
go
create trigger accounts_instead_del on accounts_view instead of delete
as
    update accounts set closed = 1
    from accounts, deleted
    where accounts.account_id = deleted.account_id
go
drop trigger accounts_upd
go
drop procedure retry_post
go
drop function fiscal_year
go
exec sp_procxmode 'transfer_funds', 'anymode'
go
exec sp_recompile accounts
go
execute daily_batch
go
declare @rc int, @id numeric(10,0)
exec @rc = open_account @name = 'petty cash', @opening = $200, @account_id = @id output
if @rc = 0
    select @id as new_account, dbo.net_balance(@id) as net
go
declare @i int
select @i = 0
while @i < 10
begin
    select @i = @i + 1
    if @i % 2 = 0
        continue
    insert into batch_log (step, logged_at) values (@i, getdate())
end
go
begin transaction
save transaction before_fees
update accounts set balance = balance - 2 where balance < 100
if @@rowcount > 500
    rollback transaction before_fees
commit transaction
go
