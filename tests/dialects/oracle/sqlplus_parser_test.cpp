// The SQL*Plus command parser on a chunk: the trees its grammar builds for
// the commands, the messages of the shared value checks, its version notes,
// and the token forms of its lexer.
#include <gtest/gtest.h>

#include <string>

#include "dialects/oracle/ora_sqlplus_parser.h"
#include "model/kind_names.h"
#include "model/message.h"
#include "model/node.h"
#include "model/token.h"
#include "model/version_dep.h"
#include "parser/anyparser_chunk.h"
#include "parser/anyparser_chunk_fixture.h"

using namespace ZK7NS;

namespace {

// Parses one SQL*Plus command at a time and compares what is left in the chunk, turned into short
// strings, with expected text. Parse has to run first, because Tree, Messages, Notes and KindOf
// read the chunk it filled and the next Parse clears it. Table tests whose commands must parse
// without messages go through RunCases; tests that expect messages, version notes or failure have
// their own loops. The parser is shared by the parses of a test, so a mode that one command leaves
// switched on would show in the next.
struct SqlPlus : ::testing::Test {
  zk7test::ParserChunk real{10};
  Chunk* chunk = real.chunk();
  OraSqlPlusParser p;
  std::string text;
  bool Parse(const std::string& t) {
    text = t;
    ap_chunk_RemoveMessages(chunk);
    ap_chunk_CleanupAstAndTokens(chunk);
    p.SetInputStream(text.c_str(), text.size());
    p.SetStartLineno(1);
    p.SetStartByteCol(1);
    p.SetUTF8(true);
    return p.DeepParse(false, chunk, 0);
  }
  // Prints a subtree recursively as Name(child child). A childless node with a kind below 40001
  // prints its first token's text, or "?" when it has no token; a childless node from 40001 up
  // prints as Name(). A null node prints as "-", so an empty chunk yields a string instead of a
  // crash.
  std::string Shape(const Node* n) {
    if (n == nullptr) return "-";
    unsigned int c = n->GetChildCount();
    unsigned int k = n->GetID();
    if (c == 0 && k < 40001) {
      Token* t = n->GetFirstToken();
      return t != nullptr ? std::string(t->GetTextPtr(), t->GetTextLength()) : "?";
    }
    std::string s = RpNameOfKind(k);
    if (s.rfind("RPN_", 0) == 0) s = s.substr(4);
    // Runs after the RPN_ cut, so RPN_SqlPlusName shrinks to Name. The bare name SqlPlus is kept,
    // because Tree searches for it in its fixed head.
    if (s.rfind("SqlPlus", 0) == 0 && s != "SqlPlus") s = s.substr(7);
    s += "(";
    unsigned int i = 0;
    // The counter serves only to put a blank before the second and later children.
    for (Node* ch = n->GetFirstChildNode(); ch != nullptr; ch = ch->GetNextSibling(), ++i)
      s += (i ? " " : "") + Shape(ch);
    return s + ")";
  }
  // The command's tree under Chunk(StmtList(Stmt(SqlPlus(...)))).
  std::string Tree() {
    std::string s = Shape(ap_chunk_Root(chunk));
    const std::string head = "Chunk(StmtList(Stmt(SqlPlus(";
    // The 4 is the number of closing brackets that match the four opened in head:
    // "Chunk(StmtList(Stmt(SqlPlus(exit))))" gives "exit". With any other frame, or nothing inside
    // it, the full string is returned, so a failed comparison shows the real tree.
    if (s.rfind(head, 0) == 0 && s.size() > head.size() + 4) return s.substr(head.size(), s.size() - head.size() - 4);
    return s;
  }
  // Joins the messages with "|", so an empty result means that the chunk holds none.
  std::string Messages() {
    std::string out;
    for (unsigned int i = 0; i < ap_chunk_MessageCount(chunk); ++i) {
      Message* m = ap_chunk_MessageAt(chunk, i);
      std::string full = m->m_text.data();
      // Only the text after the last newline is compared; a message without a newline is taken
      // whole.
      std::size_t nl = full.rfind('\n');
      if (!out.empty()) out += "|";
      out += (nl == std::string::npos ? full : full.substr(nl + 1));
    }
    return out;
  }
  // Lists the version notes of the whole tree as undoc/supported/deprecated/text, joined by "|".
  // An empty field leaves its slashes standing: "/11.0.0//BLOB" has a supported version but
  // neither an undoc nor a deprecated value.
  std::string Notes() {
    std::string out;
    Node* root = ap_chunk_Root(chunk);
    for (Node* n = root; n != nullptr; n = root->NextInSubtree(n, true)) {
      // A node can carry a chain of notes, so the chain is followed to its end before the walk
      // moves to the next node.
      for (VersionDependency* d = n->GetFirstDependency(); d != nullptr; d = d->GetNext(0)) {
        if (!out.empty()) out += "|";
        out += std::string(d->m_undoc.data()) + "/" + d->m_supported.data() + "/" + d->m_deprecated.data() + "/" +
               d->m_text.data();
      }
    }
    return out;
  }
  // Kind name of the chunk token with the given text.
  std::string KindOf(const std::string& token_text) {
    for (unsigned int i = 0; i < ap_chunk_TokenCount(chunk); ++i) {
      Token* t = ap_chunk_TokenAt(chunk, i);
      // The comparison respects case, which is why the test of "spool Off" asks for "Off". When a
      // text occurs twice, the first token decides.
      if (std::string(t->GetTextPtr(), t->GetTextLength()) == token_text) return RpNameOfKind(t->GetID());
    }
    return "none";
  }
};

struct Case {
  const char* input;
  const char* tree;
};

// Each input in the half-open range must parse, give exactly this tree and leave no message. A
// command that parses but reports something therefore needs a loop of its own, as in
// ValueChecksReportAndGoOn.
void RunCases(SqlPlus& f, const Case* begin, const Case* end) {
  for (const Case* c = begin; c != end; ++c) {
    EXPECT_TRUE(f.Parse(c->input)) << c->input << " " << f.Messages();
    EXPECT_EQ(f.Tree(), c->tree) << c->input;
    EXPECT_EQ(f.Messages(), "") << c->input;
  }
}

TEST_F(SqlPlus, FrameAndCommandsAToR) {
  // A lone semicolon and a bare number have no command word and both become List. Free-text
  // commands keep their rest in one Name: EXEC even keeps the closing semicolon there, while
  // DEFINE splits off the name and the first word of the value.
  const Case cases[] = {
      {";", "List(;)"},
      {"12", "List(Name(12))"},
      {"prompt Hello there", "prompt Name(Hello there)"},
      {"rem nothing here", "rem Name(nothing here)"},
      {"desc emp", "desc Name(emp)"},
      {"exec dbms_output.put_line('x');", "exec Name(dbms_output.put_line('x');)"},
      {"a  text", "a TrimmedName(text)"},
      {"accept v number prompt 'Value: ' hide",
       "accept CommandName(v) Vartype(number) Prompt(prompt 'Value: ') TokenTextOption(hide)"},
      {"archive log list", "archive log TokenTextOption(list)"},
      {"break on report skip page",
       "break BreakEvent(on KwReportElement(report) TokenTextOptionValue(skip page))"},
      {"btitle left 'Page' on", "btitle PrintSpecOption(left) PrintspecText('Page') TokenTextOption(on)"},
      {"clear col", "clear TokenTextOption(col)"},
      {"column ename heading 'Emp Name' format a20",
       "column TrimmedName(ename) TokenTextOptionTextValue(heading 'Emp Name') TokenTextOptionTextValue(format a20)"},
      {"compute sum of sal on deptno",
       "compute Function(sum) of ComputeOf(sal) on ComputeOn(deptno)"},
      {"define x = abc more words", "define Name(x) Init(= abc) more words"},
      {"define x", "define Name(x)"},
      {"exit", "exit"},
      {"exit -1 rollback", "exit Name(-1) TokenTextOption(rollback)"},
      {"print :v", "print BindVarName(: v)"},
      {"repheader page 'Top'", "repheader TokenTextOption(page) PrintspecText('Top')"},
  };
  RunCases(*this, std::begin(cases), std::end(cases));
}

TEST_F(SqlPlus, SetAndShow) {
  // The value decides the node: "set def off" gives OptionValueLc, "set def ^" gives
  // TokenTextOptionTextValue, and "set pages" with no value gives a plain TokenTextOption.
  // SERVEROUTPUT, MARKUP HTML and AUTOTRACE have nodes of their own that gather the options after
  // them.
  const Case cases[] = {
      {"set echo on feedback off", "set OptionValueLc(echo on) OptionValueLc(feedback off)"},
      {"set def ^", "set TokenTextOptionTextValue(def ^)"},
      {"set def off", "set OptionValueLc(def off)"},
      {"set pages 0", "set TokenTextOptionTextValue(pages 0)"},
      {"set pages", "set TokenTextOption(pages)"},
      {"set serveroutput on size unlimited format wrapped",
       "set Serveroutput(serveroutput on TokenTextOptionValue(size unlimited) TokenTextOptionValue(format wrapped))"},
      {"set sqlpluscompatibility 10.2.0", "set TokenTextOptionTextValue(sqlpluscompatibility 10.2.0)"},
      {"set markup html on spool on", "set MarkupHtml(markup html on OptionValueLc(spool on))"},
      {"set autotrace traceonly explain statistics",
       "set SetAutotrace(autotrace traceonly OptionExplainStatistics(explain statistics))"},
      {"set numformat 999.99", "set TokenTextOptionTextValue(numformat 999.99)"},
      {"show errors package body pk", "show TokenTextOption(errors Object(package body pk))"},
      {"show parameters", "show TokenTextOption(parameters)"},
      {"show parameters db", "show TokenTextOptionTextValue(parameters db)"},
      {"show user", "show TokenTextOption(user)"},
  };
  RunCases(*this, std::begin(cases), std::end(cases));
}

TEST_F(SqlPlus, CommandsSToWAndScriptCalls) {
  // Quotes matter for SPOOL: a bare OFF is the switch and becomes TokenTextName, whereas 'off' in
  // quotes is a Name like any file. Script calls collect the file and its arguments under
  // NameArgs, with one tArg for each argument.
  const Case cases[] = {
      {"spool out.txt append", "spool Name(out.txt) TokenTextOption(append)"},
      {"spool OFF", "spool TokenTextName(OFF)"},
      {"spool 'off'", "spool Name('off')"},
      {"start run.sql a 1 'x y'", "start NameArgs(run.sql tArg(a) tArg(1) tArg('x y'))"},
      {"@script.sql", "@ NameArgs(script.sql)"},
      {"@@sub/x.sql p1", "@@ NameArgs(sub/x.sql tArg(p1))"},
      {"store set f.sql replace", "store set Name(f.sql) TokenTextOption(replace)"},
      {"timing start t1", "timing TokenTextOptionTextValue(start t1)"},
      {"ttitle center 'Report'", "ttitle PrintSpecOption(center) PrintspecText('Report')"},
      {"undefine a b", "undefine Name(a) Name(b)"},
      {"variable v varchar2(30 char)",
       "variable Name(v) DataType(varchar2) ( DataSize(30) DataSizeLengthQualifier(char) )"},
      {"variable v", "variable Name(v)"},
      {"whenever sqlerror exit sql.sqlcode rollback",
       "whenever sqlerror ErrorOption(exit Name(sql.sqlcode) TokenTextOption(rollback))"},
      {"whenever sqlerror", "whenever sqlerror"},
      {"column c like x + y", "column TrimmedName(c) TokenTextOptionTextValue(like ExpressionText(x + y))"},
  };
  RunCases(*this, std::begin(cases), std::end(cases));
}

// A number after SKIP in a title is its line count, never a text of the
// title; SKIP with no number stays a lone option.
TEST_F(SqlPlus, TitleSkipTakesTheNumberAfterIt) {
  // In the REPHEADER case the first SKIP takes the 3. The second is followed by 'y', so it stays a
  // lone option, and the 7 after 'y' is title text because it does not directly follow SKIP.
  const Case cases[] = {
      {"ttitle skip 2", "ttitle PrintSpecOptionName(skip 2)"},
      {"ttitle left 'Invalid objects' skip 2",
       "ttitle PrintSpecOption(left) PrintspecText('Invalid objects') PrintSpecOptionName(skip 2)"},
      {"btitle skip 1 center 'end' on",
       "btitle PrintSpecOptionName(skip 1) PrintSpecOption(center) PrintspecText('end') TokenTextOption(on)"},
      {"repheader skip 3 'x' skip 'y' 7",
       "repheader PrintSpecOptionName(skip 3) PrintspecText('x') PrintSpecOption(skip) PrintspecText('y') "
       "PrintspecText(7)"},
      {"ttitle skip", "ttitle PrintSpecOption(skip)"},
  };
  RunCases(*this, std::begin(cases), std::end(cases));
}

// WHENEVER SQLERROR with no action is accepted in the table above, so the two conditions must not
// be merged into one rule.
TEST_F(SqlPlus, WheneverOserrorNeedsAnAction) { EXPECT_FALSE(Parse("whenever oserror")); }

// A value that fails its check leaves a message, yet the parse succeeds and the tree is complete,
// so all three results are compared. The four backslashes in the C++ source are two in the input,
// one more than ESCAPE allows, while '^' is a single character and passes; the quotes are not
// counted.
TEST_F(SqlPlus, ValueChecksReportAndGoOn) {
  struct MsgCase {
    const char* input;
    const char* tree;
    const char* messages;
  } cases[] = {
      {"set escape '\\\\'", "set TokenTextOptionTextValue(escape '\\\\')",
       "String '\\\\' is too long, maximum size is 1 character"},
      {"set escape '^'", "set TokenTextOptionTextValue(escape '^')", ""},
      {"set cmdsep ab", "set TokenTextOptionTextValue(cmdsep ab)", "String ab is too long, maximum size is 1 character"},
      {"define on", "define Name(on)", ""},
      {"define ,", "define Name(,)", "Invalid identifier: ,"},
  };
  for (const MsgCase& c : cases) {
    EXPECT_TRUE(Parse(c.input)) << c.input;
    EXPECT_EQ(Tree(), c.tree) << c.input;
    EXPECT_EQ(Messages(), c.messages) << c.input;
  }
}

// The whole string is compared, so an extra note on any node of the tree fails the case as surely
// as a missing one.
TEST_F(SqlPlus, VersionNotes) {
  struct NoteCase {
    const char* input;
    const char* notes;
  } cases[] = {
      {"document", "/0/10.0.0/DOC[UMENT]"},
      {"set closecursor on", "/0/10.0.0/CLOSECURSOR"},
      {"set serveroutput on size unlimited", "/11.0.0//SIZE UNLIMITED"},
      {"variable b blob", "/11.0.0//BLOB"},
      {"break by x", "///BY"},
      {"newpage 2", "/0/10.0.0/NEWPAGE"},
  };
  for (const NoteCase& c : cases) {
    EXPECT_TRUE(Parse(c.input)) << c.input;
    EXPECT_EQ(Notes(), c.notes) << c.input;
  }
}

// A short spelling ends up with the kind of the full word, and the command decides which word that
// is: after CLEAR, col becomes RPT_COLUMNS, though as a command of its own the lexer tests expect
// COLUMN. KindOf searches the latest chunk, so each call belongs to the Parse just before it.
TEST_F(SqlPlus, RenamedKindsOfShortForms) {
  EXPECT_TRUE(Parse("clear columns"));
  EXPECT_EQ(KindOf("columns"), "RPT_COLUMNS");
  EXPECT_TRUE(Parse("clear col"));
  EXPECT_EQ(KindOf("col"), "RPT_COLUMNS");
  EXPECT_TRUE(Parse("set def ~"));
  EXPECT_EQ(KindOf("def"), "RPT_DEFINE");
  EXPECT_TRUE(Parse("set pages 0"));
  EXPECT_EQ(KindOf("pages"), "RPT_PAGESIZE");
  EXPECT_TRUE(Parse("spool Off"));
  EXPECT_EQ(KindOf("Off"), "RPT_OFF");
  EXPECT_TRUE(Parse("l"));
  EXPECT_EQ(KindOf("l"), "RPT_LIST");
}

// The second line neither breaks the parse nor adds to the tree: "= y" on its own line gives the
// DEFINE no Init.
TEST_F(SqlPlus, OnlyTheFirstLineOfAStartedCommandIsRead) {
  EXPECT_TRUE(Parse("set echo on\nwhat ever"));
  EXPECT_EQ(Tree(), "set OptionValueLc(echo on)");
  EXPECT_TRUE(Parse("define x\n= y"));
  EXPECT_EQ(Tree(), "define Name(x)");
  // The rest of a free-text command runs to the end of the chunk's text.
  EXPECT_TRUE(Parse("prompt one -\ntwo"));
  // The dash and the newline both stay inside the Name.
  EXPECT_EQ(Tree(), "prompt Name(one -\ntwo)");
}

// A command word can end without a blank: in "del3" the digit, and in "li*" the star, already
// begins the rest.
TEST_F(SqlPlus, LexerWordForms) {
  const Case cases[] = {
      {"l 2", "l Name(2)"},
      {"li*", "li Name(*)"},
      {"del3", "del Name(3)"},
      {"rem***", "rem Name(***)"},
      {"col x", "col TrimmedName(x)"},
      {"!ls -l", "! Name(ls -l)"},
      {"host ls", "host Name(ls)"},
  };
  RunCases(*this, std::begin(cases), std::end(cases));
}

// The 5000-letter name must come back at full length, so shortening it in any buffer on the way
// would fail. The same word as a SET option is unknown and makes the parse fail in the ordinary
// way.
TEST_F(SqlPlus, LongWordsAreReadSafely) {
  std::string word(5000, 'x');
  EXPECT_TRUE(Parse("define " + word));
  EXPECT_EQ(Tree(), "define Name(" + word + ")");
  EXPECT_TRUE(Parse("set " + word + " on") == false);
}

TEST_F(SqlPlus, SettingsOfTheChunkStayUnchanged) {
  EXPECT_TRUE(Parse("set echo on"));
  // Taken after an unrelated SET, this is the value to compare with. SET SQLTERMINATOR is parsed
  // as a command like the others and must not change the terminator that the parser itself works
  // with.
  signed char term = p.GetSqlTerm();
  EXPECT_TRUE(Parse("set sqlterminator '!'"));
  EXPECT_EQ(p.GetSqlTerm(), term);
}

}  // namespace

