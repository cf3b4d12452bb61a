// Chunks: settings taken over from the chunk before, the parse decision and
// its cache, the chain of all messages, the heap and clean-up.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "fake_parsers.h"
#include "model/chunk.h"
#include "model/chunklist.h"
#include "model/chunktype_names.h"
#include "model/message.h"
#include "model/node.h"
#include "model/shell.h"
#include "model/token.h"
#include "rusk/rk_heap.h"

using namespace ZK7NS;
using zk7test::FakeParsers;
using zk7test::FakeParserScope;

namespace {

// A list for a language with fake parsers and a chunk of the given text and type.
struct Fixture {
  FakeParserScope parsers;
  Shell shell;
  ChunkList* list;
  explicit Fixture(unsigned int language, bool utf8 = false) : shell(language, utf8) {
    list = shell.SeparateChunks(0, "x", 0);
    // The deep parsers are made by the first parse; the tests set up the
    // fakes before it.
    list->CreateStandardDeepParser();
    list->CreateAlternateDeepParser();
  }
  ~Fixture() { list->Delete(); }
  Chunk* chunk(const char* text, unsigned int type = CHUNKTYPE_UNKNOWN) {
    Chunk* c = list->CreateChunk();
    c->SetOwnText(text);
    c->m_type = type;
    c->m_start_line = 3;
    c->m_start_col = 5;
    c->m_start_byte_col = 5;
    return c;
  }
};

TEST(ChunkSettings, FirstFromTheListLaterFromThePreviousChunk) {
  Fixture f(30);
  Chunk* first = f.chunk("a");
  EXPECT_STREQ(first->Settings().terminator_in_effect, ";");
  EXPECT_FALSE(first->m_double_quoted_identifier);
  first->EditSettings().next_terminator = "//";
  first->m_decimal_point_is_comma = true;
  first->EditSettings().next_string_delimiter = "\"";
  Chunk* second = f.chunk("b");
  EXPECT_STREQ(first->Settings().terminator_in_effect, ";");
  EXPECT_STREQ(second->Settings().terminator_in_effect, "//");
  EXPECT_STREQ(second->Settings().string_delimiter, "\"");
  EXPECT_TRUE(second->m_decimal_point_is_comma);
  // An empty next terminator leaves the inherited one in force.
  Chunk* third = f.chunk("c");
  EXPECT_STREQ(third->Settings().terminator_in_effect, "//");
  EXPECT_STREQ(third->Settings().string_delimiter, "\"");
}

// Neighbouring chunks with the same settings texts share one record; a
// change on one chunk (its text setting a marker or terminator) gives it a
// copy of its own and leaves every other chunk as it was cut.
TEST(ChunkSettings, EqualSettingsAreSharedAndAChangeStaysWithItsChunk) {
  Fixture f(30);
  Chunk* first = f.chunk("a");
  Chunk* second = f.chunk("b");
  EXPECT_EQ(&first->Settings(), &second->Settings());
  second->EditSettings().param_marker_prefix = "?";
  second->EditSettings().next_terminator = "/";
  EXPECT_NE(&first->Settings(), &second->Settings());
  EXPECT_STREQ(first->Settings().param_marker_prefix, "");
  EXPECT_STREQ(first->Settings().next_terminator, "");
  Chunk* third = f.chunk("c");
  EXPECT_STREQ(third->Settings().param_marker_prefix, "?");
  EXPECT_STREQ(third->Settings().terminator_in_effect, "/");
  EXPECT_STREQ(third->Settings().next_terminator, "");
  Chunk* fourth = f.chunk("d");
  EXPECT_EQ(&third->Settings(), &fourth->Settings());
  // A chunk deleted from the middle leaves its neighbours' records intact.
  f.list->DeleteChunk(third);
  EXPECT_STREQ(fourth->Settings().terminator_in_effect, "/");
  EXPECT_STREQ(second->Settings().terminator_in_effect, ";");
}

TEST(ChunkSettings, VersionsFollowTheListUntilSetOnTheChunk) {
  Fixture f(20);
  Chunk* c = f.chunk("a");
  EXPECT_EQ(c->GetTargetSqlVersion(), 0u);
  f.list->SetTargetSqlVersion("8.0");
  EXPECT_EQ(c->GetTargetSqlVersion(), 8u * 65536);
  EXPECT_FALSE(c->SetTargetSqlVersion("8.1"));
  EXPECT_TRUE(c->SetTargetSqlVersion("7.0"));
  EXPECT_EQ(c->GetTargetSqlVersion(), 7u * 65536);
  f.list->SetDefaultParseInfoVersion(31);
  EXPECT_EQ(c->GetEffectiveParseInfoVersion(), 31u);
  EXPECT_FALSE(c->SetOverridingParseInfoVersion(7));
  EXPECT_EQ(c->GetEffectiveParseInfoVersion(), 7u);
  c->SetOverridingParseInfoVersion(0);
  EXPECT_EQ(c->GetEffectiveParseInfoVersion(), 31u);
  f.list->m_default_parseinfo_flags = 0x123456789ul;
  EXPECT_EQ(c->GetEffectiveParseInfoFlags(), 0x23456789u);
  c->Side().m_overriding_parseinfo_flags = 0x40;
  EXPECT_EQ(c->GetEffectiveParseInfoFlags(), 0x40u);
}

// A list's chunks share blocks; each keeps its own record while others are
// made and deleted, and a deleted chunk's place serves a new one.
TEST(ChunkRecords, ManyChunksStayWholeWhileOthersComeAndGo) {
  Fixture f(30);
  const unsigned int before = f.list->GetChunkCount();
  std::vector<Chunk*> live;
  // Every third chunk has a name (its field a slot of the list's), some of
  // them longer than the field holds inside.
  auto name_of = [](unsigned int i) { return i % 2 == 0 ? "p" + std::to_string(i) : "package_body_" + std::to_string(i); };
  for (unsigned int i = 0; i < 300; ++i) {
    live.push_back(f.chunk(std::to_string(i).c_str(), 1000 + i));
    if (i % 3 == 0) live.back()->AppendName(name_of(i).c_str());
  }
  for (unsigned int i = 0; i < 300; i += 2) f.list->DeleteChunk(live[i]);
  std::vector<Chunk*> later;
  for (unsigned int i = 0; i < 200; ++i) {
    later.push_back(f.chunk(("n" + std::to_string(i)).c_str(), 2000 + i));
    if (i % 5 == 0) later.back()->AppendName(name_of(i + 1000).c_str());
  }
  for (unsigned int i = 1; i < 300; i += 2) {
    EXPECT_EQ(live[i]->m_type, 1000 + i);
    EXPECT_STREQ(live[i]->GetText(8), std::to_string(i).c_str());
    EXPECT_EQ(std::string(live[i]->Name().data()), i % 3 == 0 ? name_of(i) : "") << i;
  }
  for (unsigned int i = 0; i < 200; ++i) {
    EXPECT_EQ(later[i]->m_type, 2000 + i);
    EXPECT_STREQ(later[i]->GetText(8), ("n" + std::to_string(i)).c_str());
    EXPECT_EQ(std::string(later[i]->Name().data()), i % 5 == 0 ? name_of(i + 1000) : "") << i;
  }
  EXPECT_EQ(f.list->GetChunkCount(), before + 150u + 200u);
}

// A list's chunks take their side records from slots of the list; a chunk
// made apart from the list's blocks takes one of the C library. A deleted
// chunk's side record serves a new chunk as a fresh one, and the records of
// the chunks left keep what was set in them.
TEST(ChunkRecords, SideRecordsOfDeletedChunksServeNewChunksFresh) {
  const struct {
    bool in_list_block;
  } cases[] = {{true}, {false}};
  for (const auto& c : cases) {
    Fixture f(20);
    f.list->SetDefaultParseInfoVersion(31);
    auto make = [&](const std::string& text) {
      Chunk* chunk = c.in_list_block ? f.list->CreateChunk() : new Chunk(f.list, 0);
      chunk->SetOwnText(text.c_str());  // makes the side record
      return chunk;
    };
    std::vector<Chunk*> first;
    for (unsigned int i = 0; i < 100; ++i) {
      Chunk* chunk = make("a" + std::to_string(i));
      chunk->SetOverridingParseInfoVersion(7);
      chunk->Side().m_search_options = 5 + i;
      first.push_back(chunk);
    }
    for (unsigned int i = 0; i < 100; i += 2) f.list->DeleteChunk(first[i]);
    std::vector<Chunk*> later;
    for (unsigned int i = 0; i < 80; ++i) later.push_back(make("b" + std::to_string(i)));
    for (unsigned int i = 0; i < 80; ++i) {
      ASSERT_NE(later[i]->SideIfMade(), nullptr) << c.in_list_block;
      EXPECT_EQ(later[i]->GetEffectiveParseInfoVersion(), 31u) << c.in_list_block << i;
      EXPECT_EQ(later[i]->Side().m_search_options, 0u) << c.in_list_block << i;
      EXPECT_EQ(later[i]->GetCurrentPIT(), nullptr) << c.in_list_block << i;
      EXPECT_STREQ(later[i]->GetText(8), ("b" + std::to_string(i)).c_str()) << c.in_list_block;
    }
    for (unsigned int i = 1; i < 100; i += 2) {
      EXPECT_EQ(first[i]->GetEffectiveParseInfoVersion(), 7u) << c.in_list_block << i;
      EXPECT_EQ(first[i]->Side().m_search_options, 5 + i) << c.in_list_block << i;
      EXPECT_STREQ(first[i]->GetText(8), ("a" + std::to_string(i)).c_str()) << c.in_list_block;
    }
    EXPECT_EQ(first[1]->m_in_list_block, c.in_list_block);
  }
}

// The flags of the chunk record are bits side by side: a new chunk (in a
// slot a deleted one may have left set) starts with its list's settings and
// every other flag off, and each
// keeps its value whatever its neighbours are set to.
TEST(ChunkRecords, FlagsKeepTheirValuesBesideEachOther) {
  Fixture f(10);
  Chunk* c = f.list->CreateChunk();
  const int kFlags = 9;
  auto set = [&](int i, bool v) {
    switch (i) {
      case 0: c->m_use_alternate_deep_parser = v; break;
      case 1: c->m_autocompleted_tree = v; break;
      case 2: c->m_double_quoted_identifier = v; break;
      case 3: c->m_decimal_point_is_comma = v; break;
      case 4: c->m_host_identifiers = v; break;
      case 5: c->m_sqlplus_blanklines = v; break;
      case 6: c->m_embedded_start_as_comment = v; break;
      case 7: c->m_parse_result = v; break;
      default: c->m_alternate_mode = v; break;
    }
  };
  auto get = [&](int i) -> bool {
    switch (i) {
      case 0: return c->m_use_alternate_deep_parser;
      case 1: return c->m_autocompleted_tree;
      case 2: return c->m_double_quoted_identifier;
      case 3: return c->m_decimal_point_is_comma;
      case 4: return c->m_host_identifiers;
      case 5: return c->m_sqlplus_blanklines;
      case 6: return c->m_embedded_start_as_comment;
      case 7: return c->m_parse_result;
      default: return c->m_alternate_mode;
    }
  };
  // A chunk with every flag set is deleted; the next one takes its slot.
  for (int i = 0; i < kFlags; ++i) set(i, true);
  c->m_formatted_before = true;
  f.list->DeleteChunk(c);
  c = f.list->CreateChunk();
  // The settings among them come from the list (through the chunk before),
  // the others start off.
  const bool fresh[kFlags] = {false, false, f.list->m_double_quoted_identifier, f.list->m_decimal_point_is_comma,
                              f.list->m_host_identifiers, f.list->m_sqlplus_blanklines,
                              f.list->m_embedded_start_as_comment, false, false};
  for (int i = 0; i < kFlags; ++i) EXPECT_EQ(get(i), fresh[i]) << i;
  EXPECT_FALSE(c->m_formatted_before);
  for (int on = 0; on < kFlags; ++on) {
    for (int i = 0; i < kFlags; ++i) set(i, i == on);
    c->m_formatted_before = true;
    c->EditSettings().sqlplus_define = '&';
    c->m_state.m_state = 2;
    for (int i = 0; i < kFlags; ++i) EXPECT_EQ(get(i), i == on) << on << " " << i;
    EXPECT_TRUE(c->m_in_list_block) << on;
    EXPECT_EQ(c->Settings().sqlplus_define, '&') << on;
    EXPECT_EQ(c->m_state.m_state, 2) << on;
    c->m_state.m_state = 0;
  }
  // The largest chunk type and the subtype for none are held whole.
  c->m_type = CHUNKTYPE_LAST;
  c->m_subtype = CHUNKTYPE_UNDEFINED;
  EXPECT_EQ(c->m_type, CHUNKTYPE_LAST);
  EXPECT_EQ(c->m_subtype, CHUNKTYPE_UNDEFINED);
}

// A chunk keeps its start and terminator positions in 32 bits: a value
// past them reads as the largest, never as a small position it wrapped to.
TEST(ChunkRecords, PositionsPastThirtyTwoBitsStayAtTheLargest) {
  const struct {
    unsigned long long value;
    unsigned int kept;
  } cases[] = {
      {0, 0},
      {1, 1},
      {4000000000ull, 4000000000u},
      {0xFFFFFFFEull, 0xFFFFFFFEu},
      {0xFFFFFFFFull, Chunk::kPositionMax},
      {0x100000000ull, Chunk::kPositionMax},  // would wrap to 0
      {0x100000005ull, Chunk::kPositionMax},  // would wrap to 5
      {~0ull, Chunk::kPositionMax},
  };
  for (const auto& c : cases) EXPECT_EQ(Chunk::Position32(c.value), c.kept) << c.value;
  static_assert(sizeof(void*) != 8 || sizeof(Chunk) <= 240, "the chunk record keeps its positions in 32 bits");
  static_assert(sizeof(void*) != 8 || sizeof(Chunk) <= 192, "a chunk record of at most 192 bytes");
}

// The SQL*Plus settings and the extension bits are in the settings record a
// chunk shares with the chunk before it: a change on either chunk, made
// before or after the other took the record over, leaves the other's value.
TEST(ChunkRecords, SettingsChangedOnOneChunkLeaveTheSharingChunk) {
  const struct {
    const char* name;
    char ChunkSettingTexts::*field;
  } chars[] = {
      {"cmdsep", &ChunkSettingTexts::sqlplus_cmdsep},
      {"sqlterminator", &ChunkSettingTexts::sqlplus_sqlterminator},
      {"escape", &ChunkSettingTexts::sqlplus_escape},
      {"blockterminator", &ChunkSettingTexts::sqlplus_blockterminator},
      {"define", &ChunkSettingTexts::sqlplus_define},
  };
  for (const auto& c : chars) {
    for (bool change_first : {false, true}) {
      Fixture f(10);
      Chunk* first = f.list->CreateChunk();
      const char before = first->Settings().*c.field;
      Chunk* second = f.list->CreateChunk();
      ASSERT_EQ(&first->Settings(), &second->Settings()) << c.name;  // shared while equal
      Chunk* changed = change_first ? first : second;
      Chunk* other = change_first ? second : first;
      changed->EditSettings().*c.field = '^';
      EXPECT_EQ(changed->Settings().*c.field, '^') << c.name << change_first;
      EXPECT_EQ(other->Settings().*c.field, before) << c.name << change_first;
      // The chunk after the changed one takes the change over.
      if (!change_first) {
        Chunk* third = f.list->CreateChunk();
        EXPECT_EQ(third->Settings().*c.field, '^') << c.name;
      }
    }
  }
  Fixture f(10);
  Chunk* first = f.list->CreateChunk();
  Chunk* second = f.list->CreateChunk();
  second->SetLanguageExtensions(first->GetLanguageExtensions() | 8);
  second->EditSettings().sqlplus_version = 80107;
  EXPECT_EQ(second->GetLanguageExtensions() & 8, 8u);
  EXPECT_EQ(first->GetLanguageExtensions() & 8, f.list->GetLanguageExtensions() & 8);
  EXPECT_EQ(first->Settings().sqlplus_version, f.list->m_sqlplus_version);
  EXPECT_EQ(f.list->CreateChunk()->Settings().sqlplus_version, 80107u);
  // Setting the bits a chunk already has keeps the record it shares.
  Chunk* fourth = f.list->CreateChunk();
  Chunk* fifth = f.list->CreateChunk();
  ASSERT_EQ(&fourth->Settings(), &fifth->Settings());
  fifth->SetLanguageExtensions(fifth->GetLanguageExtensions());
  EXPECT_EQ(&fourth->Settings(), &fifth->Settings());
}

// The target version set on a chunk itself is kept in the side record: a
// chunk without one reads none (its list's holds) and makes no record, and
// setting none makes none either.
TEST(ChunkRecords, OwnTargetVersionMakesTheSideRecordOnlyWhenSet) {
  Fixture f(20);
  const struct {
    unsigned int own;
    bool side_made;
  } cases[] = {
      {0, false},
      {0x0A0000, true},
      {1, true},
  };
  for (const auto& c : cases) {
    Chunk* chunk = f.list->CreateChunk();
    EXPECT_EQ(chunk->OwnTargetSqlVersion(), 0u);
    EXPECT_EQ(chunk->GetTargetSqlVersion(), f.list->GetTargetSqlVersion());
    EXPECT_EQ(chunk->SideIfMade(), nullptr);
    chunk->SetOwnTargetSqlVersion(c.own);
    EXPECT_EQ(chunk->SideIfMade() != nullptr, c.side_made) << c.own;
    EXPECT_EQ(chunk->OwnTargetSqlVersion(), c.own);
    EXPECT_EQ(chunk->GetTargetSqlVersion(), c.own != 0 ? c.own : f.list->GetTargetSqlVersion()) << c.own;
    // Set back to none: the list's version holds again.
    chunk->SetOwnTargetSqlVersion(0);
    EXPECT_EQ(chunk->GetTargetSqlVersion(), f.list->GetTargetSqlVersion()) << c.own;
  }
}

TEST(ChunkSettings, ChunkWithoutListAnswersEmpty) {
  Chunk c(nullptr, 0);
  EXPECT_STREQ(c.GetEncodingName(), "");
  EXPECT_STREQ(c.GetEncoding(), "");
  EXPECT_FALSE(c.EightBitIsUTF8());
  EXPECT_EQ(c.GetNodeCount(), 0u);
  EXPECT_FALSE(c.CanBeParsed());
}

TEST(ChunkTypes, ParseableTypesPerLanguage) {
  struct Row {
    unsigned int language, type;
    bool parseable;
  };
  const Row rows[] = {
      {10, 292, false}, {10, 291, true},  {11, 850, false}, {12, 850, true},  {20, 176, true},
      {30, 176, false}, {30, 191, false}, {30, 192, true},  {40, 33, false},  {40, 518, false},
      {40, 602, true},  {40, 1139, false}, {41, 459, false}, {41, 518, true},  {50, 753, false},
      {50, 765, true},  {60, 179, false}, {70, 1148, false}, {70, 1, true},   {99, 1, false},
  };
  for (const Row& row : rows) {
    Fixture f(row.language);
    Chunk* c = f.chunk("a", row.type);
    EXPECT_EQ(c->CanBeParsed(), row.parseable) << row.language << " " << row.type;
  }
  for (unsigned int language : {10u, 11u, 12u, 20u, 21u, 30u, 40u, 41u, 50u, 60u, 70u}) {
    Fixture f(language);
    EXPECT_TRUE(f.chunk("a")->CanBeParsed()) << language;
  }
}

TEST(ChunkTypes, RuleMapObjectIsMadeOnce) {
  EXPECT_NE(RPN_To_ChunkType::Instance(), nullptr);
  EXPECT_EQ(RPN_To_ChunkType::Instance(), RPN_To_ChunkType::Instance());
}

// The name is built by the splitter's appends; an append of nothing makes
// no field, for a chunk of a list's blocks as for one made on its own.
TEST(ChunkText, NameBuiltByAppends) {
  struct Case {
    const char* what;
    std::vector<std::string> appends;
    const char* expected;
  };
  const Case cases[] = {
      {"none", {}, ""},
      {"empty appends", {"", ""}, ""},
      {"one text", {"emp"}, "emp"},
      {"empty first", {"", "emp"}, "emp"},
      {"parts joined", {"hr", ".", "emp_pkg"}, "hr.emp_pkg"},
      {"beyond the inline text", {"a_rather_long_package_", "name"}, "a_rather_long_package_name"},
  };
  for (bool in_list : {true, false}) {
    Fixture f(10);
    for (const Case& c : cases) {
      Chunk* chunk = in_list ? f.list->CreateChunk() : new Chunk(nullptr, 0);
      for (const std::string& a : c.appends) chunk->AppendName(a.data(), a.size());
      EXPECT_STREQ(chunk->Name().data(), c.expected) << c.what << (in_list ? " in the list" : " on its own");
      EXPECT_STREQ(chunk->GetName(0), c.expected) << c.what;
      EXPECT_EQ(chunk->m_name == nullptr, *c.expected == 0) << c.what;
      if (in_list)
        f.list->DeleteChunk(chunk);
      else
        chunk->Delete();
    }
  }
}

TEST(ChunkText, NameAndTerminatorInEveryWidth) {
  Fixture f(30, true);
  Chunk* c = f.chunk("x");
  c->AppendName("n\xc3\xa9");
  c->m_terminator = ";";
  EXPECT_STREQ(c->GetName(0), "n\xc3\xa9");
  const unsigned short* wide = reinterpret_cast<const unsigned short*>(c->GetName(16));
  EXPECT_EQ(wide[1], 0xe9);
  const unsigned int* wide32 = reinterpret_cast<const unsigned int*>(c->GetTerminator(32));
  EXPECT_EQ(wide32[0], static_cast<unsigned int>(';'));
  EXPECT_EQ(c->GetCharSize(), 1u);
  c->SetOwnText("\xc3\xa9\xc3\xa9");
  EXPECT_EQ(c->GetCharSize(), 2u);
}

TEST(ChunkParsing, EmptyTextParsesWithoutCallingTheParser) {
  Fixture f(30);
  Chunk* c = f.chunk("");
  EXPECT_TRUE(c->ParseChunk(true));
  EXPECT_EQ(FakeParsers::standard->parses, 0);
  EXPECT_EQ(c->m_state.m_state, 1);
  EXPECT_TRUE(c->AllMessages().IsEmpty());
}

TEST(ChunkParsing, ResultIsCachedUntilAnAlternateParse) {
  Fixture f(10);
  Chunk* c = f.chunk("select 1");
  EXPECT_TRUE(c->ParseChunk(true));
  EXPECT_EQ(FakeParsers::standard->parses, 1);
  EXPECT_EQ(FakeParsers::standard->start_line, 3u);
  EXPECT_EQ(FakeParsers::standard->start_col, 5u);
  EXPECT_EQ(FakeParsers::standard->action_code, 1);
  EXPECT_TRUE(c->ParseChunk(false));
  EXPECT_EQ(FakeParsers::standard->parses, 1);
  c->GetAltInfo();
  EXPECT_EQ(FakeParsers::standard->parses, 2);
  EXPECT_EQ(FakeParsers::standard->action_code, 2);
  EXPECT_EQ(c->m_state.m_state, 2);
  c->ParseChunk(true);
  EXPECT_EQ(FakeParsers::standard->parses, 3);
}

TEST(ChunkParsing, ErrorInTheChainTurnsSuccessIntoFailure) {
  Fixture f(30);
  Chunk* c = f.chunk("select x");
  FakeParsers::standard->error_message = true;
  EXPECT_FALSE(c->ParseChunk(true));
  EXPECT_EQ(c->AllMessages().GetCount(), 1u);
  EXPECT_NE(c->GetFirstError(), nullptr);
}

TEST(ChunkParsing, IsolatedSemicolonsWarnAndParseWithCannedToken) {
  for (const char* text : {";", "; ;"}) {
    Fixture f(10);
    Chunk* c = f.chunk(text);
    c->ParseChunk(true);
    EXPECT_EQ(FakeParsers::standard->parses, 1);
    EXPECT_EQ(FakeParsers::standard->last_canned, 1001);
    Message* m = c->AllMessages().GetFirst();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->m_severity, Message::SEV_WARNING);
    EXPECT_EQ(m->m_type, Message::TYPE_CANNOT_BE_PARSED);
    EXPECT_STREQ(m->m_text, "Isolated semicolon(s) found on line 3, col 5");
    EXPECT_EQ(m->m_start.line, 3u);
  }
}

