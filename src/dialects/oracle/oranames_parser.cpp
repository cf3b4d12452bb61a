// OranamesParser: construction, per-chunk reset, the lexer and the checks of
// the grammar actions.
#include "dialects/oracle/oranames_parser.h"

#include <mutex>

#include "dialects/oracle/oranames_keywords.h"
#include "dialects/oracle/oranames_scan.h"
#include "model/chunk.h"
#include "model/kind_names_enum.h"
#include "model/node.h"
#include "parser/deep_lexer_steps.h"
#include "parser/grammar_actions.h"
#include "parser/scan_kit.h"
#include "parser/table_once.h"

namespace ZK7NS {

namespace {

using oranames_scan::kMaxKey;

bool is_line_break(int c) { return c == '\n' || c == '\r'; }
bool is_letter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The first `max` bytes of a value's text, for a message.
GLRString quoted_text(const char* text, std::uint64_t len, unsigned int max) {
  // A null text gives an empty string, and longer text is cut: with len 1500 and max 1000, the
  // first 1000 bytes are kept.
  GLRString s;
  if (text != nullptr) s.add_string(text, static_cast<unsigned long>(len < max ? len : max));
  return s;
}

}  // namespace

const GLRNAMES* const OranamesParser::m_names = oranames_keyword_rows;
// One table for the whole class. It stays null until SetupOnce has built it.
ResWordTable* OranamesParser::m_ResWordList = nullptr;

void OranamesParser::Setup() { SetupResWordList(m_ResWordList, m_names); }

bool OranamesParser::SetupOnce() {
  // The flag is static, so every call shares it.
  static std::once_flag once;
  return BuildTableOnce(once, m_ResWordList, &Setup);
}

OranamesParser::OranamesParser()
    : AnyOranamesParser(yystaterules, yylhs, yylen, yydefred, yydgoto, yysindex, yyrindex, yycindex, yygindex,
                        yytable, yycheck, yyctable, yyname, yyrule, yymaxtoken, yytablesize, m_reduced_rule_array,
                        "Oranames"),
      m_statement_start(true) {
  UsePackedTables(yypacked, yyroutines);
  // The table has to exist before the next line, because the iterator is attached through
  // m_ResWordList, which is null until the first build.
  SetupOnce();
  m_res_word_iter.AttachToCollection(m_ResWordList);
}

OranamesParser::~OranamesParser() {}

void OranamesParser::Init() {
  AnyParser::Init();
  // Without this reset, the first word of the next chunk would be read as an ordinary word and not
  // as the entry's name.
  m_statement_start = true;
}

// Having no current chunk counts as this mode too, so lex_comments never adds a token to a null
// chunk.
bool OranamesParser::no_token_mode() const { return m_current_chunk == nullptr || m_current_chunk->m_alternate_mode; }

// ---------------------------------------------------------------------------
// Lexer

int OranamesParser::yylex1() {
  if (AtEnd()) {
    BeginToken();
    SetToken(RPT_EndOfFile);
    return 0;
  }
  // Only a comment starts another round; every other branch returns a token. Blanks are skipped
  // before BeginToken, so that the token starts at its first real character.
  for (;;) {
    while (!at_end() && ScanIsSpace(static_cast<unsigned char>(CurrentChar()))) Getc();
    BeginToken();
    if (at_end()) {
      SetToken(RPT_EndOfFile);
      return 0;
    }
    unsigned char c = static_cast<unsigned char>(CurrentChar());
    // Comments are tested before m_statement_start, so those ahead of the entry leave the flag set
    // and the name is still recognized after them.
    if (c == '#') {
      lex_comments();
      continue;
    }
    if (m_statement_start) {
      m_statement_start = false;
      if (AtKeywordToken(View().CurPtr(), "zk7pragma")) {
        // Nine characters, the length of "zk7pragma".
        for (int i = 0; i < 9; ++i) Getc();
        SetToken(RPT_ZK7PRAGMA);
        return ZK7PRAGMA;
      }
      while (!at_end() && !ScanIsSpace(static_cast<unsigned char>(CurrentChar())) && CurrentChar() != '=') Getc();
      // The name ends at a blank or '=' and takes any other character. From "ORCL.WORLD=(" it
      // reads ORCL.WORLD and leaves '=' for the next call. Commas or a '(' therefore land in the
      // name, where CheckEntryName warns about them. A chunk that begins with '=' gives a name
      // token without characters.
      SetToken(RPT_Identifier_);
      return NetServiceNameIdentifier;
    }
    if (c == '\'') return lex_string();
    if (oranames_scan::WordStart(c)) return lex_word();
    // A character of several bytes is one token; its number stays its first
    // byte's code, which no production accepts. In UTF-8 text the lead byte
    // decides, as the framework counts characters; in other 8-bit text only
    // bytes that form UTF-8 (a surrogate pair from Java included) are one
    // character, any other byte stays a token of its own.
    unsigned int bytes = 1;
    if (c >= 0x80) {
      if (EightBitIsUTF8()) {
        bytes = oranames_scan::Utf8CharBytes(View(), cur());
      } else {
        const ScanView v = View();
        const unsigned int n = scan_kit::Utf8CharOrPairLength(scan_kit::ViewBytes{v}, cur());
        // Only a length above 1 replaces the default, so a byte that starts no valid sequence is
        // still consumed and the lexer moves on.
        if (n > 1) bytes = n;
      }
    }
    for (unsigned int k = 0; k < bytes; ++k) Getc();
    switch (c) {
      case '(':
        SetToken(RPT_LeftParen);
        return '(';
      case ')':
        SetToken(RPT_RightParen);
        return ')';
      case '=':
        SetToken(RPT_Equal);
        return Equal;
      default:
        SetToken(RPT_OtherCharacter);
        // c is unsigned, so the number is never negative: ',' gives 44, and a lead byte 0xC3 gives
        // 195.
        return c;
    }
  }
}

// One '#' comment, up to its line break, becomes a comment token of the chunk.
int OranamesParser::lex_comments() {
  while (!at_end() && !is_line_break(CurrentChar())) Getc();
  std::uint32_t kind = static_cast<std::uint32_t>(get_hash_comment_type());
  // Comments don't pass through SetToken, so the text and length are filled in here.
  m_value.len = TokenLengthBeforeCurrent(View(), m_value.text, true);
  // m_value is reused from token to token; the pointers are cleared so that nothing of an earlier
  // token stays attached to the comment.
  m_value.token = nullptr;
  m_value.node = nullptr;
  // In this mode the comment is still consumed, but leaves no token behind.
  if (!no_token_mode()) {
    CreateCommentToken(m_value, kind);
    AppendTokenToCurrentChunk(m_value);
  }
  return 0;
}

int OranamesParser::lex_string() {
  Getc();
  for (;;) {
    if (at_end()) {
      SetToken(RPT_StringLiteral);
      // The unclosed literal is reported and still returned as a string, so the grammar can go on
      // with it.
      LexerError(GLRString("Unbalanced string literal near end of chunk"));
      return StringLiteral;
    }
    if (CurrentChar() == '\'') {
      Getc();
      // A doubled quote belongs to the literal: in 'it''s' the second quote is followed by a
      // third, so both are taken and reading continues to the last one. The end test comes first,
      // so a quote that is the chunk's last character closes the string.
      if (!at_end() && CurrentChar() == '\'') {
        Getc();
        continue;
      }
      break;
    }
    Getc();
  }
  SetToken(RPT_StringLiteral);
  return StringLiteral;
}

int OranamesParser::lex_word() {
  std::uint64_t start = cur();
  bool quoted = CurrentChar() == '"';
  std::uint64_t n = 0;
  bool reported = false;
  auto take = [&]() {
    Getc();
    ++n;
    // Reported once, when the character number kMaxWord is taken. Reading goes on, so the token
    // still covers the whole word.
    if (n == kMaxWord && !reported) {
      reported = true;
      deep_lex::TokenTooLong(*this, View().input + start, kMaxWord);
    }
  };
  // Takes the first character, which for a quoted word is the opening quote; the loop below then
  // stops at the next one. Without a closing quote the word runs to the end of the chunk.
  take();
  if (quoted) {
    while (!at_end()) {
      bool closing = CurrentChar() == '"';
      take();
      if (closing) break;
    }
  } else {
    while (!at_end() && oranames_scan::WordChar(static_cast<unsigned char>(CurrentChar()))) take();
  }
  // The default kind, replaced below when the lookup finds a reserved word.
  SetToken(RPT_Identifier_);
  // The key is taken from the kept text.
  char key[kMaxKey + 1];
  const unsigned int k = oranames_scan::WordKey(View().input + start, n < kMaxWord ? n : kMaxWord, key);
  const ResWord* w = LookupResWordInline(m_res_word_iter, key, k);
  if (w == nullptr) return Identifier;
  SetToken(static_cast<std::uint32_t>(w->kind));
  return w->token;
}

// ---------------------------------------------------------------------------
// Checks of the grammar actions

int OranamesParser::CheckEntryName(const AnyParserValue& name) {
  // A null text is treated as an empty name, which passes every check and returns 0.
  const char* text = name.text != nullptr ? name.text : "";
  std::uint64_t len = name.text != nullptr ? name.len : 0;
  bool wrong = false;
  for (std::uint64_t i = 0; i < len && !wrong; ++i) wrong = oranames_scan::InSet(static_cast<unsigned char>(text[i]), "^&\\,");
  if (wrong) {
    GLRString m("TNSName contains wrong characters -> ");
    m += quoted_text(text, len, kMaxQuoted);
    // A nonzero code ends the checks at once and goes back to the grammar action; the later
    // warnings are then not given.
    int rc = ora_act::Message(*this, name, SEV_WARNING, m);
    if (rc != 0) return rc;
  }
  if (len > 0 && text[0] == '(') {
    int rc = ora_act::Message(*this, name, SEV_WARNING,
                              GLRString("Check the file at the position, probably glued or lost tnsname detected."));
    if (rc != 0) return rc;
  }
  // The name is looked up without its double quotes, so a quoted keyword is found like a bare one.
  // The key holds at most kMaxKey characters, and an empty key is not looked up.
  char key[kMaxKey + 1];
  unsigned int k = 0;
  for (std::uint64_t i = 0; i < len && k < kMaxKey; ++i)
    if (text[i] != '"') key[k++] = text[i];
  if (k > 0 && LookupResWord(m_res_word_iter, key, k) != nullptr) {
    int rc = ora_act::Message(
        *this, name, SEV_WARNING,
        GLRString("NetService name is equal to parameter name keyword. Probably wrong entry detected."));
    if (rc != 0) return rc;
  }
  return 0;
}

// Traced examples: 1521 gives no warning and becomes an integer literal. "1521" in double quotes
// gives no warning either, but keeps its type because the quotes are no digits. 15a warns, since
// the a is left over after the leading digits.
int OranamesParser::CheckNumber(AnyParserValue& value) {
  const char* text = value.text != nullptr ? value.text : "";
  std::uint64_t len = value.text != nullptr ? value.len : 0;
  GLRString warning("Probably wrong value for the parameter: ");
  warning += quoted_text(text, len, kMaxQuoted);
  std::uint64_t quotes = 0;
  for (std::uint64_t i = 0; i < len; ++i) quotes += text[i] == '"' ? 1 : 0;
  if (quotes % 2 == 1) {
    int rc = ora_act::Message(*this, value, SEV_WARNING, warning);
    if (rc != 0) return rc;
  }
  // What is left of the text without its double quotes (digits count as
  // blanks when the quotes pair up) once leading blanks are gone.
  bool left = false;
  bool leading = true;
  for (std::uint64_t i = 0; i < len && !left; ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '"') continue;
    bool blank = c == ' ' || c == '\t' || (quotes % 2 == 0 && c >= '0' && c <= '9');
    if (leading && blank) continue;
    leading = false;
    left = true;
  }
  if (left) {
    int rc = ora_act::Message(*this, value, SEV_WARNING, warning);
    if (rc != 0) return rc;
  }
  // Starts false for an empty value, which therefore is never renamed to an integer.
  bool digits = len > 0;
  for (std::uint64_t i = 0; i < len && digits; ++i) digits = text[i] >= '0' && text[i] <= '9';
  if (digits) ora_act::Rename(value, RPT_IntegerLiteral);
  return 0;
}

