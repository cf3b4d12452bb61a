-- Sybase ledger habits: outer joins in the old style, column statistics, dynamic SQL, double-quoted strings, operators, several statements per batch
create trigger t_all on accounts for insert, update, delete as
    if update(name) or update(balance)
        print 'changed'
go
declare @a int, @b int
select @a = 0, @b = 10
while (select count(*) from accounts where balance < @a) > 0 and @b > 0
begin
    select @a = @a + 1, @b = @b - 1
end
go
declare @x int
raiserror 20001 "msg with %1!", @x
go
declare @msg varchar(80)
select @msg = 'hello'
print @msg
go
select name from accounts group by name having count(*) > 1 order by name
go
select * from accounts a where a.balance = (select max(balance) from accounts)
go
select a.*, b.branch_name from accounts a, branches b where a.branch_id =* b.branch_id
go
update statistics accounts (name, balance)
go
select str_replace(name, 'a', 'b'), convert(varchar(30), getdate(), 109), datename(dw, getdate()) from accounts
go
create nonclustered index ix2 on accounts (name, balance) on seg1
go
sp_addsegment seg1, ledger, ledger_data2
go
dbcc checkdb
go
dump database ledger to "/backups/x.dmp"
go
insert accounts select * from old_accounts
go
select cast(null as int), case account_id when 1 then 'x' end from accounts
go
create view v_names as select distinct name from accounts
go
select name from accounts where name is null union all select full_name from customers where full_name is not null
go
declare @s varchar(16384)
select @s = replicate('x', 100)
go
select * from accounts where name like "%x%"
go
create procedure p_rc with recompile as select 1
go
declare @name varchar(30)
select @name = 'old_accounts'
exec ('drop table ' + @name)
go
select count(distinct name), sum(distinct balance) from accounts
go
select @@rowcount
go
select * from accounts where account_id not in (select account_id from journal where amount is null)
go
select a.name from accounts a where not exists (select * from journal j where j.account_id = a.account_id) and a.closed = 0 or a.balance < 0
go
alter table accounts add notes varchar(255) null, flags int default 0 not null
go
alter table accounts drop notes, flags
go
create table t_def (id int identity primary key, created datetime default getdate(), code char(3) default 'ABC' not null)
go
select -balance, +balance, ~flags, balance % 7, flags & 3, flags | 4, flags ^ 1 from accounts
go
select id = account_id, 'Name' = name from accounts
go
select 1
select 2
select 3
go
select convert(money, '12.50') * 2, $5 + 1, 0x0f, 1.5e3
go
begin
    declare @i int
    select @i = 1
end
go
set transaction isolation level read committed
go
set rowcount 0 set nocount off
go
