/*
 * Calls the Triangle library directly to give a reference result for comparison with the capped
 * adapter. The input is borrowed, and the output arrays are copied into vectors and then freed.
 */
#include "builder/support/uncapped_triangle.h"

#include <cstring>

#include <triangle.h>

namespace {

// Clears the caller's pointer after freeing; a null array gives an empty vector whatever the
// count.
template <typename T>
std::vector<T> Take(T*& array, int count) {
  std::vector<T> v(array, array + (array ? count : 0));
  trifree(array);
  array = nullptr;
  return v;
}

}  // namespace

UncappedTriangulation TriangulateUncapped(const TriangleInput& in) {
  triangulateio input;
  std::memset(&input, 0, sizeof input);
  input.pointlist = const_cast<double*>(in.points);
  input.numberofpoints = static_cast<int>(in.pointCount);
  if (in.segmentCount > 0) {
    input.segmentlist = const_cast<int*>(in.segments);
    input.segmentmarkerlist = const_cast<int*>(in.segmentMarkers);
    input.numberofsegments = static_cast<int>(in.segmentCount);
  }
  input.numberofcorners = 3;
  triangulateio result;
  // Null output pointers make Triangle allocate the arrays itself.
  std::memset(&result, 0, sizeof result);
  result.numberofcorners = 3;
  // Zero-based indices, segments kept, a minimum angle of 15 degrees and no printing; without an S
  // switch, Steiner points are unlimited.
  char switches[] = "zpq15Q";
  triangulate(switches, &input, &result, nullptr);

  UncappedTriangulation out;
  out.points = Take(result.pointlist, 2 * result.numberofpoints);
  out.triangles = Take(result.trianglelist, 3 * result.numberoftriangles);
  out.segments = Take(result.segmentlist, 2 * result.numberofsegments);
  out.markers = Take(result.segmentmarkerlist, result.numberofsegments);
  trifree(result.pointmarkerlist);
  trifree(result.pointattributelist);
  trifree(result.triangleattributelist);
  return out;
}
