// The once-only build of a parser class's reserved-word table,
// shared by the application core's first-call build and by parsers made
// without the core (tools, tests, another host thread at that moment).
#ifndef ZK7_PARSER_TABLE_ONCE_H
#define ZK7_PARSER_TABLE_ONCE_H

#include <mutex>

#include "parser/reserved_words.h"

namespace ZK7NS {

// Runs setup unless the table exists, once per flag, safe against concurrent
// callers, which all see the finished table; true when this call built it.
inline bool BuildTableOnce(std::once_flag& once, ResWordTable* const& table, void (*setup)()) {
  bool built = false;
  std::call_once(once, [&] {
    if (table == nullptr) {
      setup();
      built = true;
    }
  });
  return built;
}

}  // namespace ZK7NS

// The definitions of a parser class's keyword table members (m_ResWordList,
// Setup, SetupOnce) for the keyword rows given, as every splitter has them.
#define ZK7_RESWORD_TABLE(Class, rows)                                 \
  ResWordTable* Class::m_ResWordList = nullptr;                       \
  void Class::Setup() { SetupResWordList(m_ResWordList, rows); }      \
  bool Class::SetupOnce() {                                           \
    static std::once_flag once;                                       \
    return BuildTableOnce(once, m_ResWordList, &Setup);               \
  }

// A statement splitter's keyword table members and its destructor, out of
// line so that the class's virtual table stays in the library (tests built
// with type information destroy splitters too).
#define ZK7_SPLITTER_DEFINITIONS(Class, rows) \
  ZK7_RESWORD_TABLE(Class, rows)              \
  Class::~Class() {}

#endif
