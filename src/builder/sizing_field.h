// The mesher's sizing field: one frame per grid node whose columns are the plan vectors of one
// unit lattice step there, short where the terrain bends and long where it is flat.
#pragma once

#include <array>

#include "host/geometry.h"

class SurfaceBuilder;

// Two columns, stored c0.x, c0.y, c1.x, c1.y. The builder's own type, not the host's.
struct Matrix2x2 {
  Point2 c0;
  Point2 c1;
};

// Column c0 is the step along +x, c1 the step along the second lattice direction (c1.y > 0).
using CellMetric = Matrix2x2;

// M·p = p.x·c0 + p.y·c1.
Point2 Apply2x2(const Matrix2x2& m, const Point2& p);
Matrix2x2 Transposed(const Matrix2x2& m);
// No zero-determinant test: sizing-field frames always have a positive one.
Matrix2x2 Inverse2x2(const Matrix2x2& m);

// (cos, sin) of k·π/8 for k = 0..7: half a turn, since u and -u stretch alike.
extern const std::array<Point2, 8> DirectionTable;

// M becomes the square roots of its principal stretches, each capped, along its principal
// directions.
void PrincipalStretch(Matrix2x2& m, float cap);

// Work metric of an interior node, 1 <= x, y <= N - 2.
Matrix2x2 ComputeCellMetric(const SurfaceBuilder& builder, int x, int y);

// Lets the values of an n x n grid rise by at most step per cell (step·√2 diagonally).
void LimitSlopeUp(float* values, int n, float step);

// Fills the builder's sizing field from its height grid (N >= 3); false when an array cannot
// be allocated, with the progress bar closed and nothing left allocated by this call.
bool BuildDistortionField(SurfaceBuilder& builder);

// The frame and material id of the node at or below-left of p, clamped to the grid.
void MetricAt(const SurfaceBuilder& builder, Point2 p, CellMetric& metric, int& id);
