// The layout engine: a chunk's parse tree is matched against the formatter's
// templates, the matches become a document of the classic pretty-printer
// kind (text, groups, nesting, possible breaks), and the document is fitted
// to the right margin. Every token of the chunk, comments included, is
// written exactly once and in order; the engine checks its own output
// against the input before it hands it over.
#include "formatter/layout.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "analysis/profcat.h"
#include "core/app.h"
#include "formatter/layout_check.h"
#include "formatter/tbf.h"
#include "formatter/tpl_matcher.h"
#include "formatter/tplcomp_parser.h"
#include "model/chunk.h"
#include "model/chunklist.h"
#include "model/chunktype_names.h"
#include "model/kind_names.h"
#include "model/kind_names_enum.h"
#include "model/node.h"
#include "model/token.h"

namespace ZK7NS {

namespace {

constexpr int kInfinite = 1 << 28;

// Token kinds of template leaves that lay out rather than match.
constexpr unsigned int kTplWs = 10252;
constexpr unsigned int kTplWsEscape = 10253;
constexpr unsigned int kTplIdentifier = 10068;
// A break of template white space: a blank that never ends a line.
constexpr int kStay = 7;

enum DocKind : unsigned char {
  D_TEXT,        // a token (a = token index)
  D_SPACE,       // a required blank
  D_BREAK,       // a blank, or a line end when its group is broken
  D_HARD,        // a line end
  D_BLANK,       // a line end and a = blank lines
  D_COPYBLANK,   // the source's blank lines before the next token (limited)
  D_GROUP,       // a group whose breaks all break or none does (a = 1: never breaks)
  D_FILL,        // a group whose breaks break one by one (a = 1: continuation lines indented;
                 // a = 2: a line ends only where the whole next item does not fit)
  D_END_GROUP,
  D_NEST,        // indentation + a for the following breaks
  D_ALIGN,       // indentation at the current column
  D_END_INDENT,
  D_SCOPE,       // a scope of right-aligned keywords
  D_END_SCOPE,
  D_RIGHT,       // the next token is right-aligned in its scope
  D_CASE,        // case of the following tokens (a = mode, -1 ends)
  D_TABS,        // a scope of declarations whose types line up
  D_END_TABS,
  D_TAB,         // where a declaration's type starts
  D_SOFTBLANK,   // a blank line if a line ends here before the next text
  D_FOLD,        // a place beside a dot of a qualified name where the line may end
};

enum CaseMode { CASE_KEEP = 0, CASE_UPPER = 1, CASE_LOWER = 2, CASE_INIT = 3, CASE_SOURCE = 5 };

struct DocItem {
  DocKind kind;
  int a;
};

bool is_comment(const Token* t) { return t->m_id >= RPT_ANY_COMMENT_FIRST && t->m_id <= RPT_ANY_COMMENT_LAST; }

bool is_line_comment(const Token* t) {
  if (!is_comment(t)) return false;
  bool opens = t->m_textlen >= 2 && t->m_text[0] == '/' && t->m_text[1] == '*';
  // The "*/" that closes a MySQL extension comment is no line comment.
  bool closes = t->m_textlen >= 2 && t->m_text[t->m_textlen - 2] == '*' && t->m_text[t->m_textlen - 1] == '/';
  return !opens && !closes;
}

// The opening "/*!nnnnn" of a MySQL extension comment: what it holds is SQL
// and follows it on its line.
bool opens_extension(const Token* t) {
  return is_comment(t) && t->m_textlen >= 3 && t->m_text[0] == '/' && t->m_text[1] == '*' && t->m_text[2] == '!';
}

bool ends_in_blank(const Token* t) {
  char c = t->m_textlen > 0 ? t->m_text[t->m_textlen - 1] : 0;
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool text_is(const Token* t, const char* s) {
  size_t n = strlen(s);
  return t != nullptr && t->m_textlen == n && memcmp(t->m_text, s, n) == 0;
}

bool wordish(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$' ||
         c == '#' || c == '"' || c == '\'' || c == '`' || (static_cast<unsigned char>(c) & 0x80) != 0;
}

bool runs_together(char a, char b) {
  return (wordish(a) && wordish(b)) || (a == '-' && b == '-') || (a == '/' && b == '*') || (a == '*' && b == '/') ||
         (a == '<' && (b == '=' || b == '>')) || (a == '>' && b == '=') || (a == '!' && b == '=') ||
         (a == ':' && b == '=') || (a == '|' && b == '|') || (a == '=' && b == '>') || (a == '.' && b == '.');
}

bool adjacent(const Token* a, const Token* b) { return b->m_byteoffset == a->m_byteoffset + a->m_textlen; }

unsigned int end_line(const Token* t) {
  return t->m_line + static_cast<unsigned int>(CountLineBreaks(t->m_text, t->m_textlen));
}

bool has_quote(const Token* t) {
  for (unsigned long i = 0; i < t->m_textlen; ++i)
    if (t->m_text[i] == '"' || t->m_text[i] == '\'' || t->m_text[i] == '`' || t->m_text[i] == '[') return true;
  return false;
}

bool is_word_token(const Token* t) {
  int cat = t->GetCat();
  return cat == TOKCAT_KEYWORD || cat == TOKCAT_IDENTIFIER;
}

bool is_operand_end(const Token* t) {
  int cat = t->GetCat();
  return cat == TOKCAT_IDENTIFIER || cat == TOKCAT_LITERAL || text_is(t, ")") || cat == TOKCAT_LABEL;
}

// Display width of a text: characters on its last line (UTF-8 aware).
int width_of(const std::string& s, bool* multiline) {
  size_t start = s.size();
  while (start > 0 && s[start - 1] != '\r' && s[start - 1] != '\n') --start;
  *multiline = start > 0;
  int w = 0;
  for (size_t i = start; i < s.size(); ++i)
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) ++w;
  return w;
}

std::string apply_case(const std::string& s, int mode) {
  std::string r = s;
  bool start = true;
  for (char& c : r) {
    bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (mode == CASE_UPPER || (mode == CASE_INIT && start)) {
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    } else if (mode == CASE_LOWER || mode == CASE_INIT) {
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    }
    start = !letter && !(c >= '0' && c <= '9');
  }
  return r;
}

// Whether two nodes have the same operators (operators_of) without
// building their texts.
bool same_operators(const Node* a, const Node* b) {
  // Streams of the texts in capitals, each followed by a blank.
  struct Stream {
    const Node* child;
    unsigned long at;
    explicit Stream(const Node* n) : child(n->GetFirstChildNode()), at(0) { skip(); }
    void skip() {
      while (child != nullptr && !(child->GetFirstChildNode() == nullptr && child->m_first != nullptr))
        child = child->GetNextSibling();
    }
    int next() {
      if (child == nullptr) return -1;
      const Token* t = child->m_first;
      if (at < t->m_textlen) {
        char c = t->m_text[at++];
        return (c >= 'a' && c <= 'z') ? c - 32 : static_cast<unsigned char>(c);
      }
      child = child->GetNextSibling();
      at = 0;
      skip();
      return ' ';
    }
  };
  Stream x(a), y(b);
  for (;;) {
    int c = x.next();
    if (c != y.next()) return false;
    if (c < 0) return true;
  }
}

// The texts of a node's own tokens, in capitals: its operators.
std::string operators_of(const Node* n) {
  std::string s;
  for (const Node* c = n->GetFirstChildNode(); c != nullptr; c = c->GetNextSibling())
    if (c->GetFirstChildNode() == nullptr && c->m_first != nullptr) {
      s.append(apply_case(std::string(c->m_first->m_text, c->m_first->m_textlen), CASE_UPPER));
      s += ' ';
    }
  return s;
}

// The options the engine reads, taken from the template constants.
struct Settings {
  int margin = 78;
  int indent = 3;
  int keyword_case = CASE_UPPER;
  int identifier_case = CASE_KEEP;
  int builtin_case = CASE_UPPER;          // built-in functions
  int builtin_package_case = CASE_UPPER;  // built-in packages
  bool paren_space_before = true;
  bool paren_space_inside = false;
  bool comma_leading = false;
  bool dml_right = true;
  bool dml_dynamic = true;
  int dml_fixed = 6;
  int blank_limit = 3;
  bool limit_blanks = true;
  bool no_blank_on_indent = true;  // no blank line right where indentation grows
  bool andor_wrapped = false;  // AND/OR chains filled to the margin
  bool decl_dynamic = true;  // types one column after the longest name (+ min space)
  int decl_space = 3;
  int decl_offset = 0;       // or at least at this offset from the name
  bool qname_fold = false;   // qualified names may end a line beside a dot
  bool qname_leading_dots = false;
  int qname_indent = 1;      // continuation lines of a folded name


