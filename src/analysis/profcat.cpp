// The code-profile catalogue: filled once from its built-in rows, then
// read only (lookups take no shared cursor; only the code walk has one).
#include "analysis/profcat.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "base/app_services.h"
#include "rusk/rk_xml.h"

namespace ZK7NS {

// The rows of one static table are turned into the parallel arrays of a single catalogue object.
// Init splits the rows into categories and items, builds a sorted list that leads from a code to
// an array position, and hashes the names of built-ins. A lookup by code finds the position and
// reads one array there; a lookup by name finds a row and checks its code against ranges. The
// listings and the structure document go through the same arrays and take code / 1000 as an item's
// category. The constructor runs Init, so the instance is filled before its first lookup.
const CProfCat::ProfileEntry CProfCat::profile_tab[] = {
#include "analysis/profcat_table.inc"
    {0, 0, nullptr, nullptr, 0, false}};

namespace {

// Item positions by code, for lookups that move no cursor.
struct CodeIndex {
  int code;
  int index;
  // Equal codes are ordered by position, so the first row of a repeated code also comes first in
  // the sorted list; ItemIndex depends on this.
  bool operator<(const CodeIndex& o) const { return code != o.code ? code < o.code : index < o.index; }
};
std::vector<CodeIndex>& code_index() {
  static std::vector<CodeIndex> v;
  return v;
}

// Integer division gives the thousands group: 10500 / 1000 is 10 and counts as a built-in, while
// 8200 falls in group 8 past 8150 and does not. Keep these bounds in step with the ranges passed
// to find_builtin: a code rejected here is not in the name hash.
bool is_builtin_code(int code) {
  int cat = code / 1000;
  return (code >= 8009 && code <= 8150) || cat == 9 || cat == 10 || cat == 11;
}

}  // namespace

// Upper-cases the ASCII letters by hand, so the key does not depend on the locale. The test n + 1
// < size keeps room for the closing zero: with size 4, "dbms" becomes "DBM". Null text gives an
// empty key, and size 0 leaves the buffer untouched.
const char* CProfCat::ProfileEntry::MakeHashKey(const char* text, char* buffer, unsigned int size) {
  if (size == 0) return buffer;
  unsigned int n = 0;
  if (text != nullptr) {
    for (; n + 1 < size && text[n] != 0; ++n) {
      char c = text[n];
      buffer[n] = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
  }
  buffer[n] = 0;
  return buffer;
}

CProfCat::CProfCat()
    : m_item_count(0), m_cat_count(0), m_index(-1), m_code(-1), m_cat_index(-1), m_cat_code(-1),
      m_initialised(false) {
  Init();
}

// Built and filled once, on first use; the construction of a function's
// static is thread-safe.
CProfCat& CProfCat::Instance() {
  // The object is not deleted at exit, so references handed out stay valid until the process ends.
  static CProfCat* instance = new CProfCat();
  return *instance;
}

// The listings and the structure document call this again; after the first run the flag makes it
// return at once.
void CProfCat::Init() {
  if (m_initialised) return;
  m_item_count = m_cat_count = 0;
  // The row with code 0 at the end of the table stops the loop, so catalogue codes are positive
  // and -1 can stand for "none".
  for (const ProfileEntry* row = profile_tab; row->code > 0; ++row) {
    // The bit 0x20 tells the two kinds of row apart: CAT_TABLE (0x21) and CAT_LIST (0x22) have it,
    // SUM (0x11), MAX (0x12) and TOTAL (0x13) do not.
    if (row->type & 0x20) {
      add_category(row->type, row->code, row->title, row->header, row->version);
    } else {
      add_code(row->type, row->code, row->title, row->header, row->version, row->version_confirmed);
      // The hash receives the address of the static row itself, not a copy.
      if (is_builtin_code(row->code)) m_names.Add(row);
    }
  }
  std::vector<CodeIndex>& idx = code_index();
  idx.clear();
  for (int i = 0; i < m_item_count; ++i) idx.push_back(CodeIndex{m_codes[i], i});
  // ItemIndex searches by halving, which needs this order.
  std::sort(idx.begin(), idx.end());
  m_index = m_code = m_cat_index = m_cat_code = -1;
  m_initialised = true;
}

// The position given out here is the item's index in the six item arrays and also in the tallies
// of CProfiles. Rows past kMaxItems are dropped without a message. Title and header are kept as
// pointers, so their text must outlive the catalogue, as the static table's does.
void CProfCat::add_code(int type, int code, const char* title, const char* header, int version, bool confirmed) {
  if (m_item_count >= kMaxItems) return;
  int i = m_item_count++;
  m_codes[i] = code;
  m_types[i] = type;
  m_titles[i] = title;
  m_headers[i] = header;
  m_versions[i] = version;
  m_confirmed[i] = confirmed;
}

// Categories have arrays and a limit of their own; a row past kMaxCategories is dropped.
void CProfCat::add_category(int type, int code, const char* title, const char* header, int icon) {
  if (m_cat_count >= kMaxCategories) return;
  int i = m_cat_count++;
  m_cat_codes[i] = code;
  m_cat_types[i] = type;
  m_cat_titles[i] = title;
  m_cat_headers[i] = header;
  m_cat_icons[i] = icon;
}

int CProfCat::CategoryIndex(int catcode) const {
  for (int i = 0; i < m_cat_count; ++i)
    if (m_cat_codes[i] == catcode) return i;
  return -1;
}

// The search key uses index -1, which sorts before every real position, so lower_bound lands on
// the first row of the code. With entries {8100,40} and {8100,41} the result is 40. If the code is
// absent, lower_bound stops at a larger code or at the end, and the result is -1.
int CProfCat::ItemIndex(int code) {
  const std::vector<CodeIndex>& idx = code_index();
  auto it = std::lower_bound(idx.begin(), idx.end(), CodeIndex{code, -1});
  return it != idx.end() && it->code == code ? it->index : -1;
}

// Puts the walk's cursor on a code, from where GetNextCode goes on. An unknown code returns false
// and leaves the cursor where it was.
bool CProfCat::iterate_to_code(int code) {
  if (code == m_code && m_index >= 0) return true;
  int i = ItemIndex(code);
  if (i < 0) return false;
  m_index = i;
  m_code = code;
  return true;
}

// An unknown code gives 0, which is none of the enum's values; callers that compare with TOTAL,
// SUM or MAX then match nothing.
int CProfCat::GetType(int code) {
  int i = ItemIndex(code);
  return i >= 0 ? m_types[i] : 0;
}

const char* CProfCat::GetTitle(int code) {
  int i = ItemIndex(code);
  return i >= 0 ? m_titles[i] : nullptr;
}

const char* CProfCat::GetHeader(int code) {
  int i = ItemIndex(code);
  return i >= 0 ? m_headers[i] : nullptr;
}

int CProfCat::GetVersion(int code) {
  int i = ItemIndex(code);
  return i >= 0 ? m_versions[i] : 0;
}

// The category cursor is separate from the item cursor, so moving one does not disturb the other.
bool CProfCat::iterate_to_catcode(int catcode) {
  if (catcode == m_cat_code && m_cat_index >= 0) return true;
  int i = CategoryIndex(catcode);
  if (i < 0) return false;
  m_cat_index = i;
  m_cat_code = catcode;
  return true;
}

int CProfCat::GetCatType(int catcode) {
  int i = CategoryIndex(catcode);
  return i >= 0 ? m_cat_types[i] : 0;
}

const char* CProfCat::GetCatTitle(int catcode) {
  int i = CategoryIndex(catcode);
  return i >= 0 ? m_cat_titles[i] : nullptr;
}

int CProfCat::GetCatIconX(int catcode) {
  int i = CategoryIndex(catcode);
  return i >= 0 ? m_cat_icons[i] : 0;
}

const char* CProfCat::GetCatHeader(int catcode) {
  int i = CategoryIndex(catcode);
  return i >= 0 ? m_cat_headers[i] : nullptr;
}

int CProfCat::GetFirstCode() {
  if (m_item_count == 0) {
    m_index = m_code = -1;
    return -1;
  }
  m_index = 0;
  m_code = m_codes[0];
  return m_code;
}

// Stepping past the last item clears the cursor, so further calls keep returning -1 until
// GetFirstCode or iterate_to_code sets it again.
int CProfCat::GetNextCode() {
  if (m_index < 0 || m_index + 1 >= m_item_count) {
    m_index = m_code = -1;
    return -1;
  }
  ++m_index;
  m_code = m_codes[m_index];
  return m_code;
}

// The first row stored under the upper-cased name is the single candidate; its code must lie in
// one of the two closed ranges. A name that is found but lies outside both gives -1, the same as
// an unknown name.
int CProfCat::find_builtin(const char* name, int lo1, int hi1, int lo2, int hi2) {
  char key[ZK7NSRK::kHashKeySize];
  ProfileEntry::MakeHashKey(name, key, sizeof key);
  ZK7NSRK::Hashtab<const ProfileEntry, 997>::Iter it(&m_names);
  const ProfileEntry* row = it.GetFirstWithHashKey(key);
  if (row == nullptr) return -1;
  int c = row->code;
  return (c >= lo1 && c <= hi1) || (c >= lo2 && c <= hi2) ? c : -1;
}

int CProfCat::FindAnyBuiltInCode(const char* name) { return find_builtin(name, 8009, 8150, 9000, 11999); }
// The second range 1 to 0 is empty, which leaves one range in effect.
int CProfCat::FindAnyBuiltInFunction(const char* name) { return find_builtin(name, 9000, 9999, 1, 0); }
int CProfCat::FindAnyBuiltInPackage(const char* name) { return find_builtin(name, 10000, 10999, 1, 0); }
int CProfCat::FindSqlBuiltInCode(const char* name) { return find_builtin(name, 8009, 8150, 9000, 10999); }
int CProfCat::FindExceptionCode(const char* name) { return find_builtin(name, 8009, 8150, 1, 0); }

// Splits a number into its decimal places: 805 gives 8, 0, 5 and "8.0.5", 1120 gives 11, 2, 0 and
// "11.2.0". Up to major 7 the last digit is not shown, so 730 reads "7.3".
String CProfCat::FormattedVersionNumber(int n) {
  int major = n / 100, minor = (n / 10) % 10, patch = n % 10;
  char buf[48];
  if (major <= 7)
    snprintf(buf, sizeof buf, "%d.%d", major, minor);
  else
    snprintf(buf, sizeof buf, "%d.%d.%d", major, minor, patch);
  return String(buf);
}

int CProfCat::DeprecationOf(int v) { return v >= 100000 ? v / 1000 : 0; }

// A deprecation is kept in the digits above the three of the since-version
// (805700); a plain version of four digits (1120) has none.
String CProfCat::FormattedVersion(int v) {
  // For 805700, d is 805 and s is 700, which reads "7.0 (deprecated in 8.0.5)". The limit of
  // 100000 in DeprecationOf keeps 1120 from being split into 1 and 120.
  int d = DeprecationOf(v), s = d > 0 ? v % 1000 : v;
  if (d <= 0) return FormattedVersionNumber(s);
  String out;
  // The two temporary strings live until the end of this statement, so their data() pointers hold
  // while printf reads them.
  out.printf("%s (deprecated in %s)", FormattedVersionNumber(s).data(), FormattedVersionNumber(d).data());
  return out;
}

// Several numberings lead to one three-digit version: 3, 22 and 720 all give 720. Other values, 9
// for instance, give 901.
int CProfCat::TresholdDependency(int setting) {
  switch (setting) {
    case 0: case 10: case 600: return 600;
    case 1: case 20: case 700: return 700;
    case 2: case 21: case 710: return 710;
    case 3: case 22: case 720: return 720;
    case 4: case 23: case 730: return 730;
    case 5: case 80: case 805: return 805;
    case 6: case 815: return 815;
    case 7: case 816: return 816;
    case 8: case 817: return 817;
    default: return 901;
  }
}

const char* CProfCat::TypeText(int type) {
  if (type == MAX) return "MAX";
  if (type == TOTAL) return "TOTAL";
  return "SUM";
}

// "Category %d : %s" before the first item of each category.
void CProfCat::category_line(String& out, int category, int& previous) {
  // The caller starts previous at -1, which suppresses the blank line before the first heading.
  // The test sees just the category before it, so a category that resumes later in the list gets
  // its heading again.
  if (category == previous) return;
  if (previous != -1) out += "\n";
  const char* title = GetCatTitle(category);
  out.printf("Category %d : %s\n", category, title != nullptr ? title : "");
  previous = category;
}

String CProfCat::ListProfiles() {
  Init();
  String out("Profiler Structure");
  out.printf(" (%d items)\n\n", m_item_count);
  int previous = -1;
  for (int i = 0; i < m_item_count; ++i) {
    category_line(out, m_codes[i] / 1000, previous);
    // The precision pads with zeros to five digits: 7001 is printed as 07001.
    out.printf("  %5.5d [%s]", m_codes[i], TypeText(m_types[i]));
    // An item without a version gets its full title; with one, the title is padded or cut to 30
    // characters so the version column lines up.
    if (m_versions[i] < 1)
      out.printf("  %s\n", m_titles[i]);
    else
      out.printf("  %-30.30s  %s  %s\n", m_titles[i], FormattedVersion(m_versions[i]).data(),
                 m_confirmed[i] ? "" : "OK?");
  }
  return out;
}

// qsort hands over addresses of positions, not of items, and a plain function has no object, so
// the arrays are reached through Instance. strcmp orders by byte value and needs non-null titles.
int CProfCat::builtins_by_category_and_name(const void* a, const void* b) {
  CProfCat& c = Instance();
  int i = *static_cast<const int*>(a), j = *static_cast<const int*>(b);
  int ci = c.m_codes[i] / 1000, cj = c.m_codes[j] / 1000;
  if (ci != cj) return ci < cj ? -1 : 1;
  return strcmp(c.m_titles[i], c.m_titles[j]);
}

// Versions are compared as raw numbers, so a deprecated 805700 sorts after a plain 1120 within its
// category.
int CProfCat::builtins_by_category_and_version_and_name(const void* a, const void* b) {
  CProfCat& c = Instance();
  int i = *static_cast<const int*>(a), j = *static_cast<const int*>(b);
  int ci = c.m_codes[i] / 1000, cj = c.m_codes[j] / 1000;
  if (ci != cj) return ci < cj ? -1 : 1;
  if (c.m_versions[i] != c.m_versions[j]) return c.m_versions[i] < c.m_versions[j] ? -1 : 1;
  return strcmp(c.m_titles[i], c.m_titles[j]);
}

// Sorts a list of positions and leaves the arrays in table order, on which the code index and the
// tallies of CProfiles rely.
String CProfCat::list_builtins(bool by_version) {
  Init();
  std::vector<int> pos;
  for (int i = 0; i < m_item_count; ++i)
    if (is_builtin_code(m_codes[i])) pos.push_back(i);
  if (!pos.empty())
    qsort(pos.data(), pos.size(), sizeof(int),
          by_version ? builtins_by_category_and_version_and_name : builtins_by_category_and_name);
  String out(by_version ? "List of Builtins by Version" : "List of Builtins by Name");
  out.printf(" (%d items)\n\n", static_cast<int>(pos.size()));
  int previous = -1;
  for (int i : pos) {
    category_line(out, m_codes[i] / 1000, previous);
    if (m_versions[i] < 1)
      out.printf("  %5.5d   %s\n", m_codes[i], m_titles[i]);
    else
      out.printf("  %5.5d   %-30.30s  %s  %s\n", m_codes[i], m_titles[i], FormattedVersion(m_versions[i]).data(),
                 m_confirmed[i] ? "" : "OK?");
  }
  return out;
}

String CProfCat::ListBuiltinsByName() { return list_builtins(false); }
String CProfCat::ListBuiltinsByVersion() { return list_builtins(true); }

namespace {

// Leaves the CATEGORY element open; the caller adds items to it or ends it at once.
void category_element(ZK7NSRK::CXmlDoc& xml, CProfCat& c, int code) {
  xml.NewElement("CATEGORY");
  xml.AddAttribute("code", String(code).data());
  xml.AddAttribute("type", c.GetCatType(code) == CProfCat::CAT_LIST ? "LIST" : "TABLE");
  const char* title = c.GetCatTitle(code);
  const char* header = c.GetCatHeader(code);
  xml.AddAttribute("title", title != nullptr ? title : "");
  xml.AddAttribute("heading", header != nullptr ? header : "");
  xml.AddAttribute("iconx", String(c.GetCatIconX(code)).data());
}

}  // namespace

void CProfCat::structure_xml(ZK7NSRK::CXmlDoc& xml, bool chc) {
  Init();
  xml.NewElement("PROFILE_STRUCTURE");
  xml.AddAttribute("version", "2");
  xml.AddAttribute("compatible", "1");
  xml.AddAttribute("parser", AppServices::GetFullVersion().c_str());
  xml.NewElement("CATEGORIES");
  xml.AddAttribute("count", String(m_cat_count).data());
  for (int i = 0; i < m_cat_count; ++i) {
    category_element(xml, *this, m_cat_codes[i]);
    xml.EndElement();
  }
  xml.EndElement();
  xml.NewElement("ITEMS");
  xml.AddAttribute("count", String(m_item_count).data());
  int previous = -1;
  for (int i = 0; i < m_item_count; ++i) {
    int code = m_codes[i];
    // Skipping comes before the category test, so a category whose items are all skipped is not
    // opened. left_out_of_chc in profile.cpp holds the same condition; change both together.
    if (chc && (code == 7001 || code == 7006 || code >= 8009)) continue;
    int cat = code / 1000;
    if (cat != previous) {
      if (previous != -1) xml.EndElement();
      category_element(xml, *this, cat);
      previous = cat;
    }
    xml.NewElement("ITEM");
    xml.AddAttribute("code", String(code).data());
    xml.AddAttribute("type", TypeText(m_types[i]));
    xml.AddAttribute("title", m_titles[i]);
    xml.AddAttribute("heading", m_headers[i]);
    if (m_versions[i] > 0) xml.AddAttribute("version", String(m_versions[i]).data());
    xml.EndElement();
  }
  // Ends the last CATEGORY, if one was opened; the two calls after it end ITEMS and
  // PROFILE_STRUCTURE.
  if (previous != -1) xml.EndElement();
  xml.EndElement();
  xml.EndElement();
}

void CProfCat::OutputStructureXML(ZK7NSRK::CXmlDoc& xml) { structure_xml(xml, false); }
void CProfCat::Output_CHC_StructureXML(ZK7NSRK::CXmlDoc& xml) { structure_xml(xml, true); }

}  // namespace ZK7NS
