// Tests of the intrusive lists: DerivedDLLinks, DLLinks and DLLHeader.
#include <gtest/gtest.h>

#include <string>

#include "rusk/rk_dllinks.h"

using namespace ZK7NSRK;

namespace {

struct Obj : public DerivedDLLinks<Obj, 2, CRoot> {
  explicit Obj(char n) : name(n) {}
  char name;
};

// A base that takes a handle type, as the guard bases do.
struct Typed {
  explicit Typed(unsigned int t) : type(t) {}
  virtual ~Typed() {}
  unsigned int type;
};
struct Guarded : public DerivedDLLinks<Guarded, 1, Typed> {
  Guarded() : DerivedDLLinks<Guarded, 1, Typed>(104) {}
};

struct Plain : public DLLinks<Plain, 1> {
  int v = 0;
};

template <unsigned int I>
std::string Walk(const DLLHeader<Obj, I>& h) {
  std::string s;
  for (Obj* p = h.GetFirst(); p != nullptr; p = p->GetNext(I)) s += p->name;
  return s;
}

template <unsigned int I>
std::string WalkBack(const DLLHeader<Obj, I>& h) {
  std::string s;
  for (Obj* p = h.GetLast(); p != nullptr; p = p->GetPrev(I)) s += p->name;
  return s;
}

TEST(IntrusiveListTest, RemovingTheOnlyObjectEmptiesTheList) {
  DLLHeader<Obj, 0> h;
  Obj a('a');
  h.AddTail(&a);
  h.Remove(&a);
  EXPECT_EQ(h.GetFirst(), nullptr);
  EXPECT_EQ(h.GetLast(), nullptr);
  EXPECT_EQ(h.GetCount(), 0u);
  EXPECT_TRUE(h.IsEmpty());
  EXPECT_EQ(a.GetNext(0), nullptr);
  EXPECT_EQ(a.GetPrev(0), nullptr);
}

TEST(IntrusiveListTest, RemovingFirstOrMiddleJoinsNeighbours) {
  DLLHeader<Obj, 0> h;
  Obj a('a'), b('b'), c('c');
  h.AddTail(&a);
  h.AddTail(&b);
  h.AddTail(&c);
  h.Remove(&b);
  EXPECT_EQ(Walk(h), "ac");
  EXPECT_EQ(WalkBack(h), "ca");
  h.Remove(&a);
  EXPECT_EQ(h.GetFirst(), &c);
  EXPECT_EQ(c.GetPrev(0), nullptr);
  EXPECT_EQ(h.GetCount(), 1u);
}

TEST(IntrusiveListTest, ResetForgetsObjectsButLeavesTheirLinks) {
  DLLHeader<Obj, 0> h;
  Obj a('a'), b('b');
  h.AddTail(&a);
  h.AddTail(&b);
  h.Reset();
  EXPECT_EQ(h.GetFirst(), nullptr);
  EXPECT_EQ(h.GetCount(), 0u);
  EXPECT_EQ(a.GetNext(0), &b);
  h.AddTail(&b);  // overwrites both of b's links
  EXPECT_EQ(b.GetPrev(0), nullptr);
  EXPECT_EQ(b.GetNext(0), nullptr);
  EXPECT_EQ(Walk(h), "b");
}

TEST(IntrusiveListTest, AbsorbKeepsOrderAndEmptiesTheOther) {
  Obj a('a'), b('b'), x('x');
  DLLHeader<Obj, 0> h, other;
  h.AddTail(&x);
  other.AddTail(&a);
  other.AddTail(&b);
  h.AbsorbAtTail(&other);
  EXPECT_EQ(Walk(h), "xab");
  EXPECT_EQ(WalkBack(h), "bax");
  EXPECT_EQ(h.GetCount(), 3u);
  EXPECT_TRUE(other.IsEmpty());
  EXPECT_EQ(other.GetCount(), 0u);

  DLLHeader<Obj, 1> top, more;
  top.AddTail(&x);
  more.AddTail(&a);
  more.AddTail(&b);
  top.AbsorbAtTop(&more);
  EXPECT_EQ(Walk(top), "abx");
  EXPECT_EQ(WalkBack(top), "xba");
  EXPECT_EQ(top.GetCount(), 3u);
}

TEST(IntrusiveListTest, AbsorbEmptyOrIntoEmptyOrNull) {
  Obj a('a'), b('b');
  DLLHeader<Obj, 0> h, empty;
  h.AddTail(&a);
  h.AbsorbAtTail(&empty);
  h.AbsorbAtTop(&empty);
  h.AbsorbAtTail(nullptr);
  h.AbsorbAtTail(&h);  // itself: nothing
  EXPECT_EQ(Walk(h), "a");
  EXPECT_EQ(h.GetCount(), 1u);
  h.AddTail(&b);
  DLLHeader<Obj, 0> fresh;
  fresh.AbsorbAtTop(&h);
  EXPECT_EQ(Walk(fresh), "ab");
  EXPECT_EQ(fresh.GetCount(), 2u);
}

TEST(IntrusiveListTest, OneObjectInTwoListsThroughItsTwoPairs) {
  Obj a('a'), b('b'), c('c');
  DLLHeader<Obj, 0> l0;
  DLLHeader<Obj, 1> l1;
  l0.AddTail(&a);
  l0.AddTail(&b);
  l1.AddTop(&c);
  l1.AddTop(&b);
  l0.Remove(&b);
  EXPECT_EQ(Walk(l0), "a");
  EXPECT_EQ(Walk(l1), "bc");
  EXPECT_EQ(b.GetNext(1), &c);
}

TEST(IntrusiveListTest, NullAndForeignObjectsAreIgnored) {
  DLLHeader<Obj, 0> h, other;
  Obj a('a'), b('b'), stray('s');
  h.AddTail(nullptr);
  h.AddTop(nullptr);
  h.Remove(nullptr);
  h.AddTail(&a);
  other.AddTail(&b);
  h.Remove(&stray);  // never linked
  h.Remove(&b);      // the only object of another list
  EXPECT_EQ(Walk(h), "a");
  EXPECT_EQ(Walk(other), "b");
  EXPECT_EQ(h.GetCount(), 1u);
  EXPECT_EQ(a.GetNext(7), nullptr);  // index beyond the pairs
}

TEST(IntrusiveListTest, GuardBaseAndPlainLinks) {
  Guarded g1, g2;
  EXPECT_EQ(g1.type, 104u);
  DLLHeader<Guarded, 0> hg;
  hg.AddTail(&g1);
  hg.AddTop(&g2);
  EXPECT_EQ(hg.GetFirst(), &g2);
  EXPECT_EQ(g2.GetNext(0), &g1);
  Plain p, q;
  DLLHeader<Plain, 0> hp;
  hp.AddTail(&p);
  hp.AddTail(&q);
  EXPECT_EQ(p.GetNext(0), &q);
  EXPECT_EQ(q.GetPrev(0), &p);
  hp.Remove(&p);
  EXPECT_EQ(hp.GetFirst(), &q);
}

}  // namespace

namespace {

// A lazily made head reads as empty until its first insertion and makes
// nothing for reads or removals.
TEST(LazyDLLHeader, MadeOnlyByInsertion) {
  LazyDLLHeader<Obj, 0> list;
  Obj a('a'), b('b');
  list.Remove(&a);  // nothing to remove from
  list.Reset();
  EXPECT_TRUE(list.IsEmpty());
  EXPECT_EQ(list.GetFirst(), nullptr);
  EXPECT_EQ(list.GetLast(), nullptr);
  EXPECT_EQ(list.GetCount(), 0u);
  list.AddTail(nullptr);
  EXPECT_TRUE(list.IsEmpty());
  list.AddTail(&b);
  list.AddTop(&a);
  EXPECT_EQ(list.GetFirst(), &a);
  EXPECT_EQ(list.GetLast(), &b);
  EXPECT_EQ(list.GetCount(), 2u);
  list.Remove(&a);
  EXPECT_EQ(list.GetFirst(), &b);
  list.Remove(&b);
  EXPECT_TRUE(list.IsEmpty());
  EXPECT_EQ(list.GetCount(), 0u);
}

}  // namespace
