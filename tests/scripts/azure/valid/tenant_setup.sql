-- Azure SQL tenant database: schema and routine batches
CREATE TABLE dbo.Tenants (
    TenantID uniqueidentifier NOT NULL PRIMARY KEY DEFAULT NEWID(),
    Name nvarchar(200) NOT NULL,
    Plan varchar(20) NOT NULL
)
GO
CREATE TABLE dbo.Usage (
    TenantID uniqueidentifier NOT NULL,
    Day date NOT NULL,
    Requests bigint NOT NULL,
    CONSTRAINT PK_Usage PRIMARY KEY (TenantID, Day)
)
GO
CREATE PROCEDURE dbo.usp_RecordUsage @TenantID uniqueidentifier, @Requests bigint
AS
    UPDATE dbo.Usage SET Requests = Requests + @Requests
    WHERE TenantID = @TenantID AND Day = CAST(GETDATE() AS date)
    IF @@ROWCOUNT = 0
        INSERT INTO dbo.Usage (TenantID, Day, Requests)
        VALUES (@TenantID, CAST(GETDATE() AS date), @Requests)
GO
CREATE USER app_reader WITHOUT LOGIN
GO
EXEC sp_addrolemember N'db_datareader', N'app_reader'
GO
SELECT t.Name, SUM(u.Requests) AS Requests
FROM dbo.Tenants AS t JOIN dbo.Usage AS u ON u.TenantID = t.TenantID
GROUP BY t.Name
GO
DELETE FROM dbo.Usage WHERE Day < DATEADD(month, -6, GETDATE())
GO
