// The node walk and the handler rows on trees built by hand, for any
// language and version (those the API does not generate included): the
// elements and attributes each node kind writes, token and comment output,
// and a walk as deep as the input allows.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <initializer_list>
#include <cstring>
#include <string>
#include <vector>

#include "model/categories.h"
#include "model/chunk.h"
#include "model/chunklist.h"
#include "model/kind_names_enum.h"
#include "model/node.h"
#include "model/token.h"
#include "parseinfo/makepit.h"
#include "parseinfo/pit.h"
#include "parseinfo/pit_impl.h"
#include "parseinfo/pit_interp.h"
#include "parseinfo/pit_rules.h"
#include "rusk/rk_xml.h"

using namespace ZK7NS;

namespace {

// A chunk of a language whose tokens and tree the test builds.
struct Doc {
  // The list is what the destructor releases. The chunk is created on it and stays reachable
  // through a bare pointer for the tests that work on it directly, such as the one that appends a
  // comment token and the one that clears the root.
  ChunkList* list;
  Chunk* chunk;
  // Tokens are given the address of these characters. A deque does not move its elements when it
  // grows at the end, so the addresses stay good for as long as the Doc lives; a vector would move
  // the strings, and a short string often carries its characters inside the object itself.
  std::deque<std::string> texts;
  // Where the next token starts in an imagined source line. No real text stands behind it:
  // positions come from this running count alone, and it begins at 0 for each Doc.
  unsigned long offset = 0;
  // The language is set on the list before the chunk is made, so the chunk never exists on a list
  // without one. Nothing is parsed here; the tree comes from the calls of tok and node.
  explicit Doc(unsigned int language) : list(new ChunkList(0)) {
    list->m_language = language;
    chunk = new Chunk(list, 8192);
  }
  // Deleting the list is the only release here. Tokens and nodes are not freed one by one, and
  // none of them may be used after its Doc has gone out of scope.
  ~Doc() { list->Delete(); }
  // A token leaf; tokens follow each other with one blank between them.
  Node* tok(unsigned int kind, const char* text) {
    // The text is stored first, so that the token gets the address of the lasting copy and not
    // that of the caller's argument.
    texts.push_back(text);
    Token* t = new (chunk) Token(chunk);
    t->m_id = kind;
    t->SetText(texts.back().c_str(), texts.back().size());
    t->SetPosition(1, 0, 0, offset + 1, texts.back().size(), offset);
    offset += texts.back().size() + 1;
    // The order of calls to tok is the source order of the chunk. C++ evaluates the elements of a
    // braced list from left to right, so nested node calls can create their tokens in place.
    // Tokens passed as ordinary function arguments would have no fixed order.
    chunk->AppendToken(t);
    // The leaf is returned without a parent, and node puts it under one. A leaf that is never
    // attached still leaves its token in the chunk.
    return new (chunk) Node(t, chunk);
  }
  // Children are attached in list order and must already exist, so a tree is built from the leaves
  // up. A category of 0 means that no category object is added, and some rows depend on that: a
  // constraint without one writes its type as a run of zeros.
  Node* node(unsigned int kind, std::initializer_list<Node*> children, unsigned int cat = 0) {
    Node* n = new (chunk) Node(kind, chunk);
    for (Node* c : children) n->AddNode(c);
    // The same category class is used here for expressions, constraints, data types and assignment
    // lists, with the number taken from the case.
    if (cat != 0) n->AddCat(new (chunk) ExprCat(cat));
    return n;
  }
  // Writes the tree under root and returns the result as one line of text. The walk fills the Pit,
  // comments still held are added, and GenerateXML turns the content into a document. Each call
  // sets version and flags anew and makes its own Pit, so one tree can be written several times
  // with different settings, which many tests do to compare two versions.
  std::string xml(Node* root, unsigned int version, unsigned long flags) {
    // Version and flags go to the chunk's side data as well as to the Pit, so that code asking
    // either of them gets the same answer.
    chunk->Side().m_overriding_parseinfo_version = version;
    chunk->Side().m_latest_parseinfo_flags = flags;
    Pit pit(chunk, version, flags);
    // Lets the walk reach the Pit through the chunk. The pointer leads to a local object, so it is
    // cleared again below, before that object ends with this function.
    chunk->Side().m_current_pit = &pit;
    // The walk goes down from root. Parents above root may be looked at by the rows, but they are
    // not written.
    PitWriteNode(pit, root);
    // Comes after the walk and before GenerateXML: a comment that is still held back at the end of
    // the tree would otherwise be missing from the document.
    pit.OutputStoredComments();
    chunk->Side().m_current_pit = nullptr;
    // The switch is static and so acts beyond this one document. It is on only while the text is
    // generated and goes back to false, so that documents made later elsewhere keep their usual
    // layout.
    ZK7NSRK::CXmlDoc::SuppressIndentation(true);
    ZK7NSRK::CXmlDoc doc;
    pit.GenerateXML(doc);
    ZK7NSRK::CXmlDoc::SuppressIndentation(false);
    // Copied into a string at once, because the conversion gives a bare pointer into something
    // that belongs to doc.
    std::string out = static_cast<const char*>(doc);
    // Line breaks are dropped so that an expected result can be written as one run of elements. A
    // break inside a value would be dropped as well, so no case that goes through here can test
    // for one.
    std::string joined;
    for (char c : out)
      if (c != '\n') joined += c;
    return joined;
  }
};

// A name of a single identifier. It gives a QNAME element with an IDENTIFIER element inside, both
// carrying the text, unless the parent lists only its tokens. Used wherever a row needs some child
// that writes.
Node* qname(Doc& d, const char* name) { return d.node(RPN_QName, {d.tok(RPT_Identifier_, name)}); }

// A category number has the kind of expression in its low part and variations in the high bits: 46
// with 0x10000000 and 0x20000000 gives gt_all, 100 with 0x80000000 gives not_between. The text can
// also depend on language and version: 247 is minus in language 20 at version 31 and except at
// version 32.
TEST(Handlers, ExpressionCategories) {
  struct Case {
    // Plain numbers that select the rows to be used. The version is that of the output asked for,
    // not that of a database, so one and the same tree may be written differently at 31 and at 32.
    unsigned int language, version, cat;
    // The start of the output up to the end of the first tag, so the attributes of that element
    // are checked in full and its content is not.
    const char* want;
  } cases[] = {
      {10, 32, 46 | 0x10000000u | 0x20000000u, "<EXPR cat=\"gt_all\">"},
      {10, 32, 100 | 0x80000000u, "<EXPR cat=\"not_between\">"},
      {10, 32, 122 | 0x80000000u, "<EXPR cat=\"is_any\">"},
      {30, 32, 244 | 0x08000000u, "<EXPR cat=\"union_distinct\">"},
      {30, 31, 244 | 0x08000000u, "<EXPR cat=\"union\">"},
      {20, 31, 247, "<EXPR cat=\"minus\">"},
      {20, 32, 247, "<EXPR cat=\"except\">"},
      {60, 29, 247, "<EXPR cat=\"except\">"},
      {10, 32, 32, "<EXPR cat=\"0000000000000\">"},
      {10, 32, 99, "<EXPR cat=\"!!!!!!!!!!!!!!!\">"},
      {10, 32, 164, "<EXPR cat=\"+\">"},
      {20, 32, 186, "<EXPR cat=\"outer_join\" type=\"left\">"},
      {20, 33, 187, "<EXPR cat=\"right_outer_join\">"},
      {10, 32, 241, "<EXPR cat=\"error\" />"},
  };
  for (const Case& c : cases) {
    Doc d(c.language);
    // The same three children serve for each category, since the case is about the attributes.
    // Category 241 stands out in the result: its element closes at once, without the names inside
    // it.
    Node* e = d.node(RPN_Expr, {qname(d, "a"), d.tok(RPT_PlusSign, "+"), qname(d, "b")}, c.cat);
    std::string xml = d.xml(e, c.version, 0);
    // Only as many characters as the case gives are compared. The whole output is printed on
    // failure, as the compared part would not show what came after it.
    EXPECT_EQ(xml.substr(0, std::string(c.want).size()), c.want) << xml;
  }
}

// A node's text read in place, where it is given, is its rebuilt text; it
// is given for tokens in a row with the rebuild's blanks between them and
// refused wherever the source differs or the first bytes do not tell.
TEST(Handlers, TextInPlaceIsTheRebuiltText) {
  // Tokens sit at the even places of parts and gaps at the odd ones, so that no blank, one or two
  // can be stated exactly. With one blank after the comma the call of f can be read in place; with
  // none or two the rebuilt text would differ from the source, and a refusal is expected.
  struct Case {
    unsigned int language;
    std::vector<const char*> parts;  // token, gap, token, gap, ..., token
    bool in_place;
  } cases[] = {
      {10, {"a", "", ".", "", "b"}, true},
      {10, {"a", " ", ".", " ", "b"}, false},
      {10, {"COUNT", "", "(", "", "*", "", ")"}, true},
      {10, {"f", "", "(", "", "x", "", ",", " ", "'y'", "", ")"}, true},
      {10, {"f", "", "(", "", "x", "", ",", "", "y", "", ")"}, false},
      {10, {"f", "", "(", "", "x", "", ",", "  ", "y", "", ")"}, false},
      {10, {"ORDER", " ", "BY", " ", "month_start"}, true},
      {10, {"ORDER", "", "BY"}, false},
      {10, {"a", " ", "@b"}, false},
      {30, {"'a'", " ", "'b'"}, true},
      {30, {"'a'", "", "'b'"}, false},
      {30, {"a", "", ":", "", "b"}, false},
      {30, {"a", "", ";", "", "b"}, false},
      {10, {"a", "", "-- c"}, false},
  };
  for (const Case& c : cases) {
    ChunkList* list = new ChunkList(0);
    list->m_language = c.language;
    Chunk* chunk = new Chunk(list, 8192);
    std::string text;
    // The text has to be complete before tokens point into it, because appending could move its
    // buffer and leave them with old addresses.
    for (const char* p : c.parts) text += p;
    // The chunk gets the same characters that the tokens point into. The string is declared in
    // this round of the loop and ends after the list has been deleted.
    chunk->m_text = ZK7NSRK::TextRef(text.size(), text.c_str());
    Node* n = new (chunk) Node(RPN_QName, chunk);
    unsigned long at = 0;
    for (size_t i = 0; i < c.parts.size(); ++i) {
      unsigned long size = std::strlen(c.parts[i]);
      // A gap makes no token. It only moves the offset forward, so that the position of the next
      // token takes the blanks into account.
      if (i % 2 == 0) {
        Token* t = new (chunk) Token(chunk);
        // Two leading dashes make a comment token. Words, literals and signs all pass as
        // identifiers here, so for them the answer cannot come from the kind of the token and has
        // to come from the characters and the language.
        t->m_id = std::strncmp(c.parts[i], "--", 2) == 0 ? RPT_DashLeadingCommentField : RPT_Identifier_;
        // The token's text is a stretch of the source itself and not a separate string, so the
        // place handed back can be compared with what the tokens say.
        t->SetText(text.c_str() + at, size);
        t->SetPosition(1, 0, 0, at + 1, size, at);
        chunk->AppendToken(t);
        n->AddNode(new (chunk) Node(t, chunk));
      }
      at += size;
    }
    unsigned long length = 0;
    // Takes the node and both ends of the source, and fills in the length when it succeeds. A null
    // result is the refusal, and length is not looked at in that case.
    const char* in_place = PitTextInPlace(n, text.c_str(), text.c_str() + text.size(), length);
    EXPECT_EQ(in_place != nullptr, c.in_place) << text;
    // A place that is given must also hold the right text. The string is made from the pointer and
    // the length together, so a wrong length would show here just like a wrong start.
    if (in_place != nullptr)
      EXPECT_EQ(std::string(in_place, length), static_cast<const char*>(n->GetRebuildedText())) << text;
    list->Delete();
  }
}

// Elements of nodes written without frames of their own (one child that
// writes, or none) close where their frames would have: after the child,
// before the next sibling, the root's last.
TEST(Handlers, ElementsOfOneWritingChildCloseInPlace) {
  Doc d(10);
  // The root has three item shapes side by side: one with a single item inside, one with no child,
  // and one with a parenthesis and a name. Tokens write nothing unless token output is asked for,
  // so with flags of 0 the last item too has just one child that writes.
  Node* root = d.node(RPN_Select, {d.tok(RPT_SELECT, "SELECT"),
                                   d.node(RPN_SelectItem, {d.node(RPN_SelectItem, {qname(d, "a")})}),
                                   d.tok(RPT_Comma, ","), d.node(RPN_SelectItem, {}),
                                   d.node(RPN_SelectItem, {d.tok(RPT_LeftParen, "("), qname(d, "b")})});
  // The first item opens three elements in a row around the name, and they must close in a row
  // before the empty item begins.
  const std::string items =
      "<SELECT_ITEM><SELECT_ITEM><QNAME value=\"a\"><IDENTIFIER value=\"a\" /></QNAME></SELECT_ITEM></SELECT_ITEM>"
      "<SELECT_ITEM />";
  // The siblings must stand next to each other. An element that closed too late would take the
  // following item inside itself, and the text would no longer match.
  EXPECT_EQ(d.xml(root, 32, 0), "<SELECT>" + items +
                                    "<SELECT_ITEM><QNAME value=\"b\"><IDENTIFIER value=\"b\" /></QNAME></SELECT_ITEM>"
                                    "</SELECT>");
  // The root alone, of one child: its close comes last.
  Node* lone = d.node(RPN_Select, {d.node(RPN_SelectItem, {qname(d, "c")})});
  // There is no following sibling here that could bring about the close, so it has to come from
  // the end of the walk, the inner item first and then the root.
  EXPECT_EQ(d.xml(lone, 32, 0),
            "<SELECT><SELECT_ITEM><QNAME value=\"c\"><IDENTIFIER value=\"c\" /></QNAME></SELECT_ITEM></SELECT>");
  // With the token output on the tokens write: the item of a parenthesis
  // and a name keeps both in its element.
  std::string tokens = d.xml(root, 32, LANGUAGE_TOKENS | WITHOUT_TOKEN_LOCATION);
  // The pattern runs to the end of the root, which shows that the item closes after its name and
  // not between the parenthesis and the name.
  EXPECT_NE(tokens.find("<SELECT_ITEM><TOKEN value=\"(\" /><QNAME value=\"b\"><IDENTIFIER value=\"b\" /></QNAME>"
                        "</SELECT_ITEM></SELECT>"),
            std::string::npos)
      << tokens;
}

// The category number picks the form: 209 is used for a string, 211 for the null written as \N,
// 234 for a sequence reference and 225 for a list in parentheses. Each of them is written at two
// neighbouring versions to show where the output changes.
TEST(Handlers, LiteralsAndOldForms) {
  Doc d(10);
  Node* lit = d.node(RPN_Expr, {d.tok(RPT_StringLiteral, "'x y'")}, 209);
  // The undelimited value is the value without its quotes. The flag alone is not enough: at
  // version 31 the same call writes only type and value.
  EXPECT_EQ(d.xml(lit, 32, WITH_UNDELIMITED_VALUES),
            "<LITERAL type=\"text\" value=\"&apos;x y&apos;\" undelimited_value=\"x y\" />");
  EXPECT_EQ(d.xml(lit, 31, WITH_UNDELIMITED_VALUES), "<LITERAL type=\"text\" value=\"&apos;x y&apos;\" />");
  Doc m(30);
  Node* mysql = m.node(RPN_Expr, {m.tok(RPT_StringLiteral, "'x'")}, 209);
  // In language 30 this literal has no element of its own, so its token is all that is written.
  // The size of 3 includes the quotes.
  EXPECT_EQ(m.xml(mysql, 32, LANGUAGE_TOKENS | DATA_TOKENS), "<TOKEN value=\"&apos;x&apos;\" line=\"1\" col=\"1\" size=\"3\" offset=\"0\" />");
  Doc b(10);
  Node* null = b.node(RPN_Expr, {b.tok(RPT_Identifier_, "\\N")}, 211);
  // At version 32 the value is the fixed word null, at 31 it is the source text in lower case. The
  // identifier inside keeps the text as it was written in both.
  EXPECT_EQ(b.xml(null, 32, 0), "<LITERAL type=\"boolean\" value=\"null\"><IDENTIFIER value=\"\\N\" /></LITERAL>");
  EXPECT_EQ(b.xml(null, 31, 0), "<LITERAL type=\"boolean\" value=\"\\n\"><IDENTIFIER value=\"\\N\" /></LITERAL>");
  // Codes that write nothing at all below version 30, not even tokens.
  Doc o(10);
  Node* seq = o.node(RPN_Expr, {o.tok(RPT_NEXTVAL, "nextval")}, 234);
  // Checked with token output switched on, because with flags of 0 a lost token could not be told
  // from one that was never asked for.
  EXPECT_EQ(o.xml(seq, 29, LANGUAGE_TOKENS), "");
  EXPECT_EQ(o.xml(seq, 30, 0), "<EXPR cat=\"sequence_ref\" value=\"next\" />");
  // A one-element list in parentheses: no element at version 29, a list at 30.
  Node* list = o.node(RPN_Expr, {o.tok(RPT_LeftParen, "("), qname(o, "a"), o.tok(RPT_RightParen, ")")}, 225);
  // The parentheses are only tokens and leave no trace without token output, so at version 29 the
  // name stands alone.
  EXPECT_EQ(o.xml(list, 29, 0), "<QNAME value=\"a\"><IDENTIFIER value=\"a\" /></QNAME>");
  EXPECT_EQ(o.xml(list, 30, 0), "<EXPR cat=\"list\"><QNAME value=\"a\"><IDENTIFIER value=\"a\" /></QNAME></EXPR>");
}

// Clauses whose attributes come from keywords among their children. In FOR WAIT NOWAIT the result
// is wait false, although WAIT is there too. JOIN alone, with no condition in the tree, is cross
// in language 10 and inner in language 20. A name with two dots in a row gets a DEFAULT element
// between its parts in language 20, but not in language 10.
TEST(Handlers, QueryClauses) {
  struct Case {
    unsigned int language;
    // A tree cannot be made before its Doc exists, so a case holds a function that builds it. The
    // node this function returns is the one that is written.
    std::function<Node*(Doc&)> build;
    const char* want;
  } cases[] = {
      {10, [](Doc& d) { return d.node(RPN_JoinClause, {qname(d, "a"), d.node(RPN_JoinOperator, {d.tok(RPT_LEFT, "LEFT"), d.tok(RPT_OUTER, "OUTER"), d.tok(RPT_JOIN, "JOIN")}), qname(d, "b")}); },
       "<JOIN type=\"left_outer\"><QNAME value=\"a\"><IDENTIFIER value=\"a\" /></QNAME><QNAME value=\"b\"><IDENTIFIER value=\"b\" /></QNAME></JOIN>"},
      {10, [](Doc& d) { return d.node(RPN_JoinClause, {qname(d, "a"), d.node(RPN_JoinOperator, {d.tok(RPT_JOIN, "JOIN")})}); },
       "<JOIN type=\"cross\"><QNAME value=\"a\"><IDENTIFIER value=\"a\" /></QNAME></JOIN>"},
      {20, [](Doc& d) { return d.node(RPN_JoinClause, {qname(d, "a"), d.node(RPN_JoinOperator, {d.tok(RPT_JOIN, "JOIN")})}); },
       "<JOIN type=\"inner\">"},
      {10, [](Doc& d) { return d.node(RPN_JoinClause, {qname(d, "a")}); }, "<JOIN />"},
      {10, [](Doc& d) { return d.node(RPN_OrderByItem, {d.node(RPN_Expr, {qname(d, "a")}, 203), d.tok(RPT_DESC, "DESC"), d.tok(RPT_NULLS, "NULLS"), d.tok(RPT_LAST, "LAST")}); },
       "<ORDER_ITEM order=\"desc\" nulls=\"last\">"},
      {10, [](Doc& d) { return d.node(RPN_ForUpdate, {d.tok(RPT_FOR, "FOR"), d.tok(RPT_WAIT, "WAIT"), d.tok(RPT_NOWAIT, "NOWAIT")}); },
       "<FOR_UPDATE wait=\"false\" />"},
      {10, [](Doc& d) { return d.node(RPN_Select, {d.node(RPN_LockMode, {d.tok(RPT_ROW, "ROW"), d.tok(RPT_EXCLUSIVE, "EXCLUSIVE")})}); },
       "<SELECT mode=\"row_exclusive\" />"},
      {10, [](Doc& d) { return d.node(RPN_ParamMode, {d.tok(RPT_DAY_SECOND, "DAY_SECOND")}); }, "<MODE value=\"day_second\" />"},
      {20, [](Doc& d) { return d.node(RPN_QName, {d.tok(RPT_Identifier_, "a"), d.tok(RPT_Dot, "."), d.tok(RPT_Dot, "."), d.tok(RPT_Identifier_, "b")}); },
       "<QNAME value=\"a..b\"><IDENTIFIER value=\"a\" /><DEFAULT /><IDENTIFIER value=\"b\" /></QNAME>"},
      {10, [](Doc& d) { return d.node(RPN_QName, {d.tok(RPT_Identifier_, "a"), d.tok(RPT_Dot, "."), d.tok(RPT_Dot, "."), d.tok(RPT_Identifier_, "b")}); },
       "<QNAME value=\"a..b\"><IDENTIFIER value=\"a\" /><IDENTIFIER value=\"b\" /></QNAME>"},
      {40, [](Doc& d) { return d.node(RPN_Size, {d.tok(RPT_IntegerLiteral, "10"), d.tok(RPT_K, "K"), d.tok(RPT_CODEUNITS32, "CODEUNITS32")}); },
       "<SIZE value=\"10\" unit=\"k\" size_type=\"codeunits32\" />"},
      {10, [](Doc& d) { return d.node(RPN_Integer, {d.tok(RPT_IntegerLiteral, "1"), d.tok(RPT_IntegerLiteral, "2")}); }, ""},
      {10, [](Doc& d) { return d.node(RPN_Float, {d.tok(RPT_DecimalLiteral, "1.5E3")}); }, "<LITERAL type=\"numeric\" value=\"1.5E3\" />"},
  };
  for (const Case& c : cases) {
    Doc d(c.language);
    std::string xml = d.xml(c.build(d), 32, 0);
    EXPECT_EQ(xml.substr(0, std::string(c.want).size()), c.want) << xml;
    // An empty start would match any output, so the cases that expect nothing, such as two numbers
    // in one RPN_Integer, need this comparison of the whole text.
    if (std::string(c.want).empty()) EXPECT_EQ(xml, "");
  }
}

// One small tree, a select inside a statement, is written under different tables. Language 10 gets
// an outer STMT element at version 33 but not at 32. WITHOUT_NODES takes away the element of the
// select, not STMT or the token. At 32, where there is no STMT, nothing at all is left.
TEST(Handlers, StatementsFollowTheImplementationTables) {
  struct Case {
    unsigned int language, version;
    // A statement without an element gives an empty text when token output is off, so some cases
    // switch LANGUAGE_TOKENS on to show that the token is still written.
    unsigned long flags;
    const char* want;
  } cases[] = {
      {10, 32, 0, "<SELECT />"},
      {10, 33, 0, "<STMT><SELECT /></STMT>"},
      {10, 33, WITHOUT_NODES | LANGUAGE_TOKENS, "<STMT><TOKEN value=\"select\" line=\"1\" col=\"1\" size=\"6\" offset=\"0\" /></STMT>"},
      {10, 32, WITHOUT_NODES, ""},
      {12, 32, LANGUAGE_TOKENS, "<TOKEN value=\"select\" line=\"1\" col=\"1\" size=\"6\" offset=\"0\" />"},
      {11, 32, PI_UNIMPLEMENTED_ELEMENTS, "<UNIMPLEMENTED name=\"RPN_Stmt\" />"},
  };
  // A fresh Doc for each case, because the language is fixed when the Doc is made.
  for (const Case& c : cases) {
    Doc d(c.language);
    Node* stmt = d.node(RPN_Stmt, {d.node(RPN_Select, {d.tok(RPT_SELECT, "select")})});
    EXPECT_EQ(d.xml(stmt, c.version, c.flags), c.want) << c.language << " " << c.version;
  }
  Doc d(10);
  // The lookup takes kind, language and version. A kind can begin late: RPN_Explain answers no at
  // 32 and yes at 99. A token number such as RPT_SELECT is not a node kind and answers no, and
  // language 11 answers no for RPN_Select even at 99.
  EXPECT_TRUE(PIT_ImplementationTable::IsImplemented(RPN_Select, 10, 32));
  EXPECT_FALSE(PIT_ImplementationTable::IsImplemented(RPN_Explain, 10, 32));
  EXPECT_TRUE(PIT_ImplementationTable::IsImplemented(RPN_Explain, 10, 99));
  EXPECT_FALSE(PIT_ImplementationTable::IsImplemented(RPT_SELECT, 10, 99));
  EXPECT_FALSE(PIT_ImplementationTable::IsImplemented(RPN_Select, 11, 99));
  EXPECT_FALSE(PIT_ImplementationTable::IsImplemented(RPN_Block, 12, 99));
  // The two answers are compared with each other and not with a fixed one: what counts is that
  // language 21 follows language 20 here.
  EXPECT_EQ(PIT_ImplementationTable::IsImplemented(RPN_Merge, 20, 32),
            PIT_ImplementationTable::IsImplemented(RPN_Merge, 21, 32));
}

TEST(Handlers, TokensAndComments) {
  Doc d(10);
  Node* a = d.tok(RPT_Identifier_, "a");
  // The comment is made by hand because it gets no node. It is only appended to the chunk's tokens
  // between a and b, and the output has to find it from there. Its position continues after a:
  // offset 2, column 3 and the four characters of its text.
  Token* trailing = new (d.chunk) Token(d.chunk);
  trailing->m_id = RPT_DashTrailingCommentField;
  trailing->SetText("-- t", 4);
  trailing->SetPosition(1, 0, 0, 3, 4, 2);
  // Must come after the token of a and before that of b, since the place in this list is what ties
  // the comment to a.
  d.chunk->AppendToken(trailing);
  Node* b = d.tok(RPT_Identifier_, "b");
  // The comment is not among the children, so whatever is written for it comes from the token
  // list.
  Node* root = d.node(RPN_Select, {a, b});
  // The comment goes into the element of the name before it, after that name's own token.
  // WITHOUT_TOKEN_LOCATION takes the position off the tokens but not off the comment.
  EXPECT_EQ(d.xml(root, 32, DATA_TOKENS | COMMENTS | WITHOUT_TOKEN_LOCATION),
            "<SELECT><IDENTIFIER value=\"a\"><TOKEN value=\"a\" /><COMMENT line=\"1\" col=\"3\" size=\"4\" "
            "offset=\"2\" type=\"dash\">-- t</COMMENT></IDENTIFIER><IDENTIFIER value=\"b\"><TOKEN value=\"b\" />"
            "</IDENTIFIER></SELECT>");
  // Below version 32 the comment follows at once, without its type.
  EXPECT_EQ(d.xml(root, 31, COMMENTS | TOKEN_CAT),
            "<SELECT><IDENTIFIER value=\"a\"><COMMENT line=\"1\" col=\"3\" size=\"4\" offset=\"2\">-- t</COMMENT>"
            "</IDENTIFIER><IDENTIFIER value=\"b\" /></SELECT>");
  // A name is a data token, so LANGUAGE_TOKENS alone adds nothing for it, and without COMMENTS the
  // comment is left out too.
  EXPECT_EQ(d.xml(root, 32, LANGUAGE_TOKENS), "<SELECT><IDENTIFIER value=\"a\" /><IDENTIFIER value=\"b\" /></SELECT>");
}

// Checks the table that drives the output and not a tree: the range of the kinds, their grouping,
// and the end of each program. A new row has to be put next to the other rows of its kind.
TEST(Handlers, RowsOfAKindStandTogether) {
  // The interpreter finds a kind's rows as one run: no kind may come back.
  std::vector<bool> seen(3000, false);
  // 0 lies below the lowest kind, so the first row counts as a change and gets its mark.
  unsigned int previous = 0;
  for (unsigned int i = 0; i < kPitRowCount; ++i) {
    unsigned int k = kPitRows[i].kind;
    // Asserts and not expectations, because the kind less 40000 is used as an index just below.
    // The range allowed here gives 1 to 2033, which fits into seen.
    ASSERT_GT(k, 40000u);
    ASSERT_LE(k, 42033u);
    if (k != previous) {
      // Looked up only where the kind changes. Rows of the kinds A, A, B, A fail at the fourth,
      // because A was marked when its first run began.
      EXPECT_FALSE(seen[k - 40000]) << k;
      seen[k - 40000] = true;
      previous = k;
    }
    const PitStep* p = kPitRows[i].program;
    ASSERT_NE(p, nullptr);
    // Counts the steps up to OP_END, of which there may be 63 at most. The limit also ends the
    // scan of a program whose end mark is missing.
    int n = 0;
    while (p[n].op != OP_END) ASSERT_LT(++n, 64) << k;
  }
}

// The depth is the point of this test: a walk that called itself for each level would need 100000
// calls at once and could run out of stack.
TEST(Handlers, HundredThousandNestedExpressions) {
  Doc d(10);
  Node* e = qname(d, "x");
  // Each round makes the tree built so far the only child of a new expression, so the depth grows
  // by one and the name ends up at the bottom.
  for (int i = 0; i < 100000; ++i) e = d.node(RPN_Expr, {e}, 171);
  std::string xml = d.xml(e, 32, 0);
  size_t count = 0;
  // The text searched for has no slash, so closing tags do not match and each level counts once.
  // The next search starts one character after the last hit, or it would find the same place
  // again.
  for (size_t at = xml.find("<EXPR"); at != std::string::npos; at = xml.find("<EXPR", at + 1)) ++count;
  EXPECT_EQ(count, 100000u);
}

}  // namespace

