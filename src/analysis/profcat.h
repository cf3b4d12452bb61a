// CProfCat: the process-wide catalogue of a PL/SQL code profile: its
// categories, counters and the names of Oracle built-ins with the version
// that introduced them; lookups by code and by name, a walk over the items,
// version texts, text listings and the structure document.
#ifndef ZK7_ANALYSIS_PROFCAT_H
#define ZK7_ANALYSIS_PROFCAT_H

#include "rusk/rk_hash.h"
#include "rusk/rk_string.h"

namespace ZK7NSRK {
class CXmlDoc;
}

namespace ZK7NS {

using ZK7NSRK::String;

class CProfCat {
 public:
  enum type { SUM = 0x11, MAX = 0x12, TOTAL = 0x13, CAT_TABLE = 0x21, CAT_LIST = 0x22 };
  struct ProfileEntry {
    int code;
    int type;
    const char* title;
    const char* header;
    int version;  // for a category: its icon index
    bool version_confirmed;
    const char* GetHashKey(char* buffer, unsigned int size) const { return MakeHashKey(title, buffer, size); }
    // The text with a to z upper-cased, cut to size - 1 bytes.
    static const char* MakeHashKey(const char* text, char* buffer, unsigned int size);
  };
  static const ProfileEntry profile_tab[];
  static const int kMaxItems = 1200;
  static const int kMaxCategories = 20;

  static CProfCat& Instance();
  void Init();

  int CategoryIndex(int catcode) const;
  bool iterate_to_code(int code);
  int GetType(int code);
  const char* GetTitle(int code);
  const char* GetHeader(int code);
  int GetVersion(int code);
  bool iterate_to_catcode(int catcode);
  int GetCatType(int catcode);
  const char* GetCatTitle(int catcode);
  int GetCatIconX(int catcode);
  const char* GetCatHeader(int catcode);
  int GetFirstCode();
  int GetNextCode();
  int GetItemCount() const { return m_item_count; }
  // The code at a position in table order; -1 outside the table.
  int CodeAt(int index) const { return index >= 0 && index < m_item_count ? m_codes[index] : -1; }
  int GetCategoryCount() const { return m_cat_count; }
  // Position of an item code in table order (its first row); -1 when none.
  int ItemIndex(int code);

  int FindAnyBuiltInCode(const char* name);
  int FindAnyBuiltInFunction(const char* name);
  int FindAnyBuiltInPackage(const char* name);
  int FindSqlBuiltInCode(const char* name);
  int FindExceptionCode(const char* name);

  static String FormattedVersion(int version);
  static String FormattedVersionNumber(int number);
  // The deprecating version of a version code, 0 when none.
  static int DeprecationOf(int version);
  static int TresholdDependency(int setting);

  String ListProfiles();
  String ListBuiltinsByName();
  String ListBuiltinsByVersion();
  void OutputStructureXML(ZK7NSRK::CXmlDoc& xml);
  void Output_CHC_StructureXML(ZK7NSRK::CXmlDoc& xml);

  static int builtins_by_category_and_name(const void* a, const void* b);
  static int builtins_by_category_and_version_and_name(const void* a, const void* b);

  // "SUM", "MAX" or "TOTAL" for an item type (anything else: "SUM").
  static const char* TypeText(int type);

 private:
  CProfCat();
  void add_code(int type, int code, const char* title, const char* header, int version, bool confirmed);
  void add_category(int type, int code, const char* title, const char* header, int icon);
  int find_builtin(const char* name, int lo1, int hi1, int lo2, int hi2);
  String list_builtins(bool by_version);
  void structure_xml(ZK7NSRK::CXmlDoc& xml, bool chc);
  void category_line(String& out, int category, int& previous);

  int m_codes[kMaxItems];
  int m_types[kMaxItems];
  const char* m_titles[kMaxItems];
  const char* m_headers[kMaxItems];
  int m_versions[kMaxItems];
  bool m_confirmed[kMaxItems];
  int m_item_count;
  int m_cat_codes[kMaxCategories];
  int m_cat_types[kMaxCategories];
  const char* m_cat_titles[kMaxCategories];
  const char* m_cat_headers[kMaxCategories];
  int m_cat_icons[kMaxCategories];
  int m_cat_count;
  int m_index, m_code;
  int m_cat_index, m_cat_code;
  ZK7NSRK::Hashtab<const ProfileEntry, 997> m_names;
  bool m_initialised;
};

}  // namespace ZK7NS

#endif
