// The PostgreSQL grammar of CREATE TABLE and its constraints, GRANT and
// REVOKE, CREATE SEQUENCE and CREATE INDEX: trees, constraint and
// referential-action categories, notes, the privilege checks of grant
// targets and messages.
#include "pg_fixture.h"

namespace {

using zk7test::PgFixture;
using zk7test::RunCases;

// Input is refused here in two ways. A semantic breach keeps the full tree and adds a message: an
// empty column list draws one unless INHERITS follows, and a column list before AS EXECUTE draws
// another. A syntax breach gives no tree, written as "-", and a message that begins with
// Expecting. Keep the two apart when a row changes, because moving a check from one kind to the
// other alters both the tree and the message.
TEST_F(PgFixture, CreateTableShapes) {
  // A row holds the input, the expected tree, the notes and the messages, in that order, and an
  // empty string stands for none. ON COMMIT is tied to temporary tables by the grammar itself: the
  // rows with TEMP and GLOBAL TEMPORARY parse, while the same clause on a plain table must fail.
  // With CREATE TABLE AS the clause order matters too, since ON COMMIT comes before AS and WITH NO
  // DATA comes after the query, inside CreateAs.
  RunCases(*this, {
      {"CREATE TABLE t ()",
       "CreateTable(CREATE TABLE QName(t) ( ))", "", "1:An empty column list is allowed for inherited tables only"},
      {"CREATE TABLE t () INHERITS (p, s.q)",
       "CreateTable(CREATE TABLE QName(t) ( ) TableInheritance(INHERITS ( QName(p) , QName(s . q) )))", "", ""},
      {"CREATE TABLE t (a int, b text) WITH OIDS",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(a) DataType(QName(int))) "
       ", ColumnSpec(QName(b) DataType(QName(text)))) ) WITH OIDS)", "/0/8.4/WITH[OUT] OIDS", ""},
      {"CREATE TABLE t (a int) WITH (fillfactor = 70, toast.autovacuum_enabled = false) TABLESPACE ts",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(a) DataType(QName(int)))) "
       ") Todo(WITH ( Todo(fillfactor = 70) , Todo(toast . autovacuum_enabled = false) )) "
       "TablespaceAttribute(TABLESPACE QName(ts)))", "/8.4//WITH(storage parameters list)", ""},
      {"CREATE TEMP TABLE t (a int) ON COMMIT DROP",
       "CreateTable(CREATE TEMP TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(a) "
       "DataType(QName(int)))) ) OnCommit(ON COMMIT DROP))", "", ""},
      {"CREATE GLOBAL TEMPORARY TABLE t (a int) ON COMMIT PRESERVE ROWS",
       "CreateTable(CREATE GLOBAL TEMPORARY TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(a) "
       "DataType(QName(int)))) ) OnCommit(ON COMMIT PRESERVE ROWS))", "", ""},
      {"CREATE TABLE t (a int) ON COMMIT DROP",
       "-", "", "1:Expecting: "},
      {"CREATE TABLE t (LIKE s INCLUDING ALL EXCLUDING DEFAULTS)",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(CreateLike(LIKE QName(s) Todo(INCLUDING "
       "ALL EXCLUDING DEFAULTS))) ))", "/9.0//ALL", ""},
      {"CREATE TABLE t OF ty (a WITH OPTIONS NOT NULL, UNIQUE (a))",
       "CreateTable(CREATE TABLE QName(t) OF DataType(QName(ty)) ( RelationalProperties(ColumnSpec(QName(a) "
       "WITH OPTIONS Constraint(NOT NULL)) , Constraint(UNIQUE ( ColumnList(Column(QName(a))) ))) ))",
       "/9.0//CREATE table OF object", ""},
      {"CREATE TABLE t (a) AS EXECUTE p",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(a))) ) CreateAs(AS "
       "ExecuteStmt(EXECUTE QName(p))))", "", "1:With an EXECUTE command, a column name list cannot be specified"},
      {"CREATE TABLE t AS EXECUTE p (1)",
       "CreateTable(CREATE TABLE QName(t) CreateAs(AS ExecuteStmt(EXECUTE QName(p) ( ParamList(Expr(1)) ))))", "", ""},
      {"CREATE TEMP TABLE t (a, b) ON COMMIT DROP AS SELECT 1, 2 WITH NO DATA",
       "CreateTable(CREATE TEMP TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(a)) , "
       "ColumnSpec(QName(b))) ) OnCommit(ON COMMIT DROP) CreateAs(AS Select(Expr(SelectClause(SELECT "
       "SelectListClause(SelectList(SelectItem(Expr(1)) , SelectItem(Expr(2))))))) WithNoData(WITH NO "
       "DATA)))", "", ""},
      {"EXPLAIN CREATE TABLE t AS SELECT 1",
       "Explain(EXPLAIN ExplainFor(Stmt(CreateTable(CREATE TABLE QName(t) CreateAs(AS "
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(1))))))))))))",
       "/9.0//EXPLAIN explain_option [,...]", ""},
  });
  // The tree prints a storage parameter prefix as bare text, so it cannot show how the word was
  // classified. A separate parse is needed to ask for the kind of the token.
  Parse("CREATE TABLE t (a int) WITH (toast.fillfactor = 70)");
  // The prefix has to count as an ordinary identifier even though it has a fixed role in this
  // clause.
  EXPECT_EQ(KindOf("toast"), "Identifier_");
}

