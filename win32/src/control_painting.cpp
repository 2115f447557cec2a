/*
 * Draws text, boxes and lines for controls through plain GDI calls. Text takes two steps: the
 * window's text is read first, and if there is some, the background mode and text colour are set
 * before it is drawn. Those two settings stay in the device context afterwards, while a pen or
 * brush selected here is swapped back out.
 */
#include "control_painting.h"

#include <string>

namespace win32 {

namespace {

std::string textOf(HWND control) {
  char buffer[512];
  // One byte of the buffer goes to the terminator, so text past 511 characters is cut.
  int n = GetWindowTextA(control, buffer, sizeof buffer);
  return std::string(buffer, n);
}

void prepareText(HDC dc, HWND control) {
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, IsWindowEnabled(control) ? controlText : greyedText);
}

}  // namespace

void drawControlText(HDC dc, HWND control, int x, int y) {
  std::string text = textOf(control);
  if (text.empty()) return;
  prepareText(dc, control);
  TextOutA(dc, x, y, text.c_str(), static_cast<int>(text.size()));
}

void drawControlTextIn(HDC dc, HWND control, RECT rect, UINT format) {
  std::string text = textOf(control);
  if (text.empty()) return;
  prepareText(dc, control);
  DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &rect, format | DT_SINGLELINE);
}

void drawBox(HDC dc, RECT rect, COLORREF pen, COLORREF fill) {
  HPEN p = CreatePen(PS_SOLID, 1, pen);
  HBRUSH b = CreateSolidBrush(fill);
  HGDIOBJ oldPen = SelectObject(dc, p);
  HGDIOBJ oldBrush = SelectObject(dc, b);
  Rectangle(dc, rect.left, rect.top, rect.right, rect.bottom);
  // The old pen and brush go back in before the deletes, because DeleteObject refuses an object
  // that is still selected.
  SelectObject(dc, oldPen);
  SelectObject(dc, oldBrush);
  DeleteObject(p);
  DeleteObject(b);
}

void drawLine(HDC dc, int x0, int y0, int x1, int y1, COLORREF colour) {
  HPEN p = CreatePen(PS_SOLID, 1, colour);
  HGDIOBJ old = SelectObject(dc, p);
  MoveToEx(dc, x0, y0, nullptr);
  LineTo(dc, x1, y1);
  SelectObject(dc, old);
  DeleteObject(p);
}

}  // namespace win32
