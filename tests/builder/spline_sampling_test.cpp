/*
 * Checks the steps of spline sampling one at a time on plain segment lists, without a scene.
 * Segments give a plan box, the box gives a square, the square and the level count give a spacing,
 * and the spacing drives both the sample count and the walk that stores the points. Count and walk
 * have to agree, since the count sizes the buffer that the walk fills. Distances are measured in
 * plan, with height merely interpolated along.
 */
#include "builder/spline_sampling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

// Holds the list a test reads; the list itself does not copy.
struct Segments {
  explicit Segments(const std::vector<SplineSegment>& segments) {
    for (const SplineSegment& s : segments) EXPECT_TRUE(AppendSegment(list, s.a, s.b));
  }
  // Refers to the list inside this object. A temporary from ListOf therefore lasts for the one
  // call it is passed to, and a test that reads the list again keeps a named Segments.
  operator const SplineSegmentList&() const { return list; }
  SplineSegmentList list;
};

Segments ListOf(const std::vector<SplineSegment>& segments) {
  return Segments(segments);
}

// A polyline's segments, with the closing one when closed.
std::vector<SplineSegment> Polyline(const std::vector<Point3>& p, bool closed) {
  std::vector<SplineSegment> out;
  for (size_t j = 1; j < p.size(); ++j) out.push_back({p[j - 1], p[j]});
  if (closed && !p.empty()) out.push_back({p.back(), p.front()});
  return out;
}

// Counts first to size the buffer, then cuts it to the number the walk reports, so a walk that
// stores fewer points than counted shows up as a shorter result.
std::vector<Point3> Sample(const SplineSegmentList& list, float spacing) {
  const int64_t count = CountSamples(list, spacing);
  std::vector<Point3> points(static_cast<size_t>(count));
  points.resize(static_cast<size_t>(SampleSegments(list, spacing, points.data(), int(count))));
  return points;
}

TEST(SplineSamplingTest, OpenLineAtOneLevelMatchesTheWorkedExample) {
  const Segments list = ListOf({{Point3(0, 0, 0), Point3(100, 0, 10)}});
  const FBox2 bounds = SegmentBounds(list.list);
  float extent = 0;
  Point2 origin;
  ASSERT_TRUE(PlanSquare(bounds, extent, origin));
  EXPECT_EQ(extent, 110.0f);
  EXPECT_EQ(origin.x, -5.0f);
  EXPECT_EQ(origin.y, -55.0f);
  const float spacing = SampleSpacing(extent, 1);
  EXPECT_EQ(spacing, 6.875f);
  // Half a spacing is added to the length before dividing: (3.4375 + 100) / 6.875 is about 15.05,
  // which truncates to 15.
  EXPECT_EQ(CountSamples(list, spacing), 15);

  const std::vector<Point3> points = Sample(list, spacing);
  ASSERT_EQ(points.size(), 15u);
  for (size_t k = 0; k < points.size(); ++k) {
    const float x = 96.5625f - 6.875f * float(k);
    EXPECT_FLOAT_EQ(points[k].x, x) << k;
    EXPECT_EQ(points[k].y, 0.0f) << k;
    EXPECT_NEAR(points[k].z, x / 10.0f, 1e-5f) << k;
  }
  EXPECT_FLOAT_EQ(points.back().x, 0.3125f);
}

TEST(SplineSamplingTest, BoundsStartEmptyAndGrowByBothEnds) {
  // The starting box is inside out, so the first end point replaces all four limits.
  const FBox2 empty = SegmentBounds(SplineSegmentList{});
  EXPECT_EQ(empty.pmin.x, 1e30f);
  EXPECT_EQ(empty.pmin.y, 1e30f);
  EXPECT_EQ(empty.pmax.x, -1e30f);
  EXPECT_EQ(empty.pmax.y, -1e30f);
  // The limits mix both ends: the smaller x comes from the second point and the smaller y from the
  // first. The heights 9 and -9 play no part.
  const FBox2 box = SegmentBounds(ListOf({{Point3(3, -1, 9), Point3(-2, 4, -9)}}));
  EXPECT_EQ(box.pmin.x, -2.0f);
  EXPECT_EQ(box.pmin.y, -1.0f);
  EXPECT_EQ(box.pmax.x, 3.0f);
  EXPECT_EQ(box.pmax.y, 4.0f);
}

struct SquareCase {
  const char* name;
  FBox2 bounds;
  float extent;
  float originX, originY;
};

