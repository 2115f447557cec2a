// Painting the ramp control: a line per client column in the ramp's colour there, then the
// markers' triangles in list order.
#include <cstdlib>

#include "edgegradient/gradient_ramp_control.h"

namespace {

// The colours of a ramp may leave 0..1 (picked or loaded values); the channels are clamped so
// a bright red stays red rather than wrapping around.
COLORREF ToColorRef(const AColor& color) {
  return color.toRGB();
}

void DrawColumn(HDC dc, const RECT& ramp, double x, COLORREF color) {
  HPEN pen = CreatePen(PS_SOLID, 1, color);
  HGDIOBJ previous = SelectObject(dc, pen);
  const int column = static_cast<int>(ramp.left + x);
  MoveToEx(dc, column, ramp.bottom, nullptr);
  LineTo(dc, column, ramp.top - 1);
  SelectObject(dc, previous);
  DeleteObject(pen);
}

void FillTriangle(HDC dc, const POINT (&points)[4], COLORREF color) {
  HRGN region = CreatePolygonRgn(points, 4, ALTERNATE);
  HBRUSH brush = CreateSolidBrush(color);
  FillRgn(dc, region, brush);
  DeleteObject(region);
  DeleteObject(brush);
}

}  // namespace

LONG RampWidth(const RECT& r) {
  return std::labs(r.right - r.left) + 1;
}

RECT GetRampRect(HWND window, int markerWidth) {
  RECT r{};
  GetClientRect(window, &r);
  r.left += markerWidth / 2;
  r.right -= markerWidth / 2;
  return r;
}

void RedrawRamp(GradientRamp& ramp, HWND window) {
  HDC dc = GetDC(window);
  RECT client{};
  GetClientRect(window, &client);
  const RECT r = GetRampRect(window, ramp.markerWidth);
  const LONG width = RampWidth(r);
  const LONG clientWidth = RampWidth(client);
  for (double k = 0.0; k < clientWidth; k += 1.0) {
    const double x = k - ramp.markerWidth / 2;
    const float t = static_cast<float>((x + 0.5) / width);
    DrawColumn(dc, r, x, ToColorRef(ramp.EvalRampColor(t)));
  }
  for (RampMarker& marker : ramp.markers) DrawMarker(marker, window, dc, ramp.markerWidth);
  ReleaseDC(window, dc);
}

void DrawMarker(RampMarker& marker, HWND window, HDC dc, int markerWidth) {
  const RECT r = GetRampRect(window, markerWidth);
  const LONG width = RampWidth(r);
  if (!(marker.pos >= 0.0f)) marker.pos = 0.0f;  // NaN too: it would make no column
  if (marker.pos > 1.0f) marker.pos = 1.0f;
  const double px = static_cast<double>(width) * marker.pos;
  const int h = markerWidth / 2;
  const LONG left = static_cast<LONG>(r.left - h + px);
  const LONG right = static_cast<LONG>(r.left + h + px);
  const LONG middle = static_cast<LONG>(r.left + px);
  const COLORREF color =
      ToColorRef((marker.flags & MARKER_ACTIVE) ? marker.activeColor : marker.reactiveColor);
  const POINT bottom[4] = {
      {left, r.bottom}, {right, r.bottom}, {middle, r.bottom - markerWidth}, {left, r.bottom}};
  FillTriangle(dc, bottom, color);
  const POINT top[4] = {
      {left, r.top}, {right, r.top}, {middle, r.top + markerWidth}, {left, r.top}};
  FillTriangle(dc, top, color);
}