TEST(ChunkParsing, UnparseableTypeGetsTheNoteAndNoParse) {
  Fixture f(30);
  Chunk* c = f.chunk("help contents", 176);
  EXPECT_TRUE(c->ParseChunk(true));
  EXPECT_EQ(FakeParsers::standard->parses, 0);
  EXPECT_EQ(c->m_state.m_state, 1);
  EXPECT_EQ(c->GetTokenCount(), 0u);
  Message* m = c->AllMessages().GetFirst();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->m_severity, Message::SEV_INFO);
  EXPECT_STREQ(m->m_text, "Deep parsing of the text on line 3 is not supported");
}

TEST(ChunkParsing, OracleSlashIsParsedCannedWithoutMessage) {
  Fixture f(10);
  Chunk* c = f.chunk("/", 292);
  c->ParseChunk(true);
  EXPECT_EQ(FakeParsers::standard->parses, 1);
  EXPECT_EQ(FakeParsers::standard->last_canned, 1003);
  EXPECT_TRUE(c->AllMessages().IsEmpty());
  // In alternate mode it is not parsed at all.
  c->GetAltInfo();
  EXPECT_EQ(FakeParsers::standard->parses, 1);
  EXPECT_EQ(c->m_state.m_state, 1);
}

TEST(ChunkParsing, SqlPlusChunkGoesToTheAlternateParserWithoutAutocompletion) {
  Fixture f(10);
  Chunk* c = f.chunk("set echo on", CHUNKTYPE_SQLPLUS);
  c->ParseChunk(true);
  EXPECT_EQ(FakeParsers::standard->parses, 0);
  EXPECT_EQ(FakeParsers::alternate->parses, 1);
  EXPECT_FALSE(FakeParsers::alternate->last_autocompletion);
  EXPECT_TRUE(c->m_use_alternate_deep_parser);
}

