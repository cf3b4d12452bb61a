// UdbParser: construction, the per-chunk reset, the reserved-word table and
// the directive effects.
#include "dialects/db2/udb_parser.h"

#include "dialects/db2/udb_keywords.h"
#include "model/chunk.h"
#include "parser/deep_parser_steps.h"

namespace ZK7NS {

ZK7_DEEP_PARSER_RESWORD_TABLE(UdbParser, udb_keyword_rows)

UdbParser::UdbParser()
    : AnyUdbParser(yystaterules, yylhs, yylen, yydefred, yydgoto, yysindex, yyrindex, yycindex, yygindex, yytable,
                   yycheck, yyctable, yyname, yyrule, yymaxtoken, yytablesize, m_reduced_rule_array, "Udb"),
      m_keyword_context(CTX_NONE),
      m_labels_off(0),
      m_delim('\''),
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
  // The chunk's string delimiter, which its directives change only for the
  // chunks after it; an empty setting acts as the single quote, so that the
  // end of the input never compares equal to it.
  m_delim = StringDelimiterOrQuote();
}

bool UdbParser::DirectiveEndsChunk() const { return deep_parse::DirectiveEndsChunk(*this); }

int UdbParser::SetStringDelimiter(const AnyParserValue& literal) { return deep_parse::SetStringDelimiter(*this, literal); }

void UdbParser::SetOracleCompatibility(bool on) {
  if (m_current_chunk == nullptr) return;
  unsigned int bits = m_current_chunk->GetLanguageExtensions();
  const unsigned int plsql = 8;  // DB2 PL/SQL
  m_current_chunk->SetLanguageExtensions(on ? (bits | plsql) : (bits & ~plsql));
}

}  // namespace ZK7NS
