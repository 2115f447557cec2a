// A recursive lock that knows its owning thread: what a Win32 mutex and a critical section are.
#pragma once

#include <condition_variable>
#include <mutex>

#include <windows.h>

namespace win32 {

class OwnedLock {
 public:
  enum class Acquired { no, yes, abandoned };

  // Whether the caller owns the lock on return (no: `milliseconds` ran out first), and whether
  // it took it over from an owner that was abandoned. INFINITE waits for ever; 0 only tries.
  Acquired acquire(DWORD milliseconds);
  // False, and nothing changes, when the caller does not own the lock.
  bool release();
  // Frees the lock if `threadId` holds it: that thread has ended without releasing it.
  void abandon(DWORD threadId);

 private:
  // Owners are kernel thread ids, which are never reused, unlike std::thread::id.
  bool ownedByCaller() const { return depth_ > 0 && owner_ == GetCurrentThreadId(); }

  std::mutex mutex_;
  std::condition_variable freed_;
  DWORD owner_ = 0;
  unsigned depth_ = 0;
  bool abandoned_ = false;
};

}  // namespace win32
