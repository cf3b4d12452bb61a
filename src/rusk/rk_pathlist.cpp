// PathDLList: directory listing with pattern and criteria, recursive search,
// file-argument expansion and the sort comparators.
#include "rusk/rk_pathlist.h"

#include <dirent.h>
#include <errno.h>
#include <string.h>
#include <sys/stat.h>

#include "rusk/rk_regexp.h"

namespace ZK7NSRK {

namespace {

const char kEscape = 27;  // stands for a backslash in a search leaf

// The expression a search leaf stands for.
String search_expression(const Path& leaf, bool regexp) {
  String expr;
  char const* p = leaf.data();
  unsigned long n = leaf.length();
  if (regexp) {
    for (unsigned long i = 0; i < n; ++i) expr.add_char(p[i] == kEscape ? '\\' : p[i]);
  } else {
    expr.add_char('^');
    for (unsigned long i = 0; i < n; ++i) {
      switch (p[i]) {
        case kEscape:
          expr.add_char('\\');
          break;
        case '*':
          expr += ".*";
          break;
        case '.':
          expr += "\\.";
          break;
        case '?':
          expr.add_char('.');
          break;
        case '\\':
          expr.add_char('/');
          break;
        default:
          expr.add_char(p[i]);
          break;
      }
    }
    expr.add_char('$');
  }
  if (expr == "^$") expr = "^.*$";
  return expr;
}

// A path holding the text exactly (no white space removed).
Path exact_path(char const* text) {
  Path p;
  p += text;
  return p;
}

}  // namespace

PathDLList::PathDLList()
    : m_dirs(true),
      m_files(true),
      m_name_window(false),
      m_time_window(false),
      m_size_window(false),
      m_size_min(0),
      m_size_max(0),
      m_total(0),
      m_unescaped(nullptr) {
  SetDestroyObjects(false);
}

PathDLList::~PathDLList() {
  DLList<Path>::Clear();
  delete m_unescaped;
}

void PathDLList::Clear() {
  DLList<Path>::Clear();
  delete m_unescaped;
  m_unescaped = nullptr;
  ResetSearchCriteria();
  m_total = 0;
}

void PathDLList::ResetSearchCriteria() {
  m_dirs = true;
  m_files = true;
  m_name_window = false;
  m_time_window = false;
  m_size_window = false;
}

void PathDLList::SetSearchMtime(const Time& from, const Time& to) {
  m_time_window = true;
  m_time_from = from;
  m_time_to = to;
}

void PathDLList::SetSearchSize(long min, long max) {
  m_size_window = true;
  m_size_min = static_cast<unsigned long>(min);
  m_size_max = static_cast<unsigned long>(max);
}

void PathDLList::SetSearchLeafname(const String& low, const String& high) {
  m_name_window = true;
  m_name_low = low.InUppercase();
  m_name_high = high.InUppercase();
}

int PathDLList::SearchDir(const Path& pattern, bool regexp) {
  Path leaf = pattern.GetLeaf(false);
  String expr = search_expression(leaf, regexp);
  long star = leaf.Find('*');
  if (star >= 0 && static_cast<unsigned long>(star) + 1 != leaf.length()) {
    errno = EINVAL;
    return -1;
  }
  Regexp re;
  if (!re.Compile(expr.data())) {
    errno = EINVAL;
    return -1;
  }
  Path stem = pattern.GetStem(regexp);
  char const* dirname = stem.length() == 0 ? "." : stem.data();
  DIR* dir = opendir(dirname);
  if (dir == nullptr) return -1;

  bool olddestroy = SetDestroyObjects(true);
  int count = 0;
  int err = 0;
  for (;;) {
    errno = 0;
    struct dirent* entry = readdir(dir);
    if (entry == nullptr) {
      err = errno;
      break;
    }
    char const* name = entry->d_name;
    if (strcmp(name, ".") == 0 || strcmp(name, "..") == 0) continue;
    Path full = exact_path(dirname).Concatted(exact_path(name), regexp);
    struct stat st;
    if (stat(full.data(), &st) != 0) continue;
    bool isdir = S_ISDIR(st.st_mode);
    if (!m_dirs && isdir) continue;
    if (!m_files && S_ISREG(st.st_mode)) continue;
    Path entry_leaf = exact_path(name).GetLeaf(regexp);
    if (!re.Match(entry_leaf.data())) continue;
    Path candidate(stem);
    candidate.Concat(exact_path(name), regexp);
    candidate.set_status(st);
    if (m_time_window && (candidate.m_mtime < m_time_from || candidate.m_mtime > m_time_to)) continue;
    if (m_size_window && !isdir && (candidate.m_size < m_size_min || candidate.m_size > m_size_max)) continue;
    if (m_name_window && (String(name) < m_name_low || String(name) > m_name_high)) continue;
    AddTail(new Path(candidate));
    m_total += candidate.m_size;
    ++count;
  }
  SetDestroyObjects(olddestroy);
  closedir(dir);
  if (err != 0) {
    errno = err;
    return -1;
  }
  return count;
}

int PathDLList::SearchDirRecursively(const Path& pattern, bool regexp, bool dirs, bool files) {
  m_dirs = dirs;
  m_files = files;
  Path stem = pattern.GetStem(regexp);
  Path leaf(pattern);
  leaf.StripStem(regexp);
  {
    PathDLList subdirs;
    subdirs.m_files = false;
    subdirs.SearchDir(stem, false);
    for (Path* sub = subdirs.GetFirst(); sub != nullptr; sub = subdirs.GetNext()) {
      // A link to a directory is not followed: it could lead back up the tree.
      struct stat st;
      if (lstat(sub->data(), &st) == 0 && S_ISLNK(st.st_mode)) continue;
      Path next(*sub);
      if (leaf.length() == 0)
        next.add_char('/');  // an empty leaf lists the whole subdirectory
      else
        next.Concat(leaf, false);
      SearchDirRecursively(next, regexp, dirs, files);
    }
  }
  SearchDir(pattern, regexp);
  return static_cast<int>(GetCount());
}

void Path::FileExpansion(PathDLList& in, PathDLList& found, PathDLList& missing, bool recursive, bool regexp,
                         bool dirs, bool files) {
  found.SetDestroyObjects(false);
  missing.SetDestroyObjects(false);
  for (Path* arg = in.GetFirst(); arg != nullptr; arg = in.GetNext()) {
    if (arg->HasWildcards(regexp)) {
      if (recursive)
        found.SearchDirRecursively(*arg, regexp, dirs, files);
      else
        found.SearchDir(*arg, regexp);
      continue;
    }
    Path* name = arg;
    if (regexp) name = new Path(arg->UnEscaped());
    if (name->IsFile()) {
      found.AddTail(name);
      found.m_total += name->GetFileSize();
      if (name != arg) {
        if (found.m_unescaped == nullptr) found.m_unescaped = new DLList<Path>();
        found.m_unescaped->AddTail(name);
      }
    } else if (name->IsDir()) {
      if (recursive)
        found.SearchDirRecursively(*name, regexp, dirs, files);
      else
        found.SearchDir(*name, regexp);
      if (name != arg) delete name;
      in.DeleteCurrent();
    } else {
      missing.AddTail(name);
      if (name != arg) {
        if (missing.m_unescaped == nullptr) missing.m_unescaped = new DLList<Path>();
        missing.m_unescaped->AddTail(name);
      }
    }
  }
}

namespace {

inline const Path* path_at(void const* p) { return *static_cast<Path* const*>(p); }

int three_way_names(void const* a, void const* b) {
  int c = path_at(a)->compstr(*path_at(b));
  return c > 0 ? 1 : c < 0 ? -1 : 0;
}

int three_way_sizes(void const* a, void const* b) {
  unsigned long x = path_at(a)->GetFileSize();
  unsigned long y = path_at(b)->GetFileSize();
  return x > y ? 1 : x < y ? -1 : 0;
}

int three_way_mtimes(void const* a, void const* b) { return Time::comp(path_at(a)->GetMtime(), path_at(b)->GetMtime()); }

}  // namespace

int PathDLList::by_pathname_asc(void const* a, void const* b) { return three_way_names(a, b); }
int PathDLList::by_pathname_desc(void const* a, void const* b) { return -three_way_names(a, b); }
int PathDLList::by_size_asc(void const* a, void const* b) { return three_way_sizes(a, b); }
int PathDLList::by_size_desc(void const* a, void const* b) { return -three_way_sizes(a, b); }
int PathDLList::by_mtime_asc(void const* a, void const* b) { return three_way_mtimes(a, b); }
int PathDLList::by_mtime_desc(void const* a, void const* b) { return -three_way_mtimes(a, b); }

}  // namespace ZK7NSRK
