// Oracle splitter lexer: keyword cuts, long words, conditional compilation,
// PL/SQL re-typing and the terminator tests.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "splitter_harness.h"

namespace ZK7NS {
namespace {

// Drives the Oracle splitter's lexer by hand, without the grammar that normally steers it. Start
// loads a text and reads its first character; a test then either takes tokens with Next or steps
// on with ReadCharacter and asks the terminator tests about the current place. Parser and chunk
// live for the whole test, so some settings, such as the define character or the chunk's version,
// outlast a new Start. The last tests go through SplitterHarness and cut whole scripts instead.
struct LexerFixture : ::testing::Test {
  Shell shell{10, false};
  // The text "x" is only there to get a list that can create a chunk; what is lexed comes from
  // Start. The members are initialised in this order, each from the one before it, so shell, list
  // and chunk must stay in sequence.
  ChunkList* list = shell.SeparateChunks(0, "x", 0);
  Chunk* chunk = list->CreateChunk();
  OraSeparatorParser p;
  std::string text;

  ~LexerFixture() override { list->Delete(); }
  void Start(const std::string& t) {
    // The parser is given a pointer into this member, so the text has to be kept here for as long
    // as tokens are read.
    text = t;
    p.SetCurrentChunk(chunk);
    p.SetInputStream(text.c_str(), text.size());
    p.SetStartLineno(1);
    p.SetStartByteCol(1);
    p.SetAtEnd(false);
    p.RewindFile();
    p.Init();
    // Loads the first character. The terminator tests look at the current character, so they need
    // this even when no token is read.
    p.ReadCharacter();
  }
  int Next(std::string* token_text = nullptr) {
    int t = p.yylex1();
    if (token_text != nullptr)
      *token_text = std::string(p.CurrentValue().text, static_cast<std::size_t>(p.CurrentValue().len));
    return t;
  }
};

TEST_F(LexerFixture, RunTogetherSqlPlusWordsAreLookedUpByTheirLetters) {
  Start("desc1 emp");
  // Has to follow Start: the second Start below drops the setting, and the same word is a name
  // again.
  p.accept_sqlplus();
  std::string s;
  EXPECT_EQ(Next(&s), OraSeparatorParser::DESCRIBE);
  EXPECT_EQ(s, "desc1");
  Start("desc1 emp");  // without the SQL*Plus cut the word is a name
  EXPECT_EQ(Next(&s), OraSeparatorParser::Identifier);
}

TEST_F(LexerFixture, WordsLongerThanTheLimitAreSplit) {
  Start(std::string(1200, 'x'));
  std::string s;
  EXPECT_EQ(Next(&s), OraSeparatorParser::Identifier);
  // The 1200 letters come out as 1000 and 200, so none are lost at the cut.
  EXPECT_EQ(s.size(), 1000u);
  EXPECT_EQ(Next(&s), OraSeparatorParser::Identifier);
  EXPECT_EQ(s.size(), 200u);
}

// Where a word ends and where the token after it starts (line, column),
// around the bytes that end a word's run: blanks and line ends, '&' and
// '.', NUL, the end of the input and the longest word kept.
TEST_F(LexerFixture, WordEndsAndTheTokenAfterThem) {
  struct Row {
    std::string text;
    std::string word;
    std::string next;  // the following token's text ("" at the end)
    std::uint32_t next_line;
    std::uint32_t next_column;
  };
  // The rows around 1000 letters fix the limit from both sides: 1000 still fit in one word, while
  // 1001 leave a single w at column 1001. The row with a NUL gives its length of 5, since the
  // literal would otherwise end at the NUL.
  const Row rows[] = {
      {"abc def", "abc", "def", 1, 5},
      {"abc\ndef", "abc", "def", 2, 1},
      {"abc\r\ndef", "abc", "def", 2, 1},
      {"abc(x", "abc", "(", 1, 4},
      {"x b", "x", "b", 1, 3},
      {"abc&x.y z", "abc&x.y", "z", 1, 9},
      {"ab.cd", "ab", ".", 1, 3},
      {"abc", "abc", "", 0, 0},
      {"x", "x", "", 0, 0},
      {std::string("ab\0cd", 5), "ab", "", 0, 0},
      {std::string(997, 'w') + " x", std::string(997, 'w'), "x", 1, 999},
      {std::string(998, 'w') + " x", std::string(998, 'w'), "x", 1, 1000},
      {std::string(999, 'w') + " x", std::string(999, 'w'), "x", 1, 1001},
      {std::string(1000, 'w') + " x", std::string(1000, 'w'), "x", 1, 1002},
      {std::string(1001, 'w') + " x", std::string(1000, 'w'), "w", 1, 1001},
  };
  for (const Row& r : rows) {
    Start(r.text);
    std::string s;
    EXPECT_EQ(Next(&s), OraSeparatorParser::Identifier) << r.text.substr(0, 12);
    EXPECT_EQ(s, r.word) << r.text.substr(0, 12);
    // At the end of the input no token follows, so the zero line and column of those rows are
    // never compared.
    if (r.next.empty()) continue;
    Next(&s);
    EXPECT_EQ(s, r.next) << r.text.substr(0, 12);
    EXPECT_EQ(p.CurrentValue().line, r.next_line) << r.text.substr(0, 12);
    EXPECT_EQ(p.CurrentValue().bytecol, r.next_column) << r.text.substr(0, 12);
  }
}

// Only N, Q and U of the letters may open a string literal; any other
// letter starts a word even with a quote right after it.
TEST_F(LexerFixture, LettersThatMayOpenAStringAreTestedForOne) {
  struct Row {
    const char* text;
    int token;
    const char* first;
  };
  // In q'[a'b]' the inner quote does not close the literal, because only ]' does. An n without a
  // quote behind it stays a word, and abc stops before the quote.
  const Row rows[] = {
      {"n'x' y", OraSeparatorParser::StringLiteral, "n'x'"},
      {"N'x' y", OraSeparatorParser::StringLiteral, "N'x'"},
      {"q'[a'b]' y", OraSeparatorParser::StringLiteral, "q'[a'b]'"},
      {"Nq'(a)' y", OraSeparatorParser::StringLiteral, "Nq'(a)'"},
      {"u'x' y", OraSeparatorParser::StringLiteral, "u'x'"},
      {"nx y", OraSeparatorParser::Identifier, "nx"},
      {"abc'x'", OraSeparatorParser::Identifier, "abc"},
      {"z'x'", OraSeparatorParser::Identifier, "z"},
  };
  for (const Row& r : rows) {
    Start(r.text);
    std::string s;
    EXPECT_EQ(Next(&s), r.token) << r.text;
    EXPECT_EQ(s, r.first) << r.text;
  }
}

TEST_F(LexerFixture, DefineCharacterAmongTheWordBytesSwitchesTheWordSet) {
  std::string s;
  Start("ab#cd.ef x");  // '#' is a word byte; '.' ends the word
  EXPECT_EQ(Next(&s), OraSeparatorParser::Identifier);
  EXPECT_EQ(s, "ab#cd");
  // Set before Start, which leaves the define character as it is.
  p.SetDefineChar('#');  // after it, '.' belongs to the substitution
  Start("ab#cd.ef x");
  EXPECT_EQ(Next(&s), OraSeparatorParser::Identifier);
  EXPECT_EQ(s, "ab#cd.ef");
}

TEST_F(LexerFixture, ConditionalCompilationKeepsOnlyTheChosenTokens) {
  Start("$if x $then select $end");
  // Neither the directives nor the condition x show up as tokens; after SELECT comes the end of
  // the text.
  EXPECT_EQ(Next(), OraSeparatorParser::SELECT);
  EXPECT_EQ(Next(), OraSeparatorParser::TerminatorToken);
}

TEST_F(LexerFixture, PlsqlContextRetypesKeywords) {
  Start("is begin null; end if");
  p.block_stack = "I";
  // With this set, the semicolon after null is handed out as a plain token and lexing goes on to
  // the end if.
  p.no_sql_terminator = true;  // inside a unit, as the grammar sets it
  EXPECT_EQ(Next(), OraSeparatorParser::IS);
  EXPECT_EQ(Next(), OraSeparatorParser::BEGIN2);
  EXPECT_EQ(Next(), OraSeparatorParser::Identifier);
  EXPECT_EQ(Next(), ';');
  EXPECT_EQ(Next(), OraSeparatorParser::ENDIF2);
  EXPECT_EQ(Next(), OraSeparatorParser::Identifier);
}

TEST_F(LexerFixture, LoneSemicolonAtTheStart) {
  Start(";\n");
  // What follows on the line decides: alone the semicolon is LIST, with an x behind it an unknown
  // token.
  EXPECT_EQ(Next(), OraSeparatorParser::LIST);
  Start(";x");
  EXPECT_EQ(Next(), OraSeparatorParser::UnknownToken);
}

TEST_F(LexerFixture, SqlTerminatorFollowedByACommentAndMoreText) {
  Start(";/* c */ x");
  // The x behind the comment puts this terminator in mid-line, where it counts only while the flag
  // is set. The next call asks at the same place, so the test must not consume input.
  EXPECT_TRUE(p.HaveSqlTerminator());
  p.middle_of_line_terminator = false;
  EXPECT_FALSE(p.HaveSqlTerminator());
  Start("; -- c");
  EXPECT_TRUE(p.HaveSqlTerminator());
  p.middle_of_line_terminator = true;
}

TEST_F(LexerFixture, SlashAndDotPlacement) {
  Start("  /");
  // Start stands on the first blank, so two reads reach the slash.
  for (int i = 0; i < 2; ++i) p.ReadCharacter();
  EXPECT_TRUE(p.HaveTerminatingSlash());
  // Under 80107 an indented slash no longer ends a statement, but the one in the first column
  // below still does.
  chunk->EditSettings().sqlplus_version = 80107;
  EXPECT_FALSE(p.HaveTerminatingSlash());
  Start("/");
  EXPECT_TRUE(p.HaveTerminatingSlash());
  chunk->EditSettings().sqlplus_version = 90000;
  // A dot must stand in the first column even under 90000; blanks after it do no harm.
  Start(" .");
  p.ReadCharacter();
  EXPECT_FALSE(p.HaveTerminatingDot());
  Start(".  ");
  EXPECT_TRUE(p.HaveTerminatingDot());
}

TEST_F(LexerFixture, EmptyLineTestFollowsTheBlankLineSetting) {
  Start("a\n\n");
  p.ReadCharacter();
  p.ReadCharacter();  // the line end of the empty second line
  EXPECT_FALSE(p.HaveTerminatingEmptyLine());
  chunk->m_sqlplus_blanklines = true;
  EXPECT_TRUE(p.HaveTerminatingEmptyLine());
  // A PL/SQL block overrides the blank line setting, which is still on here.
  p.in_plsql_block = true;
  EXPECT_FALSE(p.HaveTerminatingEmptyLine());
}

TEST_F(LexerFixture, WordFollowedByGreaterThanIsNoToken) {
  // The word end is matched even before a '>', unlike x in the next case. The xy case shows that a
  // mere prefix is not enough.
  Start("end >");
  EXPECT_TRUE(p.have_token("end"));
  Start("x >");
  EXPECT_FALSE(p.have_token("x"));
  Start("xy");
  EXPECT_FALSE(p.have_token("x"));
  Start("x y");
  EXPECT_TRUE(p.have_token("x"));
}

TEST(SplitterTrace, TraceLiteralWithoutValueDoesNothing) {
  SplitterHarness h;
  EXPECT_EQ(h.Split("zk7pragma trace '../../x';"),
            (std::vector<Cut>{{295, "", "zk7pragma trace '../../x'", ";"}}));
}

}  // namespace
}  // namespace ZK7NS

namespace ZK7NS {
namespace {

TEST(SplitterRobustness, LongRunsOfDirectivesAndOpenLiterals) {
  SplitterHarness h;
  std::string many;
  // All 100000 directives have to vanish without a chunk of their own, leaving the select as the
  // only one.
  for (int i = 0; i < 100000; ++i) many += "$end ";
  std::vector<Cut> cuts = h.Split(many + "select 1 from dual;");
  ASSERT_EQ(cuts.size(), 1u);
  EXPECT_EQ(cuts[0].type, 140);
  // Each text breaks off inside something still open. The cuts themselves are left unchecked:
  // splitting must come to an end and give at least one chunk.
  for (const char* text : {"select 'open", "begin <<open", "create procedure p is begin if", "q'[", "/*", "\"x",
                           "set sqlterminator", "xquery", "create or", "zk7pragma trace 'x"}) {
    std::vector<Cut> c = h.Split(text);
    EXPECT_FALSE(c.empty()) << text;
  }
}

}  // namespace
}  // namespace ZK7NS
