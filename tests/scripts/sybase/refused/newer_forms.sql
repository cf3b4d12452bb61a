-- Ledger upkeep written with forms this grammar does not hold: a cumulative
-- dump, a named trigger after ENABLE/DISABLE, a derived table in the FROM of
-- an UPDATE, an unquoted ONLINE engine argument and two statistics kinds in
-- one SET.
dump database ledger cumulative to '/backups/ledger_cum.dmp'
go
alter table journal disable trigger journal_del
go
update accounts
set balance = accounts.balance + t.total
from accounts, (select account_id, sum(amount) total from pending_entries group by account_id) t
where accounts.account_id = t.account_id
go
dbcc engine (online)
go
set statistics io, time on
go
