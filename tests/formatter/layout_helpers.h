// Helpers the layout tests share: texts of the engine's strings and a
// formatter loaded with INI options of the current options version.
#ifndef ZK7_TESTS_FORMATTER_LAYOUT_HELPERS_H
#define ZK7_TESTS_FORMATTER_LAYOUT_HELPERS_H

#include <string>

#include "formatter/tbf.h"

inline std::string str(const ZK7NS::String& s) { return std::string(s.data(), s.length()); }

// Loads the options (INI lines, or nothing for the defaults) into `f`.
inline void load_options(ZK7NS::Formatter* f, const char* options) {
  if (options == nullptr) return;
  std::string ini = std::string("[Zk7FormatterOptions]\nVersion=145\n") + options;
  f->m_optionTags->ReadIniText(true, ini.c_str());
}

#endif
