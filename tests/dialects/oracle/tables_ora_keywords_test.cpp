// Oracle SQL and PL/SQL keyword table: rows, terminals, kinds, reserved fields.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "dialects/oracle/ora_keywords.h"
#include "dialects/oracle/ora_tokens.h"
#include "model/kind_names.h"
#include "tables_token_file.h"

namespace ZK7NS {
namespace {

using tables_test::ReadTokenFile;
using tables_test::TokenFile;

// Checks the Oracle keyword table against rules written out here: spelling, terminal, kind name
// and reserved fields. The expected terminal and kind are derived from each word itself, with the
// exceptions listed in the helpers, so a row that breaks the naming rule is reported by its word.
// Loops over the whole table stop at the row with the empty word, which makes that closing row
// essential. Kind and Number split a packed reserved field, and Decide turns a row's two fields
// into a reserved-word decision.
std::string Upper(const char* w) {
  std::string s;
  for (const char* p = w; *p; ++p) {
    unsigned char c = static_cast<unsigned char>(*p);
    s += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : static_cast<char>(c);
  }
  return s;
}

// The terminal a keyword gets: capitals, '$' as Dlr_, a trailing underscore
// for the words that would clash, and the two renamed words.
std::string ExpectedTerminal(const char* w) {
  // A keyword whose terminal gains or loses the trailing underscore in the grammar has to be added
  // or removed here: "delete" gives DELETE_, while "select" gives SELECT.
  static const std::set<std::string> underscored = {
      "admin", "blocksize", "delay", "delete", "error", "failed", "false",
      "file", "generate_message", "ignore", "in", "infinite", "interface",
      "max", "min", "nan", "never", "newline", "not", "null", "opaque", "out",
      "overflow", "parent", "pascal", "sql", "true", "variable"};
  // Tested first, and the '$' itself is dropped: "$if" gives Dlr_IF.
  if (w[0] == '$') return "Dlr_" + Upper(w + 1);
  if (std::strcmp(w, "new") == 0) return "NEW_alpha";
  if (std::strcmp(w, "rem") == 0) return "REMAINDER";
  std::string t = Upper(w);
  if (underscored.count(w)) t += '_';
  return t;
}

// Kinds have fewer exceptions than terminals: "delete" is RPT_DELETE without the underscore and
// "new" is simply RPT_NEW. Only "rem", the stop word and the '$' words leave the plain pattern.
std::string ExpectedKind(const char* w) {
  if (std::strcmp(w, "rem") == 0) return "RPT_REMAINDER";
  if (std::strcmp(w, "zk7_stop_parsing_here") == 0) return "RPT_Zk7StopParsingHere";
  if (w[0] == '$') return "RPT_Dlr_" + Upper(w + 1);
  return "RPT_" + Upper(w);
}

// Searches from the first row with an exact, case-sensitive comparison and returns a pointer into
// the table, or null when the word is absent. Callers assert on null before they read the row.
const GLRNAMES* Find(const char* word) {
  for (const GLRNAMES* r = ora_keyword_rows; r->word[0]; ++r)
    if (std::strcmp(r->word, word) == 0) return r;
  return nullptr;
}

TEST(OraKeywordTable, Holds1050WordsThenTheEmptyRow) {
  unsigned int n = 0;
  while (ora_keyword_rows[n].word[0]) ++n;
  EXPECT_EQ(n, 1050u);
  EXPECT_EQ(ORA_KEYWORD_ROWS, 1051u);
  // Indexing with ORA_KEYWORD_COUNT must land on the closing row, which ties the constant to the
  // 1050 words counted above; with that row the table has 1051.
  const GLRNAMES& end = ora_keyword_rows[ORA_KEYWORD_COUNT];
  EXPECT_STREQ(end.word, "");
  EXPECT_EQ(end.token, 0);
  EXPECT_EQ(end.type_id, 0);
}

// Both ends of the table are pinned because a keyword's terminal depends on its position, so a row
// put in at the front would renumber the rows behind it.
TEST(OraKeywordTable, StartsWithPlombaAndTheConditionalCompilationWords) {
  const char* first[] = {"plomba", "$else", "$elsif", "$end", "$if", "$then", "$error", "a"};
  for (unsigned int i = 0; i < sizeof first / sizeof first[0]; ++i)
    EXPECT_STREQ(ora_keyword_rows[i].word, first[i]) << i;
  EXPECT_STREQ(ora_keyword_rows[ORA_KEYWORD_COUNT - 1].word,
               "sqlplus_embedded_start_command_as_comment");
}

TEST(OraKeywordTable, WordsAreLowerCaseUniqueAndFitTheWordBuffer) {
  std::set<std::string> words;
  size_t longest = 0;
  std::string longest_word;
  for (const GLRNAMES* r = ora_keyword_rows; r->word[0]; ++r) {
    EXPECT_TRUE(words.insert(r->word).second) << "twice: " << r->word;
    for (const char* p = r->word; *p; ++p) {
      unsigned char c = static_cast<unsigned char>(*p);
      // The pointer comparison allows '$' as the first character only, so "$if" passes and "a$b"
      // would not.
      EXPECT_TRUE((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
                  (c == '$' && p == r->word))
          << r->word;
    }
    size_t len = std::strlen(r->word);
    // The comma makes both assignments depend on the if. With a strict comparison, the first of
    // several equally long words is kept.
    if (len > longest) longest = len, longest_word = r->word;
  }
  EXPECT_EQ(longest, 41u);
  EXPECT_EQ(longest_word, "sqlplus_embedded_start_command_as_comment");
  EXPECT_LT(longest, 64u);  // the lookup's word buffer
}

TEST(OraKeywordTable, TerminalsFollowTheNamingRuleAndMatchTheGrammarList) {
  TokenFile f = ReadTokenFile("ora_tokens.inc");
  ASSERT_TRUE(f.ok);
  std::set<int> tokens;
  for (const GLRNAMES* r = ora_keyword_rows; r->word[0]; ++r) {
    EXPECT_TRUE(tokens.insert(r->token).second) << "token twice: " << r->word;
    EXPECT_GE(r->token, 257) << r->word;
    EXPECT_LE(r->token, ORA_MAX_TOKEN) << r->word;
    // Makes sure the number is in the grammar's list before its name is fetched, so a missing
    // terminal is reported as such and not as a wrong name.
    ASSERT_TRUE(f.name_of.count(r->token)) << r->word;
    EXPECT_EQ(f.name_of[r->token], ExpectedTerminal(r->word)) << r->word;
  }
}

TEST(OraKeywordTable, KindsFollowTheNamingRule) {
  for (const GLRNAMES* r = ora_keyword_rows; r->word[0]; ++r)
    EXPECT_EQ(RpNameOfKind(static_cast<unsigned int>(r->type_id)), ExpectedKind(r->word))
        << r->word;
}

// Spells out rows where word, terminal and kind differ, independently of ExpectedTerminal and
// ExpectedKind, so a mistake shared by a helper and the table would still show.
TEST(OraKeywordTable, SpecialRowsKeepTheirTerminalsAndKinds) {
  struct Case { const char* word; int token; const char* kind; };
  const Case cases[] = {
      {"new", ORATOK_NEW_alpha, "RPT_NEW"},
      {"rem", ORATOK_REMAINDER, "RPT_REMAINDER"},
      {"$if", ORATOK_Dlr_IF, "RPT_Dlr_IF"},
      {"delete", ORATOK_DELETE_, "RPT_DELETE"},
      {"admin", ORATOK_ADMIN_, "RPT_ADMIN"},
      {"zk7_stop_parsing_here", ORATOK_ZK7_STOP_PARSING_HERE, "RPT_Zk7StopParsingHere"},
      {"zk7pragma", ORATOK_ZK7PRAGMA, "RPT_ZK7PRAGMA"},
  };
  for (const Case& c : cases) {
    const GLRNAMES* r = Find(c.word);
    ASSERT_NE(r, nullptr) << c.word;
    EXPECT_EQ(r->token, c.token) << c.word;
    EXPECT_STREQ(RpNameOfKind(static_cast<unsigned int>(r->type_id)), c.kind) << c.word;
  }
  EXPECT_EQ(Find("SELECT"), nullptr);  // rows hold lower case only
}

// A reserved field packs two values: the kind sits above the shift, and the number fills the low
// bits that the mask keeps.
unsigned int Kind(unsigned int field) { return field >> ORA_RESERVED_KIND_SHIFT; }
unsigned int Number(unsigned int field) { return field & ORA_RESERVED_NUMBER_MASK; }

TEST(OraKeywordTable, ReservedFieldsAreSetOn148RowsInElevenGroups) {
  struct Group { unsigned sql_kind, sql_num, pl_kind, pl_num, rows; };
  const Group groups[] = {
      {3, 8, 3, 8, 64}, {3, 8, 0, 0, 25}, {0, 0, 3, 8, 20}, {0, 0, 1, 8, 16},
      {3, 8, 1, 11, 13}, {3, 8, 1, 8, 3}, {1, 8, 0, 0, 2}, {0, 0, 1, 11, 2},
      {0, 0, 1, 13, 1}, {3, 8, 2, 0, 1}, {0, 0, 2, 0, 1}};
  std::map<std::tuple<unsigned, unsigned, unsigned, unsigned>, unsigned> seen;
  unsigned int n = 0;
  for (const GLRNAMES* r = ora_keyword_rows; r->word[0]; ++r) {
    // A row counts as soon as one of its fields is set; flags holds the SQL side and extra the
    // PL/SQL side. The row counts in groups add up to the same 148.
    if (!r->flags && !r->extra) continue;
    ++n;
    ++seen[std::make_tuple(Kind(r->flags), Number(r->flags), Kind(r->extra), Number(r->extra))];
  }
  EXPECT_EQ(n, 148u);
  // Has to come before the loop: the lookup there inserts a zero entry for a missing combination,
  // which would change the size. Equal sizes together with matching counts leave no room for an
  // unlisted combination.
  EXPECT_EQ(seen.size(), sizeof groups / sizeof groups[0]);
  for (const Group& g : groups)
    EXPECT_EQ((seen[std::make_tuple(g.sql_kind, g.sql_num, g.pl_kind, g.pl_num)]), g.rows)
        << g.sql_kind << "/" << g.sql_num << " " << g.pl_kind << "/" << g.pl_num;
}

// Has at least one word from each of the eleven groups, plus "plomba" and "abort", whose fields
// are all zero. The counts above would not notice two words that had swapped groups; these cases
// do for the words named.
TEST(OraKeywordTable, ReservedFieldsByGroup) {
  struct Case { const char* word; unsigned sql_kind, sql_num, pl_kind, pl_num; };
  const Case cases[] = {
      {"select", 3, 8, 3, 8},     {"with", 3, 8, 3, 8},      {"access", 3, 8, 0, 0},
      {"whenever", 3, 8, 0, 0},   {"at", 0, 0, 3, 8},        {"when", 0, 0, 3, 8},
      {"close", 0, 0, 1, 8},      {"while", 0, 0, 1, 8},     {"char", 3, 8, 1, 11},
      {"varchar2", 3, 8, 1, 11},  {"number", 3, 8, 1, 8},    {"set", 3, 8, 1, 8},
      {"constraint", 1, 8, 0, 0}, {"constraints", 1, 8, 0, 0},
      {"dbtimezone", 0, 0, 1, 11}, {"sessiontimezone", 0, 0, 1, 11},
      {"connect_by_root", 0, 0, 1, 13}, {"current", 3, 8, 2, 0},
      {"use", 0, 0, 2, 0},        {"plomba", 0, 0, 0, 0},    {"from", 3, 8, 3, 8},
      {"varchar", 3, 8, 1, 11},   {"abort", 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const GLRNAMES* r = Find(c.word);
    ASSERT_NE(r, nullptr) << c.word;
    EXPECT_EQ(Kind(r->flags), c.sql_kind) << c.word;
    EXPECT_EQ(Number(r->flags), c.sql_num) << c.word;
    EXPECT_EQ(Kind(r->extra), c.pl_kind) << c.word;
    EXPECT_EQ(Number(r->extra), c.pl_num) << c.word;
  }
}

// The reserved-word decision the identifier rule makes from a row, with any
// target version set: 1 and 2 reserved in SQL or PL/SQL, 3 to 5 listed only.
int Decide(const GLRNAMES& r, bool in_plsql, unsigned int target) {
  unsigned int s = Number(r.flags), p = Number(r.extra);
  int result = 0;
  // Number 0 means that no version reserves the word, so it is ruled out first; otherwise every
  // target would satisfy target >= 0.
  if (s && !in_plsql && target >= s) result = 1;
  if (p && in_plsql && target >= p) result = 2;
  // The listed marks count only when the word is not reserved on the side in question. Both fields
  // are then examined whatever in_plsql says: 3 for SQL alone, 4 for PL/SQL alone, 5 for both.
  if (result == 0) {
    if (Kind(r.flags) & ORA_RESERVED_LISTED) result = 3;
    if (Kind(r.extra) & ORA_RESERVED_LISTED) result = result == 3 ? 5 : 4;
  }
  return result;
}

TEST(OraKeywordTable, FieldsGiveTheReservedWordDecisions) {
  struct Case { const char* word; int outside, inside; };
  // For "current" the fields are 3/8 and 2/0. Outside PL/SQL, 13 >= 8 gives 1; inside, the PL/SQL
  // number is 0, so the listed marks of both fields give 5. "constraint" has 1/8 and 0/0: it is
  // reserved outside, but its kind carries no listed mark, so inside it gives 0.
  const Case cases[] = {
      {"select", 1, 2}, {"access", 1, 3}, {"at", 4, 2}, {"use", 4, 4},
      {"current", 1, 5}, {"constraint", 1, 0}, {"close", 0, 2}, {"abort", 0, 0},
  };
  const unsigned int target = 13;  // 0.0.13, the lowest target reaching every number
  for (const Case& c : cases) {
    const GLRNAMES* r = Find(c.word);
    ASSERT_NE(r, nullptr) << c.word;
    EXPECT_EQ(Decide(*r, false, target), c.outside) << c.word;
    EXPECT_EQ(Decide(*r, true, target), c.inside) << c.word;
  }
}

}  // namespace
}  // namespace ZK7NS
