-- Statements of DB2 for z/OS and of other dialects that the DB2 LUW grammar
-- refuses: a table space in a database on a storage group, a storage group on
-- volumes, T-SQL's TOP, MySQL's AUTO_INCREMENT and LIMIT with a comma, and
-- two typos.
CREATE TABLESPACE TS_ORD IN DB_ORD USING STOGROUP SG_ORD PRIQTY 720 SECQTY 720;
CREATE STOGROUP SG_ORD VOLUMES ('*') VCAT ORDCAT;
SELECT TOP 10 order_id, total FROM ord.orders ORDER BY total DESC;
CREATE TABLE ord.stage (id INT NOT NULL AUTO_INCREMENT, note VARCHAR(40));
SELECT order_id FROM ord.orders ORDER BY order_id LIMIT 5, 10;
UPDATE ord.orders SET status = 'C' WHERE;
SELECT order_id, FROM ord.orders;