TEST(SplineSamplingTest, SquareIsCentredAndTenPercentLargerThanTheLargerSide) {
  const SquareCase cases[] = {
      {"wider", FBox2(Point2(0, 0), Point2(100, 20)), 110.0f, -5.0f, -45.0f},
      {"deeper", FBox2(Point2(0, 0), Point2(20, 100)), 110.0f, -45.0f, -5.0f},
      {"equal sides", FBox2(Point2(-10, -10), Point2(10, 10)), 20.0f * 1.1f, -11.0f, -11.0f},
  };
  // In the wider case the centre is (50, 10) and half the side is 55, which gives the origin (-5,
  // -45); the shorter axis gets the extra room.
  for (const SquareCase& c : cases) {
    float extent = 0;
    Point2 origin;
    ASSERT_TRUE(PlanSquare(c.bounds, extent, origin)) << c.name;
    EXPECT_EQ(extent, c.extent) << c.name;
    EXPECT_FLOAT_EQ(origin.x, c.originX) << c.name;
    EXPECT_FLOAT_EQ(origin.y, c.originY) << c.name;
  }
}

TEST(SplineSamplingTest, DegenerateOrOverflowingSquareIsRefused) {
  const FBox2 boxes[] = {
      FBox2(Point2(5, 5), Point2(5, 5)),                      // every end point at one plan point
      FBox2(Point2(-3e38f, 0), Point2(3e38f, 1)),             // the side overflows
      FBox2(Point2(3e38f, 3e38f), Point2(3.2e38f, 3.2e38f)),  // the centre overflows
      FBox2(),                                                // no segment at all
  };
  for (const FBox2& box : boxes) {
    // The value -7 marks outputs that must stay as they were when the square is refused.
    float extent = -7;
    Point2 origin(-7, -7);
    EXPECT_FALSE(PlanSquare(box, extent, origin));
    EXPECT_EQ(extent, -7.0f);
    EXPECT_EQ(origin.x, -7.0f);
  }
}

// The extent is divided by 2 to the power of levels + 3: 16 at one level, 8192 at ten (1024 / 8192
// = 0.125) and 524288 at sixteen.
TEST(SplineSamplingTest, SpacingIsAnEighthOfTheFinalCell) {
  EXPECT_EQ(SampleSpacing(110.0f, 1), 110.0f / 16.0f);
  EXPECT_EQ(SampleSpacing(1024.0f, 10), 0.125f);
  EXPECT_EQ(SampleSpacing(1.0f, 16), 1.0f / 524288.0f);
}

TEST(SplineSamplingTest, ClosedRectangleAddsItsClosingEdge) {
  const std::vector<Point3> rect = {Point3(0, 0, 5), Point3(40, 0, 5), Point3(40, 20, 5),
                                    Point3(0, 20, 5)};
  const float spacing = 1.5f;
  const Segments open = ListOf(Polyline(rect, false));
  const Segments closed = ListOf(Polyline(rect, true));
  // Three sides measure 100, so 100.75 / 1.5 truncates to 67; with the closing side of 20 it is
  // 120.75 / 1.5 = 80.5, hence 80.
  EXPECT_EQ(CountSamples(open, spacing), int64_t((0.75 + 100.0) / 1.5));
  EXPECT_EQ(CountSamples(closed, spacing), int64_t((0.75 + 120.0) / 1.5));
  EXPECT_EQ(Sample(closed, spacing).size(), size_t(CountSamples(closed, spacing)));
  // The closing edge (0, 20) -> (0, 0) holds the last samples, walked back towards (0, 20).
  const Point3 last = Sample(closed, spacing).back();
  // The walk enters the closing edge with a remainder of -1.25, so its samples lie 18.75, 17.25
  // and so on down to 0.75 from (0, 20). The last one is at y = 19.25.
  EXPECT_EQ(last.x, 0.0f);
  EXPECT_GT(last.y, 20.0f - 1.5f);
}

