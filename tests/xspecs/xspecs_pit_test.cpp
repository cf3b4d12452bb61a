// Validation of real parse-info trees: the test and bench scripts of the
// deep-parsed languages fit the built-in catalogue in every version their languages
// generate, and a deliberately broken tree carries the findings in its XML.
#include <gtest/gtest.h>

#include <dirent.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/main.h"
#include "parseinfo/pi_ids.h"
#include "parseinfo/pit.h"
#include "xspecs/xspecs_pit.h"

namespace ZK7NS {
namespace {

std::vector<std::string> sql_files(const std::string& dir) {
  std::vector<std::string> r;
  DIR* d = opendir(dir.c_str());
  if (d == nullptr) return r;
  while (dirent* e = readdir(d)) {
    std::string n = e->d_name;
    if (n.size() > 4 && n.substr(n.size() - 4) == ".sql") r.push_back(dir + "/" + n);
  }
  closedir(d);
  return r;
}

std::string read_file(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The parse info of a script's first chunk at a version, with validation on.
std::string validated_parse_info(unsigned int language, const char* script, unsigned int version) {
  void* shell = reinterpret_cast<void*>(ZK7Proc8(5005, nullptr, language, 0));
  if (shell == nullptr) return "";
  ZK7Proc8(5171, shell, 1, 0);
  void* list = reinterpret_cast<void*>(ZK7Proc8(5117, shell, reinterpret_cast<long>(script), 0));
  void* chunk = reinterpret_cast<void*>(ZK7Proc8(5201, list, 0, 0));
  std::string xml;
  if (chunk != nullptr) {
    ZK7Proc8(5312, chunk, version, 0);
    const char* text = reinterpret_cast<const char*>(ZK7Proc8(5313, chunk, 0x2C000000, 0));
    if (text != nullptr) xml = text;
  }
  ZK7Proc8(5202, list, 0, 0);
  ZK7Proc8(5101, shell, 0, 0);
  return xml;
}

// Opens PARSEINFO and a located CHUNK of the given status and type.
void open_chunk(Pit& pit, const char* status, const char* type, int size, const char* encoding = "8-bit") {
  pit.NewElement_PARSEINFO("0x0", encoding);
  pit.NewElement(PIE_CHUNK, nullptr);
  pit.AddAttribute(PIA_status, status);
  pit.AddAttribute(PIA_type, type);
  pit.AddAttribute(PIA_line, 1);
  pit.AddAttribute(PIA_col, 1);
  pit.AddAttribute(PIA_size, size);
  pit.AddAttribute(PIA_offset, 0);
}

// Node locations, SQL information, comments and the elements of unimplemented
// output (a statement below its implementation version writes those).
TEST(XSpecsPitValidation, ScriptsFitTheCatalogue) {
  struct Case {
    unsigned int language;
    const char* scripts;  // the test scripts' and the bench scripts' folder name
    unsigned int version;
  } cases[] = {
      {10, "oracle", 32},
      {30, "mysql", 30},
      {30, "mysql", 31},
      {30, "mysql", 32},
      {11, "rman", 32},
      {70, "netezza", 32},
      {40, "udb_luw", 30},
      {40, "udb_luw", 31},
      {40, "udb_luw", 32},
      {41, "udb_zos", 30},
      {41, "udb_zos", 31},
      {41, "udb_zos", 32},
      {20, "tsql", 30},
      {20, "tsql", 31},
      {20, "tsql", 32},
      {21, "azure", 32},
      {50, "sybase", 32},
  };
  for (const Case& c : cases) {
    std::vector<std::string> files = sql_files(std::string(ZK7_SOURCE_DIR "/tests/scripts/") + c.scripts + "/valid");
    for (const std::string& f : sql_files(std::string(ZK7_SOURCE_DIR "/bench/scripts/") + c.scripts))
      files.push_back(f);
    ASSERT_FALSE(files.empty()) << c.scripts;
    for (const std::string& path : files) {
      std::string text = read_file(path);
      void* shell = reinterpret_cast<void*>(ZK7Proc8(5005, nullptr, c.language, 0));
      ASSERT_NE(shell, nullptr);
      ZK7Proc8(5171, shell, 1, 0);
      void* list = reinterpret_cast<void*>(ZK7Proc8(5117, shell, reinterpret_cast<long>(text.c_str()), 0));
      int chunks = 0;
      for (void* k = reinterpret_cast<void*>(ZK7Proc8(5201, list, 0, 0)); k != nullptr;
           k = reinterpret_cast<void*>(ZK7Proc8(5301, k, 0, 0))) {
        ZK7Proc8(5312, k, c.version, 0);
        const char* xml = reinterpret_cast<const char*>(ZK7Proc8(5313, k, 0x3C000000, 0));
        ASSERT_NE(xml, nullptr);
        const char* m = std::strstr(xml, "<M>");
        EXPECT_EQ(m, nullptr) << path << " version " << c.version << " chunk " << chunks << ": "
                              << std::string(m != nullptr ? m : "", 0, 400);
        ++chunks;
      }
      EXPECT_GT(chunks, 0) << path;
      ZK7Proc8(5202, list, 0, 0);
      ZK7Proc8(5101, shell, 0, 0);
    }
  }
}

// A version the language does not generate gives the root and its error text
// element, which fit the catalogue too (PostgreSQL generates no version).
TEST(XSpecsPitValidation, VersionsALanguageDoesNotGenerateFit) {
  struct Case {
    unsigned int language, version;
  } cases[] = {{60, 33}, {60, 32}, {10, 31}, {30, 33}};
  for (const Case& c : cases) {
    void* shell = reinterpret_cast<void*>(ZK7Proc8(5005, nullptr, c.language, 0));
    ZK7Proc8(5171, shell, 1, 0);
    void* list = reinterpret_cast<void*>(ZK7Proc8(5117, shell, reinterpret_cast<long>("select 1;"), 0));
    void* chunk = reinterpret_cast<void*>(ZK7Proc8(5201, list, 0, 0));
    ASSERT_NE(chunk, nullptr);
    ZK7Proc8(5312, chunk, c.version, 0);
    std::string xml = reinterpret_cast<const char*>(ZK7Proc8(5313, chunk, 0x3C000000, 0));
    EXPECT_NE(xml.find("<ERROR>"), std::string::npos) << xml;
    EXPECT_EQ(xml.find("<M>"), std::string::npos) << c.language << "/" << c.version << " " << xml;
    ZK7Proc8(5202, list, 0, 0);
    ZK7Proc8(5101, shell, 0, 0);
  }
}

TEST(XSpecsPitValidation, BrokenTreeCarriesTheFindingsInItsXml) {
  void* shell = reinterpret_cast<void*>(ZK7Proc8(5005, nullptr, 10, 0));
  void* list = reinterpret_cast<void*>(ZK7Proc8(5117, shell, reinterpret_cast<long>("select 1 from dual;"), 0));
  Chunk* chunk = reinterpret_cast<Chunk*>(ZK7Proc8(5201, list, 0, 0));
  ASSERT_NE(chunk, nullptr);
  {
    Pit pit(chunk, 32, 0);
    open_chunk(pit, "bogus", "Select", 1);
    pit.NewElement(PIE_PARSEINFO, nullptr);  // not a child a chunk may have
    pit.EndElement();
    pit.EndElement();
    pit.EndElement();
    EXPECT_FALSE(ValidateParseInfoTree(pit, 10, 32));
    std::string xml = pit.GetRoot()->GetParseInfoXml().data();
    EXPECT_NE(xml.find("value 'bogus' for attribute 'status' invalid in deepest definition with errors (line "),
              std::string::npos)
        << xml;
    EXPECT_NE(xml.find("{"), std::string::npos) << xml;  // the context follows the first message
  }
  ZK7Proc8(5202, list, 0, 0);
  ZK7Proc8(5101, shell, 0, 0);
}

// The handler rows decide where an element is active and, where every program
// that opens it writes only its tokens, what it may hold: SHOW is a MySQL
// statement from version 77 whose content is its tokens and comments (above
// version 32 a statement stands in its STMT wrapper).
TEST(XSpecsPitValidation, HandlerRowsDecideActivityAndStrictContent) {
  struct Case {
    unsigned int language;
    unsigned int version;
    unsigned int child;  // 0: none
    bool valid;
    const char* message;  // expected in the XML when invalid ("" for any message)
  };
  const Case cases[] = {
      {30, 77, 0, true, ""},
      {30, 77, PIE_QNAME, false, "element 'QNAME' occurs 1 times too often"},
      {30, 32, 0, false, ""},
      {10, 32, 0, false, ""},
  };
  for (const Case& c : cases) {
    void* shell = reinterpret_cast<void*>(ZK7Proc8(5005, nullptr, c.language, 0));
    ASSERT_NE(shell, nullptr);
    void* list = reinterpret_cast<void*>(ZK7Proc8(5117, shell, reinterpret_cast<long>("show tables;"), 0));
    Chunk* chunk = reinterpret_cast<Chunk*>(ZK7Proc8(5201, list, 0, 0));
    ASSERT_NE(chunk, nullptr);
    {
      Pit pit(chunk, c.version, 0);
      open_chunk(pit, "ok", "Show", 11);
      if (c.version > 32) pit.NewElement(PIE_STMT, nullptr);
      pit.NewElement(PIE_SHOW, nullptr);
      if (c.child != 0) {
        pit.NewElement(c.child, nullptr);
        pit.AddAttribute(PIA_value, "tables");
        pit.EndElement();
      }
      pit.EndElement();
      if (c.version > 32) pit.EndElement();
      pit.EndElement();
      pit.EndElement();
      EXPECT_EQ(ValidateParseInfoTree(pit, c.language, c.version), c.valid) << c.language << " " << c.version;
      std::string xml = pit.GetRoot()->GetParseInfoXml().data();
      EXPECT_EQ(xml.find("<M>") == std::string::npos, c.valid) << xml;
      EXPECT_NE(xml.find(c.message), std::string::npos) << xml;
    }
    ZK7Proc8(5202, list, 0, 0);
    ZK7Proc8(5101, shell, 0, 0);
  }
}

// What an element may hold follows the node kinds the grammar builds under the
// kinds that write it, per building site where a kind only passes its
// children up: a misplaced element is a finding, while Oracle's own shapes
// pass.
TEST(XSpecsPitValidation, ContentFollowsTheGrammar) {
  struct Case {
    unsigned int parent, child;
    bool valid;
  } cases[] = {
      {PIE_ALTER_TYPE, PIE_ADD_METHOD, true},
      {PIE_ALTER_TYPE, PIE_QNAME, true},
      {PIE_QNAME, PIE_IDENTIFIER, true},
      {PIE_ALTER_TYPE, PIE_SELECT_ITEM, false},
      {PIE_ALTER_TYPE, PIE_ADD_CONSTRAINT, false},
      {PIE_ALTER_TYPE, PIE_GROUP_BY, false},
      // Kinds that pass their children up (RPN_Todo, a transparent RPN_Expr)
      // bring only what their building site holds.
      {PIE_SELECT, PIE_EXPR, true},
      {PIE_SELECT, PIE_BLOCK, false},
      {PIE_SELECT, PIE_ALTER_TABLE, false},
      {PIE_INSERT, PIE_CASE_STMT, false},
      {PIE_ALTER_TABLE, PIE_COMMIT, false},
  };
  void* shell = reinterpret_cast<void*>(ZK7Proc8(5005, nullptr, 10, 0));
  void* list = reinterpret_cast<void*>(ZK7Proc8(5117, shell, reinterpret_cast<long>("select a from t;"), 0));
  Chunk* chunk = reinterpret_cast<Chunk*>(ZK7Proc8(5201, list, 0, 0));
  ASSERT_NE(chunk, nullptr);
  for (const Case& c : cases) {
    Pit pit(chunk, 32, 0);
    open_chunk(pit, "ok", "Select", 16);
    pit.NewElement(c.parent, nullptr);
    pit.NewElement(c.child, nullptr);
    pit.EndElement();
    pit.EndElement();
    pit.EndElement();
    pit.EndElement();
    std::string what = std::string(PieXmlName(c.parent)) + "/" + PieXmlName(c.child);
    EXPECT_EQ(ValidateParseInfoTree(pit, 10, 32), c.valid) << what;
    std::string xml = pit.GetRoot()->GetParseInfoXml().data();
    if (!c.valid)
      EXPECT_NE(xml.find(std::string("element '") + PieXmlName(c.child) + "' occurs 1 times too often"),
                std::string::npos)
          << xml;
  }
  ZK7Proc8(5202, list, 0, 0);
  ZK7Proc8(5101, shell, 0, 0);
}

// A statement's elements stand in the chunk only where the implementation
// table of its language gives a version at or below the tree's; elsewhere the
// statement writes its unimplemented output, and the STMT wrapper comes only
// above version 32.
TEST(XSpecsPitValidation, StatementsFollowTheImplementationTables) {
  struct Case {
    unsigned int language, version, element;
    bool valid;
  } cases[] = {
      {10, 32, PIE_SELECT, true},
      {10, 32, PIE_ALTER_TYPE, true},        // from version 32
      {10, 32, PIE_DROP_DATABASE, false},    // from version 99
      {10, 32, PIE_STMT, false},             // above version 32
      {10, 32, PIE_UNIMPLEMENTED, true},
      {30, 30, PIE_SELECT, true},            // from version 30
      {30, 30, PIE_DROP_DATABASE, false},    // from version 32
      {30, 31, PIE_ALTER_TABLE, false},      // from version 32
      {30, 31, PIE_UNIMPLEMENTED, true},
      {30, 32, PIE_ALTER_TABLE, true},
      {30, 32, PIE_DROP_DATABASE, true},
  };
  for (const Case& c : cases) {
    void* shell = reinterpret_cast<void*>(ZK7Proc8(5005, nullptr, c.language, 0));
    void* list = reinterpret_cast<void*>(ZK7Proc8(5117, shell, reinterpret_cast<long>("select 1 from t;"), 0));
    Chunk* chunk = reinterpret_cast<Chunk*>(ZK7Proc8(5201, list, 0, 0));
    ASSERT_NE(chunk, nullptr);
    {
      Pit pit(chunk, c.version, 0);
      open_chunk(pit, "ok", "Select", 16);
      pit.NewElement(c.element, nullptr);
      if (c.element == PIE_UNIMPLEMENTED) pit.AddAttribute(PIA_name, "RPN_Stmt");
      pit.EndElement();
      pit.EndElement();
      pit.EndElement();
      std::string what = std::string(PieXmlName(c.element)) + " " + std::to_string(c.language) + "/" +
                         std::to_string(c.version);
      EXPECT_EQ(ValidateParseInfoTree(pit, c.language, c.version), c.valid) << what;
      std::string xml = pit.GetRoot()->GetParseInfoXml().data();
      if (!c.valid)
        EXPECT_NE(xml.find(std::string("element '") + PieXmlName(c.element) + "' occurs 1 times too often"),
                  std::string::npos)
            << what << xml;
    }
    ZK7Proc8(5202, list, 0, 0);
    ZK7Proc8(5101, shell, 0, 0);
  }
}

// The root names the width the script came in by; every width the entry
// points take fits, an unknown name does not.
TEST(XSpecsPitValidation, EverySourceEncodingFits) {
  struct Case {
    const char* encoding;
    bool valid;
  } cases[] = {{"8-bit", true}, {"UTF-8", true}, {"UTF-16", true}, {"UTF-32", true}, {"UTF-7", false}};
  void* shell = reinterpret_cast<void*>(ZK7Proc8(5005, nullptr, 10, 0));
  void* list = reinterpret_cast<void*>(ZK7Proc8(5117, shell, reinterpret_cast<long>("select 1 from t;"), 0));
  Chunk* chunk = reinterpret_cast<Chunk*>(ZK7Proc8(5201, list, 0, 0));
  ASSERT_NE(chunk, nullptr);
  for (const Case& c : cases) {
    Pit pit(chunk, 32, 0);
    open_chunk(pit, "ok", "Select", 16, c.encoding);
    pit.EndElement();
    pit.EndElement();
    EXPECT_EQ(ValidateParseInfoTree(pit, 10, 32), c.valid) << c.encoding;
  }
  ZK7Proc8(5202, list, 0, 0);
  ZK7Proc8(5101, shell, 0, 0);
}

// Each SQL*Plus command fits the one definition its name tags, whatever its
// spelling.
TEST(XSpecsPitValidation, SqlPlusCommandsFitTheirOwnDefinition) {
  struct Case {
    const char* script;
    unsigned int version;
    const char* name;
  } cases[] = {
      {"ACCEPT x PROMPT 'y'\n", 32, "ACCEPT"},
      {"ARCHIVE LOG LIST\n", 32, "ARCHIVE LOG"},
      {"COL x FORMAT a10\n", 32, "COLUMN"},
      {"COMP SUM OF x ON y\n", 32, "COMPUTE"},
      {"VARIA x NUMBER\n", 32, "VARIABLE"},
      {"SPO out.txt\n", 32, "SPOOL"},
      {"A abc\n", 32, "APPEND"},
      {"TTITLE 'x'\n", 32, "TTITLE"},
      {"WHENEVER SQLERROR EXIT\n", 32, "WHENEVER_SQLERROR"},
      {"WHENEVER OSERROR CONTINUE\n", 32, "WHENEVER_OSERROR"},
      {"COPY FROM a TO b CREATE t USING select 1 from dual\n", 32, "COPY"},
      {"@setup.sql\n", 32, "@"},
      {"@@next.sql\n", 32, "@@"},
      {"? set\n", 32, "HELP"},
      {"! ls\n", 32, "HOST"},
      {"1\n", 32, "LIST"},
  };
  for (const Case& c : cases) {
    std::string xml = validated_parse_info(10, c.script, c.version);
    std::size_t open = xml.find("<SQLPLUS ");
    ASSERT_NE(open, std::string::npos) << c.script << xml;
    std::string tag = xml.substr(open, xml.find('>', open) - open);
    EXPECT_NE(tag.find(std::string(" name=\"") + c.name + "\""), std::string::npos) << c.script << tag;
    EXPECT_EQ(xml.find("<M>"), std::string::npos) << c.script << " at " << c.version << ": " << xml;
  }
}

// One attribute placed on an element of a SQL*Plus SET command or of the
// chunk itself, with what else the element needs, validated as Oracle parse
// info at version 32; an invalid placement must name the attribute.
struct Placed {
  unsigned int parent;  // PIE_SQLPLUS: inside the command; 0: in the chunk
  unsigned int element, attribute;
  const char* value;
  bool valid;
};

void expect_placement(const Placed& c) {
  void* shell = reinterpret_cast<void*>(ZK7Proc8(5005, nullptr, 10, 0));
  void* list = reinterpret_cast<void*>(ZK7Proc8(5117, shell, reinterpret_cast<long>("SET SCAN ON\n"), 0));
  Chunk* chunk = reinterpret_cast<Chunk*>(ZK7Proc8(5201, list, 0, 0));
  ASSERT_NE(chunk, nullptr);
  {
    Pit pit(chunk, 32, 0);
    bool command = c.parent == PIE_SQLPLUS || c.element == PIE_SQLPLUS;
    open_chunk(pit, "ok", command ? "SqlPlus" : "Select", 11);
    if (command) {
      pit.NewElement(PIE_SQLPLUS, nullptr);
      pit.AddAttribute(PIA_name, "SET");
      if (c.element == PIE_SQLPLUS) pit.AddAttribute(c.attribute, c.value);
      pit.NewElement(PIE_OPTION, nullptr);
      pit.AddAttribute(PIA_name, "scan");
      pit.AddAttribute(PIA_value, "on");
      pit.EndElement();
    }
    if (c.element != PIE_SQLPLUS) {
      pit.NewElement(c.element, nullptr);
      pit.AddAttribute(c.attribute, c.value);
      if (c.element == PIE_UNIMPLEMENTED) pit.AddAttribute(PIA_name, "RPN_Stmt");
      if (c.element == PIE_VERSION_INFO && c.attribute != PIA_deprecated) pit.AddAttribute(PIA_deprecated, "10");
      pit.EndElement();
    }
    if (command) pit.EndElement();
    pit.EndElement();
    pit.EndElement();
    std::string what = std::string(PieXmlName(c.element)) + " " + PiaXmlName(c.attribute);
    EXPECT_EQ(ValidateParseInfoTree(pit, 10, 32), c.valid) << what;
    std::string xml = pit.GetRoot()->GetParseInfoXml().data();
    if (!c.valid)
      EXPECT_NE(xml.find(std::string("attribute '") + PiaXmlName(c.attribute) + "'"), std::string::npos)
          << what << xml;
  }
  ZK7Proc8(5202, list, 0, 0);
  ZK7Proc8(5101, shell, 0, 0);
}

// An attribute a writer routine writes inside an element it opens itself
// belongs to that element only: a deprecated SQL*Plus option's mark is its
// own VERSION_INFO element, never the command's.
TEST(XSpecsPitValidation, RoutineAttributesStayOnTheElementsTheyAreWrittenIn) {
  std::string real = validated_parse_info(10, "SET SCAN ON\n", 32);
  EXPECT_NE(real.find("<VERSION_INFO size=\"0\" deprecated=\"10\""), std::string::npos) << real;
  EXPECT_EQ(real.find("<M>"), std::string::npos) << real;
  const Placed cases[] = {
      {PIE_SQLPLUS, PIE_VERSION_INFO, PIA_deprecated, "10", true},
      {0, PIE_SQLPLUS, PIA_deprecated, "10", false},
      {PIE_SQLPLUS, PIE_VERSION_INFO, PIA_name, "SET", false},
  };
  for (const Placed& c : cases) expect_placement(c);
}

// Location attributes stand only on the elements the writer opens with a
// location: never on the unimplemented output or a deprecation mark (which
// carries only its zero size), always on a located rule element.
TEST(XSpecsPitValidation, LocationAttributesOnlyWhereTheWriterLocates) {
  const Placed cases[] = {
      {0, PIE_SELECT, PIA_line, "1", true},
      {0, PIE_SELECT, PIA_size, "0", true},
      {0, PIE_UNIMPLEMENTED, PIA_line, "1", false},
      {0, PIE_UNIMPLEMENTED, PIA_size, "0", false},
      {PIE_SQLPLUS, PIE_VERSION_INFO, PIA_size, "0", true},
      {PIE_SQLPLUS, PIE_VERSION_INFO, PIA_offset, "0", false},
  };
  for (const Placed& c : cases) expect_placement(c);
}

// A version the chunk's language does not generate gives the error text in
// place of the chunk, and that document fits the catalogue.
TEST(XSpecsPitValidation, UngeneratedVersionGivesAnErrorThatFits) {
  struct Case {
    unsigned int language;
    const char* script;
    unsigned int version;
  } cases[] = {{10, "SPO out.txt\n", 31}, {10, "select 1 from dual;", 33}, {30, "select 1;", 33}};
  for (const Case& c : cases) {
    std::string xml = validated_parse_info(c.language, c.script, c.version);
    EXPECT_NE(xml.find("<ERROR>Invalid/unsupported/obsoleted parse info version for this language</ERROR>"),
              std::string::npos)
        << c.script << xml;
    EXPECT_EQ(xml.find("<M>"), std::string::npos) << c.script << xml;
  }
}

}  // namespace
}  // namespace ZK7NS