int OranamesParser::IdentifierFallback(AnyParserValue& token) {
  const char* text = token.text != nullptr ? token.text : "";
  std::uint64_t len = token.text != nullptr ? token.len : 0;
  // Without one pair of enclosing quotes and the blanks and tabs around.
  if (len >= 2 && (text[0] == '\'' || text[0] == '"') && text[len - 1] == text[0]) {
    // Only the local view shrinks; the token keeps its text. 'ORCL ' with its quotes has length 7,
    // then 5 without them, then 4 without the trailing blank.
    ++text;
    len -= 2;
  }
  while (len > 0 && (text[0] == ' ' || text[0] == '\t')) {
    ++text;
    --len;
  }
  while (len > 0 && (text[len - 1] == ' ' || text[len - 1] == '\t')) --len;
  unsigned int kind = token.token != nullptr ? token.token->GetID() : token.GetID();
  if (len == 0 || !is_letter(static_cast<unsigned char>(text[0]))) {
    // No message is given while the parser explores alternatives. If several threads are alive,
    // this one is dropped and the others continue; a single thread goes on as if the name were
    // accepted.
    if (!IsExploring()) {
      // The token's text is the message's argument, never its format.
      GLRString m("Invalid identifier: ");
      m += quoted_text(text, len, kMaxQuoted);
      GenerateMessage(m, 1, SEV_ERROR, GLRString("yacc"), token);
    } else if (GetThreadCount() > 1) {
      return GLR_KILL_THREAD;
    }
  } else if (kind == RPT_Zk7StopParsingHere) {
    // Reached only when the text starts with a letter, so this token would otherwise pass as a
    // name. The parse ends here with the list of expected tokens.
    CreateExpectedTokenListMessage(token);
    return GLR_HARD_ABORT;
  }
  // The token has been used as the name, so the lookahead is discarded; otherwise the grammar
  // would see it again.
  YYClearIn();
  return 0;
}

