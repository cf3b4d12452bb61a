// TSqlFamilyLexer<Base>: the hand-written lexer of the T-SQL and the Sybase
// deep parsers. It turns a chunk's text into grammar tokens and records each
// token's kind. The two languages share it: Sybase has no keyword re-kinding
// by context, no compound assignments, no "%%" names, no braces and no "$"
// pseudo-columns, and reads "||" and ">>" as operators (see the traits).
// Comments become chunk tokens at once and never reach the grammar; every
// problem is reported and still yields a token.
#ifndef ZK7_DIALECTS_TSQL_TSQL_LEXER_H
#define ZK7_DIALECTS_TSQL_TSQL_LEXER_H

#include <cstdint>
#include <cstring>

#include "dialects/tsql/sybase_tokens.h"
#include "dialects/tsql/tsql_tokens.h"
#include "model/chunk.h"
#include "model/kind_names_enum.h"
#include "parser/deep_lexer_steps.h"
#include "parser/dialect_bases.h"
#include "parser/reserved_words.h"
#include "parser/scan_kit.h"

namespace ZK7NS {

// The grammar terminals the lexer returns; 0 where the language has none.
struct TSqlLexerTokens {
  int identifier, string_literal, integer_literal, decimal_literal, float_literal, hex_literal, money_literal,
      at_identifier, at_at_identifier, cross_identifier, cross_cross_identifier, label, bind_identifier,
      dollar_identifier, dollar_partition, dollar_identity, dollar_rowguid, dollar_action, percent_percent_identifier,
      unknown, colon_colon, equal, left_join, right_join, less, less_equal, not_equal, greater, greater_equal,
      plus_assign, minus_assign, divide_assign, percent_assign, ampersand_assign, bar_assign, caret_assign,
      cat, greater_greater;
  // Context terminals of T-SQL.
  int from_select, with_sc, cube_paren, rollup_paren, end_conversation;
  // The Sybase lexer: no context rules, no compound assignments, "||" and ">>".
  bool sybase;
};

// A token set t with the terminals that both grammars have, under the same
// names (P: the grammar's prefix), and 0 for the others.
#define ZK7_TSQL_LEXER_SHARED_TOKENS(t, P)             \
  TSqlLexerTokens t{};                                 \
  t.identifier = P##_Identifier;                       \
  t.string_literal = P##_StringLiteral;                \
  t.integer_literal = P##_IntegerLiteral;              \
  t.decimal_literal = P##_DecimalLiteral;              \
  t.float_literal = P##_FloatLiteral;                  \
  t.hex_literal = P##_HexDigitLiteral;                 \
  t.money_literal = P##_MoneyLiteral;                  \
  t.at_identifier = P##_AtIdentifier;                  \
  t.at_at_identifier = P##_AtAtIdentifier;             \
  t.cross_identifier = P##_CrossIdentifier;            \
  t.cross_cross_identifier = P##_CrossCrossIdentifier; \
  t.label = P##_Label;                                 \
  t.bind_identifier = P##_BindIdentifier;              \
  t.dollar_identifier = P##_DollarSignIdentifier;      \
  t.unknown = P##_UnknownToken;                        \
  t.colon_colon = P##_ColonColon;                      \
  t.equal = P##_Equal;                                 \
  t.left_join = P##_LeftJoin;                          \
  t.right_join = P##_RightJoin;                        \
  t.less = P##_LessThan;                               \
  t.less_equal = P##_LessThanOrEqual;                  \
  t.not_equal = P##_NotEqual;                          \
  t.greater = P##_GreaterThan;                         \
  t.greater_equal = P##_GreaterThanOrEqual

// The terminals of the T-SQL grammar that the lexer returns.
inline TSqlLexerTokens TSqlLexerTokenSet() {
  ZK7_TSQL_LEXER_SHARED_TOKENS(t, TSQL);
  t.dollar_partition = TSQL_DollarSign_PARTITION;
  t.dollar_identity = TSQL_DollarSign_IDENTITY;
  t.dollar_rowguid = TSQL_DollarSign_ROWGUID;
  t.dollar_action = TSQL_DollarSign_ACTION;
  t.percent_percent_identifier = TSQL_PercentPercentIdentifier;
  t.plus_assign = TSQL_PlusAndAssign;
  t.minus_assign = TSQL_MinusAndAssign;
  t.divide_assign = TSQL_DivideAndAssign;
  t.percent_assign = TSQL_PercentAndAssign;
  t.ampersand_assign = TSQL_AmpersandAndAssign;
  t.bar_assign = TSQL_VerticalBarAndAssign;
  t.caret_assign = TSQL_CaretAndAssign;
  t.from_select = TSQL_FROM_select_all_distinct;
  t.with_sc = TSQL_WITH_sc;
  t.cube_paren = TSQL_CUBE_leftparen;
  t.rollup_paren = TSQL_ROLLUP_leftparen;
  t.end_conversation = TSQL_END_conversation;
  return t;
}

// The terminals of the Sybase grammar that the lexer returns.
inline TSqlLexerTokens SybaseLexerTokenSet() {
  ZK7_TSQL_LEXER_SHARED_TOKENS(t, SYBASE);
  t.cat = SYBASE_Cat;
  t.greater_greater = SYBASE_GreaterThanGreaterThan;
  t.sybase = true;
  return t;
}

#undef ZK7_TSQL_LEXER_SHARED_TOKENS

template <class Base>
class TSqlFamilyLexer : public Base {
 public:
  static const unsigned int kMaxWord = 1000;        // word characters kept
  static const unsigned int kMaxDollarName = 998;   // characters of a "$" name kept
  static const unsigned int kMaxPercentName = 999;  // characters of a "%%" name kept
  static const unsigned int kMaxKey = 255;