namespace {

// Here the whole output has to match, so a case also shows what must not be written. In the CREATE
// TABLE case the words IF NOT EXISTS stand in the inner node, yet the mode goes to the outer
// CREATE. SAVEPOINT at version 30 writes its own element and puts the unimplemented mark inside
// it. SET with NOCOUNT is unimplemented in language 20, while with ANSI_NULLS it gives an empty
// SET.
TEST(Handlers, StatementRows) {
  struct Case {
    unsigned int language, version;
    unsigned long flags;
    std::function<Node*(Doc&)> build;
    const char* want;
  } cases[] = {
      {10, 32, 0, [](Doc& d) { return d.node(RPN_Rollback, {d.tok(RPT_ROLLBACK, "ROLLBACK"), d.tok(RPT_TO, "TO"), d.tok(RPT_SAVEPOINT, "savepoint"), qname(d, "sp")}); },
       "<ROLLBACK savepoint=\"savepoint\"><QNAME value=\"sp\"><IDENTIFIER value=\"sp\" /></QNAME></ROLLBACK>"},
      {30, 77, LANGUAGE_TOKENS, [](Doc& d) { return d.node(RPN_Rollback, {d.tok(RPT_ROLLBACK, "ROLLBACK")}); },
       "<ROLLBACK><TOKEN value=\"ROLLBACK\" line=\"1\" col=\"1\" size=\"8\" offset=\"0\" /></ROLLBACK>"},
      {20, 32, PI_UNIMPLEMENTED_ELEMENTS, [](Doc& d) { return d.node(RPN_Set, {d.tok(RPT_SET, "SET"), d.tok(RPT_NOCOUNT, "NOCOUNT"), d.tok(RPT_ON, "ON")}); },
       "<UNIMPLEMENTED name=\"RPN_Set\" />"},
      {20, 32, 0, [](Doc& d) { return d.node(RPN_Set, {d.tok(RPT_SET, "SET"), d.tok(RPT_ANSI_NULLS, "ANSI_NULLS"), d.tok(RPT_ON, "ON")}); },
       "<SET />"},
      {10, 30, PI_UNIMPLEMENTED_ELEMENTS, [](Doc& d) { return d.node(RPN_Savepoint, {d.tok(RPT_SAVEPOINT, "SAVEPOINT"), qname(d, "sp")}); },
       "<SAVEPOINT><UNIMPLEMENTED name=\"RPN_Savepoint\" /></SAVEPOINT>"},
      {10, 32, 0, [](Doc& d) { return d.node(RPN_SetTransaction, {d.tok(RPT_SET, "SET"), d.tok(RPT_TRANSACTION, "TRANSACTION"), d.tok(RPT_READ, "READ"), d.tok(RPT_ONLY, "ONLY")}); },
       "<SET_TRANSACTION mode=\"read_only\" />"},
      {20, 31, LANGUAGE_TOKENS, [](Doc& d) { return d.node(RPN_Merge, {d.tok(RPT_MERGE, "MERGE")}); },
       "<TOKEN value=\"MERGE\" line=\"1\" col=\"1\" size=\"5\" offset=\"0\" />"},
      {30, 32, 0, [](Doc& d) { return d.node(RPN_Create, {d.tok(RPT_CREATE, "CREATE"), d.node(RPN_CreateTable, {d.tok(RPT_TABLE, "TABLE"), d.tok(RPT_IF, "IF"), d.tok(RPT_NOT, "NOT"), d.tok(RPT_EXISTS, "EXISTS")})}); },
       "<CREATE mode=\"if_not_exists\"><CREATE><TABLE type=\"relational\" /></CREATE></CREATE>"},
      {40, 32, 0, [](Doc& d) { return d.node(RPN_Create, {d.tok(RPT_CREATE, "CREATE"), d.tok(RPT_OR, "OR"), d.tok(RPT_REPLACE, "REPLACE")}); },
       "<CREATE />"},
  };
  for (const Case& c : cases) {
    Doc d(c.language);
    EXPECT_EQ(d.xml(c.build(d), c.version, c.flags), c.want);
  }
}

// The SQL information carries the statement's size, and the describe text
// stays inside the statement, without the clauses it leaves out.
TEST(Handlers, SqlInformationOfAnUpdate) {
  Doc d(10);
  // Tokens are made in source order.
  Node* keyword = d.tok(RPT_UPDATE, "UPDATE");
  // Each part of the statement is made in its own step, ahead of the nodes that hold it, because
  // the reported text and size rest on the positions of the tokens.
  Node* table = qname(d, "t");
  Node* where_keyword = d.tok(RPT_WHERE, "WHERE");
  Node* where = d.node(RPN_Where, {where_keyword, qname(d, "c")});
  // The update gets its three parts in source order. In the root it is followed by a select, which
  // shows that the reported range stops at the end of the update.
  Node* update = d.node(RPN_Update, {keyword, table, where});
  Node* root = d.node(RPN_Select, {update, d.node(RPN_Select, {d.tok(RPT_SELECT, "SELECT")})});
  // The tokens read UPDATE t WHERE c SELECT. UPDATE starts at offset 0 and c, the last character
  // of the update, is at 15, which gives the size of 16.
  std::string xml = d.xml(root, 32, EMBEDDED_SQL_INFO);
  // The text for describing is the statement without its WHERE clause, with a blank in front. The
  // closing tag at the end of the pattern shows that the information is the last thing in the
  // UPDATE element.
  EXPECT_NE(xml.find("<SQL_INFO line=\"1\" col=\"1\" offset=\"0\" size=\"16\"><TEXT>UPDATE t WHERE c</TEXT>"
                     "<TEXT_FOR_DESCRIBE> UPDATE t</TEXT_FOR_DESCRIBE></SQL_INFO></UPDATE>"),
            std::string::npos)
      << xml;
  // The same flag on the same tree must leave no trace at version 31.
  EXPECT_EQ(d.xml(root, 31, EMBEDDED_SQL_INFO).find("SQL_INFO"), std::string::npos);
}

// A chunk without a tree still lists every token, none dropped for want of a node.
TEST(Handlers, ChunkWithoutTreeListsItsTokens) {
  Doc d(10);
  // The leaves that tok returns are dropped here. What matters are the tokens that it appends to
  // the chunk.
  d.tok(RPT_SELECT, "select");
  d.tok(RPT_Identifier_, "x");
  // With no root there is no node from which a walk could start, so the output has to come from
  // the token list. This and the state are set by hand before the Pit is asked for.
  d.chunk->m_root = nullptr;
  d.chunk->m_state.m_state = 1;
  // Unlike Doc::xml, which makes a Pit of its own and calls PitWriteNode, this goes through the
  // chunk. Both token flags are needed, as select is a language token and x a data token.
  Pit* pit = d.chunk->CreatePIT(32, LANGUAGE_TOKENS | DATA_TOKENS);
  pit->m_cached = true;
  // Made without the switch that suppresses indentation, so the test looks for single pieces and
  // not for one full text.
  ZK7NSRK::CXmlDoc doc;
  pit->GenerateXML(doc);
  std::string xml = static_cast<const char*>(doc);
  EXPECT_NE(xml.find("<TOKEN value=\"select\""), std::string::npos) << xml;
  EXPECT_NE(xml.find("<TOKEN value=\"x\""), std::string::npos) << xml;
}

}  // namespace

