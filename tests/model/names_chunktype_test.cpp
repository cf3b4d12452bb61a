// Chunk type names, display names, name lookups and the node-kind map.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "model/chunktype_names.h"
#include "model/kind_names.h"
#include "model/kind_names_enum.h"

namespace ZK7NS {
namespace {

// Pins down two parallel name tables indexed by chunk type number, the reverse lookup from a name
// to its number, and the pair table that turns a node kind into a chunk type. Fixed samples are
// checked next to sweeps over the whole table up to CHUNKTYPE_LAST, which count the gaps and
// compare both tables. The lookups share two failure signals: the text bad_ID for a number without
// a slot, and kNone, the all-ones unsigned value, for a name that is not found.
const unsigned int kNone = static_cast<unsigned int>(-1);

TEST(ChunktypeNames, AnchorsReadTheirNames) {
  struct Case { unsigned int id; const char* name; };
  const Case cases[] = {
    {0, "bad_ID"}, {1, "Unknown"}, {2, "NoCode"}, {3, "BlockComment"},
    {4, "DashComment"}, {74, "Dbcc"}, {291, "SqlPlus"}, {295, "ZK7Pragma"},
    {850, "RMan"}, {890, "QD_Sync"}, {900, "Undefined"}, {1139, "QD_Fenkdb2"},
    {1170, "TNSName"}, {1203, "DbccCheckindex"},
  };
  for (const Case& c : cases)
    EXPECT_STREQ(ChunktypeName(c.id), c.name) << c.id;
}

TEST(ChunktypeNames, NumbersOutsideTheTableReadBadId) {
  // Slot 0 holds the marker itself and 1204 is the first number past the last type, 1203.
  // 0xFFFFFFFF equals kNone, so the result of a failed name lookup can be passed straight back in
  // and reads bad_ID.
  for (unsigned int id : {0u, 1204u, 5000u, 0xFFFFFFFFu}) {
    EXPECT_STREQ(ChunktypeName(id), "bad_ID") << id;
    EXPECT_STREQ(FriendlyChunktypeName(id), "bad_ID") << id;
  }
}

TEST(ChunktypeNames, NinetyNineUnassignedNumbersHaveEmptyNames) {
  int unassigned = 0;
  // The sweep starts at 1 because slot 0 carries the marker text and is not a gap.
  for (unsigned int id = 1; id <= CHUNKTYPE_LAST; ++id) {
    bool empty = chunktype_name[id][0] == '\0';
    // A number must be a gap in both tables or in neither; a name added to one table alone fails
    // here.
    EXPECT_EQ(empty, friendly_chunktype_name[id][0] == '\0') << id;
    unassigned += empty;
  }
  EXPECT_EQ(unassigned, 99);
  for (unsigned int id : {20u, 103u, 118u, 920u, 959u}) {
    EXPECT_STREQ(ChunktypeName(id), "") << id;
    EXPECT_STREQ(FriendlyChunktypeName(id), "") << id;
  }
}

TEST(ChunktypeNames, AssignedNamesAreUnique) {
  std::set<std::string> seen;
  for (unsigned int id = 0; id <= CHUNKTYPE_LAST; ++id) {
    if (chunktype_name[id][0] != '\0')
      EXPECT_TRUE(seen.insert(chunktype_name[id]).second) << chunktype_name[id];
  }
  // Slots 0 to 1203 make 1204, and 99 of them are empty, so 1105 distinct names remain, with
  // bad_ID counted as one of them.
  EXPECT_EQ(seen.size(), 1204u - 99u);
}

TEST(ChunktypeNames, DisplayNamesFollowTheNamingRule) {
  struct Case { const char* name; const char* display; };
  // A space goes before a capital or a digit that follows a lower-case letter, and before a
  // capital after an underscore. Runs of capitals stay whole (GetDBCfg gives Get DBCfg), and so
  // does a digit with the capital behind it (4Node). Whole words can also be replaced: Stmt
  // becomes Statement, Dbcc becomes DBCC.
  const Case cases[] = {
    {"Unknown", "Unknown"},
    {"NoCode", "no code"},
    {"BlockComment", "Block Comment"},
    {"DeallocateCursorStmt", "Deallocate Cursor Statement"},
    {"Dbcc", "DBCC"},
    {"DbccFreeDll", "DBCC Free Dll"},
    {"DbccShow_statistics", "DBCC Show_statistics"},
    {"MySqlHelp", "MySQL Help"},
    {"StartDb2", "Start Db 2"},
    {"GetDBCfg", "Get DBCfg"},
    {"QD_Sync", "QD_ Sync"},
    {"QD_Fenkdb2", "QD_ Fenkdb 2"},
    {"CatalogTcpip4Node", "Catalog Tcpip 4Node"},
    {"ZK7Pragma", "ZK7Pragma"},
    {"RMan", "RMan"},
    {"FenkRegion", "Fenk Region"},
  };
  for (const Case& c : cases) {
    unsigned int id = ChunktypeByName(c.name);
    ASSERT_NE(id, kNone) << c.name;
    EXPECT_STREQ(FriendlyChunktypeName(id), c.display) << c.name;
  }
  EXPECT_STREQ(FriendlyChunktypeName(0), "bad_ID");
}

TEST(ChunktypeNames, ByNameIgnoresAsciiCaseAndRefusesBadId) {
  struct Case { const char* name; unsigned int id; };
  // The refusal of the marker compares exactly while the search folds case, so BAD_ID gets past
  // the refusal and matches slot 0. Empty text equals the name of each gap, and the lowest such
  // number, 20, is returned.
  const Case cases[] = {
    {"blockcomment", 3}, {"BLOCKCOMMENT", 3}, {"Unknown", 1},
    {"dbcccheckindex", 1203},
    {"bad_ID", kNone},         // the marker itself is refused
    {"BAD_ID", 0},             // but not in another case
    {"", 20},                  // the first unassigned number
    {"NoSuchType", kNone},
    {"Block Comment", kNone},  // display names are not names
    {"BlockComment ", kNone},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ChunktypeByName(c.name), c.id) << '"' << c.name << '"';
  EXPECT_EQ(ChunktypeByName(nullptr), kNone);
}

TEST(ChunktypeNames, ByNameDoesNotFoldNonAsciiBytes) {
  // The literal is split after \x96 because the c that follows is a hex digit and would otherwise
  // be read as part of the escape.
  EXPECT_EQ(ChunktypeByName("Bl\xC3\x96" "ckComment"), kNone);
  EXPECT_EQ(ChunktypeByName("\xFF"), kNone);
}

TEST(RpnToChunktype, MapsTheDocumentedNodeKinds) {
  struct Case { unsigned int node; unsigned int chunktype; };
  // A kind without a pair falls back to 1, the Unknown type, and not to an error value. Several
  // kinds may share one chunk type, as the three rollback kinds do with 138.
  const Case cases[] = {
    {RPN_Unknown, 1},                        // not in the table
    {40002, 1},
    {0, 1},
    {99999, 1},
    {RPN_AlterTextSearchDictionary, 1127},   // AlterTextSearch
    {RPN_RollbackTrigger, 138},
    {RPN_RollbackPrepared, 138},
    {RPN_Rollback, 138},
    {RPN_AssociateStatistics, 31},           // Associate
    {RPN_DeclSet, 77},                       // Declaration
    {RPN_PrintStmt, 786},                    // Print
    {RPN_ZK7Pragma, 295},
    {RPN_Dbcc, 74},
    {RPN_AlterBufferpool, 246},
    {RPN_TransferTable, 1169},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RPN_To_ChunkType::Map(c.node), c.chunktype) << c.node;
}

TEST(RpnToChunktype, TableHoldsOnePairPerNodeKindInKindOrder) {
  int pairs = 0;
  int same_name = 0;
  unsigned int previous = 0;
  // Each row is a node kind and its chunk type; a row whose node kind is 0 ends the table.
  for (const unsigned int(*pair)[2] = RPN_To_ChunkType::mapping; (*pair)[0] != 0; ++pair) {
    unsigned int node = (*pair)[0];
    unsigned int chunktype = (*pair)[1];
    // Strictly rising kinds also rule out a second pair for the same kind.
    EXPECT_GT(node, previous);
    previous = node;
    ASSERT_GE(chunktype, 1u);
    ASSERT_LE(chunktype, CHUNKTYPE_LAST);
    const char* node_name = RpNameOfKind(node);
    const char* type_name = ChunktypeName(chunktype);
    // This has to stop the test on failure, since the comparison below skips four characters of
    // the name.
    ASSERT_EQ(std::strncmp(node_name, "RPN_", 4), 0) << node;
    ASSERT_NE(type_name[0], '\0') << node;
    if (std::strcmp(node_name + 4, type_name) == 0)
      ++same_name;
    ++pairs;
  }
  EXPECT_EQ(pairs, 482);
  // All but 18 pairs join a node kind and a chunk type of the same name.
  EXPECT_EQ(same_name, 464);
}

}  // namespace
}  // namespace ZK7NS
