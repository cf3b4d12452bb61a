// The formatter through the shipped library's entry points: template
// constants, options files, newline style, wrapping, and the fallback of a
// statement that cannot be formatted. Each test runs in a fresh library.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "host/host_harness.h"

namespace {

using zk7host::ProcFn;

// The harness forks before the test body runs, so a failing check raises the child's copy of this
// counter. The harness reads that copy through the pointer just before the child exits and turns
// it into the exit status. The parent's copy stays 0, which is why no test has to reset it.
int g_fail = 0;
// Gtest assertions inside the child would not reach the parent, so checks print and count instead.
// A failed check does not leave the body: code that depends on the checked value has to test it
// again. The do/while makes the macro one statement, usable after an unbraced if or for.
#define CHILD_CHECK(cond)                                                      \
  do {                                                                         \
    if (!(cond)) {                                                             \
      fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond); \
      ++g_fail;                                                                \
    }                                                                          \
  } while (0)

void in_child(const std::function<void(ProcFn)>& body) {
  zk7host::in_fresh_library([&](const zk7host::EntryPoints& e) { body(e.p8); }, &g_fail);
}

// Carries a pointer through the entry point's long parameters, which needs a long as wide as a
// pointer. The characters must stay alive for the call, so callers keep built paths in named
// strings.
long text(const char* s) { return reinterpret_cast<long>(s); }
// Copies the returned characters at once, so a later library call cannot change a result already
// taken. A zero result becomes an empty string, which makes a text check fail instead of reading
// from null.
std::string str(long r) { return r != 0 ? std::string(reinterpret_cast<const char*>(r)) : std::string(); }

// The process id is the child's own, so tests running at the same time do not overwrite each
// other's files. Binary mode keeps the line ends as given. Removing the file is the caller's job.
std::string write_file(const std::string& name, const std::string& content) {
  const char* dir = getenv("TMPDIR");
  std::string path = std::string(dir != nullptr ? dir : "/tmp") + "/zk7fmt_" + std::to_string(getpid()) + "_" + name;
  FILE* f = fopen(path.c_str(), "wb");
  if (f != nullptr) {
    fwrite(content.data(), 1, content.size(), f);
    fclose(f);
  }
  return path;
}

// The newline on both sides makes this a whole-line match: "V5 = 1" is not found in "V5 = 145".
// The very first line of a dump could not match, but dumps begin with two newlines and a heading.
bool has_line(const std::string& dump, const std::string& line) { return dump.find("\n" + line + "\n") != std::string::npos; }

// Formats (5314) or wraps (5316) the first chunk of an Oracle script with
// the built-in formatter and hands the output and status to `check`.
void first_chunk(ProcFn p, const char* script, int function,
                 const std::function<void(void* chunk, const std::string& out, const std::string& status)>& check) {
  void* shell = reinterpret_cast<void*>(p(5005, nullptr, 10, 0));
  void* list = reinterpret_cast<void*>(p(5117, shell, text(script), 0));
  void* chunk = reinterpret_cast<void*>(p(5201, list, 0, 0));
  CHILD_CHECK(chunk != nullptr);
  if (chunk != nullptr) {
    // The output is copied and the status read right after the call, from the formatter that 5051
    // returns, before anything else is formatted.
    std::string out = str(p(function, chunk, 0, 0));
    void* fmt = reinterpret_cast<void*>(p(5051, nullptr, 0, 0));
    std::string status = str(p(5390, fmt, 0, 0));
    // Runs while the list still exists, because a check may walk the messages of the chunk it is
    // given.
    check(chunk, out, status);
  }
  // Released in reverse order of creation, the list before the shell it came from, and also when
  // there was no chunk, since the child's clean-up counts blocks left over.
  p(5202, list, 0, 0);
  p(5101, shell, 0, 0);
}

