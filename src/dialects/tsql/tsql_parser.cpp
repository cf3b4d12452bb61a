// TSqlParser: construction, the per-parse reset, the reserved-word table and
// the frame helpers of the grammar actions (root, directives, reserved names).
#include "dialects/tsql/tsql_parser.h"

#include <cstring>
#include <mutex>

#include "dialects/tsql/tsql_keywords.h"
#include "model/chunk.h"
#include "model/node.h"
#include "parser/grammar_actions.h"
#include "parser/table_once.h"

namespace ZK7NS {

// Sets up the T-SQL deep parser on the generated tables and gives the grammar actions their frame
// helpers. The reserved-word table is static and built once for the class, while each parser
// attaches an iterator of its own to it. The chunk's root node is per-parse state: Init clears it,
// StartRoot sets it and ExtendRoot moves its end along as statements arrive.
const GLRNAMES* const TSqlParser::m_names = tsql_keyword_rows;
ResWordTable* TSqlParser::m_ResWordList = nullptr;

void TSqlParser::Setup() { SetupResWordList(m_ResWordList, m_names); }

bool TSqlParser::SetupOnce() {
  static std::once_flag once;
  return BuildTableOnce(once, m_ResWordList, &Setup);
}

TSqlParser::TSqlParser()
    : TSqlFamilyLexer<AnyTSqlParser>(yystaterules, yylhs, yylen, yydefred, yydgoto, yysindex, yyrindex, yycindex,
                                     yygindex, yytable, yycheck, yyctable, yyname, yyrule, yymaxtoken, yytablesize,
                                     m_reduced_rule_array, "T-SQL", TSqlLexerTokenSet(), &default_token),
      m_root(nullptr) {
  default_token = AnyParserValue();  // no text, node or token; all counts zero
  UsePackedTables(yypacked, yyroutines);
  // m_ResWordList is null until the first build, so this call has to come before the iterator is
  // attached.
  SetupOnce();
  m_res_word_iter.AttachToCollection(m_ResWordList);
}

TSqlParser::~TSqlParser() {}

void TSqlParser::Init() {
  AnyParser::Init();
  reset_classes();
  m_root = nullptr;
}

bool TSqlParser::ForbiddenIdentifier(const char* text) {
  return ForbiddenIdentifier(text, text != nullptr ? static_cast<unsigned long>(std::strlen(text)) : 0);
}

bool TSqlParser::ForbiddenIdentifier(const char* text, unsigned long len) {
  // The overload without a length passes 0 for a null text, which ends here as false.
  if (m_current_chunk == nullptr || m_current_chunk->OwnTargetSqlVersion() == 0 || text == nullptr) return false;
  // The key is cut to 255 bytes, as the lexer cuts it.
  const ResWord* w = LookupResWord(m_res_word_iter, text, len > 255 ? 255 : len);
  // The field holds the first version that reserves the word, and 0 means not reserved. With
  // reserved at 10, a target of 9 gives false, while 10 and 11 give true.
  return w != nullptr && w->reserved != 0 && m_current_chunk->OwnTargetSqlVersion() >= w->reserved;
}

bool TSqlParser::DirectiveEndsChunk() const {
  if (AtEnd()) return true;
  ScanView v = View();
  const char* next = GetNextNoncommentStringFromPointer(v.CurPtr());
  // The scan gets a pointer without a length, so it may stop beyond the view. The index is
  // therefore tested before next is dereferenced.
  return next == nullptr || v.IndexOf(next) >= v.size || *next == 0;
}

void TSqlParser::StartRoot(AnyParserValue& list) {
  AnyParserValue root = AnyParserValue();
  ora_act::Build(m_current_chunk, root, RPN_Chunk, {&list});
  ora_act::SetRoot(m_current_chunk, root);
  m_root = root.node;
}

void TSqlParser::ExtendRoot(const AnyParserValue& list) {
  // Adds no child, only moves the end token. Without a root or with an empty list it does nothing.
  if (m_root != nullptr && list.node != nullptr) m_root->ExtendLastToken(list.node->GetLastToken());
}

}  // namespace ZK7NS
