// The DB2 LUW lexer: parameter markers, string literals with their prefixes,
// numbers (with the decimal comma), words with their reserved-word lookup,
// labels and the keyword context rules, quoted identifiers, comments and
// punctuation.
#include <cstring>

#include "dialects/db2/db2_next_text.h"
#include "dialects/db2/udb_parser.h"
#include "model/chunk.h"
#include "model/kind_names_enum.h"
#include "parser/deep_lexer_steps.h"
#include "parser/scan_kit.h"

namespace ZK7NS {

namespace {

// Characters of a word that are kept; the 1001st one gets the message.
const unsigned int kMaxWord = 1000;
// Characters of a reserved-word key.
const unsigned int kMaxKey = 255;

// The stops of a run of word bytes (in 8-bit text the NOT signs stop it).
constexpr scan_kit::ByteSet kWordStopsUtf8 = scan_kit::Not(scan_kit::kDb2WordBytesUtf8);
constexpr scan_kit::ByteSet kWordStops8Bit = scan_kit::Not(scan_kit::kDb2WordBytes8Bit);

// The characters a word takes in extended word mode besides letters and digits.
bool IsExtendedPunct(int c) { return c != 0 && std::strchr("[]{}<>=+-*&^\\|/%$#~?@`.:_", c) != nullptr; }

// The letters that may open a literal's prefix (n, g, x, bx, gx, ux, u&).
constexpr scan_kit::ByteSet kLiteralPrefixes = scan_kit::StopsAt("nNgGxXbBuU");

// The ASCII letters that open no literal's prefix: at one of them (not the
// string delimiter) a word starts, whatever the code page.
constexpr scan_kit::ByteSet MakePlainWordLetters() {
  scan_kit::ByteSet s{};
  for (int c = 0; c < 256; ++c)
    s.on[c] = ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) && !kLiteralPrefixes.on[c];
  return s;
}
constexpr scan_kit::ByteSet kPlainWordLetters = MakePlainWordLetters();

// How the lexer reads the comments of a chunk.
constexpr deep_lex::CommentRules kCommentRules = {false, false, UdbParser::Dash_Comment, UdbParser::Block_Comment};

// The keywords that keyword_rules reads by their context (its cases); every
// other keyword keeps its terminal and leaves no context.
struct KeywordRuleSet {
  bool on[UdbParser::yymaxtoken + 1];
};
constexpr KeywordRuleSet MakeKeywordRuleSet() {
  KeywordRuleSet s{};
  const int tokens[] = {UdbParser::AS,       UdbParser::BETWEEN,     UdbParser::IN_,      UdbParser::IS,
                        UdbParser::LIKE,     UdbParser::OF,          UdbParser::COMPILATION, UdbParser::CURRENT,
                        UdbParser::DEFAULT,  UdbParser::ENCRYPTION,  UdbParser::EVENT,    UdbParser::SESSION,
                        UdbParser::LOCK,     UdbParser::FROM,        UdbParser::FULL,     UdbParser::HAVING,
                        UdbParser::INNER,    UdbParser::INTO,        UdbParser::LEFT,     UdbParser::OUTER,
                        UdbParser::RIGHT,    UdbParser::WHERE,       UdbParser::FUNCTION, UdbParser::SET,
                        UdbParser::GLOBAL,   UdbParser::TEMPORARY,   UdbParser::GROUPING, UdbParser::INCLUDE,
                        UdbParser::JOIN,     UdbParser::MAPPING,     UdbParser::SELECT,   UdbParser::VALUES};
  for (int t : tokens) s.on[t] = true;
  return s;
}
constexpr KeywordRuleSet kKeywordRules = MakeKeywordRuleSet();

}  // namespace

bool UdbParser::has_keyword_rule(int token) {
  return static_cast<unsigned int>(token) <= yymaxtoken && kKeywordRules.on[token];
}

bool UdbParser::not_sign(int c) const {
  return c == '!' || c == '^' || (!EightBitIsUTF8() && (c == 0xAA || c == 0xAC));
}

