// The PostgreSQL keyword tables and terminal lists: the reserved words map
// to the terminals of their names, numbered from PLOMBA on, and both
// grammars declare the numbers the C++ constants give.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "dialects/pgsql/pg_keywords.h"
#include "dialects/pgsql/pg_parser.h"
#include "dialects/pgsql/pg_separator_keywords.h"
#include "dialects/pgsql/pg_separator_parser.h"
#include "dialects/pgsql/pg_separator_tokens.h"
#include "dialects/pgsql/pg_tokens.h"
#include "model/kind_names.h"
#include "parser/reserved_words.h"

namespace ZK7NS {
namespace {

// Works on its own copy, so the keyword table is never written to. Only a to z are shifted; digits
// and underscores stay, so "lc_ctype" gives "LC_CTYPE".
std::string upper(const char* w) {
  std::string s(w);
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

TEST(PgTables, ReservedWordsMapToTheTerminalsOfTheirNames) {
  // Words whose terminal carries a trailing underscore, so "in" is expected as "IN_". A keyword
  // whose terminal gains or loses that suffix must be added or removed here, or the name
  // comparison fails.
  static const char* const kUnderscored[] = {"absolute", "delete", "domain", "error", "false", "generate_message",
                                            "in", "inout", "lc_collate", "lc_ctype", "new", "not", "null", "out",
                                            "relative", "strict", "text", "true"};
  std::set<std::string> words;
  unsigned int n = 0;
  // A row with an empty word ends the table. n counts the rows before it and is also the offset
  // each token is checked against.
  for (const GLRNAMES* r = pg_keyword_rows; r->word[0] != 0; ++r, ++n) {
    EXPECT_TRUE(words.insert(r->word).second) << r->word;
    // Tokens must be contiguous and in row order: row 0 has PG_FIRST_KEYWORD_TOKEN and row 3 has
    // that plus 3. A row inserted in the middle therefore moves the number of each later one.
    EXPECT_EQ(r->token, PG_FIRST_KEYWORD_TOKEN + static_cast<int>(n)) << r->word;
    std::string terminal = PgSqlParser::yyname[r->token];
    std::string expected = upper(r->word);
    bool underscored = false;
    for (const char* u : kUnderscored) underscored = underscored || std::strcmp(u, r->word) == 0;
    if (underscored) expected += "_";
    // The kind name of this word is in mixed case, so the general rule of "RPT_" plus the
    // upper-case word would not match it.
    if (std::strcmp(r->word, "zk7_stop_parsing_here") == 0) {
      EXPECT_EQ(terminal, "ZK7_STOP_PARSING_HERE");
      EXPECT_STREQ(RpNameOfKind(r->type_id), "RPT_Zk7StopParsingHere");
      continue;
    }
    EXPECT_EQ(terminal, expected) << r->word;
    std::string kind = RpNameOfKind(r->type_id);
    std::string want_kind = "RPT_" + upper(r->word);
    EXPECT_EQ(kind, want_kind) << r->word;
    EXPECT_EQ(r->flags, 0u);
    EXPECT_EQ(r->extra, 0u);
  }
  // The end row is not part of PG_KEYWORD_COUNT.
  EXPECT_EQ(n, PG_KEYWORD_COUNT);
  EXPECT_STREQ(pg_keyword_rows[0].word, "plomba");
  for (const char* w : {"t", "f", "plomba", "generate_message", "pgsql_ansi_quotes", "zk7pragma"})
    EXPECT_EQ(words.count(w), 1u) << w;
}

TEST(PgTables, SplitterWordsAndTheirTerminals) {
  unsigned int n = 0;
  for (const GLRNAMES* r = pg_separator_keyword_rows; r->word[0] != 0; ++r, ++n) {
    // The token indexes yyname below, so these bounds stop the test instead of only recording a
    // failure. Numbers up to 256 are left to single characters and yacc's error token.
    ASSERT_GT(r->token, 256) << r->word;
    ASSERT_LE(r->token, PG_SEPARATOR_MAX_TOKEN) << r->word;
    std::string kind = RpNameOfKind(r->type_id);
    std::string terminal = PgSqlSeparatorParser::yyname[r->token];
    // Dropping one trailing underscore turns a name like "IN_" into "IN", so this test needs no
    // list of underscored words.
    if (!terminal.empty() && terminal.back() == '_') terminal.pop_back();
    EXPECT_EQ(kind, "RPT_" + terminal) << r->word;
  }
  EXPECT_EQ(n, PG_SEPARATOR_KEYWORD_COUNT);
}

// The lexers' compile-time indexes find each listed word (in either case)
// as the parsers' reserved-word tables do: the same terminal and kind, the
// splitter's words listed twice as their first row; the deep lexer's marks
// are the keywords it has more work for.
TEST(PgTables, KeywordIndexesAgreeWithTheTables) {
  ResWordTable deep, splitter;
  deep.init_list(pg_keyword_rows);
  splitter.init_list(pg_separator_keyword_rows);
  for (const GLRNAMES* r = pg_keyword_rows; r->word[0] != 0; ++r)
    for (const std::string& w : {std::string(r->word), upper(r->word)}) {
      const ResWord* e = deep.Find(w.data(), w.size());
      const auto* x = pg_keyword_index.Find(w.data(), w.size());
      // The checks below dereference both pointers, so a missing word has to end the test here.
      ASSERT_TRUE(e != nullptr && x != nullptr) << w;
      EXPECT_EQ(x->token, e->token) << w;
      EXPECT_EQ(x->kind, e->kind) << w;
      EXPECT_EQ(x->mark, PgKeywordHasWork(x->token)) << w;
    }
  for (const GLRNAMES* r = pg_separator_keyword_rows; r->word[0] != 0; ++r)
    for (const std::string& w : {std::string(r->word), upper(r->word)}) {
      // The expected values come from the table's own lookup and not from r, because a word listed
      // twice must give its first row even when the loop stands on the second.
      const ResWord* e = splitter.Find(w.data(), w.size());
      const auto* x = pg_separator_keyword_index.Find(w.data(), w.size());
      ASSERT_TRUE(e != nullptr && x != nullptr) << w;
      EXPECT_EQ(x->token, e->token) << w;
      EXPECT_EQ(x->kind, e->kind) << w;
    }
  // Near misses must find nothing: one word has a letter too many, the other a letter too few, so
  // neither a prefix nor an extension counts as a match.
  EXPECT_TRUE(pg_keyword_index.Find("tablex", 6) == nullptr);
  EXPECT_TRUE(pg_separator_keyword_index.Find("selec", 5) == nullptr);
}

// The terminal numbers of both grammars agree with the C++ constants.
TEST(PgTables, GrammarTerminalsAgreeWithTheConstants) {
  EXPECT_STREQ(PgSqlParser::yyname[PGTOK_PLOMBA], "PLOMBA");
  EXPECT_STREQ(PgSqlParser::yyname[PGTOK_PgDataType], "PgDataType");
  EXPECT_STREQ(PgSqlParser::yyname[PGTOK_PlBeginLabel], "PlBeginLabel");
  EXPECT_STREQ(PgSqlParser::yyname[PGTOK_ZK7_STOP_PARSING_HERE], "ZK7_STOP_PARSING_HERE");
  // The highest token is compared too, so a terminal added at the end of only one side is noticed.
  EXPECT_EQ(static_cast<int>(PgSqlParser::yymaxtoken), PG_MAX_TOKEN);
  EXPECT_STREQ(PgSqlSeparatorParser::yyname[PGSEP_TerminatorToken], "TerminatorToken");
  EXPECT_STREQ(PgSqlSeparatorParser::yyname[PGSEP_ZK7PRAGMA], "ZK7PRAGMA");
  EXPECT_EQ(static_cast<int>(PgSqlSeparatorParser::yymaxtoken), PG_SEPARATOR_MAX_TOKEN);
}

TEST(PgTables, ParsersNameThemselves) {
  PgSqlParser deep;
  PgSqlSeparatorParser splitter;
  // The two parsers must report different types, 2 for the full grammar and 1 for the splitter.
  EXPECT_EQ(deep.GetType(), 2);
  EXPECT_STREQ(deep.GetName(), "PGSQL");
  EXPECT_EQ(splitter.GetType(), 1);
  EXPECT_STREQ(splitter.GetName(), "PGSQL SEPARATOR");
  EXPECT_STREQ(splitter.GetFreeTextModeDescription(4), "DELIMITER COMMAND TEXT (with opt terminator)");
}

}  // namespace
}  // namespace ZK7NS
