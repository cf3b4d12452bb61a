// Tests of the platform replacements: performance counter, message text and
// command-line splitting.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <vector>

#include "rusk/rk_sys.h"

using namespace ZK7NSRK;

namespace {

// Checks the counter, the fixed answers, the message box and the command-line splitter. Split
// passes make_args a writable, zero-terminated copy of the line and checks that the returned count
// equals argc and that a null pointer closes argv. It copies the arguments out before a single
// delete[] releases the result.
std::vector<std::string> Split(const char* line) {
  std::string copy(line);
  std::vector<signed char> buf(copy.begin(), copy.end());
  buf.push_back(0);
  int argc = -1;
  signed char** argv = nullptr;
  int n = make_args(buf.data(), &argc, &argv);
  EXPECT_EQ(n, argc);
  std::vector<std::string> out;
  for (int i = 0; i < argc; ++i) out.emplace_back(reinterpret_cast<char*>(argv[i]));
  EXPECT_EQ(argv[argc], nullptr);
  delete[] reinterpret_cast<signed char*>(argv);
  return out;
}

TEST(ShimTest, CounterIsMonotonicMicroseconds) {
  _LARGE_INTEGER freq, a, b;
  EXPECT_TRUE(QueryPerformanceFrequency(&freq));
  EXPECT_EQ(freq.QuadPart, 1000000);
  EXPECT_TRUE(QueryPerformanceCounter(&a));
  for (int i = 0; i < 1000; ++i) {
    QueryPerformanceCounter(&b);
    // Equality is allowed because two readings can fall within the same microsecond.
    ASSERT_GE(b.QuadPart, a.QuadPart);
  }
}

TEST(ShimTest, FixedAnswers) {
  EXPECT_EQ(Beep(440, 100), 0);
  EXPECT_EQ(PerformanceMark(), 0);
  EXPECT_EQ(GetVMSize(), 0u);
  EXPECT_STREQ(GetFormattedMessage(42).data(), "42");
  // The largest 32-bit value must print as unsigned, not as -1.
  EXPECT_STREQ(GetFormattedMessage(4294967295u).data(), "4294967295");
}

// An empty line still yields one argument, the empty program name. Backslashes inside a quoted
// program name are kept.
TEST(ShimTest, CommandLineSplitting) {
  struct Case {
    const char* line;
    std::vector<std::string> args;
  } cases[] = {
      {"", {""}},
      {"prog a b", {"prog", "a", "b"}},
      {"prog   a\t\tb  ", {"prog", "a", "b"}},
      {"prog \"two words\" c", {"prog", "two words", "c"}},
      {"\"C:\\dir x\\prog\" a", {"C:\\dir x\\prog", "a"}},
      {"prog a\\\\\"b c\"", {"prog", "a\\b c"}},      // two backslashes, quote: one backslash, quoted mode
      {"prog a\\\\\\\"b", {"prog", "a\\\"b"}},         // three backslashes, quote: backslash and quote
      {"prog a\\\\b", {"prog", "a\\\\b"}},              // backslashes before a letter stay
      {"prog \"a\"\"b c", {"prog", "a\"b", "c"}},       // doubled quote in quoted mode ends it
      {"prog \"open to the end", {"prog", "open to the end"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Split(c.line), c.args) << c.line;
}

TEST(ShimTest, CountingPassAgreesWithFillingPass) {
  signed char line[] = "prog \"x y\" z\\\"";
  int slots = 0, bytes = 0;
  parse_cmdline(line, nullptr, nullptr, &slots, &bytes);
  // Three arguments and the closing null pointer make 4 slots.
  EXPECT_EQ(slots, 4);
  EXPECT_EQ(bytes, 5 + 4 + 3);  // "prog", "x y", "z\"" with their zero bytes
}

TEST(ShimTest, MessageBoxShowsCaptionAndTextAndWaitsForAKey) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  // The key is put into the pipe beforehand and the writing end closed, so the wait for input
  // cannot block.
  ASSERT_EQ(write(fds[1], "y", 1), 1);
  close(fds[1]);
  int saved = dup(0);
  dup2(fds[0], 0);
  close(fds[0]);
  testing::internal::CaptureStderr();
  int answer = MessageBox(0, "the text", "Caption", 0x30);
  std::string err = testing::internal::GetCapturedStderr();
  dup2(saved, 0);
  close(saved);
  // Reading the pipe to its end may have left stdin marked as ended, which would outlast the
  // restored descriptor.
  clearerr(stdin);
  EXPECT_EQ(answer, 1);
  EXPECT_EQ(err, "\nCaption: the text\n");
}

}  // namespace
