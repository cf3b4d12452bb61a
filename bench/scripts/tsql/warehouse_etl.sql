-- Warehouse ETL: staging loads, merges, reports and maintenance, one batch per step
USE Warehouse
GO
IF OBJECT_ID(N'staging.Orders', N'U') IS NOT NULL
    DROP TABLE staging.Orders
GO
CREATE TABLE staging.Orders (
    Id int NOT NULL,
    Code varchar(20) NOT NULL,
    Amount decimal(18, 2) NULL,
    LoadedAt datetime2 NOT NULL DEFAULT (SYSDATETIME()),
    CONSTRAINT PK_staging_Orders PRIMARY KEY (Id)
)
GO
BULK INSERT staging.Orders FROM '\\etl\drop\orders.csv' WITH (FIELDTERMINATOR = ',', FIRSTROW = 2)
GO
MERGE dw.Orders AS target
USING staging.Orders AS source ON target.Id = source.Id
WHEN MATCHED AND target.Amount <> source.Amount THEN
    UPDATE SET target.Amount = source.Amount, target.Code = source.Code
WHEN NOT MATCHED BY TARGET THEN
    INSERT (Id, Code, Amount) VALUES (source.Id, source.Code, source.Amount)
OUTPUT $action, inserted.Id;
GO
DECLARE @rows int = (SELECT COUNT(*) FROM dw.Orders)
PRINT 'Orders: ' + CAST(@rows AS varchar(12)) + ' rows'
INSERT INTO etl.LoadLog (TableName, RowsLoaded, LoadedAt) VALUES (N'Orders', @rows, GETDATE())
GO
WITH ranked AS (
    SELECT Id, Amount, ROW_NUMBER() OVER (PARTITION BY Code ORDER BY Amount DESC) AS rn
    FROM dw.Orders
)
SELECT Id, Amount FROM ranked WHERE rn <= 3
GO
UPDATE STATISTICS dw.Orders WITH SAMPLE 25 PERCENT
GO
ALTER INDEX ALL ON dw.Orders REORGANIZE
GO
IF OBJECT_ID(N'staging.Customers', N'U') IS NOT NULL
    DROP TABLE staging.Customers
GO
CREATE TABLE staging.Customers (
    Id int NOT NULL,
    Code varchar(20) NOT NULL,
    Amount decimal(18, 2) NULL,
    LoadedAt datetime2 NOT NULL DEFAULT (SYSDATETIME()),
    CONSTRAINT PK_staging_Customers PRIMARY KEY (Id)
)
GO
BULK INSERT staging.Customers FROM '\\etl\drop\customers.csv' WITH (FIELDTERMINATOR = ',', FIRSTROW = 2)
GO
MERGE dw.Customers AS target
USING staging.Customers AS source ON target.Id = source.Id
WHEN MATCHED AND target.Amount <> source.Amount THEN
    UPDATE SET target.Amount = source.Amount, target.Code = source.Code
WHEN NOT MATCHED BY TARGET THEN
    INSERT (Id, Code, Amount) VALUES (source.Id, source.Code, source.Amount)
OUTPUT $action, inserted.Id;
GO
DECLARE @rows int = (SELECT COUNT(*) FROM dw.Customers)
PRINT 'Customers: ' + CAST(@rows AS varchar(12)) + ' rows'
INSERT INTO etl.LoadLog (TableName, RowsLoaded, LoadedAt) VALUES (N'Customers', @rows, GETDATE())
GO
WITH ranked AS (
    SELECT Id, Amount, ROW_NUMBER() OVER (PARTITION BY Code ORDER BY Amount DESC) AS rn
    FROM dw.Customers
)
SELECT Id, Amount FROM ranked WHERE rn <= 3
GO
UPDATE STATISTICS dw.Customers WITH SAMPLE 25 PERCENT
GO
ALTER INDEX ALL ON dw.Customers REORGANIZE
GO
IF OBJECT_ID(N'staging.Invoices', N'U') IS NOT NULL
    DROP TABLE staging.Invoices
