// ALTER TABLE through the deep parse: the property list and the table-level
// properties, supplemental logging, the index-organized table clauses, the
// column, constraint and rename clauses, the partition clauses and partition
// maintenance, LOB storage parameters and MOVE. Names, expressions and data
// types come from temporary stand-in rules until their own fragment lands
// (single letters such as t, c, k or g are keywords of the lexer, so the
// tests use longer names).
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "dialects/oracle/ora_grammar_fixture.h"

using namespace ZK7NS;

namespace {

// Leaves show_categories alone, unlike the fixture of the shared-rules tests, so expected trees
// here carry no #code: the value 10 prints as Expr(10), not as Expr#212(10). Googletest builds a
// new fixture object for each TEST_F, but the statements of one table run one after another on the
// same object.
struct OraGrammarAlterTable : zk7test::OraGrammarFixture {};
using zk7test::Case;

// The position is that of the first of the two clauses, not of the repeated one. "alter table tb "
// fills 15 characters, so a clause right after the name starts at column 16 counted from one and
// at offset 15 counted from zero. The text therefore fits just those statements whose first clause
// follows the table name tb directly; with s.tb the same clause would start at column 18.
const char kDuplicate[] = "1:duplicate or conflicting clause, which is (already) specified on line 1, col 16, offset 15";

}  // namespace

// REKEY is a statement form of its own and cannot be repeated, which the rejected "rekey rekey" at
// the end of the file pins down. The other rows use the property list, where clauses follow each
// other without a separator and become children of AlterTable in the order written. A node's name
// does not tell the direction of a switch: DISABLE ALL TRIGGERS also prints as EnableTriggers, so
// the keyword inside the node has to be read.
TEST_F(OraGrammarAlterTable, StatementFormsAndTableProperties) {
  // A row holds the statement, a piece of the printed tree, the version notes and the messages.
  // Several notes or messages are joined by '|'. The part of a note after '@' is the source text
  // it covers, so "READ ONLY@read only" belongs to the words "read only". A message starts with a
  // number, 1 on refusals and 3 on the note about a keyword used as a name. A balanced tree text
  // that begins at Chunk( fixes the whole tree, while a shorter piece leaves its surroundings
  // open.
  const Case cases[] = {
      {"alter table tb rekey",
       "Chunk(StmtList(Stmt(AlterTable(alter table QName(tb) Rekey(rekey)))))",
       "", ""},
      {"alter table tb rekey using 'aes'",
       "Chunk(StmtList(Stmt(AlterTable(alter table QName(tb) Rekey(rekey ColumnEncrypt(EncryptionAlgorithm(using Expr('aes'))))))))",
       "", ""},
      {"alter table s.tb pctfree 10 pctused 40",
       "Stmt(AlterTable(alter table QName(s . tb) PhysicalAttribute(pctfree 10) PhysicalAttribute(pctused 40)))",
       "", ""},
      {"alter table tb enable table lock disable all triggers",
       "Stmt(AlterTable(alter table QName(tb) EnableTableLock(enable table lock) EnableTriggers(disable all triggers)))",
       "", ""},
      {"alter table tb noparallel enable table lock",
       "AlterTable(alter table QName(tb) ParallelClause(noparallel) EnableTableLock(enable table lock))",
       "", ""},
      {"alter table tb allocate extent",
       "AlterTable(alter table QName(tb) AllocateExtent(allocate extent))",
       "", ""},
      {"alter table tb monitoring nomonitoring",
       "AlterTable(alter table QName(tb) Monitoring(monitoring) Monitoring(nomonitoring))",
       "/0/10.1.0/now automatically done/[NO]MONITORING@monitoring|/0/10.1.0/now automatically done/[NO]MONITORING@nomonitoring", ""},
      {"alter table tb read only",
       "AlterTable(alter table QName(tb) ReadOnly(read only))",
       "/11.1.0///READ ONLY@read only", ""},
      {"alter table tb read write",
       "AlterTable(alter table QName(tb) ReadWrite(read write))",
       "/11.1.0///READ WRITE@read write", ""},
      {"alter table tb minimize records_per_block",
       "AlterTable(alter table QName(tb) RecordsPerBlock(minimize records_per_block))",
       "", ""},
      {"alter table tb upgrade",
       "AlterTable(alter table QName(tb) UpgradeTable(upgrade))",
       "/9.0.1///UPGRADE [[NOT] INCLUDING DATA] [column_properties]@upgrade", ""},
      {"alter table tb upgrade not including data",
       "UpgradeTable(upgrade not including data)",
       "/9.0.1///UPGRADE [[NOT] INCLUDING DATA] [column_properties]@upgrade not including data", ""},
      // INCLUDING right after UPGRADE: the reading as a bare UPGRADE and an
      // INCLUDING column named DATA ends while the threads explore.
      {"alter table tb upgrade including data",
       "AlterTable(alter table QName(tb) UpgradeTable(upgrade including data))",
       "/9.0.1///UPGRADE [[NOT] INCLUDING DATA] [column_properties]@upgrade including data", ""},
      {"alter table tb shrink space",
       "Chunk(StmtList(Stmt(AlterTable(alter table QName(tb) ShrinkClause(shrink space)))))",
       "/10.1.0///Shrink Clause@shrink space", ""},
  };
  // The bounds come from the array itself, so a new row is run without a count to update. The rows
  // share the fixture passed here, so no row should count on state that an earlier statement left
  // in it.
  zk7test::RunCases(*this, std::begin(cases), std::end(cases));
}

// Two separate checks are told apart here. One reports "duplicate or conflicting clause" with the
// place of the first clause; the deferred one reports "ERROR line ..." with the range of the
// second. PARALLEL and LOGGING trigger both, in that order, RECORDS_PER_BLOCK just the first and
// PCTFREE just the second. Neither removes anything: both clauses stay in the tree, so code that
// walks it must cope with contradicting siblings.
TEST_F(OraGrammarAlterTable, RepeatedPropertiesGiveOneDuplicateError) {
  // The column numbers follow from the text. In "alter table tb parallel 4 noparallel" the first
  // clause starts at column 16, "parallel 4 " takes 11 columns, so NOPARALLEL starts at 27 and its
  // ten letters end at 36; the ending column is the last character of the clause, not the one
  // after it. Changing a table name or a number's length in a row moves these values.
  const Case cases[] = {
      {"alter table tb parallel 4 noparallel",
       "AlterTable(alter table QName(tb) ParallelClause(parallel 4) ParallelClause(noparallel))",
       "", "1:duplicate or conflicting clause, which is (already) specified on line 1, col 16, offset 15|"
       "1:ERROR line 1, col 27, ending_line 1, ending_col 36: PARALLEL table clause specified more than once."},
      {"alter table tb nominimize records_per_block minimize records_per_block",
       "RecordsPerBlock(nominimize records_per_block) RecordsPerBlock(minimize records_per_block)",
       "", kDuplicate},
      {"alter table tb logging nologging",
       "AlterTable(alter table QName(tb) LoggingClause(logging) LoggingClause(nologging))",
       "", "1:duplicate or conflicting clause, which is (already) specified on line 1, col 16, offset 15|"
       "1:ERROR line 1, col 24, ending_line 1, ending_col 32: Cannot specify both LOGGING and NOLOGGING"},
      // No uniqueness item: no duplicate error; the deferred check reports it.
      {"alter table tb pctfree 5 pctfree 6",
       "PhysicalAttribute(pctfree 5) PhysicalAttribute(pctfree 6)",
       "", "1:ERROR line 1, col 26, ending_line 1, ending_col 34: PCTFREE option specified more than once"},
  };
  // The expected messages form one string, so their order counts as well as their wording: where
  // both checks report, the duplicate error comes before the deferred one.
  zk7test::RunCases(*this, std::begin(cases), std::end(cases));
}

