// The T-SQL and Sybase lexers: grammar tokens with their texts, token kinds,
// the context rules of T-SQL, comments as chunk tokens and the lexer
// messages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/chunk.h"
#include "model/kind_names.h"
#include "model/message.h"
#include "model/token.h"
#include "parser/anyparser_chunk.h"
#include "parser/anyparser_chunk_fixture.h"
#include "sybase_lexer_probe.h"
#include "tsql_lexer_probe.h"

namespace zk7test {
namespace {
using namespace ZK7NS;

// Runs the lexer probe P over a string, with no parser behind it, and turns the outcome into text
// for comparison. Lex() must come first: it clears and refills the chunk, and Kinds() and
// Messages() then read what that run left there. Lex() shows the tokens a grammar would get and
// Kinds() those stored in the chunk; comments appear only in the second.
template <class P>
struct LexerRun {
  // Declared before chunk, because members are initialised in this order and chunk is taken from
  // it.
  ParserChunk real;
  Chunk* chunk;
  P p;
  // A member copy of the input, so that the characters passed to SetInputStream() live on after
  // Lex() returns.
  std::string text;
  // The number has to suit P: the T-SQL probe is used with 20 and the Sybase probe with 50.
  explicit LexerRun(unsigned int language) : real(language), chunk(real.chunk()) {}

