-- Sales reporting and maintenance: queries and data changes, one batch each
SELECT c.CustomerID, c.Name, COUNT(o.OrderID) AS Orders, SUM(o.Total) AS Revenue
FROM dbo.Customers AS c
LEFT OUTER JOIN dbo.Orders AS o ON o.CustomerID = c.CustomerID
WHERE c.CreatedAt >= '20240101'
GROUP BY c.CustomerID, c.Name
HAVING SUM(o.Total) > 100
ORDER BY Revenue DESC
GO
SELECT TOP (10) PERCENT o.OrderID, o.Total
FROM dbo.Orders o WITH (NOLOCK)
ORDER BY o.Total DESC
GO
SELECT DISTINCT c.Name
FROM dbo.Customers c
WHERE EXISTS (SELECT 1 FROM dbo.Orders o WHERE o.CustomerID = c.CustomerID AND o.Total > 1000)
GO
SELECT Name FROM dbo.Customers
UNION ALL
SELECT Name FROM dbo.Suppliers
EXCEPT
SELECT Name FROM dbo.Blocked
GO
WITH recent (CustomerID, Total) AS (
    SELECT CustomerID, Total FROM dbo.Orders WHERE OrderDate > DATEADD(day, -7, GETDATE())
)
SELECT c.Name, r.Total
FROM recent r
JOIN dbo.Customers c ON c.CustomerID = r.CustomerID
GO
SELECT p.[2023], p.[2024]
FROM (SELECT YEAR(OrderDate) AS y, Total FROM dbo.Orders) AS s
PIVOT (SUM(Total) FOR y IN ([2023], [2024])) AS p
GO
SELECT c.Name, x.LastTotal
FROM dbo.Customers c
CROSS APPLY (SELECT TOP 1 o.Total AS LastTotal FROM dbo.Orders o
             WHERE o.CustomerID = c.CustomerID ORDER BY o.OrderDate DESC) AS x
GO
SELECT CustomerID, Name FROM dbo.Customers FOR XML PATH('customer'), ROOT('customers')
GO
SELECT o.CustomerID, o.Total FROM dbo.Orders o ORDER BY o.CustomerID
COMPUTE SUM(o.Total) BY o.CustomerID
GO
SELECT Region, Product, SUM(Total) AS Total
FROM dbo.Sales
GROUP BY ROLLUP (Region, Product)
GO
SELECT Region, SUM(Total) FROM dbo.Sales GROUP BY Region WITH CUBE
GO
SELECT CustomerID, Total FROM dbo.Orders WHERE Total > 50 OPTION (MAXDOP 1, RECOMPILE)
GO
SELECT v.Code, v.Label FROM (VALUES (1, 'new'), (2, 'paid'), (3, 'shipped')) AS v (Code, Label)
GO
SELECT Name INTO #vip FROM dbo.Customers WHERE CustomerID IN (SELECT CustomerID FROM dbo.Orders WHERE Total > 5000)
GO
INSERT INTO dbo.Customers (Name, Email, CreatedAt) VALUES ('Ada', 'ada@example.com', GETDATE())
GO
INSERT dbo.OrderAudit (OrderID, Total)
SELECT OrderID, Total FROM dbo.Orders WHERE OrderDate < '20200101'
GO
INSERT INTO dbo.Regions (Code, Name) VALUES ('N', 'North'), ('S', 'South'), ('E', 'East')
GO
INSERT INTO dbo.Defaults DEFAULT VALUES
GO
UPDATE o SET o.Total = o.Total * 1.1
FROM dbo.Orders AS o
JOIN dbo.Customers AS c ON c.CustomerID = o.CustomerID
WHERE c.Name LIKE 'A%'
GO
UPDATE dbo.Customers WITH (ROWLOCK) SET Email = NULL, CreatedAt = DEFAULT WHERE Email = ''
GO
DELETE FROM dbo.OrderAudit WHERE OrderID IN (SELECT OrderID FROM dbo.Orders WHERE Total = 0)
GO
DELETE a FROM dbo.OrderAudit a JOIN dbo.Orders o ON o.OrderID = a.OrderID WHERE o.Total < 0
GO
MERGE dbo.Customers AS t
USING dbo.CustomerImport AS s ON t.Email = s.Email
WHEN MATCHED THEN UPDATE SET t.Name = s.Name
WHEN NOT MATCHED BY TARGET THEN INSERT (Name, Email, CreatedAt) VALUES (s.Name, s.Email, GETDATE())
WHEN NOT MATCHED BY SOURCE THEN DELETE;
GO
TRUNCATE TABLE dbo.CustomerImport
GO
UPDATE STATISTICS dbo.Orders WITH FULLSCAN
GO
