// The layout engine over every chunk of the Oracle, MySQL, PostgreSQL, Netezza, DB2 LUW, z/OS, T-SQL and Sybase test
// and benchmark scripts (and of the scripts of statements the grammars refuse)
// with the default options and with a few option sets off them: no chunk's
// output differs from its input as SQL, formatting any chunk's output again
// gives the same text (formatted, wrapped or left as it was; also when a host
// parsed the chunk before formatting it), no line runs past the margin unless
// it holds a single token, and no line ends in blanks. With the output's
// blanks turned into tabs, the scripts of every language format with no
// difference and their literals and comments as they were.
#include <gtest/gtest.h>

#include <dirent.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "formatter/layout_helpers.h"
#include "formatter/tbf.h"
#include "model/chunk.h"
#include "model/chunklist.h"
#include "model/chunktype_names.h"
#include "model/message.h"
#include "model/parser_factory.h"
#include "model/shell.h"
#include "parser/anyparser.h"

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
    bool script = n.size() > 4 && (n.compare(n.size() - 4, 4, ".sql") == 0 || n.compare(n.size() - 4, 4, ".ora") == 0);
    if (script) out.push_back(dir + "/" + n);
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
  // z/OS: the recognition-character directive the chunk was cut under, if
  // any; DB2 LUW: the SET SQLCOMPAT PLSQL it was cut and parsed under.
  std::string directive;
};

// The chunk type of DB2 LUW's SET SQLCOMPAT ("SetSqlcompat").
const unsigned int kSetSqlcompatChunk = 1122;

// Formats every chunk of a script; returns the outputs with their status.
// `parsed_first`: each chunk is parsed (with autocompletion, as the API's
// parse does) before it is formatted, as a host that reads messages first.
std::vector<Formatted> format_script(Formatter* f, const std::string& text, unsigned int language,
                                     bool parsed_first = false) {
  std::vector<Formatted> out;
  Shell shell(language, true);
  ChunkList* list = shell.SeparateChunks(0, text.c_str(), 0);
  std::string directive;
  for (Chunk* c = list->GetFirstChunk(); c != nullptr; c = c->GetNextChunk()) {
    std::string chunk_directive = directive;
    std::string chunk_text(c->m_text.text != nullptr ? c->m_text.text : "", c->m_text.length);
    if (language == 41 && chunk_text.compare(0, 35, "zk7pragma set_recognition_character") == 0)
      directive = chunk_text.find("'-'") != std::string::npos ? std::string() : chunk_text + ";\n";
    if (language == 40 && c->m_type == kSetSqlcompatChunk)
      directive = chunk_text.find("PLSQL") != std::string::npos ? "SET SQLCOMPAT PLSQL;\n" : std::string();
    if (parsed_first) c->ParseChunk(true);
    c->Format(f);
    std::string status = str(f->m_status);
    if (status == "fully_formatted" && !c->VerifyFormattedTextAndUndoWhenBad()) status = "difference";
    // SQL*Plus commands are copied as they are: no layout to check.
    if (status == "fully_formatted" && c->m_type == ZK7NS::CHUNKTYPE_SQLPLUS) status = "copied";
    out.push_back(Formatted{str(c->Texts().m_formatted_text), status, str(c->m_terminator.Str()), chunk_directive});
  }
  list->Delete();
  return out;
}

// The output without the line ends before it (the first chunk of a script
// gets none: those carried from the chunk before are not the chunk's own).
std::string without_leading_line_ends(const std::string& s) {
  size_t p = s.find_first_not_of("\r\n");
  return p == std::string::npos ? std::string() : s.substr(p);
}

