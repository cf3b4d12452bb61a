// The character reader every parser reads its text through: byte-wise
// reading with line and column counting, one exact step back, saved
// positions, the look-around services the lexers use to decide without
// consuming input, and the copy of the consumed input.
#ifndef ZK7_PARSER_LEXER_INPUT_H
#define ZK7_PARSER_LEXER_INPUT_H

#include <cstdint>

#include "parser/parser_types.h"
#include "rusk/rk_textref.h"

namespace ZK7NS {

// A saved reader position.
struct YYPos {
  std::uint64_t pos;
  std::uint32_t line;
  std::uint64_t column;
  bool at_end;
  std::uint32_t current_char;
};

// Character classes: ' ' ordinary, 'T' tab, 'L' line feed, 'R' carriage return.
extern const char GLR_dataTLR[256];

// Blanks that end no line (space, tab, vertical tab, form feed), as a byte
// table for GetcWhileIn.
struct GLRBlankBytes {
  bool on[256];
  constexpr GLRBlankBytes() : on() {
    for (int c = 0; c < 256; ++c) on[c] = c == ' ' || c == '\t' || c == '\v' || c == '\f';
  }
};
inline constexpr GLRBlankBytes kGLRBlankBytes;

// The bytes Getc steps plainly: all but NUL, line feed and carriage return.
struct GLRPlainBytes {
  bool on[256];
  constexpr GLRPlainBytes() : on() {
    for (int c = 0; c < 256; ++c) on[c] = c != 0 && c != '\n' && c != '\r';
  }
};
inline constexpr GLRPlainBytes kGLRPlainBytes;

class GLRLexerInput {
 public:
  GLRLexerInput();
  virtual ~GLRLexerInput() {}

  // Setting up.
  void SetInputStream(const char* input, std::uint64_t size) {
    m_input = input;
    m_input_size = size;
    m_pos = 0;
  }
  void SetInputByteSize(std::uint64_t size) { m_input_size = size; }
  std::uint64_t GetInputByteSize() const { return m_input_size; }
  const char* GetInputStream() const { return m_input; }
  void RewindFile() { m_pos = 0; }
  void SetStartLineno(std::uint32_t line) { m_line = line; }
  std::uint32_t GetStartLineno() const { return m_line; }
  void SetStartByteCol(std::uint64_t column);
  std::uint64_t GetStartByteCol() const { return m_column; }
  void SetUTF8(bool on) { m_utf8 = on; }
  bool EightBitIsUTF8() const { return m_utf8; }
  // While a target is set, each accepted statement notes there the stretch
  // of the input it read (a view of the input: nothing is copied).
  void SetCopySpanTarget(ZK7NSRK::TextRef* target) { m_copy_target = target; }

