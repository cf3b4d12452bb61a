// Rules 1000..1399 of the Oracle grammar through the deep parse: column
// definitions with their checks, column encryption, table organization and
// table properties, column storage properties (LOB, VARRAY, nested table,
// XMLType), partition storage lists and external tables with their access
// parameters. (CREATE TABLE itself, names, data types and the clauses of
// other ranges come from temporary stand-in rules until they are written.)
#include <string>

#include "dialects/oracle/ora_grammar_fixture.h"

using namespace ZK7NS;

namespace {

// Each test runs one or more CREATE TABLE statements through Parse and then compares text
// renderings of the result: the tree shape, the messages, the version notes, the expression
// categories and the number of registered check events. The helpers read the chunk of the latest
// parse, so Parse has to come first, and a second Parse in the same test replaces what they
// report. Find, Notes, NoteSpan and Cats share one pre-order walk, so their results follow that
// order and a lookup by kind stops at the first match.
struct OraGrammar1000 : zk7test::OraGrammarFixture {
  // Belongs to the latest Parse alone; it is overwritten by each call, not summed over a test.
  unsigned long events = 0;

  // Parses and counts the check events the parse registered.
  bool Parse(const std::string& t) {
    // The reading before the parse is subtracted from the one after it, so a test that parses
    // several statements still gets a separate count for each one.
    unsigned long before = EventsRegistered();
    bool ok = OraGrammarFixture::Parse(t);
    events = EventsRegistered() - before;
    return ok;
  }
  // Gives the kind names used in the expected strings: RPN_Expr becomes Expr. A name without the
  // prefix comes back unchanged.
  static std::string KindName(unsigned int k) {
    std::string s = RpNameOfKind(k);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test,
    // and the 4 characters dropped are exactly "RPN_".
    if (s.rfind("RPN_", 0) == 0) s = s.substr(4);
    return s;
  }
  // The string is built from pointer and length, so it stops at the end of the token and not at
  // the end of the input. A null token gives "?".
  static std::string TokenText(const Token* t) {
    return t != nullptr ? std::string(t->GetTextPtr(), t->GetTextLength()) : "?";
  }
  Node* Root() { return ap_chunk_Root(chunk); }
  // The first node of `kind` in pre-order, or null.
  Node* Find(unsigned int kind) {
    Node* root = Root();
    // The walk is always asked from the root, with the current node as the argument, which keeps
    // it inside the tree. With a null root the loop does not run and the result is null.
    for (Node* n = root; n != nullptr; n = root->NextInSubtree(n, true))
      if (n->GetID() == kind) return n;
    return nullptr;
  }
  // The shape of the first node of `kind` ("-" when there is none).
  std::string Sub(unsigned int kind) { return Shape(Find(kind)); }
  // Each message is rendered as its source, a slash, a number, a colon and its text, as in
  // "yacc/1:Missing option". An empty string means that nothing was reported.
  std::string Messages() { return SourcedMessages(); }
  // Duplicate-clause errors among the messages; `others` gets the rest but
  // the deferred checks' findings.
  unsigned int Duplicates(unsigned int* others = nullptr) {
    unsigned int dup = 0, rest = 0;
    for (unsigned int i = 0; i < ap_chunk_MessageCount(chunk); ++i) {
      Message* m = ap_chunk_MessageAt(chunk, i);
      // Both conditions must hold for a duplicate. A message from a "USeq" source with another
      // severity falls through to the next branch and is counted in `rest`, so it would show up in
      // `others`.
      if (std::string(m->m_source.data()).rfind("USeq", 0) == 0 && m->GetSeverity() == 1)
        ++dup;
      else if (std::string(m->m_source.data()) != "AST (ACE)")
        ++rest;
    }
    // `others` is written only when the caller passes a pointer; callers that want just the
    // duplicate count can omit it.
    if (others != nullptr) *others = rest;
    return dup;
  }
  // Version notes of the tree in pre-order, as
  // "undocumented/supported/deprecated/hint/text".
  std::string Notes() {
    // Notes are joined with "|", but a note's own text may hold that character too: "STORE ALL
    // VARRAYS AS LOBS|TABLES" is one note. The result is therefore meant to be compared whole and
    // not split. "/10.2.0///ENCRYPT" reads as supported 10.2.0, text ENCRYPT and three empty
    // fields.
    std::string out;
    Node* root = Root();
    for (Node* n = root; n != nullptr; n = root->NextInSubtree(n, true)) {
      // One node can carry several notes; they are listed in the order of its chain before the
      // walk moves on to the next node.
      for (VersionDependency* d = n->GetFirstDependency(); d != nullptr; d = d->GetNext(0)) {
        if (!out.empty()) out += "|";
        // The first operand must be a std::string, otherwise the chain would begin by adding a
        // character pointer to a literal, which does not compile.
        out += std::string(d->m_undoc.data()) + "/" + d->m_supported.data() + "/" + d->m_deprecated.data() + "/" +
               d->m_action.data() + "/" + d->m_text.data();
      }
    }
    return out;
  }
  // The input text a note covers (its range, or its node).
  std::string NoteSpan(const std::string& note_text) {
    // The text must match exactly, and the first such note in pre-order decides, so a test asking
    // for a text that occurs twice sees only the earlier span. "-" stands for no match.
    Node* root = Root();
    for (Node* n = root; n != nullptr; n = root->NextInSubtree(n, true)) {
      for (VersionDependency* d = n->GetFirstDependency(); d != nullptr; d = d->GetNext(0)) {
        if (note_text != d->m_text.data()) continue;
        // Each end falls back to the node on its own, so a note without a range covers the whole
        // node, and one with only a first position runs from there to the end of the node.
        return Span(d->m_first != nullptr ? d->m_first : n, d->m_last != nullptr ? d->m_last : n);
      }
    }
    return "-";
  }
  // Categories of the tree in pre-order, as "Kind:value".
  std::string Cats() {
    std::string out;
    Node* root = Root();
    for (Node* n = root; n != nullptr; n = root->NextInSubtree(n, true)) {
      // Nodes without a category leave no entry, so the position in the output is not the position
      // in the tree. "Expr:212" alone means that a single node of the whole statement has one.
      if (n->GetCat() == nullptr) continue;
      if (!out.empty()) out += " ";
      out += KindName(n->GetID()) + ":" + std::to_string(n->GetCat()->GetValue());
    }
    return out;
  }
};

// Reported when a keyword is accepted as a name. The parse still succeeds, and the 3 after the
// slash sets it apart from the errors, which show 1 there.
constexpr const char* kKeywordInfo = "yacc/3:The name of the identifier might conflict with a keyword";

// ---- Column definitions ----------------------------------------------------

TEST_F(OraGrammar1000, CharacterAndRawTypesNeedTheirSize) {
  // The type name in the message is expected in upper case even when the input is not: "cc
  // Varchar" yields VARCHAR. CHAR, NUMBER and CLOB are the counterexamples that may stand without
  // a size.
  struct Case {
    const char* column;
    const char* messages;
  } cases[] = {
      {"cc varchar2", "yacc/1:You must specify size for VARCHAR2"},
      {"cc Varchar", "yacc/1:You must specify size for VARCHAR"},
      {"cc nvarchar2", "yacc/1:You must specify size for NVARCHAR2"},
      {"cc raw", "yacc/1:You must specify size for RAW"},
      {"cc number", ""},
      {"cc char", ""},
      {"cc clob", ""},
  };
  for (const Case& c : cases) {
    std::string sql = std::string("create table tt (") + c.column + ")";
    // Parse returns true even for the columns with an error message, so success and messages need
    // separate checks. EXPECT is used inside the loop so that one failing case does not hide the
    // later ones, and the printed SQL tells which case failed.
    EXPECT_TRUE(Parse(sql)) << sql;
    EXPECT_EQ(Messages(), c.messages) << sql;
  }
  // The column is still built, with its definition check.
  Parse("create table tt (cc varchar2)");
  // The error must not cost the tree its column: the data type node is there, just without a size
  // child.
  EXPECT_EQ(Sub(RPN_RelationalProperties), "RelationalProperties(ColumnSpec(QName(cc) DataType(QName(varchar2))))");
  EXPECT_EQ(events, 1u);  // the column definition check
}

TEST_F(OraGrammar1000, ColumnListWithConstraintsAndCommas) {
  ASSERT_TRUE(Parse("create table tt (aa number not null, b char unique, constraint pk primary key (aa))")) << Messages();
  // Inline constraints are children of their ColumnSpec, while the named PRIMARY KEY constraint is
  // a sibling of the columns. The commas stay in the list as tokens and so appear in the shape.
  EXPECT_EQ(Sub(RPN_RelationalProperties),
            "RelationalProperties(ColumnSpec(QName(aa) DataType(QName(number)) Constraint(not null)) , ColumnSpec(QName(b) DataType(QName(char)) Constraint(unique)) , Constraint(constraint QName(pk) primary key ( ColumnList(Column(QName(aa))) )))");
  EXPECT_EQ(Messages(), "");
}

TEST_F(OraGrammar1000, KeywordsTakenAsColumnNames) {
  // Each first word could also open another clause, and the type after it makes it a column name.
  // In the second case a real PRIMARY KEY constraint follows in the same list, so both readings
  // have to work side by side.
  struct Case {
    const char* sql;
    const char* columns;
  } cases[] = {
      {"create table tt (constraint number)", "RelationalProperties(ColumnSpec(QName(constraint) DataType(QName(number))))"},
      {"create table tt (primary number, constraint pk primary key (aa))",
       "RelationalProperties(ColumnSpec(QName(primary) DataType(QName(number))) , Constraint(constraint QName(pk) primary key ( ColumnList(Column(QName(aa))) )))"},
      {"create table tt (ref date)", "RelationalProperties(ColumnSpec(QName(ref) DataType(QName(date))))"},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(Parse(c.sql)) << c.sql << " " << Messages();
    EXPECT_EQ(Sub(RPN_RelationalProperties), c.columns) << c.sql;
    // Exactly one message is expected per statement. In the second case this also shows that the
    // keywords of the genuine constraint are not reported, only the column named primary.
    EXPECT_EQ(Messages(), kKeywordInfo) << c.sql;
    const Node* q = Find(RPN_QName);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->GetFirstToken()->GetID(), static_cast<unsigned int>(RPT_Identifier_));
  }
}

