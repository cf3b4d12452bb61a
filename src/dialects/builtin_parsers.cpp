// The languages whose parsers are built into the library. A language
// without a line here gets no parsers: its chunk lists cut nothing.
#include "dialects/oracle/ora_parser_factory.h"
#include "model/parser_factory.h"

namespace ZK7NS {

void RegisterBuiltinLanguageParsers(AddLanguageParsers add) {
  add(10, &CreateOracleParser);  // Oracle
}

}  // namespace ZK7NS