  // Reading. The common step (a byte of the input that ends no line) is
  // inline, since the lexers take every character through here; getc_slow
  // does every other case.
  void Getc() {
    if (!m_at_end && m_input != nullptr && m_pos < m_input_size) {
      unsigned char c = static_cast<unsigned char>(m_input[m_pos]);
      if (kGLRPlainBytes.on[c]) {  // one test: not NUL, no line end
        m_char = c;
        ++m_pos;
        ++m_column;
        return;
      }
    }
    getc_slow();
  }
  // Reads on over the bytes after the current character for as long as
  // keep(index) holds for them, as that many Getc calls would, but only
  // over bytes that Getc steps plainly (no NUL, no line end): the first
  // other byte stops it unread. keep sees the byte's index in the input.
  // Returns the number of bytes read.
  template <class Keep>
  std::uint64_t GetcWhile(Keep keep) {
    if (m_at_end || m_input == nullptr) return 0;
    std::uint64_t i = m_pos;
    while (i < m_input_size) {
      if (!kGLRPlainBytes.on[static_cast<unsigned char>(m_input[i])] || !keep(i)) break;
      ++i;
    }
    return step_plainly_to(i);
  }
  // GetcWhile for a table of the bytes to read on, indexed by byte, that
  // holds none of NUL, LF and CR (so that Getc steps each plainly): one test
  // a byte for the runs of names and blanks.
  std::uint64_t GetcWhileIn(const bool* on) {
    if (m_at_end || m_input == nullptr) return 0;
    std::uint64_t i = m_pos;
    while (i < m_input_size && on[static_cast<unsigned char>(m_input[i])]) ++i;
    return step_plainly_to(i);
  }
  // Reads on until the current character's index is at least index, or the
  // input ends: the reader ends where `while (!AtEnd() && index of current
  // < index) Getc();` leaves it, line ends counted, but the bytes are
  // stepped over in one loop. A lexer that found the end of a run in the
  // buffer (a quoted text, a comment, plain text up to a stop byte) moves
  // there with one call.
  void GetcTo(std::uint64_t index) {
    if (m_input == nullptr || m_at_end) return;
    if (m_pos == 0) {  // the first byte is index 0 before and after it is read
      if (index == 0) return;
      Getc();
    }
    std::uint64_t end = index < m_input_size ? index + 1 : m_input_size;
    std::uint64_t i = m_pos;
    if (i < end) {
      std::uint32_t line = m_line;
      std::uint64_t column = m_column;
      while (i < end) {
        unsigned char c = static_cast<unsigned char>(m_input[i]);
        char kind = GLR_dataTLR[c];
        if (c == 0) break;  // the end of the text: Getc below
        ++i;
        if (kind == ' ' || kind == 'T') {
          ++column;
        } else {
          ++line;
          column = 0;
          if (kind == 'R' && i < m_input_size && m_input[i] == '\n') ++i;
        }
      }
      if (i > m_pos) {
        m_char = static_cast<unsigned char>(m_input[i - 1]);
        m_pos = i;
        m_line = line;
        m_column = column;
      }
    }
    while (!m_at_end && m_pos <= index) Getc();
  }
  // Reads on as `do Getc(); while (!AtEnd() && !stop[CurrentChar()]);`
  // would, line ends counted, in one loop: the first character read for
  // which stop[] holds becomes current (a carriage return and line feed are
  // read as one character, the line feed), or the input ends. stop must
  // hold for NUL. The run-skipping step of the lexers: a table of the bytes
  // that may end the run (a quote, a comment's closing, a terminator's
  // first byte) and nothing else is tested per byte.
  void GetcUntil(const bool* stop) {
    if (m_input == nullptr || m_at_end) {
      Getc();
      return;
    }
    const unsigned char* p = reinterpret_cast<const unsigned char*>(m_input);
    const std::uint64_t n = m_input_size;
    std::uint64_t i = m_pos;
    std::uint32_t line = m_line;
    std::uint64_t column = m_column;
    for (;;) {
      // The plain bytes before the next stop or line end, counted at once.
      const std::uint64_t run = i;
      while (i < n && kGLRPlainBytes.on[p[i]] && !stop[p[i]]) ++i;
      column += i - run;
      if (i >= n) break;
      unsigned char c = p[i];
      if (c == 0) break;  // the end of the text: Getc below
      ++i;
      if (kGLRPlainBytes.on[c]) {
        ++column;
      } else {
        ++line;
        column = 0;
        if (c == '\r' && i < n && p[i] == '\n') {
          ++i;
          c = '\n';
        }
      }
      if (stop[c]) {
        m_pos = i;
        m_line = line;
        m_column = column;
        m_char = c;
        return;
      }
    }
    if (i > m_pos) {
      m_char = p[i - 1];
      m_pos = i;
      m_line = line;
      m_column = column;
    }
    Getc();  // the NUL byte or past the end
  }
  // GetcTo for a run the caller found in the buffer to hold only bytes
  // that Getc steps plainly (no NUL, no line end) from the current
  // character up to index: they are counted, not read, and the byte at
  // index is read by one Getc.
  void GetcToAfterPlainRun(std::uint64_t index) {
    // m_pos - 1 wraps while nothing is read: one test for that and for an
    // index before the current character.
    if (m_at_end || m_input == nullptr || m_pos - 1 >= index || index > m_input_size) {
      GetcTo(index);
      return;
    }
    step_plainly_to(index);
    Getc();
  }
  // GetcToAfterPlainRun for a run the caller scanned that may hold line
  // ends: the bytes after the current character up to index (not included)
  // hold no NUL; lines of them end a line (a carriage return and line feed
  // one), the last ending with the byte at last_eol. The reader ends where
  // GetcTo(index) leaves it, the byte at index read by one Getc.
  void GetcToAfterScannedRun(std::uint64_t index, std::uint32_t lines, std::uint64_t last_eol) {
    if (lines == 0) {
      GetcToAfterPlainRun(index);
      return;
    }
    if (m_at_end || m_input == nullptr || m_pos - 1 >= index || index > m_input_size) {
      GetcTo(index);
      return;
    }
    m_line += lines;
    m_column = index - 1 - last_eol;  // a line end's byte has column 0
    m_pos = index;
    m_char = static_cast<unsigned char>(m_input[index - 1]);
    Getc();
  }
  void GetcU() {
    m_saved_line = m_line;
    m_saved_column = m_column;
    Getc();
  }
  void Ungetc();
  // Steps back one character like Ungetc, but recounts line and column from
  // the text, so it is exact whatever was read since the last GetcU.
  void StepBackExact();
  int ReadCharacter() {
    GetcU();
    return m_char;
  }
  void UndoReadCharacter() { Ungetc(); }
  bool AtEnd() const { return m_at_end; }
  int CurrentChar() const { return m_char; }
  std::uint64_t ReadPosition() const { return m_pos; }
  std::uint32_t CurrentLine() const { return m_line; }
  std::uint64_t CurrentColumn() const { return m_column; }
  Location GetCurrentByteLoc() const { return Location(m_line, m_column, m_pos); }
  Location GetStartByteLoc() const { return m_start_loc; }
  YYPos GetSavepos() const { return YYPos{m_pos, m_line, m_column, m_at_end, static_cast<std::uint32_t>(m_char)}; }
  void RestoreSavepos(const YYPos& p) {
    m_pos = p.pos;
    m_line = p.line;
    m_column = p.column;
    m_at_end = p.at_end;
    m_char = static_cast<int>(p.current_char);
  }

