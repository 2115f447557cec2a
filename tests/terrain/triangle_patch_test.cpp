/*
 * Fits single cubic patches from three corners and three corner normals, then checks the stored
 * coefficients, the heights evaluated from them, and the plan tests that decide whether a patch
 * holds a point or touches a box. FitTrianglePatch has to run before the other patch calls, which
 * read what it stored. Coefficients and rounding cases are compared bit for bit, while smooth
 * surfaces get a tolerance. A point that is outside, on a face without plan area, or without a
 * finite height must leave the caller's height untouched, which Eval makes visible with a
 * sentinel.
 */
#include "terrain/triangle_patch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr float kUnset = -777.0f;

float Eval(const TrianglePatch& patch, const Point2& p) {
  float h = kUnset;
  patch.EvalTrianglePatch(p, h);
  return h;
}

// A plane z = a x + b y + c and its normal scaled by s (normal sums are not unit).
struct Plane {
  float a, b, c;
  float At(float x, float y) const { return a * x + b * y + c; }
  Point3 Vertex(float x, float y) const { return Point3(x, y, At(x, y)); }
  // The slope is read from the ratios x / z and y / z, so any non-zero s describes the same plane.
  Point3 Normal(float s) const { return Point3(-a * s, -b * s, s); }
};

TrianglePatch FitOnPlane(const Plane& plane, Point2 q0, Point2 q1, Point2 q2) {
  TrianglePatch patch;
  // The three normals have different lengths, 1, 2.5 and 0.75 times the base vector. A fit that
  // depended on length would bend the plane.
  patch.FitTrianglePatch(plane.Vertex(q0.x, q0.y), plane.Vertex(q1.x, q1.y),
                         plane.Vertex(q2.x, q2.y), plane.Normal(1.0f), plane.Normal(2.5f),
                         plane.Normal(0.75f));
  return patch;
}

// Written out with the single-precision factors and one rounding per product.
float ExpectedTangent(const Point3& pi, const Point3& ni, const Point2& q, float factor) {
  // Measured from q back to the corner, which supplies the minus sign in the slope -n.x / n.z.
  const float rise = (pi.x - q.x) * ni.x + (pi.y - q.y) * ni.y;
  // A product of two floats is exact in double, so the cast is the only rounding of this step.
  return pi.z + static_cast<float>(double{factor} * double{rise}) / ni.z;
}

TEST(TrianglePatchFitTest, CoefficientsInStorageOrderWithSingleConstants) {
  // Corners and normals without symmetry, so that two swapped coefficients cannot pass as equal.
  const Point3 p[3] = {Point3(0.0f, 0.0f, 1.0f), Point3(4.0f, 1.0f, 2.0f),
                       Point3(1.0f, 3.0f, -1.0f)};
  const Point3 n[3] = {Point3(0.3f, -0.2f, 1.1f), Point3(-0.4f, 0.1f, 0.9f),
                       Point3(0.2f, 0.5f, 1.3f)};
  TrianglePatch patch;
  patch.FitTrianglePatch(p[0], p[1], p[2], n[0], n[1], n[2]);

  auto plan = [](const Point3& q) { return Point2(q.x, q.y); };
  auto edge = [&](int i, int j) {
    return static_cast<float>(ExpectedTangent(p[i], n[i], plan(p[j]), 0.3333333f) * 3.0);
  };
  const Point3 c3 = (p[0] + p[1] + p[2]) / 3.0f;
  const Point2 c(c3.x, c3.y);
  const float g = ExpectedTangent(p[0], n[0], c, 0.666666f) +
                  ExpectedTangent(p[1], n[1], c, 0.666666f) +
                  ExpectedTangent(p[2], n[2], c, 0.666666f);
  // The stored values already include the weights of a cubic: 1 for corners and 3 for edge points.
  // The middle one is the mean g / 3 times 6, hence 2 g.
  const float expected[10] = {p[0].z,     edge(0, 1), edge(0, 2), edge(1, 0), 2.0f * g,
                              edge(2, 0), p[1].z,     edge(1, 2), edge(2, 1), p[2].z};
  for (int k = 0; k < 10; ++k) EXPECT_EQ(patch.coeffs[k], expected[k]) << "k" << k;

  // The centre factor is 0.666666, not 2/3: the two give a different centre coefficient here.
  const float gTrue = ExpectedTangent(p[0], n[0], c, 2.0f / 3.0f) +
                      ExpectedTangent(p[1], n[1], c, 2.0f / 3.0f) +
                      ExpectedTangent(p[2], n[2], c, 2.0f / 3.0f);
  EXPECT_NE(patch.coeffs[4], 2.0f * gTrue);
}

