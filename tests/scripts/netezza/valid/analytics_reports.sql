-- Monthly reporting pack of the retail warehouse: rankings, running totals,
-- period comparisons and data-quality probes over the star schema.
\timing
\o /nzscratch/reports/monthly_pack.txt
/* Revenue per region and month with the share of the year */
SELECT r.region_name,
       DATE_TRUNC('month', s.sale_ts) AS sale_month,
       SUM(s.amount) AS revenue,
       SUM(s.amount) * 100.0 / SUM(SUM(s.amount)) OVER (PARTITION BY r.region_name) AS pct_of_year
FROM fact_sales s
INNER JOIN dim_store st ON st.store_id = s.store_id
INNER JOIN dim_region r ON r.region_id = st.region_id
WHERE s.sale_ts >= DATE '2026-01-01' AND s.sale_ts < DATE '2027-01-01'
GROUP BY r.region_name, DATE_TRUNC('month', s.sale_ts)
ORDER BY r.region_name, sale_month;
SELECT customer_id, sale_ts, amount,
       SUM(amount) OVER (PARTITION BY customer_id ORDER BY sale_ts ROWS BETWEEN UNBOUNDED PRECEDING AND CURRENT ROW) AS running_total,
       AVG(amount) OVER (PARTITION BY customer_id ORDER BY sale_ts ROWS BETWEEN 3 PRECEDING AND 3 FOLLOWING) AS smoothed,
       COUNT(*) OVER (PARTITION BY customer_id) AS n_orders
FROM fact_sales
WHERE customer_id BETWEEN 1000 AND 1999;
SELECT product_id, category_code, revenue, revenue_rank
FROM (
    SELECT p.product_id, p.category_code, SUM(s.amount) AS revenue,
           RANK() OVER (PARTITION BY p.category_code ORDER BY SUM(s.amount) DESC) AS revenue_rank
    FROM fact_sales s JOIN dim_product p ON p.product_id = s.product_id
    GROUP BY p.product_id, p.category_code
) ranked
WHERE revenue_rank <= 10
ORDER BY category_code, revenue_rank;
SELECT store_id, sale_day, daily_total,
       LAG(daily_total, 1) OVER (PARTITION BY store_id ORDER BY sale_day) AS previous_day,
       LEAD(daily_total, 1) OVER (PARTITION BY store_id ORDER BY sale_day) AS next_day,
       FIRST_VALUE(daily_total) OVER (PARTITION BY store_id ORDER BY sale_day ROWS UNBOUNDED PRECEDING) AS first_day,
       MAX(daily_total) OVER (PARTITION BY store_id ORDER BY sale_day RANGE UNBOUNDED PRECEDING) AS best_so_far
FROM daily_store_totals
ORDER BY store_id, sale_day;
SELECT ROW_NUMBER() OVER (ORDER BY signup_ts) AS seq_no,
       DENSE_RANK() OVER (PARTITION BY segment ORDER BY lifetime_value DESC NULLS LAST) AS value_rank,
       PERCENT_RANK() OVER (PARTITION BY segment ORDER BY lifetime_value) AS value_pct,
       customer_id, segment, lifetime_value
FROM dim_customer
WHERE is_active = TRUE;
SELECT category_code,
       PERCENTILE_CONT(0.5) WITHIN GROUP (ORDER BY amount) AS median_amount,
       PERCENTILE_DISC(0.9) WITHIN GROUP (ORDER BY amount) AS p90_amount,
       STDDEV(amount) AS spread,
       VARIANCE(amount) AS amount_variance
FROM fact_sales s JOIN dim_product p ON p.product_id = s.product_id
GROUP BY category_code;
WITH monthly AS (
    SELECT customer_id, DATE_TRUNC('month', sale_ts) AS sale_month, SUM(amount) AS spend
    FROM fact_sales
    GROUP BY customer_id, DATE_TRUNC('month', sale_ts)
),
ranked AS (
    SELECT customer_id, sale_month, spend,
           ROW_NUMBER() OVER (PARTITION BY sale_month ORDER BY spend DESC) AS pos
    FROM monthly
)
SELECT sale_month, customer_id, spend
FROM ranked
WHERE pos <= 5
ORDER BY sale_month, pos;
WITH churned (customer_id, last_sale) AS (
    SELECT customer_id, MAX(sale_ts) FROM fact_sales GROUP BY customer_id
)
SELECT c.customer_id, c.customer_name, ch.last_sale,
       EXTRACT(DAY FROM NOW() - ch.last_sale) AS idle_days
