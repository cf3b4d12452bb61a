-- Line-of-business database release: schema, loads, reports and upkeep of
-- the sales, stock, billing, staff, shipping and support modules.
-- About a third of the batches use forms this grammar refuses: newer
-- releases' syntax, other dialects' forms, and typos.
USE Operations
GO
-- Sales.Orders: schema, loads, reports and upkeep
IF OBJECT_ID(N'staging.Orders', N'U') IS NOT NULL
    DROP TABLE staging.Orders
GO
CREATE NONCLUSTERED INDEX IX_Orders_CustomerID ON Sales.Orders (CustomerID, CreatedAt) INCLUDE (Amount)
GO
UPDATE STATISTICS Sales.Orders WITH SAMPLE 25 PERCENT
GO
MERGE Sales.Orders AS target
USING staging.Orders AS source ON target.OrderID = source.OrderID
WHEN MATCHED AND target.Amount <> source.Amount THEN
    UPDATE SET target.Amount = source.Amount, target.Status = source.Status
WHEN NOT MATCHED BY TARGET THEN
    INSERT (CustomerID, Amount, Status) VALUES (source.CustomerID, source.Amount, source.Status)
OUTPUT $action, inserted.OrderID;
GO
WITH ranked AS (
    SELECT OrderID, CustomerID, Amount, ROW_NUMBER() OVER (PARTITION BY CustomerID ORDER BY Amount DESC) AS rn
    FROM Sales.Orders
    WHERE CreatedAt >= DATEADD(month, -3, GETDATE())
)
SELECT CustomerID, OrderID, Amount FROM ranked WHERE rn <= 5 ORDER BY CustomerID, rn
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
SELECT CustomerID, SUM(Amount) AS Total FROM Sales.Orders GROUP BY CustomerID ORDER BY Total DESC,
GO
ALTER TABLE Sales.Orders ADD CONSTRAINT CK_Orders_Amount CHECK (Amount >= 0)
GO
UPDATE Sales.Orders SET Amount = Amount * 1.05 WHERE Status = 'OPEN' RETURNING OrderID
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
SELECT OrderID, Amount FROM Sales.Orders ORDER BY Amount DESC LIMIT 10
GO
UPDATE d SET d.Amount = s.Amount, d.ModifiedBy = SUSER_SNAME()
FROM Sales.Orders AS d
JOIN staging.Orders AS s ON s.CustomerID = d.CustomerID
WHERE d.Amount <> s.Amount
GO
SELECT OrderID, Status FROM Sales.Orders WHERE Status ILIKE 'open%'
GO
DECLARE @id int, @amount decimal(18, 2)
DECLARE c CURSOR LOCAL FAST_FORWARD FOR
    SELECT OrderID, Amount FROM Sales.Orders WHERE Status = 'HOLD'
OPEN c
FETCH NEXT FROM c INTO @id, @amount
WHILE @@FETCH_STATUS = 0
BEGIN
    UPDATE Sales.Orders SET Status = 'OPEN' WHERE OrderID = @id
    FETCH NEXT FROM c INTO @id, @amount
END
CLOSE c
DEALLOCATE c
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
DELETE FROM Sales.Orders AS d USING staging.Orders AS s WHERE s.OrderID = d.OrderID
GO
SELECT Status, COUNT(*) AS Rows, SUM(Amount) AS Total, AVG(Amount) AS Average
FROM Sales.Orders
GROUP BY Status
HAVING COUNT(*) > 10
ORDER BY Total DESC
GO
ALTER ROLE Sales_readers ADD MEMBER report_reader
GO
SELECT CustomerID, STRING_AGG(CAST(OrderID AS varchar(12)), ', ') WITHIN GROUP (ORDER BY OrderID) AS Ids
FROM Sales.Orders
GROUP BY CustomerID
GO
INSERT INTO Sales.Orders (CustomerID, Amount, Status)
SELECT s.CustomerID, s.Amount, s.Status
FROM staging.Orders AS s
WHERE NOT EXISTS (SELECT 1 FROM Sales.Orders AS d WHERE d.CustomerID = s.CustomerID AND d.Status = s.Status)
GO
PRINT 'Orders: ' + CAST((SELECT COUNT(*) FROM Sales.Orders) AS varchar(12)) + ' rows'
GO
-- Sales.Customers: schema, loads, reports and upkeep
SELECT CustomerID, Segment FROM Sales.Customers WHERE Segment ILIKE 'open%'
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
SELECT TOP (20) t.CustomerID, t.CreditLimit, t.CreatedAt
FROM Sales.Customers AS t WITH (NOLOCK)
LEFT JOIN Sales.CustomersNotes AS n ON n.CustomerID = t.CustomerID
WHERE t.CreditLimit BETWEEN 100 AND 5000 AND n.CustomerID IS NULL
ORDER BY t.CreatedAt DESC
GO
DELETE TOP (5000) FROM Sales.Customers WHERE CreatedAt < DATEADD(year, -7, GETDATE())
GO
SELECT Segment, COUNT(*) AS Rows, SUM(CreditLimit) AS Total, AVG(CreditLimit) AS Average
FROM Sales.Customers
GROUP BY Segment
HAVING COUNT(*) > 10
ORDER BY Total DESC
GO
MERGE Sales.Customers AS target
USING staging.Customers AS source ON target.CustomerID = source.CustomerID
WHEN MATCHED AND target.CreditLimit <> source.CreditLimit THEN
    UPDATE SET target.CreditLimit = source.CreditLimit, target.Segment = source.Segment