TEST(TrianglePatchFitTest, TangentHeightsFollowTheNormal) {
  const Point3 pi(1.0f, 2.0f, 5.0f);
  const Point3 ni(0.5f, -0.25f, 2.0f);
  // Tangent plane slope: dz/dx = -0.25, dz/dy = 0.125.
  EXPECT_FLOAT_EQ(TangentHeightThird(pi, ni, Point2(4.0f, 2.0f)), 5.0f - 0.25f);
  // From y = 2 toward 5 is 3 units, two thirds of that is 2, and 2 x 0.125 gives the 0.25. The
  // call above moves 1 unit in x at slope -0.25.
  EXPECT_FLOAT_EQ(TangentHeightTwoThirds(pi, ni, Point2(1.0f, 5.0f)), 5.0f + 0.25f);
}

TEST(TrianglePatchFitTest, TangentHeightsRoundAsTheFormulaSays) {
  // zi + f ((xi - x) Ni.x + (yi - y) Ni.y) / Ni.z with f = 0.3333333 or 0.666666, every step
  // rounded to single precision in that order. For these points, evaluating in double and
  // rounding once, dividing before multiplying, or taking f as 1/3 or 2/3 each gives another
  // float.
  struct Case {
    Point3 pi, ni;
    Point2 toward;
    bool third;  // else two thirds
    // Written in hexadecimal below, so that each literal names one float exactly and can be
    // compared with EXPECT_EQ.
    float expected;
  };
  const Case cases[] = {
      {{-49.66f, 17.79f, -16.21f},
       {-0.38f, 0.637f, 1.065f},
       {-18.42f, -1.88f},
       false,
       -0x1.defep-1f},
      {{18.92f, 49.67f, -33.85f},
       {-0.903f, 0.973f, 1.16f},
       {-9.41f, -26.27f},
       true,
       -0x1.3f7ef8p+4f},
      {{47.61f, 45.65f, 1.81f}, {0.059f, -0.668f, 1.706f}, {43.74f, -2.28f}, false, -0x1.5398ap+3f},
  };
  for (const Case& c : cases) {
    const float got = c.third ? TangentHeightThird(c.pi, c.ni, c.toward)
                              : TangentHeightTwoThirds(c.pi, c.ni, c.toward);
    EXPECT_EQ(got, c.expected) << c.pi.x;
  }
}

TEST(TrianglePatchFitTest, NormalWithoutZGivesTheCornerHeight) {
  const Point3 pi(1.0f, 2.0f, 5.0f);
  // A normal with z = 0 belongs to a vertical plane, which has no height over other points, so the
  // corner's own height stands in and nothing is divided by zero. Normal sums that cancel at a
  // fold rely on the same rule.
  EXPECT_EQ(TangentHeightThird(pi, Point3(1.0f, 0.0f, 0.0f), Point2(4.0f, 2.0f)), 5.0f);
  EXPECT_EQ(TangentHeightTwoThirds(pi, Point3(0.0f, 0.0f, 0.0f), Point2(4.0f, 2.0f)), 5.0f);
}

TEST(TrianglePatchEvalTest, CornersGiveTheirHeights) {
  const Plane plane{0.0f, 0.0f, 0.0f};
  TrianglePatch patch;
  // The three normals lean differently and bend the surface between the corners, yet each corner
  // must still give back its own height.
  patch.FitTrianglePatch(Point3(0, 0, 3), Point3(5, 0, -2), Point3(1, 4, 7), plane.Normal(1),
                         Point3(0.3f, 0.1f, 1.0f), Point3(-0.2f, 0.4f, 1.0f));
  EXPECT_EQ(Eval(patch, Point2(0, 0)), 3.0f);
  EXPECT_NEAR(Eval(patch, Point2(5, 0)), -2.0f, 1e-5f);
  EXPECT_NEAR(Eval(patch, Point2(1, 4)), 7.0f, 1e-5f);
}

