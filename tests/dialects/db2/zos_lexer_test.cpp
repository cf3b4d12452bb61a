// The DB2 for z/OS deep lexer token by token: numbers with blanks between
// their parts, the decimal comma, strings and quoted identifiers, words,
// labels, host-language names, operators, comments and its messages.
#include <string>
#include <vector>

#include "zos_fixture.h"

namespace zk7test {
namespace {

// Tokens print as the token name with the source text in square brackets, joined by blanks;
// single-character tokens have their name in quotes, as in ','[,].
struct LexCase {
  std::string input, tokens;
};

void RunLex(ZosFixture& f, const std::vector<LexCase>& cases, unsigned int chunk_type = 1) {
  for (const LexCase& c : cases) EXPECT_EQ(f.Lex(c.input, chunk_type), c.tokens) << c.input;
}

// Blanks between the parts stay in the token text, so 1 . 5 E - 3 is one FloatLiteral. An x
// followed by hexadecimal digits joins the number even after a blank, as in 12 x1F, while 1 xyz
// splits. An exponent letter without digits, as in 1e, becomes a separate identifier.
TEST_F(ZosFixture, Numbers) {
  RunLex(*this, {
      {"1..5", "IntegerLiteral[1] DotDot[..] IntegerLiteral[5]"},
      {"1.2.3", "VersionLiteral[1.2.3]"},
      {"1.5e3", "FloatLiteral[1.5e3]"},
      {"1 . 5 E - 3", "FloatLiteral[1 . 5 E - 3]"},
      {"1e", "IntegerLiteral[1] Identifier[e]"},
      {"12x1F", "HexDigitLiteral[12x1F]"},
      {"12 x1F", "HexDigitLiteral[12 x1F]"},
      {".5e3", "FloatLiteral[.5e3]"},
      {". 5", "DecimalLiteral[. 5]"},
      {".a", "'.'[.] Identifier[a]"},
      // After a blank a word is an alias, never a hexadecimal or exponent part.
      {"SELECT 1 X FROM T", "SELECT[SELECT] IntegerLiteral[1] Identifier[X] FROM[FROM] Identifier[T]"},
      {"SELECT 1 E1 FROM T", "SELECT[SELECT] IntegerLiteral[1] Identifier[E1] FROM[FROM] Identifier[T]"},
      {"1 xyz", "IntegerLiteral[1] Identifier[xyz]"},
      {"1.5 ,", "DecimalLiteral[1.5] ','[,]"},
  });
}

// A comma joins a number only when a digit follows directly: 1,5 is one literal, while 1, 2 and
// 1,x split. In this mode the point loses its role, so 1.5 gives three tokens.
TEST_F(ZosFixture, DecimalCommaOnlyBetweenDigits) {
  chunk->m_decimal_point_is_comma = true;
  RunLex(*this, {
      {"1,5", "DecimalLiteral[1,5]"},
      {",5", "DecimalLiteral[,5]"},
      {"1.5", "IntegerLiteral[1] '.'[.] IntegerLiteral[5]"},
      {"1, 2", "IntegerLiteral[1] ','[,] IntegerLiteral[2]"},
      {"1,x", "IntegerLiteral[1] ','[,] Identifier[x]"},
      {"1,5e", "DecimalLiteral[1,5] Identifier[e]"},
      {",5e", "FloatLiteral[,5e]"},
  });
  chunk->m_decimal_point_is_comma = false;
  RunLex(*this, {{"1,5", "IntegerLiteral[1] ','[,] IntegerLiteral[5]"}});
}

// Doubled quotes stay doubled in the token text. A prefix counts only with the quote right behind
// it, and X alone gives HexLiteral; GX, UX, BX, N and G give StringLiteral.
TEST_F(ZosFixture, StringsAndQuotedIdentifiers) {
  RunLex(*this, {
      {"'it''s' \"A B\"", "StringLiteral['it''s'] Identifier[\"A B\"]"},
      {"X'1F' x'2a'", "HexLiteral[X'1F'] HexLiteral[x'2a']"},
      {"GX'00' UX'0041' BX'01' N'n' G'g'",
       "StringLiteral[GX'00'] StringLiteral[UX'0041'] StringLiteral[BX'01'] StringLiteral[N'n'] StringLiteral[G'g']"},
      {"Nx", "Identifier[Nx]"},
  });
  // With the double quote as string delimiter the two quotes swap roles: 'Q' is now an identifier,
  // and X"1F" a hexadecimal literal.
  chunk->EditSettings().string_delimiter = "\"";
  RunLex(*this, {{"\"a\"\"b\" 'Q' X\"1F\"", "StringLiteral[\"a\"\"b\"] Identifier['Q'] HexLiteral[X\"1F\"]"}});
}

// A word is a Label when a colon follows, even past blanks or a comment, and the colon is not
// joined to a name. In L1 :X it is, so L1 stays an Identifier.
TEST_F(ZosFixture, WordsKeywordsAndLabels) {
  RunLex(*this, {
      {"SELECT Select select", "SELECT[SELECT] SELECT[Select] SELECT[select]"},
      {"rem remark", "REMARK[rem] REMARK[remark]"},
      {"TRUE NULL LABEL in", "TRUE_[TRUE] NULL_[NULL] LABEL_[LABEL] IN_[in]"},
      {"zk7pragma zk7_stop_parsing_here", "ZK7PRAGMA[zk7pragma] ZK7_STOP_PARSING_HERE[zk7_stop_parsing_here]"},
      {"#A $b @c _d T1", "Identifier[#A] Identifier[$b] Identifier[@c] Identifier[_d] Identifier[T1]"},
      {"L1: BEGIN", "Label[L1] ':'[:] BEGIN[BEGIN]"},
      {"L1 : BEGIN", "Label[L1] ':'[:] BEGIN[BEGIN]"},
      {"L1 /* c */ : BEGIN", "Label[L1] ':'[:] BEGIN[BEGIN]"},
      {"L1 :X", "Identifier[L1] ':'[:] Identifier[X]"},
      {"C1-CURSOR", "Identifier[C1] '-'[-] CURSOR[CURSOR]"},
  });
  EXPECT_EQ(Lex("SELECT absolute"), "SELECT[SELECT] ABSOLUTE_[absolute]");
  // Lex prints token names and Kinds prints token kinds, which are not always spelt alike:
  // ABSOLUTE_ has kind ABSOLUTE, but LABEL_ below keeps its underscore.
  EXPECT_EQ(Kinds(), "SELECT ABSOLUTE");
  EXPECT_EQ(Lex("label"), "LABEL_[label]");
  EXPECT_EQ(Kinds(), "LABEL_");
  // Now a colon and the name after it form one HostIdentifier, blanks included; before a digit the
  // colon stays alone.
  chunk->m_host_identifiers = true;
  RunLex(*this, {{"L1 :X :  Y", "Identifier[L1] HostIdentifier[:X] HostIdentifier[:  Y]"},
                 {"a :1", "Identifier[a] ':'[:] IntegerLiteral[1]"}});
}

TEST_F(ZosFixture, HostNameModeReadsHostLanguageNames) {
  Reset("C1-CURSOR WS-A.B(1) X", 1);
  p.Init();
  p.Getc();
  // Must come after Init, which switches this mode off, as the check further down confirms.
  p.SetHostNameMode(true);
  std::vector<std::string> words;
  // A token value is a pointer with a length, so the word is copied by length; yylex returns 0 at
  // the end of the text.
  for (int tok = p.yylex(); tok != 0; tok = p.yylex()) words.push_back(std::string(p.CurrentValue().text, p.CurrentValue().len));
  EXPECT_EQ(words, (std::vector<std::string>{"C1-CURSOR", "WS-A.B", "(", "1", ")", "X"}));
  p.Init();
  EXPECT_FALSE(p.InHostNameMode());
  // A host identifier after a colon has the characters of normal mode.
  chunk->m_host_identifiers = true;
  Reset("WS-A :WS-A.B", 1);
  p.Init();
  p.Getc();
  p.SetHostNameMode(true);
  words.clear();
  for (int tok = p.yylex(); tok != 0; tok = p.yylex()) words.push_back(std::string(p.CurrentValue().text, p.CurrentValue().len));
  // The name after the colon stops at the hyphen, as in normal mode, but the next word A.B again
  // keeps its point.
  EXPECT_EQ(words, (std::vector<std::string>{"WS-A", ":WS", "-", "A.B"}));
}

TEST_F(ZosFixture, OperatorsAndNotSigns) {
  RunLex(*this, {
      {"!= ^= <> !< ^> !! || | ->",
       "NotEqual[!=] NotEqual[^=] NotEqual[<>] GreaterThanOrEqual[!<] LessThanOrEqual[^>] Cat[!!] Cat[||] "
       "'|'[|] Dereference[->]"},
      {"< <= > >= = ( ) [ ] { } + - * / % ? ; ,",
       "LessThan[<] LessThanOrEqual[<=] GreaterThan[>] GreaterThanOrEqual[>=] Equal[=] '('[(] ')'[)] '['[[] "
       "']'[]] '{'[{] '}'[}] '+'[+] '-'[-] '*'[*] '/'[/] '%'[%] '?'[?] ';'[;] ','[,]"},
  });
  EXPECT_EQ(Lex("a ! b"), "Identifier[a] '!'[!] Identifier[b]");
  EXPECT_EQ(Kinds(), "Identifier_ OtherCharacter Identifier_");
  // Outside UTF-8 the byte AC is the not sign, so with = it forms NotEqual; in UTF-8 mode it
  // counts as part of the word before it.
  utf8 = false;
  EXPECT_EQ(Lex("a \xAC= b"), "Identifier[a] NotEqual[\xAC=] Identifier[b]");
  EXPECT_EQ(Kinds(), "Identifier_ NotEqual Identifier_");
  utf8 = true;
  EXPECT_EQ(Lex("a\xAC"), "Identifier[a\xAC]");
}

// Comments do not come out of Lex as tokens here, but Kinds still lists them, as leading before x
// and as trailing after it. For chunk types 4 and 3 the comment itself is the token.
TEST_F(ZosFixture, CommentsBecomeChunkTokensOutsideCommentChunks) {
  EXPECT_EQ(Lex("-- a\n-- b\nx /* c */ y"), "Identifier[x] Identifier[y]");
  EXPECT_EQ(Kinds(), "DashLeadingCommentField DashLeadingCommentField Identifier_ BlockTrailingCommentField Identifier_");
  EXPECT_EQ(Lex("-- only", 4), "Dash_Comment[-- only]");
  EXPECT_EQ(Lex("/* only */", 3), "Block_Comment[/* only */]");
}

TEST_F(ZosFixture, MalformedTextGivesOneMessageEach) {
  struct MessageCase {
    std::string input, tokens, messages;
  };
  // The token keeps all 1500 characters, while its message quotes the first 1001 and then three
  // dots.
  const std::string long_word(1500, 'a');
  const std::vector<MessageCase> cases = {
      {"'abc", "StringLiteral['abc]", "1:Unbalanced literal near end of chunk"},
      {"\"abc", "Identifier[\"abc]", "1:Unbalanced quoted identifier near end of chunk"},
      {"\"" + std::string(1001, 'q') + "\"", "Identifier[\"" + std::string(1001, 'q') + "\"]", "1:Identifier too long"},
      {"a /* open", "Identifier[a]", "1:Unbalanced comment near end of chunk"},
      {long_word, "Identifier[" + long_word + "]", "1:Token too long: '" + std::string(1001, 'a') + "...'"},
  };
  for (const MessageCase& c : cases) {
    EXPECT_EQ(Lex(c.input), c.tokens) << c.input.substr(0, 20);
    EXPECT_EQ(Messages(), c.messages) << c.input.substr(0, 20);
  }
}

// With : as marker prefix, :p1 is one BindIdentifier, but a blank after the colon splits it.
TEST_F(ZosFixture, ParameterMarkers) {
  chunk->EditSettings().param_marker_prefix = ":";
  EXPECT_EQ(Lex("a = :p1"), "Identifier[a] Equal[=] BindIdentifier[:p1]");
  EXPECT_EQ(Lex("a = : 1"), "Identifier[a] Equal[=] ':'[:] IntegerLiteral[1]");
}

TEST_F(ZosFixture, ReservedWordsForbiddenOnlyWithAChunkVersion) {
  chunk->SetOwnTargetSqlVersion(0);
  EXPECT_FALSE(p.ForbiddenIdentifier("Select", 6));
  chunk->SetOwnTargetSqlVersion(1);
  // The chunk is handed to the parser again after its version has changed and before the checks.
  // Select matches in mixed case; absolute is a keyword but not a reserved word, so it stays
  // allowed.
  p.SetCurrentChunk(chunk);
  EXPECT_TRUE(p.ForbiddenIdentifier("Select", 6));
  EXPECT_TRUE(p.ForbiddenIdentifier("DOUBLE", 6));
  EXPECT_FALSE(p.ForbiddenIdentifier("absolute", 8));
  EXPECT_FALSE(p.ForbiddenIdentifier("nosuchword", 10));
  chunk->SetOwnTargetSqlVersion(0);
}

}  // namespace
}  // namespace zk7test
