// Steps that several hand-written deep lexers share: the start of a token
// after blanks, parameter markers, quoted bodies with doubled quotes and the
// comments of a chunk. Free functions over the parser's reader, so that each
// lexer keeps only its own rules.
#ifndef ZK7_PARSER_DEEP_LEXER_STEPS_H
#define ZK7_PARSER_DEEP_LEXER_STEPS_H

#include <cstdint>

#include "parser/anyparser.h"

namespace ZK7NS {
namespace deep_lex {

// The end of the input for a deep lexer: the reader's end or a NUL byte.
inline bool AtEnd(const AnyParser& p) { return p.AtEnd() || p.CurrentChar() == 0; }

// Skips white space (blank, tab, line breaks, vertical tab, form feed).
void SkipBlanks(AnyParser& p);

// Skips the blanks before the next token. At the end of the input the
// end-of-file token is set and the answer is false; otherwise the token
// is not begun yet.
bool SkipToToken(AnyParser& p);

// At the chunk's parameter-marker prefix: reads the marker and sets its
// token (with a message when it is unbalanced). True when a marker was read.
bool ReadParamMarker(AnyParser& p);

// From the opening quote on the current character: *inner counts the
// characters between the quotes (a doubled quote counting as two). The
// reader ends after the closing quote, or at the end of the input; true when
// the closing quote was found.
bool SkipQuotedBody(AnyParser& p, int quote, std::uint64_t* inner);

// A string literal from its opening quote on the current character: sets
// the kind (with a message when it is unclosed) and answers token.
int LexString(AnyParser& p, int token, std::uint32_t kind);

// A quoted identifier from its opening quote: sets the identifier kind, with
// a message when it is unclosed or longer than 1000 characters between the
// quotes, and answers token.
int LexQuotedIdentifier(AnyParser& p, int quote, int token);

// How a lexer treats the comments of a chunk.
struct CommentRules {
  // In a comment chunk an unclosed comment is still the chunk's token
  // (with its message); otherwise only a closed one is.
  bool unclosed_chunk_token;
  // A following comment of either kind is read on; otherwise only one of
  // the same kind.
  bool either_kind_follows;
  // The grammar tokens of a comment chunk's comment.
  int dash_token;
  int block_token;
};

// Reads the comment at the current "--" (dash) or "/*" and those right
// after it: in a comment chunk the comment is the token; elsewhere each one
// is appended to the chunk as a comment token. 0: lex the next token; -1:
// the input ends (after the comments, or inside one); otherwise the comment
// chunk's token, which is set.
int ReadComments(AnyParser& p, bool dash, const CommentRules& rules);

// From the '/' of a "/*" comment: reads past its closing '/' (comments do
// not nest); false when the input ends first.
bool SkipBlockComment(AnyParser& p);

// The end of a comment the lexer has read (closed: a block comment found its
// close; a dash comment always does). In a comment chunk the comment is the
// chunk's token: its kind set, chunk_token answered. Otherwise keep() makes
// it a comment token of the chunk (its kind chosen only then) and 0 is
// answered; after an unclosed one, with the message, -1.
template <class Keep>
int EndComment(AnyParser& p, bool closed, bool comment_chunk, std::uint32_t chunk_kind, int chunk_token, Keep keep) {
  if (!closed) {
    keep();
    p.LexerError(GLRString("Unbalanced comment near end of chunk"));
    return -1;
  }
  if (comment_chunk) {
    p.SetToken(chunk_kind);
    return chunk_token;
  }
  keep();
  return 0;
}

// At "--" or "/*".
inline bool AtComment(const AnyParser& p) {
  ScanView v = p.View();
  int c = p.CurrentChar();
  unsigned char n1 = v.At(v.CurIndex() + 1);
  return (c == '-' && n1 == '-') || (c == '/' && n1 == '*');
}

// Digits from the current character on.
void SkipDigits(AnyParser& p);

// At "e" or "E": the letter, an optional sign and digits. With
// digits_needed and no digit after the sign, the reader goes back to the
// letter. True when an exponent was read.
bool ReadExponent(AnyParser& p, bool digits_needed);

// A number that starts at a separator (a point or a decimal comma) before
// digits: the separator, the digits and an exponent. Sets the float or
// decimal literal kind and answers float_token or decimal_token.
int LexFraction(AnyParser& p, bool exponent_needs_digits, int float_token, int decimal_token);

}  // namespace deep_lex
}  // namespace ZK7NS

#endif
