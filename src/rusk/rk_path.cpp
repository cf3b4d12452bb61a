// Path: taking path texts apart and joining them, file status, and the file
// operations over the POSIX calls.
#include "rusk/rk_path.h"

#include <dirent.h>
#include <errno.h>
#include <limits.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <time.h>
#include <unistd.h>

namespace ZK7NSRK {

bool Path::m_cache_attrs = true;

namespace {

inline bool is_sep(char c, bool backslash) { return c == '/' || (!backslash && c == '\\'); }
inline bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
inline char fold(char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<char>(c + 32);
  if (c == '\\') return '/';
  return c;
}

// A Time holding exactly v seconds (the constructor from a number reads 1 as now).
Time time_of(time_t v) {
  Time t;
  t += static_cast<long>(v);
  return t;
}

// Position of the last separator, or -1.
long last_sep(const String& s, bool backslash) {
  char const* p = s.data();
  for (long i = static_cast<long>(s.length()) - 1; i >= 0; --i)
    if (is_sep(p[i], backslash)) return i;
  return -1;
}

}  // namespace

Path::Path() : String(), m_valid(false), m_file(false), m_dir(false), m_size(0) {}

Path::Path(const Path& other)
    : String(other),
      m_valid(other.m_valid),
      m_file(other.m_file),
      m_dir(other.m_dir),
      m_size(other.m_size),
      m_mtime(other.m_mtime),
      m_atime(other.m_atime),
      m_ctime(other.m_ctime) {}

Path::Path(const String& text) : String(text), m_valid(false), m_file(false), m_dir(false), m_size(0) {
  StripTrailingWhitespace();
}

Path::Path(char const* text)
    : String(text != nullptr ? text : ""), m_valid(false), m_file(false), m_dir(false), m_size(0) {
  StripTrailingWhitespace();
}

Path::~Path() {}

Path& Path::operator=(const Path& other) {
  if (this == &other) return *this;
  String::operator=(other);
  m_valid = other.m_valid;
  m_file = other.m_file;
  m_dir = other.m_dir;
  m_size = other.m_size;
  m_mtime = other.m_mtime;
  m_atime = other.m_atime;
  m_ctime = other.m_ctime;
  return *this;
}

// ---------------------------------------------------------------- comparison

int Path::comp(char const* other) const {
  if (other == nullptr) other = "";
  unsigned long n = strlen(other);
  if (n != length()) return 1;
  char const* p = data();
  for (unsigned long i = 0; i < n; ++i)
    if (fold(p[i]) != fold(other[i])) return 1;
  return 0;
}

int Path::comppath(const Path& other) const {
  if (other.length() != length()) return 1;
  char const* a = data();
  char const* b = other.data();
  for (unsigned long i = 0; i < length(); ++i)
    if (fold(a[i]) != fold(b[i])) return 1;
  return 0;
}

bool Path::IsSameAs(const Path& other) const {
  if (this == &other) return true;
  if (other.length() != length()) return false;
  char const* a = data();
  char const* b = other.data();
  for (unsigned long i = 0; i < length(); ++i) {
    char x = a[i] == '\\' ? '/' : a[i];
    char y = b[i] == '\\' ? '/' : b[i];
    if (x != y) return false;
  }
  return true;
}

// ---------------------------------------------------------------- taking apart

bool Path::IsRoot(bool backslash) const {
  char const* p = data();
  switch (length()) {
    case 1:
      return is_sep(p[0], backslash);
    case 2:
      return is_letter(p[0]) && p[1] == ':';
    case 3:
      return is_letter(p[0]) && p[1] == ':' && is_sep(p[2], backslash);
    default:
      return false;
  }
}

bool Path::IsAbsolute(bool backslash) const { return length() > 0 && is_sep(data()[0], backslash); }

Path Path::GetLeaf(bool backslash) const {
  if (IsRoot(backslash)) return *this;
  long i = last_sep(*this, backslash);
  if (i < 0) return *this;
  Path leaf;
  leaf.add_string(data() + i + 1, length() - static_cast<unsigned long>(i) - 1);
  return leaf;
}

Path Path::GetStem(bool backslash) const {
  Path stem;
  if (IsRoot(backslash)) return stem;
  long i = last_sep(*this, backslash);
  if (i >= 0) stem.add_string(data(), static_cast<unsigned long>(i) + 1);
  return stem;
}

String Path::GetLeafBase(bool backslash) const {
  Path leaf = GetLeaf(backslash);
  long dot = leaf.ReverseFind('.');
  if (dot < 0) return String(leaf);
  return String(leaf.data(), static_cast<unsigned long>(dot));
}

String Path::GetLeafExtension(bool backslash) const {
  Path leaf = GetLeaf(backslash);
  long dot = leaf.ReverseFind('.');
  if (dot < 0) return String();
  return String(leaf.data() + dot + 1);
}

Path Path::StripLeaf(bool backslash) {
  Path leaf = GetLeaf(backslash);
  Truncate(static_cast<long long>(length() - leaf.length()));
  drop_status();
  return leaf;
}

Path Path::StripStem(bool backslash) {
  Path stem = GetStem(backslash);
  Path leaf = GetLeaf(backslash);
  String::operator=(leaf);
  drop_status();
  return stem;
}

String Path::StripLeafExtension(bool backslash) {
  String ext = GetLeafExtension(backslash);
  if (!ext.IsEmpty()) Truncate(static_cast<long long>(length() - ext.length() - 1));
  drop_status();
  return ext;
}

Path Path::StripSeparator() {
  if (length() == 0) {
    drop_status();
  } else if (!IsRoot(false) && is_sep(data()[length() - 1], false)) {
    Truncate(static_cast<long long>(length() - 1));
    drop_status();
  }
  return *this;
}

Path& Path::Concat(const Path& other, bool backslash) {
  if (other.length() != 0) {
    if (length() == 0 || other.IsAbsolute(backslash)) {
      String::operator=(other);
    } else {
      if (!is_sep(data()[length() - 1], backslash)) add_char('/');
      add_string(other.data(), other.length());
    }
  }
  drop_status();
  return *this;
}

Path Path::Concatted(const Path& other, bool backslash) const {
  Path result(*this);
  result.Concat(other, backslash);
  return result;
}

bool Path::HasWildcards(bool backslash) const {
  char const* p = data();
  unsigned long n = length();
  if (!backslash) {
    for (unsigned long i = 0; i < n; ++i)
      if (p[i] == '*' || p[i] == '?') return true;
    return false;
  }
  for (unsigned long i = 0; i < n; ++i) {
    if (p[i] == '\\') {
      ++i;  // the escaped character never counts
      continue;
    }
    if (strchr(".^$[]|*?+-()", p[i]) != nullptr && p[i] != 0) return true;
  }
  return false;
}

Path Path::UnEscaped() const {
  Path out;
  char const* p = data();
  unsigned long n = length();
  for (unsigned long i = 0; i < n; ++i) {
    char c = p[i];
    if (c == '\\' && i + 1 < n) {
      c = p[++i];
      switch (c) {
        case 'a':
          c = 7;
          break;
        case 'b':
          c = 8;
          break;
        case 'f':
          c = 12;
          break;
        case 'n':
          c = 10;
          break;
        case 'r':
          c = 13;
          break;
        case 't':
          c = 9;
          break;
        case 'v':
          c = 11;
          break;
        default:
          break;  // quotes, ? and backslash stand for themselves, as does any other
      }
    }
    // A backslash at the very end stays as it is.
    out.add_char(c);
  }
  return out;
}

namespace {

// Joins parts[n-1] down to parts[0]: "." is skipped, ".." goes up one level.
void join_parts(Path& result, const Path* parts, int n) {
  for (int i = n - 1; i >= 0; --i) {
    const Path& part = parts[i];
    if (part == ".") continue;
    if (part == "..") {
      result.StripSeparator();
      if (!result.IsRoot(false)) result.StripLeaf(false);
    } else {
      result.Concat(part, false);
    }
  }
}

}  // namespace

void Path::MakeAbsolute() {
  if (IsRoot(false)) return;
  const int kMaxParts = 32;
  Path parts[kMaxParts];
  int count = 0;
  Path rest(*this);
  while (count < kMaxParts && rest.length() != 0) {
    rest.StripSeparator();
    parts[count++] = rest.StripLeaf(false);
  }
  Path result;
  if (rest.length() != 0) {
    // Deeper than the parts held: the rest is made absolute on its own and
    // every part held is joined to it.
    rest.MakeAbsolute();
    result = rest;
    join_parts(result, parts, count);
  } else if (count > 0) {
    const Path& first = parts[count - 1];
    Path cwd;
    bool have_cwd = false;
    if (!first.IsRoot(false)) have_cwd = cwd.GetCurrentDir();
    if (first.IsRoot(false)) {
      result = Path("/");
    } else if (have_cwd) {
      result = cwd;
      if (first == ".") {
      } else if (first == "..") {
        result.StripSeparator();
        if (!result.IsRoot(false)) result.StripLeaf(false);
      } else {
        result.Concat(first, false);
      }
    }
    join_parts(result, parts, count - 1);
  }
  String::operator=(result);
  drop_status();
}

// ---------------------------------------------------------------- status

void Path::set_status(const struct stat& st) const {
  m_dir = S_ISDIR(st.st_mode);
  m_file = !m_dir;
  m_size = static_cast<unsigned long>(st.st_size);
  m_mtime = time_of(st.st_mtime);
  m_atime = time_of(st.st_atime);
  m_ctime = time_of(st.st_ctime);
  m_valid = true;
}

bool Path::status(Status* out) const {
  if (!m_valid) {
    struct stat st;
    if (stat(data(), &st) != 0) return false;
    set_status(st);
    if (!m_cache_attrs) {
      out->valid = true;
      out->file = m_file;
      out->dir = m_dir;
      out->size = m_size;
      out->mtime = m_mtime;
      out->atime = m_atime;
      out->ctime = m_ctime;
      m_valid = false;
      return true;
    }
  }
  out->valid = true;
  out->file = m_file;
  out->dir = m_dir;
  out->size = m_size;
  out->mtime = m_mtime;
  out->atime = m_atime;
  out->ctime = m_ctime;
  return true;
}

bool Path::Exists() const {
  Status s;
  return status(&s);
}

bool Path::IsFile() const {
  Status s;
  return status(&s) && s.file;
}

bool Path::IsDir() const {
  Status s;
  return status(&s) && s.dir;
}

Time Path::GetMtime() const {
  Status s;
  return status(&s) ? s.mtime : Time();
}

Time Path::GetAtime() const {
  Status s;
  return status(&s) ? s.atime : Time();
}

Time Path::GetCtime() const {
  Status s;
  return status(&s) ? s.ctime : Time();
}

unsigned long Path::GetFileSize() const {
  Status s;
  return status(&s) ? s.size : 0;
}

bool Path::IsReadable() {
  if (access(data(), R_OK) != 0) return false;
  drop_status();
  return true;
}

bool Path::IsWritable() const { return access(data(), W_OK) == 0; }

bool Path::IsReadWritable() const { return access(data(), R_OK | W_OK) == 0; }

// ---------------------------------------------------------------- directories and moves

bool Path::CreateDir() const {
  Path dir(*this);
  dir.drop_status();
  dir.StripSeparator();
  if (dir.Exists()) {
    errno = EEXIST;
    return false;
  }
  return mkdir(dir.data(), 0777) == 0;
}

bool Path::CreateDirPath() const {
  Path dir(*this);
  dir.drop_status();
  dir.StripSeparator();
  if (dir.Exists()) {
    errno = EEXIST;
    return false;
  }
  Path parent = dir.GetStem(false);
  if (parent.length() != 0 && !parent.Exists() && !parent.CreateDirPath()) return false;
  return mkdir(dir.data(), 0777) == 0;
}

bool Path::RemoveFile() {
  if (!IsFile()) return false;
  if (remove(data()) != 0) return false;
  drop_status();
  return true;
}

bool Path::RemoveEmptyDir() {
  if (!IsDir()) return false;
  Path dir(*this);
  dir.StripSeparator();
  if (rmdir(dir.data()) != 0) return false;
  drop_status();
  return true;
}

bool Path::RemoveEmptyDirWithPath() {
  if (!IsDir()) return false;
  Path dir(*this);
  dir.StripSeparator();
  bool first = true;
  while (dir.length() != 0) {
    if (rmdir(dir.data()) != 0) return errno == ENOTEMPTY;
    if (first) drop_status();
    first = false;
    dir = dir.GetStem(false);
    dir.StripSeparator();
    if (dir.IsRoot(false)) break;
  }
  return true;
}

bool Path::RenameFileTo(const Path& target) {
  if (!IsFile()) return false;
  if (length() == target.length() && memcmp(data(), target.data(), length()) == 0) return true;
  Path to(target);
  to.drop_status();
  if (to.Exists()) {
    errno = EEXIST;
    return false;
  }
  if (rename(data(), target.data()) == 0) {
    drop_status();
    return true;
  }
  if (errno != EXDEV) return false;
  if (!CopyFileTo(target)) return false;
  return RemoveFile();
}

bool Path::RenameDirTo(const Path& target) const {
  if (!IsDir()) return false;
  if (length() == target.length() && memcmp(data(), target.data(), length()) == 0) return true;
  Path to(target);
  to.drop_status();
  if (to.Exists()) {
    errno = EEXIST;
    return false;
  }
  if (rename(data(), target.data()) != 0) return false;
  m_valid = false;
  return true;
}

bool Path::copy_file(const Path& target, bool append) const {
  if (!IsFile()) return false;
  if (length() == target.length() && memcmp(data(), target.data(), length()) == 0) return true;
  if (!append) {
    Path to(target);
    to.drop_status();
    if (to.Exists()) {
      errno = EEXIST;
      return false;
    }
  }
  int in = open(data(), O_RDONLY);
  if (in < 0) return false;
  int flags = append ? (O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW) : (O_WRONLY | O_CREAT | O_EXCL | O_TRUNC | O_NOFOLLOW);
  int out = open(target.data(), flags, 0600);
  if (out < 0) {
    int err = errno;
    close(in);
    errno = err;
    return false;
  }
  char buf[8192];
  for (;;) {
    ssize_t n = read(in, buf, sizeof buf);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      int err = errno;
      close(in);
      close(out);
      if (!append) unlink(target.data());
      errno = err;
      return false;
    }
    ssize_t done = 0;
    while (done < n) {
      ssize_t w = write(out, buf + done, static_cast<size_t>(n - done));
      if (w < 0 && errno == EINTR) continue;
      if (w <= 0) {
        int err = w < 0 ? errno : EIO;
        close(in);
        close(out);
        if (!append) unlink(target.data());
        errno = err;
        return false;
      }
      done += w;
    }
  }
  close(in);
  if (close(out) != 0) {
    int err = errno;
    if (!append) unlink(target.data());
    errno = err;
    return false;
  }
  if (append) return true;
  CopyModeTo(target);
  struct stat st;
  if (stat(data(), &st) == 0) {
    struct utimbuf times;
    times.actime = st.st_atime;
    times.modtime = st.st_mtime;
    utime(target.data(), &times);
  }
  return true;
}

