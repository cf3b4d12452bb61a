// The MODEL clause of a query block and the PL/SQL CASE statement through the
// deep parse. Expressions and conditions come from temporary stand-in rules
// until their own fragment lands, so the operands stay simple.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "dialects/oracle/ora_grammar_fixture.h"

using namespace ZK7NS;

namespace {

// Parses Oracle query blocks with a MODEL clause and PL/SQL blocks with a CASE statement, then
// compares the outcome with expected text. An accepted input travels as a Case row of input,
// expected tree fragment, version notes and messages; the MODEL rows are checked by a loop written
// out in the test, the CASE rows go through zk7test::RunCases. Rejected inputs are plain strings
// that must fail with an "Expecting" message. Tree, notes and messages are read back from the
// fixture, so Parse has to run before they are queried.
struct OraGrammarModelCase : zk7test::OraGrammarFixture {};
using zk7test::Case;

}  // namespace

// Each row pins the nesting of the nodes as well as acceptance. The dimension and measure lists
// sit in ModelColumnClauses and the assignments in ModelRulesClause, both under MainModel, while
// options written directly after the word model stay leaves of ModelClause itself.
TEST_F(OraGrammarModelCase, ModelClauseShapes) {
  // A note reads as slash-separated slots, then @ and the source text it covers; several notes are
  // joined by a bar. The row looping over (select x1 from tb4) expects a second note for that
  // subquery, whereas the reference models' own subqueries add none. Position decides ownership:
  // keep nav after r2's measures belongs to that ReferenceModel, and "unique single reference"
  // after the main measures stays in MainModel instead of opening a reference model. A trailing
  // "order by c1" is a sibling of ModelClause, but "m1[1] order by d1" puts the ordering inside
  // the rules.
  const Case cases[] = {
      {"select c1 from tb model dimension by (d1) measures (m1) rules (m1[1] = 0)",
       "Chunk(StmtList(Stmt(Select(Expr(SelectClause(select SelectListClause(SelectList(SelectItem(Expr(QName(c1)))))) From(from TableRefList(TableRef(Expr(QName(tb))))) ModelClause(model MainModel(ModelColumnClauses(dimension by ( Expr(QName(d1)) ) measures ( Expr(QName(m1)) )) ModelRulesClause(rules ( CellAssignment(Column(QName(m1)) [ Expr(1) ]) = Expr(0) )))))))))",
       "/10.1.0///Model Clause@model dimension by (d1) measures (m1) rules (m1[1] = 0)", ""},
      {"select c1 from tb model dimension by (d1 as dd) measures (s1 at) rules (m1[1] = 0)",
       "Chunk(StmtList(Stmt(Select(Expr(SelectClause(select SelectListClause(SelectList(SelectItem(Expr(QName(c1)))))) From(from TableRefList(TableRef(Expr(QName(tb))))) ModelClause(model MainModel(ModelColumnClauses(dimension by ( Expr(QName(d1)) Alias(as QName(dd)) ) measures ( Expr(QName(s1)) Alias(QName(at)) )) ModelRulesClause(rules ( CellAssignment(Column(QName(m1)) [ Expr(1) ]) = Expr(0) )))))))))",
       "/10.1.0///Model Clause@model dimension by (d1 as dd) measures (s1 at) rules (m1[1] = 0)", "3:The name of the identifier might conflict with a keyword"},
      {"select c1 from tb model ignore nav unique dimension return updated rows partition by (p1 pp) dimension by (d1) "
       "measures (m1) rules upsert automatic order iterate (5) until m1 = 3 (update m1[1] = 0, m1[2] = 1)",
       "Chunk(StmtList(Stmt(Select(Expr(SelectClause(select SelectListClause(SelectList(SelectItem(Expr(QName(c1)))))) From(from TableRefList(TableRef(Expr(QName(tb))))) ModelClause(model ignore nav unique dimension return updated rows MainModel(ModelColumnClauses(PartitionByClause(partition by ( Expr(QName(p1)) Alias(QName(pp)) )) dimension by ( Expr(QName(d1)) ) measures ( Expr(QName(m1)) )) ModelRulesClause(rules upsert automatic order iterate ( 5 ) until Expr(Expr(QName(m1)) = Expr(3)) ( update CellAssignment(Column(QName(m1)) [ Expr(1) ]) = Expr(0) , CellAssignment(Column(QName(m1)) [ Expr(2) ]) = Expr(1) )))))))))",
       "/10.1.0///Model Clause@model ignore nav unique dimension return updated rows partition by (p1 pp) dimension by (d1) measures (m1) rules upsert automatic order iterate (5) until m1 = 3 (update m1[1] = 0, m1[2] = 1)", ""},
      // Two reference models in a row, then the main model with its name.
      {"select c1 from tb model reference r1 on (select a1 from tb2) dimension by (d1) measures (m1) reference r2 on "
       "(select a1 from tb3) dimension by (d1) measures (m1) keep nav main mm dimension by (d1) measures (m1) rules "
       "(m1[for d1 in (1, 2)] = 0)",
       "Chunk(StmtList(Stmt(Select(Expr(SelectClause(select SelectListClause(SelectList(SelectItem(Expr(QName(c1)))))) From(from TableRefList(TableRef(Expr(QName(tb))))) ModelClause(model ReferenceModel(reference r1 on ( Expr(SelectClause(select SelectListClause(SelectList(SelectItem(Expr(QName(a1)))))) From(from TableRefList(TableRef(Expr(QName(tb2)))))) ) ModelColumnClauses(dimension by ( Expr(QName(d1)) ) measures ( Expr(QName(m1)) ))) ReferenceModel(reference r2 on ( Expr(SelectClause(select SelectListClause(SelectList(SelectItem(Expr(QName(a1)))))) From(from TableRefList(TableRef(Expr(QName(tb3)))))) ) ModelColumnClauses(dimension by ( Expr(QName(d1)) ) measures ( Expr(QName(m1)) )) keep nav) MainModel(main QName(mm) ModelColumnClauses(dimension by ( Expr(QName(d1)) ) measures ( Expr(QName(m1)) )) ModelRulesClause(rules ( CellAssignment(Column(QName(m1)) [ SingleColumnForLoop(for Expr(QName(d1)) in ( Expr(Expr(1) , Expr(2)) )) ]) = Expr(0) )))))))))",
       "/10.1.0///Model Clause@model reference r1 on (select a1 from tb2) dimension by (d1) measures (m1) reference r2 on (select a1 from tb3) dimension by (d1) measures (m1) keep nav main mm dimension by (d1) measures (m1) rules (m1[for d1 in (1, 2)] = 0)", ""},
      {"select c1 from tb model dimension by (d1) measures (m1) rules (m1[for d1 in (select x1 from tb4)] = 0)",
       "Chunk(StmtList(Stmt(Select(Expr(SelectClause(select SelectListClause(SelectList(SelectItem(Expr(QName(c1)))))) From(from TableRefList(TableRef(Expr(QName(tb))))) ModelClause(model MainModel(ModelColumnClauses(dimension by ( Expr(QName(d1)) ) measures ( Expr(QName(m1)) )) ModelRulesClause(rules ( CellAssignment(Column(QName(m1)) [ SingleColumnForLoop(for Expr(QName(d1)) in ( Expr(SelectClause(select SelectListClause(SelectList(SelectItem(Expr(QName(x1)))))) From(from TableRefList(TableRef(Expr(QName(tb4)))))) )) ]) = Expr(0) )))))))))",
       "/10.1.0///Model Clause@model dimension by (d1) measures (m1) rules (m1[for d1 in (select x1 from tb4)] = 0)|/11.1.0///Using Subquery Factoring Clause in MODEL expression@select x1 from tb4", ""},
      {"select c1 from tb model dimension by (d1) measures (m1) rules (m1[for d1 from 1 to 10 increment 1] = 0, m1[for "
       "d1 like 'x' from 1 to 3 decrement 1] = 2)",
       "Chunk(StmtList(Stmt(Select(Expr(SelectClause(select SelectListClause(SelectList(SelectItem(Expr(QName(c1)))))) From(from TableRefList(TableRef(Expr(QName(tb))))) ModelClause(model MainModel(ModelColumnClauses(dimension by ( Expr(QName(d1)) ) measures ( Expr(QName(m1)) )) ModelRulesClause(rules ( CellAssignment(Column(QName(m1)) [ SingleColumnForLoop(for Expr(QName(d1)) from Expr(1) to Expr(10) increment Expr(1)) ]) = Expr(0) , CellAssignment(Column(QName(m1)) [ SingleColumnForLoop(for Expr(QName(d1)) like Expr('x') from Expr(1) to Expr(3) decrement Expr(1)) ]) = Expr(2) )))))))))",
       "/10.1.0///Model Clause@model dimension by (d1) measures (m1) rules (m1[for d1 from 1 to 10 increment 1] = 0, m1[for d1 like 'x' from 1 to 3 decrement 1] = 2)", ""},
      {"select c1 from tb model return all rows dimension by (d1) measures (m1) unique single reference rules (m1[1] = "
       "0)",
       "Chunk(StmtList(Stmt(Select(Expr(SelectClause(select SelectListClause(SelectList(SelectItem(Expr(QName(c1)))))) From(from TableRefList(TableRef(Expr(QName(tb))))) ModelClause(model return all rows MainModel(ModelColumnClauses(dimension by ( Expr(QName(d1)) ) measures ( Expr(QName(m1)) )) unique single reference ModelRulesClause(rules ( CellAssignment(Column(QName(m1)) [ Expr(1) ]) = Expr(0) )))))))))",
       "/10.1.0///Model Clause@model return all rows dimension by (d1) measures (m1) unique single reference rules (m1[1] = 0)", ""},
      {"select c1 from tb group by c1 model dimension by (d1) measures (m1) rules (m1[1] = 0) order by c1",
       "Chunk(StmtList(Stmt(Select(Expr(SelectClause(select SelectListClause(SelectList(SelectItem(Expr(QName(c1)))))) From(from TableRefList(TableRef(Expr(QName(tb))))) GroupBy(group by GroupByItemList(GroupByItem(Expr(QName(c1))))) ModelClause(model MainModel(ModelColumnClauses(dimension by ( Expr(QName(d1)) ) measures ( Expr(QName(m1)) )) ModelRulesClause(rules ( CellAssignment(Column(QName(m1)) [ Expr(1) ]) = Expr(0) )))) OrderByClause(order by OrderByList(OrderByItem(Expr(QName(c1))))))))))",
       "/10.1.0///Model Clause@model dimension by (d1) measures (m1) rules (m1[1] = 0)", ""},
      {"select c1 from tb model dimension by (d1) measures (m1) rules sequential order (m1[1] order by d1 = 0)",
       "Chunk(StmtList(Stmt(Select(Expr(SelectClause(select SelectListClause(SelectList(SelectItem(Expr(QName(c1)))))) From(from TableRefList(TableRef(Expr(QName(tb))))) ModelClause(model MainModel(ModelColumnClauses(dimension by ( Expr(QName(d1)) ) measures ( Expr(QName(m1)) )) ModelRulesClause(rules sequential order ( CellAssignment(Column(QName(m1)) [ Expr(1) ]) OrderByClause(order by OrderByList(OrderByItem(Expr(QName(d1))))) = Expr(0) )))))))))",
       "/10.1.0///Model Clause@model dimension by (d1) measures (m1) rules sequential order (m1[1] order by d1 = 0)", ""},
  };
  // The same fixture object serves all rows, so the queries in the body describe the row parsed
  // last. EXPECT checks do not leave the loop, so one broken row still lets the later ones report.
  for (const Case& c : cases) {
    // Acceptance does not mean silence: the row with "s1 at" must parse although it also expects a
    // message starting with "3:". The collected messages are printed on failure to show why the
    // input was refused.
    EXPECT_TRUE(Parse(c.input)) << c.input << " " << Messages();
    // Contains signals a match by returning an empty string, so a non-empty result is the failure
    // and gets printed by the comparison.
    EXPECT_EQ(Contains(c.tree_part), "") << c.input << " lacks " << c.tree_part;
    // An empty notes field turns this comparison off instead of demanding that there be no notes.
    // A row that is meant to prove the absence of notes would therefore prove nothing here.
    if (c.notes[0] != 0) EXPECT_EQ(Notes(), c.notes) << c.input;
    // Unlike the notes, messages are compared even when the expected text is empty, so a row that
    // lists none fails as soon as the parser reports something.
    EXPECT_EQ(Messages(), c.messages) << c.input;
  }
}