TEST(FormatterApi, ConstantsOfAFreshProcessAndAfterUndefiningAll) {
  in_child([](ProcFn p) {
    std::string dump = str(p(5094, nullptr, 0, 0));
    // 13 is the length of the heading: two newlines and the eleven characters of "OptionTags:".
    CHILD_CHECK(dump.compare(0, 13, "\n\nOptionTags:") == 0);
    for (const char* line : {"V5 = 1", "V5_INITIAL_OPTIONS_VERSION = 145", "V5_default_stacked_on_overflow = 1",
                             "V5_default_cols = 3", "V5_paramdecl_cols = 3", "V5_create_table_stacked = 1",
                             "V5_create_table_cols = 1", "V5_create_table_list_parens_option_6 = 1",
                             "V45_right_margin = 78", "V45_keywords_uppercase = 1", "V45_consecutive_blank_line_limit = 3",
                             "V5_DML_hanging_indent = 0", "V45_DML_extra_space = 1", "_release = 1", "true = 1"})
      CHILD_CHECK(has_line(dump, line));
    // Searches for a bare name start, not a whole line, so a constant with this beginning fails
    // the check whatever its value.
    CHILD_CHECK(dump.find("V5_create_table_overflow") == std::string::npos);
    CHILD_CHECK(dump.find("V45_comma_") == std::string::npos);
    p(5090, nullptr, 0, 0);
    // Compared as a whole, so 5090 must leave these two constants and nothing else.
    CHILD_CHECK(str(p(5094, nullptr, 0, 0)) == "\n\nOptionTags:\n_release = 1\ntrue = 1\n");
    p(5092, nullptr, text("MyFlag"), 1);
    p(5093, nullptr, text("MyValue"), text("x y"));
    p(5092, nullptr, text("true"), 0);
    // The new constants come before _release although they were set later, so the dump is not in
    // order of setting; the order fits byte values, with M before the underscore before t. Setting
    // "true" to 0 has no effect: it is still listed as 1.
    CHILD_CHECK(str(p(5094, nullptr, 0, 0)) == "\n\nOptionTags:\nMyFlag = 1\nMyValue = x y\n_release = 1\ntrue = 1\n");
    p(5091, nullptr, 0, 0);
    CHILD_CHECK(has_line(str(p(5094, nullptr, 0, 0)), "V45_indent_size = 3"));
  });
}

TEST(FormatterApi, OptionsFilesGiveTheirConstants) {
  struct Case {
    const char* ini;
    long loaded;
    std::vector<const char*> lines;
    // Beginnings of names that may not occur anywhere in the dump, unlike the entries of lines,
    // which must match a full line.
    std::vector<const char*> absent;
  };
  // Out-of-range margins are brought to the nearest limit: 5 gives 10 and 5000 gives 1000. An
  // unknown KeywordCase defines no keyword constant. All cases run in one library, one after
  // another, so the last one also shows that the margin of 120 from the third is not carried
  // along.
  const std::vector<Case> cases = {
      {"[Zk7FormatterOptions]\nVersion=145\nRightMargin=5\n", 1, {"V45_right_margin = 10"}, {}},
      {"[Zk7FormatterOptions]\nVersion=145\nRightMargin=5000\nKeywordCase=7\n", 1, {"V45_right_margin = 1000"},
       {"V45_keywords_"}},
      {"[Zk7FormatterOptions]\nRightMargin=120\n", 1, {"V45_right_margin = 120", "V5_INITIAL_OPTIONS_VERSION = 145"}, {}},
      {"[Zk7FormatterOptions]\nVersion=145\nParamDeclArrangement=X\n", 1, {"undefined_arrangement = 1", "V5_paramdecl_cols = 3"},
       {}},
      {"[DvnOptionsOracle]\nBracketsOpenOnSameLine=1\nBracketsCloseOnSameLine=0\nIndentSize=4\n", 1,
       {"V5_default_list_parens_option_2 = 1", "V45_indent_size = 4", "V5_INITIAL_OPTIONS_VERSION = 0"}, {}},
      {"[Other]\nRightMargin=100\n", 0, {"V45_right_margin = 78"}, {}},
  };
  in_child([&](ProcFn p) {
    int i = 0;
    for (const Case& c : cases) {
      // The counter gives each case a file of its own.
      std::string path = write_file("opt" + std::to_string(i++) + ".ini", c.ini);
      CHILD_CHECK(p(5033, nullptr, text(path.c_str()), 0) == c.loaded);
      std::string dump = str(p(5094, nullptr, 0, 0));
      for (const char* l : c.lines) CHILD_CHECK(has_line(dump, l));
      for (const char* a : c.absent) CHILD_CHECK(dump.find(a) == std::string::npos);
      // A second reading of the constants migrates nothing again.
      CHILD_CHECK(str(p(5094, nullptr, 0, 0)) == dump);
      remove(path.c_str());
    }
  });
}

