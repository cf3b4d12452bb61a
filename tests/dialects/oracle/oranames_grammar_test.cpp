// The network-names deep parser: its lexer, the entry and parameter trees,
// the re-typed keywords and numbers, the warnings with their texts, the
// identifier fallback, directives and syntax errors with expected tokens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialects/clean_tree_shapes.h"
#include "dialects/oracle/oranames_keywords.h"
#include "dialects/oracle/oranames_parser.h"
#include "dialects/oracle/oranames_tokens.h"
#include "model/chunk.h"
#include "model/chunklist.h"
#include "model/kind_names.h"
#include "model/message.h"
#include "model/node.h"
#include "model/shell.h"
#include "model/token.h"
#include "model/version_dep.h"
#include "parser/anyparser_chunk.h"
#include "parser/anyparser_chunk_fixture.h"

namespace zk7test {
namespace {
using namespace ZK7NS;

// Shared by the tests below: a parser, two chunks and helpers that turn results into flat strings
// to compare. Parse or Lexed comes first, since both go through Reset; Tokens, Tree, Messages,
// Notes and Value then read what the last parse left in chunk, so a second Parse discards the
// results of the first.
struct NamesFixture : ::testing::Test {
  zk7test::ParserChunk real{12};
  // A chunk of a list whose 8-bit text is not UTF-8.
  Shell shell8{12, false};
  // Initialisers run in declaration order, so shell8 has to stand above list8, list8 above chunk8,
  // and real above chunk.
  ChunkList* list8 = shell8.SeparateChunks(0, "x", 0);
  Chunk* chunk8 = list8->CreateChunk();
  // The chunk the helpers read. Reset picks it anew from utf8, so a pointer taken before a Reset
  // may name the other chunk afterwards.
  Chunk* chunk = real.chunk();
  OranamesParser p;
  // The input is kept in the fixture because the parser is handed a raw pointer into it; a
  // temporary passed to Parse would be gone while the helpers still run.
  std::string text;
  bool utf8 = true;  // the text is UTF-8 (else: chunk8, a byte a character)

