// PL/SQL declarations, types, pragmas, packages, object types, loops, cursor
// statements, routines and call specifications through the deep parse.
// (Names, expressions, conditions and data types come from small temporary
// rules until their own rules land: a name is its bare identifier, a
// condition reads as "x1 = 1" spread over its parent, a data type is a bare
// type name. Single letters such as c, t, p or e are keywords of the lexer,
// so the names here are longer.)
#include <gtest/gtest.h>

#include <string>

#include "ora_grammar_fixture.h"

namespace zk7test {
namespace {

// All tests here share this fixture and so one suite name, which means that their own names must
// differ. Block wraps declarations: "vv number := 1;" becomes "declare vv number := 1; begin null;
// end;". The argument brings its own closing semicolon, since none is added. The wrapper has a
// lone NULL and no END label, and the event tests with an expected 0 show that it registers
// nothing itself, so a count belongs to the declaration passed in.
struct W4Plsql : OraGrammarFixture {
  // Parses a declaration inside an anonymous block.
  std::string Block(const std::string& decls) { return "declare " + decls + " begin null; end;"; }
};

// The expected text is an exact part of the printed tree. Neighbouring string literals are joined
// by the compiler, so breaks in the middle of a word, such as b and egin, leave no gap. DECLARE
// and the closing semicolons are children of DeclSet beside the declarations. With a conditional
// data type the place of the semicolon decides the shape: in "$then number; $else date; $end" it
// is printed inside CondCompItem, and in "$end := 1;" it follows the whole VariableDecl.
TEST_F(W4Plsql, VariableConstantExceptionCursorDeclarations) {
  const Case cases[] = {
      {"declare vv number; begin null; end;", "Chunk(StmtList(Stmt(Block(StmtList(Stmt(DeclSet(declare VariableDecl(QName(vv) DataType(QName(number))) ;))) b"
       "egin StmtList(Stmt(NullStmt(null)) ;) end)) ;))", "", ""},
      // A lone NULL is the init clause; NOT NULL only before a default.
      {"declare vv number null; begin null; end;", "Chunk(StmtList(Stmt(Block(StmtList(Stmt(DeclSet(declare VariableDecl(QName(vv) DataType(QName(number)) Constra"
       "int#35(null)) ;))) begin StmtList(Stmt(NullStmt(null)) ;) end)) ;))", "", ""},
      {"declare vv number not null := 1; begin null; end;",
       "Chunk(StmtList(Stmt(Block(StmtList(Stmt(DeclSet(declare VariableDecl(QName(vv) DataType(QName(number)) Constra"
       "int#35(not null) Default(:= Expr#212(1))) ;))) begin StmtList(Stmt(NullStmt(null)) ;) end)) ;))", "", ""},
      {"declare vv number default 1; begin null; end;", "Chunk(StmtList(Stmt(Block(StmtList(Stmt(DeclSet(declare VariableDecl(QName(vv) DataType(QName(number)) Default"
       "(default Expr#212(1))) ;))) begin StmtList(Stmt(NullStmt(null)) ;) end)) ;))", "", ""},
      {"declare ww integer range 1 .. 10 := 5; begin null; end;",
       "Chunk(StmtList(Stmt(Block(StmtList(Stmt(DeclSet(declare VariableDecl(QName(ww) DataType(QName(integer)) Constr"
       "aint#43(range Expr#212(SemanticInteger(1)) .. Expr#212(SemanticInteger(10))) Default(:= Expr#212(5))) ;))) beg"
       "in StmtList(Stmt(NullStmt(null)) ;) end)) ;))",
       "", ""},
      {"declare language date; begin null; end;", "Chunk(StmtList(Stmt(Block(StmtList(Stmt(DeclSet(declare VariableDecl(QName(language) DataType(QName(date))) ;)"
       ")) begin StmtList(Stmt(NullStmt(null)) ;) end)) ;))", "",
       "3:The name of the identifier might conflict with a keyword"},
      {"declare external date; begin null; end;", "Chunk(StmtList(Stmt(Block(StmtList(Stmt(DeclSet(declare VariableDecl(QName(external) DataType(QName(date))) ;)"
       ")) begin StmtList(Stmt(NullStmt(null)) ;) end)) ;))", "",
       "3:The name of the identifier might conflict with a keyword"},
      {"declare cc constant number := 1; begin null; end;",
       "Chunk(StmtList(Stmt(Block(StmtList(Stmt(DeclSet(declare ConstantDecl(QName(cc) constant DataType(QName(number)"
       ") Default(:= Expr#212(1))) ;))) begin StmtList(Stmt(NullStmt(null)) ;) end)) ;))", "", ""},
      {"declare cc constant number not null := 1; begin null; end;",
       "Chunk(StmtList(Stmt(Block(StmtList(Stmt(DeclSet(declare ConstantDecl(QName(cc) constant DataType(QName(number)"
       ") Constraint#35(not null) Default(:= Expr#212(1))) ;))) begin StmtList(Stmt(NullStmt(null)) ;) end)) ;))", "", ""},
      // A constant without initial value is built with an information note.
      {"declare cc constant number; begin null; end;", "Chunk(StmtList(Stmt(Block(StmtList(Stmt(DeclSet(declare ConstantDecl(QName(cc) constant DataType(QName(number)"
       ")) ;))) begin StmtList(Stmt(NullStmt(null)) ;) end)) ;))", "",
       "3:Constants without initializer reserved for Oracle standard packages"},
      {"declare err1 exception; begin null; end;", "Chunk(StmtList(Stmt(Block(StmtList(Stmt(DeclSet(declare ExceptionDecl(QName(err1) DataType#50(QName(exception)"
       ")) ;))) begin StmtList(Stmt(NullStmt(null)) ;) end)) ;))",
       "", ""},
      {"declare cursor cur1 is select aa from tab1; begin null; end;",
       "Chunk(StmtList(Stmt(Block(StmtList(Stmt(DeclSet(declare CursorSpec(cursor QName(cur1) is Expr#232(SelectClause"
       "(select SelectListClause(SelectList(SelectItem(Expr#204(QName(aa)))))) From(from TableRefList(TableRef(Expr#20"
       "5(QName(tab1))))))) ;))) begin StmtList(Stmt(NullStmt(null)) ;) end)) ;))", "", ""},
      {"declare cursor cur1 (pp number) return tab1; begin null; end;",
       "Chunk(StmtList(Stmt(Block(StmtList(Stmt(DeclSet(declare CursorSpec(cursor QName(cur1) ( ParamDeclList(ParamDec"
       "lItem(QName(pp) DataType(QName(number)))) ) Returns(return DataType(QName(tab1)))) ;))) begin StmtList(Stmt(Nu"
       "llStmt(null)) ;) end)) ;))", "", ""},
      {"declare cursor cur1 return tab1 is select aa from tab1; begin null; end;",
       "Chunk(StmtList(Stmt(Block(StmtList(Stmt(DeclSet(declare CursorSpec(cursor QName(cur1) Returns(return DataType("
       "QName(tab1))) is Expr#232(SelectClause(select SelectListClause(SelectList(SelectItem(Expr#204(QName(aa)))))) F"
       "rom(from TableRefList(TableRef(Expr#205(QName(tab1))))))) ;))) begin StmtList(Stmt(NullStmt(null)) ;) end)) ;)"
       ")", "", ""},
      // A conditional data type carries the ';' inside its branches.
      {"declare vv $if x1 = 1 $then number; $else date; $end begin null; end;",
       "Chunk(StmtList(Stmt(Block(StmtList(Stmt(DeclSet(declare VariableDecl(QName(vv) DataType(CondCompIf($if Expr#40"
       "(Expr#204(QName(x1)) = Expr#212(1)) $then CondCompItem(DataType(QName(number)) ;) CondCompElse($else CondCompI"
       "tem(DataType(QName(date)) ;)) $end)))))) begin StmtList(Stmt(NullStmt(null)) ;) end)) ;))",
       "", ""},
      {"declare vv $if x1 = 1 $then number $elsif x1 = 2 $then $error 'no' $end $else date $end := 1; begin null; end;",
       "Chunk(StmtList(Stmt(Block(StmtList(Stmt(DeclSet(declare VariableDecl(QName(vv) DataType(CondCompIf($if Expr#40"
       "(Expr#204(QName(x1)) = Expr#212(1)) $then CondCompItem(DataType(QName(number))) CondCompElsif($elsif Expr#40(E"
       "xpr#204(QName(x1)) = Expr#212(2)) $then CondCompItem(CondCompError($error Expr#209('no') $end))) CondCompElse("
       "$else CondCompItem(DataType(QName(date)))) $end)) Default(:= Expr#212(1))) ;))) begin StmtList(Stmt(NullStmt(n"
       "ull)) ;) end)) ;))",
       "", ""},
      {"declare $if x1 = 1 $then vv number := 1 $else vv date $end; begin null; end;",
       "Chunk(StmtList(Stmt(Block(StmtList(Stmt(DeclSet(declare VariableDecl(CondCompIf($if Expr#40(Expr#204(QName(x1)"
       ") = Expr#212(1)) $then CondCompItem(VariableDecl(QName(vv) DataType(QName(number)) Default(:= Expr#212(1)))) C"
       "ondCompElse($else CondCompItem(VariableDecl(QName(vv) DataType(QName(date))))) $end)) ;))) begin StmtList(Stmt"
       "(NullStmt(null)) ;) end)) ;))",
       "", ""},
  };
  // With the flag on, the tree text adds # and a number to nodes that carry a category. It tells
  // apart nodes of the same name, for example Constraint#35(not null) and Constraint#43(range
  // ...). Without this line the rows that contain such numbers would not be found in the tree.
  // Some nodes print bare even then, as VariableDecl and DataType(QName(number)) do.
  show_categories = true;
  // A message in the last field does not mean that the declaration was refused. The rows for
  // language, external and the constant without a value expect a whole tree together with a
  // message, whose text includes the number in front. The loop in ObjectTypes shows how the four
  // fields of a row are meant to be compared: the tree as a part, the notes and messages as a
  // whole.
  RunCases(*this, std::begin(cases), std::end(cases));
}

// Check event 16 (initial value against the declared size) is registered
// for constants with a value and for variables with an init clause, but not
// inside the branches of a conditional declaration.
// Keywords turned into names by the declarations.
TEST_F(W4Plsql, TokenKindsOfDeclarations) {
  // KindOf is given the source text of a token and answers for the input parsed last, so a lookup
  // stands right after its own Parse. ASSERT_TRUE ends the test when a parse fails, because a kind
  // read after that would say nothing about the declaration.
  ASSERT_TRUE(Parse("declare err1 exception; begin null; end;"));
  // The word EXCEPTION takes the place of the type name in the declaration, printed as
  // DataType#50(QName(exception)), and its token becomes RPT_KeywordIdentifier. A name that is
  // being declared, like language below, gets RPT_Identifier_ instead. The cast gives both sides
  // the same unsigned type for the comparison.
  EXPECT_EQ(KindOf("exception"), static_cast<unsigned int>(RPT_KeywordIdentifier));
  ASSERT_TRUE(Parse("declare language date; begin null; end;"));
  // LANGUAGE is a keyword elsewhere, for instance in the LANGUAGE JAVA clause of a call
  // specification. Where a variable name is due it counts as a plain identifier, and the parse
  // still succeeds, with the message about a keyword conflict that the declaration test above
  // expects.
  EXPECT_EQ(KindOf("language"), static_cast<unsigned int>(RPT_Identifier_));
  ASSERT_TRUE(Parse("create function 'fn' return number is begin return 1; end;"));
  // The lookup text includes the quotes, since they are part of the token. A routine name in
  // single quotes counts as an identifier and not as a string, which matches the tree text
  // QName('fn') in FunctionsAndProcedures.
  EXPECT_EQ(KindOf("'fn'"), static_cast<unsigned int>(RPT_Identifier_));
  ASSERT_TRUE(Parse("create type tt as object (static number)"));
  // STATIC can open a method, as in "static procedure pr". Here a type name follows it directly,
  // so it is read as the name of an attribute of type number, and its token must end up as an
  // identifier. ObjectTypes has a similar case with "member number".
  EXPECT_EQ(KindOf("static"), static_cast<unsigned int>(RPT_Identifier_));
}

// What counts is whether an init clause stands on the declaration itself. "vv number null;" gives
// 1 because a lone NULL is such a clause, while "ww integer range 1 .. 3;" gives 0 because a range
// is not. With conditional text, "$if x1 = 1 $then vv number := 1 $end;" gives 0, as the value
// lies inside the branch, and "vv $if x1 = 1 $then number $end := 1;" gives 1, as the value comes
// after $end.
TEST_F(W4Plsql, InitialValueCheckEvents) {
  const struct {
    const char* decls;
    // How far one parse of decls moves the counter, not a total. It is unsigned long like the
    // variable before in the loop, so that the subtraction and the comparison stay within one
    // type.
    unsigned long events;
  } cases[] = {
      {"vv number;", 0},
      {"vv number := 1;", 1},
      {"vv number null;", 1},
      {"vv number not null := 1;", 1},
      {"ww integer range 1 .. 3;", 0},
      {"ww integer range 1 .. 3 := 2;", 1},
      {"cc constant number := 1;", 1},
      {"cc constant number;", 0},
      {"$if x1 = 1 $then vv number := 1 $end;", 0},
      {"vv $if x1 = 1 $then number $end := 1;", 1},
  };
  for (const auto& c : cases) {
    // The counter is read before the parse so that the difference covers this row alone. The loop
    // does not reset it, and a counter that runs on would stand at 2 after the third row, though
    // that row added just 1.
    unsigned long before = EventsRegistered();
    // EXPECT_TRUE keeps the loop going, so one refused declaration does not hide the results of
    // the rows after it. On failure the declaration and the parser's messages are printed.
    EXPECT_TRUE(Parse(Block(c.decls))) << c.decls << " " << Messages();
    EXPECT_EQ(EventsRegistered() - before, c.events) << c.decls;
  }
}

// The number after DataType shows which kind of type was recognised. TABLE OF number with no INDEX
// BY prints DataType#42, INDEX BY pls_integer or binary_integer prints DataType#43, and INDEX BY
// varchar or date prints DataType#44. REF CURSOR leaves TypeSpec altogether: it gives a
// CursorDecl, with DataType#37 when weak and DataType#38 when RETURN follows. VARRAY, ARRAY and
// VARYING ARRAY share DataType#41, and plain ARRAY adds a note of its own.
TEST_F(W4Plsql, TypeAndSubtypeDeclarations) {
  const Case cases[] = {
      {"declare subtype st1 is number range 1 .. 9 not null; begin null; end;",
       "Chunk(StmtList(Stmt(Block(StmtList(Stmt(DeclSet(declare TypeSpec(subtype QName(st1) is DataType#35(DataType(QN"
       "ame(number)) Constraint#43(range Expr#212(SemanticInteger(1)) .. Expr#212(SemanticInteger(9))) Constraint#35(n"
       "ot null))) ;))) begin StmtList(Stmt(NullStmt(null)) ;) end)) ;))",
       "/7.1.0///SUBTYPE@subtype st1 is number range 1 .. 9 not null;", ""},
      {"declare subtype st1 is varchar range 'a' .. 3; begin null; end;",
       "Chunk(StmtList(Stmt(Block(StmtList(Stmt(DeclSet(declare TypeSpec(subtype QName(st1) is DataType#35(DataType(QN"
       "ame(varchar)) Constraint#43(range Expr#209('a') .. Expr#212(3)))) ;))) begin StmtList(Stmt(NullStmt(null)) ;) "
       "end)) ;))",
       "/7.1.0///SUBTYPE@subtype st1 is varchar range 'a' .. 3;", ""},
      {"declare subtype st1 is $if x1 = 1 $then number; $else date; $end begin null; end;",
       "Chunk(StmtList(Stmt(Block(StmtList(Stmt(DeclSet(declare TypeSpec(subtype QName(st1) is DataType#35(DataType(Co"
       "ndCompIf($if Expr#40(Expr#204(QName(x1)) = Expr#212(1)) $then CondCompItem(DataType(QName(number)) ;) CondComp"
       "Else($else CondCompItem(DataType(QName(date)) ;)) $end))))))) begin StmtList(Stmt(NullStmt(null)) ;) end)) ;))",
       "/7.1.0///SUBTYPE@subtype st1 is $if x1 = 1 $then number; $else date; $end", ""},
      {"declare type tt is table of number index by pls_integer; begin null; end;",
       "Chunk(StmtList(Stmt(Block(StmtList(Stmt(DeclSet(declare TypeSpec(type QName(tt) is DataType#43(table of DataTy"
       "pe(QName(number)) Index(index by DataType(QName(pls_integer))))) ;))) begin StmtList(Stmt(NullStmt(null)) ;) e"
       "nd)) ;))",
       "/7.2.0///Index-by Table@type tt is table of number index by pls_integer|/9.2.0///PLS_INTEGER@pls_integer|"
       "/7.3.0///PLS_INTEGER@pls_integer",
       ""},
      {"declare type tt is table of number index by binary_integer; begin null; end;",
       "Chunk(StmtList(Stmt(Block(StmtList(Stmt(DeclSet(declare TypeSpec(type QName(tt) is DataType#43(table of DataTy"
       "pe(QName(number)) Index(index by DataType(QName(binary_integer))))) ;))) begin StmtList(Stmt(NullStmt(null)) ;"
       ") end)) ;))", "/7.2.0///Index-by Table@type tt is table of number index by binary_integer",
       ""},
      {"declare type tt is table of number index by varchar; begin null; end;",
       "Chunk(StmtList(Stmt(Block(StmtList(Stmt(DeclSet(declare TypeSpec(type QName(tt) is DataType#44(table of DataTy"
       "pe(QName(number)) Index(index by DataType(QName(varchar))))) ;))) begin StmtList(Stmt(NullStmt(null)) ;) end))"
       " ;))",
       "/9.2.0///Associative Array@type tt is table of number index by varchar", ""},
      // The index type is checked; the declaration is built all the same.
      {"declare type tt is table of number index by date; begin null; end;",
       "Chunk(StmtList(Stmt(Block(StmtList(Stmt(DeclSet(declare TypeSpec(type QName(tt) is DataType#44(table of DataTy"
       "pe(QName(number)) Index(index by DataType(QName(date))))) ;))) begin StmtList(Stmt(NullStmt(null)) ;) end)) ;)"
       ")",
       "/9.2.0///Associative Array@type tt is table of number index by date", "1:Unsupported table index type"},
      {"declare type tt is table of number index by pls_integer not null; begin null; end;",
       "Chunk(StmtList(Stmt(Block(StmtList(Stmt(DeclSet(declare TypeSpec(type QName(tt) is DataType#43(table of DataTy"
       "pe(QName(number)) Index(index by DataType(QName(pls_integer)) Constraint#35(not null)))) ;))) begin StmtList(S"
       "tmt(NullStmt(null)) ;) end)) ;))",
       "/7.2.0///Index-by Table@type tt is table of number index by pls_integer not null|/9.2.0///PLS_INTEGER@pls_integer|"
       "/7.3.0///PLS_INTEGER@pls_integer|0////[NOT] NULL constraint following INDEX BY data-type clause@not null",
       ""},
      {"declare type tt is table of number not null; begin null; end;",
       "Chunk(StmtList(Stmt(Block(StmtList(Stmt(DeclSet(declare TypeSpec(type QName(tt) is DataType#42(table of DataTy"
       "pe(QName(number)) Constraint#35(not null))) ;))) begin StmtList(Stmt(NullStmt(null)) ;) end)) ;))",
       "/8.0.5///Nested Table@type tt is table of number not null", ""},
      {"declare type tt as varray(10) of number; begin null; end;",
       "Chunk(StmtList(Stmt(Block(StmtList(Stmt(DeclSet(declare TypeSpec(type QName(tt) as DataType#41(varray ( Size(1"
       "0) ) of DataType(QName(number)))) ;))) begin StmtList(Stmt(NullStmt(null)) ;) end)) ;))",
       "/8.0.5///VARRAY type@type tt as varray(10) of number", ""},
      {"declare type tt is array(10) of number; begin null; end;",
       "Chunk(StmtList(Stmt(Block(StmtList(Stmt(DeclSet(declare TypeSpec(type QName(tt) is DataType#41(array ( Size(10"
       ") ) of DataType(QName(number)))) ;))) begin StmtList(Stmt(NullStmt(null)) ;) end)) ;))",
       "/8.0.5///VARRAY type@type tt is array(10) of number|0////ARRAY instead of VARRAY@array", ""},
      {"declare type tt is varying array(10) of number; begin null; end;",
       "Chunk(StmtList(Stmt(Block(StmtList(Stmt(DeclSet(declare TypeSpec(type QName(tt) is DataType#41(varying array ("
       " Size(10) ) of DataType(QName(number)))) ;))) begin StmtList(Stmt(NullStmt(null)) ;) end)) ;))", "/8.0.5///VARRAY type@type tt is varying array(10) of number",
       ""},
      {"declare type rc is ref cursor; begin null; end;", "CursorDecl(type QName(rc) is DataType#37(ref cursor)) ;",
       "/7.3.0///Weak REF CURSOR type@type rc is ref cursor;", ""},
      {"declare type rc is ref cursor return emp; begin null; end;",
       "Chunk(StmtList(Stmt(Block(StmtList(Stmt(DeclSet(declare CursorDecl(type QName(rc) is DataType#38(ref cursor Re"
       "turns(return DataType(QName(emp))))) ;))) begin StmtList(Stmt(NullStmt(null)) ;) end)) ;))",
       "/7.3.0///Strong REF CURSOR type@type rc is ref cursor return emp;", ""},
      {"declare type rt is record (aa number, bb date not null := 1); begin null; end;",
       "Chunk(StmtList(Stmt(Block(StmtList(Stmt(DeclSet(declare TypeSpec(type QName(rt) is DataType#34(record ( Column"
       "Spec(QName(aa) DataType(QName(number))) , ColumnSpec(QName(bb) DataType(QName(date)) Constraint#35(not null) D"
       "efault(:= Expr#212(1))) ))) ;))) begin StmtList(Stmt(NullStmt(null)) ;) end)) ;))",
       "/7.0.0///RECORD type@type rt is record (aa number, bb date not null := 1);", ""},
      {"declare type bt is (false, true); begin null; end;",
       "TypeSpec(type QName(bt) is DataType#36(( Expr#225(Expr#211(false) , Expr#211(true)) ))) ;",
       "/7.1.0///System Type@type bt is (false, true)", ""},
      {"declare type st is basetype; begin null; end;", "Chunk(StmtList(Stmt(Block(StmtList(Stmt(DeclSet(declare TypeSpec(type QName(st) is DataType#36(QName(basetype)"
       ")) ;))) begin StmtList(Stmt(NullStmt(null)) ;) end)) ;))",
       "/7.1.0///System Type@type st is basetype", ""},
      {"declare type st is new char_base; begin null; end;", "TypeSpec(type QName(st) is DataType#36(new QName(char_base))) ;",
       "/7.1.0///System Type@type st is new char_base", ""},
      {"declare type ot as object (aa number, bb date := 1); begin null; end;",
       "Chunk(StmtList(Stmt(Block(StmtList(Stmt(DeclSet(declare TypeSpec(type QName(ot) as DataType#36(object ( Attrib"
       "uteSpec(QName(aa) DataType(QName(number))) , AttributeSpec(QName(bb) DataType(QName(date)) Default(:= Expr#212"
       "(1))) ))) ;))) begin StmtList(Stmt(NullStmt(null)) ;) end)) ;))",
       "/7.1.0///System Type@type ot as object (aa number, bb date := 1)", ""},
      {"declare type ot as opaque fixed(4) using library lib (aa function fn return number); begin null; end;",
       "Chunk(StmtList(Stmt(Block(StmtList(Stmt(DeclSet(declare TypeSpec(type QName(ot) as DataType#36(QName(opaque) f"
       "ixed ( 4 ) using ExternalLibrary(library QName(lib)) ( Todo(AttributeSpec(QName(aa) function QName(fn) return "
       "number)) ))) ;))) begin StmtList(Stmt(NullStmt(null)) ;) end)) ;))",
       "/7.1.0///System Type@type ot as opaque fixed(4) using library lib (aa function fn return number)", ""},
  };
  // NOT NULL hangs in a different place depending on INDEX BY. In "table of number not null" the
  // constraint is a child of the DataType node; after "index by pls_integer" it is a child of
  // Index and brings a further note. These positions and the category numbers are both part of the
  // text looked for, hence the flag before the run.
  show_categories = true;
  // Notes differ in whether the text after the @ takes in the closing semicolon of the
  // declaration. The SUBTYPE, RECORD and REF CURSOR notes include it, while the table, varray and
  // System Type notes stop before it. The order is fixed as well: for INDEX BY pls_integer the
  // note on the table comes first, then two PLS_INTEGER notes, 9.2.0 ahead of 7.3.0.
  RunCases(*this, std::begin(cases), std::end(cases));
  // One parse serves both lookups below, so the input has two type declarations. In the tree the
  // words appear as QName(char_base) and QName(opaque); the two checks make sure that the tokens
  // under these names have the matching kind as well, not just the nodes built above them.
  ASSERT_TRUE(Parse("declare type st is new char_base; type ot as opaque fixed(4) using library lib "
                    "(aa function fn return number); begin null; end;"));
  EXPECT_EQ(KindOf("char_base"), static_cast<unsigned int>(RPT_KeywordIdentifier));
  EXPECT_EQ(KindOf("opaque"), static_cast<unsigned int>(RPT_KeywordIdentifier));
}

TEST_F(W4Plsql, Pragmas) {
  const Case cases[] = {
      {"declare pragma restrict_references(default, wnds, trust); begin null; end;",
       "DeclSet(declare Pragma(pragma restrict_references ( PragmaParamList(PragmaParam(default) , PragmaParam(wnds) , "
       "PragmaParam(trust)) )) ;)",
       "/0/9.0.1/use DETERMINISTIC and PARALLEL_ENABLE /RESTRICT_REFERENCES@pragma restrict_references(default, wnds, trust)",
       "1:ERROR line 1, col 9, ending_line 1, ending_col 56: RESTRICT_REFERENCES can appear only in a package or object "
       "type specification/body"},
      // A wrong word is reported and the pragma built all the same.
      {"declare pragma restrict_references(fn, rnds, xyz); begin null; end;",
       "Pragma(pragma restrict_references ( PragmaParamList(PragmaParam(fn) , PragmaParam(rnds) , PragmaParam(xyz)) ))",
       "/0/9.0.1/use DETERMINISTIC and PARALLEL_ENABLE /RESTRICT_REFERENCES@pragma restrict_references(fn, rnds, xyz)",
       "1:Expecting: {etl}RNDS, WNDS, RNPS, WNPS or TRUST |1:ERROR line 1, col 9, ending_line 1, ending_col 49: "
       "RESTRICT_REFERENCES can appear only in a package or object type specification/body"},
      {"declare pragma exception_init(err1, -1); begin null; end;",
       "Pragma(pragma exception_init ( PragmaParamList(PragmaParam(err1) , PragmaParam(Integer(- 1))) ))", "", ""},
      {"declare pragma exception_init(err1, 20001); begin null; end;",
       "PragmaParamList(PragmaParam(err1) , PragmaParam(Integer(20001)))", "", ""},
      {"declare pragma exception_init(err1, 'x'); begin null; end;", "PragmaParamList(PragmaParam(err1) , PragmaParam('x'))",
       "/7.0.0///PRAGMA EXCEPTION_INIT ...@pragma exception_init(err1, 'x')", ""},
      {"declare pragma interface(cc, fn, 1); begin null; end;",
       "Pragma(pragma interface ( PragmaParamList(PragmaParam(cc) , PragmaParam(fn) , PragmaParam(Integer(1))) ))", "", ""},
      {"declare pragma interface(cc, 'fn', xx, 2); begin null; end;",
       "PragmaParamList(PragmaParam(cc) , PragmaParam('fn') , PragmaParam(xx) , PragmaParam(Integer(2)))", "", ""},
      {"declare pragma serially_reusable; begin null; end;", "DeclSet(declare Pragma(pragma serially_reusable) ;)",
       "/8.1.5///PRAGMA SERIALLY_REUSABLE@pragma serially_reusable",
       "1:ERROR line 1, col 9, ending_line 1, ending_col 32: SERIALLY_REUSABLE must be declared in a package "
       "specification or body"},
      {"declare pragma autonomous_transaction; begin null; end;", "DeclSet(declare Pragma(pragma autonomous_transaction) ;)",
       "/8.1.5///PRAGMA AUTONOMOUS_TRANSACTION@pragma autonomous_transaction", ""},
      {"declare pragma timestamp('2001-01-01'); begin null; end;",
       "Pragma(pragma timestamp ( PragmaParamList(PragmaParam('2001-01-01')) ))",
       "/8.1.5///PRAGMA ( string )@pragma timestamp('2001-01-01')", ""},
      {"declare pragma builtin('x', 1, yy); begin null; end;",
       "Pragma(pragma builtin ( PragmaParamList(PragmaParam('x') , PragmaParam(Integer(1)) , PragmaParam(yy)) ))",
       "/7.0.0///PRAGMA name ( List of names or strings )@pragma builtin('x', 1, yy)", ""},
      {"declare pragma inline(pp, 'YES'); begin null; end;",
       "DeclSet(declare Todo(Pragma(pragma inline ( PragmaParamList(PragmaParam(pp) , PragmaParam('YES')) ))) ;)",
       "/11.1.0///PRAGMA INLINE (...)@pragma inline(pp, 'YES')", ""},
      {"declare pragma inline(pp, 'maybe'); begin null; end;", "Todo(Pragma(pragma inline (",
       "/11.1.0///PRAGMA INLINE (...)@pragma inline(pp, 'maybe')", "1:Expecting: {etl}YES, NO"},
      // A pragma among statements.
      {"begin pragma inline(pp, 'no'); null; end;", "StmtList(Todo(Pragma(", "/11.1.0///PRAGMA INLINE (...)@pragma inline(pp, 'no')",
       ""},
  };
  RunCases(*this, std::begin(cases), std::end(cases));
  // The rows above end with a different input, so one with DEFAULT is parsed again before the
  // lookup. DEFAULT stands where another row has the routine name fn, which is why its token is
  // expected to become a name.
  ASSERT_TRUE(Parse("declare pragma restrict_references(default, wnds); begin null; end;"));
  EXPECT_EQ(KindOf("default"), static_cast<unsigned int>(RPT_KeywordIdentifier));
}

// Check event 7 (where a pragma may stand) for every pragma but the
// standard-package ones and INLINE.
TEST_F(W4Plsql, PragmaCheckEvents) {
  const struct {
    const char* pragma;
    unsigned long events;
  } cases[] = {
      {"pragma restrict_references(fn, wnds);", 1}, {"pragma exception_init(err1, -1);", 1},
      {"pragma serially_reusable;", 1},             {"pragma autonomous_transaction;", 1},
      {"pragma timestamp('x');", 1},                {"pragma pack(xx);", 0},
      {"pragma inline(pp, 'yes');", 0},
  };
  for (const auto& c : cases) {
    unsigned long before = EventsRegistered();
    EXPECT_TRUE(Parse(Block(c.pragma))) << c.pragma << " " << Messages();
    EXPECT_EQ(EventsRegistered() - before, c.events) << c.pragma;
  }
}

// Header and body build different nodes for the same routine words: in a package header function
// fn gives FunctionSpec, in a package body FunctionBody with its Block. The part after BEGIN in a
// body is a Block of its own, and the label in "end pk" goes to that Block; a header, which has no
// such part, holds the EndLabel itself. The rows that start without CREATE put PackageSpec or
// PackageBody right under Stmt, with no create node in between.
TEST_F(W4Plsql, Packages) {
  const Case cases[] = {
      {"create or replace package pk as end pk;",
       "Chunk(StmtList(Stmt(CreatePackage(create or replace PackageSpec(package QName(pk) as end EndLabel(pk)))) ;))",
       "/7.0.0///Package@package pk as end pk", ""},
      {"create package pk authid current_user is xx number; function fn (aa number) return number; procedure pr; "
       "cursor cur1 return tab1; type rt is record (aa number); end;",
       "Chunk(StmtList(Stmt(CreatePackage(create PackageSpec(package QName(pk) Authid(authid current_user) is StmtList"
       "(Stmt(DeclSet(VariableDecl(QName(xx) DataType(QName(number))) ; FunctionSpec(function QName(fn) ( ParamDeclLis"
       "t(ParamDeclItem(QName(aa) DataType(QName(number)))) ) Returns(return DataType(QName(number)))) ; ProcedureSpec"
       "(procedure QName(pr)) ; CursorSpec(cursor QName(cur1) Returns(return DataType(QName(tab1)))) ; TypeSpec(type Q"
       "Name(rt) is DataType(record ( ColumnSpec(QName(aa) DataType(QName(number))) ))) ;))) end))) ;))",
       "/7.0.0///Package@package pk authid current_user is xx number; function fn (aa number) return number; procedure pr; "
       "cursor cur1 return tab1; type rt is record (aa number); end|/8.1.5///AUTHID@authid current_user|"
       "/7.0.0///RECORD type@type rt is record (aa number);",
       ""},
      // Subprograms of a package header may name an external call clause.
      {"create package pk as function fn return number as language java name 'Cls.fn() return int'; end;",
       "Chunk(StmtList(Stmt(CreatePackage(create PackageSpec(package QName(pk) as StmtList(Stmt(DeclSet(FunctionSpec(f"
       "unction QName(fn) Returns(return DataType(QName(number))) as ExternalLanguage(language java) ExternalName(name"
       " 'Cls.fn() return int')) ;))) end))) ;))",
       "/7.0.0///Package@package pk as function fn return number as language java name 'Cls.fn() return int'; end|"
       "/8.1.5///LANGUAGE JAVA@language java",
       ""},
      {"create package pk as pragma serially_reusable; $if x1 = 1 $then procedure pr; $end end;",
       "Chunk(StmtList(Stmt(CreatePackage(create PackageSpec(package QName(pk) as StmtList(Stmt(DeclSet(Pragma(pragma "
       "serially_reusable) ; CondCompIf($if Expr(Expr(QName(x1)) = Expr(1)) $then CondCompItem(ProcedureSpec(procedure"
       " QName(pr)) ;) $end)))) end))) ;))",
       "/7.0.0///Package@package pk as pragma serially_reusable; $if x1 = 1 $then procedure pr; $end end|"
       "/8.1.5///PRAGMA SERIALLY_REUSABLE@pragma serially_reusable",
       ""},
      // The wrapped text runs to the end of the chunk, untokenised.
      {"create package pk wrapped\na000000\n1 abcd ; end",
       "Chunk(StmtList(Stmt(CreatePackage(create PackageSpec(package QName(pk) Wrapped(wrapped a000000\n1 abcd ; end))))))",
       "/7.0.0///Package@package pk wrapped\na000000\n1 abcd ; end|/7.2.0///WRAPPED ...@wrapped\na000000\n1 abcd ; end", ""},
      {"create package body pk is end;",
       "Chunk(StmtList(Stmt(CreatePackageBody(create PackageBody(package body QName(pk) is end))) ;))",
       "/7.0.0///Package Body@package body pk is end", ""},
      {"create or replace package body pk as vv number; function fn return number is begin return 1; end fn; "
       "procedure pr is begin null; end; begin vv := 1; end pk;",
       "Chunk(StmtList(Stmt(CreatePackageBody(create or replace PackageBody(package body QName(pk) as StmtList(Stmt(De"
       "clSet(VariableDecl(QName(vv) DataType(QName(number))) ; FunctionBody(function QName(fn) Returns(return DataTyp"
       "e(QName(number))) is StmtList(Stmt(Block(begin StmtList(Stmt(ReturnStmt(return Expr(1))) ;) end EndLabel(fn)))"
       ")) ; ProcedureBody(procedure QName(pr) is StmtList(Stmt(Block(begin StmtList(Stmt(NullStmt(null)) ;) end)))) ;"
       ")) Stmt(Block(begin StmtList(Stmt(AssignStmt(Assign(Lhs(QName(vv)) := Rhs(Expr(1))))) ;) end EndLabel(pk))))))"
       ") ;))",
       "/7.0.0///Package Body@package body pk as vv number; function fn return number is begin return 1; end fn; "
       "procedure pr is begin null; end; begin vv := 1; end pk",
       ""},
      {"create package body pk wrapped abcd", "CreatePackageBody(create PackageBody(package body QName(pk) Wrapped(wrapped abcd)))",
       "/7.0.0///Package Body@package body pk wrapped abcd|/7.2.0///WRAPPED ...@wrapped abcd", ""},
      // Without CREATE at the start of a chunk.
      {"package pk as xx number; end;", "Chunk(StmtList(Stmt(PackageSpec(package QName(pk) as StmtList(", 
       "/7.0.0///Package@package pk as xx number; end", ""},
      {"package body pk as end;", "Chunk(StmtList(Stmt(PackageBody(package body QName(pk) as end)) ;))",
       "/7.0.0///Package Body@package body pk as end", ""},
  };
  // This test does not set show_categories, and its rows have Expr(1) and DataType(record ...)
  // without numbers; turning the flag on would make those texts miss. The note on the package
  // comes first, followed by those on its content. In the wrapped rows the semicolon and END
  // belong to the raw text, so no separate ; follows the Stmt. Line breaks within that text are
  // kept, though the one right after WRAPPED prints as a space.
  RunCases(*this, std::begin(cases), std::end(cases));
}

// END labels of packages, bodies and routines register the name check.
TEST_F(W4Plsql, EndLabelCheckEvents) {
  // A written label counts once and a missing one not at all. "create package body pk as begin
  // null; end pk;" gives 1, not 2, even though its label closes both the BEGIN part and the
  // package body. In the type body, "end pr" and "end tt" are two labels and give 2.
  const struct {
    const char* input;
    // Here 0 means that the unit has no END label to compare; the unit itself still has to parse,
    // as the label is optional.
    unsigned long events;
  } cases[] = {
      {"create package pk as end;", 0},
      {"create package pk as end pk;", 1},
      {"create package body pk as end pk;", 1},
      {"create package body pk as begin null; end pk;", 1},
      {"create function fn return number is begin return 1; end fn;", 1},
      {"create procedure pr is begin null; end;", 0},
      {"create type body tt as member procedure pr is begin null; end pr; end tt;", 2},
  };
  // The inputs are whole units and go to Parse as they are. Block is of no use here, because a
  // CREATE cannot stand in a DECLARE section.
  for (const auto& c : cases) {
    unsigned long before = EventsRegistered();
    EXPECT_TRUE(Parse(c.input)) << c.input << " " << Messages();
    EXPECT_EQ(EventsRegistered() - before, c.events) << c.input;
  }
}

// Where the parentheses print shows how UNDER was read. "under st ()" keeps the empty pair inside
// BaseDataType, while "under st (aa number, ...)" opens a DataType#49 for the members. EXTERNAL
// NAME is accepted between OBJECT and the opening parenthesis and after a single attribute, but
// not behind the closing parenthesis. In "member number" the keyword is an attribute name, since
// no FUNCTION or PROCEDURE follows. The CONSTRUCTOR FUNCTION note starts at the word function, not
// at constructor.
TEST_F(W4Plsql, ObjectTypes) {
  const Case cases[] = {
      {"create type tt;", "Chunk(StmtList(Stmt(CreateType(create TypeSpec(type QName(tt)))) ;))",
       "/8.1.5///Incomplete Type@type tt", ""},
      {"create type tt as object (aa number);",
       "Chunk(StmtList(Stmt(CreateType(create TypeSpec(type QName(tt) as DataType#49(object ( AttributeSpec(QName(aa) "
       "DataType(QName(number))) ))))) ;))",
       "/8.1.5///TYPE ... AS|IS OBJECT ...@as object (aa number)", ""},
      {"create type tt force as table of number",
       "Chunk(StmtList(Stmt(CreateType(create TypeSpec(type QName(tt) Force(force) as DataType#42(table of DataType(QN"
       "ame(number))))))))",
       "/8.0.5///Nested Table Type@as table of number", ""},
      {"create or replace type tt as varray(5) of number not null;",
       "Chunk(StmtList(Stmt(CreateType(create or replace TypeSpec(type QName(tt) as DataType#41(varray ( Size(5) ) of "
       "DataType(QName(number)) Constraint#35(not null))))) ;))",
       "/8.0.5///Varray Type@as varray(5) of number not null", ""},
      {"create type tt under st () not final",
       "TypeSpec(type QName(tt) BaseDataType(under DataType(QName(st)) ( )) InheritanceList(InheritanceItem(not final)))",
       "/9.0.1///TYPE ... UNDER ...@under st () not final|/9.0.1///NOT FINAL@not final", ""},
      {"create type tt under st (aa number, overriding member function fn return number) final instantiable",
       "Chunk(StmtList(Stmt(CreateType(create TypeSpec(type QName(tt) BaseDataType(under DataType(QName(st))) DataType"
       "#49(( AttributeSpec(QName(aa) DataType(QName(number))) , FunctionSpec(InheritanceList(InheritanceItem(overridi"
       "ng)) member function QName(fn) Returns(return DataType(QName(number)))) )) InheritanceList(InheritanceItem(fin"
       "al) InheritanceItem(instantiable)))))))",
       "/9.0.1///TYPE ... UNDER ...@under st (aa number, overriding member function fn return number) final instantiable|"
       "/9.0.1///OVERRIDING@overriding|/9.0.1///FINAL@final|/9.0.1///INSTANTIABLE@instantiable",
       ""},
      {"create type tt wrapped abc def",
       "Chunk(StmtList(Stmt(CreateType(create TypeSpec(type QName(tt) Wrapped(wrapped abc def))))))",
       "/8.1.5///Incomplete Type@type tt wrapped abc def|/7.2.0///TYPE ... WRAPPED ...@wrapped abc def", ""},
      {"create type tt authid definer oid '1234'", "Chunk(StmtList(Stmt(CreateType(create TypeSpec(type QName(tt) Authid(authid definer) OIDClause(oid Expr#209('1"
       "234')))))))",
       "/8.1.5///Incomplete Type@type tt authid definer oid '1234'|/8.1.5///AUTHID@authid definer|/10.1.0///OID string@oid '1234'",
       ""},
      {"create type tt as object (member number)", "Chunk(StmtList(Stmt(CreateType(create TypeSpec(type QName(tt) as DataType#49(object ( AttributeSpec(QName(memb"
       "er) DataType(QName(number))) )))))))",
       "/8.1.5///TYPE ... AS|IS OBJECT ...@as object (member number)",
       "3:The name of the identifier might conflict with a keyword"},
      {"create type tt as object (aa number, member function fn return number, map member function f2 return number, "
       "constructor function tt (aa number) return self as result, static procedure pr, "
       "pragma restrict_references(fn, wnds)) not final;",
       "Chunk(StmtList(Stmt(CreateType(create TypeSpec(type QName(tt) as DataType#49(object ( AttributeSpec(QName(aa) "
       "DataType(QName(number))) , FunctionSpec(member function QName(fn) Returns(return DataType(QName(number)))) , F"
       "unctionSpec(map member function QName(f2) Returns(return DataType(QName(number)))) , FunctionSpec(constructor "
       "function QName(tt) ( ParamDeclList(ParamDeclItem(QName(aa) DataType(QName(number)))) ) Returns(return DataType"
       "#49(SelfDataType(self as result)))) , ProcedureSpec(static procedure QName(pr)) , Pragma(pragma restrict_refer"
       "ences ( PragmaParamList(PragmaParam(fn) , PragmaParam(wnds)) )) )) InheritanceList(InheritanceItem(not final))"
       "))) ;))",
       "/8.1.5///TYPE ... AS|IS OBJECT ...@as object (aa number, member function fn return number, map member function f2 "
       "return number, constructor function tt (aa number) return self as result, static procedure pr, "
       "pragma restrict_references(fn, wnds)) not final|/9.2.0///CONSTRUCTOR FUNCTION@function tt (aa number) return self as "
       "result|/0/9.0.1/use DETERMINISTIC and PARALLEL_ENABLE /RESTRICT_REFERENCES@pragma restrict_references(fn, wnds)|"
       "/9.0.1///NOT FINAL@not final",
       ""},
      {"create type tt as object (aa number) external name 'x' language java using sqldata",
       "", "", "1:Expecting: {etl}"},
      {"create type tt as object external name 'Cls' language java using oradata (aa number external name 'fa')",
       "Chunk(StmtList(Stmt(CreateType(create TypeSpec(type QName(tt) as DataType#49(object ExternalSQLJ(external name"
       " 'Cls' language java using oradata) ( AttributeSpec(QName(aa) DataType(QName(number)) ExternalSQLJ(external na"
       "me 'fa')) )))))))",
       "/8.1.5///TYPE ... AS|IS OBJECT ...@as object external name 'Cls' language java using oradata (aa number external name "
       "'fa')|/9.0.1///EXTERNAL NAME ... LANGUAGE JAVA USING ...@external name 'Cls' language java using oradata|"
       "/9.0.1///EXTERNAL NAME string@external name 'fa'",
       ""},
      {"create type tt as opaque varying (*) using library lib (static function fn return number)",
       "Chunk(StmtList(Stmt(CreateType(create TypeSpec(type QName(tt) Todo(as opaque varying ( * ) using ExternalLibra"
       "ry(library QName(lib)) ( FunctionSpec(static function QName(fn) Returns(return DataType(QName(number)))) )))))"
       "))",
       "/8.1.5///Incomplete Type@type tt as opaque varying (*) using library lib (static function fn return number)|"
       "9.0.1////IS|AS OPAQUE VARYING (*) USING ...@as opaque varying (*) using library lib (static function fn return number)",
       ""},
      {"create or replace type body tt as member function fn return number is begin return 1; end; "
       "constructor function tt (aa number) return self as result is begin return; end; end tt;",
       "Chunk(StmtList(Stmt(CreateTypeBody(create or replace TypeBody(type body QName(tt) as StmtList(Stmt(DeclSet(Fun"
       "ctionBody(member function QName(fn) Returns(return DataType(QName(number))) is StmtList(Stmt(Block(begin StmtL"
       "ist(Stmt(ReturnStmt(return Expr#212(1))) ;) end)))) ; FunctionBody(constructor function QName(tt) ( ParamDeclL"
       "ist(ParamDeclItem(QName(aa) DataType(QName(number)))) ) Returns(return DataType#49(SelfDataType(self as result"
       "))) is StmtList(Stmt(Block(begin StmtList(Stmt(ReturnStmt(return)) ;) end)))) ;))) end EndLabel(tt)))) ;))",
       "/8.0.5///TYPE BODY ...@type body tt as member function fn return number is begin return 1; end; constructor function "
       "tt (aa number) return self as result is begin return; end; end tt|/9.2.0///CONSTRUCTOR FUNCTION@function tt (aa "
       "number) return self as result",
       ""},
      {"create type body tt is not overriding map member function fn return number is begin return 1; end; end;",
       "StmtList(Stmt(DeclSet(FunctionBody(InheritanceList(InheritanceItem(not overriding)) map member function QName(fn)",
       "/8.0.5///TYPE BODY ...@type body tt is not overriding map member function fn return number is begin return 1; end; "
       "end|/9.0.1///NOT OVERRIDING@not overriding",
       ""},
      {"create type body tt wrapped xyz", "CreateTypeBody(create TypeBody(type body QName(tt) Wrapped(wrapped xyz)))",
       "/8.0.5///TYPE BODY ...@type body tt wrapped xyz", ""},
      {"type tt as object (aa number);", "Chunk(StmtList(Stmt(TypeSpec(type QName(tt) as DataType#49(object (",
       "/8.1.5///TYPE ... AS|IS OBJECT ...@as object (aa number)", ""},
      // ALTER TYPE statements after the type stay inside RPN_Todo, the fifth child.
      {"create or replace type tt as object (aa number) alter type tt add attribute bb number cascade;",
       "Chunk(StmtList(Stmt(CreateType(create or replace TypeSpec(type QName(tt) as DataType#49(object ( "
       "AttributeSpec(QName(aa) DataType(QName(number))) ))) Todo(Stmt(AlterType(alter type QName(tt) "
       "AddAttribute(add attribute AttributeSpec(QName(bb) DataType(QName(number)))) Cascade(cascade)))))) ;))",
       "/8.1.5///TYPE ... AS|IS OBJECT ...@as object (aa number)|/9.0.1///ADD ATTRIBUTE ...@add attribute bb number|"
       "/9.0.1///CASCADE@cascade",
       ""},
  };
  // CREATE TYPE ... EXTERNAL NAME after the attributes is no form of the type.
  const Case* broken = &cases[10];
  // The loop is written out instead of calling RunCases because one row has to fail to parse while
  // the others have to pass. The variable must stay a reference: the check below compares
  // addresses, and with a copy of the row it would never match, so the failing row would go
  // through the checks for valid input.
  for (const Case& c : cases) {
    // Index 10, counted from zero, is the row with EXTERNAL NAME 'x' after the attribute list. The
    // link is by position, so a row inserted before it has to be matched by a new index, or
    // another row would be expected to fail in its place.
    if (&c == broken) {
      // For this row the false result is the whole check; its tree, notes and messages fields are
      // not read.
      EXPECT_FALSE(Parse(c.input)) << c.input;
      // Without this jump the next check would require the same input to parse.
      continue;
    }
    // EXPECT_TRUE does not stop the row, so after a refused input the tree, notes and messages are
    // compared too, which shows in one run how far the parser got.
    EXPECT_TRUE(Parse(c.input)) << c.input << " " << Messages();
    // Set after the parse and in time for the tree text: the numbers are added when the text is
    // made, not when the tree is built, so DataType#49 can be looked for although Parse ran with
    // the flag off.
    show_categories = true;
    // Contains returns an empty string when the text is found, so it is compared with "" and not
    // with true; on a miss its result appears in the failure output. The match is on a part of the
    // tree, which is why a row may give a subtree that starts at TypeSpec, or even stop in the
    // middle of a node, as the row without CREATE does after "object (".
    EXPECT_EQ(Contains(c.tree_part), "") << c.input << " lacks " << c.tree_part;
    // Switched off again so that Notes, Messages and the Parse of the next round run as they do in
    // a test that does not use the flag.
    show_categories = false;
    // Unlike the tree, the notes are compared as a whole, so one note too many, one missing or a
    // changed order fails. In the row with UNDER and OVERRIDING the four notes follow the source:
    // UNDER, OVERRIDING, FINAL, INSTANTIABLE.
    EXPECT_EQ(Notes(), c.notes) << c.input;
    // An empty expectation asks for no message at all. The row with "member number" shows that a
    // message and a true result from Parse can go together.
    EXPECT_EQ(Messages(), c.messages) << c.input;
  }
}

// What follows IN decides the node. Two bounds with .. between them make a ForStmt with
// Boundary(ForLoopRange(...)); a cursor name, a name with arguments or a query in parentheses
// makes a ForLoopCursor. FORALL has two more forms, VALUES OF and INDICES OF, where BETWEEN 1 AND
// 5 uses the same RangeLow and RangeHigh nodes. The statement below FORALL sits in a StmtList of
// its own that also takes the semicolon, so none follows ForallStmt.
TEST_F(W4Plsql, LoopsAndForall) {
  const Case cases[] = {
      {"begin loop exit; end loop; end;", "StmtList(Stmt(LoopStmt(loop StmtList(Stmt(ExitStmt(exit)) ;) end loop)) ;)", "", ""},
      {"begin loop null; end loop outer1; end;", "LoopStmt(loop StmtList(Stmt(NullStmt(null)) ;) end loop EndLabel(outer1))",
       "", ""},
      {"begin while x1 = 1 loop null; end loop lbl; end;",
       "Chunk(StmtList(Stmt(Block(begin StmtList(Stmt(WhileStmt(while Expr#40(Expr#204(QName(x1)) = Expr#212(1)) loop "
       "StmtList(Stmt(NullStmt(null)) ;) end loop EndLabel(lbl))) ;) end)) ;))", "", ""},
      {"begin for ii in reverse 1 .. 10 loop null; end loop; end;",
       "Chunk(StmtList(Stmt(Block(begin StmtList(Stmt(ForStmt(for LoopIndexDecl(QName(ii)) in Reverse(reverse) Boundar"
       "y(ForLoopRange(RangeLow(Expr#212(1)) .. RangeHigh(Expr#212(10)))) loop StmtList(Stmt(NullStmt(null)) ;) end lo"
       "op)) ;) end)) ;))",
       "", ""},
      {"begin for ii in 1 .. nn loop null; end loop; end;",
       "Chunk(StmtList(Stmt(Block(begin StmtList(Stmt(ForStmt(for LoopIndexDecl(QName(ii)) in Boundary(ForLoopRange(Ra"
       "ngeLow(Expr#212(1)) .. RangeHigh(Expr#204(QName(nn))))) loop StmtList(Stmt(NullStmt(null)) ;) end loop)) ;) en"
       "d)) ;))", "", ""},
      {"begin for rec1 in cur1 loop null; end loop; end;",
       "Chunk(StmtList(Stmt(Block(begin StmtList(Stmt(CursorForStmt(for LoopIndexDecl(QName(rec1)) in ForLoopCursor(Ex"
       "pr#203(QName(cur1))) loop StmtList(Stmt(NullStmt(null)) ;) end loop)) ;) end)) ;))", "", ""},
      {"begin for rec1 in cur1(1, 2) loop null; end loop; end;",
       "Chunk(StmtList(Stmt(Block(begin StmtList(Stmt(CursorForStmt(for LoopIndexDecl(QName(rec1)) in ForLoopCursor(Ex"
       "pr#203(QName(cur1 ( ParamList(Param(Expr#212(1)) , Param(Expr#212(2))) )))) loop StmtList(Stmt(NullStmt(null))"
       " ;) end loop)) ;) end)) ;))", "", ""},
      {"begin for rec1 in (select aa from tab1) loop null; end loop; end;",
       "ForLoopCursor(Expr#35(( Expr#232(SelectClause(", "", ""},
      {"begin forall ii in 1 .. nn save exceptions delete from tab1 where aa = ii; end;",
       "Chunk(StmtList(Stmt(Block(begin StmtList(Stmt(ForallStmt(forall LoopIndexDecl(QName(ii)) in Boundary(ForLoopRa"
       "nge(RangeLow(Expr#212(1)) .. RangeHigh(Expr#204(QName(nn))))) save exceptions StmtList(Stmt(Delete(delete from"
       " TableRefList(TableRef(Expr#205(QName(tab1)))) Where(where Expr#40(Expr#204(QName(aa)) = Expr#204(QName(ii))))"
       ")) ;)))) end)) ;))",
       "/9.0.1///SAVE EXCEPTIONS@save exceptions|/8.1.5///Forall Statement@forall ii in 1 .. nn save exceptions delete from "
       "tab1 where aa = ii;",
       ""},
      {"begin forall ii in indices of tab2 between 1 and 5 insert into tab1 values (ii); end;",
       "Chunk(StmtList(Stmt(Block(begin StmtList(Stmt(ForallStmt(forall LoopIndexDecl(QName(ii)) in Boundary(BoundaryI"
       "ndicesOf(indices of QName(tab2)) ForLoopRange(between RangeLow(Expr#212(1)) and RangeHigh(Expr#212(5)))) StmtL"
       "ist(Stmt(Insert(insert InsertInto(into TableRefList(TableRef(Expr#205(QName(tab1))))) Expr#36(ValuesClause(val"
       "ues ( Expr#225(Expr#204(QName(ii))) ))))) ;)))) end)) ;))",
       "/8.1.5///Forall Statement@forall ii in indices of tab2 between 1 and 5 insert into tab1 values (ii);", ""},
      {"begin forall ii in values of tab2 update tab1 set aa = 1; end;",
       "Chunk(StmtList(Stmt(Block(begin StmtList(Stmt(ForallStmt(forall LoopIndexDecl(QName(ii)) in Boundary(BoundaryV"
       "aluesOf(values of QName(tab2))) StmtList(Stmt(Update(update TableRefList(TableRef(Expr#205(QName(tab1)))) set "
       "AssignList(Assign(Lhs(QName(aa)) = Rhs(Expr#212(1)))))) ;)))) end)) ;))",
       "/8.1.5///Forall Statement@forall ii in values of tab2 update tab1 set aa = 1;", ""},
      {"begin forall ii in 1 .. 2 merge into tab1 using tab2 on (aa = bb) when matched then update set cc = 1; end;",
       "Chunk(StmtList(Stmt(Block(begin StmtList(Stmt(ForallStmt(forall LoopIndexDecl(QName(ii)) in Boundary(ForLoopRa"
       "nge(RangeLow(Expr#212(1)) .. RangeHigh(Expr#212(2)))) StmtList(Stmt(Merge(merge MergeInto(into TableRef(Expr#2"
       "05(QName(tab1)))) MergeUsing(using TableRef(Expr#203(QName(tab2)))) MergeOn(on Expr#35(( Expr#40(Expr#204(QNam"
       "e(aa)) = Expr#204(QName(bb))) ))) MergeMatched(when matched then MergeUpdate(update set AssignList(Assign(Lhs("
       "QName(cc)) = Rhs(Expr#212(1)))))))) ;)))) end)) ;))",
       "/8.1.5///Forall Statement@forall ii in 1 .. 2 merge into tab1 using tab2 on (aa = bb) when matched then update set "
       "cc = 1;|////Merge Statement in FORALL Statement@merge into tab1 using tab2 on (aa = bb) when matched then update set "
       "cc = 1;|/9.0.1///Merge Statement@merge into tab1 using tab2 on (aa = bb) when matched then update set cc = 1",
       ""},
      {"begin forall ii in 1 .. 2 execute immediate 'x' using ii; end;",
       "Chunk(StmtList(Stmt(Block(begin StmtList(Stmt(ForallStmt(forall LoopIndexDecl(QName(ii)) in Boundary(ForLoopRa"
       "nge(RangeLow(Expr#212(1)) .. RangeHigh(Expr#212(2)))) StmtList(Stmt(ExecuteStmt(execute immediate Expr#209('x'"
       ") using ParamList(Param(Expr#204(QName(ii)))))) ;)))) end)) ;))",
       "/8.1.5///Forall Statement@forall ii in 1 .. 2 execute immediate 'x' using ii;|"
       "/9.0.1///Execute Statement in FORALL Statement@execute immediate 'x' using ii;",
       ""},
  };
  // The numbers separate expressions that otherwise print alike: the bound nn is
  // Expr#204(QName(nn)), the table in DELETE FROM is Expr#205(QName(tab1)) and a cursor in a FOR
  // loop is Expr#203(QName(cur1)). The two plain LOOP rows contain no numbered node and would
  // match either way.
  show_categories = true;
  // The order of the FORALL notes is not simply from outer to inner. SAVE EXCEPTIONS comes before
  // the note on the whole FORALL, while the MERGE and EXECUTE IMMEDIATE notes come after it. MERGE
  // brings two: one without a version for its use in FORALL, with the semicolon in its span, and
  // one for the statement itself, without the semicolon.
  RunCases(*this, std::begin(cases), std::end(cases));
}

// OPEN keeps the arguments beside the name, as in QName(cur1) ( ParamList(...) ), whereas a cursor
// FOR loop prints them within the QName. An empty pair gives ParamListEmpty, not a ParamList
// without children. USING after a string takes a bare xx, but after a query the mode must be
// written; BrokenUnitsFail has the refused form. The two bring different notes on the same word,
// 8.1.5 for the string and 10.2.0 for the query.
TEST_F(W4Plsql, CursorStatementsDynamicSqlAndPipeRow) {
  const Case cases[] = {
      {"begin open cur1; end;", "StmtList(Stmt(OpenStmt(open QName(cur1))) ;)", "", ""},
      {"begin open cur1(1); end;", "Chunk(StmtList(Stmt(Block(begin StmtList(Stmt(OpenStmt(open QName(cur1) ( ParamList(Param(Expr(1))) ))) ;) end"
       ")) ;))", "", ""},
      {"begin open cur1(); end;", "Stmt(OpenStmt(open QName(cur1) ParamListEmpty(( ))))", "", ""},
      {"begin open rc for select aa from tab1; end;", "Stmt(OpenStmt(open QName(rc) for Expr(SelectClause(", "", ""},
      {"begin open rc for 'select 1 from dual' using xx, in yy; end;",
       "Chunk(StmtList(Stmt(Block(begin StmtList(Stmt(OpenStmt(open QName(rc) for Expr('select 1 from dual') using Par"
       "amList(Param(Expr(QName(xx))) , Param(in Expr(QName(yy)))))) ;) end)) ;))", "/8.1.5///USING@using",
       ""},
      {"begin open rc for select aa from tab1 using in xx, out yy, in_out zz; end;",
       "Chunk(StmtList(Stmt(Block(begin StmtList(Stmt(OpenStmt(open QName(rc) for Expr(SelectClause(select SelectListC"
       "lause(SelectList(SelectItem(Expr(QName(aa)))))) From(from TableRefList(TableRef(Expr(QName(tab1)))))) using Pa"
       "ramList(Param(in Expr(QName(xx))) , Param(out Expr(QName(yy))) , Param(in_out Expr(QName(zz)))))) ;) end)) ;))",
       "/10.2.0///USING bind variable list@using", ""},
      {"begin fetch cur1 into xx, yy; end;", "Chunk(StmtList(Stmt(Block(begin StmtList(Stmt(FetchStmt(fetch QName(cur1) IntoListClause(into QName(xx) , QNam"
       "e(yy)))) ;) end)) ;))", "", ""},
      {"begin fetch cur1 bulk collect into tab2 limit 100; end;",
       "Chunk(StmtList(Stmt(Block(begin StmtList(Stmt(FetchStmt(fetch QName(cur1) IntoListClause(bulk collect into QNa"
       "me(tab2)) BulkLimit(limit Expr(100)))) ;) end)) ;))",
       "/8.1.5///BULK COLLECT INTO@bulk collect into", ""},
      {"begin close cur1; end;", "StmtList(Stmt(CloseStmt(close QName(cur1))) ;)", "", ""},
      {"begin execute immediate stmt1; end;", "Chunk(StmtList(Stmt(Block(begin StmtList(Stmt(ExecuteStmt(execute immediate Expr(QName(stmt1)))) ;) end)) ;))", "", ""},
      {"begin execute immediate stmt1 into xx using in out vv, 1; end;",
       "Chunk(StmtList(Stmt(Block(begin StmtList(Stmt(ExecuteStmt(execute immediate Expr(QName(stmt1)) IntoListClause("
       "into QName(xx)) using ParamList(Param(in out Expr(QName(vv))) , Param(Expr(1))))) ;) end)) ;))", "",
       ""},
      {"begin execute immediate stmt1 using out vv returning into xx; end;",
       "Chunk(StmtList(Stmt(Block(begin StmtList(Stmt(ExecuteStmt(execute immediate Expr(QName(stmt1)) using ParamList"
       "(Param(out Expr(QName(vv)))) ReturningIntoClause(returning IntoListClause(into QName(xx))))) ;) end)) ;))",
       "", ""},
      {"begin execute immediate stmt1 return aa into xx; end;",
       "Chunk(StmtList(Stmt(Block(begin StmtList(Stmt(ExecuteStmt(execute immediate Expr(QName(stmt1)) ReturningIntoCl"
       "ause(return SelectList(SelectItem(Expr(QName(aa)))) IntoListClause(into QName(xx))))) ;) end)) ;))", "", ""},
      {"begin pipe row (rec1); end;", "Chunk(StmtList(Stmt(Block(begin StmtList(Stmt(PipeRowStmt(pipe row Expr(( Expr(QName(rec1)) )))) ;) end)) ;))", "", ""},
      // Another word before ROW is reported and the statement built.
      {"begin piper row (rec1); end;", "Chunk(StmtList(Stmt(Block(begin StmtList(Stmt(PipeRowStmt(piper row Expr(( Expr(QName(rec1)) )))) ;) end)) ;))", "", "1:Expecting: {etl}PIPE"},
  };
  // "in out" and "in_out" are both taken as a mode, one as two words and one as a single word, and
  // print as written. ReturningIntoClause covers RETURNING INTO xx as well as RETURN aa INTO xx,
  // where the values returned form a SelectList. The flag for categories is not set here, so
  // expressions print as Expr(...) without a number.
  RunCases(*this, std::begin(cases), std::end(cases));
  // The last row holds the other word, piper, so the proper statement is parsed once more before
  // its token is looked up.
  ASSERT_TRUE(Parse("begin pipe row (rec1); end;"));
  // The word before ROW must end up with the kind RPT_PIPE. The tree alone would not show this,
  // since PipeRowStmt prints pipe and piper alike as plain words.
  EXPECT_EQ(KindOf("pipe"), static_cast<unsigned int>(RPT_PIPE));
}

// Options of a function become nodes, such as Deterministic(deterministic), and may be repeated
// without a message. On a procedure DETERMINISTIC is a bare word with a note, and a second one is
// reported with the place of the first: in "create procedure pr deterministic" 20 characters come
// before it, hence col 21 and offset 20. AUTHID differs too, as 8.1.5 stands in the first field of
// the note for a procedure and in the second for a function.
TEST_F(W4Plsql, FunctionsAndProcedures) {
  const Case cases[] = {
      {"create or replace function fn return number is begin return 1; end fn;",
       "Chunk(StmtList(Stmt(CreateFunction(create or replace FunctionBody(function QName(fn) Returns(return DataType(Q"
       "Name(number))) is StmtList(Stmt(Block(begin StmtList(Stmt(ReturnStmt(return Expr#212(1))) ;) end EndLabel(fn))"
       "))))) ;))",
       "", ""},
      {"create procedure pr (aa in number, bb out date) as vv number; begin null; end;",
       "Chunk(StmtList(Stmt(CreateProcedure(create ProcedureBody(procedure QName(pr) ( ParamDeclList(ParamDeclItem(QNa"
       "me(aa) in DataType(QName(number))) , ParamDeclItem(QName(bb) out DataType(QName(date)))) ) as StmtList(Stmt(Bl"
       "ock(StmtList(Stmt(DeclSet(VariableDecl(QName(vv) DataType(QName(number))) ;))) begin StmtList(Stmt(NullStmt(nu"
       "ll)) ;) end)))))) ;))",
       "", ""},
      {"create function 'fn' return number is begin return 1; end;", "FunctionBody(function QName('fn') Returns(", "", ""},
      {"create function fn return number deterministic pipelined parallel_enable result_cache authid definer is begin "
       "return 1; end;",
       "Chunk(StmtList(Stmt(CreateFunction(create FunctionBody(function QName(fn) Returns(return DataType(QName(number"
       "))) Deterministic(deterministic) Pipelined(pipelined) ParallelEnableClause(parallel_enable) ResultCache(result"
       "_cache) Authid(authid definer) is StmtList(Stmt(Block(begin StmtList(Stmt(ReturnStmt(return Expr#212(1))) ;) e"
       "nd)))))) ;))",
       "/9.0.1///Parallel-Enable clause@parallel_enable|/11.1.0///RESULT_CACHE@result_cache|/8.1.5///Authid clause@authid definer",
       ""},
      {"create function fn return number result_cache relies_on (tab1, tab2) is begin return 1; end;",
       "Chunk(StmtList(Stmt(CreateFunction(create FunctionBody(function QName(fn) Returns(return DataType(QName(number"
       "))) ResultCache(result_cache ReliesOn(relies_on ( QName(tab1) , QName(tab2) ))) is StmtList(Stmt(Block(begin S"
       "tmtList(Stmt(ReturnStmt(return Expr#212(1))) ;) end)))))) ;))",
       "/11.1.0///RESULT_CACHE clause@result_cache relies_on (tab1, tab2)|/0/11.2.0/Has no effect/RELIES_ON@relies_on (tab1, tab2)",
       ""},
      {"create function fn (cur1 number) return number parallel_enable (partition cur1 by hash (aa, bb)) "
       "order cur1 by (aa, bb) is begin return 1; end;",
       "Chunk(StmtList(Stmt(CreateFunction(create FunctionBody(function QName(fn) ( ParamDeclList(ParamDeclItem(QName("
       "cur1) DataType(QName(number)))) ) Returns(return DataType(QName(number))) ParallelEnableClause(parallel_enable"
       " ( ParallelEnablePartitioning(partition QName(cur1) by hash ( ColumnList(Column(QName(aa)) , Column(QName(bb))"
       ") )) )) ParallelEnableStreamingClause(OrderByClause(order QName(cur1) by ( OrderByList(OrderByItem(Expr#203(QN"
       "ame(aa))) , OrderByItem(Expr#203(QName(bb)))) ))) is StmtList(Stmt(Block(begin StmtList(Stmt(ReturnStmt(return"
       " Expr#212(1))) ;) end)))))) ;))",
       "/9.0.1///Parallel-Enable clause@parallel_enable (partition cur1 by hash (aa, bb))", ""},
      {"create function fn return number parallel_enable (partition cur1 by any) cluster cur1 by (aa) is begin return 1; end;",
       "Chunk(StmtList(Stmt(CreateFunction(create FunctionBody(function QName(fn) Returns(return DataType(QName(number"
       "))) ParallelEnableClause(parallel_enable ( ParallelEnablePartitioning(partition QName(cur1) by any) )) Paralle"
       "lEnableStreamingClause(ClusterByClause(cluster QName(cur1) by ( ClusterByList(ClusterByItem(Expr#203(QName(aa)"
       "))) ))) is StmtList(Stmt(Block(begin StmtList(Stmt(ReturnStmt(return Expr#212(1))) ;) end)))))) ;))",
       "/9.0.1///Parallel-Enable clause@parallel_enable (partition cur1 by any)", ""},
      {"create function fn return number $if x1 = 1 $then result_cache $end is begin return 1; end;",
       "Chunk(StmtList(Stmt(CreateFunction(create FunctionBody(function QName(fn) Returns(return DataType(QName(number"
       "))) CondCompIf($if Expr#40(Expr#204(QName(x1)) = Expr#212(1)) $then CondCompItem(ResultCache(result_cache)) $e"
       "nd) is StmtList(Stmt(Block(begin StmtList(Stmt(ReturnStmt(return Expr#212(1))) ;) end)))))) ;))",
       "/11.1.0///RESULT_CACHE@result_cache", ""},
      {"create function fn (xx number) return number aggregate using impl1;",
       "Chunk(StmtList(Stmt(CreateFunction(create FunctionBody(function QName(fn) ( ParamDeclList(ParamDeclItem(QName("
       "xx) DataType(QName(number)))) ) Returns(return DataType(QName(number))) Aggregate(aggregate) OdciType(using QN"
       "ame(impl1))))) ;))",
       "/9.0.1///AGGREGATE USING@aggregate", ""},
      {"create function fn return tab1 pipelined using impl1;",
       "Chunk(StmtList(Stmt(CreateFunction(create FunctionBody(function QName(fn) Returns(return DataType(QName(tab1))"
       ") Pipelined(pipelined) OdciType(using QName(impl1))))) ;))",
       "/9.0.1///PIPELINED USING@pipelined", ""},
      {"create function fn return number external name 'x' is begin return 1; end;",
       "Chunk(StmtList(Stmt(CreateFunction(create FunctionBody(function QName(fn) Returns(return DataType(QName(number"
       ")) ExternalSQLJ(external name 'x')) is StmtList(Stmt(Block(begin StmtList(Stmt(ReturnStmt(return Expr#212(1)))"
       " ;) end)))))) ;))", "/9.0.1///EXTERNAL NAME string@external name 'x'", ""},
      {"create function fn return self as result external variable name 'x' is begin return 1; end;",
       "Returns(return DataType#49(SelfDataType(self as result)) ExternalSQLJ(external variable name 'x'))",
       "/9.0.1///SELF AS RESULT EXTERNAL VARIABLE NAME string@self as result external variable name 'x'", ""},
      {"create function fn return $if x1 = 1 $then number $else date $end is begin return 1; end;",
       "Chunk(StmtList(Stmt(CreateFunction(create FunctionBody(function QName(fn) Returns(return DataType(CondCompIf($"
       "if Expr#40(Expr#204(QName(x1)) = Expr#212(1)) $then CondCompItem(DataType(QName(number))) CondCompElse($else C"
       "ondCompItem(DataType(QName(date)))) $end))) is StmtList(Stmt(Block(begin StmtList(Stmt(ReturnStmt(return Expr#"
       "212(1))) ;) end)))))) ;))",
       "", ""},
      {"create procedure pr authid current_user parallel_enable deterministic is begin null; end;",
       "ProcedureBody(procedure QName(pr) Authid(authid current_user) ParallelEnableClause(parallel_enable) deterministic is",
       "8.1.5////Authid clause@authid current_user|/9.0.1///Parallel-Enable clause@parallel_enable|"
       "////PARALLEL_ENABLE@parallel_enable|////DETERMINISTIC@deterministic",
       ""},
      // Each procedure option once; a function's options are not checked.
      {"create procedure pr deterministic deterministic is begin null; end;", "ProcedureBody(procedure QName(pr) deterministic "
       "deterministic is", "////DETERMINISTIC@deterministic|////DETERMINISTIC@deterministic",
       "1:duplicate keyword, deterministic is already specified on line 1, col 21, offset 20"},
      {"create function fn return number deterministic deterministic is begin return 1; end;",
       "Deterministic(deterministic) Deterministic(deterministic) is", "", ""},
      {"create function fn wrapped\nabcd efg", "Chunk(StmtList(Stmt(CreateFunction(create FunctionBody(function QName(fn) "
       "Wrapped(wrapped abcd efg))))))", "/7.2.0///WRAPPED@function fn wrapped\nabcd efg", ""},
      {"create or replace procedure pr wrapped\nabcd efg",
       "Chunk(StmtList(Stmt(CreateProcedure(create or replace ProcedureBody(procedure QName(pr) Wrapped(wrapped abcd efg))))))",
       "/7.2.0///WRAPPED@wrapped", ""},
      // PIPELINED USING and AGGREGATE USING end a definition where one may
      // stand; in a package header they are options of the declaration.
      {"create package body pk as function fn return tab1 pipelined using impl1; end;",
       "Chunk(StmtList(Stmt(CreatePackageBody(create PackageBody(package body QName(pk) as StmtList(Stmt(DeclSet(Funct"
       "ionBody(function QName(fn) Returns(return DataType(QName(tab1))) Pipelined(pipelined) OdciType(using QName(imp"
       "l1))) ;))) end))) ;))",
       "/7.0.0///Package Body@package body pk as function fn return tab1 pipelined using impl1; end|"
       "/9.0.1///PIPELINED USING@pipelined",
       ""},
      {"create package pk as function fn (xx number) return number aggregate using impl1; end;",
       "Chunk(StmtList(Stmt(CreatePackage(create PackageSpec(package QName(pk) as StmtList(Stmt(DeclSet(FunctionSpec(f"
       "unction QName(fn) ( ParamDeclList(ParamDeclItem(QName(xx) DataType(QName(number)))) ) Returns(return DataType("
       "QName(number))) Aggregate(aggregate) OdciType(using QName(impl1))) ;))) end))) ;))",
       "/7.0.0///Package@package pk as function fn (xx number) return number aggregate using impl1; end|"
       "/9.0.1///AGGREGATE USING@aggregate using impl1",
       ""},
      // Without CREATE at the start of a chunk.
      {"function fn return number is begin return 1; end;", "Chunk(StmtList(Stmt(FunctionBody(function QName(fn)", "", ""},
      {"procedure pr is begin null; end;", "Chunk(StmtList(Stmt(ProcedureBody(procedure QName(pr) is", "", ""},
      // Forward declarations and definitions mixed in a declare section.
      {"declare procedure pr; function fn return number; procedure pr is begin null; end; function fn return number is begin "
       "return 1; end; begin null; end;",
       "Chunk(StmtList(Stmt(Block(StmtList(Stmt(DeclSet(declare ProcedureSpec(procedure QName(pr)) ; FunctionSpec(func"
       "tion QName(fn) Returns(return DataType(QName(number)))) ; ProcedureBody(procedure QName(pr) is StmtList(Stmt(B"
       "lock(begin StmtList(Stmt(NullStmt(null)) ;) end)))) ; FunctionBody(function QName(fn) Returns(return DataType("
       "QName(number))) is StmtList(Stmt(Block(begin StmtList(Stmt(ReturnStmt(return Expr#212(1))) ;) end)))) ;))) beg"
       "in StmtList(Stmt(NullStmt(null)) ;) end)) ;))",
       "", ""},
  };
  // PIPELINED USING and AGGREGATE USING close a function without a block, so the tree has a
  // FunctionBody that ends in OdciType(using QName(impl1)). In a package header the same words
  // give a FunctionSpec, and the AGGREGATE USING note then covers "aggregate using impl1" instead
  // of just "aggregate". The rows on partitioned parallel_enable, conditional options and SELF AS
  // RESULT contain numbered nodes and need this flag.
  show_categories = true;
  // The spans in the WRAPPED notes differ: for a function the note covers the text from the word
  // function to the end, for a procedure the single word wrapped. In a DECLARE section a routine
  // closed by a semicolon right after its header is a ProcedureSpec or FunctionSpec, and with IS
  // and a block it is a ProcedureBody or FunctionBody; the last row has both for the same names,
  // with the declarations ahead of the definitions.
  RunCases(*this, std::begin(cases), std::end(cases));
}

// DETERMINISTIC on a constructor is built as it is on a plain function, as
// Deterministic(deterministic), and adds the message about standard Oracle routines. The
// constructor row in ObjectTypes, which lacks the word, expects no message. This table runs
// without category numbers, so the type prints as DataType(object ...) where ObjectTypes has
// DataType#49.
TEST_F(W4Plsql, ConstructorSpecifications) {
  const Case cases[] = {
      {"create type tt as object (aa number, constructor function tt (aa number) return self as result deterministic)",
       "Chunk(StmtList(Stmt(CreateType(create TypeSpec(type QName(tt) as DataType(object ( AttributeSpec(QName(aa) Dat"
       "aType(QName(number))) , FunctionSpec(constructor function QName(tt) ( ParamDeclList(ParamDeclItem(QName(aa) Da"
       "taType(QName(number)))) ) Returns(return DataType(SelfDataType(self as result))) Deterministic(deterministic))"
       " )))))))",
       "/8.1.5///TYPE ... AS|IS OBJECT ...@as object (aa number, constructor function tt (aa number) return self as result "
       "deterministic)|/9.2.0///CONSTRUCTOR FUNCTION@function tt (aa number) return self as result deterministic",
       "3:Used in standard Oracle routines"},
  };
  RunCases(*this, std::begin(cases), std::end(cases));
}

// The clauses after LANGUAGE C are taken in more than one order: one row has NAME before LIBRARY,
// another LIBRARY before NAME. Both names can be a string, printed as it is, or an identifier,
// printed as a QName. The LANGUAGE C note goes with the parameters clause: the rows that have
// PARAMETERS show that clause as its span, and the row with NAME and AGENT IN but no PARAMETERS
// expects no such note.
TEST_F(W4Plsql, CallSpecifications) {
  const Case cases[] = {
      {"create procedure pr as language java name 'pkg.Cls.m()';",
       "ProcedureBody(procedure QName(pr) as ExternalLanguage(language java) ExternalName(name 'pkg.Cls.m()'))",
       "/8.1.5///LANGUAGE JAVA@language java", ""},
      {"create procedure pr as language c name 'f' library lib with context parameters (context, xx indicator by reference "
       "short);",
       "as ExternalLanguage(language c) ExternalName(name 'f') ExternalLibrary(library QName(lib)) ExternalWithContext(with "
       "context) ExternalParameters(parameters ( ExternalLibParamList(ExternalLibParam(context) , ExternalLibParam(xx "
       "indicator by reference short)) )))",
       "/8.1.5///LANGUAGE C@parameters (context, xx indicator by reference short)", ""},
      {"create function fn return number as language c library 'lib' name fx calling standard pascal agent in (aa, bb) "
       "parameters (return by value sb4);",
       "ExternalLibrary(library 'lib') ExternalName(name QName(fx)) ExternalCallingConvention(calling standard pascal) "
       "ExternalAgent(agent in ( QName(aa) , QName(bb) )) ExternalParameters(parameters ( "
       "ExternalLibParamList(ExternalLibParam(return by value sb4)) ))",
       "/10.1.0///List of identifiers@aa, bb|/9.0.1///AGENT IN (...)@agent in (aa, bb)|"
       "/8.1.5///LANGUAGE C@parameters (return by value sb4)",
       ""},
      {"create procedure pr as language c name 'f' agent in (aa);", "ExternalAgent(agent in ( QName(aa) ))",
       "/9.0.1///AGENT IN (...)@agent in (aa)", ""},
      {"create procedure pr as external library lib name fx language c;",
       "ProcedureBody(procedure QName(pr) as external ExternalLibrary(library QName(lib)) ExternalName(name QName(fx)) "
       "ExternalLanguage(language c)))",
       "0/8.0.5/8.1.5/Migrate to LANGUAGE .../EXTERNAL ...@external library lib name fx language c", ""},
      {"create procedure pr as external;", "ProcedureBody(procedure QName(pr) as ExternalLanguage(external))",
       "/11.1.0///EXTERNAL@external", "2:Documented but does not work on the database"},
  };
  // EXTERNAL has two readings. Alone it is the call specification itself, printed as
  // ExternalLanguage(external), with a message. Followed by LIBRARY and NAME it is a bare word in
  // front of their nodes, and the note covers the whole clause from external to language c and
  // carries the advice to migrate. A list of two agents brings an extra note on the names aa, bb,
  // which the list with one name does not.
  RunCases(*this, std::begin(cases), std::end(cases));
}

// Several inputs lie next to an accepted form. AGENT IN (aa) passes after LANGUAGE C in
// CallSpecifications and fails here after EXTERNAL. "open rc for select ... using xx" fails, while
// USING IN xx passes. "cursor cur1;" has neither RETURN nor IS, and the declaration rows show that
// one of them is enough. A package header may be empty, as "create package pk as end;" shows, but
// a type body may not.
TEST_F(W4Plsql, BrokenUnitsFail) {
  // The loop runs over a braced list, which the language turns into a std::initializer_list of
  // const char pointers, so an input can be added with no count to keep up.
  for (const char* input : {
           "declare vv number not null; begin null; end;",             // NOT NULL without default
           "create procedure pr as external agent in (aa) name fx;",   // AGENT IN only after LANGUAGE C
           "create procedure pr as language c language c;",            // LANGUAGE C twice
           "begin forall ii in 1 .. 2 if x1 = 1 then null; end if; end;",  // FORALL takes DML only
           "begin forall ii in 1 .. 2 begin null; end; end;",
           "create package pk as procedure pr is begin null; end; end;",  // no bodies in a package header
           "create type body tt as end;",                              // at least one method
           "begin for ii in 1 .. loop null; end loop; end;",
           "begin open rc for select aa from tab1 using xx; end;",     // the query form needs a mode
           "declare cursor cur1; begin null; end;",
       }) {
    EXPECT_FALSE(Parse(input)) << input;
  }
}

// Every unit pops the language entries it pushed, wrapped forms included.
TEST_F(W4Plsql, LanguageStackIsBalanced) {
  // The list mixes the ways in which a unit can end: a normal END, a call specification or
  // AGGREGATE USING, which have no block, and wrapped text, which runs to the end of the chunk.
  // Type members are in it too, among them a constructor. A new form of unit that starts PL/SQL
  // parsing belongs here, since the other tests compare trees, notes and messages, and the balance
  // shows in none of these.
  for (const char* input : {
           "create package pk as function fn return number; procedure pr; end;",
           "create package pk wrapped abc",
           "create package body pk as procedure pr is begin null; end; begin null; end;",
           "create package body pk wrapped abc",
           "create function fn return number is begin return 1; end;",
           "create function fn (xx number) return number aggregate using impl1;",
           "create procedure pr as language java name 'x';",
           "create type tt as object (aa number, member function fn return number, constructor function tt return self as "
           "result)",
           "create type body tt as member procedure pr is begin null; end; end;",
           "create type body tt wrapped abc",
       }) {
    // ASSERT_TRUE is used rather than EXPECT_TRUE because a unit that stopped half way could leave
    // an entry behind for that reason, and the check below would then tell nothing about the
    // balance. It ends the whole test, so later inputs are not tried.
    ASSERT_TRUE(Parse(input)) << input << " " << Messages();
    // False means that the parser no longer takes itself to be inside PL/SQL. The check is made
    // per input, right after the parse, because one check at the end could not tell which unit had
    // left its entry behind.
    EXPECT_FALSE(p.ParsingPlSql()) << input;
  }
}

}  // namespace
}  // namespace zk7test
