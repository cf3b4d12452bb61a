// The DB2 for z/OS CREATE INDEX (keys and key expressions, TYPE and UNIQUE forms, attributes,
// partition lists, the XML index specification) and CREATE SEQUENCE (the
// option nodes, their numbers and duplicate-clause entries) statements.
#include <string>

#include "zos_fixture.h"

namespace zk7test {
namespace {

TEST_F(ZosFixture, CreateIndex) {
  // A refused form still has a complete tree: TYPE 1 and TYPE 2 share shape and note, and TYPE 1
  // adds only the message. The three partition-list openings all give IndexRefPartition but differ
  // in the rest: PARTITION BY RANGE is silent, CLUSTER brings a note and a message, and a bare
  // list brings a note alone. Notes are joined with a bar, yet a note may contain one itself:
  // COMPRESS {NO|YES} is a single note. They are not sorted by version either, since the 10.0.0
  // note on TIMESTAMP precedes the 9.1.0 one.
  RunCases(
      *this,
      {
          {"CREATE UNIQUE WHERE NOT NULL INDEX IX1 ON T1 (A ASC, B DESC) USING STOGROUP SG1 PRIQTY 10 CLUSTER "
           "COMPRESS YES BUFFERPOOL BP1",
           "CreateIndex(CREATE UNIQUE Todo(WHERE NOT NULL) INDEX QName(IX1) IndexOn(ON QName(T1) ( "
           "IndexItemList(IndexItem(A ASC) , IndexItem(B DESC)) )) Todo(IndexAttribute(USING STOGROUP SG1) "
           "IndexAttribute(PRIQTY 10) IndexAttribute(CLUSTER) IndexAttribute(CompressionClause(COMPRESS YES)) "
           "IndexAttribute(Todo(BUFFERPOOL BP1))))",
           "/9.1.0//COMPRESS {NO|YES}", ""},
          {"CREATE TYPE 1 INDEX IX1 ON T1 (A)",
           "CreateIndex(CREATE Todo(TYPE 1) INDEX QName(IX1) IndexOn(ON QName(T1) ( IndexItemList(IndexItem(A)) )))",
           "/0/8.1.0/TYPE 2", "1:Expecting: 2"},
          {"CREATE TYPE 2 INDEX IX1 ON T1 (A)",
           "CreateIndex(CREATE Todo(TYPE 2) INDEX QName(IX1) IndexOn(ON QName(T1) ( IndexItemList(IndexItem(A)) )))",
           "/0/8.1.0/TYPE 2", ""},
          {"CREATE INDEX IX1 ON T1 (A, BUSINESS_TIME WITHOUT OVERLAPS) INCLUDE (B) DEFINE NO",
           "CreateIndex(CREATE INDEX QName(IX1) IndexOn(ON QName(T1) ( IndexItemList(IndexItem(A) , BUSINESS_TIME "
           "WITHOUT OVERLAPS) )) Todo(IndexAttribute(INCLUDE ( B )) IndexAttribute(Todo(DEFINE NO))))",
           "/10.0.0//BUSINESS_TIME WITHOUT OVERLAPS|/10.0.0//INCLUDE (column_list)", ""},
          {"CREATE INDEX IX1 ON T1 (A) PARTITION BY RANGE (PARTITION 1 ENDING AT (10))",
           "CreateIndex(CREATE INDEX QName(IX1) IndexOn(ON QName(T1) ( IndexItemList(IndexItem(A)) )) "
           "Todo(IndexAttribute(IndexRefPartition(PARTITION BY RANGE ( Todo(PARTITION 1 ENDING AT ( Expr(10) )) )))))",
           "", ""},
          // CLUSTER before a partition list is refused; a bare CLUSTER is an attribute.
          {"CREATE INDEX IX1 ON T1 (A) CLUSTER (PARTITION 1 ENDING AT (10), PARTITION 2 ENDING AT (MAXVALUE))",
           "CreateIndex(CREATE INDEX QName(IX1) IndexOn(ON QName(T1) ( IndexItemList(IndexItem(A)) )) "
           "Todo(IndexAttribute(IndexRefPartition(CLUSTER ( Todo(PARTITION 1 ENDING AT ( Expr(10) )) , Todo(PARTITION "
           "2 ENDING AT ( MAXVALUE )) )))))",
           "/0/8.1.0/CLUSTER", "1:Use:PARTITION BY [RANGE]"},
          {"CREATE INDEX IX1 ON T1 (A) PADDED CLUSTER CLOSE NO",
           "CreateIndex(CREATE INDEX QName(IX1) IndexOn(ON QName(T1) ( IndexItemList(IndexItem(A)) )) "
           "Todo(IndexAttribute(PADDED) IndexAttribute(CLUSTER) IndexAttribute(CLOSE NO)))",
           "", ""},
          {"CREATE INDEX IX1 ON T1 (A) (PARTITION 1 ENDING (10))",
           "CreateIndex(CREATE INDEX QName(IX1) IndexOn(ON QName(T1) ( IndexItemList(IndexItem(A)) )) "
           "Todo(IndexAttribute(IndexRefPartition(( Todo(PARTITION 1 ENDING ( Expr(10) )) )))))",
           "/0/0/Keywords 'PARTITION BY' are not specified", ""},
          {"CREATE INDEX IX1 ON AUXT1 DSETPASS X SUBPAGES 4",
           "CreateIndex(CREATE INDEX QName(IX1) IndexOn(ON QName(AUXT1)) Todo(IndexAttribute(DSETPASS X) "
           "IndexAttribute(SUBPAGES 4)))",
           "/0/7.0.0/DSETPASS|0///SUBPAGES", ""},
          {"CREATE INDEX IX1 ON T1 (A) GENERATE KEYS USING XMLPATTERN '/a' AS SQL TIMESTAMP(6)",
           "CreateIndex(CREATE INDEX QName(IX1) IndexOn(ON QName(T1) ( IndexItemList(IndexItem(A)) )) "
           "Todo(IndexAttribute(Todo(GENERATE KEYS USING XMLPATTERN '/a' AS SQL TIMESTAMP ( 6 )))))",
           "/10.0.0//TIMESTAMP|/9.1.0//xml-index-specification", ""},
      });
}

// Key expressions stand beside key columns; a lone column stays the column.
TEST_F(ZosFixture, CreateIndexKeyExpressions) {
  // A column and an expression can start with the same name, so the choice depends on what follows
  // it: B alone gives IndexItem(B), while A * B gives IndexItem(Expr(Expr(QName(A)) *
  // Expr(QName(B)))). The direction word stays outside the Expr, as a direct child of IndexItem.
  // RANDOM brings a version note, whereas ASC, DESC and the key expressions themselves bring none.
  RunCases(*this, {
      {"CREATE INDEX IX1 ON T1 (UPPER(A) ASC, B, C + 1 DESC)",
       "CreateIndex(CREATE INDEX QName(IX1) IndexOn(ON QName(T1) ( IndexItemList(IndexItem(Expr(QName(UPPER ( "
           "ParamList(Param(Expr(QName(A)))) ))) ASC) , IndexItem(B) , IndexItem(Expr(Expr(QName(C)) + Expr(1)) "
           "DESC)) )))",
       "", ""},
      {"CREATE UNIQUE INDEX IX1 ON T1 (SUBSTR(A, 1, 2) RANDOM, B)",
       "CreateIndex(CREATE UNIQUE INDEX QName(IX1) IndexOn(ON QName(T1) ( "
           "IndexItemList(IndexItem(Expr(QName(SUBSTR ( ParamList(Param(Expr(QName(A))) , Param(Expr(1)) , "
           "Param(Expr(2))) ))) RANDOM) , IndexItem(B)) )))",
       "/9.1.0//RANDOM", ""},
      {"CREATE INDEX IX1 ON T1 (YEAR(D), A, BUSINESS_TIME WITHOUT OVERLAPS)",
       "CreateIndex(CREATE INDEX QName(IX1) IndexOn(ON QName(T1) ( IndexItemList(IndexItem(Expr(QName(YEAR ( "
           "ParamList(Param(Expr(QName(D)))) )))) , IndexItem(A) , BUSINESS_TIME WITHOUT OVERLAPS) )))",
       "/10.0.0//BUSINESS_TIME WITHOUT OVERLAPS", ""},
      {"CREATE INDEX IX1 ON T1 (A * B)",
       "CreateIndex(CREATE INDEX QName(IX1) IndexOn(ON QName(T1) ( IndexItemList(IndexItem(Expr(Expr(QName(A)) "
           "* Expr(QName(B))))) )))",
       "", ""},
  });
}

// A sequence without options has no Sequence node at all. Otherwise the options stand under it in
// source order, and a comma between them is kept as a child, as after INCREMENT BY 1. The one-word
// forms use the node of the long form, so NOCACHE is a Cache and NOMAXVALUE a Maxvalue.
TEST_F(ZosFixture, CreateSequence) {
  // CACHE 20 and NOCACHE conflict because they set the same option, and the message names the
  // position of the earlier one: CACHE starts at column 49, counted from 1, which is offset 48,
  // counted from 0. Any change to the text before it moves both numbers.
  RunCases(*this,
           {
               {"CREATE SEQUENCE S", "CreateSequence(CREATE SEQUENCE QName(S))", "", ""},
               {"CREATE SEQUENCE S START WITH -5 INCREMENT BY 1, CACHE 20 NOCACHE NO ORDER",
                "CreateSequence(CREATE SEQUENCE QName(S) Sequence(StartWith(START WITH Expr(- Expr(5))) "
                "IncrementBy(INCREMENT BY Expr(1)) , Cache(CACHE Expr(20)) Cache(NOCACHE) Order(NO ORDER)))",
                "/0//Compatibility with previous versions of DB2: NOCACHE",
                "1:duplicate or conflicting clause, which is (already) specified on line 1, col 49, offset 48"},
               {"CREATE SEQUENCE S AS BIGINT MINVALUE 1 NOMAXVALUE CYCLE",
                "CreateSequence(CREATE SEQUENCE QName(S) Sequence(AS DataType(QName(BIGINT)) Minvalue(MINVALUE "
                "Expr(1)) Maxvalue(NOMAXVALUE) Cycle(CYCLE)))",
                "/9.1.0//BIGINT|/0//Compatibility with previous versions of DB2: NOMAXVALUE", ""},
           });
}

// Identity options are the sequence option nodes, without duplicate-clause
// entries; the one-word forms are deprecated there too.
TEST_F(ZosFixture, IdentityOptionsAreSequenceOptions) {
  // CACHE 5 CACHE 6 keeps both Cache nodes and expects no message, although CREATE SEQUENCE
  // reports such a pair. NOMAXVALUE also differs in its notes: here it brings two, one for [NO]
  // MAXVALUE and the compatibility one, where CREATE SEQUENCE expects the compatibility note
  // alone.
  RunCases(*this, {
                      {"CREATE TABLE T (C INT GENERATED ALWAYS AS IDENTITY (START WITH -1 NOMAXVALUE CACHE 5 CACHE 6))",
                       "CreateTable(CREATE TABLE QName(T) ( RelationalProperties(ColumnSpec(C DataType(QName(INT)) "
                       "Identity(GENERATED ALWAYS AS IDENTITY ( Sequence(StartWith(START WITH Expr(- Expr(1))) "
                       "Maxvalue(NOMAXVALUE) Cache(CACHE Expr(5)) Cache(CACHE Expr(6))) )))) ))",
                       "/8.1.0//[NO] MAXVALUE|/0//Compatibility with previous versions of DB2: NOMAXVALUE", ""},
                  });
}

// The numbers carry num_literal with the nonboolean flag; the sign's
// category passes to the outer expression.
TEST_F(ZosFixture, SequenceNumberCategories) {
  // With this switch on, the printed tree carries a category number after each Expr, as in
  // Expr#171; the trees in the case tables are written without them.
  show_categories = true;
  // A failed parse ends the test here, since the search below would say nothing useful about a
  // broken tree.
  ASSERT_TRUE(Parse("CREATE SEQUENCE S START WITH -5"));
  std::string tree = Tree();
  // The inner number is 0x1000000 | 212 = 16777428, so the literal 5 prints as Expr#16777428(5),
  // while the signed expression around it prints as plain 171 without the 0x1000000 bit. Only this
  // fragment is searched for, so the rest of the tree may change freely, and the whole tree is
  // printed on failure.
  EXPECT_NE(tree.find("Expr#" + std::to_string(171) + "(- Expr#" + std::to_string(0x1000000 | 212) + "(5))"),
            std::string::npos)
      << tree;
}

}  // namespace
}  // namespace zk7test