  // The destructor body runs before the members are destroyed, so list8 is deleted while shell8,
  // which made it, still exists.
  ~NamesFixture() override { list8->Delete(); }
  // Prepares chunk and parser for one text. It reads utf8 both to choose the chunk and to set the
  // parser's mode, so a test has to set that flag before calling Parse or Lexed.
  void Reset(const std::string& t) {
    text = t;
    chunk = utf8 ? real.chunk() : chunk8;
    // One chunk serves many cases in a loop. Without clearing messages, tree and tokens here, an
    // expected empty message list would fail on leftovers of the case before.
    ap_chunk_RemoveMessages(chunk);
    ap_chunk_CleanupAstAndTokens(chunk);
    chunk->m_type = 1170;
    p.SetCurrentChunk(chunk);
    p.SetInputStream(text.c_str(), text.size());
    // Line and column start at 1 again for each text, so positions don't run on from the previous
    // one.
    p.SetStartLineno(1);
    p.SetStartByteCol(1);
    p.SetUTF8(utf8);
  }
  // Runs a full parse and returns the parser's verdict. True doesn't mean there are no messages:
  // warnings, and even severity 1 messages about invalid identifiers, come with a true result. The
  // tree shape check runs after failed parses too, with the verdict passed along.
  bool Parse(const std::string& t) {
    Reset(t);
    bool ok = p.DeepParse(false, chunk, 0);
    zk7test::ExpectCleanTreeShapes(chunk, ok, t);
    return ok;
  }
  // The chunk's tokens as text/KIND (without RPT_), blank-separated.
  std::string Tokens() {
    std::string out;
    for (unsigned int i = 0; i < ap_chunk_TokenCount(chunk); ++i) {
      Token* t = ap_chunk_TokenAt(chunk, i);
      std::string k = RpNameOfKind(t->GetID());
      if (k.rfind("RPT_", 0) == 0) k = k.substr(4);
      if (!out.empty()) out += " ";
      out += std::string(t->GetTextPtr(), t->GetTextLength()) + "/" + k;
    }
    return out;
  }
  // Writes a subtree as Name(child child ...), recursively. A childless node of a kind below 40001
  // is written as the text of its first token; other childless nodes keep their name and empty
  // parentheses, as in "Chunk()". "-" stands for no node and "?" for a leaf without a token.
  // Parentheses from the input look the same as those added here, so expected strings need careful
  // counting.
  std::string Shape(const Node* n) const {
    if (n == nullptr) return "-";
    unsigned int k = n->GetID();
    if (n->GetChildCount() == 0 && k < 40001) {
      Token* t = n->GetFirstToken();
      return t != nullptr ? std::string(t->GetTextPtr(), t->GetTextLength()) : "?";
    }
    std::string s = RpNameOfKind(k);
    if (s.rfind("RPN_", 0) == 0) s = s.substr(4);
    s += "(";
    unsigned int i = 0;
    for (Node* ch = n->GetFirstChildNode(); ch != nullptr; ch = ch->GetNextSibling(), ++i)
      s += (i ? " " : "") + Shape(ch);
    return s + ")";
  }
  std::string Tree() { return Shape(ap_chunk_Root(chunk)); }
  // What the lexer returns for the text, as text/number, blank-separated.
  std::string Lexed(const std::string& t) {
    Reset(t);
    p.Init();
    p.ReadCharacter();
    std::string out;
    for (int n = p.yylex1(); n != 0; n = p.yylex1()) {
      if (!out.empty()) out += " ";
      out += std::string(p.CurrentValue().text, p.CurrentValue().len) + "/" + std::to_string(n);
    }
    return out;
  }
  // Messages as severity:source:text (last line of the text), "|"-separated.
  std::string Messages() {
    std::string out;
    for (unsigned int i = 0; i < ap_chunk_MessageCount(chunk); ++i) {
      Message* m = ap_chunk_MessageAt(chunk, i);
      std::string full = m->m_text.data();
      std::size_t nl = full.rfind('\n');
      // A text without a line break is taken whole; otherwise everything up to the last break is
      // dropped. The cut comes before {etl} is filled in, so the inserted list can't affect it.
      std::string line = nl == std::string::npos ? full : full.substr(nl + 1);
      std::size_t etl = line.find("{etl}");
      // The 5 is the length of "{etl}". The list of expected tokens is not in the stored text but
      // asked from the message, which is how "Expecting: )" comes about.
      if (etl != std::string::npos) line.replace(etl, 5, m->MakeExpectedTokenListText().data());
      if (!out.empty()) out += "|";
      out += std::to_string(m->GetSeverity()) + ":" + std::string(m->m_source.data()) + ":" + line;
    }
    return out;
  }
  // Version notes in pre-order as supported/text[holder kind].
  std::string Notes() {
    std::string out;
    Node* root = ap_chunk_Root(chunk);
    // The walk is bounded by root, and a node with several notes contributes one part for each, in
    // list order.
    for (Node* n = root; n != nullptr; n = root->NextInSubtree(n, true)) {
      for (VersionDependency* d = n->GetFirstDependency(); d != nullptr; d = d->GetNext(0)) {
        if (!out.empty()) out += "|";
        out += std::string(d->m_supported.data()) + "/" + d->m_text.data() + "[" + RpNameOfKind(n->GetID()) + "]";
      }
    }
    return out;
  }
  // The part of the tree below Chunk(StmtList(Stmt(TnsNameDefinition(Parameters(ParamName(...) ( ... ))))).
  std::string Value() {
    std::string t = Tree();
    const std::string frame = "Chunk(StmtList(Stmt(TnsNameDefinition(Parameters(";
    if (t.compare(0, frame.size(), frame) != 0) return t;
    // The first " ( " is the entry's outer parenthesis, right after its ParamName; those further
    // in come later in the string.
    std::size_t open = t.find(" ( ");
    if (open == std::string::npos) return t;
    // Skips the 3 characters of " ( " and drops 7 at the end: a blank, the entry's closing
    // parenthesis token, and the five that Shape adds for Parameters, TnsNameDefinition, Stmt,
    // StmtList and Chunk.
    return t.substr(open + 3, t.size() - open - 3 - std::string(" ))))))").size());
  }
};

// Shows the two forms a value can take: TCP is a keyword of its own and appears as a bare leaf,
// while h, s and 1521 are wrapped in QName.
TEST_F(NamesFixture, ExampleEntryBuildsTheParameterTree) {
  EXPECT_TRUE(Parse("A = (DESCRIPTION = (ADDRESS = (PROTOCOL = TCP)(HOST = h)(PORT = 1521))"
                    "(CONNECT_DATA = (SID = s)))"));
  EXPECT_EQ(Tree(),
            "Chunk(StmtList(Stmt(TnsNameDefinition(Parameters(ParamName(QName(A) =) ( "
            "Param(ParamName(QName(DESCRIPTION) =) ParamList("
            "( Param(ParamName(QName(ADDRESS) =) ParamList("
            "( Param(ParamName(QName(PROTOCOL) =) TCP) ) "
            "( Param(ParamName(QName(HOST) =) QName(h)) ) "
            "( Param(ParamName(QName(PORT) =) QName(1521)) ))) ) "
            "( Param(ParamName(QName(CONNECT_DATA) =) ParamList("
            "( Param(ParamName(QName(SID) =) QName(s)) ))) ))) ))))))");
  // Words used as parameter names are re-typed to KeywordIdentifier, yet TCP as a value keeps its
  // own kind. The entry name A and the free values become Identifier_, and 1521 an IntegerLiteral.
  EXPECT_EQ(Tokens(),
            "A/Identifier_ =/Equal (/LeftParen DESCRIPTION/KeywordIdentifier =/Equal (/LeftParen "
            "ADDRESS/KeywordIdentifier =/Equal (/LeftParen PROTOCOL/KeywordIdentifier =/Equal TCP/TCP )/RightParen "
            "(/LeftParen HOST/KeywordIdentifier =/Equal h/Identifier_ )/RightParen (/LeftParen "
            "PORT/KeywordIdentifier =/Equal 1521/IntegerLiteral )/RightParen )/RightParen (/LeftParen "
            "CONNECT_DATA/KeywordIdentifier =/Equal (/LeftParen SID/KeywordIdentifier =/Equal s/Identifier_ "
            ")/RightParen )/RightParen )/RightParen");
  EXPECT_EQ(Messages(), "");
}

// One row of the table below. Messages are joined with "|" when a case yields more than one, and
// an empty string demands that there be none.
struct ValueCase {
  std::string entry;     // the text after "A = "
  std::string value;     // the tree below the entry's outermost parentheses
  std::string messages;  // severity:source:text
};

TEST_F(NamesFixture, ParameterValuesAndTheirWarnings) {
  // In the expected trees a doubled QName(QName(HOST)) marks a parameter not known in its group,
  // matching the "Unknown" warning. Fixed values such as on, dedicated or select are bare leaves.
  // Quotes stay part of a leaf's text, and a value of several words, b c, is one QName with two
  // leaves.
  const std::vector<ValueCase> cases = {
      {"(ADDRESS = (PORT = 15a1))", "Param(ParamName(QName(ADDRESS) =) ParamList(( Param(ParamName(QName(PORT) =) QName(15a1)) )))",
       "2:yacc Oranames:Probably wrong value for the parameter: 15a1"},
      {"(ADDRESS = (PORT = \"1521\"))",
       "Param(ParamName(QName(ADDRESS) =) ParamList(( Param(ParamName(QName(PORT) =) QName(\"1521\")) )))", ""},
      // An odd number of double quotes warns, and what is left warns again.
      {"(ADDRESS = (PORT = 15\"))", "Param(ParamName(QName(ADDRESS) =) ParamList(( Param(ParamName(QName(PORT) =) QName(15\")) )))",
       "2:yacc Oranames:Probably wrong value for the parameter: 15\"|2:yacc Oranames:Probably wrong value for the parameter: 15\""},
      // A keyword as a value is a name, silently.
      {"(DESCRIPTION = (ADDRESS = (HOST = host)) (CONNECT_DATA = (SERVICE_NAME = test)))",
       "Param(ParamName(QName(DESCRIPTION) =) ParamList(( Param(ParamName(QName(ADDRESS) =) ParamList(( "
       "Param(ParamName(QName(HOST) =) QName(host)) ))) ) ( Param(ParamName(QName(CONNECT_DATA) =) ParamList(( "
       "Param(ParamName(QName(SERVICE_NAME) =) QName(test)) ))) )))",
       ""},
      // A known keyword in the wrong group is an unknown parameter.
      {"(DESCRIPTION = (CONNECT_DATA = (HOST = x)))",
       "Param(ParamName(QName(DESCRIPTION) =) ParamList(( Param(ParamName(QName(CONNECT_DATA) =) ParamList(( "
       "Param(ParamName(QName(QName(HOST)) =) QName(x)) ))) )))",
       "2:yacc Oranames:Unknown or undocumented parameter, check spelling"},
      // The buffer sizes close an address in either order; first they are unknown.
      {"(ADDRESS = (HOST = h)(SEND_BUF_SIZE = 1)(RECV_BUF_SIZE = 2))",
       "Param(ParamName(QName(ADDRESS) =) ParamList(( Param(ParamName(QName(HOST) =) QName(h)) ) ( "
       "Param(ParamName(QName(SEND_BUF_SIZE) =) QName(1)) ) ( Param(ParamName(QName(RECV_BUF_SIZE) =) QName(2)) )))",
       ""},
      {"(ADDRESS = (RECV_BUF_SIZE = 2)(HOST = h))",
       "Param(ParamName(QName(ADDRESS) =) ParamList(( Param(ParamName(QName(QName(RECV_BUF_SIZE)) =) QName(2)) ) ( "
       "Param(ParamName(QName(HOST) =) QName(h)) )))",
       "2:yacc Oranames:Unknown or undocumented parameter, check spelling"},
      // Multi-word names, string literals, fixed values and yes-no values.
      {"(DESCRIPTION = (FAILOVER = on)(SECURITY = (SSL_SERVER_CERT_DN = \"cn=x, o=y\"))"
       "(CONNECT_DATA = (SERVER = dedicated)(FAILOVER_MODE = (TYPE = select)(METHOD = basic)(BACKUP = b c))))",
       "Param(ParamName(QName(DESCRIPTION) =) ParamList(( Param(ParamName(QName(FAILOVER) =) on) ) ( "
       "Param(ParamName(QName(SECURITY) =) ParamList(( Param(ParamName(QName(SSL_SERVER_CERT_DN) =) QName(\"cn=x, o=y\")) ))) ) ( "
       "Param(ParamName(QName(CONNECT_DATA) =) ParamList(( Param(ParamName(QName(SERVER) =) dedicated) ) ( "
       "Param(ParamName(QName(FAILOVER_MODE) =) ParamList(( Param(ParamName(QName(TYPE) =) select) ) ( "
       "Param(ParamName(QName(METHOD) =) basic) ) ( Param(ParamName(QName(BACKUP) =) QName(b c)) ))) ))) )))",
       ""},
      {"(ADDRESS = (KEY = 'it''s'))",
       "Param(ParamName(QName(ADDRESS) =) ParamList(( Param(ParamName(QName(KEY) =) QName('it''s')) )))", ""},
  };
  for (const ValueCase& c : cases) {
    // The prefix supplies the entry name that Value expects in the frame. The verdict is not
    // checked here; a failed parse would show up in the tree or the messages.
    Parse("A = " + c.entry);
    EXPECT_EQ(Value(), c.value) << c.entry;
    EXPECT_EQ(Messages(), c.messages) << c.entry;
  }
}

// The quoted number stays an identifier although it draws no warning in the table above; 15a1
// stays one too and is warned about. Searching for a substring is enough because Parse clears the
// earlier tokens.
TEST_F(NamesFixture, NumbersOfDigitsOnlyBecomeIntegers) {
  Parse("A = (ADDRESS = (PORT = 1521))");
  EXPECT_NE(Tokens().find("1521/IntegerLiteral"), std::string::npos);
  Parse("A = (ADDRESS = (PORT = \"1521\"))");
  EXPECT_NE(Tokens().find("\"1521\"/Identifier_"), std::string::npos);
  Parse("A = (ADDRESS = (PORT = 15a1))");
  EXPECT_NE(Tokens().find("15a1/Identifier_"), std::string::npos);
}

TEST_F(NamesFixture, RetriesOfADescriptionCarryTheScanNote) {
  Parse("A = (DESCRIPTION = (RETRIES = 3)(ADDRESS = (HOST = h)))");
  // The note hangs on the ParamList holding the parameter, not on the parameter's own node.
  EXPECT_EQ(Notes(), "11g SCAN/RETRIES[RPN_ParamList]");
  EXPECT_EQ(Messages(), "");
  // The same word inside FAILOVER_MODE carries no note, so the note depends on the enclosing group
  // and not on the keyword alone.
  Parse("A = (DESCRIPTION = (ADDRESS = (HOST = h))(CONNECT_DATA = (FAILOVER_MODE = (RETRIES = 3)(DELAY = 5))))");
  EXPECT_EQ(Notes(), "");
  EXPECT_EQ(Messages(), "");
}

// A doubtful entry name gives a severity 2 warning and the parse still succeeds. The comparison
// with parameter names ignores case and double quotes, as "Port" shows, and a dot in a name is
// accepted.
TEST_F(NamesFixture, EntryNameWarnings) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"a^b = (ADDRESS = (HOST = h))", "2:yacc Oranames:TNSName contains wrong characters -> a^b"},
      {"A,B = (ADDRESS = (HOST = h))", "2:yacc Oranames:TNSName contains wrong characters -> A,B"},
      {"ADDRESS = (ADDRESS = (HOST = h))",
       "2:yacc Oranames:NetService name is equal to parameter name keyword. Probably wrong entry detected."},
      {"\"Port\" = (ADDRESS = (HOST = h))",
       "2:yacc Oranames:NetService name is equal to parameter name keyword. Probably wrong entry detected."},
      {"ORCL.WORLD = (ADDRESS = (HOST = h))", ""},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(Parse(c.first)) << c.first;
    EXPECT_EQ(Messages(), c.second) << c.first;
  }
  // A glued entry: the name is "(DESCRIPTION".
  EXPECT_TRUE(Parse("(DESCRIPTION = (ADDRESS = (HOST = h))"));
  EXPECT_EQ(Messages(), "2:yacc Oranames:Check the file at the position, probably glued or lost tnsname detected.");
}

