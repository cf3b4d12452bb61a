// The catalogue's documentation and usage reports through the shipped
// library's entry points, each test in a child that loads the library afresh.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <cstring>
#include <string>

#include "host/host_harness.h"

namespace {

// Asks the library for its generated documents and usage reports and looks for fragments that must
// or must not occur in the returned text. The checks made inside the library's child count
// failures in g_fail, whose address goes to the harness with each run, and do not stop the calls
// that follow. The last test works differently: the child only triggers the report, and the test
// itself then inspects the files on disk with gtest's own assertions.
int g_fail = 0;
// Prints the source text of the condition, not its values, so a check inside a loop needs its own
// output to tell which round failed.
#define CHILD_CHECK(cond)                                                      \
  do {                                                                         \
    if (!(cond)) {                                                             \
      fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond); \
      ++g_fail;                                                                \
    }                                                                          \
  } while (0)

// A text of 0 contains nothing, so a check that some part is absent also holds when no document
// came back. Such a check says something only next to one that finds a part in the same text.
bool contains(long text, const char* part) {
  return text != 0 && std::strstr(reinterpret_cast<const char*>(text), part) != nullptr;
}

TEST(CatalogueApi, DocumentsAndUsageReports) {
  zk7host::in_fresh_library(
      [](const zk7host::EntryPoints& e) {
        void* shell = reinterpret_cast<void*>(e.p8(5005, nullptr, 10, 0));
        CHILD_CHECK(shell != nullptr);
        // The last argument is put in front of the style sheet's name in the link. It holds a
        // quote and angle brackets on purpose: they must arrive as &quot;, &lt; and &gt;, and the
        // raw tag must not occur anywhere in the page.
        long html = e.p8(5172, shell, reinterpret_cast<long>("ora 32"), reinterpret_cast<long>("p\"<x>/"));
        CHILD_CHECK(contains(html, "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\""));
        CHILD_CHECK(contains(html, "<title>ZK7 ORA 32</title>"));
        CHILD_CHECK(contains(html, "href=\"p&quot;&lt;x&gt;/pispecs.css\""));
        CHILD_CHECK(!contains(html, "<x>"));
        long text = e.p8(5173, shell, reinterpret_cast<long>("ora 32"), 0);
        CHILD_CHECK(text != 0 && std::strncmp(reinterpret_cast<const char*>(text), "ORA 32", 6) == 0);
        CHILD_CHECK(contains(text, "T1: \"Common Elements and Attributes Reference\""));
        // The usage reports take no shell; the two numbers select the same ORA 32 that the
        // documents name in their parameter text.
        long used = e.p8(5053, nullptr, 10, 32);
        CHILD_CHECK(contains(used, "USED SPECS   ORA 32    (+ is used, - is unused)\n"));
        long unused = e.p8(5054, nullptr, 10, 32);
        CHILD_CHECK(contains(unused, "UNUSED SPECS   ORA 32"));
        CHILD_CHECK(contains(unused, "32- /CHUNK ("));
        CHILD_CHECK(!contains(unused, "/PARSEINFO"));
        // Examples parse through the library's own entry point while the
        // document prints; the nested calls leave the outer result alone.
        long ex = e.p8(5172, shell, reinterpret_cast<long>("ora 32 examples"), 0);
        CHILD_CHECK(contains(ex, "<span class=\"ExampleSource\"><b>select 1 from dual;</b>"));
        CHILD_CHECK(contains(ex, "<span class=\"ExampleXMLDimmed\">"));
        CHILD_CHECK(contains(ex, "</html>\n"));
        // The other languages' examples run through their own parsers.
        long my = e.p8(5172, shell, reinterpret_cast<long>("mysql 32 examples"), 0);
        CHILD_CHECK(contains(my, "<span class=\"ExampleSource\"><b>ALTER EVENT purge_old DISABLE</b>"));
        CHILD_CHECK(!contains(my, "select 1 from dual;"));
        e.p8(5101, shell, 0, 0);
      },
      &g_fail);
}

