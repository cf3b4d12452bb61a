// Tests of Time, Hour and Date: parsing, printing, calendar arithmetic and
// month names by language.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <time.h>

#include <string>

#include "rusk/rk_date.h"

using namespace ZK7NSRK;

namespace {

// Runs every test in a fixed time zone with month names in English.
class DateTest : public ::testing::Test {
 protected:
  // Saves TZ as a copy, since the setenv in Zone may invalidate the pointer from getenv, and keeps
  // a flag to tell an unset variable from an empty one.
  void SetUp() override {
    const char* tz = getenv("TZ");
    m_had_tz = tz != nullptr;
    if (m_had_tz) m_tz = tz;
    Zone("UTC");
    unsetenv("LANGUAGE");
  }
  void TearDown() override {
    if (m_had_tz)
      setenv("TZ", m_tz.c_str(), 1);
    else
      unsetenv("TZ");
    // The C library rereads TZ here; without it, restoring the variable might not take effect for
    // later local times.
    tzset();
    unsetenv("LANGUAGE");
    // Static state that outlives the test object, so a shifted clock would otherwise leak into
    // later tests.
    Time::bias = 0;
  }
  static void Zone(const char* tz) {
    setenv("TZ", tz, 1);
    tzset();
  }
  bool m_had_tz = false;
  std::string m_tz;
};

std::string S(const String& s) { return std::string(s.data(), s.length()); }

// A Time of 0 is unset and 1 means the current clock. Most getters answer an unset time with an
// empty string, 0 or -1, but AsYYYYMMDD still gives the epoch day, so IsValid is the test to use.
TEST_F(DateTest, UnsetAndNow) {
  Time unset(0L);
  EXPECT_FALSE(unset.IsValid());
  EXPECT_EQ(S(unset.Print("YYYY")), "");
  EXPECT_EQ(unset.AsYYYYMMDD(), 19700101);
  EXPECT_EQ(S(unset.GetEuDateTimeGroup()), "0000/00/00  00:00:00");
  EXPECT_EQ(unset.GetYear(), 0);
  EXPECT_EQ(unset.GetDayOfWeek(), -1);
  EXPECT_EQ(S(unset.AsStringYYYYMMDD()), "");

  long before = static_cast<long>(time(nullptr));
  Time now(1L);
  EXPECT_GE(now.GetTime(), before);
  EXPECT_LE(now.GetTime(), before + 2);
}

// SetBase makes the given moment the present: with a base one hour back, Time(1L) reads one hour
// early. The tolerance covers seconds passing between the clock reads.
TEST_F(DateTest, BaseShiftsTheClock) {
  long clock = static_cast<long>(time(nullptr));
  Time::SetBase(Time(clock - 3600));
  Time now(1L);
  EXPECT_NEAR(static_cast<double>(now.GetTime()), static_cast<double>(clock - 3600), 2.0);
}

TEST_F(DateTest, SettersUseTheYearWindow) {
  // The cases mark the window's edges: 0 to 35 fall in 2000 to 2035, 36 to 99 in the 1900s, and
  // 1900 to 2099 stand as given. Values such as 150 and 2100 have 1900 added, giving 2050 and
  // 4000.
  struct {
    unsigned in;
    int year;
  } cases[] = {{0, 2000}, {35, 2035}, {36, 1936}, {99, 1999}, {150, 2050}, {1900, 1900}, {2099, 2099}, {2100, 4000}};
  for (auto& c : cases) {
    Date d(c.in, 3, 15);
    EXPECT_EQ(d.GetYear(), c.year) << c.in;
  }
  Time t(24u, 3u, 5u, 10u, 20u, 30u);
  EXPECT_EQ(t.AsYYYYMMDD(), 20240305);
  EXPECT_EQ(t.AsHHMMSS(), 102030);
  EXPECT_EQ(S(t.AsStringHHMMSSCC()), "10203000");
  t.SetDay(32);  // carries into the next month
  EXPECT_EQ(t.AsYYYYMMDD(), 20240401);
  // Hour 24 reads back as 0, because the time is normalised rather than refused.
  t.SetHour(24u);
  EXPECT_EQ(t.GetHour(), 0);
}

// Fields that the format does not name start from today at midnight, and month names match in
// either case. Overlong days carry over, 31.04 becoming 1 May, while years outside 1970 to 2035,
// unknown names and stray letters give an invalid time.
TEST_F(DateTest, ParsesTimes) {
  Time t("DD.MM.YYYY", "15.03.2024");
  EXPECT_EQ(t.AsYYYYMMDD(), 20240315);
  EXPECT_EQ(t.AsHHMMSS(), 0);
  EXPECT_EQ(Time("DD-MMM-YY", "7-mar-24").AsYYYYMMDD(), 20240307);
  EXPECT_EQ(Time("DD MMM YY", "07 Mar 99").AsYYYYMMDD(), 19990307);
  EXPECT_EQ(Time("DD.MM.YYYY hh:mm:ss", "01.02.2030 13:14:15").AsHHMMSS(), 131415);

  Time today(1L);
  Time t2430("hh:mm", "24:30");
  EXPECT_EQ(t2430.AsYYYYMMDD(), today.AsYYYYMMDD());
  // 24:30 is taken as 00:30:00, which prints as the number 3000, with the date still today's.
  EXPECT_EQ(t2430.AsHHMMSS(), 3000);
  EXPECT_FALSE(Time("hh:mm", "25:00").IsValid());
  EXPECT_FALSE(Time("DD.MM.YYYY", "01.01.2036").IsValid());
  EXPECT_FALSE(Time("DD.MM.YYYY", "31.12.1969").IsValid());
  EXPECT_EQ(Time("DD.MM.YYYY", "31.04.2024").AsYYYYMMDD(), 20240501);
  EXPECT_FALSE(Time("DD.MM.YYYY", "").IsValid());
  EXPECT_FALSE(Time("DD MMM YY", "07 Xyz 99").IsValid());
  EXPECT_FALSE(Time("DD MMM YY", "07 March 99").IsValid());  // "c" lands in the year
  // With the month last, the "ch" that MMM leaves over meets no further field and does no harm.
  EXPECT_EQ(Time("YY DD MMM", "99 07 March").AsYYYYMMDD(), 19990307);
  EXPECT_FALSE(Time("DD.MM.YYYY", "1a.03.2024").IsValid());
}

// The base fills whatever the format leaves out: "DD" with 12 changes the day and keeps June 2024
// and 08:00:00. Empty text returns the base itself, or an unset date when there is none.
TEST_F(DateTest, ParsesAgainstABase) {
  Time base(2024u, 6u, 10u, 8u, 0u, 0u);
  Time same("DD.MM.YYYY", "", base);
  EXPECT_EQ(same.GetTime(), base.GetTime());
  Time day("DD", "12", base);
  EXPECT_EQ(day.AsYYYYMMDD(), 20240612);
  EXPECT_EQ(day.AsHHMMSS(), 80000);
  Date dbase(2024u, 6u, 10u);
  EXPECT_EQ(Date("DD", "3", dbase).GetValue(), 20240603);
  EXPECT_EQ(Date("DD.MM.YYYY", "", dbase).GetValue(), 20240610);
  EXPECT_EQ(Date("DD.MM.YYYY", "").GetValue(), 0);
}

TEST_F(DateTest, ParsedTimeIsLocalEvenAcrossDaylightSaving) {
  Zone("Europe/Amsterdam");
  // Parsed in winter (the start moment is today at midnight) for a summer day.
  Time summer("DD.MM.YYYY hh:mm", "15.07.2024 00:00");
  // Amsterdam is one hour ahead of UTC in winter and two in summer; applying the winter offset to
  // this July day would give hour 1.
  EXPECT_EQ(summer.GetHour(), 0);
  EXPECT_EQ(summer.AsYYYYMMDD(), 20240715);
  Time winter(2024u, 1u, 15u, 12u, 0u, 0u);
  // Moving from January to July crosses the clock change, so the time must be rebuilt from its
  // local fields to keep noon at 12.
  winter.SetMonth(7);
  EXPECT_EQ(winter.GetHour(), 12);
}

// LANGUAGE is changed between calls and each result follows it, so month names have to be chosen
// at the time of use. The value works in upper case too, and get_full_month counts from 0, making
// 11 December.
TEST_F(DateTest, MonthNamesFollowLanguage) {
  setenv("LANGUAGE", "fr", 1);
  EXPECT_EQ(Time("DD MMM YYYY", "01 FEV 2024").AsYYYYMMDD(), 20240201);
  EXPECT_EQ(S(Date(2024u, 2u, 1u).Print("MMM")), "FEV");
  EXPECT_EQ(S(Date(2024u, 8u, 1u).Print("Mmmm")), "Aout");
  setenv("LANGUAGE", "NE", 1);
  EXPECT_EQ(S(Date(2024u, 10u, 1u).Print("MMMM")), "OKTOBER");
  setenv("LANGUAGE", "de", 1);
  EXPECT_EQ(S(Date(2024u, 2u, 1u).Print("MMM")), "FEB");
  unsetenv("LANGUAGE");
  EXPECT_EQ(S(Date(2024u, 2u, 1u).Print("MMM")), "FEB");
  EXPECT_STREQ(Time::get_full_month(11), "DECEMBER");
}

// The length of a letter run picks the form: M is 3, MM is 03, MMM the short name, MMMM the full
// one. The case of the letters in a name pattern sets the case of the output, and other characters
// are copied.
TEST_F(DateTest, PrintsForms) {
  Time t(2024u, 3u, 5u, 9u, 7u, 3u);
  struct {
    const char* format;
    const char* out;
  } cases[] = {
      {"YYYY-MM-DD hh:mm:ss", "2024-03-05 09:07:03"},
      {"D Mmmm YY", "5 March 24"},
      {"mmm", "mar"},
      {"MMM", "MAR"},
      {"mmmm", "march"},
      {"Mmm", "Mar"},
      {"M/D h:m:s", "3/5 9:7:3"},
      {"[x]", "[x]"},
  };
  for (auto& c : cases) EXPECT_EQ(S(t.Print(c.format)), c.out) << c.format;
  EXPECT_EQ(S(t.GetEuDateTimeGroup()), "2024/03/05  09:07:03");
  // Long results are not cut.
  std::string longfmt(40, 'x');
  longfmt += "YYYY-MM-DD YYYY-MM-DD YYYY-MM-DD YYYY-MM-DD";
  // 40 letters, then four dates of 10 characters with three blanks between them: 43.
  EXPECT_EQ(t.Print(longfmt.c_str()).length(), 40u + 43u);

  Date d(2024u, 3u, 5u);
  // A Date has no time of day, so hh and ss come out as plain text.
  EXPECT_EQ(S(d.Print("YYYY-MM-DD hh:ss")), "2024-03-05 hh:ss");
  EXPECT_EQ(S(d.Print("mmm")), "mar");
  EXPECT_EQ(S(Date().Print("YYYY")), "");
}

// Weeks start on Monday, and days before the year's first Monday are week 0, as on Friday 1
// January 2021. The two classes number weekdays differently: Time has Sunday as 0, Date has
// Saturday as 0, so Monday 1 January 2024 is 1 in one and 2 in the other.
TEST_F(DateTest, WeekAndDayOfWeek) {
  EXPECT_EQ(Time(2024u, 1u, 1u, 12u, 0u, 0u).GetWeekOfYear(), 1);
  EXPECT_EQ(Time(2024u, 1u, 7u, 12u, 0u, 0u).GetWeekOfYear(), 1);
  EXPECT_EQ(Time(2024u, 1u, 8u, 12u, 0u, 0u).GetWeekOfYear(), 2);
  EXPECT_EQ(Time(2021u, 1u, 1u, 12u, 0u, 0u).GetWeekOfYear(), 0);
  EXPECT_EQ(Time(2024u, 1u, 1u, 12u, 0u, 0u).GetDayOfWeek(), 1);
  EXPECT_EQ(Date(2000u, 1u, 1u).GetDayOfWeek(), 0);
  EXPECT_EQ(Date(2024u, 1u, 1u).GetDayOfWeek(), 2);
  EXPECT_EQ(Date().GetDayOfWeek(), -1);
}

// Six-digit numbers pass through the same year window, 24 giving 2024 and 99 giving 1999; 0 means
// unset and 1 means today.
TEST_F(DateTest, DateFromNumbers) {
  EXPECT_EQ(Date(240315L).GetValue(), 20240315);
  EXPECT_EQ(Date(990315L).GetValue(), 19990315);
  EXPECT_EQ(Date(20240315L).GetValue(), 20240315);
  EXPECT_EQ(Date(0L).GetValue(), 0);
  EXPECT_EQ(Date(1L).GetValue(), Time(1L).AsYYYYMMDD());
}

TEST_F(DateTest, DateArithmetic) {
  Date jan31(2024u, 1u, 31u);
  EXPECT_EQ((jan31 + 1).GetValue(), 20240201);
  // 2024 is a leap year: 29 days reach 29 February and the thirtieth reaches 1 March.
  EXPECT_EQ((jan31 + 30).GetValue(), 20240301);
  EXPECT_EQ((Date(2024u, 3u, 1u) - 1).GetValue(), 20240229);
  EXPECT_EQ((Date(2024u, 1u, 15u) - 20).GetValue(), 20231226);
  EXPECT_EQ((Date(2024u, 1u, 5u) + -10).GetValue(), 20231226);
  EXPECT_EQ((Date(2023u, 12u, 31u) + 366).GetValue(), 20241231);
  Date d(2024u, 2u, 28u);
  ++d;
  EXPECT_EQ(d.GetValue(), 20240229);
  ++d;
  EXPECT_EQ(d.GetValue(), 20240301);
  --d;
  EXPECT_EQ(d.GetValue(), 20240229);
  d += 400;
  // 365 days lead to 28 February 2025, and the other 35 to 4 April.
  EXPECT_EQ(d.GetValue(), 20250404);
  d -= 400;
  EXPECT_EQ(d.GetValue(), 20240229);
  // Julian day numbers round-trip across centuries.
  for (long v : {19000228L, 19000301L, 20000229L, 15821015L, 99991231L, 10101L + 1000000L}) {
    // Adding 0 still converts to a day number and back, so this checks the two conversions against
    // each other.
    EXPECT_EQ(Date::gregorian_add(v, 0), v) << v;
    EXPECT_EQ(Date::gregorian_add(Date::gregorian_add(v, 1000), -1000), v) << v;
  }
}

TEST_F(DateTest, CalendarFacts) {
  EXPECT_EQ(Date::days_in_month(1900, 2), 28u);
  EXPECT_EQ(Date::days_in_month(2000, 2), 29u);
  // A month outside 1 to 12 gets 31 instead of an error, so the result does not vouch for the
  // month.
  EXPECT_EQ(Date::days_in_month(2023, 13), 31u);
  // Unlike Time, a Date keeps an impossible day and reports it through IsValid instead of carrying
  // it into March.
  EXPECT_FALSE(Date(2023u, 2u, 29u).IsValid());
  EXPECT_TRUE(Date(2024u, 2u, 29u).IsValid());
  EXPECT_EQ(Date(2024u, 12u, 31u).GetDayOfYear(), 366);
  EXPECT_EQ(Date(2024u, 12u, 31u).GetDayInYear(), 366);
  EXPECT_EQ(Date(2023u, 3u, 1u).GetDayOfYear(), 60);
  EXPECT_EQ(Date(2024u, 1u, 1u).IsLeapYear(), 1);
  EXPECT_EQ(Date().IsLeapYear(), -1);
  EXPECT_EQ(S(Date(2024u, 3u, 15u).AsStringYYMMDD()), "240315");
  EXPECT_EQ(S(Date(2005u, 3u, 15u).AsStringYYMMDD()), "050315");
}

// The value is hhmmss with two more digits for hundredths, 123456 becoming 12345600. Since 0
// passed as a number means unset, stored as -1, midnight is made from its fields, where 24 is
// accepted and stored as 0.
TEST_F(DateTest, Hours) {
  Hour h(123456L);
  EXPECT_EQ(h.GetValue(), 12345600);
  EXPECT_EQ(h.GetHour(), 12);
  EXPECT_EQ(h.GetMinute(), 34);
  EXPECT_EQ(h.GetSecond(), 56);
  EXPECT_EQ(Hour(0L).GetValue(), -1);
  Hour midnight(24u, 0u, 0u);
  EXPECT_EQ(midnight.GetValue(), 0);
  EXPECT_TRUE(midnight.IsValid());
  Hour x(10u, 20u, 30u);
  x.SetSecond(9);
  EXPECT_EQ(x.AsHHMMSS(), 102009);
  EXPECT_EQ(S(x.AsStringHHMMSS()), "102009");
  EXPECT_EQ(S(Hour().AsStringHHMMSS()), "");
  // Shifts wrap around midnight.
  EXPECT_EQ((Hour(23u, 59u, 30u) + 45).AsHHMMSS(), 15);
  EXPECT_EQ((Hour(0u, 0u, 10u) - 20).AsHHMMSS(), 235950);
  // An unset hour stays unset when shifted, instead of counting from midnight.
  EXPECT_EQ((Hour() + 5).GetValue(), -1);
  EXPECT_EQ(Hour(1u, 0u, 0u) - Hour(0u, 30u, 0u), 1800);
  EXPECT_EQ(Hour() - Hour(0u, 30u, 0u), -1);
  EXPECT_EQ(S(Hour(9u, 5u, 0u).Print("hh:mm")), "09:05");
  EXPECT_EQ(S(Hour(0u, 0u, 0u).Print("hh:mm:ss")), "00:00:00");
  EXPECT_EQ(Hour("hh:mm:ss", "07:08:09").AsHHMMSS(), 70809);
  EXPECT_FALSE(Hour(25u, 0u, 0u).IsValid());
}

TEST_F(DateTest, Comparisons) {
  Time a(100L), b(200L);
  EXPECT_TRUE(a < b);
  EXPECT_EQ(Time::comp(b, a), 1);
  EXPECT_EQ(b - a, 100);
  Time c = a + 50;
  EXPECT_EQ(c.GetTime(), 150);
  EXPECT_EQ((++c).GetTime(), 151);
  // The postfix form yields the value after the step, 152, where the built-in operator would yield
  // 151.
  EXPECT_EQ((c++).GetTime(), 152);
  EXPECT_TRUE(Date(2024u, 1u, 2u) > Date(2024u, 1u, 1u));
  EXPECT_EQ(Date::comp(Date(2024u, 1u, 1u), Date(2024u, 1u, 1u)), 0);
}

TEST_F(DateTest, BrokenDownTimes) {
  Time t(2024u, 3u, 5u, 9u, 7u, 3u);
  struct tm mine;
  ASSERT_EQ(t.GetLocalTm(&mine), &mine);
  EXPECT_EQ(mine.tm_mday, 5);
  ASSERT_EQ(t.GetGmtTm(&mine), &mine);
  // Hour 9 matches the local hour because SetUp fixed the zone to UTC.
  EXPECT_EQ(mine.tm_hour, 9);
  // Null asks for a result without a caller's buffer, so the pointer returned must still be
  // usable.
  ASSERT_NE(t.GetLocalTm(nullptr), nullptr);
  // tm_year counts from 1900, so 2024 is 124.
  EXPECT_EQ(t.GetLocalTm(nullptr)->tm_year, 124);
}


TEST_F(DateTest, AbsurdShiftsDoNotOverflow) {
  const long kMax = 9223372036854775807L;
  Time t(100L);
  t += kMax;
  t -= kMax;
  // Clamping at the largest long would leave 0 after the subtraction, so the expected 100 rules
  // that out.
  EXPECT_EQ(t.GetTime(), 100);
  t.Add(kMax, kMax, kMax);
  Hour h(12u, 0u, 0u);
  h += kMax;
  // -kMax - 1 is the smallest long, whose negation does not fit in a long, so subtraction cannot
  // simply add the negated value.
  h -= -kMax - 1;
  h.Add(kMax, kMax, kMax);
  EXPECT_TRUE(h.IsValid());
  EXPECT_TRUE((h - (-kMax - 1)).IsValid());
  Date d(2024u, 1u, 1u);
  d += kMax;
  d -= kMax;
  // A shift this far leaves the calendar, and the result has to say so by being invalid.
  EXPECT_EQ((Date(2024u, 1u, 1u) + (-kMax - 1)).IsValid(), false);
  Hour wrapped(-kMax - 1);  // nonsense in, no overflow
  (void)wrapped;
}

}  // namespace
