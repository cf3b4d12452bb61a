// XML writer: layout, escaping, element ending, the reader's searches, the
// well-formedness check, and the file writer's flushing.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <string>

#include "rusk/rk_xml.h"

using namespace ZK7NSRK;

namespace {

const char kSample[] =
    "<ROMANS><EMPEROR><GIVEN_NAME>Alpha</GIVEN_NAME><FAMILY_NAME>Omega</FAMILY_NAME></EMPEROR></ROMANS>";

TEST(XmlWriterTest, WritesOneElementPerLineWithIndentation) {
  CXmlDoc doc;
  doc.NewElement("A");
  EXPECT_TRUE(doc.AddAttribute("k", "v"));
  doc.NewElement("B");
  EXPECT_TRUE(doc.EndElement());
  EXPECT_TRUE(doc.AddTextElement("C", "text", true));
  EXPECT_TRUE(doc.EndElement());
  // B has neither text nor children and is expected as an empty-element tag with a blank before
  // the slash, while C keeps its inline text on one line.
  EXPECT_STREQ(doc, "<A k=\"v\">\n  <B />\n  <C>text</C>\n</A>\n");
  EXPECT_FALSE(doc.EndElement());
}

TEST(XmlWriterTest, NonInlineTextStandsOnItsOwnLine) {
  CXmlDoc doc;
  doc.NewElement("A");
  doc.AddText("t", false);
  doc.EndElement();
  EXPECT_STREQ(doc, "<A>\n  t\n</A>\n");
}

TEST(XmlWriterTest, SuppressedIndentationLeavesLinesFlush) {
  // The switch is static and outlives this document, so the former value is kept and put back for
  // the tests that follow.
  bool previous = CXmlDoc::SuppressIndentation(true);
  CXmlDoc doc;
  doc.NewElement("A");
  doc.AddTextElement("C", "x", true);
  doc.Close();
  CXmlDoc::SuppressIndentation(previous);
  EXPECT_STREQ(doc, "<A>\n<C>x</C>\n</A>\n");
}

TEST(XmlWriterTest, IndentationStopsAtOneHundredLevels) {
  CXmlDoc doc;
  for (int i = 0; i < 150; i++) doc.NewElement("E");
  doc.NewElement("X");
  std::string text = static_cast<const char*>(doc);
  size_t x = text.rfind("<X");
  ASSERT_NE(x, std::string::npos);
  // The 201 characters before X are one newline and 200 blanks, which is 100 levels of two.
  // Without the cap the 150 open elements would give 300. Taking in the newline proves that there
  // are exactly 200.
  EXPECT_EQ(text.substr(x - 201, 201), "\n" + std::string(200, ' '));
  EXPECT_TRUE(doc.Close());
  EXPECT_EQ(doc.GetElementName(), "");
}

TEST(XmlWriterTest, AttributesOnlyWhileTheStartTagIsOpen) {
  CXmlDoc doc;
  EXPECT_FALSE(doc.AddAttribute("a", "1"));
  doc.NewElement("E");
  EXPECT_TRUE(doc.AddAttribute("flag", nullptr));
  EXPECT_TRUE(doc.AddShortUntranslatedAttribute("n", "12"));
  EXPECT_TRUE(doc.AddAttributeRawString("r=\"x\""));
  doc.AddText("t", true);
  String before = doc.GetText();
  EXPECT_FALSE(doc.AddAttribute("late", "1"));
  EXPECT_FALSE(doc.AddShortUntranslatedAttribute("late", "1"));
  EXPECT_EQ(doc.GetText(), before);
  doc.EndElement();
  EXPECT_STREQ(doc, "<E flag=\"true\" n=\"12\" r=\"x\">t</E>\n");
}

TEST(XmlWriterTest, EscapesTextAndAttributes) {
  CXmlDoc doc;
  doc.NewElement("E");
  doc.AddAttribute("a", "q\"'<&>");
  doc.AddText("a<b&c \"q\" x\r\ny\rz", true);
  doc.EndElement();
  // In the text the double quotes stay as they are, while in the attribute both kinds of quotes
  // are escaped. A carriage return, alone or before a line feed, comes out as one line feed.
  EXPECT_STREQ(doc, "<E a=\"q&quot;&apos;&lt;&amp;&gt;\">a&lt;b&amp;c \"q\" x\ny\nz</E>\n");
}

TEST(XmlWriterTest, NonAsciiAsReferencesOnlyInUtf8Mode) {
  CXmlDoc doc;
  doc.AddTextElement("E", "\xc3\xa9", true);
  // The bytes C3 A9 carry the bits 3 and 0x29, so the character is 3 * 64 + 41 = 233.
  EXPECT_STREQ(doc, "<E>&#233;</E>\n");
  CXmlDoc raw;
  raw.is_utf8 = false;
  raw.AddTextElement("E", "\xc3\xa9", true);
  EXPECT_STREQ(raw, "<E>\xc3\xa9</E>\n");
}

// XML 1.0 allows neither these control characters nor surrogates, even as
// references: the writer puts the replacement character in their place.
TEST(XmlWriterTest, NeverEmitsCharactersXml10Forbids) {
  // Literals such as "a\x01" "b" are split because b is a hex digit and would otherwise belong to
  // the escape. The same output is expected in the attribute and in the text.
  const struct {
    bool utf8;
    const char* in;
    const char* out;
  } cases[] = {
      {true, "a\x01" "b", "a&#65533;b"},
      {false, "a\x1f" "b", "a&#65533;b"},
      {true, "\t\n", "\t\n"},
      {true, "\xed\xa0\xb4", "&#65533;"},        // a surrogate
      {true, "\xef\xbf\xbe", "&#65533;"},        // U+FFFE
      {true, "\xf7\xbf\xbf\xbf", "&#65533;"},    // beyond U+10FFFF
      {true, "x\xe2\x82", "x&#65533;"},          // cut short by the end
      {true, "\xf0\x9d\x8d\xa7", "&#119655;"},   // U+1D367 is fine
  };
  for (const auto& c : cases) {
    CXmlDoc doc;
    doc.is_utf8 = c.utf8;
    doc.NewElement("E");
    doc.AddAttribute("a", c.in);
    doc.AddText(c.in, true);
    doc.EndElement();
    std::string want = std::string("<E a=\"") + c.out + "\">" + c.out + "</E>\n";
    EXPECT_STREQ(doc, want.c_str()) << c.in;
  }
  CXmlDoc doc;
  doc.NewElement("E");
  doc.AddShortUntranslatedAttribute("a", "1\x02");
  doc.AddXmlText("<x>\x03</x>");
  doc.EndElement();
  EXPECT_STREQ(doc, "<E a=\"1&#65533;\"><x>&#65533;</x></E>\n");
}

TEST(XmlWriterTest, EndingByLevelAndByName) {
  CXmlDoc doc;
  doc.NewElement("A");
  doc.NewElement("B");
  doc.NewElement("C");
  doc.NewElement("D");
  EXPECT_TRUE(doc.EndChildElementsOf("B"));
  EXPECT_EQ(doc.GetElementName(), "B");
  EXPECT_TRUE(doc.EndElement(1));
  EXPECT_EQ(doc.GetElementName(), "A");
  doc.NewElement("B");
  doc.NewElement("C");
  EXPECT_TRUE(doc.EndElement("B"));
  EXPECT_EQ(doc.GetElementName(), "A");
  // No open element has this name, yet the call returns true and ends everything that is open. The
  // calls after it find nothing left to end and so return false.
  EXPECT_TRUE(doc.EndElement("nowhere"));
  EXPECT_EQ(doc.GetElementName(), "");
  EXPECT_FALSE(doc.EndElement("A"));
  EXPECT_FALSE(doc.EndChildElementsOf("A"));
  EXPECT_FALSE(doc.EndElement(0));
}

TEST(XmlWriterTest, DeclarationAndEmbeddedDocuments) {
  CXmlDoc doc;
  doc.AddDeclaration("UTF-8");
  doc.AddDeclaration("");
  EXPECT_STREQ(doc, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
  CXmlDoc sample(String(kSample), nullptr);
  // The declaration at the head of the added text is dropped, as XML allows one only at the very
  // start of a document.
  sample.AddXmlText("<?xml version=\"1.0\"?><GALLIANS><ASTERISK></ASTERISK></GALLIANS>");
  EXPECT_EQ(std::string(sample), std::string(kSample) + "<GALLIANS><ASTERISK></ASTERISK></GALLIANS>");
  CXmlDoc outer;
  outer.NewElement("O");
  CXmlDoc inner(String("<I/>"), nullptr);
  outer.AddXmlDoc(inner);
  outer.EndElement();
  EXPECT_STREQ(outer, "<O>\n<I/></O>\n");
}

TEST(XmlEscapingTest, EncodeAndDecode) {
  // The second argument turns non-ASCII and control characters into numeric references, the third
  // escapes quotes.
  EXPECT_EQ(CXmlDoc::EncodeHtmlEntities("a<b&c\"", false, false), "a&lt;b&amp;c\"");
  EXPECT_EQ(CXmlDoc::EncodeHtmlEntities("\"'", false, true), "&quot;&apos;");
  EXPECT_EQ(CXmlDoc::EncodeHtmlEntities("\xc3\xa9l\xc3\xa8ve", true, true), "&#233;l&#232;ve");
  // These bytes give 0xD834, which is 55348, a surrogate. The function writes the number as it
  // stands, unlike a document, whose own output has 65533 in its place.
  EXPECT_EQ(CXmlDoc::EncodeHtmlEntities("\xed\xa0\xb4", true, true), "&#55348;");
  EXPECT_EQ(CXmlDoc::EncodeHtmlEntities("\xf0\x9d\x8d\xa7", true, true), "&#119655;");
  EXPECT_EQ(CXmlDoc::EncodeHtmlEntities("\x01", true, false), "&#1;");
  EXPECT_EQ(CXmlDoc::EncodeHtmlEntities("\x01", false, false), "\x01");
  EXPECT_EQ(CXmlDoc::EncodeHtmlEntities("a\x80xb", true, false), "ab");  // stray byte and follower
  EXPECT_EQ(CXmlDoc::EncodeHtmlEntities("a\x80", true, false), "a");
  EXPECT_EQ(CXmlDoc::EncodeHtmlEntities("a\xe2\x82", true, false), "a");
  EXPECT_EQ(CXmlDoc::EncodeHtmlEntities("x\r\ny\r", false, false), "x\ny\n");

  EXPECT_EQ(CXmlDoc::DecodeHtmlEntities("&#x41;&#233;", true), "A\xc3\xa9");
  EXPECT_EQ(CXmlDoc::DecodeHtmlEntities("&#xe9;l&#xE8;ve", true), "\xc3\xa9l\xc3\xa8ve");
  EXPECT_EQ(CXmlDoc::DecodeHtmlEntities("&#xD834;", true), "\xed\xa0\xb4");
  EXPECT_EQ(CXmlDoc::DecodeHtmlEntities("&#119655;", true), "\xf0\x9d\x8d\xa7");
  EXPECT_EQ(CXmlDoc::DecodeHtmlEntities("a&nbsp;b", true), "ab");
  // With false, a numeric reference is not decoded but vanishes, while the five named entities in
  // the next row are still decoded.
  EXPECT_EQ(CXmlDoc::DecodeHtmlEntities("&#65;", false), "");
  EXPECT_EQ(CXmlDoc::DecodeHtmlEntities("&lt;&gt;&amp;&apos;&quot;", false), "<>&'\"");
  // Eleven characters before the semicolon are too many for an entity, so only the ampersand goes.
  // With ten, in the next row, the semicolon goes as well.
  EXPECT_EQ(CXmlDoc::DecodeHtmlEntities("&abcdefghijk;x", true), "abcdefghijk;x");
  EXPECT_EQ(CXmlDoc::DecodeHtmlEntities("&abcdefghij;x", true), "abcdefghijx");
  EXPECT_EQ(CXmlDoc::DecodeHtmlEntities("a&bc", true), "abc");
  EXPECT_EQ(CXmlDoc::DecodeHtmlEntities("&#0;x", true), "x");
  EXPECT_EQ(CXmlDoc::DecodeHtmlEntities("plain", true), "plain");
}

TEST(XmlReaderTest, ReadFindsTheElementByItsWholeName) {
  const char* text =
      "<ROMANS><EMPEROR><GIVEN_NAME>Alpha</GIVEN_NAME>        <FAMILY_NAME>Omega</FAMILY_NAME>    \n"
      "<FAMILY>The Romans</FAMILY><CHILD_NAME    >Asterisk</CHILD_NAME    ></EMPEROR></ROMANS>";
  CXmlDoc doc(String(text), nullptr);
  // FAMILY_NAME stands before FAMILY in the text, so a search by prefix would find Omega for
  // FAMILY. CHILD_NAME has blanks before its closing brackets and must still be found.
  const struct {
    const char* name;
    const char* value;
  } cases[] = {{"FAMILY", "The Romans"}, {"FAMILY_NAME", "Omega"}, {"GIVEN_NAME", "Alpha"},
               {"CHILD_NAME", "Asterisk"}, {"MIDDLE_NAME", "dflt"},  {"FAMIL", "dflt"},
               {"F", "dflt"}};
  for (const auto& c : cases) {
    char buffer[1000];
    doc.Read(c.name, "dflt", buffer, sizeof buffer);
    EXPECT_STREQ(buffer, c.value) << c.name;
  }
  CXmlDoc small(String("<F_N>x</F_N><F>y&amp;\nz</F><G/>"), nullptr);
  char buffer[8];
  small.Read("F", "d", buffer, sizeof buffer);
  EXPECT_STREQ(buffer, "y&\rz");
  small.Read("G", "a long default", buffer, sizeof buffer);
  // An empty element gives the default too, here cut to seven characters so that the terminator
  // fits into the eight bytes.
  EXPECT_STREQ(buffer, "a long ");
  small.Read("H", nullptr, buffer, sizeof buffer);
  EXPECT_STREQ(buffer, "");
}

TEST(XmlReaderTest, ReadXmlAndRemoveElement) {
  CXmlDoc doc(String(kSample), nullptr);
  EXPECT_EQ(doc.ReadXml("ROMANS"),
            "<EMPEROR><GIVEN_NAME>Alpha</GIVEN_NAME><FAMILY_NAME>Omega</FAMILY_NAME></EMPEROR>");
  EXPECT_EQ(doc.ReadXml("FAMILY_NAME"), "Omega");
  EXPECT_EQ(doc.ReadXml("NONE"), "");
  EXPECT_TRUE(doc.RemoveElement("GIVEN_NAME"));
  EXPECT_STREQ(doc, "<ROMANS><EMPEROR><FAMILY_NAME>Omega</FAMILY_NAME></EMPEROR></ROMANS>");
  EXPECT_FALSE(doc.RemoveElement("GIVEN_NAME"));
  EXPECT_STREQ(doc, "<ROMANS><EMPEROR><FAMILY_NAME>Omega</FAMILY_NAME></EMPEROR></ROMANS>");
}

TEST(XmlReaderTest, WellFormedCheckIsShallow) {
  // The check is narrower than XML itself: a root written as an empty element, or one holding an
  // element of its own name, is legal XML but expected to fail here. A second element after the
  // root fails too, while blanks around the root do not matter.
  const struct {
    const char* text;
    bool ok;
  } cases[] = {{"<A></A>", true},
               {"    <A></A>   ", true},
               {"<A><B/></A>", true},
               {"<?xml version=\"1.0\"?>\n<A x=\"1\"><B>t</B></A>", true},
               {"<A><A/></A>", false},
               {"<A></A><A/>", false},
               {"<A></A><B/>", false},
               {"<ABCD></ABCD><XYZU/>", false},
               {"     <ABCD>      </ABCD>      <XYZU/>      ", false},
               {"<A/>", false},
               {"<A>", false},
               {"<A><A></A></A>", false},
               {"<?x", false}};
  for (const auto& c : cases) {
    CXmlDoc doc(String(c.text), nullptr);
    EXPECT_EQ(doc.IsWellFormed(), c.ok) << c.text;
  }
}

TEST(XmlReaderTest, LineReaderWalksTags) {
  CXmlDoc doc(String("<A x=\"1\">a &amp; b&foo;\n<B>  \n</B></A>"), nullptr);
  char tag[64], text[64];
  doc.ReadNextLine(tag, text, sizeof tag);
  EXPECT_STREQ(tag, "<A x=\"1\"");
  // The tag above comes without its closing bracket. In the text the known entity is decoded, the
  // unknown foo disappears, and the line feed comes back as a carriage return.
  EXPECT_STREQ(text, "a & b\r");
  doc.ReadNextLine(tag, text, sizeof tag);
  EXPECT_STREQ(tag, "<B");
  EXPECT_STREQ(text, "");
  doc.ReadNextLine(tag, text, sizeof tag);
  EXPECT_STREQ(tag, "</B");
  doc.ReadNextLine(tag, text, sizeof tag);
  EXPECT_STREQ(tag, "</A");
  doc.ReadNextLine(tag, text, sizeof tag);
  EXPECT_STREQ(tag, "");
  doc.ResetNextLine();
  doc.ReadNextLine(tag, text, 4);
  EXPECT_STREQ(tag, "<A ");
}

class FileXmlDocTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkstemp writes the final name over the X characters, so this has to be an array and not a
    // pointer to a literal.
    char name[] = "/tmp/zk7xmlXXXXXX";
    m_fd = mkstemp(name);
    ASSERT_GE(m_fd, 0);
    // The open descriptor keeps the file alive without its name, so nothing stays behind in /tmp
    // even if a test fails.
    unlink(name);
  }
  void TearDown() override { close(m_fd); }
  // What the writer has written since the last call.
  std::string Drain() {
    std::string out;
    char buf[65536];
    ssize_t n;
    // pread takes its position from m_read and leaves the descriptor's own offset alone, so the
    // writer goes on where it stopped.
    while ((n = pread(m_fd, buf, sizeof buf, m_read)) > 0) {
      out.append(buf, static_cast<size_t>(n));
      m_read += n;
    }
    return out;
  }
  int m_fd = -1;
  off_t m_read = 0;
};

