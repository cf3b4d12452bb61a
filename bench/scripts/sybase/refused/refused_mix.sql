-- Ledger server batch: tables, postings, month-end reports and housekeeping
-- of the journal, receivables, payables, assets and payroll modules.
-- About a third of the batches use forms this grammar refuses: newer
-- releases' syntax, other dialects' forms, and typos.
use ledger
go
-- journal: tables, postings, reports and housekeeping
create nonclustered index journal_account_id on journal (account_id, posted)
go
with recent as (
    select entry_id, amount from journal where posted >= dateadd(dd, -7, getdate())
)
select count(*), sum(amount) from recent
go
update journal set amount = s.amount, source = s.source
from journal, staging_journal s
where journal.entry_id = s.entry_id and journal.amount <> s.amount
go
exec sp_recompile journal
go
create procedure p_report_journal
    @from datetime,
    @to datetime
as
    select account_id, count(*) as entries, sum(amount) as total,
           row_number() over (order by sum(amount) desc) as rk
    from journal
    where posted >= @from and posted < @to
    group by account_id
    order by total desc
go
create procedure p_archive_journal
    @keep_days int = 365
as
begin
    declare @cut datetime
    select @cut = dateadd(dd, -@keep_days, getdate())
    while 1 = 1
    begin
        delete top 5000 from journal where posted < @cut
        if @@rowcount = 0 break
    end
    elsif @keep_days < 30
        print 'short retention for journal'
end
go
select top 20 t.entry_id, t.amount, t.posted
from journal t, accounts a
where a.account_id = t.account_id and t.amount between 100 and 5000
order by t.posted desc
go
select entry_id, case when amount > 10000 then 'large' when amount > 100 then 'medium' else 'small' end as band,
       convert(varchar(10), posted, 112) as day
from journal
where source is not null
go
select entry_id, amount from journal where account_id = 7 fetch first 10 rows only
go
dump transaction ledger to '/backups/ledger_journal.trn'
go
reorg rebuild journal
go
update statistics journal
go
dump database ledger cumulative to '/backups/ledger_journal_cum.dmp'
go
grant select, insert, update on journal to ledger_clerk
go
select entry_id, amount from journal order by posted desc limit 10
go
truncate table staging_journal restart identity
go
declare @cnt int
select @cnt = count(*) from journal
print 'journal: %1! rows', @cnt
go
if exists (select 1 from sysobjects where name = 'staging_journal' and type = 'U')
    drop table staging_journal
go
declare c_journal cursor for
    select entry_id, amount from journal where source = 'HOLD'
    for update of source
go
declare @id numeric(12,0), @amt money
open c_journal
fetch c_journal into @id, @amt
while @@sqlstatus = 0
begin
    update journal set source = 'OPEN' where current of c_journal
    fetch c_journal into @id, @amt
end
close c_journal
deallocate cursor c_journal
go
create procedure p_post_journal
    @since datetime,
    @rows int output
as
begin
    declare @err int
    begin transaction
    insert into journal (account_id, amount, source)
    select account_id, amount, source from staging_journal where posted >= @since
    select @err = @@error, @rows = @@rowcount
    if @err != 0
    begin
        rollback transaction
        raiserror 20001 'posting of journal failed'
        return 1
    end
    commit transaction
    return 0
end
go
-- invoices: tables, postings, reports and housekeeping
declare @cnt int
select @cnt = count(*) from invoices
print 'invoices: %1! rows', @cnt
go
insert into invoices (customer_id, total, state)
select customer_id, total, state from staging_invoices where total <> 0
go
create nonclustered index invoices_customer_id on invoices (customer_id, posted)
go
declare c_invoices cursor for
    select invoice_id, total from invoices where state = 'HOLD'
    for update of state
go
declare @id numeric(12,0), @amt money
open c_invoices
fetch c_invoices into @id, @amt
while @@sqlstatus = 0
begin
    update invoices set state = 'OPEN' where current of c_invoices
    fetch c_invoices into @id, @amt
end
close c_invoices
deallocate cursor c_invoices
go
reorg rebuild invoices
go
select invoice_id, case when total > 10000 then 'large' when total > 100 then 'medium' else 'small' end as band,
       convert(varchar(10), posted, 112) as day
