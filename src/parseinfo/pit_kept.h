// The test of a token whose element keeps its value in place, shared by the
// files that make such elements.
#ifndef ZK7_PARSEINFO_PIT_KEPT_H
#define ZK7_PARSEINFO_PIT_KEPT_H

#include <cstdint>
#include <cstring>

#include "base/guard.h"
#include "model/token.h"
#include "parseinfo/pit.h"

namespace ZK7NS {

__attribute__((always_inline)) inline bool Pit::value_in_list_text(const Token* t) const {
  const uintptr_t at = reinterpret_cast<uintptr_t>(t->m_text) - reinterpret_cast<uintptr_t>(m_ws_list_text);
  const unsigned long list_length = m_ws_list_length;
  // Without a side record the token's chunk is its lead word less its tags:
  // the word less the node tag is the tree's chunk (an aligned address) only
  // when the side tag is clear too, so that one test tells both.
  std::uintptr_t lead;
  std::memcpy(&lead, reinterpret_cast<const char*>(t) + GuardLayout::Lead<Token>(), sizeof lead);
  return (lead & ~Token::kLeadNodeFollows) == reinterpret_cast<std::uintptr_t>(m_chunk) && t->m_line != 0 &&
         at < list_length && t->m_textlen <= list_length - at;
}

}  // namespace ZK7NS

#endif  // ZK7_PARSEINFO_PIT_KEPT_H
