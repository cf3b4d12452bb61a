// Terminal numbers of the network-names splitter grammar as C++ constants:
// NSEP_ and the grammar's terminal name, the same numbers as oranames_separator_tokens.inc.
#ifndef ZK7_DIALECTS_ORACLE_ORANAMES_SEPARATOR_TOKENS_H
#define ZK7_DIALECTS_ORACLE_ORANAMES_SEPARATOR_TOKENS_H

namespace ZK7NS {

constexpr int ORANAMES_SEPARATOR_MAX_TOKEN = 270;

enum OranamesSeparatorToken : int {
  NSEP_Equal = 257,
  NSEP_Hash_Comment = 258,
  NSEP_Identifier = 259,
  NSEP_OtherToken = 260,
  NSEP_StringLiteral = 261,
  NSEP_NetServiceNameIdentifier = 262,
  NSEP_FreeTextToken = 263,
  NSEP_TerminatorToken = 264,
  NSEP_FreeTextWithTerminatorToken = 265,
  NSEP_UnknownToken = 266,
  NSEP_ZK7PRAGMA = 267,
  NSEP_LOW_PREC = 268,
  NSEP_HIGH_PREC = 269,
  NSEP_CHUNK_TERMINATOR = 270,
};

}  // namespace ZK7NS

#endif
