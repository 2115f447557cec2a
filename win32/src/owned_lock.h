// A recursive lock that knows its owning thread: what a Win32 mutex and a critical section are.
#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>

#include <windows.h>

namespace win32 {

class OwnedLock {
 public:
  enum class Acquired { no, yes, abandoned };

  // Whether the caller owns the lock on return (no: `milliseconds` ran out first), and whether
  // it took it over from an owner that was abandoned. INFINITE waits for ever; 0 only tries.
  // Taking a free lock and giving it back touch only the lock's own owner word; the mutex and
  // condition below serve threads that have to wait.
  Acquired acquire(DWORD milliseconds);
  // False, and nothing changes, when the caller does not own the lock.
  bool release();
  // How many times the caller holds the lock; only for its owner.
  unsigned depth() const { return depth_; }
  // Frees the lock if `threadId`, the calling thread, holds it: it is ending without releasing.
  void abandon(DWORD threadId);

 private:
  // Only the owner writes its own id here, so a thread that reads its id owns the lock.
  bool ownedByCaller() const {
    return owner_.load(std::memory_order_relaxed) == GetCurrentThreadId();
  }
  bool tryTake();
  Acquired taken();
  Acquired waitFor(DWORD milliseconds);
  void giveBack();

  // Owners are kernel thread ids, which are never reused, unlike std::thread::id; 0 is free.
  std::atomic<DWORD> owner_{0};
  unsigned depth_ = 0;  // the owner's alone
  std::atomic<bool> abandoned_{false};
  std::atomic<unsigned> waiters_{0};
  std::mutex waitMutex_;
  std::condition_variable freed_;
};

}  // namespace win32