TEST_F(NamesFixture, IdentifierFallbackTakesStrayTokensAsNames) {
  Parse("A = (ADDRESS = (HOST = ) (PORT = 1))");
  // Reads as QName( followed by the five leaves ")", "(", "PORT", "=" and "1", then Shape's own
  // closing parenthesis. The value of HOST swallows everything up to the second last parenthesis
  // of the text, which then closes HOST, and the last one closes ADDRESS.
  EXPECT_EQ(Value(),
            "Param(ParamName(QName(ADDRESS) =) ParamList(( Param(ParamName(QName(HOST) =) QName() ( PORT = 1)) )))");
  // Three of the five swallowed tokens are reported. PORT and 1 can pass as names and add no
  // message; PORT is re-typed from keyword to identifier, as the next check shows.
  EXPECT_EQ(Messages(),
            "1:yacc Oranames:Invalid identifier: )|1:yacc Oranames:Invalid identifier: (|"
            "1:yacc Oranames:Invalid identifier: =");
  EXPECT_NE(Tokens().find("PORT/Identifier_"), std::string::npos);
}

TEST_F(NamesFixture, SyntaxErrorsListTheExpectedTokens) {
  // Expected tokens are separated by two blanks. The third case fails at HOST, after the
  // parenthesis is already read, so ")" is not in its list; the last one ends after a complete
  // parameter, where another "(" or the closing ")" could follow. The fourth shows that a chunk
  // holds one entry.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"A = (ADDRESS = (PORT = 1521 1522))", "1:yacc Oranames:Expecting: )"},
      {"A = (X)", "1:yacc Oranames:Expecting: ADDRESS  DESCRIPTION  DESCRIPTION_LIST"},
      {"A = (ADDRESS = (HOST = h)(SEND_BUF_SIZE = 1)(HOST = x))", "1:yacc Oranames:Expecting: RECV_BUF_SIZE"},
      {"A = (ADDRESS = (HOST = h))\nB = (ADDRESS = (HOST = h))", "1:yacc Oranames:Expecting: end-of-input"},
      {"A = (ADDRESS = (HOST = h)", "1:yacc Oranames:Expecting: (  )"},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(Parse(c.first)) << c.first;
    EXPECT_EQ(Messages(), c.second) << c.first;
  }
}

