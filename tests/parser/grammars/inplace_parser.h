// Grammar whose actions test where the grammar generator lets an action
// build $$ in $1's own stack entry, for the engine tests.
#ifndef ZK7_TESTS_PARSER_INPLACE_PARSER_H
#define ZK7_TESTS_PARSER_INPLACE_PARSER_H

#include "test_parser_base.h"

namespace ZK7NS {

// The grammar's reader, builder and a routine that changes its value.
inline long Num(const TestValue& v) { return v.num; }
inline void Sum(TestValue& target, const TestValue& a, const TestValue& b) {
  long n = a.num + b.num;
  target.num = n;
}
inline void Bump(TestValue& v) { ++v.num; }
#define SUM(target, a, b) Sum((target), (a), (b))
// A step: changes its value, never leaves the action.
#define BUMP(v) Bump(v)
// A node step: reads its values and changes none of their own fields.
inline void Note(long& big, const TestValue& v, const TestValue& w) { big += v.num * 10 + w.num; }
#define NOTE(v, w) Note(m_big, (v), (w))

class InPlaceParser : public TestParserBase {
#include "test_inplace_decl.inc"
  InPlaceParser() : TestParserBase(GLR_TABLE_ARGS, "INPLACE", nullptr) {}
  long m_result = 0;
  long m_big = 0;
};

}  // namespace ZK7NS

#endif
