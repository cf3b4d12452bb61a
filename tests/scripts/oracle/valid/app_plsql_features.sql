-- PL/SQL features of the 10g/11g releases used across the code base:
-- conditional compilation, result cache, inlining, SIMPLE_INTEGER,
-- sequences in expressions, quoted literals and forward declarations.

ALTER SESSION SET PLSQL_CCFLAGS = 'debug:TRUE, trace_level:2';

ALTER SESSION SET PLSQL_OPTIMIZE_LEVEL = 3;

CREATE OR REPLACE PACKAGE price_calc AUTHID DEFINER IS
  FUNCTION list_price (p_product_id IN NUMBER) RETURN NUMBER RESULT_CACHE;
  FUNCTION net_price (p_product_id IN NUMBER, p_customer_id IN NUMBER) RETURN NUMBER;
  PROCEDURE recalc_all;
END price_calc;
/

CREATE OR REPLACE PACKAGE BODY price_calc IS
  -- forward declarations
  FUNCTION discount_pct (p_customer_id IN NUMBER) RETURN NUMBER;
  PROCEDURE debug (p_text IN VARCHAR2);

  FUNCTION list_price (p_product_id IN NUMBER) RETURN NUMBER
    RESULT_CACHE RELIES_ON (products, product_prices)
  IS
    l_price NUMBER;
  BEGIN
    SELECT NVL(pp.price, p.list_price)
      INTO l_price
      FROM products p
      LEFT JOIN product_prices pp
        ON pp.product_id = p.product_id
       AND SYSDATE BETWEEN pp.valid_from AND NVL(pp.valid_to, SYSDATE)
     WHERE p.product_id = p_product_id;
    RETURN l_price;
  END list_price;

  FUNCTION net_price (p_product_id IN NUMBER, p_customer_id IN NUMBER) RETURN NUMBER IS
    l_list NUMBER;
  BEGIN
    PRAGMA INLINE (discount_pct, 'YES');
    l_list := list_price(p_product_id);
    $IF $$debug $THEN
      debug('list price ' || l_list);
    $END
    $IF DBMS_DB_VERSION.VER_LE_10_2 $THEN
      RETURN ROUND(l_list * (100 - discount_pct(p_customer_id)) / 100, 2);
    $ELSE
      RETURN ROUND(l_list * (100 - discount_pct(p_customer_id)) / 100, 2);
    $END
  END net_price;

  FUNCTION discount_pct (p_customer_id IN NUMBER) RETURN NUMBER IS
    l_pct NUMBER := 0;
  BEGIN
    SELECT CASE c.rating
             WHEN 'A' THEN 10
             WHEN 'B' THEN 5
             ELSE 0
           END
      INTO l_pct
      FROM customers c
     WHERE c.customer_id = p_customer_id;
    RETURN l_pct;
  EXCEPTION
    WHEN NO_DATA_FOUND THEN
      RETURN 0;
  END discount_pct;

  PROCEDURE debug (p_text IN VARCHAR2) IS
  BEGIN
    $IF $$trace_level > 1 $THEN
      DBMS_OUTPUT.PUT_LINE($$PLSQL_UNIT || ':' || $$PLSQL_LINE || ' ' || p_text);
    $ELSE
      NULL;
    $END
  END debug;

  PROCEDURE recalc_all IS
    l_count SIMPLE_INTEGER := 0;
    l_id    NUMBER;
  BEGIN
    FOR r IN (SELECT product_id FROM products WHERE active = 'Y') LOOP
      l_id := price_history_seq.NEXTVAL;
      INSERT INTO price_history (history_id, product_id, price, recorded_at)
      VALUES (l_id, r.product_id, list_price(r.product_id), SYSDATE);
      l_count := l_count + 1;
    END LOOP;
    DBMS_RESULT_CACHE.INVALIDATE(USER, 'PRODUCTS');
    debug(l_count || ' prices recorded');
  END recalc_all;
END price_calc;
/

