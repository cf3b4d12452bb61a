// Building blocks of the grammar actions, first written for the Oracle
// grammars (SQL and PL/SQL, splitter, SQL*Plus) and used by every grammar.
// Every action of the grammar fragments is written with these macros, so the
// rules stay one line each and the tree-building vocabulary lives here.
//
// The macros expand inside the generated action routines of a parser class
// derived from AnyParser (they use `this`, yyval, yyvsp and yytrial there).
// $$ and $k are the rule's values as byacc names them.
//
//   { YYGUARD; BUILD($$, RPN_Where, $1, $2); }              build K from $1,$2 into $$
//   { YYGUARD; BUILD($2, RPN_CurrentOf, $2, $3, $4); BUILD($$, RPN_Where, $1, $2); }
//   { YYGUARD; WRAP($1, RPN_QName); }                        wrap $1 in K (into $1)
//   { YYGUARD; APPEND($1, $2, $3); }                         append $2 and $3 to $1 ($$ stays $1)
//   { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }                    temporary list 99999 (TMP_LIST2: 99988)
//   { YYGUARD; RENAME($1, RPT_Identifier_); }
//   { YYGUARD; BUILD($$, RPN_X, $1); SUPPORTED($$, "8.1.5", "INSTEAD OF"); }
//   { YYGUARD; SUPPORTED_RANGE($$, "10.1.0", $2, $5, "text"); UNDOCUMENTED($7, "9.0.1", "alias"); }
//   { YYGUARD; DEPRECATED($$, "10.1.0", "hint", "text"); VERSION($$, "9.0.1", "10.1.0", "", "", "alias"); }
//   { YYGUARD; CONSTRAINT_CAT($$, 35); EXPR_CAT($1, 232); CAT($$, NODECAT_KIND, value); }
//   { YYGUARD; CHECK_EVENT($8, 17); USEQ($$, 3, 289001); USEQ_DOMAIN($$, 289001); }
//   { YYGUARD; BUILD($$, RPN_X, $1); NOT_SQL_AZURE($$); }     language-extension checks (ODBC_ONLY, SQL_AZURE_ONLY)
//   { RESERVED_USE(!HAS_VALUE_CI($1, "COUNT"), $1, SEV_ERROR, "text"); YYGUARD; ... }   may return -93
//   { YYGUARD; KEYWORD_NAME($1); }         keyword taken as a name (KEYWORD_NAME_AS($1, RPT_KeywordIdentifier))
//   { YYGUARD; MESSAGE($1, SEV_WARNING, "text"); }           not exploring only; an error while
//                                                           exploring returns -93 with other threads
//   { PUSH_LANG(0x40000, "Startup"); }  { POP_LANG("Startup"); }   (under YYGUARD where the rule says)
//   { YYGUARD; BUILD($$, RPN_Chunk, $2); SET_ROOT($$); }
//   { RESERVED_USE(UPPER_IS($1, "MEDIAN"), $1, SEV_ERROR, TEXT_PLUS($1, " is not expected here")); YYGUARD; }
//   { FREE_TEXT(3); }                    on the empty marker rule in front of the free text
//   { CONFLICT_TICKET(); YYGUARD; ... }    before the guard
//   { if (ID($2) != RPN_X) DIE; }        decisions: DIE (-93), DIE_IF_OTHERS (-97), ONLY_ME (-96),
//                                        ACCEPT_NOW (-98), STOP_PARSE (-94)
// Tests: IS_EMPTY($5), ID($1) == RPN_X, HAS_CHILD($2, RPN_JoinClause), HAS_SUBCHILD,
// HAS_CHILD_AT($1, 1, K) (positions from 1), CHILD_COUNT($1), HAS_CAT($3, NODECAT_EXPR, 232), HAS_VALUE_CI($1, "MEDIAN"),
// TEXT($1) (a GLRString), EXPLORING, AT_END, THREADS.
// Object-like macros here never take a terminal's name (the generated class
// declares every terminal as an enumerator: GUARD, LIST, STOP are keywords).
// A rule whose value is just $1 needs no action: the engine starts $$ as a copy of $1.
#ifndef ZK7_PARSER_GRAMMAR_ACTIONS_H
#define ZK7_PARSER_GRAMMAR_ACTIONS_H