// A literal from its delimiter (after prefix_len prefix characters) to the
// next single delimiter; a doubled delimiter stands for one.
int UdbParser::lex_literal(int prefix_len, int token, std::uint32_t kind) {
  for (int i = 0; i < prefix_len; ++i) Getc();
  m_keyword_context = CTX_NONE;
  return deep_lex::LexString(*this, token, kind);
}

int UdbParser::lex_quoted_identifier(int quote) {
  m_keyword_context = CTX_NONE;
  return deep_lex::LexQuotedIdentifier(*this, quote, Identifier);
}

// Digits with a decimal point (the comma when the setting is on), a second
// dot (a version), an exponent or a hexadecimal part.
int UdbParser::lex_number() {
  const int p = GetDecimalPointIsComma() ? ',' : '.';
  bool point = false, dot2 = false, exponent = false, just_after_point = false, hex = false;
  while (!at_end()) {
    if (just_after_point)
      GetcU();
    else
      Getc();
    int c = CurrentChar();
    if (ScanIsDigit(c)) {
      just_after_point = false;
      continue;
    }
    if (c == 'x' || c == 'X') {
      hex = true;
      Getc();
      deep_lex::SkipHexDigits(*this);
      just_after_point = false;
      break;
    }
    if (!exponent && !point && c == p) {
      point = true;
      just_after_point = true;
      continue;
    }
    if ((!exponent && c == 'e') || c == 'E') {
      exponent = true;
      just_after_point = false;
      GetcU();
      int d = CurrentChar();
      if (d == '+' || d == '-' || ScanIsDigit(d)) continue;
      break;
    }
    if (just_after_point) break;
    if (point && !dot2 && c == '.') {
      dot2 = true;
      continue;
    }
    break;
  }
  if (just_after_point && (p == ',' || CurrentChar() == '.')) {
    Ungetc();
    point = false;
  }
  m_keyword_context = CTX_NONE;
  if (exponent) {
    SetToken(RPT_FloatLiteral);
    return FloatLiteral;
  }
  if (point && dot2) {
    SetToken(RPT_VersionLiteral);
    return VersionLiteral;
  }
  if (point) {
    SetToken(RPT_DecimalLiteral);
    m_keyword_context = CTX_DECIMAL;
    return DecimalLiteral;
  }
  if (hex) {
    SetToken(RPT_HexDigitLiteral);
    return HexDigitLiteral;
  }
  SetToken(RPT_IntegerLiteral);
  return IntegerLiteral;
}

// The token of a word read (its key: keylen bytes at key): a label before a
// colon, an identifier, or a keyword by its context rules. Inline in its
// two callers: lex_word, which every word goes through, and
// lex_extended_word, the rare extended-word mode, which gets its own copy.
inline __attribute__((always_inline)) int UdbParser::word_token(const char* key, unsigned int keylen) {
  // The text after the word, looked at once for the label and the keyword.
  const ScanView v = View();
  const std::uint64_t si = db2_split::NextTextIndex(*this, v);
  const bool in_input = si < v.size;
  const unsigned char sc = in_input ? static_cast<unsigned char>(v.input[si]) : 0;
  if (sc == ':' && m_labels_off == 0) {
    bool direct = si == v.CurIndex();
    unsigned char after = v.At(si + 1);
    if (ScanIsSpace(after) || (direct && !ScanIsSpace(after))) {
      SetTokenKind(RPT_Label);
      m_keyword_context = CTX_NONE;
      return Label;
    }
  }

  const ResWord* w = LookupResWordInline(m_res_word_iter, key, keylen);
  if (w == nullptr) {
    m_keyword_context = CTX_NONE;
    return Identifier;
  }
  int t = w->token;
  if (((sc == '.' && !ScanIsDigit(v.At(si + 1))) || (sc == '=' && v.At(si + 1) == '>')) && t != SYSIBM &&
      t != ZK7_STOP_PARSING_HERE) {
    m_keyword_context = CTX_NONE;
    return Identifier;
  }
  if (has_keyword_rule(t)) {
    t = keyword_rules(t, in_input ? v.input + si : "", sc, in_input);
    if (t == Identifier) return Identifier;
  } else {
    m_keyword_context = CTX_NONE;
  }
  SetTokenKind(static_cast<std::uint32_t>(w->kind));
  if (sc == '(' && (w->kind == RPT_CUBE || w->kind == RPT_ROLLUP))
    return w->kind == RPT_CUBE ? CUBE_leftparen : ROLLUP_leftparen;
  return t;
}

