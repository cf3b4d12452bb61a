-- Deployment of the Inventory database: files and filegroups, database
-- options, partitioning, tables, indexes, statistics, views, full-text
-- search and the later schema changes.
USE master
GO
CREATE DATABASE Inventory
ON PRIMARY
  (NAME = Inventory_data, FILENAME = 'D:\data\Inventory.mdf', SIZE = 512MB, MAXSIZE = 20GB, FILEGROWTH = 256MB),
FILEGROUP Archive
  (NAME = Inventory_archive, FILENAME = 'E:\data\Inventory_archive.ndf', SIZE = 1GB, FILEGROWTH = 10%)
LOG ON
  (NAME = Inventory_log, FILENAME = 'L:\log\Inventory.ldf', SIZE = 256MB, MAXSIZE = UNLIMITED, FILEGROWTH = 128MB)
COLLATE Latin1_General_CI_AS
GO
CREATE DATABASE InventorySnapshot ON (NAME = Inventory_data, FILENAME = 'D:\data\Inventory_snap.ss')
  AS SNAPSHOT OF Inventory
GO
ALTER DATABASE Inventory ADD FILEGROUP Hot
GO
ALTER DATABASE Inventory ADD FILE
  (NAME = Inventory_hot1, FILENAME = 'F:\data\Inventory_hot1.ndf', SIZE = 256MB, FILEGROWTH = 64MB)
  TO FILEGROUP Hot
GO
ALTER DATABASE Inventory ADD LOG FILE (NAME = Inventory_log2, FILENAME = 'L:\log\Inventory2.ldf', SIZE = 128MB)
GO
ALTER DATABASE Inventory MODIFY FILE (NAME = Inventory_data, MAXSIZE = 40GB)
GO
ALTER DATABASE Inventory MODIFY FILEGROUP Hot DEFAULT
GO
ALTER DATABASE Inventory REMOVE FILE Inventory_log2
GO
ALTER DATABASE Inventory SET RECOVERY FULL
GO
ALTER DATABASE Inventory SET PAGE_VERIFY CHECKSUM
GO
ALTER DATABASE Inventory SET AUTO_CREATE_STATISTICS ON
GO
ALTER DATABASE Inventory SET AUTO_UPDATE_STATISTICS_ASYNC ON
GO
ALTER DATABASE Inventory SET AUTO_SHRINK OFF
GO
ALTER DATABASE Inventory SET ALLOW_SNAPSHOT_ISOLATION ON
GO
ALTER DATABASE Inventory SET READ_COMMITTED_SNAPSHOT ON WITH ROLLBACK IMMEDIATE
GO
ALTER DATABASE Inventory SET SINGLE_USER WITH ROLLBACK AFTER 30 SECONDS
GO
ALTER DATABASE Inventory SET MULTI_USER
GO
ALTER DATABASE Inventory SET ANSI_NULLS ON, ANSI_PADDING ON, QUOTED_IDENTIFIER ON
GO
ALTER DATABASE Inventory SET CURSOR_DEFAULT LOCAL
GO
ALTER DATABASE Inventory SET TRUSTWORTHY OFF
GO
ALTER DATABASE Inventory SET ENABLE_BROKER
GO
ALTER DATABASE Inventory SET PARAMETERIZATION FORCED
GO
ALTER DATABASE Inventory SET DB_CHAINING OFF
GO
ALTER DATABASE Inventory COLLATE Latin1_General_CI_AS
GO
ALTER DATABASE Inventory SET OFFLINE WITH NO_WAIT
GO
ALTER DATABASE Inventory SET ONLINE
GO
USE Inventory
GO
CREATE PARTITION FUNCTION pfMovementYear (datetime)
  AS RANGE RIGHT FOR VALUES ('2024-01-01', '2025-01-01', '2026-01-01')
