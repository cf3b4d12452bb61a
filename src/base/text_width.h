// Texts of the three character widths of the API: 0 (8-bit, UTF-8), 16
// (UTF-16) and 32 (UTF-32), host byte order, zero-terminated.
#ifndef ZK7_BASE_TEXT_WIDTH_H
#define ZK7_BASE_TEXT_WIDTH_H

#include <string>

namespace ZK7NS {

// UTF-8 copy of a zero-terminated text of the given width. Width 0 copies
// the bytes. A 16- or 32-bit text that starts with a byte-order mark is read
// past it, byte-swapped when the mark is in the other byte order (U+FEFF
// swapped: FFFE, or a 32-bit unit whose high half is FFFE); a 32-bit unit
// whose low half is FEFF counts as the mark. Ill-formed units become U+FFFD
// and set *error when given.
std::string WidthToUTF8(const void* text, int width, bool* error = nullptr);

// The text past a leading UTF-8 byte-order mark (EF BB BF), or the text
// itself when it has none.
inline const char* PastUTF8Mark(const char* text) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
  return p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF ? text + 3 : text;
}

// Converts UTF-8 text into `out` as width 16 or 32 units followed by a
// zero unit (four zero bytes, so the buffer reads empty in every width);
// returns out's data. Width 0 stores the bytes unchanged. The conversion is
// the string library's (String::UTF8AsUTF): with the byte-order mark
// switched on (String::m_include_BOM) a non-empty text starts with U+FEFF.
const char* UTF8ToWidth(const std::string& utf8, int width, std::string& out,
                        bool* error = nullptr);

// Number of bytes of a zero-terminated text of the width, without the terminator.
unsigned long WidthTextBytes(const void* text, int width);

// The neutral text result: eight zero bytes, empty in width 0, 16 and 32.
extern const char empty_string[8];

}  // namespace ZK7NS

#endif