TEST_F(NamesFixture, LexerErrors) {
  Parse("A = (ADDRESS = (HOST = 'open))");
  // Only the first message is compared, since the unclosed literal takes the closing parentheses
  // with it and further messages may follow. Without a "|" the find gives npos and substr returns
  // the whole string.
  EXPECT_EQ(Messages().substr(0, Messages().find('|')), "1:lexer Oranames:Unbalanced string literal near end of chunk");
  // 1500 characters exceed the lexer's limit for a token. The message quotes the first 1001 of
  // them and adds dots, but the token in the chunk keeps its full length and the parse succeeds.
  const std::string word(1500, 'w');
  EXPECT_TRUE(Parse("A = (ADDRESS = (HOST = " + word + "))"));
  EXPECT_EQ(Messages(), "1:lexer Oranames:Token too long: '" + word.substr(0, 1001) + "...'");
  EXPECT_NE(Tokens().find(word + "/Identifier_"), std::string::npos);
}

// A character that no token starts with is a token of its own, numbered
// by its first byte. In UTF-8 text it holds all of its bytes; a sequence cut
// short (by the end, or by a byte that continues nothing) is one token of
// what there is of it, which the chunk reports as an encoding error (once
// in a parse, however many such tokens it holds). In 8-bit text each byte is
// a character, but bytes that form a UTF-8 character are one token still; a
// sequence cut short is a token a byte.
TEST_F(NamesFixture, OtherCharactersAreWholeInUtf8Text) {
  // Characters of 3, 2 and 4 bytes. The cut forms below lack their last byte, so they start a
  // sequence properly and never complete it.
  const std::string dot = "\xe2\x97\x8f", e_acute = "\xc3\xa9", smiley = "\xf0\x9f\x98\x80";
  const std::string cut_smiley = smiley.substr(0, 3), cut_dot = dot.substr(0, 2);
  const std::string utf_error = "|1:chunk:Found UTF encoding error in input text";
  // The lexed and tokens columns hold just what follows the common start "a = (x ", which the loop
  // puts in front again.
  const struct {
    std::string text;
    bool utf8;
    std::string lexed;   // after "a/344 =/260 (/40 x/345 "
    std::string tokens;  // after "a/Identifier_ =/Equal (/LeftParen x/Identifier_ "
    std::string more;    // messages after the syntax error at x
  } cases[] = {
      {"a = (x " + dot + ")", true, dot + "/226 )/41", dot + "/OtherCharacter )/RightParen", ""},
      {"a = (x " + e_acute + ")", true, e_acute + "/195 )/41", e_acute + "/OtherCharacter )/RightParen", ""},
      {"a = (x " + smiley + ")", true, smiley + "/240 )/41", smiley + "/OtherCharacter )/RightParen", ""},
      {"a = (x ^)", true, "^/94 )/41", "^/OtherCharacter )/RightParen", ""},
      {"a = (x " + dot + e_acute, true, dot + "/226 " + e_acute + "/195",
       dot + "/OtherCharacter " + e_acute + "/OtherCharacter", ""},
      {"a = (x " + cut_smiley, true, cut_smiley + "/240", cut_smiley + "/OtherCharacter", utf_error},
      {"a = (x " + cut_dot + ")", true, cut_dot + "/226 )/41", cut_dot + "/OtherCharacter )/RightParen", utf_error},
      {"a = (x \x8f\x8f)", true, "\x8f/143 \x8f/143 )/41",
       "\x8f/OtherCharacter \x8f/OtherCharacter )/RightParen", utf_error},
      {"a = (x " + e_acute + ")", false, e_acute + "/195 )/41", e_acute + "/OtherCharacter )/RightParen", ""},
      {"a = (x " + cut_smiley, false, "\xf0/240 \x9f/159 \x98/152",
       "\xf0/OtherCharacter \x9f/OtherCharacter \x98/OtherCharacter", ""},
  };
  for (const auto& c : cases) {
    // Has to be set before Lexed, because Reset reads it to choose the chunk and the decoding.
    utf8 = c.utf8;
    // The number is the first byte's value: 0xe2 gives 226, 0xc3 gives 195. The cut smiley is one
    // token 240 in UTF-8 mode, but 240, 159 and 152 in 8-bit mode. The names a and x get different
    // numbers, 344 and 345, so the lexer tells an entry name from a later one by its place.
    EXPECT_EQ(Lexed(c.text), "a/344 =/260 (/40 x/345 " + c.lexed) << c.text;
    EXPECT_FALSE(Parse(c.text)) << c.text;
    // The syntax error is at x, yet the tokens after it are expected too: a failed parse still
    // leaves the rest of the text tokenised in the chunk.
    EXPECT_EQ(Tokens(), "a/Identifier_ =/Equal (/LeftParen x/Identifier_ " + c.tokens) << c.text;
    // The encoding error comes from the chunk and follows the syntax error in the list. Two stray
    // \x8f bytes make two tokens but one such message.
    EXPECT_EQ(Messages(), "1:yacc Oranames:Expecting: ADDRESS  DESCRIPTION  DESCRIPTION_LIST" + c.more) << c.text;
  }
  // Where a name is expected, the whole character is the invalid identifier.
  utf8 = true;
  for (const std::string& ch : {dot, smiley}) {
    // The fallback accepts the character as a name, so the result is true in spite of the severity
    // 1 message.
    EXPECT_TRUE(Parse("A = (ADDRESS = (HOST = " + ch + "))")) << ch;
    EXPECT_EQ(Messages(), "1:yacc Oranames:Invalid identifier: " + ch) << ch;
    EXPECT_NE(Tokens().find(" " + ch + "/Identifier_ )/RightParen )/RightParen"), std::string::npos) << Tokens();
  }
}

