// Token elements that keep their token's value and location until a reader
// asks for slots: every reader (the accessors, the attribute objects, XPath,
// the catalogue check, the XML and later attributes) sees what an element
// built whole shows, after a reparse of the chunk too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/main.h"
#include "model/chunk.h"
#include "model/token.h"
#include "parseinfo/pi_flags.h"
#include "parseinfo/makepit.h"
#include "parseinfo/pi_ids.h"
#include "parseinfo/pit.h"
#include "rusk/rk_xml.h"
#include "xpath/xpath_items.h"
#include "xpath/xpath_object.h"
#include "xspecs/xspecs_pit.h"

using namespace ZK7NS;

namespace {

// A script's first chunk of a language, made through the entry points.
struct ScriptChunk {
  void* shell;
  void* list;
  Chunk* chunk;
  ScriptChunk(unsigned int language, const char* text) {
    shell = reinterpret_cast<void*>(ZK7Proc8(5005, nullptr, language, 0));
    list = reinterpret_cast<void*>(ZK7Proc8(5117, shell, reinterpret_cast<long>(text), 0));
    chunk = reinterpret_cast<Chunk*>(ZK7Proc8(5201, list, 0, 0));
  }
  ~ScriptChunk() {
    ZK7Proc8(5202, list, 0, 0);
    ZK7Proc8(5101, shell, 0, 0);
  }
  // The chunk's cached tree of the version and flags.
  Pit* tree(unsigned int version, unsigned long flags) {
    if (chunk == nullptr) return nullptr;
    ZK7Proc8(5312, chunk, version, 0);
    if (!chunk->GetOrCreatePIT(version, flags)) return nullptr;
    return chunk->GetCurrentPIT();
  }
};

std::vector<PiElem*> tokens_of(Pit* pit) {
  std::vector<PiElem*> r;
  for (PiElem* e = pit != nullptr ? pit->GetRoot() : nullptr; e != nullptr; e = e->GetNextElement())
    if (e->GetID() == PIE_TOKEN) r.push_back(e);
  return r;
}

bool all_kept(const std::vector<PiElem*>& tokens) {
  for (const PiElem* e : tokens)
    if (e->KeptToken() == nullptr) return false;
  return !tokens.empty();
}

std::string xml_of(Pit* pit) {
  ZK7NSRK::CXmlDoc doc;
  pit->GenerateXML(doc);
  return static_cast<const char*>(doc);
}

int quiet_messages(const void*, const void*, unsigned int) { return 6; }

const char kScript[] = "select a, 'it''s', \"Q\" + 12 from t where x = 'q' -- c\n  and y <> '<&>';";

// Each value, read through the accessors of a kept element, is the text at
// its offset and of its size; the line and column agree with the offset
// (the script is ASCII); a category is there when asked for and the token
// has one (most have).
TEST(KeptTokenElements, AccessorsReadTheTokensValues) {
  struct Case {
    unsigned long flags;
    bool cat;
  } cases[] = {{DATA_TOKENS | LANGUAGE_TOKENS, false},
               {DATA_TOKENS | LANGUAGE_TOKENS | COMMENTS, false},
               {DATA_TOKENS | LANGUAGE_TOKENS | TOKEN_CAT, true}};
  const std::string text = kScript;
  for (const Case& c : cases) {
    ScriptChunk s(10, kScript);
    std::vector<PiElem*> tokens = tokens_of(s.tree(32, c.flags));
    ASSERT_TRUE(all_kept(tokens)) << c.flags;
    // The count needs no slots.
    std::vector<unsigned int> counts;
    unsigned int with_cat = 0;
    for (PiElem* e : tokens) {
      counts.push_back(e->GetChildAttributeCount());
      with_cat += counts.back() == 6 ? 1 : 0;
      EXPECT_EQ(counts.back(), c.cat ? counts.back() : 5u);
    }
    EXPECT_EQ(with_cat > tokens.size() / 2, c.cat);
    ASSERT_TRUE(all_kept(tokens));
    for (size_t i = 0; i < tokens.size(); ++i) {
      PiElem* e = tokens[i];
      String value = e->GetAttributeTextValueByID(PIA_value);
      int line = e->GetAttributeIntegerValueByID(PIA_line);
      int col = e->GetAttributeIntegerValueByID(PIA_col);
      int size = e->GetAttributeIntegerValueByID(PIA_size);
      int offset = e->GetAttributeIntegerValueByID(PIA_offset);
      EXPECT_EQ(e->KeptToken(), nullptr);
      ASSERT_GE(offset, 0);
      EXPECT_EQ(std::string(static_cast<const char*>(value)), text.substr(offset, size));
      const size_t lf = text.find('\n');
      const bool second = static_cast<size_t>(offset) > lf;
      EXPECT_EQ(line, second ? 2 : 1) << value;
      EXPECT_EQ(col, offset - (second ? static_cast<int>(lf) + 1 : 0) + 1) << value;
      EXPECT_EQ(e->GetAttributeTextValueByID(PIA_cat).IsEmpty(), counts[i] == 5) << value;
      // The slots are the value, the location and the category, in order.
      ASSERT_EQ(e->GetSlotCount(), counts[i]);
      EXPECT_EQ(e->GetSlots()[0].m_id, PIA_value);
      EXPECT_EQ(e->GetSlots()[4].m_id, PIA_offset);
    }
  }
}

// The XML of a tree of kept elements equals that of the same tree once all
// have slots, and the attribute objects read the same values.
TEST(KeptTokenElements, XmlAndAttributeObjectsAsBuiltWhole) {
  const std::string long_literal = "select '" + std::string(1030, 'v') + "''<>' || '" + std::string(1018, 'w') +
                                   "&' from t;";
  // Locations around 10^4 and 10^5, on lines past 10^4.
  const std::string far = std::string(9990, ' ') + "select a, bb from t where x = 1;";
  const std::string farther = std::string(99990, '\n') + "select a, bb from t where x = 123456789;";
  struct Case {
    unsigned int language;
    const char* script;
    unsigned long flags;
  } cases[] = {
      {10, kScript, DATA_TOKENS | LANGUAGE_TOKENS},
      {10, kScript, DATA_TOKENS | LANGUAGE_TOKENS | TOKEN_CAT | COMMENTS},
      {30, "select `a b`, 'x\\'y', 0x1F from t where c = \"long text that runs past thirty-two bytes\";",
       DATA_TOKENS | LANGUAGE_TOKENS | TOKEN_CAT},
      {20, "select [a], N'\xc3\xa9t\xc3\xa9' from t\r\nwhere x = 1", DATA_TOKENS | LANGUAGE_TOKENS},
      // Values over lines (LF, CR LF, a lone CR, a tab), with entities, past
      // the length written with entities in one go.
      {10, "select 'a\nb&\"c\"', 'x\r\ny', 'p\rq', 'tab\there' from t;", DATA_TOKENS | LANGUAGE_TOKENS},
      {10, long_literal.c_str(), DATA_TOKENS | LANGUAGE_TOKENS | COMMENTS},
      // Quotes and entities around the sixteen-byte steps of a value longer
      // than thirty-two bytes.
      {10, "select 'abcdefghijklmn''opqrstu''vwxyz0123456<>&' from t where c = 'x''''y';",
       DATA_TOKENS | LANGUAGE_TOKENS},
      {10, far.c_str(), DATA_TOKENS | LANGUAGE_TOKENS},
      {10, farther.c_str(), DATA_TOKENS | LANGUAGE_TOKENS},
  };
  for (const Case& c : cases) {
    ScriptChunk s(c.language, c.script);
    Pit* pit = s.tree(32, c.flags);
    ASSERT_NE(pit, nullptr);
    std::vector<PiElem*> tokens = tokens_of(pit);
    ASSERT_TRUE(all_kept(tokens)) << c.script;
    const std::string kept = xml_of(pit);
    EXPECT_NE(kept.find("<TOKEN value=\""), std::string::npos);
    if (c.script == far.c_str())
      EXPECT_NE(kept.find("value=\"bb\" line=\"1\" col=\"10001\" size=\"2\" offset=\"10000\""), std::string::npos);
    if (c.script == farther.c_str())
      EXPECT_NE(kept.find("value=\"bb\" line=\"99991\" col=\"11\" size=\"2\" offset=\"100000\""),
                std::string::npos);
    // Half of them with slots, then all with attribute objects.
    for (size_t i = 0; i < tokens.size(); i += 2) tokens[i]->ReadySlots();
    EXPECT_EQ(xml_of(pit), kept) << c.script;
    for (PiElem* e : tokens) {
      PiAttr* a = e->GetFirstAttribute();
      ASSERT_NE(a, nullptr);
      EXPECT_EQ(a->GetID(), PIA_value);
      EXPECT_EQ(a->GetValueAsString(), e->GetAttributeTextValueByID(PIA_value));
    }
    EXPECT_EQ(xml_of(pit), kept) << c.script;
  }
}

// XPath reads the values of kept elements; the catalogue check accepts the
// tree; an attribute added to a kept element after moving into it follows
// its token attributes.
TEST(KeptTokenElements, XPathCatalogueAndLaterAttributes) {
  ScriptChunk s(10, kScript);
  const unsigned long flags = DATA_TOKENS | LANGUAGE_TOKENS;
  Pit* pit = s.tree(32, flags);
  ASSERT_TRUE(all_kept(tokens_of(pit)));
  // The values in the iterator's order, on kept elements and again once
  // all have slots; the same values as the accessors give (iterators go
  // with the chunk).
  auto xpath_values = [&s]() {
    XPathIter* it = new XPathIter("//TOKEN/@value", s.chunk, nullptr);
    std::vector<std::string> values;
    for (PiItem* item = it->GetFirstPiItem(); item != nullptr; item = it->GetNextPiItem())
      values.push_back(item->GetStringValue(0));
    return values;
  };
  std::vector<std::string> values = xpath_values();
  std::vector<std::string> want;
  for (PiElem* e : tokens_of(pit)) want.push_back(static_cast<const char*>(e->GetAttributeTextValueByID(PIA_value)));
  EXPECT_EQ(xpath_values(), values);
  ASSERT_GE(want.size(), 4u);
  EXPECT_EQ(want[3], "'it''s'");
  EXPECT_EQ(want.back(), "'<&>'");
  std::sort(values.begin(), values.end());
  std::sort(want.begin(), want.end());
  EXPECT_EQ(values, want);

  ScriptChunk v(10, kScript);
  Pit* checked = v.tree(32, flags);
  ASSERT_TRUE(all_kept(tokens_of(checked)));
  EXPECT_TRUE(ValidateParseInfoTree(*checked, 10, 32));
  EXPECT_EQ(xml_of(checked).find("***"), std::string::npos);

  ScriptChunk m(10, "select a from t;");
  Pit* tree = m.tree(32, flags);
  std::vector<PiElem*> tokens = tokens_of(tree);
  ASSERT_TRUE(all_kept(tokens));
  tree->MoveCurrent(tokens[1]);
  EXPECT_EQ(tokens[1]->KeptToken(), nullptr);
  tree->AddAttribute(PIA_name, "n");
  tree->EndElement();
  EXPECT_NE(xml_of(tree).find("<TOKEN value=\"a\" line=\"1\" col=\"8\" size=\"1\" offset=\"7\" name=\"n\" />"),
            std::string::npos)
      << xml_of(tree);
}

// A chunk reparsed after its tree was cached: the cached tree still reads
// and writes what it did, and a tree made after the reparse is the same.
TEST(KeptTokenElements, CachedTreeAfterAReparse) {
  const unsigned long flags = DATA_TOKENS | LANGUAGE_TOKENS | TOKEN_CAT;
  ScriptChunk s(10, kScript);
  Pit* pit = s.tree(32, flags);
  ASSERT_TRUE(all_kept(tokens_of(pit)));
  const std::string before = xml_of(pit);
  s.chunk->m_state.Invalidate();
  ASSERT_TRUE(s.chunk->ParseChunk(true));
  EXPECT_EQ(s.tree(32, flags), pit);
  EXPECT_EQ(xml_of(pit), before);
  std::vector<PiElem*> tokens = tokens_of(pit);
  ASSERT_TRUE(all_kept(tokens));
  EXPECT_STREQ(static_cast<const char*>(tokens.back()->GetAttributeTextValueByID(PIA_value)), "'<&>'");
  EXPECT_EQ(tokens.back()->GetAttributeIntegerValueByID(PIA_offset),
            static_cast<int>(std::string(kScript).find("'<&>'")));
  Pit* fresh = s.chunk->CreatePIT(32, flags);
  EXPECT_EQ(xml_of(fresh), before);
}

// While the runtime checker watches, token elements are objects of their
// own with attribute objects, never kept; the XML is the same.
TEST(KeptTokenElements, WatchedTreesBuildTokenElementsWhole) {
  const unsigned long flags = DATA_TOKENS | LANGUAGE_TOKENS | TOKEN_CAT;
  std::string plain;
  {
    ScriptChunk s(10, kScript);
    plain = xml_of(s.tree(32, flags));
  }
  ZK7Proc8(5046, nullptr, reinterpret_cast<long>(&quiet_messages), 0);
  ZK7Proc8(5021, nullptr, 0, 1);
  {
    ScriptChunk s(10, kScript);
    Pit* pit = s.tree(32, flags);
    std::vector<PiElem*> tokens = tokens_of(pit);
    ASSERT_FALSE(tokens.empty());
    for (PiElem* e : tokens) {
      EXPECT_EQ(e->KeptToken(), nullptr);
      EXPECT_TRUE(e->HasAttributeObjects());
    }
    EXPECT_EQ(xml_of(pit), plain);
  }
  ZK7Proc8(5021, nullptr, 0, 0);
  ZK7Proc8(5046, nullptr, 0, 0);
}

// Token values to escape at every place of the windows the writer scans
// (sixteen bytes each), one special byte after another, past thirty-two
// bytes, with bytes that go through the document's escaping (a control
// byte, a CR LF, UTF-8 bytes in 8-bit text): a kept token element writes
// what the element built whole writes.
TEST(KeptTokenElements, ValuesToEscapeAreWrittenAsWhenBuiltWhole) {
  const std::string x14(14, 'x'), x15(15, 'x'), x16(16, 'x'), x30(30, 'x'), x31(31, 'x');
  const std::vector<std::string> literals = {
      "'&'", "'<>'", "'a\"b'", "'it''s'", "'" + x15 + "&'", "'" + x16 + "<'", "'" + x15 + "''" + x16 + "&&'",
      "'" + x31 + "\"'", "'" + x31 + "<" + x31 + ">" + x31 + "'", "'a\tb\nc'", "'a\r\nb'", "'a\x01" "b'",
      "'\xc3\xa9&'", "'''" + x16 + "'''",
      // Quoted values with nothing to escape inside, at and past each window's end.
      "''", "'a'", "\"Q\"", "'" + x14 + "'", "'" + x15 + "'", "'" + x16 + "'", "'" + x30 + "'", "'" + x31 + "'",
      "'" + x14 + "\xc3\xa9'", "'" + x15 + "\"" + x14 + "'",
  };
  const unsigned long flag_sets[] = {DATA_TOKENS | LANGUAGE_TOKENS, DATA_TOKENS | LANGUAGE_TOKENS | TOKEN_CAT};
  for (const std::string& literal : literals)
    for (unsigned long flags : flag_sets) {
      const std::string script = "select " + literal + ", b from t where c = " + literal + ";";
      std::string kept;
      {
        ScriptChunk s(10, script.c_str());
        Pit* pit = s.tree(32, flags);
        ASSERT_TRUE(all_kept(tokens_of(pit))) << literal;
        kept = xml_of(pit);
      }
      ZK7Proc8(5046, nullptr, reinterpret_cast<long>(&quiet_messages), 0);
      ZK7Proc8(5021, nullptr, 0, 1);
      {
        ScriptChunk s(10, script.c_str());
        Pit* pit = s.tree(32, flags);
        for (PiElem* e : tokens_of(pit)) EXPECT_EQ(e->KeptToken(), nullptr);
        EXPECT_EQ(kept, xml_of(pit)) << literal << " " << flags;
      }
      ZK7Proc8(5021, nullptr, 0, 0);
      ZK7Proc8(5046, nullptr, 0, 0);
    }
}

// The tokens of a refused chunk without a statement tree (written after the
// chunk's element opens) are kept elements as a tree's are, with the same
// flags read, and write what elements built whole write.
TEST(KeptTokenElements, RefusedChunkTokensAreKept) {
  struct Case {
    unsigned int language;
    const char* script;
    unsigned long flags;
  } cases[] = {
      {40, "CREATE TABLE t (id INT NOT NULL AUTO_INCREMENT, note VARCHAR(40) DEFAULT 'a''b<');",
       DATA_TOKENS | LANGUAGE_TOKENS},
      {40, "CREATE TABLE t (id INT NOT NULL AUTO_INCREMENT, note VARCHAR(40) DEFAULT 'a''b<');",
       DATA_TOKENS | LANGUAGE_TOKENS | TOKEN_CAT | COMMENTS},
      {40, "CREATE TABLE t (id INT NOT NULL AUTO_INCREMENT, note VARCHAR(40) DEFAULT 'a''b<');", LANGUAGE_TOKENS},
      {40, "CREATE TABLE t (id INT NOT NULL AUTO_INCREMENT, note VARCHAR(40) DEFAULT 'a''b<');", DATA_TOKENS},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    SCOPED_TRACE(c.flags);
    std::string kept;
    {
      ScriptChunk s(c.language, c.script);
      Pit* pit = s.tree(32, c.flags);
      ASSERT_NE(pit, nullptr);
      // No statement tree: every token is written after it.
      ASSERT_EQ(s.chunk->m_root, nullptr);
      std::vector<PiElem*> tokens = tokens_of(pit);
      ASSERT_GT(tokens.size(), 2u);
      for (PiElem* e : tokens) EXPECT_NE(e->KeptToken(), nullptr);
      kept = xml_of(pit);
    }
    ZK7Proc8(5046, nullptr, reinterpret_cast<long>(&quiet_messages), 0);
    ZK7Proc8(5021, nullptr, 0, 1);
    {
      ScriptChunk s(c.language, c.script);
      Pit* pit = s.tree(32, c.flags);
      ASSERT_NE(pit, nullptr);
      for (PiElem* e : tokens_of(pit)) EXPECT_EQ(e->KeptToken(), nullptr);
      EXPECT_EQ(xml_of(pit), kept);
    }
    ZK7Proc8(5021, nullptr, 0, 0);
    ZK7Proc8(5046, nullptr, 0, 0);
  }
}

// Usual tokens in a row, in a tree made to be written once, are kept as one
// run element: written as the kept elements of an ordinary tree (with and
// without indentation and comments, a comment and the run's `last` token
// outside it, an element after it), and made those elements in their place
// on a reader's way (a lookup while building, the tree staying whole after
// it was written, the call made before going down the last elements).
TEST(KeptTokenElements, RunsOfATreeWrittenOnce) {
  enum Reader { kNone, kLookupWhileBuilding, kStaysWhole, kExpandCall };
  const char script[] = "select a, b, 'q''r' /* c */ , c + 12 from t where x < 3 and y = 'a<b';";
  const unsigned long flag_sets[] = {DATA_TOKENS | LANGUAGE_TOKENS, DATA_TOKENS | LANGUAGE_TOKENS | COMMENTS};
  const bool suppressed = ZK7NSRK::CXmlDoc::IndentationSuppressed();
  for (bool indent : {false, true})
    for (unsigned long flags : flag_sets)
      for (Reader reader : {kNone, kLookupWhileBuilding, kStaysWhole, kExpandCall}) {
        SCOPED_TRACE(std::to_string(indent) + " " + std::to_string(flags) + " " + std::to_string(reader));
        ZK7NSRK::CXmlDoc::SuppressIndentation(!indent);
        ScriptChunk s(10, script);
        ASSERT_NE(s.chunk, nullptr);
        ASSERT_TRUE(s.chunk->ParseChunk(true));
        const Node* node = s.chunk->m_root;
        const Token* first = s.chunk->m_tokens.GetFirst();
        ASSERT_NE(first, nullptr);
        // The third token ends the first run (written alone).
        const Token* third = first->GetNextToken()->GetNextToken();
        Pit* plain = Pit::Make(s.chunk, 32, flags);
        Pit* once = Pit::MakeForXml(s.chunk, 32, flags);
        ASSERT_TRUE(once->OnScratch());
        unsigned int runs = 0;
        for (Pit* pit : {plain, once}) {
          const bool held = pit->HoldWriteState(flags, 32);
          pit->NewElement(PIE_CHUNK, nullptr);
          pit->NewElement(PIE_SELECT, node);
          TokenRunPIT(*pit, first, third, node);
          pit->NewElement(PIE_TEXT, nullptr);
          pit->EndElement();
          if (pit == once && reader == kLookupWhileBuilding) EXPECT_TRUE(pit->IsPresent(PIE_TOKEN));
          if (pit == once && reader == kExpandCall) pit->ExpandTokenRuns();
          TokenRunPIT(*pit, third->GetNextToken(), nullptr, node);
          if (pit == once)
            for (PiElem* e = pit->GetRoot(); e != nullptr; e = e->GetNextElement())
              runs += e->GetSlotCount() == PiElem::kTokenRunSlots ? 1 : 0;
          pit->EndElement();
          if (reader == kStaysWhole) pit->GetCurrent()->Msg("note %d", 1);
          pit->EndElement();
          pit->ReleaseWriteState(held);
        }
        // Runs before the third token, up to the comment and after it;
        // after a lookup (the index made) none more, after the call the
        // two later ones.
        EXPECT_EQ(runs, reader == kLookupWhileBuilding ? 0u : reader == kExpandCall ? 2u : 3u);
        const std::string want = xml_of(plain);
        EXPECT_NE(want.find("value=\"&apos;a&lt;b&apos;\""), std::string::npos);
        EXPECT_EQ(xml_of(once), want);
        EXPECT_EQ(once->Hollow(), reader != kStaysWhole);
        if (reader == kStaysWhole) {
          // The runs made their elements: the tokens, in order, with the
          // values of the ordinary tree's.
          std::vector<PiElem*> kept = tokens_of(once), built = tokens_of(plain);
          ASSERT_EQ(kept.size(), built.size());
          for (size_t i = 0; i < kept.size(); ++i) {
            EXPECT_EQ(kept[i]->GetSlotCount(), built[i]->GetSlotCount()) << i;
            EXPECT_EQ(kept[i]->GetAttributeTextValueByID(PIA_value), built[i]->GetAttributeTextValueByID(PIA_value))
                << i;
            EXPECT_EQ(kept[i]->GetAttributeIntegerValueByID(PIA_offset),
                      built[i]->GetAttributeIntegerValueByID(PIA_offset))
                << i;
          }
          EXPECT_EQ(once->GetFirstWithID(PIE_TOKEN), kept.front());
          EXPECT_EQ(xml_of(once), xml_of(plain));
        }
        Pit::Release(once);
        Pit::Release(plain);
      }
  ZK7NSRK::CXmlDoc::SuppressIndentation(suppressed);
}

// While the runtime checker watches, a tree without token output (the
// elements and attributes the walk makes without a call when the storage
// has room) has every element an object of its own with attribute objects
// from the start; the XML is that of an unwatched tree.
TEST(KeptTokenElements, WatchedTreesBuildNodeElementsWhole) {
  const unsigned long kFlags[] = {0, NODE_LOCATION, NODE_LOCATION | WITH_UNDELIMITED_VALUES};
  for (unsigned long flags : kFlags) {
    SCOPED_TRACE(flags);
    std::string plain;
    {
      ScriptChunk s(10, kScript);
      plain = xml_of(s.tree(32, flags));
    }
    ZK7Proc8(5046, nullptr, reinterpret_cast<long>(&quiet_messages), 0);
    ZK7Proc8(5021, nullptr, 0, 1);
    {
      ScriptChunk s(10, kScript);
      Pit* pit = s.tree(32, flags);
      ASSERT_NE(pit, nullptr);
      unsigned int elements = 0;
      for (PiElem* e = pit->GetRoot(); e != nullptr; e = e->GetNextElement(), ++elements)
        EXPECT_TRUE(e->HasAttributeObjects()) << e->GetID();
      EXPECT_GT(elements, 3u);
      EXPECT_EQ(xml_of(pit), plain);
    }
    ZK7Proc8(5021, nullptr, 0, 0);
    ZK7Proc8(5046, nullptr, 0, 0);
  }
}

}  // namespace