  // Every token as NAME[text] (single characters in quotes), blank-separated.
  std::string Lex(const std::string& t, bool double_quoted = false, const char* prefix = "") {
    text = t;
    // One object lexes many inputs, so the messages and tokens of the last one go first; otherwise
    // Kinds() and Messages() would add up.
    ap_chunk_RemoveMessages(chunk);
    ap_chunk_CleanupAstAndTokens(chunk);
    // Set on each call, so the default arguments undo what an earlier call chose. The marker
    // suffix and the alternate mode are not reset here; a test that changes them must put them
    // back.
    chunk->m_double_quoted_identifier = double_quoted;
    chunk->EditSettings().param_marker_prefix = prefix;
    p.SetCurrentChunk(chunk);
    p.SetInputStream(text.c_str(), text.size());
    p.SetStartLineno(1);
    p.SetStartByteCol(1);
    p.SetUTF8(true);
    p.Init();
    p.Getc();
    std::string out;
    // The bound ends the loop if the lexer does not return 0 for the end of input.
    for (int guard = 0; guard < 100000; ++guard) {
      int tok = p.yylex();
      if (tok == 0) break;
      // Tokens above 256 are named by the probe's table, and the range and null checks guard the
      // lookup. Lower values are the character itself, so 40 becomes '('.
      std::string name = tok > 256 && tok <= static_cast<int>(P::yymaxtoken) && P::yyname[tok]
                             ? P::yyname[tok]
                             : std::string("'") + static_cast<char>(tok) + "'";
      const AnyParserValue& v = p.CurrentValue();
      if (!out.empty()) out += " ";
      out += tok > 256 ? name + "[" + std::string(v.text, v.len) + "]" : name;
    }
    return out;
  }
  // The kinds of the chunk's tokens (comments included), blank-separated.
  std::string Kinds() {
    std::string out;
    for (unsigned int i = 0; i < ap_chunk_TokenCount(chunk); ++i) {
      std::string k = RpNameOfKind(ap_chunk_TokenAt(chunk, i)->GetID());
      if (k.rfind("RPT_", 0) == 0) k = k.substr(4);
      if (!out.empty()) out += " ";
      out += k;
    }
    return out;
  }
  std::string Messages() {
    std::string out;
    for (unsigned int i = 0; i < ap_chunk_MessageCount(chunk); ++i) {
      std::string full = ap_chunk_MessageAt(chunk, i)->m_text.data();
      // Only the last line of a message is kept, so what stands before its last newline is not
      // compared. A message without a newline is used whole.
      std::size_t nl = full.rfind('\n');
      if (!out.empty()) out += "|";
      out += nl == std::string::npos ? full : full.substr(nl + 1);
    }
    return out;
  }
};

struct LexCase {
  const char* input;
  const char* tokens;
};

TEST(TSqlLexer, TokensAndContextRules) {
  LexerRun<TSqlLexerProbe> r(20);
  // A word's token can depend on its neighbours. FROM changes right after SELECT, ALL or DISTINCT,
  // WITH at the start and after ';', BEGIN or AS, and CUBE or ROLLUP before a parenthesis, even
  // across a comment. GROUPING is a keyword before SETS and a plain name before '('. In 1..2 the
  // first dot stands alone and the second starts the decimal .2. A newline after $ ends the money
  // literal, a blank does not.
  const std::vector<LexCase> cases = {
      {"SELECT FROM orders", "SELECT[SELECT] FROM_select_all_distinct[FROM] Identifier[orders]"},
      {"SELECT DISTINCT FROM orders", "SELECT[SELECT] DISTINCT[DISTINCT] FROM_select_all_distinct[FROM] Identifier[orders]"},
      {"SELECT a FROM orders", "SELECT[SELECT] Identifier[a] FROM[FROM] Identifier[orders]"},
      {"WITH c AS (SELECT 1) SELECT 1", "WITH_sc[WITH] Identifier[c] AS[AS] '(' SELECT[SELECT] IntegerLiteral[1] ')' SELECT[SELECT] IntegerLiteral[1]"},
      {"x; /* c */ WITH", "Identifier[x] ';' WITH_sc[WITH]"},
      {"x WITH", "Identifier[x] WITH[WITH]"},
      {"GROUP BY CUBE /* c */ (a)", "GROUP[GROUP] BY[BY] CUBE_leftparen[CUBE] '(' Identifier[a] ')'"},
      {"CUBE a", "CUBE[CUBE] Identifier[a]"},
      {"ROLLUP (a) rollup a", "ROLLUP_leftparen[ROLLUP] '(' Identifier[a] ')' ROLLUP[rollup] Identifier[a]"},
      {"ALL FROM BEGIN WITH AS with", "ALL[ALL] FROM_select_all_distinct[FROM] BEGIN[BEGIN] WITH_sc[WITH] AS[AS] WITH_sc[with]"},
      {"END x ENDPOINT", "END[END] Identifier[x] ENDPOINT[ENDPOINT]"},
      {"GROUPING(a) GROUPING SETS", "Identifier[GROUPING] '(' Identifier[a] ')' GROUPING[GROUPING] SETS[SETS]"},
      {"END CONVERSATION @h END", "END_conversation[END] CONVERSATION[CONVERSATION] AtIdentifier[@h] END[END]"},
      {"@@ROWCOUNT @@rowcount @@myvar @@ @x", "AtAtIdentifier[@@ROWCOUNT] AtAtIdentifier[@@rowcount] AtIdentifier[@@myvar] AtIdentifier[@@] AtIdentifier[@x]"},
      {"l1: SELECT:", "Label[l1] ':' Label[SELECT] ':'"},
      {"a::b OBJECT::x", "Identifier[a] ColonColon[::] Identifier[b] OBJECT[OBJECT] ColonColon[::] Identifier[x]"},
      {"#t ##t a$b#c@d", "CrossIdentifier[#t] CrossCrossIdentifier[##t] Identifier[a$b#c@d]"},
      {"N'abc' 'it''s' \"q\"\"q\"", "StringLiteral[N'abc'] StringLiteral['it''s'] StringLiteral[\"q\"\"q\"]"},
      {"n'x' N\"y\" Nz", "StringLiteral[n'x'] StringLiteral[N\"y\"] Identifier[Nz]"},
      {"12.5 1.5 1e5 1.5E-3 .5e3", "DecimalLiteral[12.5] DecimalLiteral[1.5] FloatLiteral[1e5] FloatLiteral[1.5E-3] FloatLiteral[.5e3]"},
      {"1..2 12abc 7", "IntegerLiteral[1] '.' DecimalLiteral[.2] IntegerLiteral[12] Identifier[abc] IntegerLiteral[7]"},
      {"0x 0x1F 0xAB\\\nCD", "HexDigitLiteral[0x] HexDigitLiteral[0x1F] HexDigitLiteral[0xAB\\\nCD]"},
      {"$12.50 $ -5 $.5 $-", "MoneyLiteral[$12.50] MoneyLiteral[$ -5] MoneyLiteral[$.5] MoneyLiteral[$-]"},
      {"$\n5 $partition $abc $_x", "'$' IntegerLiteral[5] DollarSign_PARTITION[$partition] DollarSignIdentifier[$abc] '$' Identifier[_x]"},
      {"a *= b =* c", "Identifier[a] LeftJoin[*=] Identifier[b] RightJoin[=*] Identifier[c]"},
      {"a!=b", "Identifier[a] '!' Equal[=] Identifier[b]"},
      {"a += 1 %%x %% <> <= >= || >>", "Identifier[a] PlusAndAssign[+=] IntegerLiteral[1] PercentPercentIdentifier[%%x] UnknownToken[%%] NotEqual[<>] LessThanOrEqual[<=] GreaterThanOrEqual[>=] '|' '|' GreaterThan[>] GreaterThan[>]"},
      {"[a]]b] select delete TOP", "Identifier[[a]]b]] SELECT[select] DELETE_[delete] TOP_[TOP]"},
      {"{ } ? `", "'{' '}' '?' '`'"},
  };
  for (const LexCase& c : cases) EXPECT_EQ(r.Lex(c.input), c.tokens) << c.input;
  // With double_quoted off the same text is a string literal, as the table shows.
  EXPECT_EQ(r.Lex("\"q\"\"q\"", true), "Identifier[\"q\"\"q\"]");
  // With double-quoted names an N before a double quote is a name of its own.
  EXPECT_EQ(r.Lex("N\"q\" N'x'", true), "Identifier[N] Identifier[\"q\"] StringLiteral[N'x']");
  EXPECT_EQ(r.Lex("zk7_stop_parsing_here"), "ZK7_STOP_PARSING_HERE[zk7_stop_parsing_here]");
}

TEST(TSqlLexer, KindsCommentsAndMarkers) {
  LexerRun<TSqlLexerProbe> r(20);
  EXPECT_EQ(r.Lex("/* a /* b */ c */ x -- d"), "Identifier[x]");
  EXPECT_EQ(r.Kinds(), "BlockLeadingCommentField Identifier_ DashTrailingCommentField");
  EXPECT_EQ(r.Lex("GROUPING(a) $rowguid ?p", false, "?"), "Identifier[GROUPING] '(' Identifier[a] ')' DollarSign_ROWGUID[$rowguid] BindIdentifier[?p]");
  // Stored kinds have names apart from the grammar's: the token DollarSign_ROWGUID is kept as
  // Dlr_ROWGUID and '(' as LeftParen.
  EXPECT_EQ(r.Kinds(), "Identifier_ LeftParen Identifier_ RightParen Dlr_ROWGUID BindIdentifier");
  EXPECT_EQ(r.Lex("select N'x' 0x1 $5 [a]"), "SELECT[select] StringLiteral[N'x'] HexDigitLiteral[0x1] MoneyLiteral[$5] Identifier[[a]]");
  EXPECT_EQ(r.Kinds(), "SELECT StringLiteral HexDigitLiteral MoneyLiteral Identifier_");
}

TEST(TSqlLexer, Messages) {
  LexerRun<TSqlLexerProbe> r(20);
  struct MessageCase {
    std::string input;
    // Null means that the tokens are not compared, as for the very long inputs.
    const char* tokens;
    std::string messages;
  };
  // One length on each side of the limit: 1000 characters pass silently, 1001 are reported.
  const std::string w1001(1001, 'w'), w1000(1000, 'w');
  const std::vector<MessageCase> cases = {
      {"'abc", "StringLiteral['abc]", "Unbalanced string literal near end of chunk"},
      {"[abc", "Identifier[[abc]", "Unbalanced bracketed identifier near end of chunk"},
      {"x /* abc", "Identifier[x]", "Unbalanced comment near end of chunk"},
      {"[" + std::string(1001, 'i') + "]", nullptr, "Identifier too long"},
      {w1001, nullptr, "Token too long: '" + w1001 + "...'"},
      {w1000, nullptr, ""},
  };
  for (const MessageCase& c : cases) {
    std::string tokens = r.Lex(c.input);
    if (c.tokens != nullptr) {
      EXPECT_EQ(tokens, c.tokens) << c.input;
    }
    EXPECT_EQ(r.Messages(), c.messages) << c.input.substr(0, 40);
  }
  EXPECT_EQ(r.Lex("\"abc", true), "Identifier[\"abc]");
  EXPECT_EQ(r.Messages(), "Unbalanced quoted identifier near end of chunk");
  // A parameter marker whose suffix never comes.
  r.chunk->EditSettings().param_marker_suffix = "}";
  EXPECT_EQ(r.Lex("{abc", false, "{"), "BindIdentifier[{abc]");
  EXPECT_EQ(r.Messages(), "Unbalanced parameter marker near end of chunk");
  r.chunk->EditSettings().param_marker_suffix = "";
}

TEST(TSqlLexer, AlternateModeMakesNoCommentTokens) {
  LexerRun<SybaseLexerProbe> r(50);
  r.chunk->m_alternate_mode = true;
  EXPECT_EQ(r.Lex("-- a\nx /* b */"), "Identifier[x]");
  r.chunk->m_alternate_mode = false;
  // The empty result covers x as well as the comments: lexed in alternate mode, it was returned as
  // a token but not stored in the chunk.
  EXPECT_EQ(r.Kinds(), "");
}

TEST(SybaseLexer, OperatorsAndNoContextRules) {
  LexerRun<SybaseLexerProbe> r(50);
  // Sybase joins and splits other signs than T-SQL: || and >> are single tokens here, while += and
  // %% fall apart. Neither FROM after SELECT nor WITH after ';' changes its token.
  const std::vector<LexCase> cases = {
      {"a||b x >> 2 x > > 2", "Identifier[a] Cat[||] Identifier[b] Identifier[x] GreaterThanGreaterThan[>>] IntegerLiteral[2] Identifier[x] GreaterThan[>] GreaterThan[>] IntegerLiteral[2]"},
      {"a += 1 a != b *= =*", "Identifier[a] '+' Equal[=] IntegerLiteral[1] Identifier[a] '!' Equal[=] Identifier[b] LeftJoin[*=] RightJoin[=*]"},
      {"{ } %%", "'{' '}' '%' '%'"},
      {"$partition $12.50", "DollarSignIdentifier[$partition] MoneyLiteral[$12.50]"},
      {"SELECT FROM t; WITH", "SELECT[SELECT] FROM[FROM] Identifier[t] ';' WITH[WITH]"},
      {"@@rowcount @@myvar true min", "AtAtIdentifier[@@rowcount] AtIdentifier[@@myvar] TRUE_[true] MIN_[min]"},
  };
  for (const LexCase& c : cases) EXPECT_EQ(r.Lex(c.input), c.tokens) << c.input;
  r.Lex("{");
  EXPECT_EQ(r.Kinds(), "OtherCharacter");
}

}  // namespace
}  // namespace zk7test
