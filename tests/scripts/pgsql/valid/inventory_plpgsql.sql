-- Inventory service: PL/pgSQL functions, trigger functions and maintenance blocks
CREATE OR REPLACE FUNCTION inv.touch_updated() RETURNS trigger AS $$
  BEGIN
    NEW.updated_at := now();
    RETURN NEW;
  END;
$$ LANGUAGE plpgsql;

CREATE OR REPLACE FUNCTION inv.stock_audit() RETURNS trigger
    LANGUAGE plpgsql SECURITY DEFINER
    AS $audit$
  DECLARE
    v_delta integer := 0;
    v_op CONSTANT text DEFAULT TG_OP;
  BEGIN
    IF v_op = 'INSERT' THEN
      v_delta := NEW.quantity;
    ELSIF v_op = 'UPDATE' THEN
      v_delta := NEW.quantity - OLD.quantity;
    ELSE
      v_delta := - OLD.quantity;
    END IF;
    IF v_delta <> 0 THEN
      INSERT INTO inv.stock_log (item_id, delta, logged_at) VALUES (NEW.item_id, v_delta, now());
    END IF;
    RETURN NULL;
  END
$audit$;

CREATE FUNCTION inv.reorder_level(p_item integer, p_default integer DEFAULT 10) RETURNS integer AS $$
  DECLARE
    v_level integer;
  BEGIN
    SELECT reorder_at INTO v_level FROM inv.items WHERE id = p_item;
    IF NOT FOUND THEN
      RAISE NOTICE 'item % has no reorder level, using %', p_item, p_default;
      RETURN p_default;
    END IF;
    RETURN coalesce(v_level, p_default);
  END;
$$ LANGUAGE plpgsql STABLE STRICT;

CREATE FUNCTION inv.items_below(p_limit integer) RETURNS SETOF integer AS $$
  DECLARE
    r RECORD;
  BEGIN
    FOR r IN SELECT id, quantity FROM inv.items WHERE quantity < p_limit ORDER BY id LOOP
      RETURN NEXT r.id;
    END LOOP;
    RETURN;
  END;
$$ LANGUAGE plpgsql;

CREATE FUNCTION inv.fill_calendar(p_from date, p_days integer) RETURNS integer AS $$
  DECLARE
    i integer;
    n integer := 0;
  BEGIN
    FOR i IN 0 .. p_days - 1 LOOP
      INSERT INTO inv.calendar (day) VALUES (p_from + i);
      n := n + 1;
    END LOOP;
    FOR i IN REVERSE 10 .. 1 BY 3 LOOP
      CONTINUE WHEN i = 4;
      n := n + i;
    END LOOP;
    RETURN n;
  END;
$$ LANGUAGE plpgsql VOLATILE COST 50;

CREATE FUNCTION inv.safe_ratio(a numeric, b numeric) RETURNS numeric AS $$
  BEGIN
    RETURN a / b;
  EXCEPTION
    WHEN division_by_zero THEN
      RAISE WARNING 'division by zero for %', a;
      RETURN NULL;
    WHEN numeric_value_out_of_range OR SQLSTATE '22003' THEN
      RETURN 0;
  END;
$$ LANGUAGE plpgsql IMMUTABLE;

CREATE FUNCTION inv.row_count(p_table text) RETURNS bigint AS $$
  DECLARE
    v_count bigint;
  BEGIN
    EXECUTE 'SELECT count(*) FROM ' || quote_ident(p_table) INTO STRICT v_count;
    RETURN v_count;
  END;
$$ LANGUAGE plpgsql;

CREATE FUNCTION inv.purge_older(p_table text, p_days integer) RETURNS integer AS $$
  DECLARE
    v_rows integer;
  BEGIN
    EXECUTE 'DELETE FROM ' || quote_ident(p_table) || ' WHERE created < now() - $1' USING p_days * interval '1 day';
    GET DIAGNOSTICS v_rows = ROW_COUNT;
    RAISE INFO 'purged % rows from %', v_rows, p_table;
    RETURN v_rows;
  END;
$$ LANGUAGE plpgsql;

CREATE FUNCTION inv.sum_by_cursor(p_warehouse integer) RETURNS numeric AS $$
  DECLARE
    c_items NO SCROLL CURSOR (w integer) FOR SELECT quantity, price FROM inv.items WHERE warehouse_id = w;
    v_qty integer;
    v_price numeric;
    v_total numeric := 0;
  BEGIN
    OPEN c_items(p_warehouse);
    LOOP
      FETCH NEXT FROM c_items INTO v_qty, v_price;
      EXIT WHEN NOT FOUND;
      v_total := v_total + v_qty * v_price;
    END LOOP;
    CLOSE c_items;
    RETURN v_total;
  END;
$$ LANGUAGE plpgsql;

CREATE FUNCTION inv.open_report(p_query text) RETURNS refcursor AS $$
  DECLARE
    c refcursor;
  BEGIN
    OPEN c SCROLL FOR EXECUTE p_query;
    MOVE LAST FROM c;
    RETURN c;
  END;
