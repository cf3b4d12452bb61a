-- Deployment of the Sales web services and server endpoints: the SOAP
-- endpoint over HTTP with its web methods, the Service Broker and mirroring
-- endpoints over TCP, and the later changes of a release.
USE master
GO
CREATE ENDPOINT sales_soap
  AUTHORIZATION sales_admin
  STATE = STARTED
  AS HTTP (
    PATH = '/sales',
    AUTHENTICATION = (INTEGRATED, NTLM),
    PORTS = (CLEAR, SSL),
    SITE = 'sales01.corp.example.com',
    CLEAR_PORT = 8080,
    SSL_PORT = 8443,
    AUTH_REALM = NONE,
    DEFAULT_LOGON_DOMAIN = 'CORP',
    COMPRESSION = ENABLED
  )
  FOR SOAP (
    WEBMETHOD 'http://corp.example.com/sales'.'GetOrders'
      (NAME = 'Sales.dbo.usp_GetOrders', SCHEMA = STANDARD, FORMAT = ROWSETS_ONLY),
    WEBMETHOD 'GetCustomer'
      (NAME = 'Sales.dbo.usp_GetCustomer', FORMAT = ALL_RESULTS),
    BATCHES = DISABLED,
    WSDL = DEFAULT,
    SESSIONS = ENABLED,
    SESSION_TIMEOUT = 600,
    LOGIN_TYPE = WINDOWS,
    DATABASE = 'Sales',
    NAMESPACE = 'http://corp.example.com/sales',
    SCHEMA = STANDARD,
    CHARACTER_SET = XML,
    HEADER_LIMIT = 65536
  )
GO
CREATE ENDPOINT sales_reports
  STATE = STOPPED
  AS HTTP (PATH = '/reports', AUTHENTICATION = (BASIC, DIGEST), PORTS = (SSL), AUTH_REALM = 'Sales reports')
  FOR SOAP (
    WEBMETHOD 'MonthlyTotals' (NAME = 'Sales.rpt.usp_MonthlyTotals', SCHEMA = DEFAULT),
    WSDL = 'Sales.rpt.usp_ReportsWsdl',
    LOGIN_TYPE = MIXED,
    DATABASE = DEFAULT,
    NAMESPACE = DEFAULT
  )
GO
CREATE ENDPOINT sales_broker
  STATE = STARTED
  AS TCP (LISTENER_PORT = 4022, LISTENER_IP = ALL)
  FOR SERVICE_BROKER (AUTHENTICATION = WINDOWS KERBEROS, ENCRYPTION = REQUIRED ALGORITHM AES)
GO
CREATE ENDPOINT sales_mirroring
  STATE = STARTED
  AS TCP (LISTENER_PORT = 5022, LISTENER_IP = (10.20.0.15))
  FOR DATABASE_MIRRORING (ROLE = PARTNER, AUTHENTICATION = CERTIFICATE sales_mirror_cert)
GO
ALTER ENDPOINT sales_soap
  AS HTTP (PATH = '/sales/v2', COMPRESSION = DISABLED)
  FOR SOAP (
    ADD WEBMETHOD 'http://corp.example.com/sales'.'GetInvoices'
      (NAME = 'Sales.dbo.usp_GetInvoices', SCHEMA = NONE),
    ALTER WEBMETHOD 'GetCustomer' (NAME = 'Sales.dbo.usp_GetCustomer_v2', FORMAT = ROWSETS_ONLY),
    DROP WEBMETHOD 'http://corp.example.com/sales'.'GetOrders',
    SESSION_TIMEOUT = NEVER,
    HEADER_LIMIT = 131072
  )
GO
ALTER ENDPOINT sales_reports STATE = STARTED FOR SOAP (BATCHES = ENABLED, SESSIONS = DISABLED)
GO
ALTER ENDPOINT sales_broker STATE = STOPPED
GO
GRANT CONNECT ON ENDPOINT::sales_soap TO [CORP\SalesWeb]
GO