TEST(ChunkParsing, LanguageWithoutDeepParserFails) {
  Shell shell(99, false);
  ChunkList* list = shell.SeparateChunks(0, "x", 0);
  Chunk* c = list->CreateChunk();
  EXPECT_FALSE(c->ParseChunk(true));
  EXPECT_EQ(c->m_state.m_state, 0);
  list->Delete();
}

TEST(ChunkMessages, AutocompletedParseDropsParserMessagesButKeepsLexerAndTest) {
  Fixture f(10);
  Chunk* c = f.chunk("select");
  FakeParsers::standard->SetAutocompleted(true);
  c->ParseChunk(true);
  const struct {
    const char* source;
    int severity;
    bool kept;
  } rows[] = {{"yacc", 1, false}, {"lexer", 1, true}, {"yacc", 4, true}, {"lexerX", 2, true}};
  for (const auto& row : rows) {
    Message* m = new Message();
    m->m_source = row.source;
    m->m_severity = row.severity;
    c->AddSyntaxMessage(m);
  }
  EXPECT_EQ(c->SyntaxMessages().GetCount(), 3u);
}

// The list's deep parser is shared: its flag left from another chunk's
// parse drops nothing of a chunk whose own parse did not autocomplete (or
// that ran none), and a new parse of the chunk starts clear.
TEST(ChunkMessages, AnotherChunksAutocompletedParseDropsNothing) {
  Fixture f(10);
  Chunk* completed = f.chunk("select");
  Chunk* other = f.chunk("select 1 from dual");
  FakeParsers::standard->SetAutocompleted(true);
  completed->ParseChunk(true);
  auto add_parser_message = [](Chunk* c) {
    Message* m = new Message();
    m->m_source = "yacc";
    m->m_severity = Message::SEV_ERROR;
    c->AddSyntaxMessage(m);
  };
  add_parser_message(other);
  EXPECT_EQ(other->SyntaxMessages().GetCount(), 1u);
  FakeParsers::standard->SetAutocompleted(false);
  other->ParseChunk(true);
  add_parser_message(other);
  EXPECT_EQ(other->SyntaxMessages().GetCount(), 1u);
  // The completed chunk's standing parse still drops, whatever ran since.
  add_parser_message(completed);
  EXPECT_EQ(completed->SyntaxMessages().GetCount(), 0u);
}

