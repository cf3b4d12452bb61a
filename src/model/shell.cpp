// Shell: per-language defaults, setters and the chunk lists made from it.
#include "model/shell.h"

#include <new>

#include "base/app_services.h"
#include "model/chunk.h"
#include "model/chunklist.h"
#include "model/kind_names.h"
#include "model/tokenizer.h"

namespace ZK7NS {

namespace {

// Settings start from a table row chosen by language number or from the state in force at a chunk;
// both constructors run init_common first and then overwrite its neutral values. Setters later
// change single fields, and SeparateChunks passes the shell itself to the new chunk list. The
// version checks and the chunk type lists pass m_language to the application functions, so it must
// be set before they are used.
struct ShellDefaults {
  unsigned int language;
  const char* terminator;
  const char* string_delimiter;
  bool double_quotes;
  const char* target_version;  // null: none
};

// The constructor takes the first row whose number matches, so a second row for the same language
// would never be read. For example, language 30 gets ";" as terminator, double_quotes false and
// target version "3.28.0".
const ShellDefaults kDefaults[] = {
    {10, ";", "", true, "7.0.0"},    {11, ";", "'", true, nullptr},  {12, "", "'", true, nullptr},
    {20, "GO", "", true, nullptr},   {21, "GO", "", true, "9.0.0"},  {30, ";", "", false, "3.28.0"},
    {40, ";", "'", true, "7.0.0"},   {41, ";", "'", true, "7.3.0"},  {50, "GO", "", false, nullptr},
    {60, ";", "", true, nullptr},    {70, ";", "'", true, "5.0.0"},
};

}  // namespace

// Must run before any other assignment in a constructor, as it would reset what was set. It leaves
// m_language and m_utf8 alone, so each constructor has to set both.
void Shell::init_common() {
  m_xpath_objects = nullptr;
  m_user_value = 0;
  m_file_error = 0;
  m_language_extensions = 0;
  m_keep_all_whitespace = false;
  m_batch_is_batch = false;
  m_batch_is_top_item = false;
  m_commented_terminator = false;
  m_command_recognition_set = false;
  m_double_quoted_identifier = true;
  m_decimal_point_is_comma = false;
  m_sqlplus_cmdsep = 0;
  m_sqlplus_sqlterminator = 0;
  m_sqlplus_escape = 0;
  m_sqlplus_blanklines = false;
  m_sqlplus_blockterminator = 0;
  m_sqlplus_version = 0;
  m_sqlplus_define = 0;
  m_embedded_start_as_comment = false;
  m_target_sql_version = 0;
  m_parseinfo_version = 0;
  m_validate_parseinfo = false;
  m_out_line = 0;
  m_out_col = 0;
}

Shell::Shell(unsigned int language, bool utf8) : CGuard<ZK7NSRK::CRoot>(HT_SHL) {
  init_common();
  m_language = language;
  m_utf8 = utf8;
  // A language without a row keeps the values of init_common, with no error reported.
  for (const ShellDefaults& d : kDefaults) {
    if (d.language != language) continue;
    m_terminator = d.terminator;
    m_string_delimiter = d.string_delimiter;
    m_double_quoted_identifier = d.double_quotes;
    // Needs m_language, set above, because the version is checked against it. Without a version in
    // the row the target stays 0.
    if (d.target_version != nullptr) SetTargetSqlVersion(String(d.target_version));
    break;
  }
  // Other languages keep 0 and false for these fields from init_common.
  if (language == 10) {
    m_sqlplus_cmdsep = ';';
    m_sqlplus_sqlterminator = ';';
    m_sqlplus_escape = 0;
    m_sqlplus_blanklines = false;
    m_sqlplus_blockterminator = '.';
    m_sqlplus_define = '&';
    m_embedded_start_as_comment = false;
    m_sqlplus_version = 90000;
  }
  if (runtimechecker_Active()) runtimechecker_Add(this, HT_SHL);
}

Shell::Shell(Chunk* chunk) : CGuard<ZK7NSRK::CRoot>(HT_SHL) {
  init_common();
  ChunkList* list = chunk->m_chunklist;
  m_language = chunk->GetLanguage();
  m_utf8 = chunk->EightBitIsUTF8();
  m_encoding_name = chunk->GetEncodingName();
  m_language_extensions = chunk->GetLanguageExtensions();
  // A chunk without a list leaves these flags at the false of init_common.
  if (list != nullptr) {
    m_keep_all_whitespace = list->m_keep_all_whitespace;
    m_batch_is_batch = list->m_batch_is_batch;
    m_batch_is_top_item = list->m_batch_is_top_item;
    m_commented_terminator = list->m_commented_terminator;
    m_user_batch_regexp = list->m_user_batch_regexp;
    m_validate_parseinfo = list->m_validate_parseinfo;
  }
  m_terminator = chunk->Settings().terminator_in_effect;
  m_command_recognition_set = chunk->Settings().command_recognition_set;
  m_command_recognition = chunk->Settings().command_recognition;
  m_double_quoted_identifier = chunk->m_double_quoted_identifier;
  m_decimal_point_is_comma = chunk->m_decimal_point_is_comma;
  m_string_delimiter = chunk->Settings().string_delimiter;
  m_param_marker_prefix = chunk->Settings().param_marker_prefix;
  m_param_marker_suffix = chunk->Settings().param_marker_suffix;
  m_param_marker_escape = chunk->Settings().param_marker_escape;
  m_sqlplus_cmdsep = chunk->Settings().sqlplus_cmdsep;
  m_sqlplus_sqlterminator = chunk->Settings().sqlplus_sqlterminator;
  m_sqlplus_escape = chunk->Settings().sqlplus_escape;
  m_sqlplus_blanklines = chunk->m_sqlplus_blanklines;
  m_sqlplus_blockterminator = chunk->Settings().sqlplus_blockterminator;
  m_sqlplus_version = chunk->Settings().sqlplus_version;
  m_sqlplus_define = chunk->Settings().sqlplus_define;
  m_embedded_start_as_comment = chunk->m_embedded_start_as_comment;
  // Already a decoded number, so it is copied without the check that SetTargetSqlVersion makes.
  m_target_sql_version = chunk->GetTargetSqlVersion();
  m_parseinfo_version = chunk->GetEffectiveParseInfoVersion();
}

Shell::~Shell() { DestroyXPathObjects(this); }

void Shell::Delete() {
  // When the checker answers true, the destructor is called by hand and the memory goes to the
  // checker instead of being freed. The return is needed, since the delete below would destroy the
  // shell a second time.
  if (runtimechecker_Delete(this)) {
    this->~Shell();
    Kill();
    runtimechecker_Keep(this, sizeof(Shell));
    return;
  }
  delete this;
}

// Null text gives null, but a length of 0 with non-null text still makes a list.
ChunkList* Shell::SeparateChunks(int width, const void* text, unsigned long length) {
  if (text == nullptr) return nullptr;
  return new ChunkList(this, width, text, length);
}

ChunkList* Shell::SeparateChunksFile(const char* path) {
  // No API function reaches a file-based chunk list; none is made.
  return nullptr;
}

// A false result leaves the previous target version in place, since the field is written only
// after both checks.
bool Shell::SetTargetSqlVersion(String version) {
  if (!app_IsSqlVersionValid(version, m_language)) return false;
  long decoded = app_DecodeVersion(version);
  // Tested while still signed: cast to a 32-bit unsigned int, -1 would become 4294967295 and pass
  // as a very high version.
  if (decoded < 0) return false;
  m_target_sql_version = static_cast<unsigned int>(decoded);
  return true;
}

// Unlike SetTargetSqlVersion, this stores the version even when the result is false; the result
// only tells whether it is valid for the language.
bool Shell::SetReleaseParseInfoVersion(unsigned int version) {
  m_parseinfo_version = version;
  return IsValidParseInfoVersion(version);
}

bool Shell::IsValidParseInfoVersion(unsigned int version) const {
  return app_GeneratedParseInfoVersionIsValid(version, m_language);
}

// The application object's lists for the shell's language, handed on
// unchanged: they stay valid for the life of the process.
const unsigned int* Shell::GetChunktypeIDList() const { return app_GetChunktypeIDList(m_language); }

const char* Shell::GetChunktypeNameList(int width) { return app_GetChunktypeNameList(m_language, false, width); }

const char* Shell::GetChunktypeFriendlyNameList(int width) {
  return app_GetChunktypeNameList(m_language, true, width);
}

const char* Shell::GetLanguageStrings(int width) {
  static const char kText[] = "Oracle,TSQL,MySQL,UDB_LUW,UDB_zOS,Netezza";
  // The text is fixed: each wide copy is made once and then handed out again.
  static KeptWide wide;
  return KeptInWidth(kText, width, wide);
}

unsigned int Shell::Get_RPN_count() { return RP_NODE_SLOTS; }

// The shell keeps no pointer to the tokenizer, so its destructor does not delete it.
Tokenizer* Shell::CreateTokenizer() { return new Tokenizer(); }

}  // namespace ZK7NS
