// Building blocks of the MySQL grammar actions beyond the shared kit of
// parser/grammar_actions.h (BUILD, WRAP, APPEND, categories, notes and
// messages), which the grammar fragments under grammar/ use throughout.
//
//   { YYGUARD; CALL_FORM($$, $1, $3, $4, $5); }   name '(' argument ')' as a call
//   { YYGUARD; LIMIT_NUMBER($2); }                a LIMIT number as a numeric operand
//   { YYGUARD; STATEMENT_NOTE($$, "IF Statement"); }  note and RPN_Stmt of a stored-program statement
#ifndef ZK7_DIALECTS_MYSQL_MYSQL_ACTIONS_H
#define ZK7_DIALECTS_MYSQL_MYSQL_ACTIONS_H

#include "parser/grammar_actions.h"

// RPN_QName(name, '(', RPN_ParamList(argument), ')') into target.
#define CALL_FORM(target, name, lp, arg, rp) \
  do {                                       \
    WRAP((arg), ::ZK7NS::RPN_ParamList);     \
    BUILD((target), ::ZK7NS::RPN_QName, (name), (lp), (arg), (rp)); \
  } while (0)

// An integer of a LIMIT clause: RPN_Expr with the numeric-literal category.
#define LIMIT_NUMBER(v)             \
  do {                              \
    WRAP((v), ::ZK7NS::RPN_Expr);   \
    EXPR_CAT((v), 212);             \
  } while (0)

// A statement inside stored programs: the supported-since "5.0.0" note with
// the text on the statement's node, which is then wrapped in RPN_Stmt.
#define STATEMENT_NOTE(v, text)          \
  do {                                   \
    SUPPORTED((v), "5.0.0", (text));     \
    WRAP((v), ::ZK7NS::RPN_Stmt);        \
  } while (0)

// A statement with its supported-since note of version v: the note with the
// text on the statement's node, which is then wrapped in RPN_Stmt.
#define VERSIONED_STATEMENT(v, version, text) \
  do {                                        \
    SUPPORTED((v), (version), (text));        \
    WRAP((v), ::ZK7NS::RPN_Stmt);             \
  } while (0)

#endif
