// The "Token too long" message of every lexer with a word limit, for words
// whose limit falls on or near a character of several bytes, read through
// each entry point: the quote is the word's start and never ends inside a
// character (it ends before it), so the message and the parse info holding
// it are valid UTF-8 in every width, in 8-bit text declared UTF-8 or not.
#include <gtest/gtest.h>

#include <string>

#include "host/script_checks.h"
#include "host/wide_text.h"

namespace {

using namespace zk7host;

// Whether s is well-formed UTF-8.
bool valid_utf8(const std::string& s) {
  for (size_t i = 0; i < s.size();) {
    const unsigned char b = static_cast<unsigned char>(s[i]);
    size_t need = 0;
    unsigned char lo = 0x80, hi = 0xBF;
    if (b < 0x80) {
      ++i;
      continue;
    }
    if (b >= 0xC2 && b <= 0xDF) {
      need = 1;
    } else if (b >= 0xE0 && b <= 0xEF) {
      need = 2;
      lo = b == 0xE0 ? 0xA0 : 0x80;
      hi = b == 0xED ? 0x9F : 0xBF;
    } else if (b >= 0xF0 && b <= 0xF4) {
      need = 3;
      lo = b == 0xF0 ? 0x90 : 0x80;
      hi = b == 0xF4 ? 0x8F : 0xBF;
    } else {
      return false;
    }
    if (i + need >= s.size()) return false;
    const unsigned char c1 = static_cast<unsigned char>(s[i + 1]);
    if (c1 < lo || c1 > hi) return false;
    for (size_t k = 2; k <= need; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    i += need + 1;
  }
  return true;
}

struct Language {
  long id;
  const char* name;
  const char* before;  // the script around the word
  const char* after;
  size_t quote;  // bytes the message quotes of an ASCII word
};

// The "Token too long" message of the first chunk that has one, from its
// one-line text, with the parse info of its chunk; "" when there is none.
struct Found {
  std::string message;
  std::string one_line;  // the whole one-line text, its token quoted too
  std::string parse_info;
};

// XML text with its numeric character references (&#233;) written as the
// UTF-8 characters they stand for, as UTF-8 text declares them.
std::string without_references(const std::string& xml) {
  std::string out;
  for (size_t i = 0; i < xml.size(); ++i) {
    const size_t end = xml.compare(i, 2, "&#") == 0 ? xml.find(';', i) : std::string::npos;
    if (end == std::string::npos || end - i > 9) {
      out += xml[i];
      continue;
    }
    const unsigned long c = std::stoul(xml.substr(i + 2, end - i - 2));
    append_utf8(out, static_cast<char32_t>(c));
    i = end;
  }
  return out;
}

// A message as its quote's length and last bytes (in hex), for a short
// report of a difference.
std::string brief(const std::string& message) {
  static const std::string head = "Token too long: '";
  if (message.rfind(head, 0) != 0) return "no message: " + message.substr(0, 40);
  std::string out = std::to_string(message.size() - head.size()) + " bytes after the quote's opening, ending";
  char hex[4];
  for (size_t i = message.size() > 10 ? message.size() - 10 : 0; i < message.size(); ++i) {
    snprintf(hex, sizeof hex, " %02x", static_cast<unsigned char>(message[i]));
    out += hex;
  }
  return out;
}

Found too_long_message(const EntryPoints& e, int width, bool utf8, long language, const std::string& script) {
  ProcFn p = e.by_width(width);
  Found found;
  void* shell = reinterpret_cast<void*>(p(5005, nullptr, language, 0));
  if (width == 0) e.p8(5140, shell, utf8 ? 1 : 0, 0);
  Arg text(script, width);
  void* list = reinterpret_cast<void*>(p(5117, shell, text.ptr(), 0));
  // The language's highest parse-info version, whose parse info holds the
  // messages (PostgreSQL has only the first, without them).
  const long version = e.p8(5122, nullptr, language, 0);
  if (list != nullptr && version >= 30) p(5221, list, version, 0);
  for (long c = list != nullptr ? p(5201, list, 0, 0) : 0; c != 0 && c != -1 && found.message.empty();
       c = p(5301, reinterpret_cast<void*>(c), 0, 0)) {
    void* chunk = reinterpret_cast<void*>(c);
    p(5336, chunk, 0, 0);
    for (long m = p(5308, chunk, 0, 0); m != 0 && m != -1; m = p(5401, reinterpret_cast<void*>(m), 0, 0)) {
      const std::string t = text_in_width(p(5412, reinterpret_cast<void*>(m), 0, 0), width);
      const size_t at = t.find("Token too long: '");
      if (at != std::string::npos) {
        found.message = t.substr(at);
        found.one_line = t;
        found.parse_info = without_references(text_in_width(p(5313, chunk, 0x7800000, 0), width));
        break;
      }
    }
  }
  if (list != nullptr) p(5202, list, 0, 0);
  p(5101, shell, 0, 0);
  return found;
}

TEST(LongWordQuote, EndsBeforeACharacterTheLimitCuts) {
  const Language languages[] = {
      {10, "Oracle", "SELECT ", " FROM t;", 1001},
      {11, "RMAN", "BACKUP TAG ", ";", 999},
      {12, "network names", "a = (HOST = ", ")", 1001},
      {20, "T-SQL", "SELECT ", " FROM t;", 1001},
      {21, "Azure", "SELECT ", " FROM t;", 1001},
      {30, "MySQL", "SELECT ", " FROM t;", 1001},
      {40, "DB2 LUW", "SELECT ", " FROM t;", 1001},
      {41, "DB2 z/OS", "SELECT ", " FROM t;", 1001},
      {50, "Sybase", "SELECT ", " FROM t;", 1001},
      {60, "PostgreSQL", "SELECT ", " FROM t;", 1000},
      {70, "Netezza", "SELECT ", " FROM t;", 1001},
  };
  // A character beyond U+FFFF also as Java hands it over (modified UTF-8:
  // two three-byte surrogate halves), in 8-bit text only.
  const struct {
    std::string bytes;
    bool wide;  // read through the 16- and 32-bit entry points too
  } characters[] = {
      {"\xc3\xa9", true},
      {"\xe4\xb8\xad", true},
      {"\xf0\x9f\x98\x80", true},
      {"\xed\xa0\xbd\xed\xb8\x80", false},
  };
  in_fresh_library(
      [&](const EntryPoints& e) {
        e.p8(5046, nullptr, reinterpret_cast<long>(&quiet), 0);
        for (const Language& l : languages) {
          for (const auto& ch : characters) {
            // The limit falls before, inside and after the character.
            for (size_t letters = l.quote - 4; letters <= l.quote; ++letters) {
              const std::string word = std::string(letters, 'a') + ch.bytes + std::string(20, 'b');
              const std::string script = l.before + word + l.after;
              // The quote stops before the character when the limit cuts it.
              const bool cut = letters < l.quote && l.quote < letters + ch.bytes.size();
              const std::string want = "Token too long: '" + word.substr(0, cut ? letters : l.quote) + "...'";
              const struct {
                int width;
                bool utf8;
              } reads[] = {{0, true}, {0, false}, {16, true}, {32, true}};
              for (const auto& r : reads) {
                if (r.width != 0 && !ch.wide) continue;
                const std::string what = std::string(l.name) + ", " + std::to_string(letters) + " letters and " +
                                         std::to_string(ch.bytes.size()) + " bytes, width " +
                                         std::to_string(r.width) + (r.utf8 ? "" : " not declared UTF-8");
                const Found f = too_long_message(e, r.width, r.utf8, l.id, script);
                CHILD_EQ(brief(f.message), brief(want), what);
                if (l.id != 60)
                  CHILD_EQ(f.parse_info.find(word.substr(0, cut ? letters : l.quote) + "...'") != std::string::npos,
                           true, what + ": the parse info holds the message");
                if (ch.wide) {
                  CHILD_EQ(valid_utf8(f.one_line), true, what + ": the message is UTF-8");
                  CHILD_EQ(valid_utf8(f.parse_info), true, what + ": the parse info is UTF-8");
                }
              }
            }
          }
        }
      },
      &g_fail);
}

}  // namespace
