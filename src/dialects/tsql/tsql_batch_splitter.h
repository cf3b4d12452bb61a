// BatchSplitter<Base>: the lexer, terminator tests and grammar-action helpers
// that the T-SQL and the Sybase batch splitters share. One cut is one batch:
// the lexer reads the head of the batch's first statement word by word, the
// splitter grammar types the chunk from it, and the rest of the batch comes
// as one free-text token up to the batch terminator (by default GO alone on
// its line, the rest of that line belonging to it) or up to a user batch
// command line. The two splitters differ only in the Sybase operator ">>" and
// in the commented-terminator setting, which Sybase does not read.
#ifndef ZK7_DIALECTS_TSQL_TSQL_BATCH_SPLITTER_H
#define ZK7_DIALECTS_TSQL_TSQL_BATCH_SPLITTER_H

#include <cstdint>
#include <cstring>

#include "base/diag.h"
#include "model/chunk.h"
#include "model/chunklist.h"
#include "model/kind_names_enum.h"
#include "parser/dialect_bases.h"
#include "parser/reserved_words.h"
#include "parser/scan_kit.h"

namespace ZK7NS {

// The bytes of a head word: letters, digits, '$', '_', '#', '@' and every
// byte of 0x80 and above; the stops of a run of them.
inline constexpr scan_kit::ByteSet kBatchWordStops = scan_kit::Not(scan_kit::WordBytes("$_#@", true, false));
// The stops of a quoted text or bracketed name: its closing byte (and NUL).
inline constexpr scan_kit::ByteSet kApostropheStops = scan_kit::StopsAt("'");
inline constexpr scan_kit::ByteSet kQuoteStops = scan_kit::StopsAt("\"");
inline constexpr scan_kit::ByteSet kBracketStops = scan_kit::StopsAt("]");
// The bytes at which the free text may open a quoted text, a bracketed name
// or a comment, or meet a user batch command's line break; the terminator's
// first byte (in either case) is added for each terminator.
inline constexpr scan_kit::ByteSet kBatchFreeTextBase = scan_kit::StopsAt("'\"[-/\n");

// The grammar terminals the shared lexer returns.
struct BatchSplitterTokens {
  int identifier, integer_literal, other, label, free_text, terminator, user_batch, block_comment, dash_comment,
      at_identifier, colon_colon, equal, greater_greater;  // greater_greater: 0 where ">>" is no token
};

template <class Base>
class BatchSplitter : public Base {
 public:
  // Characters of a word that are kept; of a line offered to the user
  // batch expression.
  static const unsigned int kMaxWord = 999;
  static const unsigned int kMaxUserBatchLine = 1000;

  // extra: what the dialect base takes after the tables (T-SQL: its default value).
  template <class... Extra>
  BatchSplitter(ZK7_ANYPARSER_TABLE_PARAMS, const BatchSplitterTokens& tokens, bool sybase, Extra... extra)
      : Base(ZK7_ANYPARSER_TABLE_ARGS, extra...),
        m_tok(tokens),
        m_sybase(sybase),
        m_top_item(false),
        m_free_text_returned(false),
        m_last_token(0),
        m_free_text_stops(kBatchFreeTextBase, true) {}

  int GetType() const override { return 1; }
  bool OnAbort() override;
  // The engine's token wrapper: no token objects, nothing read past the
  // terminator.
  int yylex() override {
    int t = m_last_token == m_tok.terminator ? 0 : this->yylex1();
    m_last_token = t;
    return this->DeliverSplitterToken(t);
  }
  void Init() override {
    AnyParser::Init();
    m_free_text_returned = false;
    m_last_token = 0;
    m_top_item = this->m_current_chunk != nullptr && this->m_current_chunk->GetBatchChunkTypeIsTopItem();
  }
  int yylex1() override {
    int t = yylex2();
    m_top_item = false;
    return t;
  }
  // Free-text mode 1 reads the rest of the batch up to its terminator.
  const char* GetFreeTextModeDescription(int mode) const override {
    return mode == 0 ? "NONE" : mode == 1 ? "TERMINATOR" : "";
  }

  // Terminator tests at the current character; none moves the reader.
  // Index just after the batch terminator that starts here, or 0.
  std::uint64_t get_terminator_end_pos() const;
  // Index of the user batch command line after the line break here, or 0.
  std::uint64_t get_user_batch_terminator_end_pos() const;
  bool have_terminator() const { return get_terminator_end_pos() != 0 || get_user_batch_terminator_end_pos() != 0; }
  // Whether the line from index i (to its line break) holds a match of the
  // chunk list's user batch expression.
  bool HaveUserBatchCommand(std::uint64_t i) const;
  void SkipTerminator();
  void skip_ML_comments();

