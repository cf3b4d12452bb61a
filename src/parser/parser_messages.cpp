// Message texts of the common parser.
#include "parser/parser_messages.h"

#include <cstdio>
#include <cstring>

namespace ZK7NS {

std::string FormatTwoInts(const char* format, long long a, long long b) {
  std::string out;
  out.reserve(48);
  if (format == nullptr) return out;
  int used = 0;
  const char* p = format;
  while (*p != 0) {
    if (*p != '%') {
      out += *p++;
      continue;
    }
    if (p[1] == '%') {
      out += '%';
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
    if (*q == 'd' && used < 2 && conv_len == 1) {
      // A plain %d: the digits written here, as printf writes them.
      long long v = used == 0 ? a : b;
      unsigned long long u = v < 0 ? 0ull - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
      char digits[24];
      int k = 0;
      do {
        digits[k++] = static_cast<char>('0' + u % 10);
        u /= 10;
      } while (u != 0);
      if (v < 0) out += '-';
      while (k > 0) out += digits[--k];
      ++used;
      p = q + 1;
      continue;
    }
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
  return out;
}

MessageTexts BuildMessageTexts(const MessageTextInput& in) {
  auto s = [](const char* t) { return t != nullptr ? t : ""; };
  std::string head;
  head.reserve(96);
  head += s(in.severity);
  head += ' ';
  head += FormatTwoInts(in.line_col, in.start_line, in.start_col);
  if (in.ending_line != 0) {
    head += ", ";
    head += FormatTwoInts(in.ending_line_col, in.ending_line, in.ending_col);
    head += ",";
  }
  const char* token = s(in.error_token);
  const char* text = s(in.text);
  MessageTexts out;
  out.one_line.reserve(head.size() + 96);
  out.one_line = head;
  // A text of several lines (the ambiguity report) joins its lines with
  // blanks, so that no one-line text ends after its location.
  if (text[0] != 0) {
    if (token[0] != 0) {
      out.one_line += ' ';
      out.one_line += s(in.found);
      out.one_line += " '";
      out.one_line += token;
      out.one_line += "', ";
    }
    for (const char* c = text; *c != 0; ++c) {
      if (*c == '\r' && c[1] == '\n') continue;  // CR LF is one line end
      out.one_line += *c == '\r' || *c == '\n' ? ' ' : *c;
    }
  }
  for (char& c : out.one_line)
    if (c == '\n' || c == '\r') c = ' ';
  out.full.reserve(head.size() + 96);
  out.full = head;
  if (token[0] != 0) {
    out.full += '\n';
    out.full += s(in.found);
    out.full += ":  '";
    out.full += token;
    out.full += "'";
  }
  out.full += '\n';
  out.full += in.has_token_list ? s(in.expecting) : text;
  return out;
}

}  // namespace ZK7NS
