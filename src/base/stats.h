// CTimings: the engine's performance record (call counts and times per API
// function, processing-step timers, allocation statistics) and its report.
#ifndef ZK7_BASE_STATS_H
#define ZK7_BASE_STATS_H

#include <string>

namespace ZK7NS {

// Monotonic performance counter in microseconds, and its frequency.
long long PerfCounterNow();
constexpr long long PERF_COUNTER_FREQUENCY = 1000000;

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

  // The calling thread's record (one for the process), created on first use.
  static CTimings* FindInstance();
  static int get_thread_id() { return -1; }

  void Reset();
  void AddAllocationRequest(unsigned long size);
  // Appends a report to the report text, resets the counters, and returns
  // the whole report text.
  const std::string& GetApiTextAndReset();

  // Adds one timed step with its byte count (also to the timed total).
  void AddStep(Step step, long long ticks, long long bytes);
  void AddApiCall(int function, long long ticks);
  // The record is shared by every host thread: additions are atomic.
  void AddInitTime(long long ticks) { __atomic_add_fetch(&m_init_time, ticks, __ATOMIC_RELAXED); }
  void AddDataProcessed(long long bytes) { __atomic_add_fetch(&m_data_processed, bytes, __ATOMIC_RELAXED); }
  void AddExploreReplay(long long ticks) { __atomic_add_fetch(&m_explore_replay, ticks, __ATOMIC_RELAXED); }

  long long Frequency() const { return m_frequency; }
  long long ApiTime() const { return __atomic_load_n(&m_api_time, __ATOMIC_RELAXED); }
  unsigned int CallCount(int function) const;

 private:
  CTimings();
  static CTimings* m_first_instance;

  int m_thread;
  CTimings* m_next;
  long long m_data_processed;
  std::string m_report;
  long long m_frequency;
  long long m_timed_total;
  long long m_api_time;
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

}  // namespace ZK7NS

#endif
