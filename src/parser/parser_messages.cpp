// Message texts of the common parser.
#include "parser/parser_messages.h"

#include <cstdio>
#include <cstring>

namespace ZK7NS {

namespace {

// FormatTwoInts appending to out: the message head is formatted in place,
// without a string of its own for each part.
void AppendTwoInts(std::string& out, const char* format, long long a, long long b) {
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
  MessageTexts out;
  // The head is made once, at the start of the full text, and copied to the
  // one-line text; each text gets its room at once.
  std::string& full = out.full;
  full.reserve(128 + found_len + token_len + std::strlen(tail));
  full += s(in.severity);
  full += ' ';
  AppendTwoInts(full, in.line_col, in.start_line, in.start_col);
  if (in.ending_line != 0) {
    full += ", ";
    AppendTwoInts(full, in.ending_line_col, in.ending_line, in.ending_col);
    full += ",";
  }
  const std::size_t head_len = full.size();
  out.one_line.reserve(head_len + 8 + found_len + token_len + text_len);
  out.one_line.assign(full, 0, head_len);
  // A text of several lines (the ambiguity report) joins its lines with
  // blanks, so that no one-line text ends after its location.
  if (text[0] != 0) {
    if (token[0] != 0) {
      out.one_line += ' ';
      out.one_line += found;
      out.one_line += " '";
      out.one_line += token;
      out.one_line += "', ";
    }
    for (const char* c = text; *c != 0;) {
      // The text up to its next line end in one piece.
      std::size_t run = std::strcspn(c, "\r\n");
      out.one_line.append(c, run);
      c += run;
      if (*c == 0) break;
      if (!(*c == '\r' && c[1] == '\n')) out.one_line += ' ';  // CR LF is one line end
      ++c;
    }
  }
  // Line ends left in the head, the found text or the token become blanks
  // (found with memchr: most texts have none).
  for (char end : {'\n', '\r'}) {
    char* b = &out.one_line[0];
    char* e = b + out.one_line.size();
    for (char* p = b; p < e; ++p) {
      p = static_cast<char*>(std::memchr(p, end, static_cast<std::size_t>(e - p)));
      if (p == nullptr) break;
      *p = ' ';
    }
  }
  if (token[0] != 0) {
    full += '\n';
    full += found;
    full += ":  '";
    full += token;
    full += "'";
  }
  full += '\n';
  full += tail;
  return out;
}

}  // namespace ZK7NS
