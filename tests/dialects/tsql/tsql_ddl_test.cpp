// The T-SQL definition grammar: CREATE SCHEMA with its embedded statements,
// CREATE TABLE (columns, constraints, properties, storage, compression by
// partition), CREATE VIEW, CREATE INDEX (relational, XML, spatial) and its
// options, CREATE STATISTICS with its options, ALTER TABLE and the ALTER
// forms of views, functions, procedures and triggers, the DROP statements,
// GRANT, DENY and REVOKE, BULK INSERT, and the column lists other
// statements share. The deferred checks of table and view definitions run
// after the parse and show up among the messages.
#include <gtest/gtest.h>

#include <string>

#include "tsql_fixture.h"

namespace zk7test {
namespace {
using namespace ZK7NS;

using TSqlDdl = TSqlFixture;
using AzureDdl = AzureFixture;

// Each case is four strings: the T-SQL text, the expected tree, the expected version marks and the
// expected messages. The tree prints a node as Name(children) and keeps the source tokens between
// the children, so a lost comma or keyword shows up as a mismatch. A mark is four fields split by
// slashes, the last being its text. Marks are joined with |, yet a text may hold that character
// itself, as in ON {DELETE|UPDATE} CASCADE, so read the joined string as a whole.
TEST_F(TSqlDdl, CreateTable) {
  // Message positions count from 1 and include the last character: 16 characters precede
  // CONSTRAINT pk PRIMARY KEY (a), which is 29 long, so it spans col 17 to 45. Such errors come
  // with a full tree. The comma decides the level of a foreign key: after "a int," it belongs to
  // the table and needs a column list, while directly after "a int" it belongs to the column and
  // needs none. A parenthesised column turns ON ps (g) into a partition scheme, where ON [PRIMARY]
  // is a filegroup. Double spaces inside mark texts are part of the expected value.
  RunCases(*this, {
      {"CREATE TABLE t (a int, b int,)",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(a) DataType(QName(int))) , "
           "ColumnSpec(QName(b) DataType(QName(int))) ,) ))",
       "0///Trailing comma", ""},
      {"CREATE TABLE t (CONSTRAINT pk PRIMARY KEY (a))",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(Constraint(CONSTRAINT QName(pk) PRIMARY KEY ( "
           "ColumnList(Column(QName(a))) ))) ))",
       "", "1:ERROR line 1, col 17, ending_line 1, ending_col 45: Please define a column first"},
      {"CREATE TABLE t (c AS a + b)",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(c) GeneratedColumn(AS "
           "Expr(Expr(QName(a)) + Expr(QName(b)))))) ))",
       "", "1:ERROR line 1, col 17, ending_line 1, ending_col 26: The table must have at least one non-virtual column"},
      {"CREATE TABLE t (a int CONSTRAINT df DEFAULT 0, b int DEFAULT 1 FOR b WITH VALUES)",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(a) DataType(QName(int)) "
           "Default(DefaultConstraintName(CONSTRAINT QName(df)) DEFAULT Expr(0))) , ColumnSpec(QName(b) "
           "DataType(QName(int)) Default(DEFAULT Expr(1) FOR Column(QName(b)) WITH VALUES))) ))",
       "/9.0.0//DEFAULT constant_expression FOR column [WITH VALUES]|/8.0.0//WITH VALUES", ""},
      {"CREATE TABLE t (a int, CONSTRAINT fk FOREIGN KEY (a) REFERENCES t2 (x) ON DELETE CASCADE)",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(a) DataType(QName(int))) , "
           "Constraint(CONSTRAINT QName(fk) FOREIGN KEY ( ColumnList(Column(QName(a))) ) References(REFERENCES "
           "QName(t2) ( ColumnList(Column(QName(x))) ) ReferencesAction(ON DELETE CASCADE)))) ))",
       "/8.0.0//ON {DELETE|UPDATE} CASCADE", ""},
      {"CREATE TABLE t (a int, FOREIGN KEY REFERENCES t2 (x))",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(a) DataType(QName(int))) , "
           "Constraint(FOREIGN KEY References(REFERENCES QName(t2) ( ColumnList(Column(QName(x))) )))) ))",
       "", "1:ERROR line 1, col 24, ending_line 1, ending_col 52: The table-level FOREIGN KEY constraint requires a column list."},
      {"CREATE TABLE t (a int FOREIGN KEY REFERENCES t2 (x) ON UPDATE NO ACTION ON DELETE SET NULL)",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(a) DataType(QName(int)) "
           "Constraint(FOREIGN KEY References(REFERENCES QName(t2) ( ColumnList(Column(QName(x))) ) "
           "ReferencesAction(ON UPDATE NO ACTION) ReferencesAction(ON DELETE SET NULL))))) ))",
       "/8.0.0//ON {DELETE|UPDATE} NO ACTION|/9.0.0//ON {DELETE|UPDATE} SET NULL", ""},
      {"CREATE TABLE t (a int REFERENCES t2 ON DELETE SET DEFAULT NOT FOR REPLICATION)",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(a) DataType(QName(int)) "
           "Constraint(References(REFERENCES QName(t2) ReferencesAction(ON DELETE SET DEFAULT)) NOT FOR "
           "REPLICATION))) ))",
       "/9.0.0//ON {DELETE|UPDATE} SET DEFAULT", ""},
      {"CREATE TABLE t (id int IDENTITY(1, -1) NOT FOR REPLICATION NOT NULL, CONSTRAINT pk PRIMARY KEY CLUSTERED "
           "(id DESC, b ASC) WITH FILLFACTOR = 90 ON [PRIMARY])",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(id) DataType(QName(int)) "
           "Identity(IDENTITY ( Sequence(Integer(1) , Integer(- 1)) ) NOT FOR REPLICATION) Constraint(NOT NULL)) , "
           "Constraint(CONSTRAINT QName(pk) PRIMARY KEY Clustered(CLUSTERED) ( ColumnList(Column(QName(id) DESC) , "
           "Column(QName(b) ASC)) ) Fillfactor(WITH FILLFACTOR = 90) OnFilegroup(ON QName([PRIMARY])))) ))",
       "", ""},
      {"CREATE TABLE t (a int) WITH (DATA_COMPRESSION = PAGE ON PARTITIONS (1, 3 TO 5))",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(a) DataType(QName(int)))) ) "
           "WITH ( TableDataCompression(DATA_COMPRESSION = PAGE CompressedPartitions(ON PARTITIONS ( Expr(Expr(1) , "
           "Expr(PartitionRange(RangeLow(Expr(3)) TO RangeHigh(Expr(5))))) ))) ))",
       "/10.0.0//WITH  table_options", ""},
      {"CREATE TABLE t (a int) WITH (DATA_COMPRESSION = NONE ON PARTITIONS (2))",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(a) DataType(QName(int)))) ) "
           "WITH ( TableDataCompression(DATA_COMPRESSION = NONE CompressedPartitions(ON PARTITIONS ( Expr(2) ))) ))",
       "/10.0.0//WITH  table_options", ""},
      {"CREATE TABLE dbo.t (a int, c AS a * 2 PERSISTED NOT NULL, n nvarchar(10) COLLATE Latin1_General_CI_AS "
           "SPARSE NULL)",
       "CreateTable(CREATE TABLE QName(dbo . t) ( RelationalProperties(ColumnSpec(QName(a) DataType(QName(int))) "
           ", ColumnSpec(QName(c) GeneratedColumn(AS Expr(Expr(QName(a)) * Expr(2))) PERSISTED Constraint(NOT NULL)) "
           ", ColumnSpec(QName(n) DataType(QName(nvarchar) ( Size(10) )) Collation(COLLATE "
           "QName(Latin1_General_CI_AS)) Sparse(SPARSE) Constraint(NULL))) ))",
       "/9.0.0//Constraint definition for computed column|/8.0.0//COLLATE  collation_name|/10.0.0//SPARSE", ""},
      {"CREATE TABLE t (TIMESTAMP, cs XML COLUMN_SET FOR ALL_SPARSE_COLUMNS)",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(TIMESTAMP)) , "
           "ColumnSpec(QName(cs) DataType(QName(XML)) SparseColumnSet(COLUMN_SET FOR ALL_SPARSE_COLUMNS))) ))",
       "0///TIMESTAMP column with name and datatype TIMESTAMP|/10.0.0//XML COLUMN_SET FOR ALL_SPARSE_COLUMNS", ""},
      {"CREATE TABLE t (TIMESTAMP timestamp NOT NULL)",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(TIMESTAMP) "
           "DataType(QName(timestamp)) Constraint(NOT NULL))) ))",
       "0///TIMESTAMP column with name and datatype TIMESTAMP", ""},
      {"CREATE TABLE t (g uniqueidentifier ROWGUIDCOL, d varbinary(max) FILESTREAM NULL FILESTREAM) ON ps (g) "
           "TEXTIMAGE_ON 'fg' FILESTREAM_ON fs",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(g) "
           "DataType(QName(uniqueidentifier)) ROWGUIDCOL) , ColumnSpec(QName(d) DataType(QName(varbinary) ( "
           "Size(max) )) Filestream(FILESTREAM) Constraint(NULL) Filestream(FILESTREAM))) ) OnPartitionScheme(ON "
           "QName(ps) ( Column(QName(g)) )) OnFilegroup(TEXTIMAGE_ON 'fg') FilestreamOnFilegroup(FILESTREAM_ON "
           "QName(fs)))",
       "/9.0.0//'MAX' as data length|/10.0.0//FILESTREAM|0///FILESTREAM|/9.0.0//ON partition_scheme_name ( column )|/10.0.0//FILESTREAM_ON { partition_scheme_name | filegroup | default }", ""},
      {"CREATE TABLE t (a int CHECK NOT FOR REPLICATION (a > 0), UNIQUE NONCLUSTERED (a) FILESTREAM_ON fsps (a))",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(a) DataType(QName(int)) "
           "Constraint(CHECK NOT FOR REPLICATION ( Expr(Expr(QName(a)) > Expr(0)) ))) , Constraint(UNIQUE "
           "Clustered(NONCLUSTERED) ( ColumnList(Column(QName(a))) ) FilestreamOnPartitionScheme(FILESTREAM_ON "
           "QName(fsps) ( Column(QName(a)) )))) ))",
       "/10.0.0//FILESTREAM_ON { partition_scheme_name | filegroup | default }", ""},
  });
}

