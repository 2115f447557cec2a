// One generation request: the record that carries every intermediate result from stage to
// stage (control points, height grid, material ids, sizing field, the mesher's front and the
// insert outlines), and the driver that runs the stages up to the mesh growth.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "builder/insert_outline.h"
#include "builder/mesher.h"
#include "builder/sizing_field.h"
#include "host/geometry.h"

class IParamBlock2;

// Handed to the host's progress bar; the host pumps its own window.
DWORD WINAPI ProgressNoop(LPVOID arg);

// Every array the builder owns comes from here: nullptr when count x size does not fit the
// platform's size type or the heap refuses it. Free with FreeBuilderArray.
void* AllocateBuilderArray(int64_t count, size_t size);
void FreeBuilderArray(void* p);

template <typename T>
T* AllocateBuilderArrayOf(int64_t count) {
  return static_cast<T*>(AllocateBuilderArray(count, sizeof(T)));
}

// Tests: the k-th allocation from now (k >= 1) fails; 0 turns failing off. The count restarts.
void FailBuilderAllocationAt(int64_t k);
// Allocations asked for since the last FailBuilderAllocationAt.
int64_t BuilderAllocationCount();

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

  bool valid = false;  // the grid lookups answer real heights
  int controlPointCount = 0;
  Point3* controlPoints = nullptr;  // (world x, world y, spline height)
  std::vector<InsertOutline> insertOutlines;
  int insertOutlineCount = 0;
  float cell = 0.0f;
  Point2 origin;  // world XY of grid point (0, 0)
  Point2 centre;  // where the mesher starts
  int n = 0;      // grid points per side
  float extent = 0.0f;
  float* heights = nullptr;    // n x n, index y x n + x
  int* materialIds = nullptr;  // n x n, 1-based
  int defaultId = 1;
  CellMetric* sizingField = nullptr;  // n x n
  MeshFront front;

 private:
  bool FitHeightGrid(int it);
  bool FillMaterialIds(IParamBlock2* pblock);
  bool StampPlatforms(IParamBlock2* pblock);
  bool SmoothFinal();
  bool GrowMesh();
  bool Abandon();
};

// Grid index y x n + x without overflow.
inline int64_t GridIndex(int x, int y, int n) {
  return int64_t(y) * n + x;
}
