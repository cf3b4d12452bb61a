// File and text helpers of the application core.
#include "base/file_util.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ZK7NS {

// Formats strings, writes owner-only files, takes slash-separated paths apart and creates
// directories, mostly through direct POSIX calls. WritePrivateFile chains OpenPrivateFile and
// WriteAll, and CreateDirPath uses IsDirectory both to skip levels that exist and to judge the
// final result. The helpers keep no state between calls.
std::string StrPrintf(const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  char small[512];
  va_list copy;
  // The first vsnprintf uses up ap, so a second pass over the arguments needs its own copy.
  va_copy(copy, ap);
  int n = vsnprintf(small, sizeof small, fmt, ap);
  va_end(ap);
  std::string out;
  if (n < 0) {
    va_end(copy);
    return out;
  }
  // n leaves out the terminating zero: 511 characters still fit the 512-byte buffer, 512 need the
  // second pass.
  if (static_cast<size_t>(n) < sizeof small) {
    out.assign(small, static_cast<size_t>(n));
  } else {
    // One extra byte takes the zero that vsnprintf writes; the second resize cuts it off again.
    out.resize(static_cast<size_t>(n) + 1);
    vsnprintf(&out[0], out.size(), fmt, copy);
    out.resize(static_cast<size_t>(n));
  }
  va_end(copy);
  return out;
}

int OpenPrivateFile(const char* path, bool append) {
  int flags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | (append ? O_APPEND : O_TRUNC);
  int fd = open(path, flags, 0600);
  if (fd < 0) return -1;
  // Only regular files: a device or a pipe planted under the name is refused.
  struct stat st;
  // Checking the open descriptor, not the path, ties the answer to the very object that will be
  // written.
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    errno = EINVAL;
    return -1;
  }
  return fd;
}

bool WriteAll(int fd, const std::string& data) {
  const char* p = data.data();
  size_t n = data.size();
  while (n > 0) {
    ssize_t w = write(fd, p, n);
    // A signal interrupted the call before it wrote a byte, so the same range is tried again.
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return false;
    // write may accept only part of the data; the loop goes on with the rest.
    p += w;
    n -= static_cast<size_t>(w);
  }
  return true;
}

bool WritePrivateFile(const std::string& path, const std::string& data) {
  int fd = OpenPrivateFile(path.c_str(), false);
  if (fd < 0) return false;
  bool ok = WriteAll(fd, data);
  close(fd);
  return ok;
}

std::string PathConcat(const std::string& dir, const std::string& name) {
  if (dir.empty()) return name;
  if (dir.back() == '/') return dir + name;
  return dir + "/" + name;
}

// Keeps the slash, so stem plus PathFileName gives the path back: "a/b.sql" splits into "a/" and
// "b.sql".
std::string PathStem(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string PathFileName(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool IsDirectory(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool IsRegularFile(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool CreateDirPath(const std::string& dir) {
  if (dir.empty() || IsDirectory(dir)) return true;
  std::string part;
  size_t pos = 0;
  // Each round tests a longer prefix: "/a/b" yields "", "/a" and "/a/b". The empty one, from a
  // leading slash, is skipped.
  while (pos <= dir.size()) {
    size_t next = dir.find('/', pos);
    if (next == std::string::npos) next = dir.size();
    part = dir.substr(0, next);
    if (!part.empty() && !IsDirectory(part)) {
      // EEXIST is tolerated because the level may have appeared since the check; if the name is
      // not a directory, the closing IsDirectory reports it.
      if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    pos = next + 1;
  }
  return IsDirectory(dir);
}

std::string CurrentDir() {
  char buf[4096];
  if (getcwd(buf, sizeof buf) == nullptr) return std::string(".");
  return std::string(buf);
}

unsigned int SystemMessageNoApp(const char* text, const char* caption) {
  fprintf(stderr, "\n%s: %s\n", caption, text);
  fflush(stderr);
  return 1;
}

}  // namespace ZK7NS
