// String XML helpers and regular-expression search and replace.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rusk/rk_regexp.h"
#include "rusk/rk_string.h"

using namespace ZK7NSRK;

namespace {

// Checks XML escaping, lookup and colouring on strings, and regular-expression search and replace,
// against fixed results. DecodedXML and its like return a new string, while EncodeAsXMLElement,
// RemoveTopXMLElement and the replace calls change the string they are called on. GetAllMatchesRE
// hands over a list that the caller must delete. Items copies the texts out and deletes the list,
// so the list must not be null or be used afterwards.
std::vector<std::string> Items(DLList<String>* list) {
  std::vector<std::string> v;
  for (String* s = list->GetFirst(); s != nullptr; s = list->GetNext()) v.push_back(s->data());
  delete list;
  return v;
}

TEST(StringXml, EscapingRoundTrips) {
  EXPECT_EQ(String("hello").DecodedXML(true), "hello");
  EXPECT_EQ(String("&#xe9;l&#xE8;ve").DecodedXML(true), "\xC3\xA9l\xC3\xA8ve");
  EXPECT_EQ(String("&#233;l&#232;ve").DecodedXML(true), "\xC3\xA9l\xC3\xA8ve");
  // A lone surrogate is not refused but becomes its three-byte form.
  EXPECT_EQ(String("&#xD834;").DecodedXML(true), "\xED\xA0\xB4");
  EXPECT_EQ(String("&#x1D367;").DecodedXML(true), "\xF0\x9D\x8D\xA7");
  EXPECT_EQ(String("&#119655;").DecodedXML(true), "\xF0\x9D\x8D\xA7");
  // With true, characters beyond ASCII become decimal references; with false, as further down,
  // their bytes pass through.
  EXPECT_EQ(String("\xC3\xA9l\xC3\xA8ve").EncodedAsXMLAttr(true), "&#233;l&#232;ve");
  EXPECT_EQ(String("\xF0\x9D\x8D\xA7").EncodedAsXMLAttr(true), "&#119655;");
  EXPECT_EQ(String("hello").EncodedAsXMLAttr(false), "hello");
  EXPECT_EQ(String("\xC3\x83\xC2\xA9").EncodedAsXMLAttr(false), "\xC3\x83\xC2\xA9");
  EXPECT_EQ(String("a<\"b\">&'").EncodedAsXMLAttr(false), "a&lt;&quot;b&quot;&gt;&amp;&apos;");
  // The element form leaves both kinds of quote alone, unlike the attribute form above.
  EXPECT_EQ(String("a<\"b\">&'").EncodedAsXMLElement(false), "a&lt;\"b\"&gt;&amp;'");
  EXPECT_EQ(String("").EncodedAsXMLAttr(true), "");
  String s("x < y");
  s.EncodeAsXMLElement(false);
  EXPECT_EQ(s, "x &lt; y");
  s.DecodeXML(false);
  EXPECT_EQ(s, "x < y");
}

TEST(StringXml, GrabElementAndAttribute) {
  String doc("<a><b>x &amp; y</b></a>");
  EXPECT_EQ(doc.GrabXMLElement("b", 0), "x & y");
  EXPECT_EQ(doc.GrabXMLElement("c", 0), "");
  // The tag <b> starts at offset 3, so a search from 5 misses it.
  EXPECT_EQ(doc.GrabXMLElement("b", 5), "");
  // Known references are decoded, and the unknown one is dropped whole.
  EXPECT_EQ(String("<n>&#65;&lt;&bogus;z").GrabXMLElement("n", 0), "A<z");
  String e("<e k=\"1\" v='a&lt;b'/>");
  EXPECT_EQ(e.GrabXMLAttribute("v", 0), "a<b");
  EXPECT_EQ(e.GrabXMLAttribute("k", 0), "1");
  // A value without quotes is not recognised.
  EXPECT_EQ(String("<e v=1/>").GrabXMLAttribute("v", 0), "");
  // A value whose closing quote is missing runs to the end of the text and is still decoded.
  EXPECT_EQ(String("<e v='x&quot;").GrabXMLAttribute("v", 0), "x\"");
  EXPECT_EQ(String().GrabXMLAttribute("v", 0), "");
}

TEST(StringXml, RemoveTopElement) {
  String a("<a>text</a>");
  a.RemoveTopXMLElement();
  EXPECT_EQ(a, "text");
  // Without a complete opening tag the text stays as it is, as for ">x" below.
  String b("abc");
  b.RemoveTopXMLElement();
  EXPECT_EQ(b, "abc");
  String c(">x");
  c.RemoveTopXMLElement();
  EXPECT_EQ(c, ">x");
  // With no closing tag nothing is kept, not even the content.
  String d("<a>x");
  d.RemoveTopXMLElement();
  EXPECT_EQ(d, "");
}

TEST(StringXml, ColouredHtml) {
  // The black font of the attribute value is nested inside the navy font that colours the equals
  // sign and both quotes.
  std::string expected =
      "<font color=\"navy\">&lt;</font><font color=\"blue\">a</font> <font color=\"red\">x</font>"
      "<font color=\"navy\">=\"<font color=\"black\">1</font>\"</font><font color=\"navy\">&gt;</font>"
      "<font color=\"black\">t</font><font color=\"navy\">&lt;/</font><font color=\"blue\">a</font>"
      "<font color=\"navy\">&gt;</font>";
  EXPECT_EQ(std::string(String("<a x=\"1\">t</a>").XML2ColouredHTML(false).data()), expected);
  EXPECT_EQ(String().XML2ColouredHTML(false), "");
  std::string pi = String("<?xml v?><b/>").XML2ColouredHTML(false).data();
  EXPECT_EQ(pi,
            "<font color=\"navy\">&lt;?xml v?&gt;</font><font color=\"navy\">&lt;</font>"
            "<font color=\"blue\">b</font><font color=\"navy\">/&gt;</font>");
  // Content left open at the end stays open.
  EXPECT_EQ(std::string(String("tail").XML2ColouredHTML(false).data()), "<font color=\"black\">tail");
}

TEST(StringRegexp, ReplaceAll) {
  String s("abbcb");
  // Each run is one match: "bb" and "b" give two replacements, not three.
  EXPECT_TRUE(s.ReplaceAllRE("b+", "X"));
  EXPECT_EQ(s, "aXcX");
  String n("abbcb");
  EXPECT_FALSE(n.ReplaceAllRE("z+", "X"));
  EXPECT_EQ(n, "abbcb");
  String bad("abc");
  EXPECT_FALSE(bad.ReplaceAllRE("(b", "X"));
  EXPECT_FALSE(String().ReplaceAllRE("b", "X"));
}

TEST(StringRegexp, GroupReplacementsAndReferences) {
  String s("key=value; k2=v2");
  // After the pattern come the replacement for the whole match and then one for each group. A null
  // leaves its part alone, so the key stays, and \2 inserts the text of group 2.
  EXPECT_TRUE(s.ReplaceAllRE("([a-z0-9]+)=([a-z0-9]+)", nullptr, nullptr, "<\\2>"));
  EXPECT_EQ(s, "key=<value>; k2=<v2>");
  String t("a-b");
  EXPECT_TRUE(t.ReplaceAllRE("(a)-(b)", "\\2+\\1"));
  EXPECT_EQ(t, "b+a");
  String both("ab");
  EXPECT_FALSE(both.ReplaceAllRE("(a)", "x", "y"));  // r0 with a group replacement
  EXPECT_EQ(both, "ab");
}

TEST(StringRegexp, ReplaceFirstOnlyAndCompiledForm) {
  String s("a1b2c3");
  EXPECT_TRUE(s.ReplaceFirstOnlyRE("[0-9]", "#"));
  EXPECT_EQ(s, "a#b2c3");
  Regexp re;
  ASSERT_TRUE(re.Compile("[0-9]"));
  EXPECT_TRUE(s.ReplaceAllRE(re, "#"));
  EXPECT_EQ(s, "a#b#c#");
  Regexp none;
  EXPECT_FALSE(s.ReplaceAllRE(none, "#"));
  EXPECT_FALSE(s.ReplaceFirstOnlyRE(static_cast<const char*>(nullptr), "#"));
}

TEST(StringRegexp, EmptyMatchesDoNotLoop) {
  String s("abc");
  // The pattern matches the empty text at 'a', so the search must step on by itself or it would
  // never end.
  EXPECT_TRUE(s.ReplaceAllRE("x*", "-"));
  EXPECT_EQ(s.Tally('-') > 0, true);
  EXPECT_TRUE(s.BeginsWith("-a"));
  DLList<String>* l = String("abc").GetAllMatchesRE("x*");
  ASSERT_NE(l, nullptr);
  // "abc" has four places for an empty match: before each letter and at the end.
  EXPECT_LE(l->GetCount(), 4u);
  delete l;
}

TEST(StringRegexp, Matches) {
  // With a group in the pattern the group's text is returned, otherwise the whole match.
  EXPECT_EQ(String("xabbcx").GetFirstMatchRE("a(b+)c"), "bb");
  EXPECT_EQ(String("xabbcx").GetFirstMatchRE("b+"), "bb");
  EXPECT_EQ(String("xyz").GetFirstMatchRE("b+"), "");
  EXPECT_EQ(String("xyz").GetFirstMatchRE("(b"), "");
  EXPECT_EQ(Items(String("a1 b22 c333").GetAllMatchesRE("[a-z]([0-9]+)")),
            std::vector<std::string>({"1", "22", "333"}));
  EXPECT_EQ(Items(String("aXbXc").GetAllMatchesRE("X")), std::vector<std::string>({"X", "X"}));
  EXPECT_EQ(String("abc").GetAllMatchesRE("(b"), nullptr);
  // An empty string gives an empty list even for a pattern that does not compile, so a list that
  // is not null does not prove the pattern good.
  DLList<String>* empty = String().GetAllMatchesRE("(b");
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->GetCount(), 0u);
  delete empty;
  Regexp none;
  EXPECT_EQ(String("abc").GetAllMatchesRE(none), nullptr);
}

}  // namespace