bool Path::CopyFileTo(const Path& target) const { return copy_file(target, false); }

bool Path::AppendFileTo(const Path& target) const { return copy_file(target, true); }

bool Path::CopyModeTo(const Path& target) const {
  struct stat st;
  if (stat(data(), &st) != 0) return false;
  return chmod(target.data(), st.st_mode & 07777) == 0;
}

bool Path::CopyTimesTo(const Path& target) const {
  struct stat st;
  if (stat(data(), &st) != 0) return false;
  struct utimbuf times;
  times.actime = st.st_atime;
  times.modtime = st.st_mtime;
  return utime(target.data(), &times) == 0;
}

bool Path::SetCurrentDir() const { return chdir(data()) == 0; }

bool Path::GetCurrentDir() {
  // Room for any path the system can return, not only short ones.
  char buf[PATH_MAX + 1];
  if (getcwd(buf, sizeof buf) == nullptr) return false;
  String::operator=(buf);
  drop_status();
  return true;
}

bool Path::FillWithTempnam(char const* prefix) {
  // A name in the temporary directory that names nothing yet; the files the
  // library then creates never follow a link planted under that name.
  static unsigned long counter = 0;
  char const* dir = getenv("TMPDIR");
  struct stat st;
  if (dir == nullptr || stat(dir, &st) != 0 || !S_ISDIR(st.st_mode)) dir = P_tmpdir;
  char pre[6] = {0, 0, 0, 0, 0, 0};
  if (prefix != nullptr) strncpy(pre, prefix, 5);
  struct timespec ts;
  clock_gettime(CLOCK_REALTIME, &ts);
  unsigned long seed = static_cast<unsigned long>(ts.tv_nsec) ^ (static_cast<unsigned long>(getpid()) << 16);
  for (int attempt = 0; attempt < 100; ++attempt) {
    unsigned long v = seed + (++counter) * 2654435761u;
    char name[PATH_MAX];
    snprintf(name, sizeof name, "%s/%s%06lx", dir, pre, v & 0xffffff);
    if (lstat(name, &st) != 0 && errno == ENOENT) {
      String::operator=(name);
      drop_status();
      return true;
    }
  }
  return false;
}

