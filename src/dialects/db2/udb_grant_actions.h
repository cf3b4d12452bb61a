// Building blocks of the DB2 LUW GRANT and REVOKE rules: the privilege,
// object and grantee shapes that every GRANT form shares.
#ifndef ZK7_DIALECTS_DB2_UDB_GRANT_ACTIONS_H
#define ZK7_DIALECTS_DB2_UDB_GRANT_ACTIONS_H

#include "parser/grammar_actions.h"

// One privilege keyword as the whole privilege list.
#define UDB_GRANT_ONE_PRIVILEGE(v)       \
  do {                                   \
    WRAP((v), RPN_GrantPrivilege);       \
    WRAP((v), RPN_GrantPrivilegeList);   \
  } while (0)
// The object-type keyword and the object's name, together the object part:
// the result stands in type.
#define UDB_GRANT_TYPED_OBJECT(type, name)              \
  do {                                                  \
    WRAP((type), RPN_GrantObjectType);                  \
    WRAP((name), RPN_GrantOnObject);                    \
    BUILD((type), RPN_GrantOnObjects, (type), (name));  \
  } while (0)
// A keyword standing as a grantee's name, with the keyword-conflict notice.
#define UDB_KEYWORD_GRANTEE(v)   \
  do {                           \
    KEYWORD_NAME(v);             \
    WRAP((v), RPN_QName);        \
    WRAP((v), RPN_Grantee);      \
  } while (0)

#endif
