// The layout engine over every chunk of the Oracle, MySQL and PostgreSQL test
// and benchmark scripts with the default options and with a few option sets
// off them: no chunk's output differs
// from its input as SQL, formatting the output again changes nothing, no line
// runs past the margin unless it holds a single token, and no line ends in
// blanks.
#include <gtest/gtest.h>

#include <dirent.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "formatter/layout_helpers.h"
#include "formatter/tbf.h"
#include "model/chunk.h"
#include "model/chunklist.h"
#include "model/chunktype_names.h"
#include "model/message.h"
#include "model/shell.h"

namespace {

using ZK7NS::Chunk;
using ZK7NS::ChunkList;
using ZK7NS::Formatter;
using ZK7NS::Shell;

std::vector<std::string> sql_files(const std::string& dir) {
  std::vector<std::string> out;
  DIR* d = opendir(dir.c_str());
  if (d == nullptr) return out;
  while (dirent* e = readdir(d)) {
    std::string n = e->d_name;
    if (n.size() > 4 && n.compare(n.size() - 4, 4, ".sql") == 0) out.push_back(dir + "/" + n);
  }
  closedir(d);
  return out;
}

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}


// Whether a line past the margin holds a single token: a word, a comment,
// or a quoted literal followed by nothing but closing punctuation.
bool single_token(const std::string& line) {
  std::string rest = line.substr(line.find_first_not_of(' '));
  if (rest.find(' ') == std::string::npos || rest.compare(0, 2, "--") == 0 || rest.compare(0, 2, "/*") == 0)
    return true;
  size_t open = rest.find_first_of("'\"`");
  if (open > 1 || (open == 1 && rest[0] != 'N' && rest[0] != 'q' && rest[0] != 'E')) return false;
  size_t close = rest.rfind(rest[open]);
  if (close == open) return true;  // a literal that goes on over the next lines
  return rest.find_first_not_of(",;)", close + 1) == std::string::npos;
}

struct Formatted {
  std::string output;
  std::string status;
  std::string terminator;
};

// Formats every chunk of a script; returns the outputs with their status.
std::vector<Formatted> format_script(Formatter* f, const std::string& text, unsigned int language) {
  std::vector<Formatted> out;
  Shell shell(language, true);
  ChunkList* list = shell.SeparateChunks(0, text.c_str(), 0);
  for (Chunk* c = list->GetFirstChunk(); c != nullptr; c = c->GetNextChunk()) {
    c->Format(f);
    std::string status = str(f->m_status);
    if (status == "fully_formatted" && !c->VerifyFormattedTextAndUndoWhenBad()) status = "difference";
    // SQL*Plus commands are copied as they are: no layout to check.
    if (status == "fully_formatted" && c->m_type == ZK7NS::CHUNKTYPE_SQLPLUS) status = "copied";
    out.push_back(Formatted{str(c->Texts().m_formatted_text), status, str(c->m_terminator.Str())});
  }
  list->Delete();
  return out;
}

