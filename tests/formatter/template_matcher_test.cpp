// The template matcher: compiled template bodies against sequences of
// parse-tree children, the derivations read back, and its step budget.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "core/app.h"
#include "formatter/tbf.h"
#include "formatter/tpl_matcher.h"
#include "model/chunk.h"
#include "model/chunklist.h"
#include "model/node.h"
#include "model/shell.h"
#include "model/token.h"

namespace {

using ZK7NS::Formatter;
using ZK7NS::Node;
using ZK7NS::TplMatcher;

// Parse-tree items made on a chunk's heap from short descriptions:
// "K:SELECT" keyword, "I:a" identifier, "P:," punctuation, "N:Select" node.
class Items {
 public:
  Items() : m_shell(10, true) {
    m_list = m_shell.SeparateChunks(0, "x", 0);
    m_chunk = m_list->CreateChunk();
  }
  ~Items() { m_list->Delete(); }
  std::vector<const Node*> make(const std::vector<std::string>& specs) {
    std::vector<const Node*> out;
    for (const std::string& spec : specs) {
      m_texts.push_back(spec.substr(2));
      const std::string& text = m_texts.back();
      char c = spec[0];
      if (c == 'N') {
        out.push_back(new (m_chunk) Node(ZK7NS::CApp::LookupRpByName("RPN_" + text), m_chunk));
        continue;
      }
      ZK7NS::Token* t = new (m_chunk) ZK7NS::Token(m_chunk);
      t->m_id = c == 'K' ? ZK7NS::CApp::LookupRpByName("RPT_" + text) : c == 'I' ? 10068u : 10092u;
      t->SetText(text.c_str(), text.size());
      out.push_back(new (m_chunk) Node(t, m_chunk));
    }
    return out;
  }

