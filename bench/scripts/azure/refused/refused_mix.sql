-- Azure SQL tenant database release: schema, loads, reports and upkeep of
-- the sales, stock, billing, staff, shipping and support modules.
-- About a third of the batches use forms this grammar refuses: newer
-- releases' syntax, other dialects' forms, and typos.
CREATE DATABASE TenantContoso (MAXSIZE = 5 GB)
GO
ALTER DATABASE TenantContoso MODIFY (MAXSIZE = 10 GB)
GO
-- Tenant.Subscriptions: schema, loads, reports and upkeep
DELETE TOP (5000) FROM Tenant.Subscriptions WHERE CreatedAt < DATEADD(year, -7, GETDATE())
GO
CREATE INDEX IX_Subscriptions_Plan ON Tenant.Subscriptions (Plan) WHERE (Plan = 'OPEN') WITH (ONLINE = ON)
GO
CREATE PROCEDURE Tenant.usp_LoadSubscriptions
    @Since datetime2,
    @Rows int OUTPUT
AS
BEGIN
    SET NOCOUNT ON;
    BEGIN TRY
        BEGIN TRANSACTION;
        DELETE FROM staging.Subscriptions WHERE CreatedAt < @Since;
        INSERT INTO Tenant.Subscriptions (TenantID, MonthlyFee, Plan)
        SELECT TenantID, MonthlyFee, Plan FROM staging.Subscriptions;
        SET @Rows = @@ROWCOUNT;
        COMMIT TRANSACTION;
    END TRY
    BEGIN CATCH
        IF @@TRANCOUNT > 0 ROLLBACK TRANSACTION;
        DECLARE @msg nvarchar(2048) = ERROR_MESSAGE();
        RAISERROR(@msg, 16, 1);
    END CATCH
END
GO
WITH monthly AS (
    SELECT TenantID, DATEFROMPARTS(YEAR(CreatedAt), MONTH(CreatedAt), 1) AS MonthStart,
           SUM(MonthlyFee) AS Total, COUNT(*) AS Rows
    FROM Tenant.Subscriptions
    WHERE CreatedAt >= DATEADD(year, -1, GETDATE())
    GROUP BY TenantID, DATEFROMPARTS(YEAR(CreatedAt), MONTH(CreatedAt), 1)
),
ranked AS (
    SELECT TenantID, MonthStart, Total, Rows,
           RANK() OVER (PARTITION BY MonthStart ORDER BY Total DESC) AS rk
    FROM monthly
)
SELECT r.TenantID, r.MonthStart, r.Total, r.Rows, r.rk
FROM ranked AS r
WHERE r.rk <= 10
ORDER BY r.MonthStart, r.rk
LIMIT 120
GO
DECLARE @id int, @amount decimal(18, 2)
DECLARE c CURSOR LOCAL FAST_FORWARD FOR
    SELECT SubscriptionID, MonthlyFee FROM Tenant.Subscriptions WHERE Plan = 'HOLD'
OPEN c
FETCH NEXT FROM c INTO @id, @amount
WHILE @@FETCH_STATUS = 0
BEGIN
    UPDATE Tenant.Subscriptions SET Plan = 'OPEN' WHERE SubscriptionID = @id
    FETCH NEXT FROM c INTO @id, @amount
END
CLOSE c
DEALLOCATE c
GO
CREATE NONCLUSTERED INDEX IX_Subscriptions_TenantID ON Tenant.Subscriptions (TenantID, CreatedAt) INCLUDE (MonthlyFee)
GO
DECLARE @sql nvarchar(max) = N'SELECT COUNT(*) FROM Tenant.Subscriptions WHERE TenantID = @p'
EXEC sp_executesql @sql, N'@p int', @p = 42
GO
CREATE FUNCTION Tenant.fn_SubscriptionsTotal (@id int)
RETURNS decimal(18, 2)
AS
BEGIN
    DECLARE @total decimal(18, 2);
    SELECT @total = SUM(MonthlyFee) FROM Tenant.Subscriptions WHERE TenantID = @id;
    RETURN ISNULL(@total, 0);
END
GO
SELECT j.id, j.amount FROM OPENJSON(@payload) WITH (id int '$.id', amount money '$.amount') AS j
GO
CREATE PROCEDURE Tenant.usp_CloseSubscriptions
    @AsOf date,
    @Closed int OUTPUT
AS
BEGIN
    SET NOCOUNT ON;
    DECLARE @batch int = 0;
    BEGIN TRY
        BEGIN TRANSACTION;
        UPDATE Tenant.Subscriptions SET Plan = 'CLOSED', ModifiedBy = SUSER_SNAME()
        WHERE Plan = 'OPEN' AND CreatedAt < @AsOf;
        SET @Closed = @@ROWCOUNT;
        INSERT INTO etl.CloseLog (TableName, RowsClosed, ClosedAt)
        VALUES (N'Subscriptions', @Closed, SYSDATETIME());
        COMMIT TRANSACTION;
    END TRY
    BEGIN CATCH
        IF @@TRANCOUNT > 0 ROLLBACK TRANSACTION;
        THROW 51000, 'closing Subscriptions failed', 1;
    END CATCH
END
GO
UPDATE STATISTICS Tenant.Subscriptions WITH SAMPLE 25 PERCENT
GO
MERGE Tenant.Subscriptions AS target
USING staging.Subscriptions AS source ON target.SubscriptionID = source.SubscriptionID
WHEN MATCHED AND target.MonthlyFee <> source.MonthlyFee THEN
    UPDATE SET target.MonthlyFee = source.MonthlyFee, target.Plan = source.Plan
WHEN NOT MATCHED BY TARGET THEN
    INSERT (TenantID, MonthlyFee, Plan) VALUES (source.TenantID, source.MonthlyFee, source.Plan)
OUTPUT $action, inserted.SubscriptionID;
GO
UPDATE d SET d.MonthlyFee = s.MonthlyFee, d.ModifiedBy = SUSER_SNAME()
FROM Tenant.Subscriptions AS d
JOIN staging.Subscriptions AS s ON s.TenantID = d.TenantID
WHERE d.MonthlyFee <> s.MonthlyFee
GO
CREATE TABLE Tenant.SubscriptionsHistory (
    SubscriptionID int NOT NULL PRIMARY KEY,
    MonthlyFee decimal(18, 2) NOT NULL,
    ValidFrom datetime2 GENERATED ALWAYS AS ROW START,
    ValidTo datetime2 GENERATED ALWAYS AS ROW END,
    PERIOD FOR SYSTEM_TIME (ValidFrom, ValidTo)
) WITH (SYSTEM_VERSIONING = ON)
GO
SELECT Plan, COUNT(*) AS Rows, SUM(MonthlyFee) AS Total, AVG(MonthlyFee) AS Average
FROM Tenant.Subscriptions
GROUP BY Plan
HAVING COUNT(*) > 10
ORDER BY Total DESC
GO
TRUNCATE TABLE IF EXISTS staging.Subscriptions
GO
ALTER TABLE Tenant.Subscriptions ADD CONSTRAINT CK_Subscriptions_MonthlyFee CHECK (MonthlyFee >= 0)
GO
GRANT SELECT, INSERT, UPDATE ON Tenant.Subscriptions TO app_writer
GO
SELECT SubscriptionID, MonthlyFee FROM Tenant.Subscriptions ORDER BY MonthlyFee DESC LIMIT 10
GO
WITH ranked AS (
    SELECT SubscriptionID, TenantID, MonthlyFee, ROW_NUMBER() OVER (PARTITION BY TenantID ORDER BY MonthlyFee DESC) AS rn
    FROM Tenant.Subscriptions
    WHERE CreatedAt >= DATEADD(month, -3, GETDATE())
)
SELECT TenantID, SubscriptionID, MonthlyFee FROM ranked WHERE rn <= 5 ORDER BY TenantID, rn
GO
ALTER INDEX ALL ON Tenant.Subscriptions REBUILD
GO
-- Reporting.DailyTotals: schema, loads, reports and upkeep
DECLARE @sql nvarchar(max) = N'SELECT COUNT(*) FROM Reporting.DailyTotals WHERE TenantID = @p'
EXEC sp_executesql @sql, N'@p int', @p = 42
GO
CREATE TABLE Reporting.DailyTotals (
    DailyTotalID int IDENTITY(1, 1) NOT NULL,
    TenantID int NOT NULL,
    Revenue decimal(18, 2) NOT NULL DEFAULT (0),
    Channel varchar(20) NOT NULL,
    CreatedAt datetime2 NOT NULL DEFAULT (SYSDATETIME()),
    ModifiedBy sysname NULL,
    CONSTRAINT PK_Reporting_DailyTotals PRIMARY KEY CLUSTERED (DailyTotalID)
)
GO
UPDATE d SET d.Revenue = s.Revenue, d.ModifiedBy = SUSER_SNAME()
FROM Reporting.DailyTotals AS d
JOIN staging.DailyTotals AS s ON s.TenantID = d.TenantID
WHERE d.Revenue <> s.Revenue
GO
WITH ranked AS (
    SELECT DailyTotalID, TenantID, Revenue, ROW_NUMBER() OVER (PARTITION BY TenantID ORDER BY Revenue DESC) AS rn
    FROM Reporting.DailyTotals
    WHERE CreatedAt >= DATEADD(month, -3, GETDATE())
)
SELECT TenantID, DailyTotalID, Revenue FROM ranked WHERE rn <= 5 ORDER BY TenantID, rn
GO
TRUNCATE TABLE IF EXISTS staging.DailyTotals
GO
DECLARE @id int, @amount decimal(18, 2)
DECLARE c CURSOR LOCAL FAST_FORWARD FOR
    SELECT DailyTotalID, Revenue FROM Reporting.DailyTotals WHERE Channel = 'HOLD'