// Constraint categories (null with the not bit, check, foreign key, primary
// key, unique), the referential action's, and the partition list and range.
TEST_F(TSqlDdl, CreateTableCategories) {
  // Makes the tree print a # and a category number after node names such as Constraint and Expr.
  // It has to be set before the cases run, since their expected trees contain those numbers; tests
  // that leave it alone expect the same nodes without them.
  show_categories = true;
  // NOT NULL prints 2147483683, which is 2147483648 + 35: the category of NULL with the top bit of
  // a 32-bit value set. The comparison in the CHECK prints 33554478, which is 33554432 + 46. Read
  // a number together with its node name, because 35 on a Constraint is NULL while 35 on a
  // ReferencesAction is the CASCADE of ON DELETE. A single partition range becomes the whole list
  // expression, Expr#183, with no extra list level around it.
  RunCases(*this, {
      {"CREATE TABLE t (a int NOT NULL, b int NULL CHECK (b > 0), c int CONSTRAINT fk FOREIGN KEY REFERENCES t2 "
           "(x) ON DELETE CASCADE, PRIMARY KEY (a), UNIQUE (b))",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(a) DataType(QName(int)) "
           "Constraint#2147483683(NOT NULL)) , ColumnSpec(QName(b) DataType(QName(int)) Constraint#35(NULL) "
           "Constraint#40(CHECK ( Expr#33554478(Expr#203(QName(b)) > Expr#212(0)) ))) , ColumnSpec(QName(c) "
           "DataType(QName(int)) Constraint#39(CONSTRAINT QName(fk) FOREIGN KEY References(REFERENCES QName(t2) ( "
           "ColumnList(Column(QName(x))) ) ReferencesAction#35(ON DELETE CASCADE)))) , Constraint#37(PRIMARY KEY ( "
           "ColumnList(Column(QName(a))) )) , Constraint#36(UNIQUE ( ColumnList(Column(QName(b))) ))) ))",
       "/8.0.0//ON {DELETE|UPDATE} CASCADE", ""},
      {"CREATE TABLE t (a int) WITH (DATA_COMPRESSION = PAGE ON PARTITIONS (1 TO 2))",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(a) DataType(QName(int)))) ) "
           "WITH ( TableDataCompression(DATA_COMPRESSION = PAGE CompressedPartitions(ON PARTITIONS ( "
           "Expr#183(PartitionRange(RangeLow(Expr#16777428(1)) TO RangeHigh(Expr#16777428(2)))) ))) ))",
       "/10.0.0//WITH  table_options", ""},
  });
}

// Schemas and views share a test because a schema can embed a view. Elements inside CREATE SCHEMA
// follow each other with no separator, so the keyword CREATE has to end one element and start the
// next. Here the view comes last and its query runs to the end of the text.
TEST_F(TSqlDdl, CreateSchemaAndView) {
  // Leaving out the schema name switches the mark from the second field (/9.0.0//) to the third
  // (/0/9.0.0/). View columns reuse the table's RelationalProperties and ColumnSpec nodes but have
  // no DataType. WITH CHECK OPTION stands beside CreateAs, not inside the query. With one alias
  // for two select items the tree is still built and the warning covers the AS part: 18 characters
  // come before AS, and "AS SELECT 1, 2" is 14 long, hence col 19 to 32. Warnings start with 2
  // where errors start with 1.
  RunCases(*this, {
      {"CREATE SCHEMA AUTHORIZATION u",
       "CreateSchema(CREATE SCHEMA AuthorizationOwner(AUTHORIZATION QName(u)))",
       "/0/9.0.0/Schema name is not specified", ""},
      {"CREATE SCHEMA s AUTHORIZATION dbo",
       "CreateSchema(CREATE SCHEMA QName(s) AuthorizationOwner(AUTHORIZATION QName(dbo)))",
       "/9.0.0//CREATE SCHEMA schema_name", ""},
      {"CREATE SCHEMA s CREATE TABLE t (a int) CREATE VIEW v AS SELECT a FROM t",
       "CreateSchema(CREATE SCHEMA QName(s) StmtList(Stmt(CreateTable(CREATE TABLE QName(t) ( "
           "RelationalProperties(ColumnSpec(QName(a) DataType(QName(int)))) ))) Stmt(CreateView(CREATE VIEW QName(v) "
           "CreateAs(AS Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(a)))))) From(FROM "
           "TableRefList(TableRef(Expr(QName(t)))))))))))",
       "/9.0.0//CREATE SCHEMA schema_name", ""},
      {"CREATE VIEW v (a, b) WITH SCHEMABINDING AS SELECT 1, 2 WITH CHECK OPTION",
       "CreateView(CREATE VIEW QName(v) ( RelationalProperties(ColumnSpec(QName(a)) , ColumnSpec(QName(b))) ) "
           "WITH Schemabinding(SCHEMABINDING) CreateAs(AS Expr(SelectClause(SELECT "
           "SelectListClause(SelectList(SelectItem(Expr(1)) , SelectItem(Expr(2))))))) WithCheckOption(WITH CHECK "
           "OPTION))",
       "/8.0.0//SCHEMABINDING", ""},
      {"CREATE VIEW v (a) AS SELECT 1, 2",
       "CreateView(CREATE VIEW QName(v) ( RelationalProperties(ColumnSpec(QName(a))) ) CreateAs(AS "
           "Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(1)) , SelectItem(Expr(2))))))))",
       "", "2:WARNING line 1, col 19, ending_line 1, ending_col 32: Number of items in alias-list and query does not match"},
      {"CREATE VIEW dbo.v WITH ENCRYPTION, VIEW_METADATA AS SELECT a FROM t",
       "CreateView(CREATE VIEW QName(dbo . v) WITH EncryptSource(ENCRYPTION) , VIEW_METADATA CreateAs(AS "
           "Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(a)))))) From(FROM "
           "TableRefList(TableRef(Expr(QName(t))))))))",
       "/8.0.0//VIEW_METADATA", ""},
  });
}

// The INSERT case sits here because its target list prints the same ColumnList and Column nodes as
// the column list of a statistics object, so a change to that shared list can break both
// statements.
TEST_F(TSqlDdl, CreateStatisticsAndColumnLists) {
  // The duplicate message names the first use of the option, not the repeated one. 34 characters
  // come before the first FULLSCAN, which gives col 35, counted from 1, and offset 34, counted
  // from 0. The repeat still enters the tree as a second StatisticsOption. PERCENT and ROWS both
  // stay as tokens after the sample size, so the unit can be read back. In the INSERT list the
  // dots are tokens of their own, so an empty name part survives: .b prints as ". b" and s..c as
  // "s . . c".
  RunCases(*this, {
      {"CREATE STATISTICS s ON t (a, b)",
       "CreateStatistics(CREATE STATISTICS QName(s) StatisticsOn(ON QName(t) ( ColumnList(Column(QName(a)) , "
           "Column(QName(b))) )))",
       "", ""},
      {"CREATE STATISTICS s ON dbo.t (a) WITH SAMPLE 50 PERCENT, NORECOMPUTE",
       "CreateStatistics(CREATE STATISTICS QName(s) StatisticsOn(ON QName(dbo . t) ( "
           "ColumnList(Column(QName(a))) )) WITH StatisticsOption(SAMPLE Expr(50) PERCENT) , "
           "StatisticsOption(NORECOMPUTE))",
       "", ""},
      {"CREATE STATISTICS s ON t (a) WITH SAMPLE 1000 ROWS, FULLSCAN",
       "CreateStatistics(CREATE STATISTICS QName(s) StatisticsOn(ON QName(t) ( ColumnList(Column(QName(a))) )) "
           "WITH StatisticsOption(SAMPLE Expr(1000) ROWS) , StatisticsOption(FULLSCAN))",
       "", ""},
      {"CREATE STATISTICS s ON t (a) WITH FULLSCAN, FULLSCAN",
       "CreateStatistics(CREATE STATISTICS QName(s) StatisticsOn(ON QName(t) ( ColumnList(Column(QName(a))) )) "
           "WITH StatisticsOption(FULLSCAN) , StatisticsOption(FULLSCAN))",
       "", "1:duplicate or conflicting clause, which is (already) specified on line 1, col 35, offset 34"},
      {"CREATE STATISTICS s ON t (a) WITH STATS_STREAM = 0x0100",
       "CreateStatistics(CREATE STATISTICS QName(s) StatisticsOn(ON QName(t) ( ColumnList(Column(QName(a))) )) "
           "WITH StatisticsOption(STATS_STREAM = Expr(0x0100)))",
       "", "2:Syntax not supported, for internal SQL Server use only"},
      {"INSERT INTO t (t.a, .b, s..c) VALUES (1, 2, 3)",
       "Insert(INSERT InsertInto(INTO TableRefList(TableRef(Expr(QName(t)))) ( ColumnList(Column(QName(t . a)) , "
           "Column(QName(. b)) , Column(QName(s . . c))) )) Expr(ValuesClause(VALUES ( Expr(Expr(1) , Expr(2) , "
           "Expr(3)) ))))",
       "", ""},
  });
}

