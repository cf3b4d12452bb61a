// The T-SQL full-text grammar: CREATE and ALTER FULLTEXT STOPLIST, FULLTEXT
// CATALOG and FULLTEXT INDEX with their options, the language term with its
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
  // Each row gives the input, its tree, its notes and its messages. The source after FROM is
  // either the keywords SYSTEM STOPLIST, kept as plain tokens, or a name that may be qualified.
  // LANGUAGE and its string also stay plain tokens here, whereas an index column wraps them in a
  // LanguageSet node. After DROP ALL the language may be left out.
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
  // The first row uses every optional clause of CREATE at once and the second none, so both ends
  // of the optional part are covered. In ALTER, the WITH clause belongs to the rebuild and
  // therefore sits inside RebuildFulltextCatalog, while AS DEFAULT gives the same Default node as
  // in CREATE.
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

TEST_F(TSqlFulltext, CreateIndex) {
  // In CREATE, the key index and the WITH options sit inside the IndexOn node. Notes are joined by
  // "|" in source order: the second row collects four, one for the statement, one for the
  // FILEGROUP placement, one for the parentheses after WITH and one for STOPLIST. The third row
  // has the placement but no parentheses after WITH, so it carries two. A file group given as a
  // name becomes a QName, one given as a string stays a bare literal.
  RunCases(*this, {
      {"CREATE FULLTEXT INDEX ON dbo.t (c1 TYPE COLUMN ext LANGUAGE 1033, c2) KEY INDEX pk ON cat "
       "WITH CHANGE_TRACKING = OFF, NO POPULATION",
       "CreateFulltextIndex(CREATE FULLTEXT INDEX IndexOn(ON QName(dbo . t) ( IndexItemList(IndexItem(Expr(QName(c1)) "
           "TypeColumn(TYPE COLUMN Column(QName(ext))) LanguageSet(LANGUAGE Expr(1033))) , IndexItem(Expr(QName(c2)))) ) "
           "Index(KEY INDEX QName(pk) FulltextCatalog(ON QName(cat))) WITH ChangeTracking(CHANGE_TRACKING = OFF) , "
           "Population(NO POPULATION)))",
       "/9.0.0//CREATE FULLTEXT INDEX", ""},
      // The parenthesised placement and the parenthesised options carry notes of their own.
      {"CREATE FULLTEXT INDEX ON t KEY INDEX pk ON (FILEGROUP fg, cat) WITH (CHANGE_TRACKING AUTO, STOPLIST = OFF)",
       "CreateFulltextIndex(CREATE FULLTEXT INDEX IndexOn(ON QName(t) Index(KEY INDEX QName(pk) FulltextCatalog(ON ( "
           "FileGroup(FILEGROUP QName(fg)) , QName(cat) ))) WITH ( ChangeTracking(CHANGE_TRACKING AUTO) , "
           "Todo(STOPLIST = OFF) )))",
       "/9.0.0//CREATE FULLTEXT INDEX|/10.0.0//( FILEGROUP filegroup_name )|/10.0.0//Parens after WITH|"
           "/10.0.0//STOPLIST [ = ] { OFF | SYSTEM | stoplist_name }", ""},
      {"CREATE FULLTEXT INDEX ON t KEY INDEX pk ON (cat, FILEGROUP 'fg') WITH CHANGE_TRACKING MANUAL",
       "CreateFulltextIndex(CREATE FULLTEXT INDEX IndexOn(ON QName(t) Index(KEY INDEX QName(pk) FulltextCatalog(ON ( "
           "QName(cat) , FileGroup(FILEGROUP 'fg') ))) WITH ChangeTracking(CHANGE_TRACKING MANUAL)))",
       "/9.0.0//CREATE FULLTEXT INDEX|/10.0.0//( FILEGROUP filegroup_name )", ""},
      {"CREATE FULLTEXT INDEX ON t KEY INDEX pk WITH STOPLIST sl",
       "CreateFulltextIndex(CREATE FULLTEXT INDEX IndexOn(ON QName(t) Index(KEY INDEX QName(pk)) WITH "
           "Todo(STOPLIST sl)))",
       "/9.0.0//CREATE FULLTEXT INDEX|/10.0.0//STOPLIST [ = ] { OFF | SYSTEM | stoplist_name }", ""},
      // A comma after CHANGE_TRACKING OFF may also lead to the next option.
      {"CREATE FULLTEXT INDEX ON t KEY INDEX pk WITH CHANGE_TRACKING OFF, STOPLIST SYSTEM",
       "CreateFulltextIndex(CREATE FULLTEXT INDEX IndexOn(ON QName(t) Index(KEY INDEX QName(pk)) WITH "
           "ChangeTracking(CHANGE_TRACKING OFF) , Todo(STOPLIST SYSTEM)))",
       "/9.0.0//CREATE FULLTEXT INDEX|/10.0.0//STOPLIST [ = ] { OFF | SYSTEM | stoplist_name }", ""},
  });
}

// FILEGROUP alone in the parentheses is the catalog's name.
TEST_F(TSqlFulltext, FilegroupAsCatalogName) {
  // What follows FILEGROUP decides its role: a name or string after it makes a FileGroup node, as
  // in the index cases above, while the closing parenthesis here leaves the word itself as the
  // name.
  Parse("CREATE FULLTEXT INDEX ON t KEY INDEX pk ON (FILEGROUP)");
  EXPECT_EQ(Inner(Tree()),
            "CreateFulltextIndex(CREATE FULLTEXT INDEX IndexOn(ON QName(t) Index(KEY INDEX QName(pk) "
            "FulltextCatalog(ON ( QName(FILEGROUP) )))))");
  // The token's kind changes along with the tree: the keyword is now recorded as an identifier.
  EXPECT_EQ(KindOf("FILEGROUP"), "Identifier_");
  EXPECT_EQ(Messages(), "");
}