TEST_F(OraGrammar1000, DefaultDirectoryInAColumnIsAnErrorButBuilt) {
  // Here the parse succeeds with an error message, and the Default node keeps both words. The
  // statement with DEFAULT 5 is the control: no message, and an Expr in place of the directory
  // word.
  EXPECT_TRUE(Parse("create table tt (cc number default directory)"));
  EXPECT_EQ(Messages(), "yacc/1:don't expect DIRECTORY here");
  EXPECT_EQ(Sub(RPN_ColumnSpec), "ColumnSpec(QName(cc) DataType(QName(number)) Default(default directory))");
  EXPECT_TRUE(Parse("create table tt (cc number default 5)"));
  EXPECT_EQ(Messages(), "");
  EXPECT_EQ(Sub(RPN_ColumnSpec), "ColumnSpec(QName(cc) DataType(QName(number)) Default(default Expr(5)))");
}

TEST_F(OraGrammar1000, GeneratedColumns) {
  // A generated column may leave out its data type, as in "cc as (aa) not null", and constraints
  // can still follow the expression. GENERATED ALWAYS and VIRTUAL are both optional and stay as
  // tokens of the same node.
  struct Case {
    const char* column;
    const char* spec;
    const char* notes;
  } cases[] = {
      {"cc number as (aa) virtual", "ColumnSpec(QName(cc) DataType(QName(number)) GeneratedColumn(as ( Expr(QName(aa)) ) virtual))", ""},
      {"cc number generated always as (aa)", "ColumnSpec(QName(cc) DataType(QName(number)) GeneratedColumn(generated always as ( Expr(QName(aa)) )))", ""},
      {"cc number as (aa) virtual sort", "ColumnSpec(QName(cc) DataType(QName(number)) GeneratedColumn(as ( Expr(QName(aa)) ) virtual) ColumnSort(sort))",
       "0////SORT/ENCRYPT in a VIRTUAL column|/10.1.0///SORT"},
      {"cc as (aa) not null", "ColumnSpec(QName(cc) GeneratedColumn(as ( Expr(QName(aa)) )) Constraint(not null))", ""},
  };
  for (const Case& c : cases) {
    std::string sql = std::string("create table tt (") + c.column + ")";
    EXPECT_TRUE(Parse(sql)) << sql << " " << Messages();
    EXPECT_EQ(Sub(RPN_ColumnSpec), c.spec) << sql;
    EXPECT_EQ(Notes(), c.notes) << sql;
    EXPECT_EQ(Messages(), "") << sql;
  }
}