// One ADD or DROP keyword governs a whole comma-separated list, so the clauses end up as
// SupplementalLog children of a single node. A log group carries its columns, NO LOG marks and
// ALWAYS when it is added, while the rows that drop a group give its name alone. The DATA form
// takes key kinds such as PRIMARY KEY or ALL in parentheses, closed by COLUMNS.
TEST_F(OraGrammarAlterTable, SupplementalLogging) {
  // The list note is written each time a clause is appended, so three clauses give two: the first
  // covers clauses one and two, the second clauses one to three. Text after '@' keeps the spacing
  // of the statement, which is why "(c1) , supplemental" and "(c2), supplemental" differ there,
  // whereas the tree prints each comma with a blank on both sides. The tree piece of that row pins
  // just the third clause; the notes vouch for the other two.
  const Case cases[] = {
      {"alter table tb add supplemental log group grp (c1 no log, c2) always",
       "Chunk(StmtList(Stmt(AlterTable(alter table QName(tb) AddSupplementalLogging(add SupplementalLog(supplemental log SupplementalLogGrpClause(group QName(grp) ( ColumnList(Column(QName(c1) no log) , Column(QName(c2))) ) Always(always))))))))",
       "/9.0.1///ADD SUPPLEMENTAL LOG Clause@add supplemental log group grp (c1 no log, c2) always|/9.0.1///SUPPLEMENTAL LOG GROUP Clause@supplemental log group grp (c1 no log, c2) always|/10.1.0///NO LOG@c1 no log", ""},
      // Three clauses: two list notes, each from the first clause to the one appended.
      {"alter table tb add supplemental log group grp (c1) , supplemental log group grp2 (c2), "
       "supplemental log data (primary key, unique index) columns",
       "SupplementalLog(supplemental log SupplementalIdKeyClause(data ( primary key , unique index ) columns))",
       "/10.1.0///List of SUPPLEMENTAL LOG ...@supplemental log group grp (c1) , supplemental log group grp2 (c2)|/10.1.0///List of SUPPLEMENTAL LOG ...@supplemental log group grp (c1) , supplemental log group grp2 (c2), supplemental log data (primary key, unique index) columns|/9.0.1///ADD SUPPLEMENTAL LOG Clause@add supplemental log group grp (c1) , supplemental log group grp2 (c2), supplemental log data (primary key, unique index) columns|/9.0.1///SUPPLEMENTAL LOG GROUP Clause@supplemental log group grp (c1)|/9.0.1///SUPPLEMENTAL LOG GROUP Clause@supplemental log group grp2 (c2)|/10.1.0///DATA ( ... ) COLUMNS@data (primary key, unique index) columns|////UNIQUE INDEX@index", ""},
      {"alter table tb drop supplemental log group grp",
       "Chunk(StmtList(Stmt(AlterTable(alter table QName(tb) DropSupplementalLogging(drop SupplementalLog(supplemental log SupplementalLogGrpClause(group QName(grp))))))))",
       "/9.0.1///DROP SUPPLEMENTAL LOG Clause@drop supplemental log group grp|/9.0.1///SUPPLEMENTAL LOG GROUP Clause@supplemental log group grp", ""},
      {"alter table tb drop supplemental log data (all, foreign key) columns",
       "DropSupplementalLogging(drop SupplementalLog(supplemental log SupplementalIdKeyClause(data ( all , foreign key ) columns)))",
       "/9.0.1///DROP SUPPLEMENTAL LOG Clause@drop supplemental log data (all, foreign key) columns|/10.1.0///DATA ( ... ) COLUMNS@data (all, foreign key) columns", ""},
  };
  // The notes do not follow source order: in the three-clause row the list notes come first, then
  // the note of the surrounding ADD, then those of the single clauses. A grammar change that moves
  // the point where a note is written shows up here even if the tree stays the same.
  zk7test::RunCases(*this, std::begin(cases), std::end(cases));
}

// Overflow and mapping-table attributes may also be properties of the list
// that follows; the reading that keeps them inside the clause is the one kept.
TEST_F(OraGrammarAlterTable, IndexOrganizedTableClauses) {
  // Position decides the owner of an attribute. In "pctfree 5 overflow pctfree 10" the 5 belongs
  // to the table and the 10 to the overflow part, so the pair is no repetition, while "pctfree 5
  // pctfree 6" is refused in the test of repeated properties. The row with OVERFLOW, LOGGING and
  // ALLOCATE EXTENT ends in one more ')' than it opens; that last one closes AlterTable and so
  // proves that no attribute slipped out of the clause behind it.
  const Case cases[] = {
      {"alter table tb coalesce",
       "AlterTable(alter table QName(tb) Coalesce(coalesce))",
       "/9.0.1///COALESCE@coalesce", ""},
      {"alter table tb including col1 overflow",
       "AlterTable(alter table QName(tb) IotIncludedColumn(including QName(col1)) IotOverflow(overflow))",
       "", ""},
      {"alter table tb overflow pctfree 10 tablespace x1",
       "Chunk(StmtList(Stmt(AlterTable(alter table QName(tb) IotOverflow(overflow PhysicalAttribute(pctfree 10) TablespaceAttribute(tablespace QName(x1)))))))",
       "", ""},
      {"alter table tb overflow pctfree 10",
       "AlterTable(alter table QName(tb) IotOverflow(overflow PhysicalAttribute(pctfree 10)))",
       "", ""},
      {"alter table tb overflow pctfree 10 logging allocate extent",
       "IotOverflow(overflow PhysicalAttribute(pctfree 10) LoggingClause(logging) AllocateExtent(allocate extent)))",
       "", ""},
      {"alter table tb pctfree 5 overflow pctfree 10",
       "AlterTable(alter table QName(tb) PhysicalAttribute(pctfree 5) IotOverflow(overflow PhysicalAttribute(pctfree 10)))",
       "", ""},
      {"alter table tb overflow shrink space",
       "Chunk(StmtList(Stmt(AlterTable(alter table QName(tb) IotOverflow(overflow ShrinkClause(shrink space))))))",
       "/10.1.0///Shrink Clause@shrink space", ""},
      {"alter table tb mapping table nomapping",
       "AlterTable(alter table QName(tb) IotMappingTable(mapping table) IotMappingTable(nomapping))",
       "/9.0.1///MAPPING TABLE Clause@mapping table|/9.0.1///NOMAPPING TABLE Clause@nomapping",
       "1:ERROR line 1, col 30, ending_line 1, ending_col 38: MAPPING clause specified more than once."},
      {"alter table tb mapping table update block references",
       "IotMappingTable(mapping table UpdateBlockReferences(update block references))",
       "9.0.1/10.1.0///MAPPING TABLE UPDATE BLOCK REFERENCES@mapping table update block references", ""},
      {"alter table tb mapping table allocate extent",
       "AlterTable(alter table QName(tb) IotMappingTable(mapping table AllocateExtent(allocate extent)))",
       "/9.0.1///MAPPING TABLE Clause@mapping table allocate extent", ""},
      {"alter table tb mapping table deallocate unused allocate extent",
       "IotMappingTable(mapping table DeallocateUnused(deallocate unused)) AllocateExtent(allocate extent)",
       "/9.0.1///MAPPING TABLE Clause@mapping table deallocate unused", ""},
      {"alter table tb add overflow",
       "AlterTable(alter table QName(tb) AddIotOverflow(add overflow))",
       "", ""},
      {"alter table tb add overflow tablespace x1 pctfree 5",
       "Chunk(StmtList(Stmt(AlterTable(alter table QName(tb) AddIotOverflow(add overflow TablespaceAttribute(tablespace QName(x1)) PhysicalAttribute(pctfree 5))))))",
       "", ""},
      {"alter table tb compress 2",
       "AlterTable(alter table QName(tb) CompressionClause(compress 2))",
       "/11.1.0///COMPRESS value@2", ""},
  };
  // OVERFLOW keeps a run of attributes, but MAPPING TABLE keeps one: in "mapping table deallocate
  // unused allocate extent" the DEALLOCATE goes inside IotMappingTable and the ALLOCATE becomes
  // the next property of the table. Making the mapping clause greedy would change that tree and
  // bring the two clauses together under one owner, where the deferred check refuses such a pair
  // for OVERFLOW.
  zk7test::RunCases(*this, std::begin(cases), std::end(cases));
}

