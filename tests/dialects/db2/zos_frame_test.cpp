// The DB2 for z/OS grammar frame: empty and comment chunks, the directives,
// their effects on the chunk and their messages.
#include <string>

#include "zos_fixture.h"

namespace zk7test {
namespace {

TEST_F(ZosFixture, FrameOfEmptyAndCommentChunks) {
  EXPECT_TRUE(Parse("  "));
  EXPECT_EQ(Tree(), "Chunk()");
  // The second argument is the chunk type: 4 for a dash comment and 3 for a block comment, the
  // same values the lexer tests pass to Lex.
  EXPECT_TRUE(Parse("-- note", 4));
  EXPECT_EQ(Tree(), "Chunk(ChunkComment(-- note))");
  EXPECT_TRUE(Parse("/* note */", 3));
  EXPECT_EQ(Tree(), "Chunk(ChunkComment(/* note */))");
  EXPECT_EQ(Messages(), "");
}

// The number before the colon in a message is its severity: the generate_message rows give 1 for
// error, 2 for warning and 4 for test. A bad string delimiter is thus an error, but a marker
// setting of two characters only a warning. The comment after the last directive does not appear
// in its tree.
TEST_F(ZosFixture, Directives) {
  RunCases(*this, {
      {"zk7pragma set_recognition_character '#'", "ZK7Pragma(zk7pragma set_recognition_character '#')", "", ""},
      {"zk7pragma chunk_terminator '@'", "ZK7Pragma(zk7pragma chunk_terminator '@')", "", ""},
      {"zk7pragma string_delimiter '#'", "ZK7Pragma(zk7pragma string_delimiter '#')", "",
       "1:String delimiter can only be a single or double quote"},
      {"zk7pragma parameter_marker_prefix '::'", "ZK7Pragma(zk7pragma parameter_marker_prefix '::')", "",
       "2:Parameter marker prefix: only the first character is used"},
      {"zk7pragma parameter_marker_suffix '!!'", "ZK7Pragma(zk7pragma parameter_marker_suffix '!!')", "",
       "2:Parameter marker suffix: only the first character is used"},
      {"zk7pragma parameter_marker_escape '\\\\'", "ZK7Pragma(zk7pragma parameter_marker_escape '\\\\')", "",
       "2:Parameter marker escape: only the first character is used"},
      {"zk7pragma generate_message severity = error", "ZK7Pragma(zk7pragma generate_message severity = error)", "",
       "1:ZK7PRAGMA generated syntax message with severity ERROR"},
      {"zk7pragma generate_message severity = test", "ZK7Pragma(zk7pragma generate_message severity = test)", "",
       "4:ZK7PRAGMA generated syntax message with severity TEST"},
      // Followed only by blanks or a comment, a directive still acts.
      {"zk7pragma generate_message severity = warning -- why  ",
       "ZK7Pragma(zk7pragma generate_message severity = warning)", "",
       "2:ZK7PRAGMA generated syntax message with severity WARNING"},
  });
}

// The steps share one chunk and build on each other, since a setting made by one Parse is still
// there after the next. Their order therefore matters.
TEST_F(ZosFixture, DirectiveSettingsAct) {
  Parse("zk7pragma chunk_terminator '@'");
  EXPECT_STREQ(chunk->Settings().next_terminator.data(), "@");
  Parse("zk7pragma chunk_terminator ''");
  EXPECT_STREQ(chunk->Settings().next_terminator.data(), "\n");
  Parse("zk7pragma string_delimiter '\"'");
  EXPECT_STREQ(chunk->Settings().next_string_delimiter.data(), "\"");
  Parse("zk7pragma string_delimiter '#'");  // rejected: the previous one stays
  EXPECT_STREQ(chunk->Settings().next_string_delimiter.data(), "\"");
  // The setting keeps the whole text '::', although the Directives test expects a warning for it.
  Parse("zk7pragma parameter_marker_prefix '::'");
  EXPECT_STREQ(chunk->Settings().param_marker_prefix.data(), "::");
  Parse("zk7pragma decimal_point_is_comma on");
  EXPECT_TRUE(chunk->m_decimal_point_is_comma);
  // The flag set by the grammar reaches the lexer: with it on, 1,5 is one decimal literal and not
  // three tokens.
  EXPECT_EQ(Lex("1,5"), "DecimalLiteral[1,5]");
  // The flag must still be on from the step above, or this check could not tell a refused "off"
  // from one that took effect.
  Parse("zk7pragma decimal_point_is_comma off x");  // not at the end: no effect, a syntax error
  EXPECT_TRUE(chunk->m_decimal_point_is_comma);
  EXPECT_NE(Messages(), "");
  // A trailing comment does not count as extra text, so this time the flag does change.
  Parse("zk7pragma decimal_point_is_comma off /* done */");
  EXPECT_FALSE(chunk->m_decimal_point_is_comma);
}

}  // namespace
}  // namespace zk7test
