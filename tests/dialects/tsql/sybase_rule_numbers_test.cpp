// The Sybase grammar's named rule numbers: the alternatives that other parts
// of the system know by number (the statement commands, the directives, the
// ON/OFF SET options, the DROP and data-manipulation statements, the
// DML_LOGGING setting, the never-reduced symbols) keep their numbers. The fragments' /*#N*/ marks are
// checked against the generated numbers at build time; this test pins which
// alternative stands at each number and that the generated tables agree
// (one symbol each, one left-hand side per range, nothing else in it).
#include <gtest/gtest.h>

#include <dirent.h>

#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "dialects/tsql/sybase_parser.h"

namespace zk7test {
namespace {
using ZK7NS::SybaseParser;

// Rule number -> first symbol after its /*#N*/ mark, over every fragment.
std::map<int, std::string> MarkedAlternatives() {
  const std::string dir = std::string(ZK7_SOURCE_DIR) + "/src/dialects/tsql/sybase_grammar";
  std::map<int, std::string> out;
  DIR* d = opendir(dir.c_str());
  if (d == nullptr) return out;
  const std::regex mark(R"(/\*#(\d+)\*/\s*([^\s{|;]*))");
  for (dirent* e = readdir(d); e != nullptr; e = readdir(d)) {
    const std::string name = e->d_name;
    if (name.size() != 12 || name[0] != 'r' || name.substr(10) != ".y") continue;
    std::ifstream in(dir + "/" + name);
    std::stringstream text;
    text << in.rdbuf();
    const std::string s = text.str();
    for (std::sregex_iterator it(s.begin(), s.end(), mark), end; it != end; ++it)
      out[std::stoi((*it)[1])] = (*it)[2];
  }
  closedir(d);
  return out;
}

std::vector<std::string> Words(const std::string& s) {
  std::vector<std::string> out;
  std::istringstream in(s);
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// A range of named rules: the first symbol of each rule from `first` on, and
// the length every one of them has (0: not checked).
struct NamedRange {
  int first;
  const char* symbols;
  int length;
};

// Checks the ranges against the marks and the tables.
void CheckRanges(const std::map<int, std::string>& marked, const std::vector<NamedRange>& ranges) {
  for (const NamedRange& r : ranges) {
    const std::vector<std::string> symbols = Words(r.symbols);
    const int last = r.first + static_cast<int>(symbols.size()) - 1;
    for (int n = r.first; n <= last; ++n) {
      auto it = marked.find(n);
      ASSERT_NE(it, marked.end()) << n;
      EXPECT_EQ(it->second, symbols[n - r.first]) << "rule " << n;
      if (r.length != 0) EXPECT_EQ(SybaseParser::yylen[n], r.length) << "rule " << n;
      EXPECT_EQ(SybaseParser::yylhs[n], SybaseParser::yylhs[r.first]) << "rule " << n;
    }
    EXPECT_NE(SybaseParser::yylhs[r.first - 1], SybaseParser::yylhs[r.first]) << r.first;
    EXPECT_NE(SybaseParser::yylhs[last + 1], SybaseParser::yylhs[last]) << last;
  }
}

TEST(SybaseRuleNumbers, NamedRangesKeepTheirAlternatives) {
  const std::map<int, std::string> marked = MarkedAlternatives();
  ASSERT_FALSE(marked.empty());
  CheckRanges(marked, {
      {31, "ddl_stmt cursor_stmt dbcc_statement declare_stmt exec_stmt print_stmt raiserror_stmt admin_stmt "
           "transaction_stmt use_stmt transfer_table connect_stmt disconnect_stmt", 1},
      {45, "chunk_terminator_directive parameter_marker_prefix_directive parameter_marker_suffix_directive "
           "parameter_marker_escape_directive generate_message_directive quoted_identifier_directive", 1},
      {297, "ANSINULL ANSI_PERMISSIONS ARITHABORT ARITHIGNORE BACKGROUND CHAINED NOCOUNT NOEXEC PARSEONLY PROCID "
            "SELF_RECURSION SHOWPLAN SORT_RESOURCES CIS_RPC_HANDLING FIPSFLAGGER FLUSHMESSAGE FORCEPLAN "
            "METRICS_CAPTURE PREFETCH PROC_OUTPUT_PARAMS PROC_RETURN_STATUS QUOTED_IDENTIFIER SORT_MERGE "
            "STRICT_DTM_ENFORCEMENT STRING_RTRUNCATION TRANSACTIONAL_RPC JTC DEFERRED_NAME_RESOLUTION EXPORT_OPTIONS "
            "FMTONLY INDEX_UNION LITERAL_AUTOPARAM SHOW_EXEC_INFO SHOW_SQLTEXT ADVANCED_AGGREGATION "
            "PRINT_MINLOGGED_MODE_OVERRIDE", 1},
  });
}

// The named rules of the later sections (DROP, the data-manipulation
// statements, the DML_LOGGING setting among the SELECT INTO rules, the two
// never-reduced symbols), checked once their fragments are on the branch.
TEST(SybaseRuleNumbers, LaterSectionsKeepTheirNumbers) {
  const std::map<int, std::string> marked = MarkedAlternatives();
  const int firsts[] = {873, 900, 957, 1130, 1139};
  for (int n : firsts)
    if (marked.count(n) == 0) GTEST_SKIP() << "rule " << n << " is not written on this branch";
  CheckRanges(marked, {
      {873, "drop_database drop_default drop_function drop_index drop_procedure drop_rule drop_table drop_trigger "
            "drop_view drop_role drop_encryption_key drop_service", 1},
      {900, "delete_statement insert_statement select_statement update_statement update_statistics "
            "update_all_statistics update_index_statistics update_table_statistics update_partition_statistics "
            "delete_statistics truncate_table text_statement", 1},
      {957, "DML_LOGGING", 3},
      {1130, "ZZ_PAD_NEVER ZZ_PAD_NEVER", 0},
      {1139, "ZZ_PAD_NEVER ZZ_PAD_NEVER ZZ_PAD_NEVER", 0},
  });
}

}  // namespace
}  // namespace zk7test
