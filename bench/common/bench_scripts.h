// The bench scripts of a language (ZK7_BENCH_SCRIPTS/<folder>), read in name
// order; shared by the benchmarks that run over them.
#ifndef ZK7_BENCH_SCRIPTS_H
#define ZK7_BENCH_SCRIPTS_H

#include <dirent.h>

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

namespace zk7bench {

// The files of ZK7_BENCH_SCRIPTS/<folder> whose names end in one of the
// endings, read in name order.
inline std::vector<std::string> ScriptsIn(const std::string& folder, std::initializer_list<const char*> endings) {
  std::vector<std::string> texts;
  std::string dir = std::string(ZK7_BENCH_SCRIPTS) + "/" + folder;
  std::vector<std::string> names;
  if (DIR* d = opendir(dir.c_str())) {
    while (dirent* e = readdir(d)) {
      std::string n = e->d_name;
      for (const char* ending : endings) {
        size_t k = std::char_traits<char>::length(ending);
        if (n.size() > k && n.compare(n.size() - k, k, ending) == 0) {
          names.push_back(dir + "/" + n);
          break;
        }
      }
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

inline std::vector<std::string> OracleScripts() { return ScriptsIn("oracle", {".sql"}); }

}  // namespace zk7bench

#endif
