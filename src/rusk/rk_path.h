// Path: a String holding a file-system path, which takes itself apart,
// joins, compares, asks the file system about the object it names (status
// kept in the path when caching is on) and reads, writes, copies, moves and
// removes it. Bool operations return true on success and leave errno as the
// failing call set it; their own codes are EEXIST for an existing target and
// 999 for a stream error. Files the library creates are made with mode 0600
// and are never created through a symbolic link.
#ifndef ZK7_RUSK_RK_PATH_H
#define ZK7_RUSK_RK_PATH_H

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <utime.h>

#include "rusk/rk_date.h"
#include "rusk/rk_list.h"
#include "rusk/rk_string.h"

namespace ZK7NSRK {

class PathDLList;

// errno value of a stream error in a whole-file read or write.
const int kPathStreamError = 999;

class Path : public String {
 public:
  Path();
  Path(const Path& other);
  // The text without trailing white space; a null text gives an empty path.
  Path(const String& text);  // NOLINT: texts convert on purpose
  Path(char const* text);    // NOLINT
  virtual ~Path();
  Path& operator=(const Path& other);

  static void SetCaching(bool on) { m_cache_attrs = on; }

  // Path comparison: ASCII letters without case, slash equals backslash;
  // 0 equal, 1 different.
  int comp(char const* other) const;
  int comppath(const Path& other) const;
  bool operator==(const Path& other) const { return comppath(other) == 0; }
  bool operator!=(const Path& other) const { return comppath(other) != 0; }
  bool operator==(char const* other) const { return comp(other) == 0; }
  bool operator!=(char const* other) const { return comp(other) != 0; }
  // The same object, or the same bytes with a backslash counting as a slash.
  bool IsSameAs(const Path& other) const;

  // With backslash false, slash and backslash both separate components;
  // with true only the slash does.
  bool IsRoot(bool backslash = false) const;
  bool IsAbsolute(bool backslash = false) const;
  Path GetLeaf(bool backslash = false) const;
  Path GetStem(bool backslash = false) const;
  String GetLeafBase(bool backslash = false) const;
  String GetLeafExtension(bool backslash = false) const;
  Path StripLeaf(bool backslash = false);
  Path StripStem(bool backslash = false);
  String StripLeafExtension(bool backslash = false);
  Path StripSeparator();
  Path& Concat(const Path& other, bool backslash = false);
  Path Concatted(const Path& other, bool backslash = false) const;
  bool HasWildcards(bool backslash = false) const;
  Path UnEscaped() const;
  void MakeAbsolute();

  bool Exists() const;
  bool IsFile() const;
  bool IsDir() const;
  Time GetMtime() const;
  Time GetAtime() const;
  Time GetCtime() const;
  unsigned long GetFileSize() const;
  bool IsReadable();
  bool IsWritable() const;
  bool IsReadWritable() const;

  bool CreateDir() const;
  bool CreateDirPath() const;
  bool RemoveFile();
  bool RemoveEmptyDir();
  bool RemoveEmptyDirWithPath();
  bool RenameFileTo(const Path& target);
  bool RenameDirTo(const Path& target) const;
  bool CopyFileTo(const Path& target) const;
  bool AppendFileTo(const Path& target) const;
  bool CopyModeTo(const Path& target) const;
  bool CopyTimesTo(const Path& target) const;
  bool SetCurrentDir() const;
  bool GetCurrentDir();
  bool FillWithTempnam(char const* prefix);

  String ReadFromFile() const;
  String ReadBinaryFromFile() const;
  DLList<String>* ReadStringsFromFile() const;
  bool WriteToNewFile(const String& text) const;
  bool WriteBinaryToNewFile(const String& text) const;
  bool AppendToFile(const String& text) const;
  bool AppendBinaryToFile(const String& text) const;
  bool WriteToNewFile(const DLList<String>& lines) const;
  bool AppendToFile(const DLList<String>& lines) const;
  long ObtainNextSequenceNo() const;

  int pathstat(struct stat* buf) const;
  int pathaccess(int mode) const;
  int pathmkdir() const;
  int pathremove() const;
  int pathrenameto(const Path& target) const;
  int pathutime(struct utimbuf* times) const;
  int pathopen(int flags) const;
  int pathopen(int flags, mode_t mode) const;
  FILE* pathfopen(char const* mode) const;
  int pathchmod(mode_t mode) const;
  int pathchdir() const;
  int pathrmdir() const;

  // Expands file arguments, some of them patterns, into the files found and
  // the names that name nothing (see PathDLList).
  static void FileExpansion(PathDLList& in, PathDLList& found, PathDLList& missing, bool recursive, bool regexp,
                            bool dirs, bool files);

 private:
  friend class PathDLList;
  struct Status {
    bool valid;
    bool file;
    bool dir;
    unsigned long size;
    Time mtime;
    Time atime;
    Time ctime;
  };
  // The status: held in the path, or read now (kept when caching is on).
  // False when it cannot be read.
  bool status(Status* out) const;
  void set_status(const struct stat& st) const;
  void drop_status() { m_valid = false; }
  // Writes a whole file: mode "w" replaces, "a" appends; binary writes every
  // byte of each text, text mode stops at a zero byte.
  bool write_file(const String* text, const DLList<String>* lines, bool append, bool binary) const;
  String read_file(bool text) const;
  bool copy_file(const Path& target, bool append) const;

  mutable bool m_valid;
  mutable bool m_file;
  mutable bool m_dir;
  mutable unsigned long m_size;
  mutable Time m_mtime;
  mutable Time m_atime;
  mutable Time m_ctime;

  static bool m_cache_attrs;
};

}  // namespace ZK7NSRK

#endif
