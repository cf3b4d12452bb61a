// The identifier recovery, the function-name checks and the type-name
// qualification of the DB2 LUW grammar.
#include "dialects/db2/udb_expr_actions.h"

#include <cstring>
#include <strings.h>

#include "model/chunk.h"
#include "model/kind_names_enum.h"
#include "model/node.h"
#include "model/token.h"

namespace ZK7NS {
namespace udb_expr {

// Supplies the checks and tree changes that the DB2 LUW grammar rules call for names, function
// calls and types. IdentifierRecovery and GenericNameCheck return a code, where nonzero makes the
// calling macro leave the rule; the other helpers return nothing and only add notes or messages or
// reshape nodes. OverNameCheck finds the function name with CallName and sorts it with NameIn.
// Varchar2Note and QualifyType both work on the RPN_QName of a type group.
int IdentifierRecovery(UdbParser& p, AnyParserValue& result, AnyParserValue& offending, bool trial) {
  const char* text = offending.text;
  unsigned long len = text != nullptr ? static_cast<unsigned long>(offending.len) : 0;
  unsigned int kind = offending.GetID();
  unsigned char first = len > 0 ? static_cast<unsigned char>(text[0]) : 0;
  bool letter = (first >= 'a' && first <= 'z') || (first >= 'A' && first <= 'Z');
  // An empty token has first 0 and so counts as not a letter. A word that starts with an ASCII
  // letter, such as a keyword, passes without a message unless it is a label.
  if (!letter || kind == RPT_Label) {
    if (ora_act::Exploring(p)) {
      // While exploring, only a thread that has rivals is dropped; the last one goes on, so that
      // the parse can recover.
      if (p.GetThreadCount() > 1) return GLR_KILL_THREAD;
    } else {
      // The token's text is the message's argument, never its format; a
      // long literal is quoted up to its first characters only.
      GLRString m("Invalid identifier: ");
      if (text != nullptr) m.add_string(text, len > kMaxQuotedText ? kMaxQuotedText : len);
      p.GenerateMessage(m, 1, SEV_ERROR, GLRString("yacc"), offending);
    }
  } else if (kind == RPT_Zk7StopParsingHere) {
    p.CreateExpectedTokenListMessage(offending);
    return GLR_HARD_ABORT;
  }
  // Discards the lookahead, or the parser would meet the offending token again after the recovery.
  p.YYClearIn();
  if (!trial) result.Rename(RPT_Identifier_);
  return 0;
}

int GenericNameCheck(UdbParser& p, const AnyParserValue& name) {
  if (!UPPER_IN(name, "xmlattributes xmlforest xml2clob xmlagg xmlelement xmlparse xmlpi xmlquery xmltable xmlvalidate "
                      "values xmlrow listagg array_agg"))
    return 0;
  return ora_act::Message(p, name, SEV_ERROR,
                          GLRString("Not expecting a normal function when reading ARRAY_AGG, LISTAGG, XMLVALIDATE, "
                                    "XMLTABLE, XMLQUERY, XMLPARSE, XMLPI, XMLAGG, XMLELEMENT, XML2CLOB, "
                                    "XMLATTRIBUTES or XMLFOREST"));
}

namespace {

// The function's name in a call group: the last child before the argument
// list (or its "(").
Node* CallName(const AnyParserValue& call) {
  Node* n = call.node;
  if (n == nullptr) return nullptr;
  Node* name = nullptr;
  for (Node* c = n->GetFirstChildNode(); c != nullptr; c = c->GetNextSibling()) {
    unsigned int id = c->GetID();
    // Stops at the argument list, so name holds the child just before it, or null when nothing
    // precedes it.
    if (id == RPN_ParamList || id == RPN_ParamListEmpty || id == RPT_LeftParen) break;
    name = c;
  }
  return name;
}

bool NameIn(const char* text, std::size_t len, const char* words) {
  const char* w = words;
  while (*w != 0) {
    const char* e = w;
    while (*e != 0 && *e != ' ') ++e;
    std::size_t n = static_cast<std::size_t>(e - w);
    // Lengths are compared first, so "max" does not match "maximum" and the token text needs no
    // terminating NUL.
    if (n == len && strncasecmp(w, text, n) == 0) return true;
    // Steps over one blank only; the words must be separated by single blanks.
    w = *e == ' ' ? e + 1 : e;
  }
  return false;
}

}  // namespace

void OverNameCheck(UdbParser& p, AnyParserValue& call, bool order_by, bool window) {
  Node* name = CallName(call);
  Token* t = name != nullptr ? name->GetFirstToken() : nullptr;
  if (t == nullptr) return;
  const char* text = t->GetTextPtr();
  std::size_t len = t->GetTextLength();
  AnyParserValue at = call;
  // The copy points at the name alone, so that notes and messages land there and not on the whole
  // call.
  at.node = name;
  at.token = nullptr;
  Chunk* chunk = p.GetCurrentChunk();
  if (NameIn(text, len, "avg stddev max min sum var variance count count_big")) return;
  if (NameIn(text, len, "first_value last_value")) {
    ora_act::AddVersion(chunk, at, "", "9.7.0", "", "",
                        NameIn(text, len, "first_value") ? "FIRST_VALUE function" : "LAST_VALUE function");
    return;
  }
  if (NameIn(text, len, "ratio_to_report")) {
    ora_act::AddVersion(chunk, at, "", "9.7.3", "", "", "RATIO_TO_REPORT function");
    return;
  }
  bool lag = NameIn(text, len, "lag lead");
  // LAG or LEAD without ORDER BY, or with a window, falls through to the message below.
  if (lag && order_by && !window) {
    ora_act::AddVersion(chunk, at, "", "9.7.4", "", "", NameIn(text, len, "lag") ? "LAG function" : "LEAD function");
    return;
  }
  ora_act::Message(p, at, SEV_ERROR,
                   ora_act::ExpectingText(order_by && !window && !lag ? "LAG, LEAD"
                                                                      : "AVG, STDDEV, MAX, MIN, SUM, VAR, VARIANCE"));
}

void Varchar2Note(Chunk* chunk, AnyParserValue& group, bool qualified) {
  Node* n = group.node;
  if (n == nullptr) return;
  // The group is either the RPN_QName itself or a node with it as first child.
  if (n->GetID() != RPN_QName) n = n->GetFirstChildNode();
  if (n == nullptr || n->GetID() != RPN_QName) return;
  // Expects the type word as first child, so for a SYSIBM type this must run before QualifyType
  // puts SYSIBM there.
  Node* word = n->GetFirstChildNode();
  Token* t = word != nullptr ? word->GetFirstToken() : nullptr;
  if (t == nullptr || t->GetTextLength() != 8 || strncasecmp(t->GetTextPtr(), "varchar2", 8) != 0) return;
  AnyParserValue at = group;
  if (qualified) {
    at.node = word;
    at.token = nullptr;
  }
  ora_act::AddVersion(chunk, at, "9.7.0", "", "", "", "VARCHAR2");
}

void QualifyType(Chunk* chunk, AnyParserValue& group, AnyParserValue& sysibm, AnyParserValue& dot) {
  (void)chunk;
  sysibm.Rename(RPT_KeywordIdentifier);
  Node* n = group.node;
  if (n == nullptr) return;
  if (n->GetID() != RPN_QName) n = n->GetFirstChildNode();
  if (n == nullptr || n->GetID() != RPN_QName) return;
  // Each Add puts its node in front, so the dot goes first and SYSIBM second to give SYSIBM, dot,
  // type.
  if (dot.node != nullptr) n->Add(dot.node, true);
  if (sysibm.node != nullptr) n->Add(sysibm.node, true);
}

}  // namespace udb_expr
}  // namespace ZK7NS