GO
CREATE PARTITION SCHEME psMovementYear AS PARTITION pfMovementYear TO (Archive, Archive, [PRIMARY], Hot)
GO
ALTER PARTITION SCHEME psMovementYear NEXT USED Hot
GO
ALTER PARTITION FUNCTION pfMovementYear () SPLIT RANGE ('2027-01-01')
GO
CREATE TYPE dbo.Sku FROM varchar(20) NOT NULL
GO
CREATE TYPE dbo.MovementList AS TABLE (Sku varchar(20) NOT NULL, Quantity int NOT NULL)
GO
CREATE TABLE dbo.Warehouses (
    WarehouseID int IDENTITY(1, 1) NOT NULL CONSTRAINT PK_Warehouses PRIMARY KEY CLUSTERED,
    Code char(4) NOT NULL CONSTRAINT UQ_Warehouses_Code UNIQUE,
    Name nvarchar(100) NOT NULL,
    City nvarchar(60) NULL,
    OpenedOn date NOT NULL CONSTRAINT DF_Warehouses_OpenedOn DEFAULT (GETDATE())
) ON [PRIMARY]
GO
CREATE TABLE dbo.Items (
    ItemID int IDENTITY(1, 1) NOT NULL,
    Sku dbo.Sku,
    Description nvarchar(400) NOT NULL,
    UnitPrice decimal(12, 2) NOT NULL CONSTRAINT CK_Items_Price CHECK (UnitPrice >= 0),
    Weight decimal(9, 3) NULL,
    Photo varbinary(max) NULL,
    RowGuid uniqueidentifier ROWGUIDCOL NOT NULL DEFAULT NEWSEQUENTIALID(),
    CreatedAt datetime NOT NULL DEFAULT GETDATE(),
    CONSTRAINT PK_Items PRIMARY KEY CLUSTERED (ItemID ASC) WITH (FILLFACTOR = 90, PAD_INDEX = ON),
    CONSTRAINT UQ_Items_Sku UNIQUE NONCLUSTERED (Sku)
) ON [PRIMARY] TEXTIMAGE_ON [PRIMARY]
GO
CREATE TABLE dbo.Stock (
    WarehouseID int NOT NULL REFERENCES dbo.Warehouses (WarehouseID),
    ItemID int NOT NULL,
    OnHand int NOT NULL DEFAULT 0,
    Reserved int NOT NULL DEFAULT 0,
    Available AS (OnHand - Reserved) PERSISTED,
    CONSTRAINT PK_Stock PRIMARY KEY (WarehouseID, ItemID),
    CONSTRAINT FK_Stock_Items FOREIGN KEY (ItemID) REFERENCES dbo.Items (ItemID)
        ON DELETE CASCADE ON UPDATE NO ACTION,
    CONSTRAINT CK_Stock_Reserved CHECK NOT FOR REPLICATION (Reserved <= OnHand)
)
GO
CREATE TABLE dbo.Movements (
    MovementID bigint IDENTITY(1, 1) NOT NULL,
    MovedAt datetime NOT NULL,
    ItemID int NOT NULL,
    FromWarehouse int NULL,
    ToWarehouse int NULL,
    Quantity int NOT NULL,
    Note nvarchar(200) COLLATE Latin1_General_CI_AI SPARSE NULL
) ON psMovementYear (MovedAt)
GO
CREATE TABLE dbo.ItemDocuments (
    DocID uniqueidentifier ROWGUIDCOL NOT NULL UNIQUE DEFAULT NEWID(),
    ItemID int NOT NULL,
    Body varbinary(max) FILESTREAM NULL
)
GO
CREATE TABLE #Reorder (ItemID int PRIMARY KEY, Needed int NOT NULL)
GO
CREATE UNIQUE CLUSTERED INDEX CIX_Movements ON dbo.Movements (MovedAt, MovementID) ON psMovementYear (MovedAt)
GO
CREATE NONCLUSTERED INDEX IX_Movements_Item ON dbo.Movements (ItemID, MovedAt DESC)
  INCLUDE (Quantity) WITH (FILLFACTOR = 80, SORT_IN_TEMPDB = ON, ONLINE = ON)
