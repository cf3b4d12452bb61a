// PostgreSQL statement splitter: class, terminator tests, the head and
// free-text lexer, and the helpers of the grammar actions.
#include "dialects/pgsql/pg_separator_parser.h"

#include <cstring>
#include <mutex>

#include "base/diag.h"
#include "parser/table_once.h"
#include "dialects/pgsql/pg_scan.h"
#include "dialects/pgsql/pg_separator_keywords.h"
#include "model/kind_names_enum.h"

namespace ZK7NS {

namespace {

// Characters of the DELIMITER argument that are kept.
const unsigned int kMaxDelimiter = 999;
// Characters of a head word that are kept.
const unsigned int kMaxWord = 999;

// Byte tables of the runs the lexer reads at once: white space, white space
// up to a line end, a word.
constexpr const scan_kit::ByteSet& kNotSpace = scan_kit::kSpaceStops;
constexpr const scan_kit::ByteSet& kNotBlank = scan_kit::kBlankStops;
// The bytes a head word's step stops before: plain (no NUL, no line end)
// and no white space.
constexpr scan_kit::ByteSet make_plain_no_space() {
  scan_kit::ByteSet s{};
  for (int c = 0; c < 256; ++c) s.on[c] = kGLRPlainBytes.on[c] && kNotSpace.on[c];
  return s;
}
constexpr scan_kit::ByteSet kPlainNoSpace = make_plain_no_space();
// The free text's fixed stops (see build_scan_stops), without and with the
// line ends.
constexpr scan_kit::ByteSet kScanStopsBase = scan_kit::StopsAt("'\"`$-/\\");
constexpr scan_kit::ByteSet kRunStopsBase = scan_kit::With(kScanStopsBase, "\n\r");
// The bytes where DO may follow: its 'd', white space and a comment's start.
constexpr scan_kit::ByteSet kMayStartDo = scan_kit::With(scan_kit::kSpaces, "dD-/");

// The terminals that some state of the splitter grammar reads (shifts, or
// reduces or forks before): those whose number a shift, reduce or conflict
// row of the generated tables holds. A row's base of 0 counts as a row, so
// that a terminal is left out only when no row can hold it.
struct ReadTerminals {
  bool on[PgSqlSeparatorParser::yymaxtoken + 1];
};

ReadTerminals make_read_terminals() {
  using P = PgSqlSeparatorParser;
  constexpr int kMaxToken = static_cast<int>(P::yymaxtoken);
  constexpr int kTableSize = static_cast<int>(P::yytablesize);
  // The rows' bases, offset by kMaxToken; no base outside [-kMaxToken,
  // kTableSize] reaches an entry for a terminal.
  static_assert(kMaxToken + kTableSize + 1 < 4096, "the base set is on the stack");
  bool base[kMaxToken + kTableSize + 1] = {};
  base[kMaxToken] = true;
  const int* const rows[3] = {P::yysindex, P::yyrindex, P::yycindex};
  for (const int* row : rows)
    for (int s = 0; s < P::yystate_count; ++s)
      if (row[s] >= -kMaxToken && row[s] <= kTableSize) base[row[s] + kMaxToken] = true;
  ReadTerminals r{};
  for (int k = 0; k <= kTableSize; ++k) {
    const int t = P::yycheck[k];
    if (t >= 0 && t <= kMaxToken && base[k - t + kMaxToken]) r.on[t] = true;
  }
  return r;
}

// Whether some state of the splitter grammar reads terminal t.
bool grammar_reads(int t) {
  static const ReadTerminals kRead = make_read_terminals();
  return t < 0 || t > static_cast<int>(PgSqlSeparatorParser::yymaxtoken) || kRead.on[t];
}

// The index of the first byte from i on that ends a word, or the size.
inline std::uint64_t word_end(const ScanView& v, std::uint64_t i) {
  return scan_kit::RunEnd(v, i, scan_kit::kSqlWordStops);
}

// The bytes a plain step cannot take: NUL and the line ends.
constexpr pg_scan::RunStops make_line_end_stops() {
  pg_scan::RunStops s{};
  for (int k = 0; k < 12; ++k) s.bytes[k] = k == 0 ? '\n' : k == 1 ? '\r' : 0;
  s.count = 12;
  s.on[0] = s.on[static_cast<unsigned char>('\n')] = s.on[static_cast<unsigned char>('\r')] = true;
  pg_scan::SetRunStopLanes(s);
  return s;
}
constexpr pg_scan::RunStops kLineEndStops = make_line_end_stops();

// The splitter's reader for the skipping steps: the steps of
// AnyParser::Reader, but a move to a far index (the end of a dollar body)
// counts the line feeds on the way and moves there at once, or, with a
// carriage return or NUL on the way, steps over the runs between line ends
// at once, each line end read by Getc as GetcTo would read it.
class RunReader {
 public:
  explicit RunReader(AnyParser& p) : m_p(p) {}
  int Cur() const { return m_p.CurrentChar(); }
  void Getc() { m_p.Getc(); }
  void GetcU() { m_p.GetcU(); }
  void Ungetc() { m_p.Ungetc(); }
  void GetcUntil(const bool* stop) { m_p.GetcUntil(stop); }
  bool AtEnd() const { return m_p.AtEnd(); }
  ScanView View() const { return m_p.View(); }
  void GetcTo(std::uint64_t index) {
    ScanView v = m_p.View();
    if (v.input == nullptr || m_p.AtEnd() || v.pos == 0 || index < v.pos) {
      m_p.GetcTo(index);
      return;
    }
    const std::uint64_t target = index < v.size ? index : v.size;
    // Most bodies end no line with a carriage return and hold no NUL: their
    // line feeds are counted and the reader moves there at once.
    std::uint32_t lines = 0;
    std::uint64_t last_lf = 0;
    if (pg_scan::CountLineFeeds(v, v.pos, target, &lines, &last_lf)) {
      m_p.GetcToAfterScannedRun(target, lines, last_lf);
      return;
    }
    for (;;) {
      std::uint64_t j = pg_scan::NextRunStop(ScanView{v.input, target, v.pos}, v.pos, kLineEndStops);
      if (j >= target) {
        m_p.GetcToAfterPlainRun(target);
        return;
      }
      m_p.GetcToAfterPlainRun(j);  // the line end or NUL at j becomes current
      if (m_p.AtEnd() || m_p.ReadPosition() > index) return;
      v = m_p.View();
    }
  }