TEST(TrianglePatchEvalTest, ReproducesATiltedPlane) {
  const Plane plane{0.37f, -1.25f, 12.0f};
  const TrianglePatch patch =
      FitOnPlane(plane, Point2(10.0f, 20.0f), Point2(17.5f, 21.0f), Point2(12.0f, 26.5f));
  // Steps of 0.125 are exact in binary, so u + v reaches 1 exactly and the samples include the
  // sloping edge as well as the corners.
  for (float u = 0.0f; u <= 1.0f; u += 0.125f) {
    for (float v = 0.0f; u + v <= 1.0f; v += 0.125f) {
      const Point2 p(10.0f + u * 7.5f + v * 2.0f, 20.0f + u * 1.0f + v * 6.5f);
      EXPECT_NEAR(Eval(patch, p), plane.At(p.x, p.y), 2e-4f) << p.x << ", " << p.y;
    }
  }
}

TEST(TrianglePatchEvalTest, PointsOutsideAreNotWritten) {
  const TrianglePatch patch =
      FitOnPlane(Plane{0.1f, 0.2f, 1.0f}, Point2(0, 0), Point2(4, 0), Point2(0, 4));
  // (2.01, 2.01) is just past the sloping edge, since its sum 4.02 exceeds 4. The first two points
  // are 0.01 beyond the straight edges.
  const Point2 outside[] = {Point2(-0.01f, 1.0f), Point2(1.0f, -0.01f), Point2(2.01f, 2.01f),
                            Point2(10.0f, 10.0f), Point2(-3.0f, -3.0f)};
  for (const Point2& p : outside) EXPECT_EQ(Eval(patch, p), kUnset) << p.x << ", " << p.y;
}

// A point a rounding's width outside an edge still counts, so that two faces sharing the edge
// cannot both reject a point on it.
TEST(TrianglePatchEvalTest, RoundingWidthOutsideAnEdgeCounts) {
  const TrianglePatch patch =
      FitOnPlane(Plane{0.1f, 0.2f, 1.0f}, Point2(0, 0), Point2(4, 0), Point2(0, 4));
  EXPECT_NE(Eval(patch, Point2(1.0f, -4e-6f)), kUnset);
  EXPECT_NE(Eval(patch, Point2(2.0f + 4e-6f, 2.0f)), kUnset);
  // A hundred times farther out than the accepted point is already outside, so the margin covers
  // rounding and no more.
  EXPECT_EQ(Eval(patch, Point2(1.0f, -4e-4f)), kUnset);
}

struct DegenerateCase {
  const char* name;
  Point3 p0, p1, p2;
};

TEST(TrianglePatchEvalTest, FacesWithNoPlanAreaHoldNoPoint) {
  const DegenerateCase cases[] = {
      {"repeated vertex", Point3(0, 0, 0), Point3(2, 0, 1), Point3(2, 0, 1)},
      {"collinear", Point3(0, 0, 0), Point3(1, 1, 1), Point3(2, 2, 0)},
      {"vertical", Point3(0, 0, 0), Point3(2, 0, 0), Point3(2, 0, 3)},
      {"one point", Point3(1, 1, 1), Point3(1, 1, 1), Point3(1, 1, 1)},
  };
  const Point3 up(0, 0, 1);
  // Some probes lie on the faces themselves, such as (1, 1) on the collinear one and (1, 0) on the
  // vertical one. Including the border must not let these in.
  const Point2 probes[] = {Point2(0, 0), Point2(1, 0),  Point2(1, 1),
                           Point2(2, 0), Point2(5, -5), Point2(0.5f, 0.25f)};
  for (const DegenerateCase& c : cases) {
    TrianglePatch patch;
    patch.FitTrianglePatch(c.p0, c.p1, c.p2, up, up, up);
    for (const Point2& p : probes) {
      EXPECT_EQ(Eval(patch, p), kUnset) << c.name << " at " << p.x << ", " << p.y;
      EXPECT_FALSE(patch.PointInTriangle(p)) << c.name << " at " << p.x << ", " << p.y;
    }
  }
}

