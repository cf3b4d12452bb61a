// The runtime checker: handle registry, dead-object store, per-call checks,
// its log and message box, the live-handle report and the call statistics.
#include "core/handlecheck.h"

#include "formatter/tbf.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "core/app.h"
#include "core/apitrace.h"
#include "base/diag.h"
#include "base/file_util.h"
#include "base/guard.h"
#include "model/chunktype_names.h"
#include "model/model_services.h"
#include "rusk/rk_lock.h"

namespace ZK7NS {

RuntimeChecker* RuntimeChecker::m_instance = nullptr;

namespace {

bool is_off_value(const char* v) {
  return std::strcmp(v, "0") == 0 || strcasecmp(v, "off") == 0;
}

// The log file name with ".txt" appended unless its extension is txt.
std::string log_name_of(const char* name) {
  std::string n(name);
  size_t slash = n.find_last_of('/');
  size_t dot = n.rfind('.');
  bool txt = dot != std::string::npos && (slash == std::string::npos || dot > slash) &&
             strcasecmp(n.c_str() + dot + 1, "txt") == 0;
  if (!txt) n += ".txt";
  return n;
}

}  // namespace

RuntimeChecker::RuntimeChecker()
    : m_active(false), m_ever_active(false), m_log_fd(-1), m_quiet(false), m_unavailable(false), m_dead_total(0),
      m_dead_limit(DEAD_LIMIT), m_dead_releases(0) {}

RuntimeChecker* RuntimeChecker::Create() {
  ZK7NSRK::rti_lock_inst.lock();
  RuntimeChecker* rc = m_instance;
  if (rc == nullptr) {
    rc = new RuntimeChecker();
    __atomic_store_n(&m_instance, rc, __ATOMIC_RELEASE);
    // Configuration from the environment, else from the diagnostics switches.
    const char* env = getenv("ZK7RUNTIMECHECK");
    const char* file = nullptr;
    bool on = false;
    if (env != nullptr && !is_off_value(env)) {
      on = true;
      file = getenv("ZK7RUNTIMECHECKFILE");
    } else if (Diag::Instance()->GetValue("RuntimeCheck") != nullptr) {
      on = true;
      file = Diag::Instance()->GetValue("RuntimeCheckFile");
    }
    if (on) {
      std::string name = log_name_of(file != nullptr && *file != 0 ? file : "runtimecheck.txt");
      std::string dir = pApp != nullptr ? pApp->GetDumpPath() : std::string(".");
      rc->Setup(PathConcat(dir, name).c_str(), 1);
    }
  }
  ZK7NSRK::rti_lock_inst.unlock();
  return rc;
}

void RuntimeChecker::Setup(const char* path, unsigned int on) {
  m_active = on != 0;
  __atomic_store_n(&g_runtimechecker_on, m_active, __ATOMIC_RELAXED);
  if (m_active) __atomic_store_n(&m_ever_active, true, __ATOMIC_RELEASE);
  m_log_path = path != nullptr ? std::string(path) : std::string();
  if (m_active) MyMessageBox("Runtime Checker ACTIVE", "Runtime checker", 0);
  // The application's built-in formatter is a handle the host may hold.
  Formatter* builtin = BuiltinFormatter();
  if (m_active && builtin != nullptr && !Exists(builtin, HT_FMT)) Add(builtin, HT_FMT);
}

void RuntimeChecker::Add(void* object, unsigned int type) {
  ZK7NSRK::rt_lock.lock();
  // The address may be reused after a chunk heap was released.
  while (m_released.DeleteFirstWithKey(static_cast<long long>(reinterpret_cast<intptr_t>(object)))) {
  }
  m_live.Add(reinterpret_cast<void*>(static_cast<uintptr_t>(type)),
             static_cast<long long>(reinterpret_cast<intptr_t>(object)));
  ZK7NSRK::rt_lock.unlock();
}

void RuntimeChecker::free_dead_objects() {
  // Collect the keys first: the keyed lookups below move the walk's cursor.
  std::string keys;
  for (long long key = m_dead.GetFirstKey(); key != 0; key = m_dead.GetNextKey())
    keys.append(reinterpret_cast<const char*>(&key), sizeof key);
  for (size_t i = 0; i + sizeof(long long) <= keys.size(); i += sizeof(long long)) {
    long long key;
    std::memcpy(&key, keys.data() + i, sizeof key);
    uintptr_t kind = reinterpret_cast<uintptr_t>(m_dead.GetFirstWithKey(key));
    // Objects of a chunk's heap go with that heap: never freed here.
    if (kind == 1) ::operator delete(reinterpret_cast<void*>(static_cast<intptr_t>(key)));
  }
  m_dead.Clear();
  m_dead_total = 0;
  __atomic_add_fetch(&m_dead_releases, 1, __ATOMIC_RELEASE);
}

bool RuntimeChecker::Delete(void* object) {
  long long key = static_cast<long long>(reinterpret_cast<intptr_t>(object));
  ZK7NSRK::rt_lock.lock();
  bool registered = m_live.DeleteFirstWithKey(key);
  ZK7NSRK::rt_lock.unlock();
  return registered;
}

void RuntimeChecker::Keep(void* object, unsigned int size, bool in_chunk_heap) {
  long long key = static_cast<long long>(reinterpret_cast<intptr_t>(object));
  ZK7NSRK::rt_lock.lock();
  if (m_dead_total + size > m_dead_limit) {
    MyMessageBox("Dead object store memory limit reached.\nStore will be deleted. Future runtime checking will be less accurate.",
                 "Runtime checker", 0);
    free_dead_objects();
  }
  // An address can only come back while kept when its old object lived in a
  // chunk heap that was released; keep one entry per address so that no
  // object is ever freed twice.
  while (m_dead.DeleteFirstWithKey(key)) {
  }
  m_dead.Add(reinterpret_cast<void*>(static_cast<uintptr_t>(in_chunk_heap ? 2 : 1)), key);
  m_dead_total += size;
  ZK7NSRK::rt_lock.unlock();
}

void RuntimeChecker::ReleaseKeptObjects() {
  ZK7NSRK::rt_lock.lock();
  free_dead_objects();
  m_released.Clear();
  ZK7NSRK::rt_lock.unlock();
}

void RuntimeChecker::SetDeadLimit(unsigned long limit) {
  ZK7NSRK::rt_lock.lock();
  m_dead_limit = limit;
  ZK7NSRK::rt_lock.unlock();
}

void RuntimeChecker::Forget(void* object) {
  if (!HasRegistrations()) return;
  long long key = static_cast<long long>(reinterpret_cast<intptr_t>(object));
  ZK7NSRK::rt_lock.lock();
  while (m_live.DeleteFirstWithKey(key)) {
  }
  ZK7NSRK::rt_lock.unlock();
}

void RuntimeChecker::ReleaseChunkHeapObject(void* object) {
  if (!HasRegistrations()) return;
  long long key = static_cast<long long>(reinterpret_cast<intptr_t>(object));
  ZK7NSRK::rt_lock.lock();
  void* type = m_live.GetFirstWithKey(key);
  if (type != nullptr && m_live.DeleteFirstWithKey(key)) {
    while (m_released.DeleteFirstWithKey(key)) {
    }
    m_released.Add(type, key);
  }
  ZK7NSRK::rt_lock.unlock();
}

unsigned int RuntimeChecker::ReleasedType(void* object) {
  long long key = static_cast<long long>(reinterpret_cast<intptr_t>(object));
  ZK7NSRK::rt_lock.lock();
  unsigned int type = static_cast<unsigned int>(reinterpret_cast<uintptr_t>(m_released.GetFirstWithKey(key)));
  ZK7NSRK::rt_lock.unlock();
  return type;
}

bool RuntimeChecker::Exists(void* object, unsigned int type) {
  long long key = static_cast<long long>(reinterpret_cast<intptr_t>(object));
  ZK7NSRK::rt_lock.lock();
  void* v = m_live.GetFirstWithKey(key);
  bool found = false;
  if (v != nullptr) found = static_cast<unsigned int>(reinterpret_cast<uintptr_t>(v)) == type;
  ZK7NSRK::rt_lock.unlock();
  return found;
}

void RuntimeChecker::AddInvocation(int function) {
  ApiFunctionRow* row = ApiRowOf(function);
  if (row != nullptr) __atomic_add_fetch(&row->invocation_count, 1, __ATOMIC_RELAXED);
}

void RuntimeChecker::log_write(const std::string& text) {
  if (m_log_fd < 0) return;
  const char* p = text.data();
  size_t n = text.size();
  while (n > 0) {
    ssize_t w = write(m_log_fd, p, n);
    if (w <= 0) break;
    p += w;
    n -= static_cast<size_t>(w);
  }
}

void RuntimeChecker::Check(int function, void* handle, long long a, long long b, int width) {
  (void)width;
  if (m_unavailable) return;
  if (m_log_path.empty()) {
    if (m_log_fd >= 0) {
      close(m_log_fd);
      m_log_fd = -1;
      m_open_log_path.clear();
    }
    return;
  }
  if (m_log_fd >= 0 && m_open_log_path != m_log_path) {
    close(m_log_fd);
    m_log_fd = -1;
    m_open_log_path.clear();
  }
  if (m_log_fd < 0) {
    CreateDirPath(PathStem(m_log_path));
    m_unavailable = true;
    m_log_fd = OpenPrivateFile(m_log_path.c_str(), false);
    if (m_log_fd < 0) {
      int err = errno;
      m_open_log_path.clear();
      fprintf(stderr, "Cannot create logfile %s for runtime checker (errno %d, %s).\nMaybe open by other instance?",
              m_log_path.c_str(), err, strerror(err));
      return;
    }
    m_unavailable = false;
    m_open_log_path = m_log_path;
  }
  if (function < 5000 || function > 9999) {
    log_write(StrPrintf("ZK7Proc (-- %d = unknown --, %p, ...)\n", function, handle));
    return;
  }
  const char* name = GetFunctionName(function);
  if (handle != nullptr) {
    long long key = static_cast<long long>(reinterpret_cast<intptr_t>(handle));
    ZK7NSRK::rt_lock.lock();
    bool live = m_live.GetFirstWithKey(key) != nullptr;
    ZK7NSRK::rt_lock.unlock();
    if (!live) warning(name, handle, "Handle not allocated");
  }
  check_arg(function, name, handle, 1, a);
  check_arg(function, name, handle, 2, b);
  int cat = GetCategory(function);
  if (cat & API_CAT_NOT_IMPLEMENTED)
    warning(name, handle, "Function not implemented.\nSee zk7lib.h file or zk7 wiki.");
  else if (cat & API_CAT_OBSOLETE)
    warning(name, handle, "Obsolete function, implementation removed.\nSee zk7lib.h file or zk7 wiki.");
  else if (cat & API_CAT_DEPRECATED)
    warning(name, handle, "Deprecated function, please use alternative.\nSee zk7lib.h file or zk7 wiki.");
  else if ((cat & API_CAT_PI_VERSION_ABOVE_32) && a > 32)
    warning(name, handle,
            "Cannot assign a parse info version 33 and later to a shell. Please use the chunk/chunklist setters.");
}

void RuntimeChecker::check_arg(unsigned int function, const char* name, const void* handle,
                               unsigned int which, long long value) {
  int type = which == 1 ? GetFunctionArg1(function) : GetFunctionArg2(function);
  int low = static_cast<int>(static_cast<unsigned int>(value & 0xffffffffll));
  long long v = low < 0 ? -static_cast<long long>(low) : low;
  const char* expected = nullptr;
  switch (type) {
    case API_VT_VOID:
      if (value != 0) expected = "a zero/null value";
      break;
    case API_VT_BOOL:
      if (static_cast<unsigned long long>(value) > 1) expected = "a boolean with value 0 or 1";
      break;
    case API_VT_TEXT:
      if (v <= 9999) expected = "a text pointer with a reasonable value";
      break;
    case API_VT_TEXT_OR_NULL:
      if (value != 0 && v <= 9999) expected = "NULL or a text pointer with a reasonable value";
      break;
    case API_VT_BINARY:
      if (v <= 9999) expected = "a pointer with a reasonable value";
      break;
    case API_VT_XML:
      if (v <= 9999) expected = "a text pointer (xml) with a reasonable value";
      break;
    case API_VT_CHUNK_TYPE:
      if (std::strcmp(ChunktypeName(static_cast<unsigned int>(value)), "bad_ID") == 0 ||
          value < 0 || value > 0xffffffffll)
        expected = "a valid chunk type";
      break;
    case API_VT_LANGUAGE: {
      static const long long ok[] = {10, 11, 12, 20, 21, 30, 40, 41, 50, 60, 70};
      bool found = false;
      for (long long l : ok) found = found || l == value;
      if (!found) expected = "a valid database language ZK7_LANGUAGE_...";
      break;
    }
    case API_VT_PI_VERSION:
      if (!((value >= 30 && value <= 34) || value == 77 || value == 88 || value == 99))
        expected = "a parse info version with values 30-34";
      break;
    case API_VT_PI_FLAGS:
      if (value & ~0x7F8000E0ll) expected = "valid (active) parse info flags";
      break;
    case API_VT_SHL:
      if (!Exists(reinterpret_cast<void*>(value), HT_SHL)) expected = "an allocated shell handle";
      break;
    case API_VT_CLS:
      if (!Exists(reinterpret_cast<void*>(value), HT_CLS)) expected = "an allocated chunklist handle";
      break;
    case API_VT_CHK:
      if (!Exists(reinterpret_cast<void*>(value), HT_CHK)) expected = "an allocated chunk handle";
      break;
    case API_VT_PCE:
      if (!Exists(reinterpret_cast<void*>(value), HT_PCE)) expected = "an allocated piece handle";
      break;
    case API_VT_MSG:
      if (!Exists(reinterpret_cast<void*>(value), HT_MSG)) expected = "an allocated message handle";
      break;
    case API_VT_FMT:
      if (value != 0 && !Exists(reinterpret_cast<void*>(value), HT_FMT))
        expected = "an allocated formatter handle";
      break;
    default:
      break;
  }
  if (expected != nullptr) warning(name, handle, static_cast<int>(which), value, expected);
}

unsigned int RuntimeChecker::MyMessageBox(const std::string& text, const std::string& caption,
                                          unsigned int style) {
  log_write(caption + " : " + text + "\n");
  if (m_quiet) return 0;
  std::string shown = text + "\n\nYES = continue, NO = continue and stop bugging me, CANCEL = abort program";
  CApp* app = pApp;
  unsigned int answer = app != nullptr ? app->SystemMessage(shown.c_str(), caption.c_str(), style | 0x3)
                                       : SystemMessageNoApp(shown.c_str(), caption.c_str());
  if (answer == 2) {
    unsigned int again = app != nullptr ? app->SystemMessage("ABORT the program ?", caption.c_str(), 0x104) : 1;
    if (again == 6) exit(-1);
  } else if (answer == 7) {
    m_quiet = true;
  }
  return answer;
}

unsigned int RuntimeChecker::warning(const char* name, const void* handle, const char* text) {
  std::string line = StrPrintf("\n%s, handle %p:\n%s\n", name, handle, text);
  log_write(line);
  CApp* app = pApp;
  return app != nullptr ? app->SystemMessage(line.c_str(), "ZK7 Runtime Checker", 0x30)
                        : SystemMessageNoApp(line.c_str(), "ZK7 Runtime Checker");
}

unsigned int RuntimeChecker::warning(const char* name, const void* handle, int which, long long value,
                                     const char* expected) {
  std::string line = StrPrintf("\n%s, handle %p:\nLPTR%s: got value %ld (%p), expecting %s\n", name, handle,
                               which == 2 ? "2" : "", static_cast<long>(value),
                               reinterpret_cast<void*>(value), expected);
  log_write(line);
  CApp* app = pApp;
  return app != nullptr ? app->SystemMessage(line.c_str(), "ZK7 Runtime Checker", 0x30)
                        : SystemMessageNoApp(line.c_str(), "ZK7 Runtime Checker");
}

const std::string& RuntimeChecker::Probe() {
  m_probe.clear();
  if (!m_active) return m_probe;
  m_probe = "\nRUNTIME CHECK - Currently Allocated Handles (in chronological order)";
  int shells = 0, lists = 0, chunks = 0, pieces = 0, snippets = 0, messages = 0, others = 0;
  ZK7NSRK::rt_lock.lock();
  // Collect the keys first: the keyed lookups below move the walk's cursor.
  std::string keys;
  for (long long key = m_live.GetFirstKey(); key != 0; key = m_live.GetNextKey())
    keys.append(reinterpret_cast<const char*>(&key), sizeof key);
  for (size_t i = 0; i + sizeof(long long) <= keys.size(); i += sizeof(long long)) {
    long long key;
    std::memcpy(&key, keys.data() + i, sizeof key);
    unsigned int type = static_cast<unsigned int>(reinterpret_cast<uintptr_t>(m_live.GetFirstWithKey(key)));
    void* object = reinterpret_cast<void*>(static_cast<intptr_t>(key));
    if (type == HT_TOK) {
      m_probe += StrPrintf("\n%llx token", static_cast<unsigned long long>(key));
    } else {
      std::string block;
      std::string last;
      ApiTrace::format_arg(block, "", GuardOf(object)->GetClassType(), key, last, 0);
      // Each CR LF pair of the block becomes a line feed.
      std::string fixed;
      for (size_t j = 0; j < block.size(); ++j) {
        if (block[j] == '\r' && j + 1 < block.size() && block[j + 1] == '\n') continue;
        fixed += block[j];
      }
      m_probe += "\n" + fixed;
    }
    switch (type) {
      case HT_SHL: ++shells; break;
      case HT_CLS: ++lists; break;
      case HT_CHK: ++chunks; break;
      case HT_PCE: ++pieces; break;
      case HT_SNI: ++snippets; break;
      case HT_MSG: ++messages; break;
      default: ++others; break;
    }
  }
  ZK7NSRK::rt_lock.unlock();
  // Sizes per kind used for the memory estimate.
  const int shell_size = 512, list_size = 1024, chunk_size = 1024;
  m_probe += "\n\nALLOCATED:\n";
  m_probe += StrPrintf("\n%d shells (%d KB)", shells, shells * shell_size / 1024);
  m_probe += StrPrintf("\n%d chunklists (%d KB)", lists, lists * list_size / 1024);
  m_probe += StrPrintf("\n%d chunks (%d KB)", chunks, chunks * chunk_size / 1024);
  m_probe += StrPrintf("\n%d pieces (%d KB)", pieces, pieces * chunk_size / 1024);
  m_probe += StrPrintf("\n%d messages (%d KB)", messages, messages * chunk_size / 1024);
  m_probe += StrPrintf("\n%d snippets (%d KB)", snippets, snippets * chunk_size / 1024);
  m_probe += StrPrintf("\n%d other objects", others);
  return m_probe;
}

const std::string& RuntimeChecker::GetApiStatisticsViolations() {
  m_statistics.clear();
  for (const ApiFunctionRow* row = g_api_rows; row->number != 0; ++row) {
    if (row->invocation_count < row->threshold)
      m_statistics += StrPrintf("%s : %d invocations, threshold %d\n", row->name, row->invocation_count,
                                row->threshold);
  }
  return m_statistics;
}

void RuntimeChecker::ResetApiStatistics() {
  for (int n = API_FIRST_NUMBER; n <= API_LAST_NUMBER; ++n) {
    ApiFunctionRow* row = ApiRowOf(n);
    if (row != nullptr) row->invocation_count = 0;
  }
}

const ApiFunctionRow* RuntimeChecker::GetFunctionData(unsigned int function) {
  static const ApiFunctionRow none = {0, "", 0, 0, 0, 0, 0, 0};
  const ApiFunctionRow* row = ApiRowOf(static_cast<int>(function));
  return row != nullptr ? row : &none;
}

const char* RuntimeChecker::GetFunctionName(unsigned int function) {
  return ApiFunctionName(function > 0x7fffffffu ? -1 : static_cast<int>(function));
}

int RuntimeChecker::GetFunctionRC(unsigned int function) {
  const ApiFunctionRow* row = ApiRowOf(static_cast<int>(function));
  return row != nullptr ? row->result_type : -1;
}

int RuntimeChecker::GetFunctionArg1(unsigned int function) {
  const ApiFunctionRow* row = ApiRowOf(static_cast<int>(function));
  return row != nullptr ? row->arg_a_type : -1;
}

int RuntimeChecker::GetFunctionArg2(unsigned int function) {
  const ApiFunctionRow* row = ApiRowOf(static_cast<int>(function));
  return row != nullptr ? row->arg_b_type : -1;
}

int RuntimeChecker::GetCategory(unsigned int function) {
  const ApiFunctionRow* row = ApiRowOf(static_cast<int>(function));
  return row != nullptr ? row->category : 0;
}

const char* RuntimeChecker::GetTypeName(unsigned int type) {
  static const char* const values[] = {"void", "voidp", "bool", "int", "int", "text", "text",
                                       "binary", "xml", "chunk_type", "language",
                                       "parse info version", "parse info flags", "HWND"};
  static const char* const handles[] = {"null", "shell", "chunklist", "chunk", "piece", "snippet",
                                        "message", "pi_elem", "pi_attr", "token", "node", "formatter",
                                        "cf_iterator", "tokenizer", "optgui", "xpathparser", "xpathobj",
                                        "xpathiter", "piitem"};
  if (type <= 13) return values[type];
  if (type >= 101 && type <= 119) return handles[type - 101];
  return "unknown";
}

// ---------------------------------------------------------------------------
// Self test

void TestRuntimeChecker::TestAll() { TestTableUniqueness(); }

void TestRuntimeChecker::TestTableUniqueness() {
  Title("Runtime Checker Table Uniqueness");
  // One mark per function number, owned by this run (several hosts' threads
  // may run the self test at once).
  std::vector<unsigned char> seen(API_NUMBER_SLOTS, 0);
  for (const ApiFunctionRow* row = m_rows; row != nullptr && row->number != 0; ++row) {
    int n = row->number - API_FIRST_NUMBER;
    if (n < 0 || n >= API_NUMBER_SLOTS) continue;
    if (seen[n] != 0) {
      Assert_("handlecheck", __LINE__, false);
      m_report->printf("duplicate entry %d %s in m_tbl[]", row->number, row->name);
      continue;
    }
    seen[n] = 1;
  }
}

ZK7NSRK::InternalTest* CreateTestRuntimeChecker() { return new TestRuntimeChecker("RUNTIME_CHECKER"); }

}  // namespace ZK7NS
