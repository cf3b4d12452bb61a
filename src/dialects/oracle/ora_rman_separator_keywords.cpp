// Reserved words of the RMAN splitter: the command head words and the
// directive words. Words whose keyword kind does not exist take the kind
// noted beside them.
#include "dialects/oracle/ora_rman_separator_keywords.h"

#include "dialects/oracle/ora_rman_separator_tokens.h"
#include "model/kind_names_enum.h"

namespace ZK7NS {

// Maps the words the RMAN splitter knows to a grammar token and a token kind, so "delete" yields
// RMSEP_DELETE_ with kind RPT_DELETE. The splitter's word_token looks up each unquoted word it
// reads and returns Identifier for one that has no row; a name in double quotes is returned as
// Identifier without a lookup. The rows are not in strict alphabetical order ("transport" stands
// before "tablespace"), so nothing may binary search them as they stand. A new word needs
// ORA_RMAN_SEPARATOR_KEYWORD_COUNT raised with it: a surplus row does not compile, and the row
// with the empty word must stay last.
const GLRNAMES ora_rman_separator_keyword_rows[ORA_RMAN_SEPARATOR_KEYWORD_ROWS] = {
  {"add", RMSEP_ADD, RPT_ADD, 0, 0},
  {"advise", RMSEP_ADVISE, RPT_ADVISE, 0, 0},
  {"allocate", RMSEP_ALLOCATE, RPT_ALLOCATE, 0, 0},
  {"alter", RMSEP_ALTER, RPT_ALTER, 0, 0},
  {"auxiliary", RMSEP_AUXILIARY, RPT_AUXILIARY, 0, 0},
  {"backup", RMSEP_BACKUP, RPT_BACKUP, 0, 0},
  {"blockrecover", RMSEP_BLOCKRECOVER, RPT_BLOCKRECOVER, 0, 0},
  {"catalog", RMSEP_CATALOG, RPT_CATALOG, 0, 0},
  {"change", RMSEP_CHANGE, RPT_CHANGE, 0, 0},
  {"comment", RMSEP_COMMENT, RPT_COMMENT, 0, 0},
  {"configure", RMSEP_CONFIGURE, RPT_CONFIGURE, 0, 0},
  {"connect", RMSEP_CONNECT, RPT_CONNECT, 0, 0},
  {"convert", RMSEP_CONVERT, RPT_CONVERT, 0, 0},
  {"copy", RMSEP_COPY, RPT_COPY, 0, 0},
  {"create", RMSEP_CREATE, RPT_CREATE, 0, 0},
  {"crosscheck", RMSEP_CROSSCHECK, RPT_CROSSCHECK, 0, 0},
  {"database", RMSEP_DATABASE, RPT_DATABASE, 0, 0},
  {"debug", RMSEP_DEBUG, RPT_DEBUG, 0, 0},
  {"delete", RMSEP_DELETE_, RPT_DELETE, 0, 0},  // no RPT_DELETE_ kind
  {"drop", RMSEP_DROP, RPT_DROP, 0, 0},
  {"duplicate", RMSEP_DUPLICATE_, RPT_DUPLICATE, 0, 0},  // no RPT_DUPLICATE_ kind
  {"execute", RMSEP_EXECUTE, RPT_EXECUTE, 0, 0},
  {"exit", RMSEP_EXIT, RPT_EXIT, 0, 0},
  {"failure", RMSEP_FAILURE, RPT_FAILURE, 0, 0},
  {"flashback", RMSEP_FLASHBACK, RPT_FLASHBACK, 0, 0},
  {"from", RMSEP_FROM, RPT_FROM, 0, 0},
  {"global", RMSEP_GLOBAL, RPT_GLOBAL, 0, 0},
  {"grant", RMSEP_GRANT, RPT_GRANT, 0, 0},
  {"host", RMSEP_HOST, RPT_HOST, 0, 0},
  {"import", RMSEP_IMPORT, RPT_IMPORT, 0, 0},
  {"list", RMSEP_LIST, RPT_LIST, 0, 0},
  {"mount", RMSEP_MOUNT, RPT_MOUNT, 0, 0},
  {"open", RMSEP_OPEN, RPT_OPEN, 0, 0},
  {"plsql", RMSEP_PLSQL_, RPT_PLSQL, 0, 0},  // no RPT_PLSQL_ kind
  {"print", RMSEP_PRINT, RPT_PRINT, 0, 0},
  {"quit", RMSEP_QUIT, RPT_QUIT, 0, 0},
  {"recover", RMSEP_RECOVER, RPT_RECOVER, 0, 0},
  {"register", RMSEP_REGISTER, RPT_REGISTER, 0, 0},
  {"release", RMSEP_RELEASE, RPT_RELEASE, 0, 0},
  {"repair", RMSEP_REPAIR, RPT_REPAIR, 0, 0},
  {"replace", RMSEP_REPLACE, RPT_REPLACE, 0, 0},
  {"replicate", RMSEP_REPLICATE, RPT_REPLICATE, 0, 0},
  {"report", RMSEP_REPORT, RPT_REPORT, 0, 0},
  {"reset", RMSEP_RESET, RPT_RESET, 0, 0},
  {"restore", RMSEP_RESTORE, RPT_RESTORE, 0, 0},
  {"resync", RMSEP_RESYNC, RPT_RESYNC, 0, 0},
  {"revoke", RMSEP_REVOKE, RPT_REVOKE, 0, 0},
  {"rman", RMSEP_RMAN, RPT_RMAN, 0, 0},
  {"run", RMSEP_RUN, RPT_RUN, 0, 0},
  {"script", RMSEP_SCRIPT, RPT_SCRIPT, 0, 0},
  {"send", RMSEP_SEND, RPT_SEND, 0, 0},
  {"set", RMSEP_SET, RPT_SET, 0, 0},
  {"setlimit", RMSEP_SETLIMIT, RPT_SETLIMIT, 0, 0},
  {"show", RMSEP_SHOW, RPT_SHOW, 0, 0},
  {"shutdown", RMSEP_SHUTDOWN, RPT_SHUTDOWN, 0, 0},
  {"spool", RMSEP_SPOOL, RPT_SPOOL, 0, 0},
  {"sql", RMSEP_SQL_, RPT_SQL, 0, 0},  // no RPT_SQL_ kind
  {"startup", RMSEP_STARTUP, RPT_STARTUP, 0, 0},
  {"switch", RMSEP_SWITCH, RPT_SWITCH, 0, 0},
  {"target", RMSEP_TARGET, RPT_TARGET, 0, 0},
  {"transport", RMSEP_TRANSPORT, RPT_TRANSPORT, 0, 0},
  {"tablespace", RMSEP_TABLESPACE, RPT_TABLESPACE, 0, 0},
  {"unregister", RMSEP_UNREGISTER, RPT_UNREGISTER, 0, 0},
  {"upgrade", RMSEP_UPGRADE, RPT_UPGRADE, 0, 0},
  {"validate", RMSEP_VALIDATE, RPT_VALIDATE, 0, 0},
  {"virtual", RMSEP_VIRTUAL, RPT_VIRTUAL, 0, 0},
  {"chunk_terminator", RMSEP_CHUNK_TERMINATOR, RPT_CHUNK_TERMINATOR, 0, 0},
  {"zk7pragma", RMSEP_ZK7PRAGMA, RPT_ZK7PRAGMA, 0, 0},
  {"", 0, 0, 0, 0},
};

}  // namespace ZK7NS
