// MySqlParser: construction, per-parse reset, and the helpers its grammar
// actions call (identifier recovery, the open extension-comment check, the
// NORV checks and the zk7pragma directives).
#include "dialects/mysql/mysql_parser.h"

#include <cctype>
#include <mutex>

#include "dialects/mysql/mysql_keywords.h"
#include "dialects/mysql/mysql_actions.h"
#include "model/categories.h"
#include "model/node.h"
#include "parser/table_once.h"
#include "model/chunk.h"
#include "model/kind_names_enum.h"

namespace ZK7NS {

const GLRNAMES* const MySqlParser::m_names = mysql_keyword_rows;
// Shared by every parser instance and null until SetupOnce has built it, so whatever reads the
// table must run after that call.
ResWordTable* MySqlParser::m_ResWordList = nullptr;

void MySqlParser::Setup() { SetupResWordList(m_ResWordList, m_names); }

bool MySqlParser::SetupOnce() {
  static std::once_flag once;
  return BuildTableOnce(once, m_ResWordList, &Setup);
}

MySqlParser::MySqlParser() : AnyMySqlParser(GLR_TABLE_ARGS, "MySQL"), m_in_extension_comment(false), m_into_lists(0) {
  UsePackedTables(yypacked, yyroutines);
  // The table must exist before the cursor is attached: m_ResWordList is still null when the first
  // parser of the process gets here.
  SetupOnce();
  reserved_word_cursor.AttachToCollection(m_ResWordList);
}

MySqlParser::~MySqlParser() {}

void MySqlParser::Init() {
  // The base resets first, then the members of this class. A flag left set by an earlier parse
  // would make UnbalancedExtensionCheck complain about a statement that opened no such comment.
  AnyParser::Init();
  m_in_extension_comment = false;
  m_into_lists = 0;
}

// ---------------------------------------------------------------------------
// Grammar action helpers

namespace {

// Messages are raised by a thread that builds: not while it explores a
// conflict, nor during the look-ahead at the end of the input that the
// completion machinery explores and then replays (the replay reports).
bool may_report(const AnyParser& p, bool trial) { return !trial && !p.IsInExploreMode(); }

void report(AnyParser& p, const AnyParserValue& at, int severity, const GLRString& text, const char* source) {
  p.GenerateMessage(text, 1, severity, GLRString(source), at);
}

}  // namespace

// Lets an unexpected word stand where an identifier was wanted. Text that starts with a letter is
// accepted without a message; other text and labels are reported, or end the thread when it may
// not report and others live. For 12ab the first byte is a digit, so a building thread reports it
// and still goes on to the recovery below.
int MySqlParser::IdentifierRecovery(AnyParserValue& result, AnyParserValue& offending, bool trial) {
  GLRString text = ora_act::Text(offending);
  unsigned char first = text.length() > 0 ? static_cast<unsigned char>(text.data()[0]) : 0;
  unsigned int id = offending.GetID();
  bool label = offending.token != nullptr ? offending.GetID() == RPT_Label : false;
  if (first == 0 || !std::isalpha(first) || label || id == RPT_Label) {
    if (may_report(*this, trial)) {
      GLRString message("Invalid identifier: ");
      message += text;
      report(*this, offending, 1, message, "yacc");
    } else if (GetThreadCount() > 1) {
      return GLR_KILL_THREAD;
    }
  } else if (id == RPT_Zk7StopParsingHere) {
    CreateExpectedTokenListMessage(offending);
    return GLR_HARD_ABORT;
  }
  // If the look-ahead were kept, the parser would meet the same offending token again. The rename
  // happens only when building, so a trial leaves the result unchanged.
  YYClearIn();
  if (!trial) result.Rename(RPT_Identifier_);
  return 0;
}

// A building thread reports and goes on, while an exploring one gives up its reading if another
// thread can carry on. A lone exploring thread gets 0, since killing it would leave no reading at
// all. ZeroOrOne and StorageSize follow the same pattern.
int MySqlParser::UnbalancedExtensionCheck(AnyParserValue& at, bool trial) {
  if (!m_in_extension_comment) return 0;
  if (may_report(*this, trial)) {
    report(*this, at, 1, GLRString("Unbalanced extension comments /*!...*/ in the statement."), "yacc");
    return 0;
  }
  if (GetThreadCount() > 1) return GLR_KILL_THREAD;
  return 0;
}

void MySqlParser::NorvRestricted(AnyParserValue& value) { value.IsNotNORV(); }

void MySqlParser::NorvOnly(AnyParserValue& value) { value.IsNORVOnly(); }

void MySqlParser::DirectiveEffect(AnyParserValue& node, AnyParserValue& setting, AnyParserValue& value) {
  Chunk* chunk = m_current_chunk;
  // A directive changes settings only when it makes up the whole chunk.
  if (chunk == nullptr || !AtEnd()) return;
  switch (setting.tokennum) {
    case NORV_QUERIES:
      if (value.GetID() == RPT_ON)
        chunk->SetLanguageExtensions(chunk->GetLanguageExtensions() | 64u);
      else
        chunk->SetLanguageExtensions(0);
      return;
    case SET_QUOTED_IDENTIFIER:
    case MYSQL_ANSI_QUOTES:
      SetDoubleQuotedIdentifier(value.GetID() == RPT_ON);
      return;
    case CHUNK_TERMINATOR: {
      String text = String(ora_act::Text(value).data()).Unquoted();
      // An empty terminator would end every following statement at once and
      // drop the rest of the script: the terminator in force stays.
      if (text.length() == 0) {
        if (may_report(*this, false))
          report(*this, value, 2, GLRString("Empty chunk terminator ignored: the terminator stays as it was"),
                 "yacc");
        return;
      }
      chunk->EditSettings().next_terminator = text;
      return;
    }
    case PARAMETER_MARKER_PREFIX:
    case PARAMETER_MARKER_SUFFIX:
    case PARAMETER_MARKER_ESCAPE: {
      String text = String(ora_act::Text(value).data()).Unquoted();
      // An escaped quote keeps both characters after unquoting: the value '\'' yields a backslash
      // and a quote, length 2, and is stored as a single backslash. This case returns before the
      // length warning, which would otherwise fire.
      bool escaped_quote = text.length() == 2 && text.data()[0] == '\\' && (text.data()[1] == '\'' || text.data()[1] == '"');
      ChunkSettingTexts& own = chunk->EditSettings();
      String* target = setting.tokennum == PARAMETER_MARKER_PREFIX   ? &own.param_marker_prefix
                       : setting.tokennum == PARAMETER_MARKER_SUFFIX ? &own.param_marker_suffix
                                                                     : &own.param_marker_escape;
      if (escaped_quote) {
        *target = String("\\");
        return;
      }
      if (text.length() > 1 && may_report(*this, false)) {
        const char* what = setting.tokennum == PARAMETER_MARKER_PREFIX   ? "Parameter marker prefix"
                           : setting.tokennum == PARAMETER_MARKER_SUFFIX ? "Parameter marker suffix"
                                                                         : "Parameter marker escape";
        GLRString message(what);
        message += ": only the first character is used";
        report(*this, value, 2, message, "yacc");
      }
      *target = text;
      return;
    }
    default:
      return;
  }
}

void MySqlParser::GenerateDirectiveMessage(AnyParserValue& severity_word, AnyParserValue& at) {
  if (!AtEnd()) return;
  int severity;
  const char* text;
  switch (severity_word.tokennum) {
    case ERROR_: severity = 1; text = "ZK7PRAGMA generated syntax message with severity ERROR"; break;
    case WARNING: severity = 2; text = "ZK7PRAGMA generated syntax message with severity WARNING"; break;
    case INFO: severity = 3; text = "ZK7PRAGMA generated syntax message with severity INFO"; break;
    default: severity = 4; text = "ZK7PRAGMA generated syntax message with severity TEST"; break;
  }
  report(*this, at, severity, GLRString(text), "zk7pragma");
}

// The word is checked first and the tree built after, so a trial can reject a reading without
// creating nodes. DATE 'x' becomes an RPN_DateLiteral inside an RPN_Expr of category 238. When
// building, an unknown word is reported and still yields a plain expression of category 34, so the
// rest of the statement can be parsed.
int MySqlParser::TypedLiteral(AnyParserValue& result, AnyParserValue& word, AnyParserValue& text, bool trial) {
  unsigned int kind = 0, node = 0, category = 0;
  if (word.HasValueCI("DATE")) {
    kind = RPT_DATE;
    node = RPN_DateLiteral;
    category = 238;
  } else if (word.HasValueCI("TIMESTAMP")) {
    kind = RPT_TIMESTAMP;
    node = RPN_TimestampLiteral;
    category = 239;
  } else if (word.HasValueCI("TIME")) {
    kind = RPT_TIME;
    node = RPN_TimeLiteral;
    category = 215;
  } else if (may_report(*this, trial)) {
    report(*this, word, 1, ora_act::ExpectingText("DATE, TIME, TIMESTAMP"), "yacc");
  } else if (GetThreadCount() > 1) {
    return GLR_KILL_THREAD;
  }
  if (trial) return 0;
  Chunk* chunk = m_current_chunk;
  if (node != 0) {
    word.Rename(kind);
    ora_act::Build(chunk, result, node, {&word, &text});
    ora_act::Build(chunk, result, RPN_Expr, {&result});
  } else {
    ora_act::Build(chunk, result, RPN_Expr, {&word, &text});
    category = 34;
  }
  ora_act::AddCat(chunk, result, ora_act::CAT_EXPR, category);
  return 0;
}

int MySqlParser::TypeWordBeforeString(const AnyParserValue& word) {
  if (GetThreadCount() < 2 || m_current == nullptr) return 0;
  int next = m_current->m_lookahead;
  // A character-set introducer may stand between the word and the string, as in DATE _utf8'x'. The
  // range test holds only while the tokens from _ARMSCII8 to _UTF8 are numbered without others
  // between them.
  bool string_next = next == StringLiteral || (next >= _ARMSCII8 && next <= _UTF8);
  if (!string_next) return 0;
  if (word.HasValueCI("DATE") || word.HasValueCI("TIME") || word.HasValueCI("TIMESTAMP")) return GLR_KILL_THREAD_IF_OTHERS;
  return 0;
}

// With wanted null, POSITION, CONVERT and GROUP_CONCAT are refused; otherwise only the wanted name
// is accepted, in upper or lower case.
int MySqlParser::CallMarker(AnyParserValue& name, const char* wanted) {
  bool accepted;
  // The calls with a syntax of their own.
  if (wanted == nullptr)
    accepted = !UPPER_IN(name, "POSITION CONVERT GROUP_CONCAT");
  else
    accepted = name.text != nullptr && name.len > 0 && name.HasValueCI(wanted);
  if (accepted) return 0;
  // A name that does not suit gives up this reading only while a conflict is explored; otherwise
  // the call goes on as parsed.
  return ExploringConflict() ? GLR_KILL_THREAD_IF_OTHERS : 0;
}

// For CHAR(77, 88 USING utf8) the charset node is added below the node of 88, not beside it as a
// third argument. Nothing happens if either value has no node or the argument list has no
// children.
void MySqlParser::CharUsing(AnyParserValue& arguments, AnyParserValue& charset) {
  if (arguments.node == nullptr || charset.node == nullptr) return;
  Node* last = arguments.node->GetLastChildNode();
  if (last != nullptr) last->Add(charset.node, false);
}

void MySqlParser::IntoCheck(AnyParserValue& query) { IntoCheckText(query, "INTO clause of SELECT statement here"); }

void MySqlParser::IntoCheckText(AnyParserValue& query, const char* text) {
  query.CheckUSeqIsNotPresent(2003, text, query);
  query.CheckUSeqIsNotPresent(2004, text, query);
}

void MySqlParser::QueryExpression(AnyParserValue& value) {
  // Only values of category 244 or 35 are wrapped; others pass through untouched. UnionStep itself
  // gives category 232 to a union with a tail, the same mark as here.
  if (ora_act::HasCat(m_current_chunk, value, ora_act::CAT_EXPR, 244) ||
      ora_act::HasCat(m_current_chunk, value, ora_act::CAT_EXPR, 35)) {
    ora_act::Build(m_current_chunk, value, RPN_Expr, {&value});
    ora_act::AddCat(m_current_chunk, value, ora_act::CAT_EXPR, 232);
  }
}

// Checks first, then builds. A left side with its own ORDER BY is an error, as in SELECT a FROM t
// ORDER BY a UNION SELECT b FROM t; a building thread reports it and still makes the node.
int MySqlParser::UnionStep(AnyParserValue& result, AnyParserValue& left, AnyParserValue& op, AnyParserValue& right,
                           AnyParserValue* order, AnyParserValue* limit, bool trial) {
  if (left.FindSubChildWithIDAndCatMaxDept(RPN_OrderByClause, 0, 1) != nullptr) {
    if (may_report(*this, trial))
      report(*this, op, 1, GLRString("Incorrect usage of UNION and ORDER BY"), "yacc");
    else if (GetThreadCount() > 1)
      return GLR_KILL_THREAD;
  }
  if (trial) return 0;
  Chunk* chunk = m_current_chunk;
  bool after_parens = left.FindSubChildWithIDAndCatMaxDept(RPN_Expr, 35, 1) != nullptr;
  const char* note = "Subquery enclosed in parenthesis is combined with non-enclosed one using UNION";
  // The note is due when just one side is enclosed; a null order means that the right side is not.
  // (SELECT 1) UNION SELECT 2 has a null order and after_parens true, so it is noted. With both
  // sides enclosed, order is set and after_parens is true, so it is not.
  if (order == nullptr ? after_parens : !after_parens) ora_act::AddVersion(chunk, right, "", "5.1.24", "", "", note);
  right.AddAstCheckEvent(111);
  // A non-null order requires a non-null limit, because limit is read whenever order is empty.
  bool tail = order != nullptr && (order->GetID() != ora_act::EMPTY_KIND || limit->GetID() != ora_act::EMPTY_KIND);
  if (!tail) {
    ora_act::Build(chunk, result, RPN_Expr, {&left, &op, &right});
    return 0;
  }
  // The tail belongs to the whole union, so the union is built first as an inner expression and
  // then wrapped together with ORDER BY and LIMIT. Working on a copy lets left still be passed as
  // a child while chain receives the new node.
  AnyParserValue chain = left;
  ora_act::Build(chunk, chain, RPN_Expr, {&left, &op, &right});
  ora_act::AddCat(chunk, chain, ora_act::CAT_EXPR, 244);
  ora_act::Build(chunk, result, RPN_Expr, {&chain, order, limit});
  ora_act::AddCat(chunk, result, ora_act::CAT_EXPR, 232);
  return 0;
}

int MySqlParser::ZeroOrOne(AnyParserValue& literal, bool trial) {
  if (literal.HasValueCI("1") || literal.HasValueCI("0")) return 0;
  if (may_report(*this, trial)) {
    report(*this, literal, 1, GLRString("Only 1 or 0 are allowed"), "yacc");
    return 0;
  }
  return GetThreadCount() > 1 ? GLR_KILL_THREAD : 0;
}

void MySqlParser::PartitionCountNote(AnyParserValue& count) {
  NodeCat* cat = count.GetCat();
  // A count without an expression category gets 32, which is neither of the two accepted codes, 0
  // and 212, and so is noted.
  unsigned int code = cat != nullptr && cat->GetKind() == ora_act::CAT_EXPR ? cat->GetName() : 32;
  if (code != 0 && code != 212)
    ora_act::AddVersion(m_current_chunk, count, "", "0", "5.1.12", "Integer literal must be used here", "Expression");
}

void MySqlParser::ViewNotes(AnyParserValue& definer, AnyParserValue& security) {
  if (definer.GetID() != ora_act::EMPTY_KIND)
    ora_act::AddVersion(m_current_chunk, definer, "", "5.0.13", "", "", "DEFINER = user | CURRENT_USER");
  if (security.GetID() != ora_act::EMPTY_KIND)
    ora_act::AddVersion(m_current_chunk, security, "", "5.0.13", "", "", "SQL SECURITY {DEFINER|INVOKER}");
}

void MySqlParser::RoutineLoadNote(AnyParserValue& statement) {
  bool table = statement.FindSubChildWithIDAndCatMaxDept(RPN_LoadTableFromMaster, 0, 1) != nullptr;
  ora_act::AddVersion(m_current_chunk, statement, "", "0", "5.0.12",
                      table ? "LOAD TABLE is disallowed within stored routines" : "LOAD DATA is disallowed within stored routines",
                      table ? "LOAD TABLE in stored procedure" : "LOAD DATA in stored procedure");
}

int MySqlParser::StorageSize(AnyParserValue& word, bool trial) {
  GLRString text = ora_act::Text(word);
  std::size_t n = text.length();
  unsigned char first = n > 0 ? static_cast<unsigned char>(text.data()[0]) : 0;
  unsigned char last = n > 0 ? static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(text.data()[n - 1]))) : 0;
  // Only the first and last characters decide: 16M and 2g pass, 512 fails for want of a unit
  // letter, and empty text fails because both bytes are 0.
  bool valid = first >= '0' && first <= '9' && (last == 'g' || last == 'm');
  if (valid) return 0;
  if (may_report(*this, trial)) {
    report(*this, word, 1, GLRString("Invalid buffer size"), "yacc");
    return 0;
  }
  return GetThreadCount() > 1 ? GLR_KILL_THREAD : 0;
}

