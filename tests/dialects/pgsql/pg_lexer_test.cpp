// The PostgreSQL lexer: routine bodies read as code between PlBeginLabel and
// PlEndLabel, dollar quoting, strings and continuations, hex and bit texts,
// numbers, words and labels, typed-literal type keywords, operators and
// comments.
#include "pg_fixture.h"

namespace {

using zk7test::PgFixture;

struct LexCase {
  const char* input;
  unsigned int chunk_type;
  const char* tokens;
};

void RunLex(PgFixture& f, const std::vector<LexCase>& cases) {
  for (const LexCase& c : cases) EXPECT_EQ(f.Lex(c.input, c.chunk_type), c.tokens) << c.input;
}

TEST_F(PgFixture, RoutineBodiesAreCodeForSqlAndPlpgsql) {
  RunLex(*this, {
      {"CREATE FUNCTION f() RETURNS int AS $$ SELECT 1 $$ LANGUAGE sql;", 50,
       "CREATE[CREATE] FUNCTION[FUNCTION] F[f] '('[(] ')'[)] RETURNS[RETURNS] INT[int] AS[AS] "
       "PlBeginLabel[$$] SELECT[SELECT] IntegerLiteral[1] PlEndLabel[$$] LANGUAGE[LANGUAGE] Identifier[sql] ';'[;]"},
      {"CREATE FUNCTION f() RETURNS int LANGUAGE plpgsql AS $b$ BEGIN x := 1; END $b$", 50,
       "CREATE[CREATE] FUNCTION[FUNCTION] F[f] '('[(] ')'[)] RETURNS[RETURNS] INT[int] "
       "LANGUAGE[LANGUAGE] Identifier[plpgsql] AS[AS] PlBeginLabel[$b$] BEGIN[BEGIN] Identifier[x] Assign[:=] "
       "IntegerLiteral[1] ';'[;] END[END] PlEndLabel[$b$]"},
      {"CREATE FUNCTION f() RETURNS int AS $$ SELECT 1 $$ LANGUAGE c", 50,
       "CREATE[CREATE] FUNCTION[FUNCTION] F[f] '('[(] ')'[)] RETURNS[RETURNS] INT[int] AS[AS] "
       "StringLiteral[$$ SELECT 1 $$] LANGUAGE[LANGUAGE] Identifier[c]"},
      // The language name in any case and quoted; a longer or shorter name is none.
      {"CREATE FUNCTION f() RETURNS int AS $$ SELECT 1 $$ LANGUAGE 'SqL'", 50,
       "CREATE[CREATE] FUNCTION[FUNCTION] F[f] '('[(] ')'[)] RETURNS[RETURNS] INT[int] AS[AS] "
       "PlBeginLabel[$$] SELECT[SELECT] IntegerLiteral[1] PlEndLabel[$$] LANGUAGE[LANGUAGE] StringLiteral['SqL']"},
      {"CREATE FUNCTION f() AS $$ SELECT 1 $$ LANGUAGE sqlx", 50,
       "CREATE[CREATE] FUNCTION[FUNCTION] F[f] '('[(] ')'[)] AS[AS] StringLiteral[$$ SELECT 1 $$] "
       "LANGUAGE[LANGUAGE] Identifier[sqlx]"},
      {"CREATE FUNCTION f() AS $$ SELECT 1 $$ LANGUAGE sq", 50,
       "CREATE[CREATE] FUNCTION[FUNCTION] F[f] '('[(] ')'[)] AS[AS] StringLiteral[$$ SELECT 1 $$] "
       "LANGUAGE[LANGUAGE] Identifier[sq]"},
      {"CREATE FUNCTION f() RETURNS int AS $$ SELECT 1 $$", 50,
       "CREATE[CREATE] FUNCTION[FUNCTION] F[f] '('[(] ')'[)] RETURNS[RETURNS] INT[int] AS[AS] "
       "StringLiteral[$$ SELECT 1 $$]"},
      {"CREATE FUNCTION f() RETURNS text AS 'BEGIN RETURN ''x''; END;' LANGUAGE plpgsql", 50,
       "CREATE[CREATE] FUNCTION[FUNCTION] F[f] '('[(] ')'[)] RETURNS[RETURNS] TEXT_[text] AS[AS] "
       "PlBeginLabel['] BEGIN[BEGIN] RETURN[RETURN] StringLiteral[''x''] ';'[;] END[END] ';'[;] PlEndLabel['] "
       "LANGUAGE[LANGUAGE] Identifier[plpgsql]"},
      // The word "language" inside the body or a comment is no LANGUAGE clause.
      {"CREATE FUNCTION f() RETURNS int AS $$ x $$ /* language sql */ LANGUAGE c", 50,
       "CREATE[CREATE] FUNCTION[FUNCTION] F[f] '('[(] ')'[)] RETURNS[RETURNS] INT[int] AS[AS] "
       "StringLiteral[$$ x $$] LANGUAGE[LANGUAGE] Identifier[c]"},
      // The body's closing tag right after a partial match of it is found.
      {"CREATE FUNCTION f() RETURNS int AS $ab$ SELECT x$a$ab$ LANGUAGE sql", 50,
       "CREATE[CREATE] FUNCTION[FUNCTION] F[f] '('[(] ')'[)] RETURNS[RETURNS] INT[int] AS[AS] PlBeginLabel[$ab$] "
       "SELECT[SELECT] Identifier[x$a] PlEndLabel[$ab$] LANGUAGE[LANGUAGE] Identifier[sql]"},
      {"DO $$BEGIN NULL; END$$", 150,
       "DO[DO] PlBeginLabel[$$] BEGIN[BEGIN] NULL_[NULL] ';'[;] END[END] PlEndLabel[$$]"},
      {"DO LANGUAGE c $$x$$", 150, "DO[DO] LANGUAGE[LANGUAGE] Identifier[c] StringLiteral[$$x$$]"},
      {"DO $$ BEGIN s := $q$abc$q$; END$$", 150,
       "DO[DO] PlBeginLabel[$$] BEGIN[BEGIN] Identifier[s] Assign[:=] StringLiteral[$q$abc$q$] ';'[;] END[END] "
       "PlEndLabel[$$]"},
  });
}

TEST_F(PgFixture, DollarQuotesStringsAndNumbers) {
  RunLex(*this, {
      {"$1", 1, "Identifier[$1]"},
      {"$$abc$$", 1, "StringLiteral[$$abc$$]"},
      {"$$abc", 1, "UnknownToken[$$abc]"},
      // The closing tag is found inside a longer run of '$' as well.
      {"$a$ $$a$ x $a$", 1, "StringLiteral[$a$ $$a$] Identifier[x] UnknownToken[$a$]"},
      {"$ab$ x $a$ab$ y", 1, "StringLiteral[$ab$ x $a$ab$] Identifier[y]"},
      {"a$b", 1, "Identifier[a$b]"},
      {"'abc'\n'def'", 1, "StringLiteral['abc'\n'def']"},
      {"'abc' 'def'", 1, "StringLiteral['abc'] StringLiteral['def']"},
      {"'it''s' 'a\\'b'", 1, "StringLiteral['it''s'] StringLiteral['a\\'b']"},
      {"E'x' N'x' U&'x'", 1, "StringLiteral[E'x'] StringLiteral[N'x'] StringLiteral[U&'x']"},
      {"'a','b' 'c'\t'd'x E'e' 'f\\'g' 'h''i' '' 'j' \n'k' 'l'\t\t\n'm' 'n'", 1,
       "StringLiteral['a'] ','[,] StringLiteral['b'] StringLiteral['c'] StringLiteral['d'] Identifier[x] "
       "StringLiteral[E'e'] StringLiteral['f\\'g'] StringLiteral['h''i'] StringLiteral[''] StringLiteral['j' \n'k'] "
       "StringLiteral['l'\t\t\n'm'] StringLiteral['n']"},
      {"x'0A' b'01'", 1, "HexLiteral[x'0A'] BitFieldLiteral[b'01']"},
      // x and b start bit strings only before an apostrophe, wherever the token stands.
      {"xmin x b bx X'1F' B'1' (b'0')", 1,
       "Identifier[xmin] Identifier[x] Identifier[b] Identifier[bx] HexLiteral[X'1F'] BitFieldLiteral[B'1'] '('[(] "
       "BitFieldLiteral[b'0'] ')'[)]"},
      {"1.5 1.5e3 1E5 1e", 1, "DecimalLiteral[1.5] FloatLiteral[1.5e3] FloatLiteral[1E5] FloatLiteral[1e]"},
      {"1..5", 1, "IntegerLiteral[1] DotDot[..] IntegerLiteral[5]"},
      {"1.2.3 0x1F .5 .5e2", 1, "VersionLiteral[1.2.3] HexDigitLiteral[0x1F] DecimalLiteral[.5] FloatLiteral[.5e2]"},
      {"t1.5", 1, "Identifier[t1] '.'[.] IntegerLiteral[5]"},
      {"12abc", 1, "IntegerLiteral[12] Identifier[abc]"},
      {"1 22\n333,4)5;6\t7", 1,
       "IntegerLiteral[1] IntegerLiteral[22] IntegerLiteral[333] ','[,] IntegerLiteral[4] ')'[)] IntegerLiteral[5] "
       "';'[;] IntegerLiteral[6] IntegerLiteral[7]"},
  });
}

TEST_F(PgFixture, WordsLabelsTypesAndOperators) {
  RunLex(*this, {
      {"lbl: a := 1", 1, "Label[lbl] ':'[:] Identifier[a] Assign[:=] IntegerLiteral[1]"},
      {"a::int", 1, "Identifier[a] ColonColon[::] INT[int]"},
      {"INTEGER '5' VARCHAR(10) INTEGER", 1,
       "PgDataType[INTEGER] StringLiteral['5'] PgDataType[VARCHAR] '('[(] IntegerLiteral[10] ')'[)] INTEGER[INTEGER]"},
      // The text after a type keyword is looked for past blanks and comments,
      // and a lone minus or slash starts none.
      {"INT/* c */(1) INT -- c\n'5' INT-(2) INT/(3) INT\n\t (4) INT  'x' INT", 1,
       "PgDataType[INT] '('[(] IntegerLiteral[1] ')'[)] PgDataType[INT] StringLiteral['5'] INT[INT] '-'[-] '('[(] "
       "IntegerLiteral[2] ')'[)] INT[INT] '/'[/] '('[(] IntegerLiteral[3] ')'[)] PgDataType[INT] '('[(] IntegerLiteral[4] "
       "')'[)] PgDataType[INT] StringLiteral['x'] INT[INT]"},
      {"Select SELECT select", 1, "SELECT[Select] SELECT[SELECT] SELECT[select]"},
      {"t f plomba", 1, "T[t] F[f] PLOMBA[plomba]"},
      {"NEW.* a*b", 1, "NEW_[NEW] '.'[.] Identifier[*] Identifier[a] '*'[*] Identifier[b]"},
      {"a!~'x' a !~* b", 1,
       "Identifier[a] ExclamationTilde[!~] StringLiteral['x'] Identifier[a] ExclamationTildeAsterisk[!~*] Identifier[b]"},
      {"@ 5 a @> b @-@", 1,
       "AtAbs[@] IntegerLiteral[5] Identifier[a] PgSqlComparisionOperator[@>] Identifier[b] PgSqlUnaryOperator[@-@]"},
      // Any white space after a single '@' reads as a blank does.
      {"@\t5 @\n5 @\r\n5 a @", 1,
       "AtAbs[@] IntegerLiteral[5] AtAbs[@] IntegerLiteral[5] AtAbs[@] IntegerLiteral[5] Identifier[a] "
       "PgSqlComparisionOperator[@]"},
      {"a <= b <> c || d ||/ e |/ f << g", 1,
       "Identifier[a] LessThanOrEqual[<=] Identifier[b] LessThanGreaterThan[<>] Identifier[c] Cat[||] Identifier[d] "
       "CubeRoot[||/] Identifier[e] SquareRoot[|/] F[f] LessThanLessThan[<<] Identifier[g]"},
      {"a &<| b ?-| c", 1,
       "Identifier[a] PgSqlComparisionOperator[&<|] Identifier[b] PgSqlComparisionOperator[?-|] Identifier[c]"},
      {"\"se\"\"l\" `q`", 1, "Identifier[\"se\"\"l\"] Identifier[`q`]"},
      // Operators that share their first byte with several others.
      {"a <@ b <^ c <<| d <<= e <-> g <?> h", 1,
       "Identifier[a] PgSqlComparisionOperator[<@] Identifier[b] PgSqlComparisionOperator[<^] Identifier[c] "
       "PgSqlComparisionOperator[<<|] Identifier[d] PgSqlComparisionOperator[<<=] Identifier[e] "
       "PgSqlComparisionOperator[<->] Identifier[g] PgSqlComparisionOperator[<?>] Identifier[h]"},
      {"## #< #> #= #<> #<= #>= #", 1,
       "PgSqlComparisionOperator[##] PgSqlComparisionOperator[#<] PgSqlComparisionOperator[#>] "
       "PgSqlComparisionOperator[#=] PgSqlComparisionOperator[#<>] PgSqlComparisionOperator[#<=] "
       "PgSqlComparisionOperator[#>=] '#'[#]"},
      // N, E and U start words unless a string follows them.
      {"NOT n1 e2 u3 Ne EXISTS UNIQUE U&x N'a' e'b' u&'c'", 1,
       "NOT_[NOT] Identifier[n1] Identifier[e2] Identifier[u3] Identifier[Ne] EXISTS[EXISTS] UNIQUE[UNIQUE] "
       "Identifier[U] '&'[&] Identifier[x] StringLiteral[N'a'] StringLiteral[e'b'] StringLiteral[u&'c']"},
      // A word or operator before a line end or at the end keeps only its own bytes.
      {"w\r\nx+\r\n-\ny\rz <=\r\n||", 1,
       "Identifier[w] Identifier[x] '+'[+] '-'[-] Identifier[y] Identifier[z] LessThanOrEqual[<=] Cat[||]"},
      // Words of more than sixteen bytes, keywords among them, before each
      // kind of white space and punctuation.
      {"chunk_terminator,VARIABLE_CONFLICT variable_conflictx\tcharacteristics(abcdefghijklmnopq  "
       "Variable_Conflict\nlonger_word_of_twenty)", 1,
       "CHUNK_TERMINATOR[chunk_terminator] ','[,] VARIABLE_CONFLICT[VARIABLE_CONFLICT] Identifier[variable_conflictx] "
       "CHARACTERISTICS[characteristics] '('[(] Identifier[abcdefghijklmnopq] VARIABLE_CONFLICT[Variable_Conflict] "
       "Identifier[longer_word_of_twenty] ')'[)]"},
  });
}

TEST_F(PgFixture, CommentsBecomeTokensOfTheChunk) {
  EXPECT_EQ(Lex("a /* x /* y */ z */ b -- c\n d"), "Identifier[a] Identifier[b] Identifier[d]");
  EXPECT_EQ(Kinds(), "Identifier_ BlockTrailingCommentField Identifier_ DashTrailingCommentField Identifier_");
  EXPECT_EQ(Lex("a /* open"), "Identifier[a]");
  EXPECT_EQ(Messages(), "1:Unbalanced comment near end of chunk");
  // "--" at the start of a chunk of another type is two minus signs.
  EXPECT_EQ(Lex("--x", 140), "'-'[-] '-'[-] Identifier[x]");
  EXPECT_EQ(Messages(), "2:'--' without a space is not a comment but an expression with value -(-(...))");
  EXPECT_EQ(Lex("--x", 4), "");
}

TEST_F(PgFixture, LongWordsAndUnclosedTextsReport) {
  // A word past the limit stays one token with one message, which quotes the
  // kept characters and the first one past them.
  std::string word(1200, 'w');
  EXPECT_EQ(Lex(word), "Identifier[" + word + "]");
  EXPECT_EQ(Messages(), "1:Token too long: '" + word.substr(0, 1000) + "...'");
  std::string huge(100000, 'x');
  EXPECT_TRUE(Parse("select " + huge + " from t"));
  EXPECT_EQ(Messages(), "1:Token too long: '" + huge.substr(0, 1000) + "...'");
  EXPECT_EQ(KindOf(huge), "Identifier_");
  EXPECT_EQ(Lex("'abc"), "StringLiteral['abc]");
  EXPECT_EQ(Messages(), "1:Unbalanced literal near end of chunk");
  // A format directive in the text stays text.
  EXPECT_EQ(Lex("'%s%n"), "StringLiteral['%s%n]");
  EXPECT_EQ(Messages(), "1:Unbalanced literal near end of chunk");
}

// A text the input ends in: its token, and the lexer's report from where
// the text opens to the end of the chunk.
struct UnclosedRow {
  const char* input;
  const char* tokens;
  const char* messages;  // severity:text; empty for a closed text
  unsigned int line;     // where the report starts (with column and offset)
  unsigned long column;
  unsigned long offset;
  const char* error_token;
};

// Each row lexed, then parsed with and without completion: the report is the
// first message, an error of the lexer that starts and ends at the opening;
// a closed text is clean.
void CheckUnclosedReports(PgFixture& f, const std::vector<UnclosedRow>& rows) {
  for (const UnclosedRow& r : rows) {
    EXPECT_EQ(f.Lex(r.input), r.tokens) << r.input;
    EXPECT_EQ(f.Messages(), r.messages) << r.input;
    for (bool with_completion : {false, true}) {
      f.completing = with_completion;
      f.Parse(r.input);
      EXPECT_EQ(f.Messages().find(r.messages), 0u) << r.input << " completion " << with_completion;
      if (*r.messages == 0) {
        EXPECT_EQ(f.Messages(), "") << r.input;
        continue;
      }
      const ZK7NS::Message* m = ap_chunk_MessageAt(f.chunk, 0);
      ASSERT_NE(m, nullptr) << r.input;
      EXPECT_EQ(m->m_type, ZK7NS::Message::TYPE_SYNTAX) << r.input;
      EXPECT_EQ(m->GetSeverity(), ZK7NS::Message::SEV_ERROR) << r.input;
      EXPECT_EQ(m->m_source.data(), std::string("lexer PGSQL")) << r.input;
      EXPECT_EQ(m->m_start.line, r.line) << r.input;
      EXPECT_EQ(m->m_start.column, r.column) << r.input;
      EXPECT_EQ(m->m_start.offset, r.offset) << r.input;
      EXPECT_EQ(m->m_ending, m->m_start) << r.input;
      EXPECT_EQ(m->m_errortoken.data(), std::string(r.error_token)) << r.input;
    }
  }
  f.completing = false;
}

// x'...' and b'...', in either case: one the input ends in stays its literal
// token up to the end and is reported as an error of the lexer at its x or
// b, the text from there quoted; a closed one is clean.
TEST_F(PgFixture, UnclosedHexAndBitTextsReport) {
  const char* hex = "1:Unbalanced hex literal near end of chunk";
  const char* bit = "1:Unbalanced bit literal near end of chunk";
  const std::vector<UnclosedRow> rows = {
      {"select x'0f", "SELECT[select] HexLiteral[x'0f]", hex, 1, 8, 7, "x'0f"},
      {"select X'0F", "SELECT[select] HexLiteral[X'0F]", hex, 1, 8, 7, "X'0F"},
      {"select b'01", "SELECT[select] BitFieldLiteral[b'01]", bit, 1, 8, 7, "b'01"},
      {"select B'01", "SELECT[select] BitFieldLiteral[B'01]", bit, 1, 8, 7, "B'01"},
      // The apostrophe alone, and a text that runs over what follows it.
      {"select x'", "SELECT[select] HexLiteral[x']", hex, 1, 8, 7, "x'"},
      {"select 1,\n  b'01 ,x", "SELECT[select] IntegerLiteral[1] ','[,] BitFieldLiteral[b'01 ,x]", bit, 2, 3, 12,
       "b'01 ,x"},
      {"select x'0f', b'01', X'AB', B'10', x'', b''",
       "SELECT[select] HexLiteral[x'0f'] ','[,] BitFieldLiteral[b'01'] ','[,] HexLiteral[X'AB'] ','[,] "
       "BitFieldLiteral[B'10'] ','[,] HexLiteral[x''] ','[,] BitFieldLiteral[b'']",
       "", 0, 0, 0, ""},
  };
  CheckUnclosedReports(*this, rows);
}

// An unclosed quoted name is reported from its quote to the end of the chunk,
// as the other dialects report it; the parse fails.
TEST_F(PgFixture, UnclosedQuotedIdentifiersReport) {
  const char* open = "1:Unbalanced quoted identifier near end of chunk";
  const std::vector<UnclosedRow> rows = {
      {"select \"abc", "SELECT[select] Identifier[\"abc]", open, 1, 8, 7, "\"abc"},
      {"select U&\"abc", "SELECT[select] Identifier[U] '&'[&] Identifier[\"abc]", open, 1, 10, 9, "\"abc"},
      {"select u&\"abc", "SELECT[select] Identifier[u] '&'[&] Identifier[\"abc]", open, 1, 10, 9, "\"abc"},
      // A doubled quote stands for one: the name stays open, to the end.
      {"select \"a\"\"b", "SELECT[select] Identifier[\"a\"\"b]", open, 1, 8, 7, "\"a\"\"b"},
      {"select \"ab\"\"", "SELECT[select] Identifier[\"ab\"\"]", open, 1, 8, 7, "\"ab\"\""},
      {"select U&\"d\"\"a", "SELECT[select] Identifier[U] '&'[&] Identifier[\"d\"\"a]", open, 1, 10, 9, "\"d\"\"a"},
      // The quote alone, and a name that runs over what follows it.
      {"select \"", "SELECT[select] Identifier[\"]", open, 1, 8, 7, "\""},
      {"select 1,\n  \"ab ,x from t", "SELECT[select] IntegerLiteral[1] ','[,] Identifier[\"ab ,x from t]", open, 2, 3,
       12, "\"ab ,x from t"},
      {"select `abc", "SELECT[select] Identifier[`abc]", open, 1, 8, 7, "`abc"},
      {"select \"abc\", U&\"d\\0061t\", \"a\"\"b\", u&\"x\" from \"t\"",
       "SELECT[select] Identifier[\"abc\"] ','[,] Identifier[U] '&'[&] Identifier[\"d\\0061t\"] ','[,] "
       "Identifier[\"a\"\"b\"] ','[,] Identifier[u] '&'[&] Identifier[\"x\"] FROM[from] Identifier[\"t\"]",
       "", 0, 0, 0, ""},
  };
  CheckUnclosedReports(*this, rows);
}

// The "--" warning at the start of a chunk quotes the two dashes there,
// whatever the last token read before it left in the lexer's value.
TEST_F(PgFixture, DashDashWarningQuotesTheDashes) {
  const std::string name = "\"" + std::string(1100, 'n') + "\"";
  for (const std::string& before : {std::string("select 1"), "select " + name, std::string("select 'abc")}) {
    Parse(before);
    Parse("--x", 140);
    bool found = false;
    for (unsigned int i = 0; i < ap_chunk_MessageCount(chunk); ++i) {
      const ZK7NS::Message* m = ap_chunk_MessageAt(chunk, i);
      if (std::string(m->m_text.data()).find("'--' without a space") == std::string::npos) continue;
      EXPECT_FALSE(found) << "one warning only";
      found = true;
      EXPECT_EQ(m->GetSeverity(), ZK7NS::Message::SEV_WARNING);
      EXPECT_EQ(m->m_source.data(), std::string("lexer PGSQL"));
      EXPECT_EQ(m->m_start, ZK7NS::Location(1, 1, 0));
      EXPECT_EQ(m->m_ending, m->m_start);
      EXPECT_EQ(m->m_errortoken.data(), std::string("--")) << before.substr(0, 20);
    }
    EXPECT_TRUE(found) << before.substr(0, 20);
  }
}

// Line and byte column of the byte at offset: what a token starting there
// must carry, counted apart from the reader (a carriage return and line
// feed are one line end, a lone carriage return is one too).
std::pair<unsigned int, unsigned int> LineColAt(const std::string& text, std::size_t offset) {
  unsigned int line = 1;
  std::size_t line_start = 0;
  for (std::size_t i = 0; i < offset; ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    if (text[i] == '\n' || text[i] == '\r') {
      ++line;
      line_start = i + 1;
    }
  }
  return {line, static_cast<unsigned int>(offset - line_start + 1)};
}

// Runs read at once (blanks, words, quoted texts, bodies, comments) leave
// every token after them on its own line and column, whatever line ends
// they hold.
TEST_F(PgFixture, TokensAfterRunsKeepTheirLinesAndColumns) {
  const std::vector<std::string> inputs = {
      "a  \t b\n\n   c\r\n\r\nd\re",
      "'a\r\nb' x 'c\\\r\nd' y 'e''\rf' z",
      "\"q\r\nr\" x `s\nt` y",
      "$$e\rf$$ x $t$\r\n$$\n$t$ y",
      "/* g\r\nh /* i\n */ j\r */ x -- k\r\n y --\r z",
      "select\r\n  from_x\n\t:\r\nlbl",
      "w1 w2\tw3\vw4\fw5 \nw6 (w7 w8  w9 \r\nw10 ,w11 w12",
      "f(a, b) ;\n(c)\t[d]\v{e}\f^g %h\r\n+i , (\n) ;",
      // Words and lone bytes before runs of blanks and line ends of each kind.
      "ab\n\n\t cd,\r\n\r\n  (ef\r\r gh \t\v\f\n ij;\n\n\rk\n\r\nl\t\t m  \n",
      "NOT\r\n  NULL\nEXISTS\t\t(n1\r\n\te2\n u3 ) x",
      "a =\n b <>  c ||\r\n d::\tint .. \re >=\n\n\t( 1 ) -  -- x\n- f ~ g = ",
      "1\n22  333,4\r\n5 )6\t\t7e2 8x 9. 10",
      "'a'\n'b' \t'c'\r\n, 'd''e' 'f\\\n'g'",
      "abcdefghijklmnopq rstuvwxyzabcdefgh\tvariable_conflict\r\n  abcdefghijklmnopqr,s\n\nvariable_conflict  x",
  };
  // The same in routine bodies read as code.
  const std::vector<std::string> bodies = {
      "CREATE FUNCTION f() RETURNS int AS $$\nBEGIN\n  x := 1;\r\n  RETURN\n\n x;\rEND\n$$ LANGUAGE plpgsql",
      "CREATE FUNCTION f() RETURNS int AS $b$\r\n  SELECT a$b  \n,\t\tc\n$b$ LANGUAGE sql",
  };
  for (const std::string& in : inputs) {
    Lex(in);
    ASSERT_GT(ap_chunk_TokenCount(chunk), 1u) << in;
    for (unsigned int i = 0; i < ap_chunk_TokenCount(chunk); ++i) {
      ZK7NS::Token* t = ap_chunk_TokenAt(chunk, i);
      std::size_t offset = static_cast<std::size_t>(t->GetTextPtr() - text.c_str());
      std::pair<unsigned int, unsigned int> want = LineColAt(text, offset);
      EXPECT_EQ(t->m_line, want.first) << in << " token " << i;
      EXPECT_EQ(t->ByteCol(), want.second) << in << " token " << i;
    }
  }
  for (const std::string& in : bodies) {
    std::string tokens = Lex(in, 50);
    EXPECT_NE(tokens.find("PlBeginLabel"), std::string::npos) << in;
    for (unsigned int i = 0; i < ap_chunk_TokenCount(chunk); ++i) {
      ZK7NS::Token* t = ap_chunk_TokenAt(chunk, i);
      std::pair<unsigned int, unsigned int> want =
          LineColAt(text, static_cast<std::size_t>(t->GetTextPtr() - text.c_str()));
      EXPECT_EQ(t->m_line, want.first) << in << " token " << i;
      EXPECT_EQ(t->ByteCol(), want.second) << in << " token " << i;
    }
  }
}

TEST_F(PgFixture, DecimalCommaReadsCommaPoints) {
  chunk->m_decimal_point_is_comma = true;
  EXPECT_EQ(Lex("1,5 1, 2"), "DecimalLiteral[1,5] IntegerLiteral[1] ','[,] IntegerLiteral[2]");
  chunk->m_decimal_point_is_comma = false;
}

TEST_F(PgFixture, ParameterMarkerPrefixMakesBindIdentifiers) {
  // The prefix is read at the start of each lexing run: each row sees its own.
  struct Row {
    const char* prefix;
    const char* input;
    const char* tokens;
  };
  const Row rows[] = {
      {":", "a = :name", "Identifier[a] Equal[=] BindIdentifier[:name]"},
      {"?", "a=?b ?c", "Identifier[a] Equal[=] BindIdentifier[?b] BindIdentifier[?c]"},
      {"", "a = :x", "Identifier[a] Equal[=] ':'[:] Identifier[x]"},
      {"\xC3", "a = \xC3\xA9", "Identifier[a] Equal[=] Identifier[\xC3\xA9]"},
      // A prefix letter that starts no name starts a word, read from where
      // the marker's look-ahead left the reader, with the blank after it.
      {"p", "p +p1 p ;pq", "Identifier[p] '+'[+] BindIdentifier[p1] Identifier[p] ';'[;] BindIdentifier[pq]"},
      {"p", "(p) p\n,p", "'('[(] Identifier[p] ')'[)] Identifier[p] ','[,] Identifier[p]"},
  };
  for (const Row& r : rows) {
    chunk->EditSettings().param_marker_prefix = r.prefix;
    EXPECT_EQ(Lex(r.input), r.tokens) << r.prefix;
    for (unsigned int i = 0; i < ap_chunk_TokenCount(chunk); ++i) {
      ZK7NS::Token* t = ap_chunk_TokenAt(chunk, i);
      std::pair<unsigned int, unsigned int> want =
          LineColAt(text, static_cast<std::size_t>(t->GetTextPtr() - text.c_str()));
      EXPECT_EQ(t->m_line, want.first) << r.input << " token " << i;
      EXPECT_EQ(t->ByteCol(), want.second) << r.input << " token " << i;
    }
  }
  chunk->EditSettings().param_marker_prefix = "";
}

}  // namespace
