// The mysql client's backslash commands that both MySQL lexers know: the
// command letters in one fixed order, so that each lexer maps a letter to
// its own grammar's terminal through a table in the same order.
#ifndef ZK7_DIALECTS_MYSQL_MYSQL_BACKSLASH_H
#define ZK7_DIALECTS_MYSQL_MYSQL_BACKSLASH_H

namespace ZK7NS {

// P R T c d e h n p q r s t u . ! ? # (the deep lexer also knows N).
constexpr char kMySqlBackslashLetters[] = "PRTcdehnpqrstu.!?#";
constexpr int kMySqlBackslashCount = sizeof kMySqlBackslashLetters - 1;

// The position of the command letter in kMySqlBackslashLetters, or -1.
inline int MySqlBackslashIndex(int c) {
  for (int i = 0; i < kMySqlBackslashCount; ++i)
    if (kMySqlBackslashLetters[i] == c) return i;
  return -1;
}

}  // namespace ZK7NS

#endif
