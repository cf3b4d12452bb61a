// Realistic PL/SQL units (packages and bodies, procedures and functions with
// bulk processing, pipelined and external routines, object types and their
// bodies, blocks with conditional compilation) parse without any message.
// (Expressions, conditions and data types come from small temporary rules
// until their own rules land, so the units keep to plain names, literals and
// type names.)
#include <gtest/gtest.h>

#include <string>

#include "ora_grammar_fixture.h"

namespace zk7test {
namespace {

// Feeds whole PL/SQL statements to the Oracle parser and checks how each one comes out. A row
// pairs the source text with the opening of the tree it must give, and one loop parses the rows in
// order on a single fixture object. Parsing comes first in each pass, because the messages, the
// tree and the PL/SQL state checked afterwards belong to the latest parse. Only the top of the
// tree is compared, so a change deep inside a unit shows up here only if it causes a message, a
// failed parse or a wrong statement kind.
struct W4Units : OraGrammarFixture {};

// Rows are filled by position and both fields are C strings, so swapping the two values in a row
// still compiles and shows up only as a failing check.
struct Unit {
  // Neighbouring literals are joined into one string, so the line ends must be written out.
  // Without the \n after "-- public types and state" in the first row, the rest of that package
  // would belong to the comment.
  const char* text;
  // Ends with an open parenthesis so that the whole node name has to match: "CreatePackage(" does
  // not accept a tree that starts with CreatePackageBody.
  const char* root;  // the statement node under Chunk(StmtList(Stmt(...)))
};

// Uses EXPECT checks throughout, so one bad row does not hide the results of the rows after it.
TEST_F(W4Units, RealisticUnitsParseWithoutMessages) {
  // The array takes its size from the rows, so a new unit needs no other change. Several rows
  // share a root: the object, subtype, table and varray types all expect CreateType, and the
  // external Java function expects CreateFunction just like the pipelined one. The root check
  // cannot tell such forms apart. In the conditional block, debug_on is declared in both the $then
  // and the $else branch, and this repeated name must not cause a message.
  const Unit units[] = {
      {
       "create or replace package emp_mgmt authid definer as\n"
       "  -- public types and state\n"
       "  type emp_tab is table of employees index by pls_integer;\n"
       "  type emp_cur is ref cursor return employees;\n"
       "  subtype money is number;\n"
       "  g_count pls_integer := 0;\n"
       "  max_salary constant number := 100000;\n"
       "  no_such_employee exception;\n"
       "  pragma exception_init(no_such_employee, -20001);\n"
       "  cursor active_emps (dept number) return employees;\n"
       "  function hire (last_name varchar, job_id varchar, manager_id number) return number;\n"
       "  procedure fire (emp_id number);\n"
       "  procedure raise_salary (emp_id in number, amount in out nocopy number) ;\n"
       "  function emp_count return pls_integer deterministic;\n"
       "  pragma restrict_references(emp_count, wnds, wnps);\n"
       "end emp_mgmt;\n",
       "Chunk(StmtList(Stmt(CreatePackage("},
      {
       "create or replace package body emp_mgmt as\n"
       "  cursor active_emps (dept number) return employees is select emp_id from employees where department_id = dept;\n"
       "  procedure log_it (msg varchar) is\n"
       "    pragma autonomous_transaction;\n"
       "  begin\n"
       "    insert into emp_log (text) values (msg);\n"
       "  end log_it;\n"
       "  function hire (last_name varchar, job_id varchar, manager_id number) return number is\n"
       "    new_id number;\n"
       "  begin\n"
       "    new_id := emp_seq;\n"
       "    insert into employees (employee_id, last_name) values (new_id, last_name);\n"
       "    g_count := g_count;\n"
       "    return new_id;\n"
       "  exception\n"
       "    when dup_val_on_index then\n"
       "      raise no_such_employee;\n"
       "  end hire;\n"
       "  procedure fire (emp_id number) is\n"
       "  begin\n"
       "    delete from employees where employee_id = emp_id;\n"
       "    if x1 = 0 then\n"
       "      raise no_such_employee;\n"
       "    end if;\n"
       "  end fire;\n"
       "  procedure raise_salary (emp_id in number, amount in out nocopy number) is\n"
       "  begin\n"
       "    update employees set salary = amount where employee_id = emp_id;\n"
       "  end;\n"
       "  function emp_count return pls_integer deterministic is\n"
       "    total pls_integer;\n"
       "  begin\n"
       "    select emp_total into total from employees;\n"
       "    return total;\n"
       "  end emp_count;\n"
       "begin\n"
       "  g_count := 0;\n"
       "end emp_mgmt;\n",
       "Chunk(StmtList(Stmt(CreatePackageBody("},
      {
       "create or replace procedure bulk_copy (batch_size in pls_integer default 1000) is\n"
       "  type id_tab is table of number index by pls_integer;\n"
       "  ids id_tab;\n"
       "  cursor src is select item_id from source_table;\n"
       "begin\n"
       "  open src;\n"
       "  loop\n"
       "    fetch src bulk collect into ids limit batch_size;\n"
       "    exit when ids = 0;\n"
       "    forall i1 in 1 .. cnt save exceptions\n"
       "      insert into target_table (item_id) values (ids);\n"
       "    forall i2 in indices of ids\n"
       "      update target_table set flag = 1 where item_id = i2;\n"
       "  end loop;\n"
       "  close src;\n"
       "  for rec in (select item_id from source_table) loop\n"
       "    null;\n"
       "  end loop;\n"
       "  for i3 in reverse 1 .. 10 loop\n"
       "    continue when i3 = 5;\n"
       "  end loop;\n"
       "exception\n"
       "  when others then\n"
       "    if x1 = 1 then close src; end if;\n"
       "    raise;\n"
       "end bulk_copy;\n",
       "Chunk(StmtList(Stmt(CreateProcedure("},
      {
       "create or replace function get_rows (stmt varchar) return row_tab pipelined is\n"
       "  rc sys_refcursor;\n"
       "  rec row_type;\n"
       "begin\n"
       "  open rc for stmt using 1, 2;\n"
       "  loop\n"
       "    fetch rc into rec;\n"
       "    exit when rec = 0;\n"
       "    pipe row (rec);\n"
       "  end loop;\n"
       "  close rc;\n"
       "  execute immediate 'begin null; end;';\n"
       "  execute immediate stmt into rec using in out rec, out rec;\n"
       "  return;\n"
       "end get_rows;\n",
       "Chunk(StmtList(Stmt(CreateFunction("},
      {
       "create or replace type address_t as object (\n"
       "  street varchar,\n"
       "  city varchar,\n"
       "  zip number,\n"
       "  member function display return varchar,\n"
       "  map member function sort_key return number,\n"
       "  constructor function address_t (street varchar) return self as result\n"
       ") not final;\n",
       "Chunk(StmtList(Stmt(CreateType("},
      {
       "create or replace type body address_t as\n"
       "  member function display return varchar is\n"
       "  begin\n"
       "    return street;\n"
       "  end display;\n"
       "  map member function sort_key return number is\n"
       "  begin\n"
       "    return zip;\n"
       "  end;\n"
       "  constructor function address_t (street varchar) return self as result is\n"
       "  begin\n"
       "    self.street := street;\n"
       "    return;\n"
       "  end;\n"
       "end;\n",
       "Chunk(StmtList(Stmt(CreateTypeBody("},
      {
       "create or replace type person_t under base_t (\n"
       "  nm varchar,\n"
       "  overriding member function display return varchar,\n"
       "  static function create_one return person_t\n"
       ") instantiable not final;\n",
       "Chunk(StmtList(Stmt(CreateType("},
      {
       "create or replace type num_list as table of number;\n",
       "Chunk(StmtList(Stmt(CreateType("},
      {
       "create or replace type num_array as varray(100) of number;\n",
       "Chunk(StmtList(Stmt(CreateType("},
      {
       "create or replace function java_hash (txt varchar) return number as language java name 'util.Hash.of(java.lang.String) return int';\n",
       "Chunk(StmtList(Stmt(CreateFunction("},
      {
       "create or replace procedure c_proc (xx binary_integer) as language c name \"c_proc\" library cproc_lib parameters (xx, xx indicator);\n",
       "Chunk(StmtList(Stmt(CreateProcedure("},
      {
       "declare\n"
       "  $if x1 = 1 $then\n"
       "    debug_on constant boolean := 1;\n"
       "  $else\n"
       "    debug_on constant boolean := 0;\n"
       "  $end\n"
       "  type rec_t is record (item_id number, nm varchar);\n"
       "  rec rec_t;\n"
       "  cnt number := 0;\n"
       "begin\n"
       "  <<outer_loop>>\n"
       "  loop\n"
       "    cnt := cnt;\n"
       "    exit outer_loop when cnt = 10;\n"
       "  end loop outer_loop;\n"
       "  while cnt = 0 loop\n"
       "    null;\n"
       "  end loop;\n"
       "end;\n",
       "Chunk(StmtList(Stmt(Block("},
      {
       "create or replace package pkg_wrapped wrapped\n"
       "a000000\n"
       "abcd\n"
       "9\n",
       "Chunk(StmtList(Stmt(CreatePackage("},
      {
       "create function f_agg (xx number) return number parallel_enable aggregate using agg_impl;\n",
       "Chunk(StmtList(Stmt(CreateFunction("},
  };
  // The units stand alone: a package body is parsed as its own statement and gets nothing from the
  // row that holds its package specification.
  for (const Unit& u : units) {
    // A true result alone does not prove a clean parse, since the parser can accept a statement
    // and still report a message about it. That is why the messages get a check of their own.
    EXPECT_TRUE(Parse(u.text)) << u.text;
    // Comparing the text, rather than a count, makes a failure print the unexpected message next
    // to the unit that caused it.
    EXPECT_EQ(Messages(), "") << u.text;
    // With start position 0, rfind can match only at the very beginning, so it returns 0 for a
    // prefix and npos otherwise. For example, "Chunk(StmtList(Stmt(CreateType(" against a tree
    // beginning "Chunk(StmtList(Stmt(CreateTypeBody(" gives npos, because "(" meets "B". The full
    // tree is printed on failure, as the root alone would not show what was built instead.
    EXPECT_EQ(Tree().rfind(u.root, 0), 0u) << u.text << "\n" << Tree();
    // By the end of the text the parser must have left PL/SQL mode. A unit that keeps the flag set
    // fails here even when its tree and messages are right.
    EXPECT_FALSE(p.ParsingPlSql()) << u.text;
  }
}

}  // namespace
}  // namespace zk7test
