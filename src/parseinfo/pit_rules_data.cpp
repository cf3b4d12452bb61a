// The handler rows of the grammar node kinds: for each kind, in order, the
// language and version condition and the program (steps of the handler
// tables; prose step lists are named routines).
#include "model/kind_names_enum.h"
#include "parseinfo/pi_ids.h"
#include "parseinfo/pit_routines.h"
#include "parseinfo/pit_rules.h"

namespace ZK7NS {

namespace {

constexpr uint32_t V_ANY = 0xffffffffu;

const PitStep kChunk[] = {{OP_ROUTINE, R_CHUNK_LEADING_COMMENTS, 0}, {OP_ROUTINE, R_STORED_COMMENTS, 0}, {OP_END, 0, 0}};
const PitStep kStmt[] = {{OP_ROUTINE, R_STMT, 0}, {OP_END, 0, 0}};

}  // namespace

const char* const kPitTexts[] = {""};

const PitRow kPitRows[] = {
    {RPN_Chunk, L_ALL, 0, V_ANY, 0, kChunk},
    {RPN_Stmt, L_ALL, 0, V_ANY, 0, kStmt},
};
const unsigned int kPitRowCount = sizeof(kPitRows) / sizeof(kPitRows[0]);

}  // namespace ZK7NS