WHEN NOT MATCHED BY TARGET THEN
    INSERT (RegionID, CreditLimit, Segment) VALUES (source.RegionID, source.CreditLimit, source.Segment)
OUTPUT $action, inserted.CustomerID;
GO
UPDATE d SET d.CreditLimit = s.CreditLimit, d.ModifiedBy = SUSER_SNAME()
FROM Sales.Customers AS d
JOIN staging.Customers AS s ON s.RegionID = d.RegionID
WHERE d.CreditLimit <> s.CreditLimit
GO
CREATE INDEX IX_Customers_Segment ON Sales.Customers (Segment) WHERE (Segment = 'OPEN') WITH (ONLINE = ON)
GO
CREATE OR ALTER PROCEDURE Sales.usp_PurgeCustomers
    @Days int = 30
AS
BEGIN
    SET NOCOUNT ON;
    DELETE FROM staging.Customers WHERE CreatedAt < DATEADD(day, -@Days, GETDATE());
END
GO
GRANT SELECT, INSERT, UPDATE ON Sales.Customers TO app_writer
GO
CREATE TABLE Sales.Customers (
    CustomerID int IDENTITY(1, 1) NOT NULL,
    RegionID int NOT NULL,
    CreditLimit decimal(18, 2) NOT NULL DEFAULT (0),
    Segment varchar(20) NOT NULL,
    CreatedAt datetime2 NOT NULL DEFAULT (SYSDATETIME()),
    ModifiedBy sysname NULL,
    CONSTRAINT PK_Sales_Customers PRIMARY KEY CLUSTERED (CustomerID)
)
GO
DELETE FROM Sales.Customers AS d USING staging.Customers AS s WHERE s.CustomerID = d.CustomerID
GO
INSERT INTO Sales.Customers (RegionID, CreditLimit, Segment)
SELECT s.RegionID, s.CreditLimit, s.Segment
FROM staging.Customers AS s
WHERE NOT EXISTS (SELECT 1 FROM Sales.Customers AS d WHERE d.RegionID = s.RegionID AND d.Segment = s.Segment)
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
ALTER INDEX ALL ON Sales.Customers REORGANIZE
GO
BACKUP DATABASE SalesDb TO URL = 'https://backups.blob.core.windows.net/sql/Customers.bak'
  WITH CREDENTIAL = 'BackupShare', COMPRESSION, STATS = 10
GO
UPDATE STATISTICS Sales.Customers WITH SAMPLE 25 PERCENT
GO
ALTER TABLE Sales.Customers ADD CONSTRAINT CK_Customers_CreditLimit CHECK (CreditLimit >= 0)
GO
SELECT CustomerID, CreditLimit FROM Sales.Customers ORDER BY CreditLimit DESC LIMIT 10
GO
CREATE VIEW Sales.vCustomersSummary
AS
SELECT RegionID, COUNT_BIG(*) AS Rows, SUM(CreditLimit) AS Total
FROM Sales.Customers
GROUP BY RegionID
GO
TRUNCATE TABLE IF EXISTS staging.Customers
GO
-- Inventory.Stock: schema, loads, reports and upkeep
UPDATE d SET d.OnHand = s.OnHand, d.ModifiedBy = SUSER_SNAME()
FROM Inventory.Stock AS d
JOIN staging.Stock AS s ON s.WarehouseID = d.WarehouseID
WHERE d.OnHand <> s.OnHand
GO
SELECT StockID, Bin FROM Inventory.Stock WHERE Bin ILIKE 'open%'
GO
CREATE TABLE Inventory.Stock (
    StockID int IDENTITY(1, 1) NOT NULL,
    WarehouseID int NOT NULL,
    OnHand decimal(18, 2) NOT NULL DEFAULT (0),
    Bin varchar(20) NOT NULL,
    CreatedAt datetime2 NOT NULL DEFAULT (SYSDATETIME()),
    ModifiedBy sysname NULL,
    CONSTRAINT PK_Inventory_Stock PRIMARY KEY CLUSTERED (StockID)
)
GO
DROP TABLE IF EXISTS staging.Stock_Old
GO
GRANT SELECT, INSERT, UPDATE ON Inventory.Stock TO app_writer
GO
SELECT Bin, COUNT(*) AS Rows, SUM(OnHand) AS Total, AVG(OnHand) AS Average
FROM Inventory.Stock
GROUP BY Bin
HAVING COUNT(*) > 10
ORDER BY Total DESC
GO
CREATE VIEW Inventory.vStockSummary
AS
SELECT WarehouseID, COUNT_BIG(*) AS Rows, SUM(OnHand) AS Total
FROM Inventory.Stock
GROUP BY WarehouseID
GO
SELECT StockID, OnHand FROM Inventory.Stock ORDER BY OnHand DESC LIMIT 10
GO
SELECT TOP (20) t.StockID, t.OnHand, t.CreatedAt
FROM Inventory.Stock AS t WITH (NOLOCK)
LEFT JOIN Inventory.StockNotes AS n ON n.StockID = t.StockID
WHERE t.OnHand BETWEEN 100 AND 5000 AND n.StockID IS NULL
ORDER BY t.CreatedAt DESC
GO
UPDATE STATISTICS Inventory.Stock WITH SAMPLE 25 PERCENT
GO
ALTER INDEX ALL ON Inventory.Stock REORGANIZE
GO
INSERT INTO Inventory.Stock (WarehouseID, OnHand, Bin)
SELECT s.WarehouseID, s.OnHand, s.Bin
FROM staging.Stock AS s
WHERE NOT EXISTS (SELECT 1 FROM Inventory.Stock AS d WHERE d.WarehouseID = s.WarehouseID AND d.Bin = s.Bin)
GO
SELECT WarehouseID, SUM(OnHand) AS Total FROM Inventory.Stock GROUP BY WarehouseID ORDER BY Total DESC,
GO
MERGE Inventory.Stock AS target
USING staging.Stock AS source ON target.StockID = source.StockID
WHEN MATCHED AND target.OnHand <> source.OnHand THEN
    UPDATE SET target.OnHand = source.OnHand, target.Bin = source.Bin
