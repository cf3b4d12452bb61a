// Sybase CREATE TABLE, CREATE INDEX, CREATE SCHEMA and the proxy and
// existing tables: trees below the statement node, constraint categories,
// version notes and messages, and the order the table clauses keep.
#include "sybase_fixture.h"

#include "model/kind_names_enum.h"

namespace {

using zk7test::Case;
using zk7test::RunCases;
using zk7test::SybaseFixture;
using namespace ZK7NS;

using SybaseCreateTable = SybaseFixture;

// Expected note for a computed index key, in the form of the version notes below: a slash, the
// version, two slashes, then the text. It is compared with the whole of Notes(), so a second note
// on the same statement would fail the check too.
const char kComputedKey[] = "/15.0.0//Index by computed column";

// Covers what may follow a column name: a type, a compute clause, a default, an identity, row
// placement, encryption, or nothing at all.
TEST_F(SybaseCreateTable, ColumnsAndTheirAttributes) {
  // Each row holds the statement, its expected tree, its version notes and its messages. In the
  // tree a node prints as its name with its children in parentheses, and tokens stand bare.
  // Several notes are joined by a bar, as in the ENCRYPT row. In "NOT MATERIALIZED NULL" the NOT
  // belongs to MATERIALIZED, so the constraint that follows is NULL and not NOT NULL.
  RunCases(*this, {
      {"CREATE TABLE t (a INT NOT NULL, b VARCHAR(10) NULL, CONSTRAINT pk PRIMARY KEY (a))",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(a) DataType(QName(INT)) "
       "Constraint(NOT NULL)) , ColumnSpec(QName(b) DataType(QName(VARCHAR) ( Size(10) )) Constraint(NULL)) , "
       "Constraint(CONSTRAINT QName(pk) PRIMARY KEY ( ColumnList(Column(QName(a))) ))) ))",
       "", ""},
      // A comma may follow the last element.
      {"CREATE TABLE t (a INT,)", "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(a) "
                                  "DataType(QName(INT))) ,) ))",
       "", ""},
      {"CREATE TABLE t (a AS b + 1 MATERIALIZED)",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(a) ComputeClauseList(ComputeClause("
       "AS Expr(Expr(QName(b)) + Expr(1)))) MATERIALIZED)) ))",
       "/15.0.0//Computed column definition", ""},
      {"CREATE TABLE t (a COMPUTE b NOT MATERIALIZED NULL)",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(a) ComputeClauseList(ComputeClause("
       "COMPUTE Expr(QName(b)))) NOT MATERIALIZED Constraint(NULL))) ))",
       "/15.0.0//Computed column definition", ""},
      // A lone TIMESTAMP is a column named by its type.
      {"CREATE TABLE t (TIMESTAMP)",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(TIMESTAMP))) ))", "", ""},
      {"CREATE TABLE t (a INT DEFAULT 0 CONSTRAINT c NOT NULL)",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(a) DataType(QName(INT)) "
       "Default(DEFAULT Expr(0)) Constraint(CONSTRAINT QName(c) NOT NULL))) ))",
       "", ""},
      {"CREATE TABLE t (a NUMERIC(10) IDENTITY, b TEXT IN ROW (200), c IMAGE OFF ROW)",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(a) DataType(QName(NUMERIC) ( "
       "Size(10) )) Identity(IDENTITY)) , ColumnSpec(QName(b) DataType(QName(TEXT)) Todo(IN ROW ( Expr(200) ))) , "
       "ColumnSpec(QName(c) DataType(QName(IMAGE)) Todo(OFF ROW))) ))",
       "", ""},
      {"CREATE TABLE t (a INT ENCRYPT WITH k DECRYPT_DEFAULT 0)",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(a) DataType(QName(INT)) "
       "ColumnEncrypt(ENCRYPT WITH QName(k) DecryptDefault(DECRYPT_DEFAULT Expr(0))))) ))",
       "/15.5.0//ENCRYPT [WITH key]|/15.5.0//DECRYPT_DEFAULT  constant_expression", ""},
  });
  // Parsed again on its own because the tree text shows the word TIMESTAMP but not the kind of its
  // token.
  Parse("CREATE TABLE t (TIMESTAMP)");
  EXPECT_EQ(KindOf("TIMESTAMP"), "Identifier_");
}

// The category set on the constraint node is not part of the printed tree, so this test reads it
// from the node beside the shape.
TEST_F(SybaseCreateTable, ConstraintsCarryTheirKind) {
  struct ConstraintCase {
    std::string element;
    std::string tree;  // the first RPN_Constraint
    // Unsigned because the NOT NULL row sets the top bit: 35 | 0x80000000 is 2147483683, beyond a
    // signed 32-bit int. NULL and NOT NULL share the low value 35 and differ in that bit alone. A
    // column's REFERENCES and a table's FOREIGN KEY both expect 39.
    unsigned int cat;
  };
  for (const ConstraintCase& c : std::vector<ConstraintCase>{
           {"a INT NOT NULL", "Constraint(NOT NULL)", 35 | 0x80000000u},
           {"a INT NULL", "Constraint(NULL)", 35},
           {"a INT REFERENCES t2 (x) MATCH FULL",
            "Constraint(References(REFERENCES QName(t2) ( ColumnList(Column(QName(x))) )) MATCH FULL)", 39},
           {"a INT, FOREIGN KEY (a) REFERENCES t2",
            "Constraint(FOREIGN KEY ( ColumnList(Column(QName(a))) ) References(REFERENCES QName(t2)))", 39},
           {"a INT CHECK (a > 0)", "Constraint(CHECK ( Expr(Expr(QName(a)) > Expr(0)) ))", 40},
           {"a INT, CONSTRAINT u UNIQUE NONCLUSTERED (a DESC) WITH FILLFACTOR = 70 ON seg",
            "Constraint(CONSTRAINT QName(u) UNIQUE Clustered(NONCLUSTERED) ( ColumnList(Column(QName(a) DESC)) ) "
            "WITH Todo(Fillfactor(FILLFACTOR = Expr(70))) OnSegment(ON QName(seg)))",
            36},
           {"a INT, PRIMARY KEY USING CLUSTERED (a) = (1, 2) WITH MAX 10 KEY",
            "Constraint(PRIMARY KEY UsingClustered(USING CLUSTERED) ( ColumnList(Column(QName(a))) ) "
            "HashFactorList(= ( Expr(1) , Expr(2) )) WITH MaxClasteredKey(MAX Expr(10) KEY))",
            37},
       }) {
    // The element goes between the parentheses of the table, so one row can hold a column with its
    // own constraint or a column, a comma and a table constraint.
    Parse("CREATE TABLE t (" + c.element + ")");
    Node* root = ap_chunk_Root(chunk);
    const Node* n = root;
    // Walks the tree from the root and stops at the first constraint node, or at null if there is
    // none. A new row should therefore put the constraint it checks ahead of any other.
    for (; n != nullptr && n->GetID() != RPN_Constraint; n = root->NextInSubtree(const_cast<Node*>(n), true)) {
    }
    EXPECT_EQ(Shape(n), c.tree) << c.element;
    // A missing node or category counts as 0, which no row expects, so the comparison fails with
    // the element named instead of reading through null.
    EXPECT_EQ(n != nullptr && n->GetCat() != nullptr ? n->GetCat()->GetValue() : 0u, c.cat) << c.element;
    EXPECT_EQ(Messages(), "") << c.element;
  }
}

TEST_F(SybaseCreateTable, TableClausesInTheirOrder) {
  RunCases(*this, {
      {"CREATE TABLE t (a INT) LOCK DATAROWS WITH MAX_ROWS_PER_PAGE = 10, TRANSFER TABLE ON ON seg "
       "EXTERNAL TABLE AT 'srv.db.o.t' FOR LOAD",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(a) DataType(QName(INT)))) ) "
       "Todo(LOCK DATAROWS) Todo(WITH MAX_ROWS_PER_PAGE = Expr(10) , TRANSFER TABLE ON) OnSegment(ON QName(seg)) "
       "Todo(EXTERNAL TABLE AT 'srv.db.o.t') ForLoad(FOR LOAD))",
       "/15.5.0//TRANSFER TABLE {ON|OFF}", ""},
      {"CREATE TABLE t (a INT) WITH EXP_ROW_SIZE = 1, RESERVEPAGEGAP = 2, IDENTITY_GAP = 3 AT 'loc'",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(a) DataType(QName(INT)))) ) "
       "Todo(WITH EXP_ROW_SIZE = Expr(1) , RESERVEPAGEGAP = Expr(2) , IDENTITY_GAP = Expr(3)) AT 'loc')",
       "", ""},
  });
  // The TRANSFER TABLE mark spans its three tokens inside the WITH clause.
  Parse("CREATE TABLE t (a INT) WITH TRANSFER TABLE OFF");
  Node* root = ap_chunk_Root(chunk);
  const Node* with = nullptr;
  for (Node* n = root; n != nullptr && with == nullptr; n = root->NextInSubtree(n, true))
    if (n->GetID() == RPN_Todo) with = n;
  // Ends the test at once when no node was found, since the next line dereferences it.
  ASSERT_NE(with, nullptr);
  EXPECT_NE(with->GetFirstDependency(), nullptr);
  // Each statement puts one clause too early: FOR LOAD before LOCK, ON before LOCK, AT before
  // WITH. The check asks for some message and does not fix its wording.
  for (const char* wrong : {"CREATE TABLE t (a INT) FOR LOAD LOCK DATAROWS", "CREATE TABLE t (a INT) ON seg LOCK ALLPAGES",
                            "CREATE TABLE t (a INT) AT 'x' WITH EXP_ROW_SIZE = 1"}) {
    Parse(wrong);
    EXPECT_NE(Messages(), "") << wrong;
  }
}

