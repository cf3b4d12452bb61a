// The checks and helpers behind the PostgreSQL grammar actions.
#include "dialects/pgsql/pg_actions.h"

#include "model/categories.h"
#include "model/node.h"

namespace ZK7NS {
namespace pg_act {

unsigned int CatCode(Chunk*, const AnyParserValue& value) {
  NodeCat* cat = value.GetCat();
  if (cat == nullptr || cat->GetKind() != ora_act::CAT_EXPR) return 0;
  return cat->GetName() & 0xfffu;
}

void DropCat(AnyParserValue& value) {
  if (value.node != nullptr) value.node->DeleteCat();
}

bool FirstChildIsValues(Chunk*, const AnyParserValue& value) {
  if (value.node == nullptr) return false;
  Node* first = value.node->GetFirstChildNode();
  if (first == nullptr || first->GetID() != RPN_Expr) return false;
  NodeCat* cat = first->GetCat();
  return cat != nullptr && cat->GetKind() == ora_act::CAT_EXPR && (cat->GetName() & 0xfffu) == VALUES_CLAUSE;
}

void MakeGroup(AnyParserValue& value) {
  if (value.node != nullptr) value.node->SetID(ora_act::LIST_KIND);
}

bool ApartFromPrevious(const ScanView& input, const AnyParserValue& value) {
  if (input.input == nullptr || value.text == nullptr || value.len == 0) return false;
  if (value.text <= input.input || value.text > input.input + input.size) return false;
  unsigned char before = static_cast<unsigned char>(value.text[-1]);
  if (before == ' ' || (before >= '\t' && before <= '\r')) return true;
  // The end of a block comment.
  return before == '/' && value.text - 1 > input.input && value.text[-2] == '*';
}

// Not while the thread explores: neither a conflict, whose dying readings
// must leave no message, nor the look-ahead past the end of the input that
// the completion explores and then replays, where the surviving reading
// reports it once.
bool MayReport(const PgSqlParser& p) { return !p.IsExploring(); }

int Reject(PgSqlParser& p, const AnyParserValue& at, const GLRString& text) {
  if (MayReport(p)) {
    p.GenerateMessage(text, 1, SEV_ERROR, GLRString("yacc"), at);
    return 0;
  }
  return p.GetThreadCount() > 1 ? GLR_KILL_THREAD : 0;
}

int IdentifierRecovery(PgSqlParser& p, AnyParserValue& token) {
  unsigned char first = token.text != nullptr && token.len > 0 ? static_cast<unsigned char>(token.text[0]) : 0;
  bool letter = (first >= 'a' && first <= 'z') || (first >= 'A' && first <= 'Z');
  unsigned int kind = token.token != nullptr ? token.token->GetID() : token.GetID();
  if (!letter || kind == RPT_Label) {
    // The token's text is the message's argument, never its format.
    GLRString text("Invalid identifier: ");
    if (token.text != nullptr) text.add_string(token.text, static_cast<unsigned long>(token.len));
    int rc = Reject(p, token, text);
    if (rc != 0) return rc;
  } else if (kind == RPT_Zk7StopParsingHere) {
    p.CreateExpectedTokenListMessage(token);
    return GLR_HARD_ABORT;
  }
  p.YYClearIn();
  return 0;
}

int NameCheck(PgSqlParser& p, const AnyParserValue& name, const char* words, const char* expected) {
  const char* w = words;
  while (*w != 0) {
    const char* e = w;
    while (*e != 0 && *e != ' ') ++e;
    String word(w, static_cast<unsigned long>(e - w));
    if (name.HasValueCI(word.data())) return 0;
    w = *e == ' ' ? e + 1 : e;
  }
  return Reject(p, name, ora_act::ExpectingText(expected));
}

}  // namespace pg_act
}  // namespace ZK7NS