$$ LANGUAGE plpgsql;

CREATE FUNCTION inv.classify(p_qty integer) RETURNS text AS $$
  BEGIN
    CASE
      WHEN p_qty IS NULL THEN
        RETURN 'unknown';
      WHEN p_qty = 0 THEN
        RETURN 'empty';
      ELSE
        CASE p_qty
          WHEN 1, 2, 3 THEN
            RETURN 'low';
          ELSE
            RETURN 'stocked';
        END CASE;
    END CASE;
  END;
$$ LANGUAGE plpgsql IMMUTABLE;

CREATE FUNCTION inv.rebuild_totals() RETURNS void AS $$
  <<outer>>
  DECLARE
    v_done boolean := false;
    v_round integer := 0;
  BEGIN
    <<rounds>>
    WHILE NOT v_done LOOP
      v_round := v_round + 1;
      <<inner>>
      DECLARE
        v_changed integer;
      BEGIN
        UPDATE inv.totals SET qty = s.qty FROM inv.stock_sums s WHERE totals.item_id = s.item_id AND totals.qty <> s.qty;
        GET DIAGNOSTICS v_changed = ROW_COUNT;
        v_done := v_changed = 0 OR v_round > 5;
      EXCEPTION
        WHEN OTHERS THEN
          RAISE NOTICE 'round % failed: %', v_round, SQLERRM;
          EXIT rounds;
      END inner;
    END LOOP rounds;
    PERFORM pg_notify('totals', v_round::text);
  END outer;
$$ LANGUAGE plpgsql;

CREATE FUNCTION inv.item_names(p_prefix text) RETURNS SETOF text AS $$
  DECLARE
    v_name text;
  BEGIN
    FOR v_name IN EXECUTE 'SELECT name FROM inv.items WHERE name LIKE $1' USING p_prefix || '%' LOOP
      RETURN NEXT v_name;
    END LOOP;
    RETURN QUERY EXECUTE 'SELECT name FROM inv.archived_items WHERE name LIKE $1' USING p_prefix || '%';
  END;
$$ LANGUAGE plpgsql STABLE ROWS 100;

CREATE FUNCTION inv.check_stock(p_item integer, OUT p_qty integer, OUT p_ok boolean) AS $$
  BEGIN
    SELECT quantity INTO p_qty FROM inv.items WHERE id = p_item;
    p_ok := p_qty > 0;
    IF p_qty < 0 THEN
      RAISE EXCEPTION 'negative stock for item %', p_item USING HINT = 'run the stock audit', ERRCODE = 'P0001';
    END IF;
  END;
$$ LANGUAGE plpgsql;

CREATE FUNCTION inv.max_price() RETURNS numeric AS $$
  DECLARE
    v_max numeric;
  BEGIN
    v_max := max(price) FROM inv.items WHERE active;
    RETURN v_max;
  END;
$$ LANGUAGE plpgsql;

CREATE FUNCTION inv.archive_item(p_item integer) RETURNS void AS $$
  DECLARE
    r inv.items%ROWTYPE;
    v_name items.name%TYPE;
  BEGIN
    FOR r IN DELETE FROM inv.items WHERE id = p_item RETURNING * LOOP
      INSERT INTO inv.archived_items (id, name, price) VALUES (r.id, r.name, r.price);
      v_name := r.name;
    END LOOP;
    IF v_name IS NULL THEN
      RAISE no_data_found;
    END IF;
  END;
$$ LANGUAGE plpgsql SET search_path = inv SET work_mem FROM CURRENT;

CREATE FUNCTION inv.quoted_body(p integer) RETURNS integer AS '
  BEGIN
    IF p > 0 THEN
      RAISE NOTICE ''positive: %'', p;
    END IF;
    RETURN p * 2;
  END;
' LANGUAGE plpgsql;

CREATE FUNCTION inv.active_count() RETURNS bigint AS $$
    SELECT count(*) FROM inv.items WHERE active;
$$ LANGUAGE sql STABLE;

CREATE FUNCTION inv.reset_item(p_item integer) RETURNS void AS $$
    UPDATE inv.items SET quantity = 0 WHERE id = p_item;
    DELETE FROM inv.stock_log WHERE item_id = p_item;
$$ LANGUAGE sql;

CREATE FUNCTION inv.price_with_tax(numeric) RETURNS numeric AS 'SELECT $1 * 1.19' LANGUAGE sql IMMUTABLE;

CREATE FUNCTION inv.native_hash(text) RETURNS integer AS 'inv_native', 'inv_hash' LANGUAGE c IMMUTABLE STRICT;

DO $$
  DECLARE
    v_n integer;
  BEGIN
    SELECT count(*) INTO v_n FROM inv.items;
    IF v_n = 0 THEN
      RAISE NOTICE 'no items yet';
    END IF;
  END
$$;

DO LANGUAGE plpgsql $$
  BEGIN
    FOR i IN 1 .. 3 LOOP
      PERFORM inv.fill_calendar(current_date + i * 7, 7);
    END LOOP;
  END
$$;