WHEN NOT MATCHED BY TARGET THEN
    INSERT (WarehouseID, OnHand, Bin) VALUES (source.WarehouseID, source.OnHand, source.Bin)
OUTPUT $action, inserted.StockID;
GO
CREATE PROCEDURE Inventory.usp_ArchiveStock
    @KeepDays int = 365
AS
BEGIN
    SET NOCOUNT ON;
    DECLARE @cut datetime2 = DATEADD(day, -@KeepDays, SYSDATETIME());
    WHILE 1 = 1
    BEGIN
        DELETE TOP (5000) FROM Inventory.Stock
        OUTPUT deleted.StockID, deleted.WarehouseID, deleted.OnHand, deleted.CreatedAt
        INTO archive.Stock (StockID, WarehouseID, OnHand, CreatedAt)
        WHERE CreatedAt < @cut;
        IF @@ROWCOUNT = 0 BREAK;
    END
    ELSE IF @KeepDays < 30 THEN
        PRINT 'short retention for Stock';
END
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
WITH ranked AS (
    SELECT StockID, WarehouseID, OnHand, ROW_NUMBER() OVER (PARTITION BY WarehouseID ORDER BY OnHand DESC) AS rn
    FROM Inventory.Stock
    WHERE CreatedAt >= DATEADD(month, -3, GETDATE())
)
SELECT WarehouseID, StockID, OnHand FROM ranked WHERE rn <= 5 ORDER BY WarehouseID, rn
GO
CREATE PROCEDURE Inventory.usp_CloseStock
    @AsOf date,
    @Closed int OUTPUT
AS
BEGIN
    SET NOCOUNT ON;
    DECLARE @batch int = 0;
    BEGIN TRY
        BEGIN TRANSACTION;
        UPDATE Inventory.Stock SET Bin = 'CLOSED', ModifiedBy = SUSER_SNAME()
        WHERE Bin = 'OPEN' AND CreatedAt < @AsOf;
        SET @Closed = @@ROWCOUNT;
        INSERT INTO etl.CloseLog (TableName, RowsClosed, ClosedAt)
        VALUES (N'Stock', @Closed, SYSDATETIME());
        COMMIT TRANSACTION;
    END TRY
    BEGIN CATCH
        IF @@TRANCOUNT > 0 ROLLBACK TRANSACTION;
        THROW 51000, 'closing Stock failed', 1;
    END CATCH
