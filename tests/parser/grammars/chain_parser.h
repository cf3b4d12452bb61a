// Grammar with chains of rules of one symbol without action, for the engine
// tests of the chain gotos.
#ifndef ZK7_TESTS_PARSER_CHAIN_PARSER_H
#define ZK7_TESTS_PARSER_CHAIN_PARSER_H

#include "test_parser_base.h"

namespace ZK7NS {

class ChainParser : public TestParserBase {
#include "test_chain_decl.inc"
  ChainParser() : TestParserBase(GLR_TABLE_ARGS, "CHAIN", nullptr) {}
  long m_result = 0;
};

}  // namespace ZK7NS

#endif
