// DB2 LUW statement splitter: class, terminator tests, the lexer (heads,
// block keywords, free text) and the helpers of the grammar actions.
#include "dialects/db2/udb_separator_parser.h"

#include <mutex>

#include "base/diag.h"
#include "dialects/db2/db2_block_end.h"
#include "dialects/db2/db2_next_text.h"
#include "dialects/db2/udb_separator_keywords.h"
#include "model/kind_names_enum.h"
#include "parser/directive_actions.h"
#include "parser/table_once.h"

namespace ZK7NS {

namespace {

// Bytes of a word's keyword lookup key: a longer word is read whole and
// looked up by its first bytes (no keyword is that long).
const unsigned int kMaxKey = 255;

// DB2 PL/SQL among the language extensions.
const unsigned int kDb2PlSql = 8;

// The free text's stops: the quotes ' and " (doubled quotes, no escapes),
// the comment starts ("--" to either line end, block comments that do not
// nest) and the carriage return, which may start a line-end terminator.
constexpr scan_kit::ByteSet kFreeTextBase = scan_kit::StopsAt("'\"-/\r");
constexpr scan_kit::FreeTextRules kFreeText = {&scan_kit::kQuotes, false, true, false, &scan_kit::kLineEnds, false};
constexpr scan_kit::ByteSet kWordStopsUtf8 = scan_kit::Not(scan_kit::kDb2WordBytesUtf8);
constexpr scan_kit::ByteSet kWordStops8Bit = scan_kit::Not(scan_kit::kDb2WordBytes8Bit);

// Extended word characters: letters, digits and these.
bool is_extended_char(int c) {
  if (ScanIsAlnum(c)) return true;
  switch (c) {
    case '[': case ']': case '{': case '}': case '<': case '>': case '=': case '+': case '-': case '*':
    case '&': case '^': case '\\': case '|': case '/': case '%': case '$': case '#': case '~': case '?':
    case '@': case '`': case '.': case ':': case '_':
      return true;
    default:
      return false;
  }
}

// A character that ends a CASE used as a name (CASE followed by it is no
// CASE expression).
bool ends_case_name(int c) {
  switch (c) {
    case '!': case '@': case '#': case '$': case '%': case '^': case '&': case '*': case '=': case '{':
    case '}': case '|': case '\\': case '/': case ':': case ';': case ',': case '<': case '>': case '.':
    case '?':
      return true;
    default:
      return false;
  }
}

// The ASCII letters that open no string literal's prefix (n, N, g, G).
constexpr scan_kit::ByteSet MakePlainHeadLetters() {
  scan_kit::ByteSet s{};
  for (int c = 0; c < 256; ++c)
    s.on[c] = ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) && c != 'n' && c != 'N' && c != 'g' && c != 'G';
  return s;
}
constexpr scan_kit::ByteSet kPlainHeadLetters = MakePlainHeadLetters();

// The keywords that keyword_token reads by their context (its cases); every
// other keyword keeps its terminal and leaves no context.
struct KeywordRuleSet {
  bool on[UdbSeparatorParser::yymaxtoken + 1];
};
constexpr KeywordRuleSet MakeKeywordRuleSet() {
  using P = UdbSeparatorParser;
  KeywordRuleSet s{};
  const int tokens[] = {P::IS,     P::AS,     P::LANGUAGE, P::EXTERNAL, P::FUNCTION, P::MAPPING, P::EXTENSION,
                        P::HIERARCHY, P::THEN, P::ELSE,    P::ELSEIF,   P::ELSIF,    P::IF,      P::CASE,
                        P::FOR,    P::DO,     P::LOOP,     P::REPEAT,   P::UNTIL,    P::WHILE,   P::ENDIF,
                        P::ENDCASE, P::ENDFOR, P::ENDLOOP, P::ENDWHILE, P::BEGIN,    P::END,     P::NOT_,
                        P::ATOMIC};
  for (int t : tokens) s.on[t] = true;
  return s;
}
constexpr KeywordRuleSet kKeywordRules = MakeKeywordRuleSet();

}  // namespace

