// The input simulator (our own API, for tests and minihost): drives windows as a user does.
//
// Points are in the client pixels of the window named, which need not be the one that gets the
// message: the target is the capture window when there is one (in its own client coordinates,
// possibly negative), otherwise the deepest visible child under the point whose WM_NCHITTEST does
// not answer HTTRANSPARENT (the window named itself when no child is hit). A disabled target gets
// no mouse message: the message is dropped.
//
// Mouse messages carry MK_LBUTTON, MK_RBUTTON, MK_SHIFT and MK_CONTROL for what is held in
// wParam, and the client coordinates as signed 16-bit values in lParam. WM_MOUSEWHEEL carries
// the signed delta in the high word of wParam; there is no focus here, so it goes to the window
// under the point with that window's client coordinates in lParam (Win32 sends it to the focus
// window in screen coordinates).
//
// Every action first runs the action hook, then acts, then pumps (Win32PumpMessages).
#pragma once

#include <functional>

enum Win32MouseButton { Win32LeftButton, Win32RightButton };

// Keys held around an action: pressed (in this order) before it and released after it.
enum : unsigned {
  Win32HoldNothing = 0,
  Win32HoldLeftShift = 1u << 0,
  Win32HoldRightShift = 1u << 1,
  Win32HoldLeftControl = 1u << 2,
  Win32HoldRightControl = 1u << 3,
};

// The parts of a vertical scroll bar.
enum Win32ScrollBarPart {
  Win32ScrollUpArrow,    // SB_LINEUP
  Win32ScrollDownArrow,  // SB_LINEDOWN
  Win32ScrollPageUp,     // the trough above the thumb: SB_PAGEUP
  Win32ScrollPageDown,   // the trough below the thumb: SB_PAGEDOWN
  Win32ScrollThumb,      // press and release on the thumb: SB_THUMBPOSITION, SB_ENDSCROLL
};

// Runs before every action (the host starts a user command there); an empty one runs nothing.
void Win32SetActionHook(std::function<void()> hook);

// ---- Mouse --------------------------------------------------------------------------------------
void Win32MouseDown(HWND window, int x, int y, Win32MouseButton button = Win32LeftButton);
void Win32MouseMove(HWND window, int x, int y);
void Win32MouseUp(HWND window, int x, int y, Win32MouseButton button = Win32LeftButton);
// Press and release at one point, with the keys of hold held around it.
void Win32Click(HWND window, int x, int y, Win32MouseButton button = Win32LeftButton,
                unsigned hold = Win32HoldNothing);
// Press at (x0, y0), move in steps equal steps to (x1, y1), release there.
void Win32Drag(HWND window, int x0, int y0, int x1, int y1, int steps = 4,
               Win32MouseButton button = Win32LeftButton, unsigned hold = Win32HoldNothing);
// One turn of the wheel by delta (WHEEL_DELTA is a notch; positive turns away from the user).
void Win32MouseWheel(HWND window, int x, int y, int delta, unsigned hold = Win32HoldNothing);
// Where the simulated mouse is, in screen pixels (GetCursorPos reads it too).
POINT Win32CursorPosition(void);

// ---- Keys ---------------------------------------------------------------------------------------
// Key state only (GetKeyState, GetAsyncKeyState); WM_KEYDOWN / WM_KEYUP go to target when given.
void Win32KeyDown(int key, HWND target = nullptr);
void Win32KeyUp(int key, HWND target = nullptr);
// WM_CHAR for each byte of text to the window, then WM_KEYDOWN and WM_KEYUP of VK_RETURN.
void Win32TypeText(HWND window, const char* text);
// Releases every key and button the simulator holds (tests start from a clean state).
void Win32ResetInput(void);

// ---- Scroll bars --------------------------------------------------------------------------------
// The bar's geometry, in the window's own coordinates relative to its client area's top left
// (the bar lies at x = client width onwards): arrows of WIN32_SCROLLBAR_WIDTH square at each end,
// the trough between them, and a square thumb of WIN32_SCROLLBAR_WIDTH. With the range
// min..max (span = max - min > 0) the thumb's top lies at
//   troughTop + (pos - min) * (troughHeight - thumb) / span   (rounded down)
// and a drag puts the position under the mouse at
//   min + round((thumbTop' - troughTop) * span / (troughHeight - thumb)), clamped to the range,
// thumbTop' being where the thumb's top would be after the mouse moved. With span 0 the thumb
// stays at the trough's top and dragging reports min.
struct Win32ScrollBarGeometry {
  RECT bar;        // the whole bar
  RECT upArrow;    // top arrow
  RECT downArrow;  // bottom arrow
  RECT thumb;      // empty when the trough is shorter than the thumb
  int troughTop = 0;
  int troughBottom = 0;
};
// FALSE when the window has no shown vertical bar.
BOOL Win32GetScrollBarGeometry(HWND window, Win32ScrollBarGeometry* geometry);
// A click on a part of the bar: the WM_VSCROLL code of the part (lParam 0), then SB_ENDSCROLL.
void Win32ClickScrollBar(HWND window, Win32ScrollBarPart part);
// Presses the thumb's middle, moves it by dy pixels in steps equal steps (SB_THUMBTRACK with the
// position under the mouse in the high word at each step), then releases it (SB_THUMBPOSITION
// with that position, then SB_ENDSCROLL).
void Win32DragScrollThumb(HWND window, int dy, int steps = 4);

extern "C" BOOL WINAPI GetCursorPos(LPPOINT point);
