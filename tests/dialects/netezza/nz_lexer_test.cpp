// The Netezza lexer: strings, numbers, words and keywords, the re-typing of
// cast data types before a string, operators, comments and its messages.
#include "nz_fixture.h"

namespace {

using zk7test::NzFixture;
using ZK7NS::ChunkSettingTexts;

// One input and its expected tokens, written as the kind followed by the source text in brackets,
// with a blank between tokens.
struct LexCase {
  const char* input;
  const char* tokens;
};

// A mismatch prints the input and the run goes on with the next case. Only tokens are compared
// here; messages need a check of their own. Chunk type 1 is an ordinary statement, unlike the
// comment types 3 and 4.
void RunLex(NzFixture& f, const std::vector<LexCase>& cases, unsigned int chunk_type = 1) {
  for (const LexCase& c : cases) EXPECT_EQ(f.Lex(c.input, chunk_type), c.tokens) << c.input;
}

// An e counts as an exponent only with digits behind it, so 1e splits into a number and a word.
// Written without a blank, 12hour is one keyword token.
TEST_F(NzFixture, StringsNumbersAndWords) {
  // A type name becomes PgDataType when a string comes next, even across a comment. It keeps its
  // own keyword when a parenthesis follows, as in varchar(3), or when it stands after a double
  // colon, as int4 does.
  RunLex(*this, {
      {"N'abc' X'1F' 0x1F", "StringLiteral[N'abc'] HexLiteral[X'1F'] HexDigitLiteral[0x1F]"},
      {"'it''s'", "StringLiteral['it''s']"},
      {"1..10", "IntegerLiteral[1] DotDot[..] IntegerLiteral[10]"},
      {"5.0.1 1e5 1E+5 .5", "VersionLiteral[5.0.1] FloatLiteral[1e5] FloatLiteral[1E+5] DecimalLiteral[.5]"},
      {"1e", "IntegerLiteral[1] Identifier[e]"},
      // After a blank, a word is never part of the number.
      {"1 xref 2 e", "IntegerLiteral[1] Identifier[xref] IntegerLiteral[2] Identifier[e]"},
      {"12hour 24HOUR 1_0 12 hour", "_12HOUR[12hour] _24HOUR[24HOUR] _1_0[1_0] IntegerLiteral[12] HOUR[hour]"},
      {"loadretry $1 \"Quoted Name\"", "LOADRETRY[loadretry] DollarSignIdentifier[$1] Identifier[\"Quoted Name\"]"},
      {"varchar 'x' varchar /* c */ 'y' varchar(3) x::int4 'z'",
       "PgDataType[varchar] StringLiteral['x'] PgDataType[varchar] StringLiteral['y'] VARCHAR[varchar] '('[(] "
       "IntegerLiteral[3] ')'[)] Identifier[x] ColonColon[::] INT4[int4] StringLiteral['z']"},
      {"a != b !< c !> d <> e ^= f ** g || h ~~ i ~* j !~~* k := l",
       "Identifier[a] NotEqual[!=] Identifier[b] GreaterThanOrEqual[!<] Identifier[c] LessThanOrEqual[!>] "
       "Identifier[d] NotEqual[<>] Identifier[e] NotEqual[^=] Identifier[f] ExponentSign[**] Identifier[g] "
       "Cat[||] Identifier[h] '~'[~] '~'[~] Identifier[i] TildeAsterisk[~*] Identifier[j] "
       "ExclamationTildeTildeAsterisk[!~~*] Identifier[k] Assign[:=] Identifier[l]"},
  });
}

// The flag makes 1,5 one number, but the blank in "1, 2" keeps the comma a separator. The dot goes
// on joining names either way.
TEST_F(NzFixture, DecimalCommaIsDecimalOnlyBetweenDigits) {
  chunk->m_decimal_point_is_comma = true;
  RunLex(*this, {
      {"1,5", "DecimalLiteral[1,5]"},
      {"1, 2", "IntegerLiteral[1] ','[,] IntegerLiteral[2]"},
      {"a.b", "Identifier[a] '.'[.] Identifier[b]"},
  });
  chunk->m_decimal_point_is_comma = false;
  RunLex(*this, {{"1,5", "IntegerLiteral[1] ','[,] IntegerLiteral[5]"}});
}

// The parameter marker prefix and the string delimiter are the chunk's own,
// read again at the start of each parse: a parse after a change takes the
// new ones.
TEST_F(NzFixture, MarkerPrefixAndStringDelimiterOfEachParse) {
  ChunkSettingTexts& settings = chunk->EditSettings();
  settings.param_marker_prefix = "?";
  settings.string_delimiter = "\"";
  // With the double quote as string delimiter the two quotes swap roles, and 'q' is read as a
  // quoted identifier.
  RunLex(*this, {{"?p \"s\" 'q'", "BindIdentifier[?p] StringLiteral[\"s\"] Identifier['q']"}});
  settings.param_marker_prefix = "";
  settings.string_delimiter = "'";
  RunLex(*this, {{"?p \"s\" 'q'", "'?'[?] Identifier[p] Identifier[\"s\"] StringLiteral['q']"}});
}

// Lex leaves attached comments out of its text, while Kinds lists them too. Comments before the
// first token are leading and stay separate; the one after x is trailing.
TEST_F(NzFixture, CommentsBecomeChunkTokensOutsideCommentChunks) {
  EXPECT_EQ(Lex("-- a\n-- b\nx /* c */ y"), "Identifier[x] Identifier[y]");
  EXPECT_EQ(Kinds(), "DashLeadingCommentField DashLeadingCommentField Identifier_ BlockTrailingCommentField Identifier_");
  EXPECT_EQ(Lex("-- only", 4), "Dash_Comment[-- only]");
  EXPECT_EQ(Lex("/* only */", 3), "Block_Comment[/* only */]");
}

TEST_F(NzFixture, MalformedTextGivesOneMessageEach) {
  // The inputs are std::string because the longest ones are built at run time.
  struct MessageCase {
    std::string input;
    std::string messages;
  };
  // 1001 characters inside the quotes are already too many for an identifier. For the unquoted
  // word of 1200 characters, the message quotes the first 1001 and adds dots.
  const std::vector<MessageCase> cases = {
      {"'abc", "1:Unbalanced literal near end of chunk"},
      {"\"abc", "1:Unbalanced quoted identifier near end of chunk"},
      {"x /* open", "1:Unbalanced comment near end of chunk"},
      {"\"" + std::string(1001, 'q') + "\"", "1:Identifier too long"},
      {std::string(1200, 'w'), "1:Token too long: '" + std::string(1001, 'w') + "...'"},
  };
  for (const MessageCase& c : cases) {
    Lex(c.input);
    // The failure note shows at most 40 characters of the input, so the long cases stay readable.
    EXPECT_EQ(Messages(), c.messages) << c.input.substr(0, 40);
  }
}

}  // namespace
