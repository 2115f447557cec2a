/*
 * Builds one pair of height bounds, a ceiling and a floor with material ids, from platforms
 * stamped one at a time, then clips a height array to it. Each stamp resets the stamper's four
 * platform grids, rasterises one node into them, sweeps slopes through their heights and merges
 * them into the four accumulated grids. The next stamp wipes the platform grids, so the merge has
 * to come first. The final clip reads just the accumulated grids and belongs after the last stamp.
 */
#include "builder/platform_stamp.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "builder/surface_builder.h"
#include "host/interface.h"
#include "host/node.h"
#include "host/object.h"
#include "host/paramblock.h"
#include "landblock/land_block.h"
#include "numerics/numerics.h"

namespace {

// At this size a sweep's step is lost in single precision: -1e30 less a step of 5 is still -1e30,
// so sweeping grids that received no triangles leaves them open.
constexpr float kBoundHigh = 1e30f;
constexpr float kBoundLow = -1e30f;
constexpr float kMinSlope = 5.0f;
constexpr float kMaxSlope = 85.0f;
constexpr int kTitleSize = 256;

// A scripted or loaded block may hold anything; a slope of 90 degrees or more would give a
// negative rise. NaN takes the low end.
float ClampSlope(float degrees) {
  if (degrees > kMaxSlope) return kMaxSlope;
  // NaN fails both tests; asking for >= here, not <, is what sends it to kMinSlope.
  return degrees >= kMinSlope ? degrees : kMinSlope;
}

// With 45 degrees and a cell of 2 the rise is about 2 units per cell; the sweeps multiply it by
// the direction's length in cells.
float Rise(float degrees, float cell) {
  return std::tan(degrees / 180.0f * kPi) * cell;
}

// The name goes in as an argument, never as the format, and the title is cut at 255 characters.
void OpenBar(const char* format, INode* node) {
  char title[kTitleSize];
  const char* name = node->GetName();
  std::snprintf(title, sizeof title, format, name != nullptr ? name : "");
  GetCOREInterface()->ProgressStart(title, TRUE, ProgressNoop, nullptr);
}

// The sweeps carry heights but no ids, so the slope ids are laid down everywhere beforehand, and a
// point that only a sweep reaches already has its slope's id.
void ResetPlatformGrids(PlatformStamper& s, int upId, int downId) {
  const int64_t count = s.Count();
  std::fill(s.platformCeiling, s.platformCeiling + count, kBoundHigh);
  std::fill(s.platformFloor, s.platformFloor + count, kBoundLow);
  std::fill(s.platformCeilingIds, s.platformCeilingIds + count, upId);
  std::fill(s.platformFloorIds, s.platformFloorIds + count, downId);
}

// The node's world state as a triangle mesh, rasterised with its object transform. A world
// state that gives no triangle mesh adds nothing.
void RasterizeNode(PlatformStamper& s, INode* node, int platformId) {
  const Matrix3 tm = node->GetObjectTM(0);
  const ObjectState os = node->EvalWorldState(0, TRUE);
  if (os.obj == nullptr || !os.obj->CanConvertToType(triObjectClassID)) return;
  Object* converted = os.obj->ConvertToType(0, triObjectClassID);
  if (converted == nullptr) return;
  RasterizePlatformMesh(s, static_cast<TriObject*>(converted)->GetMesh(), tm, platformId);
  // The conversion can hand back the evaluated object itself, which is not ours to delete; a
  // separate result owns the mesh just read, so it goes after the rasterising.
  if (converted != os.obj) converted->DeleteThis();
}

// Strict comparisons: on a tie the earlier platform keeps its value and id.
void MergePlatform(PlatformStamper& s) {
  const int64_t count = s.Count();
  for (int64_t i = 0; i < count; ++i) {
    if (s.ceiling[i] > s.platformCeiling[i]) {
      s.ceiling[i] = s.platformCeiling[i];
      s.ceilingIds[i] = s.platformCeilingIds[i];
    }
    if (s.floor[i] < s.platformFloor[i]) {
      s.floor[i] = s.platformFloor[i];
      s.floorIds[i] = s.platformFloorIds[i];
    }
  }
}

// Nulling through the reference makes Allocated() false after FreeGrids and keeps the destructor
// from passing a stale pointer after a failed constructor.
template <typename T>
void Free(T*& p) {
  FreeBuilderArray(p);
  p = nullptr;
}

void FreeGrids(PlatformStamper& s) {
  Free(s.ceiling);
  Free(s.floor);
  Free(s.ceilingIds);
  Free(s.floorIds);
  Free(s.platformCeiling);
  Free(s.platformFloor);
  Free(s.platformCeilingIds);
  Free(s.platformFloorIds);
}

}  // namespace

