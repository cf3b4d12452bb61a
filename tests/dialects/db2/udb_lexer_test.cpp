// The DB2 LUW lexer: literals and their prefixes, numbers with the decimal
// point or comma, the keyword context rules, labels, comments, punctuation
// and the lexer's messages.
#include "udb_fixture.h"

#include <cctype>
#include <string>
#include <vector>

namespace ZK7NS {

// keyword_rules run directly: its terminal for token after context, with
// next the text after the keyword (null for the end of the input), and the
// context it leaves in *left.
struct UdbKeywordRulesProbe {
  static bool HasRule(int token) { return UdbParser::has_keyword_rule(token); }
  static int Run(UdbParser& p, int context, int token, const char* next, int* left) {
    p.m_keyword_context = context;
    const int out = p.keyword_rules(token, next != nullptr ? next : "",
                                    next != nullptr ? static_cast<unsigned char>(next[0]) : 0, next != nullptr);
    *left = p.m_keyword_context;
    return out;
  }
};

}  // namespace ZK7NS

namespace {

using zk7test::RunUdbLex;
using zk7test::UdbFixture;

// A keyword outside has_keyword_rule's list never reaches keyword_rules: a
// case for it there would never run. Every such token, after every context
// and before the texts the cases look at, keeps its terminal and leaves no
// context there.
TEST_F(UdbFixture, KeywordRulesHaveNoCaseOutsideTheirList) {
  using Probe = ZK7NS::UdbKeywordRulesProbe;
  const std::vector<const char*> nexts = {nullptr, "",    ",",      ";",         ")",     "(",    "= 1",
                                          "=> 1",  ". x", ".5",     "x",         "from",  "join", "temporary",
                                          "table", "sets", "longvar", "select x", "1"};
  for (int token = 0; token <= static_cast<int>(ZK7NS::UdbParser::yymaxtoken); ++token) {
    if (Probe::HasRule(token)) continue;
    for (int context = ZK7NS::UdbParser::CTX_NONE; context <= ZK7NS::UdbParser::CTX_FUNCTION; ++context) {
      for (const char* next : nexts) {
        int left = -1;
        EXPECT_EQ(Probe::Run(p, context, token, next, &left), token)
            << "token " << token << " context " << context << " next " << (next != nullptr ? next : "(end)");
        EXPECT_EQ(left, ZK7NS::UdbParser::CTX_NONE) << "token " << token << " context " << context;
      }
    }
  }
}

TEST_F(UdbFixture, LiteralsByPrefix) {
  RunUdbLex(*this, {
      {"'it''s' N'n' g'g' X'1F'", "StringLiteral['it''s'] StringLiteral[N'n'] StringLiteral[g'g'] HexLiteral[X'1F']"},
      {"BX'01' ux'0041' GX'00' U&'\\0041'",
       "StringLiteral[BX'01'] StringLiteral[ux'0041'] StringLiteral[GX'00'] UnicodeStringLiteral[U&'\\0041']"},
      {"\"Quoted \"\"Name\"\"\" x", "Identifier[\"Quoted \"\"Name\"\"\"] Identifier[x]"},
      // Only u takes '&', and b and u no one-letter prefix.
      {"G&'a' b'1' u&x", "G[G] '&'[&] StringLiteral['a'] B[b] StringLiteral['1'] Identifier[u] '&'[&] Identifier[x]"},
  });
}

TEST_F(UdbFixture, NumbersWithDecimalPoint) {
  RunUdbLex(*this, {
      {"1.5 1.5.3 1e 1E+5 0x1F", "DecimalLiteral[1.5] VersionLiteral[1.5.3] FloatLiteral[1e] FloatLiteral[1E+5] "
                                  "HexDigitLiteral[0x1F]"},
      {"1..10", "IntegerLiteral[1] DotDot[..] IntegerLiteral[10]"},
      {".5 .5e3 .5e", "DecimalLiteral[.5] FloatLiteral[.5e3] DecimalLiteral[.5] Identifier[e]"},
      {"1. x", "DecimalLiteral[1.] Identifier[x]"},
  });
}

TEST_F(UdbFixture, NumbersWithDecimalComma) {
  chunk->m_decimal_point_is_comma = true;
  RunUdbLex(*this, {
      {"1,5", "DecimalLiteral[1,5]"},
      {"1, 2", "IntegerLiteral[1] ','[,] IntegerLiteral[2]"},
      {"a ,5", "Identifier[a] DecimalLiteral[,5]"},
      {"1,5,7", "DecimalLiteral[1,5] ','[,] IntegerLiteral[7]"},
      {"1.5", "IntegerLiteral[1] '.'[.] IntegerLiteral[5]"},
  });
}

TEST_F(UdbFixture, KeywordContextRules) {
  RunUdbLex(*this, {
      {"AS LEFT FROM tab", "AS[AS] Identifier[LEFT] FROM[FROM] Identifier[tab]"},
      {"AS LEFT x", "AS[AS] LEFT[LEFT] Identifier[x]"},
      {"LEFT JOIN tab", "LEFT[LEFT] JOIN_operator[JOIN] Identifier[tab]"},
      {"x JOIN", "Identifier[x] Identifier[JOIN]"},
      {"FROM JOIN", "FROM[FROM] Identifier[JOIN]"},
      {"where, from;", "Identifier[where] ','[,] Identifier[from] ';'[;]"},
      {"select.x sysibm.y", "Identifier[select] '.'[.] Identifier[x] SYSIBM[sysibm] '.'[.] Identifier[y]"},
      {"f(value => 1)", "Identifier[f] '('[(] Identifier[value] Assoc[=>] IntegerLiteral[1] ')'[)]"},
      {"GROUPING SETS grouping(", "GROUPING[GROUPING] SETS[SETS] Identifier[grouping] '('[(]"},
      {"CUBE(a) rollup (y)", "CUBE_leftparen[CUBE] '('[(] Identifier[a] ')'[)] ROLLUP_leftparen[rollup] '('[(] "
                             "Identifier[y] ')'[)]"},
      {"GLOBAL TEMPORARY TABLE", "GLOBAL_temporary[GLOBAL] TEMPORARY_table[TEMPORARY] TABLE[TABLE]"},
      {"current(x) SET current = 1", "Identifier[current] '('[(] Identifier[x] ')'[)] SET[SET] Identifier[current] "
                                     "Equal[=] IntegerLiteral[1]"},
      {"(SELECT in FROM tab", "'('[(] SELECT[SELECT] Identifier[in] FROM[FROM] Identifier[tab]"},
      {"Access ACCESS rem remark", "ACCESS[Access] ACCESS[ACCESS] REMARK[rem] REMARK[remark]"},
      // The text after a keyword is found past comments, or is the end.
      {"select /* c */ .x", "Identifier[select] '.'[.] Identifier[x]"},
      {"x FROM -- c", "Identifier[x] Identifier[FROM]"},
  });
}

TEST_F(UdbFixture, LabelsUnlessTurnedOff) {
  RunUdbLex(*this, {
      {"l1: BEGIN", "Label[l1] ':'[:] BEGIN[BEGIN]"},
      {"l2 : x", "Label[l2] ':'[:] Identifier[x]"},
      {"a :y", "Identifier[a] ':'[:] Identifier[y]"},
      // Comments between the word and its colon are read over.
      {"l3 /* c */ : x", "Label[l3] ':'[:] Identifier[x]"},
      {"l4 -- c\n: x", "Label[l4] ':'[:] Identifier[x]"},
  });
  Lex("x");
  p.SetLabelsOff();
  // Only Init clears the flag: a label is read again in the next chunk.
  EXPECT_EQ(Lex("l1: BEGIN"), "Label[l1] ':'[:] BEGIN[BEGIN]");
}

TEST_F(UdbFixture, HostIdentifiersAndMarkers) {
  chunk->m_host_identifiers = true;
  RunUdbLex(*this, {
      {":hv : h2 ? x := 1", "HostIdentifier[:hv] HostIdentifier[: h2] '?'[?] Identifier[x] Assign[:=] IntegerLiteral[1]"},
  });
}

TEST_F(UdbFixture, PunctuationAndOperators) {
  RunUdbLex(*this, {
      {"a(+) x( /* c */ + )", "Identifier[a] OuterJoin[(+)] Identifier[x] OuterJoin[( /* c */ + )]"},
      {"a||x|y", "Identifier[a] Cat[||] Identifier[x] '|'[|] Identifier[y]"},
      {"<= <> << < >= >> > => = -> - != !< !> ^=",
       "LessThanOrEqual[<=] NotEqual[<>] LessThanLessThan[<<] LessThan[<] GreaterThanOrEqual[>=] "
       "GreaterThanGreaterThan[>>] GreaterThan[>] Assoc[=>] Equal[=] Dereference[->] '-'[-] NotEqual[!=] "
       "GreaterThanOrEqual[!<] LessThanOrEqual[!>] NotEqual[^=]"},
  });
}

TEST_F(UdbFixture, CommentsReachTheGrammarOnlyInCommentChunks) {
  EXPECT_EQ(Lex("/* a */ x -- b"), "Identifier[x]");
  EXPECT_EQ(Kinds(), "BlockLeadingCommentField Identifier_ DashTrailingCommentField");
  EXPECT_EQ(Lex("/* a */ /* b */", 3), "Block_Comment[/* a */] Block_Comment[/* b */]");
  EXPECT_EQ(Lex("-- a", 4), "Dash_Comment[-- a]");
}

TEST_F(UdbFixture, LexerMessages) {
  struct Row {
    std::string input;
    const char* message;
  };
  const Row rows[] = {
      {"'abc", "1:Unbalanced literal near end of chunk"},
      {"\"abc", "1:Unbalanced quoted identifier near end of chunk"},
      {"\"" + std::string(1001, 'q') + "\"", "1:Identifier too long"},
      {"/* open", "1:Unbalanced comment near end of chunk"},
  };
  for (const Row& r : rows) {
    Lex(r.input);
    EXPECT_EQ(Messages(), r.message) << r.input;
  }
  std::string word(1500, 'w');
  EXPECT_EQ(Lex(word), "Identifier[" + word + "]");
  EXPECT_EQ(Messages(), "1:Token too long: '" + std::string(1001, 'w') + "...'");
}

TEST_F(UdbFixture, DoubleQuoteDelimiterSwapsLiteralsAndIdentifiers) {
  chunk->EditSettings().string_delimiter = "\"";
  RunUdbLex(*this, {
      {"\"text\" 'name'", "StringLiteral[\"text\"] Identifier['name']"},
      {"N\"n\" X\"1F\" n'x'", "StringLiteral[N\"n\"] HexLiteral[X\"1F\"] Identifier[n] Identifier['x']"},
  });
  // An empty setting acts as the single quote.
  chunk->EditSettings().string_delimiter = "";
  RunUdbLex(*this, {{"'text' x", "StringLiteral['text'] Identifier[x]"}});
}

TEST(UdbParserTest, NameTypeAndKeywordTable) {
  ZK7NS::UdbParser p;
  EXPECT_STREQ(p.GetName(), "UDB");
  EXPECT_EQ(p.GetType(), 2);
  unsigned int rows = 0;
  while (ZK7NS::UdbParser::m_names[rows].word[0] != 0) ++rows;
  EXPECT_EQ(rows + 1, 1152u);
  // The table's terminal numbers are the grammar's: each row's terminal is
  // named after its word in capitals (a trailing "_" where the plain name
  // is taken), "rem" being the one word that shares another's terminal.
  for (unsigned int i = 0; i < rows; ++i) {
    const ZK7NS::GLRNAMES& row = ZK7NS::UdbParser::m_names[i];
    ASSERT_GT(row.token, 256);
    ASSERT_LE(row.token, static_cast<int>(ZK7NS::UdbParser::yymaxtoken));
    std::string name = ZK7NS::UdbParser::yyname[row.token] != nullptr ? ZK7NS::UdbParser::yyname[row.token] : "";
    std::string upper;
    for (const char* c = row.word; *c != 0; ++c) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
    if (upper == "REM") upper = "REMARK";
    if (name != upper) EXPECT_EQ(name, upper + "_") << row.word;
  }
}

}  // namespace

namespace {

using zk7test::UdbFixture;

// In extended word mode (cursor names) a word takes the punctuation of
// host-language names; "--" and a block comment end it and stay in its span.
TEST_F(UdbFixture, ExtendedWordMode) {
  struct Row {
    const char* input;
    const char* tokens;
  };
  const Row rows[] = {
      {"c1-x.y@z next", "Identifier[c1-x.y@z] NEXT[next]"},
      {"cur-- rest\nnext", "Identifier[cur-- rest] NEXT[next]"},
      {"cur/* c */x", "Identifier[cur/* c */] Identifier[x]"},
  };
  for (const Row& r : rows) {
    Reset(r.input, 1);
    p.Init();
    p.SetExtendedWords(true);
    p.Getc();
    std::string out;
    for (int t; (t = p.yylex()) != 0;) {
      const ZK7NS::AnyParserValue& v = p.CurrentValue();
      out += std::string(out.empty() ? "" : " ") + ZK7NS::UdbParser::yyname[t] + "[" + std::string(v.text, v.len) + "]";
    }
    EXPECT_EQ(out, r.tokens) << r.input;
  }
}

}  // namespace