namespace {

// Failure alone is not enough, because each input must also leave at least one message. The
// wording is not compared, so messages may be rephrased without touching this test.
TEST_F(SqlPlus, RejectedFormsEndWithTheExpectedTokenMessage) {
  const char* cases[] = {
      "whenever oserror",            // OSERROR has no empty form
      "set markup html on echo on",  // MARKUP HTML takes only its own options
      "set nosuchoption on",
      "frobnicate now",
      "_",
  };
  for (const char* c : cases) {
    EXPECT_FALSE(Parse(c)) << c;
    EXPECT_NE(Messages(), "") << c;
  }
}

TEST_F(SqlPlus, ParserIsReusedForManyChunks) {
  EXPECT_TRUE(Parse("variable v varchar2(10)"));
  // VARIABLE needs the brackets of varchar2(10) as separate tokens, a mode that must be off again
  // once the parse ends. Left on, it would carry over to the next chunk and "f(a)" would no longer
  // be read as one word.
  EXPECT_FALSE(p.ParseParentheses());
  // After VARIABLE, parentheses are word characters again.
  EXPECT_TRUE(Parse("define x = f(a)"));
  EXPECT_EQ(Tree(), "define Name(x) Init(= f(a))");
  EXPECT_TRUE(Parse("set echo off"));
  EXPECT_EQ(Tree(), "set OptionValueLc(echo off)");
  EXPECT_STREQ(p.GetName(), "ORACLE SQLPLUS");
  EXPECT_EQ(p.GetType(), 2);
  EXPECT_STREQ(p.GetFreeTextModeDescription(2), "EOS_or_SC");
}

}  // namespace
