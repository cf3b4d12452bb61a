// The SQL languages the engine knows: their ids, names, the names accepted
// for them and their property bits, with lookups by id and by name.
#ifndef ZK7_BASE_LANGUAGE_NAMES_H
#define ZK7_BASE_LANGUAGE_NAMES_H

namespace ZK7NS {

struct LanguageEntry {
  unsigned int id;
  const char* name;          // the language's name
  const char* accepted[2];   // lower-case names accepted for it (null: unused)
  unsigned int properties;   // property bits
};

// Bit of the properties: the language's batches hold several statements.
constexpr unsigned int LANGUAGE_PROPERTY_BATCHES = 0x04;

constexpr int LANGUAGE_COUNT = 11;
// A constant, so that tables of the names can be made at compile time.
inline constexpr LanguageEntry g_languages[LANGUAGE_COUNT] = {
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

// Name of a language id; "bad_ID" for any other id.
const char* LanguageName(unsigned int id);

// Id of the language whose accepted names hold `name` lower-cased (ASCII
// letters only); -1 as unsigned for any other name and a null pointer.
unsigned int LanguageIdByName(const char* name);

// Property bits of a language id; 0 for any other id.
unsigned int LanguageProperties(unsigned int id);

}  // namespace ZK7NS

#endif
