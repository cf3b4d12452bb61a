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
};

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
  // The names are unquoted once here, not at every look.
  AutoCompletionRanking(const RankToken* tokens, int count, const RankContext& context);
  ~AutoCompletionRanking() { delete[] m_views; }
  AutoCompletionRanking(const AutoCompletionRanking&) = delete;
  AutoCompletionRanking& operator=(const AutoCompletionRanking&) = delete;

  // The rank of the token at index; tried: the history holds this index at
  // the current parse position.
  int Rank(int index, bool tried) const;
  // The index of the best rank (the earliest of equal ranks); -1 when empty.
  // tried may be null or hold one flag per token.
  int BestIndex(const bool* tried) const;

  bool looks_like_declaration() const;
  bool looks_like_within_expr() const;
  bool looks_like_before_AND_in_BETWEEN_expr() const;
  bool looks_like_before_ON_clause_of_a_join() const;
  bool is_query_opening_with_left_paren() const;
  bool looks_like_tsql_statement() const;
  bool is_the_only_one_with_the_most_reductions(unsigned int index) const;

 private:
  // How many names are in the set, counting stops at limit (0: no limit).
  int count_in(const char* const* set, int limit) const;
  NameView name(int i) const { return m_views[i]; }

  const RankToken* m_tokens;
  int m_count;
  NameView* m_views;  // the unquoted names
  RankContext m_context;
};

}  // namespace ZK7NS

#endif
