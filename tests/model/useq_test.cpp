// Unique-clause sequences: tuples travelling up the tree, duplicate and
// conflicting clause messages, temporary domains and presence checks.
#include "doc_fixture.h"
#include "model/useq.h"

namespace zk7test {

// Each test sets the script first and creates its leaves afterwards, because the expected messages
// quote positions within that script.
class USeqTest : public DocFixture {
 protected:
  // A clause node (an inner node over one keyword) carrying a tuple.
  Node* Clause(unsigned int kw, const char* text, unsigned int key, unsigned int domain) {
    // The tuple is stored in the leaf's own set and also names that leaf as its node, which is
    // where the messages get their position. The key says what must be unique, the domain which
    // node kind the tuple climbs to.
    Node* leaf = Leaf(kw, text);
    leaf->GetOrCreateUSeq()->Add(key, domain, leaf);
    return leaf;
  }
};

TEST_F(USeqTest, RepeatedKeywordGivesOneMessagePerRepetition) {
  Script("select\n    from from\nFROM");
  Leaf(RPT_SELECT, "select");
  // The script's first line takes seven characters with its line break, so this from, after four
  // blanks, is at offset 11 and the next one at offset 16.
  Node* a = Clause(RPT_FROM, "from", 7, 40368);
  Node* b = Clause(RPT_FROM, "from", 7, 40368);
  Node* c = Clause(RPT_FROM, "FROM", 7, 40368);
  // Building the parent is what triggers the check: the tuple of a moves up first, then that of b
  // meets the same key and domain. The third leaf is not added to a parent, so it causes no
  // message.
  Node* parent = Inner(40368, {a, b});
  ASSERT_EQ(MessageCount(), 1u);
  EXPECT_EQ(MessageText(0),
            "ERROR line 2, col 10, offset 16,\n"
            "duplicate keyword, from is already specified on line 2, col 5, offset 11");
  Message* m = MessageAt(0);
  // The one-line form has a blank where the full text breaks the line.
  EXPECT_EQ(S(m->m_onelinetext),
            "ERROR line 2, col 10, offset 16, duplicate keyword, from is already specified on "
            "line 2, col 5, offset 11");
  EXPECT_EQ(m->m_start, Location(2, 10, 16));
  EXPECT_EQ(m->m_severity, 1);
  EXPECT_EQ(m->m_type, 1);
  EXPECT_EQ(S(m->m_source), "USeq");
  // The first tuple moved up; the duplicate stays in its leaf.
  EXPECT_EQ(parent->GetUSeq()->GetCount(), 1u);
  EXPECT_EQ(b->GetUSeq()->GetCount(), 1u);
  (void)c;
}

TEST_F(USeqTest, TuplesMoveUpUntilTheirDomain) {
  Script("from FROM on");
  // Domain 40500 lies above both intermediate kinds, 40368 and 40470, so these tuples have to pass
  // through two levels before they arrive.
  Node* a = Clause(RPT_FROM, "from", 7, 40500);
  Node* b = Clause(RPT_FROM, "FROM", 7, 40500);
  Node* first = Inner(40368, {a});
  ASSERT_NE(first->GetUSeq(), nullptr);
  EXPECT_EQ(first->GetUSeq()->GetCount(), 1u);
  EXPECT_EQ(a->GetUSeq()->GetCount(), 0u);
  // No message arises here, since the two equal tuples sit in separate subtrees; they first meet
  // when top is built.
  Node* second = Inner(40368, {b});
  Node* top = Inner(40470, {first, second});
  ASSERT_EQ(MessageCount(), 1u) << "lower and upper case count as one keyword";
  EXPECT_NE(MessageText(0).find("duplicate keyword, FROM is already specified on line 1, col 1, offset 0"),
            std::string::npos)
      << MessageText(0);
  EXPECT_EQ(top->GetUSeq()->GetCount(), 1u);
  EXPECT_EQ(second->GetUSeq()->GetCount(), 1u) << "the duplicate stays below";

  Node* owner = Inner(40500, {top});
  EXPECT_EQ(owner->GetUSeq()->GetCount(), 1u);
  // The owner's kind equals the tuple's domain, so the climb ends there and this further parent
  // receives nothing.
  Node* above = Inner(40001, {owner});
  EXPECT_EQ(above->GetUSeq()->GetCount(), 0u) << "a tuple of the node's own kind never moves up";
  EXPECT_EQ(owner->GetUSeq()->GetCount(), 1u);
}

TEST_F(USeqTest, DifferentKeywordsWithOneKeyConflict) {
  Script("all distinct");
  // Key 3 is shared but the keywords differ, which selects the "together with" wording instead of
  // "duplicate keyword". The later clause is the one reported, and the earlier one is quoted with
  // its position.
  Node* a = Clause(RPT_ALL, "all", 3, 40001);
  Node* b = Clause(RPT_DISTINCT, "distinct", 3, 40001);
  Inner(40368, {a, b});
  ASSERT_EQ(MessageCount(), 1u);
  EXPECT_EQ(MessageText(0),
            "ERROR line 1, col 5, offset 4,\n"
            "using distinct together with all on line 1, col 1, offset 0 is not allowed");
}

TEST_F(USeqTest, NonKeywordClauseAndNonUniqueKeys) {
  Script("x y p q");
  // These leaves are identifiers, so there is no keyword to quote and the message falls back to a
  // general wording.
  Node* x = Clause(10068, "x", 9, 40001);
  Node* y = Clause(10068, "y", 9, 40001);
  Inner(40368, {x, y});
  ASSERT_EQ(MessageCount(), 1u);
  EXPECT_EQ(MessageText(0),
            "ERROR line 1, col 3, offset 2,\n"
            "duplicate or conflicting clause, which is (already) specified on line 1, col 1, offset 0");
  // Both tuples reach the parent although their keys are equal, so the count there is 2 and the
  // message total stays at the 1 from the first half.
  Node* p = Clause(10068, "p", 2000, 40001);
  Node* q = Clause(10068, "q", 2000, 40001);
  Node* n = Inner(40368, {p, q});
  EXPECT_EQ(MessageCount(), 1u) << "keys from 2000 up are never duplicates";
  EXPECT_EQ(n->GetUSeq()->GetCountOf(2000), 2u);
}

TEST_F(USeqTest, FindAndTemporaryDomains) {
  Script("a");
  Node* a = Leaf(10068, "a");
  USeq* set = a->GetOrCreateUSeq();
  set->Add(5, 40001, a);
  // Find compares the domain exactly, and the tuple was stored under 40001. The other lookup lets
  // NODE_TEMP and NODE_LIST match any stored domain, but an ordinary kind such as 40002 must still
  // agree.
  EXPECT_EQ(set->Find(5, NODE_TEMP), nullptr);
  EXPECT_NE(set->Find_AlsoWhenTempNode(5, NODE_TEMP), nullptr);
  EXPECT_NE(set->Find_AlsoWhenTempNode(5, NODE_LIST), nullptr);
  EXPECT_EQ(set->Find_AlsoWhenTempNode(5, 40002), nullptr);
  EXPECT_FALSE(set->ReplaceTempDomainByRpnDomain()) << "no temporary domain set";
  set->Add(6, 289002, a);
  // The new domain comes first and the one to be replaced second. Tuple 6 changes from 289002 to
  // 40368, so a repeated call finds no match and returns false.
  EXPECT_TRUE(set->SetRpnDomainForTempDomain(40368, 289002));
  EXPECT_NE(set->Find(6, 40368), nullptr);
  EXPECT_FALSE(set->SetRpnDomainForTempDomain(40368, 289002)) << "nothing left to change";
  EXPECT_TRUE(set->IsPresent(6));
  EXPECT_FALSE(set->IsPresent(7));
}

TEST_F(USeqTest, ParentTemporaryDomainIsAppliedToIncomingTuples) {
  Script("a b");
  Node* parent = Inner(40470, {Leaf(10068, "a")});
  // This must be set before the child is added, because the domain is rewritten as tuples arrive:
  // 289002 turns into the parent's own kind, 40470.
  parent->GetOrCreateUSeq()->m_tempdomain = 289002;
  Node* child = Clause(10068, "b", 4, 289002);
  parent->Add(child, false);
  ASSERT_NE(parent->GetUSeq()->Find(4, 40470), nullptr);
}

TEST_F(USeqTest, SerializeAndConsistency) {
  Script("a");
  Node* a = Leaf(10068, "a");
  Node* n = Inner(40368, {a});
  USeq* set = n->GetOrCreateUSeq();
  set->Add(1004, 40294, n);
  EXPECT_EQ(S(set->Serialize(0)), "\n  <uniq-1004, domain=RPN_AttributeSpec, node=RPN_Expr>");
  // Key 2004 is past the 2000 limit and is printed as non-uniq, whereas 1004 above is uniq. A
  // domain without a node name is printed as bad_ID.
  set->Add(2004, 289002, a);
  EXPECT_EQ(S(set->m_tuples.GetLast()->Serialize()),
            "<non-uniq-2004, domain=bad_ID, node=RPT_Identifier_>");
  // The first tuple has exactly this domain and passes. The second does not, and the message takes
  // its position and node name from that tuple's node, not from the node owning the set.
  set->CheckConsistency(40294);
  ASSERT_EQ(MessageCount(), 1u);
  EXPECT_EQ(MessageText(0),
            "TEST: line 1, col 1, offset 0: USeq consistency error: USeq of node RPT_Identifier_ is "
            "not in domain bad_ID");
  EXPECT_EQ(MessageAt(0)->m_severity, 4);
}

TEST_F(USeqTest, PresenceChecks) {
  // The clause token holds a two-byte character: the ending counts characters.
  Script("x caf\xC3\xA9");
  Node* at = Leaf(10068, "caf\xC3\xA9");
  Node* n = Inner(40368, {Leaf(10068, "x")});
  // The tuple is looked up in n, while the leaf passed as third argument supplies the position of
  // the message.
  n->CheckUSeqIsPresent(11, "WHERE clause", at, n->m_id);
  ASSERT_EQ(MessageCount(), 1u);
  EXPECT_EQ(MessageText(0), "ERROR on line 1, col 3, offset 2:\nWHERE clause is missing");
  // The ending is the last character itself, not the place after it: four characters from column 3
  // end at column 6, offset 5. Counting bytes would give column 7.
  EXPECT_EQ(MessageAt(0)->m_ending, Location(1, 6, 5));
  EXPECT_TRUE(MessageAt(0)->m_hasending);
  ASSERT_NE(n->GetUSeq(), nullptr) << "the check leaves an empty set";

  // With the tuple in place the same check stays silent, and the opposite check is the one that
  // reports.
  n->GetUSeq()->Add(11, 40368, n);
  n->CheckUSeqIsPresent(11, "WHERE clause", at, n->m_id);
  EXPECT_EQ(MessageCount(), 1u);
  n->CheckUSeqIsNotPresent(11, "WHERE clause", at, n->m_id);
  ASSERT_EQ(MessageCount(), 2u);
  EXPECT_EQ(MessageText(1), "ERROR on line 1, col 3, offset 2:\nWHERE clause is not allowed");
  EXPECT_TRUE(n->CheckUSeqPresence(11, n->m_id));
  EXPECT_TRUE(n->CheckUSeqPresence(11, NODE_LIST)) << "a temporary kind matches any domain";
  EXPECT_FALSE(n->CheckUSeqPresence(11, 40001));
}

}  // namespace zk7test