#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "model/kind_names_enum.h"
#include "model/chunk.h"
#include "model/node.h"
#include "parser/anyparser.h"

namespace ZK7NS {
namespace ora_act {

// Temporary list kinds: taken apart when they become the child of a node.
constexpr unsigned int LIST_KIND = 99999;   // RPN_temp_node
constexpr unsigned int LIST2_KIND = 99988;  // RPN_list_node
// The kind a value without node reports.
constexpr unsigned int EMPTY_KIND = 9911;

// Category kinds (a category's value: low 12 bits a name code, the rest flags).
enum CatKind : unsigned int { CAT_ASSIGN_LIST = 1, CAT_CONSTRAINT = 2, CAT_DATATYPE = 3, CAT_EXPR = 4, CAT_REFACTION = 5 };
constexpr unsigned int CAT_NOT_BIT = 0x80000000u;

// Node building: a node of `kind` with the values' nodes as children (list
// nodes give their children, childless grammar nodes give nothing), put into
// `target`. Returns false when nothing could be allocated.
bool Build(Chunk* chunk, AnyParserValue& target, unsigned int kind, std::initializer_list<AnyParserValue*> values);
// The same for one, two or three values, the forms most actions take: the
// values in registers and no list walk.
bool Build1(Chunk* chunk, AnyParserValue& target, unsigned int kind, AnyParserValue& a);
bool Build2(Chunk* chunk, AnyParserValue& target, unsigned int kind, AnyParserValue& a, AnyParserValue& b);
bool Build3(Chunk* chunk, AnyParserValue& target, unsigned int kind, AnyParserValue& a, AnyParserValue& b,
            AnyParserValue& c);
// Appends (or, for AddBefore, prepends) the values' nodes to target's node;
// Append1 to Append3 are the forms of one to three values.
void Add(Chunk* chunk, AnyParserValue& target, std::initializer_list<AnyParserValue*> values);
void Append1(Chunk* chunk, AnyParserValue& target, AnyParserValue& a);
void Append2(Chunk* chunk, AnyParserValue& target, AnyParserValue& a, AnyParserValue& b);
void Append3(Chunk* chunk, AnyParserValue& target, AnyParserValue& a, AnyParserValue& b, AnyParserValue& c);
void AddBefore(Chunk* chunk, AnyParserValue& target, AnyParserValue& value);
// Kind of the value's node and token (and of the node's first token).
void Rename(AnyParserValue& value, unsigned int kind);
void RenameKeywordsToKeywordIdentifier(AnyParserValue& value);

// Queries.
unsigned int Id(const AnyParserValue& value);
unsigned int ChildCount(const AnyParserValue& value);
bool HasChild(const AnyParserValue& value, unsigned int kind);
bool HasSubChild(const AnyParserValue& value, unsigned int kind);
bool HasChildAt(const AnyParserValue& value, unsigned int position, unsigned int kind);
bool HasValueCI(const AnyParserValue& value, const char* text);
GLRString Text(const AnyParserValue& value);
// The value's text (as Text gives it) starts with one '$' and has more after
// it: read in place where the value is one token.
bool DollarName(const AnyParserValue& value);

// Version notes (empty version text: not given); from/to: the covered range.
void AddVersion(Chunk* chunk, AnyParserValue& value, const char* undocumented, const char* supported,
                const char* deprecated, const char* hint, const char* text, AnyParserValue* from = nullptr,
                AnyParserValue* to = nullptr);

// Categories, deferred checks, duplicate-clause records.
void AddCat(Chunk* chunk, AnyParserValue& value, unsigned int cat_kind, unsigned int cat_value);
// The same for a category kind the call site names (the kind's macros):
// made for CAT_ASSIGN_LIST to CAT_REFACTION.
template <unsigned int CatKindV>
void AddCatOf(Chunk* chunk, AnyParserValue& value, unsigned int cat_value);
bool HasCat(Chunk* chunk, const AnyParserValue& value, unsigned int cat_kind, unsigned int name_code);
void AddCheckEvent(Chunk* chunk, AnyParserValue& value, int event);
void AddUSeq(Chunk* chunk, AnyParserValue& value, unsigned int member, unsigned int domain);
bool SetUSeqDomainFor(Chunk* chunk, AnyParserValue& value, unsigned int group);

// Messages of the grammar actions (type 1 "SYNTAX"). The text is data, never a format.
enum Severity { SEV_ERROR = 1, SEV_WARNING = 2, SEV_INFO = 3, SEV_TEST = 4 };
// True while the parser explores a conflict outside explore mode: no messages then.
inline bool Exploring(const AnyParser& p) { return p.IsExploring() && !p.IsInExploreMode(); }
// Generated message: 0 to go on, -93 when an error meets an exploring parser with other threads alive.
int Message(AnyParser& p, const AnyParserValue& at, int severity, const GLRString& text,
            const char* source = "yacc");
// What Message answers while exploring (no message, so no text needed).
inline int ExploringMessage(const AnyParser& p, int severity) {
  return severity == SEV_ERROR && p.GetThreadCount() > 1 ? GLR_KILL_THREAD : 0;
}
// Message whose text is the name's text with ASCII letters in capitals
// followed by `tail`; the text is built only when the message is issued.
int NameMessage(AnyParser& p, const AnyParserValue& at, int severity, const AnyParserValue& name, const char* tail);
// The chunk's root node.
void SetRoot(Chunk* chunk, AnyParserValue& value);
// The value's text in capitals equals `word`, or is one of the blank-separated `words`.
bool UpperIs(const AnyParserValue& value, const char* word);
bool UpperIn(const AnyParserValue& value, const char* words);

// A blank-separated word list read into a table once, at compile time when
// the list is a literal (UPPER_IN makes one per call site): the words in
// capitals with their starts and lengths, and a mask of the lengths present
// (bit 63 for 63 and longer), so that most texts are refused by their length
// alone. Has(value) answers as UpperIn(value, words) does.
template <std::size_t N>
class UpperWords {
  static_assert(N < 65536, "a word list for UPPER_IN is a short literal");

