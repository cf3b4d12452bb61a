// The template grammar's helpers: pattern attributes, the definition
// actions that enter templates and macros into the formatter, the semantic
// checks with their messages, and the compilation of one template text.
#include <cstdio>
#include <cstring>

#include "model/kind_names.h"
#include "parser/grammar_actions.h"
#include "formatter/tbf.h"
#include "formatter/tplcomp_parser.h"
#include "model/chunk.h"
#include "model/chunklist.h"
#include "model/message.h"
#include "model/node.h"
#include "model/shell.h"
#include "model/token.h"

namespace ZK7NS {

namespace {

// Keeps item counts within 0 to 127, so sums built from stored counts saturate instead of growing:
// 100 and 60 give 127. A stored 127 therefore means 127 or more, not an exact count.
int cap(int v) { return v < 0 ? 0 : v > 127 ? 127 : v; }

// A token's own text wins over the value's text and length, which serve only when there is no
// token or it has no text.
String value_text(const AnyParserValue& v) {
  if (v.token != nullptr && v.token->m_text != nullptr) return String(v.token->m_text, v.token->m_textlen);
  return String(v.text != nullptr ? v.text : "", v.len);
}

bool ends_with_digit(const String& s) {
  return s.length() > 0 && s.data()[s.length() - 1] >= '0' && s.data()[s.length() - 1] <= '9';
}

// Looks the name up with RPN_ put before it; a result of zero or below counts as unknown.
bool names_node_kind(const String& name) {
  std::string rpn = std::string("RPN_") + name.data();
  return static_cast<int>(RpKindOfName(rpn.c_str())) > 0;
}

// The literal's text without its quotes.
String unquoted_literal(const String& text) {
  // Only the outer quotes go. A lone quote character is too short for this test and falls to the
  // next one, which yields empty text; a literal with no closing quote loses just its opening one.
  if (text.length() >= 2 && text.data()[0] == '"' && text.data()[text.length() - 1] == '"')
    return String(text.data() + 1, text.length() - 2);
  if (text.length() >= 1 && text.data()[0] == '"') return String(text.data() + 1, text.length() - 1);
  return text;
}

}  // namespace

// The three attributes travel in fields of the parser value: whether the pattern can be empty in
// spare, its fewest items in the minimum token count and its most items in the maximum node count.
// Both counts go through cap.
void TplCompParser::SetAttr(AnyParserValue& v, bool e, int n, int x) {
  v.spare = e ? 1 : 0;
  v.SetMinTokenCount(static_cast<unsigned int>(cap(n)));
  v.SetMaxNodeCount(static_cast<unsigned int>(cap(x)));
}

// A sequence can be empty only when all its elements can, while its counts add up. With before at
// (false, 2, 3), an element of (true, 0, 1) gives (false, 2, 4).
void TplCompParser::SeqAppend(AnyParserValue& seq, const Attrs& before, const AnyParserValue& element) {
  SetAttr(seq, before.e && E(element), before.n + N(element), before.x + X(element));
}

// A choice is as permissive as its branches together: (false, 2, 3) and (true, 0, 5) give (true,
// 0, 5).
void TplCompParser::SetEither(AnyParserValue& v, const Attrs& a, const Attrs& b) {
  SetAttr(v, a.e || b.e, a.n < b.n ? a.n : b.n, a.x > b.x ? a.x : b.x);
}

void TplCompParser::Alternative(AnyParserValue& v, const AnyParserValue& a, const AnyParserValue& b) {
  SetEither(v, Get(a), Get(b));
}

// Folds a further branch into the attributes gathered so far. Or, minimum and maximum do not
// depend on grouping, so a list of branches can be taken one at a time.
void TplCompParser::AlternativeMore(AnyParserValue& v, const Attrs& before, const AnyParserValue& b) {
  SetEither(v, before, Get(b));
}

// Hands back the code that Message returns. The definition actions test it after reporting, so
// they stop only when it is not zero.
int TplCompParser::Error(const AnyParserValue& at, const char* text) {
  return ora_act::Message(*this, at, 1, GLRString(text));
}

int TplCompParser::CheckRightMargin(const AnyParserValue& number) {
  int margin = atoi(value_text(number).data());
  // The length test stands beside the range test, so ten characters such as 0000000080 are refused
  // although their value is 80. Text that does not start with a number reads as 0 and fails the
  // lower bound; 1 and 500 themselves pass.
  if (value_text(number).length() > 9 || margin < 1 || margin > 500) {
    char text[96];
    snprintf(text, sizeof text, "Right margin must between 1 and %d (the default is %d)\n", 500, 80);
    return Error(number, text);
  }
  return 0;
}

// A body that can match without taking an item would let a repetition go round without moving
// forward.
int TplCompParser::CheckLoop(const AnyParserValue& atom) {
  return E(atom) ? Error(atom, "Loop contains empty paths") : 0;
}

int TplCompParser::CheckLiteral(const AnyParserValue& literal) {
  String inner = unquoted_literal(value_text(literal));
  // An empty literal gives 0 >= 0 and is refused just like one made of blanks and tabs alone.
  long skip = inner.LengthEntirelyOf(" \t");
  return skip >= static_cast<long>(inner.length()) ? Error(literal, "Empty literal") : 0;
}

int TplCompParser::DefineTemplate(AnyParserValue& definition, AnyParserValue& name_value, AnyParserValue* fyke,
                                  AnyParserValue* base_value, AnyParserValue& body) {
  String text = value_text(name_value);
  // The first character of the text is not part of the name, so the text must hold at least one
  // character.
  String name(text.data() + 1, text.length() - 1);
  // The counts are used up one per definition, in source order. The index moves on before any
  // check can return, so a refused definition does not shift the counts of those after it. 99
  // stands in when the list has run out and passes the test below.
  int newlines = m_next_name < m_name_newlines.size() ? m_name_newlines[m_next_name++] : 99;
  int rc = 0;
  // The text's first template needs no line ends before it.
  if (newlines >= 0 && newlines <= 2 && !(GLRString(name.data()) == m_previous_template))
    rc = Error(name_value, "Require a minimum of 2 newlines before a new template");
  if (rc != 0) return rc;
  // Set before the remaining checks, so a definition they refuse still counts as the previous one
  // for the spacing test of the next.
  m_previous_template = GLRString(name.data());
  String base;
  if (base_value == nullptr) {
    if (!ends_with_digit(name) && !m_formatter->IsNameKnown(name) && !names_node_kind(name))
      rc = Error(name_value,
                 "Template name not in AST catalog, or name not terminated by a digit, or alias without template base "
                 "specification");
    // A further subtemplate of an alias names no base of its own and takes over the one its
    // earlier definition gave.
    if (TemplateEntry* known = m_formatter->FindTemplate(name)) base = known->m_base;
  } else {
    String btext = value_text(*base_value);
    base = String(btext.data() + 1, btext.length() - 1);
    // An alias states its base once, at its first definition; repeating it is an error even when
    // the base is the same.
    if (m_formatter->FindTemplate(name) != nullptr)
      rc = Error(*base_value, "Base template for this alias already specified");
    if (rc == 0 && !ends_with_digit(name) && !m_formatter->IsNameKnown(base) && !names_node_kind(base))
      rc = Error(name_value, "Base template not in catalog (and template name not terminated by a digit)");
  }
  if (rc != 0) return rc;
  if (m_formatter->IsGroupComplete(name)) {
    rc = Error(name_value, "This set of subtemplates already complete (subtemplates must be grouped)");
    if (rc != 0) return rc;
  }
  // Has to be read before OpenGroup is called with the new name, while the group of the preceding
  // definition is still the current one.
  bool continues = m_formatter->m_groupName == name;
  if (!continues) m_fyke_group = false;
  m_formatter->OpenGroup(name);
  if (fyke != nullptr) {
    // The mark on the first subtemplate holds for the whole group, so later ones may leave it out.
    // Adding it first on a later one is refused, because entries already made for the group were
    // stored without it.
    if (continues && !m_fyke_group) {
      rc = Error(*fyke, "A fyke partitioned template must have :fyke near its first subtemplate");
      if (rc != 0) return rc;
    }
    m_fyke_group = true;
  }
  TemplateEntry* entry = new TemplateEntry();
  entry->m_name = name;
  entry->m_base = base;
  // The entry points into the parse tree rather than copying it, so the tree must outlive the
  // entry; CompileTemplateText sees to that by keeping its chunks.
  entry->m_tree = definition.node;
  // Stays false even when the body can be empty, unlike in DefineMacro, which stores the body's
  // own value.
  entry->m_E = false;
  entry->m_N = N(body);
  entry->m_X = X(body);
  entry->m_fyke_group = m_fyke_group;
  entry->m_fyke_mark = fyke != nullptr;
  m_formatter->AddTemplate(entry);
  return 0;
}

int TplCompParser::DefineMacro(AnyParserValue& definition, AnyParserValue& name_value, AnyParserValue* parameters,
                               AnyParserValue& body) {
  String name = unquoted_literal(value_text(name_value));
  int rc = 0;
  if (name.IsCIEqual("if")) rc = Error(name_value, "Macro name 'if' not allowed");
  if (rc == 0 && name.FindOneOf(" \t\n\r") >= 0) rc = Error(name_value, "Macro name cannot contain embedded whitespace");
  // The tilde separates name and parameter kinds in the signature: a macro named a~@ without
  // parameters would otherwise begin like the signature of a with one body parameter.
  if (rc == 0 && name.Find('~') >= 0) rc = Error(name_value, "Macro names cannot contain tildes (~)");
  if (rc != 0) return rc;
  String signature = name;
  signature += "~";
  if (parameters != nullptr && parameters->node != nullptr) {
    for (Node* child = parameters->node->GetFirstChildNode(); child != nullptr; child = child->GetNextSibling()) {
      Token* t = child->m_first;
      if (t == nullptr) continue;
      // One character per parameter, in order, lets macros share a name and differ in their
      // parameters: wrap with a parameter of each kind becomes wrap~@$. Other tokens add nothing.
      if (t->m_id == 10237) signature += "@";
      if (t->m_id == 10238) signature += "$";
    }
  }
  TemplateEntry* entry = new TemplateEntry();
  // The signature, not the bare name, is the lookup key, and a macro without parameters still ends
  // in the tilde.
  entry->m_name = signature;
  entry->m_tree = definition.node;
  entry->m_E = E(body);
  entry->m_N = N(body);
  entry->m_X = X(body);
  m_formatter->AddMacro(entry);
  return 0;
}

int TplCompParser::CheckMacroCall(AnyParserValue& call, AnyParserValue& name_value, AnyParserValue* arguments) {
  String name = value_text(name_value);
  String kinds;
  if (arguments != nullptr && arguments->node != nullptr) {
    for (Node* child = arguments->node->GetFirstChildNode(); child != nullptr; child = child->GetNextSibling()) {
      // Must yield the same characters in the same order as DefineMacro does for parameters, or
      // the lookup below misses the macro.
      if (child->GetID() == tpl::TPL_MacroBodyArgument) kinds += "@";
      if (child->GetID() == tpl::TPL_MacroTextArgument) kinds += "$";
    }
  }
  String signature = name;
  signature += "~";
  signature += kinds;
  // The lookup happens while the call is being parsed, so the macro has to be defined before its
  // first use.
  TemplateEntry* entry = m_formatter->FindMacro(signature);
  if (entry == nullptr) {
    String text("Macro '");
    text += name;
    text += "' with signature ";
    text += kinds;
    text += " not (yet) defined:  do the macro parameter definitions start with $$ or $@ ?";
    return Error(name_value, text.data());
  }
  // The call takes on the attributes of the macro's body, whatever its arguments are. A loop
  // around a call is thus refused by CheckLoop when that body can be empty.
  SetAttr(call, entry->m_E, entry->m_N, entry->m_X);
  return 0;
}

void TplCompParser::CompleteSet() {
  if (m_formatter != nullptr) m_formatter->CompleteTemplateSet();
}

// ---------------------------------------------------------------- compiling a text

bool Formatter::CompileTemplateText(const String& text) {
  if (m_template_shell == nullptr) m_template_shell = new Shell(10, true);
  // Each text gets a chunk of its own in one list: the trees of templates
  // compiled before stay alive as long as the formatter that holds them.
  if (m_template_list == nullptr) m_template_list = m_template_shell->SeparateChunks(0, "", 0);
  if (m_template_list == nullptr) return false;
  Chunk* chunk = m_template_list->CreateChunk();
  // The chunk must have its text before the parser is given the stream, which reads from the
  // chunk's buffer.
  chunk->SetOwnText(text);
  chunk->m_start_line = 1;
  chunk->m_start_byte_col = 1;
  {
    // The inner block ends the parser's life before the chunk's messages are gathered.
    TplCompParser parser(chunk, this);
    parser.SelectActionCode(1);
    parser.SetInputStream(chunk->m_text.text, chunk->m_text.length);
    parser.SetUTF8(true);
    parser.SetStartLineno(1);
    parser.SetStartByteCol(1);
    parser.DeepParse(false, chunk, 0);
  }
  // The load's messages go to the formatter.
  for (Message* m = chunk->SyntaxMessages().GetFirst(); m != nullptr; m = m->GetNext(0)) {
    // A fresh message is made for the formatter's list, leaving the chunk's own list intact while
    // it is being walked.
    Message* copy = new Message();
    copy->m_hasending = m->m_hasending;
    copy->m_start = m->m_start;
    copy->m_ending = m->m_ending;
    copy->m_source = m->m_source;
    copy->m_text = m->m_text;
    copy->m_onelinetext = m->m_onelinetext;
    copy->m_errortoken = m->m_errortoken;
    copy->m_severity = m->m_severity;
    copy->m_type = m->m_type;
    m_messages.AddTail(copy);
  }
  // Success is judged by the formatter's errors and not by what DeepParse returns.
  return GetFirstError() == nullptr;
}

namespace tpl {

// Gives null for a kind without a row in the table, so callers have to allow for that; a new kind
// needs a row here to get a name. The names are static and must not be freed.
const char* KindName(unsigned int kind) {
  static const struct {
    unsigned int kind;
    const char* name;
  } kNames[] = {
      {TPL_Alternatives, "TPL_Alternatives"}, {TPL_Optional, "TPL_Optional"}, {TPL_ZeroOrMore, "TPL_ZeroOrMore"},
      {TPL_OneOrMore, "TPL_OneOrMore"}, {TPL_ZeroOrMoreLazy, "TPL_ZeroOrMoreLazy"},
      {TPL_OneOrMoreLazy, "TPL_OneOrMoreLazy"}, {TPL_OpenTag, "TPL_OpenTag"}, {TPL_Group, "TPL_Group"},
      {TPL_If, "TPL_If"}, {TPL_Then, "TPL_Then"}, {TPL_Else, "TPL_Else"}, {TPL_Branch, "TPL_Branch"},
      {TPL_EmptyBranch, "TPL_EmptyBranch"}, {TPL_CloseTag, "TPL_CloseTag"},
      {TPL_SpacingOperator, "TPL_SpacingOperator"}, {TPL_Sequence, "TPL_Sequence"},
      {TPL_Definition, "TPL_Definition"}, {TPL_MacroName, "TPL_MacroName"},
      {TPL_MacroBodyArgument, "TPL_MacroBodyArgument"}, {TPL_MacroTextArgument, "TPL_MacroTextArgument"},
      {TPL_MacroArguments, "TPL_MacroArguments"}, {TPL_MacroParameters, "TPL_MacroParameters"},
      {TPL_MacroCall, "TPL_MacroCall"}, {TPL_RightMargin, "TPL_RightMargin"}, {TPL_LeftMargin, "TPL_LeftMargin"},
      {TPL_InputTabsize, "TPL_InputTabsize"}, {TPL_IndentSize, "TPL_IndentSize"},
      {TPL_KeywordTemplate, "TPL_KeywordTemplate"}, {TPL_Operated, "TPL_Operated"}, {TPL_Loop, "TPL_Loop"},
      {TPL_Operators, "TPL_Operators"}, {TPL_Expression, "TPL_Expression"}, {TPL_Define, "TPL_Define"},
      {TPL_End, "TPL_End"}, {TPL_Parameters, "TPL_Parameters"}, {TPL_When, "TPL_When"},
      {TPL_AlignCols, "TPL_AlignCols"}, {TPL_Copy, "TPL_Copy"}, {TPL_DeepCopy, "TPL_DeepCopy"},
      {TPL_BulkCopy, "TPL_BulkCopy"}, {TPL_List, "TPL_List"}, {TPL_Local, "TPL_Local"},
      {TPL_TryLocal, "TPL_TryLocal"}, {TPL_Lmargin, "TPL_Lmargin"}, {TPL_LmarginC, "TPL_LmarginC"},
      {TPL_Rmargin, "TPL_Rmargin"}, {TPL_Parameter, "TPL_Parameter"}, {TPL_Oneliner, "TPL_Oneliner"},
      {TPL_Wordwrap, "TPL_Wordwrap"}, {TPL_Right, "TPL_Right"}, {TPL_SyncLists, "TPL_SyncLists"},
      {TPL_Lower, "TPL_Lower"}, {TPL_Upper, "TPL_Upper"}, {TPL_InitCaps, "TPL_InitCaps"},
      {TPL_MixedCaps, "TPL_MixedCaps"}, {TPL_Source, "TPL_Source"}, {TPL_Min, "TPL_Min"}, {TPL_Max, "TPL_Max"},
      {TPL_Column, "TPL_Column"}, {TPL_Sp, "TPL_Sp"}, {TPL_Blankline, "TPL_Blankline"},
      {TPL_CopyBlanklines, "TPL_CopyBlanklines"}, {TPL_NewlineLimit, "TPL_NewlineLimit"},
      {TPL_Newline, "TPL_Newline"}, {TPL_Space, "TPL_Space"}, {TPL_PreSpace, "TPL_PreSpace"},
      {TPL_Prompt, "TPL_Prompt"}, {TPL_PushLmargin, "TPL_PushLmargin"}, {TPL_PopLmargin, "TPL_PopLmargin"},
      {TPL_Fyke, "TPL_Fyke"}};
  for (const auto& n : kNames)
    if (n.kind == kind) return n.name;
  return nullptr;
}

}  // namespace tpl

}  // namespace ZK7NS