// ADD and MODIFY take one column bare or several in parentheses; both forms give the same node,
// and the parentheses remain visible as tokens inside it. A constraint may stand in the same
// parentheses as a column. PRIMARY and REF are also words that can open a constraint, so the
// parser has to look at what follows: "primary number" is a column named primary with the type
// number, accepted with the keyword note.
TEST_F(OraGrammarAlterTable, ColumnClauses) {
  // DROP and SET UNUSED share the DropColumn node but not its layout. The word DROP stands beside
  // the node as a child of AlterTable, whereas SET UNUSED is a node inside it. The version note
  // still covers the statement from its leading keyword in both cases. Code that tells a real drop
  // from marking a column unused must therefore look for the SetUnused child.
  const Case cases[] = {
      {"alter table tb add (kc number, constraint pk primary key (kc))",
       "Chunk(StmtList(Stmt(AlterTable(alter table QName(tb) AddColumnOrConstraint(add ( ColumnSpec(QName(kc) DataType(QName(number))) , Constraint(constraint QName(pk) primary key ( ColumnList(Column(QName(kc))) )) ))))))",
       "", ""},
      {"alter table tb add col1 number",
       "Chunk(StmtList(Stmt(AlterTable(alter table QName(tb) AddColumnOrConstraint(add ColumnSpec(QName(col1) DataType(QName(number))))))))",
       "", ""},
      {"alter table tb add primary number",
       "Chunk(StmtList(Stmt(AlterTable(alter table QName(tb) AddColumnOrConstraint(add ColumnSpec(QName(primary) DataType(QName(number))))))))",
       "", "3:The name of the identifier might conflict with a keyword"},
      {"alter table tb modify (ref number)",
       "Chunk(StmtList(Stmt(AlterTable(alter table QName(tb) ModifyColumn(modify ( ColumnSpec(QName(ref) DataType(QName(number))) ))))))",
       "", "3:The name of the identifier might conflict with a keyword"},
      {"alter table tb modify col1 number default 5",
       "Chunk(StmtList(Stmt(AlterTable(alter table QName(tb) ModifyColumn(modify ColumnSpec(QName(col1) DataType(QName(number)) Default(default Expr(5))))))))",
       "", ""},
      {"alter table tb modify (col1 number, col2 number)",
       "Chunk(StmtList(Stmt(AlterTable(alter table QName(tb) ModifyColumn(modify ( ColumnSpec(QName(col1) DataType(QName(number))) , ColumnSpec(QName(col2) DataType(QName(number))) ))))))",
       "", ""},
      {"alter table tb modify column c1 not substitutable at all levels force",
       "Chunk(StmtList(Stmt(AlterTable(alter table QName(tb) ModifyColumn(modify column QName(c1) ColumnSubstitutionClause(not substitutable at all levels Force(force)))))))",
       "/9.2.0///COLUMN ... SUBSTITUTABLE ... LEVELS [FORCE]@modify|/9.0.1///[NOT] SUBSTITUTABLE AT ALL LEVELS@not substitutable at all levels force", ""},
      {"alter table tb drop (c1, c2) cascade constraints invalidate checkpoint 100",
       "AlterTable(alter table QName(tb) drop DropColumn(( QName(c1) , QName(c2) ) CascadeConstraints(cascade constraints) Invalidate(invalidate) ColumnCheckpointInterval(checkpoint 100)))",
       "/8.1.5///Drop Column Clause@drop (c1, c2) cascade constraints invalidate checkpoint 100", ""},
      {"alter table tb drop column c1",
       "AlterTable(alter table QName(tb) drop DropColumn(column QName(c1)))",
       "/8.1.5///Drop Column Clause@drop column c1", ""},
      {"alter table tb set unused column c1 cascade constraints",
       "DropColumn(SetUnused(set unused) column QName(c1) CascadeConstraints(cascade constraints))",
       "/8.1.5///Drop Column Clause@set unused column c1 cascade constraints", ""},
      {"alter table tb drop unused columns",
       "drop DropUnusedColumns(unused columns)",
       "/8.1.5///Drop Column Clause@drop unused columns", ""},
      {"alter table tb drop columns continue",
       "drop DropColumnsContinue(columns continue)",
       "/8.1.5///Drop Column Clause@drop columns continue", ""},
      {"alter table tb reject limit 10",
       "RejectLimit(reject limit 10)",
       "/9.0.1///REJECT LIMIT integer@reject limit 10", ""},
      {"alter table tb reject limit unlimited",
       "RejectLimit(reject limit unlimited)",
       "/9.0.1///REJECT LIMIT UNLIMITED@reject limit unlimited", ""},
      {"alter table tb project column all",
       "ProjectColumn(project column all)",
       "/10.1.0///PROJECT COLUMN ALL|REFERENCED@project column all", ""},
      {"alter table tb add col1 number add col2 number",
       "Chunk(StmtList(Stmt(AlterTable(alter table QName(tb) AddColumnOrConstraint(add ColumnSpec(QName(col1) DataType(QName(number)))) AddColumnOrConstraint(add ColumnSpec(QName(col2) DataType(QName(number))))))))",
       "", ""},
  };
  // The last row has no comma between its two ADD clauses: each makes its own
  // AddColumnOrConstraint node, and the data type of col1 must end before the second ADD. The row
  // with MODIFY COLUMN ties one of its notes to the single word "modify" and the other to the
  // whole substitution clause, so the covered texts cannot be derived from the node bounds.
  zk7test::RunCases(*this, std::begin(cases), std::end(cases));
}

// Several clauses here end in words that could also start the next property. In "drop primary key
// cascade drop index" the second DROP is the index disposition of the same clause, because INDEX
// follows; in "drop primary key drop column c1", further down, it opens a new clause. The grammar
// has to settle this without leaving two readings alive.
TEST_F(OraGrammarAlterTable, ConstraintAndRenameClauses) {
  // Similar clauses have different shapes. MODIFY UNIQUE wraps its columns in ColumnList and
  // Column nodes, while DROP UNIQUE, tested with the table storage pieces, lists plain QName
  // nodes. Renaming a column or a constraint has a node of its own, but RENAME TO puts its words
  // and the NewName directly under AlterTable, so a walker that looks for a rename node does not
  // meet a table rename.
  const Case cases[] = {
      {"alter table tb drop constraints cn",
       "Chunk(StmtList(Stmt(AlterTable(alter table QName(tb) DropConstraint(drop Constraint(constraints QName(cn)))))))",
       "////CONSTRAINTS@constraints", ""},
      {"alter table tb drop constraint cn cascade",
       "Chunk(StmtList(Stmt(AlterTable(alter table QName(tb) DropConstraint(drop Constraint(constraint QName(cn)) Cascade(cascade))))))",
       "/9.0.1///CASCADE@cascade", ""},
      {"alter table tb drop primary key cascade drop index",
       "DropConstraint(drop Constraint(primary key) Cascade(cascade) IndexDisposition(drop index))",
       "/9.0.1///CASCADE@cascade|/9.0.1///DROP INDEX@drop index", ""},
      {"alter table tb drop primary key keep index",
       "DropConstraint(drop Constraint(primary key) IndexDisposition(keep index))",
       "/9.0.1///KEEP INDEX@keep index", ""},
      {"alter table tb modify constraint cn disable",
       "Chunk(StmtList(Stmt(AlterTable(alter table QName(tb) ModifyConstraint(modify Constraint(constraint QName(cn) ConstraintAttributes(Enable(disable))))))))",
       "", ""},
      {"alter table tb modify primary key enable",
       "ModifyConstraint(modify Constraint(primary key ConstraintAttributes(Enable(enable))))",
       "/10.1.0///MODIFY PRIMARY KEY@modify primary key enable", ""},
      {"alter table tb modify unique (c1, c2) disable",
       "ModifyConstraint(modify Constraint(unique ( ColumnList(Column(QName(c1)) , Column(QName(c2))) ) ConstraintAttributes(Enable(disable))))",
       "/10.1.0///MODIFY UNIQUE ( ... )@modify unique (c1, c2) disable", ""},
      {"alter table tb modify (scope is s.tb2)",
       "ModifyConstraint(modify ( Constraint(scope is QName(s . tb2)) ))",
       "", ""},
      {"alter table tb rename constraint c1 to c2",
       "Chunk(StmtList(Stmt(AlterTable(alter table QName(tb) RenameConstraint(rename constraint QName(c1) to NewName(QName(c2)))))))",
       "/9.2.0///RENAME  CONSTRAINT Clause@rename constraint c1 to c2", ""},
      {"alter table tb rename to tb2",
       "Stmt(AlterTable(alter table QName(tb) rename to NewName(QName(tb2))))",
       "", ""},
      {"alter table tb rename column c1 to c2",
       "AlterTable(alter table QName(tb) RenameColumn(rename column QName(c1) to NewName(QName(c2))))",
       "/9.2.0///RENAME COLUMN@rename column c1 to c2", ""},
  };
  // After MODIFY the state words belong to the constraint: DISABLE prints as Enable(disable)
  // inside ConstraintAttributes. The same word at the start of a property gives EnableConstraint
  // instead, as in the table storage rows. The plural CONSTRAINTS is accepted for DROP and leaves
  // a note whose version fields are empty.
  zk7test::RunCases(*this, std::begin(cases), std::end(cases));
}

