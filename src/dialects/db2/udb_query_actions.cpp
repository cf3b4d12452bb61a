// Decisions of the DB2 LUW query, data-change and condition rules that need
// more than a macro: the UESCAPE character count, the VALUES source of an
// INSERT and its alternate text, the keyword-as-name note.
#include "dialects/db2/udb_query_actions.h"

#include "model/categories.h"
#include "model/node.h"

namespace ZK7NS {
namespace udb_query {

bool OneCharacterString(const AnyParserValue& value) {
  GLRString t = ora_act::Text(value);
  std::size_t n = t.length();
  if (n < 3) return false;
  const char* p = t.data();
  char quote = p[0];
  if (p[n - 1] != quote) return false;
  const char* inner = p + 1;
  std::size_t len = n - 2;
  // A doubled delimiter stands for one character.
  if (len == 2 && inner[0] == quote && inner[1] == quote) return true;
  std::size_t chars = 0;
  for (std::size_t i = 0; i < len; ++i)
    if ((static_cast<unsigned char>(inner[i]) & 0xC0) != 0x80) ++chars;
  return chars == 1;
}

bool LowerIs(const AnyParserValue& value, const char* lower) {
  return ora_act::Text(value).InLowercase() == lower;
}

void DissolveValuesSource(AnyParserValue& source) {
  Node* n = source.node;
  if (n == nullptr) return;
  Node* first = n->GetFirstChildNode();
  if (first == nullptr || first->GetID() != RPN_Expr) return;
  NodeCat* cat = first->GetCat();
  if (cat == nullptr || cat->GetKind() != ora_act::CAT_EXPR || cat->GetName() != VALUES_CLAUSE) return;
  n->SetID(ora_act::LIST_KIND);
  n->DeleteCat();
}

void InsertAlternateText(AnyParserValue& result, const AnyParserValue& source) {
  if (source.AltGetString() == "[op-r-SELECT]{}") {
    result.AltDelete();
    return;
  }
  if (result.AltGetString().length() == 0) return;
  result.AltPutInGroup("cols-values");
}

void KeywordNote(AnyParser& p, const AnyParserValue& value) {
  ora_act::Message(p, value, SEV_INFO, GLRString("The name of the identifier might conflict with a keyword"));
}

}  // namespace udb_query
}  // namespace ZK7NS
