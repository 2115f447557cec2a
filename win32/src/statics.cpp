// The standard "Static" class: a line of text.
#include "control_painting.h"
#include "window_internals.h"

namespace win32 {

namespace {

UINT alignment(DWORD style) {
  // The low bits hold one type number, not separate flags, so they are masked and compared whole;
  // a type other than centre or right is drawn left.
  switch (style & SS_TYPEMASK) {
    case SS_CENTER:
      return DT_CENTER;
    case SS_RIGHT:
      return DT_RIGHT;
    default:
      return DT_LEFT;
  }
}

void paint(HWND handle, DWORD style) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(handle, &ps);
  RECT client;
  GetClientRect(handle, &client);
  drawControlTextIn(dc, handle, client, alignment(style) | DT_TOP);
  EndPaint(handle, &ps);
}

}  // namespace

LRESULT CALLBACK staticProcedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  WindowPtr window = findWindow(handle, "Static");
  if (!window) return 0;
  switch (message) {
    case WM_PAINT:
      paint(handle, window->style);
      return 0;
    case WM_NCHITTEST:
      // HTTRANSPARENT makes the simulator's deepestAt pass over the label, so a click reaches what
      // lies beneath it.
      return (window->style & SS_NOTIFY) != 0 ? HTCLIENT : HTTRANSPARENT;
    case WM_ENABLE:
      InvalidateRect(handle, nullptr, TRUE);
      return 0;
    case WM_SETTEXT:
      // Only marks the area for repainting; the break lets DefWindowProcA handle the text itself.
      InvalidateRect(handle, nullptr, TRUE);
      break;
    default:
      break;
  }
  return DefWindowProcA(handle, message, wParam, lParam);
}

}  // namespace win32
