// Exported entry points of the library. Every host call enters here and is
// handed to the common call path ZK7_proc with the width of its text.
#include "core/main.h"

namespace ZK7NS {

// Temporary stand-in for the common call path until the application core
// lands: every function number is refused.
long ZK7_proc(int func, void* handle, long long a, long long b, int width)
{
    (void)func; (void)handle; (void)a; (void)b; (void)width;
    return -1;
}

} // namespace ZK7NS

extern "C" {

ZK7_EXPORT long ZK7Proc8(int func, void* handle, long a, long b)
{
    return ZK7NS::ZK7_proc(func, handle, a, b, 0);
}

ZK7_EXPORT long ZK7Proc16(int func, void* handle, long a, long b)
{
    return ZK7NS::ZK7_proc(func, handle, a, b, 16);
}

ZK7_EXPORT long ZK7Proc32(int func, void* handle, long a, long b)
{
    return ZK7NS::ZK7_proc(func, handle, a, b, 32);
}

} // extern "C"