bool UdbSeparatorParser::has_keyword_rule(int token) {
  return static_cast<unsigned int>(token) <= yymaxtoken && kKeywordRules.on[token];
}

const char* const UdbSeparatorParser::m_free_text_mode_description[6] = {
    "NONE", "TERMINATOR", "UDB COMMAND TEXT", "DELIMITER COMMAND TEXT", "DELIMITER COMMAND TEXT",
    "ZK7PRAGMA TEMPLATES TEXT"};

ZK7_SPLITTER_DEFINITIONS(UdbSeparatorParser, udb_separator_keyword_rows)

UdbSeparatorParser::UdbSeparatorParser()
    : AnyUdbParser(ZK7_GRAMMAR_TABLES, "UDB SEPARATOR"),
      m_semicolon_suspended(false),
      m_pending(false),
      m_block_closed(false),
      m_extended_words(false),
      m_keyword_context(0),
      m_delim('\''),
      m_term_first(0),
      m_term_semicolon(false),
      m_score(0),
      m_routine_items(0),
      m_semicolon{0, 0, 0},
      m_run_from(0),
      m_run_to(0),
      m_free_text_stops(kFreeTextBase) {
  ZK7_SPLITTER_SETUP(m_res_word_iter);
}

void UdbSeparatorParser::Init() {
  InitCut();
  m_keyword_context = 0;
  m_semicolon_suspended = false;
  m_pending = false;
  m_blocks.clear();
  m_block_closed = false;
  m_extended_words = false;
  m_score = 0;
  m_routine_items = 0;
  m_semicolon = {0, 0, 0};
  m_run_from = m_run_to = 0;
  // The chunk's string delimiter, which its directives change only for the
  // chunks after it; an empty setting reads as the single quote.
  m_delim = StringDelimiterOrQuote();
  // The terminator's first byte and whether it is ";" alone, which every
  // head token tests: the chunk's terminator too changes only for the chunks
  // after it.
  const char* t = GetTerminator();
  m_term_first = t != nullptr ? static_cast<unsigned char>(t[0]) : 0;
  m_term_semicolon = TerminatorIsSemicolon();
  // A text read from its start may be a new text in the same buffer.
  if (ReadPosition() == 0) m_line = LineScan();
}


// ---------------------------------------------------------------------------
// Terminators

std::uint64_t UdbSeparatorParser::get_pos_after_terminator() const {
  if (at_end()) return 0;
  return terminator_at(cur());
}

// The terminator's own rules: a line feed alone, which any line end matches
// (a carriage return, alone or before a line feed, ends a line too); a run
// of a one-character terminator counts as one; after it only white space
// may stand on its line. Neither the kit's word rule nor its prefix rule is
// the same.
std::uint64_t UdbSeparatorParser::terminator_at(std::uint64_t p) const {
  const unsigned char* t = reinterpret_cast<const unsigned char*>(GetTerminator());
  // An empty terminator never matches: it would end every statement at once.
  if (t == nullptr || t[0] == 0) return 0;
  const ScanView v = View();
  if (p >= v.size) return 0;
  if (t[0] == '\n') {
    if (v.At(p) == '\n') return p + 1;
    if (v.At(p) != '\r') return 0;
    return p + 1 < v.size && v.At(p + 1) == '\n' ? p + 2 : p + 1;
  }
  // Bytes compare unsigned, so a terminator outside 7-bit ASCII matches too.
  if (v.At(p) != t[0]) return 0;
  // A terminator that starts with a letter or a digit counts only where a
  // word starts, so that a name ending in its letters is no terminator.
  if (ScanIsAlnum(t[0]) && p > 0 && is_word_char(v.At(p - 1))) return 0;
  std::uint64_t q;
  if (t[1] == 0) {
    // A run of the one character is one terminator; a run already found to
    // be none is not walked again.
    if (p > m_run_from && p < m_run_to) return 0;
    q = p + 1;
    while (q < v.size && v.At(q) == t[0]) ++q;
    if (q >= v.size) return q;
  } else {
    std::uint64_t k = 0;
    for (; t[k] != 0; ++k) {
      if (p + k >= v.size || v.At(p + k) == 0) break;  // cut short by the end of the text: it counts
      if (v.At(p + k) != t[k]) return 0;
    }
    q = p + k;
  }
  // Only white space may follow on the terminator's line (up to a line feed
  // or a carriage return); on the last line of a text without a final line
  // end the end of the text stands for the end of the line, so there any
  // terminator counts.
  for (std::uint64_t i = q;; ++i) {
    unsigned char b = v.At(i);
    if (i >= v.size || b == 0 || b == '\n' || b == '\r') return q;
    if (!ScanIsSpace(b)) {
      if (!line_end_ahead(i)) return q;
      if (t[1] == 0) {
        m_run_from = p;
        m_run_to = q;
      }
      return 0;
    }
  }
}

