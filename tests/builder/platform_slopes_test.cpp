/*
 * Checks the list of slope directions and the sweeps that carry a floor or a ceiling across a
 * square grid along one of them. The list is tested first, as the cone test builds on it: a grid
 * holding one point is swept along each direction in turn and compared with the exact cone. The
 * last test makes a single sweep per grid, to show how far one call reaches.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "builder/platform_stamp.h"

namespace {

constexpr int kN = 41;
constexpr int kCentre = 20;

TEST(SlopeDirectionsTest, KeepsThePrimitiveDirectionsOfTheDiscInOrder) {
  const std::vector<IPoint2> d = SlopeDirections();
  ASSERT_EQ(d.size(), 136u);
  EXPECT_EQ(d[0], IPoint2(-1, -8));
  EXPECT_EQ(d[1], IPoint2(1, -8));
  EXPECT_EQ(d[134], IPoint2(-1, 8));
  EXPECT_EQ(d[135], IPoint2(1, 8));
  auto has = [&](IPoint2 p) { return std::find(d.begin(), d.end(), p) != d.end(); };
  EXPECT_TRUE(has(IPoint2(1, 0)));
  EXPECT_TRUE(has(IPoint2(0, 1)));
  EXPECT_TRUE(has(IPoint2(-6, 5)));
  EXPECT_FALSE(has(IPoint2(0, 0)));
  EXPECT_FALSE(has(IPoint2(2, 0)));
  EXPECT_FALSE(has(IPoint2(2, 2)));
  EXPECT_FALSE(has(IPoint2(6, 6)));  // 72 is in the disc, but not primitive
  EXPECT_FALSE(has(IPoint2(7, 5)));  // outside the disc
  for (IPoint2 p : d) {
    EXPECT_LE(p.x * p.x + p.y * p.y, 72);
    EXPECT_EQ(std::gcd(std::abs(p.x), std::abs(p.y)), 1) << p.x << ", " << p.y;
  }
  // Rows by rising y, then by x within a row; the strict comparison also rules out duplicates.
  for (size_t i = 1; i < d.size(); ++i)
    EXPECT_TRUE(d[i - 1].y < d[i].y || (d[i - 1].y == d[i].y && d[i - 1].x < d[i].x)) << i;
}

// Every direction swept over a grid holding one point.
std::vector<float> SweptFromOnePoint(bool floor, float rise) {
  // A floor starts far below and a ceiling far above, so the 0 at the centre is the one height
  // that can spread.
  std::vector<float> g(size_t(kN) * kN, floor ? -1e30f : 1e30f);
  g[size_t(kCentre) * kN + kCentre] = 0.0f;
  for (IPoint2 d : SlopeDirections()) {
    if (floor)
      SweepFloor(g.data(), kN, rise, d.x, d.y);
    else
      SweepCeiling(g.data(), kN, rise, d.x, d.y);
  }
  return g;
}

// The offset (0, 0) is on no direction, as m starts at 1 and the list has no zero vector.
bool OnADirection(int x, int y) {
  for (IPoint2 d : SlopeDirections())
    for (int m = 1; m <= kN; ++m)
      if (d.x * m == x && d.y * m == y) return true;
  return false;
}

TEST(SlopeSweepTest, ARaisedPointBecomesACone) {
  const float rise = 0.75f;
  for (bool floor : {true, false}) {
    SCOPED_TRACE(floor ? "floor" : "ceiling");
    const float sign = floor ? -1.0f : 1.0f;
    const std::vector<float> g = SweptFromOnePoint(floor, rise);
    for (int y = 0; y < kN; ++y) {
      for (int x = 0; x < kN; ++x) {
        const int dx = x - kCentre, dy = y - kCentre;
        const float d = std::sqrt(float(dx * dx + dy * dy));
        const float cone = sign * d * rise;
        const float got = g[size_t(y) * kN + x];
        const float rounding = 1e-5f * (1.0f + d);
        // Never beyond the exact cone, and short of it by at most 0.2 % of the distance.
        const float gap = sign * (got - cone);
        // The sign folds both cases into one: at distance 10 the floor's cone is at -7.5, and the
        // result may lie from there down to -7.515, apart from rounding.
        EXPECT_GE(gap, -rounding) << x << ", " << y;
        EXPECT_LE(gap, 0.002f * d * rise + rounding) << x << ", " << y;
        if (OnADirection(dx, dy)) {
          EXPECT_NEAR(got, cone, rounding) << x << ", " << y;
        }
      }
    }
  }
}

TEST(SlopeSweepTest, CarriesASlopeAnyDistanceInOneSweep) {
  // Against the visiting order a slope would move one cell per sweep.
  for (IPoint2 d : {IPoint2(1, 0), IPoint2(-1, 0), IPoint2(0, 1), IPoint2(0, -1), IPoint2(3, -2)}) {
    std::vector<float> g(size_t(kN) * kN, -1e30f);
    // Start on the side the direction leads away from, so that ten steps stay on the grid: (3, -2)
    // goes from (0, 40) to (30, 20).
    const int sx = d.x > 0 ? 0 : kN - 1, sy = d.y > 0 ? 0 : (d.y < 0 ? kN - 1 : kCentre);
    g[size_t(sy) * kN + sx] = 100.0f;
    SweepFloor(g.data(), kN, 1.0f, d.x, d.y);
    const int x = sx + 10 * d.x, y = sy + 10 * d.y;
    EXPECT_NEAR(g[size_t(y) * kN + x], 100.0f - 10.0f * std::sqrt(float(d.x * d.x + d.y * d.y)),
                1e-4f)
        << d.x << ", " << d.y;
  }
}

}  // namespace