// Formatting a chunk's output again (read after the same DELIMITER command,
// for a MySQL chunk ended by a delimiter of its own, after the same SET
// SQLCOMPAT PLSQL and chunk_terminator directive for a DB2 LUW chunk, or the
// same recognition character directive, for a z/OS command, as in its
// script) gives one chunk with the same text.
bool formats_to_itself(Formatter* f, const Formatted& result, unsigned int language, bool parsed_first,
                       std::string* again_text) {
  const std::string& output = result.output;
  std::string prefix;
  if (language == 30 && !result.terminator.empty() && result.terminator != ";")
    prefix = "DELIMITER " + result.terminator + "\n";
  if (language == 41) prefix = result.directive;
  if (language == 40) {
    prefix = result.directive;
    if (!result.terminator.empty() && result.terminator != ";")
      prefix += "zk7pragma chunk_terminator '" + result.terminator + "';\n";
  }
  auto again = format_script(f, prefix + output, language, parsed_first);
  // Each line of the prefix is one chunk of its own.
  size_t prefix_chunks = static_cast<size_t>(std::count(prefix.begin(), prefix.end(), '\n'));
  if (!prefix.empty() && prefix_chunks == 0) prefix_chunks = 1;
  again.erase(again.begin(), again.begin() + static_cast<std::ptrdiff_t>(std::min(prefix_chunks, again.size())));
  if (again.size() == 1) *again_text = again[0].output;
  return again.size() == 1 && without_leading_line_ends(again[0].output) == without_leading_line_ends(output);
}

// `targets`: whether the share of formatted chunks (of those handed to the
// engine) must reach its target.
// `options`: INI lines on top of the defaults, `margin` the right margin they set.
// `parsed_first`: every chunk is parsed before it is formatted.
void check_corpus(const char* family, unsigned int language, bool targets, const char* options = nullptr,
                  int margin = 78, bool parsed_first = false) {
  std::string root = std::string(ZK7_SOURCE_DIR);
  std::vector<std::string> files = sql_files(root + "/tests/scripts/" + family + "/valid");
  for (const std::string& b : sql_files(root + "/bench/scripts/" + family)) files.push_back(b);
  // Statements the grammar refuses: the fallback wrapper's output.
  std::vector<std::string> refused = sql_files(root + "/tests/scripts/" + family + "/refused");
  ASSERT_FALSE(files.empty());
  ASSERT_FALSE(refused.empty());
  for (const std::string& r : refused) files.push_back(r);
  Formatter f;
  load_options(&f, options);
  size_t chunks = 0, formatted = 0, fallback = 0;
  for (const std::string& file : files) {
    bool refused_file = file.find("/refused/") != std::string::npos;
    for (const auto& result : format_script(&f, read_file(file), language, parsed_first)) {
      const std::string& output = result.output;
      EXPECT_NE(result.status, "difference") << file << "\n" << output;
      // Every chunk, formatted or not, formats again to the same text.
      std::string again;
      EXPECT_TRUE(formats_to_itself(&f, result, language, parsed_first, &again))
          << file << " [" << result.status << "]\n" << output << "\n----\n" << again;
      if (result.status == "not_formattable;" || result.status == "copied") continue;  // never handed to the engine
      if (!refused_file) ++chunks;
      if (result.status != "fully_formatted") {
        if (refused_file) ++fallback;
        if (getenv("ZK7_LAYOUT_REPORT") != nullptr) printf("%s: %s\n%s\n", file.c_str(), result.status.c_str(), output.c_str());
        continue;
      }
      if (refused_file) continue;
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
    }
  }
  double success = chunks == 0 ? 0.0 : 100.0 * static_cast<double>(formatted) / static_cast<double>(chunks);
  printf("layout corpus %s: %zu chunks, %.1f%% formatted; %zu refused chunks left to the fallback\n", family, chunks,
         success, fallback);
  // The refused scripts reach the fallback wrapper.
  EXPECT_GT(fallback, 0u) << family;
  if (!targets) return;
  EXPECT_GE(success, 95.0);
}

TEST(LayoutCorpus, OracleScriptsWithDefaultOptions) { check_corpus("oracle", 10, true); }

TEST(LayoutCorpus, MySqlScriptsWithDefaultOptions) { check_corpus("mysql", 30, true); }

TEST(LayoutCorpus, PostgreSqlScriptsWithDefaultOptions) { check_corpus("pgsql", 60, true); }

