// Contour splines to control points: the plan square the height grid covers and points one
// spacing apart along every spline, each carrying the spline's height there.
#pragma once

#include <cstdint>

#include "builder/builder_array.h"
#include "host/geometry.h"

class INode;
class IParamBlock2;
class Matrix3;
class PolyShape;
class SurfaceBuilder;

// The polylines of a node's object when it evaluates (time 0) to something that converts to a
// spline shape; a converted copy is deleted again. False, with shape untouched, otherwise.
bool NodePolyShape(INode* node, PolyShape& shape);

struct SplineSegment {
  Point3 a;
  Point3 b;
};

// World-space segments of one sampling run; grows by half its capacity (the array's size)
// from 1000.
struct SplineSegmentList {
  int Capacity() const { return int(segments.size()); }

  int count = 0;
  BuilderArray<SplineSegment> segments;
};

// False when the list cannot grow.
bool AppendSegment(SplineSegmentList& list, const Point3& a, const Point3& b);

// Appends the segments of every picked spline; true when the list then holds one or more.
// Both give false when the list cannot grow.
bool CollectSplineSegments(SplineSegmentList& list, IParamBlock2* pblock);
bool CollectNodeSegments(SplineSegmentList& list, INode* node);

FBox2 SegmentBounds(const SplineSegmentList& list);
bool SegmentsFinite(const SplineSegmentList& list);

// Control points for spacing s: the walk below stores exactly this many.
int64_t CountSamples(const SplineSegmentList& list, float spacing);
// Walks every segment backwards from its end, carrying the remainder between segments.
int SampleSegments(const SplineSegmentList& list, float spacing, Point3* out, int capacity);

// Extent and lower-left corner of the square centred on the bounds, 10% larger than their
// larger side; false when the square is not positive and finite.
bool PlanSquare(const FBox2& bounds, float& extent, Point2& origin);
// extent / (8 x 2^it), one eighth of the final grid cell.
float SampleSpacing(float extent, int it);

// The extent, origin and control points of the builder for it fit levels. False, with the
// builder untouched, when no segment was collected, an end point is not finite, the square or
// the spacing is not positive and finite, or the points cannot be allocated.
bool SampleSplines(SurfaceBuilder& builder, IParamBlock2* pblock, int it);
