// Compares the matcher with a small, obviously-correct model: a recursive
// backtracker over the pattern's syntax tree with the same ordering rules
// (alternatives left to right, greedy repetition longest first, lazy
// repetition of one-byte atoms shortest first, groups reporting their last
// pass). Random patterns and texts over a two-letter alphabet exercise the
// matcher's failure memory, run cache and skipped counts.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "rusk/rk_regexp.h"

using namespace ZK7NSRK;

namespace {

// Holds offsets into the text, with index 0 for the whole match and 1 to 9 for groups, and -1
// while unset. Caps travels by value through the matcher, so a branch that fails drops its own
// copy and the caller's captures stand unchanged.
struct Caps {
  std::array<int, 10> start, end;
  Caps() {
    start.fill(-1);
    end.fill(-1);
  }
};

struct Node;
using NodeP = std::shared_ptr<Node>;
struct Node {
  enum Kind { kChar, kAny, kSet, kBol, kEol, kGroup, kAlt, kSeq, kPiece } kind;
  char c = 0;
  std::string set;
  bool negate = false;
  int group = 0;
  std::vector<NodeP> kids;
  char quant = 0;  // 0, '*', '+', '?'
  bool lazy = false;
};

// Recursive descent that expects well-formed input: the tests parse a pattern after
// Regexp::Compile has accepted it. Escapes and a ']' placed first in a set are outside its
// grammar, so patterns given to it must not use them.
class ModelParser {
 public:
  explicit ModelParser(const std::string& p) : m_p(p) {}
  NodeP Parse() { return Alt(); }

 private:
  NodeP Alt() {
    auto n = std::make_shared<Node>();
    n->kind = Node::kAlt;
    n->kids.push_back(Seq());
    while (m_i < m_p.size() && m_p[m_i] == '|') {
      m_i++;
      n->kids.push_back(Seq());
    }
    return n;
  }
  // Stops before '|' or ')' without consuming it, since Alt takes the bar and Atom the bracket.
  // With nothing to read it returns a node without kids, which matches the empty text.
  NodeP Seq() {
    auto n = std::make_shared<Node>();
    n->kind = Node::kSeq;
    while (m_i < m_p.size() && m_p[m_i] != '|' && m_p[m_i] != ')') n->kids.push_back(Piece());
    return n;
  }
  NodeP Piece() {
    auto n = std::make_shared<Node>();
    n->kind = Node::kPiece;
    n->kids.push_back(Atom());
    if (m_i < m_p.size() && (m_p[m_i] == '*' || m_p[m_i] == '+' || m_p[m_i] == '?')) {
      n->quant = m_p[m_i++];
      if (n->quant != '?' && m_i < m_p.size() && m_p[m_i] == '?') {
        n->lazy = true;
        m_i++;
      }
    }
    return n;
  }
  NodeP Atom() {
    auto n = std::make_shared<Node>();
    char c = m_p[m_i++];
    if (c == '(') {
      n->kind = Node::kGroup;
      // Numbered before the body is parsed, so numbers follow the opening brackets: in "((a)(b))"
      // the outer group is 1, (a) is 2 and (b) is 3.
      n->group = ++m_groups;
      n->kids.push_back(Alt());
      m_i++;  // ')'
    } else if (c == '[') {
      n->kind = Node::kSet;
      if (m_p[m_i] == '^') {
        n->negate = true;
        m_i++;
      }
      while (m_p[m_i] != ']') n->set += m_p[m_i++];
      m_i++;
    } else if (c == '.') {
      n->kind = Node::kAny;
    } else if (c == '^') {
      n->kind = Node::kBol;
    } else if (c == '$') {
      n->kind = Node::kEol;
    } else {
      n->kind = Node::kChar;
      n->c = c;
    }
    return n;
  }
  std::string m_p;
  size_t m_i = 0;
  int m_groups = 0;
};

struct Result {
  bool ok = false;
  int end = 0;
  Caps caps;
};
using Cont = std::function<Result(int, Caps)>;

// Works with continuations: M matches one node at p and hands the new position to k, which stands
// for the rest of the pattern. A failed result from k sends control back into the node for its
// next choice, so the first success is the one of highest priority.
class Model {
 public:
  Model(NodeP root, const std::string& text) : m_root(root), m_t(text) {}

  Result Run() {
    for (int s = 0; s <= static_cast<int>(m_t.size()); s++) {
      Result r = M(m_root, s, Caps(), [](int p, Caps c) { return Result{true, p, c}; });
      if (r.ok) {
        r.caps.start[0] = s;
        r.caps.end[0] = r.end;
        return r;
      }
    }
    return Result();
  }