TEST_F(OraGrammar1000, ColumnEncryptionAndSort) {
  ASSERT_TRUE(Parse("create table tt (cc number encrypt using 'AES256' identified by pw no salt)")) << Messages();
  // Algorithm, password and salt each become a child node of the one ColumnEncrypt, in the order
  // written.
  EXPECT_EQ(Sub(RPN_ColumnEncrypt),
            "ColumnEncrypt(encrypt EncryptionAlgorithm(using Expr('AES256')) EncryptionPassword(identified by QName(pw)) EncryptionSalt(no salt))");
  EXPECT_EQ(Notes(), "/10.2.0///ENCRYPT");
  // The note covers the whole clause up to its last option and not just the keyword ENCRYPT.
  EXPECT_EQ(NoteSpan("ENCRYPT"), "encrypt using 'AES256' identified by pw no salt");

  // SORT and ENCRYPT are accepted in either order, and both the children and the notes follow the
  // order of the source. A repeated SORT stays inside one ColumnSort node, so "sort sort" gives
  // two tokens but a single note.
  struct Case {
    const char* column;
    const char* spec;
    const char* notes;
  } cases[] = {
      {"cc number decrypt", "ColumnSpec(QName(cc) DataType(QName(number)) ColumnDecrypt(decrypt))", "/10.2.0///DECRYPT"},
      {"cc number sort", "ColumnSpec(QName(cc) DataType(QName(number)) ColumnSort(sort))", "/10.1.0///SORT"},
      {"cc number sort sort", "ColumnSpec(QName(cc) DataType(QName(number)) ColumnSort(sort sort))", "/10.1.0///SORT"},
      {"cc number sort encrypt salt", "ColumnSpec(QName(cc) DataType(QName(number)) ColumnSort(sort) ColumnEncrypt(encrypt EncryptionSalt(salt)))",
       "/10.1.0///SORT|/10.2.0///ENCRYPT"},
      {"cc number encrypt sort", "ColumnSpec(QName(cc) DataType(QName(number)) ColumnEncrypt(encrypt) ColumnSort(sort))",
       "/10.2.0///ENCRYPT|/10.1.0///SORT"},
      {"cc number default 1 encrypt", "ColumnSpec(QName(cc) DataType(QName(number)) Default(default Expr(1)) ColumnEncrypt(encrypt))", "/10.2.0///ENCRYPT"},
  };
  for (const Case& c : cases) {
    std::string sql = std::string("create table tt (") + c.column + ")";
    EXPECT_TRUE(Parse(sql)) << sql << " " << Messages();
    EXPECT_EQ(Sub(RPN_ColumnSpec), c.spec) << sql;
    EXPECT_EQ(Notes(), c.notes) << sql;
  }
}

TEST_F(OraGrammar1000, RepeatedCreateIndexInConstraintAttributesIsADuplicate) {
  const char* one = "create table tt (aa number, constraint pk primary key (aa) deferrable using index (create index i on tt (aa)))";
  ASSERT_TRUE(Parse(one)) << Messages();
  EXPECT_EQ(Messages(), "");
  std::string attrs = Sub(RPN_ConstraintAttributes);
  // Only the beginning is compared, because the test is about the order of Deferrable and
  // UsingIndex and the nesting of CreateIndex; the rest of the index definition can change without
  // breaking it.
  EXPECT_EQ(attrs.rfind("ConstraintAttributes(Deferrable(deferrable) UsingIndex(using index ( CreateIndex(create index QName(i) "
                       "IndexOn(on QName(tt) ( ", 0), 0u) << attrs;
  // Two USING INDEX clauses that each hold a CREATE INDEX count as one duplicate: the error
  // belongs to the second one, and the parse itself still succeeds.
  ASSERT_TRUE(Parse("create table tt (aa number, constraint pk primary key (aa) using index (create index i on tt (aa)) "
                    "using index (create index j on tt (aa)))"));
  EXPECT_EQ(Duplicates(), 1u) << Messages();
  // USING INDEX without CREATE INDEX records nothing.
  ASSERT_TRUE(Parse("create table tt (aa number, constraint pk primary key (aa) using index using index)"));
  EXPECT_EQ(Messages(), "");
}

// ---- Table organization and table properties -------------------------------

