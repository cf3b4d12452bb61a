-- Nightly maintenance of the order database through the command line
-- processor: configuration, loads, queries, data changes and utilities.
CONNECT TO orderdb USER ordadm USING 'secret';
UPDATE DB CFG FOR orderdb USING LOGPRIMARY 20 LOGSECOND 40;
UPDATE DBM CFG USING SHEAPTHRES 0;
GET DB CFG FOR orderdb SHOW DETAIL;
GET DBM CFG;
LIST TABLESPACES SHOW DETAIL;
LIST APPLICATIONS;
SET CURRENT SCHEMA = ord;
SET CURRENT ISOLATION = CS;
SET CURRENT QUERY OPTIMIZATION = 5;
/* Stage yesterday's orders from the extract file */
IMPORT FROM /data/in/orders.del OF DEL
  MODIFIED BY COLDEL| TIMESTAMPFORMAT="YYYY-MM-DD HH:MM:SS"
  COMMITCOUNT 1000
INSERT INTO ord.orders_stage;
DECLARE c_new CURSOR FOR
  SELECT order_id, cust_id, order_date, 'N', total
    FROM ord.orders_stage
WHERE order_date = CURRENT DATE - 1 DAY;
LOAD FROM c_new OF CURSOR INSERT INTO ord.orders NONRECOVERABLE;
SET INTEGRITY FOR ord.orders IMMEDIATE CHECKED;
SELECT o.order_id, o.total, c.cust_name
  FROM ord.orders o
  JOIN ord.customer c ON c.cust_id = o.cust_id
 WHERE o.order_date >= CURRENT DATE - 7 DAYS
 ORDER BY o.total DESC
FETCH FIRST 20 ROWS ONLY;
WITH recent (cust_id, n) AS (
    SELECT cust_id, COUNT(*) FROM ord.orders
     WHERE order_date > CURRENT DATE - 30 DAYS GROUP BY cust_id)
SELECT c.cust_name, r.n FROM recent r JOIN ord.customer c ON c.cust_id = r.cust_id;
VALUES NEXT VALUE FOR ord.seq_order;
INSERT INTO ord.customer (cust_name, email, credit_limit)
  VALUES ('Ada Systems', 'orders@ada.example', 5000.00),
('Bolt; Nut & Co', 'buy@bolt.example', 1200.50);
UPDATE ord.orders SET status = 'S' WHERE status = 'P' AND order_date < CURRENT DATE;
DELETE FROM ord.gtt_pending WHERE reason LIKE '%done%';
MERGE INTO ord.customer t
  USING (SELECT cust_name, email FROM ord.customer_stage) s
     ON t.email = s.email
  WHEN MATCHED THEN UPDATE SET t.cust_name = s.cust_name
WHEN NOT MATCHED THEN INSERT (cust_name, email) VALUES (s.cust_name, s.email);
SAVEPOINT before_purge ON ROLLBACK RETAIN CURSORS;
DELETE FROM ord.order_audit WHERE order_date < CURRENT DATE - 2 YEARS;
ROLLBACK TO SAVEPOINT before_purge;
RELEASE SAVEPOINT before_purge;
LOCK TABLE ord.orders IN SHARE MODE;
CALL ord.close_day (CURRENT DATE - 1 DAY, ?);
TRUNCATE TABLE ord.orders_stage IMMEDIATE;
REFRESH TABLE ord.mqt_daily_sales;
EXPORT TO /data/out/open_orders.ixf OF IXF
SELECT * FROM ord.v_open_orders;
REORG TABLE ord.orders INPLACE ALLOW WRITE ACCESS;
REORGCHK UPDATE STATISTICS ON TABLE ord.orders;
RUNSTATS ON TABLE ord.order_line AND INDEXES ALL;
XQUERY for $c in db2-fn:xmlcolumn('ORD.CUSTOMER_XML.DOC')/customer return $c/name;
COMMIT WORK;
BACKUP DATABASE orderdb ONLINE TO /backup COMPRESS INCLUDE LOGS;
PRUNE HISTORY 20250101 AND DELETE;
GET SNAPSHOT FOR TABLES ON orderdb;
CONNECT RESET;
TERMINATE;
