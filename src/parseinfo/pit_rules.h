// The rule handlers as data: per grammar node kind, rows with a language and
// version condition and a program in the step vocabulary of the handler
// tables, run by one interpreter (makepit.cpp). Prose step lists are named
// routines that a program calls. A node kind without a matching row walks
// its children (transparent).
#ifndef ZK7_PARSEINFO_PIT_RULES_H
#define ZK7_PARSEINFO_PIT_RULES_H

#include <cstdint>

namespace ZK7NS {

class Chunk;
class Node;
class Pit;

// Steps. `a` and `b` are the step's arguments.
enum PitOp : uint16_t {
  OP_END,              // the handler is done
  OP_OPEN,             // open element a with location
  OP_OPEN_NOLOC,       // open element a without location
  OP_OPEN_SIZED_ZERO,  // open element a with PIA_size 0 only
  OP_CLOSE,            // close the current element
  OP_CHILDREN,         // walk every child
  OP_REMAINING,        // walk the children after the last one walked
  OP_TOKENS,           // the node's tokens when token output is on
  OP_FIRST_TOKEN,      // the first token (and its following comments)
  OP_UNIMPLEMENTED,    // the unimplemented output of the node
  OP_CREATE,           // open CREATE (mode, leading children), then element a (0: none)
  OP_CREATE_CLOSE,     // close the object element and CREATE
  OP_CREATE_CLOSE_ONE, // close CREATE only
  OP_SQL_INFO,         // SQL information of the node
  OP_ROUTINE,          // named routine a (may redirect the program)
  OP_WALK_EACH,        // walk every child through per-child routine a
  OP_ATTR_TEXT,        // attribute a = text of child b (0: the node, -1: last child)
  OP_ATTR_LOWER,       // attribute a = lower-case text of child b
  OP_ATTR_TRUE,        // attribute a = true
  OP_ATTR_CONST,       // attribute a = text b (index into kPitTexts)
  OP_VALUE_PAIR,       // value pair of child b (0: the node)
  OP_TOKEN_VALUE_PAIR, // value pair of the node's first token as written
  OP_ATTR_FALSE,       // attribute a = false
  OP_ATTR_LITERAL,     // attribute a = text b (index into kPitLiterals)
  OP_IF_CHILD,         // the next step runs only when child b has kind a
  OP_IF_NOT_CHILD,     // the next step runs only when child b lacks kind a
  OP_IF_ANY_CHILD,     // the next step runs only when a child from position b on has kind a
  OP_ROUTINE_MORE,     // named routine a of the second routine table
  OP_IF_LANG,          // the next b steps run only in the languages a
  OP_ATTR_TOKEN_NAME,  // attribute a = upper-case kind name of child b, without its prefix
  OP_ATTR_UNQUOTED,    // attribute a = text of child b without one pair of quotes
  OP_ATTR_FREE_UNQUOTED,  // attribute a = unquoted SQL*Plus free text of child b
  OP_ROUTINE_OPTIONS,  // named routine a of the options routine table, with parameter b
  OP_ATTR_OPTIONS_LITERAL,  // attribute a = text b (index into kPitOptionsLiterals)
  OP_ROUTINE_TABLES,   // named routine a of the table and clause routines (pit_routines_tables.cpp)
};

// Attribute steps whose attribute id has this bit replace an attribute of
// the same name instead of adding one.
constexpr uint32_t PIT_REPLACE = 0x80000000u;

struct PitStep {
  PitOp op;
  uint32_t a;
  int32_t b;
};

// Language bits of a row.
enum PitLang : uint32_t {
  L_ORA = 1u << 0, L_RMAN = 1u << 1, L_TNS = 1u << 2, L_TSQL = 1u << 3, L_AZURE = 1u << 4,
  L_MYSQL = 1u << 5, L_LUW = 1u << 6, L_ZOS = 1u << 7, L_SYB = 1u << 8, L_PG = 1u << 9, L_NZ = 1u << 10,
  L_ALL = 0x7ff,
  L_TSQLAZ = L_TSQL | L_AZURE
};
uint32_t PitLangBit(unsigned int language);

// A row: the first row of a kind whose language bit, version range and
// predicate (0: none) match gives the program.
struct PitRow {
  uint32_t kind;
  uint32_t langs;
  uint32_t vmin;
  uint32_t vmax;
  uint16_t cond;
  const PitStep* program;
};

// The grammar kinds the rows cover (from 40000 on).
constexpr unsigned int PIT_ROW_KINDS = 2200;

// Where one table's rows of each kind stand (its first row there and their
// number, 0 when it has none), worked out when compiling: a kind's rows
// stand together in one table.
struct PitRowSpans {
  struct Span {
    uint16_t first;
    uint16_t count;
  };
  Span kinds[PIT_ROW_KINDS];
};
template <unsigned int N>
constexpr PitRowSpans PitSpansOf(const PitRow (&rows)[N]) {
  PitRowSpans s{};
  for (unsigned int i = 0; i < N; ++i) {
    const unsigned int k = rows[i].kind - 40000;
    if (k >= PIT_ROW_KINDS) continue;
    if (s.kinds[k].count == 0) s.kinds[k].first = static_cast<uint16_t>(i);
    ++s.kinds[k].count;
  }
  return s;
}

extern const PitRow kPitRows[];
extern const unsigned int kPitRowCount;
extern const PitRowSpans kPitRowSpans;
extern const char* const kPitTexts[];
// Rows of the statement, clause, storage, server and SQL*Plus kinds
// (pit_rules_more_data.cpp) and the literal texts their programs write.
extern const PitRow kPitRowsMore[];
extern const PitRowSpans kPitRowSpansMore;
extern const unsigned int kPitRowMoreCount;
extern const char* const kPitLiterals[];
extern const unsigned int kPitLiteralCount;
// Rows of the option, storage, security, server and SQL*Plus kinds
// (pit_rules_options_data.cpp) and the literal texts their programs write.
extern const PitRow kPitRowsOptions[];
extern const PitRowSpans kPitRowSpansOptions;
extern const unsigned int kPitRowOptionsCount;
extern const char* const kPitOptionsLiterals[];
extern const unsigned int kPitOptionsLiteralCount;
// Rows of the table, column, constraint, routine, trigger and clause kinds
// (pit_rules_tables_data.cpp).
extern const PitRow kPitRowsTables[];
extern const PitRowSpans kPitRowSpansTables;
extern const unsigned int kPitRowTablesCount;
// A row condition from this number on: the node's parent has the kind
// kPitParentKinds[cond - PIT_PARENT_KIND_COND].
constexpr uint16_t PIT_PARENT_KIND_COND = 1000;
extern const unsigned int kPitParentKinds[];
extern const unsigned int kPitParentKindCount;

}  // namespace ZK7NS

#endif