// Whether a line end (a line feed or a carriage return) comes at or after
// position i before the end of the text. The answer holds for every
// position up to the line end (or the end) found, so a long line is walked
// once however many terminators stand on it.
bool UdbSeparatorParser::line_end_ahead(std::uint64_t i) const {
  const ScanView v = View();
  if (m_line.text != v.input || m_line.size != v.size || i < m_line.from || i > m_line.end) {
    std::uint64_t j = i;
    while (j < v.size && v.input[j] != 0 && v.input[j] != '\n' && v.input[j] != '\r') ++j;
    m_line = {v.input, v.size, i, j};
  }
  return m_line.end < v.size && (v.input[m_line.end] == '\n' || v.input[m_line.end] == '\r');
}

bool UdbSeparatorParser::have_terminator() const {
  if (m_semicolon_suspended && m_term_semicolon) return false;
  return get_pos_after_terminator() != 0;
}

bool UdbSeparatorParser::at_terminator_byte() const { return at_terminator_byte(GetTerminator()); }

bool UdbSeparatorParser::at_terminator_byte(const char* t) const {
  return t != nullptr && t[0] != 0 && static_cast<unsigned char>(t[0]) == static_cast<unsigned char>(CurrentChar());
}

void UdbSeparatorParser::record_marker(std::uint64_t size) {
  StoreTerminatorLocation();
  m_pending_terminator.byte_size = size;
}

// The terminator at the current character (a token has been started there).
int UdbSeparatorParser::terminator_token() {
  std::uint64_t start = ReadPosition();
  ReadToTerminatorEnd(get_pos_after_terminator());
  SetToken(RPT_StatementTerminator);
  record_marker(ReadPosition() - start + 1);
  return TerminatorToken;
}

// The end of the text: one empty terminator, then the end of input.
int UdbSeparatorParser::end_of_text_token() {
  if (m_pending) return 0;
  m_pending = true;
  BeginToken();
  m_value.len = 0;
  record_marker(0);
  return TerminatorToken;
}

// ---------------------------------------------------------------------------
// Lexer

// The next token by the lexer's mode. Inline in yylex and yylex1: the head
// lexer then runs in the frame of the call that hands its token over.
inline __attribute__((always_inline)) int UdbSeparatorParser::next_token() {
  if (m_block_closed) return closed_block_token();
  if (m_free_text_mode == 1) return free_text_token();
  if (m_free_text_mode == 5) return template_text_token();
  return head_token();
}

// The NOT signs of 8-bit code pages are operators, no word bytes.
bool UdbSeparatorParser::is_word_start(int c) const { return scan_kit::Db2WordStart(c, EightBitIsUTF8()); }
bool UdbSeparatorParser::is_word_char(int c) const { return scan_kit::Db2WordByte(c, EightBitIsUTF8()); }

