/*
 * Feeds small planar graphs to TriangulateQuality and checks the output by what must hold for any
 * correct triangulation: total area, length of marked segments, smallest angle and number of
 * points. Exact triangles are not compared, since the library chooses them. A Graph owns the
 * arrays and lends them to the call, and the helpers read the TriangleOutput back through its flat
 * index arrays. The later tests cover input that must be refused and degenerate input that must be
 * accepted with no triangles.
 */
#include "builder/triangle_adapter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Owns the arrays a TriangleInput points into.
struct Graph {
  std::vector<double> points;
  std::vector<int> segments;
  std::vector<int> markers;

  // The result only borrows the vectors, so it holds while the Graph lives and is unchanged.
  // Coordinates come in pairs, so 12 doubles are 6 points. The segment count is taken from
  // markers, so each marker needs two indices in segments.
  TriangleInput View() const {
    return {points.data(), static_cast<long long>(points.size() / 2), segments.data(),
            markers.data(), static_cast<long long>(markers.size())};
  }
};

bool Triangulate(const Graph& g, TriangleOutput& out) {
  return TriangulateQuality(g.View(), out);
}

struct P {
  double x, y;
};

P PointOf(const TriangleOutput& out, int i) {
  return {out.Points()[2 * i], out.Points()[2 * i + 1]};
}