GO
CREATE TABLE staging.Invoices (
    Id int NOT NULL,
    Code varchar(20) NOT NULL,
    Amount decimal(18, 2) NULL,
    LoadedAt datetime2 NOT NULL DEFAULT (SYSDATETIME()),
    CONSTRAINT PK_staging_Invoices PRIMARY KEY (Id)
)
GO
BULK INSERT staging.Invoices FROM '\\etl\drop\invoices.csv' WITH (FIELDTERMINATOR = ',', FIRSTROW = 2)
GO
MERGE dw.Invoices AS target
USING staging.Invoices AS source ON target.Id = source.Id
WHEN MATCHED AND target.Amount <> source.Amount THEN
    UPDATE SET target.Amount = source.Amount, target.Code = source.Code
WHEN NOT MATCHED BY TARGET THEN
    INSERT (Id, Code, Amount) VALUES (source.Id, source.Code, source.Amount)
OUTPUT $action, inserted.Id;
GO
DECLARE @rows int = (SELECT COUNT(*) FROM dw.Invoices)
PRINT 'Invoices: ' + CAST(@rows AS varchar(12)) + ' rows'
INSERT INTO etl.LoadLog (TableName, RowsLoaded, LoadedAt) VALUES (N'Invoices', @rows, GETDATE())
GO
WITH ranked AS (
    SELECT Id, Amount, ROW_NUMBER() OVER (PARTITION BY Code ORDER BY Amount DESC) AS rn
    FROM dw.Invoices
)
SELECT Id, Amount FROM ranked WHERE rn <= 3
GO
UPDATE STATISTICS dw.Invoices WITH SAMPLE 25 PERCENT
GO
ALTER INDEX ALL ON dw.Invoices REORGANIZE
GO
IF OBJECT_ID(N'staging.Shipments', N'U') IS NOT NULL
    DROP TABLE staging.Shipments
GO
CREATE TABLE staging.Shipments (
    Id int NOT NULL,
    Code varchar(20) NOT NULL,
    Amount decimal(18, 2) NULL,
    LoadedAt datetime2 NOT NULL DEFAULT (SYSDATETIME()),
    CONSTRAINT PK_staging_Shipments PRIMARY KEY (Id)
)
GO
BULK INSERT staging.Shipments FROM '\\etl\drop\shipments.csv' WITH (FIELDTERMINATOR = ',', FIRSTROW = 2)
GO
MERGE dw.Shipments AS target
USING staging.Shipments AS source ON target.Id = source.Id
WHEN MATCHED AND target.Amount <> source.Amount THEN
    UPDATE SET target.Amount = source.Amount, target.Code = source.Code
WHEN NOT MATCHED BY TARGET THEN
    INSERT (Id, Code, Amount) VALUES (source.Id, source.Code, source.Amount)
OUTPUT $action, inserted.Id;
GO
DECLARE @rows int = (SELECT COUNT(*) FROM dw.Shipments)
PRINT 'Shipments: ' + CAST(@rows AS varchar(12)) + ' rows'
INSERT INTO etl.LoadLog (TableName, RowsLoaded, LoadedAt) VALUES (N'Shipments', @rows, GETDATE())
GO
WITH ranked AS (
    SELECT Id, Amount, ROW_NUMBER() OVER (PARTITION BY Code ORDER BY Amount DESC) AS rn
    FROM dw.Shipments
)
SELECT Id, Amount FROM ranked WHERE rn <= 3
GO
UPDATE STATISTICS dw.Shipments WITH SAMPLE 25 PERCENT
GO
ALTER INDEX ALL ON dw.Shipments REORGANIZE
GO
IF OBJECT_ID(N'staging.Products', N'U') IS NOT NULL
    DROP TABLE staging.Products