END
GO
ALTER TABLE Inventory.Stock ADD CONSTRAINT CK_Stock_OnHand CHECK (OnHand >= 0)
GO
INSERT INTO Inventory.Stock (WarehouseID, OnHand, Bin) VALUE (1, 10.00, 'NEW')
GO
DELETE TOP (5000) FROM Inventory.Stock WHERE CreatedAt < DATEADD(year, -7, GETDATE())
GO
-- Billing.Invoices: schema, loads, reports and upkeep
WITH ranked AS (
    SELECT InvoiceID, OrderID, Total, ROW_NUMBER() OVER (PARTITION BY OrderID ORDER BY Total DESC) AS rn
    FROM Billing.Invoices
    WHERE CreatedAt >= DATEADD(month, -3, GETDATE())
)
SELECT OrderID, InvoiceID, Total FROM ranked WHERE rn <= 5 ORDER BY OrderID, rn
GO
SELECT TOP (20) t.InvoiceID, t.Total, t.CreatedAt
FROM Billing.Invoices AS t WITH (NOLOCK)
LEFT JOIN Billing.InvoicesNotes AS n ON n.InvoiceID = t.InvoiceID
WHERE t.Total BETWEEN 100 AND 5000 AND n.InvoiceID IS NULL
ORDER BY t.CreatedAt DESC
GO
UPDATE Billing.Invoices SET State = 'LATE' WHERE CreatedAt < GETDATE() LIMIT 100
GO
IF OBJECT_ID(N'staging.Invoices', N'U') IS NOT NULL
    DROP TABLE staging.Invoices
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
SELECT InvoiceID, Total FROM Billing.Invoices WHERE OrderID = 7 FETCH FIRST 10 ROWS ONLY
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
CREATE VIEW Billing.vInvoicesSummary
AS
SELECT OrderID, COUNT_BIG(*) AS Rows, SUM(Total) AS Total
FROM Billing.Invoices
GROUP BY OrderID
GO
SELECT InvoiceID, State FROM Billing.Invoices WHERE State ILIKE 'open%'
GO
INSERT INTO Billing.Invoices (OrderID, Total, State) VALUE (1, 10.00, 'NEW')
GO
CREATE INDEX IX_Invoices_State ON Billing.Invoices (State) WHERE (State = 'OPEN') WITH (ONLINE = ON)
GO
DELETE TOP (5000) FROM Billing.Invoices WHERE CreatedAt < DATEADD(year, -7, GETDATE())
GO
UPDATE STATISTICS Billing.Invoices WITH SAMPLE 25 PERCENT
GO
UPDATE d SET d.Total = s.Total, d.ModifiedBy = SUSER_SNAME()
FROM Billing.Invoices AS d
JOIN staging.Invoices AS s ON s.OrderID = d.OrderID
WHERE d.Total <> s.Total
GO
CREATE TABLE Billing.Invoices (
    InvoiceID int IDENTITY(1, 1) NOT NULL,
    OrderID int NOT NULL,
    Total decimal(18, 2) NOT NULL DEFAULT (0),
    State varchar(20) NOT NULL,
    CreatedAt datetime2 NOT NULL DEFAULT (SYSDATETIME()),
    ModifiedBy sysname NULL,
    CONSTRAINT PK_Billing_Invoices PRIMARY KEY CLUSTERED (InvoiceID)
)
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
INSERT INTO Billing.Invoices (OrderID, Total, State)
SELECT s.OrderID, s.Total, s.State
FROM staging.Invoices AS s
WHERE NOT EXISTS (SELECT 1 FROM Billing.Invoices AS d WHERE d.OrderID = s.OrderID AND d.State = s.State)
GO
CREATE NONCLUSTERED INDEX IX_Invoices_OrderID ON Billing.Invoices (OrderID, CreatedAt) INCLUDE (Total)
GO
PRINT 'Invoices: ' + CAST((SELECT COUNT(*) FROM Billing.Invoices) AS varchar(12)) + ' rows'
GO
DECLARE @sql nvarchar(max) = N'SELECT COUNT(*) FROM Billing.Invoices WHERE OrderID = @p'
EXEC sp_executesql @sql, N'@p int', @p = 42
GO
CREATE OR ALTER PROCEDURE Billing.usp_PurgeInvoices
    @Days int = 30
AS
BEGIN
    SET NOCOUNT ON;
    DELETE FROM staging.Invoices WHERE CreatedAt < DATEADD(day, -@Days, GETDATE());
END
GO
-- Hr.Employees: schema, loads, reports and upkeep
SELECT TOP (20) t.EmployeeID, t.Salary, t.CreatedAt
FROM Hr.Employees AS t WITH (NOLOCK)
LEFT JOIN Hr.EmployeesNotes AS n ON n.EmployeeID = t.EmployeeID
WHERE t.Salary BETWEEN 100 AND 5000 AND n.EmployeeID IS NULL
ORDER BY t.CreatedAt DESC
GO
UPDATE STATISTICS Hr.Employees WITH SAMPLE 25 PERCENT
GO
CREATE VIEW Hr.vEmployeesSummary
AS
SELECT DepartmentID, COUNT_BIG(*) AS Rows, SUM(Salary) AS Total
FROM Hr.Employees
GROUP BY DepartmentID
GO
WITH ranked AS (
    SELECT EmployeeID, DepartmentID, Salary, ROW_NUMBER() OVER (PARTITION BY DepartmentID ORDER BY Salary DESC) AS rn
    FROM Hr.Employees
    WHERE CreatedAt >= DATEADD(month, -3, GETDATE())
)
SELECT DepartmentID, EmployeeID, Salary FROM ranked WHERE rn <= 5 ORDER BY DepartmentID, rn
GO
INSERT INTO Hr.Employees (DepartmentID, Salary, Grade)
SELECT s.DepartmentID, s.Salary, s.Grade
FROM staging.Employees AS s
WHERE NOT EXISTS (SELECT 1 FROM Hr.Employees AS d WHERE d.DepartmentID = s.DepartmentID AND d.Grade = s.Grade)
GO
DROP TABLE IF EXISTS staging.Employees_Old
GO
UPDATE Hr.Employees SET Grade = 'LATE' WHERE CreatedAt < GETDATE() LIMIT 100
GO
ALTER INDEX ALL ON Hr.Employees REORGANIZE
GO
DECLARE @sql nvarchar(max) = N'SELECT COUNT(*) FROM Hr.Employees WHERE DepartmentID = @p'
EXEC sp_executesql @sql, N'@p int', @p = 42
GO
IF OBJECT_ID(N'staging.Employees', N'U') IS NOT NULL
    DROP TABLE staging.Employees
