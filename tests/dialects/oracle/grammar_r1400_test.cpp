// Rules 1400..1999 of the Oracle grammar through the deep parse: CREATE TABLE
// in its shapes, table partitioning, partition attributes, LOB storage, the
// STORAGE clause, temporary table properties and constraint states, with
// their messages, version notes and categories. (Statement entry, names,
// expressions and some table properties come from temporary stand-in rules
// until their own ranges are written.)
#include <string>

#include "dialects/oracle/ora_grammar_fixture.h"

using namespace ZK7NS;

namespace {

// Feeds Oracle DDL statements to the parser one at a time and compares three results: the node
// tree as text, the messages with their severity, and the version notes attached to the nodes.
// Parse leaves its result in the inherited chunk, and the helpers and message loops read that same
// chunk, so a check speaks for the latest Parse and has to come before the next one. A statement
// can draw an error message and still parse into a CreateTable node, which is why the Parse result
// and the messages are checked separately.
struct OraGrammar1400 : zk7test::OraGrammarFixture {
  // Hides the fixture's own Messages so that expected strings also carry the source: "yacc/1:text"
  // is source, severity and text. An empty string means that nothing was reported.
  std::string Messages() { return SourcedMessages(); }
  // Version notes of the tree, in pre-order: undocumented/supported/deprecated/text.
  std::string Notes() {
    // Stays empty when no node has a note, but also when there is no tree at all, so an expected
    // empty string proves something only next to a check that Parse succeeded.
    std::string out;
    Node* root = ap_chunk_Root(chunk);
    for (Node* n = root; n != nullptr; n = root->NextInSubtree(n, true)) {
      for (VersionDependency* d = n->GetFirstDependency(); d != nullptr; d = d->GetNext(0)) {
        // Note texts can contain a bar themselves, so the result can't be split back into notes
        // and has to be compared whole. "/9.0.1//KEEP INDEX|/9.0.1//KEEP|DROP INDEX" is two notes,
        // the second with the text "KEEP|DROP INDEX".
        if (!out.empty()) out += "|";
        // The slashes are written for empty fields too, so position gives the meaning:
        // "11.1.0///LOB keyword in DEDUPLICATE clause" fills the undocumented field, "/11.1.0//LOB
        // DEDUPLICATE" the supported one, and "/8.0.5/8.1.5/Lob Index Clause" both supported and
        // deprecated.
        out += std::string(d->m_undoc.data()) + "/" + d->m_supported.data() + "/" + d->m_deprecated.data() + "/" +
               d->m_text.data();
        if (!d->m_action.IsEmpty()) out += std::string(" [") + d->m_action.data() + "]";
      }
    }
    return out;
  }
  // Searches below the chunk root and gives null when there is no tree. Tests that go on to read
  // the node guard it with ASSERT_NE, because a failed EXPECT would carry on into the dereference.
  Node* Find(unsigned int kind) {
    Node* root = ap_chunk_Root(chunk);
    return root != nullptr ? root->FindSubChildWithID(kind) : nullptr;
  }
  // Parses one statement and returns the text of its CreateTable node's shape.
  std::string Table(const std::string& t) {
    // A fatal ASSERT can't be used in a function that returns a value, so a failed parse is
    // recorded here and the caller's comparison still runs. The tree and messages stay in the
    // chunk, so callers can ask for Messages or Notes right after this.
    EXPECT_TRUE(Parse(t)) << t << " " << Messages();
    return Shape(Find(RPN_CreateTable));
  }
};

// Compares the tree from the chunk down. Inner nodes print as a name with their children in
// parentheses and tokens print as their own text, so keywords, commas and brackets are part of the
// comparison. An optional clause that is absent leaves no node: the plain table has neither
// OnCommit nor TableOrganization.
TEST_F(OraGrammar1400, CreateTableShapes) {
  struct Case {
    const char* input;
    const char* tree;
  } cases[] = {
      {"create table tb (c1 ty)", "Chunk(StmtList(Stmt(CreateTable(create table QName(tb) ( RelationalProperties(ColumnSpec(QName(c1) DataType(QName(ty)))) )))))"},
      {"create table s.tb as select * from u",
       "Chunk(StmtList(Stmt(CreateTable(create table QName(s . tb) CreateAs(as Expr(SelectClause(select SelectListClause(SelectList(SelectItem(Expr(QName(*)))))) "
       "From(from TableRefList(TableRef(Expr(QName(u)))))))))))"},
      {"create global temporary table tb (c1 ty) on commit delete rows organization heap",
       "Chunk(StmtList(Stmt(CreateTable(create global temporary table QName(tb) ( RelationalProperties(ColumnSpec(QName(c1) DataType(QName(ty)))) ) OnCommit(on commit delete rows) TableOrganization(organization heap)))))"},
      {"create table tb of person_t object identifier system generated",
       "Chunk(StmtList(Stmt(CreateTable(create table QName(tb) of DataType(QName(person_t)) "
       "OIDClause(object identifier ObjectIsSystemGenerated(system generated))))))"},
      {"create table tb of person_t not substitutable at all levels (c1, c2) oid as x oidindex i (tablespace ts)",
       "Chunk(StmtList(Stmt(CreateTable(create table QName(tb) of DataType(QName(person_t)) TableSubstitutionClause(not substitutable at all levels) ( ObjectColumnProperties(ColumnSpec(QName(c1)) , ColumnSpec(QName(c2))) ) OIDAsClause(oid as QName(x)) OIDIndex(oidindex QName(i) ( TablespaceAttribute(tablespace QName(ts)) ))))))"},
      {"create table tb of sys.xmltype",
       "Chunk(StmtList(Stmt(CreateTable(create table QName(tb) of DataType(QName(sys . xmltype))))))"},
      {"create table tb of xmltype", "Chunk(StmtList(Stmt(CreateTable(create table QName(tb) of DataType(QName(xmltype))))))"},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(Parse(c.input)) << c.input << " " << Messages();
    EXPECT_EQ(Tree(), c.tree) << c.input;
  }
}

// A table needs a column list or a query, and the message depends on what else is there. With
// nothing after the name the longer text, which also mentions table properties, is expected. Once
// TABLESPACE or ON COMMIT is present the shorter text applies. Either a column list or AS SELECT
// silences both, also for temporary tables.
TEST_F(OraGrammar1400, MissingColumnsQueryOrProperties) {
  struct Case {
    const char* input;
    const char* messages;
  } cases[] = {
      {"create table tb", "yacc/1:Column specification list, query or table properties missing"},
      {"create table tb tablespace ts1", "yacc/1:Column specification list or query missing"},
      {"create global temporary table tb on commit preserve rows", "yacc/1:Column specification list or query missing"},
      {"create table tb (c1 ty) tablespace ts1", ""},
      {"create table tb as select * from u", ""},
      {"create global temporary table tb as select * from u", ""},
  };
  for (const Case& c : cases) {
    // The first three rows draw a severity 1 message and must still parse, since the omission is
    // reported on a finished CreateTable node and not as a syntax failure.
    EXPECT_TRUE(Parse(c.input)) << c.input;
    EXPECT_EQ(Messages(), c.messages) << c.input;
    EXPECT_NE(Find(RPN_CreateTable), nullptr) << c.input;
  }
}

// STORE IN belongs to the interval and so nests inside PartitionInterval, not beside it. Names in
// that list become TablespaceAttribute nodes without the tablespace keyword, while the partition's
// own clause keeps it. MAXVALUE comes out as an ordinary name inside an Expr.
TEST_F(OraGrammar1400, RangePartitioningWithIntervalAndAttributes) {
  EXPECT_EQ(Table("create table tb (d x) partition by range (d) interval (5) store in (ts1, ts2) "
                  "(partition p1 values less than (10) tablespace ts1 nologging, partition p2 values less than (maxvalue))"),
            "CreateTable(create table QName(tb) ( RelationalProperties(ColumnSpec(QName(d) DataType(QName(x)))) ) TablePartitioning(partition by range ( ColumnList(Column(QName(d))) ) PartitionInterval(interval ( Expr(5) ) StoreInTablespaces(store in ( TablespaceAttribute(QName(ts1)) , TablespaceAttribute(QName(ts2)) ))) ( PartitionDefinitionList(PartitionDefinition(partition QName(p1) PartitionValues(values less than ( Expr(10) )) TablespaceAttribute(tablespace QName(ts1)) LoggingClause(nologging)) , PartitionDefinition(partition QName(p2) PartitionValues(values less than ( Expr(QName(maxvalue)) )))) )))");
  EXPECT_EQ(Messages(), "");
  EXPECT_EQ(Notes(), "");
}

TEST_F(OraGrammar1400, HashPartitionsByQuantityAndKeywordNames) {
  EXPECT_EQ(Table("create table tb (k1 x) partition by hash (k1) partitions 8 store in (ts1, ts2)"),
            "CreateTable(create table QName(tb) ( RelationalProperties(ColumnSpec(QName(k1) DataType(QName(x)))) ) TablePartitioning(partition by hash ( ColumnList(Column(QName(k1))) ) PartitionsByQuantity(partitions PartitionQuantity(Expr(8)) StoreInTablespaces(store in ( TablespaceAttribute(QName(ts1)) , TablespaceAttribute(QName(ts2)) )))))");
  // The quantity 8 is the one expression in this statement, so the search can only land on it.
  Node* e = Find(RPN_Expr);
  ASSERT_NE(e, nullptr);
  ASSERT_NE(e->GetCat(), nullptr);
  EXPECT_EQ(e->GetCat()->GetName(), 212u);

  // LOB is a keyword but is accepted as a partition name. It gives a normal QName plus a severity
  // 3 message, and the second partition, with a plain name, adds no message.
  EXPECT_EQ(Table("create table tb (k1 x) partition by hash (k1) (partition lob, partition p2 tablespace ts)"),
            "CreateTable(create table QName(tb) ( RelationalProperties(ColumnSpec(QName(k1) DataType(QName(x)))) ) TablePartitioning(partition by hash ( ColumnList(Column(QName(k1))) ) ( PartitionDefinition(partition QName(lob)) , PartitionDefinition(partition QName(p2) TablespaceAttribute(tablespace QName(ts))) )))");
  EXPECT_EQ(Messages(), "yacc/3:The name of the identifier might conflict with a keyword");
  Node* q = Find(RPN_QName);
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(q->GetFirstChildNode()->GetID(), static_cast<unsigned int>(RPT_Identifier_));
}

// The partitioning method decides the note: list, reference and system partitioning have one, and
// so do list and range subpartitions, while range partitions with hash subpartitions have none.
// The row with two partitions has no comma between them and must still parse without a message.
TEST_F(OraGrammar1400, PartitioningMethodNotes) {
  struct Case {
    const char* input;
    const char* notes;
  } cases[] = {
      {"create table tb (col x) partition by list (col) (partition p1 values ('A'))", "/9.0.1//List Partitioning Clause"},
      {"create table tb (col x) partition by reference (fk_c)", "/11.1.0//Reference Partitioning Clause"},
      {"create table tb (col x) partition by system partitions 4", "/11.1.0//System Partitioning Clause"},
      {"create table tb (col x) partition by range (col) subpartition by list (col) (partition p1 values less than (1))",
       "/10.1.0//SUBPARTITION BY LIST"},
      {"create table tb (col x) partition by range (col) subpartition by range (col) subpartition template "
       "(subpartition s1 values less than (5)) (partition p1 values less than (1) partition q values less than (2))",
       "/11.1.0//SUBPARTITION BY RANGE"},
      {"create table tb (col x) partition by range (col) subpartition by hash (col) subpartitions 4 "
       "(partition p1 values less than (1))",
       ""},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(Parse(c.input)) << c.input << " " << Messages();
    EXPECT_EQ(Notes(), c.notes) << c.input << " " << Tree();
    EXPECT_EQ(Messages(), "") << c.input;
  }
  // The loop has left the tree of its last row in the chunk, so the reference case is parsed again
  // before its Constraint node is read.
  EXPECT_TRUE(Parse("create table tb (col x) partition by reference (fk_c)"));
  Node* k = Find(RPN_Constraint);
  ASSERT_NE(k, nullptr);
  ASSERT_NE(k->GetCat(), nullptr);
  EXPECT_EQ(k->GetCat()->GetName(), 39u);
}

TEST_F(OraGrammar1400, CompressionAndPhysicalAttributeNotes) {
  struct Case {
    const char* input;
    const char* notes;
  } cases[] = {
      {"create table tb (c1 ty) compress for all operations",
       "/11.1.0//FOR ALL | DIRECT_LOAD OPERATIONS|/0/11.2.0/FOR ALL | DIRECT_LOAD OPERATIONS [A new set of options is used]"},
      {"create table tb (c1 ty) compress 5", "/11.1.0//COMPRESS value"},
      {"create table tb (c1 ty) compress basic", "/11.2.0//COMPRESS BASIC"},
      {"create table tb (c1 ty) compress for oltp", "/11.2.0//COMPRESS FOR OLTP"},
      {"create table tb (c1 ty) compress for archive high", "/11.2.0//COMPRESS FOR QUERY | ARCHIVE [ LOW | HIGH ]"},
      {"create table tb (c1 ty) nocompress", ""},
      {"create table tb (c1 ty) maxtrans 255", "/0/10.1.0/MAXTRANS [Unused, the value is always 255]"},
      {"create table tb (c1 ty) filesystem_like_logging", "/11.1.0//FILESYSTEM_LIKE_LOGGING"},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(Parse(c.input)) << c.input << " " << Messages();
    EXPECT_EQ(Notes(), c.notes) << c.input << " " << Tree();
  }
}

// Whether a repeated item is an error depends on the item: INITIAL and BUFFER_POOL may not repeat,
// even with NEXT between two INITIALs, but MAXEXTENTS and OPTIMAL may. Repeating the whole STORAGE
// clause counts as one error.
TEST_F(OraGrammar1400, StorageClauseItemsAndDuplicates) {
  EXPECT_EQ(Table("create table tb (c1 ty) storage (objno 5)"),
            "CreateTable(create table QName(tb) ( RelationalProperties(ColumnSpec(QName(c1) DataType(QName(ty)))) ) PhysicalAttribute(StorageClause(storage ( StorageClauseList(Todo(objno 5)) ))))");
  EXPECT_EQ(Messages(), "yacc/2:For internal Oracle use only");

  struct Case {
    const char* input;
    int errors;
  } cases[] = {
      {"create table tb (c1 ty) storage (initial 1 next 1 initial 2)", 1},
      // Two STORAGE clauses: the deferred duplicate-clause check.
      {"create table tb (c1 ty) storage (initial 1) storage (initial 2)", 1},
      {"create table tb (c1 ty) storage (maxextents 10 maxextents unlimited)", 0},
      {"create table tb (c1 ty) storage (optimal optimal null optimal 5)", 0},
      {"create table tb (c1 ty) storage (buffer_pool keep buffer_pool recycle)", 1},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(Parse(c.input)) << c.input;
    int errors = 0;
    // Counts severity 1 alone, so warnings (2) and keyword hints (3) leave the total unchanged.
    for (unsigned int i = 0; i < ap_chunk_MessageCount(chunk); ++i)
      if (ap_chunk_MessageAt(chunk, i)->GetSeverity() == 1) ++errors;
    EXPECT_EQ(errors, c.errors) << c.input << " " << Messages();
  }
  EXPECT_TRUE(Parse("create table tb (c1 ty) storage (flash_cache keep maxsize unlimited)"));
  EXPECT_EQ(Notes(), "/11.2.0//FLASH_CACHE clause|/11.1.0//MAXSIZE clause") << Tree();
  EXPECT_NE(Tree().find("StorageClauseItem(MaxSize(maxsize Size(unlimited)))"), std::string::npos) << Tree();
}

// LOB parameters without TABLESPACE get a note that only TABLESPACE is documented; adding
// TABLESPACE removes it, whatever else is in the list. CACHE without READS has a note of its own.
// The opposing pairs CACHE/NOCACHE and ENCRYPT/DECRYPT cost one error per pair, yet both halves of
// ENCRYPT/DECRYPT still leave their notes.
TEST_F(OraGrammar1400, LobStorageOfHashPartitions) {
  struct Case {
    const char* input;
    const char* notes;
    int errors;
  } cases[] = {
      {"create table tb (k1 x) partition by hash (k1) (partition p1 lob (col) store as (storage (initial 1)))",
       "/11.1.0//MAXSIZE clause", 0},
      {"create table tb (k1 x) partition by hash (k1) (partition p1 lob (col) store as (tablespace ts storage (initial 1)))",
       "", 0},
      {"create table tb (k1 x) partition by hash (k1) (partition p1 lob (col) store as (cache nocache))",
       "///Only TABLESPACE is documented|///Omitted READS keyword", 1},
      {"create table tb (k1 x) partition by hash (k1) (partition p1 lob (col) store as (tablespace ts cache reads logging))",
       "", 0},
      {"create table tb (k1 x) partition by hash (k1) (partition p1 lob (col) store as (tablespace ts chunk 8))", "", 0},
      {"create table tb (k1 x) partition by hash (k1) (partition p1 lob (col) store as (tablespace ts encrypt decrypt))",
       "/11.1.0//LOB ENCRYPT|/11.1.0//LOB DECRYPT", 1},
      {"create table tb (k1 x) partition by hash (k1) (partition p1 lob (col) store as securefile (tablespace ts))",
       "/11.1.0//SECUREFILE", 0},
      {"create table tb (k1 x) partition by hash (k1) (partition p1 varray v store as lob)",
       "/9.2.0//LOB_segname in VARRAY ... STORE AS LOB LOB_segname", 0},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(Parse(c.input)) << c.input;
    std::string notes = Notes();
    // Selects rows by their input text: one with this storage clause and no tablespace is compared
    // with the literal below, the others with their notes field. The second row has the same
    // storage clause but names a tablespace, so it takes the else branch.
    if (std::string(c.input).find("storage (initial 1)))") != std::string::npos &&
        std::string(c.input).find("tablespace") == std::string::npos)
      EXPECT_EQ(notes, "///Only TABLESPACE is documented") << c.input << " " << Tree();
    else
      EXPECT_EQ(notes, c.notes) << c.input << " " << Tree();
    int errors = 0;
    for (unsigned int i = 0; i < ap_chunk_MessageCount(chunk); ++i)
      if (ap_chunk_MessageAt(chunk, i)->GetSeverity() == 1) ++errors;
    EXPECT_EQ(errors, c.errors) << c.input << " " << Messages();
  }
}

TEST_F(OraGrammar1400, LobIndexAndDeduplicateParameters) {
  EXPECT_TRUE(Parse("create table tb (k1 x) partition by hash (k1) (partition p1 lob (col) store as "
                    "(tablespace ts index lobidx (tablespace u) deduplicate lob validate))"));
  std::string tree = Tree();
  EXPECT_NE(tree.find("LobParameter(LobIndexClause(index QName(lobidx) ( TablespaceAttribute(tablespace QName(u)) )))"), std::string::npos) << tree;
  EXPECT_NE(tree.find("LobParameter(Deduplicate(deduplicate lob validate))"), std::string::npos) << tree;
  // DEDUPLICATE LOB VALIDATE yields three notes: the clause itself is supported from 11.1.0, while
  // the optional words LOB and VALIDATE fill the undocumented field.
  EXPECT_EQ(Notes(),
            "/8.0.5/8.1.5/Lob Index Clause [Oracle generates indexes for LOB columns]|/11.1.0//LOB DEDUPLICATE|"
            "11.1.0///LOB keyword in DEDUPLICATE clause|11.1.0///VALIDATE keyword in DEDUPLICATE clause");
  EXPECT_EQ(Messages(), "");
}

TEST_F(OraGrammar1400, TemporaryTablePropertiesAreChecksForDuplicates) {
  EXPECT_TRUE(Parse("create global temporary table tb (c1 ty) cache nocache"));
  int errors = 0;
  for (unsigned int i = 0; i < ap_chunk_MessageCount(chunk); ++i)
    if (ap_chunk_MessageAt(chunk, i)->GetSeverity() == 1) ++errors;
  // CACHE NOCACHE counts as two errors among table properties, but as one in a LOB parameter list.
  EXPECT_EQ(errors, 2) << Messages();

  // Commas between these properties are accepted and stay in the tree as tokens. MONITORING is the
  // one of the three that carries a note.
  EXPECT_TRUE(Parse("create global temporary table tb (c1 ty) rowdependencies, monitoring, enable row movement"));
  EXPECT_EQ(Messages(), "");
  EXPECT_EQ(Notes(), "/0/10.1.0/[NO]MONITORING [now automatically done]");
  EXPECT_NE(Tree().find("Rowdependencies(rowdependencies) , Monitoring(monitoring) , RowMovement(enable row movement)"),
            std::string::npos)
      << Tree();

  EXPECT_TRUE(Parse("create global temporary table tb (c1 ty) rowdependencies norowdependencies"));
  EXPECT_NE(Messages(), "");
}

// OBJECT IDENTIFIER without IS leaves a note, with IS it doesn't. On an XMLType table the same
// clauses gain notes of their own, and they come out in statement order: GLOBAL TEMPORARY, the
// type, then ON COMMIT.
TEST_F(OraGrammar1400, ObjectAndXmlTypeTableNotes) {
  struct Case {
    const char* input;
    const char* notes;
  } cases[] = {
      {"create table tb of person_t object identifier system generated", "8.1.5///IS keyword is optional"},
      {"create table tb of person_t object id is primary key", "///ID instead of IDENTIFIER"},
      {"create table tb of sys.xmltype", "/9.2.0//XMLType Table|9.2.0///SYS . XMLTYPE"},
      {"create table tb of xmltype object identifier is system generated",
       "/9.2.0//XMLType Table|/10.1.0//OID Clause in XML-table"},
      {"create global temporary table tb of xmltype on commit delete rows",
       "/10.1.0//GLOBAL TEMPORARY in XML-table|/9.2.0//XMLType Table|/10.1.0//ON COMMIT DELETE|PRESERVE ROWS in XML-table"},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(Parse(c.input)) << c.input << " " << Messages();
    EXPECT_EQ(Notes(), c.notes) << c.input << " " << Tree();
  }
}

// KEEP INDEX sits beside UsingIndex as IndexDisposition, while COMPRESS and REVERSE nest inside
// it.
TEST_F(OraGrammar1400, ConstraintStateUsingIndexNotes) {
  EXPECT_EQ(Table("create table tb (c1 ty) enable novalidate constraint cn using index compress reverse keep index"),
            "CreateTable(create table QName(tb) ( RelationalProperties(ColumnSpec(QName(c1) DataType(QName(ty)))) ) EnableConstraint(Enable(enable) "
            "Validate(novalidate) Constraint(constraint QName(cn)) UsingIndex(using index CompressionClause(compress) Reverse(reverse)) "
            "IndexDisposition(keep index)))");
  EXPECT_EQ(Notes(), "/10.1.0//[NO]COMPRESS|/10.1.0//REVERSE|/9.0.1//KEEP INDEX|/9.0.1//KEEP|DROP INDEX");
  Node* k = Find(RPN_Constraint);
  ASSERT_NE(k, nullptr);
  ASSERT_NE(k->GetCat(), nullptr);
  // The category shows how the constraint was given: 34 for a name after CONSTRAINT, 37 below for
  // PRIMARY KEY, and 39 in the reference partitioning test.
  EXPECT_EQ(k->GetCat()->GetName(), 34u);

  EXPECT_TRUE(Parse("create table tb (c1 ty) disable constraints cn"));
  EXPECT_EQ(Notes(), "///CONSTRAINTS");
  EXPECT_TRUE(Parse("create table tb (c1 ty) enable primary key"));
  ASSERT_NE(Find(RPN_Constraint), nullptr);
  EXPECT_EQ(Find(RPN_Constraint)->GetCat()->GetName(), 37u);
}

TEST_F(OraGrammar1400, FlashbackArchiveNamedByKeyword) {
  EXPECT_EQ(Table("create table tb (c1 ty) flashback archive lob"),
            "CreateTable(create table QName(tb) ( RelationalProperties(ColumnSpec(QName(c1) DataType(QName(ty)))) ) FlashbackArchive(flashback archive QName(lob)))");
  EXPECT_EQ(Messages(), "yacc/3:The name of the identifier might conflict with a keyword");
  EXPECT_EQ(Table("create table tb (c1 ty) no flashback archive"),
            "CreateTable(create table QName(tb) ( RelationalProperties(ColumnSpec(QName(c1) DataType(QName(ty)))) ) FlashbackArchive(no flashback archive))");
  EXPECT_EQ(Messages(), "");
}

// A quoted XMLTYPE is still treated as the XML type, with or without the SYS prefix, and gets the
// same notes as the unquoted form. The quotes stay in the tree text.
TEST_F(OraGrammar1400, QuotedXmlTypeNames) {
  struct Case {
    const char* input;
    const char* tree;
    const char* notes;
  } cases[] = {
      {"create table tb of \"XMLTYPE\"", "CreateTable(create table QName(tb) of DataType(QName(\"XMLTYPE\")))",
       "/9.2.0//XMLType Table"},
      {"create table tb of sys.\"XMLTYPE\"", "CreateTable(create table QName(tb) of DataType(QName(sys . \"XMLTYPE\")))",
       "/9.2.0//XMLType Table|9.2.0///SYS . XMLTYPE"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Table(c.input), c.tree) << c.input;
    EXPECT_EQ(Notes(), c.notes) << c.input;
    EXPECT_EQ(Messages(), "") << c.input;
  }
}

// ENCRYPT and EXTENTS count as the same item for the duplicate check, so together they cost one
// error although the words differ. The message text is searched and not compared whole, because it
// holds that error as well as the internal-use warning.
TEST_F(OraGrammar1400, InternalStorageItemsWarnAndShareTheEncryptSlot) {
  EXPECT_TRUE(Parse("create table tb (c1 ty) storage (encrypt extents (file 1 block 2))"));
  std::string m = Messages();
  EXPECT_NE(m.find("yacc/2:For internal Oracle use only"), std::string::npos) << m;
  int errors = 0;
  for (unsigned int i = 0; i < ap_chunk_MessageCount(chunk); ++i)
    if (ap_chunk_MessageAt(chunk, i)->GetSeverity() == 1) ++errors;
  EXPECT_EQ(errors, 1) << m;
  EXPECT_NE(Tree().find("StorageClauseList(StorageClauseItem(encrypt) Todo(extents ( file 1 block 2 )))"),
            std::string::npos)
      << Tree();
}

}  // namespace
