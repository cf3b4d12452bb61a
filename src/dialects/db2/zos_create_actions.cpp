// Helpers of the DB2 for z/OS CREATE statement actions.
#include "dialects/db2/zos_create_actions.h"

namespace ZK7NS {
namespace zos_act {
namespace {

// The text starts with the word, compared without letter case, and the word
// ends there (no letter, digit or '_' follows).
bool StartsWithWord(const char* t, unsigned long n, const char* word) {
  // The word must be given in capitals, because only the text's letters are folded. The text is
  // bounded by n and needs no terminator.
  unsigned long i = 0;
  for (; word[i] != '\0'; ++i) {
    if (i >= n) return false;
    char c = t[i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c != word[i]) return false;
  }
  if (i == n) return true;
  char c = t[i];
  // This test keeps TIMESTAMP from matching TIME, while CHAR(10) still matches CHAR.
  return !((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_');
}

// The position after the blanks from i on.
unsigned long SkipBlanks(const char* t, unsigned long n, unsigned long i) {
  while (i < n && (t[i] == ' ' || t[i] == '\t' || t[i] == '\n' || t[i] == '\r')) ++i;
  return i;
}

}  // namespace

// Sorts a column type by its leading words, after an optional SYSIBM qualifier; lengths and
// anything else that follows are not looked at. Unknown or empty text gives kOther.
TypeFamily ColumnTypeFamily(const AnyParserValue& type) {
  // t and w point into this string, so it has to live until the last comparison.
  GLRString text = ora_act::Text(type);
  const char* t = text.data();
  unsigned long n = text.length();
  if (t == nullptr) return TypeFamily::kOther;
  unsigned long i = SkipBlanks(t, n, 0);
  // SYSIBM.CLOB is the same type as CLOB.
  if (StartsWithWord(t + i, n - i, "SYSIBM")) {
    // 6 is the length of SYSIBM. Blanks are allowed on both sides of the dot, but without a dot
    // the result is kOther.
    i = SkipBlanks(t, n, i + 6);
    if (i >= n || t[i] != '.') return TypeFamily::kOther;
    i = SkipBlanks(t, n, i + 1);
  }
  const char* w = t + i;
  unsigned long m = n - i;
  if (StartsWithWord(w, m, "CLOB") || StartsWithWord(w, m, "BLOB")) return TypeFamily::kLargeObject;
  static const char* const kHeads[] = {"CHARACTER", "CHAR", "BINARY"};
  // These heads are ambiguous until the next word is read. In BINARY LARGE OBJECT, j moves from 6
  // to 7 and finds LARGE, a large object; in BINARY(10) it stays at the parenthesis, which leaves
  // kBinary.
  for (const char* head : kHeads) {
    if (!StartsWithWord(w, m, head)) continue;
    unsigned long j = 0;
    while (head[j] != '\0') ++j;
    // The head's length is added to i because j now indexes t, the whole text, and not w.
    j = SkipBlanks(t, n, i + j);
    if (StartsWithWord(t + j, n - j, "LARGE")) return TypeFamily::kLargeObject;
    return head[0] == 'B' ? TypeFamily::kBinary : TypeFamily::kOther;
  }
  if (StartsWithWord(w, m, "VARBINARY")) return TypeFamily::kBinary;
  if (StartsWithWord(w, m, "DECFLOAT")) return TypeFamily::kDecfloat;
  if (StartsWithWord(w, m, "DATE") || StartsWithWord(w, m, "TIME") || StartsWithWord(w, m, "TIMESTAMP"))
    return TypeFamily::kDatetime;
  if (StartsWithWord(w, m, "XML")) return TypeFamily::kXml;
  return TypeFamily::kOther;
}

bool LargeObjectSourceType(const AnyParserValue& type) {
  return ColumnTypeFamily(type) == TypeFamily::kLargeObject;
}

// Attaches to the type the version note of its family. Each case sets both version and text, and
// kOther leaves before AddVersion, so the null pointers never reach it.
void AlterColumnTypeNote(zOSParser& p, AnyParserValue& type) {
  const char* version = nullptr;
  const char* text = nullptr;
  switch (ColumnTypeFamily(type)) {
    case TypeFamily::kDecfloat: version = "9.1.0"; text = "DECFLOAT data type for column alteration"; break;
    case TypeFamily::kLargeObject: version = "10.0.0"; text = "LOB data type for column alteration"; break;
    case TypeFamily::kBinary: version = "9.1.0"; text = "BINARY data type for column alteration"; break;
    case TypeFamily::kDatetime: version = "10.0.0"; text = "DATE|TIME|TIMESTAMP data type for column alteration"; break;
    case TypeFamily::kXml: version = "10.0.0"; text = "XML data type for column alteration"; break;
    case TypeFamily::kOther: return;
  }
  ora_act::AddVersion(p.GetCurrentChunk(), type, "", version, "", "", text);
}

// Only the single character 2 passes; 02 fails on its length.
bool IndexTypeValid(const AnyParserValue& number) {
  return number.text != nullptr && number.len == 1 && number.text[0] == '2';
}

}  // namespace zos_act
}  // namespace ZK7NS
