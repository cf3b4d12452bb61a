// ApiTrace: the process-wide API trace. It decides at creation whether
// tracing is on, names and opens its trace and summary files, starts a new
// session file after a pause or when a file grows too large, and writes the
// call, result, warning, mark and note entries under the trace lock.
#ifndef ZK7_CORE_APITRACE_H
#define ZK7_CORE_APITRACE_H

#include <string>

#include "base/text_arg.h"  // PlausibleAddress

namespace ZK7NS {

class ApiTrace {
 public:
  // The trace, made by the first call that asks for it; read inline once made.
  static ApiTrace* Instance() {
    ApiTrace* t = Existing();
    return t != nullptr ? t : make_instance();
  }
  static ApiTrace* Existing() { return __atomic_load_n(&m_instance, __ATOMIC_ACQUIRE); }
  static void Destroy();

  bool IsOn() const { return __atomic_load_n(&m_on, __ATOMIC_ACQUIRE); }

  // Switches tracing; path (or null) becomes the base path. Returns the
  // previous enable value.
  unsigned int Enable(const char* path, unsigned int on, const std::string& cause);
  // The same for a path that comes from script text or an XML command: it
  // is reduced to a plain file name inside the configured trace directory.
  unsigned int EnableConfined(const char* path, unsigned int on, const std::string& cause);
  std::string ConfinePath(const char* requested) const;
  void SetRequestedPath(const char* path);

  // Entry writers; each does nothing while tracing is off.
  void ProcTraceA(unsigned int function, const void* handle, long long a, long long b, int width);
  void ProcTraceB(unsigned int function, long long start, long long end, long long result, bool fault,
                  int width, const std::string& info);
  void Timing(const char* what, long long start, long long end);
  void Warning(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
  void Mark(const std::string& text) { comment(text, "MARK"); }
  void Note(const std::string& text) { comment(text, "NOTE"); }
  void Dump(const std::string& text) { comment(text, "DUMP"); }
  void DetailNote(const std::string& text);
  void Raw(const std::string& text);

  // Formatters.
  static void format_arg(std::string& out, const char* label, int type, long long value,
                         std::string& last_data, int width);
  static std::string short_format_arg(int type, long long value, int width);
  static std::string dissect_piflags(long long flags);

  std::string welcome();
  const std::string& CurrentFileName() const { return m_file_name; }
  const std::string& BasePath() const { return m_base; }
  unsigned int SessionNumber() const { return m_session; }

  ~ApiTrace();

 private:
  ApiTrace();
  void comment(const std::string& text, const char* kind);
  void check_output_file_while_TLOCKED();
  bool draw_ticket();
  void write_data(const std::string& text);
  void write_summary_data(const std::string& text);
  void switch_off() { __atomic_store_n(&m_on, false, __ATOMIC_RELEASE); }

  static ApiTrace* m_instance;
  static ApiTrace* make_instance();

  std::string m_pid;
  std::string m_ticket_prefix;
  std::string m_file_name;
  bool m_on;
  std::string m_base;
  unsigned int m_session;
  long long m_file_bytes;
  long long m_last_activity;
  std::string m_open_base;
  unsigned int m_open_session;
  int m_fd;
  int m_summary_fd;
  std::string m_last_data;
  long long m_counter_created;
  long long m_counter_file_opened;
  long long m_run_sum;
  long long m_file_sum;
  unsigned int m_last_enable;
};

// The clock of the session rule (whole seconds); tests may move it.
long long TraceClockNow();
void SetTraceClockOffsetForTest(long long seconds);

}  // namespace ZK7NS

#endif
