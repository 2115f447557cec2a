#include "builder/sizing_field.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "builder/height_grid.h"
#include "builder/surface_builder.h"
#include "host/interface.h"
#include "numerics/numerics.h"

namespace {

constexpr int kFieldDirections = 32;

std::array<Point2, 8> MakeDirectionTable() {
  std::array<Point2, 8> table;
  for (int k = 0; k < 8; ++k) {
    const float theta = float(k) * kPi / 8.0f;
    table[k] = Point2(float(std::cos(double(theta))), float(std::sin(double(theta))));
  }
  return table;
}

float PlanLength(const Point2& v) {
  return std::sqrt(v.x * v.x + v.y * v.y);
}

// Plan length of one unit metric step along u at every node; unbounded where the metric
// measures nothing along u, which the growth limit bounds from the border inward.
void StepLengths(const Matrix2x2* w, float* lengths, int64_t count, const Point2& u) {
  for (int64_t i = 0; i < count; ++i) {
    const float len = PlanLength(Apply2x2(w[i], u));
    lengths[i] = len > 0.0f ? 1.0f / len : std::numeric_limits<float>::infinity();
  }
}

// The growth limit is eight sweeps in a fixed order: along each row forwards and backwards, up,
// down, then the four diagonals. The loops below interleave them only so that no value is read
// before, or after, the sweeps that precede it in that order have left it, and the arithmetic
// of every node is that of the plain sweeps.
constexpr int kRowBlock = 8;

inline void LowerTo(float* __restrict target, const float* __restrict source, int k, float len) {
  const float raised = source[k] + len;
  target[k] = raised < target[k] ? raised : target[k];
}

// target[k] = min(target[k], source[k] + len) between two different rows; in blocks of four
// so that the compiler's cheapest vectoriser takes the loop.
void LowerRow(float* __restrict target, const float* __restrict source, int count, float len) {
  int k = 0;
  for (; k + 4 <= count; k += 4) {
    LowerTo(target, source, k, len);
    LowerTo(target, source, k + 1, len);
    LowerTo(target, source, k + 2, len);
    LowerTo(target, source, k + 3, len);
  }
  for (; k < count; ++k) LowerTo(target, source, k, len);
}

// The forward and backward sweeps along `rows` consecutive rows: each row's chain runs in its
// own order, the rows side by side so that their chains overlap in time.
template <int Rows>
void SweepAlongRows(float* v, int n, float len) {
  float carry[Rows];
  for (int r = 0; r < Rows; ++r) carry[r] = v[int64_t(r) * n];
  for (int x = 1; x < n; ++x)
    for (int r = 0; r < Rows; ++r) {
      float& target = v[int64_t(r) * n + x];
      const float raised = carry[r] + len;
      if (raised < target) target = raised;
      carry[r] = target;
    }
  for (int r = 0; r < Rows; ++r) carry[r] = v[int64_t(r) * n + n - 1];
  for (int x = n - 2; x >= 0; --x)
    for (int r = 0; r < Rows; ++r) {
      float& target = v[int64_t(r) * n + x];
      const float raised = carry[r] + len;
      if (raised < target) target = raised;
      carry[r] = target;
    }
}

// The two sweeps along the rows and the sweep up, in one pass up the grid: each block of rows
// is filled by fill(firstRow, rows), swept along its rows, then lowered from the row below it,
// row by row.
template <typename FillRows>
void SweepAcrossAndUp(float* v, int n, float step, FillRows fill) {
  for (int y0 = 0; y0 < n; y0 += kRowBlock) {
    const int rows = std::min(kRowBlock, n - y0);
    fill(y0, rows);
    float* block = v + int64_t(y0) * n;
    if (rows == kRowBlock) {
      SweepAlongRows<kRowBlock>(block, n, step);
    } else {
      for (int r = 0; r < rows; ++r) SweepAlongRows<1>(block + int64_t(r) * n, n, step);
    }
    for (int y = std::max(y0, 1); y < y0 + rows; ++y)
      LowerRow(v + int64_t(y) * n, v + int64_t(y - 1) * n, n, step);
  }
}

// The sweep down, then the diagonals towards +x+y, -x-y, -x+y and +x-y; done(y) is called
// once row y has its final value.
template <typename RowDone>
void SweepDownAndDiagonals(float* v, int n, float step, float diagonal, RowDone done) {
  auto row = [v, n](int y) { return v + int64_t(y) * n; };
  for (int y = n - 1; y >= 1; --y) LowerRow(row(y - 1), row(y), n, step);
  for (int y = 0; y <= n - 2; ++y) LowerRow(row(y + 1) + 1, row(y), n - 1, diagonal);
  for (int y = n - 1; y >= 1; --y) LowerRow(row(y - 1), row(y) + 1, n - 1, diagonal);
  for (int y = 0; y <= n - 2; ++y) LowerRow(row(y + 1), row(y) + 1, n - 1, diagonal);
  for (int y = n - 1; y >= 1; --y) {
    done(y);
    LowerRow(row(y - 1) + 1, row(y), n - 1, diagonal);
  }
  if (n > 0) done(0);
}

float DiagonalStep(float step) {
  return float(double(step) * std::sqrt(2.0));
}

void InitWorkMetric(const SurfaceBuilder& builder, Matrix2x2* w, float s) {
  const int n = builder.n;
  const Matrix2x2 isotropic{Point2(1.0f / s, 0.0f), Point2(0.0f, 1.0f / s)};
  for (int64_t i = 0; i < int64_t(n) * n; ++i) w[i] = isotropic;
  for (int y = 1; y <= n - 2; ++y)
    for (int x = 1; x <= n - 2; ++x) w[GridIndex(x, y, n)] = ComputeCellMetric(builder, x, y);
}

void StartAlongX(CellMetric* field, const float* lengths, int64_t count) {
  for (int64_t i = 0; i < count; ++i) {
    field[i].c0 = Point2(lengths[i], 0.0f);
    field[i].c1 = Point2(lengths[i], 0.0f);
  }
}

// Keeps, as the second step, the candidate with the greatest y component.
void KeepTallerStep(CellMetric* field, const float* lengths, int64_t count, const Point2& u) {
  for (int64_t i = 0; i < count; ++i) {
    if (field[i].c1.y < lengths[i] * u.y) field[i].c1 = Point2(lengths[i] * u.x, lengths[i] * u.y);
  }
}

// The limited step lengths along u, each row kept as soon as it is final.
void AddDirection(const Matrix2x2* w, float* lengths, CellMetric* field, int n, float r,
                  const Point2& u) {
  SweepAcrossAndUp(lengths, n, r, [&](int y0, int rows) {
    const int64_t first = int64_t(y0) * n;
    StepLengths(w + first, lengths + first, int64_t(rows) * n, u);
  });
  SweepDownAndDiagonals(lengths, n, r, DiagonalStep(r), [&](int y) {
    const int64_t first = int64_t(y) * n;
    KeepTallerStep(field + first, lengths + first, n, u);
  });
}

}  // namespace

