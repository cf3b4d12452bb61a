// A scratch directory for file tests, removed with everything in it.
#ifndef ZK7_TESTS_RUSK_TEMPDIR_H
#define ZK7_TESTS_RUSK_TEMPDIR_H

#include <ftw.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

class TempDir {
 public:
  TempDir() {
    const char* base = getenv("ZK7_TEST_TMP");
    if (base == nullptr || *base == 0) base = "/tmp";
    mkdir(base, 0700);
    std::string templ = std::string(base) + "/rusksys.XXXXXX";
    char buf[4096];
    snprintf(buf, sizeof buf, "%s", templ.c_str());
    if (mkdtemp(buf) != nullptr) m_path = buf;
  }
  ~TempDir() {
    if (!m_path.empty()) nftw(m_path.c_str(), remove_entry, 16, FTW_DEPTH | FTW_PHYS);
  }
  const std::string& path() const { return m_path; }
  std::string operator/(const std::string& name) const { return m_path + "/" + name; }

  // Writes bytes into a file, replacing it.
  static void Put(const std::string& file, const std::string& bytes) {
    FILE* f = fopen(file.c_str(), "wb");
    if (f == nullptr) return;
    fwrite(bytes.data(), 1, bytes.size(), f);
    fclose(f);
  }
  // The bytes of a file ("" when it cannot be read).
  static std::string Get(const std::string& file) {
    std::string out;
    FILE* f = fopen(file.c_str(), "rb");
    if (f == nullptr) return out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    fclose(f);
    return out;
  }

 private:
  static int remove_entry(const char* path, const struct stat*, int, struct FTW*) { return remove(path); }
  std::string m_path;
};

// Runs a block with the current directory changed, restoring it afterwards.
class InDir {
 public:
  explicit InDir(const std::string& dir) {
    if (getcwd(m_old, sizeof m_old) == nullptr) m_old[0] = 0;
    m_ok = chdir(dir.c_str()) == 0;
  }
  ~InDir() {
    if (m_old[0] != 0 && chdir(m_old) != 0) perror("chdir");
  }
  bool ok() const { return m_ok; }

 private:
  char m_old[4096];
  bool m_ok;
};

#endif
