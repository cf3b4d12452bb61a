// The template compiler: token classes of its lexer, the TPL_ trees and
// pattern attributes its grammar builds, and its semantic messages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formatter/layout.h"
#include "formatter/tbf.h"
#include "formatter/tplcomp_parser.h"
#include "model/message.h"
#include "model/node.h"
#include "model/token.h"

namespace {

using ZK7NS::Formatter;
using ZK7NS::Message;
using ZK7NS::Node;
using ZK7NS::String;
using ZK7NS::TemplateEntry;

// The texts are copied in list order by length, so the result stays valid after the formatter is
// gone.
std::vector<std::string> messages(const Formatter& f) {
  std::vector<std::string> out;
  for (Message* m = f.m_messages.GetFirst(); m != nullptr; m = m->GetNext(0))
    out.push_back(std::string(m->m_text.data(), m->m_text.length()));
  return out;
}

// The part may stand anywhere in a message, and other messages may be present too. Tests that need
// an exact list compare the result of messages instead.
bool has_message(const Formatter& f, const std::string& part) {
  for (const std::string& m : messages(f))
    if (m.find(part) != std::string::npos) return true;
  return false;
}

// TPL_ nodes as Name(children) and other leaves as their text; white space
// and list wrappers left out.
std::string shape(const Node* n) {
  // A null name marks a node that isn't a TPL_ kind; such a node is either a wrapper or a leaf,
  // told apart below by whether it has children.
  const char* name = ZK7NS::tpl::KindName(n->GetID());
  std::string inner;
  for (const Node* c = n->GetFirstChildNode(); c != nullptr; c = c->GetNextSibling()) {
    std::string part = shape(c);
    // White space comes back as an empty string and is dropped before the separator is added, so
    // the result has exactly one blank between parts.
    if (part.empty()) continue;
    if (!inner.empty()) inner += " ";
    inner += part;
  }
  if (name != nullptr) return std::string(name) + "(" + inner + ")";
  // A wrapper contributes its children without a name of its own, so list nesting in the grammar
  // doesn't show up in the expected trees.
  if (n->GetFirstChildNode() != nullptr) return inner;
  const ZK7NS::Token* t = n->m_first;
  if (t == nullptr || t->m_text == nullptr || t->m_id == 10252 || t->m_id == 10253) return "";
  return std::string(t->m_text, t->m_textlen);
}

// Moving on to another template name needs two blank lines, while further parts of the same name
// may follow directly; once another template has begun, the earlier name can't be taken up again.
// Macro calls are matched by the kinds of their arguments in order, $ for a literal and @ for a
// subtemplate, so a call with "x" {SELECT} has the signature $@ and misses a macro declared with
// $@a $$b. Text after #end isn't compiled at all.
TEST(TemplateCompiler, SemanticMessages) {
  const struct {
    const char* text;
    const char* message;  // start of the expected error; "" for none
  } cases[] = {
      {"#T1\n  SELECT\n\n#T2\n  FROM\n", "Require a minimum of 2 newlines before a new template"},
      {"#T1\n  SELECT\n\n\n#T2\n  FROM\n", ""},
      {"#T1\n  SELECT\n#T1\n  FROM\n", ""},
      {"#CreateTable\n  SELECT\n", ""},
      {"#Nonexistent_xyz\n  SELECT\n", "Template name not in AST catalog"},
      {"#A1\n  SELECT\n\n\n#A1 #CreateTable\n  FROM\n", "Base template for this alias already specified"},
      {"#Alias_x #Nonexistent_base\n  SELECT\n", "Base template not in catalog"},
      {"#Alias_x #CreateTable\n  SELECT\n", ""},
      {"#T1\n  SELECT\n\n\n#T2\n  FROM\n\n\n#T1\n  WHERE\n", "This set of subtemplates already complete"},
      {"#T1\n  SELECT\n#T1:fyke\n  FROM\n", "A fyke partitioned template must have :fyke"},
      {"#T1:fyke\n  SELECT\n#T1:fyke\n  FROM\n", ""},
      {"#macro \"if\"\n  SELECT\n", "Macro name 'if' not allowed"},
      {"#macro \"a b\"\n  SELECT\n", "Macro name cannot contain embedded whitespace"},
      {"#macro \"a~b\"\n  SELECT\n", "Macro names cannot contain tildes (~)"},
      {"#right_margin 501\n", "Right margin must between 1 and 500 (the default is 80)\n"},
      {"#right_margin 0\n", "Right margin must between 1 and 500"},
      {"#right_margin 500\n", ""},
      {"#T1\n  \" \t \"\n", "Empty literal"},
      {"#T1\n  {SELECT?}*\n", "Loop contains empty paths"},
      {"#T1\n  SELECT*\n", ""},
      {"#T1\n  %undefinedmacro %\n",
       "Macro 'undefinedmacro' with signature  not (yet) defined:  do the macro parameter definitions start with $$ or $@ ?"},
      {"#macro \"m\" $@a $$b\n  $a\n\n\n#T1\n  %m {SELECT} \"x\"%\n", ""},
      {"#macro \"m\" $@a $$b\n  $a\n\n\n#T1\n  %m \"x\" {SELECT}%\n", "Macro 'm' with signature $@ not (yet) defined"},
      {"#macro \"m\" $@a\n  $a\n\n\n#T1\n  %m {SELECT?}%\n", "Macro subtemplate argument contains empty paths"},
      {"#T1\n  SELECT\n#end\n  this is ) not compiled (\n", ""},
  };
  for (const auto& c : cases) {
    // Templates, macros and messages collect in the formatter, so every case gets a new one;
    // otherwise an earlier T1 or m would affect the outcome.
    Formatter f;
    bool ok = f.CompileTemplateText(c.text);
    if (*c.message == 0) {
      // The test for an empty list guards the index: a compile can fail here without having left a
      // message to print.
      EXPECT_TRUE(ok) << c.text << (messages(f).empty() ? "" : messages(f)[0]);
    } else {
      EXPECT_FALSE(ok) << c.text;
      EXPECT_TRUE(has_message(f, c.message)) << c.text << (messages(f).empty() ? "(none)" : messages(f)[0]);
    }
  }
}

// Operator names are case sensitive: [UPPER] is refused here, while [upper] compiles in the tree
// test. An empty message in a case means that some error must exist but its wording isn't fixed.
TEST(TemplateCompiler, LexicalErrorsAndSyntaxErrorsFailTheLoad) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"#T1\n  [UPPER]SELECT\n", "Invalid operator or wrong argument list"},
      {"#lower\n", "Invalid template name: '#lower'"},
      {"#T1\n  %%\n", "Empty macro invocation"},
      {"#T1\n  SELECT /* open\n", "Unbalanced comment near end of data"},
      {"#T1\n  { SELECT\n", ""},
  };
  for (const auto& c : cases) {
    Formatter f;
    EXPECT_FALSE(f.CompileTemplateText(c.text)) << c.text;
    // The return value alone isn't enough: a failed load must also leave an error that callers can
    // fetch.
    EXPECT_NE(f.GetFirstError(), nullptr) << c.text;
    if (*c.message != 0) EXPECT_TRUE(has_message(f, c.message)) << c.text;
  }
}