// After a block closed by its ";": the statement ends there, or at the chunk
// terminator that follows (a terminator line after END and ";").
int UdbSeparatorParser::closed_block_token() {
  SkipBlanks();
  if (at_end()) return end_of_text_token();
  if (m_pending) return 0;
  if (at_terminator_byte() && CurrentChar() != ';' && have_terminator()) {
    BeginToken();
    m_pending = true;
    return terminator_token();
  }
  // The ";" ends the statement and is its terminator; the next statement
  // starts at the current character.
  StepBackExact();
  m_pending_terminator.line = m_semicolon.line;
  m_pending_terminator.byte_col = m_semicolon.byte_col;
  m_pending_terminator.byte_offset = m_semicolon.byte_offset;
  m_pending_terminator.byte_size = 1;
  m_pending = true;
  return TerminatorToken;
}

// In free text: up to the terminator, over quoted texts and comments. The
// bytes between them are found in the buffer up to the next stop or line end
// and passed at once, the quoted texts' bodies too; the terminator's first
// byte is the one Init keeps (the text's settings do not change while it is
// read).
void UdbSeparatorParser::skip_free_text() {
  const char* terminator = GetTerminator();
  scan_kit::RunReader<UdbSeparatorParser> r(*this);
  scan_kit::SkipFreeText(
      r, kFreeText, m_free_text_stops.For(terminator),
      [this] {
        const int c = CurrentChar();
        return m_term_first != 0 && (c == m_term_first || (m_term_first == '\n' && c == '\r')) && have_terminator();
      },
      &m_free_text_stops.RunFor(terminator));
}

// Mode 1: the rest of the statement as one token, then its terminator.
int UdbSeparatorParser::free_text_token() {
  BeginToken();
  if (m_pending) {
    m_free_text_mode = 0;
    m_pending = false;
    if (at_end()) {
      m_value.len = 0;
      record_marker(0);
      return TerminatorToken;
    }
    return terminator_token();
  }
  skip_free_text();
  SetToken(RPT_FreeText_);
  m_pending = true;
  return FreeTextToken;
}

// Mode 5: a directive's template text through its "#end" line, then on to
// the terminator, as one token.
int UdbSeparatorParser::template_text_token() {
  BeginToken();
  while (!at_end()) {
    if (CurrentChar() == '#' && at(cur() + 1) == 'e' && at(cur() + 2) == 'n' && at(cur() + 3) == 'd') {
      Getc();
      Getc();
      Getc();
      Getc();
      break;
    }
    int c = CurrentChar();
    if (c == '\'' || c == '"') {
      SkipQuotedText(c);
    } else if (c == '/' && at(cur() + 1) == '*') {
      SkipFlatComment();
      if (!at_end()) Getc();
    } else {
      Getc();
    }
  }
  skip_free_text();
  SetToken(RPT_FreeText_);
  m_pending = true;
  m_free_text_mode = 1;
  return FreeTextToken;
}

int UdbSeparatorParser::string_token(int delimiter) {
  if (CurrentChar() != delimiter) Getc();  // the n, N, g or G before it
  SkipQuotedText(delimiter);
  SetToken(RPT_StringLiteral);
  m_keyword_context = 0;
  return StringLiteral;
}

// Digits, a decimal part, a version part and an exponent; white space may
// stand between the parts. Any decimal comma takes a fraction, and a version
// may take an exponent too.
int UdbSeparatorParser::number_token() {
  static const int kTokens[4] = {IntegerLiteral, DecimalLiteral, VersionLiteral, FloatLiteral};
  return kTokens[
      ReadSpacedNumber({GetDecimalPointIsComma(), false, false, true, true, &scan_kit::kSpaceStops, nullptr})];
}