// A partition is named either directly or by FOR with key values, and the tree keeps the two
// apart: a name gives QName, FOR gives KeyValues. One value stands there alone as Expr(10); two
// are gathered under an extra Expr, so (1, 2) prints as Expr(Expr(1) , Expr(2)). After the target
// come the optional storage attributes, then compression and LOB parts, or one of the maintenance
// actions.
TEST_F(OraGrammarAlterTable, PartitionAttributesAndModification) {
  // LOGGING with NOLOGGING gives one message here, not the two of the table level, since a
  // partition's attributes get just the deferred check. "alter table tb modify partition p1
  // pctfree 5 logging " is 53 characters long, so NOLOGGING spans columns 54 to 62. The note for
  // FOR also differs by level: for a partition its text stops before the closing parenthesis, "for
  // (10", and for a subpartition it includes it, "for (1, 2)". Keep that difference when adding
  // rows.
  const Case cases[] = {
      {"alter table tb modify partition for (10) unusable local indexes",
       "Chunk(StmtList(Stmt(AlterTable(alter table QName(tb) ModifyPartition(modify partition for ( KeyValues(Expr(10)) ) RebuildUnusableLocalIndexes(unusable local indexes))))))",
       "/11.1.0///FOR (partition_key_values)@for (10", ""},
      {"alter table tb modify partition p1 add values ('x')",
       "Chunk(StmtList(Stmt(AlterTable(alter table QName(tb) ModifyPartition(modify partition QName(p1) PartitionValues(add values ( Expr('x') )))))))",
       "/9.0.1///ADD|DROP VALUES (...)@add values ('x')", ""},
      {"alter table tb modify subpartition s1 add values ('x')",
       "Chunk(StmtList(Stmt(AlterTable(alter table QName(tb) ModifySubPartition(modify subpartition QName(s1) PartitionValues(add values ( Expr('x') )))))))",
       "/9.2.0///ADD|DROP VALUES (...)@add values ('x')", ""},
      {"alter table tb modify partition p1 pctfree 5 logging nologging",
       "Chunk(StmtList(Stmt(AlterTable(alter table QName(tb) ModifyPartition(modify partition QName(p1) PhysicalAttribute(pctfree 5) LoggingClause(logging) LoggingClause(nologging))))))",
       "", "1:ERROR line 1, col 54, ending_line 1, ending_col 62: Cannot specify both LOGGING and NOLOGGING"},
      {"alter table tb set subpartition template 4",
       "AlterTable(alter table QName(tb) SetSubpartitionTemplate(set SubpartitionTemplate(subpartition template 4)))",
       "/9.2.0///SET SUBPARTITION TEMPLATE clause@set subpartition template 4", ""},
      {"alter table tb set subpartition template (subpartition s1, subpartition s2)",
       "Chunk(StmtList(Stmt(AlterTable(alter table QName(tb) SetSubpartitionTemplate(set SubpartitionTemplate(subpartition template ( HashSubPartitionDescription(subpartition QName(s1)) , HashSubPartitionDescription(subpartition QName(s2)) )))))))",
       "/9.2.0///SET SUBPARTITION TEMPLATE clause@set subpartition template (subpartition s1, subpartition s2)|////Undocumented SUBPARTITION description@subpartition s1|////Undocumented SUBPARTITION description@subpartition s2", ""},
      {"alter table tb set interval (5)",
       "Chunk(StmtList(Stmt(AlterTable(alter table QName(tb) set ModifyPartitionInterval(interval ( Expr(5) ))))))",
       "", ""},
      // Empty parentheses turn interval partitioning off.
      {"alter table tb set interval ()",
       "AlterTable(alter table QName(tb) set ModifyPartitionInterval(interval ( )))",
       "", ""},
      {"alter table tb set store in (ts1, ts2)",
       "Chunk(StmtList(Stmt(AlterTable(alter table QName(tb) set ModifyPartitionInterval(store in ( TablespaceList(TablespaceAttribute(QName(ts1)) , TablespaceAttribute(QName(ts2))) ))))))",
       "", ""},
      {"alter table tb modify default attributes for partition p1 pctfree 5 tablespace ts",
       "Chunk(StmtList(Stmt(AlterTable(alter table QName(tb) ModifyDefaultAttributes(modify default attributes for partition QName(p1) PhysicalAttribute(pctfree 5) TablespaceAttribute(tablespace QName(ts)))))))",
       "", ""},
      {"alter table tb modify default attributes overflow pctfree 5 logging",
       "ModifyDefaultAttributes(modify default attributes IotOverflow(overflow PhysicalAttribute(pctfree 5) LoggingClause(logging)))",
       "/9.0.1///[NO]LOGGING@logging", ""},
      {"alter table tb modify partition p1 rebuild unusable local indexes",
       "RebuildUnusableLocalIndexes(rebuild unusable local indexes)",
       "", ""},
      {"alter table tb modify partition p1 coalesce subpartition update indexes parallel 2",
       "CoalesceSubpartition(coalesce subpartition UpdateAllIndexesClause(update indexes) ParallelClause(parallel 2))",
       "/10.1.0///UPDATE INDEXES Clause@update indexes", ""},
      {"alter table tb modify partition p1 add subpartition s3 dependent tables (d1 (partition q1, partition q2)) "
       "update global indexes",
       "Chunk(StmtList(Stmt(AlterTable(alter table QName(tb) ModifyPartition(modify partition QName(p1) add HashSubPartitionDescription(subpartition QName(s3)) DependentTables(dependent tables ( QName(d1) ( PartitionDefinition(partition QName(q1)) , PartitionDefinition(partition QName(q2)) ) )) UpdateGlobalIndexClause(update global indexes))))))",
       "////Undocumented SUBPARTITION description@subpartition s3|/11.1.0///DEPENDENT TABLES@dependent tables (d1 (partition q1, partition q2))|/9.0.1///UPDATE|INVALIDATE GLOBAL INDEXES@update global indexes", ""},
      {"alter table tb modify partition p1 mapping table update block references",
       "Chunk(StmtList(Stmt(AlterTable(alter table QName(tb) ModifyPartition(modify partition QName(p1) IotMappingTable(mapping table UpdateBlockReferences(update block references)))))))",
       "/9.0.1///MAPPING TABLE Clause@mapping table update block references|/0/10.1.0/Removed from the manual/UPDATE BLOCK REFERENCES@update block references", ""},
      {"alter table tb modify partition p1 overflow pctfree 5 allocate extent",
       "Chunk(StmtList(Stmt(AlterTable(alter table QName(tb) ModifyPartition(modify partition QName(p1) IotOverflow(overflow PhysicalAttribute(pctfree 5) AllocateExtent(allocate extent)))))))",
       "/9.0.1///ALLOCATE EXTENT Clause@allocate extent", ""},
      {"alter table tb modify partition p1 pctfree 5 overflow pctfree 6",
       "Chunk(StmtList(Stmt(AlterTable(alter table QName(tb) ModifyPartition(modify partition QName(p1) PhysicalAttribute(pctfree 5) IotOverflow(overflow PhysicalAttribute(pctfree 6)))))))",
       "", ""},
      {"alter table tb modify subpartition s1",
       "Chunk(StmtList(Stmt(AlterTable(alter table QName(tb) ModifySubPartition(modify subpartition QName(s1))))))",
       "", ""},
      {"alter table tb modify subpartition for (1, 2) shrink space",
       "Chunk(StmtList(Stmt(AlterTable(alter table QName(tb) ModifySubPartition(modify subpartition for ( KeyValues(Expr(Expr(1) , Expr(2))) ) ShrinkClause(shrink space))))))",
       "/11.1.0///FOR (subpartition_key_value)@for (1, 2)|/10.1.0///Shrink Clause@shrink space", ""},
      // The attribute list may be left out: MODIFY PARTITION p COMPRESS is valid.
      {"alter table tb modify partition p1 compress",
       "Chunk(StmtList(Stmt(AlterTable(alter table QName(tb) ModifyPartition(modify partition QName(p1) CompressionClause(compress))))))",
       "/9.2.0///[NO]COMPRESS@compress", ""},
      {"alter table tb modify partition p1 pctfree 5 nocompress lob l1 cache",
       "Chunk(StmtList(Stmt(AlterTable(alter table QName(tb) ModifyPartition(modify partition QName(p1) PhysicalAttribute(pctfree 5) CompressionClause(nocompress) LobPartitioningStorage(lob QName(l1) LobStorageParameters(Cache(cache))))))))",
       "/9.2.0///[NO]COMPRESS@nocompress", ""},
      {"alter table tb modify partition p1 overflow pctfree 5 compress",
       "Chunk(StmtList(Stmt(AlterTable(alter table QName(tb) ModifyPartition(modify partition QName(p1) IotOverflow(overflow PhysicalAttribute(pctfree 5)) CompressionClause(compress))))))",
       "/9.2.0///[NO]COMPRESS@compress", ""},
      {"alter table tb modify partition p1 lob l1 (cache) lob l2 nocache",
       "Chunk(StmtList(Stmt(AlterTable(alter table QName(tb) ModifyPartition(modify partition QName(p1) LobPartitioningStorage(lob QName(l1) ( LobStorageParameters(Cache(cache)) )) LobPartitioningStorage(lob QName(l2) LobStorageParameters(Cache(nocache))))))))",
       "/11.1.0///'(' ...')'@(cache)", ""},
  };
  // Notes depend on the place as well as on the clause. LOGGING inside OVERFLOW is noted under
  // MODIFY DEFAULT ATTRIBUTES and ALLOCATE EXTENT under MODIFY PARTITION, though neither is noted
  // for the table's own OVERFLOW. Merging these rules would lose or add notes while the trees
  // still match. COMPRESS after an overflow part, by contrast, is a sibling of IotOverflow and
  // does not go inside it.
  zk7test::RunCases(*this, std::begin(cases), std::end(cases));
}

