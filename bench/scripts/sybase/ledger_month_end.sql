-- Sybase ledger month-end run: staging tables, posting procedures, reports, archive dumps and checks
use ledger
go
set nocount on
go
create table #month_stage (
    account_id numeric(10,0) not null,
    amount money not null,
    posted_at datetime not null,
    memo varchar(80) null
)
go
create index month_stage_ix on #month_stage (account_id, posted_at)
go
insert into #month_stage (account_id, amount, posted_at, memo)
select account_id, amount, posted_at, memo
from journal
where posted_at >= 'Feb 1 2026' and posted_at < 'Mar 1 2026' and closed_flag = 0
go
create procedure month_end_post @month_end datetime, @dry_run bit = 0
as
begin
    declare @account numeric(10,0), @total money, @entries int, @errors int
    select @errors = 0
    declare post_cursor cursor for
        select account_id, sum(amount), count(*)
        from #month_stage
        group by account_id
        for read only
    open post_cursor
    fetch post_cursor into @account, @total, @entries
    while @@sqlstatus = 0
    begin
        if @dry_run = 1
            print 'would post %1! entries to %2!', @entries, @account
        else
        begin
            begin transaction month_post
            update accounts set balance = balance + @total where account_id = @account
            if @@error != 0
            begin
                rollback transaction month_post
                select @errors = @errors + 1
            end
            else
            begin
                insert into month_totals (account_id, month_end, total, entries)
                    values (@account, @month_end, @total, @entries)
                commit transaction month_post
            end
        end
        fetch post_cursor into @account, @total, @entries
    end
    close post_cursor
    deallocate cursor post_cursor
    if @errors > 0
        raiserror 20100 'month_end_post: %1! accounts failed', @errors
    return @errors
end
go
create procedure month_end_report @month_end datetime
as
    select a.account_id, a.name, m.total, m.entries,
        case when m.total < 0 then 'debit' when m.total > 0 then 'credit' else 'flat' end as direction
    from accounts a, month_totals m
    where a.account_id = m.account_id and m.month_end = @month_end
    order by m.total desc
    compute sum(m.total), count(a.account_id)
go
create procedure month_end_branches @month_end datetime
as
    select b.branch_name, count(*) as accounts, sum(m.total) as total, avg(m.total) as average
    from branches b
        inner join accounts a on a.branch_id = b.branch_id
        inner join month_totals m on m.account_id = a.account_id
    where m.month_end = @month_end
    group by b.branch_name
    having sum(m.total) <> 0
    order by b.branch_name
go
create trigger month_totals_ins on month_totals for insert
as
    if exists (select 1 from inserted where entries <= 0)
    begin
        raiserror 20101 'month totals need at least one entry'
        rollback trigger
    end
go
declare @rc int
exec @rc = month_end_post @month_end = 'Feb 28 2026', @dry_run = 1
if @rc = 0
    exec @rc = month_end_post 'Feb 28 2026'
select @rc as failed_accounts
go
exec month_end_report 'Feb 28 2026'
go
exec month_end_branches 'Feb 28 2026'
go
update journal set closed_flag = 1
from journal, #month_stage s
where journal.account_id = s.account_id and journal.posted_at = s.posted_at
go
delete from pending_entries where posted_at < 'Mar 1 2026'
go
select account_id, sum(amount) as total
from journal
where posted_at between 'Feb 1 2026' and 'Feb 28 2026 11:59:59PM'
group by account_id
having count(*) > 100
go
select top 20 a.name, a.balance
from accounts a
where a.balance > (select avg(balance) from accounts where closed = 0)
order by a.balance desc
go
select convert(char(7), m.month_end, 111) as month, sum(m.total), max(m.entries)
from month_totals m
group by convert(char(7), m.month_end, 111)
order by 1
go
select name from accounts a
where exists (select 1 from month_totals m where m.account_id = a.account_id and m.total < -10000)
union
select full_name from customers where tax_code is null
go
insert into balance_history (account_id, balance, changed_at)
select account_id, balance, getdate() from accounts where closed = 0
go
update statistics month_totals
go
update index statistics journal journal_account_ix
go
truncate table #month_stage
go
drop table #month_stage
go
drop procedure month_end_post
go
drop procedure month_end_report, month_end_branches
go
drop trigger month_totals_ins
go
checkpoint
go
dump database ledger to '/backups/ledger_feb.dmp' with compression = 101, retaindays = 400
go
dump transaction ledger to '/backups/ledger_feb.trn' with init
go
dbcc checkdb (ledger, skip_ncindex)
go
dbcc checkalloc (ledger)
go
dbcc checktable (month_totals)
go
dbcc tablealloc (journal, full, fix)
go
exec sp_spaceused month_totals
go
print 'month end done'
go
