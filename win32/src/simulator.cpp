// The input simulator: mouse, wheel and keys as a user gives them.
#include "key_state.h"
#include "scroll_bar_geometry.h"
#include "window_internals.h"

namespace {

// Input state shared by the simulated actions: left and right repeat the buttons' key state so
// that heldFlags can build the MK_ bits, and cursor is in screen pixels.
struct Simulator {
  std::function<void()> hook;
  POINT cursor{0, 0};
  bool left = false;
  bool right = false;
};

Simulator& simulator() {
  static Simulator instance;
  return instance;
}

void startAction() {
  if (simulator().hook) simulator().hook();
}

WPARAM heldFlags() {
  const Simulator& s = simulator();
  WPARAM flags = 0;
  if (s.left) flags |= MK_LBUTTON;
  if (s.right) flags |= MK_RBUTTON;
  if (win32::isKeyDown(VK_SHIFT)) flags |= MK_SHIFT;
  if (win32::isKeyDown(VK_CONTROL)) flags |= MK_CONTROL;
  return flags;
}

bool contains(const RECT& r, POINT p) {
  // Right and bottom are exclusive: a rectangle from 0 to 10 holds 9 but not 10.
  return p.x >= r.left && p.y >= r.top && p.x < r.right && p.y < r.bottom;
}

// The deepest visible child of window under the screen point that takes the mouse.
HWND deepestAt(const win32::WindowPtr& window, POINT screen) {
  POINT origin = win32::clientOrigin(*window);
  RECT client{origin.x, origin.y, origin.x + win32::clientWidth(*window),
              origin.y + win32::clientHeight(*window)};
  // A point on the window's border or scroll bar is outside the client area, so the window itself
  // takes it and no child is asked.
  if (!contains(client, screen)) return window->handle;
  // A copy, since the hit test below runs window procedures that may create or destroy children.
  std::vector<HWND> children = window->children;
  for (HWND h : children) {
    win32::WindowPtr child = win32::findWindowQuietly(h, "Win32 simulator");
    if (!child || (child->style & WS_VISIBLE) == 0) continue;
    RECT area{origin.x + child->rect.left, origin.y + child->rect.top, origin.x + child->rect.right,
              origin.y + child->rect.bottom};
    if (!contains(area, screen)) continue;
    // A transparent child, such as a static without SS_NOTIFY, lets the point fall to a sibling
    // beneath it or, if none takes it, to window.
    if (SendMessageA(h, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y)) == HTTRANSPARENT) {
      continue;
    }
    return deepestAt(child, screen);
  }
  return window->handle;
}

HWND windowUnder(HWND named, POINT screen) {
  win32::WindowPtr window = win32::findWindow(named, "Win32 simulator");
  return window ? deepestAt(window, screen) : nullptr;
}

// Sends one mouse message to whoever gets it at (x, y) of the named window; then pumps.
void mouseMessage(HWND named, int x, int y, UINT message, int wheelDelta = 0) {
  POINT screen{x, y};
  if (!ClientToScreen(named, &screen)) return;
  // Set before the send, so a handler that calls GetCursorPos sees the new place.
  simulator().cursor = screen;
  // A window holding the capture gets the message wherever the point lies; the wheel ignores the
  // capture and goes to the window under the point.
  HWND target = message != WM_MOUSEWHEEL && GetCapture() != nullptr ? GetCapture()
                                                                    : windowUnder(named, screen);
  if (target != nullptr && IsWindowEnabled(target)) {
    POINT client = screen;
    ScreenToClient(target, &client);
    // The WORD cast keeps a negative delta in 16 bits: -120 becomes 0xFF88 in the high word, and
    // the held flags in the low word stay untouched.
    WPARAM wParam = heldFlags() | (static_cast<WPARAM>(static_cast<WORD>(wheelDelta)) << 16);
    SendMessageA(target, message, wParam, MAKELPARAM(client.x, client.y));
  }
  Win32PumpMessages();
}

void setButton(Win32MouseButton button, bool down) {
  if (button == Win32LeftButton) {
    simulator().left = down;
    win32::setKeyDown(VK_LBUTTON, down);
  } else {
    simulator().right = down;
    win32::setKeyDown(VK_RBUTTON, down);
  }
}

void press(HWND window, int x, int y, Win32MouseButton button) {
  // State first, so the down message already carries its own button flag; release clears it first,
  // so the up message lacks it.
  setButton(button, true);
  mouseMessage(window, x, y, button == Win32LeftButton ? WM_LBUTTONDOWN : WM_RBUTTONDOWN);
}

void release(HWND window, int x, int y, Win32MouseButton button) {
  setButton(button, false);
  mouseMessage(window, x, y, button == Win32LeftButton ? WM_LBUTTONUP : WM_RBUTTONUP);
}

// Bit i of a hold mask stands for entry i, so mask 5 (bits 0 and 2) holds VK_LSHIFT and
// VK_LCONTROL.
const int heldKeys[] = {VK_LSHIFT, VK_RSHIFT, VK_LCONTROL, VK_RCONTROL};

