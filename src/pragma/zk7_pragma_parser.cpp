// Zk7PragmaParser: construction, word table and the lexer of directives.
#include "pragma/zk7_pragma_parser.h"

#include <mutex>

#include "parser/table_once.h"
#include "model/kind_names_enum.h"

namespace ZK7NS {

// Turns the text of a directive into tokens for the table-driven parser. The lexer drops white
// space and comments, then picks a reading routine by the first character; each routine consumes
// its text, sets the token's kind and returns the code the grammar works with. Words are looked up
// in a table shared by all instances, which must be built from these rows before a parser attaches
// its cursor to it.
const GLRNAMES Zk7PragmaParser::m_names[] = {
    {"plomba", PLOMBA, RPT_PLOMBA, 0, 0},
    {"chunk_terminator", CHUNK_TERMINATOR, RPT_CHUNK_TERMINATOR, 0, 0},
    {"db2_oracle_compatibility", DB2_ORACLE_COMPATIBILITY, RPT_DB2_ORACLE_COMPATIBILITY, 0, 0},
    {"decimal_point_is_comma", DECIMAL_POINT_IS_COMMA, RPT_DECIMAL_POINT_IS_COMMA, 0, 0},
    {"embedded", EMBEDDED, RPT_EMBEDDED, 0, 0},
    {"extension", EXTENSION, RPT_EXTENSION, 0, 0},
    {"mysql_ansi_quotes", MYSQL_ANSI_QUOTES, RPT_MYSQL_ANSI_QUOTES, 0, 0},
    {"odbc", ODBC, RPT_ODBC, 0, 0},
    {"off", OFF, RPT_OFF, 0, 0},
    {"on", ON, RPT_ON, 0, 0},
    {"parameter_marker_prefix", PARAMETER_MARKER_PREFIX, RPT_PARAMETER_MARKER_PREFIX, 0, 0},
    {"parameter_marker_suffix", PARAMETER_MARKER_SUFFIX, RPT_PARAMETER_MARKER_SUFFIX, 0, 0},
    {"parameter_marker_escape", PARAMETER_MARKER_ESCAPE, RPT_PARAMETER_MARKER_ESCAPE, 0, 0},
    {"pgsql_ansi_quotes", PGSQL_ANSI_QUOTES, RPT_PGSQL_ANSI_QUOTES, 0, 0},
    {"zk7pragma", ZK7PRAGMA, RPT_ZK7PRAGMA, 0, 0},
    {"set_quoted_identifier", SET_QUOTED_IDENTIFIER, RPT_SET_QUOTED_IDENTIFIER, 0, 0},
    {"set_recognition_character", SET_RECOGNITION_CHARACTER, RPT_SET_RECOGNITION_CHARACTER, 0, 0},
    {"sql_azure", SQL_AZURE, RPT_SQL_AZURE, 0, 0},
    {"string_delimiter", STRING_DELIMITER, RPT_STRING_DELIMITER, 0, 0},
    {"test", TEST, RPT_TEST, 0, 0},
    {"", 0, 0, 0, 0},
};

// Null means not built yet: BuildTableOnce tests this pointer before it runs Setup.
ResWordTable* Zk7PragmaParser::m_ResWordList = nullptr;

void Zk7PragmaParser::Setup() { SetupResWordList(m_ResWordList, m_names); }

bool Zk7PragmaParser::SetupOnce() {
  static std::once_flag once;
  return BuildTableOnce(once, m_ResWordList, &Setup);
}

namespace {

// Plain ASCII ranges keep the result independent of the locale and accept any int value.
bool is_letter(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_digit(int c) { return c >= '0' && c <= '9'; }
bool is_space(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
// Digits and # $ @ _ continue a word but cannot start one: "a_1" is one word, while "_a" gives the
// character '_' and then the word "a".
bool in_word(int c) { return is_letter(c) || is_digit(c) || c == '#' || c == '$' || c == '@' || c == '_'; }

}  // namespace

// Null and empty text both give false, the latter because its first byte is the terminator.
bool Zk7PragmaParser::StartsWithLetter(const char* text) { return text != nullptr && is_letter(text[0]); }

Zk7PragmaParser::Zk7PragmaParser() : AnyParser(GLR_TABLE_ARGS, "Zk7Pragma", nullptr) {
  UsePackedTables(yypacked, yyroutines);
  // Nothing else builds this table: the parser needs it for every word.
  SetupOnce();
  // Must follow SetupOnce, which also waits for a build running in another thread; before it the
  // pointer may still be null.
  reserved_word_cursor.AttachToCollection(m_ResWordList);
}

Zk7PragmaParser::~Zk7PragmaParser() {}

void Zk7PragmaParser::Init() { AnyParser::Init(); }

bool Zk7PragmaParser::SkipComments() {
  if (AtString("--")) {
    while (!AtEnd() && CurrentChar() != '\n' && CurrentChar() != '\r') Getc();
    return !AtEnd();
  }
  if (AtString("/*")) {
    Getc();
    Getc();
    unsigned long depth = 1;
    while (!AtEnd()) {
      if (CurrentChar() == '/' && AtString("/*")) {
        Getc();
        Getc();
        ++depth;
      } else if (CurrentChar() == '*' && AtString("*/")) {
        Getc();
        Getc();
        if (--depth == 0) return true;
      } else {
        Getc();
      }
    }
    return false;
  }
  return true;
}

int Zk7PragmaParser::yylex1() {
  for (;;) {
    if (AtEnd()) {
      BeginToken();
      SetToken(RPT_EndOfFile);
      return 0;
    }
    int c = CurrentChar();
    if (is_space(c)) {
      Getc();
      continue;
    }
    if (AtString("/*") || AtString("--")) {
      if (!SkipComments()) {
        LexerError(GLRString("Unbalanced comment in the expression"));
        return 0;
      }
      continue;
    }
    break;
  }
  // Begun only after the skipping, so that the token does not include the blanks and comments
  // before it.
  BeginToken();
  int c = CurrentChar();
  if (c == '\'') return lex_string();
  if (is_digit(c)) return lex_number();
  if (is_letter(c)) return lex_word();
  if (c == '"') return lex_quoted_identifier();
  Getc();
  if (c == '.') {
    if (!AtEnd() && is_digit(CurrentChar())) {
      while (!AtEnd() && is_digit(CurrentChar())) Getc();
      while (!AtEnd() && is_space(CurrentChar())) Getc();
      SetToken(RPT_DecimalLiteral);
      return DecimalLiteral;
    }
    SetToken(RPT_Dot);
    return '.';
  }
  if (c == '=') {
    SetToken(RPT_Equal);
    return '=';
  }
  SetToken(RPT_OtherCharacter);
  // Any other character is its own token code, leaving it to the grammar to accept or reject it.
  return c;
}

// From the opening quote to the next one that is not doubled (a doubled
// quote stands for one); `inside` counts the characters between the quotes,
// a doubled quote as two. False when the input ends first.
bool Zk7PragmaParser::read_quoted(int quote, unsigned long& inside) {
  Getc();
  inside = 0;
  while (!AtEnd()) {
    if (CurrentChar() == quote) {
      Getc();
      // A quote followed by anything else, or by the end of input, closes the text. Otherwise the
      // second quote is read below: 'a''b' gives inside = 1 + 2 + 1 = 4.
      if (AtEnd() || CurrentChar() != quote) return true;
      inside += 2;
    } else {
      ++inside;
    }
    Getc();
  }
  return false;
}

int Zk7PragmaParser::lex_string() {
  unsigned long inside = 0;
  bool closed = read_quoted('\'', inside);
  SetToken(RPT_StringLiteral);
  if (!closed) LexerError(GLRString("Unbalanced literal near end of chunk"));
  return StringLiteral;
}

// Digits, optionally a point, digits and the white space after them; "1.."
// stays an integer before the first point.
int Zk7PragmaParser::lex_number() {
  while (!AtEnd() && is_digit(CurrentChar())) Getc();
  if (!AtEnd() && CurrentChar() == '.') {
    // Saved at the first point so it can be given back: "1..2" yields the integer 1, then a dot,
    // then the decimal ".2".
    YYPos before = GetSavepos();
    Getc();
    if (!AtEnd() && CurrentChar() == '.') {
      RestoreSavepos(before);
    } else {
      while (!AtEnd() && is_digit(CurrentChar())) Getc();
      while (!AtEnd() && is_space(CurrentChar())) Getc();
      SetToken(RPT_DecimalLiteral);
      return DecimalLiteral;
    }
  }
  SetToken(RPT_IntegerLiteral);
  return IntegerLiteral;
}

int Zk7PragmaParser::lex_word() {
  char word[kMaxWord + 1];
  unsigned int n = 0;
  while (!AtEnd() && in_word(CurrentChar())) {
    if (n < kMaxWord) {
      word[n++] = static_cast<char>(CurrentChar());
      // Reached once per word, since storing stops at this count; the remaining characters are
      // read without a second report.
      if (n == kMaxWord) {
        GLRString text("Token too long: '");
        text.add_string(word, n);
        text += "...'";
        LexerError(text);
      }
    }
    Getc();
  }
  word[n] = 0;
  // The length passed is capped at 255, though word may hold more.
  const ResWord* w = LookupResWord(reserved_word_cursor, word, n < 255 ? n : 255);
  if (w == nullptr) {
    SetToken(RPT_Identifier_);
    return Identifier;
  }
  // The token gets the row's kind, while the parser receives its separate token code.
  SetToken(static_cast<std::uint32_t>(w->kind));
  return w->token;
}

int Zk7PragmaParser::lex_quoted_identifier() {
  unsigned long inside = 0;
  bool closed = read_quoted('"', inside);
  SetToken(RPT_Identifier_);
  // Tested after the whole identifier is read, so nothing is cut off; 501 doubled quotes count as
  // 1002 and are reported.
  if (inside > kMaxQuoted) LexerError(GLRString("Identifier too long"));
  if (!closed) LexerError(GLRString("Unbalanced quoted identifier near end of chunk"));
  return Identifier;
}

}  // namespace ZK7NS
