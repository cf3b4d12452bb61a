// NetezzaParser: construction, the per-chunk reset and the reserved-word table.
#include "dialects/netezza/netezza_parser.h"

#include <mutex>

#include "dialects/netezza/netezza_keywords.h"
#include "model/chunk.h"
#include "parser/directive_actions.h"
#include "parser/grammar_actions.h"
#include "parser/table_once.h"

namespace ZK7NS {

const GLRNAMES* const NetezzaParser::m_names = netezza_keyword_rows;
ResWordTable* NetezzaParser::m_ResWordList = nullptr;

void NetezzaParser::Setup() { SetupResWordList(m_ResWordList, m_names); }

bool NetezzaParser::SetupOnce() {
  static std::once_flag once;
  return BuildTableOnce(once, m_ResWordList, &Setup);
}

NetezzaParser::NetezzaParser()
    : AnyNetezzaParser(yystaterules, yylhs, yylen, yydefred, yydgoto, yysindex, yyrindex, yycindex, yygindex, yytable,
                       yycheck, yyctable, yyname, yyrule, yymaxtoken, yytablesize, m_reduced_rule_array, "Netezza"),
      m_cast_memory(0) {
  UsePackedTables(yypacked, yyroutines);
  SetupOnce();
  m_res_word_iter.AttachToCollection(m_ResWordList);
}

NetezzaParser::~NetezzaParser() {}

void NetezzaParser::Init() {
  AnyParser::Init();
  m_cast_memory = 0;
}

int NetezzaParser::chunk_type() const { return m_current_chunk != nullptr ? static_cast<int>(m_current_chunk->m_type) : 1; }

bool NetezzaParser::DirectiveEndsChunk() const {
  if (AtEnd()) return true;
  ScanView v = View();
  const char* next = GetNextNoncommentStringFromPointer(v.CurPtr());
  return next == nullptr || v.IndexOf(next) >= v.size || *next == 0;
}

int NetezzaParser::SetStringDelimiter(const AnyParserValue& literal) {
  GLRString text = directive_act::Unquoted(literal);
  if (text.length() == 1 && (text.data()[0] == '\'' || text.data()[0] == '"')) {
    SetNextStringDelimiter(text.data());
    return 0;
  }
  return ora_act::Message(*this, literal, SEV_ERROR,
                          GLRString("String delimiter can only be a single or double quote"));
}

}  // namespace ZK7NS
