// Texts of the three character widths of the API: 0 (8-bit, UTF-8), 16
// (UTF-16) and 32 (UTF-32), host byte order, zero-terminated.
#ifndef ZK7_BASE_TEXT_WIDTH_H
#define ZK7_BASE_TEXT_WIDTH_H

#include <string>

namespace ZK7NS {

// UTF-8 copy of a zero-terminated text of the given width. Width 0 copies
// the bytes. Ill-formed units become U+FFFD and set *error when given.
std::string WidthToUTF8(const void* text, int width, bool* error = nullptr);

// Converts UTF-8 text into `out` as width 16 or 32 units followed by a
// zero unit (four zero bytes, so the buffer reads empty in every width);
// returns out's data. Width 0 stores the bytes unchanged.
const char* UTF8ToWidth(const std::string& utf8, int width, std::string& out,
                        bool* error = nullptr);

// Number of bytes of a zero-terminated text of the width, without the terminator.
unsigned long WidthTextBytes(const void* text, int width);

// The neutral text result: eight zero bytes, empty in width 0, 16 and 32.
extern const char empty_string[8];

}  // namespace ZK7NS

#endif