TEST(TrianglePatchEvalTest, NonFiniteHeightIsNotWritten) {
  // A normal sum with a vanishing but non-zero z sends the control heights to infinity.
  const Point3 steep(1.0f, 0.0f, std::numeric_limits<float>::denorm_min());
  TrianglePatch patch;
  // The z is not zero, so the fallback to the corner height does not apply. From the first corner
  // toward the second the rise is 0.3333333 x (0 - 4), about -1.33, and dividing it by about
  // 1.4e-45 overflows a float.
  patch.FitTrianglePatch(Point3(0, 0, 0), Point3(4, 0, 0), Point3(0, 4, 0), steep, steep, steep);
  EXPECT_EQ(Eval(patch, Point2(1, 1)), kUnset);
}

struct InsideCase {
  Point2 p;
  bool inside;
};

TEST(TrianglePatchPointInTriangleTest, BoundsAreIncluded) {
  TrianglePatch patch;
  const Point3 up(0, 0, 1);
  patch.FitTrianglePatch(Point3(0, 0, 0), Point3(4, 0, 0), Point3(0, 4, 0), up, up, up);
  // The border points cover the three corners and the middle of each edge. The rejected ones are
  // about half a unit off, far beyond any rounding margin.
  const InsideCase cases[] = {
      {Point2(1, 1), true},     {Point2(0, 0), true},      {Point2(4, 0), true},
      {Point2(0, 4), true},     {Point2(2, 0), true},      {Point2(0, 2), true},
      {Point2(2, 2), true},     {Point2(-0.5f, 1), false}, {Point2(1, -0.5f), false},
      {Point2(2.5f, 2), false}, {Point2(5, 5), false},
  };
  for (const InsideCase& c : cases)
    EXPECT_EQ(patch.PointInTriangle(c.p), c.inside) << c.p.x << ", " << c.p.y;
}

struct OverlapCase {
  const char* name;
  FBox2 box;
  bool overlaps;
};

TEST(TrianglePatchOverlapTest, CornersContainmentAndCrossingEdges) {
  // A long thin sliver from (0, 0) to (10, 1), tip (10, 1.2).
  TrianglePatch patch;
  const Point3 up(0, 0, 1);
  patch.FitTrianglePatch(Point3(0, 0, 0), Point3(10, 1, 0), Point3(10, 1.2f, 0), up, up, up);
  // At a given x the sliver spans y from 0.1 x to 0.12 x. At x = 9 that is 0.9 to 1.08, so the box
  // at 0.93 sits inside without touching an edge. The boxes below and above overlap the sliver's
  // bounding box but not the sliver: at x = 4 it starts at 0.4, above 0.3, and at x = 5 it ends at
  // 0.6, below 0.7.
  const OverlapCase cases[] = {
      {"a corner inside", FBox2(Point2(-1, -1), Point2(1, 1)), true},
      {"a corner on the border", FBox2(Point2(10, 1.2f), Point2(11, 2)), true},
      {"the box inside the triangle", FBox2(Point2(9.0f, 0.93f), Point2(9.01f, 0.94f)), true},
      {"crossing through the box", FBox2(Point2(4, 0), Point2(6, 1)), true},
      {"an edge crossing two sides", FBox2(Point2(4, 0.55f), Point2(6, 2)), true},
      {"below the sliver", FBox2(Point2(4, -1), Point2(6, 0.3f)), false},
      {"above the sliver", FBox2(Point2(4, 0.7f), Point2(5, 2)), false},
      {"far away", FBox2(Point2(20, 20), Point2(21, 21)), false},
  };
  for (const OverlapCase& c : cases)
    EXPECT_EQ(patch.TriangleOverlapsBox(c.box), c.overlaps) << c.name;
}

}  // namespace