PlatformStamper::PlatformStamper(Point2 gridOrigin, float gridCell, int gridSize, int defaultId)
    : cell(gridCell), origin(gridOrigin), n(gridSize > 0 ? gridSize : 0) {
  const int64_t count = Count();
  // Each allocation is tried just when the one before it succeeded, so a non-null
  // platformFloorIds, the one pointer Allocated() tests, proves all eight.
  ceiling = AllocateBuilderArrayOf<float>(count);
  floor = ceiling ? AllocateBuilderArrayOf<float>(count) : nullptr;
  ceilingIds = floor ? AllocateBuilderArrayOf<int>(count) : nullptr;
  floorIds = ceilingIds ? AllocateBuilderArrayOf<int>(count) : nullptr;
  platformCeiling = floorIds ? AllocateBuilderArrayOf<float>(count) : nullptr;
  platformFloor = platformCeiling ? AllocateBuilderArrayOf<float>(count) : nullptr;
  platformCeilingIds = platformFloor ? AllocateBuilderArrayOf<int>(count) : nullptr;
  platformFloorIds = platformCeilingIds ? AllocateBuilderArrayOf<int>(count) : nullptr;
  if (!Allocated()) {
    FreeGrids(*this);
    return;
  }
  std::fill(ceiling, ceiling + count, kBoundHigh);
  std::fill(floor, floor + count, kBoundLow);
  std::fill(ceilingIds, ceilingIds + count, defaultId);
  std::fill(floorIds, floorIds + count, defaultId);
}

PlatformStamper::~PlatformStamper() {
  FreeGrids(*this);
}

bool StampPlatform(PlatformStamper& stamper, IParamBlock2* pblock, int slot) {
  PlatformRecord record;
  if (!stamper.Allocated() || !ReadPlatformRecord(pblock, slot, record)) return false;
  Interface* ip = GetCOREInterface();
  OpenBar("Platform Building: %s", record.node);
  const int platformId = std::clamp(record.platformId, kLandMinMaterialId, kLandMaxMaterialId);
  const int upId = std::clamp(record.slopeUpId, kLandMinMaterialId, kLandMaxMaterialId);
  const int downId = std::clamp(record.slopeDownId, kLandMinMaterialId, kLandMaxMaterialId);
  ResetPlatformGrids(stamper, upId, downId);
  // Both rises must be in place before PropagateSlopes, which reads them from the stamper.
  stamper.upRise = Rise(ClampSlope(record.slopeUp), stamper.cell);
  stamper.downRise = Rise(ClampSlope(record.slopeDown), stamper.cell);
  RasterizeNode(stamper, record.node, platformId);
  ip->ProgressEnd();
  OpenBar("Slope Building: %s", record.node);
  PropagateSlopes(stamper);
  ip->ProgressEnd();
  MergePlatform(stamper);
  return true;
}

void ApplyPlatformBounds(PlatformStamper& stamper, float* heights, int* ids) {
  if (!stamper.Allocated() || heights == nullptr || ids == nullptr) return;
  const int64_t count = stamper.Count();
  for (int64_t i = 0; i < count; ++i) {
    if (heights[i] > stamper.ceiling[i]) {
      heights[i] = stamper.ceiling[i];
      ids[i] = stamper.ceilingIds[i];
    }
    // Tests the height as already cut: height 20 with a ceiling of 10 and a floor of 15 becomes
    // 10, then 15 with the floor's id.
    if (heights[i] < stamper.floor[i]) {
      heights[i] = stamper.floor[i];
      ids[i] = stamper.floorIds[i];
    }
  }
}
