// Pieces: type and subtype of batch statements, names of CREATE, ALTER and
// DROP statements, comment pieces, dangling tokens and the XML description.
#include "doc_fixture.h"
#include "model/chunktype_names.h"
#include "model/piece.h"

namespace zk7test {

// The tests lay tokens and nodes over a short script by hand and build a Piece from the chunk, a
// node and the piece's last token, or from a single token for comments. They then read back the
// type, subtype, name, text and XML. No parser runs here, so the shape of the tree and the token
// ids alone decide the results. Each test sets its script before it makes leaves, because the
// tokens take their places from that text.
class PieceTest : public DocFixture {
 protected:
  // The base fixture is set up first, then the language is chosen. A test that needs another
  // language calls Use again, as the integrity test does.
  void SetUp() override {
    DocFixture::SetUp();
    Use(20, 0, true);  // T-SQL: batches of several statements
  }
  // A statement node around one effective node.
  Node* Stmt(Node* eff) { return Inner(RPN_Stmt, {eff}); }
  std::string Name(const Piece& p) { return S(p.m_name); }
};

TEST_F(PieceTest, IsolatedSemicolonIsNoCode) {
  Script("select 1 ;");
  Node* semi = Leaf(RPT_Semicolon, ";");
  Piece p(chunk(), semi, semi->m_first);
  EXPECT_EQ(p.m_type, 2u);
  // The text is a pointer and a length, so the string is built from both. "select 1 " stands
  // before the semicolon in the script and must not be part of the piece.
  EXPECT_EQ(std::string(p.m_text, p.m_textlen), ";");
  EXPECT_EQ(p.m_subtype, CHUNKTYPE_UNDEFINED);
}

// The token after "dbcc" decides the subtype. A plain identifier (10068) gives 910 when "(free)"
// follows it; without that, or with no second token, the result is 900.
TEST_F(PieceTest, DbccSubtypes) {
  struct Case {
    std::vector<std::pair<unsigned int, const char*>> tokens;
    unsigned int subtype;
  } cases[] = {
      {{{RPT_DBCC, "dbcc"}, {RPT_CHECKDB, "checkdb"}}, 965},
      {{{RPT_DBCC, "dbcc"}, {RPT_SHOW_STATISTICS, "show_statistics"}}, 988},
      {{{RPT_DBCC, "dbcc"}, {RPT_ADDTEMPDB, "addtempdb"}}, 1194},
      {{{RPT_DBCC, "dbcc"}, {10068, "mydll"}, {RPT_LeftParen, "("}, {RPT_FREE, "free"}, {RPT_RightParen, ")"}},
       910},
      {{{RPT_DBCC, "dbcc"}, {10068, "other"}}, 900},
      {{{RPT_DBCC, "dbcc"}}, 900},
  };
  for (const Case& c : cases) {
    std::string script;
    // The script is the case's own tokens joined by spaces, so every leaf made below finds its
    // text there.
    for (auto& t : c.tokens) script += std::string(t.second) + " ";
    Script(script.c_str());
    std::vector<Node*> leaves;
    for (auto& t : c.tokens) leaves.push_back(Leaf(t.first, t.second));
    Node* stmt = Stmt(Inner(RPN_Dbcc, leaves));
    Piece p(chunk(), stmt, stmt->m_last);
    EXPECT_EQ(p.m_type, 74u);
    EXPECT_EQ(p.m_subtype, c.subtype) << script;
    std::string xml = S(p.MakeXML(0));
    // 900 is not written out: the XML has a subtype attribute for every other value in the table
    // and none for 900.
    EXPECT_EQ(xml.find("subtype=") != std::string::npos, c.subtype != 900) << xml;
  }
  EXPECT_EQ(Piece::DbccSubtype(RPT_NEWALLOC), ChunktypeByName("DbccNewalloc"));
  // The lookup itself answers 0 for a token it does not map, while a finished piece reports 900.
  EXPECT_EQ(Piece::DbccSubtype(RPT_SELECT), 0u);
}

TEST_F(PieceTest, IntegritySubtypeOnlyForDb2Luw) {
  for (unsigned int language : {40u, 20u}) {
    Use(language, 0, true);
    // Type 141 is set on the chunk by hand in each round and expected on the piece in both
    // languages. The trees are the same too, so only the language can explain 1002 against 900.
    m_chunk->m_type = 141;
    Script("set integrity for t");
    Node* stmt = Stmt(Inner(RPN_Set, {Leaf(RPT_SET, "set"), Leaf(RPT_INTEGRITY, "integrity"),
                                      Leaf(10068, "t")}));
    Piece p(chunk(), stmt, stmt->m_last);
    EXPECT_EQ(p.m_type, 141u);
    EXPECT_EQ(p.m_subtype, language == 40 ? 1002u : 900u) << language;
  }
}

TEST_F(PieceTest, NamesOfCreateAlterDrop) {
  Script("drop table a , b");
  // A braced list is evaluated from left to right, so these leaves are made in the order of the
  // text.
  Node* drop = Inner(RPN_DropTable, {Leaf(RPT_DROP, "drop"), Leaf(RPT_TABLE, "table"),
                                     Inner(RPN_QName, {Leaf(10068, "a")}), Leaf(RPT_Comma, ","),
                                     Inner(RPN_QName, {Leaf(10068, "b")})});
  Piece two(chunk(), Stmt(drop), drop->m_last);
  EXPECT_EQ(two.m_type, 107u);
  // Several dropped objects share one name field, separated by a line feed; the comma leaf adds
  // nothing.
  EXPECT_EQ(Name(two), "a\nb");

  Script("create procedure dbo.p as x");
  // The qualified name sits inside the body node, one level deeper than in the DROP tree, and must
  // still be found.
  Node* body = Inner(RPN_ProcedureBody, {Inner(RPN_QName, {Leaf(10068, "dbo"), Leaf(RPT_Dot, "."), Leaf(10068, "p")}),
                                         Leaf(RPT_AS, "as"), Leaf(10068, "x")});
  Node* create = Inner(RPN_CreateProcedure, {Leaf(RPT_CREATE, "create"), Leaf(RPT_PROCEDURE, "procedure"), body});
  Piece proc(chunk(), Stmt(create), create->m_last);
  EXPECT_EQ(Name(proc), "dbo.p");
  EXPECT_EQ(proc.m_type, 57u);

  Script("alter authorization on x");
  Node* auth = Inner(RPN_AlterAuthorization, {Leaf(RPT_ALTER, "alter"), Leaf(10068, "authorization"),
                                              Inner(RPN_QName, {Leaf(10068, "x")})});
  Piece none(chunk(), Stmt(auth), auth->m_last);
  // A qualified name in the tree is not enough: this ALTER statement has one and its piece still
  // gets an empty name.
  EXPECT_EQ(Name(none), "");
}

TEST_F(PieceTest, CommentPiecesAndXml) {
  struct {
    unsigned int kind;
    const char* type;
  } cases[] = {{10015, "BlockComment"}, {10024, "BlockComment"}, {10016, "DashComment"},
               {10026, "HashComment"},  {10011, "Unknown"},      {10012, "Unknown"}};
  for (auto& c : cases) {
    Script("  /* c\xC3\xA9 */");
    Token* t = Tok(c.kind, "/* c\xC3\xA9 */");
    Piece p(chunk(), t);
    std::string xml = S(p.MakeXML(0));
    EXPECT_NE(xml.find(std::string("type=\"") + c.type + "\""), std::string::npos) << xml;
    EXPECT_NE(xml.find("name=\"\""), std::string::npos);
    EXPECT_EQ(xml.find("subtype"), std::string::npos);
    // Two leading spaces put the comment at column 3. Its text takes 9 bytes but 8 characters,
    // since C3 A9 is one character, written as &#233; in the XML.
    EXPECT_NE(xml.find("line=\"1\" col=\"3\" size=\"8\""), std::string::npos) << "size in characters: " << xml;
    EXPECT_NE(xml.find("<TEXT>/* c&#233; */</TEXT>"), std::string::npos) << xml;
    EXPECT_EQ(S(p.MakeXML(1)).find("<TEXT>"), std::string::npos);
  }
}

// The text grows from "drop table t" over the line feed and space up to the end of "go", 12 to 16
// bytes, and leaves out the two trailing spaces.
TEST_F(PieceTest, DanglingTokensExtendTheText) {
  Script("drop table t\n go  ");
  Node* drop = Inner(RPN_DropTable, {Leaf(RPT_DROP, "drop"), Leaf(RPT_TABLE, "table"),
                                     Inner(RPN_QName, {Leaf(10068, "t")})});
  Piece p(chunk(), Stmt(drop), drop->m_last);
  Node* dangling = Inner(40004, {Leaf(10068, "go")});
  unsigned int line = p.m_line;
  unsigned long col = p.m_column;
  const char* start = p.m_text;
  p.ExtendWithDanglingTokens(dangling);
  EXPECT_EQ(std::string(p.m_text, p.m_textlen), "drop table t\n go");
  EXPECT_EQ(p.m_line, line);
  EXPECT_EQ(p.m_column, col);
  // This compares addresses, not characters: the piece keeps its start and only its length and
  // last token change.
  EXPECT_EQ(p.m_text, start);
  EXPECT_EQ(p.m_lasttoken, dangling->m_last);
}

TEST_F(PieceTest, NoParseInfoTreeWithoutTheParseInfoSubsystem) {
  Script(";");
  Node* semi = Leaf(RPT_Semicolon, ";");
  Piece p(chunk(), semi, semi->m_first);
  // The result is dereferenced, so there must be a string object even when there is no tree to
  // describe.
  EXPECT_EQ(S(*p.GetParseInfoXml(0, 0)), "");
  EXPECT_FALSE(p.WriteParseInfoXmlIntoHandle(0, 1));
  EXPECT_EQ(p.CreateXPathIteratorFromExpr("/x"), nullptr);
}

}  // namespace zk7test
