// RkCriticalSection over a recursive POSIX mutex, and the system's locks.
#include "rusk/rk_lock.h"

#include <cstdlib>
#include <cstring>

namespace ZK7NSRK {

RkCriticalSection::RkCriticalSection() : RkCriticalSection("") {}

RkCriticalSection::RkCriticalSection(char const* name)
    : m_ready(false), m_name(nullptr), m_owner(pthread_t()), m_depth(0) {
  m_name = strdup(name != nullptr ? name : "");
  init();
}

RkCriticalSection::~RkCriticalSection() {
  if (m_ready) {
    m_ready = false;
    pthread_mutex_destroy(&m_mutex);
  }
  free(m_name);
  m_name = nullptr;
}

void RkCriticalSection::init() {
  if (m_ready) return;
  pthread_mutexattr_t attr;
  if (pthread_mutexattr_init(&attr) != 0) return;
  bool ok = pthread_mutexattr_settype(&attr, PTHREAD_MUTEX_RECURSIVE) == 0 &&
            pthread_mutex_init(&m_mutex, &attr) == 0;
  pthread_mutexattr_destroy(&attr);
  m_ready = ok;
}

void RkCriticalSection::lock() {
  if (!m_ready) return;
  if (pthread_mutex_lock(&m_mutex) != 0) return;
  if (m_depth++ == 0) m_owner.store(pthread_self(), std::memory_order_relaxed);
}

// Only the holder's own thread can find itself recorded as the owner.
void RkCriticalSection::unlock() {
  if (!m_ready) return;
  if (!pthread_equal(m_owner.load(std::memory_order_relaxed), pthread_self())) return;
  if (--m_depth == 0) m_owner.store(pthread_t(), std::memory_order_relaxed);
  pthread_mutex_unlock(&m_mutex);
}

RkCriticalSection init_lock("zk7_init");
RkCriticalSection fmt_api_lock("zk7fmt_api");
RkCriticalSection app_lookup_lock("zk7_app_lookup");
RkCriticalSection tracelock("zk7trace");
RkCriticalSection diag_lock("zk7diag");
RkCriticalSection rti_lock_inst("zk7runtimecheck_instance");
RkCriticalSection rt_lock("zk7runtimecheck");
RkCriticalSection inilock("IniFileLock");
RkCriticalSection san_lock("zk7sanitycheck");
RkCriticalSection pispecs_inst_lock_inst("zk7pispecs_instance");
RkCriticalSection pispecs_prt_lock_print("zk7pispecs_print");
RkCriticalSection xpathcomp_chunklist_lock("zk7_xpath_compiler_chunklist");

}  // namespace ZK7NSRK
