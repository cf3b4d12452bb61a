// Short names of the handle types.
#include "base/guard.h"

namespace ZK7NS {

const char* GetApiTypeString(int type) {
  static const char* const names[] = {
    "unassigned", "null", "SHL", "CLS", "CHK", "PCE", "SNI", "MSG", "PIE", "PIA",
    "TOK", "NOD", "FMT", "CFI", "TKZ", "GUI", "XPC", "XPO", "XPI", "PIN"};
  if (type < 101 || type > 119)
    return "???";
  return names[type - 100];
}

}  // namespace ZK7NS
