// Dispatcher cases of the SQL comparison and search functions. Handles given
// as arguments are read only when their guard shows a live object of the
// expected type; anything else counts as no object.
#include "analysis/analysis_api.h"

#include "core/app.h"
#include "core/apitrace.h"
#include "core/guard.h"
#include "core/text_arg.h"
#include "model/chunk.h"
#include "model/piece.h"
#include "model/snippet.h"

namespace ZK7NS {

namespace {

// The argument as a live object of the handle type, or null.
template <class T>
T* object_arg(long long value, unsigned int type) {
  if (!PlausibleAddress(value)) return nullptr;
  const void* p = reinterpret_cast<const void*>(value);
  if ((GuardOf(p)->GetCookie() & 0xffffffffu) != GUARD_LIVE || GuardOf(p)->GetClassType() != type) return nullptr;
  return reinterpret_cast<T*>(value);
}

long ptr(const void* p) { return reinterpret_cast<long>(p); }

}  // namespace

bool IsAnalysisFunction(int function) {
  switch (function) {
    case 5374: case 5375: case 5376: case 5377: case 5378: case 5379: case 5395: case 5774: case 5775: case 5797:
      return true;
    default:
      return false;
  }
}

long Dispatch_analysis(int function, void* handle, long long a, long long b, int width) {
  if (handle == nullptr) return 0;
  unsigned int options = static_cast<unsigned int>(b);
  const Token* d1;
  const Token* d2;
  int k1, k2;
  switch (function) {
    case 5374: {
      TextArg text(a, width);
      return static_cast<Chunk*>(handle)->CompareWithSQL(text.or_empty(), options, d1, d2, k1, k2) ? 1 : 0;
    }
    case 5375: {
      TextArg text(a, width);
      return ptr(static_cast<Chunk*>(handle)->FindFirstSQL(text.or_empty(), options));
    }
    case 5376:
      return ptr(static_cast<Chunk*>(handle)->FindFirstSQL(object_arg<Chunk>(a, HT_CHK), options));
    case 5377:
      return ptr(static_cast<Chunk*>(handle)->FindFirstSQL(object_arg<Piece>(a, HT_PCE), options));
    case 5378:
      return static_cast<Chunk*>(handle)->CompareWithSQL(object_arg<Chunk>(a, HT_CHK), options, d1, d2, k1, k2) ? 1
                                                                                                                : 0;
    case 5379:
      return ptr(static_cast<Piece*>(handle)->FindNextSQL());
    case 5395: {
      TextArg text(a, width);
      return ptr(static_cast<Chunk*>(handle)->FindFirstSnippet(text.or_empty(), options));
    }
    case 5774: {
      TextArg text(a, width);
      return static_cast<Piece*>(handle)->CompareWithSQL(text.or_empty(), options) ? 1 : 0;
    }
    case 5775:
      return static_cast<Piece*>(handle)->CompareWithSQL(object_arg<Piece>(a, HT_PCE), options) ? 1 : 0;
    case 5797:
      return ptr(static_cast<Snippet*>(handle)->FindNextSnippet());
    default:
      return 0;
  }
}

}  // namespace ZK7NS