namespace {

// Every node kind has its outcome: rows in exactly one of the row tables.
TEST(Handlers, EveryNodeKindHasItsOutcome) {
  // Each kind collects one bit per table: 1 for the main rows, and 2, 4 and 8 for the others. The
  // vector is indexed with the kind itself, so it needs 42034 places to hold 42033, the highest
  // one.
  std::vector<int> where(42034, 0);
  for (unsigned int i = 0; i < kPitRowCount; ++i) where[kPitRows[i].kind] |= 1;
  // The range is asserted before the kind serves as an index. Several rows of one kind set the
  // same bit again, which changes nothing.
  for (unsigned int i = 0; i < kPitRowMoreCount; ++i) {
    ASSERT_GT(kPitRowsMore[i].kind, 40000u);
    ASSERT_LE(kPitRowsMore[i].kind, 42033u);
    where[kPitRowsMore[i].kind] |= 2;
  }
  for (unsigned int i = 0; i < kPitRowOptionsCount; ++i) {
    ASSERT_GT(kPitRowsOptions[i].kind, 40000u);
    ASSERT_LE(kPitRowsOptions[i].kind, 42033u);
    where[kPitRowsOptions[i].kind] |= 8;
  }
  for (unsigned int i = 0; i < kPitRowTablesCount; ++i) {
    ASSERT_GT(kPitRowsTables[i].kind, 40000u);
    ASSERT_LE(kPitRowsTables[i].kind, 42033u);
    where[kPitRowsTables[i].kind] |= 4;
  }
  // Covers each number in the range and not just those met in the tables. A value of 0 means a
  // kind without rows, and a sum such as 3 means rows in two tables. Both fail, and the value
  // printed after the kind tells which it was.
  for (unsigned int k = 40001; k <= 42033; ++k) {
    EXPECT_TRUE(where[k] == 1 || where[k] == 2 || where[k] == 4 || where[k] == 8) << k << " " << where[k];
  }
  // The other tables keep a kind's rows together too, and their literal
  // steps stay inside their own literal table.
  std::vector<bool> seen(2100, false);
  // Checks one table. The marks in seen are shared by the three calls, so a kind that turns up in
  // two of these tables is caught as well. literal_op is the step whose b is an index into a
  // literal table, and literals is the size of that table.
  auto together = [&](const PitRow* rows, unsigned int count, PitOp literal_op, unsigned int literals) {
    unsigned int previous = 0;
    for (unsigned int i = 0; i < count; ++i) {
      unsigned int k = rows[i].kind;
      if (k != previous) {
        EXPECT_FALSE(seen[k - 40000]) << k;
        seen[k - 40000] = true;
        previous = k;
      }
      // Goes through the program up to its end mark. The cast turns a negative index into a very
      // large number, so a single comparison covers both ends of the range.
      for (const PitStep* p = rows[i].program; p->op != OP_END; ++p)
        if (p->op == literal_op) EXPECT_LT(static_cast<unsigned int>(p->b), literals) << k;
    }
  };
  // Each table is paired with its own literal step and count, since an index that fits one literal
  // table may lie outside the other.
  together(kPitRowsMore, kPitRowMoreCount, OP_ATTR_LITERAL, kPitLiteralCount);
  together(kPitRowsOptions, kPitRowOptionsCount, OP_ATTR_OPTIONS_LITERAL, kPitOptionsLiteralCount);
  // Checks the grouping alone: the scan stops at OP_END and never gets to compare that step, so
  // the count of 0 plays no part.
  together(kPitRowsTables, kPitRowTablesCount, OP_END, 0);
}

// Rows of the other languages, by language and version, on hand-built trees.
TEST(Handlers, StatementAndClauseRowsByLanguage) {
  // Cases come in pairs where the outcome changes with the language or the version. Fixed places
  // matter too: in DROP FUNCTION IF EXISTS f the word IF is the third child and gives the mode
  // if_exists, while the node with DROP alone has no third child and must simply write no
  // attribute.
  struct Case {
    unsigned int language, version;
    unsigned long flags;
    std::function<Node*(Doc&)> build;
    const char* want;
  } cases[] = {
      // T-SQL ALTER DATABASE: clause elements from version 32 on, the
      // unimplemented output below.
      {20, 32, 0, [](Doc& d) { return d.node(RPN_AlterDatabase, {d.tok(RPT_ALTER, "ALTER"), d.tok(RPT_DATABASE, "DATABASE"), qname(d, "db")}); },
       "<ALTER_DATABASE><QNAME value=\"db\"><IDENTIFIER value=\"db\" /></QNAME></ALTER_DATABASE>"},
      {20, 31, PI_UNIMPLEMENTED_ELEMENTS, [](Doc& d) { return d.node(RPN_AlterDatabase, {d.tok(RPT_ALTER, "ALTER"), qname(d, "db")}); },
       "<UNIMPLEMENTED name=\"RPN_AlterDatabase\" />"},
      // MySQL: the element holds the tokens only.
      {30, 32, LANGUAGE_TOKENS | WITHOUT_TOKEN_LOCATION, [](Doc& d) { return d.node(RPN_AlterDatabase, {d.tok(RPT_ALTER, "ALTER"), qname(d, "db")}); },
       "<ALTER_DATABASE><TOKEN value=\"ALTER\" /></ALTER_DATABASE>"},
      // MySQL maintenance statements from version 77 on.
      {30, 77, 0, [](Doc& d) { return d.node(RPN_AnalyzeTable, {d.tok(RPT_ANALYZE, "ANALYZE"), qname(d, "t")}); },
       "<ANALYZE_TABLE />"},
      {30, 33, PI_UNIMPLEMENTED_ELEMENTS, [](Doc& d) { return d.node(RPN_AnalyzeTable, {d.tok(RPT_ANALYZE, "ANALYZE"), qname(d, "t")}); },
       "<UNIMPLEMENTED name=\"RPN_AnalyzeTable\" />"},
      // A T-SQL block writes into its enclosing element up to version 98.
      {20, 77, 0, [](Doc& d) { return d.node(RPN_Block, {qname(d, "x")}); },
       "<QNAME value=\"x\"><IDENTIFIER value=\"x\" /></QNAME>"},
      {20, 99, 0, [](Doc& d) { return d.node(RPN_Block, {qname(d, "x")}); },
       "<BLOCK><QNAME value=\"x\"><IDENTIFIER value=\"x\" /></QNAME></BLOCK>"},
      // Keyword tests at fixed positions; a missing child skips the attribute.
      {30, 32, 0, [](Doc& d) { return d.node(RPN_DropFunction, {d.tok(RPT_DROP, "DROP"), d.tok(RPT_FUNCTION, "FUNCTION"), d.tok(RPT_IF, "IF"), d.tok(RPT_EXISTS, "EXISTS"), qname(d, "f")}); },
       "<DROP_FUNCTION mode=\"if_exists\"><QNAME value=\"f\"><IDENTIFIER value=\"f\" /></QNAME></DROP_FUNCTION>"},
      {30, 32, 0, [](Doc& d) { return d.node(RPN_DropFunction, {d.tok(RPT_DROP, "DROP")}); }, "<DROP_FUNCTION />"},
      {40, 32, 0, [](Doc& d) { return d.node(RPN_DropUser, {d.tok(RPT_DROP, "DROP"), d.tok(RPT_USER, "USER"), qname(d, "u"), d.tok(RPT_CASCADE, "CASCADE")}); },
       "<DROP_USER cascade=\"true\"><QNAME value=\"u\"><IDENTIFIER value=\"u\" /></QNAME></DROP_USER>"},
      // Plain-pattern kinds in any language.
      {50, 32, 0, [](Doc& d) { return d.node(RPN_Deny, {d.tok(RPT_DENY, "DENY"), qname(d, "p")}); },
       "<DENY><QNAME value=\"p\"><IDENTIFIER value=\"p\" /></QNAME></DENY>"},
  };
  for (const Case& c : cases) {
    Doc d(c.language);
    Node* root = c.build(d);
    // Language and version are printed with a failure, because all the cases share this one check
    // and its line does not tell them apart.
    EXPECT_EQ(d.xml(root, c.version, c.flags), c.want) << c.language << " " << c.version;
  }
}

}  // namespace

namespace {

// Rows that call the routines of the second table, and the token mends.
TEST(Handlers, RoutineRowsAndKeptTokens) {
  // Some values come from the surroundings. ANSI_PADDING has no ON of its own and takes it from
  // the SET node above. For DROP INDEX with FORCE, version 32 turns the child into an attribute of
  // its parent and writes no element for it, while at 33 the element is there and the attribute is
  // not.
  struct Case {
    unsigned int language, version;
    unsigned long flags;
    std::function<Node*(Doc&)> build;
    const char* want;
  } cases[] = {
      // The ON value: true only for a last keyword ON.
      {20, 32, 0, [](Doc& d) { return d.node(RPN_DbChaining, {d.tok(RPT_DB_CHAINING, "DB_CHAINING"), d.tok(RPT_ON, "ON")}); },
       "<DB_CHAINING value=\"true\" />"},
      {20, 32, 0, [](Doc& d) { return d.node(RPN_DbChaining, {d.tok(RPT_DB_CHAINING, "DB_CHAINING"), d.tok(RPT_OFF, "OFF")}); },
       "<DB_CHAINING value=\"false\" />"},
      // A SET option takes the ON value of its SET statement.
      {20, 32, 0, [](Doc& d) { return d.node(RPN_Set, {d.tok(RPT_SET, "SET"), d.node(RPN_AnsiPadding, {d.tok(RPT_ANSI_PADDING, "ANSI_PADDING")}), d.tok(RPT_ON, "ON")}); },
       "<SET><ANSI_PADDING value=\"true\" /></SET>"},
      // DROP INDEX ... FORCE in Oracle up to version 32 only.
      {10, 32, 0, [](Doc& d) { return d.node(RPN_DropIndex, {d.tok(RPT_DROP, "DROP"), d.node(RPN_Force, {d.tok(RPT_FORCE, "FORCE")})}); },
       "<DROP_INDEX force=\"true\" />"},
      {10, 33, 0, [](Doc& d) { return d.node(RPN_DropIndex, {d.tok(RPT_DROP, "DROP"), d.node(RPN_Force, {d.tok(RPT_FORCE, "FORCE")})}); },
       "<DROP_INDEX><FORCE /></DROP_INDEX>"},
      // Routine versions: a timestamp literal whose undelimited value is the
      // value's own text; in DB2 the parent decides.
      {10, 32, WITH_UNDELIMITED_VALUES, [](Doc& d) { return d.node(RPN_RoutineVersion, {d.tok(RPT_VERSION, "VERSION"), d.tok(RPT_StringLiteral, "'v1'")}); },
       "<LITERAL value=\"&apos;v1&apos;\" type=\"timestamp\" undelimited_value=\"v1\" />"},
      {40, 32, 0, [](Doc& d) { return d.node(RPN_RoutineVersion, {d.tok(RPT_VERSION, "VERSION"), d.tok(RPT_StringLiteral, "'v1'")}); },
       "<ROUTINE_VERSION />"},
      {41, 32, PI_UNIMPLEMENTED_ELEMENTS, [](Doc& d) { return d.node(RPN_RoutineVersion, {d.tok(RPT_VERSION, "VERSION")}); },
       "<UNIMPLEMENTED name=\"RPN_RoutineVersion\" />"},
      // Filegroups: a string literal as a text literal; the tokens after the
      // walked children are still written.
      {20, 32, LANGUAGE_TOKENS | DATA_TOKENS | WITHOUT_TOKEN_LOCATION, [](Doc& d) { return d.node(RPN_OnFilegroup, {d.tok(RPT_TEXTIMAGE_ON, "TEXTIMAGE_ON"), d.tok(RPT_StringLiteral, "'fg'"), d.tok(RPT_Identifier_, "extra")}); },
       "<TEXTIMAGE_FILEGROUP><TOKEN value=\"TEXTIMAGE_ON\" /><LITERAL type=\"text\" value=\"&apos;fg&apos;\"><TOKEN value=\"&apos;fg&apos;\" /></LITERAL><TOKEN value=\"extra\" /></TEXTIMAGE_FILEGROUP>"},
      {20, 32, 0, [](Doc& d) { return d.node(RPN_OnFilegroup, {d.tok(RPT_ON, "ON"), qname(d, "fg")}); },
       "<FILEGROUP><QNAME value=\"fg\"><IDENTIFIER value=\"fg\" /></QNAME></FILEGROUP>"},
      // SQL*Plus: unquoted values, identifiers as their token only.
      {10, 32, 0, [](Doc& d) { return d.node(RPN_SqlPlusFormat, {d.tok(RPT_FORMAT, "FORMAT"), d.tok(RPT_StringLiteral, "'a10'")}); },
       "<OPTION name=\"FORMAT\" value=\"a10\" />"},
      {10, 32, LANGUAGE_TOKENS | DATA_TOKENS | WITHOUT_TOKEN_LOCATION, [](Doc& d) { return d.node(RPN_SqlPlusCommandName, {d.tok(RPT_Identifier_, "emp")}); },
       "<NAME value=\"emp\"><TOKEN value=\"emp\" /></NAME>"},
  };
  for (const Case& c : cases) {
    Doc d(c.language);
    Node* root = c.build(d);
    EXPECT_EQ(d.xml(root, c.version, c.flags), c.want) << c.language << " " << c.version << " " << c.want;
  }
}

}  // namespace