// The trees show how tightly things bind. A suffix such as ? or * takes just the item before it,
// and a single path gets no TPL_Alternatives node. An operator such as [upper] encloses its
// operand, whereas the spacing operator [nl] stands beside it in the sequence. Limits given by
// [min 2][max 3] become siblings of the repeated item inside one TPL_Loop.
TEST(TemplateCompiler, TreesOfTemplateBodies) {
  const struct {
    const char* text;
    const char* tree;
  } cases[] = {
      {"#T1\n  SELECT\n", "TPL_Definition(#T1 TPL_Sequence(SELECT))"},
      {"#T1\n  SELECT|FROM\n", "TPL_Definition(#T1 TPL_Alternatives(TPL_Sequence(SELECT) | TPL_Sequence(FROM)))"},
      {"#T1\n  SELECT? FROM*\n",
       "TPL_Definition(#T1 TPL_Sequence(TPL_Optional(SELECT ?) TPL_ZeroOrMore(FROM *)))"},
      {"#T1\n  [upper]SELECT\n", "TPL_Definition(#T1 TPL_Sequence(TPL_Operated(TPL_Operators(TPL_Upper([upper])) SELECT)))"},
      {"#T1\n  {SELECT ~*}\n", "TPL_Definition(#T1 TPL_Sequence(TPL_Group({ TPL_Sequence(SELECT TPL_ZeroOrMore(~ *)) })))"},
      {"#T1\n  [nl]SELECT\n", "TPL_Definition(#T1 TPL_Sequence(TPL_SpacingOperator(TPL_Newline([nl])) SELECT))"},
      {"#T1\n  %if x {SELECT} else {FROM} endif%\n",
       "TPL_Definition(#T1 TPL_Sequence(TPL_If(%if x TPL_Then({ TPL_Branch(TPL_Sequence(SELECT)) }) "
       "TPL_Else(else { TPL_Branch(TPL_Sequence(FROM)) }) endif%)))"},
      {"#T1\n  [lm +2]SELECT\n",
       "TPL_Definition(#T1 TPL_Sequence(TPL_Operated(TPL_Operators(TPL_Lmargin([lm TPL_Expression(+ 2) ])) SELECT)))"},
      {"#T1\n  [min 2][max 3]SELECT+\n",
       "TPL_Definition(#T1 TPL_Sequence(TPL_Loop(TPL_Min([min TPL_Expression(2) ]) TPL_Max([max TPL_Expression(3) ]) "
       "TPL_OneOrMore(SELECT +))))"},
      {"#right_margin 80\n", "TPL_RightMargin(#right_margin 80)"},
  };
  for (const auto& c : cases) {
    Formatter f;
    ASSERT_TRUE(f.CompileTemplateText(c.text)) << c.text << (messages(f).empty() ? "" : messages(f)[0]);
    // A text holding nothing but #right_margin compiles without creating a template entry, so
    // index 0 would be out of range. The check makes sure that no other case takes this way out.
    if (f.m_templates.empty()) {
      EXPECT_STREQ(c.tree, "TPL_RightMargin(#right_margin 80)");
      continue;
    }
    EXPECT_EQ(shape(f.m_templates[0]->m_tree), c.tree) << c.text;
  }
}