  template <class... Extra>
  TSqlFamilyLexer(ZK7_ANYPARSER_TABLE_PARAMS, const TSqlLexerTokens& tokens, Extra... extra)
      : Base(ZK7_ANYPARSER_TABLE_ARGS, extra...),
        current_token_class(-1),
        previous_token_class(0),
        m_tok(tokens) {}

  int GetType() const override { return 2; }

  // The token classes of the context rules: a keyword's kind, 59 after ';',
  // 0 for other tokens; -1 before the first token of a parse.
  int current_token_class;
  int previous_token_class;

 protected:
  void reset_classes() {
    previous_token_class = 0;
    current_token_class = -1;
  }
  int lex();

  ResWordTable::Iter m_res_word_iter;
  TSqlLexerTokens m_tok;

 private:
  unsigned char at(std::uint64_t i) const { return this->View().At(i); }
  std::uint64_t cur() const { return this->View().CurIndex(); }
  bool at_end() const { return this->m_at_end || this->CurrentChar() == 0; }
  bool double_quoted_identifier() const { return this->GetDoubleQuotedIdentifier(); }
  int token(std::uint32_t kind, int terminal) {
    this->SetToken(kind);
    return terminal;
  }
  // 0: the comment became a chunk token; -1: the input ended inside it.
  int lex_comment(bool dash);
  int lex_string();
  int lex_number();
  int lex_word();
  int lex_dollar();
  int lex_operator(int c);
  int context_rule(const ResWord* w, int terminal);
};

// ---------------------------------------------------------------------------

template <class Base>
int TSqlFamilyLexer<Base>::lex_comment(bool dash) {
  // A dash comment to either line end; block comments nest.
  return deep_lex::LexCommentToken(*this, dash, true) ? 0 : -1;
}

template <class Base>
int TSqlFamilyLexer<Base>::lex_string() {
  if (this->CurrentChar() == 'N' || this->CurrentChar() == 'n') this->Getc();
  return deep_lex::LexString(*this, m_tok.string_literal, RPT_StringLiteral,
                             "Unbalanced string literal near end of chunk");
}

template <class Base>
int TSqlFamilyLexer<Base>::lex_number() {
  int c = this->CurrentChar();
  int n = at(cur() + 1);
  if (c == '0' && (n == 'x' || n == 'X')) {
    this->Getc();
    this->Getc();
    for (;;) {
      int h = this->CurrentChar();
      if ((h >= '0' && h <= '9') || (h >= 'a' && h <= 'f') || (h >= 'A' && h <= 'F')) {
        this->Getc();
      } else if (h == '\\' && at(cur() + 1) == '\n') {  // a continued binary constant
        this->Getc();
        this->Getc();
      } else {
        break;
      }
    }
    return token(RPT_HexDigitLiteral, m_tok.hex_literal);
  }
  if (!(n == '.' || n == 'e' || n == 'E' || (n >= '0' && n <= '9'))) {
    this->Getc();
    return token(RPT_IntegerLiteral, m_tok.integer_literal);
  }
  bool decimal = false, exponent = false;
  while (this->CurrentChar() >= '0' && this->CurrentChar() <= '9') this->Getc();
  if (this->CurrentChar() == '.' && at(cur() + 1) != '.') {
    decimal = true;
    this->Getc();
    while (this->CurrentChar() >= '0' && this->CurrentChar() <= '9') this->Getc();
  }
  if (this->CurrentChar() == 'e' || this->CurrentChar() == 'E') {
    exponent = true;
    this->Getc();
    if (this->CurrentChar() == '+' || this->CurrentChar() == '-') this->Getc();
    while (this->CurrentChar() >= '0' && this->CurrentChar() <= '9') this->Getc();
  }
  if (exponent) return token(RPT_FloatLiteral, m_tok.float_literal);
  if (decimal) return token(RPT_DecimalLiteral, m_tok.decimal_literal);
  return token(RPT_IntegerLiteral, m_tok.integer_literal);
}

namespace tsql_lexer {

// The system functions whose "@@" name is an AtAtIdentifier.
inline bool IsAtAtName(const char* lower, std::size_t n) {
  static const char* const kNames[] = {
      "connections", "cpu_busy", "cursor_rows", "datefirst", "dbts", "error", "fetch_status", "identity", "idle",
      "io_busy", "langid", "language", "lock_timeout", "max_connections", "max_precision", "nestlevel", "options",
      "pack_received", "pack_sent", "packet_errors", "procid", "remserver", "rowcount", "servername", "servicename",
      "spid", "textsize", "timeticks", "total_errors", "total_read", "total_write", "trancount", "version"};
  for (const char* name : kNames)
    if (std::strlen(name) == n && std::memcmp(name, lower, n) == 0) return true;
  return false;
}

inline bool IsWordChar(unsigned char c) {
  return ScanIsAlnum(c) || c >= 0x80 || c == '$' || c == '_' || c == '#' || c == '@';
}
// The stops of a run of the same word bytes.
inline constexpr scan_kit::ByteSet kWordStops = scan_kit::Not(scan_kit::WordBytes("$_#@", true, false));
// The stops of the name after "$" or "%%": letters, digits and bytes from 0x80.
inline constexpr scan_kit::ByteSet kNameStops = scan_kit::Not(scan_kit::WordBytes("", true, false));

// What a token's first byte may start, told by one look-up.
enum StartClass : unsigned char { kOther, kWordStart, kNational, kDigit, kApostrophe, kDoubleQuote, kDollar, kBracket };
struct StartClasses {
  unsigned char of[256];
};
constexpr StartClasses MakeStartClasses() {
  StartClasses t{};
  for (int c = 0; c < 256; ++c) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (letter || c >= 0x80 || c == '@' || c == '_' || c == '#') t.of[c] = kWordStart;
  }
  for (int c = '0'; c <= '9'; ++c) t.of[c] = kDigit;
  // Single bytes, subscripted as unsigned so that no char index is signed.
  auto set = [&t](char c, StartClass k) { t.of[static_cast<unsigned char>(c)] = k; };
  set('N', kNational);  // a word, or a string's prefix
  set('n', kNational);
  set('\'', kApostrophe);
  set('"', kDoubleQuote);
  set('$', kDollar);
  set('[', kBracket);
  return t;
}
inline constexpr StartClasses kStartClasses = MakeStartClasses();

}  // namespace tsql_lexer

