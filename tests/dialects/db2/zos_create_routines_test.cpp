// The DB2 for z/OS CREATE FUNCTION and CREATE PROCEDURE statements: the
// parameter declarations, RETURNS, the option lists with their
// duplicate-clause entries and notes, a RETURN among the options, the body.
#include <string>

#include "zos_fixture.h"

namespace zk7test {
namespace {

// The name is also defined in the test of the object statements; the unnamed namespace keeps each
// copy private to its own source file, so the two do not clash at link time.
constexpr char kDuplicate[] = "1:duplicate or conflicting clause, which is (already) specified on line 1, ";

// Options keep their source order as direct children of FunctionBody, next to the StmtList of the
// RETURN. Parameters come in several shapes: A INTEGER puts the name before a DataType, a lone
// INTEGER in the declaration gives a DataType only, and the same word in SOURCE F2 (INTEGER) gives
// a plain QName. Empty parentheses become ParamDeclListEmpty.
TEST_F(ZosFixture, CreateFunction) {
  // Repeating LANGUAGE SQL is reported even though both values are equal, with column 48 being the
  // first LANGUAGE. CALLED ON NULL INPUT and RETURNS NULL ON NULL INPUT share the OnNullInput
  // node, and the message points at CALLED in column 40. A RETURN ahead of LANGUAGE SQL causes a
  // version note but no message. One clause may bring several notes, as QUALIFIER does here.
  RunCases(
      *this,
      {
          {"CREATE FUNCTION F1 (A INTEGER) RETURNS INTEGER LANGUAGE SQL RETURN A + 1",
           "CreateFunction(CREATE FunctionBody(FUNCTION QName(F1) ( ParamDeclList(ParamDeclItem(A "
           "DataType(QName(INTEGER)))) ) Returns(RETURNS DataType(QName(INTEGER))) Todo(LANGUAGE SQL) "
           "StmtList(Stmt(ReturnStmt(RETURN Expr(Expr(QName(A)) + Expr(1)))))))",
           "", ""},
          {"CREATE FUNCTION F1 (INTEGER) RETURNS INTEGER EXTERNAL NAME 'F1' LANGUAGE C PARAMETER STYLE SQL NO SQL "
           "FENCED",
           "CreateFunction(CREATE FunctionBody(FUNCTION QName(F1) ( "
           "ParamDeclList(ParamDeclItem(DataType(QName(INTEGER)))) ) Returns(RETURNS DataType(QName(INTEGER))) "
           "ExternalName(EXTERNAL NAME 'F1') Todo(LANGUAGE C) ExternalCallingConvention(PARAMETER STYLE SQL) "
           "ReadsModifiesSqlData(NO SQL) FencedClause(FENCED)))",
           "", ""},
          {"CREATE FUNCTION F1 (A INTEGER) RETURNS INTEGER LANGUAGE SQL LANGUAGE SQL RETURN 1",
           "CreateFunction(CREATE FunctionBody(FUNCTION QName(F1) ( ParamDeclList(ParamDeclItem(A "
           "DataType(QName(INTEGER)))) ) Returns(RETURNS DataType(QName(INTEGER))) Todo(LANGUAGE SQL) Todo(LANGUAGE "
           "SQL) StmtList(Stmt(ReturnStmt(RETURN Expr(1))))))",
           "", std::string(kDuplicate) + "col 48, offset 47"},
          // Two forms of the same option conflict.
          {"CREATE FUNCTION F1 (A INT) RETURNS INT CALLED ON NULL INPUT RETURNS NULL ON NULL INPUT RETURN 1",
           "CreateFunction(CREATE FunctionBody(FUNCTION QName(F1) ( ParamDeclList(ParamDeclItem(A "
           "DataType(QName(INT)))) ) Returns(RETURNS DataType(QName(INT))) OnNullInput(CALLED ON NULL INPUT) "
           "OnNullInput(RETURNS NULL ON NULL INPUT) StmtList(Stmt(ReturnStmt(RETURN Expr(1))))))",
           "", std::string(kDuplicate) + "col 40, offset 39"},
          {"CREATE FUNCTION F1 () RETURNS TABLE (A INT, B CHAR(10)) EXTERNAL NAME X LANGUAGE C QUALIFIER Q",
           "CreateFunction(CREATE FunctionBody(FUNCTION QName(F1) ParamDeclListEmpty(( )) "
           "Returns(RETURNS DataType(Table(TABLE ( RelationalProperties(ColumnSpec(A DataType(QName(INT))) , "
           "ColumnSpec(B DataType(QName(CHAR) ( Size(10) )))) )))) ExternalName(EXTERNAL NAME X) Todo(LANGUAGE C) "
           "Todo(QUALIFIER Q)))",
           "/9.1.0//QUALIFIER clause|/10.0.0//QUALIFIER clause in CREATE FUNCTION", ""},
          // A RETURN before further options is one of them.
          {"CREATE FUNCTION F1 (A INT) RETURNS INT RETURN 1 LANGUAGE SQL",
           "CreateFunction(CREATE FunctionBody(FUNCTION QName(F1) ( ParamDeclList(ParamDeclItem(A "
           "DataType(QName(INT)))) ) Returns(RETURNS DataType(QName(INT))) StmtList(Stmt(ReturnStmt(RETURN "
           "Expr(1)))) Todo(LANGUAGE SQL)))",
           "/0/10.0.0/From v10 RETURN statement (SQL-function-body) must be the last", ""},
          {"CREATE FUNCTION F1 (A INT) RETURNS INT CAST FROM SMALLINT EXTERNAL NAME 'X' SOURCE F2 (INTEGER)",
           "CreateFunction(CREATE FunctionBody(FUNCTION QName(F1) ( ParamDeclList(ParamDeclItem(A "
           "DataType(QName(INT)))) ) Returns(RETURNS DataType(QName(INT)) Todo(CAST FROM DataType(QName(SMALLINT)))) "
           "ExternalName(EXTERNAL NAME 'X') Todo(SOURCE QName(F2) ( ParamDeclList(ParamDeclItem(QName(INTEGER))) "
           "))))",
           "", ""},
      });
}

// The body is a StmtList after the options, whether it is a BEGIN block or a single SET statement;
// inside a block the semicolon belongs to the inner StmtList. A procedure without a parameter list
// has no node in its place, unlike the empty parentheses of a function.
TEST_F(ZosFixture, CreateProcedure) {
  // Both DECIMAL(15,2) options stay in the tree and each brings its own version note, so the note
  // appears twice while the duplicate message appears once, at the first DECIMAL in column 64.
  RunCases(
      *this,
      {
          {"CREATE PROCEDURE P1 (IN A INT, OUT B VARCHAR(10)) LANGUAGE SQL DECIMAL(15,2) DECIMAL(15,2) BEGIN SET B = "
           "'X'; END",
           "CreateProcedure(CREATE ProcedureBody(PROCEDURE QName(P1) ( ParamDeclList(ParamDeclItem(IN A "
           "DataType(QName(INT))) , ParamDeclItem(OUT B DataType(QName(VARCHAR) ( Size(10) )))) ) Todo(LANGUAGE SQL) "
           "Todo(DECIMAL ( 15 , 2 )) Todo(DECIMAL ( 15 , 2 )) StmtList(Stmt(Block(BEGIN "
           "StmtList(Stmt(AssignStmt(SET AssignList(Assign(Lhs(QName(B)) = Rhs(Expr('X')))))) ;) END)))))",
           "/9.1.0//DECIMAL clause|/9.1.0//DECIMAL clause", std::string(kDuplicate) + "col 64, offset 63"},
          {"CREATE PROCEDURE P1 RESULT SET 1 EXTERNAL NAME P1 LANGUAGE COBOL COMMIT ON RETURN YES VERSION V1",
           "CreateProcedure(CREATE ProcedureBody(PROCEDURE QName(P1) Todo(RESULT SET 1) ExternalName(EXTERNAL NAME "
           "P1) Todo(LANGUAGE COBOL) CommitOnReturn(COMMIT ON RETURN YES) RoutineVersion(VERSION V1)))",
           "/0/8.1.0/SET|/9.1.0//VERSION", ""},
          {"CREATE PROCEDURE P1 (INOUT X INT) LANGUAGE SQL SET X = X + 1",
           "CreateProcedure(CREATE ProcedureBody(PROCEDURE QName(P1) ( ParamDeclList(ParamDeclItem(INOUT X "
           "DataType(QName(INT)))) ) Todo(LANGUAGE SQL) StmtList(Stmt(AssignStmt(SET AssignList(Assign(Lhs(QName(X)) "
           "= Rhs(Expr(Expr(QName(X)) + Expr(1))))))))))",
           "", ""},
      });
}

// Forms of realistic scripts: a labelled compound body, here and in ALTER
// PROCEDURE ... REPLACE with character parameters; RESTRICT alone; a ROWID
// column GENERATED ALWAYS without AS IDENTITY.
TEST_F(ZosFixture, RealisticRoutineFormsParse) {
  // No trees are pinned here, only that the statements are accepted. Neighbouring string literals
  // are joined by the language, so the comma after each complete statement matters: without it two
  // statements would silently become one.
  for (const char* sql : {
           "CREATE PROCEDURE P (IN A INT) LANGUAGE SQL P1: BEGIN SET A = 1; END P1",
           "ALTER PROCEDURE P REPLACE VERSION V2 (IN R CHAR(3), OUT N INTEGER) LANGUAGE SQL BEGIN GET DIAGNOSTICS "
           "N = ROW_COUNT; END",
           "ALTER FUNCTION F RESTRICT",
           "CREATE TABLE T (R ROWID NOT NULL GENERATED ALWAYS, S ROWID GENERATED BY DEFAULT)",
       }) {
    // Success of the parse and an empty message list are checked separately, because a statement
    // can have a complete tree and still bring messages, as the duplicate options above do. Both
    // checks let the loop go on after a failure and print the statement concerned.
    EXPECT_TRUE(Parse(sql)) << sql;
    EXPECT_EQ(Messages(), "") << sql;
  }
}

}  // namespace
}  // namespace zk7test
