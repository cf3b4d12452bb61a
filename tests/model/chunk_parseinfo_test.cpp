// Chunk parse info: trees cached per version and flags, the root and chunk
// elements and the messages element.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include <unistd.h>

#include "fake_parsers.h"
#include "model/chunk.h"
#include "model/chunklist.h"
#include "model/message.h"
#include "parseinfo/pit.h"
#include "model/shell.h"

using namespace ZK7NS;

namespace {

struct Fixture {
  zk7test::FakeParserScope parsers;
  Shell shell;
  ChunkList* list;
  Chunk* chunk;
  Fixture(unsigned int language, const char* script) : shell(language, false) {
    list = shell.SeparateChunks(0, script, 0);
    chunk = list->GetFirstChunk();
  }
  ~Fixture() { list->Delete(); }
  std::string xml(unsigned long flags) { return static_cast<const char*>(chunk->GetParseInfoXml(flags, 0)); }
};

TEST(ChunkParseInfo, VersionZeroGivesNothing) {
  Fixture f(20, "select 1;");
  EXPECT_FALSE(f.chunk->GetOrCreatePIT(0, 0));
  EXPECT_EQ(f.xml(0), "");
  EXPECT_EQ(f.chunk->GetPITRootElement(0), nullptr);
  EXPECT_EQ(f.chunk->GetPITCount(), 0u);
}

// The root's flags: "0x" and at least eight lower-case hexadecimal digits,
// more when the flags need them.
TEST(ChunkParseInfo, FlagsInAtLeastEightDigits) {
  const struct {
    unsigned long flags;
    const char* text;
  } kCases[] = {
      {0, "flags=\"0x00000000\""},
      {0x40, "flags=\"0x00000040\""},
      {0x07000000, "flags=\"0x07000000\""},
      {0x80000040ul, "flags=\"0x80000040\""},
      {0x100000040ul, "flags=\"0x100000040\""},
      {0x2300000040ul, "flags=\"0x2300000040\""},
  };
  for (const auto& c : kCases) {
    Fixture f(20, "select 1;");
    f.list->SetDefaultParseInfoVersion(31);
    std::string xml = f.xml(c.flags);
    EXPECT_NE(xml.find(c.text), std::string::npos) << c.text << "\n" << xml;
  }
}

TEST(ChunkParseInfo, OneTreePerVersionAndFlags) {
  Fixture f(20, "select 1;");
  f.list->SetDefaultParseInfoVersion(31);
  std::string first = f.xml(0);
  EXPECT_NE(first.find("<PARSEINFO language=\"tsql\" version=\"31\" parser=\"5.182\" flags=\"0x00000000\" "
                       "source_encoding=\"8-bit\""),
            std::string::npos)
      << first;
  EXPECT_NE(first.find("<CHUNK status=\"ok\" type=\"Unknown\" content=\"Unknown\" line=\"1\" col=\"1\" "
                       "size=\"9\" offset=\"0\""),
            std::string::npos)
      << first;
  f.xml(0);
  EXPECT_EQ(f.chunk->GetPITCount(), 1u);
  f.xml(0x40);
  EXPECT_EQ(f.chunk->GetPITCount(), 2u);
  Pit* second = f.chunk->GetCurrentPIT();
  f.xml(0);
  EXPECT_NE(f.chunk->GetCurrentPIT(), second);
  EXPECT_EQ(f.chunk->GetPITCount(), 2u);
  // Version 32 writes no content attribute outside Oracle SQL*Plus chunks.
  f.chunk->SetOverridingParseInfoVersion(32);
  EXPECT_EQ(f.xml(0).find("content="), std::string::npos);
}

// A host keeps the text it was handed: each width has its own copy, kept by
// the chunk in the same place from one read to the next.
TEST(ChunkParseInfo, XmlOfEachWidthStaysWithTheChunk) {
  Fixture f(20, "select 1;");
  f.list->SetDefaultParseInfoVersion(31);
  const String& eight = f.chunk->GetParseInfoXml(0, 0);
  std::string text = static_cast<const char*>(eight);
  ASSERT_FALSE(text.empty());
  for (int width : {16, 32}) {
    const String& wide = f.chunk->GetParseInfoXml(0, width);
    bool error = false;
    EXPECT_NE(&wide, &eight);
    EXPECT_EQ(wide.length(), String(text.c_str()).UTF8AsUTF(width, &error).length()) << width;
    EXPECT_EQ(std::string(static_cast<const char*>(eight)), text) << width;
  }
  EXPECT_EQ(&f.chunk->GetParseInfoXml(0, 0), &eight);
}

// A tree made for its XML alone is emptied once the text is written; the
// cache keeps it, a later XML call writes the same text, a reader of its
// elements has it filled again, and a tree whose elements were handed out
// is never emptied under the reader. Filling a tree again makes no new tree:
// the chunk's latest flags stay those of the tree made last.
// The XML starts with a declaration of the list's encoding name when it has
// one, both when the text is kept by the chunk and when it goes to a handle.
TEST(ChunkParseInfo, XmlDeclaresTheEncodingNameOfTheList) {
  struct Row {
    const char* name;
    const char* start;
  };
  const Row rows[] = {
      {"", "<PARSEINFO "},
      {"ISO-8859-1", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<PARSEINFO "},
      {"UTF-8", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PARSEINFO "},
  };
  for (const Row& row : rows) {
    zk7test::FakeParserScope parsers;
    Shell shell(20, false);
    shell.m_encoding_name = row.name;
    ChunkList* list = shell.SeparateChunks(0, "select 1;", 0);
    list->SetDefaultParseInfoVersion(31);
    Chunk* chunk = list->GetFirstChunk();
    std::string kept = static_cast<const char*>(chunk->GetParseInfoXml(0, 0));
    EXPECT_EQ(kept.compare(0, std::strlen(row.start), row.start), 0) << row.name << ": " << kept;
    char path[] = "/tmp/zk7_pi_declXXXXXX";
    int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    EXPECT_TRUE(chunk->WriteParseInfoXmlIntoHandle(0, fd));
    std::string written;
    char buffer[4096];
    ssize_t n;
    lseek(fd, 0, SEEK_SET);
    while ((n = read(fd, buffer, sizeof buffer)) > 0) written.append(buffer, static_cast<size_t>(n));
    close(fd);
    unlink(path);
    EXPECT_EQ(written, kept) << row.name;
    list->Delete();
  }
}

TEST(ChunkParseInfo, TreesWrittenAsXmlAreEmptiedAndFilledAgainOnNeed) {
  struct Case {
    const char* name;
    bool root_first;     // the root element asked for before the XML
    bool other_between;  // XML of other flags between the two XML calls
    bool validate;       // the list validates new trees
    bool invalidate;     // the parse state dropped before the reader comes
  } cases[] = {
      {"xml twice", false, false, false, false},
      {"xml, other flags, xml", false, true, false, false},
      {"root element first", true, false, false, false},
      {"root element first, other flags", true, true, false, false},
      {"validated", false, false, true, false},
      {"parse state dropped", false, false, false, true},
  };
  for (const Case& c : cases) {
    Fixture f(20, "select 1; select 2;");
    f.list->SetDefaultParseInfoVersion(31);
    f.list->m_validate_parseinfo = c.validate;
    PiElem* root = c.root_first ? f.chunk->GetPITRootElement(0) : nullptr;
    unsigned int children = root != nullptr ? root->GetChildElementCount() : 0;
    std::string first = f.xml(0);
    ASSERT_NE(first.find("<CHUNK"), std::string::npos) << c.name;
    Pit* tree = f.chunk->GetCurrentPIT();
    ASSERT_NE(tree, nullptr) << c.name;
    // Emptied unless its elements were handed out or it was validated.
    EXPECT_EQ(tree->IsHollow(), !c.root_first && !c.validate) << c.name;
    if (root != nullptr) {
      EXPECT_EQ(tree->GetRoot(), root) << c.name;
      EXPECT_EQ(root->GetChildElementCount(), children) << c.name;
    }
    if (c.other_between) {
      EXPECT_NE(f.xml(0x40), first) << c.name;
      EXPECT_EQ(f.chunk->Side().m_latest_parseinfo_flags, 0x40ul) << c.name;
    }
    EXPECT_EQ(f.xml(0), first) << c.name;
    EXPECT_EQ(f.chunk->GetCurrentPIT(), tree) << c.name;
    EXPECT_EQ(f.chunk->Side().m_latest_parseinfo_flags, c.other_between ? 0x40ul : 0ul) << c.name;
    // A reader of the elements has the same tree filled again; after the
    // parse state was dropped the chunk is parsed again first, which may
    // make its trees anew.
    if (c.invalidate) f.chunk->m_state.Invalidate();
    PiElem* again = f.chunk->GetPITRootElement(0);
    ASSERT_NE(again, nullptr) << c.name;
    if (!c.invalidate) EXPECT_EQ(f.chunk->GetCurrentPIT(), tree) << c.name;
    tree = f.chunk->GetCurrentPIT();
    EXPECT_FALSE(tree->IsHollow()) << c.name;
    if (root != nullptr) EXPECT_EQ(again, root) << c.name;
    EXPECT_EQ(static_cast<const char*>(again->GetParseInfoXml()), first.substr(first.find("<PARSEINFO"))) << c.name;
    // Its elements stay for the reader: XML written later leaves them.
    EXPECT_EQ(f.xml(0), first) << c.name;
    EXPECT_EQ(f.chunk->GetPITRootElement(0), again) << c.name;
    EXPECT_EQ(f.chunk->GetPITCount(), c.other_between ? 2u : 1u) << c.name;
  }
}

TEST(ChunkParseInfo, ZosRootCarriesVersionZero) {
  Fixture f(41, "select 1;");
  f.list->SetDefaultParseInfoVersion(31);
  EXPECT_NE(f.xml(0).find("<PARSEINFO language=\"udb_zos\" version=\"0\""), std::string::npos);
}

TEST(ChunkParseInfo, InvalidVersionGivesTheErrorElement) {
  Fixture f(60, "select 1;");
  f.list->SetDefaultParseInfoVersion(31);
  std::string xml = f.xml(0);
  EXPECT_NE(xml.find("<ERROR>Invalid/unsupported/obsoleted parse info version for this language</ERROR>"),
            std::string::npos)
      << xml;
  EXPECT_EQ(xml.find("<CHUNK"), std::string::npos);
}

TEST(ChunkParseInfo, MessagesElementCountsAllMessagesUnlessSwitchedOff) {
  Fixture f(30, "select 1;");
  f.list->SetDefaultParseInfoVersion(31);
  EXPECT_EQ(f.xml(0).find("<MESSAGES"), std::string::npos);
  f.chunk->DeleteHeap();
  f.chunk->ParseChunk(true);
  Message* m = new Message();
  m->m_severity = Message::SEV_ERROR;
  m->m_text = "bad";
  m->m_onelinetext = "bad";
  f.chunk->AddSyntaxMessage(m);
  f.chunk->SetupChunkerAndAstMessages();
  std::string xml = f.xml(0);
  EXPECT_NE(xml.find("status=\"with_errors\""), std::string::npos) << xml;
  EXPECT_NE(xml.find("<MESSAGES count=\"1\""), std::string::npos) << xml;
  EXPECT_EQ(f.xml(0x100).find("<MESSAGES"), std::string::npos);
}

TEST(ChunkParseInfo, ListWideIteratorCutsEveryChunkAndBuildsTreesForItsVersion) {
  Fixture f(30, "select 1; select 2; select 3;");
  EXPECT_EQ(f.list->CreateXPathIteratorFromObject(nullptr), nullptr);
  EXPECT_EQ(f.list->GetChunkCount(), 3u);
  EXPECT_EQ(f.chunk->GetPITCount(), 0u);
  f.list->SetDefaultParseInfoVersion(31);
  f.list->CreateXPathIteratorFromObject(nullptr);
  for (Chunk* c = f.list->GetFirstChunk(); c != nullptr; c = f.list->GetNextChunk(c)) {
    EXPECT_EQ(c->GetPITCount(), 1u);
    EXPECT_EQ(c->GetCurrentPIT()->GetFlags(), 0x2c000000ul);
  }
}

TEST(ChunkParseInfo, AlternateModeGivesNoTree) {
  Fixture f(10, "select 1;");
  f.list->SetDefaultParseInfoVersion(31);
  f.chunk->m_alternate_mode = true;
  EXPECT_FALSE(f.chunk->GetOrCreatePIT(31, 0));
  EXPECT_EQ(f.chunk->m_state.m_state, 0);
  f.chunk->m_alternate_mode = false;
}

}  // namespace