// The bytes of a word (in extended-word mode, extended_word_token) up to the
// first other byte or a terminator; the keyword key is its first kMaxKey
// bytes. Inline in head_token, its one caller, which every head word goes
// through.
inline __attribute__((always_inline)) int UdbSeparatorParser::word_token() {
  if (m_extended_words) return extended_word_token();
  const bool semicolon_suspended = m_semicolon_suspended && m_term_semicolon;
  // Inside a word only a terminator that starts with a word byte can start;
  // for any other the word's bytes are not tested one by one.
  const bool* term_starts = is_word_char(m_term_first) ? m_free_text_stops.For(GetTerminator()) : nullptr;
  // The word's bytes found in the buffer and read at once, looked up where
  // they stand (ReadHeadWord's key of kMaxHeadKey bytes is kMaxKey's).
  static_assert(kMaxKey == kMaxHeadKey, "the head word's key");
  return word_kind(ReadHeadWord(
      m_res_word_iter, EightBitIsUTF8() ? kWordStopsUtf8 : kWordStops8Bit, ~std::uint64_t{0} >> 1, term_starts,
      [this, semicolon_suspended](std::uint64_t k) { return !semicolon_suspended && terminator_at(k) != 0; }));
}

// A word in extended-word mode, its key copied as it is read (the copy is
// kept out of head_token's frame).
int UdbSeparatorParser::extended_word_token() {
  char key[kMaxKey + 1];
  const unsigned int n = extended_word(key);
  return word_kind(LookupResWord(m_res_word_iter, key, n));
}

// An extended word (after some keywords a name may hold punctuation too):
// read byte by byte up to a terminator, a comment or a byte that is no
// extended word byte; a "--" inside cuts the word before it and is read to
// its line end. The key (kMaxKey bytes at most) is copied into key, as a
// cut word's last byte is dropped; returns its length.
unsigned int UdbSeparatorParser::extended_word(char* key) {
  unsigned int n = 0;       // bytes of the key
  std::uint64_t taken = 0;  // characters of the word
  std::uint32_t cut_len = 0;
  bool cut = false;
  const std::uint64_t start = cur();
  for (;;) {
    int c = CurrentChar();
    if (n < kMaxKey) key[n++] = static_cast<char>(c);
    ++taken;
    Getc();
    if (at_end()) break;
    if (at_terminator_byte() && have_terminator()) break;
    c = CurrentChar();
    if (c == '-' && taken > 0 && at(cur() - 1) == '-') {
      // A "--" comment: the word ends before its first '-'.
      cut = true;
      cut_len = static_cast<std::uint32_t>(cur() - 1 - start);
      if (n > 0) --n;
      SkipLineRest();
      break;
    }
    if (c == '/' && at(cur() + 1) == '*') break;
    if (!is_extended_char(c) && !is_word_char(c)) break;
  }
  key[n] = 0;
  SetToken(RPT_Identifier_);
  if (cut) m_value.len = cut_len;
  return n;
}

// The token of a word read, with its keyword (or nullptr): a label before a
// colon, an identifier, or a keyword with its block-keyword retyping. Inline
// in both word steps.
inline __attribute__((always_inline)) int UdbSeparatorParser::word_kind(const ResWord* w) {
  // A word followed by a colon is a label.
  const ScanView v = View();
  const std::uint64_t next_at = db2_split::NextTextIndex(*this, v);
  const char* next = next_at < v.size ? v.input + next_at : "";
  const unsigned char next_char = v.At(next_at);
  if (next_char == ':' && (ScanIsSpace(v.At(next_at + 1)) || next_at == v.CurIndex())) {
    m_keyword_context = Label;
    return Label;
  }
  if (w == nullptr) {
    m_keyword_context = 0;
    return Identifier;
  }
  // A reserved word before a dot (not a number) qualifies a name.
  if (next_char == '.' && !ScanIsDigit(v.At(next_at + 1)) && next_at < v.size) {
    m_keyword_context = 0;
    return Identifier;
  }
  SetTokenKind(static_cast<std::uint32_t>(w->kind));
  const int token = w->token;
  if (!has_keyword_rule(token)) {
    m_keyword_context = 0;
    return token;
  }
  return keyword_token(token, next);
}