TEST_F(SybaseCreateTable, CreateIndex) {
  // The value of FILLFACTOR prints as a bare number while that of CONSUMERS is an Expr, and
  // MAX_ROWS_PER_PAGE has no IndexAttribute around it. The first row expects no note, so DESC
  // after a plain column does not make the key computed.
  RunCases(*this, {
      {"CREATE UNIQUE CLUSTERED INDEX i ON t (a, b DESC)",
       "CreateIndex(CREATE UNIQUE Clustered(CLUSTERED) INDEX QName(i) IndexOn(ON QName(t) ( IndexItemList("
       "IndexItem(Expr(QName(a))) , IndexItem(Expr(QName(b)) DESC)) )))",
       "", ""},
      {"CREATE INDEX i ON t (a) WITH FILLFACTOR = 80, IGNORE_DUP_KEY ON seg",
       "CreateIndex(CREATE INDEX QName(i) IndexOn(ON QName(t) ( IndexItemList(IndexItem(Expr(QName(a)))) )) "
       "Todo(WITH IndexAttribute(FILLFACTOR = 80) , IndexAttribute(IGNORE_DUP_KEY)) OnSegment(ON QName(seg)))",
       "", ""},
      {"CREATE INDEX i ON t (a) WITH STATISTICS USING 20 VALUES, CONSUMERS = 4, MAX_ROWS_PER_PAGE = 5 LOCAL INDEX",
       "CreateIndex(CREATE INDEX QName(i) IndexOn(ON QName(t) ( IndexItemList(IndexItem(Expr(QName(a)))) )) "
       "Todo(WITH IndexAttribute(STATISTICS USING 20 VALUES) , IndexAttribute(CONSUMERS = Expr(4)) , "
       "MAX_ROWS_PER_PAGE = Expr(5)) Todo(LOCAL INDEX))",
       "", ""},
  });
  // A key other than a plain column name is a computed key.
  for (const char* key : {"a + b", "f(a)", "1", "@v", "(a)"}) {
    // The form of the key decides, not what it refers to: "(a)" names a plain column, yet its
    // parentheses are enough to bring the note.
    Parse(std::string("CREATE INDEX i ON t (") + key + ")");
    EXPECT_EQ(Notes(), kComputedKey) << key;
    EXPECT_EQ(Messages(), "") << key;
  }
}

