// XSpecsParser: the scanner of the catalogue language, the helpers its
// grammar actions call, the message hooks, and the display names of
// expected tokens.
#include "xspecs/xspecs_parser.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "base/file_util.h"
#include "model/kind_names_enum.h"
#include "model/message.h"
#include "xspecs/xspecs_engine.h"

namespace ZK7NS {

// Reserved words: lower-case word, grammar token, keyword kind.
const GLRNAMES XSpecsParser::m_names[] = {
    {"a:", A_, RPT_A_, 0, 0},
    {"blue", BLUE, RPT_BLUE, 0, 0},
    {"ccccce:", CCCCCE_, RPT_CCCCCE_, 0, 0},
    {"cccce:", CCCCE_, RPT_CCCCE_, 0, 0},
    {"ccce:", CCCE_, RPT_CCCE_, 0, 0},
    {"cccg:", CCCG_, RPT_CCCG_, 0, 0},
    {"cccm:", CCCM_, RPT_CCCM_, 0, 0},
    {"ccccm:", CCCCM_, RPT_CCCCM_, 0, 0},
    {"cccccm:", CCCCCM_, RPT_CCCCCM_, 0, 0},
    {"cce:", CCE_, RPT_CCE_, 0, 0},
    {"ccg:", CCG_, RPT_CCG_, 0, 0},
    {"ccm:", CCM_, RPT_CCM_, 0, 0},
    {"ce:", CE_, RPT_CE_, 0, 0},
    {"cg:", CG_, RPT_CG_, 0, 0},
    {"cm:", CM_, RPT_CM_, 0, 0},
    {"udb", UDB, RPT_UDB, 0, 0},
    {"zos", ZOS, RPT_ZOS, 0, 0},
    {"dots", Dots, RPT_Dots, 0, 0},
    {"e:", E_, RPT_E_, 0, 0},
    {"fluor", FLUOR, RPT_FLUOR, 0, 0},
    {"grey", GREY, RPT_GREY, 0, 0},
    {"i2:", I2_, RPT_I2_, 0, 0},
    {"integer", INTEGER, RPT_INTEGER, 0, 0},
    {"iso", ISO, RPT_ISO, 0, 0},
    {"i:", I_, RPT_I_, 0, 0},
    {"mysql", MYSQL, RPT_MYSQL, 0, 0},
    {"pgsql", PGSQL, RPT_PGSQL, 0, 0},
    {"rman", RMAN, RPT_RMAN, 0, 0},
    {"tnsnames", TNSNAMES, RPT_TNSNAMES, 0, 0},
    {"ntz", NTZ, RPT_NTZ, 0, 0},
    {"m:", M_, RPT_M_, 0, 0},
    {"number", NUMBER, RPT_NUMBER, 0, 0},
    {"ora", ORA, RPT_ORA, 0, 0},
    {"string", STRING, RPT_STRING, 0, 0},
    {"syb", SYB, RPT_SYB, 0, 0},
    {"tsql", TSQL, RPT_TSQL, 0, 0},
    {"t1:", T1_, RPT_T1_, 0, 0},
    {"t2:", T2_, RPT_T2_, 0, 0},
    {"t3:", T3_, RPT_T3_, 0, 0},
    {"t4:", T4_, RPT_T4_, 0, 0},
    {"v:", V_, RPT_V_, 0, 0},
    {"empty", EMPTY, RPT_EMPTY, 0, 0},
    {"true", TRUE_, RPT_TRUE, 0, 0},
    {"false", FALSE_, RPT_FALSE, 0, 0},
    {"ci", CI, RPT_CI, 0, 0},
    {"lc", LC, RPT_LC, 0, 0},
    {"uc", UC, RPT_UC, 0, 0},
    {"unquoted", UNQUOTED, RPT_UNQUOTED, 0, 0},
    {"quoted", QUOTED, RPT_QUOTED, 0, 0},
    {"q_quoted", Q_QUOTED, RPT_Q_QUOTED, 0, 0},
    {"u_quoted", U_QUOTED, RPT_U_QUOTED, 0, 0},
    {"b_quoted", B_QUOTED, RPT_B_QUOTED, 0, 0},
    {"n_quoted", N_QUOTED, RPT_N_QUOTED, 0, 0},
    {"g_quoted", G_QUOTED, RPT_G_QUOTED, 0, 0},
    {"e_quoted", E_QUOTED, RPT_E_QUOTED, 0, 0},
    {"mysql_quoted", MYSQL_QUOTED, RPT_MYSQL_QUOTED, 0, 0},
    {"dlr_quoted", DLR_QUOTED, RPT_DLR_QUOTED, 0, 0},
    {"x:", X_, RPT_X_, 0, 0},
    {"stmt", STMT, RPT_STMT, 0, 0},
    {"decl", DECL, RPT_DECL, 0, 0},
    {"expr", EXPR, RPT_EXPR, 0, 0},
    {"positive", POSITIVE, RPT_POSITIVE, 0, 0},
    {"strict_positive", STRICT_POSITIVE, RPT_STRICT_POSITIVE, 0, 0},
    {"with_context", WITH_CONTEXT, RPT_WITH_CONTEXT, 0, 0},
    {"stop:", STOP_, RPT_STOP_, 0, 0},
    {"", 0, 0, 0, 0}};

// Shared by all parsers. It is null until Setup() has run, and SetupOnce() uses that null as the
// sign that the table is still to be built.
ResWordTable* XSpecsParser::m_ResWordList = nullptr;

void XSpecsParser::Setup() { SetupResWordList(m_ResWordList, m_names); }

// Returns true only for the one call that built the table. Parsers may be constructed on several
// threads at once: call_once lets one of them build while the others wait until it is done.
bool XSpecsParser::SetupOnce() {
  static std::once_flag once;
  bool built = false;
  std::call_once(once, [&] {
    // Keeps a table that an earlier direct call of Setup() has already built; in that case the
    // function returns false.
    if (m_ResWordList == nullptr) {
      Setup();
      built = true;
    }
  });
  return built;
}

// The engine must not be null, as its arena is taken right here. That arena belongs to the engine,
// so what is kept in it does not go away with the parser.
XSpecsParser::XSpecsParser(XSpecsEngine* engine)
    : GLRParser<YYPiSpecsToken>(GLR_TABLE_ARGS, "XML SPECS", nullptr), m_engine(engine),
      m_arena(&engine->Arena()), m_pending_kind(0), m_in_message(false), m_msg_severity(1), m_msg_line(0),
      m_msg_column(0), m_msg_offset(0), m_msg_has_list(false) {
  UsePackedTables(yypacked, yyroutines);
  SetupOnce();
  // Has to follow SetupOnce(); before it the shared table pointer may still be null.
  m_words.AttachToCollection(m_ResWordList);
}

XSpecsParser::~XSpecsParser() {}

// ---- scanner -------------------------------------------------------------------

namespace {
// The colon counts as a word character so that tags such as "cce:" come out as one word; the
// scanning loop stops right after it.
bool word_char(int c) { return std::isalnum(c) || c == '_' || c == ':'; }
}  // namespace

// Fixes the length of the current token from its start to the present position, less trailing
// white space. With a start at 10, an end at 14 and blanks in the last two places, the length is
// 2.
void XSpecsParser::SetToken(std::uint32_t kind) {
  const char* end = m_input + current_index();
  // A position before the token's start would give a negative difference, which turns into a huge
  // number once unsigned; such a token gets length 0 instead.
  if (m_value.text != nullptr && end >= m_value.text) {
    const char* p = end;
    while (p > m_value.text && std::isspace(static_cast<unsigned char>(p[-1]))) --p;
    m_value.len = static_cast<std::uint64_t>(p - m_value.text);
  } else {
    m_value.len = 0;
  }
  // Only parked here; yylex() copies it into the token. A keyword match can therefore still
  // replace it after this call.
  m_pending_kind = kind;
}

// Returns a named token, the character itself for plain punctuation, or 0 at the end. Notes and
// line markers yield no token: they continue the loop, which starts again with the text behind
// them.
int XSpecsParser::yylex1() {
  for (;;) {
    if (m_at_end) {
      BeginToken();
      SetToken(RPT_EndOfFile);
      return 0;
    }
    while (m_char != 0 && std::isspace(static_cast<unsigned char>(m_char))) Getc();
    if (m_char == 0) {
      BeginToken();
      SetToken(RPT_EndOfFile);
      return 0;
    }
    // Runs again on each pass, so a token that follows a note or a line marker starts at its own
    // first character and not at the skipped text.
    BeginToken();
    int c = m_char;
    if (c == '"' || c == '\'') {
      Getc();
      for (;;) {
        // A literal without its closing quote runs to the end of the text and is still returned as
        // a string literal.
        if (m_char == 0) break;
        // Skips the character after a backslash unseen, so \" does not close the literal. The test
        // for 0 keeps a backslash at the very end from reading on.
        if (m_char == '\\') {
          Getc();
          if (m_char != 0) Getc();
          continue;
        }
        if (m_char == c) {
          Getc();
          // In 'it''s' the second quote is followed by another one, so both are skipped and the
          // literal goes on. The token text keeps the two quotes as written.
          if (m_char == c) {  // the delimiter written twice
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
    if (std::isdigit(c)) {
      while (std::isdigit(m_char)) Getc();
      SetToken(RPT_IntegerLiteral);
      return IntegerLiteral;
    }
    if (std::isalpha(c) || c == '_') {
      unsigned int n = 0;
      bool colon = false;
      // A colon ends the word and belongs to it: "cce:name" gives the word "cce:", and the next
      // call starts at "name".
      while (!colon && word_char(m_char)) {
        // At the limit the error is raised and the loop left, so the rest of the long word is
        // scanned as the next token.
        if (n == kMaxWord) {
          String text("Token too long: '");
          text.add_string(m_value.text, kMaxWord);
          text += "'";
          SetToken(RPT_Identifier_);
          LexerError(text);
          break;
        }
        // Must be noted before Getc(), which replaces m_char with the next character.
        colon = m_char == ':';
        Getc();
        ++n;
      }
      SetToken(RPT_Identifier_);
      // The length is passed along because the text points into the input and does not end with
      // the word.
      ResWord* w = LookupResWord(m_words, m_value.text, static_cast<std::size_t>(n));
      if (w != nullptr) {
        // Has to come after SetToken(), which would otherwise overwrite the keyword's kind with
        // that of an identifier.
        m_pending_kind = static_cast<std::uint32_t>(w->kind);
        return w->token;
      }
      return Identifier;
    }
    switch (c) {
      case '#': {
        Getc();
        // Starts out as malformed, and only a complete form replaces this. "#0-N" passes through
        // 0, - and N and becomes Car0_N, while "#0-5" stops matching at the 5 and stays malformed.
        int kind = RPT_MalformedCardinality;
        int token = Malformed_Cardinality;
        if (m_char == '0') {
          Getc();
          if (m_char == '-') {
            Getc();
            if (m_char == '1') {
              Getc();
              token = Car0_1;
              kind = RPT_Cardinality0_1;
            } else if (m_char == 'N') {
              Getc();
              token = Car0_N;
              kind = RPT_Cardinality0_N;
            }
          }
        } else if (m_char == '1') {
          Getc();
          if (m_char == '-') {
            Getc();
            if (m_char == 'N') {
              Getc();
              token = Car1_N;
              kind = RPT_Cardinality1_N;
            }
          } else {
            // No dash follows, so a lone "#1" is complete here; "#1-" must still be followed by N.
            token = Car1;
            kind = RPT_Cardinality1;
          }
        } else if (m_char == 'N') {
          Getc();
          token = CarN;
          kind = RPT_CardinalityN;
        }
        // Swallows the rest of a bad marker, such as the 5 of "#1-5", so that it gives one
        // malformed token and not a stray number after it.
        if (token == Malformed_Cardinality)
          while (std::isalnum(m_char) || m_char == '-') Getc();
        SetToken(static_cast<std::uint32_t>(kind));
        return token;
      }
      case '.':
        // Four dots are tested before three; the other way round "...." would come out as "..."
        // and a separate dot. Both lengths give the same token.
        if (AtString("....")) {
          for (int i = 0; i < 4; ++i) Getc();
          SetToken(RPT_Dots);
          return Dots;
        }
        if (AtString("...")) {
          for (int i = 0; i < 3; ++i) Getc();
          SetToken(RPT_Dots);
          return Dots;
        }
        Getc();
        SetToken(RPT_Dot);
        return '.';
      case '=':
      case '>': {
        Getc();
        int second = m_char;
        // At the end of the text there is no second character, so nothing more is read.
        if (second != 0) Getc();
        if (c == '=' && second == '1') {
          SetToken(RPT_EQ_One);
          return EQ_1;
        }
        if (c == '>' && second == '0') {
          SetToken(RPT_GT_Zero);
          return GT_0;
        }
        SetToken(RPT_OtherCharacter);
        return c;
      }
      case '/':
        Getc();
        if (m_char != '/') {
          SetToken(RPT_Slash);
          return '/';
        }
        // A note: to the end of the line; notes on the following lines go
        // with it (the loop finds them again after their line markers).
        while (m_char != 0 && m_char != '\n') Getc();
        // The newline is left in place; the white space loop at the top takes it on the next pass.
        continue;
      case '|': {
        // Saved before Getc() moves on, because the marker must not count towards the columns of
        // its line.
        std::uint64_t column = m_column;
        Getc();
        String digits;
        while (m_char != 0 && m_char != '|') {
          digits.add_char(static_cast<char>(m_char));
          Getc();
        }
        long line = std::strtol(digits.data(), nullptr, 10);
        if (m_char == '|') Getc();
        m_line = line > 0 ? static_cast<std::uint32_t>(line) : 0;
        // Sets the column back to just before the marker, and the next step moves it on by one if
        // text follows on the line. A marker at column 1 gives 0 and then 1, so that text takes
        // the marker's own column.
        m_column = column > 0 ? column - 1 : 0;
        if (m_char != 0 && m_char != '\n') ++m_column;
        continue;
      }
      default:
        break;
    }
    // The character code serves as the token number here; the switch below picks only the kind.
    Getc();
    std::uint32_t kind = RPT_OtherCharacter;
    switch (c) {
      case '$': kind = RPT_DollarSign; break;
      case '(': kind = RPT_LeftParen; break;
      case ')': kind = RPT_RightParen; break;
      case ',': kind = RPT_Comma; break;
      case '-': kind = RPT_MinusSign; break;
      case ':': kind = RPT_Colon; break;
      case ';': kind = RPT_Semicolon; break;
      default: break;
    }
    SetToken(kind);
    return c;
  }
}

int XSpecsParser::yylex() {
  int t = yylex1();
  m_value.token = t;
  m_value.kind = m_pending_kind;
  // With token 0 and a null value, IsPresent() is false for the end of the text. Its length is
  // forced to 0, and no object is created for it.
  if (t == 0) {
    BeginToken();
    m_value.len = 0;
    m_value.value = nullptr;
    return 0;
  }
  // Gives each token an object of class XS_ROOT, which the class checks in the helpers below pass
  // over. It goes into m_tokens and not into the engine's arena, where the model is kept.
  m_value.value = m_tokens.Keep(new XSpecsRoot(XS_ROOT, m_pending_kind));
  return t;
}

// ---- grammar action helpers -------------------------------------------------------

namespace {
// The three parts of a body, held until the element that owns them is built.
class XSpecsBodyParts : public XSpecsRoot {
 public:
  // Lies outside the XSpecsClass codes, which end at 19, so IsOfClass() cannot mistake this holder
  // for a model object.
  static const unsigned int kClass = 1000;
  XSpecsBodyParts(XSpecsRoot* v, XSpecsRoot* a, XSpecsRoot* c) : XSpecsRoot(kClass, 0), parts{v, a, c} {}
  // The order is fixed: 0 for values, 1 for attributes, 2 for children. child_element() picks the
  // parts by these numbers.
  XSpecsRoot* parts[3];
};
}  // namespace

// Passes on elements, macros and titles only; a null value or an object of another class is
// ignored. These three classes derive from XSpecsItem, which makes the cast valid.
void XSpecsParser::catalog(const YYPiSpecsToken& t) {
  if (t.value == nullptr) return;
  unsigned int c = t.value->GetClass();
  if (c == XS_ELEMENT || c == XS_MACRO || c == XS_TITLE) m_engine->Catalog(static_cast<XSpecsItem*>(t.value));
}

YYPiSpecsToken XSpecsParser::absent() {
  YYPiSpecsToken t;
  // Clears token and value alike, and that is what makes IsPresent() answer false for the result.
  std::memset(static_cast<void*>(&t), 0, sizeof t);
  return t;
}

YYPiSpecsToken XSpecsParser::make_body(XSpecsRoot* values, XSpecsRoot* attrs, XSpecsRoot* children) {
  YYPiSpecsToken t = absent();
  t.value = m_tokens.Keep(new XSpecsBodyParts(values, attrs, children));
  return t;
}

// Gives an absent token for a missing body, a value of another class or a part number outside 0 to
// 2, so callers can ask for a part without checking first.
YYPiSpecsToken XSpecsParser::body_part(const YYPiSpecsToken& body, int part) const {
  YYPiSpecsToken t = absent();
  if (body.value != nullptr && body.value->IsOfClass(XSpecsBodyParts::kClass) && part >= 0 && part < 3)
    t.value = static_cast<XSpecsBodyParts*>(body.value)->parts[part];
  // Set only when the part exists, so that a part left out of the body stays absent for the
  // constructor that receives it.
  if (t.value != nullptr) t.token = -1;
  return t;
}

XSpecsItemList* XSpecsParser::new_item_list(const YYPiSpecsToken& first) {
  XSpecsItemList* l = keep(new XSpecsItemList());
  l->AddItem(first);
  return l;
}

XSpecsRoot* XSpecsParser::child_element(const YYPiSpecsToken& name, const YYPiSpecsToken& tag,
                                        const YYPiSpecsToken& props, const YYPiSpecsToken& notes,
                                        const YYPiSpecsToken& body) {
  return keep(new XSpecsElement(name, tag, props, notes, body_part(body, 0), body_part(body, 1),
                                body_part(body, 2), absent()));
}

XSpecsPropertySet* XSpecsParser::new_set() { return keep(new XSpecsPropertySet()); }

// Does not return null: a missing property, or an object that is not one, gives an empty set.
XSpecsPropertySet* XSpecsParser::set_of(XSpecsRoot* property) {
  XSpecsPropertySet* s = new_set();
  if (property != nullptr && property->IsOfClass(XS_PROPERTY)) s->AddProperty(static_cast<XSpecsProperty*>(property));
  return s;
}

// Changes the set it is given in place, or starts an empty one if the token holds none. The result
// therefore always carries a property set, which group_check() relies on for its cast.
YYPiSpecsToken XSpecsParser::finish_set(const YYPiSpecsToken& set_token, const YYPiSpecsToken& dots,
                                        const YYPiSpecsToken& fluor) {
  XSpecsPropertySet* s = set_token.value != nullptr && set_token.value->IsOfClass(XS_PROPERTY_SET)
                             ? static_cast<XSpecsPropertySet*>(set_token.value)
                             : new_set();
  if (dots.IsPresent()) s->m_dots = true;
  s->SetFluor(fluor);
  YYPiSpecsToken t = absent();
  t.value = s;
  t.token = -1;
  return t;
}

// Extends the set of language clauses in place and adds the plain clause after them; without such
// a set the plain clause goes into a new one.
XSpecsPropertySet* XSpecsParser::note_set(const YYPiSpecsToken& plain, const YYPiSpecsToken& langs) {
  XSpecsPropertySet* s = langs.value != nullptr && langs.value->IsOfClass(XS_PROPERTY_SET)
                             ? static_cast<XSpecsPropertySet*>(langs.value)
                             : new_set();
  s->AddProperty(plain);
  return s;
}

YYPiSpecsToken XSpecsParser::info(const YYPiSpecsToken& text, const YYPiSpecsToken& props) {
  YYPiSpecsToken t = absent();
  t.value = keep(new XSpecsInfo(text, props));
  t.token = -1;
  return t;
}

// Lets only a string literal through. Any other token becomes an absent one, so the example sees
// that part as not given.
YYPiSpecsToken XSpecsParser::example_given(const YYPiSpecsToken& t) const {
  return t.token == StringLiteral ? t : absent();
}

YYPiSpecsToken XSpecsParser::example_word(const YYPiSpecsToken& t) const {
  return t.token == DECL || t.token == EXPR || t.token == STMT ? t : absent();
}

YYPiSpecsToken XSpecsParser::name_from_token(const YYPiSpecsToken& t) {
  // The error token carries the token that stood where the name was due:
  // its text becomes the name, and it is consumed.
  YYClearIn();
  YYPiSpecsToken r = t;
  // Only the token number changes. Text and position stay, so a reserved word can serve as a name
  // here.
  r.token = Identifier;
  return r;
}

int XSpecsParser::macro_definition(YYPiSpecsToken& result, const YYPiSpecsToken& name,
                                   const YYPiSpecsToken& props, const YYPiSpecsToken& notes,
                                   const YYPiSpecsToken& children) {
  if (m_engine->ExistsMacroName(name.GetText())) {
    // While several readings of the text are still being followed, a duplicate ends only this one
    // and is not reported, since another reading may be the right one. With a single thread left
    // it is a real error and stops the parse.
    if (IsExploring() && GetThreadCount() > 1) return GLR_KILL_THREAD;
    String text("Duplicate macro '");
    text += name.GetText();
    text += "'";
    report(text, name);
    return GLR_HARD_ABORT;
  }
  // Reached only for a new name, so a duplicate builds no macro. The assignment sets just the
  // value of the result.
  result = keep(new XSpecsMacro(name, props, notes, children));
  catalog(result);
  return 0;
}

int XSpecsParser::group_check(YYPiSpecsToken& result, const YYPiSpecsToken& mark, const YYPiSpecsToken& props,
                              const YYPiSpecsToken& fluor) {
  YYPiSpecsToken t = finish_set(props, absent(), fluor);
  // Needs no class check, as finish_set() always returns a property set.
  XSpecsPropertySet* s = static_cast<XSpecsPropertySet*>(t.value);
  s->SetGroupKind(mark);
  String problem = s->ParseCheck();
  if (!problem.IsEmpty()) {
    if (IsExploring() && GetThreadCount() > 1) return GLR_KILL_THREAD;
    report(problem, mark);
    return GLR_HARD_ABORT;
  }
  // The result is written only after the check has passed; on failure it is left as it was.
  result = t;
  return 0;
}

void XSpecsParser::report(const char* text, const YYPiSpecsToken& at) {
  GenerateMessage(GLRString(text), 1, 1, GLRString("yacc"), at);
}

// ---- messages --------------------------------------------------------------------

void XSpecsParser::SignalMessageBegin() {
  // The hooks below collect one message piece by piece. All fields are cleared here, so nothing
  // from the message before, such as its token list, can turn up in this one.
  m_in_message = true;
  m_msg_severity = 1;
  m_msg_line = 0;
  m_msg_column = 0;
  m_msg_offset = 0;
  m_msg_source.clear();
  m_msg_text.clear();
  m_msg_list.clear();
  m_msg_has_list = false;
}

void XSpecsParser::SignalMessageTypeAndSeverity(int type, int severity) { m_msg_severity = severity; }

void XSpecsParser::SignalMessageByteLoc(const Location& loc) {
  m_msg_line = loc.line;
  m_msg_column = loc.column;
  m_msg_offset = loc.offset;
}

// Null becomes an empty text, because a std::string must not be assigned from a null pointer.
void XSpecsParser::SignalMessageSource(const char* source) { m_msg_source = source != nullptr ? source : ""; }

void XSpecsParser::SignalMessageText(const char* text) { m_msg_text = text != nullptr ? text : ""; }

void XSpecsParser::SignalMessageText(int message_id) {
  String t = Message::Lookup(message_id);
  // Copies the characters, since the looked-up text is gone when this method returns.
  m_msg_text = t.data();
}

void XSpecsParser::SignalMessageTokenList(GLRExpectedTokenList* list) {
  Message m;
  m.SetExpectedTokens(list);  // the message owns the list from here
  m_msg_list = m.MakeExpectedTokenListText().data();
  m_msg_has_list = true;
}

void XSpecsParser::SignalMessageEnd() {
  // An end without a begin is ignored. Clearing the flag next makes sure that a second end does
  // not report the same message twice.
  if (!m_in_message) return;
  m_in_message = false;
  static const char* const severities[] = {"", "ERROR", "WARNING", "INFO", "TEST"};
  // Severities outside 1 to 4 get an empty name, which also keeps the index inside the array.
  const char* sev = m_msg_severity >= 1 && m_msg_severity <= 4 ? severities[m_msg_severity] : "";
  String text;
  text.printf("%s line %d, col %d, offset %d", sev, static_cast<int>(m_msg_line), static_cast<int>(m_msg_column),
              static_cast<int>(m_msg_offset));
  text += ",\n";
  if (m_msg_has_list)
    text += m_msg_list.c_str();
  else
    text += m_msg_text.c_str();
  m_engine->Report("XmlSpecs syntax error", text);
  std::printf("xmlspecs_parser(%d): %s", static_cast<int>(m_msg_line), text.data());
}

// ---- expected tokens -----------------------------------------------------------

GLRString XSpecsTokenList::NiceToken(GLRString name) const {
  // Trailing underscores are taken off first, so "CCE_" is compared as "CCE". The length test in
  // the loop keeps a name that is just "_" from becoming empty.
  String n = name.data();
  while (n.length() > 1 && n.data()[n.length() - 1] == '_') n.Truncate(-1);
  if (n == "end-of-file") return GLRString("statement_terminator");
  if (n == "NEWLINE") return GLRString("newline");
  if (n == "StringLiteral") return GLRString("string");
  if (n == "IntegerLiteral") return GLRString("integer");
  if (n == "Identifier") return GLRString("identifier");
  if (n == "RANGE") return GLRString("..");
  // Names that stand for line tags get their colon back, in upper case: "CCE" is shown as "CCE:".
  static const char* const tags[] = {"A", "CE", "CCE", "CCCE", "CCCCE", "CG", "CCG", "CM", "CCM",
                                     "E", "I", "I2", "M", "G", "V", "T"};
  for (const char* t : tags)
    if (n == t) return GLRString((n + ":").data());
  String r = n.InUppercase().Unquoted();
  // Sets a single character apart with blanks, so "(" is shown as " ( " and stands out in the
  // list.
  if (r.length() == 1) r = String(" ") + r + " ";
  return GLRString(r.data());
}

}  // namespace ZK7NS
