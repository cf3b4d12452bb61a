// OraParser: construction and per-parse reset, the canned start tokens, and
// the two identifier checks of the grammar actions (reserved words for the
// chunk's target version, types allowed as associative-array keys).
#include "dialects/oracle/ora_parser.h"

#include <cstring>
#include <mutex>

#include "model/chunk.h"
#include "dialects/oracle/ora_keywords.h"
#include "parser/table_once.h"

namespace ZK7NS {

const GLRNAMES* const OraParser::m_names = ora_keyword_rows;
ResWordTable* OraParser::m_ResWordList = nullptr;
// The index is the free-text mode number, so the bound of 4 tested in GetFreeTextModeDescription
// must change together with this array.
const char* const OraParser::m_free_text_mode_description[4] = {"NONE", "JAVA", "WRAP", "UP-TO-END"};

void OraParser::Setup() { SetupResWordList(m_ResWordList, m_names); }

// The application core and a parser made without it (tools, tests, a host
// thread racing the first API call) both come here, so the table is built
// exactly once and every caller sees it complete.
bool OraParser::SetupOnce() {
  static std::once_flag once;
  return BuildTableOnce(once, m_ResWordList, &Setup);
}

OraParser::OraParser()
    : AnyOracleParser(GLR_TABLE_ARGS, "ORA-SQL-PLSQL"),
      block_keyword_state(0),
      new_names_type(false),
      conditional_comment_mode(false),
      conditional_keywords_seen(false),
      case_keyword_positions(new ZK7NSRK::Bag<const char*>(4)),
      case_scan_complete(false) {
  UsePackedTables(yypacked, yyroutines);
  // The table has to exist before the next line attaches this parser's own cursor to it. The table
  // is static and shared by the parsers, while the cursor belongs to one object.
  SetupOnce();
  reserved_word_cursor.AttachToCollection(m_ResWordList);
  ResetLangStack();
}

OraParser::~OraParser() { delete case_keyword_positions; }

// The base reset runs first, then the lexer state of this class. conditional_comment_mode is not
// assigned here, and case_keyword_positions is not emptied; only its completion flag goes back to
// false.
void OraParser::Init() {
  AnyParser::Init();
  SetFreeTextMode(0);
  block_keyword_state = 0;
  ResetLangStack();
  conditional_keywords_seen = false;
  new_names_type = false;
  case_scan_complete = false;
}

const char* OraParser::GetFreeTextModeDescription(int mode) const {
  return mode >= 0 && mode < 4 ? m_free_text_mode_description[mode] : "";
}

int OraParser::GetCannedTokenID(unsigned int kind) {
  switch (kind) {
    case 1:
      return ZK7_CANNED_OTHER;
    case 2:
      return ZK7_CANNED_SQLPLUS;
    case 3:
      return ZK7_CANNED_SLASH;
    default:
      return 0;
  }
}

void OraParser::SetFoundCCKeywords() {
  conditional_keywords_seen = true;
  // The keywords are recorded in both modes, but autocompletion is switched off only when comment
  // mode is not on.
  if (!conditional_comment_mode) SetAutocompletionEnabled(false);
}

// The SQL answer comes from the row's reserved field and the PL/SQL answer from reserved2. Each
// packs a version number under the mask and flag bits above the shift.
int OraParser::ForbiddenIdentifier(const char* word) {
  unsigned int target = m_current_chunk != nullptr ? m_current_chunk->OwnTargetSqlVersion() : 0;
  // Without a chunk or a target version there is nothing to compare with, so the word is allowed.
  if (target == 0 || word == nullptr) return 0;
  // The lookup lower-cases a copy of at most 255 bytes of the word.
  const ResWord* w = LookupResWord(reserved_word_cursor, word, std::strlen(word));
  if (w == nullptr) return 0;
  unsigned int s = w->reserved & ORA_RESERVED_NUMBER_MASK;
  unsigned int p = w->reserved2 & ORA_RESERVED_NUMBER_MASK;
  bool plsql = ParsingPlSql();
  int result = 0;
  // A number of 0 means no version limit; otherwise the word is reserved from that version on.
  // With s = 900, p = 0 and target 1000, SQL gives 1, while PL/SQL falls through to the listed
  // flags. Since plsql picks one side, 1 and 2 cannot both apply.
  if (s != 0 || p != 0) {
    if (s != 0 && !plsql && target >= s) result = 1;
    if (p != 0 && plsql && target >= p) result = 2;
  }
  // The listed flags count only when the version test found nothing. The first flag alone gives 3,
  // the second alone 4, and the second turns an earlier 3 into 5.
  if (result == 0) {
    if (((w->reserved >> ORA_RESERVED_KIND_SHIFT) & ORA_RESERVED_LISTED) != 0) result = 3;
    if (((w->reserved2 >> ORA_RESERVED_KIND_SHIFT) & ORA_RESERVED_LISTED) != 0) result = result == 3 ? 5 : 4;
  }
  return result;
}

namespace {

bool has_any_of(const char* text, const char* set) {
  for (; *text != 0; ++text)
    if (std::strchr(set, *text) != nullptr) return true;
  return false;
}

bool begins_with(const char* text, const char* prefix) { return std::strncmp(text, prefix, std::strlen(prefix)) == 0; }

bool one_of(const char* text, std::initializer_list<const char*> words) {
  for (const char* w : words)
    if (std::strcmp(text, w) == 0) return true;
  return false;
}

}  // namespace

// The first letter selects the names to refuse, and whatever matches none of them is accepted.
// Comparison is case-sensitive, so a type in small letters would pass. Names with a length or a
// second word miss the exact lists and are caught by prefix plus a blank or parenthesis.
bool OraParser::CheckIndexByDataType(const GLRString& type) {
  const char* t = type.data();
  static const char kBlanks[] = " \t\n\r";
  static const char kParenBlanks[] = "( \t\n\r";
  switch (t[0]) {
    case 'B':
      if (one_of(t, {"BFILE", "BINARY_DOUBLE", "BINARY_FLOAT", "BLOB", "BOOLEAN"})) return false;
      // "BINARY FLOAT" is refused here, while the underscore at index 6 lets "BINARY_INTEGER"
      // through.
      if (begins_with(t, "BINARY") && !(std::strlen(t) >= 7 && t[6] == '_') && has_any_of(t, kBlanks)) return false;
      return true;
    case 'C':
      if (one_of(t, {"CHAR", "CHARACTER", "CLOB"})) return false;
      // "CHAR(10)" is refused by its parenthesis; the prefix alone, as in "CHARGE_T", is not
      // enough.
      return !(begins_with(t, "CHAR") && has_any_of(t, kParenBlanks));
    case 'D':
      if (one_of(t, {"DATE", "DBURITYPE", "DEC", "DECIMAL", "DOUBLE"})) return false;
      return !((begins_with(t, "DOUBLE") || begins_with(t, "DEC")) && has_any_of(t, kParenBlanks));
    case 'F':
      return std::strcmp(t, "FLOAT") != 0;
    case 'H':
      return std::strcmp(t, "HTTPURITYPE") != 0;
    case 'I':
      return !one_of(t, {"INT", "INTEGER"});
    case 'L':
      return !(begins_with(t, "LONG") && has_any_of(t, kBlanks));
    case 'M':
      return std::strcmp(t, "MLSLABEL") != 0;
    case 'N':
      if (one_of(t, {"NCHAR", "NCLOB", "NUMBER", "NUMERIC", "NVARCHAR2"})) return false;
      // "NATIONAL" is missing from the exact list above, so it is refused only with more text
      // after it, as in "NATIONAL CHARACTER".
      return !((begins_with(t, "NCHAR") || begins_with(t, "NATIONAL") || begins_with(t, "NVARCHAR2") ||
                begins_with(t, "NUMBER") || begins_with(t, "NUMERIC")) &&
               has_any_of(t, kParenBlanks));
    case 'P':
      // Only the bare word is refused; "PLS_INTEGER" differs from it and is accepted.
      return std::strcmp(t, "PLS") != 0;
    case 'R':
      if (one_of(t, {"RAW", "REAL", "RINT", "RNUMBER", "ROWID"})) return false;
      return !((begins_with(t, "REAL") || begins_with(t, "RNUMBER")) && has_any_of(t, "("));
    case 'S':
      return !one_of(t, {"SDO_GEOMETRY", "SIMPLE_DOUBLE", "SIMPLE_FLOAT", "SMALLINT"});
    case 'U':
      return !one_of(t, {"URITYPE", "UROWID"});
    case 'X':
      return !one_of(t, {"XDBURITYPE", "XMLTYPE"});
    default:
      return true;
  }
}

}  // namespace ZK7NS
