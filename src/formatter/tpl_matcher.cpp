// TplMatcher: template bodies against parse-tree children (see the header).
// The walk descends the template tree only, never the parse tree, and the
// template depth is guarded, so no input can exhaust the stack.
#include "formatter/tpl_matcher.h"

#include <algorithm>
#include <string>

#include "core/app.h"
#include "formatter/tbf.h"
#include "formatter/tplcomp_parser.h"
#include "model/kind_names_enum.h"
#include "model/node.h"
#include "model/token.h"

namespace ZK7NS {

namespace {

constexpr unsigned int kMaxDepth = 256;
constexpr size_t kUnbounded = static_cast<size_t>(-1);

// Token kinds of the template language's leaves.
enum : unsigned int {
  K_Ws = 10252, K_WsEscape = 10253, K_KeywordValue = 10249, K_UnknownKeywordValue = 10250,
  K_ChildTemplateName = 10246, K_ChildTemplateAliasName = 10247, K_BI_Identifier = 10243, K_BI_Literal = 10245,
  K_BI_Keyword = 10248, K_BI_Label = 10244, K_BI_Node = 10251, K_Variable = 10242
};

const Token* leaf_token(const Node* n) { return n->GetFirstChildNode() == nullptr ? n->m_first : nullptr; }

std::string text_of(const Token* t) {
  return t != nullptr && t->m_text != nullptr ? std::string(t->m_text, t->m_textlen) : std::string();
}

bool is_layout(const Node* n) {
  const Token* t = leaf_token(n);
  if (t == nullptr) return false;
  return t->m_id == K_Ws || t->m_id == K_WsEscape || (t->m_textlen == 1 && t->m_text[0] == '^');
}

// Whether a child of a group, branch or condition part is its body.
bool is_body(const Node* c) {
  unsigned int k = c->GetID();
  return k == tpl::TPL_Sequence || k == tpl::TPL_Alternatives || k == tpl::TPL_Branch || k == tpl::TPL_If ||
         k == tpl::TPL_EmptyBranch;
}

void add_unique(std::vector<size_t>& v, size_t x) {
  if (std::find(v.begin(), v.end(), x) == v.end()) v.push_back(x);
}

// "$name" in a macro body: a parameter of the macro.
bool is_macro_variable(const Node* n) {
  const Token* t = leaf_token(n);
  return t != nullptr && t->m_id == K_ChildTemplateName && t->m_textlen > 1 && t->m_text[0] == '$';
}

bool ci_equal(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
    if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
    if (x != y) return false;
  }
  return true;
}

}  // namespace

TplMatcher::TplMatcher(Formatter* formatter, unsigned long step_budget)
    : m_formatter(formatter), m_budget(step_budget), m_steps(0), m_out_of_budget(false) {}

bool TplMatcher::step() {
  if (++m_steps > m_budget) m_out_of_budget = true;
  return !m_out_of_budget;
}

TplMatcher::Result TplMatcher::MatchItems(const Node* pattern, const std::vector<const Node*>& items) {
  m_items = items;
  m_pattern = pattern;
  // A table grown by a large node is dropped rather than cleared bucket by
  // bucket before every small one.
  if (m_memo.bucket_count() > 1024)
    decltype(m_memo)().swap(m_memo);
  else
    m_memo.clear();
  Ends ends = match(pattern, 0, 0);
  if (m_out_of_budget) return BUDGET;
  return std::find(ends.begin(), ends.end(), items.size()) != ends.end() ? MATCH : NO_MATCH;
}

TplMatcher::Result TplMatcher::MatchEntry(const TemplateEntry& entry, const Node* node) {
  if (entry.m_tree == nullptr || node == nullptr) return NO_MATCH;
  std::vector<const Node*> items;
  for (const Node* c = node->GetFirstChildNode(); c != nullptr; c = c->GetNextSibling()) items.push_back(c);
  // The body is the definition's last child.
  return MatchItems(entry.m_tree->GetLastChildNode(), items);
}

