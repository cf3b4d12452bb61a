// Helpers of the DB2 for z/OS CREATE statement actions.
#include "dialects/db2/zos_create_actions.h"

namespace ZK7NS {
namespace zos_act {
namespace {

// The text starts with the word, compared without letter case, and the word
// ends there (no letter, digit or '_' follows).
bool StartsWithWord(const char* t, unsigned long n, const char* word) {
  unsigned long i = 0;
  for (; word[i] != '\0'; ++i) {
    if (i >= n) return false;
    char c = t[i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c != word[i]) return false;
  }
  if (i == n) return true;
  char c = t[i];
  return !((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_');
}

// The position after the blanks from i on.
unsigned long SkipBlanks(const char* t, unsigned long n, unsigned long i) {
  while (i < n && (t[i] == ' ' || t[i] == '\t' || t[i] == '\n' || t[i] == '\r')) ++i;
  return i;
}

}  // namespace

bool LargeObjectSourceType(const AnyParserValue& type) {
  GLRString text = ora_act::Text(type);
  const char* t = text.data();
  unsigned long n = text.length();
  if (t == nullptr) return false;
  unsigned long i = SkipBlanks(t, n, 0);
  // SYSIBM.CLOB and SYSIBM.BLOB are the same types.
  if (StartsWithWord(t + i, n - i, "SYSIBM")) {
    i = SkipBlanks(t, n, i + 6);
    if (i >= n || t[i] != '.') return false;
    i = SkipBlanks(t, n, i + 1);
  }
  if (StartsWithWord(t + i, n - i, "CLOB") || StartsWithWord(t + i, n - i, "BLOB")) return true;
  static const char* const kHeads[] = {"CHARACTER", "CHAR", "BINARY"};
  for (const char* head : kHeads) {
    if (!StartsWithWord(t + i, n - i, head)) continue;
    unsigned long j = 0;
    while (head[j] != '\0') ++j;
    j = SkipBlanks(t, n, i + j);
    return StartsWithWord(t + j, n - j, "LARGE");
  }
  return false;
}

bool IndexTypeValid(const AnyParserValue& number) {
  return number.text != nullptr && number.len == 1 && number.text[0] == '2';
}

}  // namespace zos_act
}  // namespace ZK7NS
