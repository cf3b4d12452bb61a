// Keywords where a name stands: a keyword that no rule expects there is taken
// as the name; it is refused when the chunk's own target version reserves it
// in the language being parsed (SQL or PL/SQL), and SELECT is refused always.
// Every row of the keyword table is tried in the usual name places.
#include "dialects/oracle/ora_grammar_fixture.h"

#include <cstdio>
#include <cstring>
#include <set>

#include "dialects/oracle/ora_keywords.h"

namespace zk7test {
namespace {

constexpr unsigned int kVersion11_2 = 11 * 65536 + 2 * 256;

struct ReservedWords : OraGrammarFixture {
  bool Parse(const char* pattern, const char* word, unsigned int version) {
    char buf[400];
    std::snprintf(buf, sizeof buf, pattern, word);
    chunk->SetOwnTargetSqlVersion(version);
    return OraGrammarFixture::Parse(buf);
  }
  bool HasError() {
    for (unsigned int i = 0; i < ap_chunk_MessageCount(chunk); ++i)
      if (ap_chunk_MessageAt(chunk, i)->GetSeverity() == Message::SEV_ERROR) return true;
    return false;
  }
  std::string ExpectedTokens() {
    for (unsigned int i = 0; i < ap_chunk_MessageCount(chunk); ++i) {
      String* t = ap_chunk_MessageAt(chunk, i)->GetExpectedTokenListText(0);
      if (t != nullptr && t->length() > 0) return t->data();
    }
    return "";
  }
};

struct Place {
  const char* pattern;
  bool plsql;
};

// Name places: a column, an alias, an assignment target, a table name, a new
// table's name and a PL/SQL variable.
const Place kPlaces[] = {{"SELECT %s FROM t", false},      {"SELECT a %s FROM t", false},
                         {"UPDATE t SET %s = 1", false},    {"SELECT a FROM %s", false},
                         {"CREATE TABLE %s (a NUMBER)", false}, {"BEGIN %s := 1; END;", true}};

unsigned int ReservedFrom(const GLRNAMES& row, bool plsql) {
  return (plsql ? row.extra : row.flags) & ORA_RESERVED_NUMBER_MASK;
}

// Statements where the word is not taken as a name at all: AS before FROM is
// lexed as a plain name, NULL is a literal, LEVEL, ROWID and USER are
// pseudocolumns or a function there.
// CURSOR and SQL at the start of a PL/SQL statement are taken by the keyword-led term
// rules as a name with the keyword-name note, not checked as reserved.
const std::set<std::string> kTakenByAKeywordRule = {"BEGIN cursor := 1; END;", "BEGIN sql := 1; END;"};

const std::set<std::string> kNotAName = {"SELECT as FROM t",  "SELECT a as FROM t",  "SELECT null FROM t",
                                         "SELECT level FROM t", "SELECT rowid FROM t", "SELECT user FROM t"};

TEST_F(ReservedWords, ReservedForTheTargetVersionAreRefusedAsNames) {
  int refused = 0;
  for (const GLRNAMES* row = ora_keyword_rows; row->word[0] != 0; ++row) {
    for (const Place& place : kPlaces) {
      if (ReservedFrom(*row, place.plsql) == 0) continue;
      char stmt[400];
      std::snprintf(stmt, sizeof stmt, place.pattern, row->word);
      if (kNotAName.count(stmt) != 0 || kTakenByAKeywordRule.count(stmt) != 0) continue;
      Parse(place.pattern, row->word, kVersion11_2);
      EXPECT_TRUE(HasError()) << stmt << " " << Messages();
      if (Messages().find(std::string("Invalid identifier for this Oracle version: ") + row->word) != std::string::npos)
        ++refused;
    }
  }
  // Most of them reach the name through error recovery and get the version
  // message; the rest (BEGIN, SELECT, DISTINCT ...) open a construct instead.
  EXPECT_GT(refused, 500);
}

// Words that are keywords but no rule can take as a name in some place,
// because they begin an expression or a statement there.
const std::set<std::string> kNoNameHere = {
    "SELECT connect_by_root FROM t", "SELECT interval FROM t", "SELECT new FROM t", "SELECT sql FROM t",
    "BEGIN continue := 1; END;",    "BEGIN execute := 1; END;", "BEGIN forall := 1; END;", "BEGIN merge := 1; END;",
    "BEGIN pipe := 1; END;",        "BEGIN true := 1; END;",    "BEGIN false := 1; END;"};

TEST_F(ReservedWords, OtherKeywordsStayUsableAsNames) {
  for (unsigned int version : {0u, kVersion11_2}) {
    for (const GLRNAMES* row = ora_keyword_rows; row->word[0] != 0; ++row) {
      // The conditional-compilation words and the stop marker are no names.
      if (row->word[0] == '$' || std::strcmp(row->word, "zk7_stop_parsing_here") == 0) continue;
      for (const Place& place : kPlaces) {
        if (ReservedFrom(*row, place.plsql) != 0) continue;
        char stmt[400];
        std::snprintf(stmt, sizeof stmt, place.pattern, row->word);
        if (kNoNameHere.count(stmt) != 0) continue;
        EXPECT_TRUE(Parse(place.pattern, row->word, version)) << stmt;
        EXPECT_FALSE(HasError()) << stmt << " (version " << version << ") " << Messages();
      }
    }
  }
}

TEST_F(ReservedWords, MessagesOfKeywordsTakenAsNames) {
  struct Row {
    const char* input;
    unsigned int version;
    const char* messages;
  } rows[] = {
      // Without a target version of the chunk every keyword but SELECT passes.
      {"select from from t", 0, ""},
      {"update t set where = 1", 0, ""},
      {"select select from t", 0, "1:Invalid identifier: select"},
      {"SELECT a, SeLeCt FROM t", 0, "1:Invalid identifier: SeLeCt"},
      {"SELECT a, name, type, value, c, t FROM t", 0, ""},
      // With one, the reserved words of the language parsed are refused.
      {"select from from t", kVersion11_2, "1:Invalid identifier for this Oracle version: from"},
      {"update t set where = 1", kVersion11_2, "1:Invalid identifier for this Oracle version: where"},
      {"SELECT a, name, type, value, c, t FROM t", kVersion11_2, ""},
      // PL/SQL words are reserved inside PL/SQL only, SQL-only words outside it.
      {"SELECT begin FROM t", kVersion11_2, "3:The identifier is in Oracle PL/SQL reserved words list: begin"},
      {"BEGIN access := 1; END;", kVersion11_2, "3:The identifier is in Oracle SQL reserved words list: access"},
      {"BEGIN when := 1; END;", kVersion11_2, "1:Invalid identifier for this Oracle version: when"},
      {"SELECT level FROM t", kVersion11_2, ""},
  };
  for (const Row& r : rows) {
    Parse("%s", r.input, r.version);
    EXPECT_EQ(Messages(), r.messages) << r.input << " (version " << r.version << ")";
  }
}

// LEVEL, ROWID, USER and DATE literals are read as what they are, so a target
// version that reserves the words does not refuse them in expressions, and
// they give the tree they give without one.
TEST_F(ReservedWords, PseudocolumnsAndDateLiteralsPassWithATargetVersion) {
  struct Row {
    const char* input;
    const char* tree_part;
  } rows[] = {
      {"SELECT level FROM t CONNECT BY PRIOR a = b AND level < 3", "Expr(QName(level))"},
      {"SELECT t.rowid, rowid FROM t WHERE rowid = :r", "QName(t . rowid)"},
      {"SELECT user FROM dual", "Expr(QName(user))"},
      {"SELECT DATE '2020-01-31' FROM dual", "Expr(DateLiteral(DATE '2020-01-31'))"},
      {"BEGIN x := DATE '2020-01-31'; y := user; END;", "DateLiteral(DATE '2020-01-31')"},
  };
  for (unsigned int version : {0u, kVersion11_2}) {
    for (const Row& r : rows) {
      EXPECT_TRUE(Parse("%s", r.input, version)) << r.input;
      EXPECT_FALSE(HasError()) << r.input << " (version " << version << ") " << Messages();
      EXPECT_EQ(Contains(r.tree_part), "") << r.input;
    }
  }
  Parse("%s", rows[0].input, kVersion11_2);
  EXPECT_EQ(KindOf("level"), static_cast<unsigned int>(RPT_Identifier_));
  // As names of their own they stay refused.
  Parse("%s", "CREATE TABLE level (rowid NUMBER)", kVersion11_2);
  EXPECT_EQ(Messages(),
            "1:Invalid identifier for this Oracle version: level|1:Invalid identifier for this Oracle version: rowid");
}

// The error token has no display name: it never shows in an expected-token
// list, where "identifier" already stands for a name.
TEST_F(ReservedWords, ExpectedTokensNeverListTheErrorToken) {
  const char* inputs[] = {"SELECT a FROM t WHERE a = 1 AND", "SELECT a FROM t ORDER BY", "BEGIN NULL; END"};
  for (const char* input : inputs) {
    EXPECT_FALSE(Parse("%s", input, 0)) << input;
    std::string list = ExpectedTokens();
    EXPECT_NE(list.find("identifier"), std::string::npos) << input << ": " << list;
    EXPECT_EQ(list.find("ERROR"), std::string::npos) << input << ": " << list;
  }
}

}  // namespace
}  // namespace zk7test
