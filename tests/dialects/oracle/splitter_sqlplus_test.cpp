// Oracle splitter: SQL*Plus commands and the SET options that change how
// the following statements are cut.
#include <gtest/gtest.h>

#include "splitter_harness.h"

namespace ZK7NS {
namespace {

struct Case {
  // Borrowed for the length of the Check call; literals and named strings both satisfy this.
  const char* script;
  std::vector<Cut> cuts;
};

// Checks the number, order and content of the cuts in one comparison, and goes on to the next
// script after a failure.
void Check(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    // SET commands change how later text is cut, so no script may share a harness with the one
    // before.
    SplitterHarness h;
    EXPECT_EQ(h.Split(c.script), c.cuts) << "script: " << c.script;
  }
}

TEST(SplitterSqlPlus, CommandsAreNamedByTheirHead) {
  // Names are the full command whatever was typed: "desc" and even "desc1" give DESCRIBE, and a
  // bare number or semicolon gives LIST. "@@" has to be tried before "@". PROMPT ends at the
  // command separator, leaving "b" as a cut of type 1, but a quote, closed or not, hides the
  // separator. REMARK ignores it altogether. A hyphen at the line end carries a command on to the
  // next line.
  Check({
      {"desc emp\nselect 1;", {{291, "DESCRIBE", "desc emp", ""}, {140, "", "select 1", ";"}}},
      {"desc1 emp", {{291, "DESCRIBE", "desc1 emp", ""}}},
      {"@@sub.sql\n@sub\n", {{291, "@@", "@@sub.sql", ""}, {291, "@", "@sub", ""}}},
      {"?", {{291, "HELP", "?", ""}}},
      {"c /a/b/", {{291, "CHANGE", "c /a/b/", ""}}},
      {"5\n", {{291, "LIST", "5", ""}}},
      {";\nselect 1;", {{291, "LIST", ";", ""}, {140, "", "select 1", ";"}}},
      {"plomba x", {{291, "PLOMBA", "plomba x", ""}}},
      {"prompt a;b", {{291, "PROMPT", "prompt a", ";"}, {1, "", "b", ""}}},
      {"prompt 'a;b'\n", {{291, "PROMPT", "prompt 'a;b'", ""}}},
      // The text runs on to the bytes that may stop it: the command
      // separator, a quote, a comment opener.
      {"prompt hello world;b", {{291, "PROMPT", "prompt hello world", ";"}, {1, "", "b", ""}}},
      {"prompt it's a;b\n", {{291, "PROMPT", "prompt it's a;b", ""}}},
      {"prompt a /* ; */ b\n", {{291, "PROMPT", "prompt a /* ; */ b", ""}}},
      {"rem a;b\n", {{291, "REMARK", "rem a;b", ""}}},
      {"remark one -\ntwo\nselect 1;", {{291, "REMARK", "remark one -\ntwo", ""}, {140, "", "select 1", ";"}}},
      {"prompt one -\ntwo\n", {{291, "PROMPT", "prompt one -\ntwo", ""}}},
      {"execute p(1);\n", {{291, "EXECUTE", "execute p(1)", ";"}}},
      {"exec dbms_output.put_line('x')\n", {{291, "EXECUTE", "exec dbms_output.put_line('x')", ""}}},
      {"$ ls -l\nselect 1;", {{291, "$", "$ ls -l", ""}, {140, "", "select 1", ";"}}},
      {"$ ls -\n  -a\n", {{291, "$", "$ ls -\n  -a", ""}}},
      {"xquery for $i in 1 to 3\nreturn $i\n/\nselect 1;",
       {{291, "XQUERY", "xquery for $i in 1 to 3\nreturn $i", "/"}, {140, "", "select 1", ";"}}},
      {"set linesize 200\nselect 1;", {{291, "SET", "set linesize 200", ""}, {140, "", "select 1", ";"}}},
      {"spool out.txt\nspool off", {{291, "SPOOL", "spool out.txt", ""}, {291, "SPOOL", "spool off", ""}}},
      {"whenever sqlerror exit 1", {{291, "WHENEVER", "whenever sqlerror exit 1", ""}}},
  });
}

TEST(SplitterSqlPlus, JavaSourceRunsToItsSlash) {
  const char* java =
      "create or replace and compile java source named x as\n"
      "public class X { void f() { int a = 1; } }\n/\nselect 1;";
  // The semicolon and the braces in the class body end nothing; just the slash on its own line
  // does. The name is expected to be empty even though the head has NAMED.
  Check({{java,
          {{53, "", "create or replace and compile java source named x as\npublic class X { void f() { int a = 1; } }", "/"},
           {140, "", "select 1", ";"}}}});
}

TEST(SplitterSqlPlus, SetOptionsGovernTheFollowingStatements) {
  // With the terminator set to "!", a semicolon is ordinary text, and PROMPT is cut at "!" too.
  // With it off, a blank line ends the query. Under 8.1.7 the indented slash stays in the text and
  // just the one in the first column ends it. In "set sqlterminator ;" the semicolon ends the
  // command and is also its new value, as the next query shows.
  Check({
      {"set sqlterminator !\nselect 1 from dual!\nselect 2 from dual;\n!",
       {{291, "SET", "set sqlterminator !", ""}, {140, "", "select 1 from dual", "!"},
        {140, "", "select 2 from dual;", "!"}}},
      {"set sqlterminator off\nselect 1\nfrom dual\n\nselect 2 from dual\n",
       {{291, "SET", "set sqlterminator off", ""},
        {140, "", "select 1\nfrom dual", ""}, {140, "", "select 2 from dual", ""}}},
      {"set blockterminator #\nselect 1 from dual\n#\n",
       {{291, "SET", "set blockterminator #", ""}, {140, "", "select 1 from dual", "#"}}},
      {"set sqlblanklines off\nselect 1\n\n  from dual;",
       {{291, "SET", "set sqlblanklines off", ""}, {140, "", "select 1", ""}, {1, "", "from dual;", ""}}},
      {"set sqlblanklines on\nselect 1\n\n  from dual;",
       {{291, "SET", "set sqlblanklines on", ""}, {140, "", "select 1\n\n  from dual", ";"}}},
      {"set sqlpluscompatibility 8.1.7\nselect 1 from dual\n  /\n/\n",
       {{291, "SET 8.1.7", "set sqlpluscompatibility 8.1.7", ""}, {140, "", "select 1 from dual\n  /", "/"}}},
      {"set cmdsep off\nprompt a;b\n", {{291, "SET", "set cmdsep off", ""}, {291, "PROMPT", "prompt a;b", ""}}},
      {"set sqlterminator !\nprompt ab!cd\n",
       {{291, "SET", "set sqlterminator !", ""}, {291, "PROMPT", "prompt ab", "!"}, {1, "", "cd", ""}}},
      // Terminators changed and changed back in one script: each statement
      // ends by the ones set before it.
      {"set sqlterminator !\nselect 'a;b' x from dual!\nset sqlterminator ;\nselect 'c!d' from t!x;\n"
       "set blockterminator #\nselect 1 from dual\n#\nset blockterminator .\nselect 2 from dual\n.\n",
       {{291, "SET", "set sqlterminator !", ""}, {140, "", "select 'a;b' x from dual", "!"},
        {291, "SET", "set sqlterminator", ";"}, {140, "", "select 'c!d' from t!x", ";"},
        {291, "SET", "set blockterminator #", ""}, {140, "", "select 1 from dual", "#"},
        {291, "SET", "set blockterminator .", ""}, {140, "", "select 2 from dual", "."}}},
  });
}

TEST(SplitterSqlPlus, SetValuesAreStoredInTheChunk) {
  SplitterHarness h;
  h.Split("set sqlpluscompatibility 10.2.0");
  // The parts of a version are packed as two digits each: 10.2.0 gives 10 * 10000 + 2 * 100 + 0 =
  // 100200. Missing parts count as zero, so 9 gives 90000, and a number already packed, like
  // 80107, is kept as it is.
  EXPECT_EQ(h.last().Settings().sqlplus_version, 100200u);
  h.Split("set sqlpluscompatibility 9");
  EXPECT_EQ(h.last().Settings().sqlplus_version, 90000u);
  h.Split("set sqlpluscompatibility 80107");
  EXPECT_EQ(h.last().Settings().sqlplus_version, 80107u);
  h.Split("set sqlterminator ';'");
  EXPECT_EQ(h.last().Settings().sqlplus_sqlterminator, ';');
  h.Split("set sqlterminator ;");
  EXPECT_EQ(h.last().Settings().sqlplus_sqlterminator, ';');
  h.Split("set sqlterminator off");
  // Off is stored differently for each option: a line end here, but 0 for define, escape and the
  // block terminator.
  EXPECT_EQ(h.last().Settings().sqlplus_sqlterminator, '\n');
  h.Split("set define off");
  EXPECT_EQ(h.last().Settings().sqlplus_define, 0);
  h.Split("set define ^");
  EXPECT_EQ(h.last().Settings().sqlplus_define, '^');
  h.Split("set escape on");
  EXPECT_EQ(h.last().Settings().sqlplus_escape, '\\');
  h.Split("set escape off");
  EXPECT_EQ(h.last().Settings().sqlplus_escape, 0);
  h.Split("set block off");  // "block" is BLOCKTERMINATOR
  EXPECT_EQ(h.last().Settings().sqlplus_blockterminator, 0);
  h.Split("set sqlbl on");
  // The flag is the reverse of the option: on stores false, off stores true.
  EXPECT_FALSE(h.last().m_sqlplus_blanklines);
  h.Split("set sqlbl off");
  EXPECT_TRUE(h.last().m_sqlplus_blanklines);
  h.Split("set linesize 200");
  // The terminator was switched off by an earlier call on this harness, yet the semicolon is back:
  // these settings begin anew with each Split, unlike the parser's directive options.
  EXPECT_EQ(h.last().Settings().sqlplus_sqlterminator, ';');
  EXPECT_EQ(h.last().Settings().sqlplus_cmdsep, ';');
}

TEST(SplitterSqlPlus, LongWordsAreSplit) {
  SplitterHarness h;
  std::string word(1200, 'x');
  std::vector<Cut> cuts = h.Split(word + ";");
  // ASSERT_EQ, because the lines below read cuts[0], which would be undefined on an empty vector.
  ASSERT_EQ(cuts.size(), 1u);
  EXPECT_EQ(cuts[0].type, 1);
  EXPECT_EQ(cuts[0].text, word + ";");
}

}  // namespace
}  // namespace ZK7NS
