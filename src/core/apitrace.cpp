// The API trace: activation, files and sessions, and the entries it writes.
#include "core/apitrace.h"
#include "xspecs/xspecs_api.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

#include "core/app.h"
#include "base/diag.h"
#include "base/file_util.h"
#include "base/guard.h"
#include "core/handlecheck.h"
#include "base/stats.h"
#include "base/text_width.h"
#include "model/chunk.h"
#include "model/chunklist.h"
#include "model/message.h"
#include "model/node.h"
#include "model/piece.h"
#include "model/shell.h"
#include "model/snippet.h"
#include "model/token.h"
#include "rusk/rk_lock.h"
#include "rusk/rk_string.h"
#include "xpath/xpath_object.h"

namespace ZK7NS {

using ZK7NSRK::tracelock;

// Null until make_instance builds the object, and again after Destroy. It is stored under
// tracelock with release order, so a thread that reads the pointer with acquire order sees a
// finished object.
ApiTrace* ApiTrace::m_instance = nullptr;

namespace {

// Seconds added to the system clock wherever the trace reads it. A test can move the clock past
// the 10-second idle limit without waiting.
long long g_clock_offset = 0;
// These two outlive the trace object: the host is told once per process, for each kind of file,
// that it could not be opened. Later failures leave the descriptor at -1 without a message.
bool g_trace_open_failed_once = false;
bool g_summary_open_failed_once = false;

// Ends without a separator or extension because process id, ticket and session are appended
// directly: process 1234 with ticket 7 and session 1 writes ./ZK7Trace1234.7.1.txt.
const char* const kDefaultBase = "./ZK7Trace";

std::string time_of_day() {
  time_t now = time(nullptr) + g_clock_offset;
  struct tm tmv;
  localtime_r(&now, &tmv);
  return StrPrintf("+ %2.2d:%2.2d:%2.2d", tmv.tm_hour, tmv.tm_min, tmv.tm_sec);
}

const char* width_name(int width) {
  return width == 16 ? "UTF-16" : width == 32 ? "UTF-32" : "8 bit";
}

std::string trim_blanks(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
  return s.substr(b, e - b);
}

// The base path of a configured value: the extension of its last component
// (a point followed by at least one character) is removed.
std::string strip_extension(const std::string& path) {
  size_t slash = path.find_last_of("/\\");
  size_t dot = path.rfind('.');
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash) && dot + 1 < path.size())
    return path.substr(0, dot);
  return path;
}

// Texts stand between single quotes in the trace, so a quote inside one gets a backslash: it's is
// written it\'s.
std::string quoted(const std::string& s) {
  std::string r;
  for (char c : s) {
    if (c == '\'') r += '\\';
    r += c;
  }
  return r;
}