 private:
  ZK7NS::Shell m_shell;
  ZK7NS::ChunkList* m_list;
  ZK7NS::Chunk* m_chunk;
  std::deque<std::string> m_texts;
};

// The text of the pattern leaf that took each item, in item order.
std::string derivation(TplMatcher& matcher) {
  std::vector<TplMatcher::Step> steps;
  if (!matcher.Derive(steps)) return "(none)";
  std::string out;
  for (const TplMatcher::Step& s : steps) {
    if (s.kind != TplMatcher::Step::ITEM) continue;
    const ZK7NS::Token* t = s.pattern->GetFirstToken();
    if (!out.empty()) out += ' ';
    out += t != nullptr ? std::string(t->m_text, t->m_textlen) : "?";
  }
  return out;
}

// Compiles `body` as the formatter's template T1; its pattern (null when it
// does not compile).
const Node* compile_body(Formatter& f, const char* body) {
  std::string text = std::string("#T1\n  ") + body + "\n";
  if (!f.CompileTemplateText(text.c_str()) || f.m_templates.empty()) return nullptr;
  return f.m_templates.at(0)->m_tree->GetLastChildNode();
}

TEST(TemplateMatcher, BodiesAgainstChildren) {
  const struct {
    const char* body;
    std::vector<std::string> items;
    TplMatcher::Result result;
    const char* derivation = nullptr;  // the leaf that took each item, when checked
  } cases[] = {
      {"SELECT ~*", {"K:SELECT", "I:a", "P:,", "I:b"}, TplMatcher::MATCH},
      {"SELECT identifier {, identifier}*", {"K:SELECT", "I:a", "P:,", "I:b"}, TplMatcher::MATCH},
      {"SELECT identifier {, identifier}*", {"K:SELECT", "I:a", "P:,"}, TplMatcher::NO_MATCH},
      {"SELECT FROM?", {"K:SELECT"}, TplMatcher::MATCH},
      {"SELECT FROM?", {"K:SELECT", "K:FROM"}, TplMatcher::MATCH},
      {"SELECT FROM?", {"K:FROM"}, TplMatcher::NO_MATCH},
      {"SELECT|FROM", {"K:FROM"}, TplMatcher::MATCH},
      {"[min 2][max 3]identifier+", {"I:a"}, TplMatcher::NO_MATCH},
      {"[min 2][max 3]identifier+", {"I:a", "I:b"}, TplMatcher::MATCH},
      {"[min 2][max 3]identifier+", {"I:a", "I:b", "I:c", "I:d"}, TplMatcher::NO_MATCH},
      {"Select", {"N:Select"}, TplMatcher::MATCH},
      {"Select", {"N:CreateTable"}, TplMatcher::NO_MATCH},
      {"\"select\" ~?", {"K:SELECT"}, TplMatcher::MATCH},
      {"%if my_flag {SELECT} else {FROM} endif%", {"K:FROM"}, TplMatcher::MATCH},
      {"%if my_flag {SELECT} else {FROM} endif%", {"K:SELECT"}, TplMatcher::NO_MATCH},
      {"[nl]SELECT [upper]FROM", {"K:SELECT", "K:FROM"}, TplMatcher::MATCH},
      // Derivations: earlier parts take as much as they can.
      {"SELECT ~* FROM ~*",
       {"K:SELECT", "I:a", "I:b", "I:c", "I:d", "I:e", "I:f", "I:g", "I:h", "I:i", "I:j", "K:FROM", "I:k", "K:FROM",
        "I:l"},
       TplMatcher::MATCH, "SELECT ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ FROM ~"},
      {"identifier {, identifier}*",
       {"I:a", "P:,", "I:b", "P:,", "I:c", "P:,", "I:d", "P:,", "I:e", "P:,", "I:f", "P:,", "I:g", "P:,", "I:h", "P:,",
        "I:i", "P:,", "I:j"},
       TplMatcher::MATCH,
       "identifier , identifier , identifier , identifier , identifier , identifier , identifier , identifier , "
       "identifier , identifier"},
      {"[min 2][max 3]identifier+ ~*", {"I:a", "I:b", "I:c", "I:d", "I:e"}, TplMatcher::MATCH,
       "identifier identifier identifier ~ ~"},
      {"{~ | identifier}* identifier? FROM",
       {"I:a", "I:b", "I:c", "I:d", "I:e", "I:f", "I:g", "I:h", "I:i", "I:j", "K:FROM"}, TplMatcher::MATCH,
       "~ ~ ~ ~ ~ ~ ~ ~ ~ ~ FROM"},
      // A loop takes the fewest repetitions that reach the end, at least its
      // lower bound.
      {"{~ ;?}+", {"I:a", "P:;", "I:b", "P:;", "I:c"}, TplMatcher::MATCH, "~ ; ~ ; ~"},
      {"[min 3]{~ | identifier identifier}+", {"I:a", "I:b", "I:c", "I:d"}, TplMatcher::MATCH,
       "identifier identifier ~ ~"},
      {"[min 3]{~ | identifier identifier}+", {"I:a", "I:b"}, TplMatcher::NO_MATCH},
      // What may start an alternative or a repetition: the leaves after
      // parts that may take nothing (optional parts, loops, tags, empty
      // groups, a condition's branch) count too.
      {"{SELECT? FROM ~ | ;}*", {"K:FROM", "I:a", "P:;", "K:SELECT", "K:FROM", "I:b"}, TplMatcher::MATCH,
       "FROM ~ ; SELECT FROM ~"},
      {"{identifier* ; | FROM}+", {"P:;", "K:FROM", "I:a", "P:;"}, TplMatcher::MATCH, "; FROM identifier ;"},
      {"{<g>SELECT</g> ~ | { } ;}*", {"K:SELECT", "I:a", "P:;"}, TplMatcher::MATCH, "SELECT ~ ;"},
      {"{%if my_flag {SELECT} else {FROM} endif% ~ | ;}+", {"K:FROM", "I:a", "P:;"}, TplMatcher::MATCH,
       "FROM ~ ;"},
      {"{%if my_flag {SELECT} else {FROM} endif% ~ | ;}+", {"K:SELECT", "I:a"}, TplMatcher::NO_MATCH},
      {"{[min 0]{, identifier}* FROM | ~ ;}*", {"P:,", "I:a", "K:FROM", "K:FROM", "I:b", "P:;"}, TplMatcher::MATCH,
       ", identifier FROM FROM ~ ;"},
      {"SELECT {FROM ~ | ;?} identifier", {"K:SELECT", "I:a"}, TplMatcher::MATCH, "SELECT identifier"},
      {"SELECT {FROM ~ | ;?} identifier", {"K:SELECT", "K:FROM", "I:a"}, TplMatcher::NO_MATCH},
  };
  for (const auto& c : cases) {
    Formatter f;
    const Node* body = compile_body(f, c.body);
    ASSERT_NE(body, nullptr) << c.body;
    Items items;
    TplMatcher matcher(&f, 100000);
    EXPECT_EQ(matcher.MatchEntry(*f.m_templates.at(0), nullptr), TplMatcher::NO_MATCH);
    EXPECT_EQ(matcher.MatchItems(body, items.make(c.items)), c.result) << c.body;
    if (c.derivation != nullptr) EXPECT_EQ(derivation(matcher), c.derivation) << c.body;
  }
}

TEST(TemplateMatcher, ConstantsChooseTheBranchAndTheBudgetEndsARun) {
  Formatter f;
  f.GetTplConstants()->InsertOrReplace("my_flag");
  ASSERT_TRUE(f.CompileTemplateText("#T1\n  %if my_flag {SELECT} else {FROM} endif%\n"));
  Items items;
  TplMatcher matcher(&f, 100000);
  EXPECT_EQ(matcher.MatchItems(f.m_templates[0]->m_tree->GetLastChildNode(), items.make({"K:SELECT"})),
            TplMatcher::MATCH);

  Formatter g;
  ASSERT_TRUE(g.CompileTemplateText("#T1\n  {~ | identifier}* {~ | identifier}* {~ | identifier}* FROM\n"));
  std::vector<std::string> many(200, "I:x");
  std::vector<const Node*> nodes = items.make(many);
  TplMatcher small(&g, 500);
  EXPECT_EQ(small.MatchItems(g.m_templates[0]->m_tree->GetLastChildNode(), nodes), TplMatcher::BUDGET);
  EXPECT_GT(small.StepsUsed(), 500u);
  TplMatcher large(&g, 50000000);
  EXPECT_EQ(large.MatchItems(g.m_templates[0]->m_tree->GetLastChildNode(), nodes), TplMatcher::NO_MATCH);
}

// An alias names the items of its base kind whose children its own body
// matches; the run's own flags (the chunk's language) count as defined.
TEST(TemplateMatcher, AliasBodiesAndRunFlags) {
  Formatter f;
  ASSERT_TRUE(f.CompileTemplateText(
      "#T1\n  SelectStmt\n\n\n#T2\n  %if _lang_mysql {SELECT} else {FROM} endif%\n\n\n#SelectStmt #Stmt\n  Select\n"));
  const struct {
    const char* sql;
    TplMatcher::Result result;
  } cases[] = {
      {"select a from t;", TplMatcher::MATCH},
      {"delete from t;", TplMatcher::NO_MATCH},
  };
  for (const auto& c : cases) {
    ZK7NS::Shell shell(10, true);
    ZK7NS::ChunkList* list = shell.SeparateChunks(0, c.sql, 0);
    ZK7NS::Chunk* chunk = list->GetFirstChunk();
    ASSERT_TRUE(chunk->ParseChunk(false)) << c.sql;
    const Node* stmts = chunk->m_root->GetFirstChildNode();
    std::vector<const Node*> children;
    for (const Node* n = stmts->GetFirstChildNode(); n != nullptr; n = n->GetNextSibling()) children.push_back(n);
    TplMatcher matcher(&f, 100000);
    EXPECT_EQ(matcher.MatchItems(f.m_templates.at(0)->m_tree->GetLastChildNode(), children), c.result) << c.sql;
    list->Delete();
  }
  Items items;
  for (bool mysql : {false, true}) {
    TplMatcher matcher(&f, 100000);
    if (mysql) matcher.SetRunFlags({"_lang_mysql"});
    EXPECT_EQ(matcher.MatchItems(f.m_templates.at(1)->m_tree->GetLastChildNode(), items.make({"K:SELECT"})),
              mysql ? TplMatcher::MATCH : TplMatcher::NO_MATCH);
  }
}

// A macro call matches the macro's body with its parameters bound to the
// call's arguments: a body argument where the call stands, a text argument
// as an item of that text; calls nest.
TEST(TemplateMatcher, MacroCallsExpand) {
  const char* macros =
      "#macro \"pair\" $@a $$b\n  $a $b\n\n\n"
      "#macro \"twice\" $@x\n  %pair {$x} \"FROM\"% $x\n\n\n";
  const struct {
    const char* body;
    std::vector<std::string> items;
    TplMatcher::Result result;
  } cases[] = {
      {"%pair {SELECT} \"x\"%", {"K:SELECT", "I:x"}, TplMatcher::MATCH},
      {"%pair {SELECT} \"x\"%", {"K:SELECT", "I:y"}, TplMatcher::NO_MATCH},
      {"%pair {SELECT identifier*} \"x\"% ;", {"K:SELECT", "I:a", "I:b", "I:x", "P:;"}, TplMatcher::MATCH},
      {"%twice {identifier}%", {"I:a", "K:FROM", "I:b"}, TplMatcher::MATCH},
      {"%twice {identifier}%", {"I:a", "I:b"}, TplMatcher::NO_MATCH},
      // The same macro with other arguments elsewhere in the body.
      {"%pair {SELECT} \"x\"% %pair {FROM} \"y\"%", {"K:SELECT", "I:x", "K:FROM", "I:y"}, TplMatcher::MATCH},
      {"%pair {SELECT} \"x\"% %pair {FROM} \"y\"%", {"K:SELECT", "I:y", "K:FROM", "I:x"}, TplMatcher::NO_MATCH},
  };
  for (const auto& c : cases) {
    Formatter f;
    std::string text = std::string(macros) + "#T1\n  " + c.body + "\n";
    ASSERT_TRUE(f.CompileTemplateText(text.c_str())) << c.body;
    Items items;
    TplMatcher matcher(&f, 100000);
    const Node* body = f.m_templates.at(0)->m_tree->GetLastChildNode();
    EXPECT_EQ(matcher.MatchItems(body, items.make(c.items)), c.result) << c.body;
    if (c.result != TplMatcher::MATCH) continue;
    // The derivation gives every item to one pattern leaf, in order.
    std::vector<TplMatcher::Step> steps;
    ASSERT_TRUE(matcher.Derive(steps)) << c.body;
    size_t next = 0;
    for (const TplMatcher::Step& step : steps)
      if (step.kind == TplMatcher::Step::ITEM) EXPECT_EQ(step.item, next++) << c.body;
    EXPECT_EQ(next, c.items.size()) << c.body;
  }
}

// A macro parameter inside "[min"/"[max" bounds takes the call's text
// argument: a number, a constant's name or a sum.
TEST(TemplateMatcher, MacroParametersInBounds) {
  const char* macros =
      "#macro \"upto\" $@a $$n\n  [max $n]$a+\n\n\n"
      "#macro \"atleast\" $@a $$n\n  [min $n + 1]$a*\n\n\n";
  const struct {
    const char* body;
    std::vector<std::string> items;
    TplMatcher::Result result;
  } cases[] = {
      {"%upto {identifier} \"2\"%", {"I:a", "I:b"}, TplMatcher::MATCH},
      {"%upto {identifier} \"2\"%", {"I:a", "I:b", "I:c"}, TplMatcher::NO_MATCH},
      {"%upto {identifier} \"3\"% %upto {SELECT} \"1\"%", {"I:a", "I:b", "I:c", "K:SELECT"}, TplMatcher::MATCH},
      {"%upto {identifier} \"1\"% %upto {SELECT} \"3\"%", {"I:a", "I:b", "K:SELECT"}, TplMatcher::NO_MATCH},
      // The default indentation constant is 3.
      {"%upto {identifier} \"V45_indent_size\"%", {"I:a", "I:b", "I:c"}, TplMatcher::MATCH},
      {"%upto {identifier} \"V45_indent_size - 1\"%", {"I:a", "I:b", "I:c"}, TplMatcher::NO_MATCH},
      {"%atleast {identifier} \"1\"%", {"I:a"}, TplMatcher::NO_MATCH},
      {"%atleast {identifier} \"1\"%", {"I:a", "I:b"}, TplMatcher::MATCH},
  };
  for (const auto& c : cases) {
    Formatter f;
    std::string text = std::string(macros) + "#T1\n  " + c.body + "\n";
    ASSERT_TRUE(f.CompileTemplateText(text.c_str())) << c.body;
    Items items;
    EXPECT_EQ(TplMatcher(&f, 100000).MatchItems(f.m_templates.at(0)->m_tree->GetLastChildNode(), items.make(c.items)),
              c.result)
        << c.body;
  }
}

// Calls of one macro with different bounds, matched by one matcher in turn:
// what is kept between runs never carries one call's bound into another.
TEST(TemplateMatcher, MacroBoundsDifferFromCallToCall) {
  const char* text =
      "#macro \"upto\" $@a $$n\n  [max $n]$a+\n\n\n"
      "#T1\n  %upto {~} \"1\"%\n\n\n"
      "#T2\n  %upto {~} \"2\"%\n\n\n"
      "#T3\n  %upto {~} \"V45_indent_size\"%\n";
  const struct {
    const char* entry;
    std::vector<std::string> children;
    TplMatcher::Result result;
  } steps[] = {
      {"T2", {"I:a", "I:b"}, TplMatcher::MATCH},     {"T1", {"I:a", "I:b"}, TplMatcher::NO_MATCH},
      {"T2", {"I:c", "I:d"}, TplMatcher::MATCH},     {"T1", {"I:c"}, TplMatcher::MATCH},
      {"T2", {"I:a", "I:b", "I:c"}, TplMatcher::NO_MATCH}, {"T3", {"I:a", "I:b", "I:c"}, TplMatcher::MATCH},
      {"T1", {"I:a", "I:b"}, TplMatcher::NO_MATCH},
  };
  Formatter f;
  ASSERT_TRUE(f.CompileTemplateText(text));
  Items items;
  TplMatcher matcher(&f, 100000);
  for (const auto& s : steps) {
    const ZK7NS::TemplateEntry* entry = f.FindTemplate(s.entry);
    ASSERT_NE(entry, nullptr) << s.entry;
    Node* node = const_cast<Node*>(items.make({"N:Expr"})[0]);
    for (const std::string& spec : s.children) node->AddNode(const_cast<Node*>(items.make({spec})[0]));
    EXPECT_EQ(matcher.MatchEntry(*entry, node), s.result) << s.entry << " " << s.children.size();
  }
}

// A macro that calls itself (its call is compiled with a message, the
// definition is entered all the same) ends in no match, not in a hang.
TEST(TemplateMatcher, SelfCallingMacroEnds) {
  Formatter f;
  f.CompileTemplateText("#macro \"rec\" $@a\n  $a %rec {$a}%\n\n\n#T1\n  %rec {SELECT}%\n");
  ASSERT_FALSE(f.m_templates.empty());
  Items items;
  TplMatcher matcher(&f, 1000000);
  TplMatcher::Result r = matcher.MatchItems(f.m_templates.at(0)->m_tree->GetLastChildNode(), items.make({"K:SELECT"}));
  EXPECT_NE(r, TplMatcher::MATCH);
}

}  // namespace

