// Implementation-version tables, built once per language family on first use
// (thread-safe statics) and kept for the life of the process.
#include "parseinfo/pit_impl.h"

#include "model/chunk.h"
#include "model/shell.h"

namespace ZK7NS {

namespace {
// Answers whether a rule is implemented at a given version by comparing that version with the
// rule's entry in a dense array for the language. A query first tries the language's slot in
// s_found; while that is null, is_implemented_first gets the table from table_of, which builds it
// on first use, and publishes it there. Languages without a table keep a null slot, so their
// queries take the slow path each time and yield false.
constexpr int kNotInTable = 2147483647;
constexpr unsigned int kBase = 40000;

const PIT_ImplementationTable* table_of(unsigned int language) {
  switch (language) {
    case 10: {
      static const PIT_ImplementationTable t(kOracleImplementation, kBase, Shell::Get_RPN_count());
      return &t;
    }
    case 12: {
      static const PIT_ImplementationTable t(kOranamesImplementation, kBase, Shell::Get_RPN_count());
      return &t;
    }
    case 20:
    // Languages 20 and 21 share this one table, though each fills its own slot in s_found.
    case 21: {
      static const PIT_ImplementationTable t(kTSqlAndAzureImplementation, kBase, Shell::Get_RPN_count());
      return &t;
    }
    case 30: {
      static const PIT_ImplementationTable t(kMySqlImplementation, kBase, Shell::Get_RPN_count());
      return &t;
    }
    case 40: {
      static const PIT_ImplementationTable t(kUdbImplementation, kBase, Shell::Get_RPN_count());
      return &t;
    }
    case 41: {
      static const PIT_ImplementationTable t(kzOSImplementation, kBase, Shell::Get_RPN_count());
      return &t;
    }
    case 50: {
      static const PIT_ImplementationTable t(kSybaseImplementation, kBase, Shell::Get_RPN_count());
      return &t;
    }
    case 60: {
      static const PIT_ImplementationTable t(kPgSqlImplementation, kBase, Shell::Get_RPN_count());
      return &t;
    }
    case 70: {
      static const PIT_ImplementationTable t(kNetezzaImplementation, kBase, Shell::Get_RPN_count());
      return &t;
    }
    default:
      return nullptr;
  }
}
}  // namespace

PIT_ImplementationTable::PIT_ImplementationTable(const RPNPIT* pairs, unsigned int base, unsigned int count)
    : m_values(nullptr), m_base(base), m_count(count) {
  init_list(pairs);
}

PIT_ImplementationTable::~PIT_ImplementationTable() { delete[] m_values; }

void PIT_ImplementationTable::init_list(const RPNPIT* pairs) {
  // One extra element because index m_count is itself valid, matching the k <= m_count checks.
  m_values = new int[m_count + 1];
  for (unsigned int i = 0; i <= m_count; ++i) m_values[i] = kNotInTable;
  // The list ends at rule 0; if a rule is repeated, the later pair wins.
  for (const RPNPIT* p = pairs; p != nullptr && p->rule != 0; ++p) {
    unsigned int k = static_cast<unsigned int>(p->rule) - m_base;
    if (k <= m_count) m_values[k] = p->version;
  }
}

int PIT_ImplementationTable::operator[](unsigned int rule) const {
  // Unsigned wraparound lets one comparison reject both ends: rule 39999 with base 40000 gives
  // 4294967295, which exceeds m_count.
  unsigned int k = rule - m_base;
  return k > m_count ? kNotInTable : m_values[k];
}

std::atomic<const PIT_ImplementationTable*> PIT_ImplementationTable::s_found[kLanguageSlots];

bool PIT_ImplementationTable::is_implemented_first(unsigned int rule, unsigned int language, unsigned int version) {
  const PIT_ImplementationTable* t = table_of(language);
  if (t == nullptr) return false;
  // Release pairs with the acquire load in IsImplemented, so a thread that sees the pointer also
  // sees the filled array.
  if (language < kLanguageSlots) s_found[language].store(t, std::memory_order_release);
  return version >= static_cast<unsigned int>((*t)[rule]);
}

bool PIT_ImplementationTable::IsImplemented(unsigned int rule, const Chunk* chunk) {
  if (chunk == nullptr) return false;
  return IsImplemented(rule, chunk->GetLanguage(), chunk->GetEffectiveParseInfoVersion());
}

}  // namespace ZK7NS
