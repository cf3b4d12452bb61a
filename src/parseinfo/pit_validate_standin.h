// TEMPORARY STAND-IN: the check of a new tree against the parse-info
// catalogue, until the catalogue is in the library; it checks nothing.
#ifndef ZK7_PARSEINFO_PIT_VALIDATE_STANDIN_H
#define ZK7_PARSEINFO_PIT_VALIDATE_STANDIN_H

namespace ZK7NS {

class Pit;

void PitValidate_standin(Pit& pit, unsigned int language, unsigned int version);

}  // namespace ZK7NS

#endif