namespace {

// Rows on hand-built trees, in the languages and versions where their
// outputs differ.
struct RowCase {
  // Together these decide which rows of a kind apply, so cases often come in pairs that differ in
  // one of the two.
  unsigned int language, version;
  // With 0 only elements and attributes are written. kTokens adds the tokens, NODE_LOCATION the
  // positions, and PI_UNIMPLEMENTED_ELEMENTS shows by name the kinds that are not described.
  unsigned long flags;
  // Returns the node to write, which need not be the top of its tree. With under, a case keeps
  // parents above that node which the rows look at but which are not part of the output.
  std::function<Node*(Doc&)> build;
  // The complete output and not just its start, so anything written in excess fails the case as
  // well.
  const char* want;
};

// The shared check for the case tables below. A mismatch does not end the loop, so one failing
// case does not hide those after it.
void run_cases(const std::vector<RowCase>& cases) {
  for (const RowCase& c : cases) {
    // A new Doc for each case: offsets start again at 0, and the positions in an expected text can
    // be worked out from that case alone.
    Doc d(c.language);
    Node* root = c.build(d);
    EXPECT_EQ(d.xml(root, c.version, c.flags), c.want) << c.language << " " << c.version << " " << c.want;
  }
}

// Keywords and signs as well as names and literals, but without positions, so that the expected
// texts stay short and do not change with the length of a token.
constexpr unsigned long kTokens = LANGUAGE_TOKENS | DATA_TOKENS | WITHOUT_TOKEN_LOCATION;

// The child at `depth` levels down the first children of `parent`: the
// node written, with the parents its rows look at above it.
Node* under(Doc&, Node* parent, int depth) {
  // A depth of 0 gives the parent itself. With an expression of category 257 over a select over a
  // parameter list, a depth of 1 gives the select: the output starts there, while the expression
  // stays above it and decides whether the list gets an element.
  Node* n = parent;
  // Stops when a level has no child, so a depth that is too great returns null and does not read
  // through it.
  for (int i = 0; i < depth && n != nullptr; ++i) n = n->GetFirstChildNode();
  return n;
}

// Several nodes written in a row, inside one element.
Node* row_of(Doc& d, std::initializer_list<Node*> nodes) { return d.node(RPN_Select, nodes); }

// Languages can read the same kind differently. ENABLE TRIGGER gives mode and type in language 60,
// but in language 20 an ALL gives just all with the value true. The place of a word counts too:
// ALL as the first child of DISABLE TRIGGER adds nothing in language 20. In change tracking, AUTO
// after the equals sign gives auto, while DISABLE in front gives off.
TEST(Handlers, TriggerRoutineAndListOptions) {
  // In the inheritance list NOT FINAL sets final to false, NOT INSTANTIABLE sets instantiable to
  // false, and the last FINAL replaces the first value in its old place, so final still comes
  // first. An assignment list of category 35 is parallel in language 10 at version 32 and serial
  // in language 20 at 29, where a DISTINCT before it also adds a mode.
  run_cases({
      // Trigger enabling: mode and type in PostgreSQL, ALL elsewhere.
      {60, 32, 0, [](Doc& d) { return d.node(RPN_EnableTrigger, {d.tok(RPT_REPLICA, "REPLICA"), d.tok(RPT_TRIGGER, "TRIGGER"), d.tok(RPT_ALL, "ALL")}); },
       "<ENABLE_TRIGGER mode=\"replica\" type=\"all\" />"},
      {20, 32, 0, [](Doc& d) { return d.node(RPN_EnableTrigger, {d.tok(RPT_ENABLE, "ENABLE"), d.tok(RPT_TRIGGER, "TRIGGER"), d.tok(RPT_ALL, "ALL")}); },
       "<ENABLE_TRIGGER all=\"true\" />"},
      {60, 32, 0, [](Doc& d) { return d.node(RPN_DisableTrigger, {d.tok(RPT_DISABLE, "DISABLE"), d.tok(RPT_TRIGGER, "TRIGGER"), d.tok(RPT_USER, "USER")}); },
       "<DISABLE_TRIGGER type=\"user\" />"},
      {20, 32, 0, [](Doc& d) { return d.node(RPN_DisableTrigger, {d.tok(RPT_ALL, "ALL"), d.tok(RPT_TRIGGER, "TRIGGER")}); },
       "<DISABLE_TRIGGER />"},
      // ON NULL INPUT: T-SQL from version 32 only.
      {20, 32, 0, [](Doc& d) { return d.node(RPN_OnNullInput, {d.tok(RPT_CALLED, "CALLED"), d.tok(RPT_ON, "ON")}); },
       "<ON_NULL_INPUT value=\"called\" />"},
      {20, 32, 0, [](Doc& d) { return d.node(RPN_OnNullInput, {d.tok(RPT_RETURNS, "RETURNS"), d.tok(RPT_NULL, "NULL")}); },
       "<ON_NULL_INPUT value=\"returns_null\" />"},
      {40, 32, PI_UNIMPLEMENTED_ELEMENTS, [](Doc& d) { return d.node(RPN_OnNullInput, {d.tok(RPT_CALLED, "CALLED")}); },
       "<UNIMPLEMENTED name=\"RPN_OnNullInput\" />"},
      // FILLFACTOR: an attribute at version 32 only.
      {20, 32, 0, [](Doc& d) { return d.node(RPN_Fillfactor, {d.tok(RPT_FILLFACTOR, "FILLFACTOR"), d.tok(RPT_Equal, "="), d.tok(RPT_IntegerLiteral, "80")}); },
       "<INDEX_ATTRIBUTE fillfactor=\"80\" />"},
      {20, 33, 0, [](Doc& d) { return d.node(RPN_Fillfactor, {d.tok(RPT_FILLFACTOR, "FILLFACTOR"), d.tok(RPT_IntegerLiteral, "80")}); }, ""},
      // Change tracking and population.
      {20, 32, 0, [](Doc& d) { return d.node(RPN_ChangeTracking, {d.tok(RPT_CHANGE_TRACKING, "CHANGE_TRACKING"), d.tok(RPT_Equal, "="), d.tok(RPT_AUTO, "AUTO")}); },
       "<CHANGE_TRACKING mode=\"auto\" />"},
      {20, 32, 0, [](Doc& d) { return d.node(RPN_ChangeTracking, {d.tok(RPT_DISABLE, "DISABLE"), d.tok(RPT_CHANGE_TRACKING, "CHANGE_TRACKING")}); },
       "<CHANGE_TRACKING mode=\"off\" />"},
      {20, 32, 0, [](Doc& d) { return d.node(RPN_Population, {d.tok(RPT_START, "START"), d.tok(RPT_FULL, "FULL"), d.tok(RPT_POPULATION, "POPULATION")}); },
       "<POPULATION action=\"start\" mode=\"full\" />"},
      {20, 32, 0, [](Doc& d) { return d.node(RPN_Population, {d.tok(RPT_NO, "NO"), d.tok(RPT_POPULATION, "POPULATION")}); },
       "<POPULATION value=\"false\" />"},
      // COMPATIBILITY_LEVEL = 100: a numeric literal located at the number.
      {20, 32, NODE_LOCATION, [](Doc& d) { return d.node(RPN_CompatibilityLevel, {d.tok(RPT_COMPATIBILITY_LEVEL, "COMPATIBILITY_LEVEL"), d.tok(RPT_Equal, "="), d.tok(RPT_IntegerLiteral, "100")}); },
       "<COMPATIBILITY_LEVEL line=\"1\" col=\"1\" offset=\"0\" size=\"25\"><LITERAL line=\"1\" col=\"23\" offset=\"22\" size=\"3\" type=\"numeric\" value=\"100\" /></COMPATIBILITY_LEVEL>"},
      // A sparse column set marks the enclosing column virtual first.
      {20, 32, kTokens, [](Doc& d) { return d.node(RPN_Select, {d.node(RPN_SparseColumnSet, {d.tok(RPT_COLUMN_SET, "COLUMN_SET")})}); },
       "<SELECT virtual=\"true\"><SPARSE_COLUMN_SET><TOKEN value=\"COLUMN_SET\" /></SPARSE_COLUMN_SET></SELECT>"},
      // Assignment lists: the execution text by category and version.
      {10, 30, 0, [](Doc& d) { return d.node(RPN_AssignList, {qname(d, "a")}); },
       "<ASSIGN_LIST><QNAME value=\"a\"><IDENTIFIER value=\"a\" /></QNAME></ASSIGN_LIST>"},
      {10, 29, 0, [](Doc& d) { return d.node(RPN_AssignList, {}); }, "<ASSIGN_LIST execution=\"0000000000000\" />"},
      {10, 32, 0, [](Doc& d) { return d.node(RPN_AssignList, {}, 35); }, "<ASSIGN_LIST execution=\"parallel\" />"},
      {20, 29, 0, [](Doc& d) { return d.node(RPN_Select, {d.tok(RPT_SELECT, "SELECT"), d.tok(RPT_DISTINCT, "DISTINCT"), d.node(RPN_AssignList, {}, 35)}); },
       "<SELECT><ASSIGN_LIST mode=\"distinct\" execution=\"serial\" /></SELECT>"},
      // A parameter list under a CURSOR expression has no element from version 33 on.
      {10, 33, 0, [](Doc& d) { return under(d, d.node(RPN_Expr, {d.node(RPN_Select, {d.node(RPN_ParamList, {qname(d, "p")})})}, 257), 1); },
       "<SELECT><QNAME value=\"p\"><IDENTIFIER value=\"p\" /></QNAME></SELECT>"},
      {10, 32, 0, [](Doc& d) { return under(d, d.node(RPN_Expr, {d.node(RPN_Select, {d.node(RPN_ParamList, {qname(d, "p")})})}, 257), 1); },
       "<SELECT><PARAM_LIST><QNAME value=\"p\"><IDENTIFIER value=\"p\" /></QNAME></PARAM_LIST></SELECT>"},
      // Inheritance: a later item replaces an earlier attribute.
      {10, 32, 0, [](Doc& d) { return d.node(RPN_InheritanceList, {d.node(RPN_InheritanceItem, {d.tok(RPT_NOT, "NOT"), d.tok(RPT_FINAL, "FINAL")}), d.node(RPN_InheritanceItem, {d.tok(RPT_NOT, "NOT"), d.tok(RPT_INSTANTIABLE, "INSTANTIABLE")}), d.node(RPN_InheritanceItem, {d.tok(RPT_FINAL, "FINAL")})}); },
       "<INHERITANCE final=\"true\" instantiable=\"false\" />"},
      // Explain ids, signal messages and SQL states: the search start.
      {10, 32, 0, [](Doc& d) { return d.node(RPN_ExplainStatementId, {d.tok(RPT_StringLiteral, "'a'")}); }, "<ID />"},
      {10, 32, 0, [](Doc& d) { return d.node(RPN_ExplainStatementId, {d.tok(RPT_ID, "ID"), d.tok(RPT_StringLiteral, "'a'")}); },
       "<ID value=\"&apos;a&apos;\" />"},
      {40, 32, 0, [](Doc& d) { return d.node(RPN_SqlState, {d.node(RPN_Expr, {d.tok(RPT_StringLiteral, "'01234'")}, 209)}); },
       "<SQL_STATE value=\"&apos;01234&apos;\"><LITERAL type=\"text\" value=\"&apos;01234&apos;\" /></SQL_STATE>"},
  });
}

// An option without a value counts as switched on, so PAD_INDEX alone gives true. With
// STATISTICS_NORECOMPUTE both ON and a missing value give false, and OFF gives true. Some values
// are not the word in the source: AS EXTERNAL, which names no language, gives c, and DB2SQL gives
// sql.
TEST(Handlers, IndexUserAndRoutineClauses) {
  // Builds an index option in its two forms: the keyword alone, or the keyword, an equals sign and
  // a value. A null value picks the first form, and value_kind is then not used, which is why
  // those calls can pass 0.
  auto option = [](Doc& d, unsigned int kind, const char* word, unsigned int value_kind, const char* value) {
    if (value == nullptr) return d.node(RPN_IndexAttribute, {d.tok(kind, word)});
    return d.node(RPN_IndexAttribute, {d.tok(kind, word), d.tok(RPT_Equal, "="), d.tok(value_kind, value)});
  };
  // The builders that use option hold a copy of it, so they do not depend on the local variable.
  // Where ROW MOVEMENT lands at version 30 depends on what stands before it: after a select that
  // holds another select it goes into the inner one, and as the first child it goes into the
  // parent itself. At version 32 ENABLE followed by NO gives disable.
  std::vector<RowCase> cases = {
      // Index options: the statistics attribute states the opposite.
      {20, 32, 0, [=](Doc& d) { return option(d, RPT_STATISTICS_NORECOMPUTE, "STATISTICS_NORECOMPUTE", RPT_ON, "ON"); },
       "<INDEX_ATTRIBUTE recompute_statistics=\"false\" />"},
      {20, 32, 0, [=](Doc& d) { return option(d, RPT_STATISTICS_NORECOMPUTE, "STATISTICS_NORECOMPUTE", RPT_OFF, "OFF"); },
       "<INDEX_ATTRIBUTE recompute_statistics=\"true\" />"},
      {20, 32, 0, [=](Doc& d) { return option(d, RPT_STATISTICS_NORECOMPUTE, "STATISTICS_NORECOMPUTE", 0, nullptr); },
       "<INDEX_ATTRIBUTE recompute_statistics=\"false\" />"},
      {20, 32, 0, [=](Doc& d) { return option(d, RPT_PAD_INDEX, "PAD_INDEX", 0, nullptr); }, "<INDEX_ATTRIBUTE pad_index=\"true\" />"},
      {20, 32, 0, [=](Doc& d) { return option(d, RPT_DROP_EXISTING, "DROP_EXISTING", RPT_OFF, "OFF"); },
       "<INDEX_ATTRIBUTE drop_existing=\"false\" />"},
      {20, 32, 0, [=](Doc& d) { return option(d, RPT_MAXDOP, "MAXDOP", RPT_IntegerLiteral, "4"); }, "<INDEX_ATTRIBUTE maxdop=\"4\" />"},
      {10, 100, 0, [=](Doc& d) { return option(d, RPT_ONLINE, "ONLINE", 0, nullptr); }, "<INDEX_ATTRIBUTE online=\"true\" />"},
      {10, 99, PI_UNIMPLEMENTED_ELEMENTS, [=](Doc& d) { return option(d, RPT_ONLINE, "ONLINE", 0, nullptr); },
       "<UNIMPLEMENTED name=\"RPN_IndexAttribute\" />"},
      // The list of options below version 32 gathers them on one element.
      {20, 31, 0, [=](Doc& d) { return d.node(RPN_IndexAttributeList, {d.tok(RPT_WITH, "WITH"), option(d, RPT_PAD_INDEX, "PAD_INDEX", 0, nullptr), d.tok(RPT_Comma, ","), option(d, RPT_FILLFACTOR, "FILLFACTOR", RPT_IntegerLiteral, "80")}); },
       "<INDEX_ATTRIBUTES pad_index=\"true\" fillfactor=\"80\" />"},
      {20, 32, 0, [=](Doc& d) { return d.node(RPN_IndexAttributeList, {option(d, RPT_PAD_INDEX, "PAD_INDEX", 0, nullptr)}); },
       "<INDEX_ATTRIBUTE pad_index=\"true\" />"},
      // Users, external languages and calling conventions.
      {20, 32, 0, [](Doc& d) { return d.node(RPN_UserItem, {d.tok(RPT_NAME, "NAME"), d.tok(RPT_Equal, "="), qname(d, "u")}); },
       "<USER_ITEM value=\"rename\"><QNAME value=\"u\"><IDENTIFIER value=\"u\" /></QNAME></USER_ITEM>"},
      {10, 32, 0, [](Doc& d) { return d.node(RPN_ExternalLanguage, {d.tok(RPT_AS, "AS"), d.tok(RPT_EXTERNAL, "EXTERNAL")}); },
       "<EXTERNAL_LANGUAGE value=\"c\" />"},
      {40, 32, PI_UNIMPLEMENTED_ELEMENTS, [](Doc& d) { return d.node(RPN_ExternalLanguage, {d.tok(RPT_LANGUAGE, "LANGUAGE"), d.tok(RPT_C, "C")}); },
       "<UNIMPLEMENTED name=\"RPN_ExternalLanguage\" />"},
      {40, 33, 0, [](Doc& d) { return d.node(RPN_ExternalCallingConvention, {d.tok(RPT_PARAMETER, "PARAMETER"), d.tok(RPT_STYLE, "STYLE"), d.tok(RPT_DB2SQL, "DB2SQL")}); },
       "<EXTERNAL_CALLING_CONVENTION value=\"sql\" />"},
      {40, 33, 0, [](Doc& d) { return d.node(RPN_ExternalCallingConvention, {d.tok(RPT_PARAMETER, "PARAMETER"), d.tok(RPT_STYLE, "STYLE"), d.tok(RPT_GENERAL, "GENERAL"), d.tok(RPT_WITH, "WITH"), d.tok(RPT_NULLS, "NULLS")}); },
       "<EXTERNAL_CALLING_CONVENTION value=\"general_with_nulls\" />"},
      {41, 33, 0, [](Doc& d) { return d.node(RPN_ExternalCallingConvention, {d.tok(RPT_PARAMETER, "PARAMETER"), d.tok(RPT_STYLE, "STYLE"), d.tok(RPT_STANDARD, "STANDARD"), d.tok(RPT_CALL, "CALL")}); },
       "<EXTERNAL_CALLING_CONVENTION value=\"standard\" />"},
      {40, 33, 0, [](Doc& d) { return d.node(RPN_ExternalCallingConvention, {d.tok(RPT_PARAMETER, "PARAMETER"), d.tok(RPT_STYLE, "STYLE")}); },
       "<EXTERNAL_CALLING_CONVENTION value=\"\" />"},
      // Condition handlers: MySQL shows only the tokens.
      {30, 77, kTokens, [](Doc& d) { return d.node(RPN_ExceptionHandlerDecl, {d.tok(RPT_DECLARE, "DECLARE"), qname(d, "h")}); },
       "<HANDLER_DECL><TOKEN value=\"DECLARE\" /><TOKEN value=\"h\" /></HANDLER_DECL>"},
      {40, 32, 0, [](Doc& d) { return d.node(RPN_ExceptionHandlerDecl, {d.tok(RPT_EXIT, "EXIT"), d.tok(RPT_HANDLER, "HANDLER")}); },
       "<HANDLER_DECL value=\"exit\" />"},
      // Row movement in DB2 at version 30 lands two levels down.
      {40, 30, PI_UNIMPLEMENTED_ELEMENTS, [](Doc& d) { return d.node(RPN_Select, {d.node(RPN_Select, {d.node(RPN_Select, {})}), d.node(RPN_RowMovement, {d.tok(RPT_ENABLE, "ENABLE")}), qname(d, "x")}); },
       "<SELECT><SELECT><SELECT><UNIMPLEMENTED name=\"RPN_RowMovement\" /></SELECT></SELECT><QNAME value=\"x\"><IDENTIFIER value=\"x\" /></QNAME></SELECT>"},
      {40, 30, PI_UNIMPLEMENTED_ELEMENTS, [](Doc& d) { return d.node(RPN_Select, {d.node(RPN_RowMovement, {d.tok(RPT_ENABLE, "ENABLE")}), qname(d, "x")}); },
       "<SELECT><UNIMPLEMENTED name=\"RPN_RowMovement\" /><QNAME value=\"x\"><IDENTIFIER value=\"x\" /></QNAME></SELECT>"},
      {40, 32, 0, [](Doc& d) { return d.node(RPN_RowMovement, {d.tok(RPT_ENABLE, "ENABLE"), d.tok(RPT_NO, "NO")}); },
       "<ROW_MOVEMENT value=\"disable\" />"},
  };
  run_cases(cases);
}

// COLUMN_LIST and COLUMN have no node of their own and still get positions. In LOB ( a , b ) the
// names are at the offsets 6 and 10, so the list starts at 6 with a size of 5, each column has a
// size of 1, and the clause as a whole has 13. At version 33 these wrappers are gone and the name
// stands directly in the clause.
TEST(Handlers, StorageAndPartitioningClauses) {
  // The parent can change a clause or the place where it is written. CACHE is unimplemented inside
  // a sequence of language 30 but has its element when it stands alone. The schema clause of a
  // CREATE TABLE comes out before the TABLE element and not inside it. FULLSCAN given twice still
  // makes one attribute. A compression value that is a name gives unknown, and the name is written
  // all the same.
  run_cases({
      // LOB columns up to version 32 form a located column list.
      {10, 32, NODE_LOCATION, [](Doc& d) { return d.node(RPN_LobColumnsStorage, {d.tok(RPT_LOB, "LOB"), d.tok(RPT_LeftParen, "("), qname(d, "a"), d.tok(RPT_Comma, ","), qname(d, "b"), d.tok(RPT_RightParen, ")")}); },
       "<LOB_STORAGE_COLUMN_PROPERTIES line=\"1\" col=\"1\" offset=\"0\" size=\"13\"><COLUMN_LIST line=\"1\" col=\"7\" offset=\"6\" size=\"5\">"
       "<COLUMN line=\"1\" col=\"7\" offset=\"6\" size=\"1\"><QNAME line=\"1\" col=\"7\" offset=\"6\" size=\"1\" value=\"a\"><IDENTIFIER line=\"1\" col=\"7\" offset=\"6\" size=\"1\" value=\"a\" /></QNAME></COLUMN>"
       "<COLUMN line=\"1\" col=\"11\" offset=\"10\" size=\"1\"><QNAME line=\"1\" col=\"11\" offset=\"10\" size=\"1\" value=\"b\"><IDENTIFIER line=\"1\" col=\"11\" offset=\"10\" size=\"1\" value=\"b\" /></QNAME></COLUMN>"
       "</COLUMN_LIST></LOB_STORAGE_COLUMN_PROPERTIES>"},
      {10, 33, 0, [](Doc& d) { return d.node(RPN_LobColumnsStorage, {d.tok(RPT_LOB, "LOB"), d.tok(RPT_LeftParen, "("), qname(d, "a"), d.tok(RPT_RightParen, ")")}); },
       "<LOB_STORAGE_COLUMN_PROPERTIES><QNAME value=\"a\"><IDENTIFIER value=\"a\" /></QNAME></LOB_STORAGE_COLUMN_PROPERTIES>"},
      {10, 32, 0, [](Doc& d) { return d.node(RPN_ObjectTypeColumnProperties, {d.tok(RPT_COLUMN, "COLUMN"), qname(d, "c")}); },
       "<OBJECT_TYPE_COLUMN_PROPERTIES><COLUMN_LIST><COLUMN><QNAME value=\"c\"><IDENTIFIER value=\"c\" /></QNAME></COLUMN></COLUMN_LIST></OBJECT_TYPE_COLUMN_PROPERTIES>"},
      {10, 33, 0, [](Doc& d) { return d.node(RPN_VarrayColumnProperties, {d.tok(RPT_VARRAY, "VARRAY"), qname(d, "c")}); },
       "<VARRAY_COLUMN_PROPERTIES><QNAME value=\"c\"><IDENTIFIER value=\"c\" /></QNAME></VARRAY_COLUMN_PROPERTIES>"},
      // Partitioning: only a DB2 LUW table partitioning is not described.
      {40, 32, PI_UNIMPLEMENTED_ELEMENTS, [](Doc& d) { return d.node(RPN_TablePartitioning, {d.tok(RPT_PARTITION, "PARTITION"), d.tok(RPT_BY, "BY"), d.tok(RPT_RANGE, "RANGE")}); },
       "<UNIMPLEMENTED name=\"RPN_TablePartitioning\" />"},
      {40, 32, 0, [](Doc& d) { return d.node(RPN_TableSubPartitioning, {d.tok(RPT_SUBPARTITION, "SUBPARTITION"), d.tok(RPT_BY, "BY"), d.tok(RPT_HASH, "HASH")}); },
       "<TABLE_SUBPARTITIONING type=\"hash\" />"},
      {20, 32, 0, [](Doc& d) { return d.node(RPN_PartitionValues, {d.tok(RPT_RANGE, "RANGE"), d.tok(RPT_RIGHT, "RIGHT")}); },
       "<PARTITION_VALUES type=\"range\" position=\"right\" />"},
      {20, 31, 0, [](Doc& d) { return d.node(RPN_PartitionFilegroup, {d.tok(RPT_ALL, "ALL"), d.tok(RPT_TO, "TO"), d.tok(RPT_StringLiteral, "'fg'")}); },
       "<FILEGROUP><LITERAL type=\"text\" value=\"&apos;fg&apos;\" /></FILEGROUP>"},
      {20, 32, 0, [](Doc& d) { return d.node(RPN_PartitionFilegroup, {d.tok(RPT_ALL, "ALL"), d.tok(RPT_TO, "TO"), qname(d, "fg")}); },
       "<FILEGROUP all=\"true\"><QNAME value=\"fg\"><IDENTIFIER value=\"fg\" /></QNAME></FILEGROUP>"},
      // Organization and parallel items without their keyword add no element.
      {10, 32, 0, [](Doc& d) { return d.node(RPN_Select, {d.node(RPN_TableOrganization, {d.tok(RPT_ORGANIZATION, "ORGANIZATION"), qname(d, "x")})}); },
       "<SELECT><QNAME value=\"x\"><IDENTIFIER value=\"x\" /></QNAME></SELECT>"},
      {10, 32, 0, [](Doc& d) { return d.node(RPN_ParallelItem, {d.tok(RPT_INSTANCES, "INSTANCES"), d.tok(RPT_DEFAULT, "DEFAULT")}); },
       "<PARALLEL_INSTANCES value=\"default\" />"},
      // CACHE: a sequence option only where sequences are described.
      {30, 32, PI_UNIMPLEMENTED_ELEMENTS, [](Doc& d) { return d.node(RPN_Sequence, {d.node(RPN_Cache, {d.tok(RPT_CACHE, "CACHE")})}); },
       "<SEQUENCE><UNIMPLEMENTED name=\"RPN_Cache\" /></SEQUENCE>"},
      {30, 32, 0, [](Doc& d) { return d.node(RPN_Cache, {d.tok(RPT_CACHE, "CACHE"), d.tok(RPT_READS, "READS")}); },
       "<CACHE value=\"true\" mode=\"reads\" />"},
      {20, 32, 0, [](Doc& d) { return d.node(RPN_StatisticsOption, {d.tok(RPT_FULLSCAN, "FULLSCAN"), d.tok(RPT_Comma, ","), d.tok(RPT_NORECOMPUTE, "NORECOMPUTE"), d.tok(RPT_Comma, ","), d.tok(RPT_FULLSCAN, "FULLSCAN")}); },
       "<STATISTICS_OPTION fullscan=\"true\" recompute=\"false\" />"},
      {20, 32, 0, [](Doc& d) { return d.node(RPN_StatisticsOption, {d.tok(RPT_SAMPLE, "SAMPLE"), d.tok(RPT_IntegerLiteral, "10"), d.tok(RPT_PERCENT, "PERCENT")}); },
       "<STATISTICS_OPTION sample=\"true\" unit=\"percent\" />"},
      {20, 32, 0, [](Doc& d) { return d.node(RPN_AssemblyDropFile, {d.tok(RPT_DROP, "DROP"), d.tok(RPT_FILE, "FILE"), d.tok(RPT_StringLiteral, "'f'"), d.tok(RPT_ALL, "ALL")}); },
       "<DROP_FILE all=\"true\" />"},
      {60, 32, 0, [](Doc& d) { return d.node(RPN_OnCommit, {d.tok(RPT_ON, "ON"), d.tok(RPT_COMMIT, "COMMIT"), d.tok(RPT_DROP, "DROP")}); },
       "<ON_COMMIT action=\"drop\" />"},
      {20, 32, 0, [](Doc& d) { return d.node(RPN_Retention, {d.tok(RPT_RETENTION, "RETENTION"), d.tok(RPT_IntegerLiteral, "5")}); },
       "<RETENTION value=\"5\"><LITERAL type=\"numeric\" value=\"5\" /></RETENTION>"},
      // XML schema clauses directly under a statement are not described.
      {10, 32, PI_UNIMPLEMENTED_ELEMENTS, [](Doc& d) { return d.node(RPN_Stmt, {d.node(RPN_Select, {d.node(RPN_Xmlschemas, {d.tok(RPT_ALLOW, "ALLOW")})})}); },
       "<SELECT><UNIMPLEMENTED name=\"RPN_Xmlschemas\" /></SELECT>"},
      {10, 32, 0, [](Doc& d) { return d.node(RPN_Stmt, {d.node(RPN_CreateTable, {d.node(RPN_AllowSchema, {d.tok(RPT_DISALLOW, "DISALLOW"), d.tok(RPT_NONSCHEMA, "NONSCHEMA")})})}); },
       "<CREATE><ALLOW_XMLSCHEMA value=\"false\" type=\"non\" /><TABLE type=\"relational\" /></CREATE>"},
      {10, 32, 0, [](Doc& d) { return under(d, d.node(RPN_PartitionInterval, {d.node(RPN_StoreInTablespaces, {qname(d, "ts")})}), 1); },
       "<QNAME value=\"ts\"><IDENTIFIER value=\"ts\" /></QNAME>"},
      {10, 33, 0, [](Doc& d) { return d.node(RPN_StoreInTablespaces, {qname(d, "ts")}); },
       "<STORE_IN><QNAME value=\"ts\"><IDENTIFIER value=\"ts\" /></QNAME></STORE_IN>"},
      {20, 32, 0, [](Doc& d) { return d.node(RPN_TableDataCompression, {d.tok(RPT_DATA_COMPRESSION, "DATA_COMPRESSION"), d.tok(RPT_Equal, "="), qname(d, "x")}); },
       "<COMPRESSION value=\"unknown\"><QNAME value=\"x\"><IDENTIFIER value=\"x\" /></QNAME></COMPRESSION>"},
  });
}

// Words are joined into one mode: SAFETY and OFF give safety_off, while SAFETY with nothing after
// it gives no mode at all. Among the grantees of language 40, a stands before the type node and
// gets no type, while b and c after it get role. A USER inside one grantee carries over to the
// next one as well.
TEST(Handlers, MirroringGrantAndDeclarationClauses) {
  // A case with under writes the inner node alone and so shows what its own rows do below that
  // parent. USING in a refresh method gives an element at version 88, while at 87 just the tokens
  // go to the enclosing select. In a statement declaration at version 31 the word STATEMENT serves
  // as the name of the type. SQLSTATE and '01234' take 8 and 7 characters with a blank between
  // them, hence the size of 16.
  run_cases({
      // Mirroring: the last mode stands; literals become literal elements.
      {20, 32, 0, [](Doc& d) { return d.node(RPN_Partner, {d.tok(RPT_PARTNER, "PARTNER"), d.tok(RPT_Equal, "="), d.tok(RPT_StringLiteral, "'tcp://h'")}); },
       "<PARTNER mode=\"server\"><LITERAL type=\"text\" value=\"&apos;tcp://h&apos;\" /></PARTNER>"},
      {20, 32, 0, [](Doc& d) { return d.node(RPN_Partner, {d.tok(RPT_PARTNER, "PARTNER"), d.tok(RPT_SAFETY, "SAFETY"), d.tok(RPT_OFF, "OFF")}); },
       "<PARTNER mode=\"safety_off\" />"},
      {20, 32, 0, [](Doc& d) { return d.node(RPN_Partner, {d.tok(RPT_PARTNER, "PARTNER"), d.tok(RPT_TIMEOUT, "TIMEOUT"), d.tok(RPT_IntegerLiteral, "10")}); },
       "<PARTNER mode=\"timeout\"><LITERAL type=\"numeric\" value=\"10\" /></PARTNER>"},
      {20, 32, 0, [](Doc& d) { return d.node(RPN_Partner, {d.tok(RPT_PARTNER, "PARTNER"), d.tok(RPT_SAFETY, "SAFETY")}); }, "<PARTNER />"},
      {20, 32, 0, [](Doc& d) { return d.node(RPN_Witness, {d.tok(RPT_WITNESS, "WITNESS"), d.tok(RPT_Equal, "="), d.tok(RPT_OFF, "OFF")}); },
       "<WITNESS mode=\"false\" />"},
      {20, 32, 0, [](Doc& d) { return d.node(RPN_Termination, {d.tok(RPT_ROLLBACK, "ROLLBACK"), d.tok(RPT_AFTER, "AFTER"), d.tok(RPT_IntegerLiteral, "5")}); },
       "<TERMINATION value=\"rollback_after_timeout\"><LITERAL type=\"numeric\" value=\"5\" /></TERMINATION>"},
      {20, 32, 0, [](Doc& d) { return d.node(RPN_Termination, {}); }, "<TERMINATION />"},
      {20, 32, 0, [](Doc& d) { return d.node(RPN_ServiceBroker, {d.tok(RPT_HONOR_BROKER_PRIORITY, "HONOR_BROKER_PRIORITY"), d.tok(RPT_OFF, "OFF")}); },
       "<SERVICE_BROKER honor_broker_priority=\"false\" />"},
      // Privileges: the keyword name, present even when empty.
      {20, 32, 0, [](Doc& d) { return d.node(RPN_GrantPrivilege, {qname(d, "p")}); },
       "<PRIVILEGE name=\"\"><QNAME value=\"p\"><IDENTIFIER value=\"p\" /></QNAME></PRIVILEGE>"},
      {20, 32, 0, [](Doc& d) { return d.node(RPN_AuthorizationEntity, {qname(d, "p")}); },
       "<ENTITY><QNAME value=\"p\"><IDENTIFIER value=\"p\" /></QNAME></ENTITY>"},
      {20, 32, 0, [](Doc& d) { return d.node(RPN_AuthorizationEntity, {d.tok(RPT_SCHEMA, "SCHEMA"), d.tok(RPT_ColonColon, "::")}); },
       "<ENTITY class=\"schema\" />"},
      // DB2 grantees take their type from the nearest type node before them.
      {40, 32, 0, [](Doc& d) { return row_of(d, {d.node(RPN_GranteeList, {d.node(RPN_Grantee, {qname(d, "a")}), d.node(RPN_GranteeType, {d.tok(RPT_ROLE, "ROLE")}), d.node(RPN_Grantee, {qname(d, "b")}), d.node(RPN_Grantee, {qname(d, "c")})})}); },
       "<SELECT><GRANTEE><QNAME value=\"a\"><IDENTIFIER value=\"a\" /></QNAME></GRANTEE><GRANTEE type=\"role\"><QNAME value=\"b\"><IDENTIFIER value=\"b\" /></QNAME></GRANTEE>"
       "<GRANTEE type=\"role\"><QNAME value=\"c\"><IDENTIFIER value=\"c\" /></QNAME></GRANTEE></SELECT>"},
      {40, 32, 0, [](Doc& d) { return row_of(d, {d.node(RPN_GranteeList, {d.node(RPN_Grantee, {d.tok(RPT_USER, "USER"), qname(d, "a")}), d.node(RPN_Grantee, {qname(d, "b")})})}); },
       "<SELECT><GRANTEE type=\"user\"><QNAME value=\"a\"><IDENTIFIER value=\"a\" /></QNAME></GRANTEE><GRANTEE type=\"user\"><QNAME value=\"b\"><IDENTIFIER value=\"b\" /></QNAME></GRANTEE></SELECT>"},
      {41, 32, 0, [](Doc& d) { return d.node(RPN_Grantee, {d.tok(RPT_PUBLIC, "PUBLIC"), d.tok(RPT_AT, "AT"), d.tok(RPT_ALL, "ALL"), d.tok(RPT_LOCATIONS, "LOCATIONS")}); },
       "<GRANTEE type=\"public_at_all_locations\" />"},
      {20, 32, 0, [](Doc& d) { return d.node(RPN_Grantee, {d.tok(RPT_PUBLIC, "PUBLIC")}); }, "<GRANTEE />"},
      // FORCE and VALIDATE: their parents write them up to version 32.
      {10, 32, PI_UNIMPLEMENTED_ELEMENTS, [](Doc& d) { return under(d, d.node(RPN_DropTable, {d.node(RPN_Force, {d.tok(RPT_FORCE, "FORCE")})}), 1); },
       "<UNIMPLEMENTED name=\"RPN_Force\" />"},
      {10, 32, 0, [](Doc& d) { return d.node(RPN_Force, {d.tok(RPT_FORCE, "FORCE")}); }, "<FORCE />"},
      {10, 33, 0, [](Doc& d) { return under(d, d.node(RPN_DropType, {d.node(RPN_Validate, {d.tok(RPT_VALIDATE, "VALIDATE")})}), 1); },
       "<VALIDATE />"},
      {10, 32, PI_UNIMPLEMENTED_ELEMENTS, [](Doc& d) { return under(d, d.node(RPN_DropType, {d.node(RPN_Validate, {d.tok(RPT_VALIDATE, "VALIDATE")})}), 1); },
       "<UNIMPLEMENTED name=\"RPN_Validate\" />"},
      {10, 32, 0, [](Doc& d) { return d.node(RPN_Validate, {d.tok(RPT_NOVALIDATE, "NOVALIDATE")}); }, "<VALIDATE value=\"false\" />"},
      {10, 32, kTokens, [](Doc& d) { return d.node(RPN_AlterTable, {d.node(RPN_ExternalDataProperties, {d.tok(RPT_DEFAULT, "DEFAULT"), qname(d, "dir")})}); },
       "<ALTER_TABLE><EXTERNAL_DATA_PROPERTIES><TOKEN value=\"DEFAULT\" /><TOKEN value=\"dir\" /></EXTERNAL_DATA_PROPERTIES></ALTER_TABLE>"},
      // DB2 declarations.
      {40, 31, kTokens, [](Doc& d) { return d.node(RPN_StatementDecl, {d.tok(RPT_DECLARE, "DECLARE"), d.tok(RPT_STATEMENT, "STATEMENT")}); },
       "<VAR_DECL><TOKEN value=\"DECLARE\" /><TYPE><QNAME value=\"STATEMENT\"><IDENTIFIER value=\"STATEMENT\"><TOKEN value=\"STATEMENT\" /></IDENTIFIER></QNAME></TYPE></VAR_DECL>"},
      {40, 32, 0, [](Doc& d) { return d.node(RPN_StatementDecl, {d.tok(RPT_DECLARE, "DECLARE"), d.tok(RPT_STATEMENT, "STATEMENT")}); },
       "<STMT_DECL />"},
      {40, 30, 0, [](Doc& d) { return under(d, d.node(RPN_Expr, {d.node(RPN_CursorWithHold, {d.tok(RPT_WITH, "WITH"), d.tok(RPT_HOLD, "HOLD")})}, 249), 1); },
       "<HOLD value=\"true\" />"},
      {40, 30, PI_UNIMPLEMENTED_ELEMENTS, [](Doc& d) { return d.node(RPN_CursorWithHold, {d.tok(RPT_WITH, "WITH"), d.tok(RPT_HOLD, "HOLD")}); },
       "<UNIMPLEMENTED name=\"RPN_CursorWithHold\" />"},
      {40, 32, 0, [](Doc& d) { return d.node(RPN_CursorWithReturn, {d.tok(RPT_WITH, "WITH"), d.tok(RPT_RETURN, "RETURN"), d.tok(RPT_TO, "TO"), d.tok(RPT_CLIENT, "CLIENT")}); },
       "<RESULT_SET_RETURN value=\"true\" mode=\"to_client\" />"},
      {40, 32, NODE_LOCATION, [](Doc& d) { return d.node(RPN_ConditionValue, {d.tok(RPT_SQLSTATE, "SQLSTATE"), d.tok(RPT_StringLiteral, "'01234'")}); },
       "<CONDITION_VALUE line=\"1\" col=\"1\" offset=\"0\" size=\"16\"><SQLSTATE line=\"1\" col=\"1\" offset=\"0\" size=\"16\" /></CONDITION_VALUE>"},
      {40, 32, 0, [](Doc& d) { return d.node(RPN_ConditionValue, {d.node(RPN_Expr, {qname(d, "c")}, 203)}); },
       "<CONDITION_VALUE><QNAME value=\"c\"><IDENTIFIER value=\"c\" /></QNAME></CONDITION_VALUE>"},
      {40, 32, 0, [](Doc& d) { return d.node(RPN_ConditionValue, {d.tok(RPT_NOT, "NOT"), d.tok(RPT_FOUND, "FOUND")}); },
       "<CONDITION_VALUE><NOT_FOUND /></CONDITION_VALUE>"},
      {41, 32, 0, [](Doc& d) { return d.node(RPN_CursorScroll, {d.tok(RPT_SENSITIVE, "SENSITIVE"), d.tok(RPT_DYNAMIC, "DYNAMIC"), d.tok(RPT_SCROLL, "SCROLL")}); },
       "<SCROLL value=\"sensitive_dynamic\" />"},
      {41, 32, 0, [](Doc& d) { return d.node(RPN_CursorScroll, {d.tok(RPT_SENSITIVE, "SENSITIVE"), d.tok(RPT_STATIC, "STATIC")}); },
       "<SCROLL value=\"sensitive_static\" />"},
      {60, 33, 0, [](Doc& d) { return d.node(RPN_CursorScroll, {d.tok(RPT_NO, "NO"), d.tok(RPT_SCROLL, "SCROLL")}); }, "<SCROLL value=\"no\" />"},
      {60, 32, PI_UNIMPLEMENTED_ELEMENTS, [](Doc& d) { return d.node(RPN_CursorScroll, {d.tok(RPT_NO, "NO")}); },
       "<UNIMPLEMENTED name=\"RPN_CursorScroll\" />"},
      // Refresh methods: no element of its own for an unknown first word.
      {10, 32, 0, [](Doc& d) { return d.node(RPN_MaterializedViewRefreshMethod, {d.tok(RPT_ON, "ON"), d.tok(RPT_DEMAND, "DEMAND")}); }, "<ON_DEMAND />"},
      {10, 32, 0, [](Doc& d) { return d.node(RPN_Select, {d.node(RPN_MaterializedViewRefreshMethod, {qname(d, "x")})}); },
       "<SELECT><QNAME value=\"x\"><IDENTIFIER value=\"x\" /></QNAME></SELECT>"},
      {10, 88, 0, [](Doc& d) { return d.node(RPN_MaterializedViewRefreshMethod, {d.tok(RPT_USING, "USING"), d.node(RPN_RefreshUsingRollbackSegment, {d.tok(RPT_MASTER, "MASTER"), d.tok(RPT_ROLLBACK, "ROLLBACK")})}); },
       "<USING_ROLLBACK_SEGMENT><MASTER /></USING_ROLLBACK_SEGMENT>"},
      {10, 87, kTokens, [](Doc& d) { return row_of(d, {d.node(RPN_MaterializedViewRefreshMethod, {d.tok(RPT_USING, "USING"), d.node(RPN_RefreshUsingRollbackSegment, {d.tok(RPT_MASTER, "MASTER")})})}); },
       "<SELECT><TOKEN value=\"USING\" /><TOKEN value=\"MASTER\" /></SELECT>"},
  });
}

// Many values are the source word in lower case: CLEAR gives clear, and 'A' as a listener address
// gives 'a' with its quotes kept. LEVEL_3 gives just its number. A pivot clause of language 10 has
// no element: with token output its tokens go into the enclosing select, and without it the result
// is empty. In language 20 the same kind has an element.
TEST(Handlers, ServerEndpointAndAnchorClauses) {
  // An anchored type of language 10 is an ANCHOR at version 33 and an ALIAS at 32, where the
  // category keeps its percent sign. Under a data type of language 60 it is an ANCHOR at 32
  // already. In language 40 the word ROW before the name gives rowtype. FOR with a name and no
  // kind of object gives table.
  run_cases({
      {20, 32, 0, [](Doc& d) { return d.node(RPN_HttpPort, {d.tok(RPT_CLEAR, "CLEAR"), d.tok(RPT_PORTS, "PORTS")}); }, "<PORT value=\"clear\" />"},
      {20, 32, PI_UNIMPLEMENTED_ELEMENTS, [](Doc& d) { return d.node(RPN_HttpPort, {qname(d, "x")}); }, "<UNIMPLEMENTED name=\"RPN_HttpPort\" />"},
      {20, 32, 0, [](Doc& d) { return d.node(RPN_ListenerIp, {d.tok(RPT_LISTENER_IP, "LISTENER_IP"), d.tok(RPT_LeftParen, "("), d.tok(RPT_StringLiteral, "'A'"), d.tok(RPT_RightParen, ")")}); },
       "<LISTENER_IP value=\"&apos;a&apos;\" />"},
      // The grid elements are swapped, as hosts expect.
      {20, 32, 0, [](Doc& d) { return d.node(RPN_UsingGeographyGrid, {}); }, "<GEOMETRY_GRID />"},
      {20, 32, 0, [](Doc& d) { return d.node(RPN_UsingGeometryGrid, {}); }, "<GEOGRAPHY_GRID />"},
      {20, 31, PI_UNIMPLEMENTED_ELEMENTS, [](Doc& d) { return d.node(RPN_UsingGeometryGrid, {}); }, "<UNIMPLEMENTED name=\"RPN_UsingGeometryGrid\" />"},
      {20, 32, 0, [](Doc& d) { return d.node(RPN_GridDensity, {d.tok(RPT_LEVEL_3, "LEVEL_3"), d.tok(RPT_Equal, "="), d.tok(RPT_MEDIUM, "MEDIUM")}); },
       "<GRID_DENSITY level=\"3\" density=\"medium\" />"},
      // PIVOT in Oracle: tokens only.
      {10, 32, kTokens, [](Doc& d) { return row_of(d, {d.node(RPN_PivotClause, {d.tok(RPT_PIVOT, "PIVOT"), qname(d, "x")})}); },
       "<SELECT><TOKEN value=\"PIVOT\" /><TOKEN value=\"x\" /></SELECT>"},
      {10, 32, 0, [](Doc& d) { return d.node(RPN_PivotClause, {d.tok(RPT_PIVOT, "PIVOT"), qname(d, "x")}); }, ""},
      {20, 32, 0, [](Doc& d) { return d.node(RPN_PivotClause, {d.tok(RPT_PIVOT, "PIVOT")}); }, "<PIVOT_CLAUSE />"},
      {10, 32, kTokens, [](Doc& d) { return row_of(d, {d.node(RPN_XsltransformClause, {d.tok(RPT_AS, "AS"), d.node(RPN_Select, {})})}); },
       "<SELECT><TOKEN value=\"AS\" /></SELECT>"},
      // Anchored types.
      {10, 33, 0, [](Doc& d) { return under(d, d.node(RPN_DataType, {d.node(RPN_DataTypeAnchor, {qname(d, "e"), d.tok(RPT_PercentSign, "%"), d.tok(RPT_TYPE, "TYPE")})}), 1); },
       "<ANCHOR cat=\"type\"><QNAME value=\"e\"><IDENTIFIER value=\"e\" /></QNAME></ANCHOR>"},
      {10, 32, 0, [](Doc& d) { return under(d, d.node(RPN_DataType, {d.node(RPN_DataTypeAnchor, {qname(d, "e"), d.tok(RPT_PercentSign, "%"), d.tok(RPT_ROWTYPE, "ROWTYPE")})}), 1); },
       "<ALIAS cat=\"%rowtype\"><QNAME value=\"e\"><IDENTIFIER value=\"e\" /></QNAME></ALIAS>"},
      {10, 33, 0, [](Doc& d) { return d.node(RPN_DataTypeAnchor, {d.tok(RPT_TYPE, "TYPE")}); }, "<ANCHOR />"},
      {60, 32, 0, [](Doc& d) { return under(d, d.node(RPN_DataType, {d.node(RPN_DataTypeAnchor, {d.tok(RPT_TYPE, "TYPE")})}), 1); },
       "<ANCHOR />"},
      {40, 32, 0, [](Doc& d) { return d.node(RPN_DataTypeAnchor, {d.tok(RPT_ANCHOR, "ANCHOR"), d.tok(RPT_ROW, "ROW"), qname(d, "t")}); },
       "<ANCHOR cat=\"rowtype\"><QNAME value=\"t\"><IDENTIFIER value=\"t\" /></QNAME></ANCHOR>"},
      {40, 32, 0, [](Doc& d) { return d.node(RPN_ServerType, {qname(d, "db2")}); },
       "<SERVER_TYPE><QNAME value=\"db2\"><IDENTIFIER value=\"db2\" /></QNAME></SERVER_TYPE>"},
      {10, 32, 0, [](Doc& d) { return d.node(RPN_ForObject, {d.tok(RPT_FOR, "FOR"), qname(d, "t")}); },
       "<FOR_OBJECT value=\"table\"><QNAME value=\"t\"><IDENTIFIER value=\"t\" /></QNAME></FOR_OBJECT>"},
      {60, 32, 0, [](Doc& d) { return d.node(RPN_EnableRule, {d.tok(RPT_ALWAYS, "ALWAYS"), d.tok(RPT_RULE, "RULE")}); },
       "<ENABLE_RULE mode=\"always\" />"},
      {10, 32, PI_UNIMPLEMENTED_ELEMENTS, [](Doc& d) { return d.node(RPN_EnableRule, {d.tok(RPT_ALWAYS, "ALWAYS")}); },
       "<UNIMPLEMENTED name=\"RPN_EnableRule\" />"},
  });
}

// Versions 32 and 33 store a quoted name the opposite way round. At 32 the value has lost its
// quotes and delimited_value keeps them, even without a flag. At 33 the value keeps them and
// undelimited_value, asked for by the flag, does not. Quotes come off only as a matching pair: a
// lone quote stays, as does a text that begins with one sort and ends with the other, and two
// quotes with nothing between them give an empty value.
TEST(Handlers, SqlPlusOptionsAndPrintSpecifications) {
  // Some texts are changed on the way. The name serveroutput is written in capitals with the
  // original beside it, and emp; loses its semicolon in NAME while the IDENTIFIER inside keeps it.
  // STATEMENT_TEXT is the last part of a SQLPLUS element, after the options and the version mark.
  // In the case with positions DEFAULT is at offset 7, since COLUMN and a blank come before it,
  // and the mark after it has a size of 0.
  run_cases({
      // Print specifications: an option inside PRINTSPEC from version 33 on.
      {10, 33, 0, [](Doc& d) { return d.node(RPN_SqlPlusPrintspecText, {d.tok(RPT_StringLiteral, "'x'")}); },
       "<PRINTSPEC><OPTION name=\"TEXT\" value=\"x\" /></PRINTSPEC>"},
      {10, 32, 0, [](Doc& d) { return d.node(RPN_SqlPlusPrintspecText, {d.tok(RPT_Identifier_, "x")}); },
       "<PRINTSPEC name=\"DATA\" value=\"x\" />"},
      {10, 33, 0, [](Doc& d) { return d.node(RPN_SqlPlusPrintSpecOptionName, {d.tok(RPT_COL, "COL"), d.tok(RPT_IntegerLiteral, "10")}); },
       "<PRINTSPEC><OPTION name=\"COL\" value=\"10\" /></PRINTSPEC>"},
      // A report element names the option; its tokens are kept.
      {10, 32, kTokens, [](Doc& d) { return d.node(RPN_SqlPlusPrintSpecOptionValue, {d.tok(RPT_FORMAT, "FORMAT"), d.node(RPN_SqlPlusReportElement, {d.tok(RPT_REPORT, "REPORT")}), d.tok(RPT_Identifier_, "a9")}); },
       "<OPTION name=\"FORMAT\" value=\"a9\" name=\"REPORT\"><TOKEN value=\"FORMAT\" /><TOKEN value=\"REPORT\" /><TOKEN value=\"a9\" /></OPTION>"},
      {10, 32, 0, [](Doc& d) { return d.node(RPN_SqlPlusBreakEvent, {d.tok(RPT_ON, "ON"), d.node(RPN_SqlPlusReportElement, {d.tok(RPT_REPORT, "REPORT")})}); },
       "<EVENT name=\"REPORT\" />"},
      // Names: quotes kept in the value from version 33 on.
      {10, 33, WITH_UNDELIMITED_VALUES, [](Doc& d) { return d.node(RPN_SqlPlusName, {d.tok(RPT_Identifier_, "\"a b\"")}); },
       "<NAME value=\"&quot;a b&quot;\" undelimited_value=\"a b\" />"},
      {10, 32, WITH_UNDELIMITED_VALUES, [](Doc& d) { return d.node(RPN_SqlPlusName, {d.tok(RPT_Identifier_, "\"a b\"")}); },
       "<NAME value=\"a b\" delimited_value=\"&quot;a b&quot;\" />"},
      // A continued free text: the mark goes, a blank stands for it in a quoted
      // text; a doubled quote is undoubled in the undelimited value only.
      {10, 33, WITH_UNDELIMITED_VALUES, [](Doc& d) { return d.node(RPN_SqlPlusName, {d.tok(RPT_StringLiteral, "'a -\n b'")}); },
       "<NAME value=\"&apos;a  b&apos;\" undelimited_value=\"a  b\" />"},
      {10, 32, 0, [](Doc& d) { return d.node(RPN_SqlPlusName, {d.tok(RPT_StringLiteral, "'it''s -\n x'")}); },
       "<NAME value=\"it&apos;s  x\" delimited_value=\"&apos;it&apos;&apos;s  x&apos;\" />"},
      {10, 32, 0, [](Doc& d) { return d.node(RPN_SqlPlusName, {d.tok(RPT_Identifier_, "a-\nb")}); },
       "<NAME value=\"ab\" delimited_value=\"ab\" />"},
      // Free texts without a mark: blanks around them go, one pair of quotes
      // (a doubled one undoubled) in the undelimited value only.
      {10, 32, 0, [](Doc& d) { return d.node(RPN_SqlPlusName, {d.tok(RPT_StringLiteral, "'it''s'")}); },
       "<NAME value=\"it&apos;s\" delimited_value=\"&apos;it&apos;&apos;s&apos;\" />"},
      {10, 33, WITH_UNDELIMITED_VALUES, [](Doc& d) { return d.node(RPN_SqlPlusName, {d.tok(RPT_StringLiteral, " \t'a b'\r\n")}); },
       "<NAME value=\"&apos;a b&apos;\" undelimited_value=\"a b\" />"},
      {10, 32, 0, [](Doc& d) { return d.node(RPN_SqlPlusName, {d.tok(RPT_StringLiteral, "'")}); },
       "<NAME value=\"&apos;\" delimited_value=\"&apos;\" />"},
      {10, 32, 0, [](Doc& d) { return d.node(RPN_SqlPlusName, {d.tok(RPT_StringLiteral, "'a\"")}); },
       "<NAME value=\"&apos;a&quot;\" delimited_value=\"&apos;a&quot;\" />"},
      {10, 32, 0, [](Doc& d) { return d.node(RPN_SqlPlusName, {d.tok(RPT_StringLiteral, "''")}); },
       "<NAME value=\"\" delimited_value=\"&apos;&apos;\" />"},
      {10, 32, 0, [](Doc& d) { return d.node(RPN_SqlPlus, {d.tok(RPT_DESCRIBE, "DESCRIBE"), d.node(RPN_SqlPlusTrimmedName, {d.tok(RPT_Identifier_, "emp;")})}); },
       "<SQLPLUS name=\"DESCRIBE\"><NAME value=\"emp\"><IDENTIFIER value=\"emp;\" /></NAME><STATEMENT_TEXT line=\"1\" col=\"1\"></STATEMENT_TEXT></SQLPLUS>"},
      {10, 32, 0, [](Doc& d) { return d.node(RPN_SqlPlusTokenTextName, {d.tok(RPT_SERVEROUTPUT, "serveroutput")}); },
       "<NAME value=\"SERVEROUTPUT\" delimited_value=\"serveroutput\" />"},
      {10, 32, 0, [](Doc& d) { return d.node(RPN_SqlPlusObject, {d.tok(RPT_PACKAGE, "PACKAGE"), d.tok(RPT_BODY, "BODY"), d.tok(RPT_Identifier_, "p")}); },
       "<OBJECT type=\"PACKAGE BODY\" name=\"p\" />"},
      {10, 32, 0, [](Doc& d) { return d.node(RPN_SqlPlusXquery, {d.tok(RPT_BASEURI, "BASEURI"), d.tok(RPT_StringLiteral, "'u'")}); },
       "<OPTION name=\"XQUERY_BASEURI\" value=\"u\" />"},
      // Error options other than CONTINUE and EXIT add no element.
      {10, 32, 0, [](Doc& d) { return d.node(RPN_Select, {d.node(RPN_SqlPlusErrorOption, {qname(d, "x")})}); },
       "<SELECT><QNAME value=\"x\"><IDENTIFIER value=\"x\" /></QNAME></SELECT>"},
      {10, 32, 0, [](Doc& d) { return d.node(RPN_SqlPlusPrompt, {d.tok(RPT_NOPROMPT, "NOPROMPT")}); }, "<OPTION name=\"NOPROMPT\" />"},
      {10, 32, 0, [](Doc& d) { return d.node(RPN_SqlPlusComputeOn, {d.tok(RPT_ON, "ON"), d.tok(RPT_ROW, "row")}); },
       "<OPTION name=\"ON\" value=\"ROW\" />"},
      // Deprecated options get a mark after them from version 32 on.
      {10, 32, NODE_LOCATION, [](Doc& d) { return d.node(RPN_SqlPlus, {d.tok(RPT_COLUMN, "COLUMN"), d.node(RPN_SqlPlusTokenTextOption, {d.tok(RPT_DEFAULT, "DEFAULT")})}); },
       "<SQLPLUS line=\"1\" col=\"1\" offset=\"0\" size=\"14\" name=\"COLUMN\"><OPTION line=\"1\" col=\"8\" offset=\"7\" size=\"7\" name=\"DEFAULT\" />"
       "<VERSION_INFO size=\"0\" deprecated=\"10\" /><STATEMENT_TEXT line=\"1\" col=\"1\"></STATEMENT_TEXT></SQLPLUS>"},
      {10, 31, 0, [](Doc& d) { return d.node(RPN_SqlPlus, {d.tok(RPT_SET, "SET"), d.node(RPN_SqlPlusOptionValueLc, {d.tok(RPT_SCAN, "SCAN"), d.tok(RPT_ON, "ON")})}); },
       "<SQLPLUS name=\"SET\"><OPTION name=\"SCAN\" value=\"on\" /><STATEMENT_TEXT line=\"1\" col=\"1\"></STATEMENT_TEXT></SQLPLUS>"},
      {10, 31, 0, [](Doc& d) { return d.node(RPN_SqlPlus, {d.tok(RPT_NEWPAGE, "NEWPAGE")}); },
       "<SQLPLUS><STATEMENT_TEXT line=\"1\" col=\"1\"></STATEMENT_TEXT></SQLPLUS>"},
  });
}

}  // namespace