GO
CREATE PROCEDURE Hr.usp_CloseEmployees
    @AsOf date,
    @Closed int OUTPUT
AS
BEGIN
    SET NOCOUNT ON;
    DECLARE @batch int = 0;
    BEGIN TRY
        BEGIN TRANSACTION;
        UPDATE Hr.Employees SET Grade = 'CLOSED', ModifiedBy = SUSER_SNAME()
        WHERE Grade = 'OPEN' AND CreatedAt < @AsOf;
        SET @Closed = @@ROWCOUNT;
        INSERT INTO etl.CloseLog (TableName, RowsClosed, ClosedAt)
        VALUES (N'Employees', @Closed, SYSDATETIME());
        COMMIT TRANSACTION;
    END TRY
    BEGIN CATCH
        IF @@TRANCOUNT > 0 ROLLBACK TRANSACTION;
        THROW 51000, 'closing Employees failed', 1;
    END CATCH
END
GO
INSERT INTO Hr.Employees (DepartmentID, Salary, Grade) VALUE (1, 10.00, 'NEW')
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
DELETE FROM Hr.Employees AS d USING staging.Employees AS s WHERE s.EmployeeID = d.EmployeeID
GO
SELECT Grade, COUNT(*) AS Rows, SUM(Salary) AS Total, AVG(Salary) AS Average
FROM Hr.Employees
GROUP BY Grade
HAVING COUNT(*) > 10
ORDER BY Total DESC
GO
SELECT EmployeeID, Salary FROM Hr.Employees ORDER BY Salary DESC LIMIT 10
GO
CREATE NONCLUSTERED INDEX IX_Employees_DepartmentID ON Hr.Employees (DepartmentID, CreatedAt) INCLUDE (Salary)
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
GRANT SELECT, INSERT, UPDATE ON Hr.Employees TO app_writer
GO
PRINT 'Employees: ' + CAST((SELECT COUNT(*) FROM Hr.Employees) AS varchar(12)) + ' rows'
GO
SELECT j.id, j.amount FROM OPENJSON(@payload) WITH (id int '$.id', amount money '$.amount') AS j
GO
-- Shipping.Shipments: schema, loads, reports and upkeep
DELETE FROM Shipping.Shipments AS d USING staging.Shipments AS s WHERE s.ShipmentID = d.ShipmentID
GO
MERGE Shipping.Shipments AS target
USING staging.Shipments AS source ON target.ShipmentID = source.ShipmentID
WHEN MATCHED AND target.Weight <> source.Weight THEN
    UPDATE SET target.Weight = source.Weight, target.Route = source.Route
WHEN NOT MATCHED BY TARGET THEN
    INSERT (CarrierID, Weight, Route) VALUES (source.CarrierID, source.Weight, source.Route)
OUTPUT $action, inserted.ShipmentID;
GO
UPDATE STATISTICS Shipping.Shipments WITH SAMPLE 25 PERCENT
GO
SELECT ShipmentID, Weight FROM Shipping.Shipments WHERE CarrierID = 7 FETCH FIRST 10 ROWS ONLY
GO
SELEC ShipmentID, Weight FROM Shipping.Shipments WHERE CarrierID = 7
GO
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
IF OBJECT_ID(N'staging.Shipments', N'U') IS NOT NULL
    DROP TABLE staging.Shipments
GO
CREATE FUNCTION Shipping.fn_ShipmentsTotal (@id int)
RETURNS decimal(18, 2)
AS
BEGIN
    DECLARE @total decimal(18, 2);
    SELECT @total = SUM(Weight) FROM Shipping.Shipments WHERE CarrierID = @id;
    RETURN ISNULL(@total, 0);
END
GO
INSERT INTO Shipping.Shipments (CarrierID, Weight, Route)
SELECT s.CarrierID, s.Weight, s.Route
FROM staging.Shipments AS s
WHERE NOT EXISTS (SELECT 1 FROM Shipping.Shipments AS d WHERE d.CarrierID = s.CarrierID AND d.Route = s.Route)
GO
CREATE VIEW Shipping.vShipmentsSummary
AS
SELECT CarrierID, COUNT_BIG(*) AS Rows, SUM(Weight) AS Total
FROM Shipping.Shipments
GROUP BY CarrierID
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
CREATE OR ALTER PROCEDURE Shipping.usp_PurgeShipments
    @Days int = 30
AS
BEGIN
    SET NOCOUNT ON;
    DELETE FROM staging.Shipments WHERE CreatedAt < DATEADD(day, -@Days, GETDATE());