// The number after # is a node's category, and it has meaning only together with the node type.
// Constraint#36 is UNIQUE while ReferencesAction#36 is ON DELETE SET NULL, so the two series must
// not be mixed. A column's REFERENCES and a table's FOREIGN KEY share Constraint#39. NOT NULL has
// the category of NULL with the top bit set: 35 + 2147483648 = 2147483683.
TEST_F(PgFixture, ConstraintTreesAndCategories) {
  // This has to be set before the rows run, because their expected trees carry the # suffixes. The
  // other tests compare trees without them.
  show_categories = true;
  // The same clause hangs in different places by constraint level. DEFERRABLE after a column's
  // REFERENCES lies inside References, but after a table's FOREIGN KEY it is a sibling of
  // References under Constraint. The level also sets how many columns may be referenced: the table
  // form takes (c, d), while the column form takes one name, so REFERENCES u (b, c) must fail to
  // parse.
  RunCases(*this, {
      {"CREATE TABLE t (a int NOT NULL NULL DEFAULT 1 + 2)",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(a) DataType(QName(int)) "
       "Constraint#2147483683(NOT NULL) Constraint#35(NULL) Default(DEFAULT Expr#16777380(Expr#212(1) + "
       "Expr#212(2))))) ))", "", ""},
      {"CREATE TABLE t (a int REFERENCES u ON DELETE SET NULL ON UPDATE NO ACTION)",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(a) DataType(QName(int)) "
       "Constraint#39(References(REFERENCES QName(u) ReferencesAction#36(ON DELETE SET NULL) "
       "ReferencesAction#37(ON UPDATE NO ACTION))))) ))", "", ""},
      {"CREATE TABLE t (a int CONSTRAINT k REFERENCES u (b) MATCH FULL DEFERRABLE)",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(a) DataType(QName(int)) "
       "Constraint#39(CONSTRAINT QName(k) References(REFERENCES QName(u) ( ColumnList(Column(QName(b))) ) "
       "ReferencesMatch(MATCH FULL) ConstraintAttributes(Deferrable(DEFERRABLE)))))) ))",
       "/8.1//Initial constraint's state", ""},
      {"CREATE TABLE t (a int UNIQUE USING INDEX TABLESPACE ts, b int PRIMARY KEY CHECK (b > 0))",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(a) DataType(QName(int)) "
       "Constraint#36(UNIQUE ConstraintAttributes(UsingIndex(USING INDEX TablespaceAttribute(TABLESPACE "
       "QName(ts)))))) , ColumnSpec(QName(b) DataType(QName(int)) Constraint#37(PRIMARY KEY) "
       "Constraint#40(CHECK ( Expr#33554478(Expr#203(QName(b)) > Expr#212(0)) )))) ))", "", ""},
      {"CREATE TABLE t (a int, FOREIGN KEY (a, b) REFERENCES u (c, d) ON DELETE CASCADE NOT DEFERRABLE)",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(a) DataType(QName(int))) "
       ", Constraint#39(FOREIGN KEY ( ColumnList(Column(QName(a)) , Column(QName(b))) ) "
       "References(REFERENCES QName(u) ( ColumnList(Column(QName(c)) , Column(QName(d))) ) "
       "ReferencesAction#35(ON DELETE CASCADE)) ConstraintAttributes(Deferrable(NOT DEFERRABLE)))) ))",
       "/8.1//Initial constraint's state", ""},
      {"CREATE TABLE t (a int, CONSTRAINT pk PRIMARY KEY (a) WITH (fillfactor = 80))",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(a) DataType(QName(int))) "
       ", Constraint#37(CONSTRAINT QName(pk) PRIMARY KEY ( ColumnList(Column(QName(a))) ) "
       "ConstraintAttributes(StorageClause(WITH ( Todo(fillfactor = 80) ))))) ))",
       "/8.4//WITH(storage parameters list)", ""},
      {"CREATE TABLE t (c circle, EXCLUDE USING gist (c WITH &&) WHERE (c IS NOT NULL))",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(c) "
       "DataType(QName(circle))) , Constraint#45(EXCLUDE UsingIndex(USING QName(gist)) ( "
       "ColumnList(Column(Expr#16777419(QName(c)) WithOperator(WITH QName(Identifier(&&))))) ) Where(WHERE "
       "Expr#33554467(( Expr#2147483758(Expr#203(QName(c)) IS NOT NULL) ))))) ))", "/9.0//EXCLUDE constraints", ""},
      {"CREATE TABLE t (a int REFERENCES u (b, c))",
       "-", "", "1:Expecting: "},
      {"CREATE TABLE t (a int UNIQUE WITH (fillfactor = 80))",
       "-", "", "1:Expecting: "},
  });
}

