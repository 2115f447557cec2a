#include "builder/height_grid.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "builder/surface_builder.h"

namespace {

constexpr float kRelaxGain = 0.3f;

// Bilinear height in cell (i, j) at fractions (fx, fy); the fractions may lie outside 0..1.
float Bilinear(const float* h, int n, int i, int j, float fx, float fy) {
  const float a = h[GridIndex(i, j, n)];
  const float b = h[GridIndex(i + 1, j, n)];
  const float c = h[GridIndex(i, j + 1, n)];
  const float d = h[GridIndex(i + 1, j + 1, n)];
  return (a * (1.0f - fx) + b * fx) * (1.0f - fy) + (c * (1.0f - fx) + d * fx) * fy;
}

void RelaxTowards(SurfaceBuilder& builder, const Point3& p) {
  const float gx = (p.x - builder.origin.x) / builder.cell;
  const float gy = (p.y - builder.origin.y) / builder.cell;
  // Rounding far from the world origin can put a point outside the square: skip it.
  const float last = float(builder.n - 1);
  if (!(gx > -1.0f && gx < last && gy > -1.0f && gy < last)) return;
  const int i = int(gx);
  const int j = int(gy);
  const float fx = gx - float(i);
  const float fy = gy - float(j);
  const int n = builder.n;
  float* h = builder.heights;
  const float e = (p.z - Bilinear(h, n, i, j, fx, fy)) * kRelaxGain;
  h[GridIndex(i, j, n)] += e * (1.0f - fx) * (1.0f - fy);
  h[GridIndex(i + 1, j, n)] += e * fx * (1.0f - fy);
  h[GridIndex(i, j + 1, n)] += e * (1.0f - fx) * fy;
  h[GridIndex(i + 1, j + 1, n)] += e * fx * fy;
}

// The even row 2y of the refined grid: old points and the means between them.
void RefineEvenRow(const float* old, int n, float* out, int y) {
  const float* o = old + GridIndex(0, y, n);
  for (int x = 0; x < n; ++x) out[2 * x] = o[x];
  for (int x = 0; x < n - 1; ++x) out[2 * x + 1] = 0.5f * (out[2 * x] + out[2 * x + 2]);
}

// Row `row` of the grid refined from n x n to 2n - 1 square, from the old grid alone, so that
// rows can be filled in any order: an odd row is the mean of the even rows around it, the upper
// one recomputed from the old grid with the same arithmetic.
void RefineRow(const float* old, int n, float* out, int row) {
  float* r = out + GridIndex(0, row, 2 * n - 1);
  RefineEvenRow(old, n, r, row / 2);
  if (row % 2 == 0) return;
  const float* up = old + GridIndex(0, row / 2 + 1, n);
  for (int x = 0; x < n; ++x) {
    r[2 * x] = 0.5f * (r[2 * x] + up[x]);
    if (x + 1 < n) r[2 * x + 1] = 0.5f * (r[2 * x + 1] + 0.5f * (up[x] + up[x + 1]));
  }
}

}  // namespace

int ClampedGridIndex(float g, int hi) {
  if (!(g > 0.0f)) return 0;
  if (g >= float(hi)) return hi;
  return int(g);
}

bool InitHeightGrid(SurfaceBuilder& builder) {
  BuilderArray<float> h = AllocateBuilderArrayOf<float>(4);
  if (!h) return false;
  std::memset(h, 0, 4 * sizeof(float));
  builder.heights = std::move(h);
  builder.n = 2;
  builder.cell = builder.extent / float(builder.n - 1);
  return true;
}

bool RefineHeightGrid(SurfaceBuilder& builder) {
  const int n = builder.n;
  const int m = 2 * n - 1;
  BuilderArray<float> g = AllocateBuilderArrayOf<float>(int64_t(m) * m);
  if (!g) return false;
  const float* old = builder.heights;
  float* out = g;
  builder.workers.ForRanges(m, m, [&](int64_t first, int64_t last) {
    for (int64_t row = first; row < last; ++row) RefineRow(old, n, out, int(row));
  });
  builder.cell = builder.cell * 0.5f;
  builder.n = m;
  builder.heights = std::move(g);
  return true;
}

void RelaxHeightGrid(SurfaceBuilder& builder, int stride) {
  for (int pass = 0; pass < 4; ++pass)
    for (int64_t k = 0; k < builder.controlPoints.size(); k += stride)
      RelaxTowards(builder, builder.controlPoints[k]);
}

float GridHeightAt(const SurfaceBuilder& builder, Point2 p) {
  if (!builder.valid) return 0.0f;
  const float gx = (p.x - builder.origin.x) / builder.cell;
  const float gy = (p.y - builder.origin.y) / builder.cell;
  const int i = ClampedGridIndex(gx, builder.n - 2);
  const int j = ClampedGridIndex(gy, builder.n - 2);
  // Unclamped fractions: outside the square the border cell extends linearly.
  return Bilinear(builder.heights, builder.n, i, j, gx - float(i), gy - float(j));
}

Point3 GridPointAt(const SurfaceBuilder& builder, Point2 p) {
  return Point3(p.x, p.y, GridHeightAt(builder, p));
}
