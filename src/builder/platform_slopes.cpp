// The slopes carried over the whole grid: one in-place sweep per direction, so a slope runs any
// distance along a direction in one pass.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "builder/platform_stamp.h"
#include "host/interface.h"

namespace {

constexpr int kReach = 8;
constexpr int kMaxSquared = 72;
constexpr int kMaxDivisor = 20;

bool IsPrimitive(int dx, int dy) {
  for (int d = 2; d <= kMaxDivisor; ++d)
    if (std::abs(dx) % d == 0 && std::abs(dy) % d == 0) return false;
  return true;
}

// target[k] = better(source[k], target[k]) between two different rows; in blocks of four so
// that the compiler's cheapest vectoriser takes the loop.
template <typename Better>
void CarryRow(float* __restrict target, const float* __restrict source, int count, Better better) {
  int k = 0;
  for (; k + 4 <= count; k += 4) {
    target[k] = better(source[k], target[k]);
    target[k + 1] = better(source[k + 1], target[k + 1]);
    target[k + 2] = better(source[k + 2], target[k + 2]);
    target[k + 3] = better(source[k + 3], target[k + 3]);
  }
  for (; k < count; ++k) target[k] = better(source[k], target[k]);
}

// In place, sources before their targets: rows towards +y when dy >= 1, within a row towards
// +x when dx >= 1. better(source, target) answers the new target value, or the target itself.
// Across rows no target of a row is a source of the same row, so the row's order is free.
template <typename Better>
void Sweep(float* grid, int n, int dx, int dy, Better better) {
  // Targets whose source lies in the grid.
  const int xLo = std::max(0, dx), xHi = std::min(n, n + dx);
  const int yLo = std::max(0, dy), yHi = std::min(n, n + dy);
  for (int j = 0; j < yHi - yLo; ++j) {
    const int y = dy >= 1 ? yLo + j : yHi - 1 - j;
    const int64_t row = int64_t(y) * n;
    const int64_t source = int64_t(y - dy) * n - dx;
    if (dy != 0) {
      if (xHi > xLo) CarryRow(grid + row + xLo, grid + source + xLo, xHi - xLo, better);
    } else if (dx >= 1) {
      for (int x = xLo; x < xHi; ++x) grid[row + x] = better(grid[source + x], grid[row + x]);
    } else {
      for (int x = xHi - 1; x >= xLo; --x) grid[row + x] = better(grid[source + x], grid[row + x]);
    }
  }
}

float Step(float rise, int dx, int dy) {
  return std::sqrt(float(dx * dx + dy * dy)) * rise;
}

}  // namespace

std::vector<IPoint2> SlopeDirections() {
  std::vector<IPoint2> directions;
  for (int dy = -kReach; dy <= kReach; ++dy)
    for (int dx = -kReach; dx <= kReach; ++dx)
      if (dx * dx + dy * dy <= kMaxSquared && IsPrimitive(dx, dy))
        directions.push_back(IPoint2(dx, dy));
  return directions;
}

void SweepFloor(float* grid, int n, float rise, int dx, int dy) {
  const float step = Step(rise, dx, dy);
  Sweep(grid, n, dx, dy, [step](float source, float target) {
    const float carried = source - step;
    return carried > target ? carried : target;
  });
}

void SweepCeiling(float* grid, int n, float rise, int dx, int dy) {
  const float step = Step(rise, dx, dy);
  Sweep(grid, n, dx, dy, [step](float source, float target) {
    const float carried = source + step;
    return carried < target ? carried : target;
  });
}

void PropagateSlopes(PlatformStamper& stamper) {
  Interface* ip = GetCOREInterface();
  const std::vector<IPoint2> directions = SlopeDirections();
  const int count = int(directions.size());
  for (int k = 0; k < count; ++k) {
    const IPoint2 d = directions[size_t(k)];
    SweepFloor(stamper.platformFloor, stamper.n, stamper.downRise, d.x, d.y);
    ip->ProgressUpdate(k * 100 / count, TRUE, nullptr);
    SweepCeiling(stamper.platformCeiling, stamper.n, stamper.upRise, d.x, d.y);
    ip->ProgressUpdate(int((k + 0.5) * 100 / count), TRUE, nullptr);
  }
}