// A body's alternatives that cannot match all the node's children (a leaf
// every match needs takes none of them, or the children are too few or too
// many) are passed over without a step; the others match and derive as
// before.
TEST(TemplateMatcher, AlternativesTheChildrenCannotMeetArePassedOver) {
  const struct {
    const char* body;
    std::vector<std::string> children;
    TplMatcher::Result result;
    bool stepped;                        // whether the matcher ran at all
    const char* derivation = nullptr;  // the leaf that took each child, on a match
  } cases[] = {
      {"SELECT ~ | (~) | ~ AND ~", {"I:a", "P:=", "I:b"}, TplMatcher::NO_MATCH, false},
      {"SELECT ~ | (~) | ~ AND ~", {"P:(", "I:a", "P:)"}, TplMatcher::MATCH, true, "( ~ )"},
      {"SELECT ~ | (~) | ~ AND ~", {"I:a", "K:AND", "I:b"}, TplMatcher::MATCH, true, "~ AND ~"},
      // Too few children for "~ {, ~}+", too many for "SELECT ~?".
      {"~ {, ~}+", {"I:a", "P:,"}, TplMatcher::NO_MATCH, false},
      {"~ {, ~}+", {"I:a", "P:,", "I:b"}, TplMatcher::MATCH, true, "~ , ~"},
      {"SELECT ~?", {"K:SELECT", "I:a", "I:b"}, TplMatcher::NO_MATCH, false},
      // Every leaf of a sequence counts, not only the first that needs one.
      {"~ {UNION|MINUS} ~ | ~ ORDER ~", {"I:a", "K:UNION", "I:b"}, TplMatcher::MATCH, true, "~ UNION ~"},
      {"~ {UNION|MINUS} ~ | ~ ORDER ~", {"I:a", "K:AND", "I:b"}, TplMatcher::NO_MATCH, false},
      // An undefined condition without an else takes nothing.
      {"%if my_flag {SELECT ~} endif% | FROM ~", {"K:FROM", "I:a"}, TplMatcher::MATCH, true, "FROM ~"},
      {"%if my_flag {SELECT ~} endif% | FROM ~", {"K:SELECT", "I:a"}, TplMatcher::NO_MATCH, false},
      // The first alternative that matches is the one derived.
      {"~ ~ | SELECT ~", {"K:SELECT", "I:a"}, TplMatcher::MATCH, true, "~ ~"},
      {"SELECT ~ | ~ ~", {"K:SELECT", "I:a"}, TplMatcher::MATCH, true, "SELECT ~"},
  };
  for (const auto& c : cases) {
    Formatter f;
    ASSERT_NE(compile_body(f, c.body), nullptr) << c.body;
    Items items;
    std::vector<const Node*> children = items.make(c.children);
    std::vector<const Node*> parent = items.make({"N:Expr"});
    Node* node = const_cast<Node*>(parent[0]);
    for (const Node* child : children) node->AddNode(const_cast<Node*>(child));
    TplMatcher matcher(&f, 100000);
    EXPECT_EQ(matcher.MatchEntry(*f.m_templates.at(0), node), c.result) << c.body;
    EXPECT_EQ(matcher.StepsUsed() > 0, c.stepped) << c.body;
    if (c.derivation != nullptr) EXPECT_EQ(derivation(matcher), c.derivation) << c.body;
  }
}

