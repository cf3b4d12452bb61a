// Tokenizer: grammar-free splitting of single lines into tokens.
#include "model/tokenizer.h"

#include <cctype>
#include <strings.h>

#include "model/chunk.h"
#include "model/chunklist.h"
#include "model/token.h"

namespace ZK7NS {

// Splits one line at a time into tokens by character class alone, with no grammar. The tokens live
// on the heap of a private chunk in a private chunk list, and they move between a list for the
// current line and a free list that the next call draws from.
Tokenizer::Tokenizer() : CGuard<ZK7NSRK::CRoot>(HT_TKZ), m_output_state(0) {
  m_chunklist = new ChunkList(0);
  m_chunk = new Chunk(m_chunklist, 0);
  if (runtimechecker_Active()) runtimechecker_Add(this, HT_TKZ);
}

Tokenizer::~Tokenizer() {}

void Tokenizer::Delete() {
  // The private list deletes the private chunk, its heap and every token.
  m_line_tokens.Reset();
  m_free_tokens.Reset();
  if (m_chunklist != nullptr) m_chunklist->Delete();
  m_chunklist = nullptr;
  m_chunk = nullptr;
  // An object the checker has registered is destroyed by hand and its memory handed to the
  // checker; otherwise plain delete runs.
  if (runtimechecker_Delete(this)) {
    this->~Tokenizer();
    Kill();
    runtimechecker_Keep(this, sizeof(Tokenizer));
    return;
  }
  delete this;
}

int Tokenizer::TokenizeLine(const String& line, int state) {
  m_line = line;
  // Token blocks are never given back singly, so the previous line's tokens are reused before new
  // ones are made.
  while (Token* t = m_line_tokens.GetFirst()) {
    m_line_tokens.Remove(t);
    m_free_tokens.AddTail(t);
  }
  const char* s = m_line;
  unsigned long n = m_line.length();
  unsigned long i = 0;
  while (i < n) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (isspace(c)) {
      ++i;
      continue;
    }
    Token* token = m_free_tokens.GetFirst();
    if (token != nullptr) {
      m_free_tokens.Remove(token);
    } else {
      token = new (m_chunk) Token(m_chunk);
      if (token == nullptr) break;
    }
    m_line_tokens.AddTail(token);
    unsigned long start = i;
    unsigned int kind;
    if (isdigit(c)) {
      while (i < n && (isdigit(static_cast<unsigned char>(s[i])) || s[i] == '.')) ++i;
      kind = RPT_INTEGER_LITERAL;
    } else if (isalnum(c)) {
      while (i < n && isalnum(static_cast<unsigned char>(s[i]))) ++i;
      kind = RPT_IDENTIFIER_;
    } else {
      while (i < n && !isspace(static_cast<unsigned char>(s[i]))) ++i;
      // Other characters run on to the next whitespace, so ">=x" is one token.
      kind = RPT_COMMA;
    }
    unsigned long len = i - start;
    if (len == 6 && strncasecmp(s + start, "SELECT", 6) == 0) kind = RPT_SELECT;
    if (len == 4 && strncasecmp(s + start, "FROM", 4) == 0) kind = RPT_FROM;
    token->m_id = kind;
    token->SetText(s + start, len);
    // Columns count from 1 and offsets from 0: in "  ab" the token gets column 3, offset 2, size
    // 2.
    token->SetPosition(1, start + 1, start, start + 1, len, start);
    // The byte that ended the token is passed over.
    ++i;
  }
  m_output_state = static_cast<unsigned int>(state + 1);
  return state + 1;
}

}  // namespace ZK7NS