TEST(FormatterApi, NewlineModeOneWritesCarriageReturnLineFeed) {
  in_child([](ProcFn p) {
    void* fmt = reinterpret_cast<void*>(p(5051, nullptr, 0, 0));
    // Set before formatting, on the same formatter object that first_chunk uses: 5051 returns one
    // handle each time it is called.
    p(5319, fmt, 1, 0);
    // The script mixes both line ends on purpose: a bare line feed must gain a carriage return,
    // and an existing pair must not get a second one.
    first_chunk(p, "select a,\n  b\r\n from t;\n", 5314, [&](void*, const std::string& out, const std::string&) {
      CHILD_CHECK(out.find("\r\r\n") == std::string::npos);
      CHILD_CHECK(out.find("b\r\n  FROM t;") != std::string::npos);
      // Visits each line feed in the output. The test for i > 0 comes first so that a line feed at
      // the start fails the check instead of reading before the string.
      for (size_t i = out.find('\n'); i != std::string::npos; i = out.find('\n', i + 1))
        CHILD_CHECK(i > 0 && out[i - 1] == '\r');
    });
  });
}

TEST(FormatterApi, WrappingBreaksAtTwiceTheRightMargin) {
  in_child([](ProcFn p) {
    std::string path = write_file("wrap.ini", "[Zk7FormatterOptions]\nVersion=145\nRightMargin=20\nIndentSize=2\n");
    CHILD_CHECK(p(5033, nullptr, text(path.c_str()), 0) == 1);
    remove(path.c_str());
    const char* script =
        "select aaaaaaaaaa, bbbbbbbbbb, cccccccccc, dddddddddd, eeeeeeeeee from tttttttttt where x = 1;";
    first_chunk(p, script, 5316, [&](void*, const std::string& out, const std::string& status) {
      CHILD_CHECK(status == ", wrapped");
      // Twice the margin of 20 is 40 columns. The first line ends at column 30, and the next item
      // would take it to 42. The second line reaches 38, and "from" would take it to 43. The where
      // clause starts a new line although it would have fitted.
      CHILD_CHECK(out ==
                  "select aaaaaaaaaa, bbbbbbbbbb,\n    cccccccccc, dddddddddd, eeeeeeeeee\n    from tttttttttt\n"
                  "    where x = 1;\n");
    });
  });
}

TEST(FormatterApi, AStatementWithASyntaxErrorIsNotFormattedAndKeepsItsTokens) {
  in_child([](ProcFn p) {
    first_chunk(p, "select a from where ) x;", 5314, [&](void* chunk, const std::string& out, const std::string& status) {
      CHILD_CHECK(status == "cannot_be_deep_parsed");
      // The keywords are still in lower case, so the statement was passed through and not partly
      // formatted.
      CHILD_CHECK(out.find("select a from where ) x;") != std::string::npos);
      // The chunk can carry other messages as well, such as the syntax error, so the whole chain
      // is walked and one match is enough.
      bool not_formatted = false;
      for (long m = p(5308, chunk, 0, 0); m != 0; m = p(5401, reinterpret_cast<void*>(m), 0, 0))
        if (str(p(5402, reinterpret_cast<void*>(m), 0, 0)) == "Text not formatted") not_formatted = true;
      CHILD_CHECK(not_formatted);
    });
  });
}

TEST(FormatterApi, ATerminatorIsNeverSwallowedByATrailingComment) {
  // The kept text includes the line break between a line comment and its terminator. If that break
  // were lost, the terminator would become part of the comment and the statement would no longer
  // end.
  const struct {
    long language;
    const char* script;
    const char* kept;
  } cases[] = {
      {10, "select a from dual -- why\n;", "-- why\n;"},
      {10, "select a from dual -- why\n/", "-- why\n/"},
      {10, "select a from dual /* -- not a line comment */;", "*/;"},
      // "#" starts a comment only in a MySQL shell, and never inside a string.
      {10, "select a# from tab1;", "tab1;"},
      {30, "select a from dual # why\n;", "# why\n;"},
      {30, "select a from dual -- why\n;", "-- why\n;"},
      {30, "select '#' from dual;", "dual;"},
  };
  in_child([&](ProcFn p) {
    for (const auto& c : cases) {
      for (int function : {5314, 5316}) {
        // Built here and not through first_chunk, which is fixed to language 10.
        void* shell = reinterpret_cast<void*>(p(5005, nullptr, c.language, 0));
        void* list = reinterpret_cast<void*>(p(5117, shell, text(c.script), 0));
        void* chunk = reinterpret_cast<void*>(p(5201, list, 0, 0));
        CHILD_CHECK(chunk != nullptr);
        if (chunk != nullptr) {
          std::string out = str(p(function, chunk, 0, 0));
          CHILD_CHECK(out.find(c.kept) != std::string::npos);
        }
        p(5202, list, 0, 0);
        p(5101, shell, 0, 0);
      }
    }
  });
}

// What a format or wrap call leaves of a chunk: its output and its messages
// as "type severity one-line text".
struct Outcome {
  std::string out;
  std::vector<std::string> messages;
  // The order of the messages counts too, as the vectors are compared element by element.
  bool operator==(const Outcome& o) const { return out == o.out && messages == o.messages; }
};

