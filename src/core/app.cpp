// The application object: construction, environment file, dump directory,
// test mode, options dialog, argument conversion, labels, name and id
// lookups, system messages and versions.
#include "core/app.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/apitrace.h"
#include "core/diag.h"
#include "formatter/tbf.h"
#include "parseinfo/pi_names.h"
#include "model/shell.h"
#include "core/file_util.h"
#include "core/handlecheck.h"
#include "core/language_names.h"
#include "core/main.h"
#include "core/text_width.h"
#include "rusk/rk_xml.h"
#include "model/chunktype_names.h"
#include "model/kind_names.h"
#include "model/version_dep.h"
#include "rusk/rk_lock.h"

namespace ZK7NS {

CApp* pApp = nullptr;

bool CApp::m_in_testmode = false;
bool CApp::m_in_testmode_as_new_dll = false;

const char* const CApp::m_labels[] = {
  "5.175_test_label", "5.176_multi_threaded_safe", "5.178_attributes_byte_removed",
  "5.181_repeated_dollar_sign_in_xpath_expr", "5.182_parse_info_into_file", nullptr};

const unsigned int CApp::m_XML_version_list[] = {99, 77, 33, 32, 31, 30, 20, 15, 12, 0};

const unsigned int CApp::m_LanguageParseInfoVersions[][5] = {
  {10, 12, 32, 32, 32}, {20, 20, 32, 30, 32}, {21, 20, 32, 32, 32}, {30, 20, 32, 30, 32},
  {40, 20, 32, 30, 32}, {41, 30, 32, 30, 32}, {11, 32, 32, 32, 32}, {50, 32, 32, 32, 32},
  {60, 0, 0, 0, 0},     {70, 32, 32, 32, 32}, {12, 32, 32, 32, 32}, {0, 0, 0, 0, 0}};

namespace {
const char* const file_version = "5.182.11220.31941";
}  // namespace

const char* get_file_version() { return file_version; }

bool SetYYDebug(bool on) {
  (void)on;
  return false;
}

// ---------------------------------------------------------------------------
// Construction

CApp::CApp()
    : m_include_bom(false),
      m_optgui(nullptr),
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
// Test mode, options dialog, conversions, labels

void CApp::SetInTestMode(int flag) {
  m_in_testmode = true;
  m_in_testmode_as_new_dll = flag != 0;
}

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

unsigned int CApp::GetZkProcessId() { return static_cast<unsigned int>(getpid()); }

const char* CApp::ConvertToUTF8(const void* text, bool& owned, int width) {
  if (text == nullptr) return nullptr;
  owned = false;
  if (width == 16 || width == 32) {
    std::string u = WidthToUTF8(text, width);
    char* copy = new char[u.size() + 1];
    std::memcpy(copy, u.c_str(), u.size() + 1);
    owned = true;
    return copy;
  }
  const unsigned char* p = static_cast<const unsigned char*>(text);
  if (p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF) return reinterpret_cast<const char*>(p + 3);
  return reinterpret_cast<const char*>(p);
}

bool CApp::ExistsLabel(const char* text) {
  if (text == nullptr) return false;
  for (const char* const* l = m_labels; *l != nullptr; ++l) {
    if (std::strcmp(*l, text) == 0) return true;
  }
  return false;
}

// ---------------------------------------------------------------------------
// Name and id lookups. Converted texts are made once per id and width and
// kept for the life of the process, so returned pointers stay valid.

namespace {

// Returns the kept wide copy of `text` in `slot`, making it on first use.
const char* cached_wide(const char*& slot, const char* text, int width) {
  const char* s = __atomic_load_n(&slot, __ATOMIC_ACQUIRE);
  if (s != nullptr) return s;
  std::string wide;
  UTF8ToWidth(text, width, wide);
  char* copy = new char[wide.size()];
  std::memcpy(copy, wide.data(), wide.size());
  const char* expected = nullptr;
  if (!__atomic_compare_exchange_n(&slot, &expected, static_cast<const char*>(copy), false, __ATOMIC_ACQ_REL,
                                   __ATOMIC_ACQUIRE)) {
    delete[] copy;  // another thread filled the slot first
    return expected;
  }
  return copy;
}

const char* in_width(const char* text, int width, const char** slots16, const char** slots32, unsigned int index) {
  if (width == 16) return cached_wide(slots16[index], text, 16);
  if (width == 32) return cached_wide(slots32[index], text, 32);
  return text;
}

const char* g_lang16[100];
const char* g_lang32[100];
const char* g_ct16[CHUNKTYPE_SLOTS];
const char* g_ct32[CHUNKTYPE_SLOTS];
const char* g_fct16[CHUNKTYPE_SLOTS];
const char* g_fct32[CHUNKTYPE_SLOTS];

bool ci_equal(const std::string& a, const char* b) {
  return strcasecmp(a.c_str(), b) == 0 && a.size() == std::strlen(b);
}

}  // namespace

unsigned int CApp::GetLanguageProperties(unsigned int language) { return LanguageProperties(language); }

const char* CApp::LanguageID2String(unsigned int id, int width) {
  const char* name = LanguageName(id);
  unsigned int slot = std::strcmp(name, "bad_ID") == 0 || id >= 100 ? 0 : id;
  return in_width(name, width, g_lang16, g_lang32, slot);
}

unsigned int CApp::LanguageString2ID(const std::string& name) { return LanguageIdByName(name.c_str()); }

const char* CApp::LookupChunktypeByID(unsigned int id, int width) {
  unsigned int index = (id >= 1 && id <= CHUNKTYPE_LAST) ? id : 0;
  return in_width(ChunktypeName(index), width, g_ct16, g_ct32, index);
}

const char* CApp::LookupFriendlyChunktypeByID(unsigned int id, int width) {
  unsigned int index = (id >= 1 && id <= CHUNKTYPE_LAST) ? id : 0;
  return in_width(FriendlyChunktypeName(index), width, g_fct16, g_fct32, index);
}

namespace {

// Per-language chunk-type id lists. The TNS names list is the only one
// known to the library so far; the other languages' lists join with their
// separator grammars. Azure uses the T-SQL list.
const unsigned int kTnsChunktypes[] = {4, 295, 1170, 1, 0};

const unsigned int* chunktype_id_list(unsigned int language) {
  switch (language) {
    case 12: return kTnsChunktypes;
    default: return nullptr;
  }
}

// Joined name lists, built once per language and kind under the lookup
// lock and kept for the life of the process: [display][width 0, 16, 32].
const char* g_name_lists[2][3][100];

const char* name_list(unsigned int language, int width, bool friendly) {
  const unsigned int* ids = chunktype_id_list(language);
  if (ids == nullptr || language >= 100) return width == 16 || width == 32 ? empty_string : "";
  const char** slots = g_name_lists[friendly ? 1 : 0][width == 16 ? 1 : width == 32 ? 2 : 0];
  const char* kept = __atomic_load_n(&slots[language], __ATOMIC_ACQUIRE);
  if (kept == nullptr) {
    ZK7NSRK::app_lookup_lock.lock();
    if (slots[language] == nullptr) {
      std::string joined;
      for (const unsigned int* id = ids; *id != 0; ++id) {
        if (id != ids) joined += '\n';
        const char* name = friendly ? FriendlyChunktypeName(*id) : ChunktypeName(*id);
        if (std::strcmp(name, "bad_ID") != 0) joined += name;
      }
      std::string text;
      if (width == 16 || width == 32)
        UTF8ToWidth(joined, width, text);
      else
        text = joined + '\0';
      char* copy = new char[text.size() + 4]();
      std::memcpy(copy, text.data(), text.size());
      __atomic_store_n(&slots[language], static_cast<const char*>(copy), __ATOMIC_RELEASE);
    }
    ZK7NSRK::app_lookup_lock.unlock();
    kept = slots[language];
  }
  return kept;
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
const char* g_pie16[PIE_NAME_SLOTS];
const char* g_pie32[PIE_NAME_SLOTS];
const char* g_pia16[PIA_NAME_SLOTS];
const char* g_pia32[PIA_NAME_SLOTS];
}  // namespace

const char* CApp::LookupPieByID(unsigned int id, int width) {
  unsigned int slot = IsPieId(id) ? id - PIE_BASE : 0;
  return in_width(PieNameOfId(id), width, g_pie16, g_pie32, slot);
}

const char* CApp::LookupPiaByID(unsigned int id, int width) {
  unsigned int slot = IsPiaId(id) ? id - PIA_BASE : 0;
  return in_width(PiaNameOfId(id), width, g_pia16, g_pia32, slot);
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
// Versions

std::string CApp::GetFullVersion() {
  std::string v(get_file_version());
  for (char& c : v) {
    if (c == ',') c = '.';
  }
  return v;
}

std::string CApp::GetVersion() {
  std::string full = GetFullVersion();
  size_t first = full.find('.');
  if (first == std::string::npos) return full;
  size_t second = full.find('.', first + 1);
  return full.substr(0, second);
}

unsigned int CApp::DecodeVersion(const std::string& version) {
  const unsigned int bad = static_cast<unsigned int>(-1);
  std::string v;
  for (char c : version) {
    if (c != ' ' && c != '\t' && c != '\n' && c != ',') v += c;
  }
  if (v.empty() || !(v.front() >= '0' && v.front() <= '9') || !(v.back() >= '0' && v.back() <= '9')) return bad;
  int dots = 0;
  for (char c : v) {
    if (c == '.')
      ++dots;
    else if (!(c >= '0' && c <= '9'))
      return bad;
  }
  if (dots > 2) return bad;
  unsigned long parts[3] = {0, 0, 0};
  int n = 0;
  size_t i = 0;
  while (i < v.size() && n < 3) {
    if (v[i] == '.') {
      ++i;
      continue;
    }
    unsigned long value = 0;
    while (i < v.size() && v[i] != '.') {
      value = value * 10 + static_cast<unsigned long>(v[i] - '0');
      if (value > 100000) value = 100000;
      ++i;
    }
    parts[n++] = value;
  }
  for (unsigned long p : parts) {
    if (p >= 256) return bad;
  }
  return static_cast<unsigned int>(parts[0] * 65536 + parts[1] * 256 + parts[2]);
}

bool CApp::IsListedParseInfoVersion(unsigned int version) {
  for (const unsigned int* p = m_XML_version_list; *p != 0; ++p) {
    if (*p == version) return true;
  }
  return false;
}

namespace {
const unsigned int* version_row(unsigned int language) {
  for (const auto& row : CApp::m_LanguageParseInfoVersions) {
    if (row[0] == 0) break;
    if (row[0] == language) return row;
  }
  return nullptr;
}

bool version_valid(unsigned int version, unsigned int language, int low, int high) {
  if (language == 10 && version == 20) return false;
  const unsigned int* row = version_row(language);
  if (row == nullptr) return false;
  return row[low] <= version && version <= row[high] && CApp::IsListedParseInfoVersion(version);
}
}  // namespace

bool CApp::GeneratedParseInfoVersionIsValid(unsigned int version, unsigned int language) {
  return version_valid(version, language, 3, 4);
}

bool CApp::SpecParseInfoVersionIsValid(unsigned int version, unsigned int language) {
  return version_valid(version, language, 1, 2);
}

unsigned int CApp::GetHighestGeneratedParseInfoVersion() {
  unsigned int best = 0;
  for (const auto& row : m_LanguageParseInfoVersions) {
    if (row[0] == 0) break;
    if (row[4] > best) best = row[4];
  }
  return best;
}

unsigned int CApp::GetLowestSpecParseInfoVersion(unsigned int language) {
  const unsigned int* r = version_row(language);
  return r ? r[1] : 0;
}
unsigned int CApp::GetHighestSpecParseInfoVersion(unsigned int language) {
  const unsigned int* r = version_row(language);
  return r ? r[2] : 0;
}
unsigned int CApp::GetLowestGeneratedParseInfoVersion(unsigned int language) {
  const unsigned int* r = version_row(language);
  return r ? r[3] : 0;
}
unsigned int CApp::GetHighestGeneratedParseInfoVersion(unsigned int language) {
  const unsigned int* r = version_row(language);
  return r ? r[4] : 0;
}

Shell* CApp::CreateShell(unsigned int language, bool utf8) { return new Shell(language, utf8); }

}  // namespace ZK7NS