// These cases use the Azure fixture. A restricted construct is reported but does not stop the
// parse: each case here still expects a complete tree, so the grammar accepts the text first and
// the subset check adds its message on top.
TEST_F(AzureDdl, SubsetChecks) {
  // The message text does not name the construct it refers to, so the number of repeats is the
  // only clue to how many were found. SPARSE together with compression gives two, as does NOT FOR
  // REPLICATION together with FILLFACTOR, while ON [PRIMARY] alone gives one. Marks need not
  // follow source order: in the SPARSE case the mark for WITH comes first, although SPARSE is
  // written earlier in the statement. Changing the order in which checks run would therefore
  // change the expected string.
  RunCases(*this, {
      {"CREATE TABLE t (a int) ON [PRIMARY]",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(a) DataType(QName(int)))) ) "
           "OnFilegroup(ON QName([PRIMARY])))",
       "", "1:Restricted by SQL Azure compatibility subset of TSQL"},
      {"CREATE TABLE t (a int SPARSE NULL) WITH (DATA_COMPRESSION = ROW)",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(a) DataType(QName(int)) "
           "Sparse(SPARSE) Constraint(NULL))) ) WITH ( TableDataCompression(DATA_COMPRESSION = ROW) ))",
       "/10.0.0//WITH  table_options|/10.0.0//SPARSE", "1:Restricted by SQL Azure compatibility subset of TSQL|1:Restricted by SQL Azure compatibility subset of TSQL"},
      {"CREATE TABLE t (a int IDENTITY NOT FOR REPLICATION, b int PRIMARY KEY WITH FILLFACTOR = 80)",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(a) DataType(QName(int)) "
           "Identity(IDENTITY NOT FOR REPLICATION)) , ColumnSpec(QName(b) DataType(QName(int)) Constraint(PRIMARY "
           "KEY Fillfactor(WITH FILLFACTOR = 80)))) ))",
       "", "1:Restricted by SQL Azure compatibility subset of TSQL|1:Restricted by SQL Azure compatibility subset of TSQL"},
      {"CREATE VIEW v WITH ENCRYPTION AS SELECT 1 AS a",
       "CreateView(CREATE VIEW QName(v) WITH EncryptSource(ENCRYPTION) CreateAs(AS Expr(SelectClause(SELECT "
           "SelectListClause(SelectList(SelectItem(Expr(1) Alias(AS QName(a)))))))))",
       "", "1:Restricted by SQL Azure compatibility subset of TSQL"},
  });
}

// Covers relational, XML and spatial indexes, and then two other users of the same rules: the
// WHERE filter of CREATE STATISTICS and the index options of a PRIMARY KEY constraint. A change to
// the shared option or filter rules has to keep those last two cases working as well.
TEST_F(TSqlDdl, CreateIndex) {
  // Where a filter or placement clause lands depends on its surroundings. After INCLUDE the Where
  // node goes inside IndexAttributeList, but with no INCLUDE and no options it hangs directly from
  // CreateIndex. ON [PRIMARY] is inside that list for a relational index, yet outside it for a
  // spatial index and for a PRIMARY KEY constraint. WITH without parentheses is the older option
  // form and gets the backward compatible mark; it allows a bare PAD_INDEX, where the
  // parenthesised cases write PAD_INDEX = OFF. Grid densities and box limits can be given by
  // position or by name.
  RunCases(*this, {
      {"CREATE UNIQUE CLUSTERED INDEX ix ON t (a DESC, b)",
       "CreateIndex(CREATE UNIQUE CLUSTERED INDEX QName(ix) IndexOn(ON QName(t) ( "
           "IndexItemList(IndexItem(Expr(QName(a)) DESC) , IndexItem(Expr(QName(b)))) )))",
       "", ""},
      {"CREATE INDEX ix ON t (a) INCLUDE (b, c) WHERE a > 0",
       "CreateIndex(CREATE INDEX QName(ix) IndexOn(ON QName(t) ( IndexItemList(IndexItem(Expr(QName(a)))) )) "
           "IndexAttributeList(IncludeColumns(INCLUDE ( ColumnList(Column(QName(b)) , Column(QName(c))) )) "
           "Where(WHERE Expr(Expr(QName(a)) > Expr(0)))))",
       "/9.0.0//INCLUDE (column_name [,...n])|/10.0.0//WHERE <filter_predicate>", ""},
      {"CREATE NONCLUSTERED INDEX ix ON dbo.t (a) WHERE a IS NOT NULL",
       "CreateIndex(CREATE NONCLUSTERED INDEX QName(ix) IndexOn(ON QName(dbo . t) ( "
           "IndexItemList(IndexItem(Expr(QName(a)))) )) Where(WHERE Expr(Expr(QName(a)) IS NOT NULL)))",
       "/10.0.0//WHERE <filter_predicate>", ""},
      {"CREATE INDEX ix ON t (a) WHERE a IN (1, 2) AND b = 'x'",
       "CreateIndex(CREATE INDEX QName(ix) IndexOn(ON QName(t) ( IndexItemList(IndexItem(Expr(QName(a)))) )) "
           "Where(WHERE Expr(Expr(Expr(QName(a)) IN ( Expr(Expr(1) , Expr(2)) )) AND Expr(Expr(QName(b)) = "
           "Expr('x')))))",
       "/10.0.0//WHERE <filter_predicate>", ""},
      {"CREATE INDEX ix ON t (a) WITH FILLFACTOR = 80",
       "CreateIndex(CREATE INDEX QName(ix) IndexOn(ON QName(t) ( IndexItemList(IndexItem(Expr(QName(a)))) )) "
           "IndexAttributeList(WITH IndexAttribute(FILLFACTOR = 80)))",
       "/0/9.0.0/The backward compatible relational index syntax structure", ""},
      {"CREATE INDEX ix ON t (a) WITH PAD_INDEX, FILLFACTOR = 80, SORT_IN_TEMPDB ON [PRIMARY]",
       "CreateIndex(CREATE INDEX QName(ix) IndexOn(ON QName(t) ( IndexItemList(IndexItem(Expr(QName(a)))) )) "
           "IndexAttributeList(WITH IndexAttribute(PAD_INDEX) , IndexAttribute(FILLFACTOR = 80) , "
           "IndexAttribute(SORT_IN_TEMPDB) OnFilegroup(ON QName([PRIMARY]))))",
       "/0/9.0.0/The backward compatible relational index syntax structure", ""},
      {"CREATE INDEX ix ON t (a) WITH (FILLFACTOR = 80, PAD_INDEX = OFF, DROP_EXISTING = ON, ONLINE = ON) ON ps "
           "(a)",
       "CreateIndex(CREATE INDEX QName(ix) IndexOn(ON QName(t) ( IndexItemList(IndexItem(Expr(QName(a)))) )) "
           "IndexAttributeList(WITH ( IndexAttribute(FILLFACTOR = 80) , IndexAttribute(PAD_INDEX = OFF) , "
           "IndexAttribute(DROP_EXISTING = ON) , IndexAttribute(ONLINE = ON) ) OnPartitionScheme(ON QName(ps) ( "
           "Column(QName(a)) ))))",
       "/9.0.0//ON partition_scheme_name ( column )", ""},
      {"CREATE INDEX ix ON t (a) INCLUDE (b) WITH (DATA_COMPRESSION = PAGE, MAXDOP = 4) ON [PRIMARY] "
           "FILESTREAM_ON fs",
       "CreateIndex(CREATE INDEX QName(ix) IndexOn(ON QName(t) ( IndexItemList(IndexItem(Expr(QName(a)))) )) "
           "IndexAttributeList(IncludeColumns(INCLUDE ( ColumnList(Column(QName(b))) )) WITH ( "
           "TableDataCompression(DATA_COMPRESSION = PAGE) , IndexAttribute(MAXDOP = 4) ) OnFilegroup(ON "
           "QName([PRIMARY])) FilestreamOnFilegroup(FILESTREAM_ON QName(fs))))",
       "/9.0.0//INCLUDE (column_name [,...n])|/10.0.0//DATA_COMPRESSION = { NONE | ROW | PAGE } [ON PARTITIONS...]|/10.0.0//FILESTREAM_ON { partition_scheme_name | filegroup | default }", ""},
      {"CREATE PRIMARY XML INDEX x1 ON t (doc)",
       "CreateIndex(CREATE PRIMARY XML INDEX QName(x1) IndexOn(ON QName(t) ( "
           "IndexItemList(IndexItem(Expr(QName(doc)))) )))",
       "/9.0.0//CREATE [PRIMARY] XML INDEX", ""},
      {"CREATE XML INDEX x2 ON t (doc) USING XML INDEX x1 FOR PATH WITH (ONLINE = OFF, IGNORE_DUP_KEY = OFF)",
       "CreateIndex(CREATE XML INDEX QName(x2) IndexOn(ON QName(t) ( IndexItemList(IndexItem(Expr(QName(doc)))) "
           ")) UsingIndex(USING XML INDEX QName(x1) FOR PATH) IndexAttributeList(WITH ( IndexAttribute(ONLINE = OFF) "
           ", IndexAttribute(IGNORE_DUP_KEY = OFF) )))",
       "/9.0.0//CREATE [PRIMARY] XML INDEX|/10.0.0//ONLINE = OFF|/10.0.0//IGNORE_DUP_KEY = OFF", ""},
      {"CREATE SPATIAL INDEX sx ON t (g) USING GEOGRAPHY_GRID WITH (GRIDS = (LOW, LOW, MEDIUM, HIGH), "
           "CELLS_PER_OBJECT = 16, PAD_INDEX = ON) ON fg",
       "CreateIndex(CREATE SPATIAL INDEX QName(sx) IndexOn(ON QName(t) ( "
           "IndexItemList(IndexItem(Expr(QName(g)))) )) UsingGeographyGrid(USING GEOGRAPHY_GRID) WITH ( "
           "TesselationGrids(GRIDS = ( GridDensity(LOW) , GridDensity(LOW) , GridDensity(MEDIUM) , GridDensity(HIGH) "
           ")) , TesselationCellsPerObject(CELLS_PER_OBJECT = Expr(16)) , IndexAttribute(PAD_INDEX = ON) ) "
           "OnFilegroup(ON QName(fg)))",
       "/10.0.0//CREATE SPATIAL INDEX", ""},
      {"CREATE SPATIAL INDEX sx ON t (g) WITH (GRIDS = (LEVEL_2 = HIGH))",
       "CreateIndex(CREATE SPATIAL INDEX QName(sx) IndexOn(ON QName(t) ( "
           "IndexItemList(IndexItem(Expr(QName(g)))) )) WITH ( TesselationGrids(GRIDS = ( GridDensity(LEVEL_2 = "
           "HIGH) )) ))",
       "/10.0.0//CREATE SPATIAL INDEX", ""},
      {"CREATE SPATIAL INDEX sx ON t (g) USING GEOMETRY_GRID WITH (BOUNDING_BOX = (XMIN = 0, YMIN = 0, XMAX = "
           "10, YMAX = 10), GRIDS = (LEVEL_1 = LOW, LEVEL_4 = HIGH))",
       "CreateIndex(CREATE SPATIAL INDEX QName(sx) IndexOn(ON QName(t) ( "
           "IndexItemList(IndexItem(Expr(QName(g)))) )) UsingGeometryGrid(USING GEOMETRY_GRID) WITH ( "
           "BoundingBox(BOUNDING_BOX = ( BoundingBoxParam(XMIN = Expr(0)) , BoundingBoxParam(YMIN = Expr(0)) , "
           "BoundingBoxParam(XMAX = Expr(10)) , BoundingBoxParam(YMAX = Expr(10)) )) , TesselationGrids(GRIDS = ( "
           "GridDensity(LEVEL_1 = LOW) , GridDensity(LEVEL_4 = HIGH) )) ))",
       "/10.0.0//CREATE SPATIAL INDEX", ""},
      {"CREATE SPATIAL INDEX sx ON t (g) USING GEOMETRY_GRID WITH (BOUNDING_BOX = (0, 0, 10, 10))",
       "CreateIndex(CREATE SPATIAL INDEX QName(sx) IndexOn(ON QName(t) ( "
           "IndexItemList(IndexItem(Expr(QName(g)))) )) UsingGeometryGrid(USING GEOMETRY_GRID) WITH ( "
           "BoundingBox(BOUNDING_BOX = ( BoundingBoxParam(Expr(0)) , BoundingBoxParam(Expr(0)) , "
           "BoundingBoxParam(Expr(10)) , BoundingBoxParam(Expr(10)) )) ))",
       "/10.0.0//CREATE SPATIAL INDEX", ""},
      {"CREATE STATISTICS s ON t (a) WHERE a > 0 WITH FULLSCAN",
       "CreateStatistics(CREATE STATISTICS QName(s) StatisticsOn(ON QName(t) ( ColumnList(Column(QName(a))) )) "
           "Where(WHERE Expr(Expr(QName(a)) > Expr(0))) WITH StatisticsOption(FULLSCAN))",
       "/10.0.0//WHERE <filter_predicate>", ""},
      {"CREATE TABLE t (a int, CONSTRAINT pk PRIMARY KEY NONCLUSTERED (a) WITH (PAD_INDEX = OFF, IGNORE_DUP_KEY "
           "= OFF) ON [PRIMARY])",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(a) DataType(QName(int))) , "
           "Constraint(CONSTRAINT QName(pk) PRIMARY KEY Clustered(NONCLUSTERED) ( ColumnList(Column(QName(a))) ) "
           "IndexAttributeList(WITH ( IndexAttribute(PAD_INDEX = OFF) , IndexAttribute(IGNORE_DUP_KEY = OFF) )) "
           "OnFilegroup(ON QName([PRIMARY])))) ))",
       "/9.0.0//Index options|/9.0.0//[WITH (<index_option>[ , ...n ])]", ""},
  });
}

