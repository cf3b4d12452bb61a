// SQL*Plus command keyword table: abbreviations, terminals and kinds.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "dialects/oracle/ora_sqlplus_keywords.h"
#include "dialects/oracle/ora_sqlplus_tokens.h"
#include "model/kind_names.h"
#include "tables_token_file.h"

namespace ZK7NS {
namespace {

const GLRNAMES* Find(const char* word) {
  // Ends at the row whose word is empty. strcmp compares whole words with case, so an abbreviation
  // is found only if it has a row of its own.
  for (const GLRNAMES* r = ora_sqlplus_keyword_rows; r->word[0]; ++r)
    if (std::strcmp(r->word, word) == 0) return r;
  return nullptr;
}

TEST(OraSqlPlusKeywordTable, Holds736UniqueWordsThenTheEmptyRow) {
  std::set<std::string> words;
  unsigned int n = 0;
  for (const GLRNAMES* r = ora_sqlplus_keyword_rows; r->word[0]; ++r, ++n) {
    // insert reports false for a word already in the set. Unique words mean that Find's first
    // match is also its only match, so row order cannot change a lookup.
    EXPECT_TRUE(words.insert(r->word).second) << "twice: " << r->word;
    EXPECT_EQ(r->flags, 0u) << r->word;
    EXPECT_EQ(r->extra, 0u) << r->word;
  }
  // The first check ties the header constant to the rows, the second pins the number itself, so a
  // change of rows and constant together still shows.
  EXPECT_EQ(n, ORA_SQLPLUS_KEYWORD_COUNT);
  EXPECT_EQ(n, 736u);
  EXPECT_STREQ(ora_sqlplus_keyword_rows[0].word, "plomba");
}

TEST(OraSqlPlusKeywordTable, WordsLookUpTheirTerminalAndKind) {
  struct Case { const char* word; int token; const char* kind; };
  // Neighbouring abbreviations can take different terminals: "com" and "compa" give COMPATIBILITY
  // while "comp" has COMP, and "truncat" gives TRUNCATED but the longer "truncate" gives TRUNCATE.
  // Different terminals can also share a kind, as "a" and "ap" do with RPT_APPEND.
  const Case cases[] = {
      {"acc", SPTOK_ACCEPT, "RPT_ACCEPT"},        {"accept", SPTOK_ACCEPT, "RPT_ACCEPT"},
      {"a", SPTOK_AP, "RPT_APPEND"},              {"ap", SPTOK_APPEND, "RPT_APPEND"},
      {"arraysize", SPTOK_ARRAYSIZE_, "RPT_ARRAYSIZE"},
      {"c", SPTOK_C_, "RPT_CHANGE"},              {"col", SPTOK_COL, "RPT_COLUMN"},
      {"colu", SPTOK_COLUMN, "RPT_COLUMN"},       {"com", SPTOK_COMPATIBILITY, "RPT_COMPATIBILITY"},
      {"comp", SPTOK_COMP, "RPT_COMP"},           {"compa", SPTOK_COMPATIBILITY, "RPT_COMPATIBILITY"},
      {"hea", SPTOK_HEADING, "RPT_HEADING"},      {"head", SPTOK_HEAD, "RPT_HEAD"},
      {"l", SPTOK_L_, "RPT_L"},                   {"lab", SPTOK_LABEL, "RPT_Label"},
      {"le", SPTOK_LE, "RPT_LEFT"},               {"lef", SPTOK_LEFT, "RPT_LEFT"},
      {"li", SPTOK_LI, "RPT_LIKE"},               {"lis", SPTOK_LIS, "RPT_LIS"},
      {"newl", SPTOK_NEWLINE_, "RPT_NEWLINE"},    {"null", SPTOK_NULL_, "RPT_NULL"},
      {"numbe", SPTOK_NUMBE, "RPT_NUMBER"},       {"number", SPTOK_NUMBER, "RPT_NUMBER"},
      {"out", SPTOK_OUT_, "RPT_OUT"},             {"pages", SPTOK_PAGESIZE_, "RPT_PAGESIZE"},
      {"r", SPTOK_R_, "RPT_R"},                   {"sql", SPTOK_SQL_, "RPT_SQL"},
      {"sqlplus", SPTOK_SQLPLUS_, "RPT_SQLPLUS"}, {"tab", SPTOK_TAB, "RPT_Tab"},
      {"tru", SPTOK_TRUNCATED, "RPT_TRUNCATED"},  {"truncat", SPTOK_TRUNCATED, "RPT_TRUNCATED"},
      {"truncate", SPTOK_TRUNCATE, "RPT_TRUNCATE"},
      {"ver", SPTOK_VERIFY_, "RPT_VERIFY"},       {"varia", SPTOK_VARIA, "RPT_VARIA"},
      {"sqlpluscompat", SPTOK_SQLPLUSCOMPATIBILITY, "RPT_SQLPLUSCOMPATIBILITY"},
      {"wor", SPTOK_WORD_WRAPPED, "RPT_WORD_WRAPPED"}, {"xquery", SPTOK_XQUERY, "RPT_XQUERY"},
      {"plomba", SPTOK_PLOMBA, "RPT_PLOMBA"},
  };
  for (const Case& c : cases) {
    const GLRNAMES* r = Find(c.word);
    ASSERT_NE(r, nullptr) << c.word;
    EXPECT_EQ(r->token, c.token) << c.word;
    EXPECT_STREQ(RpNameOfKind(static_cast<unsigned int>(r->type_id)), c.kind) << c.word;
  }
  // Shorter than the shortest accepted abbreviation.
  for (const char* w : {"ac", "al", "au", "sqlpluscompa", "trunca_", "truncated_"})
    EXPECT_EQ(Find(w), nullptr) << w;
}

TEST(OraSqlPlusKeywordTable, KindIsTheTerminalWithoutTrailingUnderscoreBarTheNamedExceptions) {
  tables_test::TokenFile f = tables_test::ReadTokenFile("ora_sqlplus_tokens.inc");
  ASSERT_TRUE(f.ok);
  // Terminals whose kind does not follow from their name: AP has RPT_APPEND, LE has RPT_LEFT, and
  // LABEL differs just in case, RPT_Label. C_ keeps its underscore here because the set is
  // searched before the underscore is cut.
  const std::set<std::string> renamed = {"AP", "C_", "COL", "LABEL", "LE", "LI", "NUMBE",
                                         "TAB"};
  for (const GLRNAMES* r = ora_sqlplus_keyword_rows; r->word[0]; ++r) {
    ASSERT_TRUE(f.name_of.count(r->token)) << r->word;
    std::string t = f.name_of[r->token];
    if (renamed.count(t)) continue;
    if (!t.empty() && t.back() == '_') t.pop_back();
    // ARRAYSIZE_ is cut to ARRAYSIZE and gives RPT_ARRAYSIZE. The right side is a std::string, so
    // text is compared, not pointers.
    EXPECT_EQ(RpNameOfKind(static_cast<unsigned int>(r->type_id)), "RPT_" + t) << r->word;
  }
}

TEST(OraSqlPlusKeywordTable, TerminalsTheLexerNeverProducesHaveNoRow) {
  // COM is listed although the word "com" has a row: that row carries SPTOK_COMPATIBILITY, so the
  // COM terminal itself stays out of the table.
  const int never[] = {SPTOK_PRE_Comment, SPTOK_POST_Comment, SPTOK_Mu, SPTOK_CHAR_X,
                       SPTOK_NCHAR_X, SPTOK_NVARCHAR2_X, SPTOK_VARCHAR2_X, SPTOK_LOW,
                       SPTOK_HIGH, SPTOK_COM};
  for (const GLRNAMES* r = ora_sqlplus_keyword_rows; r->word[0]; ++r)
    for (int t : never) EXPECT_NE(r->token, t) << r->word;
}

}  // namespace
}  // namespace ZK7NS
