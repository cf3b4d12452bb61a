// Arguments that the API table types as handles pass the entry point's guard
// check before any function reads them: a live object of another type, a
// deleted object or memory that holds no object gives the function's neutral
// result and the handle-check message, whether the runtime checker is on or
// off. Driven by the table: every row with a handle-typed argument is called.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/api_table.h"
#include "base/guard.h"
#include "core/main.h"

namespace {

using ZK7NS::g_api_rows;

std::vector<std::string> g_reports;
int on_message(const void* text, const void*, unsigned int) {
  g_reports.push_back(static_cast<const char*>(text));
  return 6;
}

bool reported(const std::string& part) {
  for (const std::string& r : g_reports)
    if (r.find(part) != std::string::npos) return true;
  return false;
}

bool handle_typed(int type) { return type > ZK7NS::HT_NULL && type <= ZK7NS::HT_PIN; }

long call(int fn, void* h, long a = 0, long b = 0) { return ZK7Proc8(fn, h, a, b); }
void* as_handle(long v) { return reinterpret_cast<void*>(v); }

// One object of each handle type the rows need, made through the API.
class ArgumentGuard : public ::testing::Test {
 protected:
  void SetUp() override {
    call(5046, nullptr, reinterpret_cast<long>(&on_message));
    shell = as_handle(call(5005, nullptr, 10));
    ASSERT_NE(shell, nullptr);
    list = as_handle(call(5117, shell, reinterpret_cast<long>("select a from dual;\n")));
    ASSERT_NE(list, nullptr);
    chunk = as_handle(call(5201, list));
    ASSERT_NE(chunk, nullptr);
    piece = as_handle(call(5375, chunk, reinterpret_cast<long>("select a from dual"), 0));
    ASSERT_NE(piece, nullptr);
    formatter = as_handle(call(5051, nullptr));
    ASSERT_NE(formatter, nullptr);
    xpath = as_handle(call(5901, shell));
    ASSERT_NE(xpath, nullptr);
    call(5903, xpath, reinterpret_cast<long>("//*"), 0);
    call(5312, chunk, 32);  // a parse-info version, for the iterators
    iterator = as_handle(call(5086, chunk, reinterpret_cast<long>(xpath)));
    ASSERT_NE(iterator, nullptr);
    item = as_handle(call(5197, iterator));
    ASSERT_NE(item, nullptr);
    g_reports.clear();
  }
  void TearDown() override {
    call(5021, nullptr, 0, 0);
    if (xpath != nullptr) call(5193, xpath);
    call(5202, list);
    call(5101, shell);
    call(5046, nullptr, 0);
  }

  void* handle_of(int type) const {
    switch (type) {
      case ZK7NS::HT_SHL: return shell;
      case ZK7NS::HT_CLS: return list;
      case ZK7NS::HT_CHK: return chunk;
      case ZK7NS::HT_PCE: return piece;
      case ZK7NS::HT_FMT: return formatter;
      case ZK7NS::HT_XPO: return xpath;
      case ZK7NS::HT_XPI: return iterator;
      case ZK7NS::HT_PIN: return item;
      default: return nullptr;
    }
  }

  // Calls every row with a handle-typed argument with `wrong` in that
  // argument; each call must give the neutral result and a report that
  // contains `message` (with the expected type's short name appended when
  // `with_expected`). Returns the number of calls made.
  int call_every_row(void* wrong, const std::string& message, bool with_expected) {
    int calls = 0;
    for (int i = 0; g_api_rows[i].number != 0; ++i) {
      const ZK7NS::ApiFunctionRow& row = g_api_rows[i];
      for (int which = 1; which <= 2; ++which) {
        int type = which == 1 ? row.arg_a_type : row.arg_b_type;
        if (!handle_typed(type)) continue;
        SCOPED_TRACE(std::to_string(row.number) + (which == 1 ? " a" : " b"));
        void* own = handle_of(ZK7NS::ApiExpectedHandleType(row.number));
        EXPECT_NE(own, nullptr) << "no object of the type the function expects";
        long arg = reinterpret_cast<long>(wrong);
        g_reports.clear();
        long r = call(row.number, own, which == 1 ? arg : 0, which == 2 ? arg : 0);
        EXPECT_EQ(r, reinterpret_cast<long>(ZK7NS::APItype_returnval(row.number)));
        std::string expected = message;
        if (with_expected) expected += ZK7NS::GetApiTypeString(type);
        EXPECT_TRUE(reported(expected)) << expected;
        ++calls;
      }
    }
    return calls;
  }

  void* shell = nullptr;
  void* list = nullptr;
  void* chunk = nullptr;
  void* piece = nullptr;
  void* formatter = nullptr;
  void* xpath = nullptr;
  void* iterator = nullptr;
  void* item = nullptr;
};

TEST_F(ArgumentGuard, LiveObjectOfAnotherTypeIsRefusedInEveryRow) {
  for (int on = 0; on <= 1; ++on) {
    SCOPED_TRACE(on ? "checker on" : "checker off");
    call(5021, nullptr, 0, on);
    // A shell stands in for a formatter, a chunk, a piece, an XPath object.
    int calls = call_every_row(shell, "passed to API points to an object of unexpected type SHL, expecting type ", true);
    EXPECT_GE(calls, 13);
    // Nothing was written into the shell.
    EXPECT_EQ(call(5139, shell), 10);
  }
}

TEST_F(ArgumentGuard, MemoryThatHoldsNoObjectAndMinusOneAreRefused) {
  alignas(16) static char zeros[256] = {};
  for (int on = 0; on <= 1; ++on) {
    SCOPED_TRACE(on ? "checker on" : "checker off");
    call(5021, nullptr, 0, on);
    call_every_row(zeros, "passed to API is NOT of any known ZK7 object type.", false);
    call_every_row(as_handle(-1), "(integer value -1) is never valid.", false);
  }
}

TEST_F(ArgumentGuard, DeletedObjectIsRefusedWhileTheCheckerKeepsItsMemory) {
  call(5021, nullptr, 0, 1);
  void* gone = as_handle(call(5005, nullptr, 10));
  ASSERT_NE(gone, nullptr);
  call(5101, gone);
  call_every_row(gone, "seems to point to a deleted ZK7 object of type SHL", false);
}

// The check refuses only what is wrong: a null argument and a live one of
// the right type reach the function.
TEST_F(ArgumentGuard, NullAndRightlyTypedArgumentsPass) {
  const char* with_builtin = reinterpret_cast<const char*>(call(5314, chunk, 0));
  EXPECT_NE(std::string(with_builtin), "");
  const char* with_handle = reinterpret_cast<const char*>(call(5314, chunk, reinterpret_cast<long>(formatter)));
  EXPECT_NE(std::string(with_handle), "");
  EXPECT_EQ(call(5378, chunk, reinterpret_cast<long>(chunk), 0), 1);
  EXPECT_NE(call(5086, chunk, reinterpret_cast<long>(xpath)), 0);
  EXPECT_TRUE(g_reports.empty()) << g_reports.front();
}

}  // namespace
