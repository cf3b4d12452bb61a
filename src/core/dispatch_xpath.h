// The dispatcher cases of XPath objects, XPath iterators and parse-info
// items, the chunk and item functions that make iterators, and the
// code-analysis XPath demonstration.
#ifndef ZK7_CORE_DISPATCH_XPATH_H
#define ZK7_CORE_DISPATCH_XPATH_H

namespace ZK7NS {

bool IsXPathFunction(int function);
long Dispatch_xpath(int function, void* handle, long long a, long long b, int width);

}  // namespace ZK7NS

#endif