OPEN c
FETCH NEXT FROM c INTO @id, @amount
WHILE @@FETCH_STATUS = 0
BEGIN
    UPDATE Reporting.DailyTotals SET Channel = 'OPEN' WHERE DailyTotalID = @id
    FETCH NEXT FROM c INTO @id, @amount
END
CLOSE c
DEALLOCATE c
GO
CREATE VIEW Reporting.vDailyTotalsSummary
AS
SELECT TenantID, COUNT_BIG(*) AS Rows, SUM(Revenue) AS Total
FROM Reporting.DailyTotals
GROUP BY TenantID
GO
WITH monthly AS (
    SELECT TenantID, DATEFROMPARTS(YEAR(CreatedAt), MONTH(CreatedAt), 1) AS MonthStart,
           SUM(Revenue) AS Total, COUNT(*) AS Rows
    FROM Reporting.DailyTotals
    WHERE CreatedAt >= DATEADD(year, -1, GETDATE())
    GROUP BY TenantID, DATEFROMPARTS(YEAR(CreatedAt), MONTH(CreatedAt), 1)
),
ranked AS (
    SELECT TenantID, MonthStart, Total, Rows,
           RANK() OVER (PARTITION BY MonthStart ORDER BY Total DESC) AS rk
    FROM monthly
)
SELECT r.TenantID, r.MonthStart, r.Total, r.Rows, r.rk
FROM ranked AS r
WHERE r.rk <= 10
ORDER BY r.MonthStart, r.rk
LIMIT 120
GO
SELECT Channel, COUNT(*) AS Rows, SUM(Revenue) AS Total, AVG(Revenue) AS Average
FROM Reporting.DailyTotals
GROUP BY Channel
HAVING COUNT(*) > 10
ORDER BY Total DESC
GO
SELECT TOP (20) t.DailyTotalID, t.Revenue, t.CreatedAt
FROM Reporting.DailyTotals AS t WITH (NOLOCK)
LEFT JOIN Reporting.DailyTotalsNotes AS n ON n.DailyTotalID = t.DailyTotalID
WHERE t.Revenue BETWEEN 100 AND 5000 AND n.DailyTotalID IS NULL
ORDER BY t.CreatedAt DESC
GO
INSERT INTO Reporting.DailyTotals (TenantID, Revenue, Channel)
SELECT s.TenantID, s.Revenue, s.Channel
FROM staging.DailyTotals AS s
WHERE NOT EXISTS (SELECT 1 FROM Reporting.DailyTotals AS d WHERE d.TenantID = s.TenantID AND d.Channel = s.Channel)
GO
SELECT DailyTotalID, Channel FROM Reporting.DailyTotals WHERE Channel ILIKE 'open%'
GO
CREATE PROCEDURE Reporting.usp_ArchiveDailyTotals
    @KeepDays int = 365
AS
BEGIN
    SET NOCOUNT ON;
    DECLARE @cut datetime2 = DATEADD(day, -@KeepDays, SYSDATETIME());
    WHILE 1 = 1
    BEGIN
        DELETE TOP (5000) FROM Reporting.DailyTotals
        OUTPUT deleted.DailyTotalID, deleted.TenantID, deleted.Revenue, deleted.CreatedAt
        INTO archive.DailyTotals (DailyTotalID, TenantID, Revenue, CreatedAt)
        WHERE CreatedAt < @cut;
        IF @@ROWCOUNT = 0 BREAK;
    END
    ELSE IF @KeepDays < 30 THEN
        PRINT 'short retention for DailyTotals';
END
GO
CREATE USER Reporting_app FROM LOGIN Reporting_app
GO
UPDATE Reporting.DailyTotals SET Revenue = Revenue * 1.05 WHERE Channel = 'OPEN' RETURNING DailyTotalID
GO
ALTER INDEX ALL ON Reporting.DailyTotals REBUILD
GO
ALTER TABLE Reporting.DailyTotals ADD CONSTRAINT CK_DailyTotals_Revenue CHECK (Revenue >= 0)
GO
CREATE NONCLUSTERED INDEX IX_DailyTotals_TenantID ON Reporting.DailyTotals (TenantID, CreatedAt) INCLUDE (Revenue)
GO
GRANT SELECT, INSERT, UPDATE ON Reporting.DailyTotals TO app_writer
GO
CREATE TABLE Reporting.DailyTotalsHistory (
    DailyTotalID int NOT NULL PRIMARY KEY,
    Revenue decimal(18, 2) NOT NULL,
    ValidFrom datetime2 GENERATED ALWAYS AS ROW START,
    ValidTo datetime2 GENERATED ALWAYS AS ROW END,
    PERIOD FOR SYSTEM_TIME (ValidFrom, ValidTo)
) WITH (SYSTEM_VERSIONING = ON)
GO
CREATE INDEX IX_DailyTotals_Channel ON Reporting.DailyTotals (Channel) WHERE (Channel = 'OPEN') WITH (ONLINE = ON)
GO
-- Sales.Orders: schema, loads, reports and upkeep
SELECT j.id, j.amount FROM OPENJSON(@payload) WITH (id int '$.id', amount money '$.amount') AS j
GO
SELECT Status, COUNT(*) AS Rows, SUM(Amount) AS Total, AVG(Amount) AS Average
FROM Sales.Orders
GROUP BY Status
HAVING COUNT(*) > 10
ORDER BY Total DESC
GO
ALTER INDEX ALL ON Sales.Orders REBUILD
GO
UPDATE STATISTICS Sales.Orders WITH SAMPLE 25 PERCENT
GO
IF OBJECT_ID(N'staging.Orders', N'U') IS NOT NULL
    DROP TABLE staging.Orders
GO
CREATE NONCLUSTERED INDEX IX_Orders_CustomerID ON Sales.Orders (CustomerID, CreatedAt) INCLUDE (Amount)
GO
CREATE INDEX IX_Orders_Status ON Sales.Orders (Status) WHERE (Status = 'OPEN') WITH (ONLINE = ON)
GO
INSERT INTO Sales.Orders (CustomerID, Amount, Status) VALUE (1, 10.00, 'NEW')
GO
CREATE PROCEDURE Sales.usp_LoadOrders
    @Since datetime2,
    @Rows int OUTPUT
AS
BEGIN
    SET NOCOUNT ON;
    BEGIN TRY
        BEGIN TRANSACTION;
        DELETE FROM staging.Orders WHERE CreatedAt < @Since;
        INSERT INTO Sales.Orders (CustomerID, Amount, Status)
        SELECT CustomerID, Amount, Status FROM staging.Orders;
        SET @Rows = @@ROWCOUNT;
        COMMIT TRANSACTION;
    END TRY
    BEGIN CATCH
        IF @@TRANCOUNT > 0 ROLLBACK TRANSACTION;
        DECLARE @msg nvarchar(2048) = ERROR_MESSAGE();
        RAISERROR(@msg, 16, 1);
    END CATCH
END
GO
CREATE OR ALTER PROCEDURE Sales.usp_PurgeOrders
    @Days int = 30
AS
BEGIN
    SET NOCOUNT ON;
    DELETE FROM staging.Orders WHERE CreatedAt < DATEADD(day, -@Days, GETDATE());
