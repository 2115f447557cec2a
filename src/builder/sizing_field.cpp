#include "builder/sizing_field.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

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

// Border nodes keep the isotropic frame; row by row, so that rows can be shared out.
void InitWorkMetric(SurfaceBuilder& builder, Matrix2x2* w, float s) {
  const int n = builder.n;
  const Matrix2x2 isotropic{Point2(1.0f / s, 0.0f), Point2(0.0f, 1.0f / s)};
  builder.workers.ForRanges(n, n, [&](int64_t first, int64_t last) {
    for (int y = int(first); y < int(last); ++y) {
      Matrix2x2* row = w + GridIndex(0, y, n);
      for (int x = 0; x < n; ++x) row[x] = isotropic;
      if (y < 1 || y > n - 2) continue;
      for (int x = 1; x <= n - 2; ++x) row[x] = ComputeCellMetric(builder, x, y);
    }
  });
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

// The limited step lengths along u, each row kept as soon as it is final: one worker.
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

// Many workers. Every sweep is a set of chains, each visited in its own order: the sweeps
// along the rows (right, then left), up and down the columns, along the diagonals (x - y fixed;
// up, then down) and along the anti-diagonals (x + y fixed; up, then down). A chain reads and
// writes only its own nodes, so each pair of sweeps over the same chains runs with the chains
// shared out among the workers, one pass after the other, and every node gets the arithmetic
// of the plain sweeps.
class SharedSweeps {
 public:
  SharedSweeps(WorkerPool& pool, float* values, int n, float step)
      : pool_(pool), v_(values), n_(n), step_(step), diagonal_(DiagonalStep(step)) {}

  // fill(firstRow, rows) fills rows before they are swept; keep(x0, x1, y) takes the nodes
  // x0 <= x < x1 of row y once they are final.
  template <typename FillRows, typename KeepNodes>
  void Run(FillRows fill, KeepNodes keep) {
    AlongRows(fill);
    pool_.ForRanges(n_, n_, [&](int64_t x0, int64_t x1) { Columns(int(x0), int(x1)); });
    Chains(2 * n_ - 1, [&](int d0, int d1) { Diagonals(d0 - (n_ - 1), d1 - (n_ - 1)); });
    Chains(2 * n_ - 1, [&](int a0, int a1) { AntiDiagonals(a0, a1, keep); });
  }

 private:
  float* Row(int y) const { return v_ + int64_t(y) * n_; }

  template <typename FillRows>
  void AlongRows(FillRows fill) {
    pool_.ForRanges(n_, n_, [&](int64_t first, int64_t last) {
      for (int y0 = int(first); y0 < int(last); y0 += kRowBlock) {
        const int rows = std::min(kRowBlock, int(last) - y0);
        fill(y0, rows);
        if (rows == kRowBlock) {
          SweepAlongRows<kRowBlock>(Row(y0), n_, step_);
        } else {
          for (int r = 0; r < rows; ++r) SweepAlongRows<1>(Row(y0 + r), n_, step_);
        }
      }
    });
  }

  // Up, then down the columns x0 <= x < x1.
  void Columns(int x0, int x1) const {
    for (int y = 1; y < n_; ++y) LowerRow(Row(y) + x0, Row(y - 1) + x0, x1 - x0, step_);
    for (int y = n_ - 1; y >= 1; --y) LowerRow(Row(y - 1) + x0, Row(y) + x0, x1 - x0, step_);
  }

  // Sources k of a row whose chain index k + offset lies in [c0, c1), within 0 .. n - 2.
  void Span(int c0, int c1, int offset, int& k0, int& k1) const {
    k0 = std::max(c0 - offset, 0);
    k1 = std::min(c1 - offset, n_ - 1);
  }

  // Up, then down the diagonals d0 <= x - y < d1.
  void Diagonals(int d0, int d1) const {
    int k0, k1;
    for (int y = 0; y <= n_ - 2; ++y) {
      Span(d0, d1, -y, k0, k1);
      if (k1 > k0) LowerRow(Row(y + 1) + 1 + k0, Row(y) + k0, k1 - k0, diagonal_);
    }
    for (int y = n_ - 1; y >= 1; --y) {
      Span(d0, d1, 1 - y, k0, k1);
      if (k1 > k0) LowerRow(Row(y - 1) + k0, Row(y) + 1 + k0, k1 - k0, diagonal_);
    }
  }

  // Up, then down the anti-diagonals a0 <= x + y < a1, the last sweep: a row's nodes on them
  // are final just before the downward sweep takes the row as its sources.
  template <typename KeepNodes>
  void AntiDiagonals(int a0, int a1, KeepNodes keep) const {
    int k0, k1;
    for (int y = 0; y <= n_ - 2; ++y) {
      Span(a0, a1, y + 1, k0, k1);
      if (k1 > k0) LowerRow(Row(y + 1) + k0, Row(y) + 1 + k0, k1 - k0, diagonal_);
    }
    for (int y = n_ - 1; y >= 0; --y) {
      const int x0 = std::max(a0 - y, 0), x1 = std::min(a1 - y, n_);
      if (x1 > x0) keep(x0, x1, y);
      if (y == 0) break;
      Span(a0, a1, y, k0, k1);
      if (k1 > k0) LowerRow(Row(y - 1) + 1 + k0, Row(y) + k0, k1 - k0, diagonal_);
    }
  }

  // count chains of lengths 1, 2, .., n, .., 2, 1, cut into one run of about equal nodes per
  // worker.
  template <typename Body>
  void Chains(int count, const Body& body) const {
    const int64_t total = int64_t(n_) * n_;
    const int parts = std::min(pool_.PartsFor(total, 1), count);
    pool_.Run(parts, [&](int part) {
      body(ChainAt(total * part / parts), ChainAt(total * (part + 1) / parts));
    });
  }

  // The first chain whose nodes before it number at least nodes.
  int ChainAt(int64_t nodes) const {
    int c = 0;
    for (int64_t before = 0; c < 2 * n_ - 1 && before < nodes; ++c)
      before += n_ - std::abs(c - (n_ - 1));
    return c;
  }

  WorkerPool& pool_;
  float* v_;
  int n_;
  float step_;
  float diagonal_;
};

// AddDirection shared out among the workers.
void AddDirectionShared(WorkerPool& pool, const Matrix2x2* w, float* lengths, CellMetric* field,
                        int n, float r, const Point2& u) {
  SharedSweeps(pool, lengths, n, r)
      .Run(
          [&](int y0, int rows) {
            const int64_t first = int64_t(y0) * n;
            StepLengths(w + first, lengths + first, int64_t(rows) * n, u);
          },
          [&](int x0, int x1, int y) {
            const int64_t first = GridIndex(x0, y, n);
            KeepTallerStep(field + first, lengths + first, x1 - x0, u);
          });
}

// Direction 0: the limited lengths along +x start both steps.
void StartField(WorkerPool& pool, const Matrix2x2* w, float* lengths, int n, float r) {
  const int64_t count = int64_t(n) * n;
  const Point2 u(1.0f, 0.0f);
  if (pool.PartsFor(n, n) == 1) {
    StepLengths(w, lengths, count, u);
    LimitSlopeUp(lengths, n, r);
  } else {
    SharedSweeps(pool, lengths, n, r)
        .Run(
            [&](int y0, int rows) {
              const int64_t first = int64_t(y0) * n;
              StepLengths(w + first, lengths + first, int64_t(rows) * n, u);
            },
            [](int, int, int) {});
  }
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
  WorkerPool& pool = builder.workers;

  Interface* ip = GetCOREInterface();
  ip->ProgressStart("Mesh Distortion Building", TRUE, ProgressNoop, nullptr);
  ip->ProgressUpdate(0, TRUE, nullptr);

  BuilderArray<Matrix2x2> w = AllocateBuilderArrayOf<Matrix2x2>(count);
  BuilderArray<float> lengths = AllocateBuilderArrayOf<float>(count);
  BuilderArray<CellMetric> field;
  if (w && lengths) {
    InitWorkMetric(builder, w, s);
    StartField(pool, w, lengths, n, r);
    field = AllocateBuilderArrayOf<CellMetric>(count);
  }
  const bool built = bool(field);
  if (built) {
    CellMetric* f = field;
    builder.sizingField = std::move(field);
    pool.ForRanges(count, 1, [&](int64_t first, int64_t last) {
      StartAlongX(f + first, lengths + first, last - first);
    });
    for (int k = 1; k < kFieldDirections; ++k) {
      ip->ProgressUpdate(k * 100 / kFieldDirections, TRUE, nullptr);
      const float theta = float(k) / float(kFieldDirections) * kPi;
      const Point2 u{float(std::cos(double(theta))), float(std::sin(double(theta)))};
      if (pool.PartsFor(n, n) == 1) {
        AddDirection(w, lengths, f, n, r, u);
      } else {
        AddDirectionShared(pool, w, lengths, f, n, r, u);
      }
    }
  }
  ip->ProgressEnd();
  return built;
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
