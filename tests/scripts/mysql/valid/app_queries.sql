-- Queries of a reporting application
SELECT name, status, level, data FROM customer;
SELECT c.id, c.name AS customer_name, COUNT(o.id) AS orders, SUM(o.total) total
  FROM customer c
  LEFT JOIN orders o ON o.customer_id = c.id
 WHERE c.status = 'active' AND c.created >= '2010-01-01'
 GROUP BY c.id, c.name
HAVING COUNT(o.id) > 2
 ORDER BY total DESC, c.name ASC
 LIMIT 10;
SELECT DISTINCT status FROM customer ORDER BY status;
SELECT SQL_CALC_FOUND_ROWS id FROM customer LIMIT 20, 10;
SELECT FOUND_ROWS();
SELECT * FROM orders WHERE placed BETWEEN '2010-01-01' AND '2010-12-31' AND total NOT BETWEEN 0 AND 1;
SELECT id FROM customer WHERE email LIKE '%@example.com' ESCAPE '\\';
SELECT id FROM customer WHERE name NOT LIKE 'A%' OR name IS NULL OR data IS NOT NULL;
SELECT id FROM customer WHERE status IN ('active', 'blocked') AND level NOT IN (1, 2, 3);
SELECT id FROM customer WHERE id IN (SELECT customer_id FROM orders WHERE total > 100);
SELECT id FROM customer c WHERE EXISTS (SELECT 1 FROM orders o WHERE o.customer_id = c.id);
SELECT id FROM customer WHERE balance > ALL (SELECT total FROM orders);
SELECT id, CASE status WHEN 'active' THEN 1 WHEN 'blocked' THEN 2 ELSE 0 END AS s FROM customer;
SELECT id, CASE WHEN balance < 0 THEN 'debt' ELSE 'ok' END FROM customer;
SELECT IF(balance > 0, 'credit', 'none'), IFNULL(name, '?'), COALESCE(data, name, email) FROM customer;
SELECT CONCAT(name, ' <', email, '>') AS addr, LENGTH(name), UPPER(LEFT(name, 1)) FROM customer;
SELECT DATE_FORMAT(created, '%Y-%m'), DATE_ADD(created, INTERVAL 1 DAY), created + INTERVAL 2 HOUR FROM customer;
SELECT YEAR(placed), MONTH(placed), DAY(placed), DATEDIFF(NOW(), placed) FROM orders;
SELECT CAST(total AS SIGNED), CAST(total AS CHAR(10)), CAST(placed AS DATE), CONVERT(total, DECIMAL(10,2)) FROM orders;
SELECT CONVERT(name USING latin1), CHAR(65, 66 USING utf8), BINARY name FROM customer;
SELECT TRIM(name), TRIM(BOTH ' ' FROM name), SUBSTRING(name, 1, 3), SUBSTRING(name FROM 2) FROM customer;
SELECT POSITION('@' IN email), EXTRACT(YEAR FROM created), LOCATE('@', email) FROM customer;
SELECT GROUP_CONCAT(DISTINCT name ORDER BY name SEPARATOR ', ') FROM customer GROUP BY status;
SELECT customer_id, SUM(total) FROM orders GROUP BY customer_id WITH ROLLUP;
SELECT a.id, b.id FROM customer a INNER JOIN orders b USING (id) CROSS JOIN customer x STRAIGHT_JOIN orders y;
SELECT * FROM customer NATURAL JOIN orders;
SELECT * FROM customer c RIGHT OUTER JOIN orders o ON c.id = o.customer_id AND o.total > 0;
SELECT * FROM customer USE INDEX (ix_status_level) WHERE status = 'active';
SELECT * FROM customer FORCE INDEX (PRIMARY) WHERE id = 1;
SELECT * FROM (SELECT id, name FROM customer) AS t WHERE t.id > 1;
SELECT * FROM customer WHERE MATCH (name) AGAINST ('ann' IN BOOLEAN MODE);
SELECT id FROM customer UNION ALL SELECT customer_id FROM orders UNION SELECT 3;
(SELECT id FROM customer ORDER BY id LIMIT 1) UNION (SELECT customer_id FROM orders) ORDER BY 1 LIMIT 5;
SELECT id FROM customer WHERE id = 1 FOR UPDATE;
SELECT id FROM customer WHERE id = 1 LOCK IN SHARE MODE;
SELECT id INTO @cid FROM customer WHERE email = 'ann@example.com';
SELECT id, name INTO OUTFILE '/tmp/customers.csv' FIELDS TERMINATED BY ',' OPTIONALLY ENCLOSED BY '"' LINES TERMINATED BY '\n' FROM customer;
SELECT 1 + 2 * 3 - 4 / 5 % 6, 7 DIV 2, 7 MOD 2, 1 << 2, 8 >> 1, 5 & 3, 5 | 3, 5 ^ 3, ~5, -id, !0 FROM customer;
SELECT @a := 1, @b := @a + 1, @@session.sql_mode, @@global.max_connections, @@version;
SELECT 'abc' = 'ABC', 'a' <=> NULL, 1 <> 2, 1 != 2, 1 < 2, 1 <= 2, 1 > 2, 1 >= 2;
SELECT x'4D7953514C', 0x41, b'1010', _utf8'text', _latin1 'x' COLLATE latin1_bin, N'national';
SELECT TRUE, FALSE, NULL, \N, 1.5, .5e2, 1e10, 'It''s', "double";
SELECT name REGEXP '^A', name RLIKE 'b$', name SOUNDS LIKE 'Anne' FROM customer;
SELECT NOW(), CURDATE(), CURRENT_TIMESTAMP, CURRENT_DATE(), UNIX_TIMESTAMP(), UUID(), RAND(), VERSION(), DATABASE(), USER();
SELECT DATE '2010-01-01', TIME '10:00:00', TIMESTAMP '2010-01-01 10:00:00';
SELECT id FROM customer WHERE (status, level) = ('active', 2);
SELECT id FROM customer WHERE NOT (level > 2 AND balance < 0) XOR status = 'deleted';
SELECT MAX(total), MIN(total), AVG(total), STDDEV(total), COUNT(DISTINCT customer_id) FROM orders;
SELECT 1 FROM DUAL WHERE 1 = 1;
SELECT STRAIGHT_JOIN SQL_NO_CACHE DISTINCT SQL_BIG_RESULT id FROM customer;
SELECT HIGH_PRIORITY SQL_SMALL_RESULT id FROM customer;
SELECT t.* FROM customer t;
SELECT shop.customer.id FROM shop.customer;
SELECT interval(5, 1, 10, 100);
SELECT * FROM customer c, orders o WHERE c.id = o.customer_id;
SELECT * FROM customer c JOIN (orders o JOIN customer d ON o.customer_id = d.id) ON c.id = o.customer_id;
SELECT * FROM customer c LEFT JOIN orders o ON c.id = o.customer_id LEFT JOIN orders p ON p.id = o.id;
SELECT COUNT(*) FROM orders WHERE total = (SELECT MAX(total) FROM orders);
SELECT `select`, `from` FROM `table`;
SELECT id FROM customer ORDER BY FIELD(status, 'blocked', 'active'), id;
SELECT id, name FROM customer WHERE name LIKE CONCAT('%', 'a', '%') LIMIT 5 OFFSET 10;
SELECT status, COUNT(*) AS n FROM customer GROUP BY status HAVING n > 1 ORDER BY n DESC;
