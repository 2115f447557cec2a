// What a drawing call draws into: the device context and its window's image.
#pragma once

#include <optional>

#include "device_context.h"
#include "gdi_objects.h"
#include "window_table.h"

namespace win32 {

struct DrawingTarget {
  std::shared_ptr<DeviceContext> dc;
  WindowPtr window;  // null when the window is gone: nothing is drawn
};

DrawingTarget drawingTarget(HDC handle, const char* call);
// The colour a pen or brush draws in with this device context; nothing for the null pen or
// brush or a handle of another kind.
std::optional<COLORREF> penColour(const DeviceContext& dc, HGDIOBJ pen);
std::optional<COLORREF> brushColour(const DeviceContext& dc, HGDIOBJ brush);

// The text log forgets texts whose whole box lies inside a filled rectangle.
void forgetTextsUnder(Window& window, int left, int top, int right, int bottom);
void logText(Window& window, const Win32TextLogEntry& entry);

}  // namespace win32
