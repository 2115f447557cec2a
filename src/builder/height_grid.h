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
// The same pass from heights into out, another n x n array, split by rows over the pool.
void SmoothHeightGrid(const float* heights, float* out, int n, WorkerPool& pool);
// The builder's pass through scratch (n x n, allocated once for many passes), which then holds
// the heights before the pass.
void SmoothBuilderHeights(SurfaceBuilder& builder, BuilderArray<float>& scratch);

// Bilinear height at a world plan point, extending the border cells linearly; 0 while the
// builder is not valid.
float GridHeightAt(const SurfaceBuilder& builder, Point2 p);
Point3 GridPointAt(const SurfaceBuilder& builder, Point2 p);

// Index of a float grid coordinate: truncated, clamped to 0..hi, NaN taken as 0.
int ClampedGridIndex(float g, int hi);