template <class Base>
int TSqlFamilyLexer<Base>::context_rule(const ResWord* w, int terminal) {
  if (m_tok.sybase) return terminal;
  const int kind = w->kind;  // each word below has a kind of its own
  // The next text after blanks and comments (comments nest), read only by
  // the words whose reading depends on it.
  const auto next_text = [this]() { return deep_lex::NextText(this->View(), cur(), true); };
  const auto keyword_at = [this](std::uint64_t next, const char* keyword) {
    return next < this->View().size && this->AtKeywordToken(this->View().input + next, keyword);
  };
  if (kind == RPT_FROM) {
    if (previous_token_class == RPT_ALL || previous_token_class == RPT_DISTINCT || previous_token_class == RPT_SELECT)
      return m_tok.from_select;
  } else if (kind == RPT_WITH) {
    if (previous_token_class == ';' || previous_token_class == RPT_AS || previous_token_class == RPT_BEGIN ||
        previous_token_class == -1)
      return m_tok.with_sc;
  } else if (kind == RPT_CUBE) {
    if (at(next_text()) == '(') return m_tok.cube_paren;
  } else if (kind == RPT_ROLLUP) {
    if (at(next_text()) == '(') return m_tok.rollup_paren;
  } else if (kind == RPT_END) {
    if (keyword_at(next_text(), "conversation")) return m_tok.end_conversation;
  } else if (kind == RPT_GROUPING) {
    if (!keyword_at(next_text(), "sets")) {
      this->SetTokenKind(RPT_Identifier_);
      return m_tok.identifier;
    }
  }
  return terminal;
}

