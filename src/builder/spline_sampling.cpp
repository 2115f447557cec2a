/*
 * Turns the spline nodes in a param block's slots into control points on the builder.
 * SampleSplines runs the stages: the shapes are flattened to world-space segments in one growable
 * list, the list's plan bounds give a square extent and origin, the extent gives the spacing, and
 * the segments are walked once to size the array and once to fill it. Lengths are measured in
 * plan, without height.
 */
#include "builder/spline_sampling.h"

#include <cmath>

#include "builder/surface_builder.h"
#include "host/node.h"
#include "host/object.h"
#include "host/polyshape.h"
#include "landblock/land_block.h"
#include "numerics/numerics.h"

namespace {

constexpr int kFirstSegmentCapacity = 1000;
// Beyond this the grown capacity would not fit the int count.
constexpr int kLargestGrowableCapacity = 1431655764;

double PlanLength(const Point3& a, const Point3& b) {
  const double dx = double(b.x - a.x);
  const double dy = double(b.y - a.y);
  return std::sqrt(dx * dx + dy * dy);
}

Point3 PointAlong(const Point3& a, const Point3& b, float t) {
  return Point3(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t);
}

// The old array is freed after the copy, so a failed allocation leaves the list as it was.
bool GrowSegments(SplineSegmentList& list, int capacity) {
  SplineSegment* grown = AllocateBuilderArrayOf<SplineSegment>(capacity);
  if (grown == nullptr) return false;
  for (int i = 0; i < list.count; ++i) grown[i] = list.segments[i];
  FreeBuilderArray(list.segments);
  list.segments = grown;
  list.capacity = capacity;
  return true;
}

// Four points give three segments, or four when the line is closed; false means that a segment
// could not be stored.
bool AppendPolyline(SplineSegmentList& list, const PolyLine& line, const Matrix3& tm) {
  const int n = line.numPts;
  // A closed line without points has no closing segment either.
  if (n <= 0) return true;
  Point3 prev = line[0].p * tm;
  const Point3 first = prev;
  for (int j = 1; j < n; ++j) {
    const Point3 p = line[j].p * tm;
    if (!AppendSegment(list, prev, p)) return false;
    prev = p;
  }
  return !line.IsClosed() || AppendSegment(list, prev, first);
}

}  // namespace

SplineSegmentList::~SplineSegmentList() {
  FreeBuilderArray(segments);
}

bool NodePolyShape(INode* node, PolyShape& shape) {
  if (node == nullptr) return false;
  Object* ref = node->GetObjectRef();
  if (ref == nullptr) return false;
  Object* obj = ref->Eval(0).obj;
  if (obj == nullptr || !obj->CanConvertToType(genericShapeClassID)) return false;
  Object* converted = obj->ConvertToType(0, splineShapeClassID);
  if (converted == nullptr) return false;
  ShapeObject* spline = dynamic_cast<ShapeObject*>(converted);
  if (spline != nullptr) {
    PolyShape made;
    spline->MakePolyShape(0, made, PSHAPE_BUILTIN_STEPS, FALSE);
    shape = made;
  }
  if (converted != obj) converted->DeleteThis();
  return spline != nullptr;
}

bool AppendSegment(SplineSegmentList& list, const Point3& a, const Point3& b) {
  if (list.count == list.capacity) {
    if (list.capacity > kLargestGrowableCapacity) return false;
    // Capacity runs 0, 1000, 1500, 2250; the largest growable value gives 2147483646, just inside
    // an int.
    const int grown =
        list.capacity == 0 ? kFirstSegmentCapacity : static_cast<int>(list.capacity * 1.5);
    if (!GrowSegments(list, grown)) return false;
  }
  list.segments[list.count] = SplineSegment{a, b};
  ++list.count;
  return true;
}

bool CollectNodeSegments(SplineSegmentList& list, INode* node) {
  PolyShape shape;
  // A node that yields no shape is skipped as a success, so it does not stop the slots after it.
  if (!NodePolyShape(node, shape)) return true;
  const Matrix3 tm = node->GetObjectTM(0);
  for (int i = 0; i < shape.numLines; ++i)
    if (!AppendPolyline(list, shape[i], tm)) return false;
  return true;
}

bool CollectSplineSegments(SplineSegmentList& list, IParamBlock2* pblock) {
  for (int slot = 0; slot < kLandListSlots; ++slot) {
    SplineRecord record;
    if (!ReadSplineRecord(pblock, slot, record)) continue;
    if (!CollectNodeSegments(list, record.node)) return false;
  }
  return list.count > 0;
}

