// A chunk of a chunk list of a shell, for the common-parser tests.
#ifndef ZK7_TESTS_PARSER_ANYPARSER_CHUNK_FIXTURE_H
#define ZK7_TESTS_PARSER_ANYPARSER_CHUNK_FIXTURE_H

#include <string>

#include "model/chunk.h"
#include "model/chunklist.h"
#include "model/shell.h"
#include "parser/anyparser.h"
#include "parser/anyparser_chunk.h"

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

// Deep-parses a text as the chunk's statement (from line 1, column 1, UTF-8)
// after dropping the chunk's old tokens, tree and messages.
inline bool DeepParseText(ZK7NS::AnyParser& p, ZK7NS::Chunk* chunk, const std::string& text,
                          int canned_token = 0) {
  ZK7NS::ap_chunk_RemoveMessages(chunk);
  ZK7NS::ap_chunk_CleanupAstAndTokens(chunk);
  p.SetInputStream(text.c_str(), text.size());
  p.SetStartLineno(1);
  p.SetStartByteCol(1);
  p.SetUTF8(true);
  return p.DeepParse(false, chunk, canned_token);
}

}  // namespace zk7test

#endif