// A geometry grid needs its bounding box first; positional densities are exactly four.
TEST_F(TSqlDdl, CreateIndexRefusesWrongGridsAndBoxes) {
  // A refused text has "-" in place of a tree and a message beginning with Expecting, unlike the
  // table errors that keep their tree. The first text goes straight from GEOMETRY_GRID to GRIDS
  // with no BOUNDING_BOX. The second gives three densities by position. Compare CreateIndex, where
  // four by position are accepted and a single named one, LEVEL_2 = HIGH, is enough, because the
  // name says which level is meant.
  RunCases(*this, {
      {"CREATE SPATIAL INDEX sx ON t (g) USING GEOMETRY_GRID WITH (GRIDS = (LOW, LOW, LOW, LOW))",
       "-",
       "", "1:Expecting: "},
      {"CREATE SPATIAL INDEX sx ON t (g) WITH (GRIDS = (LOW, LOW, LOW))",
       "-",
       "", "1:Expecting: "},
  });
}

// Filter conditions: in, is_null and logical_and, the condition flag on the predicate.
TEST_F(TSqlDdl, CreateIndexCategories) {
  // Needed for the # numbers in the filter trees below, which let a case tell an IN from an IS
  // NULL by its category and not just by its tokens.
  show_categories = true;
  // The flag is 33554432 and sits on the outermost condition alone. The AND prints 33554585 =
  // 33554432 + 153, while the IN (102) and IS NULL (110) below it print plain numbers. When a
  // comparison is itself the whole filter it takes the flag: a > 0 prints 33554478 = 33554432 +
  // 46, the same number as the comparison in the CHECK of CreateTableCategories. The literals
  // print 16777428, which is 16777216 more than the 212 that the literal in that CHECK shows.
  RunCases(*this, {
      {"CREATE INDEX ix ON t (a) WHERE a IN (1, 2) AND b IS NULL",
       "CreateIndex(CREATE INDEX QName(ix) IndexOn(ON QName(t) ( IndexItemList(IndexItem(Expr#203(QName(a)))) )) "
           "Where(WHERE Expr#33554585(Expr#102(Expr#203(QName(a)) IN ( Expr#225(Expr#16777428(1) , Expr#16777428(2)) "
           ")) AND Expr#110(Expr#203(QName(b)) IS NULL))))",
       "/10.0.0//WHERE <filter_predicate>", ""},
      {"CREATE INDEX ix ON t (a) WHERE a > 0",
       "CreateIndex(CREATE INDEX QName(ix) IndexOn(ON QName(t) ( IndexItemList(IndexItem(Expr#203(QName(a)))) )) "
           "Where(WHERE Expr#33554478(Expr#203(QName(a)) > Expr#16777428(0))))",
       "/10.0.0//WHERE <filter_predicate>", ""},
  });
}

// The first and third texts also appear in CreateIndex with the same tree and the same marks. Only
// the message differs between the two fixtures, so a change in tree or marks should be made in
// both places.
TEST_F(AzureDdl, IndexSubsetChecks) {
  // Marks and subset messages are separate results: the old WITH FILLFACTOR form carries its
  // backward compatible mark and the Azure message side by side, and so does the XML index with
  // its 9.0.0 mark. In the parenthesised case two options stand in the list but the message is
  // expected once, so do not assume one message per option.
  RunCases(*this, {
      {"CREATE INDEX ix ON t (a) WITH FILLFACTOR = 80",
       "CreateIndex(CREATE INDEX QName(ix) IndexOn(ON QName(t) ( IndexItemList(IndexItem(Expr(QName(a)))) )) "
           "IndexAttributeList(WITH IndexAttribute(FILLFACTOR = 80)))",
       "/0/9.0.0/The backward compatible relational index syntax structure", "1:Restricted by SQL Azure compatibility subset of TSQL"},
      {"CREATE INDEX ix ON t (a) WITH (FILLFACTOR = 80, IGNORE_DUP_KEY = ON)",
       "CreateIndex(CREATE INDEX QName(ix) IndexOn(ON QName(t) ( IndexItemList(IndexItem(Expr(QName(a)))) )) "
           "IndexAttributeList(WITH ( IndexAttribute(FILLFACTOR = 80) , IndexAttribute(IGNORE_DUP_KEY = ON) )))",
       "", "1:Restricted by SQL Azure compatibility subset of TSQL"},
      {"CREATE PRIMARY XML INDEX x1 ON t (doc)",
       "CreateIndex(CREATE PRIMARY XML INDEX QName(x1) IndexOn(ON QName(t) ( "
           "IndexItemList(IndexItem(Expr(QName(doc)))) )))",
       "/9.0.0//CREATE [PRIMARY] XML INDEX", "1:Restricted by SQL Azure compatibility subset of TSQL"},
  });
}

