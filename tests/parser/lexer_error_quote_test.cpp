// A lexer's error message quotes the token being read, never more: the
// length left from a long token before it must not carry the quote past the
// token, nor past the end of the text (the texts below end right after the
// faulty token, in buffers of their exact size, so that a read past them is
// caught by the address sanitizer).
#include <gtest/gtest.h>

#include <string>

#include "model/chunk.h"
#include "model/chunklist.h"
#include "model/message.h"
#include "model/shell.h"
#include "parser/anyparser_chunk.h"
#include "xpath/xpath_object.h"

namespace ZK7NS {
namespace {

// The error tokens of every message of a script's chunks, joined by '|'.
std::string error_tokens(int language, const std::string& script) {
  Shell shell(language, false);
  // A copy of the exact size: nothing after the text's terminator.
  char* text = new char[script.size() + 1];
  script.copy(text, script.size());
  text[script.size()] = 0;
  ChunkList* list = shell.SeparateChunks(0, text, 0);
  std::string out;
  for (Chunk* chunk = list->GetFirstChunk(); chunk != nullptr; chunk = list->GetNextChunk(chunk)) {
    chunk->ParseChunk(false);
    for (unsigned int i = 0; i < ap_chunk_MessageCount(chunk); ++i) {
      const Message* m = ap_chunk_MessageAt(chunk, i);
      if (std::string(m->m_text.data()).find("near end of chunk") == std::string::npos) continue;
      out += std::string(out.empty() ? "" : "|") + m->m_errortoken.data();
    }
  }
  list->Delete();
  delete[] text;
  return out;
}

TEST(LexerErrorQuote, UnbalancedTokenAtTheEndAfterALongToken) {
  const std::string long_literal = "'" + std::string(900, 'x') + "'";
  struct Case {
    int language;
    std::string script;
    const char* tokens;
  } cases[] = {
      {10, "select " + long_literal + " 'ab", "'ab"},
      {10, "select " + long_literal + " \"ab", "\"ab"},
      {30, "select " + long_literal + " 'ab", "'ab"},
      {30, "select " + long_literal + " `ab", "`ab"},
      {60, "select " + long_literal + " 'ab", "'ab"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    EXPECT_EQ(error_tokens(c.language, c.script), c.tokens);
  }
}

// A name past the XPath limit at the very end of the expression, after a
// long string literal: the report quotes the name's first characters only.
TEST(LexerErrorQuote, XPathNameTooLongAtTheEndAfterALongLiteral) {
  for (const char* sep : {" ", ") "}) {
    std::string expr = "'" + std::string(300, 'x') + "'" + sep + std::string(70, 'n');
    XPathObject o;
    EXPECT_FALSE(o.ParseAndAddXPathExpression(String(expr.c_str()), 0));
    bool found = false;
    for (Message* m = o.GetFirstMessage(); m != nullptr; m = m->GetNext(1)) {
      std::string text = m->m_text.data();
      if (text.find("Token too long") == std::string::npos) continue;
      found = true;
      std::string quoted = m->m_errortoken.data();
      EXPECT_FALSE(quoted.empty());
      EXPECT_LE(quoted.size(), 70u);
      EXPECT_EQ(quoted.find_first_not_of('n'), std::string::npos) << quoted;
    }
    EXPECT_TRUE(found) << expr;
  }
}

}  // namespace
}  // namespace ZK7NS