// Each constraint has an attribute list of its own, and the check for repeated or conflicting
// attributes stays within that list. DEFERRABLE on two columns is therefore fine, while DEFERRABLE
// and NOT DEFERRABLE in one list is a conflict.
TEST_F(PgFixture, ConstraintAttributesOncePerList) {
  // The message gives the position of the earlier clause, not of the one that clashes with it. In
  // the first row 35 characters stand before the first DEFERRABLE, hence offset 35 and column 36.
  // The tree still keeps all three attributes. Notes are not merged either: each attribute adds
  // one, so both rows expect three equal notes, the second row from lists of one and two
  // attributes.
  RunCases(*this, {
      {"CREATE TABLE t (a int REFERENCES u DEFERRABLE INITIALLY DEFERRED NOT DEFERRABLE)",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(a) DataType(QName(int)) "
       "Constraint(References(REFERENCES QName(u) ConstraintAttributes(Deferrable(DEFERRABLE) "
       "Initially(INITIALLY DEFERRED) Deferrable(NOT DEFERRABLE)))))) ))",
       "/8.1//Initial constraint's state|/8.1//Initial constraint's state|/8.1//Initial constraint's state",
       "1:duplicate or conflicting clause, which is (already) specified on line 1, col 36, offset 35"},
      {"CREATE TABLE t (a int REFERENCES u DEFERRABLE, b int REFERENCES v DEFERRABLE INITIALLY IMMEDIATE)",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(a) DataType(QName(int)) "
       "Constraint(References(REFERENCES QName(u) ConstraintAttributes(Deferrable(DEFERRABLE))))) , "
       "ColumnSpec(QName(b) DataType(QName(int)) Constraint(References(REFERENCES QName(v) "
       "ConstraintAttributes(Deferrable(DEFERRABLE) Initially(INITIALLY IMMEDIATE)))))) ))",
       "/8.1//Initial constraint's state|/8.1//Initial constraint's state|/8.1//Initial constraint's state", ""},
  });
}

