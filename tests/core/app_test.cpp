// The application object's versions, environment file, name lookups,
// argument conversion, labels, test mode and unimplemented-parse-info report.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "core/app.h"
#include "base/text_width.h"
#include "model/chunk.h"
#include "model/chunklist.h"
#include "model/shell.h"

namespace ZK7NS {
namespace {

// A good version packs as major * 65536 + minor * 256 + third part, so "10.2.0" gives 655360 + 512
// = 655872. Left-out parts count as 0.
TEST(Versions, DecodeSqlVersionTexts) {
  struct Case { const char* text; unsigned int expected; };
  // As unsigned this is 0xffffffff. The largest packed version is 0xffffff, from "255.255.255", so
  // the failure value can't be mistaken for a version.
  const unsigned int bad = static_cast<unsigned int>(-1);
  // The edge cases: an empty middle part is skipped ("5..1" reads as 5.1) and a blank after the
  // dot is accepted. A fourth part, a part above 255, a dot at either end, no text and a trailing
  // letter are refused.
  const Case cases[] = {
    {"10.2.0", 10 * 65536 + 2 * 256}, {"8", 8 * 65536}, {"11.2", 11 * 65536 + 2 * 256},
    {"5..1", 5 * 65536 + 1 * 256}, {"9. 2", 9 * 65536 + 2 * 256}, {"255.255.255", 0xffffff},
    {"1.2.3.4", bad}, {"256.1", bad}, {".5", bad}, {"5.", bad}, {"", bad}, {"1a", bad},
  };
  for (const Case& c : cases) EXPECT_EQ(CApp::DecodeVersion(c.text), c.expected) << c.text;
}

TEST(Versions, ParseInfoVersionsPerLanguage) {
  EXPECT_EQ(CApp::GetVersion(), "5.182");
  EXPECT_EQ(CApp::GetFullVersion(), "5.182.11220.31941");
  EXPECT_STREQ(get_file_version(), "5.182.11220.31941");
  EXPECT_FALSE(SetYYDebug(true));
  EXPECT_TRUE(CApp::SpecParseInfoVersionIsValid(12, 10));
  EXPECT_TRUE(CApp::SpecParseInfoVersionIsValid(15, 10));
  EXPECT_FALSE(CApp::SpecParseInfoVersionIsValid(20, 10));
  EXPECT_TRUE(CApp::SpecParseInfoVersionIsValid(32, 10));
  EXPECT_FALSE(CApp::SpecParseInfoVersionIsValid(33, 10));
  EXPECT_TRUE(CApp::GeneratedParseInfoVersionIsValid(30, 20));
  EXPECT_FALSE(CApp::GeneratedParseInfoVersionIsValid(20, 20));
  // Language 60 has 0 as its highest generated version, so even versions that other languages have
  // are refused for it.
  for (unsigned int v : {12u, 20u, 30u, 32u, 99u}) EXPECT_FALSE(CApp::GeneratedParseInfoVersionIsValid(v, 60));
  EXPECT_FALSE(CApp::GeneratedParseInfoVersionIsValid(32, 99));
  // Every language id and version against the language's row of generated
  // versions and the list of versions there are (Oracle has no version 20).
  for (unsigned int language = 0; language < 300; ++language) {
    // Both ranges run past the ids in use, so unknown languages and unlisted versions are covered
    // as well.
    for (unsigned int version = 0; version < 120; ++version) {
      unsigned int low = CApp::GetLowestGeneratedParseInfoVersion(language);
      unsigned int high = CApp::GetHighestGeneratedParseInfoVersion(language);
      // The test on high keeps a language without generated versions from passing with version 0,
      // which would otherwise lie between a low and a high of 0.
      bool expected = high != 0 && low <= version && version <= high && CApp::IsListedParseInfoVersion(version) &&
                      !(language == 10 && version == 20);
      EXPECT_EQ(CApp::GeneratedParseInfoVersionIsValid(version, language), expected) << language << " " << version;
    }
  }
  EXPECT_EQ(CApp::GetHighestGeneratedParseInfoVersion(60), 0u);
  EXPECT_EQ(CApp::GetHighestGeneratedParseInfoVersion(41), 32u);
  EXPECT_EQ(CApp::GetHighestGeneratedParseInfoVersion(), 32u);
  EXPECT_EQ(CApp::GetLowestSpecParseInfoVersion(10), 12u);
}

// Gives each test its own directory for the environment file and starts it with the five variables
// unset. ApplyEnvironmentFile changes the environment of the whole process, so values from one
// test would otherwise reach the next.
class EnvFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the generated name over the X characters, so this has to be a writable array
    // and not a pointer to a literal.
    char tmpl[] = "/tmp/zk7envXXXXXX";
    dir_ = mkdtemp(tmpl);
    path_ = dir_ + "/zk7env.txt";
    for (const char* n : {"ZK7TRACE", "ZK7TRACECMDLINEFILTER", "ZK7DIAG", "TPLFILE", "ZK7RUNTIMECHECKFILE"})
      unsetenv(n);
  }
  void TearDown() override {
    // rmdir removes empty directories only, so the file goes first. A test that puts anything else
    // into the directory has to remove it itself.
    unlink(path_.c_str());
    rmdir(dir_.c_str());
  }
  // Replaces the file instead of rewriting it, so the mode of an earlier write has no effect. The
  // stream is a temporary and is closed at the end of its statement, before the mode changes.
  void write(const std::string& text, mode_t mode = 0600) {
    unlink(path_.c_str());
    std::ofstream(path_) << text;
    // The mode is set explicitly because the umask trims it at creation: with a umask of 022 a
    // file asked for as 0666 would come out as 0644 and the refusal tests would prove nothing.
    chmod(path_.c_str(), mode);
  }
  // Tells an unset variable from one set to empty text, a difference the filter checks depend on.
  static std::string env(const char* name) {
    const char* v = getenv(name);
    return v ? v : "(unset)";
  }
  std::string dir_, path_;
};

