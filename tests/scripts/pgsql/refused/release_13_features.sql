-- Release script using statements of PostgreSQL 10 to 15 that the grammar does not know
CREATE STATISTICS st_ab (dependencies) ON a, b FROM measurements;
ALTER STATISTICS st_ab SET STATISTICS 100;
   CREATE PUBLICATION pub_all FOR ALL TABLES;
CREATE	SUBSCRIPTION	sub1	CONNECTION 'host=db1 dbname=shop' PUBLICATION pub_all;
/* row level security */ CREATE POLICY p_owner ON orders USING (owner = current_user);
ALTER TABLE orders ENABLE ROW LEVEL SECURITY;

CREATE PROCEDURE archive_orders() LANGUAGE sql AS $$ DELETE FROM orders WHERE placed < now() - interval '1 year' $$;
CALL archive_orders();
CREATE TABLE measurements_2024_01 PARTITION OF measurements
    FOR VALUES FROM ('2024-01-01') TO ('2024-02-01');
MERGE INTO stock t USING incoming s ON t.id = s.id WHEN MATCHED THEN UPDATE SET qty = t.qty + s.qty WHEN NOT MATCHED THEN INSERT (id, qty) VALUES (s.id, s.qty);
-- extensions
CREATE EXTENSION IF NOT EXISTS pg_trgm WITH SCHEMA public;
REFRESH MATERIALIZED VIEW CONCURRENTLY mv_sales; -- nightly
SELECT * FROM orders TABLESAMPLE SYSTEM (10);
INSERT INTO tags VALUES (1, 'new') ON CONFLICT (id) DO NOTHING; ALTER SYSTEM SET work_mem = '64MB';
