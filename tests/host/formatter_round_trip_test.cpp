// A host that formats or wraps a script chunk by chunk and joins the
// outputs must be able to cut the joined text again into the same chunks:
// for every test and benchmark script of every language, formatted (5314)
// and wrapped (5316), with and without a parse first, the cut of the joined
// outputs (in a fresh shell of the language) gives as many chunks as the
// script, of the same types, each with its output's text (white space
// removed, as formatting moves it) followed by its terminator; and the
// joined outputs put through the same steps again give exactly the same
// text (a host that formats on save formats its own output again).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "host/realistic_scripts.h"

namespace {

using zk7host::ProcFn;
using zk7host::result_handle;
using zk7host::result_text;

struct Script {
  std::string path;
  long language;
};

void PrintTo(const Script& s, std::ostream* os) { *os << s.path << " (language " << s.language << ")"; }

// A network-names file of refused entries whose broken entries end in the
// middle of a line: the rest of that line is cut as a chunk of its own,
// which the joined outputs put on a line of its own, where it is cut with
// the entry after it.
bool cut_in_the_middle_of_a_line(const std::string& path) {
  return path == "bench/scripts/tnsnames/refused/refused_mix.ora";
}

std::vector<Script> all_scripts() {
  const struct {
    const char* folder;
    long language;
  } languages[] = {{"oracle", 10}, {"rman", 11},    {"tnsnames", 12}, {"tsql", 20},   {"azure", 21},  {"mysql", 30},
                   {"udb_luw", 40}, {"udb_zos", 41}, {"sybase", 50},   {"pgsql", 60}, {"netezza", 70}};
  std::vector<Script> out;
  for (const auto& l : languages) {
    const std::string t = std::string("tests/scripts/") + l.folder, b = std::string("bench/scripts/") + l.folder;
    for (const std::string& path : zk7host::sql_files({(t + "/valid").c_str(), (t + "/refused").c_str(), b.c_str(),
                                                       (b + "/refused").c_str()}))
      if (!cut_in_the_middle_of_a_line(path)) out.push_back({path, l.language});
  }
  return out;
}

std::string without_white_space(const std::string& text) {
  std::string out;
  for (char c : text)
    if (!isspace(static_cast<unsigned char>(c))) out += c;
  return out;
}

struct Cut {
  long type;
  std::string text;  // the chunk's text and terminator
};

std::vector<Cut> cut(ProcFn p, long language, const std::string& text) {
  using namespace zk7fuzz;
  std::vector<Cut> out;
  void* shell = result_handle(p, kCreateShell, nullptr, language);
  void* list = shell != nullptr ? result_handle(p, kShellInitChunker, shell, reinterpret_cast<long>(text.c_str())) : nullptr;
  for (void* c = list ? result_handle(p, kListFirstChunk, list) : nullptr; c; c = result_handle(p, kChunkNext, c))
    out.push_back({p(kChunkType, c, 0, 0), result_text(p, kChunkText, c) + result_text(p, kChunkTerminator, c)});
  if (list) p(kListDelete, list, 0, 0);
  if (shell) p(kShellDelete, shell, 0, 0);
  return out;
}

// Formats or wraps every chunk of the script in order; returns the outputs.
std::vector<std::string> outputs(ProcFn p, long language, const std::string& script, int function, bool parse_first) {
  using namespace zk7fuzz;
  std::vector<std::string> out;
  void* shell = result_handle(p, kCreateShell, nullptr, language);
  void* list = shell != nullptr ? result_handle(p, kShellInitChunker, shell, reinterpret_cast<long>(script.c_str())) : nullptr;
  for (void* c = list ? result_handle(p, kListFirstChunk, list) : nullptr; c; c = result_handle(p, kChunkNext, c)) {
    if (parse_first) p(kChunkParse, c, 0, 0);
    out.push_back(result_text(p, function, c));
  }
  if (list) p(kListDelete, list, 0, 0);
  if (shell) p(kShellDelete, shell, 0, 0);
  return out;
}

std::string joined_outputs(ProcFn p, long language, const std::string& script, int function, bool parse_first) {
  std::string joined;
  for (const std::string& o : outputs(p, language, script, function, parse_first)) joined += o;
  return joined;
}

// Formats (5314) and wraps (5316) the script chunk by chunk, with and
// without a parse first: the joined outputs must cut into the script's
// chunks again, and the joined output of the runs without a parse (a host
// that formats on save formats its own output again) must come back
// unchanged from the same steps. Returns the number of failures, each
// printed with `label`.
int check_round_trip(ProcFn p, long language, const std::string& script, const std::string& label) {
  int failures = 0;
  const std::vector<Cut> source = cut(p, language, script);
  for (int function : {5314, 5316}) {
    for (bool parse_first : {false, true}) {
      const std::vector<std::string> out = outputs(p, language, script, function, parse_first);
      std::string joined;
      for (const std::string& o : out) joined += o;
      const std::vector<Cut> again = cut(p, language, joined);
      const std::string run =
          label + (function == 5314 ? " formatted" : " wrapped") + (parse_first ? " after a parse" : "");
      if (out.size() != source.size() || again.size() != out.size()) {
        fprintf(stderr, "%s: %zu chunks cut, %zu outputs, cut again into %zu\n", run.c_str(), source.size(), out.size(),
                again.size());
        ++failures;
        continue;
      }
      bool same_chunks = true;
      for (size_t k = 0; k < again.size(); ++k) {
        if (again[k].type == source[k].type && without_white_space(again[k].text) == without_white_space(out[k]))
          continue;
        fprintf(stderr, "%s: chunk %zu of type %ld cut again as type %ld\n  output: %s\n  cut:    %s\n", run.c_str(), k,
                source[k].type, again[k].type, out[k].c_str(), again[k].text.c_str());
        ++failures;
        same_chunks = false;
        break;
      }
      if (!same_chunks || parse_first) continue;
      const std::string twice = joined_outputs(p, language, joined, function, false);
      if (twice != joined) {
        size_t at = 0;
        while (at < joined.size() && at < twice.size() && joined[at] == twice[at]) ++at;
        const size_t from = at > 60 ? at - 60 : 0;
        fprintf(stderr, "%s: changes when put through again, at byte %zu\n  once:  %s\n  twice: %s\n", run.c_str(), at,
                joined.substr(from, 120).c_str(), twice.substr(from, 120).c_str());
        ++failures;
      }
    }
  }
  return failures;
}

class FormattedScriptRoundTrip : public ::testing::TestWithParam<Script> {};

TEST_P(FormattedScriptRoundTrip, JoinedOutputsCutIntoTheSameChunksAndStay) {
  const Script& s = GetParam();
  const std::string script = zk7host::file_text(s.path);
  ASSERT_FALSE(script.empty()) << s.path;
  int failures = 0;
  zk7host::in_fresh_library(
      [&](const zk7host::EntryPoints& e) {
        e.p8(5046, nullptr, reinterpret_cast<long>(&zk7host::quiet_messages), 0);
        failures += check_round_trip(e.p8, s.language, script, s.path);
      },
      &failures);
}

// Client commands that end at their line end (SQL*Plus, the MySQL client,
// nzsql), and CLP and RMAN commands, on lines longer than the wrapper's
// width: at the defaults and with a narrow right margin, neither the format
// nor the wrap may break one (the rest of its line would be cut as a
// statement of its own), and a client command comes back as it was written.
TEST(ClientCommandRoundTrip, LongCommandsAreNeverBroken) {
  const struct {
    long language;
    const char* script;
  } cases[] = {
      {10,
       "EXEC DBMS_STATS.GATHER_TABLE_STATS(ownname => 'SALES', tabname => 'ORDER_LINES', estimate_percent "
       "=> DBMS_STATS.AUTO_SAMPLE_SIZE, method_opt => 'FOR ALL COLUMNS SIZE AUTO', cascade => TRUE);\n"
       "SELECT 1 FROM dual;\n"
       "PROMPT Loading the order lines of every region, then the invoices, then the payments, this takes a "
       "while on a large warehouse, so please wait until it ends.\n"
       "REM Gathers statistics for the order lines, the invoices and the payments of every region after the "
       "nightly load has finished, before the reports run at six.\n"
       "SET LINESIZE 200 PAGESIZE 50000 TRIMSPOOL ON TRIMOUT ON FEEDBACK OFF HEADING ON VERIFY OFF ECHO OFF "
       "TERMOUT ON SERVEROUTPUT ON SIZE UNLIMITED TIMING ON\n"
       "HOST /opt/warehouse/bin/archive_order_lines.sh --region all --since yesterday --target "
       "/archive/warehouse/order_lines --compress --verbose --notify dba\n"
       "@@reports/order_lines_by_region_and_month_with_invoices_and_payments.sql 2026 12 ALL_REGIONS "
       "INCLUDE_CANCELLED EXCLUDE_TEST_ACCOUNTS DETAILED\n"
       "DEFINE report_title = 'Order lines by region and month, with invoices and payments, cancelled "
       "orders included, test accounts excluded'\n"
       "COLUMN order_line_description FORMAT A60 HEADING 'Order line description|as entered by the sales "
       "representative' WORD_WRAPPED JUSTIFY LEFT\n"
       "ACCEPT region_code CHAR FORMAT 'A10' DEFAULT 'ALL' PROMPT 'Region code of the order lines to "
       "report, or ALL for every region of the warehouse: '\n"
       "SPOOL /var/reports/warehouse/order_lines_by_region_and_month_with_invoices_and_payments_2026_12_all"
       "_regions.lst APPEND\n"
       "TTITLE CENTER 'Order lines by region and month' SKIP 1 CENTER 'with invoices and payments' SKIP 1 "
       "RIGHT 'Page: ' FORMAT 999 SQL.PNO SKIP 2\n"
       "SELECT 2 FROM dual;\n"},
      {30,
       "source /var/lib/warehouse/scripts/order_lines_by_region_and_month_with_invoices_and_payments_includ"
       "ing_cancelled_orders_2026_12.sql\n"
       "tee /var/log/warehouse/order_lines_by_region_and_month_with_invoices_and_payments_including_cancell"
       "ed_orders_2026_12_all.log\n"
       "prompt (\\u@\\h) [\\d] order lines by region and month with invoices and payments including "
       "cancelled orders, test accounts excluded>\\_\n"
       "system /opt/warehouse/bin/archive_order_lines.sh --region all --since yesterday --target "
       "/archive/warehouse/order_lines --compress --verbose\n"
       "pager less -S -R -X -F --quit-if-one-screen --chop-long-lines --RAW-CONTROL-CHARS --no-init "
       "--tabs=4 --shift=8 --jump-target=10 --LONG-PROMPT\n"
       "SELECT 1 FROM dual;\n"
       "\\! /opt/warehouse/bin/archive_order_lines.sh --region all --since yesterday --target "
       "/archive/warehouse/order_lines --compress --verbose --notify\n"
       "SELECT 2 FROM dual;\n"},
      {40,
       "UPDATE DATABASE CONFIGURATION FOR warehouse USING LOGFILSIZ 65536 LOGPRIMARY 20 LOGSECOND 40 "
       "NEWLOGPATH /db2/logs/warehouse/active MIRRORLOGPATH /db2/mirror;\n"
       "EXPORT TO /var/lib/warehouse/export/order_lines_by_region_and_month_2026_12.del OF DEL MODIFIED BY "
       "COLDEL| CHARDEL\"\" DECPT, MESSAGES /tmp/x.msg SELECT * FROM sales.order_lines;\n"
       "SELECT 1 FROM sysibm.sysdummy1;\n"},
      {70,
       "\\set report_title 'Order lines by region and month, with invoices and payments, cancelled orders "
       "included, test accounts excluded, all regions'\n"
       "\\! /opt/warehouse/bin/archive_order_lines.sh --region all --since yesterday --target "
       "/archive/warehouse/order_lines --compress --verbose --notify\n"
       "\\echo Loading the order lines of every region, then the invoices, then the payments, this takes a "
       "while on a large warehouse, please wait\n"
       "SELECT 1;\n"},
      {11,
       "RMAN TARGET sys/secret_password@warehouse_primary_database CATALOG "
       "rman_catalog_owner/another_secret@recovery_catalog_database LOG /var/log/rman/x.log;\n"
       "BACKUP AS COMPRESSED BACKUPSET INCREMENTAL LEVEL 1 CUMULATIVE DEVICE TYPE DISK "
       "TAG 'WAREHOUSE_NIGHTLY_INCREMENTAL' DATABASE PLUS ARCHIVELOG DELETE INPUT;\n"},
  };
  int failures = 0;
  zk7host::in_fresh_library(
      [&](const zk7host::EntryPoints& e) {
        e.p8(5046, nullptr, reinterpret_cast<long>(&zk7host::quiet_messages), 0);
        for (const char* margin : {"", "<RightMargin>10</RightMargin>"}) {
          if (*margin != 0)
            e.p8(5055, reinterpret_cast<void*>(e.p8(5051, nullptr, 0, 0)), reinterpret_cast<long>(margin), 0);
          for (const auto& c : cases) {
            const std::string label =
                "language " + std::to_string(c.language) + (*margin != 0 ? ", narrow margin" : "");
            failures += check_round_trip(e.p8, c.language, c.script, label);
            // Each client command is written as it stands in the script.
            for (int function : {5314, 5316}) {
              const std::vector<Cut> source = cut(e.p8, c.language, c.script);
              const std::vector<std::string> out = outputs(e.p8, c.language, c.script, function, false);
              for (size_t k = 0; k < source.size() && k < out.size(); ++k) {
                const long type = source[k].type;
                const bool client = type == 291 || (type >= 176 && type <= 191) || type == 1148 || type == 220;
                const size_t start = std::min(out[k].find_first_not_of('\n'), out[k].size());
                if (!client || out[k].compare(start, source[k].text.size(), source[k].text) == 0) continue;
                fprintf(stderr, "%s, %d: client command changed\n  source: %s\n  output: %s\n", label.c_str(), function,
                        source[k].text.c_str(), out[k].c_str());
                ++failures;
              }
            }
          }
        }
      },
      &failures);
}

INSTANTIATE_TEST_SUITE_P(Scripts, FormattedScriptRoundTrip, ::testing::ValuesIn(all_scripts()),
                         [](const ::testing::TestParamInfo<Script>& info) {
                           std::string folder = info.param.path.substr(0, info.param.path.rfind('/'));
                           std::string name = zk7host::script_test_name(info.param.path);
                           // The same file name stands in several languages' folders.
                           for (const char* l : {"oracle", "rman", "tnsnames", "tsql", "azure", "mysql", "udb_luw",
                                                 "udb_zos", "sybase", "pgsql", "netezza"})
                             if (folder.find(std::string("/") + l) != std::string::npos) {
                               std::string prefix = l;
                               if (folder.find("/refused") != std::string::npos) prefix += "_refused";
                               return prefix + "_" + name;
                             }
                           return name;
                         });

}  // namespace
