-- Triggers of the order system: row and statement triggers, INSTEAD OF
-- triggers on views, compound triggers, ordering with FOLLOWS and
-- system and DDL event triggers.

CREATE OR REPLACE TRIGGER orders_bi
  BEFORE INSERT ON orders
  FOR EACH ROW
BEGIN
  IF :NEW.order_id IS NULL THEN
    SELECT orders_seq.NEXTVAL INTO :NEW.order_id FROM dual;
  END IF;
  :NEW.created_at := SYSDATE;
  :NEW.created_by := NVL(SYS_CONTEXT('USERENV', 'OS_USER'), USER);
END;
/

CREATE OR REPLACE TRIGGER orders_status_bu
  BEFORE UPDATE OF status ON orders
  REFERENCING OLD AS o NEW AS n
  FOR EACH ROW
  WHEN (n.status <> o.status)
BEGIN
  :n.last_update := SYSDATE;
  IF :o.status = 'SHIPPED' THEN
    RAISE_APPLICATION_ERROR(-20050, 'shipped orders cannot change status');
  END IF;
END orders_status_bu;
/

CREATE OR REPLACE TRIGGER orders_audit_aiud
  AFTER INSERT OR UPDATE OR DELETE ON orders
  FOR EACH ROW
  FOLLOWS orders_status_bu
DECLARE
  l_action VARCHAR2(1);
BEGIN
  IF INSERTING THEN
    l_action := 'I';
  ELSIF UPDATING('STATUS') THEN
    l_action := 'S';
  ELSIF UPDATING THEN
    l_action := 'U';
  ELSIF DELETING THEN
    l_action := 'D';
  END IF;
  INSERT INTO order_audit (audit_id, order_id, action, old_status, new_status, changed_at)
  VALUES (order_audit_seq.NEXTVAL, NVL(:NEW.order_id, :OLD.order_id), l_action,
          :OLD.status, :NEW.status, SYSTIMESTAMP);
END;
/

CREATE OR REPLACE TRIGGER order_lines_stmt_au
  AFTER UPDATE ON order_lines
BEGIN
  UPDATE orders o
     SET o.total_amount = (SELECT NVL(SUM(l.quantity * l.unit_price), 0)
                             FROM order_lines l
                            WHERE l.order_id = o.order_id)
   WHERE o.status = 'NEW';
END;
/

CREATE OR REPLACE VIEW order_summary_v AS
  SELECT o.order_id, o.customer_id, c.name AS customer_name, o.status, o.total_amount
    FROM orders o JOIN customers c ON c.customer_id = o.customer_id;

CREATE OR REPLACE TRIGGER order_summary_io
  INSTEAD OF UPDATE ON order_summary_v
  FOR EACH ROW
BEGIN
  UPDATE orders
     SET status = :NEW.status
   WHERE order_id = :OLD.order_id;
  IF :NEW.customer_name <> :OLD.customer_name THEN
    UPDATE customers SET name = :NEW.customer_name WHERE customer_id = :OLD.customer_id;
  END IF;
END;
/

CREATE OR REPLACE TRIGGER order_summary_io_del
  INSTEAD OF DELETE ON order_summary_v
BEGIN
  DELETE FROM orders WHERE order_id = :OLD.order_id;
END;
/

CREATE OR REPLACE TRIGGER order_lines_compound
  FOR INSERT OR UPDATE OR DELETE ON order_lines
  COMPOUND TRIGGER

  TYPE order_id_tab IS TABLE OF order_lines.order_id%TYPE INDEX BY PLS_INTEGER;
  g_orders order_id_tab;
  g_count  PLS_INTEGER := 0;

  BEFORE STATEMENT IS
  BEGIN
    g_orders.DELETE;
    g_count := 0;
  END BEFORE STATEMENT;

  BEFORE EACH ROW IS
  BEGIN
    IF INSERTING OR UPDATING THEN
      :NEW.line_total := :NEW.quantity * :NEW.unit_price;
    END IF;
  END BEFORE EACH ROW;

  AFTER EACH ROW IS
  BEGIN
    g_count := g_count + 1;
    g_orders(g_count) := NVL(:NEW.order_id, :OLD.order_id);
  END AFTER EACH ROW;

  AFTER STATEMENT IS
  BEGIN
    FORALL i IN 1 .. g_count
      UPDATE orders o
         SET o.total_amount = (SELECT NVL(SUM(l.line_total), 0)
                                 FROM order_lines l
                                WHERE l.order_id = o.order_id)
       WHERE o.order_id = g_orders(i);
  END AFTER STATEMENT;
END order_lines_compound;
/

CREATE OR REPLACE TRIGGER customers_bu
  BEFORE UPDATE ON customers
  FOR EACH ROW
  DISABLE
BEGIN
  :NEW.name := INITCAP(:NEW.name);
END;
/

CREATE OR REPLACE TRIGGER contacts_tags_io
  INSTEAD OF INSERT ON NESTED TABLE tags OF contact_view
  REFERENCING NEW AS n PARENT AS p
  FOR EACH ROW
BEGIN
  INSERT INTO contact_tags (contact_id, tag) VALUES (:p.contact_id, :n.COLUMN_VALUE);
END;
/

CREATE OR REPLACE TRIGGER ddl_audit_trg
  AFTER DDL ON SCHEMA
DECLARE
  l_sql_text ora_name_list_t;
  l_lines    PLS_INTEGER;
