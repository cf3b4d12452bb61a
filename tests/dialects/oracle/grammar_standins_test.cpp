// Constructs whose rules are shared by several statements: expression lists
// (partition bounds and keys), keyword-led terms, name lists, cursor and
// bind targets, the optional FORCE, INCLUDING or EXCLUDING, type element
// lists, inheritance clauses and the optimizer hint place. Node shapes show
// an expression category as #code.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "dialects/oracle/ora_grammar_fixture.h"

using namespace ZK7NS;

namespace {

struct OraGrammarShared : zk7test::OraGrammarFixture {
  OraGrammarShared() { show_categories = true; }
};
using zk7test::Case;

const char kKeywordInfo[] = "3:The name of the identifier might conflict with a keyword";

}  // namespace

TEST_F(OraGrammarShared, ExpressionListsOfPartitionBoundsAndKeys) {
  const Case cases[] = {
      // One expression passes through; two or more make one list node.
      {"alter table t1 split partition p1 at (10, 20) into (partition p2, partition p3)",
       "PartitionValues(at ( Expr#225(Expr#212(10) , Expr#212(20)) ))", "", ""},
      {"alter table t1 split partition p1 values ('a') into (partition p2, partition p3)",
       "PartitionValues(values ( Expr#209('a') ))", "/9.0.1///(SPLIT PARTITION) ... VALUES@values", ""},
      {"alter table t1 modify partition p1 add values (1, 2, 3)",
       "PartitionValues(add values ( Expr#225(Expr#212(1) , Expr#212(2) , Expr#212(3)) ))",
       "/9.0.1///ADD|DROP VALUES (...)@add values (1, 2, 3)", ""},
      {"alter table t1 truncate partition for (5, 'x')",
       "for ( KeyValues(Expr#225(Expr#212(5) , Expr#209('x'))) )", "/11.1.0///FOR (partition_key_values)@for (5, 'x'",
       ""},
      // MAXVALUE is no expression keyword: it reads as a name.
      {"create table t1 (d date) partition by range (d) (partition p1 values less than (maxvalue))",
       "PartitionValues(values less than ( Expr#204(QName(maxvalue)) ))", "", ""},
      {"select * from t1 partition for (1, maxvalue)",
       "for ( KeyValues(Expr#225(Expr#212(1) , Expr#204(QName(maxvalue)))) )",
       "/11.1.0///[SUB]PARTITION FOR ( key_values_list )@partition for (1, maxvalue)", ""},
  };
  zk7test::RunCases(*this, std::begin(cases), std::end(cases));
}

