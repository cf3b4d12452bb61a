// Validation of parse-info trees against fixture catalogues, on a small
// element type with the operations the validation uses.
#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "xspecs/xspecs_validate.h"

namespace ZK7NS {
namespace {

// Attributes form a singly linked list through next. The int passed to GetName is ignored, here
// and in TElem, so a name is returned unchanged whatever form is asked for.
struct TAttr {
  std::string name, value;
  TAttr* next = nullptr;
  const char* GetName(int) const { return name.c_str(); }
  String GetValueAsString() const { return String(value.c_str()); }
  TAttr* GetNextAttribute() const { return next; }
};

struct TElem {
  unsigned int id = 1;
  std::string name;
  // Children and attributes are held by unique_ptr so that their addresses stay fixed when the
  // vectors grow. The raw next links and the pointers returned by add rely on that.
  std::vector<std::unique_ptr<TElem>> kids;
  std::vector<std::unique_ptr<TAttr>> attrs;
  TElem* next = nullptr;
  std::vector<std::string> messages;
  std::string ctx;

  TElem* add(const char* n, std::vector<std::pair<const char*, const char*>> as = {}) {
    kids.emplace_back(new TElem());
    TElem* k = kids.back().get();
    k->name = n;
    // The id sets TOKEN elements apart from the others, which keep id 1. The "fits" case depends
    // on it: its TOKEN child is not listed in the catalogue and the tree must still pass.
    if (k->name == "TOKEN") k->id = 400244;
    for (auto& a : as) k->attr(a.first, a.second);
    // Links the former last child to the new one. After X and then P are added, size is 2 and
    // kids[0]->next becomes P; a first child has no predecessor to link.
    if (kids.size() > 1) kids[kids.size() - 2]->next = k;
    return k;
  }
  void attr(const char* n, const char* v) {
    attrs.emplace_back(new TAttr{n, v});
    if (attrs.size() > 1) attrs[attrs.size() - 2]->next = attrs.back().get();
  }
  unsigned int GetID() const { return id; }
  const char* GetName(int) const { return name.c_str(); }
  TElem* GetFirstChildElement() const { return kids.empty() ? nullptr : kids[0].get(); }
  TElem* GetNextSiblingElement() const { return next; }
  TAttr* GetFirstAttribute() const { return attrs.empty() ? nullptr : attrs[0].get(); }
  // Each call appends one entry, so tests can count findings as well as read them. vsnprintf cuts
  // text longer than 8999 characters and still terminates it.
  void Msg(const char* fmt, ...) {
    char b[9000];
    va_list ap;
    va_start(ap, fmt);
    vsnprintf(b, sizeof b, fmt, ap);
    va_end(ap);
    messages.push_back(b);
  }
  // Unlike Msg, this gathers all calls into one string, with a line end between the parts but none
  // before the first.
  void Ctx(const char* fmt, ...) {
    char b[2000];
    va_list ap;
    va_start(ap, fmt);
    vsnprintf(b, sizeof b, fmt, ap);
    va_end(ap);
    if (!ctx.empty()) ctx += "\n";
    ctx += b;
  }
  void ClearMessages() { messages.clear(); }
  void ClearCtx() { ctx.clear(); }
};

// Owns an engine loaded with one catalogue text. scope is declared after e because it takes the
// engine's address: it is built before the constructor body parses, and destroyed before the
// engine.
struct Fixture {
  XSpecsEngine e;
  XSpecsEngine::Scope scope;
  explicit Fixture(const char* text) : scope(&e) {
    // Whatever ParseText prints is captured and dropped, which keeps it out of the test log. The
    // capture has to be ended by GetCapturedStdout before another one can start.
    testing::internal::CaptureStdout();
    e.ParseText(text);
    testing::internal::GetCapturedStdout();
    e.AfterParse();
    // The selected language and version match the 10 and 32 that validate passes; a test that
    // changes one has to change the other too.
    e.m_language = 10;
    e.m_version = 32;
  }
  bool validate(TElem* root) {
    XSpecsValidation<TElem, TAttr> v(&e);
    return v.Validate(root, 10, 32);
  }
};

const char* kCat =
    "E: R\n"
    "A: kind #1\n"
    "V: \"a\"\n"
    "V: \"b\"\n"
    "CE: X ... #1\n"
    "CE: Y ... #0-N\n"
    "CG: =1\n"
    "CCE: P ...\n"
    "CCE: Q ...\n"
    "E: X\nA: v\nV: integer\n"
    "E: Y\nA: v\nV: string\n"
    "E: P\nA: v\nV: string\n"
    "E: Q\nA: v\nV: string\n";

TEST(XSpecsValidation, FindingsOfTheReportPass) {
  struct Case {
    const char* what;
    std::function<void(TElem&)> build;
    bool ok;
    const char* message;  // on the element named by where, "" for none
    const char* where;
  } cases[] = {
      {"fits", [](TElem& r) { r.attr("kind", "a"); r.add("X", {{"v", "1"}}); r.add("P", {{"v", "x"}}); r.add("TOKEN"); },
       true, "", "R"},
      {"missing attribute", [](TElem& r) { r.add("X"); r.add("P"); }, false,
       "attribute 'kind' missing in deepest definition with errors (line 1)", "R"},
      {"twice", [](TElem& r) { r.attr("kind", "a"); r.attr("kind", "b"); r.add("X"); r.add("P"); }, false,
       "attribute 'kind' occurs more than once in deepest definition with errors (line 1)", "R"},
      {"bad value", [](TElem& r) { r.attr("kind", "c"); r.add("X"); r.add("P"); }, false,
       "value 'c' for attribute 'kind' invalid in deepest definition with errors (line 1)", "R"},
      {"unknown attribute", [](TElem& r) { r.attr("kind", "a"); r.attr("zz", "1"); r.add("X"); r.add("P"); }, false,
       "attribute 'zz' not found in catalog", "R"},
      {"unlisted child", [](TElem& r) { r.attr("kind", "a"); r.add("X"); r.add("P"); r.add("Z"); }, false,
       "element 'Z' occurs 1 times too often", "R"},
      {"missing child", [](TElem& r) { r.attr("kind", "a"); r.add("P"); }, false, "element 'X' occurs 1 times too less",
       "R"},
      {"both group members", [](TElem& r) { r.attr("kind", "a"); r.add("X"); r.add("P"); r.add("Q"); }, false,
       "\nelement 'Q' occurs 1 times too often\n -OR-\nelement 'P' occurs 1 times too often", "R"},
      {"deep finding", [](TElem& r) { r.attr("kind", "a"); r.add("X", {{"v", "x"}}); r.add("P"); }, false,
       "value 'x' for attribute 'v' invalid in deepest definition with errors (line 10)", "X"},
  };
  for (const Case& c : cases) {
    // A new engine and tree per case, so no messages or derived data carry over from the previous
    // row.
    Fixture f(kCat);
    TElem root;
    root.name = "R";
    c.build(root);
    EXPECT_EQ(f.validate(&root), c.ok) << c.what;
    // The root is the default target. "R" matches no child's name and leaves it there, while "X"
    // in the deep case moves it to that child.
    TElem* at = &root;
    for (auto& k : root.kids)
      if (k->name == c.where) at = k.get();
    if (*c.message == 0) {
      EXPECT_TRUE(at->messages.empty()) << c.what << ": " << at->messages[0];
    } else {
      bool found = false;
      // A substring match on any of the element's messages is enough, since the table gives just
      // the telling part of the text.
      for (auto& m : at->messages) found = found || m.find(c.message) != std::string::npos;
      EXPECT_TRUE(found) << c.what << ": " << (at->messages.empty() ? "(none)" : at->messages[0]);
    }
  }
}

TEST(XSpecsValidation, UnknownRootFailsSilently) {
  Fixture f(kCat);
  TElem root;
  root.name = "NOPE";
  root.add("X");
  // The result is the sole sign of failure here: neither the root nor its child may receive a
  // message.
  EXPECT_FALSE(f.validate(&root));
  EXPECT_TRUE(root.messages.empty());
  EXPECT_TRUE(root.kids[0]->messages.empty());
}

TEST(XSpecsValidation, DuplicateValidDefinitions) {
  Fixture f("E: R\nCE: X ...\nE: X\nA: v\nV: string\nE: X\nA: v\nV: string\n");
  TElem root;
  root.name = "R";
  root.add("X", {{"v", "s"}});
  EXPECT_TRUE(f.validate(&root));
  ASSERT_EQ(root.kids[0]->messages.size(), 2u);
  EXPECT_EQ(root.kids[0]->messages[0], "Duplicate valid definition #2, line 6");
  EXPECT_EQ(root.kids[0]->messages[1], "First valid definition #1, line 3");
}

// A child the definition does not list fails the parent's own check, which
// the report pass writes on the parent.
TEST(XSpecsValidation, UnlistedChildIsReportedOnItsParent) {
  // W has a definition of its own that its attribute satisfies, so the finding comes from R's
  // child list. The exact comparison below also pins that the absent X, listed without a count,
  // goes unmentioned.
  Fixture f("E: R\nCE: X ...\nE: X\nA: v\nV: string\nE: W\nA: v\nV: string\n");
  TElem root;
  root.name = "R";
  root.add("W", {{"v", "s"}});
  EXPECT_FALSE(f.validate(&root));
  ASSERT_EQ(root.messages.size(), 1u);
  EXPECT_EQ(root.messages[0], "\nelement 'W' occurs 1 times too often");
}

TEST(XSpecsValidation, UsedDefinitionsAreMarked) {
  // The usage marks are reset through a static call, not through the fixture's engine, so marks
  // left by earlier tests must be cleared before this validation adds its own.
  XSpecsPropertySet::ResetUsedPairs();
  Fixture f(kCat);
  TElem root;
  root.name = "R";
  root.attr("kind", "a");
  root.add("X", {{"v", "1"}});
  root.add("P", {{"v", "x"}});
  ASSERT_TRUE(f.validate(&root));
  String used = f.e.GetDefinitionUsage(true, 10, 32);
  // The number in parentheses is the definition's catalogue line. Q must be absent from the
  // listing because the tree uses the other member of the group, P.
  EXPECT_NE(used.Find("32+ /R (1)"), -1) << used.data();
  EXPECT_NE(used.Find("32+ /R/kind/\"a\" (3)"), -1) << used.data();
  EXPECT_NE(used.Find("32+ /X (10)"), -1) << used.data();
  EXPECT_EQ(used.Find("/Q"), -1) << used.data();
  XSpecsPropertySet::ResetUsedPairs();
}

// The engine keeps what validations derive from the catalogue (expansions,
// plans) per language and version: going back and forth between versions
// gives each version its own result, and the kept plans give the same result
// as the first validation of a version.
TEST(XSpecsValidation, KeptPlansFollowTheSelectedVersion) {
  // Y is listed for version 33, so the same tree fails under 32 and passes under 33.
  Fixture f("E: R\nCE: X ... #0-N\nCE: Y ... 33\nE: X\nA: v\nV: string\nE: Y\nA: v\nV: string\n");
  TElem root;
  root.name = "R";
  root.add("X", {{"v", "s"}});
  root.add("Y", {{"v", "s"}});
  const struct {
    int version;
    bool ok;
  } steps[] = {{32, false}, {33, true}, {32, false}, {33, true}, {32, false}};
  for (const auto& s : steps) {
    // The engine's selected version and the argument to Validate have to move together at each
    // step.
    f.e.m_version = s.version;
    XSpecsValidation<TElem, TAttr> v(&f.e);
    EXPECT_EQ(v.Validate(&root, 10, static_cast<unsigned int>(s.version)), s.ok) << "version " << s.version;
    // The test never clears the messages itself, so a passing step after a failing one also
    // requires validation to remove the old findings from the root.
    EXPECT_EQ(root.messages.empty(), s.ok) << "version " << s.version;
  }
}

// Validations that alternate between the languages with parse info under
// every parse-info version (a host with several lists, a fuzz run) find the
// plans of each setting kept, not rebuilt after a few other settings.
TEST(XSpecsValidation, PlansOfEveryLanguageAndVersionAreKept) {
  Fixture f(kCat);
  // Ten languages with four versions each give 40 settings, whose plans must all be held at once.
  const unsigned int languages[] = {10, 11, 12, 20, 30, 40, 41, 50, 60, 70};
  std::vector<XSpecsValidationPlans*> first;
  for (int round = 0; round < 2; ++round) {
    std::size_t i = 0;
    for (unsigned int language : languages)
      for (int version = 30; version <= 33; ++version, ++i) {
        f.e.m_language = language;
        f.e.m_version = version;
        // Plans are compared by address. Both rounds visit the settings in the same order, so i
        // names the same pair each time: language 11 with version 30 is index 4.
        XSpecsValidationPlans* plans = &f.e.ValidationPlans();
        if (round == 0)
          first.push_back(plans);
        else
          EXPECT_EQ(first[i], plans) << "language " << language << ", version " << version;
      }
  }
}

TEST(XSpecsValidation, DeepTreesAreBoundedNotRecursedWithoutLimit) {
  Fixture f("E: N\nCE: N ... #0-N\nA: v\nV: string\n");
  TElem root;
  root.name = "N";
  TElem* at = &root;
  // at moves down to the node just added, which makes one chain 1000 levels below the root instead
  // of 1000 siblings.
  for (int i = 0; i < 1000; ++i) at = at->add("N");
  EXPECT_FALSE(f.validate(&root));
}

}  // namespace
}  // namespace ZK7NS

