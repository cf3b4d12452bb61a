// Tests of the DB2 LUW SQL PL and routine rules: the reserved words read as
// assigned expressions, the kind of a function body, the trigger timing.
#include "dialects/db2/udb_routine_actions.h"

#include <cstring>

#include "model/kind_names_enum.h"
#include "model/node.h"
#include "model/token.h"
#include "model/yytoken.h"
#include "rusk/rk_ctype.h"

namespace ZK7NS {
namespace udb_routine {

namespace {

// The bytes equal `word` (capitals) with ASCII letters in either case.
bool UpperEquals(const char* text, std::size_t len, const char* word) {
  return len == std::strlen(word) && ZK7NSRK::rk_strncasecmp(text, word, len) == 0;
}

}  // namespace

bool ReservedWordValue(const AnyParserValue& value, GLRString& message) {
  static const char* const kWords[] = {"DEFAULT", "TRUE", "FALSE"};
  static const char* const kQuoted[] = {"\"DEFAULT\"", "\"TRUE\"", "\"FALSE\""};
  // The text compared: the alternative text when there is one, else the
  // value's own, a node's rebuilt into a few bytes on the stack (a longer
  // one is none of the words).
  bool plain = !value.AltHaveString();
  GLRString alt;
  char buffer[16];
  const char* text = buffer;
  std::size_t len = 0;
  if (!plain) {
    alt = value.AltGetString();
    text = alt.data();
    len = alt.length();
  } else if (value.node == nullptr) {
    text = value.text;
    len = text != nullptr ? static_cast<std::size_t>(value.len) : 0;
  } else {
    unsigned long n = 0;
    if (!value.node->RebuildTextInto(buffer, sizeof buffer, &n)) return false;
    len = n;
  }
  const char* const* words = plain ? kWords : kQuoted;
  for (int i = 0; i < 3; ++i) {
    if (UpperEquals(text, len, words[i])) {
      message = GLRString("Not expecting ");
      message += words[i];
      return true;
    }
  }
  return false;
}

bool AtomicBody(const AnyParserValue& body) {
  if (body.node == nullptr) return false;
  // The statement is the last child (a label may come first).
  Node* stmt = nullptr;
  for (Node* c = body.node->GetFirstChildNode(); c != nullptr; c = c->GetNextSibling()) stmt = c;
  Node* block = stmt != nullptr ? stmt->GetFirstChildNode() : nullptr;
  if (block == nullptr || block->GetID() != RPN_Block) return false;
  Node* begin = block->GetFirstChildNode();
  Node* second = begin != nullptr ? begin->GetNextSibling() : nullptr;
  return second != nullptr && second->GetID() == RPT_ATOMIC;
}

bool TimingIs(const AnyParserValue& timing, const char* text, bool prefix) {
  GLRString lower = GLRString(ora_act::Text(timing)).InLowercase();
  std::size_t n = std::strlen(text);
  if (prefix ? lower.length() < n : lower.length() != n) return false;
  return std::strncmp(lower.data(), text, n) == 0;
}

NicknameTypeClass ClassOfNicknameType(const AnyParserValue& type) {
  if (type.node == nullptr) return TYPE_OTHER;
  Token* t = type.node->GetFirstToken();
  if (t == nullptr) return TYPE_OTHER;
  String first(t->GetTextPtr(), t->GetTextLength());
  // A user-defined type; LONG taken as a type name is none.
  if (t->GetID() == RPT_Identifier_)
    return first.InUppercase() == String("LONG") ? TYPE_OTHER : TYPE_DISTINCT;
  // SYSIBM.word: the class of the word.
  if (first.InUppercase() == String("SYSIBM")) {
    for (int i = 0; i < 2 && t != nullptr; ++i) t = t->GetNext(0);
    if (t == nullptr) return TYPE_OTHER;
  }
  static const struct {
    const char* word;
    NicknameTypeClass cls;
  } kWords[] = {{"GRAPHIC", TYPE_GRAPHIC}, {"VARGRAPHIC", TYPE_GRAPHIC}, {"BLOB", TYPE_LOB},
                {"CLOB", TYPE_LOB},        {"DBCLOB", TYPE_LOB},         {"BINARY", TYPE_LOB},
                {"DATE", TYPE_DATETIME},   {"TIME", TYPE_DATETIME},      {"TIMESTAMP", TYPE_DATETIME}};
  String word = String(t->GetTextPtr(), t->GetTextLength()).InUppercase();
  for (const auto& w : kWords)
    if (word == String(w.word)) return w.cls;
  // CHARACTER LARGE OBJECT and CHAR LARGE OBJECT.
  Token* next = t->GetNext(0);
  if (next != nullptr && String(next->GetTextPtr(), next->GetTextLength()).InUppercase() == String("LARGE"))
    return TYPE_LOB;
  return TYPE_OTHER;
}

}  // namespace udb_routine
}  // namespace ZK7NS