TEST(ChunkMessages, ChainHoldsChunkerThenSyntaxThenFormattingMessages) {
  Fixture f(30);
  Chunk* c = f.chunk("select 1");
  Message* chunker = new Message();
  c->ChunkerMessages().AddTail(chunker);
  c->ParseChunk(true);
  Message* syntax = new Message();
  syntax->m_severity = Message::SEV_ERROR;
  syntax->m_start.offset = 10;
  c->AddSyntaxMessage(syntax);
  EXPECT_EQ(c->AllMessages().GetCount(), 1u);  // added after the chain was built
  Message* fmt = new Message();
  c->Side().m_formatting_messages.AddTail(fmt);
  c->AddFormattingMessagesToAllChain();
  ASSERT_EQ(c->AllMessages().GetCount(), 3u);
  EXPECT_EQ(c->AllMessages().GetFirst(), chunker);
  EXPECT_EQ(chunker->GetNext(1), syntax);
  EXPECT_EQ(syntax->GetNext(1), fmt);
  EXPECT_TRUE(c->HaveErrorsInOffsetRange(5, 10));
  EXPECT_TRUE(c->HaveErrorsInOffsetRange(10, 20));
  EXPECT_FALSE(c->HaveErrorsInOffsetRange(11, 20));
  syntax->SetEndingSourceCharLoc(Location(1, 1, 15));
  EXPECT_TRUE(c->HaveErrorsInOffsetRange(12, 20));

  Message copy;
  copy = *syntax;
  c->DeleteASTMessage(copy);
  EXPECT_EQ(c->SyntaxMessages().GetCount(), 0u);
  EXPECT_EQ(c->AllMessages().GetCount(), 2u);
}