// ---------------------------------------------------------------- whole files

String Path::read_file(bool text) const {
  errno = 0;
  String result;
  FILE* f = fopen(data(), text ? "r" : "rb");
  if (f == nullptr) return result;
  unsigned long size = GetFileSize();
  if (size == 0) {
    fclose(f);
    return result;
  }
  result.ReserveMemory(size + 1000);
  char* buf = result.data();
  size_t n = fread(buf, 1, size, f);
  buf[n] = 0;
  buf[n + 1] = 0;
  result.AdjustLengthToContent(n);
  if (ferror(f)) {
    fclose(f);
    errno = kPathStreamError;
    return String();
  }
  fclose(f);
  if (text && n >= 3 && static_cast<unsigned char>(buf[0]) == 0xEF && static_cast<unsigned char>(buf[1]) == 0xBB &&
      static_cast<unsigned char>(buf[2]) == 0xBF)
    result.Delete(0, 3);
  return result;
}

String Path::ReadFromFile() const { return read_file(true); }

String Path::ReadBinaryFromFile() const { return read_file(false); }

DLList<String>* Path::ReadStringsFromFile() const {
  FILE* f = fopen(data(), "r");
  if (f == nullptr) return nullptr;
  DLList<String>* list = new DLList<String>();
  list->SetDestroyObjects(true);
  const int kLine = 32777;
  char* buf = new char[kLine];
  while (fgets(buf, 32767 + 1, f) != nullptr) {
    size_t n = strlen(buf);
    if (n > 0 && buf[n - 1] == '\n') {
      buf[--n] = 0;
      if (n > 0 && buf[n - 1] == '\r') buf[--n] = 0;
    }
    char const* start = buf;
    if (n >= 3 && static_cast<unsigned char>(buf[0]) == 0xEF && static_cast<unsigned char>(buf[1]) == 0xBB &&
        static_cast<unsigned char>(buf[2]) == 0xBF)
      start += 3;
    list->AddTail(new String(start));
  }
  delete[] buf;
  if (ferror(f)) {
    fclose(f);
    delete list;
    errno = kPathStreamError;
    return nullptr;
  }
  fclose(f);
  return list;
}

