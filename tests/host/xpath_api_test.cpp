// XPath through the entry points: compiling expressions into objects
// (messages, counts, refusals, limits), evaluating them over an Oracle
// chunk's parse info (values, paths, axes, predicates, errors) and over
// RMAN, Netezza, T-SQL, Azure, Sybase and network-names chunks, and the life of
// iterators and their items.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "host/host_harness.h"
#include "host/realistic_scripts.h"
#include "host/wide_text.h"
#include "rusk/tempdir.h"

namespace {

using zk7host::EntryPoints;
using zk7host::ProcFn;

// Sends XPath expressions through the numbered entry points and compares items, messages and
// counts with fixed answers. The test bodies run in a child of the harness, and mismatches are
// counted here, in the counter whose address the harness receives. Script holds the shell, list
// and first chunk of one text and hands out iterators: 5196 makes one, 5197 starts it, 5198 moves
// on and 5194 ends it. A parse-info version has to be set before an iterator is asked for, and
// lists are deleted before their shell. Other tests compile expressions into an object with 5901
// and 5903, and 5086 then makes iterators of it over a chunk.
int g_fail = 0;
// Prints the source text of both sides instead of their values, so it takes any types that can be
// compared, also those without a str() overload. It does not leave the test: the lines after a
// mismatch still run.
#define CHILD_EQ(got, want)                                                                              \
  do {                                                                                                   \
    if (!((got) == (want))) {                                                                            \
      fprintf(stderr, "%s:%d: %s differs from %s\n", __FILE__, __LINE__, #got, #want);                   \
      ++g_fail;                                                                                          \
    }                                                                                                    \
  } while (0)
// On a mismatch got and want are evaluated a second time for the printout, so a library call
// written as got is then made twice. what has to be a C string, and both sides need a str()
// overload.
#define CHILD_EQ_AT(got, want, what)                                                                     \
  do {                                                                                                   \
    if (!((got) == (want))) {                                                                            \
      fprintf(stderr, "%s:%d: [%s] got '%s' want '%s'\n", __FILE__, __LINE__, (what), str(got).c_str(),  \
              str(want).c_str());                                                                        \
      ++g_fail;                                                                                          \
    }                                                                                                    \
  } while (0)

// One overload for each type CHILD_EQ_AT is given. Without the one for bool, a truth value would
// be promoted to int and printed as 1 or 0.
std::string str(const std::string& s) { return s; }
std::string str(long v) { return std::to_string(v); }
std::string str(int v) { return std::to_string(v); }
std::string str(bool v) { return v ? "true" : "false"; }

int quiet(const void*, const void*, unsigned int) { return 6; }

void in_child(const std::function<void(const EntryPoints&)>& body) {
  zk7host::in_fresh_library(
      [&](const EntryPoints& e) {
        // Registered before the body runs, so the callback is in place for each call the body
        // makes.
        e.p8(5046, nullptr, reinterpret_cast<long>(&quiet), 0);
        body(e);
      },
      &g_fail);
}

// Width 0 reads 8-bit text. A result of 0 or -1 becomes "<null>", so a check that wants "" also
// demands that the library gave a text and not a null pointer.
std::string text_of(long r, int width = 0) { return zk7host::text_in_width(r, width); }
using zk7host::Arg;

// Passes on the pointer alone, so the text has to live at least as long as the call that receives
// it.
long s8(const char* t) { return reinterpret_cast<long>(t); }

// A script (Oracle unless told) with parse-info version 32 on its first chunk.
struct Script {
  ProcFn p;
  void* shell;
  // May be exchanged by a test: the runtime-checker test deletes it and puts a new list here, and
  // the destructor then deletes that one.
  void* list;
  void* chunk;
  Script(ProcFn proc, const char* text, long language = 10, long flags = 0) : p(proc) {
    shell = reinterpret_cast<void*>(p(5005, nullptr, language, 0));
    list = reinterpret_cast<void*>(p(5117, shell, reinterpret_cast<long>(text), 0));
    if (flags != 0) p(5262, list, flags, 0);
    chunk = reinterpret_cast<void*>(p(5201, list, 0, 0));
    // Iterators depend on this call: without a version 5196 answers 0, as
    // IteratorsNeedAParseInfoVersion shows. Only the first chunk gets it here.
    p(5312, chunk, 32, 0);
  }
  ~Script() {
    p(5202, list, 0, 0);
    p(5101, shell, 0, 0);
  }
  // Gives null when the library answers 0. items() and first_message() test for that and end the
  // iterator themselves; a test that calls iter() directly has to look after both.
  void* iter(const char* expr) { return reinterpret_cast<void*>(p(5196, chunk, s8(expr), 0)); }
  // Every item of an expression as "value" (atomic) or "NAME" (nodes).
  std::vector<std::string> items(const char* expr) {
    std::vector<std::string> out;
    void* it = iter(expr);
    if (it == nullptr) return {"<no iterator>"};
    // Messages are not read here, so an expression that stops with an error looks the same as one
    // that has no items. Tests of errors use first_message() or their own loop.
    for (long i = p(5197, it, 0, 0); i != 0; i = p(5198, it, 0, 0)) {
      long type = p(5520, reinterpret_cast<void*>(i), 0, 0);
      // Nodes are read by name, because 5521 answers 0 for an atomic value. Attributes are nodes
      // too, so "//QNAME/@value" gives "value" for each of them and not the value it holds; tests
      // that need the value compare it inside the expression.
      if (type == 11 || type == 12)
        out.push_back(text_of(p(5521, reinterpret_cast<void*>(i), 0, 0)));
      else
        out.push_back(text_of(p(5523, reinterpret_cast<void*>(i), 0, 0)));
    }
    p(5194, it, 0, 0);
    return out;
  }
  // The text of the first iterator message after the first item request.
  std::string first_message(const char* expr) {
    void* it = iter(expr);
    if (it == nullptr) return "<no iterator>";
    // Evaluation errors are listed by the request for an item, so one has to be made before the
    // messages are read.
    p(5197, it, 0, 0);
    long m = p(5207, it, 0, 0);
    std::string t = m != 0 ? text_of(p(5402, reinterpret_cast<void*>(m), 0, 0)) : "";
    p(5194, it, 0, 0);
    return t;
  }
};

// Items become one comma-separated text: "1", "x" and "true" give "1,x,true". No items give "",
// and an empty first item leaves no comma behind.
std::string join(const std::vector<std::string>& v) {
  std::string out;
  for (const std::string& s : v) out += (out.empty() ? "" : ",") + s;
  return out;
}

// Compiles each expression into a fresh object and checks four things: the answer of 5903, the
// error flag of 5906, the first message and the message count of 5905. A message does not always
// mean refusal: "fn:count(a)" compiles, has no error flag and still carries a note about its
// prefix.
TEST(XPathApi, CompileResultsAndMessages) {
  struct Case {
    const char* expr;
    // The answers wanted from 5903 and 5906. In this table they are opposites: an expression
    // either compiles or has an error.
    long compiled, has_error;
    const char* message_part;  // in the first message; "" for none
  } cases[] = {
      {"//SELECT", 1, 0, ""},
      {"", 1, 0, ""},
      {"  (: only a comment :) ", 1, 0, ""},
      {"//SELECT[", 0, 1, "<<Identifier>>"},
      {"fn:count(a)", 1, 0, "Namespace prefix not supported"},
      {"a | b", 0, 1, "Union operator not supported. Please work around using the comma operator (nonsorting)."},
      {"a union b", 0, 1, "Union operator not supported."},
      {"a intersect b", 0, 1, "INTERSECT operator not supported."},
      {"a except b", 0, 1, "EXCEPT operator not supported."},
      {"if (a) then b else c", 0, 1, "IF expressions not supported."},
      {"for $x in a return $x", 0, 1, "FOR expressions not supported."},
      {"some $x in a satisfies $x", 0, 1, "SOME expressions not supported."},
      {"every $x in a satisfies $x", 0, 1, "EVERY expressions not supported."},
      {"comment()", 0, 1, "Comment nodes not supported"},
      {"processing-instruction()", 0, 1, "Processing instructions not supported"},
      {"(: open", 0, 1, "Unbalanced comment in the expression"},
      {"'abc", 0, 1, "Unbalanced string literal near end of chunk"},
      {"a = b = c", 0, 1, ""},
      {"*", 0, 1, ""},
      {"a[*]", 0, 1, "Invalid identifier: *"},
      {"count(*)", 0, 1, "Invalid identifier: *"},
      {"$x/a", 0, 1, ""},
      {"a/$x", 1, 0, ""},
      {"x[1][2][3][4][5][6][7][8][9]", 1, 0, ""},
      {"x[1][2][3][4][5][6][7][8][9][10]", 0, 1, "No more than 9 predicates are supported."},
      {"namespace::a", 1, 0, "Namespace axis not supported"},
      {"AND", 1, 0, ""},
  };
  in_child([&](const EntryPoints& e) {
    ProcFn p = e.p8;
    void* shell = reinterpret_cast<void*>(p(5005, nullptr, 10, 0));
    for (const Case& c : cases) {
      void* o = reinterpret_cast<void*>(p(5901, shell, 0, 0));
      CHILD_EQ_AT(p(5903, o, s8(c.expr), 7), c.compiled, c.expr);
      CHILD_EQ_AT(p(5906, o, 0, 0), c.has_error, c.expr);
      long m = p(5902, o, 0, 0);
      std::string text = m != 0 ? text_of(p(5402, reinterpret_cast<void*>(m), 0, 0)) : "";
      // An empty message_part means two things. For an expression that compiles there must be no
      // message at all; for a refused one, such as "a = b = c", there must be at least one, whose
      // text is left open.
      if (c.message_part[0] != 0)
        CHILD_EQ_AT(text.find(c.message_part) != std::string::npos, true, c.expr);
      else if (c.compiled == 1)
        CHILD_EQ_AT(p(5905, o, 0, 0), 0L, c.expr);
      else
        CHILD_EQ_AT(p(5905, o, 0, 0) >= 1, true, c.expr);
      // The object goes after each case, so messages and expressions of one case cannot show up in
      // the next.
      p(5193, o, 0, 0);
    }
    p(5101, shell, 0, 0);
  });
}

TEST(XPathApi, MessageTextsAndLocations) {
  in_child([](const EntryPoints& e) {
    ProcFn p = e.p8;
    void* shell = reinterpret_cast<void*>(p(5005, nullptr, 10, 0));
    void* o = reinterpret_cast<void*>(p(5901, shell, 0, 0));
    // The name of 70 letters is over the limit for a token. The message quotes its first 65
    // letters and marks the cut with "...".
    std::string name70(70, 'n');
    CHILD_EQ(p(5903, o, s8(name70.c_str()), 0), 0L);
    void* m = reinterpret_cast<void*>(p(5902, o, 0, 0));
    std::string want = "Token too long: '" + std::string(65, 'n') + "...'";
    CHILD_EQ(text_of(p(5402, m, 0, 0)).find(want) != std::string::npos, true);
    CHILD_EQ(p(5905, o, 0, 0), 1L);
    // After a failed and a successful compilation the messages are the latest's.
    CHILD_EQ(p(5903, o, s8("//SELECT"), 0), 1L);
    CHILD_EQ(p(5905, o, 0, 0), 0L);
    CHILD_EQ(p(5902, o, 0, 0), 0L);
    p(5193, o, 0, 0);
    p(5101, shell, 0, 0);
  });
}

// Pins the values of expressions, edge cases first of all. A second predicate counts within what
// the first one left: in "(1 to 9)[position() gt 3][position() = last() - 1]" six items, 4 to 9,
// remain, and the fifth is 8. An integer result beyond int turns into a decimal, so 2147483647 + 1
// prints as "2147483648.000000". "(1, 2) != (1, 2)" is true because one differing pair, 1 and 2,
// is enough. Strings compare without regard to case.
TEST(XPathApi, ValuesOfExpressions) {
  struct Case {
    const char* expr;
    // The items as join() writes them; "" when the expression yields none, as for the descending
    // range "3 to 1".
    const char* items;
  } cases[] = {
      {"1 to 3", "1,2,3"},
      {"3 to 1", ""},
      {"3 to 3", "3"},
      {"(1 to 5)[last()]", "5"},
      {"(1 to 5)[2]", "2"},
      {"(1 to 5)[position() gt 3]", "4,5"},
      // last() is counted once per pass and predicate, not once per item.
      {"(1 to 300000)[position() = last()]", "300000"},
      {"(1 to 88885)[last(.)]", "88885"},
      {"(1 to 9)[position() gt 3][position() = last() - 1]", "8"},
      {"(1 to 9)[position() lt last()][last()]", "8"},
      {"count((1 to 4)[position() = (1 to 4)[last()]])", "1"},
      {"(1 to 5)[. = 3]", ""},
      {"1 + 2", "3"},
      {"-1", "-1"},
      {"7 - 2 * 3", "1"},
      {"7 idiv 2", "3"},
      {"7 mod 2", "1"},
      {"1 div 2", "0.500000"},
      {"2147483647 + 1", "2147483648.000000"},
      // Ranges and integer literals at the int limits.
      {"2147483646 to 2147483647", "2147483646,2147483647"},
      {"count(2147483647 to 2147483647)", "1"},
      {"-2147483647 - 1 to -2147483647", "-2147483648,-2147483647"},
      {"(1 to 3)[position() = 2147483647 + 1]", ""},
      {"4294967297", "4294967297.000000"},
      {"count(1 to 3000000)", "3000000"},
      {"(1 to 500000)[last()]", "500000"},
      {"(1, 2) = (2, 3)", "true"},
      {"(1, 2) != (1, 2)", "true"},
      {"(1, 2) = (2 to 3)", "true"},
      {"'abc' = 'ABC'", "true"},
      {"'a' lt 'B'", "true"},
      {"() eq 1", ""},
      {"not(())", "true"},
      {"not(0)", "true"},
      {"not('')", "true"},
      {"not((0, 1))", "true"},
      {"true() and false()", "false"},
      {"true() or false()", "true"},
      {"'it''s'", "it's"},
      {"count(1 to 10)", "10"},
      {"count((1, 2), 3)", "2"},
      {"unknown(1)", ""},
      {"name()", "XPATH_DOCUMENT__PSEUDO"},
      {"1.5", "1.500000"},
      {"1, 'x', true()", "1,x,true"},
  };
  in_child([&](const EntryPoints& e) {
    Script s(e.p8, "select a from t where b = 1;");
    // Every expression gets an iterator of its own over the one chunk, so no position is carried
    // from case to case.
    for (const Case& c : cases) CHILD_EQ_AT(join(s.items(c.expr)), std::string(c.items), c.expr);
  });
}

// eq, ne and their like want a single item on each side, so "1 eq (1, 2)" gives XPTY0004. A number
// against a string or a truth value gives FORG0001 with both kinds of operator, as literals are
// not converted to each other.
TEST(XPathApi, EvaluationErrors) {
  struct Case {
    const char* expr;
    const char* code;
  } cases[] = {
      {"1 eq (1, 2)", "XPTY0004"}, {"1 = '1'", "FORG0001"},  {"1 eq '1'", "FORG0001"},
      {"(1, 2) ne 1", "XPTY0004"}, {"1 != '1'", "FORG0001"}, {"'1' le 1", "FORG0001"},
      {"true() >= 1", "FORG0001"}, {"1 gt true()", "FORG0001"},
      {"1.5 to 3", "FORG0006"},    {"count()", "too many/few arguments"},
      {"1 idiv 0", "FOAR0001"},
  };
  in_child([&](const EntryPoints& e) {
    Script s(e.p8, "select a from t;");
    for (const Case& c : cases) {
      std::string m = s.first_message(c.expr);
      // Looks for the code at the end of the message. The length is tested first, because the
      // unsigned subtraction would wrap for a message shorter than the code, the empty one
      // included.
      CHILD_EQ_AT(m.size() >= strlen(c.code) && m.compare(m.size() - strlen(c.code), strlen(c.code), c.code) == 0,
                  true, c.expr);
      CHILD_EQ_AT(m.compare(0, 7, "ERROR: ") == 0, true, c.expr);
    }
  });
}

// General comparisons convert the text of an attribute or element to the
// other operand's type: a text attribute "true" equals true(), "yes" cannot
// be read as a truth value (FORG0001, and that pair compares false); an
// integer attribute compares as an integer. Value comparisons do not convert.
TEST(XPathApi, ComparisonsWithAttributesAndElements) {
  struct Case {
    const char* expr;
    const char* items;
    const char* errors;  // per step with messages: the first one's code * their number
  } cases[] = {
      {"//IDENTIFIER[@value = true()]", "IDENTIFIER", "FORG0001*1"},
      {"//IDENTIFIER[true() = @value]", "IDENTIFIER", "FORG0001*1"},
      {"//IDENTIFIER[@value != false()]", "IDENTIFIER", "FORG0001*1"},
      {"//IDENTIFIER[@value eq true()]", "", "FORG0001*1"},
      {"//IDENTIFIER[@value = 'TRUE']", "IDENTIFIER", ""},
      {"//QNAME[@value = 5]", "", "FORG0001*1"},
      {"//QNAME[@value > 5.5]", "", "FORG0001*1"},
      {"//LITERAL[@value = 1]", "LITERAL", ""},
      {"//LITERAL[1.0 = @value]", "LITERAL", ""},
      {"//LITERAL[@value eq 1]", "", "FORG0001*1"},
      {"//IDENTIFIER[@col = 8]/@value", "value", ""},
      // Against a string the integer attribute compares as text: '8' > '13'.
      {"//IDENTIFIER[@col > 13]/@col", "col,col", ""},
      {"//IDENTIFIER[@col > '13']/@col", "col,col,col", ""},
      // An element without text reads as the number 0 and as false.
      {"count(//IDENTIFIER[. = 0])", "3", ""},
      {"count(//IDENTIFIER[. = false()])", "3", ""},
  };
  in_child([&](const EntryPoints& e) {
    // The three identifiers start at columns 8, 14 and 26, and the cases on @col rest on that. As
    // numbers only 14 and 26 are above 13, which gives two items; as texts '8', '14' and '26' all
    // sort after '13', which gives three. Changing the statement moves the columns and the
    // results.
    Script s(e.p8, "select true, yes, 1 from t;");
    for (const Case& c : cases) {
      std::vector<std::string> items, errors;
      void* it = s.iter(c.expr);
      // Has no end condition in its head, because the request that returns 0 can still bring
      // messages. For "//IDENTIFIER[@value = true()]" the first request gives the item without a
      // message, and the second gives FORG0001 and no item.
      for (long i = s.p(5197, it, 0, 0);; i = s.p(5198, it, 0, 0)) {
        if (long m = s.p(5207, it, 0, 0)) {
          std::string t = text_of(s.p(5402, reinterpret_cast<void*>(m), 0, 0));
          // The code is the last word of the message. The number behind the "*" is how many
          // messages this one request listed.
          errors.push_back(t.substr(t.rfind(' ') + 1) + "*" + std::to_string(s.p(5907, it, 0, 0)));
        }
        if (i == 0) break;
        long type = s.p(5520, reinterpret_cast<void*>(i), 0, 0);
        items.push_back(text_of(s.p(type == 11 || type == 12 ? 5521 : 5523, reinterpret_cast<void*>(i), 0, 0)));
      }
      s.p(5194, it, 0, 0);
      CHILD_EQ_AT(join(items), std::string(c.items), c.expr);
      CHILD_EQ_AT(join(errors), std::string(c.errors), c.expr);
    }
  });
}

// Short expressions that ask for billions of steps stop at the evaluation's
// work bound with one error and no items, instead of running for minutes or
// exhausting memory.
TEST(XPathApi, RunawayEvaluationsStopAtTheWorkBound) {
  const char* const cases[] = {
      "count(1 to 999999999)",
      "/(1 to 408940895)[last(.)]",
      "(1 to 99999) = (100000 to 199999)",
      "count((1 to 99999999)[1])",
      "//*[//*[//*[//*[//*[//x]]]]]",
      "count(//*/(1 to 99999999))",
      "(1 to 9999)[(1 to 9999)[. = 9999]]",
  };
  // 5,000,000 and 400 for each of the chunk's eight tokens (the terminator
  // is none).
  const std::string want = "Evaluation too large: more than 5003200 items and steps";
  in_child([&](const EntryPoints& e) {
    // The expected text holds a number worked out from this statement's eight tokens, so another
    // statement needs another number in want.
    Script s(e.p8, "select a from t where b = 1;");
    for (const char* expr : cases) {
      void* it = s.iter(expr);
      CHILD_EQ_AT(s.p(5197, it, 0, 0), 0L, expr);
      // Exactly one message, however many steps had been taken before the bound stopped the
      // evaluation.
      CHILD_EQ_AT(s.p(5907, it, 0, 0), 1L, expr);
      long m = s.p(5207, it, 0, 0);
      std::string text = m != 0 ? text_of(s.p(5402, reinterpret_cast<void*>(m), 0, 0)) : "";
      CHILD_EQ_AT(text.compare(0, 7, "ERROR: ") == 0 && text.find(want) != std::string::npos, true, expr);
      s.p(5194, it, 0, 0);
    }
    // The bound is per expression: the next expression of an object runs.
    void* o = reinterpret_cast<void*>(s.p(5901, s.shell, 0, 0));
    // Numbers 1 and 2 tell the two expressions of the object apart. The first one exceeds the
    // bound and the second is small, so an item can come only from the second.
    s.p(5903, o, s8("count(1 to 999999999)"), 1);
    s.p(5903, o, s8("count(1 to 3)"), 2);
    void* it = reinterpret_cast<void*>(s.p(5086, s.chunk, reinterpret_cast<long>(o), 0));
    // The first expression yields nothing, so the very first request already returns the 3 of the
    // second one. 5199 answers 1 all the same, as the first expression did fail.
    long item = s.p(5197, it, 0, 0);
    CHILD_EQ(item != 0 && text_of(s.p(5523, reinterpret_cast<void*>(item), 0, 0)) == "3", true);
    CHILD_EQ(s.p(5199, it, 0, 0), 1L);
    CHILD_EQ(s.p(5198, it, 0, 0), 0L);
    s.p(5193, o, 0, 0);
  });
}

// The bound grows with the chunk: a long chunk's parse info is walked whole
// several times over without reaching it.
TEST(XPathApi, TheWorkBoundGrowsWithTheChunk) {
  // The script has 60,000 names and 59,999 commas, and with "select", "from" and "t" that makes
  // 120,002 tokens. At 400 each, on top of 5,000,000, the bound becomes 53,000,800, the number
  // expected in the last message.
  in_child([](const EntryPoints& e) {
    std::string text = "select a0";
    for (int i = 1; i < 60000; ++i) text += ", a" + std::to_string(i);
    text += " from t;";  // 120,002 tokens besides the terminator
    Script s(e.p8, text.c_str());
    // Each walk visits all elements and gives one truth value, so the result stays short while the
    // work grows with the chunk.
    const char* const walks[] = {"count(//*) > 0", "count(//*[@*]) > 0", "count(//*/@*) > 0",
                                 "count(//*[name() = 'QNAME']) > 0"};
    for (const char* expr : walks) {
      void* it = s.iter(expr);
      long item = s.p(5197, it, 0, 0);
      CHILD_EQ_AT(item != 0 && text_of(s.p(5523, reinterpret_cast<void*>(item), 0, 0)) == "true", true, expr);
      // No message at all: the walk ended on its own and not at the bound.
      CHILD_EQ_AT(s.p(5907, it, 0, 0), 0L, expr);
      s.p(5194, it, 0, 0);
    }
    void* it = s.iter("count(1 to 999999999)");
    CHILD_EQ(s.p(5197, it, 0, 0), 0L);
    long m = s.p(5207, it, 0, 0);
    std::string got = m != 0 ? text_of(s.p(5402, reinterpret_cast<void*>(m), 0, 0)) : "";
    CHILD_EQ(got.find("more than 53000800 items and steps") != std::string::npos, true);
    s.p(5194, it, 0, 0);
  });
}

// An error met again for every item tried is listed once per request (per
// place in the expression), not once per item.
TEST(XPathApi, RepeatedErrorsAreListedOnce) {
  // The last case fails at two places, once on each side of "or", and so lists two messages. The
  // 99,999 failing comparisons of the second case share one place and leave one.
  struct Case {
    const char* expr;
    long messages;
  } cases[] = {
      {"(1 to 5)[1 eq (1, 2)]", 1},
      {"count((1 to 99999)[1 = 'a'])", 1},
      {"(1 to 5)[1 eq (1, 2) or 2 eq (1, 2)]", 2},
  };
  in_child([&](const EntryPoints& e) {
    Script s(e.p8, "select a from t;");
    for (const Case& c : cases) {
      void* it = s.iter(c.expr);
      s.p(5197, it, 0, 0);
      // Read after a single request, since the promise is one message for each place within one
      // request.
      CHILD_EQ_AT(s.p(5907, it, 0, 0), c.messages, c.expr);
      s.p(5194, it, 0, 0);
    }
  });
}

// Pins which nodes each path, axis and predicate gives, and in what order. A path that matches
// nothing gives an empty list: "(//QNAME)[4]" is empty because there are three names. Positions 0
// and 1.5 pick nothing either. An attribute has no attributes of its own, so "//LITERAL/@type/@*"
// is empty, and self::* does not match one while self::node() does.
TEST(XPathApi, PathsAndAxesOverOracleParseInfo) {
  struct Case {
    const char* expr;
    const char* items;
  } cases[] = {
      {"/", ""},
      {"/*", "PARSEINFO"},
      {"/PARSEINFO/CHUNK/SELECT", "SELECT"},
      {"//SELECT", "SELECT"},
      {"count(//QNAME)", "3"},
      {"count(//IDENTIFIER)", "3"},
      {"//QNAME/@value", "value,value,value"},
      {"//QNAME/@value = 't'", "true"},
      {"string-length(1)", ""},
      {"//QNAME[@value = 'b']/IDENTIFIER/@value", "value"},
      // "//" offers every element as context in document order, then its
      // children; results are not re-sorted.
      {"(//QNAME/@value)[2] = 't'", "true"},
      {"(//QNAME)[2]", "QNAME"},
      {"(//QNAME)[4]", ""},
      {"//QNAME[1]/@value = 'a'", "true"},
      {"//IDENTIFIER/..", "QNAME,QNAME,QNAME"},
      {"/..", ""},
      {"/*/..", ""},
      {"//IDENTIFIER/ancestor::SELECT", "SELECT,SELECT,SELECT"},
      {"//IDENTIFIER/ancestor::*[1]", "QNAME,QNAME,QNAME"},
      {"(//IDENTIFIER)[1]/..", ""},
      {"//SELECT_LIST/following-sibling::*", "TABLE_REF_LIST,WHERE,SQL_INFO"},
      {"//LITERAL/preceding-sibling::*", "QNAME"},
      {"//LITERAL/self::LITERAL", "LITERAL"},
      {"//LITERAL/self::node()", "LITERAL"},
      {"//LITERAL/@*/self::*", ""},
      {"//LITERAL/@*/self::node()", "line,col,offset,size,type,value"},
      {"//LITERAL/attribute::type", "type"},
      {"//LITERAL/@type/@*", ""},
      {"count(//*) = count(//node())", "true"},
      {"//SELECT/(1)", "1"},
      {"//SELECT/child::*/name()", "EXPR"},
      {"count(//QNAME/position())", "3"},
      {"//CHUNK/*[last()]", "SELECT"},
      {"count(//*[last()])", "1"},
      {"count(//*[position() = last() - 1])", "3"},
      {"count(//*/*[last()][position() = last()])", "2"},
      {"//*[position() = last()]/name()", "TEXT_FOR_DESCRIBE"},
      {"//QNAME[0]", ""},
      {"//QNAME[1.5]", ""},
  };
  in_child([&](const EntryPoints& e) {
    // The names come in document order, a, t and b, so "(//QNAME/@value)[2]" is the table t. The
    // literal 1 is the only one, which keeps the cases on LITERAL down to a single element.
    Script s(e.p8, "select a from t where b = 1;");
    for (const Case& c : cases) CHILD_EQ_AT(join(s.items(c.expr)), std::string(c.items), c.expr);
  });
}

// RMAN chunks: the chunk's attributes and the messages of a refused command.
TEST(XPathApi, PathsOverRManParseInfo) {
  in_child([&](const EntryPoints& e) {
    Script ok(e.p8, "BACKUP DATABASE PLUS ARCHIVELOG;", 11);
    // The comparison stands inside the expression because items() gives an attribute's name and
    // not its value, so the answer to look for is "true".
    CHILD_EQ(join(ok.items("/PARSEINFO/@language = 'rman'")), std::string("true"));
    CHILD_EQ(join(ok.items("/PARSEINFO/CHUNK/@type = 'BackupDatabase'")), std::string("true"));
    CHILD_EQ(join(ok.items("//CHUNK/@status = 'ok'")), std::string("true"));
    CHILD_EQ(join(ok.items("count(//MESSAGE)")), std::string("0"));
    // The command is refused at c1, where FOR is expected. The chunk still has its type: the error
    // shows in its status and messages only.
    Script bad(e.p8, "ALLOCATE CHANNEL c1 DEVICE TYPE DISK;", 11);
    CHILD_EQ(join(bad.items("//CHUNK/@type = 'AllocateChannel'")), std::string("true"));
    CHILD_EQ(join(bad.items("//CHUNK/@status = 'with_errors'")), std::string("true"));
    CHILD_EQ(join(bad.items("//ERROR_TOKEN = 'c1'")), std::string("true"));
    CHILD_EQ(join(bad.items("//EXPECTED_TOKEN/@value = 'FOR'")), std::string("true"));
  });
}

// Netezza chunks: the chunk's attributes and the messages of a refused
// GROOM mode.
TEST(XPathApi, PathsOverNetezzaParseInfo) {
  // Asked before the child is started, because GTEST_SKIP has to return from the test itself.
  if (!zk7host::library_deep_parses(70)) GTEST_SKIP() << "the library does not deep-parse Netezza yet";
  in_child([&](const EntryPoints& e) {
    Script ok(e.p8, "GROOM TABLE t RECORDS ALL;", 70);
    CHILD_EQ(join(ok.items("/PARSEINFO/@language = 'netezza'")), std::string("true"));
    CHILD_EQ(join(ok.items("/PARSEINFO/CHUNK/@type = 'GroomTable'")), std::string("true"));
    CHILD_EQ(join(ok.items("//CHUNK/@status = 'ok'")), std::string("true"));
    CHILD_EQ(join(ok.items("count(//MESSAGE)")), std::string("0"));
    Script bad(e.p8, "GROOM TABLE t RECORDS NONE;", 70);
    CHILD_EQ(join(bad.items("//CHUNK/@status = 'with_errors'")), std::string("true"));
    CHILD_EQ(join(bad.items("//ERROR_TOKEN = 'NONE'")), std::string("true"));
    CHILD_EQ(join(bad.items("//EXPECTED_TOKEN/@value = 'READY'")), std::string("true"));
    // Two tokens are possible where NONE stands. Only READY is checked by name; the count makes
    // sure that no more are offered.
    CHILD_EQ(join(bad.items("count(//EXPECTED_TOKEN)")), std::string("2"));
  });
}

// DB2 LUW chunks: the root's language, a procedure kept whole over the ";"
// of its body and parsed cleanly, the expected tokens of a query without its
// select list, and the language-extension error of a PL/SQL block read
// without SET SQLCOMPAT PLSQL.
TEST(XPathApi, PathsOverUdbLuwParseInfo) {
  in_child([&](const EntryPoints& e) {
    Script ok(e.p8,
              "CREATE PROCEDURE ord.p (IN n INT)\nLANGUAGE SQL\nBEGIN\n  DECLARE i INT DEFAULT 0;\n"
              "  WHILE i < n DO SET i = i + 1; END WHILE;\nEND;\n",
              40);
    CHILD_EQ(join(ok.items("/PARSEINFO/@language = 'udb_luw'")), std::string("true"));
    CHILD_EQ(join(ok.items("//CHUNK[@type = 'CreateProcedure']/@status = 'ok'")), std::string("true"));
    CHILD_EQ(join(ok.items("count(//MESSAGE)")), std::string("0"));
    Script bad(e.p8, "SELECT FROM WHERE;", 40);
    CHILD_EQ(join(bad.items("//CHUNK/@status = 'with_errors'")), std::string("true"));
    CHILD_EQ(join(bad.items("//MESSAGE[@severity = 'error']//EXPECTED_TOKEN/@value = 'FROM'")), std::string("true"));
    // The first ";" follows the declaration, yet the whole text is one chunk of type Block.
    // Counting by severity leaves room for messages that are not errors.
    Script block(e.p8, "DECLARE v NUMBER; BEGIN v := 1; END;", 40);
    CHILD_EQ(join(block.items("//CHUNK/@type = 'Block'")), std::string("true"));
    CHILD_EQ(join(block.items("count(//MESSAGE[@severity = 'error'])")), std::string("1"));
  });
}

// DB2 for z/OS chunks: the root's language, the chunk's attributes and the
// messages of a query without FROM.
TEST(XPathApi, PathsOverZosParseInfo) {
  in_child([&](const EntryPoints& e) {
    // CREATE SYNONYM has no type of its own in this language: the chunk is typed CreateAlias.
    Script ok(e.p8, "CREATE SYNONYM S1 FOR ORD.T1;", 41);
    CHILD_EQ(join(ok.items("/PARSEINFO/@language = 'udb_zos'")), std::string("true"));
    CHILD_EQ(join(ok.items("/PARSEINFO/CHUNK/@type = 'CreateAlias'")), std::string("true"));
    CHILD_EQ(join(ok.items("//CHUNK/@status = 'ok'")), std::string("true"));
    CHILD_EQ(join(ok.items("count(//MESSAGE)")), std::string("0"));
    Script bad(e.p8, "SELECT 1 + 2;", 41);
    CHILD_EQ(join(bad.items("//CHUNK/@status = 'with_errors'")), std::string("true"));
    CHILD_EQ(join(bad.items("//EXPECTED_TOKEN/@value = 'FROM'")), std::string("true"));
  });
}

// T-SQL and Azure batches: the chunk's attributes, the elements of a query
// with TOP, and the messages of a batch the grammar refuses.
TEST(XPathApi, PathsOverTSqlParseInfo) {
  struct Case {
    const char* expr;
    const char* items;
  } cases[] = {
      {"/PARSEINFO/@language = 'tsql'", "true"},
      {"//CHUNK/@type = 'Select'", "true"},
      {"//CHUNK/@status = 'ok'", "true"},
      {"//LIMIT_ROWS_COUNT/LITERAL/@value", "value"},
      {"//LIMIT_ROWS_COUNT/LITERAL/@value = 3", "true"},
      {"//TABLE_REF/QNAME/@value = 'dbo.t'", "true"},
      {"count(//MESSAGE)", "0"},
  };
  in_child([&](const EntryPoints& e) {
    // The number of TOP is found as a literal under LIMIT_ROWS_COUNT. "@value" alone yields the
    // attribute's name, which is why a second case compares it with 3.
    Script ok(e.p8, "SELECT TOP (3) name FROM dbo.t WHERE id = 1\nGO\n", 20);
    for (const Case& c : cases) CHILD_EQ_AT(join(ok.items(c.expr)), std::string(c.items), c.expr);
    Script azure(e.p8, "SELECT name FROM dbo.t\nGO\n", 21);
    CHILD_EQ(join(azure.items("//CHUNK/@status = 'ok'")), std::string("true"));
    // The select list is missing, so FROM is the token the parser stops at and the one ERROR_TOKEN
    // has to hold.
    Script bad(e.p8, "SELECT FROM WHERE\nGO\n", 20);
    CHILD_EQ(join(bad.items("//CHUNK/@status = 'with_errors'")), std::string("true"));
    CHILD_EQ(join(bad.items("//ERROR_TOKEN = 'FROM'")), std::string("true"));
  });
}

// Sybase batches: the root's language, the chunk's attributes, the table of
// a query at an isolation level, and the message of a WHERE without its
// condition (FROM is read as a column name there).
TEST(XPathApi, PathsOverSybaseParseInfo) {
  in_child([&](const EntryPoints& e) {
    Script ok(e.p8, "select name from accounts where account_id = 1 at isolation 1\ngo\n", 50);
    CHILD_EQ(join(ok.items("/PARSEINFO/@language = 'sybase'")), std::string("true"));
    CHILD_EQ(join(ok.items("//CHUNK/@type = 'Select'")), std::string("true"));
    CHILD_EQ(join(ok.items("//CHUNK/@status = 'ok'")), std::string("true"));
    CHILD_EQ(join(ok.items("//TABLE_REF/QNAME/@value = 'accounts'")), std::string("true"));
    CHILD_EQ(join(ok.items("count(//MESSAGE)")), std::string("0"));
    Script bad(e.p8, "select from where\ngo\n", 50);
    CHILD_EQ(join(bad.items("//CHUNK/@status = 'with_errors'")), std::string("true"));
    CHILD_EQ(join(bad.items("//EXPECTED_TOKEN/@value = 'EXISTS'")), std::string("true"));
    // One message only: the refused WHERE must not set off further errors in the same batch.
    CHILD_EQ(join(bad.items("count(//MESSAGE)")), std::string("1"));
  });
}

// A network-names entry's parse info: its chunk element and comments.
TEST(XPathApi, PathsOverNetworkNamesParseInfo) {
  struct Case {
    const char* expr;
    const char* items;
  } cases[] = {
      {"/PARSEINFO/@language = 'tnsnames'", "true"},
      {"//CHUNK/@type = 'TNSName'", "true"},
      {"//CHUNK/@status = 'ok'", "true"},
      {"count(//COMMENT)", "1"},
      {"//COMMENT/@line = 1", "true"},
      {"//COMMENT/@col = 27", "true"},
  };
  in_child([&](const EntryPoints& e) {
    // The comment starts at the 27th character of the first line, and the entry goes on after it
    // on the second. Text put before the "#" would shift the column the last case expects.
    Script s(e.p8, "A = (ADDRESS = (HOST = h) # the host\n  (PORT = 1521))", 12);
    for (const Case& c : cases) CHILD_EQ_AT(join(s.items(c.expr)), std::string(c.items), c.expr);
  });
}

// Follows two iterators over one object with two expressions through start, end, restart and the
// deletion of the object. The order of the calls is the point of the test, as each answer depends
// on the requests made before it.
TEST(XPathApi, IteratorLifecycle) {
  in_child([](const EntryPoints& e) {
    ProcFn p = e.p8;
    Script s(p, "select a from t where b = 1;");
    void* o = reinterpret_cast<void*>(p(5901, s.shell, 0, 0));
    // The numbers 1 and 2 are chosen by the caller and come back through 5522, which tells for
    // each item which expression gave it.
    CHILD_EQ(p(5903, o, s8("//SELECT"), 1), 1L);
    CHILD_EQ(p(5903, o, s8("//LITERAL"), 2), 1L);
    void* it = reinterpret_cast<void*>(p(5086, s.chunk, reinterpret_cast<long>(o), 0));
    CHILD_EQ(it != nullptr, true);
    CHILD_EQ(p(5198, it, 0, 0), 0L);  // next before first
    long a = p(5197, it, 0, 0);
    CHILD_EQ(text_of(p(5521, reinterpret_cast<void*>(a), 0, 0)), std::string("SELECT"));
    CHILD_EQ(p(5522, reinterpret_cast<void*>(a), 0, 0), 1L);
    long b = p(5198, it, 0, 0);
    CHILD_EQ(text_of(p(5521, reinterpret_cast<void*>(b), 0, 0)), std::string("LITERAL"));
    CHILD_EQ(p(5522, reinterpret_cast<void*>(b), 0, 0), 2L);
    // Asked twice on purpose: an iterator at its end stays there and goes on answering 0 until
    // 5197 starts it again.
    CHILD_EQ(p(5198, it, 0, 0), 0L);
    CHILD_EQ(p(5198, it, 0, 0), 0L);
    // A second run starts over; items of the first stay readable.
    long a2 = p(5197, it, 0, 0);
    CHILD_EQ(text_of(p(5521, reinterpret_cast<void*>(a2), 0, 0)), std::string("SELECT"));
    CHILD_EQ(text_of(p(5521, reinterpret_cast<void*>(a), 0, 0)), std::string("SELECT"));
    // The source text of the SELECT ends before the ";", since the terminator is not part of the
    // node.
    CHILD_EQ(text_of(p(5284, reinterpret_cast<void*>(a), 0, 0)), std::string("select a from t where b = 1"));
    // Two iterators over one object keep their own positions.
    void* it2 = reinterpret_cast<void*>(p(5086, s.chunk, reinterpret_cast<long>(o), 0));
    long c1 = p(5197, it2, 0, 0);
    long c2 = p(5198, it2, 0, 0);
    CHILD_EQ(p(5522, reinterpret_cast<void*>(c1), 0, 0), 1L);
    CHILD_EQ(p(5522, reinterpret_cast<void*>(c2), 0, 0), 2L);
    // The first iterator was restarted and stood on the item of expression 1. The second one has
    // meanwhile gone on to expression 2; if they shared a position, this request would find
    // nothing left.
    long d = p(5198, it, 0, 0);
    CHILD_EQ(p(5522, reinterpret_cast<void*>(d), 0, 0), 2L);
    // The object goes: its iterators yield nothing more.
    p(5193, o, 0, 0);
    // After the deletion both ways of asking are tried, a fresh start on one iterator and a next
    // on the other, and both have to answer 0.
    CHILD_EQ(p(5197, it, 0, 0), 0L);
    CHILD_EQ(p(5198, it2, 0, 0), 0L);
    p(5194, it2, 0, 0);
  });
}

// A text that does not compile still gives an iterator and not null, which is how the caller gets
// at the messages. That differs from a chunk without a parse-info version, where there is no
// iterator.
TEST(XPathApi, IteratorFromTextThatDoesNotCompileKeepsItsMessages) {
  in_child([](const EntryPoints& e) {
    Script s(e.p8, "select a from t;");
    void* it = s.iter("//SELECT[");
    CHILD_EQ(it != nullptr, true);
    // Asked before any item is requested, so the error and its message come from compiling and not
    // from evaluating.
    CHILD_EQ(s.p(5199, it, 0, 0), 1L);
    CHILD_EQ(s.p(5907, it, 0, 0) >= 1, true);
    CHILD_EQ(s.p(5207, it, 0, 0) != 0, true);
    CHILD_EQ(s.p(5197, it, 0, 0), 0L);
  });
}

// Runs the same calls through the 8-, 16- and 32-bit entry points. Every text argument is an Arg
// and every result is read in the width of the loop, because a text of one width is not readable
// through another.
TEST(XPathApi, ItemsInEveryWidth) {
  in_child([](const EntryPoints& e) {
    Script s(e.p8, "select a from t where b = 1;");
    for (int w : {0, 16, 32}) {
      ProcFn p = e.by_width(w);
      // Named variables, because ptr() points into the Arg and the texts are used by several calls
      // below.
      Arg expr("//LITERAL", w), type("PIA_type", w), missing("PIA_name", w), bad("nonsense", w);
      void* it = reinterpret_cast<void*>(p(5196, s.chunk, expr.ptr(), 0));
      void* lit = reinterpret_cast<void*>(p(5197, it, 0, 0));
      CHILD_EQ(p(5520, lit, 0, 0), 12L);
      CHILD_EQ(text_of(p(5521, lit, 0, 0), w), std::string("LITERAL"));
      CHILD_EQ(text_of(p(5256, lit, type.ptr(), 0), w), std::string("numeric"));
      // The literal has no such attribute. The answer is an empty text and not null, which text_of
      // would show as "<null>".
      CHILD_EQ(text_of(p(5256, lit, missing.ptr(), 0), w), std::string(""));
      // A name that is not known at all gives no attribute item, while "PIA_type" gives one.
      CHILD_EQ(p(5223, lit, bad.ptr(), 0), 0L);
      void* attr = reinterpret_cast<void*>(p(5223, lit, type.ptr(), 0));
      CHILD_EQ(attr != nullptr, true);
      CHILD_EQ(text_of(p(5521, attr, 0, 0), w), std::string("type"));
      // An attribute item has no source text, whereas its element gives "1", the literal as
      // written.
      CHILD_EQ(text_of(p(5284, attr, 0, 0), w), std::string(""));
      CHILD_EQ(text_of(p(5284, lit, 0, 0), w), std::string("1"));
      CHILD_EQ(p(5280, lit, 0, 0), 1L);
      CHILD_EQ(p(5283, lit, 0, 0), 1L);
      CHILD_EQ(text_of(p(5285, lit, 0, 0), w).find("<LITERAL") != std::string::npos, true);
      // An iterator can also start from an item instead of a chunk. The temporary Arg lives until
      // the whole statement ends, which covers the call that reads its text.
      void* one = reinterpret_cast<void*>(p(5205, lit, Arg("1 = 1", w).ptr(), 0));
      void* v = reinterpret_cast<void*>(p(5197, one, 0, 0));
      CHILD_EQ(p(5520, v, 0, 0), 3L);
      CHILD_EQ(text_of(p(5523, v, 0, 0), w), std::string("true"));
      // An atomic value has no name, so the answer is 0; its value is read with 5523 instead.
      // Script::items() branches on the item type for this reason.
      CHILD_EQ(p(5521, v, 0, 0), 0L);
      CHILD_EQ(p(5280, v, 0, 0), 0L);
      CHILD_EQ(text_of(p(5284, v, 0, 0), w), std::string(""));
      // An object made from an item starts without messages and takes expressions just like one
      // made from a shell.
      void* empty = reinterpret_cast<void*>(p(5904, lit, 0, 0));
      CHILD_EQ(p(5905, empty, 0, 0), 0L);
      CHILD_EQ(p(5903, empty, Arg("//QNAME", w).ptr(), 5), 1L);
      p(5193, empty, 0, 0);
    }
  });
}

// Builds shell and list by hand, because the constructor of Script would set the version whose
// absence is tested. Both ways to an iterator, over the chunk and over the list, have to answer 0.
TEST(XPathApi, IteratorsNeedAParseInfoVersion) {
  in_child([](const EntryPoints& e) {
    ProcFn p = e.p8;
    void* shell = reinterpret_cast<void*>(p(5005, nullptr, 10, 0));
    void* list = reinterpret_cast<void*>(p(5117, shell, s8("select a from t;"), 0));
    void* chunk = reinterpret_cast<void*>(p(5201, list, 0, 0));
    CHILD_EQ(p(5196, chunk, s8("//SELECT"), 0), 0L);
    CHILD_EQ(p(5204, list, s8("//SELECT"), 0), 0L);
    p(5202, list, 0, 0);
    p(5101, shell, 0, 0);
  });
}

TEST(XPathApi, DeepExpressionsAndPathsAreBounded) {
  in_child([](const EntryPoints& e) {
    Script s(e.p8, "select a from t;");
    void* o = reinterpret_cast<void*>(s.p(5901, s.shell, 0, 0));
    // 3,000 nested parentheses have to be refused with an error; an unlimited descent could use up
    // the stack.
    std::string nested = std::string(3000, '(') + "1" + std::string(3000, ')');
    CHILD_EQ(s.p(5903, o, s8(nested.c_str()), 0), 0L);
    CHILD_EQ(s.p(5906, o, 0, 0), 1L);
    // A long sum is refused as well, although it contains no parentheses.
    std::string chain = "1";
    for (int i = 0; i < 3000; ++i) chain += " + 1";
    CHILD_EQ(s.p(5903, o, s8(chain.c_str()), 0), 0L);
    CHILD_EQ(s.p(5906, o, 0, 0), 1L);
    // Paths of more than 19 levels would overrun the per-level tables.
    std::string path = "/*";
    for (int i = 0; i < 17; ++i) path += "/self::*";
    CHILD_EQ(s.p(5903, o, s8(path.c_str()), 0), 1L);
    path += "/self::*";
    CHILD_EQ(s.p(5903, o, s8(path.c_str()), 0), 0L);
    long m = s.p(5902, o, 0, 0);
    CHILD_EQ(text_of(s.p(5402, reinterpret_cast<void*>(m), 0, 0)).find("Path too long") != std::string::npos, true);
    s.p(5193, o, 0, 0);
    path = "/*";
    for (int i = 0; i < 17; ++i) path += "/self::*";
    // The longest path is evaluated too, not just compiled. Each self::* keeps the element it
    // stands on, so the root element is the answer.
    CHILD_EQ(join(s.items(path.c_str())), std::string("PARSEINFO"));
  });
}

TEST(XPathApi, CodeAnalysisDemonstration) {
  in_child([](const EntryPoints& e) {
    Script s(e.p8, "select a from t where b = 1;\nselect c from d;\n");
    // The constructor gave the version to the first chunk only. The analysis runs over the list,
    // so the list gets it here.
    s.p(5221, s.list, 32, 0);
    // Each rule takes three lines, a number, a title and an expression, with a blank line between
    // rules. The third rule repeats number 7 under another title.
    const char* rules =
        "7\nQuery found\n//SELECT\n\n"
        "8\nLiterals\n//LITERAL\n\n"
        "7\nSecond title\n//CHUNK\n";
    std::string out = text_of(s.p(5042, s.list, s8(rules), 0));
    CHILD_EQ(out.find("7|Query found|1,") == 0, true);
    CHILD_EQ(out.find("8|Literals|1,") != std::string::npos, true);
    // The title of the repeated number must not turn up: the output names 7 by the first title
    // given for it.
    CHILD_EQ(out.find("Second title"), std::string::npos);
  });
}

// The search goes on one character after the last match, so overlapping matches count: "aa" is
// found twice in "aaa".
int count_of(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// With the runtime checker on, XPath objects, iterators and items are live
// handles while they exist and are refused, unread, once they are gone.
TEST(XPathApi, HandlesAreKnownToTheRuntimeChecker) {
  TempDir dir;
  std::string log = dir / "check.txt";
  in_child([&](const EntryPoints& e) {
    ProcFn p = e.p8;
    // The checker is switched on before the first shell is made, so that the handles created below
    // are made while it is watching.
    p(5021, nullptr, s8(log.c_str()), 1);
    Script s(p, "select a from t where b = 1;");
    void* o = reinterpret_cast<void*>(p(5901, s.shell, 0, 0));
    CHILD_EQ(p(5903, o, s8("//LITERAL"), 1), 1L);
    void* it = reinterpret_cast<void*>(p(5086, s.chunk, reinterpret_cast<long>(o), 0));
    void* item = reinterpret_cast<void*>(p(5197, it, 0, 0));
    void* attr = reinterpret_cast<void*>(p(5223, item, s8("PIA_type"), 0));
    CHILD_EQ(attr != nullptr, true);
    std::string probe = text_of(p(5020, nullptr, 0, 0));
    CHILD_EQ(count_of(probe, "- xpathobj addr"), 1);
    CHILD_EQ(count_of(probe, "- xpathiter addr"), 1);
    // Two items are alive: the literal and the attribute taken from it, which has a handle of its
    // own.
    CHILD_EQ(count_of(probe, "- piitem addr"), 2);
    // Live handles pass without a report.
    CHILD_EQ(p(5520, item, 0, 0), 12L);
    CHILD_EQ(p(5905, o, 0, 0), 0L);
    // A control for the checks below: the report must be absent while the handles are valid, or
    // finding it later would prove nothing.
    CHILD_EQ(TempDir::Get(log).find("seems to point to a deleted"), std::string::npos);
    struct Stale {
      int function;
      void* handle;
      const char* type;
    };
    p(5193, o, 0, 0);
    p(5194, it, 0, 0);
    // The items were never deleted by a call of their own; they went with the iterator. The
    // attribute is listed separately from its element because both handles have to be refused.
    for (const Stale& st : {Stale{5905, o, "XPO"}, Stale{5197, it, "XPI"}, Stale{5520, item, "PIN"},
                            Stale{5521, attr, "PIN"}}) {
      p(st.function, st.handle, 0, 0);  // refused with its neutral answer
      std::string want = "seems to point to a deleted ZK7 object of type " + std::string(st.type);
      CHILD_EQ_AT(TempDir::Get(log).find(want) != std::string::npos, true, st.type);
    }
    probe = text_of(p(5020, nullptr, 0, 0));
    CHILD_EQ(count_of(probe, "- xpathobj addr") + count_of(probe, "- xpathiter addr") + count_of(probe, "- piitem addr"), 0);
    // An iterator deleted with its chunk is refused too.
    void* it2 = s.iter("//SELECT");
    p(5202, s.list, 0, 0);
    // A new list takes the place of the deleted one, so that the destructor of Script finds a list
    // it can delete.
    s.list = reinterpret_cast<void*>(p(5117, s.shell, s8("select 1 from dual;"), 0));
    p(5197, it2, 0, 0);
    // One report comes from the first iterator, deleted by its own call, and the second from this
    // one, which went with the list.
    CHILD_EQ(count_of(TempDir::Get(log), "deleted ZK7 object of type XPI"), 2);
  });
}

// The dump switch writes the structure dump of an object's expressions.
TEST(XPathApi, StructureDumpGoesToTheDumpFileWithTheSwitch) {
  TempDir dir;
  std::string file = dir / "ZK7XPathChunkStruct.txt";
  std::string dump;
  // Calls the harness directly, because in_child has no parameter for the function that sets the
  // environment variable.
  zk7host::in_fresh_library(
      [&](const EntryPoints& e) {
        ProcFn p = e.p8;
        void* shell = reinterpret_cast<void*>(p(5005, nullptr, 10, 0));
        void* o = reinterpret_cast<void*>(p(5901, shell, 0, 0));
        CHILD_EQ(p(5903, o, s8("//SELECT"), 1), 1L);
        CHILD_EQ(p(5903, o, s8("count(//WHERE)"), 2), 1L);
        dump = text_of(p(5320, o, 0, 0));
        CHILD_EQ(dump.empty(), false);
        // The file must hold the very text that the call returned, for both expressions of the
        // object.
        CHILD_EQ(TempDir::Get(file), dump);
        p(5193, o, 0, 0);
        p(5101, shell, 0, 0);
      },
      &g_fail, [&]() { setenv("ZK7DIAG", ("XPathDumpChunkStruct,Dir=" + dir.path()).c_str(), 1); });
  struct stat st;
  // The file is examined after the child's work is done. lstat does not follow a symbolic link, so
  // the mode tested next is that of the entry itself.
  EXPECT_EQ(lstat(file.c_str(), &st), 0);
  // The mask keeps the permission bits alone: reading and writing for the owner and nothing for
  // anyone else.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

}  // namespace
