// Dispatcher cases of the parse-info tree: the root element of a chunk's
// tree (5353, 5354) and the functions on elements (PIE) and attributes (PIA).
#ifndef ZK7_CORE_DISPATCH_PARSEINFO_H
#define ZK7_CORE_DISPATCH_PARSEINFO_H

namespace ZK7NS {

// True when `function` is answered by Dispatch_parseinfo.
bool IsParseInfoFunction(int function);
long Dispatch_parseinfo(int function, void* handle, long long a, long long b, int width);

}  // namespace ZK7NS

#endif
