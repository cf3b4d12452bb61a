// The languages whose parsers are built into the library. A language
// without a line here gets no parsers: its chunk lists cut nothing.
#include "model/parser_factory.h"

namespace ZK7NS {

void RegisterBuiltinLanguageParsers(AddLanguageParsers add) { (void)add; }

}  // namespace ZK7NS