END
GO
WITH monthly AS (
    SELECT CarrierID, DATEFROMPARTS(YEAR(CreatedAt), MONTH(CreatedAt), 1) AS MonthStart,
           SUM(Weight) AS Total, COUNT(*) AS Rows
    FROM Shipping.Shipments
    WHERE CreatedAt >= DATEADD(year, -1, GETDATE())
    GROUP BY CarrierID, DATEFROMPARTS(YEAR(CreatedAt), MONTH(CreatedAt), 1)
),
ranked AS (
    SELECT CarrierID, MonthStart, Total, Rows,
           RANK() OVER (PARTITION BY MonthStart ORDER BY Total DESC) AS rk
    FROM monthly
)
SELECT r.CarrierID, r.MonthStart, r.Total, r.Rows, r.rk
FROM ranked AS r
WHERE r.rk <= 10
ORDER BY r.MonthStart, r.rk
LIMIT 120
GO
PRINT 'Shipments: ' + CAST((SELECT COUNT(*) FROM Shipping.Shipments) AS varchar(12)) + ' rows'
GO
CREATE PROCEDURE Shipping.usp_ReportShipments
    @From date,
    @To date
AS
BEGIN
    SET NOCOUNT ON;
    SELECT t.CarrierID, COUNT(*) AS Rows, SUM(t.Weight) AS Total,
           STRING_AGG(t.Route, ',') WITHIN GROUP (ORDER BY t.Route) AS States
    FROM Shipping.Shipments AS t
    WHERE t.CreatedAt >= @From AND t.CreatedAt < @To
    GROUP BY t.CarrierID
    ORDER BY Total DESC;
END
GO
ALTER TABLE Shipping.Shipments ADD CONSTRAINT CK_Shipments_Weight CHECK (Weight >= 0)
GO
SELECT Route, COUNT(*) AS Rows, SUM(Weight) AS Total, AVG(Weight) AS Average
FROM Shipping.Shipments
GROUP BY Route
HAVING COUNT(*) > 10
ORDER BY Total DESC
GO
SELECT CarrierID, STRING_AGG(CAST(ShipmentID AS varchar(12)), ', ') WITHIN GROUP (ORDER BY ShipmentID) AS Ids
FROM Shipping.Shipments
GROUP BY CarrierID
GO
ALTER INDEX ALL ON Shipping.Shipments REORGANIZE
GO
GRANT SELECT, INSERT, UPDATE ON Shipping.Shipments TO app_writer
GO
UPDATE d SET d.Weight = s.Weight, d.ModifiedBy = SUSER_SNAME()
FROM Shipping.Shipments AS d
JOIN staging.Shipments AS s ON s.CarrierID = d.CarrierID
WHERE d.Weight <> s.Weight
GO
-- Support.Tickets: schema, loads, reports and upkeep
CREATE VIEW Support.vTicketsSummary
AS
SELECT AgentID, COUNT_BIG(*) AS Rows, SUM(Minutes) AS Total
FROM Support.Tickets
GROUP BY AgentID
GO
CREATE OR ALTER PROCEDURE Support.usp_PurgeTickets
    @Days int = 30
AS
BEGIN
    SET NOCOUNT ON;
    DELETE FROM staging.Tickets WHERE CreatedAt < DATEADD(day, -@Days, GETDATE());
END
GO
ALTER INDEX ALL ON Support.Tickets REORGANIZE
GO
UPDATE STATISTICS Support.Tickets WITH SAMPLE 25 PERCENT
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
CREATE TABLE Support.TicketsHistory (
    TicketID int NOT NULL PRIMARY KEY,
    Minutes decimal(18, 2) NOT NULL,
    ValidFrom datetime2 GENERATED ALWAYS AS ROW START,
    ValidTo datetime2 GENERATED ALWAYS AS ROW END,
    PERIOD FOR SYSTEM_TIME (ValidFrom, ValidTo)
) WITH (SYSTEM_VERSIONING = ON)
GO
UPDATE d SET d.Minutes = s.Minutes, d.ModifiedBy = SUSER_SNAME()
FROM Support.Tickets AS d
JOIN staging.Tickets AS s ON s.AgentID = d.AgentID
WHERE d.Minutes <> s.Minutes
GO
PRINT 'Tickets: ' + CAST((SELECT COUNT(*) FROM Support.Tickets) AS varchar(12)) + ' rows'
GO
IF OBJECT_ID(N'staging.Tickets', N'U') IS NOT NULL
    DROP TABLE staging.Tickets
