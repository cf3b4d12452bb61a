// Building blocks of the Sybase administration rules (GRANT and REVOKE, DISK,
// DUMP and LOAD, DBCC): the value checks of their arguments. A checked
// string is compared without its enclosing quotes and in lower case, a
// number as written; a failed check reports its message (an error drops the
// reading while other readings are explored) and the value stays.
#ifndef ZK7_DIALECTS_TSQL_SYBASE_ADMIN_ACTIONS_H
#define ZK7_DIALECTS_TSQL_SYBASE_ADMIN_ACTIONS_H

#include <initializer_list>

#include "parser/anyparser.h"
#include "parser/grammar_actions.h"

namespace ZK7NS {
namespace sybase_adm {

// The value's text, blanks around it skipped and one pair of the same quote
// removed, in lower case, equals one of `words` exactly and in full.
bool UnquotedLowerIs(const AnyParserValue& value, std::initializer_list<const char*> words);
// The value's text is longer than `limit` bytes.
bool TextLonger(const AnyParserValue& value, unsigned long limit);
// A tape density: the integer (read as decimal, saturating instead of
// overflowing) is 800, 1600, 6250, 6666, 10000 or 38000.
bool DensityAllowed(const AnyParserValue& value);
// The literal is written "0" or "1".
bool ZeroOrOne(const AnyParserValue& value);

}  // namespace sybase_adm
}  // namespace ZK7NS

#define SYB_WORD_IS(v, ...) ::ZK7NS::sybase_adm::UnquotedLowerIs((v), {__VA_ARGS__})
// When v reads none of the words: message-table entry 28 followed by
// `expected` (ERROR; may return -93 while readings are explored).
#define SYB_EXPECT_WORD(v, expected, ...)                                  \
  do {                                                                     \
    if (!SYB_WORD_IS((v), __VA_ARGS__)) MESSAGE((v), SEV_ERROR, EXPECTING_TEXT(expected)); \
  } while (0)
#define SYB_TEXT_LONGER(v, limit) ::ZK7NS::sybase_adm::TextLonger((v), (limit))
#define SYB_DENSITY_OK(v) ::ZK7NS::sybase_adm::DensityAllowed(v)
#define SYB_ZERO_OR_ONE(v) ::ZK7NS::sybase_adm::ZeroOrOne(v)
// The clustered-server extension check; it records nothing.
#define SYB_CLUSTERED(v) (v).IsSybaseClustered()

#endif