// Text holding nothing but comments parses to an empty Chunk node. A comment on a line of its own
// is a leading one; one after other tokens on its line is trailing, and it may stand in the middle
// of an entry without disturbing the parse.
TEST_F(NamesFixture, CommentsBecomeCommentTokens) {
  EXPECT_TRUE(Parse("# only a comment\n# and another"));
  EXPECT_EQ(Tree(), "Chunk()");
  EXPECT_EQ(Tokens(), "# only a comment/HashLeadingCommentField # and another/HashLeadingCommentField");
  EXPECT_TRUE(Parse("A = (ADDRESS = (HOST = h) # the host\n)"));
  EXPECT_EQ(Tokens().find("# the host/HashTrailingCommentField") != std::string::npos, true);
  EXPECT_EQ(Messages(), "");
}

TEST_F(NamesFixture, DirectiveGeneratesItsMessage) {
  // The word after severity sets the number of the message: error 1, warning 2, info 3, test 4.
  // Case doesn't matter, and a trailing comment is allowed. Even severity = error leaves the parse
  // result true.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"zk7pragma generate_message severity = warning", "2:zk7pragma Oranames:ZK7PRAGMA generated syntax message with severity WARNING"},
      {"ZK7PRAGMA GENERATE_MESSAGE SEVERITY = error", "1:zk7pragma Oranames:ZK7PRAGMA generated syntax message with severity ERROR"},
      {"zk7pragma generate_message severity = info # why", "3:zk7pragma Oranames:ZK7PRAGMA generated syntax message with severity INFO"},
      {"zk7pragma generate_message severity = test", "4:zk7pragma Oranames:ZK7PRAGMA generated syntax message with severity TEST"},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(Parse(c.first)) << c.first;
    EXPECT_EQ(Messages(), c.second) << c.first;
  }
  // Looks at the tree of the loop's last case, so reordering the table changes what is expected
  // here. The leaves keep the spelling of the input.
  EXPECT_EQ(Tree(), "Chunk(StmtList(Stmt(ZK7Pragma(zk7pragma generate_message severity = test))))");
  // The first word alone commits the parser to a directive, so the error names the word that has
  // to follow it and not an entry.
  EXPECT_FALSE(Parse("zk7pragma anything"));
  EXPECT_EQ(Messages(), "1:yacc Oranames:Expecting: GENERATE_MESSAGE");
}

