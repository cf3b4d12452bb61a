// Stand-in for the chunk's type and name while the common parser reaches
// chunks through its own chunk stand-in, which does not carry them yet: the
// Oracle splitter writes both here, keyed by the chunk pointer. Replaced by
// the chunk's own type and name when the parser works on real chunks.
#ifndef ZK7_DIALECTS_ORACLE_ORA_SEPARATOR_CHUNK_STANDIN_H
#define ZK7_DIALECTS_ORACLE_ORA_SEPARATOR_CHUNK_STANDIN_H

#include "parser/parser_standins.h"

namespace ZK7NS {

class Chunk;

struct OraChunkInfo_standin {
  int type = 1;     // chunk type id, 1 "Unknown" when the chunk is created
  GLRString name;   // chunk name, empty when the chunk is created
};

// The record of a chunk, created on first use.
OraChunkInfo_standin* ora_chunk_Info_standin(Chunk* chunk);
// Forgets the record of a chunk.
void ora_chunk_ReleaseInfo_standin(Chunk* chunk);

}  // namespace ZK7NS

#endif
