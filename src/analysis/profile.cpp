// Code profiles: tallies per catalogue item, owned occurrence records, sums,
// the summary text and the PROFILE and CHC_PROPERTIES documents.
#include "analysis/profile.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "base/app_services.h"
#include "rusk/rk_channel.h"
#include "rusk/rk_xml.h"

namespace ZK7NS {

namespace {

// Occurrences are kept in two independent forms: records owned by a hash, and an array of tallies
// indexed by the catalogue's item position. The summary text reads the tallies, while the
// documents read the records and work out their totals anew, so a caller who wants both must feed
// both AddRecord and IncrementCounter. For a document the records are sorted by code and passed
// one by one through CProfile::OutputXML, which opens and closes the nested elements from state
// carried between the calls. Adding one profile to another copies records and merges tallies.
String number(int n) {
  char buf[16];
  snprintf(buf, sizeof buf, "%d", n);
  return String(buf);
}

// Items the reduced forms leave out.
bool left_out_of_chc(int code) { return code == 7001 || code == 7006 || code >= 8009; }

}  // namespace

const char* CProfile::MakeHashKey(int key, char* buffer, unsigned int size) {
  snprintf(buffer, size, "%i", key);
  return buffer;
}

// Works as one step of a group change over records sorted by code, starting from -1, -1 and 0. For
// codes 6001, 6001, 6002 the first record opens CATEGORY 6 and ITEM 6001, the second adds to the
// open item, and the third writes the total of 6001, ends that ITEM and opens the next in the same
// CATEGORY. Unsorted records would open the same item several times.
void CProfile::OutputXML(ZK7NSRK::CXmlDoc& xml, bool locations, int& prev_code, int& prev_cat, int& tally) const {
  CProfCat& cat = CProfCat::Instance();
  if (code != prev_code) {
    if (prev_code >= 0) {
      // A TOTAL item has written no LOC children, so its sum can still go on the open ITEM as an
      // attribute. The other types may already have children and get a TOTALS element instead.
      if (cat.GetType(prev_code) == CProfCat::TOTAL) {
        xml.AddAttribute("total", number(tally).data());
      } else {
        xml.NewElement("TOTALS");
        xml.AddAttribute("count", number(tally).data());
        xml.EndElement();
      }
      xml.EndElement();  // ITEM
    }
    int category = code / 1000;
    if (category != prev_cat) {
      if (prev_cat >= 0) xml.EndElement();  // CATEGORY
      // The closing record has a negative category and so ends the last CATEGORY without opening
      // another.
      if (category >= 0) {
        const char* title = cat.GetCatTitle(category);
        const char* header = cat.GetCatHeader(category);
        xml.NewElement("CATEGORY");
        xml.AddAttribute("code", number(category).data());
        xml.AddAttribute("type", cat.GetCatType(category) == CProfCat::CAT_LIST ? "LIST" : "TABLE");
        xml.AddAttribute("title", title != nullptr ? title : "");
        xml.AddAttribute("heading", header != nullptr ? header : "");
        xml.AddAttribute("iconx", number(cat.GetCatIconX(category)).data());
      }
      prev_cat = category;
    }
    if (code >= 0) {
      tally = 0;
      int type = cat.GetType(code);
      const char* title = cat.GetTitle(code);
      const char* header = cat.GetHeader(code);
      xml.NewElement("ITEM");
      xml.AddAttribute("code", number(code).data());
      xml.AddAttribute("type", CProfCat::TypeText(type));
      xml.AddAttribute("title", title != nullptr ? title : "");
      xml.AddAttribute("heading", header != nullptr ? header : "");
      if (type != CProfCat::TOTAL && cat.GetVersion(code) > 0)
        xml.AddAttribute("version", number(cat.GetVersion(code)).data());
    }
    prev_code = code;
  }
  // For the closing record and for unknown codes the type is 0, so neither the TOTAL branch nor
  // the tally at the end applies.
  int type = cat.GetType(code);
  if (type == CProfCat::TOTAL) {
    tally += count;
    return;
  }
  if (code >= 0 && locations) {
    xml.NewElement("LOC");
    // A record whose line is still the default -1 is written without a position.
    if (line >= 0) {
      xml.AddAttribute("line", number(line).data());
      xml.AddAttribute("col", number(col).data());
    }
    xml.AddAttribute("count", number(count).data());
    // A record version of 805700 gives desupport "805"; a plain version gives no attribute.
    if (CProfCat::DeprecationOf(version) != 0)
      xml.AddAttribute("desupport", number(CProfCat::DeprecationOf(version)).data());
    if (!info.IsEmpty()) xml.AddAttribute("info", info.data());
    xml.EndElement();
  }
  if (type == CProfCat::SUM)
    tally += count;
  else if (type == CProfCat::MAX && count > tally)
    tally = count;
}

CProfiles::CProfiles() : m_record_count(0) { clear2(); }

CProfiles::~CProfiles() { forget_records(true); }

void CProfiles::forget_records(bool destroy) {
  if (destroy)
    m_records.Clear();
  else
    m_records.ClearNoDestroy();
  m_record_count = 0;
}

void CProfiles::Clear() {
  forget_records(true);
  clear2();
}

void CProfiles::ClearNoDestroy() {
  forget_records(false);
  clear2();
}

// Leaves the records alone; Clear and ClearNoDestroy deal with those first.
void CProfiles::clear2() {
  for (int& t : m_tallies) t = 0;
  m_title = "Code Statistics Summary";
}

// Null is ignored. The tallies do not change here.
void CProfiles::AddRecord(CProfile* record) {
  if (record == nullptr) return;
  m_records.Add(record);
  ++m_record_count;
}

// Amounts 3, 7 and 5 leave a MAX item at 7 and other items at 15. Since tallies start at 0, a
// negative amount has no effect on a MAX item. An unknown code is ignored, and a code with several
// rows is counted at its first.
void CProfiles::IncrementCounter(int code, int amount) {
  CProfCat& cat = CProfCat::Instance();
  int i = cat.ItemIndex(code);
  if (i < 0) return;
  if (cat.GetType(code) == CProfCat::MAX) {
    if (amount > m_tallies[i]) m_tallies[i] = amount;
  } else {
    m_tallies[i] += amount;
  }
}

int CProfiles::GetTally(int code) const {
  int i = CProfCat::Instance().ItemIndex(code);
  return i >= 0 ? m_tallies[i] : 0;
}

CProfiles& CProfiles::operator+=(const CProfiles& other) {
  if (&other == this) {
    // Summing a profile with itself: copies of its records, doubled sums.
    CProfiles copy;
    // Walking a hash while adding to it would visit the new records too. The detour over a
    // separate object avoids this and ends after one level, as neither inner call adds an object
    // to itself. A sum of 3 becomes 6; a maximum stays.
    copy += other;
    return *this += copy;
  }
  ZK7NSRK::Hashtab<CProfile, 997>::Iter it(&other.m_records);
  // The copies belong to this profile, so both profiles can be destroyed independently.
  for (CProfile* r = it.GetFirst(); r != nullptr; r = it.GetNext()) AddRecord(new CProfile(*r));
  CProfCat& cat = CProfCat::Instance();
  // Position i means the same item in both arrays because there is one catalogue for the process.
  for (int i = 0; i < cat.GetItemCount(); ++i) {
    if (cat.GetType(cat.CodeAt(i)) == CProfCat::MAX) {
      if (other.m_tallies[i] > m_tallies[i]) m_tallies[i] = other.m_tallies[i];
    } else {
      m_tallies[i] += other.m_tallies[i];
    }
  }
  return *this;
}

String CProfiles::wordwrap_between(const String& text, int left, int right) {
  return text.WordwrappedBetween(left, right);
}

String CProfiles::summary(bool chc) const {
  CProfCat& cat = CProfCat::Instance();
  String out = m_title;
  out += "\n\nCount  Statistic\n-----  --------------\n";
  int previous = -1;
  for (int i = 0; i < cat.GetItemCount(); ++i) {
    int code = cat.CodeAt(i);
    // Items without a count are skipped before the category test, so a heading appears when at
    // least one of its items is printed.
    if (m_tallies[i] <= 0 || (chc && left_out_of_chc(code))) continue;
    int category = code / 1000;
    if (category != previous) {
      const char* title = cat.GetCatTitle(category);
      out.printf("\n   *** %s\n", title != nullptr ? title : "");
      previous = category;
    }
    const char* title = cat.GetTitle(code);
    out.printf("%5d", m_tallies[i]);
    out.printf("  %s\n", wordwrap_between(String(title != nullptr ? title : ""), -14, 80).data());
  }
  return out;
}

String CProfiles::GetSummary(const String&) const { return summary(false); }
String CProfiles::Get_CHC_Summary(const String&) const { return summary(true); }

void CProfiles::OutputSummaryText(ZK7NSRK::CChannel& out, const String&) const { out.prints(summary(false).data()); }
void CProfiles::Output_CHC_SummaryText(ZK7NSRK::CChannel& out, const String&) const {
  out.prints(summary(true).data());
}

// The elements sorted are pointers, so qsort passes pointers to pointers. Code must stay the first
// criterion, because OutputXML groups by it; source, line and column order the records inside an
// item.
int CProfiles::sort_on_code_source_lineno_col(const void* a, const void* b) {
  const CProfile* x = *static_cast<const CProfile* const*>(a);
  const CProfile* y = *static_cast<const CProfile* const*>(b);
  if (x->code != y->code) return x->code < y->code ? -1 : 1;
  int s = strcmp(x->source.data(), y->source.data());
  if (s != 0) return s < 0 ? -1 : 1;
  if (x->line != y->line) return x->line < y->line ? -1 : 1;
  if (x->col != y->col) return x->col < y->col ? -1 : 1;
  return 0;
}

void CProfiles::document(ZK7NSRK::CXmlDoc& xml, bool locations, bool chc) const {
  xml.NewElement(chc ? "CHC_PROPERTIES" : "PROFILE");
  xml.AddAttribute("version", chc ? "1" : "2");
  xml.AddAttribute("compatible", "1");
  xml.AddAttribute("parser", AppServices::GetFullVersion().c_str());
  // Holds borrowed pointers for sorting; the records stay in the hash, whose own order is of no
  // use for grouping.
  std::vector<const CProfile*> list;
  ZK7NSRK::Hashtab<CProfile, 997>::Iter it(&m_records);
  for (CProfile* r = it.GetFirst(); r != nullptr; r = it.GetNext())
    if (!chc || !left_out_of_chc(r->code)) list.push_back(r);
  if (!list.empty()) qsort(list.data(), list.size(), sizeof(const CProfile*), sort_on_code_source_lineno_col);
  int prev_code = -1, prev_cat = -1, tally = 0;
  for (const CProfile* r : list) r->OutputXML(xml, locations, prev_code, prev_cat, tally);
  CProfile closing;
  closing.key = -1;
  // The code must be far below zero: division truncates toward zero, so -1 / 1000 would be
  // category 0 and open a new CATEGORY, while -10000 / 1000 is -10 and just closes what is open.
  // With no records at all this call writes nothing.
  closing.code = -10000;
  closing.line = closing.col = -2;
  closing.OutputXML(xml, locations, prev_code, prev_cat, tally);
  xml.EndElement();
}

void CProfiles::OutputXML(ZK7NSRK::CXmlDoc& xml, bool locations) const { document(xml, locations, false); }
void CProfiles::Output_CHC_XML(ZK7NSRK::CXmlDoc& xml, bool locations) const { document(xml, locations, true); }

}  // namespace ZK7NS