TEST_F(NamesFixture, ClassConstantsAndKeywordTable) {
  EXPECT_EQ(p.GetType(), 2);
  EXPECT_STREQ(p.GetName(), "ORANAMES");
  // Fixed token numbers are checked here and below because other tests compare raw numbers, such
  // as 344 for an entry name in Lexed. A grammar change that renumbers terminals shows up here
  // first.
  EXPECT_EQ(static_cast<int>(OranamesParser::yymaxtoken), 348);
  EXPECT_STREQ(oranames_keyword_rows[0].word, "plomba");
  EXPECT_EQ(oranames_keyword_rows[0].token, NTOK_PLOMBA);
  // The row at index ORANAMES_KEYWORD_COUNT ends the table with an empty word, so the array is one
  // row longer than the count and the loop below stops before it.
  EXPECT_STREQ(oranames_keyword_rows[ORANAMES_KEYWORD_COUNT].word, "");
  // Every row's token is its terminal in the grammar's name table.
  for (unsigned int i = 0; i < ORANAMES_KEYWORD_COUNT; ++i) {
    const GLRNAMES& r = oranames_keyword_rows[i];
    std::string upper;
    // Table words are turned to upper case by hand, for a to z alone: 'a' is 97 and becomes 65,
    // while digits and underscores pass unchanged.
    for (const char* c = r.word; *c != 0; ++c) upper += static_cast<char>(*c >= 'a' && *c <= 'z' ? *c - 32 : *c);
    std::string name = OranamesParser::yyname[r.token];
    // A terminal may carry a trailing underscore after the keyword's name, so both spellings are
    // accepted.
    EXPECT_TRUE(name == upper || name == upper + "_") << r.word;
    EXPECT_EQ(r.flags, 0u);
  }
  EXPECT_EQ(NTOK_ZK7PRAGMA, 312);
  EXPECT_EQ(NTOK_NetServiceNameIdentifier, 344);
}

}  // namespace
}  // namespace zk7test
