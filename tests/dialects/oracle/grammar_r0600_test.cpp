// Rules 600..999 of the Oracle grammar through the deep parse: trigger
// clauses and actions, CREATE VIEW, CREATE LIBRARY to CREATE JAVA, and the
// shared size, parallel, extent, constraint, USING INDEX and physical
// attribute clauses, with their messages, version notes, categories, check
// events and duplicate-clause errors. (Statement heads, names, queries and
// data types come from temporary stand-in rules until their ranges land.)
#include <cstdio>
#include <cstring>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "dialects/oracle/ora_grammar_fixture.h"

using namespace ZK7NS;

namespace {

// Extends the fixture with printable forms of what a parse leaves on the tree: shape, version
// notes and categories, plus the number of check events. The helpers read the tree of the latest
// Parse and store nothing from it, so they have to be called after that Parse and before the next
// one.
struct OraGrammar600 : zk7test::OraGrammarFixture {
  // The running event total just before the latest parse. If it was 40 before and is 43
  // afterwards, Events gives 3.
  unsigned long events_before = 0;

  // Hides the fixture's Parse so that each parse made in these tests, including the probes of
  // NEEDS, records the total first. A direct call of the fixture's version would leave
  // events_before at an older value, and Events would then count the events of both parses.
  bool Parse(const std::string& t) {
    events_before = EventsRegistered();
    return OraGrammarFixture::Parse(t);
  }
  // RPN_QName becomes QName; a name without the prefix is returned unchanged. With position 0,
  // rfind can match only at the start of the string.
  static std::string KindName(unsigned int k) {
    std::string s = RpNameOfKind(k);
    if (s.rfind("RPN_", 0) == 0) s = s.substr(4);
    return s;
  }
  static std::string TokenText(const Node* n) {
    // The text is built from pointer and length, so it does not rely on a terminating zero after
    // the token. A node without a token yields "?", which shows up in a failed comparison instead
    // of crashing the test.
    Token* t = n->GetFirstToken();
    return t != nullptr ? std::string(t->GetTextPtr(), t->GetTextLength()) : "?";
  }
  // The tree as kind names; tokens as their text.
  static std::string Shape(const Node* n) {
    if (n == nullptr) return "-";
    unsigned int c = n->GetChildCount();
    unsigned int k = n->GetID();
    // A childless node counts as a token when its kind is below 40001. A childless node of a
    // higher kind is printed as its name with empty parentheses, so a grammar node that covers
    // nothing still shows in the tree.
    if (c == 0 && k < 40001) return TokenText(n);
    std::string s = KindName(k) + "(";
    unsigned int i = 0;
    // Visits the children in order and recurses into each. The counter serves to leave out the
    // blank before the first child, giving a(b c) and not a( b c).
    for (Node* ch = n->GetFirstChildNode(); ch != nullptr; ch = ch->GetNextSibling(), ++i)
      s += (i ? " " : "") + Shape(ch);
    return s + ")";
  }
  // A node as its kind or, for a token, its text.
  static std::string Label(const Node* n) {
    // Notes may cover a node that is not there; "-" keeps the label readable in that case.
    if (n == nullptr) return "-";
    // A QName is labelled with its first token, so a range that begins at xdb.xmlindex and ends at
    // the parallel clause reads xdb..ParallelClause. The rest of a qualified name does not appear
    // in a label.
    if ((n->GetChildCount() == 0 && n->GetID() < 40001) || n->GetID() == RPN_QName) return TokenText(n);
    return KindName(n->GetID());
  }
  Node* Root() { return ap_chunk_Root(chunk); }
  // The tree with single names unwrapped (QName(x) as x) and a block's
  // statement list as its statements, so that the expectations hold whether
  // names and PL/SQL statements come from their own rules or from stand-ins.
  static std::string Norm(std::string t) {
    // The pattern takes names without nested nodes: QName(x1) becomes x1 and QName(s . f) becomes
    // s . f. A QName that holds a further node has inner parentheses and stays wrapped.
    static const std::regex qname("QName\\(([^()]*)\\)");
    t = std::regex_replace(t, qname, "$1");
    // This step has to come before the block pattern, which cannot match across parentheses. begin
    // StmtList(Stmt(NullStmt(null)) ;) end first turns into begin StmtList(null ;) end and only
    // then into begin null ; end.
    static const std::regex null_stmt("Stmt\\(NullStmt\\(null\\)\\)");
    t = std::regex_replace(t, null_stmt, "null");
    static const std::regex block("begin StmtList\\(([^()]*)\\) end");
    return std::regex_replace(t, block, "begin $1 end");
  }
  // Each " ~ "-separated part of `parts` occurs in the normalized tree, in order.
  bool InOrder(const std::string& parts) {
    // Tree and expected parts both go through Norm, so a row may write TriggerOn(on QName(x)) or
    // TriggerOn(on x). A part that stops inside a QName is not unwrapped, because the pattern
    // needs the closing parenthesis, and so it would miss the unwrapped tree.
    std::string tree = Norm(Tree());
    // at is the position reached in the tree, from the position reached in parts.
    std::size_t at = 0, from = 0;
    for (;;) {
      std::size_t sep = parts.find(" ~ ", from);
      std::string part = Norm(parts.substr(from, sep == std::string::npos ? std::string::npos : sep - from));
      // Searching on from the end of the previous match enforces the order and keeps two parts
      // from matching the same text. In the tree a(b c), the parts b ~ c are found and c ~ b are
      // not.
      at = tree.find(part, at);
      if (at == std::string::npos) return false;
      at += part.size();
      if (sep == std::string::npos) return true;
      // Skips the separator, three characters with its blanks.
      from = sep + 3;
    }
  }
  std::string Tree() { return Shape(Root()); }
  // Collects the nodes parent first, which fixes the order in which Notes and Cats list their
  // entries. Without a root the list is empty, and both then return an empty string.
  std::vector<Node*> Nodes() {
    std::vector<Node*> out;
    Node* root = Root();
    for (Node* n = root; n != nullptr; n = root->NextInSubtree(n, true)) out.push_back(n);
    return out;
  }
  // Hides the fixture's Messages in favour of the form that names the source, so expectations here
  // begin with yacc/, AST/ or USeq/ and also pin down which part reported the message.
  std::string Messages() { return SourcedMessages(); }
  // Version notes of the tree in pre-order:
  // undocumented/supported/deprecated/hint/text@first..last covered.
  std::string Notes() {
    std::string out;
    for (Node* n : Nodes())
      for (VersionDependency* d = n->GetFirstDependency(); d != nullptr; d = d->GetNext(0)) {
        // Placed before each entry but the first, so the result has no '|' at either end and ""
        // means that there are no notes at all.
        if (!out.empty()) out += "|";
        // Empty fields keep their slash: /8.1.5///LOGON@logon has a supported version and neither
        // an undocumented version, a deprecated version nor a hint. A note that names no first
        // node is labelled with the node that carries it.
        out += std::string(d->m_undoc.data()) + "/" + d->m_supported.data() + "/" + d->m_deprecated.data() + "/" +
               d->m_action.data() + "/" + d->m_text.data() + "@" + Label(d->m_first != nullptr ? d->m_first : n);
        // A range is printed only when the last node differs from the first. ON NESTED TABLE
        // covers TriggerOn..v, while LOGON covers one token and reads just logon.
        if (d->m_last != nullptr && d->m_last != d->m_first) out += ".." + Label(d->m_last);
      }
    return out;
  }
  // Categories of the tree in pre-order: Node:kind:name code, "+not" for the NOT flag.
  std::string Cats() {
    std::string out;
    for (Node* n : Nodes()) {
      NodeCat* c = n->GetCat();
      if (c == nullptr) continue;
      // Only the categories these rules attach (names and queries carry their own).
      unsigned int code = c->GetValue() & 0xfffu;
      // The filter applies to kind 4 alone. Categories of other kinds are listed whatever their
      // code, which is how Constraint:2:36 and ReferencesAction:5:36 both appear in the
      // expectations.
      if (c->GetKind() == 4 && code != 35 && code != 212) continue;
      if (!out.empty()) out += "|";
      // The low twelve bits hold the code and the top bit the NOT flag, so they have to be masked
      // apart. NOT NULL and NULL share the code and differ in the flag: Constraint:2:35+not
      // against Constraint:2:35.
      out += Label(n) + ":" + std::to_string(c->GetKind()) + ":" + std::to_string(c->GetValue() & 0xfffu) +
             ((c->GetValue() & 0x80000000u) != 0 ? "+not" : "");
    }
    return out;
  }
  // Check events registered by the last parse.
  unsigned long Events() { return EventsRegistered() - events_before; }
};

// The number of entries of a '|'-separated list ("" has none).
unsigned long Entries(const char* list) {
  // An empty string has to be handled first, since the count below starts at one entry.
  if (*list == 0) return 0;
  unsigned long n = 1;
  // Adds one for each bar: "ColumnSpec:6|ParallelClause:12" has one bar and counts as two entries.
  for (const char* c = list; *c != 0; ++c) n += *c == '|';
  return n;
}

// The shared size, parallel, constraint and attribute clauses are reached
// through CREATE TABLE, CREATE INDEX and ALTER statements. While a statement
// is not in the grammar (the temporary statement forms of the stand-ins give
// way as soon as the real statement alternatives land, before CREATE TABLE,
// CREATE INDEX and ALTER themselves), the tests that need it are skipped.
#define NEEDS(probe) \
  if (!Parse(probe)) GTEST_SKIP() << "not in the grammar yet: " << (probe)

// The duplicate-clause error, up to the place of the first occurrence.
const char kDuplicate[] = "USeq/1:duplicate or conflicting clause, which is (already) specified on line 1, col";

// One input with what its parse must give: the tree (whole, or a part of it
// when the statement head still comes from a stand-in), the messages, the
// version notes, the categories and the check events.
struct Case {
  // A single statement; it is also what PrintTo shows for the case. Note the order of the columns
  // below, with messages ahead of notes.
  const char* input;
  const char* tree;  // parts of the tree, in order, separated by " ~ "
  // Compared as a prefix, so a row can stop before a column number that it does not want to fix.
  // An empty string is strict: the parse must then give no message.
  const char* messages;
  // Compared in full and in order, as printed by Notes.
  const char* notes;
  // Compared in full as printed by Cats, so categories of kind 4 that Cats leaves out must not be
  // written here.
  const char* cats;
  // Only the number of entries is compared. The node names and event numbers tell the reader what
  // is being counted, and their order has no effect on the result.
  const char* events;  // the check events registered, as Node:event
};

// GoogleTest finds this overload through the type's namespace and uses it to print a Case as its
// SQL instead of as raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.input; }

// Parse has to come first, because every later check reads the state it leaves. The two message
// checks work together: the prefix comparison accepts any text when the expected string is empty,
// so the second one demands that both are empty or neither is. A macro, unlike a helper function,
// makes a failure point at the line of the test. The argument is evaluated many times and should
// be a plain variable.
#define EXPECT_CASE(c)                                                   \
  do {                                                                   \
    EXPECT_TRUE(Parse((c).input)) << (c).input << " " << Messages();     \
    EXPECT_TRUE(InOrder((c).tree)) << Tree() << "\nINPUT:" << (c).input; \
    EXPECT_EQ(Messages().substr(0, std::strlen((c).messages)), (c).messages) << (c).input; \
    EXPECT_EQ(Messages().empty(), *(c).messages == 0) << (c).input;                      \
    EXPECT_EQ(Notes(), (c).notes) << (c).input;                          \
    EXPECT_EQ(Cats(), (c).cats) << (c).input;                            \
    EXPECT_EQ(Events(), Entries((c).events)) << (c).input;               \
  } while (0)

// DELETE, INSERT and UPDATE carry no version note, while the other events carry one each. A
// one-word event is noted on its token, as in LOGON@logon; ASSOCIATE STATISTICS has two words and
// is noted on the TriggerEvent node.
TEST_F(OraGrammar600, TriggerEventsAndTargets) {
  // NESTED is read in two ways. Followed by TABLE cc OF v it starts the nested table form, and
  // alone after ON it is an ordinary table name that draws the keyword warning. The CALL action is
  // accepted with and without a closing semicolon, which decides whether a ; follows the Stmt in
  // the list.
  const Case cases[] = {
      {"create trigger trg after delete or insert or update on x begin null; end;",
       "TriggerTiming(after) TriggerEvents(TriggerEvent(delete) or TriggerEvent(insert) or TriggerEvent(update)) "
       "TriggerOn(on x) StmtList(Stmt(Block(begin null ; end)) ;)",
       "", "", "", ""},
      {"create trigger trg instead of insert on nested table cc of v begin null; end;",
       "TriggerTiming(instead of) TriggerEvents(TriggerEvent(insert)) TriggerOn(on nested table Column(cc) of v)", "",
       "/8.0.5///INSTEAD OF@TriggerTiming|/8.0.5///ON NESTED TABLE ...@TriggerOn..v", "", ""},
      {"create trigger trg after update on nested begin null; end;", "TriggerOn(on QName(nested))",
       "yacc/3:The name of the identifier might conflict with a keyword", "", "", ""},
      {"create trigger trg after logon on scott.schema call proc",
       "TriggerEvents(TriggerEvent(logon)) TriggerOn(on QName(scott) . schema) StmtList(Stmt(Call(call proc)))", "",
       "/8.1.5///LOGON@logon|/8.1.5///CALL procedure@Stmt", "", ""},
      {"create trigger trg after create or alter or associate statistics on database call proc;",
       "TriggerEvents(TriggerEvent(create) or TriggerEvent(alter) or TriggerEvent(associate statistics)) "
       "TriggerOn(on database) StmtList(Stmt(Call(call proc)) ;)",
       "",
       "/8.1.7///CREATE@create|/8.1.5///ALTER@alter|/8.1.7///ASSOCIATE STATISTICS@TriggerEvent|"
       "/8.1.5///CALL procedure@Stmt",
       "", ""},
      {"create trigger trg after servererror or db_role_change or suspend on schema call proc",
       "TriggerEvents(TriggerEvent(servererror) or TriggerEvent(db_role_change) or TriggerEvent(suspend)) "
       "TriggerOn(on schema)",
       "",
       "/8.1.5///SERVERERROR@servererror|/10.2.0///DB_ROLE_CHANGE@db_role_change|/9.0.1///SUSPEND@suspend|"
       "/8.1.5///CALL procedure@Stmt",
       "", ""},
  };
  for (const Case& c : cases) EXPECT_CASE(c);
}

// Events are judged from left to right. A column list on INSERT or DELETE is accepted with a note
// if an UPDATE event has already been read, and is an error otherwise. So update of x1 or insert
// of y1 passes, while insert of y1 or update of x1 gives the message although it holds the same
// events.
TEST_F(OraGrammar600, ColumnListIsValidOnlyAfterAnUpdateEvent) {
  // The refused lists are still built into the tree, so these rows expect a successful parse, a
  // ColumnList and a message together.
  const Case cases[] = {
      {"create trigger trg after insert of x1 on x begin null; end;",
       "TriggerEvents(TriggerEvent(insert of ColumnList(Column(QName(x1)))))",
       "yacc/1:Column list not valid for this trigger type", "", "", ""},
      {"create trigger trg after delete of x1 on x begin null; end;", "TriggerEvent(delete of ColumnList(",
       "yacc/1:Column list not valid for this trigger type", "", "", ""},
      {"create trigger trg after update of x1 or insert of y1 on x begin null; end;",
       "TriggerEvents(TriggerEvent(update of ColumnList(Column(QName(x1)))) or "
       "TriggerEvent(insert of ColumnList(Column(QName(y1)))))",
       "", "////INSERT OF Column list@of..ColumnList", "", ""},
      {"create trigger trg after delete or update of x1 or delete of y1 on x begin null; end;",
       "TriggerEvent(delete) or TriggerEvent(update of", "", "////DELETE OF Column list@of..ColumnList", "", ""},
      // The UPDATE event comes after the INSERT column list.
      {"create trigger trg after insert of y1 or update of x1 on x begin null; end;",
       "TriggerEvent(insert of ColumnList(Column(QName(y1)))) or TriggerEvent(update of",
       "yacc/1:Column list not valid for this trigger type", "", "", ""},
  };
  for (const Case& c : cases) EXPECT_CASE(c);
}

// The correlation names are accepted with AS and without it, as in new as n and old o. REFERENCES
// in place of REFERENCING is noted but not refused.
TEST_F(OraGrammar600, TriggerReferencingWhenAndBlocks) {
  // The first row ends in a label that differs from the trigger name. The message covers columns
  // 115 to 117, the three letters of lbl, counted from 1 with the last column included. It
  // compares the names in upper case, LBL against TRG. The second row has no label and therefore
  // registers no event.
  const Case cases[] = {
      {"create trigger trg after update on x references new as n old o for each row when (x1 = 1) "
       "declare begin null; end lbl;",
       "Stmt(CreateTrigger(create TriggerBody(trigger QName(trg) TriggerTiming(after) TriggerEvents(TriggerEvent(update)) TriggerOn(on QName(x)) TriggerReferencing(references TriggerReferencingItem(new Alias(as QName(n))) TriggerReferencingItem(old Alias(QName(o)))) TriggerType(for each row) TriggerWhen(when Expr(( Expr(Expr(QName(x1)) = Expr(1)) ))) StmtList(Stmt(Block(StmtList(Stmt(DeclSet(declare))) begin StmtList(Stmt(NullStmt(null)) ;) end EndLabel(lbl))) ;))))",
       "AST/1:ERROR line 1, col 115, ending_line 1, ending_col 117: END label \"LBL\" must match the routine name "
       "\"TRG\"",
       "////REFERENCES instead of REFERENCING@references", "Expr:4:35|Expr:4:212", "EndLabel:17"},
      {"create trigger trg after update on x referencing parent as pp begin null; end;",
       "TriggerReferencing(referencing TriggerReferencingItem(parent Alias(as QName(pp)))) "
       "StmtList(Stmt(Block(begin null ; end)) ;)",
       "", "/8.1.5///PARENT@parent", "", ""},
  };
  for (const Case& c : cases) EXPECT_CASE(c);
}

// A view with a plain column list, or with none, registers a CreateAs event, while the views with
// an OF clause register none. An object view is noted in one of two ways: without a constraint
// list the note has both a supported and a deprecated version, and with one it starts at 9.0.1 and
// reaches up to the closing parenthesis.
TEST_F(OraGrammar600, CreateView) {
  // In the editioning row the message covers columns 8 to 17, the word editioning itself, and not
  // the WITH CHECK OPTION that clashes with it. That row expects two events, since EDITIONING adds
  // one to the event of CreateAs. A column named primary is accepted with the keyword warning,
  // even next to a real PRIMARY KEY constraint.
  const Case cases[] = {
      {"create view v (x1, y1) as select x1, y1 from tb",
       "Stmt(CreateView(create view QName(v) ( RelationalProperties(ColumnSpec(QName(x1)) , ColumnSpec(QName(y1))) ) CreateAs(as Expr(SelectClause(select SelectListClause(SelectList(SelectItem(Expr(QName(x1))) , SelectItem(Expr(QName(y1)))))) From(from TableRefList(TableRef(Expr(QName(tb)))))))))",
       "", "", "", "CreateAs:116"},
      {"create or replace force view v as select x1 from tb with read only",
       "Stmt(CreateView(create or replace ForceCreateView(force) view QName(v) CreateAs(as Expr(SelectClause(select SelectListClause(SelectList(SelectItem(Expr(QName(x1)))))) From(from TableRefList(TableRef(Expr(QName(tb))))))) WithReadOnly(with read only)))",
       "", "", "", "CreateAs:116"},
      {"create editioning view v as select x1 from tb with check option constraint cc",
       "Stmt(CreateView(create Editioning(editioning) view QName(v) CreateAs(as Expr(SelectClause(select SelectListClause(SelectList(SelectItem(Expr(QName(x1)))))) From(from TableRefList(TableRef(Expr(QName(tb))))))) WithCheckOption(with check option Constraint(constraint QName(cc)))))",
       "AST/1:ERROR line 1, col 8, ending_line 1, ending_col 17: WITH CHECK OPTION cannot be defined on an editioning "
       "view",
       "/11.2.0///EDITIONING@Editioning", "Constraint:2:40", "CreateAs:116|Editioning:21"},
      {"create view v of ty with object oid default as select x1 from tb",
       "CreateView(create view QName(v) of DataType(QName(ty)) OIDClause(with object oid Default(default)) "
       "CreateAs(as Expr(SelectClause(select",
       "",
       "/8.0.5/9.0.1//Object without constraint list@of..OIDClause|/8.0.5///WITH OBJECT ...@OIDClause|"
       "/0/9.0.1/use IDENTIFIER/OID@oid",
       "", ""},
      {"create view v of ty with object identifier (x1, y1) as select x1 from tb",
       "OIDClause(with object identifier ( ColumnList(Column(QName(x1)) , Column(QName(y1))) ))", "",
       "/8.0.5/9.0.1//Object without constraint list@of..OIDClause|/8.0.5///WITH OBJECT ...@OIDClause|"
       "/9.0.1///IDENTIFIER@identifier",
       "", ""},
      {"create view v of ty under s.v2 (x1 unique disable novalidate, constraint pk primary key (x1) disable "
       "novalidate) as select x1 from tb",
       "create view v of DataType(ty) BaseView(under s . v2) ( RelationalProperties(ColumnSpec(x1 Constraint(unique "
       "ConstraintAttributes(Enable(disable) Validate(novalidate)))) , Constraint(constraint pk primary key ( "
       "ColumnList(Column(QName(x1))) ) ConstraintAttributes(Enable(disable) Validate(novalidate)))) ) CreateAs(",
       "",
       "/9.0.1///Object with constraint list@of..)|/9.0.1///UNDER name@BaseView|/9.0.1///Column constraint@ColumnSpec|"
       "/9.0.1///View constraint@Constraint",
       "Constraint:2:36|Constraint:2:37", ""},
      {"create view v of xmltype with object id x1 as select x1 from tb",
       "Stmt(CreateView(create view QName(v) XmlView(of DataType(QName(xmltype))) OIDClause(with object id Expr(QName(x1))) CreateAs(as Expr(SelectClause(select SelectListClause(SelectList(SelectItem(Expr(QName(x1)))))) From(from TableRefList(TableRef(Expr(QName(tb)))))))))", "",
       "/9.2.0///CREATE VIEW ... OF XMLTYPE@XmlView..OIDClause|/0/9.0.1/use IDENTIFIER/ID@id", "", ""},
      {"create view v (primary, constraint pk primary key (x1) rely disable novalidate) as select x1 from tb",
       "RelationalProperties(ColumnSpec(QName(primary)) , Constraint(constraint pk primary key ( "
       "ColumnList(Column(QName(x1))) ) ConstraintAttributes(Rely(rely) Enable(disable) Validate(novalidate))))",
       "yacc/3:The name of the identifier might conflict with a keyword", "/9.0.1///View constraint@Constraint",
       "Constraint:2:37", "CreateAs:116"},
      {"create view v (x1 constraint u1 unique norely disable novalidate) as select x1 from tb",
       "ColumnSpec(x1 Constraint(constraint u1 unique ConstraintAttributes(Rely(norely) Enable(disable) "
       "Validate(novalidate))))",
       "", "/9.0.1///Column constraint@ColumnSpec", "Constraint:2:36", "CreateAs:116"},
  };
  for (const Case& c : cases) EXPECT_CASE(c);
}

// OF followed by the quoted name "XMLTYPE" reads both as an object view and
// as an XMLType view; the object-view reading gives way.
TEST_F(OraGrammar600, QuotedXmltypeMakesAnXmlTypeView) {
  // InOrder would accept the tree even with stray notes or messages, so the checks after it
  // compare those in full.
  ASSERT_TRUE(Parse("create view v of \"XMLTYPE\" as select x1 from tb")) << Messages();
  EXPECT_TRUE(InOrder("CreateView(create view QName(v) XmlView(of DataType(QName(\"XMLTYPE\"))) CreateAs(")) << Tree();
  EXPECT_EQ(Messages(), "");
  // The XMLType note stands alone. A note about an object view next to it would mean that the
  // reading given up had left something behind.
  EXPECT_EQ(Notes(), "/9.2.0///CREATE VIEW ... OF XMLTYPE@XmlView");
  // The control case: another quoted name, here "ty", stays an object view with the object-view
  // note, so it is the text of the name and not the quoting that selects the XMLType form.
  ASSERT_TRUE(Parse("create view v of \"ty\" as select x1 from tb")) << Messages();
  EXPECT_TRUE(InOrder("CreateView(create view v of DataType(\"ty\") CreateAs(")) << Tree();
  EXPECT_EQ(Notes(), "/8.0.5/9.0.1//Object without constraint list@of..DataType");
}

// Constraints on views are refused by the grammar itself unless DISABLE NOVALIDATE follows, so
// Parse returns false here instead of adding a message. The column form and the table form are
// tried separately; both appear with the two words among the accepted views.
TEST_F(OraGrammar600, ViewConstraintNeedsDisableNovalidate) {
  EXPECT_FALSE(Parse("create view v (x1 unique) as select x1 from tb"));
  EXPECT_FALSE(Parse("create view v (x1, constraint pk primary key (x1)) as select x1 from tb"));
  // EDITIONING does not combine with an OF clause.
  EXPECT_FALSE(Parse("create editioning view v of ty as select x1 from tb"));
}

// Groups small statements that share no clauses. Library and disk group carry a note for the
// statement as a whole, while context, directory and outline are noted at most for single clauses.
TEST_F(OraGrammar600, LibraryContextDirectoryDiskgroupOutline) {
  // A clause note stands before the statement note in these rows: the AGENT note comes ahead of
  // Create Library Statement. The notes are compared as one string, so this order is part of the
  // expectation. PUBLIC and PRIVATE before OUTLINE share one note text and differ in the token it
  // covers, whereas FROM PRIVATE has a text different from that of a plain FROM.
  const Case cases[] = {
      {"create or replace library lib as '/x/y.so';",
       "Chunk(StmtList(Stmt(CreateLibrary(create or replace library lib as '/x/y.so')) ;))", "",
       "/8.1.5///Create Library Statement@CreateLibrary", "", ""},
      {"create library lib trusted is static agent 'ag'",
       "Chunk(StmtList(Stmt(CreateLibrary(create library lib trusted is static agent 'ag'))))", "",
       "/9.0.1///AGENT string@agent..'ag'|/8.1.5///Create Library Statement@CreateLibrary", "", ""},
      {"create context ctx using pkg accessed globally",
       "Chunk(StmtList(Stmt(CreateContext(create context ctx UsingClause_Todo(using pkg) accessed globally))))", "",
       "/9.0.1///ACCESSED GLOBALLY@accessed..globally", "", ""},
      {"create or replace context ctx using s.pkg initialized externally",
       "CreateContext(create or replace context ctx UsingClause_Todo(using s . pkg) initialized externally)", "",
       "/9.0.1///INITIALIZED EXTERNALLY|GLOBALLY@initialized..externally", "", ""},
      {"create directory d as '/tmp'",
       "Chunk(StmtList(Stmt(CreateDirectory(create directory d as DirectoryPath('/tmp')))))", "", "", "", ""},
      {"create diskgroup dg1 normal redundancy failgroup f1 disk 'a' failgroup f2 disk 'b', 'b2' "
       "attribute 'au' = '4'",
       "Stmt(CreateDiskgroup(create diskgroup QName(dg1) Redundancy(normal redundancy) DiskgroupDisk(DiskFailgroup(failgroup f1) disk QualifiedDiskClause('a')) DiskgroupDisk(DiskFailgroup(failgroup f2) disk QualifiedDiskClause('b') , QualifiedDiskClause('b2')) attribute DiskgroupAttributeList(DiskgroupAttributeItem('au' = Expr('4')))))",
       "",
       "/11.2.0///ATTRIBUTE@attribute..DiskgroupAttributeList|/10.1.0///Create Diskgroup Statement@CreateDiskgroup",
       "", ""},
      {"create outline o on select x1 from tb",
       "Stmt(CreateOutline(create outline QName(o) on Stmt(Select(Expr(SelectClause(select SelectListClause(SelectList(SelectItem(Expr(QName(x1)))))) From(from TableRefList(TableRef(Expr(QName(tb))))))))))", "", "",
       "", ""},
      {"create public outline o from private p1",
       "Chunk(StmtList(Stmt(CreateOutline(create public outline o from private p1))))", "",
       "/9.0.1///FROM PRIVATE outline@from..p1|/9.0.1///PUBLIC | PRIVATE@public", "", ""},
      {"create or replace private outline o from o2 for category cat",
       "CreateOutline(create or replace private outline o from o2 for category cat)", "",
       "/9.0.1///FROM outline@from..o2|/9.0.1///PUBLIC | PRIVATE@private", "", ""},
  };
  for (const Case& c : cases) EXPECT_CASE(c);
}

// The USING part of a binding sits in UsingClause_Todo, the same node that CREATE CONTEXT uses for
// its package.
TEST_F(OraGrammar600, CreateOperator) {
  // The last row mixes commas at three levels. The one after index context continues the operator
  // context, the one after using f starts a second BindingItem, and the one after op2 (number)
  // continues the ANCILLARY TO list of that second binding. WITHOUT COLUMN DATA stays outside the
  // ImplementationClause and has a note of its own.
  const Case cases[] = {
      {"create operator op binding (number) return number using f",
       "Stmt(CreateOperator(create operator QName(op) BindingClause(binding BindingItem(( DataType(QName(number)) ) return DataType(QName(number)) UsingClause_Todo(using QName(f))))))",
       "", "", "", ""},
      {"create operator op binding (number, number) return number with column context using s.f",
       "Stmt(CreateOperator(create operator QName(op) BindingClause(binding BindingItem(( DataType(QName(number)) , DataType(QName(number)) ) return DataType(QName(number)) ImplementationClause(OperatorContext(with column context)) UsingClause_Todo(using QName(s . f))))))",
       "", "", "", ""},
      {"create operator op binding (number) return number with index context, scan context sc compute ancillary "
       "data without column data using f, (number) return number ancillary to op2 (number), op3(number) using f2",
       "Stmt(CreateOperator(create operator QName(op) BindingClause(binding BindingItem(( DataType(QName(number)) ) return DataType(QName(number)) ImplementationClause(OperatorContext(with index context , scan context QName(sc) compute ancillary data)) without column data UsingClause_Todo(using QName(f))) , BindingItem(( DataType(QName(number)) ) return DataType(QName(number)) ImplementationClause(ancillary to QName(op2) ( DataType(QName(number)) ) , QName(op3) ( DataType(QName(number)) )) UsingClause_Todo(using QName(f2))))))",
       "", "////WITHOUT COLUMN DATA@without..data", "", ""},
  };
  for (const Case& c : cases) EXPECT_CASE(c);
}

// Java text after AS is taken up to the end of the input, including its semicolons and quoted
// strings, so the last ; of the first row lies inside JavaSource. With USING the source is
// ordinary SQL and a closing semicolon stands outside the Stmt, as in the second row.
TEST_F(OraGrammar600, CreateJava) {
  // The third row ends in two semicolons, and both are kept in the statement list as ; ;. Its
  // AUTHID clause accounts for the one event expected; the rows without AUTHID expect none.
  const Case cases[] = {
      {"create java source named Hello as public class Hello { void f() { g(); } 'x'; };",
       "Chunk(StmtList(Stmt(CreateJava(create java source named Hello JavaSource(as public class Hello { void f() { "
       "g(); } 'x'; };)))))",
       "", "", "", ""},
      {"create java class using bfile (dir, 'Hello.class');",
       "Chunk(StmtList(Stmt(CreateJava(create java class JavaSource(using bfile ( dir , QName('Hello.class') )))) ;))",
       "", "", "", ""},
      {"create or replace and resolve noforce java class schema sc authid definer resolver ((* scott) (* -)) "
       "using clob select x1 from tb;;",
       "Stmt(CreateJava(create or replace and Resolve(resolve) noforce java class schema QName(sc) Authid(authid definer) JavaResolverListClause(resolver ( JavaResolverList(JavaResolverItem(( * scott )) JavaResolverItem(( * - ))) )) JavaSource(using clob Expr(SelectClause(select SelectListClause(SelectList(SelectItem(Expr(QName(x1)))))) From(from TableRefList(TableRef(Expr(QName(tb))))))))) ; ;",
       "", "", "", "Authid:2"},
      {"create and compile java resource named r using 'text'",
       "Stmt(CreateJava(create and Compile(compile) java resource named QName(r) JavaSource(using Expr('text'))))", "", "", "", ""},
      {"create or replace java system", "Chunk(StmtList(Stmt(CreateJava(create or replace JavaSystem(java system)))))",
       "", "////CREATE [OR REPLACE] JAVA SYSTEM@JavaSystem", "", ""},
  };
  for (const Case& c : cases) EXPECT_CASE(c);
}

// Operators and a string literal change their token kind here: the * and - of a resolver item and
// the file name of BFILE all become plain identifiers.
TEST_F(OraGrammar600, JavaFileNameAndResolverSymbolsBecomeIdentifiers) {
  // This form without a resolver only has to parse. The loop below sees the tree of the second
  // statement, which replaces it.
  ASSERT_TRUE(Parse("create java class using bfile (dir, 'Hello.class')"));
  ASSERT_TRUE(Parse("create java class resolver ((* -)) using bfile (dir, 'Hello.class')"));
  unsigned int identifiers = 0;
  for (Node* n : Nodes()) {
    // Inner nodes are skipped because TokenText would give their first token too, and the same
    // token could then be counted several times.
    if (n->GetChildCount() != 0) continue;
    std::string txt = TokenText(n);
    if (txt == "*" || txt == "-" || txt == "'Hello.class'") {
      EXPECT_EQ(n->GetFirstToken()->GetID(), static_cast<unsigned int>(RPT_Identifier_)) << txt;
      ++identifiers;
    }
  }
  // Guards the loop: if none of the texts turned up, its checks would never run and the test would
  // pass unnoticed. The three are *, - and the file name.
  EXPECT_EQ(identifiers, 3u);
}

// A size is split into a SemanticInteger and its unit letter. K and M carry no note, G and T are
// noted with 10.1.0, P and E with 10.2.0, in each case on the letter and not on the whole size.
TEST_F(OraGrammar600, SizesExtentsAndManagedRecoveryParallel) {
  // NEEDS returns from the test body when its probe does not parse, so it has to stand in the test
  // itself and ahead of the cases. Two probes are used because the rows draw on two different
  // statements.
  NEEDS("alter table tb allocate extent");
  NEEDS("alter database recover managed standby database parallel");
  // In managed recovery the degree stays outside the clause: parallel 8 gives
  // ParallelClause(parallel) 8, and the note covers both as ParallelClause..8. The row without a
  // degree includes the closing parenthesis in its tree part to show that nothing follows the
  // clause.
  const Case cases[] = {
      {"alter table tb allocate extent (size 10M datafile 'f' instance 2)",
       "AllocateExtent(allocate extent ( size SizeClause(SemanticInteger(10) M) Datafile(datafile Expr('f')) "
       "Instance(instance Expr(2)) ))",
       "", "", "Expr:4:212", "AllocateExtent:13"},
      {"alter table tb allocate extent", "AllocateExtent(allocate extent)", "", "", "", "AllocateExtent:13"},
      {"alter table tb deallocate unused", "DeallocateUnused(deallocate unused)", "", "", "", "DeallocateUnused:13"},
      {"alter table tb deallocate unused keep 10G", "DeallocateUnused(deallocate unused keep SizeClause(SemanticInteger(10) G))", "",
       "/10.1.0///GIGABYTE@G", "", "DeallocateUnused:13"},
      {"alter table tb deallocate unused keep 10K", "SizeClause(SemanticInteger(10) K)", "", "", "", "DeallocateUnused:13"},
      {"alter table tb deallocate unused keep 2E", "SizeClause(SemanticInteger(2) E)", "", "/10.2.0///EXABYTE@E", "",
       "DeallocateUnused:13"},
      {"alter table tb deallocate unused keep 3T", "SizeClause(SemanticInteger(3) T)", "", "/10.1.0///TERABYTE@T", "",
       "DeallocateUnused:13"},
      {"alter table tb deallocate unused keep 4P", "SizeClause(SemanticInteger(4) P)", "", "/10.2.0///PETABYTE@P", "",
       "DeallocateUnused:13"},
      {"alter database recover managed standby database parallel 8", "database ParallelClause(parallel) 8)", "",
       "/9.2.0///PARALLEL@ParallelClause..8", "", ""},
      {"alter database recover managed standby database parallel", "database ParallelClause(parallel))", "",
       "/9.2.0///PARALLEL@ParallelClause", "", ""},
      {"alter database recover managed standby database noparallel", "ParallelClause(noparallel)", "",
       "/9.2.0///NOPARALLEL@ParallelClause", "", ""},
  };
  for (const Case& c : cases) EXPECT_CASE(c);
}

// SIZE with a size and TABLESPACE DEFAULT are not table properties: disk
// group and file clauses take the first, the default attributes of ALTER
// INDEX the second.
TEST_F(OraGrammar600, SizeAndDefaultTablespaceProperties) {
  // resize all size 2E has to come out as the integer 2 and the unit E inside a SizeClause that
  // also holds the word SIZE, unlike the KEEP sizes, where the keyword stays outside. In the
  // second row DEFAULT becomes a Default node where a named tablespace would give a QName.
  const Case cases[] = {
      {"alter diskgroup dg resize all size 2E", "SizeClause(size SemanticInteger(2) E)", "",
       "/10.1.0///Alter Diskgroup Statement@AlterDiskgroup|/10.2.0///EXABYTE@E", "", ""},
      {"alter index ix modify default attributes tablespace default",
       "TablespaceAttribute(tablespace Default(default))", "", "", "", "TablespaceAttribute:12"},
  };
  for (const Case& c : cases) EXPECT_CASE(c);
}

// A repeated item does not stop the parse: both occurrences stay in the list and one message is
// added. The third row puts DEGREE between the two INSTANCES items to show that the repetition is
// found even when they are not neighbours.
TEST_F(OraGrammar600, ParallelItemsAreCheckedForRepetition) {
  NEEDS("create table tb (x1 number) noparallel");
  // The two repeating rows expect kDuplicate, which ends just before the column of the first
  // occurrence, so they do not depend on exact positions. The number of events is the same with
  // and without a repetition.
  const Case cases[] = {
      {"create table tb (x1 number) parallel (degree 4 instances 2)",
       "ParallelClause(parallel ( ParallelItemList(ParallelItem(degree 4) ParallelItem(instances 2)) ))", "", "", "",
       "ColumnSpec:6|ParallelClause:12"},
      {"create table tb (x1 number) parallel (degree 4 degree default)",
       "ParallelItemList(ParallelItem(degree 4) ParallelItem(degree default))", kDuplicate, "", "",
       "ColumnSpec:6|ParallelClause:12"},
      {"create table tb (x1 number) parallel (instances default degree 4 instances 3)",
       "ParallelItemList(ParallelItem(instances default) ParallelItem(degree 4) ParallelItem(instances 3))",
       kDuplicate, "", "", "ColumnSpec:6|ParallelClause:12"},
      {"create table tb (x1 number) noparallel", "ParallelClause(noparallel)", "", "", "", "ColumnSpec:6|ParallelClause:12"},
  };
  for (const Case& c : cases) EXPECT_CASE(c);
}

// Ties each kind of constraint to its category. UNIQUE gives 36, PRIMARY KEY 37, a reference 39
// and CHECK 40, whether written at a column or as a table constraint. The delete action has a
// category of its own on ReferencesAction, which tells CASCADE from SET NULL.
TEST_F(OraGrammar600, ConstraintsAndTheirCategories) {
  NEEDS("create table tb (x1 number not null)");
  // Keywords used as constraint names need care: in constraint references references t2 the first
  // REFERENCES is the name and the second starts the clause, and constraint constraint null names
  // the constraint CONSTRAINT. Each such name gives one warning, so the row with two expects the
  // text twice. CHECK adds the category of its condition directly behind its own, and each column
  // contributes one event.
  const Case cases[] = {
      {"create table tb (x1 number not null, y1 number null unique, z1 number references t2 (col) on delete set null)",
       "Stmt(CreateTable(create table QName(tb) ( RelationalProperties(ColumnSpec(QName(x1) DataType(QName(number)) Constraint(not null)) , ColumnSpec(QName(y1) DataType(QName(number)) Constraint(null) Constraint(unique)) , ColumnSpec(QName(z1) DataType(QName(number)) Constraint(References(references QName(t2) ( ColumnList(Column(QName(col))) ) ReferencesAction(on delete set null))))) )))",
       "", "", "Constraint:2:35+not|Constraint:2:35|Constraint:2:36|Constraint:2:39|ReferencesAction:5:36", "ColumnSpec:6|ColumnSpec:6|ColumnSpec:6"},
      {"create table tb (x1 number, constraint pk primary key (x1, y1) disable novalidate)",
       "Stmt(CreateTable(create table QName(tb) ( RelationalProperties(ColumnSpec(QName(x1) DataType(QName(number))) , Constraint(constraint QName(pk) primary key ( ColumnList(Column(QName(x1)) , Column(QName(y1))) ) ConstraintAttributes(Enable(disable) Validate(novalidate)))) )))",
       "", "", "Constraint:2:37", "ColumnSpec:6"},
      {"create table tb (x1 number, foreign key (x1) referencing t2 (y1) on delete cascade deferrable initially "
       "deferred enable validate rely exceptions into s.ex)",
       "Constraint(foreign key ( ColumnList(Column(QName(x1))) ) References(referencing t2 ( "
       "ColumnList(Column(QName(y1))) ) ReferencesAction(on delete cascade)) ConstraintAttributes(Deferrable("
       "deferrable) Initially(initially deferred) Enable(enable) Validate(validate) Rely(rely) "
       "ExceptionsInto(exceptions IntoTable(into s . ex))))",
       "", "////REFERENCING instead of REFERENCES@referencing", "Constraint:2:39|ReferencesAction:5:35", "ColumnSpec:6"},
      {"create table tb (x1 number constraint sort check (x1 = 0) constraints c2 check (x1 = 1))",
       "Stmt(CreateTable(create table QName(tb) ( RelationalProperties(ColumnSpec(QName(x1) DataType(QName(number)) Constraint(constraint QName(sort) check ( Expr(Expr(QName(x1)) = Expr(0)) )) Constraint(constraints QName(c2) check ( Expr(Expr(QName(x1)) = Expr(1)) )))) )))",
       "yacc/3:The name of the identifier might conflict with a keyword", "////CONSTRAINTS@constraints",
       "Constraint:2:40|Expr:4:212|Constraint:2:40|Expr:4:212", "ColumnSpec:6"},
      {"create table tb (x1 number constraint references references t2, y1 number constraint constraint null)",
       "Stmt(CreateTable(create table QName(tb) ( RelationalProperties(ColumnSpec(QName(x1) DataType(QName(number)) Constraint(constraint QName(references) References(references QName(t2)))) , ColumnSpec(QName(y1) DataType(QName(number)) Constraint(constraint QName(constraint) null))) )))",
       "yacc/3:The name of the identifier might conflict with a keyword|"
       "yacc/3:The name of the identifier might conflict with a keyword",
       "", "Constraint:2:39|Constraint:2:35", "ColumnSpec:6|ColumnSpec:6"},
      {"create table tb (x1 number, scope for (x1) is s.t2, ref (y1) with rowid, ref (z1) allow primary key, "
       "w1 ty scope is t3, v1 ty with rowid)",
       "Stmt(CreateTable(create table QName(tb) ( RelationalProperties(ColumnSpec(QName(x1) DataType(QName(number))) , Constraint(scope for ( Column(QName(x1)) ) is QName(s . t2)) , Constraint(ref ( Column(QName(y1)) ) with rowid) , Constraint(ref ( Column(QName(z1)) ) allow primary key) , ColumnSpec(QName(w1) DataType(QName(ty)) Constraint(scope is QName(t3))) , ColumnSpec(QName(v1) DataType(QName(ty)) Constraint(with rowid))) )))",
       "", "", "Constraint:2:41|Constraint:2:42|Constraint:2:44|Constraint:2:41|Constraint:2:42", "ColumnSpec:6|ColumnSpec:6|ColumnSpec:6"},
  };
  for (const Case& c : cases) EXPECT_CASE(c);
}

// Repeated or opposite states give one message however the list goes on: validate novalidate rely
// reports the clash and accepts RELY after it. DEFERRABLE followed by NOT DEFERRABLE expects no
// message, while either of them written twice does.
TEST_F(OraGrammar600, RepeatedConstraintStatesGiveOneDuplicateError) {
  NEEDS("create table tb (x1 number unique enable)");
  const struct {
    const char* state;
    const char* messages;
  } cases[] = {
      {"enable disable", kDuplicate},
      {"deferrable not deferrable", ""},
      {"deferrable deferrable", kDuplicate},
      {"not deferrable not deferrable", kDuplicate},
      {"initially immediate initially deferred", kDuplicate},
      {"validate novalidate rely", kDuplicate},
      {"rely norely", kDuplicate},
      {"exceptions into e1 exceptions into e2", kDuplicate},
      {"deferrable initially deferred disable cascade novalidate norely", ""},
  };
  for (const auto& c : cases) {
    // The first state list gives create table tb (x1 number unique enable disable).
    std::string in = std::string("create table tb (x1 number unique ") + c.state + ")";
    EXPECT_TRUE(Parse(in)) << in;
    // Compares just the length of the expected text, because the message goes on with a column
    // that differs from row to row.
    EXPECT_EQ(Messages().substr(0, std::strlen(c.messages)), c.messages) << in;
    // Messages are joined by '|', so its absence proves that there is at most one. The prefix
    // comparison alone would not notice a second.
    EXPECT_EQ(Messages().find('|'), std::string::npos) << in;
    // Needed for the rows that expect silence, since an empty prefix matches any message.
    EXPECT_EQ(Messages().empty(), *c.messages == 0) << in;
  }
}

// USING INDEX can be followed by nothing, by an index name, by a CREATE INDEX in parentheses or by
// index properties. The first three are told apart by the note on UsingIndex; with properties that
// node has no note, and only properties such as SORT or VISIBLE bring theirs.
TEST_F(OraGrammar600, UsingIndexForms) {
  NEEDS("create table tb (x1 number unique using index)");
  // A lone GLOBAL after USING INDEX is read as an index name, which gives a QName, the note for a
  // named index and the keyword warning. Physical attributes inside the clause register events as
  // they do at table level: PCTFREE, INITRANS and MAXTRANS together with the column make four. The
  // nested CREATE INDEX adds no event to those of the three columns.
  const Case cases[] = {
      {"create table tb (x1 number primary key using index, y1 number unique using index ix, z1 number unique "
       "using index (create index ix on tb (z1)))",
       "Stmt(CreateTable(create table QName(tb) ( RelationalProperties(ColumnSpec(QName(x1) DataType(QName(number)) Constraint(primary key ConstraintAttributes(UsingIndex(using index)))) , ColumnSpec(QName(y1) DataType(QName(number)) Constraint(unique ConstraintAttributes(UsingIndex(using index QName(ix))))) , ColumnSpec(QName(z1) DataType(QName(number)) Constraint(unique ConstraintAttributes(UsingIndex(using index ( CreateIndex(create index QName(ix) IndexOn(on QName(tb) ( IndexItemList(IndexItem(Expr(QName(z1)))) ))) )))))) )))",
       "",
       "////USING INDEX (without name, index properties or create index)@UsingIndex|"
       "/9.0.1///USING INDEX [schema.]index@UsingIndex|/9.0.1///USING INDEX ( Create Index Statement )@UsingIndex",
       "Constraint:2:37|Constraint:2:36|Constraint:2:36", "ColumnSpec:6|ColumnSpec:6|ColumnSpec:6"},
      {"create table tb (x1 number unique using index nosort, y1 number unique using index sort reverse online "
       "visible pctfree 5 tablespace ts)",
       "Stmt(CreateTable(create table QName(tb) ( RelationalProperties(ColumnSpec(QName(x1) DataType(QName(number)) Constraint(unique ConstraintAttributes(UsingIndex(using index Sort(nosort))))) , ColumnSpec(QName(y1) DataType(QName(number)) Constraint(unique ConstraintAttributes(UsingIndex(using index Sort(sort) Reverse(reverse) Online(online) Visible(visible) PhysicalAttribute(pctfree 5) TablespaceAttribute(tablespace QName(ts))))))) )))",
       "", "/10.1.0///SORT@sort|/11.1.0///VISIBLE@Visible", "Constraint:2:36|Constraint:2:36",
       "ColumnSpec:6|ColumnSpec:6|PhysicalAttribute:12|TablespaceAttribute:12"},
      // Several physical attributes in a row read one way only.
      {"create table tb (x1 number unique using index pctfree 5 initrans 2 maxtrans 9)",
       "UsingIndex(using index PhysicalAttribute(pctfree 5) PhysicalAttribute(initrans 2) "
       "PhysicalAttribute(maxtrans 9))",
       "", "/0/10.1.0/Unused, the value is always 255/MAXTRANS@maxtrans", "Constraint:2:36",
       "ColumnSpec:6|PhysicalAttribute:12|PhysicalAttribute:12|PhysicalAttribute:12"},
      {"create table tb (z1 number unique using index global)", "UsingIndex(using index QName(global))",
       "yacc/3:The name of the identifier might conflict with a keyword",
       "/9.0.1///USING INDEX [schema.]index@UsingIndex", "Constraint:2:36", "ColumnSpec:6"},
      {"create table tb (z1 number unique using index invisible parallel 2)",
       "UsingIndex(using index Visible(invisible) ParallelClause(parallel 2))", "", "/11.1.0///INVISIBLE@Visible",
       "Constraint:2:36", "ColumnSpec:6|ParallelClause:12"},
  };
  for (const Case& c : cases) EXPECT_CASE(c);
}

// The XMLIndex note starts at the index type name and reaches to the last clause that follows it.
// With a parallel clause that is xdb..ParallelClause, and with a bare LOCAL it is xmlindex..local.
TEST_F(OraGrammar600, XmlIndexNameAndLocalPartitions) {
  NEEDS("create index ix on tb (x1) indextype is xmlindex");
  const Case cases[] = {
      {"create index ix on tb (x1) indextype is xdb.xmlindex local (partition p1, partition p2) parallel 4",
       "indextype is QName(xdb . xmlindex) local ( LocalPartitioning(IndextypeLocalPartition(partition p1) , "
       "IndextypeLocalPartition(partition p2)) ) ParallelClause(parallel 4)",
       "", "/11.1.0///XMLIndex_clause@xdb..ParallelClause", "", "ParallelClause:12"},
      {"create index ix on tb (x1) indextype is xmlindex local", "indextype is QName(xmlindex) local", "",
       "/11.1.0///XMLIndex_clause@xmlindex..local", "", ""},
  };
  for (const Case& c : cases) EXPECT_CASE(c);
  // A separate parse with a qualified name, so that both the schema and the type word can be
  // looked up in one tree.
  ASSERT_TRUE(Parse("create index ix on tb (x1) indextype is xdb.xmlindex"));
  unsigned int found = 0;
  for (Node* n : Nodes()) {
    // Inner nodes get an empty text, which matches neither word; otherwise the QName would be
    // found through its first token and counted as well.
    std::string txt = n->GetChildCount() == 0 ? TokenText(n) : "";
    if (txt == "xdb" || txt == "xmlindex") {
      EXPECT_EQ(n->GetFirstToken()->GetID(), static_cast<unsigned int>(RPT_KeywordIdentifier));
      ++found;
    }
  }
  // Both words must have been seen, or the kind check inside the loop might never have run.
  EXPECT_EQ(found, 2u);
}

// A repeated physical attribute is reported at the second occurrence, columns 55 to 64, which is
// exactly pctfree 20. This differs from the duplicate-clause error, whose text gives the place of
// the first occurrence.
TEST_F(OraGrammar600, PhysicalAttributes) {
  NEEDS("create table tb (x1 number) pctfree 10");
  // The repeated attribute is counted like the others, so the five attributes, the column and the
  // tablespace make seven events. The '=' after the first PCTFREE is accepted with a note on that
  // token and stays in the tree. MAXTRANS between the two PCTFREE clauses shows that they need not
  // be adjacent to be reported.
  const Case cases[] = {
      {"create table tb (x1 number) pctfree = 10 maxtrans 255 pctfree 20 initrans 2 pctused 40 tablespace ts",
       "Stmt(CreateTable(create table QName(tb) ( RelationalProperties(ColumnSpec(QName(x1) DataType(QName(number)))) ) PhysicalAttribute(pctfree = 10) PhysicalAttribute(maxtrans 255) PhysicalAttribute(pctfree 20) PhysicalAttribute(initrans 2) PhysicalAttribute(pctused 40) TablespaceAttribute(tablespace QName(ts))))",
       "AST/1:ERROR line 1, col 55, ending_line 1, ending_col 64: PCTFREE option specified more than once",
       "////'=' after PCTFREE@=|/0/10.1.0/Unused, the value is always 255/MAXTRANS@maxtrans", "",
       "PhysicalAttribute:12|PhysicalAttribute:12|PhysicalAttribute:12|PhysicalAttribute:12|PhysicalAttribute:12|"
       "ColumnSpec:6|TablespaceAttribute:12"},
  };
  for (const Case& c : cases) EXPECT_CASE(c);
}

}  // namespace
