// Tokenizer: splits single lines into simple tokens (numbers, words, other
// runs) without a grammar, recognising the keywords SELECT and FROM. The
// tokens live on the heap of a private chunk.
#ifndef ZK7_MODEL_TOKENIZER_H
#define ZK7_MODEL_TOKENIZER_H

#include "base/guard.h"
#include "rusk/rk_dllinks.h"
#include "rusk/rk_string.h"

namespace ZK7NS {

using ZK7NSRK::String;

class Chunk;
class ChunkList;
class Token;

// Kinds the tokenizer gives.
constexpr unsigned int RPT_INTEGER_LITERAL = 10054;
constexpr unsigned int RPT_IDENTIFIER_ = 10068;
constexpr unsigned int RPT_COMMA = 10092;
constexpr unsigned int RPT_SELECT = 21783;
constexpr unsigned int RPT_FROM = 20806;

class Tokenizer : public CGuard<ZK7NSRK::CRoot> {
 public:
  Tokenizer();
  virtual ~Tokenizer();
  Tokenizer(const Tokenizer&) = delete;
  Tokenizer& operator=(const Tokenizer&) = delete;

  void Delete();
  // Tokenizes one line; returns and stores state + 1.
  int TokenizeLine(const String& line, int state);
  unsigned int GetOutputState() const { return m_output_state; }
  Token* GetFirstToken() const { return m_line_tokens.GetFirst(); }
  unsigned int GetTokenCount() const { return m_line_tokens.GetCount(); }

 private:
  ChunkList* m_chunklist;
  Chunk* m_chunk;
  String m_line;
  unsigned int m_output_state;
  ZK7NSRK::DLLHeader<Token, 0> m_line_tokens;
  ZK7NSRK::DLLHeader<Token, 0> m_free_tokens;
};

}  // namespace ZK7NS

#endif
