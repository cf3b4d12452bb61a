// Autocompletion ranking and its heuristics.
#include "parser/autocomplete.h"

#include <cstring>

namespace ZK7NS {

bool NameView::Is(const char* s) const {
  // Most names differ in their first byte: no length is counted for them.
  if (n == 0) return s[0] == 0;
  if (p[0] != s[0]) return false;
  std::size_t len = std::strlen(s);
  return len == n && std::memcmp(p, s, n) == 0;
}

NameView UnquotedName(const char* name) {
  if (name == nullptr) return {"", 0};
  std::size_t n = std::strlen(name);
  std::size_t b = 0, e = n;
  while (b < e && name[b] == ' ') ++b;
  while (e > b && name[e - 1] == ' ') --e;
  if (e - b >= 2 && (name[b] == '\'' || name[b] == '"') && name[e - 1] == name[b]) return {name + b + 1, e - b - 2};
  return {name, n};
}

namespace {

const char* const kDeclarationNames[] = {"Identifier", "CURSOR", "FUNCTION", "PRAGMA", "PROCEDURE", "SUBTYPE",
                                         "TYPE", nullptr};
const char* const kExprNames[] = {"+", "-", "*", "/", "MOD", "REM", "**", "%", "||", nullptr};
const char* const kArithNames[] = {"+", "-", "*", "/", nullptr};
const char* const kJoinNames[] = {"CROSS", "FULL", "INNER", "JOIN", "LEFT", "ON", "OUTER", "PIVOT", "RIGHT",
                                  "UNPIVOT", nullptr};
const char* const kQueryOpenNames[] = {"(", "SELECT", "WITH", "WITH_sc", nullptr};
const char* const kTsqlNames[] = {"CHECKPOINT", "DEALLOCATE", "DENY", "DISK", "DUMP", "EXECUTE", "READTEXT",
                                  "RECEIVE", "SETUSER", "UPDATETEXT", "WAITFOR", "WRITETEXT", "PRINT",
                                  "RAISERROR", "USE", nullptr};
const char* const kOtherIdentifiers[] = {"AtIdentifier", "AtAtIdentifier", "CrossIdentifier",
                                         "CrossCrossIdentifier", "DollarSignIdentifier",
                                         "DollarDollarSignIdentifier", "HostIdentifier", "BindIdentifier",
                                         nullptr};
const char* const kOtherLiterals[] = {"DecimalLiteral", "FloatLiteral", "MoneyLiteral", "HexLiteral",
                                      "VersionLiteral", "BitFieldLiteral", nullptr};

bool InNames(const NameView& v, const char* const* set) {
  for (; *set != nullptr; ++set)
    if (v.Is(*set)) return true;
  return false;
}

}  // namespace

AutoCompletionRanking::AutoCompletionRanking(const RankToken* tokens, int count, const RankContext& context)
    : m_tokens(tokens), m_count(count > 0 ? count : 0), m_views(new NameView[count > 0 ? count : 1]), m_context(context) {
  for (int i = 0; i < m_count; ++i) m_views[i] = UnquotedName(m_tokens[i].name);
}

int AutoCompletionRanking::count_in(const char* const* set, int limit) const {
  int c = 0;
  for (int i = 0; i < m_count; ++i) {
    if (InNames(name(i), set)) ++c;
    if (limit > 0 && c >= limit) break;
  }
  return c;
}

bool AutoCompletionRanking::looks_like_declaration() const { return count_in(kDeclarationNames, 5) >= 5; }

bool AutoCompletionRanking::looks_like_within_expr() const { return count_in(kExprNames, 5) >= 5; }

bool AutoCompletionRanking::looks_like_before_AND_in_BETWEEN_expr() const {
  for (int i = 0; i < m_count; ++i)
    if (name(i).Is("OR")) return false;
  return count_in(kArithNames, 0) > 2;
}

bool AutoCompletionRanking::looks_like_before_ON_clause_of_a_join() const { return count_in(kJoinNames, 0) > 4; }

bool AutoCompletionRanking::is_query_opening_with_left_paren() const {
  if (m_count < 2 || m_count > 3) return false;
  return count_in(kQueryOpenNames, 0) == m_count;
}

bool AutoCompletionRanking::looks_like_tsql_statement() const { return count_in(kTsqlNames, 0) > 9; }

bool AutoCompletionRanking::is_the_only_one_with_the_most_reductions(unsigned int index) const {
  if (index >= static_cast<unsigned int>(m_count)) return false;
  int r = m_tokens[index].reductions;
  for (int i = 0; i < m_count; ++i)
    if (i != static_cast<int>(index) && m_tokens[i].reductions >= r) return false;
  return true;
}

int AutoCompletionRanking::Rank(int index, bool tried) const {
  if (index < 0 || index >= m_count) return 1000;
  if (tried) return 888;
  NameView n = name(index);
  const int last = m_context.last_kind, before = m_context.before_last_kind;
  const bool after_end_keyword =
      (last == kRankKindLoop || last == kRankKindIf || last == kRankKindCase) && before == kRankKindEnd;
  if (n.Is("end-of-file")) return 1;
  if (n.Is("END") || n.Is("Dlr_END")) return 2;
  if (n.Is("]")) return 3;
  if (n.Is(")")) return 4;
  if (n.Is("}")) return 5;
  if (n.Is("Identifier")) {
    if (last == kRankKindIdentifier || last == kRankKindEnd) return 999;
    if (after_end_keyword) return 999;
    if (looks_like_declaration()) return 999;
    return 15;
  }
  if (InNames(n, kOtherIdentifiers)) return 15;
  if (n.Is("IntegerLiteral")) return 16;
  if (n.Is("StringLiteral")) {
    if (last == kRankKindEnd) return 999;
    if (after_end_keyword) return 999;
    if (last == kRankKindIdentifier && looks_like_within_expr()) return 999;
    return 16;
  }
  if (InNames(n, kOtherLiterals)) return 16;
  if (n.Is("CONSTRUCTOR")) return 18;
  if (n.Is("OR")) return 999;
  if (n.Is("SubstitutionVariable")) return 998;
  if (n.Is("(")) {
    if (is_query_opening_with_left_paren() || looks_like_tsql_statement()) return 777;
  } else if (n.Is("[") || n.Is(",") || n.Is(".")) {
    if (!is_the_only_one_with_the_most_reductions(static_cast<unsigned int>(index))) return 999;
  } else if (n.Is("DotDot")) {
    if (looks_like_within_expr()) return 50;
  } else if (n.Is("AND")) {
    if (looks_like_before_AND_in_BETWEEN_expr()) return 50;
  } else if (n.Is("ON")) {
    if (looks_like_before_ON_clause_of_a_join()) return 50;
  } else if (n.Is("RETURN")) {
    if (looks_like_tsql_statement()) return 50;
  }
  return 200 - m_tokens[index].reductions;
}

int AutoCompletionRanking::BestIndex(const bool* tried) const {
  int best = -1, best_rank = 1000;
  for (int i = 0; i < m_count; ++i) {
    int r = Rank(i, tried != nullptr && tried[i]);
    if (r < best_rank) {
      best = i;
      best_rank = r;
    }
  }
  return best;
}

}  // namespace ZK7NS