FROM churned ch
JOIN dim_customer c USING (customer_id)
WHERE ch.last_sale < CURRENT_DATE - 180;
SELECT s.store_id, st.store_name, COALESCE(SUM(s.amount), 0) AS revenue
FROM dim_store st
LEFT OUTER JOIN fact_sales s ON s.store_id = st.store_id AND s.sale_ts >= CURRENT_DATE - 7
GROUP BY s.store_id, st.store_name
HAVING COALESCE(SUM(s.amount), 0) < 1000
ORDER BY revenue;
SELECT a.product_id, b.product_id AS bought_with, COUNT(*) AS pairs
FROM fact_sales a
JOIN fact_sales b ON b.basket_id = a.basket_id AND b.product_id > a.product_id
GROUP BY a.product_id, b.product_id
HAVING COUNT(*) >= 25
ORDER BY pairs DESC
LIMIT 100;
SELECT d.calendar_date, COUNT(s.sale_id) AS n_sales
FROM dim_date d
LEFT JOIN fact_sales s ON s.sale_ts::DATE = d.calendar_date
WHERE d.calendar_date BETWEEN '2026-11-01' AND '2026-11-30'
GROUP BY d.calendar_date
ORDER BY d.calendar_date;
SELECT w.warehouse_code, p.product_id
FROM dim_warehouse w
CROSS JOIN dim_product p
WHERE p.is_stocked = TRUE;
SELECT region_id, store_id FROM dim_store NATURAL JOIN dim_region;
SELECT customer_id FROM fact_sales WHERE sale_ts >= '2026-01-01'
INTERSECT
SELECT customer_id FROM fact_returns WHERE return_ts >= '2026-01-01';
SELECT customer_id FROM dim_customer
EXCEPT
SELECT customer_id FROM fact_sales;
SELECT 'sales' AS source, COUNT(*) AS n_rows FROM fact_sales
UNION ALL
SELECT 'returns', COUNT(*) FROM fact_returns
UNION ALL
SELECT 'stock', COUNT(*) FROM fact_stock
ORDER BY 1;
SELECT c.customer_id, c.customer_name
FROM dim_customer c
WHERE NOT EXISTS (SELECT 1 FROM blocked_customers b WHERE b.customer_id = c.customer_id)
  AND EXISTS (SELECT 1 FROM fact_returns r WHERE r.customer_id = c.customer_id AND r.reason_code IN ('DMG', 'LATE', 'WRONG'))
ORDER BY c.customer_id;
SELECT product_id, product_name
FROM dim_product
WHERE product_name ILIKE '%organic%'
   OR (product_name LIKE 'BIO-%' AND category_code NOT IN ('FROZEN', 'TOBACCO'))
   OR supplier_id IN (SELECT supplier_id FROM dim_supplier WHERE country_code = 'NL')
ORDER BY product_name;
SELECT customer_id,
       CASE
           WHEN lifetime_value >= 10000 THEN 'platinum'
           WHEN lifetime_value >= 2500 THEN 'gold'
           WHEN lifetime_value >= 500 THEN 'silver'
           ELSE 'standard'
       END AS tier,
       CASE segment WHEN 'B2B' THEN 1 WHEN 'B2C' THEN 2 ELSE 9 END AS segment_order
FROM dim_customer;
SELECT order_id,
       CAST(amount AS NUMERIC(12,2)) AS amount_2dp,
       CAST(order_id AS VARCHAR(20)) || '-' || TO_CHAR(order_ts, 'YYYYMMDD') AS order_key,
       amount::INTEGER AS amount_int,
       ROUND(amount * 1.21, 2) AS amount_with_vat,
       ABS(discount) AS discount_abs
FROM fact_orders
WHERE order_ts > NOW() - INTERVAL '30 days';
SELECT EXTRACT(YEAR FROM sale_ts) AS sale_year,
       EXTRACT(MONTH FROM sale_ts) AS sale_month,
       COUNT(DISTINCT customer_id) AS buyers,
       SUM(amount) AS revenue,
       AVG(amount) AS avg_ticket
FROM fact_sales
GROUP BY EXTRACT(YEAR FROM sale_ts), EXTRACT(MONTH FROM sale_ts)
ORDER BY sale_year DESC, sale_month DESC;
SELECT DISTINCT country_code, currency_code FROM dim_store ORDER BY country_code;
SELECT * FROM fact_sales WHERE note IS NOT NULL AND sale_ts > TIMESTAMP '2026-12-01 00:00:00' LIMIT 20 OFFSET 40;
SELECT s.*, p.product_name FROM fact_sales s JOIN dim_product p ON p.product_id = s.product_id WHERE s.sale_id = 8812734;
SELECT customer_id, amount
FROM fact_sales
WHERE amount > (SELECT AVG(amount) * 3 FROM fact_sales)
ORDER BY amount DESC
LIMIT 50;
SELECT st.store_id, x.last_sale
FROM dim_store st
JOIN (SELECT store_id, MAX(sale_ts) AS last_sale FROM fact_sales GROUP BY store_id) AS x (store_id, last_sale)
ON x.store_id = st.store_id;
SELECT product_id, SUM(quantity) AS units
FROM fact_sales
WHERE sale_ts BETWEEN CURRENT_DATE - 7 AND CURRENT_DATE
GROUP BY product_id
HAVING SUM(quantity) > ALL (SELECT safety_stock FROM dim_product WHERE safety_stock IS NOT NULL);
SELECT region_id, store_id, SUM(amount) AS revenue
FROM fact_sales s JOIN dim_store USING (store_id)
GROUP BY region_id, store_id
ORDER BY region_id ASC, revenue DESC NULLS FIRST;
SELECT NEXT VALUE FOR report_run_seq;
SELECT CURRENT_USER, CURRENT_DB, CURRENT_TIMESTAMP, CURRENT_SCHEMA;
SELECT COUNT(*) FROM _v_table WHERE objtype = 'TABLE' AND tablename LIKE 'DIM_%';
SELECT tablename, reltuples FROM _v_table_storage_stat WHERE tablename LIKE 'FACT_%' ORDER BY reltuples DESC;
EXPLAIN VERBOSE SELECT customer_id, SUM(amount) FROM fact_sales GROUP BY customer_id;
EXPLAIN DISTRIBUTION SELECT s.store_id, COUNT(*) FROM fact_sales s JOIN dim_store st ON st.store_id = s.store_id GROUP BY s.store_id;
EXPLAIN PLANTEXT DELETE FROM fact_sales WHERE sale_ts < '2020-01-01';
\o
\echo monthly pack written
