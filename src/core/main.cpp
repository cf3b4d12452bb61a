// Exported entry points of the library and the common call path ZK7_proc:
// application object, runtime checker, validation of the function number
// and the handle, one-time tables, trace and timing, then the dispatcher.
#include "core/main.h"

#include "core/apitrace.h"
#include "core/app.h"
#include "formatter/tbf.h"
#include "base/file_util.h"
#include "base/guard.h"
#include "core/handlecheck.h"
#include "base/stats.h"
#include "analysis/shape_check.h"
#include "analysis/sqlcompare_selftest.h"
#include "model/categories.h"
#include "model/parser_factory.h"
#include "model/shell_selftest.h"
#include "rusk/rk_blockcache.h"
#include "rusk/rk_heap.h"
#include "rusk/rk_lock.h"
#include "xspecs/xspecs_api.h"

namespace ZK7NS {

namespace {

bool zk7_tables_initialized = false;

void report(const std::string& text, unsigned int style) {
  RuntimeChecker::Instance()->MyMessageBox(text, "API Guard", style);
}

// The timing record (one for the process, never deleted), looked up once.
CTimings* timings() {
  static CTimings* const record = CTimings::FindInstance();
  return record;
}

long neutral(int func) { return reinterpret_cast<long>(APItype_returnval(func)); }

// The application object, created by the first call. Creation is guarded:
// hosts may make their first calls from several threads at once.
CApp* ensure_app() {
  CApp* app = __atomic_load_n(&pApp, __ATOMIC_ACQUIRE);
  if (app != nullptr) return app;
  ZK7NSRK::init_lock.lock();
  app = pApp;
  if (app == nullptr) {
    app = new CApp();
    __atomic_store_n(&pApp, app, __ATOMIC_RELEASE);
    AppServices::SetCurrent(app);
  }
  ZK7NSRK::init_lock.unlock();
  return app;
}


// The guard check of a handle the call uses (its own or an argument) against
// the handle type expected there; reports and returns false when refused.
bool guard_passes(int func, const char* name, void* handle, int expected) {
  RuntimeChecker* rc = RuntimeChecker::Instance();
  long long hv = static_cast<long long>(reinterpret_cast<intptr_t>(handle));
  if (hv == -1) {
    report(StrPrintf("Function %d (%s): Handle %p (integer value -1) is never valid.", func, name, handle), 16);
    return false;
  }
  // An object whose chunk heap was released is refused unread.
  if (PlausibleAddress(hv) && rc->IsActive()) {
    unsigned int released = rc->ReleasedType(handle);
    if (released != 0) {
      report(StrPrintf("Function %d (%s): Handle (%p) passed to API seems to point to a deleted ZK7 object of type %s.",
                       func, name, handle, GetApiTypeString(static_cast<int>(released))),
             16);
      return false;
    }
  }
  // An address that cannot hold an object is never read.
  unsigned long cookie = PlausibleAddress(hv) ? (GuardOf(handle)->GetCookie() & 0xffffffffu) : 0;
  // A destroyed object whose memory stays allocated reads as deleted.
  if (cookie == GUARD_LIVE && GuardOf(handle)->IsKilled()) cookie = GUARD_DEAD;
  if (cookie == GUARD_LIVE) {
    unsigned int type = GuardOf(handle)->GetClassType();
    if (static_cast<int>(type) != expected) {
      report(StrPrintf("Function %d (%s): Handle (%p) passed to API points to an object of unexpected type %s, "
                       "expecting type %s.",
                       func, name, handle, GetApiTypeString(static_cast<int>(type)), GetApiTypeString(expected)),
             16);
      return false;
    }
  } else if (cookie == GUARD_DEAD) {
    report(StrPrintf("Function %d (%s): Handle (%p) passed to API seems to point to a deleted ZK7 object of type %s.",
                     func, name, handle, GetApiTypeString(static_cast<int>(GuardOf(handle)->GetClassType()))),
           16);
    return false;
  } else if (!((expected == HT_TOK || expected == HT_NOD) && PlausibleAddress(hv))) {
    report(StrPrintf("Function %d (%s): Handle (%p) passed to API is NOT of any known ZK7 object type.", func, name,
                     handle),
           16);
    return false;
  }
  return true;
}

// The common case, read inline: with the checker off, a live object of the
// expected type passes; everything else goes through guard_passes.
inline bool guard_passes_fast(int func, const char* name, void* handle, int expected, const RuntimeChecker* rc) {
  long long hv = static_cast<long long>(reinterpret_cast<intptr_t>(handle));
  if (PlausibleAddress(hv) && !rc->IsActive()) {
    const CGuard<CNull>* g = GuardOf(handle);
    if ((g->GetCookie() & 0xffffffffu) == GUARD_LIVE && !g->IsKilled() &&
        static_cast<int>(g->GetClassType()) == expected)
      return true;
  }
  return guard_passes(func, name, handle, expected);
}
}  // namespace

const void* APItype_returnval(int func) {
  RuntimeChecker::Instance();
  int rc = RuntimeChecker::GetFunctionRC(static_cast<unsigned int>(func));
  if (rc == 5 || rc == 6 || rc == 8) return empty_string;
  return nullptr;
}

// Deletes the application object and empties the tables of the shape
// checker and the catalogue (the clean-up and reset functions).
void release_application() {
  RPN_SanityCheck::Release();  // built again on its next use
  ReleaseCatalogue();  // built again on its next use
  ZK7NSRK::init_lock.lock();
  CApp* app = pApp;
  AppServices::SetCurrent(nullptr);
  __atomic_store_n(&pApp, static_cast<CApp*>(nullptr), __ATOMIC_RELEASE);
  ZK7NSRK::init_lock.unlock();
  delete app;
  // The chunks the heaps of deleted chunk lists left for reuse, and the
  // parsers' stack blocks kept for the next parsers.
  ZK7NSRK::RkHeapPoolRelease();
  ZK7NSRK::RkBlockCacheRelease();
}

namespace {
// ZK7_proc's rare ways, out of line so that a usual call runs through a
// short piece of code.

// The first call (no application object yet): true when the call is the
// clean-up, which then only gives back the pooled memory.
__attribute__((cold, noinline)) bool first_call_is_cleanup(int func) {
  if (func == 5099) {
    ZK7NSRK::RkHeapPoolRelease();
    ZK7NSRK::RkBlockCacheRelease();
    return true;
  }
  ensure_app();
  return false;
}

__attribute__((cold, noinline)) long unknown_function(int func) {
  report(StrPrintf("Unknown function %d called.", func), 16);
  return -1;
}

// A handle where the function takes none (reported, then checked as the
// others are), or none where it takes one: false when the call is refused.
__attribute__((cold, noinline)) bool odd_handle_passes(int func, const char* name, void* handle, int expected,
                                                       RuntimeChecker* rc) {
  if (expected == HT_NULL) {
    // Read the type only where a guard can be, and never from an object
    // whose chunk heap was released.
    unsigned int shown = 0;
    long long hv = static_cast<long long>(reinterpret_cast<intptr_t>(handle));
    if (PlausibleAddress(hv) && !(rc->IsActive() && rc->ReleasedType(handle) != 0) &&
        (GuardOf(handle)->GetCookie() & 0xffffffffu) == GUARD_LIVE)
      shown = GuardOf(handle)->GetClassType();
    report(StrPrintf("Function %d (%s) requires a NULL handle. A handle of type %d was passed.", func, name,
                     static_cast<int>(shown)),
           48);
    return guard_passes_fast(func, name, handle, expected, rc);
  }
  report(StrPrintf("Function %d (%s) was called with a NULL handle, but it requires a handle of type %s.", func,
                   name, GetApiTypeString(expected)),
         16);
  return false;
}

// The one-time tables, made by the first call that gets this far.
__attribute__((cold, noinline)) void init_tables() {
  ZK7NSRK::init_lock.lock();
  if (!zk7_tables_initialized) {
    long long t0 = PerfCounterNow();
    BuildBuiltinReservedWordTables();
    ExprCat::Setup();
    long long t1 = PerfCounterNow();
    // The self-test groups of the core, the document model and code analysis join the
    // combined self test before any call can run it.
    ZK7NSRK::RegisterInternalTestGroup(ZK7NSRK::kTestGroupSqlCompare, &CreateTestSqlCompare);
    ZK7NSRK::RegisterInternalTestGroup(ZK7NSRK::kTestGroupShell, &CreateTestShell);
    ZK7NSRK::RegisterInternalTestGroup(ZK7NSRK::kTestGroupRuntimeChecker, &CreateTestRuntimeChecker);
    CTimings::FindInstance()->AddInitTime(t1 - t0);
    __atomic_store_n(&zk7_tables_initialized, true, __ATOMIC_RELEASE);
  }
  ZK7NSRK::init_lock.unlock();
}

// The result's trace entry; a format call's carries the status text of
// the formatter used.
__attribute__((cold, noinline)) void trace_result(ApiTrace* trace, int func, long long a, long long t0, long long t1,
                                                  long result, int width) {
  std::string info;
  if (func == 5314) {
    Formatter* f = a != 0 ? reinterpret_cast<Formatter*>(a) : BuiltinFormatter();
    if (f != nullptr) info.assign(f->m_status.data(), f->m_status.length());
  }
  trace->ProcTraceB(static_cast<unsigned int>(func), t0, t1, result, false, width, info);
}
}  // namespace

long ZK7_proc(int func, void* handle, long long a, long long b, int width) {
  // 1. Application object.
  if (__atomic_load_n(&pApp, __ATOMIC_ACQUIRE) == nullptr && first_call_is_cleanup(func)) return 0;
  // 2. Runtime checker.
  RuntimeChecker* rc = RuntimeChecker::Instance();
  // The function's row, read once for the count, its name and its argument
  // types (null for a number without a row).
  ApiFunctionRow* row = ApiRowOf(func);
  if (row != nullptr) __atomic_add_fetch(&row->invocation_count, 1, __ATOMIC_RELAXED);
  if (rc->IsActive()) rc->Check(func, handle, a, b, width);
  // 3. Function number.
  int expected = ApiExpectedHandleType(func);
  if (expected == 0) return unknown_function(func);
  const char* name = row != nullptr ? row->name : "(unknown function)";
  // 4.-7. Handle.
  if (handle != nullptr && expected != HT_NULL) {
    if (!guard_passes_fast(func, name, handle, expected, rc)) return neutral(func);
  } else if (handle != nullptr || expected != HT_NULL) {
    if (!odd_handle_passes(func, name, handle, expected, rc)) return neutral(func);
  }
  // Arguments that the table types as handles pass the same guard check
  // before any case reads them; a null one is left to the function.
  for (int which = 1; which <= 2 && row != nullptr; ++which) {
    int type = which == 1 ? row->arg_a_type : row->arg_b_type;
    long long value = which == 1 ? a : b;
    if (type <= static_cast<int>(HT_NULL) || type > static_cast<int>(HT_PIN) || value == 0) continue;
    void* arg = reinterpret_cast<void*>(static_cast<intptr_t>(value));
    if (!guard_passes_fast(func, name, arg, type, rc)) return neutral(func);
  }
  // 9. One-time tables.
  if (!__atomic_load_n(&zk7_tables_initialized, __ATOMIC_ACQUIRE)) init_tables();
  // 10. Trace.
  ApiTrace* trace = ApiTrace::Instance();
  const bool traced = trace->IsOn();
  if (traced) trace->ProcTraceA(static_cast<unsigned int>(func), handle, a, b, width);
  // 11. Clean-up.
  if (func == 5099) {
    release_application();
    return 0;
  }
  // 12. Dispatch and timing: the call clock for the record; the trace's
  // entries take the monotonic counter's readings.
  CTimings* record = timings();
  long long t0 = traced ? PerfCounterNow() : 0;
  long long c0 = record->CallClockNow();
  long result = proc_body(func, handle, a, b, width);
  long long c1 = record->CallClockNow();
  long long t1 = traced ? PerfCounterNow() : 0;
  if (__atomic_load_n(&pApp, __ATOMIC_ACQUIRE) != nullptr) record->AddApiCall(func, c1 - c0);
  // 13. Result trace.
  if (traced) trace_result(trace, func, a, t0, t1, result, width);
  return result;
}

}  // namespace ZK7NS

extern "C" {

ZK7_EXPORT long ZK7Proc8(int func, void* handle, long a, long b)
{
    return ZK7NS::ZK7_proc(func, handle, a, b, 0);
}

ZK7_EXPORT long ZK7Proc16(int func, void* handle, long a, long b)
{
    return ZK7NS::ZK7_proc(func, handle, a, b, 16);
}

ZK7_EXPORT long ZK7Proc32(int func, void* handle, long a, long b)
{
    return ZK7NS::ZK7_proc(func, handle, a, b, 32);
}

} // extern "C"
