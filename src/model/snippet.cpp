// Snippet: a match of a searched statement in a chunk.
#include "model/snippet.h"

#include "model/chunklist.h"

namespace ZK7NS {

// Stores a match's place and nodes as given, builds its text only on request, and on deletion
// leaves the chunk and nodes alone.
Snippet::Snippet(Chunk* chunk, unsigned int line, unsigned long column, unsigned long size, TextRef text,
                 Node* matched, Node* pattern)
    : DerivedDLLinks<Snippet, 1, CGuard<ZK7NSRK::CRoot>>(HT_SNI),
      m_line(line),
      m_column(column),
      m_size(size),
      m_text(text),
      m_chunk(chunk),
      m_pattern(pattern),
      m_matched(matched) {
  if (runtimechecker_Active()) runtimechecker_Add(this, HT_SNI);
}

Snippet::~Snippet() {}

void Snippet::Delete() {
  if (runtimechecker_Delete(this)) {
    this->~Snippet();
    Kill();
    runtimechecker_Keep(this, sizeof(Snippet));
    return;
  }
  delete this;
}

unsigned long Snippet::GetSourceCharOffset() const {
  // Columns count from 1, so column 5 gives offset 4; column 0 gives 0 instead of wrapping below
  // zero.
  if (m_chunk == nullptr || m_chunk->m_chunklist == nullptr) return m_column != 0 ? m_column - 1 : 0;
  return m_chunk->m_chunklist->GetSourceCharOffset(m_line, m_column);
}

const char* Snippet::GetText(int width) {
  // Rebuilt on every call, whatever the width, so a pointer from an earlier call must not be used
  // after the next one.
  m_result = String(m_text.text, m_text.length);
  if (width == 16 || width == 32) {
    bool error = false;
    m_result_u = m_result.UTF8AsUTF(width, &error);
    return m_result_u;
  }
  return m_result;
}

}  // namespace ZK7NS