TEST_F(OraGrammar1000, IndexOrganizationOptionsFollowAsSiblings) {
  // Options after ORGANIZATION INDEX are siblings of TableOrganization, but storage attributes
  // directly after OVERFLOW are its children and register events as well. For "overflow tablespace
  // x logging pctthreshold 5" that makes 5: the column, OVERFLOW, TABLESPACE, LOGGING and
  // PCTTHRESHOLD.
  struct Case {
    const char* tail;
    const char* tree_end;
    unsigned long events;  // deferred checks: the column's, then one per option
    const char* messages;  // what the deferred checks report
  } cases[] = {
      {"organization index including cc overflow",
       "TableOrganization(organization index) IotIncludedColumn(including QName(cc)) IotOverflow(overflow)",
       3, ""},
      {"organization index nomapping, pctthreshold 5, mapping table",
       "TableOrganization(organization index) IotMappingTable(nomapping) , Pctthreshold(pctthreshold 5) , IotMappingTable(mapping table)",
       4, "AST/1:ERROR line 1, col 75, ending_line 1, ending_col 87: MAPPING clause specified more than once."},
      {"organization index overflow tablespace x",
       "TableOrganization(organization index) IotOverflow(overflow TablespaceAttribute(tablespace QName(x)))", 3, ""},
      {"organization index overflow tablespace x logging pctthreshold 5",
       "TableOrganization(organization index) IotOverflow(overflow TablespaceAttribute(tablespace QName(x)) "
       "LoggingClause(logging)) Pctthreshold(pctthreshold 5)",
       5, ""},
      {"organization index", "TableOrganization(organization index)", 1, ""},
  };
  for (const Case& c : cases) {
    std::string sql = std::string("create table tt (cc number) ") + c.tail;
    ASSERT_TRUE(Parse(sql)) << sql << " " << Messages();
    std::string tree = Tree();
    // The four parentheses close CreateTable, Stmt, StmtList and Chunk, so the match proves that
    // the options are the last children of CreateTable and are not nested deeper.
    std::string end = std::string(c.tree_end) + "))))";
    // The lengths are unsigned, so a tree shorter than the expected end would wrap the subtraction
    // around. Taking the smaller size makes the offset 0 in that case, and the whole tree is
    // compared and printed.
    EXPECT_EQ(tree.substr(tree.size() - std::min(tree.size(), end.size())), end) << sql << "\n" << tree;
    EXPECT_EQ(events, c.events) << sql;
    EXPECT_EQ(Messages(), c.messages) << sql;
  }
  // NOMAPPING has a version note of its own. It is the only note here, so ORGANIZATION INDEX by
  // itself adds none.
  Parse("create table tt (cc number) organization index nomapping");
  EXPECT_EQ(Notes(), "/9.0.1///NOMAPPING");
}

TEST_F(OraGrammar1000, HeapOrganizationUsageQueueAndSegmentCreation) {
  ASSERT_TRUE(Parse("create table tt (cc number) usage queue organization heap")) << Messages();
  // The whole tree is compared to fix the order: USAGE QUEUE stays before the organization, as
  // written, and both are direct children of CreateTable.
  EXPECT_EQ(Tree(),
            "Chunk(StmtList(Stmt(CreateTable(create table QName(tt) ( RelationalProperties(ColumnSpec(QName(cc) DataType(QName(number)))) ) UsageQueue(usage queue) TableOrganization(organization heap)))))");
  EXPECT_EQ(Notes(), "////USAGE QUEUE");
  ASSERT_TRUE(Parse("create table tt (cc number) segment creation deferred organization heap nocache")) << Messages();
  EXPECT_EQ(Sub(RPN_DeferredSegmentCreation), "DeferredSegmentCreation(segment creation deferred)");
  EXPECT_EQ(Notes(), "/11.2.0///SEGMENT CREATION {IMMEDIATE|DEFERRED}");
  std::string tree = Tree();
  // The last parenthesis closes CreateTable, so NOCACHE must be the final child and a sibling of
  // the organization, not part of it.
  EXPECT_NE(tree.find("TableOrganization(organization heap) Cache(nocache))"), std::string::npos) << tree;
}

TEST_F(OraGrammar1000, TablePropertiesAllowedOnceGiveOneErrorPerRepeatedMember) {
  // Repeats are reported as messages and do not fail the parse. The CACHE pair counts two errors
  // where the other rejected pairs count one, and contradicting forms such as CACHE NOCACHE count
  // like plain repeats. PARALLEL and ENABLE CONSTRAINT may be repeated freely at this level.
  struct Case {
    const char* props;
    unsigned int duplicates;
  } cases[] = {
      {"cache cache", 2},
      {"cache nocache", 2},
      {"enable row movement cache", 0},
      {"enable row movement, disable row movement", 1},
      {"rowdependencies norowdependencies", 1},
      {"monitoring nomonitoring", 1},
      {"flashback archive no flashback archive", 1},
      {"parallel parallel 4 cache", 0},
      {"enable constraint aa, enable constraint aa", 0},
  };
  for (const Case& c : cases) {
    std::string sql = std::string("create table tt (cc number) ") + c.props;
    EXPECT_TRUE(Parse(sql)) << sql;
    unsigned int others = 0;
    EXPECT_EQ(Duplicates(&others), c.duplicates) << sql << " " << Messages();
    // Guards against a case passing on its duplicate count while some unrelated message was raised
    // too.
    EXPECT_EQ(others, 0u) << sql << " " << Messages();
  }
}

TEST_F(OraGrammar1000, TablePropertyNodesAndNotes) {
  // FLASHBACK ARCHIVE is directly followed by ENABLE on purpose, since an archive name may stand
  // in that place. The span checked at the end shows that ENABLE was not taken as the name.
  ASSERT_TRUE(Parse("create table tt (cc number) result_cache (mode force) monitoring flashback archive "
                    "enable constraint kk cluster cl (cc)"))
      << Messages();
  EXPECT_EQ(Sub(RPN_ResultCache), "ResultCache(result_cache ( ResultCacheMode(mode force) ))");
  EXPECT_EQ(Sub(RPN_EnableConstraint), "EnableConstraint(Enable(enable) Constraint(constraint QName(kk)))");
  EXPECT_EQ(Sub(RPN_Cluster), "Cluster(cluster QName(cl) ( ColumnList(Column(QName(cc))) ))");
  // MONITORING shows the deprecated form of a note: supported 0, deprecated 10.1.0, then the hint.
  // The constraint and cluster clauses contribute no notes.
  EXPECT_EQ(Notes(),
            "/11.2.0///RESULT_CACHE|/0/10.1.0/now automatically done/[NO]MONITORING|"
            "/11.1.0///[NO] FLASHBACK ARCHIVE");
  EXPECT_EQ(NoteSpan("[NO] FLASHBACK ARCHIVE"), "flashback archive");
}

TEST_F(OraGrammar1000, RecoverableIsDeprecated) {
  ASSERT_TRUE(Parse("create table tt (cc number) unrecoverable tablespace x recoverable")) << Messages();
  // Both words build a LoggingClause and both stay in the tree, each with its own hint: NOLOGGING
  // for the first and LOGGING for the second.
  EXPECT_EQ(Notes(), "/0/8.0.5/Use NOLOGGING/UNRECOVERABLE|/0/8.0.5/Use LOGGING/RECOVERABLE");
  EXPECT_EQ(events, 4u);  // the column, the tablespace, and each logging clause once
  // Sub stops at the first match, so this is the UNRECOVERABLE clause; the later one is seen only
  // through its note and its event.
  EXPECT_EQ(Sub(RPN_LoggingClause), "LoggingClause(unrecoverable)");
}