// The node is made without its chunk, so that the chunk adopts it and spans
// it over its tokens (the comments), as a root built from the grammar would.
void OranamesParser::SetEmptyRoot() {
  if (m_current_chunk == nullptr) return;
  Node* root = new (m_current_chunk) Node(RPN_Chunk, nullptr);
  if (root != nullptr) m_current_chunk->SetRootNode(root);
}

bool OranamesParser::NothingFollows() const {
  if (m_at_end || CurrentChar() == 0) return true;
  // Looks ahead through a view and leaves the lexer's position alone. A rest of blanks and "# end"
  // gives true; a word on the line after that comment gives false. A zero byte ends the input, as
  // in at_end.
  ScanView v = View();
  for (std::uint64_t i = v.CurIndex(); i < v.size; ++i) {
    unsigned char c = v.At(i);
    if (c == 0) return true;
    if (c == '#') {
      while (i + 1 < v.size && v.At(i + 1) != 0 && !is_line_break(v.At(i + 1))) ++i;
      // The inner loop stops on the comment's last character, so the outer step lands on the line
      // break, which is then skipped as a blank.
      continue;
    }
    if (!ScanIsSpace(c)) return false;
  }
  return true;
}

int OranamesParser::GeneratedSeverity(const AnyParserValue& word) {
  // Any token other than these three gets the TEST severity.
  switch (word.tokennum) {
    case ERROR_: return SEV_ERROR;
    case WARNING: return SEV_WARNING;
    case INFO: return SEV_INFO;
    default: return SEV_TEST;
  }
}

GLRString OranamesParser::GeneratedText(const AnyParserValue& word) {
  // The cases must match those of GeneratedSeverity, so that the text names the severity the
  // message really has.
  switch (word.tokennum) {
    case ERROR_: return GLRString("ZK7PRAGMA generated syntax message with severity ERROR");
    case WARNING: return GLRString("ZK7PRAGMA generated syntax message with severity WARNING");
    case INFO: return GLRString("ZK7PRAGMA generated syntax message with severity INFO");
    default: return GLRString("ZK7PRAGMA generated syntax message with severity TEST");
  }
}

}  // namespace ZK7NS
