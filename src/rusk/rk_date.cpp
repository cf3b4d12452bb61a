// Time, Hour and Date: conversions, parsing, printing and calendar arithmetic.
// Parsing and printing classify bytes by ASCII only, whatever the locale.
#include "rusk/rk_date.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

namespace ZK7NSRK {

// Converts, parses, prints and computes with three one-number values: Time holds epoch seconds,
// Hour holds HHMMSSCC and Date holds YYYYMMDD. A value of 0 means empty for Time and Date; Hour
// uses -1, since midnight is 0 there. Text is read by parse_walk into Fields seeded from a base
// moment, then range-checked and packed; printing unpacks the value into Fields for print_fields.
// Time goes through the C library's local time zone, while Date has its own day-number arithmetic.
// The bias below is shared state: SetBase writes it and now() adds it, so the current Hour and
// Date move with it too.
int Time::bias = 0;

namespace {

// The month tables are indexed from 0 and stored in upper case. Both matter elsewhere: parse_walk
// folds its input to upper case before comparing, and append_name only lowers letters, so a
// lower-case entry would neither match nor print capitalised. Abbreviations must be three letters
// long, because the parser collects no more than three.
char const* const kFullEn[12] = {"JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
                                 "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};
char const* const kShortEn[12] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                  "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
char const* const kFullNe[12] = {"JANUARI", "FEBRUARI", "MAART",     "APRIL",   "MEI",      "JUNI",
                                 "JULI",    "AUGUSTUS", "SEPTEMBER", "OKTOBER", "NOVEMBER", "DECEMBER"};
char const* const kShortNe[12] = {"JAN", "FEB", "MAR", "APR", "MEI", "JUN",
                                  "JUL", "AUG", "SEP", "OKT", "NOV", "DEC"};
char const* const kFullFr[12] = {"JANVIER", "FEVRIER", "MARS",      "AVRIL",   "MAI",      "JUIN",
                                 "JUILLET", "AOUT",    "SEPTEMBRE", "OCTOBRE", "NOVEMBRE", "DECEMBRE"};
char const* const kShortFr[12] = {"JAN", "FEV", "MAR", "AVR", "MAI", "JUN",
                                  "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

inline bool is_digit(char c) { return c >= '0' && c <= '9'; }
inline bool is_alpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
inline bool is_alnum(char c) { return is_digit(c) || is_alpha(c); }
inline char to_upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }
inline char to_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

bool ascii_iequal(char const* a, char const* b) {
  for (; *a != 0 && *b != 0; ++a, ++b)
    if (to_upper(*a) != to_upper(*b)) return false;
  // The loop also stops when one string ends first, so this last comparison is what tells "FR"
  // from "FRA": there it compares the end of one with 'A' and gives false.
  return *a == *b;
}

// 0 English, 1 Dutch, 2 French, read from LANGUAGE on every use.
int month_language() {
  char const* lang = getenv("LANGUAGE");
  // The whole value must match, in either case: "fr" selects French, but "fr_FR" falls through to
  // English, as does an unset variable.
  if (lang == nullptr) return 0;
  if (ascii_iequal(lang, "NE")) return 1;
  if (ascii_iequal(lang, "FR")) return 2;
  return 0;
}

long now() { return static_cast<long>(time(nullptr)) + Time::bias; }

// Years given to setters: 1900 to 2099 as they are, others in a window at 36.
int setter_year(unsigned y) {
  // For example 2024 stays 2024, 35 becomes 2035, 36 becomes 1936 and 126, counted from 1900,
  // becomes 2026.
  if (y >= 1900 && y <= 2099) return static_cast<int>(y);
  return y < 36 ? static_cast<int>(2000 + y) : static_cast<int>(1900 + y);
}

// mktime decides daylight saving itself: a flag taken over from another
// moment would move the result by an hour across the season change.
long make_time(struct tm* tm) {
  tm->tm_isdst = -1;
  time_t t = mktime(tm);
  // mktime reports failure as -1; it is turned into 0, the empty value of Time. Fields outside
  // their range are not a failure: mktime carries them over, so 31 April comes out as 1 May.
  return t == static_cast<time_t>(-1) ? 0 : static_cast<long>(t);
}

// Unlike struct tm, the year is the full number and the month runs from 1 to 12. The parser
// overwrites just the fields it finds, so what the caller puts in beforehand serves as the
// default.
struct Fields {
  int y, mo, d, h, mi, s;
};

// Reads up to width digits into *v; a letter is an error. Returns false on
// error; leaves *v alone when nothing was read.
bool read_number(char const*& t, int width, int* v) {
  // t is a reference, so the caller's position moves past the digits. Stopping at width is what
  // splits unseparated text: "20240315" under YYYYMMDD gives 2024, 3 and 15.
  int n = 0;
  int count = 0;
  while (count < width && *t != 0) {
    if (is_digit(*t)) {
      n = n * 10 + (*t - '0');
      ++count;
      ++t;
    } else if (is_alpha(*t)) {
      // A letter is an error only while digits are still wanted. "15MAR" passes for a two-digit
      // day because reading stops after the 5, whereas "5MAR" fails at the M.
      return false;
    } else {
      break;
    }
  }
  if (count > 0) *v = n;
  return true;
}

// Walks the format over the text, filling the fields it finds. Repeated
// format letters act as one field. Returns false on an error.
bool parse_walk(char const* format, char const* text, bool time_fields, bool time_years, Fields* f) {
  char const* t = text;
  char prev = 0;
  // Either string may end first without an error; fields not reached keep their seeded values.
  // prev is updated in the loop header so that a continue updates it as well.
  for (char const* p = format; *p != 0 && *t != 0; prev = *p, ++p) {
    char c = *p;
    // Non-letters in the format are skipped without being compared with the text, so "YYYY-MM-DD"
    // also accepts "2024/03/15". They do reset prev, so a letter repeated after a separator starts
    // a new field.
    if (c == prev || !is_alpha(c)) continue;
    // Case matters: M is the month and m the minute. For a Date the letters h, m and s are not
    // fields and consume no text.
    bool field = c == 'D' || c == 'M' || c == 'Y' || (time_fields && (c == 'h' || c == 'm' || c == 's'));
    if (!field) continue;
    while (*t != 0 && !is_alnum(*t)) ++t;
    switch (c) {
      case 'D':
        if (!read_number(t, 2, &f->d)) return false;
        break;
      case 'M':
        if (is_alpha(*t)) {
          // The fourth byte stays zero and ends the string for strcmp. At most three letters are
          // consumed from the text.
          char name[4] = {0, 0, 0, 0};
          int count = 0;
          while (count < 3 && *t != 0) {
            if (is_alpha(*t)) {
              name[count++] = to_upper(*t++);
            } else if (is_digit(*t)) {
              return false;
            } else {
              break;
            }
          }
          // An unknown name does not fail here; the 0 is refused by the month range check in the
          // Time and Date constructors. The names compared follow the language selected at that
          // moment.
          f->mo = 0;  // invalid unless a name matches
          for (unsigned i = 0; i < 12; ++i)
            if (strcmp(name, Time::get_abbreviated_month(i)) == 0) {
              f->mo = static_cast<int>(i) + 1;
              break;
            }
        } else if (!read_number(t, 2, &f->mo)) {
          return false;
        }
        break;
      case 'Y': {
        // The -1 separates "no digits read" from a year written as 0, which means 2000. Other
        // examples: 35 gives 2035, 36 gives 1936, and 100 gives 2000 for a Time but stays 100 for
        // a Date.
        int v = -1;
        if (!read_number(t, 4, &v)) return false;
        if (v >= 0) {
          if (v <= 35)
            f->y = 2000 + v;
          else if (v <= (time_years ? 100 : 99))
            f->y = 1900 + v;
          else
            f->y = v;
        }
        break;
      }
      case 'h':
        if (!read_number(t, 2, &f->h)) return false;
        // Hour 24 becomes midnight of the same day; the date is not moved on.
        if (f->h == 24) f->h = 0;
        break;
      case 'm':
        if (!read_number(t, 2, &f->mi)) return false;
        break;
      case 's':
        if (!read_number(t, 2, &f->s)) return false;
        break;
    }
  }
  return true;
}

void append_number(String& out, char const* format, long v) {
  char buf[32];
  snprintf(buf, sizeof buf, format, v);
  out += buf;
}

// The month name for a 1-based month, or null when there is none.
char const* month_name(int mo, bool full) {
  // Out-of-range months give null, which append_name takes as nothing to print, so a bad month
  // leaves a gap in the output instead of indexing outside the tables.
  if (mo < 1 || mo > 12) return nullptr;
  return full ? Time::get_full_month(static_cast<unsigned>(mo - 1))
              : Time::get_abbreviated_month(static_cast<unsigned>(mo - 1));
}

// Appends a month name: case 0 as stored, 1 capitalised, 2 lower case.
void append_name(String& out, char const* name, int how) {
  if (name == nullptr) return;
  for (int i = 0; name[i] != 0; ++i) {
    // With "MARCH" as stored, form 1 gives "March" and form 2 gives "march".
    char c = name[i];
    if (how == 2 || (how == 1 && i > 0)) c = to_lower(c);
    out.add_char(c);
  }
}

inline bool at(char const* p, char const* form) { return strncmp(p, form, strlen(form)) == 0; }

// Formats fields by the print forms; the time-of-day forms only when
// time_forms is true.
String print_fields(char const* format, const Fields& f, bool time_forms) {
  String out;
  if (format == nullptr) return out;
  // The order of the tests is essential: a longer form must be tried before its own prefix, or
  // "MMMM" would be printed as two month numbers. Each branch advances p by the length it matched.
  // Letters of a form are replaced wherever they stand, so "Day" on the 15th prints as "15ay".
  for (char const* p = format; *p != 0;) {
    if (at(p, "YYYY")) {
      append_number(out, "%4.4ld", f.y);
      p += 4;
    } else if (at(p, "YY")) {
      append_number(out, "%2.2ld", f.y % 100);
      p += 2;
    } else if (at(p, "MMMM")) {
      append_name(out, month_name(f.mo, true), 0);
      p += 4;
    } else if (at(p, "Mmmm")) {
      append_name(out, month_name(f.mo, true), 1);
      p += 4;
    } else if (at(p, "MMM")) {
      append_name(out, month_name(f.mo, false), 0);
      p += 3;
    } else if (at(p, "Mmm")) {
      append_name(out, month_name(f.mo, false), 1);
      p += 3;
    } else if (at(p, "MM")) {
      append_number(out, "%2.2ld", f.mo);
      p += 2;
    } else if (at(p, "M")) {
      append_number(out, "%ld", f.mo);
      p += 1;
    } else if (at(p, "mmmm")) {
      append_name(out, month_name(f.mo, true), 2);
      p += 4;
    } else if (at(p, "mmm")) {
      append_name(out, month_name(f.mo, false), 2);
      // The three- and four-letter lower-case month forms have to be tested before the minute
      // forms, which would otherwise take their first two letters.
      p += 3;
    } else if (time_forms && at(p, "mm")) {
      append_number(out, "%2.2ld", f.mi);
      p += 2;
    } else if (time_forms && at(p, "m")) {
      append_number(out, "%ld", f.mi);
      p += 1;
    } else if (at(p, "DD")) {
      append_number(out, "%2.2ld", f.d);
      p += 2;
    } else if (at(p, "D")) {
      append_number(out, "%ld", f.d);
      p += 1;
    } else if (time_forms && at(p, "hh")) {
      append_number(out, "%2.2ld", f.h);
      p += 2;
    } else if (time_forms && at(p, "h")) {
      append_number(out, "%ld", f.h);
      p += 1;
    } else if (time_forms && at(p, "ss")) {
      append_number(out, "%2.2ld", f.s);
      p += 2;
    } else if (time_forms && at(p, "s")) {
      append_number(out, "%ld", f.s);
      p += 1;
    } else {
      // Whatever starts no form is copied, including a single Y and, when time_forms is false, the
      // letters h, m and s.
      out.add_char(*p++);
    }
  }
  return out;
}

String number_string(char const* format, long v) {
  String out;
  append_number(out, format, v);
  return out;
}

}  // namespace

// ---------------------------------------------------------------- Time

Time::Time(long v) : m_value(v == 1 ? now() : v) {}

Time::Time(unsigned y, unsigned mo, unsigned d, unsigned h, unsigned mi, unsigned s) : m_value(0) {
  Set(y, mo, d, h, mi, s);
}

// Starts from the current moment so that SetHour has a date to keep: the result is the given time
// of day today.
Time::Time(unsigned h, unsigned mi, unsigned s) : m_value(now()) { SetHour(h, mi, s); }

// The time of day stays that of the current moment, and just the date is replaced.
Time::Time(const Date& date) : m_value(now()) {
  SetDate(static_cast<unsigned>(date.GetYear()), static_cast<unsigned>(date.GetMonth()),
          static_cast<unsigned>(date.GetDay()));
}

Time::Time(const Hour& hour) : m_value(now()) {
  SetHour(static_cast<unsigned>(hour.GetHour()), static_cast<unsigned>(hour.GetMinute()),
          static_cast<unsigned>(hour.GetSecond()));
}

Time::Time(char const* format, char const* text) : Time(format, text, Time()) {}

// The value stays 0 until the last statement, so each early return leaves an empty Time. A valid
// base supplies the fields that the text leaves out, and an empty text then yields the base's own
// fields.
Time::Time(char const* format, char const* text, const Time& base) : m_value(0) {
  if (format == nullptr) format = "";
  if (text == nullptr) text = "";
  struct tm start;
  if (base.IsValid()) {
    if (!base.local(&start)) return;
  } else {
    if (*text == 0) return;
    time_t t = static_cast<time_t>(now());
    if (localtime_r(&t, &start) == nullptr) return;
    // Without a base, missing date fields come from today and missing time fields are zero:
    // "14:30" under "hh:mm" means today at 14:30:00.
    start.tm_hour = start.tm_min = start.tm_sec = 0;
  }
  Fields f = {start.tm_year + 1900, start.tm_mon + 1, start.tm_mday, start.tm_hour, start.tm_min, start.tm_sec};
  if (!parse_walk(format, text, true, true, &f)) return;
  // The day is checked against 31 and not against its month, so 31 April passes and make_time
  // turns it into 1 May.
  if (f.s < 0 || f.s >= 60 || f.mi < 0 || f.mi >= 60 || f.h < 0 || f.h >= 24 || f.y < 1970 || f.y > 2035 ||
      f.mo < 1 || f.mo > 12 || f.d < 1 || f.d > 31)
    return;
  struct tm tm;
  memset(&tm, 0, sizeof tm);
  tm.tm_year = f.y - 1900;
  tm.tm_mon = f.mo - 1;
  tm.tm_mday = f.d;
  tm.tm_hour = f.h;
  tm.tm_min = f.mi;
  tm.tm_sec = f.s;
  m_value = make_time(&tm);
}

bool Time::local(struct tm* out) const {
  time_t t = static_cast<time_t>(m_value);
  return localtime_r(&t, out) != nullptr;
}

// Replaces the whole value and does not look at the old one. Hour 24 is taken as 0 of the same
// day, and out-of-range fields are carried over by mktime.
void Time::Set(unsigned y, unsigned mo, unsigned d, unsigned h, unsigned mi, unsigned s) {
  struct tm tm;
  memset(&tm, 0, sizeof tm);
  tm.tm_mday = static_cast<int>(d);
  tm.tm_mon = static_cast<int>(mo) - 1;
  tm.tm_year = setter_year(y) - 1900;
  tm.tm_hour = h == 24 ? 0 : static_cast<int>(h);
  tm.tm_min = static_cast<int>(mi);
  tm.tm_sec = static_cast<int>(s);
  m_value = make_time(&tm);
}

// A negative argument means that the field keeps its present value. The result is normalised after
// each call, so the order of single setters matters: SetMonth(2) on 31 January 2024 gives 2 March,
// and a later SetDay works on March. SetDate changes the three date fields in one step and avoids
// that.
void Time::set_fields(int y, int mo, int d, int h, int mi, int s) {
  struct tm tm;
  if (!local(&tm)) {
    m_value = 0;
    return;
  }
  if (y >= 0) tm.tm_year = setter_year(static_cast<unsigned>(y)) - 1900;
  if (mo >= 0) tm.tm_mon = mo - 1;
  if (d >= 0) tm.tm_mday = d;
  if (h >= 0) tm.tm_hour = h == 24 ? 0 : h;
  if (mi >= 0) tm.tm_min = mi;
  if (s >= 0) tm.tm_sec = s;
  m_value = make_time(&tm);
}

namespace {
// Field arguments are unsigned; values too large for the broken-down time
// are clamped so that the conversion fails cleanly instead of wrapping.
inline int field(unsigned v) { return v > 1000000u ? 1000000 : static_cast<int>(v); }
}  // namespace

// The clamp in field() also keeps a huge unsigned value from turning negative, which set_fields
// would read as "leave this field alone".
void Time::SetDate(unsigned y, unsigned mo, unsigned d) { set_fields(field(y), field(mo), field(d), -1, -1, -1); }
void Time::SetHour(unsigned h, unsigned mi, unsigned s) { set_fields(-1, -1, -1, field(h), field(mi), field(s)); }
void Time::SetYear(unsigned y) { set_fields(field(y), -1, -1, -1, -1, -1); }
void Time::SetMonth(unsigned mo) { set_fields(-1, field(mo), -1, -1, -1, -1); }
void Time::SetDay(unsigned d) { set_fields(-1, -1, field(d), -1, -1, -1); }
void Time::SetHour(unsigned h) { set_fields(-1, -1, -1, field(h), -1, -1); }
void Time::SetMinute(unsigned mi) { set_fields(-1, -1, -1, -1, field(mi), -1); }
void Time::SetSecond(unsigned s) { set_fields(-1, -1, -1, -1, -1, field(s)); }
void Time::SetToNow() { m_value = now(); }

// Measured against the real clock and not now(), so an earlier bias is not added in again. With
// the clock at 1000 and a base of 1600 the bias is 600, and ten seconds later now() gives 1610.
void Time::SetBase(const Time& base) { bias = static_cast<int>(base.m_value - static_cast<long>(time(nullptr))); }

// As in most of the getters below, an empty Time gives 0 and a failed conversion gives -1.
int Time::GetYear() const {
  struct tm tm;
  if (m_value == 0) return 0;
  return local(&tm) ? tm.tm_year + 1900 : -1;
}
int Time::GetMonth() const {
  struct tm tm;
  if (m_value == 0) return 0;
  return local(&tm) ? tm.tm_mon + 1 : -1;
}
int Time::GetDay() const {
  struct tm tm;
  if (m_value == 0) return 0;
  return local(&tm) ? tm.tm_mday : -1;
}
int Time::GetHour() const {
  struct tm tm;
  if (m_value == 0) return 0;
  return local(&tm) ? tm.tm_hour : -1;
}
int Time::GetMinute() const {
  struct tm tm;
  if (m_value == 0) return 0;
  return local(&tm) ? tm.tm_min : -1;
}
int Time::GetSecond() const {
  struct tm tm;
  if (m_value == 0) return 0;
  return local(&tm) ? tm.tm_sec : -1;
}
int Time::GetDayOfWeek() const {
  struct tm tm;
  // An empty Time gives -1 here because 0 is a real answer, Sunday.
  if (m_value == 0) return -1;
  return local(&tm) ? tm.tm_wday : -1;
}
int Time::GetDayOfYear() const {
  struct tm tm;
  if (m_value == 0) return 0;
  return local(&tm) ? tm.tm_yday + 1 : -1;
}
int Time::GetWeekOfYear() const {
  struct tm tm;
  if (m_value == 0 || !local(&tm)) return -1;
  int w = tm.tm_wday;
  int y = tm.tm_yday;
  // The 700 is a multiple of 7 that keeps the left side of the remainder positive, as y can reach
  // 365.
  int a = (w - y + 700) % 7;  // weekday of 1 January
  int week = y / 7;
  // Weeks start on Monday. The first step counts the week of 1 January when that day is Monday to
  // Thursday, the second adds one once the weekday has wrapped past that of 1 January, and the
  // third puts Sunday back into the week it ends. Sunday 7 January 2024 has a = 1 and y = 6: 0,
  // then 1, 2 and finally 1. Friday 1 January 2021 gives 0.
  if (a >= 1 && a <= 4) ++week;
  if (w < a) ++week;
  if (w == 0) --week;
  return week;
}

// Failure gives 0, the same number as midnight. The emptiness of the value is not checked here or
// in the As functions that return numbers below; the string versions ask IsValid first.
long Time::AsSecondsOfTheDay() const {
  struct tm tm;
  if (!local(&tm)) return 0;
  return tm.tm_hour * 3600L + tm.tm_min * 60L + tm.tm_sec;
}
long Time::AsYYYYMMDD() const {
  struct tm tm;
  if (!local(&tm)) return 0;
  return (tm.tm_year + 1900) * 10000L + (tm.tm_mon + 1) * 100L + tm.tm_mday;
}
// Taking the remainder drops leading zeros: 15 January 2005 gives 50115. The string version
// therefore pads to six digits and returns "050115".
long Time::AsYYMMDD() const { return AsYYYYMMDD() % 1000000; }
long Time::AsHHMMSS() const {
  struct tm tm;
  if (!local(&tm)) return 0;
  return tm.tm_hour * 10000L + tm.tm_min * 100L + tm.tm_sec;
}
// The value has whole seconds, so the hundredths are 00.
long Time::AsHHMMSSCC() const { return AsHHMMSS() * 100; }

String Time::AsStringYYYYMMDD() const { return IsValid() ? number_string("%ld", AsYYYYMMDD()) : String(); }
String Time::AsStringYYMMDD() const { return IsValid() ? number_string("%6.6ld", AsYYMMDD()) : String(); }
String Time::AsStringHHMMSS() const { return IsValid() ? number_string("%6.6ld", AsHHMMSS()) : String(); }
String Time::AsStringHHMMSSCC() const { return IsValid() ? number_string("%8.8ld", AsHHMMSSCC()) : String(); }

// An empty Time prints as a group of zeros in the same layout, not as an empty string.
String Time::GetEuDateTimeGroup() const {
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  struct tm tm;
  if (m_value != 0 && local(&tm)) {
    y = tm.tm_year + 1900;
    mo = tm.tm_mon + 1;
    d = tm.tm_mday;
    h = tm.tm_hour;
    mi = tm.tm_min;
    s = tm.tm_sec;
  }
  char buf[80];
  snprintf(buf, sizeof buf, "%4.4d/%2.2d/%2.2d  %2.2d:%2.2d:%2.2d", y, mo, d, h, mi, s);
  return String(buf);
}

struct tm* Time::GetLocalTm(struct tm* out) const {
  time_t t = static_cast<time_t>(m_value);
  // Without a buffer the result is the C library's own static one, which later calls overwrite; a
  // caller that keeps the result or runs beside other threads has to pass out.
  if (out == nullptr) return localtime(&t);
  return localtime_r(&t, out);
}

struct tm* Time::GetGmtTm(struct tm* out) const {
  time_t t = static_cast<time_t>(m_value);
  if (out == nullptr) return gmtime(&t);
  return gmtime_r(&t, out);
}

String Time::Print(char const* format) const {
  struct tm tm;
  if (m_value == 0 || !local(&tm)) return String();
  Fields f = {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
  return print_fields(format, f, true);
}

int Time::GetDisplayLen(char const* format) { return format == nullptr ? 0 : static_cast<int>(strlen(format)); }

char const* Time::get_full_month(unsigned i) {
  // The index is zero-based, and one beyond 11 gives an empty string, not null. The pointers refer
  // to static tables and must not be freed.
  if (i > 11) return "";
  switch (month_language()) {
    case 1:
      return kFullNe[i];
    case 2:
      return kFullFr[i];
    default:
      return kFullEn[i];
  }
}

char const* Time::get_abbreviated_month(unsigned i) {
  if (i > 11) return "";
  switch (month_language()) {
    case 1:
      return kShortNe[i];
    case 2:
      return kShortFr[i];
    default:
      return kShortEn[i];
  }
}

// ---------------------------------------------------------------- Hour

Hour::Hour(long v) : m_value(-1) {
  // A 0 leaves the Hour empty, so midnight has to be set through Set or one of the other
  // constructors.
  if (v == 0) return;
  // 1 asks for the current time. Below 1000000 the number is read as HHMMSS and gets hundredths
  // appended, so 93005 becomes 9300500; larger numbers are stored as HHMMSSCC.
  if (v == 1)
    SetToNow();
  else
    m_value = v < 1000000 ? static_cast<long>(static_cast<unsigned long>(v) * 100) : v;
}

Hour::Hour(const Time& t) : m_value(-1) {
  if (t.IsValid())
    Set(static_cast<unsigned>(t.GetHour()), static_cast<unsigned>(t.GetMinute()),
        static_cast<unsigned>(t.GetSecond()));
}

// The text is parsed as a complete Time, so date fields in the format must be acceptable too,
// though only the time of day is kept. A failed parse leaves the Hour empty.
Hour::Hour(char const* format, char const* text) : m_value(-1) {
  Time t(format, text);
  if (t.IsValid()) m_value = t.AsHHMMSS() * 100;
}

// Packs 14:05:09 as 14050900. Ranges are not checked: hour 25 is stored as given, and IsValid then
// reports false.
void Hour::Set(unsigned h, unsigned mi, unsigned s) {
  if (h == 24) h = 0;
  m_value = static_cast<long>(h) * 1000000 + static_cast<long>(mi) * 10000 + static_cast<long>(s) * 100;
}

// An empty Hour is treated as midnight. The remainder keeps minutes, seconds and hundredths,
// whereas SetMinute and SetSecond rebuild the value through Set and so reset the hundredths to 00.
void Hour::SetHour(unsigned h) {
  long v = m_value == -1 ? 0 : m_value;
  if (h == 24) h = 0;
  m_value = static_cast<long>(h) * 1000000 + v % 1000000;
}

void Hour::SetMinute(unsigned mi) {
  long v = m_value == -1 ? 0 : m_value;
  Set(HH(static_cast<unsigned long>(v)), mi, SS(static_cast<unsigned long>(v)));
}

void Hour::SetSecond(unsigned s) {
  long v = m_value == -1 ? 0 : m_value;
  Set(HH(static_cast<unsigned long>(v)), MM(static_cast<unsigned long>(v)), s);
}

void Hour::SetToNow() { *this = Hour(Time(1)); }

long Hour::AsSeconds() const {
  if (m_value == -1) return -1;
  unsigned long v = static_cast<unsigned long>(m_value);
  return HH(v) * 3600L + MM(v) * 60L + SS(v);
}

bool Hour::IsValid() const {
  // The sign has to be tested before the cast, which would turn -1 into a huge positive number.
  if (m_value < 0) return false;
  unsigned long v = static_cast<unsigned long>(m_value);
  return HH(v) <= 23 && MM(v) <= 59 && SS(v) <= 59;
}

String Hour::AsStringHHMMSS() const { return m_value == -1 ? String() : number_string("%6.6ld", AsHHMMSS()); }
String Hour::AsStringHHMMSSCC() const { return m_value == -1 ? String() : number_string("%8.8ld", m_value); }

void Hour::shift(long n) {
  if (m_value == -1) return;
  // n is reduced first so that the sum cannot overflow. The remainder keeps its sign, hence the
  // correction below: 00:00:05 shifted by -10 gives -5 and then 86395, which is 23:59:55. Passing
  // midnight simply wraps, and Set clears the hundredths.
  long secs = (AsSeconds() + n % 86400) % 86400;
  if (secs < 0) secs += 86400;
  Set(static_cast<unsigned>(secs / 3600), static_cast<unsigned>((secs / 60) % 60), static_cast<unsigned>(secs % 60));
}

String Hour::Print(char const* format) const {
  if (m_value == -1) return String();
  long secs = AsSeconds();
  // Date forms in the format are printed from this fixed date, 1 January 1970.
  Fields f = {1970, 1, 1, static_cast<int>(secs / 3600 % 24), static_cast<int>(secs / 60 % 60),
              static_cast<int>(secs % 60)};
  return print_fields(format, f, true);
}

int Hour::GetDisplayLen(char const* format) { return Time::GetDisplayLen(format); }

// ---------------------------------------------------------------- Date

Date::Date(long v) : m_value(v) {
  // 1 asks for today. Numbers from 2 to 999999 are read as YYMMDD with the same window as the
  // setters: 240315 becomes 20240315 and 360101 becomes 19360101. Others are stored unchecked.
  if (v == 1) {
    SetToNow();
  } else if (v >= 2 && v <= 999999) {
    m_value = v / 10000 < 36 ? v + 20000000 : v + 19000000;
  }
}

Date::Date(const Time& t) : m_value(0) {
  if (t.IsValid()) m_value = t.AsYYYYMMDD();
}

Date::Date(char const* format, char const* text) : Date(format, text, Date()) {}

Date::Date(char const* format, char const* text, const Date& base) : m_value(0) {
  if (format == nullptr) format = "";
  if (text == nullptr) text = "";
  Date start;
  // A base counts as given when it is not 0, even if it is no real calendar date.
  if (base.m_value != 0) {
    start = base;
  } else {
    if (*text == 0) return;
    start.SetToNow();
  }
  Fields f = {start.GetYear(), start.GetMonth(), start.GetDay(), 0, 0, 0};
  if (!parse_walk(format, text, false, false, &f)) return;
  // A rough check that ignores month lengths. 31 February 2024 is stored as 20240231 and left for
  // IsValid to refuse, whereas Time would carry it into March.
  if (f.y < 1 || f.y > 9999 || f.mo < 1 || f.mo > 12 || f.d < 1 || f.d > 31) return;
  m_value = f.y * 10000L + f.mo * 100L + f.d;
}

void Date::Set(unsigned y, unsigned m, unsigned d) {
  m_value = setter_year(y) * 10000L + static_cast<long>(m) * 100 + static_cast<long>(d);
}

void Date::SetYear(unsigned y) { m_value = setter_year(y) * 10000L + m_value % 10000; }
// The Date setters replace their digits and do not normalise, so they can be called in whatever
// order: 20240131 with month 2 is 20240231, not valid until SetDay follows.
void Date::SetMonth(unsigned m) { m_value = (m_value / 10000) * 10000 + static_cast<long>(m) * 100 + m_value % 100; }
void Date::SetDay(unsigned d) { m_value = (m_value / 100) * 100 + static_cast<long>(d); }
void Date::SetToNow() { m_value = Time(1).AsYYYYMMDD(); }

bool Date::IsValid() const {
  if (m_value <= 0) return false;
  unsigned long v = static_cast<unsigned long>(m_value);
  unsigned y = YYYY(v), m = MM(v), d = DD(v);
  return y >= 100 && y <= 9999 && m >= 1 && m <= 12 && d >= 1 && d <= days_in_month(y, m);
}

int Date::GetDayOfWeek() const {
  if (m_value == 0) return -1;
  unsigned long v = static_cast<unsigned long>(m_value);
  // The numbering is that of day_of_week, where 0 is Saturday, and not that of Time::GetDayOfWeek,
  // where 0 is Sunday.
  return day_of_week(YYYY(v), MM(v), DD(v));
}

int Date::GetDayOfYear() const {
  if (m_value == 0) return -1;
  unsigned long v = static_cast<unsigned long>(m_value);
  return static_cast<int>(gregorian_to_julian(YYYY(v), MM(v), DD(v)) - gregorian_to_julian(YYYY(v), 1, 1) + 1);
}

int Date::GetDayInYear() const {
  if (m_value == 0) return -1;
  unsigned long v = static_cast<unsigned long>(m_value);
  return static_cast<int>(day_in_year(YYYY(v), MM(v), DD(v)));
}

int Date::GetDaysInMonth() const {
  unsigned long v = static_cast<unsigned long>(m_value);
  return static_cast<int>(days_in_month(YYYY(v), MM(v)));
}

int Date::IsLeapYear() const {
  if (m_value == 0) return -1;
  return is_leapyear(YYYY(static_cast<unsigned long>(m_value))) ? 1 : 0;
}

long Date::shifted(long n) const {
  // Far beyond any calendar: kept where the arithmetic stays exact.
  const long kFar = 1000000000L;
  if (n > kFar) n = kFar;
  if (n < -kFar) n = -kFar;
  long day = m_value % 100;
  // Days 1 to 28 exist in each month, so a move that stays among them is plain addition: 20240315
  // plus 10 is 20240325. Others take the calendar path: 20240227 plus 3 gives 20240301.
  if (day + n >= 1 && day + n <= 28) return m_value + n;
  return gregorian_add(m_value, n);
}

Date& Date::operator++() {
  // Day 27 is the last that can be raised without knowing the month's length; 20240228 goes
  // through gregorian_add and becomes 20240229.
  m_value = m_value % 100 <= 27 ? m_value + 1 : gregorian_add(m_value, 1);
  return *this;
}

Date& Date::operator--() {
  m_value = m_value % 100 >= 2 ? m_value - 1 : gregorian_add(m_value, -1);
  return *this;
}

String Date::AsStringYYYYMMDD() const { return m_value == 0 ? String() : number_string("%ld", m_value); }
String Date::AsStringYYMMDD() const { return m_value == 0 ? String() : number_string("%6.6ld", AsYYMMDD()); }

String Date::Print(char const* format) const {
  if (m_value == 0) return String();
  Fields f = {static_cast<int>(m_value / 10000), static_cast<int>((m_value / 100) % 100),
              static_cast<int>(m_value % 100), 0, 0, 0};
  // Time forms are off, so "mm" is copied as text, while "mmm" and "mmmm" still print the month
  // name.
  return print_fields(format, f, false);
}

int Date::GetDisplayLen(char const* format) { return Time::GetDisplayLen(format); }

bool Date::is_leapyear(unsigned y) { return y % 400 == 0 || (y % 4 == 0 && y % 100 != 0); }

// Months outside 1 to 12 also give 31, so IsValid checks the month separately.
unsigned Date::days_in_month(unsigned y, unsigned m) {
  if (m == 4 || m == 6 || m == 9 || m == 11) return 30;
  if (m == 2) return is_leapyear(y) ? 29 : 28;
  return 31;
}

int Date::day_of_week(unsigned y, unsigned m, unsigned d) {
  long year = static_cast<long>(y);
  long mm;
  // The year is counted from March, with January and February as months 11 and 12 of the year
  // before, so that the leap day falls at its end. 15 March 2024 has mm 1, c 20 and k 24: 15 + 2 +
  // 24 + 6 + 5 - 40 + 78 = 90, and 90 % 7 is 6, Friday.
  if (m <= 2) {
    mm = static_cast<long>(m) + 10;
    year -= 1;
  } else {
    mm = static_cast<long>(m) - 2;
  }
  long c = year / 100;
  long k = year % 100;
  long r = (static_cast<long>(d) + (13 * mm - 1) / 5 + k + k / 4 + c / 4 - 2 * c + 78) % 7;
  return static_cast<int>(r);
}

unsigned Date::day_in_year(unsigned y, unsigned m, unsigned d) {
  unsigned total = d;
  // The bound of 12 keeps an absurd month number from looping on. 1 March 2024 gives 1 + 31 + 29 =
  // 61.
  for (unsigned i = 1; i < m && i <= 12; ++i) total += days_in_month(y, i);
  return total;
}

long long Date::gregorian_to_julian(unsigned y, unsigned m, unsigned d) {
  long long yy = y == 0 ? 1 : y;
  long long mm;
  if (m == 1 || m == 2) {
    mm = static_cast<long long>(m) + 9;
    yy -= 1;
  } else {
    mm = static_cast<long long>(m) - 3;
  }
  long long c = yy / 100;
  long long a = yy - 100 * c;
  // Adds the days of whole centuries (146097 in 400 years), of the years since (1461 in 4) and of
  // the months since March, then shifts the sum to the Julian day number: 1 March 2000 gives
  // 730485 + 0 + 0 + 1 + 1721119 = 2451605. The day is simply added, so one past the end of its
  // month counts on into the next.
  return (146097 * c) / 4 + (1461 * a) / 4 + (153 * mm + 2) / 5 + static_cast<long long>(d) + 1721119;
}

void Date::julian_to_gregorian(long long j, unsigned* y, unsigned* m, unsigned* d) {
  // Undoes gregorian_to_julian with the same March-based year; 6884477 is 4 * 1721119 + 1. For
  // 2451605, j4 is 2921943, c is 20, t is 0, u is 0 and day is 1, which is 1 March 2000 again.
  long long j4 = 4 * j - 6884477;
  long long c = j4 / 146097;
  long long r = j4 - 146097 * c;
  long long q = r / 4;
  long long t = (4 * q + 3) / 1461;
  q = (4 * q + 3 - 1461 * t + 4) / 4;
  long long u = (5 * q - 3) / 153;
  long long day = (5 * q - 3 - 153 * u + 5) / 5;
  long long year = 100 * c + t;
  long long month;
  if (u < 10) {
    month = u + 3;
  } else {
    month = u - 9;
    // Months 10 and 11 counted from March are January and February, which belong to the following
    // calendar year.
    year += 1;
  }
  if (y != nullptr) *y = static_cast<unsigned>(year);
  if (m != nullptr) *m = static_cast<unsigned>(month);
  if (d != nullptr) *d = static_cast<unsigned>(day);
}

// Going through the day number settles month lengths and leap years in one step: 20240229 plus 1
// gives 20240301, and a negative n moves back the same way.
long Date::gregorian_add(long v, long n) {
  unsigned long u = static_cast<unsigned long>(v);
  unsigned y, m, d;
  julian_to_gregorian(gregorian_to_julian(YYYY(u), MM(u), DD(u)) + n, &y, &m, &d);
  return static_cast<long>(y) * 10000 + static_cast<long>(m) * 100 + static_cast<long>(d);
}

}  // namespace ZK7NSRK
