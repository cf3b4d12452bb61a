// The "SQL COMPARE" self-test group: comment texts compared byte for byte,
// by content (option 2) and as conditional-compilation texts (option 4).
#include "analysis/sqlcompare_selftest.h"

#include "model/chunk.h"

namespace ZK7NS {

// Each check reports this source's name and the line of the check.
#define CMP(a, b, options, equal) Assert_("sqlcompare", __LINE__, Chunk::comment_compare(a, b, options) == (equal))

// Feeds fixed pairs of texts to Chunk::comment_compare and asserts that its answer equals the
// expected one. The test harness enters through TestAll, which runs the one table of pairs. The
// table is ordered by the option passed: 0 first, then 2, then 4. A failed check is known by its
// source line alone, so each pair needs a line of its own.
void TestSqlCompare::TestAll() { TestCommentCompare(); }

void TestSqlCompare::TestCommentCompare() {
  Title("Comment Compare");
  CMP("/**/", "/**/", 0, true);
  CMP("/**/", "/* */", 0, false);
  CMP("/**/", "/*\t*/", 0, false);
  // Under option 0 even the indentation after a line feed makes two texts differ.
  CMP("/*\nABC*/", "/*\n    ABC*/", 0, false);
  CMP("/*\nABC*/", "/*\n\t\t\tABC*/", 0, false);
  CMP("/*ABC*/", "/*abc*/", 0, false);
  CMP("$ELSE", "#ABC", 0, false);
  CMP("$ELSE", "$ELSE", 0, true);
  // From here option 2 is tested: blanks and tabs next to the comment's opening do not count,
  // whichever side has them.
  CMP("/*abc*/", "/* abc*/", 2, true);
  CMP("/*abc*/", "/*\tabc*/", 2, true);
  CMP("/* abc*/", "/*\tabc*/", 2, true);
  CMP("/*abc*/", "/*  abc*/", 2, true);
  CMP("/*abc*/", "/*\t\tabc*/", 2, true);
  CMP("/* abc*/", "/*abc*/", 2, true);
  CMP("/\tabc*/", "/*abc*/", 2, true);
  CMP("/*  abc*/", "/*abc*/", 2, true);
  CMP("/*\t\tabc*/", "/*abc*/", 2, true);
  CMP("/*\t \tabc*/", "/* \t abc*/", 2, true);
  CMP("/*abc*/", "/*abc*/", 2, true);
  // Inside the text white space still separates words, so "ab c" is not "abc", while a blank and a
  // tab between the same words are equal.
  CMP("/*abc*/", "/*ab c*/", 2, false);
  CMP("/*abc*/", "/*ab\tc*/", 2, false);
  CMP("/*ab c*/", "/*ab\tc*/", 2, true);
  CMP("/*a bc*/", "/*abc*/", 2, false);
  CMP("/*a bc*/", "/*a\tbc*/", 2, true);
  // Ignoring layout does not extend to letter case.
  CMP("/*ABC*/", "/*abc*/", 2, false);
  CMP("/*AB\nC*/", "/*ABC*/", 2, false);
  CMP("/*AB\nC*/", "/*AB\nC*/", 2, true);
  // CR LF, a lone CR and a lone LF must count as the same line end.
  CMP("/*AB\r\nC*/", "/*AB\nC*/", 2, true);
  CMP("/*AB\rC*/", "/*AB\nC*/", 2, true);
  CMP("/*AB\n C*/", "/*AB\nC*/", 2, true);
  CMP("/*AB\n\tC*/", "/*AB\nC*/", 2, true);
  // Between words the number of line feeds counts, two against one here, although the indentation
  // after them does not.
  CMP("/*AB\n\nC*/", "/*AB\nC*/", 2, false);
  CMP("/*AB\n\n\nC*/", "/*AB\n\n\nC*/", 2, true);
  CMP("/*AB\n\n\n    C*/", "/*AB\n\n\nC*/", 2, true);
  CMP("/*AB\n\n\n\t\tC*/", "/*AB\n\n\nC*/", 2, true);
  CMP("/*AB\n\n\n\t\tC*/", "/*AB\n\n\n   C*/", 2, true);
  CMP("/*AB\n\n\nC*/", "/*AB\n\n\n C*/", 2, true);
  CMP("/*AB\n\n\nC*/", "/*AB\n\n\n\tC*/", 2, true);
  CMP("/*AB\n C*/", "/*AB\n     C*/", 2, true);
  CMP("/*AB\n\tC*/", "/*AB\n\t\t\tC*/", 2, true);
  CMP("/*AB\n C*/", "/*AB\n     C */", 2, true);
  CMP("/*AB\n\tC*/", "/*AB\n\t\t\tC\t*/", 2, true);
  // At the end of the comment the number of line feeds does not matter: two before the closing
  // mark equal one.
  CMP("/*A\n\n*/", "/*A\n */", 2, true);
  CMP("/*A\n\n*/", "/*A\n\t*/", 2, true);
  CMP("/*\nA*/", "/*A*/", 2, true);
  CMP("/*\n\nA*/", "/*A*/", 2, true);
  // With the outer line feeds left aside, "A\n\nB" still differs from "A\nB" by its empty line.
  CMP("/*\n\nA\n\nB\n\n*/", "/*A\nB*/", 2, false);
  CMP("/*A\n*/", "/*A*/", 2, true);
  CMP("/*\n*/", "/*\n */", 2, true);
  CMP("/*\n*/", "/*\n\t*/", 2, true);
  CMP("/*\n*/", "/*\n   */", 2, true);
  CMP("/*\n*/", "/*\n\t\t\t*/", 2, true);
  CMP("/*\n\n*/", "/*\n\n */", 2, true);
  CMP("/*\n\n*/", "/*\n\n\t*/", 2, true);
  CMP("/*\n\n*/", "/*\n\n   */", 2, true);
  CMP("/*\n\n*/", "/*\n\n\t\t\t*/", 2, true);
  CMP("/*\n\n\n*/", "/*\n\n\n */", 2, true);
  CMP("/*\n\n\n*/", "/*\n\n\n\t*/", 2, true);
  CMP("/*\n\n\n*/", "/*\n\n\n   */", 2, true);
  CMP("/*\n\n\n*/", "/*\n\n\n\t\t\t*/", 2, true);
  CMP("/*\n\n\n\n*/", "/*\n\n\n\n */", 2, true);
  CMP("/*\n\n\n\n*/", "/*\n\n\n\n   */", 2, true);
  CMP("/*\n\n\n\n*/", "/*\n\n\n\n\t\t\t*/", 2, true);
  CMP("/*abc*/", "/*abc */", 2, true);
  CMP("/*abc*/", "/*abc\t*/", 2, true);
  CMP("/*AB \nC*/", "/*AB\nC*/", 2, true);
  CMP("/*AB\t\nC*/", "/*AB\nC*/", 2, true);
  CMP("/*AB\nC*/", "/*AB \nC*/", 2, true);
  CMP("/*AB\nC*/", "/*AB\t\nC*/", 2, true);
  CMP("/*AB\n C*/", "/*AB\nC */", 2, true);
  CMP("/*AB\n\tC*/", "/*AB\nC */", 2, true);
  CMP("/*AB\n C*/", "/*AB\nC\t*/", 2, true);
  CMP("/*AB\n\tC*/", "/*AB\nC\t*/", 2, true);
  // A line holding just blanks or tabs equals an empty one: both sides have three line feeds
  // between AB and C.
  CMP("/*AB\n\n\n    C*/", "/*AB\n\n  \nC*/", 2, true);
  CMP("/*AB\n\n\n\t\t\t\tC*/", "/*AB\n\n  \nC*/", 2, true);
  CMP("/*AB\n\n\n    C*/", "/*AB\n\n\t\t\nC*/", 2, true);
  CMP("/*AB\n\n\n\t\t\t\tC*/", "/*AB\n\n\t\t\nC*/", 2, true);
  // Option 4 takes any run of white space between words as equal to any other, line feeds
  // included, but keeps letter case significant.
  CMP("$ELSE a $END", "$ELSE a $END", 4, true);
  CMP("$ELSE a $END", "$ELSE\ta\t$END", 4, true);
  CMP("$ELSE\ta\t$END", "$ELSE\ta\t$END", 4, true);
  CMP("$ELSE a $END", "$else a $END", 4, false);
  CMP("$ELSE a $END", "$ELSE  a $END", 4, true);
  CMP("$ELSE a $END", "$ELSE  a     $END", 4, true);
  CMP("$ELSE  a $END", "$ELSE  a $END", 4, true);
  CMP("$ELSE a  $END", "$ELSE  a $END", 4, true);
  CMP("$ELSE\na $END", "$ELSE  a\n\n$END", 4, true);
  CMP("$ELSE a\t$END", "$ELSE\t\ta $END", 4, true);
  CMP("$ELSE", "#ABC", 4, false);
}

#undef CMP

ZK7NSRK::InternalTest* CreateTestSqlCompare() { return new TestSqlCompare("SQL COMPARE"); }

}  // namespace ZK7NS
