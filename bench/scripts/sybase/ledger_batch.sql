-- Sybase ledger batch: postings, balances and housekeeping
use ledger
go
create table entries_01 (
    entry_id numeric(12,0) identity,
    account_id numeric(10,0) not null,
    amount money not null,
    posted datetime default getdate() not null
)
lock datarows
go
create nonclustered index entries_01_acct on entries_01 (account_id)
go
insert into entries_01 (account_id, amount) select account_id, balance * 0.01 from accounts where balance > 0
go
update accounts set balance = a.balance - e.amount from accounts a, entries_01 e where a.account_id = e.account_id
go
select account_id, sum(amount) from entries_01 group by account_id having sum(amount) > 100
go
update statistics entries_01
go
create table entries_02 (
    entry_id numeric(12,0) identity,
    account_id numeric(10,0) not null,
    amount money not null,
    posted datetime default getdate() not null
)
lock datarows
go
create nonclustered index entries_02_acct on entries_02 (account_id)
go
insert into entries_02 (account_id, amount) select account_id, balance * 0.01 from accounts where balance > 0
go
update accounts set balance = a.balance - e.amount from accounts a, entries_02 e where a.account_id = e.account_id
go
select account_id, sum(amount) from entries_02 group by account_id having sum(amount) > 100
go
update statistics entries_02
go
create table entries_03 (
    entry_id numeric(12,0) identity,
    account_id numeric(10,0) not null,
    amount money not null,
    posted datetime default getdate() not null
)
lock datarows
go
create nonclustered index entries_03_acct on entries_03 (account_id)
go
insert into entries_03 (account_id, amount) select account_id, balance * 0.01 from accounts where balance > 0
go
update accounts set balance = a.balance - e.amount from accounts a, entries_03 e where a.account_id = e.account_id
go
select account_id, sum(amount) from entries_03 group by account_id having sum(amount) > 100
go
update statistics entries_03
go
create table entries_04 (
    entry_id numeric(12,0) identity,
    account_id numeric(10,0) not null,
    amount money not null,
    posted datetime default getdate() not null
)
lock datarows
go
create nonclustered index entries_04_acct on entries_04 (account_id)
go
insert into entries_04 (account_id, amount) select account_id, balance * 0.01 from accounts where balance > 0
go
update accounts set balance = a.balance - e.amount from accounts a, entries_04 e where a.account_id = e.account_id
go
select account_id, sum(amount) from entries_04 group by account_id having sum(amount) > 100
go
update statistics entries_04
go
create table entries_05 (
    entry_id numeric(12,0) identity,
    account_id numeric(10,0) not null,
    amount money not null,
    posted datetime default getdate() not null
)
lock datarows
go
create nonclustered index entries_05_acct on entries_05 (account_id)
go
insert into entries_05 (account_id, amount) select account_id, balance * 0.01 from accounts where balance > 0
go
update accounts set balance = a.balance - e.amount from accounts a, entries_05 e where a.account_id = e.account_id
go
select account_id, sum(amount) from entries_05 group by account_id having sum(amount) > 100
go
update statistics entries_05
go
create table entries_06 (
    entry_id numeric(12,0) identity,
    account_id numeric(10,0) not null,
    amount money not null,
    posted datetime default getdate() not null
)
lock datarows
go
create nonclustered index entries_06_acct on entries_06 (account_id)
go
insert into entries_06 (account_id, amount) select account_id, balance * 0.01 from accounts where balance > 0
go
update accounts set balance = a.balance - e.amount from accounts a, entries_06 e where a.account_id = e.account_id
go
select account_id, sum(amount) from entries_06 group by account_id having sum(amount) > 100
go
update statistics entries_06
go
create table entries_07 (
    entry_id numeric(12,0) identity,
    account_id numeric(10,0) not null,
    amount money not null,
    posted datetime default getdate() not null
)
lock datarows
go
create nonclustered index entries_07_acct on entries_07 (account_id)
go
insert into entries_07 (account_id, amount) select account_id, balance * 0.01 from accounts where balance > 0
go
update accounts set balance = a.balance - e.amount from accounts a, entries_07 e where a.account_id = e.account_id
go
select account_id, sum(amount) from entries_07 group by account_id having sum(amount) > 100
go
update statistics entries_07
go
create table entries_08 (
    entry_id numeric(12,0) identity,
    account_id numeric(10,0) not null,
    amount money not null,
    posted datetime default getdate() not null
)
lock datarows
go
create nonclustered index entries_08_acct on entries_08 (account_id)
go
insert into entries_08 (account_id, amount) select account_id, balance * 0.01 from accounts where balance > 0
go
update accounts set balance = a.balance - e.amount from accounts a, entries_08 e where a.account_id = e.account_id
go
select account_id, sum(amount) from entries_08 group by account_id having sum(amount) > 100
go
update statistics entries_08
go
create table entries_09 (
    entry_id numeric(12,0) identity,
    account_id numeric(10,0) not null,
    amount money not null,
    posted datetime default getdate() not null
)
lock datarows
go
create nonclustered index entries_09_acct on entries_09 (account_id)
go
insert into entries_09 (account_id, amount) select account_id, balance * 0.01 from accounts where balance > 0
go
update accounts set balance = a.balance - e.amount from accounts a, entries_09 e where a.account_id = e.account_id
go
select account_id, sum(amount) from entries_09 group by account_id having sum(amount) > 100
go
update statistics entries_09
go
create table entries_10 (
    entry_id numeric(12,0) identity,
    account_id numeric(10,0) not null,
    amount money not null,
    posted datetime default getdate() not null
)
lock datarows
go
create nonclustered index entries_10_acct on entries_10 (account_id)
go
insert into entries_10 (account_id, amount) select account_id, balance * 0.01 from accounts where balance > 0
go
update accounts set balance = a.balance - e.amount from accounts a, entries_10 e where a.account_id = e.account_id
go
select account_id, sum(amount) from entries_10 group by account_id having sum(amount) > 100
go
update statistics entries_10
go
create table entries_11 (
    entry_id numeric(12,0) identity,
    account_id numeric(10,0) not null,
    amount money not null,
    posted datetime default getdate() not null
)
lock datarows
go
create nonclustered index entries_11_acct on entries_11 (account_id)
go
insert into entries_11 (account_id, amount) select account_id, balance * 0.01 from accounts where balance > 0
go
update accounts set balance = a.balance - e.amount from accounts a, entries_11 e where a.account_id = e.account_id
go
select account_id, sum(amount) from entries_11 group by account_id having sum(amount) > 100
go
update statistics entries_11
go
create table entries_12 (
    entry_id numeric(12,0) identity,
    account_id numeric(10,0) not null,
    amount money not null,
    posted datetime default getdate() not null
)
lock datarows
go
create nonclustered index entries_12_acct on entries_12 (account_id)
go
insert into entries_12 (account_id, amount) select account_id, balance * 0.01 from accounts where balance > 0
go
update accounts set balance = a.balance - e.amount from accounts a, entries_12 e where a.account_id = e.account_id
go
select account_id, sum(amount) from entries_12 group by account_id having sum(amount) > 100
go
update statistics entries_12
go
dump transaction ledger to '/backups/ledger_eod.trn'
go
dbcc checktable (accounts)
go
sp_spaceused accounts
go
