// Where windows are, how they nest, whether they are shown and enabled.
#include "window_internals.h"

using win32::WindowPtr;

extern "C" HWND WINAPI GetParent(HWND handle) {
  WindowPtr window = win32::findWindow(handle, "GetParent");
  return window ? window->parent : nullptr;
}

extern "C" BOOL WINAPI IsChild(HWND parent, HWND handle) {
  WindowPtr window = win32::findWindow(handle, "IsChild");
  // Climbs from handle through its parents, starting at the parent, so a window is not its own
  // child and a grandchild counts.
  while (window && window->parent != nullptr) {
    if (window->parent == parent) return TRUE;
    window = win32::findWindowQuietly(window->parent, "IsChild");
  }
  return FALSE;
}

extern "C" HWND WINAPI GetDlgItem(HWND dialog, int id) {
  WindowPtr window = win32::findWindow(dialog, "GetDlgItem");
  if (!window) return nullptr;
  // Direct children only, in creation order, so the first of two with the same id wins.
  for (HWND child : window->children) {
    WindowPtr c = win32::findWindowQuietly(child, "GetDlgItem");
    if (c && c->id == id) return child;
  }
  SetLastError(ERROR_CONTROL_ID_NOT_FOUND);
  return nullptr;
}

extern "C" int WINAPI GetDlgCtrlID(HWND handle) {
  WindowPtr window = win32::findWindow(handle, "GetDlgCtrlID");
  return window ? window->id : 0;
}

extern "C" BOOL WINAPI GetClientRect(HWND handle, LPRECT rect) {
  WindowPtr window = win32::findWindow(handle, "GetClientRect");
  if (!window || rect == nullptr) return FALSE;
  *rect = RECT{0, 0, win32::clientWidth(*window), win32::clientHeight(*window)};
  return TRUE;
}

extern "C" BOOL WINAPI GetWindowRect(HWND handle, LPRECT rect) {
  WindowPtr window = win32::findWindow(handle, "GetWindowRect");
  if (!window || rect == nullptr) return FALSE;
  // Works back from the client origin, which lies inside the border: a window without a parent at
  // (100, 50) with a border of 1 has its client origin at (101, 51), and subtracting 1 gives the
  // corner again.
  POINT origin = win32::clientOrigin(*window);
  int border = win32::borderWidth(*window);
  int width = window->rect.right - window->rect.left;
  int height = window->rect.bottom - window->rect.top;
  *rect = RECT{origin.x - border, origin.y - border, origin.x - border + width,
               origin.y - border + height};
  return TRUE;
}

extern "C" BOOL WINAPI ClientToScreen(HWND handle, LPPOINT point) {
  WindowPtr window = win32::findWindow(handle, "ClientToScreen");
  if (!window || point == nullptr) return FALSE;
  POINT origin = win32::clientOrigin(*window);
  point->x += origin.x;
  point->y += origin.y;
  return TRUE;
}

extern "C" BOOL WINAPI ScreenToClient(HWND handle, LPPOINT point) {
  WindowPtr window = win32::findWindow(handle, "ScreenToClient");
  if (!window || point == nullptr) return FALSE;
  POINT origin = win32::clientOrigin(*window);
  point->x -= origin.x;
  point->y -= origin.y;
  return TRUE;
}

extern "C" BOOL WINAPI MoveWindow(HWND handle, int x, int y, int width, int height, BOOL repaint) {
  WindowPtr window = win32::findWindow(handle, "MoveWindow");
  if (!window) return FALSE;
  // A negative width or height is stored as 0, so the rectangle is empty rather than inverted.
  window->rect = RECT{x, y, x + (width > 0 ? width : 0), y + (height > 0 ? height : 0)};
  if (repaint) window->updatePending = window->erasePending = true;
  // After rect is set, as the new client size is computed from it. A changed size invalidates and
  // sends WM_SIZE even when repaint is false.
  win32::refreshClientSize(window);
  return TRUE;
}

extern "C" BOOL WINAPI ShowWindow(HWND handle, int command) {
  WindowPtr window = win32::findWindow(handle, "ShowWindow");
  if (!window) return FALSE;
  bool wasVisible = (window->style & WS_VISIBLE) != 0;
  bool show = command != SW_HIDE;
  // No change means no message and no repaint; the result tells the earlier visibility, not
  // success.
  if (show == wasVisible) return wasVisible ? TRUE : FALSE;
  // Sent before the style changes, so a handler still finds the old WS_VISIBLE bit.
  SendMessageA(handle, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
  if (show) {
    window->style |= WS_VISIBLE;
    window->updatePending = window->erasePending = true;
  } else {
    window->style &= ~static_cast<DWORD>(WS_VISIBLE);
  }
  return wasVisible ? TRUE : FALSE;
}

extern "C" BOOL WINAPI IsWindowVisible(HWND handle) {
  WindowPtr window = win32::findWindow(handle, "IsWindowVisible");
  // Needs WS_VISIBLE on the window and its parents, so a shown child of a hidden window is not
  // visible.
  return window && win32::isShown(*window) ? TRUE : FALSE;
}

extern "C" BOOL WINAPI EnableWindow(HWND handle, BOOL enable) {
  WindowPtr window = win32::findWindow(handle, "EnableWindow");
  if (!window) return FALSE;
  bool wasDisabled = (window->style & WS_DISABLED) != 0;
  // The negation turns a non-zero enable into false, so this holds when the state is already as
  // asked: disabling a disabled window compares true with true and returns TRUE without WM_ENABLE.
  if (wasDisabled == !enable) return wasDisabled ? TRUE : FALSE;
  if (enable) {
    window->style &= ~static_cast<DWORD>(WS_DISABLED);
  } else {
    window->style |= WS_DISABLED;
    // Otherwise a disabled window would keep the mouse through its capture.
    if (GetCapture() == handle) ReleaseCapture();
  }
  SendMessageA(handle, WM_ENABLE, enable ? TRUE : FALSE, 0);
  return wasDisabled ? TRUE : FALSE;
}

extern "C" BOOL WINAPI IsWindowEnabled(HWND handle) {
  WindowPtr window = win32::findWindow(handle, "IsWindowEnabled");
  // Looks at the window's own style only; a disabled parent does not count.
  return window && (window->style & WS_DISABLED) == 0 ? TRUE : FALSE;
}

extern "C" HWND WINAPI ChildWindowFromPoint(HWND parent, POINT point) {
  WindowPtr window = win32::findWindow(parent, "ChildWindowFromPoint");
  if (!window) return nullptr;
  auto inside = [&](const RECT& r) {
    return point.x >= r.left && point.x < r.right && point.y >= r.top && point.y < r.bottom;
  };
  if (!inside(RECT{0, 0, win32::clientWidth(*window), win32::clientHeight(*window)})) {
    return nullptr;
  }
  for (HWND child : window->children) {
    WindowPtr c = win32::findWindowQuietly(child, "ChildWindowFromPoint");
    // Hidden and disabled children match too, and the search does not go below direct children;
    // the first match is the one on top.
    if (c && inside(c->rect)) return child;
  }
  return parent;
}
