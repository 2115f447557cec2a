// Platforms and the slopes around them: each platform mesh becomes a ceiling and a floor over
// the height grid's points (its faces, the slope envelope of its edges, then the slopes swept
// over the whole grid), the bounds of all platforms are merged, and finally applied to the
// heights and material ids.
#pragma once

#include <cstdint>
#include <vector>

#include "builder/builder_array.h"
#include "host/geometry.h"

class IParamBlock2;
class Mesh;

// One per generation. Owns its eight N x N grids, indexed y x N + x like the height grid; the
// named fields point into them.
struct PlatformStamper {
  PlatformStamper(Point2 gridOrigin, float gridCell, int gridSize, int defaultId);
  PlatformStamper(const PlatformStamper&) = delete;
  PlatformStamper& operator=(const PlatformStamper&) = delete;

  // False when a grid could not be allocated; the stamper then does nothing.
  bool Allocated() const { return platformFloorIds != nullptr; }
  int64_t Count() const { return int64_t(n) * n; }

  float upRise = 0.0f;    // height per cell of plan distance on the current up slope
  float downRise = 0.0f;  // the same for the down slope
  float cell;
  Point2 origin;
  int n;
  float* ceiling = nullptr;  // merged over the platforms so far
  float* floor = nullptr;
  int* ceilingIds = nullptr;
  int* floorIds = nullptr;
  float* platformCeiling = nullptr;  // the platform being stamped
  float* platformFloor = nullptr;
  int* platformCeilingIds = nullptr;
  int* platformFloorIds = nullptr;

 private:
  BuilderArray<float> heightGrids_[4];  // ceiling, floor, platform ceiling, platform floor
  BuilderArray<int> idGrids_[4];        // their ids in the same order
};

// The exact slope envelope of one platform edge, in grid coordinates (x, y in cells, z in world
// units). A plan point p maps through the inverse frame to (u, v) with
// p = A.xy + u (-d.y, d.x) + v d, d = B.xy - A.xy.
struct EdgeEnvelope {
  Point3 a;
  Point3 b;
  float length = 0.0f;  // plan length of B - A, in cells
  float upFactor = 0.0f;
  float downFactor = 0.0f;
  float upWidth = 0.0f;
  float downWidth = 0.0f;
  float upRise = 0.0f;
  float downRise = 0.0f;
  Matrix2 frame;
  Matrix2 inverseFrame;
  uint8_t upDegenerate = 0;  // no plan length, or the edge is at least as steep as the slope
  uint8_t downDegenerate = 0;
};

void InitEdgeEnvelope(EdgeEnvelope& env, const Point3& a, const Point3& b, float downRise,
                      float upRise);
// The highest of the cones falling at the down rise from every point of the edge, at p.
float FloorEnvelopeAt(const EdgeEnvelope& env, const Point2& p);
// The lowest of the cones rising at the up rise from every point of the edge, at p.
float CeilingEnvelopeAt(const EdgeEnvelope& env, const Point2& p);

// Stamps slot `slot` of the platform tables and merges it. False, with nothing done and no
// progress bar, for an empty slot (or a stamper without grids).
bool StampPlatform(PlatformStamper& stamper, IParamBlock2* pblock, int slot);

// Whether any slot of the platform list holds a node.
bool AnyPlatform(IParamBlock2* pblock);
// What ApplyPlatformBounds does with bounds no platform has touched: heights above 1e30 become
// 1e30, heights below -1e30 become -1e30.
void ClampToOpenBounds(float* heights, int64_t count);

// Cuts the heights down to the merged ceiling, then fills them up to the merged floor, taking
// the bound's id; where both apply the floor wins.
void ApplyPlatformBounds(PlatformStamper& stamper, float* heights, int* ids);

// Each face through tm into world space, into the platform grids.
void RasterizePlatformMesh(PlatformStamper& stamper, const Mesh& mesh, const Matrix3& tm,
                           int platformId);
// One face in world space: the bands of its edges, then its plane over the points it covers.
void RasterizeTriangle(PlatformStamper& stamper, Point3 p0, Point3 p1, Point3 p2, int platformId);
// The edge's envelope over the points within 3 cells of it (grid coordinates).
void StampEdgeBand(PlatformStamper& stamper, const Point3& a, const Point3& b);

// The 136 primitive directions with dx^2 + dy^2 <= 72, dy outer and dx inner from -8 to 8.
std::vector<IPoint2> SlopeDirections();
// Spreads the platform floor and ceiling over the grid along every direction.
void PropagateSlopes(PlatformStamper& stamper);
// One in-place pass raising every point to at least its source minus the step.
void SweepFloor(float* grid, int n, float rise, int dx, int dy);
// The same for a ceiling: every point lowered to at most its source plus the step.
void SweepCeiling(float* grid, int n, float rise, int dx, int dy);
