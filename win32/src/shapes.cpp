// Rectangles, lines, regions and pixels.
#include <algorithm>
#include <cmath>

#include "drawing_target.h"
#include "window_internals.h"

namespace {

using win32::DrawingTarget;

// Division rounded down, where C++ rounds toward zero: -3 / 2 gives -1 with a remainder, the signs
// differ, and the result is -2. drawLine needs this for lines running left or up.
long floorDiv(long a, long b) {
  long q = a / b;
  return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// Takes right and bottom as excluded, and also forgets the texts recorded under the area, which
// the fill has covered.
void fillArea(const DrawingTarget& t, int left, int top, int right, int bottom, COLORREF c) {
  if (right <= left || bottom <= top) return;
  t.window->image.fill(left, top, right, bottom, c);
  win32::forgetTextsUnder(*t.window, left, top, right, bottom);
}

// One-pixel line from (x0, y0) toward (x1, y1), the end excluded: the nearer pixel at each step
// along the major axis (halves rounded up).
void drawLine(win32::PixelImage& image, int x0, int y0, int x1, int y1, COLORREF c) {
  long dx = x1 - x0, dy = y1 - y0;
  long n = std::max(std::labs(dx), std::labs(dy));
  // Equal end points give n = 0, so nothing is drawn and the divisions by 2 * n are not reached.
  for (long i = 0; i < n; ++i) {
    // Adding n before dividing by 2 * n rounds to the nearest pixel. From (0, 0) to (4, 2), n is 4
    // and y runs through 0, 1, 1, 2; the end (4, 2) itself is left out.
    int x = x0 + static_cast<int>(floorDiv(2 * dx * i + n, 2 * n));
    int y = y0 + static_cast<int>(floorDiv(2 * dy * i + n, 2 * n));
    image.set(x, y, c);
  }
}

// Even-odd test of a pixel centre against the polygon.
bool insidePolygon(const std::vector<POINT>& points, double px, double py) {
  bool inside = false;
  std::size_t n = points.size();
  // j trails i by one and starts at the last point, so the edge closing the polygon is tested too.
  for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
    double xi = points[i].x, yi = points[i].y, xj = points[j].x, yj = points[j].y;
    // Counts the edges crossed by a ray going right from the point. The first test passes only
    // when the edge's ends lie on different sides of py, so yj - yi is not zero in the division.
    if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi) inside = !inside;
  }
  return inside;
}

}  // namespace

extern "C" BOOL WINAPI Rectangle(HDC dc, int left, int top, int right, int bottom) {
  DrawingTarget t = win32::drawingTarget(dc, "Rectangle");
  if (!t.dc) return FALSE;
  // A device context without a window succeeds and draws nothing.
  if (!t.window) return TRUE;
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  std::optional<COLORREF> pen = win32::penColour(*t.dc, t.dc->pen);
  std::optional<COLORREF> brush = win32::brushColour(*t.dc, t.dc->brush);
  if (!pen) {
    // Without a pen the area is one pixel smaller at the right and bottom: 0, 0, 10, 10 fills
    // columns and rows 0 to 8.
    if (brush) fillArea(t, left, top, right - 1, bottom - 1, *brush);
    return TRUE;
  }
  // The inside only, as the pen covers the border: for 0, 0, 10, 10 the brush fills 1 to 8 and the
  // pen draws 0 and 9.
  if (brush) fillArea(t, left + 1, top + 1, right - 1, bottom - 1, *brush);
  // Without this check a rectangle of zero width would still get a one-pixel column from the left
  // side below.
  if (right - left < 1 || bottom - top < 1) return TRUE;
  win32::PixelImage& image = t.window->image;
  image.fill(left, top, right, top + 1, *pen);
  image.fill(left, bottom - 1, right, bottom, *pen);
  image.fill(left, top, left + 1, bottom, *pen);
  image.fill(right - 1, top, right, bottom, *pen);
  win32::forgetTextsUnder(*t.window, left, top, right, bottom);
  return TRUE;
}

