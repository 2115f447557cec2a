/*
 * Keeps the live windows of the process in one mutex-guarded map and computes their borders,
 * client areas and screen positions from the stored rectangles. addWindow gives a window its
 * handle and enters it, the find calls return shared pointers to it, and removeWindow drops the
 * table's own reference. The lock covers the map and the next handle, not the fields of a window;
 * those rely on the thread check in findWindowQuietly. The mutex is not recursive, so no function
 * here holds it while sending a message or looking up another window.
 */
#include "window_table.h"

#include <map>
#include <mutex>

#include "fault.h"

namespace win32 {

namespace {

struct WindowTable {
  std::mutex mutex;
  std::map<std::uintptr_t, WindowPtr> windows;  // by handle value, so in creation order
  std::uintptr_t next = 0x10000;
};

WindowTable& table() {
  static WindowTable instance;
  return instance;
}

WindowPtr lookup(HWND handle) {
  WindowTable& t = table();
  std::lock_guard<std::mutex> guard(t.mutex);
  auto found = t.windows.find(reinterpret_cast<std::uintptr_t>(handle));
  // The pointer is copied under the lock, so the window outlives a removal that happens while the
  // caller uses it.
  return found == t.windows.end() ? nullptr : found->second;
}

}  // namespace

WindowPtr findWindowQuietly(HWND handle, const char* call) {
  WindowPtr window = lookup(handle);
  if (window && window->thread != GetCurrentThreadId()) {
    fault(call, "the window belongs to another thread");
  }
  return window;
}

WindowPtr findWindow(HWND handle, const char* call) {
  WindowPtr window = findWindowQuietly(handle, call);
  if (!window) SetLastError(ERROR_INVALID_WINDOW_HANDLE);
  return window;
}

HWND addWindow(const WindowPtr& window) {
  WindowTable& t = table();
  std::lock_guard<std::mutex> guard(t.mutex);
  std::uintptr_t value = t.next;
  t.next += 0x10;
  window->handle = reinterpret_cast<HWND>(value);
  t.windows[value] = window;
  return window->handle;
}

void removeWindow(HWND handle) {
  WindowTable& t = table();
  std::lock_guard<std::mutex> guard(t.mutex);
  t.windows.erase(reinterpret_cast<std::uintptr_t>(handle));
}

std::vector<WindowPtr> windowsOfThisThread() {
  DWORD thread = GetCurrentThreadId();
  WindowTable& t = table();
  std::lock_guard<std::mutex> guard(t.mutex);
  std::vector<WindowPtr> mine;
  for (const auto& entry : t.windows) {
    if (entry.second->thread == thread) mine.push_back(entry.second);
  }
  return mine;
}

std::size_t liveWindowCount() {
  WindowTable& t = table();
  std::lock_guard<std::mutex> guard(t.mutex);
  return t.windows.size();
}

bool anyWindowOfClass(const std::string& className) {
  WindowTable& t = table();
  std::lock_guard<std::mutex> guard(t.mutex);
  for (const auto& entry : t.windows) {
    if (entry.second->className == className) return true;
  }
  return false;
}

int borderWidth(const Window& window) {
  return (window.style & WS_BORDER) != 0 ? 1 : 0;
}

int clientWidth(const Window& window) {
  int width = window.rect.right - window.rect.left - 2 * borderWidth(window);
  if (window.verticalBar.shown) width -= WIN32_SCROLLBAR_WIDTH;
  return width > 0 ? width : 0;
}

int clientHeight(const Window& window) {
  int height = window.rect.bottom - window.rect.top - 2 * borderWidth(window);
  return height > 0 ? height : 0;
}

bool isShown(const Window& window) {
  const Window* current = &window;
  // Keeps the parent alive while current points at it.
  WindowPtr holder;
  while (current != nullptr) {
    if ((current->style & WS_VISIBLE) == 0) return false;
    if (current->parent == nullptr) return true;
    holder = lookup(current->parent);
    current = holder.get();
  }
  return true;
}

POINT clientOrigin(const Window& window) {
  // A child at (10, 20) without a border, in a top-level parent at (100, 50) with one, has its
  // origin at 10 + 100 + 1 = 111 and 20 + 50 + 1 = 71.
  POINT origin{window.rect.left + borderWidth(window), window.rect.top + borderWidth(window)};
  WindowPtr parent = lookup(window.parent);
  while (parent) {
    origin.x += parent->rect.left + borderWidth(*parent);
    origin.y += parent->rect.top + borderWidth(*parent);
    parent = lookup(parent->parent);
  }
  return origin;
}

void refreshClientSize(const WindowPtr& window) {
  int width = clientWidth(*window);
  int height = clientHeight(*window);
  // The same size keeps the image and the text log, so a plain move sends no WM_SIZE.
  if (width == window->image.width && height == window->image.height) return;
  window->image.reset(width, height, WIN32_DIALOG_BACKGROUND);
  window->textLog.clear();
  window->updatePending = true;
  window->erasePending = true;
  // Sent last, so a handler that draws does so into the new image.
  SendMessageA(window->handle, WM_SIZE, 0, MAKELPARAM(width, height));
}

}  // namespace win32
