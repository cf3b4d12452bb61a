// Parse info through the entry points: the XML of a chunk (5313), its root
// element and the element and attribute functions in the three widths, the
// name lookups, the versions, and the XML rebuilt into SQL text (5124).
#include <gtest/gtest.h>

#include <dirent.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "host/host_harness.h"
#include "host/wide_text.h"

namespace {

using zk7host::EntryPoints;
using zk7host::ProcFn;

// Failure count of the running test body. in_child hands its address to in_fresh_library, and the
// checks that print their own report raise it directly.
int g_fail = 0;
// Counts a difference and carries on, so one run shows all failing checks of a body. It prints the
// source text of both expressions, not their values; where the XML itself is needed to understand
// a failure, the tests print it themselves. The arguments are evaluated once, so calls to the
// entry points can stand in them.
#define CHILD_EQ(got, want)                                                                     \
  do {                                                                                          \
    if (!((got) == (want))) {                                                                   \
      fprintf(stderr, "%s:%d: %s differs from %s\n", __FILE__, __LINE__, #got, #want);          \
      ++g_fail;                                                                                 \
    }                                                                                           \
  } while (0)

// Registered through 5046 by its address cast to long, so the compiler does not check the
// signature at that call; keep it as it is when editing.
int quiet(const void*, const void*, unsigned int) { return 6; }

// Runs the body on a library of its own with the message callback set before anything else, so
// neither settings nor handles carry over between tests.
void in_child(const std::function<void(const EntryPoints&)>& body) {
  zk7host::in_fresh_library(
      [&](const EntryPoints& e) {
        e.p8(5046, nullptr, reinterpret_cast<long>(&quiet), 0);
        body(e);
      },
      &g_fail);
}

// Reads the long an entry point returned as a text pointer. The width must be that of the entry
// point that gave it: 0 for 8-bit, 16 or 32.
std::string text_of(long r, int width) { return zk7host::text_in_width(r, width); }
using zk7host::Arg;

// Owns a shell and the list cut from one text, and gives access to the first chunk only; a test
// statement must therefore be one chunk, or have what it tests in the first. A copy would release
// the same handles again in its destructor, so use it as a local object and do not copy it.
struct Script {
  ProcFn p;
  void* shell;
  void* list;
  void* chunk;
  // The text goes in as 8-bit characters, so proc must be the 8-bit entry point. Each handle is
  // made from the one before, which fixes the order: shell, list, chunk. Language 10, the default,
  // is the one whose parse info names itself oracle.
  Script(ProcFn proc, const char* text, long language = 10) : p(proc) {
    shell = reinterpret_cast<void*>(p(5005, nullptr, language, 0));
    list = reinterpret_cast<void*>(p(5117, shell, reinterpret_cast<long>(text), 0));
    chunk = reinterpret_cast<void*>(p(5201, list, 0, 0));
  }
  // Releases in the reverse order of creation; the chunk belongs to the list and has no call of
  // its own.
  ~Script() {
    p(5202, list, 0, 0);
    p(5101, shell, 0, 0);
  }
  // Asks for the XML anew with each call, after whatever version or cancel state was set last.
  // Flags above the sign bit's reach fit because the type is as wide as long.
  std::string xml(unsigned long flags) { return text_of(p(5313, chunk, static_cast<long>(flags), 0), 0); }
};

// Lookups take a null handle, so no shell is needed. Names and ids map both ways: 400219 gives
// PIE_SELECT and PIE_SELECT gives 400219. Element and attribute ids have separate calls, 5828 and
// 5827 against 5838 and 5837.
TEST(ParseInfoApi, NameLookupsInEveryWidth) {
  in_child([](const EntryPoints& e) {
    for (int w : {0, 16, 32}) {
      ProcFn p = e.by_width(w);
      CHILD_EQ(text_of(p(5828, nullptr, 400219, 0), w), std::string("PIE_SELECT"));
      CHILD_EQ(text_of(p(5828, nullptr, 400993, 0), w), std::string("bad_ID"));
      CHILD_EQ(text_of(p(5838, nullptr, 500087, 0), w), std::string("PIA_value"));
      CHILD_EQ(text_of(p(5838, nullptr, 500000, 0), w), std::string("bad_ID"));
      Arg select("PIE_SELECT", w), value("PIA_undelimited_value", w), bad("bad_ID", w);
      CHILD_EQ(p(5827, nullptr, select.ptr(), 0), 400219L);
      CHILD_EQ(p(5837, nullptr, value.ptr(), 0), 500161L);
      // The text given for an unknown id is not a name itself: looking it up gives -1 and not some
      // id.
      CHILD_EQ(p(5827, nullptr, bad.ptr(), 0), -1L);
    }
  });
}

// One chunk is asked at three versions in turn, so each request must follow the version set last
// and not repeat an earlier result. With no version set the XML is empty; a version the language
// does not have gives a document with an ERROR element instead.
TEST(ParseInfoApi, VersionsOfTheChunk) {
  in_child([](const EntryPoints& e) {
    Script s(e.p8, "select a from t;");
    CHILD_EQ(s.xml(0), std::string(""));  // version 0
    CHILD_EQ(s.p(5177, s.shell, 0, 0), 32L);
    // 5312 sets the version of this chunk alone; the script tests further down use 5121 on the
    // shell, before the text is split.
    s.p(5312, s.chunk, 31, 0);
    std::string v31 = s.xml(0);
    CHILD_EQ(v31.find("<ERROR>Invalid/unsupported/obsoleted parse info version for this language</ERROR>") !=
                 std::string::npos,
             true);
    s.p(5312, s.chunk, 32, 0);
    CHILD_EQ(s.xml(0).find("<CHUNK status=\"ok\" type=\"Select\"") != std::string::npos, true);
  });
}

// The chunk is made once through the 8-bit entry point and then read through all three, so handles
// must work across widths and only the texts differ.
TEST(ParseInfoApi, ElementsAndAttributesInEveryWidth) {
  in_child([](const EntryPoints& e) {
    Script s(e.p8, "select a from t;");
    s.p(5312, s.chunk, 32, 0);
    for (int w : {0, 16, 32}) {
      ProcFn p = e.by_width(w);
      void* root = reinterpret_cast<void*>(p(5353, s.chunk, 0, 0));
      CHILD_EQ(root != nullptr, true);
      // Leaves the body early since every later call needs the root; the Script object still
      // releases its handles.
      if (root == nullptr) return;
      CHILD_EQ(text_of(p(5808, root, 0, 0), w), std::string("PARSEINFO"));
      CHILD_EQ(p(5809, root, 0, 0), 400185L);
      CHILD_EQ(text_of(p(5810, root, 0, 0), w), std::string(""));
      CHILD_EQ(p(5807, root, 0, 0), 0L);
      // The first attribute of the root holds a text and reports type 4, in contrast to the
      // version attribute below, which holds an integer and reports type 1.
      void* attr = reinterpret_cast<void*>(p(5811, root, 0, 0));
      CHILD_EQ(text_of(p(5814, attr, 0, 0), w), std::string("language"));
      CHILD_EQ(text_of(p(5818, attr, 0, 0), w), std::string("oracle"));
      CHILD_EQ(p(5822, attr, 0, 0), 4L);
      // Fetched by its attribute id rather than by position. Its value comes from the integer call
      // 5821; the text call gives an empty string for it, and 5824 gives -1.
      void* version = reinterpret_cast<void*>(p(5817, root, 500089, 0));
      CHILD_EQ(p(5821, version, 0, 0), 32L);
      CHILD_EQ(p(5822, version, 0, 0), 1L);
      CHILD_EQ(p(5824, version, 0, 0), -1L);
      CHILD_EQ(text_of(p(5818, version, 0, 0), w), std::string(""));
      // An attribute leads back to its element, and to the very same handle, which is why
      // addresses are compared here.
      CHILD_EQ(p(5813, version, 0, 0), reinterpret_cast<long>(root));
      void* chunk_elem = reinterpret_cast<void*>(p(5801, root, 0, 0));
      CHILD_EQ(text_of(p(5808, chunk_elem, 0, 0), w), std::string("CHUNK"));
      // Two different calls on the root must give the same CHUNK element, and 5804 gives 0 from
      // there, as the root holds nothing else.
      CHILD_EQ(p(5803, root, 0, 0), reinterpret_cast<long>(chunk_elem));
      CHILD_EQ(p(5804, chunk_elem, 0, 0), 0L);
      CHILD_EQ(p(5832, root, 0, 0), 5L);
      CHILD_EQ(p(5831, root, 0, 0), 1L);
    }
  });
}

}  // namespace

namespace {

// Lists the names ending in .sql with their folder, in whatever order the directory gives them and
// without entering subfolders. A folder that cannot be opened gives an empty list and no error,
// which is why callers of check_scripts_xml test the number of files.
std::vector<std::string> scripts_in(const std::string& dir) {
  std::vector<std::string> files;
  if (DIR* d = opendir(dir.c_str())) {
    while (dirent* e = readdir(d)) {
      std::string name = e->d_name;
      // The size test keeps compare from starting before the name's beginning and leaves out a
      // file called just ".sql".
      if (name.size() > 4 && name.compare(name.size() - 4, 4, ".sql") == 0) files.push_back(dir + "/" + name);
    }
    closedir(d);
  }
  return files;
}

// Reads in binary mode so that line ends reach the library as stored. A file that cannot be opened
// gives the same empty string as an empty one.
std::string read_all(const std::string& path) {
  std::string out;
  if (FILE* f = fopen(path.c_str(), "rb")) {
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    fclose(f);
  }
  return out;
}

// Drops blanks, tabs and line ends everywhere, inside quoted values too, so that layout does not
// count in a comparison. Both sides must be in this form: "TABLE type" in the XML has to be looked
// for as "TABLEtype".
std::string without_space(const std::string& s) {
  std::string out;
  for (char c : s)
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') out += c;
  return out;
}

TEST(ParseInfoApi, SelectGivesTheElementTree) {
  in_child([](const EntryPoints& e) {
    Script s(e.p8, "select a from t where b = 1;");
    s.p(5312, s.chunk, 32, 0);
    std::string xml = s.xml(0);
    // The header and the CHUNK attributes before the statement are cut off, and all the rest must
    // match exactly, closing tags included. If there is no SELECT element the whole XML is
    // compared, which fails.
    size_t at = xml.find("<SELECT");
    std::string body = at == std::string::npos ? xml : xml.substr(at);
    CHILD_EQ(without_space(body),
             std::string("<SELECT><EXPRcat=\"query\"><SELECT_LIST><SELECT_ITEM><QNAMEvalue=\"a\">"
                         "<IDENTIFIERvalue=\"a\"/></QNAME></SELECT_ITEM></SELECT_LIST><TABLE_REF_LIST><TABLE_REF>"
                         "<QNAMEvalue=\"t\"><IDENTIFIERvalue=\"t\"/></QNAME></TABLE_REF></TABLE_REF_LIST>"
                         "<WHERE><EXPRcat=\"eq\">"
                         "<QNAMEvalue=\"b\"><IDENTIFIERvalue=\"b\"/></QNAME><LITERALtype=\"numeric\"value=\"1\"/>"
                         "</EXPR></WHERE></EXPR></SELECT></CHUNK></PARSEINFO>"));
  });
}

// Oracle DDL, DML and PL/SQL statements and MySQL statements through the
// entry points: each gives the elements and attributes of its clauses
// (blanks left out).
TEST(ParseInfoApi, OracleAndMySqlStatementsGiveTheirClauseElements) {
  // Fragments are written without blanks because only the XML passes through without_space here.
  // Each is looked for anywhere in the document, so neither their order nor what lies between them
  // is checked.
  struct Case {
    long language;
    const char* sql;
    std::vector<const char*> fragments;
  } cases[] = {
      {10, "create global temporary table t (id number(10) not null primary key, name varchar2(20) default 'x', "
       "constraint fk foreign key (id) references p(id) on delete cascade) pctfree 10 nologging parallel 4;",
       {"<CREATE><TABLEtype=\"relational\"global=\"true\"temporary=\"true\">", "<CONSTRAINTtype=\"not_null\"/>",
        "<CONSTRAINTtype=\"primary_key\"/>", "<DEFAULT><LITERALtype=\"text\"", "<CONSTRAINTtype=\"foreign_key\">",
        "<ON_DELETEmode=\"cascade\"/>", "<PCTFREEvalue=\"10\"/>", "<LOGGINGvalue=\"false\"/>", "<PARALLELvalue=\"4\"/>"}},
      {10, "create table x of xmltype;", {"<TABLEtype=\"xml\">"}},
      {10, "create index i on t(a desc) compress 2;", {"<CREATE><INDEX>", "<INDEX_ITEMorder=\"desc\">", "<COMPRESSIONvalue=\"2\"/>"}},
      {10, "create or replace view v as select a from t with check option;",
       {"<CREATEmode=\"replace\"><VIEWtype=\"relational\">", "<WITH_CHECK_OPTION/>"}},
      {10, "create materialized view mv as select 1 from dual;", {"<MATERIALIZED_VIEWtype=\"relational\">"}},
      {10, "comment on column t.c is 'hello';", {"<COMMENT_ONtype=\"column\">"}},
      {10, "comment on materialized view mv is 'x';", {"<COMMENT_ONtype=\"materialized_view\">"}},
      {10, "insert all into a values (1) into b values (2) select * from dual;", {"<INSERTmode=\"all\">"}},
      {10, "delete from t where current of c;", {"<DELETE><TABLE_REF_LIST><TABLE_REF>", "<WHERE><CURRENT><QNAMEvalue=\"c\">"}},
      {10, "drop table t cascade constraints purge;", {"<DROP_TABLEpurge=\"true\">"}},
      {10, "drop public synonym s;", {"<DROP_SYNONYMpublic=\"true\">"}},
      {10, "select distinct a from t partition (p1);",
       {"<SELECT_LISTmode=\"distinct\"><SELECT_ITEM>", "<TABLE_REF><QNAMEvalue=\"t\">", "<PARTITION><QNAMEvalue=\"p1\">"}},
      {10, "select sum(b) over (order by c rows between 2 preceding and current row) from t sample block (5) "
       "group by cube(a) connect by nocycle prior a = b;",
       {"<WINDOWINGwindow=\"rows\"><WINDOW_STARTpoint=\"expr\"mode=\"preceding\">", "<WINDOW_ENDpoint=\"current_row\"/>",
        "<SAMPLEmode=\"block\">", "<CUBE>", "<CONNECT_BYnocycle=\"true\">"}},
      {10, "set transaction isolation level serializable;", {"<ISOLATIONlevel=\"serializable\"/>"}},
      {10, "create or replace procedure p(a in number, b out varchar2) authid definer is begin <<l>> null; goto l; end;",
       {"<PROCEDURE_BODY>", "<PARAM_SPECin=\"true\">", "<PARAM_SPECout=\"true\">", "<AUTHIDtype=\"definer\"/>",
        "<LABELname=\"l\"/>", "<GOTO><QNAMEvalue=\"l\">"}},
      {10, "create or replace function f return number deterministic is begin return 1; end;",
       {"<FUNCTION_BODYdeterministic=\"true\">", "<RETURNS><TYPE>"}},
      {10, "create or replace package pk as procedure p; function f return number; end;",
       {"<PACKAGE_SPEC>", "<PROCEDURE_SPEC>", "<FUNCTION_SPEC>"}},
      {10, "begin for i in 1..10 loop null; end loop; for r in (select 1 from dual) loop null; end loop; end;",
       {"<LOOP_INDEX_DECL><QNAMEvalue=\"i\"><IDENTIFIERvalue=\"i\"/></QNAME><TYPE><QNAMEvalue=\"number\"/></TYPE>",
        "<TYPEcat=\"record\"/></LOOP_INDEX_DECL>"}},
      {10, "create or replace trigger tr before insert or update on emp referencing new as n for each row "
       "when (n.id > 0) begin null; end;",
       {"<TIMINGvalue=\"before\"/>", "<EVENTvalue=\"insert\"/>", "<TRIGGER_ONobject=\"table\">", "<NEW_ROW>",
        "<TRIGGER_WHEN>"}},
      // MySQL statements.
      {30, "CREATE TEMPORARY TABLE t (a INT UNSIGNED ZEROFILL, b INT AUTO_INCREMENT);",
       {"<TABLEtype=\"relational\"temporary=\"true\">", "<TYPEsigned=\"false\"zerofill=\"true\">",
        "<IDENTITYauto_increment=\"true\"/>"}},
      {30, "INSERT LOW_PRIORITY IGNORE INTO t VALUES (1);", {"<INSERTlow_priority=\"true\"ignore=\"true\">"}},
      {30, "DELETE LOW_PRIORITY QUICK FROM t;", {"<DELETElow_priority=\"true\"quick=\"true\">"}},
      {30, "CREATE EVENT IF NOT EXISTS e ON SCHEDULE EVERY 1 DAY DO DELETE FROM t;", {"<CREATE><EVENT/></CREATE>"}},
  };
  in_child([&](const EntryPoints& e) {
    for (const Case& c : cases) {
      // A new shell for each row, since the rows mix language 10 and language 30.
      Script s(e.p8, c.sql, c.language);
      s.p(5312, s.chunk, 32, 0);
      std::string xml = without_space(s.xml(0));
      // Goes on after a miss, so every absent fragment of a statement is reported.
      for (const char* f : c.fragments) {
        if (xml.find(f) == std::string::npos) {
          fprintf(stderr, "%s: no %s in %s\n", c.sql, f, xml.c_str());
          ++g_fail;
        }
      }
    }
  });
}

TEST(ParseInfoApi, FlagsChangeTheOutput) {
  // Each row pairs a text the flags must bring with one they must keep out. The rows show
  // 0x01000000 giving tokens such as a, 0x02000000 giving keywords, and 0x04000000 adding
  // comments. 0x20000000 puts positions on elements, 0x40 takes them off tokens, and 0x20 leaves
  // the statement elements out.
  struct Case {
    unsigned long flags;
    const char* present;
    const char* absent;
  } cases[] = {
      {0x01000000, "<TOKEN value=\"a\" line=\"1\" col=\"8\" size=\"1\" offset=\"7\" />", "value=\"select\" line"},
      {0x02000000, "<TOKEN value=\"select\"", "<TOKEN value=\"a\""},
      {0x02800000, "cat=\"keyword\"", "<COMMENT"},
      {0x06000000, "<COMMENT line=\"1\" col=\"17\" size=\"7\" offset=\"16\" type=\"block\">/* c */</COMMENT>", "cat=\"keyword\""},
      {0x20000000, "<SELECT line=\"1\" col=\"1\" offset=\"0\" size=\"30\">", "<TOKEN"},
      {0x02000040, "<TOKEN value=\"select\" />", "<TOKEN value=\"select\" line"},
      {0x01000020, "<TOKEN value=\"a\"", "<SELECT"},
      {0x01000080, "undelimited_value=\"x y\"", "<SELECT_ITEM line"},
  };
  in_child([&](const EntryPoints& e) {
    // The expected positions depend on this exact text: a is in column 8 at offset 7, the comment
    // starts in column 17 with size 7, and the statement has size 30 because the semicolon is not
    // counted. Any edit here means recounting the rows above.
    Script s(e.p8, "select a, \"x y\" /* c */ from t;");
    s.p(5312, s.chunk, 32, 0);
    // All requests go to one chunk, so the output must follow the flags of each call and not those
    // of an earlier one.
    for (const Case& c : cases) {
      std::string xml = s.xml(c.flags);
      if (xml.find(c.present) == std::string::npos || xml.find(c.absent) != std::string::npos) {
        fprintf(stderr, "flags 0x%lx:\n%s\n", c.flags, xml.c_str());
        ++g_fail;
      }
    }
  });
}

// A statement that does not parse still gives a document: its status says so and its messages
// stand in an element of their own.
TEST(ParseInfoApi, SyntaxErrorGivesTheMessagesElement) {
  in_child([](const EntryPoints& e) {
    Script s(e.p8, "select from where;");
    s.p(5312, s.chunk, 32, 0);
    std::string xml = s.xml(0);
    CHILD_EQ(xml.find("status=\"with_errors\"") != std::string::npos, true);
    CHILD_EQ(xml.find("<MESSAGES count=\"") != std::string::npos, true);
    CHILD_EQ(xml.find("<MESSAGE severity=\"error\" line=\"1\"") != std::string::npos, true);
    CHILD_EQ(xml.find("<TEXT_ONELINE>") != std::string::npos, true);
    // The sense is reversed here: flag 0x100 must leave the messages out, so the search has to
    // find nothing.
    CHILD_EQ(s.xml(0x100).find("<MESSAGES"), std::string::npos);
  });
}

// Every token of every chunk comes back from the XML, in order and once.
TEST(ParseInfoApi, TokenXmlRebuildsEveryChunksTokens) {
  in_child([](const EntryPoints& e) {
    ProcFn p = e.p8;
    for (const std::string& file : scripts_in(std::string(ZK7_SOURCE_DIR) + "/tests/scripts/oracle/valid")) {
      std::string text = read_all(file);
      void* shell = reinterpret_cast<void*>(p(5005, nullptr, 10, 0));
      // Set on the shell before the text is split, so that the chunks of the list carry it and
      // need no call each.
      p(5121, shell, 32, 0);
      void* list = reinterpret_cast<void*>(p(5117, shell, reinterpret_cast<long>(text.c_str()), 0));
      for (long c = p(5201, list, 0, 0); c != 0; c = p(5301, reinterpret_cast<void*>(c), 0, 0)) {
        void* chunk = reinterpret_cast<void*>(c);
        // 0x07000000 joins the bits for keywords, other tokens and comments, as all three must be
        // in the XML for the text to come back whole.
        std::string xml = text_of(p(5313, chunk, 0x07000000, 0), 0);
        std::string rebuilt = text_of(p(5124, shell, reinterpret_cast<long>(xml.c_str()), 0), 0);
        // Collected after the XML request, which parses the chunk. Tokens of length 0 are skipped,
        // having no text that could come back.
        std::string tokens;
        for (long t = p(5309, chunk, 0, 0); t != 0; t = p(5501, reinterpret_cast<void*>(t), 0, 0))
          if (p(5508, reinterpret_cast<void*>(t), 0, 0) != 0)
            tokens += reinterpret_cast<const char*>(p(5504, reinterpret_cast<void*>(t), 0, 0));
        // The rebuilt text need not keep the layout, so only the characters other than blanks and
        // line ends are compared. A token lost, doubled or moved still shows.
        if (without_space(rebuilt) != without_space(tokens)) {
          fprintf(stderr, "%s chunk at line %ld:\n  tokens:  %s\n  rebuilt: %s\n", file.c_str(),
                  p(5341, chunk, 0, 0), tokens.c_str(), rebuilt.c_str());
          ++g_fail;
        }
      }
      p(5202, list, 0, 0);
      p(5101, shell, 0, 0);
    }
  });
}

}  // namespace

namespace {

// A tree cut short by cancelling is not kept: once the cancel flag is
// cleared, the same request gives the whole XML.
TEST(ParseInfoApi, CancelledTreeIsNotCached) {
  in_child([](const EntryPoints& e) {
    Script s(e.p8, "select a from t;");
    s.p(5312, s.chunk, 32, 0);
    // Parsing is done before the cancel flag is set, so that the flag meets only the building of
    // the tree.
    s.p(5336, s.chunk, 0, 0);
    // The flag is set and cleared on the list, not on the chunk. While it is set, both the XML and
    // the root element request come back with nothing.
    s.p(5026, s.list, 0, 0);
    CHILD_EQ(s.xml(0), std::string(""));
    CHILD_EQ(s.p(5353, s.chunk, 0, 0), 0L);
    s.p(5027, s.list, 0, 0);
    CHILD_EQ(s.xml(0).find("<SELECT>") != std::string::npos, true);
    // One piece for the Oracle chunk; its parse info holds the statement.
    void* piece = reinterpret_cast<void*>(s.p(5330, s.chunk, 0, 0));
    CHILD_EQ(piece != nullptr, true);
    // The piece is given no version of its own: the one set on the chunk serves here too. Its
    // document has a PIECE element where the chunk's has CHUNK.
    std::string pxml = text_of(s.p(5713, piece, 0, 0), 0);
    CHILD_EQ(pxml.find("<PIECE status=\"ok\" type=\"Select\"") != std::string::npos, true);
    CHILD_EQ(pxml.find("<SELECT>") != std::string::npos, true);
  });
}

}  // namespace

namespace {

// Checks one parse-info document: every tag closes the one opened last,
// attribute values are quoted, and no element or attribute name stands for
// an id outside the name tables. Returns an empty string or the fault.
std::string xml_fault(const std::string& xml) {
  // Names of the elements still open, innermost last; a closing tag may only match the last one.
  std::vector<std::string> open;
  size_t i = 0;
  while ((i = xml.find('<', i)) != std::string::npos) {
    size_t end = xml.find('>', i);
    if (end == std::string::npos) return "tag without end";
    std::string tag = xml.substr(i + 1, end - i - 1);
    // Moved past the tag before any of the checks, so that each continue below goes on with the
    // next tag.
    i = end + 1;
    if (tag.empty()) return "empty tag";
    if (tag[0] == '?' || tag[0] == '!') continue;
    if (tag[0] == '/') {
      if (open.empty() || open.back() != tag.substr(1)) return "unbalanced </" + tag.substr(1) + ">";
      open.pop_back();
      continue;
    }
    // Read from the last character of the tag, so an element closed in place is checked for its
    // name and attributes but never pushed.
    bool self = tag.back() == '/';
    size_t name_end = tag.find_first_of(" /");
    std::string name = tag.substr(0, name_end);
    // The name lookups answer with bad_ID for an id they do not know, so finding it in the XML
    // means that a node carried an id without a name.
    if (name.empty() || name.find("bad_ID") != std::string::npos) return "bad element name " + name;
    // Attributes: name="value" pairs.
    size_t at = name_end == std::string::npos ? tag.size() : name_end;
    // Takes one name and quoted value per round. For TOKEN value="a" / the name ends at 5, the
    // attribute starts at 6, '=' is at 11 and the closing quote at 14; the blank and slash left
    // over are then skipped and the loop ends.
    while (at < tag.size()) {
      while (at < tag.size() && (tag[at] == ' ' || tag[at] == '/')) ++at;
      if (at >= tag.size()) break;
      size_t eq = tag.find('=', at);
      if (eq == std::string::npos || eq + 1 >= tag.size() || tag[eq + 1] != '"') return "unquoted attribute in " + name;
      std::string attr = tag.substr(at, eq - at);
      if (attr.empty() || attr.find("bad_ID") != std::string::npos) return "bad attribute name in " + name;
      // Starts just behind the opening quote, so an empty value is closed at once. A raw '>'
      // inside a value would have cut the tag short and is reported here as an open value.
      size_t close = tag.find('"', eq + 2);
      if (close == std::string::npos) return "open attribute value in " + name;
      at = close + 1;
    }
    if (!self) open.push_back(name);
  }
  // Names the innermost element left open. A text with no tag at all has no fault either.
  return open.empty() ? std::string() : "unclosed <" + open.back() + ">";
}

// Every test and benchmark script of a language at a version (32 unless
// given) under plain, token and all-flag requests: well-formed XML, balanced
// elements, known names, and the tokens coming back through the rebuild
// (5124) where the XML has them. Returns the number of scripts.
size_t check_scripts_xml(ProcFn p, long language, const char* folder, long version = 32) {
  // The test and the benchmark folder are joined in one list, so the returned number counts both.
  std::vector<std::string> files = scripts_in(std::string(ZK7_SOURCE_DIR) + "/tests/scripts/" + folder + "/valid");
  for (const std::string& f : scripts_in(std::string(ZK7_SOURCE_DIR) + "/bench/scripts/" + folder)) files.push_back(f);
  for (const std::string& file : files) {
    std::string text = read_all(file);
    void* shell = reinterpret_cast<void*>(p(5005, nullptr, language, 0));
    // Comes before 5117 so that every chunk of the file is described at the requested version.
    p(5121, shell, version, 0);
    void* list = reinterpret_cast<void*>(p(5117, shell, reinterpret_cast<long>(text.c_str()), 0));
    for (long c = p(5201, list, 0, 0); c != 0; c = p(5301, reinterpret_cast<void*>(c), 0, 0)) {
      void* chunk = reinterpret_cast<void*>(c);
      std::string tokens;  // read once the first request has parsed the chunk
      // Zero must come first, as that round collects the tokens the other two are compared with.
      // 0x27000000 asks for all tokens, comments and element positions; 0x7F8000E0 adds 0x20, 0x40
      // and 0x80 among others, so that the rebuild is also tried without statement elements and
      // without token positions.
      for (unsigned long flags : {0x0UL, 0x27000000UL, 0x7F8000E0UL}) {
        std::string xml = text_of(p(5313, chunk, static_cast<long>(flags), 0), 0);
        std::string fault = xml_fault(xml);
        if (!fault.empty()) {
          fprintf(stderr, "%s chunk at line %ld flags %lx: %s\n", file.c_str(), p(5341, chunk, 0, 0), flags,
                  fault.c_str());
          ++g_fail;
          // A faulty document is not rebuilt. If this happens in the first round the tokens stay
          // empty, and the later rounds of the chunk are then reported as well.
          continue;
        }
        // The plain document has no token elements, so there is nothing to rebuild from it.
        if (flags == 0) {
          for (long t = p(5309, chunk, 0, 0); t != 0; t = p(5501, reinterpret_cast<void*>(t), 0, 0))
            if (p(5508, reinterpret_cast<void*>(t), 0, 0) != 0)
              tokens += reinterpret_cast<const char*>(p(5504, reinterpret_cast<void*>(t), 0, 0));
          continue;
        }
        std::string rebuilt = text_of(p(5124, shell, reinterpret_cast<long>(xml.c_str()), 0), 0);
        if (without_space(rebuilt) != without_space(tokens)) {
          fprintf(stderr, "%s chunk at line %ld flags %lx:\n  tokens:  %s\n  rebuilt: %s\n", file.c_str(),
                  p(5341, chunk, 0, 0), flags, tokens.c_str(), rebuilt.c_str());
          ++g_fail;
        }
      }
    }
    p(5202, list, 0, 0);
    p(5101, shell, 0, 0);
  }
  // For the caller to compare with a lower bound: a wrong folder name would give no files and no
  // failures.
  return files.size();
}

TEST(ParseInfoApi, EveryOracleScriptGivesWellFormedXml) {
  // The bound is a minimum, so scripts can be added without touching the test; it fails when the
  // folders are missing or nearly empty.
  in_child([](const EntryPoints& e) { CHILD_EQ(check_scripts_xml(e.p8, 10, "oracle") > 20, true); });
}

TEST(ParseInfoApi, EveryRManScriptGivesWellFormedXml) {
  in_child([](const EntryPoints& e) { CHILD_EQ(check_scripts_xml(e.p8, 11, "rman") >= 3, true); });
}

TEST(ParseInfoApi, EveryNetezzaScriptGivesWellFormedXml) {
  in_child([](const EntryPoints& e) { CHILD_EQ(check_scripts_xml(e.p8, 70, "netezza") >= 5, true); });
}

TEST(ParseInfoApi, EveryZosScriptGivesWellFormedXmlAtEachVersion) {
  in_child([](const EntryPoints& e) {
    // Runs the full set of scripts once per version, each time with new shells, so a fault may
    // belong to one version only; the message names file, line and flags but not the version.
    for (long version : {30L, 31L, 32L}) CHILD_EQ(check_scripts_xml(e.p8, 41, "udb_zos", version) >= 5, true);
  });
}

// T-SQL in each version it generates, Azure in its one.
TEST(ParseInfoApi, EveryTSqlAndAzureScriptGivesWellFormedXml) {
  in_child([](const EntryPoints& e) {
    for (long version : {30L, 31L, 32L}) CHILD_EQ(check_scripts_xml(e.p8, 20, "tsql", version) >= 5, true);
    CHILD_EQ(check_scripts_xml(e.p8, 21, "azure") >= 2, true);
  });
}

TEST(ParseInfoApi, EveryUdbLuwScriptGivesWellFormedXmlAtEachVersion) {
  in_child([](const EntryPoints& e) {
    for (long version : {30L, 31L, 32L}) CHILD_EQ(check_scripts_xml(e.p8, 40, "udb_luw", version) >= 5, true);
  });
}

TEST(ParseInfoApi, EverySybaseScriptGivesWellFormedXml) {
  in_child([](const EntryPoints& e) { CHILD_EQ(check_scripts_xml(e.p8, 50, "sybase") >= 5, true); });
}

// Option, storage, grant and SQL*Plus clauses of real Oracle statements:
// the fragments each statement's parse info holds, and one it does not.
TEST(ParseInfoApi, OracleClausesGiveTheirElements) {
  // Unlike the clause table above, fragments are written with their blanks, as both sides are
  // stripped before the search. A null absent means that nothing is ruled out for the row.
  struct Case {
    const char* sql;
    unsigned long flags;
    std::vector<const char*> present;
    const char* absent;
  } cases[] = {
      {"grant select, insert on emp to scott, public;", 0,
       {"<PRIVILEGE name=\"select\" />", "<PRIVILEGE name=\"insert\" />", "<GRANTEE type=\"public\" />"},
       "<GRANTEE type=\"user\""},
      {"grant alter any table to app_role;", 0, {"<PRIVILEGE name=\"alter_any_table\" />"}, nullptr},
      {"create table t (id number, doc clob, pic blob) lob (doc, pic) store as (chunk 8192 retention);", 0,
       {"<LOB_STORAGE_COLUMN_PROPERTIES><COLUMN_LIST><COLUMN><QNAME value=\"doc\">", "<CHUNK_SIZE value=\"8192\" />"},
       nullptr},
      {"create table t (id number) partition by range (id) (partition p1 values less than (10));", 0,
       {"<TABLE_PARTITIONING type=\"range\">", "<PARTITION_VALUES type=\"range\" position=\"left\">"}, nullptr},
      {"create table t (id number) partition by list (id) (partition p1 values (1, 2));", 0,
       {"<TABLE_PARTITIONING type=\"list\">", "<PARTITION_VALUES type=\"list\">"}, nullptr},
      {"create table t (id number) partition by hash (id) partitions 4 store in (ts1, ts2);", 0,
       {"<PARTITIONS_BY_QUANTITY>"}, "<STORE_IN>"},
      {"create table t (id number primary key) organization index;", 0, {"<INDEX_ORGANIZATION"}, nullptr},
      {"create table t (id number) parallel (degree 4);", 0, {"<PARALLEL_DEGREE value=\"4\" />"}, nullptr},
      {"create global temporary table t (id number) on commit preserve rows;", 0,
       {"<ON_COMMIT action=\"preserve_rows\" />"}, nullptr},
      {"create table t (id number) segment creation deferred;", 0, {"<SEGMENT_CREATION value=\"deferred\" />"},
       nullptr},
      {"alter table t enable row movement;", 0, {"<ROW_MOVEMENT value=\"enable\" />"}, nullptr},
      {"drop tablespace ts including contents and datafiles;", 0,
       {"<INCLUDING_CONTENTS value=\"true\" datafiles=\"include\" />"}, nullptr},
      {"drop tablespace ts including contents keep datafiles;", 0,
       {"<INCLUDING_CONTENTS value=\"true\" datafiles=\"keep\" />"}, nullptr},
      {"create sequence s cache 20 nocycle;", 0, {"<CACHE value=\"true\">", "<CYCLE value=\"false\" />"}, nullptr},
      {"create type person_t as object (name varchar2(30)) not final;", 0, {"<INHERITANCE final=\"false\" />"},
       nullptr},
      {"declare v emp.ename%type; r emp%rowtype; begin null; end;", 0,
       {"<ALIAS cat=\"%type\">", "<ALIAS cat=\"%rowtype\">"}, "<ANCHOR"},
      // PIVOT: its tokens in place with token output, no element of its own.
      {"select * from t pivot (sum(x) for y in (1, 2));", 0x03000000, {"<TOKEN value=\"pivot\""}, "<PIVOT_CLAUSE"},
      // SQL*Plus commands.
      {"@script.sql", 0,
       {"<SQLPLUS name=\"@\">", "<STATEMENT_TEXT line=\"1\" col=\"1\">@script.sql</STATEMENT_TEXT>"}, nullptr},
      {"set autotrace traceonly", 0, {"<OPTION name=\"AUTOTRACE\" value=\"TRACEONLY\" />"}, nullptr},
      {"whenever sqlerror exit sql.sqlcode", 0, {"<SQLPLUS name=\"WHENEVER_SQLERROR\"><EXIT>"}, nullptr},
      {"set scan on", 0, {"<OPTION name=\"SCAN\" value=\"on\" /><VERSION_INFO deprecated=\"10\" />"}, nullptr},
      {"copy from a@b to c create t using select * from d", 0,
       {"<SQLPLUS name=\"COPY\"><VERSION_INFO deprecated=\"10\" />"}, nullptr},
      {"column c default", 0, {"<OPTION name=\"DEFAULT\" /><VERSION_INFO deprecated=\"10\" />"}, nullptr},
      {"ttitle 'Report'", 0, {"<PRINTSPEC name=\"TEXT\" value=\"Report\" />"}, "<OPTION"},
      {"break on deptno skip 1 on report", 0, {"<EVENT name=\"deptno\">", "<EVENT name=\"report\" />"}, nullptr},
      {"compute sum of sal on report", 0, {"<FUNCTION name=\"SUM\" />", "<OPTION name=\"ON\" value=\"REPORT\" />"},
       nullptr},
  };
  in_child([&](const EntryPoints& e) {
    for (const Case& c : cases) {
      Script s(e.p8, c.sql);
      s.p(5312, s.chunk, 32, 0);
      std::string xml = s.xml(c.flags);
      std::string flat = without_space(xml);
      // Collects the result of all searches, so a row counts as one failure however many fragments
      // are missing, and the XML is printed once, in its unstripped form.
      bool ok = c.absent == nullptr || flat.find(without_space(c.absent)) == std::string::npos;
      for (const char* want : c.present) ok = ok && flat.find(without_space(want)) != std::string::npos;
      if (!ok) {
        fprintf(stderr, "%s:\n%s\n", c.sql, xml.c_str());
        ++g_fail;
      }
    }
  });
}

// A MySQL condition handler is not described at version 32: its tokens go
// into an UNIMPLEMENTED element, its children are not walked.
TEST(ParseInfoApi, MySqlHandlerDeclarationIsUnimplemented) {
  // The inner semicolons must not split the procedure, because the handler is looked for in the
  // first chunk.
  in_child([&](const EntryPoints& e) {
    Script s(e.p8,
             "CREATE PROCEDURE p()\nBEGIN\n  DECLARE done INT DEFAULT 0;\n"
             "  DECLARE CONTINUE HANDLER FOR NOT FOUND SET done = 1;\nEND;\n",
             30);
    s.p(5312, s.chunk, 32, 0);
    // The flags ask for keywords and other tokens, and 0x40 leaves out their positions, so a token
    // can be matched as a complete element.
    std::string xml = without_space(s.xml(0x13000040));
    CHILD_EQ(xml.find("<UNIMPLEMENTEDname=\"RPN_ExceptionHandlerDecl\"><TOKENvalue=\"CONTINUE\"/>") != std::string::npos,
             true);
    // Looks through the whole document, so it holds only while nothing else in this procedure
    // gives an EXPR element; keep that in mind when adding statements to it.
    CHILD_EQ(xml.find("<EXPR") == std::string::npos, true);
  });
}

}  // namespace