// These actions work on whole partitions, and most of their parts are optional: ADD PARTITION is
// valid even without a name, and SPLIT may leave out INTO, as the UPDATE INDEXES rows show. What
// SPLIT cannot do without is its dividing value, given by AT or by VALUES; both become
// PartitionValues, and a split with neither is in the list of broken statements. Index handling
// and PARALLEL come last, after the partition descriptions and dependent tables.
TEST_F(OraGrammarAlterTable, PartitionMaintenance) {
  // Because a partition's name is optional, a keyword after PARTITION may be the name or the start
  // of the next part. In "add partition values values ('x')" the first VALUES is the name and the
  // second opens the value list. DEPENDENT and LOB are tried for the same reason, as they can
  // begin a DEPENDENT TABLES clause or LOB storage. Each is accepted as a name with the keyword
  // note, so a change of precedence that favours the clause breaks these rows.
  const Case cases[] = {
      {"alter table tb drop partition p1 update global indexes",
       "Chunk(StmtList(Stmt(AlterTable(alter table QName(tb) DropPartition(drop partition QName(p1) UpdateGlobalIndexClause(update global indexes))))))",
       "/9.0.1///UPDATE|INVALIDATE GLOBAL INDEXES@update global indexes", ""},
      {"alter table tb drop subpartition s1",
       "Chunk(StmtList(Stmt(AlterTable(alter table QName(tb) DropSubPartition(drop subpartition QName(s1))))))",
       "/9.2.0///DROP SUBPARTITION Clause@drop subpartition s1", ""},
      {"alter table tb coalesce subpartition s1 parallel 4",
       "CoalesceSubpartition(coalesce subpartition s1 ParallelClause(parallel 4))",
       "/11.1.0///COALESCE SUBPARTITION@coalesce subpartition s1 parallel 4", ""},
      {"alter table tb coalesce partition",
       "AlterTable(alter table QName(tb) CoalescePartition(coalesce partition))",
       "", ""},
      {"alter table tb split partition p1 values (10) into (partition pa, partition pb)",
       "Chunk(StmtList(Stmt(AlterTable(alter table QName(tb) SplitTablePartition(split partition QName(p1) PartitionValues(values ( Expr(10) )) SplitPartitionInto(into ( PartitionDefinition(partition QName(pa)) , PartitionDefinition(partition QName(pb)) )))))))",
       "/9.0.1///(SPLIT PARTITION) ... VALUES@values", ""},
      {"alter table tb split partition p1 at (10) into (partition pa tablespace x1, partition pb) dependent tables (d1 "
       "(partition q1)) invalidate global indexes parallel",
       "Chunk(StmtList(Stmt(AlterTable(alter table QName(tb) SplitTablePartition(split partition QName(p1) PartitionValues(at ( Expr(10) )) SplitPartitionInto(into ( PartitionDefinition(partition QName(pa) TablespaceAttribute(tablespace QName(x1))) , PartitionDefinition(partition QName(pb)) )) DependentTables(dependent tables ( QName(d1) ( PartitionDefinition(partition QName(q1)) ) )) UpdateGlobalIndexClause(invalidate global indexes) ParallelClause(parallel))))))",
       "/11.1.0///DEPENDENT TABLES@dependent tables (d1 (partition q1))|/9.0.1///UPDATE|INVALIDATE GLOBAL INDEXES@invalidate global indexes", ""},
      {"alter table tb merge partitions pa, pb into partition pc parallel",
       "Chunk(StmtList(Stmt(AlterTable(alter table QName(tb) MergePartition(merge Partitions(partitions QName(pa) , QName(pb)) MergePartitionInto(into PartitionDefinition(partition QName(pc))) ParallelClause(parallel))))))",
       "", ""},
      {"alter table tb merge partition pa, partition pb",
       "Chunk(StmtList(Stmt(AlterTable(alter table QName(tb) MergePartition(merge partition QName(pa) , partition QName(pb))))))",
       "", ""},
      {"alter table tb merge subpartitions sa, sb into subpartition sc",
       "Chunk(StmtList(Stmt(AlterTable(alter table QName(tb) MergeSubpartition(merge Subpartitions(subpartitions QName(sa) , QName(sb)) MergeSubpartitionInto(into HashSubPartitionDescription(subpartition QName(sc))))))))",
       "/9.2.0///MERGE SUBPARTITION clause@merge subpartitions sa, sb into subpartition sc|////Undocumented SUBPARTITION description@subpartition sc", ""},
      {"alter table tb add partition values values ('x')",
       "Chunk(StmtList(Stmt(AlterTable(alter table QName(tb) AddTablePartition(add partition QName(values) PartitionValues(values ( Expr('x') )))))))",
       "/9.0.1///ADD PARTITION ... VALUES Clause (\"add_list_partition_clause\")@values ('x')", "3:The name of the identifier might conflict with a keyword"},
      {"alter table tb add partition dependent values ('x')",
       "Chunk(StmtList(Stmt(AlterTable(alter table QName(tb) AddTablePartition(add partition QName(dependent) PartitionValues(values ( Expr('x') )))))))",
       "/9.0.1///ADD PARTITION ... VALUES Clause (\"add_list_partition_clause\")@values ('x')", "3:The name of the identifier might conflict with a keyword"},
      {"alter table tb split partition p1 at (10) into (partition lob, partition pb)",
       "Chunk(StmtList(Stmt(AlterTable(alter table QName(tb) SplitTablePartition(split partition QName(p1) PartitionValues(at ( Expr(10) )) SplitPartitionInto(into ( PartitionDefinition(partition QName(lob)) , PartitionDefinition(partition QName(pb)) )))))))",
       "", "3:The name of the identifier might conflict with a keyword"},
      {"alter table tb add partition p5 values less than (100)",
       "Chunk(StmtList(Stmt(AlterTable(alter table QName(tb) AddTablePartition(add partition QName(p5) PartitionValues(values less than ( Expr(100) )))))))",
       "", ""},
      {"alter table tb add partition p5 values less than (100) tablespace ts1 update indexes",
       "Chunk(StmtList(Stmt(AlterTable(alter table QName(tb) AddTablePartition(add partition QName(p5) PartitionValues(values less than ( Expr(100) )) TablespaceAttribute(tablespace QName(ts1)) UpdateAllIndexesClause(update indexes))))))",
       "/10.1.0///UPDATE INDEXES Clause@update indexes", ""},
      {"alter table tb add partition",
       "AlterTable(alter table QName(tb) AddTablePartition(add partition))",
       "", ""},
      {"alter table tb add partition p9 before p1",
       "Chunk(StmtList(Stmt(AlterTable(alter table QName(tb) AddTablePartition(add partition QName(p9) before p1)))))",
       "/11.1.0///BEFORE partition_name|partition_number@before p1", ""},
      {"alter table tb exchange partition p1 with table x1 including indexes without validation",
       "Chunk(StmtList(Stmt(AlterTable(alter table QName(tb) Todo(exchange partition QName(p1) with table QName(x1) including indexes without validation)))))",
       "", ""},
      {"alter table tb exchange subpartition s1 with table x1 excluding indexes with validation exceptions into ex "
       "update global indexes",
       "Chunk(StmtList(Stmt(AlterTable(alter table QName(tb) Todo(exchange subpartition QName(s1) with table QName(x1) excluding indexes with validation exceptions into QName(ex) UpdateGlobalIndexClause(update global indexes))))))",
       "/9.0.1///UPDATE|INVALIDATE GLOBAL INDEXES@update global indexes", ""},
      {"alter table tb rename partition p1 to p2",
       "Chunk(StmtList(Stmt(AlterTable(alter table QName(tb) RenamePartition(rename partition QName(p1) to NewName(QName(p2)))))))",
       "", ""},
      {"alter table tb rename subpartition for (3) to s2",
       "Chunk(StmtList(Stmt(AlterTable(alter table QName(tb) RenameSubpartition(rename subpartition for ( KeyValues(Expr(3)) ) to NewName(QName(s2)))))))",
       "/11.1.0///FOR (subpartition_key_value)@for (3)", ""},
      {"alter table tb truncate partition p1 drop storage update indexes",
       "Chunk(StmtList(Stmt(AlterTable(alter table QName(tb) TruncatePartition(truncate partition QName(p1) drop storage UpdateAllIndexesClause(update indexes))))))",
       "/10.1.0///UPDATE INDEXES Clause@update indexes", ""},
      {"alter table tb truncate subpartition s1 reuse storage",
       "Chunk(StmtList(Stmt(AlterTable(alter table QName(tb) TruncateSubpartition(truncate subpartition QName(s1) reuse storage)))))",
       "", ""},
      {"alter table tb move partition p1 mapping table tablespace ts update indexes parallel 2",
       "Chunk(StmtList(Stmt(AlterTable(alter table QName(tb) MovePartition(move partition QName(p1) IotMappingTable(mapping table) TablespaceAttribute(tablespace QName(ts)) UpdateAllIndexesClause(update indexes) ParallelClause(parallel 2))))))",
       "/9.0.1///MAPPING TABLE@mapping table|/10.1.0///UPDATE INDEXES Clause@update indexes", ""},
      {"alter table tb move subpartition s1 update global indexes",
       "Chunk(StmtList(Stmt(AlterTable(alter table QName(tb) MoveTableSubPartition(move HashSubPartitionDescription(subpartition QName(s1)) UpdateGlobalIndexClause(update global indexes))))))",
       "////Undocumented SUBPARTITION description@subpartition s1|/9.0.1///UPDATE|INVALIDATE GLOBAL INDEXES@update global indexes", ""},
  };
  // Two index clauses have separate nodes: UPDATE INDEXES gives UpdateAllIndexesClause, while
  // UPDATE GLOBAL INDEXES and INVALIDATE GLOBAL INDEXES share UpdateGlobalIndexClause and differ
  // by their first word. Some names print as plain tokens instead of QName, namely the one after
  // COALESCE SUBPARTITION and the one after BEFORE, so a search for QName nodes does not find
  // them.
  zk7test::RunCases(*this, std::begin(cases), std::end(cases));
}