// Groups with one body, conditions, operated atoms and tags pass on what
// their inner part matches: the derivation still holds every tag, blank and
// line end ("m"), the opening and closing of each operated atom ("[", "]")
// and the leaf that took each item, in order (the body's own line end last).
// A statement list of many statements, each of which its loop may end
// before or after its ";": matched in steps that grow with the items alone
// (each position is repeated from once), read back with one repetition per
// statement.
TEST(TemplateMatcher, LongListsCostTheSamePerItem) {
  Formatter f;
  const Node* body = compile_body(f, "{~ ;?}{[nl]{~ ;?}}*");
  ASSERT_NE(body, nullptr);
  for (size_t statements : {1000u, 20000u}) {
    std::vector<std::string> specs;
    for (size_t i = 0; i < statements; ++i) {
      specs.push_back("I:a");
      specs.push_back("P:;");
    }
    Items items;
    TplMatcher matcher(&f, 60 * specs.size());
    ASSERT_EQ(matcher.MatchItems(body, items.make(specs)), TplMatcher::MATCH) << statements;
    std::vector<TplMatcher::Step> steps;
    ASSERT_TRUE(matcher.Derive(steps));
    size_t taken = 0, semicolons = 0;
    for (const TplMatcher::Step& s : steps) {
      if (s.kind == TplMatcher::Step::ITEM) ++taken;
      if (s.kind == TplMatcher::Step::ITEM && s.pattern->GetFirstToken()->m_textlen == 1 &&
          s.pattern->GetFirstToken()->m_text[0] == ';')
        ++semicolons;
    }
    EXPECT_EQ(taken, specs.size());
    EXPECT_EQ(semicolons, statements);  // each ";" with its statement
  }
}

