// TEMPORARY STAND-IN LAYER: neutral answers for the objects of subsystems
// that are not built yet (see dispatch_standin.h). The document model's
// functions (shells, chunk lists, chunks, messages, tokens, tokenizers,
// nodes, pieces, snippets) are answered by dispatch_model.cpp; what stays
// here are only the cases of later subsystems (code analysis, SQL search and
// comparison are answered by analysis/analysis_api.cpp, the formatter by
// dispatch_formatter.cpp, XPath and parse-info items by dispatch_xpath.cpp;
// the catalogue's functions are handed on to src/xspecs). Replace case by
// case as those land.
#include "core/dispatch_standin.h"

#include <cstdio>

#include "analysis/analysis_api.h"
#include "core/api_table.h"
#include "core/dispatch_formatter.h"
#include "core/dispatch_model.h"
#include "core/dispatch_parseinfo.h"
#include "core/dispatch_xpath.h"
#include "core/guard.h"
#include "core/main.h"
#include "core/text_width.h"
#include "xspecs/xspecs_api.h"

namespace ZK7NS {

namespace {

// Functions without a handle whose work belongs to later subsystems.
bool is_standin_global(int f) {
  switch (f) {
    case 5053: case 5054:  // catalogue usage
      return true;
    default:
      return false;
  }
}

// Functions on objects that answer the same whatever the object.
bool is_constant(int f) {
  switch (f) {
    case 5115: case 5116: case 5119: case 5132: case 5143: case 5145: case 5179: case 5180: case 5181:
    case 5182: case 5183: case 5186: case 5215: case 5216: case 5322: case 9001: case 9997: case 5174:
      return true;
    default:
      return false;
  }
}

}  // namespace

bool IsStandinFunction(int function) {
  int expected = ApiExpectedHandleType(function);
  if (expected == 0) return false;
  if (expected == HT_NULL) return is_standin_global(function);
  if (expected == HT_GUI) return false;
  return !is_constant(function) && !IsModelFunction(function) && !IsAnalysisFunction(function) &&
         !IsParseInfoFunction(function) && !IsXPathFunction(function) && !IsFormatterFunction(function);
}

// The chunk-list cases live in dispatch_model.cpp: there 5027
// (ZK7_CLS_STOP_CANCELING) clears the cancel flag that 5026 sets, and 5221
// (ZK7_CLS_SET_PARSE_INFO_VERSION) returns the validity result of setting
// the version, like 5121 and 5312.
long Dispatch_standin(int function, void* handle, long long a, long long b, int width) {
  if (IsCatalogueFunction(function)) return CatalogueApi(function, handle, a, b, width);
  const ApiFunctionRow* row = ApiRowOf(function);
  int rc = row != nullptr ? row->result_type : -1;
  if (rc == API_VT_TEXT || rc == API_VT_TEXT_OR_NULL || rc == API_VT_XML)
    return reinterpret_cast<long>(empty_string);
  return 0;
}

void ReleaseSubsystemTables_standin() { ReleaseCatalogue(); }


}  // namespace ZK7NS

