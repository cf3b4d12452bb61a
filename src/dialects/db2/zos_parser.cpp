// zOSParser: construction, the per-chunk reset, the reserved-word table and
// the directive effects the grammar actions call.
#include "dialects/db2/zos_parser.h"

#include "dialects/db2/zos_keywords.h"
#include "model/chunk.h"
#include "parser/deep_parser_steps.h"

namespace ZK7NS {

ZK7_DEEP_PARSER_RESWORD_TABLE(zOSParser, zos_keyword_rows)

zOSParser::zOSParser()
    : AnyzOSParser(yystaterules, yylhs, yylen, yydefred, yydgoto, yysindex, yyrindex, yycindex, yygindex, yytable,
                   yycheck, yyctable, yyname, yyrule, yymaxtoken, yytablesize, m_reduced_rule_array, "zOS"),
      m_host_name_mode(false),
      m_tablespace_reported(nullptr) {
  UsePackedTables(yypacked, yyroutines);
  SetupOnce();
  m_res_word_iter.AttachToCollection(m_ResWordList);
}

zOSParser::~zOSParser() {}

void zOSParser::Init() {
  AnyParser::Init();
  m_host_name_mode = false;
  m_tablespace_reported = nullptr;
}

bool zOSParser::ForbiddenIdentifier(const char* text, unsigned long len) {
  if (m_current_chunk == nullptr || m_current_chunk->OwnTargetSqlVersion() == 0 || text == nullptr) return false;
  // The key is cut to 255 characters, as the lexer cuts it.
  const ResWord* w = LookupResWord(m_res_word_iter, text, len > 255 ? 255 : len);
  return w != nullptr && (w->reserved & ZOS_RESERVED_FLAG) != 0;
}

bool zOSParser::DirectiveEndsChunk() const { return deep_parse::DirectiveEndsChunk(*this); }

int zOSParser::SetStringDelimiter(const AnyParserValue& literal) { return deep_parse::SetStringDelimiter(*this, literal); }

}  // namespace ZK7NS
