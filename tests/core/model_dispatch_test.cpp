// The document model through the entry points: shells, chunk lists cut by a
// test splitter registered for the language, chunks, messages, tokenizer
// tokens, deletion, and the neutral result for stale and wrong-typed handles.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/apitrace.h"
#include "core/main.h"
#include "model/chunklist.h"
#include "model/fake_parsers.h"
#include "model/tokenizer.h"

namespace {

using zk7test::FakeParsers;
using zk7test::FakeParserScope;

// Collects the texts of the messages raised during a test, so tests can check that there were
// none, or how many.
std::vector<std::string> g_reports;
int on_message(const void* text, const void*, unsigned int) {
  g_reports.push_back(static_cast<const char*>(text));
  return 6;
}

// Sends a call to the entry point for the width; any width other than 16 or 32, here 0, means the
// 8-bit one. Texts passed in and handed back have to be in that same width.
long call(int width, int fn, const void* h = nullptr, long a = 0, long b = 0) {
  void* handle = const_cast<void*>(h);
  return width == 16 ? ZK7Proc16(fn, handle, a, b) : width == 32 ? ZK7Proc32(fn, handle, a, b) : ZK7Proc8(fn, handle, a, b);
}

// ASCII text in a width, zero-terminated.
struct Arg {
  std::string bytes;
  Arg(const std::string& s, int width) {
    // Copies the first 2, 4 or 1 bytes of a 32-bit value, which gives the right unit where the low
    // byte comes first: "A" becomes 41 00 in 16 bits.
    int unit = width == 16 ? 2 : width == 32 ? 4 : 1;
    for (char c : s) {
      uint32_t u = static_cast<unsigned char>(c);
      bytes.append(reinterpret_cast<const char*>(&u), unit);
    }
    // Four zero bytes end the text in the widest case and so in the others too.
    bytes.append(4, '\0');
  }
  // The address is good only while this object lives and is not changed, so callers keep the Arg
  // in a named variable across the call.
  long ptr() const { return reinterpret_cast<long>(bytes.data()); }
};

// Turns an answer back into a plain string by cutting units down to a char, which suits ASCII
// only. A result of 0 gives empty text, so callers can't tell the two apart. The copy stays good
// after later calls.
std::string text_of(long r, int width) {
  std::string out;
  if (r == 0) return out;
  if (width == 16) {
    for (const uint16_t* q = reinterpret_cast<const uint16_t*>(r); *q; ++q) out += static_cast<char>(*q);
  } else if (width == 32) {
    for (const uint32_t* q = reinterpret_cast<const uint32_t*>(r); *q; ++q) out += static_cast<char>(*q);
  } else {
    out = reinterpret_cast<const char*>(r);
  }
  return out;
}

// The parser scope is a member, so it is in place before SetUp runs and lasts until after
// TearDown. The message callback is installed for the same span.
class ModelDispatch : public ::testing::Test {
 protected:
  void SetUp() override {
    ZK7Proc8(5046, nullptr, reinterpret_cast<long>(&on_message), 0);
    g_reports.clear();
  }
  void TearDown() override { ZK7Proc8(5046, nullptr, 0, 0); }
  FakeParserScope parsers;
};

const int kWidths[] = {0, 16, 32};

TEST_F(ModelDispatch, CutsWalksAndDeletesInEveryWidth) {
  for (int w : kWidths) {
    SCOPED_TRACE(w);
    long shell = call(w, 5005, nullptr, 10);
    ASSERT_NE(shell, 0);
    EXPECT_EQ(call(w, 5139, reinterpret_cast<void*>(shell)), 10);
    Arg script("select 1 from dual;\n  select 2;", w);
    long list = call(w, 5117, reinterpret_cast<void*>(shell), script.ptr());
    ASSERT_NE(list, 0);
    // Cutting happens on demand: the count is 0 until the first chunk is asked for, then 1, and 2
    // once the walk has reached the second.
    EXPECT_EQ(call(w, 5234, reinterpret_cast<void*>(list)), 0);
    long first = call(w, 5201, reinterpret_cast<void*>(list));
    ASSERT_NE(first, 0);
    EXPECT_EQ(call(w, 5234, reinterpret_cast<void*>(list)), 1);
    // The statement's text comes without its terminator, which has its own call below.
    EXPECT_EQ(text_of(call(w, 5321, reinterpret_cast<void*>(first)), w), "select 1 from dual");
    EXPECT_EQ(text_of(call(w, 5332, reinterpret_cast<void*>(first)), w), ";");
    EXPECT_EQ(call(w, 5341, reinterpret_cast<void*>(first)), 1);
    EXPECT_EQ(call(w, 5304, reinterpret_cast<void*>(first)), list);
    long second = call(w, 5301, reinterpret_cast<void*>(first));
    ASSERT_NE(second, 0);
    EXPECT_EQ(text_of(call(w, 5321, reinterpret_cast<void*>(second)), w), "select 2");
    EXPECT_EQ(call(w, 5341, reinterpret_cast<void*>(second)), 2);
    EXPECT_EQ(call(w, 5342, reinterpret_cast<void*>(second)), 3);
    EXPECT_EQ(call(w, 5050, reinterpret_cast<void*>(second)), 22);
    EXPECT_EQ(call(w, 5301, reinterpret_cast<void*>(second)), 0);
    EXPECT_EQ(call(w, 5234, reinterpret_cast<void*>(list)), 2);
    // The list goes before the shell it was made from, an order the other tests keep as well.
    EXPECT_EQ(call(w, 5202, reinterpret_cast<void*>(list)), 0);
    EXPECT_EQ(call(w, 5101, reinterpret_cast<void*>(shell)), 0);
  }
  EXPECT_TRUE(g_reports.empty());
}

TEST_F(ModelDispatch, CountedTextIsCutAtItsCountButNotPastItsEnd) {
  void* shell = reinterpret_cast<void*>(call(0, 5005, nullptr, 10));
  const char* text = "select 1; select 2;";
  // The text has 19 characters. A count of 9 ends right after the first semicolon and gives one
  // chunk; 1000 and -1 both stop at the terminating zero and give two.
  for (long count : {9L, 1000L, -1L}) {
    SCOPED_TRACE(count);
    void* list = reinterpret_cast<void*>(call(0, 5118, shell, reinterpret_cast<long>(text), count));
    ASSERT_NE(list, nullptr);
    int chunks = 0;
    for (long c = call(0, 5201, list); c != 0; c = call(0, 5301, reinterpret_cast<void*>(c))) ++chunks;
    EXPECT_EQ(chunks, count == 9 ? 1 : 2);
    call(0, 5202, list);
  }
  call(0, 5101, shell);
}

TEST_F(ModelDispatch, ShellSettingsInEveryWidth) {
  for (int w : kWidths) {
    SCOPED_TRACE(w);
    void* shell = reinterpret_cast<void*>(call(w, 5005, nullptr, 10));
    ASSERT_NE(shell, nullptr);
    // A terminator longer than 100 characters is shortened to 100, counted in characters and not
    // bytes, as the wide runs show.
    Arg long_term(std::string(150, '#'), w);
    call(w, 5104, shell, long_term.ptr());
    EXPECT_EQ(text_of(call(w, 5107, shell), w), std::string(100, '#'));
    // Just the first character of the prefix is kept, and a null argument clears it.
    Arg prefix(":x", w);
    call(w, 5110, shell, prefix.ptr());
    EXPECT_EQ(text_of(call(w, 5111, shell), w), ":");
    call(w, 5110, shell, 0);
    EXPECT_EQ(text_of(call(w, 5111, shell), w), "");
    Arg backquote("`", w);
    std::string before = text_of(call(w, 5109, shell), w);
    // A backquote is not accepted for this setting, so the earlier value has to remain.
    call(w, 5106, shell, backquote.ptr());
    EXPECT_EQ(text_of(call(w, 5109, shell), w), before);
    call(w, 5163, shell, 1);
    EXPECT_EQ(call(w, 5157, shell), 1);
    call(w, 5113, shell, 0x1234);
    EXPECT_EQ(call(w, 5114, shell), 0x1234);
    // Oracle does not keep all white space.
    call(w, 5184, shell, 1);
    EXPECT_EQ(call(w, 5185, shell), 0);
    // Without a script no list is made, so there is nothing to delete here.
    EXPECT_EQ(call(w, 5117, shell, 0), 0);
    call(w, 5101, shell);
  }
}

TEST_F(ModelDispatch, ParseMessagesAndCancelFlag) {
  void* shell = reinterpret_cast<void*>(call(0, 5005, nullptr, 10));
  Arg script("select 1 from dual; select 2;", 0);
  void* list = reinterpret_cast<void*>(call(0, 5117, shell, script.ptr()));
  void* chunk = reinterpret_cast<void*>(call(0, 5201, list));
  ASSERT_NE(chunk, nullptr);
  // The deep parser is made by the first parse; the fake is set up before it.
  static_cast<ZK7NS::ChunkList*>(list)->CreateStandardDeepParser();
  // The fake's settings are shared through this pointer, which has to be set before the test can
  // tell the parser to fail.
  ASSERT_NE(FakeParsers::standard, nullptr);
  FakeParsers::standard->error_message = true;
  FakeParsers::standard->result = false;
  EXPECT_EQ(call(0, 5336, chunk), 0);
  EXPECT_EQ(call(0, 5425, chunk), 1);
  EXPECT_EQ(call(0, 5337, chunk), 1);
  // The message belongs to the chunk's parse, so it is examined here, before the chunk is deleted
  // further down.
  void* msg = reinterpret_cast<void*>(call(0, 5308, chunk));
  ASSERT_NE(msg, nullptr);
  EXPECT_EQ(call(0, 5415, msg), 1);
  EXPECT_EQ(call(0, 5401, msg), 0);
  // Without an end position the end is the start.
  EXPECT_EQ(call(0, 5422, msg), call(0, 5403, msg));
  EXPECT_EQ(call(0, 5424, msg), call(0, 5405, msg));

  // While canceling, a parse answers 0; clearing the flag gives the
  // parse's own answer again.
  void* second = reinterpret_cast<void*>(call(0, 5301, chunk));
  ASSERT_NE(second, nullptr);
  // The fake is told to succeed again, so the 0 answered during canceling can come only from the
  // flag. The same chunk then parses with 1 once the flag is cleared.
  FakeParsers::standard->result = true;
  FakeParsers::standard->error_message = false;
  call(0, 5026, list);
  EXPECT_EQ(call(0, 5336, second), 0);
  call(0, 5027, list);
  EXPECT_EQ(call(0, 5336, second), 1);

  // Settings of the list.
  call(0, 5262, list, 0x1234);
  EXPECT_EQ(call(0, 5263, list), 0x1234);
  // A number far past the two chunks gives 0 and leaves the count alone.
  EXPECT_EQ(call(0, 5221, list, 999999), 0);
  EXPECT_EQ(call(0, 5234, list), 2);
  // Deleting a single chunk also takes it out of its list, so the count falls from 2 to 1 and the
  // list can still be deleted as a whole.
  call(0, 5305, chunk);
  EXPECT_EQ(call(0, 5234, list), 1);
  call(0, 5202, list);
  call(0, 5101, shell);
}

TEST_F(ModelDispatch, TokenizerTokensWalkInEveryWidth) {
  for (int w : kWidths) {
    SCOPED_TRACE(w);
    void* shell = reinterpret_cast<void*>(call(w, 5005, nullptr, 10));
    void* tkz = reinterpret_cast<void*>(call(w, 5511, shell));
    ASSERT_NE(tkz, nullptr);
    Arg line("select a from t", w);
    // Here 0 is the answer of a call that worked: the tokens are there right after it.
    EXPECT_EQ(call(w, 5513, tkz, line.ptr(), 0), 0);
    std::vector<std::string> texts;
    long first = call(w, 5515, tkz);
    ASSERT_NE(first, 0);
    EXPECT_EQ(call(w, 5503, reinterpret_cast<void*>(first)), static_cast<long>(ZK7NS::RPT_SELECT));
    // The first token has nothing before it, so the backward step gives 0, just as the forward
    // walk ends on 0.
    EXPECT_EQ(call(w, 5502, reinterpret_cast<void*>(first)), 0);
    for (long t = first; t != 0; t = call(w, 5501, reinterpret_cast<void*>(t)))
      texts.push_back(text_of(call(w, 5504, reinterpret_cast<void*>(t)), w));
    // The blanks between words produce no tokens of their own.
    EXPECT_EQ(texts, (std::vector<std::string>{"select", "a", "from", "t"}));
    call(w, 5512, tkz);
    call(w, 5101, shell);
  }
}

TEST_F(ModelDispatch, StaleAndWrongTypedHandlesGetTheNeutralResult) {
  void* shell = reinterpret_cast<void*>(call(0, 5005, nullptr, 10));
  Arg script("select 1;", 0);
  void* list = reinterpret_cast<void*>(call(0, 5117, shell, script.ptr()));
  // A shell where a chunk list is expected, a list where a chunk is expected.
  EXPECT_EQ(call(0, 5201, shell), 0);
  EXPECT_EQ(text_of(call(0, 5321, list), 0), "");
  // Two wrong handles, two messages: each refused call reports once and returns its neutral result
  // without stopping the program.
  EXPECT_EQ(g_reports.size(), 2u);
  call(0, 5202, list);
  call(0, 5101, shell);
}

TEST_F(ModelDispatch, TraceDetailBlocksShowTheModelObjects) {
  void* shell = reinterpret_cast<void*>(call(0, 5005, nullptr, 10));
  Arg script("select 'it''s';", 0);
  void* list = reinterpret_cast<void*>(call(0, 5117, shell, script.ptr()));
  // Fetching the chunk makes the list cut it, which the chunk_count of 1 checked below relies on.
  void* chunk = reinterpret_cast<void*>(call(0, 5201, list));
  ASSERT_NE(chunk, nullptr);
  std::string out, last;
  ZK7NS::ApiTrace::format_arg(out, "HANDLE", 102, reinterpret_cast<long>(shell), last, 0);
  EXPECT_NE(out.find("\n\t\t\t- language 10  "), std::string::npos) << out;
  EXPECT_NE(out.find("\n\t\t\t- terminator_string ';'"), std::string::npos) << out;
  EXPECT_NE(out.find("\n\t\t\t- commented_batch_terminator_enabled '"), std::string::npos) << out;
  // Emptied so that the checks on the chunk can't be met by lines left over from the shell.
  out.clear();
  ZK7NS::ApiTrace::format_arg(out, "HANDLE", 104, reinterpret_cast<long>(chunk), last, 0);
  char owner[64];
  // The trace shows the low 32 bits of an address as eight hex digits, so the expected text is cut
  // down the same way.
  snprintf(owner, sizeof owner, "[chunklist 0x%8.8x]", static_cast<unsigned int>(reinterpret_cast<uintptr_t>(list)));
  EXPECT_NE(out.find(owner), std::string::npos) << out;
  EXPECT_NE(out.find("\n\t\t\t- actual terminator ';'"), std::string::npos) << out;
  // The 14 characters are "select 'it''s'" without its semicolon. The doubled quote counts as two,
  // since the size is that of the script text.
  EXPECT_NE(out.find("\n\t\t\t- text_size 14"), std::string::npos) << out;
  EXPECT_NE(out.find("\n\t\t\t- chunk_count 1"), std::string::npos) << out;
  call(0, 5202, list);
  call(0, 5101, shell);
}

// A language without parsers makes lists that cut nothing.
TEST(ModelDispatchNoParsers, LanguageWithoutParsersCutsNothing) {
  // The registration is shared by the whole process, so the earlier creator is kept here and put
  // back at the end for the tests that follow.
  ZK7NS::LanguageParserCreator saved = ZK7NS::RegisterLanguageParsers(60, nullptr);
  void* shell = reinterpret_cast<void*>(ZK7Proc8(5005, nullptr, 60, 0));
  ASSERT_NE(shell, nullptr);
  void* list = reinterpret_cast<void*>(ZK7Proc8(5117, shell, reinterpret_cast<long>("select 1;"), 0));
  ASSERT_NE(list, nullptr);
  // The shell and the list are still made without parsers; the list just stays empty, with no
  // first chunk and a count of 0.
  EXPECT_EQ(ZK7Proc8(5201, list, 0, 0), 0);
  EXPECT_EQ(ZK7Proc8(5234, list, 0, 0), 0);
  ZK7Proc8(5202, list, 0, 0);
  ZK7Proc8(5101, shell, 0, 0);
  ZK7NS::RegisterLanguageParsers(60, saved);
}

}  // namespace
