-- Sybase ledger schema: databases, tables, constraints, partitions, indexes, defaults, rules and views
create database ledger on ledger_data1 = '2G', ledger_data2 = 1024 log on ledger_log1 = '500M'
go
create database ledger_stage on default = 200 with override
go
create temporary database ledger_tmp on ledger_tmpdev = '100M'
go
alter database ledger on ledger_data2 = '1G' log on ledger_log1 = 256
go
use ledger
go
create table customers (
    customer_id int not null,
    full_name varchar(80) not null,
    tax_code char(11) null,
    created_at datetime default getdate() not null,
    notes text null,
    constraint customers_pk primary key clustered (customer_id)
)
go
create table branches (
    branch_id smallint not null primary key,
    branch_name varchar(40) not null unique,
    region char(2) not null check (region in ('NE', 'NW', 'SE', 'SW'))
)
lock allpages
go
create table journal (
    entry_id numeric(12,0) identity,
    account_id numeric(10,0) not null references accounts (account_id),
    branch_id smallint null,
    amount money not null,
    posted_at datetime not null,
    memo varchar(80) null,
    closed_flag bit default 0,
    constraint journal_pk primary key nonclustered (entry_id),
    constraint journal_branch_fk foreign key (branch_id) references branches (branch_id),
    constraint journal_amount_ck check (amount <> 0)
)
lock datarows
with exp_row_size = 120, identity_gap = 1000
on ledger_seg
go
create table balance_history (
    account_id numeric(10,0) not null,
    balance money not null,
    changed_at datetime not null
)
lock datapages
partition by range (changed_at)
    (h2024 values <= ('Dec 31 2024 11:59:59PM'),
     h2025 values <= ('Dec 31 2025 11:59:59PM'),
     hmax values <= (MAX))
go
create table customer_regions (
    customer_id int not null,
    region char(2) not null
)
partition by list (region)
    (north values ('NE', 'NW'),
     south values ('SE', 'SW'))
go
create table audit_trail (
    audit_id numeric(12,0) identity,
    user_name varchar(30) default suser_name(),
    action varchar(20) not null,
    at_time datetime default getdate()
)
partition by hash (audit_id) 4
go
create table month_totals (
    account_id numeric(10,0) not null,
    month_end datetime not null,
    total money not null,
    entries int not null,
    average as total / entries materialized
)
go
create table #work_accounts (account_id numeric(10,0), balance money)
go
create table tempdb..batch_log (step int, logged_at datetime)
go
create unique nonclustered index journal_account_ix on journal (account_id, posted_at desc)
    with fillfactor = 80
go
create index history_changed_ix on balance_history (changed_at) local index
go
create nonclustered index customers_name_ix on customers (full_name) with ignore_dup_key
go
create index month_totals_ix on month_totals (month_end) with statistics using 50 values
go
alter table accounts add closed bit default 0 not null
go
alter table accounts add opened_at datetime null, branch_id smallint null
go
alter table accounts add constraint accounts_branch_fk foreign key (branch_id) references branches (branch_id)
go
alter table accounts modify name varchar(80) not null
go
alter table journal drop constraint journal_amount_ck
go
alter table accounts replace balance default 0
go
alter table balance_history add partition (h2026 values <= ('Dec 31 2026 11:59:59PM'))
go
alter table audit_trail lock datarows
go
alter table customers drop notes
go
alter table journal disable trigger
go
alter table journal enable trigger
go
create default zero_default as 0
go
create rule region_rule as @region in ('NE', 'NW', 'SE', 'SW')
go
exec sp_bindefault zero_default, 'month_totals.entries'
go
exec sp_bindrule region_rule, 'customer_regions.region'
go
create view branch_balances (branch_id, branch_name, total)
as
    select b.branch_id, b.branch_name, sum(a.balance)
    from branches b, accounts a
    where a.branch_id = b.branch_id
    group by b.branch_id, b.branch_name
go
create view accounts_view
as
    select account_id, name, balance from accounts where closed = 0
go
create schema authorization dbo
    create table fees (fee_id int not null, amount money not null)
    create view fee_totals as select sum(amount) as total from fees
    grant select on fee_totals to auditor
go
create existing table remote_rates (
    currency char(3) not null,
    rate numeric(12,6) not null
)
external table at 'RATESRV.rates.dbo.daily_rates'
go
create proxy_table remote_customers at 'CRMSRV.crm.dbo.customers'
go
truncate table #work_accounts
go
drop index journal.journal_account_ix
go
drop view branch_balances
go
drop default zero_default
go
drop rule region_rule
go
drop table #work_accounts
go
drop database ledger_stage
go