from invoices
where state is not null
go
if exists (select 1 from sysobjects where name = 'staging_invoices' and type = 'U')
    drop table staging_invoices
go
drop table if exists staging_invoices_old
go
create procedure p_archive_invoices
    @keep_days int = 365
as
begin
    declare @cut datetime
    select @cut = dateadd(dd, -@keep_days, getdate())
    while 1 = 1
    begin
        delete top 5000 from invoices where posted < @cut
        if @@rowcount = 0 break
    end
    elsif @keep_days < 30
        print 'short retention for invoices'
end
go
create view v_invoices_open
as
select invoice_id, customer_id, total, posted from invoices where state = 'OPEN'
go
dump database ledger cumulative to '/backups/ledger_invoices_cum.dmp'
go
select customer_id, count(*) as entries, sum(total) as total
from invoices
where posted >= dateadd(mm, -1, getdate())
group by customer_id
having sum(total) > 1000
order by total desc
go
create procedure p_post_invoices
    @since datetime,
    @rows int output
as
begin
    declare @err int
    begin transaction
    insert into invoices (customer_id, total, state)
    select customer_id, total, state from staging_invoices where posted >= @since
    select @err = @@error, @rows = @@rowcount
    if @err != 0
    begin
        rollback transaction
        raiserror 20001 'posting of invoices failed'
        return 1
    end
    commit transaction
    return 0
end
go
update statistics invoices
go
create table staging_invoices (invoice_id int not null auto_increment primary key, total money not null)
go
grant select, insert, update on invoices to ledger_clerk
go
update invoices set total = s.total, state = s.state
from invoices, staging_invoices s
where invoices.invoice_id = s.invoice_id and invoices.total <> s.total
go
insert into invoices (customer_id, total, state) values (1, 10.00, 'NEW'), (2, 20.00, 'NEW')
go
update invoices set state = 'CLOSED' output inserted.invoice_id where total = 0
go
truncate table staging_invoices restart identity
go
-- payments: tables, postings, reports and housekeeping
set statistics io, time on
go
update statistics payments
go
create table payments (
    payment_id numeric(12,0) identity,
    invoice_id numeric(10,0) not null,
    paid money not null,
    method varchar(20) null,
    posted datetime default getdate() not null,
    posted_by varchar(30) default suser_name() null,
    constraint payments_pk primary key clustered (payment_id)
)
lock datarows
go
selct payment_id, paid from payments where invoice_id = 7
go
grant select, insert, update on payments to ledger_clerk
go
reorg rebuild payments
go
drop table if exists staging_payments_old
go
create view v_payments_open
as
select payment_id, invoice_id, paid, posted from payments where method = 'OPEN'
go
delete from payments where posted < dateadd(yy, -7, getdate())
go
dump transaction ledger to '/backups/ledger_payments.trn'
go
update payments set paid = s.paid, method = s.method
from payments, staging_payments s
where payments.payment_id = s.payment_id and payments.paid <> s.paid
go
update payments set paid = paid * 1.05 where method = 'OPEN' returning payment_id
go
update payments set method = 'CLOSED' output inserted.payment_id where paid = 0
go
create procedure p_post_payments
    @since datetime,
    @rows int output
as
begin
    declare @err int
    begin transaction
    insert into payments (invoice_id, paid, method)
    select invoice_id, paid, method from staging_payments where posted >= @since
    select @err = @@error, @rows = @@rowcount
    if @err != 0
    begin
        rollback transaction
        raiserror 20001 'posting of payments failed'
        return 1
    end
    commit transaction
    return 0
end
go
select top 20 t.payment_id, t.paid, t.posted
from payments t, accounts a
where a.account_id = t.invoice_id and t.paid between 100 and 5000
order by t.posted desc
go
select payment_id, case when paid > 10000 then 'large' when paid > 100 then 'medium' else 'small' end as band,
       convert(varchar(10), posted, 112) as day
from payments
where method is not null
go
truncate table staging_payments restart identity
go
select invoice_id, count(*) as entries, sum(paid) as total
from payments
where posted >= dateadd(mm, -1, getdate())
group by invoice_id
having sum(paid) > 1000
order by total desc
go
select payment_id, paid from payments where (payment_id >> 4) = 2
go
declare c_payments cursor for
    select payment_id, paid from payments where method = 'HOLD'
    for update of method
