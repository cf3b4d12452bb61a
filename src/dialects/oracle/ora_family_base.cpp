// SQL*Plus settings and look-around of the Oracle parsers.
#include "dialects/oracle/ora_family_base.h"

namespace ZK7NS {

const char AnyOracleParser::m_SQLPLUS_normal_set[] = "$_#&";
const char AnyOracleParser::m_SQLPLUS_substitution_set[] = "$_#&.";

#define ZK7_ORA_CHAR_SETTING(Set, Get, field)                 \
  void AnyOracleParser::Set(char c) {                         \
    if (ChunkParserFields_standin* f = fields()) f->field = c; \
  }                                                           \
  signed char AnyOracleParser::Get() const {                  \
    ChunkParserFields_standin* f = fields();                  \
    return f != nullptr ? static_cast<signed char>(f->field) : 0; \
  }

ZK7_ORA_CHAR_SETTING(SetCmdSep, GetCmdSep, cmdsep)
ZK7_ORA_CHAR_SETTING(SetSqlTerm, GetSqlTerm, sqlterm)
ZK7_ORA_CHAR_SETTING(SetBlockTerm, GetBlockTerm, blockterm)
ZK7_ORA_CHAR_SETTING(SetEscape, GetEscape, escape)
ZK7_ORA_CHAR_SETTING(SetDefineChar, GetDefineChar, definechar)

void AnyOracleParser::SetBlanklineTerm(bool sqlblanklines) {
  if (ChunkParserFields_standin* f = fields()) f->blankline_term = !sqlblanklines;
}
bool AnyOracleParser::GetBlanklineTerm() const {
  ChunkParserFields_standin* f = fields();
  return f != nullptr && f->blankline_term;
}
void AnyOracleParser::SetSqlplusVersion(int version) {
  if (ChunkParserFields_standin* f = fields()) f->sqlplus_version = version;
}
int AnyOracleParser::GetSqlplusVersion() const {
  ChunkParserFields_standin* f = fields();
  return f != nullptr ? f->sqlplus_version : 0;
}

void AnyOracleParser::SkipContinuation(bool in_literal) {
  Reader r(*this);
  SkipContinuationMark(r);
}

GLRString AnyOracleParser::WithoutContinuation(const GLRString& text, bool keep_space) const {
  std::size_t n = text.length();
  if (n == 0) return GLRString();
  char* out = new char[n];
  std::size_t len = RemoveContinuations(text.data(), n, keep_space, out);
  GLRString result;
  result.add_string(out, len);
  delete[] out;
  return result;
}

void AnyOracleParser::FindMatchingCCEnd() {
  Reader r(*this);
  FindCCEnd(r);
}

}  // namespace ZK7NS
