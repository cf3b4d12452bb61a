// Which argument values the entry points take for addresses: on x86-64 the
// user range, on i386 every 32-bit address, also one a 32-bit long brings
// sign-extended from above 2 GiB (a host thread's objects live there).
#include <gtest/gtest.h>

#include <cstdint>

#include "base/text_arg.h"

namespace {

TEST(PlausibleAddress, ByPointerSize) {
  const long long high32 = static_cast<std::int32_t>(0xf6b5e680u);  // as a 32-bit long brings it
  struct Case {
    long long value;
    unsigned int pointer_size;
    bool plausible;
  } cases[] = {
      {0, 8, false},
      {65535, 8, false},
      {65536, 8, true},
      {(1ll << 47) - 1, 8, true},
      {1ll << 47, 8, false},
      {-1, 8, false},
      {high32, 8, false},
      {0, 4, false},
      {65535, 4, false},
      {0x58101000, 4, true},
      {high32, 4, true},
      {0xf6b5e680ll, 4, true},
      {-65537, 4, true},
      {-65536, 4, false},
      {-1, 4, false},
      {1ll << 32, 4, false},
      {-(1ll << 31) - 1, 4, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ZK7NS::PlausibleAddressFor(c.value, c.pointer_size), c.plausible)
        << c.value << " with " << c.pointer_size << "-byte pointers";
}

}  // namespace
