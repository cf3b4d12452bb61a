// CChannel: an output channel that collects everything written to it in one
// growing String. Report writers (structure dumps, token lists, analysis
// summaries) write here instead of to a file or a string of their own; the
// writing operations are virtual so that a channel can send its text elsewhere.
#ifndef ZK7_RUSK_RK_CHANNEL_H
#define ZK7_RUSK_RK_CHANNEL_H

#include "rusk/rk_string.h"

namespace ZK7NSRK {

class CChannel {
 public:
  CChannel();
  CChannel(const CChannel& other);
  CChannel& operator=(const CChannel& other);
  virtual ~CChannel();

  // Appends the text; returns the number of bytes appended.
  virtual long prints(const char* text);
  // Appends one byte; returns it.
  virtual char printc(char c);
  // Empties the text.
  virtual void Clear();
  // Does nothing; true.
  virtual bool Close();

  // Formats like the C library (numbers always in the "C" locale) and writes
  // the result through prints; returns what prints returned.
  long printf(const char* format, ...) __attribute__((format(printf, 2, 3)));
  // Appends the first n bytes of the text (fewer at a zero byte); returns n.
  long printn(const char* text, unsigned long n);

  CChannel& operator+=(const String& text);
  // Appends the other channel's text up to its first zero byte.
  CChannel& operator+=(const CChannel& other);

  // Removes white space from the end of the text, never its first byte.
  void StripTrailingWhiteSpace();

  const String& GetData() const { return m_data; }
  String& GetWritableData() { return m_data; }
  // The last byte of the text; 0 when the text is empty.
  char GetLastChar() const;
  unsigned long DataSize() const;
  operator const char*() const { return m_data; }
  operator const unsigned char*() const {
    return reinterpret_cast<const unsigned char*>(static_cast<const char*>(m_data));
  }

 private:
  String m_data;
};

}  // namespace ZK7NSRK

#endif
