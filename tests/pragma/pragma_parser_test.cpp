// The directive parser: its lexer's token forms and messages, the tree of
// every directive form, syntax errors, the identifier recovery, its grammar
// and word table, and that the library neither makes it nor builds its table.
#include <gtest/gtest.h>

#include <string>

#include "pragma_fixture.h"

using namespace ZK7NS;
using zk7test::PragmaFixture;

namespace {

struct Pragma : PragmaFixture {};

// Tokens are read after the parse, so a kind may be one the parser put there: the 12 of "x 12"
// reads Identifier_, while numbers in the next test, where the grammar fails, stay literals.
// Comments leave no token, even nested ones, and doubled quotes stay doubled in the token text.
TEST_F(Pragma, TokenForms) {
  struct Case {
    const char* input;
    const char* tokens;
  } cases[] = {
      {"ZK7PRAGMA Chunk_Terminator '/'", "ZK7PRAGMA:ZK7PRAGMA Chunk_Terminator:CHUNK_TERMINATOR '/':StringLiteral"},
      {"zk7pragma string_delimiter 'it''s'", "zk7pragma:ZK7PRAGMA string_delimiter:STRING_DELIMITER 'it''s':StringLiteral"},
      {"zk7pragma x 12", "zk7pragma:ZK7PRAGMA x:Identifier_ 12:Identifier_"},
      {"zk7pragma x 1.5", "zk7pragma:ZK7PRAGMA x:Identifier_ 1.5:Identifier_"},
      {"zk7pragma a$#@_1 \"Q\"\"d\"", "zk7pragma:ZK7PRAGMA a$#@_1:Identifier_ \"Q\"\"d\":Identifier_"},
      {"zk7pragma /* a /* nested */ comment */ chunk_terminator ';'",
       "zk7pragma:ZK7PRAGMA chunk_terminator:CHUNK_TERMINATOR ';':StringLiteral"},
      {"zk7pragma -- note\n foo on", "zk7pragma:ZK7PRAGMA foo:Identifier_ on:ON"},
  };
  // The parse result is left unchecked here; the token strings are the whole test.
  for (const auto& c : cases) {
    Parse(c.input);
    EXPECT_EQ(Tokens(), c.tokens) << c.input;
  }
}

// Numbers and punctuation, read where the grammar fails on them.
TEST_F(Pragma, NumberAndCharacterTokens) {
  // Each input breaks the rule that chunk_terminator takes a string, so the lexer's own kinds
  // survive. "1..2" splits into 1, a dot and .2, because a dot followed by another dot does not
  // join the number before it; in "3. 4" the dot does join the 3.
  struct Case {
    const char* input;
    const char* tokens;
  } cases[] = {
      {"zk7pragma chunk_terminator 1..2",
       "zk7pragma:ZK7PRAGMA chunk_terminator:CHUNK_TERMINATOR 1:IntegerLiteral .:Dot .2:DecimalLiteral"},
      {"zk7pragma chunk_terminator 3. 4",
       "zk7pragma:ZK7PRAGMA chunk_terminator:CHUNK_TERMINATOR 3.:DecimalLiteral 4:IntegerLiteral"},
      {"zk7pragma chunk_terminator = + .x",
       "zk7pragma:ZK7PRAGMA chunk_terminator:CHUNK_TERMINATOR =:Equal +:OtherCharacter .:Dot x:Identifier_"},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(Parse(c.input)) << c.input;
    EXPECT_EQ(Tokens(), c.tokens) << c.input;
  }
}

TEST_F(Pragma, LexerMessages) {
  // With the x added below, the word has 1002 letters and the message quotes the first 1001 of
  // them; cut by one it has 1000 letters and passes without a message.
  const std::string long_word(1001, 'w');
  // Between the outer quotes stand 999 letters and a doubled quote: 1001 characters as written,
  // 1000 if the pair counted once. The message is expected here while 1000 plain letters pass, so
  // the length is measured as written.
  const std::string long_quoted = "\"" + std::string(999, 'q') + "\"\"\"";
  struct Case {
    std::string input;
    std::string messages;
  } cases[] = {
      {"zk7pragma string_delimiter 'abc", "lexer/1:Unbalanced literal near end of chunk"},
      {"zk7pragma foo \"abc", "lexer/1:Unbalanced quoted identifier near end of chunk"},
      {"zk7pragma foo on -- no line end", "lexer/1:Unbalanced comment in the expression"},
      {"zk7pragma foo on /* a /* b */", "lexer/1:Unbalanced comment in the expression"},
      {"zk7pragma " + long_word + "x on", "lexer/1:Token too long: '" + long_word + "...'"},
      {"zk7pragma " + long_word.substr(1) + " on", ""},
      {"zk7pragma " + long_quoted + " on", "lexer/1:Identifier too long"},
      {"zk7pragma \"" + std::string(1000, 'q') + "\" on", ""},
  };
  for (const auto& c : cases) {
    Parse(c.input);
    // The input is cut to 60 characters to keep a failure readable, since some cases hold over a
    // thousand.
    EXPECT_EQ(Messages(), c.messages) << c.input.substr(0, 60);
  }
}

// Most forms hang their words straight under Chunk; the extension form alone groups its three
// words under a ZK7Pragma node. Leaves show the text as typed, so the upper-case case yields an
// upper-case tree.
TEST_F(Pragma, TreeOfEachForm) {
  struct Case {
    const char* input;
    const char* tree;
  } cases[] = {
      {"zk7pragma chunk_terminator '/'", "Chunk(zk7pragma chunk_terminator '/')"},
      {"zk7pragma decimal_point_is_comma on", "Chunk(zk7pragma decimal_point_is_comma on)"},
      {"ZK7PRAGMA DECIMAL_POINT_IS_COMMA ON", "Chunk(ZK7PRAGMA DECIMAL_POINT_IS_COMMA ON)"},
      {"zk7pragma string_delimiter '\"'", "Chunk(zk7pragma string_delimiter '\"')"},
      {"zk7pragma parameter_marker_prefix ':'", "Chunk(zk7pragma parameter_marker_prefix ':')"},
      {"zk7pragma parameter_marker_suffix '}'", "Chunk(zk7pragma parameter_marker_suffix '}')"},
      {"zk7pragma parameter_marker_escape '\\'", "Chunk(zk7pragma parameter_marker_escape '\\')"},
      {"zk7pragma set_quoted_identifier off", "Chunk(zk7pragma set_quoted_identifier off)"},
      {"zk7pragma mysql_ansi_quotes on", "Chunk(zk7pragma mysql_ansi_quotes on)"},
      {"zk7pragma pgsql_ansi_quotes off", "Chunk(zk7pragma pgsql_ansi_quotes off)"},
      {"zk7pragma set_recognition_character '#'", "Chunk(zk7pragma set_recognition_character '#')"},
      {"zk7pragma set_recognition_character ab", "Chunk(zk7pragma set_recognition_character ab)"},
      {"zk7pragma extension odbc on", "Chunk(zk7pragma ZK7Pragma(extension odbc on))"},
      {"zk7pragma extension db2_oracle_compatibility off",
       "Chunk(zk7pragma ZK7Pragma(extension db2_oracle_compatibility off))"},
      {"zk7pragma extension embedded on", "Chunk(zk7pragma ZK7Pragma(extension embedded on))"},
      {"zk7pragma extension sql_azure off", "Chunk(zk7pragma ZK7Pragma(extension sql_azure off))"},
      {"zk7pragma foo on", "Chunk(zk7pragma foo on)"},
      {"zk7pragma foo bar off", "Chunk(zk7pragma foo bar off)"},
      {"zk7pragma foo bar", "Chunk(zk7pragma foo bar)"},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(Parse(c.input)) << c.input << " " << Messages();
    EXPECT_EQ(Tree(), c.tree) << c.input;
    // Comparing with the empty string matters besides the parse result, because a parse can
    // succeed and still leave a message, as IdentifierRecovery shows.
    EXPECT_EQ(Messages(), "") << c.input;
  }
}

// Checks the kinds that the plain trees hide: after set_recognition_character a bare ab is an
// identifier, and after extension the word odbc keeps its own kind ODBC. In "foo odbc on" below
// the same word becomes an Identifier_.
TEST_F(Pragma, LeafKinds) {
  ASSERT_TRUE(Parse("zk7pragma set_recognition_character ab"));
  EXPECT_EQ(Tree(true), "Chunk(zk7pragma:ZK7PRAGMA set_recognition_character:SET_RECOGNITION_CHARACTER ab:Identifier_)");
  ASSERT_TRUE(Parse("zk7pragma extension odbc on"));
  EXPECT_EQ(Tree(true), "Chunk(zk7pragma:ZK7PRAGMA ZK7Pragma(extension:EXTENSION odbc:ODBC on:ON))");
}

TEST_F(Pragma, NotADirective) {
  const char* inputs[] = {
      "zk7pragma",
      "zk7pragma foo",                                  // a lone ident is no body
      "zk7pragma chunk_terminator on",                  // a setting needs its string
      "zk7pragma extension odbc",                       // a switch needs ON or OFF
      "zk7pragma extension foo on",                     // not a feature
      "zk7pragma foo on off",                           // one directive and nothing else
      "zk7pragma generate_message_ severity = error",   // no word yields these tokens
      "select 1 from dual",
  };
  // The near misses mark the edges of the grammar: "foo bar" parses in TreeOfEachForm but "foo"
  // alone does not, and "foo on" parses but "foo on off" does not.
  for (const char* input : inputs) EXPECT_FALSE(Parse(input)) << input;
}

// A word that is no identifier stands for one with a message; a reserved
// word stands for one silently.
TEST_F(Pragma, IdentifierRecovery) {
  struct Case {
    const char* input;
    const char* tree;
    const char* messages;
  } cases[] = {
      {"zk7pragma 5 on", "Chunk(zk7pragma:ZK7PRAGMA 5:Identifier_ on:ON)", "yacc/1:Invalid identifier: 5"},
      {"zk7pragma 'x' y", "Chunk(zk7pragma:ZK7PRAGMA 'x':Identifier_ y:Identifier_)",
       "yacc/1:Invalid identifier: 'x'"},
      {"zk7pragma foo odbc on", "Chunk(zk7pragma:ZK7PRAGMA foo:Identifier_ odbc:Identifier_ on:ON)", ""},
      {"zk7pragma test off", "Chunk(zk7pragma:ZK7PRAGMA test:Identifier_ off:OFF)", ""},
  };
  for (const auto& c : cases) {
    // The parse must succeed even where a message is expected: "5 on" gives a full tree with 5 as
    // Identifier_, plus one yacc message of severity 1.
    EXPECT_TRUE(Parse(c.input)) << c.input << " " << Messages();
    EXPECT_EQ(Tree(true), c.tree) << c.input;
    EXPECT_EQ(Messages(), c.messages) << c.input;
  }
}

TEST(PragmaGrammar, ShapeAndNames) {
  // 39 productions and the accept production; tokens up to 291.
  EXPECT_EQ(Zk7PragmaParser::yyrule_count, 40);
  // Pins the grammar's size, so a grammar change that adds or drops rules or tokens has to update
  // these numbers too.
  EXPECT_EQ(Zk7PragmaParser::yymaxtoken, 291u);
  Zk7PragmaParser p;
  EXPECT_STREQ(p.GetName(), "ZK7PRAGMA");
  EXPECT_EQ(p.GetType(), 2);
  EXPECT_EQ(p.CreateTokenList(), nullptr);
}

// Every word of the table is found, whatever its case, with its token.
TEST(PragmaGrammar, WordTable) {
  // The object is not used by name; it is made because its constructor builds m_ResWordList, which
  // the loop below searches.
  Zk7PragmaParser p;
  unsigned int rows = 0;
  // The table has no stored length: a row with an empty word ends it.
  for (const GLRNAMES* r = Zk7PragmaParser::m_names; r->word[0] != 0; ++r, ++rows) {
    ResWordTable::Iter it;
    it.AttachToCollection(Zk7PragmaParser::m_ResWordList);
    std::string upper = r->word;
    // Upper-cases ASCII letters by arithmetic, 'a' (97) to 'A' (65), so the result does not depend
    // on the locale.
    for (char& ch : upper) ch = static_cast<char>(ch >= 'a' && ch <= 'z' ? ch - 32 : ch);
    const ResWord* w = LookupResWord(it, upper.c_str(), upper.size());
    // Must be an ASSERT: the next lines read through w, so a word that is not found has to end the
    // test here.
    ASSERT_NE(w, nullptr) << r->word;
    EXPECT_EQ(w->token, r->token) << r->word;
    EXPECT_EQ(w->kind, r->type_id) << r->word;
  }
  // Guards the loop itself: an empty word in the middle of the table would end it early with every
  // earlier check passed.
  EXPECT_EQ(rows, 20u);
}

}  // namespace