const Node* TplMatcher::chosen_branch(const Node* condition, bool* defined) {
  // The constants do not change while the matcher lives.
  auto known = m_branches.find(condition);
  if (known != m_branches.end()) {
    *defined = known->second.second;
    return known->second.first;
  }
  const Node* variable = nullptr;
  const Node* then_part = nullptr;
  const Node* else_part = nullptr;
  for (const Node* c = condition->GetFirstChildNode(); c != nullptr; c = c->GetNextSibling()) {
    const Token* t = leaf_token(c);
    if (variable == nullptr && t != nullptr && t->m_id == K_Variable) variable = c;
    if (c->GetID() == tpl::TPL_Then) then_part = c;
    if (c->GetID() == tpl::TPL_Else || (c->GetID() == tpl::TPL_If && then_part != nullptr)) else_part = c;
  }
  *defined = false;
  if (variable != nullptr) {
    std::string name = text_of(leaf_token(variable));
    for (const std::string& f : m_run_flags)
      if (ci_equal(f, name)) *defined = true;
    if (!*defined && m_formatter != nullptr) *defined = m_formatter->GetTplConstants()->IsV4Defined(name.c_str());
  }
  const Node* chosen = *defined ? then_part : else_part;
  m_branches[condition] = std::make_pair(chosen, *defined);
  return chosen;
}

std::size_t TplMatcher::call_frame(const Node* call) {
  auto key = std::make_pair(call, m_frame);
  auto known = m_frame_ids.find(key);
  if (known != m_frame_ids.end()) return known->second;
  std::size_t id = 0;
  // The call's name and arguments, then the macro of that signature.
  std::string name, kinds;
  std::vector<const Node*> args;
  for (const Node* c = call->GetFirstChildNode(); c != nullptr; c = c->GetNextSibling()) {
    if (c->GetID() == tpl::TPL_MacroName && c->GetFirstChildNode() != nullptr)
      name = text_of(leaf_token(c->GetFirstChildNode()));
    if (c->GetID() != tpl::TPL_MacroArguments) continue;
    for (const Node* a = c->GetFirstChildNode(); a != nullptr; a = a->GetNextSibling()) {
      if (a->GetID() != tpl::TPL_MacroBodyArgument && a->GetID() != tpl::TPL_MacroTextArgument) continue;
      kinds += a->GetID() == tpl::TPL_MacroBodyArgument ? '@' : '$';
      args.push_back(a->GetFirstChildNode());
    }
  }
  std::string signature = name + "~" + kinds;
  TemplateEntry* macro =
      m_formatter != nullptr ? m_formatter->FindMacro(String(signature.data(), signature.size())) : nullptr;
  if (macro != nullptr && macro->m_tree != nullptr && m_frames.size() < (static_cast<std::size_t>(1) << 20)) {
    Frame f{m_frame, macro->m_tree->GetLastChildNode(), {}};
    size_t i = 0;
    for (const Node* c = macro->m_tree->GetFirstChildNode(); c != nullptr; c = c->GetNextSibling()) {
      if (c->GetID() != tpl::TPL_MacroParameters) continue;
      for (const Node* q = c->GetFirstChildNode(); q != nullptr && i < args.size(); q = q->GetNextSibling(), ++i) {
        std::string param = text_of(leaf_token(q));
        f.args.push_back(std::make_pair(param.size() > 2 ? param.substr(2) : std::string(), args[i]));
      }
    }
    id = m_frames.size();
    m_frames.push_back(f);
  }
  m_frame_ids[key] = id;
  return id;
}

const Node* TplMatcher::macro_argument(const Node* variable) const {
  std::string name = text_of(leaf_token(variable)).substr(1);
  for (const auto& a : m_frames[m_frame].args)
    if (a.first == name) return a.second;
  return nullptr;
}

