-- Statements of newer appliance releases and of other habits that the
-- Netezza grammar refuses: schemas, random distribution, LIKE tables,
-- multi-row VALUES, time travel and MERGE.
SET CATALOG retaildw;	SET SCHEMA admin;
CREATE SCHEMA stock AUTHORIZATION dw_owner;
CREATE TABLE stock.stage_random (id INTEGER, payload VARCHAR(200)) DISTRIBUTE ON RANDOM;
CREATE TABLE stock.stage_copy (LIKE stock.fact_stock);
INSERT INTO stock.stage_random VALUES (1, 'a'), (2, 'b'),
    (3, 'c');
/* time travel of a temporal table */
SELECT * FROM stock.fact_stock FOR SYSTEM_TIME AS OF '2026-12-01 00:00:00' WHERE product_id = 7;
ALTER TABLE stock.fact_stock DATA_VERSION_RETENTION_TIME 30;
MERGE INTO stock.fact_stock f USING stock.stage_random s ON f.product_id = s.id
WHEN MATCHED THEN UPDATE SET on_hand = 0
WHEN NOT MATCHED THEN INSERT (product_id) VALUES (s.id);
EXECUTE sp_refresh_sales(2026);
CREATE OR REPLACE PROCEDURE sp_skip_nulls(INTEGER)
RETURNS INTEGER
LANGUAGE NZPLSQL AS
BEGIN_PROC
    DECLARE
        r RECORD;
    BEGIN
        FOR r IN SELECT amount FROM fact_sales LOOP
            IF r.amount IS NULL THEN
                CONTINUE;
            END IF;
        END LOOP;
        RETURN 0;
    END;
END_PROC;
