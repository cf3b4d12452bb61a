// The Oracle bench scripts (ZK7_BENCH_SCRIPTS/oracle/*.sql), read in name
// order; shared by the benchmarks that run over them.
#ifndef ZK7_BENCH_SCRIPTS_H
#define ZK7_BENCH_SCRIPTS_H

#include <dirent.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace zk7bench {

inline std::vector<std::string> OracleScripts() {
  std::vector<std::string> texts;
  std::string dir = std::string(ZK7_BENCH_SCRIPTS) + "/oracle";
  std::vector<std::string> names;
  if (DIR* d = opendir(dir.c_str())) {
    while (dirent* e = readdir(d)) {
      std::string n = e->d_name;
      if (n.size() > 4 && n.compare(n.size() - 4, 4, ".sql") == 0) names.push_back(dir + "/" + n);
    }
    closedir(d);
  }
  std::sort(names.begin(), names.end());
  for (const std::string& n : names) {
    std::ifstream in(n, std::ios::binary);
    std::stringstream b;
    b << in.rdbuf();
    texts.push_back(b.str());
  }
  return texts;
}

}  // namespace zk7bench

#endif
