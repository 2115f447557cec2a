/*
 * Checks the steps that turn the bending of a height grid into a field of mesh step lengths. The 2
 * x 2 matrix helpers and the principal stretch come first, then the metric of one cell and the
 * limit on how fast values may grow between neighbours. The fixture tests run BuildDistortionField
 * over whole grids and look at its frames, its progress records and what a failed allocation
 * leaves. The last test reads a finished field back through MetricAt.
 */
#include "builder/sizing_field.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "builder/support/grid_fixture.h"
#include "builder/surface_builder.h"
#include "host/interface.h"

namespace {

float PlanLen(const Point2& v) {
  return std::sqrt(v.x * v.x + v.y * v.y);
}

TEST(Matrix2x2Ops, InverseUndoesTheProductAndTransposeSwapsOffDiagonals) {
  const Matrix2x2 m{Point2(2.0f, 1.0f), Point2(-1.0f, 3.0f)};
  const Point2 p(0.7f, -1.9f);
  const Point2 mp = Apply2x2(m, p);
  // c0 and c1 are columns: the product is p.x * c0 + p.y * c1, here (3.3, -5.0).
  EXPECT_FLOAT_EQ(mp.x, 0.7f * 2.0f + -1.9f * -1.0f);
  EXPECT_FLOAT_EQ(mp.y, 0.7f * 1.0f + -1.9f * 3.0f);
  const Point2 back = Apply2x2(Inverse2x2(m), mp);
  EXPECT_NEAR(back.x, p.x, 1e-6f);
  EXPECT_NEAR(back.y, p.y, 1e-6f);
  const Matrix2x2 t = Transposed(m);
  EXPECT_EQ(t.c0.y, m.c1.x);
  EXPECT_EQ(t.c1.x, m.c0.y);
}

// The results are compared with their signs. c1 holds the larger root, c0 the smaller, and c0
// points a quarter turn counter-clockwise from c1: in the negative case c1 is (-2, 0) and c0 is
// (0, -1).
struct StretchCase {
  const char* name;
  Matrix2x2 in;
  float cap;
  Matrix2x2 out;
};

class PrincipalStretchTable : public ::testing::TestWithParam<StretchCase> {};

TEST_P(PrincipalStretchTable, GivesCappedRootsAlongThePrincipalDirections) {
  Matrix2x2 m = GetParam().in;
  PrincipalStretch(m, GetParam().cap);
  const Matrix2x2& e = GetParam().out;
  EXPECT_NEAR(m.c0.x, e.c0.x, 1e-6f);
  EXPECT_NEAR(m.c0.y, e.c0.y, 1e-6f);
  EXPECT_NEAR(m.c1.x, e.c1.x, 1e-6f);
  EXPECT_NEAR(m.c1.y, e.c1.y, 1e-6f);
}

// diag(9, 1) turned by 45 degrees: its larger eigenvector is one of the sampled directions.
const float kR = std::sqrt(0.5f);
// The stretch is the square root of an eigenvalue's size: 4 gives 2, or 1.5 under that cap, and -4
// also gives 2. The diagonal case has eigenvalues 9 and 1, hence the lengths 3 and 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrincipalStretchTable,
    ::testing::Values(
        StretchCase{"Zero", {Point2(0, 0), Point2(0, 0)}, 10.0f, {Point2(0, 0), Point2(0, 0)}},
        StretchCase{
            "AxisAligned", {Point2(4, 0), Point2(0, 1)}, 10.0f, {Point2(0, 1), Point2(2, 0)}},
        StretchCase{"Capped", {Point2(4, 0), Point2(0, 1)}, 1.5f, {Point2(0, 1), Point2(1.5f, 0)}},
        StretchCase{"Diagonal",
                    {Point2(5, 4), Point2(4, 5)},
                    10.0f,
                    {Point2(-kR, kR), Point2(3 * kR, 3 * kR)}},
        StretchCase{"NegativeEigenvalue",
                    {Point2(-4, 0), Point2(0, 1)},
                    10.0f,
                    {Point2(0, -1), Point2(-2, 0)}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CellMetric, PlaneHasNoMetricAndParaboloidIsIsotropic) {
  SurfaceBuilder plane;
  // A plane has a slope but no curvature, so both columns must be exactly zero, not just small.
  SetHeightGrid(plane, 5, 2.0f, Point2(0, 0), [](int x, int y) { return 3.0f * x - 2.0f * y; });
  const Matrix2x2 flat = ComputeCellMetric(plane, 2, 2);
  EXPECT_EQ(PlanLen(flat.c0), 0.0f);
  EXPECT_EQ(PlanLen(flat.c1), 0.0f);

  // h = (x^2 + y^2) / 2 about the centre, cell 1: curvature 1, so every unit plan vector
  // measures sqrt(1 / 4) and a unit step is 2 long.
  SurfaceBuilder bowl;
  SetHeightGrid(bowl, 5, 1.0f, Point2(0, 0),
                [](int x, int y) { return 0.5f * float((x - 2) * (x - 2) + (y - 2) * (y - 2)); });
  const Matrix2x2 w = ComputeCellMetric(bowl, 2, 2);
  for (float angle : {0.0f, 0.3f, 1.1f, 2.0f, 2.9f})
    EXPECT_NEAR(PlanLen(Apply2x2(w, Point2(std::cos(angle), std::sin(angle)))), 0.5f, 1e-6f);
}

TEST(CellMetric, StretchIsCappedAtOneOverTheCell) {
  SurfaceBuilder sharp;
  SetHeightGrid(sharp, 3, 0.5f, Point2(0, 0),
                [](int x, int y) { return x == 1 && y == 1 ? -50.0f : 0.0f; });
  // With cell 0.5 the cap is 2, and a pit 50 deep at a single point bends sharply enough to need
  // it. Several angles are tried because the cap must hold whichever way the plan vector points.
  const Matrix2x2 w = ComputeCellMetric(sharp, 1, 1);
  for (float angle : {0.0f, 0.7f, 1.6f})
    EXPECT_LE(PlanLen(Apply2x2(w, Point2(std::cos(angle), std::sin(angle)))), 2.0f + 1e-6f);
}

// value + step x the 8-neighbour distance (weights 1 and sqrt 2), minimised over all nodes.
std::vector<float> SlopeOracle(const std::vector<float>& v, int n, float step) {
  std::vector<float> out(v.size());
  for (int ty = 0; ty < n; ++ty)
    for (int tx = 0; tx < n; ++tx) {
      double best = 1e300;
      for (int sy = 0; sy < n; ++sy)
        for (int sx = 0; sx < n; ++sx) {
          const int dx = std::abs(tx - sx), dy = std::abs(ty - sy);
          const int lo = std::min(dx, dy), hi = std::max(dx, dy);
          // The shorter offset is covered by diagonal steps and the rest by straight ones: 3
          // across and 1 up costs 2 + 1.414. A node is also its own source at distance 0, so no
          // result exceeds its input.
          const double d = (hi - lo) + std::sqrt(2.0) * lo;
          best = std::min(best, double(v[sy * n + sx]) + step * d);
        }
      out[ty * n + tx] = float(best);
    }
  return out;
}

TEST(LimitSlopeUp, MatchesTheChamferDistanceOracleOnRandomGrids) {
  // The fixed seed gives the same grids on each run, so a failure can be repeated.
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> value(0.0f, 10.0f);
  for (int n : {1, 2, 3, 5, 8, 11}) {
    for (int round = 0; round < 5; ++round) {
      std::vector<float> v(n * n);
      for (float& x : v) x = value(rng);
      // Only node 0 stays finite, so every other value has to travel from that one corner. With n
      // = 1 there is nothing to fill.
      if (round == 4) std::fill(v.begin() + 1, v.end(), std::numeric_limits<float>::infinity());
      const std::vector<float> expected = SlopeOracle(v, n, 0.7f);
      LimitSlopeUp(v.data(), n, 0.7f);
      for (int i = 0; i < n * n; ++i)
        EXPECT_NEAR(v[i], expected[i], 1e-4f) << "n " << n << " round " << round << " node " << i;
    }
  }
}

class DistortionField : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetHost();
    GetCOREInterface()->ClearProgressRecords();
  }
  // An injected failure must not reach the next test, even when an assertion ends this one early.
  void TearDown() override { FailBuilderAllocationAt(0); }
  SurfaceBuilder b;
};

