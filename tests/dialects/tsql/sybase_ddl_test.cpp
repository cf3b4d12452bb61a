// The Sybase definition grammar: procedures and triggers, encryption keys,
// roles, TRANSFER and LOCK TABLE, the database statements, ALTER TABLE and
// DROP, and the size unit check of the device lists.
#include <gtest/gtest.h>

#include <cstring>

#include "dialects/tsql/sybase_ddl_actions.h"

namespace zk7test {
namespace {
using namespace ZK7NS;

// A value over a bare text, as a token's value before it has a node.
YYToken TextValue(const char* text) {
  YYToken v;
  std::memset(&v, 0, sizeof v);
  v.text = text;
  v.len = static_cast<std::uint32_t>(std::strlen(text));
  return v;
}

TEST(SybaseSizeUnit, LastCharacterInsideTheQuotes) {
  struct {
    const char* text;
    bool ok;
  } cases[] = {
      {"'10m'", true}, {"'2G'", true}, {"'512k'", true},
      {"'100'", false}, {"'10MB'", false}, {"''", false},
      // A lone quote at the end of a chunk: too short to hold a unit.
      {"'", false}, {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(syb_ddl::SizeUnitOk(TextValue(c.text)), c.ok) << c.text;
}

}  // namespace
}  // namespace zk7test
