// The diagnostics switches, the runtime checker's registry and dead-object
// store, the trace formatters and path confinement, and the timing report.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "core/apitrace.h"
#include "base/diag.h"
#include "base/guard.h"
#include "core/handlecheck.h"
#include "base/stats.h"
#include "model/model_services.h"

namespace ZK7NS {
namespace {

// Three states are told apart: a null text is off, an empty text is on but holds no key, and any
// other text is on with its keys.
TEST(DiagSwitches, KeysValuesAndBlanks) {
  Diag unset(nullptr);
  EXPECT_FALSE(unset.IsOn());  // no key is looked up at all
  EXPECT_EQ(unset.GetValue("Trace"), nullptr);
  EXPECT_EQ(unset.GetPath(), "");
  Diag empty("");
  EXPECT_TRUE(empty.IsOn());
  EXPECT_EQ(empty.GetValue("Trace"), nullptr);
  // A blank before a key is skipped, so Beep is found, but a blank between key and equals sign
  // spoils the match, so Dir is not. Of the two Trace entries the first wins and gives an empty
  // value, not x. Keys match in any letter case and only as a whole, while values keep their case.
  Diag d("Trace, Dir = /tmp , Beep,Trace=x,Dir2=/Tmp/Dumps");
  EXPECT_TRUE(d.IsOn());
  EXPECT_STREQ(d.GetValue("trace"), "");
  EXPECT_STREQ(d.GetValue("BEEP"), "");
  EXPECT_EQ(d.GetValue("Dir"), nullptr);
  EXPECT_STREQ(d.GetValue("dir2"), "/Tmp/Dumps");
  EXPECT_EQ(d.GetValue("Tra"), nullptr);
  Diag indent("indentxml");
  EXPECT_STREQ(indent.GetValue("IndentXML"), "");
  EXPECT_TRUE(indent.IsOn());
  // After SwitchOff even a key that was found before gives null, so callers need no separate test
  // of IsOn.
  indent.SwitchOff();
  EXPECT_FALSE(indent.IsOn());
  EXPECT_EQ(indent.GetValue("IndentXML"), nullptr);
}

TEST(HandleGuard, CookiesTypesAndNames) {
  class Obj : public CGuard<ZK7NSRK::CRoot> {
   public:
    explicit Obj(int t) : CGuard<ZK7NSRK::CRoot>(t) {}
  };
  Obj shell(102);
  EXPECT_EQ(GuardOf(&shell)->GetCookie(), GUARD_LIVE);
  EXPECT_EQ(GuardOf(&shell)->GetClassType(), 102u);
  // The guard stores 0 for the types 100 and 120, while 102 and 110 are kept as given.
  Obj odd(100), odd2(120);
  EXPECT_EQ(GuardOf(&odd)->GetClassType(), 0u);
  EXPECT_EQ(GuardOf(&odd2)->GetClassType(), 0u);
  // A guard without vtable: its lead word takes the vtable pointer's place,
  // and writing it leaves the guard as it was.
  class Lead : public CGuardLead<ZK7NSRK::CRoot> {
   public:
    explicit Lead(int t) : CGuardLead<ZK7NSRK::CRoot>(t) {}
    void SetLead(std::uintptr_t v) { m_lead = v; }
  };
  static_assert(sizeof(Lead) == sizeof(CGuard<CNull>), "the lead word and the guard fill a guard's place");
  // The object is built in a local buffer so that its guard can still be read after the destructor
  // has run.
  alignas(Lead) char place[sizeof(Lead)];
  Lead* lead = new (place) Lead(110);
  // With every bit of the lead word set, an overlap with the cookie, the type or the killed mark
  // would show in the checks below.
  lead->SetLead(~static_cast<std::uintptr_t>(0));
  EXPECT_EQ(GuardOf(lead)->GetCookie(), GUARD_LIVE);
  EXPECT_EQ(GuardOf(lead)->GetClassType(), 110u);
  EXPECT_FALSE(GuardOf(lead)->IsKilled());
  // Kill marks the guard while the object still exists; it is the destructor that leaves
  // GUARD_DEAD as the cookie.
  lead->Kill();
  EXPECT_TRUE(GuardOf(lead)->IsKilled());
  lead->~Lead();
  EXPECT_EQ(GuardOf(place)->GetCookie(), GUARD_DEAD);
  EXPECT_STREQ(GetApiTypeString(100), "???");
  EXPECT_STREQ(GetApiTypeString(0), "???");
  EXPECT_STREQ(GetApiTypeString(102), "SHL");
  EXPECT_STREQ(GetApiTypeString(119), "PIN");
  EXPECT_STREQ(RuntimeChecker::GetTypeName(103), "chunklist");
  EXPECT_STREQ(RuntimeChecker::GetTypeName(14), "unknown");
}

// A minimal guarded object that deletes itself through DeleteHostObject, so one Delete call takes
// either the checker's path or the normal one, depending on the switch. After Delete the pointer
// may be read only if the checker was active.
class HostObject : public CGuard<ZK7NSRK::CRoot> {
 public:
  HostObject() : CGuard<ZK7NSRK::CRoot>(HT_SHL) {}
  void Delete() { DeleteHostObject(this); }
};

// The checker is one shared instance, so the steps build on each other: the dead total grows
// through the test, and the switch is turned off again at the end.
TEST(RuntimeChecker, KeepsDeletedObjectsAndNeverFreesChunkHeapObjects) {
  RuntimeChecker* rc = RuntimeChecker::Instance();
  rc->Setup(nullptr, 1);
  // The objects of a parse read the switch through the model's inline test.
  EXPECT_TRUE(runtimechecker_Active());
  // Made while active: registered; deleted: destroyed, memory kept.
  HostObject* kept = new HostObject();
  RegisterHostObject(kept, HT_SHL);
  EXPECT_TRUE(rc->Exists(kept, HT_SHL));
  // A registration matches on address and type together; the right address with another type does
  // not count.
  EXPECT_FALSE(rc->Exists(kept, HT_CLS));
  kept->Delete();
  // These reads are valid only because the active checker kept the memory after running the
  // destructor.
  EXPECT_EQ(GuardOf(kept)->GetCookie(), GUARD_DEAD);
  EXPECT_EQ(GuardOf(kept)->GetClassType(), static_cast<unsigned int>(HT_SHL));
  EXPECT_TRUE(kept->IsKilled());
  EXPECT_FALSE(rc->Exists(kept, HT_SHL));
  // An object of a chunk's heap: kept by address only, its memory belongs
  // to the heap (here a plain array that outlives the store).
  alignas(16) static char chunk_heap[64];
  rc->Add(chunk_heap, HT_TOK);
  // Delete only takes the address out of the registry and tells whether it was there; Keep is the
  // separate step that puts the memory into the dead store.
  EXPECT_TRUE(rc->Delete(chunk_heap));
  rc->Keep(chunk_heap, 32, true);
  rc->Add(chunk_heap, HT_TOK);  // the heap was released and the address reused
  EXPECT_TRUE(rc->Delete(chunk_heap));
  // The same address enters the store a second time, which the store must accept, because a heap
  // can hand out an address again.
  rc->Keep(chunk_heap, 32, true);
  EXPECT_FALSE(rc->Delete(chunk_heap));  // no longer registered
  // Building the object in the array gives DeleteChunkHeapObject a real guard to mark, in memory
  // that must never be passed to delete.
  HostObject* in_heap = new (chunk_heap) HostObject();
  rc->Add(in_heap, HT_SHL);
  DeleteChunkHeapObject(in_heap);
  EXPECT_EQ(GuardOf(chunk_heap)->GetCookie(), GUARD_DEAD);
  EXPECT_TRUE(in_heap->IsKilled());
  // Going past the limit frees the kept general-heap objects once each and
  // leaves the chunk-heap ones alone (the sanitizer would catch either fault).
  HostObject* big = new HostObject();
  rc->Add(big, HT_SHL);
  // Unregistering, destroying and keeping are done by hand here, so that the size given to Keep
  // can be chosen freely.
  EXPECT_TRUE(rc->Delete(big));
  big->~HostObject();
  // The size is only a figure for the store's account, not the object's real size. With a dead
  // total of T, adding DEAD_LIMIT - T - 10 leaves the store 10 bytes short of its limit.
  rc->Keep(big, static_cast<unsigned int>(RuntimeChecker::DEAD_LIMIT - rc->DeadTotal() - 10));
  HostObject* last = new HostObject();
  rc->Add(last, HT_SHL);
  EXPECT_TRUE(rc->Delete(last));
  last->~HostObject();
  // These 100 bytes would pass the limit by 90, so the older entries are released and the newcomer
  // alone makes up the total of 100.
  rc->Keep(last, 100);
  EXPECT_EQ(rc->DeadTotal(), 100u);
  // Made while inactive: never registered, deleted normally.
  rc->Setup(nullptr, 0);
  EXPECT_FALSE(runtimechecker_Active());
  HostObject* plain = new HostObject();
  // With the checker inactive the memory is really freed, so nothing of the object is read
  // afterwards.
  plain->Delete();
}

TEST(RuntimeChecker, TableAccessAndStatistics) {
  EXPECT_STREQ(RuntimeChecker::GetFunctionName(5000), "(unknown function)");
  // 4999 and 10000 are tried beside 5000 so that numbers with no row get the fallback text instead
  // of a read outside the table.
  EXPECT_STREQ(RuntimeChecker::GetFunctionName(4999), "(unknown function)");
  EXPECT_STREQ(RuntimeChecker::GetFunctionName(10000), "(unknown function)");
  EXPECT_EQ(RuntimeChecker::GetFunctionRC(5000), -1);
  EXPECT_EQ(RuntimeChecker::GetFunctionRC(5003), 5);
  EXPECT_EQ(RuntimeChecker::GetCategory(5135), 1);
  RuntimeChecker* rc = RuntimeChecker::Instance();
  // The counts are shared by the process, so they are cleared before the thresholds are looked at.
  rc->ResetApiStatistics();
  std::string v = rc->GetApiStatisticsViolations();
  EXPECT_NE(v.find("ZK7_CLEANUP : 0 invocations, threshold 1\n"), std::string::npos);
  EXPECT_EQ(v.find("ZK7_NULL :"), std::string::npos);
  // One call meets the threshold of 1, so the ZK7_CLEANUP line must vanish from the next list.
  rc->AddInvocation(5099);
  rc->AddInvocation(5000);  // no row through the index: not counted
  v = rc->GetApiStatisticsViolations();
  EXPECT_EQ(v.find("ZK7_CLEANUP :"), std::string::npos);
  EXPECT_EQ(rc->Probe(), "");  // not active
}

TEST(TraceFormat, FlagsShortFormsAndDetailBlocks) {
  EXPECT_EQ(ApiTrace::dissect_piflags(0), "0");
  // The value has four bits set, 0x04000000, 0x02000000, 0x01000000 and 0x00800000, and each gives
  // one name.
  EXPECT_EQ(ApiTrace::dissect_piflags(0x07800000), "TOKEN_CAT + DATA_TOKENS + LANGUAGE_TOKENS + COMMENTS");
  // 0x21 is 0x20 plus 0x1: the bit without a name is printed in hex and comes first.
  EXPECT_EQ(ApiTrace::dissect_piflags(0x21), "0x1 + WITHOUT_NODES");
  // A bit above the low 32 gives neither a name nor the "0" that stands for no flags.
  EXPECT_EQ(ApiTrace::dissect_piflags(0x100000000ll), "");
  EXPECT_EQ(ApiTrace::short_format_arg(12, 0x07800000, 0),
            " 0x07800000 = TOKEN_CAT + DATA_TOKENS + LANGUAGE_TOKENS + COMMENTS");
  EXPECT_EQ(ApiTrace::short_format_arg(2, 0, 0), "0");
  // Any nonzero value reads as TRUE, not only 1.
  EXPECT_EQ(ApiTrace::short_format_arg(2, 5, 0), " TRUE");
  EXPECT_EQ(ApiTrace::short_format_arg(0, 7, 0), "void");
  EXPECT_EQ(ApiTrace::short_format_arg(10, 21, 0), " 21  Azure");
  std::string text120(120, 'x');
  // The short form stops at 100 characters, and the dots that mark the cut stand inside the
  // quotes.
  EXPECT_EQ(ApiTrace::short_format_arg(5, reinterpret_cast<long long>(text120.c_str()), 0),
            "'" + std::string(100, 'x') + "...'");
  const char* tricky = "it's\nhere";
  // The short form has to stay on one line, so a line feed becomes a dot, and a quote is escaped.
  EXPECT_EQ(ApiTrace::short_format_arg(5, reinterpret_cast<long long>(tricky), 0), "'it\\'s.here'");
  // Values that cannot be a text's address, such as -1 or 100, are printed as numbers; following
  // them would crash the trace itself.
  EXPECT_EQ(ApiTrace::short_format_arg(5, -1, 0), " value -1");
  EXPECT_EQ(ApiTrace::short_format_arg(5, 100, 0), " value 100");  // never read

  // last carries the previous text from one format_arg call to the next, which is how a repeated
  // text is noticed. Clearing out does not clear it.
  std::string last, out;
  ApiTrace::format_arg(out, "LPTR2", 0, 0, last, 0);
  ApiTrace::format_arg(out, "LPTR2", 0, 7, last, 0);
  ApiTrace::format_arg(out, "LPTR", 2, 0, last, 0);
  EXPECT_EQ(out, "\n\t- LPTR2: 0\n\t- LPTR2: void\n\t- LPTR: 0");
  out.clear();
  ApiTrace::format_arg(out, "LPTR", 5, reinterpret_cast<long long>(tricky), last, 0);
  // The size counts the original characters, 9 for this text, and not the backslash that the
  // output adds.
  EXPECT_NE(out.find("\n\t- LPTR: text size 9, addr 0x"), std::string::npos);
  // Unlike the short form, the detail block keeps the line feed as it is and escapes only the
  // quote.
  EXPECT_NE(out.find("\n\t\t\t- text 'it\\'s\nhere'"), std::string::npos);
  std::string text150(150, 'y');
  out.clear();
  ApiTrace::format_arg(out, "LPTR", 5, reinterpret_cast<long long>(text150.c_str()), last, 0);
  ApiTrace::format_arg(out, "LPTR", 5, reinterpret_cast<long long>(text150.c_str()), last, 0);
  // The second call meets the same 150 characters in last and writes the short note in place of
  // the text.
  EXPECT_NE(out.find("\n\t\t\t- text *** same data ***"), std::string::npos);
  std::string text100(100, 'z');
  out.clear();
  ApiTrace::format_arg(out, "LPTR", 5, reinterpret_cast<long long>(text100.c_str()), last, 0);
  ApiTrace::format_arg(out, "LPTR", 5, reinterpret_cast<long long>(text100.c_str()), last, 0);
  // A text of 100 characters is written out again each time; the note replaces longer repeats
  // only.
  EXPECT_EQ(out.find("same data"), std::string::npos);
}

TEST(TraceFiles, PathsFromScriptsStayInTheTraceDirectory) {
  // The environment could set a path of its own, so these variables are removed before any path is
  // checked.
  unsetenv("ZK7TRACE");
  unsetenv("ZK7TRACEFILE");
  unsetenv("ZK7DIAG");
  ApiTrace* t = ApiTrace::Instance();
  t->SetRequestedPath("/var/traces/base.txt");
  // The .txt ending is dropped, since a session number and a new ending are added to the base
  // later.
  EXPECT_EQ(t->BasePath(), "/var/traces/base");
  // Only the last part of a requested path survives and is put behind the trace directory. Both
  // slash and backslash separate parts, so a Windows style path is cut in the same way.
  EXPECT_EQ(t->ConfinePath("../../etc/cron.d/x"), "/var/traces/x");
  EXPECT_EQ(t->ConfinePath("/tmp/elsewhere.log"), "/var/traces/elsewhere.log");
  EXPECT_EQ(t->ConfinePath("..\\..\\win.ini"), "/var/traces/win.ini");
  // Two dots are no usable file name, so the base path itself takes their place.
  EXPECT_EQ(t->ConfinePath(".."), "/var/traces/base");
  t->SetRequestedPath("  /var/traces/base  ");
  // Once trimmed, the path is the same base as before, so the session number stays at 1.
  EXPECT_EQ(t->SessionNumber(), 1u);
  t->SetRequestedPath("");
  // An empty request falls back to the default name in the current directory.
  EXPECT_EQ(t->BasePath(), "./ZK7Trace");
  EXPECT_EQ(t->ConfinePath("name"), "./name");
}

TEST(Timings, ReportSizesAndCounts) {
  CTimings* t = CTimings::FindInstance();
  EXPECT_EQ(t, CTimings::FindInstance());
  t->Reset();
  // The unit changes once an amount reaches 65536 of the smaller one: 65535 still prints as bytes,
  // 65536 as 64 KB, and 67108864, which is 65536 KB, as 64 MB.
  t->AddDataProcessed(65535);
  std::string r = t->GetApiTextAndReset();
  EXPECT_NE(r.find("                          Data processed:       65535 B\n"), std::string::npos) << r;
  t->AddDataProcessed(65536);
  // This also proves the reset: with the earlier 65535 bytes still counted, the sum of 131071
  // would not print as 64 KB.
  r = t->GetApiTextAndReset();
  EXPECT_NE(r.rfind("Data processed:          64 KB\n"), std::string::npos);
  t->AddDataProcessed(67108864);
  t->AddApiCall(5003, 100);
  r = t->GetApiTextAndReset();
  EXPECT_NE(r.rfind("Data processed:          64 MB\n"), std::string::npos);
  // A call of 100 ticks is too short to show as a millisecond but still counts as one call.
  EXPECT_NE(r.rfind("                 ZK7_GET_PRODUCT_VERSION        0 ms        1\n"), std::string::npos) << r;
  t->AddAllocationRequest(128);
  t->AddAllocationRequest(65536);
  EXPECT_EQ(r.substr(0, 2), "\n\n");
  EXPECT_LT(PerfCounterNow() - PerfCounterNow(), 1);
}

TEST(Timings, CallTimesReportInMillisecondsOfTheCallClock) {
  CTimings* t = CTimings::FindInstance();
  t->Reset();
  t->GetApiTextAndReset();
  // The rate is read against the record's age: let it be 20 ms at least.
  long long p0 = PerfCounterNow();
  // PerfCounterNow counts microseconds, so 20000 is 20 ms. Spinning instead of sleeping keeps the
  // wait on the very counter that is compared.
  while (PerfCounterNow() - p0 < 20000) {
  }
  double f = t->CallClockFrequency();
  EXPECT_GT(f, 0.0);
  // A quarter of a second in two calls, and a call that a move between
  // cores made look negative, which counts as no time.
  t->AddApiCall(5003, static_cast<long long>(f * 0.125));
  t->AddApiCall(5003, static_cast<long long>(f * 0.125));
  // Taken as unsigned, -5 would be a huge time and would show in the total checked below.
  t->AddApiCall(5024, -5);
  std::string r = t->GetApiTextAndReset();
  // The text is cut at its last heading, so that figures of an earlier summary cannot be matched
  // by mistake.
  r = r.substr(r.rfind("++++ ZK7 Performance Summary"));
  // The lambda skips the blanks and colons behind the label and reads the digits that follow. A
  // missing label gives -1, which fails the range checks.
  auto ms_of = [&](const char* label) {
    size_t at = r.find(label);
    return at == std::string::npos ? -1L : std::atol(r.c_str() + r.find_first_not_of(" :", at + std::strlen(label)));
  };
  long version = ms_of("ZK7_GET_PRODUCT_VERSION");
  // Two calls of 0.125 s make 250 ms; one millisecond either way allows for rounding and for the
  // rate being measured anew at the report.
  EXPECT_GE(version, 249);
  EXPECT_LE(version, 251);
  EXPECT_NE(r.find("ZK7_GET_PRODUCT_VERSION      "), std::string::npos);
  EXPECT_NE(r.find(" ms        2\n"), std::string::npos) << r;
  long total = ms_of("Total elapsed time:");
  EXPECT_GE(total, 249);
  EXPECT_LE(total, 251);
  // The clock's ticks follow the monotonic counter.
  long long c0 = t->CallClockNow();
  p0 = PerfCounterNow();
  while (PerfCounterNow() - p0 < 20000) {
  }
  double seconds = static_cast<double>(t->CallClockNow() - c0) / t->CallClockFrequency();
  EXPECT_GT(seconds, 0.019);
  EXPECT_LT(seconds, 1.0);
}

// The step timers read the call clock: every step line, the explore/replay
// total and the steps' throughput convert its ticks at the measured rate;
// the initialization time stays in the monotonic counter's microseconds.
TEST(Timings, StepTimesReportInMillisecondsOfTheCallClock) {
  CTimings* t = CTimings::FindInstance();
  t->Reset();
  t->GetApiTextAndReset();
  long long p0 = PerfCounterNow();
  while (PerfCounterNow() - p0 < 20000) {
  }
  const double f = t->CallClockFrequency();
  ASSERT_GT(f, 0.0);
  // The expected columns follow from the inputs: ms is seconds times 1000, and kbs is bytes / 1024
  // / seconds. For Chunking, 262144 bytes are 256 KB, and 256 / 0.125 gives 2048. The row with
  // zero time expects 0 KB/s, so the report must not divide by it.
  struct Row {
    const char* label;
    int step;  // -1: the explore/replay total
    double seconds;
    long long bytes;
    long ms;
    long kbs;  // -1: no throughput column
  };
  const Row rows[] = {
      {"Chunking:", CTimings::CHUNKING, 0.125, 262144, 125, 2048},
      {"Deep Parsing:", CTimings::DEEP_PARSING, 0.5, 1048576, 500, 2048},
      {"Alt Deep Parsing:", CTimings::ALT_DEEP_PARSING, 0.0, 0, 0, 0},
      {"Formatter Diff:", CTimings::FORMATTER_DIFF, 0.25, 1024, 250, 4},
      {"CFG:", CTimings::CFG, 2.0, 65536, 2000, 32},
      {"DP Explore/Replay:", -1, 0.375, 0, 375, -1},
  };
  for (const Row& row : rows) {
    long long ticks = static_cast<long long>(f * row.seconds);
    if (row.step < 0)
      t->AddExploreReplay(ticks);
    else
      t->AddStep(static_cast<CTimings::Step>(row.step), ticks, row.bytes);
  }
  // 42000 microseconds must print as 42 ms; converting them at the call clock's rate would give
  // another figure.
  t->AddInitTime(42000);
  std::string r = t->GetApiTextAndReset();
  r = r.substr(r.rfind("++++ ZK7 Performance Summary"));
  auto line_of = [&](const char* label) {
    // The leading blank keeps a label from matching the tail of a longer word. " Deep Parsing:"
    // also occurs inside " Alt Deep Parsing:", so this lookup relies on the plain line coming
    // first in the report.
    size_t at = r.find(std::string(" ") + label);
    if (at == std::string::npos) return std::string();
    size_t from = at + 1 + std::strlen(label);
    return r.substr(from, r.find('\n', from) - from);
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.label);
    std::string line = line_of(row.label);
    ASSERT_FALSE(line.empty()) << r;
    long ms = std::atol(line.c_str() + line.find_first_not_of(" :"));
    EXPECT_GE(ms, row.ms - 1) << line;
    EXPECT_LE(ms, row.ms + 1) << line;
    if (row.kbs < 0) continue;
    size_t unit = line.find(" KB/s");
    ASSERT_NE(unit, std::string::npos) << line;
    // The search runs back from the unit to the blank before the number, so the digits are read
    // from their start whatever the column's padding.
    long kbs = std::atol(line.c_str() + line.rfind(' ', unit - 1) + 1);
    // The margin is one percent plus 1: 2048 may read from 2027 to 2069, and 4 from 3 to 5. The
    // added 1 matters for small figures, where one percent rounds to nothing.
    EXPECT_GE(kbs, row.kbs - row.kbs / 100 - 1) << line;
    EXPECT_LE(kbs, row.kbs + row.kbs / 100 + 1) << line;
  }
  // The shares are of the steps' ticks: 0.5 s of the 2.875 s timed.
  EXPECT_NE(line_of("Deep Parsing:").find("  17.4 %"), std::string::npos) << r;
  std::string init = line_of("ZK7 initialization:");
  EXPECT_EQ(std::atol(init.c_str() + init.find_first_not_of(" :")), 42L) << r;
  // The step clock is the call clock.
  long long s0 = StepClockNow();
  long long c0 = t->CallClockNow();
  p0 = PerfCounterNow();
  while (PerfCounterNow() - p0 < 20000) {
  }
  long long c1 = t->CallClockNow();
  long long s1 = StepClockNow();
  EXPECT_LE(s0, c0 + f * 0.001);
  EXPECT_GE(s1 + f * 0.001, c1);
  double seconds = static_cast<double>(s1 - s0) / t->CallClockFrequency();
  EXPECT_GT(seconds, 0.019);
  EXPECT_LT(seconds, 1.0);
}

}  // namespace
}  // namespace ZK7NS

