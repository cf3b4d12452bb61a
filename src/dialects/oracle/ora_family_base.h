// AnyOracleParser: the base of the Oracle splitter, the SQL and PL/SQL
// parser and the SQL*Plus command parser: the SQL*Plus settings of the
// current chunk and the look-around tests SQL*Plus scripts need.
#ifndef ZK7_DIALECTS_ORACLE_ORA_FAMILY_BASE_H
#define ZK7_DIALECTS_ORACLE_ORA_FAMILY_BASE_H

#include "parser/dialect_bases.h"

namespace ZK7NS {

class AnyOracleParser : public DialectBase {
 public:
  explicit AnyOracleParser(ZK7_ANYPARSER_TABLE_PARAMS) : DialectBase(ZK7_ANYPARSER_TABLE_ARGS, nullptr) {}

  // Characters of SQL*Plus words besides letters and digits.
  static const char m_SQLPLUS_normal_set[];
  static const char m_SQLPLUS_substitution_set[];

  void SetCmdSep(char c);
  signed char GetCmdSep() const;
  void SetSqlTerm(char c);
  signed char GetSqlTerm() const;
  void SetBlockTerm(char c);
  signed char GetBlockTerm() const;
  // Takes SQLBLANKLINES (true for ON) and keeps its negation: true means a
  // blank line ends a SQL statement.
  void SetBlanklineTerm(bool sqlblanklines);
  bool GetBlanklineTerm() const;
  void SetEscape(char c);
  signed char GetEscape() const;
  void SetDefineChar(char c);
  signed char GetDefineChar() const;
  void SetSqlplusVersion(int version);
  int GetSqlplusVersion() const;

  bool HaveTerminatingSlash() const { return TerminatingSlashAt(View()); }
  bool HaveSqlTerminator() const { return SqlTerminatorAt(View(), GetSqlTerm()); }
  bool AtContinuation(const char* position) const { return ContinuationAt(View(), position); }
  // The flag marks callers inside quoted literals; the same characters are
  // skipped either way.
  void SkipContinuation(bool in_literal);
  GLRString WithoutContinuation(const GLRString& text, bool keep_space) const;
  bool HaveBeginingOfString() const { return OracleStringStartsAt(View()); }
  bool IsWhiteSpaceBeforeReadChar() const { return WhiteSpaceBeforeCurrent(View()); }
  void FindMatchingCCEnd();
  bool AtKeywordToken(const char* position, const char* word) const {
    return at_keyword(position, word, m_SQLPLUS_normal_set);
  }
};

}  // namespace ZK7NS

#endif
