// zOSParser: construction, the per-chunk reset, the reserved-word table and
// the directive effects the grammar actions call.
#include "dialects/db2/zos_parser.h"

#include <mutex>

#include "dialects/db2/zos_keywords.h"
#include "model/chunk.h"
#include "parser/directive_actions.h"
#include "parser/grammar_actions.h"
#include "parser/table_once.h"

namespace ZK7NS {

const GLRNAMES* const zOSParser::m_names = zos_keyword_rows;
ResWordTable* zOSParser::m_ResWordList = nullptr;

void zOSParser::Setup() { SetupResWordList(m_ResWordList, m_names); }

bool zOSParser::SetupOnce() {
  static std::once_flag once;
  return BuildTableOnce(once, m_ResWordList, &Setup);
}

zOSParser::zOSParser()
    : AnyzOSParser(yystaterules, yylhs, yylen, yydefred, yydgoto, yysindex, yyrindex, yycindex, yygindex, yytable,
                   yycheck, yyctable, yyname, yyrule, yymaxtoken, yytablesize, m_reduced_rule_array, "zOS"),
      m_host_name_mode(false) {
  UsePackedTables(yypacked, yyroutines);
  SetupOnce();
  m_res_word_iter.AttachToCollection(m_ResWordList);
}

zOSParser::~zOSParser() {}

void zOSParser::Init() {
  AnyParser::Init();
  m_host_name_mode = false;
}

int zOSParser::chunk_type() const {
  return m_current_chunk != nullptr ? static_cast<int>(m_current_chunk->m_type) : 1;
}

bool zOSParser::ForbiddenIdentifier(const char* text, unsigned long len) {
  if (m_current_chunk == nullptr || m_current_chunk->m_target_sql_version == 0 || text == nullptr) return false;
  // The key is cut to 255 characters, as the lexer cuts it.
  const ResWord* w = LookupResWord(m_res_word_iter, text, len > 255 ? 255 : len);
  return w != nullptr && (w->reserved & ZOS_RESERVED_FLAG) != 0;
}

bool zOSParser::DirectiveEndsChunk() const {
  if (AtEnd()) return true;
  ScanView v = View();
  const char* next = GetNextNoncommentStringFromPointer(v.CurPtr());
  return next == nullptr || v.IndexOf(next) >= v.size || *next == 0;
}

int zOSParser::SetStringDelimiter(const AnyParserValue& literal) {
  GLRString text = directive_act::Unquoted(literal);
  if (text.length() == 1 && (text.data()[0] == '\'' || text.data()[0] == '"')) {
    SetNextStringDelimiter(text.data());
    return 0;
  }
  return ora_act::Message(*this, literal, SEV_ERROR,
                          GLRString("String delimiter can only be a single or double quote"));
}

}  // namespace ZK7NS
