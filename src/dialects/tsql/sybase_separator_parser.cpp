// SybaseSeparatorParser: construction and the reserved-word table.
#include "dialects/tsql/sybase_separator_parser.h"

#include <mutex>

#include "dialects/tsql/sybase_separator_keywords.h"
#include "dialects/tsql/sybase_separator_tokens.h"
#include "parser/table_once.h"

namespace ZK7NS {

namespace {

// The values fill BatchSplitterTokens by position, and all its members are int, so two swapped
// entries would still compile. The last one is tested against 0 by the lexer before it joins ">>"
// into one token.
const BatchSplitterTokens kTokens = {
    SYBSEP_Identifier, SYBSEP_IntegerLiteral, SYBSEP_OtherToken, SYBSEP_Label_, SYBSEP_FreeTextToken,
    SYBSEP_TerminatorToken, SYBSEP_UserBatch_, SYBSEP_Block_Comment, SYBSEP_Dash_Comment, SYBSEP_AtIdentifier,
    SYBSEP_ColonColon, SYBSEP_Equal, SYBSEP_GreaterThanGreaterThan};

}  // namespace

ZK7_SPLITTER_DEFINITIONS(SybaseSeparatorParser, sybase_separator_keyword_rows)

SybaseSeparatorParser::SybaseSeparatorParser()
    : BatchSplitter<AnySybaseParser>(ZK7_GRAMMAR_TABLES, "SYBASE SEPARATOR", kTokens, true) {
  // The iterator is a base class member that word_token() passes to ReadHeadWord.
  ZK7_SPLITTER_SETUP(m_res_word_iter);
}

}  // namespace ZK7NS
