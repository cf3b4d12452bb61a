// The message table: every fixed text the engine puts into messages, by
// number, with translations loaded from "ZK7messages_<language>.txt".
//
// Two guards protect the loading: the language code that names the file may
// hold only letters, digits, '-' and '_' (so it cannot reach another
// directory), and a translation whose printf placeholders differ from the
// built-in text's is refused, since the engine fills it with the built-in
// text's arguments.
#include <cstdio>
#include <cstring>

#include "model/message.h"

namespace ZK7NS {

Message::TableEntry Message::m_tab[] = {
    {1, "ERROR", nullptr},
    {2, "WARNING", nullptr},
    {3, "INFO", nullptr},
    {4, "TEST", nullptr},
    {11, "SYNTAX", nullptr},
    {12, "FORMATTER", nullptr},
    {13, "CANNOT_BE_PARSED", nullptr},
    {14, "VERSION_DEPENDENCY", nullptr},
    {15, "line %d, col %d", nullptr},
    {16, " on line %d, col %d", nullptr},
    {17, "line %d, col %d, offset %d", nullptr},
    {18, " on line %d, col %d, offset %d", nullptr},
    {19, "ending_line %d, ending_col %d", nullptr},
    {20, "Deep parsing of the text on line %d is not supported", nullptr},
    {21, "duplicate keyword, %s is already specified on ", nullptr},
    {22, "using %s together with %s on ", nullptr},
    {23, " is not allowed", nullptr},
    {24, "duplicate or conflicting clause, which is (already) specified", nullptr},
    {25, " is missing", nullptr},
    {26, "Found", nullptr},
    {27, " found, not supported unless appropriate language extension flag set", nullptr},
    {28, "Expecting: {etl}", nullptr},
    {29, "a statement terminator or end of input", nullptr},
    {30, "   -or-   ", nullptr},
    {31, "Isolated semicolon(s) found", nullptr},
    {32, ": invalid batch terminator", nullptr},
    {33, "Formatter engine rule problem", nullptr},
    {34, "Text not formatted but wrapped", nullptr},
    {35, "Text not formatted", nullptr},
    {36, "Formatting of this statement is not yet in place", nullptr},
    {37, "DIFFERENCES found between output and input", nullptr},
    {38, "USeq consistency error: USeq of node %s is not in domain %s", nullptr},
    {39,
     "This statement may be ambiguous, please report it to Velko Software\nParser: %s\nOn line: "
     "%d\nContext: %s",
     nullptr},
    {40, "Executed from %d.%d.%d", nullptr},
    {41, "Found UTF encoding error in input text", nullptr},
    {42, "OTHER", nullptr},
    {0, "", nullptr},
};

namespace {

// The table position of each small id (the first entry with it; -1 when the
// table has none), made once: every expected-token text and severity name
// looks its text up.
struct TableIndex {
  static constexpr int kIds = 64;
  short at[kIds];
  TableIndex() {
    for (short& a : at) a = -1;
    for (int i = 0; Message::m_tab[i].id >= 1; ++i) {
      int id = Message::m_tab[i].id;
      if (id < kIds && at[id] < 0) at[id] = static_cast<short>(i);
    }
  }
};

// The first table entry with the id, or null (inline: every lookup takes it).
inline __attribute__((always_inline)) const Message::TableEntry* find_entry(int id) {
  static const TableIndex index;
  if (id >= 0 && id < TableIndex::kIds) return index.at[id] < 0 ? nullptr : &Message::m_tab[index.at[id]];
  for (const Message::TableEntry* e = Message::m_tab; e->id >= 1; ++e)
    if (e->id == id) return e;
  return nullptr;
}

// The looked-up severity names (error, warning, info) in lower case, as
// parse info writes them: the built-in ones as they are, a translated one
// lowered once as its translation is loaded (null while none is).
const char* const kLowerSeverity[3] = {"error", "warning", "info"};
const unsigned long kLowerSeverityLength[3] = {5, 7, 4};
const int kSeverityIds[3] = {MSGTXT_ERROR, MSGTXT_WARNING, MSGTXT_INFO};
String* lowered_translation[3] = {nullptr, nullptr, nullptr};

}  // namespace

String Message::Lookup(int id) {
  const TableEntry* e = find_entry(id);
  if (e == nullptr) return String();
  return e->translation != nullptr ? String(*e->translation) : String(e->text);
}

const char* Message::LookupText(int id, unsigned long& length) {
  const TableEntry* e = find_entry(id);
  if (e == nullptr) {
    length = 0;
    return "";
  }
  if (e->translation != nullptr) {
    length = e->translation->length();
    return e->translation->data();
  }
  length = std::strlen(e->text);
  return e->text;
}

const char* Message::GetSeverityLowercase(unsigned long& length) const {
  int at;
  switch (m_severity) {
    case SEV_ERROR:
      at = 0;
      break;
    case SEV_WARNING:
      at = 1;
      break;
    case SEV_INFO:
      at = 2;
      break;
    case SEV_TEST:
      // Not looked up: GetSeverityString gives the fixed text.
      length = 4;
      return "test";
    default:
      length = 0;
      return "";
  }
  if (const String* lowered = lowered_translation[at]) {
    length = lowered->length();
    return lowered->data();
  }
  length = kLowerSeverityLength[at];
  return kLowerSeverity[at];
}

namespace {

// The argument signature of a printf format: one letter per argument the
// format consumes ('i' int, 'l' long, 'q' long long, 'd' double, 'D' long
// double, 's' text, 'p' pointer). False for a format that is malformed or
// takes arguments in a way the engine never uses (%n, positional forms).
bool format_signature(const char* f, String& sig) {
  for (const char* p = f; *p != 0; ++p) {
    if (*p != '%') continue;
    ++p;
    if (*p == '%') continue;
    while (*p != 0 && std::strchr("-+ #0'", *p) != nullptr) ++p;
    if (*p == '*') {
      sig += "i";
      ++p;
    } else {
      while (*p >= '0' && *p <= '9') ++p;
      if (*p == '$') return false;
    }
    if (*p == '.') {
      ++p;
      if (*p == '*') {
        sig += "i";
        ++p;
      } else {
        while (*p >= '0' && *p <= '9') ++p;
      }
    }
    int longs = 0;
    bool longdouble = false;
    while (*p != 0 && std::strchr("hlLqjzt", *p) != nullptr) {
      if (*p == 'l') ++longs;
      if (*p == 'q' || *p == 'j') longs = 2;
      if (*p == 'z' || *p == 't') longs = 1;
      if (*p == 'L') longdouble = true;
      ++p;
    }
    if (*p == 0) return false;
    switch (*p) {
      case 'd':
      case 'i':
      case 'o':
      case 'u':
      case 'x':
      case 'X':
      case 'c':
        sig += longs == 0 ? "i" : longs == 1 ? "l" : "q";
        break;
      case 'e':
      case 'E':
      case 'f':
      case 'F':
      case 'g':
      case 'G':
      case 'a':
      case 'A':
        sig += longdouble ? "D" : "d";
        break;
      case 's':
        sig += "s";
        break;
      case 'p':
        sig += "p";
        break;
      default:
        return false;
    }
  }
  return true;
}

// Whether a translation takes the same arguments as the built-in text.
bool placeholders_match(const char* builtin, const char* translation) {
  String a, b;
  if (!format_signature(builtin, a) || !format_signature(translation, b)) return false;
  return a == b;
}

bool language_code_ok(const char* language) {
  if (language == nullptr) return false;
  for (const char* p = language; *p != 0; ++p) {
    char c = *p;
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '-' || c == '_';
    if (!ok) return false;
  }
  return true;
}

void drop_translations() {
  for (Message::TableEntry* e = Message::m_tab; e->id >= 1; ++e) {
    delete e->translation;
    e->translation = nullptr;
  }
  for (String*& lowered : lowered_translation) {
    delete lowered;
    lowered = nullptr;
  }
}

// Each translated severity name in lower case, up to its first NUL byte.
void lower_severity_translations() {
  for (int i = 0; i < 3; ++i) {
    const Message::TableEntry* e = find_entry(kSeverityIds[i]);
    if (e == nullptr || e->translation == nullptr) continue;
    const char* text = e->translation->data();
    String* lowered = new String(text, std::strlen(text));
    lowered->ToLower();
    lowered_translation[i] = lowered;
  }
}

// Reads the next line: up to a line feed, a carriage return before it and a
// UTF-8 byte-order mark at its start dropped. False at the end of the file.
bool read_line(FILE* f, String& line) {
  line = "";
  int c = fgetc(f);
  if (c == EOF) return false;
  while (c != EOF && c != '\n') {
    line.add_char(static_cast<char>(c));
    c = fgetc(f);
  }
  if (line.length() > 0 && line.data()[line.length() - 1] == '\r') line.Truncate(-1);
  if (line.BeginsWith("\xEF\xBB\xBF")) line.Delete(0, 3);
  return true;
}

}  // namespace

int Message::SetLanguage(const char* language, const char* directory) {
  drop_translations();
  if (!language_code_ok(language)) return -1;

  String path;
  if (directory != nullptr && directory[0] != 0) {
    path = directory;
    if (path.data()[path.length() - 1] != '/') path += "/";
  }
  path += "ZK7messages_";
  path += language;
  path += ".txt";

  FILE* f = fopen(path, "rb");
  if (f == nullptr) return -1;

  int result = 0;
  TableEntry* from = m_tab;
  String line;
  while (read_line(f, line)) {
    String rest = line.LTrimmed(" \t");
    if (rest.IsEmpty() || rest.BeginsWith("//")) continue;

    String field = line.Substring(0, " \t");
    const char* digits = field;
    bool readable = digits[0] >= '0' && digits[0] <= '9';
    int number = field.AsInt();
    String text = line.QuotedSubstring(1, ' ').LTrimmed(" \t").RTrimmed(" \t").Unquoted();

    TableEntry* hit = nullptr;
    for (TableEntry* e = from; e->id >= 1 && hit == nullptr; ++e)
      if (readable && e->id == number) hit = e;
    for (TableEntry* e = m_tab; e != from && hit == nullptr; ++e)
      if (readable && e->id == number) hit = e;
    if (hit == nullptr) {
      // A line whose number cannot be read is a failure, not a success.
      result = (readable && number != 0) ? number : -1;
      break;
    }
    from = hit;
    // A translation that would be filled with other arguments is refused;
    // the entry keeps what it had.
    if (!placeholders_match(hit->text, text)) continue;
    delete hit->translation;
    hit->translation = new String(text);
  }
  fclose(f);
  lower_severity_translations();
  return result;
}

}  // namespace ZK7NS
