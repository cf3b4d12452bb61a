// The application object: construction, environment file, dump directory,
// options dialog, labels, name and id lookups and system messages (its
// services for every layer are in base/app_services.cpp).
#include "core/app.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/apitrace.h"
#include "base/diag.h"
#include "formatter/tbf.h"
#include "parseinfo/pi_names.h"
#include "model/shell.h"
#include "base/file_util.h"
#include "core/handlecheck.h"
#include "base/language_names.h"
#include "core/main.h"
#include "base/text_width.h"
#include "rusk/rk_xml.h"
#include "model/chunktype_names.h"
#include "model/kind_names.h"
#include "model/version_dep.h"
#include "rusk/rk_lock.h"

namespace ZK7NS {

CApp* pApp = nullptr;

const char* const CApp::m_labels[] = {
  "5.175_test_label", "5.176_multi_threaded_safe", "5.178_attributes_byte_removed",
  "5.181_repeated_dollar_sign_in_xpath_expr", "5.182_parse_info_into_file", nullptr};

bool SetYYDebug(bool on) {
  (void)on;
  return false;
}

// ---------------------------------------------------------------------------
// Construction

CApp::CApp()
    : m_optgui(nullptr),
      m_callback(nullptr),
      m_callback_width(0),
      m_pi_generating(false),
      m_pi_chunktype(0),
      m_pi_overall(nullptr),
      m_pi_by_type(nullptr),
      m_pi_statements(nullptr) {
  m_in_testmode = false;
  Init();
  InitZkf();
}

CApp::~CApp() {
  TermZkf();
  ResetUnimplementedParseInfo();
  // Through the common deletion, so that the runtime checker's registry
  // never keeps the address of freed memory.
  DeleteOptGui(m_optgui);
}

void CApp::Init() {
  // 1. Dump directory.
  m_dump_path = CurrentDir();
  const char* dump = getenv("ZK7DUMPPATH");
  if (dump != nullptr && *dump != 0) {
    struct stat st;
    if (stat(dump, &st) != 0) {
      CreateDirPath(dump);
      m_dump_path = dump;
    } else if (S_ISDIR(st.st_mode)) {
      m_dump_path = dump;
    }
  }
  // 2./3. Environment file of the current directory.
  ApplyEnvironmentFile("zk7env.txt");
  // 4. XML indentation: the first use of the diagnostics switches.
  if (Diag::Instance()->GetValue("IndentXML") == nullptr) ZK7NSRK::CXmlDoc::SuppressIndentation(true);
  // 5. Unimplemented parse-info statistics.
  ResetUnimplementedParseInfo();
}

namespace {

bool is_entry_line(const std::string& line) {
  // ^[A-Za-z0-9]+=.+$
  size_t i = 0;
  while (i < line.size() && ((line[i] >= 'A' && line[i] <= 'Z') || (line[i] >= 'a' && line[i] <= 'z') ||
                             (line[i] >= '0' && line[i] <= '9')))
    ++i;
  return i > 0 && i < line.size() && line[i] == '=' && i + 1 < line.size();
}

std::string trim_bt(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
  return s.substr(b, e - b);
}

// First word after "name=" when blanks and "=" separate fields.
std::string first_value_word(const std::string& line) {
  size_t i = line.find('=');
  if (i == std::string::npos) return std::string();
  while (i < line.size() && (line[i] == ' ' || line[i] == '=')) ++i;
  size_t e = i;
  while (e < line.size() && line[e] != ' ' && line[e] != '=') ++e;
  return line.substr(i, e - i);
}

}  // namespace

bool CApp::ApplyEnvironmentFile(const char* path) {
  m_env_log = "\t- zk7env.txt content:\n";
  m_env_names.clear();
  int fd = open(path, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ELOOP) SystemMessage("The environment file is a symbolic link and is ignored.", "ZK7 environment file", 0);
    return false;
  }
  // Honoured only when it is a regular file of the current user that nobody
  // else may change: its entries switch traces and logs that write files.
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != geteuid() || (st.st_mode & 022) != 0) {
    close(fd);
    SystemMessage("The environment file is ignored: it must be a regular file owned by the current user "
                  "and not writable by group or others.",
                  "ZK7 environment file", 0);
    return false;
  }
  std::string content;
  char buf[4096];
  ssize_t n;
  while ((n = read(fd, buf, sizeof buf)) > 0) content.append(buf, static_cast<size_t>(n));
  close(fd);
  // Split into lines (LF, CR LF).
  size_t count = 0;
  for (char c : content) count += c == '\n';
  std::string* lines = new std::string[count + 1];
  size_t nlines = 0;
  size_t start = 0;
  for (size_t i = 0; i <= content.size(); ++i) {
    if (i == content.size() || content[i] == '\n') {
      if (i == content.size() && start == i) break;
      std::string l = content.substr(start, i - start);
      if (!l.empty() && l.back() == '\r') l.pop_back();
      lines[nlines++] = l;
      start = i + 1;
    }
  }
  static const char* const accepted[] = {"ZK7DIAG", "ZK7HANDLECHECK", "ZK7HANDLECHECKFILE", "ZK7RUNTIMECHECK",
                                         "ZK7RUNTIMECHECKFILE", "ZK7TRACE", "ZK7TRACEFILE",
                                         "ZK7TRACECMDLINEFILTER", "ZK7TRACEVM", "YYDEBUGHTML", "TPLFILE"};
  bool trace_on = false, filter_given = false;
  size_t i = 0;
  while (i < nlines) {
    std::string line = trim_bt(lines[i]);
    if (!is_entry_line(line)) {
      ++i;
      continue;
    }
    std::string name = line.substr(0, line.find('='));
    bool ok = false;
    for (const char* a : accepted) ok = ok || name == a;
    if (!ok) {
      ++i;
      continue;
    }
    if (name == "ZK7TRACE") {
      std::string w = first_value_word(line);
      if (w != "0" && strcasecmp(w.c_str(), "off") != 0) trace_on = true;
    } else if (name == "ZK7TRACECMDLINEFILTER") {
      filter_given = true;
    }
    // Continuation lines end with a backslash.
    std::string text;
    std::string last = line;
    std::string cur = line;
    size_t j = i;
    bool ended = false;
    while (!cur.empty() && cur.back() == '\\') {
      text += cur.substr(0, cur.size() - 1);
      ++j;
      if (j >= nlines) {
        ended = true;
        break;
      }
      cur = lines[j];
      last = cur;
    }
    if (!ended) {
      if (j == i) {
        text += cur;  // the entry line itself, already trimmed
      } else {
        // A continued line keeps its leading blanks inside the value.
        size_t e = cur.size();
        while (e > 0 && (cur[e - 1] == ' ' || cur[e - 1] == '\t')) --e;
        text += cur.substr(0, e);
      }
      last = trim_bt(cur);
    }
    m_env_log += "\t\t- " + last + "\n";
    size_t eq = text.find('=');
    if (eq != std::string::npos) setenv(text.substr(0, eq).c_str(), text.c_str() + eq + 1, 1);
    if (!m_env_names.empty()) m_env_names += ", ";
    m_env_names += name;
    i = j + 1;
  }
  delete[] lines;
  if (trace_on && !filter_given) setenv("ZK7TRACECMDLINEFILTER", "", 1);
  return true;
}

