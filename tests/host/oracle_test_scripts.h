// The Oracle scripts the host tests run over: the valid test scripts and the
// benchmark's scripts, as paths relative to the source tree, and reading one.
#ifndef ZK7_TESTS_HOST_ORACLE_TEST_SCRIPTS_H
#define ZK7_TESTS_HOST_ORACLE_TEST_SCRIPTS_H

#include <dirent.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace zk7host {

inline std::vector<std::string> oracle_valid_scripts() {
  std::vector<std::string> names;
  for (const char* dir : {"tests/scripts/oracle/valid", "bench/scripts/oracle"}) {
    std::vector<std::string> in_dir;
    if (DIR* d = opendir((std::string(ZK7_SOURCE_DIR) + "/" + dir).c_str())) {
      while (dirent* e = readdir(d)) {
        std::string n = e->d_name;
        if (n.size() > 4 && n.compare(n.size() - 4, 4, ".sql") == 0) in_dir.push_back(std::string(dir) + "/" + n);
      }
      closedir(d);
    }
    std::sort(in_dir.begin(), in_dir.end());
    names.insert(names.end(), in_dir.begin(), in_dir.end());
  }
  return names;
}

// The script's bytes; empty when it cannot be read.
inline std::string read_script(const std::string& relative) {
  std::ifstream in(std::string(ZK7_SOURCE_DIR) + "/" + relative, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

}  // namespace zk7host

#endif
