// Engine text on its way to Java: the 8-bit results of the engine as the
// UTF-16 units of a Java string.
#ifndef ZK7_JAVA_JAVA_TEXT_H
#define ZK7_JAVA_JAVA_TEXT_H

#include <cstdint>
#include <vector>

namespace zk7_java {

// The UTF-16 units of a zero-terminated engine text (none for null). The
// text is UTF-8 as the engine hands it on: well-formed sequences, the
// modified UTF-8 that Java gave it (C0 80 for NUL, a character beyond U+FFFF
// as two three-byte surrogate halves) and bytes that form neither, such as a
// text cut inside a character. Each maximal part of a sequence that does not
// form a character becomes one U+FFFD, so no malformed text reaches Java.
std::vector<std::uint16_t> Utf16FromEngineText(const char* text);

}  // namespace zk7_java

#endif
