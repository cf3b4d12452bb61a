// The Sybase grammar's frame: the chunk, its root and statement list, the
// semicolons, the lone operator chunk, the in-script directives and their
// effects on the chunk settings and the lexer, and the dispatcher's bounds.
#include <gtest/gtest.h>

#include <string>

#include "model/chunk.h"
#include "sybase_fixture.h"

namespace zk7test {
namespace {
using namespace ZK7NS;

using SybaseFrame = SybaseFixture;

TEST_F(SybaseFrame, ChunkShapes) {
  struct Row {
    const char* input;
    const char* tree;
    const char* messages;
  };
  const Row rows[] = {
      {"", "-", ""},
      {"  -- only a comment\n /* and another */", "-", ""},
      {";", "Chunk(StmtList(;))", ""},
      {"; ;", "Chunk(StmtList(; ;))", ""},
      {"*", "Chunk(*)", "1:Invalid identifier: *"},
      {"+", "Chunk(+)", "1:Invalid identifier: +"},
  };
  for (const Row& r : rows) {
    Parse(r.input);
    EXPECT_EQ(Tree(), r.tree) << r.input;
    EXPECT_EQ(Messages(), r.messages) << r.input;
  }
}

TEST_F(SybaseFrame, DirectiveTrees) {
  struct Row {
    const char* input;
    const char* tree;
  };
  const Row rows[] = {
      {"zk7pragma set_quoted_identifier on", "ZK7Pragma(zk7pragma set_quoted_identifier on)"},
      {"ZK7PRAGMA SET_QUOTED_IDENTIFIER OFF", "ZK7Pragma(ZK7PRAGMA SET_QUOTED_IDENTIFIER OFF)"},
      {"zk7pragma chunk_terminator 'go2'", "ZK7Pragma(zk7pragma chunk_terminator 'go2')"},
      {"zk7pragma parameter_marker_prefix ':'", "ZK7Pragma(zk7pragma parameter_marker_prefix ':')"},
      {"zk7pragma parameter_marker_suffix '}'", "ZK7Pragma(zk7pragma parameter_marker_suffix '}')"},
      {"zk7pragma parameter_marker_escape '!'", "ZK7Pragma(zk7pragma parameter_marker_escape '!')"},
      {"zk7pragma generate_message severity = test", "ZK7Pragma(zk7pragma generate_message severity = test)"},
  };
  for (const Row& r : rows) {
    EXPECT_TRUE(Parse(r.input)) << r.input;
    EXPECT_EQ(Tree(), std::string("Chunk(StmtList(Stmt(") + r.tree + ")))") << r.input;
  }
}

// The quoted-identifier setting steers the lexer: double-quoted text is an
// identifier while it is on, a string literal otherwise.
TEST_F(SybaseFrame, QuotedIdentifierDirectiveSteersTheLexer) {
  EXPECT_EQ(Lex("\"a\""), "StringLiteral[\"a\"]");
  EXPECT_EQ(KindOf("\"a\""), "StringLiteral");
  EXPECT_TRUE(Parse("zk7pragma set_quoted_identifier on"));
  EXPECT_TRUE(chunk->m_double_quoted_identifier);
  EXPECT_EQ(Lex("\"a\""), "Identifier[\"a\"]");
  EXPECT_EQ(KindOf("\"a\""), "Identifier_");
  EXPECT_TRUE(Parse("zk7pragma set_quoted_identifier off"));
  EXPECT_FALSE(chunk->m_double_quoted_identifier);
  EXPECT_EQ(Lex("\"a\""), "StringLiteral[\"a\"]");
}

// A directive acts when only blanks or comments follow it; with a further
// token it builds nothing that acts and the token is a syntax error.
TEST_F(SybaseFrame, DirectiveActsOnlyWhenItEndsItsChunk) {
  EXPECT_TRUE(Parse("zk7pragma set_quoted_identifier on  "));
  EXPECT_TRUE(chunk->m_double_quoted_identifier);
  EXPECT_TRUE(Parse("zk7pragma set_quoted_identifier off -- done\n"));
  EXPECT_FALSE(chunk->m_double_quoted_identifier);
  EXPECT_FALSE(Parse("zk7pragma set_quoted_identifier on ;"));
  EXPECT_FALSE(chunk->m_double_quoted_identifier);
  EXPECT_NE(Messages(), "");
  EXPECT_FALSE(Parse("zk7pragma generate_message severity = error x"));
  EXPECT_EQ(Messages().find("ZK7PRAGMA generated"), std::string::npos) << Messages();
}

TEST_F(SybaseFrame, TerminatorDirectiveSetsTheNextTerminator) {
  EXPECT_TRUE(Parse("zk7pragma chunk_terminator 'go2'"));
  EXPECT_STREQ(chunk->Settings().next_terminator.data(), "go2");
}

TEST_F(SybaseFrame, ParameterMarkerDirectives) {
  struct Row {
    const char* input;
    const char* prefix;
    const char* messages;
  };
  const Row rows[] = {
      {"zk7pragma parameter_marker_prefix ':'", ":", ""},
      {"zk7pragma parameter_marker_prefix '::'", "::", "2:Parameter marker prefix: only the first character is used"},
      {"zk7pragma parameter_marker_prefix ''", "", ""},
  };
  for (const Row& r : rows) {
    EXPECT_TRUE(Parse(r.input)) << r.input;
    EXPECT_STREQ(chunk->Settings().param_marker_prefix.data(), r.prefix) << r.input;
    EXPECT_EQ(Messages(), r.messages) << r.input;
  }
  Parse("zk7pragma parameter_marker_suffix '}}'");
  EXPECT_EQ(Messages(), "2:Parameter marker suffix: only the first character is used");
  EXPECT_STREQ(chunk->Settings().param_marker_suffix.data(), "}}");
  Parse("zk7pragma parameter_marker_escape '!!'");
  EXPECT_EQ(Messages(), "2:Parameter marker escape: only the first character is used");
  EXPECT_STREQ(chunk->Settings().param_marker_escape.data(), "!!");
}

// The prefix's first character starts a marker; an empty prefix means no
// markers at all.
TEST_F(SybaseFrame, ParameterMarkerPrefixSteersTheLexer) {
  Parse("zk7pragma parameter_marker_prefix '?'");
  EXPECT_EQ(Lex("?p").rfind("BindIdentifier[", 0), 0u) << Lex("?p");
  Parse("zk7pragma parameter_marker_prefix ''");
  EXPECT_EQ(Lex("?p").find("BindIdentifier"), std::string::npos) << Lex("?p");
}

TEST_F(SybaseFrame, GeneratedMessages) {
  const char* const words[] = {"error", "warning", "INFO", "test"};
  const char* const names[] = {"ERROR", "WARNING", "INFO", "TEST"};
  for (int i = 0; i < 4; ++i) {
    const std::string input = std::string("zk7pragma generate_message severity = ") + words[i];
    EXPECT_TRUE(Parse(input)) << input;
    EXPECT_EQ(Messages(), std::to_string(i + 1) + ":ZK7PRAGMA generated syntax message with severity " + names[i]);
    ASSERT_EQ(ap_chunk_MessageCount(chunk), 1u);
    const Message* m = ap_chunk_MessageAt(chunk, 0);
    EXPECT_STREQ(m->m_source.data(), "zk7pragma SYBASE");
    // Located over "severity = <level>" (the ending is the last byte).
    EXPECT_EQ(m->m_start.offset, 27u);
    EXPECT_EQ(m->m_ending.offset, input.size() - 1);
  }
}

TEST_F(SybaseFrame, DispatcherBounds) {
  YYparsestate<AnyParserValue>* none = nullptr;
  for (int rule : {-200, -1, 2077, 2199, 2200, 1 << 30}) EXPECT_EQ(p.action_code(rule, none), 0) << rule;
}

}  // namespace
}  // namespace zk7test