GO
CREATE TABLE staging.Products (
    Id int NOT NULL,
    Code varchar(20) NOT NULL,
    Amount decimal(18, 2) NULL,
    LoadedAt datetime2 NOT NULL DEFAULT (SYSDATETIME()),
    CONSTRAINT PK_staging_Products PRIMARY KEY (Id)
)
GO
BULK INSERT staging.Products FROM '\\etl\drop\products.csv' WITH (FIELDTERMINATOR = ',', FIRSTROW = 2)
GO
MERGE dw.Products AS target
USING staging.Products AS source ON target.Id = source.Id
WHEN MATCHED AND target.Amount <> source.Amount THEN
    UPDATE SET target.Amount = source.Amount, target.Code = source.Code
WHEN NOT MATCHED BY TARGET THEN
    INSERT (Id, Code, Amount) VALUES (source.Id, source.Code, source.Amount)
OUTPUT $action, inserted.Id;
GO
DECLARE @rows int = (SELECT COUNT(*) FROM dw.Products)
PRINT 'Products: ' + CAST(@rows AS varchar(12)) + ' rows'
INSERT INTO etl.LoadLog (TableName, RowsLoaded, LoadedAt) VALUES (N'Products', @rows, GETDATE())
GO
WITH ranked AS (
    SELECT Id, Amount, ROW_NUMBER() OVER (PARTITION BY Code ORDER BY Amount DESC) AS rn
    FROM dw.Products
)
SELECT Id, Amount FROM ranked WHERE rn <= 3
GO
UPDATE STATISTICS dw.Products WITH SAMPLE 25 PERCENT
GO
ALTER INDEX ALL ON dw.Products REORGANIZE
GO
IF OBJECT_ID(N'staging.Suppliers', N'U') IS NOT NULL
    DROP TABLE staging.Suppliers
GO
CREATE TABLE staging.Suppliers (
    Id int NOT NULL,
    Code varchar(20) NOT NULL,
    Amount decimal(18, 2) NULL,
    LoadedAt datetime2 NOT NULL DEFAULT (SYSDATETIME()),
    CONSTRAINT PK_staging_Suppliers PRIMARY KEY (Id)
)
GO
BULK INSERT staging.Suppliers FROM '\\etl\drop\suppliers.csv' WITH (FIELDTERMINATOR = ',', FIRSTROW = 2)
GO
MERGE dw.Suppliers AS target
USING staging.Suppliers AS source ON target.Id = source.Id
WHEN MATCHED AND target.Amount <> source.Amount THEN
    UPDATE SET target.Amount = source.Amount, target.Code = source.Code
WHEN NOT MATCHED BY TARGET THEN
    INSERT (Id, Code, Amount) VALUES (source.Id, source.Code, source.Amount)
OUTPUT $action, inserted.Id;
GO
DECLARE @rows int = (SELECT COUNT(*) FROM dw.Suppliers)
PRINT 'Suppliers: ' + CAST(@rows AS varchar(12)) + ' rows'
INSERT INTO etl.LoadLog (TableName, RowsLoaded, LoadedAt) VALUES (N'Suppliers', @rows, GETDATE())
GO
WITH ranked AS (
    SELECT Id, Amount, ROW_NUMBER() OVER (PARTITION BY Code ORDER BY Amount DESC) AS rn
    FROM dw.Suppliers
)
SELECT Id, Amount FROM ranked WHERE rn <= 3
GO
UPDATE STATISTICS dw.Suppliers WITH SAMPLE 25 PERCENT
GO
ALTER INDEX ALL ON dw.Suppliers REORGANIZE
GO
IF OBJECT_ID(N'staging.Returns', N'U') IS NOT NULL
    DROP TABLE staging.Returns
GO
CREATE TABLE staging.Returns (
    Id int NOT NULL,
    Code varchar(20) NOT NULL,
    Amount decimal(18, 2) NULL,
    LoadedAt datetime2 NOT NULL DEFAULT (SYSDATETIME()),
    CONSTRAINT PK_staging_Returns PRIMARY KEY (Id)
)
GO
BULK INSERT staging.Returns FROM '\\etl\drop\returns.csv' WITH (FIELDTERMINATOR = ',', FIRSTROW = 2)
GO
MERGE dw.Returns AS target
USING staging.Returns AS source ON target.Id = source.Id
WHEN MATCHED AND target.Amount <> source.Amount THEN
    UPDATE SET target.Amount = source.Amount, target.Code = source.Code
