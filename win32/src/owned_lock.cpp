/*
 * Keeps the owner, depth and abandoned flag under mutex_, which is held just while they are
 * examined or changed, while waiters sleep on freed_ until depth_ is 0.
 */
#include "owned_lock.h"

#include <chrono>

namespace win32 {

OwnedLock::Acquired OwnedLock::acquire(DWORD milliseconds) {
  std::unique_lock<std::mutex> guard(mutex_);
  if (ownedByCaller()) {
    ++depth_;
    return Acquired::yes;
  }
  auto isFree = [this] { return depth_ == 0; };
  if (milliseconds == INFINITE) {
    freed_.wait(guard, isFree);
  } else if (!freed_.wait_for(guard, std::chrono::milliseconds(milliseconds), isFree)) {
    return Acquired::no;
  }
  owner_ = GetCurrentThreadId();
  depth_ = 1;
  bool wasAbandoned = abandoned_;
  // Cleared on taking over, so one new owner alone hears of the abandonment.
  abandoned_ = false;
  return wasAbandoned ? Acquired::abandoned : Acquired::yes;
}

bool OwnedLock::release() {
  {
    std::lock_guard<std::mutex> guard(mutex_);
    if (!ownedByCaller()) return false;
    if (--depth_ > 0) return true;
    owner_ = 0;
  }
  // Notified once the guard is gone, so the woken thread does not block on mutex_.
  freed_.notify_one();
  return true;
}

void OwnedLock::abandon(DWORD threadId) {
  {
    std::lock_guard<std::mutex> guard(mutex_);
    if (depth_ == 0 || owner_ != threadId) return;
    depth_ = 0;
    owner_ = 0;
    abandoned_ = true;
  }
  freed_.notify_one();
}

}  // namespace win32