// Whether the library gives the language a deep parser: the layout needs the
// parse tree, so a language that is only cut has no corpus to check yet.
bool deep_parsed(unsigned int language) {
  ZK7NS::AnyParser* parser = ZK7NS::CreateParser(ZK7NS::PARSER_STANDARD_DEEP, language);
  delete parser;
  return parser != nullptr;
}

TEST(LayoutCorpus, NetezzaScriptsWithDefaultOptions) {
  if (!deep_parsed(70)) GTEST_SKIP() << "Netezza chunks are not deep-parsed yet";
  check_corpus("netezza", 70, true);
}

TEST(LayoutCorpus, UdbLuwScriptsWithDefaultOptions) { check_corpus("udb_luw", 40, true); }
TEST(LayoutCorpus, ZosScriptsWithDefaultOptions) { check_corpus("udb_zos", 41, true); }
TEST(LayoutCorpus, TSqlScriptsWithDefaultOptions) { check_corpus("tsql", 20, true); }
TEST(LayoutCorpus, SybaseScriptsWithDefaultOptions) { check_corpus("sybase", 50, true); }

// RMAN commands have no layout of their own: the formatter leaves them as
// written, so only the checks without a target apply.
TEST(LayoutCorpus, RManScriptsWithDefaultOptions) { check_corpus("rman", 11, false); }

// Network-names files: every entry, comment and directive, parsed first or
// not, is formatted without a difference, keeps every token (keywords may
// change case) and reads back as the one chunk it was.
TEST(LayoutCorpus, NetworkNamesFilesStayAsWritten) {
  std::string root = std::string(ZK7_SOURCE_DIR);
  std::vector<std::string> files = sql_files(root + "/tests/scripts/tnsnames/valid");
  for (const std::string& b : sql_files(root + "/bench/scripts/tnsnames")) files.push_back(b);
  ASSERT_FALSE(files.empty());
  Formatter f;
  load_options(&f, nullptr);
  auto squeezed = [](const std::string& s) {
    std::string out;
    for (char ch : s)
      if (!isspace(static_cast<unsigned char>(ch))) out += static_cast<char>(tolower(static_cast<unsigned char>(ch)));
    return out;
  };
  for (bool parsed_first : {false, true}) {
    for (const std::string& file : files) {
      std::string text = read_file(file);
      Shell shell(12, true);
      ChunkList* list = shell.SeparateChunks(0, text.c_str(), 0);
      std::vector<std::string> inputs;
      for (Chunk* c = list->GetFirstChunk(); c != nullptr; c = c->GetNextChunk())
        inputs.push_back(std::string(c->m_text.text != nullptr ? c->m_text.text : "", c->m_text.length));
      list->Delete();
      std::vector<Formatted> results = format_script(&f, text, 12, parsed_first);
      ASSERT_EQ(results.size(), inputs.size()) << file;
      for (size_t i = 0; i < results.size(); ++i) {
        EXPECT_NE(results[i].status, "difference") << file << "\n" << results[i].output;
        EXPECT_EQ(squeezed(results[i].output), squeezed(inputs[i])) << file << " [" << results[i].status << "]";
        std::string again;
        EXPECT_TRUE(formats_to_itself(&f, results[i], 12, parsed_first, &again)) << file << "\n" << again;
      }
    }
  }
}

// A host that parses each chunk (reading its messages) before formatting it:
// the parse's autocompletion leaves tokens without text in a chunk it could
// not parse, which the fallback wrapper must pass over.
TEST(LayoutCorpus, ScriptsParsedBeforeFormatting) {
  check_corpus("oracle", 10, true, nullptr, 78, true);
  check_corpus("mysql", 30, true, nullptr, 78, true);
  check_corpus("pgsql", 60, true, nullptr, 78, true);
  check_corpus("rman", 11, false, nullptr, 78, true);
  if (deep_parsed(70)) check_corpus("netezza", 70, true, nullptr, 78, true);
  check_corpus("udb_luw", 40, true, nullptr, 78, true);
  check_corpus("udb_zos", 41, true, nullptr, 78, true);
  check_corpus("tsql", 20, true, nullptr, 78, true);
  check_corpus("sybase", 50, true, nullptr, 78, true);
}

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
    check_corpus("tsql", 20, true, set.options, set.margin);
    check_corpus("sybase", 50, true, set.options, set.margin);
  }
}

}  // namespace

