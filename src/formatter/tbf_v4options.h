// Formatter options and template constants: the option record COptions
// with its defaults and version migration, OptionTags (the options of one
// formatter, read from an INI file, INI text or XML text) and TplConstants,
// the named constants that templates test and read, derived from the options.
#ifndef ZK7_FORMATTER_TBF_V4OPTIONS_H
#define ZK7_FORMATTER_TBF_V4OPTIONS_H

#include <map>
#include <string>

#include "rusk/rk_path.h"
#include "rusk/rk_string.h"

namespace ZK7NS {

using ZK7NSRK::String;

// The options version whose meaning the record has after migration.
constexpr int kCurrentOptionsVersion = 145;

// Named template constants of one formatter. Names compare without regard
// to ASCII case, on their first 255 bytes.
class TplConstants {
 public:
  TplConstants();
  ~TplConstants();
  TplConstants(const TplConstants&) = delete;
  TplConstants& operator=(const TplConstants&) = delete;

  void Clear();
  void InsertOrReplace(const String& name);
  void InsertOrReplace(const String& name, int value);
  void InsertOrReplace(const String& name, const String& value);
  void Remove(const String& name);
  bool IsV4Defined(const String& name) const;
  String GetV4Value(const String& name) const;
  String Dump() const;

  bool IsModified() const { return m_modified; }
  void SetModified(bool on) { m_modified = on; }
  unsigned long GetCount() const { return static_cast<unsigned long>(m_entries.size()); }

 private:
  struct Entry {
    String name;
    String value;
  };
  static std::string key_of(const String& name);
  void set(const String& name, const String& value);

  std::map<std::string, Entry> m_entries;
  bool m_modified;
};

// The plain record of option values: see option_fields.inc.
struct COptions {
#define OPT_INT(n, d, s) int n;
#define OPT_TEXT(n, w, d, s) char n[w];
#define OPT_GROUP(g, a, c, l, o) \
  char g##Arrangement[8];        \
  int g##ArrangeOnCol;           \
  int g##ListParens;             \
  int g##OverflowListParens;
#include "formatter/option_fields.inc"
#undef OPT_INT
#undef OPT_TEXT
#undef OPT_GROUP

  void Init();
  void UpdateToCurrentVersion(int version);
};

// Describes one field of COptions for the readers: key, kind, place, width
// and the sections whose keys fill it (bit 1 current, bit 2 older).
struct OptionField {
  const char* key;
  bool text;
  unsigned long offset;
  unsigned int width;
  unsigned int sections;
  bool traced;
};
const OptionField* OptionFieldTable(unsigned int* count);

// Key-value content of one INI text, read once per load.
class OptionsIniContent;

class OptionTags {
 public:
  OptionTags();
  ~OptionTags();
  OptionTags(const OptionTags&) = delete;
  OptionTags& operator=(const OptionTags&) = delete;

  void Reset();
  // Reads the options file; true when it has at least one options section.
  bool ReadIni(bool reset, const char* file);
  // The same over INI content held in memory.
  bool ReadIniText(bool reset, const String& content);
  // Rebuilds the constants from the options (migrating them first).
  void UpdateConstants(TplConstants* constants);

  // Element readers over m_xml; an empty element leaves the target as it is.
  void get_xml_int(const String& name, int& target, int def);
  void get_xml_string(const String& name, char* target, unsigned int width, const char* def);
  // Reads every option whose key names an element of the XML text.
  void ReadXml(bool reset, const String& xml);
  // Sets the right margin; returns the margin in force afterwards.
  int SetRightMargin(int margin);

  ZK7NSRK::Path m_file;
  String m_section;
  int m_version;
  bool m_changed;
  // The record already has the current meaning: a further derivation must
  // not migrate it again.
  bool m_migrated;
  COptions m_options;
  String m_xml;

 private:
  bool read_content(bool reset, OptionsIniContent& content);
  void get_ini_int(OptionsIniContent& content, const char* key, int& target);
  void get_ini_string(OptionsIniContent& content, const char* key, char* target, unsigned int width);
};

// Decimal integer at the start of a text (white space, sign, digits),
// saturated to the int range; 0 without digits.
int ParseSaturatedInt(const char* text);
// Reads a regular file of at most max_bytes whole, its name used as given
// (no expansion); false for anything else or a read error.
bool ReadRegularFile(const char* name, unsigned long max_bytes, String* out);
// Copies text into a field of `width` bytes, cut (never inside a UTF-8
// sequence) so that it keeps its terminating zero.
void CopyBounded(char* target, unsigned int width, const char* text, unsigned long length);

}  // namespace ZK7NS

#endif
