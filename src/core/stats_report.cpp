// The report text of the performance record: it names the API functions,
// which the API table of the core knows.
#include "base/stats.h"

#include <cstdarg>
#include <cstdio>

#include "core/handlecheck.h"

namespace ZK7NS {

namespace {

// Formats a CTimings record as a text report and clears its counters for the next period.
// GetApiTextAndReset appends to m_report through append_f and append_size, with to_ms turning
// ticks into rounded milliseconds. Each time has to be divided by the frequency of the clock that
// measured it: fc for calls and steps, f for initialization. A frequency of zero or less makes
// to_ms return 0.
long long to_ms(long long t, double f) {
  if (f <= 0) return 0;
  return static_cast<long long>(static_cast<double>(t) / f * 1000.0 + 0.5);
}

void append_f(std::string& out, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
void append_f(std::string& out, const char* fmt, ...) {
  char buf[512];
  va_list ap;
  va_start(ap, fmt);
  int n = vsnprintf(buf, sizeof buf, fmt, ap);
  va_end(ap);
  // A negative result, a formatting error, appends nothing; a text over 511 characters is cut.
  if (n > 0) out.append(buf, static_cast<size_t>(n) < sizeof buf ? static_cast<size_t>(n) : sizeof buf - 1);
}

void append_size(std::string& out, long long size) {
  // The unit changes late to keep more digits: 65535 prints as bytes, 65536 as 64 KB, and 67108864
  // as 64 MB. Division drops the remainder.
  if (size <= 65535)
    append_f(out, "%5d B", static_cast<int>(size));
  else if (size <= 0x3ffffff)
    append_f(out, "%5d KB", static_cast<int>(size / 1024));
  else
    append_f(out, "%5d MB", static_cast<int>(size / 1048576));
}

}  // namespace

// The returned reference is to the record's own m_report, so a later call on the same record
// changes the text the caller sees.
const std::string& CTimings::GetApiTextAndReset() {
  std::string& r = m_report;
  const double f = static_cast<double>(m_frequency);
  // The call and step times are in ticks of the call clock; the
  // initialization time is in the monotonic counter's microseconds.
  const double fc = CallClockFrequency();
  append_f(r, "\n\n++++ ZK7 Performance Summary ++++++++++++++++++%s++++\n\n", " RELEASE BUILD ");
  append_f(r, "%40.40s:    %12lld ms\n", "Total elapsed time:", to_ms(ApiTime(), fc));
  append_f(r, "%40.40s:       ", "Data processed");
  append_size(r, m_data_processed);
  r += "\n";
  r += "\nAPI:\n";
  unsigned int sum = 0;
  for (int i = 0; i < 5000; ++i) {
    // Functions with neither a call nor any time get no line; slot i stands for function 5000 + i.
    if (m_fn_count[i] == 0 && m_fn_time[i] <= 0) continue;
    long long ms = to_ms(m_fn_time[i], fc);
    sum += static_cast<unsigned int>(ms);
    append_f(r, "%40.40s %8ld ms %8d\n", RuntimeChecker::GetFunctionName(5000 + i),
             static_cast<long>(ms), static_cast<int>(m_fn_count[i]));
  }
  append_f(r, "\n%40.40s %8ld ms\n", "Total API:", static_cast<long>(sum));
  r += "\nFUNCTION TIMERS:\n";
  struct Line { const char* label; int step; };
  static const Line lines[] = {
    {"Chunking:", CHUNKING}, {"Deep Parsing:", DEEP_PARSING}, {"DP Explore/Replay:", -1},
    {"Alt Deep Parsing:", ALT_DEEP_PARSING}, {"Parse Info Tree:", PARSE_INFO_TREE},
    {"Gen Parse Info XML:", GEN_PARSE_INFO_XML}, {"Formatting:", FORMATTING},
    {"Fallback wrapper:", FALLBACK_WRAPPER}, {"Formatter Diff:", FORMATTER_DIFF},
    {"CFG:", CFG}, {"Advice:", ADVICE}, {"UTF-8 <-> UTF-16:", UTF_CONVERSION}};
  for (const Line& l : lines) {
    // Step -1 marks the one line whose time comes from m_explore_replay; it has no entry in
    // m_steps, so no share or rate.
    if (l.step < 0) {
      append_f(r, "%40.40s:    %12lld ms\n", l.label, to_ms(m_explore_replay, fc));
      continue;
    }
    const StepTimer& s = m_steps[l.step];
    double pct = m_timed_total != 0 ? static_cast<double>(s.time) * 100.0 / static_cast<double>(m_timed_total) : 0.0;
    append_f(r, "%40.40s     %8ld ms  %5.1f %%", l.label, static_cast<long>(to_ms(s.time, fc)), pct);
    int kbs = 0;
    if (s.time >= 1 && fc > 0) {
      long long us = static_cast<long long>(static_cast<double>(s.time) / fc * 1000000.0 + 0.5);
      double secs = static_cast<double>(us) / 1000000.0;
      // For example, 2097152 bytes in 0.5 s give 4096 KB/s. A time that rounds to 0 microseconds
      // leaves the rate at 0.
      if (secs > 0) kbs = static_cast<int>(static_cast<double>(s.bytes) / secs / 1024.0 + 0.5);
    }
    append_f(r, " %8d KB/s  (", kbs);
    append_size(r, s.bytes);
    r += ")\n";
  }
  append_f(r, "%40.40s:    %12lld ms\n", "ZK7 initialization:", to_ms(m_init_time, f));
  r += "\n+++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++\n";
  Reset();
  return m_report;
}

}  // namespace ZK7NS
