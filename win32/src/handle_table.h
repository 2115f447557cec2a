// Kernel objects reached through HANDLE values. A handle is a key into the table, never a
// pointer, so a closed or made-up handle is reported instead of followed.
#pragma once

#include <memory>

#include <windows.h>

namespace win32 {

class KernelObject {
 public:
  virtual ~KernelObject() = default;
  // WaitForSingleObject on this object: WAIT_OBJECT_0 or WAIT_TIMEOUT.
  virtual DWORD wait(DWORD milliseconds) = 0;
};

HANDLE openHandle(std::shared_ptr<KernelObject> object);
// The object behind an open handle; null for any other value. The caller's share keeps the
// object alive even if the handle is closed meanwhile. Takes no lock of the process, so waits
// and releases on different mutexes never meet.
std::shared_ptr<KernelObject> findHandle(HANDLE handle);
bool closeHandle(HANDLE handle);
std::size_t openHandleCount();

}  // namespace win32
