// Inifile: reads and writes a text file of [sections] and key = value lines,
// keeping every line (comments and blank lines included) so that a rewrite
// changes only what was changed. It re-reads the file when its modification
// time changes (looked at no more often than the reload interval) and can
// lock the file for a read-modify-write cycle against other processes.
// The profile functions put the familiar interface on top of it.
#ifndef ZK7_RUSK_RK_INI_H
#define ZK7_RUSK_RK_INI_H

#include <stdio.h>

#include "rusk/rk_date.h"
#include "rusk/rk_list.h"
#include "rusk/rk_path.h"
#include "rusk/rk_string.h"

namespace ZK7NSRK {

class Inifile {
 public:
  Inifile(const Path& path, int reload_interval);
  virtual ~Inifile();
  Inifile(const Inifile&) = delete;
  Inifile& operator=(const Inifile&) = delete;

  // The key's value in the section (the current one when empty), without
  // enclosing quotes; empty when absent. Names compare without case.
  String Read(const String& key, const String& section = String());
  // Sets the key's value and stores the file unless it is locked. 0 when
  // the key already had this value (nothing stored), 1 when set, -1 when
  // the file could not be stored.
  int Write(const String& value, const String& key, const String& section = String());

  void SetCurrentSection(const String& name);
  String GetCurrentSection() const { return m_current_section; }
  String GetFirstSection();
  String GetLastSection();
  String GetNextSection();
  String GetPrevSection();
  // Keys of the section's lines in file order ("" for blank and comment
  // lines); the caller owns the list. Null when the section is absent.
  DLList<String>* GetKeywordsOfSection(const String& section);
  // Removes the section's lines; 0 when lines were removed, else -1 (also
  // when the file could not be stored).
  int DeleteSection(const String& name);
  // Section names in byte order, rebuilt on every reload from now on.
  DLList<String>& GetUpdatedSortedSectionList();
  bool FileHasChanged() const;

  // Opens (creating when missing) and locks the file against other
  // processes, waiting for the lock. 0 on success or when already locked,
  // -1 when the file cannot be opened or locked.
  int LockForUpdate();
  // Stores into the locked file and releases it; 0 on success (or when not
  // locked), -1 when storing or closing failed.
  int Commit();
  // Releases the lock and re-reads the file, dropping the changes.
  void Abort();

  // Parses one line: 3 empty, 2 comment, 1 header (section lowercased),
  // 0 key line (key lowercased, value without comment), 4 no content.
  static int ParseIniEntry(const char* line, String& section, String& key, String& value);

 private:
  struct Line {
    String section;
    String key;
    String value;
    String comment;
    Line* prev;
    Line* next;
  };
  struct Section {
    String name;
    Line* first;
    Section* prev;
    Section* next;
  };

  void check_reload();
  void reload();
  void load();
  // Writes every line back; -1 on failure.
  int store();
  void clearall();
  Line* find_section(const String& lowered) const;
  void build_sorted_section_list();
  // Where a lookup in the section starts (Read and Write share it).
  Line* start_line(const String& section, String* lowered);
  void append_line(Line* line);
  void insert_after(Line* after, Line* line);
  void unlink_line(Line* line);
  void add_section(const String& name, Line* first);
  void set_current(Line* first);
  String content() const;

  Path m_path;
  Time m_file_time;
  int m_reload_interval;
  Time m_reload_time;
  String m_current_section;
  Line* m_current_line;
  Line* m_last_found;
  Line* m_first_line;
  Line* m_last_line;
  Section* m_first_section;
  Section* m_last_section;
  FILE* m_file;
  int m_locked;
  DLList<String> m_sorted_sections;
  int m_sorted_wanted;
};

// Reads a key of an INI file into buffer (at most size - 1 bytes and a
// terminating zero); an absent or empty value gives the default. Returns 0.
int GetPrivateProfileString(const char* section, const char* key, const char* defaultvalue, char* buffer,
                            unsigned long size, const char* filename);
// Reads a key as a decimal number; the default when absent.
int GetPrivateProfileInt(const char* section, const char* key, int defaultvalue, const char* filename);
// Writes a key and stores the file: 0 unchanged, 1 written, -1 not stored.
int WritePrivateProfileString(const char* section, const char* key, const char* value, const char* filename);

}  // namespace ZK7NSRK

#endif
