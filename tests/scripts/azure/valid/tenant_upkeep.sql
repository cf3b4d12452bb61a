-- Upkeep of the Azure SQL tenant databases: the weekly index and statistics
-- work, the permission review of the reporting roles, the schema change of
-- the release and the removal of the databases of departed tenants.
CREATE DATABASE TenantFabrikam (MAXSIZE = 5 GB)
GO
ALTER DATABASE TenantFabrikam MODIFY (MAXSIZE = 10 GB)
GO
CREATE LOGIN fabrikam_app WITH PASSWORD = 'Fabrikam#App2026'
GO
CREATE USER fabrikam_app FROM LOGIN fabrikam_app
GO
CREATE ROLE tenant_reporting AUTHORIZATION dbo
GO
CREATE SCHEMA Reporting AUTHORIZATION dbo
GO
CREATE TABLE Reporting.DailyTotals (
    Day date NOT NULL,
    TenantID int NOT NULL,
    Orders int NOT NULL DEFAULT 0,
    Revenue money NOT NULL DEFAULT 0,
    CONSTRAINT PK_DailyTotals PRIMARY KEY CLUSTERED (Day, TenantID)
)
GO
CREATE TABLE Reporting.Targets (
    TenantID int NOT NULL PRIMARY KEY CLUSTERED,
    MonthlyTarget money NOT NULL CONSTRAINT CK_Targets_Positive CHECK (MonthlyTarget > 0),
    Owner nvarchar(100) NULL
)
GO
CREATE NONCLUSTERED INDEX IX_DailyTotals_Tenant ON Reporting.DailyTotals (TenantID, Day) INCLUDE (Revenue)
GO
CREATE STATISTICS ST_DailyTotals_Orders ON Reporting.DailyTotals (Orders)
GO
CREATE VIEW Reporting.vMonthToDate
AS
SELECT d.TenantID, SUM(d.Revenue) AS Revenue, MAX(t.MonthlyTarget) AS Target
FROM Reporting.DailyTotals AS d JOIN Reporting.Targets AS t ON t.TenantID = d.TenantID
WHERE d.Day >= DATEADD(day, 1 - DAY(GETUTCDATE()), CAST(GETUTCDATE() AS date))
GROUP BY d.TenantID
GO
CREATE PROCEDURE Reporting.usp_AddDay @Day date
AS
BEGIN
    SET NOCOUNT ON;
    INSERT INTO Reporting.DailyTotals (Day, TenantID, Orders, Revenue)
    SELECT @Day, o.TenantID, COUNT(*), SUM(o.Amount)
    FROM dbo.Orders AS o
    WHERE o.OrderedAt >= @Day AND o.OrderedAt < DATEADD(day, 1, @Day)
    GROUP BY o.TenantID;
END
GO
UPDATE STATISTICS Reporting.DailyTotals ST_DailyTotals_Orders WITH FULLSCAN
GO
UPDATE STATISTICS Reporting.Targets
GO
ALTER INDEX IX_DailyTotals_Tenant ON Reporting.DailyTotals REBUILD
GO
ALTER INDEX IX_DailyTotals_Tenant ON Reporting.DailyTotals DISABLE
GO
ALTER INDEX IX_DailyTotals_Tenant ON Reporting.DailyTotals REBUILD
GO
GRANT SELECT ON SCHEMA::Reporting TO tenant_reporting
GO
GRANT SELECT ON Reporting.vMonthToDate TO fabrikam_app
GO
GRANT SELECT, INSERT, UPDATE, DELETE ON Reporting.DailyTotals TO fabrikam_app
GO
GRANT CREATE TABLE, CREATE VIEW TO tenant_reporting
GO
DENY UPDATE ON Reporting.Targets TO tenant_reporting
GO
DENY DELETE ON SCHEMA::Reporting TO tenant_reporting
GO
REVOKE INSERT ON Reporting.DailyTotals FROM fabrikam_app
GO
REVOKE CREATE VIEW FROM tenant_reporting
GO
EXEC sp_addrolemember 'tenant_reporting', 'fabrikam_app'
GO
ALTER TABLE Reporting.Targets ADD QuarterlyTarget money NULL
GO
ALTER TABLE Reporting.Targets ADD CONSTRAINT DF_Targets_Owner DEFAULT N'finance' FOR Owner
GO
ALTER TABLE Reporting.Targets ALTER COLUMN Owner nvarchar(200) NULL
GO
ALTER TABLE Reporting.Targets DROP CONSTRAINT DF_Targets_Owner
GO
ALTER TABLE Reporting.Targets DROP COLUMN QuarterlyTarget
GO
ALTER TABLE Reporting.DailyTotals DISABLE TRIGGER ALL
GO
ALTER TABLE Reporting.DailyTotals ENABLE TRIGGER ALL
GO
ALTER USER fabrikam_app WITH DEFAULT_SCHEMA = Reporting
GO
ALTER ROLE tenant_reporting WITH NAME = tenant_reports
GO
ALTER SCHEMA Reporting TRANSFER dbo.LegacyTotals
GO
ALTER AUTHORIZATION ON Reporting.Targets TO fabrikam_app
GO
DROP PROCEDURE Reporting.usp_AddDay
GO
DROP VIEW Reporting.vMonthToDate
GO
DROP STATISTICS Reporting.DailyTotals.ST_DailyTotals_Orders
GO
DROP INDEX IX_DailyTotals_Tenant ON Reporting.DailyTotals
GO
DROP TABLE Reporting.Targets, Reporting.DailyTotals
GO
DROP SCHEMA Reporting
GO
DROP ROLE tenant_reports
GO
DROP USER fabrikam_app
GO
DROP DATABASE TenantFabrikam
GO
DROP DATABASE TenantNorthwind
GO
DROP DATABASE TenantLitware
GO
