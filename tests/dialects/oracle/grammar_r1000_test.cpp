// Rules 1000..1399 of the Oracle grammar through the deep parse: column
// definitions with their checks, column encryption, table organization and
// table properties, column storage properties (LOB, VARRAY, nested table,
// XMLType), partition storage lists and external tables with their access
// parameters. (CREATE TABLE itself, names, data types and the clauses of
// other ranges come from temporary stand-in rules until they are written.)
#include <gtest/gtest.h>

#include <string>

#include "dialects/oracle/ora_actions.h"
#include "dialects/oracle/ora_actions_standin.h"
#include "dialects/oracle/ora_parser.h"
#include "model/kind_names.h"

using namespace ZK7NS;

namespace {

struct OraGrammar1000 : ::testing::Test {
  int chunk_storage = 0;
  Chunk* chunk = reinterpret_cast<Chunk*>(&chunk_storage);
  OraParser p;
  std::string text;

  void SetUp() override { ap_chunk_Register_standin(chunk, 10, nullptr); }
  void TearDown() override {
    ora_action_records_clear_standin(chunk);
    ap_chunk_Release_standin(chunk);
  }
  bool Parse(const std::string& t) {
    text = t;
    ap_chunk_RemoveMessages_standin(chunk);
    ap_chunk_CleanupAstAndTokens_standin(chunk);
    p.SetInputStream(text.c_str(), text.size());
    p.SetStartLineno(1);
    p.SetStartByteCol(1);
    p.SetUTF8(true);
    return p.DeepParse(false, chunk, 0);
  }
  static std::string KindName(unsigned int k) {
    std::string s = RpNameOfKind(k);
    if (s.rfind("RPN_", 0) == 0) s = s.substr(4);
    return s;
  }
  static std::string TokenText(const Token* t) {
    return t != nullptr ? std::string(ap_token_Text_standin(t), ap_token_TextLength_standin(t)) : "?";
  }
  // The tree as kind names; tokens as their text.
  std::string Shape(const Node* n) {
    if (n == nullptr) return "-";
    unsigned int c = ap_node_ChildCount_standin(n);
    unsigned int k = ap_node_Kind_standin(n);
    if (c == 0 && k < 40001) return TokenText(ap_node_FirstToken_standin(n));
    std::string s = KindName(k) + "(";
    for (unsigned int i = 0; i < c; ++i) s += (i ? " " : "") + Shape(ap_node_ChildAt_standin(n, i));
    return s + ")";
  }
  std::string Tree() { return Shape(ap_chunk_Root_standin(chunk)); }
  // The first node of `kind` (depth first), or null.
  static const Node* Find(const Node* n, unsigned int kind) {
    if (n == nullptr) return nullptr;
    if (ap_node_Kind_standin(n) == kind) return n;
    unsigned int c = ap_node_ChildCount_standin(n);
    for (unsigned int i = 0; i < c; ++i)
      if (const Node* f = Find(ap_node_ChildAt_standin(n, i), kind)) return f;
    return nullptr;
  }
  // The shape of the first node of `kind` ("-" when there is none).
  std::string Sub(unsigned int kind) { return Shape(Find(ap_chunk_Root_standin(chunk), kind)); }
  std::string Messages() {
    std::string out;
    for (unsigned int i = 0; i < ap_chunk_MessageCount_standin(chunk); ++i) {
      Message* m = ap_chunk_MessageAt_standin(chunk, i);
      std::string full = ap_message_Text_standin(m);
      std::size_t nl = full.rfind('\n');
      std::string source = ap_message_Source_standin(m);
      if (!out.empty()) out += "|";
      out += source.substr(0, source.find(' ')) + "/" + std::to_string(ap_message_Severity_standin(m)) + ":" +
             (nl == std::string::npos ? full : full.substr(nl + 1));
    }
    return out;
  }
  // Version notes as "undocumented/supported/deprecated/hint/text".
  std::string Notes() {
    std::string out;
    for (const auto& n : ora_action_records_standin(chunk).notes) {
      if (!out.empty()) out += "|";
      out += n.undocumented + "/" + n.supported + "/" + n.deprecated + "/" + n.hint + "/" + n.text;
    }
    return out;
  }
  // The input text a note covers (its range, or its node).
  std::string NoteSpan(const std::string& note_text) {
    for (const auto& n : ora_action_records_standin(chunk).notes) {
      if (n.text != note_text) continue;
      const Node* from = n.from != nullptr ? n.from : n.node;
      const Node* to = n.to != nullptr ? n.to : n.node;
      Token* a = ap_node_FirstToken_standin(from);
      Token* b = ap_node_LastToken_standin(to);
      if (a == nullptr || b == nullptr) return "?";
      const char* s = ap_token_Text_standin(a);
      const char* e = ap_token_Text_standin(b) + ap_token_TextLength_standin(b);
      return std::string(s, static_cast<std::size_t>(e - s));
    }
    return "-";
  }
  // Check events as "Kind:event".
  std::string Events() {
    std::string out;
    for (const auto& e : ora_action_records_standin(chunk).events) {
      if (!out.empty()) out += " ";
      out += KindName(ap_node_Kind_standin(e.node)) + ":" + std::to_string(e.event);
    }
    return out;
  }
  // Categories as "Kind:kind:value".
  std::string Cats() {
    std::string out;
    for (const auto& c : ora_action_records_standin(chunk).cats) {
      if (!out.empty()) out += " ";
      out += KindName(ap_node_Kind_standin(c.node)) + ":" + std::to_string(c.kind) + ":" + std::to_string(c.value);
    }
    return out;
  }
};

constexpr const char* kKeywordInfo = "yacc/3:The name of the identifier might conflict with a keyword";

// ---- Column definitions ----------------------------------------------------

TEST_F(OraGrammar1000, CharacterAndRawTypesNeedTheirSize) {
  struct Case {
    const char* column;
    const char* messages;
  } cases[] = {
      {"cc varchar2", "yacc/1:You must specify size for VARCHAR2"},
      {"cc Varchar", "yacc/1:You must specify size for VARCHAR"},
      {"cc nvarchar2", "yacc/1:You must specify size for NVARCHAR2"},
      {"cc raw", "yacc/1:You must specify size for RAW"},
      {"cc varchar2(10)", ""},
      {"cc varchar2(10 byte)", ""},
      {"cc number", ""},
      {"cc char", ""},
      {"cc raw(16)", ""},
  };
  for (const Case& c : cases) {
    std::string sql = std::string("create table tt (") + c.column + ")";
    EXPECT_TRUE(Parse(sql)) << sql;
    EXPECT_EQ(Messages(), c.messages) << sql;
  }
  // The column is still built, with its definition check.
  Parse("create table tt (cc varchar2)");
  EXPECT_EQ(Sub(RPN_RelationalProperties), "RelationalProperties(ColumnSpec(cc varchar2))");
  EXPECT_EQ(Events(), "ColumnSpec:6");
}

TEST_F(OraGrammar1000, ColumnListWithConstraintsAndCommas) {
  ASSERT_TRUE(Parse("create table tt (aa number not null, b char(2) unique, constraint pk primary key (aa))")) << Messages();
  EXPECT_EQ(Sub(RPN_RelationalProperties),
            "RelationalProperties(ColumnSpec(aa number not null) , ColumnSpec(b char ( 2 ) unique) , "
            "Constraint(constraint pk primary key ( ColumnList(Column(QName(aa))) )))");
  EXPECT_EQ(Messages(), "");
}

TEST_F(OraGrammar1000, KeywordsTakenAsColumnNames) {
  struct Case {
    const char* sql;
    const char* columns;
  } cases[] = {
      {"create table tt (constraint number)", "RelationalProperties(ColumnSpec(QName(constraint) number))"},
      {"create table tt (primary number, constraint pk primary key (aa))",
       "RelationalProperties(ColumnSpec(QName(primary) number) , Constraint(constraint pk primary key ( "
       "ColumnList(Column(QName(aa))) )))"},
      {"create table tt (ref date)", "RelationalProperties(ColumnSpec(QName(ref) date))"},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(Parse(c.sql)) << c.sql << " " << Messages();
    EXPECT_EQ(Sub(RPN_RelationalProperties), c.columns) << c.sql;
    EXPECT_EQ(Messages(), kKeywordInfo) << c.sql;
    const Node* q = Find(ap_chunk_Root_standin(chunk), RPN_QName);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(ap_token_Kind_standin(ap_node_FirstToken_standin(q)), static_cast<unsigned int>(RPT_Identifier_));
  }
}

TEST_F(OraGrammar1000, DefaultDirectoryInAColumnIsAnErrorButBuilt) {
  EXPECT_TRUE(Parse("create table tt (cc number default directory)"));
  EXPECT_EQ(Messages(), "yacc/1:don't expect DIRECTORY here");
  EXPECT_EQ(Sub(RPN_ColumnSpec), "ColumnSpec(cc number Default(default directory))");
  EXPECT_TRUE(Parse("create table tt (cc number default 5)"));
  EXPECT_EQ(Messages(), "");
  EXPECT_EQ(Sub(RPN_ColumnSpec), "ColumnSpec(cc number Default(default 5))");
}

TEST_F(OraGrammar1000, GeneratedColumns) {
  struct Case {
    const char* column;
    const char* spec;
    const char* notes;
  } cases[] = {
      {"cc number as (aa) virtual", "ColumnSpec(cc number GeneratedColumn(as ( aa ) virtual))", ""},
      {"cc number generated always as (aa)", "ColumnSpec(cc number GeneratedColumn(generated always as ( aa )))", ""},
      {"cc number as (aa) virtual sort", "ColumnSpec(cc number GeneratedColumn(as ( aa ) virtual) ColumnSort(sort))",
       "/10.1.0///SORT|0////SORT/ENCRYPT in a VIRTUAL column"},
      {"cc as (aa) not null", "ColumnSpec(cc GeneratedColumn(as ( aa )) not null)", ""},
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
  ASSERT_TRUE(Parse("create table tt (cc varchar2(10) encrypt using 'AES256' identified by pw no salt)")) << Messages();
  EXPECT_EQ(Sub(RPN_ColumnEncrypt),
            "ColumnEncrypt(encrypt EncryptionAlgorithm(using 'AES256') EncryptionPassword(identified by pw) "
            "EncryptionSalt(no salt))");
  EXPECT_EQ(Notes(), "/10.2.0///ENCRYPT");
  EXPECT_EQ(NoteSpan("ENCRYPT"), "encrypt using 'AES256' identified by pw no salt");

  struct Case {
    const char* column;
    const char* spec;
    const char* notes;
  } cases[] = {
      {"cc number decrypt", "ColumnSpec(cc number ColumnDecrypt(decrypt))", "/10.2.0///DECRYPT"},
      {"cc number sort", "ColumnSpec(cc number ColumnSort(sort))", "/10.1.0///SORT"},
      {"cc number sort sort", "ColumnSpec(cc number ColumnSort(sort sort))", "/10.1.0///SORT"},
      {"cc number sort encrypt salt", "ColumnSpec(cc number ColumnSort(sort) ColumnEncrypt(encrypt EncryptionSalt(salt)))",
       "/10.2.0///ENCRYPT|/10.1.0///SORT"},
      {"cc number encrypt sort", "ColumnSpec(cc number ColumnEncrypt(encrypt) ColumnSort(sort))",
       "/10.2.0///ENCRYPT|/10.1.0///SORT"},
      {"cc number default 1 encrypt", "ColumnSpec(cc number default 1 ColumnEncrypt(encrypt))", "/10.2.0///ENCRYPT"},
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
  EXPECT_EQ(attrs.rfind("ConstraintAttributes(deferrable using index ( create index i on tt ( ", 0), 0u) << attrs;
  ASSERT_TRUE(Parse("create table tt (aa number, constraint pk primary key (aa) using index (create index i on tt (aa)) "
                    "using index (create index j on tt (aa)))"));
  EXPECT_EQ(Messages(), "USeq/1:Duplicate clause");
  // USING INDEX without CREATE INDEX records nothing.
  ASSERT_TRUE(Parse("create table tt (aa number, constraint pk primary key (aa) using index using index)"));
  EXPECT_EQ(Messages(), "");
}

// ---- Table organization and table properties -------------------------------

TEST_F(OraGrammar1000, IndexOrganizationOptionsFollowAsSiblings) {
  struct Case {
    const char* tail;
    const char* tree_end;
    const char* events;
  } cases[] = {
      {"organization index including cc overflow",
       "TableOrganization(organization index) IotIncludedColumn(including cc) IotOverflow(overflow)",
       "ColumnSpec:6 IotIncludedColumn:9 IotOverflow:12"},
      {"organization index nomapping, pctthreshold 5, mapping table",
       "TableOrganization(organization index) IotMappingTable(nomapping) , pctthreshold 5 , mapping table",
       "ColumnSpec:6 IotMappingTable:12"},
      {"organization index overflow tablespace x",
       "TableOrganization(organization index) IotOverflow(overflow tablespace x)", "ColumnSpec:6 IotOverflow:12"},
      {"organization index overflow tablespace x logging pctthreshold 5",
       "TableOrganization(organization index) IotOverflow(overflow tablespace x logging) pctthreshold 5",
       "ColumnSpec:6 IotOverflow:12"},
      {"organization index", "TableOrganization(organization index)", "ColumnSpec:6"},
  };
  for (const Case& c : cases) {
    std::string sql = std::string("create table tt (cc number) ") + c.tail;
    ASSERT_TRUE(Parse(sql)) << sql << " " << Messages();
    std::string tree = Tree();
    std::string end = std::string(c.tree_end) + "))";
    EXPECT_EQ(tree.substr(tree.size() - std::min(tree.size(), end.size())), end) << sql << "\n" << tree;
    EXPECT_EQ(Events(), c.events) << sql;
    EXPECT_EQ(Messages(), "") << sql;
  }
  Parse("create table tt (cc number) organization index nomapping");
  EXPECT_EQ(Notes(), "/9.0.1///NOMAPPING");
}

TEST_F(OraGrammar1000, HeapOrganizationUsageQueueAndSegmentCreation) {
  ASSERT_TRUE(Parse("create table tt (cc number) usage queue organization heap")) << Messages();
  EXPECT_EQ(Tree(),
            "Chunk(StmtList(create table tt ( RelationalProperties(ColumnSpec(cc number)) ) UsageQueue(usage queue) "
            "TableOrganization(organization heap)))");
  EXPECT_EQ(Notes(), "////USAGE QUEUE");
  ASSERT_TRUE(Parse("create table tt (cc number) segment creation deferred organization heap nocache")) << Messages();
  EXPECT_EQ(Sub(RPN_DeferredSegmentCreation), "DeferredSegmentCreation(segment creation deferred)");
  EXPECT_EQ(Notes(), "/11.2.0///SEGMENT CREATION {IMMEDIATE|DEFERRED}");
  std::string tree = Tree();
  EXPECT_NE(tree.find("TableOrganization(organization heap) nocache)"), std::string::npos) << tree;
}

TEST_F(OraGrammar1000, TablePropertiesAllowedOnceGiveOneErrorPerRepeatedMember) {
  struct Case {
    const char* props;
    const char* messages;
  } cases[] = {
      {"cache cache", "USeq/1:Duplicate clause|USeq/1:Duplicate clause"},
      {"cache nocache", "USeq/1:Duplicate clause|USeq/1:Duplicate clause"},
      {"enable row movement cache", ""},
      {"enable row movement, disable row movement", "USeq/1:Duplicate clause"},
      {"rowdependencies norowdependencies", "USeq/1:Duplicate clause"},
      {"monitoring nomonitoring", "USeq/1:Duplicate clause"},
      {"flashback archive no flashback archive", "USeq/1:Duplicate clause"},
      {"parallel parallel 4 cache", ""},
      {"enable constraint aa, enable constraint aa", ""},
  };
  for (const Case& c : cases) {
    std::string sql = std::string("create table tt (cc number) ") + c.props;
    EXPECT_TRUE(Parse(sql)) << sql;
    EXPECT_EQ(Messages(), c.messages) << sql;
  }
}

TEST_F(OraGrammar1000, TablePropertyNodesAndNotes) {
  ASSERT_TRUE(Parse("create table tt (cc number) result_cache (mode force) monitoring flashback archive "
                    "enable constraint kk cluster cl (cc)"))
      << Messages();
  EXPECT_EQ(Sub(RPN_ResultCache), "ResultCache(result_cache ( ResultCacheMode(mode force) ))");
  EXPECT_EQ(Sub(RPN_EnableConstraint), "EnableConstraint(enable constraint kk)");
  EXPECT_EQ(Sub(RPN_Cluster), "Cluster(cluster cl ( ColumnList(Column(QName(cc))) ))");
  EXPECT_EQ(Notes(),
            "/11.2.0///RESULT_CACHE|/0/10.1.0/now automatically done/[NO]MONITORING|"
            "/11.1.0///[NO] FLASHBACK ARCHIVE");
  EXPECT_EQ(NoteSpan("[NO] FLASHBACK ARCHIVE"), "flashback archive");
}

TEST_F(OraGrammar1000, RecoverableIsDeprecated) {
  ASSERT_TRUE(Parse("create table tt (cc number) unrecoverable tablespace x recoverable")) << Messages();
  EXPECT_EQ(Notes(), "/0/8.0.5/Use NOLOGGING/UNRECOVERABLE|/0/8.0.5/Use LOGGING/RECOVERABLE");
  EXPECT_EQ(Events(), "ColumnSpec:6 LoggingClause:12 LoggingClause:12");
  EXPECT_EQ(Sub(RPN_LoggingClause), "LoggingClause(unrecoverable)");
}

// ---- Column storage properties -----------------------------------------------

TEST_F(OraGrammar1000, LobStorageNeedsAnOptionAfterStoreAs) {
  ASSERT_TRUE(Parse("create table tt (doc number) lob (doc) store as"));
  EXPECT_EQ(Messages(), "yacc/1:Missing option");
  EXPECT_EQ(Sub(RPN_LobColumnsStorage), "LobColumnsStorage(lob ( doc ) store as)");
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
  EXPECT_EQ(Sub(RPN_LobColumnsStorage), "LobColumnsStorage(lob ( doc , x . y ) store as basicfile seg ( tablespace u ))");
}

TEST_F(OraGrammar1000, NestedTableStorage) {
  ASSERT_TRUE(Parse("create table tt (cc number) nested table treat store as st"));
  EXPECT_EQ(Messages(), kKeywordInfo);
  EXPECT_EQ(Sub(RPN_NestedColumnProperties), "NestedColumnProperties(nested table QName(treat) TableStorage(store as st))");
  const Node* q = Find(ap_chunk_Root_standin(chunk), RPN_QName);
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(ap_token_Kind_standin(ap_node_FirstToken_standin(q)), static_cast<unsigned int>(RPT_Identifier_));

  struct Case {
    const char* props;
    const char* nested;
    const char* notes;
  } cases[] = {
      {"nested table cc global store as st",
       "NestedColumnProperties(nested table cc NestedTableColumnPartitioning(global) TableStorage(store as st))",
       "/11.2.0///GLOBAL keyword for Column properties"},
      {"nested table cc local store as st",
       "NestedColumnProperties(nested table cc NestedTableColumnPartitioning(local) TableStorage(store as st))", ""},
      {"nested table column_value store as st return as value",
       "NestedColumnProperties(nested table ColumnValue(column_value) TableStorage(store as st) "
       "ReturnLocatorOrValue(return as value))",
       ""},
      {"nested table cc store as st ((d, ref) organization index) return locator",
       "NestedColumnProperties(nested table cc TableStorage(store as st ( ( RelationalProperties(ColumnSpec(d) , "
       "ColumnSpec(QName(ref))) ) TableOrganization(organization index) )) ReturnLocatorOrValue(return locator))",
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
            "VarrayColumnProperties(varray v TableStorage(store as table st ( ( RelationalProperties(ColumnSpec(cc)) "
            ") )) ReturnLocatorOrValue(return locator))");
  EXPECT_EQ(Notes(), "0////omitting AS|9.2.0////STORE AS TABLE");
  EXPECT_EQ(NoteSpan("STORE AS TABLE"), "store as table st ((cc))");
  ASSERT_TRUE(Parse("create table tt (cc number) varray v store as securefile lob seg")) << Messages();
  EXPECT_EQ(Sub(RPN_VarrayColumnProperties), "VarrayColumnProperties(varray v store as securefile lob seg)");
  EXPECT_EQ(Notes(), "");
}

TEST_F(OraGrammar1000, XmlTypeColumnStorageAndSchemas) {
  ASSERT_TRUE(Parse("create table tt (cc number) xmltype x store as binary xml xmlschema u id 5 element ee"))
      << Messages();
  EXPECT_EQ(Sub(RPN_XmlTypeColumnProperties),
            "XmlTypeColumnProperties(xmltype x XmltypeStorage(store as StoreAsBinaryXml(binary xml)) "
            "SingleXmlSchemaSpec(Xmlschema(xmlschema u XmlSchemaId(id Expr(5))) XmlElement(element ee)))");
  EXPECT_EQ(Notes(), "/11.1.0///STORE AS BINARY XML|////ID");
  EXPECT_EQ(Cats(), "Expr:4:212");

  struct Case {
    const char* props;
    const char* column;
    const char* notes;
  } cases[] = {
      {"xmltype column x store as object relational",
       "XmlTypeColumnProperties(xmltype column x XmltypeStorage(store as StoreAsObjectRelational(object relational)))",
       "/9.2.0///STORE AS OBJECT RELATIONAL"},
      {"xmltype x store as clob seg (tablespace u)",
       "XmlTypeColumnProperties(xmltype x XmltypeStorage(store as StoreAsClob(clob) seg ( tablespace u )))", ""},
      {"xmltype x allow anyschema disallow nonschema",
       "XmlTypeColumnProperties(xmltype x AllowSchema(allow anyschema) AllowSchema(disallow nonschema))",
       "/11.1.0///ALLOW ANYSCHEMA|NONSCHEMA|/11.1.0///DISALLOW ANYSCHEMA|NONSCHEMA"},
      {"xmltype x xmlschemas (element aa, xmlschema u element b id 'kk' type number)",
       "XmlTypeColumnProperties(xmltype x Xmlschemas(xmlschemas ( SingleXmlSchemaSpec(XmlElement(element aa)) , "
       "SingleXmlSchemaSpec(Xmlschema(xmlschema u) XmlElement(element b XmlSchemaId(id 'kk') "
       "XmlSchemaType(type number))) )))",
       "////ID|9.0.1////TYPE type|/11.1.0///Multiple XMLSCHEMAS support"},
  };
  for (const Case& c : cases) {
    std::string sql = std::string("create table tt (cc number) ") + c.props;
    EXPECT_TRUE(Parse(sql)) << sql << " " << Messages();
    EXPECT_EQ(Sub(RPN_XmlTypeColumnProperties), c.column) << sql;
    EXPECT_EQ(Notes(), c.notes) << sql;
  }
  Parse("create table tt (cc number) xmltype x allow anyschema");
  EXPECT_EQ(Events(), "ColumnSpec:6 AllowSchema:22");
}

TEST_F(OraGrammar1000, XmlTypeTableVarraysAndVirtualColumns) {
  ASSERT_TRUE(Parse("create table tt of xmltype element ee store all varrays as lobs virtual columns (aa as (b), cc as (d))"))
      << Messages();
  EXPECT_EQ(Sub(RPN_XmltypeStorage), "XmltypeStorage(store StoreVarraysAsLobsOrTables(all varrays as lobs))");
  EXPECT_EQ(Sub(RPN_XmlVirtualColumns), "XmlVirtualColumns(virtual columns)");
  std::string tree = Tree();
  EXPECT_NE(tree.find("XmlVirtualColumns(virtual columns) ( ColumnSpec(aa GeneratedColumn(as ( b ))) , "
                      "ColumnSpec(cc GeneratedColumn(as ( d ))) )"),
            std::string::npos)
      << tree;
  EXPECT_EQ(Notes(), "/11.2.0///STORE ALL VARRAYS AS LOBS|TABLES");
}

TEST_F(OraGrammar1000, PartitionStorageListsAndSubpartitions) {
  ASSERT_TRUE(Parse("create table tt (cc number) partition by list (cc) (partition p1 values (1, 2) tablespace x "
                    "overflow subpartitions 4 store in (aa, b), partition p2 values (3) (subpartition s values (3)))"))
      << Messages();
  EXPECT_EQ(Sub(RPN_PartitionValues), "PartitionValues(values ( 1 , 2 ))");
  EXPECT_EQ(Sub(RPN_SubPartitionsByQuantity),
            "SubPartitionsByQuantity(subpartitions SubpartitionQuantity(Expr(4)) StoreInTablespaces(store in ( "
            "TablespaceAttribute(aa) , TablespaceAttribute(b) )))");
  EXPECT_EQ(Sub(RPN_SubPartitionDescriptionList),
            "SubPartitionDescriptionList(subpartition s PartitionValues(values ( 3 )))");
  EXPECT_EQ(Cats(), "Expr:4:212");
  EXPECT_EQ(Messages(), "");

  ASSERT_TRUE(Parse("create table tt (cc number) partition by list (cc) (partition pp values (1) overflow overflow "
                    "subpartitions 2)"));
  EXPECT_EQ(Sub(RPN_SubPartitionsByQuantity), "SubPartitionsByQuantity(subpartitions SubpartitionQuantity(Expr(2)))");
  EXPECT_EQ(Events(), "ColumnSpec:6 IotOverflow:12 IotOverflow:12");

  // Segment attributes after OVERFLOW belong to it.
  ASSERT_TRUE(Parse("create table tt (cc number) partition by list (cc) (partition pp values (1) overflow "
                    "tablespace x nologging compress)"))
      << Messages();
  std::string tree = Tree();
  EXPECT_NE(tree.find("IotOverflow(overflow tablespace x nologging) compress )"), std::string::npos) << tree;
  EXPECT_EQ(Messages(), "");
}

// ---- External tables ------------------------------------------------------------

TEST_F(OraGrammar1000, ExternalTableClause) {
  ASSERT_TRUE(Parse("create table tt (aa char(10)) organization external (type oracle_loader default directory d "
                    "access parameters (records delimited by newline fields terminated by ',') location ('f.csv')) "
                    "reject limit unlimited"))
      << Messages();
  EXPECT_EQ(Sub(RPN_TableOrganization),
            "TableOrganization(organization external ExternalTableClause(( type oracle_loader "
            "ExternalDataProperties(DefaultDirectory(default directory Identifier(d) AccessParameters(access "
            "parameters ( records delimited by newline fields Todo(terminated by ',') ))) "
            "LocationSpecifier(location ( 'f.csv' ))) ) TableRejectLimit(reject limit unlimited)))");
  EXPECT_EQ(Notes(),
            "/9.0.1///DEFAULT DIRECTORY ... LOCATION (...)|/9.0.1///ORGANIZATION EXTERNAL external_table_clause");
  EXPECT_EQ(NoteSpan("DEFAULT DIRECTORY ... LOCATION (...)"),
            "default directory d access parameters (records delimited by newline fields terminated by ',') "
            "location ('f.csv')");
  EXPECT_EQ(Messages(), "");
}

TEST_F(OraGrammar1000, ExternalTableParallelOnlyOnce) {
  const std::string head = "create table tt (aa char) organization external (default directory d location ('f')) ";
  struct Case {
    const char* options;
    const char* messages;
  } cases[] = {
      {"parallel parallel 2", "USeq/1:Duplicate clause"},
      {"reject limit 10 parallel", ""},
      {"parallel reject limit 1", ""},
  };
  for (const Case& c : cases) {
    std::string sql = head + c.options;
    EXPECT_TRUE(Parse(sql)) << sql;
    EXPECT_EQ(Messages(), c.messages) << sql;
  }
  Parse(head + "reject limit 10");
  EXPECT_EQ(Sub(RPN_TableRejectLimit), "TableRejectLimit(reject limit 10)");
}

TEST_F(OraGrammar1000, FieldListPositionsAndLocations) {
  ASSERT_TRUE(Parse("create table tt (aa char) organization external (default directory d access parameters "
                    "(fields terminated by ',' optionally enclosed by '\"' and '\"' ltrim "
                    "(aa position(1:10) char, b (*+2) char(4), cc (3-5), 'd' (1,4) date nullif (d = 'x'))) "
                    "location ('aa.dat', d2:'b.dat'))"))
      << Messages();
  std::string params = Sub(RPN_AccessParameters);
  EXPECT_NE(params.find(
                "RelationalProperties(ColumnSpec(aa ColumnPosition(position ( 1 : 10 )) char) , "
            "ColumnSpec(b ColumnPosition(( * + 2 )) char ( 4 )) , ColumnSpec(cc ColumnPosition(( 3 - 5 ))) , "
            "ColumnSpec('d' ColumnPosition(( 1 , 4 )) date nullif ( d = 'x' )))"),
            std::string::npos)
      << params;
  EXPECT_EQ(Sub(RPN_Todo), "Todo(terminated by ',' optionally enclosed by '\"' and '\"')");
  EXPECT_EQ(Sub(RPN_LocationSpecifier), "LocationSpecifier(location ( 'aa.dat' , d2 : 'b.dat' ))");
  EXPECT_EQ(Messages(), "");
}

TEST_F(OraGrammar1000, RecordOptionsLeaveTokensAndNotes) {
  const std::string head = "create table tt (aa char) organization external (default directory d access parameters (";
  const std::string tail = ") location ('f'))";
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
       "/11.1.0///DISABLE_DIRECTORY_LINK_CHECK|/10.1.0///NOLOGFILE|/10.1.0///LOGFILE filename"},
      {"fields ignore_chars_after_eor missing field values are null reject rows with all null fields",
       "/11.1.0///IGNORE_CHARS_AFTER_EOR|/9.2.0///REJECT ROWS"},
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
    std::string expect = std::string(c.notes) + (*c.notes ? "|" : "") +
                         "/9.0.1///DEFAULT DIRECTORY ... LOCATION (...)|/9.0.1///ORGANIZATION EXTERNAL "
                         "external_table_clause";
    EXPECT_EQ(notes, expect) << sql;
    EXPECT_EQ(Messages(), "") << sql;
  }
  Parse(head + "records fixed 10 readsize 1000 skip 1" + tail);
  EXPECT_EQ(Sub(RPN_AccessParameters), "AccessParameters(access parameters ( records fixed 10 readsize 1000 skip 1 ))");
  EXPECT_EQ(NoteSpan("READSIZE option"), "readsize");
}

TEST_F(OraGrammar1000, ColumnTransforms) {
  const std::string head = "create table tt (aa char) organization external (default directory d access parameters (";
  const std::string tail = ") location ('f'))";
  ASSERT_TRUE(Parse(head + "fields column transforms (cc from concat (constant 'x', constant kk, constant))" + tail));
  EXPECT_EQ(Messages(), kKeywordInfo);
  EXPECT_EQ(Sub(RPN_AccessParameters),
            "AccessParameters(access parameters ( fields column transforms ( cc from concat ( constant 'x' , constant "
            "Expr(kk) , QName(constant) ) ) ))");
  EXPECT_EQ(Cats(), "Expr:4:203");

  ASSERT_TRUE(Parse(head + "column transforms (cc from lobfile (f) from (d1, 'd2') clob, ee from null, gg from 'v')" +
                    tail));
  EXPECT_EQ(Messages(), "");
  EXPECT_NE(Notes().find("0////BLOB/CLOB field type"), std::string::npos) << Notes();
  EXPECT_EQ(NoteSpan("BLOB/CLOB field type"), "clob");
  ASSERT_TRUE(Parse(head + "column transforms (cc from lobfile (constant X'12', f:) from (d1))" + tail)) << Messages();
  EXPECT_EQ(Notes().find("BLOB/CLOB"), std::string::npos) << Notes();
  EXPECT_EQ(Cats(), "Expr:4:210");
  ASSERT_TRUE(Parse(head + "column transforms (cc from lobfile (f) characterset = 'UTF8', ee from lobfile (f) blob)" +
                    tail));
  EXPECT_EQ(Messages(), "");
}

}  // namespace