// Inline in yylex1, its one caller: most tokens are words.
inline __attribute__((always_inline)) int UdbParser::lex_word() {
  if (m_extended_words) return lex_extended_word();
  // The word's bytes are found in the buffer, read at once and looked up
  // where they stand; none of them is a blank, so the token's length is the
  // word's.
  const std::uint64_t start = cur();
  const std::uint64_t count =
      deep_lex::ReadWordRun(*this, start, EightBitIsUTF8() ? kWordStopsUtf8 : kWordStops8Bit, kMaxWord);
  const char* key = View().input + start;
  const unsigned int n = static_cast<unsigned int>(count <= kMaxWord ? count : kMaxWord + 1);
  SetTokenOfLength(RPT_Identifier_, count);
  return word_token(key, n < kMaxKey ? n : kMaxKey);
}

// A word in extended word mode, copied as it is read (its buffer is kept out
// of lex_word's frame).
int UdbParser::lex_extended_word() {
  char word[kMaxWord + 2];
  const unsigned int n = extended_word(word);
  SetToken(RPT_Identifier_);
  return word_token(word, n < kMaxKey ? n : kMaxKey);
}

// An extended word, from its first byte: letters, digits and the extended
// punctuation, up to a "--" (the rest of its line is a comment inside the
// word) or a block comment. Its first kMaxWord + 1 bytes go to word; a longer
// word gets the message at its (kMaxWord + 1)th byte. Returns the bytes kept.
unsigned int UdbParser::extended_word(char* word) {
  unsigned int n = 0;
  std::uint64_t count = 0;
  bool reported = false;
  auto store = [&](int ch) {
    ++count;
    if (n <= kMaxWord) word[n++] = static_cast<char>(ch);
    if (count == kMaxWord + 1 && !reported) {
      reported = true;
      deep_lex::TokenTooLong(*this, word, n, cur() + 1);
    }
  };
  store(CurrentChar());
  Getc();
  while (!at_end()) {
    int c = CurrentChar();
    if (!(ScanIsLetter(c) || ScanIsDigit(c) || IsExtendedPunct(c))) break;
    if (c == '-' && n > 0 && word[n - 1] == '-' && count <= kMaxWord + 1) {
      // "--" ends the word: the rest of the line is a comment inside it.
      --n;
      --count;
      Reader r(*this);
      scan_kit::SkipToLineEnd(r);
      break;
    }
    if (c == '/' && at(cur() + 1) == '*') {
      Reader r(*this);
      scan_kit::SkipBlockComment(r, false);
      Getc();
      break;
    }
    store(c);
    Getc();
  }
  return n;
}