const TplMatcher::AliasFilter& TplMatcher::alias_filter(const TemplateEntry* alias) {
  auto known = m_alias_filters.find(alias);
  if (known != m_alias_filters.end()) return known->second;
  AliasFilter& f = m_alias_filters[alias];
  // The leaves that take items: elements of sequences and the atoms of
  // optional parts, loops and operated atoms.
  auto take = [this, &f](const Node* leaf) {
    const Token* t = leaf_token(leaf);
    if (t == nullptr) return;
    if (t->m_id == K_ChildTemplateName)
      f.kinds.push_back(kind_of(leaf, "RPN_", text_of(t)));
    else if (!is_layout(leaf))
      f.usable = false;
  };
  std::vector<const Node*> todo;
  if (alias->m_tree != nullptr) todo.push_back(alias->m_tree->GetLastChildNode());
  while (!todo.empty() && f.usable) {
    const Node* n = todo.back();
    todo.pop_back();
    if (n == nullptr || n->GetFirstChildNode() == nullptr) continue;
    unsigned int k = n->GetID();
    if (k == tpl::TPL_MacroCall) f.usable = false;
    bool takes = k == tpl::TPL_Sequence || k == 99999 || k == 99988;
    bool atom = k == tpl::TPL_Optional || k == tpl::TPL_ZeroOrMore || k == tpl::TPL_OneOrMore ||
                k == tpl::TPL_ZeroOrMoreLazy || k == tpl::TPL_OneOrMoreLazy;
    for (const Node* c = n->GetFirstChildNode(); c != nullptr; c = c->GetNextSibling()) {
      if (c->GetFirstChildNode() != nullptr)
        todo.push_back(c);
      else if (takes || (atom && c == n->GetFirstChildNode()) || (k == tpl::TPL_Operated && c == n->GetLastChildNode()))
        take(c);
    }
  }
  return f;
}

bool TplMatcher::alias_matches(const TemplateEntry* alias, const Node* item) {
  auto key = std::make_pair(alias, item);
  auto known = m_alias_results.find(key);
  if (known != m_alias_results.end()) return known->second;
  constexpr unsigned int kMaxAliasDepth = 8;
  bool ok = false;
  const AliasFilter& filter = alias_filter(alias);
  bool possible = !filter.usable || item->GetFirstChildNode() == nullptr;
  for (const Node* c = item->GetFirstChildNode(); c != nullptr && !possible; c = c->GetNextSibling())
    possible = std::find(filter.kinds.begin(), filter.kinds.end(), c->GetID()) != filter.kinds.end();
  if (possible && m_alias_depth < kMaxAliasDepth && m_steps < m_budget) {
    if (m_inner == nullptr) {
      m_inner = std::make_shared<TplMatcher>(m_formatter, 0);
      m_inner->m_run_flags = m_run_flags;
      m_inner->m_alias_depth = m_alias_depth + 1;
    }
    TplMatcher& inner = *m_inner;
    inner.m_budget = m_budget - m_steps;
    inner.m_steps = 0;
    inner.m_out_of_budget = false;
    Result r = inner.MatchEntry(*alias, item);
    m_steps += inner.m_steps;
    if (r == BUDGET) m_out_of_budget = true;
    ok = r == MATCH;
  }
  m_alias_results[key] = ok;
  return ok;
}

unsigned int TplMatcher::kind_of(const Node* pattern, const char* prefix, const std::string& name) {
  auto found = m_kinds.find(pattern);
  if (found != m_kinds.end()) return found->second;
  unsigned int kind = CApp::LookupRpByName(prefix + name);
  m_kinds[pattern] = kind;
  return kind;
}

bool TplMatcher::match_leaf(const Node* pattern, const Node* item) {
  const Token* p = leaf_token(pattern);
  if (p == nullptr) return false;
  const Token* it = leaf_token(item);
  // The commonest leaves first, without building texts.
  if (p->m_id == K_ChildTemplateName) {
    auto known = m_kinds.find(pattern);
    if (known != m_kinds.end()) return item->GetID() == known->second;
  } else if (p->m_id == K_KeywordValue) {
    auto known = m_kinds.find(pattern);
    if (known != m_kinds.end() && it != nullptr && it->m_id == known->second) return true;
    if (it == nullptr) return false;
  }
  std::string ptext = text_of(p);
  switch (p->m_id) {
    case K_KeywordValue: case K_UnknownKeywordValue: {
      unsigned int kind = kind_of(pattern, "RPT_", ptext);
      return it != nullptr && (it->m_id == kind || ci_equal(text_of(it), ptext));
    }
    case K_ChildTemplateName:
      return item->GetID() == kind_of(pattern, "RPN_", ptext);
    case K_ChildTemplateAliasName: {
      TemplateEntry* alias = m_formatter != nullptr ? m_formatter->FindTemplate(ptext.c_str()) : nullptr;
      std::string base = alias != nullptr ? std::string(alias->m_base.data(), alias->m_base.length()) : ptext;
      if (item->GetID() != kind_of(pattern, "RPN_", base)) return false;
      // An alias with a base stands for the items of that kind whose
      // children its own body matches.
      return alias == nullptr || alias->m_base.IsEmpty() || alias_matches(alias, item);
    }
    case K_BI_Identifier: return it != nullptr && it->GetCat() == TOKCAT_IDENTIFIER;
    case K_BI_Literal: return it != nullptr && it->GetCat() == TOKCAT_LITERAL;
    case K_BI_Keyword: return it != nullptr && it->GetCat() == TOKCAT_KEYWORD;
    case K_BI_Label: return it != nullptr && it->GetCat() == TOKCAT_LABEL;
    case K_BI_Node: return it == nullptr;
    default: break;
  }
  if (p->m_id == RPT_StringLiteral) {
    std::string inner = ptext.size() >= 2 ? ptext.substr(1, ptext.size() - 2) : std::string();
    return it != nullptr && ci_equal(text_of(it), inner);
  }
  if (ptext == "~") return true;
  // Punctuation and escapes: the same text.
  std::string want = ptext.size() == 2 && ptext[0] == '\\' ? ptext.substr(1) : ptext;
  return it != nullptr && text_of(it) == want;
}

