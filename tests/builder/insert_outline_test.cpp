/*
 * Pins down the edge cases of the plane geometry behind insert outlines: the even-odd point test
 * and the segment straddle test. Both treat one side of a boundary as belonging to it and the
 * other not, so shared edges and vertices are not counted twice. A last check guards the argument
 * order of the InsertOutline constructor at compile level.
 */
#include "builder/insert_outline.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace {

struct RingCase {
  Point2 p;
  int inside;
};

TEST(PointInPolygonTest, UnitSquareCountsLowerAndLeftEdgesAsInside) {
  const Point2 square[] = {Point2(0, 0), Point2(1, 0), Point2(1, 1), Point2(0, 1)};
  // With this half-open rule, a point on the edge between two adjoining squares belongs to exactly
  // one of them.
  const RingCase cases[] = {
      {Point2(0.5f, 0.5f), 1},  {Point2(0.5f, 0.0f), 1},  {Point2(0.0f, 0.5f), 1},
      {Point2(0.5f, 1.0f), 0},  {Point2(1.0f, 0.5f), 0},  {Point2(2.0f, 0.5f), 0},
      {Point2(-0.1f, 0.5f), 0}, {Point2(0.5f, -0.1f), 0},
  };
  for (const RingCase& c : cases)
    EXPECT_EQ(PointInPolygon(c.p, square, 4), c.inside) << c.p.x << ", " << c.p.y;
}

TEST(PointInPolygonTest, EmptyRingIsOutside) {
  const Point2 one[] = {Point2(0, 0)};
  // A count of zero or less answers 0, and with no points the pointer may be null.
  EXPECT_EQ(PointInPolygon(Point2(0, 0), nullptr, 0), 0);
  EXPECT_EQ(PointInPolygon(Point2(0, 0), one, 0), 0);
  EXPECT_EQ(PointInPolygon(Point2(0, 0), one, -3), 0);
}

TEST(PointInPolygonTest, EvenOddRuleLeavesTheInnerRingOfASelfOverlapOutside) {
  // A ring that runs around the same square twice: every point is crossed twice.
  const Point2 twice[] = {Point2(0, 0), Point2(2, 0), Point2(2, 2), Point2(0, 2),
                          Point2(0, 0), Point2(2, 0), Point2(2, 2), Point2(0, 2)};
  EXPECT_EQ(PointInPolygon(Point2(1, 1), twice, 8), 0);
  // A concave ring: the notch is outside, the arms inside.
  const Point2 u[] = {Point2(0, 0), Point2(3, 0), Point2(3, 3), Point2(2, 3),
                      Point2(2, 1), Point2(1, 1), Point2(1, 3), Point2(0, 3)};
  // At height 2 the ray to the right from x = 1.5 crosses the sides at 2 and 3, an even count, so
  // the notch is outside. From 0.5 it crosses three sides and from 2.5 one, both odd.
  EXPECT_EQ(PointInPolygon(Point2(1.5f, 2.0f), u, 8), 0);
  EXPECT_EQ(PointInPolygon(Point2(0.5f, 2.0f), u, 8), 1);
  EXPECT_EQ(PointInPolygon(Point2(2.5f, 2.0f), u, 8), 1);
  // The ray passes through the vertex (3, 1) of a diamond: counted once.
  const Point2 diamond[] = {Point2(2, 0), Point2(3, 1), Point2(2, 2), Point2(1, 1)};
  EXPECT_EQ(PointInPolygon(Point2(2, 1), diamond, 4), 1);
}

struct StraddleCase {
  const char* name;
  Point2 a0, a1, b0, b1;
  bool straddle;
};

TEST(SegmentsStraddleTest, CrossingTouchingAndCollinearSegments) {
  // With a running left to right, an end lying on its line counts with the side below. A path
  // coming from above, touching at a vertex and going on below is thus counted once.
  const StraddleCase cases[] = {
      {"touching from above", Point2(0, 0), Point2(2, 0), Point2(1, 0), Point2(1, 1), true},
      {"touching from below", Point2(0, 0), Point2(2, 0), Point2(1, 0), Point2(1, -1), false},
      {"proper crossing", Point2(0, 0), Point2(2, 2), Point2(0, 2), Point2(2, 0), true},
      {"collinear overlap", Point2(0, 0), Point2(2, 0), Point2(1, 0), Point2(3, 0), false},
      {"apart", Point2(0, 0), Point2(1, 0), Point2(2, -1), Point2(2, 1), false},
      {"parallel", Point2(0, 0), Point2(2, 0), Point2(0, 1), Point2(2, 1), false},
  };
  for (const StraddleCase& c : cases)
    EXPECT_EQ(SegmentsStraddle(c.a0, c.a1, c.b0, c.b1), c.straddle) << c.name;
}

TEST(InsertOutlineTest, ClosedAndTypeCannotBeSwapped) {
  // Neither bool nor InsertType converts silently to the other here, so swapping the two arguments
  // fails to compile.
  EXPECT_TRUE((std::is_constructible_v<InsertOutline, int, int, bool, InsertType, bool>));
  EXPECT_FALSE((std::is_constructible_v<InsertOutline, int, int, InsertType, bool, bool>));
}

}  // namespace