TEST_F(OraGrammarShared, KeywordLedTermsInExpressions) {
  const Case cases[] = {
      {"select cursor(select c1 from t1) from dual",
       "SelectItem(Expr#204(Expr#257(QName(cursor ( ParamList(Param(Expr#232(", "/9.0.1///CURSOR ( query )@cursor(select c1 from t1)",
       ""},
      {"select cast(multiset(select c1 from t1) as tt) from dual",
       "QName(multiset ( ParamList(Param(Expr#232(", "/8.0.5///MULTISET ( query )@multiset(select c1 from t1)", ""},
      {"select the(select c1 from t1) from dual", "Expr#204(QName(the ( ParamList(Param(Expr#232(",
       "0/8.0.5/8.1.5//THE ( query )@the(select c1 from t1)", ""},
      // A keyword used as a function name, leftmost in a condition.
      {"select c1 from t1 where merge(c1) = 1", "Expr#40(Expr#204(QName(merge ( ParamList(Param(Expr#204(QName(c1)))) ))) = Expr#212(1))", "", kKeywordInfo},
      // Anywhere but leftmost the word is an ordinary name.
      {"select c1 + merge from t1", "Expr#164(Expr#204(QName(c1)) + Expr#204(QName(merge)))", "", ""},
      // SQL % attribute stays the primary's own form.
      {"begin n1 := sql%rowcount; end;", "Rhs(Expr#230(QName(sql) % rowcount))", "", ""},
      {"select c1 from t1 where cursor(select c1 from t1) is not empty", "Expr#261(Expr#204(Expr#257(", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(Parse(c.input)) << c.input << " " << Messages();
    EXPECT_EQ(Contains(c.tree_part), "") << c.input << " lacks " << c.tree_part;
    EXPECT_EQ(Notes().find(c.notes), 0u) << c.input << ": " << Notes();
    EXPECT_EQ(Messages(), c.messages) << c.input;
  }
}

TEST_F(OraGrammarShared, KeywordLedTermsAsPlsqlTargets) {
  const Case cases[] = {
      {"begin merge(1); end;", "Stmt(Call(QName(merge ( ParamList(Param(Expr#212(1))) )))", "", kKeywordInfo},
      // A keyword directly followed by '.' is lexed as a name.
      {"begin execute.run(1); end;", "Stmt(Call(QName(execute . run ( ParamList(Param(Expr#212(1))) )))", "", ""},
      {"begin forall := 1; end;", "Lhs(QName(forall))", "", kKeywordInfo},
      // The CONTINUE statement is not a call of a procedure named CONTINUE.
      {"begin loop continue; end loop; end;", "ContinueStmt(continue)", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(Parse(c.input)) << c.input << " " << Messages();
    EXPECT_EQ(Contains(c.tree_part), "") << c.input << " lacks " << c.tree_part;
    EXPECT_EQ(Messages(), c.messages) << c.input;
  }
}

TEST_F(OraGrammarShared, KeywordLedTermsOnlyLeadAnExpression) {
  // After NOT the subquery constructor has no production: CURSOR reads as a
  // name and SELECT cannot be one.
  EXPECT_FALSE(Parse("select c1 from t1 where not cursor(select c1 from t1) is empty"));
  EXPECT_NE(Messages().find("1:Invalid identifier: select"), std::string::npos) << Messages();
  // The same word after an operator is an ordinary name, without the note.
  EXPECT_TRUE(Parse("begin n1 := 1 + merge(2); end;")) << Messages();
  EXPECT_EQ(Messages(), "");
  EXPECT_EQ(Contains("Expr#164(Expr#212(1) + Expr#204(QName(merge ( ParamList("), "");
  // A keyword-led cell reference outside MODEL still parses (the check runs
  // after the parse).
  EXPECT_TRUE(Parse("begin n1 := merge[1]; end;")) << Messages();
  EXPECT_EQ(Contains("Expr#241(Expr#203(QName(merge)) [ Expr#212(1) ])"), "");
}

TEST_F(OraGrammarShared, NameListsAndTargets) {
  const Case cases[] = {
      {"alter table t1 drop (c1, s1.c2) cascade constraints", "( QName(c1) , QName(s1 . c2) )",
       "/8.1.5///Drop Column Clause@drop (c1, s1.c2) cascade constraints", ""},
      {"alter table t1 drop unique (c1, c2)", "DropConstraint(drop Constraint#36(unique ( QName(c1) , QName(c2) )))", "",
       ""},
      // Cursor: a column name or a host variable.
      {"begin open :rc for select c1 from t1; end;", "OpenStmt(open QName(HostVariable(: rc)) for", "", ""},
      {"begin close s1.pk.c1; end;", "CloseStmt(close QName(s1 . pk . c1))", "", ""},
      // OUT and IN OUT bind targets: a name or call, or a host variable.
      {"begin execute immediate 'begin :a := 1; end;' using out v1, in out :h; end;",
       "Param(out Expr#203(QName(v1))) , Param(in out Expr#203(QName(HostVariable(: h))))", "", ""},
  };
  zk7test::RunCases(*this, std::begin(cases), std::end(cases));
}

TEST_F(OraGrammarShared, OptionalForceAndIncludingOrExcluding) {
  const Case cases[] = {
      {"create type t1 force as object (a1 number)", "TypeSpec(type QName(t1) Force(force) as", "", ""},
      {"alter operator op1 drop binding (number) force", "DropBindingClause(drop binding ( ", "", ""},
      {"alter user u1 enable editions force", "EnableEditions(enable editions force)", "", ""},
      {"drop diskgroup dg1 excluding contents", "IncludingContents(excluding contents)", "", ""},
      {"drop diskgroup dg1 including contents", "IncludingContents(including contents)", "", ""},
      {"alter table t1 exchange partition p1 with table t2 excluding indexes", "excluding indexes", "", ""},
      {"alter materialized view log on t1 add rowid excluding new values",
       "IncludingNewValues(excluding new values)", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(Parse(c.input)) << c.input << " " << Messages();
    EXPECT_EQ(Contains(c.tree_part), "") << c.input << " lacks " << c.tree_part;
    EXPECT_EQ(Messages(), c.messages) << c.input;
  }
}

TEST_F(OraGrammarShared, TypeElementsAndInheritance) {
  const Case cases[] = {
      {"alter type t1 replace as object (a1 number, member function f1 return number)",
       "ReplaceType(replace as DataType#49(object ( AttributeSpec(QName(a1) DataType(QName(number))) , FunctionSpec(", "", ""},
      {"alter type t1 replace as object (a1 number) not final",
       "InheritanceList(InheritanceItem(not final))", "", ""},
      {"alter type t1 not instantiable cascade", "InheritanceList(InheritanceItem(not instantiable))", "", ""},
      {"create type t1 as object (a1 number) not final", "InheritanceList(InheritanceItem(not final))", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(Parse(c.input)) << c.input << " " << Messages();
    EXPECT_EQ(Contains(c.tree_part), "") << c.input << " lacks " << c.tree_part;
    EXPECT_EQ(Messages(), c.messages) << c.input;
  }
  // Inheritance after REPLACE is undocumented; without it nothing is noted.
  ASSERT_TRUE(Parse("alter type t1 replace as object (a1 number) not final"));
  EXPECT_NE(Notes().find("Using INSTANTIABLE|FINAL with REPLACE clause@not final"), std::string::npos) << Notes();
  ASSERT_TRUE(Parse("alter type t1 replace as object (a1 number)"));
  EXPECT_EQ(Notes().find("Using INSTANTIABLE|FINAL"), std::string::npos) << Notes();
  // A dependent handling with no change before it is no ALTER TYPE action.
  EXPECT_FALSE(Parse("alter type t1 cascade") && Messages().empty()) << Tree();
}

TEST_F(OraGrammarShared, OptimizerHintIsAComment) {
  const char* inputs[] = {"select /*+ full(t1) */ c1 from t1", "insert /*+ append */ into t1 values (1)",
                          "update /*+ index(t1 i1) */ t1 set c1 = 1", "delete /*+ parallel */ from t1",
                          "merge /*+ use_nl(t1) */ into t1 using t2 on (t1.c1 = t2.c1) when matched then update set c2 = 1"};
  for (const char* input : inputs) {
    EXPECT_TRUE(Parse(input)) << input << " " << Messages();
    EXPECT_EQ(Messages(), "") << input;
    EXPECT_EQ(Contains("HintList"), Tree()) << input;
  }
}
