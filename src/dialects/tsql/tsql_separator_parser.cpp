// TSqlSeparatorParser: construction and the reserved-word table.
#include "dialects/tsql/tsql_separator_parser.h"

#include <mutex>

#include "dialects/tsql/tsql_separator_keywords.h"
#include "dialects/tsql/tsql_separator_tokens.h"
#include "parser/table_once.h"

namespace ZK7NS {

namespace {

// Entries are matched by position, so their order must follow BatchSplitterTokens. The ids come
// from this grammar's token header and tie the shared splitter to its numbering.
const BatchSplitterTokens kTokens = {
    TSQLSEP_Identifier, TSQLSEP_IntegerLiteral, TSQLSEP_OtherToken, TSQLSEP_Label_, TSQLSEP_FreeTextToken,
    TSQLSEP_TerminatorToken, TSQLSEP_UserBatch_, TSQLSEP_Block_Comment, TSQLSEP_Dash_Comment, TSQLSEP_AtIdentifier,
    TSQLSEP_ColonColon, TSQLSEP_Equal, 0};

}  // namespace

// The table passed here has TSQLSEP_KEYWORD_ROWS = 276 rows, one more than the 275 counted words.
ZK7_SPLITTER_DEFINITIONS(TSqlSeparatorParser, tsql_separator_keyword_rows)

TSqlSeparatorParser::TSqlSeparatorParser()
    : BatchSplitter<AnyTSqlParser>(ZK7_GRAMMAR_TABLES, "MS TSQL SEPARATOR", kTokens, false, nullptr) {
  // Runs after the base constructor has taken kTokens.
  ZK7_SPLITTER_SETUP(m_res_word_iter);
}

}  // namespace ZK7NS