TEST(ChunkMessages, HostSkipsTestMessagesAtTheStartOfTheChain) {
  Fixture f(30);
  Chunk* c = f.chunk("select 1");
  Message* test = new Message();
  test->m_severity = Message::SEV_TEST;
  Message* info = new Message();
  info->m_severity = Message::SEV_INFO;
  c->ChunkerMessages().AddTail(test);
  c->ChunkerMessages().AddTail(info);
  c->ParseChunk(true);
  EXPECT_EQ(c->AllMessages().GetCount(), 2u);
  EXPECT_EQ(c->GetFirstMessage(), info);
}

// Every conversion of a text with a malformed byte reports the error: the
// syntax messages hold it once, however often the host reads, until they
// are dropped (a new parse, a clean-up, the message deleted), after which
// the next read reports it again.
TEST(ChunkMessages, Utf8ErrorIsHeldOnceUntilTheMessagesAreDropped) {
  Fixture f(30, true);
  Chunk* c = f.chunk("a\x80");
  c->m_terminator = ZK7NSRK::String("\xff");
  c->AppendName("n\xfe");
  const std::function<void()> reads[] = {
      [c] { c->GetCharSize(); },        [c] { c->GetText(16); },       [c] { c->GetText(32); },
      [c] { c->GetTerminator(16); },    [c] { c->GetTerminator(32); }, [c] { c->GetName(16); },
      [c] { c->GetName(32); },          [c] { c->MakeXML(0, 16); },    [c] { c->MakeXML(0, 32); },
  };
  auto read_all = [&](int times) {
    for (int i = 0; i < times; ++i)
      for (const auto& read : reads) read();
  };
  auto utf_errors = [](const auto& list) {
    unsigned int n = 0;
    for (Message* m = list.GetFirst(); m != nullptr; m = m->GetNext(0))
      if (strcmp(m->m_text, "Found UTF encoding error in input text") == 0) ++n;
    return n;
  };
  // Before any parse.
  read_all(1000);
  ASSERT_EQ(c->SyntaxMessages().GetCount(), 1u);
  Message* m = c->SyntaxMessages().GetFirst();
  EXPECT_STREQ(m->m_text, "Found UTF encoding error in input text");
  EXPECT_EQ(m->m_severity, Message::SEV_ERROR);
  EXPECT_EQ(m->m_type, Message::TYPE_OTHER);
  EXPECT_STREQ(m->m_source, "chunk");
  // The parse drops the messages before it; a read after it reports again,
  // and the cached parse chains that one message.
  EXPECT_TRUE(c->ParseChunk(true));
  EXPECT_EQ(c->SyntaxMessages().GetCount(), 0u);
  read_all(1000);
  EXPECT_EQ(c->SyntaxMessages().GetCount(), 1u);
  c->ParseChunk(true);  // the cached parse: the chain is rebuilt
  EXPECT_EQ(FakeParsers::standard->parses, 1);
  EXPECT_EQ(c->AllMessages().GetCount(), 1u);
  // A parse with a message of its own, re-run: the error once beside it.
  FakeParsers::standard->error_message = true;
  c->CleanupAstAndTokenlistAndDependencies();
  c->ParseChunk(true);
  read_all(100);
  c->ParseChunk(true);
  EXPECT_EQ(FakeParsers::standard->parses, 2);
  EXPECT_EQ(c->AllMessages().GetCount(), 2u);
  EXPECT_EQ(utf_errors(c->SyntaxMessages()), 1u);
  // The error deleted by itself: the next read brings it back, once.
  Message copy;
  copy = *c->SyntaxMessages().GetLast();
  c->DeleteASTMessage(copy);
  EXPECT_EQ(utf_errors(c->SyntaxMessages()), 0u);
  read_all(100);
  EXPECT_EQ(utf_errors(c->SyntaxMessages()), 1u);
  EXPECT_EQ(c->SyntaxMessages().GetCount(), 2u);
  // Dropped by an autocompleted parse, the error is not held, nor counted
  // as held: the next parse that keeps its messages reports it.
  FakeParsers::standard->error_message = false;
  FakeParsers::standard->SetAutocompleted(true);
  c->CleanupAstAndTokenlistAndDependencies();
  c->ParseChunk(true);
  read_all(100);
  EXPECT_EQ(c->SyntaxMessages().GetCount(), 0u);
  FakeParsers::standard->SetAutocompleted(false);
  c->CleanupAstAndTokenlistAndDependencies();
  c->ParseChunk(true);
  read_all(100);
  EXPECT_EQ(c->SyntaxMessages().GetCount(), 1u);
  // A clean-up drops it too.
  c->DeleteHeap();
  EXPECT_EQ(c->SyntaxMessages().GetCount(), 0u);
  c->GetCharSize();
  EXPECT_EQ(c->SyntaxMessages().GetCount(), 1u);
}