int UdbSeparatorParser::head_token() {
  for (;;) {
    SkipBlanks();
    if (at_end()) return end_of_text_token();
    BeginToken();
    int c = CurrentChar();
    if (m_term_first != 0 && c == m_term_first && have_terminator()) return terminator_token();
    const int delim = m_delim;
    // Most head tokens are words that start with a letter other than n and
    // g (which may open a string): the tests of the other tokens are made
    // only for the rest.
    if (!kPlainHeadLetters.on[static_cast<unsigned char>(c)] || c == delim) {
      if (c == delim ||
          ((c == 'n' || c == 'N' || c == 'g' || c == 'G') && at(cur() + 1) == static_cast<unsigned char>(delim)))
        return string_token(delim);
      if (c == '<') {
        Getc();
        if (CurrentChar() == '<' && !at_end()) {
          Getc();
          while (!at_end() && !(CurrentChar() == '>' && at(cur() + 1) == '>')) Getc();
          if (!at_end()) Getc();
          if (!at_end()) Getc();
          SetToken(RPT_Label);
          m_keyword_context = Label;
          return Label;
        }
        SetToken(RPT_OtherCharacter);
        m_keyword_context = 0;
        return OtherToken;
      }
      if (ScanIsDigit(c)) {
        m_keyword_context = 0;
        return number_token();
      }
      if (!is_word_start(c)) {
        switch (c) {
          case '/':
            if (at(cur() + 1) == '*') {
              if (HeadComment(false, m_first_token, RPT_BlockChunkCommentField)) {
                m_keyword_context = 0;
                return Block_Comment;
              }
              continue;
            }
            Getc();
            if (at_end()) return 0;
            SetToken(RPT_OtherCharacter);
            m_keyword_context = 0;
            return '/';
          case '"':
            return QuotedToken('"', Identifier, RPT_Identifier_);
          case '!':
          case '(':
          case ')':
            m_keyword_context = 0;
            return CharToken(c, RPT_OtherCharacter);
          case ';':
            m_semicolon.line = m_value.line;
            m_semicolon.byte_col = m_value.bytecol;
            m_semicolon.byte_offset = m_value.byteoffset;
            Getc();
            SetToken(RPT_Semicolon);
            m_keyword_context = ';';
            return ';';
          case '-':
            if (int t = HeadDash(Dash_Comment)) {
              m_keyword_context = 0;
              return t;
            }
            continue;
          case ':': {
            Getc();
            SkipBlanks();
            if (HostIdentifiersEnabled() && m_keyword_context != Label && !at_end() && is_word_start(CurrentChar())) {
              while (!at_end() && is_word_char(CurrentChar())) Getc();
              SetToken(RPT_HostIdentifier);
              m_keyword_context = 0;
              return HostIdentifier;
            }
            // Only the colon: the blanks after it belong to no token.
            m_value.len = 1;
            SetTokenKind(RPT_Colon);
            if (m_keyword_context != Label) m_keyword_context = 0;
            return ':';
          }
          case ',':
            if (GetDecimalPointIsComma() && ScanIsDigit(at(cur() + 1))) {
              Getc();
              return ReadCommaFraction() == 3 ? FloatLiteral : DecimalLiteral;
            }
            m_keyword_context = 0;
            return CharToken(OtherToken, RPT_Comma);
          case '.': {
            m_keyword_context = 0;
            if (at(cur() + 1) == '.') {
              Getc();
              return CharToken(DotDot, RPT_DotDot);
            }
            Getc();
            if (!GetDecimalPointIsComma()) {
              const int kind = ReadSpacedFraction(scan_kit::kSpaceStops);
              if (kind >= 0) return kind == 3 ? FloatLiteral : DecimalLiteral;
            }
            SetToken(RPT_Dot);
            return '.';
          }
          default:
            m_keyword_context = 0;
            return CharToken(OtherToken, RPT_OtherCharacter);
        }
      }
    }
    return word_token();
  }
}

int UdbSeparatorParser::yylex1() { return next_token(); }

int UdbSeparatorParser::yylex() {
  int t = next_token();
  // An END CASE is over once another token follows it.
  if (m_keyword_context == ENDCASE2 && t != ENDCASE2) m_keyword_context = 0;
  return DeliverHeadToken(t);
}