END
GO
PRINT 'Orders: ' + CAST((SELECT COUNT(*) FROM Sales.Orders) AS varchar(12)) + ' rows'
GO
SELECT OrderID, CustomerID, Amount FROM Sales.Orders WHERE Status = 'OPEN' FOR JSON PATH, ROOT('Orders')
GO
UPDATE d SET d.Amount = s.Amount, d.ModifiedBy = SUSER_SNAME()
FROM Sales.Orders AS d
JOIN staging.Orders AS s ON s.CustomerID = d.CustomerID
WHERE d.Amount <> s.Amount
GO
GRANT SELECT, INSERT, UPDATE ON Sales.Orders TO app_writer
GO
CREATE TABLE staging.Orders (
    OrderID int NOT NULL AUTO_INCREMENT PRIMARY KEY,
    Amount decimal(18, 2) NOT NULL
)
GO
CREATE TABLE Sales.Orders (
    OrderID int IDENTITY(1, 1) NOT NULL,
    CustomerID int NOT NULL,
    Amount decimal(18, 2) NOT NULL DEFAULT (0),
    Status varchar(20) NOT NULL,
    CreatedAt datetime2 NOT NULL DEFAULT (SYSDATETIME()),
    ModifiedBy sysname NULL,
    CONSTRAINT PK_Sales_Orders PRIMARY KEY CLUSTERED (OrderID)
)
GO
CREATE FUNCTION Sales.fn_OrdersTotal (@id int)
RETURNS decimal(18, 2)
AS
BEGIN
    DECLARE @total decimal(18, 2);
    SELECT @total = SUM(Amount) FROM Sales.Orders WHERE CustomerID = @id;
    RETURN ISNULL(@total, 0);
END
GO
SELECT CustomerID, STRING_AGG(CAST(OrderID AS varchar(12)), ', ') WITHIN GROUP (ORDER BY OrderID) AS Ids
FROM Sales.Orders
GROUP BY CustomerID
GO
CREATE USER Sales_app FROM LOGIN Sales_app
GO
WITH ranked AS (
    SELECT OrderID, CustomerID, Amount, ROW_NUMBER() OVER (PARTITION BY CustomerID ORDER BY Amount DESC) AS rn
    FROM Sales.Orders
    WHERE CreatedAt >= DATEADD(month, -3, GETDATE())
)
SELECT CustomerID, OrderID, Amount FROM ranked WHERE rn <= 5 ORDER BY CustomerID, rn
GO
DELETE TOP (5000) FROM Sales.Orders WHERE CreatedAt < DATEADD(year, -7, GETDATE())
GO
-- Sales.Customers: schema, loads, reports and upkeep
CREATE USER Sales_app FROM LOGIN Sales_app
GO
CREATE PROCEDURE Sales.usp_LoadCustomers
    @Since datetime2,
    @Rows int OUTPUT
AS
BEGIN
    SET NOCOUNT ON;
    BEGIN TRY
        BEGIN TRANSACTION;
        DELETE FROM staging.Customers WHERE CreatedAt < @Since;
        INSERT INTO Sales.Customers (RegionID, CreditLimit, Segment)
        SELECT RegionID, CreditLimit, Segment FROM staging.Customers;
        SET @Rows = @@ROWCOUNT;
        COMMIT TRANSACTION;
    END TRY
    BEGIN CATCH
        IF @@TRANCOUNT > 0 ROLLBACK TRANSACTION;
        DECLARE @msg nvarchar(2048) = ERROR_MESSAGE();
        RAISERROR(@msg, 16, 1);
    END CATCH
END
GO
CREATE FUNCTION Sales.fn_CustomersTotal (@id int)
RETURNS decimal(18, 2)
AS
BEGIN
    DECLARE @total decimal(18, 2);
    SELECT @total = SUM(CreditLimit) FROM Sales.Customers WHERE RegionID = @id;
    RETURN ISNULL(@total, 0);
END
GO
UPDATE STATISTICS Sales.Customers WITH SAMPLE 25 PERCENT
GO
PRINT 'Customers: ' + CAST((SELECT COUNT(*) FROM Sales.Customers) AS varchar(12)) + ' rows'
GO
BACKUP DATABASE SalesDb TO DISK = 'D:\backup\Customers.bak' WITH COMPRESSION
GO
DECLARE @id int, @amount decimal(18, 2)
DECLARE c CURSOR LOCAL FAST_FORWARD FOR
    SELECT CustomerID, CreditLimit FROM Sales.Customers WHERE Segment = 'HOLD'
OPEN c
FETCH NEXT FROM c INTO @id, @amount
WHILE @@FETCH_STATUS = 0
BEGIN
    UPDATE Sales.Customers SET Segment = 'OPEN' WHERE CustomerID = @id
    FETCH NEXT FROM c INTO @id, @amount
END
CLOSE c
DEALLOCATE c
GO
DECLARE @sql nvarchar(max) = N'SELECT COUNT(*) FROM Sales.Customers WHERE RegionID = @p'
EXEC sp_executesql @sql, N'@p int', @p = 42
GO
DROP TABLE IF EXISTS staging.Customers_Old
GO
MERGE Sales.Customers AS target
USING staging.Customers AS source ON target.CustomerID = source.CustomerID
WHEN MATCHED AND target.CreditLimit <> source.CreditLimit THEN
    UPDATE SET target.CreditLimit = source.CreditLimit, target.Segment = source.Segment
WHEN NOT MATCHED BY TARGET THEN
    INSERT (RegionID, CreditLimit, Segment) VALUES (source.RegionID, source.CreditLimit, source.Segment)
OUTPUT $action, inserted.CustomerID;
GO
ALTER INDEX ALL ON Sales.Customers REBUILD
GO
SELECT CustomerID, CreditLimit FROM Sales.Customers ORDER BY CreditLimit DESC LIMIT 10
GO
CREATE OR ALTER PROCEDURE Sales.usp_PurgeCustomers
    @Days int = 30
AS
BEGIN
    SET NOCOUNT ON;
    DELETE FROM staging.Customers WHERE CreatedAt < DATEADD(day, -@Days, GETDATE());
END
GO
SELECT RegionID, STRING_AGG(CAST(CustomerID AS varchar(12)), ', ') WITHIN GROUP (ORDER BY CustomerID) AS Ids
FROM Sales.Customers
GROUP BY RegionID
GO
WITH ranked AS (
    SELECT CustomerID, RegionID, CreditLimit, ROW_NUMBER() OVER (PARTITION BY RegionID ORDER BY CreditLimit DESC) AS rn
    FROM Sales.Customers
    WHERE CreatedAt >= DATEADD(month, -3, GETDATE())
)
SELECT RegionID, CustomerID, CreditLimit FROM ranked WHERE rn <= 5 ORDER BY RegionID, rn
GO
UPDATE Sales.Customers SET CreditLimit = CreditLimit * 1.05 WHERE Segment = 'OPEN' RETURNING CustomerID
GO
CREATE PROCEDURE Sales.usp_ReportCustomers
    @From date,
    @To date
AS
BEGIN
    SET NOCOUNT ON;
    SELECT t.RegionID, COUNT(*) AS Rows, SUM(t.CreditLimit) AS Total,
           STRING_AGG(t.Segment, ',') WITHIN GROUP (ORDER BY t.Segment) AS States
    FROM Sales.Customers AS t
    WHERE t.CreatedAt >= @From AND t.CreatedAt < @To
    GROUP BY t.RegionID
    ORDER BY Total DESC;
END
GO
CREATE NONCLUSTERED INDEX IX_Customers_RegionID ON Sales.Customers (RegionID, CreatedAt) INCLUDE (CreditLimit)
GO
DELETE TOP (5000) FROM Sales.Customers WHERE CreatedAt < DATEADD(year, -7, GETDATE())
GO
UPDATE d SET d.CreditLimit = s.CreditLimit, d.ModifiedBy = SUSER_SNAME()
FROM Sales.Customers AS d
JOIN staging.Customers AS s ON s.RegionID = d.RegionID
WHERE d.CreditLimit <> s.CreditLimit
GO
INSERT INTO Sales.Customers (RegionID, CreditLimit, Segment)
SELECT s.RegionID, s.CreditLimit, s.Segment
FROM staging.Customers AS s
WHERE NOT EXISTS (SELECT 1 FROM Sales.Customers AS d WHERE d.RegionID = s.RegionID AND d.Segment = s.Segment)
GO
-- Inventory.Stock: schema, loads, reports and upkeep
SELECT StockID, WarehouseID, OnHand FROM Inventory.Stock WHERE Bin = 'OPEN' FOR JSON PATH, ROOT('Stock')
GO
CREATE OR ALTER PROCEDURE Inventory.usp_PurgeStock
    @Days int = 30