namespace {

// A short name that keeps the case tables readable. With this flag a kind that is not described
// for the language and version is written as an UNIMPLEMENTED element with the name of the kind.
constexpr unsigned long UNIMPL = PI_UNIMPLEMENTED_ELEMENTS;

// Does the same as tok, under a name that sets keywords and signs apart from names and literals in
// the trees below. Kind and text have to be matched by hand, as neither is derived from the other.
Node* kw(Doc& d, unsigned int kind, const char* text) { return d.tok(kind, text); }
// A leaf for an integer literal. The text is passed on as it stands and is not checked to be a
// number.
Node* num(Doc& d, const char* text) { return d.tok(RPT_IntegerLiteral, text); }

// Keywords count at certain places only. In language 30 TEMPORARY before TABLE makes the table
// temporary, and after TABLE it is passed over. In DELETE QUICK FROM IGNORE only the word before
// FROM becomes an attribute. UNIQUE CLUSTERED gives an index of type unique with clustered true,
// and PRIMARY XML one of type xml with primary true.
TEST(Handlers, TableStatementRowsByLanguage) {
  // A CREATE node often gives two elements, CREATE and the object inside it, although the tree has
  // just one node. CREATE AGGREGATE differs, as its name stands directly in CREATE. The parent can
  // also rename an element: an external name in a procedure body is EXTERNAL_METHOD at version 32
  // and EXTERNAL_NAME at 33. In ALTER INDEX the ALL comes as a name and not as a keyword, so it
  // has to be recognised by its text.
  run_cases({
      // ALTER INDEX ALL in T-SQL from version 32 on.
      {20, 32, 0, [](Doc& d) { return d.node(RPN_AlterIndex, {kw(d, RPT_ALTER, "ALTER"), kw(d, RPT_INDEX, "INDEX"), qname(d, "ALL")}); },
       "<ALTER_INDEX all=\"true\"><QNAME value=\"ALL\"><IDENTIFIER value=\"ALL\" /></QNAME></ALTER_INDEX>"},
      {20, 31, 0, [](Doc& d) { return d.node(RPN_AlterIndex, {kw(d, RPT_ALTER, "ALTER"), kw(d, RPT_INDEX, "INDEX"), qname(d, "ALL")}); },
       "<ALTER_INDEX><QNAME value=\"ALL\"><IDENTIFIER value=\"ALL\" /></QNAME></ALTER_INDEX>"},
      // CREATE INDEX keywords; T-SQL XML and PRIMARY indexes from version 32 on.
      {20, 32, 0, [](Doc& d) { return d.node(RPN_CreateIndex, {kw(d, RPT_CREATE, "CREATE"), kw(d, RPT_UNIQUE, "UNIQUE"), kw(d, RPT_CLUSTERED, "CLUSTERED"), kw(d, RPT_INDEX, "INDEX"), qname(d, "i")}); },
       "<CREATE><INDEX type=\"unique\" clustered=\"true\"><QNAME value=\"i\"><IDENTIFIER value=\"i\" /></QNAME></INDEX></CREATE>"},
      {20, 31, UNIMPL, [](Doc& d) { return d.node(RPN_CreateIndex, {kw(d, RPT_CREATE, "CREATE"), kw(d, RPT_PRIMARY, "PRIMARY"), kw(d, RPT_XML, "XML"), kw(d, RPT_INDEX, "INDEX")}); },
       "<UNIMPLEMENTED name=\"RPN_CreateIndex\" />"},
      {20, 32, 0, [](Doc& d) { return d.node(RPN_CreateIndex, {kw(d, RPT_CREATE, "CREATE"), kw(d, RPT_PRIMARY, "PRIMARY"), kw(d, RPT_XML, "XML"), kw(d, RPT_INDEX, "INDEX")}); },
       "<CREATE><INDEX primary=\"true\" type=\"xml\" /></CREATE>"},
      // Temporary tables by language.
      {60, 32, 0, [](Doc& d) { return d.node(RPN_CreateTable, {kw(d, RPT_CREATE, "CREATE"), kw(d, RPT_LOCAL, "LOCAL"), kw(d, RPT_TEMP, "TEMP"), kw(d, RPT_TABLE, "TABLE")}); },
       "<CREATE><TABLE type=\"relational\" local=\"true\" temporary=\"true\" /></CREATE>"},
      {30, 32, 0, [](Doc& d) { return d.node(RPN_CreateTable, {kw(d, RPT_CREATE, "CREATE"), kw(d, RPT_TEMPORARY, "TEMPORARY"), kw(d, RPT_TABLE, "TABLE")}); },
       "<CREATE><TABLE type=\"relational\" temporary=\"true\" /></CREATE>"},
      {30, 32, 0, [](Doc& d) { return d.node(RPN_CreateTable, {kw(d, RPT_CREATE, "CREATE"), kw(d, RPT_TABLE, "TABLE"), kw(d, RPT_TEMPORARY, "TEMPORARY")}); },
       "<CREATE><TABLE type=\"relational\" /></CREATE>"},
      // An object table of the type "XmlType" in quotes stays an object table.
      {10, 32, 0, [](Doc& d) { return d.node(RPN_CreateTable, {kw(d, RPT_CREATE, "CREATE"), kw(d, RPT_TABLE, "TABLE"), kw(d, RPT_OF, "OF"), d.node(RPN_DataType, {qname(d, "\"XmlType\"")})}); },
       "<CREATE><TABLE type=\"object\"><TYPE><QNAME value=\"&quot;XmlType&quot;\"><IDENTIFIER value=\"&quot;XmlType&quot;\" /></QNAME></TYPE></TABLE></CREATE>"},
      // MySQL CREATE EVENT: tokens only, no mode; other languages unimplemented.
      {30, 32, kTokens, [](Doc& d) { return d.node(RPN_CreateEventStmt, {kw(d, RPT_CREATE, "CREATE"), kw(d, RPT_EVENT, "EVENT"), kw(d, RPT_IF, "IF"), kw(d, RPT_NOT, "NOT"), kw(d, RPT_EXISTS, "EXISTS"), qname(d, "e")}); },
       "<CREATE><TOKEN value=\"CREATE\" /><EVENT><TOKEN value=\"EVENT\" /><TOKEN value=\"IF\" /><TOKEN value=\"NOT\" /><TOKEN value=\"EXISTS\" /><TOKEN value=\"e\" /></EVENT></CREATE>"},
      {20, 32, UNIMPL, [](Doc& d) { return d.node(RPN_CreateEventStmt, {kw(d, RPT_CREATE, "CREATE")}); },
       "<UNIMPLEMENTED name=\"RPN_CreateEventStmt\" />"},
      // DB2 tablespaces and views by version; Sybase views have no type.
      {40, 31, UNIMPL, [](Doc& d) { return d.node(RPN_CreateTablespace, {kw(d, RPT_CREATE, "CREATE"), kw(d, RPT_TABLESPACE, "TABLESPACE")}); },
       "<UNIMPLEMENTED name=\"RPN_CreateTablespace\" />"},
      {40, 32, 0, [](Doc& d) { return d.node(RPN_CreateTablespace, {kw(d, RPT_CREATE, "CREATE"), kw(d, RPT_TABLESPACE, "TABLESPACE")}); },
       "<CREATE><TABLESPACE /></CREATE>"},
      {40, 31, 0, [](Doc& d) { return d.node(RPN_CreateView, {kw(d, RPT_CREATE, "CREATE"), kw(d, RPT_VIEW, "VIEW")}); }, "<CREATE><VIEW /></CREATE>"},
      {40, 32, 0, [](Doc& d) { return d.node(RPN_CreateView, {kw(d, RPT_CREATE, "CREATE"), kw(d, RPT_VIEW, "VIEW")}); },
       "<CREATE><VIEW type=\"relational\" /></CREATE>"},
      {50, 33, 0, [](Doc& d) { return d.node(RPN_CreateView, {kw(d, RPT_CREATE, "CREATE"), kw(d, RPT_VIEW, "VIEW")}); }, "<CREATE><VIEW /></CREATE>"},
      // MySQL INSERT and DELETE flags from version 30 on.
      {30, 30, 0, [](Doc& d) { return d.node(RPN_Insert, {kw(d, RPT_INSERT, "INSERT"), kw(d, RPT_LOW_PRIORITY, "LOW_PRIORITY"), kw(d, RPT_IGNORE, "IGNORE"), kw(d, RPT_INTO, "INTO")}); },
       "<INSERT low_priority=\"true\" ignore=\"true\" />"},
      {30, 20, 0, [](Doc& d) { return d.node(RPN_Insert, {kw(d, RPT_INSERT, "INSERT"), kw(d, RPT_LOW_PRIORITY, "LOW_PRIORITY")}); }, "<INSERT />"},
      {30, 30, 0, [](Doc& d) { return d.node(RPN_Delete, {kw(d, RPT_DELETE, "DELETE"), kw(d, RPT_QUICK, "QUICK"), kw(d, RPT_FROM, "FROM"), kw(d, RPT_IGNORE, "IGNORE")}); },
       "<DELETE quick=\"true\" />"},
      // DROP TYPE ... RESTRICT up to version 32.
      {40, 32, 0, [](Doc& d) { return d.node(RPN_DropType, {kw(d, RPT_DROP, "DROP"), kw(d, RPT_TYPE, "TYPE"), kw(d, RPT_RESTRICT, "RESTRICT")}); },
       "<DROP_TYPE validate=\"true\" />"},
      {40, 33, 0, [](Doc& d) { return d.node(RPN_DropType, {kw(d, RPT_DROP, "DROP"), kw(d, RPT_TYPE, "TYPE"), kw(d, RPT_RESTRICT, "RESTRICT")}); },
       "<DROP_TYPE />"},
      // EXTERNAL NAME: a method of a routine body in T-SQL at version 32;
      // string literals as text literals.
      {20, 32, 0, [](Doc& d) { return d.node(RPN_ProcedureBody, {d.node(RPN_ExternalName, {kw(d, RPT_EXTERNAL, "EXTERNAL"), qname(d, "a")})}); },
       "<PROCEDURE_BODY><EXTERNAL_METHOD><QNAME value=\"a\"><IDENTIFIER value=\"a\" /></QNAME></EXTERNAL_METHOD></PROCEDURE_BODY>"},
      {20, 33, 0, [](Doc& d) { return d.node(RPN_ProcedureBody, {d.node(RPN_ExternalName, {kw(d, RPT_EXTERNAL, "EXTERNAL"), qname(d, "a")})}); },
       "<PROCEDURE_BODY><EXTERNAL_NAME><QNAME value=\"a\"><IDENTIFIER value=\"a\" /></QNAME></EXTERNAL_NAME></PROCEDURE_BODY>"},
      {40, 32, UNIMPL, [](Doc& d) { return d.node(RPN_ExternalName, {kw(d, RPT_EXTERNAL, "EXTERNAL")}); }, "<UNIMPLEMENTED name=\"RPN_ExternalName\" />"},
      {40, 33, 0, [](Doc& d) { return d.node(RPN_ExternalName, {kw(d, RPT_EXTERNAL, "EXTERNAL"), d.tok(RPT_StringLiteral, "'x'")}); },
       "<EXTERNAL_NAME><LITERAL type=\"text\" value=\"&apos;x&apos;\" /></EXTERNAL_NAME>"},
      // T-SQL server objects.
      {20, 32, 0, [](Doc& d) { return d.node(RPN_CreateFulltextIndex, {kw(d, RPT_CREATE, "CREATE"), kw(d, RPT_FULLTEXT, "FULLTEXT")}); },
       "<CREATE><INDEX type=\"fulltext\" /></CREATE>"},
      {20, 32, 0, [](Doc& d) { return d.node(RPN_CreateAggregate, {kw(d, RPT_CREATE, "CREATE"), qname(d, "g")}); },
       "<CREATE><QNAME value=\"g\"><IDENTIFIER value=\"g\" /></QNAME></CREATE>"},
      {20, 32, kTokens, [](Doc& d) { return d.node(RPN_CreateXmlSchemaCollection, {kw(d, RPT_CREATE, "CREATE"), kw(d, RPT_AS, "AS"), d.tok(RPT_StringLiteral, "'s'")}); },
       "<CREATE><TOKEN value=\"CREATE\" /><XML_SCHEMA_COLLECTION><TOKEN value=\"AS\" /><TEXT><TOKEN value=\"&apos;s&apos;\" /></TEXT></XML_SCHEMA_COLLECTION></CREATE>"},
      {20, 31, kTokens, [](Doc& d) { return d.node(RPN_Call, {d.node(RPN_PrintStmt, {kw(d, RPT_PRINT, "PRINT"), d.tok(RPT_StringLiteral, "'x'")})}); },
       "<CALL><TOKEN value=\"PRINT\" /><TOKEN value=\"&apos;x&apos;\" /></CALL>"},
      {20, 32, 0, [](Doc& d) { return d.node(RPN_PrintStmt, {kw(d, RPT_PRINT, "PRINT")}); }, "<PRINT />"},
  });
}

// In WITH NOCHECK NOCHECK CONSTRAINT ALL the first NOCHECK gives validate false and the second
// enable false; a foreign key added WITH NOCHECK gets only validate false. These words are
// children of ALTER TABLE, yet they come out further down, inside the constraint. The type of a
// constraint follows its category: none gives zeros, 99 gives exclamation marks, and 34 writes no
// type at all.
TEST(Handlers, ColumnAndConstraintRowsByLanguage) {
  // In IDENTITY(1, 2) the place decides: the first number is the start and the second the
  // increment. At version 33 both become elements, and the token of the comma comes after them and
  // not between them. In the sequence of language 40 the later NO CYCLE replaces CYCLE, and the 20
  // of the inner CACHE is written on the sequence. COMPRESS FOR ALL OPERATIONS is split over two
  // attributes at 32 and is the single value all_operations at 33.
  run_cases({
      // T-SQL ALTER TABLE ... WITH NOCHECK NOCHECK CONSTRAINT ALL.
      {20, 32, 0, [](Doc& d) { return d.node(RPN_AlterTable, {kw(d, RPT_ALTER, "ALTER"), qname(d, "t"), kw(d, RPT_WITH, "WITH"), kw(d, RPT_NOCHECK, "NOCHECK"), kw(d, RPT_NOCHECK, "NOCHECK"), d.node(RPN_ModifyConstraint, {kw(d, RPT_ALL, "ALL")})}); },
       "<ALTER_TABLE><QNAME value=\"t\"><IDENTIFIER value=\"t\" /></QNAME><ALTER_CONSTRAINT all=\"true\"><CONSTRAINT><CONSTRAINT_ATTRIBUTES validate=\"false\" enable=\"false\" /></CONSTRAINT></ALTER_CONSTRAINT></ALTER_TABLE>"},
      // A foreign key added WITH NOCHECK.
      {20, 32, 0, [](Doc& d) { return d.node(RPN_AlterTable, {kw(d, RPT_ALTER, "ALTER"), qname(d, "t"), kw(d, RPT_WITH, "WITH"), kw(d, RPT_NOCHECK, "NOCHECK"), d.node(RPN_AddConstraint, {d.node(RPN_Constraint, {kw(d, RPT_FOREIGN, "FOREIGN")}, 39)})}); },
       "<ALTER_TABLE><QNAME value=\"t\"><IDENTIFIER value=\"t\" /></QNAME><ADD_CONSTRAINT><CONSTRAINT type=\"foreign_key\"><CONSTRAINT_ATTRIBUTES validate=\"false\" /></CONSTRAINT></ADD_CONSTRAINT></ALTER_TABLE>"},
      // Constraint types by category.
      {10, 32, 0, [](Doc& d) { return d.node(RPN_Constraint, {kw(d, RPT_CHECK, "CHECK")}); }, "<CONSTRAINT type=\"0000000000000\" />"},
      {10, 32, 0, [](Doc& d) { return d.node(RPN_Constraint, {kw(d, RPT_CHECK, "CHECK")}, 99); }, "<CONSTRAINT type=\"!!!!!!!!!!!!!!!\" />"},
      {10, 32, 0, [](Doc& d) { return d.node(RPN_Constraint, {kw(d, RPT_NOT, "NOT"), kw(d, RPT_NULL, "NULL")}, 35 | CAT_NOT_BIT); }, "<CONSTRAINT type=\"not_null\" />"},
      {10, 32, 0, [](Doc& d) { return d.node(RPN_Constraint, {kw(d, RPT_NULL, "NULL")}, 34); }, "<CONSTRAINT />"},
      // MySQL UNIQUE KEY at version 30: the keyword inside an index.
      {30, 30, kTokens, [](Doc& d) { return d.node(RPN_Constraint, {kw(d, RPT_UNIQUE, "UNIQUE"), kw(d, RPT_KEY, "KEY"), qname(d, "k")}, 36); },
       "<CONSTRAINT type=\"unique\"><TOKEN value=\"UNIQUE\" /><INDEX><TOKEN value=\"KEY\" /></INDEX><QNAME value=\"k\"><IDENTIFIER value=\"k\"><TOKEN value=\"k\" /></IDENTIFIER></QNAME></CONSTRAINT>"},
      {30, 31, 0, [](Doc& d) { return d.node(RPN_Constraint, {kw(d, RPT_UNIQUE, "UNIQUE"), kw(d, RPT_KEY, "KEY")}, 36); }, "<CONSTRAINT type=\"unique\" />"},
      // Column specifications: DROP ROWGUIDCOL; attribute of a type without category.
      {20, 32, 0, [](Doc& d) { return d.node(RPN_ColumnSpec, {qname(d, "c"), kw(d, RPT_DROP, "DROP"), kw(d, RPT_ROWGUIDCOL, "ROWGUIDCOL")}); },
       "<COLUMN_SPEC rowguidcol=\"false\"><QNAME value=\"c\"><IDENTIFIER value=\"c\" /></QNAME></COLUMN_SPEC>"},
      {10, 32, 0, [](Doc& d) { return d.node(RPN_DataType, {d.node(RPN_ColumnSpec, {qname(d, "c")})}); },
       "<TYPE><ATTRIBUTE_SPEC><QNAME value=\"c\"><IDENTIFIER value=\"c\" /></QNAME></ATTRIBUTE_SPEC></TYPE>"},
      // Compression.
      {40, 32, 0, [](Doc& d) { return d.node(RPN_CreateIndex, {kw(d, RPT_CREATE, "CREATE"), d.node(RPN_CompressionClause, {kw(d, RPT_COMPRESS, "COMPRESS"), kw(d, RPT_YES, "YES")})}); },
       "<CREATE><INDEX><COMPRESSION value=\"true\" /></INDEX></CREATE>"},
      {10, 32, 0, [](Doc& d) { return d.node(RPN_CompressionClause, {kw(d, RPT_COMPRESS, "COMPRESS"), kw(d, RPT_FOR, "FOR"), kw(d, RPT_ALL, "ALL"), kw(d, RPT_OPERATIONS, "OPERATIONS")}); },
       "<COMPRESSION operations=\"all\" value=\"true\" />"},
      {10, 33, 0, [](Doc& d) { return d.node(RPN_CompressionClause, {kw(d, RPT_COMPRESS, "COMPRESS"), kw(d, RPT_FOR, "FOR"), kw(d, RPT_ALL, "ALL"), kw(d, RPT_OPERATIONS, "OPERATIONS")}); },
       "<COMPRESSION value=\"all_operations\" />"},
      {10, 32, 0, [](Doc& d) { return d.node(RPN_CompressionClause, {kw(d, RPT_COMPRESS, "COMPRESS"), kw(d, RPT_FOR, "FOR"), kw(d, RPT_QUERY, "QUERY"), kw(d, RPT_HIGH, "HIGH")}); },
       "<COMPRESSION value=\"query_high\" />"},
      // Data types: MySQL flags, ref cursors by version.
      {30, 32, 0, [](Doc& d) { return d.node(RPN_DataType, {qname(d, "INT"), kw(d, RPT_UNSIGNED, "UNSIGNED"), kw(d, RPT_ZEROFILL, "ZEROFILL")}); },
       "<TYPE signed=\"false\" zerofill=\"true\"><QNAME value=\"INT\"><IDENTIFIER value=\"INT\" /></QNAME></TYPE>"},
      {10, 31, 0, [](Doc& d) { return d.node(RPN_DataType, {kw(d, RPT_REF, "REF")}, 37); }, "<TYPE cat=\"ref_cursor\" />"},
      {10, 33, 0, [](Doc& d) { return d.node(RPN_DataType, {kw(d, RPT_REF, "REF")}, 37); }, "<TYPE cat=\"cursor_variable\" />"},
      {40, 32, 0, [](Doc& d) { return d.node(RPN_DataType, {kw(d, RPT_REF, "REF")}, 37); }, "<TYPE cat=\"cursor_variable\" />"},
      // A T-SQL default with a constraint name.
      {20, 32, 0, [](Doc& d) { return d.node(RPN_Default, {kw(d, RPT_CONSTRAINT, "CONSTRAINT"), qname(d, "n"), kw(d, RPT_DEFAULT, "DEFAULT"), qname(d, "x")}); },
       "<DEFAULT><NAME><QNAME value=\"n\"><IDENTIFIER value=\"n\" /></QNAME></NAME><QNAME value=\"x\"><IDENTIFIER value=\"x\" /></QNAME></DEFAULT>"},
      // MySQL WITH ROLLUP holds tokens; WITH CUBE walks its children.
      {30, 32, kTokens, [](Doc& d) { return d.node(RPN_CubeRollup, {kw(d, RPT_WITH, "WITH"), kw(d, RPT_ROLLUP, "ROLLUP")}); },
       "<ROLLUP><TOKEN value=\"WITH\" /><TOKEN value=\"ROLLUP\" /></ROLLUP>"},
      {30, 32, 0, [](Doc& d) { return d.node(RPN_CubeRollup, {kw(d, RPT_WITH, "WITH"), kw(d, RPT_CUBE, "CUBE")}); }, "<CUBE />"},
      // Sequence options of DB2: NO CYCLE as two words, CACHE n.
      {40, 32, 0, [](Doc& d) { return d.node(RPN_Sequence, {kw(d, RPT_START, "START"), kw(d, RPT_WITH, "WITH"), num(d, "1"), kw(d, RPT_CYCLE, "CYCLE"), kw(d, RPT_NO, "NO"), kw(d, RPT_CYCLE, "CYCLE"), d.node(RPN_Cache, {kw(d, RPT_CACHE, "CACHE"), num(d, "20")})}); },
       "<SEQUENCE start=\"1\" cycle=\"false\" cache=\"20\"><CACHE value=\"true\" /></SEQUENCE>"},
      // T-SQL IDENTITY(1, 2): attributes at version 32, elements at 33.
      {20, 32, 0, [](Doc& d) { return d.node(RPN_Identity, {kw(d, RPT_IDENTITY, "IDENTITY"), kw(d, RPT_LeftParen, "("), d.node(RPN_Sequence, {num(d, "1"), kw(d, RPT_Comma, ","), num(d, "2")}), kw(d, RPT_RightParen, ")")}); },
       "<IDENTITY><SEQUENCE start=\"1\" increment=\"2\" /></IDENTITY>"},
      {20, 33, kTokens, [](Doc& d) { return d.node(RPN_Identity, {kw(d, RPT_IDENTITY, "IDENTITY"), kw(d, RPT_LeftParen, "("), d.node(RPN_Sequence, {num(d, "1"), kw(d, RPT_Comma, ","), num(d, "2")}), kw(d, RPT_RightParen, ")")}); },
       "<IDENTITY><TOKEN value=\"IDENTITY\" /><TOKEN value=\"(\" /><SEQUENCE><START><LITERAL type=\"numeric\" value=\"1\"><TOKEN value=\"1\" /></LITERAL></START>"
       "<INCREMENT><LITERAL type=\"numeric\" value=\"2\"><TOKEN value=\"2\" /></LITERAL></INCREMENT><TOKEN value=\",\" /></SEQUENCE><TOKEN value=\")\" /></IDENTITY>"},
      {10, 32, 0, [](Doc& d) { return d.node(RPN_ReferencesAction, {kw(d, RPT_ON, "ON"), kw(d, RPT_UPDATE, "UPDATE")}); }, "<ON_UPDATE mode=\"0000000000000\" />"},
  });
}

TEST(Handlers, RoutineTriggerAndClauseRowsByLanguage) {
  // FETCH FIRST ROW ONLY states no number, so a count of 1 is supplied. Its elements have a size
  // of 0 and no line, column or offset, because no source text stands behind them. The clause
  // itself has a size of 20: words of 5, 5, 3 and 4 characters with three blanks. PCTFREE of
  // language 40 at version 31 is written here without a parent, so there is no element to take it
  // and the result is empty.
  run_cases({
      // GOTO: MySQL tokens; Oracle above 32 the label and tokens.
      {30, 32, kTokens, [](Doc& d) { return d.node(RPN_GotoStmt, {kw(d, RPT_GOTO, "GOTO"), qname(d, "l")}); },
       "<GOTO><TOKEN value=\"GOTO\" /><TOKEN value=\"l\" /></GOTO>"},
      {10, 33, 0, [](Doc& d) { return d.node(RPN_GotoStmt, {kw(d, RPT_GOTO, "GOTO"), qname(d, "l")}); }, "<GOTO label=\"l\" />"},
      // Labels: an empty element in Sybase, unimplemented in T-SQL.
      {50, 32, kTokens, [](Doc& d) { return d.node(RPN_Label, {kw(d, RPT_LessThanLessThan, "<<"), d.tok(RPT_Identifier_, "l"), kw(d, RPT_GreaterThanGreaterThan, ">>")}); },
       "<LABEL />"},
      {20, 32, UNIMPL, [](Doc& d) { return d.node(RPN_Label, {d.tok(RPT_Identifier_, "l")}); }, "<UNIMPLEMENTED name=\"RPN_Label\" />"},
      {40, 32, kTokens, [](Doc& d) { return d.node(RPN_Label, {d.tok(RPT_Identifier_, "l"), kw(d, RPT_Colon, ":")}); },
       "<LABEL name=\"l\"><TOKEN value=\"l\" /><TOKEN value=\":\" /></LABEL>"},
      // Parameter declarations: the default direction up to version 32; a
      // conditional branch among the modifiers gives none.
      {10, 32, 0, [](Doc& d) { return d.node(RPN_ParamDeclItem, {qname(d, "p")}); }, "<PARAM_SPEC in=\"true\"><QNAME value=\"p\"><IDENTIFIER value=\"p\" /></QNAME></PARAM_SPEC>"},
      {10, 33, 0, [](Doc& d) { return d.node(RPN_ParamDeclItem, {qname(d, "p")}); }, "<PARAM_SPEC><QNAME value=\"p\"><IDENTIFIER value=\"p\" /></QNAME></PARAM_SPEC>"},
      {10, 32, 0, [](Doc& d) { return d.node(RPN_ParamDeclItem, {kw(d, RPT_OUT, "OUT"), d.node(RPN_CondCompIf, {})}); }, "<PARAM_SPEC><COND_COMP_IF /></PARAM_SPEC>"},
      {20, 32, 0, [](Doc& d) { return d.node(RPN_ParamDeclItem, {kw(d, RPT_OUTPUT, "OUTPUT"), kw(d, RPT_READONLY, "READONLY")}); }, "<PARAM_SPEC out=\"true\" readonly=\"true\" />"},
      // A T-SQL parameter: OUTPUT counts after the first child only.
      {20, 32, 0, [](Doc& d) { return d.node(RPN_Param, {kw(d, RPT_OUTPUT, "OUTPUT")}); }, "<PARAM />"},
      {20, 32, 0, [](Doc& d) { return d.node(RPN_Param, {d.tok(RPT_Identifier_, "p"), kw(d, RPT_OUTPUT, "OUTPUT")}); },
       "<PARAM out=\"true\"><IDENTIFIER value=\"p\" /></PARAM>"},
      // AUTHID / EXECUTE AS by language.
      {20, 32, 0, [](Doc& d) { return d.node(RPN_Authid, {kw(d, RPT_EXECUTE, "EXECUTE"), kw(d, RPT_AS, "AS"), kw(d, RPT_OWNER, "OWNER")}); }, "<AUTHID type=\"owner\" />"},
      {10, 31, 0, [](Doc& d) { return d.node(RPN_Authid, {kw(d, RPT_AUTHID, "AUTHID"), kw(d, RPT_CURRENT_USER, "CURRENT_USER")}); }, "<AUTHID type=\"user\" />"},
      {50, 32, UNIMPL, [](Doc& d) { return d.node(RPN_Authid, {kw(d, RPT_AUTHID, "AUTHID")}); }, "<UNIMPLEMENTED name=\"RPN_Authid\" />"},
      // Assignments: DB2 parallel lists; T-SQL compound operators; the SET
      // keyword of a T-SQL version 30 assignment statement.
      {40, 31, 0, [](Doc& d) { return d.node(RPN_AssignStmt, {d.node(RPN_Assign, {qname(d, "a")})}); },
       "<ASSIGN_LIST execution=\"parallel\"><ASSIGN><QNAME value=\"a\"><IDENTIFIER value=\"a\" /></QNAME></ASSIGN></ASSIGN_LIST>"},
      {20, 32, 0, [](Doc& d) { return d.node(RPN_Assign, {qname(d, "a"), kw(d, RPT_PlusAndAssign, "+=")}); },
       "<ASSIGN cat=\"+=\"><QNAME value=\"a\"><IDENTIFIER value=\"a\" /></QNAME></ASSIGN>"},
      {20, 30, kTokens, [](Doc& d) { return d.node(RPN_AssignStmt, {kw(d, RPT_SET, "SET"), d.node(RPN_Assign, {d.tok(RPT_Identifier_, "a")})}); },
       "<ASSIGN><TOKEN value=\"SET\" /><IDENTIFIER value=\"a\"><TOKEN value=\"a\" /></IDENTIFIER></ASSIGN>"},
      // CURSOR specifications of Oracle by version and IS.
      {10, 29, 0, [](Doc& d) { return d.node(RPN_CursorSpec, {kw(d, RPT_CURSOR, "CURSOR"), qname(d, "c"), kw(d, RPT_IS, "IS")}); },
       "<CURSOR_BODY><QNAME value=\"c\"><IDENTIFIER value=\"c\" /></QNAME></CURSOR_BODY>"},
      {10, 30, 0, [](Doc& d) { return d.node(RPN_CursorSpec, {kw(d, RPT_CURSOR, "CURSOR"), kw(d, RPT_RETURN, "RETURN"), kw(d, RPT_IS, "IS")}); }, "<CURSOR />"},
      {10, 30, 0, [](Doc& d) { return d.node(RPN_CursorSpec, {kw(d, RPT_CURSOR, "CURSOR")}); }, "<CURSOR_SPEC />"},
      {10, 33, 0, [](Doc& d) { return d.node(RPN_CursorSpec, {kw(d, RPT_CURSOR, "CURSOR"), kw(d, RPT_RETURN, "RETURN"), kw(d, RPT_IS, "IS")}); }, "<CURSOR_DECL />"},
      // A T-SQL CLR aggregate: its external name as an element.
      {20, 32, 0, [](Doc& d) { return d.node(RPN_FunctionBody, {kw(d, RPT_AGGREGATE, "AGGREGATE"), d.node(RPN_ExternalName, {qname(d, "x")}), qname(d, "y")}); },
       "<FUNCTION_BODY aggregate=\"true\"><EXTERNAL_NAME><QNAME value=\"x\"><IDENTIFIER value=\"x\" /></QNAME></EXTERNAL_NAME><QNAME value=\"y\"><IDENTIFIER value=\"y\" /></QNAME></FUNCTION_BODY>"},
      // Triggers.
      {20, 32, 0, [](Doc& d) { return d.node(RPN_TriggerOn, {kw(d, RPT_ON, "ON"), kw(d, RPT_ALL, "ALL"), kw(d, RPT_SERVER, "SERVER")}); }, "<TRIGGER_ON object=\"all_server\" />"},
      {10, 29, 0, [](Doc& d) { return d.node(RPN_TriggerOn, {kw(d, RPT_ON, "ON"), qname(d, "t")}); },
       "<ON object=\"table\"><QNAME value=\"t\"><IDENTIFIER value=\"t\" /></QNAME></ON>"},
      {10, 32, kTokens, [](Doc& d) { return d.node(RPN_TriggerEvent, {d.tok(RPT_Identifier_, "Logon")}); },
       "<EVENT value=\"logon\"><TOKEN value=\"Logon\" /></EVENT>"},
      {10, 32, 0, [](Doc& d) { return d.node(RPN_Block, {d.node(RPN_TriggerReferencingItem, {kw(d, RPT_AS, "AS"), qname(d, "n")})}); },
       "<BLOCK><QNAME value=\"n\"><IDENTIFIER value=\"n\" /></QNAME></BLOCK>"},
      {41, 32, UNIMPL, [](Doc& d) { return d.node(RPN_TriggerWhen, {kw(d, RPT_WHEN, "WHEN")}); },
       "<TRIGGER_WHEN><UNIMPLEMENTED name=\"RPN_TriggerWhen\" /></TRIGGER_WHEN>"},
      // Time zones: PostgreSQL WITHOUT TIME ZONE; AT LOCAL before version 30.
      {60, 30, 0, [](Doc& d) { return d.node(RPN_TimeZoneAttributes, {kw(d, RPT_WITHOUT, "WITHOUT"), kw(d, RPT_TIME, "TIME"), kw(d, RPT_ZONE, "ZONE")}); },
       "<TIMEZONE_ATTRIBUTES with_time_zone=\"false\" />"},
      {10, 29, 0, [](Doc& d) { return d.node(RPN_TimeZoneAttributes, {kw(d, RPT_AT, "AT"), kw(d, RPT_LOCAL, "LOCAL")}); }, "<TIMEZONE><LOCAL></LOCAL></TIMEZONE>"},
      {10, 33, 0, [](Doc& d) { return d.node(RPN_TimeZoneAttributes, {kw(d, RPT_AT, "AT"), kw(d, RPT_TIME, "TIME"), kw(d, RPT_ZONE, "ZONE"), kw(d, RPT_DBTIMEZONE, "DBTIMEZONE")}); },
       "<TIMEZONE_ATTRIBUTES value=\"dbtimezone\" />"},
      // A type specification inside a type body has no location.
      {10, 32, NODE_LOCATION, [](Doc& d) { return d.node(RPN_TypeBody, {d.node(RPN_TypeSpec, {qname(d, "t")})}); },
       "<TYPE_BODY line=\"1\" col=\"1\" offset=\"0\" size=\"1\"><TYPE_BODY><QNAME line=\"1\" col=\"1\" offset=\"0\" size=\"1\" value=\"t\">"
       "<IDENTIFIER line=\"1\" col=\"1\" offset=\"0\" size=\"1\" value=\"t\" /></QNAME></TYPE_BODY></TYPE_BODY>"},
      // WITH CHECK OPTION at version 30 nests in the element written before it.
      {10, 30, 0, [](Doc& d) { return d.node(RPN_Block, {qname(d, "a"), d.node(RPN_WithCheckOption, {kw(d, RPT_WITH, "WITH")}), qname(d, "b")}); },
       "<BLOCK><QNAME value=\"a\"><IDENTIFIER value=\"a\"><WITH_CHECK_OPTION /></IDENTIFIER></QNAME><QNAME value=\"b\"><IDENTIFIER value=\"b\" /></QNAME></BLOCK>"},
      {30, 32, 0, [](Doc& d) { return d.node(RPN_WithCheckOption, {kw(d, RPT_WITH, "WITH"), kw(d, RPT_CASCADED, "CASCADED")}); }, "<WITH_CHECK_OPTION mode=\"cascaded\" />"},
      // An empty parameter list between its parentheses.
      {10, 32, kTokens, [](Doc& d) { return d.node(RPN_Call, {d.node(RPN_ParamListEmpty, {kw(d, RPT_LeftParen, "("), kw(d, RPT_RightParen, ")")})}); },
       "<CALL><TOKEN value=\"(\" /><PARAM_LIST /><TOKEN value=\")\" /></CALL>"},
      // Host and bind variables with indicators; a literal inside a host variable.
      {40, 32, 0, [](Doc& d) { return d.node(RPN_HostVariable, {kw(d, RPT_Colon, ":"), d.tok(RPT_Identifier_, "H"), kw(d, RPT_Colon, ":"), d.tok(RPT_Identifier_, "I")}); },
       "<BIND_VAR><IDENTIFIER value=\"H\" /><INDICATOR><IDENTIFIER value=\"I\" /></INDICATOR></BIND_VAR>"},
      {40, 32, 0, [](Doc& d) { return d.node(RPN_HostVariable, {d.tok(RPT_Identifier_, "H"), num(d, "2"), kw(d, RPT_Colon, ":")}); },
       "<BIND_VAR><IDENTIFIER value=\"H\" /><LITERAL type=\"numeric\" value=\"2\" /></BIND_VAR>"},
      {10, 32, 0, [](Doc& d) { return d.node(RPN_BindVariable, {d.tok(RPT_BindIdentifier, "b"), d.tok(RPT_BindIdentifier, "i")}); },
       "<BIND_VAR><IDENTIFIER value=\"b\" /><INDICATOR><IDENTIFIER value=\"i\" /></INDICATOR></BIND_VAR>"},
      // Samples, row limits, isolation and transactions.
      {20, 33, 0, [](Doc& d) { return d.node(RPN_TableRefSampleClause, {kw(d, RPT_TABLESAMPLE, "TABLESAMPLE"), kw(d, RPT_SYSTEM, "SYSTEM"), kw(d, RPT_LeftParen, "("), num(d, "10"), kw(d, RPT_PERCENT, "PERCENT"), kw(d, RPT_RightParen, ")")}); },
       "<SAMPLE mode=\"system\" unit=\"percent\" />"},
      {10, 29, 0, [](Doc& d) { return d.node(RPN_TableRefSampleClause, {kw(d, RPT_SAMPLE, "SAMPLE"), kw(d, RPT_BLOCK, "BLOCK"), kw(d, RPT_LeftParen, "("), num(d, "5")}); },
       "<SAMPLE mode=\"block\" percent=\"5\" />"},
      {40, 32, NODE_LOCATION, [](Doc& d) { return d.node(RPN_LimitRows, {kw(d, RPT_FETCH, "FETCH"), kw(d, RPT_FIRST, "FIRST"), kw(d, RPT_ROW, "ROW"), kw(d, RPT_ONLY, "ONLY")}); },
       "<LIMIT_ROWS line=\"1\" col=\"1\" offset=\"0\" size=\"20\"><LIMIT_ROWS_COUNT size=\"0\"><LITERAL size=\"0\" type=\"numeric\" value=\"1\" /></LIMIT_ROWS_COUNT></LIMIT_ROWS>"},
      {20, 32, 0, [](Doc& d) { return d.node(RPN_LimitRows, {kw(d, RPT_TOP, "TOP"), num(d, "10"), kw(d, RPT_PERCENT, "PERCENT"), kw(d, RPT_WITH, "WITH"), kw(d, RPT_TIES, "TIES")}); },
       "<LIMIT_ROWS unit=\"percent\" with_ties=\"true\" />"},
      {40, 32, 0, [](Doc& d) { return d.node(RPN_IsolationClause, {kw(d, RPT_WITH, "WITH"), qname(d, "x")}); },
       "<ISOLATION level=\"\"><QNAME value=\"x\"><IDENTIFIER value=\"x\" /></QNAME></ISOLATION>"},
      {20, 32, kTokens, [](Doc& d) { return d.node(RPN_TransactionIsolationLevel, {kw(d, RPT_ISOLATION, "ISOLATION"), kw(d, RPT_LEVEL, "LEVEL"), kw(d, RPT_SERIALIZABLE, "SERIALIZABLE")}); },
       "<ISOLATION />"},
      {10, 99, 0, [](Doc& d) { return d.node(RPN_Block, {d.node(RPN_TransactionMode, {kw(d, RPT_READ, "READ"), kw(d, RPT_WRITE, "WRITE")})}); }, "<BLOCK mode=\"read_write\" />"},
      {10, 32, UNIMPL, [](Doc& d) { return d.node(RPN_TransactionMode, {kw(d, RPT_READ, "READ")}); }, "<UNIMPLEMENTED name=\"RPN_TransactionMode\" />"},
      {50, 32, 0, [](Doc& d) { return d.node(RPN_BulkIntoTable, {kw(d, RPT_INTO, "INTO"), kw(d, RPT_EXISTING, "EXISTING")}); }, "<BULK_INTO_TABLE mode=\"existing\" />"},
      {20, 32, 0, [](Doc& d) { return d.node(RPN_BulkIntoTable, {kw(d, RPT_INTO, "INTO"), kw(d, RPT_EXISTING, "EXISTING")}); }, "<BULK_INTO_NEW_TABLE />"},
      // Physical attributes: PCTFREE in DB2 below 32 writes into the enclosing element.
      {40, 31, 0, [](Doc& d) { return d.node(RPN_PhysicalAttribute, {kw(d, RPT_PCTFREE, "PCTFREE"), num(d, "10")}); }, ""},
      {10, 32, 0, [](Doc& d) { return d.node(RPN_PhysicalAttribute, {kw(d, RPT_PCTFREE, "PCTFREE"), num(d, "10")}); }, "<PCTFREE value=\"10\" />"},
  });
}

// Shapes that write no element of their own keep their tokens when token
// output is asked for, and write nothing without it.
TEST(Handlers, ShapesWithoutElementKeepTheirTokens) {
  // The cases go in pairs, one with token output and one without. A subquery of ( q ) adds three
  // tokens to CALL in the first and nothing in the second. The names inside do not appear as QNAME
  // elements in either, since these shapes list their tokens and do not write their children as
  // nodes.
  run_cases({
      {10, 32, kTokens, [](Doc& d) { return d.node(RPN_Call, {d.node(RPN_SubQuery, {kw(d, RPT_LeftParen, "("), qname(d, "q"), kw(d, RPT_RightParen, ")")})}); },
       "<CALL><TOKEN value=\"(\" /><TOKEN value=\"q\" /><TOKEN value=\")\" /></CALL>"},
      {10, 32, 0, [](Doc& d) { return d.node(RPN_Call, {d.node(RPN_SubQuery, {kw(d, RPT_LeftParen, "("), qname(d, "q")})}); }, "<CALL />"},
      {10, 32, kTokens, [](Doc& d) { return d.node(RPN_JoinClause, {qname(d, "a"), kw(d, RPT_Comma, ","), qname(d, "b")}); },
       "<JOIN><TOKEN value=\"a\" /><TOKEN value=\",\" /><TOKEN value=\"b\" /></JOIN>"},
      {10, 32, 0, [](Doc& d) { return d.node(RPN_JoinClause, {qname(d, "a"), qname(d, "b")}); }, "<JOIN />"},
      {10, 32, kTokens, [](Doc& d) { return d.node(RPN_Call, {d.node(RPN_PhysicalAttribute, {kw(d, RPT_COMPUTE, "COMPUTE"), kw(d, RPT_STATISTICS, "STATISTICS")})}); },
       "<CALL><TOKEN value=\"COMPUTE\" /><TOKEN value=\"STATISTICS\" /></CALL>"},
      {10, 32, 0, [](Doc& d) { return d.node(RPN_PhysicalAttribute, {kw(d, RPT_COMPUTE, "COMPUTE")}); }, ""},
  });
}

}  // namespace