TEST_F(TSqlFulltext, AlterIndex) {
  const std::string note = "/9.0.0//ALTER FULLTEXT INDEX";
  // The prefix leaves the AlterFulltextIndex parenthesis open, so each expected tree has to end
  // with one more closing parenthesis. Unlike in CREATE, IndexOn closes right after the table name
  // and the action follows as its sibling.
  const std::string on = "AlterFulltextIndex(ALTER FULLTEXT INDEX IndexOn(ON QName(t)) ";
  // ENABLE and DISABLE share the node Enable and differ only in the token inside it. ADD takes
  // full index items with a language, DROP only a flat list of names. SET STOPLIST is the one
  // action here that adds a second note to the common one.
  RunCases(*this, {
      {"ALTER FULLTEXT INDEX ON t ENABLE", on + "Enable(ENABLE))", note, ""},
      {"ALTER FULLTEXT INDEX ON t DISABLE", on + "Enable(DISABLE))", note, ""},
      {"ALTER FULLTEXT INDEX ON t SET CHANGE_TRACKING = MANUAL", on + "SET ChangeTracking(CHANGE_TRACKING = MANUAL))",
       note, ""},
      {"ALTER FULLTEXT INDEX ON t ADD (c LANGUAGE 'English') WITH NO POPULATION",
       on + "AddIndexItemList(ADD ( IndexItemList(IndexItem(Expr(QName(c)) LanguageSet(LANGUAGE Expr('English')))) )) "
           "WITH Population(NO POPULATION))",
       note, ""},
      {"ALTER FULLTEXT INDEX ON t DROP (a, b)", on + "DropIndexItemList(DROP ( QName(a) , QName(b) )))", note, ""},
      {"ALTER FULLTEXT INDEX ON t START INCREMENTAL POPULATION",
       on + "Population(START INCREMENTAL POPULATION))", note, ""},
      {"ALTER FULLTEXT INDEX ON t PAUSE POPULATION", on + "Population(PAUSE POPULATION))", note, ""},
      {"ALTER FULLTEXT INDEX ON t SET STOPLIST = sl WITH NO POPULATION",
       on + "SetStopList(SET STOPLIST = QName(sl)) WITH Population(NO POPULATION))", note + "|/10.0.0//SET STOPLIST clause",
       ""},
  });
}

// SET STOPLIST reads OFF as the stoplist's name; the STOPLIST option of
// CREATE keeps it a keyword.
TEST_F(TSqlFulltext, StoplistOffKind) {
  Parse("ALTER FULLTEXT INDEX ON t SET STOPLIST OFF");
  EXPECT_EQ(Inner(Tree()), "AlterFulltextIndex(ALTER FULLTEXT INDEX IndexOn(ON QName(t)) SetStopList(SET STOPLIST QName(OFF)))");
  EXPECT_EQ(Notes(), "/9.0.0//ALTER FULLTEXT INDEX|/10.0.0//SET STOPLIST clause");
  // KindOf looks at the tokens of the latest Parse, so each kind is checked before the next
  // statement is parsed.
  EXPECT_EQ(KindOf("OFF"), "Identifier_");
  Parse("CREATE FULLTEXT INDEX ON t KEY INDEX pk WITH STOPLIST = OFF");
  // Only the identifier kind is ruled out, so the check does not tie the test to one particular
  // keyword kind.
  EXPECT_NE(KindOf("OFF"), "Identifier_");
  EXPECT_EQ(Messages(), "");
}

// The language term, here as the LANGUAGE argument of CONTAINS: each form
// gets its own expression category.
TEST_F(TSqlFulltext, LanguageTerm) {
  // The forms differ in the tree mainly by their category number, which is printed only with this
  // switch on.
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
  // The first two terms are the same number, 0x409 = 4 * 256 + 9 = 1033, yet the hexadecimal form
  // gets category 210 and the decimal one 212. The bare word English remains a name with category
  // 203, unlike the quoted form with 209.
  for (const auto& c : cases) {
    const std::string in = std::string("SELECT * FROM t WHERE CONTAINS(c, 'x', LANGUAGE ") + c.term + ")";
    Parse(in);
    // Searching for the parameter alone avoids spelling out the whole SELECT tree. The closing
    // parenthesis at the end of the pattern makes sure that nothing follows the value inside the
    // Param node.
    EXPECT_NE(Tree().find(std::string("Param(ParamMode(LANGUAGE) ") + c.value + ")"), std::string::npos) << in;
    EXPECT_EQ(Messages(), "") << in;
  }
}

TEST_F(AzureFulltext, Restricted) {
  // One CREATE and one ALTER for each of the three object kinds. Several of these statements also
  // appear in the tests above, where they parse without any message, so the error here comes from
  // the Azure dialect and not from the syntax.
  const char* inputs[] = {
      "CREATE FULLTEXT STOPLIST sl",
      "ALTER FULLTEXT STOPLIST sl DROP ALL",
      "CREATE FULLTEXT CATALOG c AS DEFAULT",
      "ALTER FULLTEXT CATALOG c REORGANIZE",
      "CREATE FULLTEXT INDEX ON t KEY INDEX pk",
      "ALTER FULLTEXT INDEX ON t START FULL POPULATION",
  };
  for (const char* in : inputs) {
    Parse(in);
    // Comparing the whole string also shows that each statement reports the restriction once, with
    // no further message after it.
    EXPECT_EQ(Messages(), "1:Restricted by SQL Azure compatibility subset of TSQL") << in;
  }
}

}  // namespace
}  // namespace zk7test
