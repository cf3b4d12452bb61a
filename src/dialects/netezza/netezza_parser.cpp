// NetezzaParser: construction, the per-chunk reset and the reserved-word table.
#include "dialects/netezza/netezza_parser.h"

#include "dialects/netezza/netezza_keywords.h"
#include "model/chunk.h"
#include "parser/deep_parser_steps.h"

namespace ZK7NS {

ZK7_DEEP_PARSER_RESWORD_TABLE(NetezzaParser, netezza_keyword_rows)

NetezzaParser::NetezzaParser()
    : AnyNetezzaParser(yystaterules, yylhs, yylen, yydefred, yydgoto, yysindex, yyrindex, yycindex, yygindex, yytable,
                       yycheck, yyctable, yyname, yyrule, yymaxtoken, yytablesize, m_reduced_rule_array, "Netezza"),
      m_cast_memory(0) {
  UsePackedTables(yypacked, yyroutines);
  // Has to come before the attach below, which ties this parser's lookup iterator to the static
  // m_ResWordList.
  SetupOnce();
  m_res_word_iter.AttachToCollection(m_ResWordList);
}

NetezzaParser::~NetezzaParser() {}

void NetezzaParser::Init() {
  AnyParser::Init();
  // A "::" left from the previous parse would make lex_word return the first cast keyword, such as
  // INT4 in INT4 '5', as its own token instead of PgDataType.
  m_cast_memory = 0;
  read_chunk_settings();
}

void NetezzaParser::read_chunk_settings() {
  const Chunk* chunk = GetCurrentChunk();
  // Stays 0 without a chunk, and yylex1 then skips its parameter marker test.
  m_marker_prefix = chunk != nullptr ? static_cast<unsigned char>(chunk->Settings().param_marker_prefix.data()[0]) : 0;
  // With '"' as delimiter, yylex1 reads "abc" as a string literal and 'abc' as a quoted
  // identifier.
  m_string_delimiter = GetStringDelimiterChar();
}

bool NetezzaParser::DirectiveEndsChunk() const { return deep_parse::DirectiveEndsChunk(*this); }

int NetezzaParser::SetStringDelimiter(const AnyParserValue& literal) { return deep_parse::SetStringDelimiter(*this, literal); }

int NetezzaParser::SetParameterMarkerPrefix(const AnyParserValue& literal) {
  int rc = directive_act::SetParameterMarker(*this, 0, literal);
  // Runs whatever rc holds, so the cached prefix byte follows the chunk's setting on an error code
  // too.
  read_chunk_settings();
  return rc;
}

}  // namespace ZK7NS
