// Texts of parser messages: head, ending part, found token, one-line form.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>

#include "parser/parser_messages.h"

using namespace ZK7NS;

namespace {

MessageTextInput Input() {
  MessageTextInput in{};
  in.severity = "ERROR";
  in.start_line = 3;
  in.start_col = 8;
  in.ending_line = 3;
  in.ending_col = 11;
  in.error_token = "FORM";
  in.text = "Expecting: {etl}";
  in.has_token_list = true;
  in.line_col = "line %d, col %d";
  in.ending_line_col = "ending_line %d, ending_col %d";
  in.found = "Found";
  in.expecting = "Expecting: {etl}";
  return in;
}

TEST(MessageText, SyntaxErrorWithExpectedTokens) {
  MessageTexts t = BuildMessageTexts(Input());
  EXPECT_EQ(t.one_line, "ERROR line 3, col 8, ending_line 3, ending_col 11, Found 'FORM', Expecting: {etl}");
  EXPECT_EQ(t.full, "ERROR line 3, col 8, ending_line 3, ending_col 11,\nFound:  'FORM'\nExpecting: {etl}");
}

TEST(MessageText, NoEndingNoTokenAndMultiLineText) {
  MessageTextInput in = Input();
  in.ending_line = 0;
  in.error_token = "";
  in.has_token_list = false;
  in.text = "bad\nthing";
  MessageTexts t = BuildMessageTexts(in);
  // The lines of the text join with blanks: the one-line text never ends
  // after its location.
  EXPECT_EQ(t.one_line, "ERROR line 3, col 8bad thing");
  EXPECT_EQ(t.full, "ERROR line 3, col 8\nbad\nthing");
}

TEST(MessageText, MultiLineTextWithTokenKeepsItsTextOnOneLine) {
  MessageTextInput in = Input();
  in.has_token_list = false;
  in.text = "ambiguous\r\nParser: P\rOn line: 1\nContext: x";
  MessageTexts t = BuildMessageTexts(in);
  EXPECT_EQ(t.one_line,
            "ERROR line 3, col 8, ending_line 3, ending_col 11, Found 'FORM', ambiguous Parser: P On line: 1 Context: x");
}

TEST(MessageText, LongHeadAndLineEndsInHeadAndToken) {
  // A translated head longer than the room the head is made in, with line
  // ends in it and in the token: the one-line text has blanks there.
  const std::string words(300, 'w');
  const std::string line_col = words + "\n%d\r%d";
  MessageTextInput in = Input();
  in.line_col = line_col.c_str();
  in.error_token = "A\nB";
  MessageTexts t = BuildMessageTexts(in);
  const std::string head = "ERROR " + words + "\n3\r8, ending_line 3, ending_col 11,";
  std::string flat = head;
  for (char& c : flat)
    if (c == '\n' || c == '\r') c = ' ';
  EXPECT_EQ(t.one_line, flat + " Found 'A B', Expecting: {etl}");
  EXPECT_EQ(t.full, head + "\nFound:  'A\nB'\nExpecting: {etl}");
}

TEST(MessageText, InputTextIsNeverAFormat) {
  MessageTextInput in = Input();
  in.error_token = "%s%n%d";
  in.text = "%s %x";
  in.has_token_list = false;
  MessageTexts t = BuildMessageTexts(in);
  EXPECT_NE(t.one_line.find("Found '%s%n%d', %s %x"), std::string::npos);
}

TEST(MessageText, TranslatedFormatsOnlyFillTwoIntegers) {
  EXPECT_EQ(FormatTwoInts("Zeile %d, Spalte %d", 4, 9), "Zeile 4, Spalte 9");
  EXPECT_EQ(FormatTwoInts("%s at %d:%2.2d %d%%", 4, 5), "%s at 4:05 %d%");
  EXPECT_EQ(FormatTwoInts("%", 1, 2), "%");
  EXPECT_EQ(FormatTwoInts(nullptr, 1, 2), "");
}

// A plain %d is written without printf; it must give printf's digits.
TEST(MessageText, PlainIntegersAsPrintfWritesThem) {
  const long long values[] = {0, 7, -7, 10, 4294967296LL, -4294967297LL, LLONG_MAX, LLONG_MIN};
  for (long long a : values) {
    for (long long b : {0LL, -1LL, LLONG_MIN}) {
      char want[128];
      // A third conversion stays as it is written.
      std::snprintf(want, sizeof want, "line %lld, col %lld;%%5d", a, b);
      EXPECT_EQ(FormatTwoInts("line %d, col %d;%5d", a, b), want) << a << " " << b;
    }
  }
}

}  // namespace