// ---------------------------------------------------------------------------
// Options dialog, labels

OptGui* CApp::CreateOptGui() {
  if (m_optgui != nullptr) return nullptr;
  m_optgui = new OptGui();
  RegisterHostObject(m_optgui, HT_GUI);
  return m_optgui;
}

void CApp::DeleteOptGui(OptGui* gui) {
  if (gui == nullptr) return;
  gui->Delete();
  if (gui == m_optgui) m_optgui = nullptr;
}

void OptGui::Delete() { DeleteHostObject(this); }

bool CApp::ExistsLabel(const char* text) {
  if (text == nullptr) return false;
  for (const char* const* l = m_labels; *l != nullptr; ++l) {
    if (std::strcmp(*l, text) == 0) return true;
  }
  return false;
}

// ---------------------------------------------------------------------------
// Name and id lookups. Converted texts are made once per id, width and
// setting of the byte-order mark and kept for the life of the process, so
// returned pointers stay valid.

namespace {

KeptWide g_ct[CHUNKTYPE_SLOTS];
KeptWide g_fct[CHUNKTYPE_SLOTS];

bool ci_equal(const std::string& a, const char* b) {
  return strcasecmp(a.c_str(), b) == 0 && a.size() == std::strlen(b);
}

}  // namespace

const char* CApp::LookupChunktypeByID(unsigned int id, int width) {
  unsigned int index = (id >= 1 && id <= CHUNKTYPE_LAST) ? id : 0;
  return KeptInWidth(ChunktypeName(index), width, g_ct[index]);
}