TEST(ChunkTokens, CommentRangesAndGhostTokens) {
  Fixture f(10);
  Chunk* c = f.chunk("x");
  EXPECT_TRUE(c->HasOnlyCommentTokens());
  EXPECT_EQ(c->GetLastNonCommentToken(), nullptr);
  Token* word = new (c) Token(c);
  word->m_id = 10068;
  word->SetText("x", 1);
  Token* comment = new (c) Token(c);
  comment->m_id = 10011;
  comment->SetText("--c", 3);
  Token* edge = new (c) Token(c);
  edge->m_id = 10032;  // a comment kind for one test, not for the other
  edge->SetText("e", 1);
  c->AppendToken(word);
  c->AppendToken(comment);
  c->AppendToken(edge);
  EXPECT_EQ(c->GetLastNonCommentToken(), edge);
  EXPECT_FALSE(c->HasOnlyCommentTokens());
  c->ClearTokenlist();
  c->AppendToken(comment);
  c->AppendToken(edge);
  EXPECT_TRUE(c->HasOnlyCommentTokens());
  Token* ghost = new (c) Token(c);
  c->AppendToken(ghost);
  c->CleanUpGhostTokens();
  EXPECT_EQ(c->GetTokenCount(), 2u);
  edge->SetText("", 0);
  comment->SetText("", 0);
  c->CleanUpGhostTokens();
  EXPECT_EQ(c->GetTokenCount(), 0u);
}

