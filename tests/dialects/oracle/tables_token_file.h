// Reads a grammar terminal list ("%token NAME number" lines) for the table tests.
#ifndef ZK7_TESTS_DIALECTS_ORACLE_TABLES_TOKEN_FILE_H
#define ZK7_TESTS_DIALECTS_ORACLE_TABLES_TOKEN_FILE_H

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace ZK7NS {
namespace tables_test {

struct TokenFile {
  std::vector<std::pair<std::string, int>> lines;  // in file order
  std::map<std::string, int> number_of;
  std::map<int, std::string> name_of;
  bool ok = false;
};

// Loads src/dialects/oracle/<file>; `ok` is false when the file is missing.
inline TokenFile ReadTokenFile(const char* file) {
  TokenFile f;
  std::ifstream in(std::string(ZK7_SOURCE_DIR) + "/src/dialects/oracle/" + file);
  if (!in) return f;
  f.ok = true;
  std::string line;
  while (std::getline(in, line)) {
    if (line.compare(0, 7, "%token ") != 0) continue;
    std::istringstream s(line.substr(7));
    std::string name;
    int number = -1;
    s >> name >> number;
    f.lines.emplace_back(name, number);
    f.number_of[name] = number;
    f.name_of[number] = name;
  }
  return f;
}

}  // namespace tables_test
}  // namespace ZK7NS

#endif
