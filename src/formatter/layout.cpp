// The layout engine: a chunk's parse tree is matched against the formatter's
// templates, the matches become a document of the classic pretty-printer
// kind (text, groups, nesting, possible breaks), and the document is fitted
// to the right margin. Every token of the chunk, comments included, is
// written exactly once and in order; the engine checks its own output
// against the input before it hands it over.
#include "formatter/layout.h"

#include <strings.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "analysis/profcat.h"
#include "formatter/big_tables.h"
#include "formatter/layout_check.h"
#include "formatter/tbf.h"
#include "formatter/tpl_matcher.h"
#include "formatter/tplcomp_parser.h"
#include "parser/glrnames.h"
#include "model/categories.h"
#include "model/chunk.h"
#include "model/chunklist.h"
#include "model/chunktype_names.h"
#include "model/kind_names.h"
#include "model/kind_names_enum.h"
#include "model/node.h"
#include "model/parser_factory.h"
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
  D_SPACE,       // a required blank (a = 1: the one after a leading comma)
  D_BREAK,       // a blank, or a line end when its group is broken
  D_HARD,        // a line end (a = 1: the one a trailing line comment needs)
  D_BLANK,       // a line end and a = blank lines
  D_COPYBLANK,   // the source's blank lines before the next token (limited)
  D_GROUP,       // a group whose breaks all break or none does (a = 1: kept flat, its breaks
                 // break one by one only where what follows does not fit)
  D_FILL,        // a group whose breaks break one by one (a = 1: continuation lines indented;
                 // a = 2: a line ends only where the whole next item does not fit)
  D_END_GROUP,
  D_NEST,        // indentation + a for the following breaks
  D_ALIGN,       // indentation at the current column
  D_END_INDENT,
  D_SCOPE,       // a scope of right-aligned keywords
  D_END_SCOPE,
  D_RIGHT,       // the next token stands in its scope's keyword field (a = KeywordPlace)
  D_CASE,        // case of the following tokens (a = mode, -1 ends)
  D_TABS,        // a scope of items whose parts line up (a = the alignment family)
  D_END_TABS,
  D_TAB,         // where the lined-up part of an item starts
  D_TABLE,       // a list laid out as a table (a = its table settings, -1: a plain group)
  D_END_TABLE,
  D_MARK,        // (never written) where the items a list's parentheses close with begin
  D_SOFTBLANK,   // a blank line if a line ends here before the next text
  D_FOLD,        // a place beside a dot of a qualified name where the line may end
  // A list whose parentheses change places when it overflows (a = the
  // list's record): a line end before its "(" once it overflows; while it
  // does not, the printer tells whether it would.
  D_OVERFLOW,
  D_OVER_END,    // where such a list closes (never written)
  // Items that count only when the list overflows (ON) or only while it
  // does not (OFF): a line end, a blank, an indentation and its end.
  D_ON_HARD,
  D_OFF_HARD,
  D_ON_SPACE,
  D_ON_NEST,
  D_OFF_NEST,
  D_ON_UNNEST,
  D_OFF_UNNEST,
};

// How a token marked for the keyword field of a <dml> scope is placed:
// KW_CLAUSE ([r]) as the DML keyword options say (right-aligned, or left
// with a hanging indent); KW_OPERATOR right-aligned in the field whatever
// they say (AND/OR with their conditions aligned); KW_AT_CLAUSE at the
// column of the keyword that began the clause (AND/OR keyword-aligned);
// KW_HANG (no scope needed) an operator that begins its line stands before
// the indentation, so that its operand lines up with the one before it.
enum KeywordPlace { KW_CLAUSE = 0, KW_OPERATOR = 1, KW_AT_CLAUSE = 2, KW_HANG = 3 };

enum CaseMode { CASE_KEEP = 0, CASE_UPPER = 1, CASE_LOWER = 2, CASE_INIT = 3, CASE_SOURCE = 5 };

struct DocItem {
  DocKind kind;
  int a;
};
// A long chunk's document runs to tens of megabytes.
using Document = BigTable<DocItem>;

// A value for each document item of some kinds (tabs, scopes, indentation
// levels: few of a document's items), the other items reading `missing`:
// the items in document order with their values, found by bisection.
class SparseValues {
 public:
  template <class Pick>
  void assign(const Document& doc, Pick pick, int initial, int missing) {
    m_items.clear();
    for (size_t i = 0; i < doc.size(); ++i)
      if (pick(doc[i])) m_items.push_back(static_cast<std::uint32_t>(i));
    m_values.assign(m_items.size(), initial);
    m_missing = missing;
  }
  int operator[](size_t i) const {
    auto it = std::lower_bound(m_items.begin(), m_items.end(), static_cast<std::uint32_t>(i));
    return it != m_items.end() && *it == i ? m_values[static_cast<size_t>(it - m_items.begin())] : m_missing;
  }
  // The value of an item of those kinds (another item's goes nowhere).
  int& at(size_t i) {
    auto it = std::lower_bound(m_items.begin(), m_items.end(), static_cast<std::uint32_t>(i));
    if (it == m_items.end() || *it != i) {
      m_spare = m_missing;
      return m_spare;
    }
    return m_values[static_cast<size_t>(it - m_items.begin())];
  }

 private:
  std::vector<std::uint32_t> m_items;
  std::vector<int> m_values;
  int m_missing = 0;
  int m_spare = 0;
};

bool is_tab_item(const DocItem& d) { return d.kind == D_TAB; }
bool is_level_item(const DocItem& d) { return d.kind == D_ALIGN || d.kind == D_NEST || d.kind == D_TABLE; }
bool is_scope_item(const DocItem& d) { return d.kind == D_SCOPE; }

// A list kind's table arrangement: items in rows of `cols` columns;
// `aligned` lines the columns up, `adjusted` lowers the column count until
// every row fits the margin.
struct TableSettings {
  int cols;
  bool aligned;
  bool adjusted;
};

// Alignment families of <tabs> scopes: declarations (their types),
// parameter declarations (what follows the name), passed parameters (the
// association operator or, operator left, the value) and assignments (the
// assignment operator or, operator left, the value).
enum AlignFamily { ALIGN_VARDECL = 0, ALIGN_PARAMDECL, ALIGN_PARAM, ALIGN_ASSIGN, ALIGN_FAMILIES };
// Where a parameter declaration's type starts (`<tab_paramtype>`): at the
// type offset from the parameter's start when the constants give one, in
// parameter declarations that line up.
constexpr int ALIGN_PARAMTYPE = ALIGN_FAMILIES;

// How one family lines up: one column after the longest prefix plus `space`
// (dynamic), or at `offset` columns from the item's start.
struct AlignSettings {
  bool dynamic;
  int space;
  int offset;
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

// (The length of the literal is known where it is called: no strlen.)
template <size_t N>
inline bool text_is(const Token* t, const char (&s)[N]) {
  return t != nullptr && t->m_textlen == N - 1 && memcmp(t->m_text, s, N - 1) == 0;
}

// A tag's name in the template text, compared without copying it (tags are
// read for every node laid out).
class TagName {
 public:
  void assign(const char* text, size_t n) {
    m_text = text;
    m_n = n;
  }
  template <size_t N>
  bool operator==(const char (&s)[N]) const {
    return m_n == N - 1 && memcmp(m_text, s, N - 1) == 0;
  }
  // As std::string::compare(pos, len, s).
  int compare(size_t pos, size_t len, const char* s) const {
    const size_t k = std::min(len, pos < m_n ? m_n - pos : 0), sl = strlen(s);
    const int r = k == 0 || sl == 0 ? 0 : memcmp(m_text + pos, s, std::min(k, sl));
    return r != 0 ? r : k < sl ? -1 : k > sl ? 1 : 0;
  }
  std::string substr(size_t pos) const { return pos < m_n ? std::string(m_text + pos, m_n - pos) : std::string(); }
  std::string str() const { return std::string(m_text, m_n); }
  size_t size() const { return m_n; }
  bool empty() const { return m_n == 0; }

 private:
  const char* m_text = "";
  size_t m_n = 0;
};

bool wordish(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$' ||
         c == '#' || c == '"' || c == '\'' || c == '`' || (static_cast<unsigned char>(c) & 0x80) != 0;
}

bool runs_together(char a, char b) {
  return (wordish(a) && wordish(b)) || (a == '-' && b == '-') || (a == '/' && b == '*') || (a == '*' && b == '/') ||
         (a == '<' && (b == '=' || b == '>')) || (a == '>' && b == '=') || (a == '!' && b == '=') ||
         (a == ':' && b == '=') || (a == '|' && b == '|') || (a == '=' && b == '>') || (a == '.' && b == '.');
}

bool adjacent(const Token* a, const Token* b) { return b->ByteOffset() == a->ByteOffset() + a->m_textlen; }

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
  return cat == TOKCAT_IDENTIFIER || cat == TOKCAT_LITERAL || text_is(t, ")") || text_is(t, "]") ||
         cat == TOKCAT_LABEL;
}

// Display width of a text: characters on its last line (UTF-8 aware).
int width_of(std::string_view s, bool* multiline) {
  size_t start = s.size();
  while (start > 0 && s[start - 1] != '\r' && s[start - 1] != '\n') --start;
  *multiline = start > 0;
  int w = 0;
  for (size_t i = start; i < s.size(); ++i)
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) ++w;
  return w;
}

