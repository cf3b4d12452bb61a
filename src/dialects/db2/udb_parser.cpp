// UdbParser: construction, the per-chunk reset, the reserved-word table and
// the directive effects.
#include "dialects/db2/udb_parser.h"

#include <mutex>

#include "dialects/db2/udb_keywords.h"
#include "model/chunk.h"
#include "parser/directive_actions.h"
#include "parser/grammar_actions.h"
#include "parser/table_once.h"

namespace ZK7NS {

const GLRNAMES* const UdbParser::m_names = udb_keyword_rows;
ResWordTable* UdbParser::m_ResWordList = nullptr;

void UdbParser::Setup() { SetupResWordList(m_ResWordList, m_names); }

bool UdbParser::SetupOnce() {
  static std::once_flag once;
  return BuildTableOnce(once, m_ResWordList, &Setup);
}

UdbParser::UdbParser()
    : AnyUdbParser(yystaterules, yylhs, yylen, yydefred, yydgoto, yysindex, yyrindex, yycindex, yygindex, yytable,
                   yycheck, yyctable, yyname, yyrule, yymaxtoken, yytablesize, m_reduced_rule_array, "Udb"),
      m_keyword_context(CTX_NONE),
      m_labels_off(0),
      m_extended_words(false) {
  UsePackedTables(yypacked, yyroutines);
  SetupOnce();
  m_res_word_iter.AttachToCollection(m_ResWordList);
  ResetLangStack();
}

UdbParser::~UdbParser() { m_res_word_iter.AttachToCollection(nullptr); }

// Every chunk parses alike whatever the previous one left behind: a failed
// PL/SQL block must not leave its entry on the language stack, so the stack
// is reset here as well as at construction.
void UdbParser::Init() {
  AnyParser::Init();
  SetFreeTextMode(0);
  ResetLangStack();
  m_keyword_context = CTX_NONE;
  m_labels_off = 0;
  m_extended_words = false;
}

int UdbParser::chunk_type() const {
  return m_current_chunk != nullptr ? static_cast<int>(m_current_chunk->m_type) : 1;
}

bool UdbParser::DirectiveEndsChunk() const {
  if (AtEnd()) return true;
  ScanView v = View();
  const char* next = GetNextNoncommentStringFromPointer(v.CurPtr());
  return next == nullptr || v.IndexOf(next) >= v.size || *next == 0;
}

int UdbParser::SetStringDelimiter(const AnyParserValue& literal) {
  GLRString text = directive_act::Unquoted(literal);
  if (text.length() == 1 && (text.data()[0] == '\'' || text.data()[0] == '"')) {
    SetNextStringDelimiter(text.data());
    return 0;
  }
  return ora_act::Message(*this, literal, SEV_ERROR,
                          GLRString("String delimiter can only be a single or double quote"));
}

void UdbParser::SetOracleCompatibility(bool on) {
  if (m_current_chunk == nullptr) return;
  unsigned int bits = m_current_chunk->GetLanguageExtensions();
  const unsigned int plsql = 8;  // DB2 PL/SQL
  m_current_chunk->SetLanguageExtensions(on ? (bits | plsql) : (bits & ~plsql));
}

}  // namespace ZK7NS
