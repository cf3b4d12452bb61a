-- Nightly jobs: batches with several statements, control flow and cursors
DECLARE @cutoff datetime
SET @cutoff = DATEADD(day, -30, GETDATE())
DELETE FROM dbo.Orders WHERE OrderDate < @cutoff AND Total = 0
PRINT 'old empty orders removed'
GO
BEGIN TRANSACTION
UPDATE dbo.Customers SET Email = LOWER(Email) WHERE Email <> LOWER(Email)
IF @@ERROR <> 0
    ROLLBACK TRANSACTION
ELSE
    COMMIT TRANSACTION
GO
DECLARE order_cursor CURSOR LOCAL FAST_FORWARD FOR
    SELECT OrderID, Total FROM dbo.Orders WHERE Total > 1000
DECLARE @id int, @total money
OPEN order_cursor
FETCH NEXT FROM order_cursor INTO @id, @total
WHILE @@FETCH_STATUS = 0
BEGIN
    PRINT 'large order ' + CAST(@id AS varchar(20))
    FETCH NEXT FROM order_cursor INTO @id, @total
END
CLOSE order_cursor
DEALLOCATE order_cursor
GO
BEGIN TRY
    EXEC dbo.usp_AddOrder @CustomerID = 1, @Total = 25.00, @OrderID = NULL
END TRY
BEGIN CATCH
    RAISERROR ('order failed: %s', 16, 1, 'usp_AddOrder')
END CATCH
GO
EXEC sp_updatestats
GO
sp_who2
GO
WITH recent AS (
    SELECT CustomerID, MAX(OrderDate) AS LastOrder
    FROM dbo.Orders
    GROUP BY CustomerID
)
SELECT c.Name, r.LastOrder
FROM recent AS r JOIN dbo.Customers AS c ON c.CustomerID = r.CustomerID
ORDER BY r.LastOrder DESC
GO
SELECT TOP 10 @@ROWCOUNT AS n, OrderID FROM dbo.Orders ORDER BY Total DESC
GO
MERGE dbo.Customers AS t
USING staging.Customers AS s ON t.Email = s.Email
WHEN MATCHED THEN UPDATE SET t.Name = s.Name
WHEN NOT MATCHED THEN INSERT (Name, Email) VALUES (s.Name, s.Email);
GO
TRUNCATE TABLE staging.Customers
GO
WAITFOR DELAY '00:00:05'
GO
DBCC CHECKDB (Sales) WITH NO_INFOMSGS
GO
DBCC SHOW_STATISTICS ('dbo.Orders', IX_Orders_Customer)
GO
BACKUP DATABASE Sales TO DISK = 'D:\backup\sales.bak' WITH INIT
GO
BACKUP LOG Sales TO DISK = 'D:\backup\sales.trn'
GO
UPDATE STATISTICS dbo.Orders WITH FULLSCAN
GO
DROP TABLE dbo.OrderAudit_old, dbo.Orders_old
GO
DROP PROCEDURE dbo.usp_Legacy
GO