TEST_F(EnvFile, LaterEntriesReplaceEarlierOnesAndTraceEmptiesTheFilter) {
  CApp app;
  // Blanks around an entry are dropped. The lower-case name, the name with a blank before its
  // equals sign and PATH are all passed over, so ZK7DIAG keeps "Trace".
  write("ZK7TRACE=1\n# a comment\nZK7TRACE=off\n  \tZK7DIAG=Trace\t \nzk7diag=x\nZK7DIAG =y\nPATH=/evil\n");
  setenv("ZK7TRACECMDLINEFILTER", "inherited", 1);
  ASSERT_TRUE(app.ApplyEnvironmentFile(path_.c_str()));
  EXPECT_EQ(env("ZK7TRACE"), "off");
  EXPECT_EQ(env("ZK7DIAG"), "Trace");
  // The first entry, ZK7TRACE=1, emptied the inherited filter. The later "off" changes the trace
  // value but doesn't bring the filter back.
  EXPECT_EQ(env("ZK7TRACECMDLINEFILTER"), "");
  EXPECT_NE(env("PATH"), "/evil");
  // One name is listed per applied entry, not per variable, hence ZK7TRACE twice.
  EXPECT_EQ(app.GetEnvNames(), "ZK7TRACE, ZK7TRACE, ZK7DIAG");
  EXPECT_EQ(app.GetEnvContentLog(),
            "\t- zk7env.txt content:\n\t\t- ZK7TRACE=1\n\t\t- ZK7TRACE=off\n\t\t- ZK7DIAG=Trace\n");
}