bool Path::write_file(const String* text, const DLList<String>* lines, bool append, bool binary) const {
  int flags = O_WRONLY | O_CREAT | O_NOFOLLOW | (append ? O_APPEND : O_TRUNC);
  int fd = open(data(), flags, 0600);
  if (fd < 0) return false;
  FILE* f = fdopen(fd, append ? (binary ? "ab" : "a") : (binary ? "wb" : "w"));
  if (f == nullptr) {
    int err = errno;
    close(fd);
    errno = err;
    return false;
  }
  bool bad = false;
  if (text != nullptr) {
    if (binary)
      bad = fwrite(text->data(), 1, text->length(), f) != text->length();
    else
      fputs(text->data(), f);
    bad = bad || ferror(f);
  } else if (lines != nullptr) {
    DLList<String>::Iter it(lines);
    for (String* s = it.GetFirst(); s != nullptr && !bad; s = it.GetNext()) {
      fputs(s->data(), f);
      fputc('\n', f);
      bad = ferror(f) != 0;
    }
  }
  if (bad) {
    fclose(f);
    errno = kPathStreamError;
    return false;
  }
  // Data still buffered is written by the close; a failure there is a
  // failed write as well.
  if (fclose(f) != 0) return false;
  m_valid = false;
  return true;
}

