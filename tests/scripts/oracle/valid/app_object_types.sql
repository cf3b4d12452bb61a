-- Object types with bodies, inheritance and collection types used by the
-- catalogue and shipping modules.

CREATE OR REPLACE TYPE address_t AS OBJECT (
  street      VARCHAR2(100),
  city        VARCHAR2(60),
  postal_code VARCHAR2(10),
  country     CHAR(2),
  MEMBER FUNCTION to_label RETURN VARCHAR2,
  MAP MEMBER FUNCTION sort_key RETURN VARCHAR2
);
/

CREATE OR REPLACE TYPE BODY address_t AS
  MEMBER FUNCTION to_label RETURN VARCHAR2 IS
  BEGIN
    RETURN street || CHR(10) || postal_code || ' ' || city || CHR(10) || country;
  END to_label;

  MAP MEMBER FUNCTION sort_key RETURN VARCHAR2 IS
  BEGIN
    RETURN country || postal_code || city || street;
  END sort_key;
END;
/

CREATE OR REPLACE TYPE person_t AS OBJECT (
  person_id   NUMBER,
  first_name  VARCHAR2(50),
  last_name   VARCHAR2(50),
  birth_date  DATE,
  address     address_t,
  CONSTRUCTOR FUNCTION person_t (p_first IN VARCHAR2, p_last IN VARCHAR2)
    RETURN SELF AS RESULT,
  MEMBER FUNCTION full_name RETURN VARCHAR2,
  MEMBER FUNCTION age (p_at IN DATE DEFAULT SYSDATE) RETURN NUMBER,
  MEMBER PROCEDURE move_to (p_address IN address_t),
  STATIC FUNCTION from_row (p_id IN NUMBER) RETURN person_t,
  ORDER MEMBER FUNCTION compare (p_other IN person_t) RETURN INTEGER
) NOT FINAL;
/

CREATE OR REPLACE TYPE BODY person_t AS
  CONSTRUCTOR FUNCTION person_t (p_first IN VARCHAR2, p_last IN VARCHAR2)
    RETURN SELF AS RESULT IS
  BEGIN
    SELF.first_name := p_first;
    SELF.last_name := p_last;
    SELF.person_id := NULL;
    RETURN;
  END;

  MEMBER FUNCTION full_name RETURN VARCHAR2 IS
  BEGIN
    RETURN TRIM(first_name || ' ' || last_name);
  END full_name;

  MEMBER FUNCTION age (p_at IN DATE DEFAULT SYSDATE) RETURN NUMBER IS
  BEGIN
    RETURN TRUNC(MONTHS_BETWEEN(p_at, birth_date) / 12);
  END age;

  MEMBER PROCEDURE move_to (p_address IN address_t) IS
  BEGIN
    SELF.address := p_address;
  END move_to;

  STATIC FUNCTION from_row (p_id IN NUMBER) RETURN person_t IS
    l_person person_t;
  BEGIN
    SELECT person_t(p.person_id, p.first_name, p.last_name, p.birth_date,
                    address_t(p.street, p.city, p.postal_code, p.country))
      INTO l_person
      FROM people p
     WHERE p.person_id = p_id;
    RETURN l_person;
  END from_row;

  ORDER MEMBER FUNCTION compare (p_other IN person_t) RETURN INTEGER IS
  BEGIN
    IF last_name < p_other.last_name THEN
      RETURN -1;
    ELSIF last_name > p_other.last_name THEN
      RETURN 1;
    ELSE
      RETURN 0;
    END IF;
  END compare;
END;
/

CREATE OR REPLACE TYPE employee_t UNDER person_t (
  employee_no  VARCHAR2(10),
  hire_date    DATE,
  salary       NUMBER(10,2),
  OVERRIDING MEMBER FUNCTION full_name RETURN VARCHAR2,
  MEMBER FUNCTION years_of_service RETURN NUMBER
) NOT FINAL;
/

CREATE OR REPLACE TYPE BODY employee_t AS
  OVERRIDING MEMBER FUNCTION full_name RETURN VARCHAR2 IS
  BEGIN
    RETURN TRIM(first_name || ' ' || last_name) || ' (' || employee_no || ')';
  END full_name;

  MEMBER FUNCTION years_of_service RETURN NUMBER IS
  BEGIN
    RETURN TRUNC(MONTHS_BETWEEN(SYSDATE, hire_date) / 12);
  END years_of_service;
END;
/

CREATE OR REPLACE TYPE manager_t UNDER employee_t (
  department_id NUMBER,
  reports       NUMBER
) FINAL;
/

CREATE OR REPLACE TYPE shape_t AS OBJECT (
  name VARCHAR2(30),
  NOT INSTANTIABLE MEMBER FUNCTION area RETURN NUMBER
) NOT INSTANTIABLE NOT FINAL;
/

CREATE OR REPLACE TYPE circle_t UNDER shape_t (
  radius NUMBER,
  OVERRIDING MEMBER FUNCTION area RETURN NUMBER
);
/

CREATE OR REPLACE TYPE BODY circle_t AS
  OVERRIDING MEMBER FUNCTION area RETURN NUMBER IS
  BEGIN
    RETURN 3.14159265 * radius * radius;
  END area;
END;
/

CREATE OR REPLACE TYPE phone_list_t AS VARRAY(5) OF VARCHAR2(30);
/

CREATE OR REPLACE TYPE tag_list_t AS TABLE OF VARCHAR2(50);
/