go
declare @id numeric(12,0), @amt money
open c_payments
fetch c_payments into @id, @amt
while @@sqlstatus = 0
begin
    update payments set method = 'OPEN' where current of c_payments
    fetch c_payments into @id, @amt
end
close c_payments
deallocate cursor c_payments
go
-- accruals: tables, postings, reports and housekeeping
create table accruals (
    accrual_id numeric(12,0) identity,
    account_id numeric(10,0) not null,
    accrued money not null,
    period varchar(20) null,
    posted datetime default getdate() not null,
    posted_by varchar(30) default suser_name() null,
    constraint accruals_pk primary key clustered (accrual_id)
)
lock datarows
go
if exists (select 1 from sysobjects where name = 'staging_accruals' and type = 'U')
    drop table staging_accruals
go
delete from accruals where posted < dateadd(yy, -7, getdate())
go
set statistics io, time on
go
select top 20 t.accrual_id, t.accrued, t.posted
from accruals t, accounts a
where a.account_id = t.account_id and t.accrued between 100 and 5000
order by t.posted desc
go
declare c_accruals cursor for
    select accrual_id, accrued from accruals where period = 'HOLD'
    for update of period
go
declare @id numeric(12,0), @amt money
open c_accruals
fetch c_accruals into @id, @amt
while @@sqlstatus = 0
begin
    update accruals set period = 'OPEN' where current of c_accruals
    fetch c_accruals into @id, @amt
end
close c_accruals
deallocate cursor c_accruals
go
begin try
    delete from accruals where period = 'VOID'
end try
begin catch
    print 'delete failed'
end catch
go
alter table accruals disable trigger accruals_del
go
update accruals set period = 'CLOSED' output inserted.accrual_id where accrued = 0
go
declare @cnt int
select @cnt = count(*) from accruals
print 'accruals: %1! rows', @cnt
go
create view v_accruals_open
as
select accrual_id, account_id, accrued, posted from accruals where period = 'OPEN'
go
insert into accruals (account_id, accrued, period)
select account_id, accrued, period from staging_accruals where accrued <> 0
go
exec sp_recompile accruals
go
select accrual_id, accrued from accruals order by posted desc limit 10
go
reorg rebuild accruals
go
create procedure p_close_accruals
    @as_of datetime,
    @closed int output
as
begin
    begin try
        begin transaction
        update accruals set period = 'CLOSED' where period = 'OPEN' and posted < @as_of
        select @closed = @@rowcount
        insert into close_log (table_name, rows_closed, closed_at)
        values ('accruals', @closed, getdate())
        commit transaction
    end try
    begin catch
        rollback transaction
        raiserror 20002 'closing accruals failed'
    end catch
end
go
create nonclustered index accruals_account_id on accruals (account_id, posted)
go
create procedure p_post_accruals
    @since datetime,
    @rows int output
as
begin
    declare @err int
    begin transaction
    insert into accruals (account_id, accrued, period)
    select account_id, accrued, period from staging_accruals where posted >= @since
    select @err = @@error, @rows = @@rowcount
    if @err != 0
    begin
        rollback transaction
        raiserror 20001 'posting of accruals failed'
        return 1
    end
    commit transaction
    return 0
end
go
update statistics accruals
go
with monthly as (
    select account_id, datepart(yy, posted) as yr, datepart(mm, posted) as mon,
           sum(accrued) as total, count(*) as entries
    from accruals
    where posted >= dateadd(yy, -1, getdate())
    group by account_id, datepart(yy, posted), datepart(mm, posted)
)
select m.account_id, m.yr, m.mon, m.total, m.entries
from monthly m
where m.total > 1000
order by m.yr, m.mon, m.total desc
go
-- fx_rates: tables, postings, reports and housekeeping
create procedure p_report_fx_rates
    @from datetime,
    @to datetime
as
    select currency_id, count(*) as entries, sum(rate) as total,
           row_number() over (order by sum(rate) desc) as rk
    from fx_rates
    where posted >= @from and posted < @to
    group by currency_id
    order by total desc