void holdKeys(unsigned hold, bool down) {
  for (int i = 0; i < 4; ++i) {
    if ((hold & (1u << i)) != 0) win32::setKeyDown(heldKeys[i], down);
  }
}

void key(int vk, HWND target, bool down) {
  win32::setKeyDown(vk, down);
  if (target != nullptr) {
    // The low word is a repeat count of 1; on release bits 30 and 31 are set too, for a key that
    // was down and is going up.
    SendMessageA(target, down ? WM_KEYDOWN : WM_KEYUP, static_cast<WPARAM>(vk),
                 down ? 1 : static_cast<LPARAM>(0xC0000001u));
  }
  Win32PumpMessages();
}

void scrollMessage(HWND window, int code, int position) {
  SendMessageA(window, WM_VSCROLL, MAKEWPARAM(code, position), 0);
  Win32PumpMessages();
}

}  // namespace

void win32::runActionHook() {
  startAction();
}

void Win32SetActionHook(std::function<void()> hook) {
  simulator().hook = std::move(hook);
}

void Win32MouseDown(HWND window, int x, int y, Win32MouseButton button) {
  startAction();
  press(window, x, y, button);
}

void Win32MouseMove(HWND window, int x, int y) {
  startAction();
  mouseMessage(window, x, y, WM_MOUSEMOVE);
}

void Win32MouseUp(HWND window, int x, int y, Win32MouseButton button) {
  startAction();
  release(window, x, y, button);
}

void Win32Click(HWND window, int x, int y, Win32MouseButton button, unsigned hold) {
  // Uses press and release, not the public calls, so the hook runs once for the whole click.
  startAction();
  holdKeys(hold, true);
  press(window, x, y, button);
  release(window, x, y, button);
  holdKeys(hold, false);
}

void Win32Drag(HWND window, int x0, int y0, int x1, int y1, int steps, Win32MouseButton button,
               unsigned hold) {
  startAction();
  holdKeys(hold, true);
  press(window, x0, y0, button);
  for (int i = 1; i <= steps; ++i) {
    // Each point is computed from the start, so rounding does not add up and the last step lands
    // on (x1, y1): from 0 to 10 in 3 steps gives 3, 6 and 10.
    mouseMessage(window, x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps, WM_MOUSEMOVE);
  }
  release(window, x1, y1, button);
  holdKeys(hold, false);
}

void Win32MouseWheel(HWND window, int x, int y, int delta, unsigned hold) {
  startAction();
  holdKeys(hold, true);
  mouseMessage(window, x, y, WM_MOUSEWHEEL, delta);
  holdKeys(hold, false);
}

POINT Win32CursorPosition(void) {
  return simulator().cursor;
}

extern "C" BOOL WINAPI GetCursorPos(LPPOINT point) {
  if (point == nullptr) return FALSE;
  *point = simulator().cursor;
  return TRUE;
}

void Win32KeyDown(int vk, HWND target) {
  startAction();
  key(vk, target, true);
}

void Win32KeyUp(int vk, HWND target) {
  startAction();
  key(vk, target, false);
}

void Win32TypeText(HWND window, const char* text) {
  startAction();
  for (const char* c = text; c != nullptr && *c != '\0'; ++c) {
    SendMessageA(window, WM_CHAR, static_cast<unsigned char>(*c), 1);
    Win32PumpMessages();
  }
  key(VK_RETURN, window, true);
  key(VK_RETURN, window, false);
}

void Win32ResetInput(void) {
  win32::releaseAllKeys();
  simulator().left = simulator().right = false;
}

void Win32ClickScrollBar(HWND window, Win32ScrollBarPart part) {
  startAction();
  if (!IsWindowEnabled(window)) return;
  // Indexed by part, so the order must match the Win32ScrollBarPart values.
  static const int codes[] = {SB_LINEUP, SB_LINEDOWN, SB_PAGEUP, SB_PAGEDOWN, SB_THUMBPOSITION};
  int position = part == Win32ScrollThumb ? GetScrollPos(window, SB_VERT) : 0;
  scrollMessage(window, codes[part], position);
  scrollMessage(window, SB_ENDSCROLL, 0);
}

void Win32DragScrollThumb(HWND window, int dy, int steps) {
  startAction();
  win32::WindowPtr w = win32::findWindow(window, "Win32DragScrollThumb");
  if (!w || !w->verticalBar.shown || !IsWindowEnabled(window)) return;
  // Taken once before the moves, so each step is measured from the grab point even when the
  // handler moves the thumb: dy 30 in 3 steps asks for tops 10, 20 and 30 pixels lower.
  int grabbedTop = win32::scrollBarGeometry(*w).thumb.top;
  int position = w->verticalBar.position;
  for (int i = 1; i <= steps; ++i) {
    position = win32::scrollPositionAtThumbTop(*w, grabbedTop + dy * i / steps);
    scrollMessage(window, SB_THUMBTRACK, position);
  }
  scrollMessage(window, SB_THUMBPOSITION, position);
  scrollMessage(window, SB_ENDSCROLL, 0);
}
