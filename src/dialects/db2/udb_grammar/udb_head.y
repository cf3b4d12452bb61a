/* Declarations of the DB2 LUW deep grammar. The build puts this file first,
   then the terminal declarations of ../udb_tokens.inc, then "%%" and the
   fragments g<nn>_<topic>.y in name order (see ../udb_grammars.cmake).

   Fragments by concern: g01-g09 the chunk and the directives, g10-g19 names
   and data types, g20-g29 queries, table references, data-change statements
   and search conditions, g30-g39 expressions, function calls and the XML
   functions, g40-g49 cursors, dynamic SQL, EXPLAIN, SET, CALL, connections,
   transactions and routine parameters; g50-g99 DDL, DCL, routines and the
   procedure languages.

   Shared nonterminals: `statement` (each fragment adds its own alternatives
   `statement : xxx_statement ;`, each already wrapped in RPN_Stmt),
   `sql_procedure_statement` (statements of SQL PL bodies, added the same
   way), `fullselect`, `subselect`, `select_statement`, `search_condition`,
   `predicate`, `expression`, `expression_list`, `data_type`, `identifier`
   (a name with the keyword recovery), `qualified_name` (one to three
   parts), `column_name_list`, `host_variable`. CALL is the chunk root's own
   alternative `call_statement` (it carries a version note there), not a
   `statement` alternative.

   Actions use the building blocks of parser/grammar_actions.h, the
   directive effects of parser/directive_actions.h and the DB2 LUW helpers
   of ../udb_*_actions.h. */
%{
#include "dialects/db2/udb_parser.h"
#include "dialects/db2/udb_alter_actions.h"
#include "dialects/db2/udb_expr_actions.h"
#include "dialects/db2/udb_federated_actions.h"
#include "dialects/db2/udb_object_actions.h"
#include "dialects/db2/udb_query_actions.h"
#include "dialects/db2/udb_grant_actions.h"
#include "dialects/db2/udb_plsql_actions.h"
#include "dialects/db2/udb_routine_actions.h"
#include "dialects/db2/udb_statement_actions.h"
#include "dialects/db2/udb_table_actions.h"
#include "dialects/db2/udb_workload_actions.h"
#include "dialects/db2/udb_type_actions.h"
#include "parser/directive_actions.h"
#include "parser/grammar_actions.h"
%}

%start chunk

/* Never produced by the lexer: the body of the stand-in rules. */
%token ZZ_STANDIN_NEVER
