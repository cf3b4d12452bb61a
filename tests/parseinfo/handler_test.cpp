// The node walk and the handler rows on trees built by hand, for any
// language and version (those the API does not generate included): the
// elements and attributes each node kind writes, token and comment output,
// and a walk as deep as the input allows.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <initializer_list>
#include <string>

#include "model/categories.h"
#include "model/chunk.h"
#include "model/chunklist.h"
#include "model/kind_names_enum.h"
#include "model/node.h"
#include "model/token.h"
#include "parseinfo/makepit.h"
#include "parseinfo/pit.h"
#include "parseinfo/pit_impl.h"
#include "parseinfo/pit_rules.h"
#include "rusk/rk_xml.h"

using namespace ZK7NS;

namespace {

// A chunk of a language whose tokens and tree the test builds.
struct Doc {
  ChunkList* list;
  Chunk* chunk;
  std::deque<std::string> texts;
  unsigned long offset = 0;
  explicit Doc(unsigned int language) : list(new ChunkList(0)) {
    list->m_language = language;
    chunk = new Chunk(list, 8192);
  }
  ~Doc() { list->Delete(); }
  // A token leaf; tokens follow each other with one blank between them.
  Node* tok(unsigned int kind, const char* text) {
    texts.push_back(text);
    Token* t = new (chunk) Token(chunk);
    t->m_id = kind;
    t->m_text = texts.back().c_str();
    t->m_textlen = texts.back().size();
    t->m_line = 1;
    t->m_charcol = offset + 1;
    t->m_charoffset = offset;
    t->m_charsize = texts.back().size();
    offset += texts.back().size() + 1;
    chunk->AppendToken(t);
    return new (chunk) Node(t, chunk);
  }
  Node* node(unsigned int kind, std::initializer_list<Node*> children, unsigned int cat = 0) {
    Node* n = new (chunk) Node(kind, chunk);
    for (Node* c : children) n->AddNode(c);
    if (cat != 0) n->AddCat(new (chunk) ExprCat(cat));
    return n;
  }
  std::string xml(Node* root, unsigned int version, unsigned long flags) {
    chunk->m_overriding_parseinfo_version = version;
    chunk->m_latest_parseinfo_flags = flags;
    Pit pit(chunk, version, flags);
    chunk->m_current_pit = &pit;
    PitWriteNode(pit, root);
    pit.OutputStoredComments();
    chunk->m_current_pit = nullptr;
    ZK7NSRK::CXmlDoc::SuppressIndentation(true);
    ZK7NSRK::CXmlDoc doc;
    pit.GenerateXML(doc);
    ZK7NSRK::CXmlDoc::SuppressIndentation(false);
    std::string out = static_cast<const char*>(doc);
    std::string joined;
    for (char c : out)
      if (c != '\n') joined += c;
    return joined;
  }
};

Node* qname(Doc& d, const char* name) { return d.node(RPN_QName, {d.tok(RPT_Identifier_, name)}); }

TEST(Handlers, ExpressionCategories) {
  struct Case {
    unsigned int language, version, cat;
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
    Node* e = d.node(RPN_Expr, {qname(d, "a"), d.tok(RPT_PlusSign, "+"), qname(d, "b")}, c.cat);
    std::string xml = d.xml(e, c.version, 0);
    EXPECT_EQ(xml.substr(0, std::string(c.want).size()), c.want) << xml;
  }
}

TEST(Handlers, LiteralsAndOldForms) {
  Doc d(10);
  Node* lit = d.node(RPN_Expr, {d.tok(RPT_StringLiteral, "'x y'")}, 209);
  EXPECT_EQ(d.xml(lit, 32, WITH_UNDELIMITED_VALUES),
            "<LITERAL type=\"text\" value=\"&apos;x y&apos;\" undelimited_value=\"x y\" />");
  EXPECT_EQ(d.xml(lit, 31, WITH_UNDELIMITED_VALUES), "<LITERAL type=\"text\" value=\"&apos;x y&apos;\" />");
  Doc m(30);
  Node* mysql = m.node(RPN_Expr, {m.tok(RPT_StringLiteral, "'x'")}, 209);
  EXPECT_EQ(m.xml(mysql, 32, LANGUAGE_TOKENS | DATA_TOKENS), "<TOKEN value=\"&apos;x&apos;\" line=\"1\" col=\"1\" size=\"3\" offset=\"0\" />");
  Doc b(10);
  Node* null = b.node(RPN_Expr, {b.tok(RPT_Identifier_, "\\N")}, 211);
  EXPECT_EQ(b.xml(null, 32, 0), "<LITERAL type=\"boolean\" value=\"null\"><IDENTIFIER value=\"\\N\" /></LITERAL>");
  EXPECT_EQ(b.xml(null, 31, 0), "<LITERAL type=\"boolean\" value=\"\\n\"><IDENTIFIER value=\"\\N\" /></LITERAL>");
  // Codes that write nothing at all below version 30, not even tokens.
  Doc o(10);
  Node* seq = o.node(RPN_Expr, {o.tok(RPT_NEXTVAL, "nextval")}, 234);
  EXPECT_EQ(o.xml(seq, 29, LANGUAGE_TOKENS), "");
  EXPECT_EQ(o.xml(seq, 30, 0), "<EXPR cat=\"sequence_ref\" value=\"next\" />");
  // A one-element list in parentheses: no element at version 29, a list at 30.
  Node* list = o.node(RPN_Expr, {o.tok(RPT_LeftParen, "("), qname(o, "a"), o.tok(RPT_RightParen, ")")}, 225);
  EXPECT_EQ(o.xml(list, 29, 0), "<QNAME value=\"a\"><IDENTIFIER value=\"a\" /></QNAME>");
  EXPECT_EQ(o.xml(list, 30, 0), "<EXPR cat=\"list\"><QNAME value=\"a\"><IDENTIFIER value=\"a\" /></QNAME></EXPR>");
}

TEST(Handlers, QueryClauses) {
  struct Case {
    unsigned int language;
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
    if (std::string(c.want).empty()) EXPECT_EQ(xml, "");
  }
}

TEST(Handlers, StatementsFollowTheImplementationTables) {
  struct Case {
    unsigned int language, version;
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
  for (const Case& c : cases) {
    Doc d(c.language);
    Node* stmt = d.node(RPN_Stmt, {d.node(RPN_Select, {d.tok(RPT_SELECT, "select")})});
    EXPECT_EQ(d.xml(stmt, c.version, c.flags), c.want) << c.language << " " << c.version;
  }
  Doc d(10);
  EXPECT_TRUE(PIT_ImplementationTable::IsImplemented(RPN_Select, 10, 32));
  EXPECT_FALSE(PIT_ImplementationTable::IsImplemented(RPN_Explain, 10, 32));
  EXPECT_TRUE(PIT_ImplementationTable::IsImplemented(RPN_Explain, 10, 99));
  EXPECT_FALSE(PIT_ImplementationTable::IsImplemented(RPT_SELECT, 10, 99));
  EXPECT_FALSE(PIT_ImplementationTable::IsImplemented(RPN_Select, 11, 99));
  EXPECT_FALSE(PIT_ImplementationTable::IsImplemented(RPN_Block, 12, 99));
  EXPECT_EQ(PIT_ImplementationTable::IsImplemented(RPN_Merge, 20, 32),
            PIT_ImplementationTable::IsImplemented(RPN_Merge, 21, 32));
}

TEST(Handlers, TokensAndComments) {
  Doc d(10);
  Node* a = d.tok(RPT_Identifier_, "a");
  Token* trailing = new (d.chunk) Token(d.chunk);
  trailing->m_id = RPT_DashTrailingCommentField;
  trailing->m_text = "-- t";
  trailing->m_textlen = 4;
  trailing->m_line = 1;
  trailing->m_charoffset = 2;
  trailing->m_charcol = 3;
  trailing->m_charsize = 4;
  d.chunk->AppendToken(trailing);
  Node* b = d.tok(RPT_Identifier_, "b");
  Node* root = d.node(RPN_Select, {a, b});
  EXPECT_EQ(d.xml(root, 32, DATA_TOKENS | COMMENTS | WITHOUT_TOKEN_LOCATION),
            "<SELECT><IDENTIFIER value=\"a\"><TOKEN value=\"a\" /><COMMENT line=\"1\" col=\"3\" size=\"4\" "
            "offset=\"2\" type=\"dash\">-- t</COMMENT></IDENTIFIER><IDENTIFIER value=\"b\"><TOKEN value=\"b\" />"
            "</IDENTIFIER></SELECT>");
  // Below version 32 the comment follows at once, without its type.
  EXPECT_EQ(d.xml(root, 31, COMMENTS | TOKEN_CAT),
            "<SELECT><IDENTIFIER value=\"a\"><COMMENT line=\"1\" col=\"3\" size=\"4\" offset=\"2\">-- t</COMMENT>"
            "</IDENTIFIER><IDENTIFIER value=\"b\" /></SELECT>");
  EXPECT_EQ(d.xml(root, 32, LANGUAGE_TOKENS), "<SELECT><IDENTIFIER value=\"a\" /><IDENTIFIER value=\"b\" /></SELECT>");
}

TEST(Handlers, RowsOfAKindStandTogether) {
  // The interpreter finds a kind's rows as one run: no kind may come back.
  std::vector<bool> seen(3000, false);
  unsigned int previous = 0;
  for (unsigned int i = 0; i < kPitRowCount; ++i) {
    unsigned int k = kPitRows[i].kind;
    ASSERT_GT(k, 40000u);
    ASSERT_LE(k, 42033u);
    if (k != previous) {
      EXPECT_FALSE(seen[k - 40000]) << k;
      seen[k - 40000] = true;
      previous = k;
    }
    const PitStep* p = kPitRows[i].program;
    ASSERT_NE(p, nullptr);
    int n = 0;
    while (p[n].op != OP_END) ASSERT_LT(++n, 64) << k;
  }
}

TEST(Handlers, HundredThousandNestedExpressions) {
  Doc d(10);
  Node* e = qname(d, "x");
  for (int i = 0; i < 100000; ++i) e = d.node(RPN_Expr, {e}, 171);
  std::string xml = d.xml(e, 32, 0);
  size_t count = 0;
  for (size_t at = xml.find("<EXPR"); at != std::string::npos; at = xml.find("<EXPR", at + 1)) ++count;
  EXPECT_EQ(count, 100000u);
}

}  // namespace

namespace {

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
  Node* table = qname(d, "t");
  Node* where_keyword = d.tok(RPT_WHERE, "WHERE");
  Node* where = d.node(RPN_Where, {where_keyword, qname(d, "c")});
  Node* update = d.node(RPN_Update, {keyword, table, where});
  Node* root = d.node(RPN_Select, {update, d.node(RPN_Select, {d.tok(RPT_SELECT, "SELECT")})});
  std::string xml = d.xml(root, 32, EMBEDDED_SQL_INFO);
  EXPECT_NE(xml.find("<SQL_INFO line=\"1\" col=\"1\" offset=\"0\" size=\"16\"><TEXT>UPDATE t WHERE c</TEXT>"
                     "<TEXT_FOR_DESCRIBE> UPDATE t</TEXT_FOR_DESCRIBE></SQL_INFO></UPDATE>"),
            std::string::npos)
      << xml;
  EXPECT_EQ(d.xml(root, 31, EMBEDDED_SQL_INFO).find("SQL_INFO"), std::string::npos);
}

// A chunk without a tree still lists every token, none dropped for want of a node.
TEST(Handlers, ChunkWithoutTreeListsItsTokens) {
  Doc d(10);
  d.tok(RPT_SELECT, "select");
  d.tok(RPT_Identifier_, "x");
  d.chunk->m_root = nullptr;
  d.chunk->m_state.m_state = 1;
  Pit* pit = d.chunk->CreatePIT(32, LANGUAGE_TOKENS | DATA_TOKENS);
  pit->m_cached = true;
  ZK7NSRK::CXmlDoc doc;
  pit->GenerateXML(doc);
  std::string xml = static_cast<const char*>(doc);
  EXPECT_NE(xml.find("<TOKEN value=\"select\""), std::string::npos) << xml;
  EXPECT_NE(xml.find("<TOKEN value=\"x\""), std::string::npos) << xml;
}

}  // namespace

