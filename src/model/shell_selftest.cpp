// Self-test group "SHELL": checks that the kind-name table is laid out as
// the lookups assume. Every check holds when the table is built correctly,
// so a failure means a table that was generated inconsistently.
#include "model/shell_selftest.h"

#include <cstring>

#include "model/kind_names.h"

namespace ZK7NS {

void TestShell::TestAll() { TestNodeNamesDotH(); }

void TestShell::TestNodeNamesDotH() {
  Title("Nodenames");
  // Each check reports under the group's source name and a fixed line, so
  // that a failure reads the same in every build.
  Assert_("shell", 495, RP_NAME_SLOTS - RP_NODE_FIRST_SLOT == RP_NODE_LAST - RP_NODE_MARKER + 1);
  // Each range starts at its group marker's slot.
  Assert_("shell", 497, RpSlotOfKind(RP_TOKEN_MARKER) == 0 &&
                            std::strcmp(rp_name[0], "RPT_non_keyword_tokens") == 0);
  Assert_("shell", 498, RpSlotOfKind(RP_KEYWORD_MARKER) == static_cast<int>(RP_KEYWORD_FIRST_SLOT) &&
                            RpSlotOfKind(RP_TOKEN_LAST) == static_cast<int>(RP_KEYWORD_FIRST_SLOT) - 1 &&
                            std::strcmp(rp_name[RP_KEYWORD_FIRST_SLOT], "RPT_keyword_tokens") == 0);
  Assert_("shell", 500, RpSlotOfKind(RP_NODE_MARKER) == static_cast<int>(RP_NODE_FIRST_SLOT) &&
                            RpSlotOfKind(RP_KEYWORD_LAST) == static_cast<int>(RP_NODE_FIRST_SLOT) - 1 &&
                            std::strcmp(rp_name[RP_NODE_FIRST_SLOT], "RPN_nodes") == 0);
  Assert_("shell", 501, RpKindOfSlot(RP_NAME_SLOTS - 1) == RP_NODE_LAST &&
                            RpKindOfName(RpNameOfKind(RP_NODE_MARKER + 1)) == RP_NODE_MARKER + 1);
}

ZK7NSRK::InternalTest* CreateTestShell() { return new TestShell("SHELL"); }

}  // namespace ZK7NS