AS
BEGIN
    SET NOCOUNT ON;
    DELETE FROM staging.Stock WHERE CreatedAt < DATEADD(day, -@Days, GETDATE());
END
GO
INSERT INTO Inventory.Stock (WarehouseID, OnHand, Bin) VALUE (1, 10.00, 'NEW')
GO
CREATE NONCLUSTERED INDEX IX_Stock_WarehouseID ON Inventory.Stock (WarehouseID, CreatedAt) INCLUDE (OnHand)
GO
UPDATE STATISTICS Inventory.Stock WITH SAMPLE 25 PERCENT
GO
CREATE USER Inventory_app FROM LOGIN Inventory_app
GO
SELECT Bin, COUNT(*) AS Rows, SUM(OnHand) AS Total, AVG(OnHand) AS Average
FROM Inventory.Stock
GROUP BY Bin
HAVING COUNT(*) > 10
ORDER BY Total DESC
GO
CREATE FUNCTION Inventory.fn_StockTotal (@id int)
RETURNS decimal(18, 2)
AS
BEGIN
    DECLARE @total decimal(18, 2);
    SELECT @total = SUM(OnHand) FROM Inventory.Stock WHERE WarehouseID = @id;
    RETURN ISNULL(@total, 0);
END
GO
CREATE TABLE Inventory.StockHistory (
    StockID int NOT NULL PRIMARY KEY,
    OnHand decimal(18, 2) NOT NULL,
    ValidFrom datetime2 GENERATED ALWAYS AS ROW START,
    ValidTo datetime2 GENERATED ALWAYS AS ROW END,
    PERIOD FOR SYSTEM_TIME (ValidFrom, ValidTo)
) WITH (SYSTEM_VERSIONING = ON)
GO
IF OBJECT_ID(N'staging.Stock', N'U') IS NOT NULL
    DROP TABLE staging.Stock
GO
DECLARE @id int, @amount decimal(18, 2)
DECLARE c CURSOR LOCAL FAST_FORWARD FOR
    SELECT StockID, OnHand FROM Inventory.Stock WHERE Bin = 'HOLD'
OPEN c
FETCH NEXT FROM c INTO @id, @amount
WHILE @@FETCH_STATUS = 0
BEGIN
    UPDATE Inventory.Stock SET Bin = 'OPEN' WHERE StockID = @id
    FETCH NEXT FROM c INTO @id, @amount
END
CLOSE c
DEALLOCATE c
GO
MERGE Inventory.Stock AS target
USING staging.Stock AS source ON target.StockID = source.StockID
WHEN MATCHED AND target.OnHand <> source.OnHand THEN
    UPDATE SET target.OnHand = source.OnHand, target.Bin = source.Bin
WHEN NOT MATCHED BY TARGET THEN
    INSERT (WarehouseID, OnHand, Bin) VALUES (source.WarehouseID, source.OnHand, source.Bin)
OUTPUT $action, inserted.StockID;
GO
ALTER INDEX ALL ON Inventory.Stock REBUILD
GO
PRINT 'Stock: ' + CAST((SELECT COUNT(*) FROM Inventory.Stock) AS varchar(12)) + ' rows'
GO
SELECT TOP (20) t.StockID, t.OnHand, t.CreatedAt
FROM Inventory.Stock AS t WITH (NOLOCK)
LEFT JOIN Inventory.StockNotes AS n ON n.StockID = t.StockID
WHERE t.OnHand BETWEEN 100 AND 5000 AND n.StockID IS NULL
ORDER BY t.CreatedAt DESC
GO
DROP TABLE IF EXISTS staging.Stock_Old
GO
CREATE PROCEDURE Inventory.usp_LoadStock
    @Since datetime2,
    @Rows int OUTPUT
AS
BEGIN
    SET NOCOUNT ON;
    BEGIN TRY
        BEGIN TRANSACTION;
        DELETE FROM staging.Stock WHERE CreatedAt < @Since;
        INSERT INTO Inventory.Stock (WarehouseID, OnHand, Bin)
        SELECT WarehouseID, OnHand, Bin FROM staging.Stock;
        SET @Rows = @@ROWCOUNT;
        COMMIT TRANSACTION;
    END TRY
    BEGIN CATCH
        IF @@TRANCOUNT > 0 ROLLBACK TRANSACTION;
        DECLARE @msg nvarchar(2048) = ERROR_MESSAGE();
        RAISERROR(@msg, 16, 1);
    END CATCH
END
GO
TRUNCATE TABLE IF EXISTS staging.Stock
GO
SELECT StockID, OnHand FROM Inventory.Stock ORDER BY OnHand DESC LIMIT 10
GO
INSERT INTO Inventory.Stock (WarehouseID, OnHand, Bin)
SELECT s.WarehouseID, s.OnHand, s.Bin
FROM staging.Stock AS s
WHERE NOT EXISTS (SELECT 1 FROM Inventory.Stock AS d WHERE d.WarehouseID = s.WarehouseID AND d.Bin = s.Bin)
GO
GRANT SELECT, INSERT, UPDATE ON Inventory.Stock TO app_writer
GO
-- Billing.Invoices: schema, loads, reports and upkeep
UPDATE d SET d.Total = s.Total, d.ModifiedBy = SUSER_SNAME()
FROM Billing.Invoices AS d
JOIN staging.Invoices AS s ON s.OrderID = d.OrderID
WHERE d.Total <> s.Total
GO
UPDATE Billing.Invoices SET State = 'LATE' WHERE CreatedAt < GETDATE() LIMIT 100
GO
CREATE PROCEDURE Billing.usp_LoadInvoices
    @Since datetime2,
    @Rows int OUTPUT
AS
BEGIN
    SET NOCOUNT ON;
    BEGIN TRY
        BEGIN TRANSACTION;
        DELETE FROM staging.Invoices WHERE CreatedAt < @Since;
        INSERT INTO Billing.Invoices (OrderID, Total, State)
        SELECT OrderID, Total, State FROM staging.Invoices;
        SET @Rows = @@ROWCOUNT;
        COMMIT TRANSACTION;
    END TRY
    BEGIN CATCH
        IF @@TRANCOUNT > 0 ROLLBACK TRANSACTION;
        DECLARE @msg nvarchar(2048) = ERROR_MESSAGE();
        RAISERROR(@msg, 16, 1);
    END CATCH
END
GO
CREATE TABLE Billing.InvoicesHistory (
    InvoiceID int NOT NULL PRIMARY KEY,
    Total decimal(18, 2) NOT NULL,
    ValidFrom datetime2 GENERATED ALWAYS AS ROW START,
    ValidTo datetime2 GENERATED ALWAYS AS ROW END,
    PERIOD FOR SYSTEM_TIME (ValidFrom, ValidTo)
) WITH (SYSTEM_VERSIONING = ON)
GO
CREATE INDEX IX_Invoices_State ON Billing.Invoices (State) WHERE (State = 'OPEN') WITH (ONLINE = ON)
GO
DECLARE @id int, @amount decimal(18, 2)
DECLARE c CURSOR LOCAL FAST_FORWARD FOR
    SELECT InvoiceID, Total FROM Billing.Invoices WHERE State = 'HOLD'
OPEN c
FETCH NEXT FROM c INTO @id, @amount
WHILE @@FETCH_STATUS = 0
BEGIN
    UPDATE Billing.Invoices SET State = 'OPEN' WHERE InvoiceID = @id
    FETCH NEXT FROM c INTO @id, @amount
END
CLOSE c
DEALLOCATE c
GO
SELEC InvoiceID, Total FROM Billing.Invoices WHERE OrderID = 7
GO
CREATE PROCEDURE Billing.usp_CloseInvoices
    @AsOf date,
    @Closed int OUTPUT
AS
BEGIN
    SET NOCOUNT ON;
    DECLARE @batch int = 0;
    BEGIN TRY
        BEGIN TRANSACTION;
        UPDATE Billing.Invoices SET State = 'CLOSED', ModifiedBy = SUSER_SNAME()
        WHERE State = 'OPEN' AND CreatedAt < @AsOf;
        SET @Closed = @@ROWCOUNT;
        INSERT INTO etl.CloseLog (TableName, RowsClosed, ClosedAt)
        VALUES (N'Invoices', @Closed, SYSDATETIME());
        COMMIT TRANSACTION;
    END TRY
    BEGIN CATCH
        IF @@TRANCOUNT > 0 ROLLBACK TRANSACTION;
        THROW 51000, 'closing Invoices failed', 1;
    END CATCH
