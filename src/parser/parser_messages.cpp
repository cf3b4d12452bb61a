// Message texts of the common parser.
#include "parser/parser_messages.h"

#include <cstdio>
#include <cstring>

namespace ZK7NS {

namespace {

// Bytes of a message head: in place while they fit, in a string beyond.
class HeadText {
 public:
  void append(const char* s, std::size_t n) {
    if (m_large.empty() && m_length + n <= sizeof m_small) {
      std::memcpy(m_small + m_length, s, n);
      m_length += n;
      return;
    }
    if (m_large.empty()) m_large.assign(m_small, m_length);
    m_large.append(s, n);
    m_length = m_large.size();
  }
  HeadText& operator+=(char c) {
    append(&c, 1);
    return *this;
  }
  const char* data() const { return m_large.empty() ? m_small : m_large.data(); }
  std::size_t size() const { return m_length; }

 private:
  char m_small[256];
  std::size_t m_length = 0;
  std::string m_large;
};

// FormatTwoInts appending to out: the message head is formatted in place,
// without a string of its own for each part.
template <class Out>
void AppendTwoInts(Out& out, const char* format, long long a, long long b) {
  if (format == nullptr) return;
  int used = 0;
  const char* p = format;
  while (*p != 0) {
    if (*p != '%') {
      // The text up to the next conversion in one piece.
      const char* e = std::strchr(p, '%');
      std::size_t n = e != nullptr ? static_cast<std::size_t>(e - p) : std::strlen(p);
      out.append(p, n);
      p += n;
      continue;
    }
    if (p[1] == '%') {
      out += '%';
      p += 2;
      continue;
    }
    if (p[1] == 'd' && used < 2) {
      // A plain %d (the usual conversion): the digits written here, as
      // printf writes them, from the end of a buffer.
      long long v = used == 0 ? a : b;
      unsigned long long u = v < 0 ? 0ull - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
      char digits[24];
      char* end = digits + sizeof digits;
      char* d = end;
      do {
        *--d = static_cast<char>('0' + u % 10);
        u /= 10;
      } while (u != 0);
      if (v < 0) *--d = '-';
      out.append(d, static_cast<std::size_t>(end - d));
      ++used;
      p += 2;
      continue;
    }
    // A conversion made of flags, width and precision, then 'd'.
    const char* q = p + 1;
    while (*q != 0 && std::strchr("-+ #0", *q) != nullptr) ++q;
    while (*q >= '0' && *q <= '9') ++q;
    if (*q == '.') {
      ++q;
      while (*q >= '0' && *q <= '9') ++q;
    }
    std::size_t conv_len = static_cast<std::size_t>(q - p);
    if (*q == 'd' && used < 2 && conv_len < 16) {
      char fmt[24];
      std::memcpy(fmt, p, conv_len);
      fmt[conv_len] = 'l';
      fmt[conv_len + 1] = 'l';
      fmt[conv_len + 2] = 'd';
      fmt[conv_len + 3] = 0;
      char buf[96];
      int n = std::snprintf(buf, sizeof buf, fmt, used == 0 ? a : b);
      if (n > 0) out.append(buf, static_cast<std::size_t>(n) < sizeof buf ? static_cast<std::size_t>(n) : sizeof buf - 1);
      ++used;
      p = q + 1;
      continue;
    }
    out += *p++;
  }
}

}  // namespace

std::string FormatTwoInts(const char* format, long long a, long long b) {
  std::string out;
  out.reserve(48);
  AppendTwoInts(out, format, a, b);
  return out;
}

MessageTexts BuildMessageTexts(const MessageTextInput& in) {
  auto s = [](const char* t) { return t != nullptr ? t : ""; };
  const char* token = s(in.error_token);
  const char* text = s(in.text);
  const char* found = s(in.found);
  const char* tail = in.has_token_list ? s(in.expecting) : text;
  const std::size_t token_len = std::strlen(token), text_len = std::strlen(text), found_len = std::strlen(found);
  const std::size_t tail_len = in.has_token_list ? std::strlen(tail) : text_len;
  // The head is made once, in place, and copied to both texts; each text
  // is sized at once and its parts copied in.
  HeadText head;
  const char* severity = s(in.severity);
  head.append(severity, std::strlen(severity));
  head += ' ';
  AppendTwoInts(head, in.line_col, in.start_line, in.start_col);
  if (in.ending_line != 0) {
    head.append(", ", 2);
    AppendTwoInts(head, in.ending_line_col, in.ending_line, in.ending_col);
    head += ',';
  }
  const std::size_t head_len = head.size();
  MessageTexts out;
  auto put = [](char* p, const char* from, std::size_t n) {
    std::memcpy(p, from, n);
    return p + n;
  };
  // One line: the head, then (with a text) "Found '<token>', " and the text.
  // A text of several lines (the ambiguity report) joins its lines with
  // blanks, so that no one-line text ends after its location.
  {
    std::size_t most = head_len;
    if (text[0] != 0) most += (token[0] != 0 ? found_len + token_len + 6 : 0) + text_len;
    std::string& line = out.one_line;
    line.resize(most);
    char* const b = &line[0];
    char* p = put(b, head.data(), head_len);
    if (text[0] != 0) {
      if (token[0] != 0) {
        *p++ = ' ';
        p = put(p, found, found_len);
        *p++ = ' ';
        *p++ = '\'';
        p = put(p, token, token_len);
        *p++ = '\'';
        *p++ = ',';
        *p++ = ' ';
      }
      for (const char* c = text; *c != 0;) {
        // The text up to its next line end in one piece.
        std::size_t run = std::strcspn(c, "\r\n");
        p = put(p, c, run);
        c += run;
        if (*c == 0) break;
        if (!(*c == '\r' && c[1] == '\n')) *p++ = ' ';  // CR LF is one line end
        ++c;
      }
    }
    // Line ends left in the head, the found text or the token become blanks
    // (found with memchr: most texts have none).
    char* const e = p;
    for (char end : {'\n', '\r'}) {
      for (char* q = b; q < e; ++q) {
        q = static_cast<char*>(std::memchr(q, end, static_cast<std::size_t>(e - q)));
        if (q == nullptr) break;
        *q = ' ';
      }
    }
    line.resize(static_cast<std::size_t>(e - b));
  }
  // The full text: the head, "\nFound:  '<token>'" with a token, then a line
  // end and the expected tokens' place holder or the text.
  {
    std::size_t length = head_len + (token[0] != 0 ? found_len + token_len + 6 : 0) + 1 + tail_len;
    std::string& full = out.full;
    full.resize(length);
    char* p = put(&full[0], head.data(), head_len);
    if (token[0] != 0) {
      *p++ = '\n';
      p = put(p, found, found_len);
      p = put(p, ":  '", 4);
      p = put(p, token, token_len);
      *p++ = '\'';
    }
    *p++ = '\n';
    put(p, tail, tail_len);
  }
  return out;
}

}  // namespace ZK7NS