TEST(SplineSamplingTest, RemainderCarriesFromOneSplineToTheNext) {
  const std::vector<SplineSegment> first = Polyline({Point3(0, 0, 0), Point3(7.3f, 0, 1)}, false);
  const std::vector<SplineSegment> second =
      Polyline({Point3(0, 5, 2), Point3(4.1f, 5, 3), Point3(4.1f, 9, 4)}, false);
  std::vector<SplineSegment> all = first;
  all.insert(all.end(), second.begin(), second.end());

  SplineSegmentList joined;
  for (const SplineSegment& s : first) AppendSegment(joined, s.a, s.b);
  for (const SplineSegment& s : second) AppendSegment(joined, s.a, s.b);
  const float spacing = 1.7f;
  const std::vector<Point3> got = Sample(joined, spacing);
  // Hand walk: positions measured back from each segment's end with the carried remainder.
  std::vector<Point3> want;
  // Starting half a spacing below zero puts the first sample that far before the end of the first
  // segment. The remainder stays in double and the fraction is narrowed to float, as the exact
  // comparisons below depend on the same rounding.
  double r = -0.5 * spacing;
  for (const SplineSegment& s : all) {
    const double len = std::hypot(double(s.b.x - s.a.x), double(s.b.y - s.a.y));
    // Leaves the remainder negative, between -spacing and 0. Here -0.85 + 7.3 = 6.45 gives samples
    // at 6.45, 4.75, 3.05 and 1.35, then -0.35 is passed on.
    for (r += len; r >= 0; r -= spacing) {
      const float t = float(r / len);
      want.push_back(Point3(s.a.x + (s.b.x - s.a.x) * t, s.a.y + (s.b.y - s.a.y) * t,
                            s.a.z + (s.b.z - s.a.z) * t));
    }
  }
  ASSERT_EQ(got.size(), want.size());
  ASSERT_EQ(int64_t(got.size()), CountSamples(joined, spacing));
  for (size_t k = 0; k < got.size(); ++k) {
    EXPECT_EQ(got[k].x, want[k].x) << k;
    EXPECT_EQ(got[k].y, want[k].y) << k;
    EXPECT_EQ(got[k].z, want[k].z) << k;
  }
  // The first segment (7.3) gives 4 samples; the remainder 0.35 carries into the second.
  EXPECT_FLOAT_EQ(got[4].x, 4.1f - 0.35f);
}

TEST(SplineSamplingTest, VerticalSegmentsGiveNoSamples) {
  const Segments list =
      ListOf({{Point3(2, 2, 0), Point3(2, 2, 50)}, {Point3(2, 2, 50), Point3(2, 2, 80)}});
  // With no plan length the remainder stays at -0.25, below zero, so nothing is stored and there
  // is no division by the length.
  EXPECT_EQ(CountSamples(list, 0.5f), 0);
  Point3 guard(-1, -1, -1);
  EXPECT_EQ(SampleSegments(list, 0.5f, &guard, 1), 0);
  EXPECT_EQ(guard.x, -1.0f);
}

TEST(SplineSamplingTest, WalkChecksTheCapacityBeforeStoring) {
  const Segments list = ListOf({{Point3(0, 0, 0), Point3(100, 0, 0)}});
  Point3 guard[3] = {Point3(-1, -1, -1), Point3(-1, -1, -1), Point3(-1, -1, -1)};
  EXPECT_EQ(SampleSegments(list, 1.0f, guard, 0), 0);
  EXPECT_EQ(guard[0].x, -1.0f);
  // The result is the number stored, not the number that would fit on the line. Samples start at
  // 100 - 0.5 = 99.5, so the second is 98.5 and the third slot keeps its marker.
  EXPECT_EQ(SampleSegments(list, 1.0f, guard, 2), 2);
  EXPECT_EQ(guard[1].x, 98.5f);
  EXPECT_EQ(guard[2].x, -1.0f);
}

TEST(SplineSamplingTest, NonFiniteEndPointsAreDetected) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  EXPECT_TRUE(SegmentsFinite(ListOf({{Point3(0, 0, 0), Point3(1, 1, 1)}})));
  EXPECT_FALSE(SegmentsFinite(ListOf({{Point3(0, 0, 0), Point3(1, nan, 1)}})));
  EXPECT_FALSE(SegmentsFinite(ListOf({{Point3(inf, 0, 0), Point3(1, 1, 1)}})));
  EXPECT_FALSE(SegmentsFinite(ListOf({{Point3(0, 0, 0), Point3(1, 1, -inf)}})));
}

TEST(SplineSegmentListTest, GrowsByHalfItsCapacityFromAThousand) {
  SplineSegmentList list;
  ASSERT_TRUE(AppendSegment(list, Point3(0, 0, 0), Point3(1, 0, 0)));
  EXPECT_EQ(list.Capacity(), 1000);
  for (int i = 1; i < 1000; ++i) AppendSegment(list, Point3(float(i), 0, 0), Point3(1, 0, 0));
  EXPECT_EQ(list.Capacity(), 1000);
  // The 1001st segment no longer fits, and 1000 + 500 gives 1500.
  AppendSegment(list, Point3(1000, 0, 0), Point3(1, 0, 0));
  EXPECT_EQ(list.Capacity(), 1500);
  EXPECT_EQ(list.count, 1001);
  // Each start point carries its own index, so this shows that growing kept the contents and their
  // order.
  for (int i = 0; i < 1001; ++i) ASSERT_EQ(list.segments[size_t(i)].a.x, float(i));
}

}  // namespace
