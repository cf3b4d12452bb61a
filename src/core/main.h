// Entry points of the library and the common call path behind them.
#ifndef ZK7_CORE_MAIN_H
#define ZK7_CORE_MAIN_H

#define ZK7_EXPORT __attribute__((visibility("default")))

extern "C" {
ZK7_EXPORT long ZK7Proc8(int func, void* handle, long a, long b);
ZK7_EXPORT long ZK7Proc16(int func, void* handle, long a, long b);
ZK7_EXPORT long ZK7Proc32(int func, void* handle, long a, long b);
}

namespace ZK7NS {
long ZK7_proc(int func, void* handle, long long a, long long b, int width);
}

#endif
