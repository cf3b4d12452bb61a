// Cuts a whole Oracle script through a chunk list of an Oracle shell and
// collects each chunk's type, name, text and terminator.
#ifndef ZK7_TESTS_DIALECTS_ORACLE_SPLITTER_HARNESS_H
#define ZK7_TESTS_DIALECTS_ORACLE_SPLITTER_HARNESS_H

#include <ostream>
#include <string>
#include <vector>

#include "dialects/oracle/ora_separator_parser.h"
#include "model/chunk.h"
#include "model/chunklist.h"
#include "model/shell.h"

namespace ZK7NS {

struct Cut {
  int type;
  std::string name, text, term;
  bool operator==(const Cut& o) const { return type == o.type && name == o.name && text == o.text && term == o.term; }
};

inline std::ostream& operator<<(std::ostream& os, const Cut& c) {
  return os << "{" << c.type << ", \"" << c.name << "\", \"" << c.text << "\", \"" << c.term << "\"}";
}

class SplitterHarness {
 public:
  SplitterHarness() : m_shell(10, true), m_list(nullptr) {}
  ~SplitterHarness() { release(); }

  // The splitter of the last script's chunk list.
  OraSeparatorParser& parser() {
    return *static_cast<OraSeparatorParser*>(m_list->GetSeparatorParser());
  }
  // The last chunk cut.
  const Chunk& last() const { return *m_last; }
  // Where each chunk of the last script starts: "line:column@offset".
  std::vector<std::string> Starts() const {
    std::vector<std::string> out;
    for (Chunk* c = m_list != nullptr ? m_list->GetFirstChunk() : nullptr; c != nullptr; c = m_list->GetNextChunk(c))
      out.push_back(std::to_string(c->m_start_line) + ":" + std::to_string(c->m_start_col) + "@" +
                    std::to_string(c->m_start_byte_offset));
    return out;
  }

  std::vector<Cut> Split(const std::string& script) {
    release();
    m_text = script;
    m_list = m_shell.SeparateChunks(0, m_text.c_str(), static_cast<unsigned long>(m_text.size()));
    std::vector<Cut> cuts;
    m_last = nullptr;
    for (Chunk* c = m_list->GetFirstChunk(); c != nullptr && cuts.size() < 500; c = m_list->GetNextChunk(c)) {
      cuts.push_back(Cut{static_cast<int>(c->m_type), std::string(c->Name().data()),
                         std::string(c->m_text.text != nullptr ? c->m_text.text : "", c->m_text.length),
                         std::string(c->m_terminator.data())});
      m_last = c;
    }
    return cuts;
  }

 private:
  void release() {
    if (m_list != nullptr) m_list->Delete();
    m_list = nullptr;
  }

  Shell m_shell;
  ChunkList* m_list;
  Chunk* m_last = nullptr;
  std::string m_text;
};

}  // namespace ZK7NS

#endif
