// Stand-ins for services that shells, chunk lists and chunks need from
// subsystems that are not in the library yet: code analysis.
// Each stand-in is named as such; it is replaced when the real service lands.
#ifndef ZK7_MODEL_CHUNK_SERVICES_STANDIN_H
#define ZK7_MODEL_CHUNK_SERVICES_STANDIN_H

#include "model/model_services.h"
#include "rusk/rk_string.h"

namespace ZK7NS {

class Chunk;

// ---- Code analysis -------------------------------------------------------

// Runs the deferred checks registered on the chunk during its deep parse.
void analysis_ExecAstCheckEvents_standin(Chunk* chunk);

}  // namespace ZK7NS

#endif
