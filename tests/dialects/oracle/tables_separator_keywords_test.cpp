// Oracle splitter keyword table: row order, abbreviations, terminals and kinds.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

#include "dialects/oracle/ora_separator_keywords.h"
#include "dialects/oracle/ora_separator_tokens.h"
#include "model/kind_names.h"
#include "tables_token_file.h"

namespace ZK7NS {
namespace {

// The first row with the word, as the table lookup finds it.
const GLRNAMES* Find(const char* word) {
  // The empty word ends the table, so the scan needs no row count. Of two rows with the same word
  // the earlier one wins, which decides what "block" resolves to.
  for (const GLRNAMES* r = ora_separator_keyword_rows; r->word[0]; ++r)
    if (std::strcmp(r->word, word) == 0) return r;
  // A word without a row gives null, so callers assert on the result before they read through it.
  return nullptr;
}

TEST(OraSeparatorKeywordTable, Holds363RowsThenTheEmptyRow) {
  unsigned int n = 0;
  while (ora_separator_keyword_rows[n].word[0]) ++n;
  // The count comes from walking to the empty row. ORA_SEPARATOR_KEYWORD_ROWS includes that end
  // row, so 363 words give 364 rows.
  EXPECT_EQ(n, 363u);
  EXPECT_EQ(ORA_SEPARATOR_KEYWORD_ROWS, 364u);
  for (unsigned int i = 0; i < n; ++i) {
    EXPECT_EQ(ora_separator_keyword_rows[i].flags, 0u);
    EXPECT_EQ(ora_separator_keyword_rows[i].extra, 0u);
  }
}

TEST(OraSeparatorKeywordTable, OrderStartsAndEndsAsDeclared) {
  const char* first[] = {"plomba", "$if", "$else", "$elsif", "$error"};
  for (unsigned int i = 0; i < 5; ++i)
    EXPECT_STREQ(ora_separator_keyword_rows[i].word, first[i]);
  const char* last[] = {"parse_plsql", "blankline_termination", "process_comment_after_create",
                        "slash_terminates_always", "middle_of_line_terminator", "zk7pragma"};
  // The last six words sit just before the end row: with 363 words, i = 0 reads row 357 and i = 5
  // reads row 362.
  for (unsigned int i = 0; i < 6; ++i)
    EXPECT_STREQ(ora_separator_keyword_rows[ORA_SEPARATOR_KEYWORD_COUNT - 6 + i].word, last[i]);
}

TEST(OraSeparatorKeywordTable, OnlyBlockOccursTwiceAndItsFirstRowIsBlockTerminator) {
  std::map<std::string, int> count;
  for (const GLRNAMES* r = ora_separator_keyword_rows; r->word[0]; ++r) ++count[r->word];
  // With "block" counted twice, 363 rows hold 362 distinct words. The later row of a duplicate is
  // never returned by Find.
  for (const auto& c : count)
    EXPECT_EQ(c.second, c.first == "block" ? 2 : 1) << c.first;
  const GLRNAMES* r = Find("block");
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->token, SEPTOK_BLOCKTERMINATOR);
  // Starts one row past the first match, so that the row already checked cannot match again.
  const GLRNAMES* second = r + 1;
  while (std::strcmp(second->word, "block") != 0) ++second;
  EXPECT_EQ(second->token, SEPTOK_BLOCK);
}

TEST(OraSeparatorKeywordTable, WordsLookUpTheirTerminalAndKind) {
  struct Case { const char* word; int token; const char* kind; };
  const Case cases[] = {
      {"$if", SEPTOK_DLR_IF, "RPT_Dlr_IF"},      {"$error", SEPTOK_DLR_ERROR, "RPT_Dlr_ERROR"},
      {"a", SEPTOK_APPEND, "RPT_APPEND"},        {"acc", SEPTOK_ACCEPT, "RPT_ACCEPT"},
      {"blo", SEPTOK_BLOCKTERMINATOR, "RPT_BLOCKTERMINATOR"},
      {"c", SEPTOK_C_, "RPT_C"},                 {"delete", SEPTOK_DELETE_, "RPT_DELETE"},
      {"in", SEPTOK_IN_, "RPT_IN"},              {"i", SEPTOK_INPUT, "RPT_INPUT"},
      {"l", SEPTOK_LIST, "RPT_LIST"},            {"r", SEPTOK_RUN, "RPT_RUN"},
      {"rem", SEPTOK_REMARK, "RPT_REMARK"},      {"roles", SEPTOK_ROLE, "RPT_ROLE"},
      {"sqlplus", SEPTOK_SQLPLUS_, "RPT_SQLPLUS"}, {"sta", SEPTOK_START, "RPT_START"},
      {"sqlpluscompat", SEPTOK_SQLPLUSCOMPATIBILITY, "RPT_SQLPLUSCOMPATIBILITY"},
      {"zk7pragma", SEPTOK_ZK7PRAGMA, "RPT_ZK7PRAGMA"},
  };
  for (const Case& c : cases) {
    const GLRNAMES* r = Find(c.word);
    // ASSERT leaves the test at once, so a missing word never reaches the reads of token and
    // type_id below.
    ASSERT_NE(r, nullptr) << c.word;
    EXPECT_EQ(r->token, c.token) << c.word;
    EXPECT_STREQ(RpNameOfKind(static_cast<unsigned int>(r->type_id)), c.kind) << c.word;
  }
  for (const char* w : {"ac", "bl", "$then", "$end", "sqlpluscompa"})
    EXPECT_EQ(Find(w), nullptr) << w;
}

TEST(OraSeparatorKeywordTable, KindIsTheTerminalWithoutTrailingUnderscore) {
  tables_test::TokenFile f = tables_test::ReadTokenFile("ora_separator_tokens.inc");
  ASSERT_TRUE(f.ok);
  for (const GLRNAMES* r = ora_separator_keyword_rows; r->word[0]; ++r) {
    // operator[] on a map inserts an empty name for an unknown number, so the number is looked up
    // with count first.
    ASSERT_TRUE(f.name_of.count(r->token)) << r->word;
    std::string t = f.name_of[r->token];
    // DLR_IF becomes Dlr_IF and must match RPT_Dlr_IF; C_ loses its underscore and must match
    // RPT_C.
    if (t.compare(0, 4, "DLR_") == 0) t = "Dlr_" + t.substr(4);
    if (t.back() == '_') t.pop_back();
    EXPECT_EQ(RpNameOfKind(static_cast<unsigned int>(r->type_id)), "RPT_" + t) << r->word;
  }
}

}  // namespace
}  // namespace ZK7NS