  explicit Settings(TplConstants* c) {
    auto num = [c](const char* n) { return static_cast<int>(c->GetV4Value(n).AsInt()); };
    auto def = [c](const char* n) { return c->IsV4Defined(n); };
    if (def("V45_right_margin")) margin = std::max(10, num("V45_right_margin"));
    if (def("V45_indent_size")) indent = std::max(0, std::min(40, num("V45_indent_size")));
    // The case flags of one family: "V45_<family>_uppercase" and so on.
    auto case_of = [&def](const std::string& family) {
      auto flag = [&](const char* which) { return def(("V45_" + family + "_" + which).c_str()); };
      return flag("uppercase")                       ? CASE_UPPER
             : flag("lowercase")                     ? CASE_LOWER
             : flag("initcaps") || flag("mixedcaps") ? CASE_INIT
                                                     : CASE_KEEP;
    };
    keyword_case = case_of("keywords");
    identifier_case = case_of("variables");
    builtin_case = case_of("builtins");
    builtin_package_case = case_of("builtin_packages");
    paren_space_before = def("V45_paren_space_before") || def("V45_paren_space_before_and_inside");
    paren_space_inside = def("V45_paren_space_inside") || def("V45_paren_space_before_and_inside");
    comma_leading = def("V45_comma_leading") || def("V45_comma_leading_with_space") || def("V45_comma_leading_CDM");
    andor_wrapped = def("V45_andor_wrapped");
    dml_right = !def("V5_DML_keywords_left");
    dml_dynamic = def("V45_DML_align_dynamically");
    dml_fixed = std::max(0, std::min(40, num("V45_select_keywords_align_at_fixed_column")));
    limit_blanks = def("V45_limit_blank_lines");
    blank_limit = limit_blanks ? std::max(0, num("V45_consecutive_blank_line_limit")) : 1;
    no_blank_on_indent = def("V5_no_blank_line_on_indent");
    decl_dynamic = def("V45_vardecl_align_dynamic");
    decl_space = std::max(1, std::min(40, num("V45_vardecl_align_dyn_min_space")));
    decl_offset = std::max(0, std::min(60, num("V45_vardecl_align_fixed_min_offset")));
    qname_fold = num("V5_qname_fold") > 0;
    qname_leading_dots = def("V5_qname_leading_dots");
    qname_indent = std::max(0, std::min(40, num("V5_qname_indent_spaces")));
  }
};

// "[bl ^]": a blank line only where a line ends anyway (between statements,
// not before the ";" or the END that follows the last one).
bool is_soft_blank(const Node* op) {
  std::vector<const Node*> todo{op};
  while (!todo.empty()) {
    const Node* n = todo.back();
    todo.pop_back();
    if (n->GetFirstChildNode() == nullptr && n->m_first != nullptr && text_is(n->m_first, "^")) return true;
    for (const Node* c = n->GetFirstChildNode(); c != nullptr; c = c->GetNextSibling()) todo.push_back(c);
  }
  return false;
}

// Names the templates' conditions take as defined for a chunk's language.
std::vector<std::string> language_flags(unsigned int language) {
  if (language == 10) return {"_lang_oracle"};
  if (language == 30) return {"_lang_mysql"};
  if (language == 60) return {"_lang_pgsql"};
  return {};
}

class Engine {
 public:
  Engine(Chunk* chunk, Formatter* formatter)
      : m_chunk(chunk), m_formatter(formatter), m_set(formatter->GetTplConstants()), m_matcher(formatter, 0) {}

  int Run(std::string* body);
  // Source index of the token printed at each formatted position.
  struct Placed {
    size_t offset;
    unsigned int line;
    unsigned long col;
  };
  std::vector<Placed> m_placed;
  std::vector<Token*> m_tokens;

 private:
  struct Work {
    enum Kind { NODE, DOC } kind;
    const Node* node;
    DocItem item;
    const TemplateEntry* parent;  // the template that laid out the parent
    const Node* parent_node;
  };

  bool build(const Node* root);
  bool lay_out_node(const Node* node, const TemplateEntry* parent, const Node* parent_node, std::vector<Work>& stack);
  bool fold_qname(const std::vector<const Node*>& children, std::vector<Work>& seq);
  void emit_token(const Token* t);
  int builtin_case_of(const Token* t, int mode) const;
  void emit_through(size_t index);
  void push_doc(DocKind k, int a = 0) { m_doc.push_back(DocItem{k, a}); }
  const std::vector<TemplateEntry*>& templates_for(unsigned int kind);
  void operators_open(const Node* ops, std::vector<DocItem>& open, std::vector<DocItem>& close);
  void resolve();
  int need_space(size_t prev, size_t next) const;
  void print(std::string* out);

