-- Backup and restore jobs of the Inventory and Sales databases, the feed
-- loads of the night and the tape devices they use.
USE master
GO
EXEC sp_addumpdevice 'disk', 'InventoryDump', 'G:\dump\inventory.bak'
GO
BACKUP DATABASE Inventory TO InventoryDump WITH INIT, NAME = 'Inventory full', DESCRIPTION = 'Nightly full backup'
GO
BACKUP DATABASE Inventory TO DISK = 'G:\backup\inventory_full_1.bak', DISK = 'G:\backup\inventory_full_2.bak'
  WITH FORMAT, MEDIANAME = 'InventorySet', COMPRESSION, CHECKSUM, BUFFERCOUNT = 64, MAXTRANSFERSIZE = 4194304, STATS = 5
GO
BACKUP DATABASE Inventory TO DISK = 'G:\backup\inventory_diff.bak' WITH DIFFERENTIAL, NOINIT, SKIP, CHECKSUM
GO
BACKUP DATABASE Inventory FILEGROUP = 'Archive' TO DISK = 'G:\backup\inventory_archive.bak' WITH COPY_ONLY
GO
BACKUP DATABASE Inventory FILE = 'Inventory_hot1' TO DISK = 'G:\backup\inventory_hot1.bak'
GO
BACKUP DATABASE Inventory READ_WRITE_FILEGROUPS TO DISK = 'G:\backup\inventory_rw.bak' WITH DIFFERENTIAL
GO
BACKUP DATABASE Sales TO DISK = 'G:\backup\sales_enc.bak' WITH COMPRESSION, MEDIAPASSWORD = 'Media#Set1'
GO
BACKUP DATABASE Sales TO TAPE = '\\.\Tape0' WITH UNLOAD, REWIND, BLOCKSIZE = 65536, RETAINDAYS = 14
GO
BACKUP DATABASE Sales TO DISK = 'G:\backup\sales_expiring.bak' WITH EXPIREDATE = '2027-01-31', PASSWORD = 'Backup#Set1'
GO
BACKUP LOG Inventory TO DISK = 'G:\backup\inventory_log.trn' WITH NOINIT, COMPRESSION, CHECKSUM
GO
BACKUP LOG Inventory TO DISK = 'G:\backup\inventory_tail.trn' WITH NO_TRUNCATE, NORECOVERY
GO
BACKUP LOG Inventory TO DISK = 'G:\backup\inventory_standby.trn' WITH STANDBY = 'G:\backup\inventory_undo.dat'
GO
BACKUP LOG Sales TO DISK = 'G:\backup\sales_log_copy.trn' WITH COPY_ONLY, CONTINUE_AFTER_ERROR
GO
DECLARE @file nvarchar(260), @db sysname, @stats int
SET @db = N'Sales'
SET @stats = 10
SET @file = N'G:\backup\sales_' + CONVERT(nvarchar(8), GETDATE(), 112) + N'.bak'
BACKUP DATABASE @db TO DISK = @file WITH INIT, STATS = @stats
GO
RESTORE LABELONLY FROM DISK = 'G:\backup\inventory_full_1.bak'
GO
RESTORE HEADERONLY FROM InventoryDump
GO
RESTORE FILELISTONLY FROM DISK = 'G:\backup\inventory_full_1.bak', DISK = 'G:\backup\inventory_full_2.bak'
GO
RESTORE VERIFYONLY FROM DISK = 'G:\backup\inventory_diff.bak' WITH FILE = 1, NOUNLOAD, LOADHISTORY
GO
RESTORE DATABASE InventoryTest FROM DISK = 'G:\backup\inventory_full_1.bak', DISK = 'G:\backup\inventory_full_2.bak'
  WITH MOVE 'Inventory_data' TO 'T:\data\InventoryTest.mdf',
       MOVE 'Inventory_archive' TO 'T:\data\InventoryTest_archive.ndf',
       MOVE 'Inventory_hot1' TO 'T:\data\InventoryTest_hot1.ndf',
       MOVE 'Inventory_log' TO 'T:\log\InventoryTest.ldf',
       NORECOVERY, REPLACE, STATS = 10, CHECKSUM
GO
RESTORE DATABASE InventoryTest FROM DISK = 'G:\backup\inventory_diff.bak' WITH NORECOVERY
GO
RESTORE LOG InventoryTest FROM DISK = 'G:\backup\inventory_log.trn' WITH NORECOVERY, STOPATMARK = 'lx_reload'
GO
RESTORE LOG InventoryTest FROM DISK = 'G:\backup\inventory_tail.trn' WITH RECOVERY, STOPBEFOREMARK = 'lx_purge' AFTER '2026-12-18T22:00:00'
GO
RESTORE DATABASE InventoryTest WITH RECOVERY
GO
RESTORE DATABASE Inventory FILEGROUP = 'Archive' FROM DISK = 'G:\backup\inventory_archive.bak' WITH PARTIAL, NORECOVERY
GO
RESTORE DATABASE Inventory PAGE = '1:57, 1:202' FROM DISK = 'G:\backup\inventory_full_1.bak' WITH NORECOVERY
GO
RESTORE DATABASE Sales FROM DISK = 'G:\backup\sales_enc.bak' WITH STANDBY = 'G:\backup\sales_undo.dat', KEEP_REPLICATION
GO
RESTORE DATABASE Sales FROM DATABASE_SNAPSHOT = 'Sales_snapshot_0600'
GO
RESTORE DATABASE Sales FROM TAPE = '\\.\Tape0' WITH FILE = 2, UNLOAD, RESTRICTED_USER, ENABLE_BROKER
GO
RESTORE REWINDONLY FROM TAPE = '\\.\Tape0'
GO
RESTORE MASTER KEY FROM FILE = 'D:\keys\sales_master.key' DECRYPTION BY PASSWORD = 'Sales#KeyExport'
  ENCRYPTION BY PASSWORD = 'Sales#DbKey2027' FORCE
GO
RESTORE SERVICE MASTER KEY FROM FILE = 'D:\keys\service_master.key' DECRYPTION BY PASSWORD = 'Svc#Backup1'
GO
USE Inventory
GO
BULK INSERT dbo.Movements FROM 'G:\feeds\movements.dat'
  WITH (DATAFILETYPE = 'native', TABLOCK, BATCHSIZE = 100000, CHECK_CONSTRAINTS, FIRE_TRIGGERS)
GO
BULK INSERT Inventory.dbo.Items FROM '\\feeds01\drop\items.csv'
  WITH (FIELDTERMINATOR = ';', ROWTERMINATOR = '0x0a', CODEPAGE = '65001', FIRSTROW = 2, LASTROW = 500000,
        MAXERRORS = 10, ERRORFILE = 'G:\feeds\items.err', KEEPNULLS, KEEPIDENTITY)
GO
BULK INSERT dbo.Stock FROM 'G:\feeds\stock.txt' WITH (FORMATFILE = 'G:\feeds\stock.fmt', ROWS_PER_BATCH = 20000, ORDER (WarehouseID, ItemID))
GO
BULK INSERT dbo.Warehouses FROM 'G:\feeds\warehouses.txt' WITH (DATAFILETYPE = 'widechar', KILOBYTES_PER_BATCH = 512)
GO
