// The T-SQL full-text grammar: CREATE and ALTER FULLTEXT STOPLIST and
// FULLTEXT CATALOG with their options, the language term with its
// expression categories, and the SQL Azure restriction.
#include <gtest/gtest.h>

#include <string>

#include "tsql_fixture.h"

namespace zk7test {
namespace {
using namespace ZK7NS;

using TSqlFulltext = TSqlFixture;
using AzureFulltext = AzureFixture;

TEST_F(TSqlFulltext, Stoplists) {
  RunCases(*this, {
      {"CREATE FULLTEXT STOPLIST sl FROM SYSTEM STOPLIST AUTHORIZATION o",
       "CreateFulltextStoplist(CREATE FULLTEXT STOPLIST QName(sl) FROM SYSTEM STOPLIST AuthorizationOwner(AUTHORIZATION "
           "QName(o)))",
       "/10.0.0//CREATE FULLTEXT STOPLIST", ""},
      {"CREATE FULLTEXT STOPLIST sl FROM db.other",
       "CreateFulltextStoplist(CREATE FULLTEXT STOPLIST QName(sl) FROM QName(db . other))",
       "/10.0.0//CREATE FULLTEXT STOPLIST", ""},
      {"CREATE FULLTEXT STOPLIST sl", "CreateFulltextStoplist(CREATE FULLTEXT STOPLIST QName(sl))",
       "/10.0.0//CREATE FULLTEXT STOPLIST", ""},
      {"ALTER FULLTEXT STOPLIST sl ADD 'w' LANGUAGE 'English'",
       "AlterFulltextStoplist(ALTER FULLTEXT STOPLIST QName(sl) ADD 'w' LANGUAGE 'English')",
       "/10.0.0//ALTER FULLTEXT STOPLIST", ""},
      {"ALTER FULLTEXT STOPLIST sl DROP 'w' LANGUAGE 'English'",
       "AlterFulltextStoplist(ALTER FULLTEXT STOPLIST QName(sl) DROP 'w' LANGUAGE 'English')",
       "/10.0.0//ALTER FULLTEXT STOPLIST", ""},
      {"ALTER FULLTEXT STOPLIST sl DROP ALL", "AlterFulltextStoplist(ALTER FULLTEXT STOPLIST QName(sl) DROP ALL)",
       "/10.0.0//ALTER FULLTEXT STOPLIST", ""},
      {"ALTER FULLTEXT STOPLIST sl DROP ALL LANGUAGE 'French'",
       "AlterFulltextStoplist(ALTER FULLTEXT STOPLIST QName(sl) DROP ALL LANGUAGE 'French')",
       "/10.0.0//ALTER FULLTEXT STOPLIST", ""},
  });
}

TEST_F(TSqlFulltext, Catalogs) {
  RunCases(*this, {
      {"CREATE FULLTEXT CATALOG c ON FILEGROUP fg IN PATH 'p' WITH ACCENT_SENSITIVITY = OFF AS DEFAULT AUTHORIZATION o",
       "CreateFulltextCatalog(CREATE FULLTEXT CATALOG QName(c) FileGroup(ON FILEGROUP QName(fg)) CatalogPath(IN PATH "
           "Expr('p')) WITH AccentSensitivity(ACCENT_SENSITIVITY = OFF) Default(AS DEFAULT) "
           "AuthorizationOwner(AUTHORIZATION QName(o)))",
       "/9.0.0//CREATE FULLTEXT CATALOG", ""},
      {"CREATE FULLTEXT CATALOG c", "CreateFulltextCatalog(CREATE FULLTEXT CATALOG QName(c))",
       "/9.0.0//CREATE FULLTEXT CATALOG", ""},
      {"ALTER FULLTEXT CATALOG c REBUILD WITH ACCENT_SENSITIVITY = ON",
       "AlterFulltextCatalog(ALTER FULLTEXT CATALOG QName(c) RebuildFulltextCatalog(REBUILD WITH "
           "AccentSensitivity(ACCENT_SENSITIVITY = ON)))",
       "/9.0.0//ALTER FULLTEXT CATALOG", ""},
      {"ALTER FULLTEXT CATALOG c REBUILD", "AlterFulltextCatalog(ALTER FULLTEXT CATALOG QName(c) "
           "RebuildFulltextCatalog(REBUILD))", "/9.0.0//ALTER FULLTEXT CATALOG", ""},
      {"ALTER FULLTEXT CATALOG c REORGANIZE",
       "AlterFulltextCatalog(ALTER FULLTEXT CATALOG QName(c) ReorganizeFulltextCatalog(REORGANIZE))",
       "/9.0.0//ALTER FULLTEXT CATALOG", ""},
      {"ALTER FULLTEXT CATALOG c AS DEFAULT", "AlterFulltextCatalog(ALTER FULLTEXT CATALOG QName(c) Default(AS DEFAULT))",
       "/9.0.0//ALTER FULLTEXT CATALOG", ""},
  });
}

// The language term, here as the LANGUAGE argument of CONTAINS: each form
// gets its own expression category.
TEST_F(TSqlFulltext, LanguageTerm) {
  show_categories = true;
  const struct {
    const char* term;
    const char* value;
  } cases[] = {
      {"0x409", "Expr#210(0x409)"},
      {"1033", "Expr#212(1033)"},
      {"'English'", "Expr#209('English')"},
      {"English", "Expr#203(QName(English))"},
      {"@lang", "Expr#220(QName(@lang))"},
  };
  for (const auto& c : cases) {
    const std::string in = std::string("SELECT * FROM t WHERE CONTAINS(c, 'x', LANGUAGE ") + c.term + ")";
    Parse(in);
    EXPECT_NE(Tree().find(std::string("Param(ParamMode(LANGUAGE) ") + c.value + ")"), std::string::npos) << in;
    EXPECT_EQ(Messages(), "") << in;
  }
}

TEST_F(AzureFulltext, Restricted) {
  const char* inputs[] = {
      "CREATE FULLTEXT STOPLIST sl",
      "ALTER FULLTEXT STOPLIST sl DROP ALL",
      "CREATE FULLTEXT CATALOG c AS DEFAULT",
      "ALTER FULLTEXT CATALOG c REORGANIZE",
  };
  for (const char* in : inputs) {
    Parse(in);
    EXPECT_EQ(Messages(), "1:Restricted by SQL Azure compatibility subset of TSQL") << in;
  }
}

}  // namespace
}  // namespace zk7test