go
select rate_id, case when rate > 10000 then 'large' when rate > 100 then 'medium' else 'small' end as band,
       convert(varchar(10), posted, 112) as day
from fx_rates
where feed is not null
go
create procedure p_archive_fx_rates
    @keep_days int = 365
as
begin
    declare @cut datetime
    select @cut = dateadd(dd, -@keep_days, getdate())
    while 1 = 1
    begin
        delete top 5000 from fx_rates where posted < @cut
        if @@rowcount = 0 break
    end
    elsif @keep_days < 30
        print 'short retention for fx_rates'
end
go
select rate_id, rate from fx_rates where (rate_id >> 4) = 2
go
delete from fx_rates where posted < dateadd(yy, -7, getdate())
go
create nonclustered index fx_rates_currency_id on fx_rates (currency_id, posted)
go
create table fx_rates (
    rate_id numeric(12,0) identity,
    currency_id numeric(10,0) not null,
    rate money not null,
    feed varchar(20) null,
    posted datetime default getdate() not null,
    posted_by varchar(30) default suser_name() null,
    constraint fx_rates_pk primary key clustered (rate_id)
)
lock datarows
go
reorg rebuild fx_rates
go
update statistics fx_rates
go
begin try
    delete from fx_rates where feed = 'VOID'
end try
begin catch
    print 'delete failed'
end catch
go
insert into fx_rates (currency_id, rate, feed) values (1, 10.00, 'NEW'), (2, 20.00, 'NEW')
go
select currency_id, count(*) as entries, sum(rate) as total
from fx_rates
where posted >= dateadd(mm, -1, getdate())
group by currency_id
having sum(rate) > 1000
order by total desc
go
create procedure p_close_fx_rates
    @as_of datetime,
    @closed int output
as
begin
    begin try
        begin transaction
        update fx_rates set feed = 'CLOSED' where feed = 'OPEN' and posted < @as_of
        select @closed = @@rowcount
        insert into close_log (table_name, rows_closed, closed_at)
        values ('fx_rates', @closed, getdate())
        commit transaction
    end try
    begin catch
        rollback transaction
        raiserror 20002 'closing fx_rates failed'
    end catch
end
go
select top 20 t.rate_id, t.rate, t.posted
from fx_rates t, accounts a
where a.account_id = t.currency_id and t.rate between 100 and 5000
order by t.posted desc
go
insert into fx_rates (currency_id, rate, feed)
select currency_id, rate, feed from staging_fx_rates where rate <> 0
go
create procedure p_post_fx_rates
    @since datetime,
    @rows int output
as
begin
    declare @err int
    begin transaction
    insert into fx_rates (currency_id, rate, feed)
    select currency_id, rate, feed from staging_fx_rates where posted >= @since
    select @err = @@error, @rows = @@rowcount
    if @err != 0
    begin
        rollback transaction
        raiserror 20001 'posting of fx_rates failed'
        return 1
    end
    commit transaction
    return 0
end
go
selct rate_id, rate from fx_rates where currency_id = 7
go
dump transaction ledger to '/backups/ledger_fx_rates.trn'
go
create view v_fx_rates_open
as
select rate_id, currency_id, rate, posted from fx_rates where feed = 'OPEN'
go
grant select, insert, update on fx_rates to ledger_clerk
go
-- budgets: tables, postings, reports and housekeeping
create view v_budgets_open
as
select budget_id, cost_centre, planned, posted from budgets where version = 'OPEN'
go
delete from budgets where posted < dateadd(yy, -7, getdate())
go
update budgets
set planned = budgets.planned + x.total
from budgets, (select cost_centre, sum(planned) total from staging_budgets group by cost_centre) x
where budgets.cost_centre = x.cost_centre
go
set statistics io, time on
go
grant select, insert, update on budgets to ledger_clerk
go
update statistics budgets
go
select top 20 t.budget_id, t.planned, t.posted
from budgets t, accounts a
where a.account_id = t.cost_centre and t.planned between 100 and 5000
order by t.posted desc
go
create procedure p_post_budgets
    @since datetime,
    @rows int output
