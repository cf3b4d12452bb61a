-- NZPLSQL procedures kept whole, semicolons of their bodies included.
CREATE OR REPLACE PROCEDURE sp_refresh_sales(INTEGER)
RETURNS INTEGER
LANGUAGE NZPLSQL AS
BEGIN_PROC
    DECLARE
        p_year ALIAS FOR $1;
        n_rows INTEGER := 0;
        r RECORD;
    BEGIN
        DELETE FROM stage_sales;
        INSERT INTO stage_sales SELECT * FROM fact_sales WHERE EXTRACT(YEAR FROM sale_ts) = p_year;
        n_rows := ROW_COUNT;
        FOR r IN SELECT region_code, SUM(amount) AS total FROM v_sales_by_region GROUP BY 1 LOOP
            IF r.total > 1000000 THEN
                RAISE NOTICE 'Region % above target: %', r.region_code, r.total;
            ELSIF r.total < 0 THEN
                RAISE EXCEPTION 'Negative total in %', r.region_code;
            END IF;
        END LOOP;
        RETURN n_rows;
    EXCEPTION WHEN OTHERS THEN
        RAISE NOTICE 'refresh failed: %', SQLERRM;
        RETURN -1;
    END;
END_PROC;
CREATE PROCEDURE sp_audit(VARCHAR(20))
RETURNS INTEGER
EXECUTE AS CALLER
LANGUAGE NZPLSQL AS
BEGIN_PROC
    DECLARE
        v_tag ALIAS FOR $1;
        i INTEGER;
    BEGIN
        i := 0;
        WHILE i < 3 LOOP
            i := i + 1;
            EXECUTE IMMEDIATE 'INSERT INTO audit_log VALUES (' || i || ', ''' || v_tag || ''')';
        END LOOP;
        RETURN i;
    END;
END_PROC;
ALTER PROCEDURE sp_audit(VARCHAR(20)) OWNER TO etl_user;
ALTER PROCEDURE sp_refresh_sales(INTEGER) RETURNS INTEGER AS
BEGIN_PROC
    BEGIN
        RETURN 0;
    END;
END_PROC;
DROP PROCEDURE sp_audit(VARCHAR(20));
SELECT sp_refresh_sales(2026);
