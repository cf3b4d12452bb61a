-- Sales database: schema objects, one batch each
USE Sales
GO
SET ANSI_NULLS ON
GO
SET QUOTED_IDENTIFIER ON
GO
CREATE SCHEMA reporting AUTHORIZATION dbo
GO
CREATE TABLE dbo.Customers (
    CustomerID int IDENTITY(1,1) NOT NULL PRIMARY KEY,
    Name nvarchar(100) NOT NULL,
    Email varchar(255) NULL,
    CreatedAt datetime NOT NULL DEFAULT (getdate())
)
GO
CREATE TABLE dbo.Orders (
    OrderID int IDENTITY(1,1) NOT NULL,
    CustomerID int NOT NULL REFERENCES dbo.Customers (CustomerID),
    OrderDate datetime NOT NULL,
    Total money NOT NULL CONSTRAINT DF_Orders_Total DEFAULT ($0.00),
    CONSTRAINT PK_Orders PRIMARY KEY CLUSTERED (OrderID)
)
GO
CREATE NONCLUSTERED INDEX IX_Orders_Customer ON dbo.Orders (CustomerID) INCLUDE (OrderDate)
GO
CREATE UNIQUE INDEX UX_Customers_Email ON dbo.Customers (Email) WHERE Email IS NOT NULL
GO
CREATE VIEW reporting.OrderTotals
AS
SELECT c.Name, COUNT(*) AS Orders, SUM(o.Total) AS Revenue
FROM dbo.Customers AS c
JOIN dbo.Orders AS o ON o.CustomerID = c.CustomerID
GROUP BY c.Name
GO
CREATE FUNCTION dbo.fn_CustomerRevenue (@CustomerID int)
RETURNS money
AS
BEGIN
    DECLARE @total money
    SELECT @total = SUM(Total) FROM dbo.Orders WHERE CustomerID = @CustomerID
    RETURN ISNULL(@total, 0)
END
GO
CREATE PROCEDURE dbo.usp_AddOrder
    @CustomerID int,
    @Total money,
    @OrderID int OUTPUT
AS
BEGIN
    SET NOCOUNT ON;
    INSERT INTO dbo.Orders (CustomerID, OrderDate, Total)
    VALUES (@CustomerID, GETDATE(), @Total);
    SET @OrderID = SCOPE_IDENTITY();
END
GO
CREATE TRIGGER dbo.trg_Orders_Audit ON dbo.Orders
AFTER INSERT, UPDATE
AS
BEGIN
    SET NOCOUNT ON
    INSERT INTO dbo.OrderAudit (OrderID, ChangedAt)
    SELECT OrderID, GETDATE() FROM inserted
END
GO
ALTER TABLE dbo.Customers ADD Phone varchar(30) NULL
GO
GRANT SELECT ON reporting.OrderTotals TO ReportingRole
GO
DENY DELETE ON dbo.Orders TO ReportingRole
GO