// `targets`: whether the share of formatted chunks (of those handed to the
// engine) and of stable outputs must reach their targets.
// `options`: INI lines on top of the defaults, `margin` the right margin they set.
void check_corpus(const char* family, unsigned int language, bool targets, const char* options = nullptr,
                  int margin = 78) {
  std::string root = std::string(ZK7_SOURCE_DIR);
  std::vector<std::string> files = sql_files(root + "/tests/scripts/" + family + "/valid");
  for (const std::string& b : sql_files(root + "/bench/scripts/" + family)) files.push_back(b);
  ASSERT_FALSE(files.empty());
  Formatter f;
  load_options(&f, options);
  size_t chunks = 0, formatted = 0, stable = 0;
  for (const std::string& file : files) {
    for (const auto& result : format_script(&f, read_file(file), language)) {
      ++chunks;
      const std::string& output = result.output;
      EXPECT_NE(result.status, "difference") << file << "\n" << output;
      if (result.status == "not_formattable;" || result.status == "copied") {
        --chunks;  // never handed to the layout engine
        continue;
      }
      if (result.status != "fully_formatted") {
        if (getenv("ZK7_LAYOUT_REPORT") != nullptr) printf("%s: %s\n%s\n", file.c_str(), result.status.c_str(), output.c_str());
        continue;
      }
      ++formatted;
      const char* report = getenv("ZK7_LAYOUT_REPORT");
      if (report != nullptr && std::string(report) == "all") printf("%s\n", output.c_str());
      std::istringstream lines(output);
      std::string line;
      bool in_comment = false;  // lines inside a block comment are its own text
      while (std::getline(lines, line)) {
        EXPECT_TRUE(line.empty() || (line.back() != ' ' && line.back() != '\t')) << file << ": [" << line << "]";
        bool was_in_comment = in_comment;
        for (size_t q = 0; q + 1 < line.size(); ++q) {
          if (!in_comment && line[q] == '-' && line[q + 1] == '-') break;
          if (line[q] == (in_comment ? '*' : '/') && line[q + 1] == (in_comment ? '/' : '*')) {
            in_comment = !in_comment;
            ++q;
          }
        }
        size_t chars = 0;
        for (char ch : line)
          if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++chars;
        if (chars > static_cast<size_t>(margin) && !was_in_comment)
          EXPECT_TRUE(single_token(line)) << file << ": [" << line << "]";
      }
      // Formatting the output again changes nothing. A MySQL chunk ended by
      // a delimiter of its own is read again after the same DELIMITER
      // command, as in its script.
      std::string prefix;
      if (language == 30 && !result.terminator.empty() && result.terminator != ";")
        prefix = "DELIMITER " + result.terminator + "\n";
      auto again = format_script(&f, prefix + output, language);
      if (!prefix.empty() && !again.empty()) again.erase(again.begin());
      if (again.size() == 1 && again[0].output.find(output.substr(output.find_first_not_of("\r\n"))) != std::string::npos)
        ++stable;
      else if (getenv("ZK7_LAYOUT_REPORT") != nullptr)
        printf("UNSTABLE %s\n%s\n----\n%s\n", file.c_str(), output.c_str(), again.empty() ? "" : again[0].output.c_str());
    }
  }
  double success = chunks == 0 ? 0.0 : 100.0 * static_cast<double>(formatted) / static_cast<double>(chunks);
  double steady = formatted == 0 ? 0.0 : 100.0 * static_cast<double>(stable) / static_cast<double>(formatted);
  printf("layout corpus %s: %zu chunks, %.1f%% formatted, %.1f%% unchanged when formatted again\n", family, chunks, success,
         steady);
  if (!targets) return;
  EXPECT_GE(success, 95.0);
  EXPECT_GE(steady, 99.0);
}

TEST(LayoutCorpus, OracleScriptsWithDefaultOptions) { check_corpus("oracle", 10, true); }

TEST(LayoutCorpus, MySqlScriptsWithDefaultOptions) { check_corpus("mysql", 30, true); }

TEST(LayoutCorpus, PostgreSqlScriptsWithDefaultOptions) { check_corpus("pgsql", 60, true); }

}  // namespace

namespace {

// Option sets off the defaults: every chunk still formats to the same SQL,
// stable, within the margin and without trailing blanks.
TEST(LayoutCorpus, ScriptsWithOtherOptions) {
  struct OptionSet {
    const char* options;
    int margin;
  };
  const OptionSet sets[] = {
      {"CommaStyle=1\n", 78},
      {"RightMargin=100\n", 100},
      {"RightMargin=140\nDefaultArrangement=T\nDefaultArrangeOnCol=4\n", 140},
      {"DmlKeywordsLeftAligned=3\nAndOrStyle=1\nAndOrOperatorPos=0\n", 78},
      {"DmlKeywordsLeftAligned=1\nAddMulStyle=1\nConcatStyle=0\nConcatOperatorPos=0\n", 78},
      {"DefaultArrangement=W\nParensStyle=3\nDefaultListParens=2\nKeywordCase=2\n", 78},
      {"CommaStyle=3\nDefaultArrangement=S\nParamDeclArrangement=S\nCreateTableArrangement=TA\n"
       "CreateTableArrangeOnCol=2\nConcatNewlines=2\n",
       78},
      {"CommaStyle=1\nDefaultArrangement=TA\nDefaultArrangeOnCol=3\nParensStyle=2\nConcatNewlines=1\nConcatStyle=0\n", 78},
      {"ParensSpaceBetween=1\nCaseAllowHalfExpanded=0\nFlattenNestedJoins=1\nSelectListArrangement=WF\n", 78},
      {"ParensSpaceBetween=1\nCaseAllowFlat=0\nCaseAllowHalfExpanded=0\nParensStyle=0\n", 78},
      {"SelectPreferFlat=0\n", 78},
      {"DefaultArrangement=WF\n", 78},
  };
  for (const OptionSet& set : sets) {
    SCOPED_TRACE(set.options);
    check_corpus("oracle", 10, true, set.options, set.margin);
    check_corpus("mysql", 30, true, set.options, set.margin);
    check_corpus("pgsql", 60, true, set.options, set.margin);
  }
}

}  // namespace
