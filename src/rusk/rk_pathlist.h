// PathDLList: a list of paths that fills itself from a directory, keeping
// the entries whose names match a wildcard pattern or a regular expression
// and pass optional criteria (entry type, modification-time, size and name
// windows), and summing the sizes of what it collects.
#ifndef ZK7_RUSK_RK_PATHLIST_H
#define ZK7_RUSK_RK_PATHLIST_H

#include "rusk/rk_date.h"
#include "rusk/rk_list.h"
#include "rusk/rk_path.h"
#include "rusk/rk_string.h"

namespace ZK7NSRK {

class PathDLList : public DLList<Path> {
 public:
  // Empty, not owning what is added, directories and files included,
  // every window off.
  PathDLList();
  virtual ~PathDLList();

  // Empties the list (deleting the paths it owns), resets the criteria and
  // the total.
  void Clear();
  void ResetSearchCriteria();
  void SetSearchMtime(const Time& from, const Time& to);
  void ResetSearchMtime() { m_time_window = false; }
  void SetSearchSize(long min, long max);
  void ResetSearchSize() { m_size_window = false; }
  // Bounds are kept in upper case; entry names compare against them by bytes.
  void SetSearchLeafname(const String& low, const String& high);
  void ResetSearchLeafname() { m_name_window = false; }

  // Appends the matching entries of one directory; the pattern's last
  // component is a wildcard pattern (regexp false) or a regular expression.
  // Returns the number appended, or -1 (errno EINVAL for an asterisk that
  // is not last in a wildcard component).
  int SearchDir(const Path& pattern, bool regexp);
  // The same through the whole tree, deeper matches first; sets the type
  // filter from dirs and files. Returns the list's count.
  int SearchDirRecursively(const Path& pattern, bool regexp, bool dirs, bool files);

  unsigned long GetTotal() const { return m_total; }
  void AddToTotal(unsigned long n) { m_total += n; }

  // Three-way comparators for qsort over an array of Path pointers.
  static int by_pathname_asc(void const* a, void const* b);
  static int by_pathname_desc(void const* a, void const* b);
  static int by_size_asc(void const* a, void const* b);
  static int by_size_desc(void const* a, void const* b);
  static int by_mtime_asc(void const* a, void const* b);
  static int by_mtime_desc(void const* a, void const* b);

 private:
  friend class Path;
  bool m_dirs;
  bool m_files;
  bool m_name_window;
  bool m_time_window;
  bool m_size_window;
  String m_name_low;
  String m_name_high;
  Time m_time_from;
  Time m_time_to;
  unsigned long m_size_min;
  unsigned long m_size_max;
  unsigned long m_total;
  // Copies made by FileExpansion that no list owns; freed with this list.
  DLList<Path>* m_unescaped;
};

}  // namespace ZK7NSRK

#endif
