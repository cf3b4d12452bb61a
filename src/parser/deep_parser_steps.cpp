// The directive effect shared by the deep parsers.
#include "parser/deep_parser_steps.h"

namespace ZK7NS {
namespace deep_parse {

bool DirectiveEndsChunk(const AnyParser& p) {
  if (p.AtEnd()) return true;
  ScanView v = p.View();
  const char* next = p.GetNextNoncommentStringFromPointer(v.CurPtr());
  return next == nullptr || v.IndexOf(next) >= v.size || *next == 0;
}

}  // namespace deep_parse
}  // namespace ZK7NS