// The WITH of CHECK | NOCHECK CONSTRAINT carries the mark; without it nothing is marked.
TEST_F(TSqlDdl, AlterTable) {
  // One ADD or DROP can cover several items and each gets its own node. In DROP CONSTRAINT pk, fk,
  // COLUMN a, b the last keyword carries over, so fk is still a constraint and b is a column; with
  // no keyword at all, c1 and c2 are taken as constraints. A DEFAULT ... FOR becomes AddDefault,
  // not AddConstraint. WITH NOCHECK before ADD gets a ValidateConstraint node, but before CHECK
  // CONSTRAINT the words stay plain tokens. ENABLE and DISABLE share EnableTriggers, so read the
  // token. The mark text NOT FOR REPLICATION ends in a space that must stay.
  RunCases(*this, {
      {"ALTER TABLE t ADD c int",
       "AlterTable(ALTER TABLE QName(t) ADD AddColumn(ColumnSpec(QName(c) DataType(QName(int)))))",
       "", ""},
      {"ALTER TABLE dbo.t WITH NOCHECK ADD CONSTRAINT fk FOREIGN KEY (a) REFERENCES t2 (x), d AS a + 1 PERSISTED",
       "AlterTable(ALTER TABLE QName(dbo . t) ValidateConstraint(WITH NOCHECK) ADD "
           "AddConstraint(Constraint(CONSTRAINT QName(fk) FOREIGN KEY ( ColumnList(Column(QName(a))) ) "
           "References(REFERENCES QName(t2) ( ColumnList(Column(QName(x))) )))) , AddColumn(ColumnSpec(QName(d) "
           "GeneratedColumn(AS Expr(Expr(QName(a)) + Expr(1))) PERSISTED)))",
       "", ""},
      {"ALTER TABLE t ADD CONSTRAINT df DEFAULT 0 FOR a WITH VALUES",
       "AlterTable(ALTER TABLE QName(t) ADD AddDefault(Default(DefaultConstraintName(CONSTRAINT QName(df)) "
           "DEFAULT Expr(0) FOR Column(QName(a)) WITH VALUES)))",
       "/9.0.0//DEFAULT constant_expression FOR column [WITH VALUES]|/8.0.0//WITH VALUES", ""},
      {"ALTER TABLE t NOCHECK CONSTRAINT ALL",
       "AlterTable(ALTER TABLE QName(t) NOCHECK CONSTRAINT ModifyConstraint(ALL))",
       "", ""},
      {"ALTER TABLE t WITH CHECK CHECK CONSTRAINT ALL",
       "AlterTable(ALTER TABLE QName(t) WITH CHECK CHECK CONSTRAINT ModifyConstraint(ALL))",
       "/8.0.0//WITH CHECK | WITH NOCHECK CHECK|NOCHECK CONSTRAINT", ""},
      {"ALTER TABLE t CHECK CONSTRAINT c1, c2",
       "AlterTable(ALTER TABLE QName(t) CHECK CONSTRAINT ModifyConstraint(Constraint(QName(c1))) , "
           "ModifyConstraint(Constraint(QName(c2))))",
       "", ""},
      {"ALTER TABLE t DROP CONSTRAINT pk, fk, COLUMN a, b",
       "AlterTable(ALTER TABLE QName(t) DROP DropConstraint(Constraint(CONSTRAINT QName(pk))) , "
           "DropConstraint(Constraint(QName(fk))) , DropColumn(COLUMN Column(QName(a))) , "
           "DropColumn(Column(QName(b))))",
       "", ""},
      {"ALTER TABLE t DROP c1, c2",
       "AlterTable(ALTER TABLE QName(t) DROP DropConstraint(Constraint(QName(c1))) , "
           "DropConstraint(Constraint(QName(c2))))",
       "", ""},
      {"ALTER TABLE t ALTER COLUMN c varchar(20) COLLATE Latin1_General_CI_AS NOT NULL",
       "AlterTable(ALTER TABLE QName(t) ModifyColumn(ALTER COLUMN ColumnSpec(QName(c) DataType(QName(varchar) ( "
           "Size(20) )) Collation(COLLATE QName(Latin1_General_CI_AS)) Constraint(NOT NULL))))",
       "/8.0.0//COLLATE collation_name", ""},
      {"ALTER TABLE t ALTER COLUMN c int NULL",
       "AlterTable(ALTER TABLE QName(t) ModifyColumn(ALTER COLUMN ColumnSpec(QName(c) DataType(QName(int)) "
           "Constraint(NULL))))",
       "", ""},
      {"ALTER TABLE t ALTER COLUMN c ADD NOT FOR REPLICATION",
       "AlterTable(ALTER TABLE QName(t) ModifyColumn(ALTER COLUMN ColumnSpec(QName(c) ADD "
           "Todo(ForReplication(NOT FOR REPLICATION)))))",
       "/10.0.0//NOT FOR REPLICATION ", ""},
      {"ALTER TABLE t ALTER COLUMN c DROP PERSISTED",
       "AlterTable(ALTER TABLE QName(t) ModifyColumn(ALTER COLUMN ColumnSpec(QName(c) DROP PERSISTED)))",
       "/9.0.0//PERSISTED", ""},
      {"ALTER TABLE t ALTER COLUMN c ADD SPARSE",
       "AlterTable(ALTER TABLE QName(t) ModifyColumn(ALTER COLUMN ColumnSpec(QName(c) ADD SPARSE)))",
       "/10.0.0//SPARSE", ""},
      {"ALTER TABLE t ENABLE TRIGGER ALL",
       "AlterTable(ALTER TABLE QName(t) EnableTriggers(ENABLE TRIGGER ALL))",
       "", ""},
      {"ALTER TABLE t DISABLE TRIGGER tr1, tr2",
       "AlterTable(ALTER TABLE QName(t) EnableTriggers(DISABLE TRIGGER QName(tr1) , QName(tr2)))",
       "", ""},
      {"ALTER TABLE t ENABLE CHANGE_TRACKING WITH (TRACK_COLUMNS_UPDATED = ON)",
       "AlterTable(ALTER TABLE QName(t) EnableChangeTracking(ENABLE CHANGE_TRACKING WITH ( "
           "TrackColumnsUpdated(TRACK_COLUMNS_UPDATED = ON) )))",
       "/10.0.0//{ENABLE|DISABLE} CHANGE_TRACKING [WITH ( TRACK_COLUMNS_UPDATED = {ON|OFF})]", ""},
      {"ALTER TABLE t SWITCH PARTITION 1 TO dbo.t2 PARTITION 2",
       "AlterTable(ALTER TABLE QName(t) Todo(SWITCH PARTITION Expr(1) TO QName(dbo . t2) PARTITION Expr(2)))",
       "/9.0.0//SWITCH [PARTITION source_partition_number_expression] TO [schema_name.]target_table [PARTITION target_partition_number_expression]", ""},
      {"ALTER TABLE t SET (LOCK_ESCALATION = AUTO)",
       "AlterTable(ALTER TABLE QName(t) SET ( LockEscalation(LOCK_ESCALATION = AUTO) ))",
       "/10.0.0//SET ( LOCK_ESCALATION = {AUTO|TABLE|DISABLE})", ""},
      {"ALTER TABLE t SET (FILESTREAM_ON = \"default\")",
       "AlterTable(ALTER TABLE QName(t) SET ( FilestreamOnFilegroup(FILESTREAM_ON = QName(\"default\")) ))",
       "/10.0.0//SET ( FILESTREAM_ON = filegroup)", ""},
  });
}

// ALTER of a routine is the keyword ALTER followed by a body node that holds everything from
// FUNCTION, PROCEDURE or TRIGGER onwards. The view has no such body node: its name and its
// CreateAs are direct children of AlterView.
TEST_F(TSqlDdl, AlterRoutinesAndViews) {
  // The empty parentheses of f() are kept as ParamDeclListEmpty, so a function without parameters
  // is distinct from the procedure, which has no parentheses and no such node. The function wraps
  // its RETURN in a Block because of BEGIN and END, whereas the procedure and the trigger put
  // their SELECT straight into the StmtList after AS. The trigger keeps its target, timing and
  // events as separate nodes, and the mark in that case comes from the word AFTER.
  RunCases(*this, {
      {"ALTER VIEW v AS SELECT 1 AS a",
       "AlterView(ALTER VIEW QName(v) CreateAs(AS Expr(SelectClause(SELECT "
           "SelectListClause(SelectList(SelectItem(Expr(1) Alias(AS QName(a)))))))))",
       "", ""},
      {"ALTER FUNCTION f() RETURNS int AS BEGIN RETURN 1 END",
       "AlterFunction(ALTER FunctionBody(FUNCTION QName(f) ParamDeclListEmpty(( )) Returns(RETURNS "
           "DataType(QName(int))) AS StmtList(Stmt(Block(BEGIN StmtList(Stmt(ReturnStmt(RETURN Expr(1)))) END)))))",
       "/8.0.0//ALTER FUNCTION", ""},
      {"ALTER PROCEDURE p AS SELECT 1",
       "AlterProcedure(ALTER ProcedureBody(PROCEDURE QName(p) AS StmtList(Stmt(Select(Expr(SelectClause(SELECT "
           "SelectListClause(SelectList(SelectItem(Expr(1)))))))))))",
       "", ""},
      {"ALTER TRIGGER tr ON t AFTER INSERT AS SELECT 1",
       "AlterTrigger(ALTER TriggerBody(TRIGGER QName(tr) TriggerOn(ON QName(t)) TriggerTiming(AFTER) "
           "TriggerEvents(TriggerEvent(INSERT)) AS StmtList(Stmt(Select(Expr(SelectClause(SELECT "
           "SelectListClause(SelectList(SelectItem(Expr(1)))))))))))",
       "/8.0.0//AFTER", ""},
  });
}

// Checks that ALTER TABLE assigns constraint categories too, since a column change and a
// constraint drop reach the Constraint node by other routes than CREATE TABLE does.
TEST_F(TSqlDdl, AlterTableCategories) {
  // Without this the two Constraint nodes would print with no number, and the numbers are what
  // this test is about.
  show_categories = true;
  // NOT NULL on an altered column must get the same 2147483683 (2147483648 + 35) as in CREATE
  // TABLE, so code that looks for it works on both statements. The dropped constraint gets 34 and
  // not the 37 that PRIMARY KEY has in CreateTableCategories: pk is just a name here, and the
  // statement does not say what kind of constraint it refers to.
  RunCases(*this, {
      {"ALTER TABLE t ALTER COLUMN c int NOT NULL",
       "AlterTable(ALTER TABLE QName(t) ModifyColumn(ALTER COLUMN ColumnSpec(QName(c) DataType(QName(int)) "
           "Constraint#2147483683(NOT NULL))))",
       "", ""},
      {"ALTER TABLE t DROP CONSTRAINT pk",
       "AlterTable(ALTER TABLE QName(t) DROP DropConstraint(Constraint#34(CONSTRAINT QName(pk))))",
       "", ""},
  });
}

// The Azure counterpart to AlterTable, for two actions that parse fully but are reported as
// outside the subset.
TEST_F(AzureDdl, AlterTableSubsetChecks) {
  // SWITCH is written without either PARTITION clause, so the case also shows that both are
  // optional; its mark text nevertheless quotes the full syntax with the two partition numbers.
  // ADD ROWGUIDCOL uses the same ModifyColumn and ColumnSpec shape as ADD SPARSE in AlterTable,
  // where the property is a bare token after ADD and the column has no DataType.
  RunCases(*this, {
      {"ALTER TABLE t SWITCH TO t2",
       "AlterTable(ALTER TABLE QName(t) Todo(SWITCH TO QName(t2)))",
       "/9.0.0//SWITCH [PARTITION source_partition_number_expression] TO [schema_name.]target_table [PARTITION target_partition_number_expression]", "1:Restricted by SQL Azure compatibility subset of TSQL"},
      {"ALTER TABLE t ALTER COLUMN c ADD ROWGUIDCOL",
       "AlterTable(ALTER TABLE QName(t) ModifyColumn(ALTER COLUMN ColumnSpec(QName(c) ADD ROWGUIDCOL)))",
       "", "1:Restricted by SQL Azure compatibility subset of TSQL"},
  });
}

