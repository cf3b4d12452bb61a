// Cuts a whole Oracle script with the splitter the way a chunk list does:
// one separator parse per chunk, the SQL*Plus settings passed from each
// chunk to the next, the list ending at the first empty cut.
#ifndef ZK7_TESTS_DIALECTS_ORACLE_SPLITTER_HARNESS_H
#define ZK7_TESTS_DIALECTS_ORACLE_SPLITTER_HARNESS_H

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "dialects/oracle/ora_separator_parser.h"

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
  SplitterHarness() : m_parser(new OraSeparatorParser()) {}
  ~SplitterHarness() { release(); }

  OraSeparatorParser& parser() { return *m_parser; }
  // Settings of the last chunk cut.
  const ChunkParserFields_standin& last() const { return m_last; }

  std::vector<Cut> Split(const std::string& script) {
    release();
    m_text = script;
    OraSeparatorParser& p = *m_parser;
    p.SetInputStream(m_text.c_str(), m_text.size());
    p.SetStartLineno(1);
    p.SetStartByteCol(1);
    p.SetUTF8(true);
    p.SetAtEnd(false);
    std::vector<Cut> cuts;
    bool have_prev = false;
    ChunkParserFields_standin prev;
    for (int i = 0; i < 500; ++i) {
      m_chunks.emplace_back(new int(i));
      Chunk* chunk = reinterpret_cast<Chunk*>(m_chunks.back().get());
      ap_chunk_Register_standin(chunk, 10, reinterpret_cast<ChunkList*>(&m_list));
      ChunkParserFields_standin* f = ap_chunk_Fields_standin(chunk);
      if (have_prev) {
        f->cmdsep = prev.cmdsep;
        f->sqlterm = prev.sqlterm;
        f->blockterm = prev.blockterm;
        f->escape = prev.escape;
        f->definechar = prev.definechar;
        f->blankline_term = prev.blankline_term;
        f->sqlplus_version = prev.sqlplus_version;
      }
      p.SetStringToCopyBufferTo(&f->text_copy);
      p.SeparatorParse(chunk);
      p.SetStringToCopyBufferTo(nullptr);
      Cut c;
      OraChunkInfo_standin* info = ora_chunk_Info_standin(chunk);
      c.type = info->type;
      c.name = info->name.data();
      c.text = std::string(f->text != nullptr ? f->text : "", f->text_len);
      c.term = f->terminator.data();
      prev = *f;
      m_last = *f;
      have_prev = true;
      if (c.text.empty() && c.term.empty()) break;
      cuts.push_back(c);
    }
    return cuts;
  }

 private:
  void release() {
    for (auto& c : m_chunks) {
      Chunk* chunk = reinterpret_cast<Chunk*>(c.get());
      ap_chunk_Release_standin(chunk);
      ora_chunk_ReleaseInfo_standin(chunk);
    }
    m_chunks.clear();
  }

  std::unique_ptr<OraSeparatorParser> m_parser;
  std::string m_text;
  std::vector<std::unique_ptr<int>> m_chunks;
  int m_list = 0;
  ChunkParserFields_standin m_last;
};

}  // namespace ZK7NS

#endif
