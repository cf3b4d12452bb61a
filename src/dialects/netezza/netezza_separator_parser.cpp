// Netezza statement splitter: class, terminator tests, the head and
// free-text lexer, and the helpers of the grammar actions.
#include "dialects/netezza/netezza_separator_parser.h"

#include <mutex>

#include "dialects/netezza/netezza_scan.h"
#include "dialects/netezza/netezza_separator_keywords.h"
#include "model/kind_names_enum.h"
#include "parser/table_once.h"

namespace ZK7NS {

namespace {

// Characters of a head word that are kept; the next one starts a new token.
const unsigned int kMaxWord = 999;

// The free text's quoted texts and comments: quotes ' and " with doubled
// quotes, no escapes; "--" to either line end; block comments do not nest.
constexpr scan_kit::FreeTextRules kFreeText = {&scan_kit::kQuotes, false, true, false, &scan_kit::kLineEnds, false};
constexpr scan_kit::ByteSet kFreeTextBase = scan_kit::StopsAt("'\"-/");

// The reader of the free text: the steps of AnyParser::Reader, but a read
// up to the free text's own stops finds the next of them or of the line ends
// sixteen bytes at a time (run) and steps over the plain bytes before it at
// once, a line end that is no stop read by Getc as GetcUntil would read it.
class FreeTextReader {
 public:
  FreeTextReader(AnyParser& p, const bool* stops, const scan_kit::RunStops* run) : m_p(p), m_stops(stops), m_run(run) {}
  int Cur() const { return m_p.CurrentChar(); }
  void Getc() { m_p.Getc(); }
  void GetcU() { m_p.GetcU(); }
  void Ungetc() { m_p.Ungetc(); }
  void GetcTo(std::uint64_t index) { m_p.GetcTo(index); }
  bool AtEnd() const { return m_p.AtEnd(); }
  ScanView View() const { return m_p.View(); }
  void GetcUntil(const bool* stop) {
    if (stop != m_stops || m_run == nullptr || m_p.ReadPosition() == 0 || m_p.GetInputStream() == nullptr ||
        m_p.AtEnd()) {
      m_p.GetcUntil(stop);
      return;
    }
    for (;;) {
      const ScanView v = m_p.View();
      m_p.GetcToAfterPlainRun(scan_kit::NextRunStop(v, v.pos, *m_run));
      if (m_p.AtEnd() || stop[static_cast<unsigned char>(m_p.CurrentChar())]) return;
    }
  }

