// The lexer steps shared by the hand-written deep lexers.
#include "parser/deep_lexer_steps.h"

#include "model/chunk.h"
#include "model/kind_names_enum.h"
#include "parser/anyparser_scan.h"
#include "parser/scan_kit.h"

namespace ZK7NS {
namespace deep_lex {

namespace {

// NUL is not in the set, so the look-ahead loop in ReadComments stops at one just as the lexers
// do.
bool IsBlank(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// The bytes of a quote of n bytes at text, then those of the input from
// index next on; -1 past the input's end.
struct QuoteBytes {
  const char* text;
  std::uint64_t n;
  ScanView v;
  std::uint64_t next;
  int operator()(std::uint64_t i) const {
    if (i < n) return static_cast<unsigned char>(text[i]);
    const std::uint64_t k = i - n;
    // Testing next < v.size first keeps the subtraction from wrapping, and comparing k with the
    // remainder keeps next + k inside the input. When next is v.size, every index past the quote
    // gives -1.
    return next < v.size && k < v.size - next ? v.At(next + k) : -1;
  }
};

// Characters between the quotes of a quoted identifier.
const std::uint64_t kMaxQuotedIdentifier = 1000;

}  // namespace

void KeepComment(AnyParser& p, std::uint32_t kind) {
  AnyParserValue& value = p.CurrentValue();
  // The length and the cleared pointers are stored even in the no-token mode; that mode skips just
  // the creation and appending of the token.
  value.len = TokenLengthBeforeCurrent(p.View(), value.text, true);
  value.token = nullptr;
  value.node = nullptr;
  if (NoTokenMode(p)) return;
  p.CreateCommentToken(value, kind);
  p.AppendTokenToCurrentChunk(value);
}

bool ReadParamMarkerAtPrefix(AnyParser& p) {
  int r = p.ReadBindIdentifier();
  // An unbalanced marker (0) still counts as read: it gets the same token kind as a good one, plus
  // the message. Other results leave the token kind unset.
  if (r != 1 && r != 0) return false;
  p.SetToken(RPT_BindIdentifier);
  if (r == 0) p.LexerError(GLRString("Unbalanced parameter marker near end of chunk"));
  return true;
}

void TokenTooLong(AnyParser& p, const char* text, std::size_t n, std::uint64_t next) {
  const ScanView v = p.View();
  if (next == kQuoteInInput) {
    // A quote outside the input has no bytes after it to look at.
    const std::uintptr_t at = reinterpret_cast<std::uintptr_t>(text);
    const std::uintptr_t begin = reinterpret_cast<std::uintptr_t>(v.input);
    // Each test guards the subtraction in the next one. With an input of 100 bytes, a 5-byte quote
    // at offset 98 fails, since 5 > 2, and next becomes 100, so no byte is looked up after it.
    // Addresses are compared as integers because text may point into another buffer.
    const bool inside = v.input != nullptr && at >= begin && at - begin <= v.size && n <= v.size - (at - begin);
    next = inside ? static_cast<std::uint64_t>(at - begin) + n : v.size;
  }
  const QuoteBytes bytes{text, n, v, next};
  // The cut has to see the bytes after the quote to tell whether a character runs on past n, which
  // is why it gets the reader over both parts and not text alone.
  n = static_cast<std::size_t>(scan_kit::Utf8CutBefore(bytes, n));
  GLRString message("Token too long: '");
  message += GLRString(text, static_cast<unsigned long>(n));
  message += GLRString("...'");
  p.LexerError(message);
}

void ReadWordRunTooLong(AnyParser& p, std::uint64_t start, std::uint64_t max_word, const char* quote,
                        std::size_t quote_len) {
  const char* input = p.View().input;
  // Moves the reader before the message is given. With start 20 and max_word 1000 it stands at
  // index 1020, the word's 1001st byte, and the default quote covers 20 to 1020. ReadWordRun then
  // reads the rest of the word.
  p.GetcToAfterPlainRun(start + max_word);
  if (quote == nullptr) TokenTooLong(p, input + start, static_cast<std::size_t>(max_word + 1));
  else TokenTooLong(p, quote, quote_len);
}

int LexMarker(AnyParser& p, const MarkerTokens& t) {
  int r = p.ReadBindIdentifier();
  if (r == 1) {
    p.SetToken(RPT_BindIdentifier);
    return t.read;
  }
  if (r == 0) {
    p.SetToken(t.unbalanced_kind);
    p.LexerError(GLRString("Unbalanced parameter marker near end of chunk"));
    return t.unbalanced;
  }
  // Leaves the token kind untouched, so the caller can lex the prefix character as something else.
  if (r == 2) return -1;
  if (t.bad_kind != 0) p.SetToken(t.bad_kind);
  return t.bad;
}

void SkipDigits(AnyParser& p) {
  while (!AtEnd(p) && p.CurrentChar() >= '0' && p.CurrentChar() <= '9') p.Getc();
}

bool ReadExponent(AnyParser& p, bool digits_needed) {
  if (p.CurrentChar() != 'e' && p.CurrentChar() != 'E') return false;
  YYPos e = p.GetSavepos();
  p.Getc();
  if (p.CurrentChar() == '+' || p.CurrentChar() == '-') p.Getc();
  // The saved position lies before the letter, so the sign is given back too: in "12e+x" the
  // reader returns to the "e". Without digits_needed, "e+" is consumed and counts as an exponent.
  if (digits_needed && !(p.CurrentChar() >= '0' && p.CurrentChar() <= '9')) {
    p.RestoreSavepos(e);
    return false;
  }
  SkipDigits(p);
  return true;
}

// The separator is passed unchecked, so the caller must already stand on it. ".5e3" gives
// float_token; ".5e" gives decimal_token with the "e" left unread when exponent_needs_digits is
// set.
int LexFraction(AnyParser& p, bool exponent_needs_digits, int float_token, int decimal_token) {
  p.Getc();
  SkipDigits(p);
  if (ReadExponent(p, exponent_needs_digits)) {
    p.SetToken(RPT_FloatLiteral);
    return float_token;
  }
  p.SetToken(RPT_DecimalLiteral);
  return decimal_token;
}

bool SkipToQuote(AnyParser& p, int quote) {
  // The bytes up to the quote or a NUL in one step where the quote has a
  // stop table.
  if (const bool* stops = scan_kit::QuoteStops(quote, false)) p.GetcUntil(stops);
  else p.Getc();
  while (!AtEnd(p) && p.CurrentChar() != quote) p.Getc();
  // A NUL counts as the end here, so a quote that stands after one is not found.
  if (AtEnd(p)) return false;
  p.Getc();
  return true;
}

int LexString(AnyParser& p, int token, std::uint32_t kind, const char* unbalanced) {
  std::uint64_t inner = 0;
  // The current character serves as both opening and closing quote; the count in inner is required
  // by the call but not used.
  bool closed = SkipQuotedBody(p, p.CurrentChar(), &inner);
  p.SetToken(kind);
  if (!closed) p.LexerError(GLRString(unbalanced));
  return token;
}

int LexQuotedIdentifier(AnyParser& p, int quote, int token, const char* unbalanced) {
  std::uint64_t inner = 0;
  bool closed = SkipQuotedBody(p, quote, &inner);
  p.SetToken(RPT_Identifier_);
  // At most one message is given, the unclosed case first. Doubled quotes count as two towards the
  // limit: 501 of them make 1002 and are too long.
  if (!closed)
    p.LexerError(GLRString(unbalanced));
  else if (inner > kMaxQuotedIdentifier)
    p.LexerError(GLRString("Identifier too long"));
  return token;
}

int ReadComments(AnyParser& p, bool dash_first, const CommentRules& rules) {
  bool dash_now = dash_first;
  bool* dash = &dash_now;
  for (;;) {
    ScanView v = p.View();
    bool closed = true;
    if (*dash) {
      while (!AtEnd(p) && p.CurrentChar() != '\n' && p.CurrentChar() != '\r') p.Getc();
    } else {
      p.Getc();
      p.Getc();
      closed = false;
      while (!AtEnd(p)) {
        v = p.View();
        if (p.CurrentChar() == '*' && v.At(v.CurIndex() + 1) == '/') {
          p.Getc();
          p.Getc();
          closed = true;
          break;
        }
        p.Getc();
      }
    }
    AnyParserValue& value = p.CurrentValue();
    value.token = nullptr;
    value.node = nullptr;
    int type = ChunkType(p);
    // In a comment chunk the first comment ends the call. An unclosed one that the rules do not
    // accept as the chunk's token falls through to KeepComment and the -1 below.
    if (!NoTokenMode(p) && (closed || rules.unclosed_chunk_token) && (type == 3 || type == 4 || type == 5)) {
      p.SetToken(*dash ? RPT_DashChunkCommentField : RPT_BlockChunkCommentField);
      if (!closed) p.LexerError(GLRString("Unbalanced comment near end of chunk"));
      return *dash ? rules.dash_token : rules.block_token;
    }
    KeepComment(p, static_cast<std::uint32_t>(*dash ? p.get_dash_comment_type() : p.get_block_comment_type()));
    if (!closed) {
      p.LexerError(GLRString("Unbalanced comment near end of chunk"));
      return -1;
    }
    // A further comment right after this one.
    v = p.View();
    // Looks ahead by index without moving the reader, so the blanks stay unread when no further
    // comment follows.
    std::uint64_t i = v.CurIndex();
    while (IsBlank(v.At(i))) ++i;
    bool dash_next = v.At(i) == '-' && v.At(i + 1) == '-';
    bool block_next = v.At(i) == '/' && v.At(i + 1) == '*';
    bool more = rules.either_kind_follows ? (dash_next || block_next) : (*dash ? dash_next : block_next);
    // With blanks left after the comment the answer is 0, not -1, even if nothing else follows;
    // the next token read then finds the end.
    if (!more) return AtEnd(p) ? -1 : 0;
    SkipBlanks(p);
    // Restarts the token at the new comment; otherwise the length KeepComment measures would
    // include the previous comment and the blanks.
    p.BeginToken();
    if (rules.either_kind_follows) *dash = p.CurrentChar() == '-';
  }
}

// Reads one comment per call, unlike ReadComments. In a comment chunk an unclosed block comment is
// kept as an ordinary comment token and ends with -1.
int LexComment(AnyParser& p, bool dash, int dash_token, int block_token) {
  int type = ChunkType(p);
  bool comment_chunk = type >= 3 && type <= 5 && !NoTokenMode(p);
  bool closed = true;
  if (dash) {
    AnyParser::Reader r(p);
    scan_kit::SkipToLineEnd(r);
  } else {
    closed = SkipBlockComment(p);
  }
  if (closed && comment_chunk) {
    p.SetToken(dash ? RPT_DashChunkCommentField : RPT_BlockChunkCommentField);
    return dash ? dash_token : block_token;
  }
  KeepComment(p, static_cast<std::uint32_t>(dash ? p.get_dash_comment_type() : p.get_block_comment_type()));
  if (closed) return 0;
  p.LexerError(GLRString("Unbalanced comment near end of chunk"));
  return -1;
}

bool LexCommentToken(AnyParser& p, bool dash, bool nested) {
  bool closed = true;
  AnyParser::Reader r(p);
  if (dash) {
    scan_kit::SkipToLineEnd(r);
  } else {
    scan_kit::SkipBlockComment(r, nested);
    closed = !AtEnd(p);
    if (closed) p.Getc();  // past the closing '/'
  }
  // The comment is kept before the message is given, so even an unclosed one reaches the chunk.
  // Comment chunks get no special treatment here.
  KeepComment(p, static_cast<std::uint32_t>(dash ? p.get_dash_comment_type() : p.get_block_comment_type()));
  if (!closed) p.LexerError(GLRString("Unbalanced comment near end of chunk"));
  return closed;
}

bool SkipBlockComment(AnyParser& p) {
  AnyParser::Reader r(p);
  scan_kit::SkipBlockComment(r, false);
  // The scan stops on the closing '/', not after it, so standing at the end means that no close
  // was found.
  if (AtEnd(p)) return false;
  p.Getc();
  return true;
}

}  // namespace deep_lex
}  // namespace ZK7NS
