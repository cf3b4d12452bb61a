// T-SQL, Azure and Sybase scripts cut through the shipped library's entry
// points, with the shell's batch settings set through the API: chunk types,
// names, texts and terminators of GO batches, GO n, comments, strings,
// brackets, user batch commands and directives; the messages of T-SQL,
// Azure and Sybase batches deep-parsed. Each case runs in a child that loads the
// library.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/script_checks.h"

namespace {

using namespace zk7host;

// Cuts short T-SQL, Azure and Sybase texts and compares each chunk's type, name, text and
// terminator, or the messages of its deep parse, with values written beside the script. run()
// takes a table of cases into one child, where check_script makes a shell, applies the settings,
// cuts the text and walks the chunks in order. The message test has its own loop, because it
// parses each chunk before it reads the messages. Mismatches go through CHILD_EQ, which counts and
// continues, so one run shows every wrong chunk.
struct Expected {
  long type;
  const char* name;
  const char* text;
  const char* terminator;
};

// The two texts reach the shell only when they are not null, while the three numbers are sent
// every time, 0 included. A null terminator thus leaves the shell's own in place, and "" replaces
// it.
struct ShellSettings {
  const char* terminator = nullptr;   // ZK7_SHL_SET_CHUNK_TERMINATOR
  const char* user_batch = nullptr;   // ZK7_SHL_SET_USER_BATCH_REGEXP
  long commented_terminator = 0;      // ZK7_SHL_SET_COMMENTED_TERMINATOR_ENABLED
  long batch_is_batch = 0;            // ZK7_SHL_SET_BATCH_CHUNK_TYPE_IS_BATCH
  long top_item = 0;                  // ZK7_SHL_SET_BATCH_CHUNK_TYPE_IS_TOP_ITEM
};

struct ScriptCase {
  long language;
  ShellSettings settings;
  std::string script;
  std::vector<Expected> chunks;
};

// Every case gets a shell of its own, so the settings of one case cannot reach the next. Chunks
// are matched with the expected ones by position.
void check_script(ProcFn p, const ScriptCase& c) {
  void* shell = reinterpret_cast<void*>(p(5005, nullptr, c.language, 0));
  CHILD_EQ(shell != nullptr ? 1L : 0L, 1L, "a shell");
  if (shell == nullptr) return;
  // The settings have to be made before call 5117, which cuts the script with whatever the shell
  // holds at that moment.
  if (c.settings.terminator != nullptr) p(5104, shell, reinterpret_cast<long>(c.settings.terminator), 0);
  if (c.settings.user_batch != nullptr) p(5168, shell, reinterpret_cast<long>(c.settings.user_batch), 0);
  p(5134, shell, c.settings.commented_terminator, 0);
  p(5133, shell, c.settings.batch_is_batch, 0);
  p(5102, shell, c.settings.top_item, 0);
  void* list = reinterpret_cast<void*>(p(5117, shell, reinterpret_cast<long>(c.script.c_str()), 0));
  size_t i = 0;
  for (long h = list != nullptr ? p(5201, list, 0, 0) : 0; h != 0 && h != -1;
       h = p(5301, reinterpret_cast<void*>(h), 0, 0), ++i) {
    void* chunk = reinterpret_cast<void*>(h);
    std::string at = c.script + ": chunk " + std::to_string(i + 1);
    // A surplus chunk is compared with an empty text so that its content is printed. One whose
    // text is itself empty passes here, but i still counts it and the comparison after the loop
    // fails.
    if (i >= c.chunks.size()) {
      CHILD_EQ(text_of(p, 5321, chunk), std::string(), "no further chunk: " + at);
      continue;
    }
    const Expected& e = c.chunks[i];
    CHILD_EQ(p(5302, chunk, 0, 0), e.type, "type of " + at);
    CHILD_EQ(text_of(p, 5333, chunk), std::string(e.name), "name of " + at);
    CHILD_EQ(text_of(p, 5321, chunk), std::string(e.text), "text of " + at);
    CHILD_EQ(text_of(p, 5332, chunk), std::string(e.terminator), "terminator of " + at);
  }
  // i is the number of chunks the library gave, so this catches missing chunks, which the loop
  // never reaches, as well as surplus ones.
  CHILD_EQ(static_cast<long>(i), static_cast<long>(c.chunks.size()), c.script + ": number of chunks");
  if (list != nullptr) p(5202, list, 0, 0);
  p(5101, shell, 0, 0);
}

void run(const std::vector<ScriptCase>& cases) {
  in_child([&](ProcFn p) {
    for (const ScriptCase& c : cases) check_script(p, c);
  });
}

TEST(TSqlScript, GoBatchesCommentsStringsAndBrackets) {
  ShellSettings none;
  run({
      {20, none, "SELECT 1\ngo\nSELECT 2\n  GO  \nPRINT 'x'",
       {{140, "", "SELECT 1", "go"}, {140, "", "SELECT 2", "GO"}, {786, "", "PRINT 'x'", ""}}},
      {20, none, "SELECT 1 GO\nGO;\nGOTO done\nGO(\nGO 5\n-- next\nDELETE FROM t\nGO -- end\n",
       {{140, "", "SELECT 1 GO\nGO;\nGOTO done\nGO(", "GO 5"}, {78, "", "-- next\nDELETE FROM t", "GO"},
        {2, "", "-- end", ""}}},
      {21, none, "SELECT 'a\nGO\n' + [b\nGO\n]]c] /* d\nGO\n/* e */ */\nGO\nG",
       {{140, "", "SELECT 'a\nGO\n' + [b\nGO\n]]c] /* d\nGO\n/* e */ */", "GO"}, {2, "", "", "G"}}},
      {50, none, "select 1\ngo\nexec sp_who\ngo",
       {{140, "", "select 1", "go"}, {38, "", "exec sp_who", "go"}}},
  });
}

// With the user batch "RUN", each "--RUN" line is a chunk of its own, typed 294. The
// commented-terminator switch lets a GO inside a string cut for language 20, giving "SELECT 'a"
// and "b'", but not for 50. The batch switch turns every type into 1030, even that of the empty
// batch between two GO lines. With ";" as terminator only a line holding nothing else cuts, so the
// ";" of "SELECT 1;" stays.
TEST(TSqlScript, ShellSettingsOfBatches) {
  ShellSettings run_cmd;
  run_cmd.user_batch = "RUN";
  ShellSettings commented;
  commented.commented_terminator = 1;
  ShellSettings batch;
  batch.batch_is_batch = 1;
  ShellSettings top;
  top.top_item = 1;
  ShellSettings semicolon;
  semicolon.terminator = ";";
  // An empty terminator is never found: the whole script is one batch.
  ShellSettings empty;
  // An empty text is not null, so check_script does send it to the shell.
  empty.terminator = "";
  run({
      {20, run_cmd, "--RUN x\nSELECT 1\n--RUN y", {{294, "", "--RUN x", ""}, {140, "", "SELECT 1", ""}, {294, "", "--RUN y", ""}}},
      {20, commented, "SELECT 'a\nGO\nb'", {{140, "", "SELECT 'a", "GO"}, {38, "", "b'", ""}}},
      {50, commented, "SELECT 'a\nGO\nb'", {{140, "", "SELECT 'a\nGO\nb'", ""}}},
      {20, batch, "DROP TABLE t\nGO\nGO", {{1030, "", "DROP TABLE t", "GO"}, {1030, "", "", "GO"}}},
      {20, top, "/* c */ DROP TABLE t\nGO", {{3, "", "/* c */ DROP TABLE t", "GO"}}},
      {20, semicolon, "SELECT 1;\n;\nPRINT 2", {{140, "", "SELECT 1;", ";"}, {786, "", "PRINT 2", ""}}},
      {20, empty, "SELECT 1\nGO\nPRINT 2\n", {{140, "", "SELECT 1\nGO\nPRINT 2", ""}}},
      {21, empty, "PRINT 1\n\nGO\nSELECT 2\nGO", {{786, "", "PRINT 1\n\nGO\nSELECT 2\nGO", ""}}},
      {50, empty, "select 1\ngo\nexec sp_who\ngo\n", {{140, "", "select 1\ngo\nexec sp_who\ngo", ""}}},
  });
}

// A procedure's number belongs to its name ("dbo.p;2"), and several dropped tables are joined by a
// line feed with their brackets kept. A leading parameter list does not decide the type if a
// statement follows: "(@p int) SELECT @p" is 140, "(@p int)" alone 660. A SELECT that assigns a
// variable is 695, not 140, and Sybase's "select @n >> 1" is typed the same way.
TEST(TSqlScript, HeadsNamesAndDirectives) {
  ShellSettings none;
  run({
      {20, none, "CREATE PROCEDURE dbo.p;2 AS SELECT 1\nGO\nDROP TABLE a, [b]\nGO\nzk7pragma chunk_terminator ';'\nGO",
       {{57, "dbo.p;2", "CREATE PROCEDURE dbo.p;2 AS SELECT 1", "GO"},
        {107, "a\n[b]", "DROP TABLE a, [b]", "GO"},
        {295, "", "zk7pragma chunk_terminator ';'", "GO"}}},
      {20, none, "(@p int) SELECT @p\nGO\n(@p int)\nGO\nSELECT @n = 1\nGO",
       {{140, "", "(@p int) SELECT @p", "GO"}, {660, "", "(@p int)", "GO"}, {695, "", "SELECT @n = 1", "GO"}}},
      {50, none, "select @n >> 1\ngo\nset connection c1\ngo\ncreate temporary database tmp1 on d\ngo",
       {{695, "", "select @n >> 1", "go"}, {760, "", "set connection c1", "go"}, {44, "tmp1", "create temporary database tmp1 on d", "go"}}},
  });
}

// Batches deep-parsed through the library, each beside a form that must stay
// silent: the messages of the grammar actions and of the checks run after
// the parse, as the host reads them per batch (a directive's setting
// reaching the batches after it included).
TEST(TSqlScript, BatchMessagesAsTheHostReadsThem) {
  struct Case {
    long language;
    const char* shell_version;  // target SQL version of the shell (nullptr: none)
    const char* chunk_version;  // of every chunk itself, set before its parse (nullptr: none)
    const char* script;
    std::vector<const char*> messages;  // per batch: a text the one message holds, "" for none
  };
  // In the DELETE pair two OUTPUT columns go into one target column and give the warning; with one
  // column on each side the batch stays silent.
  const Case cases[] = {
      {20, nullptr, nullptr,
       "CREATE TRIGGER tr ON dbo.t AFTER INSERT WITH APPEND AS SELECT 1\nGO\n"
       "CREATE TRIGGER tr ON dbo.t FOR INSERT WITH APPEND AS SELECT 1\nGO\n",
       {"WITH APPEND clause cannot be used with AFTER or INSTEAD OF", ""}},
      {20, nullptr, nullptr,
       "DELETE FROM dbo.t OUTPUT deleted.a, deleted.b INTO @x (a) WHERE a = 1\nGO\n"
       "DELETE FROM dbo.t OUTPUT deleted.a INTO @x (a) WHERE a = 1\nGO\n",
       {"WARNING", ""}},
      {20, nullptr, nullptr,
       "CREATE TRIGGER tr ON DATABASE FOR LOGON AS SELECT 1\nGO\n"
       "CREATE TRIGGER tr ON ALL SERVER FOR LOGON AS SELECT 1\nGO\n",
       {"Not expecting LOGON for DATABASE triggers", ""}},
      {20, nullptr, "9.0", "GOTO pivot\nGO\nGOTO pivot_done\nGO\n",
       {"Invalid identifier in this Sql Server version: pivot", ""}},
      // Only the chunk's own target version counts, not its shell's.
      {20, "9.0", nullptr, "GOTO pivot\nGO\n", {""}},
      {21, nullptr, nullptr, "ALTER USER u WITH LOGIN = l\nSELECT 1\nGO\nALTER USER u WITH LOGIN = l\nGO\n",
       {"WITH LOGIN is only supported when ALTER USER is the only statement in the batch", ""}},
      {21, nullptr, nullptr,
       "BACKUP DATABASE d TO DISK = 'x'\nGO\nzk7pragma extension sql_azure off\nGO\n"
       "BACKUP DATABASE d TO DISK = 'x'\nGO\n",
       {"Restricted by SQL Azure compatibility subset of TSQL", "", ""}},
      {20, nullptr, nullptr, "BACKUP DATABASE d TO DISK = 'x'\nGO\n", {""}},
      {50, nullptr, nullptr,
       "dbcc tune (ascinserts, 2, 'tab')\ngo\ndbcc tune (ascinserts, 1, 'tab')\ngo\n"
       "select a from t at isolation 4\ngo\nselect a from t at isolation 3\ngo\n",
       {"The value should be 0 or 1.", "", "The isolation value 4 is out of range!", ""}},
  };
  in_child([&](ProcFn p) {
    for (const Case& c : cases) {
      void* shell = reinterpret_cast<void*>(p(5005, nullptr, c.language, 0));
      if (c.shell_version != nullptr)
        CHILD_EQ(p(5151, shell, reinterpret_cast<long>(c.shell_version), 0), 1L, c.shell_version);
      void* list = reinterpret_cast<void*>(p(5117, shell, reinterpret_cast<long>(c.script), 0));
      size_t i = 0;
      for (long h = list != nullptr ? p(5201, list, 0, 0) : 0; h != 0 && h != -1;
           h = p(5301, reinterpret_cast<void*>(h), 0, 0), ++i) {
        void* chunk = reinterpret_cast<void*>(h);
        if (c.chunk_version != nullptr)
          CHILD_EQ(p(5352, chunk, reinterpret_cast<long>(c.chunk_version), 0), 1L, c.chunk_version);
        // The parse must come before messages_of, which reads what it produced. Batches are parsed
        // in script order, and the Azure BACKUP case depends on that: the directive in batch 2 has
        // to be processed before batch 3.
        p(5336, chunk, 0, 0);
        std::string got = messages_of(p, chunk);
        // A batch beyond the table wants a text that no message holds, so it is reported together
        // with the messages it gave.
        std::string want = i < c.messages.size() ? c.messages[i] : "<no such batch>";
        // messages_of joins messages with " | ", so a text without that separator is a single
        // message. An expected "" demands that there is none at all.
        bool one = want.empty() ? got.empty() : got.find(want) != std::string::npos && got.find(" | ") == std::string::npos;
        // On success both sides are want, because only a part of the message is known. On failure
        // the whole text of the messages is printed.
        CHILD_EQ(one ? want : got, want, std::string(c.script) + ": batch " + std::to_string(i + 1));
      }
      CHILD_EQ(static_cast<long>(i), static_cast<long>(c.messages.size()), std::string(c.script) + ": batches");
      if (list != nullptr) p(5202, list, 0, 0);
      p(5101, shell, 0, 0);
    }
  });
}

}  // namespace
