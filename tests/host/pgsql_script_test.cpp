// A PostgreSQL script cut and parsed through the shipped library's entry
// points: chunk types, names, texts and terminators of queries, routines
// with dollar and quoted bodies, DO blocks, rules, \g, DELIMITER,
// directives, comments and inline COPY data; then the trees, token kinds and
// messages of parsed chunks. Each test runs in a child that loads the library.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "host/script_checks.h"

namespace {

using namespace zk7host;

// The chunk's tokens as text/kind, blank-separated.
std::string tokens_of(ProcFn p, void* chunk) {
  std::string out;
  // A result of 0 or -1 ends the walk, so neither value is ever passed on as a token handle.
  for (long t = p(5309, chunk, 0, 0); t != 0 && t != -1; t = p(5501, reinterpret_cast<void*>(t), 0, 0)) {
    if (!out.empty()) out += " ";
    out += text_of(p, 5504, reinterpret_cast<void*>(t)) + "/" + std::to_string(p(5503, reinterpret_cast<void*>(t), 0, 0));
  }
  return out;
}

// One row per expected chunk, in script order. The name, text and terminator must not be null,
// because check_script builds a std::string from each; only messages may be null.
struct Expected {
  long type;
  const char* name;
  const char* text;
  const char* terminator;
  const char* messages;  // after a parse; nullptr: not parsed
};

// Walks the cut chunks and the expected rows in step, comparing each pair, and compares the totals
// at the end so that a missing chunk is noticed too.
void check_script(ProcFn p, const std::string& script, const std::vector<Expected>& want) {
  void* shell = reinterpret_cast<void*>(p(5005, nullptr, 60, 0));
  CHILD_EQ(shell != nullptr ? 1L : 0L, 1L, "a PostgreSQL shell");
  if (shell == nullptr) return;
  // The call gets a bare pointer to the script's characters, so the string has to stay alive and
  // unchanged while the list is in use.
  void* list = reinterpret_cast<void*>(p(5117, shell, reinterpret_cast<long>(script.c_str()), 0));
  size_t i = 0;
  for (long c = list != nullptr ? p(5201, list, 0, 0) : 0; c != 0 && c != -1;
       c = p(5301, reinterpret_cast<void*>(c), 0, 0), ++i) {
    void* chunk = reinterpret_cast<void*>(c);
    std::string at = "chunk " + std::to_string(i + 1) + " (" + text_of(p, 5321, chunk) + ")";
    // A surplus chunk has no row to compare with, so want[i] must not be read. The continue still
    // advances i, which keeps the final count right even if the surplus chunk's text is empty.
    if (i >= want.size()) {
      CHILD_EQ(text_of(p, 5321, chunk), std::string(), "no further chunk: " + at);
      continue;
    }
    const Expected& e = want[i];
    CHILD_EQ(p(5302, chunk, 0, 0), e.type, "type of " + at);
    CHILD_EQ(text_of(p, 5333, chunk), std::string(e.name), "name of " + at);
    CHILD_EQ(text_of(p, 5321, chunk), std::string(e.text), "text of " + at);
    CHILD_EQ(text_of(p, 5332, chunk), std::string(e.terminator), "terminator of " + at);
    // A null skips the parse, while "" asks for a parse that leaves no message.
    if (e.messages == nullptr) continue;
    p(5336, chunk, 0, 0);
    CHILD_EQ(messages_of(p, chunk), std::string(e.messages), "messages of " + at);
  }
  // With too few chunks, or no list at all (i stays 0), the loop has nothing to compare for the
  // remaining rows; this check reports them.
  CHILD_EQ(static_cast<long>(i), static_cast<long>(want.size()), "number of chunks");
  if (list != nullptr) p(5202, list, 0, 0);
  p(5101, shell, 0, 0);
}

TEST(PgSqlScript, MixedScriptIsCutIntoItsStatements) {
  const std::string script =
      "-- set up\n"
      "/* the schema */\n"
      "SET search_path TO app, public;\n"
      "CREATE OR REPLACE FUNCTION app.add(a int, b int) RETURNS int AS $$\n"
      "BEGIN\n"
      "  RETURN a + b; -- it's fine\n"
      "END;\n"
      "$$ LANGUAGE plpgsql;\n"
      "CREATE FUNCTION app.q() RETURNS text AS 'SELECT ''a;b''' LANGUAGE sql;\n"
      "DO $body$ BEGIN RAISE NOTICE 'x;y'; END $body$;\n"
      "CREATE RULE r AS ON INSERT TO t DO INSTEAD (INSERT INTO u VALUES (NEW.a); UPDATE v SET n = n + 1);\n"
      "SELECT a$b, 'x;' FROM t WHERE c = $1 \\g\n"
      "COPY t (a, b) FROM stdin;\n"
      "1\tone;\n"
      "2\t'two\n"
      "\\.\n"
      "DELIMITER //\n"
      "SELECT 1; SELECT 2//\n"
      "zk7pragma chunk_terminator ';'//\n"
      "DROP TABLE IF EXISTS app.t, u CASCADE;\n"
      "ROLLBACK;\n";
  const std::vector<Expected> want = {
      {4, "", "-- set up", "", nullptr},
      {3, "", "/* the schema */", "", nullptr},
      {141, "search_path", "SET search_path TO app, public", ";", ""},
      {50, "app.add",
       "CREATE OR REPLACE FUNCTION app.add(a int, b int) RETURNS int AS $$\nBEGIN\n  RETURN a + b; -- it's fine\nEND;\n"
       "$$ LANGUAGE plpgsql",
       ";", nullptr},
      {50, "app.q", "CREATE FUNCTION app.q() RETURNS text AS 'SELECT ''a;b''' LANGUAGE sql", ";", nullptr},
      {150, "", "DO $body$ BEGIN RAISE NOTICE 'x;y'; END $body$", ";", nullptr},
      {61, "r", "CREATE RULE r AS ON INSERT TO t DO INSTEAD (INSERT INTO u VALUES (NEW.a); UPDATE v SET n = n + 1)",
       ";", nullptr},
      {140, "", "SELECT a$b, 'x;' FROM t WHERE c = $1", "\\g", ""},
      {752, "t", "COPY t (a, b) FROM stdin", ";\n1\tone;\n2\t'two\n\\.", ""},
      {179, "", "DELIMITER //", "", nullptr},
      {140, "", "SELECT 1; SELECT 2", "//", nullptr},
      {295, "", "zk7pragma chunk_terminator ';'", "//", ""},
      {107, "app.t\nu", "DROP TABLE IF EXISTS app.t, u CASCADE", ";", nullptr},
      {138, "", "ROLLBACK", ";", ""},
  };
  in_child([&](ProcFn p) { check_script(p, script, want); });
}

// The input holds printf conversions, which must come back unchanged in texts and messages; using
// them as a format string would garble the output or crash.
TEST(PgSqlScript, MessagesTakeInputTextAsData) {
  const std::string script =
      "SELECT \"%s%n\" FROM t;\n"
      "SELECT 1 AS '%s%n';\n"
      "SELECT '%s%n\n";
  const std::vector<Expected> want = {
      {140, "", "SELECT \"%s%n\" FROM t", ";", ""},
      {140, "", "SELECT 1 AS '%s%n'", ";", "ERROR line 2, col 13, ending_line 2, ending_col 18, Found ''%s%n'', Invalid identifier: '%s%n'"},
      {140, "", "SELECT '%s%n", "",
       "ERROR line 3, col 8, ending_line 3, ending_col 8, Found ''%s%n', Unbalanced literal near end of chunk"},
  };
  in_child([&](ProcFn p) { check_script(p, script, want); });
}

}  // namespace