template <class Base>
int TSqlFamilyLexer<Base>::lex_word() {
  const ScanView v = this->View();
  const std::uint64_t start = cur();
  const std::uint64_t count = deep_lex::ReadWordRun(*this, start, tsql_lexer::kWordStops, kMaxWord);
  // The key is the word's first kMaxKey bytes, looked up where they stand
  // (the lookup takes either case). No word byte is a blank, so the token's
  // length is the word's.
  const unsigned int n = static_cast<unsigned int>(count < kMaxKey ? count : kMaxKey);
  const char* first = v.input + start;  // the word lies in the input
  int terminal;
  std::uint32_t kind;
  if (first[0] == '@') {
    bool system = false;
    if (count > 2 && first[1] == '@') {
      // The system function names are listed in lower case.
      char lower[kMaxKey + 1];
      for (unsigned int k = 2; k < n; ++k) lower[k] = static_cast<char>(ScanLower(static_cast<unsigned char>(first[k])));
      system = tsql_lexer::IsAtAtName(lower + 2, n - 2);
    }
    if (system) {
      terminal = m_tok.at_at_identifier;
      kind = RPT_AtAtIdentifier;
    } else {
      terminal = m_tok.at_identifier;
      kind = RPT_AtIdentifier;
    }
    this->SetTokenOfLength(kind, count);
    return terminal;
  }
  if (this->CurrentChar() == ':' && at(cur() + 1) != ':') {
    this->SetTokenOfLength(RPT_Label, count);
    return m_tok.label;
  }
  if (first[0] == '#' && count > 1 && first[1] == '#') {
    terminal = m_tok.cross_cross_identifier;
    kind = RPT_CrossCrossIdentifier;
  } else if (first[0] == '#') {
    terminal = m_tok.cross_identifier;
    kind = RPT_CrossIdentifier;
  } else {
    terminal = m_tok.identifier;
    kind = RPT_Identifier_;
  }
  this->SetTokenOfLength(kind, count);
  if (const ResWord* w = LookupResWordInline(m_res_word_iter, first, n)) {
    this->SetTokenKind(static_cast<std::uint32_t>(w->kind));
    current_token_class = w->kind;
    return context_rule(w, w->token);
  }
  return terminal;
}

