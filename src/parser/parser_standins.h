// Stand-ins for the document-model types the parser framework uses before
// those types exist in the library: a small byte string, a location and the
// default texts of the few message-table entries the engine formats. Each is
// named *_standin and reached through one typedef, so that replacing it with
// the real type is a one-line change.
#ifndef ZK7_PARSER_PARSER_STANDINS_H
#define ZK7_PARSER_PARSER_STANDINS_H

#include <atomic>
#include <cstdint>
#include <cstring>

namespace ZK7NS {

// Byte string owning its zero-terminated buffer.
class GLRString_standin {
 public:
  GLRString_standin() : m_data(nullptr), m_length(0), m_capacity(0) {}
  GLRString_standin(const char* text) : m_data(nullptr), m_length(0), m_capacity(0) {  // NOLINT
    if (text != nullptr) add_string(text, std::strlen(text));
  }
  GLRString_standin(const char* text, std::size_t n) : m_data(nullptr), m_length(0), m_capacity(0) {
    if (text != nullptr) add_string(text, strnlen(text, n));
  }
  GLRString_standin(const GLRString_standin& o) : m_data(nullptr), m_length(0), m_capacity(0) {
    add_string(o.data(), o.m_length);
  }
  GLRString_standin& operator=(const GLRString_standin& o) {
    if (this != &o) {
      m_length = 0;
      add_string(o.data(), o.m_length);
    }
    return *this;
  }
  GLRString_standin& operator=(const char* text) {
    GLRString_standin t(text);
    return *this = t;
  }
  ~GLRString_standin() { delete[] m_data; }

  const char* data() const { return m_data != nullptr ? m_data : ""; }
  operator const char*() const { return data(); }  // NOLINT
  std::size_t length() const { return m_length; }
  bool IsEmpty() const { return m_length == 0; }

  void add_string(const char* text, std::size_t n) {
    reserve(m_length + n);
    if (n > 0) std::memmove(m_data + m_length, text, n);
    m_length += n;
    m_data[m_length] = 0;
  }
  void add_char(char c) { add_string(&c, 1); }
  GLRString_standin& operator+=(const char* text) {
    if (text != nullptr) add_string(text, std::strlen(text));
    return *this;
  }
  bool operator==(const char* text) const { return std::strcmp(data(), text != nullptr ? text : "") == 0; }
  bool operator!=(const char* text) const { return !(*this == text); }

 private:
  void reserve(std::size_t n) {
    if (m_data != nullptr && n < m_capacity) return;
    std::size_t cap = m_capacity < 16 ? 16 : m_capacity;
    while (cap <= n) cap *= 2;
    char* nd = new char[cap];
    if (m_data != nullptr) std::memcpy(nd, m_data, m_length + 1);
    else nd[0] = 0;
    delete[] m_data;
    m_data = nd;
    m_capacity = cap;
  }

  char* m_data;
  std::size_t m_length;
  std::size_t m_capacity;
};

// Position in a script: line from 1, byte column from 1, offset from 0.
struct GLRLocation_standin {
  std::uint32_t line;
  std::uint64_t column;
  std::uint64_t offset;
};

// Default texts of the message-table entries the engine uses.
inline const char* GLRMessageText_standin(int id) {
  switch (id) {
    case 28:
      return "Expecting: {etl}";
    case 39:
      return "This statement may be ambiguous, please report it to Velko Software\nParser: %s\nOn line: %d\nContext: %s";
    default:
      return "";
  }
}

// Process-wide total of the ticks spent exploring and replaying conflicts,
// in place of the timing record's "DP Explore/Replay:" counter.
inline std::atomic<std::uint64_t>& GLRExploreReplayTicks_standin() {
  static std::atomic<std::uint64_t> ticks(0);
  return ticks;
}

typedef GLRString_standin GLRString;
typedef GLRLocation_standin GLRLocation;

}  // namespace ZK7NS

#endif
