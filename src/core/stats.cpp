// The performance record and its report text.
#include "core/stats.h"

#include <cstdarg>
#include <cstdio>
#include <ctime>

#include "core/handlecheck.h"
#include "rusk/rk_lock.h"

namespace ZK7NS {

// Collects timings and counts in one record per thread id and turns them into a summary text.
// FindInstance walks the list headed by m_first_instance and links a new record when a thread has
// none; records are added at the head and not unlinked here, so that walk needs no lock.
// AddApiCall, AddStep and AddAllocationRequest add to the counters atomically, with times in raw
// ticks. GetApiTextAndReset converts the ticks through m_frequency, then zeroes the counters.
long long PerfCounterNow() {
  // A monotonic clock: wall-clock jumps must not make call times negative.
  struct timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  // Microseconds: 3 s and 4567 ns give 3000004. The cast comes first so that the product is
  // computed in long long.
  return static_cast<long long>(ts.tv_sec) * 1000000 + ts.tv_nsec / 1000;
}

CTimings* CTimings::m_first_instance = nullptr;

// Takes the id of the constructing thread, so a record must be made on the thread it serves.
CTimings::CTimings()
    : m_thread(get_thread_id()), m_next(nullptr), m_frequency(PERF_COUNTER_FREQUENCY) {
  Reset();
}

CTimings* CTimings::FindInstance() {
  int thread = get_thread_id();
  // The acquire load pairs with the release store below: a record reached here has its link and
  // zeroed counters in place.
  for (CTimings* t = __atomic_load_n(&m_first_instance, __ATOMIC_ACQUIRE); t != nullptr; t = t->m_next) {
    if (t->m_thread == thread) return t;
  }
  // Hosts may make their first calls from several threads: the record is
  // made once, under the init lock, and published whole.
  ZK7NSRK::init_lock.lock();
  // Searched again because the list may have grown before the lock was taken. A plain read is
  // enough, as the head is written only under this lock.
  CTimings* t = m_first_instance;
  while (t != nullptr && t->m_thread != thread) t = t->m_next;
  if (t == nullptr) {
    t = new CTimings();
    // The link must be set before the head is stored, or a reader without the lock could lose the
    // older records.
    t->m_next = m_first_instance;
    __atomic_store_n(&m_first_instance, t, __ATOMIC_RELEASE);
  }
  ZK7NSRK::init_lock.unlock();
  return t;
}

// Leaves m_thread, m_next and m_report alone: the record stays in the list, and the report text
// outlives the reset that follows it.
void CTimings::Reset() {
  m_data_processed = 0;
  m_timed_total = 0;
  m_api_time = 0;
  for (StepTimer& s : m_steps) s.time = s.bytes = 0;
  m_explore_replay = 0;
  m_heap_alloc_time = m_heap_release_time = 0;
  m_init_time = 0;
  for (int i = 0; i < 5000; ++i) {
    m_fn_time[i] = 0;
    m_fn_count[i] = 0;
  }
  for (unsigned int& h : m_histogram) h = 0;
  m_largest_request = 0;
  m_request_count = 0;
  m_requested_bytes = 0;
}

void CTimings::AddAllocationRequest(unsigned long size) {
  static const unsigned long limits[10] = {127, 255, 511, 1023, 2047, 4095, 8191, 16383, 32767, 65535};
  // Limits are inclusive: 127 bytes fall in class 0, 128 in class 1, and 65536 or more keep class
  // 10.
  int cls = 10;
  for (int i = 0; i < 10; ++i) {
    if (size <= limits[i]) {
      cls = i;
      break;
    }
  }
  __atomic_add_fetch(&m_histogram[cls], 1u, __ATOMIC_RELAXED);
  __atomic_add_fetch(&m_requested_bytes, static_cast<long long>(size), __ATOMIC_RELAXED);
  __atomic_add_fetch(&m_request_count, 1u, __ATOMIC_RELAXED);
  long long largest = __atomic_load_n(&m_largest_request, __ATOMIC_RELAXED);
  // A failed exchange reloads largest, so the loop ends once this size is stored or another thread
  // has stored one at least as large.
  while (static_cast<long long>(size) > largest &&
         !__atomic_compare_exchange_n(&m_largest_request, &largest, static_cast<long long>(size), true,
                                      __ATOMIC_RELAXED, __ATOMIC_RELAXED)) {
  }
}

void CTimings::AddStep(Step step, long long ticks, long long bytes) {
  __atomic_add_fetch(&m_steps[step].time, ticks, __ATOMIC_RELAXED);
  __atomic_add_fetch(&m_steps[step].bytes, bytes, __ATOMIC_RELAXED);
  // The sum over the steps, by which the report divides to get each step's percentage.
  __atomic_add_fetch(&m_timed_total, ticks, __ATOMIC_RELAXED);
}

void CTimings::AddApiCall(int function, long long ticks) {
  // Plain atomic additions: calls from several threads lose no counts.
  __atomic_add_fetch(&m_api_time, ticks, __ATOMIC_RELAXED);
  // Function 5000 uses slot 0 and 9999 slot 4999. Other numbers have no slot, but their ticks are
  // already in m_api_time.
  if (function >= 5000 && function <= 9999) {
    __atomic_add_fetch(&m_fn_time[function - 5000], ticks, __ATOMIC_RELAXED);
    __atomic_add_fetch(&m_fn_count[function - 5000], 1u, __ATOMIC_RELAXED);
  }
}

unsigned int CTimings::CallCount(int function) const {
  if (function < 5000 || function > 9999) return 0;
  return m_fn_count[function - 5000];
}

namespace {

// Rounds to the nearest millisecond: 1500 ticks at 1000000 per second give 2. A zero frequency
// gives 0 instead of a division by zero.
long long to_ms(long long t, long long f) {
  if (f == 0) return 0;
  return static_cast<long long>(static_cast<double>(t) / static_cast<double>(f) * 1000.0 + 0.5);
}

void append_f(std::string& out, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
void append_f(std::string& out, const char* fmt, ...) {
  char buf[512];
  va_list ap;
  va_start(ap, fmt);
  int n = vsnprintf(buf, sizeof buf, fmt, ap);
  va_end(ap);
  // vsnprintf returns the length the whole text would need, so a longer text is cut to the 511
  // characters that fit.
  if (n > 0) out.append(buf, static_cast<size_t>(n) < sizeof buf ? static_cast<size_t>(n) : sizeof buf - 1);
}

void append_size(std::string& out, long long size) {
  if (size <= 65535)
    append_f(out, "%5d B", static_cast<int>(size));
  else if (size <= 0x3ffffff)
    append_f(out, "%5d KB", static_cast<int>(size / 1024));
  else
    append_f(out, "%5d MB", static_cast<int>(size / 1048576));
}

}  // namespace

const std::string& CTimings::GetApiTextAndReset() {
  std::string& r = m_report;
  const long long f = m_frequency;
  append_f(r, "\n\n++++ ZK7 Performance Summary ++++++++++++++++++%s++++\n\n", " RELEASE BUILD ");
  append_f(r, "%40.40s:    %12lld ms\n", "Total elapsed time:", to_ms(m_api_time, f));
  append_f(r, "%40.40s:       ", "Data processed");
  append_size(r, m_data_processed);
  r += "\n";
  r += "\nAPI:\n";
  unsigned int sum = 0;
  for (int i = 0; i < 5000; ++i) {
    if (m_fn_count[i] == 0 && m_fn_time[i] <= 0) continue;
    long long ms = to_ms(m_fn_time[i], f);
    // Adds the rounded values, so the total matches the printed lines, not the exact ticks.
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
    if (l.step < 0) {
      append_f(r, "%40.40s:    %12lld ms\n", l.label, to_ms(m_explore_replay, f));
      continue;
    }
    const StepTimer& s = m_steps[l.step];
    double pct = m_timed_total != 0 ? static_cast<double>(s.time) * 100.0 / static_cast<double>(m_timed_total) : 0.0;
    append_f(r, "%40.40s     %8ld ms  %5.1f %%", l.label, static_cast<long>(to_ms(s.time, f)), pct);
    int kbs = 0;
    if (s.time >= 1 && f != 0) {
      long long us = static_cast<long long>(static_cast<double>(s.time) / static_cast<double>(f) * 1000000.0 + 0.5);
      double secs = static_cast<double>(us) / 1000000.0;
      if (secs > 0) kbs = static_cast<int>(static_cast<double>(s.bytes) / secs / 1024.0 + 0.5);
    }
    append_f(r, " %8d KB/s  (", kbs);
    append_size(r, s.bytes);
    r += ")\n";
  }
  append_f(r, "%40.40s:    %12lld ms\n", "ZK7 initialization:", to_ms(m_init_time, f));
  r += "\n+++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++\n";
  // Must come after the last counter is formatted.
  Reset();
  return m_report;
}

}  // namespace ZK7NS
