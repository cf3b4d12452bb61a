// The application's services that every layer reads: test mode, argument
// conversion, language names, versions and parse-info versions.
#include "base/app_services.h"

#include <cstdint>
#include <cstring>
#include <unistd.h>

#include "base/language_names.h"
#include "base/text_width.h"
#include "rusk/rk_string.h"

namespace ZK7NS {

AppServices* AppServices::m_current = nullptr;

bool AppServices::m_in_testmode = false;
bool AppServices::m_in_testmode_as_new_dll = false;

namespace {
// The parse-info versions there are, and per language its lowest and
// highest specification versions and its lowest and highest generated
// versions.
constexpr unsigned int kXmlVersionList[] = {99, 77, 33, 32, 31, 30, 20, 15, 12, 0};

constexpr unsigned int kLanguageParseInfoVersions[][5] = {
  {10, 12, 32, 32, 32}, {20, 20, 32, 30, 32}, {21, 20, 32, 32, 32}, {30, 20, 32, 30, 32},
  {40, 20, 32, 30, 32}, {41, 30, 32, 30, 32}, {11, 32, 32, 32, 32}, {50, 32, 32, 32, 32},
  {60, 0, 0, 0, 0},     {70, 32, 32, 32, 32}, {12, 32, 32, 32, 32}, {0, 0, 0, 0, 0}};

const char* const file_version = "5.182.11220.31941";
}  // namespace

const char* get_file_version() { return file_version; }

// ---------------------------------------------------------------------------
// Test mode, conversions

void AppServices::SetInTestMode(int flag) {
  m_in_testmode = true;
  m_in_testmode_as_new_dll = flag != 0;
}

unsigned int AppServices::GetZkProcessId() { return static_cast<unsigned int>(getpid()); }

const char* AppServices::ConvertToUTF8(const void* text, bool& owned, int width) {
  if (text == nullptr) return nullptr;
  owned = false;
  if (width == 16 || width == 32) {
    std::string u = WidthToUTF8(text, width);
    char* copy = new char[u.size() + 1];
    std::memcpy(copy, u.c_str(), u.size() + 1);
    owned = true;
    return copy;
  }
  return PastUTF8Mark(static_cast<const char*>(text));
}

// ---------------------------------------------------------------------------
// Names in the caller's width. Converted texts are made once per id, width
// and setting of the byte-order mark and kept for the life of the process, so
// returned pointers stay valid.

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

KeptWide g_lang[100];

}  // namespace

const char* KeptInWidth(const char* text, int width, KeptWide& kept) {
  if (width != 16 && width != 32) return text;
  // The conversion writes the mark as the setting stands, so each setting
  // keeps a copy of its own.
  int mark = ZK7NSRK::String::m_include_BOM ? 1 : 0;
  return cached_wide(kept.copy[width == 16 ? 0 : 1][mark], text, width);
}

unsigned int AppServices::GetLanguageProperties(unsigned int language) { return LanguageProperties(language); }

const char* AppServices::LanguageID2String(unsigned int id, int width) {
  const char* name = LanguageName(id);
  unsigned int slot = std::strcmp(name, "bad_ID") == 0 || id >= 100 ? 0 : id;
  return KeptInWidth(name, width, g_lang[slot]);
}

unsigned int AppServices::LanguageString2ID(const std::string& name) { return LanguageIdByName(name.c_str()); }

// ---------------------------------------------------------------------------
// Versions

std::string AppServices::GetFullVersion() {
  std::string v(get_file_version());
  for (char& c : v) {
    if (c == ',') c = '.';
  }
  return v;
}

std::string AppServices::GetVersion() {
  std::string full = GetFullVersion();
  size_t first = full.find('.');
  if (first == std::string::npos) return full;
  size_t second = full.find('.', first + 1);
  return full.substr(0, second);
}

unsigned int AppServices::DecodeVersion(const std::string& version) {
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

namespace {
constexpr bool listed_version(unsigned int version) {
  for (const unsigned int* p = kXmlVersionList; *p != 0; ++p) {
    if (*p == version) return true;
  }
  return false;
}

constexpr const unsigned int* version_row(unsigned int language) {
  for (const auto& row : kLanguageParseInfoVersions) {
    if (row[0] == 0) break;
    if (row[0] == language) return row;
  }
  return nullptr;
}

constexpr bool version_valid(unsigned int version, unsigned int language, int low, int high) {
  if (language == 10 && version == 20) return false;
  const unsigned int* row = version_row(language);
  if (row == nullptr) return false;
  return row[low] <= version && version <= row[high] && listed_version(version);
}

// The generated parse-info versions below 64 of each language id below 128,
// one bit per version, worked out from the table when the library is
// built: every parse-info call asks.
struct GeneratedVersionBits {
  std::uint64_t bits[128];
  constexpr GeneratedVersionBits() : bits() {
    for (unsigned int language = 0; language < 128; ++language)
      for (unsigned int version = 0; version < 64; ++version)
        if (version_valid(version, language, 3, 4)) bits[language] |= std::uint64_t{1} << version;
  }
};
constexpr GeneratedVersionBits kGeneratedVersionBits;
}  // namespace

bool AppServices::IsListedParseInfoVersion(unsigned int version) { return listed_version(version); }

bool AppServices::GeneratedParseInfoVersionIsValid(unsigned int version, unsigned int language) {
  if (version >= 64 || language >= 128) return version_valid(version, language, 3, 4);
  return ((kGeneratedVersionBits.bits[language] >> version) & 1) != 0;
}

bool AppServices::SpecParseInfoVersionIsValid(unsigned int version, unsigned int language) {
  return version_valid(version, language, 1, 2);
}

unsigned int AppServices::GetHighestGeneratedParseInfoVersion() {
  unsigned int best = 0;
  for (const auto& row : kLanguageParseInfoVersions) {
    if (row[0] == 0) break;
    if (row[4] > best) best = row[4];
  }
  return best;
}

unsigned int AppServices::GetLowestSpecParseInfoVersion(unsigned int language) {
  const unsigned int* r = version_row(language);
  return r ? r[1] : 0;
}
unsigned int AppServices::GetHighestSpecParseInfoVersion(unsigned int language) {
  const unsigned int* r = version_row(language);
  return r ? r[2] : 0;
}
unsigned int AppServices::GetLowestGeneratedParseInfoVersion(unsigned int language) {
  const unsigned int* r = version_row(language);
  return r ? r[3] : 0;
}
unsigned int AppServices::GetHighestGeneratedParseInfoVersion(unsigned int language) {
  const unsigned int* r = version_row(language);
  return r ? r[4] : 0;
}

}  // namespace ZK7NS
