#include "builder/insert_outline.h"

#include <algorithm>
#include <cmath>

#include "builder/spline_sampling.h"
#include "builder/surface_builder.h"
#include "host/node.h"
#include "host/polyshape.h"
#include "landblock/land_block.h"

namespace {

// Positive when q lies left of the directed line s0-s1.
float SideValue(const Point2& s0, const Point2& s1, const Point2& q) {
  const float dx = s1.x - s0.x;
  const float dy = s1.y - s0.y;
  return dx * (q.y - s0.y) - dy * (q.x - s0.x);
}

bool SidesDiffer(const Point2& s0, const Point2& s1, const Point2& q0, const Point2& q1) {
  return (SideValue(s0, s1, q0) > 0.0f) != (SideValue(s0, s1, q1) > 0.0f);
}

void AppendOutline(SurfaceBuilder& builder, const PolyLine& line, const Matrix3& tm,
                   const InsertRecord& record) {
  const int n = std::max(line.numPts, 0);
  // Material ids stay in their range whatever the block holds; the type keeps its value as read.
  const int id = std::clamp(record.id, kLandMinMaterialId, kLandMaxMaterialId);
  InsertOutline outline(n, id, line.IsClosed() != FALSE, static_cast<InsertType>(record.type),
                        record.split != 0);
  for (int j = 0; j < n; ++j) {
    const Point3 p = line[j].p * tm;
    // A non-finite point would reach the triangulation, which does not survive it.
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
    outline.points[static_cast<size_t>(j)] = Point2(p.x, p.y);
  }
  builder.insertOutlines.push_back(outline);
  ++builder.insertOutlineCount;
}

}  // namespace

InsertOutline::InsertOutline(int count, int id, bool closed, InsertType type, bool split)
    : points(static_cast<size_t>(std::max(count, 0))),
      count(std::max(count, 0)),
      id(id),
      type(type),
      closed(closed),
      split(split) {}

bool CollectInserts(SurfaceBuilder& builder, IParamBlock2* pblock) {
  builder.insertOutlines.clear();
  builder.insertOutlineCount = 0;
  for (int slot = 0; slot < kLandListSlots; ++slot) {
    InsertRecord record;
    if (!ReadInsertRecord(pblock, slot, record)) continue;
    PolyShape shape;
    if (!NodePolyShape(record.node, shape)) continue;
    const Matrix3 tm = record.node->GetObjectTM(0);
    for (int i = 0; i < shape.numLines; ++i) AppendOutline(builder, shape[i], tm, record);
  }
  return true;
}

int PointInPolygon(const Point2& p, const Point2* ring, int n) {
  if (ring == nullptr || n <= 0) return 0;
  int crossings = 0;
  for (int i = 0; i < n; ++i) {
    const Point2& a = ring[i];
    const Point2& b = ring[(i + 1) % n];
    // Half-open span, so a vertex on the ray counts once and a horizontal edge never.
    const bool spans = (a.y <= p.y && p.y < b.y) || (b.y <= p.y && p.y < a.y);
    if (!spans) continue;
    const double t = (double(p.y) - double(a.y)) / (double(b.y) - double(a.y));
    const double x = double(a.x) + (double(b.x) - double(a.x)) * t;
    if (x > double(p.x)) ++crossings;
  }
  return crossings % 2;
}

bool SegmentsStraddle(const Point2& a0, const Point2& a1, const Point2& b0, const Point2& b1) {
  return SidesDiffer(a0, a1, b0, b1) && SidesDiffer(b0, b1, a0, a1);
}
