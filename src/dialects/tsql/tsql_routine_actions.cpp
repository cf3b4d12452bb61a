// The text checks of the T-SQL routine, SET and shared-clause rules (see
// tsql_routine_actions.h).
#include "dialects/tsql/tsql_routine_actions.h"

#include <cstring>

#include "model/kind_names_enum.h"
#include "model/node.h"

namespace ZK7NS {
namespace tsql_rt {

namespace {

// Checks token text for the SET, trigger and common table expression rules. Comparisons fold ASCII
// letters only, so other bytes must match exactly. The check functions return an int that the
// calling macros hand back from the grammar action when it is not 0, so 0 means the parse goes on.
char lower_ascii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
char upper_ascii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Lengths are compared first, so neither text needs a terminating zero.
bool equal_ci(const char* a, std::size_t alen, const char* b, std::size_t blen) {
  if (alen != blen) return false;
  for (std::size_t i = 0; i < alen; ++i)
    if (lower_ascii(a[i]) != lower_ascii(b[i])) return false;
  return true;
}

GLRString upper_text(const GLRString& s) {
  GLRString out;
  for (std::size_t i = 0; i < s.length(); ++i) out.add_char(upper_ascii(*(s.data() + i)));
  return out;
}

}  // namespace

bool TextIsOneOf(const AnyParserValue& value, const char* words) {
  GLRString t = ora_act::Text(value);
  const char* w = words;
  while (*w != 0) {
    const char* e = w;
    while (*e != 0 && *e != ' ') ++e;
    // The whole word has to match, quotes included: 'LOW' with its quotes matches 'low', but LOW
    // without them differs in length, 3 against 5.
    if (equal_ci(t.data(), t.length(), w, static_cast<std::size_t>(e - w))) return true;
    // Steps over exactly one blank, or stays on the terminator so that the loop ends. Two blanks
    // in a row would make an empty word, which matches an empty text.
    w = *e == ' ' ? e + 1 : e;
  }
  return false;
}

int FipsLevelCheck(AnyParser& p, const AnyParserValue& level) {
  if (TextIsOneOf(level, "'FULL' 'ENTRY' 'INTERMEDIATE'")) return 0;
  return ora_act::Message(p, level, SEV_ERROR,
                          GLRString("Only FULL,ENTRY or INTERMEDIATE are allowed with SET FIPS_FLAGGER statement"));
}

int DeadlockPriorityCheck(AnyParser& p, const AnyParserValue& word) {
  if (TextIsOneOf(word, "'low' 'normal' 'high'")) return 0;
  return ora_act::Message(p, word, SEV_ERROR, ora_act::ExpectingText("LOW, NORMAL, HIGH"));
}

int TriggerDatabaseDecision(AnyParser& p, const AnyParserValue& target) {
  GLRString t = ora_act::Text(target);
  if (!equal_ci(t.data(), t.length(), "database", 8)) return 0;
  // Once a single reading is settled, the error is reported and 0 lets the parse continue.
  if (!ora_act::Exploring(p)) {
    p.GenerateMessage(GLRString("Not expecting DATABASE"), 1, SEV_ERROR, GLRString("yacc"), target);
    return 0;
  }
  // While exploring, no message is issued. The reading is dropped only if another thread is alive,
  // so the last one is never killed here.
  return p.GetThreadCount() > 1 ? GLR_KILL_THREAD : 0;
}

void CteKeywordNote(Chunk* chunk, AnyParserValue& list, const AnyParserValue& cte) {
  if (cte.node == nullptr) return;
  // The cte's first child is its name, one token.
  const Node* name = cte.node->GetFirstChildNode();
  GLRString name_text;
  // If the node has no child, the name stays empty and the note is still recorded.
  if (name != nullptr) name_text = upper_text(name->GetRebuildedText());
  GLRString advice("Usage of the keyword ");
  advice += name_text;
  advice += GLRString(" as a CTE name is forbidden from MS SQL 2005");
  GLRString text = upper_text(ora_act::Text(cte));
  ora_act::AddVersion(chunk, list, "", "0", "9.0.0", advice.data(), text.data());
}

bool HasQuotedIdentifierItem(const AnyParserValue& options) {
  // A single option may be the item itself, without a list around it, so the value's own kind is
  // tested before its children.
  return ora_act::Id(options) == RPN_QuotedIdentifier || ora_act::HasChild(options, RPN_QuotedIdentifier);
}

}  // namespace tsql_rt
}  // namespace ZK7NS
