// One entry of the texture map's edge cache: the marked edges of one shaded node as object-space
// segments, with a uniform grid over the object's XY plane that lists, per cell, the segments
// that can be near it.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "edgegradient/edge_conditions.h"
#include "host/geometry.h"
#include "host/interval.h"

class Object;
class Mesh;
class MNMesh;

// One marked edge: the positions of its first and second vertex.
struct EdgeSegment {
  Point3 a;
  Point3 b;
};

// The segment indices of one grid cell, ascending, each listed once.
struct EdgeGridCell {
  std::int32_t column = 0;
  std::int32_t row = 0;
  std::vector<std::int32_t> segments;

  EdgeGridCell() = default;
  EdgeGridCell(std::int32_t c, std::int32_t r) : column(c), row(r) {}
  EdgeGridCell(const EdgeGridCell&) = default;
  EdgeGridCell(EdgeGridCell&&) = default;
  EdgeGridCell& operator=(const EdgeGridCell&) = default;
  EdgeGridCell& operator=(EdgeGridCell&&) = default;
  ~EdgeGridCell() {
    column = -1;
    row = -1;
  }

  bool Contains(std::int32_t index) const;
};

// Built once by MakeEdgeDistanceEntry and never changed afterwards, so render threads read it
// without the cache lock.
struct EdgeDistanceEntry {
  std::uint32_t nodeHandle = 0;  // the cache key
  Object* object = nullptr;      // the node's world-state object at the build; not owned
  EdgeConditions conditions;
  std::vector<EdgeSegment> segments;  // in the mesh's edge-list order
  std::vector<EdgeGridCell> cells;    // row by row: index = row * nx + column
  float cellSize = 0.0f;
  Point3 boxMin;
  Point3 boxMax;
  std::int32_t nx = 0;
  std::int32_t ny = 0;
  Point3 origin;  // the grid's lower-left corner, box min

  // The distance from p to the nearest segment listed in p's own cell, and in q the point where
  // it is reached; 1e9 with q = p when that cell lists none or p has no cell.
  float NearestEdgeDistance(const Point3& p, Point3& q) const;

  // Fill the segments and the box from the marked edges, set the cell size, build the grid.
  void CollectMeshEdges(Mesh& mesh);
  void CollectPolyEdges(MNMesh& mesh);

  void BuildEdgeGrid();
  // The cell holding p, or one within a cell outside the grid clamped onto its border; none
  // farther out, for a non-finite p, or without a grid.
  const EdgeGridCell* GridCellOf(const Point3& p) const;

 private:
  // Appends a marked edge, growing the box and the length sum.
  void AddSegment(const Point3& a, const Point3& b, double& lengthSum);
  // Cell size from the mean marked length, then the grid; nothing without segments.
  void FinishCollection(double lengthSum);
};

// Most cells a grid may have, max(65536, 4 x segmentCount) and never above 2^30: the cell size
// is enlarged (doubled) until nx * ny fits.
std::int64_t EdgeGridCellCap(std::size_t segmentCount);

// The build of an entry for the node with that handle at time t, with a copy of conditions;
// none when the node is not found or its world state has no object.
std::unique_ptr<EdgeDistanceEntry> MakeEdgeDistanceEntry(std::uint32_t handle,
                                                         const EdgeConditions& conditions,
                                                         TimeValue t);

// Whether the foot of the perpendicular from p lies on the segment a-b (the bounds included);
// then distance and foot say where. A zero-length segment has no foot.
bool PointSegmentDistance(const Point3& p, const Point3& a, const Point3& b, float& distance,
                          Point3& foot);

void GrowBoxMin(const Point3& p, Point3& corner);
void GrowBoxMax(const Point3& p, Point3& corner);
