// The library called with the plain quality switches and no Steiner cap, to compare the
// adapter's output against.
#pragma once

#include <vector>

#include "builder/triangle_adapter.h"

struct UncappedTriangulation {
  std::vector<double> points;
  std::vector<int> triangles;
  std::vector<int> segments;
  std::vector<int> markers;
};

// "zpq15Q" on in, which must be usable (TriangleInputUsable).
UncappedTriangulation TriangulateUncapped(const TriangleInput& in);
