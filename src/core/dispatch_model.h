// Dispatcher cases of the document model's objects: shells, chunk lists,
// chunks, messages, tokens, tokenizers, nodes, pieces and snippets, and the
// functions without a handle that make shells or read the model's tables.
#ifndef ZK7_CORE_DISPATCH_MODEL_H
#define ZK7_CORE_DISPATCH_MODEL_H

namespace ZK7NS {

class Shell;

// True when `function` is answered by Dispatch_model.
bool IsModelFunction(int function);
long Dispatch_model(int function, void* handle, long long a, long long b, int width);

}  // namespace ZK7NS

#endif
