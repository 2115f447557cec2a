// The terrain's working surface: an N x N grid of world heights over the plan square, fitted
// coarse to fine to the control points.
#pragma once

#include "builder/builder_array.h"
#include "host/geometry.h"

class SurfaceBuilder;
class WorkerPool;

// A 2 x 2 grid of height 0 whose cell is the whole extent. False when it cannot be allocated.
bool InitHeightGrid(SurfaceBuilder& builder);
// N becomes 2N - 1 with interpolated new points; the cell halves. False, with the grid as it
// was, when the new array cannot be allocated.
bool RefineHeightGrid(SurfaceBuilder& builder);
// Four passes pulling the grid towards every stride-th control point.
void RelaxHeightGrid(SurfaceBuilder& builder, int stride);
// One smoothing pass over any n x n array, in place; keeps the sum of the heights. False, with
// the heights unchanged, when the scratch array cannot be allocated.
bool SmoothHeightGrid(float* heights, int n);
// Rows of n floats that each worker of a smoothing pass needs for its line shares.
constexpr int kSmoothShareRows = 10;

// What the passes of one level share: the grid the pass writes (n x n) and the workers' rows
// of line shares. Both are allocated by the calling thread, once for many passes.
struct SmoothScratch {
  bool Allocate(int n, const WorkerPool& pool);
  BuilderArray<float> grid;
  BuilderArray<float> shares;
};

// The same pass from heights into out, another n x n array, split by rows over the pool;
// shares holds kSmoothShareRows x n floats per worker.
void SmoothHeightGrid(const float* heights, float* out, float* shares, int n, WorkerPool& pool);
// The same pass in place, through change, another n x n array, on the calling thread alone.
void SmoothHeightGridInPlace(float* heights, float* change, int n);
// The builder's pass through the scratch grid: in place when the grid is not shared out,
// otherwise into the scratch grid, which then holds the heights before the pass.
void SmoothBuilderHeights(SurfaceBuilder& builder, SmoothScratch& scratch);

// Bilinear height at a world plan point, extending the border cells linearly; 0 while the
// builder is not valid.
float GridHeightAt(const SurfaceBuilder& builder, Point2 p);
Point3 GridPointAt(const SurfaceBuilder& builder, Point2 p);

// Index of a float grid coordinate: truncated, clamped to 0..hi, NaN taken as 0.
int ClampedGridIndex(float g, int hi);