 private:
  static bool OneByte(const NodeP& a) {
    return a->kind == Node::kChar || a->kind == Node::kAny || a->kind == Node::kSet;
  }
  bool ByteMatches(const NodeP& a, int p) const {
    if (p >= static_cast<int>(m_t.size())) return false;
    char b = m_t[static_cast<size_t>(p)];
    switch (a->kind) {
      case Node::kChar:
        return b == a->c;
      case Node::kAny:
        return true;
      default:
        // The != flips the lookup for negated sets: for "[^a]" and byte 'b', found is false and
        // negate is true, which gives a match.
        return (a->set.find(b) != std::string::npos) != a->negate;
    }
  }
  Result Seq(const NodeP& n, size_t i, int p, Caps c, const Cont& k) {
    if (i == n->kids.size()) return k(p, c);
    // k runs after the last kid, so a failure late in the sequence backtracks into earlier kids.
    // Capturing locals by reference works because the nested calls finish before this frame
    // returns.
    return M(n->kids[i], p, c, [&, i](int q, Caps d) { return Seq(n, i + 1, q, d, k); });
  }
  // Greedy tries one more pass before k, lazy tries k first. For "a*" on "aa" from 0, greedy
  // offers k the positions 2, 1, 0 and lazy 0, 1, 2. Each pass has to consume at least a byte, or
  // the recursion would not end; Compile refuses operands that could be empty.
  Result Star(const NodeP& atom, bool lazy, int p, Caps c, const Cont& k) {
    if (lazy) {
      Result r = k(p, c);
      if (r.ok) return r;
      return M(atom, p, c, [&](int q, Caps d) { return Star(atom, lazy, q, d, k); });
    }
    Result r = M(atom, p, c, [&](int q, Caps d) { return Star(atom, lazy, q, d, k); });
    if (r.ok) return r;
    return k(p, c);
  }
  Result M(const NodeP& n, int p, Caps c, const Cont& k) {
    switch (n->kind) {
      case Node::kAlt:
        for (auto& b : n->kids) {
          Result r = M(b, p, c, k);
          if (r.ok) return r;
        }
        return Result();
      case Node::kSeq:
        return Seq(n, 0, p, c, k);
      case Node::kGroup: {
        int g = n->group;
        // c is this call's copy, so the start is lost again if the body fails. A repeated group
        // overwrites both ends on each pass: "(a|b)*" on "ab" ends with group 1 at 1 to 2.
        c.start[static_cast<size_t>(g)] = p;
        return M(n->kids[0], p, c, [&, g](int q, Caps d) {
          d.end[static_cast<size_t>(g)] = q;
          return k(q, d);
        });
      }
      case Node::kPiece: {
        const NodeP& atom = n->kids[0];
        // "(a|b)*?" therefore runs greedy here, although the parser has set its lazy flag.
        bool lazy = n->lazy && OneByte(atom);  // lazy marker works on one-byte atoms only
        if (n->quant == 0) return M(atom, p, c, k);
        if (n->quant == '?') {
          Result r = M(atom, p, c, k);
          if (r.ok) return r;
          return k(p, c);
        }
        if (n->quant == '*') return Star(atom, lazy, p, c, k);
        return M(atom, p, c, [&](int q, Caps d) { return Star(atom, lazy, q, d, k); });
      }
      case Node::kBol:
        return p == 0 ? k(p, c) : Result();
      case Node::kEol:
        return p == static_cast<int>(m_t.size()) ? k(p, c) : Result();
      default:
        return ByteMatches(n, p) ? k(p + 1, c) : Result();
    }
  }
  NodeP m_root;
  std::string m_t;
};

class Gen {
 public:
  explicit Gen(unsigned seed) : m_rng(seed) {}
  std::string Pattern() {
    m_groups = 0;
    std::string p = Alt(3);
    if (Pick(8) == 0) p = "^" + p;
    if (Pick(8) == 0) p += "$";
    return p;
  }
  std::string Text() {
    std::string t;
    int n = Pick(13);
    for (int i = 0; i < n; i++) t += "ab"[Pick(2)];
    return t;
  }