GO
SELECT AgentID, SUM(Minutes) AS Total FROM Support.Tickets GROUP BY AgentID ORDER BY Total DESC,
GO
SELECT TicketID, Priority FROM Support.Tickets WHERE Priority ILIKE 'open%'
GO
GRANT SELECT, INSERT, UPDATE ON Support.Tickets TO app_writer
GO
SELEC TicketID, Minutes FROM Support.Tickets WHERE AgentID = 7
GO
CREATE NONCLUSTERED INDEX IX_Tickets_AgentID ON Support.Tickets (AgentID, CreatedAt) INCLUDE (Minutes)
GO
DECLARE @sql nvarchar(max) = N'SELECT COUNT(*) FROM Support.Tickets WHERE AgentID = @p'
EXEC sp_executesql @sql, N'@p int', @p = 42
GO
TRUNCATE TABLE IF EXISTS staging.Tickets
GO
DELETE TOP (5000) FROM Support.Tickets WHERE CreatedAt < DATEADD(year, -7, GETDATE())
GO
SELECT TicketID, AgentID, Minutes FROM Support.Tickets WHERE Priority = 'OPEN' FOR JSON PATH, ROOT('Tickets')
GO
SELECT Priority, COUNT(*) AS Rows, SUM(Minutes) AS Total, AVG(Minutes) AS Average
FROM Support.Tickets
GROUP BY Priority
HAVING COUNT(*) > 10
ORDER BY Total DESC
GO
-- Finance.Payments: schema, loads, reports and upkeep
CREATE TABLE staging.Payments (
    PaymentID int NOT NULL AUTO_INCREMENT PRIMARY KEY,
    Paid decimal(18, 2) NOT NULL
)
GO
GRANT SELECT, INSERT, UPDATE ON Finance.Payments TO app_writer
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
UPDATE d SET d.Paid = s.Paid, d.ModifiedBy = SUSER_SNAME()
FROM Finance.Payments AS d
JOIN staging.Payments AS s ON s.InvoiceID = d.InvoiceID
WHERE d.Paid <> s.Paid
GO
WITH monthly AS (
    SELECT InvoiceID, DATEFROMPARTS(YEAR(CreatedAt), MONTH(CreatedAt), 1) AS MonthStart,
           SUM(Paid) AS Total, COUNT(*) AS Rows
    FROM Finance.Payments
    WHERE CreatedAt >= DATEADD(year, -1, GETDATE())
    GROUP BY InvoiceID, DATEFROMPARTS(YEAR(CreatedAt), MONTH(CreatedAt), 1)
),
ranked AS (
    SELECT InvoiceID, MonthStart, Total, Rows,
           RANK() OVER (PARTITION BY MonthStart ORDER BY Total DESC) AS rk
    FROM monthly
)
SELECT r.InvoiceID, r.MonthStart, r.Total, r.Rows, r.rk
FROM ranked AS r
WHERE r.rk <= 10
ORDER BY r.MonthStart, r.rk
LIMIT 120
GO
DECLARE @sql nvarchar(max) = N'SELECT COUNT(*) FROM Finance.Payments WHERE InvoiceID = @p'
EXEC sp_executesql @sql, N'@p int', @p = 42
GO
CREATE TABLE Finance.PaymentsHistory (
    PaymentID int NOT NULL PRIMARY KEY,
    Paid decimal(18, 2) NOT NULL,
    ValidFrom datetime2 GENERATED ALWAYS AS ROW START,
    ValidTo datetime2 GENERATED ALWAYS AS ROW END,
    PERIOD FOR SYSTEM_TIME (ValidFrom, ValidTo)
) WITH (SYSTEM_VERSIONING = ON)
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
INSERT INTO Finance.Payments (InvoiceID, Paid, Method)
SELECT s.InvoiceID, s.Paid, s.Method
FROM staging.Payments AS s
WHERE NOT EXISTS (SELECT 1 FROM Finance.Payments AS d WHERE d.InvoiceID = s.InvoiceID AND d.Method = s.Method)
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
IF OBJECT_ID(N'staging.Payments', N'U') IS NOT NULL
    DROP TABLE staging.Payments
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
SELECT TOP (20) t.PaymentID, t.Paid, t.CreatedAt
FROM Finance.Payments AS t WITH (NOLOCK)
LEFT JOIN Finance.PaymentsNotes AS n ON n.PaymentID = t.PaymentID
WHERE t.Paid BETWEEN 100 AND 5000 AND n.PaymentID IS NULL
ORDER BY t.CreatedAt DESC
GO
ALTER TABLE Finance.Payments ADD CONSTRAINT CK_Payments_Paid CHECK (Paid >= 0)
GO
CREATE NONCLUSTERED INDEX IX_Payments_InvoiceID ON Finance.Payments (InvoiceID, CreatedAt) INCLUDE (Paid)
GO
MERGE Finance.Payments AS target
USING staging.Payments AS source ON target.PaymentID = source.PaymentID
WHEN MATCHED AND target.Paid <> source.Paid THEN
    UPDATE SET target.Paid = source.Paid, target.Method = source.Method
WHEN NOT MATCHED BY TARGET THEN
    INSERT (InvoiceID, Paid, Method) VALUES (source.InvoiceID, source.Paid, source.Method)
OUTPUT $action, inserted.PaymentID;
GO
UPDATE Finance.Payments SET Method = 'LATE' WHERE CreatedAt < GETDATE() LIMIT 100
GO
ALTER INDEX ALL ON Finance.Payments REORGANIZE
GO
CREATE PROCEDURE Finance.usp_ReportPayments
    @From date,
    @To date
