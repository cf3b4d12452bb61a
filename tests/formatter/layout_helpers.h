// Helpers the layout tests share: texts of the engine's strings and a
// formatter loaded with INI options of the current options version.
#ifndef ZK7_TESTS_FORMATTER_LAYOUT_HELPERS_H
#define ZK7_TESTS_FORMATTER_LAYOUT_HELPERS_H

#include <string>

#include "formatter/tbf.h"
#include "model/chunk.h"
#include "model/chunklist.h"
#include "model/shell.h"

inline std::string str(const ZK7NS::String& s) { return std::string(s.data(), s.length()); }

// Loads the options (INI lines, or nothing for the defaults) into `f`.
inline void load_options(ZK7NS::Formatter* f, const char* options) {
  if (options == nullptr) return;
  std::string ini = std::string("[Zk7FormatterOptions]\nVersion=145\n") + options;
  f->m_optionTags->ReadIniText(true, ini.c_str());
}

// The output of the first chunk of a script of `language` formatted with
// the INI options (or the defaults); its status in `status`.
inline std::string format_first_chunk(unsigned int language, const char* options, const std::string& sql,
                                      std::string* status = nullptr) {
  ZK7NS::Formatter f;
  load_options(&f, options);
  ZK7NS::Shell shell(language, true);
  ZK7NS::ChunkList* list = shell.SeparateChunks(0, sql.c_str(), 0);
  ZK7NS::Chunk* c = list->GetFirstChunk();
  std::string out;
  if (c != nullptr) {
    c->Format(&f);
    out = str(c->Texts().m_formatted_text);
    if (status != nullptr) *status = str(f.m_status);
  }
  list->Delete();
  return out;
}

// Formats a script of `language` with the options and returns the output of
// its first chunk that is no DELIMITER command, leading line ends dropped;
// the status in `status`.
inline std::string format_first_statement(unsigned int language, const std::string& sql, const char* options,
                                          std::string* status) {
  ZK7NS::Formatter f;
  load_options(&f, options);
  ZK7NS::Shell shell(language, true);
  ZK7NS::ChunkList* list = shell.SeparateChunks(0, sql.c_str(), 0);
  std::string out;
  for (ZK7NS::Chunk* c = list->GetFirstChunk(); c != nullptr; c = c->GetNextChunk()) {
    c->Format(&f);
    std::string text = str(c->Texts().m_formatted_text);
    if (text.find("DELIMITER") == 0) continue;
    size_t start = text.find_first_not_of("\r\n");
    out = text.substr(start == std::string::npos ? text.size() : start);
    *status = str(f.m_status);
    break;
  }
  list->Delete();
  return out;
}

#endif