as
begin
    declare @err int
    begin transaction
    insert into budgets (cost_centre, planned, version)
    select cost_centre, planned, version from staging_budgets where posted >= @since
    select @err = @@error, @rows = @@rowcount
    if @err != 0
    begin
        rollback transaction
        raiserror 20001 'posting of budgets failed'
        return 1
    end
    commit transaction
    return 0
end
go
select cost_centre, count(*) as entries, sum(planned) as total
from budgets
where posted >= dateadd(mm, -1, getdate())
group by cost_centre
having sum(planned) > 1000
order by total desc
go
update budgets set planned = s.planned, version = s.version
from budgets, staging_budgets s
where budgets.budget_id = s.budget_id and budgets.planned <> s.planned
go
update budgets set version = 'CLOSED' output inserted.budget_id where planned = 0
go
alter table budgets disable trigger budgets_del
go
reorg rebuild budgets
go
dump transaction ledger to '/backups/ledger_budgets.trn'
go
create procedure p_close_budgets
    @as_of datetime,
    @closed int output
as
begin
    begin try
        begin transaction
        update budgets set version = 'CLOSED' where version = 'OPEN' and posted < @as_of
        select @closed = @@rowcount
        insert into close_log (table_name, rows_closed, closed_at)
        values ('budgets', @closed, getdate())
        commit transaction
    end try
    begin catch
        rollback transaction
        raiserror 20002 'closing budgets failed'
    end catch
end
go
exec sp_recompile budgets
go
select cost_centre, sum(planned) total from budgets group by cost_centre order by total desc,
go
create table budgets (
    budget_id numeric(12,0) identity,
    cost_centre numeric(10,0) not null,
    planned money not null,
    version varchar(20) null,
    posted datetime default getdate() not null,
    posted_by varchar(30) default suser_name() null,
    constraint budgets_pk primary key clustered (budget_id)
)
lock datarows
go
with recent as (
    select budget_id, planned from budgets where posted >= dateadd(dd, -7, getdate())
)
select count(*), sum(planned) from recent
go
declare c_budgets cursor for
    select budget_id, planned from budgets where version = 'HOLD'
    for update of version
go
declare @id numeric(12,0), @amt money
open c_budgets
fetch c_budgets into @id, @amt
while @@sqlstatus = 0
begin
    update budgets set version = 'OPEN' where current of c_budgets
    fetch c_budgets into @id, @amt
end
close c_budgets
deallocate cursor c_budgets
go
-- vendors_ap: tables, postings, reports and housekeeping
create procedure p_archive_vendors_ap
    @keep_days int = 365
as
begin
    declare @cut datetime
    select @cut = dateadd(dd, -@keep_days, getdate())
    while 1 = 1
    begin
        delete top 5000 from vendors_ap where posted < @cut
        if @@rowcount = 0 break
    end
    elsif @keep_days < 30
        print 'short retention for vendors_ap'
end
go
drop table if exists staging_vendors_ap_old
go
dump transaction ledger to '/backups/ledger_vendors_ap.trn'
go
create table vendors_ap (
    ap_id numeric(12,0) identity,
    vendor_id numeric(10,0) not null,
    due money not null,
    terms varchar(20) null,
    posted datetime default getdate() not null,
    posted_by varchar(30) default suser_name() null,
    constraint vendors_ap_pk primary key clustered (ap_id)
)
lock datarows
go
update statistics vendors_ap
go
reorg rebuild vendors_ap
go
with monthly as (
    select vendor_id, datepart(yy, posted) as yr, datepart(mm, posted) as mon,
           sum(due) as total, count(*) as entries
    from vendors_ap
    where posted >= dateadd(yy, -1, getdate())
    group by vendor_id, datepart(yy, posted), datepart(mm, posted)
)
select m.vendor_id, m.yr, m.mon, m.total, m.entries
from monthly m
where m.total > 1000
order by m.yr, m.mon, m.total desc
go
create view v_vendors_ap_open
as
select ap_id, vendor_id, due, posted from vendors_ap where terms = 'OPEN'
go
exec sp_recompile vendors_ap
go
if exists (select 1 from sysobjects where name = 'staging_vendors_ap' and type = 'U')
    drop table staging_vendors_ap
