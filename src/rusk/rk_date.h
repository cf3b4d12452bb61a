// Time, Hour and Date: a moment in seconds since the epoch read in local
// time, a time of day HHMMSSCC and a calendar date YYYYMMDD. They convert
// into one another, parse themselves from a text with a format, print
// themselves with a format (month names in English, Dutch or French by the
// LANGUAGE variable), do arithmetic and compare.
#ifndef ZK7_RUSK_RK_DATE_H
#define ZK7_RUSK_RK_DATE_H

#include <time.h>

#include "rusk/rk_string.h"

namespace ZK7NSRK {

class Date;
class Hour;

class Time {
 public:
  Time() : m_value(0) {}
  // 1 means now; any other value is taken as it is (0: unset).
  Time(long v);  // NOLINT: numbers convert on purpose
  Time(const Time& other) : m_value(other.m_value) {}
  Time(unsigned y, unsigned mo, unsigned d, unsigned h, unsigned mi, unsigned s);
  // Today at that time of day.
  Time(unsigned h, unsigned mi, unsigned s);
  // That date at the current time of day.
  explicit Time(const Date& date);
  // Today at that time of day.
  explicit Time(const Hour& hour);
  // Parses text by format; the result is unset when the text does not fit.
  Time(char const* format, char const* text);
  Time(char const* format, char const* text, const Time& base);
  virtual ~Time() {}
  Time& operator=(const Time& other) {
    m_value = other.m_value;
    return *this;
  }

  void Set(unsigned y, unsigned mo, unsigned d, unsigned h, unsigned mi, unsigned s);
  void SetDate(unsigned y, unsigned mo, unsigned d);
  void SetHour(unsigned h, unsigned mi, unsigned s);
  void SetYear(unsigned y);
  void SetMonth(unsigned mo);
  void SetDay(unsigned d);
  void SetHour(unsigned h);
  void SetMinute(unsigned mi);
  void SetSecond(unsigned s);
  void SetToNow();
  // From now on the current time counts from base.
  static void SetBase(const Time& base);

  long GetTime() const { return m_value; }
  bool IsValid() const { return m_value != 0; }
  int GetYear() const;
  int GetMonth() const;
  int GetDay() const;
  int GetHour() const;
  int GetMinute() const;
  int GetSecond() const;
  int GetDayOfWeek() const;  // 0 Sunday .. 6
  int GetDayOfYear() const;  // 1 .. 366
  int GetWeekOfYear() const;
  long AsSecondsOfTheDay() const;
  long AsYYYYMMDD() const;
  long AsYYMMDD() const;
  long AsHHMMSS() const;
  long AsHHMMSSCC() const;
  String AsStringYYYYMMDD() const;
  String AsStringYYMMDD() const;
  String AsStringHHMMSS() const;
  String AsStringHHMMSSCC() const;
  // "YYYY/MM/DD  hh:mm:ss".
  String GetEuDateTimeGroup() const;
  // The broken-down time copied into *out and out returned; with a null
  // argument the C library's shared result. Null when conversion fails.
  struct tm* GetLocalTm(struct tm* out) const;
  struct tm* GetGmtTm(struct tm* out) const;

  // Arithmetic on seconds wraps instead of overflowing on absurd shifts.
  void Add(long h, long mi, long s) { m_value = wrap(m_value, wrap(wrap(mul(3600, h), mul(60, mi)), s)); }
  void Subtract(long h, long mi, long s) {
    m_value = wrap(m_value, neg(wrap(wrap(mul(3600, h), mul(60, mi)), s)));
  }
  friend Time operator+(const Time& t, long n) { return Time(wrap(t.m_value, n), 0); }
  friend Time operator+(long n, const Time& t) { return Time(wrap(t.m_value, n), 0); }
  friend Time operator-(const Time& t, long n) { return Time(wrap(t.m_value, neg(n)), 0); }
  friend long operator-(const Time& a, const Time& b) { return wrap(a.m_value, neg(b.m_value)); }
  Time& operator+=(long n) {
    m_value = wrap(m_value, n);
    return *this;
  }
  Time& operator-=(long n) {
    m_value = wrap(m_value, neg(n));
    return *this;
  }
  Time operator++() { return Time(m_value = wrap(m_value, 1), 0); }
  Time operator++(int) { return Time(m_value = wrap(m_value, 1), 0); }
  Time operator--() { return Time(m_value = wrap(m_value, -1), 0); }
  Time operator--(int) { return Time(m_value = wrap(m_value, -1), 0); }

