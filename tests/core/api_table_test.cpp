// The API function rows and the two indexes over the function numbers.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "core/api_table.h"

namespace ZK7NS {
namespace {

// The rows are not sorted by number: 5220 stands third and 5042 last. A lookup by number therefore
// goes through an index and cannot search the table by halves.
TEST(ApiTable, HoldsTheRowsThenTheEndRow) {
  EXPECT_EQ(g_api_rows[0].number, 5000);
  EXPECT_EQ(g_api_rows[1].number, 5001);
  EXPECT_EQ(g_api_rows[2].number, 5220);
  EXPECT_EQ(g_api_rows[API_ROW_COUNT - 1].number, 5042);
  // The end row sits at index API_ROW_COUNT, so the count leaves it out and loops that stop below
  // the count do not meet it. Its types are -1, not 0.
  const ApiFunctionRow& end = g_api_rows[API_ROW_COUNT];
  EXPECT_EQ(end.number, 0);
  EXPECT_EQ(end.name, nullptr);
  EXPECT_EQ(end.result_type, -1);
  EXPECT_EQ(end.arg_a_type, -1);
  EXPECT_EQ(end.arg_b_type, -1);
  EXPECT_EQ(end.category, 0);
  EXPECT_EQ(end.invocation_count, 0);
  EXPECT_EQ(end.threshold, 0);
}

TEST(ApiTable, NumbersAreUniqueAndNamesHaveTheApiPrefix) {
  std::set<int> numbers;
  for (int i = 0; i < API_ROW_COUNT; ++i) {
    const ApiFunctionRow& row = g_api_rows[i];
    EXPECT_GE(row.number, API_FIRST_NUMBER);
    EXPECT_LE(row.number, API_LAST_NUMBER);
    // insert() reports false in second when the number is already in the set, so a repeated number
    // fails at its second row.
    EXPECT_TRUE(numbers.insert(row.number).second) << row.number;
    // A null name has to end the test here, because strncmp below would read through it.
    ASSERT_NE(row.name, nullptr);
    EXPECT_EQ(std::strncmp(row.name, "ZK7_", 4), 0) << row.number;
    EXPECT_EQ(row.invocation_count, 0);
  }
}

// The check runs from the numbers to the rows. Each index is bounded first, since it is then used
// to read the table, and the bound also keeps it off the end row.
TEST(ApiTable, RowIndexPointsBackToEveryRowButTheFirst) {
  int indexed = 0;
  for (int n = API_FIRST_NUMBER; n <= API_LAST_NUMBER; ++n) {
    int index = hcindex_base5000[n - API_FIRST_NUMBER];
    ASSERT_GE(index, 0);
    ASSERT_LT(index, API_ROW_COUNT);
    // Index 0 means "no row", yet it is also the place of the row for 5000. That row can therefore
    // not be reached through this index, and ApiRowOf(5000) gives null.
    if (index == 0)
      continue;
    EXPECT_EQ(g_api_rows[index].number, n);
    ++indexed;
  }
  // Each index found leads to a row with its own number, so no row is counted twice. Reaching one
  // less than the row count thus proves that every row but the first is indexed.
  EXPECT_EQ(indexed, API_ROW_COUNT - 1);
}

TEST(ApiTable, HandleIndexCoversExactlyTheRowsExceptTwoObsoleteOnes) {
  std::set<int> with_row;
  for (int i = 0; i < API_ROW_COUNT; ++i)
    with_row.insert(g_api_rows[i].number);
  for (int n = API_FIRST_NUMBER; n <= API_LAST_NUMBER; ++n) {
    int type = APItype_base5000[n - API_FIRST_NUMBER];
    // Comparing for equality catches both directions: a row without a handle type, and a handle
    // type for a number without a row. 5135 and 5244 have rows but must read 0.
    bool expected = with_row.count(n) && n != 5135 && n != 5244;
    EXPECT_EQ(type != 0, expected) << n;
    if (type != 0) {
      EXPECT_GE(type, 101) << n;
      EXPECT_LE(type, 119) << n;
    }
  }
  // The two obsolete numbers are known by name but expect no handle type, so a handle type of 0
  // does not prove that the row is absent.
  EXPECT_EQ(ApiExpectedHandleType(5135), 0);
  EXPECT_EQ(ApiExpectedHandleType(5244), 0);
  EXPECT_NE(ApiRowOf(5135), nullptr);
  EXPECT_NE(ApiRowOf(5244), nullptr);
}

TEST(ApiTable, ExpectedHandleTypes) {
  struct Case { int number; int handle; };
  // The number's range does not settle the handle type: 5200 takes API_VT_FMT while 5201 takes
  // API_VT_CLS. API_VT_NULL is a nonzero code of its own, which 5000 has although its row cannot
  // be looked up. 0 is left for numbers with no entry, both gaps such as 5012 and values outside
  // the range such as 4999, 10000 and -1.
  const Case cases[] = {
    {5000, API_VT_NULL}, {5005, API_VT_NULL}, {5040, API_VT_NULL}, {5041, API_VT_GUI},
    {5101, API_VT_SHL}, {5112, API_VT_SHL}, {5511, API_VT_SHL},
    {5201, API_VT_CLS}, {5242, API_VT_CLS}, {9001, API_VT_CLS},
    {5336, API_VT_CHK}, {5399, API_VT_CHK}, {5401, API_VT_MSG}, {5501, API_VT_TOK},
    {5512, API_VT_TKZ}, {5601, API_VT_NOD}, {5701, API_VT_PCE}, {5791, API_VT_SNI},
    {5801, API_VT_PIE}, {5812, API_VT_PIA}, {5520, API_VT_PIN}, {5193, API_VT_XPO},
    {5907, API_VT_XPI}, {9997, API_VT_CFI}, {5200, API_VT_FMT}, {5453, API_VT_NULL},
    {4999, 0}, {10000, 0}, {5012, 0}, {-1, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ApiExpectedHandleType(c.number), c.handle) << c.number;
}

TEST(ApiTable, OddNames) {
  ASSERT_NE(ApiRowOf(5905), nullptr);
  ASSERT_NE(ApiRowOf(5906), nullptr);
  EXPECT_STREQ(ApiFunctionName(5905), "ZK7_XPO_HAS_ERROR_MESSAGES");
  EXPECT_STREQ(ApiFunctionName(5906), "ZK7_XPO_HAS_ERROR_MESSAGES");
  EXPECT_STREQ(ApiFunctionName(5337), "ZK7_CHK_GET_MESSAGE_COUNT");
  EXPECT_STREQ(ApiFunctionName(5907), "ZK7_CHK_GET_MESSAGE_COUNT");
  // The space at the end belongs to the stored name, and the comparison is exact, so trimming it
  // breaks this line.
  EXPECT_STREQ(ApiFunctionName(5156), "ZK7_SHL_GET_DOUBLE_QUOTED_IDENTIFIER ");
  EXPECT_STREQ(ApiFunctionName(5163), "ZK7_SHL_SET_DOUBLE_QUOTED_IDENTIFIER");
  // No other name is shared.
  std::set<std::string> names;
  int shared = 0;
  for (int i = 0; i < API_ROW_COUNT; ++i)
    shared += !names.insert(g_api_rows[i].name).second;
  // Each repeat of a name adds one. The pairs 5905/5906 and 5337/5907 give 2, so a name cannot
  // serve as a unique key.
  EXPECT_EQ(shared, 2);
}

TEST(ApiTable, NumbersWithoutARowReadUnknown) {
  // 5000 is here because its index is 0, the others because they have no row or lie out of range.
  // The name lookup still returns a printable text, not null.
  for (int n : {5000, 4999, 10000, 5012, 0, -5000}) {
    EXPECT_EQ(ApiRowOf(n), nullptr) << n;
    EXPECT_STREQ(ApiFunctionName(n), "(unknown function)") << n;
  }
}

TEST(ApiTable, RowsCarryTheirValueTypes) {
  struct Case { int number; const char* name; int result, a, b; };
  const Case cases[] = {
    {5002, "ZK7_GET_TIME", API_VT_INT_RESULT, API_VT_VOID, API_VT_VOID},
    {5005, "ZK7_CREATE_SHELL", API_VT_SHL, API_VT_LANGUAGE, API_VT_VOID},
    {5008, "ZK7_TRACE", API_VT_VOID, API_VT_TEXT_OR_NULL, API_VT_BOOL},
    {5040, "ZK7_CREATE_OPTIONS_GUI", API_VT_GUI, API_VT_HWND, API_VT_INT},
    {5046, "ZK7_SYSTEM_MESSAGE_CALLBACK", API_VT_VOID, API_VT_BINARY, API_VT_VOID},
    {5065, "ZK7_GET_CHUNKTYPE_ID_BY_STRING", API_VT_CHUNK_TYPE, API_VT_TEXT, API_VT_VOID},
    {5113, "ZK7_SHL_SET_USERFIELD", API_VT_VOID, API_VT_VOIDP, API_VT_VOID},
    {5121, "ZK7_SHL_SET_PARSE_INFO_VERSION", API_VT_BOOL, API_VT_PI_VERSION, API_VT_VOID},
    {5271, "ZK7_CHK_WRITE_PARSE_INFO_XML_INTO_HANDLE", API_VT_XML, API_VT_PI_FLAGS, API_VT_INT},
    {5376, "ZK7_CHK_FIND_FIRST_PIECE_BY_CHUNK", API_VT_PCE, API_VT_CHK, API_VT_INT},
    {5390, "ZK7_FMT_GET_LAST_OPERATION_STATUS", API_VT_TEXT, API_VT_CHK, API_VT_VOID},
    {5704, "ZK7_PCE_GET_PARENT_CHUNK", API_VT_XML, API_VT_VOID, API_VT_VOID},
    {5733, "ZK7_PCE_GET_NAME", API_VT_INT, API_VT_VOID, API_VT_VOID},
    {5088, "ZK7_CLS_CREATE_XPATH_ITERATOR_FROM_OBJECT", API_VT_XPI, API_VT_XPO, API_VT_VOID},
    {9997, "ZK7_CFI_SOMETHING", API_VT_TEXT, API_VT_VOID, API_VT_VOID},
  };
  for (const Case& c : cases) {
    const ApiFunctionRow* row = ApiRowOf(c.number);
    ASSERT_NE(row, nullptr) << c.number;
    EXPECT_STREQ(row->name, c.name);
    EXPECT_EQ(row->result_type, c.result) << c.number;
    EXPECT_EQ(row->arg_a_type, c.a) << c.number;
    EXPECT_EQ(row->arg_b_type, c.b) << c.number;
  }
  // Only ZK7_GET_TIME uses the second integer code.
  for (int i = 0; i < API_ROW_COUNT; ++i) {
    const ApiFunctionRow& row = g_api_rows[i];
    // 5002 is excused for its result only; its argument types are checked like those of the other
    // rows.
    if (row.number != 5002)
      EXPECT_NE(row.result_type, API_VT_INT_RESULT) << row.number;
    EXPECT_NE(row.arg_a_type, API_VT_INT_RESULT) << row.number;
    EXPECT_NE(row.arg_b_type, API_VT_INT_RESULT) << row.number;
  }
}

TEST(ApiTable, CategoriesMarkTheListedRowsOnly) {
  const int not_implemented[] = {5119, 5120, 5132, 5215, 5216, 5322, 5460, 9997};
  const int obsolete[] = {5135, 5244};
  const int deprecated[] = {5043, 5112, 5122, 5123, 5154, 5157, 5242, 5243, 5303, 5705};
  int expected_marked = 0;
  auto expect_category = [&](int number, int category) {
    const ApiFunctionRow* row = ApiRowOf(number);
    // Inside the lambda a failed ASSERT leaves just the lambda, and the loops go on with the next
    // number. The failed number is then not counted either.
    ASSERT_NE(row, nullptr) << number;
    EXPECT_EQ(row->category, category) << number;
    ++expected_marked;
  };
  for (int n : not_implemented)
    expect_category(n, API_CAT_NOT_IMPLEMENTED);
  for (int n : obsolete)
    expect_category(n, API_CAT_OBSOLETE);
  for (int n : deprecated)
    expect_category(n, API_CAT_DEPRECATED);
  expect_category(5121, API_CAT_PI_VERSION_ABOVE_32);
  int marked = 0;
  for (int i = 0; i < API_ROW_COUNT; ++i)
    marked += g_api_rows[i].category != 0;
  // The lists hold 8, 2 and 10 numbers, and 5121 makes 21. Equal counts show that no row outside
  // the lists is marked, so a newly marked row has to be added to its list.
  EXPECT_EQ(marked, expected_marked);
}

TEST(ApiTable, ThresholdsAreNineExceptTheListedRows) {
  std::set<int> zero = {5000, 5001, 5008, 5009, 5020, 5021, 5043, 5046, 5096};
  std::set<int> one = {5019, 5029, 5099, 5220};
  for (int i = 0; i < API_ROW_COUNT; ++i) {
    const ApiFunctionRow& row = g_api_rows[i];
    // A row in neither set must have 9, as 5002 does, while 5220 must have 1. A new row with
    // another threshold needs its number in one of the sets.
    int expected = zero.count(row.number) ? 0 : one.count(row.number) ? 1 : 9;
    EXPECT_EQ(row.threshold, expected) << row.number;
  }
}

}  // namespace
}  // namespace ZK7NS