// Twice the signed area of the triangle o, a, b: positive when they turn counterclockwise, 0 when
// they lie on one line. (0,0), (1,0), (0,1) give 1.
double Cross(P o, P a, P b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// The absolute value makes the winding irrelevant. An overlap raises the sum and a gap lowers it,
// so matching the known area shows that the domain is covered.
double TotalArea(const TriangleOutput& out) {
  double area = 0;
  const int* tri = out.Triangles();
  for (int t = 0; t < out.TriangleCount(); ++t)
    area += 0.5 * std::fabs(Cross(PointOf(out, tri[3 * t]), PointOf(out, tri[3 * t + 1]),
                                  PointOf(out, tri[3 * t + 2])));
  return area;
}

// Length of the output segment pieces that lie on the line a-b, in whichever direction the
// library wrote them, and whose marker is the given one.
double CoveredLength(const TriangleOutput& out, P a, P b, int marker) {
  double covered = 0;
  for (int s = 0; s < out.SegmentCount(); ++s) {
    if (out.SegmentMarkers()[s] != marker) continue;
    const P p = PointOf(out, out.Segments()[2 * s]), q = PointOf(out, out.Segments()[2 * s + 1]);
    // Cross is the distance from the line times the length of a-b, so the bound scales with that
    // length. Only the line is tested: a piece lying on it beyond a or b would be counted too.
    if (std::fabs(Cross(a, b, p)) > 1e-9 || std::fabs(Cross(a, b, q)) > 1e-9) continue;
    covered += std::hypot(q.x - p.x, q.y - p.y);
  }
  return covered;
}

// Unit square with its border (marker 0) and an inner diagonal-free chord (marker given).
Graph SquareWithChord(P c0, P c1, int chordMarker) {
  // Points 0 to 3 are the corners, joined in a ring by the first four pairs; points 4 and 5 are
  // the ends of the chord, which is the last segment.
  return {{0, 0, 1, 0, 1, 1, 0, 1, c0.x, c0.y, c1.x, c1.y},
          {0, 1, 1, 2, 2, 3, 3, 0, 4, 5},
          {0, 0, 0, 0, chordMarker}};
}

TEST(TriangulateQualityTest, SquareWithInnerSegmentIsCoveredAndKeepsItsMarker) {
  TriangleOutput out;
  ASSERT_TRUE(Triangulate(SquareWithChord({0.2, 0.3}, {0.8, 0.6}, 1), out));
  EXPECT_NEAR(TotalArea(out), 1.0, 1e-12);
  // The library may split the chord with added points, so the lengths of its pieces are summed and
  // compared with the whole.
  EXPECT_NEAR(CoveredLength(out, {0.2, 0.3}, {0.8, 0.6}, 1), std::hypot(0.6, 0.3), 1e-12);
  // The library marks border pieces 1 although their input marker is 0.
  EXPECT_NEAR(CoveredLength(out, {0, 0}, {1, 0}, 1), 1.0, 1e-12);
  EXPECT_NEAR(CoveredLength(out, {0, 1}, {0, 0}, 1), 1.0, 1e-12);
  // Input points come first, in order, and every index is in range.
  const Graph in = SquareWithChord({0.2, 0.3}, {0.8, 0.6}, 1);
  // 12 doubles are the 6 input points. They are copied, not computed, so they must match exactly.
  for (int i = 0; i < 12; ++i) EXPECT_EQ(out.Points()[i], in.points[size_t(i)]);
  const int n = out.PointCount();
  for (int k = 0; k < 3 * out.TriangleCount(); ++k)
    ASSERT_TRUE(out.Triangles()[k] >= 0 && out.Triangles()[k] < n);
  for (int k = 0; k < 2 * out.SegmentCount(); ++k)
    ASSERT_TRUE(out.Segments()[k] >= 0 && out.Segments()[k] < n);
  ASSERT_NE(out.SegmentMarkers(), nullptr);
}

TEST(TriangulateQualityTest, ReversedInputSegmentIsFoundInEitherDirection) {
  TriangleOutput forward, reversed;
  ASSERT_TRUE(Triangulate(SquareWithChord({0.2, 0.3}, {0.8, 0.6}, 1), forward));
  ASSERT_TRUE(Triangulate(SquareWithChord({0.8, 0.6}, {0.2, 0.3}, 1), reversed));
  EXPECT_NEAR(CoveredLength(reversed, {0.2, 0.3}, {0.8, 0.6}, 1), std::hypot(0.6, 0.3), 1e-12);
  EXPECT_NEAR(TotalArea(reversed), 1.0, 1e-12);
}

TEST(TriangulateQualityTest, NoAngleBelowFifteenDegrees) {
  TriangleOutput out;
  ASSERT_TRUE(Triangulate(SquareWithChord({0.1, 0.5}, {0.9, 0.52}, 0), out));
  double smallest = 180;
  for (int t = 0; t < out.TriangleCount(); ++t) {
    const int* tri = out.Triangles() + 3 * t;
    const P v[3] = {PointOf(out, tri[0]), PointOf(out, tri[1]), PointOf(out, tri[2])};
    for (int k = 0; k < 3; ++k) {
      const P a = v[k], b = v[(k + 1) % 3], c = v[(k + 2) % 3];
      // The angle at a, from the cross and dot products of its two sides. atan2 keeps obtuse
      // angles apart from acute ones: a dot product of 0 gives 90 degrees, a negative one more.
      const double angle = std::atan2(std::fabs(Cross(a, b, c)),
                                      (b.x - a.x) * (c.x - a.x) + (b.y - a.y) * (c.y - a.y));
      smallest = std::min(smallest, angle * 180 / 3.141592653589793);
    }
  }
  EXPECT_GE(smallest, 15.0 - 1e-9);
}

TEST(TriangulateQualityTest, RepeatedPointStaysInOutputUnused) {
  Graph in = SquareWithChord({0.2, 0.3}, {0.8, 0.6}, 0);
  in.points.insert(in.points.end(), {0.2, 0.3});  // point 6 repeats point 4
  TriangleOutput out;
  ASSERT_TRUE(Triangulate(in, out));
  ASSERT_GE(out.PointCount(), 7);
  EXPECT_EQ(out.Points()[12], 0.2);
  EXPECT_EQ(out.Points()[13], 0.3);
  // Code that walks the output points must therefore expect some that no triangle uses.
  EXPECT_EQ(std::count(out.Triangles(), out.Triangles() + 3 * out.TriangleCount(), 6), 0);
  EXPECT_NEAR(TotalArea(out), 1.0, 1e-12);
}

TEST(TriangulateQualityTest, NearlyParallelSegmentStopsAtTheSteinerCap) {
  // An outline edge 1e-5 above the border of a 1000-unit square refines without bound
  // unless the added points are capped.
  const Graph in = {{0, 0, 1000, 0, 1000, 1000, 0, 1000, 10, 1e-5, 990, 1e-5},
                    {0, 1, 1, 2, 2, 3, 3, 0, 4, 5},
                    {0, 0, 0, 0, 1}};
  TriangleOutput out;
  ASSERT_TRUE(Triangulate(in, out));
  // The cap for 6 points is 4 x 6 + 1000 = 1024, so at most 1030 points come out.
  EXPECT_LE(out.PointCount(), 6 + TriangleSteinerCap(6));
  EXPECT_NEAR(TotalArea(out), 1e6, 1e-3);
}

TEST(TriangulateQualityTest, PointCountBeyondWhatTheLibraryCanSizeIsRefused) {
  const double three[] = {0, 0, 1, 0, 0, 1};
  // Twice this count, for x and y, is 2^32 + 6, which 32 bits would cut down to 6, just the size
  // of the array given here.
  TriangleInput huge{three, (1LL << 31) + 3, nullptr, nullptr, 0};
  // Refused on the count alone, before any point is read.
  EXPECT_FALSE(TriangleInputUsable(huge));
  // One segment is announced but both of its arrays are null.
  TriangleInput segments{three, 3, nullptr, nullptr, 1};
  EXPECT_FALSE(TriangleInputUsable(segments));
}

TEST(TriangleSteinerCapTest, IsFourPerPointPlusAThousand) {
  EXPECT_EQ(TriangleSteinerCap(0), 1000);
  EXPECT_EQ(TriangleSteinerCap(250), 2000);
}

struct RefusedCase {
  const char* name;
  Graph in;
};

// Refused are fewer than three points, points all at one position, coordinates that are not
// finite, and segment indices outside 0 to count - 1, here 3 and -1 with three points.
TEST(TriangulateQualityTest, RefusesInputTheLibraryDoesNotSurvive) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const RefusedCase cases[] = {
      {"no points", {}},
      {"two points", {{0, 0, 1, 1}, {}, {}}},
      {"all at one position", {{3, 4, 3, 4, 3, 4, 3, 4}, {0, 1}, {0}}},
      {"a NaN coordinate", {{0, 0, 1, 0, nan, 1}, {}, {}}},
      {"an infinite coordinate", {{0, 0, 1, 0, 0, inf}, {}, {}}},
      {"segment index out of range", {{0, 0, 1, 0, 0, 1}, {0, 3}, {0}}},
      {"negative segment index", {{0, 0, 1, 0, 0, 1}, {-1, 1}, {0}}},
  };
  for (const RefusedCase& c : cases) {
    TriangleOutput out;
    // Fills out with a good result first, so that the checks below show a refusal clears it and
    // leaves no old points behind.
    ASSERT_TRUE(Triangulate(SquareWithChord({0.2, 0.3}, {0.8, 0.6}, 0), out));
    EXPECT_FALSE(TriangleInputUsable(c.in.View())) << c.name;
    EXPECT_FALSE(Triangulate(c.in, out)) << c.name;
    EXPECT_EQ(out.PointCount(), 0) << c.name;
    EXPECT_EQ(out.Points(), nullptr) << c.name;
  }
}

TEST(TriangulateQualityTest, TwoDistinctPositionsAmongRepeatsDoNotCrash) {
  // Four points at two positions: the least spread that is accepted, as one position alone is
  // refused. The call succeeds with an empty result.
  const Graph in = {{0, 0, 0, 0, 5, 5, 5, 5}, {}, {}};
  TriangleOutput out;
  EXPECT_TRUE(Triangulate(in, out));
  EXPECT_EQ(out.TriangleCount(), 0);
}

TEST(TriangulateQualityTest, CollinearPointsGiveNoTriangles) {
  const Graph in = {{0, 0, 1, 1, 2, 2, 3, 3}, {}, {}};
  TriangleOutput out;
  EXPECT_TRUE(Triangulate(in, out));
  EXPECT_EQ(out.TriangleCount(), 0);
}

}  // namespace