TEST_F(EnvFile, ContinuationLinesKeepTheirBlanks) {
  CApp app;
  // A backslash at the line end joins the next line with its leading blanks, so "a" and "   b "
  // give "a   b" once the trailing blank is gone. The last backslash has no line after it and is
  // simply dropped from the value.
  write("TPLFILE=a\\\n   b \nZK7RUNTIMECHECKFILE=x\\");
  ASSERT_TRUE(app.ApplyEnvironmentFile(path_.c_str()));
  EXPECT_EQ(env("TPLFILE"), "a   b");
  EXPECT_EQ(env("ZK7RUNTIMECHECKFILE"), "x");
  // The log holds the trimmed last physical line of an entry, not the joined one: "b" for TPLFILE,
  // and the second entry still with its backslash.
  EXPECT_EQ(app.GetEnvContentLog(), "\t- zk7env.txt content:\n\t\t- b\n\t\t- ZK7RUNTIMECHECKFILE=x\\\n");
}

TEST_F(EnvFile, OffAndZeroLeaveTraceOffSoTheFilterStays) {
  CApp app;
  write("ZK7TRACE=OFF\n");
  setenv("ZK7TRACECMDLINEFILTER", "inherited", 1);
  ASSERT_TRUE(app.ApplyEnvironmentFile(path_.c_str()));
  EXPECT_EQ(env("ZK7TRACECMDLINEFILTER"), "inherited");
  write("ZK7TRACE= = \n");  // an empty first word switches trace on
  ASSERT_TRUE(app.ApplyEnvironmentFile(path_.c_str()));
  // The filter still held "inherited" after the first file, so its being empty now is the work of
  // the second file.
  EXPECT_EQ(env("ZK7TRACECMDLINEFILTER"), "");
}

TEST_F(EnvFile, IsIgnoredWhenOthersMayWriteItOrItIsALink) {
  CApp app;
  write("ZK7DIAG=Trace\n", 0666);
  EXPECT_FALSE(app.ApplyEnvironmentFile(path_.c_str()));
  EXPECT_EQ(env("ZK7DIAG"), "(unset)");
  // Mode 0620 gives write permission to the group alone, and that is enough for a refusal.
  write("ZK7DIAG=Trace\n", 0620);
  EXPECT_FALSE(app.ApplyEnvironmentFile(path_.c_str()));
  std::string link = dir_ + "/link.txt";
  // The target now has an acceptable mode, so the refusal below can come only from the path being
  // a link.
  write("ZK7DIAG=Trace\n", 0600);
  ASSERT_EQ(symlink(path_.c_str(), link.c_str()), 0);
  EXPECT_FALSE(app.ApplyEnvironmentFile(link.c_str()));
  EXPECT_EQ(env("ZK7DIAG"), "(unset)");
  // The link has to go before TearDown, whose rmdir would fail on a directory that still holds it.
  unlink(link.c_str());
  EXPECT_FALSE(app.ApplyEnvironmentFile((dir_ + "/missing.txt").c_str()));
}