  Chunk* m_chunk;
  Formatter* m_formatter;
  Settings m_set;
  TplMatcher m_matcher;
  int m_status = 200;
  std::vector<size_t> m_index;  // by token number: index in m_tokens, or kNoIndex
  static constexpr size_t kNoIndex = static_cast<size_t>(-1);
  // Tokens made outside a parse may share a number: then a map.
  std::unordered_map<const Token*, size_t> m_index_map;
  size_t index_of(const Token* t) const {
    if (!m_index_map.empty()) {
      auto found = m_index_map.find(t);
      return found != m_index_map.end() ? found->second : kNoIndex;
    }
    size_t i = t->m_seqno < m_index.size() ? m_index[t->m_seqno] : kNoIndex;
    return i != kNoIndex && m_tokens[i] == t ? i : kNoIndex;
  }
  // Scratch of lay_out_node, kept from node to node.
  std::vector<const Node*> m_children_scratch;
  std::vector<Work> m_seq_scratch;
  std::vector<TplMatcher::Step> m_steps_scratch;
  size_t m_next = 0;       // next token to write
  std::vector<DocItem> m_doc;
  std::vector<std::string> m_text;  // the written text of each token
  std::vector<int> m_case;          // case mode stack while building
  std::map<unsigned int, std::vector<TemplateEntry*>> m_by_kind;
  unsigned long m_budget_steps = 0;
  unsigned long m_work_done = 0;
  size_t m_doc_limit = 0;
};

const std::vector<TemplateEntry*>& Engine::templates_for(unsigned int kind) {
  auto found = m_by_kind.find(kind);
  if (found != m_by_kind.end()) return found->second;
  std::vector<TemplateEntry*>& list = m_by_kind[kind];
  std::string name = RpNameOfKind(kind);
  if (name.compare(0, 4, "RPN_") == 0) {
    name = name.substr(4);
    auto is_name = [&name](const String& s) {
      return s.length() == name.size() && (name.empty() || memcmp(s.data(), name.data(), name.size()) == 0);
    };
    // Aliases stand for some nodes of their base kind in other bodies; a
    // node is laid out by the templates named after its kind.
    for (TemplateEntry* e : m_formatter->m_templates)
      if (is_name(e->m_name)) list.push_back(e);
  }
  return list;
}

// Writes the tokens before `index` that the tree does not hold: comments
// and stray tokens, each where the source had it relative to its neighbours.
void Engine::emit_through(size_t index) {
  while (m_next < index) {
    const Token* t = m_tokens[m_next];
    const Token* prev = m_next > 0 ? m_tokens[m_next - 1] : nullptr;
    if (is_comment(t)) {
      bool trailing = prev != nullptr && end_line(prev) == t->m_line;
      if (trailing) {
        // A comment on the line of the token before it stays there.
        push_doc(D_SPACE);
      } else if (prev != nullptr) {
        unsigned int gap = t->m_line - end_line(prev);
        if (gap > 1 && m_set.blank_limit > 0)
          push_doc(D_BLANK, 1);
        else
          push_doc(D_HARD);
      }
      push_doc(D_TEXT, static_cast<int>(m_next));
      if (opens_extension(t)) {
        if (!ends_in_blank(t)) push_doc(D_SPACE);
      } else if (is_line_comment(t) || !trailing) {
        push_doc(D_HARD);
      } else {
        push_doc(D_SPACE);  // a closing "*/" keeps its blank before what follows
      }
    } else {
      push_doc(D_BREAK);
      push_doc(D_TEXT, static_cast<int>(m_next));
    }
    ++m_next;
  }
}

// Oracle's built-in functions and packages take their own case: a function
// name that is not qualified (t.count is a column), a package name before
// the dot of its member.
int Engine::builtin_case_of(const Token* t, int mode) const {
  if (m_chunk->GetLanguage() != 10 || t->m_textlen == 0 || t->m_textlen > 64 || has_quote(t)) return mode;
  const Token* prev = t->GetPrevToken();
  while (prev != nullptr && (prev->m_textlen == 0 || is_comment(prev))) prev = prev->GetPrevToken();
  const Token* next = t->GetNextToken();
  while (next != nullptr && (next->m_textlen == 0 || is_comment(next))) next = next->GetNextToken();
  if (prev != nullptr && text_is(prev, ".")) return mode;
  char name[65];
  memcpy(name, t->m_text, t->m_textlen);
  name[t->m_textlen] = 0;
  CProfCat& catalogue = CProfCat::Instance();
  if (next != nullptr && text_is(next, ".")) return catalogue.FindAnyBuiltInPackage(name) >= 0 ? m_set.builtin_package_case : mode;
  return catalogue.FindAnyBuiltInFunction(name) >= 0 ? m_set.builtin_case : mode;
}

void Engine::emit_token(const Token* t) {
  const size_t i = index_of(t);
  if (i == kNoIndex || i < m_next) {
    m_status = 356;  // the tree holds a token twice or out of order
    return;
  }
  emit_through(i);
  int mode = m_case.empty() ? -1 : m_case.back();
  if (mode == -1) {
    int cat = t->GetCat();
    mode = cat == TOKCAT_KEYWORD ? m_set.keyword_case : cat == TOKCAT_IDENTIFIER ? m_set.identifier_case : CASE_KEEP;
    if (cat == TOKCAT_IDENTIFIER) mode = builtin_case_of(t, mode);
  } else if (mode == CASE_SOURCE || !is_word_token(t)) {
    mode = CASE_KEEP;
  }
  // m_text[i] holds the token's own text until now.
  if (mode != CASE_KEEP && is_word_token(t) && !has_quote(t)) m_text[i] = apply_case(m_text[i], mode);
  push_doc(D_TEXT, static_cast<int>(i));
  m_next = i + 1;
  // Comments that follow on the token's line stay with it.
  unsigned int line = end_line(t);
  while (m_next < m_tokens.size() && is_comment(m_tokens[m_next]) && m_tokens[m_next]->m_line == line) {
    const Token* c = m_tokens[m_next];
    push_doc(D_SPACE);
    push_doc(D_TEXT, static_cast<int>(m_next));
    ++m_next;
    if (is_line_comment(c)) {
      push_doc(D_HARD);
      break;
    }
    line = end_line(c);
  }
}

// Document items of the operators of an operated atom: what opens before
// the atom and what closes after it.
void Engine::operators_open(const Node* ops, std::vector<DocItem>& open, std::vector<DocItem>& close) {
  for (const Node* op = ops->GetFirstChildNode(); op != nullptr; op = op->GetNextSibling()) {
    switch (op->GetID()) {
      case tpl::TPL_Right:
        open.push_back(DocItem{D_RIGHT, 0});
        break;
      case tpl::TPL_Lmargin:
      case tpl::TPL_LmarginC:
        open.push_back(DocItem{D_ALIGN, 0});
        close.push_back(DocItem{D_END_INDENT, 0});
        break;
      case tpl::TPL_Oneliner:
        open.push_back(DocItem{D_GROUP, 1});
        close.push_back(DocItem{D_END_GROUP, 0});
        break;
      case tpl::TPL_Wordwrap:
        open.push_back(DocItem{D_FILL, 0});
        close.push_back(DocItem{D_END_GROUP, 0});
        break;
      case tpl::TPL_List:
        open.push_back(DocItem{D_GROUP, 0});
        close.push_back(DocItem{D_END_GROUP, 0});
        break;
      case tpl::TPL_Upper:
      case tpl::TPL_Lower:
      case tpl::TPL_InitCaps:
      case tpl::TPL_MixedCaps:
      case tpl::TPL_Source: {
        unsigned int k = op->GetID();
        int mode = k == tpl::TPL_Upper ? CASE_UPPER : k == tpl::TPL_Lower ? CASE_LOWER
                   : k == tpl::TPL_Source ? CASE_SOURCE : CASE_INIT;
        open.push_back(DocItem{D_CASE, mode});
        close.push_back(DocItem{D_CASE, -1});
        break;
      }
      default:
        break;
    }
  }
}

// Lays out one inner node: its first matching template, or the generic
// layout when none matches. Work goes on the stack in reverse order.
bool Engine::lay_out_node(const Node* node, const TemplateEntry* parent, const Node* parent_node,
                          std::vector<Work>& stack) {
  std::vector<const Node*>& children = m_children_scratch;
  children.clear();
  for (const Node* c = node->GetFirstChildNode(); c != nullptr; c = c->GetNextSibling()) children.push_back(c);
  std::vector<Work>& seq = m_seq_scratch;
  seq.clear();
  auto doc = [&seq](DocKind k, int a) { seq.push_back(Work{Work::DOC, nullptr, DocItem{k, a}, nullptr, nullptr}); };
  bool matched = false;
  for (TemplateEntry* entry : templates_for(node->GetID())) {
    TplMatcher::Result r = m_matcher.MatchEntry(*entry, node);
    if (r == TplMatcher::BUDGET) {
      m_status = 351;
      return false;
    }
    if (r != TplMatcher::MATCH) continue;
    std::vector<TplMatcher::Step>& steps = m_steps_scratch;
    steps.clear();
    if (!m_matcher.Derive(steps)) continue;
    matched = true;
    // A chain of one construct with the same operators (a AND b AND c)
    // shares one group.
    bool own_group = entry != parent || parent_node == nullptr || !same_operators(node, parent_node);
    // Wrapped AND/OR conditions fill their lines one by one.
    if (own_group) {
      bool andor = false;
      if (m_set.andor_wrapped) {
        std::string ops = operators_of(node);
        size_t at = 0;
        while (at < ops.size() && (ops.compare(at, 4, "AND ") == 0 || ops.compare(at, 3, "OR ") == 0))
          at += ops[at] == 'A' ? 4 : 3;
        andor = !ops.empty() && at == ops.size();
      }
      doc(andor ? D_FILL : D_GROUP, andor ? 2 : 0);
    }
    std::vector<std::vector<DocItem>> closers;
    std::vector<DocKind> tags;
    for (const TplMatcher::Step& s : steps) {
      if (s.kind == TplMatcher::Step::ITEM) {
        if (s.item < children.size()) seq.push_back(Work{Work::NODE, children[s.item], DocItem{D_TEXT, 0}, entry, node});
        continue;
      }
      if (s.kind == TplMatcher::Step::OPEN) {
        std::vector<DocItem> open, close;
        operators_open(s.pattern, open, close);
        for (const DocItem& d : open) doc(d.kind, d.a);
        std::reverse(close.begin(), close.end());
        closers.push_back(close);
        continue;
      }
      if (s.kind == TplMatcher::Step::CLOSE) {
        if (!closers.empty()) {
          for (const DocItem& d : closers.back()) doc(d.kind, d.a);
          closers.pop_back();
        }
        continue;
      }
      const Node* p = s.pattern;
      unsigned int k = p->GetID();
      const Token* leaf = p->GetFirstChildNode() == nullptr ? p->m_first : nullptr;
      if (leaf != nullptr) {
        if (leaf->m_id == kTplWsEscape)
          doc(D_HARD, 0);
        else if (leaf->m_id == kTplWs)
          doc(D_BREAK, kStay);
        else if (leaf->m_textlen == 1 && leaf->m_text[0] == '^')
          doc(D_BREAK, 0);
        continue;
      }
      if (k == tpl::TPL_SpacingOperator) {
        const Node* op = p->GetFirstChildNode();
        unsigned int ok = op != nullptr ? op->GetID() : 0;
        if (ok == tpl::TPL_Newline) doc(D_HARD, 0);
        else if (ok == tpl::TPL_Blankline) doc(is_soft_blank(op) ? D_SOFTBLANK : D_BLANK, 1);
        else if (ok == tpl::TPL_CopyBlanklines) doc(D_COPYBLANK, 0);
        else if (ok == tpl::TPL_Sp || ok == tpl::TPL_Space) doc(D_SPACE, 0);
        else if (ok == tpl::TPL_PushLmargin) {
          doc(D_ALIGN, 0);
          tags.push_back(D_END_INDENT);
        } else if (ok == tpl::TPL_PopLmargin) {
          auto it = std::find(tags.rbegin(), tags.rend(), D_END_INDENT);
          if (it != tags.rend()) {
            tags.erase(std::next(it).base());
            doc(D_END_INDENT, 0);
          }
        }
        continue;
      }
      if (k == tpl::TPL_OpenTag || k == tpl::TPL_CloseTag) {
        std::string name;
        for (const Node* c = p->GetFirstChildNode(); c != nullptr; c = c->GetNextSibling())
          if (c->m_first != nullptr && c->m_first->m_id == kTplIdentifier)
            name.assign(c->m_first->m_text, c->m_first->m_textlen);
        DocKind open = D_TEXT, close = D_TEXT;
        int a = 0;
        if (name == "g") open = D_GROUP, close = D_END_GROUP;
        else if (name == "flat") open = D_GROUP, close = D_END_GROUP, a = 1;
        else if (name == "f") open = D_FILL, close = D_END_GROUP;
        else if (name == "i") open = D_NEST, close = D_END_INDENT, a = m_set.indent;
        else if (name == "o") open = D_NEST, close = D_END_INDENT, a = -m_set.indent;
        else if (name == "a") open = D_ALIGN, close = D_END_INDENT;
        else if (name == "dml") open = D_SCOPE, close = D_END_SCOPE;
        else if (name == "tabs") open = D_TABS, close = D_END_TABS;
        else if (name == "tab") {
          doc(D_TAB, 0);
          continue;
        }
        if (open == D_TEXT) continue;
        if (k == tpl::TPL_OpenTag) {
          doc(open, a);
          tags.push_back(close);
        } else {
          auto it = std::find(tags.rbegin(), tags.rend(), close);
          if (it != tags.rend()) {
            // Tags opened after it close with it.
            size_t at = static_cast<size_t>(tags.rend() - it) - 1;
            while (tags.size() > at) {
              doc(tags.back(), 0);
              tags.pop_back();
            }
          }
        }
      }
    }
    while (!closers.empty()) {
      for (const DocItem& d : closers.back()) doc(d.kind, d.a);
      closers.pop_back();
    }
    while (!tags.empty()) {
      doc(tags.back(), 0);
      tags.pop_back();
    }
    if (own_group) doc(D_END_GROUP, 0);
    break;
  }
  if (m_matcher.StepsUsed() > m_budget_steps) {
    m_status = 351;
    return false;
  }
  if (!matched && m_set.qname_fold && node->GetID() == RPN_QName && fold_qname(children, seq)) {
    // Folded at its dots.
  } else if (!matched) {
    // Generic layout: the children in a filled group, continuation lines
    // indented once.
    doc(D_FILL, 1);
    for (size_t i = 0; i < children.size(); ++i) {
      if (i > 0) doc(D_BREAK, 0);
      seq.push_back(Work{Work::NODE, children[i], DocItem{D_TEXT, 0}, nullptr, nullptr});
    }
    doc(D_END_GROUP, 0);
  }
  for (size_t i = seq.size(); i > 0; --i) stack.push_back(seq[i - 1]);
  return true;
}

// A qualified name that does not fit may end its line before its dots
// (leading dots) or after them, its continuation lines indented by the
// qualified-name indentation from where the name starts.
bool Engine::fold_qname(const std::vector<const Node*>& children, std::vector<Work>& seq) {
  auto is_dot = [](const Node* c) {
    return c->GetFirstChildNode() == nullptr && c->m_first != nullptr && text_is(c->m_first, ".");
  };
  if (std::none_of(children.begin(), children.end(), is_dot)) return false;
  auto doc = [&seq](DocKind k, int a) { seq.push_back(Work{Work::DOC, nullptr, DocItem{k, a}, nullptr, nullptr}); };
  doc(D_ALIGN, 0);
  doc(D_FILL, 0);
  for (size_t i = 0; i < children.size(); ++i) {
    if (i == 1) doc(D_NEST, m_set.qname_indent);
    if (i > 0) {
      bool fold = m_set.qname_leading_dots ? is_dot(children[i]) : is_dot(children[i - 1]);
      doc(fold ? D_FOLD : D_BREAK, 0);
    }
    seq.push_back(Work{Work::NODE, children[i], DocItem{D_TEXT, 0}, nullptr, nullptr});
  }
  doc(D_END_INDENT, 0);
  doc(D_END_GROUP, 0);
  doc(D_END_INDENT, 0);
  return true;
}

bool Engine::build(const Node* root) {
  std::vector<Work> stack;
  stack.push_back(Work{Work::NODE, root, DocItem{D_TEXT, 0}, nullptr, nullptr});
  while (!stack.empty() && m_status == 200) {
    Work w = stack.back();
    stack.pop_back();
    if ((++m_work_done & 1023) == 0 && m_chunk->HaveFormatterTimeout()) {
      m_status = 354;
      break;
    }
    if (m_doc.size() > m_doc_limit || stack.size() > m_doc_limit) {
      m_status = 355;
      break;
    }
    if (w.kind == Work::DOC) {
      if (w.item.kind == D_CASE) {
        if (w.item.a < 0) {
          if (!m_case.empty()) m_case.pop_back();
        } else {
          m_case.push_back(w.item.a);
        }
        continue;
      }
      m_doc.push_back(w.item);
      continue;
    }
    const Node* n = w.node;
    if (n->GetFirstChildNode() == nullptr) {
      if (n->m_first != nullptr && n->IsTokenNode()) emit_token(n->m_first);
      continue;
    }
    if (!lay_out_node(n, w.parent, w.parent_node, stack)) break;
  }
  if (m_status != 200) return false;
  emit_through(m_tokens.size());
  return true;
}

// Blank between two written tokens when their break stays on the line.
int Engine::need_space(size_t prev, size_t next) const {
  const Token* a = m_tokens[prev];
  const Token* b = m_tokens[next];
  if (is_comment(a) || is_comment(b)) return 1;
  if (text_is(b, ",") || text_is(b, ";") || text_is(b, ".") || text_is(a, ".") || text_is(a, "@") ||
      text_is(b, "@") || text_is(b, "%") || text_is(a, "%"))
    return 0;
  if (text_is(a, ":") && is_word_token(b)) return prev > 0 && m_tokens[prev - 1]->GetCat() == TOKCAT_LABEL ? 1 : 0;
  if (b->m_textlen > 0 && b->m_text[0] == '@' && adjacent(a, b) && (is_word_token(a) || a->GetCat() == TOKCAT_LITERAL))
    return 0;  // user@host
  if (text_is(b, ":") && a->GetCat() == TOKCAT_LABEL) return 0;  // label:
  if ((text_is(a, "<<") && b->GetCat() == TOKCAT_LABEL) || (text_is(b, ">>") && a->GetCat() == TOKCAT_LABEL))
    return 0;  // <<label>>
  if (a->GetCat() == TOKCAT_LITERAL && a->m_textlen > 0 && a->m_text[0] >= '0' && a->m_text[0] <= '9' &&
      is_word_token(b) && adjacent(a, b))
    return 0;
  // A substitution variable ends with a period that joins it to what follows.
  if (a->m_textlen > 1 && a->m_text[0] == '&' && a->m_text[a->m_textlen - 1] == '.' && adjacent(a, b)) return 0;
  if (text_is(b, ")")) return m_set.paren_space_inside && !text_is(a, "(") ? 1 : 0;
  if (text_is(a, "(")) return m_set.paren_space_inside && !text_is(b, ")") ? 1 : 0;
  if (text_is(b, "(")) {
    if (a->GetCat() == TOKCAT_IDENTIFIER) return 0;
    if (a->GetCat() == TOKCAT_KEYWORD) {
      // A keyword written against its parenthesis (a call) stays so.
      bool touching = adjacent(a, b);
      return touching ? 0 : (m_set.paren_space_before ? 1 : 0);
    }
    if (text_is(a, "(")) return 0;
    return 1;
  }
  // A sign: no blank between it and its operand.
  if ((text_is(a, "-") || text_is(a, "+")) && prev > 0) {
    size_t p = prev;
    const Token* before = nullptr;
    while (p > 0) {
      --p;
      if (!is_comment(m_tokens[p])) {
        before = m_tokens[p];
        break;
      }
    }
    bool unary = before == nullptr || (!is_operand_end(before) && !(before->GetCat() == TOKCAT_KEYWORD &&
                                                                      (text_is(before, "NULL") || text_is(before, "null"))));
    if (unary && !text_is(b, "-") && !text_is(b, "+")) return 0;
  }
  return 1;
}

// Settles what the document items leave open: blanks of breaks, breaks
// that may not end a line, copied blank lines.
void Engine::resolve() {
  // Previous and next written token of each item.
  std::vector<int> prev_text(m_doc.size(), -1), next_text(m_doc.size(), -1);
  int last = -1;
  for (size_t i = 0; i < m_doc.size(); ++i) {
    prev_text[i] = last;
    if (m_doc[i].kind == D_TEXT) last = m_doc[i].a;
  }
  last = -1;
  for (size_t i = m_doc.size(); i > 0; --i) {
    next_text[i - 1] = last;
    if (m_doc[i - 1].kind == D_TEXT) last = m_doc[i - 1].a;
  }
  for (size_t i = 0; i < m_doc.size(); ++i) {
    DocItem& d = m_doc[i];
    int p = prev_text[i], n = next_text[i];
    if (d.kind == D_BREAK) {
      if (p < 0 || n < 0) {
        d.a = -1;  // nothing before or after: no blank, no line end
        continue;
      }
      const Token* a = m_tokens[p];
      const Token* b = m_tokens[n];
      int blank = need_space(static_cast<size_t>(p), static_cast<size_t>(n));
      bool glued = text_is(b, ",") || text_is(b, ")") || text_is(b, ";") || text_is(b, ".") || text_is(a, "(") ||
                   text_is(a, ".") || text_is(a, "@") || text_is(b, "@") || text_is(b, "%") || text_is(a, "%") ||
                   (text_is(a, ":") && is_word_token(b)) || (blank == 0 && text_is(b, "("));
      if (blank == 0) glued = true;  // what is written together stays together
      if (m_set.comma_leading && text_is(b, ",")) glued = false;
      if (m_set.comma_leading && text_is(a, ",")) glued = true;
      // Unary signs stay with their operand.
      if (blank == 0 && (text_is(a, "-") || text_is(a, "+"))) glued = true;
      if (d.a == kStay) glued = true;
      d.a = glued ? (blank == 0 ? -1 : -2) : blank;  // -1 nothing, -2 a blank that never breaks
    } else if (d.kind == D_COPYBLANK) {
      int blanks = 0;
      if (p >= 0 && n >= 0) {
        unsigned int from = end_line(m_tokens[p]);
        unsigned int to = m_tokens[n]->m_line;
        blanks = to > from + 1 ? static_cast<int>(to - from - 1) : 0;
      }
      d.a = std::min(blanks, m_set.blank_limit);
    } else if (d.kind == D_FOLD) {
      // A break without a blank; nothing before or after: none at all.
      d.kind = D_BREAK;
      d.a = p < 0 || n < 0 ? -1 : 0;
    }
  }
}

void Engine::print(std::string* out) {
  const size_t n = m_doc.size();
  // Widths of texts, flat sizes of groups and the width that follows each
  // item up to the next place where a line may end.
  std::vector<int> width(m_tokens.size(), 0);
  std::vector<char> multiline(m_tokens.size(), 0);
  for (size_t i = 0; i < m_tokens.size(); ++i) {
    bool ml = false;
    width[i] = width_of(m_text[i], &ml);
    multiline[i] = ml || is_line_comment(m_tokens[i]);
  }
  auto flat_width = [&](const DocItem& d) -> long {
    switch (d.kind) {
      case D_TEXT: return multiline[static_cast<size_t>(d.a)] ? kInfinite : width[static_cast<size_t>(d.a)];
      case D_SPACE: return 1;
      case D_BREAK: return d.a > 0 || d.a == -2 ? 1 : 0;
      case D_HARD: case D_BLANK: return kInfinite;
      case D_COPYBLANK: return d.a > 0 ? kInfinite : 0;
      default: return 0;
    }
  };
  std::vector<long> size(n, 0);
  std::vector<size_t> group_end(n, n);
  // Sizes fold outward: recompute with a stack of running sums.
  {
    std::vector<std::pair<size_t, long>> st;
    for (size_t i = 0; i < n; ++i) {
      DocKind k = m_doc[i].kind;
      if (k == D_GROUP || k == D_FILL) {
        st.push_back(std::make_pair(i, 0L));
        continue;
      }
      if (k == D_END_GROUP) {
        if (st.empty()) continue;
        std::pair<size_t, long> top = st.back();
        st.pop_back();
        size[top.first] = top.second;
        group_end[top.first] = i;
        if (!st.empty()) st.back().second = std::min<long>(kInfinite, st.back().second + top.second);
        continue;
      }
      long w = flat_width(m_doc[i]);
      if (!st.empty()) st.back().second = std::min<long>(kInfinite, st.back().second + w);
    }
    while (!st.empty()) {
      size[st.back().first] = st.back().second;
      long s = st.back().second;
      st.pop_back();
      if (!st.empty()) st.back().second = std::min<long>(kInfinite, st.back().second + s);
    }
  }
  // Width that follows up to the next break.
  std::vector<long> follow(n + 1, 0);
  for (size_t i = n; i > 0; --i) {
    const DocItem& d = m_doc[i - 1];
    if ((d.kind == D_BREAK && d.a >= 0) || d.kind == D_HARD || d.kind == D_BLANK ||
        (d.kind == D_COPYBLANK && d.a > 0))
      follow[i - 1] = 0;
    else
      follow[i - 1] = std::min<long>(kInfinite, follow[i] + flat_width(d));
  }
  // The same up to the next break outside nested groups: what a filled
  // line must hold before its next chance to end.
  std::vector<long> follow_item(n + 1, 0);
  for (size_t i = n; i > 0; --i) {
    const DocItem& d = m_doc[i - 1];
    if ((d.kind == D_GROUP || d.kind == D_FILL) && group_end[i - 1] < n)
      follow_item[i - 1] = std::min<long>(kInfinite, size[i - 1] + follow_item[group_end[i - 1] + 1]);
    else if ((d.kind == D_BREAK && d.a >= 0) || d.kind == D_HARD || d.kind == D_BLANK ||
             (d.kind == D_COPYBLANK && d.a > 0))
      follow_item[i - 1] = 0;
    else
      follow_item[i - 1] = std::min<long>(kInfinite, follow_item[i] + flat_width(d));
  }
  // Widths of right-aligned keywords per scope.
  std::vector<int> scope_width(n, 0);
  {
    std::vector<size_t> scopes;
    bool right_next = false;
    for (size_t i = 0; i < n; ++i) {
      const DocItem& d = m_doc[i];
      if (d.kind == D_SCOPE) scopes.push_back(i);
      else if (d.kind == D_END_SCOPE && !scopes.empty()) scopes.pop_back();
      else if (d.kind == D_RIGHT) right_next = true;
      else if (d.kind == D_TEXT && right_next && !is_comment(m_tokens[static_cast<size_t>(d.a)])) {
        right_next = false;
        if (!scopes.empty())
          scope_width[scopes.back()] = std::max(scope_width[scopes.back()], width[static_cast<size_t>(d.a)]);
      }
    }
  }

  // The terminator follows the last line when it needs no line of its own.
  const String& term = m_chunk->m_terminator;
  // Declaration columns: the width before each tab stop since the line end
  // that starts its declaration (-1 when none does), the widest per scope.
  std::vector<int> tab_prefix(n, -1), tab_target(n, 0);
  {
    std::vector<size_t> scopes;
    long since = -1;  // width since the last line end, -1 before one
    for (size_t i = 0; i < n; ++i) {
      const DocItem& d = m_doc[i];
      if (d.kind == D_HARD || d.kind == D_BLANK || (d.kind == D_COPYBLANK && d.a > 0)) {
        since = 0;
        continue;
      }
      if (d.kind == D_TABS) {
        scopes.push_back(i);
        // A scope that opens at the start of a line counts its first line.
        if (since != 0) since = -1;
        continue;
      }
      if (d.kind == D_END_TABS) {
        if (!scopes.empty()) scopes.pop_back();
        continue;
      }
      if (d.kind == D_TAB) {
        if (since >= 0 && since < kInfinite && !scopes.empty()) {
          tab_prefix[i] = static_cast<int>(since);
          tab_target[scopes.back()] = std::max(tab_target[scopes.back()], tab_prefix[i]);
        }
        continue;
      }
      if (since >= 0) since = std::min<long>(kInfinite, since + flat_width(d));
    }
  }
  std::vector<int> tabs;

  const int margin = m_set.margin - (term.IsEmpty() || Chunk::TerminatorNeedsTrailingNewline(term)
                                         ? 0
                                         : static_cast<int>(term.length()));
  const int max_indent = std::max(0, margin / 2);
  struct Frame {
    bool broken;
    bool fill;
    bool continuation;
    bool by_item;  // a filled line ends only where a whole next item does not fit
  };
  std::vector<Frame> frames{Frame{true, false, false, false}};
  int extra_indent = 0;  // continuation indentation of the owed line end
  std::vector<int> indents{0};
  struct Scope {
    int col;
    int width;
  };
  std::vector<Scope> scopes;
  std::string& o = *out;
  // The body holds every text and a few blanks for each line.
  o.reserve(o.size() + 2 * static_cast<size_t>(m_chunk->m_text.length) + 64);
  int col = 0;
  unsigned int line = 1;
  bool line_start = true;  // nothing written on the current line yet
  bool any = false;        // anything written at all
  int pending_lines = 0;   // line ends owed before the next text
  int pending_spaces = 0;
  bool right_next = false;
  int last_text = -1;
  bool just_indented = false;  // no text since the indentation last grew
  std::vector<char> grows{0};  // whether each indentation level grew by a nest
  bool soft_blank = false;     // a blank line owed if a line ends before the next text
  auto newline = [&](int blanks) {
    if (!any) return;
    pending_lines = std::max(pending_lines, 1 + blanks);
    pending_spaces = 0;
    extra_indent = 0;
  };
  for (size_t i = 0; i < n; ++i) {
    const DocItem& d = m_doc[i];
    switch (d.kind) {
      case D_TEXT: {
        size_t t = static_cast<size_t>(d.a);
        if (soft_blank && pending_lines > 0 && !(just_indented && m_set.no_blank_on_indent))
          pending_lines = std::max(pending_lines, 1 + std::min(1, m_set.blank_limit));
        soft_blank = false;
        if (pending_lines > 0) {
          for (int k = 0; k < pending_lines; ++k) o += '\n';
          line += static_cast<unsigned int>(pending_lines);
          pending_lines = 0;
          col = 0;
          line_start = true;
          pending_spaces = std::max(0, std::min(indents.back() + extra_indent, max_indent));
          extra_indent = 0;
        }
        if (right_next && !is_comment(m_tokens[t])) {
          right_next = false;
          if (!scopes.empty() && m_set.dml_right) {
            // Right-aligned in the scope's keyword field; at the start of a
            // line the keyword takes its place in the field whatever the
            // indentation.
            int field = scopes.back().width;
            int target = scopes.back().col + std::max(0, field - width[t]);
            int at = col + pending_spaces;
            target = std::min(target, max_indent);
            if (line_start && col == 0) pending_spaces = target;
            else if (at < target) pending_spaces += target - at;
          }
        }
        // Two tokens that would run together get a blank whatever the
        // template says.
        // (Tokens the source wrote together are left together.)
        if (pending_spaces == 0 && !line_start && !o.empty() && !m_text[t].empty() && last_text >= 0 &&
            !adjacent(m_tokens[static_cast<size_t>(last_text)], m_tokens[t]) && runs_together(o.back(), m_text[t][0]))
          pending_spaces = 1;
        last_text = static_cast<int>(t);
        o.append(static_cast<size_t>(pending_spaces), ' ');
        col += pending_spaces;
        pending_spaces = 0;
        m_placed[t] = Placed{o.size(), line, static_cast<unsigned long>(col) + 1};
        o += m_text[t];
        bool ml = false;
        int w = width_of(m_text[t], &ml);
        if (ml) {
          line += static_cast<unsigned int>(String(m_text[t].data(), m_text[t].size()).TallyNewlines());
          col = w;
        } else {
          col += w;
        }
        line_start = false;
        any = true;
        just_indented = false;
        break;
      }
      case D_SPACE:
        if (!line_start || pending_lines == 0) pending_spaces = std::max(pending_spaces, 1);
        break;
      case D_BREAK: {
        if (d.a == -1) break;
        if (d.a == -2) {
          if (pending_lines == 0) pending_spaces = std::max(pending_spaces, 1);
          break;
        }
        const Frame& f = frames.back();
        bool do_break;
        if (!f.broken)
          do_break = false;
        else if (f.fill)
          do_break = col + d.a + (f.by_item ? follow_item[i + 1] : follow[i + 1]) > margin && col > indents.back();
        else
          do_break = true;
        if (do_break) {
          newline(0);
          if (f.continuation) extra_indent = m_set.indent;
        }
        else if (pending_lines == 0)
          pending_spaces = std::max(pending_spaces, d.a);
        break;
      }
      case D_HARD:
        newline(0);
        break;
      case D_BLANK:
        newline(just_indented && m_set.no_blank_on_indent ? 0 : std::max(0, std::min(d.a, m_set.blank_limit)));
        break;
      case D_COPYBLANK:
        if (d.a > 0) newline(d.a);
        break;
      case D_SOFTBLANK:
        if (any) soft_blank = true;
        break;
      case D_FOLD:  // settled into a break before printing
        break;
      case D_GROUP:
      case D_FILL: {
        int start = pending_lines > 0 ? indents.back() : col + pending_spaces;
        bool fits = d.kind == D_GROUP && d.a == 1 && size[i] < kInfinite ? true : start + size[i] + follow[std::min(n, group_end[i] + 1)] <= margin;
        frames.push_back(Frame{!fits, d.kind == D_FILL, d.kind == D_FILL && d.a == 1, d.kind == D_FILL && d.a == 2});
        break;
      }
      case D_END_GROUP:
        if (frames.size() > 1) frames.pop_back();
        soft_blank = false;  // the list that asked for it has ended
        break;
      case D_NEST:
        indents.push_back(indents.back() + d.a);
        grows.push_back(d.a > 0 ? 1 : 0);
        if (d.a > 0) just_indented = true;
        if (d.a < 0 && m_set.no_blank_on_indent) soft_blank = false;  // an outdented line (EXCEPTION)
        break;
      case D_ALIGN:
        indents.push_back(pending_lines > 0 ? indents.back() : col + pending_spaces);
        grows.push_back(0);
        break;
      case D_END_INDENT:
        if (indents.size() > 1) {
          indents.pop_back();
          // Nor does one stand right where the indentation shrinks back.
          if (grows.back() != 0 && m_set.no_blank_on_indent) {
            if (pending_lines > 1) pending_lines = 1;
            soft_blank = false;
          }
          grows.pop_back();
        }
        break;
      case D_SCOPE:
        scopes.push_back(Scope{pending_lines > 0 ? indents.back() : col + pending_spaces,
                               m_set.dml_dynamic ? scope_width[i] : std::max(scope_width[i], m_set.dml_fixed)});
        break;
      case D_END_SCOPE:
        if (!scopes.empty()) scopes.pop_back();
        break;
      case D_RIGHT:
        right_next = true;
        break;
      case D_CASE:
        break;
      case D_TABS:
        tabs.push_back(tab_target[i]);
        break;
      case D_END_TABS:
        if (!tabs.empty()) tabs.pop_back();
        break;
      case D_TAB: {
        // Declarations that begin their own lines line their types up.
        int pad = 1;
        if (!tabs.empty() && tab_prefix[i] >= 0) {
          int target = tabs.back();
          pad = m_set.decl_dynamic ? target - tab_prefix[i] + m_set.decl_space
                                   : std::max(1, m_set.decl_offset - tab_prefix[i]);
        }
        if (pending_lines == 0) pending_spaces = std::max(pending_spaces, std::max(1, pad));
        break;
      }
    }
  }
}

int Engine::Run(std::string* body) {
  if (!m_chunk->CanBeParsed()) return 300;
  if (!m_chunk->ParseChunk(false)) return 300;
  if (m_chunk->m_root == nullptr) return 301;
  if (m_formatter->m_templates.empty()) return 353;
  for (Token* t = m_chunk->m_tokens.GetFirst(); t != nullptr; t = t->GetNextToken()) {
    if (t->m_textlen == 0) continue;
    if (t->m_seqno >= m_index.size()) m_index.resize(t->m_seqno + 1, kNoIndex);
    if (m_index[t->m_seqno] != kNoIndex && m_index_map.empty())
      for (size_t i = 0; i < m_tokens.size(); ++i) m_index_map[m_tokens[i]] = i;
    m_index[t->m_seqno] = m_tokens.size();
    if (!m_index_map.empty()) m_index_map[t] = m_tokens.size();
    m_tokens.push_back(t);
  }
  m_text.resize(m_tokens.size());
  for (size_t i = 0; i < m_tokens.size(); ++i) m_text[i].assign(m_tokens[i]->m_text, m_tokens[i]->m_textlen);
  m_placed.assign(m_tokens.size(), Placed{0, 0, 0});
  // Budgets grow with the chunk: matcher steps and document size.
  m_budget_steps = 200000ul + 2000ul * m_tokens.size();
  m_matcher = TplMatcher(m_formatter, m_budget_steps);
  m_matcher.SetRunFlags(language_flags(m_chunk->GetLanguage()));
  m_doc_limit = 64 * m_tokens.size() + 4096;
  if (!build(m_chunk->m_root)) return m_status;
  resolve();
  print(body);
  return m_status;
}

}  // namespace

int RunLayout(Chunk* chunk, Formatter* formatter) {
  if (formatter->m_templates.empty() && !formatter->m_builtin_loaded) {
    formatter->m_builtin_loaded = true;
    formatter->CompileTemplateText(BuiltinTemplateText());
  }
  if (chunk->m_type == CHUNKTYPE_SQLPLUS) {
    // SQL*Plus commands are left as they are.
    chunk->Texts().m_formatted_text = chunk->Unformatted(String(chunk->m_text.text, chunk->m_text.length), chunk->m_terminator);
    return 200;
  }
  Engine engine(chunk, formatter);
  // The engine has taken the constants over.
  formatter->GetTplConstants()->SetModified(false);
  std::string body;
  int status = engine.Run(&body);
  if (status != 200) return status;
  String text(body.data(), static_cast<unsigned long>(body.size()));
  String out = chunk->Unformatted(text, chunk->m_terminator);
  // The engine's own check: the output must hold the input's SQL.
  std::vector<size_t> offsets(engine.m_placed.size());
  for (size_t i = 0; i < offsets.size(); ++i) offsets[i] = engine.m_placed[i].offset;
  const LaidOutBody laid{&body, &engine.m_tokens, &offsets, formatter->m_newlineMode != 0};
  if (!OutputHoldsChunkSql(chunk, out.data(), laid)) return 356;
  chunk->Texts().m_formatted_text = out;
  // Formatted positions: the body sits after the carried line ends, and
  // every line feed of it may have become a longer line end.
  const char* o = out.data();
  size_t prefix = 0;
  unsigned int prefix_lines = 0;
  while (prefix < out.length() && (o[prefix] == '\r' || o[prefix] == '\n')) {
    if (o[prefix] == '\n' || (o[prefix] == '\r' && (prefix + 1 >= out.length() || o[prefix + 1] != '\n'))) ++prefix_lines;
    ++prefix;
  }
  // Each line end of the body before a token moves it by the difference
  // between the newline text and that line end (none in newline mode 0).
  const long nl_len = formatter->m_newlineMode == 0 ? 0 : static_cast<long>(strlen(formatter->NewlineText()));
  long shift = 0;
  size_t scanned = 0;
  for (size_t i = 0; i < engine.m_tokens.size(); ++i) {
    const Engine::Placed& p = engine.m_placed[i];
    for (; scanned < p.offset && scanned < body.size(); ++scanned) {
      if (nl_len == 0) break;
      if (body[scanned] == '\r' && scanned + 1 < body.size() && body[scanned + 1] == '\n') {
        shift += nl_len - 2;
        ++scanned;
      } else if (body[scanned] == '\r' || body[scanned] == '\n') {
        shift += nl_len - 1;
      }
    }
    engine.m_tokens[i]->UpdateFormattedLineColSizeOffset(prefix_lines + p.line, p.col,
                                                         prefix + static_cast<size_t>(static_cast<long>(p.offset) + shift));
  }
  return 200;
}

int Chunk::format_by_zkf() {
  if (m_chunklist != nullptr) {
    m_chunklist->m_fmt_blank_saved_flag = m_chunklist->m_fmt_blank_flag;
    for (int i = 0; i < 4; ++i) m_chunklist->m_fmt_blank_saved[i] = m_chunklist->m_fmt_blank_numbers[i];
  }
  compute_formatter_deadline();
  if (m_current_formatter == nullptr) return 353;
  int status = RunLayout(this, m_current_formatter);
  if (status != 200 && m_chunklist != nullptr) {
    // Nothing was written: the carried blank lines stay as they were.
    m_chunklist->m_fmt_blank_flag = m_chunklist->m_fmt_blank_saved_flag;
    for (int i = 0; i < 4; ++i) m_chunklist->m_fmt_blank_numbers[i] = m_chunklist->m_fmt_blank_saved[i];
  }
  return status;
}

}  // namespace ZK7NS