// The bodies are written as macros because a macro can be compiled without being called, and its
// entry then stands alone in m_macros.
TEST(TemplateCompiler, PatternAttributesOfEntries) {
  const struct {
    const char* text;
    bool e;
    int n;
    int x;
  } cases[] = {
      {"#macro \"m\"\n  SELECT\n", false, 1, 1},
      {"#macro \"m\"\n  SELECT*\n", true, 0, 127},
      {"#macro \"m\"\n  SELECT FROM\n", false, 2, 2},
      {"#macro \"m\"\n  SELECT|FROM WHERE\n", false, 1, 2},
      {"#macro \"m\"\n  SELECT?\n", true, 0, 1},
      {"#macro \"m\"\n  ~+\n", false, 1, 127},
      {"#macro \"m\"\n  {}\n", true, 0, 0},
  };
  for (const auto& c : cases) {
    Formatter f;
    ASSERT_TRUE(f.CompileTemplateText(c.text)) << c.text;
    // This has to be an ASSERT, since the next line would read past the end of an empty list.
    ASSERT_EQ(f.m_macros.size(), 1u) << c.text;
    const TemplateEntry* e = f.m_macros[0];
    EXPECT_EQ(e->m_E, c.e) << c.text;
    EXPECT_EQ(e->m_N, c.n) << c.text;
    EXPECT_EQ(e->m_X, c.x) << c.text;
    // The stored name is the written one followed by a tilde, a character that macro names
    // themselves may not contain.
    EXPECT_STREQ(e->m_name, "m~");
  }
}

TEST(TemplateCompiler, TokenClassesOfIdentifiers) {
  // The name classes decide which definitions are accepted: a node kind is
  // a child template, an unknown capitalised name an alias, capitals a
  // keyword value, and small letters a plain identifier in a tag.
  Formatter f;
  ASSERT_TRUE(f.CompileTemplateText("#T1\n  CreateTable CreateTablex SELECT SELECTX <tag>SELECT</tag>\n"))
      << (messages(f).empty() ? "" : messages(f)[0]);
  // The definition holds its name first and the body last, as the expected trees above show, so
  // the last child is the sequence.
  const Node* seq = f.m_templates[0]->m_tree->GetLastChildNode();
  std::vector<unsigned int> kinds;
  // Leaves other than white space are collected, and nodes with children are passed over.
  for (const Node* c = seq->GetFirstChildNode(); c != nullptr; c = c->GetNextSibling())
    if (c->m_first != nullptr && c->GetFirstChildNode() == nullptr && c->m_first->m_id != 10252)
      kinds.push_back(c->m_first->m_id);
  // One added letter is enough to change the class: CreateTable and CreateTablex expect different
  // ids, and so do SELECT and SELECTX.
  std::vector<unsigned int> expected = {10246, 10247, 10249, 10250};
  ASSERT_GE(kinds.size(), 4u);
  // What the tag contributes is cut off here. The size is asserted first because resize would pad
  // a shorter list with zeros.
  kinds.resize(4);
  EXPECT_EQ(kinds, expected);
}

// The built-in template compiles without a message.
TEST(TemplateCompiler, BuiltInTemplateCompilesCleanly) {
  Formatter f;
  EXPECT_TRUE(f.CompileTemplateText(ZK7NS::BuiltinTemplateText()));
  // Comparing with an empty list, instead of testing for emptiness, makes gtest print the texts of
  // any messages that turn up.
  EXPECT_EQ(messages(f), std::vector<std::string>());
  // A text without any template could also compile without messages, so this check shows that
  // something was really defined.
  EXPECT_FALSE(f.m_templates.empty());
}

// The whole built-in template (its PostgreSQL and list parts joined before the
// main text) compiles without a message: a template defined in two parts would
// be refused and dropped.
TEST(TemplateCompiler, JoinedBuiltInTemplateCompilesCleanly) {
  Formatter f;
  EXPECT_TRUE(f.CompileTemplateText(ZK7NS::BuiltinTemplateTextJoined()));
  EXPECT_EQ(messages(f), std::vector<std::string>());
}

}  // namespace
