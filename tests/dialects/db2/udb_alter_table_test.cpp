// The DB2 LUW ALTER TABLE grammar: the table-level alterations, the column
// clauses and the data-partition clauses, with their trees, categories,
// notes, duplicate-clause and other messages.
#include <string>

#include "udb_fixture.h"

namespace {

using zk7test::ForEachScriptStatement;
using zk7test::RunCases;
using zk7test::UdbFixture;

// Feeds ALTER TABLE statements to the DB2 LUW parser and compares the results with literal text.
// Table rows go through RunCases and hold four strings in a fixed order: the SQL, the printed
// tree, the notes and the messages; an empty third or fourth string states that none are expected.
// The last test instead takes its statements from a script and checks them directly through Parse,
// Tree and Messages. A message does not mean the tree is lost: a repeated APPEND still prints both
// clauses. The message points at the first of the two: "ALTER TABLE t " is 14 characters long,
// which gives offset 14 and col 15.
TEST_F(UdbFixture, AlterTableAttributes) {
  // Keyword clauses splice into the statement node; each kind may appear once
  // per statement (APPEND twice, DATA CAPTURE twice); the notes keep their
  // exact texts ("8.1.?", the bars).
  RunCases(*this, {
      {"ALTER TABLE s.t LOG INDEX BUILD ON APPEND ON VOLATILE CARDINALITY LOCKSIZE BLOCKINSERT PCTFREE 10",
       "AlterTable(ALTER TABLE QName(s . t) LogIndexBuild(LOG INDEX BUILD ON) APPEND ON VOLATILE CARDINALITY LOCKSIZE BLOCKINSERT PCTFREE 10)",
       "/8.2.0//LOG INDEX BUILD NULL|IN|OFF|/9.1.0//BLOCKINSERT", ""},
      {"ALTER TABLE t APPEND ON APPEND OFF",
       "AlterTable(ALTER TABLE QName(t) APPEND ON APPEND OFF)",
       "", "1:duplicate or conflicting clause, which is (already) specified on line 1, col 15, offset 14"},
      {"ALTER TABLE t ACTIVATE VALUE COMPRESSION COMPRESS YES",
       "AlterTable(ALTER TABLE QName(t) ACTIVATE CompressionClause(VALUE COMPRESSION) CompressionClause(COMPRESS YES))",
       "/8.1.?//ACTIVATE/DEACTIVATE VALUE COMPRESSION|/9.1.0//COMPRESS {NO|YES}", ""},
      {"ALTER TABLE t LOCKSIZE ROW NOT VOLATILE ACTIVATE NOT LOGGED INITIALLY WITH EMPTY TABLE DATA CAPTURE CHANGES INCLUDE LONGVAR COLUMNS",
       "AlterTable(ALTER TABLE QName(t) LOCKSIZE ROW NOT VOLATILE ACTIVATE LoggingClause(NOT LOGGED INITIALLY) WITH EMPTY TABLE DataCapture(DATA CAPTURE CHANGES) INCLUDE LONGVAR COLUMNS)",
       "", ""},
      {"ALTER TABLE t DATA CAPTURE NONE DATA CAPTURE CHANGES",
       "AlterTable(ALTER TABLE QName(t) DataCapture(DATA CAPTURE NONE) DataCapture(DATA CAPTURE CHANGES))",
       "", "1:duplicate or conflicting clause, which is (already) specified on line 1, col 15, offset 14"},
  });
}

// The number after # is printed beside the node name, and a node without a category prints no
// suffix, so AlterTable and DropConstraint stay bare here. A named constraint takes the category
// of its kind when the kind is written: ADD CONSTRAINT f FOREIGN KEY gives 39, the same as DROP
// FOREIGN KEY f, while DROP CONSTRAINT d has just a name to go by and gives 34. The flag must be
// set before RunCases, or the first row would print Constraint where Constraint#40 is expected.
// The other tests in this file leave it alone and expect trees without suffixes.
TEST_F(UdbFixture, AlterTableConstraints) {
  // Constraint categories of DROP and ALTER (34 for a bare CONSTRAINT name),
  // the old form without ADD (deprecated, no category), and DROP UNIQUE
  // RESTRICT read as a column drop (RESTRICT refused as a constraint name).
  show_categories = true;
  // One statement may hold several constraint alterations with no duplicate message; the first row
  // has five. Notes are reported per clause and are not merged, so altering a foreign key and a
  // check gives the same note twice. That string has three bars but two notes, because a bar
  // separates notes and also occurs inside their texts; do not count or split notes by bars. The
  // two PRIMARY KEY (a) rows differ in the ADD token, the category and the Version 1 note. Reading
  // UNIQUE as a column in the last row also brings the DROP COLUMN note and the keyword message.
  RunCases(*this, {
      {"ALTER TABLE t DROP CHECK c DROP CONSTRAINT d DROP PRIMARY KEY DROP FOREIGN KEY f DROP UNIQUE u",
       "AlterTable(ALTER TABLE QName(t) DropConstraint(DROP Constraint#40(CHECK QName(c))) DropConstraint(DROP Constraint#34(CONSTRAINT QName(d))) DropConstraint(DROP Constraint#37(PRIMARY KEY)) DropConstraint(DROP Constraint#39(FOREIGN KEY QName(f))) DropConstraint(DROP Constraint#36(UNIQUE QName(u))))",
       "", ""},
      {"ALTER TABLE t ALTER FOREIGN KEY fk NOT ENFORCED ALTER CHECK ck ENABLE QUERY OPTIMIZATION",
       "AlterTable(ALTER TABLE QName(t) AlterConstraint(ALTER Constraint#39(FOREIGN KEY QName(fk) NOT ENFORCED)) AlterConstraint(ALTER Constraint#40(CHECK QName(ck) ENABLE QUERY OPTIMIZATION)))",
       "/8.1.0//ALTER CHECK|FOREIGN KEY|/8.1.0//ALTER CHECK|FOREIGN KEY", ""},
      {"ALTER TABLE t PRIMARY KEY (a)",
       "AlterTable(ALTER TABLE QName(t) AddColumnOrConstraint(Constraint(PRIMARY KEY ( ColumnList(Column(QName(a))) ))))",
       "/0//Compatibility with Version 1, the optional ADD keyword", ""},
      {"ALTER TABLE t ADD PRIMARY KEY (a)",
       "AlterTable(ALTER TABLE QName(t) AddColumnOrConstraint(ADD Constraint#37(PRIMARY KEY ( ColumnList(Column(QName(a))) ))))",
       "", ""},
      {"ALTER TABLE t ADD CONSTRAINT f FOREIGN KEY (a) REFERENCES p ON DELETE CASCADE ADD CHECK (a > 0) NOT ENFORCED",
       "AlterTable(ALTER TABLE QName(t) AddColumnOrConstraint(ADD Constraint#39(CONSTRAINT QName(f) FOREIGN KEY ( ColumnList(Column(QName(a))) ) References(REFERENCES QName(p) ReferencesAction#35(ON DELETE CASCADE)))) AddColumnOrConstraint(ADD Constraint#40(CHECK Expr#35(( Expr#33554478(Expr#16777422(QName(a)) > Expr#16777428(0)) )) ConstraintAttributes(NOT ENFORCED))))",
       "/8.1.0//Constraint attributes", ""},
      {"ALTER TABLE t DROP UNIQUE RESTRICT",
       "AlterTable(ALTER TABLE QName(t) DropColumn(DROP QName(UNIQUE) RESTRICT))",
       "/9.1.0//DROP COLUMN", "3:The name of the identifier might conflict with a keyword"},
  });
}

// The slots before a note's text hold versions. A clause such as ADD MATERIALIZED QUERY fills the
// second slot (/8.1.1//), while the deprecated SET forms have 0 there and a version in the third
// (/0/8.1.0/). DROP PARTITIONING KEY and DROP DISTRIBUTION build the same DropDistribution node
// and may stand together without a message, but just the second brings a note. DROP QUERY and DROP
// MATERIALIZED QUERY do count as one clause, so the message points at the first DROP, offset 14.
// In the last row SECURITY becomes the column and POLICY its type, so the word after POLICY
// decides the reading. The double space in "DISTRIBUTE  BY clause" is part of the expected text.
TEST_F(UdbFixture, AlterTableQueriesAndKeys) {
  // Materialized-query clauses (the SET forms deprecated, DROP [MATERIALIZED]
  // QUERY once), RESTRICT ON DROP, partitioning keys, distribution and
  // security policies; SECURITY POLICY without a name is a refused column
  // definition.
  RunCases(*this, {
      {"ALTER TABLE t SET SUMMARY AS DEFINITION ONLY",
       "AlterTable(ALTER TABLE QName(t) SetMaterializedQuery(SET SUMMARY CreateAs(AS DefinitionOnly(DEFINITION ONLY))))",
       "/0/8.1.0/SET SUMMARY/MATERIALIZED QUERY AS DEFINITION ONLY", ""},
      {"ALTER TABLE t SET MATERIALIZED QUERY AS (SELECT a FROM s) DATA INITIALLY DEFERRED REFRESH DEFERRED",
       "AlterTable(ALTER TABLE QName(t) SetMaterializedQuery(SET MATERIALIZED QUERY CreateAs(AS ( Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(a)))))) From(FROM TableRefList(TableRef(Expr(QName(s)))))) )) Initially(DATA INITIALLY DEFERRED) TableRefresh(REFRESH DEFERRED)))",
       "/0/8.1.0/SET SUMMARY/MATERIALIZED QUERY AS materialized-query-definition", ""},
      {"ALTER TABLE t ADD MATERIALIZED QUERY (SELECT a FROM s) DATA INITIALLY DEFERRED REFRESH IMMEDIATE ENABLE QUERY OPTIMIZATION",
       "AlterTable(ALTER TABLE QName(t) AddMaterializedQuery(ADD MATERIALIZED QUERY ( Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(a)))))) From(FROM TableRefList(TableRef(Expr(QName(s)))))) ) Initially(DATA INITIALLY DEFERRED) TableRefresh(REFRESH IMMEDIATE) EnableQueryOptimization(ENABLE QUERY OPTIMIZATION)))",
       "/8.1.1//ADD MATERIALIZED QUERY", ""},
      {"ALTER TABLE t DROP QUERY DROP MATERIALIZED QUERY",
       "AlterTable(ALTER TABLE QName(t) DROP QUERY DROP MATERIALIZED QUERY)",
       "/8.1.1//DROP [MATERIALIZED] QUERY|/8.1.1//DROP [MATERIALIZED] QUERY", "1:duplicate or conflicting clause, which is (already) specified on line 1, col 15, offset 14"},
      {"ALTER TABLE t ADD RESTRICT ON DROP ADD PARTITIONING KEY (a) USING HASHING",
       "AlterTable(ALTER TABLE QName(t) AddRestrictOnDrop(ADD RestrictOnDrop(RESTRICT ON DROP)) AddPartitioningKey(ADD PartitioningKey(PARTITIONING KEY ( ColumnList(Column(QName(a))) ) USING HASHING)))",
       "/8.1.1//RESTRICT ON DROP", ""},
      {"ALTER TABLE t DROP RESTRICT ON DROP DROP PARTITIONING KEY ADD DISTRIBUTE BY HASH (a, b) DROP DISTRIBUTION",
       "AlterTable(ALTER TABLE QName(t) DropRestrictOnDrop(DROP RestrictOnDrop(RESTRICT ON DROP)) DropDistribution(DROP PARTITIONING KEY) AddDistribution(ADD TableDistribution(DISTRIBUTE BY HASH ( ColumnList(Column(QName(a)) , Column(QName(b))) ))) DropDistribution(DROP DISTRIBUTION))",
       "/8.1.1//RESTRICT ON DROP|/9.1.0//DISTRIBUTE  BY clause|/9.1.0//DROP DISTRIBUTION", ""},
      {"ALTER TABLE t ADD SECURITY POLICY p DROP SECURITY POLICY",
       "AlterTable(ALTER TABLE QName(t) AddSecurityPolicy(ADD SECURITY POLICY QName(p)) DropSecurityPolicy(DROP SECURITY POLICY))",
       "/9.1.0//ADD SECURITY POLICY|/9.1.0//DROP SECURITY POLICY", ""},
      {"ALTER TABLE t ADD SECURITY POLICY",
       "AlterTable(ALTER TABLE QName(t) AddColumnOrConstraint(ADD ColumnSpec(QName(SECURITY) DataType(QName(POLICY)))))",
       "", "3:The name of the identifier might conflict with a keyword|1:Not a column definition"},
  });
}

// What follows a keyword decides its role. WITH DEFAULT 1 starts a default clause and leaves the
// column without a type, but in WITH NOT NULL the word WITH is the type name. After NOT NULL, a
// second NOT followed by VOLATILE ends the column and returns to the table level. PRIMARY KEY (a)
// after d INT becomes a constraint of its own, with the note for the missing ADD. Column d's NO
// LINK CONTROL is reported against offset 29, where column c's LINKTYPE starts, although c has its
// own NO LINK CONTROL; those two options of c do not clash with each other.
TEST_F(UdbFixture, AlterTableColumnDefinitions) {
  // Keywords as column and type names (with the keyword note), WITH DEFAULT
  // read once as a default clause, generated columns, and the DATALINK and
  // SCOPE options counted across the columns of one statement.
  RunCases(*this, {
      {"ALTER TABLE t ADD COLUMN check INT",
       "AlterTable(ALTER TABLE QName(t) AddColumnOrConstraint(ADD COLUMN ColumnSpec(QName(check) DataType(QName(INT)))))",
       "", "3:The name of the identifier might conflict with a keyword"},
      {"ALTER TABLE t ADD c INT NOT NULL WITH DEFAULT 0 ADD COLUMN d VARCHAR(10) COLUMN SECURED WITH lbl",
       "AlterTable(ALTER TABLE QName(t) AddColumnOrConstraint(ADD ColumnSpec(QName(c) DataType(QName(INT)) Constraint(NOT NULL) Default(WITH DEFAULT Expr(0)))) AddColumnOrConstraint(ADD COLUMN ColumnSpec(QName(d) DataType(QName(VARCHAR) ( Size(10) )) ColumnSecured(COLUMN SECURED WITH QName(lbl)))))",
       "/9.1.0//[COLUMN] SECURED WITH", ""},
      // Forks between a column's options and the next alteration.
      {"ALTER TABLE t ADD c INT NOT NULL NOT VOLATILE ADD d INT PRIMARY KEY (a)",
       "AlterTable(ALTER TABLE QName(t) AddColumnOrConstraint(ADD ColumnSpec(QName(c) DataType(QName(INT)) Constraint(NOT NULL))) NOT VOLATILE AddColumnOrConstraint(ADD ColumnSpec(QName(d) DataType(QName(INT)))) AddColumnOrConstraint(Constraint(PRIMARY KEY ( ColumnList(Column(QName(a))) ))))",
       "/0//Compatibility with Version 1, the optional ADD keyword", ""},
      {"ALTER TABLE t ADD c WITH DEFAULT 1",
       "AlterTable(ALTER TABLE QName(t) AddColumnOrConstraint(ADD ColumnSpec(QName(c) Default(WITH DEFAULT Expr(1)))))",
       "", ""},
      {"ALTER TABLE t ADD c WITH NOT NULL ADD d GENERATED ADD e REF",
       "AlterTable(ALTER TABLE QName(t) AddColumnOrConstraint(ADD ColumnSpec(QName(c) DataType(QName(WITH)) Constraint(NOT NULL))) AddColumnOrConstraint(ADD ColumnSpec(QName(d) DataType(QName(GENERATED)))) AddColumnOrConstraint(ADD ColumnSpec(QName(e) DataType(QName(REF)))))",
       "", "3:The name of the identifier might conflict with a keyword|3:The name of the identifier might conflict with a keyword|3:The name of the identifier might conflict with a keyword"},
      {"ALTER TABLE t ADD c INT GENERATED ALWAYS AS IDENTITY (START WITH 1) ADD d GENERATED ALWAYS AS (c + 1)",
       "AlterTable(ALTER TABLE QName(t) AddColumnOrConstraint(ADD ColumnSpec(QName(c) DataType(QName(INT)) Identity(GENERATED ALWAYS AS IDENTITY ( Sequence(StartWith(START WITH Expr(1))) )))) AddColumnOrConstraint(ADD ColumnSpec(QName(d) GeneratedColumn(GENERATED ALWAYS AS ( Expr(Expr(QName(c)) + Expr(1)) )))))",
       "", ""},
      {"ALTER TABLE t ADD c DATALINK LINKTYPE URL NO LINK CONTROL ADD d DATALINK NO LINK CONTROL",
       "AlterTable(ALTER TABLE QName(t) AddColumnOrConstraint(ADD ColumnSpec(QName(c) DataType(QName(DATALINK)) LinkUrlClause(LINKTYPE URL) FileLinkControlClause(NO LINK CONTROL))) AddColumnOrConstraint(ADD ColumnSpec(QName(d) DataType(QName(DATALINK)) FileLinkControlClause(NO LINK CONTROL))))",
       "", "1:duplicate or conflicting clause, which is (already) specified on line 1, col 30, offset 29"},
      {"ALTER TABLE t ADD c REF(ty) SCOPE s ADD d REF(ty) SCOPE s2",
       "AlterTable(ALTER TABLE QName(t) AddColumnOrConstraint(ADD ColumnSpec(QName(c) DataType(REF ( QName(ty) )) ScopeOfRefClause(SCOPE QName(s)))) AddColumnOrConstraint(ADD ColumnSpec(QName(d) DataType(REF ( QName(ty) )) ScopeOfRefClause(SCOPE QName(s2)))))",
       "", "1:duplicate or conflicting clause, which is (already) specified on line 1, col 29, offset 28"},
      {"ALTER TABLE t ADD SECURITY POLICY p",
       "AlterTable(ALTER TABLE QName(t) AddSecurityPolicy(ADD SECURITY POLICY QName(p)))",
       "/9.1.0//ADD SECURITY POLICY", ""},
  });
}

// A type change can bring two notes, one for SET DATA TYPE and one for the type; VARCHAR and
// VARGRAPHIC bring just the first. Type names of several words print as one Identifier, and a size
// keeps its unit, as in Size(1 M). The RESTART of column d is reported against the one of column
// c: 14 characters up to ALTER plus 15 for "ALTER COLUMN c " give offset 29. A SET after RESTART
// continues the identity alteration before NOCACHE, but ends it before SUMMARY, which starts a
// table-level clause. ALTER FOREIGN is a column here because KEY does not follow; the constraints
// test has the other reading.
TEST_F(UdbFixture, AlterTableColumnAlterations) {
  // SET DATA TYPE with the type notes, identity alterations (the comma
  // deprecated, the ids shared by every column of the statement), SET and
  // DROP forms with their notes, FOREIGN as a column name.
  RunCases(*this, {
      {"ALTER TABLE t ALTER COLUMN c SET DATA TYPE DOUBLE PRECISION",
       "AlterTable(ALTER TABLE QName(t) AlterColumn(ALTER COLUMN QName(c) SET DATA TYPE DataType(QName(Identifier(DOUBLE PRECISION)))))",
       "/8.1.2//SET DATA TYPE|/9.1.0//DOUBLE  [PRECISION]", ""},
      {"ALTER TABLE t ALTER COLUMN c SET DATA TYPE VARCHAR(100)",
       "AlterTable(ALTER TABLE QName(t) AlterColumn(ALTER COLUMN QName(c) SET DATA TYPE DataType(QName(VARCHAR) ( Size(100) ))))",
       "/8.1.2//SET DATA TYPE", ""},
      {"ALTER TABLE t ALTER c SET DATA TYPE DECIMAL(10, 2) ALTER d SET DATA TYPE FLOAT(20) ALTER e SET DATA TYPE CHARACTER LARGE OBJECT (1 M)",
       "AlterTable(ALTER TABLE QName(t) AlterColumn(ALTER QName(c) SET DATA TYPE DataType(QName(DECIMAL) ( Size(10) , Scale(2) ))) AlterColumn(ALTER QName(d) SET DATA TYPE DataType(QName(FLOAT) ( Size(20) ))) AlterColumn(ALTER QName(e) SET DATA TYPE DataType(QName(Identifier(CHARACTER LARGE OBJECT)) ( Size(1 M) ))))",
       "/8.1.2//SET DATA TYPE|/9.1.0//{DEC|DECIMAL|NUM|NUMERIC}|/8.1.2//SET DATA TYPE|/9.1.0//FLOAT|/8.1.2//SET DATA TYPE|/9.1.0//{CHAR|CHARACTER} LARGE OBJECT", ""},
      {"ALTER TABLE t ALTER c SET DATA TYPE INT ALTER d SET DATA TYPE BLOB(1 K) ALTER e SET DATA TYPE GRAPHIC ALTER f SET DATA TYPE VARGRAPHIC(10) ALTER g SET DATA TYPE BINARY LARGE OBJECT",
       "AlterTable(ALTER TABLE QName(t) AlterColumn(ALTER QName(c) SET DATA TYPE DataType(QName(INT))) AlterColumn(ALTER QName(d) SET DATA TYPE DataType(QName(BLOB) ( Size(1 K) ))) AlterColumn(ALTER QName(e) SET DATA TYPE DataType(QName(GRAPHIC))) AlterColumn(ALTER QName(f) SET DATA TYPE DataType(QName(VARGRAPHIC) ( Size(10) ))) AlterColumn(ALTER QName(g) SET DATA TYPE DataType(QName(Identifier(BINARY LARGE OBJECT)))))",
       "/8.1.2//SET DATA TYPE|/9.1.0//{INT|INTEGER}|/8.1.2//SET DATA TYPE|/9.1.0//BLOB|/8.1.2//SET DATA TYPE|/9.1.0//GRAPHIC|/8.1.2//SET DATA TYPE|/8.1.2//SET DATA TYPE|/9.1.0//BINARY LARGE OBJECT", ""},
      {"ALTER TABLE t ALTER COLUMN c RESTART WITH 10, SET INCREMENT BY 5",
       "AlterTable(ALTER TABLE QName(t) AlterColumn(ALTER COLUMN QName(c) RESTART WITH Expr(10) , SET INCREMENT BY Expr(5)))",
       "/7.2.0//IDENTITY alteration|/0/7.1.0/Comma as delimiter inside of IDENTITY alteration", ""},
      {"ALTER TABLE t ALTER COLUMN c RESTART WITH 10 ALTER COLUMN d SET NO CYCLE RESTART WITH 1",
       "AlterTable(ALTER TABLE QName(t) AlterColumn(ALTER COLUMN QName(c) RESTART WITH Expr(10)) AlterColumn(ALTER COLUMN QName(d) SET NO CYCLE RESTART WITH Expr(1)))",
       "/7.2.0//IDENTITY alteration|/7.2.0//IDENTITY alteration", "1:duplicate or conflicting clause, which is (already) specified on line 1, col 30, offset 29"},
      {"ALTER TABLE t ALTER c RESTART SET SUMMARY AS DEFINITION ONLY",
       "AlterTable(ALTER TABLE QName(t) AlterColumn(ALTER QName(c) RESTART) SetMaterializedQuery(SET SUMMARY CreateAs(AS DefinitionOnly(DEFINITION ONLY))))",
       "/7.2.0//IDENTITY alteration|/0/8.1.0/SET SUMMARY/MATERIALIZED QUERY AS DEFINITION ONLY", ""},
      {"ALTER TABLE t ALTER c SET GENERATED BY DEFAULT RESTART SET NOCACHE",
       "AlterTable(ALTER TABLE QName(t) AlterColumn(ALTER QName(c) SET GENERATED BY DEFAULT RESTART SET NOCACHE))",
       "/7.2.0//SET GENERATED", ""},
      {"ALTER TABLE t ALTER c SET INLINE LENGTH 200 ALTER d SET NOT NULL ALTER e DROP NOT NULL",
       "AlterTable(ALTER TABLE QName(t) AlterColumn(ALTER QName(c) SET InlineLenghtClause(INLINE LENGTH Size(200))) AlterColumn(ALTER QName(d) SET Constraint(NOT NULL)) AlterColumn(ALTER QName(e) DROP NOT NULL))",
       "/8.1.0//INLINE LENGTH|/9.1.0//NOT NULL|/9.1.0//DROP NOT NULL", ""},
      {"ALTER TABLE t ALTER c SET WITH DEFAULT 5 ALTER d SET GENERATED ALWAYS AS (c * 2) ALTER e SET EXPRESSION AS (c + 1)",
       "AlterTable(ALTER TABLE QName(t) AlterColumn(ALTER QName(c) SET Default(WITH DEFAULT Expr(5))) AlterColumn(ALTER QName(d) SET GeneratedColumn(GENERATED ALWAYS AS ( Expr(Expr(QName(c)) * Expr(2)) ))) AlterColumn(ALTER QName(e) SET EXPRESSION AS ( Expr(Expr(QName(c)) + Expr(1)) )))",
       "/8.2.0//generated-column-spec in column-alteration|/8.2.0//generated-column-spec in column-alteration", ""},
      {"ALTER TABLE t ALTER c DROP DEFAULT ALTER d DROP IDENTITY ALTER e DROP EXPRESSION ALTER f COMPRESS OFF ALTER g DROP COLUMN SECURITY",
       "AlterTable(ALTER TABLE QName(t) AlterColumn(ALTER QName(c) DropDefault(DROP DEFAULT)) AlterColumn(ALTER QName(d) DropIdentity(DROP IDENTITY)) AlterColumn(ALTER QName(e) DropExpression(DROP EXPRESSION)) AlterColumn(ALTER QName(f) COMPRESS OFF) AlterColumn(ALTER QName(g) DROP COLUMN SECURITY))",
       "/8.2.0//DROP IDENTITY|EXPRESSION|DEFAULT|/8.2.0//DROP IDENTITY|EXPRESSION|DEFAULT|/8.2.0//DROP IDENTITY|EXPRESSION|DEFAULT|/8.1.0//COMPRESS OFF|/9.1.0//DROP COLUMN SECURITY", ""},
      {"ALTER TABLE t ALTER FOREIGN SET NOT NULL ALTER c ADD SCOPE s.v ALTER d COMPRESS SYSTEM DEFAULT",
       "AlterTable(ALTER TABLE QName(t) AlterColumn(ALTER QName(FOREIGN) SET Constraint(NOT NULL)) AlterColumn(ALTER QName(c) ADD ScopeOfRefClause(SCOPE QName(s . v))) AlterColumn(ALTER QName(d) CompressSystemDefaultClause(COMPRESS SYSTEM DEFAULT)))",
       "/9.1.0//NOT NULL|/8.1.0//COMPRESS SYSTEM DEFAULT", "3:The name of the identifier might conflict with a keyword"},
  });
}

// The word after the keyword picks the reading, so these rows pair with others in this file. DROP
// QUERY alone drops the materialized query, but with CASCADE it names a column; DROP DISTRIBUTION
// splits the same way before RESTRICT. In the third row c is a constraint name, whereas CASCADE is
// not taken as one, so CHECK turns into a column. A column drop needs neither COLUMN nor a closing
// CASCADE or RESTRICT, and it may be repeated: the second row has three drops, three notes and no
// duplicate message. RENAME may be repeated too, and its target is wrapped in NewName to keep it
// apart from the old name.
TEST_F(UdbFixture, AlterTableColumnDropRename) {
  // DROP [COLUMN], the clause words QUERY and DISTRIBUTION as column names
  // only before CASCADE or RESTRICT, DROP CHECK as a constraint or a column,
  // RENAME [COLUMN] with its new name.
  RunCases(*this, {
      {"ALTER TABLE t DROP QUERY CASCADE",
       "AlterTable(ALTER TABLE QName(t) DropColumn(DROP QName(QUERY) CASCADE))",
       "/9.1.0//DROP COLUMN", "3:The name of the identifier might conflict with a keyword"},
      {"ALTER TABLE t DROP COLUMN c DROP d RESTRICT DROP DISTRIBUTION RESTRICT",
       "AlterTable(ALTER TABLE QName(t) DropColumn(DROP COLUMN QName(c)) DropColumn(DROP QName(d) RESTRICT) DropColumn(DROP QName(DISTRIBUTION) RESTRICT))",
       "/9.1.0//DROP COLUMN|/9.1.0//DROP COLUMN|/9.1.0//DROP COLUMN", "3:The name of the identifier might conflict with a keyword"},
      {"ALTER TABLE t DROP CHECK c DROP CHECK CASCADE",
       "AlterTable(ALTER TABLE QName(t) DropConstraint(DROP Constraint(CHECK QName(c))) DropColumn(DROP QName(CHECK) CASCADE))",
       "/9.1.0//DROP COLUMN", "3:The name of the identifier might conflict with a keyword"},
      {"ALTER TABLE t RENAME COLUMN a TO b RENAME c TO d",
       "AlterTable(ALTER TABLE QName(t) RenameColumn(RENAME COLUMN QName(a) TO NewName(QName(b))) RenameColumn(RENAME QName(c) TO NewName(QName(d))))",
       "/9.7.0//RENAME COLUMN|/9.7.0//RENAME COLUMN", ""},
  });
}

// ADD PARTITION ENDING 100 reads ENDING as the boundary, but when STARTING comes next, ENDING is
// the partition's name and brings the keyword message. Inside value lists a number becomes an
// Expr, while MINVALUE and MAXVALUE stay plain words. Notes do not follow the order of the text:
// the INDEX IN note comes before the ADD PARTITION note, and the note on index matching comes
// before ATTACH PARTITION. Keep that order when adding rows, since the string is compared as
// written. A second ADD or DETACH PARTITION keeps its full subtree and its own note, and the
// message points at offset 14, where the first one starts.
TEST_F(UdbFixture, AlterTablePartitions) {
  // Partition boundaries in RPN_PartitionValues (value lists keep their
  // parentheses and commas), STARTING and ENDING as partition names, the
  // index and placement options with their notes, one clause of each kind.
  RunCases(*this, {
      {"ALTER TABLE t ADD PARTITION p1 STARTING (1, MINVALUE) ENDING (10, MAXVALUE) EXCLUSIVE",
       "AlterTable(ALTER TABLE QName(t) AddPartition(ADD PARTITION QName(p1) PartitionValues(PartitionStarting(STARTING ( Expr(1) , MINVALUE )) PartitionEnding(ENDING ( Expr(10) , MAXVALUE ) EXCLUSIVE))))",
       "/9.1.0//ADD PARTITION", ""},
      {"ALTER TABLE t ADD PARTITION ENDING 100",
       "AlterTable(ALTER TABLE QName(t) AddPartition(ADD PARTITION PartitionValues(PartitionEnding(ENDING Expr(100)))))",
       "/9.1.0//ADD PARTITION", ""},
      {"ALTER TABLE t ADD PARTITION STARTING FROM 1 INCLUSIVE ENDING AT 9 IN ts1 INDEX IN ts2 LONG IN ts3, ts4",
       "AlterTable(ALTER TABLE QName(t) AddPartition(ADD PARTITION PartitionValues(PartitionStarting(STARTING FROM Expr(1) INCLUSIVE) PartitionEnding(ENDING AT Expr(9))) IN QName(ts1) INDEX IN QName(ts2) LongDataTablespace(LONG TablespaceAttributes(IN QName(ts3) , QName(ts4)))))",
       "/9.7.0//INDEX IN|/9.1.0//ADD PARTITION|/9.1.0//Two or more tablespace names after IN", ""},
      {"ALTER TABLE t ATTACH PARTITION STARTING 1 ENDING 5 FROM s REQUIRE MATCHING INDEXES",
       "AlterTable(ALTER TABLE QName(t) AttachPartition(ATTACH PARTITION PartitionValues(PartitionStarting(STARTING Expr(1)) PartitionEnding(ENDING Expr(5))) FROM QName(s) REQUIRE MATCHING INDEXES))",
       "/9.7.0//REQUIRE MATCHING INDEXES|/9.1.0//ATTACH PARTITION", ""},
      {"ALTER TABLE t ATTACH PARTITION p STARTING '2026-01-01' ENDING '2026-12-31' FROM s.a BUILD MISSING INDEXES",
       "AlterTable(ALTER TABLE QName(t) AttachPartition(ATTACH PARTITION QName(p) PartitionValues(PartitionStarting(STARTING Expr('2026-01-01')) PartitionEnding(ENDING Expr('2026-12-31'))) FROM QName(s . a) BUILD MISSING INDEXES))",
       "/9.7.0//BUILD MISSING INDEXES|/9.1.0//ATTACH PARTITION", ""},
      {"ALTER TABLE t DETACH PARTITION p INTO t2 DETACH PARTITION q INTO t3",
       "AlterTable(ALTER TABLE QName(t) DetachPartition(DETACH PARTITION QName(p) INTO QName(t2)) DetachPartition(DETACH PARTITION QName(q) INTO QName(t3)))",
       "/9.1.0//DETACH PARTITION|/9.1.0//DETACH PARTITION", "1:duplicate or conflicting clause, which is (already) specified on line 1, col 15, offset 14"},
      {"ALTER TABLE t ADD PARTITION ENDING STARTING 1 ENDING 10",
       "AlterTable(ALTER TABLE QName(t) AddPartition(ADD PARTITION QName(ENDING) PartitionValues(PartitionStarting(STARTING Expr(1)) PartitionEnding(ENDING Expr(10)))))",
       "/9.1.0//ADD PARTITION", "3:The name of the identifier might conflict with a keyword"},
      {"ALTER TABLE t ADD PARTITION p1 ENDING 10 ADD PARTITION p2 ENDING 20",
       "AlterTable(ALTER TABLE QName(t) AddPartition(ADD PARTITION QName(p1) PartitionValues(PartitionEnding(ENDING Expr(10)))) AddPartition(ADD PARTITION QName(p2) PartitionValues(PartitionEnding(ENDING Expr(20)))))",
       "/9.1.0//ADD PARTITION|/9.1.0//ADD PARTITION", "1:duplicate or conflicting clause, which is (already) specified on line 1, col 15, offset 14"},
  });
}

// Every statement of the realistic ALTER TABLE script parses with no message.
TEST_F(UdbFixture, AlterTableScriptParsesSilently) {
  // Calls the lambda with one statement of the script at a time and returns how many there were.
  // The lambda captures this because Parse, Tree and Messages belong to the fixture, and the three
  // checks read the result of the latest Parse, so Parse must come first.
  int statements = ForEachScriptStatement("tests/scripts/udb_luw/valid/udb_alter_table.sql", [this](const std::string& s) {
    // EXPECT_TRUE is not fatal, so after a failed parse the tree and messages of the same
    // statement are still checked and the loop goes on. Streaming s into each check prints the
    // failing statement, which the script's name alone would not reveal.
    EXPECT_TRUE(Parse(s)) << s;
    // A lone "-" is the tree text the tables in the object-definition tests expect for a refused
    // statement, so this check catches a statement that left no tree behind.
    EXPECT_NE(Tree(), "-") << s;
    // A tree alone does not prove a silent parse: the tables above have rows with a complete tree
    // and a duplicate-clause or keyword message. Version notes are not compared here, so the
    // script may use clauses that bring them.
    EXPECT_EQ(Messages(), "") << s;
  });
  // Without this check a script that yields no statements would pass, because none of the
  // expectations inside the lambda would ever run.
  EXPECT_GT(statements, 0);
}

}  // namespace
