// Builders set up by hand for the grid, field and mesher tests.
#pragma once

#include <functional>

#include "builder/surface_builder.h"

// An n x n grid at origin with the given cell; heights from height(x, y). Arrays come from the
// builder's allocator, so Release frees them.
void SetHeightGrid(SurfaceBuilder& builder, int n, float cell, Point2 origin,
                   const std::function<float(int, int)>& height);

// Every node's frame is step times the identity and its material id is id; the builder turns
// valid. Keeps the grid's n, cell and origin (a flat grid of them when none is there).
void SetUniformField(SurfaceBuilder& builder, float step, int id);

// Plan length of b - a.
float Distance(const Point2& a, const Point2& b);
