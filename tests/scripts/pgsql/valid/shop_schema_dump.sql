--
-- PostgreSQL database dump of the shop schema
--

SET statement_timeout = 0;
SET client_encoding = 'UTF8';

CREATE SCHEMA shop;

ALTER SCHEMA shop OWNER TO shop_owner;

CREATE TABLE shop.categories (
    id integer NOT NULL,
    name character varying(100) NOT NULL,
    parent_id integer,
    hidden boolean DEFAULT false
);

CREATE TABLE shop.products (
    id serial PRIMARY KEY,
    name text NOT NULL,
    price numeric(10,2) CHECK (price >= 0),
    tags text[],
    category_id integer REFERENCES shop.categories (id) ON DELETE SET NULL,
    created_at timestamp with time zone DEFAULT now()
);

CREATE TEMP TABLE scratch (a int, b text) ON COMMIT DROP;

CREATE UNIQUE INDEX products_name_idx ON shop.products USING btree (lower(name));

CREATE INDEX CONCURRENTLY orders_created_idx ON shop.orders (created_at DESC);

CREATE SEQUENCE shop.order_seq START WITH 1000 INCREMENT BY 1 CACHE 10;

CREATE VIEW shop.big_orders AS SELECT * FROM shop.orders WHERE total > 100;

CREATE OR REPLACE VIEW shop.order_totals (customer_id, total) AS SELECT customer_id, sum(total) FROM shop.orders GROUP BY customer_id;

CREATE OR REPLACE FUNCTION shop.order_total(p_order integer) RETURNS numeric AS $$
  DECLARE
    v_total numeric := 0;
  BEGIN
    SELECT sum(amount) INTO v_total FROM shop.order_lines WHERE order_id = p_order;
    IF v_total IS NULL THEN
      RETURN 0;  -- no lines; a ';' in a comment
    END IF;
    RETURN v_total;
  END;
$$ LANGUAGE plpgsql STABLE;

CREATE FUNCTION shop.audit() RETURNS trigger
    LANGUAGE plpgsql
    AS $body$
  BEGIN
    INSERT INTO shop.audit_log (tab, op, at) VALUES (TG_TABLE_NAME, TG_OP, now());
    RETURN NEW;
  END
$body$;

CREATE FUNCTION shop.greeting(text) RETURNS text AS 'SELECT ''Hello, '' || $1' LANGUAGE sql IMMUTABLE;

CREATE FUNCTION shop.c_func(integer) RETURNS integer AS 'shop_lib', 'c_func' LANGUAGE c STRICT;

CREATE TRIGGER orders_audit AFTER INSERT OR UPDATE ON shop.orders FOR EACH ROW EXECUTE PROCEDURE shop.audit();

CREATE RULE protect_categories AS ON DELETE TO shop.categories DO INSTEAD NOTHING;

CREATE RULE log_price AS ON UPDATE TO shop.products DO ALSO (INSERT INTO shop.price_log VALUES (OLD.id, OLD.price, NEW.price); UPDATE shop.counters SET n = n + 1 WHERE name = 'price changes');

ALTER TABLE ONLY shop.categories ADD CONSTRAINT categories_pkey PRIMARY KEY (id);

ALTER TABLE shop.products ALTER COLUMN price SET DEFAULT 0;

ALTER SEQUENCE shop.order_seq OWNED BY shop.orders.id;

GRANT SELECT, INSERT ON shop.products TO shop_app;

GRANT USAGE ON SCHEMA shop TO PUBLIC;

REVOKE ALL ON shop.audit_log FROM PUBLIC;

CREATE ROLE shop_app LOGIN PASSWORD 'secret';

CREATE DOMAIN shop.price AS numeric(10,2) CHECK (VALUE >= 0);

CREATE TYPE shop.mood AS ENUM ('sad', 'ok', 'happy');

DROP VIEW IF EXISTS shop.old_view;

DROP FUNCTION IF EXISTS shop.old_func(integer) CASCADE;

DROP INDEX shop.unused_idx;

--
-- Data
--

COPY shop.categories (id, name, parent_id, hidden) FROM stdin;
1	Tea	\N	f
2	Coffee	\N	f
3	Green tea	1	f
\.

SELECT pg_catalog.setval('shop.order_seq', 1042, true);
