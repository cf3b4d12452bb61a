// The message's side of expected-token lists: ownership and the ordered
// display names the message texts are built from.
#include "model/message.h"
#include "parser/expected_tokens.h"
#include "rusk/rk_list.h"

namespace ZK7NS {

void Message::SetExpectedTokens(GLRExpectedTokenList* list) {
  if (list == m_expected) return;
  delete m_expected;
  m_expected = list;
}

bool Message::GetOrderedExpectedTokens(ZK7NSRK::DLList<String>& ordered) const {
  if (m_expected == nullptr) return false;
  ZK7NSRK::DLList<GLRString>* names = m_expected->GetOrderedTokenList();
  if (names == nullptr) return true;
  ZK7NSRK::DLList<GLRString>::Iter it;
  it.AttachToCollection(names);
  for (GLRString* name = it.GetFirst(); name != nullptr; name = it.GetNext())
    ordered.AddTail(new String(name->data()));
  return true;
}

}  // namespace ZK7NS
