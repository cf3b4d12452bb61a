// The DB2 LUW object-definition grammar: ALTER and CREATE INDEX with their
// options, CREATE VIEW in its ordinary, typed and wrapped forms; trees,
// version notes and duplicate-option messages.
#include "udb_fixture.h"

namespace {

using zk7test::RunCases;
using zk7test::UdbFixture;

TEST_F(UdbFixture, CreateIndex) {
  RunCases(*this, {
      {"CREATE INDEX i ON t (c1 DESC, c2)",
       "CreateIndex(CREATE INDEX QName(i) IndexOn(ON QName(t) ( IndexItemList(IndexItem(Expr(QName(c1)) DESC) , IndexItem(Expr(QName(c2)))) )))",
       "", ""},
      {"CREATE INDEX i ON t (c1) CLUSTER CLUSTER",
       "CreateIndex(CREATE INDEX QName(i) IndexOn(ON QName(t) ( IndexItemList(IndexItem(Expr(QName(c1)))) )) CLUSTER CLUSTER)",
       "", "1:duplicate keyword, CLUSTER is already specified on line 1, col 26, offset 25"},
      {"CREATE INDEX i ON t (c1) PIECESIZE 10 M PIECESIZE 20 M",
       "CreateIndex(CREATE INDEX QName(i) IndexOn(ON QName(t) ( IndexItemList(IndexItem(Expr(QName(c1)))) )) PIECESIZE 10 M PIECESIZE 20 M)",
       "/0//Compatibility with DB2 for OS/390: PIECESIZE nnn K|M|G|/0//Compatibility with DB2 for OS/390: PIECESIZE nnn K|M|G", ""},
      {"CREATE UNIQUE INDEX s.i ON s.t (c1) NOT PARTITIONED IN ts1 SPECIFICATION ONLY INCLUDE (d DESC, e) ALLOW REVERSE SCANS",
       "CreateIndex(CREATE UNIQUE INDEX QName(s . i) IndexOn(ON QName(s . t) ( IndexItemList(IndexItem(Expr(QName(c1)))) )) NotPartitioned(NOT PARTITIONED) TablespaceAttribute(IN QName(ts1)) SpecificationOnly(SPECIFICATION ONLY) IncludeColumns(INCLUDE ( ColumnList(Column(QName(d) DESC) , Column(QName(e))) )) ReverseScans(ALLOW REVERSE SCANS))",
       "/9.1.0//NOT PARTITIONED|/9.1.0//IN tablespace-name", ""},
      {"CREATE INDEX i ON t (c1) GBPCACHE NONE",
       "CreateIndex(CREATE INDEX QName(i) IndexOn(ON QName(t) ( IndexItemList(IndexItem(Expr(QName(c1)))) )) GBPCACHE NONE)",
       "/0//Compatibility with DB2 for OS/390: GBPCACHE  NONE|CHANGED", ""},
      {"CREATE INDEX i ON t (c1) EXTEND USING (1, 2)",
       "CreateIndex(CREATE INDEX QName(i) IndexOn(ON QName(t) ( IndexItemList(IndexItem(Expr(QName(c1)))) )) ExtendUsingClause(EXTEND USING ( Expr(1) , Expr(2) )))",
       "0///EXTEND USING without Index-Extension-Name", ""},
      {"CREATE INDEX i ON t (c1) EXTEND USING s.ext (1, 'a')",
       "CreateIndex(CREATE INDEX QName(i) IndexOn(ON QName(t) ( IndexItemList(IndexItem(Expr(QName(c1)))) )) ExtendUsingClause(EXTEND USING QName(s . ext) ( Expr(1) , 'a' )))",
       "", ""},
      {"CREATE INDEX x ON t (doc) GENERATE KEY USING XMLPATTERN '/a/b' AS SQL VARCHAR(20)",
       "CreateIndex(CREATE INDEX QName(x) IndexOn(ON QName(t) ( IndexItemList(IndexItem(Expr(QName(doc)))) )) XmlIndexSpecification(GENERATE KEY USING XMLPATTERN Xmlpattern(Expr('/a/b')) AS SQL DataType(QName(VARCHAR) ( Size(20) ))))",
       "/9.1.0//xml-index-specification", ""},
      {"CREATE INDEX x ON t (doc) GENERATE KEYS USING XMLPATTERN '//c' AS SQL VARCHAR HASHED",
       "CreateIndex(CREATE INDEX QName(x) IndexOn(ON QName(t) ( IndexItemList(IndexItem(Expr(QName(doc)))) )) XmlIndexSpecification(GENERATE KEYS USING XMLPATTERN Xmlpattern(Expr('//c')) AS SQL DataType(QName(Identifier(VARCHAR HASHED)))))",
       "/9.1.0//xml-index-specification", ""},
      {"CREATE INDEX i ON t (c1) PARTITIONED PCTFREE 10 LEVEL2 PCTFREE 5 MINPCTUSED 20 COLLECT SAMPLED DETAILED STATISTICS PAGE SPLIT HIGH COMPRESS YES",
       "CreateIndex(CREATE INDEX QName(i) IndexOn(ON QName(t) ( IndexItemList(IndexItem(Expr(QName(c1)))) )) Partitioned(PARTITIONED) PhysicalAttribute(PCTFREE 10) LEVEL2 PhysicalAttribute(PCTFREE 5) PhysicalAttribute(MINPCTUSED 20) COLLECT SAMPLED DETAILED STATISTICS PAGE SPLIT HIGH CompressionClause(COMPRESS YES))",
       "/8.1.4//LEVEL2 PCTFREE|/8.1.0//COLLECT STATISTICS|/8.1.4//PAGE SPLIT clause|/9.7.0//PARTITIONED|/9.7.0//COMPRESS {NO|YES}", ""},
      {"CREATE INDEX i ON t (c1) CLOSE NO DEFINE YES FREEPAGE 3 COPY NO DEFER NO",
       "CreateIndex(CREATE INDEX QName(i) IndexOn(ON QName(t) ( IndexItemList(IndexItem(Expr(QName(c1)))) )) CLOSE NO DEFINE YES FREEPAGE 3 COPY NO DEFER NO)",
       "/0//Compatibility with DB2 for OS/390: CLOSE NO|YES|/0//Compatibility with DB2 for OS/390: DEFINE NO|YES|/0//Compatibility with DB2 for OS/390: FREEPAGE nnn|/0//Compatibility with DB2 for OS/390: COPY NO|/0//Compatibility with DB2 for OS/390: DEFER NO", ""},
      {"CREATE INDEX i ON t (c1) PCTFREE 10 PCTFREE 20",
       "CreateIndex(CREATE INDEX QName(i) IndexOn(ON QName(t) ( IndexItemList(IndexItem(Expr(QName(c1)))) )) PhysicalAttribute(PCTFREE 10) PhysicalAttribute(PCTFREE 20))",
       "", "1:duplicate or conflicting clause, which is (already) specified on line 1, col 26, offset 25"},
      {"ALTER INDEX i COMPRESS NO",
       "AlterIndex(ALTER INDEX QName(i) CompressionClause(COMPRESS NO))",
       "/9.7.0//ALTER INDEX", ""},
      {"CREATE INDEX i ON t (c1) INCLUDE (d)",
       "-",
       "", "1:Expecting: "},
  });
}

TEST_F(UdbFixture, CreateView) {
  RunCases(*this, {
      {"CREATE VIEW v (a, b) AS SELECT x, y FROM t",
       "CreateView(CREATE VIEW QName(v) ( RelationalProperties(ColumnSpec(a) , ColumnSpec(b)) ) CreateAs(AS Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(x))) , SelectItem(Expr(QName(y)))))) From(FROM TableRefList(TableRef(Expr(QName(t))))))))",
       "", ""},
      {"CREATE FEDERATED VIEW v AS SELECT x FROM t",
       "CreateView(CREATE FEDERATED VIEW QName(v) CreateAs(AS Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(x)))))) From(FROM TableRefList(TableRef(Expr(QName(t))))))))",
       "/0/8.1.4/FEDERATED", ""},
      {"CREATE OR REPLACE VIEW s.v AS SELECT x FROM t",
       "CreateView(CREATE OR REPLACE VIEW QName(s . v) CreateAs(AS Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(x)))))) From(FROM TableRefList(TableRef(Expr(QName(t))))))))",
       "/9.7.0//OR REPLACE", ""},
      {"CREATE VIEW v AS SELECT x FROM t WITH ROW MOVEMENT WITH CASCADED CHECK OPTION",
       "CreateView(CREATE VIEW QName(v) CreateAs(AS Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(x)))))) From(FROM TableRefList(TableRef(Expr(QName(t))))))) RowMovement(WITH ROW MOVEMENT) WithCheckOption(WITH CASCADED CHECK OPTION))",
       "/8.1.4//WITH [NO] ROW MOVEMENT", ""},
      {"CREATE VIEW v AS SELECT x FROM t WITH LOCAL CHECK OPTION WITH NO ROW MOVEMENT",
       "CreateView(CREATE VIEW QName(v) CreateAs(AS Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(x)))))) From(FROM TableRefList(TableRef(Expr(QName(t))))))) WithCheckOption(WITH LOCAL CHECK OPTION) RowMovement(WITH NO ROW MOVEMENT))",
       "/8.1.4//WITH [NO] ROW MOVEMENT", ""},
      {"CREATE VIEW v AS SELECT x FROM t WITH CHECK OPTION WITH CHECK OPTION",
       "-",
       "", "1:Expecting: "},
      {"CREATE VIEW v OF ty MODE DB2SQL (REF IS oid USER GENERATED UNCHECKED, c WITH OPTIONS SCOPE s READ ONLY) AS SELECT * FROM t",
       "CreateView(CREATE VIEW QName(v) OF DataType(QName(ty)) MODE DB2SQL ( RelationalProperties(ColumnSpec(REF IS oid USER GENERATED UNCHECKED) , ColumnSpec(c WITH OPTIONS ScopeOfRefClause(SCOPE QName(s)) READ ONLY)) ) CreateAs(AS Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(*)))))) From(FROM TableRefList(TableRef(Expr(QName(t))))))))",
       "", ""},
      {"CREATE VIEW v2 OF ty2 MODE DB2SQL UNDER v INHERIT SELECT PRIVILEGES (d WITH OPTIONS SCOPE s2) AS SELECT * FROM t2",
       "CreateView(CREATE VIEW QName(v2) OF DataType(QName(ty2)) MODE DB2SQL BaseTable(UNDER QName(v) INHERIT SELECT PRIVILEGES) ( RelationalProperties(ColumnSpec(d WITH OPTIONS ScopeOfRefClause(SCOPE QName(s2)))) ) CreateAs(AS Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(*)))))) From(FROM TableRefList(TableRef(Expr(QName(t2))))))))",
       "", ""},
      {"CREATE VIEW v WRAPPED SQL09072 'aBcD'",
       "CreateView(CREATE VIEW QName(v) Wrapped(WRAPPED SQL09072 'aBcD'))",
       "", ""},
  });
}

TEST_F(UdbFixture, IndexKeyCategoryAndViewCheckEvent) {
  // An index key's column is an expression of the column category; the
  // ordinary view registers the alias-list check on its AS part, the wrapped
  // form registers nothing.
  show_categories = true;
  Parse("CREATE INDEX i ON t (c1)");
  EXPECT_EQ(zk7test::Inner(Tree()),
            "CreateIndex(CREATE INDEX QName(i) IndexOn(ON QName(t) ( IndexItemList(IndexItem(Expr#207(QName(c1)))) )))");
  show_categories = false;
  struct EventCase {
    const char* input;
    unsigned int events;
  };
  for (const EventCase& c : std::vector<EventCase>{{"CREATE VIEW v (a) AS SELECT x FROM t", 1},
                                                    {"CREATE VIEW v WRAPPED SQL09072 'aBcD'", 0}}) {
    Parse(c.input);
    EXPECT_EQ(chunk->GetAstCheckEventCount(), c.events) << c.input;
  }
}

}  // namespace
