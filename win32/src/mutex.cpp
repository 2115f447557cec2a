// Unnamed Win32 mutexes: kernel objects around an owned, recursive lock.
#include <memory>

#include <windows.h>

#include "handle_table.h"
#include "owned_lock.h"

namespace {

class MutexObject : public win32::KernelObject {
 public:
  DWORD wait(DWORD milliseconds) override {
    return lock_.acquire(milliseconds) ? WAIT_OBJECT_0 : WAIT_TIMEOUT;
  }
  bool release() { return lock_.release(); }

 private:
  win32::OwnedLock lock_;
};

}  // namespace

extern "C" HANDLE WINAPI CreateMutexA(LPSECURITY_ATTRIBUTES, BOOL initialOwner, LPCSTR name) {
  if (name != nullptr) {
    SetLastError(ERROR_NOT_SUPPORTED);
    return nullptr;
  }
  auto mutex = std::make_shared<MutexObject>();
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
  auto mutex = std::dynamic_pointer_cast<MutexObject>(win32::findHandle(handle));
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
