-- Order management schema: tables, indexes, views, sequences and the
-- queries and DML a reporting job runs against it.

CREATE TABLE customers (
  customer_id     NUMBER(10)      NOT NULL,
  first_name      VARCHAR2(50)    NOT NULL,
  last_name       VARCHAR2(50)    NOT NULL,
  email           VARCHAR2(120),
  phone           VARCHAR2(30),
  credit_limit    NUMBER(12,2)    DEFAULT 1000,
  status          CHAR(1)         DEFAULT 'A' NOT NULL,
  created_at      DATE            DEFAULT SYSDATE NOT NULL,
  CONSTRAINT customers_pk PRIMARY KEY (customer_id),
  CONSTRAINT customers_status_ck CHECK (status IN ('A', 'I', 'B'))
);

CREATE TABLE products (
  product_id      NUMBER(10)      NOT NULL,
  sku             VARCHAR2(40)    NOT NULL,
  description     VARCHAR2(400),
  unit_price      NUMBER(10,2)    NOT NULL,
  category        VARCHAR2(30),
  discontinued    CHAR(1)         DEFAULT 'N',
  CONSTRAINT products_pk PRIMARY KEY (product_id),
  CONSTRAINT products_sku_uk UNIQUE (sku)
);

CREATE TABLE orders (
  order_id        NUMBER(12)      NOT NULL,
  customer_id     NUMBER(10)      NOT NULL,
  order_date      DATE            DEFAULT SYSDATE NOT NULL,
  ship_date       DATE,
  status          VARCHAR2(12)    DEFAULT 'NEW',
  total_amount    NUMBER(14,2),
  CONSTRAINT orders_pk PRIMARY KEY (order_id),
  CONSTRAINT orders_customer_fk FOREIGN KEY (customer_id)
    REFERENCES customers (customer_id)
);

CREATE TABLE order_items (
  order_id        NUMBER(12)      NOT NULL,
  line_no         NUMBER(4)       NOT NULL,
  product_id      NUMBER(10)      NOT NULL,
  quantity        NUMBER(8)       NOT NULL,
  unit_price      NUMBER(10,2)    NOT NULL,
  CONSTRAINT order_items_pk PRIMARY KEY (order_id, line_no),
  CONSTRAINT order_items_order_fk FOREIGN KEY (order_id)
    REFERENCES orders (order_id) ON DELETE CASCADE,
  CONSTRAINT order_items_product_fk FOREIGN KEY (product_id)
    REFERENCES products (product_id)
);

CREATE INDEX orders_customer_ix ON orders (customer_id, order_date);
CREATE INDEX order_items_product_ix ON order_items (product_id);
CREATE UNIQUE INDEX customers_email_ux ON customers (LOWER(email));

CREATE SEQUENCE orders_seq START WITH 1000 INCREMENT BY 1 NOCACHE;
CREATE SEQUENCE customers_seq START WITH 1 INCREMENT BY 1 CACHE 20;

CREATE OR REPLACE VIEW customer_revenue AS
  SELECT c.customer_id,
         c.first_name || ' ' || c.last_name AS customer_name,
         COUNT(DISTINCT o.order_id) AS order_count,
         NVL(SUM(i.quantity * i.unit_price), 0) AS revenue
    FROM customers c
    LEFT JOIN orders o ON o.customer_id = c.customer_id
    LEFT JOIN order_items i ON i.order_id = o.order_id
   GROUP BY c.customer_id, c.first_name, c.last_name;

COMMENT ON TABLE orders IS 'One row per customer order';
COMMENT ON COLUMN orders.status IS 'NEW, PAID, SHIPPED or CANCELLED';

INSERT INTO customers (customer_id, first_name, last_name, email, credit_limit)
VALUES (customers_seq.NEXTVAL, 'Ada', 'Lovelace', 'ada@example.com', 5000);

INSERT INTO customers (customer_id, first_name, last_name, email, credit_limit)
VALUES (customers_seq.NEXTVAL, 'Alan', 'Turing', 'alan@example.com', 7500);

INSERT INTO products (product_id, sku, description, unit_price, category)
SELECT LEVEL, 'SKU-' || TO_CHAR(LEVEL, 'FM00000'), 'Product ' || LEVEL,
       ROUND(DBMS_RANDOM.VALUE(1, 500), 2), CASE MOD(LEVEL, 3) WHEN 0 THEN 'TOOLS'
                                                              WHEN 1 THEN 'BOOKS'
                                                              ELSE 'GAMES' END
  FROM dual
CONNECT BY LEVEL <= 200;

UPDATE customers
   SET credit_limit = credit_limit * 1.1
 WHERE status = 'A'
   AND customer_id IN (SELECT customer_id
                         FROM orders
                        WHERE order_date > ADD_MONTHS(SYSDATE, -12)
                        GROUP BY customer_id
                       HAVING COUNT(*) > 5);