// ---- Column storage properties -----------------------------------------------

TEST_F(OraGrammar1000, LobStorageNeedsAnOptionAfterStoreAs) {
  // With nothing after STORE AS the parse still succeeds, and the node is kept with its tokens up
  // to AS. Any one of the storage type, the segment name or the parenthesized parameters is enough
  // to satisfy the check, as the statements below show.
  ASSERT_TRUE(Parse("create table tt (doc number) lob (doc) store as"));
  EXPECT_EQ(Messages(), "yacc/1:Missing option");
  EXPECT_EQ(Sub(RPN_LobColumnsStorage), "LobColumnsStorage(lob ( QName(doc) ) store as)");
  const char* fine[] = {
      "create table tt (doc number) lob (doc) store as securefile",
      "create table tt (doc number) lob (doc, x.y) store as seg",
      "create table tt (doc number) lob (doc) store as (tablespace u)",
      "create table tt (doc number) lob (doc) store as basicfile seg (tablespace u)",
  };
  for (const char* sql : fine) {
    EXPECT_TRUE(Parse(sql)) << sql;
    EXPECT_EQ(Messages(), "") << sql;
  }
  Parse("create table tt (doc number) lob (doc, x.y) store as basicfile seg (tablespace u)");
  // With all options given, storage type, segment name and parameters are separate children, and a
  // qualified column such as x.y keeps its dot as a token inside a single QName.
  EXPECT_EQ(Sub(RPN_LobColumnsStorage), "LobColumnsStorage(lob ( QName(doc) , QName(x . y) ) store as LobStorageType(basicfile) LobSegmentName(QName(seg)) ( LobStorageParameters(TablespaceAttribute(tablespace QName(u))) ))");
}

TEST_F(OraGrammar1000, NestedTableStorage) {
  // TREAT is a keyword used here as the column name. It is accepted with the keyword note, and the
  // storage clause after it is parsed as usual.
  ASSERT_TRUE(Parse("create table tt (cc number) nested table treat store as st"));
  EXPECT_EQ(Messages(), kKeywordInfo);
  EXPECT_EQ(Sub(RPN_NestedColumnProperties), "NestedColumnProperties(nested table QName(treat) TableStorage(store as QName(st)))");
  const Node* q = Find(RPN_QName);
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(q->GetFirstToken()->GetID(), static_cast<unsigned int>(RPT_Identifier_));

  // GLOBAL carries a version note and LOCAL does not. Likewise RETURN LOCATOR is noted for
  // omitting AS, while RETURN AS VALUE is not. In the last case the inner parentheses hold columns
  // with a name only, so their ColumnSpec has no data type.
  struct Case {
    const char* props;
    const char* nested;
    const char* notes;
  } cases[] = {
      {"nested table cc global store as st",
       "NestedColumnProperties(nested table QName(cc) NestedTableColumnPartitioning(global) TableStorage(store as QName(st)))",
       "/11.2.0///GLOBAL keyword for Column properties"},
      {"nested table cc local store as st",
       "NestedColumnProperties(nested table QName(cc) NestedTableColumnPartitioning(local) TableStorage(store as QName(st)))", ""},
      {"nested table column_value store as st return as value",
       "NestedColumnProperties(nested table ColumnValue(column_value) TableStorage(store as QName(st)) "
       "ReturnLocatorOrValue(return as value))",
       ""},
      {"nested table cc store as st ((d, ref) organization index) return locator",
       "NestedColumnProperties(nested table QName(cc) TableStorage(store as QName(st) ( ( RelationalProperties(ColumnSpec(QName(d)) , ColumnSpec(QName(ref))) ) TableOrganization(organization index) )) ReturnLocatorOrValue(return locator))",
       "0////omitting AS"},
  };
  for (const Case& c : cases) {
    std::string sql = std::string("create table tt (cc number) ") + c.props;
    EXPECT_TRUE(Parse(sql)) << sql << " " << Messages();
    EXPECT_EQ(Sub(RPN_NestedColumnProperties), c.nested) << sql;
    EXPECT_EQ(Notes(), c.notes) << sql;
  }
}

TEST_F(OraGrammar1000, VarrayStoredAsTable) {
  ASSERT_TRUE(Parse("create table tt (cc number) varray v store as table st ((cc)) return locator")) << Messages();
  EXPECT_EQ(Sub(RPN_VarrayColumnProperties),
            "VarrayColumnProperties(varray QName(v) TableStorage(store as table QName(st) ( ( RelationalProperties(ColumnSpec(QName(cc))) ) )) ReturnLocatorOrValue(return locator))");
  // The first note has its version in the undocumented field and not in the supported one, which
  // is why the string starts with 9.2.0 and not with a slash.
  EXPECT_EQ(Notes(), "9.2.0////STORE AS TABLE|0////omitting AS");
  // The span ends with the column list; RETURN LOCATOR belongs to the surrounding varray clause
  // and has its own note.
  EXPECT_EQ(NoteSpan("STORE AS TABLE"), "store as table st ((cc))");
  ASSERT_TRUE(Parse("create table tt (cc number) varray v store as securefile lob seg")) << Messages();
  // Without TABLE the storage is a LOB: the LOB tokens and the segment name hang directly under
  // the varray node, and no TableStorage node is made.
  EXPECT_EQ(Sub(RPN_VarrayColumnProperties), "VarrayColumnProperties(varray QName(v) store as LobStorageType(securefile) lob LobSegmentName(QName(seg)))");
  EXPECT_EQ(Notes(), "/11.1.0///SECUREFILE");
}

