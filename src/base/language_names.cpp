// The table of SQL languages and the lookups over it.
#include "base/language_names.h"

namespace ZK7NS {

namespace {

// Answers lookups over the constant table g_languages by linear scan. LanguageName and
// LanguageProperties share find_language and turn its null into their own fallback value, while
// LanguageIdByName walks the accepted names of every entry through equals_lowered.
const LanguageEntry* find_language(unsigned int id) {
  for (const LanguageEntry& entry : g_languages) {
    if (entry.id == id)
      return &entry;
  }
  return nullptr;
}

// Compares `name` lower-cased (ASCII letters only) with a lower-case text.
bool equals_lowered(const char* name, const char* lower) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(name);
  const unsigned char* q = reinterpret_cast<const unsigned char*>(lower);
  for (; *p != 0 && *q != 0; ++p, ++q) {
    // Only the caller's name is folded, so an accepted name containing a capital letter could
    // never match.
    unsigned char c = (*p >= 'A' && *p <= 'Z') ? static_cast<unsigned char>(*p - 'A' + 'a') : *p;
    if (c != *q)
      return false;
  }
  // Equal only if both texts ended together: "ora" against "oracle" stops with zero against 'c'
  // and fails.
  return *p == *q;
}

}  // namespace

const char* LanguageName(unsigned int id) {
  const LanguageEntry* entry = find_language(id);
  return entry ? entry->name : "bad_ID";
}

unsigned int LanguageIdByName(const char* name) {
  if (name != nullptr) {
    for (const LanguageEntry& entry : g_languages) {
      for (const char* accepted : entry.accepted) {
        if (accepted != nullptr && equals_lowered(name, accepted))
          return entry.id;
      }
    }
  }
  return static_cast<unsigned int>(-1);
}

unsigned int LanguageProperties(unsigned int id) {
  const LanguageEntry* entry = find_language(id);
  return entry ? entry->properties : 0;
}

}  // namespace ZK7NS
