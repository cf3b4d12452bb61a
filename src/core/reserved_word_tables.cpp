// The one-time building of every built-in parser class's reserved-word
// table, dialects and the XPath and catalogue parsers alike, run by the
// first API call.
#include "dialects/db2/udb_parser.h"
#include "dialects/db2/udb_separator_parser.h"
#include "dialects/db2/zos_parser.h"
#include "dialects/db2/zos_separator_parser.h"
#include "dialects/mysql/mysql_parser.h"
#include "dialects/mysql/mysql_separator_parser.h"
#include "dialects/netezza/netezza_parser.h"
#include "dialects/netezza/netezza_separator_parser.h"
#include "dialects/oracle/ora_parser.h"
#include "dialects/oracle/ora_rman_parser.h"
#include "dialects/oracle/ora_rman_separator_parser.h"
#include "dialects/oracle/ora_separator_parser.h"
#include "dialects/oracle/ora_sqlplus_parser.h"
#include "dialects/oracle/oranames_parser.h"
#include "dialects/oracle/oranames_separator_parser.h"
#include "dialects/pgsql/pg_parser.h"
#include "dialects/pgsql/pg_separator_parser.h"
#include "dialects/tsql/sybase_separator_parser.h"
#include "dialects/tsql/tsql_parser.h"
#include "dialects/tsql/tsql_separator_parser.h"
#include "model/parser_factory.h"
#include "rusk/rk_lock.h"
#include "xpath/xpath_parser.h"
#include "xspecs/xspecs_parser.h"

namespace ZK7NS {

namespace {

// A class's table, unless a parser made before or during the first API call
// (by a tool, a test or another host thread) has built it already: both go
// through the class's own once-only build, so a table is never built twice.
// True when this call built it.
template <class P>
bool setup_table() {
  return P::SetupOnce();
}

// The parser classes with a reserved-word table, in the library's fixed
// build order. Classes of languages not in the library have no place here
// yet; each joins at its place in that order:
// MySqlSeparatorParser, MySqlParser, TSqlSeparatorParser, TSqlParser,
// UdbSeparatorParser, UdbParser, zOSSeparatorParser, zOSParser,
// OraSeparatorParser, OraSqlPlusParser, OraParser, OraRManSeparatorParser,
// OraRManParser, PgSqlSeparatorParser, PgSqlParser, SybaseSeparatorParser,
// SybaseParser, NetezzaSeparatorParser, NetezzaParser,
// OranamesSeparatorParser, OranamesParser, XSpecsParser, XPathParser.
typedef bool (*TableSetup)();
const TableSetup kTableSetups[] = {
    &setup_table<MySqlSeparatorParser>,
    &setup_table<MySqlParser>,
    &setup_table<TSqlSeparatorParser>,
    &setup_table<TSqlParser>,
    &setup_table<UdbSeparatorParser>,
    &setup_table<UdbParser>,
    &setup_table<zOSSeparatorParser>,
    &setup_table<zOSParser>,
    &setup_table<OraSeparatorParser>,
    &setup_table<OraSqlPlusParser>,
    &setup_table<OraParser>,
    &setup_table<OraRManSeparatorParser>,
    &setup_table<OraRManParser>,
    &setup_table<PgSqlSeparatorParser>,
    &setup_table<PgSqlParser>,
    &setup_table<SybaseSeparatorParser>,
    &setup_table<NetezzaSeparatorParser>,
    &setup_table<NetezzaParser>,
    &setup_table<OranamesSeparatorParser>,
    &setup_table<OranamesParser>,
    &setup_table<XSpecsParser>,
    &setup_table<XPathParser>,
};

}  // namespace

bool BuildBuiltinReservedWordTables() {
  bool built = false;
  ZK7NSRK::init_lock.lock();
  for (TableSetup setup : kTableSetups) built = setup() || built;
  ZK7NSRK::init_lock.unlock();
  return built;
}

}  // namespace ZK7NS