// Whether a privilege fits its target is checked after parsing, so EXECUTE on a table and SELECT
// on a schema still give complete trees along with an error. A column list is a matter of grammar
// instead: SELECT (a, b) parses, but DELETE (a) must fail without a tree.
TEST_F(PgFixture, GrantAndRevoke) {
  // The error range runs from the object type keyword to the object name, and both ends are
  // inclusive. In GRANT EXECUTE ON TABLE t TO u, TABLE starts at column 18 and t stands at column
  // 24. Role grants have no ON part, so their role names land in GrantPrivilegeList, wrapped in
  // GrantOnObjects, where privileges would otherwise be. Large objects are given by number and
  // appear in GrantOnObject without a QName.
  RunCases(*this, {
      {"GRANT SELECT (a, b), UPDATE ON TABLE t TO PUBLIC",
       "Grant(GRANT GrantPrivilegeList(GrantPrivilege(SELECT ( ColumnList(Column(QName(a)) , "
       "Column(QName(b))) )) , GrantPrivilege(UPDATE)) ON GrantOnObjects(GrantObjectType(TABLE) "
       "GrantObjectNameList(GrantOnObject(QName(t)))) TO GranteeList(Grantee(QName(PUBLIC))))", "", ""},
      {"GRANT RULE, TRUNCATE ON t, s.u TO u WITH GRANT OPTION",
       "Grant(GRANT GrantPrivilegeList(GrantPrivilege(RULE) , GrantPrivilege(TRUNCATE)) ON "
       "GrantOnObjects(GrantOnObject(QName(t)) , GrantOnObject(QName(s . u))) TO "
       "GranteeList(Grantee(QName(u))) WITH GrantOption(GRANT OPTION))",
       "/0/8.2/GRANT RULE ON table|/8.4//GRANT TRUNCATE on table", ""},
      {"GRANT ALL PRIVILEGES ON DATABASE d TO GROUP g",
       "Grant(GRANT GrantPrivilegeList(GrantPrivilege(ALL PRIVILEGES)) ON "
       "GrantOnObjects(GrantObjectType(DATABASE) GrantObjectNameList(GrantOnObject(QName(d)))) TO "
       "GranteeList(Grantee(GROUP QName(g))))", "/0/8.1/GRANT TO GROUP", ""},
      {"GRANT EXECUTE ON FUNCTION f(integer, text), g() TO u",
       "Grant(GRANT GrantPrivilegeList(GrantPrivilege(EXECUTE)) ON GrantOnObjects(GrantObjectType(FUNCTION) "
       "GrantObjectNameList(GrantOnObject(QName(f ( DataType(QName(integer)) , DataType(QName(text)) ))) , "
       "GrantOnObject(QName(g ParamDeclListEmpty(( )))))) TO GranteeList(Grantee(QName(u))))", "", ""},
      {"GRANT USAGE ON ALL SEQUENCES IN SCHEMA a, b TO u",
       "Grant(GRANT GrantPrivilegeList(GrantPrivilege(USAGE)) ON GrantOnObjects(GrantObjectType(ALL "
       "SEQUENCES IN SCHEMA) GrantObjectNameList(GrantOnObject(QName(a)) , GrantOnObject(QName(b)))) TO "
       "GranteeList(Grantee(QName(u))))", "", ""},
      {"GRANT r1, r2 TO u WITH ADMIN OPTION",
       "Grant(GRANT GrantPrivilegeList(GrantOnObjects(GrantOnObject(QName(r1)) , GrantOnObject(QName(r2)))) "
       "TO GranteeList(Grantee(QName(u))) WITH AdminOption(ADMIN OPTION))", "", ""},
      {"REVOKE GRANT OPTION FOR INSERT ON t FROM u CASCADE",
       "Revoke(REVOKE GrantOption(GRANT OPTION) FOR GrantPrivilegeList(GrantPrivilege(INSERT)) ON "
       "GrantOnObjects(GrantOnObject(QName(t))) FROM GranteeList(Grantee(QName(u))) CASCADE)", "", ""},
      {"REVOKE ADMIN OPTION FOR r1 FROM u, v",
       "Revoke(REVOKE AdminOption(ADMIN OPTION) FOR "
       "GrantPrivilegeList(GrantOnObjects(GrantOnObject(QName(r1)))) FROM GranteeList(Grantee(QName(u)) , "
       "Grantee(QName(v))))", "", ""},
      {"GRANT DELETE (a) ON t TO u",
       "-", "", "1:Expecting: "},
      {"GRANT SELECT, UPDATE ON LARGE OBJECT 1234, 5678 TO u",
       "Grant(GRANT GrantPrivilegeList(GrantPrivilege(SELECT) , GrantPrivilege(UPDATE)) ON GrantOnObjects("
       "GrantObjectType(LARGE OBJECT) GrantObjectNameList(GrantOnObject(1234) , GrantOnObject(5678))) TO "
       "GranteeList(Grantee(QName(u))))", "", ""},
      {"GRANT EXECUTE ON TABLE t TO u",
       "Grant(GRANT GrantPrivilegeList(GrantPrivilege(EXECUTE)) ON GrantOnObjects(GrantObjectType(TABLE) "
       "GrantObjectNameList(GrantOnObject(QName(t)))) TO GranteeList(Grantee(QName(u))))",
       "", "1:ERROR line 1, col 18, ending_line 1, ending_col 24: Invalid privilege type(s): EXECUTE for table"},
      {"GRANT SELECT ON SCHEMA s TO u",
       "Grant(GRANT GrantPrivilegeList(GrantPrivilege(SELECT)) ON GrantOnObjects(GrantObjectType(SCHEMA) "
       "GrantObjectNameList(GrantOnObject(QName(s)))) TO GranteeList(Grantee(QName(u))))",
       "", "1:ERROR line 1, col 17, ending_line 1, ending_col 24: Invalid privilege type(s): SELECT for schema"},
  });
  // In the tree PUBLIC looks like any other grantee name, QName(PUBLIC), so the difference has to
  // be read from the token kind.
  Parse("GRANT SELECT ON t TO PUBLIC");
  // The expected kind differs from the Identifier_ that other tests want for plain names, so
  // PUBLIC stays recognizable as a keyword used as a name.
  EXPECT_EQ(KindOf("PUBLIC"), "KeywordIdentifier");
}

