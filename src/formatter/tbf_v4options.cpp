// Formatter options and template constants: defaults and migration of the
// option record, the INI and XML readers, the constant set and the
// derivation of the constants from the options.
#include "formatter/tbf_v4options.h"

#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <vector>

#include "base/app_services.h"
#include "model/model_services.h"
#include "rusk/rk_ini.h"
#include "rusk/rk_sys.h"

namespace ZK7NS {

namespace {

// The three default lists: backslash-n and backslash-s are separators.
const char kListA[] =
    "htp.blockquoteOpen\\nhtp.bodyOpen\\nhtp.centerOpen\\nhtp.dirlistOpen\\nhtp.dlistOpen\\nhtp.fontOpen\\n"
    "htp.formOpen\\nhtp.formSelectOpen\\nhtp.formTextareaOpen\\nhtp.framesetOpen\\nhtp.headOpen\\nhtp.htmlOpen\\n"
    "htp.listingOpen\\nhtp.mapOpen\\nhtp.menulistOpen\\nhtp.noframesOpen\\nhtp.preOpen\\nhtp.tableOpen\\n"
    "htp.tableRowOpen\\nhtp.ulistOpen\\n";
const char kListB[] =
    "htp.blockquoteClose\\nhtp.bodyClose\\nhtp.centerClose\\nhtp.dirlistClose\\nhtp.dlistClose\\nhtp.fontClose\\n"
    "htp.formClose\\nhtp.formSelectClose\\nhtp.formTextareaClose\\nhtp.framesetClose\\nhtp.headClose\\n"
    "htp.htmlClose\\nhtp.listingClose\\nhtp.mapClose\\nhtp.menulistClose\\nhtp.noframesClose\\nhtp.preClose\\n"
    "htp.tableClose\\nhtp.tableRowClose\\nhtp.ulistClose\\n";
// Holds the same names as the two lists above without their "htp." prefix: all the Open names
// first, then a doubled backslash-n, then all the Close names.
const char kListC[] =
    "blockquoteOpen\\sbodyOpen\\scenterOpen\\sdirlistOpen\\sdlistOpen\\sfontOpen\\sformOpen\\sformSelectOpen\\s"
    "formTextareaOpen\\sframesetOpen\\sheadOpen\\shtmlOpen\\slistingOpen\\smapOpen\\smenulistOpen\\snoframesOpen\\s"
    "preOpen\\stableOpen\\stableRowOpen\\sulistOpen\\n\\nblockquoteClose\\sbodyClose\\scenterClose\\sdirlistClose\\s"
    "dlistClose\\sfontClose\\sformClose\\sformSelectClose\\sformTextareaClose\\sframesetClose\\sheadClose\\s"
    "htmlClose\\slistingClose\\smapClose\\smenulistClose\\snoframesClose\\spreClose\\stableClose\\s"
    "tableRowClose\\sulistClose\\s";

// Section masks of the option table, tested with a bitwise and. CO is C | O, so a field marked 3
// is read from either INI section, while one marked 1 is skipped when the older section is read.
constexpr unsigned int C = 1;
constexpr unsigned int O = 2;
constexpr unsigned int CO = 3;

// Keys the trace note leaves out (the last two only for the current section).
bool traced_key(const char* key) {
  // Matching is exact and case sensitive, so an entry must be spelled like the field key it hides.
  // Hidden keys are still read and applied; they are only missing from the note.
  static const char* const kHidden[] = {"LF_AssociateLabel", "LF_NoBlanklineOnIndent", "CaseAllowFlat",
                                        "CaseAllowHalfExpanded", "QNameFold", "QNameLeadingDots",
                                        "QNameIndentSpaces"};
  for (const char* h : kHidden)
    if (strcmp(h, key) == 0) return false;
  return true;
}

// The field list is expanded twice with different macro bodies: here into table rows, where the
// default d goes unused, and in COptions::Init into assignments, where the section mask s goes
// unused. An entry added to the .inc file therefore reaches the readers and the defaults together.
#define OPT_INT(n, d, s) {#n, false, offsetof(COptions, n), 0, s, true},
#define OPT_TEXT(n, w, d, s) {#n, true, offsetof(COptions, n), w, s, true},
// One group entry yields four rows, all for the current section only. The pasted names matter:
// group_of finds the rows again by joining the group name with the same four suffixes.
#define OPT_GROUP(g, a, c, l, o)                                       \
  {#g "Arrangement", true, offsetof(COptions, g##Arrangement), 8, C, true}, \
  {#g "ArrangeOnCol", false, offsetof(COptions, g##ArrangeOnCol), 0, C, true}, \
  {#g "ListParens", false, offsetof(COptions, g##ListParens), 0, C, true}, \
  {#g "OverflowListParens", false, offsetof(COptions, g##OverflowListParens), 0, C, true},
const OptionField kFields[] = {
#include "formatter/option_fields.inc"
};
#undef OPT_INT
#undef OPT_TEXT
#undef OPT_GROUP

constexpr unsigned long kMaxIniBytes = 4ul << 20;  // options files are small

// Valid only for rows whose text flag is false, because the offset is reinterpreted as an int
// without a check. Callers test f.text first.
int* int_at(COptions& o, const OptionField& f) {
  return reinterpret_cast<int*>(reinterpret_cast<char*>(&o) + f.offset);
}
// The counterpart for text rows. The returned buffer holds f.width bytes including the terminator,
// so writes must go through CopyBounded with that width.
char* text_at(COptions& o, const OptionField& f) { return reinterpret_cast<char*>(&o) + f.offset; }

void set_text(char* field, unsigned int width, const char* text) { CopyBounded(field, width, text, strlen(text)); }

// Maps an older style code onto a group's arrangement: 0 "W" 1, 1 "S" 1,
// 2 "SO" 99, and 3 "SO" 99 where `three` allows it.
void style_to_arrangement(int code, char* arrangement, int* columns, bool three) {
  // A code that matches no branch leaves both targets untouched, so the arrangement and column
  // count set earlier stay in force. Code 3 is such a case when `three` is false.
  if (code == 0) {
    set_text(arrangement, 8, "W");
    *columns = 1;
  } else if (code == 1) {
    set_text(arrangement, 8, "S");
    *columns = 1;
  } else if (code == 2 || (code == 3 && three)) {
    set_text(arrangement, 8, "SO");
    *columns = 99;
  }
}

}  // namespace

// The table is static, so the returned pointer stays valid for the whole run and must not be
// freed. The count must be a valid pointer, as it is written unconditionally.
const OptionField* OptionFieldTable(unsigned int* count) {
  *count = sizeof kFields / sizeof kFields[0];
  return kFields;
}

// Reads leading blanks, one optional sign and decimal digits, and stops at the first other
// character. Null, empty and non-numeric text all give 0, which read_content relies on to treat a
// missing version as version 0.
int ParseSaturatedInt(const char* text) {
  if (text == nullptr) return 0;
  const char* p = text;
  while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\v' || *p == '\f') ++p;
  bool negative = false;
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  long long v = 0;
  for (; *p >= '0' && *p <= '9'; ++p) {
    v = v * 10 + (*p - '0');
    // Clamping inside the loop keeps v from overflowing on long digit strings. The bound is one
    // above INT_MAX so that "-2147483648" still reaches INT_MIN exactly; a positive 2147483648 is
    // cut to INT_MAX further down.
    if (v > static_cast<long long>(INT_MAX) + 1) v = static_cast<long long>(INT_MAX) + 1;
  }
  if (negative) v = -v;
  if (v > INT_MAX) v = INT_MAX;
  if (v < INT_MIN) v = INT_MIN;
  return static_cast<int>(v);
}

// Copies at most width - 1 bytes and always terminates the target when width is not 0. The early
// return matters because width - 1 would wrap to a huge unsigned value for width 0.
void CopyBounded(char* target, unsigned int width, const char* text, unsigned long length) {
  if (width == 0) return;
  unsigned long n = length < width - 1 ? length : width - 1;
  // Only a shortened text needs the check, and then text[n] is the first byte left out and still
  // inside the input. With width 4 and the four bytes 61 62 C3 A9, n starts at 3, sees the
  // continuation byte A9 and steps back to 2, so the target gets "ab" and no lone C3.
  if (n < length) {
    // Never end inside a UTF-8 sequence.
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
  }
  memcpy(target, text, n);
  target[n] = 0;
}

// ---------------------------------------------------------------- constants

TplConstants::TplConstants() : m_modified(true) { Clear(); }

TplConstants::~TplConstants() {}

// Builds the lookup key: the first 255 bytes with ASCII letters lowered. Names that differ only in
// case, or only after byte 255, share one entry.
std::string TplConstants::key_of(const String& name) {
  std::string key(name.data(), std::min<unsigned long>(name.length(), 255));
  for (char& c : key)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return key;
}

// Does not leave the set empty: "_release" and "true" are put back at once with the value "1".
// UpdateConstants starts from this state on each run.
void TplConstants::Clear() {
  m_entries.clear();
  m_modified = true;
  InsertOrReplace("_release");
  InsertOrReplace("true");
}

void TplConstants::set(const String& name, const String& value) {
  // "false" can never get a value, so IsV4Defined always answers no for it.
  if (name.IsCIEqual("false")) return;
  std::string key = key_of(name);
  auto it = m_entries.find(key);
  if (it == m_entries.end()) {
    Entry e;
    e.name = name;
    e.value = value;
    m_entries.emplace(key, e);
  } else {
    // Replacing keeps the spelling under which the name was first inserted; Dump shows that
    // spelling even if later calls use another case.
    it->second.value = value;
  }
  m_modified = true;
}

void TplConstants::InsertOrReplace(const String& name) { set(name, "1"); }

// Stores the number as decimal text. Zero becomes "0", which is not empty, so a constant set to 0
// still counts as defined. The longest int, "-2147483648", needs 12 bytes with its terminator and
// fits the buffer.
void TplConstants::InsertOrReplace(const String& name, int value) {
  char buf[16];
  snprintf(buf, sizeof buf, "%d", value);
  set(name, buf);
}

void TplConstants::InsertOrReplace(const String& name, const String& value) { set(name, value); }

void TplConstants::Remove(const String& name) {
  if (name.IsCIEqual("false") || name.IsCIEqual("true")) return;
  auto it = m_entries.find(key_of(name));
  // The entry stays and only its value is emptied, which is what IsV4Defined treats as undefined.
  // Dump therefore still lists a removed name, with nothing after the equals sign.
  if (it != m_entries.end()) it->second.value = String();
  m_modified = true;
}

// Defined means present with a non-empty value; presence alone is not enough because Remove keeps
// the entry.
bool TplConstants::IsV4Defined(const String& name) const {
  auto it = m_entries.find(key_of(name));
  return it != m_entries.end() && !it->second.value.IsEmpty();
}

// An unknown name and a removed one both give an empty string, so callers can't tell them apart
// here.
String TplConstants::GetV4Value(const String& name) const {
  auto it = m_entries.find(key_of(name));
  return it != m_entries.end() ? it->second.value : String();
}

String TplConstants::Dump() const {
  std::vector<std::string> lines;
  for (const auto& kv : m_entries) {
    std::string line(kv.second.name.data(), kv.second.name.length());
    line += " = ";
    line.append(kv.second.value.data(), kv.second.value.length());
    line += "\n";
    lines.push_back(line);
  }
  // Sorting whole lines gives a stable order by the bytes of the original spelling, so upper-case
  // names come before lower-case ones.
  std::sort(lines.begin(), lines.end());
  String out("\n\nOptionTags:\n");
  for (const std::string& l : lines) out += String(l.c_str(), static_cast<unsigned long>(l.size()));
  return out;
}

// ---------------------------------------------------------------- record

void COptions::Init() {
// Second expansion of the field list, this time as one assignment per option. The parameter names
// must match those of the table macros in order, since both read the same entries.
#define OPT_INT(n, d, s) n = d;
#define OPT_TEXT(n, w, d, s) set_text(n, w, d);
#define OPT_GROUP(g, a, c, l, o)    \
  set_text(g##Arrangement, 8, a);   \
  g##ArrangeOnCol = c;              \
  g##ListParens = l;                \
  g##OverflowListParens = o;
#include "formatter/option_fields.inc"
#undef OPT_INT
#undef OPT_TEXT
#undef OPT_GROUP
}

// Rewrites older option codes step by step to their present meaning. The steps run from oldest to
// newest and each one expects the result of those before it, so they can't be reordered. Running
// it twice on the same record would shift codes again; UpdateConstants prevents that with
// m_migrated.
void COptions::UpdateToCurrentVersion(int version) {
  if (version >= kCurrentOptionsVersion) return;
  // Version 0 is what read_content assigns to the older section. This step fills the present
  // options from their older counterparts and leaves them in the coding that the later steps
  // expect.
  if (version == 0) {
    ParensStyle = BracketsStyle;
    ParensSpaceBetween = BracketsSpaceBetween;
    // Opening on the same line gives 0 or 1 and otherwise 3 or 4, the higher code of each pair
    // when the closing one is not on the same line. Version 0 skips the renumbering for 1 to 119,
    // so these codes reach the last step unchanged.
    if (BracketsOpenOnSameLine != 0)
      ListParens = BracketsCloseOnSameLine == 0 ? 1 : 0;
    else
      ListParens = BracketsCloseOnSameLine == 0 ? 4 : 3;
    DmlKeywordsLeftAligned = SelectLeftAligned;
    // These are the codes in use up to version 140, and the step for that version still runs after
    // this. A SelectMidMargin of 20 sets 1 here, which becomes 0, the fixed column; a margin of 0
    // sets 2, which becomes 1, dynamic alignment.
    if (SelectMidMargin != 0) {
      DmlRhsAlignment = 1;
      DmlMiddleMargin = SelectMidMargin;
    } else {
      DmlRhsAlignment = 2;
    }
    set_text(DefaultArrangement, 8, "SO");
    DefaultArrangeOnCol = 99;
    // Moves both options to the codes that select the "operators_right" constants in
    // UpdateConstants: index 3 for and/or, index 2 for add/multiply.
    if (AndOrOperatorPos == 2) AndOrOperatorPos = 3;
    if (AddMulOperatorPos == 3) AddMulOperatorPos = 2;
    style_to_arrangement(ParamDeclStyle, ParamDeclArrangement, &ParamDeclArrangeOnCol, false);
    style_to_arrangement(PassedParmsStyle, PassedParamArrangement, &PassedParamArrangeOnCol, false);
    PassedParamAlignment = PassedParmsAlignment;
    PassedParamAlignmentFixedOffset = PassedParmsAlignmentFixedOffset;
    PassedParamDynMinSpace = PassedParmsDynMinSpace;
    PassedParamOperatorLeft = PassedParmsOperatorLeft;
    style_to_arrangement(SelectWrapListsSI, SelectListArrangement, &SelectListArrangeOnCol, true);
    // One older option drives three groups, so table references, order by and group by start out
    // alike after migration. Code 3 is not accepted for them, unlike for select lists and values.
    style_to_arrangement(SelectWrapListsTOG, TableRefArrangement, &TableRefArrangeOnCol, false);
    style_to_arrangement(SelectWrapListsTOG, OrderByArrangement, &OrderByArrangeOnCol, false);
    style_to_arrangement(SelectWrapListsTOG, GroupByArrangement, &GroupByArrangeOnCol, false);
    style_to_arrangement(InsertWrapListsCV, ValuesArrangement, &ValuesArrangeOnCol, true);
    InsertTabs = 1 - TabsInsertSpaces;
  }
  // Negative versions are handled like 1 to 119: they take this step and the later ones but not
  // the version 0 step.
  if ((version >= 1 && version <= 119) || version < 0) {
    InsertTabs = 1 - TabsInsertSpaces;
    // The else matters: without it a 3 would become 4 and then 5. Code 3 is left free by this
    // shift.
    if (ListParens == 3)
      ListParens = 4;
    else if (ListParens == 4)
      ListParens = 5;
    if (OverflowListParens >= 0 && OverflowListParens <= 2) ++OverflowListParens;
  }
  // Renumbers 1 to 0 and 2 to 1. Any other code falls back to the fixed column with margin 1,
  // which UpdateConstants turns into column 0.
  if (version <= 140) {
    if (DmlRhsAlignment == 1) {
      DmlRhsAlignment = 0;
    } else if (DmlRhsAlignment == 2) {
      DmlRhsAlignment = 1;
    } else {
      DmlRhsAlignment = 0;
      DmlMiddleMargin = 1;
    }
  }
  if (version <= 142) {
    // Makes room for a new code 0. An old 0 becomes 1, keywords right except on the top line; 1
    // becomes 2, keywords left; 2 becomes 3, keywords on their own line.
    if (DmlKeywordsLeftAligned >= 0 && DmlKeywordsLeftAligned <= 2) ++DmlKeywordsLeftAligned;
  }
  if (version <= 144) {
    // Up to version 144 the setting belonged to one place; now its value moves to the default
    // group and the original is set to 6, which means "use the default". A stored 6 becomes 0,
    // since the default can't refer to itself. The overflow option works the same way with 4 as
    // its marker.
    DefaultListParens = ListParens == 6 ? 0 : ListParens;
    ListParens = 6;
    DefaultOverflowListParens = OverflowListParens == 4 ? 0 : OverflowListParens;
    OverflowListParens = 4;
  }
}

// ---------------------------------------------------------------- INI content

// The sections and keys of one INI text: names lowered, values without
// surrounding double quotes and without their comment. Built per load, so
// that concurrent loads share nothing.
class OptionsIniContent {
 public:
  // Splits the text at newlines and feeds each line to ParseIniEntry. The last line needs no
  // newline, and a carriage return before the newline is trimmed.
  explicit OptionsIniContent(const String& text) {
    std::string current;
    const char* p = text.data();
    const char* end = p + text.length();
    while (p < end) {
      const char* nl = static_cast<const char*>(memchr(p, '\n', static_cast<size_t>(end - p)));
      const char* stop = nl != nullptr ? nl : end;
      String line(p, static_cast<unsigned long>(stop - p));
      line.RTrim("\r");
      String section, key, value;
      int kind = ZK7NSRK::Inifile::ParseIniEntry(line.data(), section, key, value);
      if (kind == 1) {
        current.assign(section.data(), section.length());
        // A section is recorded even if no key follows, so HasSection also finds empty sections.
        // Keys that come before any section header are dropped.
        m_sections.insert(current);
      } else if (kind == 0 && !current.empty()) {
        // Joining with a newline keeps section and key apart without ambiguity, as no single line
        // can contain one. Get must build its key in the same way.
        std::string k = current + '\n' + std::string(key.data(), key.length());
        // The first occurrence of a key in a section wins, also when the section header appears
        // again later in the text.
        if (m_values.find(k) == m_values.end()) {
          String v = value.Unquoted();
          m_values.emplace(k, std::string(v.data(), v.length()));
        }
      }
      p = stop + (nl != nullptr ? 1 : 0);
    }
  }
  bool HasSection(const char* name) const { return m_sections.count(lower(name)) != 0; }
  // The key's value (empty when absent), at most `room` bytes.
  std::string Get(const String& section, const char* key, unsigned long room) const {
    // The arguments are lowered here, while the constructor stores names as ParseIniEntry delivers
    // them, so a match depends on those being lower case.
    auto it = m_values.find(lower(section.data()) + '\n' + lower(key));
    if (it == m_values.end()) return std::string();
    return it->second.substr(0, room);
  }

 private:
  static std::string lower(const char* s) {
    std::string out(s);
    for (char& c : out)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
  }
  struct Sections {
    std::map<std::string, bool> m;
    void insert(const std::string& s) { m[s] = true; }
    size_t count(const std::string& s) const { return m.count(s); }
  } m_sections;
  std::map<std::string, std::string> m_values;
};

// Loads a whole file only if it is a regular file of at most max_bytes. On false the output string
// is unchanged.
bool ReadRegularFile(const char* name, unsigned long max_bytes, String* out) {
  struct stat st;
  if (name == nullptr || *name == 0 || stat(name, &st) != 0 || !S_ISREG(st.st_mode)) return false;
  if (static_cast<unsigned long>(st.st_size) > max_bytes) return false;
  FILE* f = fopen(name, "rb");
  if (f == nullptr) return false;
  // The extra byte keeps the buffer non-empty for a file of size 0. At most the size reported by
  // stat is read, and a shorter read is accepted with the bytes it gave.
  std::vector<char> buf(static_cast<size_t>(st.st_size) + 1);
  size_t got = fread(buf.data(), 1, static_cast<size_t>(st.st_size), f);
  fclose(f);
  *out = String(buf.data(), static_cast<unsigned long>(got));
  return true;
}

// ---------------------------------------------------------------- OptionTags

OptionTags::OptionTags() : m_version(kCurrentOptionsVersion), m_changed(true), m_migrated(true) {
  m_options.Init();
}

OptionTags::~OptionTags() {}

void OptionTags::Reset() {
  m_options.Init();
  m_changed = true;
  // Defaults already have the current meaning.
  m_migrated = true;
}

// A missing, oversized or unreadable file is not reported separately: the text stays empty, no
// section is found and the result is false. With reset set, the defaults have been restored by
// then.
bool OptionTags::ReadIni(bool reset, const char* file) {
  bool implicit = file == nullptr || *file == 0;
  m_file = ZK7NSRK::Path(implicit ? ".\\dvn.ini" : file);
  String text;
  // The implicit file of the current directory is never read.
  if (!implicit) ReadRegularFile(m_file.data(), kMaxIniBytes, &text);
  OptionsIniContent content(text);
  return read_content(reset, content);
}

bool OptionTags::ReadIniText(bool reset, const String& text) {
  OptionsIniContent content(text);
  return read_content(reset, content);
}

void OptionTags::get_ini_int(OptionsIniContent& content, const char* key, int& target) {
  std::string v = content.Get(m_section, key, 1024);
  // An absent or empty value leaves the option as it was, either its default or what an earlier
  // load set. A value without leading digits, in contrast, sets it to 0.
  if (v.empty()) return;
  size_t semi = v.find(';');
  if (semi != std::string::npos) v.resize(semi);
  target = ParseSaturatedInt(v.c_str());
}

void OptionTags::get_ini_string(OptionsIniContent& content, const char* key, char* target, unsigned int width) {
  std::string v = content.Get(m_section, key, 4096);
  if (v.empty()) return;
  // Text values are not cut at a semicolon as numbers are; they are only shortened to the width of
  // the field.
  CopyBounded(target, width, v.data(), static_cast<unsigned long>(v.size()));
}

// Picks the section and version, copies the raw values into the record and leaves the migration to
// UpdateConstants. Returns false if neither known section is present.
bool OptionTags::read_content(bool reset, OptionsIniContent& content) {
  if (reset) {
    m_options.Init();
    m_version = kCurrentOptionsVersion;
    m_migrated = true;
  }
  bool current = content.HasSection("Zk7FormatterOptions");
  bool older = content.HasSection("DvnOptionsOracle");
  if (!current && !older) return false;
  m_changed = true;
  // From here on the record holds values in the coding of m_version. They must not be interpreted
  // before UpdateConstants has migrated them.
  m_migrated = false;
  std::string version = current ? content.Get("Zk7FormatterOptions", "Version", 10) : std::string();
  if (current && !older && ParseSaturatedInt(version.c_str()) == 0) {
    // Only the current section, without a usable version: its values are
    // current ones (reading the absent older section would read nothing).
    m_version = kCurrentOptionsVersion;
  } else {
    m_version = ParseSaturatedInt(version.c_str());
  }
  // With both sections present, the version decides: a current section with version 130 is read as
  // such, but one without a usable version gives 0 and the older section is read instead.
  if (m_version != 0 && current)
    m_section = "Zk7FormatterOptions";
  else
    m_section = "DvnOptionsOracle";
  // Selects the mask bit for the chosen section, which filters both the read loop and the trace
  // below.
  unsigned int wanted = m_section == "Zk7FormatterOptions" ? C : O;
  _LARGE_INTEGER start, end, freq;
  QueryPerformanceCounter(&start);
  for (const OptionField& f : kFields) {
    if ((f.sections & wanted) == 0) continue;
    if (f.text)
      get_ini_string(content, f.key, text_at(m_options, f), f.width);
    else
      get_ini_int(content, f.key, *int_at(m_options, f));
  }
  QueryPerformanceCounter(&end);
  if (trace_IsOn()) {
    QueryPerformanceFrequency(&freq);
    // Ticks are turned into milliseconds and rounded by adding 0.5: 25 ticks at 10000 per second
    // are 2.5 ms and show as 3. The test avoids dividing by a zero frequency.
    long ms = freq.QuadPart != 0
                  ? static_cast<long>(static_cast<double>(end.QuadPart - start.QuadPart) / freq.QuadPart * 1000 + 0.5)
                  : 0;
    String note("READING FORMATTER OPTIONS FROM INI FILE:\n");
    note.printf("section %s, version %d\n", m_section.data(), m_version);
    note.printf("(reading the INI file took %ld milliseconds)\n", ms);
    for (const OptionField& f : kFields) {
      if ((f.sections & wanted) == 0 || !traced_key(f.key)) continue;
      if (wanted == C && (strcmp(f.key, "Tagline") == 0 || strcmp(f.key, "TabsInsertSpaces") == 0)) continue;
      if (f.text)
        note.printf("%s: %s\n", f.key, text_at(m_options, f));
      else
        note.printf("%s: %d\n", f.key, *int_at(m_options, f));
    }
    trace_Note(std::string(note.data(), note.length()));
  }
  return true;
}

void OptionTags::get_xml_int(const String& name, int& target, int def) {
  String v = m_xml.GrabXMLElement(name, 0);
  // An empty result leaves the target unchanged, as in the INI reader, so a partial XML text only
  // overrides the options it names.
  if (v.IsEmpty()) return;
  long semi = v.Find(';');
  if (semi >= 0) v = v.Left(static_cast<unsigned long>(semi));
  target = ParseSaturatedInt(v.data());
}

void OptionTags::get_xml_string(const String& name, char* target, unsigned int width, const char* def) {
  String v = m_xml.GrabXMLElement(name, 0);
  if (v.IsEmpty()) return;
  CopyBounded(target, width, v.data(), v.length());
}

void OptionTags::ReadXml(bool reset, const String& xml) {
  // Must come before the field loop, because get_xml_int and get_xml_string read from m_xml and
  // not from a parameter.
  m_xml = xml;
  if (reset) {
    m_options.Init();
    m_version = kCurrentOptionsVersion;
    m_migrated = true;
  }
  // The XML options carry the current keys with current meaning.
  for (const OptionField& f : kFields) {
    if ((f.sections & C) == 0) continue;
    if (f.text)
      get_xml_string(f.key, text_at(m_options, f), f.width, "");
    else
      get_xml_int(f.key, *int_at(m_options, f), 0);
  }
  m_changed = true;
}

// Stores the margin as given but returns the value that will take effect, limited to 10 through
// 1000. UpdateConstants applies the same limits, so the two must change together.
int OptionTags::SetRightMargin(int margin) {
  m_options.RightMargin = margin;
  m_changed = true;
  return std::min(std::max(margin, 10), 1000);
}

// ---------------------------------------------------------------- constants from options

namespace {

// Links a constant name part to an option prefix: {"param", "PassedParam"} reads
// PassedParamArrangement and defines names such as V5_param_cols. "default" and "assign" share one
// option group.
struct Kind {
  const char* name;
  const char* group;
};
const Kind kKinds[] = {{"default", "Default"},
                       {"assign", "Default"},
                       {"paramdecl", "ParamDecl"},
                       {"param", "PassedParam"},
                       {"select_into", "SelectList"},
                       {"tableref", "TableRef"},
                       {"values", "Values"},
                       {"groupby", "GroupBy"},
                       {"grouping_sets", "GroupingSets"},
                       {"create_table", "CreateTable"},
                       {"create_type", "CreateType"},
                       {"create_view", "CreateView"},
                       {"record_type", "RecordType"},
                       {"orderby", "OrderBy"},
                       {"column", "Column"},
                       {"partition", "Partition"},
                       {"attribute", "Attribute"},
                       {"other", "Other"}};

const OptionField* field_named(const std::string& key) {
  for (const OptionField& f : kFields)
    if (key == f.key) return &f;
  return nullptr;
}

// Pointers into the option record, not copies, so they are valid only as long as the record and
// show later changes to it.
struct Group {
  char* arrangement;
  int* columns;
  int* list_parens;
  int* overflow;
};

// Each group named in kKinds needs its OPT_GROUP entry in option_fields.inc: field_named gives
// null for an unknown key, and its result is dereferenced here.
Group group_of(COptions& o, const char* name) {
  std::string g(name);
  Group r;
  r.arrangement = text_at(o, *field_named(g + "Arrangement"));
  r.columns = int_at(o, *field_named(g + "ArrangeOnCol"));
  r.list_parens = int_at(o, *field_named(g + "ListParens"));
  r.overflow = int_at(o, *field_named(g + "OverflowListParens"));
  return r;
}

String name3(const char* a, const char* b, const char* c) {
  String s(a);
  s += b;
  s += c;
  return s;
}

// One flag of a family by code; test mode defines the diagnostic integer
// for a code outside it.
void by_code(TplConstants* t, int value, const char* const* names, int count, const char* diagnostic) {
  if (value >= 0 && value < count) {
    // A null name marks a valid code that has no constant. CommaStyle 0, for example, defines
    // nothing and raises no diagnostic either.
    if (names[value] != nullptr) t->InsertOrReplace(names[value]);
  } else if (AppServices::InTestMode()) {
    t->InsertOrReplace(diagnostic, value);
  }
}

}  // namespace

// Rebuilds the whole constant set from the options. Clearing comes first, then migration, and only
// then are options read. Later inserts replace earlier ones, which some of the blocks below depend
// on.
void OptionTags::UpdateConstants(TplConstants* t) {
  COptions& o = m_options;
  t->Clear();
  // The flag makes the migration run once per load. m_version keeps the version that was read, so
  // without the flag a second call would shift the codes again.
  if (!m_migrated) o.UpdateToCurrentVersion(m_version);
  m_migrated = true;
  t->InsertOrReplace("V5");
  t->InsertOrReplace("V5_INITIAL_OPTIONS_VERSION", m_version);

  Group def = group_of(o, "Default");
  for (const Kind& k : kKinds) {
    Group g = group_of(o, k.group);
    // "D" takes both arrangement and column count from the default group. If the default group
    // itself holds "D", the code stays "D", matches no branch and ends as undefined_arrangement.
    bool followed = strcmp(g.arrangement, "D") == 0;
    const char* code = followed ? def.arrangement : g.arrangement;
    int cols = followed ? *def.columns : *g.columns;
    const char* flag = nullptr;
    if (strcmp(code, "S") == 0) {
      flag = "_stacked";
    } else if (strcmp(code, "SO") == 0) {
      flag = "_stacked_on_overflow";
    } else if (strcmp(code, "T") == 0) {
      flag = "_table";
      // Table layouts need at least two columns, and the adjusted ones are also limited to ten. A
      // stored count of 1 gives 2 for "T", and 99 gives 10 for "TC". The other arrangements keep
      // the count as stored.
      cols = std::max(cols, 2);
    } else if (strcmp(code, "TC") == 0) {
      flag = "_adjusted_table";
      cols = std::min(std::max(cols, 2), 10);
    } else if (strcmp(code, "TA") == 0) {
      flag = "_aligned_table";
      cols = std::max(cols, 2);
    } else if (strcmp(code, "TAC") == 0) {
      flag = followed ? "_adjusted_table" : "_adjusted_aligned_table";
      cols = std::min(std::max(cols, 2), 10);
    } else if (strcmp(code, "W") == 0) {
      flag = "_item_wrapped";
    } else if (strcmp(code, "WF") == 0) {
      flag = "_item_wrapped_flat_only";
    }
    if (flag != nullptr) {
      t->InsertOrReplace(name3("V5_", k.name, flag));
    } else {
      t->InsertOrReplace("undefined_arrangement");
      if (AppServices::InTestMode())
        t->InsertOrReplace(name3("DBG_V5_", k.name, followed ? "_DEFAULT_ARRANGEMENT_UNKNOWN" : "_ARRANGEMENT_UNKNOWN"),
                           String(code));
    }
    t->InsertOrReplace(name3("V5_", k.name, "_cols"), cols);
    // 6 refers to the default setting. The suffix is counted from 1, so a resolved code of 4 for
    // "param" defines V5_param_list_parens_option_5.
    int l = *g.list_parens == 6 ? o.DefaultListParens : *g.list_parens;
    if (l >= 0 && l <= 5) {
      String n = name3("V5_", k.name, "_list_parens_option_");
      n.add_char(static_cast<char>('1' + l));
      t->InsertOrReplace(n);
    } else if (AppServices::InTestMode()) {
      t->InsertOrReplace(name3("DBG_ZK7_", k.name, "LIST_PARENS_UNKNOWN"), *g.list_parens);
    }
    // Only the first three list codes have an overflow variant. Overflow code 4 refers to the
    // default, 0 to 2 give the suffixes 4 to 6, and 3 is valid but defines nothing.
    if (l >= 0 && l <= 2) {
      int ov = *g.overflow == 4 ? o.DefaultOverflowListParens : *g.overflow;
      if (ov >= 0 && ov <= 2) {
        String n = name3("V5_", k.name, "_overflow_list_parens_option_");
        n.add_char(static_cast<char>('4' + ov));
        t->InsertOrReplace(n);
      } else if (ov != 3 && AppServices::InTestMode()) {
        t->InsertOrReplace(name3("DBG_ZK7_", k.name, "OVERFLOW_LIST_PARENS_UNKNOWN"), *g.overflow);
      }
    }
  }
  t->InsertOrReplace("V5_todo_stacked_on_overflow");
  t->InsertOrReplace("V5_todo_cols");

  // Tab settings are always defined and carry their number, so templates must look at the value.
  // The switches below are instead defined only when the option is not 0.
  t->InsertOrReplace("V45_insert_tabs", o.InsertTabs);
  t->InsertOrReplace("V45_output_tabs", o.OutputTabs);
  if (o.FlattenNestedJoins != 0) t->InsertOrReplace("V45_stack_nested_joins_vertically");
  if (o.SelectPreferFlat != 0) t->InsertOrReplace("V45_select_allow_flat");
  t->InsertOrReplace("V45_indent_size", o.IndentSize);
  if (o.IndentTHENonSameLine != 0) t->InsertOrReplace("V45_position_THEN_on_same_line");
  if (o.IndentLOOPonSameLine != 0) t->InsertOrReplace("V45_position_LOOP_on_same_line");
  if (o.IndentISonSameLine != 0) t->InsertOrReplace("V45_position_IS_AS_on_same_line");
  t->InsertOrReplace("V45_right_margin", std::min(std::max(o.RightMargin, 10), 1000));

  const struct {
    int value;
    const char* name;
  } blank[] = {{o.LF_DMLStmts, "V45_blank_line_around_DML"},
               {o.LF_Type, "V45_blank_line_around_TYPE"},
               {o.LF_PUDecl, "V45_blank_line_around_program_unit"},
               {o.LF_CursorBody, "V45_blank_line_around_cursor_decl"},
               {o.LF_PUBody, "V45_blank_line_around_program_unit_body"},
               {o.LF_IF, "V45_blank_line_around_if_or_case"},
               {o.LF_LOOP, "V45_blank_line_around_loop"},
               {o.LF_PLSQLBlock, "V45_blank_line_around_block"},
               {o.LF_Label, "V45_blank_line_around_label"},
               {o.LF_AssociateLabel, "V5_blank_line_associate_label"},
               {o.LF_AfterGoto, "V45_blank_line_after_goto"},
               {o.LF_SQLWithPLSQL, "V45_blank_line_around_procedural"},
               {o.LF_SQLOthers, "V45_blank_line_around_others"},
               {o.LF_NoBlanklineOnIndent, "V5_no_blank_line_on_indent"}};
  // A switch that is 0 leaves its constant undefined, since Clear has already removed it from an
  // earlier run.
  for (const auto& b : blank)
    if (b.value != 0) t->InsertOrReplace(b.name);
  if (o.LF_LimitLinefeeds != 0) {
    t->InsertOrReplace("V45_limit_blank_lines");
    t->InsertOrReplace("V45_consecutive_blank_line_limit", o.LF_ConsecLFLimit);
  } else {
    // The limit constant exists in both cases, so a 0 here goes together with the missing
    // V45_limit_blank_lines.
    t->InsertOrReplace("V45_consecutive_blank_line_limit", 0);
  }

  // In this and the following tables the position is the option code, so entries can't be
  // reordered, and the count passed to by_code must match the table length.
  static const char* const kKeywordCase[] = {"V45_keywords_nochange", "V45_keywords_uppercase",
                                             "V45_keywords_lowercase", "V45_keywords_initcaps",
                                             "V45_keywords_mixedcaps"};
  static const char* const kVariableCase[] = {"V45_variables_nochange", "V45_variables_uppercase",
                                              "V45_variables_lowercase", "V45_variables_initcaps",
                                              "V45_variables_mixedcaps"};
  static const char* const kBuiltinCase[] = {"V45_builtins_nochange", "V45_builtins_uppercase",
                                             "V45_builtins_lowercase", "V45_builtins_initcaps",
                                             "V45_builtins_mixedcaps"};
  static const char* const kPackageCase[] = {"V45_builtin_packages_nochange", "V45_builtin_packages_uppercase",
                                             "V45_builtin_packages_lowercase", "V45_builtin_packages_initcaps",
                                             "V45_builtin_packages_mixedcaps"};
  by_code(t, o.KeywordCase, kKeywordCase, 5, "DBG_ZK7_KEYWOARD_CASE_UNKNOWN");
  by_code(t, o.VariableCase, kVariableCase, 5, "DBG_ZK7_VARIABLE_CASE_UNKNOWN");
  by_code(t, o.BuiltInCase, kBuiltinCase, 5, "DBG_ZK7_BUILTIN_CASE_UNKNOWN");
  by_code(t, o.BuiltInPackageCase, kPackageCase, 5, "DBG_ZK7_BUITIN_PKG_CASE_UNKNOWN");

  switch (o.ParamDeclAlignment) {
    case 0:
      t->InsertOrReplace("V45_paramdecl_align_mode_offset", 0);
      t->InsertOrReplace("V45_paramdecl_align_type_offset", 0);
      break;
    case 1: t->InsertOrReplace("V45_paramdecl_align_mode_offset", o.ParamDeclFixedModeOffset); break;
    case 2:
      t->InsertOrReplace("V45_paramdecl_align_dynamic");
      // Dynamic alignment keeps at least one space, so a stored 0 or negative value becomes 1. The
      // same floor applies to the other dynamic alignments below.
      t->InsertOrReplace("V45_paramdecl_align_dyn_min_space", std::max(o.ParamDeclDynMinSpace, 1));
      break;
    default:
      if (AppServices::InTestMode()) t->InsertOrReplace("DBG_ZK7_PARAMDECL_ALIGN_UNKNOWN", o.ParamDeclAlignment);
  }
  // Has to follow the switch, as it overrides what that set. With alignment 2, a minimum of 3 and
  // arrangement "W", the minimum space is first 3 and then 0, while the dynamic flag stays
  // defined.
  if (strcmp(o.ParamDeclArrangement, "W") == 0 || strcmp(o.ParamDeclArrangement, "WF") == 0) {
    t->InsertOrReplace("V45_paramdecl_align_type_offset", 0);
    t->InsertOrReplace("V45_paramdecl_align_dyn_min_space", 0);
  }
  switch (o.VarDeclAlignment) {
    case 0: t->InsertOrReplace("V45_vardecl_align_fixed_min_offset", 0); break;
    case 1: t->InsertOrReplace("V45_vardecl_align_fixed_min_offset", o.VarDeclFixedMinOffset); break;
    case 2:
      t->InsertOrReplace("V45_vardecl_align_dynamic");
      t->InsertOrReplace("V45_vardecl_align_dyn_min_space", std::max(o.VarDeclDynMinSpace, 1));
      break;
    default:
      if (AppServices::InTestMode()) t->InsertOrReplace("DBG_ZK7_VARDECL_ALIGN_UNKNOWN", o.VarDeclAlignment);
  }
  switch (o.PassedParamAlignment) {
    case 0: t->InsertOrReplace("V45_param_align_expr_offset", 0); break;
    case 1: t->InsertOrReplace("V45_param_align_expr_offset", o.PassedParamAlignmentFixedOffset); break;
    case 2:
      t->InsertOrReplace("V45_param_align_dynamic");
      t->InsertOrReplace("V45_param_align_dyn_min_space", std::max(o.PassedParamDynMinSpace, 1));
      break;
    default:
      if (AppServices::InTestMode()) t->InsertOrReplace("DBG_ZK7_PARAMS_ALIGN_UNKNOWN", o.PassedParamAlignment);
  }
  // Same override for passed parameters, again dependent on running after the switch.
  if (strcmp(o.PassedParamArrangement, "W") == 0 || strcmp(o.PassedParamArrangement, "WF") == 0) {
    t->InsertOrReplace("V45_param_align_expr_offset", 0);
    t->InsertOrReplace("V45_param_align_dyn_min_space", 0);
  }
  if (o.PassedParamOperatorLeft != 0) t->InsertOrReplace("V45_param_left_align_operator");
  switch (o.AssignAlignment) {
    case 0: t->InsertOrReplace("V45_assign_align_expr_offset", 0); break;
    case 1: t->InsertOrReplace("V45_assign_align_expr_offset", o.AssignAlignmentFixedOffset); break;
    case 2:
      t->InsertOrReplace("V45_assign_align_dynamic");
      t->InsertOrReplace("V45_assign_align_dyn_min_space", std::max(o.AssignAlignmentDynMinSpace, 1));
      break;
    default:
      if (AppServices::InTestMode()) t->InsertOrReplace("DBG_ZK7_ASSIGN_UNKNOWN", o.AssignAlignment);
  }
  if (o.AssignAlignmentOperatorLeft != 0) t->InsertOrReplace("V45_assign_align_assign_operator_left");
  if (o.AssignFavorWrapping != 0) t->InsertOrReplace("V45_assign_rather_wrap_right_side");

  if (o.CaseAllowFlat != 0) t->InsertOrReplace("V5_case_allow_flat");
  if (o.CaseAllowHalfExpanded != 0) t->InsertOrReplace("V5_case_allow_half_expanded");
  t->InsertOrReplace("V5_between_allow_flat");
  t->InsertOrReplace("V5_qname_fold", o.QNameFold);
  t->InsertOrReplace("V5_qname_indent_spaces", o.QNameIndentSpaces);
  if (o.QNameLeadingDots != 0) t->InsertOrReplace("V5_qname_leading_dots");

  // Folds one surplus code onto the last entry of each position table, "operators_right". This
  // changes the option record itself, and it must happen before by_code, which would treat the
  // surplus code as unknown.
  if (o.AndOrOperatorPos == 4) o.AndOrOperatorPos = 3;
  if (o.AddMulOperatorPos == 3) o.AddMulOperatorPos = 2;
  if (o.ConcatOperatorPos == 3) o.ConcatOperatorPos = 2;
  static const char* const kComma[] = {nullptr, "V45_comma_leading", "V45_comma_leading_with_space",
                                       "V45_comma_leading_CDM"};
  static const char* const kParens[] = {nullptr, "V45_paren_space_before", "V45_paren_space_inside",
                                        "V45_paren_space_before_and_inside"};
  static const char* const kAndOr[] = {"V45_andor_wrapped", "V45_andor_stacked", "V45_andor_stack_on_overflow",
                                       "V45_andor_stack_OR_always_AND_on_overflow"};
  static const char* const kAndOrPos[] = {"V45_andor_operators_left", "V45_andor_operators_left_conditions_aligned",
                                          "V45_andor_operators_left_conditions_keyword_aligned",
                                          "V45_andor_operators_right"};
  static const char* const kAddMul[] = {"V45_addmul_wrapped", "V45_addmul_stacked", "V45_addmul_stack_on_overflow",
                                        "V45_addmul_always_stack_ADD_and_MUL_on_overflow"};
  static const char* const kAddMulPos[] = {"V45_addmul_operators_left",
                                           "V45_addmul_operators_left_conditions_aligned",
                                           "V45_addmul_operators_right"};
  static const char* const kConcat[] = {"V45_concat_wrapped", "V45_concat_stacked", "V45_concat_stack_on_overflow"};
  static const char* const kConcatPos[] = {"V45_concat_operators_left",
                                           "V45_concat_operators_left_conditions_aligned",
                                           "V45_concat_operators_right"};
  static const char* const kConcatNl[] = {nullptr, "V45_concat_newlines_wrap_left",
                                          "V45_concat_newlines_wrap_right"};
  by_code(t, o.CommaStyle, kComma, 4, "DBG_ZK7_COMMA_UNKNOWN");
  by_code(t, o.ParensStyle, kParens, 4, "DBG_ZK7_BRACKETS_SPACE_BEFORE_UNKNOWN");
  if (o.ParensSpaceBetween != 0) t->InsertOrReplace("V45_paren_space_between_consec");
  by_code(t, o.AndOrStyle, kAndOr, 4, "DBG_ZK7_ANDOR_STYLE_UNKNOWN");
  by_code(t, o.AndOrOperatorPos, kAndOrPos, 4, "DBG_ZK7_ANDOR_OPERATOR_POS_UNKNOWN");
  by_code(t, o.AddMulStyle, kAddMul, 4, "DBG_ZK7_ADDMUL_STYLE_UNKNOWN");
  by_code(t, o.AddMulOperatorPos, kAddMulPos, 3, "DBG_ZK7_ADDMUL_OPERATOR_UNKNOWN");
  by_code(t, o.ConcatStyle, kConcat, 3, "DBG_ZK7_CONCAT_STYLE_UNKNOWN");
  by_code(t, o.ConcatOperatorPos, kConcatPos, 3, "DBG_ZK7_CONCAT_OPERATOR_POS_UNKNOWN");
  by_code(t, o.ConcatNewlines, kConcatNl, 3, "DBG_ZK7_CONCAT_NEWLINES_UNKNOWN");

  switch (o.DmlKeywordsLeftAligned) {
    case 0:
    case 1:
      t->InsertOrReplace("V5_DML_keywords_right");
      t->InsertOrReplace("V5_DML_hanging_indent", 0);
      if (o.DmlKeywordsLeftAligned == 1) t->InsertOrReplace("V5_DML_keywords_right_except_top_line");
      break;
    case 2:
    case 3:
      t->InsertOrReplace("V5_DML_keywords_left");
      t->InsertOrReplace("V5_DML_hanging_indent", o.DmlHangingIndent);
      if (o.DmlKeywordsLeftAligned == 3) {
        t->InsertOrReplace("V5_DML_keywords_on_own_line");
        // Keywords on their own line force the fixed column, whatever alignment was chosen. The
        // assignment changes the record and must come before the DmlRhsAlignment test below.
        o.DmlRhsAlignment = 0;
      }
      break;
    default:
      if (AppServices::InTestMode()) t->InsertOrReplace("DBG_ZK7_DML_KEYWORDS_LEFT_ALIGNED", o.DmlKeywordsLeftAligned);
  }
  if (o.DmlRhsAlignment == 0) {
    static const char* const kFixed[] = {"V5_DML_keywords_align_at_fixed_column",
                                         "V45_select_keywords_align_at_fixed_column",
                                         "V45_insert_keywords_align_at_fixed_column",
                                         "V45_update_keywords_align_at_fixed_column",
                                         "V45_delete_keywords_align_at_fixed_column",
                                         "V45_merge_keywords_align_at_fixed_column"};
    // The constant is one less than the margin, so a margin of 1 gives column 0. INT_MIN is passed
    // through because subtracting from it would overflow.
    int column = o.DmlMiddleMargin == INT_MIN ? INT_MIN : o.DmlMiddleMargin - 1;
    // All statement kinds get the same column, as there is only one margin option for them.
    for (const char* n : kFixed) t->InsertOrReplace(n, column);
    t->InsertOrReplace("V45_DML_extra_space", 1);
  } else if (o.DmlRhsAlignment == 1) {
    t->InsertOrReplace("V45_DML_align_dynamically");
    t->InsertOrReplace("V45_DML_extra_space", std::max(o.DmlDynMinSpace, 1));
  } else if (AppServices::InTestMode()) {
    t->InsertOrReplace("DBG_ZK7_DML_RHS_ALIGN_UNKNOWN", o.DmlRhsAlignment);
  }

  if (o.CommentsStandaloneLeaveCol1 != 0) t->InsertOrReplace("V45_dont_align_col1_comment_blocks");
  if (o.CommentsRightJustifyTrailing != 0) t->InsertOrReplace("V45_right_align_trailing_comments");
  t->SetModified(true);
  // The constants now match the options. Reset, a load that finds a section, ReadXml and
  // SetRightMargin set the flag again.
  m_changed = false;
}

}  // namespace ZK7NS
