// TextArg: a text argument of an API call converted to UTF-8 for the length
// of the call. A value that cannot be the address of a text reads as no text.
#ifndef ZK7_BASE_TEXT_ARG_H
#define ZK7_BASE_TEXT_ARG_H

#include <string>

#include "base/app_services.h"

namespace ZK7NS {

// True for a value that can be the address of readable host data in a
// process with pointers of `pointer_size` bytes: the lowest 64 KiB are never
// mapped; user addresses stay below 2^47 on x86-64. A 32-bit host's long
// brings an address above 2 GiB sign-extended (thread arenas and large
// blocks live up there); the top 64 KiB of the 32-bit space hold no object
// (and -1 is never valid).
inline bool PlausibleAddressFor(long long v, unsigned int pointer_size) {
  if (pointer_size == 4) {
    if (v < -(1ll << 31) || v >= (1ll << 32)) return false;
    unsigned long long address = static_cast<unsigned long long>(v) & 0xffffffffull;
    return address >= 65536 && address < 0xffff0000ull;
  }
  return v >= 65536 && v < (1ll << 47);
}

// The same in this process.
inline bool PlausibleAddress(long long v) { return PlausibleAddressFor(v, sizeof(void*)); }


class TextArg {
 public:
  TextArg(long long value, int width) : m_text(nullptr), m_owned(false) {
    if (PlausibleAddress(value)) m_text = AppServices::ConvertToUTF8(reinterpret_cast<const void*>(value), m_owned, width);
  }
  ~TextArg() {
    if (m_owned) delete[] m_text;
  }
  TextArg(const TextArg&) = delete;
  TextArg& operator=(const TextArg&) = delete;
  // The text, or null when there is none.
  const char* get() const { return m_text; }
  const char* or_empty() const { return m_text != nullptr ? m_text : ""; }
  std::string str() const { return m_text != nullptr ? std::string(m_text) : std::string(); }

 private:
  const char* m_text;
  bool m_owned;
};

}  // namespace ZK7NS

#endif
