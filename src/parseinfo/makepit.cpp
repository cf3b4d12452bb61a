// The parse-info writer: the node walk, identifier, token and comment
// output, SQL information, and the interpreter that runs the handler
// programs of the node kinds on an explicit stack of frames.
#include "parseinfo/makepit.h"

#include <cstdint>
#include <cstring>
#include <memory>

#include "model/kind_names.h"
#include "model/model_services.h"
#include "model/categories.h"
#include "model/chunk.h"
#include "model/chunklist.h"
#include "model/kind_names_enum.h"
#include "model/model_services.h"
#include "model/token.h"
#include "parseinfo/pit_interp.h"
#include "parseinfo/pit_routines_more.h"
#include "parseinfo/pit_routines_options.h"
#include "parseinfo/pit_routines_tables.h"
#include "rusk/rk_ctype.h"
#include "rusk/rk_lock.h"

namespace ZK7NS {

// How a program starts, as far as the walk does its first steps without
// running them (see PitWriter::push_program).
enum ProgramShape : uint8_t {
  SH_UNCHOSEN,              // a kind's rows not yet looked at
  SH_TEST_ROWS,             // a kind's rows whose conditions are tested on each node
  SH_NONE,                  // no program: the node writes nothing
  SH_WALK,                  // the walk of every child, then the end
  SH_CHILDREN,              // the walk of every child, then other steps
  SH_OPEN_WALK_CLOSE,       // the open, the walk of every child, the close
  SH_OPEN_TEXT_WALK_CLOSE,  // the same with a text attribute (added) after the open
  SH_OPEN_CHILDREN,         // the open, the walk of every child, other steps
  SH_OPEN_ROUTINE,          // the open, a routine of the first table
  SH_OPEN_ROUTINE_TABLES,   // the open, a table routine
  SH_OPEN,                  // the open, another step
  SH_ROUTINE,               // a routine of the first table
  SH_ROUTINE_TABLES,        // a table routine
  SH_OTHER,                 // another step
};

// What the rows of each kind come to for one language and version, found
// on the first node of the kind: the program of the one row that holds
// whatever the node (its first row of the language and version has no
// condition), or the walk of every child when no row does, and that
// program's shape; or one of two marks as the shape: not yet looked at, or
// rows to test on each node. A thread keeps a few such tables, one per
// language and version.
struct RowChoices {
  uint32_t langbit;
  unsigned int version;
  unsigned long last_used;
  const PitStep* programs[PIT_ROW_KINDS];
  uint8_t shapes[PIT_ROW_KINDS];
};

namespace {

// Whether the tokens step is running: its language tokens count as parse
// info not yet implemented (flag 0x200). Per thread: each thread builds its
// own chunk's tree.
thread_local bool t_generating_unimplemented = false;

// The frame room a finished walk leaves to the thread's next one.
constexpr size_t kKeptFrames = 1024;
thread_local std::vector<PitFrame> t_kept_frames;

// The thread's tables of row choices, the least recently used one given to
// another language or version when none matches.
constexpr unsigned int kRowChoiceTables = 4;
struct RowChoiceTables {
  RowChoices tables[kRowChoiceTables];
  unsigned long uses = 0;
};
thread_local std::unique_ptr<RowChoiceTables> t_row_choices;

RowChoices* row_choices_for(uint32_t langbit, unsigned int version) {
  if (t_row_choices == nullptr) {
    // A table's kinds are cleared when a language and version take it.
    t_row_choices.reset(new RowChoiceTables);
    for (RowChoices& t : t_row_choices->tables) t.last_used = 0;
  }
  RowChoiceTables& all = *t_row_choices;
  RowChoices* oldest = &all.tables[0];
  for (RowChoices& t : all.tables) {
    if (t.last_used != 0 && t.langbit == langbit && t.version == version) {
      t.last_used = ++all.uses;
      return &t;
    }
    if (t.last_used < oldest->last_used) oldest = &t;
  }
  oldest->langbit = langbit;
  oldest->version = version;
  oldest->last_used = ++all.uses;
  for (uint8_t& k : oldest->shapes) k = SH_UNCHOSEN;
  return oldest;
}

bool is_trailing_comment(unsigned int kind) { return kind >= 10024 && kind <= 10030; }

// The token kinds after which a node's rebuilt text has a line end.
inline bool ends_in_line_end(unsigned int kind) {
  return kind == 10016 || kind == 10017 || kind == 10025 || kind == 10026;
}

// The word bytes of the rebuild's blank rule (Node::RebuildTextInto).
struct RebuildWordBytes {
  bool is[256];
  constexpr RebuildWordBytes() : is() {
    for (unsigned int c = 0; c < 256; ++c)
      is[c] = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '*' || c == '$' ||
              c == '@' || c == '#' || c == '_' || c >= 128;
  }
};
constexpr RebuildWordBytes kRebuildWordBytes;

// Whether the rebuild puts a blank between two tokens whose texts start
// with `p` and `c`, where the two bytes alone tell: 1 a blank, 0 none, -1
// not told (the language's and batch rules decide).
inline int rebuilt_blank(unsigned char p, unsigned char c) {
  const bool pw = kRebuildWordBytes.is[p];
  const bool cw = kRebuildWordBytes.is[c];
  if (pw && cw) return p != '@' && c != '@' ? 1 : -1;
  if (pw) return c != ':' ? 0 : -1;
  if (p == ',') return c != ',' ? 1 : 0;
  if (p == ';') return -1;
  if (p == '"' || p == '\'' || p == '`') return p == c ? 1 : 0;
  return 0;
}

const char* tokens_in_place(const Token* first, const Token* last, const char* begin, const char* end,
                            unsigned long& length);

}  // namespace

const char* PitTextInPlace(const Node* node, const char* begin, const char* end, unsigned long& length) {
  const Token* first = node->m_first;
  if (first == nullptr) return nullptr;
  const Token* last = node->m_last;
  if (node->IsTokenNode() || (first == last && !ends_in_line_end(first->m_id))) {
    length = first->m_textlen;
    return first->m_text;
  }
  return tokens_in_place(first, last, begin, end, length);
}

namespace {

// PitTextInPlace's way for a node of several tokens (or of a line comment).
__attribute__((noinline)) const char* tokens_in_place(const Token* first, const Token* last, const char* begin,
                                                      const char* end, unsigned long& length) {
  const char* text = first->m_text;
  if (last == nullptr || text == nullptr || first->m_textlen == 0 || text < begin || text >= end) return nullptr;
  unsigned char p = static_cast<unsigned char>(text[0]);
  for (const Token* t = first; t != last;) {
    if (ends_in_line_end(t->m_id)) return nullptr;
    const Token* n = t->GetNextToken();
    if (n == nullptr || n->m_textlen == 0 || n->m_text == nullptr) return nullptr;
    const char* after = t->m_text + t->m_textlen;
    const unsigned char c = static_cast<unsigned char>(n->m_text[0]);
    const int blank = rebuilt_blank(p, c);
    if (blank == 0) {
      if (n->m_text != after) return nullptr;
    } else if (blank < 0 || n->m_text != after + 1 || after >= end || *after != ' ') {
      return nullptr;
    }
    p = c;
    t = n;
  }
  const char* stop = last->m_text + last->m_textlen;
  if (ends_in_line_end(last->m_id) || stop > end) return nullptr;
  length = static_cast<unsigned long>(stop - text);
  return text;
}

const PitStep kProgWalk[] = {{OP_CHILDREN, 0, 0}, {OP_END, 0, 0}};

}  // namespace

const PitStep kProgTransparent[] = {{OP_CHILDREN, 0, 0}, {OP_END, 0, 0}};
const PitStep kProgUnimplemented[] = {{OP_UNIMPLEMENTED, 0, 0}, {OP_END, 0, 0}};
const PitStep kProgTokens[] = {{OP_TOKENS, 0, 0}, {OP_END, 0, 0}};

namespace {

// The data token kinds 10005, 10047, 10048, 10050-10059 and 10062-10073 as
// bits from 10005 (those from 10069 on are past the word: all data).
constexpr uint64_t bits_from(unsigned int first, unsigned int last) {
  uint64_t b = 0;
  for (unsigned int k = first; k <= last && k - 10005 < 64; ++k) b |= uint64_t{1} << (k - 10005);
  return b;
}
constexpr uint64_t kDataBits =
    bits_from(10005, 10005) | bits_from(10047, 10048) | bits_from(10050, 10059) | bits_from(10062, 10073);

}  // namespace

bool PitIsDataToken(unsigned int kind) {
  unsigned int d = kind - 10005;
  return d <= 10073 - 10005 && (d >= 64 || ((kDataBits >> d) & 1) != 0);
}

uint32_t PitLangBit(unsigned int language) {
  switch (language) {
    case 10: return L_ORA;
    case 11: return L_RMAN;
    case 12: return L_TNS;
    case 20: return L_TSQL;
    case 21: return L_AZURE;
    case 30: return L_MYSQL;
    case 40: return L_LUW;
    case 41: return L_ZOS;
    case 50: return L_SYB;
    case 60: return L_PG;
    case 70: return L_NZ;
    default: return 0;
  }
}

bool PitIsKind(const Node* node, unsigned int kind) { return node != nullptr && node->m_id == kind; }

unsigned int PitCatCode(const Node* node) {
  NodeCat* cat = node != nullptr ? node->GetCat() : nullptr;
  return cat != nullptr ? cat->GetName() & 0xfff : 32;
}

unsigned int PitCatFlags(const Node* node) {
  NodeCat* cat = node != nullptr ? node->GetCat() : nullptr;
  return cat != nullptr ? cat->GetBits() : 0;
}

void PitTally(const Token* token, bool not_implemented) {
  app_TallyUnimplementedParseInfo(static_cast<const char*>(token->GetSqlVersion()), not_implemented);
}

// ---------------------------------------------------------------------------
// Tokens and comments

namespace {

// The token's line, column, size and offset as the current element's
// attributes, in this order.
void add_location(Pit& pit, const Token* t) {
  static const unsigned int kIds[4] = {PIA_line, PIA_col, PIA_size, PIA_offset};
  const int values[4] = {static_cast<int>(t->m_line), static_cast<int>(t->CharCol()), static_cast<int>(t->CharSize()),
                         static_cast<int>(t->CharOffset())};
  pit.AddIntegerAttributes(kIds, values, 4);
}

// A node's line, column, offset and size attributes, in this order, in one
// reservation of slots.
void add_node_location(Pit& pit, int line, int col, int offset, int size) {
  static const unsigned int kIds[4] = {PIA_line, PIA_col, PIA_offset, PIA_size};
  const int values[4] = {line, col, offset, size};
  pit.AddIntegerAttributes(kIds, values, 4);
}

// The category of a token element: the forced kind's class, else the token's own.
const char* token_cat(const Token* t, bool forced_kind, unsigned int kind) {
  if (!forced_kind) return t->GetCatAsString();
  if (kind >= 20001 && kind <= 39999) return "keyword";
  if (kind > 10075) return "punctuation";
  if (kind > 10061) return "identifier";
  if (kind > 10049) return "literal";
  if (kind == 10047) return "label";
  return "other";
}

__attribute__((always_inline)) inline void pit_token(Pit& pit, const Token* t, const Node* node, bool forced_kind,
                                                    unsigned int kind) {
  if (t->m_textlen == 0 || t->m_text == nullptr) return;
  const unsigned int mode = pit.WriteTokenMode();
  bool value = forced_kind || t->m_id != 10048;
  const char* cat = (mode & Pit::kTokenCat) != 0 ? token_cat(t, forced_kind, kind) : nullptr;
  if (value && (mode & Pit::kTokenUsual) != 0) {
    // The usual token: its value, location and category in one go.
    pit.AddTokenElement(node, t, cat);
    return;
  }
  unsigned long flags = pit.WriteFlags();
  unsigned int version = pit.WriteVersion();
  bool undelimited = version >= 32 && (flags & WITH_UNDELIMITED_VALUES) != 0;
  pit.NewElement(PIE_TOKEN, node);
  if (value) {
    pit.AddAttribute(PIA_value, t->m_text, t->m_textlen);
    if (undelimited)
      pit.AddAttribute(PIA_undelimited_value, static_cast<const char*>(String(t->m_text, t->m_textlen).Undelimited()));
  }
  if ((flags & WITHOUT_TOKEN_LOCATION) == 0) add_location(pit, t);
  if (cat != nullptr) pit.AddStaticAttribute(PIA_cat, cat);
  if (!forced_kind && t->m_id == 10048) pit.AddText(t->m_text, t->m_textlen);
  pit.EndElement();
}

void pit_comment(Pit& pit, const Token* t, const Node* node) {
  unsigned int version = pit.WriteVersion();
  pit.NewCommentElement(PIE_COMMENT, node);
  add_location(pit, t);
  if (version >= 32) pit.AddAttribute(PIA_type, static_cast<const char*>(t->GetCommentType()));
  pit.AddText(t->m_text, t->m_textlen);
  pit.EndElement();
}

void token_pit_kind(Pit& pit, const Token* t, const Node* node, unsigned int kind) {
  unsigned long flags = pit.WriteFlags();
  bool data = PitIsDataToken(t->m_id);
  if ((flags & PI_UNIMPLEMENTED_STATISTICS) != 0 && !data) PitTally(t, t_generating_unimplemented);
  if (!TokenOutputOn(flags)) return;
  if ((data && (flags & DATA_TOKENS) != 0) || (!data && (flags & LANGUAGE_TOKENS) != 0))
    pit_token(pit, t, node, true, kind);
}

void write_following_comments(Pit& pit, const Token* t, const Node* node) {
  if ((pit.WriteFlags() & COMMENTS) == 0) return;
  const Token* n = t->GetNextToken();
  if (pit.WriteVersion() < 32) {
    for (; n != nullptr && PitIsComment(n->m_id); n = n->GetNextToken()) TokenPIT(pit, n, nullptr);
    return;
  }
  for (; n != nullptr && is_trailing_comment(n->m_id); n = n->GetNextToken()) TokenPIT(pit, n, node);
  for (; n != nullptr && PitIsComment(n->m_id); n = n->GetNextToken()) pit.QueueComment(n);
}

// The comments right after a token: most tokens have none, seen here
// without a call (trailing comments are comments too).
inline void following_comments(Pit& pit, const Token* t, const Node* node) {
  const Token* n = t->GetNextToken();
  if (n != nullptr && PitIsComment(n->m_id)) write_following_comments(pit, t, node);
}

// The usual token with its category (out of line: TokenPIT ends in calls only).
__attribute__((noinline)) void token_pit_with_cat(Pit& pit, const Token* t, const Node* node) {
  pit.AddTokenElement(node, t, t->GetCatAsString());
}

// Any token: the statistics, comments and every shape of token element.
__attribute__((noinline)) void token_pit_any(Pit& pit, const Token* t, const Node* node) {
  unsigned long flags = pit.WriteFlags();
  bool comment = PitIsComment(t->m_id);
  bool data = !comment && PitIsDataToken(t->m_id);
  if ((flags & PI_UNIMPLEMENTED_STATISTICS) != 0 && !comment && !data) PitTally(t, t_generating_unimplemented);
  if (!TokenOutputOn(flags)) return;
  if (comment) {
    if ((flags & COMMENTS) != 0) pit_comment(pit, t, node);
  } else if (data) {
    if ((flags & DATA_TOKENS) != 0) pit_token(pit, t, node, false, 0);
  } else if ((flags & LANGUAGE_TOKENS) != 0) {
    pit_token(pit, t, node, false, 0);
  }
}

}  // namespace

// The usual token (a language or data token while both are written and
// not counted, with a value, written as value and location) without a
// frame of its own; any other through token_pit_any. TokenPIT (pit.cpp)
// comes here for each token it does not make itself.
__attribute__((noinline)) void TokenPITAny(Pit& pit, const Token* t, const Node* node) {
  if (t == nullptr) return;
  const unsigned int mode = pit.HeldTokenMode();
  const unsigned int id = t->m_id;
  constexpr unsigned int kFast = Pit::kTokenUsual | Pit::kTokenEveryKind;
  if ((mode & kFast) != kFast || PitIsComment(id) || id == 10048 || t->m_textlen == 0 || t->m_text == nullptr) {
    token_pit_any(pit, t, node);
    return;
  }
  if ((mode & Pit::kTokenCat) != 0) {
    token_pit_with_cat(pit, t, node);
    return;
  }
  pit.AddTokenElement(node, t, nullptr);
}

void PitWriteNode(Pit& pit, const Node* node) {
  PitWriter writer(pit);
  bool held = pit.HoldWriteState(writer.flags, writer.version);
  writer.Run(node);
  pit.ReleaseWriteState(held);
}

// ---------------------------------------------------------------------------
// Writer helpers

PitWriter::PitWriter(Pit& p)
    : chunk(p.GetChunk()),
      pit(p),
      flags(p.GetChunk()->Side().m_latest_parseinfo_flags),
      version(p.GetChunk()->GetEffectiveParseInfoVersion()),
      language(p.GetChunk()->GetLanguage()),
      langbit(PitLangBit(language)) {
  // The frames' room of the thread's last walk, kept between walks (at
  // most kKeptFrames frames); else room for a statement of usual depth,
  // taken at once instead of in doublings from one frame.
  m_stack.swap(t_kept_frames);
  if (m_stack.size() < 64) m_stack.resize(64);
  m_base = m_stack.data();
  m_top = m_base;
  m_last = m_base + m_stack.size() - 1;
  row_choices = row_choices_for(langbit, version);
}

PitWriter::~PitWriter() {
  if (m_stack.size() <= kKeptFrames && t_kept_frames.size() < m_stack.size()) m_stack.swap(t_kept_frames);
}

bool PitWriter::cancelled() const { return chunk->m_chunklist != nullptr && chunk->m_chunklist->m_cancel != 0; }

void PitWriter::OpenLocatedAs(unsigned int id, const Node* node, const Node* as) {
  pit.NewElementInline(id, node);
  if (!Located() || as == nullptr || as->m_first == nullptr) return;
  add_node_location(pit, static_cast<int>(as->m_first->m_line), static_cast<int>(as->m_first->CharCol()),
                    static_cast<int>(as->m_first->CharOffset()),
                    static_cast<int>(as->GetCharSizeWithTrailingComments()));
}

void PitWriter::OpenLocatedFromTo(unsigned int id, const Node* node, const Node* from, const Node* to) {
  pit.NewElement(id, node);
  if (!Located() || from == nullptr || from->m_first == nullptr || to == nullptr || to->m_last == nullptr) return;
  const Token* end = to->m_last;
  for (const Token* t = end->GetNextToken(); t != nullptr && is_trailing_comment(t->m_id); t = t->GetNextToken())
    end = t;
  const Token* first = from->m_first;
  add_node_location(pit, static_cast<int>(first->m_line), static_cast<int>(first->CharCol()),
                    static_cast<int>(first->CharOffset()),
                    static_cast<int>(end->CharOffset() + end->CharSize() - first->CharOffset()));
}

void PitWriter::OpenSizedZero(unsigned int id, const Node* node) {
  pit.NewElement(id, node);
  if (Located()) pit.AddAttribute(PIA_size, 0);
}

void PitWriter::TokenOutputOf(const Node* node) {
  if (node == nullptr || node->m_first == nullptr) return;
  bool saved = t_generating_unimplemented;
  t_generating_unimplemented = true;
  const Token* last = node->m_last;
  TokenRunPIT(pit, node->m_first, last, node);
  if (last != nullptr) following_comments(pit, last, node);
  t_generating_unimplemented = saved;
}

void PitWriter::Tokens(const Node* node) {
  if (TokenOutput()) TokenOutputOf(node);
}

void PitWriter::FirstToken(const Node* node) {
  if (!TokenOutput() || node == nullptr || node->m_first == nullptr) return;
  TokenPIT(pit, node->m_first, node);
  following_comments(pit, node->m_first, node);
}

void PitWriter::TokenAsIdentifier(const Node* node) {
  if (node == nullptr || node->m_first == nullptr) return;
  token_pit_kind(pit, node->m_first, node, RPT_Identifier_);
}

void PitWriter::CommentsAfterFirstToken(const Node* node) {
  if (node != nullptr && node->m_first != nullptr) following_comments(pit, node->m_first, node);
}

void PitWriter::Comment(const Token* token, const Node* node) {
  if (token != nullptr && (flags & COMMENTS) != 0) pit_comment(pit, token, node);
}

void PitWriter::Unimplemented(const Node* node) {
  if (version >= 30 && (flags & PI_UNIMPLEMENTED_ELEMENTS) != 0) {
    OpenNoLoc(PIE_UNIMPLEMENTED, node);
    pit.AddAttribute(PIA_name, RpNameOfKind(node->m_id));
    Tokens(node);
    Close();
    return;
  }
  Tokens(node);
}

void PitWriter::TextAttribute(unsigned int id, const Node* of) {
  const Token* first = of != nullptr ? of->m_first : nullptr;
  if (first == nullptr || pit.GetCurrent() == nullptr) {
    pit.AddAttribute(id, of);
    return;
  }
  if (of->IsTokenNode() || (first == of->m_last && !ends_in_line_end(first->m_id))) {
    pit.AddAttributeInline(id, first->m_text, first->m_textlen);
    return;
  }
  text_attribute_of_tokens(id, of);
}

// TextAttribute's way for a node of several tokens (or of a line comment),
// out of line: the usual way keeps a small frame.
__attribute__((noinline)) void PitWriter::text_attribute_of_tokens(unsigned int id, const Node* of) {
  unsigned long length = 0;
  const char* text =
      tokens_in_place(of->m_first, of->m_last, chunk->m_text.text, chunk->m_text.text + chunk->m_text.length, length);
  if (text != nullptr)
    pit.AddAttributeInline(id, text, length);
  else
    pit.AddAttribute(id, of);
}

void PitWriter::AddTokenNameAttribute(unsigned int id, const Node* of) {
  const char* name = RpNameOfKind(of->m_id);
  unsigned long n = std::strlen(name);
  if (n > 3 && name[3] == '_') {
    name += 4;
    n -= 4;
  }
  while (n > 0 && name[n - 1] == '_') --n;
  char upper[128];
  if (n >= sizeof upper) {
    pit.AddAttribute(id, static_cast<const char*>(of->GetTokenName(true)));
    return;
  }
  for (unsigned long i = 0; i < n; ++i)
    upper[i] = static_cast<char>(ZK7NSRK::rk_toupper(static_cast<unsigned char>(name[i])));
  upper[n] = '\0';
  pit.AddAttribute(id, upper, n);
}

void PitWriter::AddAttributeLowercase(unsigned int id, const Node* of) {
  unsigned long length = 0;
  const char* text = of != nullptr && pit.GetCurrent() != nullptr
                         ? PitTextInPlace(of, chunk->m_text.text, chunk->m_text.text + chunk->m_text.length, length)
                         : nullptr;
  char lower[256];
  if (text == nullptr || length >= sizeof lower) {
    pit.AddAttributeLowercase(id, of);
    return;
  }
  for (unsigned long i = 0; i < length; ++i)
    lower[i] = static_cast<char>(ZK7NSRK::rk_tolower(static_cast<unsigned char>(text[i])));
  lower[length] = '\0';
  pit.AddAttribute(id, lower, length);
}

void PitWriter::ValuePair(const Node* of) {
  if (of == nullptr) return;
  // The value alone is copied into the tree without a string between.
  if (!Undelimited()) {
    TextAttribute(PIA_value, of);
    return;
  }
  String text = of->GetRebuildedText();
  pit.AddAttribute(PIA_value, static_cast<const char*>(text));
  if (Undelimited()) pit.AddAttribute(PIA_undelimited_value, static_cast<const char*>(text.Undelimited()));
}

void PitWriter::TokenValuePair(const Node* node) {
  if (node == nullptr || node->m_first == nullptr) return;
  if (!Undelimited()) {
    pit.AddAttribute(PIA_value, node->m_first->m_text, node->m_first->m_textlen);
    return;
  }
  String text(node->m_first->m_text, node->m_first->m_textlen);
  pit.AddAttribute(PIA_value, static_cast<const char*>(text));
  if (Undelimited()) pit.AddAttribute(PIA_undelimited_value, static_cast<const char*>(text.Undelimited()));
}

// The SQL information: TEXT_FOR_DESCRIBE walks the node's own subtree only
// (in one pass), leaving out the clauses that describe needs not.
void PitWriter::SqlInfo(const Node* node) {
  if ((flags & EMBEDDED_SQL_INFO) == 0 || version < 32 || node == nullptr) return;
  pit.NewElement(PIE_SQL_INFO, node);
  if (node->m_first != nullptr) {
    pit.AddAttribute(PIA_line, node->m_first->m_line);
    pit.AddAttribute(PIA_col, node->m_first->CharCol());
    pit.AddAttribute(PIA_offset, node->m_first->CharOffset());
    pit.AddAttribute(PIA_size, node->GetCharSizeWithTrailingComments());
  }
  pit.NewElement(PIE_TEXT, node);
  pit.AddText(node->GetRebuildedText());
  pit.EndElement();
  pit.NewElement(PIE_TEXT_FOR_DESCRIBE, node);
  String text;
  const Node* n = node->GetFirstChildNode();
  while (n != nullptr) {
    unsigned int k = n->m_id;
    bool skip = k == RPN_ConnectBy || k == RPN_GroupBy || k == RPN_Having || k == RPN_IntoListClause ||
                k == RPN_StartWith || k == RPN_ValuesClause || k == RPN_Where;
    if (!skip && IsTokenKind(k)) {
      text += " ";
      text += n->GetRebuildedText();
    }
    n = node->NextInSubtree(n, !skip);
  }
  pit.AddText(text);
  pit.EndElement();
  pit.EndElement();
}

void PitWriter::LiteralFor(const Node* node, const Node* child, const char* type) {
  if (child == nullptr) return;
  OpenLocatedFromTo(PIE_LITERAL, node, child, child);
  pit.AddAttribute(PIA_type, type);
  ValuePair(child);
}

// ---------------------------------------------------------------------------
// The interpreter

namespace {

// A kind's rows: their table, the first row there and their number. A
// kind with rows in an earlier table keeps those.
struct KindRows {
  const PitRow* table;
  unsigned int first;
  unsigned int count;
};

inline KindRows kind_rows(unsigned int k) {
  static const PitRow* const kTables[4] = {kPitRows, kPitRowsMore, kPitRowsOptions, kPitRowsTables};
  static const PitRowSpans* const kSpans[4] = {&kPitRowSpans, &kPitRowSpansMore, &kPitRowSpansOptions,
                                               &kPitRowSpansTables};
  for (unsigned int t = 0; t < 4; ++t) {
    const PitRowSpans::Span span = kSpans[t]->kinds[k];
    if (span.count != 0) return KindRows{kTables[t], span.first, span.count};
  }
  return KindRows{nullptr, 0, 0};
}

ProgramShape shape_of(const PitStep* program);

// The kind's choice for the writer's language and version: the program of
// its first row there, when that row has no condition, or the walk of
// every child when it has no row there.
void choose_rows(const PitWriter& w, unsigned int k) {
  const KindRows kind = kind_rows(k);
  RowChoices& c = *w.row_choices;
  for (unsigned int i = 0; i < kind.count; ++i) {
    const PitRow& row = kind.table[kind.first + i];
    if ((row.langs & w.langbit) == 0 || w.version < row.vmin || w.version > row.vmax) continue;
    if (row.cond != 0) {
      c.shapes[k] = SH_TEST_ROWS;
      return;
    }
    c.programs[k] = row.program;
    c.shapes[k] = shape_of(row.program);
    return;
  }
  c.programs[k] = kProgTransparent;
  c.shapes[k] = SH_WALK;
}

const PitRow* scan_rows(const PitWriter& w, const Node* node, const KindRows& kind);

// The program of a grammar node (kind above 40000) and its shape.
__attribute__((always_inline)) inline const PitStep* find_program(const PitWriter& w, const Node* node,
                                                                  unsigned int& shape) {
  const unsigned int k = node->m_id - 40000;
  if (k >= PIT_ROW_KINDS) {
    shape = SH_WALK;
    return kProgTransparent;
  }
  const RowChoices& c = *w.row_choices;
  shape = c.shapes[k];
  if (shape > SH_TEST_ROWS) return c.programs[k];
  if (shape == SH_UNCHOSEN) {
    choose_rows(w, k);
    shape = c.shapes[k];
    if (shape > SH_TEST_ROWS) return c.programs[k];
  }
  const PitRow* row = scan_rows(w, node, kind_rows(k));
  const PitStep* program = row != nullptr ? row->program : kProgTransparent;
  shape = shape_of(program);
  return program;
}

// The first row of the kind for the writer's language and version whose
// condition holds for the node.
const PitRow* scan_rows(const PitWriter& w, const Node* node, const KindRows& kind) {
  for (unsigned int i = 0; i < kind.count; ++i) {
    const PitRow& row = kind.table[kind.first + i];
    if ((row.langs & w.langbit) == 0 || w.version < row.vmin || w.version > row.vmax) continue;
    if (row.cond >= PIT_PARENT_KIND_COND) {
      unsigned int i = row.cond - PIT_PARENT_KIND_COND;
      const Node* parent = node->GetParent();
      if (i >= kPitParentKindCount || parent == nullptr || parent->m_id != kPitParentKinds[i]) continue;
    } else if (row.cond >= PO_FIRST) {
      if (row.cond >= PO_COUNT || !kPitPredicatesOptions[row.cond - PO_FIRST](w, node)) continue;
    } else if (row.cond >= PM_FIRST) {
      if (row.cond >= PM_COUNT || !kPitPredicatesMore[row.cond - PM_FIRST](w, node)) continue;
    } else if (row.cond != 0 && (row.cond >= kPitPredicateCount || kPitPredicates[row.cond] == nullptr ||
                                 !kPitPredicates[row.cond](w, node))) {
      continue;
    }
    return &row;
  }
  return nullptr;
}

}  // namespace

void PitWriter::Walk(PitFrame& f, const Node* first, const Node* stop, uint32_t each) {
  f.walk_next = first;
  f.walk_stop = stop;
  f.each = each;
  PitEachRoutine routine = nullptr;
  if ((each & PIT_EACH_OPTIONS) != 0) {
    unsigned int e = each & ~PIT_EACH_OPTIONS;
    if (e < kPitEachOptionsCount) routine = kPitEachOptions[e];
  } else if ((each & PIT_EACH_MORE) != 0) {
    unsigned int e = each & ~PIT_EACH_MORE;
    if (e < kPitEachMoreCount) routine = kPitEachMore[e];
  } else if ((each & PIT_EACH_TABLES) != 0) {
    unsigned int e = each & ~PIT_EACH_TABLES;
    if (e < kPitEachTablesCount) routine = kPitEachTables[e];
  } else if (each != 0 && each < kPitEachCount) {
    routine = kPitEach[each];
  }
  f.each_routine = routine;
}

namespace {

// A routine step: routine `a` of the table runs on the frame, which goes on
// with the step after it or with the program the routine gives.
__attribute__((always_inline)) inline bool call_routine(PitWriter& w, PitFrame& f, const PitRoutine* table,
                                                        unsigned int count, unsigned int a) {
  ++f.ip;
  if (a >= count) return true;
  PitRoutine routine = table[a];
  if (routine == nullptr) return true;
  const PitStep* next = routine(w, f);
  if (next != nullptr) {
    f.program = next;
    f.ip = next;
  }
  return true;
}

}  // namespace

// The walk of every child from `first` without a per-child routine, as
// Walk(f, first, nullptr, 0) schedules it.
__attribute__((always_inline)) static inline void walk_all(PitFrame& f, const Node* first) {
  f.walk_next = first;
  f.walk_stop = nullptr;
  f.each = 0;
  f.each_routine = nullptr;
}

// A new frame on top for `node`'s `program`, its walk and routine state
// cleared (the walk's stop and routine are set when a walk is scheduled).
__attribute__((always_inline)) inline PitFrame& PitWriter::new_frame(const Node* node, const PitStep* program) {
  if (m_top == m_last) {
    size_t depth = static_cast<size_t>(m_top - m_base);
    m_stack.resize(2 * m_stack.size());
    m_base = m_stack.data();
    m_top = m_base + depth;
    m_last = m_base + m_stack.size() - 1;
  }
  PitFrame& f = *++m_top;
  f.node = node;
  f.program = program;
  f.walk_next = nullptr;
  f.last_walked = nullptr;
  f.closes_after_child = 0;
  f.child_program = nullptr;
  f.local = 0;
  f.create_phase = 0;
  return f;
}

// Tokens other than identifiers: their nodes have no program.
static inline bool is_plain_token(const Node* n) {
  return n->m_id - 10001u <= 39999u - 10001u && n->m_id - 10062u > 10073u - 10062u;
}

// Whether at most one of the children from `first` on writes anything as
// the walk of them would (with the token output off, plain tokens write
// nothing); that child, or null, in `child`.
__attribute__((always_inline)) inline bool PitWriter::one_writer(const Node* first, const Node*& child) const {
  if (first == nullptr || first->GetNextSibling() == nullptr) {
    child = first;
    return true;
  }
  if (TokenOutput()) return false;
  const Node* found = nullptr;
  for (const Node* c = first; c != nullptr; c = c->GetNextSibling()) {
    if (is_plain_token(c)) continue;
    if (found != nullptr) return false;
    found = c;
  }
  child = found;
  return true;
}

// Whether a program is the open of its element, the walk of every child
// and the close, or (walks_closes) the walk and the close alone.
static inline bool walks_closes(const PitStep* program) {
  return program[0].op == OP_CHILDREN && program[1].op == OP_CLOSE && program[2].op == OP_END;
}
static inline bool opens_walks_closes(const PitStep* program) {
  return program[0].op == OP_OPEN && walks_closes(program + 1);
}

// The close of an element opened for a node of one child (`first`) or
// none, whose program would walk that child and close: without a child at
// once, else left to the frame on top (the frame below the node's, had it
// one), due with its own once the child, which takes the node's place
// (`only`), is written.
__attribute__((always_inline)) inline void PitWriter::close_after(const Node* first, const Node*& only) {
  if (first == nullptr) {
    Close();
    return;
  }
  ++m_top->closes_after_child;
  only = first;
}

namespace {

ProgramShape shape_of(const PitStep* program) {
  if (program == nullptr) return SH_NONE;
  switch (program[0].op) {
    case OP_CHILDREN: return program[1].op == OP_END ? SH_WALK : SH_CHILDREN;
    case OP_OPEN:
      if (opens_walks_closes(program)) return SH_OPEN_WALK_CLOSE;
      if (program[1].op == OP_ATTR_TEXT && (program[1].a & PIT_REPLACE) == 0 && walks_closes(program + 2))
        return SH_OPEN_TEXT_WALK_CLOSE;
      if (program[1].op == OP_CHILDREN) return SH_OPEN_CHILDREN;
      if (program[1].op == OP_ROUTINE) return SH_OPEN_ROUTINE;
      if (program[1].op == OP_ROUTINE_TABLES) return SH_OPEN_ROUTINE_TABLES;
      return SH_OPEN;
    case OP_ROUTINE: return SH_ROUTINE;
    case OP_ROUTINE_TABLES: return SH_ROUTINE_TABLES;
    default: return SH_OTHER;
  }
}

}  // namespace

// A frame for the node's program, of the given shape; none for a missing
// program (it would end at once). True when a frame was pushed; false with
// `only` set when the program comes to walking the node's one child alone
// (and closing its element, see close_after), which is then written in the
// node's place. A program that starts with the open of its element or a
// walk of every child (or both), or with a routine of the first or the
// table routines (the most frequent starts), has those steps done here:
// the frame starts on the step after them, as running them would leave it.
__attribute__((always_inline)) inline bool PitWriter::push_program(const Node* node, const PitStep* program,
                                                                  unsigned int shape, const Node*& only) {
  // The most frequent start first.
  if (shape == SH_ROUTINE) return push_routine(node, program, program, kPitRoutines, kPitRoutineCount, only);
  switch (shape) {
    case SH_NONE:
      return false;
    case SH_WALK:
      // Without a child that writes anything such a program would end at once.
      if (one_writer(node->GetFirstChildNode(), only)) return false;
      [[fallthrough]];
    case SH_CHILDREN: {
      PitFrame& f = new_frame(node, program);
      walk_all(f, node->GetFirstChildNode());
      f.ip = program + 1;
      return true;
    }
    case SH_OPEN_WALK_CLOSE: {
      const Node* one;
      if (one_writer(node->GetFirstChildNode(), one)) {
        Open(program[0].a, node);
        close_after(one, only);
        return false;
      }
    }
      [[fallthrough]];
    case SH_OPEN_CHILDREN: {
      PitFrame& f = new_frame(node, program);
      Open(program[0].a, node);
      walk_all(f, node->GetFirstChildNode());
      f.ip = program + 2;
      return true;
    }
    case SH_OPEN_TEXT_WALK_CLOSE: {
      // The same with a text attribute between (a name's element and value).
      const Node* one;
      if (one_writer(node->GetFirstChildNode(), one)) {
        Open(program[0].a, node);
        TextAttribute(program[1].a, PitChild(node, program[1].b));
        close_after(one, only);
        return false;
      }
    }
      [[fallthrough]];
    case SH_OPEN: {
      PitFrame& f = new_frame(node, program);
      Open(program[0].a, node);
      f.ip = program + 1;
      return true;
    }
    case SH_OPEN_ROUTINE:
      Open(program[0].a, node);
      return push_routine(node, program, program + 1, kPitRoutines, kPitRoutineCount, only);
    case SH_OPEN_ROUTINE_TABLES:
      Open(program[0].a, node);
      return push_routine(node, program, program + 1, kPitRoutinesTables, kPitRoutineTablesCount, only);
    case SH_ROUTINE_TABLES:
      return push_routine(node, program, program, kPitRoutinesTables, kPitRoutineTablesCount, only);
    default: {
      PitFrame& f = new_frame(node, program);
      f.ip = program;
      return true;
    }
  }
}

// A frame for the node's program whose step `ip` is a routine step (of
// `table`): the routine runs at once, as the frame's first round would run
// it (what went before it is done).
__attribute__((always_inline)) inline bool PitWriter::push_routine(const Node* node, const PitStep* program,
                                                                  const PitStep* ip, const PitRoutine* table,
                                                                  unsigned int count, const Node*& only) {
  PitFrame& f = new_frame(node, program);
  f.ip = ip;
  call_routine(*this, f, table, count, ip->a);
  // What the routine leaves, when it scheduled no walk: the program's end,
  // the close, or the walk of every child (and the close) of a node of one
  // child that writes or none goes without the frame.
  if (f.walk_next != nullptr) return true;
  ip = f.ip;
  if (ip[0].op == OP_CHILDREN && (ip[1].op == OP_END || walks_closes(ip))) {
    const Node* first = node->GetFirstChildNode();
    const Node* one;
    if (!one_writer(first, one)) {
      // The walk of the children scheduled at once, as the step would.
      walk_all(f, first);
      f.ip = ip + 1;
      return true;
    }
    pop_quietly();
    if (ip[1].op == OP_END)
      only = one;
    else
      close_after(one, only);
    return false;
  }
  if (ip[0].op == OP_END || (ip[0].op == OP_CLOSE && ip[1].op == OP_END)) {
    pop_quietly();
    if (ip[0].op == OP_CLOSE) Close();
    return false;
  }
  return true;
}

// A node whose program only walks its children: the frame starts with the
// walk its first step would schedule, on that step's successor. A node
// without children gets no frame: its program would end at once; one of a
// single child has that child written in its place (`only`).
__attribute__((always_inline)) inline bool PitWriter::push_walk(const Node* node, const PitStep* program,
                                                               const Node*& only) {
  const Node* first = node->GetFirstChildNode();
  if (one_writer(first, only)) return false;
  PitFrame& f = new_frame(node, program);
  Walk(f, first, nullptr, 0);
  f.ip = program + 1;
  return true;
}

// The node walk: grammar nodes run their handler's program, identifiers and
// tokens are written at once, anything else walks its children. A node
// whose program walks its one child alone is passed over for that child.
__attribute__((always_inline)) inline bool PitWriter::push_node(const Node* node) {
  for (;;) {
    if (node == nullptr || node->IsAutoCompletionGhostNode()) return false;
    unsigned int kind = node->m_id;
    const Node* only = nullptr;
    if (kind > 40000) {
      unsigned int shape;
      const PitStep* program = find_program(*this, node, shape);
      if (push_program(node, program, shape, only)) return true;
    } else if (kind >= 10062 && kind <= 10073) {
      pit.NewElementInline(PIE_IDENTIFIER, node);
      const Token* first = node->m_first;
      if (Located() && first != nullptr) {
        add_node_location(pit, static_cast<int>(first->m_line), static_cast<int>(first->CharCol()),
                          static_cast<int>(first->CharOffset()),
                          static_cast<int>(node->GetCharSizeWithTrailingComments()));
      }
      if (node->GetDecl() != 0) pit.AddAttribute(PIA_def, node->GetDecl());
      if (first != nullptr) {
        pit.AddAttributeInline(PIA_value, first->m_text, first->m_textlen);
        if (Undelimited()) {
          String text(first->m_text, first->m_textlen);
          pit.AddAttribute(PIA_undelimited_value, static_cast<const char*>(text.Undelimited()));
        }
      }
      FirstToken(node);
      pit.EndElement();
      return false;
    } else if (kind >= 10001 && kind <= 39999) {
      FirstToken(node);
      return false;
    } else if (push_walk(node, kProgWalk, only)) {
      return true;
    }
    if (only == nullptr) return false;
    node = only;
  }
}

// The top frame dropped, asking for no closes (it wrote nothing yet).
__attribute__((always_inline)) inline void PitWriter::pop_quietly() { --m_top; }

__attribute__((always_inline)) inline void PitWriter::pop() {
  PitFrame& parent = *--m_top;
  for (; parent.closes_after_child > 0; --parent.closes_after_child) Close();
}

void PitWriter::create_begin(PitFrame& f, unsigned int id) {
  const Node* node = f.node;
  Open(PIE_CREATE, node);
  const Node* first = node->GetFirstChildNode();
  const Node* stop = first;
  if (Is(L_ORA | L_MYSQL | L_LUW) && PitIsKind(PitChild(node, 2), RPT_OR)) {
    pit.AddStaticAttribute(PIA_mode, "replace");
    stop = PitChild(node, 3) != nullptr ? PitChild(node, 3) : node->GetLastChildNode();
  } else if (Is(L_MYSQL)) {
    for (const Node* c = PitChild(node, 3); c != nullptr; c = c->GetNextSibling())
      if (c->m_id == RPT_IF) {
        pit.AddStaticAttribute(PIA_mode, "if_not_exists");
        break;
      }
  }
  Walk(f, first, stop, 0);
}

void PitWriter::create_object(PitFrame& f, unsigned int id) {
  const Node* node = f.node;
  if (id == 0 || node->GetFirstChildNode() == nullptr) return;
  pit.NewElement(id, node);
  const Node* from = f.last_walked != nullptr ? f.last_walked->GetNextSibling() : node->GetFirstChildNode();
  const Node* last = node->GetLastChildNode();
  if (!Located() || from == nullptr || from->m_first == nullptr || last == nullptr || last->m_last == nullptr) return;
  const Token* end = last->m_last;
  for (const Token* t = end->GetNextToken(); t != nullptr && is_trailing_comment(t->m_id); t = t->GetNextToken())
    end = t;
  add_node_location(pit, static_cast<int>(from->m_first->m_line), static_cast<int>(from->m_first->CharCol()),
                    static_cast<int>(from->m_first->CharOffset()),
                    static_cast<int>(end->CharOffset() + end->CharSize() - from->m_first->CharOffset()));
}

// The routines and the per-child routines reach the frame they are given
// and never push one, so the frame stays in place while its steps run.
__attribute__((always_inline)) inline bool PitWriter::step(PitFrame& f) {
  const PitStep& s = *f.ip;
  const Node* node = f.node;
  switch (s.op) {
    case OP_END:
      return false;
    case OP_OPEN: Open(s.a, node); break;
    case OP_OPEN_NOLOC: OpenNoLoc(s.a, node); break;
    case OP_OPEN_SIZED_ZERO: OpenSizedZero(s.a, node); break;
    case OP_CLOSE:
      // A close that ends the program ends it at once (the usual last step).
      Close();
      if (f.ip[1].op == OP_END) return false;
      break;
    case OP_CHILDREN: Walk(f, node->GetFirstChildNode(), nullptr, 0); break;
    case OP_REMAINING:
      Walk(f, f.last_walked != nullptr ? f.last_walked->GetNextSibling() : node->GetFirstChildNode(), nullptr, 0);
      break;
    case OP_WALK_EACH: Walk(f, node->GetFirstChildNode(), nullptr, s.a); break;
    case OP_TOKENS: Tokens(node); break;
    case OP_FIRST_TOKEN: FirstToken(node); break;
    case OP_UNIMPLEMENTED: Unimplemented(node); break;
    case OP_CREATE:
      if (f.create_phase == 0) {
        f.create_phase = 1;
        create_begin(f, s.a);
        return true;  // the same step again once the leading children are written
      }
      f.create_phase = 0;
      create_object(f, s.a);
      break;
    case OP_CREATE_CLOSE: Close(); Close(); break;
    case OP_CREATE_CLOSE_ONE: Close(); break;
    case OP_SQL_INFO: SqlInfo(node); break;
    // Each routine step reaches its own table directly.
    case OP_ROUTINE: return call_routine(*this, f, kPitRoutines, kPitRoutineCount, s.a);
    case OP_ROUTINE_MORE: return call_routine(*this, f, kPitRoutinesMore, kPitRoutineMoreCount, s.a);
    case OP_ROUTINE_OPTIONS: return call_routine(*this, f, kPitRoutinesOptions, kPitRoutineOptionsCount, s.a);
    case OP_ROUTINE_TABLES: return call_routine(*this, f, kPitRoutinesTables, kPitRoutineTablesCount, s.a);
    case OP_ATTR_TEXT:
      if (s.a & PIT_REPLACE)
        pit.AddOrReplaceAttribute(s.a & ~PIT_REPLACE, PitChild(node, s.b));
      else
        TextAttribute(s.a, PitChild(node, s.b));
      break;
    case OP_ATTR_LOWER:
      if (s.a & PIT_REPLACE)
        pit.AddOrReplaceAttributeLowercase(s.a & ~PIT_REPLACE, PitChild(node, s.b));
      else
        AddAttributeLowercase(s.a, PitChild(node, s.b));
      break;
    case OP_ATTR_TRUE:
    case OP_ATTR_FALSE:
      if (s.a & PIT_REPLACE)
        pit.AddOrReplaceAttribute(s.a & ~PIT_REPLACE, s.op == OP_ATTR_TRUE ? "true" : "false");
      else
        pit.AddAttribute(s.a, s.op == OP_ATTR_TRUE);
      break;
    case OP_ATTR_LITERAL:
    case OP_ATTR_OPTIONS_LITERAL: {
      bool options = s.op == OP_ATTR_OPTIONS_LITERAL;
      if (s.b < 0 || static_cast<unsigned int>(s.b) >= (options ? kPitOptionsLiteralCount : kPitLiteralCount)) break;
      const char* text = options ? kPitOptionsLiterals[s.b] : kPitLiterals[s.b];
      if (s.a & PIT_REPLACE)
        pit.AddOrReplaceAttribute(s.a & ~PIT_REPLACE, text);
      else
        pit.AddStaticAttribute(s.a, text);
      break;
    }
    case OP_ATTR_TOKEN_NAME:
      if ((s.a & PIT_REPLACE) == 0) {
        if (const Node* of = PitChild(node, s.b)) AddTokenNameAttribute(s.a, of);
        break;
      }
      [[fallthrough]];
    case OP_ATTR_UNQUOTED:
    case OP_ATTR_FREE_UNQUOTED: {
      const Node* of = PitChild(node, s.b);
      if (of == nullptr) break;
      String text = s.op == OP_ATTR_TOKEN_NAME ? of->GetTokenName(true)
                    : s.op == OP_ATTR_UNQUOTED ? of->GetRebuildedText().Unquoted()
                                               : of->GetSqlPlusFreeText(true);
      if (s.a & PIT_REPLACE)
        pit.AddOrReplaceAttribute(s.a & ~PIT_REPLACE, static_cast<const char*>(text));
      else
        pit.AddAttribute(s.a, static_cast<const char*>(text));
      break;
    }
    case OP_IF_LANG:
      if (!Is(s.a))
        for (int i = 0; i < s.b && f.ip[1].op != OP_END; ++i) ++f.ip;
      break;
    case OP_IF_ANY_CHILD: {
      bool found = false;
      for (const Node* c = PitChild(node, s.b); c != nullptr && !found; c = c->GetNextSibling()) found = c->m_id == s.a;
      if (!found && f.ip[1].op != OP_END) ++f.ip;
      break;
    }
    case OP_IF_CHILD:
    case OP_IF_NOT_CHILD:
      // A missing child fails the test; the guarded step is then skipped.
      if (PitIsKind(PitChild(node, s.b), s.a) != (s.op == OP_IF_CHILD) && f.ip[1].op != OP_END) ++f.ip;
      break;
    case OP_ATTR_CONST: pit.AddStaticAttribute(s.a, kPitTexts[s.b]); break;
    case OP_VALUE_PAIR: ValuePair(PitChild(node, s.b)); break;
    case OP_TOKEN_VALUE_PAIR: TokenValuePair(node); break;
    default: __builtin_unreachable();  // the programs are constant tables of these steps
  }
  ++f.ip;
  return true;
}

__attribute__((always_inline)) inline bool PitWriter::run_steps(PitFrame& f) {
  do {
    if (!step(f)) return false;
  } while (f.walk_next == nullptr);
  return true;
}

// With the token output on: the token `child` and the tokens after it
// among the frame's children written at once, as the node walk writes them
// (a ghost token's node writes nothing); the next child of another kind,
// or null when the walk ended.
// The frame's walk moves past child, its next walked one.
__attribute__((always_inline)) static inline void step_past(PitFrame& f, const Node* child) {
  f.walk_next = child == f.walk_stop ? nullptr : child->GetNextSibling();
  f.last_walked = child;
}

__attribute__((always_inline)) inline const Node* PitWriter::write_tokens(PitFrame& f, const Node* child) {
  do {
    const Token* first = child->m_first;
    if (first != nullptr && first->m_textlen != 0) {
      TokenPITValued(pit, first, child);
      following_comments(pit, first, child);
    }
    child = f.walk_next;
    if (child == nullptr) return nullptr;
    step_past(f, child);
  } while (is_plain_token(child));
  return child;
}

// The children after the frame's last walked one up to the next that is
// no plain token (null when the walk ends there), passed over.
static inline const Node* skip_tokens(PitFrame& f) {
  const Node* child;
  do {
    child = f.walk_next;
    if (child == nullptr) return nullptr;
    step_past(f, child);
  } while (is_plain_token(child));
  return child;
}

void PitWriter::Run(const Node* root) {
  m_top = m_base;
  m_base->closes_after_child = 0;
  if (!push_node(root)) {
    // The root written without a frame: the closes it left are due.
    for (; m_base->closes_after_child > 0; --m_base->closes_after_child) Close();
    return;
  }
  // Cancelling is looked for every few children walked: a cancelled tree is
  // abandoned whatever it holds.
  unsigned int until_check = 0;
  const bool token_output = TokenOutput();
  while (m_top != m_base) {
    PitFrame* f = m_top;
    const Node* child = f->walk_next;
    if (child == nullptr) {
      if (!run_steps(*f)) pop();
      continue;
    }
    if (until_check-- == 0) {
      if (cancelled()) {
        m_top = m_base;
        return;
      }
      until_check = 31;
    }
    step_past(*f, child);
    f->child_program = nullptr;
    f->closes_after_child = 0;
    if (PitEachRoutine each = f->each_routine) {
      int closes = each(*this, *f, child);
      if (closes < 0) continue;
      f->closes_after_child = closes;
    } else if (is_plain_token(child)) {
      // Tokens other than identifiers are written at once with the token
      // output on, else write nothing: the walk passes over them.
      child = token_output ? write_tokens(*f, child) : skip_tokens(*f);
      if (child == nullptr) continue;
    }
    const PitStep* program = f->child_program;
    if (f->walk_next == nullptr && program == nullptr) {
      // The frame's last child, with only closes (or nothing) left of its
      // program and none asked for after the child: the frame goes before
      // the child is written, its closes left to the frame below, due once
      // the child is written (a close is a close, whichever frame asks).
      const PitStep* ip = f->ip;
      const int closes = ip->op == OP_END ? 0 : ip->op == OP_CLOSE && ip[1].op == OP_END ? 1 : -1;
      if (closes >= 0 && f->closes_after_child == 0) {
        f = --m_top;
        f->closes_after_child += closes;
      }
    }
    // A push may grow the frame stack (and move it) before it finds that
    // the child needs no frame after all: the frame is found again by its
    // depth.
    const size_t depth = static_cast<size_t>(f - m_base);
    bool pushed;
    if (program != nullptr) {
      const Node* only = nullptr;
      pushed = push_program(child, program, shape_of(program), only) || (only != nullptr && push_node(only));
    } else {
      pushed = push_node(child);
    }
    if (pushed) {
      // The child's frame runs its steps at once, as the next round would.
      if (m_top->walk_next == nullptr && !run_steps(*m_top)) pop();
      continue;
    }
    // The child written at once (no frame of its own): the closes it asked
    // for are due now.
    f = m_base + depth;
    for (; f->closes_after_child > 0; --f->closes_after_child) Close();
  }
}

}  // namespace ZK7NS