bool UdbSeparatorParser::in_statement_start(int ctx) {
  switch (ctx) {
    case ';': case Label: case THEN: case LOOP: case REPEAT2: case DO: case ATOMIC2: case BEGIN: case BEGIN2:
      return true;
    default:
      return false;
  }
}

int UdbSeparatorParser::keyword_token(int token, const char* next) {
  const int ctx = m_keyword_context;
  const std::uint64_t next_at = View().IndexOf(next);
  const int next_char = at(next_at);
  auto next_word = [this, next](const char* word) { return AtKeywordToken(next, word); };
  int out = token;
  switch (token) {
    case IS:
      m_keyword_context = IS;
      return IS;
    case AS:
      m_keyword_context = IS;
      return next_word("LOCATOR") ? AS_locator : AS;
    case LANGUAGE:
      if (ctx == IS && (next_word("JAVA") || next_char == 'c' || next_char == 'C'))
        return LANGUAGE_after_is_and_followed_by_java_or_c;
      return LANGUAGE;
    case EXTERNAL:
      if (ctx == IS && (next_word("LIBRARY") || next_word("NAME") || next_char == ';'))
        return EXTERNAL_after_is_and_followed_by_name_or_semicolon;
      return EXTERNAL;
    case FUNCTION:
      m_keyword_context = FUNCTION;
      return FUNCTION;
    case MAPPING:
      m_keyword_context = 0;
      if (ctx == FUNCTION && (next_char == '(' || (!is_word_start(next_char) && next_char != '"'))) return Identifier;
      return MAPPING;
    case EXTENSION:
    case HIERARCHY:
      if (!is_word_start(next_char) && next_char != '"') {
        m_keyword_context = 0;
        return Identifier;
      }
      return token;
    case THEN:
    case ELSE:
    case ELSEIF:
    case ELSIF:
      m_keyword_context = THEN;
      return token;
    case IF:
      m_keyword_context = 0;
      if (in_statement_start(ctx)) return IF2;
      return ctx == ENDIF2 ? Identifier : IF;
    case CASE:
      m_keyword_context = 0;
      if (ctx == ENDCASE2) return Identifier;
      if (in_statement_start(ctx)) return CASE2;
      if (next_at >= View().size || next_char == 0 || ends_case_name(next_char)) return Identifier;
      return CASE;
    case FOR:
      m_keyword_context = 0;
      if (in_statement_start(ctx)) return FOR2;
      if (ctx == ENDFOR2) return Identifier;
      if (next_word("EACH") && Type() == 71) return ForEach;
      return FOR;
    case DO:
      m_keyword_context = DO;
      return DO;
    case LOOP:
      m_keyword_context = LOOP;
      if (in_statement_start(ctx)) return LOOP2;
      return ctx == ENDLOOP2 ? Identifier : LOOP;
    case REPEAT:
      out = in_statement_start(ctx) ? REPEAT2 : ctx == ENDREPEAT2 ? Identifier : REPEAT;
      m_keyword_context = out;
      return out;
    case UNTIL:
      m_keyword_context = 0;
      return (ctx == ';' || ctx == REPEAT || ctx == REPEAT2 || ctx == ATOMIC2) ? UNTIL2 : UNTIL;
    case WHILE:
      m_keyword_context = 0;
      if (in_statement_start(ctx)) return WHILE2;
      return ctx == ENDWHILE2 ? Identifier : WHILE;
    case ENDIF:
      m_keyword_context = 0;
      return (ctx == ';' || ctx == THEN) ? ENDIF2 : ENDIF;
    case ENDCASE:
      m_keyword_context = 0;
      return (ctx == ';' || ctx == THEN) ? ENDCASE2 : ENDCASE;
    case ENDFOR:
      m_keyword_context = 0;
      return (ctx == ';' || ctx == DO || ctx == BEGIN) ? ENDFOR2 : ENDFOR;
    case ENDLOOP:
      m_keyword_context = 0;
      return (ctx == ';' || ctx == BEGIN) ? ENDLOOP2 : ENDLOOP;
    case ENDWHILE:
      m_keyword_context = 0;
      return (ctx == ';' || ctx == DO) ? ENDWHILE2 : ENDWHILE;
    case BEGIN:
      // After LOOP too: a LOOP's body starts a statement, as it does for the
      // other block keywords.
      out = (ctx == ';' || ctx == Label || ctx == THEN || ctx == REPEAT2 || ctx == DO || ctx == ATOMIC2 ||
             ctx == BEGIN || ctx == BEGIN2 || ctx == LOOP)
                ? BEGIN2
                : BEGIN;
      m_keyword_context = out;
      return out;
    case END:
      return end_token(next);
    case NOT_:
      out = (ctx == BEGIN || ctx == BEGIN2) ? NOT2 : NOT_;
      m_keyword_context = out;
      return out;
    case ATOMIC:
      out = (ctx == NOT2 || ctx == BEGIN || ctx == BEGIN2) ? ATOMIC2 : ATOMIC;
      m_keyword_context = out;
      return out;
    default:
      m_keyword_context = 0;
      return token;
  }
}

