// Rules 2000..2599 of the Oracle grammar through the deep parse: CREATE
// DATABASE, database links, CREATE CONTROLFILE, tablespaces, users, profiles,
// materialized views and their logs, clusters, flashback archives, indexes,
// index types, dimensions, synonyms, sequences, editions and roles. (Names,
// expressions and some clauses come from temporary stand-in rules until their
// own ranges are written.)
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "dialects/oracle/ora_parser.h"
#include "model/categories.h"
#include "model/kind_names.h"
#include "model/kind_names_enum.h"
#include "model/message.h"
#include "model/node.h"
#include "model/token.h"
#include "model/version_dep.h"
#include "parser/anyparser_chunk.h"
#include "parser/anyparser_chunk_fixture.h"
#include "dialects/oracle/ora_grammar_fixture.h"

using namespace ZK7NS;

namespace {

// Runs tables of Oracle CREATE statements through the parser and compares the statement tree, the
// messages and the version notes for each row. RUN hands a table to RunCases, which parses a row
// into the inherited chunk and then reads it back through Stmt, Messages and Notes. A few tests
// parse one more statement afterwards to inspect node kinds or categories that the text form
// doesn't show. They have to parse again because the chunk holds the last row by then.
struct OraGrammar2000 : zk7test::OraGrammarFixture {
  // Version notes in pre-order as undocumented/supported/deprecated/hint/text[holder].
  std::string Notes() {
    std::string out;
    Node* root = ap_chunk_Root(chunk);
    for (Node* n = root; n != nullptr; n = root->NextInSubtree(n, true)) {
      for (VersionDependency* d = n->GetFirstDependency(); d != nullptr; d = d->GetNext(0)) {
        if (!out.empty()) out += "|";
        // Names the node that holds the note, since the same text can sit on different nodes. A
        // childless node with a kind below 40001 is shown by its own text, as in "[temporary]" or
        // "[2]"; the rest are shown by kind name without the RPN_ prefix, as in
        // "[CreateDatabase]".
        std::string holder = n->GetChildCount() == 0 && n->GetID() < 40001 ? Shape(n) : RpNameOfKind(n->GetID());
        if (holder.rfind("RPN_", 0) == 0) holder = holder.substr(4);
        // The hint has a field of its own before the text, so a note without versions and hint
        // starts with four slashes, as in "////WITH ORDER BY[OrderByClause]". With a hint it reads
        // "/0/10.1.0/Use temporary tablespaces containing tempfiles/TEMPORARY[temporary]":
        // nothing, 0, 10.1.0, the hint, the text, the holder.
        out += std::string(d->m_undoc.data()) + "/" + d->m_supported.data() + "/" + d->m_deprecated.data() + "/" +
               d->m_action.data() + "/" + d->m_text.data() + "[" + holder + "]";
      }
    }
    return out;
  }
  // The statement node under the chunk's statement list.
  std::string Stmt() {
    std::string t = Tree();
    const std::string head = "Chunk(StmtList(";
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test. A tree of another form is returned whole, so a failed comparison shows what was really
    // built.
    if (t.rfind(head, 0) != 0) return t;
    // Drops the 15 characters of the head and the two parentheses that close StmtList and Chunk.
    // "Chunk(StmtList(Stmt(CreateRole(...))))" becomes "Stmt(CreateRole(...))".
    return t.substr(head.size(), t.size() - head.size() - 2);
  }
  // The category value of the first node of `kind` in pre-order (0 if none).
  unsigned int CatOfFirst(unsigned int kind, unsigned int skip = 0) {
    Node* root = ap_chunk_Root(chunk);
    for (Node* n = root; n != nullptr; n = root->NextInSubtree(n, true))
      if (n->GetID() == kind && skip-- == 0) return n->GetCat() != nullptr ? n->GetCat()->GetValue() : 0;
    return 0;
  }
};

// Holds bare pointers, so a string built at run time must outlive the RUN call that uses it.
struct Case {
  const char* input;
  const char* tree;      // the statement node, or "" to skip the check
  const char* messages;  // severity:text, '|' separated
  const char* notes;     // undocumented/supported/deprecated/hint/text[holder], '|' separated
};

// EXPECT lets the loop go on after a mismatch, so one bad row doesn't hide the later ones, and the
// input is printed to tell them apart. An empty tree means "don't check", but empty messages or
// notes are compared and mean that there must be none.
void RunCases(OraGrammar2000& g, const Case* begin, const Case* end) {
  for (const Case* c = begin; c != end; ++c) {
    EXPECT_TRUE(g.Parse(c->input)) << c->input;
    if (*c->tree != '\0') EXPECT_EQ(g.Stmt(), c->tree) << c->input;
    EXPECT_EQ(g.Messages(), c->messages) << c->input;
    EXPECT_EQ(g.Notes(), c->notes) << c->input;
  }
}

// Works only inside a test body of this fixture, because it passes *this. The argument must be a
// real array, since std::begin and std::end take its length from the type.
#define RUN(cases) RunCases(*this, std::begin(cases), std::end(cases))

// The duplicate message points at the first occurrence: in "create database d maxlogfiles 5
// maxlogfiles 6" the first MAXLOGFILES starts after 18 characters, hence offset 18 and column 19.
// BIGFILE has a note before UNDO TABLESPACE but none before DEFAULT TEMPORARY TABLESPACE. A note
// on the statement node comes before one on a token inside it, because a parent is visited before
// its children.
TEST_F(OraGrammar2000, CreateDatabaseOptionsAndTheirDuplicateChecks) {
  const Case cases[] = {
      {"create database", "Stmt(CreateDatabase(create database))", "", ""},
      // A keyword as the database name: an information message, and an identifier.
      {"create database undo maxlogfiles 5", "Stmt(CreateDatabase(create database QName(undo) DbLogging(maxlogfiles 5)))",
       "3:The name of the identifier might conflict with a keyword", ""},
      {"create database d maxlogfiles 5 maxlogfiles 6", "",
       "1:duplicate or conflicting clause, which is (already) specified on line 1, col 19, offset 18", ""},
      // SYS and SYSTEM are different members, as are ARCHIVELOG/NOARCHIVELOG; DATAFILE may repeat.
      {"create database d user sys identified by pw user system identified by pw2 archivelog noarchivelog datafile 'a' "
       "datafile 'b'",
       "Stmt(CreateDatabase(create database QName(d) DbUser(user QName(sys) identified by pw) DbUser(user QName(system) identified by pw2) DbLogging(archivelog) DbLogging(noarchivelog) datafile 'a' datafile 'b'))",
       "",
       "/9.2.0///USER SYS|SYSTEM IDENTIFIED BY[DbUser]|/9.2.0///USER SYS|SYSTEM IDENTIFIED BY[DbUser]"},
      {"create database d default temporary tablespace ts extent management local autoallocate",
       "Stmt(CreateDatabase(create database QName(d) default temporary tablespace QName(ts) extent management local autoallocate))", "",
       "/9.0.1///DEFAULT TEMPORARY TABLESPACE Clause[CreateDatabase]|/10.1.0///AUTOALLOCATE[autoallocate]"},
      {"create database d bigfile default temporary tablespace ts extent management dictionary", "", "",
       "/9.0.1///DEFAULT TEMPORARY TABLESPACE Clause[CreateDatabase]|/10.1.0///DICTIONARY[dictionary]"},
      {"create database d set standby database protected set time_zone = 'x' undo tablespace un", "", "",
       "/9.0.1/9.2.0//SET STANDBY DATABASE [UN]PROTECTED[CreateDatabase]|/9.0.1///SET TIME_ZONE = string[CreateDatabase]|"
       "/9.0.1///UNDO TABLESPACE Clause[CreateDatabase]"},
      {"create database d bigfile undo tablespace un", "", "",
       "/9.0.1///UNDO TABLESPACE Clause[CreateDatabase]|/10.1.0///BIGFILE|SMALLFILE[bigfile]"},
      {"create database d extent management local sysaux datafile 'a'", "", "",
       "/9.0.1///EXTENT MANAGEMENT LOCAL[CreateDatabase]|/10.1.0///SYSAUX  DATAFILE ...[CreateDatabase]"},
  };
  RUN(cases);
}

// The link name is wrapped in DbLink and DbLinkGlobalName inside its QName, unlike the user names
// beside it. AUTHENTICATED BY has a note with text but no version. In CREATE CONTROLFILE the
// database name is a plain token with no QName around it, and both MAXLOGFILES values stay in the
// tree.
TEST_F(OraGrammar2000, DatabaseLinksAndControlfiles) {
  const Case cases[] = {
      {"create database link l connect to current_user using 'x'",
       "Stmt(CreateDatabaseLink(create database link QName(DbLink(DbLinkGlobalName(l))) DblinkConnection(connect to DBLinkConnectName(QName(current_user))) using 'x'))",
       "", ""},
      {"create database link l connect to current_user authenticated by u identified by pw using 'x'",
       "Stmt(CreateDatabaseLink(create database link QName(DbLink(DbLinkGlobalName(l))) DblinkConnection(connect to DBLinkConnectName(QName(current_user))) DblinkAuthentication(authenticated by QName(u) identified by DBLinkPassword(QName(pw))) using 'x'))",
       "", "////AUTHENTICATED BY user IDENTIFIED BY password[DblinkAuthentication]"},
      {"create shared public database link l connect to u identified by pw",
       "Stmt(CreateDatabaseLink(create shared public database link QName(DbLink(DbLinkGlobalName(l))) DblinkConnection(connect to DBLinkConnectName(QName(u)) identified by DBLinkPassword(QName(pw)))))",
       "", ""},
      // No options: no child for them; CREATE CONTROLFILE never reports duplicates.
      {"create controlfile reuse database db", "Stmt(CreateControlfile(create controlfile reuse database db))", "", ""},
      {"create controlfile set database db resetlogs maxlogfiles 2 maxlogfiles 3 force logging character set al32",
       "Stmt(CreateControlfile(create controlfile set database db resetlogs maxlogfiles 2 maxlogfiles 3 force logging "
       "character set al32))",
       "", "/9.2.0///FORCE LOGGING[CreateControlfile]"},
  };
  RUN(cases);
  // CURRENT_USER becomes a keyword identifier.
  ASSERT_TRUE(Parse("create database link l connect to current_user"));
  Node* root = ap_chunk_Root(chunk);
  unsigned int kind = 0;
  // The link name is a QName too, so the parent decides: QName(DbLink(...)) hangs directly under
  // CreateDatabaseLink and is passed over, and the name under DBLinkConnectName is taken. The text
  // form prints current_user the same way for either token kind, so the kind has to be read from
  // the node.
  for (Node* n = root; n != nullptr; n = root->NextInSubtree(n, true))
    if (n->GetID() == RPN_QName && n->GetFirstChildNode() != nullptr && n->GetParent() != nullptr &&
        n->GetParent()->GetID() == RPN_DBLinkConnectName)
      kind = n->GetFirstChildNode()->GetID();
  EXPECT_EQ(kind, static_cast<unsigned int>(RPT_KeywordIdentifier));
}

// Positions again name the earlier option. "create tablespace ts " is 21 characters long, so
// ONLINE is at offset 21 and, after "permanent ", LOGGING is at offset 31; it is LOGGING that
// clashes with FORCE LOGGING. Some notes depend on the kind of tablespace: ONLINE has one for an
// UNDO tablespace and none for a plain one. CREATE PROFILE accepts a repeated limit without a
// message.
TEST_F(OraGrammar2000, TablespacesUsersParameterFilesAndProfiles) {
  const Case cases[] = {
      {"create tablespace ts", "Stmt(CreateTablespace(create tablespace QName(ts)))", "", ""},
      {"create tablespace ts default", "Stmt(CreateTablespace(create tablespace QName(ts) Todo(default)))",
       "1:Expected COMPRESSION or STORAGE clause after DEFAULT", ""},
      {"create tablespace ts default compress", "", "", "/9.2.0///[NO]COMPRESS[CompressionClause]"},
      {"create tablespace ts online offline", "Stmt(CreateTablespace(create tablespace QName(ts) Todo(online offline)))",
       "1:using offline together with online on line 1, col 22, offset 21 is not allowed", ""},
      {"create tablespace ts temporary", "", "",
       "/0/10.1.0/Use temporary tablespaces containing tempfiles/TEMPORARY[temporary]"},
      {"create tablespace ts permanent logging force logging", "",
       "1:duplicate or conflicting clause, which is (already) specified on line 1, col 32, offset 31",
       "/9.2.0///FORCE LOGGING[Todo]|/10.1.0///PERMANENT[permanent]"},
      {"create undo tablespace u retention guarantee online",
       "Stmt(CreateTablespace(create undo tablespace QName(u) Todo(retention guarantee online)))", "",
       "/9.0.1///UNDO TABLESPACE Clause[CreateTablespace]|/10.1.0///RETENTION GUARANTEE|NOGUARANTEE[Todo]|"
       "////ONLINE for an UNDO tablespace[online]"},
      {"create temporary tablespace tt tablespace group grp flashback on blocksize 8",
       "Stmt(CreateTablespace(create temporary tablespace QName(tt) Todo(tablespace group QName(grp) flashback on blocksize SemanticInteger(8))))",
       "",
       "/10.1.0///FLASHBACK ON|OFF[Todo]|////FLASHBACK ON|OFF for a TEMPORARY tablespace[Todo]|"
       "/9.0.1///BLOCKSIZE integer [K][Todo]|////BLOCKSIZE for a TEMPORARY tablespace[Todo]"},
      {"create user u identified by values 'abc'",
       "Stmt(CreateUser(create user QName(u) UserAuthentication(IdentifiedLocally(identified by values HashValues(Expr('abc'))))))", "",
       "////VALUES string[IdentifiedLocally]"},
      {"create user u identified by pw default role none",
       "Stmt(CreateUser(create user QName(u) UserAuthentication(IdentifiedLocally(identified by UserPassword(QName(pw)))) UserRole(default role QName(none))))",
       "", ""},
      {"create user u identified externally as 'x' quota unlimited on ts account lock password expire",
       "Stmt(CreateUser(create user QName(u) UserAuthentication(IdentifiedExternally(identified externally as Expr('x'))) UsertablespaceQuota(quota Size(unlimited) on QName(ts)) UserAccount(account lock) UserPasswordExpiration(password expire)))",
       "", ""},
      {"create pfile from memory", "Stmt(CreatePfile(create pfile from memory))", "", "/11.1.0///MEMORY[memory]"},
      {"create pfile from spfile", "Stmt(CreatePfile(create pfile from spfile))", "", "/9.0.1///CREATE PFILE[CreatePfile]"},
      {"create spfile = 'f' from pfile", "Stmt(CreateSpfile(create spfile = Expr('f') from pfile))", "",
       "/9.0.1///CREATE SPFILE Statement[CreateSpfile]"},
      {"create profile pr limit sessions_per_user 2 sessions_per_user 3 password_verify_function null",
       "Stmt(CreateProfile(create profile QName(pr) limit sessions_per_user 2 sessions_per_user 3 password_verify_function null))",
       "", ""},
  };
  RUN(cases);
}

// The options after WITH start at offset 39, so the error for the second ROWID names the first
// one. The note for a flashback archive sits on the Stmt node and not on CreateFlashbackArchive,
// as its holder shows.
TEST_F(OraGrammar2000, MaterializedViewLogsAndFlashbackArchives) {
  const Case cases[] = {
      {"create materialized view log on x with commit scn, object id",
       "Stmt(CreateMaterializedViewLog(create materialized view log on QName(x) MVLogOptions(with "
       "MVLogCommitScn(commit scn) , MVLogOid(object id))))",
       "", "/11.2.0///COMMIT SCN[MVLogOptions]|/9.0.1///OBJECT ID[MVLogOptions]"},
      {"create materialized view log on x with rowid, rowid", "",
       "1:duplicate or conflicting clause, which is (already) specified on line 1, col 40, offset 39", ""},
      {"create flashback archive default fa tablespace ts retention 1 year",
       "Stmt(CreateFlashbackArchive(create flashback archive default QName(fa) tablespace QName(ts) FlashbackArchiveRetention(retention 1 year)))",
       "",
       "/11.1.0///CREATE FLASHBACK ARCHIVE[Stmt]"},
  };
  RUN(cases);
}

// COMPRESS changes its note with its argument: bare, the note is for 9.2.0 and held by
// CompressionClause; with a number, it is for 11.1.0 and held by the number itself. SORT has a
// note and NOSORT none. XDB as an index type name draws the keyword message, which CTX doesn't.
TEST_F(OraGrammar2000, IndexesAndIndexTypes) {
  const std::string on = "IndexOn(on QName(x) ( IndexItemList(IndexItem(Expr(QName(c1)))) ))";
  // Kept in a named string because the rows store only the pointer from c_str(); with a temporary
  // it would dangle before RUN reads it.
  const std::string s_compress = "Stmt(CreateIndex(create index QName(ix) " + on + " CompressionClause(compress)))";
  const std::string s_xdb = "Stmt(CreateIndex(create index QName(ix) " + on + " UsingIndexType(indextype is QName(xdb))))";
  const Case cases[] = {
      {"create unique index ix on x (c1 desc, c2)",
       "Stmt(CreateIndex(create unique index QName(ix) IndexOn(on QName(x) ( IndexItemList(IndexItem(Expr(QName(c1)) desc) , IndexItem(Expr(QName(c2)))) ))))",
       "", ""},
      {"create index ix on x (c1) compress", s_compress.c_str(), "", "/9.2.0///COMPRESS without integer[CompressionClause]"},
      {"create index ix on x (c1) compress 2", "", "", "/11.1.0///COMPRESS value[2]"},
      {"create index ix on x (c1) nosort", "", "", ""},
      {"create index ix on x (c1) sort", "", "", "/10.1.0///SORT[sort]"},
      {"create index ix on x (c1) online online", "",
       "1:duplicate or conflicting clause, which is (already) specified on line 1, col 27, offset 26", ""},
      // Attributes before and after the partitioning form separate groups.
      {"create index ix on x (c1) online local online", "", "", ""},
      {"create bitmap index ix on x1 (x2.c1) from x1, x2 where c1 = c2",
       "Stmt(CreateIndex(create bitmap index QName(ix) IndexOn(on QName(x1) ( IndexItemList(IndexItem(Expr(QName(x2 . c1)))) ) From(from TableRefList(TableRef(Expr(QName(x1))) , TableRef(Expr(QName(x2))))) Where(where Expr(Expr(QName(c1)) = Expr(QName(c2)))))))",
       "", "/9.0.1///CREATE INDEX ... ON Bitmap Join Index[IndexOn]"},
      {"create index ix on x (c1) indextype is xdb", s_xdb.c_str(),
       "3:The name of the identifier might conflict with a keyword", ""},
      {"create index ix on x (c1) indextype is ctx online filter by c1 order by c2 desc parameters ('s') unusable", "", "",
       "/11.1.0///FILTER BY  clause[FilterByClause]|/11.1.0///ORDER BY  clause[OrderByClause]|/11.1.0///UNUSABLE[Usable]"},
      {"create index ix on x (c1) local (partition p1 unusable, partition p2)", "", "", "/11.1.0///UNUSABLE[Usable]"},
      {"create index ix on cluster cl unusable",
       "Stmt(CreateIndex(create index QName(ix) IndexOn(on cluster QName(cl)) Usable(unusable)))", "",
       "/11.1.0///UNUSABLE[Usable]"},
  };
  RUN(cases);
  // The bitmap join item and the joined tables carry their expression categories.
  ASSERT_TRUE(Parse("create bitmap index ix on x1 (x2.c1) from x1, x2 where c1 = c2"));
  // In pre-order the first Expr is the index item x2.c1, and the second is the table x1 in the
  // FROM list. The mask keeps the low 12 bits, so whatever else the category value holds is left
  // out of the comparison.
  EXPECT_EQ(CatOfFirst(RPN_Expr) & 0xfffu, 204u);
  EXPECT_EQ(CatOfFirst(RPN_Expr, 1) & 0xfffu, 203u);
}

// A repeated CACHE in a sequence is no error, and both values stay in the tree. ATTRIBUTE has a
// note only in the form that repeats LEVEL before DETERMINES. PUBLIC gets its own node in CREATE
// SYNONYM, but is a bare token for database links and rollback segments.
TEST_F(OraGrammar2000, DimensionsSynonymsSequencesEditionsAndRoles) {
  const Case cases[] = {
      {"create dimension dm level la is x.ca level lb is x.cb hierarchy h (la child of lb)",
       "Stmt(CreateDimension(create dimension QName(dm) Levels(Level(level QName(la) is DimensionColumnList(DimensionColumn(QName(x . ca)))) Level(level QName(lb) is DimensionColumnList(DimensionColumn(QName(x . cb))))) DimensionHierarchy(hierarchy QName(h) ( ChildLevel(QName(la) ChildOf(child of QName(lb))) ))))",
       "", ""},
      {"create dimension dm level la is (x.ca, x.cb) skip when null hierarchy h (la child of lb join key x.ca references "
       "lb)",
       "Stmt(CreateDimension(create dimension QName(dm) Levels(Level(level QName(la) is ( DimensionColumnList(DimensionColumn(QName(x . ca)) , DimensionColumn(QName(x . cb))) ) skip when null)) DimensionHierarchy(hierarchy QName(h) ( ChildLevel(QName(la) ChildOf(child of QName(lb))) DimensionJoinKey(join key DimensionColumnList(DimensionColumn(QName(x . ca))) JoinKeyReferences(references QName(lb))) ))))",
       "", "/10.2.0///SKIP WHEN NULL clause[Level]"},
      {"create dimension dm level la is x.ca attribute att determines x.cc", "", "", ""},
      {"create dimension dm level la is x.ca attribute att level la determines x.cc", "", "",
       "/10.1.0///Extended Attribute Clause[DimensionAttribute]"},
      {"create public synonym syn for s.x@lnk",
       "Stmt(CreateSynonym(create Public(public) synonym QName(syn) SynonymFor(for QName(s . x DbLink(@ DbLinkGlobalName(lnk))))))", "", ""},
      {"create or replace synonym s.syn for y",
       "Stmt(CreateSynonym(create or replace synonym QName(s . syn) SynonymFor(for QName(y))))", "", ""},
      {"create sequence s", "Stmt(CreateSequence(create sequence QName(s)))", "", ""},
      {"create sequence s increment by -1 nocache",
       "Stmt(CreateSequence(create sequence QName(s) Sequence(IncrementBy(increment by Expr(- Expr(1))) Cache(nocache))))",
       "", ""},
      {"create sequence s cache 20 cache 30",
       "Stmt(CreateSequence(create sequence QName(s) Sequence(Cache(cache Expr(20)) Cache(cache Expr(30)))))", "", ""},
      {"create sequence s start with +5 maxvalue 10 nominvalue cycle noorder",
       "Stmt(CreateSequence(create sequence QName(s) Sequence(StartWith(start with Expr(+ Expr(5))) Maxvalue(maxvalue "
       "Expr(10)) Minvalue(nominvalue) Cycle(cycle) Order(noorder))))",
       "", ""},
      {"create public rollback segment rs tablespace ts optimal to 5",
       "Stmt(CreateRollbackSegment(create public rollback segment QName(rs) TablespaceAttribute(tablespace QName(ts)) optimal to SemanticInteger(5)))", "",
       ""},
      {"create edition ed as child of fd", "Stmt(CreateEdition(create edition QName(ed) AsChildOf(as child of QName(fd))))", "",
       "/11.2.0///CREATE EDITION[CreateEdition]"},
      {"create role r not identified", "Stmt(CreateRole(create role QName(r) not identified))", "", ""},
  };
  RUN(cases);
  // A signed number: the sign's category on the outer expression, the literal's own below it.
  ASSERT_TRUE(Parse("create sequence s increment by -1"));
  // The tree is Expr(- Expr(1)), so the outer node comes first and skipping one match reaches the
  // literal.
  EXPECT_EQ(CatOfFirst(RPN_Expr) & 0xfffu, 171u);
  // Compared without a mask, so the high bit 0x1000000 must be set on the literal as well.
  EXPECT_EQ(CatOfFirst(RPN_Expr, 1), 0x1000000u | 212u);
}

// Two column lists after WITH count as duplicates, and offset 39 is the opening parenthesis of the
// first. One statement can yield the same note text more than once, with different versions or
// holders, and the repeats are not merged. STORE IN alone after LOCAL has no note, but a partition
// list after it adds one.
TEST_F(OraGrammar2000, ClustersIndexTypesAndLocalStoreIn) {
  const Case cases[] = {
      {"create cluster cl (c1 number sort, c2 int) size 10 hashkeys 5 hash is c1 single table index",
       "Stmt(CreateCluster(create cluster QName(cl) ( ColumnSpec(QName(c1) DataType(QName(number)) ColumnSort(sort)) , ColumnSpec(QName(c2) DataType(QName(int))) ) size SizeClause(SemanticInteger(10)) Todo(hashkeys 5) Todo(hash is Expr(QName(c1))) single table index))",
       "", "/10.1.0///SORT[sort]"},
      {"create materialized view log on x with (c1), (c2)", "",
       "1:duplicate or conflicting clause, which is (already) specified on line 1, col 40, offset 39", ""},
      // The column list of OBJECT ID carries no mark.
      {"create materialized view log on x with object id (c1), (c2)", "", "", "/9.0.1///OBJECT ID[MVLogOptions]"},
      {"create indextype it for op1(number) using imp with rebuild online with order by c1",
       "Stmt(CreateIndextype(create indextype QName(it) for QName(op1) ( DataType(QName(number)) ) using QName(imp) with rebuild online Todo(with OrderByClause(order by OrderByList(OrderByItem(Expr(QName(c1))))))))",
       "",
       "////WITH REBUILD ONLINE[CreateIndextype]|////Array DML Clause[CreateIndextype]|////Array DML Clause[Todo]|"
       "////WITH ORDER BY[OrderByClause]"},
      {"create indextype it for op1(number) using imp array dml (t1, t2) with system managed storage tables", "", "",
       "/10.1.0///Array DML Clause[CreateIndextype]|/11.1.0///WITH SYSTEM/USER MANAGED STORAGE TABLES[CreateIndextype]|"
       "////Array DML Clause[CreateIndextype]"},
      {"create index ix on x (c1) local store in (ts1)", "", "", ""},
      {"create index ix on x (c1) local store in (ts1) (partition p1, partition p2)", "", "",
       "////Undefined composite partition properties[LocalPartitionIndexClause]"},
  };
  RUN(cases);
}

}  // namespace
