// Tests of Path: taking texts apart and joining them, comparison, status,
// directories, whole-file reads and writes, copies, moves and the sequence
// counter.
#include <gtest/gtest.h>

#include <errno.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "rusk/rk_path.h"
#include "tempdir.h"

using namespace ZK7NSRK;

namespace {

// Goes by the length and not by the terminator, so texts with zero bytes are compared in full.
std::string S(const String& s) { return std::string(s.data(), s.length()); }

// Leading blanks stay, since they can belong to a name. A null pointer gives an empty path.
TEST(PathText, ConstructionDropsTrailingWhitespaceOnly) {
  EXPECT_EQ(S(Path("dir/name.txt  ")), "dir/name.txt");
  EXPECT_EQ(S(Path("  dir/x\t\n")), "  dir/x");
  EXPECT_EQ(S(Path(static_cast<const char*>(nullptr))), "");
  EXPECT_EQ(S(Path(String("a "))), "a");
}

TEST(PathText, TakingApart) {
  struct {
    const char* path;
    const char* leaf;
    // The stem keeps its separator, so stem plus leaf gives the path again: "a/b/" and "c.tar.gz".
    // A lone "/" counts as a leaf with an empty stem.
    const char* stem;
    const char* base;
    // The extension follows the last dot of the leaf, so c.tar.gz gives gz with base c.tar. The
    // dot in "a.d/b" belongs to the directory and yields no extension.
    const char* ext;
  } cases[] = {
      {"a/b/c.tar.gz", "c.tar.gz", "a/b/", "c.tar", "gz"},
      {"a.d/b", "b", "a.d/", "b", ""},
      {"a/b/", "", "a/b/", "", ""},
      {"/", "/", "", "/", ""},
      {"name", "name", "", "name", ""},
      {"x\\y.z", "y.z", "x\\", "y", "z"},
      {"C:", "C:", "", "C:", ""},
  };
  for (auto& c : cases) {
    Path p(c.path);
    EXPECT_EQ(S(p.GetLeaf()), c.leaf) << c.path;
    EXPECT_EQ(S(p.GetStem()), c.stem) << c.path;
    EXPECT_EQ(S(p.GetLeafBase()), c.base) << c.path;
    EXPECT_EQ(S(p.GetLeafExtension()), c.ext) << c.path;
  }
  // With the backslash flag a backslash belongs to the name.
  EXPECT_EQ(S(Path("x\\y").GetLeaf(true)), "x\\y");
}

TEST(PathText, StrippingInPlace) {
  Path x("x.txt");
  EXPECT_EQ(S(x.StripLeafExtension()), "txt");
  EXPECT_EQ(S(x), "x");
  // With no dot left, the call returns an empty text and changes nothing, so repeating it does no
  // harm.
  EXPECT_EQ(S(x.StripLeafExtension()), "");
  EXPECT_EQ(S(x), "x");
  Path p("a/b/c");
  EXPECT_EQ(S(p.StripLeaf()), "c");
  // The separator stays with the remaining stem. StripSeparator then removes it as a step of its
  // own.
  EXPECT_EQ(S(p), "a/b/");
  EXPECT_EQ(S(p.StripSeparator()), "a/b");
  Path q("a/b/c");
  EXPECT_EQ(S(q.StripStem()), "a/b/");
  EXPECT_EQ(S(q), "c");
  Path root("/");
  // The root keeps its separator; without it the path would be empty and mean something else.
  root.StripSeparator();
  EXPECT_EQ(S(root), "/");
}

// A separator is inserted when the left side is not empty and does not end in one, and a backslash
// counts as one. An absolute right side replaces the left, so "a" and "/b" give "/b".
TEST(PathText, Joining) {
  struct {
    const char* a;
    const char* b;
    const char* out;
  } cases[] = {{"a", "b", "a/b"}, {"a/", "b", "a/b"}, {"", "b", "b"}, {"a", "/b", "/b"}, {"a", "", "a"},
               {"a\\", "b", "a\\b"}};
  for (auto& c : cases) EXPECT_EQ(S(Path(c.a).Concatted(Path(c.b))), c.out) << c.a << " + " << c.b;
}

TEST(PathText, Comparison) {
  EXPECT_TRUE(Path("ABC/x") == Path("abc\\x"));
  EXPECT_TRUE(Path("ABC/x") == "abc\\x");
  EXPECT_TRUE(Path("ab") != "abc");
  // A null text compares as equal to the empty path.
  EXPECT_EQ(Path("").comp(nullptr), 0);
  // The operators ignore case, while IsSameAs does not. Both take slash and backslash as the same
  // separator.
  EXPECT_FALSE(Path("ABC").IsSameAs(Path("abc")));
  EXPECT_TRUE(Path("a/b").IsSameAs(Path("a\\b")));
}

TEST(PathText, RootsAndWildcards) {
  EXPECT_TRUE(Path("/").IsRoot());
  EXPECT_TRUE(Path("\\").IsRoot());
  // With the flag set, a backslash is an ordinary character and no longer a root.
  EXPECT_FALSE(Path("\\").IsRoot(true));
  EXPECT_TRUE(Path("c:\\").IsRoot());
  EXPECT_FALSE(Path("/a").IsRoot());
  EXPECT_TRUE(Path("/a").IsAbsolute());
  EXPECT_FALSE(Path("a/").IsAbsolute());
  EXPECT_TRUE(Path("a*").HasWildcards());
  EXPECT_TRUE(Path("a?").HasWildcards());
  EXPECT_FALSE(Path("a.b").HasWildcards());
  // The flag switches to regular-expression characters, where a dot is special. The backslash in
  // the next case escapes it, so nothing special remains.
  EXPECT_TRUE(Path("a.b").HasWildcards(true));
  EXPECT_FALSE(Path("a\\.b").HasWildcards(true));
  EXPECT_EQ(S(Path("a\\tb\\\\c\\\"d\\qe").UnEscaped()), "a\tb\\c\"dqe");
  // A backslash at the very end has nothing to escape and is kept.
  EXPECT_EQ(S(Path("end\\").UnEscaped()), "end\\");
}

TEST(PathFiles, MakeAbsolute) {
  TempDir tmp;
  std::string home = tmp / "home";
  ASSERT_EQ(mkdir(home.c_str(), 0700), 0);
  // Two levels are made so that "../x" has a parent inside the temporary directory.
  ASSERT_EQ(mkdir((home + "/u").c_str(), 0700), 0);
  InDir in(home + "/u");
  ASSERT_TRUE(in.ok());
  Path cwd;
  ASSERT_TRUE(cwd.GetCurrentDir());
  // The expected base is read back from the system and not built from home, because the temporary
  // path may contain a symbolic link that the current directory shows resolved.
  std::string base = S(cwd);
  std::string parent = base.substr(0, base.rfind('/'));
  struct {
    const char* in;
    // In "/a/./b/../c" the single dot is dropped and the double dot takes b away, which leaves
    // "/a/c".
    std::string out;
  } cases[] = {{"x/y", base + "/x/y"},   {"./x", base + "/x"}, {"../x", parent + "/x"},
               {"/a/./b/../c", "/a/c"}, {"/", "/"}};
  for (auto& c : cases) {
    Path p(c.in);
    p.MakeAbsolute();
    EXPECT_EQ(S(p), c.out) << c.in;
  }
  // Deeper than 32 components.
  std::string deep;
  // Builds /d0/d1 up to /d39, 40 components in all, none of which may be lost or reordered.
  for (int i = 0; i < 40; ++i) deep += "/d" + std::to_string(i);
  Path d(deep.c_str());
  d.MakeAbsolute();
  EXPECT_EQ(S(d), deep);
}

TEST(PathFiles, StatusIsReadOnceAndDroppedByChanges) {
  TempDir tmp;
  std::string file = tmp / "f.txt";
  TempDir::Put(file, "hello");
  Path p(file.c_str());
  EXPECT_TRUE(p.Exists());
  EXPECT_TRUE(p.IsFile());
  EXPECT_FALSE(p.IsDir());
  EXPECT_EQ(p.GetFileSize(), 5u);
  EXPECT_TRUE(p.GetMtime().IsValid());
  // The held status makes a read take the old size.
  TempDir::Put(file, "hello world");
  // The size of 5 from the earlier status limits the read, so the file's 11 bytes come back as
  // "hello". A path object that outlives a change to its file gives old answers.
  EXPECT_EQ(S(p.ReadFromFile()), "hello");
  // A copy takes the held status along. A new object made from the same text asks the file system
  // again.
  Path copy(p);
  EXPECT_EQ(copy.GetFileSize(), 5u);
  Path fresh(file.c_str());
  EXPECT_EQ(fresh.GetFileSize(), 11u);
  EXPECT_EQ(S(fresh.ReadFromFile()), "hello world");

  Path missing((tmp / "none").c_str());
  EXPECT_FALSE(missing.Exists());
  EXPECT_EQ(missing.GetFileSize(), 0u);
  EXPECT_FALSE(missing.GetMtime().IsValid());
  EXPECT_TRUE(Path(tmp.path().c_str()).IsDir());

  // The switch is static and affects later tests too, so it is turned on again at the end.
  Path::SetCaching(false);
  Path uncached(file.c_str());
  EXPECT_EQ(uncached.GetFileSize(), 11u);
  TempDir::Put(file, "x");
  // Without caching the same object follows the file from 11 bytes to 1.
  EXPECT_EQ(uncached.GetFileSize(), 1u);
  Path::SetCaching(true);
}

TEST(PathFiles, CreateAndRemoveDirectories) {
  TempDir tmp;
  InDir in(tmp.path());
  Path abc("a/b/c/");
  EXPECT_TRUE(abc.CreateDirPath());
  EXPECT_TRUE(Path("a/b/c").IsDir());
  // Cleared first, so the EEXIST below can come from nowhere but the call.
  errno = 0;
  // A path that is already there counts as failure, so callers who accept an existing directory
  // must look at errno.
  EXPECT_FALSE(abc.CreateDirPath());
  EXPECT_EQ(errno, EEXIST);
  EXPECT_FALSE(Path("a").CreateDir());
  EXPECT_EQ(errno, EEXIST);
  // CreateDir makes one level; CreateDirPath also makes the missing parents.
  EXPECT_FALSE(Path("x/y").CreateDir());  // parent missing

  // This file keeps a/b from being empty, so the removal that climbs from c has to stop below it.
  // The call still succeeds because c itself is gone.
  TempDir::Put("a/b/other", "");
  Path c("a/b/c");
  EXPECT_TRUE(c.RemoveEmptyDirWithPath());
  EXPECT_FALSE(Path("a/b/c").Exists());
  EXPECT_TRUE(Path("a/b").IsDir());
  EXPECT_FALSE(Path("a/b/other").RemoveEmptyDir());
  EXPECT_TRUE(Path("a/b/other").RemoveFile());
  EXPECT_TRUE(Path("a/b/").RemoveEmptyDir());
  EXPECT_FALSE(Path("a/b").Exists());
}

TEST(PathFiles, ReadingWholeFiles) {
  TempDir tmp;
  std::string file = tmp / "f";
  TempDir::Put(file, "");
  // A stale value shows that a successful read resets errno. An empty and a missing file both give
  // an empty text, so errno is what tells them apart.
  errno = 5;
  EXPECT_EQ(S(Path(file.c_str()).ReadFromFile()), "");
  EXPECT_EQ(errno, 0);
  EXPECT_EQ(S(Path((tmp / "missing").c_str()).ReadFromFile()), "");
  EXPECT_EQ(errno, ENOENT);

  // The length is explicit because of the zero byte: 3 bytes of UTF-8 mark, 4 of text, the zero
  // and 4 more make 12. The text read drops the mark and returns 9 bytes; the binary read keeps
  // all 12.
  TempDir::Put(file, std::string("\xEF\xBB\xBFtext\0more", 12));
  EXPECT_EQ(S(Path(file.c_str()).ReadFromFile()), std::string("text\0more", 9));
  EXPECT_EQ(S(Path(file.c_str()).ReadBinaryFromFile()), std::string("\xEF\xBB\xBFtext\0more", 12));

  TempDir::Put(file, "one\r\ntwo");
  // The caller owns the returned list. Line ends are removed, including the carriage return, and a
  // last line without a newline still counts.
  DLList<String>* lines = Path(file.c_str()).ReadStringsFromFile();
  ASSERT_NE(lines, nullptr);
  ASSERT_EQ(lines->GetCount(), 2u);
  EXPECT_EQ(S(*lines->GetFirst()), "one");
  EXPECT_EQ(S(*lines->GetNext()), "two");
  delete lines;
  TempDir::Put(file, "");
  lines = Path(file.c_str()).ReadStringsFromFile();
  // An empty file gives an empty list, while a missing one gives null, so callers must test the
  // pointer first.
  ASSERT_NE(lines, nullptr);
  EXPECT_EQ(lines->GetCount(), 0u);
  delete lines;
  EXPECT_EQ(Path((tmp / "missing").c_str()).ReadStringsFromFile(), nullptr);
}

TEST(PathFiles, WritingWholeFiles) {
  TempDir tmp;
  std::string file = tmp / "out";
  Path p(file.c_str());
  String bin;
  // Added with a count, because a C string would end at the zero byte.
  bin.AddBinary("a\0b", 3);
  EXPECT_TRUE(p.WriteBinaryToNewFile(bin));
  EXPECT_EQ(TempDir::Get(file), std::string("a\0b", 3));
  EXPECT_TRUE(p.AppendBinaryToFile(bin));
  EXPECT_EQ(TempDir::Get(file), std::string("a\0ba\0b", 6));
  EXPECT_TRUE(p.WriteToNewFile(bin));  // text stops at the zero byte
  EXPECT_EQ(TempDir::Get(file), "a");
  EXPECT_TRUE(p.AppendToFile(String("xy")));
  EXPECT_EQ(TempDir::Get(file), "axy");
  DLList<String> lines;
  lines.AddTail(new String("l1"));
  lines.AddTail(new String("l2"));
  // A newline follows each element, the last included, so a later append starts on a fresh line.
  EXPECT_TRUE(p.WriteToNewFile(lines));
  EXPECT_EQ(TempDir::Get(file), "l1\nl2\n");
  EXPECT_TRUE(p.AppendToFile(lines));
  EXPECT_EQ(TempDir::Get(file), "l1\nl2\nl1\nl2\n");

  struct stat st;
  ASSERT_EQ(stat(file.c_str(), &st), 0);
  // Files made by these writes are readable and writable by their owner alone.
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  // A symbolic link in place of the file is not written through.
  std::string victim = tmp / "victim";
  TempDir::Put(victim, "keep");
  std::string link = tmp / "link";
  ASSERT_EQ(symlink(victim.c_str(), link.c_str()), 0);
  // Both writing and appending fail on the link instead of following it, which leaves the victim's
  // content as it was.
  EXPECT_FALSE(Path(link.c_str()).WriteToNewFile(String("x")));
  EXPECT_FALSE(Path(link.c_str()).AppendToFile(String("x")));
  EXPECT_EQ(TempDir::Get(victim), "keep");
  EXPECT_FALSE(Path((tmp / "no/such/dir").c_str()).WriteToNewFile(String("x")));
}

TEST(PathFiles, CopyAppendRename) {
  TempDir tmp;
  std::string src = tmp / "src";
  std::string big(20000, 'x');
  // A zero byte in the middle of a large content shows that copying goes by byte count and does
  // not stop at a terminator.
  big[12345] = '\0';
  TempDir::Put(src, big);
  chmod(src.c_str(), 0640);
  // The access time comes first, then the modification time. Both lie far in the past, so a
  // matching time on the copy cannot be a coincidence.
  struct utimbuf times = {1000000, 2000000};
  utime(src.c_str(), &times);
  Path s(src.c_str());
  Path dst((tmp / "dst").c_str());
  EXPECT_TRUE(s.CopyFileTo(dst));
  EXPECT_EQ(TempDir::Get(tmp / "dst"), big);
  struct stat st;
  ASSERT_EQ(stat((tmp / "dst").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_EQ(st.st_mtime, 2000000);
  errno = 0;
  EXPECT_FALSE(s.CopyFileTo(dst));
  EXPECT_EQ(errno, EEXIST);
  // Copying a file to its own path succeeds although the target exists, and leaves the content
  // intact: the append below still adds 20000 bytes to reach 40000.
  EXPECT_TRUE(s.CopyFileTo(Path(src.c_str())));  // same text
  EXPECT_TRUE(s.AppendFileTo(dst));
  EXPECT_EQ(TempDir::Get(tmp / "dst").size(), 40000u);

  Path moved((tmp / "moved").c_str());
  EXPECT_FALSE(s.RenameFileTo(dst));
  EXPECT_EQ(errno, EEXIST);
  EXPECT_TRUE(s.RenameFileTo(moved));
  // Asked through a new object, since s may still hold the status from before the move.
  EXPECT_FALSE(Path(src.c_str()).Exists());
  EXPECT_TRUE(Path((tmp / "moved").c_str()).IsFile());
  EXPECT_FALSE(Path((tmp / "nothing").c_str()).RenameFileTo(moved));

  ASSERT_EQ(mkdir((tmp / "d1").c_str(), 0700), 0);
  EXPECT_TRUE(Path((tmp / "d1").c_str()).RenameDirTo(Path((tmp / "d2").c_str())));
  EXPECT_TRUE(Path((tmp / "d2").c_str()).IsDir());
}

TEST(PathFiles, SequenceNumbers) {
  TempDir tmp;
  std::string file = tmp / "seq";
  Path p(file.c_str());
  EXPECT_EQ(p.ObtainNextSequenceNo(), 1);
  // The file stores the number to hand out next. A missing file counts as 1, so the first call
  // returns 1 and writes 2.
  EXPECT_EQ(TempDir::Get(file), "2\n");
  EXPECT_EQ(p.ObtainNextSequenceNo(), 2);
  TempDir::Put(file, "9\n");
  EXPECT_EQ(p.ObtainNextSequenceNo(), 9);
  // The text grows from one digit to two here, and the newline must move with it.
  EXPECT_EQ(TempDir::Get(file), "10\n");
  EXPECT_EQ(Path((tmp / "no/dir/seq").c_str()).ObtainNextSequenceNo(), -1);
}

TEST(PathFiles, TempnamGivesAFreshName) {
  Path p;
  ASSERT_TRUE(p.FillWithTempnam("zk7"));
  EXPECT_TRUE(S(p.GetLeaf()).rfind("zk7", 0) == 0);
  // Only a name is made, not a file; whoever uses the name has to create the file.
  EXPECT_FALSE(p.Exists());
  Path q;
  ASSERT_TRUE(q.FillWithTempnam("zk7"));
  EXPECT_FALSE(p.IsSameAs(q));
}

TEST(PathFiles, CurrentDirectory) {
  TempDir tmp;
  Path old;
  ASSERT_TRUE(old.GetCurrentDir());
  ASSERT_TRUE(Path(tmp.path().c_str()).SetCurrentDir());
  Path now;
  EXPECT_TRUE(now.GetCurrentDir());
  char real[4096];
  // The system reports the current directory with links resolved, so the expected path is resolved
  // in the same way.
  ASSERT_NE(realpath(tmp.path().c_str(), real), nullptr);
  EXPECT_EQ(S(now), real);
  // The current directory belongs to the whole process, so later tests need it put back.
  EXPECT_TRUE(old.SetCurrentDir());
}

TEST(PathFiles, RenameAcrossFileSystemsCopiesModeAndTimes) {
  TempDir tmp;
  struct stat here, shm;
  // A plain rename cannot cross file systems. The test needs two different devices to reach the
  // path that copies and then deletes, and is skipped where there is just one.
  if (stat(tmp.path().c_str(), &here) != 0 || stat("/dev/shm", &shm) != 0 || here.st_dev == shm.st_dev ||
      access("/dev/shm", W_OK) != 0)
    GTEST_SKIP() << "no second file system to move to";
  std::string src = tmp / "src";
  TempDir::Put(src, "moving");
  chmod(src.c_str(), 0640);
  struct utimbuf times = {1000000, 2000000};
  utime(src.c_str(), &times);
  Path target;
  ASSERT_TRUE(target.FillWithTempnam("zk7mv"));
  // Keeps the unique leaf and swaps the directory, so the target lies on the other file system
  // under a fresh name.
  target = Path(("/dev/shm/" + S(target.GetLeaf())).c_str());
  Path s(src.c_str());
  ASSERT_TRUE(s.RenameFileTo(target));
  EXPECT_FALSE(Path(src.c_str()).Exists());
  struct stat st;
  ASSERT_EQ(stat(target.data(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_EQ(st.st_mtime, 2000000);
  EXPECT_EQ(TempDir::Get(target.data()), "moving");
  // The target lies outside the temporary directory and has to be removed by hand.
  unlink(target.data());
}


TEST(PathFiles, SequenceNumbersAreUniqueAcrossProcesses) {
  TempDir tmp;
  std::string file = tmp / "seq";
  const int kEach = 40;
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  // Forked after the pipe is made, so both processes share it. Each then opens the counter file
  // through its own Path.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(fds[0]);
    Path p(file.c_str());
    for (int i = 0; i < kEach; ++i) {
      long n = p.ObtainNextSequenceNo();
      // The 40 numbers fit into the pipe's buffer, so the child does not wait for the parent,
      // which reads after its own calls.
      if (write(fds[1], &n, sizeof n) != static_cast<ssize_t>(sizeof n)) _exit(2);
    }
    // Ends the child without running destructors or the test framework's shutdown; tmp belongs to
    // the parent, which is still using it.
    _exit(0);
  }
  // As long as the parent held a write end, the read loop below would see no end of file and would
  // hang.
  close(fds[1]);
  std::vector<long> seen;
  Path p(file.c_str());
  for (int i = 0; i < kEach; ++i) seen.push_back(p.ObtainNextSequenceNo());
  long n;
  while (read(fds[0], &n, sizeof n) == static_cast<ssize_t>(sizeof n)) seen.push_back(n);
  close(fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_EQ(status, 0);
  std::sort(seen.begin(), seen.end());
  ASSERT_EQ(seen.size(), static_cast<size_t>(2 * kEach));
  // The processes take numbers in an unknown order. Sorted, they must be exactly 1 to 80, which
  // rules out both duplicates and gaps.
  for (int i = 0; i < 2 * kEach; ++i) EXPECT_EQ(seen[static_cast<size_t>(i)], i + 1);
}

}  // namespace