// UPDATE INDEXES: each index in its own parentheses, and the documented form
// with several indexes inside one pair of parentheses.
TEST_F(OraGrammarAlterTable, UpdateIndexesTakesBothBracketings) {
  // No node stands for a single index: its name prints as a plain token, and just the parentheses
  // show which bracketing was written, "( i1 ( ... ) ) , ( i2 ( ... ) )" against "( i1 ( ... ) ,
  // i2 ( ... ) )". Code that wants the index names has to count parentheses. The third row shows
  // that the partitions of one index may follow each other without a comma, and that SUBPARTITION
  // may go unnamed and has no node, unlike PARTITION.
  const Case cases[] = {
      {"alter table tb split partition p1 at (10) update indexes (i1 (partition p1)), (i2 (partition p2))",
       "Chunk(StmtList(Stmt(AlterTable(alter table QName(tb) SplitTablePartition(split partition QName(p1) PartitionValues(at ( Expr(10) )) UpdateAllIndexesClause(update indexes ( i1 ( PartitionDefinition(partition QName(p1)) ) ) , ( i2 ( PartitionDefinition(partition QName(p2)) ) )))))))",
       "/10.1.0///UPDATE INDEXES Clause@update indexes (i1 (partition p1)), (i2 (partition p2))", ""},
      {"alter table tb split partition p1 at (10) update indexes (i1 (partition p1), i2 (partition p2))",
       "Chunk(StmtList(Stmt(AlterTable(alter table QName(tb) SplitTablePartition(split partition QName(p1) PartitionValues(at ( Expr(10) )) UpdateAllIndexesClause(update indexes ( i1 ( PartitionDefinition(partition QName(p1)) ) , i2 ( PartitionDefinition(partition QName(p2)) ) )))))))",
       "/10.1.0///UPDATE INDEXES Clause@update indexes (i1 (partition p1), i2 (partition p2))", ""},
      {"alter table tb drop partition p1 update indexes (i1 (partition p1 partition p2), i2 (subpartition, subpartition "
       "s9))",
       "Chunk(StmtList(Stmt(AlterTable(alter table QName(tb) DropPartition(drop partition QName(p1) UpdateAllIndexesClause(update indexes ( i1 ( PartitionDefinition(partition QName(p1)) PartitionDefinition(partition QName(p2)) ) , i2 ( subpartition , subpartition s9 ) )))))))",
       "/10.1.0///UPDATE INDEXES Clause@update indexes (i1 (partition p1 partition p2), i2 (subpartition, subpartition s9))", ""},
  };
  // A long statement is split into adjacent string literals, which C++ joins with nothing between
  // them. The blank at the end of the first literal is therefore part of the test: without it
  // "subpartition" and "s9" would become the one word "subpartitions9".
  zk7test::RunCases(*this, std::begin(cases), std::end(cases));
}

