// Building blocks of the z/OS statement rules (procedure statements, embedded
// statements, DROP, transactions, DDL): the statement wrapper, the checks that
// drop a reading whose spelling does not fit, and the host-name mode switch.
#ifndef ZK7_DIALECTS_DB2_ZOS_STATEMENT_ACTIONS_H
#define ZK7_DIALECTS_DB2_ZOS_STATEMENT_ACTIONS_H

#include "dialects/db2/zos_actions.h"
#include "dialects/db2/zos_parser.h"
#include "parser/grammar_actions.h"

namespace ZK7NS {
namespace zos_act {

// Assignment-list category of the SET statement (the expression codes are
// in zos_actions.h).
constexpr unsigned int PARALLEL = 35;

// A GET DIAGNOSTICS item name: its text begins with "db2_" in any letter case.
bool DiagnosticsItemName(const AnyParserValue& name);

// Spelling check of a word the grammar took as a label token: 0 when its text
// in capitals is `word`; otherwise the "Expecting: " text followed by `word`
// as an error at the token, or -93 while other readings are alive.
int LabelWordCheck(zOSParser& p, const AnyParserValue& label, const char* word);

}  // namespace zos_act
}  // namespace ZK7NS

// The statement node K over the values into $$, then RPN_Stmt over it.
#define ZOS_STMT(target, kind, ...)        \
  do {                                     \
    BUILD((target), (kind), __VA_ARGS__);  \
    WRAP((target), RPN_Stmt);              \
  } while (0)
// Node RPN_Expr over the values with an expression category, into target.
#define ZOS_EXPR(target, code, ...)        \
  do {                                     \
    BUILD((target), RPN_Expr, __VA_ARGS__); \
    EXPR_CAT((target), (code));            \
  } while (0)
#define ZOS_LABEL_CHECK(label, word)                                               \
  do {                                                                             \
    int zos_rc_ = ::ZK7NS::zos_act::LabelWordCheck(*this, (label), (word));        \
    if (zos_rc_ != 0) return zos_rc_;                                              \
  } while (0)
#define ZOS_HOST_NAMES(on) this->SetHostNameMode(on)

#endif