 public:
  constexpr explicit UpperWords(const char (&words)[N]) {
    std::size_t i = 0;
    while (i < N && words[i] != 0) {
      while (i < N && words[i] == ' ') ++i;
      std::size_t start = i;
      while (i < N && words[i] != 0 && words[i] != ' ') {
        m_text[i] = upper(words[i]);
        ++i;
      }
      if (i > start) {
        m_start[m_count] = static_cast<std::uint16_t>(start);
        m_len[m_count] = static_cast<std::uint16_t>(i - start);
        m_lengths |= std::uint64_t{1} << length_bit(i - start);
        ++m_count;
      }
    }
  }
  bool Has(const AnyParserValue& value) const {
    const char* t = value.text;
    std::size_t n = value.len;
    if (t == nullptr || n == 0 || (m_lengths >> length_bit(n) & 1) == 0) return false;
    char first = upper(t[0]);
    for (std::size_t w = 0; w < m_count; ++w) {
      if (m_len[w] != n || m_text[m_start[w]] != first) continue;
      const char* word = m_text + m_start[w];
      std::size_t k = 1;
      while (k < n && word[k] == upper(t[k])) ++k;
      if (k == n) return true;
    }
    return false;
  }

 private:
  static constexpr char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
  static constexpr unsigned int length_bit(std::size_t n) { return n < 63 ? static_cast<unsigned int>(n) : 63u; }

