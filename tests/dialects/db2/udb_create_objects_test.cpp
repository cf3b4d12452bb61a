// The DB2 LUW object-definition grammar: ALTER and CREATE INDEX with their
// options, CREATE INDEX EXTENSION, CREATE VIEW in its ordinary, typed and
// wrapped forms, CREATE SCHEMA, SEQUENCE and SERVER, CREATE BUFFERPOOL and DATABASE
// PARTITION GROUP, CREATE [DISTINCT] TYPE of a distinct type, CREATE
// TABLESPACE: trees, version notes and
// duplicate-option messages.
#include "udb_fixture.h"

namespace {

using zk7test::RunCases;
using zk7test::UdbFixture;

// Checks how the DB2 LUW parser reads statements that define database objects, by comparing its
// output with literal text. Rows in the tables run through RunCases as SQL, expected tree,
// expected notes and expected messages, in that order. A refused statement has "-" as its tree and
// a message starting with "Expecting: ", while a repeated option often keeps its full tree and
// adds a message about the first occurrence. The last test works without a table: it calls Parse
// itself and then reads the tree with categories or the number of check events, so its steps
// depend on their order.
TEST_F(UdbFixture, CreateIndex) {
  // Repeated options are not treated alike. CLUSTER twice has a message of its own that names the
  // keyword, PCTFREE twice gets the general duplicate message, and PIECESIZE twice gives two notes
  // and no message. Both messages point at offset 25, the length of "CREATE INDEX i ON t (c1) ".
  // LEVEL2 PCTFREE is separate from PCTFREE, so the two may stand together. INCLUDE is accepted in
  // the UNIQUE row and refused in the last one, which lacks UNIQUE. In the index extension the
  // comma between search methods is optional, and the WHEN inside the CASE filter belongs to the
  // expression, not to another method.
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
      {"CREATE INDEX EXTENSION ix (p INTEGER) FROM SOURCE KEY (k VARCHAR(10)) GENERATE KEY USING gen(k) WITH TARGET KEY (t1 INTEGER, t2 INTEGER) SEARCH METHODS WHEN m1 (a INTEGER) RANGE THROUGH r1(a) FILTER USING f1(a), WHEN m2 (b INTEGER) RANGE THROUGH r2(b) WHEN m3 (c INTEGER) RANGE THROUGH r3(c) FILTER USING CASE WHEN c > 0 THEN 1 ELSE 0 END",
       "CreateIndexExtension(CREATE INDEX EXTENSION QName(ix) ( ParamDeclList(ParamDeclItem(p DataType(QName(INTEGER)))) ) FROM SOURCE KEY ( ParamDeclItem(k DataType(QName(VARCHAR) ( Size(10) ))) ) GENERATE KEY USING Expr(QName(gen ( ParamList(Param(Expr(QName(k)))) ))) WITH TARGET KEY ( ParamDeclList(ParamDeclItem(t1 DataType(QName(INTEGER))) , ParamDeclItem(t2 DataType(QName(INTEGER)))) ) SEARCH METHODS WHEN QName(m1) ( ParamDeclList(ParamDeclItem(a DataType(QName(INTEGER)))) ) RANGE THROUGH Expr(QName(r1 ( ParamList(Param(Expr(QName(a)))) ))) FILTER USING Expr(QName(f1 ( ParamList(Param(Expr(QName(a)))) ))) , WHEN QName(m2) ( ParamDeclList(ParamDeclItem(b DataType(QName(INTEGER)))) ) RANGE THROUGH Expr(QName(r2 ( ParamList(Param(Expr(QName(b)))) ))) WHEN QName(m3) ( ParamDeclList(ParamDeclItem(c DataType(QName(INTEGER)))) ) RANGE THROUGH Expr(QName(r3 ( ParamList(Param(Expr(QName(c)))) ))) FILTER USING Expr(Case(CASE CaseWhen(WHEN Expr(Expr(QName(c)) > Expr(0)) THEN Expr(1)) CaseElse(ELSE Expr(0)) END)))",
       "", ""},
      {"ALTER INDEX i COMPRESS NO",
       "AlterIndex(ALTER INDEX QName(i) CompressionClause(COMPRESS NO))",
       "/9.7.0//ALTER INDEX", ""},
      {"CREATE INDEX i ON t (c1) INCLUDE (d)",
       "-",
       "", "1:Expecting: "},
  });
}

