/*
 * Checks the height grid through its whole life: a 2 x 2 start, refinement, relaxation towards
 * control points, smoothing, and lookup at arbitrary points. The grids are small enough for
 * expected values to be worked out by hand, and heights are stored row by row, so node (x, y) sits
 * at y * n + x. Refinement and smoothing need memory and must leave the heights untouched when
 * they cannot get it. Relaxation ignores points outside the grid, whereas lookup extends the
 * border cells to them.
 */
#include "builder/height_grid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "builder/support/grid_fixture.h"
#include "builder/surface_builder.h"

namespace {

float At(const SurfaceBuilder& b, int x, int y) {
  return b.heights[GridIndex(x, y, b.n)];
}

TEST(HeightGridRefine, InterpolatesEdgesAndCentresAndHalvesTheCell) {
  SurfaceBuilder b;
  const float corners[4] = {0.0f, 4.0f, 8.0f, 12.0f};
  // Refining keeps the old nodes and puts new ones between them, so n goes from 2 to 2 * 2 - 1 = 3
  // while the width stays 6. The centre is the mean of the corners, (0 + 4 + 8 + 12) / 4 = 6, and
  // each edge midpoint is the mean of its two ends.
  SetHeightGrid(b, 2, 6.0f, Point2(0.0f, 0.0f), [&](int x, int y) { return corners[y * 2 + x]; });
  ASSERT_TRUE(RefineHeightGrid(b));
  ASSERT_EQ(b.n, 3);
  EXPECT_EQ(b.cell, 3.0f);
  const float rows[9] = {0, 2, 4, 4, 6, 8, 8, 10, 12};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(b.heights[i], rows[i]) << "index " << i;
}

TEST(HeightGridInit, StartsAsTwoByTwoZerosSpanningTheExtent) {
  SurfaceBuilder b;
  // The extent has to be set before the call, since the single starting cell takes its size from
  // it.
  b.extent = 110.0f;
  ASSERT_TRUE(InitHeightGrid(b));
  EXPECT_EQ(b.n, 2);
  EXPECT_EQ(b.cell, 110.0f);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(b.heights[i], 0.0f);
}

TEST(HeightGridRefine, FailedAllocationKeepsTheGrid) {
  SurfaceBuilder b;
  SetHeightGrid(b, 3, 2.0f, Point2(0.0f, 0.0f), [](int x, int y) { return float(x + 10 * y); });
  // Armed only after the grid is set up, so the allocation that fails is the one made by the
  // refinement.
  FailBuilderAllocationAt(1);
  EXPECT_FALSE(RefineHeightGrid(b));
  FailBuilderAllocationAt(0);
  EXPECT_EQ(b.n, 3);
  EXPECT_EQ(b.cell, 2.0f);
  // Node (2, 1) still holds 2 + 10 * 1 = 12.
  EXPECT_EQ(At(b, 2, 1), 12.0f);
}

// The four passes of one relaxation, worked out by hand for a single point in a zero grid:
// every pass moves each corner by e times its weight, e = 0.3 x (z - h).
struct RelaxCase {
  const char* name;
  Point3 point;
  std::vector<std::pair<int, float>> weights;  // grid index, bilinear weight
};

class HeightGridRelax : public ::testing::TestWithParam<RelaxCase> {};

TEST_P(HeightGridRelax, MovesOnlyTheCornersOfTheCellByTheirShareOfTheError) {
  const RelaxCase& c = GetParam();
  SurfaceBuilder b;
  SetHeightGrid(b, 3, 1.0f, Point2(10.0f, 20.0f), [](int, int) { return 0.0f; });
  b.controlPoints = AllocateBuilderArrayOf<Point3>(1);
  b.controlPoints[0] = c.point;
  b.controlPointCount = 1;

  std::vector<float> expected(9, 0.0f);
  // On a node with z = 8 the first pass adds 0.3 * 8 = 2.4 and the second 0.3 * 5.6 = 1.68. After
  // four passes the height is 8 * (1 - 0.7^4), about 6.08. The error is taken afresh in each pass
  // from the heights already moved.
  for (int pass = 0; pass < 4; ++pass) {
    float h = 0.0f;
    for (auto [i, w] : c.weights) h += expected[i] * w;
    const float e = (c.point.z - h) * 0.3f;
    for (auto [i, w] : c.weights) expected[i] += e * w;
  }
  RelaxHeightGrid(b, 1);
  // Nodes without a weight have to stay at 0, so a correction spilling into a neighbouring cell
  // fails as well.
  for (int i = 0; i < 9; ++i) EXPECT_NEAR(b.heights[i], expected[i], 1e-5f) << "index " << i;
}

// Indices follow from the origin (10, 20) and cell 1. Point (11.5, 20.5) is at grid position (1.5,
// 0.5), in the middle of cell (1, 0) with corners 1, 2, 4 and 5. Point (11, 21) falls on node 4,
// which takes the whole weight.
INSTANTIATE_TEST_SUITE_P(
    Points, HeightGridRelax,
    ::testing::Values(RelaxCase{"OnGridPoint", Point3(11.0f, 21.0f, 8.0f), {{4, 1.0f}}},
                      RelaxCase{"AtCellCentre",
                                Point3(11.5f, 20.5f, 8.0f),
                                {{1, 0.25f}, {2, 0.25f}, {4, 0.25f}, {5, 0.25f}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HeightGridRelaxStride, UsesEveryStrideThPointOnly) {
  SurfaceBuilder b;
  SetHeightGrid(b, 3, 1.0f, Point2(0.0f, 0.0f), [](int, int) { return 0.0f; });
  b.controlPoints = AllocateBuilderArrayOf<Point3>(2);
  b.controlPoints[0] = Point3(0.0f, 0.0f, 1.0f);
  // Kept just inside the far corner, in a valid cell. If the stride did not skip this point it
  // would lift node 8, so the zeros below prove the skip.
  b.controlPoints[1] = Point3(2.0f - 1e-3f, 2.0f - 1e-3f, 5.0f);  // skipped by stride 2
  b.controlPointCount = 2;
  RelaxHeightGrid(b, 2);
  EXPECT_GT(At(b, 0, 0), 0.0f);
  for (int i = 1; i < 9; ++i) EXPECT_EQ(b.heights[i], 0.0f) << "index " << i;
}

TEST(HeightGridRelaxStride, SkipsPointsWhoseCellLiesOutsideTheGrid) {
  SurfaceBuilder b;
  SetHeightGrid(b, 3, 1.0f, Point2(0.0f, 0.0f), [](int, int) { return 0.0f; });
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // A 3 x 3 grid has cells 0 and 1 along each axis. The first point lies on the right border,
  // where its cell would be 2, so even that is outside. The others are negative, too large for an
  // int, and not a number.
  const Point3 outside[] = {Point3(2.0f, 1.0f, 1.0f), Point3(-1.0f, 1.0f, 1.0f),
                            Point3(1.0f, 1e30f, 1.0f), Point3(nan, 1.0f, 1.0f)};
  b.controlPoints = AllocateBuilderArrayOf<Point3>(4);
  for (int i = 0; i < 4; ++i) b.controlPoints[i] = outside[i];
  b.controlPointCount = 4;
  RelaxHeightGrid(b, 1);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(b.heights[i], 0.0f) << "index " << i;
}

TEST(HeightGridSmooth, SpreadsASpikeAndKeepsTheTotal) {
  const int n = 9;
  std::vector<float> h(n * n, 0.0f);
  // The spike sits in the middle of a 9 x 9 grid. The smoothing reaches two nodes, so the border
  // plays no part in these numbers.
  h[4 * n + 4] = 64.0f;
  ASSERT_TRUE(SmoothHeightGrid(h.data(), n));
  auto at = [&](int dx, int dy) { return h[(4 + dy) * n + 4 + dx]; };
  EXPECT_EQ(at(0, 0), 28.0f);  // 7h/16
  for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) EXPECT_EQ(at(dx, dy), 8.0f);
  for (auto [dx, dy] : {std::pair{1, 1}, {-1, 1}, {1, -1}, {-1, -1}}) EXPECT_EQ(at(dx, dy), 4.0f);
  // The outer ring goes below zero, so smoothing can undershoot the original heights.
  for (auto [dx, dy] : {std::pair{2, 0}, {-2, 0}, {0, 2}, {0, -2}}) EXPECT_EQ(at(dx, dy), -2.0f);
  for (auto [dx, dy] : {std::pair{2, 2}, {-2, 2}, {2, -2}, {-2, -2}}) EXPECT_EQ(at(dx, dy), -1.0f);
  double total = 0.0;
  for (float v : h) total += v;
  // 28 + 4 * 8 + 4 * 4 - 4 * 2 - 4 * 1 = 64, the height of the spike.
  EXPECT_NEAR(total, 64.0, 1e-4);
}

TEST(HeightGridSmooth, LeavesConstantGridsAndTwoByTwoGridsUnchanged) {
  std::vector<float> flat(6 * 6, 3.5f);
  ASSERT_TRUE(SmoothHeightGrid(flat.data(), 6));
  for (float v : flat) EXPECT_EQ(v, 3.5f);
  std::vector<float> tiny = {1.0f, -2.0f, 7.0f, 4.0f};
  const std::vector<float> before = tiny;
  ASSERT_TRUE(SmoothHeightGrid(tiny.data(), 2));
  EXPECT_EQ(tiny, before);
}

TEST(HeightGridSmooth, SmoothsTheBorderToo) {
  std::vector<float> h(5 * 5, 0.0f);
  h[2] = 16.0f;  // middle of the bottom row
  ASSERT_TRUE(SmoothHeightGrid(h.data(), 5));
  EXPECT_LT(h[2], 16.0f);
  EXPECT_GT(h[1], 0.0f);
  // Index 5 + 2 is node (2, 1), straight above the spike; the spike must spread inwards as well as
  // along the border.
  EXPECT_GT(h[5 + 2], 0.0f);
}

TEST(HeightGridSmooth, FailedScratchAllocationLeavesHeightsUnchanged) {
  std::vector<float> h(4 * 4, 0.0f);
  h[5] = 1.0f;
  const std::vector<float> before = h;
  FailBuilderAllocationAt(1);
  EXPECT_FALSE(SmoothHeightGrid(h.data(), 4));
  FailBuilderAllocationAt(0);
  // The input is changed only once scratch memory is available, so a failure leaves no
  // half-smoothed grid.
  EXPECT_EQ(h, before);
}

// A plane is its own bilinear surface, so lookups anywhere, also outside, give the plane.
class HeightGridLookup : public ::testing::Test {
 protected:
  void SetUp() override {
    // The nodes span x from -4 to 4 and y from 6 to 14.
    SetHeightGrid(b, 5, 2.0f, Point2(-4.0f, 6.0f),
                  [&](int x, int y) { return Plane(Point2(-4.0f + 2.0f * x, 6.0f + 2.0f * y)); });
    b.valid = true;
  }
  static float Plane(const Point2& p) { return 0.5f * p.x - 0.25f * p.y + 3.0f; }
  SurfaceBuilder b;
};

TEST_F(HeightGridLookup, InterpolatesInsideAndExtrapolatesLinearlyOutside) {
  // Two points inside, the far corner node (4, 14), then three points beyond the grid on one or
  // both axes.
  for (Point2 p : {Point2(-3.0f, 7.0f), Point2(1.3f, 10.7f), Point2(4.0f, 14.0f),
                   Point2(-20.0f, 8.0f), Point2(9.0f, 30.0f), Point2(-10.0f, -5.0f)}) {
    EXPECT_NEAR(GridHeightAt(b, p), Plane(p), 1e-4f) << p.x << ", " << p.y;
    const Point3 q = GridPointAt(b, p);
    EXPECT_EQ(q.x, p.x);
    EXPECT_EQ(q.y, p.y);
    EXPECT_EQ(q.z, GridHeightAt(b, p));
  }
}

TEST_F(HeightGridLookup, AnswersZeroBeforeValidAndAfterRelease) {
  b.valid = false;
  EXPECT_EQ(GridHeightAt(b, Point2(0.0f, 8.0f)), 0.0f);
  b.valid = true;
  // The plane has height 0 - 2 + 3 = 1 here, so the zeros before and after cannot be mistaken for
  // a true height.
  EXPECT_NE(GridHeightAt(b, Point2(0.0f, 8.0f)), 0.0f);
  b.Release();
  EXPECT_EQ(GridHeightAt(b, Point2(0.0f, 8.0f)), 0.0f);
}

TEST_F(HeightGridLookup, FarPointsTakeTheBorderCellAndNaNGivesNaN) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // The height is about 500001, where neighbouring floats are roughly 0.03 apart, hence the wide
  // tolerance. The far points below use a relative one.
  EXPECT_NEAR(GridHeightAt(b, Point2(1e6f, 8.0f)), Plane(Point2(1e6f, 8.0f)), 1.0f);
  // Far beyond any cell index an int holds: still the border cell's plane.
  for (Point2 p :
       {Point2(1e30f, 8.0f), Point2(-1e30f, 8.0f), Point2(0.0f, 1e30f), Point2(0.0f, -1e30f)})
    EXPECT_NEAR(GridHeightAt(b, p), Plane(p), 1e-3f * std::fabs(Plane(p))) << p.x << ", " << p.y;
  EXPECT_TRUE(std::isnan(GridHeightAt(b, Point2(nan, 8.0f))));
}

TEST(HeightGridLookupCells, EachPointTakesTheBilinearSurfaceOfItsOwnCell) {
  // Heights x^2 + 2 y^2 + 10 y at the nodes of a 4 x 4 grid of cell 2 from (-4, 6): no two
  // cells share a bilinear surface. g = (p - origin) / cell; the cell is (trunc g.x, trunc g.y)
  // held to 0 .. 2, and fx = g.x - i, fy = g.y - j are not held, so outside the square the
  // border cell extends. Each expected value is the bilinear formula over that cell's corners.
  SurfaceBuilder b;
  SetHeightGrid(b, 4, 2.0f, Point2(-4.0f, 6.0f),
                [](int x, int y) { return float(x * x + 2 * y * y + 10 * y); });
  b.valid = true;
  struct Case {
    Point2 p;
    float expected;
  };
  // In the first case the corners 1, 4, 13 and 16 weigh equally and average 8.5. At (4, 11), fx =
  // 2 extends the lower edge to 32 + 2 * 5 = 42 and the upper to 52 + 2 * 5 = 62; fy = 0.5 lies
  // midway, giving 52.
  const Case cases[] = {
      {{-1.0f, 7.0f}, 8.5f},    // g (1.5, 0.5): corners 1, 4, 13, 16
      {{0.5f, 8.0f}, 17.25f},   // g (2.25, 1): on row 1 between 16 and 21
      {{-3.0f, 11.5f}, 43.5f},  // g (0.5, 2.75): corners 28, 29, 48, 49
      {{0.0f, 8.0f}, 16.0f},    // g (2, 1): the node itself
      {{3.0f, 13.0f}, 69.5f},   // g (3.5, 3.5): cell (2, 2), corners 32, 37, 52, 57
      {{4.0f, 11.0f}, 52.0f},   // g (4, 2.5): cell (2, 2), fx = 2
      {{-6.0f, 7.0f}, 5.0f},    // g (-1, 0.5): cell (0, 0), fx = -1
      {{-2.0f, 5.0f}, -5.0f},   // g (1, -0.5): cell (1, 0), fy = -0.5
  };
  for (const Case& c : cases)
    EXPECT_NEAR(GridHeightAt(b, c.p), c.expected, 1e-4f) << c.p.x << ", " << c.p.y;
  b.Release();
}

struct IndexCase {
  float g;
  int expected;
};

class GridIndexClamp : public ::testing::TestWithParam<IndexCase> {};

// Converting a float that does not fit an int is undefined in C++, so the limits have to be
// applied while the value is still a float. Between them the fraction is dropped, taking 3.99 to
// 3, and NaN is given index 0.
TEST_P(GridIndexClamp, TruncatesInsideAndClampsOutsideBeforeConverting) {
  EXPECT_EQ(ClampedGridIndex(GetParam().g, 7), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Values, GridIndexClamp,
                         ::testing::Values(IndexCase{0.0f, 0}, IndexCase{3.99f, 3},
                                           IndexCase{-0.5f, 0}, IndexCase{-1e30f, 0},
                                           IndexCase{7.0f, 7}, IndexCase{7.5f, 7},
                                           IndexCase{1e30f, 7},
                                           IndexCase{std::numeric_limits<float>::infinity(), 7},
                                           IndexCase{std::numeric_limits<float>::quiet_NaN(), 0}));

}  // namespace
