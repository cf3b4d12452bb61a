// Deferred checks of Oracle statements, end to end through the deep parse:
// the grammar registers the events, the parse runs them once at its end, and
// their findings follow the parse's own messages as "AST (ACE)" messages.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "dialects/oracle/ora_grammar_fixture.h"

using namespace ZK7NS;

namespace {

// Parses Oracle statements through the fixture and compares the messages that the deferred checks
// leave in the chunk's message list. Each table row is parsed afresh, then Checks() reduces the
// list to severity, span and text. The parse itself triggers the checks, so no test calls them
// directly, and Checks() has to be read after Parse().
struct OracleChecks : zk7test::OraGrammarFixture {
  // The check messages of the last parse, one per line, each as
  // "<severity> <line>:<col>-<line>:<col> <text>".
  std::string Checks() {
    std::string out;
    for (Message* m = chunk->SyntaxMessages().GetFirst(); m != nullptr; m = m->GetNext(0)) {
      // The parser's own messages share this list; the source string tells the two kinds apart.
      if (std::string(m->m_source.data()) != "AST (ACE)") continue;
      std::string text = m->m_text.data();
      // The stored text starts with severity and position, closed by the first ": ". Cutting there
      // leaves the bare wording, since the position is printed from the message's fields instead.
      size_t colon = text.find(": ");
      out += std::string(m->GetSeverityString().data()) + " " + std::to_string(m->m_start.line) + ":" +
             std::to_string(m->m_start.column) + "-" + std::to_string(m->m_ending.line) + ":" +
             std::to_string(m->m_ending.column) + " " + text.substr(colon + 2) + "\n";
    }
    return out;
  }
};

struct CheckCase {
  const char* input;
  const char* expected;  // Checks() after the parse
};

void RunCheckCases(OracleChecks& f, const CheckCase* begin, const CheckCase* end) {
  for (const CheckCase* c = begin; c != end; ++c) {
    f.Parse(c->input);
    EXPECT_EQ(f.Checks(), c->expected) << c->input << "\n" << f.Tree();
  }
}

// The span is that of the later clause, and each repeat counts: three PCTFREE clauses give two
// errors, at columns 38 and 49. NOPARALLEL counts as a second PARALLEL clause, while LOGGING with
// NOLOGGING has a conflict message of its own.
TEST_F(OracleChecks, DuplicateTableClauses) {
  const CheckCase cases[] = {
      {"create table t (a number) logging nologging",
       "ERROR 1:35-1:43 Cannot specify both LOGGING and NOLOGGING\n"},
      {"create table t (a number) logging", ""},
      {"create table t (a number) pctfree 10 pctfree 20 pctfree 30",
       "ERROR 1:38-1:47 PCTFREE option specified more than once\nERROR 1:49-1:58 PCTFREE option specified more than once\n"},
      {"create table t (a number) pctfree 10 pctused 20", ""},
      {"create table t (a number) parallel noparallel",
       "ERROR 1:36-1:45 PARALLEL table clause specified more than once.\n"},
      {"alter table t allocate extent deallocate unused",
       "ERROR 1:31-1:47 Cannot specify both DEALLOCATE and ALLOCATE\n"},
      {"alter table t deallocate unused deallocate unused",
       "ERROR 1:33-1:49 Duplicate DEALLOCATE option\n"},
  };
  RunCheckCases(*this, std::begin(cases), std::end(cases));
}

// The parts of a concatenation are added up: 'abc' is 3, chr(10) is 1 and 'de' is 2, so 6
// characters overflow varchar2(5) and fit varchar2(6). A doubled quote counts as one character,
// which makes 'a''b' 3 long. A CASE initializer gives no error even with a longer literal inside,
// and size zero has its own message in place of the length one.
TEST_F(OracleChecks, StringInitializerLength) {
  const CheckCase cases[] = {
      {"declare v varchar2(5) := 'abc' || chr(10) || 'de'; begin null; end;",
       "ERROR 1:11-1:21 String initializer too long\n"},
      {"declare v varchar2(6) := 'abc' || chr(10) || 'de'; begin null; end;", ""},
      {"declare v varchar2(0) := 'a'; begin null; end;", "ERROR 1:11-1:21 Variable size zero is too small\n"},
      // Declarations without an initialisation register no check.
      {"declare v varchar2(0); begin null; end;", ""},
      {"declare v varchar2(3) := 'a''b'; begin null; end;", ""},
      {"declare v varchar2(2) := 'a''b'; begin null; end;", "ERROR 1:11-1:21 String initializer too long\n"},
      {"declare v varchar2(2) := case when 1 = 1 then 'abcdef' end; begin null; end;", ""},
      {"declare v constant char(2) := 'abc'; begin null; end;", "ERROR 1:20-1:26 String initializer too long\n"},
      {"declare v number(2) := 'abc'; begin null; end;", ""},
  };
  RunCheckCases(*this, std::begin(cases), std::end(cases));
}

// Names are compared after folding: unquoted ones become upper case, quoted ones keep their case,
// so p matches P but not "p". For s.pk the label has to match only the last part.
TEST_F(OracleChecks, EndLabelMustMatchTheRoutineName) {
  const CheckCase cases[] = {
      {"create procedure p is begin null; end q;",
       "ERROR 1:39-1:39 END label \"Q\" must match the routine name \"P\"\n"},
      {"create procedure p is begin null; end P;", ""},
      {"create procedure \"p\" is begin null; end \"p\";", ""},
      {"create procedure \"p\" is begin null; end p;",
       "ERROR 1:41-1:41 END label \"P\" must match the routine name \"p\"\n"},
      {"create package body s.pk is end pk;", ""},
  };
  RunCheckCases(*this, std::begin(cases), std::end(cases));
}

// The span covers the whole column definition, from the name at column 17 to the end of its type.
TEST_F(OracleChecks, ColumnDefinitions) {
  const CheckCase cases[] = {
      {"create table t (a integer(5))",
       "ERROR 1:17-1:28 A size is not supported in datatype 'integer(5)' for table column\n"},
      {"create table t (a varchar2(5))", ""},
  };
  RunCheckCases(*this, std::begin(cases), std::end(cases));
}

// A star has no fixed number of items, so a list of one star against two columns passes on either
// side of the UNION.
TEST_F(OracleChecks, ListCountsOfQueriesAndInserts) {
  const CheckCase cases[] = {
      {"select a, b from t union select c from u",
       "WARNING 1:26-1:40 Number or items in all parts of CONNECTED query does not match\n"},
      {"select * from t union select c, d from u", ""},
      {"select a, b from t union select * from u", ""},
      {"insert into t (a, b) values (1, 2, 3)",
       "WARNING 1:8-1:20 Number of items in INTO and VALUES clauses does not match\n"},
      {"insert into t (a, b) values (1, 2)", ""},
  };
  RunCheckCases(*this, std::begin(cases), std::end(cases));
}

// Each operation of a chain compares its right operand with the nearest
// query of its left one: a two-column query among one-column ones is
// reported once against the query before it and once by the query after it,
// wherever it stands in a long chain, with parentheses and mixed operators.
TEST_F(OracleChecks, ListCountsAlongAChainOfSetOperations) {
  EXPECT_TRUE(Parse("select 1 from dual intersect select 1 from dual minus select 1, 2 from dual "
                    "union select 1 from dual union (select 1, 2 from dual) intersect select 1 from dual "
                    "minus ((select 3 from dual)) union select 1 from dual"));
  // The third span, 108 to 130, includes the parentheses. The one-column query right after it is
  // expected to give no warning.
  EXPECT_EQ(Checks(),
            "WARNING 1:55-1:75 Number or items in all parts of CONNECTED query does not match\n"
            "WARNING 1:83-1:100 Number or items in all parts of CONNECTED query does not match\n"
            "WARNING 1:108-1:130 Number or items in all parts of CONNECTED query does not match\n");
  const char* kOps[] = {" union ", " intersect ", " minus "};
  const int kTerms = 3000;
  std::string text = "select 1 from dual";
  std::string expected;
  for (int k = 1; k < kTerms; ++k) {
    // The operators rotate, so the two-column term at k = 2000 follows " minus " and the term
    // after it follows " union ".
    text += kOps[k % 3];
    std::string term = k == 2000 ? "select 1, 2 from dual" : "select 1 from dual";
    // Must run before the term is appended: text then ends with the operator, so size() + 1 is the
    // term's first column, counted from 1, and size() + term.size() its last.
    if (k == 2000 || k == 2001)
      expected += "WARNING 1:" + std::to_string(text.size() + 1) + "-1:" + std::to_string(text.size() + term.size()) +
                  " Number or items in all parts of CONNECTED query does not match\n";
    text += term;
  }
  EXPECT_TRUE(Parse(text.c_str()));
  EXPECT_EQ(Checks(), expected);
}

// In the second case the word before the literal is DATE, which makes it a date literal rather
// than a name followed by a string.
TEST_F(OracleChecks, LiteralAfterANameSuggestsAnAlias) {
  const CheckCase cases[] = {
      {"select a 'x' from t", "INFO 1:10-1:12 You may want to use double quotes to create an alias\n"},
      {"select date '2020-01-01' from t", ""},
  };
  RunCheckCases(*this, std::begin(cases), std::end(cases));
}

TEST_F(OracleChecks, CheckMessagesFollowTheParseMessages) {
  Parse("create table t (a number) logging nologging");
  Message* first = chunk->SyntaxMessages().GetFirst();
  ASSERT_NE(first, nullptr);
  bool seen_check = false;
  for (Message* m = first; m != nullptr; m = m->GetNext(0)) {
    bool check = std::string(m->m_source.data()) == "AST (ACE)";
    // Once one check message has been seen, a parse message after it fails the test.
    EXPECT_FALSE(seen_check && !check) << "a parse message after a check message";
    seen_check = seen_check || check;
  }
  // Without this, a list holding no check message at all would pass the loop.
  EXPECT_TRUE(seen_check);
}

TEST_F(OracleChecks, AFailedParseRunsNoChecks) {
  // The LOGGING conflict that gives an error in a valid statement is present here too, so the
  // empty result shows that the failed parse kept the check from running.
  EXPECT_FALSE(Parse("create table t (a number) logging nologging garbage garbage ("));
  EXPECT_EQ(Checks(), "");
}

}  // namespace