TplMatcher::Ends TplMatcher::match_sequence(const Node* first, size_t at, unsigned int depth) {
  Ends current{at};
  for (const Node* e = first; e != nullptr && !current.empty(); e = e->GetNextSibling()) {
    if (is_layout(e)) continue;
    Ends next;
    for (size_t pos : current) {
      for (size_t end : match(e, pos, depth + 1)) add_unique(next, end);
      if (m_out_of_budget) return Ends();
    }
    current.swap(next);
  }
  return current;
}

void TplMatcher::loop_bounds(const Node* loop, const Node* min_node, const Node* max_node, size_t* lo,
                             size_t* hi) {
  unsigned int kind = loop->GetID();
  *lo = (kind == tpl::TPL_OneOrMore || kind == tpl::TPL_OneOrMoreLazy) ? 1 : 0;
  *hi = kUnbounded;
  auto bound = [this](const Node* b) -> long {
    // [min <expression>]: the expression is the TPL_Expression child.
    for (const Node* c = b->GetFirstChildNode(); c != nullptr; c = c->GetNextSibling())
      if (c->GetID() == tpl::TPL_Expression) return evaluate_minmax(c->GetRebuildedText(), m_formatter);
    return 0;
  };
  if (min_node != nullptr) *lo = std::max<long>(static_cast<long>(*lo), bound(min_node));
  if (max_node != nullptr) *hi = static_cast<size_t>(std::max<long>(0, bound(max_node)));
}

TplMatcher::Ends TplMatcher::match_loop(const Node* loop, const Node* min_node, const Node* max_node, size_t at,
                                         unsigned int depth) {
  const Node* atom = loop->GetFirstChildNode();
  bool wildcard = leaf_token(atom) != nullptr && text_of(leaf_token(atom)) == "~";
  size_t lo = 0, hi = kUnbounded;
  loop_bounds(loop, min_node, max_node, &lo, &hi);
  Ends result;
  Ends current{at};
  for (size_t count = 0; !current.empty() && count <= m_items.size(); ++count) {
    if (count >= lo && count <= hi)
      for (size_t pos : current) add_unique(result, pos);
    if (count == hi) break;
    Ends next;
    for (size_t pos : current) {
      if (!step()) return Ends();
      if (wildcard) {
        if (pos < m_items.size()) add_unique(next, pos + 1);
        continue;
      }
      // A repetition must consume items, so loops always end.
      for (size_t end : match(atom, pos, depth + 1))
        if (end > pos) add_unique(next, end);
    }
    current.swap(next);
  }
  return result;
}

