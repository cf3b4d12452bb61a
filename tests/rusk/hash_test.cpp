// Tests of Hashtab, IntHashtab and AssocArray: bucket functions, chain order,
// keyed lookups, walks and ownership.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "rusk/rk_hash.h"

using namespace ZK7NSRK;

namespace {

// An element with a key text of its own; counts its deletions.
struct Named {
  // Shared by the whole program and raised by Named locals of other tests too, so a test that
  // checks it sets it to 0 first.
  static int deleted;
  std::string key;
  int id;
  Named(const char* k, int i) : key(k), id(i) {}
  ~Named() { ++deleted; }
  // Returns the element's own text and leaves the buffer unused; the pointer holds as long as the
  // element lives and its key is unchanged.
  const char* GetHashKey(char*, unsigned int) const { return key.c_str(); }
};
int Named::deleted = 0;

// An element whose class writes the key into the table's buffer.
struct Numbered {
  int number;
  // Writes the number as decimal text, so 42 is looked up as "42". snprintf cuts the text to size
  // - 1 characters and ends it with a zero byte.
  static void MakeHashKey(const Numbered* e, char* buf, unsigned int size) { snprintf(buf, size, "%i", e->number); }
};

// Checks the full hash first, then its remainder by the table size. For "abc": 97 * 16 + 98 =
// 1650, 1650 * 16 + 99 = 26499, and 26499 % 997 = 577. Bytes from 0x80 up enter as negative
// numbers: 0xC3 adds -61, not 195.
TEST(HashtabTest, BucketFunctionIsSignedElfHash) {
  const struct {
    const char* key;
    unsigned int h;
  } cases[] = {{"", 0u}, {"abc", 26499u}, {"select", 127675300u}, {"\xC3\xA9t\xC3\xA9", 254017065u}};
  for (const auto& c : cases) EXPECT_EQ(rk_hash_detail::ElfHash(c.key), c.h) << c.key;
  EXPECT_EQ((Hashtab<Named, 997>().hash("abc")), 577u);
  EXPECT_EQ((Hashtab<Named, 997>().hash("select")), 477u);
  EXPECT_EQ((Hashtab<Named, 769>().hash("select")), 537u);
  EXPECT_EQ((Hashtab<Named, 331>().hash("select")), 325u);
  EXPECT_EQ((Hashtab<Named, 97>().hash("select")), 20u);
  EXPECT_EQ((Hashtab<Named, 997>().hash("\xC3\xA9t\xC3\xA9")), 408u);  // unsigned bytes would give 364
}

TEST(HashtabTest, RepeatedKeysAreFoundInInsertionOrder) {
  Hashtab<Named, 997> t;
  Named a("dup", 1), b("other", 2), c("dup", 3);
  t.Add(&a);
  t.Add(&b);
  t.Add(&c);
  EXPECT_EQ(t.GetFirstWithHashKey("dup"), &a);
  EXPECT_EQ(t.GetNextWithHashKey(), &c);
  EXPECT_EQ(t.GetNextWithHashKey(), nullptr);
  // Once the matches have run out, a further call must keep giving null rather than start over.
  EXPECT_EQ(t.GetNextWithHashKey(), nullptr);
  EXPECT_EQ(t.GetFirstWithHashKey("DUP"), nullptr);  // case matters
  EXPECT_EQ(t.GetFirstWithHashKey("missing"), nullptr);
}

TEST(HashtabTest, WalkGoesByBucketThenInsertionOrder) {
  // With 7 buckets: "5" (53) and "<" (60) fall into bucket 4, "2" (50) into bucket 1.
  Hashtab<Named, 7> t;
  Named x("5", 1), y("2", 2), z("<", 3);
  // The order expected below holds only with these buckets, so the test stops here if one differs.
  ASSERT_EQ(t.hash("5"), 4u);
  ASSERT_EQ(t.hash("2"), 1u);
  ASSERT_EQ(t.hash("<"), 4u);
  t.Add(&x);
  t.Add(&y);
  t.Add(&z);
  std::vector<int> order;
  for (Named* e = t.GetFirst(); e != nullptr; e = t.GetNext()) order.push_back(e->id);
  // y comes first although added second, since bucket 1 precedes bucket 4; x and z share a bucket
  // and keep their order.
  EXPECT_EQ(order, (std::vector<int>{2, 1, 3}));
  EXPECT_EQ(t.GetNext(), nullptr);
  Hashtab<Named, 7> empty;
  EXPECT_EQ(empty.GetFirst(), nullptr);
  EXPECT_EQ(empty.GetNext(), nullptr);
}

TEST(HashtabTest, KeyMadeByClassIntoBuffer) {
  Hashtab<Numbered, 331> t;
  Numbered a{42}, b{7};
  t.Add(&a);
  t.Add(&b);
  EXPECT_EQ(t.GetFirstWithHashKey("7"), &b);
  EXPECT_EQ(t.GetFirstWithHashKey("42"), &a);
}

// The calls are interleaved on purpose: with one shared position, the second GetNextWithHashKey
// would already be past b and give null.
TEST(HashtabTest, OwnIteratorsReadIndependently) {
  Hashtab<Named, 97> t;
  Named a("k", 1), b("k", 2);
  t.Add(&a);
  t.Add(&b);
  Hashtab<Named, 97>::Iter i1(&t), i2;
  i2.AttachToCollection(&t);
  EXPECT_EQ(i1.GetFirstWithHashKey("k"), &a);
  EXPECT_EQ(i2.GetFirstWithHashKey("k"), &a);
  EXPECT_EQ(i1.GetNextWithHashKey(), &b);
  EXPECT_EQ(i2.GetNextWithHashKey(), &b);
  EXPECT_EQ(t.GetFirst(), &a);  // the built-in iterator was not moved
}

TEST(HashtabTest, LongKeysAreComparedCutTo255Bytes) {
  std::string longkey(300, 'x');
  Hashtab<Named, 97> t;
  Named cut(std::string(255, 'x').c_str(), 1);
  t.Add(&cut);
  // Hashed whole, so the 300-byte key lands elsewhere and finds nothing.
  if (t.hash(longkey.c_str()) != t.hash(cut.key.c_str())) EXPECT_EQ(t.GetFirstWithHashKey(longkey.c_str()), nullptr);
  EXPECT_EQ(t.GetFirstWithHashKey(cut.key.c_str()), &cut);
}

TEST(HashtabTest, ClearDeletesElementsWhateverTheDestroySetting) {
  // Clears what the destructors of other tests' locals have counted.
  Named::deleted = 0;
  {
    Hashtab<Named, 97> t;
    // Clear deletes its elements, so they must come from new.
    t.Add(new Named("a", 1));
    t.Add(new Named("b", 2));
    EXPECT_EQ(t.GetFirst() != nullptr, true);
    t.Clear();
    EXPECT_EQ(Named::deleted, 2);
    EXPECT_EQ(t.GetNext(), nullptr);  // the walk has ended
    EXPECT_EQ(t.GetFirst(), nullptr);
  }
  Named::deleted = 0;
  // Declared outside the table's scope, so its own destructor cannot disturb the count checked
  // after the table is gone.
  Named kept("c", 3);
  {
    Hashtab<Named, 97> t;
    t.Add(&kept);
  }
  EXPECT_EQ(Named::deleted, 0);  // destroy objects off: elements left alive
  {
    Hashtab<Named, 97> t;
    // The call returns the previous setting: false at first, then the true just set.
    EXPECT_FALSE(t.SetDestroyObjects(true));
    EXPECT_TRUE(t.SetDestroyObjects(true));
    t.Add(new Named("d", 4));
  }
  EXPECT_EQ(Named::deleted, 1);
}

// Both tables end up pointing to the same locals, which works because neither is set to destroy
// its objects.
TEST(HashtabTest, PlusAssignSharesElementsInWalkOrder) {
  Hashtab<Named, 7> a, b;
  Named x("5", 1), y("2", 2), z("x", 3);
  b.Add(&x);
  b.Add(&y);
  a.Add(&z);
  a += b;
  a += a;  // adding a table to itself changes nothing
  std::vector<Named*> got;
  for (Named* e = a.GetFirstWithHashKey("5"); e != nullptr; e = a.GetNextWithHashKey()) got.push_back(e);
  // A single match shows that the self-addition did not enter x twice.
  EXPECT_EQ(got, (std::vector<Named*>{&x}));
  int n = 0;
  for (Named* e = a.GetFirst(); e != nullptr; e = a.GetNext()) ++n;
  EXPECT_EQ(n, 3);
  a.Add(nullptr);  // ignored
}

TEST(IntHashtabTest, FindsElementsByIntegerKey) {
  IntHashtab<int, 97> t;
  int a = 1, b = 2, c = 3;
  t.Add(&a, 5);
  // 102 % 97 = 5, so b sits between a and c in one bucket and a lookup of 5 has to skip it by
  // comparing keys.
  t.Add(&b, 5 + 97);
  t.Add(&c, 5);
  EXPECT_EQ(t.GetFirstWithKey(5), &a);
  EXPECT_EQ(t.GetNextWithKey(), &c);
  EXPECT_EQ(t.GetNextWithKey(), nullptr);
  EXPECT_EQ(t.GetFirstWithKey(102), &b);
  EXPECT_EQ(t.GetFirstWithKey(-5), nullptr);
  std::vector<int*> walk;
  for (int* e = t.GetFirst(); e != nullptr; e = t.GetNext()) walk.push_back(e);
  EXPECT_EQ(walk, (std::vector<int*>{&a, &b, &c}));
}

TEST(AssocArrayTest, KeysDifferingInUpperBitsAreSeparate) {
  AssocArray<997> t;
  int a, b;
  // Both keys have 1 in their low 32 bits; if keys were cut to 32 bits, looking up k2 would find
  // a.
  long long k1 = 0x100000001LL, k2 = 0x200000001LL;
  t.Add(&a, k1);
  t.Add(&b, k2);
  EXPECT_EQ(t.GetFirstWithKey(k1), &a);
  EXPECT_EQ(t.GetFirstWithKey(k2), &b);
  // Removes the entry but must not delete the element, which is a local here. The result tells
  // whether the key was found.
  EXPECT_TRUE(t.DeleteFirstWithKey(k1));
  EXPECT_EQ(t.GetFirstWithKey(k1), nullptr);
  EXPECT_EQ(t.GetFirstWithKey(k2), &b);
  EXPECT_FALSE(t.DeleteFirstWithKey(k1));
  EXPECT_FALSE(t.DeleteFirstWithKey(12345));
  EXPECT_EQ(t.GetFirstWithKey(k2), &b);
}

TEST(AssocArrayTest, NegativeKeysHashAsUnsigned) {
  AssocArray<97> t;
  int a;
  t.Add(&a, -1);
  // The bucket is 60; a signed remainder would give -1, which is no valid index.
  EXPECT_EQ(AssocArray<97>::hash(-1), static_cast<unsigned int>(0xFFFFFFFFFFFFFFFFULL % 97));
  EXPECT_EQ(t.GetFirstWithKey(-1), &a);
}

TEST(AssocArrayTest, DeleteKeepsChainLinkedBothWays) {
  AssocArray<7> t;
  int v[4];
  for (int i = 0; i < 4; ++i) t.Add(&v[i], 3 + 7 * i);  // all in bucket 3
  EXPECT_TRUE(t.DeleteFirstWithKey(10));  // middle
  EXPECT_TRUE(t.DeleteFirstWithKey(24));  // tail
  t.Add(&v[1], 31);                       // appended after the new tail
  std::vector<long long> keys;
  // Key 0 marks the end of the walk, so a stored key of 0 would stop this loop early.
  for (long long k = t.GetFirstKey(); k != 0; k = t.GetNextKey()) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<long long>{3, 17, 31}));
  EXPECT_TRUE(t.DeleteFirstWithKey(3));  // head
  keys.clear();
  for (long long k = t.GetFirstKey(); k != 0; k = t.GetNextKey()) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<long long>{17, 31}));
}

