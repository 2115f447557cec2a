// Unnamed Win32 mutexes: kernel objects around an owned, recursive lock.
#include <memory>
#include <vector>

#include <windows.h>

#include "handle_table.h"
#include "owned_lock.h"

namespace {

// Instances must be owned by a shared_ptr: wait() calls shared_from_this() to put the mutex on its
// thread's list.
class MutexObject : public win32::KernelObject, public std::enable_shared_from_this<MutexObject> {
 public:
  DWORD wait(DWORD milliseconds) override;
  bool release() { return lock_.release(); }
  void abandon(DWORD threadId) { lock_.abandon(threadId); }

 private:
  win32::OwnedLock lock_;
};

// The mutexes a thread has taken: when it ends, those it still holds are abandoned, so the next
// waiter gets them (with WAIT_ABANDONED) instead of waiting for ever.
class HeldByThread {
 public:
  ~HeldByThread() {
    for (auto& held : mutexes_) {
      if (auto mutex = held.share.lock()) mutex->abandon(GetCurrentThreadId());
    }
  }
  // A thread that takes the same mutex again and again finds it by address and touches nothing
  // that other threads write; an address is that mutex's only while its share is alive.
  void add(MutexObject* mutex) {
    for (const Held& held : mutexes_) {
      if (held.mutex == mutex && !held.share.expired()) return;
    }
    std::erase_if(mutexes_, [](const Held& held) { return held.share.expired(); });
    mutexes_.push_back(Held{mutex, mutex->weak_from_this()});
  }

 private:
  struct Held {
    MutexObject* mutex;
    std::weak_ptr<MutexObject> share;
  };
  std::vector<Held> mutexes_;
};

thread_local HeldByThread heldByThread;

DWORD MutexObject::wait(DWORD milliseconds) {
  win32::OwnedLock::Acquired acquired = lock_.acquire(milliseconds);
  if (acquired == win32::OwnedLock::Acquired::no) return WAIT_TIMEOUT;
  if (lock_.depth() == 1) heldByThread.add(this);
  return acquired == win32::OwnedLock::Acquired::abandoned ? WAIT_ABANDONED : WAIT_OBJECT_0;
}

}  // namespace

extern "C" HANDLE WINAPI CreateMutexA(LPSECURITY_ATTRIBUTES, BOOL initialOwner, LPCSTR name) {
  if (name != nullptr) {
    SetLastError(ERROR_NOT_SUPPORTED);
    return nullptr;
  }
  auto mutex = std::make_shared<MutexObject>();
  // Going through wait() also records the mutex for this thread. Nobody else can hold it yet, so
  // this does not block.
  if (initialOwner) mutex->wait(INFINITE);
  SetLastError(ERROR_SUCCESS);
  return win32::openHandle(std::move(mutex));
}

extern "C" DWORD WINAPI WaitForSingleObject(HANDLE handle, DWORD milliseconds) {
  std::shared_ptr<win32::KernelObject> object = win32::findHandle(handle);
  if (object == nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    return WAIT_FAILED;
  }
  return object->wait(milliseconds);
}

extern "C" BOOL WINAPI ReleaseMutex(HANDLE handle) {
  std::shared_ptr<win32::KernelObject> object = win32::findHandle(handle);
  auto* mutex = dynamic_cast<MutexObject*>(object.get());
  if (mutex == nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  if (!mutex->release()) {
    SetLastError(ERROR_NOT_OWNER);
    return FALSE;
  }
  return TRUE;
}
