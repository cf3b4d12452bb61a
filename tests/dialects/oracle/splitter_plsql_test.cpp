// Oracle splitter: PL/SQL units and anonymous blocks followed through their
// nesting.
#include <gtest/gtest.h>

#include "splitter_harness.h"

namespace ZK7NS {
namespace {

struct Case {
  // A borrowed pointer: the bytes must stay alive until Check returns, which matters for the cases
  // below that are built from std::string.
  const char* script;
  // Expected cuts in script order, each giving a type code, the object's name or an empty string,
  // the text, and the terminator that ended it. The terminator stays empty when the closing
  // semicolon is part of the text or the script simply runs out.
  std::vector<Cut> cuts;
};

// Compares whole vectors, so a missing, extra or shifted cut fails just as a wrong text does.
// EXPECT_EQ rather than ASSERT_EQ lets the remaining scripts run after one has failed, and the
// script is printed because the table has no case names.
void Check(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    // A new harness for each script, because parser options set by a directive outlast a Split
    // call: without it, a case that switches parse_plsql off would change how the cases after it
    // are cut.
    SplitterHarness h;
    EXPECT_EQ(h.Split(c.script), c.cuts) << "script: " << c.script;
  }
}

TEST(SplitterPlsql, UnitsEndAfterTheirOutermostEnd) {
  // Three ENDs follow one BEGIN here. END IF and END LOOP close the inner constructs, so the last
  // END alone ends the unit; counting each END against BEGIN would cut after "end if;".
  const char* proc =
      "create or replace procedure p is begin if x > 0 then null; end if; "
      "for i in 1 .. 3 loop null; end loop; end;";
  // A specification has no BEGIN, and its procedure and function headings stop at their semicolons
  // without opening a body. The first END therefore already closes the package, and the name after
  // it belongs to the text.
  const char* pkg_spec = "create or replace package pk as procedure a; function b return number; end pk;";
  // The last BEGIN starts the package's own initialization part and shares its END with the
  // package. If it opened a level of its own, "end pk;" would close just that level and the
  // package would still be open when the script stops. One subprogram ends with its name and the
  // other without, and both forms must close one level.
  const char* body =
      "create or replace package body pk as\n"
      "  procedure a is begin null; end;\n"
      "  function b return number is begin return 1; end b;\n"
      "begin\n  a;\nend pk;";
  // Two plain ENDs in a row: the first closes the member function, the second the type body.
  // Stopping at the first would leave "end;" behind as a cut of its own.
  const char* type_body = "create type body t as member function f return number is begin return 1; end; end;";
  const char* trigger = "create trigger trg before insert on emp for each row begin :new.a := 1; end;";
  // Units that close with END keep that semicolon in their text and have an empty terminator,
  // while the query after the object type has its semicolon split off. Wrapped text is the
  // exception to ending at a semicolon: "abcd;" stays inside and the slash on its own line ends
  // it. The Java call specification has no block at all and ends at its first semicolon.
  Check({
      {proc, {{57, "p", proc, ""}}},
      {pkg_spec, {{288, "pk", pkg_spec, ""}}},
      {body, {{289, "pk", body, ""}}},
      {"create or replace type t as object (a number);\nselect 1 from dual;",
       {{242, "t", "create or replace type t as object (a number);", ""}, {140, "", "select 1 from dual", ";"}}},
      {type_body, {{290, "t", type_body, ""}}},
      {trigger, {{71, "trg", trigger, ""}}},
      {"procedure p is begin null; end;", {{789, "p", "procedure p is begin null; end;", ""}}},
      {"function f return number is begin return 1; end;",
       {{788, "f", "function f return number is begin return 1; end;", ""}}},
      {"create or replace library l as 'libx.so';\nselect 1 from dual;",
       {{269, "l", "create or replace library l as 'libx.so';\nselect 1 from dual;", ""}}},
      {"create procedure p wrapped\na000000\nabcd;\n/\nselect 1;",
       {{57, "p", "create procedure p wrapped\na000000\nabcd;", "/"}, {140, "", "select 1", ";"}}},
      {"create function f return number as language java name 'x.y()';\nselect 1;",
       {{50, "f", "create function f return number as language java name 'x.y()';", ""},
        {140, "", "select 1", ";"}}},
  });
}

TEST(SplitterPlsql, AnonymousBlocksWithLabelsAndNesting) {
  // The first END closes the CASE expression and the second the block. Unlike a CASE statement,
  // the expression ends with a bare END, so the splitter has to remember what is open to tell the
  // two apart.
  const char* with_case = "declare x number; begin x := case when x > 0 then 1 else 2 end; end;";
  // Every kind of closing word at once: END CASE, END LOOP, a plain END for the inner block, and
  // END with a label. After "end inner;" one level is still open, so the cut runs on to the last
  // line.
  const char* nested =
      "begin\n  begin\n    while x < 3 loop\n      case x when 1 then null; end case;\n"
      "    end loop;\n  end;\n  <<inner>> declare y int; begin null; end inner;\nend;";
  // A slash on the line after a finished block is taken as that block's terminator and gives no
  // cut of its own. Without it the block ends just the same, even when the next statement starts
  // on the same line, as the last script shows.
  Check({
      {"begin null; end;\n/\n", {{36, "", "begin null; end;", "/"}}},
      {"begin null; end;\nselect 1 from dual;",
       {{36, "", "begin null; end;", ""}, {140, "", "select 1 from dual", ";"}}},
      {with_case, {{36, "", with_case, ""}}},
      {"<<outer>> begin null; end outer;", {{36, "", "<<outer>> begin null; end outer;", ""}}},
      {nested, {{36, "", nested, ""}}},
      {"begin null; end; select 1 from dual;",
       {{36, "", "begin null; end;", ""}, {140, "", "select 1 from dual", ";"}}},
  });
}

// Runs of words, literals, operators and non-block keywords inside a block
// end at the block words that follow them (nesting openers and ends, unit
// words in declarations), at a semicolon, a slash, a comment or the end.
TEST(SplitterPlsql, TokenRunsInsideBlocksEndAtBlockWords) {
  // The IF comes straight after a semicolon that ends a long run of operators, calls and a string.
  // The run has to stop before IF, or "end if;" would have nothing to close and would be counted
  // against the block.
  const char* run_then_if =
      "begin x := f(a, 'b') || y.z * 2; if a = b then select c into d from t where e in (1, 2); end if; end;";
  // The label after END LOOP must be read as part of the closing, and the two dots of the range
  // must not be mistaken for a terminator.
  const char* run_then_loop = "begin for i in reverse 1 .. n loop x(i) := i; end loop outer_lbl; end;";
  // CASE opens in the middle of an expression, and text follows its END. If that END closed the
  // block, the cut would stop at "end - 3;" and leave "end;" over.
  const char* run_then_case = "begin x := y + case when a > 0 then 1 else 2 end - 3; end;";
  // Here WHILE does stand at the start of a statement. WHILE and its LOOP together open one level,
  // since a single END LOOP closes them.
  const char* run_then_while = "begin a := b; while x < 3 loop null; end loop; end;";
  // WHILE opens a loop only where a statement starts: here END LOOP closes
  // nothing and END LOOP's semicolon is followed by the END of the block.
  const char* while_in_run = "begin a := b while_x c while x < 3 loop null; end loop; end;";
  // Semicolons between declarations end nothing while the package body is open. The parameter
  // modes, NOCOPY and RESULT_CACHE are plain words in the subprogram heads, and each subprogram's
  // END brings the nesting back to the package level.
  const char* declarations =
      "create package body pk as\n  v number := 1 + 2; c constant varchar2(10) := 'x';\n"
      "  procedure a (p in out nocopy number) is begin p := v; end a;\n"
      "  function f return number result_cache is begin return v; end;\nend pk;";
  // DECLARE and the BEGIN after it form one nested block, so two ENDs suffice for the whole text:
  // the first for the inner block, the second for the outer one.
  const char* nested_declare = "begin x := 1 declare y int := 2; begin null; end; end;";
  // Both comments stand inside an assignment and stay in the block's text, while the query after
  // the block still gets a cut of its own.
  const char* comments = "begin x := a -- note\n + b /* c */ * d; end;\nselect 1 from dual;";
  // The script stops inside an open parenthesis and an open block. What has been read is still
  // returned as one cut with an empty terminator, so no text is lost.
  const char* run_to_end = "begin x := f(a, b";
  // The END after x has no semicolon before it and does not start a statement, so it closes
  // nothing. The block goes on through "y := 1;" to the next END.
  const char* end_in_run = "begin x end; y := 1; end;\nselect 1 from dual;";
  const char* mixed_case = "BEGIN x := Y; If a Then b; End If; LOOP c; END LOOP; While d Loop e; End Loop; End;";
  // BEGIN follows THEN and ELSE directly, with no semicolon between, and must still open a level.
  // Four BEGINs meet four plain ENDs, and END IF closes the IF; missing any one of the BEGINs
  // would end the cut too early.
  const char* then_begin = "begin if a Then BEGIN null; end; Elsif b THEN Begin c; End; ELSE begin d; end; end if; end;";
  // None of these names may open or close a level. Some start with a block word, such as iff, ends
  // and loopx, and begun has the first letter and length of BEGIN, so the whole word has to be
  // compared.
  const char* look_alikes =
      "begin iff := ends + loopx * thenz - elsex; begun := endif_x || cases; whilst := fore; end;";
  // The two names start with "end_" and "if_" and must be read to their last letter as single
  // words, without opening or closing anything.
  const char* long_name =
      "begin x := end_aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa + if_bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb; end;";
  // The cases that call c_str() on a sum of strings point into temporaries. These live until the
  // end of the full expression, which is this whole Check call, so the pointers hold while the
  // cases are read. Moving the list into a variable first would leave them dangling.
  Check({
      {run_then_if, {{36, "", run_then_if, ""}}},
      {run_then_loop, {{36, "", run_then_loop, ""}}},
      {run_then_case, {{36, "", run_then_case, ""}}},
      {run_then_while, {{36, "", run_then_while, ""}}},
      {while_in_run, {{36, "", "begin a := b while_x c while x < 3 loop null; end loop;", ""}, {1, "", "end;", ""}}},
      {declarations, {{289, "pk", declarations, ""}}},
      {nested_declare, {{36, "", nested_declare, ""}}},
      {comments, {{36, "", "begin x := a -- note\n + b /* c */ * d; end;", ""}, {140, "", "select 1 from dual", ";"}}},
      {run_to_end, {{36, "", run_to_end, ""}}},
      {end_in_run, {{36, "", "begin x end; y := 1; end;", ""}, {140, "", "select 1 from dual", ";"}}},
      {"begin\n  x := y + z\n/\nselect 1;", {{36, "", "begin\n  x := y + z\n/\nselect 1;", ""}}},
      // Block words in any case inside runs, next to names of their first
      // byte and length, filler keywords, and a name longer than any keyword.
      {(std::string(mixed_case) + "\nselect 1;").c_str(), {{36, "", mixed_case, ""}, {140, "", "select 1", ";"}}},
      {(std::string(then_begin) + "\nselect 1;").c_str(), {{36, "", then_begin, ""}, {140, "", "select 1", ";"}}},
      {(std::string(look_alikes) + "\nselect 1;").c_str(), {{36, "", look_alikes, ""}, {140, "", "select 1", ";"}}},
      {(std::string(long_name) + "\nselect 1;").c_str(), {{36, "", long_name, ""}, {140, "", "select 1", ";"}}},
      {"BEGIN SELECT A INTO B FROM T WHERE C IN (1, 2); Declare Y INT; Begin NULL; End; END;\nselect 1;",
       {{36, "", "BEGIN SELECT A INTO B FROM T WHERE C IN (1, 2); Declare Y INT; Begin NULL; End; END;", ""},
        {140, "", "select 1", ";"}}},
      {"begin if a Then If b Then c; End If; end if; x := 1; end;\nselect 1;",
       {{36, "", "begin if a Then If b Then c; End If; end if; x := 1; end;", ""}, {140, "", "select 1", ";"}}},
      {"begin if a THEN Case x When 1 Then null; End Case; Else Loop d; End Loop; end if; x := 1; end;\nselect 1;",
       {{36, "", "begin if a THEN Case x When 1 Then null; End Case; Else Loop d; End Loop; end if; x := 1; end;", ""},
        {140, "", "select 1", ";"}}},
      {"BEGIN X := Y + Case When A > 0 Then 1 Else 2 End - 3; END;\nselect 1;",
       {{36, "", "BEGIN X := Y + Case When A > 0 Then 1 Else 2 End - 3; END;", ""}, {140, "", "select 1", ";"}}},
  });
}

// Runs after a semicolon inside a block take the semicolons that follow
// as items too; after END, a unit head or a subprogram head they stay apart.
TEST(SplitterPlsql, SemicolonsInsideTokenRuns) {
  // The level count decides where each cut falls. In the script with "end lbl;" the IF is already
  // closed, so this END closes the outermost BEGIN and "g; end;" is left as a cut of type 1. After
  // "end x y;" the lone "c" is read as the SQL*Plus command CHANGE. Forward declarations such as
  // "procedure q;" open no level, so they need no END. In "b end;" the END follows a word and
  // closes nothing, while in "b; end;" it does.
  Check({
      {"begin a := 1; b := 2; c := 3; end;\nselect 1 from dual;",
       {{36, "", "begin a := 1; b := 2; c := 3; end;", ""}, {140, "", "select 1 from dual", ";"}}},
      {"declare a int; b int; c int; procedure p; function f return int; begin a := 1; b; ; c; end;\nselect 1;",
       {{36, "", "declare a int; b int; c int; procedure p; function f return int; begin a := 1; b; ; c; end;", ""},
        {140, "", "select 1", ";"}}},
      {"begin a; b; if x then c; d; end if; e; f; end lbl; g; end;\nselect 1;",
       {{36, "", "begin a; b; if x then c; d; end if; e; f; end lbl;", ""},
        {1, "", "g; end;", ""},
        {140, "", "select 1", ";"}}},
      {"begin a; b end; c; d; end;\nselect 1 from dual;",
       {{36, "", "begin a; b end; c; d; end;", ""}, {140, "", "select 1 from dual", ";"}}},
      {"create package body pk as a int; b int; procedure p is begin x; y; end; c int; d int; end pk;\nselect 1;",
       {{289, "pk", "create package body pk as a int; b int; procedure p is begin x; y; end; "
                     "c int; d int; end pk;", ""},
        {140, "", "select 1", ";"}}},
      {"begin a;; b;;; end;\nselect 1;",
       {{36, "", "begin a;; b;;; end;", ""}, {140, "", "select 1", ";"}}},
      {"begin a; b; end; end;\nselect 1;",
       {{36, "", "begin a; b; end;", ""}, {1, "", "end;", ""}, {140, "", "select 1", ";"}}},
      {"begin a; b; end x y; c;\nselect 1;",
       {{36, "", "begin a; b; end x y;", ""}, {291, "CHANGE", "c", ";"}, {140, "", "select 1", ";"}}},
      {"create procedure p is a int; b int; procedure q; begin a; b; end p;\nselect 1;",
       {{57, "p", "create procedure p is a int; b int; procedure q; begin a; b; end p;", ""},
        {140, "", "select 1", ";"}}},
      {"begin loop a; b; end loop; c; d; end;\nselect 1;",
       {{36, "", "begin loop a; b; end loop; c; d; end;", ""}, {140, "", "select 1", ";"}}},
      {"begin a; case b when 1 then c; d; end case; e; end;\nselect 1;",
       {{36, "", "begin a; case b when 1 then c; d; end case; e; end;", ""}, {140, "", "select 1", ";"}}},
  });
}

// The words of a unit's head, the declarations before a standalone
// subprogram's or a DECLARE block's BEGIN, and the words no block rule names
// (IF, LOOP, END, the DML words) are handed to the splitter grammar in runs:
// the cuts stay those of the grammar, also where the word after the name is
// the body's own (IS, AS, FOR after a trigger's name) and where a name has
// dotted parts or begins with a dot.
TEST(SplitterPlsql, UnitHeadsAndWordsInRuns) {
  // The timing point closes with "end after each row;", so several words may follow END before the
  // semicolon. That closes one level; "end tl;" closes the trigger, and the slash after it becomes
  // the terminator.
  const char* compound =
      "create or replace trigger tl for insert or update on t compound trigger\n"
      "  type ids is table of t.id%type;\n  g ids := ids();\n"
      "  after each row is begin g.extend; end after each row;\nend tl;\n/\nselect 1;";
  const char* head = "create function s.f (a in number, b out date) return number is begin return 1; end;";
  // The IS in the collection type and the semicolons of the declarations come before the
  // procedure's BEGIN. None of them may end the unit or be taken as the start of its body.
  const char* decls =
      "create procedure p as type r is table of t.c%type; v r; w number := f(1, 2); begin null; end p;";
  // INSERT, UPDATE and DELETE would start statements of their own outside a block. Here they are
  // ordinary words, and just the loops, the IF and the block itself count as levels.
  const char* block =
      "declare a int := 1; b varchar2(3); begin for i in 1 .. 3 loop insert into t values (i); "
      "update t set c = 1; end loop; while a < 3 loop a := a + 1; end loop; if a then delete t; end if; end;";
  // Named strings keep the bytes alive for the pointers in the cases. The added query shows that
  // the cut stops at the unit's last END and does not merely run to the end of the script.
  const std::string head_then = std::string(head) + "\nselect 1;";
  const std::string decls_then = std::string(decls) + "\nselect 1;";
  const std::string block_then = std::string(block) + "\nselect 1;";
  // For the object type, the word FUNCTION inside the parentheses starts no subprogram, so the
  // semicolon after the closing parenthesis ends the type. In the row trigger, DECLARE and BEGIN
  // belong to one block and a single END finishes it.
  Check({
      {compound,
       {{71, "tl", "create or replace trigger tl for insert or update on t compound trigger\n"
                   "  type ids is table of t.id%type;\n  g ids := ids();\n"
                   "  after each row is begin g.extend; end after each row;\nend tl;", "/"},
        {140, "", "select 1", ";"}}},
      {"create trigger tr before insert or update on t for each row declare x int; y int; begin x := 1; end;\n"
       "select 1;",
       {{71, "tr", "create trigger tr before insert or update on t for each row declare x int; y int; "
                   "begin x := 1; end;", ""},
        {140, "", "select 1", ";"}}},
      {head_then.c_str(), {{50, "s.f", head, ""}, {140, "", "select 1", ";"}}},
      {"function f is begin null; end;\nselect 1;",
       {{788, "f", "function f is begin null; end;", ""}, {140, "", "select 1", ";"}}},
      {decls_then.c_str(), {{57, "p", decls, ""}, {140, "", "select 1", ";"}}},
      {"create type t as object (a number, member function f return number, b date);\nselect 1;",
       {{242, "t", "create type t as object (a number, member function f return number, b date);", ""},
        {140, "", "select 1", ";"}}},
      {"create type t is table of number;\nselect 1;",
       {{242, "t", "create type t is table of number;", ""}, {140, "", "select 1", ";"}}},
      {"create package .a.b as x int; end;\nselect 1;",
       {{288, "..a.b", "create package .a.b as x int; end;", ""}, {140, "", "select 1", ";"}}},
      {block_then.c_str(), {{36, "", block, ""}, {140, "", "select 1", ";"}}},
      {"begin if a then b; end if; loop c; end loop; end;\nselect 1;",
       {{36, "", "begin if a then b; end if; loop c; end loop; end;", ""}, {140, "", "select 1", ";"}}},
  });
}

// In the second script the assignment is complete, so the same lone slash ends the block although
// no END has been read, and the query becomes a separate cut.
TEST(SplitterPlsql, SlashInsideAnOpenBlock) {
  // A slash after an unfinished assignment is a division while the block is open.
  Check({{"begin\n  x := y\n/\n2;\nend;\n", {{36, "", "begin\n  x := y\n/\n2;\nend;", ""}}},
         {"begin\n  x := 1;\n/\nselect 1;", {{36, "", "begin\n  x := 1;", "/"}, {140, "", "select 1", ";"}}}});
}

TEST(SplitterPlsql, DirectivesChangeTheSplittingOptions) {
  // Each directive is itself a cut and acts on the text after it. With parse_plsql off, CREATE
  // PROCEDURE no longer ends at its END but takes in "select 1;" up to the slash. With
  // slash_terminates_always on, the slash after "x := y" ends the block instead of dividing. With
  // process_comment_after_create on, a comment between CREATE and PROCEDURE makes the cut end at
  // the first semicolon, leaving "end;" over. The last directive lacks its semicolon and so
  // swallows the query on the next line.
  Check({
      {"zk7pragma parse_plsql off;\ncreate procedure p is begin null; end;\nselect 1;\n/\nselect 2;",
       {{295, "", "zk7pragma parse_plsql off", ";"},
        {57, "p", "create procedure p is begin null; end;\nselect 1;", "/"},
        {140, "", "select 2", ";"}}},
      {"zk7pragma parse_plsql off;\nprocedure p is begin null; end;",
       {{295, "", "zk7pragma parse_plsql off", ";"}, {789, "p", "procedure p is begin null; end;", ""}}},
      {"ZK7PRAGMA PARSE_PLSQL YES;\nbegin null; end;\nselect 1;",
       {{295, "", "ZK7PRAGMA PARSE_PLSQL YES", ";"}, {36, "", "begin null; end;", ""}, {140, "", "select 1", ";"}}},
      {"zk7pragma middle_of_line_terminator off;\nselect 1 from dual; select 2 from dual;",
       {{295, "", "zk7pragma middle_of_line_terminator off", ";"},
        {140, "", "select 1 from dual; select 2 from dual", ";"}}},
      {"zk7pragma slash_terminates_always on;\nbegin\n  x := y\n/\nselect 1;",
       {{295, "", "zk7pragma slash_terminates_always on", ";"}, {36, "", "begin\n  x := y", "/"},
        {140, "", "select 1", ";"}}},
      {"zk7pragma process_comment_after_create on;\ncreate /* x */ procedure p is begin null; end;",
       {{295, "", "zk7pragma process_comment_after_create on", ";"},
        {57, "p", "create /* x */ procedure p is begin null", ";"},
        {1, "", "end;", ""}}},
      {"zk7pragma process_comment_after_create on;\ncreate procedure p is begin null; end;",
       {{295, "", "zk7pragma process_comment_after_create on", ";"},
        {57, "p", "create procedure p is begin null; end;", ""}}},
      {"zk7pragma generate_message severity = warning;\nselect 1;",
       {{295, "", "zk7pragma generate_message severity = warning", ";"}, {140, "", "select 1", ";"}}},
      {"zk7pragma sqlplus_embedded_start_command_as_comment on\nselect 1 from dual;",
       {{295, "", "zk7pragma sqlplus_embedded_start_command_as_comment on\nselect 1 from dual", ";"}}},
  });
}

TEST(SplitterPlsql, OptionValuesOtherThanOnOrYesSwitchOff) {
  // One harness serves all the calls, since the test depends on the option keeping its value from
  // one Split to the next. The checked values alternate, so an assignment that did nothing would
  // show up.
  SplitterHarness h;
  h.Split("zk7pragma parse_plsql true;");
  EXPECT_FALSE(h.parser().parse_plsql);
  h.Split("zk7pragma parse_plsql yes;");
  EXPECT_TRUE(h.parser().parse_plsql);
  h.Split("zk7pragma parse_plsql 1;");
  EXPECT_FALSE(h.parser().parse_plsql);
  // Needed before the two forms that must change nothing: the option has to be on first, or a
  // wrong switch to off could not be seen.
  h.Split("zk7pragma parse_plsql on;");
  h.Split("zk7pragma parse_plsql;");  // no value: unchanged
  EXPECT_TRUE(h.parser().parse_plsql);
  h.Split("zk7pragma parse_plsql = off;");  // not an option form: unchanged
  EXPECT_TRUE(h.parser().parse_plsql);
}

// The statement after a completed block starts where its first word is,
// whatever white space and line ends came between.
TEST(SplitterPlsql, StatementAfterABlockStartsAtItsFirstWord) {
  struct Where {
    const char* script;
    // Written as line:column@offset, with line and column counted from 1 and the offset in bytes
    // from 0. In the second script the block takes 16 bytes and three spaces follow, so the query
    // starts at column 20 and offset 19.
    std::vector<std::string> starts;
  };
  const Where cases[] = {
      {"BEGIN NULL; END;\nselect 1 from dual;\n", {"1:1@0", "2:1@17"}},
      {"BEGIN NULL; END;   select 1 from dual;\n", {"1:1@0", "1:20@19"}},
      {"BEGIN NULL; END;\r\n\r\n  select 1 from dual;\n", {"1:1@0", "3:3@22"}},
      {"create procedure p is begin null; end;\n  -- note\nselect 1 from dual;\n", {"1:1@0", "3:1@49"}},
      {"BEGIN NULL; END;\n/\nselect 1 from dual;\n", {"1:1@0", "3:1@19"}},
  };
  for (const Where& w : cases) {
    SplitterHarness h;
    // The returned cuts are dropped, but the call must come first because Starts reports on the
    // script split last.
    h.Split(w.script);
    EXPECT_EQ(h.Starts(), w.starts) << "script: " << w.script;
  }
}

}  // namespace
}  // namespace ZK7NS
