#include "handle_table.h"

#include <cstdint>
#include <mutex>
#include <unordered_map>

namespace win32 {

namespace {

struct HandleTable {
  std::mutex mutex;
  std::unordered_map<std::uintptr_t, std::shared_ptr<KernelObject>> objects;
  // Handle values are multiples of 4 and never reused, so a stale handle stays invalid.
  std::uintptr_t next = 4;
};

HandleTable& table() {
  static HandleTable instance;
  return instance;
}

}  // namespace

HANDLE openHandle(std::shared_ptr<KernelObject> object) {
  HandleTable& t = table();
  std::lock_guard<std::mutex> guard(t.mutex);
  std::uintptr_t value = t.next;
  t.next += 4;
  t.objects.emplace(value, std::move(object));
  return reinterpret_cast<HANDLE>(value);
}

std::shared_ptr<KernelObject> findHandle(HANDLE handle) {
  HandleTable& t = table();
  std::lock_guard<std::mutex> guard(t.mutex);
  auto found = t.objects.find(reinterpret_cast<std::uintptr_t>(handle));
  return found == t.objects.end() ? nullptr : found->second;
}

bool closeHandle(HANDLE handle) {
  std::shared_ptr<KernelObject> closing;
  HandleTable& t = table();
  {
    std::lock_guard<std::mutex> guard(t.mutex);
    auto found = t.objects.find(reinterpret_cast<std::uintptr_t>(handle));
    if (found == t.objects.end()) return false;
    closing = std::move(found->second);
    t.objects.erase(found);
  }
  return true;  // the object goes here, outside the table's lock, unless a waiter still holds it
}

std::size_t openHandleCount() {
  HandleTable& t = table();
  std::lock_guard<std::mutex> guard(t.mutex);
  return t.objects.size();
}

}  // namespace win32

extern "C" std::size_t Win32OpenHandleCount(void) {
  return win32::openHandleCount();
}

extern "C" BOOL WINAPI CloseHandle(HANDLE handle) {
  if (!win32::closeHandle(handle)) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  return TRUE;
}
