#include "builder/height_grid.h"

#include <algorithm>
#include <cstring>

#include "builder/surface_builder.h"

// The height grid's smoothing pass: on one worker, or shared out among many with the same
// bits.
namespace {

constexpr float kLineWeight = 0.125f;
constexpr float kDiagonalWeight = 0.0625f;

float LineShare(float minus, float centre, float plus, float w) {
  return (centre - (minus + plus) * 0.5f) * w;
}

// One worker: the lines add their shares into a change grid, pass by pass, and the heights
// then take half the change. This is the order of additions the gather below keeps.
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

// Many workers: a pass takes every share from the heights before it. Each output point gathers the
// shares of the lines that touch it in the order the lines were once added into a change grid: the
// row's own lines (centred on x - 1, x, x + 1), the columns (centred on rows r - 1, r, r + 1),
// then each diagonal likewise. So blocks of rows can be computed apart and every sum keeps its
// order. Each share is computed once per block, into rows of shares: the row's own, and for
// the three centre rows around the output row their column, diagonal and anti-diagonal lines.
struct LineShares {
  float* column[3];  // by centre row modulo 3
  float* diagonal[3];
  float* antiDiagonal[3];
  float* along;
};

LineShares WorkerShares(float* shares, int n, int worker) {
  float* p = shares + int64_t(worker) * kSmoothShareRows * n;
  LineShares s;
  for (int k = 0; k < 3; ++k) {
    s.column[k] = p + int64_t(k) * n;
    s.diagonal[k] = p + int64_t(3 + k) * n;
    s.antiDiagonal[k] = p + int64_t(6 + k) * n;
  }
  s.along = p + int64_t(9) * n;
  return s;
}

// The column, diagonal and anti-diagonal lines centred on row c, 1 <= c <= n - 2.
inline void CentreShares(const float* __restrict m, const float* __restrict o,
                         const float* __restrict p, float* __restrict diagonal,
                         float* __restrict anti, int x) {
  diagonal[x] = LineShare(m[x - 1], o[x], p[x + 1], kDiagonalWeight);
  anti[x] = LineShare(p[x - 1], o[x], m[x + 1], kDiagonalWeight);
}

inline void ThreeShare(const float* __restrict m, const float* __restrict o,
                       const float* __restrict p, float* __restrict share, int x) {
  share[x] = LineShare(m[x], o[x], p[x], kLineWeight);
}

// The column, diagonal and anti-diagonal lines centred on row c, 1 <= c <= n - 2; in blocks of
// four for the compiler's cheapest vectoriser.
void CentreSharesOf(const float* __restrict m, const float* __restrict o, const float* __restrict p,
                    float* __restrict column, float* __restrict diagonal, float* __restrict anti,
                    int n) {
  int x = 0;
  for (; x + 4 <= n; x += 4) {
    ThreeShare(m, o, p, column, x);
    ThreeShare(m, o, p, column, x + 1);
    ThreeShare(m, o, p, column, x + 2);
    ThreeShare(m, o, p, column, x + 3);
  }
  for (; x < n; ++x) ThreeShare(m, o, p, column, x);
  for (x = 1; x + 4 <= n - 1; x += 4) {
    CentreShares(m, o, p, diagonal, anti, x);
    CentreShares(m, o, p, diagonal, anti, x + 1);
    CentreShares(m, o, p, diagonal, anti, x + 2);
    CentreShares(m, o, p, diagonal, anti, x + 3);
  }
  for (; x <= n - 2; ++x) CentreShares(m, o, p, diagonal, anti, x);
}

void CentreRowShares(const float* h, int n, int c, const LineShares& s) {
  CentreSharesOf(h + GridIndex(0, c - 1, n), h + GridIndex(0, c, n), h + GridIndex(0, c + 1, n),
                 s.column[c % 3], s.diagonal[c % 3], s.antiDiagonal[c % 3], n);
}

// The row's own lines: the same three-point share, its points side by side.
void AlongRowShares(const float* __restrict row, int n, float* __restrict along) {
  int x = 1;
  for (; x + 4 <= n - 1; x += 4) {
    ThreeShare(row - 1, row, row + 1, along, x);
    ThreeShare(row - 1, row, row + 1, along, x + 1);
    ThreeShare(row - 1, row, row + 1, along, x + 2);
    ThreeShare(row - 1, row, row + 1, along, x + 3);
  }
  for (; x <= n - 2; ++x) ThreeShare(row - 1, row, row + 1, along, x);
}

// The shares of output row r; a kind whose centre row does not exist is null.
struct RowShares {
  const float* along;
  const float* column[3];  // centred below, on and above the row
  const float* diagonal[3];
  const float* antiDiagonal[3];
};

RowShares SharesAround(const LineShares& s, int n, int r) {
  RowShares t;
  t.along = s.along;
  for (int k = 0; k < 3; ++k) {
    const int c = r - 1 + k;
    const bool exists = c >= 1 && c <= n - 2;
    t.column[k] = exists ? s.column[c % 3] : nullptr;
    t.diagonal[k] = exists ? s.diagonal[c % 3] : nullptr;
    t.antiDiagonal[k] = exists ? s.antiDiagonal[c % 3] : nullptr;
  }
  return t;
}

float GatheredChange(const RowShares& t, int n, int x) {
  const bool inner = x >= 1 && x <= n - 2;
  const float *const *c = t.column, *const *d = t.diagonal, *const *a = t.antiDiagonal;
  float v = 0.0f;
  if (x - 1 >= 1) v = v + t.along[x - 1];
  if (inner) v = v - 2.0f * t.along[x];
  if (x + 1 <= n - 2) v = v + t.along[x + 1];
  if (c[0]) v = v + c[0][x];
  if (c[1]) v = v - 2.0f * c[1][x];
  if (c[2]) v = v + c[2][x];
  if (d[0] && x >= 2) v = v + d[0][x - 1];
  if (d[1] && inner) v = v - 2.0f * d[1][x];
  if (d[2] && x <= n - 3) v = v + d[2][x + 1];
  if (a[0] && x <= n - 3) v = v + a[0][x + 1];
  if (a[1] && inner) v = v - 2.0f * a[1][x];
  if (a[2] && x >= 2) v = v + a[2][x - 1];
  return v;
}

// GatheredChange where every line exists: no branch, and in blocks of four for the
// compiler's cheapest vectoriser.
inline void GatherInnerPoint(const float* __restrict h, const float* __restrict along,
                             const float* __restrict c0, const float* __restrict c1,
                             const float* __restrict c2, const float* __restrict d0,
                             const float* __restrict d1, const float* __restrict d2,
                             const float* __restrict a0, const float* __restrict a1,
                             const float* __restrict a2, float* __restrict out, int x) {
  float v = 0.0f;
  v = v + along[x - 1];
  v = v - 2.0f * along[x];
  v = v + along[x + 1];
  v = v + c0[x];
  v = v - 2.0f * c1[x];
  v = v + c2[x];
  v = v + d0[x - 1];
  v = v - 2.0f * d1[x];
  v = v + d2[x + 1];
  v = v + a0[x + 1];
  v = v - 2.0f * a1[x];
  v = v + a2[x - 1];
  out[x] = h[x] + 0.5f * v;
}

void GatherInnerRun(const float* __restrict h, const float* __restrict along,
                    const float* __restrict c0, const float* __restrict c1,
                    const float* __restrict c2, const float* __restrict d0,
                    const float* __restrict d1, const float* __restrict d2,
                    const float* __restrict a0, const float* __restrict a1,
                    const float* __restrict a2, float* __restrict out, int first, int last) {
  int x = first;
  for (; x + 4 <= last; x += 4) {
    GatherInnerPoint(h, along, c0, c1, c2, d0, d1, d2, a0, a1, a2, out, x);
    GatherInnerPoint(h, along, c0, c1, c2, d0, d1, d2, a0, a1, a2, out, x + 1);
    GatherInnerPoint(h, along, c0, c1, c2, d0, d1, d2, a0, a1, a2, out, x + 2);
    GatherInnerPoint(h, along, c0, c1, c2, d0, d1, d2, a0, a1, a2, out, x + 3);
  }
  for (; x < last; ++x) GatherInnerPoint(h, along, c0, c1, c2, d0, d1, d2, a0, a1, a2, out, x);
}

void GatherInnerPoints(const float* h, const RowShares& t, float* out, int first, int last) {
  GatherInnerRun(h, t.along, t.column[0], t.column[1], t.column[2], t.diagonal[0], t.diagonal[1],
                 t.diagonal[2], t.antiDiagonal[0], t.antiDiagonal[1], t.antiDiagonal[2], out, first,
                 last);
}

void GatherRow(const float* h, int n, int r, const RowShares& t, float* out) {
  const float* hr = h + GridIndex(0, r, n);
  float* o = out + GridIndex(0, r, n);
  const bool innerRow = r >= 2 && r <= n - 3;
  const int first = innerRow ? 2 : n, last = innerRow ? n - 2 : n;
  for (int x = 0; x < first; ++x) o[x] = hr[x] + 0.5f * GatheredChange(t, n, x);
  if (innerRow) GatherInnerPoints(hr, t, o, first, last);
  for (int x = last; x < n; ++x) o[x] = hr[x] + 0.5f * GatheredChange(t, n, x);
}

// Output rows r0 <= r < r1, the centre rows' shares rolling along with them.
void GatherRows(const float* h, float* out, int n, int r0, int r1, const LineShares& s) {
  for (int c = r0 - 1; c <= r0; ++c)
    if (c >= 1 && c <= n - 2) CentreRowShares(h, n, c, s);
  for (int r = r0; r < r1; ++r) {
    if (r + 1 >= 1 && r + 1 <= n - 2) CentreRowShares(h, n, r + 1, s);
    AlongRowShares(h + GridIndex(0, r, n), n, s.along);
    GatherRow(h, n, r, SharesAround(s, n, r), out);
  }
}

}  // namespace

