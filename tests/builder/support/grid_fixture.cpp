/*
 * Fills a SurfaceBuilder directly, in place of a build from splines. SetHeightGrid comes first
 * when a test needs relief, since SetUniformField takes its array sizes from the builder's n.
 */
#include "builder/support/grid_fixture.h"

#include <cmath>

void SetHeightGrid(SurfaceBuilder& builder, int n, float cell, Point2 origin,
                   const std::function<float(int, int)>& height) {
  builder.heights = AllocateBuilderArrayOf<float>(int64_t(n) * n);
  builder.n = n;
  builder.cell = cell;
  builder.origin = origin;
  // n nodes on a side span n - 1 cells: 5 nodes of cell 2 give an extent of 8.
  builder.extent = cell * float(n - 1);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) builder.heights[GridIndex(x, y, n)] = height(x, y);
}

void SetUniformField(SurfaceBuilder& builder, float step, int id) {
  if (!builder.heights)
    SetHeightGrid(builder, builder.n, builder.cell, builder.origin, [](int, int) { return 0.0f; });
  const int64_t count = int64_t(builder.n) * builder.n;
  builder.sizingField = AllocateBuilderArrayOf<CellMetric>(count);
  builder.materialIds = AllocateBuilderArrayOf<int>(count);
  for (int64_t i = 0; i < count; ++i) {
    builder.sizingField[i] = CellMetric{Point2(step, 0.0f), Point2(0.0f, step)};
    builder.materialIds[i] = id;
  }
  builder.defaultId = id;
  builder.valid = true;
}

float Distance(const Point2& a, const Point2& b) {
  return std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y));
}
