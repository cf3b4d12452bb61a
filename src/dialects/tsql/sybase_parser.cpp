// SybaseParser: construction, the per-parse reset, the reserved-word table
// and the frame helpers of the grammar actions (root, directives).
#include "dialects/tsql/sybase_parser.h"

#include "dialects/tsql/sybase_keywords.h"
#include "model/chunk.h"
#include "model/node.h"
#include "parser/deep_parser_steps.h"
#include "parser/grammar_actions.h"

namespace ZK7NS {

ZK7_DEEP_PARSER_RESWORD_TABLE(SybaseParser, sybase_keyword_rows)

// The engine gets no default value of its own: empty rules start from the
// engine's empty value.
SybaseParser::SybaseParser()
    : TSqlFamilyLexer<AnySybaseParser>(yystaterules, yylhs, yylen, yydefred, yydgoto, yysindex, yyrindex, yycindex,
                                       yygindex, yytable, yycheck, yyctable, yyname, yyrule, yymaxtoken, yytablesize,
                                       m_reduced_rule_array, "SYBASE", SybaseLexerTokenSet()),
      m_root(nullptr) {
  UsePackedTables(yypacked, yyroutines);
  SetupOnce();
  m_res_word_iter.AttachToCollection(m_ResWordList);
}

SybaseParser::~SybaseParser() {}

void SybaseParser::Init() {
  AnyParser::Init();
  reset_classes();
  m_root = nullptr;
}

bool SybaseParser::DirectiveEndsChunk() const { return deep_parse::DirectiveEndsChunk(*this); }

void SybaseParser::StartRoot(AnyParserValue& list) {
  AnyParserValue root = AnyParserValue();
  ora_act::Build(m_current_chunk, root, RPN_Chunk, {&list});
  ora_act::SetRoot(m_current_chunk, root);
  m_root = root.node;
}

void SybaseParser::ExtendRoot() {
  if (m_root == nullptr) return;
  Node* last = m_root->GetLastChildNode();
  if (last != nullptr) m_root->ExtendLastToken(last->GetLastToken());
}

}  // namespace ZK7NS