// Command line of this process from /proc, at most 1000 bytes, arguments
// separated by blanks; read without starting any program.
std::string read_command_line() {
  // An empty string stands for any failure. The kernel ends each argument with a zero byte; these
  // become blanks and the trailing one is trimmed. The command line filter sees only what is read
  // here.
  std::string out;
  int fd = open("/proc/self/cmdline", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return out;
  char buf[1000];
  ssize_t n = read(fd, buf, sizeof buf);
  close(fd);
  if (n <= 0) return out;
  for (ssize_t i = 0; i < n; ++i) out += buf[i] == '\0' ? ' ' : buf[i];
  while (!out.empty() && (out.back() == ' ' || out.back() == '\n' || out.back() == '\r')) out.pop_back();
  return out;
}

std::string computer_text() {
  struct utsname u;
  if (uname(&u) != 0) return std::string();
  std::string s = StrPrintf("%s %s %s %s %s", u.sysname, u.nodename, u.release, u.version, u.machine);
  return s.size() > 1000 ? s.substr(0, 1000) : s;
}

std::string user_text() {
  // The strings that `pw` points to lie in the local `buf`, so the name is copied before
  // returning. Without an entry for the user the numeric id is shown.
  struct passwd pw;
  struct passwd* found = nullptr;
  char buf[4096];
  if (getpwuid_r(getuid(), &pw, buf, sizeof buf, &found) != 0 || found == nullptr)
    return StrPrintf("%u", static_cast<unsigned int>(getuid()));
  return std::string(found->pw_name);
}

std::string env_or_empty(const char* name) {
  const char* v = getenv(name);
  return v != nullptr ? std::string(v) : std::string();
}

// Text of a text argument in UTF-8, read only at a plausible address.
bool read_text_arg(long long value, int width, std::string& text) {
  // False means the value is no address to read, and the callers then print it as a number. The
  // three bytes of a UTF-8 byte-order mark are dropped at width 0, so they count neither in the
  // printed size nor in the comparison with the last text.
  if (!PlausibleAddress(value)) return false;
  text = WidthToUTF8(reinterpret_cast<const void*>(value), width);
  if (width == 0 && text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF &&
      static_cast<unsigned char>(text[1]) == 0xBB && static_cast<unsigned char>(text[2]) == 0xBF)
    text.erase(0, 3);
  return true;
}

// Addresses are shown by their low 32 bits: 0x7f1234abcd becomes 0x1234abcd. That serves to match
// entries with one another, but objects 4 GiB apart look alike.
unsigned int addr32(long long v) { return static_cast<unsigned int>(static_cast<unsigned long long>(v) & 0xffffffffu); }
unsigned int addr32p(const void* p) { return addr32(static_cast<long long>(reinterpret_cast<intptr_t>(p))); }

// A text above 100 bytes that equals the one written last is replaced by a marker. Each text
// written out replaces last_data, also a short one, so the sequence long, short, long prints the
// long text twice.
void text_block(std::string& out, const std::string& text, std::string& last_data) {
  if (text.size() > 100 && text == last_data) {
    out += "\n\t\t\t- text *** same data ***";
  } else {
    out += "\n\t\t\t- text '" + quoted(text) + "'";
    last_data = text;
  }
}

// ---- Detail blocks of the document model's objects

// The object shown in brackets after a handle: a chunk's list, the chunk of
// a piece, snippet, token or node, the chunk of an XPath iterator or item
// (null for other types).
const void* owner_of(unsigned int type, const void* object) {
  using namespace ZK7NS;
  // The casts are unchecked: the type must fit the object, and the object must be alive. For types
  // without a case the object is not touched, which lets short_format_arg call this for plain
  // numbers as well.
  switch (type) {
    case HT_CHK: return static_cast<const Chunk*>(object)->m_chunklist;
    case HT_PCE: return static_cast<const Piece*>(object)->m_chunk;
    case HT_SNI: return static_cast<const Snippet*>(object)->m_chunk;
    case HT_TOK: return static_cast<const Token*>(object)->GetChunk();
    case HT_NOD: return static_cast<const Node*>(object)->GetChunk();
    case HT_XPI: return static_cast<const XPathIter*>(object)->GetChunk();
    case HT_PIN: return static_cast<const PiItem*>(object)->GetChunk();
    default: return nullptr;
  }
}

const char* flag(bool on) { return on ? "true" : "false"; }

std::string str(const ZK7NS::String& s) { return std::string(s.data() != nullptr ? s.data() : "", s.length()); }

template <class Settings>
void common_settings(std::string& out, const Settings* s) {
  out += "\n\t\t\t- terminator_string '" + quoted(str(s->m_terminator)) + "'";
  out += StrPrintf("\n\t\t\t- double_quoted_identifier '%s'", flag(s->m_double_quoted_identifier));
  out += StrPrintf("\n\t\t\t- decimal_point_is_comma '%s'", flag(s->m_decimal_point_is_comma));
  out += "\n\t\t\t- string_delimiter '" + quoted(str(s->m_string_delimiter)) + "'";
  out += "\n\t\t\t- parameter_marker_prefix '" + quoted(str(s->m_param_marker_prefix)) + "'";
  out += "\n\t\t\t- parameter_marker_suffix '" + quoted(str(s->m_param_marker_suffix)) + "'";
  out += "\n\t\t\t- parameter_marker_escape '" + quoted(str(s->m_param_marker_escape)) + "'";
}

template <class Settings>
void language_settings(std::string& out, unsigned int language, const Settings* s) {
  out += StrPrintf("\n\t\t\t- language %u  %s", language, CatalogueLanguageCode(language));
  out += StrPrintf("\n\t\t\t- UTF-8? %s", s->m_utf8 ? "YES" : "no");
  out += "\n\t\t\t- encoding " + str(s->m_encoding_name);
  common_settings(out, s);
}

void details_of(std::string& out, unsigned int type, const void* object, std::string& last_data) {
  using namespace ZK7NS;
  switch (type) {
    case HT_SHL: {
      const Shell* s = static_cast<const Shell*>(object);
      language_settings(out, s->m_language, s);
      out += "\n\t\t\t- user_batch_regexp '" + quoted(str(s->m_user_batch_regexp)) + "'";
      out += StrPrintf("\n\t\t\t- commented_batch_terminator_enabled '%s'", flag(s->m_commented_terminator));
      break;
    }
    case HT_CLS: {
      const ChunkList* l = static_cast<const ChunkList*>(object);
      language_settings(out, l->m_language, l);
      if (l->GetChunkCount() != 0) out += StrPrintf("\n\t\t\t- chunk_count %u", l->GetChunkCount());
      out += StrPrintf("\n\t\t\t- commented_batch_terminator_enabled '%s'", flag(l->m_commented_terminator));
      break;
    }
    case HT_CHK: {
      const Chunk* c = static_cast<const Chunk*>(object);
      out += StrPrintf("\n\t\t\t- chunk_type %u  %s", c->m_type, CApp::LookupChunktypeByID(c->m_type, 0));
      out += "\n\t\t\t- name " + str(c->Name().Str());
      out += "\n\t\t\t- actual terminator '" + quoted(str(c->m_terminator.Str())) + "'";
      out += "\n\t\t\t- terminator_string '" + quoted(str(c->Settings().terminator_in_effect)) + "'";
      out += StrPrintf("\n\t\t\t- double_quoted_identifier '%s'", flag(c->m_double_quoted_identifier));
      out += StrPrintf("\n\t\t\t- decimal_point_is_comma '%s'", flag(c->m_decimal_point_is_comma));
      out += "\n\t\t\t- string_delimiter '" + quoted(str(c->Settings().string_delimiter)) + "'";
      out += "\n\t\t\t- parameter_marker_prefix '" + quoted(str(c->Settings().param_marker_prefix)) + "'";
      out += "\n\t\t\t- parameter_marker_suffix '" + quoted(str(c->Settings().param_marker_suffix)) + "'";
      out += "\n\t\t\t- parameter_marker_escape '" + quoted(str(c->Settings().param_marker_escape)) + "'";
      // SideIfMade may give null, which is treated like a chunk without pieces.
      if (c->SideIfMade() != nullptr && c->SideIfMade()->m_pieces.GetCount() != 0)
        out += StrPrintf("\n\t\t\t- piece_count %u", c->SideIfMade()->m_pieces.GetCount());
      if (c->AllMessages().GetCount() != 0)
        out += StrPrintf("\n\t\t\t- message_count %u", c->AllMessages().GetCount());
      out += StrPrintf("\n\t\t\t- text_size %lu", c->m_text.length);
      text_block(out, std::string(c->m_text.text != nullptr ? c->m_text.text : "", c->m_text.length), last_data);
      if (c->m_chunklist != nullptr && c->m_chunklist->GetChunkCount() != 0)
        out += StrPrintf("\n\t\t\t- chunk_count %u", c->m_chunklist->GetChunkCount());
      break;
    }
    case HT_PCE: {
      const Piece* p = static_cast<const Piece*>(object);
      out += StrPrintf("\n\t\t\t- chunk_type %s", CApp::LookupChunktypeByID(p->m_type, 0));
      if (p->m_name.length() != 0) out += "\n\t\t\t- name " + str(p->m_name);
      out += StrPrintf("\n\t\t\t- text_size %lu", p->m_textlen);
      text_block(out, std::string(p->m_text != nullptr ? p->m_text : "", p->m_textlen), last_data);
      break;
    }
    case HT_SNI: {
      const Snippet* s = static_cast<const Snippet*>(object);
      out += StrPrintf("\n\t\t\t- text_size %lu", s->m_text.length);
      text_block(out, std::string(s->m_text.text != nullptr ? s->m_text.text : "", s->m_text.length), last_data);
      break;
    }
    case HT_MSG: {
      const Message* m = static_cast<const Message*>(object);
      out += "\n\t\t\t- source " + str(m->m_source);
      out += "\n\t\t\t- severity " + str(m->GetSeverityString());
      const ZK7NSRK::String* text = m->GetMsg(0);
      const ZK7NSRK::String* oneline = m->GetMsgOneLine(0);
      out += "\n\t\t\t- msg '" + quoted(text != nullptr ? str(*text) : std::string()) + "'";
      out += "\n\t\t\t- msg_oneline '" + quoted(oneline != nullptr ? str(*oneline) : std::string()) + "'";
      out += "\n\t\t\t- error_token '" + quoted(str(m->m_errortoken)) + "'";
      break;
    }
    case HT_TOK: {
      const Token* t = static_cast<const Token*>(object);
      out += StrPrintf("\n\t\t\t- id %u", t->GetID());
      // Follows the same rule for repeated text as text_block, but with its own marker, so a
      // change to one calls for a look at the other.
      std::string text(t->GetTextPtr() != nullptr ? t->GetTextPtr() : "", t->GetTextLength());
      if (text.size() > 100 && text == last_data) {
        out += "<TEXT>*** same data ***</TEXT>";
      } else {
        out += "\n\t\t\t- text '" + quoted(text) + "'";
        last_data = text;
      }
      break;
    }
    case HT_NOD:
      out += StrPrintf("\n\t\t\t- id %u", static_cast<const Node*>(object)->GetID());
      break;
    default:
      break;
  }
}

// File problems go to the host as system messages that are not traced again.
void system_message(const char* text, const char* caption) {
  // pApp may be null here, hence the second route. The file checks call this with tracelock held.
  if (pApp != nullptr)
    pApp->SystemMessage(text, caption, 0x40000000);
  else
    SystemMessageNoApp(text, caption);
}

}  // namespace

