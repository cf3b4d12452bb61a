-- Sybase ledger idioms: existence checks before drops, system procedures, session settings, cursors, built-in functions
if object_id('accounts_tmp') is not null drop table accounts_tmp
go
if exists (select 1 from sysobjects where name = 'post_entry' and type = 'P')
    drop procedure post_entry
go
select name, type from sysobjects where type in ('U', 'P') order by name
go
select @@error, @@trancount, @@spid
go
exec sp_addtype ledger_money, 'numeric(14,2)', 'not null'
go
set identity_insert accounts on
go
select * from accounts where name like '[A-C]%'
go
print "double quoted text"
go
sp_configure "allow updates", 1
go
select substring(name, 1, 3) + '...' from accounts
go
select name from accounts where balance is not null and not (closed = 1)
go
select distinct convert(varchar(8), getdate(), 112)
go
declare @x int
select @x = case when count(*) > 0 then 1 else 0 end from accounts
return
go
select * into #t from accounts where 1 = 2
go
alter table accounts add constraint accounts_balance_ck check (balance >= 0)
go
sp_rename 'accounts.name', 'full_name'
go
setuser 'dbo'
go
setuser
go
select convert(datetime, '20260101'), 'a' + char(10) + 'b', dateadd(day, 1, getdate())
go
execute ('select 1')
go
delete accounts where account_id in (1, 2, 3)
go
declare c cursor for select balance from accounts for update of balance
open c
fetch c
update accounts set balance = 0 where current of c
close c
go
create index ix on t (a) with sorted_data
go
create table t2 (a int) with max_rows_per_page = 10
go
select suser_name(), user_id(), object_name(@@procid)
go
select a.name from accounts a where a.account_id = any (select account_id from journal)
go
select count(*) from accounts noholdlock
go
insert into t (a) select max(a) + 1 from t holdlock
go
select 1 where 'abc' not like 'a%'
go
select name + ' ' + convert(varchar, balance) from accounts
go
create procedure p1 as return 0
go
create procedure p2 @a int output as select @a = 1
go
if @@trancount > 0 rollback
go
commit
go
select isnull(max(account_id), 0) + 1 from accounts
go
exec sp_helptext 'post_entry'
go
set proc_return_status off
go
set flushmessage on
go
set clientapplname ledger_batch
go
select getdate() as "now", 1 as 'one'
go
select * from accounts order by 1 desc, 2 asc
go
truncate table accounts
go
grant all on accounts to public
go
revoke execute on post_entry from public
go
select rtrim(ltrim(name)), upper(left(name, 1)), right(name, 2), len(name), replicate('-', 10) from accounts
go
select power(2, 10), sqrt(16.0), floor(1.5), ceiling(1.5), sign(-3), rand()
go
select patindex('%x%', name), charindex('a', name), stuff(name, 1, 2, 'xx'), reverse(name), space(3) from accounts
go
