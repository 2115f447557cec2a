/*
 * Checks how mutexes, handles, critical sections and thread ids behave when several threads use
 * them. Some tests probe a lock from one short-lived thread through onOtherThread, while the
 * calling thread keeps or gives up ownership; others start several workers that compete for a lock
 * around a plain int. Ownership belongs to a thread and is counted, so each successful wait or
 * entry needs a matching release on the same thread. Workers are joined before their results are
 * read and before the lock is closed or deleted.
 */
#include <atomic>
#include <future>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <windows.h>

namespace {

// Runs `body` on a thread of its own and waits for it.
template <typename Body>
auto onOtherThread(Body body) {
  // launch::async forces a new thread. A deferred task would run inside get() on the caller, which
  // may own the lock and would then enter it recursively instead of being kept out.
  return std::async(std::launch::async, body).get();
}

TEST(MutexAcrossThreads, OwnerHoldsItThroughRecursiveWaitsAndOthersTimeOut) {
  HANDLE mutex = CreateMutexA(nullptr, FALSE, nullptr);
  ASSERT_EQ(WaitForSingleObject(mutex, INFINITE), WAIT_OBJECT_0);
  // The owner's second wait succeeds at once and raises the count to 2, so two releases are needed
  // below.
  ASSERT_EQ(WaitForSingleObject(mutex, 0), WAIT_OBJECT_0);

  EXPECT_EQ(onOtherThread([&] { return WaitForSingleObject(mutex, 0); }), WAIT_TIMEOUT);
  EXPECT_EQ(onOtherThread([&] { return WaitForSingleObject(mutex, 10); }), WAIT_TIMEOUT);
  EXPECT_FALSE(onOtherThread([&] { return ReleaseMutex(mutex); }));

  ASSERT_TRUE(ReleaseMutex(mutex));
  // One release of two leaves the mutex owned, so others still time out.
  EXPECT_EQ(onOtherThread([&] { return WaitForSingleObject(mutex, 0); }), WAIT_TIMEOUT);

  ASSERT_TRUE(ReleaseMutex(mutex));
  EXPECT_EQ(onOtherThread([&] {
              DWORD result = WaitForSingleObject(mutex, 0);
              // The release must happen on the thread that waited; otherwise that thread would end
              // as owner and abandon the mutex.
              ReleaseMutex(mutex);
              return result;
            }),
            WAIT_OBJECT_0);
  CloseHandle(mutex);
}

TEST(MutexAcrossThreads, WaiterGetsItWhenTheOwnerReleases) {
  // Created already owned by this thread, so the waiter cannot get it before the release below.
  HANDLE mutex = CreateMutexA(nullptr, TRUE, nullptr);
  std::promise<void> waiting;
  auto waiter = std::async(std::launch::async, [&] {
    // Signalled just before the wait, so the release may come before or after the waiter really
    // blocks. Both orders must end in WAIT_OBJECT_0.
    waiting.set_value();
    DWORD result = WaitForSingleObject(mutex, INFINITE);
    ReleaseMutex(mutex);
    return result;
  });
  waiting.get_future().wait();
  ASSERT_TRUE(ReleaseMutex(mutex));
  EXPECT_EQ(waiter.get(), WAIT_OBJECT_0);
  CloseHandle(mutex);
}

TEST(MutexAcrossThreads, OwnerEndingWithoutReleaseAbandonsIt) {
  HANDLE mutex = CreateMutexA(nullptr, FALSE, nullptr);
  // The thread ends with a count of 2 and no release.
  std::thread([&] {
    WaitForSingleObject(mutex, INFINITE);
    WaitForSingleObject(mutex, INFINITE);
  }).join();

  EXPECT_EQ(WaitForSingleObject(mutex, 0), WAIT_ABANDONED);  // and the caller owns it now
  EXPECT_EQ(onOtherThread([&] { return WaitForSingleObject(mutex, 0); }), WAIT_TIMEOUT);
  EXPECT_TRUE(ReleaseMutex(mutex));
  // The dead thread's count of 2 is not inherited: the one wait above needed one release, and a
  // second fails.
  EXPECT_FALSE(ReleaseMutex(mutex));
  EXPECT_EQ(WaitForSingleObject(mutex, 0), WAIT_OBJECT_0);  // told once only
  ReleaseMutex(mutex);
  CloseHandle(mutex);
}

// A plain counter that only the lock guards: without exclusion, the sum comes out short and
// ThreadSanitizer reports the race.
template <typename Lock, typename Unlock>
int countUnder(Lock lock, Unlock unlock) {
  constexpr int threads = 4, rounds = 2000;
  int counter = 0;
  std::vector<std::thread> workers;
  for (int t = 0; t < threads; ++t) {
    workers.emplace_back([&] {
      for (int i = 0; i < rounds; ++i) {
        lock();
        lock();  // recursive entry by the owner
        ++counter;
        // The first unlock takes the count from 2 to 1; just the second lets another thread in.
        unlock();
        unlock();
      }
    });
  }
  for (auto& worker : workers) worker.join();
  return counter;
}

TEST(MutexAcrossThreads, ExcludesOtherThreads) {
  HANDLE mutex = CreateMutexA(nullptr, FALSE, nullptr);
  int counted =
      countUnder([&] { WaitForSingleObject(mutex, INFINITE); }, [&] { ReleaseMutex(mutex); });
  EXPECT_EQ(counted, 4 * 2000);
  CloseHandle(mutex);
}

// Waiters whose time runs out race with releases: none may sleep through a free mutex, so the
// final waits without a time-out all return.
TEST(MutexAcrossThreads, TimedWaitsRacingReleasesNeverStrandAWaiter) {
  HANDLE mutex = CreateMutexA(nullptr, FALSE, nullptr);
  constexpr int threads = 8, rounds = 300;
  int counter = 0;
  std::atomic<int> timeouts{0};
  std::vector<std::thread> workers;
  for (int t = 0; t < threads; ++t) {
    workers.emplace_back([&, t] {
      for (int i = 0; i < rounds; ++i) {
        // Time-outs of 0, 1 and 2 ms, shifted by thread number, so that the threads do not all
        // wait equally long in a round.
        const DWORD got = WaitForSingleObject(mutex, static_cast<DWORD>((i + t) % 3));
        if (got == WAIT_TIMEOUT) {
          ++timeouts;
          // After a time-out this thread does not own the mutex, so it must neither touch counter
          // nor release.
          continue;
        }
        // A failed ASSERT returns from this lambda alone, not from the test; the worker stops and
        // the sum at the end comes out short.
        ASSERT_EQ(got, WAIT_OBJECT_0);
        ++counter;
        ReleaseMutex(mutex);
      }
      ASSERT_EQ(WaitForSingleObject(mutex, INFINITE), WAIT_OBJECT_0);
      ++counter;
      ReleaseMutex(mutex);
    });
  }
  for (auto& worker : workers) worker.join();
  // Each round adds one to either counter or timeouts, and the final wait adds one more: 8 * 301 =
  // 2408.
  EXPECT_EQ(counter + timeouts.load(), threads * (rounds + 1));
  CloseHandle(mutex);
}

// Handles are made, waited on and closed on many threads at once, while all of them also share
// one mutex; the count of open handles comes back to where it was.
TEST(HandlesAcrossThreads, OpenWaitAndCloseFromManyThreadsAtOnce) {
  const std::size_t before = Win32OpenHandleCount();
  HANDLE shared = CreateMutexA(nullptr, FALSE, nullptr);
  int counter = 0;
  std::vector<std::thread> workers;
  for (int t = 0; t < 8; ++t) {
    workers.emplace_back([&] {
      for (int i = 0; i < 200; ++i) {
        HANDLE own = CreateMutexA(nullptr, TRUE, nullptr);
        ASSERT_NE(own, nullptr);
        // Created owned and then waited on once, so own takes two releases.
        ASSERT_EQ(WaitForSingleObject(own, 0), WAIT_OBJECT_0);
        ASSERT_TRUE(ReleaseMutex(own));
        ASSERT_TRUE(ReleaseMutex(own));
        ASSERT_EQ(WaitForSingleObject(shared, INFINITE), WAIT_OBJECT_0);
        ++counter;
        ASSERT_TRUE(ReleaseMutex(shared));
        ASSERT_TRUE(CloseHandle(own));
        // A closed handle must fail even while other threads create new ones: if its value were
        // reused at once, this wait would reach another thread's mutex.
        ASSERT_EQ(WaitForSingleObject(own, 0), WAIT_FAILED);
      }
    });
  }
  for (auto& worker : workers) worker.join();
  EXPECT_EQ(counter, 8 * 200);
  CloseHandle(shared);
  EXPECT_EQ(Win32OpenHandleCount(), before);
}

TEST(CriticalSectionAcrossThreads, OwnerHoldsItAndOthersCannotEnter) {
  CRITICAL_SECTION section;
  InitializeCriticalSection(&section);
  EnterCriticalSection(&section);
  EnterCriticalSection(&section);

  EXPECT_FALSE(onOtherThread([&] { return TryEnterCriticalSection(&section); }));
  LeaveCriticalSection(&section);
  // One of two entries is left, so the section is still closed to others.
  EXPECT_FALSE(onOtherThread([&] { return TryEnterCriticalSection(&section); }));
  LeaveCriticalSection(&section);
  EXPECT_TRUE(onOtherThread([&] {
    BOOL entered = TryEnterCriticalSection(&section);
    // Leaving is allowed just after a successful entry, and the section must be free again before
    // it is deleted.
    if (entered) LeaveCriticalSection(&section);
    return entered;
  }));
  DeleteCriticalSection(&section);
}

TEST(CriticalSectionAcrossThreads, ExcludesOtherThreads) {
  CRITICAL_SECTION section;
  InitializeCriticalSection(&section);
  int counted =
      countUnder([&] { EnterCriticalSection(&section); }, [&] { LeaveCriticalSection(&section); });
  EXPECT_EQ(counted, 4 * 2000);
  DeleteCriticalSection(&section);
}

TEST(ThreadIdAcrossThreads, DiffersBetweenThreads) {
  // The calling thread is alive throughout, so its id cannot have been passed on to the other
  // thread.
  EXPECT_NE(onOtherThread([] { return GetCurrentThreadId(); }), GetCurrentThreadId());
}

}  // namespace