  static int comp(const Time& a, const Time& b) { return a.m_value < b.m_value ? -1 : a.m_value > b.m_value ? 1 : 0; }
  friend bool operator<(const Time& a, const Time& b) { return comp(a, b) < 0; }
  friend bool operator<=(const Time& a, const Time& b) { return comp(a, b) <= 0; }
  friend bool operator>(const Time& a, const Time& b) { return comp(a, b) > 0; }
  friend bool operator>=(const Time& a, const Time& b) { return comp(a, b) >= 0; }
  friend bool operator==(const Time& a, const Time& b) { return comp(a, b) == 0; }
  friend bool operator!=(const Time& a, const Time& b) { return comp(a, b) != 0; }

  // Formats by the forms YYYY YY MMMM Mmmm MMM Mmm MM M mmmm mmm mm m DD D
  // hh h ss s; other characters are copied. Empty when unset.
  String Print(char const* format) const;
  static int GetDisplayLen(char const* format);
  static char const* get_full_month(unsigned i);
  static char const* get_abbreviated_month(unsigned i);

  static int bias;  // seconds added to the system clock

 private:
  // A value taken as it is (1 included).
  Time(long v, int) : m_value(v) {}
  static long wrap(long a, long b) {
    return static_cast<long>(static_cast<unsigned long>(a) + static_cast<unsigned long>(b));
  }
  static long mul(long a, long b) {
    return static_cast<long>(static_cast<unsigned long>(a) * static_cast<unsigned long>(b));
  }
  static long neg(long a) { return static_cast<long>(0ul - static_cast<unsigned long>(a)); }
  // Replaces fields of the local time and converts back; 0 on failure.
  void set_fields(int y, int mo, int d, int h, int mi, int s);
  bool local(struct tm* out) const;

  long m_value;
};

class Hour {
 public:
  Hour() : m_value(-1) {}
  // 0: unset; 1: now; below 1000000: HHMMSS; else HHMMSSCC.
  Hour(long v);  // NOLINT
  Hour(unsigned h, unsigned mi, unsigned s) { Set(h, mi, s); }
  explicit Hour(const Time& t);
  Hour(char const* format, char const* text);
  Hour(const Hour& other) : m_value(other.m_value) {}
  virtual ~Hour() {}
  Hour& operator=(const Hour& other) {
    m_value = other.m_value;
    return *this;
  }

  void Set(unsigned h, unsigned mi, unsigned s);
  void SetHour(unsigned h);
  void SetMinute(unsigned mi);
  void SetSecond(unsigned s);
  void SetToNow();

  long GetValue() const { return m_value; }
  long AsHHMMSSCC() const { return m_value; }
  long AsHHMMSS() const { return m_value == -1 ? -1 : m_value / 100; }
  long AsSeconds() const;
  bool IsValid() const;
  int GetHour() const { return m_value == -1 ? -1 : static_cast<int>(HH(m_value)); }
  int GetMinute() const { return m_value == -1 ? -1 : static_cast<int>(MM(m_value)); }
  int GetSecond() const { return m_value == -1 ? -1 : static_cast<int>(SS(m_value)); }
  static unsigned HH(unsigned long v) { return static_cast<unsigned>(v / 1000000); }
  static unsigned MM(unsigned long v) { return static_cast<unsigned>((v / 10000) % 100); }
  static unsigned SS(unsigned long v) { return static_cast<unsigned>((v / 100) % 100); }
  String AsStringHHMMSS() const;
  String AsStringHHMMSSCC() const;

  // Shifts work on the time of day modulo 24 hours; an unset hour stays unset.
  void Add(long h, long mi, long s) { shift(day_seconds(h, mi, s)); }
  void Subtract(long h, long mi, long s) { shift(-day_seconds(h, mi, s)); }
  Hour& operator+=(long n) {
    shift(n);
    return *this;
  }
  Hour& operator-=(long n) {
    shift(-(n % 86400));
    return *this;
  }
  Hour operator++() {
    shift(1);
    return *this;
  }
  Hour operator++(int) {
    shift(1);
    return *this;
  }
  Hour operator--() {
    shift(-1);
    return *this;
  }
  Hour operator--(int) {
    shift(-1);
    return *this;
  }
  friend Hour operator+(const Hour& a, long n) {
    Hour r(a);
    r.shift(n);
    return r;
  }
  friend Hour operator+(long n, const Hour& a) { return a + n; }
  friend Hour operator-(const Hour& a, long n) {
    Hour r(a);
    r.shift(-(n % 86400));
    return r;
  }
  friend long operator-(const Hour& a, const Hour& b) {
    if (a.m_value == -1 || b.m_value == -1) return -1;
    return a.AsSeconds() - b.AsSeconds();
  }

