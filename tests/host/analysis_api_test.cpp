// Deferred checks and SQL comparison through the shipped library's entry
// points: check messages of Oracle and Netezza statements as a host reads them, the
// comparison and search functions in 8-bit and 16-bit calls, every chunk
// of the Oracle test scripts comparing equal to its own text, and no shape
// report in the tree dump of any chunk of the deep-parsed languages' scripts.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "host/host_harness.h"
#include "host/realistic_scripts.h"

namespace {

using zk7host::ProcFn;

// Drives the library through numbered calls in which handles and text pointers travel as long
// values, and compares the answers with expected ones. The test bodies run through in_child, which
// gives them the entry points and hands the harness the address of g_fail, the mismatch count
// shared by the checks here. A mismatch is printed and counted but stops nothing, so later checks
// and the deletes at the end still run. Work on SQL follows one order: make a shell, cut a list
// from the text, step through its chunks, then delete the list before the shell.
int g_fail = 0;
// When the values differ, got and want are evaluated a second time for the printout, so a library
// call passed directly is then made twice. The label what is evaluated only on a mismatch, so a
// costly label costs nothing when the check holds. The do/while wrapper makes the macro a single
// statement, which lets it stand under an if without braces.
#define CHILD_EQ(got, want, what)                                                                         \
  do {                                                                                                    \
    if ((got) != (want)) {                                                                                \
      fprintf(stderr, "%s:%d: %s\n  got:  %s\n  want: %s\n", __FILE__, __LINE__, std::string(what).c_str(), \
              show(got).c_str(), show(want).c_str());                                                     \
      ++g_fail;                                                                                           \
    }                                                                                                     \
  } while (0)

// The overload for long also takes the bool and size_t values of the checks, so true prints as 1.
// Strings are quoted, which makes an empty one visible in the output.
std::string show(long v) { return std::to_string(v); }
std::string show(const std::string& s) { return "\"" + s + "\""; }

// Ignores its arguments and returns the same answer on every call, without printing or waiting for
// anything.
int quiet(const void*, const void*, unsigned int) { return 6; }

void in_child(const std::function<void(const zk7host::EntryPoints&)>& body) {
  zk7host::in_fresh_library(
      [&](const zk7host::EntryPoints& e) {
        // Comes before body so that the callback is already set when the body makes its first
        // call.
        e.p8(5046, nullptr, reinterpret_cast<long>(&quiet), 0);
        body(e);
      },
      &g_fail);
}

// Both 0 and -1 become an empty string, so a check against an empty result does not tell these
// apart from a real empty text. The characters are copied at once, so the result does not depend
// on what later calls do to the library's buffer.
std::string text_of(ProcFn p, int function, void* handle) {
  long r = p(function, handle, 0, 0);
  return r == 0 || r == -1 ? std::string() : std::string(reinterpret_cast<const char*>(r));
}

// Maps -1 to null as 0 already is, so callers need only one test against nullptr.
void* handle(long r) { return r == -1 ? nullptr : reinterpret_cast<void*>(r); }
// Passes the address only; the text has to stay alive for as long as the called function reads it.
long arg(const char* text) { return reinterpret_cast<long>(text); }

// An Oracle script cut by the library; deleted with its shell.
struct Script {
  // The language is fixed at 10, the number kScriptLanguages gives for oracle; tests of other
  // languages open their shell and list themselves.
  Script(ProcFn p, const std::string& text) : p(p) {
    shell = handle(p(5005, nullptr, 10, 0));
    list = handle(p(5117, shell, arg(text.c_str()), 0));
  }
  // The list goes before the shell it was cut with, and is skipped when the cut gave none.
  ~Script() {
    if (list != nullptr) p(5202, list, 0, 0);
    p(5101, shell, 0, 0);
  }
  // Null when there is no list, so a loop over the chunks then runs zero times.
  void* first() { return list != nullptr ? handle(p(5201, list, 0, 0)) : nullptr; }
  ProcFn p;
  void* shell;
  void* list;
};

TEST(AnalysisApi, CheckMessagesAsTheHostReadsThem) {
  in_child([](const zk7host::EntryPoints& e) {
    Script s(e.p8, "create table t (a number)\n  logging\n  nologging;\n");
    void* chunk = s.first();
    // Has to come before the messages are read, since this call runs the parse that produces them.
    CHILD_EQ(e.p8(5336, chunk, 0, 0), 0L, "the check's error fails the parse");
    std::vector<std::string> texts;
    // 5308 gives the first message and 5401 the one after it, until null. Each entry is joined as
    // text, severity, start line:column and end line:column.
    for (void* m = handle(e.p8(5308, chunk, 0, 0)); m != nullptr; m = handle(e.p8(5401, m, 0, 0)))
      texts.push_back(text_of(e.p8, 5412, m) + " | " + std::to_string(e.p8(5415, m, 0, 0)) + " " +
                      std::to_string(e.p8(5403, m, 0, 0)) + ":" + std::to_string(e.p8(5404, m, 0, 0)) + "-" +
                      std::to_string(e.p8(5422, m, 0, 0)) + ":" + std::to_string(e.p8(5423, m, 0, 0)));
    CHILD_EQ(texts.size(), static_cast<size_t>(1), "one message");
    // CHILD_EQ does not leave the function on a mismatch, so the index needs its own guard.
    if (!texts.empty())
      CHILD_EQ(texts[0],
               std::string("ERROR line 3, col 3, ending_line 3, ending_col 11: Cannot specify both LOGGING and "
                           "NOLOGGING | 1 3:3-3:11"),
               "message");
  });
}

// Netezza statements whose deferred checks report: a query value that is not
// one column (event 43), a derived table's alias list against its query
// (104) and the parts of a set operation (111). The host reads each message
// with its severity after the parse; a statement that passes its check reads
// none.
TEST(AnalysisApi, NetezzaCheckMessagesAsTheHostReadsThem) {
  // GTEST_SKIP returns from the function it stands in, so it is placed in the test itself and not
  // in the lambda.
  if (!zk7host::library_deep_parses(70)) GTEST_SKIP() << "the library does not deep-parse Netezza yet";
  // The text is only a part of the expected message, because the library puts the severity word
  // and the position in front of it. A case without a message carries severity 0, the value the
  // loop starts from.
  struct Case {
    const char* script;
    const char* text;  // "" for no message
    long severity;
  };
  const Case cases[] = {
      {"CREATE PROCEDURE p() RETURNS INT LANGUAGE NZPLSQL AS BEGIN_PROC DECLARE y INT; BEGIN y := a, b FROM t; "
       "END; END_PROC;",
       "Query does not return a single value", 1},
      {"CREATE PROCEDURE p() RETURNS INT LANGUAGE NZPLSQL AS BEGIN_PROC BEGIN RETURN a, b FROM t; END; END_PROC;",
       "Query does not return a single value", 1},
      {"CREATE PROCEDURE p() RETURNS INT LANGUAGE NZPLSQL AS BEGIN_PROC DECLARE y INT; BEGIN y := a FROM t "
       "WHERE k = 1; END; END_PROC;",
       "", 0},
      {"SELECT * FROM (SELECT a, b FROM t) AS s(x);", "Number of items in alias-list and query does not match", 2},
      {"SELECT * FROM (SELECT a, b FROM t) AS s(x, y);", "", 0},
      {"SELECT a, b FROM t UNION SELECT c FROM u;", "Number or items in all parts of CONNECTED query does not match",
       2},
      {"SELECT *, x FROM t UNION SELECT c FROM u;", "Number or items in all parts of CONNECTED query does not match",
       2},
      {"SELECT * FROM t UNION SELECT c, d FROM u;", "", 0},
  };
  in_child([&](const zk7host::EntryPoints& e) {
    for (const Case& c : cases) {
      void* shell = handle(e.p8(5005, nullptr, 70, 0));
      void* list = handle(e.p8(5117, shell, arg(c.script), 0));
      void* chunk = list != nullptr ? handle(e.p8(5201, list, 0, 0)) : nullptr;
      std::string got;
      long severity = 0;
      if (chunk != nullptr) {
        e.p8(5336, chunk, 0, 0);
        for (void* m = handle(e.p8(5308, chunk, 0, 0)); m != nullptr; m = handle(e.p8(5401, m, 0, 0))) {
          // Messages are joined with a bar, so a bar in the result shows that there was more than
          // one.
          got += (got.empty() ? "" : " | ") + text_of(e.p8, 5412, m);
          severity = e.p8(5415, m, 0, 0);
        }
      }
      // With an expected text, the text must occur and no bar may, which means exactly one
      // message. With an empty expected text, nothing at all may have been read.
      bool found = *c.text == 0 ? got.empty() : got.find(c.text) != std::string::npos && got.find(" | ") == std::string::npos;
      // A match compares the expected text with itself; otherwise the messages really read are
      // compared, so that the failure prints them.
      CHILD_EQ(found ? std::string(c.text) : got, std::string(c.text), c.script);
      CHILD_EQ(severity, c.severity, std::string("severity: ") + c.script);
      if (list != nullptr) e.p8(5202, list, 0, 0);
      e.p8(5101, shell, 0, 0);
    }
  });
}

TEST(AnalysisApi, ComparisonAndSearchFunctions) {
  in_child([](const zk7host::EntryPoints& e) {
    ProcFn p = e.p8;
    // The two scripts differ in letter case and in the blank inside the operator. The checks below
    // that treat them as equal therefore show that neither difference counts.
    Script s(p, "select a from t where a != 1;\n");
    Script other(p, "SELECT a FROM t WHERE a ! = 1;\n");
    void* chunk = s.first();
    void* chunk2 = other.first();
    CHILD_EQ(p(5374, chunk, arg("select A from T where a <> 1"), 0), 0L, "<> is another operator");
    // Stays unequal although both operators mean the same in SQL: the comparison goes by how the
    // operator is written.
    CHILD_EQ(p(5374, chunk, arg("select A from T where a!=1 -- c"), 1), 1L, "comment ignored");
    // The same text is compared with option 1 and then with 0, so the option alone decides whether
    // the trailing comment counts.
    CHILD_EQ(p(5374, chunk, arg("select A from T where a!=1 -- c"), 0), 0L, "comment counted");
    CHILD_EQ(p(5378, chunk, reinterpret_cast<long>(chunk2), 0), 1L, "chunk with chunk");
    CHILD_EQ(p(5378, chunk, 0, 0), 0L, "chunk with no chunk");
    void* piece = handle(p(5375, chunk, arg("select a from t where a != 1"), 0));
    CHILD_EQ(piece != nullptr, true, "piece found by text");
    // 5379 continues the search from a found piece; 0 means that no further one matches.
    CHILD_EQ(p(5379, piece, 0, 0), 0L, "no second piece");
    void* piece2 = handle(p(5376, chunk, reinterpret_cast<long>(chunk2), 0));
    CHILD_EQ(piece2 == piece, true, "piece found by chunk");
    // This piece belongs to the other chunk, so finding piece with it shows a match by content and
    // not by handle.
    void* other_piece = handle(p(5330, chunk2, 0, 0));
    CHILD_EQ(handle(p(5377, chunk, reinterpret_cast<long>(other_piece), 0)) == piece, true, "piece found by piece");
    CHILD_EQ(p(5774, piece, arg("select a from t where a != 1"), 0), 1L, "piece with text");
    CHILD_EQ(p(5775, piece, reinterpret_cast<long>(other_piece), 0), 1L, "piece with piece");
    CHILD_EQ(p(5775, piece, 0, 0), 0L, "piece with no piece");
    // A 16-bit text argument.
    std::u16string wide = u"select a from t where a != 1";
    // The chunk was cut from 8-bit text; only the argument of this call is 16-bit.
    CHILD_EQ(e.p16(5374, chunk, reinterpret_cast<long>(wide.c_str()), 0), 1L, "16-bit text");

    // The update stands twice in the block so that the search has exactly one further match after
    // the first.
    Script block(p, "begin\n  update t set a = 1;\n  update t set a = 1;\nend;\n/\n");
    void* b = block.first();
    void* sn = handle(p(5395, b, arg("update t set a = 1"), 0));
    CHILD_EQ(sn != nullptr, true, "first snippet");
    void* sn2 = sn != nullptr ? handle(p(5797, sn, 0, 0)) : nullptr;
    CHILD_EQ(sn2 != nullptr, true, "second snippet");
    // If there is no second snippet, the -2 differs from the expected 0, so the check fails
    // instead of passing unnoticed.
    CHILD_EQ(sn2 != nullptr ? p(5797, sn2, 0, 0) : -2, 0L, "no third snippet");
  });
}

// Keeps only the low byte of each unit, so the result is exact for ASCII text alone: a unit of
// 0x0141 would come out as 0x41, the letter A.
std::string wide_text(long r) {
  std::string out;
  if (r == 0 || r == -1) return out;
  for (const char16_t* w = reinterpret_cast<const char16_t*>(r); *w != 0; ++w) out += static_cast<char>(*w);
  return out;
}

TEST(AnalysisApi, CodeAnalysisResultsAndRuleList) {
  in_child([](const zk7host::EntryPoints& e) {
    ProcFn p = e.p8;
    Script s(p, "create procedure p(a in out number) is begin a := 1; end;\n/\n");
    void* chunk = s.first();
    char list_handle[32];
    // The document names the list by its handle, which changes from run to run, so the expected
    // opening is built from the live pointer. It ends at the parser attribute, whose value is not
    // checked.
    snprintf(list_handle, sizeof list_handle, "%p", s.list);
    const std::string open = std::string("<CODE_ANALYSIS_RESULTS chunklist_handle=\"") + list_handle +
                             "\" language=\"oracle\" version=\"1\" parser=\"";
    std::string doc = text_of(p, 5217, chunk);
    // A search backwards from position 0 can match only at the start, so 0 means the document
    // begins with the opening.
    CHILD_EQ(doc.rfind(open, 0), static_cast<size_t>(0), "chunk document opening: " + doc);
    // Must run before the first 5219 call below, which sets a rule list on this same list.
    CHILD_EQ(doc.find("<ITEM rule=\"5402\">") != std::string::npos, true, "every rule before a rule list: " + doc);
    CHILD_EQ(wide_text(e.p16(5217, chunk, 0, 0)), doc, "16-bit document");
    struct {
      const char* rules;
      // The cases run in turn on one list, and each call replaces the earlier rules: -5402 drops
      // the item that 5402 had asked for, and the star brings it back. In the fourth case the
      // exclusion after the star wins.
      bool found;
    } cases[] = {{"5402", true}, {"-5402", false}, {"*", true}, {" * , -5402", false}, {"10000 -70000", false}};
    for (const auto& c : cases) {
      CHILD_EQ(p(5219, s.list, arg(c.rules), 0), 0L, "5219 returns 0");
      std::string all = text_of(p, 5218, s.list);
      CHILD_EQ(all.find("<ITEM rule=\"5402\">") != std::string::npos, c.found, std::string("rules ") + c.rules);
      std::string filter = c.rules;
      // Only leading blanks are missing from the echoed filter, so the fourth case is expected
      // back with its inner blanks and comma intact.
      filter.erase(0, filter.find_first_not_of(" \t"));
      CHILD_EQ(all.find(std::string("filter=\"") + filter + "\">\n") != std::string::npos, true, "filter echoed: " + all);
    }
    p(5026, s.list, 0, 0);
    CHILD_EQ(text_of(p, 5217, chunk), std::string(), "canceled list");
    CHILD_EQ(text_of(p, 5218, s.list), std::string(), "canceled list");
    p(5027, s.list, 0, 0);
  });
}

TEST(AnalysisApi, ScopeAnalysisInTheCallsWidth) {
  in_child([](const zk7host::EntryPoints& e) {
    Script s(e.p8, "declare x number; begin x := 1; end;\n/\n");
    void* chunk = s.first();
    // Asked before 5336 has parsed the chunk, so there is no analysis to print yet; the same call
    // gives the text once the parse is done.
    CHILD_EQ(text_of(e.p8, 5460, chunk), std::string(), "a chunk never parsed");
    e.p8(5336, chunk, 0, 0);
    std::string text = text_of(e.p8, 5460, chunk);
    CHILD_EQ(text.find("\n\n********* before resolution ***********\n\n**SCOPE**: command:"), static_cast<size_t>(0), text);
    CHILD_EQ(text.find("********* AFTER RESOLUTION ************") != std::string::npos, true, text);
    CHILD_EQ(text.find("**SCOPE**: block:<anonymous>") != std::string::npos, true, text);
    std::string wide = wide_text(e.p16(5460, chunk, 0, 0));
    CHILD_EQ(wide.size(), text.size(), "16-bit text of the same length (a fresh analysis)");
  });
}

// The parameter is the path of one script, so a failure names the file it came from.
class ChunkEqualsItsOwnText : public ::testing::TestWithParam<std::string> {
 protected:
  // Cuts the script in a fresh library and hands every chunk to `each`.
  void ForEachChunk(const std::function<void(ProcFn, void*)>& each) {
    std::string script = zk7host::file_text(GetParam());
    // Without this an empty or unreadable file would give no chunks and the test would pass
    // without comparing anything. The assertion returns from ForEachChunk before a library is
    // loaded.
    ASSERT_FALSE(script.empty()) << GetParam();
    in_child([&](const zk7host::EntryPoints& e) {
      Script s(e.p8, script);
      // The chunk handles belong to s, so each may use them only during its call.
      for (void* c = s.first(); c != nullptr; c = handle(e.p8(5301, c, 0, 0))) each(e.p8, c);
    });
  }
};

// The text is read back from the chunk and compared with that chunk. Option 0 is the one under
// which ComparisonAndSearchFunctions sees a comment count, so comments have to match here too.
TEST_P(ChunkEqualsItsOwnText, UnderOptionsZeroAndFourteen) {
  ForEachChunk([](ProcFn p, void* c) {
    std::string text = text_of(p, 5321, c);
    for (long options : {0L, 14L})
      CHILD_EQ(p(5374, c, arg(text.c_str()), options), 1L, "options " + std::to_string(options) + ": " + text.substr(0, 60));
  });
}

// The folders are listed when the tests are registered, so a script added to one becomes a test
// without a change here.
INSTANTIATE_TEST_SUITE_P(Scripts, ChunkEqualsItsOwnText,
                         ::testing::ValuesIn(zk7host::sql_files({"tests/scripts/oracle/valid", "bench/scripts/oracle"})),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           return zk7host::script_test_name(info.param);
                         });

