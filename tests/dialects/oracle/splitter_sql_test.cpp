// Oracle splitter: SQL statements, DDL heads, terminators and comments.
#include <gtest/gtest.h>

#include "splitter_harness.h"

namespace ZK7NS {
namespace {

// A script and the full list of cuts it must give. An empty list is a valid expectation too, used
// for a script of white space alone.
struct Case {
  // Not owned: a script put together at run time has to stay in a live string until Check has
  // returned.
  const char* script;
  std::vector<Cut> cuts;
};

// Demands equality of the complete list, so text that goes astray into an extra cut is noticed
// even when the first cut is right. A failing case does not stop the ones after it.
void Check(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    // Starts each script from default settings, so that a SET command or directive in one case
    // cannot alter the next.
    SplitterHarness h;
    EXPECT_EQ(h.Split(c.script), c.cuts) << "script: " << c.script;
  }
}

// In this table the terminator is kept apart from the text: for "commit;" the text is "commit" and
// the semicolon is the fourth value. This differs from PL/SQL units, where the last semicolon
// stays in the text.
TEST(SplitterSql, StatementHeadsGiveTypesAndNames) {
  // Words between CREATE and the object kind, such as OR REPLACE, FORCE or UNIQUE, must be passed
  // over before type and name are known. TEMPORARY alone decides nothing: a tablespace and a
  // global table get different types. Names keep their schema and their quotes, and the two users
  // of one ALTER USER are joined by a line end. An unknown kind falls back to type 1 without a
  // name. SET ROLE and SET TRANSACTION must be told apart from the SQL*Plus command SET, which has
  // a different type.
  Check({
      {"select * from dual;", {{140, "", "select * from dual", ";"}}},
      {"drop table scott.emp cascade constraints;", {{107, "scott.emp", "drop table scott.emp cascade constraints", ";"}}},
      {"truncate table emp;", {{145, "emp", "truncate table emp", ";"}}},
      {"alter user a, b account lock;", {{26, "a\nb", "alter user a, b account lock", ";"}}},
      {"create or replace force editioning view v as select 1 from dual;",
       {{73, "v", "create or replace force editioning view v as select 1 from dual", ";"}}},
      {"create public synonym s for t;", {{68, "s", "create public synonym s for t", ";"}}},
      {"create temporary tablespace t1 tempfile 'x';", {{70, "t1", "create temporary tablespace t1 tempfile 'x'", ";"}}},
      {"create global temporary table g (a int);", {{69, "g", "create global temporary table g (a int)", ";"}}},
      {"create public database link l using 'x';", {{45, "l", "create public database link l using 'x'", ";"}}},
      {"create materialized view mv as select 1 from dual;",
       {{64, "mv", "create materialized view mv as select 1 from dual", ";"}}},
      {"create unique index i on t(a);", {{51, "i", "create unique index i on t(a)", ";"}}},
      {"create or replace bogus x;", {{1, "", "create or replace bogus x", ";"}}},
      {"insert into t values (1);", {{117, "", "insert into t values (1)", ";"}}},
      {"update t set a = 1;", {{146, "", "update t set a = 1", ";"}}},
      {"delete from t;", {{78, "", "delete from t", ";"}}},
      {"with q as (select 1 from dual) select * from q;",
       {{140, "", "with q as (select 1 from dual) select * from q", ";"}}},
      {"((select 1 from dual));", {{140, "", "((select 1 from dual))", ";"}}},
      {"commit;", {{40, "", "commit", ";"}}},
      {"grant select on t to u;", {{116, "", "grant select on t to u", ";"}}},
      {"comment on table t is 'x';", {{39, "", "comment on table t is 'x'", ";"}}},
      {"purge recyclebin;", {{272, "", "purge recyclebin", ";"}}},
      {"alter session set nls_date_format = 'YYYY';", {{19, "", "alter session set nls_date_format = 'YYYY'", ";"}}},
      {"alter table \"Emp\" add (b int);", {{22, "\"Emp\"", "alter table \"Emp\" add (b int)", ";"}}},
      {"drop package body pk;", {{286, "pk", "drop package body pk", ";"}}},
      {"set role all;", {{143, "", "set role all", ";"}}},
      {"set transaction read only;", {{202, "", "set transaction read only", ";"}}},
  });
}

// DATABASE LINK, PUBLIC DATABASE and SHARED forms take the link's type as
// soon as a word makes the statement one on a link; PFILE and SPFILE take
// one word and name nothing.
TEST(SplitterSql, DatabaseLinkAndParameterFileHeads) {
  // The type can be settled before LINK is seen, but the name is not: "alter public database x"
  // has the link's type and an empty name, and just the forms with LINK report one. DATABASE
  // without PUBLIC or SHARED stays open until the next word, so "alter database open" and "alter
  // database link l6" differ. PUBLIC alone is not enough for DROP either, as "drop public synonym
  // ps" shows. For parameter files the first of the two words decides, whatever follows FROM.
  Check({
      {"alter database link l6 connect to u;", {{1119, "l6", "alter database link l6 connect to u", ";"}}},
      {"alter database open;", {{6, "", "alter database open", ";"}}},
      {"alter public database link pl connect to u;",
       {{1119, "pl", "alter public database link pl connect to u", ";"}}},
      {"alter public database x;", {{1119, "", "alter public database x", ";"}}},
      {"alter shared database link sl connect to u;",
       {{1119, "sl", "alter shared database link sl connect to u", ";"}}},
      {"alter shared public database link spl connect to u;",
       {{1119, "spl", "alter shared public database link spl connect to u", ";"}}},
      {"alter shared public x;", {{1119, "", "alter shared public x", ";"}}},
      {"alter shared database x;", {{1119, "", "alter shared database x", ";"}}},
      {"drop public database x;", {{283, "", "drop public database x", ";"}}},
      {"drop public database;", {{283, "", "drop public database", ";"}}},
      {"drop public database link pdl;", {{283, "pdl", "drop public database link pdl", ";"}}},
      {"drop database link sys.dl;", {{283, "sys.dl", "drop database link sys.dl", ";"}}},
      {"drop database x;", {{82, "", "drop database x", ";"}}},
      {"drop public synonym ps;", {{106, "ps", "drop public synonym ps", ";"}}},
      {"drop public x;", {{1, "", "drop public x", ";"}}},
      {"create database link cl connect to u;", {{45, "cl", "create database link cl connect to u", ";"}}},
      {"create database db1;", {{44, "", "create database db1", ";"}}},
      {"create public database x;", {{45, "", "create public database x", ";"}}},
      {"create shared public database link cspl using 'x';",
       {{45, "cspl", "create shared public database link cspl using 'x'", ";"}}},
      {"create shared database x;", {{45, "", "create shared database x", ";"}}},
      {"create pfile from spfile;", {{56, "", "create pfile from spfile", ";"}}},
      {"create spfile from pfile;", {{66, "", "create spfile from pfile", ";"}}},
      {"create pfile = 'p.ora' from spfile = 's.ora';",
       {{56, "", "create pfile = 'p.ora' from spfile = 's.ora'", ";"}}},
      {"create spfile;", {{66, "", "create spfile", ";"}}},
  });
}

// A semicolon inside a string, a quoted literal or a comment is text. In "q'[it's]'" the inner
// quote ends nothing either, because the literal closes only at the bracket followed by a quote.
// Comments before or after a statement become cuts of their own, while those within it stay in its
// text.
TEST(SplitterSql, TerminatorsSlashesAndComments) {
  // A slash ends a statement even when it is indented, but a dot does so only in the first column:
  // " .\nx;" stays in the query. A slash after a finished query has nothing to end and becomes a
  // cut itself. The names from "a" to "abcde" move the quote on by one byte each time, so it meets
  // every place of a four-byte step; the "dual..." names do the same for the semicolon and for the
  // end of the script.
  Check({
      {"select 1 from dual; select 2 from dual;",
       {{140, "", "select 1 from dual", ";"}, {140, "", "select 2 from dual", ";"}}},
      {"select 1 from dual\n/\nselect 2 from dual\n/\n",
       {{140, "", "select 1 from dual", "/"}, {140, "", "select 2 from dual", "/"}}},
      {"select 1 from dual\n  /\n", {{140, "", "select 1 from dual", "/"}}},
      {"select 1 from dual\n.\nselect 2 from dual;",
       {{140, "", "select 1 from dual", "."}, {140, "", "select 2 from dual", ";"}}},
      {"select 1 from dual\n .\nx;", {{140, "", "select 1 from dual\n .\nx", ";"}}},
      {"select 1; -- done\nselect 2;",
       {{140, "", "select 1", ";"}, {4, "", "-- done", ""}, {140, "", "select 2", ";"}}},
      {"select ';' from dual;", {{140, "", "select ';' from dual", ";"}}},
      {"select q'[it's]' from dual;", {{140, "", "select q'[it's]' from dual", ";"}}},
      {"select nq'{a;b}' from dual;", {{140, "", "select nq'{a;b}' from dual", ";"}}},
      {"select 'a''b;' from dual;", {{140, "", "select 'a''b;' from dual", ";"}}},
      {"select an'x;y' from dual;", {{140, "", "select an'x;y' from dual", ";"}}},
      {"select tuq'(;)', unq from dual;", {{140, "", "select tuq'(;)', unq from dual", ";"}}},
      {"select a.b from dual\n.\nselect 2 from dual;",
       {{140, "", "select a.b from dual", "."}, {140, "", "select 2 from dual", ";"}}},
      {"select 1 /* ; */ from dual;", {{140, "", "select 1 /* ; */ from dual", ";"}}},
      {"/* head */\nselect 1 from dual;",
       {{3, "", "/* head */", ""}, {140, "", "select 1 from dual", ";"}}},
      {"-- note\nselect 1 from dual;", {{4, "", "-- note", ""}, {140, "", "select 1 from dual", ";"}}},
      {"select 1 from dual;\n/\n", {{140, "", "select 1 from dual", ";"}, {292, "", "/", ""}}},
      {"values (1)\nselect 1;", {{1, "", "values (1)", ""}, {140, "", "select 1", ";"}}},
      {"select 1 from dual", {{140, "", "select 1 from dual", ""}}},
      // Quotes, string prefixes and the terminator at each place of a
      // four-byte step of the free text, and its end inside such a step.
      {"select a';' from dual;", {{140, "", "select a';' from dual", ";"}}},
      {"select ab';' from dual;", {{140, "", "select ab';' from dual", ";"}}},
      {"select abc';' from dual;", {{140, "", "select abc';' from dual", ";"}}},
      {"select abcd';' from dual;", {{140, "", "select abcd';' from dual", ";"}}},
      {"select abcde';' from dual;", {{140, "", "select abcde';' from dual", ";"}}},
      {"select x, abcq'[;]' from dual;", {{140, "", "select x, abcq'[;]' from dual", ";"}}},
      {"select x, abq'[;]' from dual;", {{140, "", "select x, abq'[;]' from dual", ";"}}},
      {"select x, abcn'a;' from dual;", {{140, "", "select x, abcn'a;' from dual", ";"}}},
      {"select x, abcdnq'<;>' from dual;", {{140, "", "select x, abcdnq'<;>' from dual", ";"}}},
      // A prefix inside a run, also as its first bytes (after a line end, a
      // '-' or a '/' that stopped the one before): its literal opens there
      // and the quote inside it ends nothing.
      {"select x,\nq'[it's;]' from dual;", {{140, "", "select x,\nq'[it's;]' from dual", ";"}}},
      {"select x,\nnq'[it's;]' from dual;", {{140, "", "select x,\nnq'[it's;]' from dual", ";"}}},
      {"select 1-q'[it's;]' from dual;", {{140, "", "select 1-q'[it's;]' from dual", ";"}}},
      {"select 1-nq'[it's;]' from dual;", {{140, "", "select 1-nq'[it's;]' from dual", ";"}}},
      {"select 4/uq'<it's;>' from dual;", {{140, "", "select 4/uq'<it's;>' from dual", ";"}}},
      {"select x, q'[it's;]' from dual;", {{140, "", "select x, q'[it's;]' from dual", ";"}}},
      {"select x, qq'[it's;]' from dual;", {{140, "", "select x, qq'[it's;]' from dual", ";"}}},
      {"select 1 from dualab;", {{140, "", "select 1 from dualab", ";"}}},
      {"select 1 from dualabc;", {{140, "", "select 1 from dualabc", ";"}}},
      {"select 1 from dualabcd;", {{140, "", "select 1 from dualabcd", ";"}}},
      {"select 1 from dualabcde", {{140, "", "select 1 from dualabcde", ""}}},
      {"select 1 from dualabcdef", {{140, "", "select 1 from dualabcdef", ""}}},
      {"select 1 from dualabcdefg", {{140, "", "select 1 from dualabcdefg", ""}}},
      {"select 1 from dual -- x;\n;", {{140, "", "select 1 from dual -- x;", ";"}}},
      {"   \n  ", {}},
  });
}

// The free text's runs step over sixteen bytes at a time where they can:
// literals, comments, a tab and the terminator at every place of such a
// step.
TEST(SplitterSql, FreeTextStopsAtEachPlaceOfASixteenByteStep) {
  // All but the last tail hide a semicolon behind an opener. If a step jumps over the opener, that
  // semicolon is taken as a terminator and the text comes out too short. The tab tail holds no
  // such trap and checks that a tab does not disturb the run.
  const char* tails[] = {"q'[it's;]' from dual", "nq'[it's;]' from dual", "'a;b' from dual",
                         "x -- c;\n from dual",   "x /* ; */ from dual",   "x\tfrom dual"};
  // The tail begins at offset 8 + pad, so from 8 to 47. These 40 neighbouring offsets cover every
  // remainder of 16 at least twice, wherever the steps happen to be aligned.
  for (int pad = 0; pad < 40; ++pad) {
    for (const char* tail : tails) {
      const std::string text = "select " + std::string(static_cast<std::size_t>(pad), 'w') + " " + tail;
      // Kept apart from the text so that the expected cut is the script without its semicolon. As
      // a named string it also outlives the pointer handed to Check.
      const std::string script = text + ";";
      Check({{script.c_str(), {{140, "", text, ";"}}}});
    }
    // A blank line that ends the statement, after text of each length.
    const std::string text = "select " + std::string(static_cast<std::size_t>(pad), 'w') + " x";
    // The option has to be switched off first, as a blank line ends a statement only then. The
    // position of that line moves with pad like the tails above, so the stop is tried at each
    // place of a step as well.
    const std::string script = "set sqlblanklines off\n" + text + "\n\n  from dual;";
    // No terminator is reported for the query, since a blank line is not one. The rest of the
    // query has no known head, so it comes out as type 1, without its leading spaces and with its
    // semicolon in the text.
    Check({{script.c_str(),
            {{291, "SET", "set sqlblanklines off", ""}, {140, "", text, ""}, {1, "", "from dual;", ""}}}});
  }
}

TEST(SplitterSql, LineEndsAndMultiByteText) {
  // A carriage return before the line end belongs neither to the slash nor to the text. In the
  // second script the literal's delimiter is a character of two bytes, \xc3\xa9. Taking just \xc3
  // as the delimiter would fail to close it, because the byte after the second \xc3 is \xa9 and
  // not the quote. In the last script the line after the blank one starts with its word at once,
  // and the query is expected to run on to the semicolon.
  Check({
      {"select 1 from dual;\r\nselect 2 from dual\r\n/\r\n",
       {{140, "", "select 1 from dual", ";"}, {140, "", "select 2 from dual", "/"}}},
      {"select q'\xc3\xa9;\xc3\xa9' from dual;", {{140, "", "select q'\xc3\xa9;\xc3\xa9' from dual", ";"}}},
      {"drop table \xc3\xa9t\xc3\xa9;", {{107, "\xc3\xa9t\xc3\xa9", "drop table \xc3\xa9t\xc3\xa9", ";"}}},
      {"set sqlblanklines off\nselect 1\n\nfrom dual;",
       {{291, "SET", "set sqlblanklines off", ""}, {140, "", "select 1\n\nfrom dual", ";"}}},
  });
}

TEST(SplitterSql, ConditionalCompilationInAHeadIsSkipped) {
  // The type comes from SELECT, found after "$if 1 $then", so these words do not count as the
  // statement's head. They are passed over for the type only and remain in the text of the cut.
  Check({{"$if 1 $then select $end 1 from dual;", {{140, "", "$if 1 $then select $end 1 from dual", ";"}}}});
}

}  // namespace
}  // namespace ZK7NS
