#include "handle_table.h"

#include <atomic>
#include <cstdint>
#include <mutex>

#include "fault.h"

namespace win32 {

namespace {

// Handles index pages of slots that are made once and never move or go, so a lookup takes no
// lock of the process: only the slot's own share of its object. Handle values are multiples
// of 4 and never reused, so a stale handle finds an empty slot and stays invalid.
constexpr std::uintptr_t kSlotsPerPage = 1024;
constexpr std::uintptr_t kPages = 65536;

struct Page {
  std::atomic<std::shared_ptr<KernelObject>> slots[kSlotsPerPage];
};

struct HandleTable {
  std::mutex opening;  // orders handle values and page making; lookups never take it
  std::uintptr_t next = 0;
  std::atomic<Page*> pages[kPages] = {};
  std::atomic<std::size_t> open{0};
};

HandleTable& table() {
  static HandleTable instance;  // its pages live as long as the process
  return instance;
}

// The slot of a handle value; null for a value that was never handed out.
std::atomic<std::shared_ptr<KernelObject>>* slotOf(HANDLE handle) {
  const auto value = reinterpret_cast<std::uintptr_t>(handle);
  if (value == 0 || value % 4 != 0) return nullptr;
  const std::uintptr_t index = value / 4 - 1;
  if (index / kSlotsPerPage >= kPages) return nullptr;
  Page* page = table().pages[index / kSlotsPerPage].load(std::memory_order_acquire);
  return page == nullptr ? nullptr : &page->slots[index % kSlotsPerPage];
}

}  // namespace

HANDLE openHandle(std::shared_ptr<KernelObject> object) {
  HandleTable& t = table();
  std::lock_guard<std::mutex> guard(t.opening);
  const std::uintptr_t index = t.next;
  if (index / kSlotsPerPage >= kPages) fault("CreateMutexA", "the process has used every handle");
  std::atomic<Page*>& page = t.pages[index / kSlotsPerPage];
  if (page.load(std::memory_order_relaxed) == nullptr) {
    page.store(new Page, std::memory_order_release);
  }
  ++t.next;
  page.load(std::memory_order_relaxed)->slots[index % kSlotsPerPage].store(std::move(object));
  t.open.fetch_add(1, std::memory_order_relaxed);
  return reinterpret_cast<HANDLE>((index + 1) * 4);
}

std::shared_ptr<KernelObject> findHandle(HANDLE handle) {
  std::atomic<std::shared_ptr<KernelObject>>* slot = slotOf(handle);
  return slot == nullptr ? nullptr : slot->load();
}

bool closeHandle(HANDLE handle) {
  std::atomic<std::shared_ptr<KernelObject>>* slot = slotOf(handle);
  if (slot == nullptr) return false;
  // The object goes here unless a waiter still holds a share of it.
  if (slot->exchange(nullptr) == nullptr) return false;
  table().open.fetch_sub(1, std::memory_order_relaxed);
  return true;
}

std::size_t openHandleCount() {
  return table().open.load(std::memory_order_relaxed);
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
