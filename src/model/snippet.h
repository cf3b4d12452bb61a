// Snippet: one place in a chunk that matches a searched SQL statement. The
// chunk's snippet search makes them; they belong to the chunk.
#ifndef ZK7_MODEL_SNIPPET_H
#define ZK7_MODEL_SNIPPET_H

#include "base/guard.h"
#include "model/chunk.h"
#include "rusk/rk_dllinks.h"
#include "rusk/rk_string.h"

namespace ZK7NS {

class Node;

class Snippet : public ZK7NSRK::DerivedDLLinks<Snippet, 1, CGuard<ZK7NSRK::CRoot>> {
 public:
  Snippet(Chunk* chunk, unsigned int line, unsigned long column, unsigned long size, TextRef text,
          Node* matched, Node* pattern);
  virtual ~Snippet();
  Snippet(const Snippet&) = delete;
  Snippet& operator=(const Snippet&) = delete;

  void Delete();
  Snippet* GetNextSnippet() const { return GetNext(0); }
  // The next statement after this one that matches the same pattern (code analysis).
  Snippet* FindNextSnippet();
  unsigned long GetSourceCharOffset() const;
  bool EightBitIsUTF8() const { return m_chunk != nullptr && m_chunk->EightBitIsUTF8(); }
  // The matched text: 8-bit for width 0, converted for width 16 or 32.
  const char* GetText(int width);

  unsigned int m_line;
  unsigned long m_column;
  unsigned long m_size;
  TextRef m_text;
  Chunk* m_chunk;
  Node* m_pattern;
  Node* m_matched;
  String m_result;
  String m_result_u;
};

}  // namespace ZK7NS

#endif
