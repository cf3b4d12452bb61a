// Validation of a generated parse-info tree against the catalogue: the
// findings become messages of the tree's elements, and the definitions the
// tree used are marked for the usage reports.
#ifndef ZK7_XSPECS_XSPECS_PIT_H
#define ZK7_XSPECS_XSPECS_PIT_H

namespace ZK7NS {

class Pit;

// Language 21 (Azure) is validated as 20 (Transact-SQL). True when the root
// element fits the catalogue, and for a tree without a root.
bool ValidateParseInfoTree(Pit& pit, unsigned int language, unsigned int version);

}  // namespace ZK7NS

#endif