// Keys 1, 8 and 15 share bucket 1, so a chain end left over from before Clear would link 15 behind
// a removed entry.
TEST(AssocArrayTest, ClearThenAddStartsFreshChain) {
  AssocArray<7> t;
  int a, b, c;
  t.Add(&a, 1);
  t.Add(&b, 8);
  t.Clear();
  EXPECT_EQ(t.GetFirstKey(), 0);
  t.Add(&c, 15);
  EXPECT_EQ(t.GetFirstWithKey(15), &c);
  EXPECT_EQ(t.GetFirstWithKey(1), nullptr);
  EXPECT_EQ(t.GetFirstKey(), 15);
  EXPECT_EQ(t.GetNextKey(), 0);
}

TEST(AssocArrayTest, EmptyTableWalkGivesZero) {
  AssocArray<97> t;
  EXPECT_EQ(t.GetFirstKey(), 0);
  EXPECT_EQ(t.GetNextKey(), 0);
  AssocArray<97>::Iter it;
  EXPECT_EQ(it.GetFirstKey(), 0);  // unattached
  // Attached while the table is empty; the element added afterwards is still found, and deleting
  // through the iterator changes the table itself.
  it.AttachToCollection(&t);
  int a;
  t.Add(&a, 77);
  EXPECT_EQ(it.GetFirstWithKey(77), &a);
  EXPECT_TRUE(it.DeleteFirstWithKey(77));
  EXPECT_EQ(t.GetFirstKey(), 0);
}

}  // namespace
