// The built-in self test: the test frame, the utility library's group and
// the combined run over all groups.
#include "rusk/rk_selftest.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "rusk/rk_date.h"
#include "rusk/rk_list.h"
#include "rusk/rk_xml.h"

namespace ZK7NSRK {

namespace {

const char kSourceName[] = "rk_selftest.cpp";

#define RK_CHECK(condition) Assert_(kSourceName, __LINE__, (condition))

const char* const kGroupNames[kTestGroupCount] = {"SQL COMPARE", "SHELL", "RUNTIME_CHECKER"};
InternalTestFactory g_factories[kTestGroupCount] = {nullptr, nullptr, nullptr};

// The conversion pass runs once per process; its log stays open.
bool g_utf_pass_done = false;
FILE* g_utf_log = nullptr;

const char kHello40[] = "hellohellohellohellohellohellohellohello";
const char kHello45[] = "hellohellohellohellohellohellohellohellohello";

const char kSample[] =
    "<ROMANS><EMPEROR><GIVEN_NAME>Alpha</GIVEN_NAME><FAMILY_NAME>Omega</FAMILY_NAME></EMPEROR></ROMANS>";

// True when the list holds exactly the given items, in order.
bool list_is(DLList<String>* list, const char* const* items, unsigned int n) {
  if (list == nullptr || list->GetCount() != n) return false;
  unsigned int i = 0;
  for (String* s = list->GetFirst(); s != nullptr; s = list->GetNext(), i++) {
    if (i >= n || *s != items[i]) return false;
  }
  return i == n;
}

}  // namespace

// ---------------------------------------------------------------------------
// Frame

InternalTest::InternalTest(const char* name) : m_failed(false), m_report(nullptr), m_name(name) {}

InternalTest::~InternalTest() {}

bool InternalTest::Test(String& report) {
  m_report = &report;
  m_failed = false;
  report.printf("===== Begin %s test =====", static_cast<const char*>(m_name));
  TestAll();
  report.printf("\n===== End %s test =====\n\n", static_cast<const char*>(m_name));
  return !m_failed;
}

void InternalTest::Title(const char* text) {
  if (m_report != nullptr) m_report->printf("\n\n************** %s **************\n", text);
}

void InternalTest::Subtitle(const char* text) {
  if (m_report != nullptr) m_report->printf("\n--------------- %s ---------------\n", text);
}

void InternalTest::Assert_(const char* file, int line, bool condition) {
  if (condition) return;
  m_failed = true;
  if (m_report != nullptr) m_report->printf("\nASSERT in %s on line %d\n", file, line);
}

// ---------------------------------------------------------------------------
// The utility library's group

void TestRusk::TestAll() {
  TestString();
  TestXmlDoc();
  TestDate();
}

void TestRusk::TestString() {
  Title("Testing class String");
  TestString_Breakup();
  TestString_Fill();
  TestString_CopyCtor();
  TestString_OperatorAsgn();
  TestString_Replace();
  TestString_Truncate();
  TestString_BlockWidth();
  TestString_Tally();
  TestString_Delete();
  TestString_UTF();
  TestString_XMLEncoding();
  TestString_Squeeze();
  TestString_IsNumeric();
  TestString_IsNumericDot();
}

void TestRusk::TestString_Breakup() {
  struct Case {
    const char* delims;
    const char* text;
    unsigned int n;
    const char* items[16];
  };
  Subtitle("Breakup");
  static const Case breakup[] = {
      {" \t", "", 0, {}},
      {" \t", "  \t   ", 0, {}},
      {" ", "a b", 2, {"a", "b"}},
      {" ", "aaa    bbb", 2, {"aaa", "bbb"}},
      {" ", "   aaa    bbb", 2, {"aaa", "bbb"}},
      {" ", "   aaa    bbb    ", 2, {"aaa", "bbb"}},
      {" \t", " \t  aaa    bbb  \t  ", 2, {"aaa", "bbb"}},
  };
  for (const Case& c : breakup) {
    DLList<String>* list = String(c.text).Breakup(c.delims, true);
    RK_CHECK(list_is(list, c.items, c.n));
    delete list;
  }

  Subtitle("BreakupLines");
  static const struct {
    const char* text;
    unsigned int n;
  } lines[] = {{"", 0},         {"  \t   ", 1},   {"\n", 1},          {"  \n   ", 2},
               {"aaa\nbbb", 2}, {"  \n   \n", 2}, {"  \n   \n ", 3}, {"  \n\n\n   ", 4}};
  for (const auto& c : lines) {
    DLList<String>* list = String(c.text).BreakupLines(true);
    RK_CHECK(list != nullptr && list->GetCount() == c.n);
    delete list;
  }

  Subtitle("BreakupIncludingDelimiters");
  static const Case including[] = {
      {" \t", "", 0, {}},
      {" ", "a b", 3, {"a", " ", "b"}},
      {" ", "aaa    bbb", 6, {"aaa", " ", " ", " ", " ", "bbb"}},
      {" ", "   aaa    bbb", 9, {" ", " ", " ", "aaa", " ", " ", " ", " ", "bbb"}},
      {" ", "   aaa    bbb    ", 13, {" ", " ", " ", "aaa", " ", " ", " ", " ", "bbb", " ", " ", " ", " "}},
      {" \t",
       " \t  aaa    bbb  \t  ",
       15,
       {" ", "\t", " ", " ", "aaa", " ", " ", " ", " ", "bbb", " ", " ", "\t", " ", " "}},
  };
  for (const Case& c : including) {
    DLList<String>* list = String(c.text).BreakupIncludingDelimiters(c.delims, true);
    RK_CHECK(list_is(list, c.items, c.n));
    delete list;
  }
  DLList<String>* six = String("  \t   ").BreakupIncludingDelimiters(" \t", true);
  RK_CHECK(six != nullptr && six->GetCount() == 6 && six->GetFirst() != nullptr && *six->GetFirst() == " ");
  delete six;
}

void TestRusk::TestString_Fill() {
  Subtitle("Fill");
  {
    String s;
    s.Fill('a', 1);
    RK_CHECK(s == "a");
  }
  {
    String s;
    s.Fill('a', 3);
    RK_CHECK(s == "aaa");
  }
  {
    String s;
    s.Fill('a', 100);
    RK_CHECK(s.length() == 100);
    s = "a";
    RK_CHECK(s == "a");
  }
  {
    String s;
    s.Fill('a', 3);
    s.Fill('a', 100);
    RK_CHECK(s.length() == 100);
  }
  {
    String s;
    s = "a";
    s.Fill('a', 3);
    RK_CHECK(s == "aaa");
  }
}

void TestRusk::TestString_CopyCtor() {
  Subtitle("String copy ctor");
  const char* sources[] = {"", "hello", kHello40};
  for (const char* text : sources) {
    for (int round = 0; round < 2; round++) {
      String a(text);
      String b(a);
      RK_CHECK(a == text && b == text);
      RK_CHECK(a.CheckIntegrity() && b.CheckIntegrity());
    }
  }
}

void TestRusk::TestString_OperatorAsgn() {
  Subtitle("String operator=");
  static const struct {
    const char* target;
    const char* source;
  } cases[] = {{"", ""},         {"", "hello"},      {"", kHello40},      {"hello", "hello"},
               {"hello", kHello40}, {kHello40, "hello"}, {kHello45, kHello40}};
  for (const auto& c : cases) {
    for (int round = 0; round < 2; round++) {
      String target(c.target);
      String source(c.source);
      target = source;
      RK_CHECK(target == c.source && source == c.source);
      RK_CHECK(target.CheckIntegrity() && source.CheckIntegrity());
    }
  }
}

void TestRusk::TestString_Replace() {
  Subtitle("Replace");
  static const struct {
    const char* text;
    const char* pattern;
    const char* replacement;
    const char* result;
  } cases[] = {
      {"hello", "el", "al", "hallo"},
      {"helloo", "oo", "zz", "hellzz"},
      {"hello", "o", "z", "hellz"},
      {"hello", "e", "zz", "hzzllo"},
      {"hello", "h", "zz", "zzello"},
      {"hello", "o", "zz", "hellzz"},
      {"helloo", "oo", "zzz", "hellzzz"},
      {"helloo", "oo", "z", "hellz"},
      {"hello", "ello", "z", "hz"},
      {"hellohello", "el", "al", "hallohallo"},
      {"helloohelloohelloo", "oo", "zz", "hellzzhellzzhellzz"},
      {"hellohello", "o", "z", "hellzhellz"},
      {"hellohello", "e", "zz", "hzzllohzzllo"},
      {"hellohellohello", "h", "zz", "zzellozzellozzello"},
      {"hellohellohello", "o", "zz", "hellzzhellzzhellzz"},
      {"helloohelloo", "oo", "zzz", "hellzzzhellzzz"},
      {"helloohelloo", "oo", "z", "hellzhellz"},
      {"helloohelloohelloo", "oo", "z", "hellzhellzhellz"},
      {"hellohello", "ello", "z", "hzhz"},
      {"hellohellohello", "ello", "z", "hzhzhz"},
      {"hello", "yy", "z", "hello"},
      {"hello", "", "z", "hello"},
      {"hello", "helloo", "zz", "hello"},
      {"", "y", "z", ""},
      {"", "", "z", ""},
  };
  for (const auto& c : cases) {
    String s(c.text);
    s.ReplaceAll(c.pattern, c.replacement);
    RK_CHECK(s == c.result);
  }
}

void TestRusk::TestString_Truncate() {
  Subtitle("Truncate");
  static const struct {
    long long n;
    const char* result;
  } cases[] = {{3, "hel"},   {1, "h"},   {0, ""},     {100, "hello"},   {999999999, "hello"},
               {-1, "hell"}, {-3, "he"}, {-4, "h"},   {-5, ""},         {-100, ""},
               {-999999999, ""}};
  for (const auto& c : cases) {
    String s("hello");
    s.Truncate(c.n);
    RK_CHECK(s == c.result);
  }
}

void TestRusk::TestString_BlockWidth() {
  Subtitle("BlockWidth");
  String a98;
  a98.Fill('a', 98);
  RK_CHECK(a98.BlockWidth(0) == 98);
  static const struct {
    const char* text;
    unsigned long width;
  } cases[] = {{"abc", 3},       {"", 0},         {"abc\nd", 3},     {"a\nbcd", 3},        {"a\nbcd\nef", 3},
               {"a\nbc\ndef", 3}, {"a\nbc\ndef\n", 3}, {"\na\nbc\ndef", 3}, {"\n", 0},      {"\n\n", 0},
               {"\n\n\n", 0},     {"\n\n\nA", 1},   {"\n\n\nbbbbb", 5}};
  for (const auto& c : cases) RK_CHECK(String(c.text).BlockWidth(0) == c.width);
}

void TestRusk::TestString_Tally() {
  Subtitle("Tally");
  static const struct {
    const char* text;
    long n;
  } chars[] = {{"abc", 1}, {"abcabc", 2}, {"", 0}, {"ababcababcab", 5}, {"aaaaaabbbbbb", 6}};
  for (const auto& c : chars) RK_CHECK(String(c.text).Tally('a') == c.n);
  RK_CHECK(String("").Tally('\0') == 0);
  static const struct {
    const char* pattern;
    const char* text;
    long n;
  } texts[] = {{"abc", "abc", 1},          {"aBc", "abc", 0},           {"abc", " abc", 1},
               {"abc", "  abc", 1},        {"abc", "  abcc", 1},        {"abc", "abcabc", 2},
               {"abc", " abcabc", 2},      {"abc", "abc abc", 2},       {"abc", "abc       abc", 2},
               {"abc", "abcabc  abc", 3},  {"abc", "aBcabc  aBc", 1},   {"abc", "ababcababcab", 2},
               {"", "ababcababcab", 0},    {"", "", 0},                 {"abc", "", 0},
               {"a", "ababcababcab", 5},   {"aa", "aaaaaabbbbbb", 3},   {"aaa", "aaaaaabbbbbb", 2}};
  for (const auto& c : texts) RK_CHECK(String(c.text).Tally(c.pattern) == c.n);
}

void TestRusk::TestString_Delete() {
  Subtitle("Delete");
  static const struct {
    long pos, count;
    const char* result;
  } cases[] = {{5555, 1555, "hello"}, {0, 0, "hello"}, {3, 0, "hello"}, {5, 1, "hello"}, {5, 2, "hello"},
               {5, 3, "hello"},       {5, 4, "hello"}, {5, 5, "hello"}, {4, 1, "hell"},  {4, 2, "hell"},
               {4, 3, "hell"},        {4, 4, "hell"},  {4, 5, "hell"},  {3, 1, "helo"},  {3, 2, "hel"},
               {3, 3, "hel"},         {3, 4, "hel"},   {3, 5, "hel"},   {2, 1, "helo"},  {2, 2, "heo"},
               {2, 3, "he"},          {2, 4, "he"},    {2, 5, "he"},    {1, 1, "hllo"},  {1, 2, "hlo"},
               {1, 3, "ho"},          {1, 4, "h"},     {1, 5, "h"},     {0, 1, "ello"},  {0, 2, "llo"},
               {0, 3, "lo"},          {0, 4, "o"},     {0, 5, ""}};
  for (const auto& c : cases) {
    String s("hello");
    s.Delete(c.pos, c.count);
    RK_CHECK(s == c.result);
  }
}

unsigned long GenUTF16TestData(unsigned short* buffer) {
  unsigned long n = 0;
  for (unsigned long cp = 1; cp <= 0x10FFFF; cp++) {
    if (cp >= 0xD800 && cp <= 0xDFFF) continue;
    if (cp < 0x10000) {
      if (buffer != nullptr) buffer[n] = static_cast<unsigned short>(cp);
      n++;
    } else {
      if (buffer != nullptr) {
        buffer[n] = static_cast<unsigned short>(0xD800 + ((cp - 0x10000) >> 10));
        buffer[n + 1] = static_cast<unsigned short>(0xDC00 + ((cp - 0x10000) & 0x3FF));
      }
      n += 2;
    }
  }
  if (buffer != nullptr) buffer[n] = 0;
  return n + 1;
}

// Round trip of every scalar value through UTF-8; findings go to the log
// file only, never into the test result.
void TestRusk::TestString_UTF() {
  Subtitle("UTF");
  if (g_utf_pass_done) return;
  g_utf_pass_done = true;
  int fd = open("testutf.out", O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return;  // no log, no pass
  g_utf_log = fdopen(fd, "w");
  if (g_utf_log == nullptr) {
    close(fd);
    return;
  }
  FILE* log = g_utf_log;
  unsigned long n = GenUTF16TestData(nullptr);
  fprintf(log, "\n*** utf16wcharsize %d", static_cast<int>(n));
  unsigned short* utf16 = static_cast<unsigned short*>(malloc(n * sizeof(unsigned short)));
  unsigned short* swapped = static_cast<unsigned short*>(malloc(n * sizeof(unsigned short)));
  unsigned short* utf16tris = static_cast<unsigned short*>(malloc(n * sizeof(unsigned short)));
  unsigned short* utf16bis = static_cast<unsigned short*>(malloc((n + 1) * sizeof(unsigned short)));
  char* utf8 = static_cast<char*>(malloc(4 * n));
  if (utf16 != nullptr && swapped != nullptr && utf16tris != nullptr && utf16bis != nullptr &&
      utf8 != nullptr) {
    GenUTF16TestData(utf16);
    String::Swab16(utf16, swapped, n);
    String::Swab16(swapped, utf16tris, n);
    for (unsigned long i = 0; i < n; i++) {
      if (utf16[i] != utf16tris[i]) {
        fprintf(log, "\n*** utf16[%d] and utf16tris[%d] not equal: %p  %p", static_cast<int>(i),
                static_cast<int>(i), reinterpret_cast<void*>(static_cast<uintptr_t>(utf16[i])),
                reinterpret_cast<void*>(static_cast<uintptr_t>(utf16tris[i])));
        break;
      }
    }
    bool error = false;
    unsigned long bytes = String::UTF16toUTF8(utf16, n, utf8, 4 * n, &error);
    fprintf(log, "\nUTF-8 utf8byteswritten%s: %d :\n", error ? " ERROR!! " : "", static_cast<int>(bytes));
    fwrite(utf8, 1, strnlen(utf8, bytes), log);
    fputs("\n\n", log);
    if (!error) {
      bool count_error = false;
      unsigned long chars = String::UTF8CharSize(utf8, bytes, &count_error);
      if (count_error) fprintf(log, "\n*** UTF8CharSize() returns %d", static_cast<int>(chars));
      bool back_error = false;
      unsigned long units = String::UTF8toUTF16(utf8, bytes, utf16bis, n + 1, &back_error);
      fprintf(log, "\n*** 8to16%s:\n", back_error ? " ERROR!! " : "");
      fwrite(utf16bis, sizeof(unsigned short), units, log);
      fputs("\n\n", log);
      if (!back_error) {
        if (units != n)
          fprintf(log, "\n*** utf16wcharsize %d, utf16wcharsrewritten %d", static_cast<int>(n),
                  static_cast<int>(units));
        for (unsigned long i = 0; i < n && i < units; i++) {
          if (utf16[i] != utf16bis[i]) {
            fprintf(log, "\n*** utf16[%d] and utf16bis[%d] not equal: %p  %p", static_cast<int>(i),
                    static_cast<int>(i), reinterpret_cast<void*>(static_cast<uintptr_t>(utf16[i])),
                    reinterpret_cast<void*>(static_cast<uintptr_t>(utf16bis[i])));
            break;
          }
        }
      }
    }
  }
  fflush(log);
  free(utf16);
  free(swapped);
  free(utf16tris);
  free(utf16bis);
  free(utf8);
}

void TestRusk::TestString_XMLEncoding() {
  Subtitle("DecodeXML");
  const char eleve[] = "\xc3\xa9l\xc3\xa8ve";
  const char surrogate[] = "\xed\xa0\xb4";
  const char u1d367[] = "\xf0\x9d\x8d\xa7";
  const char mojibake[] = "\xc3\x83\xc2\xa9l\xc3\x83\xc2\xa8ve";
  RK_CHECK(String("hello").DecodedXML(true) == "hello");
  RK_CHECK(String("hello").EncodedAsXMLAttr(true) == "hello");
  RK_CHECK(String("&#xe9;l&#xE8;ve").DecodedXML(true) == eleve);
  RK_CHECK(String("&#233;l&#232;ve").DecodedXML(true) == eleve);
  RK_CHECK(String(eleve).EncodedAsXMLAttr(true) == "&#233;l&#232;ve");
  RK_CHECK(String("hello").EncodedAsXMLAttr(false) == "hello");
  RK_CHECK(String(mojibake).EncodedAsXMLAttr(false) == mojibake);
  RK_CHECK(String("&#xD834;").DecodedXML(true) == surrogate);
  RK_CHECK(String("&#55348;").DecodedXML(true) == surrogate);
  RK_CHECK(String(surrogate).EncodedAsXMLAttr(true) == "&#55348;");
  RK_CHECK(String("&#x1D367;").DecodedXML(true) == u1d367);
  RK_CHECK(String("&#119655;").DecodedXML(true) == u1d367);
  RK_CHECK(String(u1d367).EncodedAsXMLAttr(true) == "&#119655;");
  RK_CHECK(String(u1d367).EncodedAsXMLAttr(false) == u1d367);
}

void TestRusk::TestString_Squeeze() {
  Subtitle("Squeeze(d)");
  static const struct {
    const char* text;
    const char* set;
    const char* result;
  } squeezed[] = {{"hello", "", "hello"},
                  {"hello", nullptr, "hello"},
                  {"hello", "e", "hllo"},
                  {"hello", "oe", "hll"},
                  {"hello", "l", "heo"},
                  {"hello", "ll", "heo"},
                  {"hello", "oleh", ""},
                  {" h e l l o ", " ", "hello"},
                  {" hello   ", " \t\n\r\v", "hello"},
                  {" h\t\tel\nlo\r   ", " \t\n\r\v", "hello"}};
  for (const auto& c : squeezed) RK_CHECK(String(c.text).Squeezed(c.set) == c.result);
  static const struct {
    const char* text;
    const char* set;
    const char* result;
  } squeeze[] = {{"abc", "ac", "b"}, {"abc", "aacc", "b"}, {"Abc", "ac", "Ab"}, {"bbb", "B", "bbb"}};
  for (const auto& c : squeeze) {
    String s(c.text);
    s.Squeeze(c.set);
    RK_CHECK(s == c.result);
  }
}

void TestRusk::TestString_IsNumeric() {
  Subtitle("IsNumeric");
  const char* yes[] = {"", "0", "1"};
  const char* no[] = {"-3", "+4", "10a", "1 0", " "};
  for (const char* t : yes) RK_CHECK(String(t).IsNumeric());
  for (const char* t : no) RK_CHECK(!String(t).IsNumeric());
}

void TestRusk::TestString_IsNumericDot() {
  Subtitle("IsNumericDot");
  const char* yes[] = {"", "0", "1.", ".", "5.7", ".8", "1.2.3", "1"};
  const char* no[] = {"+45", "10a", "1 0", " ", ". ", "1.0a"};
  for (const char* t : yes) RK_CHECK(String(t).IsNumericDot());
  for (const char* t : no) RK_CHECK(!String(t).IsNumericDot());
}

void TestRusk::TestXmlDoc() {
  Title("Testing class XmlDoc");
  TestXmlDoc_OperatorAssign();
  TestXmlDoc_OperatorConstChar();
  TestXmlDoc_WriteOnFirstWrite();
  TestXmlDoc_Write();
  TestXmlDoc_Read();
  TestXmlDoc_ReadXml();
  TestXmlDoc_ResetNextLine();
  TestXmlDoc_ReadNextLine();
  TestXmlDoc_RemoveLine();
  TestXmlDoc_IsWellFormed();
  TestXmlDoc_AddXmlText();
  TestXmlDoc_AddXmlDoc();
}

void TestRusk::TestXmlDoc_OperatorAssign() {
  Subtitle("operator=");
  CXmlDoc doc(String(kSample), nullptr);
  RK_CHECK(strcmp(doc, kSample) == 0);
  for (int round = 0; round < 2; round++) {
    CXmlDoc empty(static_cast<RkHeap*>(nullptr));
    empty = kSample;
    RK_CHECK(strcmp(empty, kSample) == 0);
  }
}

void TestRusk::TestXmlDoc_OperatorConstChar() {
  Subtitle("const char*");
  CXmlDoc doc(String(kSample), nullptr);
  const char* text = doc;
  RK_CHECK(strcmp(text, kSample) == 0);
  for (int round = 0; round < 2; round++) {
    CXmlDoc empty(static_cast<RkHeap*>(nullptr));
    empty = kSample;
    const char* again = empty;
    RK_CHECK(strcmp(again, kSample) == 0);
  }
}

void TestRusk::TestXmlDoc_WriteOnFirstWrite() {}

void TestRusk::TestXmlDoc_Write() {}

void TestRusk::TestXmlDoc_Read() {
  Subtitle("Read");
  const char text[] =
      "<ROMANS><EMPEROR><GIVEN_NAME>Alpha</GIVEN_NAME>        <FAMILY_NAME>Omega</FAMILY_NAME>    \n"
      "<FAMILY>The Romans</FAMILY><CHILD_NAME    >Asterisk</CHILD_NAME    ></EMPEROR></ROMANS>";
  CXmlDoc doc(String(text), nullptr);
  static const struct {
    const char* name;
    const char* value;
  } cases[] = {{"FAMILY", "The Romans"}, {"FAMILY_NAME", "Omega"}, {"GIVEN_NAME", "Alpha"},
               {"CHILD_NAME", "Asterisk"}, {"MIDDLE_NAME", "default"}, {"FAMIL", "default"},
               {"F", "default"}};
  for (const auto& c : cases) {
    char buffer[1000];
    doc.Read(c.name, "default", buffer, sizeof buffer);
    RK_CHECK(strcmp(buffer, c.value) == 0);
  }
}

void TestRusk::TestXmlDoc_ReadXml() {
  Subtitle("ReadXml");
  CXmlDoc doc(String(kSample), nullptr);
  RK_CHECK(doc.ReadXml("ROMANS") ==
           "<EMPEROR><GIVEN_NAME>Alpha</GIVEN_NAME><FAMILY_NAME>Omega</FAMILY_NAME></EMPEROR>");
  RK_CHECK(doc.ReadXml("EMPEROR") == "<GIVEN_NAME>Alpha</GIVEN_NAME><FAMILY_NAME>Omega</FAMILY_NAME>");
  RK_CHECK(doc.ReadXml("FAMILY_NAME") == "Omega");
}

void TestRusk::TestXmlDoc_ResetNextLine() {}

void TestRusk::TestXmlDoc_ReadNextLine() {}

void TestRusk::TestXmlDoc_RemoveLine() {
  Subtitle("RemoveLine");
  {
    CXmlDoc doc(String("<GIVEN_NAME>Alpha</GIVEN_NAME><FAMILY_NAME>Omega</FAMILY_NAME>"), nullptr);
    RK_CHECK(doc.RemoveElement("GIVEN_NAME"));
    RK_CHECK(strcmp(doc, "<FAMILY_NAME>Omega</FAMILY_NAME>") == 0);
  }
  {
    CXmlDoc doc(String(kSample), nullptr);
    RK_CHECK(doc.RemoveElement("GIVEN_NAME"));
    const char without[] = "<ROMANS><EMPEROR><FAMILY_NAME>Omega</FAMILY_NAME></EMPEROR></ROMANS>";
    RK_CHECK(strcmp(doc, without) == 0);
    RK_CHECK(!doc.RemoveElement("GIVEN_NAME"));
    RK_CHECK(strcmp(doc, without) == 0);
  }
}

void TestRusk::TestXmlDoc_IsWellFormed() {
  static const struct {
    const char* text;
    bool ok;
  } cases[] = {{"<A></A>", true},
               {"    <A></A>   ", true},
               {"<A><B/></A>", true},
               {"<A><A/></A>", false},
               {"<A></A><A/>", false},
               {"<A></A><B/>", false},
               {"<ABCD></ABCD><XYZU/>", false},
               {"     <ABCD>      </ABCD>      <XYZU/>      ", false}};
  for (const auto& c : cases) {
    CXmlDoc doc(String(c.text), nullptr);
    RK_CHECK(doc.IsWellFormed() == c.ok);
  }
}

void TestRusk::TestXmlDoc_AddXmlText() {
  Subtitle("AddXmlText");
  const char gallians[] = "<GALLIANS><ASTERISK></ASTERISK></GALLIANS>";
  String expected(kSample);
  expected += gallians;
  const char* inputs[] = {gallians, "<?...?><GALLIANS><ASTERISK></ASTERISK></GALLIANS>"};
  for (const char* input : inputs) {
    CXmlDoc doc(String(kSample), nullptr);
    doc.AddXmlText(input);
    RK_CHECK(expected == static_cast<const char*>(doc));
  }
}

void TestRusk::TestXmlDoc_AddXmlDoc() {
  Subtitle("AddXmlDoc");
  const char gallians[] = "<GALLIANS><ASTERISK></ASTERISK></GALLIANS>";
  String expected(kSample);
  expected += gallians;
  const char* inputs[] = {gallians, "<?...?><GALLIANS><ASTERISK></ASTERISK></GALLIANS>"};
  for (const char* input : inputs) {
    CXmlDoc doc(String(kSample), nullptr);
    CXmlDoc other(static_cast<RkHeap*>(nullptr));
    other = input;
    doc.AddXmlDoc(other);
    RK_CHECK(expected == static_cast<const char*>(doc));
  }
}

void TestRusk::TestDate() {
  Title("Testing class Date");
  TestDate_DayInYear();
}

void TestRusk::TestDate_DayInYear() {
  Subtitle("DayInYear");
  static const struct {
    unsigned y, m, d;
    int day;
  } cases[] = {{2010, 1, 1, 1},     {2003, 12, 31, 365}, {2004, 12, 31, 366},
               {2010, 11, 9, 313},  {2012, 11, 9, 314},  {2003, 5, 5, 125}};
  for (const auto& c : cases) RK_CHECK(Date(c.y, c.m, c.d).GetDayInYear() == c.day);
}

// ---------------------------------------------------------------------------
// Combined run

void RegisterInternalTestGroup(InternalTestGroup group, InternalTestFactory factory) {
  if (group >= 0 && group < kTestGroupCount) g_factories[group] = factory;
}

bool RunInternalTest(String& report) {
  report = "";
  bool passed = true;
  {
    TestRusk rusk("RUSK");
    if (!rusk.Test(report)) passed = false;
  }
  for (int i = 0; i < kTestGroupCount; i++) {
    InternalTest* group = g_factories[i] != nullptr ? g_factories[i]() : nullptr;
    if (group == nullptr) {
      // Not built into this library yet: it cannot have passed.
      report.printf("===== %s test missing =====\n\n", kGroupNames[i]);
      passed = false;
      continue;
    }
    if (!group->Test(report)) passed = false;
    delete group;
  }
  report += "\n\nInternal ZK7 test ";
  report += passed ? "PASSED" : "FAILED";
  return passed;
}

}  // namespace ZK7NSRK