// The keyword context rules: the terminal a keyword becomes, and the context
// it leaves for the next token (s: the text after the keyword, sc its first
// byte, 0 outside the input).
int UdbParser::keyword_rules(int t, const char* s, unsigned char sc, bool in_input) {
  bool end = !in_input || sc == 0;
  int context = m_keyword_context;
  m_keyword_context = CTX_NONE;
  auto follows = [&](const char* keyword) { return in_input && AtKeywordToken(s, keyword); };
  switch (t) {
    case AS:
      if (end || sc == ',' || sc == ')') return Identifier;
      m_keyword_context = CTX_AS;
      return t;
    case BETWEEN: case IN_: case IS: case LIKE: case OF:
      return (context == CTX_SELECT || context == CTX_VALUES) ? Identifier : t;
    case COMPILATION: case CURRENT: case DEFAULT: case ENCRYPTION: case EVENT: case SESSION: case LOCK:
      if (sc == '(' || (sc == '=' && context == CTX_SET)) return Identifier;
      return t;
    case FROM: case FULL: case HAVING: case INNER: case INTO: case LEFT: case OUTER: case RIGHT: case WHERE:
      if (end || sc == ';' || sc == ',') return Identifier;
      if (context == CTX_AS && (follows("from") || follows("join"))) return Identifier;
      if (t == FROM) m_keyword_context = CTX_FROM;
      if (t == FULL) m_keyword_context = CTX_FULL;
      if (t == INNER) m_keyword_context = CTX_INNER;
      if (t == LEFT) m_keyword_context = CTX_LEFT;
      if (t == RIGHT) m_keyword_context = CTX_RIGHT;
      return t;
    case FUNCTION:
      m_keyword_context = CTX_FUNCTION;
      return t;
    case SET:
      m_keyword_context = CTX_SET;
      return t;
    case GLOBAL:
      return follows("temporary") ? GLOBAL_temporary : t;
    case TEMPORARY:
      return follows("table") ? TEMPORARY_table : t;
    case GROUPING:
      return follows("sets") ? t : Identifier;
    case INCLUDE:
      if (end || !(follows("longvar") || sc == '(')) return Identifier;
      return t;
    case JOIN:
      if (end || sc == ',' || context == CTX_COMMA || context == CTX_FROM) return Identifier;
      if (context == CTX_INNER || context == CTX_FULL || context == CTX_LEFT || context == CTX_RIGHT)
        return JOIN_operator;
      return t;
    case MAPPING:
      if ((sc == '(' || end) && context == CTX_FUNCTION) return Identifier;
      return t;
    case SELECT:
      if (context == CTX_LPAREN) m_keyword_context = CTX_SELECT;
      return t;
    case VALUES:
      if (context == CTX_LPAREN) m_keyword_context = CTX_VALUES;
      return t;
    default:
      return t;
  }
}

namespace {

// The operators of more than one character and the punctuation that is a
// token of its own.
constexpr deep_lex::OperatorRow kOperatorRows[] = {
    ZK7_DEEP_LEX_COMPARISON_ROWS(UdbParser),
    {"<>", UdbParser::NotEqual, RPT_NotEqual},
    {"<<", UdbParser::LessThanLessThan, RPT_LessThanLessThan},
    {">>", UdbParser::GreaterThanGreaterThan, RPT_GreaterThanGreaterThan},
    {"=>", UdbParser::Assoc, RPT_Assoc},
    {"->", UdbParser::Dereference, RPT_Dereference},
    {"..", UdbParser::DotDot, RPT_DotDot},
    {"||", UdbParser::Cat, RPT_Cat},
    {":=", UdbParser::Assign, RPT_Assign},
    // The NOT signs, each of them read as '!'.
    {"!=", UdbParser::NotEqual, RPT_NotEqual},
    {"!<", UdbParser::GreaterThanOrEqual, RPT_GreaterThanOrEqual},
    {"!>", UdbParser::LessThanOrEqual, RPT_LessThanOrEqual}};
constexpr deep_lex::OperatorTable kOperators("/()[]{}+*%?;.,|", kOperatorRows, deep_lex::kNotSigns);

}  // namespace

