// Conflict-free arithmetic grammar for the engine tests and benchmarks.
#ifndef ZK7_TESTS_PARSER_CALC_PARSER_H
#define ZK7_TESTS_PARSER_CALC_PARSER_H

#include "test_parser_base.h"

namespace ZK7NS {

class CalcParser : public TestParserBase {
#include "test_calc_decl.inc"
  CalcParser() : TestParserBase(GLR_TABLE_ARGS, "CALC", nullptr) {}
  long m_result = 0;
  int m_actions = 0;
};

}  // namespace ZK7NS

#endif
