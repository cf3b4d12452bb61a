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

void add_unique(std::vector<size_t>& v, size_t x) {
  if (std::find(v.begin(), v.end(), x) == v.end()) v.push_back(x);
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

bool TplMatcher::match_leaf(const Node* pattern, const Node* item) {
  const Token* p = leaf_token(pattern);
  if (p == nullptr) return false;
  const Token* it = leaf_token(item);
  std::string ptext = text_of(p);
  switch (p->m_id) {
    case K_KeywordValue: case K_UnknownKeywordValue: {
      unsigned int kind = CApp::LookupRpByName("RPT_" + ptext);
      return it != nullptr && (it->m_id == kind || ci_equal(text_of(it), ptext));
    }
    case K_ChildTemplateName:
      return item->GetID() == CApp::LookupRpByName("RPN_" + ptext);
    case K_ChildTemplateAliasName: {
      TemplateEntry* alias = m_formatter != nullptr ? m_formatter->FindTemplate(ptext.c_str()) : nullptr;
      std::string base = alias != nullptr ? std::string(alias->m_base.data(), alias->m_base.length()) : ptext;
      return item->GetID() == CApp::LookupRpByName("RPN_" + base);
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

TplMatcher::Ends TplMatcher::match_loop(const Node* loop, const Node* min_node, const Node* max_node, size_t at,
                                         unsigned int depth) {
  const Node* atom = loop->GetFirstChildNode();
  bool wildcard = leaf_token(atom) != nullptr && text_of(leaf_token(atom)) == "~";
  unsigned int kind = loop->GetID();
  size_t lo = (kind == tpl::TPL_OneOrMore || kind == tpl::TPL_OneOrMoreLazy) ? 1 : 0;
  size_t hi = kUnbounded;
  auto bound = [this](const Node* b) -> long {
    // [min <expression>]: the expression is the TPL_Expression child.
    for (const Node* c = b->GetFirstChildNode(); c != nullptr; c = c->GetNextSibling())
      if (c->GetID() == tpl::TPL_Expression) return evaluate_minmax(c->GetRebuildedText(), m_formatter);
    return 0;
  };
  if (min_node != nullptr) lo = std::max<long>(static_cast<long>(lo), bound(min_node));
  if (max_node != nullptr) hi = static_cast<size_t>(std::max<long>(0, bound(max_node)));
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
  auto key = std::make_pair(p, at);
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
        unsigned int k = c->GetID();
        if (k == tpl::TPL_Sequence || k == tpl::TPL_Alternatives || k == tpl::TPL_Branch || k == tpl::TPL_If ||
            k == tpl::TPL_EmptyBranch) {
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
    case tpl::TPL_If: {
      // %if <constant> {then} [else ...] endif%: the branch the constant picks.
      const Node* variable = nullptr;
      const Node* then_part = nullptr;
      const Node* else_part = nullptr;
      for (const Node* c = first; c != nullptr; c = c->GetNextSibling()) {
        const Token* t = leaf_token(c);
        if (variable == nullptr && t != nullptr && t->m_id == K_Variable) variable = c;
        if (c->GetID() == tpl::TPL_Then) then_part = c;
        if (c->GetID() == tpl::TPL_Else || (c->GetID() == tpl::TPL_If && then_part != nullptr)) else_part = c;
      }
      bool defined = variable != nullptr && m_formatter != nullptr &&
                     m_formatter->GetTplConstants()->IsV4Defined(text_of(leaf_token(variable)).c_str());
      const Node* chosen = defined ? then_part : else_part;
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
      if (first == nullptr) {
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

}  // namespace ZK7NS
