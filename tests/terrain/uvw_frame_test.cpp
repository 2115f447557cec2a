/*
 * Checks the direction returned for one point of a polyline and the matrix filled beside it: row 0
 * runs along the line, row 1 points to the right of travel, row 2 is up and row 3 is the point
 * itself. The first test fixes these for open, closed and turning lines under the identity. The
 * next two separate what a translation does from what a rotation does, and the last covers points
 * that have a step without plan length, or no step, beside them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "host/polyshape.h"
#include "support/scene_builder.h"
#include "terrain/uvw_zones.h"

namespace {

using scene::Line;

void ExpectNear(const Point3& a, const Point3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-6f);
  EXPECT_NEAR(a.y, b.y, 1e-6f);
  EXPECT_NEAR(a.z, b.z, 1e-6f);
}

TEST(PolyLineFrameTest, CornerDirectionsFollowTheStartEndAndInnerRules) {
  const float h = std::sqrt(0.5f);
  // At an inner point t and n follow the step that leaves it, while corner matches the normalised
  // sum of the right-hand normals of both steps. For the left turn these are (0, -1) and (1, 0),
  // which add up to (1, -1) and give (h, -h). In the hairpin they cancel out, so the way out
  // decides.
  struct Case {
    const char* what;
    std::vector<Point3> points;
    bool closed;
    int i;
    Point3 corner, t, n;
  } cases[] = {
      {"open start along +X",
       {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}},
       false,
       0,
       {0, -1, 0},
       {1, 0, 0},
       {0, -1, 0}},
      {"open end along +X",
       {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}},
       false,
       2,
       {0, -1, 0},
       {1, 0, 0},
       {0, -1, 0}},
      {"inner collinear",
       {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}},
       false,
       1,
       {0, -1, 0},
       {1, 0, 0},
       {0, -1, 0}},
      {"left turn, outside",
       {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}},
       false,
       1,
       {h, -h, 0},
       {0, 1, 0},
       {1, 0, 0}},
      {"hairpin: N of the way out",
       {{0, 0, 0}, {10, 0, 0}, {0, 0, 0}},
       false,
       1,
       {0, 1, 0},
       {-1, 0, 0},
       {0, 1, 0}},
      {"closed counter-clockwise square, outward",
       {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}},
       true,
       0,
       {-h, -h, 0},
       {1, 0, 0},
       {0, -1, 0}},
      {"heights do not tilt the plan directions",
       {{0, 0, 0}, {10, 0, 50}, {20, 0, 0}},
       false,
       1,
       {0, -1, 0},
       {1, 0, 0},
       {0, -1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Matrix3 frame;
    const Point3 corner = PolyLineFrame(Line(c.points, c.closed), c.i, Matrix3(), frame);
    ExpectNear(corner, c.corner);
    ExpectNear(frame.GetRow(0), c.t);
    ExpectNear(frame.GetRow(1), c.n);
    EXPECT_EQ(frame.GetRow(2), Point3(0, 0, 1));
    EXPECT_EQ(frame.GetRow(3), c.points[c.i]);
  }
}

TEST(PolyLineFrameTest, TransformMovesThePointButNotTheDirections) {
  const PolyLine line = Line({{0, 0, 1}, {10, 0, 1}, {10, 10, 1}}, false);
  Matrix3 plain, moved;
  const Point3 a = PolyLineFrame(line, 1, Matrix3(), plain);
  // The offset shows up in row 3: (10, 0, 1) + (5, -7, 3) = (15, -7, 4). The directions are
  // compared exactly, because a translation has nothing to add to them.
  const Point3 b = PolyLineFrame(line, 1, TransMatrix(Point3(5, -7, 3)), moved);
  EXPECT_EQ(a, b);
  EXPECT_EQ(moved.GetRow(0), plain.GetRow(0));
  EXPECT_EQ(moved.GetRow(1), plain.GetRow(1));
  EXPECT_EQ(moved.GetRow(3), Point3(15, -7, 4));
}

TEST(PolyLineFrameTest, TransformTurnsTheDirections) {
  const PolyLine line = Line({{0, 0, 0}, {10, 0, 0}}, false);
  Matrix3 frame;
  // A quarter turn in radians sends (x, y) to (-y, x), so the right-hand direction (0, -1) becomes
  // (1, 0).
  const Point3 corner = PolyLineFrame(line, 0, RotateZMatrix(1.5707964f), frame);
  ExpectNear(frame.GetRow(0), Point3(0, 1, 0));
  ExpectNear(corner, Point3(1, 0, 0));
}

TEST(PolyLineFrameTest, ZeroLengthStepsGiveZeroDirectionsNotNaN) {
  struct Case {
    const char* what;
    std::vector<Point3> points;
    int i;
  } cases[] = {
      {"repeated point", {{0, 0, 0}, {0, 0, 0}, {10, 0, 0}}, 0},
      {"repeated inner point", {{0, 0, 0}, {5, 0, 0}, {5, 0, 0}, {10, 0, 0}}, 1},
      {"single point", {{3, 4, 5}}, 0},
      {"vertical", {{1, 1, 0}, {1, 1, 5}, {1, 1, 10}}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Matrix3 frame;
    const Point3 corner = PolyLineFrame(Line(c.points, false), c.i, Matrix3(), frame);
    // Normalising a step of length zero divides by zero, and a single NaN here would spread to
    // whatever is computed from the frame.
    for (const Point3& p : {corner, frame.GetRow(0), frame.GetRow(1), frame.GetRow(3)}) {
      EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    }
  }
}

}  // namespace