 private:
  AnyParser& m_p;
  const bool* m_stops;
  const scan_kit::RunStops* m_run;
};

}  // namespace

const char* const NetezzaSeparatorParser::m_free_text_mode_description[5] = {
    "NONE", "TERMINATOR", "NETEZZA COMMAND TEXT", "DELIMITER COMMAND TEXT", "DELIMITER COMMAND TEXT"};

ZK7_SPLITTER_DEFINITIONS(NetezzaSeparatorParser, netezza_separator_keyword_rows)

NetezzaSeparatorParser::NetezzaSeparatorParser()
    : AnyNetezzaParser(ZK7_GRAMMAR_TABLES, "Netezza SEPARATOR"),
      m_procedure_body(false),
      m_free_text_delivered(false),
      m_free_text_stops(kFreeTextBase) {
  ZK7_SPLITTER_SETUP(m_res_word_iter);
}

void NetezzaSeparatorParser::Init() {
  InitCut();
  m_free_text_delivered = false;
  m_procedure_body = false;
}

ZK7_HEAD_SPLITTER_YYLEX(NetezzaSeparatorParser)

// ---------------------------------------------------------------------------
// Terminators

std::uint64_t NetezzaSeparatorParser::get_pos_after_terminator() const {
  std::uint64_t after = 0;
  if (at_end()) return 0;
  return nz_scan::TerminatorAt(View(), cur(), GetTerminator(), &after) ? after : 0;
}

bool NetezzaSeparatorParser::have_terminator() const {
  return TerminatorEnds(get_pos_after_terminator(), m_procedure_body);
}

int NetezzaSeparatorParser::terminator_token() {
  ReadToTerminatorEnd(get_pos_after_terminator());
  SetToken(RPT_StatementTerminator);
  StoreTerminatorLocation();
  m_free_text_mode = 0;
  m_free_text_delivered = false;
  return TerminatorToken;
}

// ---------------------------------------------------------------------------
// Lexer

int NetezzaSeparatorParser::yylex1() {
  if (at_end()) return 0;
  if (m_free_text_mode != 0) {
    BeginToken();
    if (m_free_text_mode == 1) return free_text_token();
    if (m_free_text_mode == 2) return command_text_token();
    return UnknownToken;
  }
  return head_token();
}

// Digits, parts and exponent; white space may stand between the parts. A
// decimal comma stands only before a digit, a version only after the decimal
// point and takes no exponent, and an exponent after white space must end
// there (so "1 e5x" keeps its word). At a leading decimal comma: the comma,
// its digits and such an exponent.
int NetezzaSeparatorParser::number_token(bool leading_separator) {
  static const int kTokens[4] = {IntegerLiteral, DecimalLiteral, VersionLiteral, FloatLiteral};
  if (leading_separator) {
    Getc();
    SkipDigits();
    const int kind = ReadSpacedExponent(scan_kit::kSpaceStops, &scan_kit::kSqlWordBytes) ? 3 : 1;
    SetToken(kNumberKinds[kind]);
    return kTokens[kind];
  }
  return kTokens[ReadSpacedNumber(
      {GetDecimalPointIsComma(), true, false, false, false, &scan_kit::kSpaceStops, &scan_kit::kSqlWordBytes})];
}

int NetezzaSeparatorParser::word_token() {
  if (ReadHexText(true, RPT_HexLiteral)) return HexLiteral;
  // The word's bytes are found in the buffer and read at once; the rest of
  // a long word starts the next token.
  const ScanView v = View();
  const char* term = GetTerminator();
  return KeywordOr(ReadHeadWord(m_res_word_iter, scan_kit::kSqlWordStops, kMaxWord, m_free_text_stops.For(term),
                                [&v, term](std::uint64_t k) {
                                  std::uint64_t after = 0;
                                  return nz_scan::TerminatorAt(v, k, term, &after);
                                }),
                   Identifier);
}

int NetezzaSeparatorParser::head_token() {
  for (;;) {
    SkipBlanks();
    if (at_end()) return 0;
    BeginToken();
    if (have_terminator()) return terminator_token();
    int c = CurrentChar();
    signed char delim = GetStringDelimiterChar();
    if (delim != 0 && (c == delim || ((c == 'N' || c == 'n') && at(cur() + 1) == static_cast<unsigned char>(delim)))) {
      if (c != delim) Getc();
      return QuotedToken(delim, StringLiteral, RPT_StringLiteral);
    }
    if (nz_scan::IsDigit(c)) return number_token(false);
    if (nz_scan::IsWordStart(c)) return word_token();
    switch (c) {
      case '\'':
      case '"':
        return QuotedToken(c, Identifier, RPT_Identifier_);
      case '!':
      case '(':
      case ')':
        return CharToken(c, RPT_OtherCharacter);
      case ';':
        return CharToken(';', RPT_Semicolon);
      case '-':
        if (int t = HeadDash(Dash_Comment)) return t;
        continue;
      case '/':
        if (at(cur() + 1) == '*') {
          if (HeadComment(false, m_first_token, RPT_BlockChunkCommentField)) return Block_Comment;
          continue;
        }
        Getc();
        if (at_end()) return 0;
        SetToken(RPT_Identifier_);
        return OtherToken;
      case ':':
        Getc();
        SkipBlanks();
        if (HostIdentifiersEnabled() && nz_scan::IsWordStart(CurrentChar())) {
          // The name's bytes are DB2's word bytes.
          const bool utf8 = EightBitIsUTF8();
          while (!at_end() && scan_kit::Db2WordByte(CurrentChar(), utf8)) Getc();
          SetToken(RPT_HostIdentifier);
          return HostIdentifier;
        }
        SetToken(RPT_Colon);
        return ':';
      case ',':
        if (GetDecimalPointIsComma() && nz_scan::IsDigit(at(cur() + 1))) return number_token(true);
        return CharToken(',', RPT_Comma);
      case '.':
        if (at(cur() + 1) == '.') {
          Getc();
          return CharToken(DotDot, RPT_DotDot);
        }
        if (!GetDecimalPointIsComma()) {
          std::uint64_t i = cur() + 1;
          while (nz_scan::IsSpace(at(i))) ++i;
          if (nz_scan::IsDigit(at(i))) {
            Getc();
            SkipBlanks();
            while (!at_end() && nz_scan::IsDigit(CurrentChar())) Getc();
            YYPos before = GetSavepos();
            SkipBlanks();
            if (CurrentChar() == 'e' || CurrentChar() == 'E') {
              Getc();
              if (CurrentChar() == '+' || CurrentChar() == '-') Getc();
              if (nz_scan::IsDigit(CurrentChar())) {
                while (!at_end() && nz_scan::IsDigit(CurrentChar())) Getc();
                SetToken(RPT_FloatLiteral);
                return FloatLiteral;
              }
            }
            RestoreSavepos(before);
            SetToken(RPT_DecimalLiteral);
            return DecimalLiteral;
          }
        }
        return CharToken('.', RPT_Dot);
      case '\\':
        if (at(cur() + 1) == '!') {
          Getc();
          return CharToken(Slash_ExclamationMark, RPT_OtherCharacter);
        }
        if (nz_scan::IsLetter(at(cur() + 1))) {
          Getc();
          while (!at_end() && nz_scan::IsLetter(CurrentChar())) Getc();
          SetToken(RPT_OtherCharacter);
          return Slash_CMD;
        }
        return CharToken('\\', RPT_OtherCharacter);
      default:
        return CharToken(OtherToken, RPT_OtherCharacter);
    }
  }
}

// The run stops of the free text's stops (built for the terminator's first
// byte) and the line ends and NUL; nullptr when they are more than a search
// takes (the free text is then read byte by byte).
const scan_kit::RunStops* NetezzaSeparatorParser::run_stops_for(const bool* stops, int first) {
  if (first != m_run_stops_first) {
    scan_kit::RunStops& r = m_run_stops;
    r = scan_kit::RunStops{};
    int n = 0;
    for (int c = 0; c < 256; ++c) {
      r.on[c] = stops[c] || c == 0 || c == '\n' || c == '\r';
      if (r.on[c] && n < 12) r.bytes[n] = static_cast<unsigned char>(c);
      if (r.on[c]) ++n;
    }
    m_run_stops_fit = n <= 12;
    for (int k = n; k < 12; ++k) r.bytes[k] = 0;  // repeats fill the list
    r.count = 12;
    scan_kit::SetRunStopLanes(r);
    m_run_stops_first = first;
  }
  return m_run_stops_fit ? &m_run_stops : nullptr;
}

// Mode 1: up to the terminator, over strings and comments; then the terminator.
int NetezzaSeparatorParser::free_text_token() {
  if (m_free_text_delivered) return terminator_token();
  const char* term = GetTerminator();
  const bool* stops = m_free_text_stops.For(term);
  FreeTextReader r(*this, stops, run_stops_for(stops, term != nullptr ? static_cast<unsigned char>(term[0]) : 0));
  scan_kit::SkipFreeText(r, kFreeText, stops, [this] { return have_terminator(); });
  SetToken(RPT_FreeText_);
  m_free_text_delivered = true;
  return FreeTextToken;
}

// Mode 2: the rest of the line.
int NetezzaSeparatorParser::command_text_token() {
  SkipLineRest();
  SetToken(RPT_NetezzaCommandText);
  m_free_text_mode = 0;
  m_free_text_delivered = false;
  return NetezzaCommandText;
}

}  // namespace ZK7NS
