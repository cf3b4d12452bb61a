// The layout engine's own check (see the header). The lexers of the dialects
// end a token at any blank or line end, and their look-ahead for keywords and
// casts skips blanks, line ends and comments; they read the characters around
// a token only in a few places: a line comment ends at its line end, a "--"
// opens a comment only after a line end (MySQL), "@" starts an embedded
// command at a line start (Oracle) or reads the character after it
// (PostgreSQL), a "." or "_" reads the character before it, a string
// continues over a line end into the next string (PostgreSQL), and a
// substitution variable takes a "." that follows it (Oracle). So when the
// output holds the same tokens with the same texts, and every gap between two
// tokens that the layout changed is whitespace for whitespace away from those
// places, or one of a few joins that never make a token longer, the cut and
// deep parse of the output yield the tokens of the input: the comparison
// needs not run.
#include "formatter/layout_check.h"

#include <cstring>

#include "model/chunk.h"
#include "model/chunklist.h"
#include "model/shell.h"
#include "model/token.h"

namespace ZK7NS {

namespace {

bool is_comment(const Token* t) { return t->m_id >= RPT_ANY_COMMENT_FIRST && t->m_id <= RPT_ANY_COMMENT_LAST; }

bool is_white(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool is_line_end(char c) { return c == '\n' || c == '\r'; }
bool name_char(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$' ||
         c == '#';
}
bool is_quote(char c) { return c == '\'' || c == '"' || c == '`'; }

bool has_any(const char* s, std::size_t n, const char* set) {
  for (std::size_t i = 0; i < n; ++i)
    for (const char* c = set; *c != 0; ++c)
      if (s[i] == *c) return true;
  return false;
}

bool plain_word(const Token* t) {
  int cat = t->GetCat();
  return (cat == TOKCAT_KEYWORD || cat == TOKCAT_IDENTIFIER) && !has_any(t->m_text, t->m_textlen, "\"'`[");
}

bool same_text(const Token* t, const char* s) {
  if (std::memcmp(t->m_text, s, t->m_textlen) == 0) return true;
  if (!plain_word(t)) return false;
  // The layout changes the ASCII case of plain words only.
  for (std::size_t i = 0; i < t->m_textlen; ++i) {
    char a = t->m_text[i], b = s[i];
    if (a >= 'a' && a <= 'z') a = static_cast<char>(a - 32);
    if (b >= 'a' && b <= 'z') b = static_cast<char>(b - 32);
    if (a != b) return false;
  }
  return true;
}

struct Gap {
  const char* s;
  std::size_t n;
  bool line_end() const {
    for (std::size_t i = 0; i < n; ++i)
      if (is_line_end(s[i])) return true;
    return false;
  }
  bool white() const {
    for (std::size_t i = 0; i < n; ++i)
      if (!is_white(s[i])) return false;
    return true;
  }
};

bool is_text(const Token* t, const char* s) {
  std::size_t n = std::strlen(s);
  return t->m_textlen == n && std::memcmp(t->m_text, s, n) == 0;
}

// Whether the gap between a and b, `before` in the input and `after` in the
// output, reads alike.
bool gap_reads_alike(const Token* a, const Token* b, const Gap& before, const Gap& after, bool dash_needs_line_start) {
  if (before.n == after.n && std::memcmp(before.s, after.s, before.n) == 0) return true;
  const char a_last = a->m_text[a->m_textlen - 1];
  const char b0 = b->m_text[0];
  const char b1 = b->m_textlen > 1 ? b->m_text[1] : 0;
  if (has_any(a->m_text, a->m_textlen, "@") || has_any(b->m_text, b->m_textlen, "@")) return false;
  if (dash_needs_line_start && b0 == '-' && b1 == '-') return false;
  if (is_quote(a_last) && is_quote(b0)) return false;
  if (a->m_text[0] == '&') return false;
  if (is_comment(a) && !(a->m_textlen >= 2 && a->m_text[0] == '/' && a->m_text[1] == '*') && !after.line_end())
    return false;
  if (after.n == 0) {
    // Joined: only where the second token can never continue the first.
    if (is_text(b, ",") || (is_text(b, ")") && a_last != '+')) return true;
    if (is_text(a, "(") && b0 != '+' && b0 != '.' && b0 != '_') return true;
    // A call's parenthesis: no lexer takes "(" into a name, and the
    // look-ahead after a word skips blanks.
    if (is_text(b, "(") && (name_char(a_last) || a_last == '"' || a_last == '`')) return true;
    return false;
  }
  if (before.n == 0) {
    // Set apart: only tokens that do not read the character before them.
    return b0 != '.' && b0 != '_';
  }
  return true;
}

}  // namespace

bool BodyProvablyHoldsTokens(Chunk* chunk, const LaidOutBody& body) {
  const std::string& text = *body.text;
  const std::vector<Token*>& tokens = *body.tokens;
  const std::vector<std::size_t>& offsets = *body.offsets;
  if (tokens.empty() || offsets.size() != tokens.size()) return false;
  // Only MySQL reads "--" as a comment after a line end alone.
  const bool mysql = chunk->GetLanguage() == 30;
  const char* source = chunk->m_text.text;
  const char* source_end = source + chunk->m_text.length;
  std::size_t written = 0;  // end of the previous token in the body
  const Token* prev = nullptr;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const Token* t = tokens[i];
    // (A long chunk's tokens lie beyond the caches: the next ones are asked
    // for ahead.)
    if (i + 8 < tokens.size()) __builtin_prefetch(tokens[i + 8]);
    const std::size_t at = offsets[i];
    if (t->m_textlen == 0 || t->m_text < source || t->m_text + t->m_textlen > source_end) return false;
    if (at < written || at + t->m_textlen > text.size()) return false;
    if (!same_text(t, text.data() + at)) return false;
    if (body.line_ends_rewritten && has_any(t->m_text, t->m_textlen, "\r\n")) return false;
    Gap after{text.data() + written, at - written};
    if (!after.white()) return false;
    if (prev == nullptr) {
      // The first token starts the text in both.
      if (has_any(t->m_text, t->m_textlen, "@") ||
          (mysql && t->m_textlen >= 2 && t->m_text[0] == '-' && t->m_text[1] == '-'))
        return false;
    } else {
      if (t->m_text < prev->m_text + prev->m_textlen) return false;
      Gap before{prev->m_text + prev->m_textlen,
                 static_cast<std::size_t>(t->m_text - (prev->m_text + prev->m_textlen))};
      if (!before.white() || !gap_reads_alike(prev, t, before, after, mysql)) return false;
    }
    written = at + t->m_textlen;
    prev = t;
  }
  for (std::size_t i = written; i < text.size(); ++i)
    if (!is_white(text[i])) return false;
  return !has_any(prev->m_text, prev->m_textlen, "@");
}

bool OutputHoldsChunkSql(Chunk* chunk, const char* output, const LaidOutBody& body) {
  // The cut: one chunk of the same type with the same terminator, as the
  // comparison cuts it.
  Shell* shell = new Shell(chunk);
  ChunkList* list = new ChunkList(shell, 0, output, static_cast<unsigned long>(std::strlen(output)));
  delete shell;
  Chunk* first = list->GetFirstChunk();
  bool one = first != nullptr && first->GetNextChunk() == nullptr && first->m_terminator == chunk->m_terminator;
  bool same_type = one && first->m_type == chunk->m_type;
  list->Delete();
  if (!one) return false;
  if (same_type && BodyProvablyHoldsTokens(chunk, body)) return true;
  const Token* d1 = nullptr;
  const Token* d2 = nullptr;
  int k1 = 0, k2 = 0;
  return chunk->CompareWithSQLAndTerminator(output, 14, d1, d2, k1, k2);
}

}  // namespace ZK7NS