  char m_text[N] = {};
  // At most one word for every two bytes of the list (a word and its blank).
  std::uint16_t m_start[N / 2 + 1] = {};
  std::uint16_t m_len[N / 2 + 1] = {};
  std::size_t m_count = 0;
  std::uint64_t m_lengths = 0;
};
// The value's text followed by `tail` (a message text built from input, used as data).
GLRString TextPlus(const AnyParserValue& value, const char* tail);
// Message-table entry 28 followed directly by the expected names.
GLRString ExpectingText(const char* names);
// Keyword taken as a name: information note, token kind `kind`.
void KeywordName(AnyParser& p, AnyParserValue& value, unsigned int kind);


// ALTER SYSTEM ... SCOPE = word: the feature text "SCOPE = " and the word in capitals.
GLRString ScopeFeatureText(const AnyParserValue& word);

}  // namespace ora_act
}  // namespace ZK7NS

// ---- The macros the grammar fragments use ---------------------------------
#define ORA_VALS(...) \
  { __VA_ARGS__ }
#define ORA_P(v) (&(v))

// The guard: nothing below it runs while the thread explores or when the
// primary action code is not selected.
#define YYGUARD \
  if (yytrial) return 0

#define TMP_LIST ::ZK7NS::ora_act::LIST_KIND
#define TMP_LIST2 ::ZK7NS::ora_act::LIST2_KIND
#define ORA_PTRS_1(a) &(a)
#define ORA_PTRS_2(a, b) &(a), &(b)
#define ORA_PTRS_3(a, b, c) &(a), &(b), &(c)
#define ORA_PTRS_4(a, b, c, d) ORA_PTRS_3(a, b, c), &(d)
#define ORA_PTRS_5(a, b, c, d, e) ORA_PTRS_4(a, b, c, d), &(e)
#define ORA_PTRS_6(a, b, c, d, e, f) ORA_PTRS_5(a, b, c, d, e), &(f)
#define ORA_PTRS_7(a, b, c, d, e, f, g) ORA_PTRS_6(a, b, c, d, e, f), &(g)
#define ORA_PTRS_8(a, b, c, d, e, f, g, h) ORA_PTRS_7(a, b, c, d, e, f, g), &(h)
#define ORA_PTRS_9(a, b, c, d, e, f, g, h, i) ORA_PTRS_8(a, b, c, d, e, f, g, h), &(i)
#define ORA_PTRS_10(a, b, c, d, e, f, g, h, i, j) ORA_PTRS_9(a, b, c, d, e, f, g, h, i), &(j)
#define ORA_PTRS_11(a, b, c, d, e, f, g, h, i, j, k) ORA_PTRS_10(a, b, c, d, e, f, g, h, i, j), &(k)
#define ORA_PTRS_12(a, b, c, d, e, f, g, h, i, j, k, l) ORA_PTRS_11(a, b, c, d, e, f, g, h, i, j, k), &(l)
#define ORA_PTRS_13(a, b, c, d, e, f, g, h, i, j, k, l, m) ORA_PTRS_12(a, b, c, d, e, f, g, h, i, j, k, l), &(m)
#define ORA_PTRS_14(a, b, c, d, e, f, g, h, i, j, k, l, m, n) \
  ORA_PTRS_13(a, b, c, d, e, f, g, h, i, j, k, l, m), &(n)
#define ORA_PTRS_15(a, b, c, d, e, f, g, h, i, j, k, l, m, n, o) \
  ORA_PTRS_14(a, b, c, d, e, f, g, h, i, j, k, l, m, n), &(o)
#define ORA_PTRS_16(a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p) \
  ORA_PTRS_15(a, b, c, d, e, f, g, h, i, j, k, l, m, n, o), &(p)
#define ORA_PTRS_17(a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q) \
  ORA_PTRS_16(a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p), &(q)
#define ORA_PTRS_18(a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r) \
  ORA_PTRS_17(a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q), &(r)