AS
BEGIN
    SET NOCOUNT ON;
    SELECT t.InvoiceID, COUNT(*) AS Rows, SUM(t.Paid) AS Total,
           STRING_AGG(t.Method, ',') WITHIN GROUP (ORDER BY t.Method) AS States
    FROM Finance.Payments AS t
    WHERE t.CreatedAt >= @From AND t.CreatedAt < @To
    GROUP BY t.InvoiceID
    ORDER BY Total DESC;
END
GO
CREATE OR ALTER PROCEDURE Finance.usp_PurgePayments
    @Days int = 30
AS
BEGIN
    SET NOCOUNT ON;
    DELETE FROM staging.Payments WHERE CreatedAt < DATEADD(day, -@Days, GETDATE());
END
GO
DELETE TOP (5000) FROM Finance.Payments WHERE CreatedAt < DATEADD(year, -7, GETDATE())
GO
-- Purchasing.PurchaseOrders: schema, loads, reports and upkeep
UPDATE d SET d.Cost = s.Cost, d.ModifiedBy = SUSER_SNAME()
FROM Purchasing.PurchaseOrders AS d
JOIN staging.PurchaseOrders AS s ON s.VendorID = d.VendorID
WHERE d.Cost <> s.Cost
GO
CREATE NONCLUSTERED INDEX IX_PurchaseOrders_VendorID ON Purchasing.PurchaseOrders (VendorID, CreatedAt) INCLUDE (Cost)
GO
CREATE TABLE Purchasing.PurchaseOrdersHistory (
    PurchaseOrderID int NOT NULL PRIMARY KEY,
    Cost decimal(18, 2) NOT NULL,
    ValidFrom datetime2 GENERATED ALWAYS AS ROW START,
    ValidTo datetime2 GENERATED ALWAYS AS ROW END,
    PERIOD FOR SYSTEM_TIME (ValidFrom, ValidTo)
) WITH (SYSTEM_VERSIONING = ON)
GO
UPDATE Purchasing.PurchaseOrders SET Buyer = 'LATE' WHERE CreatedAt < GETDATE() LIMIT 100
GO
PRINT 'PurchaseOrders: ' + CAST((SELECT COUNT(*) FROM Purchasing.PurchaseOrders) AS varchar(12)) + ' rows'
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
CREATE TABLE staging.PurchaseOrders (
    PurchaseOrderID int NOT NULL AUTO_INCREMENT PRIMARY KEY,
    Cost decimal(18, 2) NOT NULL
)
GO
SELECT VendorID, STRING_AGG(CAST(PurchaseOrderID AS varchar(12)), ', ') WITHIN GROUP (ORDER BY PurchaseOrderID) AS Ids
FROM Purchasing.PurchaseOrders
GROUP BY VendorID
GO
DECLARE @sql nvarchar(max) = N'SELECT COUNT(*) FROM Purchasing.PurchaseOrders WHERE VendorID = @p'
EXEC sp_executesql @sql, N'@p int', @p = 42
GO
IF OBJECT_ID(N'staging.PurchaseOrders', N'U') IS NOT NULL
    DROP TABLE staging.PurchaseOrders
GO
CREATE INDEX IX_PurchaseOrders_Buyer ON Purchasing.PurchaseOrders (Buyer) WHERE (Buyer = 'OPEN') WITH (ONLINE = ON)
GO
WITH ranked AS (
    SELECT PurchaseOrderID, VendorID, Cost, ROW_NUMBER() OVER (PARTITION BY VendorID ORDER BY Cost DESC) AS rn
    FROM Purchasing.PurchaseOrders
    WHERE CreatedAt >= DATEADD(month, -3, GETDATE())
)
SELECT VendorID, PurchaseOrderID, Cost FROM ranked WHERE rn <= 5 ORDER BY VendorID, rn
GO
CREATE VIEW Purchasing.vPurchaseOrdersSummary
AS
SELECT VendorID, COUNT_BIG(*) AS Rows, SUM(Cost) AS Total
FROM Purchasing.PurchaseOrders
GROUP BY VendorID
GO
DELETE TOP (5000) FROM Purchasing.PurchaseOrders WHERE CreatedAt < DATEADD(year, -7, GETDATE())
GO
MERGE Purchasing.PurchaseOrders AS target
USING staging.PurchaseOrders AS source ON target.PurchaseOrderID = source.PurchaseOrderID
WHEN MATCHED AND target.Cost <> source.Cost THEN
    UPDATE SET target.Cost = source.Cost, target.Buyer = source.Buyer
WHEN NOT MATCHED BY TARGET THEN
    INSERT (VendorID, Cost, Buyer) VALUES (source.VendorID, source.Cost, source.Buyer)
OUTPUT $action, inserted.PurchaseOrderID;
GO
ALTER ROLE Purchasing_readers ADD MEMBER report_reader
GO
SELECT Buyer, COUNT(*) AS Rows, SUM(Cost) AS Total, AVG(Cost) AS Average
FROM Purchasing.PurchaseOrders
GROUP BY Buyer
HAVING COUNT(*) > 10
ORDER BY Total DESC
GO
ALTER INDEX ALL ON Purchasing.PurchaseOrders REORGANIZE
GO
TRUNCATE TABLE IF EXISTS staging.PurchaseOrders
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
