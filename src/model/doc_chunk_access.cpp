// Stand-in registration of deferred analysis checks: counted only.
#include "model/doc_chunk_access.h"

namespace ZK7NS {

namespace {
unsigned long g_ast_check_events = 0;
}

// Parsers on several host threads count at once.
void analysis_AddAstCheckEvent_standin(Chunk* chunk, int, Node*) {
  if (chunk != nullptr) __atomic_add_fetch(&g_ast_check_events, 1ul, __ATOMIC_RELAXED);
}

unsigned long analysis_AstCheckEventCount_standin() { return __atomic_load_n(&g_ast_check_events, __ATOMIC_RELAXED); }

}  // namespace ZK7NS