#define ORA_NARG(...) ORA_NARG_(__VA_ARGS__, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0)
#define ORA_NARG_(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15, _16, _17, _18, N, ...) N
#define ORA_CAT2(a, b) ORA_CAT2_(a, b)
#define ORA_CAT2_(a, b) a##b
#define ORA_PTRS(...) ORA_CAT2(ORA_PTRS_, ORA_NARG(__VA_ARGS__))(__VA_ARGS__)

// BUILD(target, K, v1, ... v18): node K from the values, into target.
// One to three values take the fixed forms, more the list.
#define BUILD(target, kind, ...) \
  ORA_CAT2(ORA_BUILD_, ORA_NARG(__VA_ARGS__))(this->GetCurrentChunk(), (target), (kind), __VA_ARGS__)
#define ORA_BUILD_1(c, t, k, a) ::ZK7NS::ora_act::Build1((c), t, k, (a))
#define ORA_BUILD_2(c, t, k, a, b) ::ZK7NS::ora_act::Build2((c), t, k, (a), (b))
#define ORA_BUILD_3(c, t, k, a, b, d) ::ZK7NS::ora_act::Build3((c), t, k, (a), (b), (d))
#define ORA_BUILD_L(c, t, k, ...) ::ZK7NS::ora_act::Build((c), t, k, {ORA_PTRS(__VA_ARGS__)})
#define ORA_BUILD_4 ORA_BUILD_L
#define ORA_BUILD_5 ORA_BUILD_L
#define ORA_BUILD_6 ORA_BUILD_L
#define ORA_BUILD_7 ORA_BUILD_L
#define ORA_BUILD_8 ORA_BUILD_L
#define ORA_BUILD_9 ORA_BUILD_L
#define ORA_BUILD_10 ORA_BUILD_L
#define ORA_BUILD_11 ORA_BUILD_L
#define ORA_BUILD_12 ORA_BUILD_L
#define ORA_BUILD_13 ORA_BUILD_L
#define ORA_BUILD_14 ORA_BUILD_L
#define ORA_BUILD_15 ORA_BUILD_L
#define ORA_BUILD_16 ORA_BUILD_L
#define ORA_BUILD_17 ORA_BUILD_L
#define ORA_BUILD_18 ORA_BUILD_L
// WRAP(v, K): v becomes a node K holding v.
#define WRAP(v, kind) BUILD((v), (kind), (v))
// APPEND(list, v1, ... v18): appends to the node of list (a list's separator
// and item). One to three values take the fixed forms, more the list.
#define APPEND(target, ...) \
  ORA_CAT2(ORA_APPEND_, ORA_NARG(__VA_ARGS__))(this->GetCurrentChunk(), (target), __VA_ARGS__)
#define ORA_APPEND_1(c, t, a) ::ZK7NS::ora_act::Append1((c), t, (a))
#define ORA_APPEND_2(c, t, a, b) ::ZK7NS::ora_act::Append2((c), t, (a), (b))
#define ORA_APPEND_3(c, t, a, b, d) ::ZK7NS::ora_act::Append3((c), t, (a), (b), (d))
#define ORA_APPEND_L(c, t, ...) ::ZK7NS::ora_act::Add((c), t, {ORA_PTRS(__VA_ARGS__)})
#define ORA_APPEND_4 ORA_APPEND_L
#define ORA_APPEND_5 ORA_APPEND_L
#define ORA_APPEND_6 ORA_APPEND_L
#define ORA_APPEND_7 ORA_APPEND_L
#define ORA_APPEND_8 ORA_APPEND_L
#define ORA_APPEND_9 ORA_APPEND_L
#define ORA_APPEND_10 ORA_APPEND_L
#define ORA_APPEND_11 ORA_APPEND_L
#define ORA_APPEND_12 ORA_APPEND_L
#define ORA_APPEND_13 ORA_APPEND_L
#define ORA_APPEND_14 ORA_APPEND_L
#define ORA_APPEND_15 ORA_APPEND_L
#define ORA_APPEND_16 ORA_APPEND_L
#define ORA_APPEND_17 ORA_APPEND_L
#define ORA_APPEND_18 ORA_APPEND_L
#define ADD_BEFORE(target, v) ::ZK7NS::ora_act::AddBefore(this->GetCurrentChunk(), (target), (v))
#define RENAME(v, kind) ::ZK7NS::ora_act::Rename((v), (kind))
#define RENAME_KEYWORDS(v) ::ZK7NS::ora_act::RenameKeywordsToKeywordIdentifier(v)

