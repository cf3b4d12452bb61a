// The Oracle lexer: literal forms, q-quotes, hex and numeric literals,
// substitution variables, names and keyword re-typing, comments, the CASE
// forward scan and conditional compilation, as terminals with their texts.
#include <gtest/gtest.h>

#include <string>

#include "dialects/oracle/ora_parser.h"
#include "model/message.h"
#include "model/token.h"
#include "parser/anyparser_chunk.h"
#include "parser/anyparser_chunk_fixture.h"

using namespace ZK7NS;

namespace {

// Drives the lexer by itself, without the grammar, and turns what it yields into strings to
// compare. Lex resets the chunk, feeds the text and calls yylex until it returns 0. Problems and
// set-aside comments do not come out of that loop but land in the chunk, where Messages and
// Comments read them afterwards, so both describe the latest Lex call. Chunk settings such as
// m_type stay as a test sets them, which makes the order of calls inside a test matter.
struct OraLexer : ::testing::Test {
  zk7test::ParserChunk real{10};
  Chunk* chunk = real.chunk();
  OraParser p;
  std::string text;

  // Every terminal of the text as NAME[text], blank-separated.
  std::string Lex(const std::string& t, bool cc_comments = false, bool plsql = false) {
    // The stream gets a bare pointer and a length, so the text is copied into the fixture first; a
    // temporary passed as t is gone once Lex has returned.
    text = t;
    ap_chunk_RemoveMessages(chunk);
    ap_chunk_CleanupAstAndTokens(chunk);
    p.SetCurrentChunk(chunk);
    p.SetInputStream(text.c_str(), text.size());
    p.SetStartLineno(1);
    p.SetStartByteCol(1);
    p.SetUTF8(true);
    p.SetCcCommentMode(cc_comments);
    p.Init();
    // Pushed after Init and before the first token is read, so the language holds from the first
    // word on.
    if (plsql) p.PushLang(0x100000, "test");
    p.Getc();
    std::string out;
    // The bound ends the test if the lexer fails to reach 0. It also cuts the output of longer
    // inputs at 10000 tokens without a sign, so such a test can compare the start alone.
    for (int guard = 0; guard < 10000; ++guard) {
      int tok = p.yylex();
      if (tok == 0) break;
      // A code takes its name from the grammar's table if there is one; otherwise a code below 256
      // is shown as its character in quotes, and anything else as a question mark. The range test
      // has to come before the table access.
      std::string name = tok >= 0 && tok <= static_cast<int>(OraParser::yymaxtoken) && OraParser::yyname[tok]
                             ? OraParser::yyname[tok]
                             : tok > 0 && tok < 256 ? std::string("'") + static_cast<char>(tok) + "'" : "?";
      const AnyParserValue& v = p.CurrentValue();
      if (!out.empty()) out += " ";
      out += name;
      out += "[" + std::string(v.text, v.len) + "]";
    }
    return out;
  }
  std::string Messages() {
    std::string out;
    for (unsigned int i = 0; i < ap_chunk_MessageCount(chunk); ++i) {
      Message* m = ap_chunk_MessageAt(chunk, i);
      if (!out.empty()) out += "|";
      std::string full = m->m_text.data();
      std::size_t nl = full.rfind('\n');
      std::string source = m->m_source.data();
      // Keeps the first word of the source and the last line of the text. If the source has no
      // blank, find returns npos and substr keeps it whole.
      out += source.substr(0, source.find(' ')) + ":" + (nl == std::string::npos ? full : full.substr(nl + 1));
    }
    return out;
  }
  std::string Comments() {
    std::string out;
    for (unsigned int i = 0; i < ap_chunk_TokenCount(chunk); ++i) {
      Token* t = ap_chunk_TokenAt(chunk, i);
      unsigned int k = t->GetID();
      // Kinds 10006 to 10040 are listed, bounds included; among them are 10021 for a start
      // command, 10024 for a block comment and 10025 for a dash comment.
      if (k < 10006 || k > 10040) continue;
      if (!out.empty()) out += "|";
      out += std::to_string(k) + ":" + std::string(t->GetTextPtr(), t->GetTextLength());
    }
    return out;
  }
};

// The tokens field holds the expected output of Lex, except in the white space test, which puts
// positions as line:column:offset there.
struct LexCase {
  const char* input;
  const char* tokens;
};

TEST_F(OraLexer, StringLiteralForms) {
  // A literal keeps its raw text, so a doubled quote stays doubled. In a q-quote the closing
  // delimiter counts only directly before a quote: q'[a]b]' goes on past the first closing bracket
  // because b follows. The delimiter may be a character of two bytes. Letters before a quote form
  // a prefix in certain combinations; nu and qq are none and become names.
  const LexCase cases[] = {
      {"'abc'", "StringLiteral['abc']"},
      {"'it''s' x", "StringLiteral['it''s'] Identifier[x]"},
      {"q'[a]b]'", "StringLiteral[q'[a]b]']"},
      {"Q'<x>'", "StringLiteral[Q'<x>']"},
      {"q'{x}' y", "StringLiteral[q'{x}'] Identifier[y]"},
      {"q'!x!'", "StringLiteral[q'!x!']"},
      {"N'abc'", "StringLiteral[N'abc']"},
      {"U'abc'", "StringLiteral[U'abc']"},
      {"nq'(x)'", "StringLiteral[nq'(x)']"},
      {"q'\xc2\xa7x\xc2\xa7' z", "StringLiteral[q'\xc2\xa7x\xc2\xa7'] Identifier[z]"},
      {"uq'(x)' n 'y'", "StringLiteral[uq'(x)'] Identifier[n] StringLiteral['y']"},
      {"nu'x' qq'<y>'", "Identifier[nu] StringLiteral['x'] Identifier[qq] StringLiteral['<y>']"},
      // The text is read in runs up to a quote or line end: a line end, a
      // doubled quote after it and one at the very end keep the literal.
      {"'ab\ncd''e' f", "StringLiteral['ab\ncd''e'] Identifier[f]"},
      {"'a''' f", "StringLiteral['a'''] Identifier[f]"},
  };
  for (const LexCase& c : cases) {
    EXPECT_EQ(Lex(c.input), c.tokens) << c.input;
    EXPECT_EQ(Messages(), "") << c.input;
  }
}

TEST_F(OraLexer, HexAndNumericLiterals) {
  // A prefix may have to be given up without losing input: X'1A' holds a letter and becomes a name
  // and a string, and 0x'1F' becomes 0, x and a string. 1..10 must not start with the decimal
  // "1.", and an e with no digits after it is left for the next token. The suffix d counts unless
  // a name goes on, as in 2dx.
  const LexCase cases[] = {
      {"X'0123'", "HexLiteral[X'0123']"},
      {"X'1A'", "Identifier[X] StringLiteral['1A']"},
      {"X'12'", "HexLiteral[X'12']"},
      {"0x'123'", "HexLiteral[0x'123']"},
      {"0x'1 2'", "HexLiteral[0x'1 2']"},
      {"0x'1F'", "IntegerLiteral[0] Identifier[x] StringLiteral['1F']"},
      {"00x'1'", "IntegerLiteral[00] HexLiteral[x'1']"},
      {"12", "IntegerLiteral[12]"},
      {"12.5 12.", "DecimalLiteral[12.5] DecimalLiteral[12.]"},
      {".5", "DecimalLiteral[.5]"},
      {".", "'.'[.]"},
      {"..", "DotDot[..]"},
      {"1..10", "IntegerLiteral[1] DotDot[..] IntegerLiteral[10]"},
      {"1e5 1.5E-3", "FloatLiteral[1e5] FloatLiteral[1.5E-3]"},
      {"1e", "IntegerLiteral[1] E[e]"},
      {"2.5e+x", "DecimalLiteral[2.5] E[e] '+'[+] Identifier[x]"},
      {"1.5f 2D", "ForcedFloatLiteral[1.5f] ForcedFloatLiteral[2D]"},
      {"2dx", "IntegerLiteral[2] Identifier[dx]"},
  };
  for (const LexCase& c : cases) {
    EXPECT_EQ(Lex(c.input), c.tokens) << c.input;
    EXPECT_EQ(Messages(), "") << c.input;
  }
}

TEST_F(OraLexer, SubstitutionVariablesAndNames) {
  // A dot right after a substitution ends it and belongs to it, so &x..y needs two dots to get one
  // separator. Inside a name the dot is taken in as well and the name goes on: tab_&sfx.x is one
  // token, whereas a.b is three.
  const LexCase cases[] = {
      {"&x..y", "SubstitutionVariable[&x.] '.'[.] Identifier[y]"},
      {"& &x", "SubstitutionVariable[&] SubstitutionVariable[&x]"},
      {"&&x", "SubstitutionVariable[&&x]"},
      {"&name. b", "SubstitutionVariable[&name.] Identifier[b]"},
      {"tab_&sfx.x", "Identifier[tab_&sfx.x]"},
      {"a.b", "Identifier[a] '.'[.] Identifier[b]"},
      {"\"My Col\"", "Identifier[\"My Col\"]"},
      {"\"XMLTYPE\"", "Quoted_identifier_XMLTYPE[\"XMLTYPE\"]"},
      {"t#1$x", "Identifier[t#1$x]"},
  };
  for (const LexCase& c : cases) EXPECT_EQ(Lex(c.input), c.tokens) << c.input;
}

TEST_F(OraLexer, OperatorsLongestMatchFirst) {
  EXPECT_EQ(Lex("x != b ~= y <> d <= z >= f => w := h ** i || j (+) ^= v << l >> ;"),
            "Identifier[x] NotEqual[!=] Identifier[b] NotEqual[~=] Identifier[y] LessThanGreaterThan[<>] "
            "Identifier[d] LessThanOrEqual[<=] Identifier[z] GreaterThanOrEqual[>=] Identifier[f] Assoc[=>] "
            "Identifier[w] Assign[:=] Identifier[h] ExponentSign[**] Identifier[i] Cat[||] Identifier[j] "
            "OuterJoin[(+)] CaretAndAssign[^=] Identifier[v] LessThanLessThan[<<] Identifier[l] "
            "GreaterThanGreaterThan[>>] ';'[;]");
  // The outer join sign needs its closing bracket: here a blank and x follow the plus, so bracket
  // and plus come out singly.
  EXPECT_EQ(Lex("(+ x) ? |"), "'('[(] '+'[+] Identifier[x] ')'[)] '?'[?] '|'[|]");
}

// An operator's second character may be missing at the end of the input;
// every operator also stands alone.
TEST_F(OraLexer, OperatorsAloneAndAtTheEndOfInput) {
  // A blank separates, so "< =" stays two tokens. A control byte such as \x01 comes back as its
  // own code and does not end the input.
  const LexCase cases[] = {
      {"!", "'!'[!]"},
      {"~", "'~'[~]"},
      {"% [ ] ^ *", "'%'[%] '['[[] ']'[]] '^'[^] '*'[*]"},
      {"xy<", "Identifier[xy] LessThan[<]"},
      {"xy>", "Identifier[xy] GreaterThan[>]"},
      {"xy=", "Identifier[xy] Equal[=]"},
      {"xy|", "Identifier[xy] '|'[|]"},
      {"<<xy", "LessThanLessThan[<<] Identifier[xy]"},
      {"xy< =zq", "Identifier[xy] LessThan[<] Equal[=] Identifier[zq]"},
      {"xy\x01" "zq", "Identifier[xy] '\x01'[\x01] Identifier[zq]"},
  };
  for (const LexCase& c : cases) EXPECT_EQ(Lex(c.input), c.tokens) << c.input;
}

// A name ends at the first byte that cannot go on it, whatever that byte
// is; keywords are found in any case.
TEST_F(OraLexer, NamesEndWhereTheirBytesEnd) {
  // Words are looked up whole, so selectx is not SELECT. The bytes of a UTF-8 character continue a
  // name.
  const LexCase cases[] = {
      {"abc\tdef", "Identifier[abc] Identifier[def]"},
      {"ab\r\ncd", "Identifier[ab] Identifier[cd]"},
      {"caf\xc3\xa9 x", "Identifier[caf\xc3\xa9] Identifier[x]"},
      {"a_1$#(", "Identifier[a_1$#] '('[(]"},
      {"SeLeCt", "SELECT[SeLeCt]"},
      {"selectx", "Identifier[selectx]"},
      {"x'01'", "HexLiteral[x'01']"},
      {"x'0F'", "Identifier[x] StringLiteral['0F']"},
      {"xy&b.zq", "Identifier[xy&b.zq]"},
      {"xy&b..zq", "Identifier[xy&b.] '.'[.] Identifier[zq]"},
  };
  for (const LexCase& c : cases) EXPECT_EQ(Lex(c.input), c.tokens) << c.input;
  // The explicit length keeps the null byte in the string. The lexer takes it as the end, so cd is
  // not read although the length covers it.
  EXPECT_EQ(Lex(std::string("ab\0cd", 5)), "Identifier[ab]");
}

// Blanks, tabs and line ends of every kind before a token: its start line,
// column and offset count each of them (the end of the text last).
TEST_F(OraLexer, WhiteSpaceBeforeATokenIsCountedInItsPosition) {
  const LexCase cases[] = {
      {"  \t ab \n\n  \t cd\v\fef", "1:5:4 3:5:13 3:9:17 3:10:19"},
      {" \r\n \r\n x\r\r\ty", "3:2:7 5:2:11 5:2:12"},
      {"\n\n\n", "4:0:3"},
      {"a\n", "1:1:0 2:0:2"},
      {"\t\t", "1:2:2"},
      {"a  ;   \n   \n\t\r\n  b", "1:1:0 1:4:3 4:3:17 4:3:18"},
  };
  for (const LexCase& c : cases) {
    std::string in = c.input;
    text = in;
    ap_chunk_RemoveMessages(chunk);
    ap_chunk_CleanupAstAndTokens(chunk);
    p.SetCurrentChunk(chunk);
    p.SetInputStream(text.c_str(), text.size());
    p.SetStartLineno(1);
    p.SetStartByteCol(1);
    p.Init();
    p.Getc();
    std::string out;
    // Unlike Lex, this loop writes the position before it tests for 0, so that the end of the text
    // is part of the result.
    for (int guard = 0; guard < 100; ++guard) {
      int tok = p.yylex();
      const AnyParserValue& v = p.CurrentValue();
      if (!out.empty()) out += " ";
      out += std::to_string(v.line) + ":" + std::to_string(v.bytecol) + ":" + std::to_string(v.byteoffset);
      if (tok == 0) break;
    }
    EXPECT_EQ(out, c.tokens) << c.input;
  }
}

TEST_F(OraLexer, KeywordsRetypedByContext) {
  // The type of a word can depend on what follows, which is looked at but not consumed. natural
  // before a dot is a name, even across a comment, but before a minus it stays NATURAL; keep
  // before a bracket becomes KEEP_leftparen and the bracket still follows as its own token. What
  // came before counts too: select after << is a name, while after a dot it stays SELECT.
  const LexCase cases[] = {
      {"x.select", "Identifier[x] '.'[.] SELECT[select]"},
      {"sys.dual", "SYS[sys] '.'[.] Identifier[dual]"},
      {"sys \r\n\t. dual", "SYS[sys] '.'[.] Identifier[dual]"},
      {"natural -- c\n.x", "Identifier[natural] '.'[.] Identifier[x]"},
      {"natural /* c */.x", "Identifier[natural] '.'[.] Identifier[x]"},
      {"natural - 1", "NATURAL[natural] '-'[-] IntegerLiteral[1]"},
      {"keep /* c */ (x)", "KEEP_leftparen[keep] '('[(] Identifier[x] ')'[)]"},
      {"keep   ", "KEEP[keep]"},
      {"natural.x", "Identifier[natural] '.'[.] Identifier[x]"},
      {"from natural JOIN tb", "FROM[from] Identifier[natural] JOIN[JOIN] Identifier[tb]"},
      {"x inner join b", "Identifier[x] INNER[inner] JOIN_operator[join] Identifier[b]"},
      {"<<select>>", "LessThanLessThan[<<] Identifier[select] GreaterThanGreaterThan[>>]"},
      {"keep (x)", "KEEP_leftparen[keep] '('[(] Identifier[x] ')'[)]"},
      {"partition (pp) partition by", "PARTITION_p[partition] '('[(] Identifier[pp] ')'[)] PARTITION[partition] BY[by]"},
      {"new Foo", "NEW_alpha[new] Identifier[Foo]"},
      {"new (", "NEW_nonalpha[new] '('[(]"},
      {"as, as from", "Identifier[as] ','[,] Identifier[as] FROM[from]"},
      {"rollup (x) rollup", "ROLLUP[rollup] '('[(] Identifier[x] ')'[)] Identifier[rollup]"},
      {"within group", "WITHIN[within] GROUP[group]"},
      {"within x", "Identifier[within] Identifier[x]"},
      {"true", "Identifier[true]"},
      {"upgrade including", "UPGRADE[upgrade] INCLUDING_u[including]"},
      {"rem", "REMAINDER[rem]"},
  };
  for (const LexCase& c : cases) EXPECT_EQ(Lex(c.input), c.tokens) << c.input;
  EXPECT_EQ(Lex("true", false, true), "TRUE_[true]");
}

TEST_F(OraLexer, CaseDecidedByNeighboursOrForwardScan) {
  // A WHEN right after it settles case as a keyword, and a FROM as a name. Otherwise WHEN, THEN
  // and END must turn up ahead: "case x when 1 thenx 2 end" lacks THEN, so its case is a name.
  // Words inside comments, strings or longer words do not count.
  const LexCase cases[] = {
      {"select case from tb", "SELECT[select] Identifier[case] FROM[from] Identifier[tb]"},
      {"select case when", "SELECT[select] CASE[case] WHEN[when]"},
      {"select case x when 1 then 'a' end from tb",
       "SELECT[select] CASE[case] Identifier[x] WHEN[when] IntegerLiteral[1] THEN[then] StringLiteral['a'] "
       "END[end] FROM[from] Identifier[tb]"},
      {"select case x from tb", "SELECT[select] Identifier[case] Identifier[x] FROM[from] Identifier[tb]"},
      {"select case cc, 'when then end' from tb",
       "SELECT[select] Identifier[case] Identifier[cc] ','[,] StringLiteral['when then end'] FROM[from] "
       "Identifier[tb]"},
      {"select case x /* when then end */ from tb",
       "SELECT[select] Identifier[case] Identifier[x] FROM[from] Identifier[tb]"},
      {"select case x when 1 then 2 end, case b when 3 then 4 end from tb",
       "SELECT[select] CASE[case] Identifier[x] WHEN[when] IntegerLiteral[1] THEN[then] IntegerLiteral[2] END[end] "
       "','[,] CASE[case] Identifier[b] WHEN[when] IntegerLiteral[3] THEN[then] IntegerLiteral[4] END[end] "
       "FROM[from] Identifier[tb]"},
      // The forward scan's words in any case, never inside a longer word,
      // and a line comment skipped.
      {"select case x WHEN 1 Then 2 eNd from tb",
       "SELECT[select] CASE[case] Identifier[x] WHEN[WHEN] IntegerLiteral[1] THEN[Then] IntegerLiteral[2] END[eNd] "
       "FROM[from] Identifier[tb]"},
      {"select case x xwhen 1 then 2 end from tb",
       "SELECT[select] Identifier[case] Identifier[x] Identifier[xwhen] IntegerLiteral[1] THEN[then] IntegerLiteral[2] "
       "END[end] FROM[from] Identifier[tb]"},
      {"select case x when 1 thenx 2 end from tb",
       "SELECT[select] Identifier[case] Identifier[x] WHEN[when] IntegerLiteral[1] Identifier[thenx] IntegerLiteral[2] "
       "END[end] FROM[from] Identifier[tb]"},
      {"select case x -- when then end\n from tb",
       "SELECT[select] Identifier[case] Identifier[x] FROM[from] Identifier[tb]"},
  };
  for (const LexCase& c : cases) EXPECT_EQ(Lex(c.input), c.tokens) << c.input;
}

TEST_F(OraLexer, DeeplyNestedCaseScanEndsWithoutExhaustingTheStack) {
  std::string s = "select ";
  // A scan that called itself for each nested case would go 200000 levels deep here.
  for (int i = 0; i < 200000; ++i) s += "case cc ";
  std::string out = Lex(s);
  // Lex stops at 10000 tokens, far short of the 400001 in the text, so just the beginning is
  // compared.
  EXPECT_EQ(out.rfind("SELECT[select] Identifier[case] Identifier[cc] Identifier[case]", 0), 0u);
}

TEST_F(OraLexer, CommentsBecomeChunkTokens) {
  EXPECT_EQ(Lex("x -- note\nb /* c */ d"), "Identifier[x] Identifier[b] Identifier[d]");
  EXPECT_EQ(Comments(), "10025:-- note|10024:/* c */");
  // With type 4, and with type 3 below, the comment comes out as a terminal of its own. The type
  // stays set, so the check of set-aside comments has to run before this line.
  chunk->m_type = 4;
  EXPECT_EQ(Lex("-- note"), "Dash_Comment[-- note]");
  chunk->m_type = 3;
  EXPECT_EQ(Lex("/* note */"), "Block_Comment[/* note */]");
}

TEST_F(OraLexer, EmbeddedStartCommandIsACommentOnlyWhenTheSettingIsOn) {
  EXPECT_EQ(Lex("@script.sql"), "'@'[@] Identifier[script] '.'[.] SQL_[sql]");
  chunk->m_embedded_start_as_comment = true;
  EXPECT_EQ(Lex("@script.sql\nx"), "Identifier[x]");
  // Has to come before the next Lex, which clears the chunk's tokens. The command ends at the line
  // feed, so x on the next line is lexed as usual.
  EXPECT_EQ(Comments(), "10021:@script.sql");
  // The setting is still on, but an @ after another token is no start command.
  EXPECT_EQ(Lex("x @y"), "Identifier[x] '@'[@] Identifier[y]");
}

TEST_F(OraLexer, ColonNamesOnlyInTriggers) {
  EXPECT_EQ(Lex(":new"), "':'[:] NEW_nonalpha[new]");
  // With this chunk type the colon and the word form one token, which ends before the dot.
  chunk->m_type = 71;
  EXPECT_EQ(Lex(":new.x"), "ColonIdentifier[:new] '.'[.] Identifier[x]");
}

TEST_F(OraLexer, ConditionalCompilationInCommentMode) {
  // In comment mode the markers, the condition and the $ELSE branch yield no terminals, and the
  // $THEN branch is lexed as ordinary text.
  EXPECT_EQ(Lex("$IF cond $THEN y; $ELSE b; $END", true), "Identifier[y] ';'[;]");
  EXPECT_TRUE(p.CC_KeywordsFound());
  EXPECT_EQ(Lex("$IF cond $THEN y; $END"),
            "Dlr_IF[$IF] Identifier[cond] Dlr_THEN[$THEN] Identifier[y] ';'[;] Dlr_END[$END]");
  // With no $THEN ahead the condition is not skipped: $IF alone turns into a comment terminal and
  // cond is read as a name.
  EXPECT_EQ(Lex("$IF cond y", true), "Block_Comment[$IF] Identifier[cond] Identifier[y]");
  // A $ELSE is skipped through to its $END even with no $IF before it.
  EXPECT_EQ(Lex("x $ELSE b; $END y", true), "Identifier[x] Identifier[y]");
}

struct MsgCase {
  const char* input;
  const char* messages;
};

TEST_F(OraLexer, LexicalProblemsAreReported) {
  const MsgCase cases[] = {
      {"'abc", "lexer:Unbalanced string literal near end of chunk"},
      {"q'", "lexer:Unbalanced string literal near end of chunk"},
      {"q' x '", "lexer:SPACE, TAB or RETURN are disallowed as alternative quote delimiters"},
      {"X'12", "lexer:Unbalanced hex literal near end of chunk"},
      {"0x'12", "lexer:Unbalanced hex literal near end of chunk"},
      {"\"abc", "lexer:Unbalanced quoted identifier near end of chunk"},
      {"\"XMLTYPE", ""},
      {"x /* b", "lexer:Unbalanced comment near end of chunk"},
  };
  for (const MsgCase& c : cases) {
    Lex(c.input);
    EXPECT_EQ(Messages(), c.messages) << c.input;
  }
}

TEST_F(OraLexer, OverlongNamesAndVariablesAreReportedOnceWithTheirTextAsData) {
  std::string name(1200, 'a');
  name = "b" + std::string(1199, 's');
  Lex(name);
  std::string m = Messages();
  EXPECT_EQ(m.substr(0, 24), "lexer:Token too long: 'b");
  // Of 1200 bytes the report quotes 1001, the 1000 kept and the first one beyond; the last 4
  // characters are the three dots and the closing quote.
  EXPECT_EQ(m.size(), std::string("lexer:Token too long: '").size() + 1001 + 4);
  Lex("&%" + std::string(1100, 'v'));  // a format directive in the text stays text
  m = Messages();
  EXPECT_EQ(m.substr(0, 26), "lexer:Token too long: '&%v");
  // A variable is cut earlier than a name: 999 bytes are quoted, the & included.
  EXPECT_EQ(m.size(), std::string("lexer:Token too long: '").size() + 999 + 4);
}

// The report quotes the kept bytes and the first one past them, also when
// that one is the '&' of a substitution inside the name.
TEST_F(OraLexer, OverlongNameReportQuotesTheFirstByteBeyondTheKeptOnes) {
  const std::string head = "lexer:Token too long: '";
  Lex(std::string(1000, 'n') + "&v x");
  EXPECT_EQ(Messages(), head + std::string(1000, 'n') + "&...'");
  Lex(std::string(1000, 'n') + "z x");
  EXPECT_EQ(Messages(), head + std::string(1000, 'n') + "z...'");
  // 998 letters and the two bytes of &v make exactly 1000, which still fits, so there is no
  // report.
  Lex(std::string(998, 'n') + "&v x");
  EXPECT_EQ(Messages(), "");
}

TEST_F(OraLexer, ForbiddenIdentifierByTargetVersionAndLanguage) {
  struct Case {
    const char* word;
    int outside, inside;
  } cases[] = {{"select", 1, 2}, {"SeLeCt", 1, 2}, {"access", 1, 3}, {"at", 4, 2},       {"use", 4, 4},
               {"current", 1, 5}, {"constraint", 1, 0}, {"foo", 0, 0}, {"sel\xc3\xa9", 0, 0}};
  p.SetCurrentChunk(chunk);
  for (const Case& c : cases) EXPECT_EQ(p.ForbiddenIdentifier(c.word), 0) << c.word;  // no target version
  // Version 10.2, packed as major times 65536 plus minor times 256, which is 655872. Until it is
  // set the words above give 0, select included.
  chunk->SetOwnTargetSqlVersion(10 * 65536 + 2 * 256);
  for (const Case& c : cases) {
    // The previous round has pushed PL/SQL. Without the reset the outside code would be read
    // inside it, and access would give 3 instead of 1.
    p.ResetLangStack();
    EXPECT_EQ(p.ForbiddenIdentifier(c.word), c.outside) << c.word;
    p.PushLang(0x100000, "plsql");
    EXPECT_EQ(p.ForbiddenIdentifier(c.word), c.inside) << c.word;
  }
  // A word of 5000 letters has to give 0 like an unknown name; PL/SQL is still on the stack from
  // the last round.
  std::string long_word(5000, 'a');
  EXPECT_EQ(p.ForbiddenIdentifier(long_word.c_str()), 0);
}

TEST(OraIndexByType, OnlyScalarKeyTypesAreRejected) {
  struct Case {
    const char* type;
    bool ok;
  } cases[] = {{"VARCHAR2", true},     {"VARCHAR2(30)", true},   {"PLS_INTEGER", true},   {"BINARY_INTEGER", true},
               {"BINARY INTEGER", false}, {"LONG", true},       {"LONG RAW", false},     {"NUMBER", false},
               {"NUMBER(5)", false},   {"CHAR(3)", false},       {"REAL (5)", false},     {"REAL 5", true},
               {"DATE", false},        {"XMLTYPE", false},       {"MY_TYPE", true},       {"", true}};
  // A size in brackets does not change the answer: NUMBER(5) is rejected like NUMBER. The whole
  // name counts, so LONG passes and LONG RAW does not. Names outside the rejected ones pass, such
  // as MY_TYPE, and so does an empty text. REAL 5 passes because no bracket sets the number apart
  // from the name.
  for (const Case& c : cases) EXPECT_EQ(OraParser::CheckIndexByDataType(GLRString(c.type)), c.ok) << c.type;
}

TEST(OraParserClass, NamesModesAndCannedTokens) {
  OraParser p;
  EXPECT_STREQ(p.GetName(), "ORACLE SQL-PLSQL");
  EXPECT_EQ(p.GetType(), 2);
  EXPECT_STREQ(p.GetFreeTextModeDescription(3), "UP-TO-END");
  // Numbers 1 to 3 map to the start tokens of the canned chunks. 4 is out of range and gives 0,
  // the value the deep parse takes as no start token.
  EXPECT_EQ(p.GetCannedTokenID(1), static_cast<int>(OraParser::ZK7_CANNED_OTHER));
  EXPECT_EQ(p.GetCannedTokenID(2), static_cast<int>(OraParser::ZK7_CANNED_SQLPLUS));
  EXPECT_EQ(p.GetCannedTokenID(3), static_cast<int>(OraParser::ZK7_CANNED_SLASH));
  EXPECT_EQ(p.GetCannedTokenID(4), 0);
}

}  // namespace
