/*
 * Draws the icon as plain line segments between one startSegments and endSegments pair.
 * DrawDummyIcon scales each curve of the table by s, DrawRoundedOutline turns its points into
 * corner arcs, and each arc ends up as ten DrawSegment calls.
 */
#include "terrain/land_icon.h"
#include "numerics/numerics.h"

#include <cmath>

namespace {

// At most five points fit, here and in DrawCurve's local array.
struct IconCurve {
  int count;
  Point2 pts[5];
};

// In units of the half-side.
constexpr IconCurve kCurves[] = {
    {5, {{-0.31f, 1.0f}, {-0.48f, 0.64f}, {-0.47f, 0.21f}, {0.09f, 0.76f}, {1.0f, 0.97f}}},
    {3, {{-0.09f, 1.0f}, {-0.25f, 0.73f}, {0.23f, 1.0f}}},
    {3, {{-0.82f, 1.0f}, {-0.71f, -0.03f}, {-1.0f, -0.71f}}},
    {3, {{-1.0f, 0.5f}, {-0.88f, 0.1f}, {-1.0f, -0.3f}}},
    {3, {{1.0f, 0.73f}, {-0.18f, 0.19f}, {-0.83f, -1.0f}}},
    {4, {{1.0f, 0.28f}, {0.01f, -0.02f}, {-0.26f, -0.85f}, {1.0f, -0.81f}}},
    {4, {{1.0f, -0.04f}, {0.43f, -0.19f}, {0.22f, -0.57f}, {1.0f, -0.48f}}},
};

void DrawSquare(GraphicsWindow* gw, float s) {
  DrawSegment(gw, Point3(-s, -s, 0.0f), Point3(-s, s, 0.0f));
  DrawSegment(gw, Point3(s, -s, 0.0f), Point3(s, s, 0.0f));
  DrawSegment(gw, Point3(-s, -s, 0.0f), Point3(s, -s, 0.0f));
  DrawSegment(gw, Point3(-s, s, 0.0f), Point3(s, s, 0.0f));
}

void DrawCurve(GraphicsWindow* gw, const IconCurve& curve, float s) {
  Point3 pts[5];
  for (int i = 0; i < curve.count; ++i) {
    pts[i] = Point3(curve.pts[i].x, curve.pts[i].y, 0.0f) * s;
  }
  DrawRoundedOutline(gw, pts, curve.count);
}

}  // namespace

void DrawSegment(GraphicsWindow* gw, const Point3& a, const Point3& b) {
  Point3 pts[2] = {a, b};
  gw->segment(pts, 1);
}

void DrawArcCorner(GraphicsWindow* gw, const Point3& a, const Point3& b, const Point3& c) {
  // The centre is the fourth corner of the parallelogram: a = (1,0), b = (1,1), c = (0,1) give m =
  // (0,0) and a quarter circle. The angle grows by 9 degrees a step, so i = 10 lands on c.
  Point3 m = a + c - b;
  Point3 u = a - m;
  Point3 v = c - m;
  Point3 previous = a;
  for (int i = 1; i <= 10; ++i) {
    float angle = static_cast<float>(i) * 0.05f * kPi;
    Point3 p =
        m + u * static_cast<float>(std::cos(angle)) + v * static_cast<float>(std::sin(angle));
    DrawSegment(gw, previous, p);
    previous = p;
  }
}

// Corners lie a sixth of the neighbours' distance from a point, in opposite directions on its two
// sides, so arcs meet without a kink. Inner spans are split at mid, end spans are one arc; with n
// = 3 the loop does not run.
void DrawRoundedOutline(GraphicsWindow* gw, const Point3* pts, int n) {
  DrawArcCorner(gw, pts[0], pts[1] - (pts[2] - pts[0]) / 6.0f, pts[1]);
  for (int i = 1; i <= n - 3; ++i) {
    Point3 a = pts[i] + (pts[i + 1] - pts[i - 1]) / 6.0f;
    Point3 b = pts[i + 1] - (pts[i + 2] - pts[i]) / 6.0f;
    Point3 mid = (a + b) * 0.5f;
    DrawArcCorner(gw, pts[i], a, mid);
    DrawArcCorner(gw, mid, b, pts[i + 1]);
  }
  DrawArcCorner(gw, pts[n - 2], pts[n - 2] + (pts[n - 1] - pts[n - 3]) / 6.0f, pts[n - 1]);
}

void DrawDummyIcon(GraphicsWindow* gw, float s) {
  if (s < 0.1f) return;
  gw->startSegments();
  DrawSquare(gw, s);
  for (const IconCurve& curve : kCurves) DrawCurve(gw, curve, s);
  gw->endSegments();
}
