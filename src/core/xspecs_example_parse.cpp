// A catalogue example parsed through the library's own 8-bit entry point,
// as a host would: the example's step that goes through the API.
#include "core/main.h"
#include "xspecs/xspecs_engine.h"

namespace ZK7NS {

bool XSpecsExample::Parse(unsigned int language, const String& sql, String& out, unsigned int version,
                          unsigned int flags) {
  out = "";
  // The nested calls make and delete their own shell and chunk list and
  // write no result buffer of the caller's: the chunk's parse-info text is
  // copied out before the chunk list goes.
  long shell = ZK7Proc8(5005, nullptr, static_cast<long>(language), 0);
  if (shell == 0) return false;
  long list = ZK7Proc8(5117, reinterpret_cast<void*>(shell), reinterpret_cast<long>(sql.data()), 0);
  bool ok = true;
  if (list != 0) {
    long chunk = ZK7Proc8(5201, reinterpret_cast<void*>(list), 0, 0);
    if (chunk != 0) {
      ZK7Proc8(5312, reinterpret_cast<void*>(chunk), static_cast<long>(version), 0);
      long xml = ZK7Proc8(5313, reinterpret_cast<void*>(chunk), static_cast<long>(flags), 0);
      if (xml != 0) out = reinterpret_cast<const char*>(xml);
      ok = ZK7Proc8(5425, reinterpret_cast<void*>(chunk), 0, 0) == 0;
    }
    ZK7Proc8(5202, reinterpret_cast<void*>(list), 0, 0);
  } else {
    ok = false;
  }
  ZK7Proc8(5101, reinterpret_cast<void*>(shell), 0, 0);
  return ok;
}

}  // namespace ZK7NS