long long TraceClockNow() { return static_cast<long long>(time(nullptr)) + g_clock_offset; }
void SetTraceClockOffsetForTest(long long seconds) { g_clock_offset = seconds; }

// Decides from the environment and the Diag keys whether tracing starts switched on, and under
// which base path. No trace file is opened here: that is left to check_output_file_while_TLOCKED.
// `act` records the decisions and is written only when ZK7TRACETRACE is set.
ApiTrace::ApiTrace()
    : m_pid(StrPrintf("%u", CApp::GetZkProcessId())),
      m_on(false),
      m_base(kDefaultBase),
      m_session(1),
      m_file_bytes(0),
      m_last_activity(TraceClockNow()),
      m_open_session(0),
      m_fd(-1),
      m_summary_fd(-1),
      m_counter_created(PerfCounterNow()),
      m_counter_file_opened(0),
      m_run_sum(0),
      m_file_sum(0),
      m_last_enable(0) {
  const bool activation = getenv("ZK7TRACETRACE") != nullptr;
  std::string act;
  if (activation) act = "\n=======================================================\n" + welcome() + "\n";
  Diag* diag = Diag::Instance();
  bool candidate = false;
  const char* env = getenv("ZK7TRACE");
  if (env != nullptr) act += StrPrintf("ZK7TRACE = %s\n", env);
  // A value of 0 or off does not settle the matter: the Trace key of Diag is asked next, and its
  // presence alone, whatever it holds, makes tracing a candidate. With another value, an empty one
  // included, the key is not read.
  if (env != nullptr && strcmp(env, "0") != 0 && strcasecmp(env, "off") != 0) {
    candidate = true;
  } else {
    const char* key = diag->GetValue("Trace");
    if (key != nullptr) {
      act += StrPrintf("env::Trace = %s\n", key);
      candidate = true;
    }
  }
  bool on = false;
  if (candidate) {
    std::string filter;
    // The variable wins over the key even when it is empty, and an empty filter accepts every
    // process.
    const char* f = getenv("ZK7TRACECMDLINEFILTER");
    if (f != nullptr) {
      filter = f;
      act += StrPrintf("ZK7TRACECMDLINEFILTER = %s\n", f);
    } else {
      const char* k = diag->GetValue("TraceCmdLineFilter");
      filter = k != nullptr ? k : "";
      act += StrPrintf("env::TraceCmdLineFilter = %s\n", filter.c_str());
    }
    on = true;
    if (!filter.empty()) {
      std::string cmdline = read_command_line();
      // The filter is a regular expression searched in the command line. An empty match is taken
      // as no match, so a pattern that can match nothing, such as x*, may switch tracing off.
      bool matched = ZK7NSRK::String(cmdline.c_str()).GetFirstMatchRE(filter.c_str()).data()[0] != 0;
      if (!matched) {
        on = false;
        act += "filter: no match\n";
      }
    }
  }
  act += on ? "TRACING ON\n" : "TRACING OFF\n";
  m_on = on;
  const char* file = getenv("ZK7TRACEFILE");
  bool configured = false;
  if (file != nullptr) {
    act += StrPrintf("ZK7TRACEFILE = %s\n", file);
    m_base = file;
    configured = true;
  } else {
    const char* k = diag->GetValue("TraceFile");
    if (k != nullptr) {
      act += StrPrintf("env::TraceFile = %s\n", k);
      m_base = k;
      configured = true;
    }
  }
  if (configured) {
    // Only a configured path loses its extension, as the files get their own ending later. A
    // variable set to an empty text gives an empty base, with which no file is opened.
    m_base = strip_extension(m_base);
    act += "path = " + m_base + "\n";
  }
  if (activation) {
    std::string dir = pApp != nullptr ? pApp->GetDumpPath() : std::string(".");
    int fd = OpenPrivateFile(PathConcat(dir, "trace_activation_log.txt").c_str(), true);
    if (fd >= 0) {
      WriteAll(fd, act);
      close(fd);
    }
  }
}

