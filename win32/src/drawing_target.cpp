/*
 * Resolves a device context handle into the context and its window, finds the colours to draw in,
 * and keeps the window's text log in step with what is drawn. An unknown handle leaves both parts
 * of the target null, while a vanished window leaves just the window null, so callers test each.
 * Log entries are dropped once a later fill or text covers their whole box.
 */
#include "drawing_target.h"

#include <algorithm>

namespace win32 {

DrawingTarget drawingTarget(HDC handle, const char* call) {
  DrawingTarget target;
  target.dc = findDeviceContext(handle, call);
  if (target.dc) target.window = findWindowQuietly(target.dc->window, call);
  return target;
}

namespace {

std::optional<COLORREF> colourOf(HGDIOBJ handle, ObjectKind kind, COLORREF dcColour) {
  std::optional<GdiObject> object = findObject(handle);
  if (!object || object->kind != kind || object->none) return std::nullopt;
  return object->dcColour ? dcColour : object->colour;
}

bool textInside(const Win32TextLogEntry& e, int left, int top, int right, int bottom) {
  int width = static_cast<int>(e.text.size()) * WIN32_FONT_CELL_WIDTH;
  // Edges may touch: with a cell 8 wide, three characters at x 10 end at 34, so a right edge of 34
  // covers them and 33 does not.
  return e.x >= left && e.y >= top && e.x + width <= right &&
         e.y + WIN32_FONT_CELL_HEIGHT <= bottom;
}

}  // namespace

std::optional<COLORREF> penColour(const DeviceContext& dc, HGDIOBJ pen) {
  return colourOf(pen, ObjectKind::pen, dc.dcPenColour);
}

std::optional<COLORREF> brushColour(const DeviceContext& dc, HGDIOBJ brush) {
  return colourOf(brush, ObjectKind::brush, dc.dcBrushColour);
}

void forgetTextsUnder(Window& window, int left, int top, int right, int bottom) {
  std::erase_if(window.textLog, [&](const Win32TextLogEntry& e) {
    return textInside(e, left, top, right, bottom);
  });
}

void logText(Window& window, const Win32TextLogEntry& entry) {
  int width = static_cast<int>(entry.text.size()) * WIN32_FONT_CELL_WIDTH;
  // Redrawing a text in the same place therefore leaves one entry, while an older, longer text
  // that sticks out stays logged.
  forgetTextsUnder(window, entry.x, entry.y, entry.x + width, entry.y + WIN32_FONT_CELL_HEIGHT);
  window.textLog.push_back(entry);
}

}  // namespace win32
