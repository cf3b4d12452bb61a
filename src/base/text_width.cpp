// Conversions between UTF-8 and the 16- and 32-bit texts of the API.
#include "base/text_width.h"

#include <cstdint>
#include <cstring>

#include "rusk/rk_string.h"

namespace ZK7NS {

// Converts zero-terminated texts between UTF-8 and 16- or 32-bit units. WidthToUTF8 decodes the
// units itself and passes each code point to put_utf8, while UTF8ToWidth leaves the conversion to
// the string library and then settles how the buffer ends. Both report ill-formed input through an
// optional flag and still return a text.
alignas(8) const char empty_string[8] = {0, 0, 0, 0, 0, 0, 0, 0};

namespace {

// Does no checking: callers must already have replaced surrogates and values above 0x10FFFF.
// U+20AC, for example, takes the three-byte branch and becomes E2 82 AC.
void put_utf8(std::string& out, uint32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

unsigned long WidthTextBytes(const void* text, int width) {
  if (text == nullptr) return 0;
  if (width == 16) {
    const uint16_t* p = static_cast<const uint16_t*>(text);
    unsigned long n = 0;
    while (p[n] != 0) ++n;
    // The count is in bytes, not units: three 16-bit units give 6.
    return n * 2;
  }
  if (width == 32) {
    const uint32_t* p = static_cast<const uint32_t*>(text);
    unsigned long n = 0;
    while (p[n] != 0) ++n;
    return n * 4;
  }
  return std::strlen(static_cast<const char*>(text));
}

std::string WidthToUTF8(const void* text, int width, bool* error) {
  std::string out;
  if (text == nullptr) return out;
  bool bad = false;
  if (width == 16) {
    const uint16_t* p = static_cast<const uint16_t*>(text);
    bool swap = p[0] == 0xFFFE;
    if (swap || p[0] == 0xFEFF) ++p;
    auto unit = [swap](uint16_t u) -> uint32_t { return swap ? __builtin_bswap16(u) : u; };
    for (; *p != 0; ++p) {
      uint32_t c = unit(*p);
      // Reading one unit ahead stays within the text, since *p is not the terminator. A high
      // surrogate in last place sees the zero there, fails the pair test and becomes U+FFFD.
      uint32_t next = unit(p[1]);
      if (c >= 0xD800 && c <= 0xDBFF && next >= 0xDC00 && next <= 0xDFFF) {
        // Each surrogate carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
        c = 0x10000 + ((c - 0xD800) << 10) + (next - 0xDC00);
        // The pair used two units; the loop's own step passes the second.
        ++p;
      } else if (c >= 0xD800 && c <= 0xDFFF) {
        bad = true;
        c = 0xFFFD;
      }
      put_utf8(out, c);
    }
  } else if (width == 32) {
    const uint32_t* p = static_cast<const uint32_t*>(text);
    bool swap = (p[0] >> 16) == 0xFFFE;
    if (swap || (p[0] & 0xFFFF) == 0xFEFF) ++p;
    // The end test can use the unswapped unit, as zero is the same in either byte order.
    for (; *p != 0; ++p) {
      uint32_t c = swap ? __builtin_bswap32(*p) : *p;
      if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        bad = true;
        c = 0xFFFD;
      }
      put_utf8(out, c);
    }
  } else {
    out = static_cast<const char*>(text);
  }
  // The flag is only ever raised, not cleared, so the caller must initialise it and may collect
  // several conversions in one.
  if (error != nullptr && bad) *error = true;
  return out;
}

// The result points into out and lasts only until out is changed or destroyed. out must not be the
// same string as utf8, because it is cleared before utf8 is read.
const char* UTF8ToWidth(const std::string& utf8, int width, std::string& out, bool* error) {
  out.clear();
  if (width != 16 && width != 32) {
    out = utf8;
    out.append(4, '\0');
    return out.data();
  }
  // The string library's conversion, which every wide result goes through:
  // it starts the text with U+FEFF while the byte-order mark is switched on.
  bool bad = false;
  ZK7NSRK::String wide = ZK7NSRK::String(utf8.data(), utf8.size()).UTF8AsUTF(width, &bad);
  unsigned long unit = static_cast<unsigned long>(width / 8);
  unsigned long bytes = wide.length();
  // Its closing zero unit gives way to four zero bytes.
  if (bytes >= unit && std::memcmp(wide.data() + bytes - unit, empty_string, unit) == 0) bytes -= unit;
  out.assign(wide.data(), bytes);
  // These zeros count in out.size(), so the text's own length has to be taken from WidthTextBytes
  // or by subtracting 4.
  out.append(4, '\0');
  if (error != nullptr && bad) *error = true;
  return out.data();
}

}  // namespace ZK7NS
