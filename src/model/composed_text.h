// A text put together from pieces: kept in place while it fits in Inline
// bytes, on the heap past that. Used where message texts are joined.
#ifndef ZK7_MODEL_COMPOSED_TEXT_H
#define ZK7_MODEL_COMPOSED_TEXT_H

#include <algorithm>
#include <cstring>
#include <vector>

#include "rusk/rk_string.h"

namespace ZK7NS {

template <unsigned long Inline>
class ComposedText {
 public:
  ComposedText() : m_data(m_inline), m_length(0), m_capacity(Inline) {}
  ComposedText(const ComposedText&) = delete;
  ComposedText& operator=(const ComposedText&) = delete;

  void Append(const char* text, unsigned long length) {
    reserve(length);
    std::memcpy(m_data + m_length, text, length);
    m_length += length;
  }
  // Appended with every line feed made a blank.
  void AppendOneLine(const char* text, unsigned long length) {
    unsigned long at = m_length;
    Append(text, length);
    for (char* p = static_cast<char*>(std::memchr(m_data + at, '\n', length)); p != nullptr;
         p = static_cast<char*>(std::memchr(p + 1, '\n', static_cast<unsigned long>(m_data + m_length - p - 1))))
      *p = ' ';
  }
  bool IsEmpty() const { return m_length == 0; }
  unsigned long Length() const { return m_length; }
  ZK7NSRK::String Made() const { return ZK7NSRK::String(m_data, m_length); }
  // The text so far, ended by a zero byte.
  const char* Text() {
    reserve(0);
    m_data[m_length] = '\0';
    return m_data;
  }

 private:
  // Room for more bytes and a closing zero byte.
  void reserve(unsigned long more) {
    if (m_length + more + 1 <= m_capacity) return;
    unsigned long grown = std::max(m_length + more + 1, 2 * m_capacity);
    m_heap.resize(grown);
    if (m_data == m_inline) std::memcpy(m_heap.data(), m_inline, m_length);
    m_data = m_heap.data();
    m_capacity = grown;
  }
  char m_inline[Inline];
  std::vector<char> m_heap;
  char* m_data;
  unsigned long m_length;
  unsigned long m_capacity;
};

}  // namespace ZK7NS

#endif  // ZK7_MODEL_COMPOSED_TEXT_H
