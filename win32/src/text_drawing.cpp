// Text in the built-in font, and the log of the texts drawn into each window.
#include <algorithm>
#include <cstring>

#include "bitmap_font.h"
#include "drawing_target.h"

namespace {

void drawText(const win32::DrawingTarget& t, int x, int y, const char* text, int length) {
  win32::PixelImage& image = t.window->image;
  const win32::DeviceContext& dc = *t.dc;
  bool opaque = dc.backgroundMode == OPAQUE;
  for (int i = 0; i < length; ++i) {
    int left = x + i * WIN32_FONT_CELL_WIDTH;
    if (opaque) {
      image.fill(left, y, left + WIN32_FONT_CELL_WIDTH, y + WIN32_FONT_CELL_HEIGHT,
                 dc.backgroundColour);
    }
    // Unsigned, so characters above 127 give codes 128 to 255 rather than negative ones.
    auto code = static_cast<unsigned char>(text[i]);
    for (int gy = 0; gy < WIN32_FONT_CELL_HEIGHT; ++gy) {
      for (int gx = 0; gx < WIN32_FONT_CELL_WIDTH; ++gx) {
        if (win32::glyphPixel(code, gx, gy)) image.set(left + gx, y + gy, dc.textColour);
      }
    }
  }
  // One entry per call, not per character, kept apart from the pixels so that Win32WindowTextLog
  // can return the text itself.
  win32::logText(*t.window, Win32TextLogEntry{x, y, std::string(text, length), dc.textColour,
                                              dc.backgroundColour, opaque});
}

int textLength(LPCSTR text, int length) {
  if (text == nullptr) return 0;
  // A negative length means the text ends at its null byte.
  return length < 0 ? static_cast<int>(std::strlen(text)) : length;
}

}  // namespace

extern "C" BOOL WINAPI TextOutA(HDC dc, int x, int y, LPCSTR text, int length) {
  win32::DrawingTarget t = win32::drawingTarget(dc, "TextOutA");
  if (!t.dc) return FALSE;
  // Null text succeeds only with nothing to draw: length 0 gives TRUE, length 5 gives FALSE.
  if (text == nullptr || length < 0) return length <= 0 ? TRUE : FALSE;
  // A context without a window has nowhere to draw, yet the call still succeeds.
  if (t.window) drawText(t, x, y, text, length);
  return TRUE;
}

extern "C" int WINAPI DrawTextA(HDC dc, LPCSTR text, int length, LPRECT rect, UINT format) {
  win32::DrawingTarget t = win32::drawingTarget(dc, "DrawTextA");
  if (!t.dc || rect == nullptr) return 0;
  int n = textLength(text, length);
  int width = n * WIN32_FONT_CELL_WIDTH;
  // DT_CALCRECT only measures: the top left stays, right and bottom are moved to fit, and nothing
  // is drawn or logged.
  if ((format & DT_CALCRECT) != 0) {
    rect->right = rect->left + width;
    rect->bottom = rect->top + WIN32_FONT_CELL_HEIGHT;
    return WIN32_FONT_CELL_HEIGHT;
  }
  int x = rect->left;
  // Text 40 pixels wide in a rectangle from 0 to 100 starts at (100 - 40) / 2 = 30; text wider
  // than the rectangle starts left of it.
  if ((format & DT_CENTER) != 0) x = rect->left + (rect->right - rect->left - width) / 2;
  // Tested after DT_CENTER, so right alignment wins when both bits are set.
  if ((format & DT_RIGHT) != 0) x = rect->right - width;
  int y = rect->top;
  if ((format & DT_VCENTER) != 0) {
    y = rect->top + (rect->bottom - rect->top - WIN32_FONT_CELL_HEIGHT) / 2;
  }
  if ((format & DT_BOTTOM) != 0) y = rect->bottom - WIN32_FONT_CELL_HEIGHT;
  if (t.window && n > 0) drawText(t, x, y, text, n);
  return WIN32_FONT_CELL_HEIGHT;
}

extern "C" BOOL WINAPI GetTextExtentPoint32A(HDC dc, LPCSTR text, int length, SIZE* size) {
  if (!win32::findDeviceContext(dc, "GetTextExtentPoint32A") || size == nullptr) return FALSE;
  size->cx = textLength(text, length) * WIN32_FONT_CELL_WIDTH;
  size->cy = WIN32_FONT_CELL_HEIGHT;
  return TRUE;
}

std::vector<Win32TextLogEntry> Win32WindowTextLog(HWND handle) {
  win32::WindowPtr window = win32::findWindowQuietly(handle, "Win32WindowTextLog");
  return window ? window->textLog : std::vector<Win32TextLogEntry>{};
}

void Win32ClearTextLog(HWND handle) {
  win32::WindowPtr window = win32::findWindowQuietly(handle, "Win32ClearTextLog");
  if (window) window->textLog.clear();
}

std::string Win32WindowTextLines(HWND handle) {
  std::vector<Win32TextLogEntry> log = Win32WindowTextLog(handle);
  // Top to bottom, then left to right; the stable sort keeps texts at the same point in drawing
  // order. Each entry becomes its own line: B at (50, 0), then A at (0, 0), then C at (0, 20)
  // gives A, B, C.
  std::stable_sort(log.begin(), log.end(),
                   [](const auto& a, const auto& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
  std::string lines;
  for (const Win32TextLogEntry& e : log) {
    if (!lines.empty()) lines += '\n';
    lines += e.text;
  }
  return lines;
}