go
declare @cnt int
select @cnt = count(*) from vendors_ap
print 'vendors_ap: %1! rows', @cnt
go
insert into vendors_ap (vendor_id, due, terms) values (1, 10.00, 'NEW'), (2, 20.00, 'NEW')
go
create procedure p_post_vendors_ap
    @since datetime,
    @rows int output
as
begin
    declare @err int
    begin transaction
    insert into vendors_ap (vendor_id, due, terms)
    select vendor_id, due, terms from staging_vendors_ap where posted >= @since
    select @err = @@error, @rows = @@rowcount
    if @err != 0
    begin
        rollback transaction
        raiserror 20001 'posting of vendors_ap failed'
        return 1
    end
    commit transaction
    return 0
end
go
select vendor_id, count(*) as entries, sum(due) as total
from vendors_ap
where posted >= dateadd(mm, -1, getdate())
group by vendor_id
having sum(due) > 1000
order by total desc
go
select ap_id, case when due > 10000 then 'large' when due > 100 then 'medium' else 'small' end as band,
       convert(varchar(10), posted, 112) as day
from vendors_ap
where terms is not null
go
delete from vendors_ap where posted < dateadd(yy, -7, getdate())
go
with recent as (
    select ap_id, due from vendors_ap where posted >= dateadd(dd, -7, getdate())
)
select count(*), sum(due) from recent
go
create table staging_vendors_ap (ap_id int not null auto_increment primary key, due money not null)
go
create nonclustered index vendors_ap_vendor_id on vendors_ap (vendor_id, posted)
go
create or alter procedure p_purge_vendors_ap @days int = 30
as
    delete from staging_vendors_ap where posted < dateadd(dd, -@days, getdate())
go
-- fixed_assets: tables, postings, reports and housekeeping
select asset_id, case when book_value > 10000 then 'large' when book_value > 100 then 'medium' else 'small' end as band,
       convert(varchar(10), posted, 112) as day
from fixed_assets
where category is not null
go
with recent as (
    select asset_id, book_value from fixed_assets where posted >= dateadd(dd, -7, getdate())
)
select count(*), sum(book_value) from recent
go
begin try
    delete from fixed_assets where category = 'VOID'
end try
begin catch
    print 'delete failed'
end catch
go
insert into fixed_assets (site_id, book_value, category)
select site_id, book_value, category from staging_fixed_assets where book_value <> 0
go
select site_id, count(*) as entries, sum(book_value) as total
from fixed_assets
where posted >= dateadd(mm, -1, getdate())
group by site_id
having sum(book_value) > 1000
order by total desc
go
exec sp_recompile fixed_assets
go
dump database ledger cumulative to '/backups/ledger_fixed_assets_cum.dmp'
go
update fixed_assets set book_value = s.book_value, category = s.category
from fixed_assets, staging_fixed_assets s
where fixed_assets.asset_id = s.asset_id and fixed_assets.book_value <> s.book_value
go
if exists (select 1 from sysobjects where name = 'staging_fixed_assets' and type = 'U')
    drop table staging_fixed_assets
go
grant select, insert, update on fixed_assets to ledger_clerk
go
create procedure p_post_fixed_assets
    @since datetime,
    @rows int output
as
begin
    declare @err int
    begin transaction
    insert into fixed_assets (site_id, book_value, category)
    select site_id, book_value, category from staging_fixed_assets where posted >= @since
    select @err = @@error, @rows = @@rowcount
    if @err != 0
    begin
        rollback transaction
        raiserror 20001 'posting of fixed_assets failed'
        return 1
    end
    commit transaction
    return 0
end
go
delete from fixed_assets where posted < dateadd(yy, -7, getdate())
go
dump transaction ledger to '/backups/ledger_fixed_assets.trn'
go
create table fixed_assets (
    asset_id numeric(12,0) identity,
    site_id numeric(10,0) not null,
    book_value money not null,
    category varchar(20) null,
    posted datetime default getdate() not null,
    posted_by varchar(30) default suser_name() null,
    constraint fixed_assets_pk primary key clustered (asset_id)
)
lock datarows
go
create view v_fixed_assets_open
as
select asset_id, site_id, book_value, posted from fixed_assets where category = 'OPEN'
go
reorg rebuild fixed_assets
go
insert into fixed_assets (site_id, book_value, category) values (1, 10.00, 'NEW'), (2, 20.00, 'NEW')
go
create procedure p_report_fixed_assets
    @from datetime,
    @to datetime