BEGIN
  l_lines := ora_sql_txt(l_sql_text);
  INSERT INTO ddl_log (event_time, event_type, object_owner, object_name, object_type, login_user)
  VALUES (SYSDATE, ora_sysevent, ora_dict_obj_owner, ora_dict_obj_name, ora_dict_obj_type, ora_login_user);
END;
/

CREATE OR REPLACE TRIGGER prevent_drop_trg
  BEFORE DROP OR TRUNCATE ON SCHEMA
BEGIN
  IF ora_dict_obj_type = 'TABLE' AND ora_dict_obj_name LIKE 'ORDER%' THEN
    RAISE_APPLICATION_ERROR(-20900, 'dropping order tables is not allowed');
  END IF;
END;
/

CREATE OR REPLACE TRIGGER logon_trg
  AFTER LOGON ON DATABASE
BEGIN
  IF SYS_CONTEXT('USERENV', 'SESSION_USER') = 'APP_USER' THEN
    EXECUTE IMMEDIATE 'ALTER SESSION SET NLS_DATE_FORMAT = ''YYYY-MM-DD HH24:MI:SS''';
    DBMS_SESSION.SET_IDENTIFIER('app');
  END IF;
END;
/

CREATE OR REPLACE TRIGGER servererror_trg
  AFTER SERVERERROR ON DATABASE
BEGIN
  IF ora_is_servererror(1555) THEN
    INSERT INTO error_log (logged_at, error_code, username)
    VALUES (SYSTIMESTAMP, ora_server_error(1), ora_login_user);
  END IF;
END;
/

CREATE OR REPLACE TRIGGER startup_trg
  AFTER STARTUP ON DATABASE
BEGIN
  DBMS_APPLICATION_INFO.SET_MODULE('startup', 'pin packages');
END;
/

CREATE OR REPLACE TRIGGER logoff_trg
  BEFORE LOGOFF ON SCHEMA
CALL session_logger.log_off
/

ALTER TRIGGER customers_bu ENABLE;

ALTER TRIGGER orders_audit_aiud DISABLE;

ALTER TRIGGER orders_audit_aiud COMPILE;

ALTER TABLE orders DISABLE ALL TRIGGERS;

ALTER TABLE orders ENABLE ALL TRIGGERS;

DROP TRIGGER startup_trg;

-- Further row, compound and event triggers.

CREATE OR REPLACE TRIGGER v_compound FOR INSERT ON order_summary_v COMPOUND TRIGGER
  INSTEAD OF EACH ROW IS
  BEGIN
    INSERT INTO orders (order_id, status) VALUES (:NEW.order_id, :NEW.status);
  END INSTEAD OF EACH ROW;
END v_compound;
/
CREATE OR REPLACE TRIGGER emp_sal_chk BEFORE UPDATE OF salary ON employees FOR EACH ROW
WHEN (NEW.salary > OLD.salary * 1.5 OR NEW.salary IS NULL)
DECLARE
  l_max NUMBER;
BEGIN
  SELECT max_salary INTO l_max FROM jobs WHERE job_id = :NEW.job_id;
  IF :NEW.salary > l_max THEN
    :NEW.salary := l_max;
  END IF;
  IF UPDATING ('SALARY') AND :OLD.salary IS NOT NULL THEN
    INSERT INTO salary_history (employee_id, old_salary, new_salary, changed_on)
    VALUES (:OLD.employee_id, :OLD.salary, :NEW.salary, SYSDATE);
  END IF;
END;
/
CREATE OR REPLACE TRIGGER emp_bi BEFORE INSERT ON employees FOR EACH ROW
BEGIN
  :NEW.employee_id := employees_seq.NEXTVAL;
  :new.email := LOWER(:new.first_name || '.' || :new.last_name);
END;
/
CREATE OR REPLACE TRIGGER db_err AFTER SERVERERROR ON SCHEMA
DECLARE
  l_stack VARCHAR2(4000);
BEGIN
  FOR i IN 1 .. ora_server_error_depth LOOP
    l_stack := l_stack || ora_server_error(i) || ' ' || ora_server_error_msg(i);
  END LOOP;
END;
/
CREATE OR REPLACE TRIGGER trg_ddl BEFORE CREATE ON SCHEMA WHEN (ora_dict_obj_type = 'TABLE')
BEGIN
  NULL;
END;
/
CREATE OR REPLACE TRIGGER schema_change_trg
  BEFORE CREATE OR ALTER OR DROP ON DATABASE
BEGIN
  IF ora_dict_obj_owner = 'SYS' THEN
    RAISE_APPLICATION_ERROR(-20901, 'no changes to SYS objects');
  END IF;
END;
/
CREATE OR REPLACE TRIGGER suspend_trg
  AFTER SUSPEND ON DATABASE
BEGIN
  DBMS_RESUMABLE.SET_TIMEOUT(3600);
END;
/
CREATE OR REPLACE TRIGGER shutdown_trg
  BEFORE SHUTDOWN ON DATABASE
BEGIN
  INSERT INTO instance_log (event, logged_at) VALUES ('SHUTDOWN', SYSDATE);
END;
/
CREATE OR REPLACE TRIGGER grants_trg
  AFTER GRANT OR REVOKE ON SCHEMA
BEGIN
  INSERT INTO ddl_log (event_time, event_type, login_user) VALUES (SYSDATE, ora_sysevent, ora_login_user);
END;
/
