// Shell: the settings of one database language. The host sets them through
// the API and hands the shell script text; each such call makes a chunk list
// that copies the settings of that moment.
#ifndef ZK7_MODEL_SHELL_H
#define ZK7_MODEL_SHELL_H

#include "base/guard.h"
#include "rusk/rk_string.h"

namespace ZK7NS {

using ZK7NSRK::String;

class Chunk;
class ChunkList;
class Tokenizer;
class XPathObject;
class XPathObjectManager;

class Shell : public CGuard<ZK7NSRK::CRoot> {
 public:
  Shell(unsigned int language, bool utf8);
  // Reproduces the current settings of a chunk (for cutting a search text
  // as the chunk's own script was cut).
  explicit Shell(Chunk* chunk);
  virtual ~Shell();
  Shell(const Shell&) = delete;
  Shell& operator=(const Shell&) = delete;

  void Delete();

  ChunkList* SeparateChunks(int width, const void* text, unsigned long length);
  ChunkList* SeparateChunksFile(const char* path);

  void SetLanguageExtensions(unsigned int bits) { m_language_extensions = bits; }
  bool SetTargetSqlVersion(String version);
  bool SetReleaseParseInfoVersion(unsigned int version);
  bool IsValidParseInfoVersion(unsigned int version) const;
  void SetValidateGeneratedParseinfo(long value) { m_validate_parseinfo = value != 0; }

  const unsigned int* GetChunktypeIDList() const;
  const char* GetChunktypeNameList(int width);
  const char* GetChunktypeFriendlyNameList(int width);
  static const char* GetLanguageStrings(int width);
  static unsigned int Get_RPN_count();

  Tokenizer* CreateTokenizer();

  // XPath objects: a new empty object the caller owns (not on the shell's
  // list); an object linked to the list is deleted with the shell unless it
  // was deleted before.
  XPathObject* CreateEmptyXPathObject();
  void AddXPathObject(XPathObject* object);
  void DeleteXPathObject(XPathObject* object);

  // SQL text rebuilt from token XML: every TOKEN value and COMMENT text at
  // the line and column the XML gives for it.
  const char* BuildSqlFromXml(const char* xml, int width);
  void outsql(const String& text, String& output, unsigned int line, unsigned int column, bool utf8);

  // ---- settings (public: the API reads and writes them directly)
  unsigned int m_language;
  unsigned long m_user_value;
  int m_file_error;
  bool m_utf8;
  String m_encoding_name;
  unsigned int m_language_extensions;
  bool m_keep_all_whitespace;
  String m_terminator;
  String m_terminator_u;
  // Set only for a shell made from a chunk: the DB2 command recognition
  // prefix in force at that chunk, where a cut of its list starts.
  bool m_command_recognition_set;
  String m_command_recognition;
  bool m_batch_is_batch;
  bool m_batch_is_top_item;
  bool m_commented_terminator;
  bool m_double_quoted_identifier;
  bool m_decimal_point_is_comma;
  String m_string_delimiter;
  String m_string_delimiter_u;
  String m_param_marker_prefix;
  String m_param_marker_prefix_u;
  String m_param_marker_suffix;
  String m_param_marker_suffix_u;
  String m_param_marker_escape;
  String m_param_marker_escape_u;
  String m_user_batch_regexp;
  String m_user_batch_regexp_u;
  char m_sqlplus_cmdsep;
  char m_sqlplus_sqlterminator;
  char m_sqlplus_escape;
  bool m_sqlplus_blanklines;
  char m_sqlplus_blockterminator;
  unsigned int m_sqlplus_version;
  char m_sqlplus_define;
  bool m_embedded_start_as_comment;
  unsigned int m_target_sql_version;
  unsigned int m_parseinfo_version;
  bool m_validate_parseinfo;
  String m_catalogue_text;
  String m_catalogue_text_u;
  String m_sql_result;
  String m_sql_result_u;
  unsigned int m_out_line;
  unsigned int m_out_col;
  XPathObjectManager* m_xpath_objects;


 private:
  void init_common();
};

// Deletes the shell's XPath objects and their list.
void DestroyXPathObjects(Shell* shell);

// Largest line and column the SQL rebuilt from XML places text at: hostile
// XML must not make the library write without bound.
constexpr unsigned int BUILDSQL_MAX_LINE = 1000000;
constexpr unsigned int BUILDSQL_MAX_COLUMN = 100000;
// Beyond this output size no more filler line feeds and blanks are written.
constexpr unsigned long BUILDSQL_MAX_OUTPUT = 64ul * 1024 * 1024;

}  // namespace ZK7NS

#endif