TEST_F(OraGrammarModelCase, BrokenModelClausesAreRejected) {
  // Each input drops one required piece from a shape accepted above: the dimension list, the
  // rules, the bracketed cell index after m1, and the increment or decrement step of a from/to
  // loop. Keeping the rest valid ties the rejection to that single omission.
  const char* const inputs[] = {
      "select c1 from tb model measures (m1) rules (m1[1] = 0)",
      "select c1 from tb model dimension by (d1) measures (m1)",
      "select c1 from tb model dimension by (d1) measures (m1) rules (m1 = 0)",
      "select c1 from tb model dimension by (d1) measures (m1) rules (m1[for d1 from 1 to 10] = 0)",
  };
  for (const char* in : inputs) {
    // If a broken input is accepted by mistake, the printed tree shows how the parser read it.
    EXPECT_FALSE(Parse(in)) << in << " " << Tree();
    // Only the start of the message is searched for, anywhere in the collected text, so the list
    // of expected tokens may change without breaking the test. The check also rules out an input
    // failing for some other kind of reason without this message.
    EXPECT_NE(Messages().find("1:Expecting"), std::string::npos) << in << " " << Messages();
  }
}

TEST_F(OraGrammarModelCase, CaseStatement) {
  // The first row has a selector, which appears as an Expr directly under CaseStmt before the
  // first CaseStmtWhen; the second has none, so its first child after the keyword is the WHEN
  // branch. The semicolon after each null belongs to the branch, while the one after "end case"
  // belongs to the enclosing block, and the note's text stops before it. The label lbl becomes an
  // EndLabel inside CaseStmt and is covered by the note.
  const Case cases[] = {
      {"begin case x1 when 1 = 1 then null; when 2 = 2 then null; else null; end case; end;",
       "Chunk(StmtList(Stmt(Block(begin StmtList(Stmt(CaseStmt(case Expr(QName(x1)) CaseStmtWhen(when Expr(Expr(1) = Expr(1)) then StmtList(Stmt(NullStmt(null)) ;)) CaseStmtWhen(when Expr(Expr(2) = Expr(2)) then StmtList(Stmt(NullStmt(null)) ;)) CaseStmtElse(else StmtList(Stmt(NullStmt(null)) ;)) end case)) ;) end)) ;))",
       "/9.0.1///Case Statement@case x1 when 1 = 1 then null; when 2 = 2 then null; else null; end case", ""},
      {"begin case when x1 = 1 then null; end case lbl; end;",
       "Chunk(StmtList(Stmt(Block(begin StmtList(Stmt(CaseStmt(case CaseStmtWhen(when Expr(Expr(QName(x1)) = Expr(1)) then StmtList(Stmt(NullStmt(null)) ;)) end case EndLabel(lbl))) ;) end)) ;))",
       "/9.0.1///Case Statement@case when x1 = 1 then null; end case lbl", ""},
  };
  // The bounds come from the array itself, so adding a row needs no count to be updated.
  zk7test::RunCases(*this, std::begin(cases), std::end(cases));
}

TEST_F(OraGrammarModelCase, BrokenCaseStatementsAreRejected) {
  // The first input has a selector and ELSE but no WHEN branch. The second closes the statement
  // with a plain "end", although "end case" is required. The third leaves out the semicolon
  // between "end case" and the "end" of the block.
  const char* const inputs[] = {
      "begin case x1 else null; end case; end;",
      "begin case when x1 = 1 then null; end; end;",
      "begin case when x1 = 1 then null; end case end;",
  };
  for (const char* in : inputs) {
    EXPECT_FALSE(Parse(in)) << in << " " << Tree();
    // As with the MODEL inputs, the failure must come with an "Expecting" message, not merely a
    // false result.
    EXPECT_NE(Messages().find("1:Expecting"), std::string::npos) << in << " " << Messages();
  }
}
