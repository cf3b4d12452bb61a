// The parse-info tree: names, attribute operations, navigation, messages,
// the XML writer and reader, and trees as deep as the input allows.
#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "model/chunk.h"
#include "parseinfo/pi_names.h"
#include "parseinfo/pit.h"
#include "rusk/rk_heap.h"
#include "rusk/rk_xml.h"

using namespace ZK7NS;

namespace {

struct TreeFixture {
  Chunk chunk;
  Pit pit;
  TreeFixture() : chunk(nullptr, 8192), pit(&chunk, 32, 0) {}
  std::string xml() {
    ZK7NSRK::CXmlDoc doc;
    pit.GenerateXML(doc);
    return static_cast<const char*>(doc);
  }
};

TEST(PitNames, IdsAndNamesAsListed) {
  struct Case {
    unsigned int id;
    const char* name;
  } cases[] = {{400001, "PIE_ADD_COLUMN"}, {400219, "PIE_SELECT"}, {400772, "PIE_dbg"},
               {400992, "PIE_USAGE_QUEUE"}, {500001, "PIA_acquire_locks"}, {500126, "PIA_with_owerride"},
               {500175, "PIA_delimited_value"}, {400000, "bad_ID"}, {400993, "bad_ID"}, {500176, "bad_ID"}};
  for (const Case& c : cases) {
    const char* name = c.id < 500000 ? PieNameOfId(c.id) : PiaNameOfId(c.id);
    EXPECT_STREQ(name, c.name) << c.id;
    if (std::string(c.name) != "bad_ID")
      EXPECT_EQ(c.id < 500000 ? PieIdOfName(c.name) : PiaIdOfName(c.name), c.id) << c.name;
  }
  EXPECT_EQ(PieIdOfName("bad_ID"), static_cast<unsigned int>(-1));
  EXPECT_EQ(PiaIdOfName("value"), static_cast<unsigned int>(-1));
  EXPECT_STREQ(PieXmlName(400000), "ID");
  // The sentinels that open the ranges have their ids by name only.
  EXPECT_EQ(PieIdOfName("PIE_START_VALUE"), 400000u);
  EXPECT_EQ(PiaIdOfName("PIA_START_VALUE"), 500000u);
}

TEST(PitTree, AttributeOperations) {
  TreeFixture f;
  EXPECT_EQ(f.pit.AddAttribute(PIA_value, "x"), 0);  // nothing open
  f.pit.NewElement(PIE_CHUNK, nullptr);
  f.pit.AddAttribute(PIA_name, "a");
  f.pit.AddAttribute(PIA_name, "b");
  f.pit.AddOrReplaceAttribute(PIA_name, true);
  f.pit.AddAttribute(PIA_size, 4294967295ul);
  f.pit.AddAttribute(PIA_value, "it's \"q\" & <t>");
  f.pit.AddAttributeUndelimited(PIA_type, "[x]");
  f.pit.AddText("one");
  f.pit.AddText("two");
  f.pit.EndElement();
  EXPECT_EQ(f.pit.EndElement(), 0);
  PiElem* root = f.pit.GetRoot();
  EXPECT_EQ(root->GetAttributeBoolValueByID(PIA_name), 1);
  EXPECT_EQ(root->GetAttributeIntegerValueByID(PIA_name), -1);
  EXPECT_EQ(root->GetChildAttributeCount(), 5u);
  EXPECT_EQ(f.xml(),
            "<CHUNK name=\"true\" name=\"b\" size=\"-1\" value=\"it&apos;s &quot;q&quot; &amp; &lt;t&gt;\" "
            "type=\"x\">two</CHUNK>\n");
}

// Integers are written in signed decimal at every digit count, the
// smallest and largest values included.
TEST(PitTree, IntegerAttributesInDecimal) {
  const int values[] = {0,        7,         -7,        9,         10,         99,        100,        999,
                        1000,     9999,      10000,     65535,     1000000,    12345678,  99999999,   100000000,
                        999999999, 1000000000, 2147483647, -2147483647 - 1, -1, -10, -100, -100000};
  TreeFixture f;
  f.pit.NewElement(PIE_CHUNK, nullptr);
  std::string expected = "<CHUNK";
  for (int v : values) {
    f.pit.AddAttribute(PIA_size, v);
    expected += " size=\"" + std::to_string(v) + "\"";
  }
  f.pit.EndElement();
  EXPECT_EQ(f.xml(), expected + " />\n");
}

// Texts given with a length (token texts inside the chunk's text) are cut
// at that length and at a NUL byte before it, as a C string of them is.
TEST(PitTree, TextsWithALengthEndAtTheLengthOrANul) {
  struct Case {
    std::string text;
    unsigned long length;
    const char* want;
  } cases[] = {{"select", 6, "select"}, {"select", 3, "sel"}, {"select", 0, ""},
               {std::string("ab\0cd", 5), 5, "ab"}, {std::string(100, 'x') + "yz", 101, nullptr},
               // Short texts are copied as one to three bytes or as two overlapping
               // words: a NUL byte in either word, or the last byte, cuts them.
               {"a", 1, "a"}, {std::string("\0b", 2), 2, ""}, {std::string("a\0c", 3), 3, "a"},
               {std::string("ab\0", 3), 3, "ab"}, {"abcd", 4, "abcd"}, {std::string("abc\0", 4), 4, "abc"},
               {std::string("abcd\0fg", 7), 7, "abcd"}, {std::string("abcdef\0h", 8), 8, "abcdef"},
               {"abcdefghijklmnop", 16, "abcdefghijklmnop"}, {std::string("abcdefgh\0jklmnop", 16), 16, "abcdefgh"},
               {std::string("abcdefghijklmno\0", 16), 16, "abcdefghijklmno"}, {"selected", 9, "selected"},
               {"abcdefghijklmnopq", 17, "abcdefghijklmnopq"},
               // 17 to 32 bytes are copied as two overlapping words of
               // sixteen: a NUL byte in either cuts them.
               {std::string("abcdefghijklmnop\0", 17), 17, "abcdefghijklmnop"},
               {std::string("abcdefghijklmnopqrstuvwxyz012345", 32), 32, "abcdefghijklmnopqrstuvwxyz012345"},
               {std::string("abcdefghijklmnopqrstuvwxyz01234\0", 32), 32, "abcdefghijklmnopqrstuvwxyz01234"},
               {std::string("abc\0efghijklmnopqrstuvwxyz", 26), 26, "abc"},
               {std::string("abcdefghijkl\0nopqrstuvwxyz", 26), 26, "abcdefghijkl"},
               {"abcdefghijklmnopqrstuvwxyz0123456", 33, "abcdefghijklmnopqrstuvwxyz0123456"}};
  for (const Case& c : cases) {
    TreeFixture f;
    f.pit.NewElement(PIE_TOKEN, nullptr);
    EXPECT_EQ(f.pit.AddAttribute(PIA_value, c.text.data(), c.length), 1);
    // The second attribute finds the slot block begun: the short way.
    EXPECT_EQ(f.pit.AddAttribute(PIA_name, c.text.data(), c.length), 1);
    EXPECT_EQ(f.pit.AddText(c.text.data(), c.length), 1);
    f.pit.EndElement();
    std::string want = c.want != nullptr ? c.want : c.text.substr(0, c.length);
    EXPECT_EQ(f.pit.GetRoot()->GetAttributeTextValueByID(PIA_value).data(), want) << c.length;
    EXPECT_EQ(f.pit.GetRoot()->GetAttributeTextValueByID(PIA_name).data(), want) << c.length;
    EXPECT_EQ(std::string(f.pit.GetRoot()->GetText()), want) << c.length;
  }
  TreeFixture f;
  EXPECT_EQ(f.pit.AddAttribute(PIA_value, "x", 1), 0);  // nothing open
  EXPECT_EQ(f.pit.AddText("x", 1), 0);
}

// Short clean text values are copied in the run of attributes, longer or
// escaped ones go through the escaping: both around the length where one
// path hands over to the other, with attributes on either side.
TEST(PitTree, TextValuesAroundTheInRunLengthAreWrittenAlike) {
  struct Case {
    std::string text;
    std::string want;
  } cases[] = {{"", ""},
               {"a", "a"},
               {std::string(31, 'x'), std::string(31, 'x')},
               {std::string(32, 'x'), std::string(32, 'x')},
               {std::string(33, 'x'), std::string(33, 'x')},
               {std::string(31, 'x') + "&", std::string(31, 'x') + "&amp;"},
               {std::string(32, 'x') + "<", std::string(32, 'x') + "&lt;"},
               {std::string(30, 'x') + "\"'y", std::string(30, 'x') + "&quot;&apos;y"},
               {"a\tb\r\nc", "a\tb\nc"},
               // Entities past the first sixteen and thirty-two bytes, one
               // right after another and at the end.
               {"'" + std::string(20, 'x') + "''" + std::string(15, 'y') + "&<>\"",
                "&apos;" + std::string(20, 'x') + "&apos;&apos;" + std::string(15, 'y') + "&amp;&lt;&gt;&quot;"},
               // A line end after entities: the whole value through the
               // document's escaping.
               {"'a'" + std::string(20, 'b') + "\r\nc'", "&apos;a&apos;" + std::string(20, 'b') + "\nc&apos;"},
               // Longer than the values written with their entities at once.
               {"'" + std::string(1030, 'v') + "'", "&apos;" + std::string(1030, 'v') + "&apos;"}};
  for (const Case& c : cases) {
    TreeFixture f;
    f.pit.NewElement(PIE_TOKEN, nullptr);
    f.pit.AddAttribute(PIA_line, 12);
    f.pit.AddAttribute(PIA_value, c.text.c_str());
    f.pit.AddAttribute(PIA_name, c.text.c_str());
    f.pit.AddAttribute(PIA_col, 3);
    f.pit.EndElement();
    EXPECT_EQ(f.xml(), "<TOKEN line=\"12\" value=\"" + c.want + "\" name=\"" + c.want + "\" col=\"3\" />\n")
        << c.text.size();
  }
}

// Every byte that the escaping treats specially, at every place of texts
// of up to 40 bytes (the writer scans them sixteen bytes at a time), in an
// attribute value and in an element's text, 8-bit and UTF-8: written as the
// document's own calls write them. A constant text (kept, not copied) ends
// right before a page that may not be read: no byte past it is touched.
TEST(PitTree, TextsOfEveryLengthAndEscapeAreWrittenAsTheDocumentWritesThem) {
  const char* const specials[] = {"&",      "<",      ">",    "\"",   "'",    "\t",       "\n",   "\r", "\r\n",
                                  "\r\r\n", "\r\n\n", "\n\r", "\x01", "\x7f", "\xc3\xa9", "\x80", ""};
  const long page = sysconf(_SC_PAGESIZE);
  char* pages = static_cast<char*>(mmap(nullptr, 2 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
  ASSERT_NE(pages, MAP_FAILED);
  ASSERT_EQ(mprotect(pages + page, page, PROT_NONE), 0);
  for (bool utf8 : {false, true})
    for (const char* special : specials)
      for (size_t length = 0; length <= 40; ++length)
        for (size_t at = 0; at <= length; ++at)
          for (const char* quote : {"", "'", "\""}) {
            // Bare, and quoted as a literal or a name.
            std::string text = quote + std::string(length, 'x').insert(at, special) + quote;
            char* edge = pages + page - text.size() - 1;
            std::memcpy(edge, text.c_str(), text.size() + 1);
            ZK7NSRK::CXmlDoc want;
            want.is_utf8 = utf8;
            want.NewElement("CHUNK");
            want.AddAttribute("value", text.c_str());
            want.AddAttribute("name", edge);
            want.AddText(edge, true);
            want.EndElement();
            TreeFixture f;
            f.pit.NewElement(PIE_CHUNK, nullptr);
            f.pit.AddAttribute(PIA_value, text.c_str());
            f.pit.AddStaticAttribute(PIA_name, edge);
            f.pit.AddText(edge);
            f.pit.EndElement();
            ZK7NSRK::CXmlDoc doc;
            doc.is_utf8 = utf8;
            f.pit.GenerateXML(doc);
            ASSERT_EQ(std::string(static_cast<const char*>(doc)), std::string(static_cast<const char*>(want)))
                << utf8 << " " << length << " " << at << " " << special << " " << quote;
          }
  munmap(pages, 2 * page);
}

// An element of a tree, written both through the tree's writer and through
// the document's own calls.
struct Shape {
  unsigned int id;
  std::vector<std::pair<unsigned int, std::string>> attributes;
  std::string text;  // none when empty
  std::vector<std::string> messages;
  bool objects;  // the attribute objects made before the write
  std::vector<Shape> children;
};

void build_shape(Pit& pit, const Shape& s) {
  pit.NewElement(s.id, nullptr);
  for (const auto& a : s.attributes) pit.AddAttribute(a.first, a.second.c_str());
  for (const std::string& m : s.messages) pit.GetCurrent()->Msg("%s", m.c_str());
  if (s.objects) EXPECT_NE(pit.GetCurrent()->GetFirstAttribute(), nullptr);
  if (!s.text.empty()) pit.AddText(s.text.c_str());
  for (const Shape& c : s.children) build_shape(pit, c);
  pit.EndElement();
}

void write_shape(ZK7NSRK::CXmlDoc& doc, const Shape& s) {
  doc.NewElement(PieXmlName(s.id));
  for (const auto& a : s.attributes) doc.AddAttribute(PiaXmlName(a.first), a.second.c_str());
  for (const std::string& m : s.messages) {
    doc.NewElement("M");
    doc.AddText(("*** " + m + " ***").c_str(), true);
    doc.EndElement();
  }
  if (!s.text.empty()) doc.AddText(s.text.c_str(), true);
  for (const Shape& c : s.children) write_shape(doc, c);
  doc.EndElement();
}

// Elements of every path of the writer (the usual element; one with
// messages, attribute objects or more slots than the usual one takes; the
// usual token element) in each shape (empty, with a text, with children,
// both, a value to escape), under each kind of parent and beside each kind
// of sibling, indented and not: written as the document's own calls write
// them.
TEST(PitTree, ElementShapesAreWrittenAsTheDocumentWritesThem) {
  using A = std::vector<std::pair<unsigned int, std::string>>;
  const A one = {{PIA_value, "v"}};
  const A escaped = {{PIA_value, "it's <" + std::string(40, 'x') + ">"}, {PIA_name, "n"}};
  const A nine = {{PIA_value, "1"}, {PIA_name, "2"},   {PIA_line, "3"},   {PIA_col, "4"},   {PIA_size, "5"},
                  {PIA_offset, "6"}, {PIA_type, "7"}, {PIA_status, "8"}, {PIA_cat, "9"}};
  const Shape leaf{PIE_IDENTIFIER, one, "", {}, false, {}};
  const Shape token{PIE_TOKEN, {{PIA_value, "t"}, {PIA_line, "1"}, {PIA_col, "2"}, {PIA_size, "3"}, {PIA_offset, "4"}},
                    "", {}, false, {}};
  const Shape bare{PIE_QNAME, {}, "", {}, false, {leaf, leaf}};
  const std::vector<Shape> kids = {leaf, token, bare, {PIE_QNAME, one, "", {"m"}, false, {}}};
  struct Case {
    const char* what;
    Shape shape;
  } cases[] = {
      {"usual, empty", {PIE_QNAME, one, "", {}, false, {}}},
      {"usual, no slots", {PIE_QNAME, {}, "", {}, false, {}}},
      {"usual, text", {PIE_QNAME, one, "q < r", {}, false, {}}},
      {"usual, children", {PIE_QNAME, one, "", {}, false, kids}},
      {"usual, no slots, children", bare},
      {"usual, text and children", {PIE_QNAME, one, "q", {}, false, kids}},
      {"usual, escaped value", {PIE_QNAME, escaped, "", {}, false, {}}},
      {"usual, escaped value and children", {PIE_QNAME, escaped, "", {}, false, kids}},
      {"messages, empty", {PIE_QNAME, one, "", {"m1", "m2"}, false, {}}},
      {"messages, text", {PIE_QNAME, one, "q", {"m1"}, false, {}}},
      {"messages, children", {PIE_QNAME, one, "", {"m1"}, false, kids}},
      {"objects, empty", {PIE_QNAME, one, "", {}, true, {}}},
      {"objects, children", {PIE_QNAME, escaped, "", {}, true, kids}},
      {"nine slots, empty", {PIE_QNAME, nine, "", {}, false, {}}},
      {"nine slots, children", {PIE_QNAME, nine, "", {}, false, kids}},
      {"nested", {PIE_QNAME, {}, "", {}, false, {{PIE_QNAME, one, "", {"m"}, false, kids}, bare, token, leaf}}},
  };
  const bool suppressed = ZK7NSRK::CXmlDoc::IndentationSuppressed();
  for (bool indent : {false, true}) {
    ZK7NSRK::CXmlDoc::SuppressIndentation(!indent);
    for (const Case& c : cases) {
      // The shape as the root, and as a child between siblings.
      const Shape outer{PIE_CHUNK, one, "", {}, false, {leaf, c.shape, token, c.shape}};
      for (const Shape* s : {&c.shape, &outer}) {
        TreeFixture f;
        build_shape(f.pit, *s);
        ZK7NSRK::CXmlDoc want;
        write_shape(want, *s);
        EXPECT_EQ(f.xml(), std::string(static_cast<const char*>(want))) << c.what << (s == &outer ? " inside" : "")
                                                                        << (indent ? " indented" : "");
      }
    }
  }
  ZK7NSRK::CXmlDoc::SuppressIndentation(suppressed);
}

// A constant text is kept where it is; attribute objects made later read
// the same text, and replacing it leaves the constant alone.
TEST(PitTree, StaticTextAttributesAreKeptNotCopied) {
  static const char kText[] = "with_errors";
  TreeFixture f;
  EXPECT_EQ(f.pit.AddStaticAttribute(PIA_status, kText), 0);  // nothing open
  f.pit.NewElement(PIE_CHUNK, nullptr);
  f.pit.AddStaticAttribute(PIA_status, kText);
  f.pit.AddStaticAttribute(PIA_type, nullptr);
  f.pit.EndElement();
  PiElem* root = f.pit.GetRoot();
  if (!root->HasAttributeObjects()) EXPECT_EQ(root->GetSlots()[0].m_value.text, kText);
  EXPECT_EQ(f.xml(), "<CHUNK status=\"with_errors\" type=\"\" />\n");
  PiAttr* a = root->GetAttributeByID(PIA_status);
  ASSERT_NE(a, nullptr);
  EXPECT_STREQ(a->GetTextValue(8), "with_errors");
  a->SetTextValue("ok");
  EXPECT_STREQ(kText, "with_errors");
  EXPECT_EQ(root->GetAttributeTextValueByID(PIA_status), String("ok"));
}

// A token element takes its category in the same reservation as its value
// and location; readers find it after them, as a text of its own.
TEST(PitTree, TokenElementWithAndWithoutCategory) {
  const int location[4] = {2, 5, 6, 40};
  for (const char* cat : {static_cast<const char*>(nullptr), "keyword"}) {
    TreeFixture f;
    f.pit.NewElement(PIE_CHUNK, nullptr);
    EXPECT_EQ(f.pit.NewTokenElement(nullptr, "select", 6, location, cat), 1);
    f.pit.EndElement();
    f.pit.NewTokenElement(nullptr, "x", 1, location, cat);
    f.pit.EndElement();
    f.pit.EndElement();
    std::string tail = cat != nullptr ? " cat=\"keyword\"" : "";
    EXPECT_EQ(f.xml(), "<CHUNK>\n  <TOKEN value=\"select\" line=\"2\" col=\"5\" size=\"6\" offset=\"40\"" + tail +
                           " />\n  <TOKEN value=\"x\" line=\"2\" col=\"5\" size=\"6\" offset=\"40\"" + tail +
                           " />\n</CHUNK>\n");
    PiElem* token = f.pit.GetRoot()->GetFirstChildElement();
    ASSERT_NE(token, nullptr);
    EXPECT_EQ(token->GetChildAttributeCount(), cat != nullptr ? 6u : 5u);
    EXPECT_EQ(std::string(token->GetAttributeTextValueByID(PIA_cat)), cat != nullptr ? cat : "");
    EXPECT_EQ(token->GetAttributeIntegerValueByID(PIA_offset), 40);
  }
}

// Token elements of the usual shape are written by a shorter path than
// others; every shape comes out as the element's attributes in order.
TEST(PitTree, TokenElementsOfEveryShapeAreWrittenAlike) {
  const int location[4] = {1, 22, 3, 333};
  const std::string loc = " line=\"1\" col=\"22\" size=\"3\" offset=\"333\"";
  const std::string long_value(40, 'v');
  struct Case {
    int shape;
    const char* value;
    std::string want;
  } cases[] = {
      {0, "abc", "<TOKEN value=\"abc\"" + loc + " />"},
      {0, "'a<b'", "<TOKEN value=\"&apos;a&lt;b&apos;\"" + loc + " />"},
      {0, long_value.c_str(), "<TOKEN value=\"" + long_value + "\"" + loc + " />"},
      {1, "abc", "<TOKEN value=\"abc\"" + loc + " cat=\"literal\" />"},
      {2, "abc", "<TOKEN value=\"abc\"" + loc + " undelimited_value=\"abc\" />"},
      {3, "abc", "<TOKEN line=\"1\" value=\"abc\" />"},
      {4, "abc", "<TOKEN value=\"abc\"" + loc + ">abc</TOKEN>"},
      {5, "abc", "<TOKEN value=\"abc\"" + loc + ">\n    <TOKEN value=\"abc\"" + loc + " />\n  </TOKEN>"},
  };
  for (const Case& c : cases) {
    TreeFixture f;
    f.pit.NewElement(PIE_CHUNK, nullptr);
    if (c.shape == 3) {
      f.pit.NewElement(PIE_TOKEN, nullptr);
      f.pit.AddAttribute(PIA_line, 1);
      f.pit.AddAttribute(PIA_value, c.value);
    } else {
      f.pit.NewTokenElement(nullptr, c.value, std::strlen(c.value), location, c.shape == 1 ? "literal" : nullptr);
      if (c.shape == 2) f.pit.AddAttribute(PIA_undelimited_value, c.value);
      if (c.shape == 4) f.pit.AddText(c.value);
      if (c.shape == 5) {
        f.pit.NewTokenElement(nullptr, c.value, std::strlen(c.value), location, nullptr);
        f.pit.EndElement();
      }
    }
    f.pit.EndElement();
    f.pit.EndElement();
    EXPECT_EQ(f.xml(), "<CHUNK>\n  " + c.want + "\n</CHUNK>\n") << c.shape << " " << c.value;
  }
  // A token element written on its own.
  TreeFixture f;
  f.pit.NewTokenElement(nullptr, "x", 1, location, nullptr);
  f.pit.EndElement();
  EXPECT_EQ(f.xml(), "<TOKEN value=\"x\"" + loc + " />\n");
}

// Token elements written one after the other across many fills of the
// writer's buffer, with values that need escaping at their start, inside,
// at their end or past the part copied in place, with and without a
// category: each comes out whole and in order.
TEST(PitTree, TokenElementsAcrossBufferFills) {
  const std::string long_clean(45, 'w');
  struct Case {
    std::string value, escaped;
    const char* cat;
  } cases[] = {
      {"&x", "&amp;x", nullptr},
      {"x<y", "x&lt;y", "punctuation"},
      {"xy'", "xy&apos;", nullptr},
      {long_clean + "\"", long_clean + "&quot;", "literal"},
      {long_clean, long_clean, nullptr},
      {"", "", "other"},
  };
  TreeFixture f;
  f.pit.NewElement(PIE_CHUNK, nullptr);
  std::string want = "<CHUNK>\n";
  const size_t n = sizeof cases / sizeof cases[0];
  for (int i = 0; i < 6000; ++i) {
    const Case& c = cases[i % n];
    const int location[4] = {i, 7, static_cast<int>(c.value.size()), 100000 + i};
    f.pit.NewTokenElement(nullptr, c.value.data(), c.value.size(), location, c.cat);
    f.pit.EndElement();
    want += "  <TOKEN value=\"" + c.escaped + "\" line=\"" + std::to_string(i) + "\" col=\"7\" size=\"" +
            std::to_string(c.value.size()) + "\" offset=\"" + std::to_string(100000 + i) + "\"" +
            (c.cat != nullptr ? std::string(" cat=\"") + c.cat + "\"" : std::string()) + " />\n";
  }
  f.pit.EndElement();
  want += "</CHUNK>\n";
  EXPECT_EQ(f.xml(), want);
}

// Integers at each digit-count boundary come out in signed decimal, in a
// token element's location as in any element's attributes.
TEST(PitTree, IntegersAtDigitBoundaries) {
  const int values[] = {0,     9,      10,     99,      100,        999,        1000,   9999,
                        10000, 99999,  100000, 999999,  1000000,    2147483647, -1,     -9,
                        -10,   -10000, -99999, -100000, -2147483647 - 1};
  for (int v : values) {
    TreeFixture f;
    f.pit.NewElement(PIE_CHUNK, nullptr);
    f.pit.AddAttribute(PIA_line, v);
    const int location[4] = {v, v, v, v};
    f.pit.NewTokenElement(nullptr, "x", 1, location, nullptr);
    f.pit.EndElement();
    f.pit.EndElement();
    std::string d = std::to_string(v);
    EXPECT_EQ(f.xml(), "<CHUNK line=\"" + d + "\">\n  <TOKEN value=\"x\" line=\"" + d + "\" col=\"" + d + "\" size=\"" + d +
                           "\" offset=\"" + d + "\" />\n</CHUNK>\n");
  }
}

// A token element keeps its value, whatever its length and wherever a NUL
// byte cuts it, next to many others; an attribute added to it later, once
// other elements came after it, joins its own.
TEST(PitTree, TokenElementsKeepTheirValuesAndLaterAttributes) {
  const std::string text = std::string("abcdefghijklmnopqrstuvwxyz0123456789") + '\0' + "tail";
  struct Case {
    unsigned long offset, length;
    std::string want;
  } cases[] = {
      {0, 0, ""},          {0, 1, "a"},      {0, 3, "abc"},     {0, 4, "abcd"},
      {0, 7, "abcdefg"},   {1, 8, "bcdefghi"}, {0, 16, "abcdefghijklmnop"},
      {0, 17, "abcdefghijklmnopq"}, {0, 36, "abcdefghijklmnopqrstuvwxyz0123456789"},
      {34, 3, "89"},       {33, 6, "789"},   {30, 12, "456789"}, {36, 1, ""},  {35, 2, "9"},
  };
  TreeFixture f;
  f.pit.NewElement(PIE_CHUNK, nullptr);
  std::vector<PiElem*> tokens;
  for (int round = 0; round < 300; ++round)
    for (const Case& c : cases) {
      const int location[4] = {round, 1, static_cast<int>(c.length), 2};
      f.pit.NewTokenElement(nullptr, text.data() + c.offset, c.length, location, round % 2 != 0 ? "other" : nullptr);
      tokens.push_back(f.pit.GetCurrent());
      f.pit.EndElement();
    }
  // A later attribute of an earlier token.
  f.pit.MoveCurrent(tokens[5]);
  f.pit.AddAttribute(PIA_name, "late");
  f.pit.EndElement();
  f.pit.EndElement();
  size_t n = sizeof cases / sizeof cases[0];
  for (size_t i = 0; i < tokens.size(); ++i) {
    const Case& c = cases[i % n];
    EXPECT_EQ(std::string(tokens[i]->GetAttributeTextValueByID(PIA_value).data()), c.want) << i;
    EXPECT_EQ(tokens[i]->GetAttributeIntegerValueByID(PIA_line), static_cast<int>(i / n)) << i;
  }
  EXPECT_EQ(tokens[5]->GetChildAttributeCount(), 6u);
  EXPECT_EQ(std::string(tokens[5]->GetAttributeTextValueByID(PIA_name).data()), "late");
  std::string xml = f.xml();
  EXPECT_NE(xml.find("<TOKEN value=\"bcdefghi\" line=\"0\" col=\"1\" size=\"8\" offset=\"2\" name=\"late\" />"),
            std::string::npos);
  EXPECT_NE(xml.find("<TOKEN value=\"789\" line=\"299\" col=\"1\" size=\"6\" offset=\"2\" cat=\"other\" />"),
            std::string::npos);
}

// Leaf elements made at once are the ones made one by one: texts of every
// length, one cut by a NUL byte, empty entries as elements of their own id,
// runs that fill storage blocks, and later attributes of such an element.
TEST(PitTree, LeafElementsAtOnceAreThoseMadeOneByOne) {
  const std::string text = std::string("abcdefghijklmnopqrstuvwxyz0123456789") + '\0' + "tail";
  const std::vector<std::vector<std::pair<unsigned long, unsigned int>>> runs = {
      {},
      {{0, 1}},
      {{0, 3}, {0, 0}, {1, 8}, {0, 0}, {0, 17}},
      {{0, 36}, {33, 6}, {36, 1}, {0, 0}},
      std::vector<std::pair<unsigned long, unsigned int>>(300, {2, 12}),
  };
  for (std::size_t r = 0; r < runs.size(); ++r) {
    std::vector<const char*> texts;
    std::vector<unsigned int> lengths;
    for (const auto& e : runs[r]) {
      texts.push_back(e.second == 0 ? "" : text.data() + e.first);
      lengths.push_back(e.second);
    }
    TreeFixture one, all;
    for (TreeFixture* f : {&one, &all}) {
      f->pit.NewElement(PIE_EXPECTED_TOKENS, nullptr);
      f->pit.AddAttribute(PIA_name, "before");
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
      if (lengths[i] == 0) {
        one.pit.NewElement(PIE_SEPARATOR, nullptr);
        one.pit.EndElement();
      } else {
        one.pit.AddLeafElement(PIE_EXPECTED_TOKEN, PIA_value, texts[i], lengths[i]);
      }
    }
    all.pit.AddLeafElements(PIE_EXPECTED_TOKEN, PIA_value, PIE_SEPARATOR, texts.data(), lengths.data(),
                            static_cast<unsigned int>(texts.size()));
    for (TreeFixture* f : {&one, &all}) {
      if (PiElem* first = f->pit.GetRoot()->GetFirstChildElement()) {
        f->pit.MoveCurrent(first);
        f->pit.AddAttribute(PIA_line, 7);
        f->pit.EndElement();
      }
      f->pit.AddAttribute(PIA_size, 3);
      f->pit.EndElement();
    }
    EXPECT_EQ(one.xml(), all.xml()) << "run " << r;
    EXPECT_EQ(all.pit.GetRoot()->GetChildElementCount(), texts.size()) << "run " << r;
    EXPECT_EQ(all.pit.GetCurrent(), nullptr) << "run " << r;
  }
}

// Leaves kept as one list in a tree made to be written once are written as
// the leaf elements of an ordinary tree: texts with entities, one cut by a
// NUL byte, empty entries, a run past a storage block, the element first and
// not first among its siblings and deeper in the tree, with and without
// indentation; texts said to last kept where they end at their length and
// copied where they go on past it (views into one text). In an ordinary
// tree the leaves are elements.
TEST(PitTree, LeafListOfATreeWrittenOnceIsWrittenAsItsElements) {
  const std::string text = std::string("ab<c&d\"e'f>ghijklmnopqrstuvwxyz0123456789") + '\0' + "tail";
  const std::vector<std::vector<std::pair<unsigned long, unsigned int>>> runs = {
      {{0, 1}},
      {{0, 3}, {0, 0}, {1, 8}, {0, 0}, {0, 17}},
      {{0, 0}, {2, 5}, {0, 0}},
      {{0, 42}, {39, 6}, {42, 1}, {0, 0}},
      std::vector<std::pair<unsigned long, unsigned int>>(300, {2, 12}),
  };
  const bool suppressed = ZK7NSRK::CXmlDoc::IndentationSuppressed();
  for (bool indent : {false, true}) {
    ZK7NSRK::CXmlDoc::SuppressIndentation(!indent);
    for (std::size_t r = 0; r < runs.size(); ++r) {
      std::vector<const char*> texts;
      std::vector<unsigned int> lengths;
      for (const auto& e : runs[r]) {
        texts.push_back(e.second == 0 ? "" : text.data() + e.first);
        lengths.push_back(e.second);
      }
      for (int way = 0; way < 4; ++way) {
        const bool first = way < 2, last = (way & 1) != 0;
        TreeFixture plain;
        Chunk chunk(nullptr, 8192);
        Pit* once = Pit::MakeForXml(&chunk, 32, 0);
        ASSERT_NE(once, nullptr);
        ASSERT_TRUE(once->OnScratch());
        for (Pit* pit : {&plain.pit, once}) {
          pit->NewElement(PIE_MESSAGES, nullptr);
          pit->NewElement(PIE_MESSAGE, nullptr);
          if (!first) {
            pit->NewElement(PIE_TEXT, nullptr);
            pit->AddText("a < b");
            pit->EndElement();
          }
          pit->NewElement(PIE_EXPECTED_TOKENS, nullptr);
        }
        plain.pit.AddLeafElements(PIE_EXPECTED_TOKEN, PIA_value, PIE_SEPARATOR, texts.data(), lengths.data(),
                                  static_cast<unsigned int>(texts.size()));
        once->AddLeafList(PIE_EXPECTED_TOKEN, PIA_value, PIE_SEPARATOR, texts.data(), lengths.data(),
                          static_cast<unsigned int>(texts.size()), last);
        // Kept as a list: the element has no child elements.
        EXPECT_EQ(once->GetCurrent()->GetChildElementCount(), 0u) << "run " << r;
        for (Pit* pit : {&plain.pit, once}) {
          pit->EndElement();
          pit->NewElement(PIE_ERROR_TOKEN, nullptr);
          pit->EndElement();
          pit->EndElement();
          pit->EndElement();
        }
        ZK7NSRK::CXmlDoc doc;
        once->GenerateXML(doc);
        EXPECT_EQ(std::string(static_cast<const char*>(doc)), plain.xml())
            << "run " << r << " indent " << indent << " first " << first << " last " << last;
        EXPECT_TRUE(once->Hollow());
        Pit::Release(once);
      }
      // An ordinary tree keeps its leaves as elements.
      TreeFixture f;
      f.pit.NewElement(PIE_EXPECTED_TOKENS, nullptr);
      f.pit.AddLeafList(PIE_EXPECTED_TOKEN, PIA_value, PIE_SEPARATOR, texts.data(), lengths.data(),
                        static_cast<unsigned int>(texts.size()));
      EXPECT_EQ(f.pit.GetRoot()->GetChildElementCount(), texts.size()) << "run " << r;
    }
  }
  ZK7NSRK::CXmlDoc::SuppressIndentation(suppressed);
}

// A tree made to be written once that stays whole after all (an element got
// a message, or an attribute object was read, after its leaf list was kept)
// meets readers: its list becomes the leaf elements, an empty entry and a
// text cut to nothing by a NUL byte among them, and it writes as before.
TEST(PitTree, LeafListOfATreeThatStaysWholeBecomesItsElements) {
  enum Held { kNothing, kMessage, kAttributeRead };
  const std::string cut = std::string(1, '\0') + "ab";
  const std::vector<const char*> texts = {"FROM", "", "a<b", cut.data(), "WHERE"};
  const std::vector<unsigned int> lengths = {4, 0, 3, 3, 5};
  const unsigned int n = static_cast<unsigned int>(texts.size());
  for (Held held : {kNothing, kMessage, kAttributeRead}) {
    TreeFixture plain;
    Chunk chunk(nullptr, 8192);
    Pit* once = Pit::MakeForXml(&chunk, 32, 0);
    ASSERT_NE(once, nullptr);
    for (Pit* pit : {&plain.pit, once}) {
      pit->NewElement(PIE_MESSAGES, nullptr);
      pit->NewElement(PIE_MESSAGE, nullptr);
      pit->AddAttribute(PIA_severity, "error", 5);
      pit->NewElement(PIE_EXPECTED_TOKENS, nullptr);
    }
    plain.pit.AddLeafElements(PIE_EXPECTED_TOKEN, PIA_value, PIE_SEPARATOR, texts.data(), lengths.data(), n);
    once->AddLeafList(PIE_EXPECTED_TOKEN, PIA_value, PIE_SEPARATOR, texts.data(), lengths.data(), n);
    ASSERT_EQ(once->GetCurrent()->GetChildElementCount(), 0u);
    for (Pit* pit : {&plain.pit, once}) {
      pit->EndElement();
      if (held == kMessage) pit->GetCurrent()->Msg("note %d", 1);
      if (held == kAttributeRead) ASSERT_NE(pit->GetCurrent()->GetAttributeByID(PIA_severity), nullptr);
      pit->EndElement();
      pit->EndElement();
    }
    const std::string want = plain.xml();
    ZK7NSRK::CXmlDoc doc;
    once->GenerateXML(doc);
    EXPECT_EQ(std::string(static_cast<const char*>(doc)), want) << held;
    EXPECT_EQ(once->Hollow(), held == kNothing);
    if (held != kNothing) {
      PiElem* list = once->GetFirstWithID(PIE_EXPECTED_TOKENS);
      ASSERT_NE(list, nullptr);
      ASSERT_EQ(list->GetChildElementCount(), n) << held;
      PiElem* leaf = list->GetFirstChildElement();
      for (unsigned int i = 0; i < n; ++i, leaf = leaf->GetNextSiblingElement()) {
        ASSERT_NE(leaf, nullptr);
        EXPECT_EQ(leaf->GetID(), lengths[i] == 0 ? PIE_SEPARATOR : PIE_EXPECTED_TOKEN) << held << " " << i;
        PiAttr* value = leaf->GetAttributeByID(PIA_value);
        EXPECT_EQ(value != nullptr, lengths[i] != 0) << held << " " << i;
        if (value != nullptr) EXPECT_EQ(std::string(value->GetTextValue(8)), std::string(texts[i])) << held << " " << i;
      }
      EXPECT_NE(once->GetFirstWithID(PIE_EXPECTED_TOKEN), nullptr);
      // Written again as the ordinary tree is (a message goes once written).
      ZK7NSRK::CXmlDoc again;
      once->GenerateXML(again);
      EXPECT_EQ(std::string(static_cast<const char*>(again)), plain.xml()) << held;
    }
    Pit::Release(once);
  }
}

// Many elements and attributes (they share storage blocks): every one keeps
// its own values.
TEST(PitTree, ManyElementsKeepTheirAttributes) {
  TreeFixture f;
  f.pit.NewElement(PIE_CHUNK, nullptr);
  for (int i = 0; i < 2000; ++i) {
    f.pit.NewElement(PIE_TOKEN, nullptr);
    std::string v = "t" + std::to_string(i);
    f.pit.AddAttribute(PIA_value, v.data(), v.size());
    f.pit.AddAttribute(PIA_line, i);
    f.pit.EndElement();
  }
  f.pit.EndElement();
  int i = 0;
  for (PiElem* e = f.pit.GetRoot()->GetFirstChildElement(); e != nullptr; e = e->GetNextSiblingElement(), ++i) {
    EXPECT_EQ(std::string(e->GetAttributeTextValueByID(PIA_value).data()), "t" + std::to_string(i));
    EXPECT_EQ(e->GetAttributeIntegerValueByID(PIA_line), i);
  }
  EXPECT_EQ(i, 2000);
}

// The writer writes into the room a document has reserved, and through the
// document's appending once that runs out, when the text is shared or for
// the file writer: the text is the same in every case, after a start tag the
// document left open too, and a string that shared the text keeps its own.
TEST(PitTree, DocumentsOfEveryReservationGetTheSameText) {
  TreeFixture f;
  f.pit.NewElement(PIE_CHUNK, nullptr);
  for (int i = 0; i < 3000; ++i) {
    f.pit.NewElement(i % 3 == 0 ? PIE_TOKEN : PIE_QNAME, nullptr);
    std::string v = "t<" + std::to_string(i) + std::string(static_cast<size_t>(i % 40), 'v');
    f.pit.AddAttribute(PIA_value, v.data(), v.size());
    f.pit.AddAttribute(PIA_offset, i * 1000);
    if (i % 7 == 0) f.pit.AddText(v.c_str());
    f.pit.EndElement();
  }
  f.pit.EndElement();
  struct Case {
    unsigned long reserve;
    bool open_tag;
    bool shared;
  } cases[] = {{0, false, false},     {100, false, false},    {50000, false, false},  {10000000, false, false},
               {0, true, false},      {50000, true, false},   {10000000, true, false}, {10000000, false, true},
               {10000000, true, true}};
  std::string plain, outer;
  for (const Case& c : cases) {
    ZK7NSRK::CXmlDoc doc;
    doc.Reserve(c.reserve);
    if (c.open_tag) doc.NewElement("OUTER");
    String before = doc.GetText();
    String copy = c.shared ? doc.GetText() : String();
    f.pit.GenerateXML(doc);
    if (c.open_tag) doc.EndElement();
    std::string text = static_cast<const char*>(doc);
    EXPECT_EQ(doc.GetText().length(), text.size());
    std::string& want = c.open_tag ? outer : plain;
    if (want.empty()) want = text;
    EXPECT_EQ(text, want) << c.reserve << " " << c.open_tag << " " << c.shared;
    if (c.shared) EXPECT_EQ(std::string(static_cast<const char*>(copy)), std::string(static_cast<const char*>(before)));
  }
  EXPECT_EQ(outer.substr(0, 9), "<OUTER>\n ");
  EXPECT_NE(plain.find("t&lt;2999"), std::string::npos);
  char path[] = "/tmp/pit_tree_xml_XXXXXX";
  int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  {
    ZK7NSRK::CFileXmlDoc file(fd);
    f.pit.GenerateXML(file);
    EXPECT_TRUE(file.Close());
  }
  std::string written(plain.size() + 1, '\0');
  EXPECT_EQ(pread(fd, &written[0], written.size(), 0), static_cast<ssize_t>(plain.size()));
  written.resize(plain.size());
  EXPECT_EQ(written, plain);
  close(fd);
  unlink(path);
}

// The tree's storage blocks fill whole blocks of the chunk's heap: what the
// heap takes for a large tree stays close to what its elements, attribute
// slots and texts need (a block asked for with the heap's own header on top
// of a power of two would take a quarter more).
TEST(PitTree, StorageTakesLittleMoreThanTheTreeNeeds) {
  struct Case {
    int tokens;
    int attributes;  // per token, the first a text
  } cases[] = {{20000, 1}, {20000, 5}, {3000, 12}};
  for (const Case& c : cases) {
    Chunk chunk(nullptr, 0);  // a heap as a chunk of a list has it
    Pit pit(&chunk, 32, 0);
    unsigned long before = chunk.GetHeap(true)->Total();
    unsigned long need = 0;
    pit.NewElement(PIE_CHUNK, nullptr);
    for (int i = 0; i < c.tokens; ++i) {
      pit.NewElement(PIE_TOKEN, nullptr);
      std::string v = "t" + std::to_string(i);
      pit.AddAttribute(PIA_value, v.data(), v.size());
      for (int a = 1; a < c.attributes; ++a) pit.AddAttribute(PIA_line, i + a);
      pit.EndElement();
      need += sizeof(PiElem) + c.attributes * sizeof(PiAttrSlot) + ((v.size() + 8) & ~7ul);
    }
    pit.EndElement();
    unsigned long taken = chunk.GetHeap(false)->Total() - before;
    EXPECT_LE(taken, need + need / 20 + 65536) << c.tokens << " " << c.attributes;
    EXPECT_EQ(pit.GetRoot()->GetChildElementCount(), static_cast<unsigned int>(c.tokens));
  }
}

// A chunk's tree has its record on the chunk's heap, whether the chunk is
// short (the record a block of its own) or long enough for a pooled first
// block (the record at its start); either tree writes what a tree made on
// its own writes, and finds the first element of each of more ids than
// one group of notes holds.
TEST(PitTree, TreesMadeForAChunkLiveOnItsHeapAndWriteAlike) {
  static const char kText[] =
      "SELECT a, b, c FROM t WHERE a = 1 AND b = 2 OR c = 3 ORDER BY a, b, c; "
      "SELECT a, b, c FROM t WHERE a = 1 AND b = 2 OR c = 3 ORDER BY a, b, c; "
      "SELECT a, b, c FROM t WHERE a = 1 AND b = 2 OR c = 3 ORDER BY a, b, c;";
  struct Case {
    unsigned long text_length;
    unsigned long flags;
  } cases[] = {{0, 0}, {15, 0}, {15, 0x07000000}, {sizeof kText - 1, 0}, {sizeof kText - 1, 0x07000000}};
  for (const Case& c : cases) {
    Chunk chunk(nullptr, 0);
    chunk.m_text = TextRef(c.text_length, kText);
    Pit* pit = Pit::Make(&chunk, 32, c.flags);
    ASSERT_NE(pit, nullptr);
    EXPECT_TRUE(pit->m_in_chunk_heap) << c.text_length;
    Pit plain(&chunk, 32, c.flags);
    std::vector<PiElem*> first;
    for (Pit* p : {pit, &plain}) {
      p->NewElement(PIE_PARSEINFO, nullptr);
      p->AddAttribute(PIA_version, 32);
      for (unsigned int i = 0; i < 20; ++i) {
        p->NewElement(PIE_PARSEINFO + 1 + i, nullptr);
        if (p == pit) first.push_back(p->GetCurrent());
        p->AddAttribute(PIA_value, "v", 1);
        p->EndElement();
        p->NewElement(PIE_PARSEINFO + 1 + i, nullptr);
        p->EndElement();
      }
      p->EndElement();
    }
    ZK7NSRK::CXmlDoc made, alone;
    pit->GenerateXML(made);
    plain.GenerateXML(alone);
    EXPECT_STREQ(static_cast<const char*>(made), static_cast<const char*>(alone)) << c.text_length;
    for (unsigned int i = 0; i < first.size(); ++i)
      EXPECT_EQ(pit->GetFirstWithID(PIE_PARSEINFO + 1 + i), first[i]) << c.text_length << " " << i;
    EXPECT_EQ(pit->GetFirstWithID(PIE_PARSEINFO), pit->GetRoot());
    Pit::Release(pit);
    chunk.m_text = TextRef(0, nullptr);
  }
}

// The root's attributes are its language, version, parser, flags and
// encoding, in this order, whatever the length of the flags' text (those of
// 4 to 16 bytes are taken with their slots at once, the others one by one),
// in a tree made for its XML and in one on the chunk's heap.
TEST(PitTree, RootAttributesForEveryFlagsText) {
  const std::string flags[] = {"",         "1",        "abc",           "abcd",         "abcdefg",
                               "abcdefgh", "0x07000000", std::string(16, 'f'), std::string(17, 'g'),
                               std::string(40, 'h')};
  std::string head;
  for (bool for_xml : {false, true}) {
    for (const std::string& f : flags) {
      Chunk chunk(nullptr, 0);
      Pit* pit = for_xml ? Pit::MakeForXml(&chunk, 32, 0) : Pit::Make(&chunk, 32, 0);
      ASSERT_NE(pit, nullptr);
      pit->NewElement_PARSEINFO_Kept(f.c_str(), f.length(), "UTF-8");
      pit->EndElement();
      ZK7NSRK::CXmlDoc doc;
      pit->GenerateXML(doc);
      const std::string xml = static_cast<const char*>(doc);
      const size_t at = xml.find(" flags=\"");
      ASSERT_NE(at, std::string::npos) << xml;
      if (head.empty()) head = xml.substr(0, at);
      EXPECT_EQ(xml, head + " flags=\"" + f + "\" source_encoding=\"UTF-8\" />\n") << f.size() << " " << for_xml;
      Pit::Release(pit);
    }
  }
  EXPECT_EQ(head.find("<PARSEINFO language=\""), 0u) << head;
  EXPECT_NE(head.find("\" version=\""), std::string::npos) << head;
  EXPECT_NE(head.find("\" parser=\""), std::string::npos) << head;
}

// A root and 200 elements with a value, one with a message (which the
// chunk then tracks) when asked.
void fill_scratch_tree(Pit* p, bool message) {
  p->NewElement(PIE_PARSEINFO, nullptr);
  p->AddAttribute(PIA_version, 32);
  for (unsigned int i = 0; i < 200; ++i) {
    p->NewElement(PIE_PARSEINFO + 1 + i % 40, nullptr);
    p->AddAttribute(PIA_value, "value", 5);
    if (message && i == 7) p->GetCurrent()->Msg("note %u", i);
    p->EndElement();
  }
  p->EndElement();
}

std::string scratch_tree_xml(Pit* p) {
  ZK7NSRK::CXmlDoc doc;
  p->GenerateXML(doc);
  return std::string(static_cast<const char*>(doc));
}

// Trees made for their XML alone, one while another is built (the second
// takes a scratch heap of its own), write what a tree on the chunk's heap
// writes, and give their elements back once emptied; a tree holding an
// element the chunk tracks (a message) stays whole, its storage its own, and
// the next tree still has a scratch heap. A tree emptied and made new fills
// and writes as before. Each is released whole or empty without a leak.
TEST(PitTree, TreesMadeForTheirXmlAreEmptiedUnlessAnElementIsTracked) {
  struct Case {
    bool nested;
    bool message;
  } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
  auto fill = fill_scratch_tree;
  auto xml = scratch_tree_xml;
  for (const Case& c : cases) {
    Chunk chunk(nullptr, 0);
    Pit plain(&chunk, 32, 0);
    fill(&plain, c.message);
    const std::string want = xml(&plain);
    Pit* outer = c.nested ? Pit::MakeForXml(&chunk, 32, 0) : nullptr;
    Pit* pit = Pit::MakeForXml(&chunk, 32, 0);
    ASSERT_TRUE(pit->OnScratch());
    fill(pit, c.message);
    if (outer != nullptr) fill(outer, false);
    EXPECT_EQ(xml(pit), want) << c.nested << c.message;
    EXPECT_EQ(pit->Hollow(), !c.message) << c.nested << c.message;
    EXPECT_EQ(pit->IsHollow(), !c.message);
    EXPECT_EQ(pit->GetRoot() == nullptr, !c.message);
    EXPECT_EQ(pit->GetFirstWithID(PIE_PARSEINFO + 1) == nullptr, !c.message);
    if (c.message) {
      // Whole, and written again alike (the message was consumed).
      EXPECT_EQ(pit->GetRoot()->GetChildElementCount(), 200u);
    } else {
      pit->Renew(true);
      EXPECT_FALSE(pit->IsHollow());
      fill(pit, false);
      EXPECT_EQ(xml(pit).size(), want.size());
      EXPECT_TRUE(pit->Hollow());
    }
    // The next tree of the thread has a scratch heap whatever became of the last.
    Pit* next = Pit::MakeForXml(&chunk, 32, 0);
    EXPECT_TRUE(next->OnScratch());
    fill(next, false);
    EXPECT_TRUE(next->Hollow());
    Pit::Release(next);
    if (outer != nullptr) {
      // A tree begun before another's element was tracked cannot tell whose
      // it is: it stays whole too.
      EXPECT_EQ(outer->Hollow(), !c.message);
      Pit::Release(outer);
    }
    Pit::Release(pit);
  }
}

// A tree whose element became tracked while it was built stays whole even
// when another tree's tracked element leaves the chunk's list meanwhile (the
// list is then as long as when the tree was begun), and a tree with none is
// emptied however the list shrank; the whole tree's elements stay readable
// and go with the chunk.
TEST(PitTree, ATreeMadeForItsXmlKnowsItsTrackedElementsWhateverLeavesTheList) {
  struct Case {
    bool mine_tracked;     // an element of the tree gets a message
    bool earlier_released;  // the earlier tree, with a tracked element, goes first
  } cases[] = {{false, false}, {false, true}, {true, false}, {true, true}};
  for (const Case& c : cases) {
    Chunk chunk(nullptr, 0);
    Pit* earlier = Pit::MakeForXml(&chunk, 32, 0);
    fill_scratch_tree(earlier, true);
    Pit* pit = Pit::MakeForXml(&chunk, 32, 0);
    fill_scratch_tree(pit, c.mine_tracked);
    const std::string want = scratch_tree_xml(pit);
    if (c.earlier_released) {
      Pit::Release(earlier);
      earlier = nullptr;
    }
    EXPECT_EQ(pit->Hollow(), !c.mine_tracked) << c.mine_tracked << c.earlier_released;
    if (c.mine_tracked) {
      ASSERT_NE(pit->GetRoot(), nullptr);
      EXPECT_EQ(pit->GetRoot()->GetChildElementCount(), 200u);
      EXPECT_EQ(scratch_tree_xml(pit).compare(0, 40, want, 0, 40), 0) << c.earlier_released;
    }
    Pit::Release(pit);
    Pit::Release(earlier);
  }
}

// A tree made for its XML on a thread that ends before the tree goes: one
// that stays whole (without a chunk, or with a tracked element) no longer
// takes its storage from the thread's scratch heap, which goes with the
// thread; one emptied gave its storage back.
TEST(PitTree, ATreeThatStaysWholeOutlivesTheThreadThatBuiltIt) {
  struct Case {
    bool with_chunk;
    bool message;
    bool emptied;
  } cases[] = {{false, false, false}, {true, true, false}, {true, false, true}};
  for (const Case& c : cases) {
    Chunk chunk(nullptr, 0);
    Pit* pit = nullptr;
    bool emptied = false;
    std::thread builder([&] {
      pit = Pit::MakeForXml(c.with_chunk ? &chunk : nullptr, 32, 0);
      if (pit == nullptr) return;
      if (c.with_chunk) fill_scratch_tree(pit, c.message);
      emptied = pit->Hollow();
    });
    builder.join();
    ASSERT_NE(pit, nullptr);
    EXPECT_EQ(emptied, c.emptied) << c.with_chunk << c.message;
    if (c.with_chunk && !c.emptied) EXPECT_EQ(pit->GetRoot()->GetChildElementCount(), 200u);
    // Released on this thread: a storage heap the ended thread had lent would
    // be used after it went.
    Pit::Release(pit);
    // This thread's own next tree still has its scratch heap.
    Pit* next = Pit::MakeForXml(&chunk, 32, 0);
    EXPECT_TRUE(next->OnScratch());
    fill_scratch_tree(next, false);
    EXPECT_TRUE(next->Hollow());
    Pit::Release(next);
  }
}

// Trees made for their XML after others were released (on this thread or
// on another, whole or emptied, more of them than a thread keeps for reuse)
// fill and write as the first ones, and each goes without a leak.
TEST(PitTree, TreesMadeAfterOthersWereReleasedWriteAlike) {
  struct Case {
    unsigned int count;
    bool other_thread;
    bool message;
  } cases[] = {{3, false, false}, {3, true, false}, {2, false, true}, {1100, false, false}, {1100, true, false}};
  for (const Case& c : cases) {
    Chunk chunk(nullptr, 0);
    std::vector<Pit*> first;
    // The first tree's text, and that of the others (the same without a message).
    std::string want[2];
    for (unsigned int i = 0; i < c.count; ++i) {
      Pit* pit = Pit::MakeForXml(&chunk, 32, 0);
      ASSERT_NE(pit, nullptr);
      fill_scratch_tree(pit, c.message && i == 0);
      const std::string xml = scratch_tree_xml(pit);
      if (i < 2) want[i] = xml;
      pit->Hollow();
      first.push_back(pit);
    }
    auto release = [&first] {
      for (Pit* pit : first) Pit::Release(pit);
    };
    if (c.other_thread) {
      std::thread releaser(release);
      releaser.join();
    } else {
      release();
    }
    for (unsigned int i = 0; i < c.count; ++i) {
      Pit* pit = Pit::MakeForXml(&chunk, 32, 0);
      ASSERT_NE(pit, nullptr);
      EXPECT_TRUE(pit->OnScratch());
      EXPECT_EQ(pit->GetRoot(), nullptr);
      fill_scratch_tree(pit, c.message && i == 0);
      ASSERT_EQ(scratch_tree_xml(pit), want[i == 0 ? 0 : 1]) << c.count << c.other_thread << c.message << " " << i;
      EXPECT_EQ(pit->Hollow(), !(c.message && i == 0));
      Pit::Release(pit);
    }
  }
}

// An element keeps its attributes compactly until an accessor hands out an
// attribute object; attributes added or replaced before or after that, and
// before or after the element's children, keep one order in the XML and
// in the accessors, and a handed-out object stays the same.
TEST(PitTree, AttributesKeepTheirOrderBeforeAndAfterObjectsAreMade) {
  struct Case {
    bool objects_first;
    bool after_child;
    const char* want;
  } cases[] = {
      {false, false, "<CHUNK name=\"a\" line=\"8\" size=\"true\" />\n"},
      {true, false, "<CHUNK name=\"a\" line=\"8\" size=\"true\" />\n"},
      {false, true, "<CHUNK name=\"a\" line=\"8\" size=\"true\">\n  <TOKEN value=\"t\" />\n</CHUNK>\n"},
      {true, true, "<CHUNK name=\"a\" line=\"8\" size=\"true\">\n  <TOKEN value=\"t\" />\n</CHUNK>\n"},
  };
  for (const Case& c : cases) {
    TreeFixture f;
    f.pit.NewElement(PIE_CHUNK, nullptr);
    f.pit.AddAttribute(PIA_name, "a");
    f.pit.AddAttribute(PIA_line, 7);
    PiAttr* first = c.objects_first ? f.pit.GetCurrent()->GetFirstAttribute() : nullptr;
    if (c.after_child) {
      f.pit.NewElement(PIE_TOKEN, nullptr);
      f.pit.AddAttribute(PIA_value, "t");
      f.pit.EndElement();
    }
    f.pit.AddOrReplaceAttribute(PIA_line, 8);
    f.pit.AddAttribute(PIA_size, true);
    f.pit.EndElement();
    PiElem* root = f.pit.GetRoot();
    EXPECT_EQ(f.xml(), c.want) << c.objects_first << c.after_child;
    EXPECT_EQ(root->GetChildAttributeCount(), 3u);
    EXPECT_EQ(root->GetAttributeIntegerValueByID(PIA_line), 8);
    std::string seen;
    for (PiAttr* a = root->GetFirstAttribute(); a != nullptr; a = a->GetNextAttribute()) {
      EXPECT_EQ(a->GetParentElement(), root);
      seen += std::string(a->GetName(0)) + "=" + a->GetValueAsString().data() + " ";
    }
    EXPECT_EQ(seen, "name=a line=8 size=true ");
    if (first != nullptr) EXPECT_EQ(root->GetFirstAttribute(), first);
    EXPECT_EQ(f.xml(), c.want);
  }
}

TEST(PitTree, WriterExampleWithMessageAndContext) {
  TreeFixture f;
  f.pit.NewElement(PIE_CHUNK, nullptr);
  f.pit.AddAttribute(PIA_status, "ok");
  f.pit.AddAttribute(PIA_line, 1);
  f.pit.GetCurrent()->Ctx("%s", "c");
  f.pit.GetCurrent()->Msg("%s", "x");
  f.pit.GetCurrent()->Msg("%s", "y");
  f.pit.NewElement(PIE_TOKEN, nullptr);
  f.pit.AddAttributeStr(PIA_value, "select");
  f.pit.EndElement();
  f.pit.NewCommentElement(PIE_COMMENT, nullptr);
  f.pit.AddAttribute(PIA_type, "dash");
  f.pit.AddText("-- x");
  f.pit.EndElement();
  f.pit.EndElement();
  EXPECT_EQ(f.xml(),
            "<CHUNK status=\"ok\" line=\"1\">\n  <M>*** x\n{c} ***</M>\n  <M>*** y ***</M>\n"
            "  <TOKEN value=\"select\" />\n  <COMMENT type=\"dash\">-- x</COMMENT>\n</CHUNK>\n");
  // Messages are consumed by the first write.
  EXPECT_EQ(f.xml(), "<CHUNK status=\"ok\" line=\"1\">\n  <TOKEN value=\"select\" />\n"
                     "  <COMMENT type=\"dash\">-- x</COMMENT>\n</CHUNK>\n");
}

TEST(PitTree, MessagesAreCutAtACharacterBoundary) {
  TreeFixture f;
  f.pit.NewElement(PIE_CHUNK, nullptr);
  std::string long_text(7999, 'a');
  long_text += "\xc3\xa9\xc3\xa9";  // a two-byte character across the limit
  f.pit.GetCurrent()->Msg("%s", long_text.c_str());
  f.pit.GetCurrent()->Msg(nullptr);
  ZK7NSRK::DLList<String>* m = f.pit.GetCurrent()->GetMessages();
  ASSERT_NE(m, nullptr);
  ASSERT_EQ(m->GetCount(), 1u);
  EXPECT_EQ(std::string(*m->GetFirst()), std::string(7999, 'a') + "...");
  f.pit.GetCurrent()->Dbg("%s", "not while the switch is off");
  EXPECT_EQ(m->GetCount(), 1u);
  f.pit.GetCurrent()->ClearMessages();
  EXPECT_EQ(m->GetCount(), 0u);
}

TEST(PitTree, NavigationInDocumentOrder) {
  TreeFixture f;
  // a(b(c), d)
  f.pit.NewElement(PIE_PARSEINFO, nullptr);
  f.pit.NewElement(PIE_CHUNK, nullptr);
  f.pit.NewElement(PIE_SELECT, nullptr);
  f.pit.EndElement();
  f.pit.EndElement();
  f.pit.NewElement(PIE_MESSAGES, nullptr);
  f.pit.EndElement();
  f.pit.EndElement();
  PiElem* a = f.pit.GetRoot();
  PiElem* b = a->GetFirstChildElement();
  PiElem* c = b->GetFirstChildElement();
  PiElem* d = a->GetLastChildElement();
  EXPECT_EQ(a->GetNextElement(), b);
  EXPECT_EQ(b->GetNextElement(), c);
  EXPECT_EQ(c->GetNextElement(), d);
  EXPECT_EQ(d->GetNextElement(), nullptr);
  EXPECT_EQ(d->GetPrevElement(), c);
  EXPECT_EQ(b->GetPrevElement(), a);
  EXPECT_EQ(c->GetNextElementUnderParent(b), nullptr);
  EXPECT_EQ(c->GetNextElementUnderParent(c), nullptr);
  EXPECT_EQ(c->GetFullName(), String("PARSEINFO/CHUNK/SELECT"));
  EXPECT_TRUE(f.pit.IsPresent(PIE_SELECT));
  EXPECT_FALSE(f.pit.IsPresent(PIE_TOKEN));
  EXPECT_FALSE(f.pit.IsPresent(399999));
  EXPECT_STREQ(c->GetTextValue(0), "");
  // A child taken out leaves no sibling link behind.
  a->RemoveChildElem(b);
  EXPECT_EQ(d->GetPrevSiblingElement(), nullptr);
  EXPECT_EQ(b->GetNextSiblingElement(), nullptr);
  EXPECT_EQ(a->GetFirstChildElement(), d);
}

// The index of first elements grows past its first room (a tree of many
// element kinds): every id still finds its first element, not a later one.
TEST(PitTree, FirstElementOfEachIdAfterTheIndexGrows) {
  TreeFixture f;
  f.pit.NewElement(PIE_PARSEINFO, nullptr);
  const unsigned int from = PIE_PARSEINFO + 1;
  std::vector<PiElem*> first;
  for (unsigned int i = 0; i < 300; ++i) {
    f.pit.NewElement(from + i, nullptr);
    first.push_back(f.pit.GetCurrent());
    f.pit.EndElement();
    f.pit.NewElement(from + i, nullptr);
    f.pit.EndElement();
  }
  for (unsigned int i = 0; i < 300; ++i) EXPECT_EQ(f.pit.GetFirstWithID(from + i), first[i]) << i;
  EXPECT_EQ(f.pit.GetFirstWithID(from + 300), nullptr);
  EXPECT_EQ(f.pit.GetFirstWithID(PIE_PARSEINFO), f.pit.GetRoot());
}

// Lookups between openings: elements opened after a lookup are found by the
// next one, and an id opened again keeps its first element. Each round opens
// more ids than the tree notes in place.
TEST(PitTree, FirstElementLookupsBetweenOpenings) {
  TreeFixture f;
  f.pit.NewElement(PIE_PARSEINFO, nullptr);
  EXPECT_EQ(f.pit.GetFirstWithID(PIE_PARSEINFO), f.pit.GetRoot());
  const unsigned int from = PIE_PARSEINFO + 1;
  std::vector<PiElem*> first;
  for (unsigned int round = 0; round < 3; ++round) {
    for (unsigned int i = 0; i < 40; ++i) {
      f.pit.NewElement(from + first.size(), nullptr);
      first.push_back(f.pit.GetCurrent());
      f.pit.EndElement();
    }
    EXPECT_EQ(f.pit.GetFirstWithID(from + first.size()), nullptr) << round;
    for (unsigned int i = 0; i < first.size(); ++i) {
      f.pit.NewElement(from + i, nullptr);
      f.pit.EndElement();
    }
    for (unsigned int i = 0; i < first.size(); ++i) EXPECT_EQ(f.pit.GetFirstWithID(from + i), first[i]) << round << " " << i;
  }
  EXPECT_EQ(f.pit.GetFirstWithID(PIE_PARSEINFO), f.pit.GetRoot());
}

// A tree made to be written once makes its per-id index on its first
// lookup: it finds what a tree that notes each id as it is opened finds,
// with ids opened again at other depths and elements opened below a last
// child the current element moved to (as the node walk's routines move),
// and elements opened after that lookup are found by the next one.
TEST(PitTree, FirstElementsOfATreeWrittenOnceAreFoundByItsFirstLookup) {
  const unsigned int from = PIE_PARSEINFO + 1;
  struct Case {
    unsigned int ids;      // distinct ids below the root
    unsigned int repeats;  // each opened again this many times, nested
    bool moved;            // elements opened below a moved-to last child
  } cases[] = {{1, 0, false}, {5, 2, false}, {40, 3, true}, {120, 1, true}};
  for (const Case& c : cases) {
    TreeFixture plain;
    Chunk chunk(nullptr, 8192);
    Pit* once = Pit::MakeForXml(&chunk, 32, 0);
    ASSERT_NE(once, nullptr);
    ASSERT_TRUE(once->OnScratch());
    auto build = [&](Pit* p, unsigned int round) {
      for (unsigned int i = 0; i < c.ids; ++i) {
        p->NewElement(from + (i * 7 + round) % c.ids, nullptr);
        for (unsigned int r = 0; r < c.repeats; ++r) p->NewElement(from + (i + r + 1) % c.ids, nullptr);
        for (unsigned int r = 0; r < c.repeats; ++r) p->EndElement();
        p->EndElement();
        if (c.moved && p->GetCurrent()->GetLastChildElement() != nullptr) {
          PiElem* back = p->GetCurrent();
          p->MoveCurrent(back->GetLastChildElement());
          p->NewElement(from + c.ids + (i + round) % 3, nullptr);
          p->EndElement();
          p->MoveCurrent(back);
        }
      }
    };
    for (Pit* p : {&plain.pit, once}) {
      p->NewElement(PIE_PARSEINFO, nullptr);
      build(p, 0);
    }
    for (unsigned int round = 1; round < 3; ++round) {
      for (unsigned int id = PIE_PARSEINFO; id < from + c.ids + 4; ++id) {
        EXPECT_EQ(once->IsPresent(id), plain.pit.IsPresent(id)) << c.ids << " " << round << " " << id;
        PiElem* want = plain.pit.GetFirstWithID(id);
        PiElem* got = once->GetFirstWithID(id);
        ASSERT_EQ(got == nullptr, want == nullptr) << c.ids << " " << round << " " << id;
        if (want == nullptr) continue;
        EXPECT_EQ(got->GetID(), id);
        EXPECT_EQ(got->GetFullName(), want->GetFullName()) << c.ids << " " << round << " " << id;
        EXPECT_EQ(got->GetChildElementCount(), want->GetChildElementCount()) << c.ids << " " << round << " " << id;
      }
      // More of the same ids and the three later ones, after the lookup.
      for (Pit* p : {&plain.pit, once}) build(p, round);
    }
    for (Pit* p : {&plain.pit, once}) p->EndElement();
    ZK7NSRK::CXmlDoc doc;
    once->GenerateXML(doc);
    EXPECT_EQ(std::string(static_cast<const char*>(doc)), plain.xml()) << c.ids;
    Pit::Release(once);
  }
}

TEST(PitTree, ReaderRebuildsTheWritersTree) {
  TreeFixture f;
  f.pit.NewElement(PIE_CHUNK, nullptr);
  f.pit.AddAttribute(PIA_status, "a'b & \"c\"");
  f.pit.AddAttribute(PIA_line, 3);
  f.pit.NewElement(PIE_TOKEN, nullptr);
  f.pit.AddAttribute(PIA_value, "<x>");
  f.pit.AddText("t &amp; u");
  f.pit.EndElement();
  f.pit.NewElement(PIE_UNKNOWN, nullptr);
  f.pit.EndElement();
  f.pit.EndElement();
  std::string written = f.xml();
  TreeFixture g;
  g.pit.ReadXmlOfString(String(written.c_str()));
  EXPECT_EQ(g.xml(), written);
  PiElem* token = g.pit.GetRoot()->GetFirstChildElement();
  EXPECT_EQ(token->GetAttributeByID(PIA_value)->GetValueType(), 4u);
  EXPECT_STREQ(token->GetTextValue(0), "t &amp; u");
  // The entities are replaced one after the other: a written "&apos;" text
  // comes back from an attribute as an apostrophe.
  TreeFixture r;
  r.pit.ReadXmlOfString(String("<CHUNK status=\"a&amp;apos;b\">x &amp;apos;</CHUNK>"));
  EXPECT_EQ(r.pit.GetRoot()->GetAttributeTextValueByID(PIA_status), String("a'b"));
  EXPECT_STREQ(r.pit.GetRoot()->GetTextValue(0), "x &apos;");
  // Names without an id are skipped with their content; a cut text stops the scan.
  TreeFixture h;
  h.pit.ReadXmlOfString(String("<CHUNK><NOSUCH a=\"1\"><TOKEN value=\"x\" /></NOSUCH><TOKEN value=\"y"));
  EXPECT_EQ(h.xml(), "<CHUNK>\n  <TOKEN value=\"y\" />\n</CHUNK>\n");
}

TEST(PitTree, HundredThousandLevelsWriteReadAndNavigate) {
  TreeFixture f;
  const int depth = 100000;
  for (int i = 0; i < depth; ++i) f.pit.NewElement(PIE_EXPR, nullptr);
  for (int i = 0; i < depth; ++i) f.pit.EndElement();
  ZK7NSRK::CXmlDoc::SuppressIndentation(true);
  std::string written = f.xml();
  TreeFixture g;
  g.pit.ReadXmlOfString(String(written.c_str()));
  std::string again = g.xml();
  ZK7NSRK::CXmlDoc::SuppressIndentation(false);
  EXPECT_EQ(again, written);
  int n = 0;
  for (PiElem* e = g.pit.GetRoot(); e != nullptr; e = e->GetNextElement()) ++n;
  EXPECT_EQ(n, depth);
}

}  // namespace