  static int comp(const Hour& a, const Hour& b) { return a.m_value < b.m_value ? -1 : a.m_value > b.m_value ? 1 : 0; }
  friend bool operator<(const Hour& a, const Hour& b) { return comp(a, b) < 0; }
  friend bool operator<=(const Hour& a, const Hour& b) { return comp(a, b) <= 0; }
  friend bool operator>(const Hour& a, const Hour& b) { return comp(a, b) > 0; }
  friend bool operator>=(const Hour& a, const Hour& b) { return comp(a, b) >= 0; }
  friend bool operator==(const Hour& a, const Hour& b) { return comp(a, b) == 0; }
  friend bool operator!=(const Hour& a, const Hour& b) { return comp(a, b) != 0; }

  // The forms of Time::Print, on the time of day of 1 January 1970.
  String Print(char const* format) const;
  static int GetDisplayLen(char const* format);

 private:
  void shift(long n);
  // A shift by hours, minutes and seconds, reduced to less than a day each.
  static long day_seconds(long h, long mi, long s) { return (h % 24) * 3600 + (mi % 1440) * 60 + s % 86400; }
  long m_value;
};

class Date {
 public:
  Date() : m_value(0) {}
  // 0: unset; 1: today; 2 to 999999: YYMMDD given a century; else YYYYMMDD.
  Date(long v);  // NOLINT
  Date(unsigned y, unsigned m, unsigned d) { Set(y, m, d); }
  explicit Date(const Time& t);
  Date(char const* format, char const* text);
  Date(char const* format, char const* text, const Date& base);
  Date(const Date& other) : m_value(other.m_value) {}
  virtual ~Date() {}
  Date& operator=(const Date& other) {
    m_value = other.m_value;
    return *this;
  }

  void Set(unsigned y, unsigned m, unsigned d);
  void SetYear(unsigned y);
  void SetMonth(unsigned m);
  void SetDay(unsigned d);
  void SetToNow();

  long GetValue() const { return m_value; }
  long AsYYYYMMDD() const { return m_value; }
  long AsYYMMDD() const { return m_value % 1000000; }
  bool IsValid() const;
  int GetYear() const { return m_value == 0 ? -1 : static_cast<int>(m_value / 10000); }
  int GetMonth() const { return m_value == 0 ? -1 : static_cast<int>((m_value / 100) % 100); }
  int GetDay() const { return m_value == 0 ? -1 : static_cast<int>(m_value % 100); }
  int GetDayOfWeek() const;  // 0 Saturday, 1 Sunday .. 6 Friday
  int GetDayOfYear() const;
  int GetDayInYear() const;
  int GetDaysInMonth() const;
  int IsLeapYear() const;
  static unsigned YYYY(unsigned long v) { return static_cast<unsigned>(v / 10000); }
  static unsigned YY(unsigned long v) { return static_cast<unsigned>((v / 10000) % 100); }
  static unsigned MM(unsigned long v) { return static_cast<unsigned>((v / 100) % 100); }
  static unsigned DD(unsigned long v) { return static_cast<unsigned>(v % 100); }

  friend Date operator+(const Date& a, long n) { return Date(a.shifted(n)); }
  friend Date operator+(long n, const Date& a) { return Date(a.shifted(n)); }
  friend Date operator-(const Date& a, long n) { return Date(a.shifted(-n)); }
  Date& operator+=(long n) {
    m_value = shifted(n);
    return *this;
  }
  Date& operator-=(long n) {
    m_value = shifted(-n);
    return *this;
  }
  Date& operator++();
  Date& operator++(int) { return ++*this; }
  Date& operator--();
  Date& operator--(int) { return --*this; }

  static int comp(const Date& a, const Date& b) { return a.m_value < b.m_value ? -1 : a.m_value > b.m_value ? 1 : 0; }
  friend bool operator<(const Date& a, const Date& b) { return comp(a, b) < 0; }
  friend bool operator<=(const Date& a, const Date& b) { return comp(a, b) <= 0; }
  friend bool operator>(const Date& a, const Date& b) { return comp(a, b) > 0; }
  friend bool operator>=(const Date& a, const Date& b) { return comp(a, b) >= 0; }
  friend bool operator==(const Date& a, const Date& b) { return comp(a, b) == 0; }
  friend bool operator!=(const Date& a, const Date& b) { return comp(a, b) != 0; }

  String AsStringYYYYMMDD() const;
  String AsStringYYMMDD() const;
  // The year, month and day forms of Time::Print. Empty when unset.
  String Print(char const* format) const;
  static int GetDisplayLen(char const* format);

  static bool is_leapyear(unsigned y);
  static unsigned days_in_month(unsigned y, unsigned m);
  static int day_of_week(unsigned y, unsigned m, unsigned d);
  static unsigned day_in_year(unsigned y, unsigned m, unsigned d);
  static long long gregorian_to_julian(unsigned y, unsigned m, unsigned d);
  static void julian_to_gregorian(long long j, unsigned* y, unsigned* m, unsigned* d);
  static long gregorian_add(long v, long n);

 private:
  long shifted(long n) const;
  long m_value;
};

}  // namespace ZK7NSRK

#endif
