// The RMAN splitter: chunk types, texts and terminators of command heads,
// single-line commands, RUN blocks and stored scripts, comments, broken
// two-word heads and terminator settings.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "model/chunk.h"
#include "model/chunklist.h"
#include "model/shell.h"

namespace ZK7NS {
namespace {

// Cuts whole RMAN scripts with a shell of type 11 and compares every chunk with an expected list.
// Split walks the chunk list from first to last and copies type number, text and terminator into a
// Cut; RunCases compares whole vectors, so a missing, extra or misplaced chunk fails as well. The
// terminator is held apart from the text and is empty when a chunk ends by its line, its closing
// brace or the end of the script.
struct Cut {
  int type;
  std::string text, term;
  bool operator==(const Cut& o) const { return type == o.type && text == o.text && term == o.term; }
};

// GoogleTest finds this operator through the namespace of Cut and prints failed comparisons with
// it; otherwise they would show as raw bytes.
std::ostream& operator<<(std::ostream& os, const Cut& c) {
  return os << "{" << c.type << ", \"" << c.text << "\", \"" << c.term << "\"}";
}

std::vector<Cut> Split(const std::string& script) {
  Shell shell(11, true);
  ChunkList* list = shell.SeparateChunks(0, script.c_str(), static_cast<unsigned long>(script.size()));
  std::vector<Cut> cuts;
  // A chunk's text may be null, which std::string must not be given, so an empty literal stands in
  // for it.
  for (Chunk* c = list->GetFirstChunk(); c != nullptr; c = list->GetNextChunk(c))
    cuts.push_back(Cut{static_cast<int>(c->m_type), std::string(c->m_text.text != nullptr ? c->m_text.text : "", c->m_text.length),
                       std::string(c->m_terminator.data())});
  // The cuts hold copies, so they outlive the list and its chunks.
  list->Delete();
  return cuts;
}

struct SplitCase {
  const char* script;
  std::vector<Cut> cuts;
};

void RunCases(const std::vector<SplitCase>& cases) {
  // EXPECT_EQ goes on after a failure, and the streamed script tells which row failed.
  for (const SplitCase& c : cases) EXPECT_EQ(Split(c.script), c.cuts) << c.script;
}

TEST(RManSplitter, HeadsGiveTypes) {
  // The words after the first can decide the type: DELETE GLOBAL SCRIPT gives 832, DELETE NOPROMPT
  // OBSOLETE gives 78. Heads that are not recognised, such as CREATE TABLE or FOO, fall back to 1,
  // and a terminator with nothing before it gives type 2 with empty text.
  RunCases({
      {"BACKUP DATABASE;", {{33, "BACKUP DATABASE", ";"}}},
      {"ALLOCATE;", {{825, "ALLOCATE", ";"}}},
      {"backup database plus archivelog;\nlist backup summary;",
       {{33, "backup database plus archivelog", ";"}, {863, "list backup summary", ";"}}},
      {"CREATE CATALOG;", {{829, "CREATE CATALOG", ";"}}},
      {"CREATE VIRTUAL CATALOG;", {{829, "CREATE VIRTUAL CATALOG", ";"}}},
      {"CREATE TABLE x;", {{1, "CREATE TABLE x", ";"}}},
      {"DELETE GLOBAL SCRIPT s1;", {{832, "DELETE GLOBAL SCRIPT s1", ";"}}},
      {"DELETE NOPROMPT OBSOLETE;", {{78, "DELETE NOPROMPT OBSOLETE", ";"}}},
      {"DROP DATABASE NOPROMPT;", {{82, "DROP DATABASE NOPROMPT", ";"}}},
      {"DROP CATALOG;", {{833, "DROP CATALOG", ";"}}},
      {"EXECUTE SCRIPT nightly;", {{835, "EXECUTE SCRIPT nightly", ";"}}},
      {"RESYNC CATALOG;", {{849, "RESYNC CATALOG", ";"}}},
      {"zk7pragma chunk_terminator '/';", {{295, "zk7pragma chunk_terminator '/'", ";"}}},
      {"FOO BAR;", {{1, "FOO BAR", ";"}}},
      {";", {{2, "", ";"}}},
  });
}

TEST(RManSplitter, SingleLineCommandsEndWithTheirLine) {
  // A semicolon on the line still ends the command and is recorded as its terminator; without one
  // the line end cuts and the terminator stays empty. Blanks before the terminator are dropped
  // from the text, as in CONNECT TARGET / ;.
  RunCases({
      {"EXIT\nBACKUP DATABASE;", {{836, "EXIT", ""}, {33, "BACKUP DATABASE", ";"}}},
      {"STARTUP;", {{855, "STARTUP", ";"}}},
      {"@/u01/b.rman\nLIST BACKUP;", {{862, "@/u01/b.rman", ""}, {863, "LIST BACKUP", ";"}}},
      {"@@sub.rman x 2", {{862, "@@sub.rman x 2", ""}}},
      // A quoted string on the line never ends the command.
      {"CONNECT TARGET 'sys/p;w@db'\nEXIT;", {{223, "CONNECT TARGET 'sys/p;w@db'", ""}, {836, "EXIT", ";"}}},
      {"CONNECT TARGET / ;", {{223, "CONNECT TARGET /", ";"}}},
      {"SPOOL LOG TO /tmp/r.log\nDEBUG ON", {{853, "SPOOL LOG TO /tmp/r.log", ""}, {867, "DEBUG ON", ""}}},
  });
}

TEST(RManSplitter, RunBlocksAndScripts) {
  // Semicolons between the braces do not cut, and braces in strings or comments do not count as
  // closing ones. RUN without a brace ends at its semicolon like a plain command, and a block left
  // open runs to the end of the script.
  RunCases({
      {"RUN {\n  BACKUP DATABASE;\n  SQL 'alter system switch logfile';\n}\nLIST BACKUP;",
       {{851, "RUN {\n  BACKUP DATABASE;\n  SQL 'alter system switch logfile';\n}", ""}, {863, "LIST BACKUP", ";"}}},
      // The terminator after the brace is a chunk of its own.
      {"RUN { BACKUP DATABASE; };", {{851, "RUN { BACKUP DATABASE; }", ""}, {2, "", ";"}}},
      {"RUN;", {{851, "RUN", ";"}}},
      {"RUN { SQL '}'; # } in a comment\n BACKUP SPFILE; }", {{851, "RUN { SQL '}'; # } in a comment\n BACKUP SPFILE; }", ""}}},
      {"RUN { BACKUP DATABASE;", {{851, "RUN { BACKUP DATABASE;", ""}}},
      {"CREATE SCRIPT s COMMENT 'a;b' { BACKUP DATABASE; }\nLIST BACKUP;",
       {{830, "CREATE SCRIPT s COMMENT 'a;b' { BACKUP DATABASE; }", ""}, {863, "LIST BACKUP", ";"}}},
      // Text after the closing brace starts the next chunk; the brace stays.
      {"REPLACE GLOBAL SCRIPT s { BACKUP DATABASE; } LIST BACKUP;",
       {{846, "REPLACE GLOBAL SCRIPT s { BACKUP DATABASE; }", ""}, {863, "LIST BACKUP", ";"}}},
  });
}

TEST(RManSplitter, CommentsAndStrings) {
  // A # line before a command is a chunk of type 5, but inside an open command it stays in the
  // text, semicolon included. The other two comment styles are not comments here: they give type
  // 1, and the block comment even hides the LIST head behind it.
  RunCases({
      {"# nightly\nLIST BACKUP;", {{5, "# nightly", ""}, {863, "LIST BACKUP", ";"}}},
      {"/* c */ LIST BACKUP;", {{1, "/* c */ LIST BACKUP", ";"}}},
      {"-- x;\nLIST BACKUP;", {{1, "-- x;", ""}, {863, "LIST BACKUP", ";"}}},
      {"SQL 'alter system; x';", {{854, "SQL 'alter system; x'", ";"}}},
      {"BACKUP DATABASE # a; comment\n TAG x;", {{33, "BACKUP DATABASE # a; comment\n TAG x", ";"}}},
      {"BACKUP FORMAT 'never closed;", {{33, "BACKUP FORMAT 'never closed;", ""}}},
  });
}

TEST(RManSplitter, BrokenTwoWordHeadsReadOnToTheTerminator) {
  // IMPORT, RESYNC and REPLACE keep their type when the second word does not fit, while CREATE
  // falls back to 1.
  RunCases({
      {"IMPORT CATLOG 'rc@db';", {{839, "IMPORT CATLOG 'rc@db'", ";"}}},
      {"RESYNC x FROM y;", {{849, "RESYNC x FROM y", ";"}}},
      {"CREATE GLOBAL x;", {{1, "CREATE GLOBAL x", ";"}}},
      {"REPLACE GLOBAL x;", {{846, "REPLACE GLOBAL x", ";"}}},
  });
}

// The directive itself still ends with a semicolon; the new terminator holds from the next chunk
// on. With '/' set, the slashes inside the quoted path cut nothing.
TEST(RManSplitter, TerminatorSettingMatchesWhole) {
  // The directive gives the following chunks "GO": it matches only as a
  // whole word in its case, so a capital G inside a word ends nothing.
  RunCases({
      {"zk7pragma chunk_terminator 'GO';\nBACKUP TAG Gold DATABASE GO\nLIST BACKUP GO",
       {{295, "zk7pragma chunk_terminator 'GO'", ";"},
        {33, "BACKUP TAG Gold DATABASE", "GO"},
        {863, "LIST BACKUP", "GO"}}},
      {"zk7pragma chunk_terminator '/';\nBACKUP DATABASE FORMAT '/u01/%U'\n/",
       {{295, "zk7pragma chunk_terminator '/'", ";"}, {33, "BACKUP DATABASE FORMAT '/u01/%U'", "/"}}},
  });
}

}  // namespace
}  // namespace ZK7NS
