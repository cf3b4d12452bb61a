-- Set-up of the reporting server: the attached and restored databases, the
-- audit of the reporting logins, the full-text search over the documents,
-- the messaging between the sales and reporting databases and the clean-up
-- of the objects the previous release left behind.
USE master
GO
CREATE DATABASE ReportArchive ON (FILENAME = 'R:\data\ReportArchive.mdf'), (FILENAME = 'R:\log\ReportArchive.ldf') FOR ATTACH
GO
CREATE DATABASE ReportStage
ON (NAME = ReportStage_data, FILENAME = 'R:\data\ReportStage.mdf', SIZE = 100MB)
LOG ON (NAME = ReportStage_log, FILENAME = 'R:\log\ReportStage.ldf', SIZE = 50MB)
WITH DB_CHAINING OFF, TRUSTWORTHY OFF
GO
CREATE DATABASE ReportDocs
ON PRIMARY (NAME = ReportDocs_data, FILENAME = 'R:\data\ReportDocs.mdf'),
FILEGROUP DocStream CONTAINS FILESTREAM (NAME = ReportDocs_stream, FILENAME = 'R:\stream\ReportDocs')
LOG ON (NAME = ReportDocs_log, FILENAME = 'R:\log\ReportDocs.ldf')
GO
ALTER DATABASE ReportStage MODIFY NAME = ReportStaging
GO
ALTER DATABASE ReportStaging SET RECOVERY SIMPLE
GO
ALTER DATABASE ReportStaging SET AUTO_CLOSE OFF, AUTO_UPDATE_STATISTICS ON
GO
ALTER DATABASE ReportStaging SET READ_ONLY WITH NO_WAIT
GO
ALTER DATABASE ReportStaging SET READ_WRITE
GO
ALTER DATABASE ReportStaging SET RESTRICTED_USER WITH ROLLBACK IMMEDIATE
GO
ALTER DATABASE ReportStaging MODIFY FILE (NAME = ReportStage_data, SIZE = 200MB, FILEGROWTH = 50MB)
GO
ALTER DATABASE ReportStaging ADD FILEGROUP Extracts
GO
ALTER DATABASE ReportStaging REMOVE FILEGROUP Extracts
GO
CREATE LOGIN report_svc WITH PASSWORD = 'Report#Svc2026', DEFAULT_DATABASE = ReportStaging, CHECK_POLICY = ON
GO
CREATE LOGIN report_audit WITH PASSWORD = 0x0100A1B2C3D4 HASHED, SID = 0x91D2C3E4F5A6B7C8D9E0F1A2B3C4D5E6
GO
CREATE SERVER AUDIT ReportAudit
  TO FILE (FILEPATH = 'R:\audit\', MAXSIZE = UNLIMITED, MAX_ROLLOVER_FILES = 10)
  WITH (QUEUE_DELAY = 2000, ON_FAILURE = SHUTDOWN, AUDIT_GUID = '5f0c3e4a-9b2d-4c1e-8a7f-2b3c4d5e6f70')
GO
CREATE SERVER AUDIT SecurityTrail TO SECURITY_LOG
GO
ALTER SERVER AUDIT ReportAudit TO FILE (MAX_ROLLOVER_FILES = 40)
GO
CREATE SERVER AUDIT SPECIFICATION ReportLogins
  FOR SERVER AUDIT ReportAudit
  ADD (FAILED_LOGIN_GROUP),
  ADD (SERVER_ROLE_MEMBER_CHANGE_GROUP),
  ADD (AUDIT_CHANGE_GROUP)
GO
ALTER SERVER AUDIT SPECIFICATION ReportLogins DROP (AUDIT_CHANGE_GROUP)
GO
ALTER SERVER AUDIT ReportAudit WITH (STATE = ON)
GO
USE ReportDocs
GO
CREATE USER report_svc FOR LOGIN report_svc
GO
CREATE DATABASE AUDIT SPECIFICATION DocReads
  FOR SERVER AUDIT ReportAudit
  ADD (SELECT ON SCHEMA::dbo BY report_svc),
  ADD (EXECUTE ON OBJECT::dbo.usp_FindDocs BY public)
  WITH (STATE = ON)
GO
ALTER DATABASE AUDIT SPECIFICATION DocReads WITH (STATE = OFF)
GO
CREATE TABLE dbo.Documents (
    DocID int IDENTITY(1, 1) NOT NULL CONSTRAINT PK_Documents PRIMARY KEY,
    Title nvarchar(200) NOT NULL,
    Body varbinary(max) NULL,
    Extension varchar(8) NOT NULL,
    Summary nvarchar(max) NULL
)
GO
CREATE FULLTEXT CATALOG DocsCatalog ON FILEGROUP [PRIMARY] IN PATH 'R:\fulltext' WITH ACCENT_SENSITIVITY = ON AUTHORIZATION dbo
GO
CREATE FULLTEXT STOPLIST DocsStoplist
GO
CREATE FULLTEXT STOPLIST DocsStoplistCopy FROM dbo.DocsStoplist AUTHORIZATION dbo
GO
ALTER FULLTEXT STOPLIST DocsStoplist ADD 'report' LANGUAGE 'English'
GO
ALTER FULLTEXT STOPLIST DocsStoplist DROP 'report' LANGUAGE 'English'
GO
ALTER FULLTEXT STOPLIST DocsStoplistCopy DROP ALL
GO
CREATE FULLTEXT INDEX ON dbo.Documents (Title LANGUAGE 1033, Body TYPE COLUMN Extension LANGUAGE 1033, Summary)
  KEY INDEX PK_Documents ON DocsCatalog
  WITH CHANGE_TRACKING OFF, NO POPULATION
GO
ALTER FULLTEXT INDEX ON dbo.Documents ADD (Summary)
GO
ALTER FULLTEXT INDEX ON dbo.Documents SET STOPLIST DocsStoplist
GO
ALTER FULLTEXT INDEX ON dbo.Documents START INCREMENTAL POPULATION
GO
ALTER FULLTEXT INDEX ON dbo.Documents STOP POPULATION
GO
ALTER FULLTEXT INDEX ON dbo.Documents DISABLE
GO
ALTER FULLTEXT INDEX ON dbo.Documents ENABLE
GO
ALTER FULLTEXT CATALOG DocsCatalog AS DEFAULT
GO
SELECT d.DocID, d.Title FROM dbo.Documents AS d WHERE CONTAINS(Title, N'"quarterly report"', LANGUAGE 1033)
GO
SELECT k.[KEY], k.RANK FROM FREETEXTTABLE(dbo.Documents, Summary, N'revenue growth', 10) AS k ORDER BY k.RANK DESC
GO
CREATE MESSAGE TYPE [//Reports/Request] AUTHORIZATION dbo VALIDATION = VALID_XML WITH SCHEMA COLLECTION dbo.ReportRequestSchema
GO
CREATE CONTRACT [//Reports/RequestContract] AUTHORIZATION dbo ([//Reports/Request] SENT BY ANY)
GO
CREATE QUEUE dbo.ReportQueue WITH STATUS = OFF ON [PRIMARY]
GO
ALTER QUEUE dbo.ReportQueue WITH STATUS = ON, RETENTION = ON
GO
CREATE SERVICE [//Reports/RequestService] AUTHORIZATION dbo ON QUEUE dbo.ReportQueue ([//Reports/RequestContract], [DEFAULT])
GO
ALTER SERVICE [//Reports/RequestService] ON QUEUE dbo.ReportQueue (DROP CONTRACT [DEFAULT])
GO
CREATE ROUTE SalesRoute AUTHORIZATION dbo
  WITH SERVICE_NAME = '//Sales/OrderService', BROKER_INSTANCE = 'D8D4D268-02A3-4C62-8F91-634B89C1E315',
       LIFETIME = 259200, ADDRESS = 'TCP://sales01:4022'
GO
DECLARE @h uniqueidentifier, @g uniqueidentifier
BEGIN TRANSACTION
WAITFOR (GET CONVERSATION GROUP @g FROM dbo.ReportQueue), TIMEOUT 1000
BEGIN CONVERSATION TIMER (@h) TIMEOUT = 120
MOVE CONVERSATION @h TO @g
END CONVERSATION @h WITH ERROR = 50001 DESCRIPTION = 'Report request timed out'
COMMIT TRANSACTION
GO
DECLARE @h uniqueidentifier
RECEIVE TOP (10) conversation_handle, message_type_name, CAST(message_body AS xml) AS body
FROM dbo.ReportQueue WHERE conversation_group_id = @h
GO
CREATE EVENT NOTIFICATION QueueActivation ON QUEUE dbo.ReportQueue FOR QUEUE_ACTIVATION TO SERVICE '//Reports/RequestService', 'current database'
GO
CREATE STATISTICS ST_Documents_Extension ON dbo.Documents (Extension) WITH SAMPLE 50000 ROWS, NORECOMPUTE
GO
CREATE UNIQUE NONCLUSTERED INDEX UX_Documents_Title ON dbo.Documents (Title)
  WITH (IGNORE_DUP_KEY = ON, ALLOW_ROW_LOCKS = ON, ALLOW_PAGE_LOCKS = OFF)
GO
CREATE VIEW dbo.vDocumentTitles WITH ENCRYPTION
AS
SELECT DocID, Title, Extension FROM dbo.Documents
GO
ALTER TABLE dbo.Documents ADD CreatedBy sysname NOT NULL CONSTRAINT DF_Documents_CreatedBy DEFAULT SUSER_SNAME() WITH VALUES
GO
ALTER TABLE dbo.Documents ADD CONSTRAINT UQ_Documents_Title_Ext UNIQUE NONCLUSTERED (Title, Extension)
GO
ALTER TABLE dbo.Documents ALTER COLUMN Summary ADD SPARSE
GO
ALTER TABLE dbo.Documents DROP CONSTRAINT UQ_Documents_Title_Ext, COLUMN CreatedBy
GO
GRANT SELECT ON dbo.vDocumentTitles TO report_svc
GO
GRANT SEND ON SERVICE::[//Reports/RequestService] TO report_svc
GO
GRANT RECEIVE ON dbo.ReportQueue TO report_svc
GO
GRANT TAKE OWNERSHIP ON dbo.Documents TO report_svc
GO
GRANT REFERENCES ON XML SCHEMA COLLECTION::dbo.ReportRequestSchema TO report_svc
GO
GRANT VIEW DEFINITION ON FULLTEXT CATALOG::DocsCatalog TO report_svc
GO
DENY ALTER ON SCHEMA::dbo TO report_svc
GO
DENY TAKE OWNERSHIP ON dbo.Documents TO report_svc CASCADE
GO
REVOKE SEND ON SERVICE::[//Reports/RequestService] FROM report_svc
GO
REVOKE SELECT ON dbo.vDocumentTitles (Title) TO report_svc
GO
DROP SERVICE [//Reports/RequestService]
GO
DROP FULLTEXT STOPLIST DocsStoplistCopy
GO
DROP USER report_svc
GO
DROP VIEW dbo.vDocumentTitles
GO
DROP INDEX UX_Documents_Title ON dbo.Documents
GO
DROP EVENT NOTIFICATION QueueActivation ON QUEUE dbo.ReportQueue
GO
USE master
GO
DROP ENDPOINT BrokerEndpoint
GO
DROP SERVER AUDIT SecurityTrail
GO
DROP DATABASE ReportStaging, ReportArchive
GO
