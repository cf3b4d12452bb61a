// XPathParser: construction, the lexer, the message hooks and the display
// names of expected tokens.
#include "xpath/xpath_parser.h"

#include <cctype>
#include <cstring>
#include <mutex>

#include "parser/table_once.h"
#include "model/kind_names_enum.h"
#include "model/message.h"
#include "model/token.h"

namespace ZK7NS {

ResWordTable* XPathParser::m_ResWordList = nullptr;

void XPathParser::Setup() { SetupResWordList(m_ResWordList, m_names); }

// The reserved-word table is static and shared by the parsers; the once_flag lets the first
// constructor build it while later ones reuse it.
bool XPathParser::SetupOnce() {
  static std::once_flag once;
  return BuildTableOnce(once, m_ResWordList, &Setup);
}

XPathParser::XPathParser()
    : AnyParser(GLR_TABLE_ARGS, "XPATH", nullptr),
      m_last_context(0),
      m_occurrence_mode(false),
      m_started(false),
      m_msg_size(0) {
  // The table has to exist before m_reserved_words is attached to it.
  SetupOnce();
  m_reserved_words.AttachToCollection(m_ResWordList);
}

XPathParser::~XPathParser() {}

// Prepares the parser for another text, as one parser serves all compilations of its list. A
// message begun but never finished by SignalMessageEnd still belongs to the parser and is deleted
// here. The lexer's context must be cleared, or the end of the previous text could decide how a
// leading '*' is read.
void XPathParser::Init() {
  ParseInit();
  if (m_msg != nullptr) m_msg->Delete();
  m_msg = nullptr;
  SetCreateExpectedTokenListMessage(true);
  m_last_context = 0;
  m_occurrence_mode = false;
  m_started = false;
}

namespace {
bool is_name_start(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool is_digit(int c) { return c >= '0' && c <= '9'; }
}  // namespace

// A token has two numbers: `kind` is recorded on the token, the returned one steers the grammar.
// They differ where one character plays several roles: '*' has a single kind but three grammar
// tokens.
int XPathParser::token(int grammar_token, std::uint32_t kind) {
  SetToken(kind);
  return grammar_token;
}

// Returns true when a comment was skipped or none starts here, and false when the input ends
// inside one.
bool XPathParser::SkipComments() {
  if (m_char == '(' && View().At(View().CurIndex() + 1) == ':') {
    // Both opening characters are consumed before the search for the end, so the ':' of "(:)"
    // can't pair with the ')' and close the comment.
    Getc();
    Getc();
    int depth = 1;
    while (!m_at_end) {
      // These comments nest. In "(: a (: b :) c :)" the depth goes 1, 2, 1, 0, and just the last
      // ":)" ends the comment. Each branch consumes one character of the pair and the Getc at the
      // bottom of the loop takes the other.
      if (m_char == '(' && View().At(View().CurIndex() + 1) == ':') {
        Getc();
        ++depth;
      } else if (m_char == ':' && View().At(View().CurIndex() + 1) == ')') {
        Getc();
        if (--depth == 0) {
          Getc();
          return true;
        }
      }
      Getc();
    }
    return false;
  }
  // This form doesn't nest: the first "-->" found ends it.
  if (m_char == '<' && AtString("<!--")) {
    for (int i = 0; i < 4; ++i) Getc();
    while (!m_at_end) {
      if (m_char == '-') {
        Getc();
        if (m_char == '-') {
          Getc();
          if (m_char == '>') {
            Getc();
            return true;
          }
        }
        continue;
      }
      Getc();
    }
    return false;
  }
  return true;
}

// A name (letters, digits, '_' and '-') or, for a variable, the name after
// '$' (no '-'). Only the first kMaxNameLength characters count; a longer
// name is reported once and read to its end.
int XPathParser::read_name(bool variable) {
  const char* start = View().CurPtr();
  unsigned int n = 0;
  bool reported = false;
  if (variable) Getc();
  while (is_name_start(m_char) || is_digit(m_char) || (!variable && m_char == '-')) {
    ++n;
    // Fires on the first character past the limit, so the kMaxNameLength + 1 characters quoted in
    // the message are all present in the input. For a variable, `start` is at the '$', which is
    // left out of the quote.
    if (n == kMaxNameLength + 1 && !reported) {
      reported = true;
      const char* name = variable ? start + 1 : start;
      GLRString text("Token too long: '");
      text.add_string(name, kMaxNameLength + 1);
      text += "...'";
      LexerError(text);
    }
    Getc();
  }
  // Returned ahead of the keyword lookup, so a reserved word after '$' is an ordinary variable
  // name.
  if (variable) return token(DollarIdentifier, RPT_DollarIdentifier);
  std::size_t len = static_cast<std::size_t>(View().CurPtr() - start);
  if (len <= kMaxNameLength) {
    ResWord* w = LookupResWord(m_reserved_words, start, len);
    // A hit counts only if length and letter case match exactly; otherwise the text stays an
    // identifier. Since '-' belongs to names, "a-b" arrives here as one name, while "a - b" gives
    // three tokens.
    if (w != nullptr && std::strlen(w->word) == len && std::strncmp(w->word, start, len) == 0)
      return token(w->token, static_cast<std::uint32_t>(w->kind));
  }
  return token(Identifier, RPT_Identifier_);
}

int XPathParser::read_number() {
  bool leading_dot = m_char == '.';
  bool decimal = false, fl = false;
  if (leading_dot) Getc();
  while (is_digit(m_char)) Getc();
  auto at = [this](std::uint64_t k) { return View().At(View().CurIndex() + k); };
  // The look at the next character keeps a ".." out of the number: "1..2" gives the integer 1 and
  // then DotDot, whereas "1.5" and "1." are decimals.
  if (m_char == '.' && at(1) != '.') {
    decimal = true;
    Getc();
    while (is_digit(m_char)) Getc();
  }
  if (m_char == 'e' || m_char == 'E') {
    // The exponent is checked by lookahead before anything is consumed. "1e+5" has its digit at k
    // = 2 and becomes a float; in "1e" or "1e+x" no digit follows, so the number ends at 1 and the
    // 'e' starts a name.
    std::uint64_t k = 1;
    if (at(k) == '+' || at(k) == '-') ++k;
    if (is_digit(at(k))) {
      for (std::uint64_t i = 0; i < k; ++i) Getc();
      while (is_digit(m_char)) Getc();
      fl = true;
    }
  }
  // Tested first, because "1.5e3" sets both flags and is a float.
  if (fl) return token(FloatLiteral, RPT_FloatLiteral);
  if (decimal) return token(DecimalLiteral, RPT_DecimalLiteral);
  // ".5" and the like: a decimal literal as XPath reads it.
  if (leading_dot) return token(DecimalLiteral, RPT_DecimalLiteral);
  return token(IntegerLiteral, RPT_IntegerLiteral);
}

// Skips blanks and comments, then reads one token; 0 tells the parser that the input is over. The
// loop is needed because blanks and comments may alternate.
int XPathParser::yylex1() {
  for (;;) {
    if (m_at_end) {
      BeginToken();
      SetToken(RPT_EndOfFile);
      return 0;
    }
    while (!m_at_end && std::isspace(m_char)) Getc();
    if ((m_char == '(' && View().At(View().CurIndex() + 1) == ':') || (m_char == '<' && AtString("<!--"))) {
      BeginToken();
      if (!SkipComments()) {
        // The comment has swallowed the rest of the text, so after the error the input counts as
        // ended.
        LexerError(GLRString("Unbalanced comment in the expression"));
        return 0;
      }
      continue;
    }
    break;
  }
  if (m_at_end) {
    BeginToken();
    SetToken(RPT_EndOfFile);
    return 0;
  }
  BeginToken();
  int context = m_last_context;
  m_last_context = 0;
  int c = m_char;
  auto next = [this]() { return View().At(View().CurIndex() + 1); };
  if (c == '"' || c == '\'') {
    Getc();
    for (;;) {
      if (m_at_end) {
        SetToken(RPT_StringLiteral);
        LexerError(GLRString("Unbalanced string literal near end of chunk"));
        // Still returned as a literal, so the parser can carry on after the error has been
        // recorded.
        return StringLiteral;
      }
      if (m_char == c) {
        Getc();
        // A doubled quote stands for the quote itself and doesn't end the literal: 'it''s' is one
        // token. The other kind of quote needs no doubling.
        if (m_char == c) {
          Getc();
          continue;
        }
        break;
      }
      Getc();
    }
    return token(StringLiteral, RPT_StringLiteral);
  }
  if (is_name_start(c)) return read_name(false);
  if (c == '$') {
    if (is_name_start(next())) return read_name(true);
    Getc();
    return token('$', RPT_DollarSign);
  }
  if (c == '.') {
    if (next() == '.') {
      Getc();
      Getc();
      return token(DotDot, RPT_DotDot);
    }
    // A dot followed by a digit, as in ".5", falls through to read_number; a lone dot is a token
    // of its own.
    if (!is_digit(next())) {
      Getc();
      return token('.', RPT_Dot);
    }
    return read_number();
  }
  if (is_digit(c)) return read_number();
  // From here on `c` is the token's first character and m_char the one after it, which the
  // two-character operators test.
  Getc();
  switch (c) {
    case '*':
      if (context == '/' || context == '@' || context == ColonColon) return token(NameTestAsterisk, RPT_Asterisk);
      if (m_occurrence_mode) return token(OccurenceAsterisk, RPT_Asterisk);
      return token('*', RPT_Asterisk);
    case '+':
      return token(m_occurrence_mode ? static_cast<int>(OccurencePlusSign) : '+', RPT_PlusSign);
    case '/':
      m_last_context = '/';
      if (m_char == '/') return token(SlashSlash__first_slash, RPT_Slash);
      return token('/', RPT_Slash);
    case ':':
      if (m_char == ':') {
        Getc();
        m_last_context = ColonColon;
        return token(ColonColon, RPT_ColonColon);
      }
      return token(':', RPT_Colon);
    case '@':
      m_last_context = '@';
      return token('@', RPT_AtSign);
    case '=': return token(Equal, RPT_Equal);
    case '!':
      if (m_char == '=') {
        Getc();
        return token(NotEqual, RPT_NotEqual);
      }
      return token('!', RPT_ExclamationMark);
    case '<':
      if (m_char == '=') { Getc(); return token(LessThanOrEqual, RPT_LessThanOrEqual); }
      if (m_char == '<') { Getc(); return token(LessThanLessThan, RPT_LessThanLessThan); }
      return token(LessThan, RPT_LessThan);
    case '>':
      if (m_char == '=') { Getc(); return token(GreaterThanOrEqual, RPT_GreaterThanOrEqual); }
      if (m_char == '>') { Getc(); return token(GreaterThanGreaterThan, RPT_GreaterThanGreaterThan); }
      return token(GreaterThan, RPT_GreaterThan);
    case '(': return token('(', RPT_LeftParen);
    case ')': return token(')', RPT_RightParen);
    case ',': return token(',', RPT_Comma);
    case '-': return token('-', RPT_MinusSign);
    case '[': return token('[', RPT_LeftBracket);
    case ']': return token(']', RPT_RightBracket);
    case '|': return token('|', RPT_VerticalBar);
    case '?': return token('?', RPT_OtherCharacter);
    default: return token(c, RPT_OtherCharacter);
  }
}

// Turns the token into an identifier. One whose text doesn't begin with a letter is reported as
// well, with at most 200 characters of it quoted.
void XPathParser::RecoveredName(AnyParserValue& value) {
  value.Rename(RPT_Identifier_);
  String text = value.GetText();
  if (text.length() > 0 && !std::isalpha(static_cast<unsigned char>(text.data()[0]))) {
    GLRString msg("Invalid identifier: ");
    msg.add_string(text.data(), text.length() > 200 ? 200 : text.length());
    GenerateMessage(msg, 1, 1, GLRString("yacc"), value);
  }
}

// The size is kept for SignalMessageEnd, so it must be signalled before the message ends.
void XPathParser::SignalMessageByteSize(std::uint64_t size) { m_msg_size = size; }

// Completes the pending message and passes it to the current chunk. m_msg is cleared first, so
// that a later Init doesn't delete a message the parser has given away.
void XPathParser::SignalMessageEnd() {
  if (m_msg == nullptr) return;
  Message* m = m_msg;
  m_msg = nullptr;
  // The ending location is the start plus the offending token's size.
  Location start = m->m_start;
  // The end is inclusive: a token of size 3 at column 5 ends at column 7. A size of 0 leaves the
  // end at the start instead of wrapping below it.
  unsigned long size = static_cast<unsigned long>(m_msg_size);
  m->SetEndingSourceCharLoc(Location(start.line, start.column + (size > 0 ? size - 1 : 0),
                                     start.offset + (size > 0 ? size - 1 : 0)));
  String first;
  first.printf("%s line %d, col %d, offset %d", m->GetSeverityString().data(), static_cast<int>(start.line),
               static_cast<int>(start.column), static_cast<int>(start.offset));
  // The one-line form holds just severity and position; the found token and the expected list go
  // into the full text.
  String one = first;
  one.ReplaceAll("\n", " ");
  String full = first;
  if (m->m_errortoken.length() > 0) {
    full += ",\nFound:  '";
    full += m->m_errortoken;
    full += "'";
  }
  // Without an expected-token list the parser's own message text is used instead.
  String list = m_msg_list != nullptr ? m->MakeExpectedTokenListText() : String();
  full += ",\n";
  if (list.length() > 0)
    full += list;
  else
    full += String(m_msg_text.data());
  m->m_text = full;
  m->m_onelinetext = one;
  m->m_source = "XPath";
  // Cleared so that the next message, if it has no list, doesn't pick up this one's.
  m_msg_list = nullptr;
  AddMessageToCurrentChunk(m);
}

// Turns a grammar token name into what the user sees. Trailing underscores go first, so
// "Identifier_" is found in the table as "Identifier" and shown as "<<Identifier>>".
GLRString XPathTokenList::NiceToken(GLRString name) const {
  String n(name.data());
  while (n.length() > 0 && n.data()[n.length() - 1] == '_') n.Truncate(-1);
  static const struct {
    const char* name;
    const char* display;
  } kDisplay[] = {
      {"end-of-file", "<<STATEMENT_TERMINATOR>>"}, {"StringLiteral", "<<String_Literal>>"},
      {"IntegerLiteral", "<<Integer_Value>>"},     {"DecimalLiteral", "<<Decimal_Value>>"},
      {"FloatLiteral", "<<Floating_Point_Value>>"}, {"Identifier", "<<Identifier>>"},
      {"DollarIdentifier", "<<$-Variable reference>>"}, {"ColonColon", "::"},
      {"SlashSlash", "//"},                        {"SlashSlash__first_slash", "//"},
      {"DotDot", ".."},                            {"Equal", "="},
      {"NotEqual", "!="},                          {"LessThan", "<"},
      {"LessThanOrEqual", "<="},                   {"LessThanLessThan", "<<"},
      {"GreaterThan", ">"},                        {"GreaterThanOrEqual", ">="},
      {"GreaterThanGreaterThan", ">>"},            {"NameTestAsterisk", "*"},
      {"OccurenceAsterisk", "*"},                  {"OccurencePlusSign", "+"},
  };
  for (const auto& d : kDisplay)
    if (n == d.name) return GLRString(d.display);
  // Names missing from the table, such as keywords, are shown in lowercase without quotes. A
  // single character gets a blank on each side so that it stands out in the list.
  String shown = n.InLowercase().Unquoted();
  if (shown.length() == 1) {
    String padded(" ");
    padded += shown;
    padded += " ";
    shown = padded;
  }
  return GLRString(shown.data());
}

}  // namespace ZK7NS
