/*
 * Runs one generation from parameter block to grown mesh, and holds the allocator behind the
 * builder's arrays. BuildSurface calls the stages in a fixed order, and each reads what earlier
 * ones left in the builder's fields. A stage that returns false ends the run through Abandon,
 * which releases everything. Cancelling is not a failure: it shortens the fitting or the growth,
 * and the run carries on with what exists.
 */
#include "builder/surface_builder.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "builder/height_grid.h"
#include "builder/platform_stamp.h"
#include "builder/spline_sampling.h"
#include "host/interface.h"
#include "host/paramblock.h"
#include "landblock/land_block.h"

namespace {

constexpr int kFitCycles = 10;
constexpr int kFinalSmoothings = 5;
constexpr int kVotes = 2;

// Plain integers, not atomics, so builder arrays are to be requested from one thread at a time.
int64_t g_allocations = 0;
int64_t g_failAt = 0;

// The clamp also protects later arithmetic: the count is used as a shift in FitHeightGrid and as a
// divisor in its percentage.
int ReadIterations(IParamBlock2* pblock) {
  int it = kLandDefaultIterations;
  Interval valid = FOREVER;
  if (!pblock->GetValue(land_interations, 0, it, valid)) it = kLandDefaultIterations;
  return std::clamp(it, kLandMinIterations, kLandMaxIterations);
}

// The displayed "Mesh Building" percentage; defined for any radius.
int MeshPercent(float radius, float d) {
  const float p = radius * 100.0f / d;
  // Written negated so that NaN, as from 0 / 0, also gives 0. Converting NaN or an out-of-range
  // float to int is undefined.
  if (!(p > 0.0f)) return 0;
  if (p >= float(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  return int(p);
}

}  // namespace

DWORD WINAPI ProgressNoop(LPVOID /*arg*/) {
  return 0;
}

// Every request is counted, even one refused below. The division tests for overflow without
// multiplying, and the one-byte minimum keeps an empty array from looking like a failure, since
// malloc(0) may return null.
void* AllocateBuilderArray(int64_t count, size_t size) {
  ++g_allocations;
  if (g_failAt > 0 && g_allocations == g_failAt) return nullptr;
  if (count < 0 || size == 0) return nullptr;
  if (uint64_t(count) > std::numeric_limits<size_t>::max() / size) return nullptr;
  return std::malloc(std::max<size_t>(size_t(count) * size, 1));
}

void FreeBuilderArray(void* p) {
  std::free(p);
}

// Restarts the count, so k = 3 makes the third request from here fail, once; 0 or less turns this
// off.
void FailBuilderAllocationAt(int64_t k) {
  g_failAt = k;
  g_allocations = 0;
}

int64_t BuilderAllocationCount() {
  return g_allocations;
}

SurfaceBuilder::SurfaceBuilder() = default;

SurfaceBuilder::~SurfaceBuilder() {
  Release();
}

void SurfaceBuilder::Release() {
  // Frees whatever exists, so a generation abandoned before the grid turned valid leaks
  // nothing.
  FreeBuilderArray(controlPoints);
  // Nulled so that a second Release, such as the destructor's after Abandon, frees nothing twice.
  controlPoints = nullptr;
  controlPointCount = 0;
  FreeBuilderArray(heights);
  heights = nullptr;
  FreeBuilderArray(materialIds);
  materialIds = nullptr;
  FreeBuilderArray(sizingField);
  sizingField = nullptr;
  FreeBuilderArray(front.vertices);
  FreeBuilderArray(front.triangles);
  // Reset only after its arrays are freed, as the new front no longer holds their pointers.
  front = MeshFront();
  valid = false;
}

bool SurfaceBuilder::BuildSurface(IParamBlock2* pblock) {
  Release();
  if (!pblock) return false;
  const int it = ReadIterations(pblock);
  if (!SampleSplines(*this, pblock, it)) return Abandon();
  if (!InitHeightGrid(*this)) return Abandon();
  if (!FitHeightGrid(it)) return Abandon();
  if (!FillMaterialIds(pblock)) return Abandon();
  if (!StampPlatforms(pblock)) return Abandon();
  if (!SmoothFinal()) return Abandon();
  if (!BuildDistortionField(*this)) return Abandon();
  // Set before the mesher starts, once heights and sizing field are complete; a later failure
  // clears it through Abandon.
  valid = true;
  if (!InitMeshFront(*this)) return Abandon();
  if (!GrowMesh()) return Abandon();
  return true;
}

// Coarse to fine: each level refines the grid, then relaxes and smooths it up to kFitCycles times;
// a cancel only cuts the current level's cycles short.
bool SurfaceBuilder::FitHeightGrid(int it) {
  Interface* ip = GetCOREInterface();
  // Halved after each level: 8, 4, 2 for it = 3.
  int stride = 1 << it;
  ip->ProgressStart("Surface Building", TRUE, ProgressNoop, nullptr);
  ip->ProgressUpdate(0, TRUE, nullptr);
  for (int level = 0; level < it; ++level) {
    if (!RefineHeightGrid(*this)) {
      ip->ProgressEnd();
      return false;
    }
    for (int cycle = 0; cycle < kFitCycles; ++cycle) {
      RelaxHeightGrid(*this, stride);
      if (!SmoothHeightGrid(heights, n)) {
        ip->ProgressEnd();
        return false;
      }
      // For it = 4, level 1, cycle 5 this is 1500 / 40 = 37; the last cycle shows 97.
      ip->ProgressUpdate(((level * kFitCycles + cycle) * 100) / (kFitCycles * it), TRUE, nullptr);
      if (ip->GetCancel()) break;
    }
    stride = stride / 2;
  }
  ip->ProgressEnd();
  return true;
}

bool SurfaceBuilder::FillMaterialIds(IParamBlock2* pblock) {
  // Widened first: at 16 iterations n is 65537, whose square overflows an int.
  const int64_t count = int64_t(n) * n;
  materialIds = AllocateBuilderArrayOf<int>(count);
  if (!materialIds) return false;
  defaultId = std::clamp(pblock->GetInt(land_spline_id, 0), kLandMinMaterialId, kLandMaxMaterialId);
  std::fill(materialIds, materialIds + count, defaultId);
  return true;
}

bool SurfaceBuilder::StampPlatforms(IParamBlock2* pblock) {
  PlatformStamper stamper(origin, cell, n, defaultId);
  if (!stamper.Allocated()) return false;
  for (int slot = 0; slot < kLandListSlots; ++slot) StampPlatform(stamper, pblock, slot);
  ApplyPlatformBounds(stamper, heights, materialIds);
  return true;
}

bool SurfaceBuilder::SmoothFinal() {
  for (int k = 0; k < kFinalSmoothings; ++k)
    if (!SmoothHeightGrid(heights, n)) return false;
  return true;
}

// Grows the front until it is complete or the user cancels, then votes the ids twice.
bool SurfaceBuilder::GrowMesh() {
  Interface* ip = GetCOREInterface();
  ip->ProgressStart("Mesh Building", TRUE, ProgressNoop, nullptr);
  // Half the diagonal of a square with side n x cell, the radius shown as 100 percent.
  const float d = float(n) * cell / std::sqrt(2.0f);
  int last = 0;
  while (AdvanceMeshFront(*this)) {
    const int p = MeshPercent(front.radius, d);
    if (p != last) {
      ip->ProgressUpdate(p, TRUE, nullptr);
      last = p;
    }
    if (ip->GetCancel()) break;
  }
  // Tested after the loop because a cancel also ends it, and then the partial mesh is kept and
  // voted on.
  if (front.failed) {
    ip->ProgressEnd();
    return false;
  }
  for (int k = 0; k < kVotes; ++k) VoteTriangleIds(*this);
  ip->ProgressEnd();
  return true;
}

bool SurfaceBuilder::Abandon() {
  Release();
  return false;
}
