// Tests of the owning lists DLList and SLList and their iterators.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "rusk/rk_list.h"

using namespace ZK7NSRK;

namespace {

// An element that records its deletion.
struct Item {
  // The log is shared by all items and outlives a test, so SetUp empties it. Entries stand in
  // order of deletion, which lets tests compare sequences as well as counts.
  static std::vector<std::string> deleted;
  std::string name;
  explicit Item(const char* n) : name(n) {}
  ~Item() { deleted.push_back(name); }
};
std::vector<std::string> Item::deleted;

// The sort hands over pointers to element pointers, as qsort does with an array of Item*, hence
// the extra dereference before the names are compared.
int ByName(void const* a, void const* b) {
  const Item* x = *static_cast<Item* const*>(a);
  const Item* y = *static_cast<Item* const*>(b);
  return strcmp(x->name.c_str(), y->name.c_str());
}

// Walks with an iterator of its own, so the list's built-in position stays where the test left it.
// AddBeforeCurrent relies on this when it checks GetCurrent after calling Names.
std::string Names(const DLList<Item>& l) {
  std::string s;
  DLList<Item>::Iter it(&l);
  for (Item* e = it.GetFirst(); e != nullptr; e = it.GetNext()) s += e->name;
  return s;
}

class DLListTest : public ::testing::Test {
 protected:
  void SetUp() override { Item::deleted.clear(); }
  // A list a, b, c, d owning its elements.
  void Fill(DLList<Item>& l, const char* names = "abcd") {
    // One item per character: "ab" appends an item a and then an item b. Ownership of the new
    // nodes follows the list's setting at this moment.
    for (const char* p = names; *p; ++p) l.AddTail(new Item(std::string(1, *p).c_str()));
  }
};

TEST_F(DLListTest, FirstGetNextStartsAndRunsOffIntoStartingOver) {
  DLList<Item> l;
  Fill(l, "ab");
  EXPECT_EQ(l.GetNext()->name, "a");  // first GetNext on a new list
  EXPECT_EQ(l.GetNext()->name, "b");
  // Running off the end gives null once; the call after that begins again at the head.
  EXPECT_EQ(l.GetNext(), nullptr);
  EXPECT_EQ(l.GetNext()->name, "a");  // starts over
  EXPECT_EQ(l.GetCount(), 2u);
  EXPECT_FALSE(l.IsEmpty());
}

// GetLast puts the built-in iterator on c. Deleting c leaves the iterator between nodes, with b
// before it and nothing after it. GetNext therefore keeps returning null instead of starting over,
// while GetPrev still reaches b.
TEST_F(DLListTest, DeletingLastNodeThenGetNextStaysNullAndGetPrevGivesNewLast) {
  DLList<Item> l;
  Fill(l, "abc");
  EXPECT_EQ(l.GetLast()->name, "c");
  EXPECT_EQ(l.DeleteCurrent(), 0);
  EXPECT_EQ(Item::deleted, (std::vector<std::string>{"c"}));
  EXPECT_EQ(l.GetNext(), nullptr);
  EXPECT_EQ(l.GetNext(), nullptr);
  EXPECT_EQ(l.GetPrev()->name, "b");
  EXPECT_EQ(l.GetCount(), 2u);
}

TEST_F(DLListTest, DeleteTwiceWithoutMovingIsRefused) {
  DLList<Item> l;
  Fill(l);
  l.GetFirst();
  EXPECT_EQ(l.DeleteCurrent(), 0);
  // The first deletion left no current node, so a second one without a move returns -1 and the
  // count stays at 4 - 1 = 3.
  EXPECT_EQ(l.DeleteCurrent(), -1);
  EXPECT_EQ(l.GetCount(), 3u);
  DLList<Item> empty;
  EXPECT_EQ(empty.DeleteCurrent(), -1);
}

TEST_F(DLListTest, AlternatingDeleteAndGetNextRemovesARun) {
  DLList<Item> l;
  Fill(l, "abcde");
  l.GetFirst();
  l.GetNext();  // b
  for (int i = 0; i < 3; ++i) {
    ASSERT_EQ(l.DeleteCurrent(), 0);
    // After a deletion GetNext goes to the follower of the removed node, so no element is skipped:
    // b is deleted and c becomes current, then c gives way to d, and d to e, where the loop ends.
    l.GetNext();
  }
  EXPECT_EQ(Names(l), "ae");
  EXPECT_EQ(Item::deleted, (std::vector<std::string>{"b", "c", "d"}));
}

TEST_F(DLListTest, GetFirstOnEmptyListKeepsDeletionPending) {
  DLList<Item> l;
  Fill(l, "a");
  l.GetFirst();
  EXPECT_EQ(l.DeleteCurrent(), 0);
  // With nothing to move to, GetFirst returns null and leaves the iterator's state as it was.
  EXPECT_EQ(l.GetFirst(), nullptr);
  EXPECT_EQ(l.DeleteCurrent(), -1);  // still pending
  // z arrives after a was deleted, so it is not the follower noted at that time. GetFirst finds a
  // node again and thereby ends the pending state.
  l.AddTail(new Item("z"));
  EXPECT_EQ(l.GetNext(), nullptr);  // no follower was remembered
  EXPECT_EQ(l.GetFirst()->name, "z");
}

TEST_F(DLListTest, IteratorFromListStartsWhereBuiltInStands) {
  DLList<Item> l;
  Fill(l);
  // The setting applies to nodes added later. The four nodes from Fill keep the ownership they
  // were created with.
  l.SetDestroyObjects(false);
  l.GetFirst();
  l.GetNext();
  l.GetNext();  // c
  DLList<Item>::Iter it(&l);
  EXPECT_EQ(it.GetCurrent()->name, "c");
  EXPECT_EQ(it.GetNext()->name, "d");
  Item* x = new Item("x");
  it.AddTail(x);  // the iterator's destroy objects is true: its node owns x
  l.SetDestroyObjects(true);
  DLList<Item>::Iter fresh;
  EXPECT_EQ(fresh.GetFirst(), nullptr);  // unattached
  // Attaching leaves the iterator without a position, unlike construction from the list, so its
  // first GetNext yields the head.
  fresh.AttachToCollection(&l);
  EXPECT_EQ(fresh.GetCurrent(), nullptr);
  EXPECT_EQ(fresh.GetNext()->name, "a");
  l.Clear();
  // Four items from Fill plus x, which shows that Clear goes by the setting stored in the node.
  EXPECT_EQ(Item::deleted.size(), 5u);
}

TEST_F(DLListTest, AddBeforeCurrent) {
  DLList<Item> l;
  Fill(l, "bc");
  // A refused insertion takes no ownership, so the test has to delete this item itself.
  Item* kept = new Item("q");
  l.AddBeforeCurrent(kept);  // unpositioned: nothing added
  EXPECT_EQ(l.GetCount(), 2u);
  delete kept;
  l.GetFirst();
  l.AddBeforeCurrent(new Item("a"));
  EXPECT_EQ(Names(l), "abc");
  EXPECT_EQ(l.GetCurrent()->name, "b");  // stays on its node
  l.GetNext();
  // The current node is c here, so x lands between b and c, and walking back from c meets x first
  // and then b.
  l.AddBeforeCurrent(new Item("x"));
  EXPECT_EQ(Names(l), "abxc");
  EXPECT_EQ(l.GetPrev()->name, "x");
  EXPECT_EQ(l.GetPrev()->name, "b");
  l.AddTop(new Item("0"));
  EXPECT_EQ(Names(l), "0abxc");
  EXPECT_EQ(l.GetCount(), 5u);
}

TEST_F(DLListTest, DetachWithSetDestroyThis) {
  DLList<Item> l;
  Fill(l, "ab");
  EXPECT_FALSE(l.SetDestroyThis(false));  // no current node
  Item* a = l.GetFirst();
  EXPECT_TRUE(l.SetDestroyThis(false));
  // The node is unlinked, but its element survives because the node no longer owns it. The caller
  // must now delete a.
  EXPECT_EQ(l.DeleteCurrent(), 0);
  EXPECT_TRUE(Item::deleted.empty());
  EXPECT_EQ(a->name, "a");
  delete a;
}

TEST_F(DLListTest, ClearDeletesOnlyOwnedElements) {
  // This item lives on the stack, so a list that tried to delete it would corrupt memory. It is
  // added while the list's ownership is switched off.
  Item shared("s");
  {
    DLList<Item> l;
    l.AddTail(new Item("o"));
    EXPECT_TRUE(l.SetDestroyObjects(false));
    l.AddTail(&shared);
    l.GetFirst();
    l.GetNext();
    l.Clear();
    EXPECT_EQ(Item::deleted, (std::vector<std::string>{"o"}));
    EXPECT_EQ(l.GetCount(), 0u);
    EXPECT_TRUE(l.IsEmpty());
    EXPECT_EQ(l.GetNext(), nullptr);  // the built-in iterator was left on no node
  }
  Item::deleted.clear();
  Item* a = new Item("a");
  {
    DLList<Item> l;
    l.AddTail(a);
    // Drops the nodes without regard to ownership: a was added as owned, yet neither this call nor
    // the list's destructor deletes it.
    l.ClearNoDestroy();
  }
  EXPECT_TRUE(Item::deleted.empty());
  delete a;
}

TEST_F(DLListTest, AppendingAnotherListCopiesPointers) {
  DLList<Item> src, dst;
  Fill(src, "ab");
  // The nodes of src own a and b. If the nodes of dst owned them too, both lists would delete the
  // same objects.
  dst.SetDestroyObjects(false);
  dst.AddTail(&src);
  dst.AddTail(static_cast<const DLList<Item>*>(nullptr));
  EXPECT_EQ(Names(dst), "ab");
  EXPECT_EQ(Names(src), "ab");
  // Switched off before the self-append, so the two added nodes own nothing and a and b are
  // deleted once, by their first nodes.
  src.SetDestroyObjects(false);
  src.AddTail(&src);  // a list appended to itself doubles once
  EXPECT_EQ(Names(src), "abab");
}

TEST_F(DLListTest, SortKeepsOwnership) {
  Item outside("b");
  {
    DLList<Item> l;
    // The nodes for c and a own their elements and the one for b does not. Sorting has to move
    // this setting along with the element, or the stack object would be deleted and a heap one
    // leaked.
    l.AddTail(new Item("c"));
    l.SetDestroyObjects(false);
    l.AddTail(&outside);
    l.SetDestroyObjects(true);
    l.AddTail(new Item("a"));
    l.GetFirst();
    l.Sort(ByName);
    EXPECT_EQ(Names(l), "abc");
    // Sorting drops the position set by GetFirst above.
    EXPECT_EQ(l.GetCurrent(), nullptr);
    l.AddTail(new Item("d"));  // the list's setting survived the sort
  }
  // The list's destructor deletes from head to tail, so the log shows sorted order. The outside b
  // is missing because it outlives the inner block.
  std::vector<std::string> expected{"a", "c", "d"};
  EXPECT_EQ(Item::deleted, expected);
  DLList<Item> empty;
  empty.Sort(ByName);
  EXPECT_TRUE(empty.IsEmpty());
}

TEST_F(DLListTest, SortUniqueKeepsFirstOfEqualRunAndDeletesOwnedDuplicates) {
  DLList<Item> l;
  Fill(l, "bab");
  l.SortUnique(ByName);
  EXPECT_EQ(Names(l), "ab");
  EXPECT_EQ(Item::deleted, (std::vector<std::string>{"b"}));
  EXPECT_EQ(l.GetCount(), 2u);
  // The list becomes a, b, a, a, a, which sorts to a, a, a, a, b and shrinks to ab, so a run
  // longer than two also collapses to one element.
  Fill(l, "aaa");
  l.SortUnique(ByName);
  EXPECT_EQ(Names(l), "ab");
}

TEST_F(DLListTest, CopiedIteratorMovesIndependently) {
  DLList<Item> l;
  Fill(l, "abc");
  DLList<Item>::Iter it(&l);
  it.GetFirst();
  it.DeleteCurrent();
  // The copy carries the remembered follower b, so its first GetNext gives b. Its moves leave the
  // original in place, which still gives b afterwards.
  DLList<Item>::Iter copy = it;  // pending deletion is copied as well
  EXPECT_EQ(copy.GetNext()->name, "b");
  EXPECT_EQ(copy.GetNext()->name, "c");
  EXPECT_EQ(it.GetNext()->name, "b");
}

// Inherits the fixture just for the clearing of the deletion log.
class SLListTest : public DLListTest {};

TEST_F(SLListTest, DrainLoopVisitsEveryElementOnce) {
  SLList<Item> l;
  for (const char* n : {"a", "b", "c"}) l.AddTail(new Item(n));
  std::string seen;
  for (Item* e = l.GetFirst(); e != nullptr; e = l.GetNext()) {
    seen += e->name;
    // The head is also the current node here. Deleting it leaves its follower for the GetNext in
    // the loop header, so the walk goes on while the list empties behind it.
    ASSERT_EQ(l.DeleteFirst(), 0);
  }
  EXPECT_EQ(seen, "abc");
  EXPECT_EQ(l.GetFirst(), nullptr);
  EXPECT_EQ(Item::deleted.size(), 3u);
  EXPECT_EQ(l.DeleteFirst(), -1);
}

TEST_F(SLListTest, SortAndOwnership) {
  SLList<Item> l;
  Item b("b");
  l.AddTail(new Item("c"));
  l.SetDestroyObjects(false);
  l.AddTail(&b);
  l.SetDestroyObjects(true);
  l.AddTail(new Item("a"));
  l.Sort(ByName);
  std::string s;
  for (Item* e = l.GetFirst(); e != nullptr; e = l.GetNext()) s += e->name;
  EXPECT_EQ(s, "abc");
  EXPECT_EQ(l.GetCurrent(), nullptr);
  l.GetFirst();
  // The results match the setting the node had before the call: a was owned at first, and still
  // owned when the second call detaches it.
  EXPECT_TRUE(l.SetDestroyThis(true));
  EXPECT_TRUE(l.SetDestroyThis(false));  // detach a before clearing
  Item* a = l.GetCurrent();
  l.Clear();
  // b was added unowned and a has just been detached, which leaves c as the one element to delete.
  EXPECT_EQ(Item::deleted, (std::vector<std::string>{"c"}));
  delete a;
}

TEST_F(SLListTest, IteratorsShareTheList) {
  SLList<Item> l;
  l.SetDestroyObjects(false);
  Item a("a"), b("b");
  l.AddTail(&a);
  l.GetFirst();
  SLList<Item>::Iter it(&l);
  EXPECT_EQ(it.GetCurrent(), &a);
  it.AddTail(&b);
  EXPECT_FALSE(it.SetDestroyThis(false));  // a's node was made while the list owned nothing
  EXPECT_EQ(l.GetNext(), &b);
  // Both items are stack objects, so the nodes have to go without deleting anything, whatever
  // ownership they were created with.
  l.ClearNoDestroy();
  EXPECT_TRUE(Item::deleted.empty());
}

}  // namespace
