// The DB2 LUW storage ALTER statements (DATABASE, partition groups, buffer
// pools, table spaces), the federated ALTER statements (user mappings,
// nicknames, servers, wrappers), CREATE TYPE MAPPING, USER MAPPING and
// WRAPPER, and COMMENT ON: trees, categories, version notes and messages.
#include <string>

#include "udb_fixture.h"

namespace {

using zk7test::ForEachScriptStatement;
using zk7test::RunCases;
using zk7test::UdbFixture;

// DATABASE can be followed by an optional name, a clause or PARTITION GROUP, so the same word
// changes its role with what comes after it. ADD before STORAGE opens the clause, but in ADD ADD
// STORAGE the first one is the database's name. PARTITION is a name before DROP and part of the
// statement before GROUP. Names taken from keywords carry the severity 3 note.
TEST_F(UdbFixture, AlterDatabaseAndPartitionGroup) {
  // The two partition group rows differ only in the comma between ADD and DROP: with it the
  // statement parses but gets a severity 2 warning, without it there is no message. NODES and NODE
  // are the counterparts of DBPARTITIONNUMS and DBPARTITIONNUM and have 8.1.0 in the other version
  // field.
  RunCases(*this, {
      {"ALTER DATABASE ADD STORAGE ON '/db2'", "AlterDatabase(ALTER DATABASE ADD STORAGE ON '/db2')", "/8.2.2//ALTER DATABASE", ""},
      {"ALTER DATABASE PARTITION DROP STORAGE ON '/x'", "AlterDatabase(ALTER DATABASE QName(PARTITION) DROP STORAGE ON '/x')", "/8.2.2//ALTER DATABASE|/9.7.0//DROP STORAGE clause", "3:The name of the identifier might conflict with a keyword"},
      {"ALTER DATABASE ADD ADD STORAGE ON '/p'", "AlterDatabase(ALTER DATABASE QName(ADD) ADD STORAGE ON '/p')", "/8.2.2//ALTER DATABASE", "3:The name of the identifier might conflict with a keyword"},
      {"ALTER DATABASE mydb ADD STORAGE ON '/a', '/b' DROP STORAGE ON '/c'", "AlterDatabase(ALTER DATABASE QName(mydb) ADD STORAGE ON '/a' , '/b' DROP STORAGE ON '/c')", "/8.2.2//ALTER DATABASE|/9.7.0//DROP STORAGE clause", ""},
      {"ALTER DATABASE PARTITION GROUP g ADD DBPARTITIONNUM (3) WITHOUT TABLESPACES, DROP DBPARTITIONNUMS (4 TO 6)", "AlterDatabase(ALTER DATABASE PARTITION GROUP QName(g) ADD DBPARTITIONNUM ( 3 ) WITHOUT TABLESPACES , DROP DBPARTITIONNUMS ( 4 TO 6 ))", "/8.1.0//DBPARTITIONNUM|/8.1.0//DBPARTITIONNUMS", "2:Documented but does not work on DB2 UDB"},
      {"ALTER DATABASE PARTITION GROUP g ADD DBPARTITIONNUM (3) WITHOUT TABLESPACES DROP DBPARTITIONNUMS (4 TO 6)", "AlterDatabase(ALTER DATABASE PARTITION GROUP QName(g) ADD DBPARTITIONNUM ( 3 ) WITHOUT TABLESPACES DROP DBPARTITIONNUMS ( 4 TO 6 ))", "/8.1.0//DBPARTITIONNUM|/8.1.0//DBPARTITIONNUMS", ""},
      {"ALTER NODEGROUP g ADD NODES (1 TO 2) LIKE NODE 0", "AlterDatabase(ALTER NODEGROUP QName(g) ADD NODES ( 1 TO 2 ) LIKE NODE 0)", "/0/8.1.0/NODES|/0/8.1.0/NODE", ""},
  });
}

// BLOCKSIZE may stand alone or follow NUMBLOCKPAGES, but not SIZE; that row gives no tree. Table
// space actions, by contrast, may follow one another without commas, as in EXTEND, RESIZE and
// REDUCE in one statement. At least one action is needed: a bare ALTER TABLESPACE ts is a syntax
// error, unlike a bare ALTER NICKNAME n, which keeps its tree.
TEST_F(UdbFixture, AlterBufferpoolAndTablespace) {
  // Notes do not always follow the order of the words. REDUCE MAX lists the REDUCE note first,
  // while REDUCE 5 PERCENT lists the one for its amount first. The text "MAX|STOP|n
  // [K|G|M|PERCENT]" is a single note despite its bars. REDUCE with a parenthesised container list
  // gets only the REDUCE note.
  RunCases(*this, {
      {"ALTER BUFFERPOOL bp IMMEDIATE SIZE 1000 AUTOMATIC", "AlterBufferpool(ALTER BUFFERPOOL QName(bp) Todo(IMMEDIATE SIZE 1000 AUTOMATIC))", "/8.1.0//IMMEDIATE | DEFERRED|/9.1.0//AUTOMATIC", ""},
      {"ALTER BUFFERPOOL bp DBPARTITIONNUM 1 SIZE 50", "AlterBufferpool(ALTER BUFFERPOOL QName(bp) Todo(DBPARTITIONNUM 1 SIZE 50))", "/8.1.0//DBPARTITIONNUM", ""},
      {"ALTER BUFFERPOOL bp NOT EXTENDED STORAGE", "AlterBufferpool(ALTER BUFFERPOOL QName(bp) Todo(NOT EXTENDED STORAGE))", "/0/9.1.0/NOT EXTENDED STORAGE", ""},
      {"ALTER BUFFERPOOL bp ADD DATABASE PARTITION GROUP g1, g2", "AlterBufferpool(ALTER BUFFERPOOL QName(bp) Todo(ADD DATABASE PARTITION GROUP QName(g1) , QName(g2)))", "", ""},
      {"ALTER BUFFERPOOL bp NUMBLOCKPAGES 10 BLOCKSIZE 4", "AlterBufferpool(ALTER BUFFERPOOL QName(bp) Todo(NUMBLOCKPAGES 10 BlockSize(BLOCKSIZE 4)))", "", ""},
      {"ALTER BUFFERPOOL bp BLOCKSIZE 8", "AlterBufferpool(ALTER BUFFERPOOL QName(bp) BlockSize(BLOCKSIZE 8))", "", ""},
      {"ALTER BUFFERPOOL bp SIZE 10 BLOCKSIZE 8", "-", "", "1:Expecting: "},
      {"ALTER TABLESPACE ts LOWER HIGH WATER MARK STOP", "AlterTablespace(ALTER TABLESPACE QName(ts) LOWER HIGH WATER MARK STOP)", "/9.7.0//LOWER HIGH WATER MARK [STOP]", ""},
      {"ALTER TABLESPACE ts REDUCE MAX", "AlterTablespace(ALTER TABLESPACE QName(ts) REDUCE MAX)", "/8.1.0//REDUCE|/9.7.0//MAX|STOP|n [K|G|M|PERCENT]", ""},
      {"ALTER TABLESPACE ts REDUCE (ALL CONTAINERS 10 M)", "AlterTablespace(ALTER TABLESPACE QName(ts) REDUCE ( ALL CONTAINERS 10 M ))", "/8.1.0//REDUCE", ""},
      {"ALTER TABLESPACE ts PREFETCHSIZE AUTOMATIC REBALANCE", "AlterTablespace(ALTER TABLESPACE QName(ts) PREFETCHSIZE AUTOMATIC REBALANCE)", "/8.2.0//PREFETCHSIZE AUTOMATIC|/9.7.0//REBALANCE", ""},
      {"ALTER TABLESPACE ts ADD TO STRIPE SET 1 (FILE '/c1' 100, DEVICE '/dev/r1' 10 M) ON DBPARTITIONNUM (1)", "AlterTablespace(ALTER TABLESPACE QName(ts) ADD TO STRIPE SET 1 ( FILE '/c1' 100 , DEVICE '/dev/r1' 10 M ) ON DBPARTITIONNUM ( 1 ))", "/8.1.0//TO STRIPE SET|/8.1.0//DBPARTITIONNUM", ""},
      {"ALTER TABLESPACE ts BEGIN NEW STRIPE SET (FILE 'c2' 50) DROP (FILE 'c0', DEVICE 'd0')", "AlterTablespace(ALTER TABLESPACE QName(ts) BEGIN NEW STRIPE SET ( FILE 'c2' 50 ) DROP ( FILE 'c0' , DEVICE 'd0' ))", "/8.1.0//BEGIN NEW STRIPE SET|/8.1.0//DROP", ""},
      {"ALTER TABLESPACE ts ADD ('/p1', '/p2') ON NODES (0 TO 1)", "AlterTablespace(ALTER TABLESPACE QName(ts) ADD ( '/p1' , '/p2' ) ON NODES ( 0 TO 1 ))", "/0/8.1.0/NODES", ""},
      {"ALTER TABLESPACE ts EXTEND (ALL 100) RESIZE (FILE 'c1' 2 G) REDUCE 5 PERCENT", "AlterTablespace(ALTER TABLESPACE QName(ts) EXTEND ( ALL 100 ) RESIZE ( FILE 'c1' 2 G ) REDUCE 5 PERCENT)", "/9.7.0//MAX|STOP|n [K|G|M|PERCENT]|/8.1.0//REDUCE", ""},
      {"ALTER TABLESPACE ts AUTORESIZE YES INCREASESIZE 5 PERCENT MAXSIZE NONE SWITCH ONLINE CONVERT TO LARGE", "AlterTablespace(ALTER TABLESPACE QName(ts) AUTORESIZE YES INCREASESIZE 5 PERCENT MAXSIZE NONE SWITCH ONLINE CONVERT TO LARGE)", "/8.2.2//AUTORESIZE NO|YES|/8.2.2//INCREASESIZE|/8.2.2//MAXSIZE|/9.1.0//CONVERT TO LARGE", ""},
      {"ALTER TABLESPACE ts BUFFERPOOL bp8 OVERHEAD 7.5 TRANSFERRATE 0.1 NO FILE SYSTEM CACHING DROPPED TABLE RECOVERY OFF MANAGED BY AUTOMATIC STORAGE", "AlterTablespace(ALTER TABLESPACE QName(ts) BUFFERPOOL QName(bp8) OVERHEAD 7.5 TRANSFERRATE 0.1 NO FILE SYSTEM CACHING DROPPED TABLE RECOVERY OFF MANAGED BY AUTOMATIC STORAGE)", "/8.2.0//[NO] FILE SYSTEM CACHING|/9.7.0//MANAGED BY AUTOMATIC STORAGE", ""},
      {"ALTER TABLESPACE ts", "-", "", "1:Expecting: "},
  });
}

// In an option list SET, ADD and DROP are normally actions, but a value directly after SET makes
// SET the option's name, with the keyword note. DROP SET has no such reading and fails. USER after
// FOR stays a bare keyword, while joe becomes a QName.
TEST_F(UdbFixture, AlterUserMappingAndNickname) {
  // The nickname-options note belongs to OPTIONS on the nickname itself; the same clause inside
  // ALTER c1 gets none. Constraint notes come once per action, so altering a foreign key and a
  // check in one statement gives the same note twice. The unnamed UNIQUE (a) without attributes is
  // refused, whereas the next test accepts a named one marked NOT ENFORCED.
  RunCases(*this, {
      {"ALTER USER MAPPING FOR USER SERVER s OPTIONS (SET REMOTE_PASSWORD 'p', DROP GUEST)", "AlterUserMapping(ALTER USER MAPPING FOR USER SERVER QName(s) OPTIONS ( SET REMOTE_PASSWORD 'p' , DROP GUEST ))", "", ""},
      {"ALTER USER MAPPING FOR joe SERVER s OPTIONS (SET 'v')", "AlterUserMapping(ALTER USER MAPPING FOR QName(joe) SERVER QName(s) OPTIONS ( SET 'v' ))", "", "3:The name of the identifier might conflict with a keyword"},
      {"ALTER USER MAPPING FOR joe SERVER s OPTIONS (ADD ACCOUNTING 12, REMOTE_AUTHID 'u')", "AlterUserMapping(ALTER USER MAPPING FOR QName(joe) SERVER QName(s) OPTIONS ( ADD ACCOUNTING 12 , REMOTE_AUTHID 'u' ))", "", ""},
      {"ALTER USER MAPPING FOR joe SERVER s OPTIONS (DROP SET)", "-", "", "1:Expecting: "},
      {"ALTER NICKNAME n", "AlterNickname(ALTER NICKNAME QName(n))", "", "1:No action given in the ALTER NICKNAME statement"},
      {"ALTER NICKNAME n OPTIONS (ADD REMOTE_OBJECT 'x')", "AlterNickname(ALTER NICKNAME QName(n) OPTIONS ( ADD REMOTE_OBJECT 'x' ))", "/8.1.5//Nickname Options", ""},
      {"ALTER NICKNAME s.n OPTIONS (SET URL 'http://h', DROP TIMEOUT) ALLOW CACHING", "AlterNickname(ALTER NICKNAME QName(s . n) OPTIONS ( SET URL 'http://h' , DROP TIMEOUT ) ALLOW CACHING)", "/8.1.5//Nickname Options|/9.1.0//ALLOW CACHING", ""},
      {"ALTER NICKNAME n ALLOW CACHING", "AlterNickname(ALTER NICKNAME QName(n) ALLOW CACHING)", "/9.1.0//ALLOW CACHING", ""},
      {"ALTER NICKNAME n ALTER COLUMN FOREIGN LOCAL NAME c", "AlterNickname(ALTER NICKNAME QName(n) ALTER COLUMN Column(QName(FOREIGN)) LOCAL NAME Column(QName(c)))", "", "3:The name of the identifier might conflict with a keyword"},
      {"ALTER NICKNAME n ALTER c1 LOCAL TYPE VARCHAR(20), OPTIONS (ADD XPATH './a', DROP DEFAULT) DISALLOW CACHING", "AlterNickname(ALTER NICKNAME QName(n) ALTER Column(QName(c1)) LOCAL TYPE DataType(QName(VARCHAR) ( Size(20) )) , OPTIONS ( ADD XPATH './a' , DROP DEFAULT ) DISALLOW CACHING)", "/9.1.0//DISALLOW CACHING", ""},
      {"ALTER NICKNAME n ADD PRIMARY KEY (a, b) NOT ENFORCED", "AlterNickname(ALTER NICKNAME QName(n) ADD Constraint(PRIMARY KEY ( ColumnList(Column(QName(a)) , Column(QName(b))) ) ConstraintAttributes(NOT ENFORCED)))", "/8.2.0//ADD CONSTRAINT|/8.1.0//Constraint attributes", ""},
      {"ALTER NICKNAME n ADD CONSTRAINT fk FOREIGN KEY (a) REFERENCES p (x) NOT ENFORCED ENABLE QUERY OPTIMIZATION", "AlterNickname(ALTER NICKNAME QName(n) ADD Constraint(CONSTRAINT QName(fk) FOREIGN KEY ( ColumnList(Column(QName(a))) ) References(REFERENCES QName(p) ( ColumnList(Column(QName(x))) )) ConstraintAttributes(NOT ENFORCED ENABLE QUERY OPTIMIZATION)))", "/8.2.0//ADD CONSTRAINT|/8.1.0//Constraint attributes", ""},
      {"ALTER NICKNAME n ADD CHECK (a > 0) NOT ENFORCED", "AlterNickname(ALTER NICKNAME QName(n) ADD Constraint(CHECK Expr(( Expr(Expr(QName(a)) > Expr(0)) )) ConstraintAttributes(NOT ENFORCED)))", "/8.2.0//ADD CONSTRAINT|/8.1.0//Constraint attributes", ""},
      {"ALTER NICKNAME n ALTER FOREIGN KEY f DISABLE QUERY OPTIMIZATION ALTER CHECK k ENABLE QUERY OPTIMIZATION", "AlterNickname(ALTER NICKNAME QName(n) ALTER FOREIGN KEY QName(f) EnableQueryOptimization(DISABLE QUERY OPTIMIZATION) ALTER CHECK QName(k) EnableQueryOptimization(ENABLE QUERY OPTIMIZATION))", "/8.2.0//ALTER CONSTRAINT|/8.2.0//ALTER CONSTRAINT", ""},
      {"ALTER NICKNAME n ADD UNIQUE (a)", "-", "", "1:Expecting: "},
  });
}

// The constraint categories of the nickname's constraints.
TEST_F(UdbFixture, NicknameConstraintCategories) {
  // Must be set before the rows run, since their expected trees contain the number after each
  // Constraint node.
  show_categories = true;
  // The category follows the sort of constraint and not the action or the name: a foreign key has
  // 39 both in DROP FOREIGN KEY f and in ADD CONSTRAINT fk FOREIGN KEY, and UNIQUE has 36 in both.
  // DROP CONSTRAINT c does not say which sort it means and has 34. The row with four drops expects
  // four separate DropConstraint nodes and four equal notes.
  RunCases(*this, {
      {"ALTER NICKNAME n DROP CONSTRAINT c", "AlterNickname(ALTER NICKNAME QName(n) DropConstraint(DROP Constraint#34(CONSTRAINT QName(c))))", "/8.2.0//DROP CONSTRAINT", ""},
      {"ALTER NICKNAME n DROP PRIMARY KEY DROP FOREIGN KEY f DROP CHECK k DROP UNIQUE u", "AlterNickname(ALTER NICKNAME QName(n) DropConstraint(DROP Constraint#37(PRIMARY KEY)) DropConstraint(DROP Constraint#39(FOREIGN KEY QName(f))) DropConstraint(DROP Constraint#40(CHECK QName(k))) DropConstraint(DROP Constraint#36(UNIQUE QName(u))))", "/8.2.0//DROP CONSTRAINT|/8.2.0//DROP CONSTRAINT|/8.2.0//DROP CONSTRAINT|/8.2.0//DROP CONSTRAINT", ""},
      {"ALTER NICKNAME n ADD CONSTRAINT fk FOREIGN KEY (a) REFERENCES p NOT ENFORCED", "AlterNickname(ALTER NICKNAME QName(n) ADD Constraint#39(CONSTRAINT QName(fk) FOREIGN KEY ( ColumnList(Column(QName(a))) ) References(REFERENCES QName(p)) ConstraintAttributes(NOT ENFORCED)))", "/8.2.0//ADD CONSTRAINT|/8.1.0//Constraint attributes", ""},
      {"ALTER NICKNAME n ADD CONSTRAINT u1 UNIQUE (a) NOT ENFORCED", "AlterNickname(ALTER NICKNAME QName(n) ADD Constraint#36(CONSTRAINT QName(u1) UNIQUE ( ColumnList(Column(QName(a))) ) ConstraintAttributes(NOT ENFORCED)))", "/8.2.0//ADD CONSTRAINT|/8.1.0//Constraint attributes", ""},
  });
}

// A named server may be altered by VERSION alone, which earns a note that disappears once OPTIONS
// is added. A server given by TYPE needs OPTIONS: type and version alone give no tree. The slash
// in db2/udb is a token of its own, so the type prints as "db2 / udb".
TEST_F(UdbFixture, AlterServerAndWrapper) {
  // Server option names are free and wrapped in QName, so NODE passes here without the version
  // note it gets elsewhere. Wrapper options print as bare words, and LIBRARY is not accepted as
  // one. DROP and ADD of a wrapper option are noted, SET is not.
  RunCases(*this, {
      {"ALTER SERVER s VERSION 9", "AlterServer(ALTER SERVER QName(s) ServerVersion(VERSION 9))", "/8.1.4//ALTER SERVER without OPTIONS clause", ""},
      {"ALTER SERVER s OPTIONS (SET NODE 'n')", "AlterServer(ALTER SERVER QName(s) OPTIONS ( SET QName(NODE) 'n' ))", "", ""},
      {"ALTER SERVER s VERSION 9.1 OPTIONS (ADD myopt 'v', DROP PASSWORD)", "AlterServer(ALTER SERVER QName(s) ServerVersion(VERSION 9.1) OPTIONS ( ADD QName(myopt) 'v' , DROP QName(PASSWORD) ))", "", ""},
      {"ALTER SERVER TYPE db2/udb VERSION 9 WRAPPER drda OPTIONS (SET COLLATING_SEQUENCE 'Y')", "AlterServer(ALTER SERVER ServerType(TYPE db2 / udb) ServerVersion(VERSION 9) ServerWrapper(WRAPPER QName(drda)) OPTIONS ( SET QName(COLLATING_SEQUENCE) 'Y' ))", "", ""},
      {"ALTER SERVER TYPE oracle VERSION 9", "-", "", "1:Expecting: "},
      {"ALTER WRAPPER w OPTIONS (DROP MODULE, ADD EMAIL 'a')", "AlterWrapper(ALTER WRAPPER QName(w) OPTIONS ( DROP MODULE , ADD EMAIL 'a' ))", "/8.1.0//ALTER WRAPPER Statement|/8.2.0//DROP wrapper option|/8.2.0//ADD wrapper option", ""},
      {"ALTER WRAPPER w OPTIONS (SET DB2_FENCED 'Y')", "AlterWrapper(ALTER WRAPPER QName(w) OPTIONS ( SET DB2_FENCED 'Y' ))", "/8.1.0//ALTER WRAPPER Statement", ""},
      {"ALTER WRAPPER w OPTIONS (DROP LIBRARY)", "-", "", "1:Expecting: "},
  });
}

TEST_F(UdbFixture, CreateTypeMapping) {
  // Keywords are told from names by what follows. In FROM FROM DECIMAL the first FROM names the
  // mapping; in SERVER TYPE TYPE RAW the server is called TYPE, while SERVER TYPE oracle describes
  // a server by its type. SYSIBM is kept inside the QName of the local type, but another schema
  // such as myschema stands before it. Empty parentheses after VARCHAR bring the default-size
  // note.
  RunCases(*this, {
      {"CREATE TYPE MAPPING m FROM LOCAL TYPE SYSIBM.VARCHAR() TO SERVER s REMOTE TYPE VARCHAR2", "Chunk(StmtList(Todo(CREATE TYPE MAPPING QName(m) FROM LOCAL TYPE QName(SYSIBM . VARCHAR) ( ) TO RemoteServer(SERVER QName(s)) REMOTE TYPE VARCHAR2)))", "/8.1.0//LOCAL TYPE|/8.2.0//Default size for local-data-type|/8.1.0//REMOTE", ""},
      {"CREATE TYPE MAPPING m TO SERVER s REMOTE TYPE VARCHAR2 FROM LOCAL TYPE SYSIBM.VARCHAR()", "Chunk(StmtList(Todo(CREATE TYPE MAPPING QName(m) TO RemoteServer(SERVER QName(s)) REMOTE TYPE VARCHAR2 FROM LOCAL TYPE QName(SYSIBM . VARCHAR) ( ))))", "/8.1.0//LOCAL TYPE|/8.2.0//Default size for local-data-type|/8.1.0//REMOTE", ""},
      {"CREATE TYPE MAPPING FROM INTEGER TO SERVER s TYPE NUMBER", "Chunk(StmtList(Todo(CREATE TYPE MAPPING FROM QName(INTEGER) TO RemoteServer(SERVER QName(s)) TYPE NUMBER)))", "", ""},
      {"CREATE TYPE MAPPING FROM SERVER s TYPE t TO INTEGER", "Chunk(StmtList(Todo(CREATE TYPE MAPPING FROM RemoteServer(SERVER QName(s)) TYPE t TO QName(INTEGER))))", "/8.1.0//FROM data-source-data-type mapping|/8.1.0//TO local-data-type mapping", ""},
      {"CREATE TYPE MAPPING FROM FROM DECIMAL(10, 2) TO SERVER TYPE oracle VERSION 8 WRAPPER net8 TYPE NUMBER ([10..38], [0..10]) P >= S", "Chunk(StmtList(Todo(CREATE TYPE MAPPING QName(FROM) FROM QName(DECIMAL) ( 10 , 2 ) TO RemoteServer(SERVER ServerType(TYPE oracle) ServerVersion(VERSION 8) ServerWrapper(WRAPPER QName(net8))) TYPE NUMBER ( [ 10 .. 38 ] , [ 0 .. 10 ] ) P >= S)))", "", "3:The name of the identifier might conflict with a keyword"},
      {"CREATE TYPE MAPPING m2 FROM CHAR VARYING(10) FOR BIT DATA TO SERVER TYPE TYPE RAW (10) FOR BIT DATA", "Chunk(StmtList(Todo(CREATE TYPE MAPPING QName(m2) FROM QName(Identifier(CHAR VARYING)) ( 10 ) FOR BIT DATA TO RemoteServer(SERVER QName(TYPE)) TYPE RAW ( 10 ) FOR BIT DATA)))", "", "3:The name of the identifier might conflict with a keyword"},
      {"CREATE TYPE MAPPING m3 FROM LOCAL TYPE myschema.CLOB(1M) TO SERVER s TYPE sys.text ()", "Chunk(StmtList(Todo(CREATE TYPE MAPPING QName(m3) FROM LOCAL TYPE myschema . QName(CLOB) ( 1 M ) TO RemoteServer(SERVER QName(s)) TYPE sys . text ( ))))", "/8.1.0//LOCAL TYPE|/8.2.0//LOB local type|/8.2.0//Default size for local-data-type", ""},
      {"CREATE TYPE MAPPING m4 FROM DOUBLE PRECISION TO SERVER s TYPE FLOAT", "Chunk(StmtList(Todo(CREATE TYPE MAPPING QName(m4) FROM QName(Identifier(DOUBLE PRECISION)) TO RemoteServer(SERVER QName(s)) TYPE FLOAT)))", "", ""},
      {"CREATE TYPE MAPPING m5 FROM INTEGER FROM SERVER s TYPE t", "Chunk(StmtList(Todo(CREATE TYPE MAPPING QName(m5) FROM QName(INTEGER) FROM RemoteServer(SERVER QName(s)) TYPE t)))", "/8.1.0//FROM data-source-data-type mapping", ""},
  });
}

// CREATE USER MAPPING takes options with or without ADD. For a wrapper, either LIBRARY or OPTIONS
// is enough, but a plain name with neither is a syntax error. DRDA is the exception: it stands
// alone and prints as a bare word instead of a QName.
TEST_F(UdbFixture, CreateUserMappingAndWrapper) {
  // OPTIONS before LIBRARY is accepted with a second note, the only one in this file that fills
  // both version fields, 8.1.0 and 8.1.2. The usual order, LIBRARY first, gets just the note for
  // the clause.
  RunCases(*this, {
      {"CREATE USER MAPPING FOR USER SERVER s OPTIONS (REMOTE_AUTHID 'u', ADD ACCOUNTING 'a')", "CreateUserMapping(CREATE USER MAPPING FOR USER SERVER QName(s) OPTIONS ( REMOTE_AUTHID 'u' , ADD ACCOUNTING 'a' ))", "", ""},
      {"CREATE USER MAPPING FOR joe SERVER s OPTIONS (REMOTE_PASSWORD 'secret')", "CreateUserMapping(CREATE USER MAPPING FOR QName(joe) SERVER QName(s) OPTIONS ( REMOTE_PASSWORD 'secret' ))", "", ""},
      {"CREATE WRAPPER w OPTIONS (DB2_FENCED 'N') LIBRARY 'lib'", "CreateWrapper(CREATE WRAPPER QName(w) OPTIONS ( DB2_FENCED 'N' ) LIBRARY 'lib')", "/8.1.0//OPTIONS clause|/8.1.0/8.1.2/OPTIONS clause before LIBRARY", ""},
      {"CREATE WRAPPER w LIBRARY 'lib'", "CreateWrapper(CREATE WRAPPER QName(w) LIBRARY 'lib')", "", ""},
      {"CREATE WRAPPER w LIBRARY 'lib' OPTIONS (DB2_FENCED 'N', ADD MODULE 'm')", "CreateWrapper(CREATE WRAPPER QName(w) LIBRARY 'lib' OPTIONS ( DB2_FENCED 'N' , ADD MODULE 'm' ))", "/8.1.0//OPTIONS clause", ""},
      {"CREATE WRAPPER w OPTIONS (SET EMAIL 'x')", "CreateWrapper(CREATE WRAPPER QName(w) OPTIONS ( SET EMAIL 'x' ))", "/8.1.0//OPTIONS clause", ""},
      {"CREATE WRAPPER DRDA", "CreateWrapper(CREATE WRAPPER DRDA)", "", ""},
      {"CREATE WRAPPER net8 LIBRARY 'libdb2net8.so'", "CreateWrapper(CREATE WRAPPER QName(net8) LIBRARY 'libdb2net8.so')", "", ""},
      {"CREATE WRAPPER w", "-", "", "1:Expecting: "},
  });
}

// A name directly followed by a parenthesis starts a column list and needs no TABLE in front. So
// in COMMENT ON TABLE (c IS 'a') the word TABLE is itself the table's name and draws the keyword
// note, while TABLE t is the ordinary form. The comment is a single string: a second literal, or
// no IS at all, leaves no tree.
TEST_F(UdbFixture, CommentOn) {
  // One row is given for most object sorts, because the version note depends on the sort: ALIAS
  // has none, while PUBLIC SYNONYM has one for each word. In the server option row, type, version
  // and wrapper lie flat in the statement, without the ServerType and ServerVersion nodes that
  // ALTER SERVER builds. The procedure row checks that the statement is also accepted inside a
  // BEGIN and END block.
  RunCases(*this, {
      {"COMMENT ON TABLE t IS 'x'", "CommentOn(COMMENT ON TABLE QName(t) IS ObjectComment('x'))", "", ""},
      {"COMMENT ON t (c1 IS 'a', c2 IS 'b')", "CommentOn(COMMENT ON QName(t) ( CommentOnColumnList(CommentOnColumn(QName(c1) IS ObjectComment('a')) , CommentOnColumn(QName(c2) IS ObjectComment('b'))) ))", "", ""},
      {"COMMENT ON TABLE (c IS 'a')", "CommentOn(COMMENT ON QName(TABLE) ( CommentOnColumnList(CommentOnColumn(QName(c) IS ObjectComment('a'))) ))", "", "3:The name of the identifier might conflict with a keyword"},
      {"COMMENT ON s.t.u (c IS 'a')", "CommentOn(COMMENT ON QName(s . t . u) ( CommentOnColumnList(CommentOnColumn(QName(c) IS ObjectComment('a'))) ))", "", ""},
      {"COMMENT ON PUBLIC SYNONYM s IS 'x'", "CommentOn(COMMENT ON PUBLIC SYNONYM QName(s) IS ObjectComment('x'))", "/9.7.0//PUBLIC|/9.7.0//SYNONYM", ""},
      {"COMMENT ON ALIAS a IS 'x'", "CommentOn(COMMENT ON ALIAS QName(a) IS ObjectComment('x'))", "", ""},
      {"COMMENT ON ALIAS s.a FOR SEQUENCE IS 'x'", "CommentOn(COMMENT ON ALIAS QName(s . a) FOR SEQUENCE IS ObjectComment('x'))", "", ""},
      {"COMMENT ON PACKAGE p VERSION ver IS 'x'", "CommentOn(COMMENT ON PACKAGE QName(p) RoutineVersion(VERSION ver) IS ObjectComment('x'))", "/8.1.0//VERSION", ""},
      {"COMMENT ON PACKAGE c.s.p IS 'x'", "CommentOn(COMMENT ON PACKAGE QName(c . s . p) IS ObjectComment('x'))", "", ""},
      {"COMMENT ON ROLE r IS 'x'", "CommentOn(COMMENT ON ROLE QName(r) IS ObjectComment('x'))", "/9.5.0//ROLE", ""},
      {"COMMENT ON MODULE m IS 'x'", "CommentOn(COMMENT ON MODULE QName(m) IS ObjectComment('x'))", "/9.7.0//MODULE", ""},
      {"COMMENT ON COLUMN t.c IS 'x'", "CommentOn(COMMENT ON COLUMN QName(t . c) IS ObjectComment('x'))", "", ""},
      {"COMMENT ON CONSTRAINT s.t.k IS 'x'", "CommentOn(COMMENT ON CONSTRAINT QName(s . t . k) IS ObjectComment('x'))", "", ""},
      {"COMMENT ON FUNCTION f (INTEGER, VARCHAR(10)) IS 'x'", "CommentOn(COMMENT ON FUNCTION QName(f) ( ParamDeclList(ParamDeclItem(DataType(QName(INTEGER))) , ParamDeclItem(DataType(QName(VARCHAR) ( Size(10) )))) ) IS ObjectComment('x'))", "", ""},
      {"COMMENT ON SPECIFIC PROCEDURE s.p1 IS 'x'", "CommentOn(COMMENT ON SPECIFIC PROCEDURE QName(s . p1) IS ObjectComment('x'))", "", ""},
      {"COMMENT ON FUNCTION MAPPING fm IS 'x'", "CommentOn(COMMENT ON FUNCTION MAPPING QName(fm) IS ObjectComment('x'))", "", ""},
      {"COMMENT ON DATABASE PARTITION GROUP g IS 'x'", "CommentOn(COMMENT ON DATABASE PARTITION GROUP QName(g) IS ObjectComment('x'))", "", ""},
      {"COMMENT ON SERVER OPTION node FOR SERVER s IS 'x'", "CommentOn(COMMENT ON SERVER OPTION QName(node) FOR SERVER QName(s) IS ObjectComment('x'))", "", ""},
      {"COMMENT ON SERVER OPTION dbname FOR TYPE db2/udb VERSION 9 WRAPPER drda IS 'x'", "CommentOn(COMMENT ON SERVER OPTION QName(dbname) FOR TYPE db2 / udb VERSION 9 WRAPPER QName(drda) IS ObjectComment('x'))", "", ""},
      {"COMMENT ON DISTINCT TYPE s.money IS 'x'", "CommentOn(COMMENT ON DISTINCT TYPE QName(s . money) IS ObjectComment('x'))", "", ""},
      {"COMMENT ON TYPE MAPPING tm IS 'x'", "CommentOn(COMMENT ON TYPE MAPPING QName(tm) IS ObjectComment('x'))", "", ""},
      {"COMMENT ON WRAPPER drda IS 'x'", "CommentOn(COMMENT ON WRAPPER QName(drda) IS ObjectComment('x'))", "", ""},
      {"COMMENT ON SECURITY LABEL p.l IS 'x'", "CommentOn(COMMENT ON SECURITY LABEL QName(p . l) IS ObjectComment('x'))", "/9.1.0//SECURITY LABEL", ""},
      {"COMMENT ON SECURITY LABEL COMPONENT c IS 'x'", "CommentOn(COMMENT ON SECURITY LABEL COMPONENT QName(c) IS ObjectComment('x'))", "/9.1.0//SECURITY LABEL COMPONENT", ""},
      {"COMMENT ON SECURITY POLICY p IS 'x'", "CommentOn(COMMENT ON SECURITY POLICY QName(p) IS ObjectComment('x'))", "/9.1.0//SECURITY POLICY", ""},
      {"COMMENT ON XSROBJECT s.x IS 'x'", "CommentOn(COMMENT ON XSROBJECT QName(s . x) IS ObjectComment('x'))", "/9.1.0//XSROBJECT", ""},
      {"COMMENT ON AUDIT POLICY p IS 'x'", "CommentOn(COMMENT ON AUDIT POLICY QName(p) IS ObjectComment('x'))", "/9.5.0//AUDIT POLICY", ""},
      {"COMMENT ON HISTOGRAM TEMPLATE h IS 'x'", "CommentOn(COMMENT ON HISTOGRAM TEMPLATE QName(h) IS ObjectComment('x'))", "/9.5.0//HISTOGRAM TEMPLATE", ""},
      {"COMMENT ON SERVICE CLASS sc UNDER sup IS 'x'", "CommentOn(COMMENT ON SERVICE CLASS QName(sc) UNDER QName(sup) IS ObjectComment('x'))", "/9.5.0//SERVICE CLASS", ""},
      {"COMMENT ON THRESHOLD th IS 'x'", "CommentOn(COMMENT ON THRESHOLD QName(th) IS ObjectComment('x'))", "/9.5.0//THRESHOLD", ""},
      {"COMMENT ON TRUSTED CONTEXT tc IS 'x'", "CommentOn(COMMENT ON TRUSTED CONTEXT QName(tc) IS ObjectComment('x'))", "/9.5.0//TRUSTED CONTEXT", ""},
      {"COMMENT ON VARIABLE a.b.v IS 'x'", "CommentOn(COMMENT ON VARIABLE QName(a . b . v) IS ObjectComment('x'))", "/9.5.0//VARIABLE", ""},
      {"COMMENT ON WORK ACTION SET was IS 'x'", "CommentOn(COMMENT ON WORK ACTION SET QName(was) IS ObjectComment('x'))", "/9.5.0//WORK ACTION SET", ""},
      {"COMMENT ON WORK CLASS SET wcs IS 'x'", "CommentOn(COMMENT ON WORK CLASS SET QName(wcs) IS ObjectComment('x'))", "/9.5.0//WORK CLASS SET", ""},
      {"COMMENT ON WORKLOAD w IS 'x'", "CommentOn(COMMENT ON WORKLOAD QName(w) IS ObjectComment('x'))", "/9.5.0//WORKLOAD", ""},
      {"COMMENT ON SEQUENCE s.q IS 'x'", "CommentOn(COMMENT ON SEQUENCE QName(s . q) IS ObjectComment('x'))", "/9.7.0//SEQUENCE", ""},
      {"COMMENT ON TABLESPACE ts IS 'x'", "CommentOn(COMMENT ON TABLESPACE QName(ts) IS ObjectComment('x'))", "", ""},
      {"COMMENT ON INDEX i IS 'x'", "CommentOn(COMMENT ON INDEX QName(i) IS ObjectComment('x'))", "", ""},
      {"CREATE PROCEDURE p BEGIN COMMENT ON TABLE t IS 'x'; END",
       "CreateProcedure(CREATE ProcedureBody(PROCEDURE QName(p) StmtList(Stmt(Block(BEGIN StmtList(Stmt(CommentOn(COMMENT ON TABLE QName(t) IS ObjectComment('x'))) ;) END)))))", "", ""},
      {"COMMENT ON TABLE t IS 'x' 'y'", "-", "", "1:Expecting: "},
      {"COMMENT ON TABLE t", "-", "", "1:Expecting: "},
  });
}

// The messages that point at a place: the ALTER NICKNAME error at the
// nickname's name (not at the missing clause), the partition-group warning at
// its comma, the keyword-conflict notes at the keyword.
TEST_F(UdbFixture, FederatedMessagePlaces) {
  struct Place {
    const char* input;
    // Offset of the first character covered, counted from 0 in the input.
    unsigned long offset;
    unsigned long last;  // offset of the last character covered
  };
  // In "ALTER NICKNAME s.n" the name begins at 15, after "ALTER NICKNAME " with its 15 characters,
  // and ends at 17, so the qualified name is covered as a whole. A one-character place, such as
  // the comma at 45, has equal offsets. Changing any text before the marked place shifts both
  // numbers.
  for (const Place& c : std::vector<Place>{
           {"ALTER NICKNAME n", 15, 15},
           {"ALTER NICKNAME s.n", 15, 17},
           {"ALTER DATABASE PARTITION GROUP g ADD NODE (1), DROP NODE (2)", 45, 45},
           {"COMMENT ON TABLE (c IS 'a')", 11, 15},
       }) {
    Parse(c.input);
    // A fatal check, because the lines below read message 0 and must not run without it. Exactly
    // one message is required, so a second one would fail here too.
    ASSERT_EQ(ap_chunk_MessageCount(chunk), 1u) << c.input;
    const auto* m = ap_chunk_MessageAt(chunk, 0);
    EXPECT_EQ(m->m_start.offset, c.offset) << c.input;
    EXPECT_EQ(m->m_ending.offset, c.last) << c.input;
    // The source is compared as text, not by address. It shows that the message was raised for
    // this dialect's grammar.
    EXPECT_STREQ(m->m_source.data(), "yacc Udb") << c.input;
  }
}

// Keywords that stand as names or type names take the kind the tree's
// readers look for.
TEST_F(UdbFixture, FederatedKeywordKinds) {
  struct Kind {
    const char* input;
    const char* word;
    // KeywordIdentifier is expected for the words of built-in types and their schema, Identifier_
    // for a keyword that serves as the name of an object, column or option. The printed trees show
    // only the word, so a wrong kind would go unnoticed in the tests above.
    const char* kind;
  };
  // In the row "MAPPING TO FROM INTEGER TO SERVER" the word TO occurs twice; the kind expected is
  // that of the mapping's name, not of the later clause keyword. VARYING is looked up because it
  // is the second word of a two-word type and must be converted along with the first.
  for (const Kind& c : std::vector<Kind>{
           {"CREATE TYPE MAPPING m FROM LOCAL TYPE SYSIBM.VARCHAR() TO SERVER s REMOTE TYPE VARCHAR2", "SYSIBM",
            "KeywordIdentifier"},
           {"CREATE TYPE MAPPING m FROM LOCAL TYPE SYSIBM.VARCHAR() TO SERVER s REMOTE TYPE VARCHAR2", "VARCHAR",
            "KeywordIdentifier"},
           {"CREATE TYPE MAPPING m FROM CHARACTER VARYING (5) TO SERVER s TYPE VARCHAR2", "VARYING", "KeywordIdentifier"},
           {"CREATE TYPE MAPPING TO FROM INTEGER TO SERVER s TYPE t", "TO", "Identifier_"},
           {"ALTER USER MAPPING FOR joe SERVER s OPTIONS (ADD 'v')", "ADD", "Identifier_"},
           {"ALTER NICKNAME n ALTER COLUMN FOREIGN LOCAL NAME c", "FOREIGN", "Identifier_"},
           {"ALTER DATABASE PARTITION DROP STORAGE ON '/x'", "PARTITION", "Identifier_"},
           {"COMMENT ON TABLE (c IS 'a')", "TABLE", "Identifier_"},
       }) {
    // KindOf looks into the latest parse, so each row is parsed again even where the input repeats
    // the one before.
    Parse(c.input);
    EXPECT_EQ(KindOf(c.word), c.kind) << c.input;
  }
}

// Every statement of the realistic federation and storage scripts parses
// with a tree and no message (a statement ends with the line that ends with
// ";"; comment lines stand alone).
TEST_F(UdbFixture, FederationStorageScriptsParseSilently) {
  for (const char* script : {"tests/scripts/udb_luw/valid/udb_federation_storage.sql", "bench/scripts/udb_luw/federation_storage_regions.sql"}) {
    // The lambda runs once per statement and captures the fixture through this, so each Parse
    // replaces the results of the statement before. The checks therefore have to be made inside
    // it; the call itself hands back only the number of statements.
    int parsed = ForEachScriptStatement(script, [this](const std::string& s) {
      Parse(s);
      // Compares just the first 15 characters, the length of "Chunk(StmtList(". A failed parse
      // gives "-", which is shorter; compare then uses what is there and reports a difference, so
      // the check fails without an exception.
      EXPECT_EQ(Tree().compare(0, 15, "Chunk(StmtList("), 0) << s;
      EXPECT_EQ(Messages(), "") << s;
    });
    // With no statements the lambda would never run and the test would pass without checking
    // anything. The count guards against an empty script.
    EXPECT_GT(parsed, 0) << script;
  }
}

}  // namespace
