// Test class that runs the T-SQL lexer of the library over a chunk: the
// lexer over a grammar that only declares the language's terminals, so that
// tests read its tokens one by one.
#ifndef ZK7_TESTS_DIALECTS_TSQL_PROBE_TSQL_LEXER_PROBE_H
#define ZK7_TESTS_DIALECTS_TSQL_PROBE_TSQL_LEXER_PROBE_H

#include <mutex>

#include "dialects/tsql/tsql_keywords.h"
#include "dialects/tsql/tsql_lexer.h"
#include "parser/table_once.h"

namespace ZK7NS {

class TSqlLexerProbe : public TSqlFamilyLexer<AnyTSqlParser> {
#include "tsql_lexer_probe_decl.inc"
  TSqlLexerProbe()
      : TSqlFamilyLexer<AnyTSqlParser>(yystaterules, yylhs, yylen, yydefred, yydgoto, yysindex, yyrindex, yycindex,
                                       yygindex, yytable, yycheck, yyctable, yyname, yyrule, yymaxtoken, yytablesize,
                                       m_reduced_rule_array, "T-SQL", TSqlLexerTokenSet(), nullptr) {
    static std::once_flag once;
    BuildTableOnce(once, table(), [] { SetupResWordList(table(), tsql_keyword_rows); });
    m_res_word_iter.AttachToCollection(table());
  }
  static ResWordTable*& table() {
    static ResWordTable* t = nullptr;
    return t;
  }
  const char* GetName() const override { return "T-SQL"; }
  void Init() override {
    AnyParser::Init();
    reset_classes();
  }
  int yylex1() override { return lex(); }
};

}  // namespace ZK7NS

#endif