// Writes the closing lines straight to the descriptors and takes no lock, for Destroy already
// holds tracelock.
ApiTrace::~ApiTrace() {
  if (m_fd >= 0) {
    WriteAll(m_fd, time_of_day() + "  Closing trace session\n");
    close(m_fd);
    m_fd = -1;
  }
  if (m_summary_fd >= 0) {
    WriteAll(m_summary_fd, time_of_day() + "  Closing summary trace session\n");
    // The table of timings goes into the summary file only, and fetching it resets the timings.
    WriteAll(m_summary_fd, CTimings::FindInstance()->GetApiTextAndReset());
    close(m_summary_fd);
    m_summary_fd = -1;
  }
}

ApiTrace* ApiTrace::make_instance() {
  tracelock.lock();
  // Looked at again under the lock: another thread may have built the object while this one
  // waited, and a second constructor run would replace it.
  ApiTrace* t = m_instance;
  if (t == nullptr) {
    t = new ApiTrace();
    __atomic_store_n(&m_instance, t, __ATOMIC_RELEASE);
  }
  tracelock.unlock();
  return t;
}

void ApiTrace::Destroy() {
  tracelock.lock();
  ApiTrace* t = m_instance;
  // The pointer is cleared before the delete, so a thread that fetches it now gets null and not a
  // dying object. A pointer fetched earlier must no longer be in use.
  __atomic_store_n(&m_instance, static_cast<ApiTrace*>(nullptr), __ATOMIC_RELEASE);
  delete t;
  tracelock.unlock();
}

// Changes only the base and the session number; the file itself is exchanged by the
// check_output_file_while_TLOCKED that follows in Enable, which sees that m_open_base differs. An
// empty or null path selects the default base. The caller holds tracelock.
void ApiTrace::SetRequestedPath(const char* path) {
  std::string p = trim_blanks(path != nullptr ? path : "");
  if (p == m_base) return;
  m_base = p.empty() ? std::string(kDefaultBase) : strip_extension(p);
  m_session = 1;
}

// Only the last component of the request is used, joined to what PathStem yields for the current
// base. Backslashes count as separators too, so tmp\x.txt is reduced to x.txt. An empty name, . or
// .. gives the current base back.
std::string ApiTrace::ConfinePath(const char* requested) const {
  std::string name = PathFileName(trim_blanks(requested != nullptr ? requested : ""));
  size_t bs = name.find_last_of('\\');
  if (bs != std::string::npos) name = name.substr(bs + 1);
  if (name.empty() || name == "." || name == "..") return m_base;
  std::string dir = PathStem(m_base.empty() ? std::string(kDefaultBase) : m_base);
  return dir + name;
}

// Sets the path first, even when tracing is about to be switched off, then the state. The result
// is the value of `on` from the previous call, 0 before the first, and so tells nothing about
// tracing started through the environment.
unsigned int ApiTrace::Enable(const char* path, unsigned int on, const std::string& cause) {
  if (path != nullptr) {
    tracelock.lock();
    SetRequestedPath(path);
    check_output_file_while_TLOCKED();
    tracelock.unlock();
  }
  unsigned int previous = m_last_enable;
  m_last_enable = on;
  tracelock.lock();
  if (on != 0) {
    // With a null path no file is opened here; if none is open yet, the line below is left out and
    // the next traced call opens the file.
    __atomic_store_n(&m_on, true, __ATOMIC_RELEASE);
    if (m_fd >= 0) write_data(time_of_day() + "  Tracing enabled " + cause + "\n");
  } else {
    if (m_fd >= 0) write_data(time_of_day() + "  Tracing disabled " + cause + "\n");
    switch_off();
  }
  tracelock.unlock();
  return previous;
}

unsigned int ApiTrace::EnableConfined(const char* path, unsigned int on, const std::string& cause) {
  // A null or empty path bypasses ConfinePath: null leaves the path alone, and an empty one
  // selects the default base in SetRequestedPath.
  if (path == nullptr || *path == 0) return Enable(path, on, cause);
  std::string confined = ConfinePath(path);
  return Enable(confined.c_str(), on, cause);
}

// Fetches a number that tells apart runs with the same process id. The counter file lies in the
// directory of the base and holds the next number: if it reads 7, this run takes 7 and leaves 8.
// Without a file the ticket is 1, and 2 is written for the next run. A failure switches tracing
// off.
bool ApiTrace::draw_ticket() {
  std::string dir;
  size_t cut = m_base.find_last_of("/\\");
  if (cut != std::string::npos) dir = m_base.substr(0, cut + 1);
  std::string ticket_file = dir + "zk7trace_next_ticket.txt";
  unsigned long ticket = 1;
  struct stat st;
  // lstat looks at a symbolic link itself, so a link does not pass as a regular file and is not
  // opened; O_NOFOLLOW holds the same rule for the open.
  if (lstat(ticket_file.c_str(), &st) == 0) {
    int fd = S_ISREG(st.st_mode) ? open(ticket_file.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC) : -1;
    if (fd < 0) {
      int err = errno != 0 ? errno : EINVAL;
      std::string msg = StrPrintf("Can't open ticket file '%s' for update (errno %d, %s)\nTracing will be turned off.",
                                  ticket_file.c_str(), err, strerror(err));
      switch_off();
      system_message(msg.c_str(), "Trace: Open trace ticket file");
      return false;
    }
    char buf[10] = {0};
    ssize_t n = read(fd, buf, 9);
    ticket = 0;
    // At most nine digits are read, up to the first other character; content that does not start
    // with a digit gives ticket 0.
    for (ssize_t i = 0; i < n && buf[i] >= '0' && buf[i] <= '9'; ++i) ticket = ticket * 10 + static_cast<unsigned long>(buf[i] - '0');
    std::string next = StrPrintf("%lu", ticket + 1);
    if (lseek(fd, 0, SEEK_SET) == 0) WriteAll(fd, next);
    close(fd);
  } else {
    // O_EXCL makes the open fail if another process creates the file after the lstat above, so two
    // processes cannot both take ticket 1 here.
    int fd = open(ticket_file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
      int err = errno;
      std::string msg = StrPrintf("Can't open ticket file '%s' for writing (errno %d, %s)\nTracing will be turned off.",
                                  ticket_file.c_str(), err, strerror(err));
      switch_off();
      system_message(msg.c_str(), "Trace: Open trace ticket file");
      return false;
    }
    WriteAll(fd, "2");
    close(fd);
    ticket = 1;
  }
  m_ticket_prefix = m_pid + "." + StrPrintf("%lu", ticket);
  return true;
}

