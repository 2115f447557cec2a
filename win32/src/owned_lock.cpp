#include "owned_lock.h"

#include <chrono>

namespace win32 {

bool OwnedLock::acquire(DWORD milliseconds) {
  std::unique_lock<std::mutex> guard(mutex_);
  if (ownedByCaller()) {
    ++depth_;
    return true;
  }
  auto isFree = [this] { return depth_ == 0; };
  if (milliseconds == INFINITE) {
    freed_.wait(guard, isFree);
  } else if (!freed_.wait_for(guard, std::chrono::milliseconds(milliseconds), isFree)) {
    return false;
  }
  owner_ = std::this_thread::get_id();
  depth_ = 1;
  return true;
}

bool OwnedLock::release() {
  {
    std::lock_guard<std::mutex> guard(mutex_);
    if (!ownedByCaller()) return false;
    if (--depth_ > 0) return true;
    owner_ = std::thread::id();
  }
  freed_.notify_one();
  return true;
}

}  // namespace win32