DELETE FROM order_items
 WHERE order_id IN (SELECT order_id FROM orders WHERE status = 'CANCELLED');

MERGE INTO products p
USING (SELECT product_id, AVG(unit_price) AS avg_price
         FROM order_items
        GROUP BY product_id) s
   ON (p.product_id = s.product_id)
 WHEN MATCHED THEN
   UPDATE SET p.unit_price = GREATEST(p.unit_price, s.avg_price)
 WHEN NOT MATCHED THEN
   INSERT (product_id, sku, unit_price) VALUES (s.product_id, 'NEW-' || s.product_id, s.avg_price);

SELECT o.order_id,
       o.order_date,
       c.last_name,
       SUM(i.quantity * i.unit_price) AS order_total,
       RANK() OVER (PARTITION BY c.customer_id ORDER BY SUM(i.quantity * i.unit_price) DESC) AS rnk
  FROM orders o
  JOIN customers c ON c.customer_id = o.customer_id
  JOIN order_items i ON i.order_id = o.order_id
 WHERE o.order_date BETWEEN DATE '2024-01-01' AND DATE '2024-12-31'
 GROUP BY o.order_id, o.order_date, c.customer_id, c.last_name
 ORDER BY order_total DESC;

WITH monthly AS (
  SELECT TRUNC(o.order_date, 'MM') AS month,
         SUM(i.quantity * i.unit_price) AS revenue
    FROM orders o
    JOIN order_items i ON i.order_id = o.order_id
   GROUP BY TRUNC(o.order_date, 'MM')
)
SELECT month,
       revenue,
       LAG(revenue) OVER (ORDER BY month) AS previous_revenue,
       revenue - LAG(revenue) OVER (ORDER BY month) AS change
  FROM monthly
 ORDER BY month;

SELECT p.category,
       COUNT(*) AS products,
       MIN(p.unit_price) AS cheapest,
       MAX(p.unit_price) AS dearest,
       ROUND(AVG(p.unit_price), 2) AS average_price
  FROM products p
 WHERE p.discontinued = 'N'
 GROUP BY ROLLUP (p.category)
 ORDER BY p.category NULLS LAST;

SELECT c.customer_id, c.email
  FROM customers c
 WHERE NOT EXISTS (SELECT 1 FROM orders o WHERE o.customer_id = c.customer_id)
   AND c.created_at < SYSDATE - 90
UNION ALL
SELECT c.customer_id, c.email
  FROM customers c
 WHERE c.status = 'B';

SELECT LPAD(' ', 2 * (LEVEL - 1)) || e.last_name AS org_chart, e.employee_id, e.manager_id
  FROM employees e
 START WITH e.manager_id IS NULL
CONNECT BY PRIOR e.employee_id = e.manager_id
 ORDER SIBLINGS BY e.last_name;

SELECT *
  FROM (SELECT o.order_id, o.total_amount,
               ROW_NUMBER() OVER (ORDER BY o.total_amount DESC) AS rn
          FROM orders o
         WHERE o.status <> 'CANCELLED')
 WHERE rn <= 10;

SELECT d.department_name,
       DECODE(e.job_id, 'SA_REP', 'Sales', 'IT_PROG', 'Engineering', 'Other') AS job_group,
       COUNT(*) AS heads,
       LISTAGG(e.last_name, ', ') WITHIN GROUP (ORDER BY e.last_name) AS names
  FROM employees e, departments d
 WHERE e.department_id = d.department_id (+)
 GROUP BY d.department_name, DECODE(e.job_id, 'SA_REP', 'Sales', 'IT_PROG', 'Engineering', 'Other');

UPDATE orders o
   SET o.total_amount = (SELECT SUM(i.quantity * i.unit_price)
                           FROM order_items i
                          WHERE i.order_id = o.order_id)
 WHERE o.total_amount IS NULL;

INSERT ALL
  INTO orders (order_id, customer_id, status) VALUES (orders_seq.NEXTVAL, cid, 'NEW')
SELECT customer_id AS cid FROM customers WHERE status = 'A' AND ROWNUM <= 3;

SELECT order_id, status, CAST(total_amount AS NUMBER(10)) AS rounded_total
  FROM orders
 WHERE status IN ('NEW', 'PAID')
   AND (ship_date IS NULL OR ship_date > order_date + 7)
   AND total_amount > ALL (SELECT 100 FROM dual)
   FOR UPDATE OF status NOWAIT;

ALTER TABLE orders ADD (discount_pct NUMBER(5,2) DEFAULT 0);
ALTER TABLE orders MODIFY (status VARCHAR2(16));
ALTER INDEX orders_customer_ix REBUILD;
GRANT SELECT, INSERT, UPDATE ON orders TO order_clerk;
GRANT SELECT ON customer_revenue TO reporting_role;
REVOKE DELETE ON customers FROM order_clerk;
TRUNCATE TABLE order_items;
DROP VIEW customer_revenue;
DROP SEQUENCE customers_seq;
COMMIT;
