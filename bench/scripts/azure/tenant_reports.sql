-- Azure tenant reports: views, procedures and queries per region
CREATE VIEW reports.Usage_emea
AS
SELECT t.Name, u.Day, u.Requests
FROM dbo.Tenants AS t
JOIN dbo.Usage AS u ON u.TenantID = t.TenantID
WHERE t.Region = 'emea'
GO
CREATE PROCEDURE reports.usp_Top_emea @days int = 7
AS
SELECT TOP (10) Name, SUM(Requests) AS Requests
FROM reports.Usage_emea
WHERE Day >= DATEADD(day, -@days, CAST(GETDATE() AS date))
GROUP BY Name
ORDER BY Requests DESC
GO
EXEC reports.usp_Top_emea @days = 30
GO
UPDATE dbo.Tenants SET Plan = 'premium' WHERE Region = 'emea' AND TenantID IN (SELECT TenantID FROM dbo.Usage GROUP BY TenantID HAVING SUM(Requests) > 1000000)
GO
SELECT @@ROWCOUNT AS upgraded_emea
GO
CREATE VIEW reports.Usage_amer
AS
SELECT t.Name, u.Day, u.Requests
FROM dbo.Tenants AS t
JOIN dbo.Usage AS u ON u.TenantID = t.TenantID
WHERE t.Region = 'amer'
GO
CREATE PROCEDURE reports.usp_Top_amer @days int = 7
AS
SELECT TOP (10) Name, SUM(Requests) AS Requests
FROM reports.Usage_amer
WHERE Day >= DATEADD(day, -@days, CAST(GETDATE() AS date))
GROUP BY Name
ORDER BY Requests DESC
GO
EXEC reports.usp_Top_amer @days = 30
GO
UPDATE dbo.Tenants SET Plan = 'premium' WHERE Region = 'amer' AND TenantID IN (SELECT TenantID FROM dbo.Usage GROUP BY TenantID HAVING SUM(Requests) > 1000000)
GO
SELECT @@ROWCOUNT AS upgraded_amer
GO
CREATE VIEW reports.Usage_apac
AS
SELECT t.Name, u.Day, u.Requests
FROM dbo.Tenants AS t
JOIN dbo.Usage AS u ON u.TenantID = t.TenantID
WHERE t.Region = 'apac'
GO
CREATE PROCEDURE reports.usp_Top_apac @days int = 7
AS
SELECT TOP (10) Name, SUM(Requests) AS Requests
FROM reports.Usage_apac
WHERE Day >= DATEADD(day, -@days, CAST(GETDATE() AS date))
GROUP BY Name
ORDER BY Requests DESC
GO
EXEC reports.usp_Top_apac @days = 30
GO
UPDATE dbo.Tenants SET Plan = 'premium' WHERE Region = 'apac' AND TenantID IN (SELECT TenantID FROM dbo.Usage GROUP BY TenantID HAVING SUM(Requests) > 1000000)
GO
SELECT @@ROWCOUNT AS upgraded_apac
GO
CREATE VIEW reports.Usage_latam
AS
SELECT t.Name, u.Day, u.Requests
FROM dbo.Tenants AS t
JOIN dbo.Usage AS u ON u.TenantID = t.TenantID
WHERE t.Region = 'latam'
GO
CREATE PROCEDURE reports.usp_Top_latam @days int = 7
AS
SELECT TOP (10) Name, SUM(Requests) AS Requests
FROM reports.Usage_latam
WHERE Day >= DATEADD(day, -@days, CAST(GETDATE() AS date))
GROUP BY Name
ORDER BY Requests DESC
GO
EXEC reports.usp_Top_latam @days = 30
GO
UPDATE dbo.Tenants SET Plan = 'premium' WHERE Region = 'latam' AND TenantID IN (SELECT TenantID FROM dbo.Usage GROUP BY TenantID HAVING SUM(Requests) > 1000000)
GO
SELECT @@ROWCOUNT AS upgraded_latam
GO
CREATE VIEW reports.Usage_anz
AS
SELECT t.Name, u.Day, u.Requests
FROM dbo.Tenants AS t
JOIN dbo.Usage AS u ON u.TenantID = t.TenantID
WHERE t.Region = 'anz'
GO
CREATE PROCEDURE reports.usp_Top_anz @days int = 7
AS
SELECT TOP (10) Name, SUM(Requests) AS Requests
FROM reports.Usage_anz
WHERE Day >= DATEADD(day, -@days, CAST(GETDATE() AS date))
GROUP BY Name
ORDER BY Requests DESC
GO
EXEC reports.usp_Top_anz @days = 30
GO
UPDATE dbo.Tenants SET Plan = 'premium' WHERE Region = 'anz' AND TenantID IN (SELECT TenantID FROM dbo.Usage GROUP BY TenantID HAVING SUM(Requests) > 1000000)
GO
SELECT @@ROWCOUNT AS upgraded_anz
GO
DELETE FROM dbo.Usage WHERE Day < DATEADD(year, -1, GETDATE())
GO
SET STATISTICS IO ON
GO