// Flat grids: the border steps are N x cell / 10 and every ring inward adds 0.3 cells.
TEST_F(DistortionField, FlatGridStepsGrowRingByRingFromTheBorder) {
  struct Case {
    int n;
    std::vector<float> rings;
  };
  for (const Case& c : {Case{9, {0.9f, 1.2f, 1.5f, 1.8f, 2.1f}}, Case{5, {0.5f, 0.8f, 1.1f}}}) {
    SurfaceBuilder flat;
    SetHeightGrid(flat, c.n, 1.0f, Point2(0, 0), [](int, int) { return 4.0f; });
    ASSERT_TRUE(BuildDistortionField(flat));
    for (int y = 0; y < c.n; ++y)
      for (int x = 0; x < c.n; ++x) {
        // The number of cells to the nearest side: (2, 5) on the 9 x 9 grid is in ring 2, where
        // the step is 0.9 + 2 * 0.3 = 1.5.
        const int ring = std::min({x, y, c.n - 1 - x, c.n - 1 - y});
        const float l = c.rings[ring];
        const CellMetric& f = flat.sizingField[GridIndex(x, y, c.n)];
        EXPECT_NEAR(f.c0.x, l, 1e-5f) << c.n << ": " << x << ", " << y;
        EXPECT_EQ(f.c0.y, 0.0f);
        EXPECT_NEAR(f.c1.x, 0.0f, 1e-6f);
        EXPECT_NEAR(f.c1.y, l, 1e-5f);
      }
  }
}