// The flag tells who owns the result: true means a new buffer that the caller frees with delete[],
// false a pointer into the argument itself, which must not be freed.
TEST(AppObject, ConvertsTextArgumentsToUtf8) {
  // Starts as true so that the null case can show it is left alone, and the next call can show it
  // being set to false.
  bool owned = true;
  EXPECT_EQ(CApp::ConvertToUTF8(nullptr, owned, 16), nullptr);
  EXPECT_TRUE(owned);  // untouched
  const char bom[] = "\xEF\xBB\xBFselect";
  // UTF-8 input needs no conversion, so the answer is the argument's own address moved past the
  // three bytes of the mark.
  EXPECT_EQ(CApp::ConvertToUTF8(bom, owned, 0), bom + 3);
  EXPECT_FALSE(owned);
  const char16_t wide[] = u"s\u00e9l";
  const char* u = CApp::ConvertToUTF8(wide, owned, 16);
  EXPECT_TRUE(owned);
  EXPECT_STREQ(u, "s\xC3\xA9l");
  delete[] u;
  const char32_t wide32[] = U"\U0001F600";
  u = CApp::ConvertToUTF8(wide32, owned, 32);
  EXPECT_STREQ(u, "\xF0\x9F\x98\x80");
  delete[] u;
  // A wide text is read past its byte-order mark; a mark in the other byte
  // order swaps every unit after it. Only the first unit is a mark.
  struct Marked {
    // Selects how the units are passed on: 16 sends them as 16-bit values, 32 as they stand.
    int width;
    std::vector<uint32_t> units;
    const char* utf8;
  };
  // Swapped rows worked out: 0x7300 becomes 0x0073, "s". 0x34D8 and 0x1EDD become the surrogates
  // 0xD834 and 0xDD1E, that is U+1D11E, so swapping has to come before pairing. In 32 bits
  // 0x00F60100 becomes 0x0001F600.
  const Marked marked[] = {
    {16, {0xFEFF, 's', 0xE9, 0}, "s\xC3\xA9"},
    {16, {0xFFFE, 0x7300, 0xE900, 0}, "s\xC3\xA9"},
    {16, {0xFFFE, 0x34D8, 0x1EDD, 0}, "\xF0\x9D\x84\x9E"},  // a swapped surrogate pair
    {16, {0xFEFF, 0xFEFF, 'a', 0}, "\xEF\xBB\xBF" "a"},
    {16, {0xFEFF, 0}, ""},
    {32, {0xFEFF, 0x1F600, 0}, "\xF0\x9F\x98\x80"},
    {32, {0xFFFE0000u, 0x73000000u, 0x00F60100u, 0}, "s\xF0\x9F\x98\x80"},
  };
  for (const Marked& m : marked) {
    // Narrowed copy for the 16-bit rows. It is built for the 32-bit rows too but not passed on
    // there. It has to outlive the call, since text may point into it.
    std::vector<uint16_t> u16(m.units.begin(), m.units.end());
    const void* text = m.width == 16 ? static_cast<const void*>(u16.data()) : static_cast<const void*>(m.units.data());
    u = CApp::ConvertToUTF8(text, owned, m.width);
    EXPECT_TRUE(owned);
    EXPECT_STREQ(u, m.utf8) << m.width << " " << std::hex << m.units[0] << " " << m.units[1];
    delete[] u;
  }
}

TEST(AppObject, LabelsTestModeAndOptionsDialog) {
  EXPECT_TRUE(CApp::ExistsLabel("5.182_parse_info_into_file"));
  EXPECT_FALSE(CApp::ExistsLabel("5.182_PARSE_INFO_INTO_FILE"));
  EXPECT_FALSE(CApp::ExistsLabel(nullptr));
  CApp app;
  EXPECT_FALSE(CApp::InTestMode());
  // The argument is no on/off switch: 0 turns test mode on, though not in its "new DLL" form. The
  // check for the mode being off therefore has to come before this call.
  CApp::SetInTestMode(0);
  EXPECT_TRUE(CApp::InTestMode());
  EXPECT_FALSE(CApp::InTestModeAsNewDLL());
  OptGui* gui = app.CreateOptGui();
  ASSERT_NE(gui, nullptr);
  // One dialog object exists at a time: a second request gives null until the first has been
  // handed back through DeleteOptGui.
  EXPECT_EQ(app.CreateOptGui(), nullptr);
  app.DeleteOptGui(gui);
  OptGui* again = app.CreateOptGui();
  EXPECT_NE(again, nullptr);
}

