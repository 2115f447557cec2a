// One generation request: the record that carries every intermediate result from stage to
// stage (control points, height grid, material ids, sizing field, the mesher's front and the
// insert outlines), and the driver that runs the stages up to the mesh growth.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "builder/builder_array.h"
#include "builder/insert_outline.h"
#include "builder/mesher.h"
#include "builder/sizing_field.h"
#include "builder/worker_pool.h"
#include "host/geometry.h"

class IParamBlock2;

// Handed to the host's progress bar; the host pumps its own window.
DWORD WINAPI ProgressNoop(LPVOID arg);

// Bytes per grid cell that the builder's arrays hold at their peak, while the sizing field is
// built on the final grid: heights 4, material ids 4, sizing field 16, work metric 16 and step
// lengths 4. The control points and the mesher's arrays are small beside them and not counted.
constexpr int64_t kBuilderBytesPerCell = 44;
// kBuilderBytesPerCell x N x N for N = 2^iterations + 1, the final grid's side; iterations
// taken as the builder clamps them (1 to 16).
int64_t EstimatedBuilderBytes(int iterations);

class SurfaceBuilder {
 public:
  SurfaceBuilder();
  ~SurfaceBuilder();
  SurfaceBuilder(const SurfaceBuilder&) = delete;
  SurfaceBuilder& operator=(const SurfaceBuilder&) = delete;

  // Every stage up to the material-id votes. False when no spline gives a segment or an
  // array cannot be allocated; then every progress bar is closed and nothing is held.
  bool BuildSurface(IParamBlock2* pblock);
  // Frees every array that exists; valid becomes false.
  void Release();

  bool valid = false;                  // the grid lookups answer real heights
  BuilderArray<Point3> controlPoints;  // (world x, world y, spline height)
  std::vector<InsertOutline> insertOutlines;
  float cell = 0.0f;
  Point2 origin;  // world XY of grid point (0, 0)
  Point2 centre;  // where the mesher starts
  int n = 0;      // grid points per side
  float extent = 0.0f;
  BuilderArray<float> heights;    // n x n, index y x n + x
  BuilderArray<int> materialIds;  // n x n, 1-based
  int defaultId = 1;
  BuilderArray<CellMetric> sizingField;  // n x n
  MeshFront front;
  WorkerPool workers;

 private:
  bool FitHeightGrid(int it);
  bool FillMaterialIds(IParamBlock2* pblock);
  bool StampPlatforms(IParamBlock2* pblock);
  bool SmoothFinal();
  bool FitsMemoryBudget(int it) const;
  bool GrowMesh();
  bool Abandon();
};

// Grid index y x n + x without overflow.
inline int64_t GridIndex(int x, int y, int n) {
  return int64_t(y) * n + x;
}