namespace {

// Every node kind has its outcome: rows in one of the two row tables, or
// (for now) the children walk of the pending list; never both, and no kind
// keeps rows in both tables.
TEST(Handlers, EveryNodeKindHasItsOutcome) {
  std::vector<int> where(42034, 0);
  for (unsigned int i = 0; i < kPitRowCount; ++i) where[kPitRows[i].kind] |= 1;
  for (unsigned int i = 0; i < kPitRowMoreCount; ++i) {
    ASSERT_GT(kPitRowsMore[i].kind, 40000u);
    ASSERT_LE(kPitRowsMore[i].kind, 42033u);
    where[kPitRowsMore[i].kind] |= 2;
  }
  for (unsigned int i = 0; i < kPitRowTablesCount; ++i) {
    ASSERT_GT(kPitRowsTables[i].kind, 40000u);
    ASSERT_LE(kPitRowsTables[i].kind, 42033u);
    where[kPitRowsTables[i].kind] |= 8;
  }
  for (unsigned int i = 0; i < kPitKindsPendingCount_standin; ++i) where[kPitKindsPending_standin[i]] |= 4;
  for (unsigned int k = 40001; k <= 42033; ++k) {
    EXPECT_TRUE(where[k] == 1 || where[k] == 2 || where[k] == 4 || where[k] == 8) << k << " " << where[k];
  }
  // The second table keeps a kind's rows together too, and its literal
  // steps stay inside the literal table.
  unsigned int previous = 0;
  std::vector<bool> seen(2100, false);
  for (unsigned int i = 0; i < kPitRowMoreCount; ++i) {
    unsigned int k = kPitRowsMore[i].kind;
    if (k != previous) {
      EXPECT_FALSE(seen[k - 40000]) << k;
      seen[k - 40000] = true;
      previous = k;
    }
    for (const PitStep* p = kPitRowsMore[i].program; p->op != OP_END; ++p)
      if (p->op == OP_ATTR_LITERAL) EXPECT_LT(static_cast<unsigned int>(p->b), kPitLiteralCount) << k;
  }
}

// Rows of the other languages, by language and version, on hand-built trees.
TEST(Handlers, StatementAndClauseRowsByLanguage) {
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
    EXPECT_EQ(d.xml(root, c.version, c.flags), c.want) << c.language << " " << c.version;
  }
}

}  // namespace

namespace {

// Rows that call the routines of the second table, and the token mends.
TEST(Handlers, RoutineRowsAndKeptTokens) {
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
       "<DROP_INDEX />"},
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
