// Hit regions and the screen-space tests behind hit testing.
#include <algorithm>
#include <cmath>

#include "host/viewport.h"

namespace {

struct ScreenRect {
  double x0, y0, x1, y1;
};

// The rectangle's pixels, edges included, as a continuous area.
ScreenRect Area(const RECT& r) {
  // Pixel n covers n to n + 1, so left 2 and right 4 give the span 2 to 5. The added 1.0 also
  // gives a one-pixel rectangle an area.
  return ScreenRect{static_cast<double>(r.left), static_cast<double>(r.top),
                    static_cast<double>(r.right) + 1.0, static_cast<double>(r.bottom) + 1.0};
}

bool Inside(const ScreenRect& r, double x, double y) {
  return x >= r.x0 && x <= r.x1 && y >= r.y0 && y <= r.y1;
}

double PointSegmentDistance(double px, double py, const Point2& a, const Point2& b) {
  double dx = static_cast<double>(b.x) - a.x;
  double dy = static_cast<double>(b.y) - a.y;
  double len2 = dx * dx + dy * dy;
  double t = 0.0;
  // Clamping t keeps the nearest point between the ends. A segment of zero length leaves t at 0
  // and measures the distance to a.
  if (len2 > 0.0) t = std::clamp(((px - a.x) * dx + (py - a.y) * dy) / len2, 0.0, 1.0);
  double ex = a.x + t * dx - px;
  double ey = a.y + t * dy - py;
  return std::sqrt(ex * ex + ey * ey);
}

// Liang-Barsky: does any part of a-b lie inside r?
bool SegmentMeetsRect(const ScreenRect& r, const Point2& a, const Point2& b) {
  double t0 = 0.0, t1 = 1.0;
  double dx = static_cast<double>(b.x) - a.x;
  double dy = static_cast<double>(b.y) - a.y;
  // For each border in turn, left, right, top and bottom, p is the movement towards its outside
  // and q the distance from a to it, negative when a is already outside.
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {a.x - r.x0, r.x1 - a.x, a.y - r.y0, r.y1 - a.y};
  for (int i = 0; i < 4; ++i) {
    // Parallel to this border: the segment is either outside it along its whole length or not
    // limited by it.
    if (p[i] == 0.0) {
      if (q[i] < 0.0) return false;
      continue;
    }
    double t = q[i] / p[i];
    // Negative p enters at t and positive p leaves at t. From (0,5) to (10,5) against x from 2 to
    // 5, t0 becomes 0.2 and t1 becomes 0.5, so that part is inside.
    if (p[i] < 0.0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  return true;
}

double Cross(const Point2& a, const Point2& b, double px, double py) {
  return (static_cast<double>(b.x) - a.x) * (py - a.y) -
         (static_cast<double>(b.y) - a.y) * (px - a.x);
}

// Either orientation; the border counts as inside.
bool TriangleHolds(const Point2& a, const Point2& b, const Point2& c, double px, double py) {
  double d0 = Cross(a, b, px, py);
  double d1 = Cross(b, c, px, py);
  double d2 = Cross(c, a, px, py);
  bool anyNeg = d0 < 0.0 || d1 < 0.0 || d2 < 0.0;
  bool anyPos = d0 > 0.0 || d1 > 0.0 || d2 > 0.0;
  return !(anyNeg && anyPos);
}

}  // namespace

// A box reads two points, which may be any opposite corners; other types read just p[0] and are
// treated as a point.
void MakeHitRegion(HitRegion& hr, int type, int crossing, int epsi, IPoint2* p) {
  hr = HitRegion();
  hr.crossing = crossing;
  hr.epsilon = epsi;
  if (type == HITTYPE_BOX) {
    hr.type = RECT_RGN;
    hr.rect.left = std::min(p[0].x, p[1].x);
    hr.rect.right = std::max(p[0].x, p[1].x);
    hr.rect.top = std::min(p[0].y, p[1].y);
    hr.rect.bottom = std::max(p[0].y, p[1].y);
    return;
  }
  hr.type = POINT_RGN;
  hr.pt = p[0];
}

bool HitRegionReachesSegment(const HitRegion& hr, const Point2& a, const Point2& b,
                             double* distance) {
  if (hr.type == RECT_RGN) {
    if (!SegmentMeetsRect(Area(hr.rect), a, b)) return false;
    if (distance != nullptr) *distance = 0.0;
    return true;
  }
  // Measured from the pixel's centre, so a line through the middle of pixel (3,4) passes (3.5,4.5)
  // at distance 0.
  double d = PointSegmentDistance(hr.pt.x + 0.5, hr.pt.y + 0.5, a, b);
  // The negated comparison also turns a NaN distance into a miss.
  if (!(d <= hr.epsilon)) return false;
  if (distance != nullptr) *distance = d;
  return true;
}

bool HitRegionReachesTriangle(const HitRegion& hr, const Point2& a, const Point2& b,
                              const Point2& c) {
  if (hr.type == RECT_RGN) {
    ScreenRect r = Area(hr.rect);
    // These tests also catch a triangle wholly inside the rectangle. If no edge meets it, the
    // rectangle is entirely in or out, so one corner decides.
    if (SegmentMeetsRect(r, a, b) || SegmentMeetsRect(r, b, c) || SegmentMeetsRect(r, c, a)) {
      return true;
    }
    // The rectangle lies wholly inside the triangle.
    return TriangleHolds(a, b, c, r.x0, r.y0);
  }
  // Epsilon plays no part here: the pixel's centre has to lie in the triangle or on its border.
  return TriangleHolds(a, b, c, hr.pt.x + 0.5, hr.pt.y + 0.5);
}

bool HitRegionHolds(const HitRegion& hr, const Point2& p) {
  // A point region has no area to hold anything, so it answers false.
  if (hr.type != RECT_RGN) return false;
  return Inside(Area(hr.rect), p.x, p.y);
}