 private:
  int yylex2();
  int terminator_token();
  int free_text_token();
  int word_token();
  bool quick_terminator() const;
  // The same with the user batch setting and the terminator's first byte,
  // lower-cased (0 for no terminator), read beforehand.
  bool quick_terminator(bool user_batch, unsigned char first) const;
  bool commented_terminator_on() const {
    return !m_sybase && this->m_current_chunk != nullptr && this->m_current_chunk->m_chunklist != nullptr &&
           this->m_current_chunk->m_chunklist->m_commented_terminator;
  }
  bool has_user_batch() const {
    return this->m_current_chunk != nullptr && this->m_current_chunk->m_chunklist != nullptr &&
           this->m_current_chunk->m_chunklist->m_user_batch_regexp.length() > 0;
  }
  // Reads a quoted text, a bracketed name or a block comment whose opening
  // is the current character; with the commented-terminator check on, true
  // when a terminator line inside it was met (the reader then stands on it).
  bool skip_unit(bool check);
  unsigned char at(std::uint64_t i) const { return this->View().At(i); }
  std::uint64_t cur() const { return this->View().CurIndex(); }
  bool at_end() const { return this->m_at_end || this->CurrentChar() == 0; }

 protected:
  ResWordTable::Iter m_res_word_iter;
  BatchSplitterTokens m_tok;
  bool m_sybase;
  bool m_top_item;
  bool m_free_text_returned;
  int m_last_token;
  // The free text's stop bytes for the current terminator.
  scan_kit::FreeTextStops m_free_text_stops;
};

// ---------------------------------------------------------------------------
// Terminators

template <class Base>
std::uint64_t BatchSplitter<Base>::get_terminator_end_pos() const {
  const char* t = this->GetTerminator();
  std::size_t n = t != nullptr ? std::strlen(t) : 0;
  if (n == 0) return 0;
  std::uint64_t i = cur();
  std::uint64_t size = this->View().size;
  // Only white space before it on its line.
  for (std::uint64_t j = i; j > 0; --j) {
    unsigned char c = at(j - 1);
    if (c == '\n' || c == '\r') break;
    if (!ScanIsSpace(c)) return 0;
  }
  std::uint64_t k = 0;
  for (; k < n; ++k) {
    if (i + k >= size || at(i + k) == 0) return i + k;  // the input ends inside it: a match
    if (ScanLower(at(i + k)) != ScanLower(static_cast<unsigned char>(t[k]))) return 0;
  }
  std::uint64_t e = i + n;
  unsigned char after = at(e);
  if (!(after == 0 || ScanIsSpace(after) || (after == '-' && (at(e + 1) == '-' || e + 1 >= size)))) return 0;
  // The rest of the line up to its break or a dash comment.
  while (e < size) {
    unsigned char c = at(e);
    if (c == 0 || c == '\n' || c == '\r' || (c == '-' && at(e + 1) == '-')) break;
    ++e;
  }
  return e > i ? e : i + 1;
}

template <class Base>
bool BatchSplitter<Base>::HaveUserBatchCommand(std::uint64_t i) const {
  if (!has_user_batch()) return false;
  const ZK7NSRK::Regexp& re = this->m_current_chunk->m_chunklist->m_user_batch_re;
  // An expression that did not compile matches nothing.
  if (!re.IsCompiled()) return false;
  char line[kMaxUserBatchLine + 1];
  unsigned int n = 0;
  std::uint64_t size = this->View().size;
  while (i < size && n < kMaxUserBatchLine) {
    unsigned char c = at(i);
    if (c == 0 || c == '\n' || c == '\r') break;
    line[n++] = static_cast<char>(c);
    ++i;
  }
  line[n] = 0;
  return re.Match(line);
}

template <class Base>
std::uint64_t BatchSplitter<Base>::get_user_batch_terminator_end_pos() const {
  if (!has_user_batch() || this->CurrentChar() != '\n') return 0;
  std::uint64_t i = cur() + 1;
  if (at(i) != '-' || at(i + 1) != '-') return 0;
  return HaveUserBatchCommand(i + 2) ? i : 0;
}

template <class Base>
bool BatchSplitter<Base>::quick_terminator() const {
  if (has_user_batch()) return have_terminator();
  const char* t = this->GetTerminator();
  if (t == nullptr || t[0] == 0) return false;
  return quick_terminator(false, ScanLower(static_cast<unsigned char>(t[0])));
}

// Inline: free_text_token asks it at every byte that may start a terminator.
template <class Base>
inline __attribute__((always_inline)) bool BatchSplitter<Base>::quick_terminator(bool user_batch,
                                                                                 unsigned char first) const {
  if (user_batch) return have_terminator();
  return first != 0 && ScanLower(static_cast<unsigned char>(this->CurrentChar())) == first && have_terminator();
}

template <class Base>
void BatchSplitter<Base>::SkipTerminator() {
  int c = this->CurrentChar();
  if (c == 0 || c == '\r' || c == '\n') return;
  for (;;) {
    this->GetcU();
    if (at_end()) return;
    c = this->CurrentChar();
    if (c == '\n' || c == '\r') return;
    if (c == '-' && at(cur() + 1) == '-') {  // the comment after it begins the next cut
      this->Ungetc();
      return;
    }
  }
}

// Block comments nest; the reader ends on the closing '/'.
template <class Base>
void BatchSplitter<Base>::skip_ML_comments() {
  typename AnyParser::Reader r(*this);
  scan_kit::SkipBlockComment(r, true);
}

template <class Base>
int BatchSplitter<Base>::terminator_token() {
  SkipTerminator();
  this->SetToken(RPT_StatementTerminator);
  this->StoreTerminatorLocation();
  this->m_free_text_mode = 0;
  m_free_text_returned = false;
  return m_tok.terminator;
}

// ---------------------------------------------------------------------------
// Lexer

template <class Base>
bool BatchSplitter<Base>::skip_unit(bool check) {
  int open = this->CurrentChar();
  if (open == '/') {
    if (!check) {
      skip_ML_comments();
      return false;
    }
    this->Getc();  // onto '*'
    unsigned long depth = 1;
    for (;;) {
      this->Getc();
      if (at_end()) return false;
      if (quick_terminator()) return true;
      int c = this->CurrentChar();
      if (c == '*' && at(cur() + 1) == '/') {
        this->Getc();
        if (--depth == 0) return false;
      } else if (c == '/' && at(cur() + 1) == '*') {
        this->Getc();
        ++depth;
      }
    }
  }
  int close = open == '[' ? ']' : open;
  if (!check) {
    // Without the terminator check the bytes up to the closing one are read
    // at once.
    const bool* stops = open == '\'' ? kApostropheStops.on : open == '"' ? kQuoteStops.on : kBracketStops.on;
    typename AnyParser::Reader r(*this);
    for (;;) {
      r.GetcUntil(stops);
      if (at_end()) return false;
      if (close == ']' && at(cur() + 1) == ']') {
        this->Getc();
        continue;
      }
      return false;
    }
  }
  for (;;) {
    this->Getc();
    if (at_end()) return false;
    if (quick_terminator()) return true;
    if (this->CurrentChar() == close) {
      if (close == ']' && at(cur() + 1) == ']') {
        this->Getc();
        continue;
      }
      return false;
    }
  }
}

// The word's bytes are found in the buffer and read at once; the 1000th
// character ends the word. No terminator stands inside a word (it starts a
// line).
template <class Base>
int BatchSplitter<Base>::word_token() {
  int first = this->CurrentChar();
  const ResWord* w =
      this->ReadHeadWord(m_res_word_iter, kBatchWordStops, kMaxWord, nullptr, [](std::uint64_t) { return false; });
  int token;
  std::uint32_t kind;
  if (first == '@') {
    token = m_tok.at_identifier;
    kind = RPT_AtIdentifier;
  } else if (this->CurrentChar() == ':') {
    token = m_tok.label;
    kind = RPT_Label;
  } else {
    token = m_tok.identifier;
    kind = first == '#' ? RPT_CrossIdentifier : RPT_Identifier_;
  }
  if (w != nullptr) {
    token = w->token;
    kind = static_cast<std::uint32_t>(w->kind);
  }
  this->SetTokenKind(kind);
  return token;
}

template <class Base>
int BatchSplitter<Base>::yylex2() {
  if (this->m_free_text_mode == 1) return free_text_token();
  for (;;) {
    if (this->CurrentChar() == 0) return 0;
    {
      typename AnyParser::Reader r(*this);
      scan_kit::SkipSpaces(r);
    }
    if (at_end()) return 0;
    this->BeginToken();
    if (quick_terminator()) return terminator_token();
    unsigned char c = static_cast<unsigned char>(this->CurrentChar());
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c >= 0x80 || c == '@' || c == '_' || c == '#')
      return word_token();
    if (c >= '0' && c <= '9') {
      while (!at_end() && this->CurrentChar() >= '0' && this->CurrentChar() <= '9') this->Getc();
      this->SetToken(RPT_IntegerLiteral);
      return m_tok.integer_literal;
    }
    bool check = commented_terminator_on();
    switch (c) {
      case '\'':
      case '"':
      case '[':
        if (skip_unit(check)) {  // a terminator line inside: the token is dropped
          this->BeginToken();
          return terminator_token();
        }
        if (!at_end()) this->Getc();
        this->SetToken(RPT_Identifier_);
        return m_tok.identifier;
      case '-': {
        if (at(cur() + 1) != '-') {
          this->Getc();
          this->SetToken(RPT_MinusSign);
          return '-';
        }
        bool line_start = this->HaveAllWhiteSpaceBeforeReadChar();
        const bool user_batch = line_start && HaveUserBatchCommand(cur() + 2);
        typename AnyParser::Reader r(*this);
        scan_kit::SkipToLineEnd(r);
        if (user_batch) {
          this->SetToken(0);
          return m_tok.user_batch;
        }
        if (m_top_item || quick_terminator()) {
          this->SetToken(RPT_DashChunkCommentField);
          return m_tok.dash_comment;
        }
        continue;
      }
      case '/': {
        if (at(cur() + 1) != '*') {
          this->Getc();
          if (at_end()) return 0;
          this->SetToken(RPT_OtherCharacter);
          return m_tok.other;
        }
        if (skip_unit(check)) {
          this->BeginToken();
          return terminator_token();
        }
        if (!at_end()) this->Getc();
        if (m_top_item || quick_terminator()) {
          this->SetToken(RPT_BlockChunkCommentField);
          return m_tok.block_comment;
        }
        continue;
      }
      case ':':
        this->Getc();
        if (this->CurrentChar() == ':') {
          this->Getc();
          this->SetToken(RPT_ColonColon);
          return m_tok.colon_colon;
        }
        this->SetToken(RPT_Colon);
        return ':';
      case '=':
        this->Getc();
        this->SetToken(RPT_Equal);
        return m_tok.equal;
      case '>':
        this->Getc();
        if (m_tok.greater_greater != 0 && this->CurrentChar() == '>') {
          this->Getc();
          this->SetToken(RPT_GreaterThanGreaterThan);
          return m_tok.greater_greater;
        }
        this->SetToken(RPT_OtherCharacter);
        return m_tok.other;
      case '{':
        this->Getc();
        this->SetToken(RPT_LeftBrace);
        return '{';
      case '(':
      case ')':
      case ',':
      case '.':
      case ';':
        this->Getc();
        this->SetToken(0);
        return c;
      default:
        this->Getc();
        this->SetToken(RPT_OtherCharacter);
        return m_tok.other;
    }
  }
}