Outcome outcome_of(ProcFn p, void* chunk, int function) {
  Outcome r;
  // The call comes before the message walk, because the messages wanted are those it leaves on the
  // chunk.
  r.out = str(p(function, chunk, 0, 0));
  for (long m = p(5308, chunk, 0, 0); m != 0; m = p(5401, reinterpret_cast<void*>(m), 0, 0)) {
    void* message = reinterpret_cast<void*>(m);
    r.messages.push_back(std::to_string(p(5421, message, 0, 0)) + " " + std::to_string(p(5415, message, 0, 0)) + " " +
                         str(p(5412, message, 0, 0)));
  }
  return r;
}

// Formats or wraps the first chunk of a script twice (the second run parses
// the chunk afresh), after a host's parse or without one.
std::vector<Outcome> run_twice(ProcFn p, long language, const char* script, int function, bool parse_first) {
  std::vector<Outcome> runs;
  void* shell = reinterpret_cast<void*>(p(5005, nullptr, language, 0));
  void* list = reinterpret_cast<void*>(p(5117, shell, text(script), 0));
  void* chunk = reinterpret_cast<void*>(p(5201, list, 0, 0));
  CHILD_CHECK(chunk != nullptr);
  if (chunk != nullptr) {
    // Only the first run can follow a host's parse; the second starts from whatever the first
    // left.
    if (parse_first) p(5335, chunk, 0, 0);
    runs.push_back(outcome_of(p, chunk, function));
    runs.push_back(outcome_of(p, chunk, function));
  }
  p(5202, list, 0, 0);
  p(5101, shell, 0, 0);
  // Empty when the script gave no chunk, so callers must check the size before indexing.
  return runs;
}