// Version notes.
#define SUPPORTED(v, ver, text) ::ZK7NS::ora_act::AddVersion(this->GetCurrentChunk(), (v), "", (ver), "", "", (text))
#define SUPPORTED_RANGE(v, ver, a, b, text) ::ZK7NS::ora_act::AddVersion(this->GetCurrentChunk(), (v), "", (ver), "", "", (text), &(a), &(b))
#define UNDOCUMENTED(v, ver, text) ::ZK7NS::ora_act::AddVersion(this->GetCurrentChunk(), (v), (ver), "", "", "", (text))
#define UNDOCUMENTED_RANGE(v, ver, a, b, text) \
  ::ZK7NS::ora_act::AddVersion(this->GetCurrentChunk(), (v), (ver), "", "", "", (text), &(a), &(b))
#define DEPRECATED(v, ver, hint, text) ::ZK7NS::ora_act::AddVersion(this->GetCurrentChunk(), (v), "", "0", (ver), (hint), (text))
#define VERSION(v, undoc, supp, depr, hint, text) \
  ::ZK7NS::ora_act::AddVersion(this->GetCurrentChunk(), (v), (undoc), (supp), (depr), (hint), (text))

// Categories.
#define CAT(v, cat_kind, value) ::ZK7NS::ora_act::AddCat(this->GetCurrentChunk(), (v), (cat_kind), (value))
// The kind's own macros name it at the call site: no test of the kind.
#define ORA_CAT_OF(v, cat_kind, value) ::ZK7NS::ora_act::AddCatOf<cat_kind>(this->GetCurrentChunk(), (v), (value))
#define NODE_CAT(v, value) ORA_CAT_OF((v), ::ZK7NS::ora_act::CAT_ASSIGN_LIST, (value))
#define CONSTRAINT_CAT(v, value) ORA_CAT_OF((v), ::ZK7NS::ora_act::CAT_CONSTRAINT, (value))
#define DATATYPE_CAT(v, value) ORA_CAT_OF((v), ::ZK7NS::ora_act::CAT_DATATYPE, (value))
#define EXPR_CAT(v, value) ORA_CAT_OF((v), ::ZK7NS::ora_act::CAT_EXPR, (value))
#define REFACTION_CAT(v, value) ORA_CAT_OF((v), ::ZK7NS::ora_act::CAT_REFACTION, (value))
#define NOT_BIT ::ZK7NS::ora_act::CAT_NOT_BIT

// Deferred AST checks and duplicate-clause records.
#define CHECK_EVENT(v, event) ::ZK7NS::ora_act::AddCheckEvent(this->GetCurrentChunk(), (v), (event))
#define USEQ(v, member, domain) ::ZK7NS::ora_act::AddUSeq(this->GetCurrentChunk(), (v), (member), (domain))
#define USEQ_DOMAIN(v, group) ::ZK7NS::ora_act::SetUSeqDomainFor(this->GetCurrentChunk(), (v), (group))

