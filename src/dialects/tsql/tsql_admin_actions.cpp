// Action helpers of the T-SQL administration rules (see tsql_admin_actions.h).
#include "dialects/tsql/tsql_admin_actions.h"

#include <cstring>

namespace ZK7NS {
namespace tsql_adm {

void UndocumentedWord(Chunk* chunk, AnyParserValue& word) {
  GLRString text = ora_act::Text(word).InUppercase();
  ora_act::AddVersion(chunk, word, "0", "", "", "", text);
}

int ZeroDatabaseCheck(AnyParser& p, const AnyParserValue& literal) {
  if (std::strcmp(ora_act::Text(literal), "0") == 0) return 0;
  // Entry 28 ("Expecting: {etl}") with an empty list, then the one value taken.
  return ora_act::Message(p, literal, SEV_ERROR, ora_act::ExpectingText("0"));
}

}  // namespace tsql_adm
}  // namespace ZK7NS
