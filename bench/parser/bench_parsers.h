// Parsers of the engine benchmarks.
#ifndef ZK7_BENCH_PARSER_BENCH_PARSERS_H
#define ZK7_BENCH_PARSER_BENCH_PARSERS_H

#include "test_parser_base.h"

namespace ZK7NS {

// Two parsers share one base and differ in the declarations included into each class body; each
// constructor initialises the base before selecting packed tables.
class BenchListParser : public TestParserBase {
#include "bench_list_decl.inc"
  BenchListParser() : TestParserBase(GLR_TABLE_ARGS, "BENCH LIST", nullptr) { UsePackedTables(yypacked, yyroutines); }
  long m_statements = 0;
};

class BenchForkParser : public TestParserBase {
#include "bench_fork_decl.inc"
  BenchForkParser() : TestParserBase(GLR_TABLE_ARGS, "BENCH FORK", nullptr) { UsePackedTables(yypacked, yyroutines); }
  // RunParse passes this to DoNotOptimize after each parse, so it must stay public.
  long m_statements = 0;
};

}  // namespace ZK7NS

#endif
