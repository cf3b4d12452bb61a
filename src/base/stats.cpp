// The performance record: call and step timers, the monotonic counter.
#include "base/stats.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "rusk/rk_lock.h"

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#define ZK7_CALL_CLOCK_TSC 1
#else
#define ZK7_CALL_CLOCK_TSC 0
#endif

namespace ZK7NS {

long long PerfCounterNow() {
  // A monotonic clock: wall-clock jumps must not make call times negative.
  struct timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<long long>(ts.tv_sec) * 1000000 + ts.tv_nsec / 1000;
}

namespace {

// Whether the time-stamp counter runs at one rate in every power state and
// on every core (the invariant flag of CPUID 0x80000007), so that counts
// taken on different cores and at different speeds add up to time.
bool invariant_tsc() {
#if ZK7_CALL_CLOCK_TSC
  unsigned int a = 0, b = 0, c = 0, d = 0;
  if (__get_cpuid(0x80000000u, &a, &b, &c, &d) == 0 || a < 0x80000007u) return false;
  if (__get_cpuid(0x80000007u, &a, &b, &c, &d) == 0 || (d & (1u << 8)) == 0) return false;
#if defined(__linux__)
  // Where the system keeps its own time on another clock source (it found
  // the cores' counters apart, or runs under a hypervisor that does not
  // keep them together), the counter is not trusted here either.
  if (FILE* f = std::fopen("/sys/devices/system/clocksource/clocksource0/current_clocksource", "r")) {
    char name[32] = {0};
    bool tsc = std::fgets(name, sizeof name, f) != nullptr && std::strncmp(name, "tsc", 3) == 0 &&
               (name[3] == '\n' || name[3] == 0);
    std::fclose(f);
    return tsc;
  }
#endif
  return true;
#else
  return false;
#endif
}

long long monotonic_ns() {
  struct timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<long long>(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// One reading of the call clock and of the monotonic clock (nanoseconds)
// taken together: the call clock between two readings of the other, whose
// middle counts; a pair that a thread switch pulled apart is read again.
void read_pair(bool tsc, long long* call, long long* mono_ns) {
  long long before = 0, after = 0;
  for (int attempt = 0; attempt < 8; ++attempt) {
    before = monotonic_ns();
    *call = CallClockRead(tsc);
    after = monotonic_ns();
    if (after - before < 10000) break;
  }
  *mono_ns = before + (after - before) / 2;
}

}  // namespace

CTimings* CTimings::m_first_instance = nullptr;
int CTimings::m_call_clock_kind = -1;

CTimings::CTimings()
    : m_thread(get_thread_id()), m_next(nullptr), m_frequency(PERF_COUNTER_FREQUENCY), m_call_tsc(invariant_tsc()) {
  read_pair(m_call_tsc, &m_call_base, &m_mono_base_ns);
  Reset();
}

double CTimings::CallClockFrequency() const {
  if (!m_call_tsc) return static_cast<double>(m_frequency);
  // The two counters read together now against the pair read at the
  // record's creation. The calls were timed within that span, so even a
  // short span converts their sum to within a small part of itself; a span
  // below 20 microseconds is waited out.
  while (monotonic_ns() - m_mono_base_ns < 20000) {
  }
  long long call = 0, ns = 0;
  read_pair(m_call_tsc, &call, &ns);
  return static_cast<double>(call - m_call_base) * 1e9 / static_cast<double>(ns - m_mono_base_ns);
}

long long CTimings::ApiTime() const {
  long long sum = 0;
  for (int i = 0; i < 5000; ++i) sum += __atomic_load_n(&m_fn_time[i], __ATOMIC_RELAXED);
  return sum;
}

CTimings* CTimings::find_or_make() {
  int thread = get_thread_id();
  for (CTimings* t = __atomic_load_n(&m_first_instance, __ATOMIC_ACQUIRE); t != nullptr; t = t->m_next) {
    if (t->m_thread == thread) return t;
  }
  // Hosts may make their first calls from several threads: the record is
  // made once, under the init lock, and published whole.
  ZK7NSRK::init_lock.lock();
  CTimings* t = m_first_instance;
  while (t != nullptr && t->m_thread != thread) t = t->m_next;
  if (t == nullptr) {
    t = new CTimings();
    t->m_next = m_first_instance;
    __atomic_store_n(&m_first_instance, t, __ATOMIC_RELEASE);
    __atomic_store_n(&m_call_clock_kind, t->m_call_tsc ? 1 : 0, __ATOMIC_RELEASE);
  }
  ZK7NSRK::init_lock.unlock();
  return t;
}

void CTimings::Reset() {
  m_data_processed = 0;
  m_timed_total = 0;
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
  while (static_cast<long long>(size) > largest &&
         !__atomic_compare_exchange_n(&m_largest_request, &largest, static_cast<long long>(size), true,
                                      __ATOMIC_RELAXED, __ATOMIC_RELAXED)) {
  }
}

unsigned int CTimings::CallCount(int function) const {
  if (function < 5000 || function > 9999) return 0;
  return __atomic_load_n(&m_fn_count[function - 5000], __ATOMIC_RELAXED);
}

}  // namespace ZK7NS