DECLARE
  l_text    VARCHAR2(200) := q'[It's a "quoted" text]';
  l_text2   VARCHAR2(200) := q'{braces}' || q'<angles>' || q'!bang!';
  l_ntext   NVARCHAR2(100) := N'national';
  l_num     NUMBER := 1.5E3;
  l_small   NUMBER := .25;
  l_dbl     BINARY_DOUBLE := 2.5D;
  l_flt     BINARY_FLOAT := 1.5F;
  l_int     PLS_INTEGER := -5;
  l_si      SIMPLE_INTEGER := 0;
  l_bool    BOOLEAN;
  l_ts      TIMESTAMP WITH TIME ZONE := TIMESTAMP '2024-03-01 12:00:00 +01:00';
  l_lts     TIMESTAMP WITH LOCAL TIME ZONE := SYSTIMESTAMP;
  l_raw     RAW(16) := HEXTORAW('0A0B');
  l_clob    CLOB := EMPTY_CLOB();
  l_blob    BLOB;
  l_rid     ROWID;
  l_urid    UROWID;
  l_xml     XMLTYPE;
  l_any     SYS.ANYDATA;
BEGIN
  FOR i IN 1..3 LOOP
    l_si := l_si + i;
  END LOOP;
  FOR i IN REVERSE 1..l_si LOOP
    NULL;
  END LOOP;
  l_bool := l_num > 1000 AND NOT (l_small = 0.5);
  l_int := ABS(l_int) ** 2;
  l_text := REPLACE(l_text, '''', '"');
  l_text := TRANSLATE(l_text, 'abc', 'xyz') || CHR(10) || l_text2;
  DBMS_LOB.CREATETEMPORARY(l_clob, TRUE);
  DBMS_LOB.APPEND(l_clob, TO_CLOB(l_text));
  l_xml := XMLTYPE('<root><item id="1">one</item></root>');
  l_text := l_xml.EXTRACT('/root/item/text()').getStringVal();
  l_any := SYS.ANYDATA.ConvertNumber(42);
  l_ts := FROM_TZ(CAST(SYSDATE AS TIMESTAMP), 'UTC') AT TIME ZONE 'Europe/Berlin';
  l_num := EXTRACT(HOUR FROM l_ts) + EXTRACT(MINUTE FROM l_ts) / 60;
  l_num := EXTRACT(YEAR FROM (SYSDATE + NUMTOYMINTERVAL(1, 'YEAR')));
  DBMS_OUTPUT.PUT_LINE(l_text || ' ' || TO_CHAR(l_ts, 'YYYY-MM-DD HH24:MI TZR'));
  IF l_bool IS NULL THEN
    GOTO the_end;
  END IF;
  <<the_end>>
  NULL;
END;
/

<<main_block>>
DECLARE
  l_limit CONSTANT PLS_INTEGER := 10;
  l_found BOOLEAN := FALSE;

  FUNCTION is_even (p_n IN PLS_INTEGER) RETURN BOOLEAN IS
  BEGIN
    RETURN MOD(p_n, 2) = 0;
  END is_even;

  PROCEDURE show (p_n IN PLS_INTEGER, p_label IN VARCHAR2 := 'value') IS
  BEGIN
    DBMS_OUTPUT.PUT_LINE(p_label || ' ' || p_n);
  END show;
BEGIN
  FOR n IN 1 .. l_limit LOOP
    IF is_even(n) THEN
      show(n);
    ELSE
      show(p_n => n, p_label => 'odd');
    END IF;
  END LOOP;
  main_block.l_found := TRUE;
END main_block;
/

CREATE OR REPLACE PROCEDURE send_mail (p_to IN VARCHAR2, p_subject IN VARCHAR2, p_body IN CLOB)
AS LANGUAGE JAVA
NAME 'com.example.Mailer.send(java.lang.String, java.lang.String, java.sql.Clob)';
/

CREATE OR REPLACE FUNCTION crc32 (p_data IN RAW) RETURN NUMBER
AS LANGUAGE C
LIBRARY util_lib
NAME "crc32"
PARAMETERS (p_data RAW, p_data LENGTH INT, RETURN INT);
/

CREATE OR REPLACE FUNCTION parallel_lines (p_cur IN SYS_REFCURSOR)
  RETURN order_line_tab PIPELINED
  PARALLEL_ENABLE (PARTITION p_cur BY ANY)
IS
  l_line_no    NUMBER;
  l_product_id NUMBER;
BEGIN
  LOOP
    FETCH p_cur INTO l_line_no, l_product_id;
    EXIT WHEN p_cur%NOTFOUND;
    PIPE ROW (order_line_t(l_line_no, l_product_id, 1, 0));
  END LOOP;
  CLOSE p_cur;
  RETURN;
END parallel_lines;
/

CREATE OR REPLACE TYPE string_agg_t AS OBJECT (
  total VARCHAR2(4000),
  STATIC FUNCTION ODCIAggregateInitialize (sctx IN OUT string_agg_t) RETURN NUMBER,
  MEMBER FUNCTION ODCIAggregateIterate (self IN OUT string_agg_t, value IN VARCHAR2) RETURN NUMBER,
  MEMBER FUNCTION ODCIAggregateTerminate (self IN string_agg_t, returnvalue OUT VARCHAR2, flags IN NUMBER) RETURN NUMBER,
  MEMBER FUNCTION ODCIAggregateMerge (self IN OUT string_agg_t, ctx2 IN string_agg_t) RETURN NUMBER
);
/

CREATE OR REPLACE TYPE BODY string_agg_t IS
  STATIC FUNCTION ODCIAggregateInitialize (sctx IN OUT string_agg_t) RETURN NUMBER IS
  BEGIN
    sctx := string_agg_t(NULL);
    RETURN ODCIConst.Success;
  END;

  MEMBER FUNCTION ODCIAggregateIterate (self IN OUT string_agg_t, value IN VARCHAR2) RETURN NUMBER IS
  BEGIN
    SELF.total := SELF.total || ',' || value;
    RETURN ODCIConst.Success;
  END;

  MEMBER FUNCTION ODCIAggregateTerminate (self IN string_agg_t, returnvalue OUT VARCHAR2, flags IN NUMBER) RETURN NUMBER IS
  BEGIN
    returnvalue := LTRIM(SELF.total, ',');
    RETURN ODCIConst.Success;
  END;

  MEMBER FUNCTION ODCIAggregateMerge (self IN OUT string_agg_t, ctx2 IN string_agg_t) RETURN NUMBER IS
  BEGIN
    SELF.total := SELF.total || ctx2.total;
    RETURN ODCIConst.Success;
  END;
END;
/

CREATE OR REPLACE FUNCTION string_agg (p_value IN VARCHAR2) RETURN VARCHAR2
  PARALLEL_ENABLE AGGREGATE USING string_agg_t;
/

SELECT department_id, string_agg(last_name) AS names FROM employees GROUP BY department_id;

DECLARE
  TYPE num_tab IS TABLE OF NUMBER;
  TYPE matrix IS TABLE OF num_tab;
  TYPE rec_t IS RECORD (id NUMBER, tags num_tab);
  TYPE rec_tab IS TABLE OF rec_t INDEX BY PLS_INTEGER;
  l_nums    num_tab := num_tab(3, 1, 2, 3);
  l_matrix  matrix := matrix(num_tab(1, 2), num_tab(3, 4));
  l_recs    rec_tab;
  l_set     num_tab;
  i         PLS_INTEGER;
BEGIN
  l_set := SET(l_nums);
  l_matrix(2)(1) := 30;
  l_matrix.EXTEND;
  l_matrix(l_matrix.LAST) := num_tab();
  l_recs(1).id := 7;
  l_recs(1).tags := num_tab(1);
  l_recs(1).tags.EXTEND(2, 1);
  l_nums.TRIM(1);
  l_nums.DELETE(1, 2);
  i := l_nums.FIRST;
  WHILE i IS NOT NULL LOOP
    DBMS_OUTPUT.PUT_LINE(l_nums(i) || ' prior ' || l_nums.PRIOR(i));
    i := l_nums.NEXT(i);
  END LOOP;
  IF l_nums.LIMIT IS NULL AND l_matrix(1).COUNT = 2 THEN
    DBMS_OUTPUT.PUT_LINE(CARDINALITY(l_set));
  END IF;
  SELECT COUNT(*) INTO i FROM TABLE(CAST(:ids AS id_tab));
  IF SQL%FOUND AND NOT SQL%NOTFOUND THEN
    NULL;
  END IF;
END;
/
