// Autocompletion ranking: which expected token the common parser injects
// when the last parse thread dies. Lower ranks are better; the heuristics
// look at the names of all expected tokens and at the chunk's last tokens.
#ifndef ZK7_PARSER_AUTOCOMPLETE_H
#define ZK7_PARSER_AUTOCOMPLETE_H

#include <cstddef>
#include <cstdint>

namespace ZK7NS {

// One token already tried at a parse position.
struct AutoCompletionStep {
  std::uint64_t stack_size;
  unsigned int stack_hash;
  int state;
  int token_index;
};

// An expected token as the ranking sees it: its grammar name (quoted or
// not) and the reductions needed before it can be taken.
struct RankToken {
  const char* name;
  int reductions;
  // The name's RankNameShape when the caller knows it already, or -1
  // (found then by the ranking).
  int shape = -1;
};

// What the ranking reads of a name (its class and the heuristics' sets
// holding it) as one value; a caller that ranks the same names again and
// again keeps it per name.
int RankNameShape(const char* name);

// The chunk's last non-comment token kind and the kind of the non-comment
// token before it (0 when there is none).
struct RankContext {
  int last_kind;
  int before_last_kind;
};

// Token and keyword kinds the ranking looks at.
const int kRankKindIdentifier = 10068;
const int kRankKindEnd = 20646;
const int kRankKindLoop = 21080;
const int kRankKindIf = 20882;
const int kRankKindCase = 20251;

// A name without one pair of surrounding quotes (blanks at both ends
// ignored when finding them): a pointer into the name and a length.
struct NameView {
  const char* p;
  std::size_t n;
  bool Is(const char* s) const;
};
NameView UnquotedName(const char* name);

class AutoCompletionRanking {
 public:
  // Each name is unquoted and classified once here (what Rank tests it for
  // and which sets of the heuristics hold it), and the heuristics' counts
  // are made in the same walk: a rank then costs no name comparison.
  AutoCompletionRanking(const RankToken* tokens, int count, const RankContext& context);
  ~AutoCompletionRanking() {
    if (m_classes != m_inline) delete[] m_classes;
  }
  AutoCompletionRanking(const AutoCompletionRanking&) = delete;
  AutoCompletionRanking& operator=(const AutoCompletionRanking&) = delete;

  // The rank of the token at index; tried: the history holds this index at
  // the current parse position.
  int Rank(int index, bool tried) const;
  // The index of the best rank (the earliest of equal ranks); -1 when empty.
  // tried may be null or hold one flag per token.
  int BestIndex(const bool* tried) const;

  bool looks_like_declaration() const { return m_declaration >= 5; }
  bool looks_like_within_expr() const { return m_expr >= 5; }
  bool looks_like_before_AND_in_BETWEEN_expr() const { return !m_has_or && m_arith > 2; }
  bool looks_like_before_ON_clause_of_a_join() const { return m_join > 4; }
  bool is_query_opening_with_left_paren() const {
    return m_count >= 2 && m_count <= 3 && m_query_open == m_count;
  }
  bool looks_like_tsql_statement() const { return m_tsql > 9; }
  bool is_the_only_one_with_the_most_reductions(unsigned int index) const;

 private:
  const RankToken* m_tokens;
  int m_count;
  unsigned char* m_classes;  // one name class per token
  unsigned char m_inline[256];
  RankContext m_context;
  // How many names are in each set of the heuristics.
  int m_declaration, m_expr, m_arith, m_join, m_query_open, m_tsql;
  bool m_has_or;
  // The most reductions of a token, and how many tokens need that many.
  int m_most_reductions, m_with_most;
};

}  // namespace ZK7NS

#endif
