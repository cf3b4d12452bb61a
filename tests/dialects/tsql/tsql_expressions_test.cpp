// The T-SQL data types: trees, version notes and messages, read from the
// declaration of a batch parameter.
#include "tsql_fixture.h"

#include "model/kind_names_enum.h"

namespace {

using zk7test::TSqlFixture;
using namespace ZK7NS;

const char kAzure[] = "1:Restricted by SQL Azure compatibility subset of TSQL";

struct TSqlExprFixture : TSqlFixture {
  const Node* Find(unsigned int kind) {
    Node* root = ap_chunk_Root(chunk);
    for (Node* n = root; n != nullptr; n = root->NextInSubtree(n, true))
      if (n->GetID() == kind) return n;
    return nullptr;
  }
  void Extensions(unsigned int bits) { chunk->SetLanguageExtensions(bits); }
};

struct TypeCase {
  std::string input;
  std::string tree;
  std::string notes;
  std::string messages;
};

// (@v <type>) opening a batch: the first RPN_DataType of the tree.
void RunTypes(TSqlExprFixture& f, const std::vector<TypeCase>& cases) {
  for (const TypeCase& c : cases) {
    f.Parse("(@v " + c.input + ")");
    EXPECT_EQ(f.Shape(f.Find(RPN_DataType)), c.tree) << c.input;
    EXPECT_EQ(f.Notes(), c.notes) << c.input;
    EXPECT_EQ(f.Messages(), c.messages) << c.input;
  }
}

TEST_F(TSqlExprFixture, DataTypes) {
  RunTypes(*this, {
      {"int", "DataType(QName(int))", "", ""},
      {"BIGINT", "DataType(QName(BIGINT))", "/8.0.0//BIGINT datatype", ""},
      {"DECIMAL(10, 2)", "DataType(QName(DECIMAL) ( Size(10) , Scale(2) ))", "", ""},
      {"numeric(5)", "DataType(QName(numeric) ( Size(5) ))", "", ""},
      {"NVARCHAR(40)", "DataType(QName(NVARCHAR) ( Size(40) ))", "", ""},
      {"VARCHAR(MAX)", "DataType(QName(VARCHAR) ( Size(MAX) ))", "/9.0.0//'MAX' as data length", ""},
      {"mytype(MAX)", "DataType(QName(mytype) ( Size(MAX) ))", "/9.0.0//'MAX' as data length", ""},
      {"dbo.mytype(10, 2)", "DataType(QName(dbo . mytype) ( Size(10) , Scale(2) ))", "", ""},
      {"dbo.mytype", "DataType(QName(dbo . mytype))", "", ""},
      // A system type keyword before the dot names a schema.
      {"INT.mytype", "DataType(QName(INT . mytype))", "", ""},
      {"DOUBLE PRECISION", "DataType(QName(Identifier(DOUBLE PRECISION)))", "", ""},
      {"NATIONAL CHARACTER VARYING(10)", "DataType(QName(Identifier(NATIONAL CHARACTER VARYING)) ( Size(10) ))", "", ""},
      {"CHAR VARYING(MAX)", "DataType(QName(Identifier(CHAR VARYING)) ( Size(MAX) ))", "/9.0.0//'MAX' as data length", ""},
      {"sys.CHAR VARYING(MAX)", "DataType(QName(sys . Identifier(CHAR VARYING)) ( Size(MAX) ))",
       "/9.0.0//'MAX' as data length", ""},
      {"sys.NCHAR VARYING(MAX)", "DataType(QName(sys . Identifier(NCHAR VARYING)) ( Size(MAX) ))",
       "/9.0.0//'MAX_' as data length", ""},
      {"sys.NCHAR VARYING", "DataType(QName(sys . Identifier(NCHAR VARYING)))", "", ""},
      {"DATE", "DataType(QName(DATE))", "/10.0.0//DATE datatype", ""},
      {"TIME(7)", "DataType(QName(TIME) ( Size(7) ))", "/10.0.0//TIME datatype", ""},
      {"DATETIME2", "DataType(QName(DATETIME2))", "/10.0.0//DATETIME2 datatype", ""},
      {"DATETIMEOFFSET(3)", "DataType(QName(DATETIMEOFFSET) ( Size(3) ))", "/10.0.0//DATETIMEOFFSET datatype", ""},
      {"XML", "DataType(QName(XML))", "/9.0.0//XML data type", ""},
      {"XML(dbo.coll)", "DataType(QName(XML) ( XmlSchemaCollection(QName(dbo . coll)) ))", "/9.0.0//XML data type", ""},
      {"xml(DOCUMENT coll)", "DataType(QName(xml) ( XmlStructure(DOCUMENT) XmlSchemaCollection(QName(coll)) ))",
       "/9.0.0//XML data type", ""},
      {"[XML](CONTENT coll)", "DataType(QName([XML]) ( XmlStructure(CONTENT) XmlSchemaCollection(QName(coll)) ))",
       "/9.0.0//XML data type", ""},
      {"sys.[xml](coll)", "DataType(QName(sys . [xml]) ( XmlSchemaCollection(QName(coll)) ))",
       "/9.0.0//XML data type", ""},
  });
}

TEST_F(TSqlExprFixture, TypeNamesReadAsNames) {
  Parse("(@v NATIONAL CHAR VARYING(5))");
  EXPECT_EQ(KindOf("NATIONAL"), "KeywordIdentifier");
  EXPECT_EQ(KindOf("VARYING"), "KeywordIdentifier");
  Parse("(@v INT.mytype)");
  EXPECT_EQ(KindOf("INT"), "Identifier_");
}

TEST_F(TSqlExprFixture, XmlAndHierarchyIdAreNotAzure) {
  for (const char* type : {"XML", "XML(coll)", "HIERARCHYID"}) {
    Reset("", 1);
    Extensions(16);
    Parse(std::string("(@v ") + type + ")");
    EXPECT_EQ(Messages(), kAzure) << type;
  }
}

}  // namespace
