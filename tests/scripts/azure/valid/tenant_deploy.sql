-- Azure SQL Database deployment of a tenant: the database and its logins
-- in master, then the schema, its indexes and statistics, the roles and
-- permissions of the application, the later changes and a teardown.
CREATE DATABASE TenantContoso (MAXSIZE = 10 GB)
GO
ALTER DATABASE TenantContoso MODIFY (MAXSIZE = 30 GB)
GO
ALTER DATABASE TenantContoso MODIFY (MAXSIZE = 50 GB)
GO
ALTER DATABASE TenantContoso MODIFY NAME = TenantContosoProd
GO
CREATE DATABASE TenantContosoCopy (MAXSIZE = 1 GB)
GO
CREATE LOGIN contoso_app WITH PASSWORD = 'Contoso#App2026'
GO
CREATE LOGIN contoso_ops WITH PASSWORD = 'Contoso#Ops2026'
GO
CREATE USER contoso_ops FROM LOGIN contoso_ops
GO
EXEC sp_addrolemember 'dbmanager', 'contoso_ops'
GO
CREATE SCHEMA Billing AUTHORIZATION dbo
GO
CREATE SCHEMA Audit
GO
CREATE TABLE Billing.Accounts (
    AccountID int IDENTITY(1, 1) NOT NULL,
    Name nvarchar(200) NOT NULL,
    Plan varchar(20) NOT NULL CONSTRAINT DF_Accounts_Plan DEFAULT 'basic',
    CreatedAt datetime NOT NULL CONSTRAINT DF_Accounts_Created DEFAULT GETUTCDATE(),
    CONSTRAINT PK_Accounts PRIMARY KEY CLUSTERED (AccountID)
)
GO
CREATE TABLE Billing.Invoices (
    InvoiceID bigint IDENTITY(1, 1) NOT NULL PRIMARY KEY CLUSTERED,
    AccountID int NOT NULL CONSTRAINT FK_Invoices_Accounts REFERENCES Billing.Accounts (AccountID),
    IssuedOn date NOT NULL,
    Amount decimal(12, 2) NOT NULL CHECK (Amount >= 0),
    PaidOn date NULL
)
GO
CREATE TABLE Audit.Changes (
    ChangeID bigint IDENTITY(1, 1) NOT NULL,
    ChangedAt datetime NOT NULL DEFAULT GETUTCDATE(),
    TableName sysname NOT NULL,
    KeyValue nvarchar(100) NOT NULL,
    CONSTRAINT PK_Changes PRIMARY KEY CLUSTERED (ChangedAt, ChangeID)
)
GO
CREATE NONCLUSTERED INDEX IX_Invoices_Account ON Billing.Invoices (AccountID, IssuedOn DESC) INCLUDE (Amount)
GO
CREATE INDEX IX_Invoices_Unpaid ON Billing.Invoices (IssuedOn) WHERE PaidOn IS NULL
GO
CREATE UNIQUE INDEX UX_Accounts_Name ON Billing.Accounts (Name) WITH (IGNORE_DUP_KEY = OFF)
GO
CREATE STATISTICS ST_Invoices_Paid ON Billing.Invoices (PaidOn) WITH FULLSCAN
GO
UPDATE STATISTICS Billing.Invoices WITH FULLSCAN
GO
CREATE VIEW Billing.vOpenInvoices
AS
SELECT a.Name, i.InvoiceID, i.IssuedOn, i.Amount
FROM Billing.Invoices AS i JOIN Billing.Accounts AS a ON a.AccountID = i.AccountID
WHERE i.PaidOn IS NULL
GO
CREATE ROLE billing_readers AUTHORIZATION dbo
GO
CREATE ROLE billing_writers
GO
CREATE USER contoso_app FROM LOGIN contoso_app WITH DEFAULT_SCHEMA = Billing
GO
CREATE USER report_runner WITHOUT LOGIN
GO
EXEC sp_addrolemember 'billing_readers', 'report_runner'
GO
EXEC sp_addrolemember 'billing_writers', 'contoso_app'
GO
GRANT SELECT ON SCHEMA::Billing TO billing_readers
GO
GRANT SELECT, INSERT, UPDATE ON SCHEMA::Billing TO billing_writers
GO
GRANT SELECT ON Billing.vOpenInvoices TO report_runner
GO
GRANT INSERT, REFERENCES ON Billing.Invoices TO billing_writers
GO
GRANT VIEW DEFINITION TO billing_readers
GO
DENY DELETE ON Billing.Invoices TO billing_writers
GO
DENY SELECT ON Audit.Changes TO billing_readers, billing_writers
GO
REVOKE UPDATE ON SCHEMA::Billing FROM billing_writers
GO
REVOKE VIEW DEFINITION FROM billing_readers
GO
ALTER AUTHORIZATION ON SCHEMA::Audit TO dbo
GO
ALTER USER report_runner WITH DEFAULT_SCHEMA = Billing
GO
ALTER ROLE billing_readers WITH NAME = billing_viewers
GO
ALTER SCHEMA Audit TRANSFER Billing.OldInvoices
GO
ALTER TABLE Billing.Accounts ADD Region varchar(20) NULL
GO
ALTER TABLE Billing.Accounts ADD CONSTRAINT CK_Accounts_Plan CHECK (Plan IN ('basic', 'pro', 'enterprise'))
GO
ALTER TABLE Billing.Invoices ALTER COLUMN Amount decimal(14, 2) NOT NULL
GO
ALTER TABLE Billing.Invoices NOCHECK CONSTRAINT FK_Invoices_Accounts
GO
ALTER TABLE Billing.Invoices WITH CHECK CHECK CONSTRAINT FK_Invoices_Accounts
GO
ALTER TABLE Billing.Accounts DROP CONSTRAINT CK_Accounts_Plan
GO
ALTER TABLE Billing.Accounts DROP COLUMN Region
GO
ALTER INDEX IX_Invoices_Account ON Billing.Invoices REBUILD
GO
ALTER INDEX UX_Accounts_Name ON Billing.Accounts REBUILD
GO
DBCC SHOW_STATISTICS ('Billing.Invoices', IX_Invoices_Account)
GO
DROP INDEX IX_Invoices_Unpaid ON Billing.Invoices
GO
DROP STATISTICS Billing.Invoices.ST_Invoices_Paid
GO
DROP VIEW Billing.vOpenInvoices
GO
DROP TABLE Audit.Changes
GO
DROP USER report_runner
GO
DROP ROLE billing_viewers
GO
DROP SCHEMA Audit
GO
DROP DATABASE TenantContosoCopy
GO