TEST_F(DistortionField, TroughAlongYLimitsOnlyTheStepsAcrossIt) {
  // h = (x - 8)^2 / 2, cell 1: at the trough's floor a step across it is 2 long, while steps
  // along it grow with the distance from the border only (1.7 + 0.3 per cell).
  SetHeightGrid(b, 17, 1.0f, Point2(0, 0),
                [](int x, int) { return 0.5f * float((x - 8) * (x - 8)); });
  ASSERT_TRUE(BuildDistortionField(b));
  // The middle node, 8 cells from every side, so the growth from the border allows 4.1. Across the
  // trough the curvature of 1 holds the step to 2, and c1.x near 0 shows that the two directions
  // stay apart.
  const CellMetric& f = b.sizingField[GridIndex(8, 8, 17)];
  EXPECT_NEAR(f.c0.x, 2.0f, 1e-4f);
  EXPECT_NEAR(f.c1.y, 1.7f + 0.3f * 8.0f, 1e-4f);
  EXPECT_NEAR(f.c1.x, 0.0f, 1e-5f);
}

TEST_F(DistortionField, EveryFrameHasAPositiveDeterminant) {
  SetHeightGrid(b, 33, 0.5f, Point2(-3, 2), [](int x, int y) {
    return 4.0f * std::sin(0.4f * x) * std::cos(0.3f * y) + 0.05f * float(x * y);
  });
  ASSERT_TRUE(BuildDistortionField(b));
  for (int64_t i = 0; i < 33 * 33; ++i) {
    const CellMetric& f = b.sizingField[i];
    // A positive determinant means that the frame has an area and does not mirror the plane. The
    // waves bend both up and down and the x * y term twists them, so the principal directions turn
    // from node to node.
    EXPECT_GT(f.c0.x * f.c1.y - f.c0.y * f.c1.x, 0.0f) << "node " << i;
    EXPECT_GT(f.c1.y, 0.0f);
  }
}

