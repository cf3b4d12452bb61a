// An Oracle script cut through the shipped library's entry points: SQL,
// PL/SQL units and blocks, SQL*Plus commands, terminators, settings that
// later statements obey, comments and directives; and the trees and messages
// of the SQL*Plus chunks. Each test runs in a child that loads the library.
#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "host/script_checks.h"

namespace {

using namespace zk7host;

// One expected chunk, listed in script order, so the entry at index i is compared with the (i +
// 1)th chunk the library cuts. The fields are borrowed pointers, mostly to string literals, and
// whatever they point to must outlive the check. The first three strings are turned into
// std::string for every chunk, so "" stands for none and null is not allowed there. The last two
// are read only when type is 291, which is why the other entries can leave them null.
struct Expected {
  long type;
  const char* name;
  const char* text;
  const char* terminator;
  // SQL*Plus chunks: the command's tree under Chunk(StmtList(Stmt(...))),
  // and the one-line texts of its messages ("" for none).
  const char* tree;
  // Also decides the expected parse result: an empty string means the parse call must return 1,
  // any other text means 0. It is dereferenced for type 291, so null there would crash the check.
  const char* messages;
};

// Cuts the script and compares every chunk; parses the SQL*Plus chunks.
void check_script(ProcFn p, const std::string& script, const std::vector<Expected>& want) {
  // Pointers and plain numbers share one long return value, so handles are cast back to pointers
  // here. This needs a long as wide as a pointer, as on 64-bit Linux.
  void* shell = reinterpret_cast<void*>(p(5005, nullptr, 10, 0));
  CHILD_EQ(shell != nullptr ? 1L : 0L, 1L, "an Oracle shell");
  // Without a shell there is nothing to cut with, and the return keeps a null handle out of the
  // calls below.
  if (shell == nullptr) return;
  void* list = reinterpret_cast<void*>(p(5117, shell, reinterpret_cast<long>(script.c_str()), 0));
  size_t i = 0;
  // Both 0 and -1 end the walk. A null list starts it at 0, so the body never runs and the count
  // check at the end reports 0 chunks against the expected number. The index advances in the loop
  // header, so it also moves on when the body uses continue.
  for (long c = list != nullptr ? p(5201, list, 0, 0) : 0; c != 0 && c != -1; c = p(5301, reinterpret_cast<void*>(c), 0, 0), ++i) {
    void* chunk = reinterpret_cast<void*>(c);
    // A label with the 1-based position and the chunk's own text, so a failure can be found in a
    // long script: the second chunk of the first test reads "chunk 2 (SET ECHO ON FEEDBACK OFF)".
    std::string at = "chunk " + std::to_string(i + 1) + " (" + text_of(p, 5321, chunk) + ")";
    // Past the end of the expectations there is no entry to index. The surplus chunk's text is
    // compared with an empty string so that the failure shows it, and the walk goes on so that the
    // final count covers every chunk.
    if (i >= want.size()) {
      CHILD_EQ(text_of(p, 5321, chunk), std::string(), "no further chunk: " + at);
      continue;
    }
    const Expected& e = want[i];
    CHILD_EQ(p(5302, chunk, 0, 0), e.type, "type of " + at);
    CHILD_EQ(text_of(p, 5333, chunk), std::string(e.name), "name of " + at);
    CHILD_EQ(text_of(p, 5321, chunk), std::string(e.text), "text of " + at);
    CHILD_EQ(text_of(p, 5332, chunk), std::string(e.terminator), "terminator of " + at);
    // The remaining checks need tree and messages, which may be null for the other types.
    if (e.type != 291) continue;
    // The parse succeeds unless it reports an error.
    CHILD_EQ(p(5336, chunk, 0, 0), *e.messages == 0 ? 1L : 0L, "parse of " + at);
    std::string tree = tree_of(p, chunk);
    // The frame is 20 characters long and is closed by three parentheses. For the command ";" the
    // full tree is 48 characters, so substr(20, 25) leaves "SqlPlus(SqlPlusList([;]))", the form
    // the expectations use.
    const std::string frame = "Chunk(StmtList(Stmt(";
    // The size test comes before the subtractions: below 23 characters the frame and its closing
    // parentheses could not both fit and the unsigned length would wrap. A tree with another shape
    // is left whole, so the comparison fails and shows all of it.
    if (tree.compare(0, frame.size(), frame) == 0 && tree.size() >= frame.size() + 3 &&
        tree.compare(tree.size() - 3, 3, ")))") == 0)
      tree = tree.substr(frame.size(), tree.size() - frame.size() - 3);
    CHILD_EQ(tree, std::string(e.tree), "tree of " + at);
    CHILD_EQ(messages_of(p, chunk), std::string(e.messages), "messages of " + at);
  }
  // Catches a script cut into too few chunks, which the loop cannot notice because it only visits
  // chunks that exist.
  CHILD_EQ(static_cast<long>(i), static_cast<long>(want.size()), "number of chunks");
  // The list was obtained through the shell, so it is dealt with first and the shell last. A null
  // list is skipped.
  if (list != nullptr) p(5202, list, 0, 0);
  p(5101, shell, 0, 0);
}

TEST(OracleScript, MixedScriptIsCutIntoItsStatementsAndCommands) {
  // The script mixes semicolons that must not cut with ones that must: those in the remark, the
  // block comment's neighbours and the PL/SQL bodies stay inside their chunk, while the one after
  // the plain select ends it. PL/SQL units are closed by a slash on a line of its own.
  const std::string script =
      "REM build the demo objects; a ; inside a remark\n"
      "SET ECHO ON FEEDBACK OFF\n"
      "PROMPT creating objects\n"
      "-- a dash comment\n"
      "/* a block\n"
      "   comment */\n"
      "select * from dual;\n"
      "DESC emp\n"
      "@setup.sql\n"
      "@@sub.sql arg1 2\n"
      "EXECUTE dbms_output.put_line('x')\n"
      "$ ls -l\n"
      "XQUERY for $i in (1, 2) return $i\n"
      "/\n"
      "create or replace procedure p(a number) is\n"
      "  x number := 0;\n"
      "begin\n"
      "  if a > 0 then\n"
      "    case a when 1 then x := 1; else x := 2; end case;\n"
      "  elsif a < 0 then\n"
      "    x := -1;\n"
      "  end if;\n"
      "  loop\n"
      "    x := x + 1;\n"
      "    exit when x > 10;\n"
      "  end loop;\n"
      "end p;\n"
      "/\n"
      "<<outer>>\n"
      "declare\n"
      "  y number;\n"
      "begin\n"
      "  <<inner>>\n"
      "  begin\n"
      "    y := 1;\n"
      "  end inner;\n"
      "end outer;\n"
      "/\n"
      "create or replace package pk as\n"
      "  procedure a;\n"
      "  function b return number;\n"
      "end pk;\n"
      "/\n"
      "create or replace package body pk as\n"
      "  procedure a is begin null; end;\n"
      "  function b return number is begin return 1; end;\n"
      "begin\n"
      "  null;\n"
      "end pk;\n"
      "/\n"
      "create or replace type t as object (a number);\n"
      "/\n"
      "create trigger trg before insert on emp for each row begin :new.a := 1; end;\n"
      "/\n"
      "begin null; end;\n"
      "/\n"
      "5\n"
      ";\n"
      "/\n";
  // Names are the full command, not the spelling used: DESC gives DESCRIBE, and both "5" and a
  // lone ";" give LIST. A plain select loses its semicolon to the terminator field, whereas "end
  // p;" keeps it in the text and has "/" as terminator. The slash after XQUERY is that command's
  // terminator, but the last one follows a command that already ended with its line, so it becomes
  // a chunk of its own.
  const std::vector<Expected> want = {
      {291, "REMARK", "REM build the demo objects; a ; inside a remark", "", "SqlPlus(REMARK SqlPlusName([build the demo objects; a ; inside a remark]))", ""},
      {291, "SET", "SET ECHO ON FEEDBACK OFF", "", "SqlPlus(SET SqlPlusOptionValueLc(ECHO ON) SqlPlusOptionValueLc(FEEDBACK OFF))", ""},
      {291, "PROMPT", "PROMPT creating objects", "", "SqlPlus(PROMPT SqlPlusName([creating objects]))", ""},
      {4, "", "-- a dash comment", "", nullptr, nullptr},
      {3, "", "/* a block\n   comment */", "", nullptr, nullptr},
      {140, "", "select * from dual", ";", nullptr, nullptr},
      {291, "DESCRIBE", "DESC emp", "", "SqlPlus(DESCRIBE SqlPlusName([emp]))", ""},
      {291, "@", "@setup.sql", "", "SqlPlus([@] SqlPlusNameArgs([setup.sql]))", ""},
      {291, "@@", "@@sub.sql arg1 2", "", "SqlPlus([@@] SqlPlusNameArgs([sub.sql] SqlPlustArg([arg1]) SqlPlustArg([2])))", ""},
      {291, "EXECUTE", "EXECUTE dbms_output.put_line('x')", "", "SqlPlus(EXECUTE SqlPlusName([dbms_output.put_line('x')]))", ""},
      {291, "$", "$ ls -l", "", "SqlPlus(HOST SqlPlusName([ls -l]))", ""},
      {291, "XQUERY", "XQUERY for $i in (1, 2) return $i", "/", "SqlPlus(XQUERY SqlPlusName([for $i in (1, 2) return $i]))", ""},
      {57, "p",
       "create or replace procedure p(a number) is\n  x number := 0;\nbegin\n  if a > 0 then\n"
       "    case a when 1 then x := 1; else x := 2; end case;\n  elsif a < 0 then\n    x := -1;\n  end if;\n"
       "  loop\n    x := x + 1;\n    exit when x > 10;\n  end loop;\nend p;",
       "/", nullptr, nullptr},
      {36, "", "<<outer>>\ndeclare\n  y number;\nbegin\n  <<inner>>\n  begin\n    y := 1;\n  end inner;\nend outer;",
       "/", nullptr, nullptr},
      {288, "pk", "create or replace package pk as\n  procedure a;\n  function b return number;\nend pk;", "/",
       nullptr, nullptr},
      {289, "pk",
       "create or replace package body pk as\n  procedure a is begin null; end;\n"
       "  function b return number is begin return 1; end;\nbegin\n  null;\nend pk;",
       "/", nullptr, nullptr},
      {242, "t", "create or replace type t as object (a number);", "/", nullptr, nullptr},
      {71, "trg", "create trigger trg before insert on emp for each row begin :new.a := 1; end;", "/", nullptr,
       nullptr},
      {36, "", "begin null; end;", "/", nullptr, nullptr},
      {291, "LIST", "5", "", "SqlPlus(SqlPlusList(SqlPlusName([5])))", ""},
      {291, "LIST", ";", "", "SqlPlus(SqlPlusList([;]))", ""},
      {292, "", "/", "", nullptr, nullptr},
  };
  in_child([&](ProcFn p) { check_script(p, script, want); });
}

TEST(OracleScript, SettingsAndDirectivesGovernTheStatementsAfterThem) {
  // Order matters, as each setting acts on what follows it. The terminator, the blank line setting
  // and the four directives are switched back before the next case, so that one case does not leak
  // into another. The compatibility version is not restored and therefore comes last, just before
  // the statement it affects. Adding or removing a line above the ESCAPE or ACCEPT commands shifts
  // the line numbers 33 and 34 in their expected messages.
  const std::string script =
      "SET SQLTERMINATOR !\n"
      "select 1 from dual!\n"
      "SET SQLTERMINATOR ';'\n"
      "SET SQLBLANKLINES OFF\n"
      "select 2\n"
      "from dual\n"
      "\n"
      "select 3 from dual;\n"
      "select 8\n"
      "from dual\n"
      "\n"
      "  select 9 from dual;\n"
      "SET SQLBLANKLINES ON\n"
      "insert into t values (1)\n"
      ".\n"
      "zk7pragma middle_of_line_terminator off;\n"
      "select 5 from dual; select 6 from dual;\n"
      "zk7pragma middle_of_line_terminator on;\n"
      "select 10 from dual; select 11 from dual;\n"
      "zk7pragma parse_plsql off;\n"
      "create procedure q is begin null; end;\n"
      "select 7 from dual;\n"
      "/\n"
      "zk7pragma parse_plsql on;\n"
      "zk7pragma slash_terminates_always on;\n"
      "begin\n"
      "  x := 1\n"
      "/\n"
      "zk7pragma slash_terminates_always off;\n"
      "zk7pragma process_comment_after_create on;\n"
      "create /* x */ procedure r is begin null; end;\n"
      "zk7pragma process_comment_after_create off;\n"
      "SET ESCAPE 'ab'\n"
      "ACCEPT , PROMPT 'x'\n"
      "SET SERVEROUTPUT ON SIZE UNLIMITED FORMAT WRAPPED\n"
      "BREAK ON REPORT SKIP PAGE\n"
      "COLUMN ename HEADING 'Emp Name' FORMAT a20\n"
      "VARIABLE v VARCHAR2(10 CHAR)\n"
      "WHENEVER SQLERROR EXIT FAILURE ROLLBACK\n"
      "SPOOL off\n"
      "DEFINE x = abc more words\n"
      "SET SQLPLUSCOMPATIBILITY 8.1.7\n"
      "select 4 from dual\n"
      "  /\n"
      "/\n";
  // Each directive shows in how far the next statement reaches. With middle_of_line_terminator
  // off, selects 5 and 6 form one chunk ended by the last semicolon on the line; with it on,
  // selects 10 and 11 are two. With parse_plsql off, procedure q runs on to the slash and takes in
  // select 7. With slash_terminates_always on, the slash closes a block that has no "end".
  // Procedure r is cut after "null", which leaves "end;" as a separate chunk of type 1.
  const std::vector<Expected> want = {
      {291, "SET", "SET SQLTERMINATOR !", "", "SqlPlus(SET SqlPlusTokenTextOptionTextValue(SQLTERMINATOR [!]))", ""},
      {140, "", "select 1 from dual", "!", nullptr, nullptr},
      {291, "SET", "SET SQLTERMINATOR ';'", "", "SqlPlus(SET SqlPlusTokenTextOptionTextValue(SQLTERMINATOR [';']))", ""},
      {291, "SET", "SET SQLBLANKLINES OFF", "", "SqlPlus(SET SqlPlusOptionValueLc(SQLBLANKLINES OFF))", ""},
      // A blank line ends a statement only when the next line starts with white space.
      {140, "", "select 2\nfrom dual\n\nselect 3 from dual", ";", nullptr, nullptr},
      {140, "", "select 8\nfrom dual", "", nullptr, nullptr},
      {140, "", "select 9 from dual", ";", nullptr, nullptr},
      {291, "SET", "SET SQLBLANKLINES ON", "", "SqlPlus(SET SqlPlusOptionValueLc(SQLBLANKLINES ON))", ""},
      {117, "", "insert into t values (1)", ".", nullptr, nullptr},
      {295, "", "zk7pragma middle_of_line_terminator off", ";", nullptr, nullptr},
      {140, "", "select 5 from dual; select 6 from dual", ";", nullptr, nullptr},
      {295, "", "zk7pragma middle_of_line_terminator on", ";", nullptr, nullptr},
      {140, "", "select 10 from dual", ";", nullptr, nullptr},
      {140, "", "select 11 from dual", ";", nullptr, nullptr},
      {295, "", "zk7pragma parse_plsql off", ";", nullptr, nullptr},
      {57, "q", "create procedure q is begin null; end;\nselect 7 from dual;", "/", nullptr, nullptr},
      {295, "", "zk7pragma parse_plsql on", ";", nullptr, nullptr},
      {295, "", "zk7pragma slash_terminates_always on", ";", nullptr, nullptr},
      {36, "", "begin\n  x := 1", "/", nullptr, nullptr},
      {295, "", "zk7pragma slash_terminates_always off", ";", nullptr, nullptr},
      {295, "", "zk7pragma process_comment_after_create on", ";", nullptr, nullptr},
      {57, "r", "create /* x */ procedure r is begin null", ";", nullptr, nullptr},
      {1, "", "end;", "", nullptr, nullptr},
      {295, "", "zk7pragma process_comment_after_create off", ";", nullptr, nullptr},
      {291, "SET", "SET ESCAPE 'ab'", "", "SqlPlus(SET SqlPlusTokenTextOptionTextValue(ESCAPE ['ab']))",
       "ERROR line 33, col 12, ending_line 33, ending_col 15, Found ''ab'', String 'ab' is too long, maximum size is 1 character"},
      {291, "ACCEPT", "ACCEPT , PROMPT 'x'", "", "SqlPlus(ACCEPT SqlPlusCommandName([,]) SqlPlusPrompt(PROMPT ['x']))",
       "ERROR line 34, col 8, ending_line 34, ending_col 8, Found ',', Invalid identifier: ,"},
      {291, "SET", "SET SERVEROUTPUT ON SIZE UNLIMITED FORMAT WRAPPED", "",
       "SqlPlus(SET SqlPlusServeroutput(SERVEROUTPUT ON SqlPlusTokenTextOptionValue(SIZE(<support=\"11.0.0\", txt=\"SIZE UNLIMITED\", RPT_SIZE>) UNLIMITED) "
       "SqlPlusTokenTextOptionValue(FORMAT WRAPPED)))",
       ""},
      {291, "BREAK", "BREAK ON REPORT SKIP PAGE", "",
       "SqlPlus(BREAK SqlPlusBreakEvent(ON SqlPlusKwReportElement(REPORT) SqlPlusTokenTextOptionValue(SKIP PAGE)))", ""},
      {291, "COLUMN", "COLUMN ename HEADING 'Emp Name' FORMAT a20", "",
       "SqlPlus(COLUMN SqlPlusTrimmedName([ename]) SqlPlusTokenTextOptionTextValue(HEADING ['Emp Name']) "
       "SqlPlusTokenTextOptionTextValue(FORMAT [a20]))",
       ""},
      {291, "VARIABLE", "VARIABLE v VARCHAR2(10 CHAR)", "",
       "SqlPlus(VARIABLE SqlPlusName([v]) SqlPlusDataType(VARCHAR2) [(] SqlPlusDataSize([10]) "
       "SqlPlusDataSizeLengthQualifier(CHAR) [)])",
       ""},
      {291, "WHENEVER", "WHENEVER SQLERROR EXIT FAILURE ROLLBACK", "",
       "SqlPlus(WHENEVER SQLERROR SqlPlusErrorOption(EXIT SqlPlusTokenTextOption(FAILURE) SqlPlusTokenTextOption(ROLLBACK)))",
       ""},
      {291, "SPOOL", "SPOOL off", "", "SqlPlus(SPOOL SqlPlusTokenTextName(OFF))", ""},
      {291, "DEFINE", "DEFINE x = abc more words", "", "SqlPlus(DEFINE SqlPlusName([x]) SqlPlusInit([=] [abc]) [more words])", ""},
      {291, "SET 8.1.7", "SET SQLPLUSCOMPATIBILITY 8.1.7", "",
       "SqlPlus(SET SqlPlusTokenTextOptionTextValue(SQLPLUSCOMPATIBILITY [8.1.7]))", ""},
      // From version 8.1.7 on only a slash in column 1 ends a statement.
      {140, "", "select 4 from dual\n  /", "/", nullptr, nullptr},
  };
  in_child([&](ProcFn p) { check_script(p, script, want); });
}

// A trace directive never picks where files go: nothing is written in the
// directory it names.
TEST(OracleScript, TraceDirectiveCannotChooseTheTraceDirectory) {
  // A writable array, not a pointer to a literal, because mkdtemp replaces the six X characters in
  // place.
  char dir[] = "/tmp/zk7tracedirXXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  const std::string target = std::string(dir) + "/chosen";
  // The directive names a file prefix inside the target directory, and a select runs between
  // switching the trace on and off, so there is a statement to trace while it is on.
  const std::string script = "zk7pragma trace '" + target + "/evil' on;\nselect 1 from dual;\nzk7pragma trace off;\n";
  // Kept in a named string because the expectation stores only its c_str() pointer; a temporary
  // would be gone before the comparison.
  const std::string first = "zk7pragma trace '" + target + "/evil' on";
  const std::vector<Expected> want = {
      {295, "", first.c_str(), ";", nullptr, nullptr},
      {140, "", "select 1 from dual", ";", nullptr, nullptr},
      {295, "", "zk7pragma trace off", ";", nullptr, nullptr},
  };
  const std::string cwd = std::string(dir) + "/cwd";
  ASSERT_EQ(mkdir(cwd.c_str(), 0700), 0);
  // The target must exist beforehand. Otherwise a write there could fail just because the
  // directory is missing, and the test would pass without proving anything.
  ASSERT_EQ(mkdir(target.c_str(), 0700), 0);
  in_child([&](ProcFn p) {
    // Done before the library gets the script, so that files written to relative paths land under
    // the temporary directory and go away with it. On failure the child leaves at once through
    // _exit, without running exit handlers.
    if (chdir(cwd.c_str()) != 0) _exit(5);
    // Values inherited from the environment of the test run must not influence tracing; only the
    // directive in the script should.
    unsetenv("ZK7TRACE");
    unsetenv("ZK7TRACEFILE");
    check_script(p, script, want);
  });
  DIR* d = opendir(target.c_str());
  ASSERT_NE(d, nullptr);
  std::vector<std::string> written;
  // Every directory lists "." and "..", so these two are left out and anything else counts as
  // written.
  for (dirent* e = readdir(d); e != nullptr; e = readdir(d))
    if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") written.push_back(e->d_name);
  closedir(d);
  // The message is evaluated only when the expectation fails, that is when the vector has at least
  // one element, so written[0] is not read from an empty vector.
  EXPECT_TRUE(written.empty()) << "a file was written in the directory the directive named: " << written[0];
  // Clean up whatever tracing wrote in the working directory.
  std::string rm = "rm -rf '" + std::string(dir) + "'";
  EXPECT_EQ(std::system(rm.c_str()), 0);
}

}  // namespace
