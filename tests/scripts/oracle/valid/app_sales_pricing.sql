-- Pricing rules: object types, collections and set-based pricing runs.

CREATE OR REPLACE TYPE price_rule AS OBJECT (
  rule_id   NUMBER,
  min_qty   NUMBER,
  pct       NUMBER(5,2),
  ORDER MEMBER FUNCTION compare (p_other price_rule) RETURN INTEGER,
  MEMBER PROCEDURE apply (p_price IN OUT NOCOPY NUMBER)
) NOT FINAL;
/

CREATE OR REPLACE TYPE BODY price_rule AS
  ORDER MEMBER FUNCTION compare (p_other price_rule) RETURN INTEGER IS
  BEGIN
    RETURN SIGN(min_qty - p_other.min_qty);
  END compare;

  MEMBER PROCEDURE apply (p_price IN OUT NOCOPY NUMBER) IS
  BEGIN
    p_price := ROUND(p_price * (100 - pct) / 100, 2);
  END apply;
END;
/

CREATE OR REPLACE TYPE price_rule_tab AS TABLE OF price_rule;
/

CREATE OR REPLACE PACKAGE pricing AS
  TYPE t_price_map IS TABLE OF NUMBER INDEX BY VARCHAR2(20);
  TYPE t_rule_rec IS RECORD (
    rule_id NUMBER,
    active  BOOLEAN DEFAULT TRUE,
    valid   INTERVAL DAY(3) TO SECOND(0) := INTERVAL '30' DAY
  );
  CURSOR c_rules RETURN price_rules%ROWTYPE;

  FUNCTION net_price (p_sku IN VARCHAR2, p_qty IN NUMBER) RETURN NUMBER;
  PRAGMA RESTRICT_REFERENCES (net_price, WNDS, WNPS);
  PROCEDURE reprice_all (p_rules IN price_rule_tab);
END pricing;
/

CREATE OR REPLACE PACKAGE BODY pricing AS
  g_prices t_price_map;

  CURSOR c_rules RETURN price_rules%ROWTYPE IS
    SELECT * FROM price_rules WHERE active = 'Y' ORDER BY min_qty;

  FUNCTION list_price (p_sku IN VARCHAR2) RETURN NUMBER IS
  BEGIN
    IF NOT g_prices.EXISTS(p_sku) THEN
      SELECT price INTO g_prices(p_sku) FROM products WHERE sku = p_sku;
    END IF;
    RETURN g_prices(p_sku);
  END list_price;

  FUNCTION net_price (p_sku IN VARCHAR2, p_qty IN NUMBER) RETURN NUMBER IS
    l_price NUMBER := list_price(p_sku);
    l_rule  price_rule;
  BEGIN
    FOR r IN c_rules LOOP
      EXIT WHEN r.min_qty > p_qty;
      l_rule := price_rule(r.rule_id, r.min_qty, r.pct);
    END LOOP;
    IF l_rule IS NOT NULL THEN
      PRAGMA INLINE (list_price, 'YES');
      l_rule.apply(l_price);
    END IF;
    RETURN CASE WHEN l_price < 0 THEN 0 ELSE l_price END;
  END net_price;

  PROCEDURE reprice_all (p_rules IN price_rule_tab) IS
    TYPE t_idx IS TABLE OF PLS_INTEGER INDEX BY PLS_INTEGER;
    TYPE t_sku_tab IS TABLE OF products.sku%TYPE INDEX BY PLS_INTEGER;
    l_skus    t_sku_tab;
    l_changed t_idx;
    l_prices  DBMS_SQL.NUMBER_TABLE;
  BEGIN
    SELECT p.sku BULK COLLECT INTO l_skus FROM products p
     WHERE EXISTS (SELECT 1 FROM TABLE(p_rules) r WHERE r.min_qty <= p.stock);

    FOR i IN 1 .. l_skus.COUNT LOOP
      l_prices(i) := net_price(l_skus(i), 1);
      IF l_prices(i) <> list_price(l_skus(i)) THEN
        l_changed(l_changed.COUNT + 1) := i;
      END IF;
    END LOOP;

    FORALL i IN VALUES OF l_changed
      UPDATE products SET net = l_prices(i) WHERE sku = l_skus(i);

    INSERT /*+ APPEND */ INTO price_log (sku, price, logged_at)
    SELECT sku, net, SYSTIMESTAMP FROM products WHERE net IS NOT NULL
    LOG ERRORS INTO err$_price_log ('reprice') REJECT LIMIT UNLIMITED;
  END reprice_all;
END pricing;
/

INSERT FIRST
  WHEN stock = 0 THEN INTO out_of_stock (sku) VALUES (sku)
  WHEN stock < 10 THEN INTO low_stock (sku, stock) VALUES (sku, stock)
  ELSE INTO stock_ok (sku) VALUES (sku)
SELECT sku, stock FROM products;

MERGE /*+ INDEX(p products_pk) */ INTO products p
USING (SELECT sku, AVG(price) avg_price FROM price_log GROUP BY sku) l
   ON (p.sku = l.sku)
 WHEN MATCHED THEN UPDATE SET p.avg_price = l.avg_price
LOG ERRORS INTO err$_products REJECT LIMIT 100;

SELECT sku, price FROM products WHERE category = 'TOYS' FOR UPDATE OF price WAIT 5;

SELECT LEVEL n, ADD_MONTHS(TRUNC(SYSDATE, 'YYYY'), LEVEL - 1) month_start
  FROM dual
CONNECT BY LEVEL <= 12;

SELECT XMLELEMENT("product", XMLATTRIBUTES(p.sku AS "sku"),
         XMLFOREST(p.name AS "name", p.price AS "price")) AS xml_row,
       XMLAGG(XMLELEMENT("tag", t.tag) ORDER BY t.tag) AS tags
  FROM products p JOIN product_tags t ON t.sku = p.sku
 GROUP BY p.sku, p.name, p.price;

SELECT sku, yr, qty
  FROM sales_by_year
 MODEL RETURN UPDATED ROWS
   PARTITION BY (sku)
   DIMENSION BY (yr)
   MEASURES (qty)
   RULES UPSERT ITERATE (3) (
     qty[FOR yr FROM 2022 TO 2024 INCREMENT 1] = qty[CV(yr) - 1] * 1.1
   );

SELECT * FROM TABLE(CAST(MULTISET(SELECT price_rule(rule_id, min_qty, pct) FROM price_rules) AS price_rule_tab)) r
 WHERE r.pct > 5;

DELETE FROM price_log WHERE logged_at < SYSTIMESTAMP - INTERVAL '400' DAY;