TEST_F(OraGrammar1000, XmlTypeColumnStorageAndSchemas) {
  ASSERT_TRUE(Parse("create table tt (cc number) xmltype x store as binary xml xmlschema u id 5 element ee"))
      << Messages();
  EXPECT_EQ(Sub(RPN_XmlTypeColumnProperties),
            "XmlTypeColumnProperties(xmltype QName(x) XmltypeStorage(store as StoreAsBinaryXml(binary xml)) SingleXmlSchemaSpec(Xmlschema(xmlschema QName(u) XmlSchemaId(id Expr(5))) XmlElement(element QName(ee))))");
  // The notes run from the outer clause to the inner ones. The one for ID has text only, so all
  // four fields before it are empty.
  EXPECT_EQ(Notes(), "/9.0.1///XMLTYPE Storage Clause|/11.1.0///STORE AS BINARY XML|////ID");
  EXPECT_EQ(Cats(), "Expr:212");

  // The schema words share one note text: both ANYSCHEMA and NONSCHEMA give "ANYSCHEMA|NONSCHEMA",
  // and only ALLOW or DISALLOW differs. XMLSCHEMAS takes a list in which the schema part is
  // optional, so "element aa" alone still gets its own SingleXmlSchemaSpec.
  struct Case {
    const char* props;
    const char* column;
    const char* notes;
  } cases[] = {
      {"xmltype column x store as object relational",
       "XmlTypeColumnProperties(xmltype column QName(x) XmltypeStorage(store as StoreAsObjectRelational(object relational)))",
       "/9.0.1///XMLTYPE Storage Clause|/9.2.0///STORE AS OBJECT RELATIONAL"},
      {"xmltype x store as clob seg (tablespace u)",
       "XmlTypeColumnProperties(xmltype QName(x) XmltypeStorage(store as StoreAsClob(clob) LobSegmentName(QName(seg)) ( LobStorageParameters(TablespaceAttribute(tablespace QName(u))) )))",
       "/9.0.1///XMLTYPE Storage Clause"},
      {"xmltype x allow anyschema disallow nonschema",
       "XmlTypeColumnProperties(xmltype QName(x) AllowSchema(allow anyschema) AllowSchema(disallow nonschema))",
       "/9.0.1///XMLTYPE Storage Clause|/11.1.0///ALLOW ANYSCHEMA|NONSCHEMA|/11.1.0///DISALLOW ANYSCHEMA|NONSCHEMA"},
      {"xmltype x xmlschemas (element aa, xmlschema u element b id 'kk' type number)",
       "XmlTypeColumnProperties(xmltype QName(x) Xmlschemas(xmlschemas ( SingleXmlSchemaSpec(XmlElement(element QName(aa))) , SingleXmlSchemaSpec(Xmlschema(xmlschema QName(u)) XmlElement(element QName(b) XmlSchemaId(id Expr('kk')) XmlSchemaType(type DataType(QName(number))))) )))",
       "/9.0.1///XMLTYPE Storage Clause|/11.1.0///Multiple XMLSCHEMAS support|////ID|9.0.1////TYPE type"},
  };
  for (const Case& c : cases) {
    std::string sql = std::string("create table tt (cc number) ") + c.props;
    EXPECT_TRUE(Parse(sql)) << sql << " " << Messages();
    EXPECT_EQ(Sub(RPN_XmlTypeColumnProperties), c.column) << sql;
    EXPECT_EQ(Notes(), c.notes) << sql;
  }
  Parse("create table tt (cc number) xmltype x allow anyschema");
  EXPECT_EQ(events, 2u);  // the column, and binary XML storage for ALLOW
}

TEST_F(OraGrammar1000, XmlTypeTableVarraysAndVirtualColumns) {
  ASSERT_TRUE(Parse("create table tt of xmltype element ee store all varrays as lobs virtual columns (aa as (b), cc as (d))"))
      << Messages();
  EXPECT_EQ(Sub(RPN_XmltypeStorage), "XmltypeStorage(store StoreVarraysAsLobsOrTables(all varrays as lobs))");
  // XmlVirtualColumns holds just its two words. The parenthesized columns are siblings that follow
  // it, so Sub cannot show them and the check after this one searches the full tree.
  EXPECT_EQ(Sub(RPN_XmlVirtualColumns), "XmlVirtualColumns(virtual columns)");
  std::string tree = Tree();
  EXPECT_NE(tree.find("XmlVirtualColumns(virtual columns) ( ColumnSpec(QName(aa) GeneratedColumn(as ( Expr(QName(b)) ))) , "
                      "ColumnSpec(QName(cc) GeneratedColumn(as ( Expr(QName(d)) ))) )"),
            std::string::npos)
      << tree;
  EXPECT_EQ(Notes(), "/9.2.0///XMLType Table|/11.2.0///STORE ALL VARRAYS AS LOBS|TABLES");
}