// The shape checker accepts every tree the grammars build: no dump of a
// chunk that parses with no message, of any test or bench script (accepted
// and refused ones alike), in any language, holds a shape report.
struct ScriptLanguage {
  const char* folder;  // below tests/scripts and bench/scripts
  long language;
};
// Pairs a folder name with the number handed to 5005; a language without a row here is not covered
// by the dump test.
const ScriptLanguage kScriptLanguages[] = {
    {"oracle", 10}, {"rman", 11},    {"tnsnames", 12}, {"tsql", 20},   {"azure", 21},   {"mysql", 30},
    {"udb_luw", 40}, {"udb_zos", 41}, {"sybase", 50},  {"pgsql", 60},  {"netezza", 70},
};

struct LanguageScript {
  std::string path;
  long language;
  std::string name;  // the test's name
};

// Builds one entry for each script file. Names start with the language folder and, for refused
// scripts, a mark, as in mysql_refused_ followed by the script's own name. This keeps files of the
// same name in different folders apart, since gtest wants unique test names.
std::vector<LanguageScript> every_script() {
  std::vector<LanguageScript> out;
  for (const ScriptLanguage& l : kScriptLanguages) {
    const std::string f = l.folder;
    const std::string dirs[] = {"tests/scripts/" + f + "/valid", "tests/scripts/" + f + "/refused", "bench/scripts/" + f,
                                "bench/scripts/" + f + "/refused"};
    for (const std::string& dir : dirs)
      for (const std::string& path : zk7host::sql_files({dir.c_str()}))
        out.push_back({path, l.language,
                       f + "_" + (dir.find("/refused") != std::string::npos ? "refused_" : "") +
                           zk7host::script_test_name(path)});
  }
  return out;
}