TEST(ChunkHeap, CreatedOnFirstUseAndReleasedByDeleteHeap) {
  Fixture f(10);
  Chunk* c = f.chunk("x");
  EXPECT_EQ(c->GetHeap(false), nullptr);
  c->DeleteHeap();  // nothing to do
  void* block = ChunkHeap::operator new(24, c);
  ASSERT_NE(block, nullptr);
  EXPECT_NE(c->GetHeap(false), nullptr);
  ChunkHeap::operator delete(block, static_cast<Chunk*>(nullptr));
  Token* t = new (c) Token(c);
  c->AppendToken(t);
  c->ChunkerMessages().AddTail(new Message());
  c->DeleteHeap();
  EXPECT_EQ(c->GetHeap(false), nullptr);
  EXPECT_EQ(c->GetTokenCount(), 0u);
  EXPECT_TRUE(c->ChunkerMessages().IsEmpty());
  EXPECT_FALSE(c->HavingPieces());
}

TEST(ChunkTree, NodeCountAndRoot) {
  Fixture f(10);
  Chunk* c = f.chunk("x");
  Token* t = new (c) Token(c);
  t->m_id = 10068;
  c->AppendToken(t);
  Node* root = new (c) Node(RPN_CHUNK, static_cast<Chunk*>(nullptr));
  c->SetRootNode(root);
  EXPECT_EQ(root->GetChunk(), c);
  EXPECT_EQ(root->GetFirstToken(), t);
  EXPECT_EQ(c->GetNodeCount(), 1u);
  Node* leaf = new (c) Node(t, c);
  root->AddNode(leaf);
  EXPECT_EQ(c->GetNodeCount(), 2u);
}

}  // namespace
