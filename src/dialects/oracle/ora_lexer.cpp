// The hand-written lexer of the Oracle SQL and PL/SQL grammar: literals
// (quoted, q-quoted, N/U, hex), substitution variables, names and keywords
// re-typed by their context, comments as chunk tokens, conditional
// compilation as comments on the second pass, numbers, and the forward scan
// that decides whether a CASE word opens a CASE expression.
#include <cstring>
#include <vector>

#include "model/chunk.h"
#include "dialects/oracle/ora_parser.h"
#include "model/kind_names_enum.h"
#include "parser/deep_lexer_steps.h"

namespace ZK7NS {

namespace {

const std::uint64_t kMaxSubstitution = 998;  // characters a substitution variable keeps
const std::uint64_t kMaxName = 1000;         // characters a name keeps
const unsigned int kMaxQuotedTest = 1000;    // characters of a quoted identifier held for the XMLTYPE test
const int kGoOn = -2;                        // a step made a comment token: read the next token

bool is_letter(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_digit(int c) { return c >= '0' && c <= '9'; }
bool is_space(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool in_set(int c, const char* set) { return c != 0 && std::strchr(set, c) != nullptr; }

// Bytes a name goes on with besides '&' (letters, digits, "$_#" and every
// byte from 0x80), as a table: the name scan reads runs of them at once.
struct NameBytes {
  bool on[256];
  constexpr NameBytes() : on() {
    for (int c = 0; c < 256; ++c)
      on[c] = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c >= 0x80 || c == '$' ||
              c == '_' || c == '#';
  }
};
constexpr NameBytes kNameBytes;

// What the lexer's current byte tells where a token may start: white space
// to read over, the first byte of a name (a letter, '$', '#' or any byte
// from 0x80), or neither.
enum : unsigned char { kLeadOther = 0, kLeadSpace = 1, kLeadName = 2 };
struct LeadBytes {
  unsigned char of[256];
  constexpr LeadBytes() : of() {
    for (int c = 0; c < 256; ++c) {
      if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f') of[c] = kLeadSpace;
      if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c >= 0x80 || c == '$' || c == '#') of[c] = kLeadName;
    }
  }
};
constexpr LeadBytes kLeadBytes;

// Length of the UTF-8 character at p (1 when the bytes are not valid UTF-8
// or run past end).
unsigned int utf8_length(const char* p, const char* end) {
  unsigned char c = static_cast<unsigned char>(*p);
  unsigned int n = c >= 0xF0 && c <= 0xF4 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 && c < 0xE0 ? 2 : 1;
  if (c < 0x80 || n == 1 || p + n > end) return 1;
  for (unsigned int i = 1; i < n; ++i)
    if ((static_cast<unsigned char>(p[i]) & 0xC0) != 0x80) return 1;
  return n;
}

// The closing sequence of a q-quote whose delimiter starts at p.
struct QDelimiter {
  char close[4];
  unsigned int close_len;
  unsigned int delim_len;
};
QDelimiter q_delimiter(const char* p, const char* end, bool utf8) {
  QDelimiter d{};
  d.delim_len = utf8 ? utf8_length(p, end) : 1;
  switch (*p) {
    case '(':
      d.close[0] = ')';
      break;
    case '[':
      d.close[0] = ']';
      break;
    case '{':
      d.close[0] = '}';
      break;
    case '<':
      d.close[0] = '>';
      break;
    default:
      std::memcpy(d.close, p, d.delim_len);
      d.close_len = d.delim_len;
      return d;
  }
  d.close_len = 1;
  return d;
}

bool at_sequence(const char* p, const char* end, const char* seq, unsigned int n) {
  return p + n <= end && std::memcmp(p, seq, n) == 0;
}

// The operators of more than one character and the punctuation that is a
// token of its own.
constexpr deep_lex::OperatorRow kOperatorRows[] = {
    ZK7_DEEP_LEX_COMPARISON_ROWS(OraParser),
    {"!=", OraParser::NotEqual, RPT_NotEqual},
    {"~=", OraParser::NotEqual, RPT_NotEqual},
    {"**", OraParser::ExponentSign, RPT_ExponentSign},
    {"<<", OraParser::LessThanLessThan, RPT_LessThanLessThan},
    {"<>", OraParser::LessThanGreaterThan, RPT_LessThanGreaterThan},
    {"=>", OraParser::Assoc, RPT_Assoc},
    {">>", OraParser::GreaterThanGreaterThan, RPT_GreaterThanGreaterThan},
    {"^=", OraParser::CaretAndAssign, RPT_CaretAndAssign},
    {"||", OraParser::Cat, RPT_Cat},
    {":=", OraParser::Assign, RPT_Assign},
    {"(+)", OraParser::OuterJoin, RPT_OuterJoin}};
constexpr deep_lex::OperatorTable kOperators("!~%()*+,;[]^|-/@:", kOperatorRows);

}  // namespace

// ---------------------------------------------------------------------------
// Small services

bool OraParser::inside_input(const char* p) const {
  return m_input != nullptr && p >= m_input && p < m_input + m_input_size && *p != 0;
}

bool OraParser::lexer_at_input_end() const { return AtEnd() || !inside_input(current_ptr()); }

bool OraParser::word_follows(const char* s, const char* word) const { return AtKeywordToken(s, word); }

// Inline: every keyword the lexer reads asks it.
inline __attribute__((always_inline)) const char* OraParser::next_noncomment_string() const {
  const char* p = current_ptr();
  if (m_input == nullptr || p < m_input) return GetNextNoncommentStringFromPointer(p);
  // The white space it skips, then a text that opens no comment is the answer.
  const char* end = m_input + m_input_size;
  while (p < end && (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r')) ++p;
  if (p < end && *p != 0 && *p != '-' && *p != '/') return p;
  return GetNextNoncommentStringFromPointer(p);
}

// ---------------------------------------------------------------------------
// The lexer

int OraParser::yylex1() {
  for (;;) {
    if (!AtEnd() && kLeadBytes.of[static_cast<unsigned char>(CurrentChar())] == kLeadSpace) {
      // Line ends are read one by one; the blanks after one are run over
      // in the buffer (most often none follows), then one read goes on.
      const unsigned char* p = reinterpret_cast<const unsigned char*>(m_input);
      do {
        if (p != nullptr) {
          std::uint64_t i = m_pos;
          while (i < m_input_size && kGLRBlankBytes.on[p[i]]) ++i;
          step_plainly_to(i);
        }
        Getc();
      } while (!AtEnd() && kLeadBytes.of[static_cast<unsigned char>(CurrentChar())] == kLeadSpace);
    }
    if (AtEnd()) {
      BeginToken();
      SetToken(RPT_EndOfFile);
      return 0;
    }
    if (m_free_text_mode != 0) {
      if (m_free_text_mode != 3) return UnknownToken;
      BeginToken();
      while (!AtEnd()) Getc();
      SetToken(RPT_StringLiteral);
      m_free_text_mode = 0;
      return StringLiteral;
    }

    BeginToken();
    int c = CurrentChar();
    bool name = kLeadBytes.of[static_cast<unsigned char>(c)] == kLeadName;
    // A name's first byte other than N, U and Q starts no literal, no
    // number and no substitution: the tests for those go only before the
    // other bytes (and before the first read, when the first byte is looked
    // at).
    if (!name || (ora_bytes::kBytes.of[static_cast<unsigned char>(c)] & ora_bytes::kStringPrefix) != 0 ||
        ReadPosition() == 0) {
      if (StringStartsHere()) return lex_string_literal();
      if (is_digit(c)) {
        int token = IntegerLiteral;
        std::uint32_t kind = read_decimal_literal(false, &token);
        SetToken(kind);
        return token;
      }
      if (c == '&') return lex_substitution_variable();
      if (!name && c == '_' && GetPreviousTokenType(1) != 0) {
        std::uint64_t i = current_index();
        name = i > 0 && m_input[i - 1] == '.' && IsCharInIdentifier(current_ptr(), '&');
      }
    }
    if (name) {
      int r = lex_name();
      if (r == kGoOn) continue;
      return r;
    }

    block_keyword_state = 0;
    switch (c) {
      case '-':
      case '/':
        if (AtString(c == '-' ? "--" : "/*")) {
          int r = deep_lex::LexComment(*this, c == '-', Dash_Comment, Block_Comment);
          if (r == 0) continue;
          return r < 0 ? 0 : r;
        }
        break;
      case '"':
        return lex_quoted_identifier();
      case '@':
        if (lex_embedded_start_command()) continue;
        break;
      case '.': {
        int token = '.';
        std::uint32_t kind = read_decimal_literal(true, &token);
        SetToken(kind);
        return token;
      }
      case ':': {
        // A name after the colon in the chunk type 71.
        int n = m_pos < m_input_size ? static_cast<unsigned char>(m_input[m_pos]) : 0;
        if (n == '=' || deep_lex::ChunkType(*this) != 71 || !(is_letter(n) || n >= 0x80)) break;
        Getc();
        while (!AtEnd() && (is_letter(CurrentChar()) || is_digit(CurrentChar()) || CurrentChar() >= 0x80 ||
                            in_set(CurrentChar(), m_SQLPLUS_normal_set)))
          Getc();
        SetToken(RPT_Identifier_);
        return ColonIdentifier;
      }
      default:
        break;
    }
    int token = deep_lex::ReadOperator(*this, kOperators);
    if (token == ';') block_keyword_state = ';';
    if (token == LessThanLessThan) block_keyword_state = LessThanLessThan;
    return token;
  }
}

// ---------------------------------------------------------------------------
// String literals

int OraParser::lex_string_literal() {
  const char* end = m_input + m_input_size;
  int c = CurrentChar();
  bool q = false;
  if (c == 'N' || c == 'n' || c == 'U' || c == 'u') {
    Getc();
    c = CurrentChar();
  }
  if (c == 'Q' || c == 'q') {
    q = true;
    Getc();
  }
  Getc();  // past the opening quote
  bool closed = false;
  bool bad_delimiter = false;
  if (q) {
    if (lexer_at_input_end()) {
      LexerError(GLRString("Unbalanced string literal near end of chunk"));
      SetToken(RPT_StringLiteral);
      return StringLiteral;
    }
    int d = CurrentChar();
    bad_delimiter = d == ' ' || d == '\t' || d == '\n';
    QDelimiter qd = q_delimiter(current_ptr(), end, EightBitIsUTF8());
    for (unsigned int i = 0; i < qd.delim_len; ++i) Getc();
    while (!closed && !lexer_at_input_end()) {
      if (!at_sequence(current_ptr(), end, qd.close, qd.close_len)) {
        Getc();
        continue;
      }
      for (;;) {
        for (unsigned int i = 0; i < qd.close_len; ++i) Getc();
        if (CurrentChar() == '\'' && !AtEnd()) {
          Getc();
          closed = true;
          break;
        }
        if (lexer_at_input_end() || !at_sequence(current_ptr(), end, qd.close, qd.close_len)) break;
      }
    }
  } else {
    while (!lexer_at_input_end()) {
      if (CurrentChar() != '\'') {
        // It and the bytes after it up to a quote, line end or NUL, read
        // as one run.
        GetcWhile([this](std::uint64_t i) { return m_input[i] != '\''; });
        Getc();
        continue;
      }
      Getc();
      if (CurrentChar() == '\'' && !AtEnd()) {
        Getc();
        continue;
      }
      closed = true;
      break;
    }
  }
  SetToken(RPT_StringLiteral);
  if (!closed) LexerError(GLRString("Unbalanced string literal near end of chunk"));
  if (bad_delimiter) LexerError(GLRString("SPACE, TAB or RETURN are disallowed as alternative quote delimiters"));
  return StringLiteral;
}

// ---------------------------------------------------------------------------
// Substitution variables and names

int OraParser::lex_substitution_variable() {
  const char* set = m_SQLPLUS_substitution_set;
  bool leading = true;
  bool too_long = false;
  std::uint64_t count = 0;
  int last = 0;
  const char* start = current_ptr();
  for (;;) {
    int c = CurrentChar();
    if (AtEnd() || c == 0) break;
    if (!(c >= 0x80 || is_letter(c) || is_digit(c) || in_set(c, set) || leading)) break;
    if (c == '.') set = m_SQLPLUS_normal_set;
    if (c == '&') {
      if (count > 0 && is_space(last)) {
        Ungetc();
        break;
      }
      set = m_SQLPLUS_substitution_set;
    }
    if (count < kMaxSubstitution) {
      ++count;
    } else if (!too_long) {
      too_long = true;
      deep_lex::TokenTooLong(*this, start, static_cast<std::size_t>(current_ptr() - start) + 1);
    }
    last = c;
    if (!is_space(c) && c != '&') leading = false;
    GetcU();
  }
  SetToken(RPT_SubstitutionVariable);
  return SubstitutionVariable;
}

inline __attribute__((always_inline)) int OraParser::lex_name() {
  const char* start = current_ptr();
  int first = CurrentChar();
  // Most names are one run of plain bytes: read at once and looked up in
  // place. A '&' after the run (whose '.' is read but left out of the
  // word) or a name longer than kept goes on byte by byte over a copy.
  std::uint64_t run = GetcWhileIn(kNameBytes.on);
  Getc();
  const char* word = start;
  std::size_t n = static_cast<std::size_t>(run) + 1;
  char copy[kMaxName + 1];
  bool more = !AtEnd() && CurrentChar() == '&';
  if (more || n > kMaxName) {
    bool too_long = n > kMaxName;
    if (too_long) {
      // The first byte past the kept length is quoted after the kept ones.
      deep_lex::TokenTooLong(*this, start, kMaxName + 1);
      n = kMaxName;
    }
    std::memcpy(copy, start, n);
    word = copy;
    bool amp = false;
    for (;;) {
      int c = CurrentChar();
      if (AtEnd() || !(is_letter(c) || is_digit(c) || c >= 0x80 || in_set(c, m_SQLPLUS_normal_set))) break;
      if (c == '&') amp = true;
      if (n < kMaxName) {
        copy[n++] = static_cast<char>(c);
      } else if (!too_long) {
        too_long = true;
        // The kept bytes and this one are quoted; the input's bytes after it
        // tell whether the quote would end inside a character.
        copy[n] = static_cast<char>(c);
        deep_lex::TokenTooLong(*this, copy, n + 1, cur() + 1);
      }
      Getc();
      if (CurrentChar() == '.' && amp && !AtEnd()) {
        Getc();
        amp = false;
      }
    }
    copy[n] = 0;
  }
  if (block_keyword_state == LessThanLessThan) {
    block_keyword_state = 0;
    SetToken(RPT_Identifier_);
    return Identifier;
  }
  // The token's length when the word is its whole text.
  std::size_t length = word == start ? n : 0;
  const ResWord* w = LookupResWordInline(reserved_word_cursor, word, n);
  if (w != nullptr) return lex_keyword(w, start, length);
  if ((first == 'x' || first == 'X') && (CurrentChar() == '\'' || CurrentChar() == '"') && !AtEnd())
    return lex_hex_after_x(CurrentChar());
  SetTokenOfLength(RPT_Identifier_, length);
  return Identifier;
}

int OraParser::lex_hex_after_x(int quote) {
  YYPos at_quote = GetSavepos();
  Getc();
  bool digits = true;
  while (!lexer_at_input_end() && CurrentChar() != quote) {
    if (!is_digit(CurrentChar())) digits = false;
    Getc();
  }
  if (lexer_at_input_end()) {
    SetToken(RPT_HexLiteral);
    LexerError(GLRString("Unbalanced hex literal near end of chunk"));
    return HexLiteral;
  }
  Getc();
  if (digits) {
    SetToken(RPT_HexLiteral);
    return HexLiteral;
  }
  RestoreSavepos(at_quote);
  SetToken(RPT_Identifier_);
  return Identifier;
}

// ---------------------------------------------------------------------------
// Keywords by context

inline __attribute__((always_inline)) int OraParser::lex_keyword(const ResWord* w, const char* word_start,
                                                                std::size_t length) {
  const char* s = next_noncomment_string();
  int sc = s != nullptr && inside_input(s) ? static_cast<unsigned char>(*s) : 0;
  int t = w->token;
  int result = t;
  int state = 0;
  bool keep_state = false;
  int prev = GetPreviousTokenType(1);

  static const int dot_exceptions[] = {SYS,        ANYTYPE,     ANYDATA, ANYDATASET,  URITYPE,
                                       XDBURITYPE, DBURITYPE,   HTTPURITYPE, MDSYS, SDO_GEOMETRY,
                                       ORDSYS,     XDB,         BULK_EXCEPTIONS};
  if (sc == '.' && s != nullptr && !is_digit(static_cast<unsigned char>(s[1]))) {
    for (int e : dot_exceptions) {
      if (e == t) {
        SetTokenOfLength(static_cast<std::uint32_t>(w->kind), length);
        return t;
      }
    }
    block_keyword_state = 0;
    SetTokenOfLength(RPT_Identifier_, length);
    return Identifier;
  }

  switch (t) {
    case AS:
    case THE:
    case FORALL:
    case AT:
    case CONTINUE:
      if (sc == ',' || word_follows(s, "FROM")) result = Identifier;
      break;
    case KEEP:
      if (sc == '(') result = KEEP_leftparen;
      break;
    case PARTITION:
      if (sc == '(') result = PARTITION_p;
      break;
    case SUBPARTITION:
      if (sc == '(') result = SUBPARTITION_p;
      break;
    case ROLLUP:
    case OVER:
      if (sc != '(') result = Identifier;
      break;
    case CUBE:
      if (sc != '(' && prev != CREATE && prev != ANY) result = Identifier;
      break;
    case WITHIN:
      if (!word_follows(s, "GROUP")) result = Identifier;
      break;
    case GROUPING:
      if (!word_follows(s, "SETS")) result = Identifier;
      break;
    case SCOPE:
      if (!word_follows(s, "FOR") && !word_follows(s, "IS") && sc != 0 && sc != '=') result = Identifier;
      break;
    case TRUE_:
    case FALSE_:
      if (!ParsingPlSql() || sc == '[' || sc == '%') result = Identifier;
      break;
    case JOIN:
      if (prev == INNER || prev == OUTER || prev == FULL || prev == LEFT || prev == RIGHT || prev == NATURAL ||
          prev == CROSS)
        result = JOIN_operator;
      break;
    case NATURAL:
    case CROSS:
    case INNER:
    case LEFT:
    case RIGHT:
    case FULL:
    case OUTER:
      if (prev == FROM) result = Identifier;
      state = result;
      break;
    case INCLUDING:
      if (block_keyword_state == UPGRADE) result = INCLUDING_u;
      break;
    case UPGRADE:
      state = UPGRADE;
      break;
    case BEGIN:
    case ELSIF:
    case END:
    case LOOP:
      state = t;
      break;
    case NEW_alpha:
      if (is_letter(sc) || sc == '"') {
        new_names_type = true;
        state = NEW_alpha;
      } else {
        result = NEW_nonalpha;
      }
      break;
    case XMLTYPE:
      if (prev == NEW_alpha) {
        result = Identifier;
      } else {
        keep_state = true;
      }
      break;
    case CASE:
      result = case_decision(word_start, s);
      break;
    case Dlr_IF:
    case Dlr_ELSIF:
    case Dlr_ELSE:
    case Dlr_END:
    case Dlr_ERROR: {
      SetFoundCCKeywords();
      if (conditional_comment_mode) {
        int r = lex_cc_directive(t, w->kind);
        return r != 0 ? r : kGoOn;
      }
      keep_state = true;
      break;
    }
    default:
      break;
  }
  if (!keep_state) block_keyword_state = result == Identifier ? (state == Identifier ? Identifier : 0) : state;
  SetTokenOfLength(result == Identifier ? static_cast<std::uint32_t>(RPT_Identifier_) : static_cast<std::uint32_t>(w->kind),
                   length);
  return result;
}

int OraParser::case_decision(const char* word_start, const char* s) {
  if (ParsingPlSql()) return CASE;
  int st = block_keyword_state;
  if (st == ';' || st == END || st == ELSIF || st == LOOP || st == BEGIN || word_follows(s, "WHEN")) return CASE;
  int sc = s != nullptr && inside_input(s) ? static_cast<unsigned char>(*s) : 0;
  if ((sc != 0 && std::strchr(")=]*/,|[;><%^!", sc) != nullptr) || (sc == ':' && s[1] == '=')) return Identifier;
  if (word_follows(s, "AND") || word_follows(s, "OR") || word_follows(s, "SOME") || word_follows(s, "FROM") ||
      word_follows(s, "IN"))
    return Identifier;
  return CaseIsTheCASE(word_start) ? CASE : Identifier;
}

int OraParser::lex_cc_directive(int terminal, int kind) {
  const char* target = nullptr;
  unsigned int skip = 0;
  if (terminal == Dlr_IF || terminal == Dlr_ERROR) {
    target = FindCIStringAhead(terminal == Dlr_IF ? "$THEN" : "$END");
    skip = terminal == Dlr_IF ? 5 : 4;
    if (target == nullptr || !inside_input(target)) {
      SetToken(static_cast<std::uint32_t>(kind));
      return Block_Comment;
    }
    while (!AtEnd() && current_ptr() < target) Getc();
  } else if (terminal == Dlr_ELSIF || terminal == Dlr_ELSE) {
    FindMatchingCCEnd();
    if (lexer_at_input_end() || !AtCIString("$END")) {
      SetToken(static_cast<std::uint32_t>(kind));
      return Block_Comment;
    }
    skip = 4;
  }
  for (unsigned int i = 0; i < skip; ++i) Getc();
  deep_lex::KeepComment(*this, static_cast<std::uint32_t>(get_CC_comment_type()));
  return 0;
}

// ---------------------------------------------------------------------------
// Quoted identifiers, comments and '@'

int OraParser::lex_quoted_identifier() {
  Getc();
  char held[kMaxQuotedTest + 1];
  unsigned int n = 0;
  bool overflow = false;
  while (!lexer_at_input_end() && CurrentChar() != '"') {
    if (n < kMaxQuotedTest)
      held[n++] = static_cast<char>(CurrentChar());
    else
      overflow = true;
    Getc();
  }
  held[n] = 0;
  bool closed = !lexer_at_input_end() && CurrentChar() == '"';
  if (closed) Getc();
  if (!overflow && std::strcmp(held, "XMLTYPE") == 0) {
    SetToken(RPT_Quoted_identifier_XMLTYPE);
    return Quoted_identifier_XMLTYPE;
  }
  SetToken(RPT_Identifier_);
  if (!closed) LexerError(GLRString("Unbalanced quoted identifier near end of chunk"));
  return Identifier;
}

bool OraParser::lex_embedded_start_command() {
  if (m_current_chunk == nullptr || !m_current_chunk->m_embedded_start_as_comment) return false;
  std::uint64_t at = current_index();
  for (std::uint64_t i = at; i > 0; --i) {
    char b = m_input[i - 1];
    if (b == '\n' || b == '\r') break;
    if (b != ' ' && b != '\t') return false;
  }
  std::uint64_t j = at + 1;
  if (j < m_input_size && m_input[j] == '@') ++j;
  while (j < m_input_size && (m_input[j] == ' ' || m_input[j] == '\t')) ++j;
  if (j < m_input_size && m_input[j] != 0 && (m_input[j] == '\n' || m_input[j] == '\r')) return false;
  while (!AtEnd() && CurrentChar() != '\n' && CurrentChar() != '\r') Getc();
  deep_lex::KeepComment(*this, static_cast<std::uint32_t>(get_specific_comment_type(
      RPT_SqlPlusInlinedStartLeadingCommentField, RPT_SqlPlusInlinedStartTrailingCommentField)));
  return true;
}

// ---------------------------------------------------------------------------
// Numbers

std::uint32_t OraParser::read_decimal_literal(bool starts_with_dot, int* token) {
  bool decimal = starts_with_dot;
  unsigned int digits = 0;
  bool single_zero = false;
  if (!starts_with_dot) {
    single_zero = CurrentChar() == '0';
    while (!AtEnd() && is_digit(CurrentChar())) {
      ++digits;
      Getc();
    }
    single_zero = single_zero && digits == 1;
  }
  YYPos p = GetSavepos();
  if (CurrentChar() == '.' && !AtEnd()) {
    GetcU();
    if (CurrentChar() == '.' && !AtEnd()) {
      if (starts_with_dot) {
        Getc();
        *token = DotDot;
        return RPT_DotDot;
      }
      RestoreSavepos(p);
      *token = IntegerLiteral;
      return RPT_IntegerLiteral;
    }
    if (starts_with_dot && !is_digit(CurrentChar())) {
      *token = '.';
      return RPT_Dot;
    }
    decimal = true;
    while (!AtEnd() && is_digit(CurrentChar())) Getc();
  }
  p = GetSavepos();
  bool is_float = false;
  if ((CurrentChar() == 'e' || CurrentChar() == 'E') && !AtEnd()) {
    GetcU();
    int c = CurrentChar();
    bool sign = c == '+' || c == '-';
    if (sign) GetcU();
    if (!AtEnd() && is_digit(CurrentChar())) {
      while (!AtEnd() && is_digit(CurrentChar())) Getc();
      is_float = true;
    } else {
      RestoreSavepos(p);
      *token = decimal ? DecimalLiteral : IntegerLiteral;
      return decimal ? RPT_DecimalLiteral : RPT_IntegerLiteral;
    }
  } else if (single_zero && (CurrentChar() == 'x' || CurrentChar() == 'X')) {
    GetcU();
    int q = CurrentChar();
    if ((q == '\'' || q == '"') && !AtEnd()) {
      Getc();
      bool all_digits = true;
      while (!lexer_at_input_end() && CurrentChar() != q) {
        if (!is_digit(CurrentChar()) && !is_space(CurrentChar())) all_digits = false;
        Getc();
      }
      if (lexer_at_input_end()) {
        *token = HexLiteral;
        SetToken(RPT_HexLiteral);
        LexerError(GLRString("Unbalanced hex literal near end of chunk"));
        return RPT_HexLiteral;
      }
      Getc();
      if (all_digits) {
        *token = HexLiteral;
        return RPT_HexLiteral;
      }
    }
    RestoreSavepos(p);
    *token = IntegerLiteral;
    return RPT_IntegerLiteral;
  }
  int c = CurrentChar();
  if ((c == 'F' || c == 'f' || c == 'D' || c == 'd') && !AtEnd()) {
    std::uint64_t next = current_index() + 1;
    int after = next < m_input_size ? static_cast<unsigned char>(m_input[next]) : 0;
    if (!is_letter(after)) {
      Getc();
      *token = ForcedFloatLiteral;
      return RPT_FloatLiteral;
    }
  }
  if (is_float) {
    *token = FloatLiteral;
    return RPT_FloatLiteral;
  }
  *token = decimal ? DecimalLiteral : IntegerLiteral;
  return decimal ? RPT_DecimalLiteral : RPT_IntegerLiteral;
}

// ---------------------------------------------------------------------------
// CASE decision

bool OraParser::CaseIsTheCASE(const char* position) {
  if (!case_scan_complete) {
    case_keyword_positions->Clear();
    const char* cursor = position;
    DetectCaseKeywords(cursor, true);
  }
  return case_keyword_positions->Contains(position);
}

// One scan of the rest of the text. Nested CASE constructs are kept on an
// explicit stack rather than by recursion, so deeply nested input cannot
// exhaust the call stack; the result is that of the recursive description
// (each nested CASE is skipped as a whole, a nested CASE without END ends
// the scan).
void OraParser::DetectCaseKeywords(const char*& cursor, bool outermost) {
  if (cursor == nullptr) return;
  const char* end = m_input + m_input_size;
  if (!inside_input(cursor) || case_scan_complete) {
    case_scan_complete = true;
    return;
  }
  struct Frame {
    const char* case_pos;
    bool when_seen;
    bool then_seen;
    char quote;
  };
  std::vector<Frame> stack;
  stack.push_back(Frame{cursor, false, false, '\''});
  const char* p = cursor;
  bool utf8 = EightBitIsUTF8();
  for (;;) {
    Frame& f = stack.back();
    ++p;
    // A byte inside the input that is no blank, NUL or comment opener is
    // its own next text: the call is needed only at the others.
    unsigned char b = p < end ? static_cast<unsigned char>(*p) : 0;
    if (b == 0 || b == ' ' || b == '\t' || b == '\n' || b == '\r' || b == '-' || b == '/')
      p = GetNextNoncommentStringFromPointer(p);
    if (p == nullptr || !inside_input(p)) {
      case_scan_complete = true;
      return;
    }
    // Literals are stepped over whole.
    const char* lit = p;
    if ((*lit == 'N' || *lit == 'n' || *lit == 'U' || *lit == 'u') && lit + 1 < end &&
        (lit[1] == '\'' || lit[1] == 'Q' || lit[1] == 'q'))
      ++lit;
    if ((*lit == 'Q' || *lit == 'q') && lit + 1 < end && lit[1] == f.quote) {
      const char* d = lit + 2;
      if (d >= end || *d == 0) {
        case_scan_complete = true;
        return;
      }
      QDelimiter qd = q_delimiter(d, end, utf8);
      const char* r = d + qd.delim_len;
      for (;;) {
        if (r >= end || *r == 0) {
          case_scan_complete = true;
          return;
        }
        if (at_sequence(r, end, qd.close, qd.close_len) && r + qd.close_len < end && r[qd.close_len] == f.quote) {
          p = r + qd.close_len;  // on the closing quote
          break;
        }
        ++r;
      }
      continue;
    }
    if (*lit == '\'' || *lit == '"') {
      char q = *lit;
      f.quote = q;
      const char* r = lit + 1;
      for (;;) {
        if (r >= end || *r == 0) {
          case_scan_complete = true;
          return;
        }
        if (*r == q) {
          if (r + 1 < end && r[1] == q) {
            r += 2;
            continue;
          }
          break;
        }
        ++r;
      }
      p = r;
      continue;
    }
    // The words are asked for only where their first letter stands (the
    // test is ASCII and ignores case, as the word test does).
    const unsigned char low = static_cast<unsigned char>(*p) | 0x20;
    if (low == 'c' && AtKeywordToken(p, "CASE")) {
      stack.push_back(Frame{p, false, false, '\''});
      p += 3;
      continue;
    }
    if (!f.when_seen) {
      if (low == 'w' && AtKeywordToken(p, "WHEN")) {
        f.when_seen = true;
        p += 3;
      }
    } else if (!f.then_seen) {
      if (low == 't' && AtKeywordToken(p, "THEN")) {
        f.then_seen = true;
        p += 3;
      }
    } else if (low == 'e' && AtKeywordToken(p, "END")) {
      case_keyword_positions->Add(f.case_pos);
      p += 2;
      if (stack.size() > 1) stack.pop_back();
    }
  }
  (void)outermost;
}

}  // namespace ZK7NS
