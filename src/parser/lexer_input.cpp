// Character reader of the parsers: see lexer_input.h.
#include "parser/lexer_input.h"

#include <cstring>

namespace ZK7NS {

namespace {

// Reads a text buffer one character at a time, keeping the line and column, and answers questions
// about the text around the current character without moving. The read position is one past the
// current character, so the current byte is at m_pos - 1 and the one before it at m_pos - 2. The
// slow read handles NUL, line ends and the end of input, taking a carriage return and line feed as
// one character, and the step-back methods undo exactly that. The plain step back takes line and
// column from the values GetcU saved, while the exact one works them out from the text.
bool is_space(unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// Folds ASCII letters only, whatever the locale: 'Q' (81) becomes 'q' (113), and bytes above 127
// pass unchanged.
unsigned char fold(unsigned char c) { return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + 32) : c; }

}  // namespace

const char GLR_dataTLR[256] = {
    ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', 'T', 'L', ' ', ' ', 'R', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
    ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
    ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
    ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
    ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
    ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
    ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
    ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
    ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
    ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
    ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
    ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};

GLRLexerInput::GLRLexerInput()
    : m_char(0), m_pass(1), m_initial_pass(1), m_start_loc{1, 1, 0}, m_start_pos(0), m_utf8(false),
      m_line(1), m_column(0), m_saved_line(1), m_saved_column(0), m_input(nullptr), m_pos(0),
      m_input_size(0), m_at_end(false), m_copy_target(nullptr), m_copy_origin(0) {}

// Turns a column counted from 1 into the count of bytes before it, as reading a byte adds one: 5
// stores 4, and the next plain byte gets column 5. Both 0 and 1 store 0.
void GLRLexerInput::SetStartByteCol(std::uint64_t column) {
  std::int32_t c = static_cast<std::int32_t>(static_cast<std::uint32_t>(column)) - 1;
  m_column = c < 0 ? 0 : static_cast<std::uint64_t>(c);
}

void GLRLexerInput::getc_slow() {
  // Repeated reads at the end leave m_pos alone, so a single step back still undoes them all.
  if (m_at_end) {
    m_char = 0;
    return;
  }
  if (m_input != nullptr && m_pos < m_input_size) {
    unsigned char c = static_cast<unsigned char>(m_input[m_pos]);
    m_char = c;
    // NUL ends the text even before m_input_size. It is tested ahead of the table, which classes
    // it as ordinary.
    if (c == 0) {
      ++m_pos;
      m_at_end = true;
      return;
    }
    switch (GLR_dataTLR[c]) {
      case ' ':
      case 'T':
        ++m_pos;
        ++m_column;
        return;
      case 'L':
        ++m_pos;
        ++m_line;
        m_column = 0;
        return;
      default:  // carriage return; with a line feed after it, one line end
        ++m_pos;
        ++m_line;
        m_column = 0;
        // For "a\r\nb" with m_pos at 1, the read ends at 3 with a line feed current and the line
        // raised once.
        if (m_pos < m_input_size && m_input[m_pos] == '\n') {
          ++m_pos;
          m_char = '\n';
        }
        return;
    }
  }
  // The end takes up one position too: with size 3, m_pos goes from 3 to 4, and Ungetc brings it
  // back to 3.
  ++m_pos;
  m_at_end = true;
  m_char = 0;
}

void GLRLexerInput::Ungetc() {
  if (m_pos == 0) return;  // nothing read yet
  if (m_at_end) {
    --m_pos;
    m_at_end = false;
  } else {
    unsigned char c = static_cast<unsigned char>(m_input[m_pos - 1]);
    --m_pos;
    if (m_pos == 0) {
      m_char = 0;
      m_line = m_saved_line;
      m_column = m_saved_column;
      return;
    }
    // A pair was read as one character, so both bytes are given back; stopping between them would
    // count the line end again on the next read.
    if (c == '\n' && m_input[m_pos - 1] == '\r') --m_pos;
  }
  // These are the values from before the last GetcU, so they fit only when that call made the step
  // being undone.
  m_line = m_saved_line;
  m_column = m_saved_column;
  m_char = (m_input != nullptr && m_input_size > 0) ? static_cast<unsigned char>(m_input[m_pos > 0 ? m_pos - 1 : 0]) : 0;
}

void GLRLexerInput::StepBackExact() {
  if (m_pos == 0) return;  // nothing read yet
  // Kept because Ungetc overwrites both with the saved values.
  const std::uint32_t line = m_line;
  const std::uint64_t column = m_column;
  const bool past_end = m_at_end;  // reading past the end moved neither
  // Must be worked out before Ungetc moves m_pos. Testing past_end first keeps the index inside
  // the input, as m_pos may then be one beyond the size.
  const bool line_end = !past_end && (m_input[m_pos - 1] == '\n' || m_input[m_pos - 1] == '\r');
  Ungetc();
  m_line = line;
  m_column = column;
  if (past_end) return;
  if (!line_end) {
    if (m_column > 0) --m_column;
    return;
  }
  // Back on the line before: its column is the bytes read on it.
  if (m_line > 1) --m_line;
  // In "ab\ncd", stepping back over the line feed leaves m_pos at 2 and start reaches 0, giving
  // column 2.
  std::uint64_t start = m_pos;
  while (start > 0 && m_input[start - 1] != '\n' && m_input[start - 1] != '\r') --start;
  m_column = m_pos - start;
}

std::uint64_t GLRLexerInput::end_index() const {
  if (m_input == nullptr) return 0;
  return m_input_size;
}

bool GLRLexerInput::IsAtBeginOfLine() const {
  // Covers m_pos 0 and 1, for which the unsigned m_pos - 2 below would wrap.
  if (IsAtBeginOfInput()) return true;
  char c = m_input[m_pos - 2];
  return c == '\n' || c == '\r';
}

int GLRLexerInput::GetPreviousChar() const {
  if (IsAtBeginOfInput()) return 0;
  return static_cast<unsigned char>(m_input[m_pos - 2]);
}

// The comparison includes the current character. A null or empty text matches anywhere, and input
// that ends first, by size or NUL, is no match.
bool GLRLexerInput::AtString(const char* text) const {
  if (text == nullptr || *text == 0) return true;
  if (m_input == nullptr) return false;
  std::uint64_t i = current_index();
  for (; *text != 0; ++text, ++i) {
    if (i >= m_input_size || m_input[i] == 0) return false;
    if (m_input[i] != *text) return false;
  }
  return true;
}

bool GLRLexerInput::AtCIString(const char* text) const {
  if (text == nullptr || *text == 0) return true;
  if (m_input == nullptr) return false;
  std::uint64_t i = current_index();
  for (; *text != 0; ++text, ++i) {
    if (i >= m_input_size || m_input[i] == 0) return false;
    if (fold(static_cast<unsigned char>(m_input[i])) != fold(static_cast<unsigned char>(*text))) return false;
  }
  return true;
}

// The result may be the end of the input or a NUL byte, so a non-null pointer does not mean that
// text was found.
const char* GLRLexerInput::FindNextNonWhitespaceString() const {
  if (m_input == nullptr) return nullptr;
  if (m_pos >= m_input_size) return m_input + m_input_size;
  std::uint64_t i = current_index() + 1;
  while (i < m_input_size && m_input[i] != 0 && is_space(static_cast<unsigned char>(m_input[i]))) ++i;
  return m_input + i;
}

const char* GLRLexerInput::FindCIStringAhead(const char* text) const {
  if (m_input == nullptr || text == nullptr || m_pos >= m_input_size) return nullptr;
  std::size_t n = std::strlen(text);
  // The search starts after the current character, so a match beginning on it is not reported.
  for (std::uint64_t i = current_index() + 1; i < m_input_size && m_input[i] != 0; ++i) {
    std::size_t k = 0;
    while (k < n && fold(static_cast<unsigned char>(m_input[i + k])) == fold(static_cast<unsigned char>(text[k])) &&
           m_input[i + k] != 0)
      ++k;
    if (k == n) return m_input + i;
  }
  return nullptr;
}

const char* GLRLexerInput::GetNextNoncommentStringFromPointer(const char* p) const {
  if (p == nullptr) return nullptr;
  // Within the input the scan ends at its end (a chunk's text is a stretch
  // of its list's text: what follows belongs to the next statements), where
  // an empty text is returned.
  const char* end = nullptr;
  // A pointer from outside the input leaves end null, and the scan then relies on a terminating
  // NUL.
  if (m_input != nullptr && p >= m_input && p <= m_input + m_input_size) end = m_input + m_input_size;
  // Reads as NUL from the end on, so looking at p + 1 never leaves the input.
  auto at = [end](const char* q) { return end != nullptr && q >= end ? '\0' : *q; };
  for (;;) {
    char c = at(p);
    if (c == 0) return end != nullptr && p >= end ? "" : p;
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
      ++p;
    } else if (c == '-' && at(p + 1) == '-') {
      p += 2;
      while (at(p) != 0 && at(p) != '\n' && at(p) != '\r') ++p;
    } else if (c == '/' && at(p + 1) == '*') {
      p += 2;
      while (at(p) != 0 && !(at(p) == '*' && at(p + 1) == '/')) ++p;
      if (at(p) != 0) p += 2;
    } else {
      return p;
    }
  }
}

