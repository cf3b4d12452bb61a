// OraSqlPlusParser: construction, per-parse reset and the lexer of SQL*Plus
// commands. The lexer reads one command: once a command has started, the
// first line end ends the input for the grammar. Free-text modes 1 (the rest
// of the command) and 2 (one name or value) are switched on by the grammar.
#include "dialects/oracle/ora_sqlplus_parser.h"

#include <cstring>
#include <mutex>

#include "dialects/oracle/ora_sqlplus_keywords.h"
#include "parser/table_once.h"
#include "model/chunk.h"
#include "model/kind_names_enum.h"

namespace ZK7NS {

const GLRNAMES* const OraSqlPlusParser::m_names = ora_sqlplus_keyword_rows;
// One table for all parsers of this class; null until SetupOnce has run.
ResWordTable* OraSqlPlusParser::m_ResWordList = nullptr;
const char* const OraSqlPlusParser::m_free_text_mode_description[5] = {"NONE", "EOFT", "EOS_or_SC", "NEWLINE",
                                                                        "HOST"};

void OraSqlPlusParser::Setup() { SetupResWordList(m_ResWordList, m_names); }

// The one way to the table for the core and for parsers made without it.
bool OraSqlPlusParser::SetupOnce() {
  // The flag is shared by all callers, so Setup builds the table once even when several threads
  // make their first parser together.
  static std::once_flag once;
  return BuildTableOnce(once, m_ResWordList, &Setup);
}

namespace {

bool is_letter(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_digit(int c) { return c >= '0' && c <= '9'; }
bool is_space(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool is_line_end(int c) { return c == '\n' || c == '\r'; }
int upper(int c) { return (c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c; }

// Bytes that end a word while it reads RE, REM ... REMARK.
bool remark_stop(int c) {
  static const unsigned char kStops[] = {0x26, 0xE9, 0x22, 0x27, 0x28, 0x21, 0xE7, 0x29, 0x2D, 0x30, 0x31, 0x32,
                                         0x33, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0xB0, 0x5F, 0xB2, 0x7C, 0x40,
                                         0x23, 0x5E, 0x7B, 0x7D, 0x2A, 0x24, 0x25, 0xB5, 0xB4, 0x60, 0x3C, 0x3E,
                                         0x5C, 0x2C, 0x3F, 0x3B, 0x2E, 0x3A, 0x2F, 0x3D, 0x2B, 0x7E, 0x0D, 0x0A};
  for (unsigned char s : kStops)
    if (static_cast<unsigned char>(c) == s) return true;
  return false;
}

// Bytes a word always goes on with: letters, digits, every byte from 0x80
// and "&$_+-/\\*.:|" (the parentheses and a DEFINE value's quotes and commas
// only in their cases, see lex_word).
struct WordBytes {
  // Built at compile time, so the test for each byte of a word is one array access.
  bool on[256];
  constexpr WordBytes() : on() {
    // Starts at 1 so that byte 0, which also stands for the end of the input, does not continue a
    // word.
    for (int c = 1; c < 256; ++c)
      on[c] = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c >= 0x80 || c == '&' ||
              c == '$' || c == '_' || c == '+' || c == '-' || c == '/' || c == '\\' || c == '*' || c == '.' ||
              c == ':' || c == '|';
  }
};
constexpr WordBytes kWordBytes;

// Only word is folded, so full must be in upper case. "rem" with n = 3 matches REMARK; an n
// greater than the length of full does not match.
bool word_is_prefix_of(const char* word, unsigned int n, const char* full) {
  if (n > std::strlen(full)) return false;
  for (unsigned int i = 0; i < n; ++i)
    if (upper(static_cast<unsigned char>(word[i])) != full[i]) return false;
  return true;
}

}  // namespace

OraSqlPlusParser::OraSqlPlusParser()
    : AnyOracleParser(GLR_TABLE_ARGS, "ORA-SQLPLUS"),
      command_started(false),
      format_literal_pending(false),
      parse_parentheses(false) {
  UsePackedTables(yypacked, yyroutines);
  // Must come before the cursor is attached, because m_ResWordList is null until the table is
  // built.
  SetupOnce();
  reserved_word_cursor.AttachToCollection(m_ResWordList);
}

OraSqlPlusParser::~OraSqlPlusParser() {}

// A parse that stopped in mid-command may leave its flags set. Without this reset the next parse
// could take a leading line end for the end of its command, or its first word for a format.
void OraSqlPlusParser::Init() {
  AnyParser::Init();
  SetFreeTextMode(0);
  command_started = false;
  format_literal_pending = false;
  parse_parentheses = false;
  free_text = ZK7NSRK::TextRef();
}

// A mode outside 0 to 4 gives an empty text instead of reading past the array.
const char* OraSqlPlusParser::GetFreeTextModeDescription(int mode) const {
  return mode >= 0 && mode < 5 ? m_free_text_mode_description[mode] : "";
}

// From here on yylex1 reports the next line end as the end of the input; before that it skips line
// ends as blanks.
void OraSqlPlusParser::start_command(const GLRString&) { command_started = true; }

// The byte `ahead` places after the current character; 0 outside the input
// (never before its start).
int OraSqlPlusParser::peek(unsigned int ahead) const {
  ScanView v = View();
  return v.At(v.CurIndex() + ahead);
}

bool OraSqlPlusParser::at_line_end() const { return is_line_end(CurrentChar()); }

// A character that ends a started command: a line end, or the command
// separator or SQL terminator when they are white space.
bool OraSqlPlusParser::command_end_char(int c) const {
  // The answer is about one character. yylex1 asks it for white space only, so a visible separator
  // such as ; does not end the command here but reaches the grammar as a token.
  if (is_line_end(c)) return true;
  int sep = static_cast<unsigned char>(GetCmdSep());
  int term = static_cast<unsigned char>(GetSqlTerm());
  // A setting of 0 means that the character is switched off, so byte 0 must not match it.
  return c != 0 && (c == sep || c == term);
}

// A continuation mark becomes a comment token that the grammar never sees.
void OraSqlPlusParser::continuation_comment() {
  BeginToken();
  SkipContinuation(false);
  m_value.len = TokenLengthBeforeCurrent(View(), m_value.text, true);
  m_value.token = nullptr;
  m_value.node = nullptr;
  // The reader is already past the mark, so the caller can go on even when there is no chunk to
  // hold the comment.
  if (m_current_chunk == nullptr) return;
  CreateCommentToken(m_value, static_cast<std::uint32_t>(get_continuation_comment_type()));
  AppendTokenToCurrentChunk(m_value);
}

// Reads the rest of a number whose token the caller has begun: 12 is an IntegerLiteral and 1.5 a
// DecimalLiteral. An exponent does not change the token, so 1e5 stays an IntegerLiteral.
int OraSqlPlusParser::do_digit() {
  int token = IntegerLiteral;
  while (is_digit(CurrentChar())) Getc();
  // In 1..5 the first dot belongs to the two dots, so the number ends after the 1.
  if (CurrentChar() == '.' && peek(1) != '.') {
    Getc();
    while (is_digit(CurrentChar())) Getc();
    token = DecimalLiteral;
  }
  if (CurrentChar() == 'e' || CurrentChar() == 'E') {
    Getc();
    if (CurrentChar() == '+' || CurrentChar() == '-') Getc();
    while (is_digit(CurrentChar())) Getc();
  }
  SetToken(RPT_IntegerLiteral);
  return token;
}

// Reads the text the grammar asked for by setting mode 1 or 2, and sets the mode back to 0 before
// it returns a token, so each request covers one token.
int OraSqlPlusParser::lex_free_text() {
  MarkBeginningOfFreeText();
  // The line ends before any text came, so the command has none. The line end is consumed and 0
  // tells the grammar that its input is over.
  if (at_line_end()) {
    Getc();
    command_started = false;
    free_text = ZK7NSRK::TextRef();
    m_free_text_mode = 0;
    return 0;
  }
  // Mode 1 does not stop at line ends, separators or quotes: the token runs to the end of the
  // input.
  if (m_free_text_mode == 1) {
    while (!AtEnd() && is_space(CurrentChar())) Getc();
    BeginToken();
    while (!AtEnd()) Getc();
    SetToken(RPT_CommandTail);
    // Without a free-text mark the text starts where the token starts.
    const char* start = m_free_text != nullptr ? m_free_text : m_value.text;
    const char* end = View().input + View().size;
    free_text = ZK7NSRK::TextRef(static_cast<unsigned long>(end - start), start);
    m_free_text_mode = 0;
    command_started = true;
    return CommandTail;
  }
  // Mode 2: one name or value.
  for (;;) {
    while (!AtEnd() && is_space(CurrentChar())) Getc();
    if (!AtEnd() && CurrentChar() == '-' && AtContinuation(current_ptr())) {
      continuation_comment();
      continue;
    }
    break;
  }
  // Marked again, because the blanks and continuation marks skipped above are not part of the
  // value.
  MarkBeginningOfFreeText();
  BeginToken();
  int sep = static_cast<unsigned char>(GetCmdSep());
  while (!AtEnd()) {
    int c = CurrentChar();
    // A continuation mark inside the value joins it to the next line. Since free_text is one
    // stretch of the input, the mark and the line end stay in it.
    if (c == '-' && AtContinuation(current_ptr())) {
      SkipContinuation(false);
      while (!AtEnd() && is_space(CurrentChar())) Getc();
      continue;
    }
    if (is_space(c) || (sep != 0 && c == sep) || HaveSqlTerminator()) break;
    // Blanks, separators and terminators between quotes belong to the value, as in "my file;1".
    // Without a closing quote the value runs to the end of the input.
    if (c == '"' || c == '\'') {
      Getc();
      while (!AtEnd() && CurrentChar() != c) {
        if (CurrentChar() == '-' && AtContinuation(current_ptr()))
          SkipContinuation(true);
        else
          Getc();
      }
      if (!AtEnd()) Getc();
      continue;
    }
    Getc();
  }
  const char* start = m_free_text != nullptr ? m_free_text : m_value.text;
  // Measured before the separator is taken below: for "abc;" free_text is abc although the reader
  // goes on past the semicolon.
  free_text = ZK7NSRK::TextRef(static_cast<unsigned long>(current_ptr() - start), start);
  if (AtEnd()) free_text = ZK7NSRK::TextRef(static_cast<unsigned long>(View().input + View().size - start), start);
  m_free_text_mode = 0;
  // A line end is left unread, because yylex1 has to see it to end the command.
  if (!AtEnd() && !at_line_end()) {
    // A separator or terminator belongs to the token, unless a
    // continuation mark follows it.
    if (!(peek(1) == '-' && AtContinuation(current_ptr() + 1))) Getc();
  }
  SetToken(RPT_SqlPlusLiteral);
  return EOFT;
}

// Gives the grammar its next token, or 0 at the end of the command or input. Free text comes
// first, then white space and continuation marks, then the flags and the first character choose
// the reader.
int OraSqlPlusParser::yylex1() {
  if (AtEnd()) {
    command_started = false;
    BeginToken();
    SetToken(RPT_EndOfFile);
    return 0;
  }
  // Must come before white space is skipped, since lex_free_text needs to see a line end that
  // follows the command directly.
  if (m_free_text_mode == 1 || m_free_text_mode == 2) return lex_free_text();
  free_text = ZK7NSRK::TextRef();
  SetFreeTextMode(0);
  if (CurrentChar() == '-' && AtContinuation(current_ptr())) {
    Getc();
    if (!AtEnd()) Getc();
  }
  while (!AtEnd() && is_space(CurrentChar())) {
    // In "\n\nSHOW USER\nEXIT" the first two line ends are skipped because no command has started.
    // The one after USER is consumed and gives 0, so the next read begins at EXIT.
    if (command_started && command_end_char(CurrentChar())) {
      command_started = false;
      BeginToken();
      Getc();
      return 0;
    }
    Getc();
    if (!AtEnd() && CurrentChar() == '-' && AtContinuation(current_ptr())) {
      continuation_comment();
      // The line end after a continuation mark is consumed here; left to the loop, it would end
      // the started command.
      if (!AtEnd() && CurrentChar() == '\r') Getc();
      if (!AtEnd() && CurrentChar() == '\n') Getc();
    }
  }
  if (AtEnd()) {
    if (command_started) {
      command_started = false;
      BeginToken();
      SetToken(RPT_EndOfFile);
    }
    return 0;
  }
  // The helpers called below rely on this: they only read on and set the token's kind.
  BeginToken();
  int c = CurrentChar();
  // Takes everything up to the next white space as one literal, so 999,990.00 is not split at the
  // comma. The flag holds for one token.
  if (format_literal_pending) {
    format_literal_pending = false;
    while (!AtEnd() && !is_space(CurrentChar())) Getc();
    SetToken(RPT_StringLiteral);
    return FORMAT_LITERAL;
  }
  if (is_digit(c)) return do_digit();
  // An N counts as part of the literal only when the quote follows at once; otherwise it starts a
  // word.
  if (c == '\'' || ((c == 'N' || c == 'n') && peek(1) == '\'')) {
    if (c != '\'') Getc();
    Getc();
    while (!AtEnd()) {
      if (CurrentChar() == '\'') {
        // Two quotes stand for one inside the literal, so 'it''s' is a single token.
        if (peek(1) == '\'') {
          Getc();
          Getc();
          continue;
        }
        Getc();
        break;
      }
      Getc();
    }
    SetToken(RPT_StringLiteral);
    return StringLiteral;
  }
  // The value of DEFINE name = value may also be a path that starts with '/'.
  bool define_path = c == '/' && GetPreviousTokenType(1) == '=' &&
                     (GetPreviousTokenType(3) == DEF || GetPreviousTokenType(3) == DEFINE);
  // With parse_parentheses on, the signs listed here go to lex_punctuation, which returns them one
  // by one; with it off they start a word.
  bool word_start = is_letter(c) || c >= 0x80 || define_path ||
                    (!parse_parentheses && (c == '&' || c == '_' || c == '+' || c == '.' || c == '(' || c == ')' ||
                                            c == '\\'));
  if (word_start) return lex_word();
  return lex_punctuation();
}

int OraSqlPlusParser::lex_word() {
  // Bounded buffer of the word's characters; a longer word keeps its token
  // text and is looked up by its first characters only.
  char word[kWordBufferSize];
  unsigned int n = 0;
  // Some short forms are keywords only at the start of a command, which is the case when no token
  // comes before.
  bool first_terminal = GetPreviousTokenType(1) == 0;
  int prev1 = GetPreviousTokenType(1);
  int prev3 = GetPreviousTokenType(3);
  // In DEFINE x = a,b the last token is =, the one before is the name and the third back is
  // DEFINE, so a,b is read as one word.
  bool define_value = prev1 == '=' && (prev3 == DEF || prev3 == DEFINE);
  auto take = [&](int ch) {
    // Leaves one place free for the closing zero. Characters beyond the buffer are still read, but
    // no longer stored.
    if (n + 1 < kWordBufferSize) word[n++] = static_cast<char>(ch);
  };
  auto continues = [&](int ch) {
    if (kWordBytes.on[static_cast<unsigned char>(ch)]) return true;
    if (!parse_parentheses && (ch == '(' || ch == ')')) return true;
    if (define_value && (ch == '\'' || ch == '"' || ch == ',')) return true;
    return false;
  };
  auto after_prefix_ok = [&](int ch, bool allow_star, bool allow_end) {
    if (ch == 0) return allow_end && AtEnd();
    return is_digit(ch) || is_space(ch) || (allow_star && ch == '*');
  };

  // LIST: only as the first terminal.
  if (first_terminal && (CurrentChar() == 'L' || CurrentChar() == 'l')) {
    static const char kList[] = "LIST";
    unsigned int i = 0;
    // Accepts each abbreviation from L to LIST, also with a number directly behind it: L5 gives
    // LIST and leaves the 5 for the next call.
    while (i < 4 && !AtEnd() && upper(CurrentChar()) == kList[i]) {
      take(CurrentChar());
      Getc();
      ++i;
    }
    int ch = AtEnd() ? 0 : CurrentChar();
    // When this fails, the letters read so far stay in word and the loop below goes on from them.
    // LINESIZE stops here after LI and is then read as an ordinary word.
    if (ch != 0 && after_prefix_ok(ch, true, false)) {
      SetToken(RPT_LIST);
      return LIST;
    }
  }
  while (!AtEnd()) {
    int ch = CurrentChar();
    if (n > 0) {
      // REMARK stop bytes.
      if (n >= 2 && n <= 6 && word_is_prefix_of(word, n, "REMARK") && remark_stop(ch)) break;
      // The mark and its line end do not go into word, so a keyword split over two lines is still
      // found by the lookup. This must be tested before continues, which accepts a minus sign.
      if (ch == '-' && AtContinuation(current_ptr())) {
        SkipContinuation(false);
        if (!AtEnd() && CurrentChar() == '\r') Getc();
        if (!AtEnd() && CurrentChar() == '\n') Getc();
        continue;
      }
      if (!continues(ch)) break;
    }
    take(ch);
    Getc();
    // DEL anywhere.
    if (n == 2 && upper(word[0]) == 'D' && upper(word[1]) == 'E' && upper(CurrentChar()) == 'L') {
      // The reader still stands on the L, so the character after DEL is one ahead. DEL5 gives DEL
      // and leaves the 5, while DELETE goes on as a normal word.
      int after = peek(1);
      if (is_digit(after) || is_space(after) || after == '*' || after == 0) {
        take(CurrentChar());
        Getc();
        SetToken(RPT_DEL);
        return DEL;
      }
    }
    // PAGESIZE anywhere.
    if (n == 4 && word_is_prefix_of(word, 4, "PAGE") && upper(CurrentChar()) == 'S') {
      static const char kPagesize[] = "PAGESIZE";
      // Accepts PAGES and longer forms up to PAGESIZE. PAGES14 gives PAGESIZE_ and leaves 14; if
      // other characters follow, the letters are kept and the word goes on.
      while (n < 8 && !AtEnd() && upper(CurrentChar()) == kPagesize[n]) {
        take(CurrentChar());
        Getc();
      }
      int after = AtEnd() ? 0 : CurrentChar();
      if (AtEnd() || is_digit(after) || is_space(after)) {
        SetToken(RPT_PAGESIZE);
        return PAGESIZE_;
      }
    }
    // COLUMN as the first terminal.
    if (first_terminal && n == 2 && upper(word[0]) == 'C' && upper(word[1]) == 'O' && upper(CurrentChar()) == 'L') {
      static const char kColumn[] = "COLUMN";
      // COL, COLU, COLUM and COLUMN all give COLUMN. The letters already in word serve as the
      // index, so the comparison goes on at the right place.
      while (n < 6 && !AtEnd() && upper(CurrentChar()) == kColumn[n]) {
        take(CurrentChar());
        Getc();
      }
      int after = AtEnd() ? 0 : CurrentChar();
      if (AtEnd() || is_digit(after) || is_space(after)) {
        SetToken(RPT_COLUMN);
        return COLUMN;
      }
    }
  }
  word[n] = 0;
  if (n == 1 && (word[0] == '&' || word[0] == '+' || word[0] == '\\')) {
    SetToken(RPT_OtherCharacter);
    return OTHER_CHARACTER;
  }
  // Returns the character's own code, as lex_punctuation does for the dot and the parentheses, so
  // the grammar sees the same token by either way.
  if (n == 1 && (word[0] == '_' || word[0] == '.' || word[0] == '(' || word[0] == ')')) {
    SetToken(RPT_OtherCharacter);
    return static_cast<unsigned char>(word[0]);
  }
  // A word that starts with & is a substitution variable, so it is not looked up: &SET is an
  // Identifier, not the command.
  if (n > 0 && word[0] == '&') {
    SetToken(RPT_Identifier_);
    return Identifier;
  }
  const ResWord* w = LookupResWordInline(reserved_word_cursor, word, n < 255 ? n : 255);
  // These short forms are keywords at the start of a command only. Further on, the same letters
  // are a name, such as a column called c.
  if (w == nullptr || ((w->token == C_ || w->token == AP || w->token == L_) && !first_terminal)) {
    SetToken(RPT_Identifier_);
    return Identifier;
  }
  SetToken(static_cast<std::uint32_t>(w->kind));
  return w->token;
}

int OraSqlPlusParser::lex_punctuation() {
  int c = CurrentChar();
  switch (c) {
    case '!':
    case '$': {
      // Must be asked before Getc moves the reader. With nothing but white space before it, the
      // sign starts a host command; elsewhere it is an ordinary character.
      bool at_line_start = IsWhiteSpaceBeforeReadChar();
      Getc();
      if (at_line_start) {
        SetToken(RPT_HOST);
        return HOST_CMD;
      }
      SetToken(c == '!' ? RPT_ExclamationMark : RPT_DollarSign);
      return c;
    }
    case '"':
      // Blanks and line ends are part of a quoted name; one without a closing quote runs to the
      // end of the input.
      Getc();
      while (!AtEnd() && CurrentChar() != '"') Getc();
      if (!AtEnd()) Getc();
      SetToken(RPT_Identifier_);
      return Identifier;
    case '(':
      Getc();
      SetToken(RPT_LeftBrace);
      return '(';
    case ')':
      Getc();
      SetToken(RPT_RightBrace);
      return ')';
    case '.':
      Getc();
      SetToken(RPT_Dot);
      return '.';
    case ',':
      Getc();
      SetToken(RPT_Comma);
      return ',';
    case ':':
      Getc();
      SetToken(RPT_Colon);
      return ':';
    case '?':
      Getc();
      SetToken(RPT_QuestionMark);
      return '?';
    case ';':
      Getc();
      SetToken(RPT_Semicolon);
      return ';';
    case '=':
      Getc();
      SetToken(RPT_Equal);
      return '=';
    case '-': {
      bool at_line_start = IsWhiteSpaceBeforeReadChar();
      // Two dashes open a comment only at the start of a line. The line end stays unread, so it
      // can still end a started command.
      if (at_line_start && peek(1) == '-') {
        while (!AtEnd() && !at_line_end()) Getc();
        SetToken(0);
        return C_COMMENT;
      }
      // The token was begun at the minus sign, so -5 becomes one number with its sign.
      if (is_digit(peek(1))) {
        Getc();
        return do_digit();
      }
      Getc();
      SetToken(RPT_MinusSign);
      return '-';
    }
    case '/': {
      bool at_line_start = IsWhiteSpaceBeforeReadChar();
      if (at_line_start && peek(1) == '*') {
        // Both characters of the opener are passed first, so that its star cannot also serve as
        // the star of the closer. An open comment runs to the end of the input.
        Getc();
        Getc();
        while (!AtEnd()) {
          if (CurrentChar() == '*' && peek(1) == '/') {
            Getc();
            Getc();
            break;
          }
          Getc();
        }
        SetToken(0);
        return C_COMMENT;
      }
      Getc();
      SetToken(RPT_Slash);
      return '/';
    }
    case '@':
      Getc();
      // The two signs must stand together; "@ @" gives two single tokens.
      if (!AtEnd() && CurrentChar() == '@') {
        Getc();
        SetToken(RPT_AtAtSign);
        return AtAtSign;
      }
      SetToken(RPT_AtSign);
      return '@';
    default:
      // One character is consumed even when it is unknown; otherwise the next call would meet it
      // again and the lexer would not move on.
      Getc();
      SetToken(RPT_OtherCharacter);
      return OTHER_CHARACTER;
  }
}

}  // namespace ZK7NS
