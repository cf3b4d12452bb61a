// Dispatcher cases of the document model's objects: shells, chunk lists,
// chunks, messages, tokens, tokenizers, nodes, pieces and snippets, and the
// functions without a handle that make shells or read the model's tables.
#ifndef ZK7_CORE_DISPATCH_MODEL_H
#define ZK7_CORE_DISPATCH_MODEL_H

namespace ZK7NS {

class Shell;

// The model's function numbers as a bit set over 5000..5999, made at
// compile time; the dispatcher asks on every call, so the test is inline.
constexpr int kModelSetFirst = 5000;
constexpr int kModelSetSize = 1000;
struct ModelFunctionSet {
  unsigned long long bits[kModelSetSize / 64 + 1];
};
extern const ModelFunctionSet kModelFunctionSet;

// True when `function` is answered by Dispatch_model.
inline bool IsModelFunction(int function) {
  unsigned int i = static_cast<unsigned int>(function - kModelSetFirst);
  if (i >= static_cast<unsigned int>(kModelSetSize)) return false;
  return (kModelFunctionSet.bits[i / 64] >> (i % 64)) & 1ULL;
}
long Dispatch_model(int function, void* handle, long long a, long long b, int width);

}  // namespace ZK7NS

#endif