TEST_F(FileXmlDocTest, WritesOnlyPastTheThresholdAtElementEnds) {
  CFileXmlDoc doc(m_fd);
  doc.NewElement("R");
  // Inside T this makes 1010 bytes: two blanks of indentation, seven for the tags, 1000 of text
  // and a newline. The loop condition allows for 1011, so no round can end past 65535.
  std::string piece(1000, 'x');
  // Nothing reaches the file while at most 65535 bytes are buffered.
  while (doc.Size() + 1011 <= 65535) {
    EXPECT_TRUE(doc.AddTextElement("T", piece.c_str(), true));
    EXPECT_EQ(doc.BytesWritten(), 0u);
  }
  EXPECT_TRUE(Drain().empty());
  // The element end that passes the threshold hands everything over.
  doc.NewElement("T");
  doc.AddText(piece.c_str(), true);
  // The loop leaves at least 64525 bytes, and with two pieces this element adds 2010, so its end
  // is past 65535 for certain. With one piece the sum could be exactly 65535, which does not pass
  // the threshold.
  doc.AddText(piece.c_str(), true);
  EXPECT_TRUE(doc.EndElement());
  std::string first = Drain();
  EXPECT_GT(first.size(), 65535u);
  EXPECT_EQ(first.substr(first.size() - 5), "</T>\n");
  EXPECT_EQ(doc.BytesWritten(), first.size());
  doc.AddTextElement("T", "z", true);
  EXPECT_TRUE(Drain().empty());
  EXPECT_TRUE(doc.Close());
  std::string rest = Drain();
  EXPECT_EQ(rest, "  <T>z</T>\n</R>\n");
  // Size counts the whole document, including the bytes already handed to the file.
  EXPECT_EQ(doc.Size(), first.size() + rest.size());
}