END
GO
CREATE FUNCTION Billing.fn_InvoicesTotal (@id int)
RETURNS decimal(18, 2)
AS
BEGIN
    DECLARE @total decimal(18, 2);
    SELECT @total = SUM(Total) FROM Billing.Invoices WHERE OrderID = @id;
    RETURN ISNULL(@total, 0);
END
GO
WITH monthly AS (
    SELECT OrderID, DATEFROMPARTS(YEAR(CreatedAt), MONTH(CreatedAt), 1) AS MonthStart,
           SUM(Total) AS Total, COUNT(*) AS Rows
    FROM Billing.Invoices
    WHERE CreatedAt >= DATEADD(year, -1, GETDATE())
    GROUP BY OrderID, DATEFROMPARTS(YEAR(CreatedAt), MONTH(CreatedAt), 1)
),
ranked AS (
    SELECT OrderID, MonthStart, Total, Rows,
           RANK() OVER (PARTITION BY MonthStart ORDER BY Total DESC) AS rk
    FROM monthly
)
SELECT r.OrderID, r.MonthStart, r.Total, r.Rows, r.rk
FROM ranked AS r
WHERE r.rk <= 10
ORDER BY r.MonthStart, r.rk
LIMIT 120
GO
CREATE VIEW Billing.vInvoicesSummary
AS
SELECT OrderID, COUNT_BIG(*) AS Rows, SUM(Total) AS Total
FROM Billing.Invoices
GROUP BY OrderID
GO
CREATE USER Billing_app FROM LOGIN Billing_app
GO
DECLARE @sql nvarchar(max) = N'SELECT COUNT(*) FROM Billing.Invoices WHERE OrderID = @p'
EXEC sp_executesql @sql, N'@p int', @p = 42
GO
WITH ranked AS (
    SELECT InvoiceID, OrderID, Total, ROW_NUMBER() OVER (PARTITION BY OrderID ORDER BY Total DESC) AS rn
    FROM Billing.Invoices
    WHERE CreatedAt >= DATEADD(month, -3, GETDATE())
)
SELECT OrderID, InvoiceID, Total FROM ranked WHERE rn <= 5 ORDER BY OrderID, rn
GO
GRANT SELECT, INSERT, UPDATE ON Billing.Invoices TO app_writer
GO
SELECT OrderID, SUM(Total) AS Total FROM Billing.Invoices GROUP BY OrderID ORDER BY Total DESC,
GO
ALTER INDEX ALL ON Billing.Invoices REBUILD
GO
SELECT State, COUNT(*) AS Rows, SUM(Total) AS Total, AVG(Total) AS Average
FROM Billing.Invoices
GROUP BY State
HAVING COUNT(*) > 10
ORDER BY Total DESC
GO
ALTER TABLE Billing.Invoices ADD CONSTRAINT CK_Invoices_Total CHECK (Total >= 0)
GO
MERGE Billing.Invoices AS target
USING staging.Invoices AS source ON target.InvoiceID = source.InvoiceID
WHEN MATCHED AND target.Total <> source.Total THEN
    UPDATE SET target.Total = source.Total, target.State = source.State
WHEN NOT MATCHED BY TARGET THEN
    INSERT (OrderID, Total, State) VALUES (source.OrderID, source.Total, source.State)
OUTPUT $action, inserted.InvoiceID;
GO
IF OBJECT_ID(N'staging.Invoices', N'U') IS NOT NULL
    DROP TABLE staging.Invoices
GO
-- Hr.Employees: schema, loads, reports and upkeep
GRANT SELECT, INSERT, UPDATE ON Hr.Employees TO app_writer
GO
UPDATE d SET d.Salary = s.Salary, d.ModifiedBy = SUSER_SNAME()
FROM Hr.Employees AS d
JOIN staging.Employees AS s ON s.DepartmentID = d.DepartmentID
WHERE d.Salary <> s.Salary
GO
CREATE NONCLUSTERED INDEX IX_Employees_DepartmentID ON Hr.Employees (DepartmentID, CreatedAt) INCLUDE (Salary)
GO
CREATE TABLE Hr.Employees (
    EmployeeID int IDENTITY(1, 1) NOT NULL,
    DepartmentID int NOT NULL,
    Salary decimal(18, 2) NOT NULL DEFAULT (0),
    Grade varchar(20) NOT NULL,
    CreatedAt datetime2 NOT NULL DEFAULT (SYSDATETIME()),
    ModifiedBy sysname NULL,
    CONSTRAINT PK_Hr_Employees PRIMARY KEY CLUSTERED (EmployeeID)
)
GO
MERGE Hr.Employees AS target
USING staging.Employees AS source ON target.EmployeeID = source.EmployeeID
WHEN MATCHED AND target.Salary <> source.Salary THEN
    UPDATE SET target.Salary = source.Salary, target.Grade = source.Grade
WHEN NOT MATCHED BY TARGET THEN
    INSERT (DepartmentID, Salary, Grade) VALUES (source.DepartmentID, source.Salary, source.Grade)
OUTPUT $action, inserted.EmployeeID;
GO
DELETE TOP (5000) FROM Hr.Employees WHERE CreatedAt < DATEADD(year, -7, GETDATE())
GO
CREATE INDEX IX_Employees_Grade ON Hr.Employees (Grade) WHERE (Grade = 'OPEN') WITH (ONLINE = ON)
GO
ALTER TABLE Hr.Employees ADD CONSTRAINT CK_Employees_Salary CHECK (Salary >= 0)
GO
DECLARE @sql nvarchar(max) = N'SELECT COUNT(*) FROM Hr.Employees WHERE DepartmentID = @p'
EXEC sp_executesql @sql, N'@p int', @p = 42
GO
DECLARE @id int, @amount decimal(18, 2)
DECLARE c CURSOR LOCAL FAST_FORWARD FOR
    SELECT EmployeeID, Salary FROM Hr.Employees WHERE Grade = 'HOLD'
OPEN c
FETCH NEXT FROM c INTO @id, @amount
WHILE @@FETCH_STATUS = 0
BEGIN
    UPDATE Hr.Employees SET Grade = 'OPEN' WHERE EmployeeID = @id
    FETCH NEXT FROM c INTO @id, @amount
END
CLOSE c
DEALLOCATE c
GO
ALTER ROLE Hr_readers ADD MEMBER report_reader
GO
PRINT 'Employees: ' + CAST((SELECT COUNT(*) FROM Hr.Employees) AS varchar(12)) + ' rows'
GO
CREATE PROCEDURE Hr.usp_LoadEmployees
    @Since datetime2,
    @Rows int OUTPUT
AS
BEGIN
    SET NOCOUNT ON;
    BEGIN TRY
        BEGIN TRANSACTION;
        DELETE FROM staging.Employees WHERE CreatedAt < @Since;
        INSERT INTO Hr.Employees (DepartmentID, Salary, Grade)
        SELECT DepartmentID, Salary, Grade FROM staging.Employees;
        SET @Rows = @@ROWCOUNT;
        COMMIT TRANSACTION;
    END TRY
    BEGIN CATCH
        IF @@TRANCOUNT > 0 ROLLBACK TRANSACTION;
        DECLARE @msg nvarchar(2048) = ERROR_MESSAGE();
        RAISERROR(@msg, 16, 1);
    END CATCH
END
GO
SELECT TOP (20) t.EmployeeID, t.Salary, t.CreatedAt
FROM Hr.Employees AS t WITH (NOLOCK)
LEFT JOIN Hr.EmployeesNotes AS n ON n.EmployeeID = t.EmployeeID
WHERE t.Salary BETWEEN 100 AND 5000 AND n.EmployeeID IS NULL
ORDER BY t.CreatedAt DESC
GO
SELECT DepartmentID, SUM(Salary) AS Total FROM Hr.Employees GROUP BY DepartmentID ORDER BY Total DESC,
GO
CREATE VIEW Hr.vEmployeesSummary
AS
SELECT DepartmentID, COUNT_BIG(*) AS Rows, SUM(Salary) AS Total
FROM Hr.Employees
GROUP BY DepartmentID
GO
INSERT INTO Hr.Employees (DepartmentID, Salary, Grade) VALUE (1, 10.00, 'NEW')
GO
WITH monthly AS (
    SELECT DepartmentID, DATEFROMPARTS(YEAR(CreatedAt), MONTH(CreatedAt), 1) AS MonthStart,
           SUM(Salary) AS Total, COUNT(*) AS Rows
    FROM Hr.Employees
    WHERE CreatedAt >= DATEADD(year, -1, GETDATE())
    GROUP BY DepartmentID, DATEFROMPARTS(YEAR(CreatedAt), MONTH(CreatedAt), 1)
),
ranked AS (
    SELECT DepartmentID, MonthStart, Total, Rows,
           RANK() OVER (PARTITION BY MonthStart ORDER BY Total DESC) AS rk
    FROM monthly
)
SELECT r.DepartmentID, r.MonthStart, r.Total, r.Rows, r.rk
FROM ranked AS r
WHERE r.rk <= 10
ORDER BY r.MonthStart, r.rk
LIMIT 120
GO
CREATE PROCEDURE Hr.usp_ArchiveEmployees
    @KeepDays int = 365