TplMatcher::Ends TplMatcher::match(const Node* p, size_t at, unsigned int depth) {
  if (p == nullptr || depth > kMaxDepth || !step()) return Ends();
  auto key = std::make_pair(p, at | (m_frame << 40));
  auto found = m_memo.find(key);
  if (found != m_memo.end()) return found->second;
  Ends ends;
  const Node* first = p->GetFirstChildNode();
  switch (p->GetID()) {
    case tpl::TPL_Sequence:
      ends = match_sequence(first, at, depth);
      break;
    case tpl::TPL_Alternatives:
      for (const Node* c = first; c != nullptr; c = c->GetNextSibling())
        if (c->GetID() == tpl::TPL_Sequence)
          for (size_t e : match(c, at, depth + 1)) add_unique(ends, e);
      break;
    case tpl::TPL_Group:
    case tpl::TPL_Branch:
    case tpl::TPL_Then: {
      bool body = false;
      for (const Node* c = first; c != nullptr; c = c->GetNextSibling()) {
        if (is_body(c)) {
          body = true;
          for (size_t e : match(c, at, depth + 1)) add_unique(ends, e);
        }
      }
      if (!body) add_unique(ends, at);  // "{ }"
      break;
    }
    case tpl::TPL_EmptyBranch:
    case tpl::TPL_SpacingOperator:
      ends.push_back(at);
      break;
    case tpl::TPL_Operated:
      ends = match(p->GetLastChildNode(), at, depth + 1);
      break;
    case tpl::TPL_Optional: {
      ends.push_back(at);
      const Token* t = leaf_token(first);
      if (t != nullptr && text_of(t) == "~") {
        if (at < m_items.size()) add_unique(ends, at + 1);
      } else {
        for (size_t e : match(first, at, depth + 1)) add_unique(ends, e);
      }
      break;
    }
    case tpl::TPL_ZeroOrMore:
    case tpl::TPL_OneOrMore:
    case tpl::TPL_ZeroOrMoreLazy:
    case tpl::TPL_OneOrMoreLazy:
      ends = match_loop(p, nullptr, nullptr, at, depth);
      break;
    case tpl::TPL_Loop: {
      const Node* lo = nullptr;
      const Node* hi = nullptr;
      for (const Node* c = first; c != nullptr; c = c->GetNextSibling()) {
        if (c->GetID() == tpl::TPL_Min) lo = c;
        if (c->GetID() == tpl::TPL_Max) hi = c;
      }
      ends = match_loop(p->GetLastChildNode(), lo, hi, at, depth);
      break;
    }
    case tpl::TPL_MacroCall: {
      // The macro's body, its parameters bound to this call's arguments.
      std::size_t frame = call_frame(p);
      if (frame == 0) {
        ends.push_back(at);
        break;
      }
      std::size_t outer = m_frame;
      m_frame = frame;
      ends = match(m_frames[frame].body, at, depth + 1);
      m_frame = outer;
      break;
    }
    case tpl::TPL_If: {
      // %if <constant> {then} [else ...] endif%: the branch the constant picks.
      bool defined = false;
      const Node* chosen = chosen_branch(p, &defined);
      if (chosen == nullptr) {
        if (!defined) ends.push_back(at);
      } else if (chosen->GetID() == tpl::TPL_Else) {
        for (const Node* c = chosen->GetFirstChildNode(); c != nullptr; c = c->GetNextSibling())
          if (c->GetID() == tpl::TPL_Branch || c->GetID() == tpl::TPL_EmptyBranch)
            for (size_t e : match(c, at, depth + 1)) add_unique(ends, e);
      } else {
        ends = match(chosen, at, depth + 1);
      }
      break;
    }
    default:
      if (first == nullptr && is_macro_variable(p)) {
        // A body argument is matched where the call stands; a text argument
        // is an item of that text.
        const Node* arg = macro_argument(p);
        if (arg != nullptr && arg->GetFirstChildNode() != nullptr) {
          std::size_t inner = m_frame;
          m_frame = m_frames[inner].parent;
          ends = match(arg, at, depth + 1);
          m_frame = inner;
        } else if (arg != nullptr && at < m_items.size() && match_leaf(arg, m_items[at])) {
          ends.push_back(at + 1);
        }
      } else if (first == nullptr) {
        if (at < m_items.size() && match_leaf(p, m_items[at])) ends.push_back(at + 1);
      } else if (p->GetID() == 99999 || p->GetID() == 99988) {
        ends = match_sequence(first, at, depth);
      } else {
        // Tags, macro calls and other directives take no items.
        ends.push_back(at);
      }
      break;
  }
  if (m_out_of_budget) return Ends();
  m_memo[key] = ends;
  return ends;
}

// ---- derivations: one way the matched items split over the pattern, read
// back from the memoised match results.

bool TplMatcher::contains(const Node* p, size_t at, size_t end, unsigned int depth) {
  Ends e = match(p, at, depth);
  return std::find(e.begin(), e.end(), end) != e.end();
}