// The query and the clauses after it are kept apart: RowMovement and WithCheckOption are siblings
// of CreateAs and do not sink into the select expression. They may come in either order, and the
// tree keeps the order of the text. The typed form puts its type, MODE DB2SQL and an optional
// BaseTable for UNDER ahead of the column list. The wrapped form has no CreateAs at all and holds
// its string unparsed.
TEST_F(UdbFixture, CreateView) {
  // A second WITH CHECK OPTION makes the whole statement fail, with "-" as its tree, unlike
  // repeated index options, which keep a tree and add a message or just notes. FEDERATED has its
  // version in the third slot of the note (/0/8.1.4/), while OR REPLACE has it in the second
  // (/9.7.0//). Entries in a view's column list are ColumnSpec nodes that hold the bare name: a
  // prints as ColumnSpec(a), without the QName that ALTER TABLE columns have. In a typed view the
  // same node also holds the REF IS entry and the WITH OPTIONS entries.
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

// A schema may carry further statements, which are nested as Stmt nodes under one StmtList. What
// may stand there is limited: CREATE VIEW and CREATE INDEX are accepted, but ALTER INDEX i
// COMPRESS NO makes the statement fail, although the index test accepts it on its own.
// AUTHORIZATION starts the owner clause when a name follows; with no name after it, the word
// itself becomes the schema name and brings the keyword message.
TEST_F(UdbFixture, CreateSchemaSequenceAndServer) {
  // CACHE 10 and NOCACHE count as one option, so the second is reported against offset 18, the
  // length of "CREATE SEQUENCE s "; ORDER followed by NO ORDER brings no message. Spellings in one
  // word such as NOCYCLE, NOORDER and NOMINVALUE bring a compatibility note, while NO MAXVALUE
  // does not. A sequence without options has no Sequence node. Signs wrap their number, so -5
  // prints as Expr(- Expr(5)). For servers a note can come from something left out: no OPTIONS
  // gives the empty-clause note, and AUTHORIZATION u without PASSWORD gives the PASSWORD note. The
  // last row has both and brings neither.
  RunCases(*this, {
      {"CREATE SCHEMA AUTHORIZATION joe",
       "CreateSchema(CREATE SCHEMA AuthorizationOwner(AUTHORIZATION QName(joe)))",
       "", ""},
      {"CREATE SCHEMA AUTHORIZATION",
       "CreateSchema(CREATE SCHEMA QName(AUTHORIZATION))",
       "", "3:The name of the identifier might conflict with a keyword"},
      {"CREATE SCHEMA s AUTHORIZATION grant",
       "CreateSchema(CREATE SCHEMA QName(s) AuthorizationOwner(AUTHORIZATION QName(grant)))",
       "", "3:The name of the identifier might conflict with a keyword"},
      {"CREATE SCHEMA s CREATE VIEW v AS SELECT x FROM t CREATE INDEX i ON t (c)",
       "CreateSchema(CREATE SCHEMA QName(s) StmtList(Stmt(CreateView(CREATE VIEW QName(v) CreateAs(AS Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(x)))))) From(FROM TableRefList(TableRef(Expr(QName(t))))))))) Stmt(CreateIndex(CREATE INDEX QName(i) IndexOn(ON QName(t) ( IndexItemList(IndexItem(Expr(QName(c)))) ))))))",
       "", ""},
      {"CREATE SCHEMA s ALTER INDEX i COMPRESS NO",
       "-",
       "", "1:Expecting: "},
      {"CREATE SEQUENCE s START WITH 1, INCREMENT BY 1",
       "CreateSequence(CREATE SEQUENCE QName(s) Sequence(StartWith(START WITH Expr(1)) , IncrementBy(INCREMENT BY Expr(1))))",
       "/7.2.0//CREATE SEQUENCE|/0/7.1.0/Comma as delimiter inside of CREATE SEQUENCE statement", ""},
      {"CREATE SEQUENCE s CACHE 10 NOCACHE",
       "CreateSequence(CREATE SEQUENCE QName(s) Sequence(Cache(CACHE Expr(10)) Cache(NOCACHE)))",
       "/7.2.0//CREATE SEQUENCE|/0//Compatibility with previous versions of DB2: NOCACHE", "1:duplicate or conflicting clause, which is (already) specified on line 1, col 19, offset 18"},
      {"CREATE SEQUENCE s ORDER NO ORDER",
       "CreateSequence(CREATE SEQUENCE QName(s) Sequence(Order(ORDER) Order(NO ORDER)))",
       "/7.2.0//CREATE SEQUENCE", ""},
      {"CREATE SEQUENCE s",
       "CreateSequence(CREATE SEQUENCE QName(s))",
       "/7.2.0//CREATE SEQUENCE", ""},
      {"CREATE OR REPLACE SEQUENCE s AS BIGINT START WITH -5 MINVALUE +1 NO MAXVALUE NOCYCLE NOORDER",
       "CreateSequence(CREATE OR REPLACE SEQUENCE QName(s) Sequence(AS DataType(QName(BIGINT)) StartWith(START WITH Expr(- Expr(5))) Minvalue(MINVALUE Expr(+ Expr(1))) Maxvalue(NO MAXVALUE) Cycle(NOCYCLE) Order(NOORDER)))",
       "/7.2.0//CREATE SEQUENCE|/9.7.0//OR REPLACE|/0//Compatibility with previous versions of DB2: NOCYCLE|/0//Compatibility with previous versions of DB2: NOORDER", ""},
      {"CREATE SEQUENCE s AS myschema.mytype NOMINVALUE MAXVALUE 9 CYCLE",
       "CreateSequence(CREATE SEQUENCE QName(s) Sequence(AS DataType(QName(myschema . mytype)) Minvalue(NOMINVALUE) Maxvalue(MAXVALUE Expr(9)) Cycle(CYCLE)))",
       "/7.2.0//CREATE SEQUENCE|/0//Compatibility with previous versions of DB2: NOMINVALUE", ""},
      {"CREATE SEQUENCE s AS INTEGER AS SMALLINT",
       "CreateSequence(CREATE SEQUENCE QName(s) Sequence(AS DataType(QName(INTEGER)) AS DataType(QName(SMALLINT))))",
       "/7.2.0//CREATE SEQUENCE", "1:duplicate or conflicting clause, which is (already) specified on line 1, col 19, offset 18"},
      {"CREATE SERVER s TYPE db2/udb VERSION 9 WRAPPER drda",
       "CreateServer(CREATE SERVER QName(s) ServerType(TYPE db2 / udb) ServerVersion(VERSION 9) ServerWrapper(WRAPPER QName(drda)))",
       "/8.1.4//Empty OPTIONS clause", ""},
      {"CREATE SERVER s TYPE db2/udb VERSION 9 WRAPPER drda AUTHORIZATION u",
       "CreateServer(CREATE SERVER QName(s) ServerType(TYPE db2 / udb) ServerVersion(VERSION 9) ServerWrapper(WRAPPER QName(drda)) AUTHORIZATION u)",
       "/8.1.4//Empty OPTIONS clause|/0/8.1.4/PASSWORD", ""},
      {"CREATE SERVER s WRAPPER drda AUTHORIZATION u PASSWORD pw OPTIONS (ADD 'x', NODE 'n', ADD dbname 'd')",
       "CreateServer(CREATE SERVER QName(s) ServerWrapper(WRAPPER QName(drda)) AUTHORIZATION u PASSWORD pw OPTIONS ( ADD 'x' , NODE 'n' , ADD dbname 'd' ))",
       "", "3:The name of the identifier might conflict with a keyword"},
  });
}

TEST_F(UdbFixture, CreateBufferpoolPartitionGroupAndDistinctType) {
  // EXTENDED STORAGE and NOT EXTENDED STORAGE exclude each other, so the second is a duplicate of
  // the first. Its position is 21 characters for "CREATE BUFFERPOOL bp " plus 10 for "SIZE 1000 ",
  // so offset 31 and col 32. In the PAGESIZE row "ALL DBPARTITIONNUMS " adds 20 and "SIZE 10 "
  // adds 8, which gives offset 49. A negative size prints as the two tokens - 1, without the Expr
  // nodes a sequence uses. AUTOMATIC occurs twice in the row with EXCEPT ON, but just the one
  // after the main size is noted. CREATE TYPE without DISTINCT parses to the same node and adds a
  // 9.5.0 note.
  RunCases(*this, {
      {"CREATE BUFFERPOOL bp SIZE 1000 EXTENDED STORAGE NOT EXTENDED STORAGE",
       "CreateBufferpool(CREATE BUFFERPOOL QName(bp) SIZE 1000 Todo(EXTENDED STORAGE) Todo(NOT EXTENDED STORAGE))",
       "/0/9.1.0/EXTENDED STORAGE|/0/9.1.0/NOT EXTENDED STORAGE", "1:duplicate or conflicting clause, which is (already) specified on line 1, col 32, offset 31"},
      {"CREATE BUFFERPOOL bp SIZE 1000 NUMBLOCKPAGES 10 NUMBLOCKPAGES 20",
       "CreateBufferpool(CREATE BUFFERPOOL QName(bp) SIZE 1000 Todo(NUMBLOCKPAGES 10) Todo(NUMBLOCKPAGES 20))",
       "/8.1.1//NUMBLOCKPAGES in CREATE BUFFERPOOL|/8.1.1//NUMBLOCKPAGES in CREATE BUFFERPOOL", "1:duplicate or conflicting clause, which is (already) specified on line 1, col 32, offset 31"},
      {"CREATE BUFFERPOOL bp IMMEDIATE SIZE AUTOMATIC",
       "CreateBufferpool(CREATE BUFFERPOOL QName(bp) IMMEDIATE SIZE AUTOMATIC)",
       "/8.1.0//IMMEDIATE | DEFERRED|/9.1.0//AUTOMATIC", ""},
      {"CREATE BUFFERPOOL bp DEFERRED DATABASE PARTITION GROUP g1, g2 SIZE -1 AUTOMATIC NUMBLOCKPAGES 8 BLOCKSIZE 4 PAGESIZE 8 K EXCEPT ON DBPARTITIONNUMS (1 TO 2 SIZE 50, 3 SIZE AUTOMATIC)",
       "CreateBufferpool(CREATE BUFFERPOOL QName(bp) DEFERRED Todo(DATABASE PARTITION GROUP QName(g1) , QName(g2)) SIZE - 1 AUTOMATIC Todo(NUMBLOCKPAGES 8 BlockSize(BLOCKSIZE 4)) Todo(PAGESIZE 8 K) Todo(EXCEPT ON DBPARTITIONNUMS ( 1 TO 2 SIZE 50 , 3 SIZE AUTOMATIC )))",
       "/8.1.0//IMMEDIATE | DEFERRED|/9.1.0//AUTOMATIC|/8.1.1//NUMBLOCKPAGES in CREATE BUFFERPOOL|/8.1.0//DBPARTITIONNUMS", ""},
      {"CREATE BUFFERPOOL bp ALL DBPARTITIONNUMS SIZE 10 PAGESIZE 4096 PAGESIZE 8192",
       "CreateBufferpool(CREATE BUFFERPOOL QName(bp) Todo(ALL DBPARTITIONNUMS) SIZE 10 Todo(PAGESIZE 4096) Todo(PAGESIZE 8192))",
       "/8.1.0//DBPARTITIONNUMS", "1:duplicate or conflicting clause, which is (already) specified on line 1, col 50, offset 49"},
      {"CREATE BUFFERPOOL bp",
       "-",
       "", "1:Expecting: "},
      {"CREATE TYPE money AS DECIMAL(9,2) WITH COMPARISONS",
       "CreateType(CREATE TypeSpec(TYPE QName(money) AS DataType(QName(DECIMAL) ( Size(9) , Scale(2) )) WITH COMPARISONS))",
       "/9.5.0//CREATE TYPE", ""},
      {"CREATE DISTINCT TYPE money AS DECIMAL(9,2) WITH COMPARISONS",
       "CreateType(CREATE TypeSpec(DISTINCT TYPE QName(money) AS DataType(QName(DECIMAL) ( Size(9) , Scale(2) )) WITH COMPARISONS))",
       "", ""},
      {"CREATE DISTINCT TYPE s.doc AS CLOB(1M)",
       "CreateType(CREATE TypeSpec(DISTINCT TYPE QName(s . doc) AS DataType(QName(CLOB) ( Size(1 M) ))))",
       "", ""},
      {"CREATE DISTINCT TYPE doc AS CLOB(1M) WITH COMPARISONS",
       "-",
       "", "1:Expecting: "},
      {"CREATE NODEGROUP g",
       "CreateDatabasePartitionGroup(CREATE NODEGROUP QName(g))",
       "", ""},
      {"CREATE DATABASE PARTITION GROUP g ON DBPARTITIONNUMS (0 TO 3, 5)",
       "CreateDatabasePartitionGroup(CREATE DATABASE PARTITION GROUP QName(g) ON DBPARTITIONNUMS ( 0 TO 3 , 5 ))",
       "/8.1.0//DBPARTITIONNUMS", ""},
      {"CREATE DATABASE PARTITION GROUP g ON ALL DBPARTITIONNUMS",
       "CreateDatabasePartitionGroup(CREATE DATABASE PARTITION GROUP QName(g) ON ALL DBPARTITIONNUMS)",
       "/8.1.0//DBPARTITIONNUMS", ""},
  });
}

TEST_F(UdbFixture, CreateTablespace) {
  // A duplicate is found even when another option stands between the two: EXTENTSIZE 4 AUTORESIZE
  // NO EXTENTSIZE 8 is reported at offset 50, which is 21 for "CREATE TABLESPACE ts " plus 29 for
  // "MANAGED BY AUTOMATIC STORAGE ". NO FILE SYSTEM CACHING and its positive form count as one
  // option as well. The unit G brings a note in either letter case, while the tree keeps the case
  // as written; K brings none. DATABASE after IN is the name of a partition group unless PARTITION
  // GROUP follows. AUTORESIZE YES adds the size-attributes note under MANAGED BY DATABASE, which
  // the plain REGULAR row does not have.
  RunCases(*this, {
      {"CREATE TABLESPACE ts MANAGED BY SYSTEM USING ('/d1') EXTENTSIZE 4 PREFETCHSIZE 8",
       "CreateTablespace(CREATE TABLESPACE QName(ts) Todo(MANAGED BY SYSTEM USING ( '/d1' ) EXTENTSIZE 4 PREFETCHSIZE 8))",
       "", ""},
      {"CREATE TABLESPACE ts MANAGED BY SYSTEM USING ('/d1') PREFETCHSIZE 8 PREFETCHSIZE AUTOMATIC",
       "CreateTablespace(CREATE TABLESPACE QName(ts) Todo(MANAGED BY SYSTEM USING ( '/d1' ) PREFETCHSIZE 8 PREFETCHSIZE AUTOMATIC))",
       "/9.1.0//PREFETCHSIZE AUTOMATIC", "1:duplicate or conflicting clause, which is (already) specified on line 1, col 54, offset 53"},
      {"CREATE TABLESPACE ts MANAGED BY AUTOMATIC STORAGE NO FILE SYSTEM CACHING FILE SYSTEM CACHING",
       "CreateTablespace(CREATE TABLESPACE QName(ts) Todo(MANAGED BY AUTOMATIC STORAGE NO FILE SYSTEM CACHING FILE SYSTEM CACHING))",
       "/8.2.0//[NO] FILE SYSTEM CACHING|/8.2.0//[NO] FILE SYSTEM CACHING|/8.2.2//MANAGED BY AUTOMATIC STORAGE", "1:duplicate or conflicting clause, which is (already) specified on line 1, col 51, offset 50"},
      {"CREATE LONG TABLESPACE ts MANAGED BY AUTOMATIC STORAGE",
       "CreateTablespace(CREATE LONG TABLESPACE QName(ts) Todo(MANAGED BY AUTOMATIC STORAGE))",
       "/0/8.1.0/LONG|/8.2.2//MANAGED BY AUTOMATIC STORAGE", ""},
      {"CREATE LARGE TABLESPACE ts MANAGED BY AUTOMATIC STORAGE",
       "CreateTablespace(CREATE LARGE TABLESPACE QName(ts) Todo(MANAGED BY AUTOMATIC STORAGE))",
       "/8.1.0//LARGE|/8.2.2//MANAGED BY AUTOMATIC STORAGE", ""},
      {"CREATE REGULAR TABLESPACE ts MANAGED BY DATABASE USING (FILE 'f' 100 M)",
       "CreateTablespace(CREATE REGULAR TABLESPACE QName(ts) Todo(MANAGED BY DATABASE USING ( FILE 'f' 100 M )))",
       "", ""},
      {"CREATE TABLESPACE ts MANAGED BY DATABASE USING (FILE 'f' 100 M, DEVICE '/dev/r' 2000) ON DBPARTITIONNUM (1) USING (FILE 'g' 10 K) AUTORESIZE YES",
       "CreateTablespace(CREATE TABLESPACE QName(ts) Todo(MANAGED BY DATABASE USING ( FILE 'f' 100 M , DEVICE '/dev/r' 2000 ) ON DBPARTITIONNUM ( 1 ) USING ( FILE 'g' 10 K ) AUTORESIZE YES))",
       "/8.2.2//MANAGED BY DATABASE with size-attributes|/8.1.0//DBPARTITIONNUM", ""},
      {"CREATE TABLESPACE ts MANAGED BY AUTOMATIC STORAGE EXTENTSIZE 1 G",
       "CreateTablespace(CREATE TABLESPACE QName(ts) Todo(MANAGED BY AUTOMATIC STORAGE EXTENTSIZE 1 G))",
       "/8.2.2//MANAGED BY AUTOMATIC STORAGE|/0/8.2.0/EXTENTSIZE xG", ""},
      {"CREATE TABLESPACE ts MANAGED BY AUTOMATIC STORAGE EXTENTSIZE 1 g",
       "CreateTablespace(CREATE TABLESPACE QName(ts) Todo(MANAGED BY AUTOMATIC STORAGE EXTENTSIZE 1 g))",
       "/8.2.2//MANAGED BY AUTOMATIC STORAGE|/0/8.2.0/EXTENTSIZE xG", ""},
      {"CREATE TABLESPACE ts MANAGED BY AUTOMATIC STORAGE EXTENTSIZE 64 K",
       "CreateTablespace(CREATE TABLESPACE QName(ts) Todo(MANAGED BY AUTOMATIC STORAGE EXTENTSIZE 64 K))",
       "/8.2.2//MANAGED BY AUTOMATIC STORAGE", ""},
      {"CREATE TABLESPACE ts IN DATABASE MANAGED BY AUTOMATIC STORAGE",
       "CreateTablespace(CREATE TABLESPACE QName(ts) Todo(IN QName(DATABASE) MANAGED BY AUTOMATIC STORAGE))",
       "/8.2.2//MANAGED BY AUTOMATIC STORAGE", "3:The name of the identifier might conflict with a keyword"},
      {"CREATE USER TEMPORARY TABLESPACE ts IN DATABASE PARTITION GROUP g PAGESIZE 8 K MANAGED BY AUTOMATIC STORAGE INITIALSIZE 10 M INCREASESIZE 5 PERCENT MAXSIZE NONE BUFFERPOOL bp OVERHEAD 7.5 TRANSFERRATE 0.1 DROPPED TABLE RECOVERY OFF",
       "CreateTablespace(CREATE USER TEMPORARY TABLESPACE QName(ts) Todo(IN DATABASE PARTITION GROUP QName(g) Todo(PAGESIZE 8 K) MANAGED BY AUTOMATIC STORAGE INITIALSIZE 10 M INCREASESIZE 5 PERCENT MAXSIZE NONE BUFFERPOOL QName(bp) OVERHEAD 7.5 TRANSFERRATE 0.1 DROPPED TABLE RECOVERY OFF))",
       "/8.2.2//MANAGED BY AUTOMATIC STORAGE", ""},
      {"CREATE TABLESPACE ts MANAGED BY AUTOMATIC STORAGE EXTENTSIZE 4 AUTORESIZE NO EXTENTSIZE 8",
       "CreateTablespace(CREATE TABLESPACE QName(ts) Todo(MANAGED BY AUTOMATIC STORAGE EXTENTSIZE 4 AUTORESIZE NO EXTENTSIZE 8))",
       "/8.2.2//MANAGED BY AUTOMATIC STORAGE", "1:duplicate or conflicting clause, which is (already) specified on line 1, col 51, offset 50"},
      {"CREATE TABLESPACE ts MANAGED BY SYSTEM USING ('/a', '/b') EXTENTSIZE 4 EXTENTSIZE 8",
       "CreateTablespace(CREATE TABLESPACE QName(ts) Todo(MANAGED BY SYSTEM USING ( '/a' , '/b' ) EXTENTSIZE 4 EXTENTSIZE 8))",
       "", "1:duplicate or conflicting clause, which is (already) specified on line 1, col 59, offset 58"},
  });
}

// Covers two things the tables above leave out: the category numbers in the trees and the number
// of checks a parse registers for later. It sets the flag itself because the tables in this file
// expect trees without # suffixes.
TEST_F(UdbFixture, CategoriesAndViewCheckEvent) {
  // An index key's column is an expression of the column category; the
  // ordinary view registers the alias-list check on its AS part, the wrapped
  // form registers nothing.
  show_categories = true;
  // The return value is not tested here; a refused statement would show up in the comparison that
  // follows, since its tree would not match. The flag has to be on before Tree is read.
  Parse("CREATE INDEX i ON t (c1)");
  // The category sits on the Expr around the column name, and the QName inside prints without one.
  // The expected text starts at the statement's own node, so Inner has to reduce the result of
  // Tree to that part.
  EXPECT_EQ(zk7test::Inner(Tree()),
            "CreateIndex(CREATE INDEX QName(i) IndexOn(ON QName(t) ( IndexItemList(IndexItem(Expr#207(QName(c1)))) )))");
  // A signed integer: the sign's expression (unary minus) over the integer's
  // (numeric literal, nonboolean).
  Parse("CREATE SEQUENCE s START WITH -5");
  // Two nodes carry categories here, and they differ: 171 belongs to the outer expression with the
  // sign, 16777428 to the bare 5. The literal 0 in the CHECK constraint of the ALTER TABLE tests
  // has that same second number.
  EXPECT_EQ(zk7test::Inner(Tree()),
            "CreateSequence(CREATE SEQUENCE QName(s) Sequence(StartWith(START WITH Expr#171(- Expr#16777428(5)))))");
  // A distinct type's source type has the subtype category.
  Parse("CREATE TYPE money AS INTEGER");
  // The suffix is on DataType, while TypeSpec and the type's new name have none. The ALTER TABLE
  // tests also show 35 on Expr and ReferencesAction nodes, so read a number together with the name
  // of its node.
  EXPECT_EQ(zk7test::Inner(Tree()), "CreateType(CREATE TypeSpec(TYPE QName(money) AS DataType#35(QName(INTEGER))))");
  // The suffixes matter for the three comparisons above; the loop below compares counts and reads
  // no tree.
  show_categories = false;
  // Pairs a statement with the number of events expected after parsing it, so that another view
  // form can be covered by adding one line to the list.
  struct EventCase {
    const char* input;
    // Compared with GetAstCheckEventCount after the parse: 1 for the view with the alias list (a),
    // 0 for the wrapped view, which has neither an alias list nor a query to check it against.
    unsigned int events;
  };
  // The temporary vector lives until the loop ends, so the reference c stays valid in the body.
  // The order of the entries matters: the expected 0 comes after the expected 1, so a count
  // carried over from the first statement would make the second one fail.
  for (const EventCase& c : std::vector<EventCase>{{"CREATE VIEW v (a) AS SELECT x FROM t", 1},
                                                    {"CREATE VIEW v WRAPPED SQL09072 'aBcD'", 0}}) {
    // Must run before the count is read, because chunk then reflects this statement and not the
    // previous one.
    Parse(c.input);
    // Streaming the input tells the two cases apart in a failure report, since both are checked by
    // this one line.
    EXPECT_EQ(chunk->GetAstCheckEventCount(), c.events) << c.input;
  }
}

}  // namespace
