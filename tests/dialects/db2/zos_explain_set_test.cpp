// The DB2 for z/OS EXPLAIN MONITORED STMTS and EXPLAIN PACKAGE statements and
// the SET CURRENT MAINTAINED TYPES, SET CURRENT PACKAGE PATH, LC_CTYPE and
// encoding-scheme SET statements.
#include "zos_fixture.h"

namespace zk7test {
namespace {

// Each row gives a statement, its expected tree, its notes and its messages. A host variable shows
// as Expr(QName(HostVariable(...))) after AUTHID or VERSION but without the Expr layer in the
// package path list, while quoted literals stay plain tokens. SESSION_USER has a note as the value
// of MAINTAINED TABLE TYPES. The misspelt LC_TYPE still gives a complete Set tree, so only the
// message shows that the name was checked.
TEST_F(ZosFixture, ExplainScopesAndPathRegisters) {
  // Notes read as four fields split by slashes, with a bar between notes: the PLAN row holds two,
  // one for MONITORED STMTS and one ending in "Removed from the doc".
  RunCases(*this,
           {
               {"EXPLAIN MONITORED STMTS SCOPE PLAN 'P1'", "Explain(EXPLAIN MONITORED STMTS SCOPE PLAN 'P1')",
                "/9.1.0//MONITORED STMTS|/0/10.0.0/Removed from the doc", ""},
               {"EXPLAIN MONITORED STMTS SCOPE AUTHID :A IPADDR 'X'",
                "Explain(EXPLAIN MONITORED STMTS SCOPE AUTHID Expr(QName(HostVariable(: A))) IPADDR 'X')",
                "/9.1.0//MONITORED STMTS|/0/10.0.0/Removed from the doc", ""},
               {"EXPLAIN PACKAGE COLLECTION 'C' PACKAGE 'P' COPY 'X' VERSION :V",
                "Explain(EXPLAIN PACKAGE COLLECTION 'C' PACKAGE 'P' COPY 'X' VERSION Expr(QName(HostVariable(: V))))",
                "/10.0.0//PACKAGE", ""},
               {"SET CURRENT MAINTAINED TABLE TYPES FOR OPTIMIZATION = SESSION_USER",
                "Set(SET CURRENT MAINTAINED TABLE TYPES FOR OPTIMIZATION = SESSION_USER)", "/9.1.0//SESSION_USER",
                ""},
               {"SET CURRENT MAINTAINED TYPES ALL", "Set(SET CURRENT MAINTAINED TYPES ALL)", "", ""},
               // SESSION_USER in the package path carries no note.
               {"SET CURRENT PACKAGE PATH = SESSION_USER, CURRENT PACKAGE PATH, \"COLL1\", :HV",
                "Set(SET CURRENT PACKAGE PATH = SESSION_USER , CURRENT PACKAGE PATH , \"COLL1\" , "
                "QName(HostVariable(: HV)))",
                "", ""},
               {"SET CURRENT LOCALE LC_CTYPE = 'x'", "Set(SET CURRENT LOCALE LC_CTYPE = 'x')", "", ""},
               {"SET LC_CTYPE 'x'", "Set(SET LC_CTYPE 'x')", "", ""},
               {"SET CURRENT APPLICATION ENCODING SCHEME = 'EBCDIC'",
                "Set(SET CURRENT APPLICATION ENCODING SCHEME = 'EBCDIC')", "", ""},
               {"SET CURRENT LC_TYPE = 'x'", "Set(SET CURRENT LC_TYPE = 'x')", "", "1:Expecting: LC_CTYPE"},
           });
}

}  // namespace
}  // namespace zk7test