GO
CREATE INDEX IX_Items_Description ON dbo.Items (Description) WITH (DATA_COMPRESSION = PAGE) ON Hot
GO
CREATE NONCLUSTERED INDEX IX_Stock_Low ON dbo.Stock (ItemID) INCLUDE (OnHand) WHERE OnHand < 10
GO
CREATE INDEX IX_Warehouses_City ON dbo.Warehouses (City) WITH (DROP_EXISTING = OFF, STATISTICS_NORECOMPUTE = OFF, MAXDOP = 2)
GO
CREATE PRIMARY XML INDEX PXML_Items_Spec ON dbo.ItemSpecs (Spec)
GO
CREATE XML INDEX SXML_Items_Spec_Path ON dbo.ItemSpecs (Spec) USING XML INDEX PXML_Items_Spec FOR PATH
GO
CREATE STATISTICS ST_Items_Weight ON dbo.Items (Weight) WITH FULLSCAN
GO
CREATE STATISTICS ST_Movements_Route ON dbo.Movements (FromWarehouse, ToWarehouse) WITH SAMPLE 20 PERCENT
GO
CREATE STATISTICS ST_Stock_Reserved ON dbo.Stock (Reserved) WHERE Reserved > 0 WITH NORECOMPUTE
GO
UPDATE STATISTICS dbo.Items ST_Items_Weight WITH RESAMPLE
GO
CREATE VIEW dbo.vStockValue
WITH SCHEMABINDING
AS
SELECT s.WarehouseID, s.ItemID, s.OnHand * i.UnitPrice AS Value, COUNT_BIG(*) AS Rows
FROM dbo.Stock AS s JOIN dbo.Items AS i ON i.ItemID = s.ItemID
GROUP BY s.WarehouseID, s.ItemID, s.OnHand * i.UnitPrice
GO
CREATE UNIQUE CLUSTERED INDEX CIX_vStockValue ON dbo.vStockValue (WarehouseID, ItemID)
GO
CREATE VIEW Reporting.vLowStock (WarehouseCode, Sku, OnHand)
AS
SELECT w.Code, i.Sku, s.OnHand
FROM dbo.Stock AS s
JOIN dbo.Warehouses AS w ON w.WarehouseID = s.WarehouseID
JOIN dbo.Items AS i ON i.ItemID = s.ItemID
WHERE s.OnHand < 10
WITH CHECK OPTION
GO
CREATE SYNONYM dbo.RemoteOrders FOR SalesSrv.Sales.dbo.Orders
GO
CREATE FULLTEXT CATALOG InventoryCatalog WITH ACCENT_SENSITIVITY = OFF AS DEFAULT
GO
CREATE FULLTEXT STOPLIST InventoryStoplist FROM SYSTEM STOPLIST
GO
ALTER FULLTEXT STOPLIST InventoryStoplist ADD 'pallet' LANGUAGE 'English'
GO
CREATE FULLTEXT INDEX ON dbo.Items (Description LANGUAGE 1033)
  KEY INDEX PK_Items ON InventoryCatalog
  WITH CHANGE_TRACKING AUTO, STOPLIST = InventoryStoplist
GO
ALTER FULLTEXT INDEX ON dbo.Items START FULL POPULATION
GO
ALTER FULLTEXT INDEX ON dbo.Items SET CHANGE_TRACKING MANUAL
GO
ALTER FULLTEXT CATALOG InventoryCatalog REORGANIZE
GO
ALTER FULLTEXT CATALOG InventoryCatalog REBUILD WITH ACCENT_SENSITIVITY = ON
GO
ALTER TABLE dbo.Items ADD Discontinued bit NOT NULL CONSTRAINT DF_Items_Discontinued DEFAULT 0
GO
ALTER TABLE dbo.Items ADD Category varchar(40) NULL, Brand varchar(40) NULL
GO
ALTER TABLE dbo.Items ALTER COLUMN Description nvarchar(800) NOT NULL
GO
ALTER TABLE dbo.Items ADD CONSTRAINT CK_Items_Weight CHECK (Weight IS NULL OR Weight > 0)
GO
ALTER TABLE dbo.Items WITH NOCHECK ADD CONSTRAINT CK_Items_Category CHECK (Category <> '')
GO
ALTER TABLE dbo.Items NOCHECK CONSTRAINT CK_Items_Category
GO
ALTER TABLE dbo.Items WITH CHECK CHECK CONSTRAINT CK_Items_Category
GO
ALTER TABLE dbo.Movements ADD CONSTRAINT FK_Movements_Items FOREIGN KEY (ItemID) REFERENCES dbo.Items (ItemID)
GO
ALTER TABLE dbo.Movements DROP CONSTRAINT FK_Movements_Items
GO
ALTER TABLE dbo.Items DROP COLUMN Brand
GO
ALTER TABLE dbo.Stock DISABLE TRIGGER ALL
GO
ALTER TABLE dbo.Stock ENABLE TRIGGER ALL
GO
ALTER TABLE dbo.Movements SET (LOCK_ESCALATION = AUTO)
GO
ALTER TABLE dbo.Items REBUILD WITH (DATA_COMPRESSION = ROW)
GO
ALTER TABLE dbo.Movements SWITCH PARTITION 1 TO dbo.MovementsArchive
GO
ALTER INDEX IX_Movements_Item ON dbo.Movements REBUILD WITH (ONLINE = ON, FILLFACTOR = 85)
GO
ALTER INDEX ALL ON dbo.Items REORGANIZE
GO
ALTER INDEX IX_Items_Description ON dbo.Items DISABLE
GO
ALTER INDEX IX_Warehouses_City ON dbo.Warehouses SET (ALLOW_PAGE_LOCKS = ON)
GO
EXEC sp_rename 'dbo.Items.Category', 'ItemCategory', 'COLUMN'
GO