// LOB parameters form a list inside parentheses that must not be empty; "modify lob (doc) ()" is
// rejected at the end of the file. Parameters may repeat without the duplicate error of the table
// level: NOCACHE occurs twice in one row and draws no message, while LOGGING with NOLOGGING is
// still refused by the deferred check. VARRAY storage goes through the same LobStorageParameters
// node.
TEST_F(OraGrammarAlterTable, LobStorageAndMove) {
  // "rebuild freepools freepools 4" holds two parameters: the first FREEPOOLS completes REBUILD
  // and the second takes the number 4. ENCRYPT and DECRYPT both print as ColumnEncrypt, so the
  // keyword tells them apart. SHRINK SPACE gets two notes on the same words, the general one and
  // one for its use in a LOB clause. In the row with the error, 57 characters precede NOLOGGING,
  // which puts it at columns 58 to 66.
  const Case cases[] = {
      {"alter table tb modify lob (doc) (cache reads nologging pctversion 10)",
       "ModifyLobStorageColumnProperties(modify lob ( QName(doc) ) ( LobStorageParameters(Cache(cache reads) LoggingClause(nologging) Pctversion(pctversion 10)) ))",
       "", ""},
      {"alter table tb modify lob (doc) (encrypt using 'aes')",
       "Chunk(StmtList(Stmt(AlterTable(alter table QName(tb) ModifyLobStorageColumnProperties(modify lob ( QName(doc) ) ( LobStorageParameters(ColumnEncrypt(encrypt EncryptionAlgorithm(using Expr('aes')))) ))))))",
       "/11.1.0///LOB ENCRYPT@encrypt using 'aes'", ""},
      {"alter table tb modify lob (doc) (nocache logging nocache nologging)",
       "LobStorageParameters(Cache(nocache) LoggingClause(logging) Cache(nocache) LoggingClause(nologging))",
       "", "1:ERROR line 1, col 58, ending_line 1, ending_col 66: Cannot specify both LOGGING and NOLOGGING"},
      {"alter table tb modify lob (doc) (rebuild freepools freepools 4 decrypt encrypt shrink space)",
       "Chunk(StmtList(Stmt(AlterTable(alter table QName(tb) ModifyLobStorageColumnProperties(modify lob ( QName(doc) ) ( LobStorageParameters(rebuild RebuildFreepools(freepools) Freepools(freepools 4) ColumnEncrypt(decrypt) ColumnEncrypt(encrypt) ShrinkClause(shrink space)) ))))))",
       "/9.2.0///REBUILD FREEPOOLS@rebuild freepools|/9.2.0///FREEPOOLS@freepools 4|/11.1.0///LOB DECRYPT@decrypt|/11.1.0///LOB ENCRYPT@encrypt|/10.1.0///Shrink Clause@shrink space|/11.1.0///SHRINK clause in modify_LOB_storage_clauses@shrink space", ""},
      {"alter table tb modify varray vv (cache)",
       "Chunk(StmtList(Stmt(AlterTable(alter table QName(tb) ModifyVarrayColumnProperties(modify varray QName(vv) ( LobStorageParameters(Cache(cache)) ))))))",
       "", ""},
      {"alter table tb move",
       "AlterTable(alter table QName(tb) MoveTable(move))",
       "", ""},
      {"alter table tb move online tablespace x1 parallel 2",
       "Chunk(StmtList(Stmt(AlterTable(alter table QName(tb) MoveTable(move Online(online) TablespaceAttribute(tablespace QName(x1)) ParallelClause(parallel 2))))))",
       "", ""},
      {"alter table tb move compress",
       "MoveTable(move CompressionClause(compress))",
       "", ""},
  };
  // MOVE is complete on its own. What follows it belongs to the MoveTable node, with ONLINE first,
  // then attributes and PARALLEL, so TABLESPACE here is the target of the move and not a property
  // of the table beside it.
  zk7test::RunCases(*this, std::begin(cases), std::end(cases));
}

// Properties and clauses whose pieces come from the table storage rules.
TEST_F(OraGrammarAlterTable, TableStoragePieces) {
  // NOCACHE and CACHE print under the same node name and count as one kind of property, so the
  // pair gives the duplicate error; NOCACHE starts at column 16, which is why the shared text
  // fits. A column under MODIFY may leave out its type: "(c1 not null)" puts the constraint
  // straight after the name. KEEP INDEX in the DISABLE row gets two notes on the same words,
  // though one is enough after DROP PRIMARY KEY.
  const Case cases[] = {
      {"alter table tb nocache cache",
       "AlterTable(alter table QName(tb) Cache(nocache) Cache(cache))",
       "", kDuplicate},
      {"alter table tb enable row movement enable table lock",
       "AlterTable(alter table QName(tb) RowMovement(enable row movement) EnableTableLock(enable table lock))",
       "", ""},
      {"alter table tb no flashback archive",
       "AlterTable(alter table QName(tb) FlashbackArchive(no flashback archive))",
       "/11.1.0///[NO] FLASHBACK ARCHIVE@no flashback archive", ""},
      {"alter table tb result_cache (mode default)",
       "AlterTable(alter table QName(tb) ResultCache(result_cache ( ResultCacheMode(mode default) )))",
       "/11.2.0///RESULT_CACHE@result_cache (mode default)", ""},
      {"alter table tb enable validate primary key",
       "AlterTable(alter table QName(tb) EnableConstraint(Enable(enable) Validate(validate) Constraint(primary key)))",
       "", ""},
      {"alter table tb disable novalidate constraint cn cascade keep index",
       "Chunk(StmtList(Stmt(AlterTable(alter table QName(tb) EnableConstraint(Enable(disable) Validate(novalidate) Constraint(constraint QName(cn)) Cascade(cascade) IndexDisposition(keep index))))))",
       "/9.0.1///KEEP INDEX@keep index|/9.0.1///KEEP|DROP INDEX@keep index", ""},
      {"alter table tb modify (c1 not null)",
       "Chunk(StmtList(Stmt(AlterTable(alter table QName(tb) ModifyColumn(modify ( ColumnSpec(QName(c1) Constraint(not null)) ))))))",
       "", ""},
      {"alter table tb add (c1 number default 0 not null)",
       "Chunk(StmtList(Stmt(AlterTable(alter table QName(tb) AddColumnOrConstraint(add ( ColumnSpec(QName(c1) DataType(QName(number)) Default(default Expr(0)) Constraint(not null)) ))))))",
       "", ""},
      // SORT after a column name is the column's sort option, never its data type.
      {"alter table tb add (c1 sort)",
       "Chunk(StmtList(Stmt(AlterTable(alter table QName(tb) AddColumnOrConstraint(add ( ColumnSpec(QName(c1) ColumnSort(sort)) ))))))",
       "/10.1.0///SORT@sort", ""},
      {"alter table tb add xmlschemas (element el1)",
       "Chunk(StmtList(Stmt(AlterTable(alter table QName(tb) add Xmlschemas(xmlschemas ( SingleXmlSchemaSpec(XmlElement(element QName(el1))) ))))))",
       "/11.1.0///ADD|REMOVE XML schema(s)@add xmlschemas (element el1)|/11.1.0///Multiple XMLSCHEMAS support@xmlschemas (element el1)", ""},
      {"alter table tb drop unique (c1) cascade",
       "DropConstraint(drop Constraint(unique ( QName(c1) )) Cascade(cascade))",
       "", ""},
      {"alter table tb modify nested table nt return as value",
       "ModifyNestedTableColumnProperties(modify nested table QName(nt) ReturnLocatorOrValue(return as value))",
       "", ""},
      {"alter table tb split subpartition s1 values ('a') into (subpartition sa values ('a'), subpartition sb values "
       "('b'))",
       "Chunk(StmtList(Stmt(AlterTable(alter table QName(tb) Todo(split subpartition QName(s1) values ( Expr('a') ) into ( ListSubPartitionDescription(subpartition QName(sa) PartitionValues(values ( Expr('a') ))) , ListSubPartitionDescription(subpartition QName(sb) PartitionValues(values ( Expr('b') ))) ))))))",
       "/9.2.0///SPLIT SUBPARTITION clause@split subpartition s1 values ('a') into (subpartition sa values ('a'), subpartition sb values ('b'))", ""},
      {"alter table tb move tablespace ts1 lob (doc) store as (tablespace ts2)",
       "Chunk(StmtList(Stmt(AlterTable(alter table QName(tb) MoveTable(move TablespaceAttribute(tablespace QName(ts1)) LobColumnsStorage(lob ( QName(doc) ) store as ( LobStorageParameters(TablespaceAttribute(tablespace QName(ts2))) )))))))",
       "", ""},
      {"alter table tb modify default attributes lob (doc) (cache)",
       "ModifyDefaultAttributes(modify default attributes LobStorageColumnProperties(lob ( QName(doc) ) ( LobStorageParameters(LobParameter(Cache(cache))) )))",
       "////Omitted READS keyword@cache", ""},
      {"alter table tb modify lob (doc) (retention deduplicate compress high storage (initial 1m))",
       "LobStorageParameters(Retention(retention) Deduplicate(deduplicate) CompressionClause(compress high) StorageClause(storage (",
       "/9.2.0///RETENTION@retention|/11.1.0///LOB DEDUPLICATE@deduplicate|/11.1.0///LOB Compression clause@compress high", ""},
  };
  // The same LOB parameters print differently by place. CACHE under MODIFY DEFAULT ATTRIBUTES has
  // an extra LobParameter level and the note on the omitted READS, neither of which MODIFY LOB
  // gives. The last row cuts its tree text right after "storage (", so it says nothing about how
  // the size 1m is printed.
  zk7test::RunCases(*this, std::begin(cases), std::end(cases));
}