TEST_F(DistortionField, ReportsOneProgressValuePerDirection) {
  SetHeightGrid(b, 5, 1.0f, Point2(0, 0), [](int, int) { return 0.0f; });
  ASSERT_TRUE(BuildDistortionField(b));
  const std::vector<ProgressRecord> records = GetCOREInterface()->ProgressRecords();
  // A start, 32 updates and an end. The values are k * 100 / 32 rounded down with k from 0, so k =
  // 7 gives 21 and the last, k = 31, gives 96.
  ASSERT_EQ(records.size(), 34u);
  EXPECT_EQ(records.front().kind, ProgressRecord::kStart);
  EXPECT_EQ(records.front().title, "Mesh Distortion Building");
  EXPECT_EQ(records.back().kind, ProgressRecord::kEnd);
  std::vector<int> percents;
  for (size_t i = 1; i + 1 < records.size(); ++i) {
    EXPECT_EQ(records[i].kind, ProgressRecord::kUpdate);
    percents.push_back(records[i].percent);
  }
  EXPECT_EQ(percents[0], 0);
  EXPECT_EQ(percents[1], 3);
  EXPECT_EQ(percents[7], 21);
  EXPECT_EQ(percents[8], 25);
  EXPECT_EQ(percents[31], 96);
}

TEST_F(DistortionField, FailedAllocationClosesTheBarAndLeavesNoField) {
  for (int k = 1; k <= 3; ++k) {
    SurfaceBuilder grid;
    SetHeightGrid(grid, 9, 1.0f, Point2(0, 0), [](int x, int) { return float(x * x); });
    GetCOREInterface()->ClearProgressRecords();
    // Set after the grid has been filled, so the count starts with the allocations of
    // BuildDistortionField itself.
    FailBuilderAllocationAt(k);
    EXPECT_FALSE(BuildDistortionField(grid)) << "allocation " << k;
    FailBuilderAllocationAt(0);
    EXPECT_EQ(grid.sizingField, nullptr);
    const std::vector<ProgressRecord> records = GetCOREInterface()->ProgressRecords();
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.back().kind, ProgressRecord::kEnd);
  }
}

TEST(MetricAtLookup, TakesTheNodeAtOrBelowLeftClampedToTheGrid) {
  SurfaceBuilder b;
  SetHeightGrid(b, 4, 2.0f, Point2(10, 20), [](int, int) { return 0.0f; });
  SetUniformField(b, 1.0f, 1);
  for (int i = 0; i < 16; ++i) {
    // Gives each node its own number in both arrays, so that the metric and the id can be shown to
    // come from the same node.
    b.sizingField[i].c0.x = float(i);
    b.materialIds[i] = 100 + i;
  }
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    Point2 p;
    int node;
  };
  // The node is the offset from (10, 20) divided by the cell of 2, rounded down and held to 0 to 3
  // on each axis: (13.9, 25.9) gives column 1 and row 2, so 2 * 4 + 1 = 9. Far points end on the
  // border, and a NaN gives node 0.
  for (const Case& c :
       {Case{Point2(12, 22), 5}, Case{Point2(13.9f, 25.9f), 9}, Case{Point2(5, 24), 8},
        Case{Point2(14, 0), 2}, Case{Point2(40, 23), 7}, Case{Point2(40, 99), 15},
        Case{Point2(-1e30f, 1e30f), 12}, Case{Point2(nan, nan), 0}}) {
    CellMetric f;
    int id = 0;
    MetricAt(b, c.p, f, id);
    EXPECT_EQ(f.c0.x, float(c.node)) << c.p.x << ", " << c.p.y;
    EXPECT_EQ(id, 100 + c.node);
  }
}

}  // namespace
