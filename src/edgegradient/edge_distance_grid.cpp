// The uniform grid of an edge-cache entry and its cell lookup.
#include <algorithm>
#include <cmath>

#include "edgegradient/edge_distance_entry.h"
#include "numerics/numerics.h"

namespace {

// Keeps every cell index, and nx and ny, well inside 32 bits.
constexpr std::int64_t kMostCellsEver = std::int64_t{1} << 30;
// A quotient at or above this is far beyond any cap.
constexpr float kHugeQuotient = 4.0e9f;

// Truncation of |extent / cell| + 1, in 64 bits; -1 for a quotient too large to count.
std::int64_t CellCount(float extent, float cell) {
  const float q = std::fabs(extent / cell);
  if (!(q < kHugeQuotient)) return -1;
  return static_cast<std::int64_t>(q) + 1;
}

bool GridFits(std::int64_t nx, std::int64_t ny, std::int64_t cap) {
  return nx > 0 && ny > 0 && nx <= cap && ny <= cap / nx;
}

// Column or row of a quotient within one cell of the grid's n cells, clamped into it; -1 for
// one farther out or not a number.
std::int32_t ClampedIndex(float q, std::int32_t n) {
  if (!(q > -1.0f && static_cast<double>(q) < static_cast<double>(n) + 1.0)) return -1;
  return std::clamp(static_cast<std::int32_t>(q), std::int32_t{0}, n - 1);
}

}  // namespace

bool EdgeGridCell::Contains(std::int32_t index) const {
  return std::find(segments.begin(), segments.end(), index) != segments.end();
}

std::int64_t EdgeGridCellCap(std::size_t segmentCount) {
  const std::int64_t byCount = 4 * static_cast<std::int64_t>(std::min<std::size_t>(
                                       segmentCount, static_cast<std::size_t>(kMostCellsEver)));
  return std::min(std::max<std::int64_t>(65536, byCount), kMostCellsEver);
}

void EdgeDistanceEntry::BuildEdgeGrid() {
  // A cell is never narrower than Distance, so each point's cell lists every segment
  // within Distance of it.
  if (conditions.distance > cellSize) {
    cellSize = static_cast<float>(conditions.cMult) * conditions.distance;
  }
  origin = boxMin;
  const Point3 extent = boxMax - boxMin;
  cells.clear();
  nx = 0;
  ny = 0;
  // Too small a cell, or a box that cannot be divided, gives no grid.
  if (cellSize < 0.001f) return;
  if (!Finite(boxMin) || !Finite(boxMax) || !Finite(extent)) return;
  // Counted before anything is allocated; a larger cell keeps every distance up to Distance.
  const std::int64_t cap = EdgeGridCellCap(segments.size());
  std::int64_t columns = CellCount(extent.x, cellSize);
  std::int64_t rows = CellCount(extent.y, cellSize);
  while (!GridFits(columns, rows, cap)) {
    cellSize *= 2.0f;
    columns = CellCount(extent.x, cellSize);
    rows = CellCount(extent.y, cellSize);
  }
  nx = static_cast<std::int32_t>(columns);
  ny = static_cast<std::int32_t>(rows);
  // Row by row.
  cells.reserve(static_cast<std::size_t>(columns * rows));
  for (std::int32_t j = 0; j < ny; ++j) {
    for (std::int32_t i = 0; i < nx; ++i) cells.emplace_back(i, j);
  }
  // Indices arrive in increasing order, so a cell lists one already when it is its last.
  for (std::int32_t k = 0; k < static_cast<std::int32_t>(segments.size()); ++k) {
    const EdgeGridCell* ca = GridCellOf(segments[k].a);
    const EdgeGridCell* cb = GridCellOf(segments[k].b);
    if (ca == nullptr || cb == nullptr) continue;
    const std::int32_t c0 = std::max(std::min(ca->column, cb->column) - 1, 0);
    const std::int32_t c1 = std::min(std::max(ca->column, cb->column) + 1, nx - 1);
    const std::int32_t r0 = std::max(std::min(ca->row, cb->row) - 1, 0);
    const std::int32_t r1 = std::min(std::max(ca->row, cb->row) + 1, ny - 1);
    for (std::int32_t j = r0; j <= r1; ++j) {
      for (std::int32_t i = c0; i <= c1; ++i) {
        std::vector<std::int32_t>& list = cells[static_cast<std::size_t>(j * nx + i)].segments;
        if (list.empty() || list.back() != k) list.push_back(k);
      }
    }
  }
}

const EdgeGridCell* EdgeDistanceEntry::GridCellOf(const Point3& p) const {
  if (cellSize < 0.001f || cells.empty()) return nullptr;
  const std::int32_t column = ClampedIndex((p.x - origin.x) / cellSize, nx);
  const std::int32_t row = ClampedIndex((p.y - origin.y) / cellSize, ny);
  if (column < 0 || row < 0) return nullptr;
  return &cells[static_cast<std::size_t>(row * nx + column)];
}