#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace ZK7NS {
namespace {

// Callback for nftw: remove handles files and empty directories alike, and a nonzero result stops
// the walk.
int remove_entry(const char* path, const struct stat*, int, struct FTW*) { return remove(path); }

// Owns a fresh directory for one test and deletes it with its contents at the end of the scope,
// also when an ASSERT leaves the test early.
struct TempDir {
  std::string path;
  TempDir() {
    // mkdtemp writes the final name into its argument, so this has to be a writable array and not
    // a literal.
    char tmpl[] = "/tmp/zk7traceXXXXXX";
    path = mkdtemp(tmpl);
  }
  // FTW_DEPTH visits the contents before their directory, which must be empty to be removed.
  // FTW_PHYS keeps the walk from following symbolic links, so a link is deleted and not its
  // target.
  ~TempDir() { nftw(path.c_str(), remove_entry, 16, FTW_DEPTH | FTW_PHYS); }
};

// A file that cannot be opened reads as an empty string, so a search for expected text then fails
// without a separate check.
std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

TEST(TraceFiles, StartANewSessionAfterMoreThanTenIdleSeconds) {
  TempDir tmp;
  const std::string& dir = tmp.path;
  ApiTrace* t = ApiTrace::Instance();
  std::string base = dir + "/t";
  t->Enable(base.c_str(), 1, "by test");
  ASSERT_FALSE(t->CurrentFileName().empty());
  std::string first = t->CurrentFileName();
  EXPECT_EQ(first.substr(first.size() - 6), ".1.txt");
  t->Mark("one");
  SetTraceClockOffsetForTest(10);
  t->Mark("two");  // exactly 10 seconds later: same file
  EXPECT_EQ(t->CurrentFileName(), first);
  // The idle time runs from the last write, made at offset 10, so 21 means 11 seconds and passes
  // the limit.
  SetTraceClockOffsetForTest(21);
  t->Note("three");
  // The clock now stands before the last write, and the warning below must still land in the
  // second file.
  SetTraceClockOffsetForTest(0);
  std::string second = t->CurrentFileName();
  EXPECT_EQ(second.substr(second.size() - 6), ".2.txt");
  std::string old = slurp(first);
  EXPECT_NE(old.find("***MARK***  thread -1:  one\n"), std::string::npos);
  EXPECT_NE(old.find("***MARK***  thread -1:  two\n"), std::string::npos);
  EXPECT_NE(old.find("  Closing trace file: and reopening a new trace file, due to last call to ZK7 more than 10 "
                     "seconds ago\n"),
            std::string::npos);
  EXPECT_NE(slurp(second).find("***NOTE***  thread -1:  three\n"), std::string::npos);
  // The argument holds format signs of its own. The finished text must not be used as a format
  // again, or %s and %n would read and write through arguments that do not exist.
  t->Warning("value %s", "%s%n kept as text");
  EXPECT_NE(slurp(second).find("***WARNING***  thread -1:  value %s%n kept as text\n"), std::string::npos);
  struct stat st;
  ASSERT_EQ(stat(second.c_str(), &st), 0);
  // Traces can hold the caller's SQL, so only the owner may read or write the file.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  // The trace is one shared instance; it is switched off before the directory goes, so later tests
  // do not write to it.
  t->Enable(nullptr, 0, "by test");
  EXPECT_FALSE(t->IsOn());
}

TEST(TraceFiles, NeverWriteThroughASymbolicLink) {
  TempDir tmp;
  const std::string& dir = tmp.path;
  std::string victim = dir + "/victim.txt";
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // link is made.
  std::ofstream(victim) << "keep";
  ApiTrace* t = ApiTrace::Instance();
  // The next session file of a new base path would be <base><pid>.<ticket>.1.txt.
  std::string base = dir + "/s";
  // This first start only serves to learn the file name that the base path leads to.
  t->Enable(base.c_str(), 0, "by test");
  std::string name = t->CurrentFileName();
  // Moving to another base path makes the trace let go of the first file, so its name can be taken
  // over.
  t->Enable((dir + "/other").c_str(), 0, "by test");
  ASSERT_FALSE(name.empty());
  // symlink fails if the name exists, so the real trace file is removed first.
  unlink(name.c_str());
  ASSERT_EQ(symlink(victim.c_str(), name.c_str()), 0);
  t->Enable(base.c_str(), 1, "by test");  // reopens the same name: refused
  EXPECT_TRUE(t->CurrentFileName().empty() || slurp(victim) == "keep");
  // This is the deciding check: whether the trace opened another file or none, the link's target
  // must be unchanged.
  EXPECT_EQ(slurp(victim), "keep");
  t->Enable(nullptr, 0, "by test");
}

}  // namespace
}  // namespace ZK7NS
