// TplCompParser: construction, the reserved words and the lexer of the
// template language, and the display names of its syntax messages.
#include "formatter/tplcomp_parser.h"

#include <cctype>
#include <cstring>
#include <mutex>

#include "model/kind_names.h"
#include "parser/table_once.h"
#include "model/chunk.h"
#include "model/kind_names_enum.h"

namespace ZK7NS {

namespace {

// Turns template text into terminals for the grammar. yylex1 picks a branch by the next character,
// the lex_ helpers read the longer tokens, and SetToken stores a kind beside the terminal that is
// returned. What a word means depends on flags left by earlier tokens, so the text must be read
// strictly in order, and Init clears those flags. lex_hash and note_header_token decide together
// when white space begins to count as a pattern element, and a stack of brace depths tells a
// percent sign that opens a macro call from one that closes it. NiceToken supplies the wording of
// expected tokens in messages.
constexpr unsigned int kMaxWord = 999;

// Token kinds of the template language.
enum : int {
  // These are stored kinds, not grammar terminals. K_If, K_ParameterStart and K_TemplateName
  // repeat numbers that also stand in kWords (10223, 10196, 10165), because the lexer sets them
  // without a table lookup; a change must be made in both places.
  K_Ws = 10252, K_WsEscape = 10253, K_RequiredSpace = 10254, K_Integer = 10255, K_RegExp = 10256,
  K_CaseInsensitive = 10257, K_TemplateBase = 10258, K_WildCards = 10259, K_FormatString = 10260,
  K_Identifier = 10068, K_Variable = 10242, K_MacroDefinitionName = 10236, K_KeywordValue = 10249,
  K_UnknownKeywordValue = 10250, K_ChildTemplateName = 10246, K_ChildTemplateAliasName = 10247,
  K_TemplateName = 10165, K_TplArg = 10237, K_SubstArg = 10238, K_MacroVariable = 10239, K_If = 10223,
  K_MacroNameStart = 10235, K_ParameterStart = 10196
};

// Plain ASCII ranges keep the lexer independent of the locale, and bytes from 0x80 up never count
// as letters.
bool is_ident_start(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
// A dollar sign may continue an identifier but not begin one, since yylex1 reads a leading one as
// a macro variable.
bool is_ident_char(int c) { return is_ident_start(c) || (c >= '0' && c <= '9') || c == '$'; }
// Used after '#' and '$', where a dollar sign has to end the word: "$a$b" gives two macro
// variables, not one.
bool is_word_char(int c) { return is_ident_start(c) || (c >= '0' && c <= '9'); }
bool is_space(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool has_upper(const std::string& s) {
  for (char c : s)
    if (c >= 'A' && c <= 'Z') return true;
  return false;
}
bool has_lower(const std::string& s) {
  for (char c : s)
    if (c >= 'a' && c <= 'z') return true;
  return false;
}

// Gives the stored kind of a one-character token, or 0 when the character has none. Characters
// such as '[', '%', '#', '$' and '"' are missing because yylex1 handles them in branches of their
// own.
int punctuation_kind(int c) {
  switch (c) {
    case '!': return RPT_ExclamationMark;
    case '&': return RPT_Ampersand;
    case '(': return RPT_LeftParen;
    case ')': return RPT_RightParen;
    case '*': return RPT_Asterisk;
    case '+': return RPT_PlusSign;
    case ',': return RPT_Comma;
    case '-': return RPT_MinusSign;
    case '.': return RPT_Dot;
    case '/': return RPT_DivideSign;
    case ':': return RPT_Colon;
    case ';': return RPT_Semicolon;
    case '<': return RPT_LessThan;
    case '=': return RPT_Equal;
    case '>': return RPT_GreaterThan;
    case '?': return RPT_QuestionMark;
    case '@': return RPT_AtSign;
    case ']': return RPT_RightBracket;
    case '^': return RPT_Caret;
    case '{': return RPT_LeftBrace;
    case '|': return RPT_VerticalBar;
    case '}': return RPT_RightBrace;
    case '~': return RPT_Tilde;
    default: return 0;
  }
}

}  // namespace

// Static, so all parser objects attach their cursors to the same table; null until the first
// setup.
ResWordTable* TplCompParser::m_ResWordList = nullptr;

namespace {

typedef TplCompParser P;
// Each row gives a spelling, its grammar terminal and its stored kind. Aliases repeat both
// numbers, as "[lm]" and "[lmargin]" do. A form with the closing bracket is a complete operator,
// while the one without it ("[lm") starts an argument list and has another terminal. Spellings
// must be lower case, because the lexer does not look up words that contain a capital.
const GLRNAMES kWords[] = {
    {"plomba", P::PLOMBA, RPT_PLOMBA, 0, 0},
    {"ampm", P::AmPm, 10157, 0, 0}, {"dd", P::Dd, 10158, 0, 0}, {"hh12", P::Hh12, 10159, 0, 0},
    {"hh24", P::Hh24, 10160, 0, 0}, {"mm", P::Mm, 10161, 0, 0}, {"mins", P::Mins, 10162, 0, 0},
    {"secs", P::Secs, 10164, 0, 0}, {"wn", P::Wn, 10166, 0, 0}, {"yyyy", P::Yyyy, 10167, 0, 0},
    {"month", P::Month, 10168, 0, 0}, {"day", P::Day, 10169, 0, 0},
    {"template_name", P::TemplateName, 10165, 0, 0},
    {"version", P::Version, 10170, 0, 0}, {"version2", P::Version2, 10171, 0, 0},
    {"version3", P::Version3, 10172, 0, 0}, {"fyke", P::FYKE, 10173, 0, 0},
    {"h", P::Here, 10174, 0, 0}, {"m", P::CurrentMargin, 10175, 0, 0}, {"c", P::CurrentTemplate, 10176, 0, 0},
    {"p", P::Parent, 10177, 0, 0}, {"gp", P::Grandparent, 10178, 0, 0}, {"ggp", P::Greatgrandparent, 10179, 0, 0},
    {"[ac", P::OP_AlignColsStart, 10180, 0, 0}, {"[aligncols", P::OP_AlignColsStart, 10180, 0, 0},
    {"[comment]", P::OP_Comment, 10181, 0, 0}, {"[copy]", P::OP_Copy, 10182, 0, 0},
    {"[deepcopy]", P::OP_DeepCopy, 10183, 0, 0}, {"[bulkcopy]", P::OP_BulkCopy, 10184, 0, 0},
    {"[list]", P::OP_List, 10185, 0, 0}, {"[local]", P::OP_Local, 10186, 0, 0},
    {"[trylocal]", P::OP_TryLocal, 10187, 0, 0}, {"[lmargin]", P::OP_Lmargin, 10188, 0, 0},
    {"[lm]", P::OP_Lmargin, 10188, 0, 0}, {"[lmargin", P::OP_LmarginStart, 10189, 0, 0},
    {"[lm", P::OP_LmarginStart, 10189, 0, 0}, {"[lmc", P::OP_LmarginCStart, 10190, 0, 0},
    {"[rmargin]", P::OP_Rmargin, 10191, 0, 0}, {"[rm]", P::OP_Rmargin, 10191, 0, 0},
    {"[rmargin", P::OP_RmarginStart, 10192, 0, 0}, {"[rm", P::OP_RmarginStart, 10192, 0, 0},
    {"[r]", P::OP_Right, 10193, 0, 0}, {"[right]", P::OP_Right, 10193, 0, 0},
    {"[flat]", P::OP_Oneliner, 10194, 0, 0}, {"[wordwrap]", P::OP_Wordwrap, 10195, 0, 0},
    {"[ww]", P::OP_Wordwrap, 10195, 0, 0}, {"[@", P::OP_ParameterStart, 10196, 0, 0},
    {"[sl]", P::OP_SyncLists, 10197, 0, 0}, {"[synclists]", P::OP_SyncLists, 10197, 0, 0},
    {"[lower]", P::OP_Lower, 10198, 0, 0}, {"[upper]", P::OP_Upper, 10199, 0, 0},
    {"[initcaps]", P::OP_InitCaps, 10200, 0, 0}, {"[mixedcaps]", P::OP_MixedCaps, 10201, 0, 0},
    {"[source]", P::OP_Source, 10202, 0, 0}, {"[min", P::OP_MinStart, 10204, 0, 0},
    {"[max", P::OP_MaxStart, 10205, 0, 0}, {"[col", P::SOP_ColStart, 10206, 0, 0},
    {"[column", P::SOP_ColStart, 10206, 0, 0}, {"[sp]", P::SOP_Sp, 10207, 0, 0},
    {"[bl]", P::SOP_Blankline, 10208, 0, 0}, {"[blankline]", P::SOP_Blankline, 10208, 0, 0},
    {"[bl", P::SOP_BlanklineStart, 10209, 0, 0}, {"[blankline", P::SOP_BlanklineStart, 10209, 0, 0},
    {"[cbl]", P::SOP_CopyBlanklines, 10210, 0, 0}, {"[copyblanklines]", P::SOP_CopyBlanklines, 10210, 0, 0},
    {"[newline]", P::SOP_Newline, 10211, 0, 0}, {"[nl]", P::SOP_Newline, 10211, 0, 0},
    {"[space]", P::SOP_Space, 10212, 0, 0}, {"[space", P::SOP_SpaceStart, 10213, 0, 0},
    {"[prespace]", P::SOP_PreSpace, 10214, 0, 0}, {"[prespace", P::SOP_PreSpaceStart, 10215, 0, 0},
    {"[prompt]", P::SOP_Prompt, 10216, 0, 0}, {"[prompt", P::SOP_PromptStart, 10217, 0, 0},
    {"[nllim", P::SOP_NewlineLimitStart, 10218, 0, 0}, {"[newlinelimit", P::SOP_NewlineLimitStart, 10218, 0, 0},
    {"[pushlmargin]", P::SOP_PushLmargin, 10219, 0, 0}, {"[pushlm]", P::SOP_PushLmargin, 10219, 0, 0},
    {"[pushlmargin", P::SOP_PushLmarginStart, 10220, 0, 0}, {"[pushlm", P::SOP_PushLmarginStart, 10220, 0, 0},
    {"[poplmargin]", P::SOP_PopLmargin, 10221, 0, 0}, {"[poplm]", P::SOP_PopLmargin, 10221, 0, 0},
    {"[fyke]", P::SOP_Fyke, 10222, 0, 0},
    {"%if", P::If, 10223, 0, 0}, {"else", P::Else, 10224, 0, 0}, {"elsif", P::Elsif, 10225, 0, 0},
    {"endif%", P::Endif, 10226, 0, 0}, {"nomatch", P::Nomatch, 10227, 0, 0}, {"when", P::When, 10228, 0, 0},
    {"#right_margin", P::RightMargin, 10229, 0, 0}, {"#left_margin", P::LeftMargin, 10230, 0, 0},
    {"#input_tabsize", P::InputTabsize, 10231, 0, 0}, {"#indent_size", P::IndentSize, 10232, 0, 0},
    {"#keyword_template", P::KeywordTemplate, 10233, 0, 0}, {"#macro", P::Macro, 10234, 0, 0},
    {"#define", P::Define, 10240, 0, 0}, {"#end", P::End, 10241, 0, 0},
    {"identifier", P::BI_Identifier, 10243, 0, 0}, {"literal", P::BI_Literal, 10245, 0, 0},
    {"keyword", P::BI_Keyword, 10248, 0, 0}, {"label", P::BI_Label, 10244, 0, 0},
    {"node", P::BI_Node, 10251, 0, 0},
    {"hash_chunk_comment", P::BI_ChunkComment, 10261, 0, 0},
    {"dash_chunk_comment", P::BI_ChunkComment, 10262, 0, 0},
    {"block_chunk_comment", P::BI_ChunkComment, 10263, 0, 0},
    {"", 0, 0, 0, 0}};

}  // namespace

void TplCompParser::Setup() { SetupResWordList(m_ResWordList, kWords); }

// The function-local flag is shared by all callers, so constructing further parsers does not fill
// the static table again.
bool TplCompParser::SetupOnce() {
  static std::once_flag once;
  return BuildTableOnce(once, m_ResWordList, &Setup);
}

TplCompParser::TplCompParser(Chunk* chunk, Formatter* formatter)
    : AnyParser(GLR_TABLE_ARGS, "TPLCOMP", nullptr),
      m_macro_name_expected(false),
      m_variable_expected(false),
      m_tag_mode(false),
      m_formatter(formatter),
      m_fyke_group(false),
      m_newline_count(-1),
      m_body_whitespace(false),
      m_header(0),
      m_macro_name_seen(false),
      m_brace_depth(0),
      m_next_name(0) {
  UsePackedTables(yypacked, yyroutines);
  // Has to come before the cursor is attached, since m_ResWordList is still null when the first
  // parser is constructed.
  SetupOnce();
  m_reserved_cursor.AttachToCollection(m_ResWordList);
  SetCurrentChunk(chunk);
}

TplCompParser::~TplCompParser() {}

void TplCompParser::Init() {
  // The base state is reset first, then the lexer's own. A flag left over from an earlier text
  // would change how the next one is read: with m_tag_mode still set, for instance, no identifier
  // would be recognised as a reserved word.
  AnyParser::Init();
  m_macro_name_expected = false;
  m_variable_expected = false;
  m_tag_mode = false;
  m_fyke_group = false;
  m_newline_count = -1;
  m_body_whitespace = false;
  m_header = 0;
  m_macro_name_seen = false;
  m_brace_depth = 0;
  m_invocations.clear();
  m_name_newlines.clear();
  // Goes back to 0 together with the clearing of m_name_newlines, which it indexes.
  m_next_name = 0;
}

// Looks ahead without consuming; peek(0) is the current character. Past the end it gives 0, so
// callers can test several characters ahead without a length check. The cast keeps bytes from 0x80
// up positive.
int TplCompParser::peek(unsigned int ahead) const {
  std::uint64_t i = current_index() + ahead;
  return i < m_input_size ? static_cast<unsigned char>(m_input[i]) : 0;
}

int TplCompParser::lexer_error(const char* text) {
  // The token is set before the message is raised. The 0 returned is the same terminal that yylex1
  // gives at the end of the text.
  SetToken(RPN_Unknown);
  LexerError(GLRString(text));
  return 0;
}

// Keeps the lexer's picture of where a definition's header ends: white
// space is a separator (Ws2) in headers and an element (Ws) in bodies.
void TplCompParser::note_header_token(int terminal) {
  // In a template header a colon, the FYKE word or a base name keeps the header open; the first
  // other token belongs to the body. White space does not pass through here, so it cannot end a
  // header.
  if (m_header == 1) {
    if (terminal == ':' || terminal == FYKE || terminal == TemplateBase) return;
  } else if (m_header == 2) {
    // The first string literal after #macro is the macro's name. A second one already belongs to
    // the body and falls through to the switch below.
    if (terminal == StringLiteral && !m_macro_name_seen) {
      m_macro_name_seen = true;
      return;
    }
    if (terminal == MacroDefinitionTplArg || terminal == MacroDefinitionSubstArg) return;
  } else {
    // Bodies (0) and directives (3) have no header to end. After a directive white space therefore
    // stays a separator until a later definition reaches its body.
    return;
  }
  // The switch happens after the token that ended the header. In "#Name x y" the space before x is
  // still Ws2 and the one before y is Ws.
  m_header = 0;
  m_body_whitespace = true;
}

int TplCompParser::whitespace() {
  // Must be taken before the loop moves the position.
  bool at_start = current_index() == 0;
  unsigned int lines = 0;
  while (!AtEnd() && is_space(CurrentChar())) {
    if (CurrentChar() == '\n') ++lines;
    Getc();
  }
  SetWhitespaceToken(K_Ws);
  // Only white space directly before a '#' updates the newline count, which lex_hash then records
  // for a template name. Three line ends before "#Name" give 3; blanks without a line end leave
  // the earlier count in place.
  if (!AtEnd() && CurrentChar() == '#') {
    // White space that opens the text counts as enough line ends.
    if (at_start)
      m_newline_count = 99;
    else if (lines > 0)
      m_newline_count = static_cast<int>(lines);
    return WsBeforeHash;
  }
  return m_body_whitespace ? Ws : Ws2;
}

int TplCompParser::lex_identifier() {
  std::string word;
  while (!AtEnd() && is_ident_char(CurrentChar()) && word.size() < kMaxWord) {
    word += static_cast<char>(CurrentChar());
    Getc();
  }
  // True only if the scan stopped at the limit with more of the word to come, so a word of exactly
  // 999 characters passes. The remainder of a longer word is read as the next token.
  bool too_long = !AtEnd() && is_ident_char(CurrentChar()) && word.size() >= kMaxWord;
  // The percent sign is not an identifier character, yet "endif%" is a single reserved word, so
  // the sign is taken here before the lookup. Otherwise yylex1 would treat it as the start or end
  // of a macro call.
  if (word.compare(0, 5, "endif") == 0 && !AtEnd() && CurrentChar() == '%') {
    word += '%';
    Getc();
  }
  int terminal;
  int kind;
  ResWord* rw = nullptr;
  // Reserved words are recognised in lower case only and not at all inside a tag. They win over
  // the expected-variable and expected-macro-name states tested below.
  if (!m_tag_mode && !has_upper(word)) rw = LookupResWord(m_reserved_cursor, word.data(), word.size());
  if (m_tag_mode) {
    terminal = Identifier, kind = K_Identifier;
  } else if (rw != nullptr) {
    terminal = rw->token, kind = rw->kind;
  } else if (m_variable_expected) {
    terminal = Variable, kind = K_Variable;
  } else if (m_macro_name_expected) {
    terminal = MacroDefinitionName, kind = K_MacroDefinitionName;
  } else if (!has_lower(word)) {
    // A word without lower-case letters names a keyword: SELECT is looked up as RPT_SELECT. An
    // unknown name is not an error here but gets a terminal of its own, which leaves the decision
    // to the grammar.
    bool known = static_cast<int>(RpKindOfName(("RPT_" + word).c_str())) > 0;
    terminal = known ? KeywordValue : UnknownKeywordValue;
    kind = known ? K_KeywordValue : K_UnknownKeywordValue;
  } else if (!(word[0] >= 'a' && word[0] <= 'z')) {
    // A mixed-case word that does not start with a small letter names a node kind and is looked up
    // with the RPN_ prefix; if that fails it is taken as an alias.
    bool known = static_cast<int>(RpKindOfName(("RPN_" + word).c_str())) > 0;
    terminal = known ? ChildTemplateName : ChildTemplateAliasName;
    kind = known ? K_ChildTemplateName : K_ChildTemplateAliasName;
  } else {
    terminal = Identifier, kind = K_Identifier;
  }
  SetToken(static_cast<std::uint32_t>(kind));
  // The expectation lasts for one word, whatever that word turned out to be. m_variable_expected
  // in contrast stays set until a ']' or '{' is read.
  m_macro_name_expected = false;
  if (rw != nullptr && rw->token == Elsif) m_variable_expected = true;
  // Raised after SetToken, and the terminal is still returned, unlike lexer_error, which returns
  // 0.
  if (too_long) LexerError(GLRString("Token too long: '") + GLRString(word.c_str()) + GLRString("'"));
  return terminal;
}

int TplCompParser::lex_hash() {
  // Walks back over blanks to see whether the '#' is the first thing on its line. This decides
  // between a definition and a reference: "  #Name" opens a template, while in "x #Name" the same
  // word is a TemplateBase.
  bool line_start = true;
  for (std::uint64_t i = current_index(); i > 0; --i) {
    char c = m_input[i - 1];
    if (c == '\n' || c == '\r') break;
    if (!is_space(static_cast<unsigned char>(c))) {
      line_start = false;
      break;
    }
  }
  std::string word("#");
  Getc();
  while (!AtEnd() && is_word_char(CurrentChar()) && word.size() < kMaxWord) {
    word += static_cast<char>(CurrentChar());
    Getc();
  }
  if (!AtEnd() && is_word_char(CurrentChar()) && word.size() >= kMaxWord) {
    SetToken(K_TemplateName);
    LexerError(GLRString("Token too long: '") + GLRString(word.c_str()) + GLRString("'"));
  }
  // Tested on its own because the word is not in kWords and, being lower case, would not pass the
  // capital-letter test for template names further down.
  if (word == "#default_template") {
    SetToken(K_TemplateName);
    m_header = 1;
    m_body_whitespace = false;
    return TemplateName;
  }
  if (!has_upper(word)) {
    if (ResWord* rw = LookupResWord(m_reserved_cursor, word.data(), word.size())) {
      if (rw->token == RightMargin || rw->token == LeftMargin || rw->token == InputTabsize ||
          rw->token == IndentSize || rw->token == KeywordTemplate || rw->token == Macro || rw->token == Define ||
          rw->token == End) {
        SetToken(static_cast<std::uint32_t>(rw->kind));
        m_body_whitespace = false;
        // A macro has a header that note_header_token follows to its end; the other words are
        // directives.
        m_header = rw->token == Macro ? 2 : 3;
        m_macro_name_seen = false;
        if (rw->token == Macro) m_macro_name_expected = true;
        return rw->token;
      }
    }
  }
  // Template names need a capital right after the '#', which keeps them apart from the lower-case
  // directives.
  if (word.size() > 1 && word[1] >= 'A' && word[1] <= 'Z') {
    if (line_start) {
      SetToken(K_TemplateName);
      m_header = 1;
      m_body_whitespace = false;
      // Records the count that whitespace() left behind. Entries are added in text order, the
      // order in which m_next_name steps through them.
      m_name_newlines.push_back(m_newline_count);
      return TemplateName;
    }
    SetToken(K_TemplateBase);
    return TemplateBase;
  }
  // Reached by a lone '#' and by lower-case words that are no directive, such as "#foo".
  std::string text = "Invalid template name: '" + word + "'";
  return lexer_error(text.c_str());
}

int TplCompParser::lex_bracket() {
  // Handled before the letter scan, which would stop at the '@' and leave a bare "[".
  if (peek(1) == '@') {
    Getc();
    Getc();
    SetToken(K_ParameterStart);
    m_variable_expected = true;
    return OP_ParameterStart;
  }
  std::string word("[");
  Getc();
  while (!AtEnd() && ((CurrentChar() >= 'a' && CurrentChar() <= 'z') || (CurrentChar() >= 'A' && CurrentChar() <= 'Z')) &&
         word.size() < kMaxWord) {
    word += static_cast<char>(CurrentChar());
    Getc();
  }
  // The bracket joins the word only if it follows the letters at once. "[lm]" becomes one
  // operator, while "[lm 4]" yields "[lm", white space, the number and a separate ']'.
  if (!AtEnd() && CurrentChar() == ']' && word.size() < kMaxWord) {
    word += ']';
    Getc();
  }
  if (word.size() >= kMaxWord) {
    SetToken(RPN_Unknown);
    LexerError(GLRString("Token too long: '") + GLRString(word.c_str()) + GLRString("'"));
  }
  ResWord* rw = has_upper(word) ? nullptr : LookupResWord(m_reserved_cursor, word.data(), word.size());
  if (rw == nullptr || word.size() < 2) return lexer_error("Invalid operator or wrong argument list");
  SetToken(static_cast<std::uint32_t>(rw->kind));
  // An operator without its closing bracket has arguments to come, so plain words are read as
  // variables until the ']' arrives.
  if (word.back() != ']') m_variable_expected = true;
  return rw->token;
}

int TplCompParser::lex_escape() {
  Getc();  // the backslash
  // A backslash as the last character has nothing to escape and stands for itself.
  if (AtEnd()) {
    SetToken(RPT_BackSlashChar);
    return '\\';
  }
  int c = CurrentChar();
  Getc();
  switch (c) {
    case '#': SetToken(RPT_BackSlashChar); return Esc_Hash;
    case '&': SetToken(RPT_BackSlashChar); return Esc_Ampersand;
    case '*': SetToken(RPT_BackSlashChar); return Esc_Asterisk;
    case '+': SetToken(RPT_BackSlashChar); return Esc_PlusSign;
    case '<': SetToken(RPT_BackSlashChar); return Esc_LessThan;
    case '>': SetToken(RPT_BackSlashChar); return Esc_GreaterThan;
    case '?': SetToken(RPT_BackSlashChar); return Esc_QuestionMark;
    case '[': SetToken(RPT_BackSlashChar); return Esc_LeftBracket;
    case '\\': SetToken(RPT_BackSlashChar); return Esc_Backslash;
    case ']': SetToken(RPT_BackSlashChar); return Esc_RightBracket;
    case '^': SetToken(RPT_BackSlashChar); return Esc_Caret;
    case '{': SetToken(RPT_BackSlashChar); return Esc_LeftBrace;
    case '|': SetToken(RPT_BackSlashChar); return Esc_VerticalBar;
    case '}': SetToken(RPT_BackSlashChar); return Esc_RightBrace;
    case '~': SetToken(RPT_BackSlashChar); return Esc_Tilde;
    case 0xB0: SetToken(RPT_BackSlashChar); return Esc_DegreeSign;
    // The degree sign is accepted as the single byte B0 and as its UTF-8 form C2 B0; the second
    // byte is consumed only when it matches.
    case 0xC2:
      if (!AtEnd() && CurrentChar() == 0xB0) {
        Getc();
        SetToken(RPT_BackSlashChar);
        return Esc_DegreeSign;
      }
      SetToken(RPT_BackSlashChar);
      return c;
    case 'f': SetToken(K_FormatString); return FormatString;
    case 'i': SetToken(K_CaseInsensitive); return CaseInsensitive;
    // The escape gives Ws in headers too, where typed white space would give Ws2, and it passes
    // through note_header_token, so it ends a template or macro header.
    case 'n': SetToken(K_WsEscape); return Ws;
    case 'r': SetToken(K_RegExp); return RegExp;
    case 's': SetToken(K_RequiredSpace); return RequiredSpace;
    case 'w': SetToken(K_WildCards); return WildCards;
    // Any other escaped character returns its own code as the terminal; only the stored kind shows
    // that a backslash stood before it.
    default: SetToken(RPT_BackSlashChar); return c;
  }
}

int TplCompParser::yylex1() {
  for (;;) {
    // These three fields hold the pattern attributes read by E, N and X. They are cleared for each
    // token so that it does not inherit the values of the one before.
    CurrentValue().spare = 0;
    CurrentValue().mintokencount = 0;
    CurrentValue().maxnodecount = 0;
    BeginToken();
    if (AtEnd()) {
      SetToken(RPT_EndOfFile);
      return 0;
    }
    int c = CurrentChar();
    // Returns without note_header_token, so a header stays open across white space.
    if (is_space(c)) return whitespace();
    // A backslash before a line end joins the lines.
    if (c == '\\' && (peek(1) == '\n' || (peek(1) == '\r' && peek(2) == '\n'))) {
      Getc();
      if (CurrentChar() == '\r') Getc();
      Getc();
      // Nothing is returned for joined lines or comments; the loop starts over and begins a new
      // token after them.
      continue;
    }
    if (c == '/' && peek(1) == '*') {
      Getc();
      Getc();
      bool closed = false;
      while (!AtEnd()) {
        if (CurrentChar() == '*' && peek(1) == '/') {
          Getc();
          Getc();
          closed = true;
          break;
        }
        Getc();
      }
      if (!closed) return lexer_error("Unbalanced comment near end of data");
      continue;
    }
    int terminal;
    if (c >= '0' && c <= '9') {
      while (!AtEnd() && CurrentChar() >= '0' && CurrentChar() <= '9') Getc();
      SetToken(K_Integer);
      terminal = IntegerLiteral;
    } else if (is_ident_start(c)) {
      terminal = lex_identifier();
    } else if (c == '"') {
      Getc();
      while (!AtEnd() && CurrentChar() != '"') {
        // Skips the backslash so that the character after it, even a quote, is taken as content.
        // The end test on the next line covers a backslash that is the last character.
        if (CurrentChar() == '\\') Getc();
        if (!AtEnd()) Getc();
      }
      if (!AtEnd()) Getc();
      SetToken(RPT_StringLiteral);
      // A string can serve as the macro name, so the expectation ends here just as it does in
      // lex_identifier.
      m_macro_name_expected = false;
      terminal = StringLiteral;
    } else if (c == '#') {
      // lex_hash sets the header state itself. Sending its TemplateName through note_header_token
      // would end the header at once.
      return lex_hash();
    } else if (c == '$') {
      // Saved before the dollar sign is consumed, because the terminal and kind are chosen from it
      // after the name has been read: "$@x", "$$x" and "$x" give three different terminals.
      int next = peek(1);
      Getc();
      if (next == '@' || next == '$') Getc();
      while (!AtEnd() && is_word_char(CurrentChar())) Getc();
      terminal = next == '@' ? MacroDefinitionTplArg : next == '$' ? MacroDefinitionSubstArg : MacroVariable;
      SetToken(next == '@' ? K_TplArg : next == '$' ? K_SubstArg : K_MacroVariable);
    } else if (c == '%') {
      // A percent sign closes a call only at the brace depth where that call was opened. In "%a {
      // %b x% } %" the call a is opened at depth 0 and b at depth 1; the sign after x pops 1, and
      // the last one, back at depth 0, pops 0. This test comes first, so at the depth of an open
      // call even "%if" is read as a closing sign.
      if (!m_invocations.empty() && m_invocations.back() == m_brace_depth) {
        m_invocations.pop_back();
        Getc();
        SetToken(RPT_PercentSign);
        terminal = '%';
      } else if (peek(1) == 'i' && peek(2) == 'f' && !is_ident_char(peek(3))) {
        Getc();
        Getc();
        Getc();
        SetToken(K_If);
        m_variable_expected = true;
        terminal = If;
      } else if (peek(1) == '%') {
        Getc();
        Getc();
        return lexer_error("Empty macro invocation");
      } else {
        Getc();
        // Begins the token anew after the percent sign, so that it covers only the macro name.
        BeginToken();
        unsigned int n = 0;
        // The name runs up to white space or the next percent sign and may hold characters an
        // identifier cannot.
        while (!AtEnd() && CurrentChar() != '%' && !is_space(CurrentChar()) && n < kMaxWord) {
          Getc();
          ++n;
        }
        SetToken(K_MacroNameStart);
        if (n >= kMaxWord && !AtEnd() && CurrentChar() != '%' && !is_space(CurrentChar()))
          LexerError(GLRString("Token too long"));
        m_invocations.push_back(m_brace_depth);
        terminal = MacroNameStart;
      }
    } else if (c == ':' && peek(1) == '=') {
      Getc();
      Getc();
      SetToken(RPT_Assign);
      terminal = ASGN;
    } else if (c == '[') {
      terminal = lex_bracket();
      // A failed operator ends the token stream here and leaves the header state as it was.
      if (terminal == 0) return 0;
    } else if (c == '\\') {
      terminal = lex_escape();
    } else {
      Getc();
      int kind = punctuation_kind(c);
      // A character without a kind of its own is stored as RPT_OtherCharacter, but its code is
      // still returned as the terminal.
      SetToken(static_cast<std::uint32_t>(kind != 0 ? kind : static_cast<int>(RPT_OtherCharacter)));
      // Between '<' and '>' words are plain identifiers, so a tag name may be spelled like a
      // reserved word. The escaped forms go through lex_escape and do not switch the mode.
      if (c == '<') m_tag_mode = true;
      if (c == '>') m_tag_mode = false;
      if (c == ']') m_variable_expected = false;
      if (c == '{') {
        // A brace ends the condition after %if or elsif; words inside it are no longer variables.
        m_variable_expected = false;
        ++m_brace_depth;
      }
      // A closing brace without a partner leaves the depth at 0 instead of making it negative.
      if (c == '}' && m_brace_depth > 0) --m_brace_depth;
      terminal = c;
    }
    note_header_token(terminal);
    return terminal;
  }
}

// ---------------------------------------------------------------- display names

GLRString TplCompTokenList::NiceToken(GLRString name) const {
  // The base class has first say; an unchanged result means it had no display name for this token.
  GLRString base = AnyParserTokenList::NiceToken(name);
  if (!(base == name)) return base;
  static const char* const kNames[][2] = {
      {"C_LANGUAGE", "C"}, {"end-of-file", "statement_terminator"}, {"NEWLINE", "newline"},
      {"NEWLINE_", "NEWLINE"}, {"OUTER_JOIN_OP", "(+)"}, {"RANGE", ".."}, {"ASGN", ":="}, {"EQU", "="},
      {"NotEqual", "!="}, {"NEQT", "~="}, {"NEQC", "^="}, {"LTGT", "<>"}, {"LT", "<"}, {"GT", ">"},
      {"LEQ", "<="}, {"GEQ", ">="}, {"BackSlash_N", "\\N"}, {"NULL_", "NULL"}, {"Equality", "<=>"},
      {"VerticalBarBar", "||"}, {"AmpersandAmpersand", "&&"}, {"NEW1", "NEW"}, {"NEW2", "NEW"},
      {"LessThanLessThan", "<<"}, {"GreaterThanGreaterThan", ">>"}};
  // Matches are returned as they stand, which keeps "newline" in lower case; names that are not
  // listed go on to the upper-casing below.
  for (const auto& n : kNames)
    if (name == n[0]) return GLRString(n[1]);
  GLRString out = name.InUppercase().Unquoted();
  // A single character is set between blanks so that it stands out in the message: ";" becomes " ;
  // ".
  if (out.length() == 1) {
    GLRString spaced(" ");
    spaced += out;
    spaced += " ";
    return spaced;
  }
  return out;
}

}  // namespace ZK7NS
