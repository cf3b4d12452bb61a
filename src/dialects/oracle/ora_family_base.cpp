// SQL*Plus settings and look-around of the Oracle parsers.
#include "dialects/oracle/ora_family_base.h"

#include "model/chunk.h"

namespace ZK7NS {

// The sets differ only in '.': lex_substitution_variable changes to this one after a dot, so a
// second dot ends the variable, and "&a.b.c" gives the token "&a.b".
const char AnyOracleParser::m_SQLPLUS_normal_set[] = "$_#&";
const char AnyOracleParser::m_SQLPLUS_substitution_set[] = "$_#&.";

// A setting copies the record the chunk shares with its neighbours only
// when its value changes.
#define ZK7_ORA_CHAR_SETTING(Set, field)                                         \
  void AnyOracleParser::Set(char c) {                                            \
    Chunk* f = fields();                                                         \
    if (f != nullptr && f->Settings().field != c) f->EditSettings().field = c;   \
  }

// Without a current chunk the value is dropped, and the getters then return 0.
ZK7_ORA_CHAR_SETTING(SetCmdSep, sqlplus_cmdsep)
ZK7_ORA_CHAR_SETTING(SetSqlTerm, sqlplus_sqlterminator)
ZK7_ORA_CHAR_SETTING(SetBlockTerm, sqlplus_blockterminator)
ZK7_ORA_CHAR_SETTING(SetEscape, sqlplus_escape)
ZK7_ORA_CHAR_SETTING(SetDefineChar, sqlplus_define)

void AnyOracleParser::SetBlanklineTerm(bool sqlblanklines) {
  // This flag sits on the chunk itself, outside the shared settings record, so it is written
  // without the compare-then-edit step.
  if (Chunk* f = fields()) f->m_sqlplus_blanklines = !sqlblanklines;
}
void AnyOracleParser::SetSqlplusVersion(int version) {
  Chunk* f = fields();
  const unsigned int v = static_cast<unsigned int>(version);
  if (f != nullptr && f->Settings().sqlplus_version != v) f->EditSettings().sqlplus_version = v;
}

void AnyOracleParser::SkipContinuation(bool in_literal) {
  Reader r(*this);
  SkipContinuationMark(r);
}

GLRString AnyOracleParser::WithoutContinuation(const GLRString& text, bool keep_space) const {
  std::size_t n = text.length();
  if (n == 0) return GLRString();
  // The buffer has the input's length, so RemoveContinuations must never write more than n bytes,
  // whatever keep_space says.
  char* out = new char[n];
  std::size_t len = RemoveContinuations(text.data(), n, keep_space, out);
  GLRString result;
  result.add_string(out, len);
  delete[] out;
  return result;
}

// Moves the parser's own read position: lex_cc_directive tests for "$END" there afterwards.
void AnyOracleParser::FindMatchingCCEnd() {
  Reader r(*this);
  FindCCEnd(r);
}

}  // namespace ZK7NS