// The documents' heads, contents and definitions through the entry points:
// what each parameter text must and must not bring.
TEST(CatalogueApi, DocumentHeadsContentsAndDefinitions) {
  zk7host::in_fresh_library(
      [](const zk7host::EntryPoints& e) {
        // One row is one fragment to look for in one document; present tells whether it has to be
        // there or must be missing.
        struct Case {
          int function;
          const char* parameters;
          const char* part;
          bool present;
        } cases[] = {
            {5172, "ora 32", "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" ", true},
            {5172, "ora 32", "<title>ZK7 ORA 32</title>", true},
            {5172, "ora 32", "<h3><a href=\"#TOC_Oracle_SQL*Plus_Commands\">Oracle SQL*Plus Commands</a></h3>", true},
            {5172, "ora 32", "\n<ul>\n<li class=\"TocTitle1\"><a name=\"TOC_Common_Elements_and_Attributes_Reference\"",
             true},
            {5172, "ora 32", "<li class=\"TocTitle2\"><a name=\"TOC_ACCEPT\" href=\"#T_ACCEPT\">ACCEPT</a>", true},
            {5172, "ora 32", "<li class=\"TocTitle3\"><a name=\"TOC_Shared_Child_Lists\" href=\"#T_Shared_Child_Lists\">",
             true},
            {5172, "ora 32", "<ul>\n<li class=\"TocTitle4\"><a name=\"TOC_Further_Common_Elements__A\"", true},
            {5172, "ora 32", "<br><br><h2><a name=\"T_ACCEPT\" href=\"#TOC_ACCEPT\">ACCEPT</a></h2>\n", true},
            {5172, "ora 32", "&lt;<a name=\"SQLPLUS_ACCEPT\" href=\"#XREF_SQLPLUS_ACCEPT\">SQLPLUS</a>", true},
            {5172, "ora 32", " &lt;<a href=\"#SQLPLUS_ACCEPT\">SQLPLUS_ACCEPT</a>&gt;", true},
            {5172, "ora 32", "<span class=\"Info\">", false},
            {5172, "ora 32 info", " <span class=\"Info\">The SQL*Plus command ACCEPT, also written ACC", true},
            {5172, "mysql 32", "<title>ZK7 MYSQL 32</title>", true},
            {5172, "mysql 32", "TOC_ACCEPT", false},
            {5173, "ora 32", "ORA 32\n", true},
            {5173, "ora 32", "\n\n\n\n\n\n\n\nT1: \"Oracle SQL*Plus Commands\"\n", true},
            {5173, "ora 32", "\n\n\n\n\n\nT2: \"ACCEPT\"\n\nE: SQLPLUS $ACCEPT(name)", true},
            {5173, "ora 32", "\n\n\n\nT3: \"Command Element\"\n\nE: SQLPLUS\n", true},
            {5173, "ora 32", "\n\nT4: \"Further Common Elements, A\"\n", true},
            {5173, "ora 32", "I: \"The SQL*Plus command ACCEPT, also written ACC", true},
            {5173, "ora 32", "I: \"Stands for the alter table node (RPN_AlterTable) of the grammar.", true},
            {5173, "tsql 32", "T2: \"ACCEPT\"", false},
        };
        void* shell = reinterpret_cast<void*>(e.p8(5005, nullptr, 10, 0));
        CHILD_CHECK(shell != nullptr);
        // Cases of one request follow each other: each document is made once.
        long text = 0;
        // Points at the row whose request produced the current text. A row placed apart from its
        // group is still checked correctly, but its document is then made again.
        const Case* made = nullptr;
        for (const Case& c : cases) {
          // Compares the parameter strings by content, since equal literals in different rows need
          // not share an address.
          if (made == nullptr || made->function != c.function || std::strcmp(made->parameters, c.parameters) != 0) {
            text = e.p8(c.function, shell, reinterpret_cast<long>(c.parameters), 0);
            made = &c;
          }
          // Names the failing row first, because the check below prints the same expression for
          // each row.
          if (contains(text, c.part) != c.present)
            fprintf(stderr, "%d \"%s\": %s expected %s\n", c.function, c.parameters, c.present ? "" : "not",
                    c.part);
          CHILD_CHECK(contains(text, c.part) == c.present);
        }
        e.p8(5101, shell, 0, 0);
      },
      &g_fail);
}

// The usage report goes to its dump file only through the private file
// creation: mode 0600, and a symbolic link in its place is not followed.
TEST(CatalogueApi, UsageDumpIsAPrivateFile) {
  // An array and not a pointer to a literal, since mkdtemp writes the generated name over the six
  // X characters.
  char dir[] = "/tmp/zk7specsXXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  std::string file = std::string(dir) + "/XmlSpecsUsage.txt";
  std::string victim = std::string(dir) + "/victim.txt";
  { std::ofstream(victim) << "keep"; }
  // The link takes the report's file name before the library runs, so following it would write the
  // report into victim.txt.
  ASSERT_EQ(symlink(victim.c_str(), file.c_str()), 0);
  zk7host::in_fresh_library(
      [&](const zk7host::EntryPoints& e) {
        // The returned report is not looked at; what counts is what the call does to the file.
        e.p8(5054, nullptr, 10, 32);
      },
      &g_fail, [&]() { setenv("ZK7DIAG", (std::string("DumpXmlSpecsUsage,Dir=") + dir).c_str(), 1); });
  std::ifstream v(victim);
  std::stringstream kept;
  kept << v.rdbuf();
  // The old content must be unchanged, which rules out both truncating and appending through the
  // link.
  EXPECT_EQ(kept.str(), "keep");
  // Removes the link and not its target, so the second run finds the name free and can create the
  // file.
  unlink(file.c_str());
  zk7host::in_fresh_library(
      [&](const zk7host::EntryPoints& e) {
        e.p8(5054, nullptr, 10, 32);
      },
      &g_fail, [&]() { setenv("ZK7DIAG", (std::string("DumpXmlSpecsUsage,Dir=") + dir).c_str(), 1); });
  struct stat st;
  // Looks at the name itself, where stat would follow a link and describe its target; only this
  // way does the test for a regular file exclude a link.
  ASSERT_EQ(lstat(file.c_str(), &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));
  // The mask drops the file type bits. 0600 lets only the owner read and write, while a file
  // created with 0666 under the common umask 022 would show 0644.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  std::ifstream in(file);
  std::stringstream got;
  got << in.rdbuf();
  // Checks that the file begins with the report, so an empty file with the right mode does not
  // pass.
  EXPECT_EQ(got.str().rfind("UNUSED SPECS   ORA 32", 0), 0u);
  // Both files go first, because rmdir removes only an empty folder.
  unlink(file.c_str());
  unlink(victim.c_str());
  rmdir(dir);
}

}  // namespace

