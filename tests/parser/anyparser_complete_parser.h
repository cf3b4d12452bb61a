// A deep parser over the small query grammar: a hand-written lexer that
// looks words up in a reserved-word table, and actions that build nodes.
#ifndef ZK7_TESTS_PARSER_ANYPARSER_COMPLETE_PARSER_H
#define ZK7_TESTS_PARSER_ANYPARSER_COMPLETE_PARSER_H

#include <cctype>
#include <cstring>
#include <string>

#include "model/node.h"
#include "model/token.h"
#include "parser/anyparser.h"
#include "parser/reserved_words.h"

namespace ZK7NS {

// Lexes a small query language by hand and builds its tree, driven by the common parser. yylex1()
// records each token in m_value and returns its grammar code; comments go straight into the
// current chunk and are not returned to the grammar. The actions then combine values through
// Make(), and SetRoot() hands the finished tree to the chunk. Tests steer it through m_type and
// read the public counters, which nothing here resets between parses.
class CompleteParser : public AnyParser {
#include "test_anyparser_complete_decl.inc"
  CompleteParser() : AnyParser(GLR_TABLE_ARGS, "COMPLETE", nullptr), m_words(table()) {}
  int GetType() const override { return m_type; }
  const char* GetName() const override { return "COMPLETE"; }
  GLRExpectedTokenList* CreateTokenList() override { return new AnyParserTokenList(nullptr, nullptr); }
  int GetCannedTokenID(unsigned int code) override {
    m_canned_asked = static_cast<int>(code);
    return 0;
  }
  int m_type = 2;
  // -1 means never asked, which keeps a request for code 0 distinguishable.
  int m_canned_asked = -1;
  int m_yylex1_calls = 0;

  // The current character is the first one not yet taken by a token; each
  // token leaves the reader on the character after it.
  int yylex1() override {
    ++m_yylex1_calls;
    for (;;) {
      int c = CurrentChar();
      if (c == 0) return 0;
      if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
        Getc();
        continue;
      }
      // A single "-" does not match and falls through to the one-character token at the end.
      if (c == '-' && AtString("--")) {
        BeginToken();
        skip_SL_comments();
        m_value.len = TokenLengthBeforeCurrent(View(), m_value.text, true);
        // m_value still carries the pointers of the token before, so they are cleared before the
        // comment token is created.
        m_value.token = nullptr;
        m_value.node = nullptr;
        CreateCommentToken(m_value, static_cast<std::uint32_t>(get_dash_comment_type()));
        AppendTokenToCurrentChunk(m_value);
        continue;
      }
      break;
    }
    BeginToken();
    int c = CurrentChar();
    if (std::isalpha(c)) {
      while (CurrentChar() != 0 && std::isalnum(CurrentChar())) Getc();
      const char* start = m_value.text;
      // The reader already stands on the first character after the word, so the distance from the
      // token's start is the word's length, 4 for "from".
      std::size_t n = static_cast<std::size_t>(View().CurPtr() - start);
      ResWordTable::Iter it(m_words);
      ResWord* w = LookupResWord(it, start, n);
      SetToken(w != nullptr ? static_cast<std::uint32_t>(w->kind) : 10068u);
      return w != nullptr ? w->token : Identifier;
    }
    if (std::isdigit(c)) {
      while (CurrentChar() != 0 && std::isdigit(CurrentChar())) Getc();
      SetToken(10054);
      return IntegerLiteral;
    }
    // Other characters are tokens by themselves: "," is returned as its own character code, with
    // the shared kind 10092.
    Getc();
    SetToken(10092);
    return c;
  }

  // Actions.
  void SetRoot(AnyParserValue& v) { ap_chunk_SetRoot(m_current_chunk, v.node); }
  AnyParserValue Empty() {
    AnyParserValue v;
    std::memset(static_cast<void*>(&v), 0, sizeof v);
    return v;
  }
  // Allocates the node in the current chunk and adds the parts' nodes as children in argument
  // order, passing over parts without a node. At least one part is needed, since standard C++ has
  // no array of zero elements.
  template <class... V>
  AnyParserValue Make(unsigned int kind, V&... parts) {
    AnyParserValue v = Empty();
    v.node = new (m_current_chunk) Node(kind, m_current_chunk);
    AnyParserValue* all[] = {&parts...};
    for (AnyParserValue* p : all)
      if (p->node != nullptr) v.node->Add(p->node, false);
    ++m_nodes_made;
    return v;
  }
  int m_nodes_made = 0;

 private:
  // Built at the first call and then shared by the parsers of this class, so no instance may
  // delete it.
  static ResWordTable* table() {
    static ResWordTable* t = nullptr;
    if (t == nullptr) {
      // No row count is passed on, so the last row has to mark the end.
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
