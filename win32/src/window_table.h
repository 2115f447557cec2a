// The process's windows by handle. Handles are never reused; a window is in the table from its
// creation until its WM_NCDESTROY. Windows are touched only by the thread that made them: a
// lookup from another thread stops the program.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <windows.h>

#include "pixel_image.h"

namespace win32 {

struct ScrollBarState {
  bool shown = false;
  int minimum = 0;
  int maximum = 100;
  int position = 0;
};

struct Window {
  HWND handle = nullptr;
  DWORD thread = 0;
  WNDCLASSEXA windowClass{};
  std::string className;
  WNDPROC procedure = nullptr;
  std::string text;
  DWORD style = 0;
  DWORD exStyle = 0;
  HWND parent = nullptr;
  int id = 0;
  HINSTANCE instance = nullptr;
  RECT rect{};                 // window area in the parent's client pixels (screen for no parent)
  std::vector<HWND> children;  // creation order; an earlier child lies on top
  LONG_PTR userData = 0;
  std::vector<unsigned char> extra;  // the class's window extra bytes
  bool destroying = false;
  bool updatePending = false;
  bool erasePending = false;
  ScrollBarState verticalBar;
  PixelImage image;
  std::vector<Win32TextLogEntry> textLog;
  HDC ownDC = nullptr;
  UINT buttonState = 0;  // BST_ bits of a standard button
};

using WindowPtr = std::shared_ptr<Window>;

// The live window, or null with ERROR_INVALID_WINDOW_HANDLE. A window of another thread stops
// the program, naming call.
WindowPtr findWindow(HWND handle, const char* call);
// As findWindow, but an unknown window leaves the last error alone.
WindowPtr findWindowQuietly(HWND handle, const char* call);
HWND addWindow(const WindowPtr& window);
void removeWindow(HWND handle);
// The calling thread's live windows in creation order (so parents come before children).
std::vector<WindowPtr> windowsOfThisThread();
std::size_t liveWindowCount();
// Whether a live window of any thread was made with the class of that registered name.
bool anyWindowOfClass(const std::string& className);

// Geometry of the window area.
int borderWidth(const Window& window);
int clientWidth(const Window& window);
int clientHeight(const Window& window);
// Whether the window and all its parents are shown.
bool isShown(const Window& window);
// The top left of the client area in screen pixels.
POINT clientOrigin(const Window& window);

// Starts the image anew in the dialog background when the client size changed, invalidates with
// erase and sends WM_SIZE.
void refreshClientSize(const WindowPtr& window);

}  // namespace win32