bool Path::WriteToNewFile(const String& text) const { return write_file(&text, nullptr, false, false); }
bool Path::WriteBinaryToNewFile(const String& text) const { return write_file(&text, nullptr, false, true); }
bool Path::AppendToFile(const String& text) const { return write_file(&text, nullptr, true, false); }
bool Path::AppendBinaryToFile(const String& text) const { return write_file(&text, nullptr, true, true); }
bool Path::WriteToNewFile(const DLList<String>& lines) const { return write_file(nullptr, &lines, false, false); }
bool Path::AppendToFile(const DLList<String>& lines) const { return write_file(nullptr, &lines, true, false); }

long Path::ObtainNextSequenceNo() const {
  int fd = open(data(), O_RDWR | O_CREAT | O_NOFOLLOW, 0600);
  if (fd < 0) return -1;
  char buf[32];
  memset(buf, 0, sizeof buf);
  buf[0] = '1';
  struct flock lk;
  memset(&lk, 0, sizeof lk);
  lk.l_type = F_WRLCK;
  lk.l_whence = SEEK_SET;
  lk.l_start = 0;
  lk.l_len = 0;
  int err = 0;
  if (fcntl(fd, F_SETLKW, &lk) != 0) {
    err = errno;
    close(fd);
    errno = err;
    return -1;
  }
  ssize_t got = read(fd, buf, 10);
  long n = -1;
  if (got < 0) {
    err = errno;
  } else {
    if (got > 0) buf[got] = 0;
    // Decimal number at the start: optional blanks and sign, then digits.
    char const* p = buf;
    while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\f' || *p == '\v') ++p;
    bool neg = false;
    if (*p == '+' || *p == '-') neg = *p++ == '-';
    long v = 0;
    while (*p >= '0' && *p <= '9') v = v * 10 + (*p++ - '0');
    n = neg ? -v : v;
    char out[32];
    int len = snprintf(out, sizeof out, "%ld\n", n + 1);
    if (lseek(fd, 0, SEEK_SET) != 0 || write(fd, out, static_cast<size_t>(len)) != len) {
      err = errno != 0 ? errno : EIO;
      n = -1;
    }
  }
  lk.l_type = F_UNLCK;
  fcntl(fd, F_SETLK, &lk);
  close(fd);
  if (n == -1 && err != 0) {
    errno = err;
    return -1;
  }
  return n;
}

// ---------------------------------------------------------------- system-call wrappers

int Path::pathstat(struct stat* buf) const { return stat(data(), buf); }
int Path::pathaccess(int mode) const { return access(data(), mode); }
int Path::pathmkdir() const { return mkdir(data(), 0777); }
int Path::pathremove() const { return remove(data()); }
int Path::pathrenameto(const Path& target) const { return rename(data(), target.data()); }
int Path::pathutime(struct utimbuf* times) const { return utime(data(), times); }
int Path::pathopen(int flags) const { return open(data(), flags); }
int Path::pathopen(int flags, mode_t mode) const { return open(data(), flags, mode); }
FILE* Path::pathfopen(char const* mode) const { return fopen(data(), mode); }
int Path::pathchmod(mode_t mode) const { return chmod(data(), mode); }
int Path::pathchdir() const { return chdir(data()); }
int Path::pathrmdir() const { return rmdir(data()); }

}  // namespace ZK7NSRK
