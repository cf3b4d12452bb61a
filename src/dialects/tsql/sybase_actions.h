// Building blocks of the Sybase grammar actions: the action kit shared with
// T-SQL (tsql_actions.h over parser/grammar_actions.h and
// parser/directive_actions.h), the Sybase frame helpers (root of the batch,
// directives, the lone operator chunk), and the action helpers of each
// concern, sybase_<concern>_actions.h, pulled in here when present so that
// the grammar prologue names one header.
#ifndef ZK7_DIALECTS_TSQL_SYBASE_ACTIONS_H
#define ZK7_DIALECTS_TSQL_SYBASE_ACTIONS_H

#include "dialects/tsql/sybase_parser.h"
#include "dialects/tsql/tsql_actions.h"

namespace ZK7NS {
namespace syb_act {

// Expression category name codes of the Sybase actions beyond the T-SQL
// frame's (tsql_act): the '+' and "||" concatenations.
enum : unsigned int { PLUS = 164, STRING_CONCAT = 167 };

// GENERATE_MESSAGE SEVERITY = level, when the directive ends its chunk: the
// generated message with the level's severity, source "zk7pragma", located
// at `at` (the list of SEVERITY, Equal and the level); reported exploring or
// not.
void GeneratedMessage(SybaseParser& p, const AnyParserValue& at, const AnyParserValue& level);

}  // namespace syb_act
}  // namespace ZK7NS

// The batch's statement list starts the root; a further statement moves the
// root's last token to the end of the list.
#define SYB_START_ROOT(list) this->StartRoot(list)
#define SYB_EXTEND_ROOT() this->ExtendRoot()
// "Invalid identifier: <text>" at v, by the report-or-drop rule (may return -93).
#define SYB_INVALID_IDENTIFIER(v) TSQL_INVALID_IDENTIFIER(v)
// PARAMETER_MARKER_PREFIX/SUFFIX/ESCAPE (which 0, 1, 2), when the directive
// ends its chunk: the whole unquoted text, the one-character warning.
#define SYB_PARAMETER_MARKER(which, literal)                                                       \
  do {                                                                                             \
    if (DIRECTIVE_ENDS_CHUNK) {                                                                    \
      int syb_rc_ = ::ZK7NS::directive_act::SetParameterMarker(*this, (which), (literal));        \
      if (syb_rc_ != 0) return syb_rc_;                                                            \
    }                                                                                              \
  } while (0)
#define SYB_GENERATED_MESSAGE(at, level)                                            \
  do {                                                                              \
    if (DIRECTIVE_ENDS_CHUNK) ::ZK7NS::syb_act::GeneratedMessage(*this, (at), (level)); \
  } while (0)

// The clustered-server check of the Sybase grammar (records nothing).
#define SYB_CLUSTERED(v) (v).IsSybaseClustered()

// The action helpers of the concerns of the grammar (each written with its
// rules): statements, data manipulation, definitions, expressions and names,
// administration.
#if __has_include("dialects/tsql/sybase_stmt_actions.h")
#include "dialects/tsql/sybase_stmt_actions.h"
#endif
#if __has_include("dialects/tsql/sybase_dml_actions.h")
#include "dialects/tsql/sybase_dml_actions.h"
#endif
#if __has_include("dialects/tsql/sybase_ddl_actions.h")
#include "dialects/tsql/sybase_ddl_actions.h"
#endif
#if __has_include("dialects/tsql/sybase_expr_actions.h")
#include "dialects/tsql/sybase_expr_actions.h"
#endif
#if __has_include("dialects/tsql/sybase_admin_actions.h")
#include "dialects/tsql/sybase_admin_actions.h"
#endif

#endif