AS
BEGIN
    SET NOCOUNT ON;
    DECLARE @cut datetime2 = DATEADD(day, -@KeepDays, SYSDATETIME());
    WHILE 1 = 1
    BEGIN
        DELETE TOP (5000) FROM Hr.Employees
        OUTPUT deleted.EmployeeID, deleted.DepartmentID, deleted.Salary, deleted.CreatedAt
        INTO archive.Employees (EmployeeID, DepartmentID, Salary, CreatedAt)
        WHERE CreatedAt < @cut;
        IF @@ROWCOUNT = 0 BREAK;
    END
    ELSE IF @KeepDays < 30 THEN
        PRINT 'short retention for Employees';
END
GO
IF OBJECT_ID(N'staging.Employees', N'U') IS NOT NULL
    DROP TABLE staging.Employees
GO
SELEC EmployeeID, Salary FROM Hr.Employees WHERE DepartmentID = 7
GO
-- Shipping.Shipments: schema, loads, reports and upkeep
CREATE PROCEDURE Shipping.usp_LoadShipments
    @Since datetime2,
    @Rows int OUTPUT
AS
BEGIN
    SET NOCOUNT ON;
    BEGIN TRY
        BEGIN TRANSACTION;
        DELETE FROM staging.Shipments WHERE CreatedAt < @Since;
        INSERT INTO Shipping.Shipments (CarrierID, Weight, Route)
        SELECT CarrierID, Weight, Route FROM staging.Shipments;
        SET @Rows = @@ROWCOUNT;
        COMMIT TRANSACTION;
    END TRY
    BEGIN CATCH
        IF @@TRANCOUNT > 0 ROLLBACK TRANSACTION;
        DECLARE @msg nvarchar(2048) = ERROR_MESSAGE();
        RAISERROR(@msg, 16, 1);
    END CATCH
END
GO
CREATE DATABASE ShippingDb ON PRIMARY (NAME = Shipping_data, FILENAME = 'D:\data\Shipping.mdf', SIZE = 512MB)
GO
CREATE NONCLUSTERED INDEX IX_Shipments_CarrierID ON Shipping.Shipments (CarrierID, CreatedAt) INCLUDE (Weight)
GO
DELETE TOP (5000) FROM Shipping.Shipments WHERE CreatedAt < DATEADD(year, -7, GETDATE())
GO
SELECT TOP (20) t.ShipmentID, t.Weight, t.CreatedAt
FROM Shipping.Shipments AS t WITH (NOLOCK)
LEFT JOIN Shipping.ShipmentsNotes AS n ON n.ShipmentID = t.ShipmentID
WHERE t.Weight BETWEEN 100 AND 5000 AND n.ShipmentID IS NULL
ORDER BY t.CreatedAt DESC
GO
CREATE USER Shipping_app FROM LOGIN Shipping_app
GO
WITH ranked AS (
    SELECT ShipmentID, CarrierID, Weight, ROW_NUMBER() OVER (PARTITION BY CarrierID ORDER BY Weight DESC) AS rn
    FROM Shipping.Shipments
    WHERE CreatedAt >= DATEADD(month, -3, GETDATE())
)
SELECT CarrierID, ShipmentID, Weight FROM ranked WHERE rn <= 5 ORDER BY CarrierID, rn
GO
ALTER INDEX ALL ON Shipping.Shipments REBUILD
GO
DECLARE @id int, @amount decimal(18, 2)
DECLARE c CURSOR LOCAL FAST_FORWARD FOR
    SELECT ShipmentID, Weight FROM Shipping.Shipments WHERE Route = 'HOLD'
OPEN c
FETCH NEXT FROM c INTO @id, @amount
WHILE @@FETCH_STATUS = 0
BEGIN
    UPDATE Shipping.Shipments SET Route = 'OPEN' WHERE ShipmentID = @id
    FETCH NEXT FROM c INTO @id, @amount
END
CLOSE c
DEALLOCATE c
GO
UPDATE STATISTICS Shipping.Shipments WITH SAMPLE 25 PERCENT
GO
SELEC ShipmentID, Weight FROM Shipping.Shipments WHERE CarrierID = 7
GO
SELECT j.id, j.amount FROM OPENJSON(@payload) WITH (id int '$.id', amount money '$.amount') AS j
GO
CREATE TABLE Shipping.Shipments (
    ShipmentID int IDENTITY(1, 1) NOT NULL,
    CarrierID int NOT NULL,
    Weight decimal(18, 2) NOT NULL DEFAULT (0),
    Route varchar(20) NOT NULL,
    CreatedAt datetime2 NOT NULL DEFAULT (SYSDATETIME()),
    ModifiedBy sysname NULL,
    CONSTRAINT PK_Shipping_Shipments PRIMARY KEY CLUSTERED (ShipmentID)
)
GO
CREATE VIEW Shipping.vShipmentsSummary
AS
SELECT CarrierID, COUNT_BIG(*) AS Rows, SUM(Weight) AS Total
FROM Shipping.Shipments
GROUP BY CarrierID
GO
ALTER TABLE Shipping.Shipments ADD CONSTRAINT CK_Shipments_Weight CHECK (Weight >= 0)
GO
CREATE TABLE staging.Shipments (
    ShipmentID int NOT NULL AUTO_INCREMENT PRIMARY KEY,
    Weight decimal(18, 2) NOT NULL
)
GO
DELETE FROM Shipping.Shipments AS d USING staging.Shipments AS s WHERE s.ShipmentID = d.ShipmentID
GO
IF OBJECT_ID(N'staging.Shipments', N'U') IS NOT NULL
    DROP TABLE staging.Shipments
GO
GRANT SELECT, INSERT, UPDATE ON Shipping.Shipments TO app_writer
GO
UPDATE Shipping.Shipments SET Weight = Weight * 1.05 WHERE Route = 'OPEN' RETURNING ShipmentID
GO
INSERT INTO Shipping.Shipments (CarrierID, Weight, Route) VALUE (1, 10.00, 'NEW')
GO
-- Support.Tickets: schema, loads, reports and upkeep
IF OBJECT_ID(N'staging.Tickets', N'U') IS NOT NULL
    DROP TABLE staging.Tickets
GO
UPDATE d SET d.Minutes = s.Minutes, d.ModifiedBy = SUSER_SNAME()
FROM Support.Tickets AS d
JOIN staging.Tickets AS s ON s.AgentID = d.AgentID
WHERE d.Minutes <> s.Minutes
GO
CREATE NONCLUSTERED INDEX IX_Tickets_AgentID ON Support.Tickets (AgentID, CreatedAt) INCLUDE (Minutes)
GO
CREATE VIEW Support.vTicketsSummary
AS
SELECT AgentID, COUNT_BIG(*) AS Rows, SUM(Minutes) AS Total
FROM Support.Tickets
GROUP BY AgentID
GO
SELECT TicketID, AgentID, Minutes FROM Support.Tickets WHERE Priority = 'OPEN' FOR JSON PATH, ROOT('Tickets')
GO
DECLARE @id int, @amount decimal(18, 2)
DECLARE c CURSOR LOCAL FAST_FORWARD FOR
    SELECT TicketID, Minutes FROM Support.Tickets WHERE Priority = 'HOLD'
OPEN c
FETCH NEXT FROM c INTO @id, @amount
WHILE @@FETCH_STATUS = 0
BEGIN
    UPDATE Support.Tickets SET Priority = 'OPEN' WHERE TicketID = @id
    FETCH NEXT FROM c INTO @id, @amount