  // Looking around; none of these moves the reader.
  bool IsAtBeginOfInput() const { return m_pos <= 1; }
  bool IsAtBeginOfLine() const;
  int GetPreviousChar() const;
  bool AtString(const char* text) const;
  bool AtCIString(const char* text) const;
  const char* FindNextNonWhitespaceString() const;
  const char* FindCIStringAhead(const char* text) const;
  const char* GetNextNoncommentString() const { return GetNextNoncommentStringFromPointer(current_ptr()); }
  const char* GetNextNoncommentStringFromPointer(const char* p) const;
  bool HaveAllWhiteSpaceBeforeReadChar() const;
  bool RestOfLineIsWhiteSpace() const;

  // Notes the input from the copy origin up to the read position in the
  // copy target (when one is set).
  void copy_input_buffer();
  void empty_copy_target() {
    if (m_copy_target != nullptr) *m_copy_target = ZK7NSRK::TextRef(0, "");
  }

 protected:
  // Getc for every case (end of input, NUL byte, line ends).
  void getc_slow();
  // Reads on to index i over bytes that Getc steps plainly; their number.
  std::uint64_t step_plainly_to(std::uint64_t i) {
    std::uint64_t n = i - m_pos;
    if (n > 0) {
      m_column += n;
      m_pos = i;
      m_char = static_cast<unsigned char>(m_input[i - 1]);
    }
    return n;
  }
  // Address of the current character (the first byte while nothing is read).
  const char* current_ptr() const { return m_input + (m_pos > 0 ? m_pos - 1 : 0); }
  // Index of the current character.
  std::uint64_t current_index() const { return m_pos > 0 ? m_pos - 1 : 0; }
  std::uint64_t end_index() const;

  int m_char;
  int m_pass;
  int m_initial_pass;
  Location m_start_loc;
  std::uint64_t m_start_pos;
  bool m_utf8;
  std::uint32_t m_line;
  std::uint64_t m_column;
  std::uint32_t m_saved_line;
  std::uint64_t m_saved_column;
  const char* m_input;
  std::uint64_t m_pos;
  std::uint64_t m_input_size;
  bool m_at_end;
  ZK7NSRK::TextRef* m_copy_target;
  std::uint64_t m_copy_origin;
};

}  // namespace ZK7NS

#endif
