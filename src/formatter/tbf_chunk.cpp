// The chunk's formatting steps around the layout engine: terminator output,
// unformatted output with the blank lines carried from chunk to chunk, the
// fallback line wrapper, and the verification that puts the unformatted
// text back when the output differs from the input as SQL.
#include <algorithm>
#include <cstring>

#include "analysis/stream_compare.h"
#include "base/stats.h"
#include "formatter/tbf.h"
#include "model/chunk.h"
#include "model/chunklist.h"
#include "model/message.h"
#include "model/token.h"
#include "rusk/rk_sys.h"

namespace ZK7NS {

namespace {

const char* newline_of(const Chunk* chunk) {
  return chunk->Side().m_current_formatter != nullptr ? chunk->Side().m_current_formatter->NewlineText() : "\n";
}

String with_line_ends(const Chunk* chunk, const String& text) {
  return chunk->Side().m_current_formatter != nullptr ? chunk->Side().m_current_formatter->WithLineEnds(text) : text;
}

// Whether the text's last line ends inside a dash (or, for MySQL, hash)
// comment: a terminator written after it on the same line would be taken
// into the comment.
bool ends_in_line_comment(const String& text, bool hash_comments) {
  const char* s = text.data();
  unsigned long n = text.length();
  bool in_line_comment = false;
  for (unsigned long i = 0; i < n; ++i) {
    char c = s[i];
    if (in_line_comment) {
      if (c == '\n' || c == '\r') in_line_comment = false;
      continue;
    }
    if (c == '\'' || c == '"' || c == '`') {
      unsigned long j = i + 1;
      while (j < n && s[j] != c) ++j;
      i = j;
    } else if (c == '/' && i + 1 < n && s[i + 1] == '*') {
      unsigned long j = i + 2;
      while (j + 1 < n && !(s[j] == '*' && s[j + 1] == '/')) ++j;
      i = j + 1;
    } else if (c == '-' && i + 1 < n && s[i + 1] == '-') {
      in_line_comment = true;
      ++i;
    } else if (c == '#' && hash_comments) {
      in_line_comment = true;
    }
  }
  return in_line_comment;
}

bool is_continuation_keyword(const Token* t) {
  static const char* const kWords[] = {"AND",    "BEGIN", "CASE",   "COMMIT", "CONNECT", "DECLARE", "DELETE",
                                       "DROP",   "END",   "ELSE",   "FROM",   "HAVING",  "IF",      "INTO",
                                       "INSERT", "LOOP",  "MERGE",  "ORDER",  "ROLLBACK", "SELECT", "SET",
                                       "THEN",   "UPDATE", "VALUE", "VALUES", "WHILE",   "WHERE"};
  if (t->m_id < 20001 || t->m_id > 39999 || t->m_text == nullptr) return false;
  char word[21];
  unsigned long n = t->m_textlen < 20 ? t->m_textlen : 20;
  for (unsigned long i = 0; i < n; ++i) {
    char c = t->m_text[i];
    word[i] = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  }
  word[n] = 0;
  for (const char* w : kWords)
    if (strcmp(w, word) == 0) return true;
  return false;
}

// The source line on which the chunk's own text ends.
int chunk_text_last_line(const Chunk* chunk) {
  String source(chunk->m_text.text, chunk->m_text.length);
  source.RTrim("\r\n\t ");
  return static_cast<int>(chunk->m_start_line + source.TallyNewlines());
}

// Whether the source has the chunk's terminator on a later line than the
// chunk's text.
bool chunk_terminator_below_text(const Chunk* chunk, int text_last_line) {
  return chunk->GetTerminatorLine() > static_cast<unsigned int>(text_last_line);
}

// Puts the blank-line carry record back as it stood before the chunk's
// output was made.
void restore_carry_record(ChunkList* list) {
  list->m_fmt_blank_flag = list->m_fmt_blank_saved_flag;
  memcpy(list->m_fmt_blank_numbers, list->m_fmt_blank_saved, sizeof list->m_fmt_blank_saved);
}

// The text the undo would put in place: the chunk's text and terminator
// written unformatted from the carry record as it stood before the output
// was made. The record is left as it is.
String unformatted_from_saved_record(Chunk* chunk) {
  String text(chunk->m_text.text, chunk->m_text.length);
  ChunkList* list = chunk->m_chunklist;
  if (list == nullptr) return chunk->Unformatted(text, chunk->m_terminator.Str());
  const bool flag = list->m_fmt_blank_flag;
  unsigned int numbers[4];
  memcpy(numbers, list->m_fmt_blank_numbers, sizeof numbers);
  restore_carry_record(list);
  String out = chunk->Unformatted(text, chunk->m_terminator.Str());
  list->m_fmt_blank_flag = flag;
  memcpy(list->m_fmt_blank_numbers, numbers, sizeof numbers);
  return out;
}

// The columns at which the fallback wrapper reads a chunk's tokens when the
// format step writes tabs in its output: a tab between tokens reaches the
// next multiple of the output tab width, as a tab written for a run of
// blanks stands for the blanks up to there. (Read as one column, such a tab would narrow the gap
// at every pass.) Each token's column comes from the chunk's text between
// it and the token before, read once, in order; a token that does not lie
// in the text after the one before keeps its character column, and so does
// the chunk's first token, whose line begins before the chunk.
class TabColumns {
 public:
  TabColumns(const char* text, unsigned long length, long width, bool utf8)
      : m_begin(text), m_end(text != nullptr ? text + length : nullptr), m_width(width), m_utf8(utf8) {}