// Two names make a table list with its marks; one name carries none.
TEST_F(TSqlDdl, DropStatements) {
  // An expected tree starts at the statement itself, without the Stmt around it. That is why the
  // two-statement case looks unbalanced: the extra parenthesis after DROP DATABASE closes the
  // first Stmt, and the second Stmt is opened but not closed. In DROP INDEX the ON and WITH
  // clauses belong to each index, so i and j carry their own. MOVE TO 'fg' holds an expression,
  // but MOVE TO ps (a) holds a partition scheme. DROP PROC keeps the short keyword in its tree.
  // DROP TABLE a, b has one mark text twice, with the version in different fields.
  RunCases(*this, {
      {"DROP TABLE a, b",
       "DropTable(DROP TABLE QName(a) , QName(b))",
       "8.0.0///DROP TABLE table-list|/9.0.0//DROP TABLE table-list", ""},
      {"DROP TABLE dbo.a",
       "DropTable(DROP TABLE QName(dbo . a))",
       "", ""},
      {"DROP DATABASE a",
       "DropDatabase(DROP DATABASE QName(a))",
       "", ""},
      {"DROP DATABASE a; SELECT 1",
       "DropDatabase(DROP DATABASE QName(a))) ; Stmt(Select(Expr(SelectClause(SELECT "
           "SelectListClause(SelectList(SelectItem(Expr(1)))))))",
       "", ""},
      {"DROP FUNCTION dbo.f, g",
       "DropFunction(DROP FUNCTION QName(dbo . f) , QName(g))",
       "/8.0.0//DROP FUNCTION", ""},
      {"DROP INDEX t.i",
       "DropIndex(DROP INDEX QName(t . i))",
       "", ""},
      {"DROP INDEX i ON t",
       "DropIndex(DROP INDEX QName(i) IndexOn(ON QName(t)))",
       "/9.0.0//DROP xml or relational index", ""},
      {"DROP INDEX i ON t WITH (ONLINE = ON, MAXDOP = 2, MOVE TO 'fg'), j ON u WITH (MOVE TO ps (a))",
       "DropIndex(DROP INDEX QName(i) IndexOn(ON QName(t)) WITH ( IndexAttribute(ONLINE = ON) , "
           "IndexAttribute(MAXDOP = 2) , MoveDataTo(MOVE TO Expr('fg')) ) , QName(j) IndexOn(ON QName(u)) WITH ( "
           "MoveDataTo(MOVE TO OnPartitionScheme(QName(ps) ( Column(QName(a)) ))) ))",
       "/9.0.0//DROP xml or relational index", ""},
      {"DROP PROCEDURE p, q",
       "DropProcedure(DROP PROCEDURE QName(p) , QName(q))",
       "", ""},
      {"DROP PROC p",
       "DropProcedure(DROP PROC QName(p))",
       "", ""},
      {"DROP RULE r",
       "DropRule(DROP RULE QName(r))",
       "/0/9.0.0/DROP RULE", ""},
      {"DROP DEFAULT d",
       "DropDefault(DROP DEFAULT QName(d))",
       "", ""},
      {"DROP STATISTICS t.s",
       "DropStatistics(DROP STATISTICS QName(t . s))",
       "", ""},
      {"DROP TRIGGER tr1, tr2",
       "DropTrigger(DROP TRIGGER QName(tr1) , QName(tr2))",
       "", ""},
      {"DROP TRIGGER tr ON ALL SERVER",
       "DropTrigger(DROP TRIGGER QName(tr) TriggerOn(ON ALL SERVER))",
       "/9.0.0//ON {DATABASE|ALL SERVER}", ""},
      {"DROP TRIGGER tr ON DATABASE",
       "DropTrigger(DROP TRIGGER QName(tr) TriggerOn(ON DATABASE))",
       "/9.0.0//ON {DATABASE|ALL SERVER}", ""},
      {"DROP VIEW v1, v2",
       "DropView(DROP VIEW QName(v1) , QName(v2))",
       "", ""},
      {"ALTER TABLE t DROP CONSTRAINT pk WITH (ONLINE = ON)",
       "AlterTable(ALTER TABLE QName(t) DROP DropConstraint(Constraint(CONSTRAINT QName(pk) Todo(WITH ( "
           "IndexAttribute(ONLINE = ON) )))))",
       "/9.0.0//Clustered constant option", ""},
  });
}

// These statements have a node type of their own per kind of object, and the kind is often several
// words long. The parser must read far enough to choose: DROP DATABASE followed by ENCRYPTION KEY
// is not a drop of a database, and DROP FULLTEXT splits into INDEX and STOPLIST.
TEST_F(TSqlDdl, DropServerAndSecurityObjects) {
  // Some forms have no object name of their own: MASTER KEY and DATABASE ENCRYPTION KEY end after
  // their keywords, and FULLTEXT INDEX names just the table, through the IndexOn node that DROP
  // INDEX uses as well. The version in the mark goes with the kind of object, for example 9.0.0
  // for SYNONYM but 10.0.0 for FULLTEXT STOPLIST, and a trailing clause may add its own, as REMOVE
  // PROVIDER KEY does. A bracketed name is printed with its brackets and slashes intact, as in
  // [//x/y].
  RunCases(*this, {
      {"DROP ROLE r",
       "DropRole(DROP ROLE QName(r))",
       "/9.0.0//DROP ROLE", ""},
      {"DROP SCHEMA s",
       "DropSchema(DROP SCHEMA QName(s))",
       "/9.0.0//DROP SCHEMA", ""},
      {"DROP USER u",
       "DropUser(DROP USER QName(u))",
       "/9.0.0//DROP USER", ""},
      {"DROP ASSEMBLY a, b WITH NO DEPENDENTS",
       "DropAssembly(DROP ASSEMBLY QName(a) , QName(b) WITH NO DEPENDENTS)",
       "/9.0.0//DROP ASSEMBLY", ""},
      {"DROP ASYMMETRIC KEY k REMOVE PROVIDER KEY",
       "DropAsymmetricKey(DROP ASYMMETRIC KEY QName(k) RemoveProviderKey(REMOVE PROVIDER KEY))",
       "/9.0.0//DROP ASYMMETRIC KEY|/10.0.0//REMOVE PROVIDER KEY", ""},
      {"DROP SYMMETRIC KEY k",
       "DropSymmetricKey(DROP SYMMETRIC KEY QName(k))",
       "/9.0.0//DROP SYMMETRIC KEY", ""},
      {"DROP SYNONYM dbo.s",
       "DropSynonym(DROP SYNONYM QName(dbo . s))",
       "/9.0.0//DROP SYNONYM", ""},
      {"DROP TYPE dbo.t",
       "DropType(DROP TYPE QName(dbo . t))",
       "/9.0.0//DROP TYPE", ""},
      {"DROP XML SCHEMA COLLECTION dbo.c",
       "DropXmlSchemaCollection(DROP XML SCHEMA COLLECTION QName(dbo . c))",
       "/9.0.0//DROP XML SCHEMA COLLECTION", ""},
      {"DROP FULLTEXT INDEX ON dbo.t",
       "DropFulltextIndex(DROP FULLTEXT INDEX IndexOn(ON QName(dbo . t)))",
       "/9.0.0//DROP FULLTEXT INDEX", ""},
      {"DROP FULLTEXT STOPLIST sl",
       "DropFulltextStoplist(DROP FULLTEXT STOPLIST QName(sl))",
       "/10.0.0//DROP FULLTEXT STOPLIST", ""},
      {"DROP EVENT SESSION es ON SERVER",
       "DropEventSession(DROP EVENT SESSION QName(es) ON SERVER)",
       "/10.0.0//DROP EVENT SESSION", ""},
      {"DROP MASTER KEY",
       "DropMasterKey(DROP MASTER KEY)",
       "/9.0.0//DROP MASTER KEY", ""},
      {"DROP DATABASE ENCRYPTION KEY",
       "DropDatabaseEncryptionKey(DROP DATABASE ENCRYPTION KEY)",
       "/10.0.0//DROP DATABASE ENCRYPTION KEY", ""},
      {"DROP SERVER AUDIT SPECIFICATION sp",
       "DropServerAuditSpecification(DROP SERVER AUDIT SPECIFICATION QName(sp))",
       "/10.0.0//DROP SERVER AUDIT SPECIFICATION", ""},
      {"DROP MESSAGE TYPE [//x/y]",
       "DropMessageType(DROP MESSAGE TYPE QName([//x/y]))",
       "/9.0.0//DROP MESSAGE TYPE", ""},
  });
}

// Looks at one detail of DROP INDEX: the target of MOVE TO when it is written as a string.
TEST_F(TSqlDdl, DropCategories) {
  // Turns on the category number of the MOVE TO expression, which DropStatements expects without
  // one.
  show_categories = true;
  // The quoted filegroup is an ordinary string expression with category 209, different from the
  // 212 that the number in a CHECK shows. Code that walks expressions will therefore meet this
  // filegroup name as a literal and not as a QName, while ON [PRIMARY] elsewhere gives a QName.
  RunCases(*this, {
      {"DROP INDEX i ON t WITH (MOVE TO 'fg')",
       "DropIndex(DROP INDEX QName(i) IndexOn(ON QName(t)) WITH ( MoveDataTo(MOVE TO Expr#209('fg')) ))",
       "/9.0.0//DROP xml or relational index", ""},
  });
}

// Several databases, the old DROP INDEX form and the options of the new one are outside the subset;
// DROP DATABASE must be alone in its batch.
TEST_F(AzureDdl, DropSubsetChecks) {
  // The batch error covers just the DROP statement: "DROP DATABASE a" is 15 characters, so it runs
  // from col 1 to 15 and leaves out the semicolon and the SELECT. The same text is in
  // DropStatements, where the tree is identical, so the rule adds a message and leaves the parse
  // as it is. Dropping two databases gives the subset message once, not once per name. DROP LOGIN
  // is reported on top of its 9.0.0 mark.
  RunCases(*this, {
      {"DROP DATABASE a, b",
       "DropDatabase(DROP DATABASE QName(a) , QName(b))",
       "", "1:Restricted by SQL Azure compatibility subset of TSQL"},
      {"DROP DATABASE a",
       "DropDatabase(DROP DATABASE QName(a))",
       "", ""},
      {"DROP INDEX t.i",
       "DropIndex(DROP INDEX QName(t . i))",
       "", "1:Restricted by SQL Azure compatibility subset of TSQL"},
      {"DROP INDEX i ON t",
       "DropIndex(DROP INDEX QName(i) IndexOn(ON QName(t)))",
       "/9.0.0//DROP xml or relational index", ""},
      {"DROP INDEX i ON t WITH (ONLINE = ON)",
       "DropIndex(DROP INDEX QName(i) IndexOn(ON QName(t)) WITH ( IndexAttribute(ONLINE = ON) ))",
       "/9.0.0//DROP xml or relational index", "1:Restricted by SQL Azure compatibility subset of TSQL"},
      {"DROP ROLE r",
       "DropRole(DROP ROLE QName(r))",
       "/9.0.0//DROP ROLE", ""},
      {"DROP LOGIN l",
       "DropLogin(DROP LOGIN QName(l))",
       "/9.0.0//DROP LOGIN", "1:Restricted by SQL Azure compatibility subset of TSQL"},
      {"DROP DATABASE a; SELECT 1",
       "DropDatabase(DROP DATABASE QName(a))) ; Stmt(Select(Expr(SelectClause(SELECT "
           "SelectListClause(SelectList(SelectItem(Expr(1)))))))",
       "", "1:ERROR line 1, col 1, ending_line 1, ending_col 15: DROP DATABASE is not the only statement in the SQL batch."},
  });
}

