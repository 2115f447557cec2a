/*
 * Checks both locks from a single thread: repeated acquisition by the owner, what trylock answers,
 * and how many Win32 handles each lock keeps open. Each successful acquisition is matched by one
 * unlock.
 */
#include <gtest/gtest.h>

#include "locking/critical_section.h"
#include "locking/mutex.h"

namespace {

TEST(CriticalSection, TrylockIsFalseEvenWhenNoThreadHoldsIt) {
  Quillon::CCriticalSection section;
  Quillon::CSuperMutex& lock = section;
  EXPECT_FALSE(lock.trylock());
  lock.lock();
  EXPECT_FALSE(lock.trylock());
  lock.unlock();
}

TEST(CriticalSection, OwnerMayTakeItAgain) {
  Quillon::CCriticalSection section;
  Quillon::CSuperMutex& lock = section;
  lock.lock();
  lock.lock();
  lock.unlock();
  lock.unlock();
}

TEST(Mutex, TrylockAcquiresAFreeMutexAndAgainForItsOwner) {
  Quillon::CMutex mutex;
  Quillon::CSuperMutex& lock = mutex;
  ASSERT_TRUE(lock.trylock());
  EXPECT_TRUE(lock.trylock());
  // The third acquisition, after two successful trylocks, so three unlocks follow.
  lock.lock();
  lock.unlock();
  lock.unlock();
  lock.unlock();
}

TEST(Mutex, LeavesNoOpenHandleBehind) {
  const std::size_t before = Win32OpenHandleCount();
  {
    // The inner scope destroys the mutex before the last count, which shows that its destructor
    // closes the handle.
    Quillon::CMutex mutex;
    EXPECT_EQ(Win32OpenHandleCount(), before + 1);
    mutex.lock();
    mutex.unlock();
  }
  EXPECT_EQ(Win32OpenHandleCount(), before);
}

TEST(CriticalSection, HoldsNoKernelHandle) {
  const std::size_t before = Win32OpenHandleCount();
  {
    Quillon::CCriticalSection section;
    section.lock();
    section.unlock();
    // Counted while the section still exists and has been used.
    EXPECT_EQ(Win32OpenHandleCount(), before);
  }
  EXPECT_EQ(Win32OpenHandleCount(), before);
}

}  // namespace