bool SmoothScratch::Allocate(int n, const WorkerPool& pool) {
  grid = AllocateBuilderArrayOf<float>(int64_t(n) * n);
  if (grid) shares = AllocateBuilderArrayOf<float>(int64_t(pool.Size()) * kSmoothShareRows * n);
  return grid && shares;
}

void SmoothHeightGrid(const float* heights, float* out, float* shares, int n, WorkerPool& pool) {
  pool.ForWorkerRanges(n, n, [&](int worker, int64_t first, int64_t last) {
    GatherRows(heights, out, n, int(first), int(last), WorkerShares(shares, n, worker));
  });
}

void SmoothHeightGridInPlace(float* heights, float* change, int n) {
  const int64_t count = int64_t(n) * n;
  std::memset(change, 0, size_t(count) * sizeof(float));
  SmoothRows(heights, change, n);
  SmoothColumns(heights, change, n);
  SmoothDiagonals(heights, change, n);
  ApplyChanges(heights, change, count);
}

void SmoothBuilderHeights(SurfaceBuilder& builder, SmoothScratch& scratch) {
  const int n = builder.n;
  if (builder.workers.PartsFor(n, n) == 1) {
    SmoothHeightGridInPlace(builder.heights, scratch.grid, n);
    return;
  }
  SmoothHeightGrid(builder.heights, scratch.grid, scratch.shares, n, builder.workers);
  builder.heights.swap(scratch.grid);
}

bool SmoothHeightGrid(float* heights, int n) {
  BuilderArray<float> change = AllocateBuilderArrayOf<float>(int64_t(n) * n);
  if (!change) return false;
  SmoothHeightGridInPlace(heights, change, n);
  return true;
}
