// Insert polylines in world plan coordinates and the two plane tests the terrain code shares.
#pragma once

#include <cstdint>
#include <vector>

#include "host/geometry.h"

class IParamBlock2;
class SurfaceBuilder;

// "Insert_type" as stored; other values are kept as read and act as None on faces.
enum class InsertType : int32_t {
  None = 0,
  SetId = 1,
  Hole = 2,
  Region = 3,
};

struct InsertOutline {
  InsertOutline(int count, int id, bool closed, InsertType type, bool split);

  int Count() const { return int(points.size()); }

  std::vector<Point2> points;
  int id = 0;
  InsertType type = InsertType::None;
  bool closed = false;
  bool split = false;
};

// Fills the builder's outline list from the insert list (slots in order, then each shape's
// polylines in order); a polyline with a non-finite point adds no outline. Always true.
bool CollectInserts(SurfaceBuilder& builder, IParamBlock2* pblock);

// Even-odd rule with a ray toward +x; 1 inside, 0 outside or for an empty ring.
int PointInPolygon(const Point2& p, const Point2* ring, int n);

// Whether a0-a1 and b0-b1 cross each other; a point on the other line counts as not left.
bool SegmentsStraddle(const Point2& a0, const Point2& a1, const Point2& b0, const Point2& b1);
