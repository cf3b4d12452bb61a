// AnyOracleParser: the base of the Oracle splitter, the SQL and PL/SQL
// parser and the SQL*Plus command parser: the SQL*Plus settings of the
// current chunk and the look-around tests SQL*Plus scripts need.
#ifndef ZK7_DIALECTS_ORACLE_ORA_FAMILY_BASE_H
#define ZK7_DIALECTS_ORACLE_ORA_FAMILY_BASE_H

#include "model/chunk.h"
#include "parser/dialect_bases.h"

namespace ZK7NS {

// Byte classes of the Oracle lexers as a table: the splitter reads runs of
// ordinary bytes at once, and the token starts test the string prefixes.
namespace ora_bytes {
inline constexpr char kSqlPlusCut[] = "&'(!)-_|@#^{}*$%<>\\,?;.:/=+~\"`";
enum : unsigned char {
  kWordByte = 1,    // goes on a word whatever the character set (not '.', '&')
  kCutByte = 2,     // a digit or kSqlPlusCut: ends the part of a word looked up
  kTextSpecial = 4, // may start a literal, comment or terminator in free text
  kStringPrefix = 8, // N, U or Q: starts a literal when a quote follows
  kLineOrNul = 16    // NUL, LF or CR: Getc reads it, a run does not step over it
};
struct ByteClasses {
  unsigned char of[256];
  constexpr ByteClasses() : of() {
    for (int c = 1; c < 256; ++c) {
      bool alpha = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
      bool digit = c >= '0' && c <= '9';
      if (alpha || digit || c >= 128 || c == '@' || c == '$' || c == '_' || c == '#') of[c] |= kWordByte;
      if (digit) of[c] |= kCutByte;
      if (c == '\'' || c == '"' || c == '-' || c == '/') of[c] |= kTextSpecial;
      if (c == 'n' || c == 'N' || c == 'u' || c == 'U' || c == 'q' || c == 'Q') of[c] |= kStringPrefix;
    }
    for (const char* p = kSqlPlusCut; *p != 0; ++p) of[static_cast<unsigned char>(*p)] |= kCutByte;
    of[0] |= kLineOrNul;
    of[static_cast<unsigned char>('\n')] |= kLineOrNul;
    of[static_cast<unsigned char>('\r')] |= kLineOrNul;
  }
};
inline constexpr ByteClasses kBytes;
}  // namespace ora_bytes

class AnyOracleParser : public DialectBase {
 public:
  explicit AnyOracleParser(ZK7_ANYPARSER_TABLE_PARAMS) : DialectBase(ZK7_ANYPARSER_TABLE_ARGS, nullptr) {}

  // Characters of SQL*Plus words besides letters and digits.
  static const char m_SQLPLUS_normal_set[];
  static const char m_SQLPLUS_substitution_set[];

  // The settings live on the current chunk; the getters are inline, since
  // the splitter's lexer reads them at every token.
  void SetCmdSep(char c);
  signed char GetCmdSep() const { return setting(&ChunkSettingTexts::sqlplus_cmdsep); }
  void SetSqlTerm(char c);
  signed char GetSqlTerm() const { return setting(&ChunkSettingTexts::sqlplus_sqlterminator); }
  void SetBlockTerm(char c);
  signed char GetBlockTerm() const { return setting(&ChunkSettingTexts::sqlplus_blockterminator); }
  // Takes SQLBLANKLINES (true for ON) and keeps its negation: true means a
  // blank line ends a SQL statement.
  void SetBlanklineTerm(bool sqlblanklines);
  bool GetBlanklineTerm() const {
    Chunk* f = fields();
    return f != nullptr && f->m_sqlplus_blanklines;
  }
  void SetEscape(char c);
  signed char GetEscape() const { return setting(&ChunkSettingTexts::sqlplus_escape); }
  void SetDefineChar(char c);
  signed char GetDefineChar() const { return setting(&ChunkSettingTexts::sqlplus_define); }
  void SetSqlplusVersion(int version);
  int GetSqlplusVersion() const {
    Chunk* f = fields();
    return f != nullptr ? static_cast<int>(f->Settings().sqlplus_version) : 0;
  }

  bool HaveTerminatingSlash() const { return TerminatingSlashAt(View()); }
  bool HaveSqlTerminator() const { return SqlTerminatorAt(View(), GetSqlTerm()); }
  bool AtContinuation(const char* position) const { return ContinuationAt(View(), position); }
  // The flag marks callers inside quoted literals; the same characters are
  // skipped either way.
  void SkipContinuation(bool in_literal);
  GLRString WithoutContinuation(const GLRString& text, bool keep_space) const;
  bool HaveBeginingOfString() const { return OracleStringStartsAt(View()); }
  // HaveBeginingOfString for the lexers' token starts: only a quote or N, U
  // or Q as the current character can start a literal, so other characters
  // skip the look (before the first read the first byte is looked at).
  bool StringStartsHere() const {
    int c = CurrentChar();
    bool maybe = c == '\'' || (ora_bytes::kBytes.of[static_cast<unsigned char>(c)] & ora_bytes::kStringPrefix) != 0;
    return (maybe || ReadPosition() == 0) && HaveBeginingOfString();
  }
  bool IsWhiteSpaceBeforeReadChar() const { return WhiteSpaceBeforeCurrent(View()); }
  void FindMatchingCCEnd();
  bool AtKeywordToken(const char* position, const char* word) const {
    return at_keyword(position, word, m_SQLPLUS_normal_set);
  }

 private:
  signed char setting(char ChunkSettingTexts::*field) const {
    Chunk* f = fields();
    return f != nullptr ? static_cast<signed char>(f->Settings().*field) : 0;
  }
};

}  // namespace ZK7NS

#endif