template <class Base>
int TSqlFamilyLexer<Base>::lex_dollar() {
  YYPos saved = this->GetSavepos();
  this->Getc();
  while (this->CurrentChar() == ' ' || this->CurrentChar() == '\t' || this->CurrentChar() == '\v' ||
         this->CurrentChar() == '\f' || this->CurrentChar() == '\r')
    this->Getc();
  int c = this->CurrentChar();
  bool digits = c >= '0' && c <= '9';
  if (c == '+' || c == '-' || c == '.' || digits) {
    if (c == '+' || c == '-') this->Getc();
    while (this->CurrentChar() >= '0' && this->CurrentChar() <= '9') this->Getc();
    if (this->CurrentChar() == '.') {
      this->Getc();
      while (this->CurrentChar() >= '0' && this->CurrentChar() <= '9') this->Getc();
    }
    return token(RPT_MoneyLiteral, m_tok.money_literal);
  }
  this->RestoreSavepos(saved);
  unsigned char next = at(cur() + 1);
  if (!((next >= 'a' && next <= 'z') || (next >= 'A' && next <= 'Z'))) {
    this->Getc();
    return token(RPT_DollarSign, '$');
  }
  std::uint64_t start = cur();
  this->Getc();
  // The message quotes the '$' and the kept characters.
  std::uint64_t count = deep_lex::ReadWordRun(*this, start + 1, tsql_lexer::kNameStops, kMaxDollarName,
                                              this->View().input + start, kMaxDollarName + 1);
  if (!m_tok.sybase) {
    struct Pseudo {
      const char* name;
      std::uint32_t kind;
      int terminal;
    };
    const Pseudo pseudo[] = {{"$partition", RPT_Dlr_PARTITION, m_tok.dollar_partition},
                             {"$identity", RPT_Dlr_IDENTITY, m_tok.dollar_identity},
                             {"$rowguid", RPT_Dlr_ROWGUID, m_tok.dollar_rowguid},
                             {"$action", RPT_Dlr_ACTION, m_tok.dollar_action}};
    std::size_t len = count + 1;
    for (const Pseudo& p : pseudo) {
      if (std::strlen(p.name) != len) continue;
      bool same = true;
      for (std::size_t i = 0; i < len && same; ++i)
        same = ScanLower(static_cast<unsigned char>(this->View().input[start + i])) == static_cast<unsigned char>(p.name[i]);
      if (same) return token(p.kind, p.terminal);
    }
  }
  return token(RPT_DollarSignIdentifier, m_tok.dollar_identifier);
}

