// InChild: a measurement run in a fresh forked process, its result handed
// back through a pipe, so that nothing the parent did before (tables built,
// heaps warmed) counts in it.
#ifndef ZK7_BENCH_COMMON_IN_CHILD_H
#define ZK7_BENCH_COMMON_IN_CHILD_H

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zk7bench {

// Runs work() in a child process and returns what it returned (a plain
// value type); `fallback` when no pipe or child can be made or the child
// ends without a result.
template <class R, class F>
R InChild(F work, R fallback = R()) {
  int fds[2];
  if (pipe(fds) != 0) return fallback;
  pid_t pid = fork();
  if (pid < 0) {
    close(fds[0]);
    close(fds[1]);
    return fallback;
  }
  if (pid == 0) {
    close(fds[0]);
    R c = work();
    ssize_t w = write(fds[1], &c, sizeof c);
    (void)w;
    _exit(0);
  }
  close(fds[1]);
  R r = fallback;
  if (read(fds[0], &r, sizeof r) != static_cast<ssize_t>(sizeof r)) r = fallback;
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  return r;
}

}  // namespace zk7bench

#endif
