// Sent and posted messages, and the pump that delivers posts and paints.
#include <algorithm>
#include <cstdio>
#include <deque>
#include <string>

#include "fault.h"
#include "window_internals.h"

namespace win32 {

namespace {

// A post goes into the calling thread's queue, so it is delivered only by a pump on that same
// thread.
thread_local std::deque<MSG> queue;

[[noreturn]] void storm(const MSG& last) {
  char what[160];
  std::snprintf(what, sizeof what,
                "more than %d deliveries in one call (a message storm); the last was message "
                "0x%04X to window %p",
                WIN32_PUMP_DELIVERY_LIMIT, last.message, static_cast<void*>(last.hwnd));
  fault("Win32PumpMessages", what);
}

// Sends WM_PAINT to the first visible window with a pending update, in creation order (parents
// first). False when none is left.
bool paintOne(MSG& delivered) {
  for (const WindowPtr& window : windowsOfThisThread()) {
    // The pending flag is not cleared here. A window whose procedure leaves it set is picked again
    // on the next turn, until the pump reaches its delivery limit.
    if (window->destroying || !window->updatePending || !isShown(*window)) continue;
    // Filled in before the send, so that storm can name the window whatever the procedure does to
    // it.
    delivered = MSG{window->handle, WM_PAINT, 0, 0, 0, {}};
    SendMessageA(window->handle, WM_PAINT, 0, 0);
    return true;
  }
  return false;
}

}  // namespace

void dropMessagesFor(const std::vector<HWND>& windows) {
  std::erase_if(queue, [&](const MSG& m) {
    return std::find(windows.begin(), windows.end(), m.hwnd) != windows.end();
  });
}

}  // namespace win32

// Runs the window procedure at once on the caller's stack, ahead of anything still queued.
extern "C" LRESULT WINAPI SendMessageA(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  win32::WindowPtr window = win32::findWindow(handle, "SendMessageA");
  if (!window) return 0;
  return window->procedure(handle, message, wParam, lParam);
}

extern "C" BOOL WINAPI SendNotifyMessageA(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!win32::findWindow(handle, "SendNotifyMessageA")) return FALSE;
  SendMessageA(handle, message, wParam, lParam);
  return TRUE;
}

extern "C" BOOL WINAPI PostMessageA(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!win32::findWindow(handle, "PostMessageA")) return FALSE;
  win32::queue.push_back(MSG{handle, message, wParam, lParam, 0, {}});
  return TRUE;
}

extern "C" LRESULT WINAPI SendDlgItemMessageA(HWND dialog, int id, UINT message, WPARAM wParam,
                                              LPARAM lParam) {
  HWND item = GetDlgItem(dialog, id);
  return item != nullptr ? SendMessageA(item, message, wParam, lParam) : 0;
}

// Posts go before paints: paintOne is asked only when the queue is empty, so a post made while
// painting is delivered before the next paint. Returns once both have run out.
int Win32PumpMessages(void) {
  int deliveries = 0;
  MSG last{};
  for (;;) {
    if (!win32::queue.empty()) {
      // Copied and popped before the send, because the procedure may post, drop messages or pump
      // again and so change the queue.
      last = win32::queue.front();
      win32::queue.pop_front();
      if (win32::findWindowQuietly(last.hwnd, "Win32PumpMessages")) {
        SendMessageA(last.hwnd, last.message, last.wParam, last.lParam);
      }
    } else if (!win32::paintOne(last)) {
      return deliveries;
    }
    // Posts whose window is gone count too. Exactly the limit is still allowed; one more ends in
    // storm.
    if (++deliveries > WIN32_PUMP_DELIVERY_LIMIT) win32::storm(last);
  }
}

std::size_t Win32PendingMessageCount(void) {
  return win32::queue.size();
}