// Hints that follow one another share one RPN_HintList, and a plain option ends the run. DISTINCT
// SQL_CACHE HIGH_PRIORITY gives the token, then one list holding both hints; after a further ALL,
// the next hint would open a new list.
void MySqlParser::SelectOption(AnyParserValue& result, AnyParserValue& options, AnyParserValue& option) {
  Chunk* chunk = m_current_chunk;
  bool plain = option.tokennum == DISTINCT || option.tokennum == ALL || option.tokennum == DISTINCTROW;
  AnyParserValue item = option;
  if (options.GetID() == ora_act::EMPTY_KIND) {
    if (!plain) ora_act::Build(chunk, item, RPN_HintList, {&option});
    ora_act::Build(chunk, result, ora_act::LIST2_KIND, {&item});
    return;
  }
  Node* last = options.node != nullptr ? options.node->GetLastChildNode() : nullptr;
  if (!plain && last != nullptr && last->GetID() == RPN_HintList && option.node != nullptr) {
    // The hint joins the existing node in place and result is not assigned, so result must already
    // stand for the list in options when this is called.
    last->Add(option.node, false);
    return;
  }
  if (!plain) ora_act::Build(chunk, item, RPN_HintList, {&option});
  ora_act::Add(chunk, result, {&item});
}

}  // namespace ZK7NS
