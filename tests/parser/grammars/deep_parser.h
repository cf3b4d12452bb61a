// Grammar of nested empty rules for the expected-token simulation tests.
#ifndef ZK7_TESTS_PARSER_DEEP_PARSER_H
#define ZK7_TESTS_PARSER_DEEP_PARSER_H

#include "test_parser_base.h"

namespace ZK7NS {

class DeepParser : public TestParserBase {
#include "test_deep_decl.inc"
  DeepParser() : TestParserBase(GLR_TABLE_ARGS, "DEEP", nullptr) {}
};

}  // namespace ZK7NS

#endif