namespace {

// Every chunk of every test and benchmark script of each language, formatted
// through the API's format (which verifies the output and puts the
// unformatted text back when it differs) with the blanks of the output
// turned into tabs: the tabs never change the SQL, so no chunk gets a
// difference that it does not get without them, and the literals and
// comments are written as they are.
struct ScriptFamily {
  const char* folder;
  unsigned int language;
};

std::vector<std::string> family_scripts(const char* folder) {
  std::string root = std::string(ZK7_SOURCE_DIR);
  std::vector<std::string> files;
  for (const char* dir : {"/tests/scripts/%s/valid", "/tests/scripts/%s/refused", "/bench/scripts/%s"}) {
    char path[256];
    snprintf(path, sizeof path, dir, folder);
    for (const std::string& f : sql_files(root + path)) files.push_back(f);
  }
  std::sort(files.begin(), files.end());
  return files;
}

bool differs(Chunk* chunk) {
  for (ZK7NS::Message* m = chunk->Side().m_formatting_messages.GetFirst(); m != nullptr; m = m->GetNext(0))
    if (str(m->m_onelinetext) == "DIFFERENCES found between output and input") return true;
  return false;
}

// The chunks (file and number) whose format output differs from the input.
std::vector<std::string> chunks_that_differ(const ScriptFamily& family, const char* options) {
  std::vector<std::string> out;
  Formatter f;
  load_options(&f, options);
  for (const std::string& file : family_scripts(family.folder)) {
    std::string text = read_file(file);
    Shell shell(family.language, true);
    ChunkList* list = shell.SeparateChunks(0, text.c_str(), 0);
    int n = 0;
    for (Chunk* c = list->GetFirstChunk(); c != nullptr; c = c->GetNextChunk(), ++n) {
      const std::string output = str(c->ApiFormat(&f, 0));
      const std::string where = file.substr(file.rfind('/') + 1) + " #" + std::to_string(n);
      if (differs(c)) out.push_back(where);
      // Tokens with runs of blanks (literals, comments) are in the output as
      // they are, in order (a comparison by content would not see a tab in
      // a comment).
      size_t at = 0;
      for (const ZK7NS::Token* t = c->m_tokens.GetFirst(); t != nullptr; t = t->GetNext(0)) {
        if (t->m_text == nullptr) continue;
        const std::string text(t->m_text, t->m_textlen);
        if (text.find("  ") == std::string::npos) continue;
        const size_t found = output.find(text, at);
        EXPECT_NE(found, std::string::npos) << where << ": " << text << "\n" << output;
        if (found == std::string::npos) break;
        at = found + text.size();
      }
    }
    list->Delete();
  }
  std::sort(out.begin(), out.end());
  return out;
}

TEST(LayoutCorpus, TabsInTheOutputChangeNoScriptsSql) {
  const ScriptFamily families[] = {{"oracle", 10}, {"rman", 11},   {"tnsnames", 12}, {"tsql", 20},
                                   {"azure", 21},  {"mysql", 30},  {"udb_luw", 40},  {"udb_zos", 41},
                                   {"sybase", 50}, {"pgsql", 60},  {"netezza", 70}};
  for (const ScriptFamily& family : families) {
    SCOPED_TRACE(family.folder);
    const std::vector<std::string> without = chunks_that_differ(family, nullptr);
    for (const std::string& w : without) printf("%s: differs without tabs: %s\n", family.folder, w.c_str());
    for (const char* tabs : {"InsertTabs=1\nOutputTabs=4\n", "InsertTabs=1\nOutputTabs=1\n"}) {
      std::vector<std::string> with = chunks_that_differ(family, tabs);
      std::vector<std::string> added;
      std::set_difference(with.begin(), with.end(), without.begin(), without.end(), std::back_inserter(added));
      std::string listed;
      for (const std::string& a : added) listed += a + "\n";
      EXPECT_TRUE(added.empty()) << tabs << listed;
    }
  }
}

}  // namespace
