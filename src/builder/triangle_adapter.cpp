#include "builder/triangle_adapter.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <type_traits>

#include <triangle.h>

static_assert(std::is_same_v<REAL, double>, "the library is built with double coordinates");

namespace {

// The library sizes its result arrays in int bytes (with the Steiner cap, about 24 bytes of
// triangles per input point and more), so the input stays well below what an int counts.
constexpr long long kMaxInputPoints = 1LL << 24;
constexpr long long kMaxInputSegments = 1LL << 24;

bool PointsUsable(const TriangleInput& in) {
  const long long n = in.pointCount;
  if (n < 3 || n > kMaxInputPoints || in.points == nullptr) return false;
  const double* p = in.points;
  bool distinct = false;
  for (long long i = 0; i < n; ++i) {
    const double x = p[2 * i], y = p[2 * i + 1];
    if (!std::isfinite(x) || !std::isfinite(y)) return false;
    if (x != p[0] || y != p[1]) distinct = true;
  }
  return distinct;
}

bool SegmentsUsable(const TriangleInput& in) {
  if (in.segmentCount == 0) return true;
  if (in.segmentCount < 0 || in.segmentCount > kMaxInputSegments) return false;
  if (in.segments == nullptr || in.segmentMarkers == nullptr) return false;
  for (long long k = 0; k < 2 * in.segmentCount; ++k)
    if (in.segments[k] < 0 || in.segments[k] >= in.pointCount) return false;
  return true;
}

}  // namespace

TriangleOutput::~TriangleOutput() {
  Clear();
}

void TriangleOutput::Clear() {
  trifree(points_);
  trifree(triangles_);
  trifree(segments_);
  trifree(segmentMarkers_);
  points_ = nullptr;
  triangles_ = nullptr;
  segments_ = nullptr;
  segmentMarkers_ = nullptr;
  pointCount_ = triangleCount_ = segmentCount_ = 0;
}

long long TriangleSteinerCap(long long pointCount) {
  return 4 * pointCount + 1000;
}

bool TriangleInputUsable(const TriangleInput& in) {
  return PointsUsable(in) && SegmentsUsable(in);
}

bool TriangulateQuality(const TriangleInput& in, TriangleOutput& out) {
  out.Clear();
  if (!TriangleInputUsable(in)) return false;

  triangulateio input;
  std::memset(&input, 0, sizeof input);
  // The library takes non-const arrays but only reads its input.
  input.pointlist = const_cast<double*>(in.points);
  input.numberofpoints = static_cast<int>(in.pointCount);
  if (in.segmentCount > 0) {
    input.segmentlist = const_cast<int*>(in.segments);
    input.segmentmarkerlist = const_cast<int*>(in.segmentMarkers);
    input.numberofsegments = static_cast<int>(in.segmentCount);
  }
  input.numberofcorners = 3;

  triangulateio result;
  std::memset(&result, 0, sizeof result);
  result.numberofcorners = 3;

  // z: indices count from zero. p: the segments are constraints of a planar straight-line
  // graph. q15: quality mesh, no angle below 15 degrees. Q: quiet, nothing printed. S<n>: at
  // most n Steiner points added. The library may write into its switch string.
  char switches[64];
  std::snprintf(switches, sizeof switches, "zpq15QS%lld", TriangleSteinerCap(in.pointCount));
  triangulate(switches, &input, &result, nullptr);

  out.points_ = result.pointlist;
  out.pointCount_ = result.numberofpoints;
  out.triangles_ = result.trianglelist;
  out.triangleCount_ = result.numberoftriangles;
  out.segments_ = result.segmentlist;
  out.segmentMarkers_ = result.segmentmarkerlist;
  out.segmentCount_ = result.numberofsegments;
  // Everything else the library made; holelist and regionlist are the input's own pointers,
  // copied out, and are never freed here.
  trifree(result.pointattributelist);
  trifree(result.pointmarkerlist);
  trifree(result.triangleattributelist);
  trifree(result.neighborlist);
  trifree(result.edgelist);
  trifree(result.edgemarkerlist);
  trifree(result.normlist);
  return true;
}
