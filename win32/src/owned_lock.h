// A recursive lock that knows its owning thread: what a Win32 mutex and a critical section are.
#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

#include <windows.h>

namespace win32 {

class OwnedLock {
 public:
  // True when the caller owns the lock on return; false when `milliseconds` ran out first.
  // INFINITE waits for ever; 0 only tries.
  bool acquire(DWORD milliseconds);
  // False, and nothing changes, when the caller does not own the lock.
  bool release();

 private:
  bool ownedByCaller() const { return depth_ > 0 && owner_ == std::this_thread::get_id(); }

  std::mutex mutex_;
  std::condition_variable freed_;
  std::thread::id owner_;
  unsigned depth_ = 0;
};

}  // namespace win32