  long Column(const Token* t, long char_column) {
    const char* p = t->m_text;
    const bool inside = m_begin != nullptr && p >= m_begin && p <= m_end &&
                        t->m_textlen <= static_cast<unsigned long>(m_end - p);
    long column = char_column;
    if (inside && m_at != nullptr && p >= m_at) {
      for (; m_at < p; ++m_at) Step(*m_at, true);
      column = m_pos + 1;
    } else {
      m_pos = char_column - 1;
    }
    m_at = nullptr;
    if (!inside) return column;
    for (m_at = p; m_at < p + t->m_textlen; ++m_at) Step(*m_at, false);
    return column;
  }

 private:
  void Step(char ch, bool between_tokens) {
    if (ch == '\n' || ch == '\r')
      m_pos = 0;
    else if (between_tokens && ch == '\t')
      m_pos = (m_pos / m_width + 1) * m_width;
    else if (!m_utf8 || (static_cast<unsigned char>(ch) & 0xC0) != 0x80)
      ++m_pos;
  }

  const char* m_begin;
  const char* m_end;
  const char* m_at = nullptr;  // where the text after the token before starts
  long m_pos = 0;              // columns before m_at on its line
  long m_width;
  bool m_utf8;
};

}  // namespace

String Formatter::WithLineEnds(const String& text) const {
  if (m_newlineMode == 0) return text;
  const char* nl = NewlineText();
  String out;
  const char* s = text.data();
  unsigned long n = text.length();
  for (unsigned long i = 0; i < n; ++i) {
    if (s[i] == '\r') {
      if (i + 1 < n && s[i + 1] == '\n') ++i;
      out += nl;
    } else if (s[i] == '\n') {
      out += nl;
    } else {
      out.add_char(s[i]);
    }
  }
  return out;
}

bool Chunk::TerminatorNeedsTrailingNewline(const String& terminator) {
  if (terminator.IsEmpty()) return false;
  // A line-break terminator is a line end itself, whether the script's lines
  // end in a line feed, a carriage return or both.
  if (terminator == "\r\n") return false;
  unsigned char first = static_cast<unsigned char>(terminator.data()[0]);
  bool alpha = (first >= 'a' && first <= 'z') || (first >= 'A' && first <= 'Z');
  return alpha || terminator == "/" || terminator.length() > 1;
}

String Chunk::FormattedTerminator(const String& terminator) const {
  if (terminator.IsEmpty()) return String();
  if (!TerminatorNeedsTrailingNewline(terminator)) return terminator;
  String out(newline_of(this));
  out += terminator;
  return out;
}

String Chunk::Unformatted(String text, const String& terminator) {
  ChunkList* list = m_chunklist;
  unsigned int dummy[4] = {0, 0, 0, 0};
  unsigned int* r = list != nullptr ? list->m_fmt_blank_numbers : dummy;
  int minimum = static_cast<int>(r[0]);
  int last_line = static_cast<int>(r[1]);
  int written = static_cast<int>(r[2]);
  unsigned int limit = r[3];
  const char* nl = newline_of(this);

  long a = last_line != 0 ? static_cast<long>(m_start_line) - last_line : 0;
  long n = a > minimum ? a : minimum;
  if (n < 0 || static_cast<unsigned long>(n) > limit) n = static_cast<long>(limit);
  n -= written;
  String out;
  for (long i = 0; i < n; ++i) out += nl;

  text.RTrim("\r\n\t ");
  text = with_line_ends(this, text);
  out += text;

  // Blank lines are carried by source lines: the line on which the chunk's
  // own text ends, whatever the length of the output written for it.
  const int source_last_line = chunk_text_last_line(this);

  String lead = text;
  long skip = lead.LengthEntirelyOf("\r\n\t ");
  String p = lead.Mid(skip > 0 ? skip : 0, 2);
  bool dash_or_hash = p == "--" || (p.length() > 0 && p.data()[0] == '#');
  written = 0;
  // Line ends written so far that stand for source lines up to the
  // terminator's end (see below).
  unsigned int before_terminator_end = 0;
  if (!terminator.IsEmpty()) {
    String formatted = FormattedTerminator(terminator);
    // A line end written before the terminator (one that keeps it out of a
    // line comment, or the one that gives it a line of its own) is not one
    // written after the chunk: the next chunk still gets the line ends it is
    // due after the terminator. Only where the source, too, has the
    // terminator on a later line than the text does it stand for a line
    // end of the source after the text; counted otherwise, `GO` or `/` on a
    // line of its own would gain a blank line after it each time the output
    // is formatted again.
    const bool terminator_below = chunk_terminator_below_text(this, source_last_line);
    bool comment_at_end = dash_or_hash || ends_in_line_comment(text, GetLanguage() == 30);
    if (comment_at_end && formatted.FindOneOf("\r\n") < 0) {
      out += nl;
      if (terminator_below) ++written;
    } else if (formatted.FindOneOf("\r\n") == 0 && terminator_below) {
      ++written;
    }
    // The line ends inside the terminator (the data lines of a PostgreSQL
    // COPY, up to its `\.`) are the source's too.
    written += static_cast<int>(terminator.TallyNewlines());
    before_terminator_end = static_cast<unsigned int>(written);
    last_line = source_last_line;
    out += formatted;
    if (TerminatorNeedsTrailingNewline(terminator)) {
      out += nl;
      ++written;
    }
  } else {
    out += nl;
    if (p == "--" || p == "#")
      last_line = static_cast<int>(m_start_line);
    else
      last_line = source_last_line;
    ++written;
  }
  TplConstants* constants = Side().m_current_formatter != nullptr ? Side().m_current_formatter->GetTplConstants() : nullptr;
  if (constants != nullptr && constants->IsV4Defined("V45_limit_blank_lines")) {
    long l = 1L + constants->GetV4Value("V45_consecutive_blank_line_limit").AsInt();
    limit = l < 0 ? 0u : static_cast<unsigned int>(l);
  } else {
    limit = 1;
  }
  // The next chunk's distance is measured from the line on which this
  // chunk's text ends; the limit is one of line ends after the terminator's
  // end, so the lines up to there are allowed on top of it. Otherwise a
  // terminator below its text (`GO`, `$$` or `;` on a line of its own, a
  // COPY's data) would take the place of a blank line after it, one more
  // at every pass under a small limit.
  r[0] = 1;
  r[1] = static_cast<unsigned int>(last_line);
  r[2] = static_cast<unsigned int>(written);
  r[3] = limit + before_terminator_end;
  return out;
}

bool Chunk::changed_by_wrapping(bool tabs_follow) {
  TplConstants* constants = Side().m_current_formatter != nullptr ? Side().m_current_formatter->GetTplConstants() : nullptr;
  long margin = constants != nullptr ? constants->GetV4Value("V45_right_margin").AsInt() : 0;
  long indent = constants != nullptr ? constants->GetV4Value("V45_indent_size").AsInt() : 0;
  long W = margin != 0 ? 2 * margin : 156;
  long I = indent != 0 ? indent : 3;
  const char* nl = newline_of(this);
  // The tokens are the wrapper's only input; they come from the parse a
  // host makes (autocompletion on), as the engine's do.
  if (m_tokens.IsEmpty() && m_text.length != 0 && m_state.m_state == 0) ParseChunk(true);

  // The carried line ends only: a later chunk gets at least one from the
  // carry record, and a line end more would add a blank line each time the
  // output is formatted again. The carry record ends up as after one line
  // end written after the chunk, the one that follows its terminator.
  String out = Unformatted(String(), String());
  out = out.Left(out.length() - static_cast<unsigned long>(strlen(nl)));
  bool changed = false;
  if (m_tokens.IsEmpty()) {
    out += with_line_ends(this, String(m_text.text, m_text.length));
  } else {
    // L: the source line on which the previous token ends; E: the column of
    // its last character there. A token that holds line ends (a literal or
    // comment over several lines) ends on a later line than it starts, at
    // the width of its last line: the next token on that line keeps the
    // source's gap after it, not one measured from the token's start.
    long L = -1, E = 0, C = 0, G = 0;
    bool K = false;
    bool line_begun = false;  // the previous token's text ends with a line end
    const bool utf8 = EightBitIsUTF8();
    const long tab_width = tabs_follow && constants != nullptr && constants->IsV4Defined("V5") &&
                                   constants->GetV4Value("V45_insert_tabs") == "1"
                               ? std::max(1L, static_cast<long>(constants->GetV4Value("V45_output_tabs").AsInt()))
                               : 0;
    TabColumns tab_columns(m_text.text, m_text.length, tab_width > 0 ? tab_width : 1, utf8);
    for (const Token* t = m_tokens.GetFirst(); t != nullptr; t = t->GetNext(0)) {
      // A token without text (one that autocompletion of a failed parse
      // added) is not in the source: it takes no place and moves no column.
      if (t->m_text == nullptr || t->m_textlen == 0) continue;
      long l = t->m_line, c = static_cast<long>(t->CharCol()), n = static_cast<long>(t->CharSize());
      if (tab_width > 0) c = tab_columns.Column(t, c);
      if (L < 0) L = l;
      if (l > L || (l == L && line_begun)) {
        K = false;
        G = c - 1;
        for (long k = l - L; k > 0; --k) out += nl;
        C = G + n;
      } else if (c < E) {
        // Starts left of the previous token's end: G keeps its value.
      } else {
        G = c - E - 1;
        if (G < 0) G = 0;
        // (Nothing stands before the chunk's first token: a line end there
        // would only add a line before the chunk, again at every format.)
        if (C + G + n > W && C != 0) {
          out += nl;
          changed = true;
          K = true;
          G = 2 * I;
          C = 2 * I + n;
        } else if (K && is_continuation_keyword(t)) {
          if (C != 0) {
            out += nl;
            changed = true;
          }
          G = 2 * I;
          C = 2 * I + n;
        } else {
          C = C + G + n;
        }
      }
      if (G > 0) out.AddFill(' ', static_cast<unsigned long>(G));
      const String text(t->m_text, t->m_textlen);
      out += with_line_ends(this, text);
      const long breaks = text.TallyNewlines();
      L = l + breaks;
      if (breaks == 0) {
        E = c + n - 1;
      } else {
        // The width of the token's last line, which the output holds as the
        // source does, from the start of a line.
        long last = static_cast<long>(text.length());
        while (last > 0 && t->m_text[last - 1] != '\n' && t->m_text[last - 1] != '\r') --last;
        bool error = false;
        const unsigned long tail = static_cast<unsigned long>(text.length()) - static_cast<unsigned long>(last);
        E = static_cast<long>(utf8 ? String::UTF8CharSize(t->m_text + last, tail, &error) : tail);
        C = E;
        K = false;
      }
      line_begun = breaks != 0 && E == 0;
    }
  }
  String terminator = FormattedTerminator(m_terminator.Str());
  const bool comment_at_end =
      !terminator.IsEmpty() && terminator.FindOneOf("\r\n") < 0 && ends_in_line_comment(out, GetLanguage() == 30);
  if (comment_at_end) out += nl;
  out += terminator;
  out += nl;
  // As for the unformatted writer: a line end before the terminator counts
  // as one written after the chunk where the source, too, has the
  // terminator below the text, and so do the line ends inside it.
  if (m_chunklist != nullptr && !terminator.IsEmpty()) {
    unsigned int& written = m_chunklist->m_fmt_blank_numbers[2];
    const bool before = comment_at_end || terminator.FindOneOf("\r\n") == 0;
    const unsigned int counted_before = written;
    if (before && chunk_terminator_below_text(this, chunk_text_last_line(this))) ++written;
    written += static_cast<unsigned int>(m_terminator.Str().TallyNewlines());
    // As there, too, the limit for the next chunk allows those on top.
    m_chunklist->m_fmt_blank_numbers[3] += written - counted_before;
  }
  Texts().m_formatted_text = out;
  return changed;
}

bool Chunk::VerifyFormattedTextAndUndoWhenBad() {
  // A SQL*Plus command is compared as every other statement is: a line
  // break put into it cuts it in two, which the comparison finds.
  long long start = StepClockNow();
  // Options 14: comments compare by content, "$" texts with white-space
  // runs as one (the comparison ignores the remaining bit).
  const unsigned int options = 14;
  const Token* source = nullptr;
  const Token* formatted = nullptr;
  int source_kind = 0, formatted_kind = 0;
  if (!IsFormattableStatement() && !CanBeParsed()) {
    // A statement that is never deep-parsed has no tokens, nor has a cut of
    // its output: the comparison would find any two such texts equal. Its
    // output is the unformatted writer's, exactly, or it differs.
    if (Texts().m_formatted_text == unformatted_from_saved_record(this)) return true;
  } else if (CompareWithSQLAndTerminator(Texts().m_formatted_text.data(), options, source, formatted, source_kind,
                                         formatted_kind)) {
    return true;
  }
  String full;
  if (source != nullptr || formatted != nullptr) {
    String source_text, formatted_text;
    if (source != nullptr) source_text = String(source->m_text, source->m_textlen);
    if (formatted != nullptr) formatted_text = String(formatted->m_text, formatted->m_textlen);
    full.printf(
        "SQL Compare difference:\n  SOURCE line %d, column %d, id %d, value '%s'\n  FORMATTED line %d, column %d, id "
        "%d, value '%s'",
        source != nullptr ? static_cast<int>(source->m_line) : 0,
        source != nullptr ? static_cast<int>(source->CharCol()) : 0, source_kind, source_text.data(),
        formatted != nullptr ? static_cast<int>(formatted->m_line) : 0,
        formatted != nullptr ? static_cast<int>(formatted->CharCol()) : 0, formatted_kind, formatted_text.data());
  } else {
    // Not comparable token by token (another terminator, more than one
    // statement, ...): show where the texts part ways.
    String input(m_text.text, m_text.length);
    input += FormattedTerminator(m_terminator.Str());
    CStreamCompare stream;
    full = stream.FindDifferences(input, Texts().m_formatted_text, 5);
    if (full.IsEmpty()) full = "(difference location not found)";
  }
  Message* message = new Message();
  message->m_text = full;
  message->m_onelinetext = Message::Lookup(MSGTXT_DIFFERENCES_FOUND);
  message->m_severity = Message::SEV_INFO;
  message->m_type = Message::TYPE_FORMATTER;
  message->m_source = "formatter";
  Side().m_formatting_messages.AddTail(message);
  CTimings::FindInstance()->AddStep(CTimings::FORMATTER_DIFF, StepClockNow() - start,
                                    static_cast<long long>(m_text.length));
  if (m_chunklist != nullptr) restore_carry_record(m_chunklist);
  Texts().m_formatted_text = Unformatted(String(m_text.text, m_text.length), m_terminator.Str());
  return false;
}

}  // namespace ZK7NS
