// Token-stream SQL comparison: two stretches of a chunk's tokens are the same
// SQL when their tokens match pair by pair, whatever the layout between them;
// letter case of keywords and plain names, operators written as one token or
// as several, and (on request) comments and their layout are set aside.
#include <cstring>

#include "analysis/sql_compare.h"
#include "model/chunk.h"
#include "model/kind_names_enum.h"
#include "model/node.h"
#include "model/piece.h"
#include "model/token.h"

namespace ZK7NS {

namespace {

using ZK7NSRK::String;

// Two cursors walk the token stretches in step, and the kinds of each pair pick the test that
// decides whether the pair matches. When one side spells an operator in parts, its cursor moves
// over those parts before the walk goes on. A mismatch ends the walk and is reported through the
// diff tokens and kinds. The chunk and node comparisons only supply the ends of the stretches. The
// piece comparison first cuts trailing comments and semicolons off each statement, compares what
// is left, and then judges the cut tokens separately.
bool is_comment(const Token* t) { return t->m_id >= 10007 && t->m_id <= 10032; }
bool is_literal(unsigned int k) { return k >= 10050 && k <= 10059; }
bool is_identifier(unsigned int k) { return k >= 10062 && k <= 10073; }
bool is_keyword(unsigned int k) { return k >= 20001 && k <= 39999; }
bool is_comment_kind(unsigned int k) { return k >= 10007 && k <= 10032; }
constexpr unsigned int kNotSign = 0xFFFFFFFFu;  // stands for the kinds 170 and 172 in the forms

// Lets one table row cover both kinds, so the forms need no duplicate rows for them.
bool kind_is(unsigned int k, unsigned int want) {
  return want == kNotSign ? (k == 170 || k == 172) : k == want;
}

String text_of(const Token* t) { return String(t->m_text, t->m_textlen); }

bool bytes_equal(const Token* a, const Token* b) {
  return a->m_textlen == b->m_textlen && (a->m_textlen == 0 || memcmp(a->m_text, b->m_text, a->m_textlen) == 0);
}

// Folds only the ASCII letters a to z, so 's' (115) becomes 'S' (83); bytes outside that range
// must be identical. Folding never changes the length, which is why unequal lengths can be
// rejected first.
bool ci_equal(const Token* a, const Token* b) {
  if (a->m_textlen != b->m_textlen) return false;
  for (unsigned long i = 0; i < a->m_textlen; ++i) {
    unsigned char x = static_cast<unsigned char>(a->m_text[i]), y = static_cast<unsigned char>(b->m_text[i]);
    if (x >= 'a' && x <= 'z') x = static_cast<unsigned char>(x - 32);
    if (y >= 'a' && y <= 'z') y = static_cast<unsigned char>(y - 32);
    if (x != y) return false;
  }
  return true;
}

// One operator written as one token or as consecutive tokens.
struct SplitForm {
  unsigned int single;
  // Only the first count entries are read; the 0 in a two-part form is padding.
  unsigned int parts[3];
  unsigned int count;
};
// Rows with the same single kind must differ in their first part, because match_split settles on
// the first row that fits the opening token and never tries a later one.
const SplitForm kSplitForms[] = {
    {RPT_ColonColon, {RPT_Colon, RPT_Colon, 0}, 2},
    {RPT_NotEqual, {RPT_ExclamationMark, RPT_Equal, 0}, 2},
    {RPT_NotEqual, {RPT_Caret, RPT_Equal, 0}, 2},
    {RPT_NotEqual, {RPT_Tilde, RPT_Equal, 0}, 2},
    {RPT_NotEqual, {RPT_LessThan, RPT_GreaterThan, 0}, 2},
    {RPT_NotEqual, {kNotSign, RPT_Equal, 0}, 2},
    {RPT_LessThanOrEqual, {RPT_ExclamationMark, RPT_GreaterThan, 0}, 2},
    {RPT_LessThanOrEqual, {RPT_Caret, RPT_GreaterThan, 0}, 2},
    {RPT_LessThanOrEqual, {RPT_LessThan, RPT_Equal, 0}, 2},
    {RPT_LessThanOrEqual, {kNotSign, RPT_GreaterThan, 0}, 2},
    {RPT_GreaterThanOrEqual, {RPT_ExclamationMark, RPT_LessThan, 0}, 2},
    {RPT_GreaterThanOrEqual, {RPT_Caret, RPT_LessThan, 0}, 2},
    {RPT_GreaterThanOrEqual, {RPT_GreaterThan, RPT_Equal, 0}, 2},
    {RPT_GreaterThanOrEqual, {kNotSign, RPT_LessThan, 0}, 2},
    {RPT_OuterJoin, {RPT_LeftParen, RPT_PlusSign, RPT_RightParen}, 3},
};

// The outcome of matching a split form against the tokens from `t` on.
enum SplitOutcome { SPLIT_NONE, SPLIT_MATCHED, SPLIT_FAILED };

// Tries the forms of `single` starting at `t` (not beyond `last`). On a
// match `t` moves to the form's last token; after a failure past the first
// token `failed` is the token at which it failed.
SplitOutcome match_split(unsigned int single, const Token*& t, const Token* last, const Token*& failed) {
  // The cursor t is written only after a whole form has matched. For RPT_OuterJoin with t on "(",
  // the loop reads "+" and ")" and leaves t on ")", so the caller's next step starts behind the
  // operator.
  for (const SplitForm& f : kSplitForms) {
    if (f.single != single || !kind_is(t->m_id, f.parts[0])) continue;
    const Token* cur = t;
    unsigned int i = 1;
    for (; i < f.count; ++i) {
      // The stretch ends inside the form. There is no offending token to point at, so the form's
      // opening token is reported.
      if (cur == last || cur->GetNextToken() == nullptr) {
        failed = t;
        return SPLIT_FAILED;
      }
      cur = cur->GetNextToken();
      if (!kind_is(cur->m_id, f.parts[i])) break;
    }
    // A part that did not fit left the loop early with i below count, so equality here means that
    // each part was found.
    if (i == f.count) {
      t = cur;
      return SPLIT_MATCHED;
    }
    failed = cur;
    return SPLIT_FAILED;
  }
  // No form of this operator opens with the token at t, which is different from a form that began
  // and broke off: the caller may still try the other direction.
  return SPLIT_NONE;
}

// Moves past tokens with empty text and, under option 1, comments; never
// beyond `last`.
const Token* skip_filler(const Token* t, const Token* last, unsigned int options) {
  // Tokens with empty text are skipped whatever the options are. The walk halts on last even if
  // that token is itself filler, so the result stays inside the stretch but may still be a
  // comment.
  while (t != last && t->GetNextToken() != nullptr &&
         (t->m_textlen == 0 || ((options & SQLCMP_IGNORE_COMMENTS) != 0 && is_comment(t))))
    t = t->GetNextToken();
  return t;
}

// The first non-comment token from `t` to `last`, or null.
const Token* first_non_comment(const Token* t, const Token* last) {
  // The token is tested before the end check, so last itself is examined too. A null start gives
  // null.
  for (; t != nullptr; t = t->GetNextToken()) {
    if (!is_comment(t)) return t;
    if (t == last) break;
  }
  return nullptr;
}

bool is_white(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool is_blank_or_tab(char c) { return c == ' ' || c == '\t'; }

// Both CR LF and a lone CR become one line feed, so "a\r\nb\rc" turns into "a\nb\nc". The loose
// comment comparison relies on this, as it treats only '\n' as a line break. The output is never
// longer than the input, so the reserved size is enough.
String normalised_line_ends(const String& text) {
  String out;
  out.ReserveMemory(text.length());
  const char* s = text;
  unsigned long n = text.length();
  for (unsigned long i = 0; i < n; ++i) {
    if (s[i] == '\r') {
      out += "\n";
      if (i + 1 < n && s[i + 1] == '\n') ++i;
    } else {
      out.add_string(s + i, 1);
    }
  }
  return out;
}

// Under option 2: a run of blanks and tabs reads as its last character, or
// vanishes when a line feed follows it.
unsigned long reduce_run(const char* s, unsigned long i, unsigned long n) {
  // Returns the index to read next. In "a \t b" the run covers indexes 1 to 3 and the result is 3;
  // were a line feed at index 4, the result would be 4. The bound n keeps the result below n
  // whenever i is.
  if (i >= n || !is_blank_or_tab(s[i])) return i;
  unsigned long j = i;
  while (j + 1 < n && is_blank_or_tab(s[j + 1])) ++j;
  if (j + 1 < n && s[j + 1] == '\n') return j + 1;
  return j;
}

bool loose_comment_equal(const String& a, const String& b) {
  const char* s1 = a;
  const char* s2 = b;
  unsigned long b1 = 0, b2 = 0, e1 = a.length(), e2 = b.length();
  char marker = e1 > 0 ? s1[0] : 0;
  unsigned long head = marker == '/' ? 2 : marker == '-' ? 2 : marker == '#' ? 1 : 0;
  unsigned long tail = marker == '/' ? 2 : 0;
  b1 = head < e1 ? head : e1;
  b2 = head < e2 ? head : e2;
  e1 = e1 >= b1 + tail ? e1 - tail : b1;
  e2 = e2 >= b2 + tail ? e2 - tail : b2;
  while (e1 > b1 && (is_blank_or_tab(s1[e1 - 1]) || s1[e1 - 1] == '\n')) --e1;
  while (e2 > b2 && (is_blank_or_tab(s2[e2 - 1]) || s2[e2 - 1] == '\n')) --e2;
  while (b1 < e1 && is_white(s1[b1])) ++b1;
  while (b2 < e2 && is_white(s2[b2])) ++b2;
  unsigned long i = b1, j = b2;
  while (i < e1 && j < e2) {
    i = reduce_run(s1, i, e1);
    j = reduce_run(s2, j, e2);
    char c1 = s1[i], c2 = s2[j];
    // A tab may stand against a blank, since a reduced run is represented by whichever of the two
    // came last.
    if (c1 != c2 && !(is_blank_or_tab(c1) && is_blank_or_tab(c2))) return false;
    ++i;
    ++j;
    // Indentation after a line break is dropped on both sides. As reduce_run already drops blanks
    // before the break, only the break itself has to agree.
    if (c1 == '\n') {
      while (i < e1 && is_blank_or_tab(s1[i])) ++i;
      while (j < e2 && is_blank_or_tab(s2[j])) ++j;
    }
  }
  // Leftover characters on either side mean that one body is just the beginning of the other.
  return i >= e1 && j >= e2;
}

bool loose_cc_equal(const String& a, const String& b) {
  const char* s1 = a;
  const char* s2 = b;
  unsigned long n1 = a.length(), n2 = b.length(), i = 0, j = 0;
  // After each step both indexes move to the last character of any white-space run, so "$x \n y"
  // equals "$x y". A run still needs some white space opposite it: "$x y" and "$xy" differ.
  while (i < n1 && j < n2) {
    if (s1[i] != s2[j] && !(is_white(s1[i]) && is_white(s2[j]))) return false;
    ++i;
    ++j;
    while (i + 1 < n1 && is_white(s1[i]) && is_white(s1[i + 1])) ++i;
    while (j + 1 < n2 && is_white(s2[j]) && is_white(s2[j + 1])) ++j;
  }
  return i >= n1 && j >= n2;
}

}  // namespace

bool Chunk::comment_compare(String text1, String text2, unsigned int options) {
  text1 = normalised_line_ends(text1);
  text2 = normalised_line_ends(text2);
  const char* s1 = text1;
  const char* s2 = text2;
  // A text starting with '$' never equals one that does not. Such texts obey only the "$" layout
  // option, and the comment layout option has no effect on them.
  if (s1[0] == '$' || s2[0] == '$') {
    if (s1[0] != s2[0]) return false;
    if ((options & SQLCMP_LOOSE_CC_LAYOUT) != 0) return loose_cc_equal(text1, text2);
    return text1 == text2;
  }
  if ((options & SQLCMP_LOOSE_COMMENT_LAYOUT) != 0) return loose_comment_equal(text1, text2);
  return text1 == text2;
}

// A false result does not promise diff tokens: they stay null when one stretch is absent and
// comments count, or when a name and a keyword differ in spelling. Callers have to accept null
// there.
bool Chunk::sql_compare(const Token* first1, const Token* last1, const Token* first2, const Token* last2,
                        unsigned int options, const Token*& diff1, const Token*& diff2, int& kind1, int& kind2) {
  diff1 = diff2 = nullptr;
  kind1 = kind2 = 0;
  bool ignore = (options & SQLCMP_IGNORE_COMMENTS) != 0;
  if (first1 == nullptr && first2 == nullptr) return true;
  if (first1 == nullptr || first2 == nullptr) {
    if (!ignore) return false;
    // An absent stretch can equal a present one only if the latter holds nothing but comments, so
    // the first other token becomes the difference. The absent side keeps a null token and kind 0.
    const Token* bad = first1 != nullptr ? first_non_comment(first1, last1) : first_non_comment(first2, last2);
    if (bad == nullptr) return true;
    (first1 != nullptr ? diff1 : diff2) = bad;
    (first1 != nullptr ? kind1 : kind2) = static_cast<int>(bad->m_id);
    return false;
  }
  const Token* t1 = first1;
  const Token* t2 = first2;
  if (ignore) {
    t1 = skip_filler(t1, last1, options);
    t2 = skip_filler(t2, last2, options);
  }
  for (;;) {
    unsigned int k1 = t1->m_id, k2 = t2->m_id;
    // Stored before the pair is tested, so that the returns on a mismatch below already carry the
    // right kinds.
    kind1 = static_cast<int>(k1);
    kind2 = static_cast<int>(k2);
    bool ok;
    if (k1 == k2) {
      // Literals, and names containing a quote character or '[', must agree byte for byte, while
      // the remaining kinds apart from comments ignore ASCII case. Plain Foo equals foo, but "Foo"
      // in double quotes differs from "foo" in double quotes.
      if (is_literal(k1))
        ok = bytes_equal(t1, t2);
      else if (is_comment_kind(k1))
        ok = ignore || comment_compare(text_of(t1), text_of(t2), options);
      else if (is_identifier(k1))
        ok = memchr(t1->m_text, '`', t1->m_textlen) || memchr(t1->m_text, '\'', t1->m_textlen) ||
                     memchr(t1->m_text, '"', t1->m_textlen) || memchr(t1->m_text, '[', t1->m_textlen)
                 ? bytes_equal(t1, t2)
                 : ci_equal(t1, t2);
      else
        ok = ci_equal(t1, t2);
    } else if (is_comment_kind(k1) && is_comment_kind(k2)) {
      // Comments of different kinds are still judged by their text, not rejected for their kind.
      ok = ignore || comment_compare(text_of(t1), text_of(t2), options);
    } else if ((is_identifier(k1) && is_keyword(k2)) || (is_keyword(k1) && is_identifier(k2))) {
      // The same word may be classed as a name on one side and as a keyword on the other, so the
      // spelling decides, without regard to case.
      if (!ci_equal(t1, t2)) return false;
      ok = true;
    } else {
      const Token* failed = nullptr;
      // First assumes that the second text holds the single token and the first text its parts,
      // then the reverse. For "!" "=" against RPT_NotEqual, t1 ends on "=" while t2 stays put. One
      // side must hold the single token; two different split spellings do not match each other.
      SplitOutcome o = match_split(k2, t1, last1, failed);
      bool split_first = true;
      if (o == SPLIT_NONE) {
        o = match_split(k1, t2, last2, failed);
        split_first = false;
      }
      if (o == SPLIT_FAILED) {
        // The side with the parts reports where its form broke off, the other side its single
        // token.
        diff1 = split_first ? failed : t1;
        diff2 = split_first ? t2 : failed;
        return false;
      }
      ok = o == SPLIT_MATCHED;
    }
    if (!ok) {
      diff1 = t1;
      diff2 = t2;
      return false;
    }
    if (t1 != last1 && t2 != last2 && t1->GetNextToken() != nullptr && t2->GetNextToken() != nullptr) {
      t1 = t1->GetNextToken();
      t2 = t2->GetNextToken();
      t1 = skip_filler(t1, last1, options);
      t2 = skip_filler(t2, last2, options);
      continue;
    }
    // At least one side is exhausted here. A missing next token counts as an end just as reaching
    // last does.
    bool end1 = t1 == last1 || t1->GetNextToken() == nullptr;
    bool end2 = t2 == last2 || t2->GetNextToken() == nullptr;
    if (!ignore) {
      if (end1 && end2) break;
      diff1 = t1;
      diff2 = t2;
      return false;
    }
    if (end1 && end2) break;
    // Exactly one side has tokens left. They do no harm if they are all comments; otherwise the
    // first other token is the difference, set against the final token of the finished side.
    const Token* rest = end1 ? first_non_comment(t2->GetNextToken(), last2) : first_non_comment(t1->GetNextToken(), last1);
    if (rest == nullptr) break;
    diff1 = end1 ? t1 : rest;
    diff2 = end1 ? rest : t2;
    // The kinds still describe the last pair that matched, so they are taken again from the
    // reported tokens.
    kind1 = static_cast<int>(diff1->m_id);
    kind2 = static_cast<int>(diff2->m_id);
    return false;
  }
  diff1 = diff2 = nullptr;
  kind1 = kind2 = 0;
  return true;
}

bool Chunk::sql_compare_chunks(const Chunk* a, const Chunk* b, unsigned int options, const Token*& diff1,
                               const Token*& diff2, int& kind1, int& kind2) {
  return sql_compare(a->m_tokens.GetFirst(), a->m_tokens.GetLast(), b->m_tokens.GetFirst(), b->m_tokens.GetLast(),
                     options, diff1, diff2, kind1, kind2);
}

// Byte equality is required here; the two layout options play no part for pieces that are
// comments.
bool Chunk::sql_compare_comment_pieces(const Token* a, const Token* b, unsigned int options) {
  if ((options & SQLCMP_IGNORE_COMMENTS) != 0) return true;
  return a != nullptr && b != nullptr && bytes_equal(a, b);
}

bool Chunk::sql_compare_snippet_nodes(const Node* a, const Node* b, unsigned int options) {
  const Token* d1;
  const Token* d2;
  int k1, k2;
  return sql_compare(a->GetFirstToken(), a->GetLastToken(), b->GetFirstToken(), b->GetLastToken(), options, d1, d2, k1,
                     k2);
}

namespace {

bool is_comment_piece(const Piece* p) {
  return p->m_stmt == nullptr && p->m_firsttoken != nullptr && is_comment(p->m_firsttoken);
}

// A statement piece's stretch without its trailing comments and semicolons.
struct PieceStretch {
  const Token* first;
  const Token* last;
  const Token* dropped_first;  // the first dropped token, null when none
  const Token* dropped_last;
};

PieceStretch stretch_of(const Piece* p) {
  PieceStretch s{nullptr, nullptr, nullptr, nullptr};
  s.first = p->m_stmt != nullptr ? p->m_stmt->GetFirstToken() : nullptr;
  const Token* last = p->m_lasttoken;
  // The token before the statement bounds the backward walk, so trimming cannot run into whatever
  // precedes the statement.
  const Token* stop = s.first != nullptr ? s.first->GetPrevToken() : nullptr;
  while (last != nullptr && last != stop && (is_comment(last) || last->m_id == RPT_Semicolon)) {
    // The walk goes backwards: the first token dropped is the last in text order and is stored
    // once, while dropped_first is overwritten until it holds the earliest.
    if (s.dropped_last == nullptr) s.dropped_last = last;
    s.dropped_first = last;
    last = last->GetPrevToken();
  }
  if (last == stop) last = nullptr;
  s.last = last;
  // When nothing remains, both ends become null, the form in which sql_compare expects an absent
  // stretch.
  if (s.last == nullptr) s.first = nullptr;
  return s;
}

// The dropped tokens as text: each comment as its byte length and text;
// semicolons left out.
String dropped_text(const PieceStretch& s) {
  String out;
  for (const Token* t = s.dropped_first; t != nullptr; t = t->GetNextToken()) {
    if (is_comment(t)) {
      // The length prefix keeps comment boundaries visible: "--a" and "--b" give "3--a3--b",
      // whereas a single "--a--b" gives "6--a--b".
      out.printf("%lu", static_cast<unsigned long>(t->m_textlen));
      out.add_string(t->m_text, t->m_textlen);
    }
    if (t == s.dropped_last) break;
  }
  return out;
}

bool only_semicolons(const PieceStretch& s) {
  for (const Token* t = s.dropped_first; t != nullptr; t = t->GetNextToken()) {
    if (t->m_id != RPT_Semicolon) return false;
    if (t == s.dropped_last) break;
  }
  return true;
}

}  // namespace

bool Chunk::sql_compare_pieces(const Piece* a, const Piece* b, unsigned int options) {
  if (a == nullptr || b == nullptr) return false;
  if (is_comment_piece(a))
    return is_comment_piece(b) && sql_compare_comment_pieces(a->m_firsttoken, b->m_firsttoken, options);
  // A comment piece and a statement piece differ even when comments are ignored.
  if (is_comment_piece(b)) return false;
  PieceStretch sa = stretch_of(a), sb = stretch_of(b);
  const Token* d1;
  const Token* d2;
  int k1, k2;
  if (!sql_compare(sa.first, sa.last, sb.first, sb.last, options, d1, d2, k1, k2)) return false;
  // The dropped tokens are only comments and semicolons, so with comments ignored they cannot
  // matter.
  if ((options & SQLCMP_IGNORE_COMMENTS) != 0) return true;
  bool da = sa.dropped_first != nullptr, db = sb.dropped_first != nullptr;
  if (!da && !db) return true;
  if (da && db) return dropped_text(sa) == dropped_text(sb);
  // Only one side dropped something. A bare semicolon is forgiven, a comment is not: "a;" equals
  // "a", but "a -- x" does not.
  return only_semicolons(da ? sa : sb);
}

}  // namespace ZK7NS
