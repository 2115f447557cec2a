// Pending updates and the paint cycle. The update is always the whole client area.
#include <cstring>

#include "device_context.h"
#include "window_internals.h"

namespace {

void invalidate(win32::Window& window, BOOL erase) {
  window.updatePending = true;
  // A call without erase does not cancel an erase that an earlier call asked for.
  if (erase) window.erasePending = true;
}

}  // namespace

extern "C" BOOL WINAPI InvalidateRect(HWND handle, const RECT*, BOOL erase) {
  // A null handle marks each window of the calling thread, with no lookup.
  if (handle == nullptr) {
    for (const win32::WindowPtr& window : win32::windowsOfThisThread()) invalidate(*window, erase);
    return TRUE;
  }
  win32::WindowPtr window = win32::findWindow(handle, "InvalidateRect");
  if (!window) return FALSE;
  invalidate(*window, erase);
  return TRUE;
}

// Drops the pending erase together with the update, so a later BeginPaint does not erase for a
// request already cancelled.
extern "C" BOOL WINAPI ValidateRect(HWND handle, const RECT*) {
  win32::WindowPtr window = win32::findWindow(handle, "ValidateRect");
  if (!window) return FALSE;
  window->updatePending = window->erasePending = false;
  return TRUE;
}

extern "C" BOOL WINAPI GetUpdateRect(HWND handle, LPRECT rect, BOOL) {
  win32::WindowPtr window = win32::findWindow(handle, "GetUpdateRect");
  if (!window) return FALSE;
  if (rect != nullptr) {
    *rect = window->updatePending
                ? RECT{0, 0, win32::clientWidth(*window), win32::clientHeight(*window)}
                : RECT{0, 0, 0, 0};
  }
  return window->updatePending ? TRUE : FALSE;
}

// Sends WM_PAINT directly instead of leaving it to the pump. A hidden window keeps its update
// pending and the call still succeeds.
extern "C" BOOL WINAPI UpdateWindow(HWND handle) {
  win32::WindowPtr window = win32::findWindow(handle, "UpdateWindow");
  if (!window) return FALSE;
  if (window->updatePending && win32::isShown(*window)) SendMessageA(handle, WM_PAINT, 0, 0);
  return TRUE;
}

// Validates at BeginPaint, as Win32 does, so that an update asked for while painting is kept.
extern "C" HDC WINAPI BeginPaint(HWND handle, LPPAINTSTRUCT paint) {
  win32::WindowPtr window = win32::findWindow(handle, "BeginPaint");
  if (!window || paint == nullptr) return nullptr;
  std::memset(paint, 0, sizeof *paint);
  HDC dc = win32::acquireDeviceContext(*window);
  // Read before the next line clears it. Both flags are cleared before WM_ERASEBKGND is sent, so
  // an InvalidateRect made by that handler stays pending as well.
  bool erase = window->erasePending;
  window->updatePending = window->erasePending = false;
  paint->hdc = dc;
  paint->rcPaint = RECT{0, 0, win32::clientWidth(*window), win32::clientHeight(*window)};
  if (erase) {
    // A zero result means the procedure did not erase, so fErase tells the painter that the
    // background is still to be drawn.
    paint->fErase = SendMessageA(handle, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0) == 0;
  }
  return dc;
}

// Works from paint->hdc alone, so the structure must still hold what BeginPaint stored; this is
// where that device context is given back.
extern "C" BOOL WINAPI EndPaint(HWND, const PAINTSTRUCT* paint) {
  if (paint == nullptr || !win32::findDeviceContext(paint->hdc, "EndPaint")) return FALSE;
  win32::giveBackDeviceContext(paint->hdc);
  return TRUE;
}