TEST(NameLookups, LanguagesChunkTypesAndGrammarNames) {
  CApp app;
  EXPECT_STREQ(CApp::LanguageID2String(99, 0), "bad_ID");
  const char* azure16 = CApp::LanguageID2String(21, 16);
  // Both sides are const char*, so this compares addresses and not text: asking again for the same
  // wide name must give the same buffer.
  EXPECT_EQ(azure16, CApp::LanguageID2String(21, 16));
  EXPECT_EQ(WidthToUTF8(azure16, 16), "Azure");
  EXPECT_EQ(WidthToUTF8(CApp::LanguageID2String(21, 32), 32), "Azure");
  EXPECT_EQ(CApp::LanguageString2ID("ORACLE"), 10u);
  EXPECT_EQ(CApp::LanguageString2ID("sql"), static_cast<unsigned int>(-1));
  EXPECT_STREQ(CApp::LookupChunktypeByID(0, 0), "bad_ID");
  EXPECT_STREQ(CApp::LookupChunktypeByID(1204, 0), "bad_ID");
  EXPECT_STREQ(CApp::LookupChunktypeByID(1, 0), "Unknown");
  EXPECT_EQ(WidthToUTF8(CApp::LookupFriendlyChunktypeByID(3, 32), 32), "Block Comment");
  // Case matters here: the placeholder as the lookups write it is no name and gives -1, while its
  // upper-case spelling finds entry 0.
  EXPECT_EQ(CApp::LookupChunktypeByName("bad_ID"), static_cast<unsigned int>(-1));
  EXPECT_EQ(CApp::LookupChunktypeByName("BAD_ID"), 0u);
  EXPECT_EQ(CApp::LookupChunktypeByName(""), 20u);
  EXPECT_STREQ(CApp::LookupRpByID(10000), "bad_ID");
  EXPECT_STREQ(CApp::LookupRpByID(40000), "bad_ID");
  // The two directions don't mirror each other at this id: the name gives 10000, but looking up
  // 10000 above gives "bad_ID".
  EXPECT_EQ(CApp::LookupRpByName("RPT_non_keyword_tokens"), 10000u);
  EXPECT_EQ(CApp::LookupRpByName(""), 10157u);
  // LookupByID serves several id ranges: 295 is answered as a chunk type, while 40001 below gives
  // a name starting with RPN.
  EXPECT_STREQ(app.LookupByID(295, 0), CApp::LookupChunktypeByID(295, 0));
  EXPECT_EQ(WidthToUTF8(app.LookupByID(40001, 16), 16), "RPN__first");
}

TEST(UnimplementedParseInfo, ReportsWithoutAndWithCounts) {
  CApp app;
  EXPECT_EQ(app.ListUnimplementedParseInfoText(), "TOTALS  (0 statements)");
  std::string wiki = app.ListUnimplementedParseInfoWiki();
  // With nothing tallied, the text report still has its TOTALS line, while the wiki report has
  // just its headings.
  EXPECT_EQ(wiki.find("TOTALS"), std::string::npos);
  EXPECT_NE(wiki.find("*#Statements*"), std::string::npos);
  app.SetUnimplementedParseInfoCurrentChunktype(3);
  app.TallyUnimplementedParseInfoVersion("10.2.0");
  // This flag decides the column. 10.2.0 was tallied before it and counts as implemented, 10.2.1
  // comes after it and doesn't. Both fall into row 10.2, since the third part is dropped, which
  // makes 1 of 2, or 50%.
  app.SetGeneratingUnimplementedParseInfo(true);
  app.TallyUnimplementedParseInfoVersion("10.2.1");
  app.TallyUnimplementedParseInfoVersion("0.0");
  std::string text = app.ListUnimplementedParseInfoText();
  // Three tallies still make one statement, so the statement count doesn't follow the number of
  // versions tallied.
  EXPECT_EQ(text.find("TOTALS  (1 statements)"), 0u);
  EXPECT_NE(text.find("\n0                       0%           0 impl.          1 not impl."), std::string::npos) << text;
  EXPECT_NE(text.find("\n10.2                   50%           1 impl.          1 not impl."), std::string::npos) << text;
  EXPECT_NE(text.find("\n\nBlock Comment  (1 statements)"), std::string::npos);
  app.ResetUnimplementedParseInfo();
  EXPECT_EQ(app.ListUnimplementedParseInfoText(), "TOTALS  (0 statements)");
}

