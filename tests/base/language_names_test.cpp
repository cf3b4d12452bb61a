// The language table: names, accepted names and property bits by id.
#include <gtest/gtest.h>

#include "base/language_names.h"

namespace ZK7NS {
namespace {

// The largest unsigned value, which the name lookup returns when nothing matches. The first test
// also passes it in as an id, where it reads like other unknown ids.
const unsigned int kNone = static_cast<unsigned int>(-1);

// Gaps such as 13 give "bad_ID" and no property bits, instead of a neighbour's entry.
TEST(LanguageNames, IdsReadTheirNamesAndOthersReadBadId) {
  struct Case { unsigned int id; const char* name; unsigned int properties; };
  const Case cases[] = {
    {10, "Oracle", 0x4B}, {11, "RMAN", 0x09}, {12, "TNSnames", 0x09},
    {20, "TSQL", 0x77}, {21, "Azure", 0x77}, {30, "MySQL", 0x73},
    {40, "UDB_LUW", 0x63}, {41, "UDB_zOS", 0x63}, {50, "Sybase", 0x77},
    {60, "PgSQL", 0x43}, {70, "Netezza", 0x03},
    {0, "bad_ID", 0}, {13, "bad_ID", 0}, {99, "bad_ID", 0}, {kNone, "bad_ID", 0},
  };
  for (const Case& c : cases) {
    EXPECT_STREQ(LanguageName(c.id), c.name) << c.id;
    EXPECT_EQ(LanguageProperties(c.id), c.properties) << c.id;
  }
}

// Walks the real table, so a new language with this bit fails until its id is added here. Among
// the values above, 0x04 is the bit that 0x77 has and the rest lack.
TEST(LanguageNames, OnlyBatchLanguagesHaveTheBatchBit) {
  for (const LanguageEntry& entry : g_languages) {
    bool batches = entry.id == 20 || entry.id == 21 || entry.id == 50;
    EXPECT_EQ((entry.properties & LANGUAGE_PROPERTY_BATCHES) != 0, batches) << entry.id;
  }
}

// Display names are not all accepted as input: 12 reads "TNSnames" but is found by "tns" or
// "oranames". A trailing blank is not trimmed.
TEST(LanguageNames, AcceptedNamesInAnyCase) {
  struct Case { const char* name; unsigned int id; };
  const Case cases[] = {
    {"ora", 10}, {"ORACLE", 10}, {"Oracle", 10}, {"rman", 11}, {"Ora_RMan", 11},
    {"tns", 12}, {"oranames", 12}, {"tsql", 20}, {"Azure", 21}, {"MySQL", 30},
    {"udb", 40}, {"UDB_LUW", 40}, {"zos", 41}, {"udb_zOS", 41}, {"syb", 50},
    {"Sybase", 50}, {"PostgreSQL", 60}, {"pgsql", 60}, {"ntz", 70}, {"NETEZZA", 70},
    {"sql", kNone}, {"", kNone}, {"oracle ", kNone}, {"TNSnames", kNone},
    {"\xC3\x96ra", kNone},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LanguageIdByName(c.name), c.id) << '"' << c.name << '"';
  EXPECT_EQ(LanguageIdByName(nullptr), kNone);
}

}  // namespace
}  // namespace ZK7NS