const char* CApp::LookupFriendlyChunktypeByID(unsigned int id, int width) {
  unsigned int index = (id >= 1 && id <= CHUNKTYPE_LAST) ? id : 0;
  return KeptInWidth(FriendlyChunktypeName(index), width, g_fct[index]);
}

namespace {

// Per-language chunk-type id lists, zero-terminated. The network-names
// splitter gives four types, kept in this fixed order; every other list is
// derived at build time from the types its splitter's grammar and class can
// set, in ascending order (kChunktypes<language id>). Azure uses the T-SQL list.
const unsigned int kTnsChunktypes[] = {4, 295, 1170, 1, 0};
#define ZK7_CHUNKTYPE_LIST(language, ...) const unsigned int kChunktypes##language[] = {__VA_ARGS__};
#include "chunktype_lists.inc"
#undef ZK7_CHUNKTYPE_LIST

const unsigned int* chunktype_id_list(unsigned int language) {
  switch (language) {
    case 10: return kChunktypes10;
    case 11: return kChunktypes11;
    case 12: return kTnsChunktypes;
    case 20: return kChunktypes20;
    case 30: return kChunktypes30;
    case 40: return kChunktypes40;
    case 41: return kChunktypes41;
    case 50: return kChunktypes50;
    case 60: return kChunktypes60;
    case 70: return kChunktypes70;
    default: return nullptr;
  }
}

// Joined name lists, built once per language and kind under the lookup
// lock and kept for the life of the process: [display] the 8-bit text and
// its kept wide copies.
const char* g_name_lists[2][100];
KeptWide g_name_lists_wide[2][100];

const char* name_list(unsigned int language, int width, bool friendly) {
  const unsigned int* ids = chunktype_id_list(language);
  if (ids == nullptr || language >= 100) return width == 16 || width == 32 ? empty_string : "";
  const char** slot = &g_name_lists[friendly ? 1 : 0][language];
  const char* kept = __atomic_load_n(slot, __ATOMIC_ACQUIRE);
  if (kept == nullptr) {
    ZK7NSRK::app_lookup_lock.lock();
    if (*slot == nullptr) {
      std::string joined;
      for (const unsigned int* id = ids; *id != 0; ++id) {
        if (id != ids) joined += '\n';
        const char* name = friendly ? FriendlyChunktypeName(*id) : ChunktypeName(*id);
        if (std::strcmp(name, "bad_ID") != 0) joined += name;
      }
      char* copy = new char[joined.size() + 4]();
      std::memcpy(copy, joined.data(), joined.size());
      __atomic_store_n(slot, static_cast<const char*>(copy), __ATOMIC_RELEASE);
    }
    ZK7NSRK::app_lookup_lock.unlock();
    kept = *slot;
  }
  return KeptInWidth(kept, width, g_name_lists_wide[friendly ? 1 : 0][language]);
}

}  // namespace

const unsigned int* CApp::GetChunktypeIDList(unsigned int language) {
  return chunktype_id_list(language == 21 ? 20 : language);
}

