// Stream comparison of an input text and its formatted form: normalised
// reading (one blank between words, no other white space, a blank between a
// digit and a letter after it), the difference report and its context lines.
#include "analysis/stream_compare.h"

#include "base/app_services.h"

using ZK7NSRK::String;

namespace {

// Compares two texts as streams of normalised characters and writes a readable block for each
// place where they differ. Each text has a Reader, from which get_ch delivers one character at a
// time with layout reduced to single blanks between words. check_file_differences walks both
// readers in step, has append_difference describe a mismatch, then moves both on to a semicolon.
// The readers keep state between calls, so start_reading must run before a new text is read.
const char kAts[] = "@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@\n";
const char kFrame[] = "@                                                                @\n";
constexpr unsigned long kBlockWidth = 66;

bool is_alnum(int c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_digit(int c) { return c >= '0' && c <= '9'; }
bool is_letter(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_skipped(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f' || (c >= 1 && c <= 4); }
int upper(int c) { return c >= 'a' && c <= 'z' ? c - 32 : c; }

// Line and column (both from 1) of the character at index `length`.
struct TextPlace {
  unsigned long line;
  unsigned long column;
};
TextPlace find_err_location(const char* text, unsigned long length) {
  TextPlace p{1, 0};
  long line_start = -1;
  for (unsigned long i = 0; i < length && text[i] != 0; ++i)
    if (text[i] == '\n') {
      ++p.line;
      line_start = static_cast<long>(i);
    }
  p.column = static_cast<unsigned long>(static_cast<long>(length) - line_start);
  return p;
}

// A header line filled up with "@" to the block's width.
void append_header(String& report, const char* format, unsigned long line, unsigned long column) {
  String h;
  h.printf(format, line, column);
  // A header already as wide as the block is left uncut; the test also keeps the unsigned
  // subtraction from wrapping.
  if (h.length() < kBlockWidth) h.AddFill('@', kBlockWidth - h.length());
  report += h;
  report += "\n";
}

// The caret stands under the given column, counted from 1: column 3 gives two dashes, then the
// caret. A marker beyond 50 characters is not shortened, and the line closing a note takes the
// marker's length.
void append_marker(String& out, unsigned long column, const String& note) {
  String marker;
  if (column > 1) marker.AddFill('-', column - 1);
  marker += "^--";
  if (marker.length() < 50) marker.AddFill('-', 50 - marker.length());
  out += "\n";
  out += marker;
  if (!note.IsEmpty()) {
    out += "\n";
    out += note;
    out += "\n";
    out.AddFill('-', marker.length());
    out += "\n";
  }
}

}  // namespace

// Both readers start on an empty text, so asking for a character before any comparison gives 0
// instead of following an unset pointer.
CStreamCompare::CStreamCompare() {
  start_reading(m_in, "");
  start_reading(m_out, "");
}

// Keeps the pointer and copies nothing, so the text must stay alive for as long as the reader is
// used.
void CStreamCompare::start_reading(Reader& r, const char* text) {
  r.start = text;
  r.pos = text;
  r.consumed = nullptr;
  r.word = false;
  r.last = 0;
  r.pending = false;
}

int CStreamCompare::get_ch(Reader& r) {
  // Delivers the letter held back when a blank was put between it and the digit before it.
  if (r.pending) {
    r.pending = false;
    return r.last;
  }
  // The position stays on the terminator, so further calls keep returning 0.
  if (*r.pos == 0) return 0;
  bool skipped = false;
  while (is_skipped(static_cast<unsigned char>(*r.pos))) {
    ++r.pos;
    skipped = true;
  }
  int c = static_cast<unsigned char>(*r.pos);
  if (is_alnum(c)) {
    if (skipped && r.word) {
      // Without this the next call would see a letter right after a digit and add a second blank.
      // With it "1 a" and "1a" both read as 1, blank, a.
      if (is_digit(r.last)) r.last = c;
      return ' ';
    }
    if (!skipped && is_letter(c) && is_digit(r.last)) {
      r.consumed = r.pos++;
      r.last = c;
      r.pending = true;
      return ' ';
    }
    r.word = true;
    r.consumed = r.pos++;
    r.last = c;
    return c;
  }
  // White space beside a character that is not a letter or digit vanishes: "a , b" reads like
  // "a,b".
  r.word = false;
  if (c == 0) return 0;
  r.consumed = r.pos++;
  r.last = c;
  return c;
}

String CStreamCompare::FindDifferences(const String& input, const String& formatted, int max) {
  m_in.last = m_out.last = 0;
  m_in.pending = m_out.pending = false;
  return check_file_differences(input, formatted, max);
}

void CStreamCompare::append_difference(String& report, int number) {
  report.printf("\nZK7 v%-20.20s\n", ZK7NS::AppServices::GetVersion().c_str());
  report += kAts;
  report += kFrame;
  if (number == 0) {
    report += "@       CONTENT DIFFERENCE FOUND BETWEEN OUTPUT AND INPUT        @\n";
    report += "@          (this is a formatter error, please report)            @\n";
  } else {
    report += "@       NEXT CONTENT DIFFERENCE                                  @\n";
  }
  report += kFrame;
  // pos is already beyond the character taken, so the place comes from consumed. A blank made from
  // white space leaves consumed alone, and the report then points at the end of the word before
  // it.
  unsigned long in_at = m_in.consumed != nullptr ? static_cast<unsigned long>(m_in.consumed - m_in.start) : 0;
  unsigned long out_at = m_out.consumed != nullptr ? static_cast<unsigned long>(m_out.consumed - m_out.start) : 0;
  TextPlace in_place = find_err_location(m_in.start, in_at);
  TextPlace out_place = find_err_location(m_out.start, out_at);
  append_header(report, "@@@@@@@@@@@@@  INPUT FILE  @LINE %lu  COL %lu ", in_place.line, in_place.column);
  report += "@\n";
  report += ShowLocation(m_in.start, in_at, 5, 3, String());
  report += "@\n";
  append_header(report, "@@@@@@@@@@@@@  FORMATTED FILE  @LINE %lu  COL  %lu ", out_place.line, out_place.column);
  report += "@\n";
  report += ShowLocation(m_out.start, out_at, 5, 3, String());
  report += "@\n";
  report += "@@@@@@@@@@@@@  END OF DIFFERENCE, resyncing on ';'  @@@@@@@@@@@@@@\n\n";
}

String CStreamCompare::check_file_differences(const char* input, const char* formatted, int max) {
  String report;
  int count = 0;
  // Every comparison starts from a clean state, word marks included, so a
  // reused object reads its new texts as a fresh one would.
  start_reading(m_in, input != nullptr ? input : "");
  start_reading(m_out, formatted != nullptr ? formatted : "");
  int c1 = get_ch1(), c2 = get_ch2();
  for (;;) {
    // The limit is tested before comparing goes on, so once max differences are reported the rest
    // of the texts is not compared.
    if (count >= max) {
      report.printf("\n@@@@@@@@@@  QUITTING, more than %d differences found @@@@@@@@@@@@@@\n", max);
      return report;
    }
    while (upper(c1) == upper(c2)) {
      if (c1 == 0 && c2 == 0) {
        if (count > 0) report += "\n\n@@@@@@@@@@@@@@@@  NO FURTHER DIFFERENCES FOUND  @@@@@@@@@@@@@@@@@@\n";
        return report;
      }
      c1 = get_ch1();
      c2 = get_ch2();
    }
    append_difference(report, count);
    ++count;
    while (c1 != ';' && c1 != 0) c1 = get_ch1();
    while (c2 != ';' && c2 != 0) c2 = get_ch2();
    // Normally both sides now stand on a semicolon and compare equal, so "a;b" against "x;b" gives
    // one difference. If either text ran out, both are set to the end, so the other's remainder is
    // not reported as a further difference.
    if (c1 == 0 || c2 == 0) c1 = c2 = 0;
  }
}

String CStreamCompare::ShowLocation(const char* text, unsigned long offset, int before, int after, String note) {
  String out;
  if (text == nullptr) return out;
  unsigned long size = 0;
  while (text[size] != 0) ++size;
  // A position past the end is moved to the terminator, which keeps the backward scan inside the
  // text.
  if (offset > size) offset = size;
  // The line feeds before the position: the first at or before the offset
  // begins the position's line; the output starts at the last one found.
  long line_start = -1;  // index of the line feed before the position's line
  long from = 0;
  long i = static_cast<long>(offset);
  int found = 0;
  while (found < before && i >= 0) {
    if (text[i] == '\n') {
      if (found == 0) line_start = i;
      from = i;
      ++found;
    }
    --i;
  }
  // Fewer line feeds than asked for means the text's beginning is near enough to start there.
  if (found < before) from = 0;
  unsigned long column = static_cast<unsigned long>(static_cast<long>(offset) - line_start);
  bool reached = false, marked = false;
  int lines_after = -1;  // line feeds copied after the position's line ended
  long last_line_start = from;
  for (unsigned long k = static_cast<unsigned long>(from); k < size; ++k) {
    char c = text[k];
    if (k == offset) reached = true;
    // The marker goes in before the line feed is copied, since append_marker begins a line of its
    // own and this line feed then ends it.
    if (c == '\n' && reached && !marked) {
      append_marker(out, column, note);
      marked = true;
    }
    unsigned char u = static_cast<unsigned char>(c);
    // Each byte gives exactly one character, a tab included, so the caret's column, counted in
    // bytes, still fits the line above.
    out.AddFill(c == '\t' || u < 5 || u >= 128 ? ' ' : c, 1);
    if (c == '\n') {
      last_line_start = static_cast<long>(k);
      // The line feed ending the marked line raises the count from -1 to 0, so after = 3 copies
      // three whole lines more.
      if (marked && ++lines_after >= after) {
        out += "\n";
        return out;
      }
    }
  }
  // A position on a last line without a line feed never reaches the marker step in the loop and
  // gets its caret here.
  append_marker(out, !marked ? column : static_cast<unsigned long>(static_cast<long>(size) - last_line_start - 1), note);
  out += "\n";
  return out;
}
