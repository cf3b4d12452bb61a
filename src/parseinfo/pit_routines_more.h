// Numbers of the named routines, per-child routines and predicates that the
// statement, clause, storage and server rows (pit_rules_more_data.cpp) call
// and pit_routines_more.cpp defines.
#ifndef ZK7_PARSEINFO_PIT_ROUTINES_MORE_H
#define ZK7_PARSEINFO_PIT_ROUTINES_MORE_H

#include <cstdint>

namespace ZK7NS {

enum PitRoutineMoreId : unsigned int {
  M_NONE,
  M_SET_OPTION_ON_VALUE,    // SET options: ON value of the SET statement or the node
  M_ORACLE_FORCE,           // DROP ... FORCE in Oracle up to version 32
  M_END_LABEL,              // label after the first word
  M_DECLARATION_ID,         // PIA_id = declaration number
  M_ROUTINE_VERSION,        // RPN_RoutineVersion
  M_ROUTINE_VERSION_VALUE,  // its literal's attributes
  M_FILEGROUP,              // RPN_OnFilegroup
  M_TOKENS_OF_THE_REST,     // tokens of the children not walked
  M_COUNT
};

// Per-child routines of this table carry this bit in the frame's `each`.
constexpr uint32_t PIT_EACH_MORE = 0x8000u;

enum PitEachMoreId : unsigned int {
  EM_NONE,
  EM_FILEGROUP,           // a string literal second child as a text literal
  EM_IDENTS_AS_TOKENS,    // identifier children as their token only
  EM_COUNT
};

// Row predicates of this table are numbered from PM_FIRST on.
enum PitPredicateMoreId : unsigned int {
  PM_FIRST = 100,
  PM_PARENT_IS_SET = PM_FIRST,
  PM_COUNT
};

}  // namespace ZK7NS

#endif
