-- Stored procedures of the load framework: partition maintenance, audit
-- logging, retry loops and dynamic statements, with their calls.
CREATE OR REPLACE PROCEDURE sp_log_step(VARCHAR(64), VARCHAR(400), INTEGER)
RETURNS INTEGER
LANGUAGE NZPLSQL AS
BEGIN_PROC
    DECLARE
        p_step ALIAS FOR $1;
        p_text ALIAS FOR $2;
        p_rows ALIAS FOR $3;
        v_run_id BIGINT;
    BEGIN
        v_run_id := NEXT VALUE FOR etl.run_seq;
        INSERT INTO etl.step_log (run_id, step_name, step_text, row_count, logged_at)
        VALUES (v_run_id, p_step, p_text, p_rows, NOW());
        RETURN v_run_id;
    END;
END_PROC;
CREATE OR REPLACE PROCEDURE sp_purge_old_partitions(INTEGER)
RETURNS INTEGER
EXECUTE AS OWNER
LANGUAGE NZPLSQL AS
BEGIN_PROC
    DECLARE
        p_keep_months ALIAS FOR $1;
        c_min_keep CONSTANT INTEGER := 3;
        v_cutoff DATE;
        v_deleted INTEGER := 0;
        v_sql VARCHAR(1000);
        r RECORD;
    BEGIN
        IF p_keep_months IS NULL OR p_keep_months < c_min_keep THEN
            RAISE EXCEPTION 'keep at least % months, got %', c_min_keep, p_keep_months;
        END IF;
        v_cutoff := ADD_MONTHS(DATE_TRUNC('month', CURRENT_DATE), 0 - p_keep_months);
        FOR r IN SELECT tablename FROM _v_table WHERE tablename LIKE 'FACT_%' LOOP
            v_sql := 'DELETE FROM ' || r.tablename || ' WHERE load_date < ''' || v_cutoff || '''';
            EXECUTE IMMEDIATE v_sql;
            v_deleted := v_deleted + ROW_COUNT;
            RAISE NOTICE 'purged % rows from %', ROW_COUNT, r.tablename;
        END LOOP;
        CALL sp_log_step('purge', 'cutoff ' || v_cutoff, v_deleted);
        RETURN v_deleted;
    EXCEPTION WHEN OTHERS THEN
        RAISE NOTICE 'purge stopped: %', SQLERRM;
        RETURN -1;
    END;
END_PROC;
CREATE OR REPLACE PROCEDURE sp_wait_for_file(VARCHAR(256), INTEGER)
RETURNS INTEGER
LANGUAGE NZPLSQL AS
BEGIN_PROC
    DECLARE
        p_name ALIAS FOR $1;
        p_tries ALIAS FOR $2;
        v_attempt INTEGER := 0;
        v_found INTEGER := 0;
    BEGIN
        <<poll>>
        LOOP
            v_attempt := v_attempt + 1;
            SELECT COUNT(*) INTO v_found FROM etl.inbound_files WHERE file_name = p_name AND arrived = TRUE;
            EXIT poll WHEN v_found > 0;
            EXIT WHEN v_attempt >= p_tries;
            RAISE DEBUG 'attempt % for %', v_attempt, p_name;
        END LOOP;
        IF v_found = 0 THEN
            RETURN 0;
        ELSE
            RETURN v_attempt;
        END IF;
    END;
END_PROC;
CREATE OR REPLACE PROCEDURE sp_fill_calendar(DATE, DATE)
RETURNS INTEGER
LANGUAGE NZPLSQL AS
BEGIN_PROC
    DECLARE
        p_from ALIAS FOR $1;
        p_to ALIAS FOR $2;
        v_days INTEGER;
        v_day DATE;
        v_weekday INTEGER;
    BEGIN
        v_days := p_to - p_from;
        FOR i IN 0 .. v_days LOOP
            v_day := p_from + i;
            v_weekday := DATE_PART('dow', v_day);
            INSERT INTO dim_date (calendar_date, weekday_no, is_weekend)
            VALUES (v_day, v_weekday, CASE WHEN v_weekday IN (0, 6) THEN TRUE ELSE FALSE END);
        END LOOP;
        FOR i IN REVERSE 1 .. 3 LOOP
            RAISE NOTICE 'countdown %', i;
        END LOOP;
        RETURN v_days + 1;
    END;
END_PROC;
CREATE OR REPLACE PROCEDURE sp_rebuild_aggregates()
RETURNS INTEGER
LANGUAGE NZPLSQL AS
BEGIN_PROC
    DECLARE
        v_tables VARRAY(4) OF VARCHAR(128);
        v_total INTEGER := 0;
        v_rows INTEGER;
        v_name VARCHAR(128);
        i INTEGER := 1;
    BEGIN
        v_tables(1) := 'AGG_SALES_DAY';
        v_tables(2) := 'AGG_SALES_MONTH';
        v_tables(3) := 'AGG_STOCK_DAY';
        v_tables(4) := 'AGG_RETURNS_MONTH';
        WHILE i <= 4 LOOP
            v_name := v_tables(i);
            EXECUTE IMMEDIATE 'TRUNCATE TABLE ' || v_name;
            EXECUTE IMMEDIATE 'INSERT INTO ' || v_name || ' SELECT * FROM V_' || v_name;
            v_rows := ROW_COUNT;
            v_total := v_total + v_rows;
            i := i + 1;
        END LOOP;
        RETURN v_total;
    END;
END_PROC;
CREATE OR REPLACE PROCEDURE sp_apply_price_changes(DATE)
RETURNS INTEGER
LANGUAGE NZPLSQL AS
BEGIN_PROC
    DECLARE
        p_day ALIAS FOR $1;
        v_old dim_product.list_price%TYPE;
        v_row dim_product%ROWTYPE;
        v_changed INTEGER := 0;
        r RECORD;
    BEGIN
        FOR r IN SELECT product_id, new_price FROM stage.price_changes WHERE valid_from = p_day LOOP
            SELECT list_price INTO v_old FROM dim_product WHERE product_id = r.product_id;
            IF NOT FOUND THEN
                RAISE NOTICE 'unknown product %', r.product_id;
            ELSIF v_old <> r.new_price THEN
                UPDATE dim_product SET list_price = r.new_price, price_changed_at = NOW() WHERE product_id = r.product_id;
                v_changed := v_changed + 1;
            END IF;
        END LOOP;
        DECLARE
            v_share NUMERIC(5,2);
        BEGIN
            v_share := v_changed * 100.0 / (SELECT COUNT(*) FROM dim_product);
            RAISE NOTICE 'changed % products (% percent)', v_changed, v_share;
        EXCEPTION WHEN OTHERS THEN
            RAISE NOTICE 'no share computed';
        END;
        RETURN v_changed;
    END;
END_PROC;
CREATE OR REPLACE PROCEDURE sp_dynamic_counts(VARCHAR(128))
RETURNS REFTABLE(etl.count_result)
LANGUAGE NZPLSQL AS
BEGIN_PROC
    DECLARE
        p_schema ALIAS FOR $1;
        r RECORD;
        v_count BIGINT;
    BEGIN
        FOR r IN EXECUTE 'SELECT tablename FROM _v_table WHERE schema = ''' || UPPER(p_schema) || '''' LOOP
            v_count := COUNT(*) FROM _v_table WHERE tablename = r.tablename;
            EXECUTE IMMEDIATE 'INSERT INTO ' || REFTABLENAME || ' VALUES (''' || r.tablename || ''', ' || v_count || ')';
        END LOOP;
        RETURN REFTABLE;
    END;
END_PROC;
CREATE OR REPLACE PROCEDURE sp_nested_retry(INTEGER)
RETURNS INTEGER
LANGUAGE NZPLSQL AS
BEGIN_PROC
    DECLARE
        p_max ALIAS FOR $1;
        v_try INTEGER := 0;
        v_done BOOLEAN := FALSE;
    BEGIN
        <<outer_loop>>
        WHILE NOT v_done LOOP
            v_try := v_try + 1;
            <<inner_loop>>
            FOR j IN 1 .. 5 LOOP
                IF j = 3 THEN
                    ITERATE inner_loop;
                END IF;
                EXIT outer_loop WHEN v_try > p_max;
            END LOOP;
            v_done := v_try >= 2;
        END LOOP;
        RETURN v_try;
    END;
END_PROC;
ALTER PROCEDURE sp_wait_for_file(VARCHAR(256), INTEGER) OWNER TO etl_batch;
ALTER PROCEDURE sp_log_step(VARCHAR(64), VARCHAR(400), INTEGER) EXECUTE AS CALLER;
CALL sp_fill_calendar('2027-01-01', '2027-12-31');
EXEC sp_purge_old_partitions(24);
EXECUTE PROCEDURE sp_rebuild_aggregates();
SELECT sp_wait_for_file('sales_20261218.csv', 10);
CALL sp_dynamic_counts('ADMIN');
SHOW PROCEDURE sp_purge_old_partitions VERBOSE;
DROP PROCEDURE sp_nested_retry(INTEGER);