bool GLRLexerInput::HaveAllWhiteSpaceBeforeReadChar() const {
  if (IsAtBeginOfInput()) return true;
  std::uint64_t i = m_pos;
  // The first step lands on the current character, the second on the one before it, each taking a
  // line end pair as one.
  for (int step = 0; step < 2 && i > 0; ++step) {
    --i;
    if (i > 0 && m_input[i] == '\n' && m_input[i - 1] == '\r') --i;
  }
  for (;;) {
    unsigned char c = static_cast<unsigned char>(m_input[i]);
    if (c == '\n' || c == '\r') return true;
    if (!is_space(c)) return false;
    // The start of the input counts as a line start; the test comes before the decrement, which
    // would wrap at 0.
    if (i == 0) return true;
    --i;
  }
}

bool GLRLexerInput::RestOfLineIsWhiteSpace() const {
  if (m_input == nullptr || m_pos >= m_input_size) return true;
  for (std::uint64_t i = current_index() + 1; i < m_input_size; ++i) {
    unsigned char c = static_cast<unsigned char>(m_input[i]);
    if (c == 0 || c == '\n' || c == '\r') return true;
    if (!is_space(c)) return false;
  }
  return true;
}

void GLRLexerInput::copy_input_buffer() {
  if (m_copy_target == nullptr) return;
  *m_copy_target = ZK7NSRK::TextRef(0, "");
  if (m_input == nullptr) return;
  // After a read past the end m_pos is size + 1, so it is capped: size 10, m_pos 11 and origin 4
  // give a length of 6.
  std::uint64_t end = m_pos < m_input_size ? m_pos : m_input_size;
  if (m_copy_origin < end)
    *m_copy_target = ZK7NSRK::TextRef(static_cast<unsigned long>(end - m_copy_origin), m_input + m_copy_origin);
}

}  // namespace ZK7NS