// An ALL after the first statement permission is "Not-alone ALL"; ALL PRIVILEGES before ON is the object form.
TEST_F(TSqlDdl, GrantDenyRevoke) {
  // A word such as USER or SCHEMA names an object type only when :: follows; in USER.x it is the
  // first part of a name. Columns can hang from a permission, as in UPDATE (a), or from the
  // object, as in OBJECT::dbo.t (a, b), and the tree keeps the two apart. A permission of several
  // words is one GrantPrivilege. Two server permissions in one list, ALTER ANY LOGIN and CONNECT
  // SQL, share a single mark. NULL as grantee is read as a name. REVOKE takes FROM or TO and keeps
  // whichever was written. CASCADE comes before AS.
  RunCases(*this, {
      {"GRANT SELECT ON t TO u",
       "Grant(GRANT GrantPrivilegeList(GrantPrivilege(SELECT)) ON GrantOnObjects(GrantOnObject(QName(t))) TO "
           "GranteeList(Grantee(QName(u))))",
       "", ""},
      {"GRANT CREATE TABLE, ALL TO u",
       "Grant(GRANT GrantPrivilegeList(GrantPrivilege(CREATE TABLE) , GrantPrivilege(ALL)) TO "
           "GranteeList(Grantee(QName(u))))",
       "/9.0.0//Not-alone ALL|/0/9.0.0/The ALL permission is deprecated and maintained only for compatibility.", ""},
      {"GRANT ALL, CREATE TABLE TO u",
       "Grant(GRANT GrantPrivilegeList(GrantPrivilege(ALL) , GrantPrivilege(CREATE TABLE)) TO "
           "GranteeList(Grantee(QName(u))))",
       "/0/9.0.0/The ALL permission is deprecated and maintained only for compatibility.", ""},
      {"GRANT ALL PRIVILEGES ON t TO u",
       "Grant(GRANT GrantPrivilegeList(GrantPrivilege(ALL PRIVILEGES)) ON "
           "GrantOnObjects(GrantOnObject(QName(t))) TO GranteeList(Grantee(QName(u))))",
       "/0/9.0.0/The ALL permission is deprecated and maintained only for compatibility.", ""},
      {"GRANT EXECUTE ON SCHEMA::s TO u",
       "Grant(GRANT GrantPrivilegeList(GrantPrivilege(EXECUTE)) ON GrantOnObjects(GrantObjectType(SCHEMA ::) "
           "GrantOnObject(QName(s))) TO GranteeList(Grantee(QName(u))))",
       "/9.0.0//SCHEMA::|0///SCHEMA ::", ""},
      {"GRANT SELECT ON OBJECT::dbo.t (a, b) TO u WITH GRANT OPTION AS dbo",
       "Grant(GRANT GrantPrivilegeList(GrantPrivilege(SELECT)) ON GrantOnObjects(GrantObjectType(OBJECT ::) "
           "GrantOnObject(QName(dbo . t) ( ColumnList(Column(QName(a)) , Column(QName(b))) ))) TO "
           "GranteeList(Grantee(QName(u))) WITH GrantOption(GRANT OPTION) Authid(AS QName(dbo)))",
       "/9.0.0//OBJECT::", ""},
      {"GRANT SELECT ON USER.x TO u",
       "Grant(GRANT GrantPrivilegeList(GrantPrivilege(SELECT)) ON GrantOnObjects(GrantOnObject(QName(USER . x))) "
           "TO GranteeList(Grantee(QName(u))))",
       "", ""},
      {"GRANT SELECT, INSERT, UPDATE (a), DELETE ON dbo.t TO r1, r2",
       "Grant(GRANT GrantPrivilegeList(GrantPrivilege(SELECT) , GrantPrivilege(INSERT) , GrantPrivilege(UPDATE ( "
           "ColumnList(Column(QName(a))) )) , GrantPrivilege(DELETE)) ON GrantOnObjects(GrantOnObject(QName(dbo . "
           "t))) TO GranteeList(Grantee(QName(r1)) , Grantee(QName(r2))))",
       "", ""},
      {"GRANT VIEW DEFINITION ON ROLE::r TO NULL",
       "Grant(GRANT GrantPrivilegeList(GrantPrivilege(VIEW DEFINITION)) ON GrantOnObjects(GrantObjectType(ROLE "
           "::) GrantOnObject(QName(r))) TO GranteeList(Grantee(QName(NULL))))",
       "/9.0.0//VIEW DEFINITION|/9.0.0//ROLE::", ""},
      {"GRANT SYNONYM ON t TO u",
       "Grant(GRANT GrantPrivilegeList(GrantPrivilege(SYNONYM)) ON GrantOnObjects(GrantOnObject(QName(t))) TO "
           "GranteeList(Grantee(QName(u))))",
       "/9.0.0//SYNONYM", "2:Documented but does not work on SQL 2005"},
      {"GRANT CREATE DATABASE DDL EVENT NOTIFICATION, SHOWPLAN TO u",
       "Grant(GRANT GrantPrivilegeList(GrantPrivilege(CREATE DATABASE DDL EVENT NOTIFICATION) , "
           "GrantPrivilege(SHOWPLAN)) TO GranteeList(Grantee(QName(u))))",
       "/9.0.0//CREATE DATABASE DDL EVENT NOTIFICATION|/9.0.0//SHOWPLAN", ""},
      {"GRANT SHUTDOWN TO l",
       "Grant(GRANT GrantPrivilegeList(GrantPrivilege(SHUTDOWN)) TO GranteeList(Grantee(QName(l))))",
       "/9.0.0//GRANT <server_permission> [..,n] TO ...", ""},
      {"GRANT ALTER ANY LOGIN, CONNECT SQL TO l",
       "Grant(GRANT GrantPrivilegeList(GrantPrivilege(ALTER ANY LOGIN) , GrantPrivilege(CONNECT SQL)) TO "
           "GranteeList(Grantee(QName(l))))",
       "/9.0.0//GRANT <server_permission> [..,n] TO ...", ""},
      {"REVOKE GRANT OPTION FOR SELECT ON t FROM u CASCADE",
       "Revoke(REVOKE GrantOption(GRANT OPTION) FOR GrantPrivilegeList(GrantPrivilege(SELECT)) ON "
           "GrantOnObjects(GrantOnObject(QName(t))) FROM GranteeList(Grantee(QName(u))) CascadeGrants(CASCADE))",
       "", ""},
      {"REVOKE CREATE TABLE FROM u AS dbo",
       "Revoke(REVOKE GrantPrivilegeList(GrantPrivilege(CREATE TABLE)) FROM GranteeList(Grantee(QName(u))) "
           "Authid(AS QName(dbo)))",
       "", ""},
      {"REVOKE EXECUTE ON t TO u",
       "Revoke(REVOKE GrantPrivilegeList(GrantPrivilege(EXECUTE)) ON GrantOnObjects(GrantOnObject(QName(t))) TO "
           "GranteeList(Grantee(QName(u))))",
       "", ""},
      {"DENY CONTROL SERVER TO l",
       "Deny(DENY GrantPrivilegeList(GrantPrivilege(CONTROL SERVER)) TO GranteeList(Grantee(QName(l))))",
       "/9.0.0//DENY <server options> [,..n]", ""},
      {"DENY DELETE ON dbo.Orders TO ReportingRole",
       "Deny(DENY GrantPrivilegeList(GrantPrivilege(DELETE)) ON GrantOnObjects(GrantOnObject(QName(dbo . "
           "Orders))) TO GranteeList(Grantee(QName(ReportingRole))))",
       "", ""},
      {"DENY TAKE OWNERSHIP ON ASYMMETRIC KEY::k TO u CASCADE AS dbo",
       "Deny(DENY GrantPrivilegeList(GrantPrivilege(TAKE OWNERSHIP)) ON "
           "GrantOnObjects(GrantObjectType(ASYMMETRIC KEY ::) GrantOnObject(QName(k))) TO "
           "GranteeList(Grantee(QName(u))) CascadeGrants(CASCADE) Authid(AS QName(dbo)))",
       "/9.0.0//TAKE OWNERSHIP|/9.0.0//ASYMMETRIC KEY::|/9.0.0//AS database principal", ""},
  });
}

