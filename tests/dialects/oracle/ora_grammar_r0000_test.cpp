// Rules 0..199 of the Oracle grammar through the deep parse: chunk roots,
// directives, canned chunks, table references with joins and pivots, and
// their messages and version notes. (Statements, names and expressions come
// from the temporary stand-in rules until their own ranges are written.)
#include <string>

#include "dialects/oracle/ora_grammar_fixture.h"

using namespace ZK7NS;

namespace {

// Runs whole statements through the deep parse and compares the tree, the messages and the version
// notes as text. Parse, Messages and Notes hide the methods of the base fixture and do not
// override them, so a call through a base reference still gets the base versions. Tree and the
// chunk come from the base. Results describe the last Parse call, because the base clears messages
// and tree before it parses.
struct OraGrammar : zk7test::OraGrammarFixture {
  bool Parse(const std::string& t, int canned = 0) {
    // The tests pass a canned number from 1 to 3, while the base wants the token code of the
    // grammar. Zero skips the lookup because it means that the parse has no start token.
    return OraGrammarFixture::Parse(t, canned != 0 ? p.GetCannedTokenID(static_cast<unsigned int>(canned)) : 0);
  }
  std::string Messages() { return SourcedMessages(); }
  // Version notes of the tree, in pre-order: undocumented/supported/text.
  std::string Notes() {
    std::string out;
    Node* root = ap_chunk_Root(chunk);
    for (Node* n = root; n != nullptr; n = root->NextInSubtree(n, true)) {
      for (VersionDependency* d = n->GetFirstDependency(); d != nullptr; d = d->GetNext(0)) {
        if (!out.empty()) out += "|";
        // Shorter than the base form, without deprecation, hint and covered text. A note with no
        // undocumented part begins with a slash, as in "/11.1.0/PIVOT clause".
        out += std::string(d->m_undoc.data()) + "/" + d->m_supported.data() + "/" + d->m_text.data();
      }
    }
    return out;
  }
};

TEST_F(OraGrammar, DirectiveGeneratesItsMessageAtTheEndOfTheChunk) {
  struct Case {
    const char* input;
    const char* message;
  } cases[] = {
      {"zk7pragma generate_message severity = warning",
       "zk7pragma/2:ZK7PRAGMA generated syntax message with severity WARNING"},
      {"zk7pragma generate_message severity = error", "zk7pragma/1:ZK7PRAGMA generated syntax message with severity ERROR"},
      {"zk7pragma generate_message severity = info", "zk7pragma/3:ZK7PRAGMA generated syntax message with severity INFO"},
  };
  for (const Case& c : cases) {
    // The parse succeeds even for severity error, because the message is the result of the
    // directive and not a failure of the grammar. The digit in the expected text is the severity:
    // 1 error, 2 warning, 3 info.
    EXPECT_TRUE(Parse(c.input)) << c.input;
    std::string tree = Tree();
    // rfind from position 0 is a prefix test; the tail is left open because the severity word
    // differs per case.
    EXPECT_EQ(tree.rfind("Chunk(StmtList(Stmt(ZK7Pragma(zk7pragma generate_message severity = ", 0), 0u) << tree;
    EXPECT_EQ(Messages(), c.message) << c.input;
  }
}

TEST_F(OraGrammar, EmbeddedStartDirectiveSwitchesTheChunkSetting) {
  EXPECT_TRUE(Parse("zk7pragma sqlplus_embedded_start_command_as_comment on"));
  EXPECT_TRUE(chunk->m_embedded_start_as_comment);
  EXPECT_EQ(Tree(), "Chunk(StmtList(Stmt(ZK7Pragma(zk7pragma sqlplus_embedded_start_command_as_comment on))))");
  // The flag is still on from the first parse, so this shows that "off" changes it and not merely
  // that it was off by default.
  EXPECT_TRUE(Parse("zk7pragma sqlplus_embedded_start_command_as_comment off"));
  EXPECT_FALSE(chunk->m_embedded_start_as_comment);
}

TEST_F(OraGrammar, CannedChunksTakeTheRestAsOneLiteral) {
  EXPECT_TRUE(Parse(" ", 3));  // (the engine does not run on an empty text)
  EXPECT_EQ(Tree(), "Chunk()");
  EXPECT_TRUE(Parse(" x", 3));
  EXPECT_EQ(Tree(), "Chunk(CannedSlash(x))");
  EXPECT_TRUE(Parse("host ls -l; echo x", 2));
  EXPECT_EQ(Tree(), "Chunk(CannedSqlPlus(host ls -l; echo x))");
  // In normal lexing the open quote would be an unbalanced literal; here it is plain text and
  // causes no message. The message check below covers this last parse alone, as Parse removes
  // earlier messages.
  EXPECT_TRUE(Parse("whatever 'text", 1));
  EXPECT_EQ(Tree(), "Chunk(CannedOther(whatever 'text))");
  EXPECT_EQ(Messages(), "");
}

TEST_F(OraGrammar, CommentChunkBecomesItsRoot) {
  // Must be set before the parse: with this chunk type the lexer hands out the comment as a
  // terminal instead of setting it aside.
  chunk->m_type = 4;
  EXPECT_TRUE(Parse("-- note"));
  EXPECT_EQ(Tree(), "Chunk(ChunkComment(-- note))");
  chunk->m_type = 1;
}

TEST_F(OraGrammar, TableReferencesAndJoins) {
  struct Case {
    const char* input;
    const char* tree;
  } cases[] = {
      {"from t1 natural join t2",
       "Chunk(Todo(from TableRefList(TableRef(JoinClause(TableRef(Expr(QName(t1))) JoinOperator(natural join) TableRef(Expr(QName(t2))))))))"},
      {"from t1 x, t2",
       "Chunk(Todo(from TableRefList(TableRef(Expr(QName(t1)) Alias(QName(x))) , TableRef(Expr(QName(t2))))))"},
      {"from t1 left outer join t2 on x = y",
       "Chunk(Todo(from TableRefList(TableRef(JoinClause(TableRef(Expr(QName(t1))) JoinOperator(left outer join) TableRef(Expr(QName(t2))) JoinOnUsing(on Expr(Expr(QName(x)) = Expr(QName(y)))))))))"},
      {"where current of cur", "Chunk(Todo(Where(where CurrentOf(current of QName(cur)))))"},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(Parse(c.input)) << c.input << " " << Messages();
    // A join ends up as one TableRef around a JoinClause, while a comma stays a plain sibling
    // inside TableRefList.
    EXPECT_EQ(Tree(), c.tree) << c.input;
    EXPECT_EQ(Messages(), "") << c.input;
  }
}

TEST_F(OraGrammar, PartitionedJoinOnBothSidesIsReportedOnce) {
  EXPECT_TRUE(Parse("from t1 partition by x left join t2 partition by y on x = y"));
  // One message covers the pair, but both PARTITION BY clauses keep their own version note, so
  // Notes lists two.
  EXPECT_EQ(Messages(), "yacc/1:Partitioned tables on both sides of the PARTITIONED JOIN are not supported");
  EXPECT_EQ(Notes(), "/10.1.0/PARTITION BY ...|/10.1.0/PARTITION BY ...");
}

TEST_F(OraGrammar, PivotNestsThePlainTableReference) {
  EXPECT_TRUE(Parse("from tb pivot (sum(x) for y in (1, 2))")) << Messages() << Tree();
  std::string tree = Tree();
  // The plain reference tb becomes the first child of TableRefPivot, inside an outer TableRef. The
  // comparison stops where the contents of the pivot clause begin.
  EXPECT_EQ(tree.rfind("Chunk(Todo(from TableRefList(TableRef(TableRefPivot(TableRef(Expr(QName(tb))) pivot PivotClause(", 0), 0u)
      << tree;
  EXPECT_NE(Notes().find("/11.1.0/PIVOT clause"), std::string::npos) << Notes();
}

TEST_F(OraGrammar, SelectStandInReachesWhereAndFromList) {
  EXPECT_TRUE(Parse("select * from t1, t2 where x = 1")) << Messages();
  EXPECT_EQ(Tree(), "Chunk(StmtList(Stmt(Select(Expr(SelectClause(select SelectListClause(SelectList(SelectItem(Expr(QName(*)))))) From(from TableRefList(TableRef(Expr(QName(t1))) , TableRef(Expr(QName(t2))))) Where(where Expr(Expr(QName(x)) = Expr(1))))))))");
}

TEST_F(OraGrammar, PivotAggregateChecks) {
  struct Case {
    const char* input;
    const char* messages;
  } cases[] = {
      {"from tb pivot (median(x) for y in (1))", "yacc/1:median is not expected here"},
      {"from tb pivot (count(*) for y in (1))", ""},
      {"from tb pivot (max(*) for y in (1))", "yacc/1:Expecting: {etl}COUNT"},
      {"from tb pivot (max(x) keep (dense_rank first order by z) for y in (1))", ""},
      {"from tb pivot (foo(x) keep (dense_rank last order by z) for y in (1))",
       "yacc/1:Only MAX, MIN, SUM, AVG, COUNT, VARIANCE and STDDEV are valid with DENSE_RANK"},
  };
  for (const Case& c : cases) {
    // The aggregate checks add messages without failing the parse: max(*) parses and still asks
    // for COUNT. KEEP is accepted with max but reported with foo.
    EXPECT_TRUE(Parse(c.input)) << c.input;
    EXPECT_EQ(Messages(), c.messages) << c.input;
  }
  // Parsed again because the loop leaves the tree of its last case, the one with foo, in the
  // chunk.
  EXPECT_TRUE(Parse("from tb pivot (count(*) for y in (1))"));
  EXPECT_NE(Tree().find("QName(count ( ParamList(Param(Expr(QName(*)))) ))"), std::string::npos) << Tree();
}

TEST_F(OraGrammar, ConditionalCompilationFallsBackToCommentsOnTheSecondPass) {
  EXPECT_TRUE(Parse("$IF x = 1 $THEN select * from tb $ELSE select * from other $END"));
  EXPECT_TRUE(p.CC_KeywordsFound());
  // The tree holds the $THEN select alone; the condition, the markers and the $ELSE select leave
  // no node.
  EXPECT_EQ(Tree(), "Chunk(StmtList(Stmt(Select(Expr(SelectClause(select SelectListClause(SelectList(SelectItem(Expr(QName(*)))))) From(from TableRefList(TableRef(Expr(QName(tb))))))))))");
}

}  // namespace
