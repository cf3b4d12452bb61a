-- Ledger arithmetic written with shift operators: in a Sybase batch >> only
-- reaches a member of a Java object (and << is no operator at all), so each
-- batch below is refused.
declare @n int
select @n = count(*) from accounts
select @n >> 1
go
select balance from accounts where (account_id >> 4) = 2
go
update accounts set flags = flags << 1 where account_id = 3
go
