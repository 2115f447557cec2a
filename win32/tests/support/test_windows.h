// Windows for the window-system tests: a class that logs what it receives, and helpers.
#pragma once

#include <functional>
#include <vector>

#include <windows.h>

namespace win32_test {

struct Logged {
  HWND window;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};

// What windows of the logging class received, in order.
std::vector<Logged>& messageLog();
// The entries of one message, in order.
std::vector<Logged> logged(UINT message);

// "Win32TestLogger": logs every message. WM_USER + 1 makes it send WM_COMMAND (its id,
// BN_CLICKED) to its parent. WM_PAINT fills its client area with the colour in its user data
// when that is non-zero (user data colour + 1), otherwise DefWindowProcA paints it.
// A handler set with onMessage runs first for the class; answering true ends the handling.
constexpr const char* loggerClass = "Win32TestLogger";
constexpr UINT notifyParent = WM_USER + 1;
void registerTestClasses();
void onMessage(std::function<bool(HWND, UINT, WPARAM, LPARAM, LRESULT&)> handler);

// A visible top-level logger window at (x, y) of the screen.
HWND topWindow(int width, int height, DWORD style = WS_VISIBLE, int x = 0, int y = 0);
// A visible child logger window.
HWND childWindow(HWND parent, int id, int x, int y, int width, int height,
                 DWORD style = WS_CHILD | WS_VISIBLE);
// Paints it in one colour from then on.
void paintIn(HWND window, COLORREF colour);

// Clears the log and the handler, releases input and capture.
void resetTestState();

}  // namespace win32_test
