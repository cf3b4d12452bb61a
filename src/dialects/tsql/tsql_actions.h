// Building blocks of the T-SQL grammar actions: the shared action kit of
// parser/grammar_actions.h and parser/directive_actions.h, the T-SQL frame
// helpers (statement lists, root, directives, identifier recovery), and the
// action helpers of each concern (tsql_<concern>_actions.h, included here so
// that the grammar prologue names one header).
#ifndef ZK7_DIALECTS_TSQL_TSQL_ACTIONS_H
#define ZK7_DIALECTS_TSQL_TSQL_ACTIONS_H

#include "dialects/tsql/tsql_parser.h"
#include "parser/directive_actions.h"
#include "parser/grammar_actions.h"

namespace ZK7NS {
namespace tsql_act {

// Expression category name codes the frame uses.
enum : unsigned int {
  WITHIN_PARENS = 35, UNARY_MINUS = 171, FUNCTION_CALL = 201, QNAME = 203, STRING_LITERAL = 209,
  NUM_LITERAL = 212, DEFAULT_ = 218, LOCAL_VAR = 220, GLOBAL_VAR = 221, QUERY = 232, CURSOR_ = 257
};

// The error alternative of `identifier`, before the guard: the reserved-name
// and first-byte messages (report-or-drop), the stop-parsing marker (the
// expected tokens, then -94), then the look-ahead is dropped so that the
// offending token is the name. 0 to go on, else the control code.
int IdentifierRecovery(TSqlParser& p, AnyParserValue& offending);
// The recovery itself for any parser of the family; forbidden: the word is
// refused as a name by the chunk's target version.
int RecoverIdentifier(AnyParser& p, AnyParserValue& offending, bool forbidden);

// "Invalid identifier: " and the token's text, by the report-or-drop rule
// (also the lone operator chunk of the Sybase grammar).
int InvalidIdentifier(AnyParser& p, const AnyParserValue& token);

// Directive effects, applied only when the directive ends its chunk.
// SQL_AZURE ON/OFF: bit 16 set or cleared, the other bits kept.
void SetSqlAzure(TSqlParser& p, bool on);

}  // namespace tsql_act
}  // namespace ZK7NS

// The identifier recovery of the error alternative (may return).
#define TSQL_ID_RECOVERY(v)                                              \
  do {                                                                   \
    int tsql_rc_ = ::ZK7NS::tsql_act::IdentifierRecovery(*this, (v));    \
    if (tsql_rc_ != 0) return tsql_rc_;                                  \
  } while (0)
// Message "Invalid identifier: <text>" at v (may return -93).
#define TSQL_INVALID_IDENTIFIER(v)                                       \
  do {                                                                   \
    int tsql_rc_ = ::ZK7NS::tsql_act::InvalidIdentifier(*this, (v));     \
    if (tsql_rc_ != 0) return tsql_rc_;                                  \
  } while (0)
// Statement sequences of the chunk: the first statement starts the list and
// the root, a further one is appended and moves the root's last token.
#define TSQL_START_ROOT(list) this->StartRoot(list)
#define TSQL_EXTEND_ROOT(list) this->ExtendRoot(list)
// A directive acts only when it ends its chunk.
#define DIRECTIVE_ENDS_CHUNK (this->DirectiveEndsChunk())

// The action helpers of the other concerns of the grammar.
#include "dialects/tsql/tsql_admin_actions.h"
#include "dialects/tsql/tsql_expr_actions.h"
#include "dialects/tsql/tsql_query_actions.h"
#include "dialects/tsql/tsql_routine_actions.h"

#endif