const std::array<Point2, 8> DirectionTable = MakeDirectionTable();

Point2 Apply2x2(const Matrix2x2& m, const Point2& p) {
  return Point2(p.x * m.c0.x + p.y * m.c1.x, p.x * m.c0.y + p.y * m.c1.y);
}

Matrix2x2 Transposed(const Matrix2x2& m) {
  return Matrix2x2{Point2(m.c0.x, m.c1.x), Point2(m.c0.y, m.c1.y)};
}

Matrix2x2 Inverse2x2(const Matrix2x2& m) {
  const float k = 1.0f / (m.c0.x * m.c1.y - m.c0.y * m.c1.x);
  return Matrix2x2{Point2(m.c1.y * k, -m.c0.y * k), Point2(-m.c1.x * k, m.c0.x * k)};
}

void PrincipalStretch(Matrix2x2& m, float cap) {
  const float a = std::fabs(m.c0.x * m.c1.y - m.c1.x * m.c0.y);
  float best = 0.0f;
  Point2 d(0.0f, 0.0f);
  for (int k = 0; k < 8; ++k) {
    const Point2 v = Apply2x2(m, DirectionTable[k]);
    const float q = v.x * v.x + v.y * v.y;
    if (q > best) {
      best = q;
      d = v;
    }
  }
  const float s1 = std::sqrt(best);
  float s2 = 0.0f;
  if (!(s1 > 0.0f)) {
    d = Point2(0.0f, 1.0f);
  } else {
    d = Point2(d.x / s1, d.y / s1);
    s2 = a / s1;
  }
  const Point2 p(-d.y, d.x);
  float t1 = std::sqrt(s1);
  float t2 = std::sqrt(s2);
  if (cap < t1) t1 = cap;
  if (cap < t2) t2 = cap;
  m.c0 = Point2(t2 * p.x, t2 * p.y);
  m.c1 = Point2(t1 * d.x, t1 * d.y);
}

