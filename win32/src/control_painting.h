// Drawing shared by the standard controls, so that a picture of a dialog is legible.
#pragma once

#include <windows.h>

namespace win32 {

// Pixels of this value are left out when a window is composed: a group box's inside.
constexpr COLORREF transparentPixel = 0xFF000000u;

constexpr COLORREF controlText = RGB(0, 0, 0);
constexpr COLORREF greyedText = RGB(128, 128, 128);
constexpr COLORREF controlFrame = RGB(64, 64, 64);

// The control's text in its colour for the enabled state, from (x, y), transparent.
void drawControlText(HDC dc, HWND control, int x, int y);
// As drawControlText, aligned in the rectangle by DrawTextA's format.
void drawControlTextIn(HDC dc, HWND control, RECT rect, UINT format);
// A rectangle with a one-pixel pen and a brush, made and deleted here.
void drawBox(HDC dc, RECT rect, COLORREF pen, COLORREF fill);
void drawLine(HDC dc, int x0, int y0, int x1, int y1, COLORREF colour);

}  // namespace win32
