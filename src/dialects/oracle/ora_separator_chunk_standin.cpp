// Chunk type and name records of the Oracle splitter; see the header.
#include "dialects/oracle/ora_separator_chunk_standin.h"

#include <map>

namespace ZK7NS {

namespace {
std::map<Chunk*, OraChunkInfo_standin>& Infos() {
  static std::map<Chunk*, OraChunkInfo_standin> infos;
  return infos;
}
}  // namespace

OraChunkInfo_standin* ora_chunk_Info_standin(Chunk* chunk) {
  if (chunk == nullptr) return nullptr;
  return &Infos()[chunk];
}

void ora_chunk_ReleaseInfo_standin(Chunk* chunk) { Infos().erase(chunk); }

}  // namespace ZK7NS
