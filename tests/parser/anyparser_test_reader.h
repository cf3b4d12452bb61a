// A small byte reader with the parser reader's stepping rules, for driving
// the lexing helpers in tests without a grammar.
#ifndef ZK7_TESTS_PARSER_ANYPARSER_TEST_READER_H
#define ZK7_TESTS_PARSER_ANYPARSER_TEST_READER_H

#include <string>

#include "parser/anyparser_scan.h"

namespace zk7test {

class TestReader {
 public:
  explicit TestReader(std::string text) : m_text(std::move(text)) {}
  int Cur() const { return m_cur; }
  bool AtEnd() const { return m_at_end; }
  ZK7NS::ScanView View() const { return {m_text.c_str(), m_text.size(), m_pos}; }
  unsigned long long Pos() const { return m_pos; }

  void Getc() {
    if (m_at_end) {
      m_cur = 0;
      return;
    }
    if (m_pos < m_text.size()) {
      unsigned char c = static_cast<unsigned char>(m_text[m_pos]);
      m_cur = c;
      ++m_pos;
      if (c == 0) {
        m_at_end = true;
      } else if (c == '\n') {
        ++m_line;
        m_col = 0;
      } else if (c == '\r') {
        ++m_line;
        m_col = 0;
        if (m_pos < m_text.size() && m_text[m_pos] == '\n') {
          ++m_pos;
          m_cur = '\n';
        }
      } else {
        ++m_col;
      }
    } else {
      ++m_pos;
      m_at_end = true;
      m_cur = 0;
    }
  }
  void GetcU() {
    m_saved_line = m_line;
    m_saved_col = m_col;
    Getc();
  }
  void Ungetc() {
    if (m_at_end) {
      --m_pos;
      m_at_end = false;
    } else {
      unsigned char c = static_cast<unsigned char>(m_text[m_pos > 0 ? m_pos - 1 : 0]);
      --m_pos;
      if (m_pos == 0) {
        m_cur = 0;
        m_line = m_saved_line;
        m_col = m_saved_col;
        return;
      }
      if (c == '\n' && m_text[m_pos - 1] == '\r') --m_pos;
    }
    m_line = m_saved_line;
    m_col = m_saved_col;
    m_cur = static_cast<unsigned char>(m_text[m_pos > 0 ? m_pos - 1 : 0]);
  }
  // Reads until the current character is the n-th byte (1-based).
  void ReadTo(unsigned long long n) {
    while (m_pos < n && !m_at_end) Getc();
  }

 private:
  std::string m_text;
  unsigned long long m_pos = 0;
  int m_cur = 0;
  bool m_at_end = false;
  int m_line = 1, m_saved_line = 1;
  long long m_col = 0, m_saved_col = 0;
};

}  // namespace zk7test

#endif
