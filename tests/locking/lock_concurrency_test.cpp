/*
 * Runs both lock types against real threads: mutual exclusion, repeated acquisition and, for the
 * mutex, trylock as seen from a second thread and after the owner has ended. A second thread is
 * needed because the owner may take the lock again and so can't observe the exclusion itself.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "locking/critical_section.h"
#include "locking/mutex.h"

namespace {

template <typename Lock>
class LockAcrossThreads : public testing::Test {
 protected:
  Lock lock_;
  // Hands out the base class, so the tests call through the virtual interface.
  Quillon::CSuperMutex& lock() { return lock_; }
};

using LockTypes = testing::Types<Quillon::CMutex, Quillon::CCriticalSection>;
TYPED_TEST_SUITE(LockAcrossThreads, LockTypes);

TYPED_TEST(LockAcrossThreads, IncrementsUnderTheLockAreNeverLost) {
  constexpr int kThreads = 6;
  constexpr int kRounds = 5000;
  long counter = 0;  // deliberately not atomic: only the lock protects it
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < kRounds; ++i) {
        this->lock().lock();
        ++counter;
        this->lock().unlock();
      }
    });
  }
  // The joins put every increment before this thread's read of counter: 6 * 5000 = 30000.
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(counter, static_cast<long>(kThreads) * kRounds);
}

// The other thread may not enter while this one holds the lock, however often it holds it.
TYPED_TEST(LockAcrossThreads, ExcludesAnotherThreadUntilEveryAcquisitionIsReleased) {
  this->lock().lock();
  this->lock().lock();
  std::atomic<bool> entered{false};
  std::thread other([&] {
    this->lock().lock();
    entered = true;
    this->lock().unlock();
  });
  // One of the two acquisitions remains, so the other thread must still wait.
  this->lock().unlock();
  // Gives the other thread time to start and to enter if the lock let it.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(entered);
  this->lock().unlock();
  other.join();
  EXPECT_TRUE(entered);
}

// The probing thread unlocks what it acquired, so the lock is left as it was found.
bool TrylockFromAnotherThread(Quillon::CSuperMutex& lock) {
  bool acquired = false;
  std::thread other([&] {
    acquired = lock.trylock();
    if (acquired) lock.unlock();
  });
  other.join();
  return acquired;
}

TEST(MutexAcrossThreads, TrylockOfTheOwnerNeedsItsOwnUnlock) {
  Quillon::CMutex mutex;
  ASSERT_TRUE(TrylockFromAnotherThread(mutex));
  mutex.lock();
  EXPECT_FALSE(TrylockFromAnotherThread(mutex));
  ASSERT_TRUE(mutex.trylock());
  mutex.unlock();
  EXPECT_FALSE(TrylockFromAnotherThread(mutex));
  mutex.unlock();
  EXPECT_TRUE(TrylockFromAnotherThread(mutex));
}

TEST(MutexAcrossThreads, TrylockAnswersFalseForAnAbandonedMutex) {
  Quillon::CMutex mutex;
  std::thread owner([&] { mutex.lock(); });  // ends without unlocking
  // The thread must have ended before the trylock, or the mutex would be merely held, not
  // abandoned.
  owner.join();
  EXPECT_FALSE(mutex.trylock());
  mutex.unlock();  // the abandoned wait still handed this thread the mutex
}

}  // namespace
