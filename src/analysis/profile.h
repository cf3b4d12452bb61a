// Code profiles: CProfile, one occurrence of a code-profile catalogue item
// with its location, and CProfiles, a profile's tallies per catalogue item
// and its occurrence records, with sums, the summary text and the profile
// documents (full and reduced).
#ifndef ZK7_ANALYSIS_PROFILE_H
#define ZK7_ANALYSIS_PROFILE_H

#include "analysis/profcat.h"
#include "rusk/rk_hash.h"
#include "rusk/rk_string.h"

namespace ZK7NSRK {
class CChannel;
class CXmlDoc;
}  // namespace ZK7NSRK

namespace ZK7NS {

struct CProfile {
  int key = 0;
  int code = 0;
  int count = 0;
  String source;
  int line = -1;
  int col = -1;
  String info;
  int version = 0;

  const char* GetHashKey(char* buffer, unsigned int size) const { return MakeHashKey(key, buffer, size); }
  static const char* MakeHashKey(int key, char* buffer, unsigned int size);
  // Writes the record into a profile document; the previous code and
  // category and the running tally carry over from record to record.
  void OutputXML(ZK7NSRK::CXmlDoc& xml, bool locations, int& prev_code, int& prev_cat, int& tally) const;
  void Output_CHC_XML(ZK7NSRK::CXmlDoc& xml, bool locations, int& prev_code, int& prev_cat, int& tally) const {
    OutputXML(xml, locations, prev_code, prev_cat, tally);
  }
};

class CProfiles {
 public:
  CProfiles();
  ~CProfiles();
  CProfiles(const CProfiles&) = delete;
  CProfiles& operator=(const CProfiles&) = delete;

  // Deletes every record, then clear2.
  void Clear();
  // Forgets every record without deleting it (the caller owns them), then clear2.
  void ClearNoDestroy();
  // Tallies to 0, the title back to "Code Statistics Summary".
  void clear2();
  void SetTitle(const String& title) { m_title = title; }
  // Adds a record; the profile owns it from now on.
  void AddRecord(CProfile* record);
  unsigned int GetRecordCount() const { return m_record_count; }

  // Adds to an item's tally (a maximum counter keeps the larger value).
  void IncrementCounter(int code, int amount);
  int GetTally(int code) const;
  // Adds copies of the other profile's records and its tallies (maximum
  // counters keep the larger value).
  CProfiles& operator+=(const CProfiles& other);

  static String wordwrap_between(const String& text, int left, int right);
  String GetSummary(const String& unused) const;
  String Get_CHC_Summary(const String& unused) const;
  void OutputSummaryText(ZK7NSRK::CChannel& out, const String& unused) const;
  void Output_CHC_SummaryText(ZK7NSRK::CChannel& out, const String& unused) const;
  void OutputXML(ZK7NSRK::CXmlDoc& xml, bool locations) const;
  void Output_CHC_XML(ZK7NSRK::CXmlDoc& xml, bool locations) const;
  static int sort_on_code_source_lineno_col(const void* a, const void* b);

 private:
  String summary(bool chc) const;
  void document(ZK7NSRK::CXmlDoc& xml, bool locations, bool chc) const;
  void forget_records(bool destroy);

  ZK7NSRK::Hashtab<CProfile, 997> m_records;
  unsigned int m_record_count;
  int m_tallies[CProfCat::kMaxItems];
  String m_title;
};

}  // namespace ZK7NS

#endif
