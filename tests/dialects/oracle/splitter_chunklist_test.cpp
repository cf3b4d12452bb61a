// The Oracle splitter behind a chunk list: lazy cutting of a whole script
// into chunks with their types, names, texts, terminators and settings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/chunk.h"
#include "model/chunklist.h"
#include "model/shell.h"
#include "splitter_harness.h"

namespace ZK7NS {
namespace {

// Walks the chunk list of an Oracle shell and checks what each chunk holds and where it starts.
// ListCuts copies the chunks before it deletes the list and, if asked, collects the SQL*Plus
// version in each chunk's settings.
std::vector<Cut> ListCuts(const char* script, std::vector<unsigned int>* versions = nullptr) {
  Shell shell(10, false);
  // The size 0 goes with a NUL-terminated script, which is still cut to its end.
  ChunkList* list = shell.SeparateChunks(0, script, 0);
  std::vector<Cut> cuts;
  for (Chunk* c = list->GetFirstChunk(); c != nullptr; c = list->GetNextChunk(c)) {
    cuts.push_back(Cut{static_cast<int>(c->m_type), std::string(c->Name().data()),
                       std::string(c->m_text.text != nullptr ? c->m_text.text : "", c->m_text.length),
                       std::string(c->m_terminator.data())});
    if (versions != nullptr) versions->push_back(c->Settings().sqlplus_version);
    // Ends the walk at 101 chunks, so a splitter that makes no headway fails the comparison
    // instead of hanging the test.
    if (cuts.size() > 100) break;
  }
  list->Delete();
  return cuts;
}

TEST(SplitterChunkList, MixedScriptIsCutIntoTypedChunks) {
  // The semicolons inside the procedure must not cut it: only the slash on its own line ends that
  // chunk, whereas the table ends at its semicolon.
  const char* script =
      "-- setup\n"
      "set sqlpluscompatibility 9.2.0\n"
      "prompt creating;\n"
      "create table t (a int);\n"
      "create or replace procedure p(x in number) as\n"
      "begin\n"
      "  <<l>> loop exit when x > 1; end loop;\n"
      "end p;\n"
      "/\n"
      "rem done\n"
      "@@next.sql\n"
      "select * from t\n"
      "/\n";
  std::vector<unsigned int> versions;
  std::vector<Cut> want = {
      {4, "", "-- setup", ""},
      {291, "SET 9.2.0", "set sqlpluscompatibility 9.2.0", ""},
      {291, "PROMPT", "prompt creating", ";"},
      {69, "t", "create table t (a int)", ";"},
      {57, "p",
       "create or replace procedure p(x in number) as\nbegin\n  <<l>> loop exit when x > 1; end loop;\nend p;",
       "/"},
      {291, "REMARK", "rem done", ""},
      {291, "@@", "@@next.sql", ""},
      {140, "", "select * from t", "/"},
  };
  EXPECT_EQ(ListCuts(script, &versions), want);
  ASSERT_EQ(versions.size(), want.size());
  // The value before the SET takes effect; 9.2.0 then becomes 90200, two digits for each part
  // after the first.
  EXPECT_EQ(versions[0], 90000u);
  EXPECT_EQ(versions[2], 90200u);  // the SET reaches the chunks after it
}

TEST(SplitterChunkList, StartPositionsAreThoseOfTheStatements) {
  Shell shell(10, false);
  ChunkList* list = shell.SeparateChunks(0, "select 1;\n  select 2;", 0);
  Chunk* first = list->GetFirstChunk();
  ASSERT_NE(first, nullptr);
  Chunk* second = list->GetNextChunk(first);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->m_start_line, 2u);
  EXPECT_EQ(second->m_start_byte_col, 3u);
  // The first line takes 10 bytes with its line end and two blanks follow, so the offset is 12,
  // counted from 0, while line and column count from 1.
  EXPECT_EQ(second->m_start_byte_offset, 12u);
  EXPECT_EQ(list->GetNextChunk(second), nullptr);
  list->Delete();
}

}  // namespace
}  // namespace ZK7NS