// The caller must hold tracelock. Works in three steps: it decides whether a new session is due,
// closes the file if base or session changed, and opens what is not open. On return m_fd may still
// be -1, so callers test it before they write.
void ApiTrace::check_output_file_while_TLOCKED() {
  std::string reason = "new tracefile path " + m_base;
  long long now = TraceClockNow();
  if (!m_base.empty()) {
    // Exactly 10 seconds of silence keep the session, 11 start a new one.
    if (now > m_last_activity + 10) {
      ++m_session;
      reason = "and reopening a new trace file, due to last call to ZK7 more than 10 seconds ago";
    } else if (m_file_bytes > 0x6400000) {
      // 0x6400000 is 104857600 bytes, or 100 MiB. The limit is tested between entries, so a file
      // may exceed it by the length of its last entry.
      ++m_session;
      reason = "and reopening a new trace file, due to current file too large";
      // Zeroed at once, so that the next check does not count the same full file as another
      // session if the new one cannot be opened.
      m_file_bytes = 0;
    }
  }
  // m_open_base and m_open_session describe the file that is open; a difference means it belongs
  // to an earlier path or session. When nothing is open yet they differ as well, but m_fd is -1
  // and nothing is closed.
  if (m_open_base != m_base || m_open_session != m_session) {
    if (m_fd >= 0) {
      WriteAll(m_fd, time_of_day() + "  Closing trace file: " + reason + "\n");
      close(m_fd);
    }
    m_fd = -1;
    m_file_name.clear();
    m_open_base.clear();
  }
  if (m_base.empty()) return;
  if (m_fd < 0) {
    // One ticket serves the whole life of the object; only base and session change from file to
    // file.
    if (m_ticket_prefix.empty() && !draw_ticket()) return;
    m_file_name = m_base + m_ticket_prefix + "." + StrPrintf("%u", m_session) + ".txt";
    m_fd = OpenPrivateFile(m_file_name.c_str(), false);
    if (m_fd >= 0) {
      m_open_base = m_base;
      m_open_session = m_session;
      m_counter_file_opened = PerfCounterNow();
      m_file_sum = 0;
      // Sums and byte count restart before the welcome text is written, so that its bytes count
      // towards the size limit. m_file_name must be set by then too, as the text contains it.
      m_file_bytes = 0;
      write_data(welcome());
    } else if (!g_trace_open_failed_once) {
      g_trace_open_failed_once = true;
      // errno is saved before the message is built and switch_off runs, as either may change it.
      int err = errno;
      std::string msg = StrPrintf("Can't open new file '%s' (errno %d, %s)\nTracing will be turned off.",
                                  m_file_name.c_str(), err, strerror(err));
      switch_off();
      system_message(msg.c_str(), "Trace: Open tracefile");
    }
  }
  // The summary name carries no session number, and only m_summary_fd is tested, so an open
  // summary file goes on through a change of session.
  if (m_summary_fd < 0) {
    std::string name = m_base + m_ticket_prefix + ".summary.txt";
    m_summary_fd = OpenPrivateFile(name.c_str(), false);
    if (m_summary_fd >= 0) {
      WriteAll(m_summary_fd, welcome());
    } else if (!g_summary_open_failed_once) {
      g_summary_open_failed_once = true;
      int err = errno;
      std::string msg = StrPrintf("Can't open new file '%s' (errno %d, %s)\nTracing will be turned off.",
                                  name.c_str(), err, strerror(err));
      switch_off();
      system_message(msg.c_str(), "Trace: Open tracefile");
    }
  }
  // Marks this check as activity, which restarts the 10 seconds. The early returns above skip it.
  m_last_activity = TraceClockNow();
}

// The size grows only when WriteAll reports success. Without an open file the text is dropped.
void ApiTrace::write_data(const std::string& text) {
  if (m_fd < 0) return;
  if (WriteAll(m_fd, text)) m_file_bytes += static_cast<long long>(text.size());
}

void ApiTrace::write_summary_data(const std::string& text) {
  if (m_summary_fd >= 0) WriteAll(m_summary_fd, text);
}