TEST_F(FileXmlDocTest, ReaderIsAbsentAndFailedWritesAreReported) {
  CFileXmlDoc doc(m_fd);
  doc.AddTextElement("A", "x", true);
  char buffer[8] = "keep";
  doc.Read("A", "d", buffer, sizeof buffer);
  // Unlike CXmlDoc, the file writer does not even store the default, so the buffer keeps its
  // former content.
  EXPECT_STREQ(buffer, "keep");
  EXPECT_EQ(doc.ReadXml("A"), "");
  EXPECT_FALSE(doc.RemoveElement("A"));
  CFileXmlDoc bad(-1);
  bad.NewElement("A");
  EXPECT_FALSE(bad.Close());
  CFileXmlDoc none(0);
  none.NewElement("A");
  // With 0 as the descriptor the element end already fails, although one small element is far
  // below the threshold.
  EXPECT_FALSE(none.EndElement());
}

// A write that fails while the document is being written (here at an
// element end past the threshold) keeps Close from reporting success, even
// when nothing is left to write at the end.
TEST_F(FileXmlDocTest, AnEarlierFailedWriteFailsTheClose) {
  // On Linux this device can be opened for writing, but each write to it fails for lack of space,
  // so the failure comes from the write and not from a bad descriptor.
  int full = open("/dev/full", O_WRONLY);
  if (full < 0) GTEST_SKIP() << "no /dev/full";
  CFileXmlDoc doc(full);
  std::string piece(70000, 'x');
  doc.NewElement("T");
  doc.AddText(piece.c_str(), true);
  EXPECT_FALSE(doc.EndElement());
  EXPECT_FALSE(doc.Close());
  close(full);
}

}  // namespace
