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

// Row y's share of the rows pass at x: the lines centred on x - 1, x and x + 1 that exist, in
// that order.
void GatherRowShares(const float* h, float* d, int x, int n) {
  float v = d[x];
  if (x - 1 >= 1) v = v + LineShare(h[x - 2], h[x - 1], h[x], kLineWeight);
  if (x >= 1 && x <= n - 2) v = v - 2.0f * LineShare(h[x - 1], h[x], h[x + 1], kLineWeight);
  if (x + 1 <= n - 2) v = v + LineShare(h[x], h[x + 1], h[x + 2], kLineWeight);
  d[x] = v;
}

inline void GatherInnerRowShares(const float* __restrict h, float* __restrict d, int x) {
  d[x] = ((d[x] + LineShare(h[x - 2], h[x - 1], h[x], kLineWeight)) -
          2.0f * LineShare(h[x - 1], h[x], h[x + 1], kLineWeight)) +
         LineShare(h[x], h[x + 1], h[x + 2], kLineWeight);
}

// Every line of a row adds to its own points only, so a row gathers what it gets, point by
// point in the order the lines come; the inner points in blocks of four for the vectoriser.
void SmoothRows(const float* h, float* d, int n) {
  for (int y = 0; y < n; ++y) {
    const float* hy = h + GridIndex(0, y, n);
    float* dy = d + GridIndex(0, y, n);
    int x = 0;
    for (; x < std::min(2, n); ++x) GatherRowShares(hy, dy, x, n);
    for (; x + 4 <= n - 2; x += 4) {
      GatherInnerRowShares(hy, dy, x);
      GatherInnerRowShares(hy, dy, x + 1);
      GatherInnerRowShares(hy, dy, x + 2);
      GatherInnerRowShares(hy, dy, x + 3);
    }
    for (; x < n; ++x) GatherRowShares(hy, dy, x, n);
  }
}

// One line whose three points lie in three different rows, each row with its change row.
inline void AddLineShare(const float* __restrict minus, const float* __restrict centre,
                         const float* __restrict plus, float* __restrict dMinus,
                         float* __restrict dCentre, float* __restrict dPlus, int k, float w) {
  const float c = LineShare(minus[k], centre[k], plus[k], w);
  dMinus[k] += c;
  dPlus[k] += c;
  dCentre[k] -= 2.0f * c;
}

// One centre row's lines, each adding to points no other line of the row touches.
void AddLineShares(const float* __restrict minus, const float* __restrict centre,
                   const float* __restrict plus, float* __restrict dMinus,
                   float* __restrict dCentre, float* __restrict dPlus, int count, float w) {
  int k = 0;
  for (; k + 4 <= count; k += 4) {
    AddLineShare(minus, centre, plus, dMinus, dCentre, dPlus, k, w);
    AddLineShare(minus, centre, plus, dMinus, dCentre, dPlus, k + 1, w);
    AddLineShare(minus, centre, plus, dMinus, dCentre, dPlus, k + 2, w);
    AddLineShare(minus, centre, plus, dMinus, dCentre, dPlus, k + 3, w);
  }
  for (; k < count; ++k) AddLineShare(minus, centre, plus, dMinus, dCentre, dPlus, k, w);
}

void SmoothColumns(const float* h, float* d, int n) {
  for (int y = 1; y <= n - 2; ++y) {
    const int64_t lo = GridIndex(0, y - 1, n), at = GridIndex(0, y, n);
    const int64_t hi = GridIndex(0, y + 1, n);
    AddLineShares(h + lo, h + at, h + hi, d + lo, d + at, d + hi, n, kLineWeight);
  }
}

void SmoothDiagonals(const float* h, float* d, int n) {
  for (int y = 1; y <= n - 2; ++y) {
    const int64_t lo = GridIndex(0, y - 1, n), at = GridIndex(1, y, n);
    const int64_t hi = GridIndex(2, y + 1, n);
    AddLineShares(h + lo, h + at, h + hi, d + lo, d + at, d + hi, n - 2, kDiagonalWeight);
  }
  for (int y = 1; y <= n - 2; ++y) {
    const int64_t lo = GridIndex(0, y + 1, n), at = GridIndex(1, y, n);
    const int64_t hi = GridIndex(2, y - 1, n);
    AddLineShares(h + lo, h + at, h + hi, d + lo, d + at, d + hi, n - 2, kDiagonalWeight);
  }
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

inline void ApplyChange(float* __restrict h, const float* __restrict d, int64_t i) {
  h[i] = h[i] + 0.5f * d[i];
}

void ApplyChanges(float* __restrict h, const float* __restrict d, int64_t count) {
  int64_t i = 0;
  for (; i + 4 <= count; i += 4) {
    ApplyChange(h, d, i);
    ApplyChange(h, d, i + 1);
    ApplyChange(h, d, i + 2);
    ApplyChange(h, d, i + 3);
  }
  for (; i < count; ++i) ApplyChange(h, d, i);
}

}  // namespace

int ClampedGridIndex(float g, int hi) {
  if (!(g > 0.0f)) return 0;
  if (g >= float(hi)) return hi;
  return int(g);
}

bool InitHeightGrid(SurfaceBuilder& builder) {
  float* h = AllocateBuilderArrayOf<float>(4);
  if (!h) return false;
  std::memset(h, 0, 4 * sizeof(float));
  FreeBuilderArray(builder.heights);
  builder.heights = h;
  builder.n = 2;
  builder.cell = builder.extent / float(builder.n - 1);
  return true;
}

bool RefineHeightGrid(SurfaceBuilder& builder) {
  const int n = builder.n;
  const int m = 2 * n - 1;
  float* g = AllocateBuilderArrayOf<float>(int64_t(m) * m);
  if (!g) return false;
  const float* old = builder.heights;
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) g[GridIndex(2 * x, 2 * y, m)] = old[GridIndex(x, y, n)];
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n - 1; ++x)
      g[GridIndex(2 * x + 1, 2 * y, m)] =
          0.5f * (g[GridIndex(2 * x, 2 * y, m)] + g[GridIndex(2 * x + 2, 2 * y, m)]);
  for (int y = 0; y < n - 1; ++y)
    for (int c = 0; c < m; ++c)
      g[GridIndex(c, 2 * y + 1, m)] =
          0.5f * (g[GridIndex(c, 2 * y, m)] + g[GridIndex(c, 2 * y + 2, m)]);
  builder.cell = builder.cell * 0.5f;
  builder.n = m;
  FreeBuilderArray(builder.heights);
  builder.heights = g;
  return true;
}

void RelaxHeightGrid(SurfaceBuilder& builder, int stride) {
  for (int pass = 0; pass < 4; ++pass)
    for (int64_t k = 0; k < builder.controlPointCount; k += stride)
      RelaxTowards(builder, builder.controlPoints[k]);
}

bool SmoothHeightGrid(float* heights, int n) {
  const int64_t count = int64_t(n) * n;
  float* d = AllocateBuilderArrayOf<float>(count);
  if (!d) return false;
  std::memset(d, 0, size_t(count) * sizeof(float));
  SmoothRows(heights, d, n);
  SmoothColumns(heights, d, n);
  SmoothDiagonals(heights, d, n);
  ApplyChanges(heights, d, count);
  FreeBuilderArray(d);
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
