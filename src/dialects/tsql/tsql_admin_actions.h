// Building blocks of the T-SQL administration rules (DBCC, BACKUP, RESTORE,
// BULK INSERT, DISK INIT): the undocumented mark that quotes a command word
// in capitals and the check of the database argument that takes 0 only.
#ifndef ZK7_DIALECTS_TSQL_TSQL_ADMIN_ACTIONS_H
#define ZK7_DIALECTS_TSQL_TSQL_ADMIN_ACTIONS_H

#include "parser/anyparser.h"
#include "parser/grammar_actions.h"

namespace ZK7NS {
namespace tsql_adm {

// Marks the value undocumented since "0" with its own text in ASCII capitals
// (the word as the script wrote it).
void UndocumentedWord(Chunk* chunk, AnyParserValue& word);
// The database argument written as an integer takes "0" only (compared as
// text, so "00" is refused too): 0 to go on, -93 to drop this reading while
// others explore.
int ZeroDatabaseCheck(AnyParser& p, const AnyParserValue& literal);

}  // namespace tsql_adm
}  // namespace ZK7NS

#define DBCC_UNDOCUMENTED(v) ::ZK7NS::tsql_adm::UndocumentedWord(this->GetCurrentChunk(), (v))
#define DBCC_ZERO_DATABASE(v)                                              \
  do {                                                                     \
    int adm_rc_ = ::ZK7NS::tsql_adm::ZeroDatabaseCheck(*this, (v));        \
    if (adm_rc_ != 0) return adm_rc_;                                      \
  } while (0)

#endif