// Heads the trace file and the summary file alike; the summary therefore names the trace file that
// was current when it was opened. Without an application object the parts about the edited
// environment are left out.
std::string ApiTrace::welcome() {
  time_t now = time(nullptr) + g_clock_offset;
  struct tm tmv;
  localtime_r(&now, &tmv);
  static const char* const months[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                       "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
  std::string w = StrPrintf("+ %2.2d:%2.2d:%2.2d ZK7 API trace\n", tmv.tm_hour, tmv.tm_min, tmv.tm_sec);
  std::string cwd = CurrentDir();
  w += "\t- this logfile '" + m_file_name + "'\n";
  w += StrPrintf("\t- date %2.2d-%s-%4d\n", tmv.tm_mday, months[tmv.tm_mon], tmv.tm_year + 1900);
  w += "\t- computer " + computer_text() + "\n";
  w += "\t- user '" + user_text() + "'\n";
  w += StrPrintf("\t- thread %d\n", CTimings::get_thread_id());
  w += "\t- component ZK7.DLL\n";
  w += "\t- full_version " + CApp::GetFullVersion() + "\n";
  w += "\t- cmdline '" + read_command_line() + "'\n";
  w += "\t- current_dir '" + cwd + "'\n";
  w += "\t- ZK7DIAG= " + env_or_empty("ZK7DIAG") + "\n";
  w += "\t- ZK7TRACE= " + env_or_empty("ZK7TRACE") + "\n";
  w += "\t- ZK7TRACEFILE= " + env_or_empty("ZK7TRACEFILE") + "\n";
  w += "\t- ZK7TRACECMDLINEFILTER= " + env_or_empty("ZK7TRACECMDLINEFILTER");
  if (pApp != nullptr && !pApp->GetEnvNames().empty())
    w += "\n\t- !!! " + pApp->GetEnvNames() + " EDITED BY " + cwd + "/zk7env.txt";
  w += "\n";
  if (pApp != nullptr) w += pApp->GetEnvContentLog();
  w += "\n+ Legend:  s = seconds, ms = millisecs, us = microsecs, TRCFILE = this tracefile, RUN = since DLL loading.\n\n";
  return w;
}

// Names the set bits from the lowest up, joined by plus signs; a bit without a name is shown in
// hexadecimal. 0x21 has bits 0 and 5 and gives 0x1 + WITHOUT_NODES. Bits above 31 are not listed.
std::string ApiTrace::dissect_piflags(long long flags) {
  if (flags == 0) return "0";
  std::string out;
  for (int bit = 0; bit < 32; ++bit) {
    if ((flags & (1ll << bit)) == 0) continue;
    const char* name = nullptr;
    switch (bit) {
      case 5: name = "WITHOUT_NODES"; break;
      case 6: name = "WITHOUT_TOKEN_LOCATION"; break;
      case 7: name = "WITH_UNDELIMITED_VALUES"; break;
      case 23: name = "TOKEN_CAT"; break;
      case 24: name = "DATA_TOKENS"; break;
      case 25: name = "LANGUAGE_TOKENS"; break;
      case 26: name = "COMMENTS"; break;
      case 27: name = "EMBEDDED_SQL_INFO"; break;
      case 29: name = "NODE_LOCATION"; break;
      case 30: name = "DEFLINKS"; break;
      case 31: name = "TOKEN_CAT_deprecated_use_0x00800000_instead"; break;
      default: break;
    }
    if (!out.empty()) out += " + ";
    out += name != nullptr ? std::string(name) : StrPrintf("0x%x", 1u << bit);
  }
  return out;
}

// Writes the long form of a handle, argument or result. The type is an ApiValueType number and
// decides whether `value` is read as a number, a text address or an object. Types with a detail
// block have their object read, so it must be alive.
void ApiTrace::format_arg(std::string& out, const char* label, int type, long long value,
                          std::string& last_data, int width) {
  // Zero is shown alike for every type, so none of the cases below meets a null pointer.
  if (value == 0) {
    out += StrPrintf("\n\t- %s: 0", label);
    return;
  }
  out += "\n\t- ";
  if (*label != 0) out += std::string(label) + ": ";
  out += RuntimeChecker::GetTypeName(static_cast<unsigned int>(type));
  switch (type) {
    case 0: break;
    case 1: case 13: out += StrPrintf(" 0x%8.8x", addr32(value)); break;
    case 2: out += " TRUE"; break;
    case 3: case 4: case 11: out += StrPrintf(" %d", static_cast<int>(value)); break;
    case 5: case 6: {
      std::string text;
      if (value == -1) {
        out += " value -1";
      } else if (!read_text_arg(value, width, text)) {
        out += StrPrintf(" value %lld", value);
      } else {
        out += StrPrintf(" size %d, addr 0x%8.8x", static_cast<int>(text.size()), addr32(value));
        text_block(out, text, last_data);
      }
      break;
    }
    case 7: out += StrPrintf(" addr 0x%8.8x", addr32(value)); break;
    case 8: {
      std::string text;
      if (value == -1) {
        out += " value -1";
      } else if (!read_text_arg(value, width, text)) {
        out += StrPrintf(" value %lld", value);
      } else {
        out += StrPrintf(" size %d, addr 0x%8.8x", static_cast<int>(text.size()), addr32p(text.c_str()));
        out += "\n\t\t\t- xml '" + text + "'";
      }
      break;
    }
    case 9: out += StrPrintf(" %d  %s", static_cast<int>(value), CApp::LookupChunktypeByID(static_cast<unsigned int>(value), 0)); break;
    case 10: out += StrPrintf(" %d  %s", static_cast<int>(value), CApp::LanguageID2String(static_cast<unsigned int>(value), 0)); break;
    case 12: out += StrPrintf(" 0x%8.8x = %s", addr32(value), dissect_piflags(value).c_str()); break;
    case 101: case 108: case 109: case 112: case 113: case 114: case 115: case 116: case 117:
      out += StrPrintf(" addr 0x%8.8x", addr32(value));
      break;
    case 102: case 103: case 104: case 105: case 106: case 107: case 110: case 111: case 118: case 119: {
      const void* object = reinterpret_cast<const void*>(value);
      const void* owner = owner_of(static_cast<unsigned int>(type), object);
      // Shells, chunk lists and messages have no case in owner_of, so the bracket is left out for
      // them.
      if (type == 102 || type == 103 || type == 107)
        out += StrPrintf(" addr 0x%8.8x", addr32(value));
      else
        out += StrPrintf(" addr 0x%8.8x [%s 0x%8.8x]", addr32(value),
                         type == 104 ? "chunklist" : type == 119 ? "iter" : "chunk", addr32p(owner));
      details_of(out, static_cast<unsigned int>(type), object, last_data);
      break;
    }
    default: out += StrPrintf(" addr 0x%8.8x", addr32(value)); break;
  }
}

// The one-line form, used for the summary and for the first line of a start entry. Objects appear
// by address and owner only, long texts are cut, and line breaks and tabs become points at the end
// so that the entry stays on its line.
std::string ApiTrace::short_format_arg(int type, long long value, int width) {
  if (value == 0) return "0";
  std::string s;
  const void* object = reinterpret_cast<const void*>(value);
  unsigned int owner = addr32p(owner_of(static_cast<unsigned int>(type), object));
  switch (type) {
    case 0: s = "void"; break;
    case 1: s = StrPrintf("void ptr 0x%8.8x", addr32(value)); break;
    case 2: s = " TRUE"; break;
    case 3: case 4: case 11: s = StrPrintf(" %d", static_cast<int>(value)); break;
    case 5: case 6: case 8: {
      std::string text;
      if (value == -1) {
        s = " value -1";
      } else if (!read_text_arg(value, width, text)) {
        s = StrPrintf(" value %lld", value);
      } else {
        // Cut before quoting, so the cut cannot separate a backslash from its quote.
        if (text.size() > 100) text = text.substr(0, 100) + "...";
        s = "'" + quoted(text) + "'";
      }
      break;
    }
    case 7: s = StrPrintf("bin 0x%8.8x", addr32(value)); break;
    case 9: s = StrPrintf(" %d  %s", static_cast<int>(value), CApp::LookupChunktypeByID(static_cast<unsigned int>(value), 0)); break;
    case 10: s = StrPrintf(" %d  %s", static_cast<int>(value), CApp::LanguageID2String(static_cast<unsigned int>(value), 0)); break;
    case 12: s = StrPrintf(" 0x%8.8x = %s", addr32(value), dissect_piflags(value).c_str()); break;
    case 13: s = StrPrintf(" 0x%8.8x", addr32(value)); break;
    case 102: s = StrPrintf("shell 0x%8.8x", addr32(value)); break;
    case 103: s = StrPrintf("chunklist 0x%8.8x", addr32(value)); break;
    case 104: s = StrPrintf("chunk 0x%8.8x [chunklist 0x%8.8x]", addr32(value), owner); break;
    case 105: s = StrPrintf("piece 0x%8.8x [chunk 0x%8.8x]", addr32(value), owner); break;
    case 106: s = StrPrintf("snippet 0x%8.8x [chunk 0x%8.8x]", addr32(value), owner); break;
    case 107: s = StrPrintf("message 0x%8.8x", addr32(value)); break;
    case 108: s = StrPrintf("PIE 0x%8.8x", addr32(value)); break;
    case 109: s = StrPrintf("PIA 0x%8.8x", addr32(value)); break;
    case 110: s = StrPrintf("token 0x%8.8x [chunk 0x%8.8x]", addr32(value), owner); break;
    case 111: s = StrPrintf("node 0x%8.8x [chunk 0x%8.8x]", addr32(value), owner); break;
    case 112: s = StrPrintf("formatter 0x%8.8x", addr32(value)); break;
    case 113: s = StrPrintf("cf_iterator 0x%8.8x", addr32(value)); break;
    case 114: s = StrPrintf("tokenizer 0x%8.8x", addr32(value)); break;
    case 115: s = StrPrintf("optgui 0x%8.8x", addr32(value)); break;
    case 116: s = StrPrintf("xpathparser 0x%8.8x", addr32(value)); break;
    case 117: s = StrPrintf(" xpathobj 0x%8.8x", addr32(value)); break;
    case 118: s = StrPrintf("xpathiter 0x%8.8x [chunk 0x%8.8x]", addr32(value), owner); break;
    case 119: s = StrPrintf("piitem 0x%8.8x [iter 0x%8.8x]", addr32(value), owner); break;
    default: s = StrPrintf("0x%8.8x", addr32(value)); break;
  }
  for (char& c : s) {
    if (c == '\n' || c == '\r' || c == '\t') c = '.';
  }
  return s;
}

// Writes the entry at the start of a call; ProcTraceB writes the matching one at its end. Function
// 5009 is left out in both. The thread number in each entry helps to pair them when calls of
// several threads interleave.
void ApiTrace::ProcTraceA(unsigned int function, const void* handle, long long a, long long b, int width) {
  if (!IsOn() || function == 5009) return;
  const ApiFunctionRow* row = RuntimeChecker::GetFunctionData(function);
  // Row number 0 marks the end row of the table, whose types are -1; 0 is used in their place.
  int ta = row->number != 0 ? row->arg_a_type : 0;
  int tb = row->number != 0 ? row->arg_b_type : 0;
  int expected = ApiExpectedHandleType(static_cast<int>(function));
  // The class type is read from the object's guard and not from the table, so the entry shows what
  // was really passed. Where a node is expected, GuardOf is not applied and type 0 is logged.
  int th = (handle == nullptr || expected == HT_NOD) ? 0 : static_cast<int>(GuardOf(handle)->GetClassType());
  const char* name = RuntimeChecker::GetFunctionName(function);
  long long hv = static_cast<long long>(reinterpret_cast<intptr_t>(handle));
  tracelock.lock();
  check_output_file_while_TLOCKED();
  if (m_fd < 0) {
    tracelock.unlock();
    return;
  }
  std::string sh = short_format_arg(th, hv, width);
  std::string sa = short_format_arg(ta, a, width);
  std::string sb = short_format_arg(tb, b, width);
  std::string tod = time_of_day();
  std::string e = tod + "  " + name + " { " + sh + ", " + sa + ", " + sb + " }";
  e += StrPrintf("\n\t- thread %d, %s", CTimings::get_thread_id(), width_name(width));
  format_arg(e, "HANDLE", th, hv, m_last_data, width);
  format_arg(e, "LPTR", ta, a, m_last_data, width);
  format_arg(e, "LPTR2", tb, b, m_last_data, width);
  e += "\n";
  write_data(e);
  write_summary_data(tod + StrPrintf(" [%d]  ", CTimings::get_thread_id()) + name + " { " + sh + ", " + sa + ", " +
                     sb + " }\n");
  tracelock.unlock();
}

// `start` and `end` are counter readings from the caller. A fault adds a marker line after the
// result, and `info` gets a line of its own unless it is empty.
void ApiTrace::ProcTraceB(unsigned int function, long long start, long long end, long long result, bool fault,
                          int width, const std::string& info) {
  if (!IsOn() || function == 5009) return;
  // Read before waiting for the lock, so the elapsed times do not contain that wait.
  long long now = PerfCounterNow();
  const ApiFunctionRow* row = RuntimeChecker::GetFunctionData(function);
  int tr = row->number != 0 ? row->result_type : 0;
  const char* name = RuntimeChecker::GetFunctionName(function);
  tracelock.lock();
  // Set before the check, so that a call that itself ran longer than 10 seconds does not push its
  // end entry into a new session. The size limit can still do so.
  m_last_activity = TraceClockNow();
  check_output_file_while_TLOCKED();
  if (m_fd < 0) {
    tracelock.unlock();
    return;
  }
  std::string tod = time_of_day();
  std::string e = tod + "  end " + name;
  e += StrPrintf("\n\t- thread %d, %s", CTimings::get_thread_id(), width_name(width));
  if (!info.empty()) e += "\n\t- info: " + info;
  format_arg(e, "RC", tr, result, m_last_data, width);
  if (fault) e += "\n*** GENERAL PROTECTION FAILURE ***";
  const double f = static_cast<double>(CTimings::FindInstance()->Frequency());
  long long d = end - start;
  // Durations of all threads are added up, so with overlapping calls the percentage can pass 100.
  // Only calls traced with an open file enter the sums.
  m_run_sum += d;
  m_file_sum += d;
  // Converts ticks with rounding to the nearest unit: at 10000000 ticks per second, 25000 ticks at
  // scale 1000000 give 2500 usecs. A frequency of 0 gives 0 and avoids the division.
  auto conv = [f](long long ticks, double scale) -> long long {
    return f == 0 ? 0 : static_cast<long long>(static_cast<double>(ticks) / f * scale + 0.5);
  };
  long long usecs = conv(d, 1000000.0);
  long long file_cpu = conv(m_file_sum, 1000.0);
  long long file_elapsed = conv(now - m_counter_file_opened, 1000.0);
  // Whole per cent, cut and not rounded: 30 ms in 120 ms give 25. Below 1 ms elapsed the result is
  // 0, which also avoids a division by zero.
  long long file_pct = file_elapsed >= 1 ? file_cpu * 100 / file_elapsed : 0;
  long long run_cpu_ms = conv(m_run_sum, 1000.0);
  long long run_elapsed_ms = conv(now - m_counter_created, 1000.0);
  long long run_pct = run_elapsed_ms >= 1 ? run_cpu_ms * 100 / run_elapsed_ms : 0;
  e += StrPrintf("\n\t- cpu %d usecs   [TRCFILE: %d ms cpu, %d ms elapsed, %d %%]   [RUN: %d s cpu, %d s elapsed, %d %%]",
                 static_cast<int>(usecs), static_cast<int>(file_cpu), static_cast<int>(file_elapsed),
                 static_cast<int>(file_pct), static_cast<int>(run_cpu_ms / 1000),
                 static_cast<int>(run_elapsed_ms / 1000), static_cast<int>(run_pct));
  e += "\n";
  write_data(e);
  write_summary_data(tod + StrPrintf(" [%d]  end ", CTimings::get_thread_id()) + name + "  RC: " +
                     short_format_arg(tr, result, width) + "\n");
  m_last_activity = TraceClockNow();
  tracelock.unlock();
}

// Adds the time of a single step to the trace file only; the totals kept by ProcTraceB are not
// changed.
void ApiTrace::Timing(const char* what, long long start, long long end) {
  if (!IsOn()) return;
  tracelock.lock();
  check_output_file_while_TLOCKED();
  if (m_fd >= 0) {
    long long f = CTimings::FindInstance()->Frequency();
    long long us = f == 0 ? 0 : static_cast<long long>(static_cast<double>(end - start) / static_cast<double>(f) * 1000000.0 + 0.5);
    write_data(time_of_day() + StrPrintf("  thread %d: cpu %d us for '", CTimings::get_thread_id(), static_cast<int>(us)) +
               what + "'\n");
  }
  tracelock.unlock();
}

// The text is formatted before the lock is taken, so other threads do not wait for it. The line
// goes into both files.
void ApiTrace::Warning(const char* fmt, ...) {
  if (!IsOn()) return;
  char buf[32777];
  va_list ap;
  va_start(ap, fmt);
  vsnprintf(buf, sizeof buf, fmt, ap);  // longer texts are cut at the buffer's end
  va_end(ap);
  tracelock.lock();
  check_output_file_while_TLOCKED();
  if (m_fd >= 0) {
    std::string line = time_of_day() + StrPrintf("  ***WARNING***  thread %d:  ", CTimings::get_thread_id()) + buf + "\n";
    write_data(line);
    write_summary_data(line);
  }
  tracelock.unlock();
}

// Like Warning, but takes a finished text, so percent signs in it stand for themselves, and the
// caller picks the word between the stars.
void ApiTrace::comment(const std::string& text, const char* kind) {
  if (!IsOn()) return;
  tracelock.lock();
  check_output_file_while_TLOCKED();
  if (m_fd >= 0) {
    std::string line = time_of_day() + StrPrintf("  ***%s***  thread %d:  ", kind, CTimings::get_thread_id()) + text + "\n";
    write_data(line);
    write_summary_data(line);
  }
  tracelock.unlock();
}

// Goes to the trace file only, unlike comment, so the summary keeps no sign of it.
void ApiTrace::DetailNote(const std::string& text) {
  if (!IsOn()) return;
  tracelock.lock();
  check_output_file_while_TLOCKED();
  if (m_fd >= 0)
    write_data(time_of_day() + StrPrintf("  ***NOTE***  thread %d:  ", CTimings::get_thread_id()) + text + "\n");
  tracelock.unlock();
}

// No time and no thread number are added; the text must bring its own if it needs them.
void ApiTrace::Raw(const std::string& text) {
  if (!IsOn()) return;
  tracelock.lock();
  check_output_file_while_TLOCKED();
  if (m_fd >= 0) write_data(text + "\n");
  tracelock.unlock();
}

}  // namespace ZK7NS