// Messages.
#define SEV_ERROR ::ZK7NS::ora_act::SEV_ERROR
#define SEV_WARNING ::ZK7NS::ora_act::SEV_WARNING
#define SEV_INFO ::ZK7NS::ora_act::SEV_INFO
#define SEV_TEST ::ZK7NS::ora_act::SEV_TEST
#define EXPLORING ::ZK7NS::ora_act::Exploring(*this)
// MESSAGE(at, severity, text): text is a GLRString or C string used as data,
// made only when the message is issued (not while exploring).
#define MESSAGE(at, sev, text)                                                                            \
  do {                                                                                                    \
    int ora_rc_ = ::ZK7NS::ora_act::Exploring(*this)                                                    \
                      ? ::ZK7NS::ora_act::ExploringMessage(*this, (sev))                                  \
                      : ::ZK7NS::ora_act::Message(*this, (at), (sev), ::ZK7NS::GLRString(text));        \
    if (ora_rc_ != 0) return ora_rc_;                                                                     \
  } while (0)
// NAME_MESSAGE(at, severity, name, tail): "NAME" + tail, see NameMessage.
#define NAME_MESSAGE(at, sev, name, tail)                                              \
  do {                                                                                 \
    int ora_rc_ = ::ZK7NS::ora_act::NameMessage(*this, (at), (sev), (name), (tail)); \
    if (ora_rc_ != 0) return ora_rc_;                                                  \
  } while (0)
#define MESSAGE_FROM(at, sev, text, source)                                                              \
  do {                                                                                                   \
    int ora_rc_ = ::ZK7NS::ora_act::Exploring(*this)                                                   \
                      ? ::ZK7NS::ora_act::ExploringMessage(*this, (sev))                                 \
                      : ::ZK7NS::ora_act::Message(*this, (at), (sev), ::ZK7NS::GLRString(text), (source)); \
    if (ora_rc_ != 0) return ora_rc_;                                                                    \
  } while (0)
// Reserved-use check: when cond holds, a message (or -93 while exploring with other threads).
#define RESERVED_USE(cond, at, sev, text) \
  do {                                    \
    if (cond) MESSAGE((at), (sev), (text)); \
  } while (0)
// Keyword used as a name: information note and identifier kind.
#define KEYWORD_NAME(v) ::ZK7NS::ora_act::KeywordName(*this, (v), ::ZK7NS::RPT_Identifier_)
#define KEYWORD_NAME_AS(v, kind) ::ZK7NS::ora_act::KeywordName(*this, (v), (kind))
// Message-table entry 28 "Expecting: {etl}" as a generated text prefix (no list there).
#define EXPECTING_TEXT(names) ::ZK7NS::ora_act::ExpectingText(names)

#define UPPER_IS(v, word) ::ZK7NS::ora_act::UpperIs((v), (word))
// UPPER_IN(v, "A B C"): the list (a literal) as a table made at compile time.
#define UPPER_IN(v, words)                                                                 \
  ([](const ::ZK7NS::AnyParserValue& ora_v_) {                                           \
    static constexpr ::ZK7NS::ora_act::UpperWords<sizeof(words)> ora_words_(words);      \
    return ora_words_.Has(ora_v_);                                                       \
  }(v))
#define TEXT_PLUS(v, tail) ::ZK7NS::ora_act::TextPlus((v), (tail))

// Language-extension checks on the value's node (nothing for an empty
// value): an error when the chunk's extension bits rule the construct out.
#define NOT_SQL_AZURE(v) (v).IsNotSqlAzure()
#define SQL_AZURE_ONLY(v) (v).IsSqlAzureOnly()
#define ODBC_ONLY(v) (v).IsODBC()

// Chunk root and chunk settings.
#define SET_ROOT(v) ::ZK7NS::ora_act::SetRoot(this->GetCurrentChunk(), (v))
#define SET_EMBEDDED_START_AS_COMMENT(on) \
  do {                                    \
    if (this->GetCurrentChunk() != nullptr) this->GetCurrentChunk()->m_embedded_start_as_comment = (on); \
  } while (0)

// Lexer control and engine state.
#define PUSH_LANG(bits, name) this->PushLang((bits), (name))
#define POP_LANG(name) this->PopLang(name)
#define FREE_TEXT(mode) this->SetFreeTextMode(mode)
#define CONFLICT_TICKET() this->AssignNextConflictTicket()
#define AT_END (this->AtEnd())
#define THREADS (this->GetThreadCount())

