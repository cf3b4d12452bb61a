// PL/SQL anonymous blocks, declare sections and the simple PL/SQL statements
// through the deep parse: block shapes, statement lists with labels,
// assignments, calls, IF/ELSIF/ELSE, EXIT/CONTINUE with WHEN, RAISE, RETURN,
// GOTO, nested blocks and conditional compilation among declarations.
// (Declarations still come from a temporary stand-in rule: "name type ;".)
#include <gtest/gtest.h>

#include <string>

#include "dialects/clean_tree_shapes.h"
#include "dialects/oracle/ora_parser.h"
#include "model/doc_chunk_access.h"
#include "model/kind_names.h"
#include "model/kind_names_enum.h"
#include "model/message.h"
#include "model/node.h"
#include "model/token.h"
#include "model/version_dep.h"
#include "parser/anyparser_chunk.h"
#include "parser/anyparser_chunk_fixture.h"

using namespace ZK7NS;

namespace {

// One parser and one chunk serve all parses of a test, so Parse has to clear the chunk itself, and
// Tree, Messages and Find describe only the latest input.
struct OraPlsqlGrammar : ::testing::Test {
  zk7test::ParserChunk real{10};
  // This is initialised from real, so real must stay declared before it; members are constructed
  // in declaration order.
  Chunk* chunk = real.chunk();
  OraParser p;
  // The parser is given a raw pointer into this string, so the input is kept in the fixture and
  // outlives the temporary argument passed to Parse.
  std::string text;

