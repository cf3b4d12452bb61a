// A deep parser over a grammar whose unfinished input ends in a conflict
// state, for the autocompletion of conflict tokens.
#ifndef ZK7_TESTS_PARSER_AUTOCONFLICT_PARSER_H
#define ZK7_TESTS_PARSER_AUTOCONFLICT_PARSER_H

#include <cctype>
#include <cstring>

#include "model/node.h"
#include "model/token.h"
#include "parser/anyparser.h"

namespace ZK7NS {

class AutoConflictParser : public AnyParser {
#include "test_autoconflict_decl.inc"
  AutoConflictParser() : AnyParser(GLR_TABLE_ARGS, "AUTOCONFLICT", nullptr) {}
  int GetType() const override { return 2; }
  const char* GetName() const override { return "AUTOCONFLICT"; }
  GLRExpectedTokenList* CreateTokenList() override { return new AnyParserTokenList(nullptr, nullptr); }

  // Words are identifiers, every other visible character stands for itself.
  int yylex1() override {
    while (CurrentChar() == ' ' || CurrentChar() == '\n') Getc();
    if (CurrentChar() == 0) return 0;
    BeginToken();
    int c = CurrentChar();
    if (std::isalpha(c)) {
      while (CurrentChar() != 0 && std::isalnum(CurrentChar())) Getc();
      SetToken(10068u);
      return ID;
    }
    Getc();
    SetToken(10092u);
    return c;
  }

  void SetRoot(AnyParserValue& v) { ap_chunk_SetRoot(m_current_chunk, v.node); }
  template <class... V>
  AnyParserValue Make(unsigned int kind, V&... parts) {
    AnyParserValue v;
    std::memset(static_cast<void*>(&v), 0, sizeof v);
    v.node = new (m_current_chunk) Node(kind, m_current_chunk);
    AnyParserValue* all[] = {&parts...};
    for (AnyParserValue* p : all)
      if (p->node != nullptr) v.node->Add(p->node, false);
    ++m_nodes_made;
    return v;
  }
  int m_nodes_made = 0;
};

}  // namespace ZK7NS

#endif
