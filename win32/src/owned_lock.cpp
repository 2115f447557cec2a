#include "owned_lock.h"

#include <chrono>

namespace win32 {

bool OwnedLock::tryTake() {
  DWORD free = 0;
  return owner_.compare_exchange_strong(free, GetCurrentThreadId());
}

// The caller has just taken the lock.
OwnedLock::Acquired OwnedLock::taken() {
  depth_ = 1;
  // Told to one taker only; looked at first so that a plain take writes nothing more.
  const bool wasAbandoned = abandoned_.load() && abandoned_.exchange(false);
  return wasAbandoned ? Acquired::abandoned : Acquired::yes;
}

OwnedLock::Acquired OwnedLock::waitFor(DWORD milliseconds) {
  std::unique_lock<std::mutex> guard(waitMutex_);
  // Counted before the owner is looked at again, so a release after that look sees a waiter.
  waiters_.fetch_add(1);
  auto tookIt = [this] { return tryTake(); };
  bool took = true;
  if (milliseconds == INFINITE) {
    freed_.wait(guard, tookIt);
  } else {
    took = freed_.wait_for(guard, std::chrono::milliseconds(milliseconds), tookIt);
  }
  waiters_.fetch_sub(1);
  return took ? taken() : Acquired::no;
}

OwnedLock::Acquired OwnedLock::acquire(DWORD milliseconds) {
  if (ownedByCaller()) {
    ++depth_;
    return Acquired::yes;
  }
  if (tryTake()) return taken();
  if (milliseconds == 0) return Acquired::no;
  return waitFor(milliseconds);
}

void OwnedLock::giveBack() {
  owner_.store(0);
  if (waiters_.load() == 0) return;
  // Taken so that a waiter between its look and its sleep has gone to sleep first. Every
  // waiter wakes: one whose time ran out may not pass the turn on.
  { std::lock_guard<std::mutex> guard(waitMutex_); }
  freed_.notify_all();
}

bool OwnedLock::release() {
  if (!ownedByCaller()) return false;
  if (--depth_ == 0) giveBack();
  return true;
}

void OwnedLock::abandon(DWORD threadId) {
  if (threadId != GetCurrentThreadId() || !ownedByCaller()) return;
  depth_ = 0;
  abandoned_.store(true);
  giveBack();
}

}  // namespace win32