#include <thread>

namespace ZK7NS {
namespace {

// A documentation print and validations on other threads share the
// engine's selected language and version: the print lock keeps each one's
// settings for the length of its work.
TEST(XSpecsValidation, PrintAndValidationDoNotMixTheirSettings) {
  XSpecsEngine* e = XSpecsEngine::Instance();
  // A plain bool is enough: the printer thread alone writes it, and the main thread reads it after
  // join.
  bool mixed = false;
  std::thread printer([&] {
    for (int i = 0; i < 20; ++i) {
      // The lock spans both calls, because the text printed depends on the parameters set just
      // before it.
      ZK7NSRK::pispecs_prt_lock_print.lock();
      e->SetParameters("tsql 33");
      String text = e->PrintText();
      ZK7NSRK::pispecs_prt_lock_print.unlock();
      // rfind with position 0 tests for a prefix: the text must begin with the language and
      // version this thread selected.
      if (std::string(text.data()).rfind("TSQL 33", 0) != 0) mixed = true;
    }
  });
  std::thread validator([&] {
    for (int i = 0; i < 20; ++i) {
      TElem root;
      root.name = "CHUNK";
      // The result is not checked. The call is there to work with language 10 and version 32 while
      // the printer wants version 33.
      XSpecsValidateTree<TElem, TAttr>(&root, 10, 32);
    }
  });
  printer.join();
  validator.join();
  EXPECT_FALSE(mixed);
  // The shared engine may be released only after both threads have been joined, since both use it.
  XSpecsEngine::Release();
}

}  // namespace
}  // namespace ZK7NS
