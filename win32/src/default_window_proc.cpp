// The default window procedure.
#include "window_internals.h"

namespace win32 {

// Fills the client area with the class brush; false when the class has none.
bool eraseWithClassBrush(HWND handle, HDC dc) {
  WindowPtr window = findWindow(handle, "DefWindowProcA");
  COLORREF colour;
  // classBrushColour sets colour only when it answers true, so colour must not be read before this
  // test has passed.
  if (!window || !classBrushColour(window->windowClass.hbrBackground, colour)) return false;
  RECT client{0, 0, clientWidth(*window), clientHeight(*window)};
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &client, brush);
  DeleteObject(brush);
  return true;
}

}  // namespace win32

extern "C" LRESULT WINAPI DefWindowProcA(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  win32::WindowPtr window = win32::findWindow(handle, "DefWindowProcA");
  // A handle without a window gets 0 for every message, WM_NCCREATE included.
  if (!window) return 0;
  switch (message) {
    case WM_NCCREATE:
      // Creation goes on only if this message is answered with TRUE; 0 would cancel the window.
      return TRUE;
    case WM_NCHITTEST:
      return HTCLIENT;
    case WM_SETTEXT:
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH:
      return win32::defaultTextMessage(*window, message, wParam, lParam);
    case WM_PAINT: {
      // The pair draws nothing but validates the update region; without it WM_PAINT would keep
      // coming back.
      PAINTSTRUCT paint;
      BeginPaint(handle, &paint);
      EndPaint(handle, &paint);
      return 0;
    }
    case WM_ERASEBKGND:
      // wParam carries the device context to fill. Answering 0 tells the sender that the
      // background is still not erased.
      return win32::eraseWithClassBrush(handle, reinterpret_cast<HDC>(wParam)) ? 1 : 0;
    case WM_CLOSE:
      DestroyWindow(handle);
      return 0;
    default:
      return 0;
  }
}

extern "C" LRESULT WINAPI CallWindowProcA(WNDPROC procedure, HWND window, UINT message,
                                          WPARAM wParam, LPARAM lParam) {
  return procedure != nullptr ? procedure(window, message, wParam, lParam) : 0;
}
