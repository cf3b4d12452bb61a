// A chunk of a chunk list of a shell, for the common-parser tests.
#ifndef ZK7_TESTS_PARSER_ANYPARSER_CHUNK_FIXTURE_H
#define ZK7_TESTS_PARSER_ANYPARSER_CHUNK_FIXTURE_H

#include "model/chunk.h"
#include "model/chunklist.h"
#include "model/shell.h"

namespace zk7test {

class ParserChunk {
 public:
  explicit ParserChunk(unsigned int language) : m_shell(language, true) {
    m_list = m_shell.SeparateChunks(0, "x", 0);
    m_chunk = m_list->CreateChunk();
  }
  ~ParserChunk() { m_list->Delete(); }
  ZK7NS::Chunk* chunk() const { return m_chunk; }
  ZK7NS::ChunkList* list() const { return m_list; }

 private:
  ZK7NS::Shell m_shell;
  ZK7NS::ChunkList* m_list;
  ZK7NS::Chunk* m_chunk;
};

}  // namespace zk7test

#endif
