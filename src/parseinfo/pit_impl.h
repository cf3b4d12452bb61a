// Implementation-version tables: per language family, the lowest parse-info
// version whose parse info a statement rule produces.
#ifndef ZK7_PARSEINFO_PIT_IMPL_H
#define ZK7_PARSEINFO_PIT_IMPL_H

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
  static bool IsImplemented(unsigned int rule, unsigned int language, unsigned int version);

 private:
  void init_list(const RPNPIT* pairs);
  int* m_values;
  unsigned int m_base;
  unsigned int m_count;
};

}  // namespace ZK7NS

#endif