TEST_F(OraGrammar1000, PartitionStorageListsAndSubpartitions) {
  ASSERT_TRUE(Parse("create table tt (cc number) partition by list (cc) subpartition by hash (cc) (partition p1 "
                    "values (1, 2) tablespace x overflow subpartitions 4 store in (aa, b), partition p2 values (3))"))
      << Messages();
  // A list of several values gets an outer Expr around the single ones. One value has no such
  // wrapper: "values (3)" further down gives Expr(3) directly.
  EXPECT_EQ(Sub(RPN_PartitionValues), "PartitionValues(values ( Expr(Expr(1) , Expr(2)) ))");
  EXPECT_EQ(Sub(RPN_SubPartitionsByQuantity),
            "SubPartitionsByQuantity(subpartitions SubpartitionQuantity(Expr(4)) StoreInTablespaces(store in ( TablespaceAttribute(QName(aa)) , TablespaceAttribute(QName(b)) )))");
  // In pre-order these are the value list, its members 1 and 2, the subpartition quantity 4, and
  // the 3 of partition p2. A literal among partition values differs from the plain quantity by a
  // fixed amount: 16777428 is 212 + 16777216.
  EXPECT_EQ(Cats(), "Expr:225 Expr:16777428 Expr:16777428 Expr:212 Expr:16777428");
  EXPECT_EQ(Messages(), "");
  ASSERT_TRUE(Parse("create table tt (cc number) partition by list (cc) subpartition by list (cc) (partition p2 "
                    "values (3) (subpartition s values (3)))"))
      << Messages();
  EXPECT_EQ(Sub(RPN_SubPartitionDescriptionList),
            "SubPartitionDescriptionList(ListSubPartitionDescription(subpartition QName(s) PartitionValues(values ( Expr(3) ))))");

  // A second OVERFLOW does not stop the parse, and the SUBPARTITIONS clause after it must still be
  // recognized with its quantity.
  ASSERT_TRUE(Parse("create table tt (cc number) partition by list (cc) subpartition by hash (cc) (partition pp "
                    "values (1) overflow overflow subpartitions 2)"));
  EXPECT_EQ(Sub(RPN_SubPartitionsByQuantity), "SubPartitionsByQuantity(subpartitions SubpartitionQuantity(Expr(2)))");
  EXPECT_EQ(events, 3u);  // the column, and each OVERFLOW once

  // Segment attributes after OVERFLOW belong to it.
  ASSERT_TRUE(Parse("create table tt (cc number) partition by list (cc) (partition pp values (1) overflow "
                    "tablespace x nologging compress)"))
      << Messages();
  std::string tree = Tree();
  // COMPRESS ends the run of attributes: TABLESPACE and NOLOGGING sit inside IotOverflow, while
  // the compression clause is its sibling. If OVERFLOW took it in as well, the parenthesis before
  // CompressionClause would be missing.
  EXPECT_NE(tree.find("IotOverflow(overflow TablespaceAttribute(tablespace QName(x)) LoggingClause(nologging)) "
                      "CompressionClause(compress)))"),
            std::string::npos)
      << tree;
  EXPECT_EQ(Messages(), "");
}

// ---- External tables ------------------------------------------------------------

TEST_F(OraGrammar1000, ExternalTableClause) {
  ASSERT_TRUE(Parse("create table tt (aa char) organization external (type oracle_loader default directory d "
                    "access parameters (records delimited by newline fields terminated by ',') location ('f.csv')) "
                    "reject limit unlimited"))
      << Messages();
  EXPECT_EQ(Sub(RPN_TableOrganization),
            "TableOrganization(organization external ExternalTableClause(( type oracle_loader "
            "ExternalDataProperties(DefaultDirectory(default directory Identifier(d) AccessParameters(access "
            "parameters ( records delimited by newline fields Todo(terminated by ',') ))) "
            "LocationSpecifier(location ( 'f.csv' ))) ) TableRejectLimit(reject limit unlimited)))");
  EXPECT_EQ(Notes(),
            "/9.0.1///ORGANIZATION EXTERNAL external_table_clause|/9.0.1///DEFAULT DIRECTORY ... LOCATION (...)");
  // The note covers directory, access parameters and location together, but neither the TYPE
  // before them nor the reject limit after them.
  EXPECT_EQ(NoteSpan("DEFAULT DIRECTORY ... LOCATION (...)"),
            "default directory d access parameters (records delimited by newline fields terminated by ',') "
            "location ('f.csv')");
  EXPECT_EQ(Messages(), "");
}

TEST_F(OraGrammar1000, ExternalTableParallelOnlyOnce) {
  // The external table has its own options, and there a repeated PARALLEL is one duplicate, unlike
  // among the ordinary table properties, where it is allowed. PARALLEL and REJECT LIMIT may come
  // in either order.
  const std::string head = "create table tt (aa char) organization external (default directory d location ('f')) ";
  struct Case {
    const char* options;
    unsigned int duplicates;
  } cases[] = {
      {"parallel parallel 2", 1},
      {"reject limit 10 parallel", 0},
      {"parallel reject limit 1", 0},
  };
  for (const Case& c : cases) {
    std::string sql = head + c.options;
    EXPECT_TRUE(Parse(sql)) << sql;
    unsigned int others = 0;
    EXPECT_EQ(Duplicates(&others), c.duplicates) << sql << " " << Messages();
    EXPECT_EQ(others, 0u) << sql << " " << Messages();
  }
  Parse(head + "reject limit 10");
  EXPECT_EQ(Sub(RPN_TableRejectLimit), "TableRejectLimit(reject limit 10)");
}

TEST_F(OraGrammar1000, FieldListPositionsAndLocations) {
  // The four fields each use a different position form: POSITION(1:10), a relative *+2, a range
  // with a dash and a pair with a comma. The data type is optional, as cc shows, and the quoted
  // field name 'd' stays a string token where the others become a QName.
  ASSERT_TRUE(Parse("create table tt (aa char) organization external (default directory d access parameters "
                    "(fields terminated by ',' optionally enclosed by '\"' and '\"' ltrim "
                    "(aa position(1:10) char, b (*+2) char(4), cc (3-5), 'd' (1,4) char nullif (d = 'x'))) "
                    "location ('aa.dat', d2:'b.dat'))"))
      << Messages();
  std::string params = Sub(RPN_AccessParameters);
  EXPECT_NE(params.find(
                "RelationalProperties(ColumnSpec(QName(aa) ColumnPosition(position ( 1 : 10 )) Todo(QName(char))) , "
            "ColumnSpec(QName(b) ColumnPosition(( * + 2 )) Todo(QName(char) ( Size(4) ))) , ColumnSpec(QName(cc) ColumnPosition(( 3 - 5 ))) , "
            "ColumnSpec('d' ColumnPosition(( 1 , 4 )) Todo(QName(char)) nullif ( d = 'x' )))"),
            std::string::npos)
      << params;
  EXPECT_EQ(Sub(RPN_Todo), "Todo(terminated by ',' optionally enclosed by '\"' and '\"')");
  EXPECT_EQ(Sub(RPN_LocationSpecifier), "LocationSpecifier(location ( 'aa.dat' , d2 : 'b.dat' ))");
  EXPECT_EQ(Messages(), "");
}