// The sign of a number is decided option by option. START WITH takes -1 and keeps the minus as a
// token of its own, Expr(- 1), while CACHE -1 must fail to parse.
TEST_F(PgFixture, CreateSequence) {
  // The Sequence node exists only when at least one option is given, so the bare CREATE SEQUENCE s
  // has none. Options stay in source order and are not checked against each other here: NO CYCLE
  // CYCLE leaves two Cycle nodes and no message. OWNED BY accepts either NONE, kept as a keyword,
  // or a qualified name.
  RunCases(*this, {
      {"CREATE SEQUENCE s",
       "CreateSequence(CREATE SEQUENCE QName(s))", "", ""},
      {"CREATE TEMP SEQUENCE s INCREMENT 5 START WITH -1 NO CYCLE CYCLE",
       "CreateSequence(CREATE TEMP SEQUENCE QName(s) Sequence(IncrementBy(INCREMENT Expr(5)) "
       "StartWith(START WITH Expr(- 1)) Cycle(NO CYCLE) Cycle(CYCLE)))", "", ""},
      {"CREATE SEQUENCE s.q NO MINVALUE MAXVALUE 99 OWNED BY NONE",
       "CreateSequence(CREATE SEQUENCE QName(s . q) Sequence(Minvalue(NO MINVALUE) Maxvalue(MAXVALUE "
       "Expr(99)) OwnedBy(OWNED BY NONE)))", "", ""},
      {"CREATE SEQUENCE s OWNED BY sch.tab.col",
       "CreateSequence(CREATE SEQUENCE QName(s) Sequence(OwnedBy(OWNED BY QName(sch . tab . col))))", "", ""},
      {"CREATE SEQUENCE s CACHE -1",
       "-", "", "1:Expecting: "},
  });
  // Categories are switched on only now, because the rows above expect trees without # suffixes.
  show_categories = true;
  Parse("CREATE SEQUENCE s CACHE 20");
  // Only the fragment of interest is searched for, and the whole tree is printed on failure. The
  // expected category is 212, the one plain number literals have in the constraint test, plus
  // 16777216, which makes 16777428.
  EXPECT_NE(Tree().find("Cache(CACHE Expr#16777428(20))"), std::string::npos) << Tree();
}

// An index item may be a column or an expression, and both come out as an Expr inside IndexItem. A
// name after the expression, such as text_pattern_ops, becomes a second child of the item,
// followed by the sort order and the placing of nulls.
TEST_F(PgFixture, CreateIndex) {
  RunCases(*this, {
      {"CREATE UNIQUE INDEX CONCURRENTLY i ON t (a)",
       "CreateIndex(CREATE UNIQUE INDEX CONCURRENTLY QName(i) IndexOn(ON QName(t) ( "
       "IndexItemList(IndexItem(Expr(QName(a)))) )))", "/8.2//CONCURRENTLY", ""},
      {"CREATE INDEX i ON s.t USING gist (lower(name) text_pattern_ops DESC NULLS LAST, b)",
       "CreateIndex(CREATE INDEX QName(i) IndexOn(ON QName(s . t) Todo(USING QName(gist)) ( "
       "IndexItemList(IndexItem(Expr(QName(lower ( ParamList(Param(Expr(QName(name)))) ))) "
       "QName(text_pattern_ops) DESC NULLS LAST) , IndexItem(Expr(QName(b)))) )))", "", ""},
      {"CREATE INDEX i ON t (a) WITH (fillfactor = 70) TABLESPACE ts WHERE a > 0",
       "CreateIndex(CREATE INDEX QName(i) IndexOn(ON QName(t) ( IndexItemList(IndexItem(Expr(QName(a)))) )) "
       "StorageClause(WITH ( Todo(fillfactor = 70) )) TablespaceAttribute(TABLESPACE QName(ts)) Where(WHERE "
       "Expr(Expr(QName(a)) > Expr(0))))", "/8.4//WITH(storage parameters list)", ""},
  });
}

}  // namespace
