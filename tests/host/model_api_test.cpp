// Shells and chunk lists through the shipped library's entry points, each
// test in a child process that loads the library afresh.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "leakcheck/leak_check.h"

namespace {

typedef long (*ProcFn)(int, void*, long, long);

std::vector<std::string> g_texts;
int on_message(const void* text, const void*, unsigned int) {
  g_texts.push_back(static_cast<const char*>(text));
  return 6;
}

int g_fail = 0;
#define CHILD_CHECK(cond)                                                      \
  do {                                                                         \
    if (!(cond)) {                                                             \
      fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond); \
      ++g_fail;                                                                \
    }                                                                          \
  } while (0)

void in_child(const std::function<void(ProcFn)>& body) {
  fflush(stdout);
  fflush(stderr);
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    void* h = dlopen(ZK7_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (h == nullptr) _exit(3);
    ProcFn p8 = reinterpret_cast<ProcFn>(dlsym(h, "ZK7Proc8"));
    if (p8 == nullptr) _exit(4);
    p8(5046, nullptr, reinterpret_cast<long>(&on_message), 0);
    body(p8);
    // The child ends like a host: clean-up, then no block may be left.
    int leaks = zk7leak::cleanup_and_check(p8);
    fflush(stderr);
    _exit(g_fail == 0 && leaks == 0 ? 0 : 1);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status)) << "child crashed";
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

bool reported(const std::string& part) {
  for (const std::string& t : g_texts)
    if (t.find(part) != std::string::npos) return true;
  return false;
}

TEST(ModelApi, DeletedListAndShellGiveTheNeutralResultAndAReport) {
  char dir[] = "/tmp/zk7modelXXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  std::string log = std::string(dir) + "/check.txt";
  in_child([&](ProcFn p) {
    p(5021, nullptr, reinterpret_cast<long>(log.c_str()), 1);
    void* shell = reinterpret_cast<void*>(p(5005, nullptr, 60, 0));
    CHILD_CHECK(shell != nullptr);
    void* list = reinterpret_cast<void*>(p(5117, shell, reinterpret_cast<long>("select 1;"), 0));
    CHILD_CHECK(list != nullptr);
    CHILD_CHECK(p(5233, list, 0, 0) == 60);
    CHILD_CHECK(p(5202, list, 0, 0) == 0);
    g_texts.clear();
    CHILD_CHECK(p(5234, list, 0, 0) == 0);
    CHILD_CHECK(reported("seems to point to a deleted ZK7 object of type CLS."));
    // A shell handle where a chunk is expected.
    g_texts.clear();
    CHILD_CHECK(p(5302, shell, 0, 0) == 0);
    CHILD_CHECK(reported("unexpected type SHL, expecting type CHK."));
    p(5101, shell, 0, 0);
    g_texts.clear();
    CHILD_CHECK(p(5139, shell, 0, 0) == 0);
    CHILD_CHECK(reported("seems to point to a deleted ZK7 object of type SHL."));
  });
  remove(log.c_str());
  rmdir(dir);
}

TEST(ModelApi, OracleChunksAreCutParsedAndTheirTokensWalked) {
  in_child([&](ProcFn p) {
    void* shell = reinterpret_cast<void*>(p(5005, nullptr, 10, 0));
    const char* script = "select a from t;\nselect b from u;";
    void* list = reinterpret_cast<void*>(p(5117, shell, reinterpret_cast<long>(script), 0));
    void* chunk = reinterpret_cast<void*>(p(5201, list, 0, 0));
    CHILD_CHECK(chunk != nullptr);
    if (chunk == nullptr) return;
    CHILD_CHECK(p(5302, chunk, 0, 0) == 140);  // Select
    p(5336, chunk, 0, 0);
    std::vector<std::string> texts;
    // Tokens that autocompletion injects have no text; the script's own
    // tokens come in their order.
    for (long t = p(5309, chunk, 0, 0); t != 0 && texts.size() < 20; t = p(5501, reinterpret_cast<void*>(t), 0, 0))
      if (p(5508, reinterpret_cast<void*>(t), 0, 0) != 0)
        texts.push_back(reinterpret_cast<const char*>(p(5504, reinterpret_cast<void*>(t), 0, 0)));
    CHILD_CHECK((texts == std::vector<std::string>{"select", "a", "from", "t"}));
    void* second = reinterpret_cast<void*>(p(5301, chunk, 0, 0));
    CHILD_CHECK(second != nullptr && p(5341, second, 0, 0) == 2);
    CHILD_CHECK(p(5301, second, 0, 0) == 0);
    p(5202, list, 0, 0);
    p(5101, shell, 0, 0);
  });
}

TEST(ModelApi, TokenChunkAndMessageOfADeletedListAreRefused) {
  char dir[] = "/tmp/zk7modelXXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  std::string log = std::string(dir) + "/check.txt";
  in_child([&](ProcFn p) {
    p(5021, nullptr, reinterpret_cast<long>(log.c_str()), 1);
    void* shell = reinterpret_cast<void*>(p(5005, nullptr, 10, 0));
    void* list = reinterpret_cast<void*>(p(5117, shell, reinterpret_cast<long>("select a from t;"), 0));
    void* chunk = reinterpret_cast<void*>(p(5201, list, 0, 0));
    CHILD_CHECK(chunk != nullptr);
    if (chunk == nullptr) return;
    p(5336, chunk, 0, 0);
    void* token = reinterpret_cast<void*>(p(5309, chunk, 0, 0));
    void* message = reinterpret_cast<void*>(p(5308, chunk, 0, 0));
    CHILD_CHECK(token != nullptr);
    p(5202, list, 0, 0);
    g_texts.clear();
    // The token's memory went with its chunk's heap: refused unread.
    CHILD_CHECK(p(5503, token, 0, 0) == 0);
    CHILD_CHECK(reported("seems to point to a deleted ZK7 object of type TOK."));
    CHILD_CHECK(p(5341, chunk, 0, 0) == 0);
    if (message != nullptr) CHILD_CHECK(p(5403, message, 0, 0) == 0);
    CHILD_CHECK(!g_texts.empty());
    p(5101, shell, 0, 0);
  });
  remove(log.c_str());
  rmdir(dir);
}

}  // namespace
