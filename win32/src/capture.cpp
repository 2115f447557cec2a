// Mouse capture: one window of the thread holds it at a time.
#include <algorithm>

#include "window_internals.h"

namespace win32 {

namespace {
thread_local HWND captureWindow = nullptr;
}

// Clears the capture without sending WM_CAPTURECHANGED, unlike ReleaseCapture.
void releaseCaptureWithin(const std::vector<HWND>& windows) {
  if (std::find(windows.begin(), windows.end(), captureWindow) != windows.end()) {
    captureWindow = nullptr;
  }
}

}  // namespace win32

extern "C" HWND WINAPI SetCapture(HWND handle) {
  if (!win32::findWindow(handle, "SetCapture")) return nullptr;
  HWND previous = win32::captureWindow;
  win32::captureWindow = handle;
  // The new holder is already stored, so a WM_CAPTURECHANGED handler that calls GetCapture sees
  // it. A window that takes the capture again gets no message.
  if (previous != nullptr && previous != handle) {
    SendMessageA(previous, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(handle));
  }
  return previous;
}

extern "C" BOOL WINAPI ReleaseCapture(void) {
  HWND previous = win32::captureWindow;
  // Cleared before the message goes out, so its handler already finds no holder.
  win32::captureWindow = nullptr;
  if (previous != nullptr) SendMessageA(previous, WM_CAPTURECHANGED, 0, 0);
  return TRUE;
}

extern "C" HWND WINAPI GetCapture(void) {
  return win32::captureWindow;
}
