// Entry points of the library and the common call path behind them.
#ifndef ZK7_CORE_MAIN_H
#define ZK7_CORE_MAIN_H

#define ZK7_EXPORT __attribute__((visibility("default")))

#include "base/text_width.h"  // empty_string

extern "C" {
ZK7_EXPORT long ZK7Proc8(int func, void* handle, long a, long b);
ZK7_EXPORT long ZK7Proc16(int func, void* handle, long a, long b);
ZK7_EXPORT long ZK7Proc32(int func, void* handle, long a, long b);
}

namespace ZK7NS {

long ZK7_proc(int func, void* handle, long long a, long long b, int width);
// The dispatcher: one case per function number; -1 for a number without one.
long proc_body(long func, void* handle, long long a, long long b, int width);
// Neutral result of a refused call of `func`.
const void* APItype_returnval(int func);

}  // namespace ZK7NS

#endif
