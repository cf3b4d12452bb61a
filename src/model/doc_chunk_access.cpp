// Stand-in registration of deferred analysis checks: counted only.
#include "model/doc_chunk_access.h"

namespace ZK7NS {

namespace {
unsigned long g_ast_check_events = 0;
}

void analysis_AddAstCheckEvent_standin(Chunk* chunk, int, Node*) {
  if (chunk != nullptr) ++g_ast_check_events;
}

unsigned long analysis_AstCheckEventCount_standin() { return g_ast_check_events; }

}  // namespace ZK7NS
