// Stand-ins for services of subsystems that are not in the library yet.
#include "model/chunk_services_standin.h"

namespace ZK7NS {

// ---- Code analysis -------------------------------------------------------------

void analysis_ExecAstCheckEvents_standin(Chunk* chunk) {}

}  // namespace ZK7NS
