// DB2 for z/OS statement splitter: class, terminator tests, the head and
// free-text lexer with its block-keyword retyping, and the helpers of the
// grammar actions.
#include "dialects/db2/zos_separator_parser.h"

#include <cstring>
#include <mutex>

#include "dialects/db2/db2_block_end.h"
#include "dialects/db2/zos_separator_keywords.h"
#include "model/kind_names_enum.h"
#include "parser/deep_lexer_steps.h"
#include "parser/table_once.h"

namespace ZK7NS {

namespace {

// Word characters that are kept; the next one starts a new token.
const unsigned int kMaxWord = 999;
// Characters of the recognition string.
const std::size_t kMaxRecognition = 8;
static_assert(kMaxRecognition == ChunkSettingTexts::kCommandRecognitionMax, "a chunk records the prefix as the splitter holds it");

// The free text's quoted texts and comments: quotes ' and " with doubled
// quotes, no escapes; "--" to either line end (a carriage return, alone or
// before a line feed, ends a line as a line feed does); block comments do
// not nest. A carriage return is a stop, as it may start a line-end
// terminator.
constexpr scan_kit::FreeTextRules kFreeText = {&scan_kit::kQuotes, false, true, false, &scan_kit::kLineEnds, false};
constexpr scan_kit::ByteSet kFreeTextBase = scan_kit::StopsAt("'\"-/\r");
constexpr scan_kit::ByteSet kWordStopsUtf8 = scan_kit::Not(scan_kit::kDb2WordBytesUtf8);
constexpr scan_kit::ByteSet kWordStops8Bit = scan_kit::Not(scan_kit::kDb2WordBytes8Bit);

// A word character; bytes of 0x80 and above count unless, in 8-bit text,
// they are one of the two NOT signs.
using scan_kit::Db2WordByte;
using scan_kit::Db2WordStart;

// The word [ws, we) of the view equals word (upper case), ignoring case.
bool WordIs(const ScanView& v, std::uint64_t ws, std::uint64_t we, const char* word) {
  std::size_t n = std::strlen(word);
  if (we - ws != n) return false;
  for (std::size_t k = 0; k < n; ++k) {
    unsigned char c = v.At(ws + k);
    if (c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 'a' + 'A');
    if (c != static_cast<unsigned char>(word[k])) return false;
  }
  return true;
}

// Past white space and comments from i (a dash comment ends at either line
// end, block comments do not nest); stops at the end of the input.
std::uint64_t SkipBlanksAndComments(const ScanView& v, std::uint64_t i) {
  return deep_lex::NextText(v, i, false, scan_kit::kLineEnds);
}

// A line end at index i: a carriage return (with the line feed after it,
// one line end) or a line feed.
bool LineEndAt(const ScanView& v, std::uint64_t i) {
  const unsigned char c = v.At(i);
  return i < v.size && (c == '\n' || c == '\r');
}
// The index after the line end at index i.
std::uint64_t AfterLineEnd(const ScanView& v, std::uint64_t i) {
  return v.At(i) == '\r' && i + 1 < v.size && v.At(i + 1) == '\n' ? i + 2 : i + 1;
}

}  // namespace

const char* const zOSSeparatorParser::m_free_text_mode_description[5] = {
    "NONE", "TERMINATOR", "ZOS COMMAND TEXT", "DELIMITER COMMAND TEXT", "DELIMITER COMMAND TEXT"};

ZK7_SPLITTER_DEFINITIONS(zOSSeparatorParser, zos_separator_keyword_rows)

zOSSeparatorParser::zOSSeparatorParser()
    : AnyzOSParser(ZK7_GRAMMAR_TABLES, "ZOS SEPARATOR"),
      m_block_context(0),
      m_compound(false),
      m_recognition_pending(true),
      m_recognition_from_list(false),
      m_terminator_reached(false),
      m_terminator_recorded(false),
      m_no_term_input(nullptr),
      m_no_term_from(0),
      m_no_term_to(0),
      m_label_scan_input(nullptr),
      m_label_scan_from(0),
      m_label_scan_to(0),
      m_label_scan_result(false),
      m_free_text_stops(kFreeTextBase) {
  ZK7_SPLITTER_SETUP(m_res_word_iter);
  m_recognition[0] = '-';
  m_recognition[1] = 0;
}

void zOSSeparatorParser::Init() {
  InitCut();
  m_recognition_pending = true;
  m_block_context = 0;
  m_compound = false;
  m_terminator_reached = false;
  m_terminator_recorded = false;
  m_containers.Clear();
  m_no_term_input = nullptr;
  m_label_scan_input = nullptr;
  TakeAndRecordRecognition();
}

void zOSSeparatorParser::TakeAndRecordRecognition() {
  Chunk* chunk = GetCurrentChunk();
  if (chunk == nullptr) return;
  const ChunkSettingTexts& settings = chunk->Settings();
  if (!m_recognition_from_list) {
    // The list's first chunk holds the list's settings: a list cut to be
    // compared with a chunk of another list starts with the prefix in force
    // at that chunk.
    m_recognition_from_list = true;
    if (settings.command_recognition_set) std::memcpy(m_recognition, settings.command_recognition, sizeof m_recognition);
  }
  if (!settings.command_recognition_set || std::strcmp(settings.command_recognition, m_recognition) != 0)
    chunk->EditSettings().SetCommandRecognition(m_recognition, std::strlen(m_recognition));
}

ZK7_HEAD_SPLITTER_YYLEX(zOSSeparatorParser)

// ---------------------------------------------------------------------------
// Terminators

// The terminator T starting at p: a line break (any line end, a carriage
// return and line feed as one); a run of one repeated character; or all of
// a longer T (the part there when the input ends inside it). After it the
// line must hold only white space up to its end. A T that starts with a
// letter or digit counts only at a word start.
std::uint64_t zOSSeparatorParser::scan_terminator(std::uint64_t p) const {
  const char* t = GetTerminator();
  const ScanView v = View();
  unsigned char t0 = static_cast<unsigned char>(t[0]);
  if (ScanIsAlnum(t0) && p > 0 && Db2WordByte(v.At(p - 1), EightBitIsUTF8())) return 0;
  if (m_no_term_input == v.input && p >= m_no_term_from && p < m_no_term_to) return 0;
  if (t0 == '\n') return LineEndAt(v, p) ? AfterLineEnd(v, p) : 0;
  std::size_t n = std::strlen(t);
  std::uint64_t q = p;
  if (n == 1) {
    while (q < v.size && v.At(q) == t0) ++q;
  } else {
    for (std::size_t k = 0; k < n; ++k, ++q) {
      if (q >= v.size || v.At(q) == 0) return q;
      if (v.At(q) != static_cast<unsigned char>(t[k])) return 0;
    }
  }
  std::uint64_t e = q;
  for (;;) {
    if (e >= v.size || v.At(e) == 0 || LineEndAt(v, e)) return q;
    if (!ScanIsSpace(v.At(e))) break;
    ++e;
  }
  // Text follows on the line: no terminator starts before it (a run's later
  // characters share the run's line).
  m_no_term_input = v.input;
  m_no_term_from = n == 1 ? p : q;
  m_no_term_to = e;
  return 0;
}

std::uint64_t zOSSeparatorParser::get_pos_after_terminator() const {
  if (at_end()) return 0;
  return terminator_at(cur());
}

std::uint64_t zOSSeparatorParser::terminator_at(std::uint64_t p) const {
  const char* t = GetTerminator();
  if (t == nullptr || t[0] == 0) return 0;
  if (at(p) != static_cast<unsigned char>(t[0]) && !(t[0] == '\n' && at(p) == '\r')) return 0;
  return scan_terminator(p);
}

bool zOSSeparatorParser::have_terminator() const {
  return TerminatorEnds(get_pos_after_terminator(), m_compound);
}

// The terminator token; its location is recorded once per parse, at its
// first character.
int zOSSeparatorParser::terminator_token() {
  ReadToTerminatorEnd(get_pos_after_terminator());
  SetToken(RPT_StatementTerminator);
  if (!m_terminator_recorded) {
    StoreTerminatorLocation();
    m_terminator_recorded = true;
  }
  m_free_text_mode = 0;
  m_terminator_reached = false;
  return TerminatorToken;
}

// ---------------------------------------------------------------------------
// Lexer

int zOSSeparatorParser::yylex1() {
  if (at_end()) return 0;
  if (m_free_text_mode == 1) {
    BeginToken();
    return free_text_token();
  }
  int t = head_token();
  if (t != 0 && t != Block_Comment && t != Dash_Comment && m_block_context == ENDCASE2 && t != ENDCASE2)
    m_block_context = 0;
  return t;
}

// The stops of the white space between tokens; with a line-break
// terminator the line end (either form) is left for the terminator test.
const scan_kit::ByteSet& zOSSeparatorParser::blank_stops() const {
  const char* t = GetTerminator();
  return t != nullptr && t[0] == '\n' ? scan_kit::kBlankStops : scan_kit::kSpaceStops;
}

// The recognition string at the chunk's first token: "-DISPLAY" and "- DIS"
// are commands, "-5" and "--" are not. 0 when the lexer goes on with the
// other rules from where it stands.
int zOSSeparatorParser::recognition_token() {
  const char* r = m_recognition;
  if (r[0] == 0 || CurrentChar() != static_cast<unsigned char>(r[0])) return 0;
  GetcU();
  unsigned char c = at_end() ? 0 : static_cast<unsigned char>(CurrentChar());
  bool second = r[1] == 0 ? at_end() : (!at_end() && c == static_cast<unsigned char>(r[1]));
  if (!second && !ScanIsLetter(c) && !ScanIsSpace(c)) {
    Ungetc();
    return 0;
  }
  for (std::size_t k = 1; r[k] != 0; ++k) {
    if (at_end() || CurrentChar() != static_cast<unsigned char>(r[k])) return 0;
    Getc();
  }
  c = at_end() ? 0 : static_cast<unsigned char>(CurrentChar());
  if (ScanIsLetter(c) || ScanIsSpace(c)) {
    m_block_context = RecognitionCharacter;
    SetToken(RPT_RecognitionCharacter);
    return RecognitionCharacter;
  }
  return 0;
}

// Digits, a decimal part, a version part and an exponent; white space may
// stand between the parts. A decimal comma separates only directly between
// digits, and a version takes no exponent.
int zOSSeparatorParser::number_token() {
  static const int kTokens[4] = {IntegerLiteral, DecimalLiteral, VersionLiteral, FloatLiteral};
  m_block_context = 0;
  return kTokens[ReadSpacedNumber({GetDecimalPointIsComma(), true, true, true, false, &blank_stops(), nullptr})];
}

bool zOSSeparatorParser::in_block_position() const {
  switch (m_block_context) {
    case ';':
    case Label:
    case THEN:
    case ELSE:
    case LOOP2:
    case REPEAT2:
    case DO:
    case ATOMIC2:
    case BEGIN:
    case BEGIN2:
      return true;
    default:
      return false;
  }
}

// CASE outside block position names something when punctuation or nothing
// follows it.
bool zOSSeparatorParser::case_is_identifier() const {
  const ScanView v = View();
  std::uint64_t i = SkipBlanksAndComments(v, cur());
  if (i >= v.size || v.At(i) == 0) return true;
  return std::strchr("!@#$%^&*={}|\\/:;,<>.?", v.At(i)) != nullptr;
}

// The next word past white space and comments is REPEAT.
bool zOSSeparatorParser::end_repeat_follows() const {
  const ScanView v = View();
  bool utf8 = EightBitIsUTF8();
  std::uint64_t i = SkipBlanksAndComments(v, cur());
  if (i > 0 && Db2WordByte(v.At(i - 1), utf8)) return false;
  std::uint64_t e = i;
  while (e < v.size && Db2WordByte(v.At(e), utf8)) ++e;
  return WordIs(v, i, e, "REPEAT");
}

// Whether the word before the colon at the current character is a label:
// past further labels and comments the next word opens a block. The answer
// holds for every colon of the same chain of labels, so it is kept for the
// stretch scanned.
bool zOSSeparatorParser::label_opens_block() const {
  const ScanView v = View();
  std::uint64_t start = cur();
  if (m_label_scan_input == v.input && start >= m_label_scan_from && start < m_label_scan_to) return m_label_scan_result;
  bool utf8 = EightBitIsUTF8();
  std::uint64_t i = start + 1;
  bool result = false;
  for (;;) {
    i = SkipBlanksAndComments(v, i);
    if (i >= v.size || !Db2WordStart(v.At(i), utf8)) break;
    std::uint64_t ws = i;
    while (i < v.size && Db2WordByte(v.At(i), utf8)) ++i;
    std::uint64_t we = i;
    while (i < v.size && ScanIsSpace(v.At(i))) ++i;
    unsigned char n0 = v.At(i), n1 = v.At(i + 1);
    if (n0 == ':') {
      ++i;
      continue;
    }
    if (i >= v.size || n0 == 0) break;
    if ((n0 == '-' && n1 == '-') || (n0 == '/' && n1 == '*'))
      result = true;
    else if (WordIs(v, ws, we, "BEGIN") || WordIs(v, ws, we, "FOR") || WordIs(v, ws, we, "LOOP") ||
             WordIs(v, ws, we, "REPEAT"))
      result = Db2WordStart(n0, utf8);
    else if (WordIs(v, ws, we, "WHILE"))
      result = n0 != '<' && n0 != '=' && n0 != '>';
    break;
  }
  m_label_scan_input = v.input;
  m_label_scan_from = start;
  m_label_scan_to = i > start ? i : start + 1;
  m_label_scan_result = result;
  return result;
}

int zOSSeparatorParser::retype_keyword(int token) {
  const int ctx = m_block_context;
  const bool bp = in_block_position();
  int out = token;
  int next_ctx = 0;
  switch (token) {
    case BEGIN:
      out = bp ? BEGIN2 : BEGIN;
      next_ctx = out;
      break;
    case IF:
      out = ctx == ENDIF2 ? Identifier : (bp ? IF2 : IF);
      break;
    case CASE:
      if (ctx == ENDCASE2)
        out = Identifier;
      else if (bp)
        out = CASE2;
      else if (case_is_identifier())
        out = Identifier;
      break;
    case FOR:
      out = ctx == ENDFOR2 ? Identifier : (bp ? FOR2 : FOR);
      break;
    case LOOP:
      out = ctx == ENDLOOP2 ? Identifier : (bp ? LOOP2 : LOOP);
      next_ctx = out;
      break;
    case REPEAT:
      out = ctx == ENDREPEAT2 ? Identifier : (bp ? REPEAT2 : REPEAT);
      next_ctx = out;
      break;
    case WHILE:
      out = ctx == ENDWHILE2 ? Identifier : (bp ? WHILE2 : WHILE);
      break;
    case UNTIL:
      if (ctx == ';' || ctx == REPEAT || ctx == REPEAT2 || ctx == ATOMIC2) out = UNTIL2;
      break;
    case THEN:
    case ELSE:
    case DO:
      next_ctx = token;
      break;
    case ENDIF:
      if (ctx == ';' || ctx == THEN || ctx == ELSE) out = ENDIF2;
      break;
    case ENDCASE:
      if (ctx == ';' || ctx == THEN || ctx == ELSE) out = ENDCASE2;
      break;
    case ENDFOR:
      if (ctx == ';' || ctx == DO || ctx == BEGIN) out = ENDFOR2;
      break;
    case ENDLOOP:
      if (ctx == ';' || ctx == BEGIN) out = ENDLOOP2;
      break;
    case ENDWHILE:
      if (ctx == ';' || ctx == DO) out = ENDWHILE2;
      break;
    case NOT_:
      if (ctx == BEGIN || ctx == BEGIN2) out = NOT2;
      next_ctx = out;
      break;
    case ATOMIC:
      if (ctx == NOT2 || ctx == BEGIN || ctx == BEGIN2) out = ATOMIC2;
      next_ctx = ATOMIC2;
      break;
    case END: {
      // An IF's END may follow its ELSE, a LOOP's its second LOOP; IS opens
      // no compound block here.
      static constexpr db2_split::BlockEndTokens kEnds = {
          END, END2, ENDCASE2, ENDFOR2, ENDIF2, ENDLOOP2, ENDREPEAT2, ENDWHILE2,
          ATOMIC2, BEGIN, BEGIN2, -1, DO, THEN, ELSE, LOOP, LOOP2};
      const char block = m_containers.Top();
      out = db2_split::BlockEnd(kEnds, block, ctx, block == 'R' && end_repeat_follows());
      next_ctx = out;
      break;
    }
    default:
      break;
  }
  m_block_context = next_ctx;
  return out;
}

int zOSSeparatorParser::word_token() {
  bool utf8 = EightBitIsUTF8();
  if (ReadHexText(true, RPT_HexLiteral)) {
    m_block_context = 0;
    return HexLiteral;
  }
  // The word's bytes are found in the buffer and read at once; the 1000th
  // character ends the word.
  const bool semicolon_in_compound = m_compound && TerminatorIsSemicolon();
  // Inside a word only a terminator that starts with a word byte can start;
  // for any other the word's bytes are not tested one by one.
  const char* terminator = GetTerminator();
  const bool* term_starts = m_free_text_stops.For(terminator);
  if (!Db2WordByte(terminator != nullptr ? static_cast<unsigned char>(terminator[0]) : 0, utf8)) term_starts = nullptr;
  const ResWord* w = ReadHeadWord(
      m_res_word_iter, utf8 ? kWordStopsUtf8 : kWordStops8Bit, kMaxWord, term_starts,
      [this, semicolon_in_compound](std::uint64_t k) { return terminator_at(k) != 0 && !semicolon_in_compound; });
  SkipBlanks(blank_stops());
  if (!at_end() && CurrentChar() == ':' && (m_block_context != 0 || label_opens_block())) {
    SetToken(RPT_Label);
    m_block_context = Label;
    return Label;
  }
  if (w == nullptr) {
    m_block_context = 0;
    return Identifier;
  }
  SetTokenKind(static_cast<std::uint32_t>(w->kind));
  return retype_keyword(w->token);
}

int zOSSeparatorParser::head_token() {
  for (;;) {
    SkipBlanks(blank_stops());
    if (at_end()) return 0;
    BeginToken();
    if (have_terminator()) return terminator_token();
    if (m_recognition_pending) {
      m_recognition_pending = false;
      int r = recognition_token();
      if (r != 0) return r;
      if (at_end()) {
        SetToken(0);
        return OtherToken;
      }
    }
    bool utf8 = EightBitIsUTF8();
    int c = CurrentChar();
    unsigned char delim = static_cast<unsigned char>(GetStringDelimiterChar());
    if (delim != 0 && (c == delim || ((c == 'N' || c == 'n' || c == 'G' || c == 'g') && at(cur() + 1) == delim))) {
      if (c != delim) Getc();
      SkipQuotedText(delim);
      m_block_context = 0;
      SetToken(RPT_StringLiteral);
      return StringLiteral;
    }
    if (ScanIsDigit(static_cast<unsigned char>(c))) return number_token();
    if (Db2WordStart(static_cast<unsigned char>(c), utf8)) return word_token();
    switch (c) {
      case '/':
        GetcU();
        if (at_end()) return 0;
        if (CurrentChar() == '*') {
          Ungetc();
          if (HeadComment(false, m_first_token, RPT_BlockCommentField)) return Block_Comment;
          continue;
        }
        m_block_context = 0;
        if (ScanIsLetter(static_cast<unsigned char>(CurrentChar()))) {
          static const struct {
            const char* word;
            int token;
          } kIms[] = {{"CHANGE", Slash_CHANGE}, {"CHA", Slash_CHANGE}, {"DISPLAY", Slash_DISPLAY},
                      {"SSR", Slash_SSR},       {"START", Slash_START}, {"STOP", Slash_STOP},
                      {"TRACE", Slash_TRACE},   {"TRA", Slash_TRACE}};
          for (const auto& ims : kIms) {
            if (!AtString(ims.word)) continue;
            for (std::size_t k = std::strlen(ims.word); k > 0; --k) Getc();
            SetToken(RPT_Identifier_);
            return ims.token;
          }
          Getc();
        }
        SetToken(0);
        return OtherToken;
      case '"':
      case '\'':
        SkipQuotedText(c);
        m_block_context = 0;
        SetToken(RPT_Identifier_);
        return Identifier;
      case '!':
      case '(':
      case ')':
        m_block_context = 0;
        return CharToken(c, 0);
      case ';':
        Getc();
        m_block_context = ';';
        SetToken(RPT_Semicolon);
        return ';';
      case '-':
        // A dash comment ends at either line end.
        if (at(cur() + 1) == '-') {
          if (HeadComment(true, m_first_token, RPT_DashCommentField)) return Dash_Comment;
          continue;
        }
        m_block_context = 0;
        return CharToken('-', 0);
      case ':': {
        Getc();
        SkipBlanks(blank_stops());
        bool label = m_block_context == Label;
        if (HostIdentifiersEnabled() && !label && !at_end() &&
            Db2WordStart(static_cast<unsigned char>(CurrentChar()), utf8)) {
          while (!at_end() && Db2WordByte(static_cast<unsigned char>(CurrentChar()), utf8)) Getc();
          m_block_context = 0;
          SetToken(RPT_HostIdentifier);
          return HostIdentifier;
        }
        m_block_context = label ? Label : 0;
        SetToken(RPT_Colon);
        return ':';
      }
      case ',':
        Getc();
        if (GetDecimalPointIsComma() && !at_end() && ScanIsDigit(static_cast<unsigned char>(CurrentChar())))
          return ReadCommaFraction() == 3 ? FloatLiteral : DecimalLiteral;
        m_block_context = 0;
        SetToken(RPT_Comma);
        return OtherToken;
      case '.':
        Getc();
        m_block_context = 0;
        if (!at_end() && CurrentChar() == '.') {
          return CharToken(DotDot, RPT_DotDot);
        }
        if (!GetDecimalPointIsComma()) {
          const int kind = ReadSpacedFraction(blank_stops());
          if (kind >= 0) return kind == 3 ? FloatLiteral : DecimalLiteral;
        }
        SetToken(RPT_Dot);
        return '.';
      default:
        m_block_context = 0;
        return CharToken(OtherToken, 0);
    }
  }
}

// Mode 1: up to the terminator, over quoted stretches and comments; then the
// terminator.
int zOSSeparatorParser::free_text_token() {
  if (m_terminator_reached) return terminator_token();
  const char* t = GetTerminator();
  const int t0 = t != nullptr ? static_cast<unsigned char>(t[0]) : 0;
  scan_kit::RunReader<zOSSeparatorParser> r(*this);
  scan_kit::SkipFreeText(
      r, kFreeText, m_free_text_stops.For(t),
      [this, t0] {
        const int c = CurrentChar();
        return t0 != 0 && (c == t0 || (t0 == '\n' && c == '\r')) && have_terminator();
      },
      &m_free_text_stops.RunFor(t));
  SetToken(RPT_FreeText_);
  m_terminator_reached = true;
  return FreeTextToken;
}

// ---------------------------------------------------------------------------
// Grammar action helpers

int zOSSeparatorParser::ShortReading() const {
  return ExploringConflict() && TerminatorIsSemicolon() ? GLR_KILL_THREAD_IF_OTHERS : 0;
}

int zOSSeparatorParser::BodyReading() const {
  return ExploringConflict() && !TerminatorIsSemicolon() ? GLR_KILL_THREAD_IF_OTHERS : 0;
}

void zOSSeparatorParser::SetRecognitionString(const AnyParserValue& value) {
  const char* p = value.text;
  std::size_t n = p != nullptr ? value.len : 0;
  auto blank = [](char ch) { return ch == ' ' || ch == '\t' || ch == '\n'; };
  while (n > 0 && blank(p[0])) {
    ++p;
    --n;
  }
  while (n > 0 && blank(p[n - 1])) --n;
  if (n >= 2 && (p[0] == '\'' || p[0] == '"') && p[n - 1] == p[0]) {
    ++p;
    n -= 2;
  }
  if (n > kMaxRecognition) n = kMaxRecognition;
  std::memcpy(m_recognition, p, n);
  m_recognition[n] = 0;
}

}  // namespace ZK7NS
