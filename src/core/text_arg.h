// TextArg: a text argument of an API call converted to UTF-8 for the length
// of the call. A value that cannot be the address of a text reads as no text.
#ifndef ZK7_CORE_TEXT_ARG_H
#define ZK7_CORE_TEXT_ARG_H

#include <string>

#include "core/app.h"
#include "core/apitrace.h"

namespace ZK7NS {

class TextArg {
 public:
  TextArg(long long value, int width) : m_text(nullptr), m_owned(false) {
    if (PlausibleAddress(value)) m_text = CApp::ConvertToUTF8(reinterpret_cast<const void*>(value), m_owned, width);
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
