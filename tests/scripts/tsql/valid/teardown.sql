-- Teardown of the test environment after the release rehearsal: the
-- objects of every kind the deployment created, dropped in order.
USE InventoryTest
GO
DROP SYNONYM dbo.RemoteOrders
GO
DROP VIEW Reporting.vLowStock, dbo.vStockValue
GO
DROP INDEX IX_Items_Description ON dbo.Items
GO
DROP INDEX IX_Stock_Low ON dbo.Stock WITH (ONLINE = OFF, MAXDOP = 1)
GO
DROP INDEX dbo.Warehouses.IX_Warehouses_City, dbo.Movements.IX_Movements_Item
GO
DROP STATISTICS dbo.Items.ST_Items_Weight, dbo.Movements.ST_Movements_Route
GO
DROP FULLTEXT INDEX ON dbo.Items
GO
DROP FULLTEXT CATALOG InventoryCatalog
GO
DROP FULLTEXT STOPLIST InventoryStoplist
GO
DROP TABLE dbo.Stock, dbo.Movements
GO
DROP TABLE dbo.ItemDocuments
GO
DROP TABLE #Reorder
GO
DROP PROCEDURE dbo.usp_ExportOrders
GO
DROP FUNCTION dbo.RegexMatch
GO
DROP TRIGGER trg_Orders_Audit
GO
DROP AGGREGATE dbo.Concat
GO
DROP TYPE dbo.GeoPoint
GO
DROP TYPE dbo.MovementList
GO
DROP ASSEMBLY SalesClr WITH NO DEPENDENTS
GO
DROP XML SCHEMA COLLECTION dbo.OrderSchema
GO
DROP PARTITION SCHEME psMovementYear
GO
DROP PARTITION FUNCTION pfMovementYear
GO
DROP DEFAULT dbo.ZeroDefault
GO
DROP RULE dbo.PositiveRule
GO
DROP EVENT NOTIFICATION LogDdl ON DATABASE
GO
DROP REMOTE SERVICE BINDING WarehouseBinding
GO
DROP ROUTE WarehouseRoute
GO
DROP SERVICE [//Sales/OrderService]
GO
DROP QUEUE dbo.OrderQueue
GO
DROP CONTRACT [//Sales/OrderContract]
GO
DROP MESSAGE TYPE [//Sales/OrderPlaced]
GO
DROP BROKER PRIORITY OrderPriority
GO
DROP DATABASE AUDIT SPECIFICATION OrdersAccess
GO
DROP SYMMETRIC KEY CardKey
GO
DROP ASYMMETRIC KEY SigningKey
GO
DROP CERTIFICATE CardCert
GO
DROP DATABASE ENCRYPTION KEY
GO
DROP MASTER KEY
GO
DROP APPLICATION ROLE SalesKioskApp
GO
DROP USER etl_loader
GO
DROP ROLE sales_audit
GO
DROP SCHEMA Archive
GO
USE master
GO
DROP SERVER AUDIT SPECIFICATION LoginAudit
GO
DROP SERVER AUDIT SecurityEvents
GO
DROP ENDPOINT AdminTsql
GO
DROP EVENT SESSION LongQueries ON SERVER
GO
DROP WORKLOAD GROUP ReportGroup
GO
DROP RESOURCE POOL ReportPool
GO
DROP CRYPTOGRAPHIC PROVIDER HsmProvider
GO
DROP CREDENTIAL BackupShare
GO
DROP LOGIN sales_report
GO
DROP LOGIN [CORP\SalesAdmins]
GO
EXEC sp_dropdevice 'InventoryDump'
GO
DROP DATABASE InventorySnapshot
GO
DROP DATABASE InventoryTest
GO