 private:
  AnyParser& m_p;
};

}  // namespace

const char* const PgSqlSeparatorParser::m_free_text_mode_description[5] = {
    "NONE", "TERMINATOR", "PGSQL COMMAND TEXT", "DELIMITER COMMAND TEXT",
    "DELIMITER COMMAND TEXT (with opt terminator)"};

ZK7_SPLITTER_DEFINITIONS(PgSqlSeparatorParser, pg_separator_keyword_rows)

PgSqlSeparatorParser::PgSqlSeparatorParser()
    : AnyPgSqlParser(ZK7_GRAMMAR_TABLES, "PGSQL SEPARATOR"),
      m_do_paren_list(false),
      m_paren_depth(0),
      m_free_text_delivered(false),
      m_last_token(0),
      m_statement_start(0),
      m_terminator_index(0),
      m_terminator(""),
      m_terminator_first(0),
      m_terminator_test_kept(false),
      m_terminator_test_at(0),
      m_terminator_test_after(0),
      m_scan_stops_built(false),
      m_scan_stops_first(0),
      m_scan_stops(),
      m_run_stops() {
  ZK7_SPLITTER_SETUP(m_res_word_iter);
}

void PgSqlSeparatorParser::Init() {
  InitCut();
  m_free_text_delivered = false;
  m_do_paren_list = false;
  m_paren_depth = 0;
  m_last_token = 0;
  note_terminator();
}

void PgSqlSeparatorParser::note_terminator() {
  const char* t = GetTerminator();
  m_terminator = t != nullptr ? t : "";
  unsigned char first = static_cast<unsigned char>(m_terminator[0]);
  m_terminator_first = first >= 'a' && first <= 'z' ? static_cast<unsigned char>(first - 'a' + 'A') : first;
  m_terminator_test_kept = false;
  if (!m_scan_stops_built || first != m_scan_stops_first) build_scan_stops();
}

int PgSqlSeparatorParser::yylex1() {
  if (at_end()) return 0;
  if (m_free_text_mode != 0) {
    BeginToken();
    return m_free_text_mode == 4 ? delimiter_text_token() : free_text_token();
  }
  // A rule's action list is looked for before the head's words after its
  // first: a statement that starts with DO is read on as free text, where
  // no action list is told apart. Most tokens start with neither blanks, a
  // comment nor a 'd': no DO there.
  if (!m_first_token && kMayStartDo.on[at(cur())]) look_for_rule_action_list();
  return head_token();
}

int PgSqlSeparatorParser::yylex() {
  // Nothing is read past a statement's terminator.
  // This class's own lexer, called directly so that it can be inlined here.
  int t = ended_by_terminator() ? 0 : PgSqlSeparatorParser::yylex1();
  m_last_token = DeliverHeadToken(t);
  return t;
}

int PgSqlSeparatorParser::GetChunkType() const {
  return m_current_chunk != nullptr ? static_cast<int>(m_current_chunk->m_type) : 1;
}

const char* PgSqlSeparatorParser::GetChunkName() const {
  return m_current_chunk != nullptr ? m_current_chunk->Name().data() : "";
}

// ---------------------------------------------------------------------------
// Terminators

std::uint64_t PgSqlSeparatorParser::terminator_after(std::uint64_t i) const {
  if (m_terminator_test_kept && m_terminator_test_at == i) return m_terminator_test_after;
  std::uint64_t after = 0;
  if (!pg_scan::TerminatorAt(View(), i, m_terminator, &after)) after = 0;
  m_terminator_test_kept = true;
  m_terminator_test_at = i;
  m_terminator_test_after = after;
  return after;
}

void PgSqlSeparatorParser::SkipTerminator() {
  // Not ReadToTerminatorEnd: this way the test stays inline here.
  std::uint64_t after = get_pos_after_terminator();
  if (after == 0) return;
  while (!at_end() && cur() + 1 < after) Getc();
}

int PgSqlSeparatorParser::terminator_token() {
  m_terminator_index = cur();
  SkipTerminator();
  SetToken(RPT_StatementTerminator);
  StoreTerminatorLocation();
  m_free_text_mode = 0;
  m_free_text_delivered = false;
  if (GetChunkType() == 752 && copy_from_stdin()) take_inline_copy_data();
  return TerminatorToken;
}

// COPY ... FROM STDIN: the words FROM and STDIN, outside quotes and comments,
// in the statement before its terminator.
bool PgSqlSeparatorParser::copy_from_stdin() const {
  return pg_scan::WordsFollow(View(), m_statement_start, m_terminator_index, "from", "stdin");
}

// The data lines after the terminator, up to and including a line that is
// only a backslash and a period (or to the end of the script), stay with
// the COPY statement as part of its terminator text.
void PgSqlSeparatorParser::take_inline_copy_data() {
  while (!at_end() && CurrentChar() != '\n' && CurrentChar() != '\r') Getc();
  while (!at_end()) {
    Getc();
    if (at_end()) break;
    std::uint64_t i = cur();
    if (CurrentChar() == '\\' && at(i + 1) == '.' &&
        (at(i + 2) == 0 || at(i + 2) == '\n' || at(i + 2) == '\r')) {
      Getc();
      return;
    }
    while (!at_end() && CurrentChar() != '\n' && CurrentChar() != '\r') Getc();
  }
}

// ---------------------------------------------------------------------------
// Lexer

// A rule definition's action list: DO, then optionally INSTEAD or ALSO, then
// an opening parenthesis.
void PgSqlSeparatorParser::look_for_rule_action_list() {
  ScanView v = View();
  std::uint64_t i = pg_scan::SkipBlanksAndComments(v, cur());
  if ((v.At(i) | 0x20) != 'd' || !pg_scan::WordAt(v, i, "do")) return;
  i = pg_scan::SkipBlanksAndComments(v, i + 2);
  if (pg_scan::WordAt(v, i, "instead"))
    i = pg_scan::SkipBlanksAndComments(v, i + 7);
  else if (pg_scan::WordAt(v, i, "also"))
    i = pg_scan::SkipBlanksAndComments(v, i + 4);
  m_do_paren_list = v.At(i) == '(';
}

void PgSqlSeparatorParser::skip_ML_comments() {
  Reader r(*this);
  pg_scan::SkipNestedComment(r);
}

void PgSqlSeparatorParser::skip_quoted() {
  if (pg_scan::SkipPlainQuoted(*this)) return;
  Reader r(*this);
  pg_scan::SkipQuoted(r);
}

void PgSqlSeparatorParser::skip_line_comment() {
  Reader r(*this);
  pg_scan::SkipToLineEnd(r);
}

void PgSqlSeparatorParser::skip_dollar_body() {
  RunReader r(*this);
  pg_scan::SkipDollarBody(r);
}

// Reads on over white space from the current character; with same_line the
// line end stays current.
inline void PgSqlSeparatorParser::skip_spaces(bool same_line) {
  Reader r(*this);
  scan_kit::SkipSpaces(r, same_line ? kNotBlank : kNotSpace);
}

int PgSqlSeparatorParser::head_token() {
  for (;;) {
    if (!kNotSpace.on[static_cast<unsigned char>(CurrentChar())]) skip_spaces(false);
    if (at_end()) return 0;
    BeginToken();
    // Inside a rule's parenthesised action list a terminator belongs to the
    // commands there.
    bool in_action_list = m_do_paren_list && m_paren_depth > 0;
    // Only a stop byte of the free text can start a terminator.
    if (!in_action_list && scan_stops()[static_cast<unsigned char>(CurrentChar())] && have_terminator())
      return terminator_token();
    int c = CurrentChar();
    if (pg_scan::IsWordStart(c) || c == '$') {
      if (ReadHexText(false, RPT_OtherCharacter)) return OtherToken;
      // The word's bytes are found in the buffer and read at once; a word
      // longer than kMaxWord ends one byte past them, and the rest of it
      // starts the next token.
      ScanView v = View();
      std::uint64_t start = cur();
      std::uint64_t end = word_end(v, start);
      std::uint64_t len = end - start;
      if (len > kMaxWord) end = start + kMaxWord + 1;
      // A word longer than every keyword is found in none of the index's entries.
      const PgSeparatorKeywordIndex::Entry* w = pg_separator_keyword_index.Find(v.input + start, len);
      // A name of words joined by single dots is one token, read as the
      // grammar would read its words and dots one by one. Its first word is
      // no keyword, or one that no state of the grammar reads (the grammar
      // takes it as it takes an Identifier, except after TABLE, whose rule
      // reads an Identifier); the name is then an Identifier.
      if (end == start + len && v.At(end) == '.' &&
          (w == nullptr || (m_last_token != TABLE && !grammar_reads(w->token)))) {
        const std::uint64_t joined = dotted_name_end(v, start, end);
        if (joined != end) w = nullptr;
        end = joined;
      }
      // Word and dot bytes are never line ends; a lone blank after them is read in the same step.
      // Most words are followed by a plain byte that is no blank, or by one
      // space or tab and such a byte: the reader moves at once to where the
      // steps below would leave it, that byte current.
      std::uint64_t stop = end;
      if (stop < v.size && (v.input[stop] == ' ' || v.input[stop] == '\t')) ++stop;
      const unsigned char next = stop < v.size ? static_cast<unsigned char>(v.input[stop]) : 0;
      if (m_pos == start + 1 && kPlainNoSpace.on[next]) {
        m_column += stop + 1 - m_pos;
        m_pos = stop + 1;
        m_char = next;
      } else {
        step_past_head_word(v, end, w != nullptr && w->token == DELIMITER);
      }
      // The token is the word's bytes (end - start): a blank read after them
      // is not counted, and no line end is left out (what SetToken would find).
      m_value.len = static_cast<std::uint32_t>(end - start);
      SetTokenKind(RPT_Identifier_);
      if (CurrentChar() == ':') {
        SetTokenKind(RPT_Label);
        return Label;
      }
      if (w != nullptr) {
        SetTokenKind(static_cast<std::uint32_t>(w->kind));
        return w->token;
      }
      return Identifier;
    }
    const int t = head_other_token(c, in_action_list);
    if (t >= 0) return t;
  }
}

// The step past a head word ending at `end` that the word's own step does
// not take: a lone blank after it, then the white space after that (with
// same_line, as after DELIMITER, whose argument stands on its own line,
// not its line end).
__attribute__((noinline)) void PgSqlSeparatorParser::step_past_head_word(const ScanView& v, std::uint64_t end,
                                                                           bool same_line) {
  const bool blank = (v.At(end) == ' ' || v.At(end) == '\t') && end + 1 < v.size && kNotSpace.on[v.At(end + 1)];
  GetcToAfterPlainRun(blank ? end + 1 : end);
  if (!(same_line ? kNotBlank : kNotSpace).on[static_cast<unsigned char>(CurrentChar())]) skip_spaces(same_line);
}

// A head token that starts with the byte c, no word's first byte: its
// token, or -1 after a comment that is no token (the head reads on).
__attribute__((noinline)) int PgSqlSeparatorParser::head_other_token(int c, bool in_action_list) {
  switch (c) {
    case '/':
      if (at(cur() + 1) == '*') {
        skip_ML_comments();
        if (m_first_token) {
          if (!at_end()) Getc();
          SetToken(RPT_BlockChunkCommentField);
          // Back onto the closing '/': the step recounts line and column,
          // since the last undo point lies before the comment's line ends.
          StepBackExact();
          return Block_Comment;
        }
        if (!at_end()) Getc();
        return -1;
      }
      Getc();
      if (at_end()) return 0;
      SetToken(RPT_OtherCharacter);
      return OtherToken;
    case '-':
      if (int t = HeadDash(Dash_Comment)) return t;
      return -1;
    case '(':
      if (m_do_paren_list) ++m_paren_depth;
      return CharToken('(', RPT_LeftParen);
    case ')':
      if (m_do_paren_list && m_paren_depth > 0) --m_paren_depth;
      return CharToken(OtherToken, RPT_OtherCharacter);
    case ',':
    case '.':
    case '=':
    case '@':
    case ':':
      return CharToken(c, RPT_OtherCharacter);
    case ';':
      return CharToken(in_action_list ? static_cast<int>(OtherToken) : ';', RPT_OtherCharacter);
    case '\'':
    case '"':
    case '`':
      skip_quoted();
      SetToken(RPT_Identifier_);
      return Identifier;
    default:
      return CharToken(OtherToken, RPT_OtherCharacter);
  }
}

// The end of a name that goes on from the word ending at `end` (not a
// keyword) with a dot and a word, and so on: its words and dots as one
// Identifier, whose text the name takes as it would take them one by one.
// Only where that token stream means the same to the grammar: never after
// the heads that read a word and then a name or another word
// (REINDEX, SEARCH, ZK7PRAGMA), never over a byte that may start a
// terminator, a quote or a comment, never over a word that starts with a
// 'd' (DO and DELIMITER change how the lexer reads on) or that is x'...',
// and not when a label's colon follows. `end` itself when nothing joins.
std::uint64_t PgSqlSeparatorParser::dotted_name_end(const ScanView& v, std::uint64_t start, std::uint64_t end) {
  if (m_last_token == REINDEX || m_last_token == SEARCH || m_last_token == ZK7PRAGMA) return end;
  const bool* stops = scan_stops();
  if (stops[static_cast<unsigned char>('.')]) return end;
  std::uint64_t e = end;
  while (v.At(e) == '.') {
    unsigned char c = v.At(e + 1);
    if (!pg_scan::IsWordStart(c) || stops[c] || (c | 0x20) == 'd' || (c == 'x' && v.At(e + 2) == '\'')) break;
    std::uint64_t next = word_end(v, e + 1);
    if (next - start > kMaxWord) break;
    e = next;
  }
  if (e == end) return end;
  std::uint64_t j = e;
  while (pg_scan::IsSpace(v.At(j))) ++j;
  return v.At(j) == ':' ? end : e;
}

// The bytes at which the free text may change: quotes, dollar signs, the
// starts of comments, backslashes (psql's \g), the terminator's first
// character in either case, and NUL. Built again when the terminator's
// first character changes.
void PgSqlSeparatorParser::build_scan_stops() {
  unsigned char first = static_cast<unsigned char>(m_terminator[0]);
  pg_scan::RunStops& r = m_run_stops;
  std::memcpy(m_scan_stops, kScanStopsBase.on, sizeof m_scan_stops);
  std::memcpy(r.on, kRunStopsBase.on, sizeof r.on);
  // The first character in its other case too.
  const unsigned char other = ScanIsLetter(first) ? static_cast<unsigned char>(first ^ 0x20) : first;
  if (first != 0) {
    m_scan_stops[first] = r.on[first] = true;
    m_scan_stops[other] = r.on[other] = true;
  }
  m_scan_stops_first = first;
  m_scan_stops_built = true;
  // The same bytes and the line ends, twelve in all (repeats fill the list).
  static const unsigned char kFixed[10] = {0, '\'', '"', '`', '$', '-', '/', '\\', '\n', '\r'};
  for (int k = 0; k < 10; ++k) r.bytes[k] = kFixed[k];
  r.bytes[10] = first;
  r.bytes[11] = other;
  r.count = 12;
  pg_scan::SetRunStopLanes(r);
}

// Reads on as GetcUntil(stops) would, the runs between line ends and stop
// bytes found in the buffer and stepped over at once.
void PgSqlSeparatorParser::read_free_run(const bool* stops) {
  if (ReadPosition() == 0 || GetInputStream() == nullptr || AtEnd()) {
    GetcUntil(stops);
    return;
  }
  const unsigned char first = m_run_stops.bytes[10], other = m_run_stops.bytes[11];
  for (;;) {
    ScanView v = View();
    std::uint64_t j = pg_scan::NextFreeTextStop(v, v.pos, first, other, m_run_stops.on);
    GetcToAfterPlainRun(j);
    if (at_end() || stops[static_cast<unsigned char>(CurrentChar())]) return;
  }
}

void PgSqlSeparatorParser::scan_to_terminator() {
  const bool* stops = scan_stops();
  while (!at_end()) {
    int c = CurrentChar();
    std::uint64_t i = cur();
    if (c == '\'' || c == '"' || c == '`') {
      skip_quoted();
    } else if (c == '$' && !(i > 0 && pg_scan::IsWordChar(at(i - 1)))) {
      skip_dollar_body();
    } else if (c == '-' && at(i + 1) == '-') {
      skip_line_comment();
    } else if (c == '/') {
      skip_ML_comments();
      if (!at_end()) Getc();
    } else {
      // Nothing up to the next stop byte can end the text.
      read_free_run(stops);
    }
    if (at_end() || have_terminator()) return;
  }
}

int PgSqlSeparatorParser::free_text_token() {
  if (m_free_text_delivered) return terminator_token();
  if (!have_terminator()) scan_to_terminator();
  SetToken(RPT_FreeText_);
  m_free_text_delivered = true;
  // The free text ends at its terminator or at the end. With one parse
  // thread, the one that has just taken up the free text, the terminator
  // comes with the free text as one token, read as the next call would
  // read it; with several, each reads the two tokens.
  if (GetThreadCount() == 1 && !at_end()) {
    BeginToken();
    terminator_token();
    return FreeTextWithTerminatorToken;
  }
  return FreeTextToken;
}

int PgSqlSeparatorParser::delimiter_text_token() {
  char text[kMaxDelimiter + 1];
  unsigned int n = 0;
  bool quoted = false, ended = false, found = false;
  int quote = 0;
  while (!at_end() && CurrentChar() != '\n' && CurrentChar() != '\r') {
    if (have_terminator()) {
      found = true;
      break;
    }
    int c = CurrentChar();
    bool collect = false;
    if (ended) {
    } else if (quote != 0) {
      if (c == quote) ended = true;
      else collect = true;
    } else if (pg_scan::IsSpace(c)) {
      if (n > 0) ended = true;
    } else if (c == '"' || c == '\'') {
      quote = c;
      quoted = true;
    } else {
      collect = true;
    }
    if (collect && n < kMaxDelimiter) text[n++] = static_cast<char>(c);
    Getc();
  }
  text[n] = 0;
  if (n > 0) CacheNewTerminatorAfterCleaning(text, !quoted);
  SetToken(RPT_FreeText_);
  if (found) {
    AnyParserValue saved = m_value;
    BeginToken();
    SkipTerminator();
    StoreTerminatorLocation();
    m_value = saved;
  }
  SetNewTerminator();
  note_terminator();  // the settings record may have been copied
  m_free_text_mode = 0;
  m_free_text_delivered = false;
  return PgsqlDelimiterTextWithOptTerminator;
}

bool PgSqlSeparatorParser::OnAbort() {
  if (!ended_by_terminator() && !at_end()) {
    m_free_text_mode = 1;
    BeginToken();
    if (!have_terminator()) scan_to_terminator();
    if (!at_end()) {
      BeginToken();
      terminator_token();
    }
    copy_input_buffer();  // the chunk's text copy takes the statement read on
  }
  return AnyParser::OnAbort();
}

// ---------------------------------------------------------------------------
// Grammar action helpers

void PgSqlSeparatorParser::StartStatement() {
  AnyParser::StartStatement();
  m_statement_start = cur();
}

}  // namespace ZK7NS