CREATE OR REPLACE TYPE address_list_t AS TABLE OF address_t;
/

CREATE OR REPLACE TYPE order_line_t AS OBJECT (
  line_no     NUMBER(4),
  product_id  NUMBER,
  quantity    NUMBER,
  unit_price  NUMBER(12,2)
);
/

CREATE OR REPLACE TYPE order_line_tab AS TABLE OF order_line_t;
/

CREATE TYPE id_tab IS TABLE OF NUMBER;
/

CREATE OR REPLACE TYPE money_list_t IS VARRAY(12) OF NUMBER(14,2);
/

ALTER TYPE person_t ADD MEMBER FUNCTION initials RETURN VARCHAR2 CASCADE;

ALTER TYPE address_t ADD ATTRIBUTE (region VARCHAR2(40)) CASCADE;

CREATE TABLE contacts (
  contact_id  NUMBER PRIMARY KEY,
  person      person_t,
  phones      phone_list_t,
  tags        tag_list_t,
  addresses   address_list_t
)
NESTED TABLE tags STORE AS contact_tags_nt
NESTED TABLE addresses STORE AS contact_addresses_nt;

CREATE TABLE people_obj OF person_t (person_id PRIMARY KEY);

INSERT INTO contacts (contact_id, person, phones, tags, addresses)
VALUES (1,
        person_t(1, 'Ada', 'Lovelace', DATE '1815-12-10',
                 address_t('12 St James Square', 'London', 'SW1Y', 'GB')),
        phone_list_t('+44 20 7946 0000', '+44 20 7946 0001'),
        tag_list_t('vip', 'newsletter'),
        address_list_t(address_t('1 Main St', 'Springfield', '12345', 'US')));

SELECT c.contact_id, c.person.full_name() AS full_name, c.person.address.city AS city
  FROM contacts c
 WHERE c.person.last_name LIKE 'L%';

SELECT c.contact_id, t.COLUMN_VALUE AS tag
  FROM contacts c, TABLE(c.tags) t
 ORDER BY c.contact_id, t.COLUMN_VALUE;

SELECT c.contact_id, a.city, a.country
  FROM contacts c CROSS JOIN TABLE(c.addresses) a
 WHERE a.country = 'US';

SELECT VALUE(p) FROM people_obj p WHERE p.last_name = 'Lovelace';

SELECT REF(p), DEREF(REF(p)).full_name() FROM people_obj p;

SELECT TREAT(VALUE(p) AS employee_t).employee_no
  FROM people_obj p
 WHERE VALUE(p) IS OF (employee_t);

SELECT CAST(MULTISET(SELECT l.line_no, l.product_id, l.quantity, l.unit_price
                       FROM order_lines l
                      WHERE l.order_id = o.order_id) AS order_line_tab) AS lines
  FROM orders o
 WHERE o.order_id = 42;

SELECT o.order_id,
       CARDINALITY(CAST(COLLECT(l.product_id) AS id_tab)) AS products
  FROM orders o JOIN order_lines l ON l.order_id = o.order_id
 GROUP BY o.order_id;

UPDATE TABLE(SELECT c.tags FROM contacts c WHERE c.contact_id = 1) t
   SET t.COLUMN_VALUE = 'premium'
 WHERE t.COLUMN_VALUE = 'vip';

INSERT INTO TABLE(SELECT c.addresses FROM contacts c WHERE c.contact_id = 1)
VALUES (address_t('5 Rue de Rivoli', 'Paris', '75001', 'FR'));

DECLARE
  l_tags    tag_list_t := tag_list_t('a', 'b', 'c');
  l_other   tag_list_t := tag_list_t('b', 'd');
  l_all     tag_list_t;
  l_phones  phone_list_t := phone_list_t();
  l_person  person_t := person_t('Grace', 'Hopper');
  l_emp     employee_t;
BEGIN
  l_all := l_tags MULTISET UNION DISTINCT l_other;
  l_all := l_tags MULTISET INTERSECT l_other;
  l_all := l_tags MULTISET EXCEPT l_other;
  IF 'a' MEMBER OF l_tags AND l_other SUBMULTISET OF l_all THEN
    NULL;
  END IF;
  IF l_tags IS NOT EMPTY AND l_tags IS A SET THEN
    DBMS_OUTPUT.PUT_LINE(l_tags.COUNT || ' tags');
  END IF;
  l_phones.EXTEND(2);
  l_phones(1) := '555-0100';
  l_phones(2) := '555-0101';
  l_phones.TRIM;
  l_tags.DELETE(2);
  FOR i IN l_tags.FIRST .. l_tags.LAST LOOP
    IF l_tags.EXISTS(i) THEN
      DBMS_OUTPUT.PUT_LINE(i || ': ' || l_tags(i));
    END IF;
  END LOOP;
  l_person.move_to(address_t('1 Navy Way', 'Arlington', '22201', 'US'));
  DBMS_OUTPUT.PUT_LINE(l_person.full_name() || ' is ' || l_person.age || ' years old');
  l_emp := employee_t(7, 'Alan', 'Turing', DATE '1912-06-23', NULL, 'E007', DATE '1945-10-01', 5000);
  DBMS_OUTPUT.PUT_LINE(l_emp.years_of_service);
END;
/

SELECT p.person_id FROM people_ref p WHERE p.manager IS DANGLING;

SELECT DEREF(p.manager).last_name FROM people_ref p WHERE p.manager IS NOT DANGLING;