const char* CApp::GetChunktypeNameList(unsigned int language, int width) {
  return name_list(language == 21 ? 20 : language, width, false);
}

const char* CApp::GetChunktypeFriendlyNameList(unsigned int language, int width) {
  return name_list(language == 21 ? 20 : language, width, true);
}

bool CApp::IsSqlVersionValid(const char* version, unsigned int language) {
  return version != nullptr && VersionDependency::IsVersionValueOK(ZK7NSRK::String(version), language);
}

unsigned int CApp::LookupChunktypeByName(const std::string& name) {
  if (name == "bad_ID") return static_cast<unsigned int>(-1);
  for (unsigned int i = 0; i < CHUNKTYPE_SLOTS; ++i) {
    if (ci_equal(name, chunktype_name[i])) return i;
  }
  return static_cast<unsigned int>(-1);
}

const char* CApp::LookupRpByID(unsigned int id) { return RpNameOfKind(id); }

unsigned int CApp::LookupRpByName(const std::string& name) {
  if (name == "bad_ID") return static_cast<unsigned int>(-1);
  return RpKindOfName(name.c_str());
}

const char* CApp::LookupByID(unsigned int id, int width) {
  const char* text = (id >= 1 && id <= CHUNKTYPE_LAST) ? ChunktypeName(id) : LookupRpByID(id);
  if (width != 16 && width != 32) return text;
  return UTF8ToWidth(text, width, m_lookup_wide);
}

namespace {
// Converted element and attribute names, slot 0 for every id without a name.
KeptWide g_pie[PIE_NAME_SLOTS];
KeptWide g_pia[PIA_NAME_SLOTS];
}  // namespace

const char* CApp::LookupPieByID(unsigned int id, int width) {
  unsigned int slot = IsPieId(id) ? id - PIE_BASE : 0;
  return KeptInWidth(PieNameOfId(id), width, g_pie[slot]);
}

const char* CApp::LookupPiaByID(unsigned int id, int width) {
  unsigned int slot = IsPiaId(id) ? id - PIA_BASE : 0;
  return KeptInWidth(PiaNameOfId(id), width, g_pia[slot]);
}

unsigned int CApp::LookupPieByName(const std::string& name) { return PieIdOfName(name.c_str()); }
unsigned int CApp::LookupPiaByName(const std::string& name) { return PiaIdOfName(name.c_str()); }

// ---------------------------------------------------------------------------
// System messages

SystemMessageCallback CApp::SetSystemMessageCallback(SystemMessageCallback cb, int width) {
  SystemMessageCallback previous = m_callback;
  m_callback = cb;
  m_callback_width = width;
  return previous;
}

unsigned int CApp::SystemMessage(const char* text, const char* caption, unsigned int style) {
  std::string body = text != nullptr ? std::string(text) : std::string();
  if (body.size() > 2048) body = body.substr(0, 2048) + "...";
  std::string cap = caption != nullptr ? std::string(caption) : std::string();
  if ((style & 0x40000000u) == 0) {
    ApiTrace* trace = ApiTrace::Existing();
    if (trace != nullptr) trace->Warning("System message [%s] : %s", cap.c_str(), body.c_str());
  }
  std::string full = cap + " (ZK7 version " + GetFullVersion() + ")";
  if (m_callback != nullptr) {
    if (m_callback_width == 16 || m_callback_width == 32) {
      std::string wb, wc;
      UTF8ToWidth(body, m_callback_width, wb);
      UTF8ToWidth(full, m_callback_width, wc);
      return static_cast<unsigned int>(m_callback(wb.data(), wc.data(), style));
    }
    return static_cast<unsigned int>(m_callback(body.c_str(), full.c_str(), style));
  }
  fprintf(stderr, "\n%s: %s\n", full.c_str(), body.c_str());
  fflush(stderr);
  return 1;
}

// ---------------------------------------------------------------------------
// Shells

Shell* CApp::CreateShell(unsigned int language, bool utf8) { return new Shell(language, utf8); }

}  // namespace ZK7NS
