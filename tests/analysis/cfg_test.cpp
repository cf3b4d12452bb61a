// Control-flow graphs of Oracle PL/SQL: branch, loop and jump shapes, the
// labels and open jumps recorded, well-formed predecessor lists, deep
// trees, and the diagnostics dump file.
#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/cfg.h"
#include "base/diag.h"
#include "dialects/oracle/ora_grammar_fixture.h"
#include "model/chunklist.h"
#include "model/shell.h"

using namespace ZK7NS;

namespace {

// Parses one PL/SQL program per case with the grammar fixture, builds its control-flow graph and
// checks nodes, links and dump text. Build must run first, because the other helpers read the
// graph from the fixture's current chunk. Tests find nodes through the parse node they are bound
// to and pick them by creation order, so a change in that order breaks the indexes used below.
// Collector nodes join ways and keep two predecessor lists, THEN and ELSE, which are walked
// through separate next links. A last test runs whole script files through the chunk-list entry
// instead of the fixture.
struct Cfg : zk7test::OraGrammarFixture {
  ControlFlowGraph* Build(const std::string& sql) {
    EXPECT_TRUE(Parse(sql)) << sql;
    CreateCFG(chunk);
    return GraphOf(chunk);
  }
  // The graph's nodes bound to parse nodes of a kind, in creation order.
  std::vector<CFN*> Bound(unsigned int kind) {
    std::vector<CFN*> out;
    for (CFN* n : GraphOf(chunk)->nodes)
      if (n->GetASTNode() != nullptr && n->GetASTNode()->GetID() == kind) out.push_back(n);
    return out;
  }
  std::string Dump() {
    String out;
    DumpCFG(chunk, out);
    return std::string(out.data(), out.length());
  }
  // Every predecessor list ends, holds as many nodes as it counts, and no
  // node sits in two THEN lists or two ELSE lists.
  void ExpectWellFormedLists() {
    // Counts over all collectors, so a node that sits in the lists of two different collectors
    // shows up as 2, just like one listed twice in a single list.
    std::map<CFN*, int> in_then, in_else;
    for (CFN* c : GraphOf(chunk)->nodes) {
      if (c->GetClass() != CFN::COLLECTOR) continue;
      unsigned int n = 0;
      // The bound lets the walk go one step past the recorded count and no further. With a count
      // of 2, a list that is too long or runs in a circle stops at n = 3 and fails the comparison
      // below instead of hanging the test.
      for (CFN* q = c->GetFirstPredecessor(); q != nullptr && n <= c->GetPredecessorCount(); q = q->GetNextPredecessor(), ++n)
        ++in_then[q];
      EXPECT_EQ(n, c->GetPredecessorCount()) << c->GetId();
      n = 0;
      for (CFN* q = c->GetFirstELSEPredecessor(); q != nullptr && n <= c->GetELSEPredecessorCount();
           q = q->GetNextELSEPredecessor(), ++n)
        ++in_else[q];
      EXPECT_EQ(n, c->GetELSEPredecessorCount()) << c->GetId();
    }
    for (auto& e : in_then) EXPECT_EQ(e.second, 1) << "THEN lists of node " << e.first->GetId();
    for (auto& e : in_else) EXPECT_EQ(e.second, 1) << "ELSE lists of node " << e.first->GetId();
  }
};

// Follows the next link that belongs to the chosen list. The two links are independent, so a node
// can be in a THEN list and an ELSE list at the same time, and using the wrong link would wander
// into another list.
bool listed(CFN* node, CFN* collector, bool then) {
  for (CFN* q = then ? collector->GetFirstPredecessor() : collector->GetFirstELSEPredecessor(); q != nullptr;
       q = then ? q->GetNextPredecessor() : q->GetNextELSEPredecessor())
    if (q == node) return true;
  return false;
}

TEST_F(Cfg, RealProgramsGiveConsistentGraphs) {
  const char* programs[] = {
      "DECLARE x NUMBER := 1; BEGIN x := x + 1; END;",
      "BEGIN IF a = 1 THEN x := 1; ELSIF a = 2 THEN x := 2; ELSE x := 3; END IF; END;",
      "BEGIN LOOP EXIT WHEN x > 3; x := x + 1; END LOOP; END;",
      "BEGIN FOR i IN REVERSE 1..10 LOOP NULL; END LOOP; WHILE x < 3 LOOP x := x + 1; END LOOP; END;",
      "BEGIN FOR r IN (SELECT * FROM t) LOOP INSERT INTO u VALUES (r.a); END LOOP; COMMIT; END;",
      "BEGIN <<l1>> NULL; GOTO l1; EXIT l1 WHEN x > 1; END;",
      "BEGIN CASE x WHEN 1 THEN NULL; ELSE y := 2; END CASE; y := CASE WHEN a = 1 THEN 2 ELSE 3 END; END;",
      "BEGIN NULL; EXCEPTION WHEN no_data_found THEN NULL; WHEN OTHERS THEN RAISE; END;",
      "CREATE FUNCTION f(a NUMBER) RETURN NUMBER IS b NUMBER; BEGIN RETURN a + 1; EXCEPTION WHEN OTHERS THEN RAISE e; END;",
      "CREATE PROCEDURE p IS BEGIN IF a THEN RETURN; END IF; FOR i IN 1..3 LOOP RETURN; END LOOP; END;",
      "CREATE FUNCTION g RETURN NUMBER IS BEGIN IF a THEN RETURN 1; ELSE RETURN 2; END IF; RETURN 3; RETURN 4; END;",
      "CREATE TRIGGER tr BEFORE INSERT ON t FOR EACH ROW WHEN (new.a > 1) BEGIN :new.b := 1; END;",
      "DECLARE CURSOR c IS SELECT 1 FROM dual; PROCEDURE q IS BEGIN NULL; END; BEGIN OPEN c; CLOSE c; "
      "UPDATE t SET a = 1; DELETE FROM t; END;",
  };
  // The programs share one fixture, so each Build also replaces the graph of the program before
  // it. The trace names the SQL text, since the checks inside the helper know nothing of it.
  for (const char* sql : programs) {
    SCOPED_TRACE(sql);
    ControlFlowGraph* g = Build(sql);
    // Fatal checks, because the lines after them read through the graph.
    ASSERT_NE(g, nullptr);
    ASSERT_NE(g->end, nullptr);
    // These tests take "!!!!" in a dump as the mark of an inconsistent graph; the whole dump is
    // printed when it turns up.
    EXPECT_EQ(Dump().find("!!!!"), std::string::npos) << Dump();
    ExpectWellFormedLists();
  }
}

TEST_F(Cfg, IfWithoutElseJoinsThroughTheElseWay) {
  Build("BEGIN IF a = 1 THEN x := 1; END IF; END;");
  std::vector<CFN*> nodes = Bound(RPN_IfStmt);
  ASSERT_EQ(nodes.size(), 2u);  // collector, then splitter
  CFN* join = nodes[0];
  CFN* split = nodes[1];
  // With no ELSE part the splitter's ELSE way runs straight to the join, and the link must exist
  // in both directions: as the splitter's successor and as an entry in the join's ELSE list.
  EXPECT_EQ(split->GetELSESuccessor(), join);
  EXPECT_TRUE(listed(split, join, false));
  EXPECT_EQ(join->GetPredecessorCount(), 1u);  // the end of the THEN statements
}

TEST_F(Cfg, LoopHeadJoinsTheWayInAndTheBodyEnd) {
  Build("BEGIN LOOP x := x + 1; END LOOP; END;");
  std::vector<CFN*> loop = Bound(RPN_LoopStmt);
  ASSERT_EQ(loop.size(), 2u);  // head collector, exit node
  CFN* head = loop[0];
  CFN* exit = loop[1];
  // Index 1 is the block's second node in creation order, the one from which control enters the
  // loop.
  CFN* block_split = Bound(RPN_Block)[1];
  EXPECT_TRUE(listed(block_split, head, true));
  EXPECT_EQ(head->GetPredecessorCount(), 2u);
  // List order matters here: the way in was linked first, so the second entry is the end of the
  // body. The last node built for x := x + 1 is the operand 1, hence the text "1" below.
  CFN* body_end = head->GetFirstPredecessor()->GetNextPredecessor();
  EXPECT_EQ(body_end->GetASTNode()->GetRebuildedText(), "1");
  // The head leads to a splitter whose ELSE way leaves the loop. The exit node must name that
  // splitter as its first ELSE predecessor even though the body has no EXIT statement.
  CFN* split = head->GetSuccessor();
  EXPECT_EQ(split->GetELSESuccessor(), exit);
  EXPECT_EQ(exit->GetFirstELSEPredecessor(), split);
}

// Building records jumps but does not resolve them: GOTO l1 stays among the danglers although the
// label l1 is known in the same block. A jump without a name, such as a plain EXIT or RAISE, is
// recorded with an empty name, which gives "exit:;".
TEST_F(Cfg, JumpsLeaveDanglersAndLabelsAreRecorded) {
  struct Case {
    const char* sql;
    const char* danglers;  // kind:name, in order
    const char* labels;
  } cases[] = {
      {"BEGIN <<l1>> NULL; GOTO l1; END;", "goto:l1;", "l1;"},
      {"BEGIN <<outer>> LOOP EXIT outer WHEN x > 1; EXIT; END LOOP; END;", "exit:outer;exit:;", "outer;"},
      {"CREATE PROCEDURE p IS BEGIN RETURN; END;", "return:;", ""},
      {"BEGIN RAISE too_many_rows; EXCEPTION WHEN OTHERS THEN RAISE; END;", "raise:too_many_rows;raise:;", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sql);
    ControlFlowGraph* g = Build(c.sql);
    ASSERT_NE(g, nullptr);
    std::string danglers, labels;
    // Danglers and labels are kept in different list types, doubly and singly linked, so each
    // needs its own iterator type.
    ZK7NSRK::DLList<CFG_label_item>::Iter d(&g->danglers);
    for (CFG_label_item* i = d.GetFirst(); i != nullptr; i = d.GetNext())
      danglers += std::string(i->kind.data()) + ":" + i->name.data() + ";";
    ZK7NSRK::SLList<CFG_label_item>::Iter l(&g->labels);
    for (CFG_label_item* i = l.GetFirst(); i != nullptr; i = l.GetNext()) labels += std::string(i->name.data()) + ";";
    EXPECT_EQ(danglers, c.danglers);
    EXPECT_EQ(labels, c.labels);
  }
  // The label is written Top and looked up as TOP, so a lookup must not depend on case, while the
  // labels list above keeps l1 as it was written. An unknown name gives null.
  Build("BEGIN <<Top>> NULL; END;");
  EXPECT_NE(FindLabel(chunk, String("TOP")), nullptr);
  EXPECT_EQ(FindLabel(chunk, String("other")), nullptr);
}

// A fixup matches a dangler by name or by number. "l1" with 999 can only match GOTO l1 by its
// name, and "none" with 12 can only match GOTO 12 by its number.
TEST_F(Cfg, ConsumingAFixupTakesTheDanglerOut) {
  Build("BEGIN <<l1>> NULL; GOTO l1; GOTO 12; END;");
  CFG_label_item* byname = CFG_consume_fixup_id(chunk, String("l1"), 999);
  ASSERT_NE(byname, nullptr);
  EXPECT_STREQ(byname->kind.data(), "goto");
  // A consumed item has left the graph's list and belongs to the caller, who must delete it.
  delete byname;
  CFG_label_item* bynumber = CFG_consume_fixup_id(chunk, String("none"), 12);
  ASSERT_NE(bynumber, nullptr);
  delete bynumber;
  // Both keys had a match at the start, but each dangler can be consumed only once, so the third
  // call finds nothing and the list is empty.
  EXPECT_EQ(CFG_consume_fixup_id(chunk, String("l1"), 12), nullptr);
  EXPECT_EQ(GraphOf(chunk)->danglers.GetCount(), 0u);
}

TEST_F(Cfg, ReturnWithoutExpressionContinuesFromItsPredecessor) {
  Build("CREATE PROCEDURE p IS BEGIN x := 1; RETURN; END;");
  std::vector<CFN*> ret = Bound(RPN_ReturnStmt);
  ASSERT_EQ(ret.size(), 2u);  // collector, splitter
  // With no expression to build between them, the splitter is linked directly to its own
  // collector, once in each list. This is the case where one node is in a THEN and an ELSE list
  // together, which the well-formedness check allows.
  EXPECT_TRUE(listed(ret[1], ret[0], true));
  EXPECT_TRUE(listed(ret[1], ret[0], false));
  // What follows the RETURN (the end of the body) joins the assignment's last node.
  CFN* body_join = Bound(RPN_ProcedureBody)[0];
  // The text "1" is the right side of x := 1, so the way into the body's join comes from before
  // the RETURN and not from the RETURN's own nodes.
  EXPECT_EQ(body_join->GetFirstPredecessor()->GetASTNode()->GetRebuildedText(), "1");
}

// Counts the nodes bound to an expression with exactly the given text. The rebuilt text has no
// blanks, so a + 1 is compared as "a+1". A second pass over the same expression would make the
// count 2.
TEST_F(Cfg, ReturnExpressionIsBuiltOnce) {
  struct Case {
    const char* sql;
    const char* expr;
  } cases[] = {
      {"CREATE FUNCTION f RETURN NUMBER IS BEGIN RETURN a + 1; END;", "a+1"},
      {"CREATE FUNCTION f RETURN NUMBER IS BEGIN IF b THEN RETURN c; END IF; RETURN 0; END;", "c"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sql);
    Build(c.sql);
    int bound = 0;
    for (CFN* n : GraphOf(chunk)->nodes)
      if (n->GetASTNode() != nullptr && n->GetASTNode()->GetID() == RPN_Expr &&
          n->GetASTNode()->GetRebuildedText() == c.expr)
        ++bound;
    EXPECT_EQ(bound, 1);
    ExpectWellFormedLists();
  }
}

// Three shapes that grow in different ways: 3000 nested blocks, one sum with 3000 additions, and
// 1000 IF statements in a row. A build or dump that recursed once per level or per statement would
// need stack in proportion to them. Reaching the closing "END" line shows that the dump ran
// through.
TEST_F(Cfg, DeepAndLongTreesCostNoStack) {
  std::string nested;
  for (int i = 0; i < 3000; ++i) nested += "BEGIN ";
  nested += "NULL;";
  for (int i = 0; i < 3000; ++i) nested += " END;";
  std::string sum = "BEGIN x := 1";
  for (int i = 0; i < 3000; ++i) sum += " + 1";
  sum += "; END;";
  std::string many = "BEGIN ";
  for (int i = 0; i < 1000; ++i) many += "IF a THEN x := 1; END IF; ";
  many += "END;";
  for (const std::string* sql : {&nested, &sum, &many}) {
    Build(*sql);
    EXPECT_NE(Dump().find("END\n"), std::string::npos);
  }
}

TEST_F(Cfg, NoTreeBuildsNothing) {
  Parse("BEGIN NULL; END;");
  // Drops the tree that Parse has just made, so CreateCFG gets a chunk without one. It must return
  // normally, and the dump of a chunk without a graph is empty.
  ap_chunk_CleanupAstAndTokens(chunk);
  CreateCFG(chunk);
  EXPECT_EQ(Dump(), "");
}

TEST_F(Cfg, DumpFileIsPrivateAndNeverFollowsALink) {
  // A writable array, because mkdtemp puts the directory's real name in place of the X characters.
  char tmpl[] = "/tmp/zk7cfgXXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  std::string dir = tmpl;
  std::string file = dir + "/DumpCFG.txt";
  std::string victim = dir + "/victim";
  { std::ofstream(victim) << "keep"; }
  // Puts a symbolic link where the dump file would go. The write below has to fail, and the file
  // behind the link must keep its text.
  ASSERT_EQ(symlink(victim.c_str(), file.c_str()), 0);
  Diag diag(("DumpCFG,Dir=" + dir).c_str());
  EXPECT_FALSE(WriteCFGDumpFile(diag, String("one\n")));
  std::ifstream v(victim);
  std::stringstream kept;
  kept << v.rdbuf();
  EXPECT_EQ(kept.str(), "keep");
  // Removes only the link, not its target, so the next write creates a regular file under that
  // name.
  unlink(file.c_str());
  EXPECT_TRUE(WriteCFGDumpFile(diag, String("one\n")));
  // The second write adds to the file: the text read back at the end is "one" followed by "two".
  EXPECT_TRUE(WriteCFGDumpFile(diag, String("two\n")));
  struct stat st;
  // lstat looks at the directory entry itself, where stat would report on the target of a link.
  // The mask then drops the file type bits, leaving 0600: read and write for the owner alone.
  ASSERT_EQ(lstat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  std::ifstream in(file);
  std::stringstream got;
  got << in.rdbuf();
  EXPECT_EQ(got.str(), "one\ntwo\n");
  // rmdir removes only an empty directory, so both files go first.
  unlink(file.c_str());
  unlink(victim.c_str());
  rmdir(dir.c_str());
}

}  // namespace

namespace {

// Every chunk of the bench scripts of the languages with procedural code:
// each parsed chunk's graph is built through the chunk-list entry and has
// well-formed lists and a clean dump.
TEST(CfgScripts, EveryBenchScriptChunkGivesACleanGraph) {
  struct Case {
    unsigned int language;
    const char* dir;
  } cases[] = {{10, "oracle"}, {30, "mysql"}, {60, "pgsql"}};
  for (const Case& c : cases) {
    std::string dir = std::string(ZK7_SOURCE_DIR) + "/bench/scripts/" + c.dir;
    DIR* d = opendir(dir.c_str());
    ASSERT_NE(d, nullptr) << dir;
    std::vector<std::string> names;
    while (dirent* e = readdir(d)) {
      std::string n = e->d_name;
      // Asking for more than four characters skips a file named just ".sql" and keeps size() - 4
      // from wrapping round on shorter names such as "." and "..".
      if (n.size() > 4 && n.compare(n.size() - 4, 4, ".sql") == 0) names.push_back(dir + "/" + n);
    }
    closedir(d);
    for (const std::string& name : names) {
      SCOPED_TRACE(name);
      // Binary mode hands over the bytes unchanged, so line ends stay as they are in the script.
      std::ifstream in(name, std::ios::binary);
      std::stringstream b;
      b << in.rdbuf();
      std::string text = b.str();
      Shell shell(c.language, false);
      ChunkList* list = shell.SeparateChunks(0, text.c_str(), static_cast<unsigned long>(text.size()));
      CreateCFG(list);
      int built = 0;
      for (Chunk* ch = list->GetFirstChunk(); ch != nullptr; ch = list->GetNextChunk(ch)) {
        ControlFlowGraph* g = GraphOf(ch);
        // A chunk may have no graph and is passed over. The check on built after the loop keeps a
        // script in which every chunk was passed over from counting as a success.
        if (g == nullptr) continue;
        ++built;
        String dump;
        DumpCFG(ch, dump);
        EXPECT_EQ(std::string(dump.data()).find("!!!!"), std::string::npos) << dump.data();
        for (CFN* n : g->nodes) {
          if (n->GetClass() != CFN::COLLECTOR) continue;
          unsigned int k = 0;
          // Bounded like the fixture's list check: at most one step past the recorded count, so a
          // circular list fails and does not hang.
          for (CFN* q = n->GetFirstPredecessor(); q != nullptr && k <= n->GetPredecessorCount(); q = q->GetNextPredecessor()) ++k;
          EXPECT_EQ(k, n->GetPredecessorCount());
        }
      }
      EXPECT_GT(built, 0);
      list->Delete();
    }
  }
}

}  // namespace
