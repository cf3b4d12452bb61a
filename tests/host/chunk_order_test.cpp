// What a chunk reports does not depend on what the host did with the other
// chunks of its list: its messages and parse result are the same whichever
// chunk was parsed before it (an editor parses only the chunks it shows, in
// any order), and a chunk compared with its own text is equal even where
// the splitter carried a setting into it from an earlier chunk.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host/realistic_scripts.h"

namespace {

using namespace zk7host;
using namespace zk7fuzz;

const long kSetEightBitUtf8 = 5140;
const long kChunkCharLength = 5344;
const long kChunkHasErrors = 5425;

struct ChunkReport {
  long result = 0;
  long has_errors = 0;
  std::vector<std::string> messages;
  bool operator==(const ChunkReport& o) const {
    return result == o.result && has_errors == o.has_errors && messages == o.messages;
  }
};

std::string describe(const ChunkReport& r) {
  std::string out = "result " + std::to_string(r.result) + ", errors " + std::to_string(r.has_errors);
  for (const std::string& m : r.messages) out += "\n    " + m;
  return out;
}

// The chunk parsed, its length in characters read (a count over its text,
// which reports an encoding error), and parsed again, which gives the
// standing result and chains every message.
ChunkReport report_of(ProcFn p, void* chunk) {
  ChunkReport r;
  p(kChunkParse, chunk, 0, 0);
  p(kChunkCharLength, chunk, 0, 0);
  r.result = p(kChunkParse, chunk, 0, 0);
  r.has_errors = p(kChunkHasErrors, chunk, 0, 0);
  for (void* m = result_handle(p, kChunkFirstMessage, chunk); m; m = result_handle(p, kMsgNext, m))
    r.messages.push_back(std::to_string(p(kMsgSeverity, m, 0, 0)) + " " + std::to_string(p(kMsgLine, m, 0, 0)) + ":" +
                         std::to_string(p(kMsgColumn, m, 0, 0)) + " " + result_text(p, kMsgTextOneLine, m));
  return r;
}

// Cuts the script and parses its chunks first to last or last to first,
// each chunk's report read right after its own parse, as a host reads it;
// the reports come back in chunk order.
std::vector<ChunkReport> parse_chunks(ProcFn p, long language, const std::string& script, bool last_first,
                                      bool utf8 = false) {
  std::vector<ChunkReport> reports;
  void* shell = result_handle(p, kCreateShell, nullptr, language);
  if (shell == nullptr) return reports;
  if (utf8) p(kSetEightBitUtf8, shell, 1, 0);
  void* list = result_handle(p, kShellInitChunker, shell, reinterpret_cast<long>(script.c_str()));
  std::vector<void*> chunks;
  for (void* c = list ? result_handle(p, kListFirstChunk, list) : nullptr; c; c = result_handle(p, kChunkNext, c))
    chunks.push_back(c);
  reports.resize(chunks.size());
  for (std::size_t k = 0; k < chunks.size(); ++k) {
    std::size_t i = last_first ? chunks.size() - 1 - k : k;
    reports[i] = report_of(p, chunks[i]);
  }
  if (list) p(kListDelete, list, 0, 0);
  p(kShellDelete, shell, 0, 0);
  return reports;
}

// A chunk that runs no deep parse of its own comes after a chunk whose
// failed parse was completed by autocompletion: it keeps its note (and an
// encoding error its error), as it does after a chunk that parses cleanly.
TEST(ChunkOrder, AFailedChunkBeforeLeavesTheNextChunksMessagesAlone) {
  struct Row {
    long language;
    bool utf8;
    const char* failing;  // a first chunk whose parse fails
    const char* clean;    // the same chunk written so that it parses
    const char* rest;     // chunks that cannot be deep-parsed
  };
  const Row rows[] = {
      {40, false, "SELECT a FROM;\n", "SELECT a FROM t;\n", "RUNSTATS ON TABLE s.t;\nHELP 'contents';\n"},
      {41, false, "SELECT TOP 10 a FROM t;\n", "SELECT a FROM t;\n", "RUNSTATS TABLESPACE db1.ts1;\n"},
      {30, false, "SELECT a FROM;\n", "SELECT a FROM t;\n", "HELP 'contents';\n"},
      {40, true, "SELECT a FROM;\n", "SELECT a FROM t;\n", "RUNSTATS ON TABLE s.t\xFF;\n"},
  };
  int failures = 0;
  in_fresh_library(
      [&](const EntryPoints& e) {
        for (const Row& row : rows) {
          const std::vector<ChunkReport> after_failed =
              parse_chunks(e.p8, row.language, std::string(row.failing) + row.rest, false, row.utf8);
          const std::vector<ChunkReport> after_clean =
              parse_chunks(e.p8, row.language, std::string(row.clean) + row.rest, false, row.utf8);
          if (after_failed.size() < 2 || after_failed.size() != after_clean.size()) {
            fprintf(stderr, "%ld %s: %zu and %zu chunks\n", row.language, row.rest, after_failed.size(),
                    after_clean.size());
            ++failures;
            continue;
          }
          if (after_failed[0].result != 0) {
            fprintf(stderr, "%ld %s: the first chunk parses\n", row.language, row.failing);
            ++failures;
          }
          for (std::size_t i = 1; i < after_failed.size(); ++i) {
            if (!(after_failed[i] == after_clean[i]) || after_clean[i].messages.empty()) {
              fprintf(stderr, "%ld chunk %zu of %s\n  after a failed chunk: %s\n  after a clean chunk: %s\n",
                      row.language, i, row.rest, describe(after_failed[i]).c_str(),
                      describe(after_clean[i]).c_str());
              ++failures;
            }
          }
          // The encoding error is an error: the chunk has one whatever came before.
          if (row.utf8 && after_failed.back().has_errors != 1) {
            fprintf(stderr, "%ld %s: no error after a failed chunk\n", row.language, row.rest);
            ++failures;
          }
        }
      },
      &failures);
}

// Parsed first to last and last to first, each chunk of every script gives
// the same result and messages.
TEST(ChunkOrder, EveryScriptsChunksReportTheSameInEitherOrder) {
  on_every_script([](ProcFn p, long language, const std::string& path, const std::string& script, int& failures) {
    const std::vector<ChunkReport> forward = parse_chunks(p, language, script, false);
    const std::vector<ChunkReport> backward = parse_chunks(p, language, script, true);
    if (forward.size() != backward.size()) {
      fprintf(stderr, "%s: %zu and %zu chunks\n", path.c_str(), forward.size(), backward.size());
      ++failures;
      return;
    }
    for (std::size_t i = 0; i < forward.size(); ++i) {
      if (forward[i] == backward[i]) continue;
      fprintf(stderr, "%s chunk %zu\n  in order: %s\n  last first: %s\n", path.c_str(), i,
              describe(forward[i]).c_str(), describe(backward[i]).c_str());
      ++failures;
    }
  });
}

// Every chunk of every script that parses without an error equals its own
// text (compared as the formatter's check compares, options 14).
TEST(ChunkOrder, EveryCleanChunkEqualsItsOwnText) {
  on_every_script([](ProcFn p, long language, const std::string& path, const std::string& script, int& failures) {
    const long kOptions = 14;
    void* shell = result_handle(p, kCreateShell, nullptr, language);
    void* list = result_handle(p, kShellInitChunker, shell, reinterpret_cast<long>(script.c_str()));
    std::size_t i = 0;
    for (void* c = result_handle(p, kListFirstChunk, list); c; c = result_handle(p, kChunkNext, c), ++i) {
      if (p(kChunkParse, c, 0, 0) != 1 || p(kChunkHasErrors, c, 0, 0) != 0) continue;
      const std::string text = result_text(p, kChunkText, c);
      if (p(kChunkCompareWithString, c, reinterpret_cast<long>(text.c_str()), kOptions) == 1) continue;
      fprintf(stderr, "%s chunk %zu differs from its own text: %s\n", path.c_str(), i, text.c_str());
      ++failures;
    }
    p(kListDelete, list, 0, 0);
    p(kShellDelete, shell, 0, 0);
  });
}

// In DB2 for z/OS a directive changes the command recognition character
// from the next chunk on; a chunk cut under it equals its own text, which
// is cut for the comparison with the character in force at that chunk.
TEST(ChunkOrder, AChunkCutUnderADirectiveEqualsItsOwnText) {
  const char* script =
      "SELECT 1 FROM SYSIBM.SYSDUMMY1;\n"
      "zk7pragma set_recognition_character '#';\n"
      "#DISPLAY DATABASE(D1);\n"
      "#STOP DB2 MODE(QUIESCE);\n"
      "zk7pragma set_recognition_character '-';\n"
      "-START DB2;\n"
      "#sync 30;\n";
  const long kDisplayDatabase = 421, kStopDb2 = 444, kStartDb2 = 436;
  const long types[] = {140, 295, kDisplayDatabase, kStopDb2, 295, kStartDb2, 890};
  const long kOptions = 14;
  int failures = 0;
  in_fresh_library(
      [&](const EntryPoints& e) {
        void* shell = result_handle(e.p8, kCreateShell, nullptr, 41);
        void* list = result_handle(e.p8, kShellInitChunker, shell, reinterpret_cast<long>(script));
        std::size_t i = 0;
        for (void* c = result_handle(e.p8, kListFirstChunk, list); c; c = result_handle(e.p8, kChunkNext, c), ++i) {
          const std::string text = result_text(e.p8, kChunkText, c);
          const long type = e.p8(kChunkType, c, 0, 0);
          const long equal = e.p8(kChunkCompareWithString, c, reinterpret_cast<long>(text.c_str()), kOptions);
          if ((i < sizeof types / sizeof types[0] && type != types[i]) || equal != 1) {
            fprintf(stderr, "chunk %zu '%s': type %ld, compared with its own text %ld\n", i, text.c_str(), type,
                    equal);
            ++failures;
          }
        }
        if (i != sizeof types / sizeof types[0]) {
          fprintf(stderr, "%zu chunks\n", i);
          ++failures;
        }
        // Under '#' a text that starts with '-' is no command: it differs.
        void* display = result_handle(e.p8, kChunkNext, result_handle(e.p8, kChunkNext, result_handle(e.p8, kListFirstChunk, list)));
        if (e.p8(kChunkCompareWithString, display, reinterpret_cast<long>("-DISPLAY DATABASE(D1)"), kOptions) != 0) {
          fprintf(stderr, "'-DISPLAY DATABASE(D1)' equals a chunk cut under '#'\n");
          ++failures;
        }
        e.p8(kListDelete, list, 0, 0);
        e.p8(kShellDelete, shell, 0, 0);
      },
      &failures);
}

}  // namespace
