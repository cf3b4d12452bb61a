// RuntimeChecker: the developer's aid that checks every API call against
// the function table, keeps deleted objects' memory so that stale handles
// stay recognisable, counts calls and reports live handles.
#ifndef ZK7_CORE_HANDLECHECK_H
#define ZK7_CORE_HANDLECHECK_H

#include <string>

#include "core/api_table.h"
#include "rusk/rk_hash.h"
#include "rusk/rk_selftest.h"

namespace ZK7NS {

class RuntimeChecker {
 public:
  // The singleton, made (and configured) by the first call. Inline: every
  // entry-point call asks for it.
  static RuntimeChecker* Instance() {
    RuntimeChecker* rc = Existing();
    return rc != nullptr ? rc : Create();
  }
  // The singleton when it exists, else null; creates nothing. Inline: the
  // objects of a parse ask it once each whether the checker is on.
  static RuntimeChecker* Existing() { return __atomic_load_n(&m_instance, __ATOMIC_ACQUIRE); }

  void Setup(const char* path, unsigned int on);
  bool IsActive() const { return m_active; }

  // Handle registry.
  void Add(void* object, unsigned int type);
  // Takes a deleted object out of the registry; false when it was not
  // registered. When true, the caller destroys the object, marks it killed
  // and then hands its memory to Keep: the store may be released (freed) at
  // any Keep, so an object must not enter it while it is being taken apart.
  bool Delete(void* object);
  // Keeps a destroyed object's memory, so that a stale handle still reads as
  // deleted. Objects that live in a chunk's heap are kept only by address:
  // their memory goes with the heap and is never freed here.
  void Keep(void* object, unsigned int size, bool in_chunk_heap = false);
  // Takes an object whose memory is freed (the checker is off, or the object
  // goes by a plain delete) out of the registry, so that a later object at
  // its address is not taken for it.
  void Forget(void* object);
  // True once the checker was ever switched on: only then can the registry
  // hold objects.
  bool HasRegistrations() const { return __atomic_load_n(&m_ever_active, __ATOMIC_ACQUIRE); }
  bool Exists(void* object, unsigned int type);
  // An object whose memory went with its chunk's heap: its live
  // registration becomes a released one, so that a later call with its
  // handle is refused without reading the freed memory.
  void ReleaseChunkHeapObject(void* object);
  // The handle type of a released object at the address, else 0.
  unsigned int ReleasedType(void* object);

  // Per-call bookkeeping of the entry point.
  void AddInvocation(int function);
  void Check(int function, void* handle, long long a, long long b, int width);

  unsigned int MyMessageBox(const std::string& text, const std::string& caption, unsigned int style);
  unsigned int warning(const char* name, const void* handle, const char* text);
  unsigned int warning(const char* name, const void* handle, int which, long long value, const char* expected);

  const std::string& Probe();
  const std::string& GetApiStatisticsViolations();
  void ResetApiStatistics();

  // Table access; functions without a row read as described by the table.
  static const ApiFunctionRow* GetFunctionData(unsigned int function);
  static const char* GetFunctionName(unsigned int function);
  static int GetFunctionRC(unsigned int function);
  static int GetFunctionArg1(unsigned int function);
  static int GetFunctionArg2(unsigned int function);
  static int GetCategory(unsigned int function);
  static const char* GetTypeName(unsigned int type);

  // Limit of the memory kept for deleted objects.
  static constexpr unsigned long DEAD_LIMIT = 500100100ul;
  unsigned long DeadTotal() const { return m_dead_total; }
  // Sets the limit (DEAD_LIMIT by default). Only the engine's own tests call
  // it, to make the store's release happen within a small workload.
  void SetDeadLimit(unsigned long limit);
  // How often the store was released (freed) so far.
  unsigned long DeadReleases() const { return __atomic_load_n(&m_dead_releases, __ATOMIC_ACQUIRE); }
  // Frees the memory kept for deleted objects and forgets the objects of
  // released chunk heaps, for a caller whose every object is deleted and
  // whose old handles are never used again (the API-misuse fuzz target, at
  // the end of each input, so that no input leaves its records to the next).
  void ReleaseKeptObjects();

 private:
  RuntimeChecker();
  // Makes the singleton once, under the lock, from the environment's setup.
  static RuntimeChecker* Create();
  void check_arg(unsigned int function, const char* name, const void* handle, unsigned int which,
                 long long value);
  void log_write(const std::string& text);
  void free_dead_objects();

  static RuntimeChecker* m_instance;

  bool m_active;
  bool m_ever_active;
  std::string m_log_path;
  std::string m_open_log_path;
  int m_log_fd;
  bool m_quiet;
  bool m_unavailable;
  ZK7NSRK::AssocArray<997> m_live;  // address -> handle type
  ZK7NSRK::AssocArray<997> m_dead;  // address -> 1 general heap, 2 chunk heap
  ZK7NSRK::AssocArray<997> m_released;  // address -> handle type
  unsigned long m_dead_total;
  unsigned long m_dead_limit;
  unsigned long m_dead_releases;
  std::string m_probe;
  std::string m_statistics;
};

// Self-test group "RUNTIME_CHECKER": every function number has at most one
// row in the checker's function table.
class TestRuntimeChecker : public ZK7NSRK::InternalTest {
 public:
  // Checks the given rows (up to the end row with number 0); the
  // checker's own table by default.
  explicit TestRuntimeChecker(const char* name = "RUNTIME_CHECKER", const ApiFunctionRow* rows = g_api_rows)
      : InternalTest(name), m_rows(rows) {}
  void TestAll() override;

 private:
  void TestTableUniqueness();
  const ApiFunctionRow* m_rows;
};

// A new "RUNTIME_CHECKER" group for the combined run (which deletes it).
ZK7NSRK::InternalTest* CreateTestRuntimeChecker();

// Deletes an object the host held: with the checker active (and the object
// registered) the destructor runs but the memory stays, so a stale handle
// still shows the deleted cookie; otherwise a normal delete.
template <class T>
void DeleteHostObject(T* object) {
  if (object == nullptr) return;
  RuntimeChecker* rc = RuntimeChecker::Instance();
  if (rc->IsActive() && rc->Delete(object)) {
    object->~T();
    object->Kill();
    rc->Keep(object, sizeof(T));
  } else {
    rc->Forget(object);
    delete object;
  }
}

// The same for an object that lives in a chunk's heap (tokens, parse-info
// elements and attributes): its memory is never freed here, it goes with
// the heap; the checker only remembers the address.
template <class T>
void DeleteChunkHeapObject(T* object) {
  if (object == nullptr) return;
  RuntimeChecker* rc = RuntimeChecker::Instance();
  bool kept = rc->IsActive() && rc->Delete(object);
  if (!kept) rc->ReleaseChunkHeapObject(object);
  object->~T();
  if (kept) {
    object->Kill();
    rc->Keep(object, sizeof(T), true);
  }
}

// Registers a newly made host object while the checker is active.
inline void RegisterHostObject(void* object, unsigned int type) {
  RuntimeChecker* rc = RuntimeChecker::Instance();
  if (rc->IsActive() && object != nullptr) rc->Add(object, type);
}

}  // namespace ZK7NS

#endif
