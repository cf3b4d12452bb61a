-- Server administration of MySQL 8.0 that the grammar does not know
ALTER INSTANCE ROTATE INNODB MASTER KEY;
CREATE RESOURCE GROUP batch TYPE = USER VCPU = 2-3 THREAD_PRIORITY = 10;
   CLONE INSTANCE FROM 'clone_user'@'donor.example.com':3306 IDENTIFIED BY 'clone_pw';
INSTALL	COMPONENT	'file://component_validate_password';
# spatial reference systems
CREATE SPATIAL REFERENCE SYSTEM 4120 NAME 'Greek' DEFINITION 'GEOGCS["Greek",DATUM["Greek",SPHEROID["Bessel 1841",6377397.155,299.1528128]],PRIMEM["Greenwich",0],UNIT["degree",0.01745329251994328]]';
SET PERSIST max_connections = 500;
/* roles */ CREATE ROLE 'reader', 'writer';
GRANT 'reader' TO 'app'@'%';
SET DEFAULT ROLE ALL TO 'app'@'%'; -- for every login

WITH RECURSIVE c (n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM c WHERE n < 5)
SELECT n
  FROM c;
SELECT ROW_NUMBER() OVER w AS rn, a FROM t WINDOW w AS (ORDER BY a);
TABLE orders;
VALUES ROW(1, 2), ROW(3, 4);
CHANGE REPLICATION SOURCE TO SOURCE_HOST = 'db2', SOURCE_PORT = 3306; START REPLICA;
RESTART;
