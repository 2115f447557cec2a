// Vertical scroll bars: their state, and their geometry for drawing and for the simulator.
#include "scroll_bar_geometry.h"
#include "window_internals.h"

namespace win32 {

// The bar lies just right of the client area, so its left edge is the client width. Arrows and
// thumb are squares with the bar's width as their side.
Win32ScrollBarGeometry scrollBarGeometry(const Window& window) {
  int left = clientWidth(window);
  int height = clientHeight(window);
  int right = left + WIN32_SCROLLBAR_WIDTH;
  Win32ScrollBarGeometry g;
  g.bar = RECT{left, 0, right, height};
  g.upArrow = RECT{left, 0, right, WIN32_SCROLLBAR_WIDTH};
  g.downArrow = RECT{left, height - WIN32_SCROLLBAR_WIDTH, right, height};
  g.troughTop = WIN32_SCROLLBAR_WIDTH;
  g.troughBottom = height - WIN32_SCROLLBAR_WIDTH;
  // How far the thumb's top can move: the trough less the thumb's own length.
  int travel = g.troughBottom - g.troughTop - WIN32_SCROLLBAR_WIDTH;
  // Too short for a thumb, so it gets an empty rectangle. A travel of exactly 0 still shows one,
  // fixed at the trough's top.
  if (travel < 0) {
    g.thumb = RECT{left, g.troughTop, left, g.troughTop};
    return g;
  }
  const ScrollBarState& s = window.verticalBar;
  int span = s.maximum - s.minimum;
  // Multiplied as long long, since position times travel can pass the range of int. With travel
  // 100 and range 0 to 50, position 10 puts the thumb 10 * 100 / 50 = 20 pixels below the trough's
  // top.
  int top =
      g.troughTop +
      (span > 0 ? static_cast<int>(static_cast<long long>(s.position - s.minimum) * travel / span)
                : 0);
  g.thumb = RECT{left, top, right, top + WIN32_SCROLLBAR_WIDTH};
  return g;
}

int scrollPositionAtThumbTop(const Window& window, int thumbTop) {
  Win32ScrollBarGeometry g = scrollBarGeometry(window);
  const ScrollBarState& s = window.verticalBar;
  int travel = g.troughBottom - g.troughTop - WIN32_SCROLLBAR_WIDTH;
  int span = s.maximum - s.minimum;
  // Also keeps the division below from dividing by zero.
  if (travel <= 0 || span <= 0) return s.minimum;
  long long offset = thumbTop - g.troughTop;
  // The inverse of the thumb placement, rounded to the nearest position. With travel 100 and range
  // 0 to 50, offset 20 gives (2000 + 100) / 200 = 10, and offset 21, which is 10.5, gives 11.
  long long position = s.minimum + (2 * offset * span + travel) / (2LL * travel);
  if (offset < 0) position = s.minimum;
  if (position > s.maximum) position = s.maximum;
  return static_cast<int>(position);
}

}  // namespace win32

namespace {

bool isVertical(int bar) {
  if (bar == SB_VERT) return true;
  SetLastError(ERROR_INVALID_PARAMETER);
  return false;
}

int clampToRange(const win32::ScrollBarState& s, int position) {
  if (position < s.minimum) return s.minimum;
  if (position > s.maximum) return s.maximum;
  return position;
}

}  // namespace

extern "C" BOOL WINAPI ShowScrollBar(HWND handle, int bar, BOOL show) {
  win32::WindowPtr window = win32::findWindow(handle, "ShowScrollBar");
  // SB_BOTH is accepted here but acts on the vertical bar alone; it is tested first so that
  // isVertical does not set an error for it.
  if (!window || (bar != SB_BOTH && !isVertical(bar))) return FALSE;
  window->verticalBar.shown = show != FALSE;
  if (show) {
    window->style |= WS_VSCROLL;
  } else {
    window->style &= ~static_cast<DWORD>(WS_VSCROLL);
  }
  win32::refreshClientSize(window);
  return TRUE;
}

extern "C" BOOL WINAPI SetScrollRange(HWND handle, int bar, int minimum, int maximum, BOOL) {
  win32::WindowPtr window = win32::findWindow(handle, "SetScrollRange");
  if (!window || !isVertical(bar)) return FALSE;
  win32::ScrollBarState& s = window->verticalBar;
  // Ends given in reverse are swapped, so minimum <= maximum holds, as clampToRange needs.
  s.minimum = minimum < maximum ? minimum : maximum;
  s.maximum = minimum < maximum ? maximum : minimum;
  // A narrower range pulls the position in: 80 becomes 50 when the range shrinks to 0 to 50.
  s.position = clampToRange(s, s.position);
  return TRUE;
}

// Returns the position before the change. 0 is also the failure result, so it does not prove an
// error.
extern "C" int WINAPI SetScrollPos(HWND handle, int bar, int position, BOOL) {
  win32::WindowPtr window = win32::findWindow(handle, "SetScrollPos");
  if (!window || !isVertical(bar)) return 0;
  win32::ScrollBarState& s = window->verticalBar;
  int previous = s.position;
  s.position = clampToRange(s, position);
  return previous;
}

extern "C" int WINAPI GetScrollPos(HWND handle, int bar) {
  win32::WindowPtr window = win32::findWindow(handle, "GetScrollPos");
  if (!window || !isVertical(bar)) return 0;
  return window->verticalBar.position;
}

extern "C" BOOL WINAPI GetScrollRange(HWND handle, int bar, LPINT minimum, LPINT maximum) {
  win32::WindowPtr window = win32::findWindow(handle, "GetScrollRange");
  if (!window || !isVertical(bar)) return FALSE;
  if (minimum != nullptr) *minimum = window->verticalBar.minimum;
  if (maximum != nullptr) *maximum = window->verticalBar.maximum;
  return TRUE;
}

BOOL Win32GetScrollBarGeometry(HWND handle, Win32ScrollBarGeometry* geometry) {
  win32::WindowPtr window = win32::findWindow(handle, "Win32GetScrollBarGeometry");
  // A hidden bar has no geometry to report, and *geometry is then left untouched.
  if (!window || !window->verticalBar.shown || geometry == nullptr) return FALSE;
  *geometry = win32::scrollBarGeometry(*window);
  return TRUE;
}