bool TplMatcher::Derive(std::vector<Step>& out) {
  if (m_pattern == nullptr || m_out_of_budget) return false;
  return derive(m_pattern, 0, m_items.size(), 0, out) && !m_out_of_budget;
}

bool TplMatcher::derive_sequence(const Node* first, size_t at, size_t end, unsigned int depth,
                                 std::vector<Step>& out) {
  // Reachable positions after each element, then the split points chosen
  // backwards from the end.
  std::vector<const Node*> elements;
  for (const Node* e = first; e != nullptr; e = e->GetNextSibling()) elements.push_back(e);
  std::vector<Ends> reach(elements.size() + 1);
  reach[0] = Ends{at};
  for (size_t i = 0; i < elements.size(); ++i) {
    if (is_layout(elements[i])) {
      reach[i + 1] = reach[i];
      continue;
    }
    for (size_t pos : reach[i])
      for (size_t e : match(elements[i], pos, depth + 1)) add_unique(reach[i + 1], e);
    if (m_out_of_budget) return false;
  }
  std::vector<size_t> split(elements.size() + 1, end);
  for (size_t i = elements.size(); i > 0; --i) {
    size_t target = split[i];
    bool found = false;
    // Earlier elements take as much as they can.
    Ends candidates = reach[i - 1];
    std::sort(candidates.rbegin(), candidates.rend());
    for (size_t pos : candidates) {
      bool ok = is_layout(elements[i - 1]) ? pos == target : contains(elements[i - 1], pos, target, depth + 1);
      if (ok) {
        split[i - 1] = pos;
        found = true;
        break;
      }
    }
    if (!found) return false;
  }
  if (split[0] != at) return false;
  for (size_t i = 0; i < elements.size(); ++i) {
    if (is_layout(elements[i])) {
      out.push_back(Step{Step::MARK, elements[i], split[i]});
      continue;
    }
    if (!derive(elements[i], split[i], split[i + 1], depth + 1, out)) return false;
  }
  return true;
}

bool TplMatcher::derive_loop(const Node* loop, const Node* min_node, const Node* max_node, size_t at, size_t end,
                             unsigned int depth, std::vector<Step>& out) {
  const Node* atom = loop->GetFirstChildNode();
  bool wildcard = leaf_token(atom) != nullptr && text_of(leaf_token(atom)) == "~";
  size_t lo = 0, hi = kUnbounded;
  loop_bounds(loop, min_node, max_node, &lo, &hi);
  // Positions after each count of repetitions, up to the first count that
  // reaches the end within the bounds.
  std::vector<Ends> layers{Ends{at}};
  size_t count = 0;
  for (;;) {
    const Ends& cur = layers.back();
    if (count >= lo && count <= hi && std::find(cur.begin(), cur.end(), end) != cur.end()) break;
    if (count >= hi || count > m_items.size() || cur.empty()) return false;
    Ends next;
    for (size_t pos : cur) {
      if (!step()) return false;
      if (wildcard) {
        if (pos < end) add_unique(next, pos + 1);
        continue;
      }
      for (size_t e : match(atom, pos, depth + 1))
        if (e > pos && e <= end) add_unique(next, e);
    }
    layers.push_back(next);
    ++count;
  }
  std::vector<size_t> split(count + 1, end);
  split[0] = at;
  for (size_t j = count; j > 0; --j) {
    bool found = false;
    Ends candidates = layers[j - 1];
    std::sort(candidates.rbegin(), candidates.rend());
    for (size_t pos : candidates) {
      bool ok = wildcard ? pos + 1 == split[j] : (pos < split[j] && contains(atom, pos, split[j], depth + 1));
      if (ok) {
        split[j - 1] = pos;
        found = true;
        break;
      }
    }
    if (!found) return false;
  }
  for (size_t j = 0; j < count; ++j) {
    if (wildcard) {
      out.push_back(Step{Step::ITEM, atom, split[j]});
    } else if (!derive(atom, split[j], split[j + 1], depth + 1, out)) {
      return false;
    }
  }
  return true;
}