// Alternatives of a repeated part whose first leaf cannot take the next
// item are passed over without a step: a statement list costs the same
// however many kinds of statement its loop names.
TEST(TemplateMatcher, AlternativesThatCannotStartAreSkipped) {
  std::vector<std::string> specs;
  for (size_t i = 0; i < 2000; ++i) {
    specs.push_back("I:a");
    specs.push_back("P:;");
  }
  unsigned long steps[2] = {0, 0};
  const char* bodies[2] = {"{FROM ~ ; | ~ ;}*",
                           "{SELECT ~ ; | FROM ~ ; | WHERE ~ ; | ORDER ~ ; | GROUP ~ ; | UNION ~ ; | ~ ;}*"};
  for (int k = 0; k < 2; ++k) {
    Formatter f;
    const Node* body = compile_body(f, bodies[k]);
    ASSERT_NE(body, nullptr) << bodies[k];
    Items items;
    TplMatcher matcher(&f, 1000000);
    ASSERT_EQ(matcher.MatchItems(body, items.make(specs)), TplMatcher::MATCH) << bodies[k];
    EXPECT_EQ(derivation(matcher).size(), 4 * 2000 - 1) << bodies[k];  // "~ ; ~ ; ..."
    steps[k] = matcher.StepsUsed();
  }
  EXPECT_EQ(steps[1], steps[0]);
}

