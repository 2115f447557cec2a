// Front of the Triangle library over plain arrays; the library's header stays inside the .cpp
// because its macros (REAL, VOID, org(, dest(, mark(...) break the host headers.
#pragma once

// The caller's arrays; the library only reads them.
struct TriangleInput {
  const double* points = nullptr;  // x, y per point
  long long pointCount = 0;
  const int* segments = nullptr;        // two point indices per segment
  const int* segmentMarkers = nullptr;  // one per segment
  long long segmentCount = 0;
};

// The library's own result arrays, freed with it. Segment pieces may run in either direction;
// repeated input points stay in the point list, unused.
class TriangleOutput {
 public:
  TriangleOutput() = default;
  ~TriangleOutput();
  TriangleOutput(const TriangleOutput&) = delete;
  TriangleOutput& operator=(const TriangleOutput&) = delete;

  int PointCount() const { return pointCount_; }
  const double* Points() const { return points_; }  // x, y per point, input points first
  int TriangleCount() const { return triangleCount_; }
  const int* Triangles() const { return triangles_; }  // three point indices per triangle
  int SegmentCount() const { return segmentCount_; }
  const int* Segments() const { return segments_; }
  const int* SegmentMarkers() const { return segmentMarkers_; }  // none when not given

  void Clear();

 private:
  friend bool TriangulateQuality(const TriangleInput& in, TriangleOutput& out);

  double* points_ = nullptr;
  int pointCount_ = 0;
  int* triangles_ = nullptr;
  int triangleCount_ = 0;
  int* segments_ = nullptr;
  int* segmentMarkers_ = nullptr;
  int segmentCount_ = 0;
};

// Added points the quality refinement may place for an input of pointCount points: generous
// enough never to bind on ordinary terrain, but it stops runaway refinement near slivers.
long long TriangleSteinerCap(long long pointCount);

// The input the library survives: at least three finite points at two or more distinct
// positions, segment indices in range, and counts whose arrays its int sizes can hold.
bool TriangleInputUsable(const TriangleInput& in);

// Constrained quality triangulation ("zpq15Q" with the Steiner cap). False, with out empty,
// when the input is not usable.
bool TriangulateQuality(const TriangleInput& in, TriangleOutput& out);