std::string apply_case(std::string_view s, int mode) {
  std::string r(s);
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

// The texts of a node's own tokens (of its children, in order), in
// capitals: its operators.
std::string operators_of(const std::vector<const Node*>& children) {
  std::string s;
  for (const Node* c : children)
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
  bool paren_space_consec = false;  // a blank between two "(" or two ")" in a row
  bool comma_leading = false;
  int comma_style = 0;      // 1 ",b", 2 ", b", 3 ", b" with the comma left of the items' column
  int concat_newlines = 0;  // 1 a line end before, 2 after, the operator after a line-break operand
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
  int dml_extra = 1;         // blanks between a right-aligned keyword and what it introduces
  bool dml_top_free = false;  // the top line's keyword is not right-aligned
  bool dml_own_line = false;  // left-aligned clause keywords stand on lines of their own
  int dml_hang = 0;           // left-aligned keywords after the top line stand this much further right
  bool comments_right = true;  // trailing comments end at the right margin
  bool comments_col1 = true;   // stand-alone comments in column 1 stay there
  AlignSettings align[ALIGN_FAMILIES] = {{true, 3, 0}, {true, 3, 0}, {true, 3, 0}, {false, 3, 0}};
  int paramdecl_type_offset = 0;  // 0: types follow what comes before them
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
    paren_space_consec = def("V45_paren_space_between_consec");
    comma_style = def("V45_comma_leading")              ? 1
                  : def("V45_comma_leading_with_space") ? 2
                  : def("V45_comma_leading_CDM")        ? 3
                                                        : 0;
    comma_leading = comma_style != 0;
    concat_newlines = def("V45_concat_newlines_wrap_left") ? 1 : def("V45_concat_newlines_wrap_right") ? 2 : 0;
    andor_wrapped = def("V45_andor_wrapped");
    dml_right = !def("V5_DML_keywords_left");
    dml_dynamic = def("V45_DML_align_dynamically");
    dml_fixed = std::max(0, std::min(40, num("V45_select_keywords_align_at_fixed_column")));
    dml_top_free = dml_right && def("V5_DML_keywords_right_except_top_line");
    dml_own_line = !dml_right && def("V5_DML_keywords_on_own_line");
    dml_hang = dml_right ? 0 : std::max(0, std::min(40, num("V5_DML_hanging_indent")));
    limit_blanks = def("V45_limit_blank_lines");
    blank_limit = limit_blanks ? std::max(0, num("V45_consecutive_blank_line_limit")) : 1;
    no_blank_on_indent = def("V5_no_blank_line_on_indent");
    decl_dynamic = def("V45_vardecl_align_dynamic");
    decl_space = std::max(1, std::min(40, num("V45_vardecl_align_dyn_min_space")));
    decl_offset = std::max(0, std::min(60, num("V45_vardecl_align_fixed_min_offset")));
    align[ALIGN_VARDECL] = AlignSettings{decl_dynamic, decl_space, decl_offset};
    comments_right = def("V45_right_align_trailing_comments");
    if (def("V45_DML_extra_space")) dml_extra = std::max(1, std::min(20, num("V45_DML_extra_space")));
    comments_col1 = def("V45_dont_align_col1_comment_blocks");
    // A dynamic alignment with no minimum space (wrapped lists) lines nothing up.
    auto family = [&](const char* dynamic, const char* space, const char* offset) {
      int min_space = std::max(0, std::min(40, num(space)));
      bool on = def(dynamic) && min_space > 0;
      return AlignSettings{on, std::max(1, min_space), on ? 0 : std::max(0, std::min(60, num(offset)))};
    };
    align[ALIGN_PARAMDECL] = family("V45_paramdecl_align_dynamic", "V45_paramdecl_align_dyn_min_space",
                                    "V45_paramdecl_align_mode_offset");
    align[ALIGN_PARAM] =
        family("V45_param_align_dynamic", "V45_param_align_dyn_min_space", "V45_param_align_expr_offset");
    align[ALIGN_ASSIGN] =
        family("V45_assign_align_dynamic", "V45_assign_align_dyn_min_space", "V45_assign_align_expr_offset");
    paramdecl_type_offset = std::max(0, std::min(200, num("V45_paramdecl_align_type_offset")));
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

// What a formatter keeps from chunk to chunk: the settings and the matcher's
// shared part per language (both renewed when the constants change), the
// templates of each node kind (renewed when templates are added).
struct LayoutCache : FormatterCache {
  explicit LayoutCache(TplConstants* c) : set(c) {}
  Settings set;
  std::map<std::vector<std::string>, std::shared_ptr<TplMatcher::Shared>> shared;
  size_t templates = 0;
  std::map<unsigned int, std::vector<TemplateEntry*>> by_kind;
  // What the list kinds' constants ask for: table arrangements (and each
  // kind's index among them), list-parenthesis and overflow options.
  std::vector<TableSettings> tables;
  std::map<std::string, int> table_by_kind;
  std::map<std::string, std::pair<int, int>> parens_by_kind;
};

// The formatter's cache, made or renewed as its constants and templates say.
LayoutCache& layout_cache(Formatter* formatter) {
  TplConstants* constants = formatter->GetTplConstants();
  LayoutCache* cache = static_cast<LayoutCache*>(formatter->m_layout_cache.get());
  if (cache == nullptr || constants->IsModified()) {
    formatter->m_layout_cache.reset(cache = new LayoutCache(constants));
    // The engine has taken the constants over.
    constants->SetModified(false);
  }
  if (cache->templates != formatter->m_templates.size()) {
    cache->by_kind.clear();
    cache->templates = formatter->m_templates.size();
  }
  return *cache;
}

class Engine {
 public:
  Engine(Chunk* chunk, Formatter* formatter)
      : m_chunk(chunk), m_formatter(formatter), m_cache(layout_cache(formatter)), m_set(m_cache.set),
        m_matcher(formatter, 0), m_by_kind(m_cache.by_kind), m_tables(m_cache.tables),
        m_table_by_kind(m_cache.table_by_kind), m_parens_by_kind(m_cache.parens_by_kind) {}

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
  // A node to lay out or a document item to append (32 bytes: a long
  // statement list puts one on the stack per child).
  struct Work {
    const Node* node;  // null for a document item
    const Node* parent_node;
    const TemplateEntry* alias;  // the alias the parent took it through
    union {
      const TemplateEntry* parent;  // the template that laid out the parent
      DocItem item;                 // the document item
    };
    bool is_doc() const { return node == nullptr; }
    static Work Doc(DocItem d) {
      Work w{};
      w.item = d;
      return w;
    }
    static Work Of(const Node* n, const TemplateEntry* parent = nullptr, const Node* parent_node = nullptr,
                   const TemplateEntry* alias = nullptr) {
      Work w{};
      w.node = n;
      w.parent_node = parent_node;
      w.alias = alias;
      w.parent = parent;
      return w;
    }
  };

  bool build(const Node* root);
  bool lay_out_node(const Node* node, const TemplateEntry* parent, const Node* parent_node, BigTable<Work>& stack,
                    const TemplateEntry* alias);
  const TemplateEntry* alias_of(const Node* pattern);
  bool fold_qname(const std::vector<const Node*>& children, std::vector<Work>& seq);
  void emit_token(const Token* t, size_t i);  // (i: its index)
  int builtin_case_of(const Token* t, size_t i, int mode) const;
  // The role of the token `t` (index `i`) of the leaf `n` (build marks
  // each leaf as it reaches it, before it writes the token).
  void mark_role(const Node* n, const Token* t, size_t i);
  void emit_through(size_t index);
  void push_doc(DocKind k, int a = 0) { m_doc.push_back(DocItem{k, a}); }
  const std::vector<TemplateEntry*>& templates_for(unsigned int kind);
  void operators_open(const Node* ops, std::vector<DocItem>& open, std::vector<DocItem>& close);
  void resolve();
  SparseValues level_pieces(const std::vector<int>& follow) const;
  size_t operator_before_long_operand(size_t brk, const std::vector<int>& follow, int at, int margin, bool* own_line,
                                      int next_line) const;
  int need_space(size_t prev, size_t next) const;
  void print(std::string* out);
  int table_of_kind(const std::string& kind);
  size_t extra_space_place(size_t keyword) const;
  // A <dml> scope while printing: where it begins, the width of its keyword
  // field, how many clause keywords it has placed and where the last began.
  struct KeywordScope {
    int col;
    int width;
    int placed;
    int clause_col;
  };
  void keyword_place(const KeywordScope& s, int place, int w, int indent, int* target, int* rhs) const;
  void param_type_tab(size_t item, int item_col, int col, int margin, const std::vector<int>& flat, int* spaces,
                      bool line_owed) const;
  void list_parens(const Node* list, const std::string& kind, const Token* inline_paren, std::vector<DocItem>* open,
                   std::vector<DocKind>* tags, DocItem* before);
  int parens_option(const std::string& kind, int* overflow);
  void overflow_parens(int option, int overflow, size_t paren, std::vector<DocItem>* open,
                       std::vector<DocKind>* tags);
  void pair_overflows();
  void lead_commas();
  void space_inside_parens();
  bool inside_paren_blank(const Token* a, const Token* b) const;
  bool ends_in_line_break(size_t op) const;
  void concat_newlines();
  void settle_overflows();
  // Running sums of a document's flat widths and line ends (item i: the
  // sum over the items before it), and where each token is written.
  struct FlatSums {
    std::vector<long long> width;
    std::vector<size_t> ends;
    std::vector<size_t> token_doc;
  };
  bool overflows(size_t item, int start, int base, int max_indent, int margin, const FlatSums& at,
                 const std::vector<int>& follow) const;
  bool turn_overflows_on();
  std::map<size_t, std::vector<int>> table_cells(const std::vector<int>& flat) const;
  void place_comment(size_t item, size_t token, bool at_line_start, int col, int width, int margin, int* spaces) const;
  void tab_stops(const std::vector<int>& flat, const std::vector<int>& follow, SparseValues* prefix,
                 SparseValues* target, SparseValues* rest) const;
  int table_columns(const TableSettings& t, const std::vector<int>& cells, int start, long tail, int margin,
                    std::vector<int>* widths) const;

  Chunk* m_chunk;
  Formatter* m_formatter;
  LayoutCache& m_cache;
  const Settings& m_set;
  TplMatcher m_matcher;
  int m_status = 200;
  static constexpr size_t kNoIndex = static_cast<size_t>(-1);
  // The tokens of a parse follow each other in the text: the index of one
  // is found by its byte offset. Tokens made outside a parse may share an
  // offset or come out of order: then a map.
  std::unordered_map<const Token*, size_t> m_index_map;
  size_t index_of(const Token* t) const {
    if (!m_index_map.empty()) {
      auto found = m_index_map.find(t);
      return found != m_index_map.end() ? found->second : kNoIndex;
    }
    // Tokens are mostly asked for in order: the one after the last found
    // first.
    for (size_t k = m_index_hint; k < m_tokens.size() && k < m_index_hint + 2; ++k)
      if (m_tokens[k] == t) {
        m_index_hint = k + 1;
        return k;
      }
    const unsigned int offset = t->ByteOffset();
    size_t lo = 0, hi = m_tokens.size();
    while (lo < hi) {
      size_t mid = lo + (hi - lo) / 2;
      if (m_offsets[mid] < offset)
        lo = mid + 1;
      else
        hi = mid;
    }
    if (lo < m_tokens.size() && m_tokens[lo] == t) {
      m_index_hint = lo + 1;
      return lo;
    }
    return kNoIndex;
  }
  mutable size_t m_index_hint = 0;  // where index_of looks first
  // Scratch of lay_out_node, kept from node to node.
  std::vector<const Node*> m_children_scratch;
  std::vector<Work> m_seq_scratch;
  std::vector<TplMatcher::Step> m_steps_scratch;
  size_t m_next = 0;       // next token to write
  Document m_doc;
  // The written text of each token: its own bytes, or a text of m_cased.
  std::vector<std::string_view> m_text;
  std::deque<std::string> m_cased;  // texts written in another case (their places stay)
  std::vector<unsigned int> m_offsets;  // the byte offset of each token
  // Which tokens are comments (COMMENT_ANY) and line comments (COMMENT_LINE).
  enum : unsigned char { COMMENT_ANY = 1, COMMENT_LINE = 2 };
  std::vector<unsigned char> m_comment;
  bool comment_at(size_t i) const { return (m_comment[i] & COMMENT_ANY) != 0; }
  bool line_comment_at(size_t i) const { return (m_comment[i] & COMMENT_LINE) != 0; }
  // Whether the source wrote tokens i and j (i before j) against each other.
  bool adjacent_at(size_t i, size_t j) const { return m_offsets[j] == m_offsets[i] + m_text[i].size(); }
  // Where each comment stands: COMMENT_TRAILING after code on its line,
  // COMMENT_COL1 on a line of its own starting in the source's first column.
  enum { COMMENT_OTHER = 0, COMMENT_TRAILING = 1, COMMENT_COL1 = 2 };
  std::vector<unsigned char> m_comment_place;
  // What the tree makes of some tokens (mark_role): ROLE_CALLED, a name
  // written before its call's parentheses; ROLE_LIST_PAREN, the "(" of a
  // column list after a table or method name; ROLE_BINARY_SIGN, a "+" or "-"
  // that follows an operand (a node, not a keyword) in its node;
  // ROLE_CALLED_BUILTIN, in MySQL and PostgreSQL a called name the tree
  // shows to be a built-in function (builtin_call); ROLE_SLICE_COLON, the
  // ":" between the bounds of a PostgreSQL array slice (tags[2:3]).
  enum {
    ROLE_NONE = 0,
    ROLE_CALLED = 1,
    ROLE_LIST_PAREN = 2,
    ROLE_BINARY_SIGN = 3,
    ROLE_CALLED_BUILTIN = 4,
    ROLE_SLICE_COLON = 5
  };
  std::vector<unsigned char> m_role;
  std::vector<int> m_case;          // case mode stack while building
  std::map<unsigned int, std::vector<TemplateEntry*>>& m_by_kind;
  unsigned long m_budget_steps = 0;
  unsigned long m_work_done = 0;
  size_t m_doc_limit = 0;
  // (Kept by the formatter from chunk to chunk.)
  std::vector<TableSettings>& m_tables;
  std::map<std::string, int>& m_table_by_kind;
  // List-parenthesis option and overflow option of each kind.
  std::map<std::string, std::pair<int, int>>& m_parens_by_kind;
  // Lists whose parentheses move when they overflow: the overflow option,
  // the token of the "(", whether it is turned on, whether the last print
  // found it overflowing, and its items (first and last token of each).
  struct OverflowList {
    int option;
    size_t paren;
    bool on;
    std::vector<std::pair<size_t, size_t>> items;
    bool wanted = false;
    size_t end = 0;  // the place of its D_OVER_END
  };
  std::vector<OverflowList> m_overflows;
  // The conditional items of those lists: place, kind as built, list.
  struct Conditional {
    size_t at;
    DocKind kind;
    int list;
  };
  std::vector<Conditional> m_conditional;
  std::unordered_map<const Node*, const TemplateEntry*> m_alias_of;  // by pattern leaf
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

// The alias a pattern leaf names (one with a base kind), or null: the node
// it takes is laid out by the alias's body.
const TemplateEntry* Engine::alias_of(const Node* pattern) {
  constexpr unsigned int kAliasName = 10247;
  const Token* t = pattern != nullptr && pattern->GetFirstChildNode() == nullptr ? pattern->m_first : nullptr;
  if (t == nullptr || t->m_id != kAliasName || t->m_text == nullptr) return nullptr;
  auto known = m_alias_of.find(pattern);
  if (known != m_alias_of.end()) return known->second;
  const TemplateEntry* e = m_formatter->FindTemplate(String(t->m_text, t->m_textlen));
  if (e != nullptr && e->m_base.IsEmpty()) e = nullptr;
  m_alias_of[pattern] = e;
  return e;
}

// Writes the tokens before `index` that the tree does not hold: comments
// and stray tokens, each where the source had it relative to its neighbours.
void Engine::emit_through(size_t index) {
  while (m_next < index) {
    const Token* t = m_tokens[m_next];
    const Token* prev = m_next > 0 ? m_tokens[m_next - 1] : nullptr;
    if (comment_at(m_next)) {
      bool trailing = prev != nullptr && end_line(prev) == t->m_line;
      if (trailing) {
        // A comment on the line of the token before it stays there.
        m_comment_place[m_next] = COMMENT_TRAILING;
        push_doc(D_SPACE);
      } else if (prev != nullptr) {
        unsigned int gap = t->m_line - end_line(prev);
        if (gap > 1 && m_set.blank_limit > 0)
          push_doc(D_BLANK, 1);
        else
          push_doc(D_HARD);
      }
      if (!trailing && t->CharCol() <= 1) m_comment_place[m_next] = COMMENT_COL1;
      push_doc(D_TEXT, static_cast<int>(m_next));
      if (opens_extension(t)) {
        if (!ends_in_blank(t)) push_doc(D_SPACE);
      } else if (is_line_comment(t) || !trailing) {
        push_doc(D_HARD, trailing ? 1 : 0);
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

// Names Oracle calls without parentheses: its pseudo-columns and the
// built-in functions that take no arguments.
static bool called_bare(const char* name) {
  static const char* const kBare[] = {"COLUMN_VALUE", "CONNECT_BY_ISCYCLE", "CONNECT_BY_ISLEAF", "CURRENT_DATE",
                                      "CURRENT_TIMESTAMP", "DBTIMEZONE", "DELETING", "DUAL", "INSERTING", "LEVEL",
                                      "LOCALTIMESTAMP", "ORA_ROWSCN", "ROWID", "ROWNUM", "SESSIONTIMEZONE", "SQLCODE",
                                      "SQLERRM", "SYSDATE", "SYSTIMESTAMP", "UID", "UPDATING", "USER"};
  for (const char* b : kBare)
    if (strcasecmp(b, name) == 0) return true;
  return false;
}

// Oracle's built-in functions and packages take their own case where the
// tree uses them so: a function name that is not qualified and is called
// (count(*), value(p)) or is one Oracle calls without parentheses (sysdate),
// a package name before the dot of its member. A column, field or variable
// that shares a built-in's name (value, type, first) keeps the identifier
// case.
//
// MySQL and PostgreSQL have no catalogue of built-ins; their trees show them
// (mark_role, builtin_call), and a name the tree does not show so keeps the
// identifier case.
// The token before or after `t` that holds text and is no comment.
static const Token* code_before(const Token* t) {
  const Token* p = t != nullptr ? t->GetPrevToken() : nullptr;
  while (p != nullptr && (p->m_textlen == 0 || is_comment(p))) p = p->GetPrevToken();
  return p;
}
static const Token* code_after(const Token* t) {
  const Token* p = t != nullptr ? t->GetNextToken() : nullptr;
  while (p != nullptr && (p->m_textlen == 0 || is_comment(p))) p = p->GetNextToken();
  return p;
}

// Whether `t` names a built-in package where it stands: an unquoted
// identifier, not qualified itself, that the catalogue knows as one.
static bool package_name(const Token* t) {
  if (t == nullptr || t->GetCat() != TOKCAT_IDENTIFIER || t->m_textlen == 0 || t->m_textlen > 64 || has_quote(t))
    return false;
  if (text_is(code_before(t), ".")) return false;
  char name[65];
  memcpy(name, t->m_text, t->m_textlen);
  name[t->m_textlen] = 0;
  return CProfCat::Instance().FindAnyBuiltInPackage(name) >= 0;
}

int Engine::builtin_case_of(const Token* t, size_t i, int mode) const {
  const unsigned int language = m_chunk->GetLanguage();
  if (language == 30 || language == 60) return m_role[i] == ROLE_CALLED_BUILTIN ? m_set.builtin_case : mode;
  if (language != 10 || t->m_textlen == 0 || t->m_textlen > 64 || has_quote(t)) return mode;
  const Token* prev = code_before(t);
  const Token* next = code_after(t);
  if (text_is(prev, ".")) {
    // The member of a built-in package follows its package (DBMS_OUTPUT.PUT_LINE).
    return !text_is(next, ".") && package_name(code_before(prev)) ? m_set.builtin_package_case : mode;
  }
  if (text_is(next, ".")) return package_name(t) ? m_set.builtin_package_case : mode;
  char name[65];
  memcpy(name, t->m_text, t->m_textlen);
  name[t->m_textlen] = 0;
  if (m_role[i] != ROLE_CALLED && !called_bare(name)) return mode;
  return CProfCat::Instance().FindAnyBuiltInFunction(name) >= 0 ? m_set.builtin_case : mode;
}

// Whether a word is one of MySQL's keywords (the lexer's table, asked of
// the parser factory). MySQL's
// grammar reads its built-ins of their own syntax or meaning as keywords
// (COUNT, IF, LEFT, NOW, CONVERT, VALUES): a keyword the tree holds as a
// called name is such a built-in.
static bool is_mysql_keyword(const Token* t) {
  struct Words {
    std::unordered_map<std::string, bool> set;
    Words() {
      for (const GLRNAMES* row = GetLanguageKeywords(30); row != nullptr && row->word != nullptr && row->word[0] != 0;
           ++row)
        set.emplace(row->word, true);
    }
  };
  static const Words words;
  if (t == nullptr || t->m_textlen == 0 || t->m_textlen > 64) return false;
  std::string word(t->m_text, t->m_textlen);
  for (char& c : word)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return words.set.count(word) != 0;
}

// Whether the call whose name `name` is (a leaf of its name node, followed
// by the call's parentheses) is a MySQL or PostgreSQL built-in as the tree
// shows it: in MySQL its name is one of the language's keywords, or its arguments
// take a form only the grammar's built-ins have: an argument mode other
// than DISTINCT or ALL (TRIM(LEADING x FROM y), SUBSTRING(x FROM 2),
// POSITION(x IN y), EXTRACT(YEAR FROM d)), AS inside an argument (CAST), a
// type as an argument or a character set (CONVERT), a separator or ORDER BY
// inside the parentheses (GROUP_CONCAT, XMLAGG), an alias (XMLFOREST), or a
// part of the list that is no argument (XMLROOT's VERSION). A plain call of
// the user's function has none of these. PostgreSQL's keyword table holds
// words its grammar reads in other places (F, T, NAME, VALUE), which the
// user's functions are often named: there only the argument forms count.
static bool builtin_call(unsigned int language, const Node* name) {
  if (language == 30 && is_mysql_keyword(name->m_first)) return true;
  for (const Node* n = name->GetNextSibling(); n != nullptr; n = n->GetNextSibling()) {
    if (n->GetID() == RPN_OrderByClause) return true;
    if (n->GetID() != RPN_ParamList) continue;
    for (const Node* item = n->GetFirstChildNode(); item != nullptr; item = item->GetNextSibling()) {
      if (item->GetID() == RPN_Todo) return true;
      if (item->GetID() != RPN_Param) continue;
      for (const Node* part = item->GetFirstChildNode(); part != nullptr; part = part->GetNextSibling()) {
        switch (part->GetID()) {
          case RPN_ParamMode: {
            const Node* word = part->GetFirstChildNode();
            bool aggregate = word != nullptr && word->GetNextSibling() == nullptr &&
                             word->GetFirstChildNode() == nullptr && word->m_first != nullptr &&
                             (word->m_first->GetID() == RPT_DISTINCT || word->m_first->GetID() == RPT_ALL);
            if (!aggregate) return true;
            break;
          }
          case RPN_CharacterSet:
          case RPN_DataType:
          case RPN_GroupConcatFunctionSeparator:
          case RPN_OrderByClause:
          case RPN_Alias:
            return true;
          default:
            if (part->GetFirstChildNode() == nullptr && part->m_first != nullptr && part->m_first->GetID() == RPT_AS)
              return true;
        }
      }
    }
  }
  return false;
}

// Marks the tokens whose layout depends on their place in the tree: names
// of calls (a name's part followed in its name node by the call's "(" or
// empty parentheses) and the "(" of a column list after a name (INSERT
// INTO t (a, b), CREATE INDEX ... USING btree (x), a table's, a view's
// or a CTE's columns), which follows the parenthesis-spacing options as a call's
// parenthesis does not, and the signs that are binary operators.
void Engine::mark_role(const Node* n, const Token* t, size_t i) {
  const unsigned int language = m_chunk->GetLanguage();
  constexpr unsigned int kSliceBounds = 259;  // PostgreSQL's category of a slice's bounds
  auto leaf_token = [](const Node* n) -> const Token* {
    return n != nullptr && n->GetFirstChildNode() == nullptr ? n->m_first : nullptr;
  };
  {
    const Node* parent = n->GetParent();
    const Node* next = n->GetNextSibling();
    if (parent == nullptr || next == nullptr || i == kNoIndex) return;
    if (parent->GetID() == RPN_QName && t->GetCat() == TOKCAT_IDENTIFIER &&
        (text_is(leaf_token(next), "(") || next->GetID() == RPN_ParamListEmpty)) {
      m_role[i] = ROLE_CALLED;
      if ((language == 30 || language == 60) && !text_is(leaf_token(n->GetPrevSibling()), ".") &&
          builtin_call(language, n))
        m_role[i] = ROLE_CALLED_BUILTIN;
    } else if (text_is(t, "(") && n->GetPrevSibling() != nullptr && i > 0 &&
               m_tokens[i - 1]->GetCat() == TOKCAT_IDENTIFIER &&
               (next->GetID() == RPN_ColumnList || next->GetID() == RPN_IndexItemList ||
                next->GetID() == RPN_RelationalProperties || next->GetID() == RPN_AliasList)) {
      m_role[i] = ROLE_LIST_PAREN;
    } else if (language == 60 && text_is(t, ":") && parent->GetID() == RPN_Expr && parent->GetCat() != nullptr &&
               parent->GetCat()->GetName() == kSliceBounds) {
      m_role[i] = ROLE_SLICE_COLON;
    } else if ((text_is(t, "+") || text_is(t, "-")) && n->GetPrevSibling() != nullptr &&
               n->GetPrevSibling()->GetFirstChildNode() != nullptr) {
      m_role[i] = ROLE_BINARY_SIGN;
    }
  }
}

void Engine::emit_token(const Token* t, size_t i) {
  if (i == kNoIndex || i < m_next) {
    m_status = 356;  // the tree holds a token twice or out of order
    return;
  }
  emit_through(i);
  int mode = m_case.empty() ? -1 : m_case.back();
  if (mode == -1) {
    int cat = t->GetCat();
    mode = cat == TOKCAT_KEYWORD ? m_set.keyword_case : cat == TOKCAT_IDENTIFIER ? m_set.identifier_case : CASE_KEEP;
    if (cat == TOKCAT_IDENTIFIER) mode = builtin_case_of(t, i, mode);
  } else if (mode == CASE_SOURCE || !is_word_token(t)) {
    mode = CASE_KEEP;
  }
  // m_text[i] holds the token's own text until now.
  if (mode != CASE_KEEP && is_word_token(t) && !has_quote(t)) {
    std::string cased = apply_case(m_text[i], mode);
    if (cased != m_text[i]) {
      m_cased.push_back(std::move(cased));
      m_text[i] = m_cased.back();
    }
  }
  push_doc(D_TEXT, static_cast<int>(i));
  m_next = i + 1;
  // Comments that follow on the token's line stay with it.
  unsigned int line = end_line(t);
  while (m_next < m_tokens.size() && comment_at(m_next) && m_tokens[m_next]->m_line == line) {
    const Token* c = m_tokens[m_next];
    m_comment_place[m_next] = COMMENT_TRAILING;
    push_doc(D_SPACE);
    push_doc(D_TEXT, static_cast<int>(m_next));
    ++m_next;
    if (is_line_comment(c)) {
      push_doc(D_HARD, 1);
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

// Whether a node is the ORDER BY of a call (XMLAGG(x ORDER BY y)), of its
// analytic clause (OVER (... ORDER BY y)) or of WITHIN GROUP.
static bool ordering_in_call(const Node* node) {
  if (node->GetID() != RPN_OrderByClause || node->GetParent() == nullptr) return false;
  const unsigned int parent = node->GetParent()->GetID();
  return parent == RPN_QName || parent == RPN_AnalyticFunctionClause || parent == RPN_WithinGroup;
}

// Lays out one inner node: its first matching template, or the generic
// layout when none matches. Work goes on the stack in reverse order.
bool Engine::lay_out_node(const Node* node, const TemplateEntry* parent, const Node* parent_node,
                          BigTable<Work>& stack, const TemplateEntry* alias) {
  std::vector<const Node*>& children = m_children_scratch;
  children.clear();
  for (const Node* c = node->GetFirstChildNode(); c != nullptr; c = c->GetNextSibling()) children.push_back(c);
  std::vector<Work>& seq = m_seq_scratch;
  seq.clear();
  auto doc = [&seq](DocKind k, int a) { seq.push_back(Work::Doc(DocItem{k, a})); };
  bool matched = false;
  // The alias its parent took it through first, then its kind's templates.
  const std::vector<TemplateEntry*>& own = templates_for(node->GetID());
  const size_t first = alias != nullptr ? 1 : 0;
  for (size_t candidate = 0; candidate < own.size() + first; ++candidate) {
    const TemplateEntry* entry = candidate < first ? alias : own[candidate - first];
    TplMatcher::Result r = m_matcher.MatchEntry(*entry, node, &children);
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
        std::string ops = operators_of(children);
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
        if (s.item < children.size())
          seq.push_back(Work::Of(children[s.item], entry, node, alias_of(s.pattern)));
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
        TagName name;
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
        else if (name == "tabs_paramdecl") open = D_TABS, close = D_END_TABS, a = ALIGN_PARAMDECL;
        else if (name == "tabs_param") open = D_TABS, close = D_END_TABS, a = ALIGN_PARAM;
        else if (name == "tabs_assign") open = D_TABS, close = D_END_TABS, a = ALIGN_ASSIGN;
        else if (name == "fc") open = D_FILL, close = D_END_GROUP, a = 1;
        else if (name == "fi") open = D_FILL, close = D_END_GROUP, a = 2;
        else if (name.compare(0, 6, "table_") == 0) open = D_TABLE, close = D_END_TABLE, a = table_of_kind(name.substr(6));
        else if (name.compare(0, 7, "parens_") == 0) {
          if (k == tpl::TPL_OpenTag) {
            // Written right after a "(" of this template, or at the start of
            // a list whose neighbours in the tree are the parentheses.
            size_t paren = seq.size();
            while (paren > 0 && seq[paren - 1].is_doc()) --paren;
            bool inline_paren = paren > 0 && seq[paren - 1].node->GetFirstChildNode() == nullptr &&
                                text_is(seq[paren - 1].node->m_first, "(");
            std::vector<DocItem> items;
            DocItem before{D_TEXT, 0};
            list_parens(node, name.substr(7), inline_paren ? seq[paren - 1].node->m_first : nullptr, &items, &tags,
                        &before);
            if (before.kind != D_TEXT)
              seq.insert(seq.begin() + static_cast<long>(paren - 1), Work::Doc(before));
            for (const DocItem& d : items) doc(d.kind, d.a);
            continue;
          }
          open = D_MARK, close = D_MARK;
        }
        else if (name == "kw_right" || name == "kw_left" || name == "op_hang") {
          // AND/OR in the keyword field: right-aligned, or at the clause's
          // keyword; an operator before its operand's column.
          doc(D_RIGHT, name == "kw_right" ? KW_OPERATOR : name == "kw_left" ? KW_AT_CLAUSE : KW_HANG);
          continue;
        }
        else if (name == "tab_paramtype") {
          doc(D_TAB, ALIGN_PARAMTYPE);
          continue;
        }
        else if (name == "tab" || name == "tab_paramdecl" || name == "tab_param" || name == "tab_assign") {
          doc(D_TAB, name == "tab" ? ALIGN_VARDECL : name == "tab_param" ? ALIGN_PARAM
                     : name == "tab_assign" ? ALIGN_ASSIGN : ALIGN_PARAMDECL);
          continue;
        }
        if (open == D_TEXT || (open == D_MARK && k == tpl::TPL_OpenTag)) continue;
        if (k == tpl::TPL_OpenTag) {
          doc(open, a);
          tags.push_back(close);
        } else {
          auto it = std::find(tags.rbegin(), tags.rend(), close);
          if (it != tags.rend()) {
            // Tags opened after it close with it.
            size_t at = static_cast<size_t>(tags.rend() - it) - 1;
            while (tags.size() > at) {
              if (tags.back() != D_MARK) doc(tags.back(), 0);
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
      if (tags.back() != D_MARK) doc(tags.back(), 0);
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
      seq.push_back(Work::Of(children[i]));
    }
    doc(D_END_GROUP, 0);
  }
  if (matched && ordering_in_call(node)) {
    // Its ORDER BY stays inside the call's parentheses, out of the
    // enclosing statement's keyword field.
    seq.erase(std::remove_if(seq.begin(), seq.end(),
                             [](const Work& w) { return w.is_doc() && w.item.kind == D_RIGHT; }),
              seq.end());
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
  auto doc = [&seq](DocKind k, int a) { seq.push_back(Work::Doc(DocItem{k, a})); };
  doc(D_ALIGN, 0);
  doc(D_FILL, 0);
  for (size_t i = 0; i < children.size(); ++i) {
    if (i == 1) doc(D_NEST, m_set.qname_indent);
    if (i > 0) {
      bool fold = m_set.qname_leading_dots ? is_dot(children[i]) : is_dot(children[i - 1]);
      doc(fold ? D_FOLD : D_BREAK, 0);
    }
    seq.push_back(Work::Of(children[i]));
  }
  doc(D_END_INDENT, 0);
  doc(D_END_GROUP, 0);
  doc(D_END_INDENT, 0);
  return true;
}

bool Engine::build(const Node* root) {
  BigTable<Work> stack;
  stack.push_back(Work::Of(root));
  while (!stack.empty() && m_status == 200) {
    Work w = stack.back();
    stack.pop_back();
    // The nodes of a long list lie far apart in memory: the nodes a few
    // items deeper in the stack, and then their first children, are asked
    // for ahead of their turn.
    constexpr size_t kNodeAhead = 16, kChildAhead = 8;
    if (stack.size() >= kNodeAhead) {
      if (const Node* ahead = stack[stack.size() - kNodeAhead].node) __builtin_prefetch(ahead);
      if (const Node* near = stack[stack.size() - kChildAhead].node) __builtin_prefetch(near->GetFirstChildNode());
    }
    if ((++m_work_done & 1023) == 0 && m_chunk->HaveFormatterTimeout()) {
      m_status = 354;
      break;
    }
    if (m_doc.size() > m_doc_limit || stack.size() > m_doc_limit) {
      m_status = 355;
      break;
    }
    if (w.is_doc()) {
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
      if (const Token* t = n->m_first) {
        const size_t i = index_of(t);
        mark_role(n, t, i);
        if (n->IsTokenNode()) emit_token(t, i);
      }
      continue;
    }
    if (!lay_out_node(n, w.parent, w.parent_node, stack, w.alias)) break;
  }
  if (m_status != 200) return false;
  emit_through(m_tokens.size());
  return true;
}

// Blank between two written tokens when their break stays on the line.
// A block label is written against its brackets: <<name>>.
static bool label_bracket_pair(const Token* a, const Token* b) {
  return (b->m_id == RPT_Label && text_is(a, "<<")) || (a->m_id == RPT_Label && text_is(b, ">>"));
}

static bool operator_chars_only(const Token* t) {
  if (t->m_textlen == 0) return false;
  for (unsigned int i = 0; i < t->m_textlen; ++i)
    if (t->m_text[i] == 0 || std::strchr("+-*/<>=~!@#%^&|`?", t->m_text[i]) == nullptr) return false;
  return true;
}

// Blank beside an operator that shares its character with a mark written
// against its neighbours: PostgreSQL's "@" (the absolute value: "@-" or "@x"
// would read as another operator or a name), kept apart where the source
// kept it apart, and the remainder "%" of
// PostgreSQL and MySQL, which stays against a neighbour only where the source
// wrote it so (x%TYPE). In PostgreSQL a run of operator characters is one
// operator name (===, !==) whatever its tokens: written together, it stays
// together. -1: not such an operator.
static int operator_mark_space(const Token* a, const Token* b, bool pgsql) {
  if (pgsql && adjacent(a, b) && operator_chars_only(a) && operator_chars_only(b)) {
    // Except a sign after an operator of plain characters (=-1): PostgreSQL
    // reads that apart anyway.
    bool sign = b->m_text[0] == '+' || b->m_text[0] == '-';
    bool plain = std::find_if(a->m_text, a->m_text + a->m_textlen,
                              [](char c) { return std::strchr("~!@#%^&|`?", c) != nullptr; }) == a->m_text + a->m_textlen;
    if (!(sign && plain)) return 0;
  }
  if (pgsql && (text_is(a, "@") || text_is(b, "@"))) return adjacent(a, b) ? 0 : 1;
  if (text_is(a, "%") || text_is(b, "%")) return adjacent(a, b) ? 0 : 1;
  return -1;
}

int Engine::need_space(size_t prev, size_t next) const {
  if (comment_at(prev) || comment_at(next)) return 1;
  const Token* a = m_tokens[prev];
  const Token* b = m_tokens[next];
  if (label_bracket_pair(a, b)) return 0;
  if (m_role[prev] == ROLE_SLICE_COLON || m_role[next] == ROLE_SLICE_COLON) return 0;  // tags[2:3]
  const int mark = operator_mark_space(a, b, m_chunk->GetLanguage() == 60);
  if (mark >= 0) return mark;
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
  if (text_is(b, ")")) return inside_paren_blank(a, b) ? 1 : 0;
  if (text_is(a, "(")) return inside_paren_blank(a, b) ? 1 : 0;
  if (text_is(a, "::") || text_is(b, "::")) return 0;  // a PostgreSQL cast: amount::numeric
  // PostgreSQL subscripts and array types: a[1], varchar[], ARRAY[1, 2].
  if (m_chunk->GetLanguage() == 60 && (text_is(a, "[") || text_is(b, "]"))) return 0;
  if (m_chunk->GetLanguage() == 60 && text_is(b, "[") && (is_word_token(a) || is_operand_end(a) || text_is(a, "]")))
    return 0;
  if (text_is(b, "(")) {
    if (m_role[next] == ROLE_LIST_PAREN) return m_set.paren_space_before ? 1 : 0;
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
      if (!comment_at(p)) {
        before = m_tokens[p];
        break;
      }
    }
    bool unary = before == nullptr || (!is_operand_end(before) && !(before->GetCat() == TOKCAT_KEYWORD &&
                                                                      (text_is(before, "NULL") || text_is(before, "null"))));
    // After a keyword that ends an operand (CASE ... END, sql%ROWCOUNT) the
    // tree tells: a sign that follows an operand in its node is binary.
    if (unary && before != nullptr && before->GetCat() == TOKCAT_KEYWORD && m_role[prev] == ROLE_BINARY_SIGN)
      unary = false;
    if (unary && !text_is(b, "-") && !text_is(b, "+")) return 0;
  }
  return 1;
}

// Settles what the document items leave open: blanks of breaks, breaks
// that may not end a line, copied blank lines.
void Engine::resolve() {
  // Next written token of each item (the previous one is kept as the items
  // go by).
  std::vector<int> next_text(m_doc.size(), -1);
  int last = -1;
  for (size_t i = m_doc.size(); i > 0; --i) {
    next_text[i - 1] = last;
    if (m_doc[i - 1].kind == D_TEXT) last = m_doc[i - 1].a;
  }
  int p = -1;
  for (size_t i = 0; i < m_doc.size(); ++i) {
    DocItem& d = m_doc[i];
    if (i > 0 && m_doc[i - 1].kind == D_TEXT) p = m_doc[i - 1].a;
    int n = next_text[i];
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
      if (m_role[static_cast<size_t>(n)] == ROLE_LIST_PAREN) glued = true;  // t (a, b): the name keeps its list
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

// Where a line would end at the break `brk` before an operator, a leading
// comma or a keyword bound to what follows it by a blank that never ends a
// line: when what follows the break does not fit even on the next line
// (starting at `next_line`) while the operator fits on this one (written
// at `at`), the blank after the operator (returned; the document's size
// otherwise) is where the line ends instead. Where not even the operator
// fits on this line (after a token too long for any line) it stands on a
// line of its own (`own_line`): the line ends at the break and after it.
size_t Engine::operator_before_long_operand(size_t brk, const std::vector<int>& follow, int at, int margin,
                                            bool* own_line, int next_line) const {
  const size_t n = m_doc.size();
  *own_line = false;
  if (next_line + follow[brk + 1] <= margin) return n;
  auto zero_width = [](DocKind k) {
    return k == D_RIGHT || k == D_CASE || k == D_MARK || k == D_GROUP || k == D_FILL || k == D_END_GROUP;
  };
  size_t j = brk + 1;
  while (j < n && zero_width(m_doc[j].kind)) ++j;
  if (j >= n || m_doc[j].kind != D_TEXT) return n;
  size_t t = static_cast<size_t>(m_doc[j].a);
  if (comment_at(t) || m_text[t].find('\n') != std::string_view::npos) return n;
  const long w = static_cast<long>(m_text[t].size());
  if (at + w > margin) {
    if (next_line + w > margin) return n;
    *own_line = true;
  }
  size_t k = j + 1;
  while (k < n && zero_width(m_doc[k].kind)) ++k;
  // (or the place where an assignment's or association's value lines up)
  bool tab = k < n && m_doc[k].kind == D_TAB && (m_doc[k].a == ALIGN_ASSIGN || m_doc[k].a == ALIGN_PARAM);
  // (or the blank a leading comma keeps after it)
  bool comma_blank = k < n && m_doc[k].kind == D_SPACE && text_is(m_tokens[t], ",");
  if (!tab && !comma_blank && (k >= n || m_doc[k].kind != D_BREAK || m_doc[k].a != -2)) return n;
  return k;
}

// For each indentation level (an alignment or a nest) the widest piece that
// may begin one of its own lines: what follows a place where a line may end
// up to the next such place. Pieces that hold a line end count nothing.
SparseValues Engine::level_pieces(const std::vector<int>& follow) const {
  const size_t n = m_doc.size();
  SparseValues piece;
  piece.assign(m_doc, is_level_item, 0, 0);
  std::vector<size_t> open;
  for (size_t i = 0; i < n; ++i) {
    const DocItem& d = m_doc[i];
    if (d.kind == D_ALIGN || d.kind == D_NEST || (d.kind == D_TABLE && d.a >= 0)) {
      open.push_back(i);
    } else if (d.kind == D_END_INDENT ||
               (d.kind == D_END_TABLE && !open.empty() && m_doc[open.back()].kind == D_TABLE)) {
      if (!open.empty()) open.pop_back();
    } else if (!open.empty() && ((d.kind == D_BREAK && d.a >= 0) || d.kind == D_HARD || d.kind == D_BLANK ||
                                 (d.kind == D_COPYBLANK && d.a > 0))) {
      int w = follow[i + 1];
      if (w < kInfinite) {
        int& p = piece.at(open.back());
        p = std::max(p, w);
      }
    }
  }
  return piece;
}

// The table arrangement a list kind's constants ask for ("V5_<kind>_table"
// and its adjusted and aligned forms, "V5_<kind>_cols"); -1 when none does.
int Engine::table_of_kind(const std::string& kind) {
  auto found = m_table_by_kind.find(kind);
  if (found != m_table_by_kind.end()) return found->second;
  TplConstants* c = m_formatter->GetTplConstants();
  auto def = [&](const char* suffix) { return c->IsV4Defined(("V5_" + kind + suffix).c_str()); };
  int index = -1;
  bool plain = def("_table"), adjusted = def("_adjusted_table"), aligned = def("_aligned_table"),
       both = def("_adjusted_aligned_table");
  if (plain || adjusted || aligned || both) {
    int cols = static_cast<int>(c->GetV4Value(("V5_" + kind + "_cols").c_str()).AsInt());
    m_tables.push_back(TableSettings{std::max(2, std::min(cols, 1000)), aligned || both, adjusted || both});
    index = static_cast<int>(m_tables.size()) - 1;
  }
  m_table_by_kind[kind] = index;
  return index;
}

// The parentheses around a list (its siblings in the tree) as the kind's
// list-parenthesis option places them: 1 "(" after what precedes it and ")"
// after the last item; 2 the same with ")" on a line of its own; 3 also the
// items indented on the lines between them; 4 "(" on a line of its own and
// ")" after the last item; 5 both on lines of their own, the items after
// "( "; 6 both on lines of their own, the items indented between them.
// The parentheses are the list's neighbours in the tree, or (`inline_paren`)
// the template's own, the tag standing right after its "(" and before its
// ")". `open` gets what comes before the items; the closing items go on
// `tags` above a mark that the closing tag finds; `before` gets what goes
// in before the template's own "(" (kind D_TEXT: nothing).
void Engine::list_parens(const Node* list, const std::string& kind, const Token* inline_paren,
                         std::vector<DocItem>* open, std::vector<DocKind>* tags, DocItem* before) {
  tags->push_back(D_MARK);
  const Node* prev = list->GetPrevSibling();
  const Node* after = list->GetNextSibling();
  bool siblings = prev != nullptr && after != nullptr && prev->GetFirstChildNode() == nullptr &&
                  after->GetFirstChildNode() == nullptr && text_is(prev->m_first, "(") &&
                  text_is(after->m_first, ")");
  if (!siblings && inline_paren == nullptr) return;
  int overflow = 0;
  int option = parens_option(kind, &overflow);
  // Where the "(" already written stands in the document.
  size_t paren = inline_paren != nullptr ? index_of(inline_paren) : index_of(prev->m_first);
  size_t paren_doc = kNoIndex;
  for (size_t i = m_doc.size(); inline_paren == nullptr && paren != kNoIndex && i > 0 && i + 32 > m_doc.size(); --i) {
    const DocItem& d = m_doc[i - 1];
    if (d.kind == D_TEXT && static_cast<size_t>(d.a) == paren) {
      paren_doc = i - 1;
      break;
    }
  }
  bool placed = inline_paren != nullptr || paren_doc != kNoIndex;
  if (overflow > 0 && placed && paren != kNoIndex) {
    DocItem mark{D_OVERFLOW, static_cast<int>(m_overflows.size())};
    if (inline_paren != nullptr)
      *before = mark;
    else
      m_doc.insert(m_doc.begin() + static_cast<long>(paren_doc), mark);
    overflow_parens(option, overflow, paren, open, tags);
    return;
  }
  if (option >= 4 && inline_paren != nullptr) {
    *before = DocItem{D_HARD, 0};
  } else if (option >= 4 && paren_doc != kNoIndex) {
    // "(" begins its line: a line end goes in before it.
    m_doc.insert(m_doc.begin() + static_cast<long>(paren_doc), DocItem{D_HARD, 0});
  }
  if (option == 3 || option == 6) {
    open->push_back(DocItem{D_NEST, m_set.indent});
    open->push_back(DocItem{D_HARD, 0});
    tags->push_back(D_HARD);
    tags->push_back(D_END_INDENT);
  } else if (option == 5) {
    open->push_back(DocItem{D_SPACE, 0});
    tags->push_back(D_HARD);
  } else if (option == 2) {
    tags->push_back(D_HARD);
  }
}

// The kind's list-parenthesis option (1 to 6) and, for options 1 to 3, its
// overflow option (4 to 6; 0 for none).
int Engine::parens_option(const std::string& kind, int* overflow) {
  auto known = m_parens_by_kind.find(kind);
  if (known != m_parens_by_kind.end()) {
    *overflow = known->second.second;
    return known->second.first;
  }
  TplConstants* c = m_formatter->GetTplConstants();
  int option = 1;
  *overflow = 0;
  for (int n = 1; n <= 6; ++n)
    if (c->IsV4Defined(("V5_" + kind + "_list_parens_option_" + std::to_string(n)).c_str())) {
      option = n;
      break;
    }
  for (int n = 4; n <= 6 && option <= 3; ++n)
    if (c->IsV4Defined(("V5_" + kind + "_overflow_list_parens_option_" + std::to_string(n)).c_str())) {
      *overflow = n;
      break;
    }
  m_parens_by_kind[kind] = std::make_pair(option, *overflow);
  return option;
}

// A list of options 1 to 3 with an overflow option: the items of both
// placements, each counting only while the list does not overflow (its own
// option) or once it does (the overflow option). The list overflows where
// its items, placed after its "(", cannot fit: the printer tells
// (`overflows`), and the document is printed again with it turned on.
void Engine::overflow_parens(int option, int overflow, size_t paren, std::vector<DocItem>* open,
                             std::vector<DocKind>* tags) {
  m_overflows.push_back(OverflowList{overflow, paren, false, {}});
  if (option == 3) {
    open->push_back(DocItem{D_OFF_NEST, 0});
    open->push_back(DocItem{D_OFF_HARD, 0});
  }
  if (overflow == 6) {
    open->push_back(DocItem{D_ON_NEST, 0});
    open->push_back(DocItem{D_ON_HARD, 0});
  } else if (overflow == 5) {
    open->push_back(DocItem{D_ON_SPACE, 0});
  }
  // Closing items, the last written first.
  tags->push_back(D_OVER_END);
  if (option >= 2) tags->push_back(D_OFF_HARD);
  if (option == 3) tags->push_back(D_OFF_UNNEST);
  if (overflow >= 5) tags->push_back(D_ON_HARD);
  if (overflow == 6) tags->push_back(D_ON_UNNEST);
}

// Ties the conditional items of overflowing lists to their lists and finds
// each list's items: what lies between its "(" and ")" cut at the commas of
// that level.
void Engine::pair_overflows() {
  m_conditional.clear();
  std::vector<int> open;
  for (size_t i = 0; i < m_doc.size(); ++i) {
    DocKind k = m_doc[i].kind;
    if (k == D_OVERFLOW) {
      open.push_back(m_doc[i].a);
      m_conditional.push_back(Conditional{i, k, m_doc[i].a});
    } else if (k >= D_OVER_END && k <= D_OFF_UNNEST) {
      m_conditional.push_back(Conditional{i, k, open.empty() ? -1 : open.back()});
      if (k == D_OVER_END && !open.empty()) {
        m_overflows[static_cast<size_t>(open.back())].end = i;
        open.pop_back();
      }
    }
  }
  if (m_overflows.empty()) return;
  std::vector<int> list_at(m_tokens.size(), -1);
  for (size_t r = 0; r < m_overflows.size(); ++r)
    if (m_overflows[r].paren < m_tokens.size()) list_at[m_overflows[r].paren] = static_cast<int>(r);
  struct Level {
    int list;
    size_t item_start;
  };
  std::vector<Level> levels;
  for (size_t t = 0; t < m_tokens.size(); ++t) {
    const Token* tok = m_tokens[t];
    if (is_comment(tok)) continue;
    bool close = text_is(tok, ")");
    bool comma = text_is(tok, ",");
    if ((close || comma) && !levels.empty()) {
      Level& l = levels.back();
      if (l.list >= 0 && t > l.item_start)
        m_overflows[static_cast<size_t>(l.list)].items.push_back(std::make_pair(l.item_start, t - 1));
      l.item_start = t + 1;
      if (close) levels.pop_back();
    }
    if (text_is(tok, "(")) levels.push_back(Level{list_at[t], t + 1});
  }
}

// Leading commas: a list's place to end a line after a comma (a possible
// break, or the line end of a stacked list) moves before it, so that a line
// (a table's row) ends before the comma and the next begins with it. What
// follows a comma that begins its line is the style's: the item right after
// it ("V45_comma_leading", `,b`), or a blank ("..._with_space", `, b`), or
// a blank with the comma standing left of the items' column, so that every
// item, the first included, starts at one column ("..._CDM"). A comma
// inside a line keeps its blank after it. Leading commas a template writes
// itself (a break or line end before the comma, a blank after it) are
// taken alike.
void Engine::lead_commas() {
  const size_t n = m_doc.size();
  Document out;
  out.reserve(n + n / 4);
  auto is_comma = [&](size_t i) {
    return i < n && m_doc[i].kind == D_TEXT && text_is(m_tokens[static_cast<size_t>(m_doc[i].a)], ",");
  };
  auto line_end = [](const DocItem& d) { return (d.kind == D_BREAK || d.kind == D_HARD) && d.a == 0; };
  for (size_t i = 0; i < n; ++i) {
    const bool moved = is_comma(i) && i + 1 < n && line_end(m_doc[i + 1]);
    const bool written = is_comma(i) && !moved && !out.empty() && line_end(out.back()) && i + 1 < n &&
                         m_doc[i + 1].kind == D_SPACE;
    if (!moved && !written) {
      out.push_back(m_doc[i]);
      continue;
    }
    if (moved) out.push_back(m_doc[i + 1]);
    if (m_set.comma_style == 3) out.push_back(DocItem{D_RIGHT, KW_HANG});
    out.push_back(m_doc[i]);
    // The blank after it (a = 1: the first style leaves it out where the
    // comma begins its line; never before a comment, `,-- note`).
    size_t next = i + 2;
    while (next < n && m_doc[next].kind != D_TEXT) ++next;
    bool comment = next < n && comment_at(static_cast<size_t>(m_doc[next].a));
    out.push_back(DocItem{D_SPACE, comment ? 0 : 1});
    ++i;
  }
  m_doc.swap(out);
}

// Whether a blank stands between `a` and `b`, where `a` is a "(" or `b` a
// ")": inside every pair that holds something with "V45_paren_space_inside"
// (empty parentheses stay `()`), and between two opening or two closing
// parentheses in a row with "V45_paren_space_between_consec" (`( (a) )`).
bool Engine::inside_paren_blank(const Token* a, const Token* b) const {
  const bool open = text_is(a, "("), close = text_is(b, ")");
  if (m_set.paren_space_inside && !(open && close)) return true;
  return m_set.paren_space_consec && ((open && text_is(b, "(")) || (close && text_is(a, ")")));
}

// With a blank inside parentheses ("V45_paren_space_inside" and
// "..._before_and_inside", or between consecutive ones): a "(" written
// against what follows it, and a ")" against what precedes it, get a blank
// that never ends a line (the template's own parentheses, `VALUES (1)`,
// `(x)::int`, a subquery's, as well as those the tree's breaks separate).
void Engine::space_inside_parens() {
  const size_t n = m_doc.size();
  // Items that write nothing and keep two texts together.
  auto passes = [](DocKind k) {
    switch (k) {
      case D_GROUP: case D_FILL: case D_END_GROUP: case D_TABLE: case D_END_TABLE: case D_NEST: case D_ALIGN:
      case D_END_INDENT: case D_SCOPE: case D_END_SCOPE: case D_CASE: case D_TABS: case D_END_TABS: case D_MARK:
      case D_RIGHT: case D_SOFTBLANK: case D_COPYBLANK: case D_OVERFLOW: case D_OVER_END: case D_ON_HARD:
      case D_OFF_HARD: case D_ON_SPACE: case D_ON_NEST: case D_OFF_NEST: case D_ON_UNNEST: case D_OFF_UNNEST:
        return true;
      default:
        return false;
    }
  };
  auto text = [&](size_t i) { return m_tokens[static_cast<size_t>(m_doc[i].a)]; };
  Document out;
  out.reserve(n + n / 8);
  for (size_t i = 0; i < n; ++i) {
    const DocItem& d = m_doc[i];
    if (d.kind == D_TEXT && text_is(text(i), ")")) {
      size_t j = i;
      while (j > 0 && passes(m_doc[j - 1].kind)) --j;
      if (j > 0 && m_doc[j - 1].kind == D_TEXT && inside_paren_blank(text(j - 1), text(i)))
        out.push_back(DocItem{D_BREAK, kStay});
    }
    out.push_back(d);
    if (d.kind == D_TEXT && text_is(text(i), "(")) {
      size_t j = i + 1;
      while (j < n && passes(m_doc[j].kind)) ++j;
      if (j < n && m_doc[j].kind == D_TEXT && inside_paren_blank(text(i), text(j)))
        out.push_back(DocItem{D_BREAK, kStay});
    }
  }
  m_doc.swap(out);
}

// Whether the operand before the operator token `op` produces a line
// break: CHR(10), CHR(13) not followed by CHR(10), or a quoted literal
// whose text ends with a line end (E'...\n' in PostgreSQL). Comments next
// to the operator keep the layout as it is.
bool Engine::ends_in_line_break(size_t op) const {
  if (op == 0 || op + 1 >= m_tokens.size() || comment_at(op - 1) || comment_at(op + 1))
    return false;
  auto is_chr = [&](size_t close, const char* code) {
    if (close < 3 || !text_is(m_tokens[close], ")") || !text_is(m_tokens[close - 2], "(")) return false;
    const Token* name = m_tokens[close - 3];
    const Token* arg = m_tokens[close - 1];
    bool qualified = close > 3 && text_is(m_tokens[close - 4], ".");
    return !qualified && name->m_textlen == 3 && strncasecmp(name->m_text, "CHR", 3) == 0 &&
           arg->m_textlen == std::strlen(code) && std::strncmp(arg->m_text, code, arg->m_textlen) == 0;
  };
  if (is_chr(op - 1, "10")) return true;
  if (is_chr(op - 1, "13")) return !(op + 4 < m_tokens.size() && is_chr(op + 4, "10"));
  const Token* t = m_tokens[op - 1];
  if (t->GetCat() != TOKCAT_LITERAL || t->m_textlen < 3) return false;
  const std::string s(t->m_text, t->m_textlen);
  if (s.back() != '\'' || s.find('\'') == s.size() - 1) return false;
  size_t end = s.size() - 1;  // the closing quote
  const size_t open = s.find('\'');
  const bool q = open > 0 && (s[open - 1] == 'q' || s[open - 1] == 'Q');
  if (q) --end;  // q'[...]': the closing bracket
  if (end <= open + (q ? 2 : 1)) return false;
  if (s[end - 1] == '\n' || s[end - 1] == '\r') return true;
  const bool escapes = open > 0 && (s[open - 1] == 'E' || s[open - 1] == 'e');
  return escapes && end >= open + 3 && s[end - 2] == '\\' && (s[end - 1] == 'n' || s[end - 1] == 'r');
}

// "V45_concat_newlines_wrap_left" and "..._wrap_right": in a concatenation,
// an operand that produces a line break ends its output line, the line
// ending before the operator that follows it (left) or after it (right);
// the operator stays with the operand on its other side.
void Engine::concat_newlines() {
  const size_t n = m_doc.size();
  for (size_t i = 0; i < n; ++i) {
    if (m_doc[i].kind != D_TEXT) continue;
    const size_t t = static_cast<size_t>(m_doc[i].a);
    if (!text_is(m_tokens[t], "||") || !ends_in_line_break(t)) continue;
    size_t before = i;
    while (before > 0 && m_doc[before - 1].kind == D_RIGHT) --before;
    if (before == 0 || i + 1 >= n) continue;
    DocItem& b = m_doc[before - 1];
    DocItem& a = m_doc[i + 1];
    auto place = [](const DocItem& d) {
      return (d.kind == D_BREAK && (d.a == 0 || d.a == kStay)) || (d.kind == D_HARD && d.a == 0);
    };
    if (!place(b) || !place(a)) continue;
    const bool left = m_set.concat_newlines == 1;
    b = left ? DocItem{D_HARD, 0} : DocItem{D_BREAK, kStay};
    a = left ? DocItem{D_BREAK, kStay} : DocItem{D_HARD, 0};
  }
}

// Writes the conditional items as what they are for their lists' states.
void Engine::settle_overflows() {
  for (const Conditional& c : m_conditional) {
    bool on = c.list >= 0 && m_overflows[static_cast<size_t>(c.list)].on;
    DocItem& d = m_doc[c.at];
    d.a = 0;
    switch (c.kind) {
      case D_OVERFLOW:
        d = on ? DocItem{D_HARD, 2 + c.list} : DocItem{D_OVERFLOW, c.list};
        break;
      case D_ON_HARD: d.kind = on ? D_HARD : D_MARK; break;
      case D_OFF_HARD: d.kind = on ? D_MARK : D_HARD; break;
      case D_ON_SPACE: d.kind = on ? D_SPACE : D_MARK; break;
      case D_ON_NEST: d = on ? DocItem{D_NEST, m_set.indent} : DocItem{D_MARK, 0}; break;
      case D_OFF_NEST: d = on ? DocItem{D_MARK, 0} : DocItem{D_NEST, m_set.indent}; break;
      case D_ON_UNNEST: d.kind = on ? D_END_INDENT : D_MARK; break;
      case D_OFF_UNNEST: d.kind = on ? D_MARK : D_END_INDENT; break;
      default: d.kind = D_OVER_END; break;
    }
  }
}

// Whether the list whose D_OVERFLOW stands at `item` overflows when its "("
// is written at column `start`: it does not fit on the line, and its items
// after the "(" would pass the margin (or the deepest indentation the
// engine takes), while the overflow option, its "(" beginning a line at
// column `base`, gives them more room. `at` holds the flat widths and line
// ends of the document as running sums, and where each token is written.
bool Engine::overflows(size_t item, int start, int base, int max_indent, int margin, const FlatSums& at,
                       const std::vector<int>& follow) const {
  const OverflowList& l = m_overflows[static_cast<size_t>(m_doc[item].a)];
  if (l.items.empty() || start >= margin) return false;  // (what passes the margin before its "(" does anyway)
  const size_t close_token = l.items.back().second + 1;
  if (close_token >= m_tokens.size()) return false;
  const size_t open_doc = at.token_doc[l.paren], close_doc = at.token_doc[close_token];
  if (open_doc == kNoIndex || close_doc == kNoIndex || close_doc <= open_doc || open_doc <= item) return false;
  // Flat width between two places, unbounded across a line end.
  auto between = [&](size_t from, size_t to, long extra) -> long long {
    if (at.ends[to] != at.ends[from] || extra >= kInfinite) return kInfinite;
    return at.width[to] - at.width[from] + extra;
  };
  const long tail = follow[close_doc + 1];
  if (start + between(item + 1, close_doc + 1, tail) <= margin) return false;  // it fits on the line
  const int inside = m_set.paren_space_inside ? 1 : 0;
  const long long first = start + 1 + inside;
  // Where the items would start after the overflow option's line ends.
  base = std::min(base, max_indent);
  const int moved = l.option == 4 ? base + 1 + inside : l.option == 5 ? base + 2 : std::min(base + m_set.indent, max_indent);
  if (moved >= first) return false;
  // Items that begin the next line (option 3) do not stand after it.
  const size_t after_paren = at.token_doc[l.paren + 1];
  if (after_paren == kNoIndex || between(open_doc, after_paren, 0) >= kInfinite) return false;
  if (first > max_indent) return true;
  for (size_t k = 0; k < l.items.size(); ++k) {
    const size_t from = at.token_doc[l.items[k].first];
    // Up to the token after the item; the last one with its ")" and what
    // follows that on the line.
    const bool last = k + 1 == l.items.size();
    const size_t to = last ? close_doc + 1 : at.token_doc[l.items[k].second + 1];
    if (from == kNoIndex || to == kNoIndex || to < from) continue;
    long long w = between(from, to, last ? tail : 0);
    if (w >= kInfinite) continue;  // an item that holds a line end
    if (first + w > margin) return true;
  }
  return false;
}

// Turns on the lists the last print found overflowing, outermost first (an
// inner list is looked at again once the one around it has moved); whether
// any was.
bool Engine::turn_overflows_on() {
  size_t covered_to = 0;
  bool any = false;
  for (const Conditional& c : m_conditional) {
    if (c.kind != D_OVERFLOW || c.list < 0) continue;
    OverflowList& l = m_overflows[static_cast<size_t>(c.list)];
    if (!l.wanted || l.on || c.at < covered_to) continue;
    l.on = true;
    any = true;
    covered_to = l.end;
  }
  return any;
}

// Where the extra blanks after a right-aligned keyword go: the alignment of
// what the keyword introduces when one follows before the line may end
// and before anything but keywords ("GROUP BY [lm]..."), otherwise (the
// size of the document) the blank after the keyword ("AND ...").
size_t Engine::extra_space_place(size_t keyword) const {
  for (size_t i = keyword + 1; i < m_doc.size() && i < keyword + 16; ++i) {
    const DocItem& d = m_doc[i];
    if (d.kind == D_ALIGN) return i;
    if ((d.kind == D_BREAK && d.a >= 0) || d.kind == D_HARD || d.kind == D_BLANK || d.kind == D_RIGHT ||
        d.kind == D_END_SCOPE || d.kind == D_SCOPE)
      break;
    // Only keywords belong to the keyword ("GROUP BY", not "AND (").
    if (d.kind == D_TEXT && m_tokens[static_cast<size_t>(d.a)]->GetCat() != TOKCAT_KEYWORD) break;
  }
  return m_doc.size();
}

// Where a token marked for a scope's keyword field goes (`target`, -1 where
// it stands) and the column what it introduces lines up at (`rhs`, -1 for
// the river's extra blanks). Clause keywords ([r]) follow the DML keyword
// options: right-aligned in the field (the river; the top line's keyword
// left where it stands when the top line is excepted), or at the scope's
// column, those after the top line the hanging indent further right, what
// they introduce one field and the extra space right of that. AND and OR
// stand right-aligned in the field or at the clause keyword's column, their
// conditions lined up with the clause's first; nested deeper than that
// (inside parentheses) they stand before the indentation, their conditions
// lined up with the one they continue.
void Engine::keyword_place(const KeywordScope& s, int place, int w, int indent, int* target, int* rhs) const {
  const int hang = m_set.dml_right ? 0 : m_set.dml_hang;
  const int field_rhs = s.col + hang + s.width + m_set.dml_extra;
  *rhs = -1;
  if (place == KW_CLAUSE) {
    if (m_set.dml_right) {
      *target = s.placed == 0 && m_set.dml_top_free ? -1 : s.col + std::max(0, s.width - w);
    } else {
      *target = s.col + (s.placed > 0 ? hang : 0);
      *rhs = field_rhs;
    }
    return;
  }
  if (indent > field_rhs) {
    *target = std::max(0, indent - w - 1);
    *rhs = indent;
    return;
  }
  *target = place == KW_OPERATOR ? s.col + hang + std::max(0, s.width - w) : s.clause_col;
  *rhs = field_rhs;
}

// The blanks before a parameter declaration's type: up to the type offset
// from the parameter's start (`item_col`, -1 when the parameter does not
// line up) when there is one and the rest of the parameter fits the margin
// there; none of its own otherwise (the blank before it is the one after the
// mode or the name).
void Engine::param_type_tab(size_t item, int item_col, int col, int margin, const std::vector<int>& flat,
                            int* spaces, bool line_owed) const {
  if (line_owed || item_col < 0 || m_set.paramdecl_type_offset <= 0) return;
  int target = item_col + m_set.paramdecl_type_offset;
  if (target <= col + *spaces) return;
  // The rest of the parameter (the group the type is in), and what follows
  // it up to the next place where the line may end.
  long rest = 0;
  int depth = 0;
  for (size_t i = item + 1; i < m_doc.size() && i < item + 256 && rest < kInfinite; ++i) {
    const DocItem& d = m_doc[i];
    if (d.kind == D_GROUP || d.kind == D_FILL || d.kind == D_TABLE) ++depth;
    else if (d.kind == D_END_GROUP || d.kind == D_END_TABLE) --depth;
    else if (depth < 0 && ((d.kind == D_BREAK && d.a >= 0) || d.kind == D_HARD || d.kind == D_BLANK)) break;
    else rest = std::min<long>(kInfinite, rest + flat[i]);
  }
  if (target + rest <= margin) *spaces = target - col;
}

// The flat width of each cell of each table, keyed by the table's item: a
// cell runs from one break of the table's own level to the next.
std::map<size_t, std::vector<int>> Engine::table_cells(const std::vector<int>& flat) const {
  const size_t n = m_doc.size();
  std::vector<long long> sum(n + 1, 0);
  std::vector<size_t> infinite(n + 1, 0);
  for (size_t i = 0; i < n; ++i) {
    bool inf = flat[i] >= kInfinite;
    sum[i + 1] = sum[i] + (inf ? 0 : flat[i]);
    infinite[i + 1] = infinite[i] + (inf ? 1 : 0);
  }
  auto width = [&](size_t from, size_t to) -> long {
    if (to <= from) return 0;
    if (infinite[to] != infinite[from]) return kInfinite;
    return static_cast<long>(std::min<long long>(kInfinite, sum[to] - sum[from]));
  };
  std::map<size_t, std::vector<int>> cells;
  std::vector<size_t> open;         // open groups and tables
  std::vector<size_t> cell_start;   // per open item: where its current cell starts
  for (size_t i = 0; i < n; ++i) {
    const DocItem& d = m_doc[i];
    if (d.kind == D_GROUP || d.kind == D_FILL || d.kind == D_TABLE) {
      open.push_back(i);
      cell_start.push_back(i + 1);
    } else if ((d.kind == D_END_GROUP || d.kind == D_END_TABLE) && !open.empty()) {
      size_t t = open.back();
      if (m_doc[t].kind == D_TABLE && m_doc[t].a >= 0) cells[t].push_back(width(cell_start.back(), i));
      open.pop_back();
      cell_start.pop_back();
    } else if (d.kind == D_BREAK && d.a >= 0 && !open.empty() && m_doc[open.back()].kind == D_TABLE &&
               m_doc[open.back()].a >= 0) {
      cells[open.back()].push_back(width(cell_start.back(), i));
      cell_start.back() = i + 1;
    }
  }
  return cells;
}

// A comment's blanks: a stand-alone comment that began in the source's
// first column starts its line there; a trailing comment that ends its line
// is moved right so that it ends at the right margin, when it fits.
void Engine::place_comment(size_t item, size_t token, bool at_line_start, int col, int width, int margin,
                           int* spaces) const {
  unsigned char place = m_comment_place[token];
  if (place == COMMENT_COL1 && m_set.comments_col1 && at_line_start) {
    *spaces = 0;
  } else if (place == COMMENT_TRAILING && m_set.comments_right && !at_line_start) {
    const Token* c = m_tokens[token];
    const std::string_view text = m_text[token];
    bool one_line = text.find_first_of("\r\n") == std::string_view::npos;
    // Only whole comments move (not the end of an extension comment).
    bool whole = text.compare(0, 2, "--") == 0 || text.compare(0, 2, "/*") == 0 || text.compare(0, 2, "//") == 0 ||
                 text.compare(0, 1, "#") == 0;
    // What is written next, past the items that write nothing.
    size_t at = item + 1;
    while (at < m_doc.size() && at < item + 64 && m_doc[at].kind != D_TEXT && m_doc[at].kind != D_SPACE &&
           m_doc[at].kind != D_BREAK && m_doc[at].kind != D_HARD && m_doc[at].kind != D_BLANK &&
           m_doc[at].kind != D_COPYBLANK && m_doc[at].kind != D_TAB)
      ++at;
    bool last = at >= m_doc.size();
    DocKind next = last ? D_HARD : m_doc[at].kind;
    bool ends_line = is_line_comment(c) || next == D_HARD || next == D_BLANK || (next == D_COPYBLANK && m_doc[at].a > 0);
    // The terminator may follow the last comment on its line.
    int target = (last ? margin : m_set.margin) - width;
    if (!whole) return;
    if (one_line && ends_line && target > col + *spaces) *spaces = target - col;
  }
}

// Tab stops. The prefix of a tab is the width written before it since its
// item began: for declarations, since the line end that starts it (none when
// no line end came since, or right before, the scope began); for lists and assignments, since
// the scope began, a line end or a break of the scope's own level. Tabs of a
// scope line up as one run; assignments line up in runs of lines that each
// hold one, a blank line or a line without one ending the run. `rest` gets
// the width of what follows each tab up to its item's end (for the last
// item, up to the next possible line end after the scope).
void Engine::tab_stops(const std::vector<int>& flat, const std::vector<int>& follow, SparseValues* prefix,
                       SparseValues* target, SparseValues* rest) const {
  struct Pending {
    size_t at;
    long long after;  // the flat width of the document up to and with the tab
  };
  struct Open {
    int family;
    int depth;
    int run;            // -1: none open
    bool line_has_tab;  // the current line holds a tab of the scope
    std::vector<Pending> pending;  // tabs whose item has not ended yet
  };
  std::vector<Open> scopes;
  std::vector<int> widest;           // per run
  std::vector<int> members;          // per run: its tabs
  std::vector<std::pair<size_t, int>> run_of;  // each lined-up tab and its run
  long since = -1;
  // What a leading comma that begins the line saves of its ", " (the item
  // then starts that much further left than measured).
  int lead_cut = 0;
  const int comma_cut = m_set.comma_style == 1 ? 1 : m_set.comma_style == 3 ? 2 : 0;
  int depth = 0;
  // The flat width of the document before item i, kept as the items go by
  // (comments count for nothing: one ending the item's line may run past the
  // margin whatever the padding).
  long long sum = 0;
  long long sum_next = 0;  // and after it
  auto end_item = [&](Open& s, long after) {
    for (const Pending& t : s.pending)
      rest->at(t.at) = static_cast<int>(std::min<long long>(kInfinite, sum - t.after + after));
    s.pending.clear();
  };
  for (size_t i = 0; i < m_doc.size(); sum = sum_next, ++i) {
    const DocItem& d = m_doc[i];
    const bool comment = d.kind == D_TEXT && comment_at(static_cast<size_t>(d.a));
    sum_next = sum + (comment ? 0 : std::min<long>(flat[i], kInfinite));
    bool hard = d.kind == D_HARD || d.kind == D_BLANK || (d.kind == D_COPYBLANK && d.a > 0);
    if (hard) {
      since = 0;
      lead_cut = 0;
      if (!scopes.empty()) end_item(scopes.back(), 0);
      if (!scopes.empty() && scopes.back().family == ALIGN_ASSIGN) {
        Open& s = scopes.back();
        if (!s.line_has_tab || d.kind != D_HARD) s.run = -1;
        s.line_has_tab = false;
      }
      continue;
    }
    switch (d.kind) {
      case D_GROUP:
      case D_FILL:
      case D_TABLE:
        ++depth;
        break;
      case D_END_GROUP:
      case D_END_TABLE:
        --depth;
        break;
      case D_TABS:
        scopes.push_back(Open{d.a, depth, -1, false, {}});
        if (d.a != ALIGN_ASSIGN) {
          widest.push_back(0);
          members.push_back(0);
          scopes.back().run = static_cast<int>(widest.size()) - 1;
        }
        // (Declarations count from a line end that comes right before.)
        since = d.a == ALIGN_VARDECL && since != 0 ? -1 : 0;
        break;
      case D_END_TABS:
        if (!scopes.empty()) {
          end_item(scopes.back(), follow[i]);
          scopes.pop_back();
        }
        break;
      case D_BREAK:
        if (d.a >= 0 && !scopes.empty() && scopes.back().family != ALIGN_VARDECL && scopes.back().depth == depth) {
          end_item(scopes.back(), 0);
          since = 0;
          lead_cut = 0;
          continue;
        }
        break;
      case D_TAB: {
        if (scopes.empty() || scopes.back().family != d.a || since < 0 || since >= kInfinite) break;
        Open& s = scopes.back();
        if (s.run < 0) {
          widest.push_back(0);
          members.push_back(0);
          s.run = static_cast<int>(widest.size()) - 1;
        }
        s.line_has_tab = true;
        s.pending.push_back(Pending{i, sum_next});
        prefix->at(i) = static_cast<int>(since);
        run_of.emplace_back(i, s.run);
        ++members[static_cast<size_t>(s.run)];
        widest[static_cast<size_t>(s.run)] = std::max(widest[static_cast<size_t>(s.run)], prefix->at(i) - lead_cut);
        break;
      }
      case D_SPACE:
        if (d.a == 1 && since == 1) lead_cut = comma_cut;
        break;
      default:
        break;
    }
    if (since >= 0) since = std::min<long>(kInfinite, since + flat[i]);
  }
  // A lone assignment has nothing to line up with.
  for (const auto& tab : run_of) {
    const size_t i = tab.first;
    const size_t run = static_cast<size_t>(tab.second);
    if (m_doc[i].a == ALIGN_ASSIGN && members[run] < 2) prefix->at(i) = -1;
    target->at(i) = widest[run];
  }
}

// Columns of a table starting at column `start`: its own count, or for an
// adjusted table the largest count up to it whose rows all fit the margin
// (1 when none does), `tail` being what follows the last cell on its line.
// `widths` gets the width of each column.
int Engine::table_columns(const TableSettings& t, const std::vector<int>& cells, int start, long tail, int margin,
                          std::vector<int>* widths) const {
  auto column_widths = [&cells](int cols, std::vector<int>* w) {
    w->assign(static_cast<size_t>(cols), 0);
    for (size_t j = 0; j < cells.size(); ++j) {
      int& c = (*w)[j % static_cast<size_t>(cols)];
      c = std::max(c, cells[j]);
    }
  };
  if (!t.adjusted) {
    column_widths(t.cols, widths);
    return t.cols;
  }
  for (int cols = std::min(t.cols, 10); cols >= 2; --cols) {
    column_widths(cols, widths);
    bool fits = true;
    if (t.aligned) {
      long row = start + cols - 1 + tail;
      for (long w : *widths) row = std::min<long>(kInfinite, row + w);
      fits = row <= margin;
    } else {
      for (size_t first = 0; first < cells.size() && fits; first += static_cast<size_t>(cols)) {
        long row = start;
        for (size_t j = first; j < cells.size() && j < first + static_cast<size_t>(cols); ++j)
          row = std::min<long>(kInfinite, row + cells[j] + (j > first ? 1 : 0) + (j + 1 == cells.size() ? tail : 0));
        fits = row <= margin;
      }
    }
    if (fits) return cols;
  }
  column_widths(1, widths);
  return 1;
}

void Engine::print(std::string* out) {
  const size_t n = m_doc.size();
  // Widths of texts, flat sizes of groups and the width that follows each
  // item up to the next place where a line may end.
  std::vector<int> width(m_tokens.size(), 0);
  std::vector<char> multiline(m_tokens.size(), 0);
  std::vector<char> breaks(m_tokens.size(), 0);  // the text itself holds a line end
  for (size_t i = 0; i < m_tokens.size(); ++i) {
    bool ml = false;
    width[i] = width_of(m_text[i], &ml);
    breaks[i] = ml ? 1 : 0;
    // A line comment that trails its line is as wide as its text; the line
    // end it needs is counted where it stands (below).
    multiline[i] = ml || (line_comment_at(i) && m_comment_place[i] != COMMENT_TRAILING);
  }
  auto flat_width = [&](const DocItem& d) -> long {
    switch (d.kind) {
      case D_TEXT: return multiline[static_cast<size_t>(d.a)] ? kInfinite : width[static_cast<size_t>(d.a)];
      case D_SPACE: return 1;
      case D_TAB: return d.a == ALIGN_PARAMTYPE ? 0 : 1;  // at least a blank (a type's after the one before it)
      case D_BREAK: return d.a > 0 || d.a == -2 ? 1 : 0;
      case D_HARD: case D_BLANK: return kInfinite;
      case D_COPYBLANK: return d.a > 0 ? kInfinite : 0;
      default: return 0;
    }
  };
  // Each item's flat width, worked out once for the passes below.
  std::vector<int> flat(n, 0);
  for (size_t i = 0; i < n; ++i) flat[i] = flat_width(m_doc[i]);
  std::vector<int> size(n, 0);
  // (Documents hold fewer than 2^31 items: see m_doc_limit.)
  std::vector<std::uint32_t> group_end(n, static_cast<std::uint32_t>(n));
  // Sizes fold outward: recompute with a stack of running sums. The line
  // end a trailing line comment needs breaks a group only when something
  // of the group follows it: a group that ends with the comment may stay
  // flat, while the groups around it that go on after it break.
  {
    struct Sum {
      size_t at;
      long sum;
      bool pending;  // a trailing comment's line end came, nothing after it yet
    };
    std::vector<Sum> st;
    auto add = [&](long w) {
      if (st.empty()) return;
      Sum& top = st.back();
      if (top.pending && w > 0) {
        top.sum = kInfinite;
        top.pending = false;
      }
      top.sum = std::min<long>(kInfinite, top.sum + w);
    };
    for (size_t i = 0; i < n; ++i) {
      DocKind k = m_doc[i].kind;
      if (k == D_GROUP || k == D_FILL || k == D_TABLE) {
        if (!st.empty() && st.back().pending) {
          st.back().sum = kInfinite;
          st.back().pending = false;
        }
        st.push_back(Sum{i, 0L, false});
        continue;
      }
      if (k == D_END_GROUP || k == D_END_TABLE) {
        if (st.empty()) continue;
        Sum top = st.back();
        st.pop_back();
        size[top.at] = top.sum;
        group_end[top.at] = i;
        add(top.sum);
        if (top.pending && !st.empty()) st.back().pending = true;
        continue;
      }
      if (k == D_HARD && m_doc[i].a == 1) {
        if (!st.empty() && st.back().sum < kInfinite) st.back().pending = true;
        continue;
      }
      add(flat[i]);
    }
    while (!st.empty()) {
      size[st.back().at] = st.back().sum;
      long s = st.back().sum;
      bool pending = st.back().pending;
      st.pop_back();
      add(s);
      if (pending && !st.empty()) st.back().pending = true;
    }
  }
  // Width that follows up to the next break.
  std::vector<int> follow(n + 1, 0);
  for (size_t i = n; i > 0; --i) {
    const DocItem& d = m_doc[i - 1];
    if ((d.kind == D_BREAK && d.a >= 0) || d.kind == D_HARD || d.kind == D_BLANK ||
        (d.kind == D_COPYBLANK && d.a > 0))
      follow[i - 1] = 0;
    else
      follow[i - 1] = std::min<long>(kInfinite, follow[i] + flat[i - 1]);
  }
  // The same up to the next break outside nested groups: what a filled
  // line must hold before its next chance to end.
  std::vector<int> follow_item(n + 1, 0);
  for (size_t i = n; i > 0; --i) {
    const DocItem& d = m_doc[i - 1];
    if ((d.kind == D_GROUP || d.kind == D_FILL || d.kind == D_TABLE) && group_end[i - 1] < n)
      follow_item[i - 1] = std::min<long>(kInfinite, size[i - 1] + follow_item[group_end[i - 1] + 1]);
    else if ((d.kind == D_BREAK && d.a >= 0) || d.kind == D_HARD || d.kind == D_BLANK ||
             (d.kind == D_COPYBLANK && d.a > 0))
      follow_item[i - 1] = 0;
    else
      follow_item[i - 1] = std::min<long>(kInfinite, follow_item[i] + flat[i - 1]);
  }
  // Widths of right-aligned keywords per scope.
  SparseValues scope_width;
  scope_width.assign(m_doc, is_scope_item, 0, 0);
  {
    std::vector<size_t> scopes;
    bool right_next = false;
    for (size_t i = 0; i < n; ++i) {
      const DocItem& d = m_doc[i];
      if (d.kind == D_SCOPE) scopes.push_back(i);
      else if (d.kind == D_END_SCOPE && !scopes.empty()) scopes.pop_back();
      else if (d.kind == D_RIGHT) right_next = d.a != KW_HANG;
      else if (d.kind == D_TEXT && right_next && !comment_at(static_cast<size_t>(d.a))) {
        right_next = false;
        if (!scopes.empty())
        {
          int& w = scope_width.at(scopes.back());
          w = std::max(w, width[static_cast<size_t>(d.a)]);
        }
      }
    }
  }

  // The terminator follows the last line when it needs no line of its own.
  const String term = m_chunk->m_terminator.Str();
  // Tab stops: the width before each (-1 when it is not lined up) and the
  // widest of its run.
  SparseValues tab_prefix, tab_target, rest;
  tab_prefix.assign(m_doc, is_tab_item, -1, -1);
  tab_target.assign(m_doc, is_tab_item, 0, 0);
  rest.assign(m_doc, is_tab_item, 0, 0);
  tab_stops(flat, follow, &tab_prefix, &tab_target, &rest);
  struct TabScope {
    int family;
    bool active;  // lists line up only when they are broken
  };
  std::vector<TabScope> tabs;
  // For lists that may overflow: running sums of the flat widths.
  FlatSums sums;
  if (!m_overflows.empty()) {
    sums.width.assign(n + 1, 0);
    sums.ends.assign(n + 1, 0);
    sums.token_doc.assign(m_tokens.size(), kNoIndex);
    for (size_t i = 0; i < n; ++i) {
      bool unbounded = flat[i] >= kInfinite;
      sums.width[i + 1] = sums.width[i] + (unbounded ? 0 : flat[i]);
      sums.ends[i + 1] = sums.ends[i] + (unbounded ? 1 : 0);
      if (m_doc[i].kind == D_TEXT) sums.token_doc[static_cast<size_t>(m_doc[i].a)] = i;
    }
  }
  // Tables: the cells' flat widths, and the state of each open table.
  std::map<size_t, std::vector<int>> cells;
  for (size_t i = 0; i < n; ++i) {
    if (m_doc[i].kind == D_TABLE && m_doc[i].a >= 0) {
      cells = table_cells(flat);
      break;
    }
  }
  struct TableRun {
    const TableSettings* settings;
    const std::vector<int>* cells;
    int start;
    int row_col;  // where the current row began (indentation is capped)
    int cols;
    long tail;    // what follows the last cell up to the next possible line end
    size_t cell;  // the cell being written
    int in_row;   // its column in the row
    std::vector<int> widths;
  };
  std::vector<TableRun> runs;
  static const std::vector<int> no_cells;

  const int margin = m_set.margin - (term.IsEmpty() || Chunk::TerminatorNeedsTrailingNewline(term)
                                         ? 0
                                         : static_cast<int>(term.length()));
  const int max_indent = std::max(0, margin / 2);
  // Indentation deeper than half the margin is kept for a level only where
  // every line of the level can begin there (`level_piece`); a line that
  // begins at item `at` on a level `base` (as kept) with `extra` columns of
  // continuation starts there, further right only where its first piece
  // fits.
  const SparseValues level_piece = level_pieces(follow);
  auto line_col = [&](int base, int extra, size_t at) {
    int want = std::max(0, base + extra);
    int deepest = std::max(max_indent, base);
    if (want <= deepest || want + follow[std::min(at, n)] <= margin) return want;
    return std::max(0, std::min(want, deepest));
  };
  auto level_col = [&](int want, size_t at) {
    return want > max_indent && want + level_piece[at] > margin ? max_indent : want;
  };
  // Whether the document item `text` is a "(" and nothing written lies
  // between it and item `at`.
  auto paren_before = [&](size_t text, size_t at) {
    if (text >= at || !text_is(m_tokens[static_cast<size_t>(m_doc[text].a)], "(")) return false;
    for (size_t k = text + 1; k < at; ++k) {
      DocKind kk = m_doc[k].kind;
      if (kk != D_GROUP && kk != D_FILL && kk != D_TABLE && kk != D_MARK && kk != D_TABS && kk != D_OVERFLOW &&
          kk != D_CASE && kk != D_NEST && kk != D_ALIGN && !(kk == D_BREAK && m_doc[k].a == -1) &&
          !(kk == D_BREAK && m_doc[k].a == -2 &&
            (m_set.paren_space_inside || m_set.paren_space_consec)))  // (the blank inside "( ")
        return false;
    }
    return true;
  };
  struct Frame {
    bool broken;
    bool fill;
    bool continuation;
    bool by_item;  // a filled line ends only where a whole next item does not fit
    int table;     // the table whose cells its breaks separate, -1 none
  };
  std::vector<Frame> frames{Frame{true, false, false, false, -1}};
  int extra_indent = 0;  // continuation indentation of the owed line end
  std::vector<int> indents{0};
  std::vector<KeywordScope> scopes;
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
  size_t extra_at = n;           // the alignment that takes the keyword's extra blanks
  int extra_rhs = -1;            // the column it lines up at (-1: the extra blanks)
  bool extra_own_line = false;   // or the line end before it
  int right_place = KW_CLAUSE;   // how the marked keyword is placed
  int item_col = -1;             // where the parameter declaration being written began (-1: unknown)
  bool extra_next_text = false;  // or the next text after a blank
  int last_text = -1;
  size_t last_text_doc = n;          // the document item of the last text written
  bool last_text_began_line = false;  // whether it began its line
  int last_text_col = 0;              // the column it began at
  bool just_indented = false;  // no text since the indentation last grew
  int comma_shift = 0;  // how much further left than ", " a leading comma put this line's item
  std::vector<char> grows{0};  // whether each indentation level grew by a nest
  bool soft_blank = false;     // a blank line owed if a line ends before the next text
  size_t break_after_operator = n;  // the blank after an operator kept before a long operand
  std::vector<size_t> list_nests;  // overflowing lists indented as continuations: their ends
  int unnest_after_text = 0;       // such indentations that end after the next text
  auto newline = [&](int blanks) {
    if (!any) return;
    pending_lines = std::max(pending_lines, 1 + blanks);
    pending_spaces = 0;
    comma_shift = 0;
    extra_indent = 0;
  };
  // Whether the last text written is a block comment that did not begin
  // its line, and nothing else was written since (before item `at`).
  auto block_comment_before = [&](size_t at) {
    if (line_start || last_text < 0 || last_text_began_line || last_text_doc >= at) return false;
    const size_t c = static_cast<size_t>(last_text);
    return comment_at(c) && !line_comment_at(c) && col == last_text_col + width[c];
  };
  for (size_t i = 0; i < n; ++i) {
    const DocItem& d = m_doc[i];
    switch (d.kind) {
      case D_TEXT: {
        size_t t = static_cast<size_t>(d.a);
        if (pending_lines == 0 && !right_next && block_comment_before(i) && !comment_at(t) &&
            !text_is(m_tokens[t], ",") && !text_is(m_tokens[t], ")") && !text_is(m_tokens[t], ";") &&
            col + std::max(pending_spaces, 1) + follow[i] > margin && line_col(indents.back(), extra_indent, i) < col) {
          // A block comment (a hint) on the line, and what follows it does
          // not fit there: it begins the next line (punctuation stays).
          pending_lines = 1;
          pending_spaces = 0;
        }
        if (soft_blank && pending_lines > 0 && !(just_indented && m_set.no_blank_on_indent))
          pending_lines = std::max(pending_lines, 1 + std::min(1, m_set.blank_limit));
        soft_blank = false;
        if (pending_lines > 0) {
          for (int k = 0; k < pending_lines; ++k) o += '\n';
          line += static_cast<unsigned int>(pending_lines);
          pending_lines = 0;
          col = 0;
          line_start = true;
          pending_spaces = line_col(indents.back(), extra_indent, i);
          extra_indent = 0;
          extra_next_text = false;
        } else if (extra_next_text && pending_spaces > 0) {
          pending_spaces = std::max(pending_spaces, extra_rhs < 0 ? m_set.dml_extra : extra_rhs - col);
          extra_next_text = false;
        }
        bool keyword_right = false;
        bool clause_keyword = false;
        int rhs = -1;
        if (right_next && !comment_at(t) && right_place == KW_HANG) {
          right_next = false;
          if (line_start && col == 0) {
            const int hung = std::max(0, pending_spaces - width[t] - 1);
            if (text_is(m_tokens[t], ",")) comma_shift = pending_spaces - hung;
            pending_spaces = hung;
          }
        } else if (right_next && !comment_at(t)) {
          right_next = false;
          if (!scopes.empty()) {
            // In the scope's keyword field; at the start of a line the
            // keyword takes its place in the field whatever the indentation.
            KeywordScope& s = scopes.back();
            clause_keyword = right_place == KW_CLAUSE;
            int target = -1;
            keyword_place(s, right_place, width[t], indents.back(), &target, &rhs);
            int at = col + pending_spaces;
            bool placed = false;
            bool deep = target > max_indent && target + follow[i] > margin;
            if (target >= 0) {
              if (deep) target = max_indent;
              placed = (line_start && col == 0) || at <= target;
              if (line_start && col == 0) pending_spaces = target;
              else if (at < target) pending_spaces += target - at;
            }
            if (clause_keyword) ++s.placed;
            // (Only a keyword that begins its line heads a column of its
            // own: in the river, the extra blanks; elsewhere what follows
            // lines up.)
            if (rhs < 0) keyword_right = m_set.dml_extra > 1 && line_start;
            else keyword_right = placed;
            if (rhs >= 0 && deep) rhs = std::min(rhs, max_indent);
          }
        }
        place_comment(i, t, line_start && col == 0, col, width[t], margin, &pending_spaces);
        // Two tokens that would run together get a blank whatever the
        // template says.
        // (Tokens the source wrote together are left together.)
        if (pending_spaces == 0 && !line_start && !o.empty() && !m_text[t].empty() && last_text >= 0 &&
            !adjacent_at(static_cast<size_t>(last_text), t) && runs_together(o.back(), m_text[t][0]))
          pending_spaces = 1;
        last_text = static_cast<int>(t);
        o.append(static_cast<size_t>(pending_spaces), ' ');
        col += pending_spaces;
        pending_spaces = 0;
        m_placed[t] = Placed{o.size(), line, static_cast<unsigned long>(col) + 1};
        o += m_text[t];
        if (clause_keyword) scopes.back().clause_col = col;
        if (keyword_right) {
          extra_at = extra_space_place(i);
          extra_next_text = extra_at >= n;
          extra_rhs = rhs;
          // Left-aligned clause keywords on lines of their own: what they
          // introduce begins the next line.
          extra_own_line = clause_keyword && m_set.dml_own_line && extra_at < n;
        }
        const bool ml = breaks[t] != 0;
        const int w = width[t];
        if (ml) {
          line += static_cast<unsigned int>(String(m_text[t].data(), m_text[t].size()).TallyNewlines());
          col = w;
        } else {
          col += w;
        }
        last_text_doc = i;
        last_text_began_line = line_start;
        last_text_col = static_cast<int>(m_placed[t].col) - 1;
        line_start = false;
        any = true;
        just_indented = false;
        for (; unnest_after_text > 0 && indents.size() > 1; --unnest_after_text) {
          indents.pop_back();
          grows.pop_back();
        }
        unnest_after_text = 0;
        break;
      }
      case D_SPACE:
        if (i == break_after_operator) {
          newline(0);
          break;
        }
        // (A comma of the first leading style that begins its line takes
        // its item right after it.)
        if (d.a == 1 && m_set.comma_style == 1 && last_text_began_line) {
          comma_shift = 1;
          break;
        }
        if (!line_start || pending_lines == 0) pending_spaces = std::max(pending_spaces, 1);
        break;
      case D_BREAK: {
        if (d.a == -1) break;
        if (d.a == -2) {
          if (i == break_after_operator) {
            newline(0);
            if (frames.back().continuation) extra_indent = m_set.indent;
          } else if (pending_lines == 0) {
            pending_spaces = std::max(pending_spaces, 1);
          }
          break;
        }
        const Frame& f = frames.back();
        if (f.table >= 0) {
          // A table's cells: a row ends after its last column or where the
          // next cell does not fit; aligned columns start at fixed places.
          TableRun& r = runs[static_cast<size_t>(f.table)];
          size_t next = ++r.cell;
          bool row_end = r.in_row + 1 >= r.cols;
          int pad = d.a;
          if (!row_end) {
            if (r.settings->aligned) {
              // (A break before a leading comma writes no blank.)
              long target = r.row_col;
              for (int c = 0; c <= r.in_row && target < kInfinite; ++c)
                target = std::min<long>(kInfinite, target + r.widths[static_cast<size_t>(c)] + (d.a > 0 ? 1 : 0));
              if (target < kInfinite && target - col > pad) pad = static_cast<int>(target - col);
            }
            long w = next < r.cells->size() ? (*r.cells)[next] : 0;
            if (next + 1 == r.cells->size()) w = std::min<long>(kInfinite, w + r.tail);
            // A column that would push the cell past the margin is given
            // up; a cell that does not fit even so begins a new row.
            if (col + pad + w > margin) pad = d.a;
            if (col + pad + w > margin) row_end = true;
          }
          if (row_end) {
            newline(0);
            r.in_row = 0;
            r.row_col = line_col(r.start, 0, i + 1);
          } else {
            if (pending_lines == 0) pending_spaces = std::max(pending_spaces, pad);
            ++r.in_row;
          }
          break;
        }
        bool do_break;
        if (!f.broken)
          do_break = false;
        else if (f.fill)
          do_break = col + d.a + (f.by_item ? follow_item[i + 1] : follow[i + 1]) > margin &&
                     col > line_col(indents.back(), f.continuation ? m_set.indent : 0, i + 1);
        else
          do_break = true;
        if (do_break) {
          // An operator (or leading comma) whose operand passes the margin
          // on any line stays at the end of this one; the operand begins
          // the next.
          bool own_line = false;
          size_t after = operator_before_long_operand(i, follow, col + d.a, margin, &own_line,
                                                      line_col(indents.back(), f.continuation ? m_set.indent : 0, i + 1));
          if (after < n) {
            break_after_operator = after;
            do_break = own_line;
          }
        }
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
        // The line end before the "(" of an overflowing list continues a
        // filled line as its breaks do: the list, up to its ")", is
        // indented as a continuation line.
        if (d.a >= 2 && frames.back().continuation) {
          indents.push_back(indents.back() + m_set.indent);
          grows.push_back(0);
          list_nests.push_back(m_overflows[static_cast<size_t>(d.a - 2)].end);
        }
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
        int start = pending_lines > 0 ? line_col(indents.back(), extra_indent, i) : col + pending_spaces;
        if (d.kind == D_GROUP && d.a == 1) {
          // A group kept flat: each of its breaks ends the line only where
          // what follows it does not fit there (a BETWEEN before its AND).
          frames.push_back(Frame{true, true, false, false, -1});
          break;
        }
        bool fits = start + size[i] + follow[std::min<size_t>(n, group_end[i] + 1)] <= margin;
        frames.push_back(Frame{!fits, d.kind == D_FILL, d.kind == D_FILL && d.a == 1, d.kind == D_FILL && d.a == 2, -1});
        break;
      }
      case D_TABLE: {
        int start = pending_lines > 0 ? line_col(indents.back(), extra_indent, i) : col + pending_spaces;
        if (d.a < 0) {
          // No table asked for: a group whose breaks all break or none does.
          bool fits = start + size[i] + follow[std::min<size_t>(n, group_end[i] + 1)] <= margin;
          frames.push_back(Frame{!fits, false, false, false, -1});
          break;
        }
        auto found = cells.find(i);
        TableRun run{&m_tables[static_cast<size_t>(d.a)], found != cells.end() ? &found->second : &no_cells, start, start,
                     1, follow[std::min<size_t>(n, group_end[i] + 1)], 0, 0, {}};
        run.cols = table_columns(*run.settings, *run.cells, start, run.tail, margin, &run.widths);
        // (Its rows keep a column deeper than half the margin only where
        // every cell fits there.)
        run.start = level_col(start, i);
        runs.push_back(run);
        indents.push_back(run.start);
        frames.push_back(Frame{true, false, false, false, static_cast<int>(runs.size()) - 1});
        break;
      }
      case D_END_TABLE:
        if (frames.size() > 1) {
          if (frames.back().table >= 0) {
            runs.pop_back();
            if (indents.size() > 1) indents.pop_back();
          }
          frames.pop_back();
        }
        break;
      case D_END_GROUP:
        if (frames.size() > 1) frames.pop_back();
        soft_blank = false;  // the list that asked for it has ended
        break;
      case D_NEST:
        indents.push_back(d.a > 0 ? level_col(indents.back() + d.a, i) : indents.back() + d.a);
        grows.push_back(d.a > 0 ? 1 : 0);
        if (d.a > 0) just_indented = true;
        if (d.a < 0 && m_set.no_blank_on_indent) soft_blank = false;  // an outdented line (EXCEPTION)
        break;
      case D_ALIGN:
        if (i == extra_at && pending_lines == 0) {
          if (extra_own_line && extra_rhs >= 0) {
            // (Its first piece begins a line as well: deeper than half
            // the margin only where that fits too.)
            newline(0);
            indents.push_back(extra_rhs > max_indent && extra_rhs + follow[i + 1] > margin ? max_indent
                                                                                           : level_col(extra_rhs, i));
            grows.push_back(0);
            break;
          }
          pending_spaces = std::max(pending_spaces, extra_rhs < 0 ? m_set.dml_extra : extra_rhs - col);
        }
        if (pending_lines == 0 && block_comment_before(i) && col + pending_spaces + follow[i] > margin &&
            last_text_col < col) {
          // Items lined up after a block comment (a hint) that do not fit
          // there: they line up on the next line where the comment began.
          newline(0);
          indents.push_back(level_col(last_text_col, i));
          grows.push_back(0);
          break;
        }
        if (pending_lines == 0 && paren_before(last_text_doc, i) && !last_text_began_line) {
          // Items lined up after a "(" glued to what precedes it, whose
          // first does not fit there: the line ends after the "(" and
          // they line up on the next, indented as a continuation (not
          // where the "(" itself passes the margin).
          int here = col + pending_spaces;
          int next = line_col(indents.back(), m_set.indent, i);
          if (col <= margin && here + follow[i] > margin && next < here) {
            newline(0);
            indents.push_back(level_col(next, i));
            grows.push_back(0);
            break;
          }
        }
        indents.push_back(level_col(pending_lines > 0 ? line_col(indents.back(), extra_indent, i) : col + pending_spaces, i));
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
      case D_SCOPE: {
        int start = pending_lines > 0 ? line_col(indents.back(), extra_indent, i) : col + pending_spaces;
        int field = m_set.dml_dynamic ? scope_width[i] : std::max(scope_width[i], m_set.dml_fixed);
        scopes.push_back(KeywordScope{start, field, 0, start});
        break;
      }
      case D_END_SCOPE:
        if (!scopes.empty()) scopes.pop_back();
        break;
      case D_RIGHT:
        right_next = true;
        right_place = d.a;
        break;
      case D_OVERFLOW:
        m_overflows[static_cast<size_t>(d.a)].wanted =
            overflows(i, pending_lines > 0 ? std::min(indents.back(), max_indent) : col + pending_spaces,
                      indents.back() + (frames.back().continuation ? m_set.indent : 0), max_indent, margin, sums,
                      follow);
        break;
      case D_OVER_END:
        // The indentation of its list ends after its ")".
        if (!list_nests.empty() && list_nests.back() == i) {
          list_nests.pop_back();
          ++unnest_after_text;
        }
        break;
      case D_CASE:
      case D_MARK:
      case D_ON_HARD:
      case D_OFF_HARD:
      case D_ON_SPACE:
      case D_ON_NEST:
      case D_OFF_NEST:
      case D_ON_UNNEST:
      case D_OFF_UNNEST:
        break;
      case D_TABS:
        // Declarations line up unless filled or in a table; lists only when
        // broken as well.
        tabs.push_back(TabScope{d.a, !frames.back().fill && frames.back().table < 0 &&
                                         (d.a == ALIGN_VARDECL || frames.back().broken)});
        break;
      case D_END_TABS:
        if (!tabs.empty()) tabs.pop_back();
        break;
      case D_TAB: {
        if (i == break_after_operator) {
          newline(0);
          break;
        }
        if (d.a == ALIGN_PARAMTYPE) {
          param_type_tab(i, tabs.empty() || !tabs.back().active || tabs.back().family != ALIGN_PARAMDECL ? -1 : item_col,
                         col, margin, flat, &pending_spaces, pending_lines > 0);
          break;
        }
        // Items that begin their lines line their parts up.
        // (Measured from where the line would begin with ", ".)
        int pad = 1;
        if (d.a == ALIGN_PARAMDECL) item_col = tab_prefix[i] >= 0 ? col + comma_shift - tab_prefix[i] : -1;
        if (!tabs.empty() && tabs.back().active && tabs.back().family == d.a && tab_prefix[i] >= 0) {
          const AlignSettings& a = m_set.align[tabs.back().family];
          pad = a.dynamic ? tab_target[i] - tab_prefix[i] + a.space : std::max(1, a.offset - tab_prefix[i]);
          pad += comma_shift;
          // Never past the margin for the sake of a column.
          if (col + pad + rest[i] > margin) pad = 1;
        }
        if (pending_lines == 0) pending_spaces = std::max(pending_spaces, std::max(1, pad));
        break;
      }
    }
  }
}

int Engine::Run(std::string* body) {
  if (!m_chunk->CanBeParsed()) return 300;
  // Parsed as a host parses a chunk (autocompletion on), so that a chunk
  // formatted without a parse of its own keeps the tokens and messages of
  // one, and its tokens compare with those of its output.
  if (!m_chunk->ParseChunk(true)) return 300;
  if (m_chunk->m_root == nullptr) return 301;
  if (m_formatter->m_templates.empty()) return 353;
  // One walk over the tokens: what the layout reads of each again and
  // again is kept beside it (a long chunk's tokens lie far apart).
  for (Token* t = m_chunk->m_tokens.GetFirst(); t != nullptr; t = t->GetNextToken()) {
    if (t->m_textlen == 0) continue;
    const unsigned int offset = t->ByteOffset();
    if (m_index_map.empty() && !m_tokens.empty() && m_offsets.back() >= offset)
      for (size_t i = 0; i < m_tokens.size(); ++i) m_index_map[m_tokens[i]] = i;
    if (!m_index_map.empty()) m_index_map[t] = m_tokens.size();
    m_tokens.push_back(t);
    m_offsets.push_back(offset);
    m_text.emplace_back(t->m_text, t->m_textlen);
    m_comment.push_back(static_cast<unsigned char>((is_comment(t) ? COMMENT_ANY : 0) |
                                                   (is_line_comment(t) ? COMMENT_LINE : 0)));
  }
  m_comment_place.assign(m_tokens.size(), COMMENT_OTHER);
  m_role.assign(m_tokens.size(), ROLE_NONE);
  m_placed.assign(m_tokens.size(), Placed{0, 0, 0});
  // Budgets grow with the chunk: matcher steps and document size.
  m_budget_steps = 200000ul + 2000ul * m_tokens.size();
  m_matcher = TplMatcher(m_formatter, m_budget_steps);
  std::vector<std::string> flags = language_flags(m_chunk->GetLanguage());
  std::shared_ptr<TplMatcher::Shared>& shared = m_cache.shared[flags];
  if (shared == nullptr) shared = std::make_shared<TplMatcher::Shared>();
  m_matcher.SetRunFlags(flags);
  m_matcher.SetShared(shared);
  m_doc_limit = std::min<size_t>(64 * m_tokens.size() + 4096, 0x7FFFFFF0u);
  if (!build(m_chunk->m_root)) return m_status;
  // The matcher's tables and the build's scratch are done with.
  m_matcher = TplMatcher(m_formatter, 0);
  std::vector<const Node*>().swap(m_children_scratch);
  std::vector<Work>().swap(m_seq_scratch);
  std::vector<TplMatcher::Step>().swap(m_steps_scratch);
  if (m_set.paren_space_inside || m_set.paren_space_consec) space_inside_parens();
  if (m_set.concat_newlines != 0) concat_newlines();
  if (m_set.comma_leading) lead_commas();
  resolve();
  // Lists that overflow change their parentheses' places: printed again
  // with them turned on (a few rounds at most).
  pair_overflows();
  for (int round = 0;; ++round) {
    settle_overflows();
    std::string out;
    print(&out);
    if (round >= 7 || !turn_overflows_on()) {
      if (body->empty())
        body->swap(out);
      else
        body->append(out);
      break;
    }
  }
  // Only the tokens and their places are read after the print.
  Document().swap(m_doc);
  std::vector<std::string_view>().swap(m_text);
  std::deque<std::string>().swap(m_cased);
  std::vector<unsigned int>().swap(m_offsets);
  std::vector<unsigned char>().swap(m_comment);
  std::vector<unsigned char>().swap(m_comment_place);
  std::vector<unsigned char>().swap(m_role);
  std::vector<OverflowList>().swap(m_overflows);
  std::vector<Conditional>().swap(m_conditional);
  return m_status;
}

}  // namespace

// The built-in template text: the PostgreSQL part, the list part, then the
// main text (one text, since a compile replaces the trees of the previous one).
String BuiltinTemplateTextJoined() {
  std::string text = std::string(BuiltinTemplateTextPgSql()) + "\n\n\n" + BuiltinTemplateTextLists() + "\n\n\n" +
                     BuiltinTemplateText();
  return String(text.data(), static_cast<unsigned long>(text.size()));
}

int RunLayout(Chunk* chunk, Formatter* formatter) {
  if (formatter->m_templates.empty() && !formatter->m_builtin_loaded) {
    formatter->m_builtin_loaded = true;
    formatter->CompileTemplateText(BuiltinTemplateTextJoined());
  }
  if (chunk->m_type == CHUNKTYPE_SQLPLUS) {
    // SQL*Plus commands are left as they are.
    chunk->Texts().m_formatted_text = chunk->Unformatted(String(chunk->m_text.text, chunk->m_text.length), chunk->m_terminator.Str());
    return 200;
  }
  Engine engine(chunk, formatter);
  std::string body;
  int status = engine.Run(&body);
  if (status != 200) return status;
  {
    String out = chunk->Unformatted(String(body.data(), static_cast<unsigned long>(body.size())),
                                    chunk->m_terminator.Str());
    // The engine's own check: the output must hold the input's SQL.
    std::vector<size_t> offsets(engine.m_placed.size());
    for (size_t i = 0; i < offsets.size(); ++i) offsets[i] = engine.m_placed[i].offset;
    const LaidOutBody laid{&body, &engine.m_tokens, &offsets, formatter->m_newlineMode != 0};
    if (!OutputHoldsChunkSql(chunk, out.data(), laid)) return 356;
    chunk->Texts().m_formatted_text = out;
  }
  // Formatted positions: the body sits after the carried line ends, and
  // every line feed of it may have become a longer line end.
  const String& out = chunk->Texts().m_formatted_text;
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
    // (A long chunk's tokens lie beyond the caches: the next ones are asked
    // for ahead.)
    if (i + 8 < engine.m_tokens.size()) __builtin_prefetch(engine.m_tokens[i + 8]);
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
  if (Side().m_current_formatter == nullptr) return 353;
  int status = RunLayout(this, Side().m_current_formatter);
  if (status != 200 && m_chunklist != nullptr) {
    // Nothing was written: the carried blank lines stay as they were.
    m_chunklist->m_fmt_blank_flag = m_chunklist->m_fmt_blank_saved_flag;
    for (int i = 0; i < 4; ++i) m_chunklist->m_fmt_blank_numbers[i] = m_chunklist->m_fmt_blank_saved[i];
  }
  return status;
}

}  // namespace ZK7NS
