// The runtime checker's store of kept objects released while objects are
// being taken apart: with a low store limit the release happens inside the
// deletion of shells, chunk lists, chunks and tokenizers and must never free
// an object whose deletion is still running (the sanitizers catch that).
// Handles of objects whose memory went with their chunk's heap are never read.
#include <gtest/gtest.h>

#include <string>

#include "core/handlecheck.h"
#include "core/main.h"

namespace {

int quiet(const void*, const void*, unsigned int) { return 6; }

long call(int fn, void* h = nullptr, long a = 0, long b = 0) { return ZK7Proc8(fn, h, a, b); }
void* handle(long r) { return reinterpret_cast<void*>(r); }

// Oracle statements with faults and a block, so that chunks own chunker and
// syntax messages, tokens and pieces.
const char kScript[] =
    "select a, b from t where a = 1;\n"
    "select from where;\n"
    "create table x (a number(5), b varchar2(10));\n"
    "begin\n  update t set a = 2 where b = 'x';\n  if a then null; end if;\nend;\n/\n"
    "insert into t values (1, 'it''s';\n"
    "delete t where;\n";

class CheckerStore : public ::testing::TestWithParam<unsigned long> {
 protected:
  void SetUp() override {
    call(5046, nullptr, reinterpret_cast<long>(&quiet));
    ZK7NS::RuntimeChecker::Instance()->SetDeadLimit(GetParam());
    call(5021, nullptr, 0, 1);
  }
  void TearDown() override {
    call(5021, nullptr, 0, 0);
    ZK7NS::RuntimeChecker::Instance()->SetDeadLimit(ZK7NS::RuntimeChecker::DEAD_LIMIT);
    call(5046, nullptr, 0);
  }

  // A list over the script with every chunk deep-parsed and its first
  // message and token handed out.
  void* parsed_list(void* shell) {
    void* list = handle(call(5117, shell, reinterpret_cast<long>(kScript)));
    EXPECT_NE(list, nullptr);
    int chunks = 0;
    for (void* c = handle(call(5201, list)); c != nullptr; c = handle(call(5301, c))) {
      ++chunks;
      call(5336, c);
      call(5308, c);
      call(5309, c);
    }
    EXPECT_GE(chunks, 5);
    return list;
  }
};

TEST_P(CheckerStore, ReleasedInsideDeletionsFreesNoObjectStillBeingDeleted) {
  ZK7NS::RuntimeChecker* rc = ZK7NS::RuntimeChecker::Instance();
  unsigned long releases = rc->DeadReleases();
  void* shell = handle(call(5005, nullptr, 10));
  ASSERT_NE(shell, nullptr);
  for (int round = 0; round < 3; ++round) {
    // Whole lists (each chunk deleted inside the list's deletion).
    call(5202, parsed_list(shell));
    // Single chunks (messages, pieces and tokens deleted inside), then the rest.
    void* list = parsed_list(shell);
    void* second = handle(call(5301, handle(call(5201, list))));
    ASSERT_NE(second, nullptr);
    call(5305, second);
    call(5305, handle(call(5201, list)));
    call(5202, list);
    // A tokenizer deletes its private list inside its own deletion.
    void* tkz = handle(call(5511, shell));
    ASSERT_NE(tkz, nullptr);
    call(5513, tkz, reinterpret_cast<long>("select a from t where b = 'x'"), 0);
    call(5515, tkz);
    call(5512, tkz);
  }
  call(5101, shell);
  EXPECT_GT(rc->DeadReleases(), releases + 2);
}

// A limit below any object (every deletion releases the store first), one of
// a few objects and one of a few lists.
INSTANTIATE_TEST_SUITE_P(Limits, CheckerStore, ::testing::Values(1ul, 2000ul, 20000ul));

// A token's memory goes with its chunk's heap; a later call with its handle,
// even to a function that takes none, is refused without reading it.
TEST(CheckerReleasedHandles, ATokenOfADeletedListIsNeverRead) {
  call(5046, nullptr, reinterpret_cast<long>(&quiet));
  call(5021, nullptr, 0, 1);
  void* shell = handle(call(5005, nullptr, 10));
  void* list = handle(call(5117, shell, reinterpret_cast<long>("select a from t;")));
  void* chunk = handle(call(5201, list));
  call(5336, chunk);
  void* token = handle(call(5309, chunk));
  ASSERT_NE(token, nullptr);
  call(5202, list);
  call(5003, token);  // takes no handle
  EXPECT_EQ(call(5503, token), call(5503, nullptr));
  call(5101, shell);
  call(5021, nullptr, 0, 0);
  call(5046, nullptr, 0);
}

// Tokens a new parse dropped from the chunk's list still live in its heap;
// their registrations go with the heap too.
TEST(CheckerReleasedHandles, ATokenOfAnEarlierParseIsNeverReadOnceItsListIsDeleted) {
  call(5046, nullptr, reinterpret_cast<long>(&quiet));
  call(5021, nullptr, 0, 1);
  void* shell = handle(call(5005, nullptr, 10));
  void* list = handle(call(5117, shell, reinterpret_cast<long>("select a from t where b = 1;")));
  void* chunk = handle(call(5201, list));
  call(5336, chunk);
  void* earlier = handle(call(5309, chunk));
  ASSERT_NE(earlier, nullptr);
  call(5389, chunk);  // parses again: new tokens
  call(5202, list);
  EXPECT_EQ(call(5503, earlier), call(5503, nullptr));
  call(5101, shell);
  call(5021, nullptr, 0, 0);
  call(5046, nullptr, 0);
}

}  // namespace

// Parse info is the same whether the runtime checker watches its elements
// (attributes held as objects from the start) or not: a refused statement's
// expected tokens keep their values.
TEST(CheckerParseInfo, WatchedTreesWriteWhatUnwatchedOnesWrite) {
  call(5046, nullptr, reinterpret_cast<long>(&quiet));
  std::string xml[2];
  for (int watched = 0; watched < 2; ++watched) {
    call(5021, nullptr, 0, watched);
    void* shell = handle(call(5005, nullptr, 10));
    ASSERT_NE(shell, nullptr);
    call(5121, shell, call(5122, nullptr, 10));  // the highest generated version
    void* list = handle(call(5117, shell, reinterpret_cast<long>("select a from t where;\n")));
    ASSERT_NE(list, nullptr);
    void* chunk = handle(call(5201, list));
    ASSERT_NE(chunk, nullptr);
    call(5336, chunk);
    long r = call(5313, chunk, 0);
    ASSERT_NE(r, 0);
    ASSERT_NE(r, -1);
    xml[watched] = reinterpret_cast<const char*>(r);
    call(5202, list);
    call(5101, shell);
  }
  call(5021, nullptr, 0, 0);
  call(5046, nullptr, 0);
  EXPECT_NE(xml[0].find("<EXPECTED_TOKEN value=\""), std::string::npos) << xml[0];
  EXPECT_EQ(xml[1], xml[0]);
}
