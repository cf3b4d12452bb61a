// Storage of the empty test tables.
#include "anyparser_test_tables.h"

namespace zk7test {
const char* EmptyTables::stub[1] = {""};
const int EmptyTables::zeros[4] = {0, 0, 0, 0};
const int EmptyTables::ctable[1] = {0};
const char* EmptyTables::names[1] = {"end-of-file"};
char EmptyTables::reduced[1] = {0};
}  // namespace zk7test
