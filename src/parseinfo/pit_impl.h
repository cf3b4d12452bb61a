// Implementation-version tables: per language family, the lowest parse-info
// version whose parse info a statement rule produces.
#ifndef ZK7_PARSEINFO_PIT_IMPL_H
#define ZK7_PARSEINFO_PIT_IMPL_H

#include <atomic>

namespace ZK7NS {

class Chunk;

// One rule (a grammar node kind) and the lowest version implementing it;
// 2147483646 marks a rule that no version implements.
struct RPNPIT {
  int rule;
  int version;
};

extern const RPNPIT kOracleImplementation[];
extern const RPNPIT kTSqlAndAzureImplementation[];
extern const RPNPIT kMySqlImplementation[];
extern const RPNPIT kUdbImplementation[];
extern const RPNPIT kzOSImplementation[];
extern const RPNPIT kSybaseImplementation[];
extern const RPNPIT kPgSqlImplementation[];
extern const RPNPIT kNetezzaImplementation[];
extern const RPNPIT kOranamesImplementation[];

class PIT_ImplementationTable {
 public:
  PIT_ImplementationTable(const RPNPIT* pairs, unsigned int base, unsigned int count);
  ~PIT_ImplementationTable();
  PIT_ImplementationTable(const PIT_ImplementationTable&) = delete;
  PIT_ImplementationTable& operator=(const PIT_ImplementationTable&) = delete;

  // 2147483647 for a rule outside the table (kinds below the base included).
  int operator[](unsigned int rule) const;

  // Whether the chunk's effective version reaches the rule's lowest version
  // in the table of the chunk's language (false without a table).
  static bool IsImplemented(unsigned int rule, const Chunk* chunk);
  // The table once found for the language is read from its slot inline.
  static bool IsImplemented(unsigned int rule, unsigned int language, unsigned int version) {
    const PIT_ImplementationTable* t =
        language < kLanguageSlots ? s_found[language].load(std::memory_order_acquire) : nullptr;
    if (t == nullptr) return is_implemented_first(rule, language, version);
    const unsigned int k = rule - t->m_base;
    return version >= static_cast<unsigned int>(k > t->m_count ? 2147483647 : t->m_values[k]);
  }

 private:
  static constexpr unsigned int kLanguageSlots = 100;
  // Each language's table, once built, by the language's number.
  static std::atomic<const PIT_ImplementationTable*> s_found[kLanguageSlots];
  static bool is_implemented_first(unsigned int rule, unsigned int language, unsigned int version);
  void init_list(const RPNPIT* pairs);
  int* m_values;
  unsigned int m_base;
  unsigned int m_count;
};

}  // namespace ZK7NS

#endif
