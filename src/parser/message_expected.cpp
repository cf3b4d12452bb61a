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

ZK7NSRK::DLList<String>* Message::OrderedExpectedTokens() const {
  if (m_expected == nullptr) return nullptr;
  return m_expected->GetOrderedTokenList();
}

}  // namespace ZK7NS
