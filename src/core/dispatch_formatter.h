// The dispatcher cases of the formatter: functions on a formatter handle,
// on the built-in formatter and its template constants, the deprecated
// option-source functions of shells and chunk lists, and the chunk's format
// and wrap.
#ifndef ZK7_CORE_DISPATCH_FORMATTER_H
#define ZK7_CORE_DISPATCH_FORMATTER_H

namespace ZK7NS {

bool IsFormatterFunction(int function);
long Dispatch_formatter(int function, void* handle, long long a, long long b, int width);

}  // namespace ZK7NS

#endif