// END by the innermost open block.
int UdbSeparatorParser::end_token(const char* next) {
  // A compound block's END may follow IS too; an ELSE or a second LOOP
  // before it ends no IF or LOOP here.
  static constexpr db2_split::BlockEndTokens kEnds = {
      END, END2, ENDCASE2, ENDFOR2, ENDIF2, ENDLOOP2, ENDREPEAT2, ENDWHILE2,
      ATOMIC2, BEGIN, BEGIN2, IS, DO, THEN, -1, LOOP, -1};
  const char block = m_blocks.empty() ? 0 : m_blocks.back();
  m_keyword_context =
      db2_split::BlockEnd(kEnds, block, m_keyword_context, block == 'R' && AtKeywordToken(next, "REPEAT"));
  return m_keyword_context;
}

// ---------------------------------------------------------------------------
// Grammar action helpers

void UdbSeparatorParser::StartStatement() {
  if (!IsExploring()) Diag::Instance()->BeepBegin(Diag::BEEP_C);
}

int UdbSeparatorParser::Type() const {
  return m_current_chunk != nullptr ? static_cast<int>(m_current_chunk->m_type) : 0;
}

bool UdbSeparatorParser::TextIs(const AnyParserValue& value, const char* word) {
  if (value.text == nullptr) return false;
  std::uint32_t i = 0;
  for (; word[i] != 0; ++i)
    if (i >= value.len ||
        ScanLower(static_cast<unsigned char>(value.text[i])) != ScanLower(static_cast<unsigned char>(word[i])))
      return false;
  return i == value.len;
}

void UdbSeparatorParser::SetPlSql(bool on) {
  if (m_current_chunk == nullptr) return;
  unsigned int bits = m_current_chunk->GetLanguageExtensions();
  m_current_chunk->SetLanguageExtensions(on ? (bits | kDb2PlSql) : (bits & ~kDb2PlSql));
}

// zk7pragma chunk_terminator: the chunk terminator of the following chunks
// is the string literal's text (an empty one: the end of the line). It acts
// only when nothing but blanks and comments follows the literal.
void UdbSeparatorParser::ApplyTerminatorDirective(const AnyParserValue& literal, const AnyParserValue& rest) {
  if (literal.tokennum != StringLiteral) return;
  const char* p = rest.text;
  const char* end = p != nullptr ? p + rest.len : nullptr;
  while (p != nullptr && p < end) {
    if (ScanIsSpace(static_cast<unsigned char>(*p))) {
      ++p;
    } else if (*p == '-' && p + 1 < end && p[1] == '-') {
      while (p < end && *p != '\n' && *p != '\r') ++p;
    } else if (*p == '/' && p + 1 < end && p[1] == '*') {
      p += 2;
      while (p + 1 < end && !(p[0] == '*' && p[1] == '/')) ++p;
      if (p + 1 >= end) return;  // an unclosed comment
      p += 2;
    } else {
      return;
    }
  }
  directive_act::SetNextTerminator(*this, literal, true);
}

}  // namespace ZK7NS