TEST(TemplateMatcher, PassThroughPartsKeepTheirSteps) {
  const struct {
    const char* body;
    std::vector<std::string> items;
    TplMatcher::Result result;
    const char* steps = nullptr;
  } cases[] = {
      {"<g>{SELECT ~}</g>", {"K:SELECT", "I:a"}, TplMatcher::MATCH, "m SELECT m ~ m m"},
      {"{{{SELECT}}} ~", {"K:SELECT", "I:a"}, TplMatcher::MATCH, "SELECT m ~ m"},
      {"SELECT [lm]{~}[nl]FROM", {"K:SELECT", "I:a", "K:FROM"}, TplMatcher::MATCH, "SELECT m [ ~ ] m FROM m"},
      {"%if my_flag {SELECT} else {FROM} endif% ~", {"K:FROM", "I:a"}, TplMatcher::MATCH, "FROM m ~ m"},
      {"%if my_flag {SELECT} endif% ~", {"I:a"}, TplMatcher::MATCH, "m ~ m"},
      {"%if my_flag {SELECT} endif% ~", {"K:SELECT", "I:a"}, TplMatcher::NO_MATCH},
      {"<i>[nl]</i>SELECT", {"K:SELECT"}, TplMatcher::MATCH, "m m m SELECT m"},
      {"{<g>~</g>}+", {"I:a", "I:b"}, TplMatcher::MATCH, "m ~ m m ~ m m"},
  };
  for (const auto& c : cases) {
    Formatter f;
    const Node* body = compile_body(f, c.body);
    ASSERT_NE(body, nullptr) << c.body;
    Items items;
    TplMatcher matcher(&f, 100000);
    ASSERT_EQ(matcher.MatchItems(body, items.make(c.items)), c.result) << c.body;
    if (c.steps == nullptr) continue;
    std::vector<TplMatcher::Step> steps;
    ASSERT_TRUE(matcher.Derive(steps)) << c.body;
    std::string out;
    for (const TplMatcher::Step& s : steps) {
      if (!out.empty()) out += ' ';
      if (s.kind == TplMatcher::Step::MARK) {
        out += 'm';
      } else if (s.kind != TplMatcher::Step::ITEM) {
        out += s.kind == TplMatcher::Step::OPEN ? '[' : ']';
      } else {
        const ZK7NS::Token* t = s.pattern->GetFirstToken();
        out += t != nullptr ? std::string(t->m_text, t->m_textlen) : "?";
      }
    }
    EXPECT_EQ(out, c.steps) << c.body;
  }
}

