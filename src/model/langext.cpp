// Language-extension checks: a construct of an optional syntax family adds
// an error to the chunk when the chunk's extension mask does not allow it.
#include "model/message.h"
#include "model/node.h"
#include "model/yytoken.h"

namespace ZK7NS {

void YYToken::IsODBC() const { check_language_extension(1, false, "ODBC syntax"); }
void YYToken::IsEmbedded() const {
  check_language_extension(2, false, "embedded language syntax");
}
void YYToken::IsDbInternal() const {
  check_language_extension(4, false, "database internal syntax");
}
void YYToken::IsDB2PlSql() const {
  check_language_extension(8, false,
                           "IBM DB2 UDB LUW 9.7 and later PL/SQL support");
}
void YYToken::IsSqlAzureOnly() const {
  check_language_extension(16, false, "SQL Azure ONLY extensions");
}
void YYToken::IsNotSqlAzure() const {
  check_language_extension(16, true,
                           "Restricted by SQL Azure compatibility subset of TSQL");
}
void YYToken::IsNORVOnly() const {
  check_language_extension(64, false, "NORV ONLY extensions");
}
void YYToken::IsNotNORV() const {
  check_language_extension(64, true, "Restricted by NORV compatibility subset of MySQL");
}

// `name` (a literal) goes into the message's text only when the message is made.
void YYToken::check_language_extension(unsigned int bit, bool restricted,
                                       const char* name) const {
  if (node == nullptr) return;
  bool set = (node->GetLanguageExtensions() & bit) != 0;
  if (set != restricted) return;

  Message* m = new Message();
  const Token* first = node->m_first;
  const Token* last = node->m_last;
  if (first != nullptr) m->m_start = first->GetCharLoc();
  if (last != nullptr && last->CharSize() > 0)
    m->SetEndingSourceCharLoc(Location(last->m_line, last->CharCol() + last->CharSize() - 1,
                                       last->CharOffset() + last->CharSize() - 1));
  else
    m->SetEndingSourceCharLoc(m->m_start);

  String text = Message::Lookup(MSGTXT_ERROR);
  text += FormatMessageText(MSGTXT_ON_LINE_COL_OFFSET, static_cast<int>(m->m_start.line),
                            static_cast<int>(m->m_start.column),
                            static_cast<int>(m->m_start.offset));
  text += ":\n";
  text += name;
  if (!restricted) text += Message::Lookup(MSGTXT_LANGEXT_NOT_SUPPORTED);
  m->m_text = text;
  m->m_onelinetext = WithLineFeedsAsBlanks(text);
  m->m_type = Message::TYPE_SYNTAX;
  m->m_severity = Message::SEV_ERROR;
  m->m_source = "language extensions";
  node->AddMessage(m);
}

}  // namespace ZK7NS