// Inline in yylex1, its one caller.
inline __attribute__((always_inline)) int UdbParser::lex_punctuation() {
  int c = CurrentChar();
  unsigned char n1 = at(cur() + 1);
  switch (c) {
    case '(': {
      ScanView v = View();
      const char* s = GetNextNoncommentStringFromPointer(v.CurPtr() + 1);
      std::uint64_t si = v.IndexOf(s);
      if (si < v.size && v.At(si) == '+') {
        const char* e = GetNextNoncommentStringFromPointer(v.input + si + 1);
        std::uint64_t ei = v.IndexOf(e);
        if (ei < v.size && v.At(ei) == ')') {
          while (!at_end() && cur() < ei) Getc();
          Getc();
          SetToken(RPT_OuterJoin);
          m_keyword_context = CTX_NONE;
          return OuterJoin;
        }
      }
      break;
    }
    case ':':
      if (n1 == '=') break;
      m_keyword_context = CTX_NONE;
      return deep_lex::LexHostIdentifierOrColon(*this, HostIdentifiersEnabled(), HostIdentifier);
    case '-':
      // A lone minus sign leaves the keyword context as it is.
      if (n1 == '>') break;
      return CharToken('-', RPT_MinusSign);
    case '.':
      if (!GetDecimalPointIsComma() && ScanIsDigit(n1)) {
        m_keyword_context = CTX_NONE;
        return deep_lex::LexFraction(*this, true, FloatLiteral, DecimalLiteral);
      }
      break;
    case ',':
      if (GetDecimalPointIsComma() && ScanIsDigit(n1) && PrecededByDigitOrSpace() &&
          m_keyword_context != CTX_DECIMAL && m_keyword_context != CTX_FLOAT) {
        // A comma literal takes the exponent letter without digits.
        int r = deep_lex::LexFraction(*this, false, FloatLiteral, DecimalLiteral);
        m_keyword_context = r == FloatLiteral ? CTX_FLOAT : CTX_DECIMAL;
        return r;
      }
      break;
    default:
      break;
  }
  bool other = false;
  int token = deep_lex::ReadOperator(*this, kOperators, &other);
  if (other) {
    // Any other character: its own code; the keyword context is unchanged
    // but after a lone NOT sign.
    if (not_sign(c)) m_keyword_context = CTX_NONE;
    return token;
  }
  if (token == DotDot && ParsingPlSql()) token = plsql_DotDot;
  m_keyword_context = token == '(' ? CTX_LPAREN : token == ',' ? CTX_COMMA : CTX_NONE;
  return token;
}

// The next token of the chunk (0 at its end).
int UdbParser::yylex1() {
  for (;;) {
    if (!deep_lex::SkipToToken(*this)) return 0;
    if (m_free_text_mode == 3) {
      BeginToken();
      while (!at_end()) Getc();
      SetToken(RPT_StringLiteral);
      SetFreeTextMode(0);
      return StringLiteral;
    }
    BeginToken();
    int c = CurrentChar();
    if (deep_lex::ReadParamMarker(*this)) return BindIdentifier;
    const int delim = m_delim;
    // Most tokens are words that start with a letter of no literal prefix:
    // the tests of the other tokens are made only for the rest.
    if (!kPlainWordLetters.on[static_cast<unsigned char>(c)] || c == delim) {
      if (c == delim) return lex_literal(0, StringLiteral, RPT_StringLiteral);
      if (kLiteralPrefixes.on[static_cast<unsigned char>(c)]) {
        const unsigned char n1 = at(cur() + 1);
        if (n1 == delim && c != 'b' && c != 'B' && c != 'u' && c != 'U') {
          bool hex = c == 'x' || c == 'X';
          return lex_literal(1, hex ? HexLiteral : StringLiteral, hex ? RPT_HexLiteral : RPT_StringLiteral);
        }
        // The two-letter prefixes: bx, gx, ux and u&.
        if ((n1 == 'x' || n1 == 'X' || n1 == '&') && at(cur() + 2) == delim &&
            (((c == 'b' || c == 'B' || c == 'u' || c == 'U' || c == 'g' || c == 'G') && n1 != '&') ||
             ((c == 'u' || c == 'U') && n1 == '&'))) {
          return lex_literal(2, n1 == '&' ? UnicodeStringLiteral : StringLiteral, RPT_StringLiteral);
        }
      }
      if (ScanIsDigit(c)) return lex_number();
      if (!scan_kit::Db2WordStart(c, EightBitIsUTF8())) {
        if (deep_lex::AtComment(*this)) {
          if (int r = deep_lex::ReadComments(*this, c == '-', kCommentRules)) return r < 0 ? 0 : r;
          continue;
        }
        if (c == '"' || c == '\'') return lex_quoted_identifier(c);
        return lex_punctuation();
      }
    }
    return lex_word();
  }
}

}  // namespace ZK7NS
