#include <cmath>

#include "host/polyshape.h"
#include "terrain/uvw_zone_shape.h"
#include "terrain/uvw_zones.h"

namespace {

constexpr Point3 kUp(0.0f, 0.0f, 1.0f);
// Below this |D x T| the two neighbours count as in line.
constexpr float kInLine = 0.0001f;

Point3 Plan(const Point3& p) {
  return Point3(p.x, p.y, 0.0f);
}

}  // namespace

Point3 PlanNormalize(const Point3& v) {
  const Point3 plan = Plan(v);
  const float l = plan.Length();
  if (!(l > 0.0f) || !std::isfinite(l)) return Point3();
  const Point3 unit(plan.x / l, plan.y / l, 0.0f);
  if (!std::isfinite(unit.x) || !std::isfinite(unit.y)) return Point3();
  return unit;
}

float PlanLength(const Point3& v) {
  return Plan(v).Length();
}

Point3 PolyLineFrame(const PolyLine& line, int i, const Matrix3& tm, Matrix3& frame) {
  const int n = line.numPts;
  if (n <= 0 || i < 0 || i >= n) {
    frame = Matrix3(Point3(), Point3(), kUp, Point3());
    return Point3();
  }
  // Neighbours, and the points in world space.
  const int prev = (i + n - 1) % n;
  const int next = (i + 1) % n;
  const Point3 p = line[i].p * tm;
  const Point3 toPrev = Plan(line[prev].p * tm) - Plan(p);
  const Point3 toNext = Plan(line[next].p * tm) - Plan(p);
  Point3 t;
  Point3 corner;
  if (i == 0 && prev > i && !line.IsClosed()) {
    // Open start.
    t = PlanNormalize(toNext);
    corner = PlanNormalize(t ^ kUp);
  } else if (i == n - 1 && next < i && !line.IsClosed()) {
    // Open end.
    t = -PlanNormalize(toPrev);
    corner = PlanNormalize(t ^ kUp);
  } else {
    // Inner points and every point of a closed line.
    const Point3 d = PlanNormalize(toPrev);
    t = PlanNormalize(toNext);
    const Point3 nrm = PlanNormalize(t ^ kUp);
    if ((d ^ t).Length() < kInLine) {
      corner = nrm;
    } else {
      corner = PlanNormalize(d + t);
      if ((corner % nrm) < 0.0f) corner = -corner;
    }
  }
  // The frame, the point at its own height.
  frame = Matrix3(t, PlanNormalize(t ^ kUp), kUp, p);
  return corner;
}
