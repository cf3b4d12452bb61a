// Splitter tests of the dialects: a script cut by a language's splitter under
// optional shell settings, each chunk as (type, name, text, terminator), and
// tables of scripts with the cuts they must give (also in each line-end
// form).
#ifndef ZK7_TESTS_DIALECTS_SPLIT_CASES_H
#define ZK7_TESTS_DIALECTS_SPLIT_CASES_H

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "model/chunk.h"
#include "model/chunklist.h"
#include "model/shell.h"

namespace ZK7NS {
namespace split_cases {

struct Cut {
  int type;
  std::string name, text, term;
  bool operator==(const Cut& o) const { return type == o.type && name == o.name && text == o.text && term == o.term; }
};

inline std::ostream& operator<<(std::ostream& os, const Cut& c) {
  return os << "{" << c.type << ", \"" << c.name << "\", \"" << c.text << "\", \"" << c.term << "\"}";
}

// Shell settings a test may change; null or false keeps the shell's default.
struct Settings {
  const char* terminator = nullptr;
  const char* string_delimiter = nullptr;
  bool decimal_comma = false;
};

// What a cut gives beyond its text: subtype, whether it can be deep-parsed
// and its language extensions.
struct Extra {
  int subtype;
  bool parseable;
  unsigned int extensions;
};

// The chunks of a script; each chunk's extras go to *extra when given.
inline std::vector<Cut> Split(unsigned int language, const std::string& script, const Settings& s = Settings(),
                              std::vector<Extra>* extra = nullptr) {
  Shell shell(language, true);
  if (s.terminator != nullptr) shell.m_terminator = s.terminator;
  if (s.string_delimiter != nullptr) shell.m_string_delimiter = s.string_delimiter;
  shell.m_decimal_point_is_comma = s.decimal_comma;
  ChunkList* list = shell.SeparateChunks(0, script.c_str(), static_cast<unsigned long>(script.size()));
  std::vector<Cut> cuts;
  for (Chunk* c = list->GetFirstChunk(); c != nullptr; c = list->GetNextChunk(c)) {
    cuts.push_back(Cut{static_cast<int>(c->m_type), std::string(c->Name().data()),
                       std::string(c->m_text.text != nullptr ? c->m_text.text : "", c->m_text.length),
                       std::string(c->m_terminator.data())});
    if (extra != nullptr)
      extra->push_back(Extra{static_cast<int>(c->m_subtype), c->CanBeParsed(), c->GetLanguageExtensions()});
  }
  list->Delete();
  return cuts;
}

struct SplitCase {
  const char* script;
  std::vector<Cut> cuts;
};

inline void RunCases(unsigned int language, const std::vector<SplitCase>& cases, const Settings& s = Settings()) {
  for (const SplitCase& c : cases) EXPECT_EQ(Split(language, c.script, s), c.cuts) << c.script;
}

// The text with each line feed written as eol.
inline std::string WithLineEnds(const std::string& text, const char* eol) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += eol;
    else out += c;
  }
  return out;
}

// RunCases with the scripts' lines (written with line feeds) ending in line
// feeds, carriage returns and both: the same cuts, their texts and
// terminators with the same line ends.
inline void RunCasesWithEveryLineEnd(unsigned int language, const std::vector<SplitCase>& cases,
                                     const Settings& s = Settings()) {
  for (const char* eol : {"\n", "\r", "\r\n"}) {
    for (const SplitCase& c : cases) {
      std::vector<Cut> want = c.cuts;
      for (Cut& cut : want) {
        cut.text = WithLineEnds(cut.text, eol);
        cut.term = WithLineEnds(cut.term, eol);
      }
      const std::string script = WithLineEnds(c.script, eol);
      EXPECT_EQ(Split(language, script, s), want)
          << c.script << " with " << (eol[1] != 0 ? "CR LF" : eol[0] == '\r' ? "CR" : "LF");
    }
  }
}

}  // namespace split_cases
}  // namespace ZK7NS

#endif  // ZK7_TESTS_DIALECTS_SPLIT_CASES_H
