// The hand-written lexer of OraRManParser: one grammar token per call, with
// file names read as one token where the grammar asks for one (free-text
// mode 1) and '#' comments made into comment tokens of the chunk.
#include <cstdint>

#include "dialects/oracle/ora_rman_parser.h"
#include "model/chunk.h"
#include "model/kind_names_enum.h"
#include "parser/anyparser_scan.h"

namespace ZK7NS {

namespace {

// A word is one token however long; the first kMaxWord characters are
// quoted when it is too long, the first kMaxKey are looked up.
const unsigned int kMaxWord = 999;
const unsigned int kMaxKey = 255;

bool is_space(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool is_digit(int c) { return c >= '0' && c <= '9'; }
bool is_letter(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

bool OraRManParser::is_word_char(int c) const {
  if (is_letter(c) || is_digit(c) || c == '_' || c == '$') return true;
  if (c < 0x80) return false;
  return EightBitIsUTF8() || (c != 0xAA && c != 0xAC);
}

int OraRManParser::yylex1() {
  for (;;) {
    if (at_end()) {
      BeginToken();
      SetToken(RPT_EndOfFile);
      return 0;
    }
    while (!at_end() && is_space(CurrentChar())) Getc();
    if (at_end()) {
      BeginToken();
      SetToken(RPT_EndOfFile);
      return 0;
    }
    BeginToken();
    int c = CurrentChar();
    unsigned char prefix =
        m_current_chunk != nullptr ? static_cast<unsigned char>(m_current_chunk->Settings().param_marker_prefix.data()[0]) : 0;
    if (prefix != 0 && c == prefix) {
      int r = ReadBindIdentifier();
      if (r == 1 || r == 0) {
        if (r == 0) LexerError(GLRString("Unbalanced parameter marker near end of chunk"));
        SetToken(RPT_BindIdentifier);
        return BindIdentifier;
      }
    }
    if (m_free_text_mode == 1) return lex_file_name();
    int result = 0;
    bool keep_literal = false;
    if (c == '\'' || c == '"') {
      result = lex_string(c);
    } else if (is_digit(c)) {
      return lex_number();
    } else if (is_word_char(c)) {
      if ((c == 'x' || c == 'X') && at(cur() + 1) == '\'') {
        Getc();
        Getc();
        while (!at_end() && CurrentChar() != '\'') Getc();
        if (at_end()) {
          SetToken(RPT_HexLiteral);
          LexerError(GLRString("Unbalanced hex literal near end of chunk"));
        } else {
          Getc();
          SetToken(RPT_HexLiteral);
        }
        result = HexLiteral;
      } else {
        return lex_word();
      }
    } else if (c == '#') {
      if (lex_hash_comment() < 0) {
        BeginToken();
        SetToken(RPT_EndOfFile);
        return 0;
      }
      continue;
    } else {
      Getc();
      int n = CurrentChar();
      bool not_sign = c == '!' || c == '^' || (!EightBitIsUTF8() && (c == 0xAA || c == 0xAC));
      if (not_sign && !at_end() && (n == '=' || n == '<' || n == '>')) {
        Getc();
        SetToken(n == '=' ? RPT_NotEqual : n == '<' ? RPT_GreaterThanOrEqual : RPT_LessThanOrEqual);
        result = n == '=' ? NotEqual : n == '<' ? GreaterThanOrEqual : LessThanOrEqual;
      } else {
        switch (c) {
          case '&':
            while (!at_end() && is_digit(CurrentChar())) Getc();
            SetToken(RPT_SubstitutionVariable);
            result = SUBST_LITERAL;
            break;
          case ',':
            if (GetDecimalPointIsComma() && m_previous_literal == 0 && is_digit(n) && cur() >= 2 &&
                (is_digit(at(cur() - 2)) || is_space(at(cur() - 2)))) {
              while (!at_end() && is_digit(CurrentChar())) Getc();
              result = DecimalLiteral;
              if (CurrentChar() == 'e' || CurrentChar() == 'E') {
                std::uint64_t i = cur() + 1;
                if (at(i) == '+' || at(i) == '-') ++i;
                if (is_digit(at(i))) {
                  while (cur() < i) Getc();
                  while (!at_end() && is_digit(CurrentChar())) Getc();
                  result = FloatLiteral;
                }
              }
              SetToken(result == FloatLiteral ? RPT_FloatLiteral : RPT_DecimalLiteral);
              m_previous_literal = result;
              return result;
            }
            SetToken(RPT_Comma);
            result = ',';
            break;
          case '.':
            if (n == '.') {
              Getc();
              SetToken(RPT_DotDot);
              result = DotDot;
            } else if (!GetDecimalPointIsComma() && is_digit(n)) {
              while (!at_end() && is_digit(CurrentChar())) Getc();
              result = DecimalLiteral;
              if (CurrentChar() == 'e' || CurrentChar() == 'E') {
                std::uint64_t i = cur() + 1;
                if (at(i) == '+' || at(i) == '-') ++i;
                if (is_digit(at(i))) {
                  while (cur() < i) Getc();
                  while (!at_end() && is_digit(CurrentChar())) Getc();
                  result = FloatLiteral;
                }
              }
              SetToken(result == FloatLiteral ? RPT_FloatLiteral : RPT_DecimalLiteral);
              m_previous_literal = result;
              return result;
            } else {
              SetToken(RPT_Dot);
              result = '.';
            }
            break;
          case ':':
            while (!at_end() && is_space(CurrentChar())) Getc();
            if (HostIdentifiersEnabled() && !at_end() && is_word_char(CurrentChar()) && !is_digit(CurrentChar())) {
              while (!at_end() && is_word_char(CurrentChar())) Getc();
              SetToken(RPT_HostIdentifier);
              result = HostIdentifier;
            } else {
              SetToken(RPT_Colon);
              result = ':';
            }
            break;
          case '<':
            if (n == '=' || n == '>') {
              Getc();
              SetToken(n == '=' ? RPT_LessThanOrEqual : RPT_NotEqual);
              result = n == '=' ? LessThanOrEqual : NotEqual;
            } else {
              SetToken(RPT_LessThan);
              result = LessThan;
            }
            break;
          case '>':
            if (n == '=') {
              Getc();
              SetToken(RPT_GreaterThanOrEqual);
              result = GreaterThanOrEqual;
            } else {
              SetToken(RPT_GreaterThan);
              result = GreaterThan;
            }
            break;
          case '=':
            SetToken(RPT_Equal);
            result = Equal;
            break;
          case '|':
            if (n == '|') {
              Getc();
              SetToken(RPT_Cat);
              result = Cat;
            } else {
              SetToken(RPT_VerticalBar);
              result = '|';
            }
            break;
          case '@':
            if (n == '@') {
              Getc();
              SetToken(RPT_AtAtSign);
              result = AtAtSign;
            } else {
              SetToken(RPT_AtSign);
              result = '@';
            }
            break;
          case '(': SetToken(RPT_LeftParen); result = c; break;
          case ')': SetToken(RPT_RightParen); result = c; break;
          case '[': SetToken(RPT_LeftBracket); result = c; break;
          case ']': SetToken(RPT_RightBracket); result = c; break;
          case '{': SetToken(RPT_LeftBrace); result = c; break;
          case '}': SetToken(RPT_RightBrace); result = c; break;
          case '+': SetToken(RPT_PlusSign); result = c; break;
          case '-': SetToken(RPT_MinusSign); result = c; break;
          case '*': SetToken(RPT_MultiplySign); result = c; break;
          case '%': SetToken(RPT_PercentSign); result = c; break;
          case '?': SetToken(RPT_QuestionMark); result = c; break;
          case ';': SetToken(RPT_Semicolon); result = c; break;
          default:
            // Any other character, a lone not sign among them.
            SetToken(RPT_OtherCharacter);
            keep_literal = true;
            result = c;
            break;
        }
      }
    }
    if (!keep_literal) m_previous_literal = 0;
    return result;
  }
}

// The comment up to the line end becomes a comment token of the chunk
// (not in the alternate mode). -1 at the end of the input.
int OraRManParser::lex_hash_comment() {
  while (!at_end() && CurrentChar() != '\n' && CurrentChar() != '\r') Getc();
  m_value.len = TokenLengthBeforeCurrent(View(), m_value.text, true);
  m_value.token = nullptr;
  m_value.node = nullptr;
  if (m_current_chunk != nullptr && !m_current_chunk->m_alternate_mode) {
    CreateCommentToken(m_value, static_cast<std::uint32_t>(get_hash_comment_type()));
    AppendTokenToCurrentChunk(m_value);
  }
  return at_end() ? -1 : 0;
}

// A string up to the next quote of its kind; a doubled quote ends one
// string and starts another.
int OraRManParser::lex_string(int quote) {
  Getc();
  while (!at_end() && CurrentChar() != quote) Getc();
  if (at_end()) {
    SetToken(RPT_StringLiteral);
    LexerError(GLRString("Unbalanced string near end of chunk"));
  } else {
    Getc();
    SetToken(RPT_StringLiteral);
  }
  return StringLiteral;
}

// A file name after the marker of the grammar: '=', a quoted name or a run
// up to the next white space.
int OraRManParser::lex_file_name() {
  int c = CurrentChar();
  m_previous_literal = 0;
  if (c == '=') {
    Getc();
    SetToken(RPT_Equal);
    return Equal;
  }
  m_free_text_mode = 0;
  if (c == '\'' || c == '"') {
    Getc();
    bool closed = false;
    while (!at_end()) {
      if (CurrentChar() == c) {
        Getc();
        if (!at_end() && CurrentChar() == c) {
          Getc();
          continue;
        }
        closed = true;
        break;
      }
      Getc();
    }
    SetToken(RPT_OsFileNameLiteral);
    if (!closed) LexerError(GLRString("Unbalanced string near end of chunk"));
    return OsFileNameLiteral;
  }
  while (!at_end() && !is_space(CurrentChar())) Getc();
  SetToken(RPT_OsFileNameLiteral);
  return OsFileNameLiteral;
}

int OraRManParser::lex_number() {
  char point = GetDecimalPointIsComma() ? ',' : '.';
  bool fraction = false, exponent = false, version = false, lower_e = false;
  for (;;) {
    if (at_end()) break;
    int c = CurrentChar();
    if (is_digit(c)) {
      Getc();
      continue;
    }
    if (c == point && !fraction && !exponent) {
      // A separator with no digit after it is given back when the decimal
      // comma is on or a '.' follows (1..5).
      unsigned char n = at(cur() + 1);
      if (!is_digit(n) && (point == ',' || n == '.')) break;
      fraction = true;
      Getc();
      continue;
    }
    if ((c == 'E' || (c == 'e' && !lower_e)) && !version) {
      unsigned char n = at(cur() + 1);
      if (c == 'e') lower_e = true;
      exponent = true;
      Getc();
      if (n == '+' || n == '-' || is_digit(n)) {
        if (n == '+' || n == '-') Getc();
        continue;
      }
      break;
    }
    if (c == '.' && fraction && !exponent && !version && is_digit(at(cur() + 1))) {
      version = true;
      Getc();
      continue;
    }
    break;
  }
  int result;
  if (exponent) {
    SetToken(RPT_FloatLiteral);
    result = FloatLiteral;
  } else if (!fraction) {
    SetToken(RPT_IntegerLiteral);
    result = IntegerLiteral;
  } else if (version) {
    SetToken(RPT_VersionLiteral);
    result = VersionLiteral;
  } else {
    SetToken(RPT_DecimalLiteral);
    result = DecimalLiteral;
  }
  m_previous_literal = result == DecimalLiteral || result == FloatLiteral ? result : 0;
  return result;
}

int OraRManParser::lex_word() {
  std::uint64_t start = cur();
  unsigned int n = 0;
  bool too_long = false;
  while (!at_end() && is_word_char(CurrentChar())) {
    if (n < kMaxWord) ++n;
    Getc();
    if (n == kMaxWord && !too_long) {
      too_long = true;
      GLRString text("Token too long: '");
      text.add_string(View().input + start, kMaxWord);
      text += "...'";
      LexerError(text);
    }
  }
  SetToken(RPT_Identifier_);
  const ResWord* w = LookupResWord(m_res_word_iter, View().input + start, n < kMaxKey ? n : kMaxKey);
  if (w == nullptr) {
    m_previous_literal = 0;
    return Identifier;
  }
  switch (w->token) {
    case COMPATIBLE:
    case DB_FILE_NAME_CONVERT:
    case DB_NAME:
    case DB_RECOVERY_FILE_DEST:
    case DB_UNIQUE_NAME:
    case THREAD:
      if (GetPreviousTokenType(1) == SET) return Identifier;
      SetTokenKind(static_cast<std::uint32_t>(w->kind));
      return w->token;
    default:
      break;
  }
  m_previous_literal = 0;
  SetTokenKind(static_cast<std::uint32_t>(w->kind));
  return w->token;
}

}  // namespace ZK7NS