// The partition storage list after a LOB storage clause: entries with or
// without a comma between them, and a subpartition part.
TEST_F(OraGrammarAlterTable, PartitionStorageList) {
  // The list is part of LobColumnsStorage, not of the table: it opens after the LOB parameters are
  // closed but before that node ends. The subpartition part in turn sits inside the
  // PartitionDefinition of p2, so it applies to p2 and not to p1. The note on the omitted READS is
  // for CACHE alone: the first row has CACHE twice and NOCACHE once and expects two notes. The
  // last row checks that CREATE TABLE builds the same structure.
  const Case cases[] = {
      {"alter table tb lob (doc) store as (cache) (partition p1 lob (doc) store as (nocache) partition p2 lob (doc) store "
       "as (cache))",
       "Chunk(StmtList(Stmt(AlterTable(alter table QName(tb) LobColumnsStorage(lob ( QName(doc) ) store as ( LobStorageParameters(LobParameter(Cache(cache))) ) ( LobPartitionStorage(PartitionDefinition(partition QName(p1) LobColumnsStorage(lob ( QName(doc) ) store as ( LobStorageParameters(LobParameter(Cache(nocache))) )))) LobPartitionStorage(PartitionDefinition(partition QName(p2) LobColumnsStorage(lob ( QName(doc) ) store as ( LobStorageParameters(LobParameter(Cache(cache))) )))) ))))))",
       "////Omitted READS keyword@cache|////Omitted READS keyword@cache", ""},
      {"alter table tb lob (doc) store as (cache) (partition p1 lob (doc) store as (nocache), partition p2 lob (doc) "
       "store as (cache) (subpartition s1 lob (doc) store as (nocache)))",
       "Chunk(StmtList(Stmt(AlterTable(alter table QName(tb) LobColumnsStorage(lob ( QName(doc) ) store as ( LobStorageParameters(LobParameter(Cache(cache))) ) ( LobPartitionStorage(PartitionDefinition(partition QName(p1) LobColumnsStorage(lob ( QName(doc) ) store as ( LobStorageParameters(LobParameter(Cache(nocache))) )))) , LobPartitionStorage(PartitionDefinition(partition QName(p2) LobColumnsStorage(lob ( QName(doc) ) store as ( LobStorageParameters(LobParameter(Cache(cache))) )) ( SubPartitionDescriptionList(SubPartitionDescription(subpartition QName(s1) LobColumnsStorage(lob ( QName(doc) ) store as ( LobStorageParameters(LobParameter(Cache(nocache))) )))) ))) ))))))",
       "////Omitted READS keyword@cache|////Omitted READS keyword@cache", ""},
      {"create table tb (doc clob) lob (doc) store as (cache) (partition p1 lob (doc) store as (nocache))",
       "Chunk(StmtList(Stmt(CreateTable(create table QName(tb) ( RelationalProperties(ColumnSpec(QName(doc) DataType(QName(clob)))) ) LobColumnsStorage(lob ( QName(doc) ) store as ( LobStorageParameters(LobParameter(Cache(cache))) ) ( LobPartitionStorage(PartitionDefinition(partition QName(p1) LobColumnsStorage(lob ( QName(doc) ) store as ( LobStorageParameters(LobParameter(Cache(nocache))) )))) ))))))",
       "/8.0.5///CLOB@clob|////Omitted READS keyword@cache", ""},
  };
  // The split literals need their trailing blanks here too; without the one after STORE the first
  // statement would read "storeas" and no longer be a LOB storage clause.
  zk7test::RunCases(*this, std::begin(cases), std::end(cases));
}

// Valid statements that several rules can start must end with one reading:
// no ambiguity message, no other message.
TEST_F(OraGrammarAlterTable, ValidStatementsParseWithoutMessages) {
  // Each statement tests a point where one clause could take words of the next. In "modify
  // constraint cn enable enable table lock" the first ENABLE is the state of the constraint and
  // the second begins the table lock property; in "merge partitions pa, pb update global indexes
  // parallel 4" the INTO part is left out and the index clause follows at once. A rule change that
  // makes such a border ambiguous should show here as a message, even where the resulting tree
  // looks right.
  const char* const inputs[] = {
      "alter table tb add overflow pctfree 5 pctused 10 logging",
      "alter table tb mapping table allocate extent deallocate unused",
      "alter table tb overflow allocate extent",
      "alter table tb drop primary key drop column c1",
      "alter table tb add overflow logging",
      "alter table tb modify default attributes overflow pctfree 5 pctused 6 tablespace ts",
      "alter table tb modify default attributes overflow logging pctfree 5",
      "alter table tb modify constraint cn enable enable table lock",
      "alter table tb modify primary key disable disable all triggers",
      "alter table tb modify partition p1 overflow logging",
      "alter table tb merge partitions pa, pb update global indexes parallel 4",
      "alter table tb truncate partition for (1, 2)",
      "alter table tb add supplemental log data (all) columns, supplemental log group grp (c1)",
      "alter table tb drop supplemental log group grp, supplemental log data (primary key) columns",
      "alter table tb enable table lock enable all triggers disable table lock",
      "alter table tb noparallel logging",
      "alter table tb coalesce mapping table including col1 overflow tablespace x1",
      "alter table tb drop column c1 checkpoint 10",
      "alter table tb set unused (c1, c2) invalidate cascade constraints",
  };
  // Version notes are not compared in this loop, so statements with MAPPING TABLE or SUPPLEMENTAL
  // LOG belong here although other tests expect notes for those clauses.
  for (const char* in : inputs) {
    // EXPECT, not ASSERT, lets the loop go on after a failure, so one run shows every statement
    // that broke; the statement and its messages are printed with it.
    EXPECT_TRUE(Parse(in)) << in << " " << Messages();
    // Acceptance by Parse does not imply silence: the statement after this loop parses and still
    // carries an error from the deferred check. An empty message text has to be asked for
    // separately.
    EXPECT_EQ(Messages(), "") << in;
    // With start position 0, rfind tries just the beginning of the tree, so this is a starts-with
    // test that yields 0 on a match and npos otherwise. The prefix ends with the blank after
    // QName(tb), which requires at least one clause to follow in the same AlterTable node. It does
    // not say which clause; the tables above check the shapes.
    EXPECT_EQ(Tree().rfind("Chunk(StmtList(Stmt(AlterTable(alter table QName(tb) ", 0), 0u) << in << " " << Tree();
  }
  // One reading; the deferred check then refuses the pair of clauses.
  EXPECT_TRUE(Parse("alter table tb overflow allocate extent deallocate unused"));
  // OVERFLOW keeps both attributes, so they meet under one owner and are refused. "alter table tb
  // overflow allocate extent " is 40 characters long, so DEALLOCATE UNUSED covers columns 41 to
  // 57. The similar statement with MAPPING TABLE in the list above passes, because that clause
  // keeps one attribute and leaves the other to the table.
  EXPECT_EQ(Messages(), "1:ERROR line 1, col 41, ending_line 1, ending_col 57: Cannot specify both DEALLOCATE and ALLOCATE");
}

// These are syntax errors, unlike the repeated clauses earlier, which parse and are refused by a
// check. Together they fix the lower limits of the optional parts: a grammar rule that is loosened
// too far makes one of them acceptable.
TEST_F(OraGrammarAlterTable, BrokenStatementsAreRejected) {
  // Each entry lacks one required part or has one too many. The bare table name has no clause at
  // all, DROP PARTITION names no partition, SPLIT has neither AT nor VALUES, the LOB parameter
  // list is empty, and READ needs ONLY or WRITE. A second REKEY or a MOVE after MOVE PARTITION
  // shows that these forms do not continue as a free list of properties.
  const char* const inputs[] = {
      "alter table tb",
      "alter table tb rekey rekey",
      "alter table tb drop partition",
      "alter table tb split partition p1 into (partition pa, partition pb)",
      "alter table tb modify lob (doc) ()",
      "alter table tb read",
      "alter table tb move partition p1 move",
  };
  // The statements run one after another on one fixture, so a rejected one must not disturb the
  // next; each has to fail for its own reason.
  for (const char* in : inputs) {
    // If a statement is accepted by mistake, the printed tree shows how the parser read it, which
    // points to the rule that became too loose.
    EXPECT_FALSE(Parse(in)) << in << " " << Tree();
    // A failed parse alone would also fit a refusal for another reason, so the syntax message
    // itself is looked for. Just its beginning is matched, anywhere in the text: the list of
    // expected tokens that follows differs by statement and changes whenever the grammar gains an
    // alternative.
    EXPECT_NE(Messages().find("1:Expecting"), std::string::npos) << in << " " << Messages();
  }
}