class DumpOfEveryCleanChunk : public ::testing::TestWithParam<LanguageScript> {};

TEST_P(DumpOfEveryCleanChunk, HoldsNoShapeReport) {
  const LanguageScript& s = GetParam();
  std::string script = zk7host::file_text(s.path);
  ASSERT_FALSE(script.empty()) << s.path;
  in_child([&](const zk7host::EntryPoints& e) {
    void* shell = handle(e.p8(5005, nullptr, s.language, 0));
    void* list = handle(e.p8(5117, shell, arg(script.c_str()), 0));
    int clean = 0;
    for (void* c = list != nullptr ? handle(e.p8(5201, list, 0, 0)) : nullptr; c != nullptr;
         c = handle(e.p8(5301, c, 0, 0))) {
      e.p8(5336, c, 0, 0);
      // The messages exist only after the 5336 call above. Skipping here still moves on to the
      // next chunk, since the step is in the loop head.
      if (handle(e.p8(5308, c, 0, 0)) != nullptr) continue;  // the chunk has messages
      ++clean;
      std::string dump = text_of(e.p8, 5311, c);
      size_t at = dump.find("==>");
      // Shows up to 300 characters before the mark and 300 from it on: a mark at 1000 prints from
      // 700, one at 120 from 0. Without a mark both sides are empty and equal.
      CHILD_EQ(at == std::string::npos ? std::string() : dump.substr(at > 300 ? at - 300 : 0, 600), std::string(),
               s.path + ": shape report in " + text_of(e.p8, 5321, c).substr(0, 60));
    }
    // Keeps the test from passing with nothing looked at: outside the refused folders at least one
    // chunk must parse without messages.
    CHILD_EQ(clean > 0 || s.path.find("/refused/") != std::string::npos, true, s.path + ": no chunk parses clean");
    if (list != nullptr) e.p8(5202, list, 0, 0);
    e.p8(5101, shell, 0, 0);
  });
}

INSTANTIATE_TEST_SUITE_P(Scripts, DumpOfEveryCleanChunk, ::testing::ValuesIn(every_script()),
                         [](const ::testing::TestParamInfo<LanguageScript>& info) { return info.param.name; });

}  // namespace