template <class Base>
int TSqlFamilyLexer<Base>::lex_operator(int c) {
  bool tsql = !m_tok.sybase;
  int n = at(cur() + 1);
  // Two-character forms: the second character is consumed with the first.
  // No operator byte is a blank, so a token's length is its bytes'.
  auto two = [this](std::uint32_t kind, int terminal) {
    this->Getc();
    this->Getc();
    this->SetTokenOfLength(kind, 2);
    return terminal;
  };
  auto one = [this](std::uint32_t kind, int terminal) {
    this->Getc();
    this->SetTokenOfLength(kind, 1);
    return terminal;
  };
  switch (c) {
    case '(': return one(RPT_LeftParen, '(');
    case ')': return one(RPT_RightParen, ')');
    case ',': return one(RPT_Comma, ',');
    case ';':
      current_token_class = ';';
      return one(RPT_Semicolon, ';');
    case '~': return one(RPT_Tilde, '~');
    case '!': return one(RPT_ExclamationMark, '!');
    case ':': return n == ':' ? two(RPT_ColonColon, m_tok.colon_colon) : one(RPT_Colon, ':');
    case '=': return n == '*' ? two(RPT_RightJoin, m_tok.right_join) : one(RPT_Equal, m_tok.equal);
    case '*': return n == '=' ? two(RPT_LeftJoin, m_tok.left_join) : one(RPT_MultiplySign, '*');
    case '<':
      if (n == '=') return two(RPT_LessThanOrEqual, m_tok.less_equal);
      if (n == '>') return two(RPT_NotEqual, m_tok.not_equal);
      return one(RPT_LessThan, m_tok.less);
    case '>':
      if (n == '=') return two(RPT_GreaterThanOrEqual, m_tok.greater_equal);
      if (!tsql && n == '>') return two(RPT_GreaterThanGreaterThan, m_tok.greater_greater);
      return one(RPT_GreaterThan, m_tok.greater);
    case '+': return tsql && n == '=' ? two(RPT_PlusAndAssign, m_tok.plus_assign) : one(RPT_PlusSign, '+');
    case '-': return tsql && n == '=' ? two(RPT_MinusAndAssign, m_tok.minus_assign) : one(RPT_MinusSign, '-');
    case '/': return tsql && n == '=' ? two(RPT_DivideAndAssign, m_tok.divide_assign) : one(RPT_DivideSign, '/');
    case '&': return tsql && n == '=' ? two(RPT_AmpersandAndAssign, m_tok.ampersand_assign) : one(RPT_Ampersand, '&');
    case '^': return tsql && n == '=' ? two(RPT_CaretAndAssign, m_tok.caret_assign) : one(RPT_Caret, '^');
    case '|':
      if (tsql && n == '=') return two(RPT_VerticalBarAndAssign, m_tok.bar_assign);
      if (!tsql && n == '|') return two(RPT_Cat, m_tok.cat);
      return one(RPT_VerticalBar, '|');
    case '%':
      if (tsql && n == '=') return two(RPT_PercentAndAssign, m_tok.percent_assign);
      if (tsql && n == '%') {
        unsigned char f = at(cur() + 2);
        if (!(ScanIsAlnum(f))) return two(RPT_OtherCharacter, m_tok.unknown);
        std::uint64_t start = cur();
        this->Getc();
        this->Getc();
        // The message quotes the second '%' and the characters up to the first one not kept.
        deep_lex::ReadWordRun(*this, start + 2, tsql_lexer::kNameStops, kMaxPercentName, this->View().input + start + 1,
                              kMaxPercentName + 2);
        return token(RPT_PercentPercentIdentifier, m_tok.percent_percent_identifier);
      }
      return one(RPT_PercentSign, '%');
    case '{':
      if (tsql) return one(RPT_LeftBrace, '{');
      break;
    case '}':
      if (tsql) return one(RPT_RightBrace, '}');
      break;
    case '.':
      if (n >= '0' && n <= '9') return deep_lex::LexFraction(*this, false, m_tok.float_literal, m_tok.decimal_literal);
      return one(RPT_Dot, '.');
    default: break;
  }
  this->Getc();
  return token(RPT_OtherCharacter, c);
}

template <class Base>
int TSqlFamilyLexer<Base>::lex() {
  for (;;) {
    if (this->m_at_end) {
      this->BeginToken();
      this->SetToken(RPT_EndOfFile);
      return 0;
    }
    while (!at_end() && ScanIsSpace(static_cast<unsigned char>(this->CurrentChar()))) this->Getc();
    if (at_end()) return 0;
    this->BeginToken();
    int c = this->CurrentChar();
    // Comments keep the token classes as they are.
    if ((c == '-' && at(cur() + 1) == '-') || (c == '/' && at(cur() + 1) == '*')) {
      if (lex_comment(c == '-') < 0) return 0;
      continue;
    }
    previous_token_class = current_token_class;
    current_token_class = 0;
    if (deep_lex::ReadParamMarker(*this)) return m_tok.bind_identifier;
    c = this->CurrentChar();
    // A double-quoted text is a string unless the setting makes it a name.
    switch (tsql_lexer::kStartClasses.of[static_cast<unsigned char>(c)]) {
      case tsql_lexer::kNational: {
        const int n = at(cur() + 1);
        if (n == '\'' || (n == '"' && !double_quoted_identifier())) return lex_string();
        return lex_word();
      }
      case tsql_lexer::kWordStart:
        return lex_word();
      case tsql_lexer::kDigit:
        return lex_number();
      case tsql_lexer::kApostrophe:
        return lex_string();
      case tsql_lexer::kDoubleQuote:
        if (!double_quoted_identifier()) return lex_string();
        return deep_lex::LexQuotedIdentifier(*this, '"', m_tok.identifier);
      case tsql_lexer::kDollar:
        return lex_dollar();
      case tsql_lexer::kBracket:
        return deep_lex::LexQuotedIdentifier(*this, ']', m_tok.identifier,
                                             "Unbalanced bracketed identifier near end of chunk");
      default:
        return lex_operator(c);
    }
  }
}

}  // namespace ZK7NS

#endif