bool TplMatcher::derive(const Node* p, size_t at, size_t end, unsigned int depth, std::vector<Step>& out) {
  if (p == nullptr || depth > kMaxDepth || m_out_of_budget) return false;
  const Node* first = p->GetFirstChildNode();
  switch (p->GetID()) {
    case tpl::TPL_Sequence:
      return derive_sequence(first, at, end, depth, out);
    case tpl::TPL_Alternatives:
      for (const Node* c = first; c != nullptr; c = c->GetNextSibling())
        if (c->GetID() == tpl::TPL_Sequence && contains(c, at, end, depth + 1)) return derive(c, at, end, depth + 1, out);
      return false;
    case tpl::TPL_Group:
    case tpl::TPL_Branch:
    case tpl::TPL_Then: {
      bool body = false;
      for (const Node* c = first; c != nullptr; c = c->GetNextSibling()) {
        if (is_body(c)) {
          body = true;
          if (contains(c, at, end, depth + 1)) return derive(c, at, end, depth + 1, out);
        }
      }
      return !body && at == end;
    }
    case tpl::TPL_EmptyBranch:
      return at == end;
    case tpl::TPL_SpacingOperator:
      out.push_back(Step{Step::MARK, p, at});
      return at == end;
    case tpl::TPL_Operated:
      out.push_back(Step{Step::OPEN, first, at});
      if (!derive(p->GetLastChildNode(), at, end, depth + 1, out)) return false;
      out.push_back(Step{Step::CLOSE, first, end});
      return true;
    case tpl::TPL_Optional: {
      if (at == end) return true;
      const Token* t = leaf_token(first);
      if (t != nullptr && text_of(t) == "~") {
        out.push_back(Step{Step::ITEM, first, at});
        return at + 1 == end;
      }
      return derive(first, at, end, depth + 1, out);
    }
    case tpl::TPL_ZeroOrMore:
    case tpl::TPL_OneOrMore:
    case tpl::TPL_ZeroOrMoreLazy:
    case tpl::TPL_OneOrMoreLazy:
      return derive_loop(p, nullptr, nullptr, at, end, depth, out);
    case tpl::TPL_Loop: {
      const Node* lo = nullptr;
      const Node* hi = nullptr;
      for (const Node* c = first; c != nullptr; c = c->GetNextSibling()) {
        if (c->GetID() == tpl::TPL_Min) lo = c;
        if (c->GetID() == tpl::TPL_Max) hi = c;
      }
      return derive_loop(p->GetLastChildNode(), lo, hi, at, end, depth, out);
    }
    case tpl::TPL_MacroCall: {
      std::size_t frame = call_frame(p);
      if (frame == 0) {
        out.push_back(Step{Step::MARK, p, at});
        return at == end;
      }
      std::size_t outer = m_frame;
      m_frame = frame;
      bool ok = derive(m_frames[frame].body, at, end, depth + 1, out);
      m_frame = outer;
      return ok;
    }
    case tpl::TPL_If: {
      bool defined = false;
      const Node* chosen = chosen_branch(p, &defined);
      if (chosen == nullptr) return at == end;
      if (chosen->GetID() == tpl::TPL_Else) {
        for (const Node* c = chosen->GetFirstChildNode(); c != nullptr; c = c->GetNextSibling())
          if ((c->GetID() == tpl::TPL_Branch || c->GetID() == tpl::TPL_EmptyBranch) && contains(c, at, end, depth + 1))
            return derive(c, at, end, depth + 1, out);
        return false;
      }
      return derive(chosen, at, end, depth + 1, out);
    }
    default:
      if (first == nullptr && is_macro_variable(p)) {
        const Node* arg = macro_argument(p);
        if (arg != nullptr && arg->GetFirstChildNode() != nullptr) {
          std::size_t inner = m_frame;
          m_frame = m_frames[inner].parent;
          bool ok = derive(arg, at, end, depth + 1, out);
          m_frame = inner;
          return ok;
        }
        if (arg == nullptr || at + 1 != end) return false;
        out.push_back(Step{Step::ITEM, arg, at});
        return true;
      }
      if (first == nullptr) {
        if (at + 1 != end) return false;
        out.push_back(Step{Step::ITEM, p, at});
        return true;
      }
      if (p->GetID() == 99999 || p->GetID() == 99988) return derive_sequence(first, at, end, depth, out);
      out.push_back(Step{Step::MARK, p, at});
      return at == end;
  }
}

}  // namespace ZK7NS
