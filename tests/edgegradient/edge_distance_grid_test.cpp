/*
 * Checks the grid that answers nearest edge queries: its cell size, which cells list which
 * segments, and the distances it returns. Most entries are collected from wire meshes; where a
 * test needs an exact box or cell size, the fields are set by hand before BuildEdgeGrid. A query
 * reads one cell only, so its answer is exact just for points within Distance of an edge, and the
 * last tests compare such points with a scan of every segment. Where there is no grid or no cell,
 * the answer is 1.0e9.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "edgegradient/edge_distance_fixture.h"

namespace {

using namespace edge_distance_test;

EdgeConditions Sizes(int cMult, float distance) {
  EdgeConditions c;
  c.cMult = cMult;
  c.distance = distance;
  return c;
}

// ---- Grid geometry ----------------------------------------------------------------------------

struct SizeCase {
  std::vector<EdgeSegment> segments;
  int cMult;
  float distance;
  float cellSize;
};

class GridSizeTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(GridSizeTest, CellSizeIsTheMeanLengthTimesCMultButAtLeastDistance) {
  const SizeCase& s = GetParam();
  const EdgeDistanceEntry e = CollectPoly(MakeWire(s.segments), Sizes(s.cMult, s.distance));
  EXPECT_EQ(e.cellSize, s.cellSize);
}

// The size is cMult times the larger of mean length and Distance. First 2 x 1 = 2; then Distance 5
// exceeds the mean 1, giving 2 x 5 = 10; last, lengths 1 and 3 have the mean 2, times 1.
INSTANTIATE_TEST_SUITE_P(
    Sizes, GridSizeTest,
    ::testing::Values(SizeCase{{{{0, 0, 0}, {1, 0, 0}}}, 2, 0.1f, 2.0f},
                      SizeCase{{{{0, 0, 0}, {1, 0, 0}}}, 2, 5.0f, 10.0f},
                      SizeCase{{{{0, 0, 0}, {1, 0, 0}}, {{0, 1, 0}, {3, 1, 0}}}, 1, 0.1f, 2.0f}));

TEST(EdgeGridTest, OneShortEdgeGivesOneCellListingIt) {
  const EdgeDistanceEntry e = CollectPoly(MakeWire({{{0, 0, 0}, {1, 0, 0}}}), Sizes(2, 0.1f));
  // The cell is 2 wide and the edge 1 long. The box has no height at all, yet there is still one
  // row.
  EXPECT_EQ(e.nx, 1);
  EXPECT_EQ(e.ny, 1);
  ASSERT_EQ(e.cells.size(), 1u);
  EXPECT_EQ(e.cells[0].segments, std::vector<std::int32_t>{0});
  EXPECT_TRUE(e.cells[0].Contains(0));
  EXPECT_FALSE(e.cells[0].Contains(1));
  EXPECT_EQ(e.origin, e.boxMin);
}

TEST(EdgeGridTest, CellsRunRowByRowAndListEachSegmentOnceInIncreasingOrder) {
  // Three short segments over a 5 x 3 grid of unit cells.
  const EdgeDistanceEntry e = CollectPoly(MakeWire({{{0, 0, 0}, {0.5f, 0, 0}},
                                                    {{0.2f, 0.1f, 0}, {0.4f, 0.1f, 0}},
                                                    {{4.5f, 2.5f, 0}, {4.9f, 2.5f, 0}}}),
                                          Sizes(1, 1.0f));
  // The mean length is about 0.37, so Distance sets the size. The box of 4.9 by 2.5 then needs 5
  // columns and 3 rows.
  ASSERT_EQ(e.cellSize, 1.0f);
  ASSERT_EQ(e.nx, 5);
  ASSERT_EQ(e.ny, 3);
  ASSERT_EQ(e.cells.size(), 15u);
  for (int j = 0; j < e.ny; ++j) {
    for (int i = 0; i < e.nx; ++i) {
      const EdgeGridCell& cell = e.cells[static_cast<size_t>(j * e.nx + i)];
      EXPECT_EQ(cell.column, i);
      EXPECT_EQ(cell.row, j);
      for (size_t k = 1; k < cell.segments.size(); ++k)
        EXPECT_LT(cell.segments[k - 1], cell.segments[k]);
    }
  }
  // Each segment in its end points' cells grown by one, clamped.
  EXPECT_EQ(e.cells[0].segments, (std::vector<std::int32_t>{0, 1}));
  // Segments 0 and 1 lie in column 0, row 0 and spread to columns 0-1 and rows 0-1. Segment 2 lies
  // in column 4, row 2 and spreads to columns 3-4 and rows 1-2, as the grid ends there. Column 2
  // is reached by none of them.
  EXPECT_EQ(e.cells[1 * 5 + 1].segments, (std::vector<std::int32_t>{0, 1}));
  EXPECT_TRUE(e.cells[2].segments.empty());
  EXPECT_EQ(e.cells[1 * 5 + 3].segments, std::vector<std::int32_t>{2});
  EXPECT_EQ(e.cells[2 * 5 + 4].segments, std::vector<std::int32_t>{2});
}

TEST(EdgeGridTest, TinyCellsGiveNoGridAndFarAnswers) {
  EdgeDistanceEntry e;
  e.conditions = Sizes(1, 0.0f);
  e.segments = {{{0, 0, 0}, {0.0005f, 0, 0}}};
  e.boxMin = Point3(0, 0, 0);
  e.boxMax = Point3(0.0005f, 0, 0);
  e.cellSize = 0.0005f;
  e.BuildEdgeGrid();
  EXPECT_TRUE(e.cells.empty());
  Point3 q;
  // The point lies on the segment itself, yet without cells the answer is far.
  EXPECT_EQ(e.NearestEdgeDistance(Point3(0, 0, 0), q), 1.0e9f);
}

TEST(EdgeGridTest, NonFiniteVertexGivesNoGrid) {
  const float inf = std::numeric_limits<float>::infinity();
  const EdgeDistanceEntry e =
      CollectPoly(MakeWire({{{0, 0, 0}, {1, 0, 0}}, {{0, 0, 0}, {inf, 0, 0}}}), Sizes(2, 0.1f));
  // One infinite vertex costs the whole entry its grid, so even the finite edge under the queried
  // point is not found.
  EXPECT_TRUE(e.cells.empty());
  Point3 q;
  EXPECT_EQ(e.NearestEdgeDistance(Point3(0.5f, 0, 0), q), 1.0e9f);
}

// ---- The nearest edge -------------------------------------------------------------------------

TEST(NearestEdgeTest, PointOnAnEdgeIsAtZeroAndIsItsOwnNearestPoint) {
  const EdgeDistanceEntry e = CollectPoly(MakeWire({{{0, 0, 0}, {4, 0, 0}}}), Sizes(2, 0.1f));
  const Point3 p(1.5f, 0, 0);
  // Starts away from the answer, so the check on q shows that it was written.
  Point3 q(9, 9, 9);
  EXPECT_EQ(e.NearestEdgeDistance(p, q), 0.0f);
  EXPECT_EQ(q, p);
}

TEST(NearestEdgeTest, FootAtEitherBoundIsOnTheSegment) {
  float d = -1.0f;
  Point3 foot;
  EXPECT_TRUE(PointSegmentDistance(Point3(0, 1, 0), Point3(0, 0, 0), Point3(2, 0, 0), d, foot));
  EXPECT_EQ(foot, Point3(0, 0, 0));
  EXPECT_EQ(d, 1.0f);
  EXPECT_TRUE(PointSegmentDistance(Point3(2, 1, 0), Point3(0, 0, 0), Point3(2, 0, 0), d, foot));
  EXPECT_EQ(foot, Point3(2, 0, 0));
  // The foot parameter here is -0.01 / 2 = -0.005, and 1.005 in the next call: just outside the
  // range from 0 to 1, whose bounds still count as on the segment.
  EXPECT_FALSE(
      PointSegmentDistance(Point3(-0.01f, 1, 0), Point3(0, 0, 0), Point3(2, 0, 0), d, foot));
  EXPECT_FALSE(
      PointSegmentDistance(Point3(2.01f, 1, 0), Point3(0, 0, 0), Point3(2, 0, 0), d, foot));
}

TEST(NearestEdgeTest, ZeroLengthSegmentHasNoFoot) {
  float d = -1.0f;
  Point3 foot(7, 7, 7);
  // With no direction there is nothing to project on. The outputs stay untouched, so a caller must
  // look at the return value first and find such a segment by its end points.
  EXPECT_FALSE(PointSegmentDistance(Point3(1, 1, 1), Point3(1, 1, 1), Point3(1, 1, 1), d, foot));
  EXPECT_EQ(d, -1.0f);
  EXPECT_EQ(foot, Point3(7, 7, 7));
}

TEST(NearestEdgeTest, FootWinsOverAnEquallyNearEndPoint) {
  // a + (b - a) * 1 rounds away from b, so the foot and the end point are told apart.
  const Point3 a(1.1f, 0, 0), b(3.3f, 0, 0);
  // Without this rounding the foot would equal b, and the last check could not show which of the
  // two was chosen.
  ASSERT_NE(a + (b - a) * 1.0f, b);
  const EdgeDistanceEntry e = CollectPoly(MakeWire({{a, b}}), Sizes(2, 0.1f));
  // Foot parameter exactly 1, as near as b itself.
  const Point3 p = b + Point3(0, 0.25f, 0);
  Point3 q;
  const float d = e.NearestEdgeDistance(p, q);
  float footDistance = 0.0f;
  Point3 foot;
  ASSERT_TRUE(PointSegmentDistance(p, a, b, footDistance, foot));
  // Makes sure that the tie is real: the foot's tiny shift along x vanishes in the rounded
  // distance.
  ASSERT_EQ(footDistance, Length(p - b));
  EXPECT_EQ(d, footDistance);
  EXPECT_EQ(q, foot);
  EXPECT_NE(q, b);
}

TEST(NearestEdgeTest, PointBeyondTheLastColumnIsMeasuredInItsOwnRow) {
  // Unit cells over 5 x 5. The cell right of row 0 lists only S2; the first cell of row 1, which
  // an unclamped index would reach, lists S0 and the nearer S3.
  EdgeDistanceEntry e;
  e.conditions = Sizes(1, 0.1f);
  e.segments = {{{0, 0, 0}, {0.1f, 0, 0}},
                {{4, 4, 0}, {4.1f, 4, 0}},
                {{3, 0, 0}, {3.1f, 0, 0}},
                {{0.5f, 2.5f, 0}, {4.9f, 2.5f, 0}}};
  e.boxMin = Point3(0, 0, 0);
  e.boxMax = Point3(4.9f, 4, 0);
  e.cellSize = 1.0f;
  e.BuildEdgeGrid();
  ASSERT_EQ(e.nx, 5);
  ASSERT_EQ(e.ny, 5);
  ASSERT_EQ(e.cells[4].segments, std::vector<std::int32_t>{2});
  ASSERT_TRUE(e.cells[5].Contains(3));

  // Column 5 is past the last one, 4. Unclamped, 0 x 5 + 5 would be index 5, the first cell of row
  // 1. S3 is really nearer, about 2.09 against 2.45, but far beyond Distance, so the answer comes
  // from what the point's own row lists.
  const Point3 p(5.5f, 0.5f, 0);
  Point3 q;
  EXPECT_EQ(e.NearestEdgeDistance(p, q), Length(p - Point3(3.1f, 0, 0)));
  EXPECT_EQ(q, Point3(3.1f, 0, 0));
}

TEST(NearestEdgeTest, PointBeyondTheGridsRightEndWithinDistanceIsFound) {
  // The quotient 2.9999998 gives 3 columns ending a hair past the box.
  EdgeDistanceEntry e;
  e.conditions = Sizes(1, 0.1f);
  e.segments = {{{0, 0, 0}, {2.9999998f, 0, 0}}};
  e.boxMin = Point3(0, 0, 0);
  e.boxMax = e.segments[0].b;
  e.cellSize = 1.0f;
  e.BuildEdgeGrid();
  ASSERT_EQ(e.nx, 3);
  // The point falls in column 3 while the last is 2, but it is only 0.05 past the edge's end and
  // Distance is 0.1. It must be clamped into the last column, not turned away.
  const Point3 p(3.05f, 0, 0);
  Point3 q;
  EXPECT_EQ(e.NearestEdgeDistance(p, q), Length(p - e.segments[0].b));
  EXPECT_EQ(q, e.segments[0].b);
}

TEST(NearestEdgeTest, FarOrNonFinitePointsHaveNoCell) {
  const EdgeDistanceEntry e = CollectPoly(MakeWire({{{0, 0, 0}, {1, 0, 0}}}), Sizes(2, 0.1f));
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // The one cell covers 0 to 2 in x and y, and points up to a cell outside it are still answered.
  // These lie just past that margin, below -2 or above 4.
  for (const Point3& p : {Point3(-2.01f, 0, 0), Point3(4.01f, 0, 0), Point3(0, 4.01f, 0),
                          Point3(0, -2.01f, 0), Point3(nan, 0, 0)}) {
    Point3 q(1, 2, 3);
    EXPECT_EQ(e.NearestEdgeDistance(p, q), 1.0e9f) << p.x << "," << p.y;
    // A NaN is unequal even to itself, so that point needs a test of its own.
    EXPECT_TRUE(q == p || std::isnan(q.x)) << "q starts as p";
  }
}

// ---- Against a scan of every segment ----------------------------------------------------------

// Points within Distance of a random segment: near its ends and its middle, in every direction,
// so that they fall inside the grid, on its right and top borders and just beyond the box.
std::vector<Point3> PointsNearSegments(const std::vector<EdgeSegment>& segments, float distance,
                                       std::mt19937& rng) {
  std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
  std::vector<Point3> points;
  for (const EdgeSegment& s : segments) {
    for (const Point3& base : {s.a, s.b, (s.a + s.b) * 0.5f}) {
      for (int k = 0; k < 6; ++k) {
        // A random direction with a length of at most 0.95 Distance; the factor leaves room for
        // rounding. As the base lies on the segment, the point is no farther from it than that.
        const Point3 offset =
            Normalize(Point3(unit(rng), unit(rng), unit(rng))) * (0.95f * distance);
        points.push_back(base + offset * std::fabs(unit(rng)));
      }
    }
  }
  return points;
}

void ExpectMatchesScan(const EdgeDistanceEntry& e, const std::vector<Point3>& points) {
  for (const Point3& p : points) {
    Point3 q;
    // Exact equality is fair because the scan uses the same foot and end point calculations as the
    // query. A failed ASSERT leaves only this helper, not the calling test.
    ASSERT_EQ(e.NearestEdgeDistance(p, q), BruteForceDistance(e.segments, p))
        << "at " << p.x << ", " << p.y << ", " << p.z;
  }
}

TEST(EdgeGridScanTest, PointsWithinDistanceMatchAScanOfEverySegment) {
  // The fixed seed makes a failure repeatable.
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> coord(-20.0f, 20.0f), step(-1.5f, 1.5f);
  std::vector<EdgeSegment> segments;
  for (int i = 0; i < 200; ++i) {
    // The grid divides only x and y, so the heights are kept within a tenth of the spread.
    const Point3 a(coord(rng), coord(rng), coord(rng) * 0.1f);
    segments.push_back({a, a + Point3(step(rng), step(rng), step(rng))});
  }
  const EdgeConditions c = Sizes(2, 0.6f);
  const EdgeDistanceEntry e = CollectPoly(MakeWire(segments), c);
  // Without cells every answer would be far; failing here tells that case from a wrong distance.
  ASSERT_FALSE(e.cells.empty());
  ExpectMatchesScan(e, PointsNearSegments(e.segments, c.distance, rng));
}

TEST(EdgeGridScanTest, SparseEdgesOverAWideAreaBuildWithinTheCap) {
  // Ten selected edges 0.01 long over 10000 units would ask for 2.5e9 cells with the defaults.
  std::vector<EdgeSegment> segments;
  for (int i = 0; i < 10; ++i) {
    // The edges run down a diagonal, so the box is wide in both directions. At a cell size of 0.2
    // it would be 50000 cells each way.
    const float x = 1111.1f * static_cast<float>(i);
    const float y = 10000.0f - x;
    segments.push_back({{x, y, 0}, {x + 0.01f, y, 0}});
  }
  EdgeConditions c;
  c.selectionOnly = 1;
  const EdgeDistanceEntry e = CollectPoly(MakeWire(segments, true), c);
  ASSERT_EQ(e.segments.size(), 10u);
  // The cells must have grown beyond the 0.2 first asked for, or the count could not stay under
  // the cap.
  EXPECT_GT(e.cellSize, 0.2f);
  EXPECT_EQ(static_cast<std::int64_t>(e.nx) * e.ny, static_cast<std::int64_t>(e.cells.size()));
  EXPECT_LE(static_cast<std::int64_t>(e.cells.size()), EdgeGridCellCap(10));
  std::mt19937 rng(11);
  // Larger cells list more segments but must not lose any.
  ExpectMatchesScan(e, PointsNearSegments(e.segments, c.distance, rng));
}

}  // namespace
