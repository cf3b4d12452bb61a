// The PostgreSQL grammar of ALTER TABLE and the other ALTER statements, roles
// and default privileges, views, rules, schemas, triggers, types, domains and
// the smaller CREATE kinds: trees, categories, notes, duplicate-clause
// messages and the checks of single characters and trigger names.
#include "pg_fixture.h"

namespace {

using zk7test::PgFixture;
using zk7test::RunCases;

// A column rename accepts both ways of marking the target, ONLY before the table or * after it,
// and the word COLUMN is optional. Renaming the table itself or moving it to a schema takes the
// bare name, so ONLY with RENAME TO and * with SET SCHEMA are refused. The new column name is
// wrapped in NewName, while a new table name stands directly under RenameTo.
TEST_F(PgFixture, AlterTableRenamesAndTargets) {
  // Each row gives the input, the expected tree, the expected notes and the expected messages. A
  // "-" in place of the tree goes with an input the grammar refuses. Tokens in a tree are
  // separated by spaces, so s.tr is written s . tr, and several notes or messages are joined with
  // "|" in one string.
  RunCases(*this, {
      {"ALTER TABLE ONLY t RENAME COLUMN a TO b",
       "AlterTable(ALTER TABLE ONLY QName(t) RenameColumn(RENAME COLUMN QName(a) TO NewName(QName(b))))", "", ""},
      {"ALTER TABLE t * RENAME a TO b",
       "AlterTable(ALTER TABLE QName(t) * RenameColumn(RENAME QName(a) TO NewName(QName(b))))", "", ""},
      {"ALTER TABLE t RENAME TO u",
       "AlterTable(ALTER TABLE QName(t) RenameTo(RENAME TO QName(u)))", "", ""},
      {"ALTER TABLE t SET SCHEMA s",
       "AlterTable(ALTER TABLE QName(t) SetSchema(SET SCHEMA QName(s)))", "", ""},
      {"ALTER TABLE ONLY t RENAME TO u",
       "-", "", "1:Expecting: "},
      {"ALTER TABLE t * SET SCHEMA s",
       "-", "", "1:Expecting: "},
  });
}

// Actions are separated by commas, and the commas stay in the tree. The leading verb is not placed
// alike: DROP, the SET of SET WITHOUT, and ENABLE or DISABLE before RULE stand directly under
// AlterTable, but SET TABLESPACE and ADD keep their verb inside the action node. A grammar change
// that moves a verb changes the tree even when the accepted text stays the same.
TEST_F(PgFixture, AlterTableActions) {
  // Notes are given per occurrence and in source order. INHERIT p, NO INHERIT q gives the same 8.1
  // note twice, and ENABLE ALWAYS RULE r, ENABLE RULE q gives the ALWAYS note before the plain
  // one. The last row has no comma between its two OWNER TO actions and is refused.
  RunCases(*this, {
      {"ALTER TABLE t DROP COLUMN IF EXISTS c CASCADE, ADD COLUMN d int",
       "AlterTable(ALTER TABLE QName(t) DROP DropColumn(COLUMN IF EXISTS QName(c) DropMode(CASCADE)) , "
       "AddColumnOrConstraint(ADD COLUMN ColumnSpec(QName(d) DataType(QName(int)))))", "/8.2//IF EXISTS", ""},
      {"ALTER TABLE ONLY t ADD CONSTRAINT k UNIQUE (a), ADD d text NOT NULL, DROP e",
       "AlterTable(ALTER TABLE ONLY QName(t) AddColumnOrConstraint(ADD Constraint(CONSTRAINT QName(k) UNIQUE "
       "( ColumnList(Column(QName(a))) ))) , AddColumnOrConstraint(ADD ColumnSpec(QName(d) "
       "DataType(QName(text)) Constraint(NOT NULL))) , DROP DropColumn(QName(e)))", "", ""},
      {"ALTER TABLE t CLUSTER ON i, SET WITHOUT CLUSTER, SET WITHOUT OIDS, OWNER TO u, SET TABLESPACE ts",
       "AlterTable(ALTER TABLE QName(t) SetCluster(CLUSTER ON QName(i)) , SET SetCluster(WITHOUT CLUSTER) , "
       "SET SetOids(WITHOUT OIDS) , OwnerTo(OWNER TO QName(u)) , SetTablespace(SET TABLESPACE QName(ts)))", "", ""},
      {"ALTER TABLE t INHERIT p, NO INHERIT q",
       "AlterTable(ALTER TABLE QName(t) InheritTable(INHERIT QName(p)) , InheritTable(NO INHERIT QName(q)))",
       "/8.1//[NO] INHERIT table|/8.1//[NO] INHERIT table", ""},
      {"ALTER TABLE t DISABLE RULE r",
       "AlterTable(ALTER TABLE QName(t) DISABLE DisableRule(RULE QName(r)))", "/8.3//ENABLE|DISABLE  rule", ""},
      {"ALTER TABLE t ENABLE ALWAYS RULE r, ENABLE RULE q",
       "AlterTable(ALTER TABLE QName(t) ENABLE EnableRule(ALWAYS RULE QName(r)) , ENABLE EnableRule(RULE "
       "QName(q)))", "/8.3//ENABLE REPLICA|ALWAYS rule|/8.3//ENABLE|DISABLE  rule", ""},
      {"ALTER TABLE t OWNER TO u OWNER TO v",
       "-", "", "1:Expecting: "},
  });
}

// ALL and USER are keywords of their own after plain ENABLE TRIGGER or DISABLE TRIGGER, so they
// appear as bare tokens. After REPLICA or ALWAYS a name is expected, and there the same words are
// parsed as a QName and then reported. The tree is kept along with the message: a wrong name is
// not a syntax error.
TEST_F(PgFixture, AlterTableTriggerNames) {
  // The name check runs before the guard; with the completion the reduction
  // that checks the last name is explored past the end of the input and then
  // replayed, and the message still comes once.
  for (bool with_completion : {false, true}) {
    // Set before the rows run, so that the whole list is checked first without and then with
    // completion. Both passes share one set of expectations, so a message doubled by the replay
    // would fail the second pass.
    completing = with_completion;
    // The messages show that the name check ignores case, since All, user and ALL are reported,
    // and that it repeats the name in the spelling of the input. It compares the whole name: users
    // begins with user but is an ordinary trigger name.
    RunCases(*this, {
        {"ALTER TABLE t DISABLE TRIGGER ALL",
         "AlterTable(ALTER TABLE QName(t) DisableTrigger(DISABLE TRIGGER ALL))", "", ""},
        {"ALTER TABLE t ENABLE TRIGGER USER, ENABLE TRIGGER s.tr",
         "AlterTable(ALTER TABLE QName(t) EnableTrigger(ENABLE TRIGGER USER) , EnableTrigger(ENABLE TRIGGER "
         "QName(s . tr)))", "", ""},
        {"ALTER TABLE t ENABLE REPLICA TRIGGER All",
         "AlterTable(ALTER TABLE QName(t) EnableTrigger(ENABLE REPLICA TRIGGER QName(All)))",
         "/8.3//ENABLE REPLICA|ALWAYS trigger", "1:Wrong trigger name: \"All\""},
        {"ALTER TABLE t ENABLE ALWAYS TRIGGER \"user\"",
         "AlterTable(ALTER TABLE QName(t) EnableTrigger(ENABLE ALWAYS TRIGGER QName(\"user\")))",
         "/8.3//ENABLE REPLICA|ALWAYS trigger", ""},
        {"ALTER TABLE t ENABLE ALWAYS TRIGGER users",
         "AlterTable(ALTER TABLE QName(t) EnableTrigger(ENABLE ALWAYS TRIGGER QName(users)))",
         "/8.3//ENABLE REPLICA|ALWAYS trigger", ""},
        {"ALTER TABLE t ENABLE ALWAYS TRIGGER user",
         "AlterTable(ALTER TABLE QName(t) EnableTrigger(ENABLE ALWAYS TRIGGER QName(user)))",
         "/8.3//ENABLE REPLICA|ALWAYS trigger", "1:Wrong trigger name: \"user\""},
        {"ALTER TABLE t ENABLE REPLICA TRIGGER ALL",
         "AlterTable(ALTER TABLE QName(t) EnableTrigger(ENABLE REPLICA TRIGGER QName(ALL)))",
         "/8.3//ENABLE REPLICA|ALWAYS trigger", "1:Wrong trigger name: \"ALL\""},
    });
  }
}

// Where the change lands depends on the action. DROP NOT NULL and DROP DEFAULT stand beside
// ColumnSpec, which then holds just the column name; TYPE, SET DEFAULT, SET NOT NULL, STATISTICS,
// STORAGE and the option lists go inside ColumnSpec. The USING expression of a type change is
// wrapped in Default, the same node that holds the value of SET DEFAULT.
TEST_F(PgFixture, AlterTableColumnsAndCategories) {
  // With the flag on, Expr and Constraint nodes print their category as #number after the node
  // name. It has to be set before RunCases, because the expected trees here contain those numbers
  // and would not match plain ones.
  show_categories = true;
  // The notes for column options count option by option: SET (n_distinct = 100, x = 2) gives two
  // SET notes and RESET (n_distinct) one RESET note, three in all. A signed number stays two
  // tokens, so STATISTICS -1 is printed as - 1 inside one Expr. The storage word is limited:
  // EXTERNAL is accepted, compressed is refused.
  RunCases(*this, {
      {"ALTER TABLE t ALTER col DROP NOT NULL",
       "AlterTable(ALTER TABLE QName(t) ModifyColumn(ALTER ColumnSpec(QName(col)) DropConstraint(DROP "
       "Constraint#2147483683(NOT NULL))))", "", ""},
      {"ALTER TABLE t DROP CONSTRAINT IF EXISTS k RESTRICT",
       "AlterTable(ALTER TABLE QName(t) DropConstraint(DROP CONSTRAINT IF EXISTS Constraint#34(QName(k)) "
       "DropMode(RESTRICT)))", "/8.2//IF EXISTS", ""},
      {"ALTER TABLE t ALTER COLUMN col TYPE int USING col::int",
       "AlterTable(ALTER TABLE QName(t) ModifyColumn(ALTER COLUMN ColumnSpec(QName(col) TYPE "
       "DataType(QName(int)) Default(USING Expr#16777390(Expr#203(QName(col)) :: DataType(QName(int)))))))", "", ""},
      {"ALTER TABLE t ALTER col SET DATA TYPE text",
       "AlterTable(ALTER TABLE QName(t) ModifyColumn(ALTER ColumnSpec(QName(col) SET DATA TYPE "
       "DataType(QName(text)))))", "", ""},
      {"ALTER TABLE t ALTER col SET DEFAULT 0, ALTER col SET NOT NULL, ALTER col DROP DEFAULT",
       "AlterTable(ALTER TABLE QName(t) ModifyColumn(ALTER ColumnSpec(QName(col) SetDefault(SET "
       "Default(DEFAULT Expr#212(0))))) , ModifyColumn(ALTER ColumnSpec(QName(col) SetConstraint(SET "
       "Constraint#2147483683(NOT NULL)))) , ModifyColumn(ALTER ColumnSpec(QName(col)) DropDefault(DROP "
       "DEFAULT)))", "", ""},
      {"ALTER TABLE t ALTER col SET STATISTICS -1, ALTER col SET STORAGE EXTERNAL",
       "AlterTable(ALTER TABLE QName(t) ModifyColumn(ALTER ColumnSpec(QName(col) SetColumnStatistics(SET "
       "STATISTICS Expr#212(- 1)))) , ModifyColumn(ALTER ColumnSpec(QName(col) SetColumnStorage(SET STORAGE "
       "EXTERNAL))))", "", ""},
      {"ALTER TABLE t ALTER col SET (n_distinct = 100, x = 2), ALTER col RESET (n_distinct)",
       "AlterTable(ALTER TABLE QName(t) ModifyColumn(ALTER ColumnSpec(QName(col) Todo(SET ( n_distinct = 100 "
       ", x = 2 )))) , ModifyColumn(ALTER ColumnSpec(QName(col) Todo(RESET ( n_distinct )))))",
       "/9.0//SET a column attribute option|/9.0//SET a column attribute option|/9.0//RESET a column attribute option", ""},
      {"ALTER TABLE t ALTER col SET STORAGE compressed",
       "-", "", "1:Expecting: "},
  });
}

// Conflicting role options do not stop the parse: the full tree is built and a message is added.
// Opposite words such as LOGIN and NOLOGIN give the "using ... together with" text, which names
// the later word first. A repeated clause gives the "duplicate or conflicting clause" text, and
// PASSWORD and UNENCRYPTED PASSWORD belong to one family, so they conflict too.
TEST_F(PgFixture, RoleOptionsOncePerFamily) {
  RunCases(*this, {
      {"CREATE ROLE r WITH LOGIN NOLOGIN",
       "CreateRole(CREATE ROLE QName(r) WITH Todo(LOGIN) Todo(NOLOGIN))",
       "", "1:using NOLOGIN together with LOGIN on line 1, col 20, offset 19 is not allowed"},
      {"CREATE ROLE r IN ROLE a IN ROLE b ROLE c ADMIN d USER e, f",
       "CreateRole(CREATE ROLE QName(r) Todo(IN ROLE QName(a)) Todo(IN ROLE QName(b)) Todo(ROLE QName(c)) "
       "Todo(ADMIN QName(d)) Todo(USER QName(e) , QName(f)))", "", ""},
      {"CREATE ROLE r LOGIN ENCRYPTED PASSWORD 'y' VALID UNTIL 'infinity' CONNECTION LIMIT 5 CREATEDB "
       "NOCREATEROLE INHERIT",
       "CreateRole(CREATE ROLE QName(r) Todo(LOGIN) Todo(ENCRYPTED PASSWORD 'y') Todo(VALID UNTIL "
       "'infinity') Todo(ConnectionLimit(CONNECTION LIMIT 5)) Todo(CREATEDB) Todo(NOCREATEROLE) "
       "Todo(INHERIT))", "", ""},
      {"CREATE ROLE r PASSWORD 'x' UNENCRYPTED PASSWORD 'y' CONNECTION LIMIT 1 CONNECTION LIMIT 2",
       "CreateRole(CREATE ROLE QName(r) Todo(PASSWORD 'x') Todo(UNENCRYPTED PASSWORD 'y') "
       "Todo(ConnectionLimit(CONNECTION LIMIT 1)) Todo(ConnectionLimit(CONNECTION LIMIT 2)))",
       "", "1:duplicate or conflicting clause, which is (already) specified on line 1, col 15, offset 14|1:duplicate or conflicting clause, which is (already) specified on line 1, col 53, offset 52"},
      {"CREATE GROUP g",
       "CreateGroup(CREATE GROUP QName(g))", "", ""},
      {"CREATE GROUP g WITH USER a, b",
       "CreateGroup(CREATE GROUP QName(g) WITH Todo(USER QName(a) , QName(b)))", "", ""},
      {"CREATE USER u SYSID 5",
       "CreateUser(CREATE USER QName(u) Todo(SYSID 5))",
       "/0/8.0/Ignored, but accepted for backwards compatibility", ""},
      {"CREATE USER u WITH SUPERUSER NOSUPERUSER",
       "CreateUser(CREATE USER QName(u) WITH Todo(SUPERUSER) Todo(NOSUPERUSER))",
       "", "1:using NOSUPERUSER together with SUPERUSER on line 1, col 20, offset 19 is not allowed"},
      {"ALTER ROLE r WITH LOGIN NOLOGIN",
       "AlterRole(ALTER ROLE QName(r) WITH LOGIN NOLOGIN)",
       "", "1:using NOLOGIN together with LOGIN on line 1, col 19, offset 18 is not allowed"},
      {"ALTER USER u LOGIN CREATEUSER",
       "AlterUser(ALTER USER QName(u) Todo(LOGIN CREATEUSER))", "", ""},
      {"ALTER USER u NOCREATEUSER CREATEUSER",
       "AlterUser(ALTER USER QName(u) Todo(NOCREATEUSER CREATEUSER))",
       "", "1:using CREATEUSER together with NOCREATEUSER on line 1, col 14, offset 13 is not allowed"},
  });
}

TEST_F(PgFixture, AlterRoleUserGroup) {
  // ALTER ROLE r is complete without any option. As a setting value DEFAULT is a bare token,
  // whereas x becomes Expr(QName(x)). The three ALTER GROUP forms, adding users, dropping one and
  // renaming, carry the same compatibility note.
  RunCases(*this, {
      {"ALTER ROLE r",
       "AlterRole(ALTER ROLE QName(r))", "", ""},
      {"ALTER ROLE r IN DATABASE d SET search_path TO x",
       "AlterRole(ALTER ROLE QName(r) IN DATABASE QName(d) SET search_path TO Expr(QName(x)))",
       "/9.0//IN DATABASE database_name", ""},
      {"ALTER ROLE r SET a FROM CURRENT",
       "AlterRole(ALTER ROLE QName(r) SET a FROM CURRENT)", "", ""},
      {"ALTER ROLE r IN DATABASE d RESET ALL",
       "AlterRole(ALTER ROLE QName(r) IN DATABASE QName(d) RESET ALL)", "/9.0//IN DATABASE database_name", ""},
      {"ALTER ROLE r RENAME TO s",
       "AlterRole(ALTER ROLE QName(r) RenameTo(RENAME TO QName(s)))", "", ""},
      {"ALTER USER u IN DATABASE d SET a TO b",
       "-", "", "1:Expecting: "},
      {"ALTER USER u SET a FROM CURRENT",
       "-", "", "1:Expecting: "},
      {"ALTER USER u SET work_mem = DEFAULT",
       "AlterUser(ALTER USER QName(u) Todo(SET work_mem = DEFAULT))", "", ""},
      {"ALTER USER u RESET work_mem",
       "AlterUser(ALTER USER QName(u) Todo(RESET work_mem))", "", ""},
      {"ALTER GROUP staff ADD USER a, b",
       "AlterGroup(ALTER GROUP QName(staff) ADD USER QName(a) , QName(b))",
       "/0/8.0/Supported for backwards compatibility only", ""},
      {"ALTER GROUP staff DROP USER a",
       "AlterGroup(ALTER GROUP QName(staff) DROP USER QName(a))",
       "/0/8.0/Supported for backwards compatibility only", ""},
      {"ALTER GROUP staff RENAME TO crew",
       "AlterGroup(ALTER GROUP QName(staff) RenameTo(RENAME TO QName(crew)))",
       "/0/8.0/Supported for backwards compatibility only", ""},
  });
}

// The statement wraps an ordinary Grant or Revoke node, but its object is a kind of object such as
// TABLES, held in GrantObjectType, not a named one. The roles after FOR ROLE or FOR USER reuse
// GrantPrivilegeList and GrantOnObject, so a walker that meets those nodes here finds role names
// in them. The schemas after IN SCHEMA are plain QNames separated by commas.
TEST_F(PgFixture, DefaultPrivileges) {
  // The last row parses but reports a privilege that does not fit the object type. The reported
  // range is that of the word TABLES, not of EXECUTE: TABLES starts at offset 42 and is six
  // letters long, which gives col 43 to ending_col 48.
  RunCases(*this, {
      {"ALTER DEFAULT PRIVILEGES IN SCHEMA s GRANT SELECT ON TABLES TO PUBLIC",
       "AlterDefaultPrivileges(ALTER DEFAULT PRIVILEGES IN SCHEMA QName(s) Grant(GRANT "
       "GrantPrivilegeList(GrantPrivilege(SELECT)) ON GrantOnObjects(GrantObjectType(TABLES)) TO "
       "GranteeList(Grantee(QName(PUBLIC)))))", "/9.0//ALTER DEFAULT PRIVILEGES", ""},
      {"ALTER DEFAULT PRIVILEGES FOR ROLE a, b REVOKE EXECUTE ON FUNCTIONS FROM u CASCADE",
       "AlterDefaultPrivileges(ALTER DEFAULT PRIVILEGES FOR ROLE "
       "GrantPrivilegeList(GrantOnObjects(GrantOnObject(QName(a)) , GrantOnObject(QName(b)))) Revoke(REVOKE "
       "GrantPrivilegeList(GrantPrivilege(EXECUTE)) ON GrantOnObjects(GrantObjectType(FUNCTIONS)) FROM "
       "GranteeList(Grantee(QName(u))) CASCADE))", "/9.0//ALTER DEFAULT PRIVILEGES", ""},
      {"ALTER DEFAULT PRIVILEGES FOR USER a IN SCHEMA s, t GRANT USAGE, SELECT ON SEQUENCES TO u",
       "AlterDefaultPrivileges(ALTER DEFAULT PRIVILEGES FOR USER "
       "GrantPrivilegeList(GrantOnObjects(GrantOnObject(QName(a)))) IN SCHEMA QName(s) , QName(t) "
       "Grant(GRANT GrantPrivilegeList(GrantPrivilege(USAGE) , GrantPrivilege(SELECT)) ON "
       "GrantOnObjects(GrantObjectType(SEQUENCES)) TO GranteeList(Grantee(QName(u)))))",
       "/9.0//ALTER DEFAULT PRIVILEGES", ""},
      {"ALTER DEFAULT PRIVILEGES GRANT EXECUTE ON TABLES TO u",
       "AlterDefaultPrivileges(ALTER DEFAULT PRIVILEGES Grant(GRANT "
       "GrantPrivilegeList(GrantPrivilege(EXECUTE)) ON GrantOnObjects(GrantObjectType(TABLES)) TO "
       "GranteeList(Grantee(QName(u)))))",
       "/9.0//ALTER DEFAULT PRIVILEGES", "1:ERROR line 1, col 43, ending_line 1, ending_col 48: Invalid privilege type(s): EXECUTE for table"},
  });
}

// A rule condition may come with or without WHERE, and the trees differ: with it the condition is
// IndexAttribute(Where(...)), without it a bare Expr follows the table name. A single rule action
// needs no parentheses. In a parenthesised list the last statement needs its semicolon too, so
// (INSERT INTO a VALUES (1)) is refused.
TEST_F(PgFixture, ViewsRulesAndSchemas) {
  // The elements of CREATE SCHEMA follow each other without separators, yet each becomes its own
  // Stmt in one StmtList; the word GRANT ends the view before it, even after its FROM t. The
  // schema name may be left out when AUTHORIZATION is given. View columns are ColumnSpec nodes
  // with a name and no DataType, and a view without its AS part is refused.
  RunCases(*this, {
      {"CREATE OR REPLACE TEMP VIEW v (a, b) AS SELECT 1, 2",
       "CreateView(CREATE OR REPLACE TEMP VIEW QName(v) ( RelationalProperties(ColumnSpec(QName(a)) , "
       "ColumnSpec(QName(b))) ) CreateAs(AS Select(Expr(SelectClause(SELECT "
       "SelectListClause(SelectList(SelectItem(Expr(1)) , SelectItem(Expr(2)))))))))", "", ""},
      {"CREATE VIEW s.v AS SELECT a FROM t WHERE a > 0",
       "CreateView(CREATE VIEW QName(s . v) CreateAs(AS Select(Expr(SelectClause(SELECT "
       "SelectListClause(SelectList(SelectItem(Expr(QName(a)))))) From(FROM "
       "TableRefList(TableRef(Expr(QName(t))))) Where(WHERE Expr(Expr(QName(a)) > Expr(0)))))))", "", ""},
      {"CREATE RULE r AS ON INSERT TO t DO INSTEAD NOTHING",
       "CreateRule(CREATE RULE QName(r) AS ON INSERT TO QName(t) DO INSTEAD "
       "StmtList(Stmt(NothingStmt(NOTHING))))", "", ""},
      {"CREATE OR REPLACE RULE r AS ON UPDATE TO t WHERE NEW.x > 0 DO ALSO NOTIFY t",
       "CreateRule(CREATE OR REPLACE RULE QName(r) AS ON UPDATE TO QName(t) IndexAttribute(Where(WHERE "
       "Expr(Expr(QName(NEW . x)) > Expr(0)))) DO ALSO StmtList(Stmt(NotifyStmt(NOTIFY QName(t)))))", "", ""},
      {"CREATE RULE r AS ON UPDATE TO t NEW.x > 0 DO NOTHING",
       "CreateRule(CREATE RULE QName(r) AS ON UPDATE TO QName(t) Expr(Expr(QName(NEW . x)) > Expr(0)) DO "
       "StmtList(Stmt(NothingStmt(NOTHING))))", "", ""},
      {"CREATE RULE r AS ON DELETE TO s.t NOT old.keep DO INSTEAD NOTHING",
       "CreateRule(CREATE RULE QName(r) AS ON DELETE TO QName(s . t) Expr(NOT Expr(QName(old . keep))) DO INSTEAD "
       "StmtList(Stmt(NothingStmt(NOTHING))))", "", ""},
      {"CREATE RULE r AS ON DELETE TO t DO ALSO (INSERT INTO a VALUES (1); UPDATE b SET c = 1;)",
       "CreateRule(CREATE RULE QName(r) AS ON DELETE TO QName(t) DO ALSO ( StmtList(Stmt(Insert(INSERT "
       "InsertInto(INTO TableRefList(TableRef(Expr(QName(a))))) Expr(ValuesClause(VALUES ( Expr(Expr(1)) "
       "))))) ; Stmt(Update(UPDATE TableRefList(TableRef(Expr(QName(b)))) SET "
       "AssignList(Assign(Lhs(QName(c)) = Rhs(Expr(1)))))) ;) ))", "/8.2//VALUES statement", ""},
      {"CREATE RULE r AS ON DELETE TO t DO ALSO (INSERT INTO a VALUES (1))",
       "-", "", "1:Expecting: "},
      {"CREATE RULE r AS ON SELECT TO t DO INSTEAD SELECT * FROM u",
       "CreateRule(CREATE RULE QName(r) AS ON SELECT TO QName(t) DO INSTEAD "
       "StmtList(Stmt(Select(Expr(SelectClause(SELECT "
       "SelectListClause(SelectList(SelectItem(Expr(QName(*)))))) From(FROM "
       "TableRefList(TableRef(Expr(QName(u))))))))))", "", ""},
      {"CREATE SCHEMA AUTHORIZATION joe",
       "CreateSchema(CREATE SCHEMA AuthorizationOwner(AUTHORIZATION QName(joe)))", "", ""},
      {"CREATE SCHEMA s AUTHORIZATION joe",
       "CreateSchema(CREATE SCHEMA QName(s) AuthorizationOwner(AUTHORIZATION QName(joe)))", "", ""},
      {"CREATE SCHEMA s CREATE TABLE t (a int) CREATE VIEW v AS SELECT a FROM t GRANT SELECT ON v TO PUBLIC",
       "CreateSchema(CREATE SCHEMA QName(s) StmtList(Stmt(CreateTable(CREATE TABLE QName(t) ( "
       "RelationalProperties(ColumnSpec(QName(a) DataType(QName(int)))) ))) Stmt(CreateView(CREATE VIEW "
       "QName(v) CreateAs(AS Select(Expr(SelectClause(SELECT "
       "SelectListClause(SelectList(SelectItem(Expr(QName(a)))))) From(FROM "
       "TableRefList(TableRef(Expr(QName(t)))))))))) Stmt(Grant(GRANT "
       "GrantPrivilegeList(GrantPrivilege(SELECT)) ON GrantOnObjects(GrantOnObject(QName(v))) TO "
       "GranteeList(Grantee(QName(PUBLIC)))))))", "", ""},
      {"CREATE TEMP VIEW v",
       "-", "", "1:Expecting: "},
  });
}

// A string that is too long for a one-character option is not a syntax error: the tree is complete
// and a message is added. DELIMITER asks for a single character, CATEGORY for a single ASCII
// character, and the two messages are worded accordingly. 'é' is one character but lies outside
// ASCII, so CATEGORY reports it just like 'UV'.
TEST_F(PgFixture, TypesAndSingleCharacters) {
  // CREATE TYPE t with nothing after the name is accepted. The value node depends on the option:
  // INPUT and OUTPUT take a QName, ALIGNMENT and ELEMENT a DataType, DEFAULT an Expr, while
  // STORAGE, PREFERRED, DELIMITER and INTERNALLENGTH keep a bare token. Composite fields are
  // AttributeSpec nodes, but the ENUM labels are plain strings.
  RunCases(*this, {
      {"CREATE TYPE t",
       "CreateType(CREATE TypeSpec(TYPE QName(t)))", "", ""},
      {"CREATE TYPE p AS (x int, y int)",
       "CreateType(CREATE TypeSpec(TYPE QName(p) AS ( AttributeSpec(QName(x) DataType(QName(int))) , "
       "AttributeSpec(QName(y) DataType(QName(int))) )))", "", ""},
      {"CREATE TYPE mood AS ENUM ('sad', 'ok')",
       "CreateType(CREATE TypeSpec(TYPE QName(mood) AS ENUM ( 'sad' , 'ok' )))", "", ""},
      {"CREATE TYPE b (INPUT = bin, OUTPUT = bout, INTERNALLENGTH = VARIABLE, PASSEDBYVALUE, STORAGE = plain)",
       "CreateType(CREATE TypeSpec(TYPE QName(b) ( INPUT = QName(bin) , OUTPUT = QName(bout) , "
       "INTERNALLENGTH = VARIABLE , PASSEDBYVALUE , STORAGE = plain )))", "", ""},
      {"CREATE TYPE b (INPUT = i, OUTPUT = o, DELIMITER = ',', ALIGNMENT = double, ELEMENT = int4, "
       "INTERNALLENGTH = 16)",
       "CreateType(CREATE TypeSpec(TYPE QName(b) ( INPUT = QName(i) , OUTPUT = QName(o) , DELIMITER = ',' , "
       "ALIGNMENT = DataType(QName(double)) , ELEMENT = DataType(QName(int4)) , INTERNALLENGTH = 16 )))", "", ""},
      {"CREATE TYPE b (INPUT = i, OUTPUT = o, DELIMITER = ';;')",
       "CreateType(CREATE TypeSpec(TYPE QName(b) ( INPUT = QName(i) , OUTPUT = QName(o) , DELIMITER = ';;' "
       ")))", "", "1:Expecting: A single character expected"},
      {"CREATE TYPE b (INPUT = i, OUTPUT = o, DELIMITER = '')",
       "CreateType(CREATE TypeSpec(TYPE QName(b) ( INPUT = QName(i) , OUTPUT = QName(o) , DELIMITER = '' )))",
       "", ""},
      {"CREATE TYPE b (INPUT = i, OUTPUT = o, CATEGORY = 'U', PREFERRED = true, DEFAULT = 0)",
       "CreateType(CREATE TypeSpec(TYPE QName(b) ( INPUT = QName(i) , OUTPUT = QName(o) , CATEGORY = 'U' , "
       "PREFERRED = true , DEFAULT = Expr(0) )))", "", ""},
      {"CREATE TYPE b (INPUT = i, OUTPUT = o, CATEGORY = 'UV')",
       "CreateType(CREATE TypeSpec(TYPE QName(b) ( INPUT = QName(i) , OUTPUT = QName(o) , CATEGORY = 'UV' "
       ")))", "", "1:Expecting: A single ASCII character expected"},
      {"CREATE TYPE b (INPUT = i, OUTPUT = o, CATEGORY = 'é')",
       "CreateType(CREATE TypeSpec(TYPE QName(b) ( INPUT = QName(i) , OUTPUT = QName(o) , CATEGORY = 'é' )))",
       "", "1:Expecting: A single ASCII character expected"},
  });
}

// The constraints of CREATE DOMAIN may stand before DEFAULT or after it, but not on both sides:
// NOT NULL CHECK (...) DEFAULT 1 and DEFAULT 0 CONSTRAINT c NULL are accepted, NOT NULL DEFAULT 1
// CHECK (...) is refused. A second DEFAULT is refused by the grammar too, unlike the repeated
// options of a role, which parse and then give a message.
TEST_F(PgFixture, DomainsAndCategories) {
  // The numbers tell apart what the node names do not: NOT NULL, NULL and CHECK are all Constraint
  // nodes, with 2147483683, 35 and 40 after them.
  show_categories = true;
  // A default value does not get the same category in both statements: CREATE DOMAIN gives the
  // literal Expr#16777428 inside a Default node, ALTER DOMAIN gives Expr#212 with no Default node
  // around it. ALTER DOMAIN is flatter in its drops as well: DROP CONSTRAINT c has a QName
  // directly under AlterDomain, where ALTER TABLE builds DropConstraint and Constraint.
  RunCases(*this, {
      {"CREATE DOMAIN d AS integer NOT NULL CHECK (VALUE > 0) DEFAULT 1",
       "CreateDomain(CREATE DOMAIN QName(d) AS DataType(QName(integer)) Constraint#2147483683(NOT NULL) "
       "Constraint#40(CHECK ( Expr#33554478(Expr#203(QName(VALUE)) > Expr#212(0)) )) Default(DEFAULT "
       "Expr#16777428(1)))", "", ""},
      {"CREATE DOMAIN d integer DEFAULT 0 CONSTRAINT c NULL",
       "CreateDomain(CREATE DOMAIN QName(d) DataType(QName(integer)) Default(DEFAULT Expr#16777428(0)) "
       "Constraint#35(CONSTRAINT QName(c) NULL))", "", ""},
      {"CREATE DOMAIN d varchar(10)",
       "CreateDomain(CREATE DOMAIN QName(d) DataType(QName(varchar) ( Size(10) )))", "", ""},
      {"CREATE DOMAIN d integer NOT NULL DEFAULT 1 CHECK (VALUE > 0)",
       "-", "", "1:Expecting: "},
      {"CREATE DOMAIN d integer DEFAULT 1 DEFAULT 2",
       "-", "", "1:Expecting: "},
      {"ALTER DOMAIN dm DROP CONSTRAINT c CASCADE",
       "AlterDomain(ALTER DOMAIN QName(dm) DROP CONSTRAINT QName(c) DropMode(CASCADE))", "", ""},
      {"ALTER DOMAIN dm SET DEFAULT 5",
       "AlterDomain(ALTER DOMAIN QName(dm) SET DEFAULT Expr#212(5))", "", ""},
      {"ALTER DOMAIN dm DROP NOT NULL",
       "AlterDomain(ALTER DOMAIN QName(dm) DROP NOT NULL)", "", ""},
      {"ALTER DOMAIN dm ADD CONSTRAINT c CHECK (VALUE > 0)",
       "AlterDomain(ALTER DOMAIN QName(dm) ADD Constraint#40(CONSTRAINT QName(c) CHECK ( "
       "Expr#33554478(Expr#203(QName(VALUE)) > Expr#212(0)) )))", "", ""},
      {"ALTER DOMAIN dm OWNER TO u",
       "AlterDomain(ALTER DOMAIN QName(dm) OwnerTo(OWNER TO QName(u)))", "", ""},
      {"ALTER DOMAIN dm SET SCHEMA s",
       "AlterDomain(ALTER DOMAIN QName(dm) SetSchema(SET SCHEMA QName(s)))", "", ""},
  });
}

// EXECUTE PROCEDURE is shown as a StmtList with one Call, so a trigger body has the shape of an
// ordinary statement list. The call's arguments hang inside the QName of the function:
// ParamListEmpty for (), a ParamList otherwise. CREATE CONSTRAINT TRIGGER accepts AFTER and
// refuses BEFORE, and its FROM table becomes a ReferencedTable inside TriggerOn.
TEST_F(PgFixture, TriggersAndCategories) {
  // Parentheses and the comparison inside them get separate numbers: the WHEN condition is
  // Expr#33554467 around Expr#126, which without categories would be two equal Expr names.
  show_categories = true;
  // The 9.0 note "Column-level triggers" comes with the FOR clause of a plain trigger, for FOR
  // STATEMENT as well as FOR EACH ROW; the constraint trigger has FOR EACH ROW but gives the 8.1
  // note instead. A WHEN condition adds a second 9.0 note after it. The two words double
  // precision, passed as an argument, become one Identifier inside a single Param.
  RunCases(*this, {
      {"CREATE TRIGGER t BEFORE INSERT OR UPDATE ON tab FOR EACH ROW EXECUTE PROCEDURE f()",
       "CreateTrigger(CREATE TriggerBody(TRIGGER QName(t) TriggerTiming(BEFORE) "
       "TriggerEvents(TriggerEvent(INSERT) OR TriggerEvent(UPDATE)) TriggerOn(ON QName(tab)) TriggerType(FOR "
       "EACH ROW) StmtList(Stmt(Call(EXECUTE PROCEDURE QName(f ParamListEmpty(( ))))))))",
       "/9.0//Column-level triggers", ""},
      {"CREATE TRIGGER t AFTER DELETE ON tab EXECUTE PROCEDURE f()",
       "CreateTrigger(CREATE TriggerBody(TRIGGER QName(t) TriggerTiming(AFTER) "
       "TriggerEvents(TriggerEvent(DELETE)) TriggerOn(ON QName(tab)) StmtList(Stmt(Call(EXECUTE PROCEDURE "
       "QName(f ParamListEmpty(( ))))))))", "", ""},
      {"CREATE TRIGGER t AFTER UPDATE ON tab FOR EACH ROW WHEN (OLD.x IS DISTINCT FROM NEW.x) EXECUTE PROCEDURE f()",
       "CreateTrigger(CREATE TriggerBody(TRIGGER QName(t) TriggerTiming(AFTER) "
       "TriggerEvents(TriggerEvent(UPDATE)) TriggerOn(ON QName(tab)) TriggerType(FOR EACH ROW) "
       "TriggerWhen(WHEN Expr#33554467(( Expr#126(Expr#203(QName(OLD . x)) IS DISTINCT FROM "
       "Expr#203(QName(NEW . x))) ))) StmtList(Stmt(Call(EXECUTE PROCEDURE QName(f ParamListEmpty(( ))))))))",
       "/9.0//Column-level triggers|/9.0//WHEN condition", ""},
      {"CREATE TRIGGER t BEFORE INSERT ON tab FOR STATEMENT EXECUTE PROCEDURE f('a', 1, double precision)",
       "CreateTrigger(CREATE TriggerBody(TRIGGER QName(t) TriggerTiming(BEFORE) "
       "TriggerEvents(TriggerEvent(INSERT)) TriggerOn(ON QName(tab)) TriggerType(FOR STATEMENT) "
       "StmtList(Stmt(Call(EXECUTE PROCEDURE QName(f ( ParamList(Param(Expr#16777425('a')) , "
       "Param(Expr#16777428(1)) , Param(Expr#203(QName(Identifier(double precision))))) )))))))",
       "/9.0//Column-level triggers", ""},
      {"CREATE CONSTRAINT TRIGGER c AFTER DELETE ON t FROM r DEFERRABLE FOR EACH ROW EXECUTE PROCEDURE f()",
       "CreateTrigger(CREATE CONSTRAINT TriggerBody(TRIGGER QName(c) TriggerTiming(AFTER) "
       "TriggerEvents(TriggerEvent(DELETE)) TriggerOn(ON QName(t) ReferencedTable(FROM QName(r))) "
       "ConstraintAttributes(Deferrable(DEFERRABLE)) TriggerType(FOR EACH ROW) StmtList(Stmt(Call(EXECUTE "
       "PROCEDURE QName(f ParamListEmpty(( ))))))))", "/8.1//Initial constraint's state", ""},
      {"CREATE CONSTRAINT TRIGGER c BEFORE DELETE ON t FOR EACH ROW EXECUTE PROCEDURE f()",
       "-", "", "1:Expecting: "},
      {"ALTER TRIGGER t ON tab SET SCHEMA s",
       "AlterTrigger(ALTER TRIGGER QName(t) ON QName(tab) SetSchema(SET SCHEMA QName(s)))",
       "/9.0//SET SCHEMA clause", ""},
      {"ALTER TRIGGER t ON tab RENAME TO u",
       "AlterTrigger(ALTER TRIGGER QName(t) ON QName(tab) RenameTo(RENAME TO QName(u)))", "", ""},
  });
}

// CREATE AGGREGATE has two forms. One has BASETYPE among the options in a single pair of
// parentheses; the other gives the argument types in a list of their own before the options and
// adds the 8.2 note. They do not mix: BASETYPE after an argument list is refused. The (*) list is
// a single ParamDeclItem whose type name is *.
TEST_F(PgFixture, AggregatesCastsAndConversions) {
  RunCases(*this, {
      {"CREATE AGGREGATE a (BASETYPE = integer, SFUNC = f, STYPE = integer)",
       "CreateAggregate(CREATE AGGREGATE QName(a) ( AggregateOptionList(AggregateOption(BASETYPE = "
       "DataType(QName(integer))) , AggregateOption(SFUNC = QName(f)) , AggregateOption(STYPE = "
       "DataType(QName(integer)))) ))", "", ""},
      {"CREATE AGGREGATE a (integer, text) (SFUNC = f, STYPE = integer)",
       "CreateAggregate(CREATE AGGREGATE QName(a) ( ParamDeclList(ParamDeclItem(DataType(QName(integer))) , "
       "ParamDeclItem(DataType(QName(text)))) ) ( AggregateOptionList(AggregateOption(SFUNC = QName(f)) , "
       "AggregateOption(STYPE = DataType(QName(integer)))) ))", "/8.2//( Aggregate datatype list)", ""},
      {"CREATE AGGREGATE a (*) (SFUNC = f, STYPE = integer)",
       "CreateAggregate(CREATE AGGREGATE QName(a) ( ParamDeclList(ParamDeclItem(DataType(QName(*)))) ) ( "
       "AggregateOptionList(AggregateOption(SFUNC = QName(f)) , AggregateOption(STYPE = "
       "DataType(QName(integer)))) ))", "/8.2//( Aggregate datatype list)", ""},
      {"CREATE AGGREGATE a (int) (SFUNC1 = f, STYPE1 = integer, INITCOND = -1, SORTOP = <)",
       "CreateAggregate(CREATE AGGREGATE QName(a) ( ParamDeclList(ParamDeclItem(DataType(QName(int)))) ) ( "
       "AggregateOptionList(AggregateOption(SFUNC1 = QName(f)) , AggregateOption(STYPE1 = "
       "DataType(QName(integer))) , AggregateOption(INITCOND = - 1) , AggregateOption(SORTOP = <)) ))",
       "/8.2//( Aggregate datatype list)|///SFUNC1|///STYPE1", ""},
      {"CREATE AGGREGATE a (int) (SFUNC = f, STYPE = int, INITCOND1 = '{}', FINALFUNC = s.g)",
       "CreateAggregate(CREATE AGGREGATE QName(a) ( ParamDeclList(ParamDeclItem(DataType(QName(int)))) ) ( "
       "AggregateOptionList(AggregateOption(SFUNC = QName(f)) , AggregateOption(STYPE = "
       "DataType(QName(int))) , AggregateOption(INITCOND1 = '{}') , AggregateOption(FINALFUNC = QName(s . "
       "g))) ))", "/8.2//( Aggregate datatype list)|///INITCOND1", ""},
      {"CREATE AGGREGATE a (int) (SFUNC = f, STYPE = int, SORTOP = s.<)",
       "-", "", "1:Expecting: "},
      {"CREATE AGGREGATE a (int) (BASETYPE = int, SFUNC = f)",
       "-", "", "1:Expecting: "},
      {"CREATE CAST (text AS integer) WITH FUNCTION f(text) AS IMPLICIT",
       "CreateCast(CREATE CAST ( DataType(QName(text)) AS Todo(DataType(QName(integer))) ) WITH FUNCTION "
       "QName(f) ( ParamList(Param(DataType(QName(text)))) ) AS IMPLICIT)", "", ""},
      {"CREATE CAST (a AS b) WITH INOUT",
       "CreateCast(CREATE CAST ( DataType(QName(a)) AS Todo(DataType(QName(b))) ) WITH INOUT)",
       "/8.4//WITH INOUT", ""},
      {"CREATE CAST (a AS b) WITHOUT FUNCTION AS ASSIGNMENT",
       "CreateCast(CREATE CAST ( DataType(QName(a)) AS Todo(DataType(QName(b))) ) WITHOUT FUNCTION AS "
       "ASSIGNMENT)", "", ""},
      {"CREATE CAST (text AS integer) WITH FUNCTION f(text, integer)",
       "-", "", "1:Expecting: "},
      {"CREATE DEFAULT CONVERSION c FOR 'LATIN1' TO 'UTF8' FROM f",
       "CreateConversion(CREATE DEFAULT CONVERSION QName(c) FOR 'LATIN1' TO 'UTF8' FROM QName(f))", "", ""},
      {"CREATE CONVERSION c FOR 'LATIN1' TO 'UTF8' FROM f",
       "CreateConversion(CREATE CONVERSION QName(c) FOR 'LATIN1' TO 'UTF8' FROM QName(f))", "", ""},
      {"ALTER AGGREGATE a(int) RENAME TO b",
       "AlterAggregate(ALTER AGGREGATE QName(a) ( ParamDeclList(ParamDeclItem(DataType(QName(int)))) ) "
       "RenameTo(RENAME TO QName(b)))", "/8.2//( Aggregate datatype list)", ""},
      {"ALTER AGGREGATE a(*) OWNER TO u",
       "AlterAggregate(ALTER AGGREGATE QName(a) ( ParamDeclList(ParamDeclItem(DataType(QName(*)))) ) "
       "OwnerTo(OWNER TO QName(u)))", "/8.2//( Aggregate datatype list)", ""},
      {"ALTER AGGREGATE a(int, text) SET SCHEMA s",
       "AlterAggregate(ALTER AGGREGATE QName(a) ( ParamDeclList(ParamDeclItem(DataType(QName(int))) , "
       "ParamDeclItem(DataType(QName(text)))) ) SetSchema(SET SCHEMA QName(s)))",
       "/8.2//( Aggregate datatype list)", ""},
      {"ALTER CONVERSION c OWNER TO u",
       "AlterConversion(ALTER CONVERSION QName(c) OwnerTo(OWNER TO QName(u)))", "", ""},
      {"ALTER CONVERSION c SET SCHEMA s",
       "-", "", "1:Expecting: "},
  });
}

// Options of CREATE DATABASE follow each other without commas, and a comma between them is
// refused. WITH and the equals sign are optional. A repeated option still parses and gives a
// message, even when the two are not written alike: CONNECTION LIMIT 1 against CONNECTION LIMIT =
// 2 and ENCODING 'UTF8' against ENCODING DEFAULT are both duplicates.
TEST_F(PgFixture, DatabasesOncePerOption) {
  // The three duplicate rows report offset 18, since CREATE DATABASE d and its space take 18
  // characters and the first option of the pair starts right after them. CREATE and ALTER differ
  // in shape: a connection limit is a ConnectionLimit node in one and an Expr after bare words in
  // the other, and the tablespace is QName(ts) against the plain token ts. ALTER DATABASE also
  // takes a run of SET and RESET in one statement.
  RunCases(*this, {
      {"CREATE DATABASE d",
       "CreateDatabase(CREATE DATABASE QName(d))", "", ""},
      {"CREATE DATABASE d WITH OWNER = u TEMPLATE t CONNECTION LIMIT -1",
       "CreateDatabase(CREATE DATABASE QName(d) WITH OWNER = QName(u) TEMPLATE QName(t) "
       "ConnectionLimit(CONNECTION LIMIT - 1))", "", ""},
      {"CREATE DATABASE d OWNER u OWNER v",
       "CreateDatabase(CREATE DATABASE QName(d) OWNER QName(u) OWNER QName(v))",
       "", "1:duplicate or conflicting clause, which is (already) specified on line 1, col 19, offset 18"},
      {"CREATE DATABASE d CONNECTION LIMIT 1 CONNECTION LIMIT = 2",
       "CreateDatabase(CREATE DATABASE QName(d) ConnectionLimit(CONNECTION LIMIT 1) "
       "ConnectionLimit(CONNECTION LIMIT = 2))",
       "", "1:duplicate or conflicting clause, which is (already) specified on line 1, col 19, offset 18"},
      {"CREATE DATABASE d ENCODING 'UTF8' ENCODING DEFAULT LC_COLLATE 'C' LC_CTYPE = 'C' TABLESPACE ts",
       "CreateDatabase(CREATE DATABASE QName(d) ENCODING 'UTF8' ENCODING DEFAULT LC_COLLATE 'C' LC_CTYPE = "
       "'C' TABLESPACE QName(ts))",
       "", "1:duplicate or conflicting clause, which is (already) specified on line 1, col 19, offset 18"},
      {"CREATE DATABASE d OWNER u, TEMPLATE t",
       "-", "", "1:Expecting: "},
      {"ALTER DATABASE d WITH CONNECTION LIMIT 10",
       "AlterDatabase(ALTER DATABASE QName(d) WITH CONNECTION LIMIT Expr(10))", "", ""},
      {"ALTER DATABASE d SET TABLESPACE ts",
       "AlterDatabase(ALTER DATABASE QName(d) SET TABLESPACE ts)", "/8.4//SET TABLESPACE", ""},
      {"ALTER DATABASE d SET search_path TO DEFAULT RESET work_mem SET work_mem = '1MB'",
       "AlterDatabase(ALTER DATABASE QName(d) SET search_path TO DEFAULT RESET work_mem SET work_mem = "
       "Expr('1MB'))", "", ""},
      {"ALTER DATABASE d RESET ALL",
       "AlterDatabase(ALTER DATABASE QName(d) RESET ALL)", "", ""},
      {"ALTER DATABASE d RENAME TO e",
       "AlterDatabase(ALTER DATABASE QName(d) RenameTo(RENAME TO QName(e)))", "", ""},
      {"ALTER DATABASE d OWNER TO u",
       "AlterDatabase(ALTER DATABASE QName(d) OwnerTo(OWNER TO QName(u)))", "", ""},
  });
}

// Option lists look alike in the text but not in the tree. Wrappers and user mappings build a
// ParamList of Param nodes, with ADD, SET and DROP held in ParamMode; servers list QName and
// string directly under the statement, with the verbs as bare tokens. Code that collects options
// has to handle both shapes.
TEST_F(PgFixture, ForeignDataWrappersServersAndMappings) {
  // The flag shows in the ParamList form, where string values print as Expr#209; the server
  // options stay plain strings without a number.
  show_categories = true;
  // An option value must be a string, so port 5432 is refused where port '5432' is accepted. In
  // ALTER SERVER the verb may be missing, as in y 'z', and DROP takes a name with no value. CREATE
  // USER MAPPING may leave OPTIONS out but ALTER USER MAPPING may not. Words such as CURRENT_USER,
  // PUBLIC, user and password stand as names here and become QName.
  RunCases(*this, {
      {"CREATE FOREIGN DATA WRAPPER w NO VALIDATOR OPTIONS (host 'x', port '5432')",
       "CreateForeignDataWrapper(CREATE FOREIGN DATA WRAPPER QName(w) Validator(NO VALIDATOR) OPTIONS ( "
       "ParamList(Param(ParamName(QName(host)) Expr#209('x')) , Param(ParamName(QName(port)) "
       "Expr#209('5432'))) ))", "", ""},
      {"CREATE FOREIGN DATA WRAPPER w VALIDATOR v",
       "CreateForeignDataWrapper(CREATE FOREIGN DATA WRAPPER QName(w) Validator(VALIDATOR QName(v)))", "", ""},
      {"CREATE FOREIGN DATA WRAPPER w OPTIONS (port 5432)",
       "-", "", "1:Expecting: "},
      {"ALTER FOREIGN DATA WRAPPER w OPTIONS (ADD a 'x', SET c 'y', DROP b)",
       "AlterForeignDataWrapper(ALTER FOREIGN DATA WRAPPER QName(w) OPTIONS ( ParamList(Param(ParamMode(ADD) "
       "ParamName(QName(a)) Expr#209('x')) , Param(ParamMode(SET) ParamName(QName(c)) Expr#209('y')) , "
       "Param(ParamMode(DROP) ParamName(QName(b)))) ))", "", ""},
      {"ALTER FOREIGN DATA WRAPPER w NO VALIDATOR",
       "AlterForeignDataWrapper(ALTER FOREIGN DATA WRAPPER QName(w) Validator(NO VALIDATOR))", "", ""},
      {"ALTER FOREIGN DATA WRAPPER w OWNER TO u",
       "AlterForeignDataWrapper(ALTER FOREIGN DATA WRAPPER QName(w) OwnerTo(OWNER TO QName(u)))", "", ""},
      {"CREATE SERVER s FOREIGN DATA WRAPPER w OPTIONS (host 'h', port '5432')",
       "CreateServer(CREATE SERVER QName(s) ServerWrapper(FOREIGN DATA WRAPPER QName(w)) OPTIONS ( "
       "QName(host) 'h' , QName(port) '5432' ))", "", ""},
      {"CREATE SERVER s TYPE 'pg' VERSION '9.0' FOREIGN DATA WRAPPER w",
       "CreateServer(CREATE SERVER QName(s) ServerType(TYPE 'pg') ServerVersion(VERSION '9.0') "
       "ServerWrapper(FOREIGN DATA WRAPPER QName(w)))", "", ""},
      {"ALTER SERVER s VERSION '9.1' OPTIONS (ADD host 'h', SET port '1', DROP x, y 'z')",
       "AlterServer(ALTER SERVER QName(s) ServerVersion(VERSION '9.1') OPTIONS ( ADD QName(host) 'h' , SET "
       "QName(port) '1' , DROP QName(x) , QName(y) 'z' ))", "", ""},
      {"ALTER SERVER s OWNER TO u",
       "AlterServer(ALTER SERVER QName(s) OwnerTo(OWNER TO QName(u)))", "", ""},
      {"CREATE USER MAPPING FOR CURRENT_USER SERVER s",
       "CreateUserMapping(CREATE USER MAPPING FOR QName(CURRENT_USER) SERVER QName(s))",
       "/8.4//CREATE USER MAPPING", ""},
      {"CREATE USER MAPPING FOR bob SERVER s OPTIONS (user 'bob', password 'x')",
       "CreateUserMapping(CREATE USER MAPPING FOR QName(bob) SERVER QName(s) OPTIONS ( "
       "ParamList(Param(ParamName(QName(user)) Expr#209('bob')) , Param(ParamName(QName(password)) "
       "Expr#209('x'))) ))", "/8.4//CREATE USER MAPPING", ""},
      {"ALTER USER MAPPING FOR PUBLIC SERVER s OPTIONS (ADD user 'x', DROP password)",
       "AlterUserMapping(ALTER USER MAPPING FOR QName(PUBLIC) SERVER QName(s) OPTIONS ( "
       "ParamList(Param(ParamMode(ADD) ParamName(QName(user)) Expr#209('x')) , Param(ParamMode(DROP) "
       "ParamName(QName(password)))) ))", "/8.4//ALTER USER MAPPING", ""},
      {"ALTER USER MAPPING FOR u SERVER s",
       "-", "", "1:Expecting: "},
  });
}

// The text search objects have their own node names and their own option shapes. PARSER and
// DICTIONARY build Param nodes whose ParamName includes the = sign; CONFIGURATION and TEMPLATE
// keep the option word, the = and the value directly under the statement. The options of TEMPLATE
// have a fixed order: INIT before LEXIZE is accepted, LEXIZE before INIT is refused.
TEST_F(PgFixture, LanguagesTablespacesAndTextSearch) {
  // A language name in quotes stays a string and gives the compatibility note; without quotes it
  // is a QName. In ALTER TEXT SEARCH DICTIONARY an option may lack a value, and then its name is
  // no ParamName: Accent becomes Param(Expr(QName(Accent))). ALTER MAPPING with REPLACE works with
  // or without a FOR list, and DROP MAPPING IF EXISTS adds the 8.2 note behind the 8.3 one of the
  // configuration statement.
  RunCases(*this, {
      {"CREATE TRUSTED PROCEDURAL LANGUAGE 'plpgsql' HANDLER h VALIDATOR v",
       "CreateLanguage(CREATE TRUSTED PROCEDURAL LANGUAGE 'plpgsql' Todo(HANDLER QName(h) "
       "Validator(VALIDATOR QName(v))))",
       "/0/8.0/Name enclosed by single quotes. Accepted for backwards compatibility", ""},
      {"CREATE LANGUAGE plpgsql",
       "CreateLanguage(CREATE LANGUAGE QName(plpgsql))", "", ""},
      {"CREATE PROCEDURAL LANGUAGE pl HANDLER h",
       "CreateLanguage(CREATE PROCEDURAL LANGUAGE QName(pl) Todo(HANDLER QName(h)))", "", ""},
      {"ALTER PROCEDURAL LANGUAGE l RENAME TO m",
       "AlterLanguage(ALTER PROCEDURAL LANGUAGE QName(l) RenameTo(RENAME TO QName(m)))", "", ""},
      {"ALTER LANGUAGE l OWNER TO u",
       "AlterLanguage(ALTER LANGUAGE QName(l) OwnerTo(OWNER TO QName(u)))", "", ""},
      {"CREATE TABLESPACE ts OWNER u LOCATION '/data'",
       "CreateTablespace(CREATE TABLESPACE QName(ts) TablespaceOwner(OWNER QName(u)) LOCATION '/data')", "", ""},
      {"CREATE TABLESPACE ts LOCATION '/data'",
       "CreateTablespace(CREATE TABLESPACE QName(ts) LOCATION '/data')", "", ""},
      {"ALTER TABLESPACE ts SET (random_page_cost = 2, seq_page_cost = 1)",
       "AlterTablespace(ALTER TABLESPACE QName(ts) SET ( QName(random_page_cost) = Expr(2) , "
       "QName(seq_page_cost) = Expr(1) ))", "/9.0//SET ( tablespace_option = value [, ... ] )", ""},
      {"ALTER TABLESPACE ts RESET (random_page_cost, seq_page_cost)",
       "AlterTablespace(ALTER TABLESPACE QName(ts) RESET ( QName(random_page_cost) , QName(seq_page_cost) ))",
       "/9.0//RESET ( tablespace_option [, ... ] )", ""},
      {"ALTER TABLESPACE ts RENAME TO tt",
       "AlterTablespace(ALTER TABLESPACE QName(ts) RenameTo(RENAME TO QName(tt)))", "", ""},
      {"CREATE TEXT SEARCH CONFIGURATION c (PARSER = myparser)",
       "CreateTextSearchConfiguration(CREATE TEXT SEARCH CONFIGURATION QName(c) ( PARSER = QName(myparser) "
       "))", "/8.3//CREATE TEXT SEARCH CONFIGURATION", ""},
      {"CREATE TEXT SEARCH CONFIGURATION c (COPY = 'other')",
       "CreateTextSearchConfiguration(CREATE TEXT SEARCH CONFIGURATION QName(c) ( COPY = 'other' ))",
       "/8.3//CREATE TEXT SEARCH CONFIGURATION", ""},
      {"CREATE TEXT SEARCH PARSER p (START = s, GETTOKEN = g, END = e, LEXTYPES = l, HEADLINE = h)",
       "CreateTextSearchParser(CREATE TEXT SEARCH PARSER QName(p) ( ParamList(Param(ParamName(QName(START) "
       "=) Expr(QName(s))) , Param(ParamName(QName(GETTOKEN) =) Expr(QName(g))) , Param(ParamName(QName(END) "
       "=) Expr(QName(e))) , Param(ParamName(QName(LEXTYPES) =) Expr(QName(l))) , "
       "Param(ParamName(QName(HEADLINE) =) Expr(QName(h)))) ))", "", ""},
      {"CREATE TEXT SEARCH TEMPLATE t (LEXIZE = f)",
       "CreateTextSearchTemplate(CREATE TEXT SEARCH TEMPLATE QName(t) ( LEXIZE = QName(f) ))", "", ""},
      {"CREATE TEXT SEARCH TEMPLATE t (INIT = i, LEXIZE = f)",
       "CreateTextSearchTemplate(CREATE TEXT SEARCH TEMPLATE QName(t) ( INIT = QName(i) , LEXIZE = QName(f) "
       "))", "", ""},
      {"CREATE TEXT SEARCH TEMPLATE t (LEXIZE = f, INIT = i)",
       "-", "", "1:Expecting: "},
      {"CREATE TEXT SEARCH DICTIONARY d (stopwords = english, accent = 1)",
       "CreateTextSearchDictionary(CREATE TEXT SEARCH DICTIONARY QName(d) ( "
       "ParamList(Param(ParamName(QName(stopwords) =) Expr(QName(english))) , Param(ParamName(QName(accent) "
       "=) Expr(1))) ))", "", ""},
      {"ALTER TEXT SEARCH DICTIONARY d ( StopWords = english, Accent )",
       "AlterTextSearchDictionary(ALTER TEXT SEARCH DICTIONARY QName(d) ( "
       "ParamList(Param(ParamName(QName(StopWords) =) Expr(QName(english))) , Param(Expr(QName(Accent)))) ))",
       "", ""},
      {"ALTER TEXT SEARCH DICTIONARY d OWNER TO u",
       "AlterTextSearchDictionary(ALTER TEXT SEARCH DICTIONARY QName(d) OwnerTo(OWNER TO QName(u)))", "", ""},
      {"ALTER TEXT SEARCH CONFIGURATION c DROP MAPPING IF EXISTS FOR word",
       "AlterTextSearchConfiguration(ALTER TEXT SEARCH CONFIGURATION QName(c) DropMapping(DROP MAPPING IF "
       "EXISTS FOR TokenTypeList(QName(word))))", "/8.3//ALTER TEXT SEARCH CONFIGURATION|/8.2//IF EXISTS", ""},
      {"ALTER TEXT SEARCH CONFIGURATION c ADD MAPPING FOR word, asciiword WITH english_stem, simple",
       "AlterTextSearchConfiguration(ALTER TEXT SEARCH CONFIGURATION QName(c) AddMapping(ADD "
       "MappingFor(MAPPING FOR TokenTypeList(QName(word) , QName(asciiword))) WITH "
       "DictionaryList(DictionaryItem(QName(english_stem)) , DictionaryItem(QName(simple)))))",
       "/8.3//ALTER TEXT SEARCH CONFIGURATION", ""},
      {"ALTER TEXT SEARCH CONFIGURATION c ALTER MAPPING FOR word WITH simple",
       "AlterTextSearchConfiguration(ALTER TEXT SEARCH CONFIGURATION QName(c) AlterMapping(ALTER MAPPING FOR "
       "TokenTypeList(QName(word)) WITH DictionaryList(DictionaryItem(QName(simple)))))",
       "/8.3//ALTER TEXT SEARCH CONFIGURATION", ""},
      {"ALTER TEXT SEARCH CONFIGURATION c ALTER MAPPING FOR word REPLACE a WITH b",
       "AlterTextSearchConfiguration(ALTER TEXT SEARCH CONFIGURATION QName(c) AlterMapping(ALTER MAPPING FOR "
       "TokenTypeList(QName(word)) REPLACE DictionaryItem(QName(a)) WITH DictionaryItem(QName(b))))",
       "/8.3//ALTER TEXT SEARCH CONFIGURATION", ""},
      {"ALTER TEXT SEARCH CONFIGURATION c ALTER MAPPING REPLACE a WITH b",
       "AlterTextSearchConfiguration(ALTER TEXT SEARCH CONFIGURATION QName(c) AlterMapping(ALTER MAPPING "
       "REPLACE DictionaryItem(QName(a)) WITH DictionaryItem(QName(b))))",
       "/8.3//ALTER TEXT SEARCH CONFIGURATION", ""},
      {"ALTER TEXT SEARCH CONFIGURATION c RENAME TO d",
       "AlterTextSearchConfiguration(ALTER TEXT SEARCH CONFIGURATION QName(c) RenameTo(RENAME TO QName(d)))",
       "/8.3//ALTER TEXT SEARCH CONFIGURATION", ""},
      {"ALTER TEXT SEARCH PARSER p RENAME TO q",
       "AlterTextSearchParser(ALTER TEXT SEARCH PARSER QName(p) RenameTo(RENAME TO QName(q)))", "", ""},
      {"ALTER TEXT SEARCH TEMPLATE p RENAME TO q",
       "AlterTextSearchTemplate(ALTER TEXT SEARCH TEMPLATE QName(p) RenameTo(RENAME TO QName(q)))", "", ""},
  });
}

// An operator used as a name becomes an Identifier inside QName, and the tokens in it show how the
// text was split: <<= is one token, but === comes out as three = signs and prints as Identifier(=
// = =). A schema goes before it in the same QName, as in myschema.+ in the third row. The
// COMMUTATOR value may also be written OPERATOR(public.<), which keeps the word and the
// parentheses in the tree.
TEST_F(PgFixture, OperatorsClassesAndFamilies) {
  // A pair of operand types is built in three ways. CREATE OPERATOR CLASS lists two DataType nodes
  // directly, ALTER OPERATOR FAMILY wraps them in a ParamDeclList, and ALTER OPERATOR keeps NONE
  // as a bare token. In ADD ... FUNCTION 1 (int4, int4) cmp(int4, int4) the first list is a
  // ParamDeclList and the second, after the function name, a ParamList. ALTER OPERATOR ... OWNER
  // TO has no OwnerTo node, although the family form has one.
  RunCases(*this, {
      {"CREATE OPERATOR <<= (PROCEDURE = f, LEFTARG = int4, RIGHTARG = int4, HASHES)",
       "CreateOperator(CREATE OPERATOR QName(Identifier(<<=)) ( OperatorOption(PROCEDURE = QName(f)) , "
       "OperatorOption(LEFTARG = DataType(QName(int4))) , OperatorOption(RIGHTARG = DataType(QName(int4))) , "
       "OperatorOption(HASHES) ))", "", ""},
      {"CREATE OPERATOR === (PROCEDURE = f, LEFTARG = int4, RIGHTARG = int4, MERGES)",
       "CreateOperator(CREATE OPERATOR QName(Identifier(= = =)) ( OperatorOption(PROCEDURE = QName(f)) , "
       "OperatorOption(LEFTARG = DataType(QName(int4))) , OperatorOption(RIGHTARG = DataType(QName(int4))) , "
       "OperatorOption(MERGES) ))", "", ""},
      {"CREATE OPERATOR myschema.+ (PROCEDURE = f, COMMUTATOR = OPERATOR(public.<), NEGATOR = >=, RESTRICT = "
       "eqsel, JOIN = eqjoinsel)",
       "CreateOperator(CREATE OPERATOR QName(myschema . Identifier(+)) ( OperatorOption(PROCEDURE = "
       "QName(f)) , OperatorOption(COMMUTATOR = OPERATOR ( QName(public . Identifier(<)) )) , "
       "OperatorOption(NEGATOR = QName(Identifier(>=))) , OperatorOption(RESTRICT = QName(eqsel)) , "
       "OperatorOption(JOIN = QName(eqjoinsel)) ))", "", ""},
      {"CREATE OPERATOR FAMILY f USING btree",
       "CreateOperatorFamily(CREATE OPERATOR FAMILY QName(f) USING QName(btree))", "", ""},
      {"CREATE OPERATOR CLASS c DEFAULT FOR TYPE int4 USING btree FAMILY f AS OPERATOR 1 < (int4, NONE) "
       "RECHECK, FUNCTION 1 cmp(int4, int4), STORAGE int4",
       "CreateOperatorClass(CREATE OPERATOR CLASS QName(c) DEFAULT FOR TYPE DataType(QName(int4)) USING "
       "QName(btree) FAMILY QName(f) AS OPERATOR 1 QName(Identifier(<)) ( DataType(QName(int4)) , "
       "DataType(QName(NONE)) ) RECHECK , FUNCTION 1 QName(cmp) ( ParamList(Param(DataType(QName(int4))) , "
       "Param(DataType(QName(int4)))) ) , STORAGE DataType(QName(int4)))", "", ""},
      {"CREATE OPERATOR CLASS c FOR TYPE int4 USING gist AS OPERATOR 3 &&",
       "CreateOperatorClass(CREATE OPERATOR CLASS QName(c) FOR TYPE DataType(QName(int4)) USING QName(gist) "
       "AS OPERATOR 3 QName(Identifier(&&)))", "", ""},
      {"ALTER OPERATOR + (int4, NONE) OWNER TO u",
       "AlterOperator(ALTER OPERATOR QName(Identifier(+)) ( DataType(QName(int4)) , NONE ) OWNER TO "
       "QName(u))", "", ""},
      {"ALTER OPERATOR CLASS c USING btree RENAME TO d",
       "AlterOperatorClass(ALTER OPERATOR CLASS QName(c) USING QName(btree) RenameTo(RENAME TO QName(d)))", "", ""},
      {"ALTER OPERATOR FAMILY f USING btree DROP OPERATOR 1 (int4, NONE), FUNCTION 2 (int4)",
       "AlterOperatorFamily(ALTER OPERATOR FAMILY QName(f) USING QName(btree) DROP OPERATOR 1 ( "
       "ParamDeclList(ParamDeclItem(DataType(QName(int4))) , ParamDeclItem(DataType(QName(NONE)))) ) , "
       "FUNCTION 2 ( ParamDeclList(ParamDeclItem(DataType(QName(int4)))) ))", "", ""},
      {"ALTER OPERATOR FAMILY f USING btree ADD OPERATOR 1 < (int4, int4), FUNCTION 1 (int4, int4) cmp(int4, int4)",
       "AlterOperatorFamily(ALTER OPERATOR FAMILY QName(f) USING QName(btree) ADD OPERATOR 1 "
       "QName(Identifier(<)) ( ParamDeclList(ParamDeclItem(DataType(QName(int4))) , "
       "ParamDeclItem(DataType(QName(int4)))) ) , FUNCTION 1 ( "
       "ParamDeclList(ParamDeclItem(DataType(QName(int4))) , ParamDeclItem(DataType(QName(int4)))) ) "
       "QName(cmp) ( ParamList(Param(DataType(QName(int4))) , Param(DataType(QName(int4)))) ))", "", ""},
      {"ALTER OPERATOR FAMILY f USING btree OWNER TO u",
       "AlterOperatorFamily(ALTER OPERATOR FAMILY QName(f) USING QName(btree) OwnerTo(OWNER TO QName(u)))", "", ""},
  });
}

// Options fall into families, and a second one of the same family parses but gives a message.
// IMMUTABLE with STABLE gives the "using ... together with" text. STRICT and RETURNS NULL ON NULL
// INPUT are two spellings of one option and give the duplicate text, even though STRICT is a bare
// token and the long form an OnNullInput node.
TEST_F(PgFixture, AlterFunctionOptionsOncePerFamily) {
  // Each clash has its own message with the position of the earlier option. In the COST row COST 1
  // starts at offset 22 and the first RESET ALL 14 characters later, at 36, so two messages follow
  // in source order. RESET a RESET b is no clash, as the names differ, but RESET ALL twice is. An
  // empty argument list prints as ParamDeclListEmpty(( )), where the inner parentheses are the
  // tokens of the input.
  RunCases(*this, {
      {"ALTER FUNCTION f() IMMUTABLE STABLE",
       "AlterFunction(ALTER FUNCTION QName(f) ParamDeclListEmpty(( )) IMMUTABLE STABLE)",
       "", "1:using STABLE together with IMMUTABLE on line 1, col 20, offset 19 is not allowed"},
      {"ALTER FUNCTION f() IMMUTABLE STRICT COST 10 ROWS 5 SECURITY INVOKER",
       "AlterFunction(ALTER FUNCTION QName(f) ParamDeclListEmpty(( )) IMMUTABLE STRICT COST 10 ROWS 5 "
       "SECURITY INVOKER)", "", ""},
      {"ALTER FUNCTION f() SET a TO 1 SET b = 2 RESET a RESET b",
       "AlterFunction(ALTER FUNCTION QName(f) ParamDeclListEmpty(( )) SET FunctionConfigOption(QName(a) TO "
       "Expr(1)) SET FunctionConfigOption(QName(b) = Expr(2)) RESET a RESET b)", "", ""},
      {"ALTER FUNCTION f(int, text) STRICT RETURNS NULL ON NULL INPUT RESTRICT",
       "AlterFunction(ALTER FUNCTION QName(f) ( ParamDeclList(ParamDeclItem(DataType(QName(int))) , "
       "ParamDeclItem(DataType(QName(text)))) ) STRICT OnNullInput(RETURNS NULL ON NULL INPUT) RESTRICT)",
       "", "1:duplicate or conflicting clause, which is (already) specified on line 1, col 29, offset 28"},
      {"ALTER FUNCTION f(int) CALLED ON NULL INPUT EXTERNAL SECURITY DEFINER SET search_path FROM CURRENT",
       "AlterFunction(ALTER FUNCTION QName(f) ( ParamDeclList(ParamDeclItem(DataType(QName(int)))) ) "
       "OnNullInput(CALLED ON NULL INPUT) EXTERNAL SECURITY DEFINER SET FunctionConfigOption(QName(search_path) FROM CURRENT))", "", ""},
      {"ALTER FUNCTION f(int) COST 1 COST 2 RESET ALL RESET ALL",
       "AlterFunction(ALTER FUNCTION QName(f) ( ParamDeclList(ParamDeclItem(DataType(QName(int)))) ) COST 1 COST 2 "
       "RESET ALL RESET ALL)",
       "", "1:duplicate or conflicting clause, which is (already) specified on line 1, col 23, offset 22|1:duplicate or conflicting clause, which is (already) specified on line 1, col 37, offset 36"},
      {"ALTER FUNCTION f(int) RENAME TO g",
       "AlterFunction(ALTER FUNCTION QName(f) ( ParamDeclList(ParamDeclItem(DataType(QName(int)))) ) "
       "RenameTo(RENAME TO QName(g)))", "", ""},
      {"ALTER FUNCTION f(int) OWNER TO u",
       "AlterFunction(ALTER FUNCTION QName(f) ( ParamDeclList(ParamDeclItem(DataType(QName(int)))) ) "
       "OwnerTo(OWNER TO QName(u)))", "", ""},
      {"ALTER FUNCTION f(int) SET SCHEMA s",
       "AlterFunction(ALTER FUNCTION QName(f) ( ParamDeclList(ParamDeclItem(DataType(QName(int)))) ) "
       "SetSchema(SET SCHEMA QName(s)))", "", ""},
  });
}

// These statements end in the same small nodes RenameTo, OwnerTo and SetSchema as other ALTER
// kinds, so a change to one of those shapes shows up in many tests at once. WITH is optional after
// RESTART, and RestartWith is built either way.
TEST_F(PgFixture, AlterSchemasSequencesTypesAndLargeObjects) {
  // OWNED BY NONE keeps NONE as a bare token while OWNED BY t.c holds a QName, so a reader of
  // OwnedBy must not count on a name in it. Sequence options follow each other without commas,
  // each in its own node, with numbers as Expr. The number of a large object, in contrast, is a
  // bare token in front of OwnerTo.
  RunCases(*this, {
      {"ALTER SCHEMA s RENAME TO t",
       "AlterSchema(ALTER SCHEMA QName(s) RenameTo(RENAME TO QName(t)))", "", ""},
      {"ALTER SCHEMA s OWNER TO u",
       "AlterSchema(ALTER SCHEMA QName(s) OwnerTo(OWNER TO QName(u)))", "", ""},
      {"ALTER SEQUENCE s RESTART WITH 5 OWNED BY NONE",
       "AlterSequence(ALTER SEQUENCE QName(s) RestartWith(RESTART WITH Expr(5)) OwnedBy(OWNED BY NONE))", "", ""},
      {"ALTER SEQUENCE s RESTART 1 INCREMENT BY 2 MAXVALUE 100 NO CYCLE OWNED BY t.c",
       "AlterSequence(ALTER SEQUENCE QName(s) RestartWith(RESTART Expr(1)) IncrementBy(INCREMENT BY Expr(2)) "
       "Maxvalue(MAXVALUE Expr(100)) Cycle(NO CYCLE) OwnedBy(OWNED BY QName(t . c)))", "", ""},
      {"ALTER SEQUENCE s SET SCHEMA x",
       "AlterSequence(ALTER SEQUENCE QName(s) SetSchema(SET SCHEMA QName(x)))", "", ""},
      {"ALTER SEQUENCE s RENAME TO t",
       "AlterSequence(ALTER SEQUENCE QName(s) RenameTo(RENAME TO QName(t)))", "", ""},
      {"ALTER TYPE ty SET SCHEMA s",
       "AlterType(ALTER TYPE QName(ty) SetSchema(SET SCHEMA QName(s)))", "", ""},
      {"ALTER TYPE ty OWNER TO u",
       "AlterType(ALTER TYPE QName(ty) OwnerTo(OWNER TO QName(u)))", "", ""},
      {"ALTER LARGE OBJECT 12345 OWNER TO u",
       "AlterLargeObject(ALTER LARGE OBJECT 12345 OwnerTo(OWNER TO QName(u)))", "", ""},
  });
}

// ALTER VIEW puts DROP DEFAULT and SET DEFAULT as bare words inside ColumnSpec. ALTER TABLE builds
// DropDefault beside ColumnSpec and SetDefault inside it, so the two ModifyColumn nodes cannot be
// read the same way. COLUMN is optional in both.
TEST_F(PgFixture, AlterIndexesAndViews) {
  RunCases(*this, {
      {"ALTER INDEX i SET (fillfactor = 70)",
       "AlterIndex(ALTER INDEX QName(i) SET ( Todo(fillfactor = 70) ))", "/8.2//SET index storage parameters", ""},
      {"ALTER INDEX i RESET (fillfactor, x)",
       "AlterIndex(ALTER INDEX QName(i) RESET ( fillfactor , x ))", "/8.2//RESET index storage parameters", ""},
      {"ALTER INDEX i SET TABLESPACE t",
       "AlterIndex(ALTER INDEX QName(i) SetTablespace(SET TABLESPACE QName(t)))", "", ""},
      {"ALTER INDEX s.i RENAME TO j",
       "AlterIndex(ALTER INDEX QName(s . i) RenameTo(RENAME TO QName(j)))", "", ""},
      {"ALTER VIEW v ALTER COLUMN c DROP DEFAULT",
       "AlterView(ALTER VIEW QName(v) ModifyColumn(ALTER COLUMN ColumnSpec(QName(c) DROP DEFAULT)))", "", ""},
      {"ALTER VIEW v ALTER c SET DEFAULT now()",
       "AlterView(ALTER VIEW QName(v) ModifyColumn(ALTER ColumnSpec(QName(c) SET DEFAULT Expr(QName(now "
       "ParamListEmpty(( )))))))", "", ""},
      {"ALTER VIEW v OWNER TO u",
       "AlterView(ALTER VIEW QName(v) OwnerTo(OWNER TO QName(u)))", "", ""},
      {"ALTER VIEW v RENAME TO w",
       "AlterView(ALTER VIEW QName(v) RenameTo(RENAME TO QName(w)))", "", ""},
      {"ALTER VIEW v SET SCHEMA s",
       "AlterView(ALTER VIEW QName(v) SetSchema(SET SCHEMA QName(s)))", "", ""},
  });
}

// Keywords standing as names, and operator tokens, change their kinds.
TEST_F(PgFixture, KeywordsAndOperatorsBecomeNames) {
  // Has no constructor, so the braces below fill the members by position: input, word, kind.
  struct KindCase {
    std::string input, word, kind;
  };
  // The CREATE OPERATOR CLASS text is listed twice, once for NONE, which turns into a
  // KeywordIdentifier, and once for <, which turns into an Identifier_. For === the word looked up
  // is a single =, as the operator reaches the grammar as three = tokens.
  const std::vector<KindCase> cases = {
      {"CREATE USER MAPPING FOR CURRENT_USER SERVER s", "CURRENT_USER", "KeywordIdentifier"},
      {"CREATE TEXT SEARCH PARSER p (START = s, GETTOKEN = g, END = e, LEXTYPES = l)"
       "GETTOKEN", "KeywordIdentifier"},
      {"CREATE OPERATOR CLASS c FOR TYPE int4 USING btree AS OPERATOR 1 < (int4, NONE)", "NONE", "KeywordIdentifier"},
      {"CREATE OPERATOR CLASS c FOR TYPE int4 USING btree AS OPERATOR 1 < (int4, NONE)", "<", "Identifier_"},
      {"CREATE OPERATOR === (PROCEDURE = f)", "=", "Identifier_"},
      {"DROP OPERATOR || (text, text)", "||", "Identifier_"},
      {"SELECT a OPERATOR(===) b", "=", "Identifier_"},
      {"CREATE AGGREGATE a (*) (SFUNC = f, STYPE = integer)", "*", "Identifier_"},
      {"CREATE TRIGGER t BEFORE INSERT ON tab EXECUTE PROCEDURE f(double precision)"
       "precision", "KeywordIdentifier"},
      {"ALTER OPERATOR FAMILY f USING btree DROP OPERATOR 1 (int4, NONE)", "NONE", "KeywordIdentifier"},
  };
  for (const KindCase& c : cases) {
    // KindOf takes just a word, so the input has to go through Parse first. The kind depends on
    // where the word stands, which is why a whole statement is parsed and not the word alone.
    Parse(c.input);
    // EXPECT, not ASSERT, so one wrong kind does not hide the rows after it. The input is added to
    // the failure text since words such as = and NONE occur in more than one row.
    EXPECT_EQ(KindOf(c.word), c.kind) << c.input;
  }
}

}  // namespace
