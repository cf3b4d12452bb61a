// The validation of a chunk's newly generated parse-info tree against the
// catalogue, on the tree's own element and attribute classes.
#include "xspecs/xspecs_pit.h"

#include "parseinfo/pit.h"
#include "xspecs/xspecs_validate.h"

namespace ZK7NS {

bool ValidateParseInfoTree(Pit& pit, unsigned int language, unsigned int version) {
  return XSpecsValidateTree<PiElem, PiAttr>(pit.GetRoot(), language, version);
}

}  // namespace ZK7NS