template <class Base>
int BatchSplitter<Base>::free_text_token() {
  if (m_free_text_returned) {
    if (at_end()) return 0;
    this->BeginToken();
    return terminator_token();
  }
  this->BeginToken();
  bool check = commented_terminator_on();
  // The bytes that may open a quoted text or comment or start a terminator
  // (a user batch command's line break too); those between are read at once.
  const char* terminator = this->GetTerminator();
  const bool* stops = m_free_text_stops.For(terminator);
  // quick_terminator with the terminator and the user batch setting, which
  // stay as they are through the text, read once.
  const bool user_batch = has_user_batch();
  const unsigned char first = ScanLower(static_cast<unsigned char>(terminator != nullptr ? terminator[0] : 0));
  typename AnyParser::Reader r(*this);
  while (!at_end()) {
    if (!check) {
      int c = this->CurrentChar();
      std::uint64_t i = cur();
      if (c == '-' && at(i + 1) == '-') {
        scan_kit::SkipToLineEnd(r);
      } else if (c == '/' && at(i + 1) == '*') {
        skip_ML_comments();
      } else if (c == '\'' || c == '"' || c == '[') {
        skip_unit(false);
      } else if (!stops[static_cast<unsigned char>(c)]) {
        r.GetcUntil(stops);
        continue;
      }
      if (at_end()) break;
    }
    if (quick_terminator(user_batch, first)) break;
    this->Getc();
  }
  this->SetToken(RPT_FreeText_);
  m_free_text_returned = true;
  return m_tok.free_text;
}

// A head that the grammar cannot finish keeps its batch whole: the rest of
// the batch is read as free text up to its terminator, with the type set so
// far.
template <class Base>
bool BatchSplitter<Base>::OnAbort() {
  if (m_last_token != m_tok.terminator && !at_end()) {
    this->m_free_text_mode = 1;
    m_free_text_returned = false;
    free_text_token();
    if (!at_end()) {
      this->BeginToken();
      terminator_token();
    }
    this->copy_input_buffer();
  }
  return AnyParser::OnAbort();
}

}  // namespace ZK7NS

#endif
