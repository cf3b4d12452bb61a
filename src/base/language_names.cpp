// The table of SQL languages and the lookups over it.
#include "base/language_names.h"

namespace ZK7NS {

const LanguageEntry g_languages[LANGUAGE_COUNT] = {
  {10, "Oracle", {"ora", "oracle"}, 0x4B},
  {11, "RMAN", {"rman", "ora_rman"}, 0x09},
  {12, "TNSnames", {"tns", "oranames"}, 0x09},
  {20, "TSQL", {"tsql", nullptr}, 0x77},
  {21, "Azure", {"azure", nullptr}, 0x77},
  {30, "MySQL", {"mysql", nullptr}, 0x73},
  {40, "UDB_LUW", {"udb_luw", "udb"}, 0x63},
  {41, "UDB_zOS", {"udb_zos", "zos"}, 0x63},
  {50, "Sybase", {"sybase", "syb"}, 0x77},
  {60, "PgSQL", {"pgsql", "postgresql"}, 0x43},
  {70, "Netezza", {"ntz", "netezza"}, 0x03},
};

namespace {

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
    unsigned char c = (*p >= 'A' && *p <= 'Z') ? static_cast<unsigned char>(*p - 'A' + 'a') : *p;
    if (c != *q)
      return false;
  }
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