WHEN NOT MATCHED BY TARGET THEN
    INSERT (Id, Code, Amount) VALUES (source.Id, source.Code, source.Amount)
OUTPUT $action, inserted.Id;
GO
DECLARE @rows int = (SELECT COUNT(*) FROM dw.Returns)
PRINT 'Returns: ' + CAST(@rows AS varchar(12)) + ' rows'
INSERT INTO etl.LoadLog (TableName, RowsLoaded, LoadedAt) VALUES (N'Returns', @rows, GETDATE())
GO
WITH ranked AS (
    SELECT Id, Amount, ROW_NUMBER() OVER (PARTITION BY Code ORDER BY Amount DESC) AS rn
    FROM dw.Returns
)
SELECT Id, Amount FROM ranked WHERE rn <= 3
GO
UPDATE STATISTICS dw.Returns WITH SAMPLE 25 PERCENT
GO
ALTER INDEX ALL ON dw.Returns REORGANIZE
GO
IF OBJECT_ID(N'staging.Payments', N'U') IS NOT NULL
    DROP TABLE staging.Payments
GO
CREATE TABLE staging.Payments (
    Id int NOT NULL,
    Code varchar(20) NOT NULL,
    Amount decimal(18, 2) NULL,
    LoadedAt datetime2 NOT NULL DEFAULT (SYSDATETIME()),
    CONSTRAINT PK_staging_Payments PRIMARY KEY (Id)
)
GO
BULK INSERT staging.Payments FROM '\\etl\drop\payments.csv' WITH (FIELDTERMINATOR = ',', FIRSTROW = 2)
GO
MERGE dw.Payments AS target
USING staging.Payments AS source ON target.Id = source.Id
WHEN MATCHED AND target.Amount <> source.Amount THEN
    UPDATE SET target.Amount = source.Amount, target.Code = source.Code
WHEN NOT MATCHED BY TARGET THEN
    INSERT (Id, Code, Amount) VALUES (source.Id, source.Code, source.Amount)
OUTPUT $action, inserted.Id;
GO
DECLARE @rows int = (SELECT COUNT(*) FROM dw.Payments)
PRINT 'Payments: ' + CAST(@rows AS varchar(12)) + ' rows'
INSERT INTO etl.LoadLog (TableName, RowsLoaded, LoadedAt) VALUES (N'Payments', @rows, GETDATE())
GO
WITH ranked AS (
    SELECT Id, Amount, ROW_NUMBER() OVER (PARTITION BY Code ORDER BY Amount DESC) AS rn
    FROM dw.Payments
)
SELECT Id, Amount FROM ranked WHERE rn <= 3
GO
UPDATE STATISTICS dw.Payments WITH SAMPLE 25 PERCENT
GO
ALTER INDEX ALL ON dw.Payments REORGANIZE
GO
CREATE PROCEDURE etl.usp_RunAll @full bit = 0
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @t sysname
    DECLARE tables CURSOR LOCAL FOR SELECT name FROM sys.tables WHERE schema_id = SCHEMA_ID('staging')
    OPEN tables
    FETCH NEXT FROM tables INTO @t
    WHILE @@FETCH_STATUS = 0
    BEGIN
        EXEC ('TRUNCATE TABLE staging.' + @t)
        FETCH NEXT FROM tables INTO @t
    END
    CLOSE tables
    DEALLOCATE tables
END
GO
EXEC etl.usp_RunAll @full = 1
GO
DBCC CHECKDB (Warehouse) WITH NO_INFOMSGS, ALL_ERRORMSGS
GO
BACKUP DATABASE Warehouse TO DISK = N'E:\bak\warehouse.bak' WITH COMPRESSION, INIT
GO