// A node whose children read alike to a body (the same kinds, token kinds,
// where a leaf compares them texts, and for the base kind of an alias it
// names whether they are of the alias) takes the result and derivation found
// for an earlier one without a step; macros read what their calls pass, so
// bodies that call them always run. ("E:1" is an Expr holding one child.)
TEST(TemplateMatcher, ChildrenAlikeReuseTheDerivation) {
  const char* macros = "#macro \"eq\" $@a\n  $a = ~\n\n\n";
  const struct {
    const char* body;
    std::vector<std::string> first, second;
    bool reused;
    TplMatcher::Result result;  // of the second
    const char* derivation = nullptr;
  } cases[] = {
      {"~ = ~", {"I:a", "P:=", "I:b"}, {"I:c", "P:=", "I:d"}, true, TplMatcher::MATCH, "~ = ~"},
      {"~ = ~ | ~ , ~", {"I:a", "P:=", "I:b"}, {"I:a", "P:,", "I:b"}, false, TplMatcher::MATCH, "~ , ~"},
      // A keyword value compares texts in either case: an identifier's text
      // the body names is read, exactly.
      {"VALUE ~ | ~ ~", {"I:value", "I:x"}, {"I:other", "I:x"}, false, TplMatcher::MATCH, "~ ~"},
      {"VALUE ~ | ~ ~", {"I:value", "I:x"}, {"I:VALUE", "I:y"}, false, TplMatcher::MATCH, "VALUE ~"},
      {"VALUE ~ | ~ ~", {"I:value", "I:x"}, {"I:value", "I:y"}, true, TplMatcher::MATCH, "VALUE ~"},
      {"Select ~ | ~ ~", {"N:Select", "I:x"}, {"N:Expr", "I:x"}, false, TplMatcher::MATCH, "~ ~"},
      {"ExprAlias ~ | ~ ~", {"E:1", "I:x"}, {"E:1", "I:y"}, true, TplMatcher::MATCH, "ExprAlias ~"},
      {"ExprAlias ~ | ~ ~", {"E:1", "I:x"}, {"N:Expr", "I:x"}, false, TplMatcher::MATCH, "~ ~"},
      {"%eq {~}%", {"I:a", "P:=", "I:b"}, {"I:a", "P:=", "I:b"}, false, TplMatcher::MATCH, "~ = ~"},
  };
  for (const auto& c : cases) {
    Formatter f;
    std::string text = std::string(macros) + "#T1\n  " + c.body + "\n\n\n#ExprAlias #Expr\n  ~\n";
    ASSERT_TRUE(f.CompileTemplateText(text.c_str())) << c.body;
    const ZK7NS::TemplateEntry* entry = f.FindTemplate("T1");
    ASSERT_NE(entry, nullptr) << c.body;
    Items items;
    TplMatcher matcher(&f, 100000);
    for (const std::vector<std::string>* children : {&c.first, &c.second}) {
      std::vector<const Node*> parent = items.make({"N:Expr"});
      Node* node = const_cast<Node*>(parent[0]);
      for (const std::string& spec : *children) {
        Node* child = const_cast<Node*>(items.make({spec == "E:1" ? "N:Expr" : spec})[0]);
        if (spec == "E:1") child->AddNode(const_cast<Node*>(items.make({"I:z"})[0]));
        node->AddNode(child);
      }
      const unsigned long before = matcher.StepsUsed();
      TplMatcher::Result r = matcher.MatchEntry(*entry, node);
      std::string derived = r == TplMatcher::MATCH ? derivation(matcher) : "";
      if (children == &c.first) continue;
      EXPECT_EQ(matcher.StepsUsed() == before, c.reused) << c.body;
      EXPECT_EQ(r, c.result) << c.body;
      if (c.derivation != nullptr) EXPECT_EQ(derived, c.derivation) << c.body;
    }
  }
}

