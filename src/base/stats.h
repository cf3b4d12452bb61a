// CTimings: the engine's performance record (call counts and times per API
// function, processing-step timers, allocation statistics) and its report.
#ifndef ZK7_BASE_STATS_H
#define ZK7_BASE_STATS_H

#include <string>

namespace ZK7NS {

// Monotonic performance counter in microseconds, and its frequency.
long long PerfCounterNow();
constexpr long long PERF_COUNTER_FREQUENCY = 1000000;

// The clock of the entry point's call times, read twice per call: the
// processor's time-stamp counter where it runs at a constant rate (one
// instruction, against a system call's worth for the monotonic counter),
// else the monotonic counter. Its ticks are converted only in the report.
// Read inline: every call and every timed step reads it twice.
inline long long CallClockRead(bool tsc) {
#if defined(__x86_64__) || defined(__i386__)
  if (tsc) return static_cast<long long>(__builtin_ia32_rdtsc());
#else
  (void)tsc;
#endif
  return PerfCounterNow();
}

// The clock of the processing-step timers (chunking, the deep parse, the GLR
// engine's explore/replay, ...): the call clock of the process's record, so
// that timing a step costs what timing a call costs. Its ticks, too, are
// converted only in the report.
inline long long StepClockNow();

struct StepTimer {
  long long time;
  long long bytes;
};

class CTimings {
 public:
  enum Step {
    CHUNKING, DEEP_PARSING, ALT_DEEP_PARSING, PARSE_INFO_TREE, GEN_PARSE_INFO_XML,
    FORMATTING, FALLBACK_WRAPPER, FORMATTER_DIFF, CFG, ADVICE, UTF_CONVERSION,
    STEP_COUNT
  };

  // The calling thread's record (one for the process), created on first
  // use; read inline once made (it is never deleted).
  static CTimings* FindInstance() {
    CTimings* t = __atomic_load_n(&m_first_instance, __ATOMIC_ACQUIRE);
    return t != nullptr && t->m_thread == get_thread_id() ? t : find_or_make();
  }
  static int get_thread_id() { return -1; }

  void Reset();
  void AddAllocationRequest(unsigned long size);
  // Appends a report to the report text, resets the counters, and returns
  // the whole report text.
  const std::string& GetApiTextAndReset();

  // Adds one timed step (call-clock ticks) with its byte count (also to the
  // timed total).
  void AddStep(Step step, long long ticks, long long bytes) {
    __atomic_add_fetch(&m_steps[step].time, ticks, __ATOMIC_RELAXED);
    __atomic_add_fetch(&m_steps[step].bytes, bytes, __ATOMIC_RELAXED);
    __atomic_add_fetch(&m_timed_total, ticks, __ATOMIC_RELAXED);
  }
  // One call of an API function that took `ticks` of the call clock. Plain
  // atomic additions: calls from several threads lose no counts. A thread
  // moved to another core between its two readings may see the counter a
  // little behind: such a call counts as no time.
  void AddApiCall(int function, long long ticks) {
    if (ticks < 0) ticks = 0;
    if (function >= 5000 && function <= 9999) {
      __atomic_add_fetch(&m_fn_time[function - 5000], ticks, __ATOMIC_RELAXED);
      __atomic_add_fetch(&m_fn_count[function - 5000], 1u, __ATOMIC_RELAXED);
    }
  }
  // A reading of the call clock.
  long long CallClockNow() const { return CallClockRead(m_call_tsc); }
  // The call clock's kind once the record is made (1 the time-stamp
  // counter, 0 the monotonic counter), -1 before: the step timers read it
  // without finding the record.
  static int CallClockKind() { return __atomic_load_n(&m_call_clock_kind, __ATOMIC_ACQUIRE); }
  // Call-clock ticks per second, measured against the monotonic clock
  // over the record's life.
  double CallClockFrequency() const;
  // The record is shared by every host thread: additions are atomic.
  void AddInitTime(long long ticks) { __atomic_add_fetch(&m_init_time, ticks, __ATOMIC_RELAXED); }
  void AddDataProcessed(long long bytes) { __atomic_add_fetch(&m_data_processed, bytes, __ATOMIC_RELAXED); }
  void AddExploreReplay(long long ticks) { __atomic_add_fetch(&m_explore_replay, ticks, __ATOMIC_RELAXED); }

  long long Frequency() const { return m_frequency; }
  // The time spent inside all API calls, in call-clock ticks: the sum of the
  // per-function times (every timed call has a slot), added up when read.
  long long ApiTime() const;
  unsigned int CallCount(int function) const;

 private:
  CTimings();
  static CTimings* find_or_make();
  static CTimings* m_first_instance;
  static int m_call_clock_kind;

  int m_thread;
  CTimings* m_next;
  long long m_data_processed;
  std::string m_report;
  long long m_frequency;
  long long m_timed_total;
  // The call clock: which one, and one reading of it and of the monotonic
  // clock (in nanoseconds) taken together when the record was made.
  bool m_call_tsc;
  long long m_call_base;
  long long m_mono_base_ns;
  StepTimer m_steps[STEP_COUNT];
  long long m_explore_replay;
  long long m_heap_alloc_time;
  long long m_heap_release_time;
  long long m_init_time;
  long long m_fn_time[5000];
  unsigned int m_fn_count[5000];
  unsigned int m_histogram[11];
  long long m_largest_request;
  unsigned int m_request_count;
  long long m_requested_bytes;
};

inline long long StepClockNow() {
  const int kind = CTimings::CallClockKind();
  return kind >= 0 ? CallClockRead(kind != 0) : CTimings::FindInstance()->CallClockNow();
}

}  // namespace ZK7NS

#endif
