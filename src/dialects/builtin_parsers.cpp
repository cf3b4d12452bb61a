// The languages whose parsers are built into the library, and their lexers'
// keyword tables. A language without a line here gets no parsers: its chunk
// lists cut nothing. (The one-time building of every parser class's
// reserved-word table is the core's: core/reserved_word_tables.cpp.)
#include "dialects/db2/udb_parser_factory.h"
#include "dialects/db2/zos_parser_factory.h"
#include "dialects/mysql/mysql_keywords.h"
#include "dialects/mysql/mysql_parser_factory.h"
#include "dialects/netezza/netezza_keywords.h"
#include "dialects/netezza/netezza_parser_factory.h"
#include "dialects/oracle/ora_keywords.h"
#include "dialects/oracle/ora_parser_factory.h"
#include "dialects/oracle/ora_rman_keywords.h"
#include "dialects/oracle/ora_rman_parser_factory.h"
#include "dialects/oracle/oranames_keywords.h"
#include "dialects/oracle/oranames_parser_factory.h"
#include "dialects/pgsql/pg_keywords.h"
#include "dialects/pgsql/pg_parser_factory.h"
#include "dialects/tsql/sybase_keywords.h"
#include "dialects/tsql/tsql_keywords.h"
#include "dialects/tsql/tsql_parser_factory.h"
#include "model/parser_factory.h"

namespace ZK7NS {

void RegisterBuiltinLanguageParsers(AddLanguageParsers add) {
  add(10, &CreateOracleParser);  // Oracle
  add(11, &CreateOraRManParser);  // RMAN
  add(12, &CreateOranamesParser);  // network-names files
  add(20, &CreateTSqlParser);    // T-SQL
  add(21, &CreateTSqlParser);    // Azure
  add(30, &CreateMySqlParser);   // MySQL
  add(40, &CreateUdbParser);     // DB2 LUW
  add(41, &CreatezOSParser);     // DB2 for z/OS
  add(50, &CreateSybaseParser);  // Sybase
  add(60, &CreatePgSqlParser);   // PostgreSQL
  add(70, &CreateNetezzaParser); // Netezza
}

const GLRNAMES* GetLanguageKeywords(unsigned int language) {
  switch (language) {
    case 10: return ora_keyword_rows;
    case 11: return ora_rman_keyword_rows;
    case 12: return oranames_keyword_rows;
    case 20:
    case 21: return tsql_keyword_rows;
    case 30: return mysql_keyword_rows;
    case 50: return sybase_keyword_rows;
    case 60: return pg_keyword_rows;
    case 70: return netezza_keyword_rows;
    default: return nullptr;
  }
}

}  // namespace ZK7NS