  bool Parse(const std::string& t) {
    // The copy must be made before SetInputStream, which takes its pointer and size from the
    // member and not from the parameter.
    text = t;
    // Messages and tree of the previous input go first; otherwise a loop over several inputs would
    // report old messages for a new case.
    ap_chunk_RemoveMessages(chunk);
    ap_chunk_CleanupAstAndTokens(chunk);
    p.SetInputStream(text.c_str(), text.size());
    // Line and column are set back to 1 for every input, because the same parser object is used
    // again.
    p.SetStartLineno(1);
    p.SetStartByteCol(1);
    p.SetUTF8(true);
    bool ok = p.DeepParse(false, chunk, 0);
    // The general tree check runs on every parse, including failed ones, and is told the outcome
    // through ok, so each test covers it without asking.
    zk7test::ExpectCleanTreeShapes(chunk, ok, t);
    return ok;
  }
  static std::string KindName(unsigned int k) {
    std::string s = RpNameOfKind(k);
    if (s.rfind("RPN_", 0) == 0) s = s.substr(4);
    return s;
  }
  static std::string TokenText(const Node* n) {
    // A node without a first token prints a question mark, which keeps the rendering free of null
    // dereferences.
    Token* t = n->GetFirstToken();
    return t != nullptr ? std::string(t->GetTextPtr(), t->GetTextLength()) : "?";
  }
  // The tree as kind names; tokens as their text; a single name QName(x) as x.
  static std::string Shape(const Node* n) {
    if (n == nullptr) return "-";
    unsigned int c = n->GetChildCount();
    unsigned int k = n->GetID();
    if (c == 0 && k < 40001) return TokenText(n);
    // Only a QName with exactly one childless child is shortened. "x" prints as x, but "y.z" has
    // more children and keeps its QName(...) form.
    if (k == RPN_QName && c == 1 && n->GetFirstChildNode()->GetChildCount() == 0) return TokenText(n);
    std::string s = KindName(k) + "(";
    unsigned int i = 0;
    for (Node* ch = n->GetFirstChildNode(); ch != nullptr; ch = ch->GetNextSibling(), ++i)
      s += (i ? " " : "") + Shape(ch);
    return s + ")";
  }
  Node* Root() { return ap_chunk_Root(chunk); }
  std::string Tree() { return Shape(Root()); }
  std::string Messages() {
    std::string out;
    for (unsigned int i = 0; i < ap_chunk_MessageCount(chunk); ++i) {
      Message* m = ap_chunk_MessageAt(chunk, i);
      std::string full = m->m_text.data();
      // Only the part after the last line break is kept, so a message "head\nbody" of severity 1
      // is printed as "1:body"; a message without a line break is kept whole.
      std::size_t nl = full.rfind('\n');
      if (!out.empty()) out += "|";
      out += std::to_string(m->GetSeverity()) + ":" + (nl == std::string::npos ? full : full.substr(nl + 1));
    }
    return out;
  }
  // The first node of kind `kind` in pre-order.
  Node* Find(unsigned int kind) {
    // The result is null when the kind does not occur, so callers have to assert it before
    // following its children.
    Node* root = Root();
    for (Node* n = root; n != nullptr; n = root->NextInSubtree(n, true))
      if (n->GetID() == kind) return n;
    return nullptr;
  }
};

struct Case {
  const char* input;
  const char* tree;  // a part of the tree that must occur
};

// Each semicolon after a statement is a sibling of Stmt in the StmtList, not a part of the
// statement. ELSIF branches are siblings in the IfStmt and are not nested in each other, and a
// declare section becomes a StmtList of its own in front of BEGIN.
TEST_F(OraPlsqlGrammar, BlocksAndStatements) {
  const Case cases[] = {
      {"begin null; end;", "Stmt(Block(begin StmtList(Stmt(NullStmt(null)) ;) end)) ;"},
      {"begin null; end lbl;", "Block(begin StmtList(Stmt(NullStmt(null)) ;) end EndLabel(lbl))"},
      // An empty declare section adds nothing to RPN_DeclSet.
      {"declare begin null; end;",
       "Stmt(Block(StmtList(Stmt(DeclSet(declare))) begin StmtList(Stmt(NullStmt(null)) ;) end)) ;"},
      // Every declaration and its ';' are direct children of RPN_DeclSet.
      {"declare x number; y number; begin null; end;", "StmtList(Stmt(DeclSet(declare VariableDecl(x DataType(number)) ; VariableDecl(y DataType(number)) ;)))"},
      {"begin <<a>> <<b>> null; end;", "StmtList(Label(<< a >>) Label(<< b >>) Stmt(NullStmt(null)) ;)"},
      {"begin x := 1; end;", "StmtList(Stmt(AssignStmt(Assign(Lhs(x) := Rhs(Expr(1))))) ;)"},
      {"begin x; y.z; end;", "StmtList(Stmt(Call(x)) ; Stmt(Call("},
      {"begin if x1 = 1 then null; elsif x1 = 2 then x := 1; elsif x1 = 3 then null; end if; end;",
       "Stmt(IfStmt(if Expr(Expr(x1) = Expr(1)) then StmtList(Stmt(NullStmt(null)) ;) "
       "Elsif(elsif Expr(Expr(x1) = Expr(2)) then StmtList(Stmt(AssignStmt(Assign(Lhs(x) := Rhs(Expr(1))))) ;)) "
       "Elsif(elsif Expr(Expr(x1) = Expr(3)) then StmtList(Stmt(NullStmt(null)) ;)) end if)) ;"},
      {"begin if x1 = 1 then null; else return; end if; end;",
       "IfStmt(if Expr(Expr(x1) = Expr(1)) then StmtList(Stmt(NullStmt(null)) ;) Else(else StmtList(Stmt(ReturnStmt(return)) ;)) end if)"},
      {"begin exit when x1 = 1; end;", "StmtList(Stmt(ExitStmt(exit ExitWhen(when Expr(Expr(x1) = Expr(1))))) ;)"},
      {"begin exit lp; exit; end;", "StmtList(Stmt(ExitStmt(exit EndLabel(lp))) ; Stmt(ExitStmt(exit)) ;)"},
      {"begin continue; end;", "StmtList(Stmt(ContinueStmt(continue)) ;)"},
      {"begin continue lp when x1 = 1; end;",
       "StmtList(Stmt(ContinueStmt(continue EndLabel(lp) ContinueWhen(when Expr(Expr(x1) = Expr(1))))) ;)"},
      {"begin raise; raise err1; end;", "StmtList(Stmt(RaiseStmt(raise)) ; Stmt(RaiseStmt(raise err1)) ;)"},
      {"begin return 1; goto lbl1; end;", "StmtList(Stmt(ReturnStmt(return Expr(1))) ; Stmt(GotoStmt(goto lbl1)) ;)"},
      {"begin begin null; end; end;",
       "Block(begin StmtList(Stmt(Block(begin StmtList(Stmt(NullStmt(null)) ;) end)) ;) end)"},
      {"begin declare begin null; end; end;",
       "Block(begin StmtList(Stmt(Block(StmtList(Stmt(DeclSet(declare))) begin StmtList(Stmt(NullStmt(null)) ;) end)) ;) end)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    // ASSERT leaves the whole test at the first input that fails to parse, so later cases do not
    // run; the trace above names the input.
    ASSERT_TRUE(Parse(c.input)) << Messages();
    // The expected text is a fragment, so the surrounding nodes are not pinned down and the
    // complete tree is printed on failure.
    EXPECT_NE(Tree().find(c.tree), std::string::npos) << Tree();
    EXPECT_EQ(Messages(), "");
  }
}

TEST_F(OraPlsqlGrammar, LabelIdentifiersBecomeLabels) {
  ASSERT_TRUE(Parse("begin <<a>> null; end;")) << Messages();
  Node* label = Find(RPN_Label);
  ASSERT_NE(label, nullptr);
  // The first child of the label node is the opening "<<", so the name is the second child.
  Node* ident = label->GetFirstChildNode()->GetNextSibling();
  ASSERT_NE(ident, nullptr);
  // The name was written as a plain word, so this proves that the parser changed the token's own
  // kind to label and did not just place it under a label node.
  EXPECT_EQ(ident->GetFirstToken()->GetID(), static_cast<unsigned int>(RPT_Label));
}

TEST_F(OraPlsqlGrammar, ConditionalCompilationAmongDeclarations) {
  // Three branches are used because nesting shows only from the second $ELSIF on: the node for x1
  // = 3 contains the node for x1 = 2 as its first child.
  ASSERT_TRUE(Parse("declare $if x1 = 1 $then x number; $elsif x1 = 2 $then y number; "
                    "$elsif x1 = 3 $then $error 'no' $end $else z number; $end begin null; end;"))
      << Messages();
  // Each $ELSIF node holds the chain before it; a $IF adds no ';'.
  EXPECT_NE(Tree().find("DeclSet(declare CondCompIf($if Expr(Expr(x1) = Expr(1)) $then CondCompItem(VariableDecl(x DataType(number)) ;) "
                        "CondCompElsif(CondCompElsif($elsif Expr(Expr(x1) = Expr(2)) $then CondCompItem(VariableDecl(y DataType(number)) ;)) "
                        "$elsif Expr(Expr(x1) = Expr(3)) $then CondCompItem(CondCompError($error Expr('no') $end))) "
                        "CondCompElse($else CondCompItem(VariableDecl(z DataType(number)) ;)) $end))"),
            std::string::npos)
      << Tree();
  // $ERROR items may stand before and after a declaration in the same branch, and they take no
  // semicolon, unlike the declaration between them.
  ASSERT_TRUE(Parse("declare $if x1 = 1 $then $error 'a' $end x number; $error 'b' $end $end begin null; end;"))
      << Messages();
  EXPECT_NE(Tree().find("CondCompItem(CondCompError($error Expr('a') $end) VariableDecl(x DataType(number)) ; CondCompError($error Expr('b') $end))"),
            std::string::npos)
      << Tree();
}

TEST_F(OraPlsqlGrammar, ForwardDeclarations) {
  ASSERT_TRUE(Parse("declare function f1 (p1 number) return number deterministic pipelined; "
                    "procedure p2 deterministic; procedure p3; begin null; end;"))
      << Messages();
  // The tree is checked in two pieces, which leaves the rendering of the parameter list between
  // them open.
  std::string tree = Tree();
  EXPECT_NE(tree.find("DeclSet(declare FunctionSpec(function f1 ( "), std::string::npos) << tree;
  EXPECT_NE(tree.find(") Returns(return DataType(number)) Deterministic(deterministic) Pipelined(pipelined)) ; "
                      "ProcedureSpec(procedure p2 deterministic) ; ProcedureSpec(procedure p3) ;)"),
            std::string::npos)
      << tree;
  // DETERMINISTIC of a procedure stays a keyword and is noted as undocumented.
  Node* proc = Find(RPN_ProcedureSpec);
  ASSERT_NE(proc, nullptr);
  // Find returns the first procedure, p2, whose children are the keyword, the name and
  // DETERMINISTIC, so two steps from the first child reach the word.
  Node* kw = proc->GetFirstChildNode()->GetNextSibling()->GetNextSibling();
  ASSERT_NE(kw, nullptr);
  // The note sits on the keyword's own node; the function's DETERMINISTIC, by contrast, gets a
  // Deterministic node around it.
  VersionDependency* d = kw->GetFirstDependency();
  ASSERT_NE(d, nullptr) << Shape(kw);
  EXPECT_STREQ(d->m_undoc.data(), "");
  EXPECT_STREQ(d->m_text.data(), "DETERMINISTIC");
  EXPECT_EQ(Messages(), "");
}

// Every block and forward declaration pops the language entry it pushed.
TEST_F(OraPlsqlGrammar, LanguageStackIsBalanced) {
  for (const char* input : {"begin begin null; end; end;", "declare procedure p2; begin null; end;",
                            "declare function f1 return number; begin declare begin null; end; end;"}) {
    SCOPED_TRACE(input);
    ASSERT_TRUE(Parse(input)) << Messages();
    // The parser is shared by all three inputs, so an entry left on the stack by one of them would
    // make this true after the parse has ended.
    EXPECT_FALSE(p.ParsingPlSql());
  }
}

// Each input breaks one rule: no semicolon after a statement, an empty statement list, no
// semicolon after a declaration, END without IF, WHEN without a condition, and a label with no
// statement to follow it.
TEST_F(OraPlsqlGrammar, BrokenBlocksFail) {
  for (const char* input : {"begin null end;", "begin end;", "declare x number begin null; end;",
                            "begin if x1 = 1 then null; end; end;", "begin exit when; end;", "begin <<a>> end;"}) {
    SCOPED_TRACE(input);
    EXPECT_FALSE(Parse(input));
  }
}

}  // namespace
