-- Sybase ledger queries and data changes: joins, subqueries, grouping, unions, COMPUTE, isolation, text columns
select account_id, name, balance from accounts where balance > 1000 order by balance desc
go
select top 10 account_id, name, balance from accounts order by balance desc
go
select distinct a.branch_id, b.branch_name
from accounts a inner join branches b on a.branch_id = b.branch_id
where b.region in ('NE', 'NW')
go
select a.account_id, a.name, j.amount
from accounts a left outer join journal j on j.account_id = a.account_id and j.posted_at >= 'Jan 1 2026'
where a.closed = 0
go
select c.full_name, r.region
from customers c right join customer_regions r on r.customer_id = c.customer_id
go
select account_id, sum(amount) as total, count(*) as entries, avg(amount) as average, max(posted_at) as last_posted
from journal
group by account_id
having sum(amount) > 0
order by total desc
go
select account_id, amount
from journal
where account_id = 42
order by posted_at
compute sum(amount)
go
select branch_id, account_id, balance
from accounts
order by branch_id, account_id
compute sum(balance), count(account_id) by branch_id
go
select name from accounts where account_id in (select account_id from journal where amount > 5000)
go
select name from accounts a
where not exists (select 1 from journal j where j.account_id = a.account_id and j.posted_at > dateadd(mm, -6, getdate()))
go
select name, balance,
    case
        when balance < 0 then 'overdrawn'
        when balance = 0 then 'empty'
        when balance between 1 and 1000 then 'small'
        else 'large'
    end as band
from accounts
go
select convert(varchar(10), posted_at, 101) as day, sum(amount)
from journal
group by convert(varchar(10), posted_at, 101)
go
select account_id, name from accounts where name like 'Acme%' escape '\'
union
select customer_id, full_name from customers where full_name like '%Ltd'
order by 2
go
select account_id from accounts
union all
select account_id from closed_accounts
go
select account_id, balance into #rich from accounts where balance > 100000
go
select * from accounts holdlock where account_id = 7
go
select count(*) from journal at isolation read uncommitted
go
select balance from accounts where account_id = 9 at isolation serializable
go
select a.name, j.amount from accounts a (index accounts_pk), journal j (prefetch 16 lru)
where a.account_id = j.account_id
go
select name from accounts readpast where closed = 0
go
select d.account_id, d.total
from (select account_id, sum(amount) as total from journal group by account_id) d
where d.total < 0
go
select name, (select max(amount) from journal j where j.account_id = a.account_id) as biggest
from accounts a
go
select isnull(memo, '(none)'), substring(memo, 1, 20), char_length(memo), datediff(dd, posted_at, getdate())
from journal
where memo is not null or amount < 0
go
select cast(balance as numeric(14,2)), round(balance, 0), abs(balance), str(balance, 12, 2) from accounts
go
select user_name(), db_name(), @@servername, @@version, getdate()
go
select account_id from journal group by account_id having count(*) > all (select count(*) / 10 from journal group by account_id)
go
select account_id, name, balance from accounts for update of balance
go
select * from accounts plan '(i_scan accounts_pk accounts)'
go
insert into accounts (name, balance) values ('Acme Ltd', 2500.00)
go
insert accounts (name, balance) values ('Northwind', $0)
go
insert into balance_history (account_id, balance, changed_at)
select account_id, balance, getdate() from accounts where closed = 0
go
insert into #work_accounts select account_id, balance from accounts where branch_id = 3
go
update accounts set balance = balance * 1.01 where balance > 0 and closed = 0
go
update accounts
set balance = accounts.balance + t.total
from accounts, pending_totals t
where accounts.account_id = t.account_id and t.posted = 0
go
update top 100 journal set closed_flag = 1 where posted_at < 'Jan 1 2025'
go
update accounts set name = upper(name), opened_at = isnull(opened_at, getdate())
go
delete from journal where amount = 0
go
delete journal from journal j, accounts a where j.account_id = a.account_id and a.closed = 1
go
delete top 500 from balance_history where changed_at < 'Jan 1 2020'
go
declare @ptr varbinary(16)
select @ptr = textptr(notes) from customers where customer_id = 10
readtext customers.notes @ptr 0 200
go
declare @ptr varbinary(16)
select @ptr = textptr(notes) from customers where customer_id = 11
writetext customers.notes @ptr with log 'Moved to the northern branch'
go
declare @total money, @count int
select @total = sum(balance), @count = count(*) from accounts
select @total / @count as average_balance
go
declare @today datetime
select @today = getdate()
select entry_id from journal where posted_at >= @today
go
declare audit_cursor cursor for select audit_id, action from audit_trail for update of action
go
update statistics journal journal_account_ix
go
update index statistics accounts
go
update all statistics balance_history
go
update statistics accounts with sampling = 10 percent
go
delete statistics journal (memo)
go
truncate table month_totals
go
