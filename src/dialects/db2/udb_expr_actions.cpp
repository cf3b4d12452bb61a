// The identifier recovery, the function-name checks and the type-name
// qualification of the DB2 LUW grammar.
#include "dialects/db2/udb_expr_actions.h"

#include <cstring>

#include "model/chunk.h"
#include "model/kind_names_enum.h"
#include "model/node.h"

namespace ZK7NS {
namespace udb_expr {

namespace {

// The value's text is one of the blank-separated words, case ignored.
bool OneOf(const AnyParserValue& name, const char* words) {
  const char* w = words;
  while (*w != 0) {
    const char* e = w;
    while (*e != 0 && *e != ' ') ++e;
    char word[40];
    std::size_t n = static_cast<std::size_t>(e - w);
    if (n < sizeof word) {
      std::memcpy(word, w, n);
      word[n] = 0;
      if (name.HasValueCI(word)) return true;
    }
    w = *e == ' ' ? e + 1 : e;
  }
  return false;
}

}  // namespace

int IdentifierRecovery(UdbParser& p, AnyParserValue& result, AnyParserValue& offending, bool trial) {
  const char* text = offending.text;
  unsigned long len = text != nullptr ? static_cast<unsigned long>(offending.len) : 0;
  unsigned int kind = offending.GetID();
  unsigned char first = len > 0 ? static_cast<unsigned char>(text[0]) : 0;
  bool letter = (first >= 'a' && first <= 'z') || (first >= 'A' && first <= 'Z');
  if (!letter || kind == RPT_Label) {
    if (ora_act::Exploring(p)) {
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
  p.YYClearIn();
  if (!trial) result.Rename(RPT_Identifier_);
  return 0;
}

int NameCheck(UdbParser& p, const AnyParserValue& name, const char* words, const GLRString& text) {
  if (OneOf(name, words)) return 0;
  return ora_act::Message(p, name, SEV_ERROR, text);
}

int GenericNameCheck(UdbParser& p, const AnyParserValue& name) {
  static const char kOwnSyntax[] =
      "xmlattributes xmlforest xml2clob xmlagg xmlelement xmlparse xmlpi xmlquery xmltable xmlvalidate values "
      "xmlrow listagg array_agg";
  if (!OneOf(name, kOwnSyntax)) return 0;
  return ora_act::Message(p, name, SEV_ERROR,
                          GLRString("Not expecting a normal function when reading ARRAY_AGG, LISTAGG, XMLVALIDATE, "
                                    "XMLTABLE, XMLQUERY, XMLPARSE, XMLPI, XMLAGG, XMLELEMENT, XML2CLOB, "
                                    "XMLATTRIBUTES or XMLFOREST"));
}

void QualifyType(Chunk* chunk, AnyParserValue& group, AnyParserValue& sysibm, AnyParserValue& dot) {
  (void)chunk;
  sysibm.Rename(RPT_KeywordIdentifier);
  Node* n = group.node;
  if (n == nullptr) return;
  if (n->GetID() != RPN_QName) n = n->GetFirstChildNode();
  if (n == nullptr || n->GetID() != RPN_QName) return;
  if (dot.node != nullptr) n->Add(dot.node, true);
  if (sysibm.node != nullptr) n->Add(sysibm.node, true);
}

}  // namespace udb_expr
}  // namespace ZK7NS
