// Dispatcher cases of code analysis: SQL comparison and search, the
// code-analysis results and their rule list, and the scope analysis. Handles given
// as arguments are read only when their guard shows a live object of the
// expected type; anything else counts as no object.
#include "analysis/analysis_api.h"

#include "analysis/code_analysis_results.h"
#include "analysis/scopes.h"
#include "base/guard.h"
#include "base/text_width.h"
#include "base/text_arg.h"
#include "model/chunk.h"
#include "model/chunklist.h"
#include "model/piece.h"
#include "model/snippet.h"

namespace ZK7NS {

namespace {

// The argument as a live object of the handle type, or null.
template <class T>
T* object_arg(long long value, unsigned int type) {
  // The address must look plausible before the guard in front of it is read, since the argument is
  // a plain number from the caller. Liveness is compared in the low 32 bits of the cookie, then
  // the class type must match.
  if (!PlausibleAddress(value)) return nullptr;
  const void* p = reinterpret_cast<const void*>(value);
  if ((GuardOf(p)->GetCookie() & 0xffffffffu) != GUARD_LIVE || GuardOf(p)->GetClassType() != type) return nullptr;
  return reinterpret_cast<T*>(value);
}

long ptr(const void* p) { return reinterpret_cast<long>(p); }

// Hands out a pointer into the string, so the string must outlive the call; a temporary must not
// be passed here.
long text_result(const String& text) { return ptr(text.data()); }

}  // namespace

// These numbers mirror the cases of Dispatch_analysis. A new function must be added in both
// places.
bool IsAnalysisFunction(int function) {
  switch (function) {
    case 5374: case 5375: case 5376: case 5377: case 5378: case 5379: case 5395: case 5774: case 5775: case 5797:
    case 5217: case 5218: case 5219: case 5460:
      return true;
    default:
      return false;
  }
}

long Dispatch_analysis(int function, void* handle, long long a, long long b, int width) {
  // A null handle answers 0 for each function. Otherwise the handle is cast by function number
  // alone, so its type must have been checked before the call.
  if (handle == nullptr) return 0;
  unsigned int options = static_cast<unsigned int>(b);
  // CompareWithSQL fills these with the place of the difference; this interface returns just equal
  // (1) or not (0).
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
      // An argument that is no live chunk arrives as null; the call is made all the same.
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
    case 5217: {
      Chunk* chunk = static_cast<Chunk*>(handle);
      // After a cancel the caller gets an empty text, not a null pointer, and no analysis is
      // started.
      if (chunk->m_chunklist != nullptr && chunk->m_chunklist->m_cancel != 0) return ptr(empty_string);
      return text_result(GetCodeAnalysisXML(chunk, static_cast<unsigned int>(a), width));
    }
    case 5218: {
      ChunkList* list = static_cast<ChunkList*>(handle);
      if (list->m_cancel != 0) return ptr(empty_string);
      return text_result(GetCodeAnalysisXML(list, static_cast<unsigned int>(a), width));
    }
    case 5460: {
      Chunk* chunk = static_cast<Chunk*>(handle);
      const char* text = ChunkAnalysis(chunk);
      // Widths other than 16 and 32 get the text as it is. For those two the converted copy is
      // stored on the chunk, so the returned pointer remains valid after this call, until the copy
      // is replaced.
      if (width != 16 && width != 32) return ptr(text);
      bool error = false;
      chunk->Texts().m_converted_analysis_text = String(text).UTF8AsUTF(width, &error);
      chunk->process_UTF_error(error);
      return text_result(chunk->Texts().m_converted_analysis_text);
    }
    case 5219: {
      TextArg text(a, width);
      SetCodeAnalysisRuleList(static_cast<ChunkList*>(handle), String(text.or_empty()));
      return 0;
    }
    default:
      return 0;
  }
}

}  // namespace ZK7NS
