// TSqlSeparatorParser: the statement splitter of T-SQL and Azure scripts (languages 20 and 21). One cut is one batch up to its
// terminator or a user batch command line, typed from the head of its first
// statement by the grammar tsql_separator_rules.y; the lexer and the
// terminator tests are BatchSplitter's (tsql_batch_splitter.h).
#ifndef ZK7_DIALECTS_TSQL_TSQL_SEPARATOR_PARSER_H
#define ZK7_DIALECTS_TSQL_TSQL_SEPARATOR_PARSER_H

#include "dialects/tsql/tsql_batch_splitter.h"

namespace ZK7NS {

class TSqlSeparatorParser : public BatchSplitter<AnyTSqlParser> {
#include "tsql_separator_decl.inc"
  TSqlSeparatorParser();
  ~TSqlSeparatorParser() override;

  ZK7_RESWORD_TABLE_MEMBERS

  const char* GetName() const override { return "T-SQL SEPARATOR"; }
  int GetCannedTokenID(unsigned int code) override { return code == 4 ? BATCH_CHUNK_TYPE_IS_BATCH : 0; }
};

}  // namespace ZK7NS

#endif