// GRANT after CREATE SCHEMA is one more schema element; REVOKE and DENY carry their own marks there.
TEST_F(TSqlDdl, PermissionsInsideCreateSchema) {
  // With no separator between elements, the grantee list must stop at the next statement keyword:
  // in TO u DENY DELETE the name u ends the GRANT, and DENY opens a new Stmt in the same StmtList.
  // Likewise the table definition ends where GRANT begins. The second case shows that a schema may
  // start with GRANT, with no CREATE before it. The DENY and REVOKE marks follow the one for the
  // schema name, and their texts name the schema context, which sets them apart from the marks of
  // free-standing statements.
  RunCases(*this, {
      {"CREATE SCHEMA s CREATE TABLE t (a int) GRANT SELECT ON t TO u DENY DELETE ON t TO u",
       "CreateSchema(CREATE SCHEMA QName(s) StmtList(Stmt(CreateTable(CREATE TABLE QName(t) ( "
           "RelationalProperties(ColumnSpec(QName(a) DataType(QName(int)))) ))) Stmt(Grant(GRANT "
           "GrantPrivilegeList(GrantPrivilege(SELECT)) ON GrantOnObjects(GrantOnObject(QName(t))) TO "
           "GranteeList(Grantee(QName(u))))) Stmt(Deny(DENY GrantPrivilegeList(GrantPrivilege(DELETE)) ON "
           "GrantOnObjects(GrantOnObject(QName(t))) TO GranteeList(Grantee(QName(u)))))))",
       "/9.0.0//CREATE SCHEMA schema_name|/9.0.0//CREATE SCHEMA...DENY", ""},
      {"CREATE SCHEMA s GRANT SELECT ON t TO u REVOKE SELECT ON t FROM u",
       "CreateSchema(CREATE SCHEMA QName(s) StmtList(Stmt(Grant(GRANT GrantPrivilegeList(GrantPrivilege(SELECT)) "
           "ON GrantOnObjects(GrantOnObject(QName(t))) TO GranteeList(Grantee(QName(u))))) Stmt(Revoke(REVOKE "
           "GrantPrivilegeList(GrantPrivilege(SELECT)) ON GrantOnObjects(GrantOnObject(QName(t))) FROM "
           "GranteeList(Grantee(QName(u)))))))",
       "/9.0.0//CREATE SCHEMA schema_name|/9.0.0//CREATE SCHEMA...REVOKE", ""},
  });
}

// A permission statement can leave the subset through the permission it names, through the type of
// object it is granted on, or through both at once, and the cases are chosen to show these routes.
TEST_F(AzureDdl, PermissionSubsetChecks) {
  // GRANT SELECT without ON is reported, so a permission on objects needs its object here. GRANT
  // EXECUTE ON ASSEMBLY::a expects the same message twice, which means that the checks do not
  // merge equal messages; removing duplicates anywhere on the way would break this case. The marks
  // stay what the plain fixture gives: DENY CONTROL SERVER has the same tree and mark in
  // GrantDenyRevoke.
  RunCases(*this, {
      {"GRANT SELECT TO u",
       "Grant(GRANT GrantPrivilegeList(GrantPrivilege(SELECT)) TO GranteeList(Grantee(QName(u))))",
       "", "1:Restricted by SQL Azure compatibility subset of TSQL"},
      {"GRANT CREATE ASSEMBLY TO u",
       "Grant(GRANT GrantPrivilegeList(GrantPrivilege(CREATE ASSEMBLY)) TO GranteeList(Grantee(QName(u))))",
       "/9.0.0//CREATE ASSEMBLY", "1:Restricted by SQL Azure compatibility subset of TSQL"},
      {"GRANT ALL TO u",
       "Grant(GRANT GrantPrivilegeList(GrantPrivilege(ALL)) TO GranteeList(Grantee(QName(u))))",
       "/0/9.0.0/The ALL permission is deprecated and maintained only for compatibility.", "1:Restricted by SQL Azure compatibility subset of TSQL"},
      {"DENY CONTROL SERVER TO l",
       "Deny(DENY GrantPrivilegeList(GrantPrivilege(CONTROL SERVER)) TO GranteeList(Grantee(QName(l))))",
       "/9.0.0//DENY <server options> [,..n]", "1:Restricted by SQL Azure compatibility subset of TSQL"},
      {"GRANT EXECUTE ON ASSEMBLY::a TO u",
       "Grant(GRANT GrantPrivilegeList(GrantPrivilege(EXECUTE)) ON GrantOnObjects(GrantObjectType(ASSEMBLY ::) "
           "GrantOnObject(QName(a))) TO GranteeList(Grantee(QName(u))))",
       "/9.0.0//ASSEMBLY::", "1:Restricted by SQL Azure compatibility subset of TSQL|1:Restricted by SQL Azure compatibility subset of TSQL"},
  });
}

// Long lists (grantees, permissions, columns, constraints, options) are
// built by appending, not by recursion: thousands of items parse cleanly
// and every item reaches the tree.
TEST_F(TSqlDdl, LongListsParseFlat) {
  // One count drives every list, so each expected number of nodes below is simply n.
  const int n = 3000;
  // All four lists are filled in one loop and then used by three statements: grantees and
  // privileges go together into the GRANT, columns into the CREATE TABLE and options into the
  // CREATE INDEX.
  std::string grantees, privileges, columns, options;
  for (int i = 0; i < n; ++i) {
    // The index is used both as a name suffix and as the default value of the column.
    std::string k = std::to_string(i);
    // The first item has no comma in front, so the list reads "u0, u1, u2" with none left over at
    // the end. The parentheses are required: + binds tighter than ?:, so without them k would be
    // added to "u" alone and the later names would lose their number.
    grantees += (i ? ", u" : "u") + k;
    // The same permission is repeated, so this list tests length and not the variety of names. No
    // parentheses are needed here, because += takes the whole conditional as its right side.
    privileges += i ? ", SELECT" : "SELECT";
    // For i = 1 this adds ", c1 int NOT NULL DEFAULT 1". Distinct names keep the columns apart,
    // and with one DEFAULT per column the Default nodes can be counted as well as the columns.
    columns += (i ? ", c" : "c") + k + " int NOT NULL DEFAULT " + k;
    // The option is written with = ON because the list is placed inside parentheses, as in the
    // newer option form.
    options += i ? ", PAD_INDEX = ON" : "PAD_INDEX = ON";
  }
  // Counts how often a text occurs in the printed tree. Callers pass the node name with its
  // opening parenthesis, so that "Grantee(" does not also match "GranteeList(" and "Default(" does
  // not match "DefaultConstraintName(".
  auto count = [](const std::string& tree, const std::string& what) {
    std::size_t c = 0;
    // The search restarts one character after the last hit, so it always moves forward and ends
    // when find returns npos. A text that does not occur gives 0.
    for (std::size_t at = tree.find(what); at != std::string::npos; at = tree.find(what, at + 1)) ++c;
    return c;
  };
  // ASSERT and not EXPECT: if the parse fails, the test stops here and does not go on to count
  // nodes in a tree that was not built.
  ASSERT_TRUE(Parse("GRANT " + privileges + " ON t TO " + grantees));
  // The cast gives both sides the same unsigned type, since count returns a size_t and n is an
  // int.
  EXPECT_EQ(count(Tree(), "Grantee("), static_cast<std::size_t>(n));
  // Counting the permissions as well as the grantees shows that both lists of the one statement
  // are complete; a parser that cut either short would still return a tree.
  EXPECT_EQ(count(Tree(), "GrantPrivilege("), static_cast<std::size_t>(n));
  // Messages are compared after every parse, before the next statement is handed over, so that a
  // difference is tied to the statement that caused it.
  EXPECT_EQ(Messages(), "");
  // Each column here brings a type, a constraint and a default of its own, so the long list is
  // made of nested items and not of single words.
  ASSERT_TRUE(Parse("CREATE TABLE t (" + columns + ")"));
  EXPECT_EQ(count(Tree(), "ColumnSpec("), static_cast<std::size_t>(n));
  // Columns and defaults are counted separately: a column could reach the tree while its DEFAULT
  // was dropped, and the count of ColumnSpec alone would not show it.
  EXPECT_EQ(count(Tree(), "Default("), static_cast<std::size_t>(n));
  EXPECT_EQ(Messages(), "");
  // The option list is the parenthesised WITH of a relational index, and PAD_INDEX = ON is
  // repeated n times in it.
  ASSERT_TRUE(Parse("CREATE INDEX ix ON t (a) WITH (" + options + ")"));
  // Every repeated option must appear as a node of its own. If equal options were folded into one,
  // this would count 1 instead of 3000.
  EXPECT_EQ(count(Tree(), "IndexAttribute("), static_cast<std::size_t>(n));
  EXPECT_EQ(Messages(), "");
}

// Every list in between is spliced; numeric options take a bare integer only.
TEST_F(TSqlDdl, BulkInsert) {
  // Spliced means that options and sort columns hang directly from BulkInsert as plain tokens,
  // with no node for an option or a list: ORDER (a ASC, b) prints as "ORDER ( a ASC , b )",
  // without the Column nodes other statements use. Code that reads an option must therefore walk
  // the tokens and commas itself. A variable such as @n is refused as a number, and so is -1,
  // because the minus is a token of its own; IDENTITY(1, -1) in CreateTable is accepted, as its
  // rule allows a sign.
  RunCases(*this, {
      {"BULK INSERT t FROM 'f.dat'",
       "BulkInsert(BULK INSERT QName(t) FROM 'f.dat')",
       "", ""},
      {"BULK INSERT dbo.t FROM 'f.dat' WITH (FIELDTERMINATOR = ',', ORDER (a ASC, b))",
       "BulkInsert(BULK INSERT QName(dbo . t) FROM 'f.dat' WITH ( FIELDTERMINATOR = ',' , ORDER ( a ASC , b ) ))",
       "", ""},
      {"BULK INSERT t FROM 'f.dat' WITH (ERRORFILE = 'e.txt', FIRE_TRIGGERS, TABLOCK, BATCHSIZE = 1000, "
           "KEEPNULLS)",
       "BulkInsert(BULK INSERT QName(t) FROM 'f.dat' WITH ( ERRORFILE = 'e.txt' , FIRE_TRIGGERS , TABLOCK , "
           "BATCHSIZE = 1000 , KEEPNULLS ))",
       "/9.0.0//ERRORFILE = 'file_name'|/8.0.0//FIRE_TRIGGERS", ""},
      {"BULK INSERT t FROM 'f.dat' WITH (BATCHSIZE = @n)",
       "-",
       "", "1:Expecting: "},
      {"BULK INSERT t FROM 'f.dat' WITH (FIRSTROW = -1)",
       "-",
       "", "1:Expecting: "},
  });
}

// The same text opens the BulkInsert test, which expects the same tree from the plain fixture.
TEST_F(AzureDdl, BulkInsertSubsetCheck) {
  // The statement is in its shortest form, with no WITH options, so the message must come from
  // BULK INSERT itself and not from one of its options.
  RunCases(*this, {
      {"BULK INSERT t FROM 'f.dat'",
       "BulkInsert(BULK INSERT QName(t) FROM 'f.dat')",
       "", "1:Restricted by SQL Azure compatibility subset of TSQL"},
  });
}

}  // namespace
}  // namespace zk7test
