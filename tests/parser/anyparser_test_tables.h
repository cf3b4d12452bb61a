// Empty grammar tables and a wrapper that makes any parser base concrete,
// for tests of the settings and look-around services that need no grammar.
#ifndef ZK7_TESTS_PARSER_ANYPARSER_TEST_TABLES_H
#define ZK7_TESTS_PARSER_ANYPARSER_TEST_TABLES_H

#include <string>

#include "parser/anyparser.h"

namespace zk7test {

struct EmptyTables {
  static const char* stub[1];
  static const int zeros[4];
  static const int ctable[1];
  static const char* names[1];
  static char reduced[1];
};

#define ZK7_EMPTY_TABLE_ARGS                                                                                 \
  zk7test::EmptyTables::stub, zk7test::EmptyTables::zeros, zk7test::EmptyTables::zeros,                   \
      zk7test::EmptyTables::zeros, zk7test::EmptyTables::zeros, zk7test::EmptyTables::zeros,              \
      zk7test::EmptyTables::zeros, zk7test::EmptyTables::zeros, zk7test::EmptyTables::zeros,              \
      zk7test::EmptyTables::zeros, zk7test::EmptyTables::zeros, zk7test::EmptyTables::ctable,             \
      zk7test::EmptyTables::names, zk7test::EmptyTables::stub, 0u, 0u, zk7test::EmptyTables::reduced, "TEST"

template <class Base>
class Concrete : public Base {
 public:
  template <class... Extra>
  explicit Concrete(Extra... extra) : Base(ZK7_EMPTY_TABLE_ARGS, extra...) {}
  int yylex1() override { return 0; }
  int action_code(int, ZK7NS::YYparsestate<ZK7NS::AnyParserValue>*) override { return 0; }
  int yyfinal() const override { return 1; }
  int yynrules() const override { return 1; }
  const char** yyruletab() const override { return EmptyTables::stub; }
  char* yyreduced_rule_array() const override { return EmptyTables::reduced; }
  int GetType() const override { return 2; }

  // Input text kept alive by the parser; the reader then stands on byte at.
  void Load(const std::string& text, std::size_t at) {
    m_text = text;
    this->SetInputStream(m_text.c_str(), m_text.size());
    for (std::size_t i = 0; i <= at && i < m_text.size(); ++i) this->ReadCharacter();
  }

 private:
  std::string m_text;
};

}  // namespace zk7test

#endif