 private:
  // Taking the remainder instead of using a library distribution keeps the sequence the same on
  // each platform, because the output of mt19937 is fixed by the standard.
  int Pick(int n) { return static_cast<int>(m_rng() % static_cast<unsigned>(n)); }
  std::string Alt(int depth) {
    std::string s = Seq(depth);
    if (Pick(4) == 0) s += "|" + Seq(depth);
    return s;
  }
  std::string Seq(int depth) {
    std::string s;
    int n = 1 + Pick(3);
    for (int i = 0; i < n; i++) s += Piece(depth);
    return s;
  }
  std::string Piece(int depth) {
    static const char* const atoms[] = {"a", "b", "a", "b", ".", "[ab]", "[^a]"};
    std::string a;
    // Starting from depth 3, groups nest at most two deep, and the count stops at the nine groups
    // Compile accepts. It is raised before the inner Alt runs so that nested groups count too.
    if (depth > 1 && m_groups < 9 && Pick(4) == 0) {
      m_groups++;
      a = "(" + Alt(depth - 1) + ")";
    } else {
      a = atoms[Pick(7)];
    }
    static const char* const quants[] = {"", "", "", "*", "+", "?", "*?", "+?"};
    return a + quants[Pick(8)];
  }
  std::mt19937 m_rng;
  int m_groups = 0;
};

TEST(RegexpModelTest, AgreesWithTheModelOnRandomPatterns) {
  Gen gen(12345);
  int compared = 0;
  for (int round = 0; round < 1500; round++) {
    std::string pattern = gen.Pattern();
    Regexp re;
    if (!re.Compile(pattern.c_str())) continue;  // empty operands and the like
    NodeP tree = ModelParser(pattern).Parse();
    for (int t = 0; t < 6; t++) {
      std::string text = gen.Text();
      Result want = Model(tree, text).Run();
      bool got = re.Match(text.c_str());
      ASSERT_EQ(got, want.ok) << pattern << " on " << text;
      compared++;
      if (!got) continue;
      for (int g = 0; g < 10; g++) {
        int s = re.group_start[g] ? static_cast<int>(re.group_start[g] - text.c_str()) : -1;
        int e = re.group_end[g] ? static_cast<int>(re.group_end[g] - text.c_str()) : -1;
        if (s < 0 || e < 0) s = e = -1;
        int ws = want.caps.start[static_cast<size_t>(g)], we = want.caps.end[static_cast<size_t>(g)];
        if (ws < 0 || we < 0) ws = we = -1;
        ASSERT_EQ(s, ws) << pattern << " on " << text << " group " << g;
        ASSERT_EQ(e, we) << pattern << " on " << text << " group " << g;
      }
    }
  }
  // At most 1500 * 6 = 9000 comparisons are possible. The floor catches a run in which Compile
  // refused most patterns and the loop passed without testing much.
  EXPECT_GT(compared, 3000);
}

// Longer texts, where later tries reuse what earlier tries learned.
TEST(RegexpModelTest, AgreesOnLongerTextsWithRepeatedTries) {
  // Pairs of pattern and text. Several texts start with a near miss: "x[ab]*?y" fails at the 'z'
  // when tried from 0 and matches "xaby" at 7 to 11.
  const char* cases[][2] = {
      {"a*ab", "aaaac aaab"},           {"[ab]*c", "abababababababx abc"},
      {"x[ab]*?y", "xababz xaby"},      {"(a|b)*?c", "abababababd ababc"},
      {"b*a*b+c", "bbbaaab bbaaabbbc"}, {"(ab|a)(bc|c)", "ababababacx abcx"},
      {".*b.*c", "aaaaaaaaaabaaaaaaaaa"}, {"a+?b+?", "xaaaabbbb"},
      {"(a*b)*c", "aabaabab aabc"},     {"[^ab]+", "abababab--ab"},
  };
  for (auto& c : cases) {
    Regexp re;
    ASSERT_TRUE(re.Compile(c[0])) << c[0];
    Result want = Model(ModelParser(c[0]).Parse(), c[1]).Run();
    ASSERT_EQ(re.Match(c[1]), want.ok) << c[0] << " on " << c[1];
    if (!want.ok) continue;
    for (int g = 0; g < 2; g++) {
      int s = re.group_start[g] ? static_cast<int>(re.group_start[g] - c[1]) : -1;
      int e = re.group_end[g] ? static_cast<int>(re.group_end[g] - c[1]) : -1;
      EXPECT_EQ(s, want.caps.start[static_cast<size_t>(g)]) << c[0] << " on " << c[1] << " group " << g;
      EXPECT_EQ(e, want.caps.end[static_cast<size_t>(g)]) << c[0] << " on " << c[1] << " group " << g;
    }
  }
}

}  // namespace
