-- Loading data and maintenance: COPY with inline data as written by
-- pg_dump, settings, EXPLAIN, VACUUM and the other utility statements.
SET client_encoding = 'UTF8';
SET standard_conforming_strings = off;
SET check_function_bodies = false;
SET client_min_messages = warning;
SET default_with_oids = false;
SET statement_timeout = 0;
SET search_path = shop, pg_catalog;
SET LOCAL work_mem TO '64MB';
SET SESSION datestyle TO iso, ymd;
SET TIME ZONE 'Europe/Berlin';
SET TIME ZONE LOCAL;
SET ROLE shop_admin;
SET ROLE NONE;
SET SESSION AUTHORIZATION shop_owner;
SET SESSION AUTHORIZATION DEFAULT;
RESET work_mem;
RESET ALL;
RESET ROLE;
RESET SESSION AUTHORIZATION;
RESET TIME ZONE;
SHOW work_mem;
SHOW ALL;
DISCARD ALL;
DISCARD PLANS;
DISCARD TEMP;
COPY categories (id, name) FROM stdin;
1	Tea
2	Coffee
3	Cocoa; with a semicolon
4	'quoted'
\.
COPY products (id, name, price) FROM stdin;
1	Green tea	4.50
2	Black tea	3.90
\.
COPY orders FROM '/var/lib/shop/orders.csv' WITH CSV HEADER;
COPY orders FROM '/var/lib/shop/orders.csv' WITH CSV HEADER QUOTE AS '"' ESCAPE AS E'\\' FORCE NOT NULL customer_id;
COPY orders TO '/tmp/orders.txt' DELIMITER AS '|' NULL AS '';
COPY orders TO STDOUT WITH BINARY;
COPY orders TO STDOUT OIDS;
COPY orders (id, total) TO STDOUT WITH CSV FORCE QUOTE total;
COPY orders TO STDOUT (FORMAT 'csv', HEADER TRUE, DELIMITER ';', QUOTE '"', FORCE_QUOTE *);
COPY orders FROM STDIN (FORMAT 'text', NULL '\N', ESCAPE E'\\', FORCE_NOT_NULL (customer_id));
1	10	\N
\.
COPY (SELECT id, total FROM orders WHERE total > 100) TO '/tmp/big_orders.csv' WITH CSV;
COPY tags FROM STDIN WITH DELIMITER ',';
7,new
8,sale
\.
EXPLAIN SELECT * FROM orders WHERE id = 1;
EXPLAIN ANALYZE SELECT * FROM orders;
EXPLAIN ANALYZE VERBOSE SELECT * FROM orders;
EXPLAIN ANALYZE TRUE, COSTS FALSE, FORMAT JSON SELECT count(*) FROM orders;
EXPLAIN VERBOSE, BUFFERS TRUE, FORMAT YAML UPDATE orders SET total = 0 WHERE id = 1;
EXPLAIN FORMAT XML DELETE FROM orders WHERE id = 1;
EXPLAIN INSERT INTO tags VALUES (1, 'x');
EXPLAIN EXECUTE find_product (1);
VACUUM;
VACUUM FULL;
VACUUM FULL FREEZE VERBOSE ANALYZE orders;
VACUUM ANALYZE orders (id, total);
VACUUM (VERBOSE, ANALYZE) orders;
VACUUM (FULL) orders (total);
ANALYZE;
ANALYZE VERBOSE orders;
ANALYZE orders (id, customer_id);
CLUSTER;
CLUSTER VERBOSE;
CLUSTER orders USING orders_pkey;
CLUSTER orders_pkey ON orders;
CHECKPOINT;
REINDEX TABLE orders;
REINDEX INDEX orders_pkey FORCE;
REINDEX DATABASE shop;
REINDEX SYSTEM shop;
LISTEN order_events;
NOTIFY order_events;
NOTIFY order_events, 'order 42 paid';
UNLISTEN order_events;
UNLISTEN *;
LOAD 'auto_explain';
REASSIGN OWNED BY old_admin, temp_admin TO shop_owner;
COMMENT ON TABLE orders IS 'Customer orders';
COMMENT ON COLUMN orders.total IS 'Sum of the order lines';
COMMENT ON COLUMN shop.orders.total IS NULL;
COMMENT ON INDEX orders_pkey IS 'Primary key';
COMMENT ON FUNCTION add_tag(integer, text) IS 'Adds a tag';
COMMENT ON CONSTRAINT fk_orders_customer ON orders IS 'Every order has a customer';
COMMENT ON TRIGGER orders_audit ON orders IS 'Writes the audit log';
COMMENT ON SCHEMA shop IS 'The shop';
COMMENT ON LARGE OBJECT 1234 IS 'An image';
COMMENT ON CAST (text AS integer) IS 'Parses numbers';
COMMENT ON AGGREGATE median(numeric) IS 'The median';
COMMENT ON TEXT SEARCH CONFIGURATION shop_fts IS 'Product search';
COMMENT ON OPERATOR CLASS int_ops USING btree IS 'Integer ordering';
DO $$ BEGIN PERFORM refresh_stats(); END $$;
DO LANGUAGE plpgsql $$ DECLARE n integer; BEGIN SELECT count(*) INTO n FROM orders; END $$;
