// Test class that runs the Sybase lexer of the library over a chunk: the
// lexer over a grammar that only declares the language's terminals, so that
// tests read its tokens one by one.
#ifndef ZK7_TESTS_DIALECTS_TSQL_PROBE_SYBASE_LEXER_PROBE_H
#define ZK7_TESTS_DIALECTS_TSQL_PROBE_SYBASE_LEXER_PROBE_H

#include <mutex>

#include "dialects/tsql/sybase_keywords.h"
#include "dialects/tsql/tsql_lexer.h"
#include "parser/table_once.h"

namespace ZK7NS {

class SybaseLexerProbe : public TSqlFamilyLexer<AnySybaseParser> {
#include "sybase_lexer_probe_decl.inc"
  SybaseLexerProbe()
      : TSqlFamilyLexer<AnySybaseParser>(yystaterules, yylhs, yylen, yydefred, yydgoto, yysindex, yyrindex, yycindex,
                                         yygindex, yytable, yycheck, yyctable, yyname, yyrule, yymaxtoken,
                                         yytablesize, m_reduced_rule_array, "SYBASE", SybaseLexerTokenSet()) {
    static std::once_flag once;
    BuildTableOnce(once, table(), [] { SetupResWordList(table(), sybase_keyword_rows); });
    m_res_word_iter.AttachToCollection(table());
  }
  static ResWordTable*& table() {
    static ResWordTable* t = nullptr;
    return t;
  }
  const char* GetName() const override { return "SYBASE"; }
  void Init() override { AnyParser::Init(); }
  int yylex1() override { return lex(); }
};

}  // namespace ZK7NS

#endif