END
CLOSE c
DEALLOCATE c
GO
WITH monthly AS (
    SELECT AgentID, DATEFROMPARTS(YEAR(CreatedAt), MONTH(CreatedAt), 1) AS MonthStart,
           SUM(Minutes) AS Total, COUNT(*) AS Rows
    FROM Support.Tickets
    WHERE CreatedAt >= DATEADD(year, -1, GETDATE())
    GROUP BY AgentID, DATEFROMPARTS(YEAR(CreatedAt), MONTH(CreatedAt), 1)
),
ranked AS (
    SELECT AgentID, MonthStart, Total, Rows,
           RANK() OVER (PARTITION BY MonthStart ORDER BY Total DESC) AS rk
    FROM monthly
)
SELECT r.AgentID, r.MonthStart, r.Total, r.Rows, r.rk
FROM ranked AS r
WHERE r.rk <= 10
ORDER BY r.MonthStart, r.rk
LIMIT 120
GO
CREATE PROCEDURE Support.usp_LoadTickets
    @Since datetime2,
    @Rows int OUTPUT
AS
BEGIN
    SET NOCOUNT ON;
    BEGIN TRY
        BEGIN TRANSACTION;
        DELETE FROM staging.Tickets WHERE CreatedAt < @Since;
        INSERT INTO Support.Tickets (AgentID, Minutes, Priority)
        SELECT AgentID, Minutes, Priority FROM staging.Tickets;
        SET @Rows = @@ROWCOUNT;
        COMMIT TRANSACTION;
    END TRY
    BEGIN CATCH
        IF @@TRANCOUNT > 0 ROLLBACK TRANSACTION;
        DECLARE @msg nvarchar(2048) = ERROR_MESSAGE();
        RAISERROR(@msg, 16, 1);
    END CATCH
END
GO
UPDATE STATISTICS Support.Tickets WITH SAMPLE 25 PERCENT
GO
ALTER INDEX ALL ON Support.Tickets REBUILD
GO
GRANT SELECT, INSERT, UPDATE ON Support.Tickets TO app_writer
GO
ALTER INDEX ALL ON Support.Tickets REORGANIZE
GO
DROP TABLE IF EXISTS staging.Tickets_Old
GO
ALTER ROLE Support_readers ADD MEMBER report_reader
GO
TRUNCATE TABLE IF EXISTS staging.Tickets
GO
ALTER TABLE Support.Tickets ADD CONSTRAINT CK_Tickets_Minutes CHECK (Minutes >= 0)
GO
SELECT TOP (20) t.TicketID, t.Minutes, t.CreatedAt
FROM Support.Tickets AS t WITH (NOLOCK)
LEFT JOIN Support.TicketsNotes AS n ON n.TicketID = t.TicketID
WHERE t.Minutes BETWEEN 100 AND 5000 AND n.TicketID IS NULL
ORDER BY t.CreatedAt DESC
GO
MERGE Support.Tickets AS target
USING staging.Tickets AS source ON target.TicketID = source.TicketID
WHEN MATCHED AND target.Minutes <> source.Minutes THEN
    UPDATE SET target.Minutes = source.Minutes, target.Priority = source.Priority
WHEN NOT MATCHED BY TARGET THEN
    INSERT (AgentID, Minutes, Priority) VALUES (source.AgentID, source.Minutes, source.Priority)
OUTPUT $action, inserted.TicketID;
GO
CREATE FUNCTION Support.fn_TicketsTotal (@id int)
RETURNS decimal(18, 2)
AS
BEGIN
    DECLARE @total decimal(18, 2);
    SELECT @total = SUM(Minutes) FROM Support.Tickets WHERE AgentID = @id;
    RETURN ISNULL(@total, 0);
END
GO
PRINT 'Tickets: ' + CAST((SELECT COUNT(*) FROM Support.Tickets) AS varchar(12)) + ' rows'
GO
CREATE PROCEDURE Support.usp_CloseTickets
    @AsOf date,
    @Closed int OUTPUT
AS
BEGIN
    SET NOCOUNT ON;
    DECLARE @batch int = 0;
    BEGIN TRY
        BEGIN TRANSACTION;
        UPDATE Support.Tickets SET Priority = 'CLOSED', ModifiedBy = SUSER_SNAME()
        WHERE Priority = 'OPEN' AND CreatedAt < @AsOf;
        SET @Closed = @@ROWCOUNT;
        INSERT INTO etl.CloseLog (TableName, RowsClosed, ClosedAt)
        VALUES (N'Tickets', @Closed, SYSDATETIME());
        COMMIT TRANSACTION;
    END TRY
    BEGIN CATCH
        IF @@TRANCOUNT > 0 ROLLBACK TRANSACTION;
        THROW 51000, 'closing Tickets failed', 1;
    END CATCH
END
GO
-- Finance.Payments: schema, loads, reports and upkeep
CREATE PROCEDURE Finance.usp_ClosePayments
    @AsOf date,
    @Closed int OUTPUT
AS
BEGIN
    SET NOCOUNT ON;
    DECLARE @batch int = 0;
    BEGIN TRY
        BEGIN TRANSACTION;
        UPDATE Finance.Payments SET Method = 'CLOSED', ModifiedBy = SUSER_SNAME()
        WHERE Method = 'OPEN' AND CreatedAt < @AsOf;
        SET @Closed = @@ROWCOUNT;
        INSERT INTO etl.CloseLog (TableName, RowsClosed, ClosedAt)
        VALUES (N'Payments', @Closed, SYSDATETIME());
        COMMIT TRANSACTION;
    END TRY
    BEGIN CATCH
        IF @@TRANCOUNT > 0 ROLLBACK TRANSACTION;
        THROW 51000, 'closing Payments failed', 1;
    END CATCH
END
GO
CREATE FUNCTION Finance.fn_PaymentsTotal (@id int)
RETURNS decimal(18, 2)
AS
BEGIN
    DECLARE @total decimal(18, 2);
    SELECT @total = SUM(Paid) FROM Finance.Payments WHERE InvoiceID = @id;
    RETURN ISNULL(@total, 0);
END
GO
CREATE VIEW Finance.vPaymentsSummary
AS
SELECT InvoiceID, COUNT_BIG(*) AS Rows, SUM(Paid) AS Total
FROM Finance.Payments
GROUP BY InvoiceID
GO
CREATE PROCEDURE Finance.usp_LoadPayments
    @Since datetime2,
    @Rows int OUTPUT
AS
BEGIN
    SET NOCOUNT ON;
    BEGIN TRY
        BEGIN TRANSACTION;
        DELETE FROM staging.Payments WHERE CreatedAt < @Since;
        INSERT INTO Finance.Payments (InvoiceID, Paid, Method)
        SELECT InvoiceID, Paid, Method FROM staging.Payments;
        SET @Rows = @@ROWCOUNT;
        COMMIT TRANSACTION;
    END TRY
    BEGIN CATCH
        IF @@TRANCOUNT > 0 ROLLBACK TRANSACTION;
        DECLARE @msg nvarchar(2048) = ERROR_MESSAGE();
        RAISERROR(@msg, 16, 1);
    END CATCH
END
GO
CREATE PROCEDURE Finance.usp_ArchivePayments
    @KeepDays int = 365
AS
BEGIN
    SET NOCOUNT ON;
    DECLARE @cut datetime2 = DATEADD(day, -@KeepDays, SYSDATETIME());
    WHILE 1 = 1
    BEGIN
        DELETE TOP (5000) FROM Finance.Payments
        OUTPUT deleted.PaymentID, deleted.InvoiceID, deleted.Paid, deleted.CreatedAt
        INTO archive.Payments (PaymentID, InvoiceID, Paid, CreatedAt)
        WHERE CreatedAt < @cut;
        IF @@ROWCOUNT = 0 BREAK;
    END
    ELSE IF @KeepDays < 30 THEN
        PRINT 'short retention for Payments';
