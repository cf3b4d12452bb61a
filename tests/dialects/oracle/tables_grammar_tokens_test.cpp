// Terminal lists of the three Oracle grammars: numbering, uniqueness, and the
// agreement of the grammar declarations with the C++ constants.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "dialects/oracle/ora_keywords.h"
#include "dialects/oracle/ora_separator_tokens.h"
#include "dialects/oracle/ora_sqlplus_tokens.h"
#include "dialects/oracle/ora_tokens.h"
#include "tables_token_file.h"

namespace ZK7NS {
namespace {

using tables_test::ReadTokenFile;
using tables_test::TokenFile;

// Reads the terminal lists of the grammars from their .inc files and compares them with the
// constants compiled into the program, so a change on one side alone fails a test.
// ExpectWellFormed checks a list in itself, and ExpectDeclared looks up name and number pairs in
// it. Each test first asserts that its file was read, since the checks after that rely on its
// lines.
struct Named { const char* name; int number; };

// Every name and every number occurs once and lies within 257..max.
void ExpectWellFormed(const TokenFile& f, int max) {
  std::set<std::string> names;
  std::set<int> numbers;
  int highest = 0;
  for (const auto& l : f.lines) {
    // insert reports false in second when the value was already there. The loop goes on after a
    // failure, so one run names all duplicates.
    EXPECT_TRUE(names.insert(l.first).second) << "name twice: " << l.first;
    EXPECT_TRUE(numbers.insert(l.second).second) << "number twice: " << l.second;
    EXPECT_GE(l.second, 257) << l.first;
    if (l.second > highest) highest = l.second;
  }
  // Equality does two jobs: no number lies above max, and max itself is in use. An empty list
  // leaves highest at 0 and fails here.
  EXPECT_EQ(highest, max);
}

void ExpectDeclared(const TokenFile& f, const Named* list, size_t n) {
  for (size_t i = 0; i < n; ++i) {
    auto it = f.number_of.find(list[i].name);
    // A missing name must stop the helper, because the next line dereferences the iterator. The
    // assertion leaves only this function; the calling test goes on.
    ASSERT_NE(it, f.number_of.end()) << list[i].name;
    EXPECT_EQ(it->second, list[i].number) << list[i].name;
  }
}

// The three macros make the string and the constant from one name: ORA(Equal) becomes {"Equal",
// ORATOK_Equal}. A name without a constant does not compile.
#define ORA(n) {#n, ORATOK_##n}
#define SP(n) {#n, SPTOK_##n}
#define SEP(n) {#n, SEPTOK_##n}

TEST(OraGrammarTokens, KeywordTerminalsComeFirstInTableOrder) {
  TokenFile f = ReadTokenFile("ora_tokens.inc");
  ASSERT_TRUE(f.ok);
  ExpectWellFormed(f, ORA_MAX_TOKEN);
  EXPECT_EQ(ORA_MAX_TOKEN, 1385);
  ASSERT_GE(f.lines.size(), ORA_KEYWORD_COUNT);
  // The terminal follows from the row's place: row 0 has 257 and the last of the 1050 rows has
  // 1306. Inserting a row therefore shifts the numbers of all rows after it.
  for (unsigned int i = 0; i < ORA_KEYWORD_COUNT; ++i)
    EXPECT_EQ(ora_keyword_rows[i].token, static_cast<int>(257 + i)) << ora_keyword_rows[i].word;
  // This list has a gap, unlike the SQL*Plus one: 257 to 1385 spans 1129 numbers, but only 1050
  // keywords and 41 other terminals use them, which leaves 38 unused.
  for (const auto& l : f.lines)
    EXPECT_FALSE(l.second >= ORA_FIRST_FREE_TOKEN && l.second <= ORA_LAST_FREE_TOKEN) << l.first;
}

TEST(OraGrammarTokens, OtherTerminalsAgreeWithTheConstants) {
  const Named others[] = {
      ORA(StringLiteral), ORA(IntegerLiteral), ORA(DecimalLiteral), ORA(FloatLiteral),
      ORA(ForcedFloatLiteral), ORA(HexLiteral), ORA(SubstitutionVariable), ORA(Identifier),
      ORA(Quoted_identifier_XMLTYPE), ORA(ColonIdentifier), ORA(Dash_Comment),
      ORA(Block_Comment), ORA(UnknownToken), ORA(NotEqual), ORA(OuterJoin),
      ORA(ExponentSign), ORA(Assign), ORA(LessThanOrEqual), ORA(LessThanLessThan),
      ORA(LessThanGreaterThan), ORA(LessThan), ORA(Assoc), ORA(Equal),
      ORA(GreaterThanOrEqual), ORA(GreaterThanGreaterThan), ORA(GreaterThan),
      ORA(CaretAndAssign), ORA(Cat), ORA(DotDot), ORA(NEW_nonalpha), ORA(KEEP_leftparen),
      ORA(JOIN_operator), ORA(INCLUDING_u), ORA(PARTITION_p), ORA(SUBPARTITION_p),
      ORA(ZK7_CANNED_OTHER), ORA(ZK7_CANNED_SQLPLUS), ORA(ZK7_CANNED_SLASH),
      ORA(DECLARE2), ORA(BEGIN2), ORA(END2)};
  TokenFile f = ReadTokenFile("ora_tokens.inc");
  ASSERT_TRUE(f.ok);
  ExpectDeclared(f, others, sizeof others / sizeof others[0]);
  // Closes the list: a terminal that is neither a keyword nor named above makes the sizes differ,
  // so a new one has to be added to others as well.
  EXPECT_EQ(f.lines.size(), ORA_KEYWORD_COUNT + sizeof others / sizeof others[0]);
}

TEST(OraGrammarTokens, SqlPlusTerminalsRunFrom257To550) {
  TokenFile f = ReadTokenFile("ora_sqlplus_tokens.inc");
  ASSERT_TRUE(f.ok);
  ExpectWellFormed(f, ORA_SQLPLUS_MAX_TOKEN);
  // 550 - 257 + 1 = 294, so the numbers run without a gap. The loop below also requires the lines
  // of the file to stand in number order.
  ASSERT_EQ(f.lines.size(), 294u);
  for (size_t i = 0; i < f.lines.size(); ++i)
    EXPECT_EQ(f.lines[i].second, static_cast<int>(257 + i)) << f.lines[i].first;
  const Named fixed[] = {
      SP(PRE_Comment), SP(POST_Comment), SP(StringLiteral), SP(DecimalLiteral),
      SP(FORMAT_LITERAL), SP(OTHER_CHARACTER), SP(Identifier), SP(Mu), SP(CHAR_X),
      SP(COM), SP(HOST_CMD), SP(AtAtSign), SP(C_COMMENT), SP(EOFT), SP(PLOMBA),
      SP(CommandTail), SP(LOW), SP(IntegerLiteral), SP(HIGH), SP(ACCEPT), SP(XQUERY)};
  ExpectDeclared(f, fixed, sizeof fixed / sizeof fixed[0]);
  EXPECT_EQ(SPTOK_PRE_Comment, 257);
  EXPECT_EQ(SPTOK_IntegerLiteral, 549);
  EXPECT_EQ(SPTOK_HIGH, 550);
}

TEST(OraGrammarTokens, SplitterTerminalsKeepTheirFixedNumbers) {
  TokenFile f = ReadTokenFile("ora_separator_tokens.inc");
  ASSERT_TRUE(f.ok);
  ExpectWellFormed(f, ORA_SEPARATOR_MAX_TOKEN);
  // Written as plain numbers on purpose of comparison: if the file and the constants were
  // renumbered together, the check against consts would still pass, but this one would fail.
  const Named fixed[] = {
      {"LANGUAGE_after_is_and_followed_by_java_or_c", 257},
      {"EXTERNAL_after_is_and_followed_by_name_or_semicolon", 258},
      {"AtAtSign", 259}, {"StringLiteral", 260}, {"IntegerLiteral", 261},
      {"Identifier", 264}, {"Label", 266}, {"FreeTextToken", 268},
      {"TerminatorToken", 269}, {"PRE_BlockComment", 272}, {"PRE_DashComment", 273},
      {"LIST", 373}, {"BEGIN2", 475}, {"DECLARE2", 476}, {"END2", 477}, {"IF2", 478},
      {"CASE2", 479}, {"FOR2", 480}, {"LOOP2", 481}, {"ENDIF2", 482},
      {"ENDCASE2", 483}, {"ENDLOOP2", 484}, {"WHILE2", 485}, {"UnknownToken", 510}};
  ExpectDeclared(f, fixed, sizeof fixed / sizeof fixed[0]);
  // Ties the constants to the file by name, including OtherToken and HostIdentifier, which have no
  // fixed number in the list above.
  const Named consts[] = {
      SEP(LANGUAGE_after_is_and_followed_by_java_or_c),
      SEP(EXTERNAL_after_is_and_followed_by_name_or_semicolon), SEP(AtAtSign),
      SEP(StringLiteral), SEP(IntegerLiteral), SEP(Identifier), SEP(Label),
      SEP(FreeTextToken), SEP(TerminatorToken), SEP(PRE_BlockComment),
      SEP(PRE_DashComment), SEP(LIST), SEP(BEGIN2), SEP(DECLARE2), SEP(END2), SEP(IF2),
      SEP(CASE2), SEP(FOR2), SEP(LOOP2), SEP(ENDIF2), SEP(ENDCASE2), SEP(ENDLOOP2),
      SEP(WHILE2), SEP(UnknownToken), SEP(OtherToken), SEP(HostIdentifier)};
  ExpectDeclared(f, consts, sizeof consts / sizeof consts[0]);
  EXPECT_EQ(SEPTOK_UnknownToken, 510);
}

}  // namespace
}  // namespace ZK7NS
