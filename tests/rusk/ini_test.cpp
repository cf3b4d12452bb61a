// Tests of Inifile and the profile functions: reading, writing back only
// what changed, quoting, sections, long lines, locked updates and failures.
#include <gtest/gtest.h>

#include <signal.h>
#include <string.h>
#include <sys/stat.h>
#include <utime.h>
#include <unistd.h>

#include <string>

#include "rusk/rk_ini.h"
#include "tempdir.h"

using namespace ZK7NSRK;

namespace {

std::string S(const String& s) { return std::string(s.data(), s.length()); }

class IniTest : public ::testing::Test {
 protected:
  std::string File() const { return m_tmp / "test.ini"; }
  void Put(const std::string& text) const { TempDir::Put(File(), text); }
  std::string Get() const { return TempDir::Get(File()); }
  TempDir m_tmp;
};

TEST_F(IniTest, ReadsKeysWithoutCase) {
  Put("[Sec]\nKey = Value\nother=2 ; note\n");
  Inifile ini(Path(File().c_str()), 0);
  EXPECT_EQ(S(ini.Read(String("KEY"), String("sec"))), "Value");
  EXPECT_EQ(S(ini.Read(String("key"), String("SEC"))), "Value");
  EXPECT_EQ(S(ini.Read(String("other"), String("Sec"))), "2");
  EXPECT_EQ(S(ini.Read(String("missing"), String("Sec"))), "");
  EXPECT_EQ(S(ini.Read(String("key"), String("nosec"))), "");
  ini.SetCurrentSection(String("sec"));
  EXPECT_EQ(S(ini.Read(String("key"))), "Value");
}

TEST_F(IniTest, QuotedValuesKeepTheirSemicolon) {
  Put("[s]\nk = \"a;b\" ; note\n");
  Inifile ini(Path(File().c_str()), 0);
  EXPECT_EQ(S(ini.Read(String("k"), String("s"))), "a;b");
  EXPECT_EQ(ini.Write(String("x;y"), String("n"), String("s")), 1);
  EXPECT_EQ(Get(), "[s]\nk= \"a;b\"    ; note\nn= \"x;y\"\n");
  Inifile again(Path(File().c_str()), 0);
  EXPECT_EQ(S(again.Read(String("n"), String("s"))), "x;y");
  // An unclosed quote does not end at a semicolon.
  Put("[s]\nk = \"a;b\n");
  Inifile open(Path(File().c_str()), 0);
  EXPECT_EQ(S(open.Read(String("k"), String("s"))), "\"a;b");
}

TEST_F(IniTest, WritingTheSameValueTwiceStoresOnce) {
  Put("[s]\nk = v\n");
  Inifile ini(Path(File().c_str()), 0);
  EXPECT_EQ(ini.Write(String("w"), String("K"), String("S")), 1);
  EXPECT_EQ(Get(), "[s]\nk= w\n");
  Put("[s]\nk= w\n; touched\n");
  Inifile ini2(Path(File().c_str()), 0);
  EXPECT_EQ(ini2.Write(String("w"), String("k"), String("s")), 0);
  EXPECT_EQ(Get(), "[s]\nk= w\n; touched\n");
}

TEST_F(IniTest, NewKeysGoBeforeTrailingBlankLines) {
  Put("[a]\nx = 1\n\n\n[b]\ny = 2\n");
  Inifile ini(Path(File().c_str()), 0);
  EXPECT_EQ(ini.Write(String("3"), String("z"), String("a")), 1);
  EXPECT_EQ(Get(), "[a]\nx= 1\nz= 3\n\n\n[b]\ny= 2\n");
}

TEST_F(IniTest, NewSectionIsAppendedAfterABlankLine) {
  Put("[a]\nx = 1\n");
  Inifile ini(Path(File().c_str()), 0);
  EXPECT_EQ(ini.Write(String("v"), String("k"), String("New")), 1);
  EXPECT_EQ(Get(), "[a]\nx= 1\n\n[New]\nk= v\n");
  EXPECT_EQ(ini.Write(String(""), String("e"), String("other")), 1);
  EXPECT_EQ(S(ini.Read(String("e"), String("other"))), "");
}

TEST_F(IniTest, LayoutOnRewrite) {
  // Blank-only lines and CR-only lines go, empty lines stay, empty sections
  // vanish, comments stay.
  Put("; top\n[s]\n   \n\r\n\nk = v ;c\n[empty]\n[t]\nq=1\n");
  Inifile ini(Path(File().c_str()), 0);
  EXPECT_EQ(ini.Write(String("2"), String("q"), String("t")), 1);
  EXPECT_EQ(Get(), "; top\n[s]\n\nk= v    ;c\n[t]\nq= 2\n");
}

TEST_F(IniTest, LongLinesStayWhole) {
  std::string value(300, 'x');
  std::string comment = "; " + std::string(400, 'c');
  Put("[s]\nk = " + value + "\n" + comment + "\n");
  Inifile ini(Path(File().c_str()), 0);
  EXPECT_EQ(S(ini.Read(String("k"), String("s"))), value);
  EXPECT_EQ(ini.Write(String("1"), String("n"), String("s")), 1);
  EXPECT_EQ(Get(), "[s]\nk= " + value + "\n" + comment + "\nn= 1\n");
}

TEST_F(IniTest, SectionNavigationAndKeys) {
  Put("top = 0\n[a]\nx=1\n; c\n[b]\ny=2\n[c]\nz=3\n");
  Inifile ini(Path(File().c_str()), 0);
  EXPECT_EQ(S(ini.GetFirstSection()), "a");
  EXPECT_EQ(S(ini.GetNextSection()), "b");
  EXPECT_EQ(S(ini.Read(String("y"))), "2");
  EXPECT_EQ(S(ini.GetNextSection()), "c");
  EXPECT_EQ(S(ini.GetNextSection()), "");
  EXPECT_EQ(S(ini.GetCurrentSection()), "");
  EXPECT_EQ(S(ini.GetNextSection()), "");
  EXPECT_EQ(S(ini.GetLastSection()), "c");
  EXPECT_EQ(S(ini.GetPrevSection()), "b");
  EXPECT_EQ(S(ini.GetPrevSection()), "a");
  EXPECT_EQ(S(ini.GetPrevSection()), "");
  // Lines before the first header are read with no section current.
  EXPECT_EQ(S(ini.Read(String("top"))), "0");

  DLList<String>* keys = ini.GetKeywordsOfSection(String("A"));
  ASSERT_NE(keys, nullptr);
  ASSERT_EQ(keys->GetCount(), 2u);
  EXPECT_EQ(S(*keys->GetFirst()), "x");
  EXPECT_EQ(S(*keys->GetNext()), "");
  delete keys;
  EXPECT_EQ(ini.GetKeywordsOfSection(String("none")), nullptr);

  DLList<String>& sorted = ini.GetUpdatedSortedSectionList();
  ASSERT_EQ(sorted.GetCount(), 3u);
  EXPECT_EQ(S(*sorted.GetFirst()), "a");
  EXPECT_EQ(S(*sorted.GetLast()), "c");
}

TEST_F(IniTest, DeleteSection) {
  Put("[a]\nx=1\n[b]\ny=2\n[c]\nz=3\n");
  Inifile ini(Path(File().c_str()), 0);
  ini.SetCurrentSection(String("b"));
  EXPECT_EQ(ini.DeleteSection(String("")), 0);
  EXPECT_EQ(Get(), "[a]\nx= 1\n[c]\nz= 3\n");
  EXPECT_EQ(ini.DeleteSection(String("B")), -1);
  EXPECT_EQ(ini.DeleteSection(String("C")), 0);
  EXPECT_EQ(Get(), "[a]\nx= 1\n");
}

TEST_F(IniTest, ReloadsWhenTheFileChanges) {
  Put("[s]\nk = 1\n");
  Inifile ini(Path(File().c_str()), 0);
  EXPECT_EQ(S(ini.Read(String("k"), String("s"))), "1");
  Put("[s]\nk = 2\n");
  EXPECT_EQ(S(ini.Read(String("k"), String("s"))), "2");
  EXPECT_FALSE(ini.FileHasChanged());
  struct utimbuf t = {12345, 12345};
  utime(File().c_str(), &t);
  EXPECT_TRUE(ini.FileHasChanged());
}

TEST_F(IniTest, ParseIniEntry) {
  String sec, key, value;
  EXPECT_EQ(Inifile::ParseIniEntry("", sec, key, value), 3);
  EXPECT_EQ(Inifile::ParseIniEntry("  ; c", sec, key, value), 2);
  EXPECT_EQ(Inifile::ParseIniEntry("[MySec]", sec, key, value), 1);
  EXPECT_EQ(S(sec), "mysec");
  EXPECT_EQ(Inifile::ParseIniEntry("Key \t= \t value ; c", sec, key, value), 0);
  EXPECT_EQ(S(sec), "");
  EXPECT_EQ(S(key), "key");
  EXPECT_EQ(S(value), "value");
  EXPECT_EQ(Inifile::ParseIniEntry(" \t ", sec, key, value), 4);
  EXPECT_EQ(S(key), "");
  EXPECT_EQ(Inifile::ParseIniEntry("novalue ; x", sec, key, value), 0);
  EXPECT_EQ(S(key), "novalue ; x");
  EXPECT_EQ(S(value), "");
}

TEST_F(IniTest, StoringCreatesPrivateFilesAndKeepsModes) {
  Inifile ini(Path(File().c_str()), 0);
  EXPECT_EQ(ini.Write(String("v"), String("k"), String("s")), 1);
  EXPECT_EQ(Get(), "[s]\nk= v\n");
  struct stat st;
  ASSERT_EQ(stat(File().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  chmod(File().c_str(), 0644);
  EXPECT_EQ(ini.Write(String("w"), String("k"), String("s")), 1);
  ASSERT_EQ(stat(File().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0644u);
}

TEST_F(IniTest, StoringLeavesSignalDispositionsAlone) {
  struct sigaction handler, old, seen;
  memset(&handler, 0, sizeof handler);
  handler.sa_handler = [](int) {};
  sigaction(SIGUSR1, &handler, &old);
  Inifile ini(Path(File().c_str()), 0);
  EXPECT_EQ(ini.Write(String("v"), String("k"), String("s")), 1);
  sigaction(SIGUSR1, nullptr, &seen);
  EXPECT_EQ(seen.sa_handler, handler.sa_handler);
  sigaction(SIGUSR1, &old, nullptr);
}

TEST_F(IniTest, WriteFailuresAreReported) {
  std::string file = m_tmp / "no/such/dir/x.ini";
  Inifile ini(Path(file.c_str()), 100);
  EXPECT_EQ(ini.Write(String("v"), String("k"), String("s")), -1);
  EXPECT_EQ(S(ini.Read(String("k"), String("s"))), "v");  // kept in memory
  EXPECT_EQ(ini.DeleteSection(String("s")), -1);
  EXPECT_EQ(ini.LockForUpdate(), -1);
  EXPECT_EQ(WritePrivateProfileString("s", "k", "v", file.c_str()), -1);
}

TEST_F(IniTest, LockedUpdateCommitsAndAbortDropsChanges) {
  Put("[s]\nk = 1\n");
  Inifile ini(Path(File().c_str()), 0);
  EXPECT_EQ(ini.LockForUpdate(), 0);
  EXPECT_EQ(ini.LockForUpdate(), 0);
  EXPECT_EQ(ini.Write(String("2"), String("k"), String("s")), 1);
  EXPECT_EQ(Get(), "[s]\nk = 1\n");  // not stored while locked
  EXPECT_EQ(ini.Commit(), 0);
  EXPECT_EQ(Get(), "[s]\nk= 2\n");
  EXPECT_EQ(ini.Commit(), 0);

  EXPECT_EQ(ini.LockForUpdate(), 0);
  EXPECT_EQ(ini.Write(String("3"), String("k"), String("s")), 1);
  ini.Abort();
  EXPECT_EQ(S(ini.Read(String("k"), String("s"))), "2");
  EXPECT_EQ(Get(), "[s]\nk= 2\n");

  // A locked commit of shorter content cuts the file.
  EXPECT_EQ(ini.LockForUpdate(), 0);
  EXPECT_EQ(ini.DeleteSection(String("s")), 0);
  EXPECT_EQ(ini.Commit(), 0);
  EXPECT_EQ(Get(), "");

  Inifile created(Path((m_tmp / "new.ini").c_str()), 0);
  EXPECT_EQ(created.LockForUpdate(), 0);
  EXPECT_EQ(created.Write(String("v"), String("k"), String("s")), 1);
  EXPECT_EQ(created.Commit(), 0);
  EXPECT_EQ(TempDir::Get(m_tmp / "new.ini"), "[s]\nk= v\n");
}

TEST_F(IniTest, ProfileFunctions) {
  Put("[s]\nk = value\nempty =\nn = 42\n");
  char buf[6];
  EXPECT_EQ(GetPrivateProfileString("s", "k", "def", buf, sizeof buf, File().c_str()), 0);
  EXPECT_STREQ(buf, "value");
  char small[4];
  GetPrivateProfileString("s", "k", "def", small, sizeof small, File().c_str());
  EXPECT_STREQ(small, "val");
  GetPrivateProfileString("s", "empty", "def", buf, sizeof buf, File().c_str());
  EXPECT_STREQ(buf, "def");
  GetPrivateProfileString("s", "none", "def", buf, sizeof buf, File().c_str());
  EXPECT_STREQ(buf, "def");
  EXPECT_EQ(GetPrivateProfileInt("s", "n", 7, File().c_str()), 42);
  EXPECT_EQ(GetPrivateProfileInt("s", "none", -7, File().c_str()), -7);
  EXPECT_EQ(WritePrivateProfileString("s", "k", "other", File().c_str()), 1);
  // Another writer changes the file: the next call sees it at once.
  Put("[s]\nk = changed\n");
  GetPrivateProfileString("s", "k", "def", buf, sizeof buf, File().c_str());
  EXPECT_STREQ(buf, "chang");
  EXPECT_EQ(GetPrivateProfileInt("s", "k", 1, (m_tmp / "missing.ini").c_str()), 1);
}


// Gives the file a modification time of its own, so that a change within
// the same second is seen as a change.
void Touch(const std::string& file, long when) {
  struct utimbuf t = {when, when};
  utime(file.c_str(), &t);
}

TEST_F(IniTest, PositiveIntervalDefersRereading) {
  Put("[s]\nk = 1\n");
  Inifile ini(Path(File().c_str()), 3600);
  EXPECT_EQ(S(ini.Read(String("k"), String("s"))), "1");
  Put("[s]\nk = 2\n");
  Touch(File(), 5000);
  EXPECT_EQ(S(ini.Read(String("k"), String("s"))), "1");
}

TEST_F(IniTest, SortedSectionListFollowsReloads) {
  Put("[b]\nx=1\n[a]\ny=2\n");
  Inifile ini(Path(File().c_str()), 0);
  EXPECT_EQ(S(ini.Read(String("x"), String("b"))), "1");
  DLList<String>& sorted = ini.GetUpdatedSortedSectionList();
  ASSERT_EQ(sorted.GetCount(), 2u);
  EXPECT_EQ(S(*sorted.GetFirst()), "a");
  Put("[c]\nz=3\n[0]\nw=4\n[b]\nx=1\n");
  EXPECT_EQ(S(ini.Read(String("z"), String("c"))), "3");
  ASSERT_EQ(sorted.GetCount(), 3u);
  EXPECT_EQ(S(*sorted.GetFirst()), "0");
  EXPECT_EQ(S(*sorted.GetLast()), "c");
}

TEST_F(IniTest, LockingBuildsOnWhatAnotherWriterStored) {
  Put("[s]\nk = 1\n");
  Touch(File(), 5000);
  Inifile ini(Path(File().c_str()), 3600);
  EXPECT_EQ(S(ini.Read(String("k"), String("s"))), "1");
  // Another process stores a new key before this one takes the lock.
  Put("[s]\nk = 1\nother = 9\n");
  Touch(File(), 6000);
  ASSERT_EQ(ini.LockForUpdate(), 0);
  EXPECT_EQ(ini.Write(String("2"), String("k"), String("s")), 1);
  EXPECT_EQ(ini.Commit(), 0);
  EXPECT_EQ(Get(), "[s]\nk= 2\nother= 9\n");
}

}  // namespace
