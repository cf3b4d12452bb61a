// A deep parser over the small query grammar: a hand-written lexer that
// looks words up in a reserved-word table, and actions that build nodes.
#ifndef ZK7_TESTS_PARSER_ANYPARSER_COMPLETE_PARSER_H
#define ZK7_TESTS_PARSER_ANYPARSER_COMPLETE_PARSER_H

#include <cctype>
#include <cstring>
#include <string>

#include "parser/anyparser.h"
#include "parser/reserved_words.h"

namespace ZK7NS {

class CompleteParser : public AnyParser {
#include "test_anyparser_complete_decl.inc"
  CompleteParser() : AnyParser(GLR_TABLE_ARGS, "COMPLETE", nullptr), m_words(table()) {}
  int GetType() const override { return m_type; }
  const char* GetName() const override { return "COMPLETE"; }
  GLRExpectedTokenList* CreateTokenList() override { return new AnyParserTokenList(nullptr, nullptr); }
  int m_type = 2;
  int m_yylex1_calls = 0;

  int yylex1() override {
    ++m_yylex1_calls;
    for (;;) {
      Getc();
      int c = CurrentChar();
      if (c == 0) return 0;
      if (c == ' ' || c == '\t' || c == '\n' || c == '\r') continue;
      if (c == '-' && AtString("--")) {
        BeginToken();
        skip_SL_comments();
        m_value.m_textlen = TokenLengthBeforeCurrent(View(), m_value.m_text, true);
        Token* t = CreateCommentToken(m_value, static_cast<std::uint32_t>(get_dash_comment_type()));
        AppendTokenToCurrentChunk(m_value);
        (void)t;
        if (CurrentChar() == 0) return 0;
        continue;
      }
      break;
    }
    BeginToken();
    int c = CurrentChar();
    auto peek = [this]() { return static_cast<unsigned char>(*(GetInputStream() + ReadPosition())); };
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
      while (ReadPosition() < GetInputByteSize() && std::isalnum(peek())) Getc();
      GetcU();
      const char* start = m_value.m_text;
      std::size_t n = static_cast<std::size_t>(View().CurPtr() - start);
      ResWordTable::Iter it(m_words);
      ResWord* w = LookupResWord(it, start, n);
      SetToken(w != nullptr ? static_cast<std::uint32_t>(w->kind) : 10068u);
      Ungetc();
      return w != nullptr ? w->token : Identifier;
    }
    if (c >= '0' && c <= '9') {
      while (ReadPosition() < GetInputByteSize() && std::isdigit(peek())) Getc();
      GetcU();
      SetToken(10054);
      Ungetc();
      return IntegerLiteral;
    }
    GetcU();
    SetToken(10092);
    Ungetc();
    return c;
  }

  // Actions.
  void SetRoot(AnyParserValue& v) { ap_chunk_SetRoot_standin(m_current_chunk, v.m_node); }
  AnyParserValue Empty() {
    AnyParserValue v;
    std::memset(static_cast<void*>(&v), 0, sizeof v);
    return v;
  }
  template <class... V>
  AnyParserValue Make(unsigned int kind, V&... parts) {
    AnyParserValue v = Empty();
    v.m_node = ap_node_Create_standin(kind, m_current_chunk);
    AnyParserValue* all[] = {&parts...};
    for (AnyParserValue* p : all)
      if (p->m_node != nullptr) ap_node_Add_standin(v.m_node, p->m_node);
    ++m_nodes_made;
    return v;
  }
  int m_nodes_made = 0;

 private:
  static ResWordTable* table() {
    static ResWordTable* t = nullptr;
    if (t == nullptr) {
      static const GLRNAMES rows[] = {{"select", SELECT, 21500, 0, 0},
                                      {"from", FROM, 20700, 0, 0},
                                      {"where", WHERE, 22900, 0, 0},
                                      {"", 0, 0, 0, 0}};
      SetupResWordList(t, rows);
    }
    return t;
  }
  ResWordTable* m_words;
};

}  // namespace ZK7NS

#endif