extern "C" int WINAPI FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
  DrawingTarget t = win32::drawingTarget(dc, "FillRect");
  if (!t.dc || rect == nullptr) return 0;
  std::optional<COLORREF> colour = win32::brushColour(*t.dc, brush);
  // A brush that brushColour cannot resolve gets a second chance as a class brush; only when both
  // fail does the call return 0.
  if (!colour) {
    COLORREF system;
    if (!win32::classBrushColour(brush, system)) return 0;
    colour = system;
  }
  if (t.window) fillArea(t, rect->left, rect->top, rect->right, rect->bottom, *colour);
  return 1;
}

extern "C" int WINAPI FrameRect(HDC dc, const RECT* rect, HBRUSH brush) {
  DrawingTarget t = win32::drawingTarget(dc, "FrameRect");
  if (!t.dc || rect == nullptr) return 0;
  std::optional<COLORREF> colour = win32::brushColour(*t.dc, brush);
  if (!colour) return 0;
  if (!t.window || rect->right <= rect->left || rect->bottom <= rect->top) return 1;
  win32::PixelImage& image = t.window->image;
  const RECT& r = *rect;
  // The frame is one pixel wide and lies inside the rectangle, since right and bottom are
  // excluded.
  image.fill(r.left, r.top, r.right, r.top + 1, *colour);
  image.fill(r.left, r.bottom - 1, r.right, r.bottom, *colour);
  image.fill(r.left, r.top, r.left + 1, r.bottom, *colour);
  image.fill(r.right - 1, r.top, r.right, r.bottom, *colour);
  return 1;
}

extern "C" BOOL WINAPI MoveToEx(HDC dc, int x, int y, LPPOINT previous) {
  auto context = win32::findDeviceContext(dc, "MoveToEx");
  if (!context) return FALSE;
  if (previous != nullptr) *previous = context->position;
  context->position = POINT{x, y};
  return TRUE;
}

extern "C" BOOL WINAPI LineTo(HDC dc, int x, int y) {
  DrawingTarget t = win32::drawingTarget(dc, "LineTo");
  if (!t.dc) return FALSE;
  std::optional<COLORREF> pen = win32::penColour(*t.dc, t.dc->pen);
  POINT from = t.dc->position;
  if (t.window && pen) drawLine(t.window->image, from.x, from.y, x, y, *pen);
  // The position moves even when there is no pen or window. As drawLine leaves out the end pixel,
  // the next LineTo draws it as its start.
  t.dc->position = POINT{x, y};
  return TRUE;
}

extern "C" BOOL WINAPI FillRgn(HDC dc, HRGN region, HBRUSH brush) {
  DrawingTarget t = win32::drawingTarget(dc, "FillRgn");
  std::optional<win32::GdiObject> shape = win32::findObject(region);
  if (!t.dc || !shape || shape->kind != win32::ObjectKind::region) return FALSE;
  std::optional<COLORREF> colour = win32::brushColour(*t.dc, brush);
  if (!colour) return FALSE;
  if (!t.window) return TRUE;
  const std::vector<POINT>& points = shape->points;
  auto [minX, maxX] =
      std::minmax_element(points.begin(), points.end(), [](POINT a, POINT b) { return a.x < b.x; });
  auto [minY, maxY] =
      std::minmax_element(points.begin(), points.end(), [](POINT a, POINT b) { return a.y < b.y; });
  // Tests each pixel of the polygon's bounding box by its centre. A square from (0, 0) to (4, 4)
  // colours 0 to 3, because the centre 4.5 falls outside.
  for (int y = minY->y; y <= maxY->y; ++y) {
    for (int x = minX->x; x <= maxX->x; ++x) {
      if (insidePolygon(points, x + 0.5, y + 0.5)) t.window->image.set(x, y, *colour);
    }
  }
  return TRUE;
}

extern "C" COLORREF WINAPI SetPixel(HDC dc, int x, int y, COLORREF colour) {
  DrawingTarget t = win32::drawingTarget(dc, "SetPixel");
  if (!t.window || !t.window->image.contains(x, y)) return CLR_INVALID;
  t.window->image.set(x, y, colour);
  return colour;
}

extern "C" COLORREF WINAPI GetPixel(HDC dc, int x, int y) {
  DrawingTarget t = win32::drawingTarget(dc, "GetPixel");
  // PixelImage::at does not check its arguments, so this test must come before the read.
  if (!t.window || !t.window->image.contains(x, y)) return CLR_INVALID;
  return t.window->image.at(x, y);
}
