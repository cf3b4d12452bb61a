// The address checker's marks for memory that the rusk heaps carve
// themselves: RK_ASAN where the build has the checker, RK_POISON and
// RK_UNPOISON to make a range unaddressable or addressable again (nothing
// in other builds).
#ifndef ZK7_RUSK_RK_ASAN_H
#define ZK7_RUSK_RK_ASAN_H

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define RK_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)  // clang's way of saying it
#define RK_ASAN 1
#endif
#endif

#if defined(RK_ASAN)
extern "C" void __asan_poison_memory_region(void const volatile* addr, size_t size);
extern "C" void __asan_unpoison_memory_region(void const volatile* addr, size_t size);
#define RK_POISON(addr, size) __asan_poison_memory_region((addr), (size))
#define RK_UNPOISON(addr, size) __asan_unpoison_memory_region((addr), (size))
#else
#define RK_POISON(addr, size) ((void)(addr), (void)(size))
#define RK_UNPOISON(addr, size) ((void)(addr), (void)(size))
#endif

#endif  // ZK7_RUSK_RK_ASAN_H