END
GO
SELECT InvoiceID, STRING_AGG(CAST(PaymentID AS varchar(12)), ', ') WITHIN GROUP (ORDER BY PaymentID) AS Ids
FROM Finance.Payments
GROUP BY InvoiceID
GO
CREATE TABLE Finance.Payments (
    PaymentID int IDENTITY(1, 1) NOT NULL,
    InvoiceID int NOT NULL,
    Paid decimal(18, 2) NOT NULL DEFAULT (0),
    Method varchar(20) NOT NULL,
    CreatedAt datetime2 NOT NULL DEFAULT (SYSDATETIME()),
    ModifiedBy sysname NULL,
    CONSTRAINT PK_Finance_Payments PRIMARY KEY CLUSTERED (PaymentID)
)
GO
GRANT SELECT, INSERT, UPDATE ON Finance.Payments TO app_writer
GO
PRINT 'Payments: ' + CAST((SELECT COUNT(*) FROM Finance.Payments) AS varchar(12)) + ' rows'
GO
SELECT Method, COUNT(*) AS Rows, SUM(Paid) AS Total, AVG(Paid) AS Average
FROM Finance.Payments
GROUP BY Method
HAVING COUNT(*) > 10
ORDER BY Total DESC
GO
SELECT TOP (20) t.PaymentID, t.Paid, t.CreatedAt
FROM Finance.Payments AS t WITH (NOLOCK)
LEFT JOIN Finance.PaymentsNotes AS n ON n.PaymentID = t.PaymentID
WHERE t.Paid BETWEEN 100 AND 5000 AND n.PaymentID IS NULL
ORDER BY t.CreatedAt DESC
GO
ALTER INDEX ALL ON Finance.Payments REORGANIZE
GO
CREATE DATABASE FinanceDb ON PRIMARY (NAME = Finance_data, FILENAME = 'D:\data\Finance.mdf', SIZE = 512MB)
GO
SELECT PaymentID, Method FROM Finance.Payments WHERE Method ILIKE 'open%'
GO
IF OBJECT_ID(N'staging.Payments', N'U') IS NOT NULL
    DROP TABLE staging.Payments
GO
ALTER TABLE Finance.Payments ADD CONSTRAINT CK_Payments_Paid CHECK (Paid >= 0)
GO
CREATE USER Finance_app FROM LOGIN Finance_app
GO
CREATE NONCLUSTERED INDEX IX_Payments_InvoiceID ON Finance.Payments (InvoiceID, CreatedAt) INCLUDE (Paid)
GO
SELEC PaymentID, Paid FROM Finance.Payments WHERE InvoiceID = 7
GO
MERGE Finance.Payments AS target
USING staging.Payments AS source ON target.PaymentID = source.PaymentID
WHEN MATCHED AND target.Paid <> source.Paid THEN
    UPDATE SET target.Paid = source.Paid, target.Method = source.Method
WHEN NOT MATCHED BY TARGET THEN
    INSERT (InvoiceID, Paid, Method) VALUES (source.InvoiceID, source.Paid, source.Method)
OUTPUT $action, inserted.PaymentID;
GO
WITH ranked AS (
    SELECT PaymentID, InvoiceID, Paid, ROW_NUMBER() OVER (PARTITION BY InvoiceID ORDER BY Paid DESC) AS rn
    FROM Finance.Payments
    WHERE CreatedAt >= DATEADD(month, -3, GETDATE())
)
SELECT InvoiceID, PaymentID, Paid FROM ranked WHERE rn <= 5 ORDER BY InvoiceID, rn
GO
-- Purchasing.PurchaseOrders: schema, loads, reports and upkeep
DELETE TOP (5000) FROM Purchasing.PurchaseOrders WHERE CreatedAt < DATEADD(year, -7, GETDATE())
GO
GRANT SELECT, INSERT, UPDATE ON Purchasing.PurchaseOrders TO app_writer
GO
UPDATE STATISTICS Purchasing.PurchaseOrders WITH SAMPLE 25 PERCENT
GO
SELECT Buyer, COUNT(*) AS Rows, SUM(Cost) AS Total, AVG(Cost) AS Average
FROM Purchasing.PurchaseOrders
GROUP BY Buyer
HAVING COUNT(*) > 10
ORDER BY Total DESC
GO
CREATE VIEW Purchasing.vPurchaseOrdersSummary
AS
SELECT VendorID, COUNT_BIG(*) AS Rows, SUM(Cost) AS Total
FROM Purchasing.PurchaseOrders
GROUP BY VendorID
GO
ALTER INDEX ALL ON Purchasing.PurchaseOrders REORGANIZE
GO
CREATE PROCEDURE Purchasing.usp_LoadPurchaseOrders
    @Since datetime2,
    @Rows int OUTPUT
AS
BEGIN
    SET NOCOUNT ON;
    BEGIN TRY
        BEGIN TRANSACTION;
        DELETE FROM staging.PurchaseOrders WHERE CreatedAt < @Since;
        INSERT INTO Purchasing.PurchaseOrders (VendorID, Cost, Buyer)
        SELECT VendorID, Cost, Buyer FROM staging.PurchaseOrders;
        SET @Rows = @@ROWCOUNT;
        COMMIT TRANSACTION;
    END TRY
    BEGIN CATCH
        IF @@TRANCOUNT > 0 ROLLBACK TRANSACTION;
        DECLARE @msg nvarchar(2048) = ERROR_MESSAGE();
        RAISERROR(@msg, 16, 1);
    END CATCH
END
GO
SELECT j.id, j.amount FROM OPENJSON(@payload) WITH (id int '$.id', amount money '$.amount') AS j
GO
DELETE FROM Purchasing.PurchaseOrders AS d USING staging.PurchaseOrders AS s WHERE s.PurchaseOrderID = d.PurchaseOrderID
GO
WITH ranked AS (
    SELECT PurchaseOrderID, VendorID, Cost, ROW_NUMBER() OVER (PARTITION BY VendorID ORDER BY Cost DESC) AS rn
    FROM Purchasing.PurchaseOrders
    WHERE CreatedAt >= DATEADD(month, -3, GETDATE())
)
SELECT VendorID, PurchaseOrderID, Cost FROM ranked WHERE rn <= 5 ORDER BY VendorID, rn
GO
CREATE TABLE Purchasing.PurchaseOrders (
    PurchaseOrderID int IDENTITY(1, 1) NOT NULL,
    VendorID int NOT NULL,
    Cost decimal(18, 2) NOT NULL DEFAULT (0),
    Buyer varchar(20) NOT NULL,
    CreatedAt datetime2 NOT NULL DEFAULT (SYSDATETIME()),
    ModifiedBy sysname NULL,
    CONSTRAINT PK_Purchasing_PurchaseOrders PRIMARY KEY CLUSTERED (PurchaseOrderID)
)
GO
TRUNCATE TABLE IF EXISTS staging.PurchaseOrders
GO
DROP TABLE IF EXISTS staging.PurchaseOrders_Old
GO
UPDATE d SET d.Cost = s.Cost, d.ModifiedBy = SUSER_SNAME()
FROM Purchasing.PurchaseOrders AS d
JOIN staging.PurchaseOrders AS s ON s.VendorID = d.VendorID
WHERE d.Cost <> s.Cost
GO
DECLARE @id int, @amount decimal(18, 2)
DECLARE c CURSOR LOCAL FAST_FORWARD FOR
    SELECT PurchaseOrderID, Cost FROM Purchasing.PurchaseOrders WHERE Buyer = 'HOLD'
OPEN c
FETCH NEXT FROM c INTO @id, @amount
WHILE @@FETCH_STATUS = 0
BEGIN
    UPDATE Purchasing.PurchaseOrders SET Buyer = 'OPEN' WHERE PurchaseOrderID = @id
    FETCH NEXT FROM c INTO @id, @amount
END
CLOSE c
DEALLOCATE c
GO
INSERT INTO Purchasing.PurchaseOrders (VendorID, Cost, Buyer)
SELECT s.VendorID, s.Cost, s.Buyer
FROM staging.PurchaseOrders AS s
WHERE NOT EXISTS (SELECT 1 FROM Purchasing.PurchaseOrders AS d WHERE d.VendorID = s.VendorID AND d.Buyer = s.Buyer)
GO
ALTER INDEX ALL ON Purchasing.PurchaseOrders REBUILD
GO
SELECT VendorID, STRING_AGG(CAST(PurchaseOrderID AS varchar(12)), ', ') WITHIN GROUP (ORDER BY PurchaseOrderID) AS Ids
FROM Purchasing.PurchaseOrders
GROUP BY VendorID
GO
MERGE Purchasing.PurchaseOrders AS target
USING staging.PurchaseOrders AS source ON target.PurchaseOrderID = source.PurchaseOrderID
WHEN MATCHED AND target.Cost <> source.Cost THEN
    UPDATE SET target.Cost = source.Cost, target.Buyer = source.Buyer
WHEN NOT MATCHED BY TARGET THEN
    INSERT (VendorID, Cost, Buyer) VALUES (source.VendorID, source.Cost, source.Buyer)
OUTPUT $action, inserted.PurchaseOrderID;
GO
CREATE NONCLUSTERED INDEX IX_PurchaseOrders_VendorID ON Purchasing.PurchaseOrders (VendorID, CreatedAt) INCLUDE (Cost)
GO
INSERT INTO Purchasing.PurchaseOrders (VendorID, Cost, Buyer) VALUE (1, 10.00, 'NEW')
GO