as
    select site_id, count(*) as entries, sum(book_value) as total,
           row_number() over (order by sum(book_value) desc) as rk
    from fixed_assets
    where posted >= @from and posted < @to
    group by site_id
    order by total desc
go
select asset_id, book_value from fixed_assets order by posted desc limit 10
go
create procedure p_archive_fixed_assets
    @keep_days int = 365
as
begin
    declare @cut datetime
    select @cut = dateadd(dd, -@keep_days, getdate())
    while 1 = 1
    begin
        delete top 5000 from fixed_assets where posted < @cut
        if @@rowcount = 0 break
    end
    elsif @keep_days < 30
        print 'short retention for fixed_assets'
end
go
-- payroll_runs: tables, postings, reports and housekeeping
update payroll_runs set gross = gross * 1.05 where cycle = 'OPEN' returning run_id
go
declare c_payroll_runs cursor for
    select run_id, gross from payroll_runs where cycle = 'HOLD'
    for update of cycle
go
declare @id numeric(12,0), @amt money
open c_payroll_runs
fetch c_payroll_runs into @id, @amt
while @@sqlstatus = 0
begin
    update payroll_runs set cycle = 'OPEN' where current of c_payroll_runs
    fetch c_payroll_runs into @id, @amt
end
close c_payroll_runs
deallocate cursor c_payroll_runs
go
insert into payroll_runs (employee_id, gross, cycle)
select employee_id, gross, cycle from staging_payroll_runs where gross <> 0
go
create procedure p_post_payroll_runs
    @since datetime,
    @rows int output
as
begin
    declare @err int
    begin transaction
    insert into payroll_runs (employee_id, gross, cycle)
    select employee_id, gross, cycle from staging_payroll_runs where posted >= @since
    select @err = @@error, @rows = @@rowcount
    if @err != 0
    begin
        rollback transaction
        raiserror 20001 'posting of payroll_runs failed'
        return 1
    end
    commit transaction
    return 0
end
go
drop table if exists staging_payroll_runs_old
go
exec sp_recompile payroll_runs
go
grant select, insert, update on payroll_runs to ledger_clerk
go
alter table payroll_runs disable trigger payroll_runs_del
go
create or alter procedure p_purge_payroll_runs @days int = 30
as
    delete from staging_payroll_runs where posted < dateadd(dd, -@days, getdate())
go
create table payroll_runs (
    run_id numeric(12,0) identity,
    employee_id numeric(10,0) not null,
    gross money not null,
    cycle varchar(20) null,
    posted datetime default getdate() not null,
    posted_by varchar(30) default suser_name() null,
    constraint payroll_runs_pk primary key clustered (run_id)
)
lock datarows
go
update payroll_runs
set gross = payroll_runs.gross + x.total
from payroll_runs, (select employee_id, sum(gross) total from staging_payroll_runs group by employee_id) x
where payroll_runs.employee_id = x.employee_id
go
create nonclustered index payroll_runs_employee_id on payroll_runs (employee_id, posted)
go
select employee_id, sum(gross) total from payroll_runs group by employee_id order by total desc,
go
create view v_payroll_runs_open
as
select run_id, employee_id, gross, posted from payroll_runs where cycle = 'OPEN'
go
reorg rebuild payroll_runs
go
if exists (select 1 from sysobjects where name = 'staging_payroll_runs' and type = 'U')
    drop table staging_payroll_runs
go
selct run_id, gross from payroll_runs where employee_id = 7
go
update payroll_runs set gross = s.gross, cycle = s.cycle
from payroll_runs, staging_payroll_runs s
where payroll_runs.run_id = s.run_id and payroll_runs.gross <> s.gross
go
select top 20 t.run_id, t.gross, t.posted
from payroll_runs t, accounts a
where a.account_id = t.employee_id and t.gross between 100 and 5000
order by t.posted desc
go
delete from payroll_runs where posted < dateadd(yy, -7, getdate())
go
