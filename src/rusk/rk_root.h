// CRoot: the empty base class of the utility library's object hierarchies.
#ifndef ZK7_RUSK_RK_ROOT_H
#define ZK7_RUSK_RK_ROOT_H

namespace ZK7NSRK {

class CRoot {};

}  // namespace ZK7NSRK

#endif
