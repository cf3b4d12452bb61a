// TEMPORARY STAND-IN: validation of generated parse info (see the header).
#include "parseinfo/pit_validate_standin.h"

namespace ZK7NS {

void PitValidate_standin(Pit& pit, unsigned int language, unsigned int version) {
  (void)pit;
  (void)language;
  (void)version;
}

}  // namespace ZK7NS
