// Where the parts of a window's vertical bar lie (relative to its client area's top left).
#pragma once

#include "window_table.h"

namespace win32 {

Win32ScrollBarGeometry scrollBarGeometry(const Window& window);
// The position a drag reports with the thumb's top at thumbTop.
int scrollPositionAtThumbTop(const Window& window, int thumbTop);

}  // namespace win32