// Result codes.
#define DIE return ::ZK7NS::GLR_KILL_THREAD
#define DIE_IF_OTHERS return ::ZK7NS::GLR_KILL_THREAD_IF_OTHERS
#define ONLY_ME return ::ZK7NS::GLR_KEEP_ONLY_THREAD
#define ACCEPT_NOW return ::ZK7NS::GLR_ACCEPT
#define STOP_PARSE return ::ZK7NS::GLR_HARD_ABORT

// Value tests.
#define ID(v) ::ZK7NS::ora_act::Id(v)
#define IS_EMPTY(v) (ID(v) == ::ZK7NS::ora_act::EMPTY_KIND)
#define CHILD_COUNT(v) ::ZK7NS::ora_act::ChildCount(v)
#define HAS_CHILD(v, kind) ::ZK7NS::ora_act::HasChild((v), (kind))
#define HAS_SUBCHILD(v, kind) ::ZK7NS::ora_act::HasSubChild((v), (kind))
#define HAS_CHILD_AT(v, pos, kind) ::ZK7NS::ora_act::HasChildAt((v), (pos), (kind))
#define HAS_CAT(v, cat_kind, code) ::ZK7NS::ora_act::HasCat(this->GetCurrentChunk(), (v), (cat_kind), (code))
#define HAS_VALUE_CI(v, text) ::ZK7NS::ora_act::HasValueCI((v), (text))
#define TEXT(v) ::ZK7NS::ora_act::Text(v)

// ---- Expression helpers (names, literals and expression levels) ----------
namespace ZK7NS {
namespace ora_act {
// Name code of the value's expression category; 32 when it has none (or one
// of another kind).
unsigned int ExprCode(const AnyParserValue& value);
// The first token of the value's node has the kind `kind`.
bool FirstTokenIs(const AnyParserValue& value, unsigned int kind);
// `prefix` followed by the value's text (a message built from input, as data).
GLRString PrefixText(const char* prefix, const AnyParserValue& value);
}  // namespace ora_act
}  // namespace ZK7NS
#define EXPR_CODE(v) ::ZK7NS::ora_act::ExprCode(v)
#define FIRST_TOKEN_IS(v, kind) ::ZK7NS::ora_act::FirstTokenIs((v), (kind))
#define PREFIX_TEXT(prefix, v) ::ZK7NS::ora_act::PrefixText((prefix), (v))

// ---- ALTER TABLE partition operations: the version note of the index
// maintenance clause that ends an operation (nothing when it is absent).
#define APART_INDEX_NOTE(v)                                                      \
  do {                                                                           \
    if (ID(v) == ::ZK7NS::RPN_UpdateGlobalIndexClause)                           \
      SUPPORTED((v), "9.0.1", "UPDATE|INVALIDATE GLOBAL INDEXES");              \
    else if (!IS_EMPTY(v))                                                       \
      SUPPORTED((v), "10.1.0", "UPDATE INDEXES Clause");                        \
  } while (0)


// ---- PL/SQL declarations, pragmas and index-by types ----------------------
namespace ZK7NS {
namespace ora_act {
// The value's rebuilt text in capitals (the type of an INDEX BY clause).
GLRString UpperText(const AnyParserValue& value);
// The value's text without its quotes, lower-cased, is one of the
// blank-separated `words` (the second argument of PRAGMA INLINE).
bool UnquotedLowerIn(const AnyParserValue& value, const char* words);
// A variable declaration node ends with an initial value: a default, or a
// lone NULL constraint (a RANGE constraint is no initial value).
bool EndsWithInitClause(const AnyParserValue& value);
// Number of direct children of the value's node with this kind.
unsigned int CountChildren(const AnyParserValue& value, unsigned int kind);
}  // namespace ora_act
}  // namespace ZK7NS

#endif