FBox2 SegmentBounds(const SplineSegmentList& list) {
  FBox2 box;
  box.pmin = Point2(1e30f, 1e30f);
  box.pmax = Point2(-1e30f, -1e30f);
  for (int i = 0; i < list.count; ++i) {
    for (const Point3* p : {&list.segments[i].a, &list.segments[i].b}) {
      if (p->x < box.pmin.x) box.pmin.x = p->x;
      if (p->y < box.pmin.y) box.pmin.y = p->y;
      if (p->x > box.pmax.x) box.pmax.x = p->x;
      if (p->y > box.pmax.y) box.pmax.y = p->y;
    }
  }
  return box;
}

bool SegmentsFinite(const SplineSegmentList& list) {
  for (int i = 0; i < list.count; ++i)
    if (!Finite(list.segments[i].a) || !Finite(list.segments[i].b)) return false;
  return true;
}

// The added half spacing rounds to nearest: a length of 10 at spacing 4 gives 12 / 4 = 3 samples,
// a length of 9 gives 2.75, cut to 2.
int64_t CountSamples(const SplineSegmentList& list, float spacing) {
  const double s = double(spacing);
  double total = 0.5 * s;
  for (int i = 0; i < list.count; ++i) total += PlanLength(list.segments[i].a, list.segments[i].b);
  const double count = std::trunc(total / s);
  // Far more than any allocation can hold; also keeps the conversion defined.
  if (!(count >= 0.0) || count > 9.0e18) return -1;
  return static_cast<int64_t>(count);
}

int SampleSegments(const SplineSegmentList& list, float spacing, Point3* out, int capacity) {
  const double s = double(spacing);
  // r starts half a spacing below zero and carries its remainder from segment to segment, so short
  // segments add up until a sample is due. A single segment of length 10 at spacing 4 brings r to
  // 8, then 4, then 0: three samples, as CountSamples predicts.
  double r = -0.5 * s;
  int stored = 0;
  for (int i = 0; i < list.count; ++i) {
    const SplineSegment& seg = list.segments[i];
    const double length = PlanLength(seg.a, seg.b);
    r += length;
    // r is below zero whenever a segment begins, so one without plan length never enters the loop
    // and the division by length cannot be by zero.
    while (r >= 0.0) {
      // Checked before the store, so a capacity of 0 stores nothing.
      if (stored >= capacity) return stored;
      out[stored++] = PointAlong(seg.a, seg.b, float(r / length));
      r -= s;
    }
  }
  // Repeated subtraction can round differently from the single division in CountSamples, so the
  // number stored may fall short of capacity.
  return stored;
}

// A box from (0, 0) to (10, 4) has a longer side of 10, which gives extent 11 and, centred, origin
// (-0.5, -3.5). The outputs are untouched on failure.
bool PlanSquare(const FBox2& bounds, float& extent, Point2& origin) {
  const float sizeX = bounds.pmax.x - bounds.pmin.x;
  const float sizeY = bounds.pmax.y - bounds.pmin.y;
  const float side = sizeY > sizeX ? sizeY : sizeX;
  const float e = side * 1.1f;
  // Written so that NaN is refused as well as 0, the extent of points that all share one plan
  // position.
  if (!(e > 0.0f) || !std::isfinite(e)) return false;
  const float cx = (bounds.pmin.x + bounds.pmax.x) * 0.5f;
  const float cy = (bounds.pmin.y + bounds.pmax.y) * 0.5f;
  const Point2 o(cx - e * 0.5f, cy - e * 0.5f);
  if (!std::isfinite(o.x) || !std::isfinite(o.y)) return false;
  extent = e;
  origin = o;
  return true;
}

float SampleSpacing(float extent, int it) {
  // 8 x 2^it, exact in single precision and free of integer overflow.
  float divisor = 8.0f;
  for (int k = 0; k < it; ++k) divisor *= 2.0f;
  return extent / divisor;
}

bool SampleSplines(SurfaceBuilder& builder, IParamBlock2* pblock, int it) {
  SplineSegmentList list;
  if (!CollectSplineSegments(list, pblock)) return false;
  // The bounds would silently pass over a NaN end point.
  if (!SegmentsFinite(list)) return false;
  float extent = 0.0f;
  Point2 origin;
  if (!PlanSquare(SegmentBounds(list), extent, origin)) return false;
  const float spacing = SampleSpacing(extent, it);
  // A very large it drives the divisor to infinity and the spacing to 0, which is stopped here
  // before CountSamples divides by it.
  if (!(spacing > 0.0f) || !std::isfinite(spacing)) return false;
  const int64_t count = CountSamples(list, spacing);
  if (count < 0 || count > INT32_MAX) return false;

  Point3* points = nullptr;
  if (count > 0) {
    points = AllocateBuilderArrayOf<Point3>(count);
    if (points == nullptr) return false;
  }
  // Every failure has returned by now, so the builder keeps its former points, extent and origin
  // unless the new array is ready.
  FreeBuilderArray(builder.controlPoints);
  builder.controlPoints = points;
  builder.controlPointCount = SampleSegments(list, spacing, points, static_cast<int>(count));
  builder.extent = extent;
  builder.origin = origin;
  return true;
}
