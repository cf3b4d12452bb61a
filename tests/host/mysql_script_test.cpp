// MySQL scripts cut through the shipped library's entry points: chunk types,
// object names, texts and terminators of statements, DELIMITER scripts,
// routine bodies, client and backslash commands, comments, extension
// comments and directives; and what the deep parse of a chunk reports. Each
// test runs in a child that loads the library.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/script_checks.h"

namespace {

using namespace zk7host;

struct Expected {
  long type;
  const char* name;
  const char* text;
  const char* terminator;
};

void* mysql_shell(ProcFn p, const char* terminator = nullptr) {
  void* shell = reinterpret_cast<void*>(p(5005, nullptr, 30, 0));
  CHILD_EQ(shell != nullptr ? 1L : 0L, 1L, "a MySQL shell");
  if (shell != nullptr && terminator != nullptr) p(5104, shell, reinterpret_cast<long>(terminator), 0);
  return shell;
}

// Cuts the script and compares every chunk.
void check_script(ProcFn p, const std::string& script, const std::vector<Expected>& want,
                  const char* terminator = nullptr) {
  void* shell = mysql_shell(p, terminator);
  if (shell == nullptr) return;
  void* list = reinterpret_cast<void*>(p(5117, shell, reinterpret_cast<long>(script.c_str()), 0));
  size_t i = 0;
  for (long c = list != nullptr ? p(5201, list, 0, 0) : 0; c != 0 && c != -1;
       c = p(5301, reinterpret_cast<void*>(c), 0, 0), ++i) {
    void* chunk = reinterpret_cast<void*>(c);
    std::string at = "chunk " + std::to_string(i + 1) + " (" + text_of(p, 5321, chunk) + ")";
    if (i >= want.size()) {
      CHILD_EQ(text_of(p, 5321, chunk), std::string(), "no further chunk: " + at);
      continue;
    }
    const Expected& e = want[i];
    CHILD_EQ(p(5302, chunk, 0, 0), e.type, "type of " + at);
    CHILD_EQ(text_of(p, 5333, chunk), std::string(e.name), "name of " + at);
    CHILD_EQ(text_of(p, 5321, chunk), std::string(e.text), "text of " + at);
    CHILD_EQ(text_of(p, 5332, chunk), std::string(e.terminator), "terminator of " + at);
  }
  CHILD_EQ(static_cast<long>(i), static_cast<long>(want.size()), "number of chunks");
  if (list != nullptr) p(5202, list, 0, 0);
  p(5101, shell, 0, 0);
}

struct ScriptCase {
  const char* what;
  std::string script;
  std::vector<Expected> want;
};

void check_cases(ProcFn p, const std::vector<ScriptCase>& cases) {
  for (const ScriptCase& c : cases) {
    fprintf(stderr, "-- %s\n", c.what);
    check_script(p, c.script, c.want);
  }
}

TEST(MySqlScript, StatementsAreCutWithTheirTypesNamesAndTerminators) {
  const std::vector<ScriptCase> cases = {
      {"two statements on one line", "select 1; select 2;\n", {{140, "", "select 1", ";"}, {140, "", "select 2", ";"}}},
      {"terminators inside quotes and comments",
       "select ';', \";\", `a;b` # c;\n -- d;\n from t;\n",
       {{140, "", "select ';', \";\", `a;b` # c;\n -- d;\n from t", ";"}}},
      {"backslash-G ends a query", "select * from t\\G\nselect 2\\g", {{140, "", "select * from t", "\\G"}, {140, "", "select 2", "\\g"}}},
      {"data and administration heads",
       "insert into t values (1);\nupdate t set a = 1;\ndelete from t;\nreplace into t values (2);\n"
       "truncate table t;\ndo sleep(1);\nhandler t open;\nload data infile 'x' into table t;\n"
       "explain select 1;\ngrant all on *.* to u;\nrevoke all on *.* from u;\nflush tables;\nkill 5;\n"
       "call p(1);\nshow tables;\ndescribe t;\ndesc t;\nstart transaction;\nbegin;\ncommit;\nrollback;\n"
       "savepoint a;\nrelease savepoint a;\nlock tables t read;\nunlock tables;\nxa start 'x';\n",
       {{117, "", "insert into t values (1)", ";"}, {146, "", "update t set a = 1", ";"},
        {78, "", "delete from t", ";"}, {153, "", "replace into t values (2)", ";"},
        {145, "", "truncate table t", ";"}, {150, "", "do sleep(1)", ";"}, {151, "", "handler t open", ";"},
        {152, "", "load data infile 'x' into table t", ";"}, {154, "", "explain select 1", ";"},
        {116, "", "grant all on *.* to u", ";"}, {137, "", "revoke all on *.* from u", ";"},
        {163, "", "flush tables", ";"}, {164, "", "kill 5", ";"}, {38, "", "call p(1)", ";"},
        {167, "", "show tables", ";"}, {168, "", "describe t", ";"}, {168, "", "desc t", ";"},
        {35, "", "start transaction", ";"}, {35, "", "begin", ";"}, {40, "", "commit", ";"},
        {138, "", "rollback", ";"}, {139, "", "savepoint a", ";"}, {229, "", "release savepoint a", ";"},
        {121, "", "lock tables t read", ";"}, {122, "", "unlock tables", ";"}, {654, "", "xa start 'x'", ";"}}},
      {"table maintenance", "analyze local table t;\nanalyze a b c;\ncheck table t;\noptimize table t;\nrepair table t;\n",
       {{30, "", "analyze local table t", ";"}, {1, "", "analyze a b c", ";"}, {157, "", "check table t", ";"},
        {159, "", "optimize table t", ";"}, {160, "", "repair table t", ";"}}},
      {"the SET forms", "set @a = 1;\nset transaction isolation level read committed;\n"
                        "set global transaction read only;\nset password = 'x';\nset;\nset names utf8;\n",
       {{192, "", "set @a = 1", ";"}, {202, "", "set transaction isolation level read committed", ";"},
        {202, "", "set global transaction read only", ";"}, {141, "", "set password = 'x'", ";"},
        {1, "", "set", ";"}, {192, "", "set names utf8", ";"}}},
      {"object names", "create table db.t1 (a int);\ncreate temporary table `t 2` (a int);\n"
                       "drop table if exists a, db.b;\ndrop view v1, v2;\ncreate database d;\n"
                       "create index i on t (a);\ncreate unique index u on t (a);\ndrop index i on t;\n"
                       "alter table t add b int;\nalter online table t2 add c int;\ncreate table;\n",
       {{69, "db.t1", "create table db.t1 (a int)", ";"}, {69, "`t 2`", "create temporary table `t 2` (a int)", ";"},
        {107, "a\ndb.b", "drop table if exists a, db.b", ";"}, {112, "v1\nv2", "drop view v1, v2", ";"},
        {44, "d", "create database d", ";"}, {51, "i", "create index i on t (a)", ";"},
        {51, "u", "create unique index u on t (a)", ";"}, {89, "i", "drop index i on t", ";"},
        {22, "t", "alter table t add b int", ";"}, {22, "t2", "alter online table t2 add c int", ";"},
        {69, "", "create table", ";"}}},
      {"views, users, events and other objects",
       "create or replace algorithm = merge definer = current_user sql security invoker view v as select 1;\n"
       "create view w as select 1;\ncreate user u identified by 'p';\ncreate event e on schedule every 1 day do select 1;\n"
       "alter view v as select 2;\nalter database d charset utf8;\ndrop procedure if exists p;\ndrop function f;\n"
       "drop trigger tr;\ndrop user u;\ndrop database d;\ndrop prepare s;\ndeallocate prepare s;\nprepare s from 'x';\n"
       "execute s;\nrename table a to b;\nrename user a to b;\nrename schema a to b;\nchange master to master_host = 'h';\n"
       "start slave;\nstop slave;\npurge master logs to 'x';\nreset master;\ninstall plugin p soname 'x';\n"
       "uninstall plugin p;\ncache index t in c;\nload index into cache t;\nload table t from master;\n",
       {{73, "v", "create or replace algorithm = merge definer = current_user sql security invoker view v as select 1", ";"},
        {73, "w", "create view w as select 1", ";"}, {72, "", "create user u identified by 'p'", ";"},
        {647, "e", "create event e on schedule every 1 day do select 1", ";"},
        {27, "v", "alter view v as select 2", ";"}, {6, "d", "alter database d charset utf8", ";"},
        {97, "p", "drop procedure if exists p", ";"}, {88, "f", "drop function f", ";"},
        {109, "tr", "drop trigger tr", ";"}, {111, "", "drop user u", ";"}, {82, "d", "drop database d", ";"},
        {96, "", "drop prepare s", ";"}, {76, "", "deallocate prepare s", ";"}, {131, "", "prepare s from 'x'", ";"},
        {203, "", "execute s", ";"}, {155, "", "rename table a to b", ";"}, {653, "", "rename user a to b", ";"},
        {652, "", "rename schema a to b", ";"}, {169, "", "change master to master_host = 'h'", ";"},
        {171, "", "start slave", ";"}, {172, "", "stop slave", ";"}, {132, "", "purge master logs to 'x'", ";"},
        {166, "", "reset master", ";"}, {650, "", "install plugin p soname 'x'", ";"},
        {651, "", "uninstall plugin p", ";"}, {162, "", "cache index t in c", ";"},
        {165, "", "load index into cache t", ";"}, {170, "", "load table t from master", ";"}}},
      {"unknown words and empty statements", "frobnicate the thing;\n;\n",
       {{1, "", "frobnicate the thing", ";"}, {2, "", "", ";"}}},
  };
  in_child([&](ProcFn p) { check_cases(p, cases); });
}

// Statement text is read in runs up to the next byte that can open a
// quote or comment or start the terminator; none of them is passed over.
TEST(MySqlScript, TextRunsStopWhereAQuoteCommentOrTerminatorMayStart) {
  const std::vector<ScriptCase> cases = {
      {"escaped and doubled quotes", "select 'it\\'s', \"a\"\"b\", `c;` from t;\n",
       {{140, "", "select 'it\\'s', \"a\"\"b\", `c;` from t", ";"}}},
      {"minus, slash and hash inside the text", "select 1 -1, 2--3, a/b, x#y;\nfrom t;\n",
       {{140, "", "select 1 -1, 2--3, a/b, x#y;\nfrom t", ";"}}},
      {"a terminator's first byte alone ends nothing",
       "DELIMITER $$\nselect '$' , 1$2 from t$$\nDELIMITER //\nselect 1/2 from t//\n",
       {{179, "", "DELIMITER $$", ""}, {140, "", "select '$' , 1$2 from t", "$$"}, {179, "", "DELIMITER //", ""},
        {140, "", "select 1/2 from t", "//"}}},
  };
  in_child([&](ProcFn p) { check_cases(p, cases); });
}

// IF [NOT] EXISTS is skipped: the object names the chunk, not the word IF.
TEST(MySqlScript, IfExistsIsSkippedBeforeTheObjectName) {
  const std::vector<ScriptCase> cases = {
      {"create database", "create database if not exists d;\nCREATE SCHEMA IF NOT EXISTS `s` charset utf8;\n",
       {{44, "d", "create database if not exists d", ";"},
        {44, "`s`", "CREATE SCHEMA IF NOT EXISTS `s` charset utf8", ";"}}},
      {"create table, schema-qualified and temporary",
       "create table if not exists db.t1 (a int);\ncreate temporary table if not exists t2 (a int);\n",
       {{69, "db.t1", "create table if not exists db.t1 (a int)", ";"},
        {69, "t2", "create temporary table if not exists t2 (a int)", ";"}}},
      {"create event, with and without definer",
       "create event if not exists db.e on schedule every 1 day do select 1;\n"
       "create definer = u@h event if not exists e2 on schedule every 1 day do select 1;\n",
       {{647, "db.e", "create event if not exists db.e on schedule every 1 day do select 1", ";"},
        {647, "e2", "create definer = u@h event if not exists e2 on schedule every 1 day do select 1", ";"}}},
      {"drop trigger", "drop trigger if exists db.tr;\ndrop trigger if exists tr2;\n",
       {{109, "db.tr", "drop trigger if exists db.tr", ";"}, {109, "tr2", "drop trigger if exists tr2", ";"}}},
      {"the words inside an extension comment",
       "CREATE DATABASE /*!32312 IF NOT EXISTS*/ `db` /*!40100 DEFAULT CHARACTER SET utf8 */;\n"
       "create table /*!32312 if not exists */ db.t (a int);\ndrop trigger /*!50032 if exists */ tr;\n",
       {{44, "`db`", "CREATE DATABASE /*!32312 IF NOT EXISTS*/ `db` /*!40100 DEFAULT CHARACTER SET utf8 */", ";"},
        {69, "db.t", "create table /*!32312 if not exists */ db.t (a int)", ";"},
        {109, "tr", "drop trigger /*!50032 if exists */ tr", ";"}}},
      {"a name that starts with another token", "create database if not exists 1db;\n",
       {{44, "1", "create database if not exists 1db", ";"}}},
      {"the terminator instead of the name", "create table if not exists;\ndrop trigger if exists;\n",
       {{69, "", "create table if not exists", ";"}, {109, "", "drop trigger if exists", ";"}}},
  };
  in_child([&](ProcFn p) { check_cases(p, cases); });
}

TEST(MySqlScript, RoutineBodiesStayOneStatement) {
  const std::vector<ScriptCase> cases = {
      {"compound procedure with nested blocks",
       "create definer = `root`@`localhost` procedure p(in a int)\n"
       "begin\n"
       "  declare x int default 0;\n"
       "  declare continue handler for sqlexception begin set x = 1; end;\n"
       "  if a > 0 then\n    set x = 1;\n  elseif a < 0 then set x = 2;\n  else set x = 3;\n  end if;\n"
       "  while x < 10 do\n    set x = x + 1;\n  end while;\n"
       "  lbl: loop\n    leave lbl;\n  end loop lbl;\n"
       "  repeat set x = x - 1; until x = 0 end repeat;\n"
       "  case x when 1 then select 1; else select 2; end case;\n"
       "  begin\n    select x;\n  end;\n"
       "end;\n"
       "select 1;\n",
       {{57, "p",
         "create definer = `root`@`localhost` procedure p(in a int)\nbegin\n  declare x int default 0;\n"
         "  declare continue handler for sqlexception begin set x = 1; end;\n"
         "  if a > 0 then\n    set x = 1;\n  elseif a < 0 then set x = 2;\n  else set x = 3;\n  end if;\n"
         "  while x < 10 do\n    set x = x + 1;\n  end while;\n  lbl: loop\n    leave lbl;\n  end loop lbl;\n"
         "  repeat set x = x - 1; until x = 0 end repeat;\n"
         "  case x when 1 then select 1; else select 2; end case;\n  begin\n    select x;\n  end;\nend",
         ";"},
        {140, "", "select 1", ";"}}},
      {"function and trigger",
       "create function f(x int) returns int deterministic begin return x + 1; end;\n"
       "create trigger tr before insert on t for each row begin set new.a = 1; set new.b = 2; end;\n"
       "create trigger tr2 after update on t for each row set @n = @n + 1;\n"
       "create procedure q() select 1;\n",
       {{50, "f", "create function f(x int) returns int deterministic begin return x + 1; end", ";"},
        {71, "tr", "create trigger tr before insert on t for each row begin set new.a = 1; set new.b = 2; end", ";"},
        {71, "tr2", "create trigger tr2 after update on t for each row set @n = @n + 1", ";"},
        {57, "q", "create procedure q() select 1", ";"}}},
      {"a block statement or nothing first in the body",
       "create procedure p1() begin if a then select 1; end if; end;\n"
       "create procedure p2() deterministic begin while a < 3 do set a = a + 1; end while; end;\n"
       "create procedure p3() begin case a when 1 then select 1; else select 2; end case; end;\n"
       "create procedure p4() begin begin select 1; end; end;\n"
       "create procedure p5() begin end;\n"
       "create trigger tr after insert on t for each row begin if new.a then set @n = 1; end if; end;\n"
       "create procedure p6() begin declare exit handler for sqlexception begin if 1 then rollback; end if; end;"
       " select 1; end;\n"
       "select 2;\n",
       {{57, "p1", "create procedure p1() begin if a then select 1; end if; end", ";"},
        {57, "p2", "create procedure p2() deterministic begin while a < 3 do set a = a + 1; end while; end", ";"},
        {57, "p3", "create procedure p3() begin case a when 1 then select 1; else select 2; end case; end", ";"},
        {57, "p4", "create procedure p4() begin begin select 1; end; end", ";"},
        {57, "p5", "create procedure p5() begin end", ";"},
        {71, "tr", "create trigger tr after insert on t for each row begin if new.a then set @n = 1; end if; end", ";"},
        {57, "p6",
         "create procedure p6() begin declare exit handler for sqlexception begin if 1 then rollback; end if; end;"
         " select 1; end",
         ";"},
        {140, "", "select 2", ";"}}},
      {"DELIMITER scripts",
       "DELIMITER $$\n"
       "create procedure p()\nbegin\n  select 1;\n  select 2;\nEND$$\n"
       "select 3$$\n"
       "DELIMITER ;\n"
       "select 4;\n",
       {{179, "", "DELIMITER $$", ""},
        {57, "p", "create procedure p()\nbegin\n  select 1;\n  select 2;\nEND", "$$"},
        {140, "", "select 3", "$$"},
        {179, "", "DELIMITER ;", ""},
        {140, "", "select 4", ";"}}},
      {"DELIMITER arguments", "delimiter 'a b'\nselect 1a b\ndelimiter // trailing words\nselect 2//\n\\d ;\nselect 3;\n",
       {{179, "", "delimiter 'a b'", ""}, {140, "", "select 1", "a b"},
        {179, "", "delimiter // trailing words", ""}, {140, "", "select 2", "//"}, {179, "", "\\d ;", ""},
        {140, "", "select 3", ";"}}},
  };
  in_child([&](ProcFn p) { check_cases(p, cases); });
}

TEST(MySqlScript, ClientCommandsCommentsAndExtensionComments) {
  const std::vector<ScriptCase> cases = {
      {"USE ends at its line or terminator",
       "use db1\nuse db2;\nuse db3\\g\nuse\nselect 1;\nuse\n  db4\nhelp contents\n\\u db5\n",
       {{148, "", "use db1", ""}, {148, "", "use db2", ";"}, {148, "", "use db3", "\\g"}, {148, "", "use", ""},
        {140, "", "select 1", ";"}, {148, "", "use\n  db4", ""}, {176, "", "help contents", ""},
        {148, "", "\\u db5", ""}}},
      {"client commands", "source x.sql\nstatus\ntee out.txt\nnotee\nquit\n",
       {{183, "", "source x.sql", ""}, {184, "", "status", ""}, {187, "", "tee out.txt", ""}, {186, "", "notee", ""},
        {180, "", "quit", ""}}},
      {"comments of the three kinds before a statement",
       "/* block */\n-- dash\n# hash\nselect 1 /* inner */ ;\n--x\nselect 2;\n",
       {{3, "", "/* block */", ""}, {4, "", "-- dash", ""}, {5, "", "# hash", ""},
        {140, "", "select 1 /* inner */", ";"}, {4, "", "--x", ""}, {140, "", "select 2", ";"}}},
      {"extension comments", "/*!40101 SET @saved = @@character_set_client */;\n/*!SET x=1*/;\n/*!50001CREATE VIEW v AS SELECT 1*/;\n",
       {{192, "", "/*!40101 SET @saved = @@character_set_client */", ";"}, {192, "", "/*!SET x=1*/", ";"},
        {73, "v", "/*!50001CREATE VIEW v AS SELECT 1*/", ";"}}},
      {"directives", "zk7pragma chunk_terminator '$$';\nselect 1$$\nzk7pragma chunk_terminator ';'$$\nselect 2;\n",
       {{295, "", "zk7pragma chunk_terminator '$$'", ";"}, {140, "", "select 1", "$$"},
        {295, "", "zk7pragma chunk_terminator ';'", "$$"}, {140, "", "select 2", ";"}}},
  };
  in_child([&](ProcFn p) { check_cases(p, cases); });
}

// mysqldump writes CREATE, the DEFINER clause and the rest of a trigger,
// event, routine or view in extension comments of their own: the closing
// star-slash between them is no token, so the chunk is typed and named by
// the comments' contents.
TEST(MySqlScript, ObjectsSplitOverExtensionCommentsAreTypedAndNamed) {
  const std::vector<ScriptCase> cases = {
      {"trigger, event, procedure and function after DELIMITER ;;",
       "DELIMITER ;;\n"
       "/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER trg BEFORE INSERT ON t FOR EACH ROW "
       "SET NEW.a = 1 */;;\n"
       "/*!50106 CREATE*/ /*!50117 DEFINER=`root`@`localhost`*/ /*!50106 EVENT `ev` ON SCHEDULE EVERY 1 DAY DO "
       "DELETE FROM t */ ;;\n"
       "/*!50003 CREATE*/ /*!50020 DEFINER=`root`@`localhost`*/ /*!50003 PROCEDURE `p`(IN a INT)\n"
       "BEGIN\n  SELECT a;\nEND */;;\n"
       "/*!50003 CREATE*/ /*!50020 DEFINER=`root`@`%`*/ /*!50003 FUNCTION `db`.`f`(a INT) RETURNS int(11)\n"
       "RETURN a + 1 */;;\n"
       "DELIMITER ;\n",
       {{179, "", "DELIMITER ;;", ""},
        {71, "trg",
         "/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER trg BEFORE INSERT ON t FOR EACH ROW "
         "SET NEW.a = 1 */",
         ";;"},
        {647, "`ev`",
         "/*!50106 CREATE*/ /*!50117 DEFINER=`root`@`localhost`*/ /*!50106 EVENT `ev` ON SCHEDULE EVERY 1 DAY DO "
         "DELETE FROM t */",
         ";;"},
        {57, "`p`",
         "/*!50003 CREATE*/ /*!50020 DEFINER=`root`@`localhost`*/ /*!50003 PROCEDURE `p`(IN a INT)\n"
         "BEGIN\n  SELECT a;\nEND */",
         ";;"},
        {50, "`db`.`f`",
         "/*!50003 CREATE*/ /*!50020 DEFINER=`root`@`%`*/ /*!50003 FUNCTION `db`.`f`(a INT) RETURNS int(11)\n"
         "RETURN a + 1 */",
         ";;"},
        {179, "", "DELIMITER ;", ""}}},
      {"views on one line and on three",
       "/*!50001 CREATE ALGORITHM=UNDEFINED */ /*!50013 DEFINER=`root`@`localhost` SQL SECURITY DEFINER */ "
       "/*!50001 VIEW `v` AS select 1 AS `a` */;\n"
       "/*!50001 CREATE ALGORITHM=MERGE */\n/*!50013 DEFINER=CURRENT_USER SQL SECURITY INVOKER */\n"
       "/*!50001 VIEW `db`.`w` AS select 1 AS `a` */;\n",
       {{73, "`v`",
         "/*!50001 CREATE ALGORITHM=UNDEFINED */ /*!50013 DEFINER=`root`@`localhost` SQL SECURITY DEFINER */ "
         "/*!50001 VIEW `v` AS select 1 AS `a` */",
         ";"},
        {73, "`db`.`w`",
         "/*!50001 CREATE ALGORITHM=MERGE */\n/*!50013 DEFINER=CURRENT_USER SQL SECURITY INVOKER */\n"
         "/*!50001 VIEW `db`.`w` AS select 1 AS `a` */",
         ";"}}},
      {"a compound trigger body with the terminator ;",
       "/*!50003 CREATE*/ /*!50017 DEFINER=`u`@`%`*/ /*!50003 TRIGGER tr BEFORE UPDATE ON t FOR EACH ROW BEGIN "
       "SET NEW.a = 1; SET NEW.b = 2; END */;\nselect 1;\n",
       {{71, "tr",
         "/*!50003 CREATE*/ /*!50017 DEFINER=`u`@`%`*/ /*!50003 TRIGGER tr BEFORE UPDATE ON t FOR EACH ROW BEGIN "
         "SET NEW.a = 1; SET NEW.b = 2; END */",
         ";"},
        {140, "", "select 1", ";"}}},
      {"CREATE alone, and a star-slash outside any extension comment",
       "/*!50003 CREATE*/;\nselect 2 */;\ncreate table t */ (a int);\n",
       {{1, "", "/*!50003 CREATE*/", ";"}, {140, "", "select 2 */", ";"}, {69, "t", "create table t */ (a int)", ";"}}},
  };
  in_child([&](ProcFn p) { check_cases(p, cases); });
}

// Mended faults: an empty terminator never ends a statement with nothing,
// a bare DELIMITER keeps the terminator without taking the next line, and
// PAGER, NOPAGER, SYSTEM and EDIT never take the statements after them.
TEST(MySqlScript, EmptyTerminatorsAndBareDelimiterKeepTheTerminator) {
  const std::vector<ScriptCase> cases = {
      {"empty chunk_terminator directive", "zk7pragma chunk_terminator '';\nselect 1;\nselect 2;\n",
       {{295, "", "zk7pragma chunk_terminator ''", ";"}, {140, "", "select 1", ";"}, {140, "", "select 2", ";"}}},
      {"bare DELIMITER", "delimiter\nselect 1;\nselect 2;\n",
       {{179, "", "delimiter", ""}, {140, "", "select 1", ";"}, {140, "", "select 2", ";"}}},
      {"DELIMITER with empty quotes", "delimiter ''\nselect 1;\n", {{179, "", "delimiter ''", ""}, {140, "", "select 1", ";"}}},
      {"editor commands end at their line or terminator as their backslash forms do",
       "pager less -S\nselect 1;\nsystem ls -l\nnopager;\nedit\n\\! pwd\nselect 2;\n",
       {{189, "", "pager less -S", ""}, {140, "", "select 1", ";"}, {191, "", "system ls -l", ""},
        {190, "", "nopager", ";"}, {188, "", "edit", ""}, {191, "", "\\! pwd", ""}, {140, "", "select 2", ";"}}},
  };
  in_child([&](ProcFn p) {
    check_cases(p, cases);
    fprintf(stderr, "-- terminator set empty through the API\n");
    check_script(p, "select 1;\nselect 2;\n", {{140, "", "select 1", ";"}, {140, "", "select 2", ";"}}, "");
  });
}

}  // namespace