TEST(XmlCommands, ErrorAnswersEscapeOnce) {
  CApp app;
  // The id has to come back just as it was sent. Escaping the already escaped text again would
  // give "&amp;amp;" and the search would fail.
  std::string a = app.ProcessXml8("<C><ID>x&amp;y</ID><COMMAND>quit</COMMAND></C>", 0);
  EXPECT_NE(a.find("<ID>x&amp;y</ID>"), std::string::npos) << a;
  // Names are matched whole: ID_X must not be taken for ID, so the answer's id is empty, and
  // "tsqlx" must not pass as a language it merely begins with.
  a = app.ProcessXml8("<C><ID_X>1</ID_X><COMMAND>parseinfo</COMMAND><LANGUAGE>tsqlx</LANGUAGE></C>", 0);
  EXPECT_NE(a.find("<ID />"), std::string::npos) << a;
  EXPECT_NE(a.find("Invalid language"), std::string::npos) << a;
}

// The "parseinfo" command answers the parse info of every statement, in the
// version and with the flags it names; text that is no number reads as 0.
TEST(XmlCommands, ParseinfoAnswersEachStatementsParseInfo) {
  CApp app;
  std::string a = app.ProcessXml8(
      "<C><ID>7</ID><COMMAND>parseinfo</COMMAND><LANGUAGE>oracle</LANGUAGE><PARSEINFO_VERSION>32</PARSEINFO_VERSION>"
      "<PARSEINFO_FLAGS>0</PARSEINFO_FLAGS><TEXT>select a from t;\nselect b from u;</TEXT></C>",
      0);
  EXPECT_NE(a.find("<SUCCESS>true</SUCCESS>"), std::string::npos) << a;
  size_t data = a.find("<DATA>");
  ASSERT_NE(data, std::string::npos) << a;
  // The search starts at the data element, so a match ahead of it can't count. Two statements need
  // two matches.
  size_t first = a.find("<PARSEINFO", data);
  ASSERT_NE(first, std::string::npos) << a;
  EXPECT_NE(a.find("<PARSEINFO", first + 1), std::string::npos) << a;
  a = app.ProcessXml8(
      "<C><ID>8</ID><COMMAND>parseinfo</COMMAND><LANGUAGE>oracle</LANGUAGE><PARSEINFO_VERSION>x</PARSEINFO_VERSION>"
      "<TEXT>select a from t;</TEXT></C>",
      0);
  // A version of 0 is no error: the command still succeeds, but its answer holds no parse info.
  EXPECT_NE(a.find("<SUCCESS>true</SUCCESS>"), std::string::npos) << a;
  EXPECT_EQ(a.find("<PARSEINFO"), std::string::npos) << a;
}