TEST_F(SybaseCreateTable, CreateSchemaTakesTheFollowingDefinitions) {
  // Definitions that follow need no separator and become Stmt nodes in a StmtList inside
  // CreateSchema, not statements beside it. With none following, the list node is absent.
  RunCases(*this, {
      {"CREATE SCHEMA AUTHORIZATION dbo", "CreateSchema(CREATE SCHEMA AuthorizationOwner(AUTHORIZATION QName(dbo)))",
       "", ""},
      {"CREATE SCHEMA AUTHORIZATION dbo CREATE TABLE t (a INT) CREATE TABLE u (b INT)",
       "CreateSchema(CREATE SCHEMA AuthorizationOwner(AUTHORIZATION QName(dbo)) StmtList(Stmt(CreateTable(CREATE TABLE "
       "QName(t) ( RelationalProperties(ColumnSpec(QName(a) DataType(QName(INT)))) ))) Stmt(CreateTable(CREATE TABLE "
       "QName(u) ( RelationalProperties(ColumnSpec(QName(b) DataType(QName(INT)))) )))))",
       "", ""},
  });
}

TEST_F(SybaseCreateTable, ProxyAndExistingTables) {
  // Columns of an existing table hang directly under CreateTable, without the RelationalProperties
  // node of an ordinary table, and so does a trailing comma. The segment may be a quoted string,
  // and the location may be left out, as the third row shows.
  RunCases(*this, {
      {"CREATE EXISTING TABLE t (a INT,) EXTERNAL TRANSACTIONAL AT 'srv.db.owner.tab'",
       "CreateTable(CREATE EXISTING TABLE QName(t) ( ColumnSpec(QName(a) DataType(QName(INT))) , ) EXTERNAL "
       "TRANSACTIONAL AT 'srv.db.owner.tab')",
       "/15.5.0//TRANSACTIONAL", ""},
      {"CREATE EXISTING TABLE t (a INT, b INT) ON 'seg' EXTERNAL PROCEDURE AT 'srv...p' COLUMN DELIMITER ';'",
       "CreateTable(CREATE EXISTING TABLE QName(t) ( ColumnSpec(QName(a) DataType(QName(INT))) , ColumnSpec(QName(b) "
       "DataType(QName(INT))) ) OnSegment(ON 'seg') EXTERNAL PROCEDURE AT 'srv...p' COLUMN DELIMITER ';')",
       "", ""},
      {"CREATE EXISTING TABLE t (a INT)",
       "CreateTable(CREATE EXISTING TABLE QName(t) ( ColumnSpec(QName(a) DataType(QName(INT))) ))", "", ""},
      {"CREATE PROXY_TABLE t EXTERNAL DIRECTORY AT '/tmp/d'",
       "CreateTable(CREATE PROXY_TABLE QName(t) EXTERNAL DIRECTORY AT '/tmp/d')", "", ""},
  });
  // Unlike an existing table, a proxy table must state its location.
  Parse("CREATE PROXY_TABLE t");
  EXPECT_NE(Messages(), "");
  // PROCEDURE is accepted for an existing table above but reported for a proxy table, even with a
  // location given.
  Parse("CREATE PROXY_TABLE t EXTERNAL PROCEDURE AT 'x'");
  EXPECT_NE(Messages(), "");
}

}  // namespace
