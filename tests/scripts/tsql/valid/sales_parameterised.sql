/* Batches with directives, parameter lists, labels and GO counts */
zk7pragma set_quoted_identifier on
GO
(@customer int, @since datetime)
SELECT OrderID, Total FROM dbo.Orders
WHERE CustomerID = @customer AND OrderDate >= @since
GO
(@name nvarchar(100))
GO
retry:
EXEC dbo.usp_Sync
IF @@ERROR <> 0 GOTO retry
GO
SELECT @@SERVERNAME AS server_name, @@VERSION AS version
GO 2
SET TRANSACTION ISOLATION LEVEL SNAPSHOT
GO
SAVE TRANSACTION before_cleanup
GO
SELECT "quoted name" FROM [dbo].[Odd Table]]Name]
GO
INSERT INTO dbo.Customers (Name, Email)
SELECT N'Zoë', 'zoe@example.com'
GO
