// Device contexts: the drawing state of one window's image. A device context belongs to its
// window's thread.
#pragma once

#include <memory>

#include <windows.h>

#include "window_table.h"

namespace win32 {

struct DeviceContext {
  HDC handle = nullptr;
  HWND window = nullptr;
  DWORD thread = 0;
  bool own = false;  // the persistent one of a CS_OWNDC window
  HGDIOBJ pen = nullptr;
  HGDIOBJ brush = nullptr;
  HGDIOBJ font = nullptr;
  COLORREF dcPenColour = RGB(0, 0, 0);
  COLORREF dcBrushColour = RGB(255, 255, 255);
  COLORREF textColour = RGB(0, 0, 0);
  COLORREF backgroundColour = RGB(255, 255, 255);
  int backgroundMode = OPAQUE;
  POINT position{0, 0};
};

// The device context, or null (ERROR_INVALID_HANDLE). One of another thread stops the program.
std::shared_ptr<DeviceContext> findDeviceContext(HDC handle, const char* call);
// A device context for the window: its own one for CS_OWNDC, else a fresh one.
HDC acquireDeviceContext(Window& window);
// Gives a fresh one back (deselecting its objects); an own one stays.
void giveBackDeviceContext(HDC handle);

}  // namespace win32