Matrix2x2 ComputeCellMetric(const SurfaceBuilder& builder, int x, int y) {
  const int n = builder.n;
  const float* heights = builder.heights;
  auto h = [&](int i, int j) { return heights[GridIndex(i, j, n)]; };
  const float c = builder.cell;
  const float cc = c * c;

  const float gy = ((h(x - 1, y + 1) + h(x, y + 1) + h(x + 1, y + 1)) -
                    (h(x - 1, y - 1) + h(x, y - 1) + h(x + 1, y - 1))) /
                   c / 6.0f;
  const float gx = ((h(x + 1, y - 1) + h(x + 1, y) + h(x + 1, y + 1)) -
                    (h(x - 1, y - 1) + h(x - 1, y) + h(x - 1, y + 1))) /
                   c / 6.0f;
  const float s = std::sqrt(1.0f / (gx * gx + gy * gy + 1.0f));

  const float sideColumns = h(x - 1, y - 1) + h(x - 1, y) + h(x - 1, y + 1) + h(x + 1, y - 1) +
                            h(x + 1, y) + h(x + 1, y + 1);
  const float midColumn = h(x, y - 1) + h(x, y) + h(x, y + 1);
  const float sideRows = h(x - 1, y - 1) + h(x, y - 1) + h(x + 1, y - 1) + h(x - 1, y + 1) +
                         h(x, y + 1) + h(x + 1, y + 1);
  const float midRow = h(x - 1, y) + h(x, y) + h(x + 1, y);
  const float hxx = (sideColumns - 2.0f * midColumn) / cc / 3.0f * s;
  const float hyy = (sideRows - 2.0f * midRow) / cc / 3.0f * s;
  const float hxy =
      (h(x + 1, y + 1) - h(x - 1, y + 1) + h(x - 1, y - 1) - h(x + 1, y - 1)) / cc / 4.0f * s;

  const float d = c * 4.0f;
  Matrix2x2 k{Point2(hxx / d, hxy / d), Point2(hxy / d, hyy / d)};
  PrincipalStretch(k, 1.0f / c);
  return Transposed(k);
}

void LimitSlopeUp(float* values, int n, float step) {
  SweepAcrossAndUp(values, n, step, [](int, int) {});
  SweepDownAndDiagonals(values, n, step, DiagonalStep(step), [](int) {});
}

bool BuildDistortionField(SurfaceBuilder& builder) {
  const int n = builder.n;
  const int64_t count = int64_t(n) * n;
  const float s = float(n) * builder.cell * 0.1f;
  const float r = builder.cell * 0.3f;

  Interface* ip = GetCOREInterface();
  ip->ProgressStart("Mesh Distortion Building", TRUE, ProgressNoop, nullptr);
  ip->ProgressUpdate(0, TRUE, nullptr);

  Matrix2x2* w = AllocateBuilderArrayOf<Matrix2x2>(count);
  float* lengths = AllocateBuilderArrayOf<float>(count);
  CellMetric* field = nullptr;
  if (w && lengths) {
    InitWorkMetric(builder, w, s);
    StepLengths(w, lengths, count, Point2(1.0f, 0.0f));
    LimitSlopeUp(lengths, n, r);
    field = AllocateBuilderArrayOf<CellMetric>(count);
  }
  if (field) {
    FreeBuilderArray(builder.sizingField);
    builder.sizingField = field;
    StartAlongX(field, lengths, count);
    for (int k = 1; k < kFieldDirections; ++k) {
      ip->ProgressUpdate(k * 100 / kFieldDirections, TRUE, nullptr);
      const float theta = float(k) / float(kFieldDirections) * kPi;
      const Point2 u{float(std::cos(double(theta))), float(std::sin(double(theta)))};
      AddDirection(w, lengths, field, n, r, u);
    }
  }
  ip->ProgressEnd();
  FreeBuilderArray(w);
  FreeBuilderArray(lengths);
  return field != nullptr;
}

void MetricAt(const SurfaceBuilder& builder, Point2 p, CellMetric& metric, int& id) {
  const float gx = (p.x - builder.origin.x) / builder.cell;
  const float gy = (p.y - builder.origin.y) / builder.cell;
  const int i = ClampedGridIndex(gx, builder.n - 1);
  const int j = ClampedGridIndex(gy, builder.n - 1);
  const int64_t index = GridIndex(i, j, builder.n);
  metric = builder.sizingField[index];
  id = builder.materialIds[index];
}
