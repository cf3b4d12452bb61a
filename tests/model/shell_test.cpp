// Shell defaults per language, version setters and language-level lists.
#include <gtest/gtest.h>

#include <cstring>

#include "fake_parsers.h"
#include "model/chunk.h"
#include "model/chunklist.h"
#include "model/shell.h"

using namespace ZK7NS;

namespace {

// The tests check what a Shell sets from its language number alone, which version strings its
// setters take, the lists it offers without an instance, and how a Shell built from a chunk picks
// up that chunk's settings. Most of them read the public fields directly after a constructor or
// setter. Only the last one splits a script into chunks, since it needs a real chunk to copy from.
struct LanguageDefaults {
  unsigned int language;
  const char* terminator;
  const char* delimiter;
  bool double_quotes;
  unsigned int target;
};

TEST(ShellDefaults, EveryLanguageStartsWithItsRow) {
  // A target version is major * 65536 + minor * 256, so 458752 is 7.0 and 589824 is 9.0; 0 means
  // the language presets none.
  const LanguageDefaults rows[] = {
      {10, ";", "", true, 458752},  {11, ";", "'", true, 0},      {12, "", "'", true, 0},
      {20, "GO", "", true, 0},      {21, "GO", "", true, 589824}, {30, ";", "", false, 203776},
      {40, ";", "'", true, 458752}, {41, ";", "'", true, 459520}, {50, "GO", "", false, 0},
      {60, ";", "", true, 0},       {70, ";", "'", true, 327680}, {99, "", "", true, 0},
  };
  for (const LanguageDefaults& row : rows) {
    Shell shell(row.language, false);
    SCOPED_TRACE(row.language);
    // EXPECT_STREQ tells a null pointer from "", so a language without a terminator or delimiter
    // must still hold an empty string.
    EXPECT_STREQ(shell.m_terminator, row.terminator);
    EXPECT_STREQ(shell.m_string_delimiter, row.delimiter);
    EXPECT_EQ(shell.m_double_quoted_identifier, row.double_quotes);
    EXPECT_EQ(shell.m_target_sql_version, row.target);
    EXPECT_EQ(shell.m_language_extensions, 0u);
    EXPECT_EQ(shell.m_parseinfo_version, 0u);
    // Only language 10 gets SQL*Plus characters and a SQL*Plus version. That version, 90000, is
    // not packed like the target version.
    if (row.language == 10) {
      EXPECT_EQ(shell.m_sqlplus_cmdsep, ';');
      EXPECT_EQ(shell.m_sqlplus_sqlterminator, ';');
      EXPECT_EQ(shell.m_sqlplus_blockterminator, '.');
      EXPECT_EQ(shell.m_sqlplus_define, '&');
      EXPECT_EQ(shell.m_sqlplus_version, 90000u);
    } else {
      EXPECT_EQ(shell.m_sqlplus_cmdsep, 0);
      EXPECT_EQ(shell.m_sqlplus_define, 0);
      EXPECT_EQ(shell.m_sqlplus_version, 0u);
    }
  }
}

TEST(ShellDefaults, Utf8FlagComesFromTheConstructor) {
  EXPECT_TRUE(Shell(10, true).m_utf8);
  EXPECT_FALSE(Shell(10, false).m_utf8);
}

TEST(ShellVersions, TargetSqlVersionFollowsTheLanguagesAcceptanceList) {
  Shell tsql(20, false);
  // Acceptance goes by the string as written: "6.5.0" is refused and "6.5" taken. A refused string
  // leaves the target as it was, here 0.
  EXPECT_FALSE(tsql.SetTargetSqlVersion("6.5.0"));
  EXPECT_EQ(tsql.m_target_sql_version, 0u);
  EXPECT_TRUE(tsql.SetTargetSqlVersion("6.5"));
  // 6 * 65536 + 5 * 256 = 394496.
  EXPECT_EQ(tsql.m_target_sql_version, 394496u);

  Shell zos(41, false);
  EXPECT_FALSE(zos.SetTargetSqlVersion("7.0.0"));
  EXPECT_EQ(zos.m_target_sql_version, 459520u);

  Shell mysql(30, false);
  EXPECT_TRUE(mysql.SetTargetSqlVersion("5.1"));
  EXPECT_EQ(mysql.m_target_sql_version, 5u * 65536 + 256);
  // Refused are a field above 255, which would not fit the 256 steps between fields, and a string
  // of four fields.
  EXPECT_FALSE(mysql.SetTargetSqlVersion("256.1"));
  EXPECT_FALSE(mysql.SetTargetSqlVersion("1.2.3.4"));

  Shell other(99, false);
  EXPECT_FALSE(other.SetTargetSqlVersion("1.0.0"));
}

TEST(ShellVersions, InvalidParseInfoVersionIsStoredAnyway) {
  Shell shell(60, false);
  // Unlike the target version, this value is stored even when the setter returns false, so after a
  // failure the old one is gone.
  EXPECT_FALSE(shell.SetReleaseParseInfoVersion(31));
  EXPECT_EQ(shell.m_parseinfo_version, 31u);
}

TEST(ShellLists, LanguageStringsInEveryWidth) {
  const char* narrow = Shell::GetLanguageStrings(0);
  EXPECT_STREQ(narrow, "Oracle,TSQL,MySQL,UDB_LUW,UDB_zOS,Netezza");
  // The function returns const char* for every width, so the caller must cast to the unit size it
  // asked for. The list has 41 characters, which puts the last letter at index 40 and the
  // terminator at 41.
  const unsigned short* wide = reinterpret_cast<const unsigned short*>(Shell::GetLanguageStrings(16));
  EXPECT_EQ(wide[0], 'O');
  EXPECT_EQ(wide[40], 'a');
  EXPECT_EQ(wide[41], 0);
  // Equal addresses show that a repeated call returns the same buffer.
  EXPECT_EQ(Shell::GetLanguageStrings(16), Shell::GetLanguageStrings(16));
  const unsigned int* wide32 = reinterpret_cast<const unsigned int*>(Shell::GetLanguageStrings(32));
  EXPECT_EQ(wide32[7], 'T');
}

TEST(ShellLists, NodeKindSlotCount) { EXPECT_EQ(Shell::Get_RPN_count(), 2108u); }

TEST(ShellLists, SeparateChunksOfNullTextGivesNoList) {
  Shell shell(10, false);
  EXPECT_EQ(shell.SeparateChunks(0, nullptr, 0), nullptr);
}

TEST(ShellFromChunk, ReproducesTheChunksSettings) {
  // Declared first, the scope is destroyed last, after the chunk list has been deleted.
  zk7test::FakeParserScope parsers;
  Shell shell(10, true);
  shell.m_keep_all_whitespace = true;
  ChunkList* list = shell.SeparateChunks(0, "select 1 from dual;", 0);
  Chunk* chunk = list->GetFirstChunk();
  ASSERT_NE(chunk, nullptr);
  // The chunk is changed after the split so that it differs from the first shell: '^' against the
  // default '&', and "/" against ";". The copy can only get these values from the chunk.
  chunk->EditSettings().sqlplus_define = '^';
  chunk->EditSettings().sqlplus_escape = '\\';
  chunk->m_embedded_start_as_comment = true;
  chunk->EditSettings().terminator_in_effect = "/";
  Shell copy(chunk);
  EXPECT_EQ(copy.m_language, 10u);
  EXPECT_TRUE(copy.m_utf8);
  EXPECT_TRUE(copy.m_keep_all_whitespace);
  EXPECT_EQ(copy.m_sqlplus_define, '^');
  EXPECT_EQ(copy.m_sqlplus_escape, '\\');
  EXPECT_TRUE(copy.m_embedded_start_as_comment);
  // The SQL*Plus version and the target below were not edited and match the defaults of language
  // 10.
  EXPECT_EQ(copy.m_sqlplus_version, 90000u);
  EXPECT_STREQ(copy.m_terminator, "/");
  EXPECT_EQ(copy.m_target_sql_version, 458752u);
  list->Delete();
}

}  // namespace