// The repetitions of a loop whose items read alike to its body take the
// steps of the first one's derivation; items that differ in what the body
// reads (a text a leaf compares, a kind, whether an item is of an alias the
// body names, a missing ";") derive on their own.
TEST(TemplateMatcher, RepetitionsAlikeShareTheirDerivation) {
  const struct {
    const char* body;
    std::vector<std::vector<std::string>> repetitions;
    const char* derivation;
  } cases[] = {
      {"{VALUE ~ ; | ~ ~ ;}*",
       {{"I:value", "I:x", "P:;"}, {"I:other", "I:x", "P:;"}, {"I:value", "I:y", "P:;"}, {"I:VALUE", "I:z", "P:;"},
        {"I:other", "I:y", "P:;"}},
       "VALUE ~ ; ~ ~ ; VALUE ~ ; VALUE ~ ; ~ ~ ;"},
      {"{Select ~ ;?| ~ ~ ;?}*",
       {{"N:Select", "I:x", "P:;"}, {"N:Expr", "I:x", "P:;"}, {"N:Select", "I:y"}, {"N:Select", "I:y", "P:;"}},
       "Select ~ ; ~ ~ ; Select ~ Select ~ ;"},
      {"{ExprAlias ~ ; | ~ ~ ;}*",
       {{"E:1", "I:x", "P:;"}, {"N:Expr", "I:x", "P:;"}, {"E:1", "I:y", "P:;"}, {"N:Expr", "I:y", "P:;"}},
       "ExprAlias ~ ; ~ ~ ; ExprAlias ~ ; ~ ~ ;"},
      {"{~ ;?}*", {{"I:a", "P:;"}, {"I:b"}, {"I:c", "P:;"}, {"I:d", "P:;"}, {"I:e"}}, "~ ; ~ ~ ; ~ ; ~"},
  };
  for (const auto& c : cases) {
    for (int times : {1, 50}) {
      Formatter f;
      std::string text = std::string("#T1\n  ") + c.body + "\n\n\n#ExprAlias #Expr\n  ~\n";
      ASSERT_TRUE(f.CompileTemplateText(text.c_str())) << c.body;
      const ZK7NS::TemplateEntry* entry = f.FindTemplate("T1");
      ASSERT_NE(entry, nullptr) << c.body;
      Items items;
      std::vector<const Node*> parent = items.make({"N:Expr"});
      Node* node = const_cast<Node*>(parent[0]);
      std::string want;
      for (int k = 0; k < times; ++k) {
        for (const std::vector<std::string>& repetition : c.repetitions)
          for (const std::string& spec : repetition) {
            Node* child = const_cast<Node*>(items.make({spec == "E:1" ? "N:Expr" : spec})[0]);
            if (spec == "E:1") child->AddNode(const_cast<Node*>(items.make({"I:z"})[0]));
            node->AddNode(child);
          }
        want += (want.empty() ? "" : " ") + std::string(c.derivation);
      }
      TplMatcher matcher(&f, 1000000);
      ASSERT_EQ(matcher.MatchEntry(*entry, node), TplMatcher::MATCH) << c.body;
      EXPECT_EQ(derivation(matcher), want) << c.body << " x" << times;
    }
  }
}