TEST_F(OraGrammar1000, RecordOptionsLeaveTokensAndNotes) {
  const std::string head = "create table tt (aa char) organization external (default directory d access parameters (";
  const std::string tail = ") location ('f'))";
  // The expected notes are not always in source order, because notes on nodes come before notes on
  // tokens. For "disable_directory_link_check nologfile logfile 'l'" the LOGFILE note is therefore
  // first, although the word is last. The empty case checks that empty parentheses are accepted.
  struct Case {
    const char* params;
    const char* notes;
  } cases[] = {
      {"records fixed 10 readsize 1000 skip 1", "/10.1.0.///READSIZE option"},
      {"records variable 4 data_cache 10", "/10.1.0///DATA_CACHE option"},
      {"record delimited by '|' characterset 'UTF8' language x territory y",
       "/10.1.0///LANGUAGE Clause|/10.1.0///TERRITORY Clause"},
      {"preprocessor bin:'zcat' nobadfile nodiscardfile", "/11.1.0///PREPROCESSOR dir_name:file_name"},
      {"data is little endian string sizes are in bytes load when (aa = 'x') badfile 'b' discardfile x:'d'", ""},
      {"disable_directory_link_check nologfile logfile 'l'",
       "/10.1.0///LOGFILE filename|/11.1.0///DISABLE_DIRECTORY_LINK_CHECK|/10.1.0///NOLOGFILE"},
      {"fields ignore_chars_after_eor missing field values are null reject rows with all null fields",
       "/9.2.0///REJECT ROWS|/11.1.0///IGNORE_CHARS_AFTER_EOR"},
      {"byteordermark nocheck io_options directio",
       "/10.1.0///BYTEORDERMARK [NO]CHECK Clause|/11.1.0///IO_OPTIONS {DIRECTIO | NODIRECTIO}"},
      {"encryption enabled compression disabled version '10.2'",
       "/11.1.0///ENCRYPTION ENABLED/DISABLED|/11.1.0///COMPRESSION ENABLED/DISABLED|"
       "/10.1.0///VERSION COMPATIBLE/LATEST/version number"},
      {"", ""},
  };
  for (const Case& c : cases) {
    std::string sql = head + c.params + tail;
    EXPECT_TRUE(Parse(sql)) << sql << " " << Messages();
    std::string notes = Notes();
    // Pre-order: the notes of the enclosing nodes first, then those on tokens.
    std::string expect = std::string("/9.0.1///ORGANIZATION EXTERNAL external_table_clause|") +
                         "/9.0.1///DEFAULT DIRECTORY ... LOCATION (...)" + (*c.notes ? "|" : "") + c.notes;
    EXPECT_EQ(notes, expect) << sql;
    EXPECT_EQ(Messages(), "") << sql;
  }
  Parse(head + "records fixed 10 readsize 1000 skip 1" + tail);
  // The options leave no child nodes, just tokens under AccessParameters. The READSIZE note
  // therefore sits on its keyword alone and does not cover the 1000.
  EXPECT_EQ(Sub(RPN_AccessParameters), "AccessParameters(access parameters ( records fixed 10 readsize 1000 skip 1 ))");
  EXPECT_EQ(NoteSpan("READSIZE option"), "readsize");
}

TEST_F(OraGrammar1000, ColumnTransforms) {
  const std::string head = "create table tt (aa char) organization external (default directory d access parameters (";
  const std::string tail = ") location ('f'))";
  // CONSTANT followed by a value introduces a constant, but CONSTANT standing alone is read as a
  // column name. That last argument is the sole reason for the one keyword message.
  ASSERT_TRUE(Parse(head + "fields column transforms (cc from concat (constant 'x', constant kk, constant))" + tail));
  EXPECT_EQ(Messages(), kKeywordInfo);
  EXPECT_EQ(Sub(RPN_AccessParameters),
            "AccessParameters(access parameters ( fields column transforms ( QName(cc) from concat ( constant Expr('x') , constant Expr(QName(kk)) , QName(constant) ) ) ))");
  // The two constants, 'x' and kk, have categories. The third argument is a bare QName without an
  // Expr around it, so it adds no entry.
  EXPECT_EQ(Cats(), "Expr:209 Expr:203");

  ASSERT_TRUE(Parse(head + "column transforms (cc from lobfile (f) from (d1, 'd2') clob, ee from null, gg from 'v')" +
                    tail));
  EXPECT_EQ(Messages(), "");
  // The search is for a part of the notes because the external table always adds its own ones. The
  // field type note appears for a LOBFILE with a trailing CLOB and covers that word only.
  EXPECT_NE(Notes().find("0////BLOB/CLOB field type"), std::string::npos) << Notes();
  EXPECT_EQ(NoteSpan("BLOB/CLOB field type"), "clob");
  ASSERT_TRUE(Parse(head + "column transforms (cc from lobfile (constant X'12', f:) from (d1))" + tail)) << Messages();
  // The same transform without a trailing type must not bring the note, which shows that the type
  // word causes it and not LOBFILE. The single category below comes from the constant X'12'.
  EXPECT_EQ(Notes().find("BLOB/CLOB"), std::string::npos) << Notes();
  EXPECT_EQ(Cats(), "Expr:210");
  ASSERT_TRUE(Parse(head + "column transforms (cc from lobfile (f) characterset = 'UTF8', ee from lobfile (f) blob)" +
                    tail));
  EXPECT_EQ(Messages(), "");
}

}  // namespace

namespace {

// NO FLASHBACK ARCHIVE after FLASHBACK ARCHIVE is the second clause, not an
// archive named NO followed by a bare FLASHBACK ARCHIVE.
TEST_F(OraGrammar1000, NoFlashbackArchiveIsNotAnArchiveName) {
  ASSERT_TRUE(Parse("create table tt (cc number) flashback archive no flashback archive"));
  std::string tree = Tree();
  // Both clauses must be separate neighbouring nodes, with NO as the first token of the second.
  // The search uses the full tree because Sub would return only the first of them.
  EXPECT_NE(tree.find("FlashbackArchive(flashback archive) FlashbackArchive(no flashback archive)"), std::string::npos)
      << tree;
  ASSERT_TRUE(Parse("create table tt (cc number) flashback archive fa")) << Messages();
  // An ordinary word in the same place is still taken as the archive name, so the special
  // treatment of NO does not turn off names altogether.
  EXPECT_EQ(Sub(RPN_FlashbackArchive), "FlashbackArchive(flashback archive QName(fa))");
  EXPECT_EQ(Messages(), "");
}

}  // namespace