// A text shorter than the prefix gives false, since compare stops at the end of the text.
bool starts_with(const std::string& s, const std::string& prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

// A chunk is formatted or wrapped alike whether the host parsed it first or
// the format step parses it itself: the same output and messages, the same
// again when it is formatted a second time. One that does not parse comes
// back unchanged with its syntax error (and, formatted, "Text not
// formatted"), never with a difference between output and input.
TEST(FormatterApi, AChunkFormatsAlikeWithOrWithoutAParseFirst) {
  const struct {
    long language;
    const char* script;
    const char* unchanged;  // null: the chunk parses and is formatted
  } cases[] = {
      {30, "select a from", "select a from\n"},
      {60, "select a from t where a = 1 and", "select a from t where a = 1 and\n"},
      {10, "select a from", "select a from\n"},
      {20, "select a from t where", "select a from t where\n"},
      {30, "select a from t where;", "select a from t where;\n"},
      {30, "select a from t where a = 1;", nullptr},
      {60, "select a from t where a = 1 and b = 2;", nullptr},
      {10, "select a from dual", nullptr},
  };
  in_child([&](ProcFn p) {
    for (const auto& c : cases) {
      for (int function : {5314, 5316}) {
        std::vector<Outcome> parsed = run_twice(p, c.language, c.script, function, true);
        std::vector<Outcome> unparsed = run_twice(p, c.language, c.script, function, false);
        CHILD_CHECK(parsed.size() == 2 && unparsed.size() == 2);
        // The check above only counts a failure, so this is what prevents indexing into an empty
        // result.
        if (parsed.size() != 2 || unparsed.size() != 2) continue;
        CHILD_CHECK(unparsed[0] == parsed[0]);
        // A second output of the chunk is spaced from the first by the
        // blank lines carried between outputs.
        for (Outcome run : {parsed[1], unparsed[1]}) {
          // If the output holds nothing but newlines, the search gives npos and the erase empties
          // it. The loop variable is a copy, so the stored runs keep their blank lines.
          run.out.erase(0, run.out.find_first_not_of('\n'));
          CHILD_CHECK(run == parsed[0]);
        }
        // The comparisons above tie the other three runs to this one, so the checks below need to
        // look at only one outcome.
        const Outcome& o = unparsed[0];
        if (c.unchanged == nullptr) {
          CHILD_CHECK(o.messages.empty());
          // Only formatting puts keywords in upper case; wrapping leaves them as written.
          if (function == 5314) CHILD_CHECK(starts_with(o.out, "SELECT a"));
          continue;
        }
        CHILD_CHECK(o.out == c.unchanged);
        // The syntax error, then (formatted only) the formatter's note.
        const size_t expected = function == 5314 ? 2 : 1;
        CHILD_CHECK(o.messages.size() == expected);
        if (o.messages.size() != expected) continue;
        // Type 1 and severity 1; the wording of the syntax error is left open.
        CHILD_CHECK(starts_with(o.messages[0], "1 1 "));
        if (expected == 2) CHILD_CHECK(o.messages[1] == "3 3 Text not formatted");
      }
    }
  });
}

TEST(FormatterApi, FormattersTheHostCreatesAndTheirMessages) {
  in_child([](ProcFn p) {
    // Formatters made by the host live until the clean-up, which frees them
    // (the leak check after the child's clean-up sees every block).
    void* made = reinterpret_cast<void*>(p(5454, nullptr, text("#CreateTable\n  CREATE TABLE ~*\n"), 0));
    CHILD_CHECK(made != nullptr);
    if (made != nullptr) CHILD_CHECK(p(5451, made, 0, 0) == 0 && p(5452, made, 0, 0) == 0);
    std::string tpl = write_file("t.tpl", "#CreateTable\n  CREATE TABLE ~*\n");
    CHILD_CHECK(p(5453, nullptr, text(tpl.c_str()), 0) != 0);
    remove(tpl.c_str());
    // An unknown template name and, below, a file that does not exist both give 0 instead of a
    // formatter.
    CHILD_CHECK(p(5454, nullptr, text("#Nonexistent_template_xyz\n  SELECT\n"), 0) == 0);
    CHILD_CHECK(p(5453, nullptr, text("/nonexistent/template.tpl"), 0) == 0);
    void* fmt = reinterpret_cast<void*>(p(5051, nullptr, 0, 0));
    CHILD_CHECK(fmt != nullptr && p(5051, nullptr, 0, 0) == reinterpret_cast<long>(fmt));
    CHILD_CHECK(p(5451, fmt, 0, 0) == 0 && p(5452, fmt, 0, 0) == 0);
    CHILD_CHECK(p(5200, fmt, 5, 0) == 10);
    // The value is read up to the semicolon: "90;x" is accepted and sets the margin to 90.
    CHILD_CHECK(p(5055, fmt, text("<RightMargin>90;x</RightMargin>"), 0) == 1);
    CHILD_CHECK(has_line(str(p(5094, nullptr, 0, 0)), "V45_right_margin = 90"));
  });
}

TEST(FormatterApi, DeprecatedBufferFunctionsReadTheirTextAsIniContent) {
  in_child([](ProcFn p) {
    void* shell = reinterpret_cast<void*>(p(5005, nullptr, 10, 0));
    // The argument is the options text itself, not a path as with 5033.
    p(5123, shell, text("[Zk7FormatterOptions]\nVersion=145\nRightMargin=66\n"), 0);
    void* list = reinterpret_cast<void*>(p(5117, shell, text("select 1 from dual;"), 0));
    CHILD_CHECK(has_line(str(p(5094, nullptr, 0, 0)), "V45_right_margin = 66"));
    p(5202, list, 0, 0);
    p(5101, shell, 0, 0);
  });
}

}  // namespace

namespace {

TEST(FormatterApi, XmlFormatCommandFormatsEveryStatement) {
  in_child([](ProcFn p) {
    const char* command =
        "<ZK7_INPUT><ID>a&amp;b</ID><COMMAND>format</COMMAND><LANGUAGE>ora</LANGUAGE>"
        "<FORMATTER_OPTIONS><RightMargin>90</RightMargin></FORMATTER_OPTIONS>"
        "<TEXT>select a from t;\nselect b from u;</TEXT></ZK7_INPUT>";
    std::string answer = str(p(5095, nullptr, text(command), 0));
    CHILD_CHECK(answer.find("<SUCCESS>true</SUCCESS>") != std::string::npos);
    CHILD_CHECK(answer.find("<ID>a&amp;b</ID>") != std::string::npos);
    CHILD_CHECK(answer.find("<DATA>") != std::string::npos);
    size_t first = answer.find("FROM t;");
    // The second search starts where the first statement was found, so the statements must also
    // come back in script order.
    CHILD_CHECK(first != std::string::npos && answer.find("FROM u;", first) != std::string::npos);
    // Options given inside a command stay in force after it has been answered.
    CHILD_CHECK(has_line(str(p(5094, nullptr, 0, 0)), "V45_right_margin = 90"));
    // Language names are case-sensitive here: "ora" was accepted above, while "ORA" is refused.
    const char* bad = "<ZK7_INPUT><COMMAND>format</COMMAND><LANGUAGE>ORA</LANGUAGE></ZK7_INPUT>";
    CHILD_CHECK(str(p(5095, nullptr, text(bad), 0)).find("Invalid language") != std::string::npos);
  });
}

}  // namespace
