// Tests of PathDLList: directory search with wildcard and regular-expression
// patterns and criteria, recursive search, file-argument expansion and the
// sort comparators.
#include <gtest/gtest.h>

#include <errno.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "rusk/rk_pathlist.h"
#include "tempdir.h"

using namespace ZK7NSRK;

namespace {

std::string S(const String& s) { return std::string(s.data(), s.length()); }

// Directory order is not fixed, so the names are sorted by byte value, which puts "dir/B" before
// "dir/abc". The walk moves the list's built-in position.
std::vector<std::string> Names(PathDLList& list) {
  std::vector<std::string> out;
  for (Path* p = list.GetFirst(); p != nullptr; p = list.GetNext()) out.push_back(S(*p));
  std::sort(out.begin(), out.end());
  return out;
}

class PathListTest : public ::testing::Test {
 protected:
  // The sizes differ on purpose: 3, 7 and 0 bytes let tests check totals and size limits. B and b
  // differ in case alone, and abx can be found only by descending into sub.
  void SetUp() override {
    mkdir((m_tmp / "dir").c_str(), 0700);
    mkdir((m_tmp / "dir/sub").c_str(), 0700);
    TempDir::Put(m_tmp / "dir/abc", "123");
    TempDir::Put(m_tmp / "dir/abd", "1234567");
    TempDir::Put(m_tmp / "dir/abcd", "");
    TempDir::Put(m_tmp / "dir/B", "");
    TempDir::Put(m_tmp / "dir/b", "");
    TempDir::Put(m_tmp / "dir/sub/abx", "12");
  }
  TempDir m_tmp;
};

TEST_F(PathListTest, WildcardPatterns) {
  InDir in(m_tmp.path());
  PathDLList all;
  // An empty leaf matches every name. Five files and sub make 6, so the entries for the directory
  // itself and its parent are not counted.
  EXPECT_EQ(all.SearchDir(Path("dir/"), false), 6);
  EXPECT_EQ(Names(all), (std::vector<std::string>{"dir/B", "dir/abc", "dir/abcd", "dir/abd", "dir/b", "dir/sub"}));
  // The files add 3 + 7 = 10 bytes. A directory's own size depends on the file system, so it is
  // asked for rather than written down.
  EXPECT_EQ(all.GetTotal(), 10u + static_cast<unsigned long>(Path("dir/sub").GetFileSize()));

  PathDLList ab;
  EXPECT_EQ(ab.SearchDir(Path("dir/ab*"), false), 3);
  EXPECT_EQ(Names(ab), (std::vector<std::string>{"dir/abc", "dir/abcd", "dir/abd"}));

  InDir indir("dir");
  PathDLList three;
  // The question mark stands for exactly one character, which leaves out abcd. Without a directory
  // in the pattern, the results carry no prefix either.
  EXPECT_EQ(three.SearchDir(Path("ab?"), false), 2);
  EXPECT_EQ(Names(three), (std::vector<std::string>{"abc", "abd"}));
}

TEST_F(PathListTest, RefusedAndFailingSearches) {
  InDir in(m_tmp.path());
  PathDLList list;
  errno = 0;
  // A refused pattern and an unreadable directory both give -1, and errno tells them apart.
  // Neither adds entries to the list.
  EXPECT_EQ(list.SearchDir(Path("dir/*.txt"), false), -1);
  EXPECT_EQ(errno, EINVAL);
  EXPECT_EQ(list.SearchDir(Path("nodir/x"), false), -1);
  EXPECT_EQ(errno, ENOENT);
  EXPECT_TRUE(list.IsEmpty());
}

TEST_F(PathListTest, RegularExpressionPattern) {
  InDir in(m_tmp.path());
  PathDLList list;
  // The last separator splits directory from expression. The closing anchor keeps abcd out, which
  // would otherwise match on its first three characters.
  EXPECT_EQ(list.SearchDir(Path("dir/^ab[cd]$"), true), 2);
  EXPECT_EQ(Names(list), (std::vector<std::string>{"dir/abc", "dir/abd"}));
}

TEST_F(PathListTest, Criteria) {
  InDir in(m_tmp.path());
  PathDLList files;
  // The lower bound is inclusive: abc with its 3 bytes stays in, while the empty files drop out.
  files.SetSearchSize(3, 100);
  files.SearchDir(Path("dir/"), false);
  // The size window skips no directory.
  EXPECT_EQ(Names(files), (std::vector<std::string>{"dir/abc", "dir/abd", "dir/sub"}));

  PathDLList names;
  names.SetSearchLeafname(String("a"), String("m"));
  names.SearchDir(Path("dir/"), false);
  EXPECT_EQ(Names(names), (std::vector<std::string>{"dir/B"}));

  PathDLList recent;
  // The files were made just now, so their times lie far after this window near the start of 1970.
  // Finding nothing gives 0, not -1.
  recent.SetSearchMtime(Time(1000L), Time(2000L));
  EXPECT_EQ(recent.SearchDir(Path("dir/"), false), 0);
  recent.ResetSearchMtime();
  EXPECT_EQ(recent.SearchDir(Path("dir/ab*"), false), 3);
}

TEST_F(PathListTest, RecursiveSearchPutsDeeperMatchesFirst) {
  InDir in(m_tmp.path());
  PathDLList list;
  // Three matches in dir and abx in sub make 4. The pattern's leaf is applied again at each level.
  EXPECT_EQ(list.SearchDirRecursively(Path("dir/ab*"), false, false, true), 4);
  ASSERT_NE(list.GetFirst(), nullptr);
  EXPECT_EQ(S(*list.GetFirst()), "dir/sub/abx");
  // A link back up the tree is not followed.
  ASSERT_EQ(symlink("..", "dir/sub/up"), 0);
  PathDLList again;
  EXPECT_EQ(again.SearchDirRecursively(Path("dir/ab*"), false, false, true), 4);
  PathDLList everything;
  // Five files, sub, abx and the link make 8: the link itself is listed, but not entered.
  EXPECT_EQ(everything.SearchDirRecursively(Path("dir/"), false, true, true), 8);
}

TEST_F(PathListTest, FileExpansion) {
  InDir in(m_tmp.path());
  PathDLList args;
  args.SetDestroyObjects(true);
  Path* plain = new Path("dir/abc");
  args.AddTail(plain);
  args.AddTail(new Path("dir/nothing"));
  args.AddTail(new Path("dir/abc*"));
  PathDLList found, missing;
  // A name without wildcards is looked up as it stands and goes to one of the two lists. A pattern
  // is replaced by its matches.
  Path::FileExpansion(args, found, missing, false, false, true, true);
  ASSERT_EQ(missing.GetCount(), 1u);
  EXPECT_EQ(S(*missing.GetFirst()), "dir/nothing");
  EXPECT_EQ(found.GetFirst(), plain);  // the very object of the input
  // abc appears twice, once as the plain argument and once as a match of abc*, since duplicates
  // are kept. The total counts it twice as well: 3 + 3 + 0 = 6.
  EXPECT_EQ(Names(found), (std::vector<std::string>{"dir/abc", "dir/abc", "dir/abcd"}));
  EXPECT_EQ(found.GetTotal(), 6u);

  PathDLList rargs;
  rargs.SetDestroyObjects(true);
  // In this mode the backslash escapes the c and does not separate directories, so the argument
  // matches the file abc.
  rargs.AddTail(new Path("dir/ab\\c"));
  PathDLList rfound, rmissing;
  Path::FileExpansion(rargs, rfound, rmissing, false, true, true, true);
  EXPECT_EQ(Names(rfound), (std::vector<std::string>{"dir/abc"}));
}

TEST(PathListSort, Comparators) {
  Path a("a"), b("b");
  // The comparators take the addresses of Path pointers, as a sort over an array of Path* would
  // pass them.
  Path* pa = &a;
  Path* pb = &b;
  EXPECT_EQ(PathDLList::by_pathname_asc(&pa, &pb), -1);
  EXPECT_EQ(PathDLList::by_pathname_desc(&pa, &pb), 1);
  EXPECT_EQ(PathDLList::by_pathname_asc(&pa, &pa), 0);
  TempDir tmp;
  TempDir::Put(tmp / "ten", "0123456789");
  TempDir::Put(tmp / "two", "01");
  Path ten((tmp / "ten").c_str()), two((tmp / "two").c_str());
  Path* p10 = &ten;
  Path* p2 = &two;
  EXPECT_EQ(PathDLList::by_size_asc(&p10, &p2), 1);
  EXPECT_EQ(PathDLList::by_size_desc(&p10, &p2), -1);
  EXPECT_EQ(PathDLList::by_size_asc(&p2, &p2), 0);
  struct utimbuf t1 = {100, 100};
  utime((tmp / "two").c_str(), &t1);
  // two may still hold the status from the size comparisons, so the changed time is read through a
  // new object.
  Path two2((tmp / "two").c_str());
  Path* pt2 = &two2;
  // Time 100 lies long before the creation of ten, so the ascending order puts it first.
  EXPECT_EQ(PathDLList::by_mtime_asc(&pt2, &p10), -1);
  EXPECT_EQ(PathDLList::by_mtime_desc(&pt2, &p10), 1);
}

}  // namespace
