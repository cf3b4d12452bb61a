-- Reporting database upkeep written for newer releases: the forms below
-- (CREATE OR ALTER, DROP ... IF EXISTS, ADD MEMBER, JSON, temporal tables,
-- STRING_AGG ... WITHIN GROUP) and a few typos are refused by this grammar.
CREATE OR ALTER PROCEDURE dbo.usp_PurgeStage
    @Days int = 30
AS
BEGIN
	SET NOCOUNT ON;
	DELETE FROM dbo.Stage WHERE LoadedAt < DATEADD(day, -@Days, GETDATE());
END
GO
DROP TABLE IF EXISTS dbo.Stage_Old
GO
ALTER ROLE db_datareader ADD MEMBER report_reader
GO
SELECT o.CustomerID, STRING_AGG(o.OrderNo, ', ') WITHIN GROUP (ORDER BY o.OrderNo) AS Orders
FROM dbo.Orders AS o
GROUP BY o.CustomerID
GO
SELECT c.CustomerID, c.Name FROM dbo.Customers AS c WHERE c.Active = 1 FOR JSON PATH, ROOT('customers')
GO
CREATE TABLE dbo.PriceHistory (
	ProductID int NOT NULL PRIMARY KEY,
	Price money NOT NULL,
	ValidFrom datetime2 GENERATED ALWAYS AS ROW START,
	ValidTo datetime2 GENERATED ALWAYS AS ROW END,
	PERIOD FOR SYSTEM_TIME (ValidFrom, ValidTo)
) WITH (SYSTEM_VERSIONING = ON)
GO
SELECT j.id, j.total FROM OPENJSON(@payload) WITH (id int '$.id', total money '$.total') AS j
GO
UPDATE dbo.Orders SET Status = 'late' WHERE DueDate < GETDATE() LIMIT 100
GO
SELEC Name FROM dbo.Customers; SELECT COUNT(*) FROM dbo.Orders
GO
SELECT Name FROM dbo.Customers ORDER BY Name LIMIT 10
GO
-- These still parse: the fallback leaves nothing to do for them.
SELECT COUNT(*) AS Open FROM dbo.Orders WHERE Status = 'open'; SELECT GETDATE()
GO
UPDATE STATISTICS dbo.Orders WITH FULLSCAN
GO
-- Backup jobs and checks written for newer releases: encrypted backups,
-- backups to a URL, a newer DBCC command, a stoplist language given as a number.
BACKUP DATABASE Sales TO DISK = 'G:\backup\sales_enc.bak'
  WITH ENCRYPTION (ALGORITHM = AES_256, SERVER CERTIFICATE = BackupCert), COMPRESSION
GO
BACKUP DATABASE Sales TO URL = 'https://backups.blob.core.windows.net/sql/sales_full.bak'
  WITH CREDENTIAL = 'BackupShare', COMPRESSION, STATS = 10
GO
DBCC FLUSHAUTHCACHE
GO
ALTER FULLTEXT STOPLIST InventoryStoplist ADD 'pallet' LANGUAGE 1033
GO
-- Forms this grammar writes otherwise: a class before the transferred
-- object, the DATABASE class of a permission, change-tracking settings in
-- parentheses, an endpoint without its STATE clause, a filtered index's
-- condition in the parentheses a scripting tool writes around it.
ALTER SCHEMA Archive TRANSFER OBJECT::dbo.OrdersOld
GO
GRANT CONTROL ON DATABASE::Sales TO sales_audit
GO
ALTER DATABASE Sales SET CHANGE_TRACKING = ON (CHANGE_RETENTION = 2 DAYS, AUTO_CLEANUP = ON)
GO
CREATE ENDPOINT Witness AS TCP (LISTENER_PORT = 7022) FOR DATABASE_MIRRORING (ROLE = WITNESS)
GO
CREATE UNIQUE NONCLUSTERED INDEX UX_Audit_ID ON dbo.Audit (ID) WHERE (ID > (0)) WITH (STATISTICS_NORECOMPUTE = ON)
GO