// The command's text reaches the splitter with carriage returns for its line
// feeds: its answer holds the parse info of as many statements as the same
// text cut with line feeds gives, "--" comments ending at the line end.
TEST(XmlCommands, ParseinfoCutsTheTextAsItsLineFeedsWouldCutIt) {
  // The expected count is checked against the splitter first, and the splitter's count then
  // against the command's answer, so a failure shows which of the two went wrong.
  struct Row {
    const char* language;
    unsigned int id;
    const char* text;
    std::size_t chunks;
  };
  // In the zos row the semicolon behind "--" ends nothing: SELECT 2 runs on to "FROM t;", which
  // makes four statements. If a carriage return didn't end such a comment, the opening one would
  // swallow the whole text.
  const Row rows[] = {
      {"udb", 40,
       "-- first query\nSELECT 1 FROM t; -- note\nSELECT 2 FROM t;\nSELECT 3 FROM t; -- last\n"
       "VALUES 4;\n",
       3},
      {"zos", 41, "-- first query\nSELECT 1 FROM t;\nSELECT 2 -- ;\nFROM t;\nSELECT 3 FROM t; -- note\nCOMMIT;\n", 4},
  };
  CApp app;
  for (const Row& row : rows) {
    Shell* shell = CApp::CreateShell(row.id, true);
    ASSERT_NE(shell, nullptr);
    const std::string text = row.text;
    ChunkList* list = shell->SeparateChunks(0, text.c_str(), static_cast<unsigned long>(text.size()));
    std::size_t cut = 0;
    // A null list counts as no chunks and fails the comparison below instead of crashing. The list
    // is deleted before the shell it came from.
    for (Chunk* c = list != nullptr ? list->GetFirstChunk() : nullptr; c != nullptr; c = c->GetNextChunk()) ++cut;
    if (list != nullptr) list->Delete();
    shell->Delete();
    EXPECT_EQ(cut, row.chunks) << row.language;
    const std::string command = std::string("<C><ID>9</ID><COMMAND>parseinfo</COMMAND><LANGUAGE>") + row.language +
                                "</LANGUAGE><PARSEINFO_VERSION>32</PARSEINFO_VERSION><TEXT>" + text + "</TEXT></C>";
    const std::string a = app.ProcessXml8(command.c_str(), 0);
    EXPECT_NE(a.find("<SUCCESS>true</SUCCESS>"), std::string::npos) << a;
    std::size_t answered = 0;
    // Matches any element whose name begins with PARSEINFO, so the count would also be off if the
    // answer repeated the command's PARSEINFO_VERSION.
    for (std::size_t at = a.find("<PARSEINFO"); at != std::string::npos; at = a.find("<PARSEINFO", at + 1))
      ++answered;
    EXPECT_EQ(answered, cut) << row.language << "\n" << a;
  }
}

}  // namespace
}  // namespace ZK7NS

namespace ZK7NS {
namespace {

struct TagCase {
  const char* script;
  std::vector<const char*> expected;  // fragments of the answer
  std::vector<const char*> absent;
};

TEST(CodeAnalysisTags, RegionsSuppressedRulesAndMalformedTags) {
  CApp app;
  // Comments become blanks of equal length, so offsets fit both script and source. In the second
  // case the tag starts at 7 and is 8 long, so the region starts at offset 15, column 16, and its
  // size of 3 is " a ". In the third, closing label a passes over 2222, which is reported as not
  // closed, with size 0.
  const TagCase cases[] = {
    {"select 1 from t", {"<SOURCE>select 1 from t</SOURCE>"}, {"<ITEM", "<MESSAGE"}},
    {"select /*1234*/ a /**/ from t",
     {"<ITEM rule=\"1234\">\n<LOC line=\"1\" col=\"16\" offset=\"15\" size=\"3\" />\n</ITEM>",
      "<SOURCE>select          a      from t</SOURCE>"},
     {"<MESSAGE"}},
    {"/*1111a*/ x /*2222*/ y /*a*/ z",
     {"<ITEM rule=\"1111\">", "<ITEM rule=\"2222\">\n<LOC line=\"1\" col=\"21\" offset=\"20\" size=\"0\"",
      "tag 2222 not closed"},
     {}},
    {"/*1234A*/", {"bad label 'A', a lowercase character expected"}, {"<ITEM"}},
    {"/*12345*/", {"looks like a tag but isn't one"}, {"<ITEM"}},
    {"/* 1234 */", {"looks like a tag but isn't one"}, {}},
    {"/*1234_trim*/ a /**/", {"<ITEM rule=\"1234\">"}, {"only suffix"}},
    {"/*1234ab*/ a /*a*/", {"<ITEM rule=\"1234\">", "only suffix TRIM allowed"}, {}},
    {"/**/", {"nothing to close"}, {}},
    {"/*q*/", {"no tag with label 'q' to close"}, {}},
    {"\n-- !1234 !5678\n-- !9999\n", {"<SUPPRESSED_RULE>1234</SUPPRESSED_RULE>\n<SUPPRESSED_RULE>5678</SUPPRESSED_RULE>"},
     {"<SUPPRESSED_RULE>9999"}},
    {"-- !0999\n", {}, {"SUPPRESSED_RULE"}},
    {"a /* open\nto the end", {"<SOURCE>a                   </SOURCE>"}, {"<MESSAGE"}},
    {"x & y", {"<SOURCE>x &amp; y</SOURCE>"}, {}},
  };
  for (const TagCase& c : cases) {
    std::string answer = app.ScanCodeAnalysisTags(c.script, 0, 0);
    EXPECT_EQ(answer.find("<CODE_ANALYSIS_TAGS>"), 0u);
    // 22 is the length of the closing element with its line feed.
    EXPECT_EQ(answer.substr(answer.size() - 22), "</CODE_ANALYSIS_TAGS>\n");
    for (const char* e : c.expected) EXPECT_NE(answer.find(e), std::string::npos) << c.script << "\n" << answer;
    for (const char* e : c.absent) EXPECT_EQ(answer.find(e), std::string::npos) << c.script << "\n" << answer;
  }
  // Each complaint is a message element written by the message object,
  // placed at the comment that caused it.
  std::string answer = app.ScanCodeAnalysisTags("x\n  /*q*/", 0, 0);
  EXPECT_NE(answer.find("<MESSAGE severity=\"error\" line=\"2\" col=\"3\" offset=\"4\">\n"
                        "<TEXT_ONELINE>no tag with label 'q' to close</TEXT_ONELINE>\n"
                        "<TEXT>no tag with label 'q' to close</TEXT>\n</MESSAGE>"),
            std::string::npos)
      << answer;
  std::string wide = app.ScanCodeAnalysisTags("a", 0, 16);
  EXPECT_EQ(WidthToUTF8(wide.data(), 16), app.ScanCodeAnalysisTags("a", 0, 0));
}

}  // namespace
}  // namespace ZK7NS

