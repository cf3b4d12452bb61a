// RkCriticalSection: the named, re-entrant in-process lock, and the system's
// process-wide lock objects.
#ifndef ZK7_RUSK_RK_LOCK_H
#define ZK7_RUSK_RK_LOCK_H

#include <pthread.h>

#include <atomic>

namespace ZK7NSRK {

class RkCriticalSection {
 public:
  RkCriticalSection();
  explicit RkCriticalSection(char const* name);
  ~RkCriticalSection();
  RkCriticalSection(const RkCriticalSection&) = delete;
  RkCriticalSection& operator=(const RkCriticalSection&) = delete;

  // Prepares the mutex; the lock becomes ready when that succeeds.
  void init();
  // Waits until no other thread holds the lock; a holder takes it again.
  void lock();
  // Gives back one take of the calling thread; a non-holder changes nothing.
  void unlock();

 private:
  // Static locks may be used before their constructor or after their
  // destructor has run (zero-initialised storage): they are then not ready
  // and neither block nor fail.
  bool m_ready;
  char* m_name;  // identifies the lock; never used to find or share it
  pthread_mutex_t m_mutex;
  // The holding thread (0 when free) and its number of takes, so that an
  // unlock by a thread that holds nothing is recognised and ignored.
  std::atomic<pthread_t> m_owner;
  unsigned long m_depth;
};

// Process-wide locks, constructed when the library is loaded.
extern RkCriticalSection init_lock;                 // "zk7_init"
extern RkCriticalSection fmt_api_lock;              // "zk7fmt_api"
extern RkCriticalSection app_lookup_lock;           // "zk7_app_lookup"
extern RkCriticalSection tracelock;                 // "zk7trace"
extern RkCriticalSection diag_lock;                 // "zk7diag"
extern RkCriticalSection rti_lock_inst;             // "zk7runtimecheck_instance"
extern RkCriticalSection rt_lock;                   // "zk7runtimecheck"
extern RkCriticalSection inilock;                   // "IniFileLock"
extern RkCriticalSection san_lock;                  // "zk7sanitycheck"
extern RkCriticalSection pispecs_inst_lock_inst;    // "zk7pispecs_instance"
extern RkCriticalSection pispecs_prt_lock_print;    // "zk7pispecs_print"
extern RkCriticalSection xpathcomp_chunklist_lock;  // "zk7_xpath_compiler_chunklist"

}  // namespace ZK7NSRK

#endif
