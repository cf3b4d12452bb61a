// Tests of the named re-entrant lock RkCriticalSection.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "rusk/rk_lock.h"

using namespace ZK7NSRK;

namespace {

// Waits (without a time limit) until the flag is set.
void WaitFor(const std::atomic<bool>& flag) {
  while (!flag.load()) std::this_thread::yield();
}

TEST(LockTest, HolderTakesLockAgainAndFreesItWithLastUnlock) {
  RkCriticalSection cs("test");
  cs.lock();
  cs.lock();
  // Two locks and one unlock leave a depth of one, so the mutex must still be closed to the other
  // thread.
  cs.unlock();
  std::atomic<bool> started{false}, acquired{false};
  std::thread other([&] {
    started = true;
    cs.lock();
    acquired = true;
    cs.unlock();
  });
  WaitFor(started);
  // Gives the other thread time to reach its lock call. If it is slower than that, the check below
  // still passes, so a slow machine causes no false failure.
  for (int i = 0; i < 1000; ++i) std::this_thread::yield();
  EXPECT_FALSE(acquired.load());  // still held once
  cs.unlock();
  other.join();
  EXPECT_TRUE(acquired.load());
}

TEST(LockTest, UnlockByNonHolderLeavesLockHeld) {
  RkCriticalSection cs("test");
  std::atomic<bool> held{false}, release{false};
  std::thread holder([&] {
    cs.lock();
    held = true;
    WaitFor(release);
    cs.unlock();
  });
  // The unlock below must meet a lock that is certainly held by the other thread; otherwise it
  // would act on a free one and test nothing.
  WaitFor(held);
  cs.unlock();  // this thread holds nothing
  std::atomic<bool> acquired{false};
  std::thread waiter([&] {
    cs.lock();
    acquired = true;
    cs.unlock();
  });
  for (int i = 0; i < 1000; ++i) std::this_thread::yield();
  EXPECT_FALSE(acquired.load());
  // Has to come before the joins: the holder spins on this flag, and the waiter needs the holder's
  // unlock.
  release = true;
  holder.join();
  waiter.join();
  EXPECT_TRUE(acquired.load());
}

// The name is a label and does not select a shared mutex.
TEST(LockTest, LocksWithTheSameNameAreIndependent) {
  RkCriticalSection a("same"), b("same");
  a.lock();
  std::atomic<bool> got{false};
  std::thread t([&] {
    b.lock();
    got = true;
    b.unlock();
  });
  t.join();  // would never end if b shared a's mutex
  EXPECT_TRUE(got.load());
  a.unlock();
}

TEST(LockTest, LockExcludesOtherThreads) {
  RkCriticalSection cs;
  long counter = 0;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < 20000; ++i) {
        cs.lock();
        cs.lock();
        // The counter is a plain long, and its read and write are split, so two threads inside at
        // once would lose updates. With exclusion the sum is 4 * 20000 = 80000.
        long v = counter;
        counter = v + 1;
        cs.unlock();
        cs.unlock();
      }
    });
  for (auto& t : threads) t.join();
  EXPECT_EQ(counter, 80000);
}

// A lazily created singleton as the system builds them: double-checked under a lock.
struct Single {
  static std::atomic<Single*> instance;
  static std::atomic<int> created;
  static Single* Instance() {
    // The first read happens outside the lock, so the pointer must be atomic. Once the object
    // exists, callers return without locking.
    Single* s = instance.load();
    if (s == nullptr) {
      init_lock.lock();
      // Another thread may have created the object while this one waited for the lock. Without the
      // second read both would create one.
      s = instance.load();
      if (s == nullptr) {
        s = new Single;
        ++created;
        // Stored last, so a thread that sees the pointer without locking sees a finished object.
        instance.store(s);
      }
      init_lock.unlock();
    }
    return s;
  }
};
std::atomic<Single*> Single::instance{nullptr};
std::atomic<int> Single::created{0};

TEST(LockTest, ThreadsRacingForSingletonGetOneInstance) {
  std::atomic<bool> go{false};
  // One slot per thread, sized beforehand, so the threads write without sharing an element or
  // moving the vector.
  std::vector<Single*> got(8, nullptr);
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t)
    threads.emplace_back([&, t] {
      WaitFor(go);
      got[t] = Single::Instance();
    });
  // Holding the threads back until all are started makes them reach Instance close together.
  go = true;
  for (auto& t : threads) t.join();
  EXPECT_EQ(Single::created.load(), 1);
  for (Single* s : got) EXPECT_EQ(s, got[0]);
  delete Single::instance.load();
}

TEST(LockTest, LockNotReadyAfterDestructionDoesNothing) {
  // In a raw buffer the object's lifetime is ended by hand, and leaving the scope runs no second
  // destructor.
  alignas(RkCriticalSection) unsigned char storage[sizeof(RkCriticalSection)];
  auto* cs = new (storage) RkCriticalSection("gone");
  cs->~RkCriticalSection();
  cs->lock();  // neither blocks nor fails
  cs->lock();
  cs->unlock();
}

}  // namespace