namespace ZK7NS {
namespace {

// The callback is a plain function without a context argument, so what it receives has to be kept
// in globals. The texts are copied so they can be examined after the call.
std::string g_text, g_caption;
unsigned int g_style;
int record(const void* text, const void* caption, unsigned int style) {
  g_text = static_cast<const char*>(text);
  g_caption = static_cast<const char*>(caption);
  g_style = style;
  // An unusual answer, so that getting 7 back from SystemMessage shows it came from here.
  return 7;
}

TEST(SystemMessages, BodyIsCutAfter2048BytesAndTheAnswerPassesThrough) {
  CApp app;
  EXPECT_EQ(app.SetSystemMessageCallback(record, 0), nullptr);
  std::string exact(2048, 'a');
  EXPECT_EQ(app.SystemMessage(exact.c_str(), "Cap", 0x30), 7u);
  EXPECT_EQ(g_text, exact);
  EXPECT_EQ(g_caption, "Cap (ZK7 version 5.182.11220.31941)");
  EXPECT_EQ(g_style, 0x30u);
  // One byte over the limit: the first 2048 bytes stay and three dots follow, so the callback gets
  // 2051 bytes.
  std::string longer(2049, 'b');
  app.SystemMessage(longer.c_str(), "Cap", 0);
  EXPECT_EQ(g_text, std::string(2048, 'b') + "...");
  // The callback gets empty text for a null body, not a null pointer, from which record could not
  // build its string.
  app.SystemMessage(nullptr, "Cap", 0);
  EXPECT_EQ(g_text, "");
  // Setting a callback returns the one before it. With none set, the next message is answered with
  // 1 instead of record's 7.
  EXPECT_EQ(app.SetSystemMessageCallback(nullptr, 0), &record);
  EXPECT_EQ(app.SystemMessage("to stderr", "Cap", 0), 1u);
}

}  // namespace
}  // namespace ZK7NS
