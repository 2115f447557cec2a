#include "builder/height_grid.h"

#include <algorithm>
#include <cstring>

#include "builder/surface_builder.h"

namespace {

constexpr float kRelaxGain = 0.3f;
constexpr float kLineWeight = 0.125f;
constexpr float kDiagonalWeight = 0.0625f;

float LineShare(float minus, float centre, float plus, float w) {
  return (centre - (minus + plus) * 0.5f) * w;
}

// A pass takes every share from the heights before it. Each output point gathers the shares
// of the lines that touch it in the order the lines were once added into a change grid: the
// rows (lines centred on x - 1, x, x + 1), the columns (centred on rows r - 1, r, r + 1), then
// each diagonal likewise. So rows can be computed apart, and the sums keep their order.
float GatheredChange(const float* h, int n, int x, int r) {
  auto at = [h, n](int i, int j) { return h[GridIndex(i, j, n)]; };
  const bool centre = x >= 1 && x <= n - 2 && r >= 1 && r <= n - 2;
  float v = 0.0f;
  if (x - 1 >= 1) v = v + LineShare(at(x - 2, r), at(x - 1, r), at(x, r), kLineWeight);
  if (x >= 1 && x <= n - 2)
    v = v - 2.0f * LineShare(at(x - 1, r), at(x, r), at(x + 1, r), kLineWeight);
  if (x + 1 <= n - 2) v = v + LineShare(at(x, r), at(x + 1, r), at(x + 2, r), kLineWeight);
  if (r - 1 >= 1) v = v + LineShare(at(x, r - 2), at(x, r - 1), at(x, r), kLineWeight);
  if (r >= 1 && r <= n - 2)
    v = v - 2.0f * LineShare(at(x, r - 1), at(x, r), at(x, r + 1), kLineWeight);
  if (r + 1 <= n - 2) v = v + LineShare(at(x, r), at(x, r + 1), at(x, r + 2), kLineWeight);
  if (x >= 2 && r >= 2)
    v = v + LineShare(at(x - 2, r - 2), at(x - 1, r - 1), at(x, r), kDiagonalWeight);
  if (centre)
    v = v - 2.0f * LineShare(at(x - 1, r - 1), at(x, r), at(x + 1, r + 1), kDiagonalWeight);
  if (x <= n - 3 && r <= n - 3)
    v = v + LineShare(at(x, r), at(x + 1, r + 1), at(x + 2, r + 2), kDiagonalWeight);
  if (x <= n - 3 && r >= 2)
    v = v + LineShare(at(x, r), at(x + 1, r - 1), at(x + 2, r - 2), kDiagonalWeight);
  if (centre)
    v = v - 2.0f * LineShare(at(x - 1, r + 1), at(x, r), at(x + 1, r - 1), kDiagonalWeight);
  if (x >= 2 && r <= n - 3)
    v = v + LineShare(at(x - 2, r + 2), at(x - 1, r + 1), at(x, r), kDiagonalWeight);
  return v;
}

// GatheredChange where every line exists (2 <= x, r <= n - 3), from the five rows around r;
// no branch, so the vectoriser takes it.
void SmoothInnerPoints(const float* __restrict m2, const float* __restrict m1,
                       const float* __restrict c, const float* __restrict p1,
                       const float* __restrict p2, float* __restrict out, int first, int last) {
  const float w = kLineWeight, dw = kDiagonalWeight;
  for (int x = first; x < last; ++x) {
    float v = 0.0f;
    v = v + LineShare(c[x - 2], c[x - 1], c[x], w);
    v = v - 2.0f * LineShare(c[x - 1], c[x], c[x + 1], w);
    v = v + LineShare(c[x], c[x + 1], c[x + 2], w);
    v = v + LineShare(m2[x], m1[x], c[x], w);
    v = v - 2.0f * LineShare(m1[x], c[x], p1[x], w);
    v = v + LineShare(c[x], p1[x], p2[x], w);
    v = v + LineShare(m2[x - 2], m1[x - 1], c[x], dw);
    v = v - 2.0f * LineShare(m1[x - 1], c[x], p1[x + 1], dw);
    v = v + LineShare(c[x], p1[x + 1], p2[x + 2], dw);
    v = v + LineShare(c[x], m1[x + 1], m2[x + 2], dw);
    v = v - 2.0f * LineShare(p1[x - 1], c[x], m1[x + 1], dw);
    v = v + LineShare(p2[x - 2], p1[x - 1], c[x], dw);
    out[x] = c[x] + 0.5f * v;
  }
}

void SmoothRow(const float* h, float* out, int n, int r) {
  float* o = out + GridIndex(0, r, n);
  const float* c = h + GridIndex(0, r, n);
  const bool innerRow = r >= 2 && r <= n - 3;
  const int first = innerRow ? 2 : n, last = innerRow ? n - 2 : n;
  for (int x = 0; x < first; ++x) o[x] = c[x] + 0.5f * GatheredChange(h, n, x, r);
  if (innerRow)
    SmoothInnerPoints(c - 2 * int64_t(n), c - n, c, c + n, c + 2 * int64_t(n), o, first, last);
  for (int x = last; x < n && innerRow; ++x) o[x] = c[x] + 0.5f * GatheredChange(h, n, x, r);
}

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
  builder.workers.ForRanges(m, [&](int64_t first, int64_t last) {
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

void SmoothHeightGrid(const float* heights, float* out, int n, WorkerPool& pool) {
  pool.ForRanges(n, [&](int64_t first, int64_t last) {
    for (int64_t r = first; r < last; ++r) SmoothRow(heights, out, n, int(r));
  });
}

void SmoothBuilderHeights(SurfaceBuilder& builder, BuilderArray<float>& scratch) {
  SmoothHeightGrid(builder.heights, scratch, builder.n, builder.workers);
  builder.heights.swap(scratch);
}

bool SmoothHeightGrid(float* heights, int n) {
  const int64_t count = int64_t(n) * n;
  BuilderArray<float> out = AllocateBuilderArrayOf<float>(count);
  if (!out) return false;
  WorkerPool pool;
  SmoothHeightGrid(heights, out, n, pool);
  std::memcpy(heights, out, size_t(count) * sizeof(float));
  return true;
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
