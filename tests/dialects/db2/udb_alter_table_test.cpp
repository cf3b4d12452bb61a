// The DB2 LUW ALTER TABLE grammar: the table-level alterations, the column
// clauses and the data-partition clauses, with their trees, categories,
// notes, duplicate-clause and other messages.
#include "udb_fixture.h"

namespace {

using zk7test::RunCases;
using zk7test::UdbFixture;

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

TEST_F(UdbFixture, AlterTableConstraints) {
  // Constraint categories of DROP and ALTER (34 for a bare CONSTRAINT name),
  // the old form without ADD (deprecated, no category) and RESTRICT refused as
  // a constraint name.
  show_categories = true;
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
       "AlterTable(ALTER TABLE QName(t) DropConstraint(DROP Constraint#36(UNIQUE RESTRICT)))",
       "", "1:Not expecting CASCADE or RESTRICT as a constraint name"},
  });
}

TEST_F(UdbFixture, AlterTableQueriesAndKeys) {
  // Materialized-query clauses (the SET forms deprecated, DROP [MATERIALIZED]
  // QUERY once), RESTRICT ON DROP, partitioning keys, distribution and
  // security policies; SECURITY POLICY without a name is a syntax error.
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
       "-",
       "", "1:Expecting: "},
  });
}

}  // namespace
