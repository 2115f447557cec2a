/*
 * Checks the line segments and pixels of the terrain's icon: a square with seven rounded curves
 * inside it. Most tests draw into a window with a recorder attached, flatten the recorded batches
 * into one segment list and compare its points with geometry worked out here. They go from the
 * whole icon to a single arc and then to a curve through given knots. The shared helpers rely on
 * arcs of ten segments, so a list passed to them has to begin where an arc begins. The last two
 * tests use a real view instead, one for the drawn pixels and one for picking.
 */
#include "terrain/land_icon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "host/viewport.h"

namespace {

using Segments = std::vector<std::array<Point3, 2>>;

// Each test makes its own, so the recorder starts without calls. The recorder is attached in the
// constructor body, when both members already exist.
struct RecordingWindow {
  RecordingWindow() : gw(64, 64) { gw.SetRecorder(&rec); }
  GraphicsWindow gw;
  GwRecorder rec;
};

// All segments of every batch, in order.
Segments AllSegments(const GwRecorder& rec) {
  Segments out;
  for (const GwCall* c : rec.Of(GwCall::kSegments)) {
    out.insert(out.end(), c->segments.begin(), c->segments.end());
  }
  return out;
}

// The angle in radians between two vectors, neither of which may have zero length. Rounding can
// push the cosine of parallel vectors just past 1, where acos gives NaN, so it is clamped first.
double Angle(const Point3& a, const Point3& b) {
  double d = (double(a.x) * b.x + double(a.y) * b.y + double(a.z) * b.z) /
             (std::sqrt(double(a % a)) * std::sqrt(double(b % b)));
  return std::acos(std::clamp(d, -1.0, 1.0));
}

// Within an arc each segment starts exactly where the last ended; the next arc starts at its
// own first point, which the last arc reached only within rounding.
void ExpectChained(const Segments& segs) {
  for (size_t i = 1; i < segs.size(); ++i) {
    // Indices 10, 20 and so on open a new arc. Inside an arc the points must match bit for bit,
    // while a join gets a tolerance.
    if (i % 10 != 0) {
      EXPECT_EQ(segs[i][0], segs[i - 1][1]) << "segment " << i << " leaves a gap";
      continue;
    }
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(segs[i][0][k], segs[i - 1][1][k], 1e-5f) << "arc join before segment " << i;
    }
  }
}

// The curve's tangent where the segments start (from the first two points after start), to
// second order in the step angle.
Point3 TangentLeaving(const Segments& segs, size_t at) {
  // Four times the first chord minus the chord over two steps cancels the quadratic term and
  // leaves twice the step times the tangent. For t + t * t at t = 0, 1, 2 the points are 0, 2, 6,
  // and 4 * 2 - 6 = 2. Both segments read, at and at + 1, must belong to the same arc.
  Point3 a = segs[at][0];
  return (segs[at][1] - a) * 4.0f - (segs[at + 1][1] - a);
}

// The mirror image of TangentLeaving, taken from the last two segments before end, which is one
// past the last. The result still points forwards along the curve.
Point3 TangentArriving(const Segments& segs, size_t end) {
  Point3 c = segs[end - 1][1];
  return (c - segs[end - 1][0]) * 4.0f - (c - segs[end - 2][0]);
}

// ---------------------------------------------------------------------------------------------
struct SizeCase {
  float s;
  int segments;  // 0: no call at all
};

class DummyIconSize : public testing::TestWithParam<SizeCase> {};

// The full count of 224 is 4 square sides plus 220 curve segments: 60 for the curve of five knots,
// 20 for each of the four with three knots and 40 for each of the two with four.
TEST_P(DummyIconSize, DrawsTheWholeIconInOneBatchFromATenthUpAndNothingBelow) {
  RecordingWindow w;
  DrawDummyIcon(&w.gw, GetParam().s);
  if (GetParam().segments == 0) {
    // Below the limit not even an empty batch may be sent.
    EXPECT_TRUE(w.rec.calls.empty());
    return;
  }
  ASSERT_EQ(w.rec.calls.size(), 1u);
  const GwCall& batch = w.rec.calls[0];
  EXPECT_EQ(batch.kind, GwCall::kSegments);
  EXPECT_TRUE(batch.bracketed);
  EXPECT_TRUE(batch.ended);
  EXPECT_EQ(static_cast<int>(batch.segments.size()), GetParam().segments);
  for (int vis : batch.visible) EXPECT_EQ(vis, 1);
}

// The limit itself still draws: 0.1f gives the whole icon, and nextafter gives the largest float
// below it, which gives nothing.
INSTANTIATE_TEST_SUITE_P(Sizes, DummyIconSize,
                         testing::Values(SizeCase{0.1f, 224}, SizeCase{100.0f, 224},
                                         SizeCase{std::nextafter(0.1f, 0.0f), 0},
                                         SizeCase{0.0001f, 0}, SizeCase{0.0f, 0},
                                         SizeCase{-5.0f, 0}));

TEST(DummyIcon, SquareComesFirstWithCornersExactlyAtPlusMinusS) {
  for (float s : {0.1f, 3.7f, 100.0f, 12345.678f}) {
    RecordingWindow w;
    DrawDummyIcon(&w.gw, s);
    Segments segs = AllSegments(w.rec);
    ASSERT_GE(segs.size(), 4u);
    // Left, right, bottom, top, each drawn towards the larger coordinate. The comparison is exact,
    // so a corner must be s or -s itself, free of rounding.
    const Segments expected = {{Point3(-s, -s, 0), Point3(-s, s, 0)},
                               {Point3(s, -s, 0), Point3(s, s, 0)},
                               {Point3(-s, -s, 0), Point3(s, -s, 0)},
                               {Point3(-s, s, 0), Point3(s, s, 0)}};
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(segs[i][0], expected[i][0]) << "s " << s << " side " << i;
      EXPECT_EQ(segs[i][1], expected[i][1]) << "s " << s << " side " << i;
    }
  }
}

// The sketch's knots, as decimals; each must be the float nearest to its decimal.
const std::vector<std::vector<std::pair<const char*, const char*>>> kKnots = {
    {{"-0.31", "1.0"}, {"-0.48", "0.64"}, {"-0.47", "0.21"}, {"0.09", "0.76"}, {"1.0", "0.97"}},
    {{"-0.09", "1.0"}, {"-0.25", "0.73"}, {"0.23", "1.0"}},
    {{"-0.82", "1.0"}, {"-0.71", "-0.03"}, {"-1.0", "-0.71"}},
    {{"-1.0", "0.5"}, {"-0.88", "0.1"}, {"-1.0", "-0.3"}},
    {{"1.0", "0.73"}, {"-0.18", "0.19"}, {"-0.83", "-1.0"}},
    {{"1.0", "0.28"}, {"0.01", "-0.02"}, {"-0.26", "-0.85"}, {"1.0", "-0.81"}},
    {{"1.0", "-0.04"}, {"0.43", "-0.19"}, {"0.22", "-0.57"}, {"1.0", "-0.48"}},
};

// An end span is one arc of 10 segments and an inner span is two arcs. Five knots give 10, 20, 20,
// 10; three knots have two end spans and no inner one.
int SpanSegments(size_t knots, size_t span) {
  return span == 0 || span + 2 == knots ? 10 : 20;
}

TEST(DummyIcon, CurvesRunInOrderThroughTheNearestFloatsOfTheirKnotsScaledByS) {
  const float s = 2.5f;
  RecordingWindow w;
  DrawDummyIcon(&w.gw, s);
  Segments segs = AllSegments(w.rec);
  // Skips the four sides of the square.
  size_t at = 4;
  for (size_t c = 0; c < kKnots.size(); ++c) {
    const auto& knots = kKnots[c];
    size_t curveStart = at;
    for (size_t k = 0; k + 1 < knots.size(); ++k) {
      ASSERT_LT(at, segs.size());
      Point3 knot(std::strtof(knots[k].first, nullptr), std::strtof(knots[k].second, nullptr), 0);
      // The start of a span is compared exactly, since the knot is to be used as given; the end
      // checked below comes out of the arc's arithmetic and gets a tolerance.
      EXPECT_EQ(segs[at][0], knot * s) << "curve " << c + 1 << " knot " << k;
      at += SpanSegments(knots.size(), k);
      Point3 next(std::strtof(knots[k + 1].first, nullptr),
                  std::strtof(knots[k + 1].second, nullptr), 0);
      EXPECT_NEAR(segs[at - 1][1].x, next.x * s, 1e-5f) << "curve " << c + 1 << " span " << k;
      EXPECT_NEAR(segs[at - 1][1].y, next.y * s, 1e-5f) << "curve " << c + 1 << " span " << k;
    }
    // Cut out per curve so that index 0 is an arc start. In the full list the square shifts the
    // joins to 14, 24 and so on, and the test for multiples of 10 would miss them.
    ExpectChained(Segments(segs.begin() + curveStart, segs.begin() + at));
  }
  // All segments are accounted for, so nothing is drawn after the seventh curve.
  EXPECT_EQ(at, segs.size());
  for (const auto& seg : segs) {
    EXPECT_EQ(seg[0].z, 0.0f);
    EXPECT_EQ(seg[1].z, 0.0f);
  }
}

// ---------------------------------------------------------------------------------------------
struct ArcCase {
  // The arc runs from a to c, and b is the corner it rounds off: it leaves a heading for b and
  // reaches c heading away from b.
  Point3 a, b, c;
};

class ArcCorner : public testing::TestWithParam<ArcCase> {};

TEST_P(ArcCorner, TenSegmentsAlongTheQuarterEllipseFromAToCWithTangentsTowardsB) {
  const ArcCase& q = GetParam();
  RecordingWindow w;
  DrawArcCorner(&w.gw, q.a, q.b, q.c);
  Segments segs = AllSegments(w.rec);
  ASSERT_EQ(segs.size(), 10u);
  EXPECT_EQ(segs.front()[0], q.a);
  ExpectChained(segs);
  // The distance from a to c, which makes the tolerances relative to the size of the arc.
  double scale = std::sqrt(double((q.c - q.a) % (q.c - q.a)));
  EXPECT_NEAR(segs.back()[1].x, q.c.x, 1e-6 * scale);
  EXPECT_NEAR(segs.back()[1].y, q.c.y, 1e-6 * scale);
  EXPECT_NEAR(segs.back()[1].z, q.c.z, 1e-6 * scale);
  // Point i sits at angle i * 0.05 pi of the ellipse around the parallelogram's fourth corner.
  Point3 m = q.a + q.c - q.b, u = q.a - m, v = q.c - m;
  // For a = (0, 0), b = (1, 0), c = (1, 1) the centre m is (0, 1), with u = (0, -1) and v = (1,
  // 0). Point 5 at 45 degrees is then about (0.707, 0.293), and point 10 is c.
  for (int i = 1; i <= 10; ++i) {
    double ang = i * 0.05 * M_PI;
    for (int k = 0; k < 3; ++k) {
      double want = m[k] + u[k] * std::cos(ang) + v[k] * std::sin(ang);
      EXPECT_NEAR(segs[i - 1][1][k], want, 1e-5 * scale) << "point " << i << " axis " << k;
    }
  }
  EXPECT_LT(Angle(TangentLeaving(segs, 0), q.b - q.a), 0.02);
  EXPECT_LT(Angle(TangentArriving(segs, segs.size()), q.c - q.b), 0.02);
}

// The last case changes z from corner to corner, so the arc has to work in space and not just in
// the plan.
INSTANTIATE_TEST_SUITE_P(
    Corners, ArcCorner,
    testing::Values(ArcCase{Point3(0, 0, 0), Point3(1, 0, 0), Point3(1, 1, 0)},
                    ArcCase{Point3(-3, 2, 0), Point3(5, 7, 0), Point3(9, -1, 0)},
                    ArcCase{Point3(0.2f, 0.1f, 0), Point3(0.25f, 0.3f, 0), Point3(0.4f, 0.35f, 0)},
                    ArcCase{Point3(10, 0, 1), Point3(0, 0, 2), Point3(0, 10, 3)}));

// ---------------------------------------------------------------------------------------------
class RoundedOutline : public testing::TestWithParam<std::vector<Point3>> {};

TEST_P(RoundedOutline, PassesThroughEveryKnotWithInnerTangentsAlongItsNeighbours) {
  const std::vector<Point3>& p = GetParam();
  const size_t n = p.size();
  RecordingWindow w;
  DrawRoundedOutline(&w.gw, p.data(), static_cast<int>(n));
  Segments segs = AllSegments(w.rec);
  // Two end spans of 10 plus n - 3 inner spans of 20: 20, 40 and 60 segments for three, four and
  // five knots.
  ASSERT_EQ(segs.size(), 20 + 20 * (n - 3));
  ExpectChained(segs);
  size_t at = 0;
  for (size_t k = 0; k + 1 < n; ++k) {
    EXPECT_EQ(segs[at][0], p[k]) << "span " << k;
    // At an inner knot, at is both the end of the span before and the start of the span after, so
    // both tangents are taken there. For knots (0, 0), (1, 1), (2, 0) the middle tangent must lie
    // along (2, 0), which is level.
    if (k > 0) {
      Point3 along = p[k + 1] - p[k - 1];
      EXPECT_LT(Angle(TangentLeaving(segs, at), along), 0.02) << "knot " << k;
      EXPECT_LT(Angle(TangentArriving(segs, at), along), 0.02) << "knot " << k;
    }
    at += SpanSegments(n, k);
  }
  EXPECT_NEAR(segs.back()[1].x, p.back().x, 1e-5f);
  EXPECT_NEAR(segs.back()[1].y, p.back().y, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Curves, RoundedOutline,
                         testing::Values(std::vector<Point3>{{0, 0, 0}, {1, 1, 0}, {2, 0, 0}},
                                         std::vector<Point3>{
                                             {0, 0, 0}, {1, 2, 0}, {3, 2, 0}, {4, 0, 0}},
                                         std::vector<Point3>{{-0.31f, 1.0f, 0},
                                                             {-0.48f, 0.64f, 0},
                                                             {-0.47f, 0.21f, 0},
                                                             {0.09f, 0.76f, 0},
                                                             {1.0f, 0.97f, 0}}));

// ---------------------------------------------------------------------------------------------
TEST(DummyIconPicture, SquareEdgesLandOnThePixelsTheViewMapsPlusMinusSTo) {
  ViewExp vpt(200, 160);
  vpt.SetView(0.7, 100.0, 80.0);
  GraphicsWindow* gw = vpt.getGW();
  Matrix3 tm;
  tm.SetTrans(Point3(12.0f, -7.0f, 0.0f));
  gw->setTransform(tm);
  gw->setColor(LINE_COLOR, 0.2f, 0.6f, 1.0f);
  const float s = 100.0f;
  DrawDummyIcon(gw, s);
  // The line colour above in bytes: 0.2 * 255 = 51, 0.6 * 255 = 153 and 1.0 gives 255.
  const Rgb wire{51, 153, 255};
  // MapWorldToPixel takes world points, so the translation given to the window is added by hand
  // here.
  IPoint2 lo = vpt.MapWorldToPixel(Point3(12.0f - s, -7.0f - s, 0.0f));
  IPoint2 hi = vpt.MapWorldToPixel(Point3(12.0f + s, -7.0f + s, 0.0f));
  // Runs from hi to lo because pixel rows grow downwards while world y grows upwards.
  for (int y = hi.y; y <= lo.y; ++y) {
    EXPECT_EQ(vpt.Image().at(lo.x, y), wire) << "left edge, row " << y;
    EXPECT_EQ(vpt.Image().at(hi.x, y), wire) << "right edge, row " << y;
  }
  for (int x = lo.x; x <= hi.x; ++x) {
    EXPECT_EQ(vpt.Image().at(x, lo.y), wire) << "bottom edge, column " << x;
    EXPECT_EQ(vpt.Image().at(x, hi.y), wire) << "top edge, column " << x;
  }
  EXPECT_EQ(vpt.Image().at(lo.x - 1, (lo.y + hi.y) / 2), Rgb{}) << "nothing outside the square";
}

TEST(DummyIconPick, EdgesAreHitWithinEpsilonAndAGapBetweenCurvesIsNot) {
  struct Case {
    IPoint2 mouse;
    bool hit;
  };
  ViewExp vpt(200, 200);
  vpt.SetView(1.0, 100.0, 100.0);  // the square spans pixels 0..200 at s = 100
  GraphicsWindow* gw = vpt.getGW();
  for (const Case& c : {Case{{2, 50}, true}, Case{{199, 120}, true}, Case{{150, 199}, true},
                        Case{{159, 64}, false}}) {
    HitRegion hr;
    // A copy, because c is const and MakeHitRegion is given a pointer to the point.
    IPoint2 p = c.mouse;
    MakeHitRegion(hr, HITTYPE_POINT, 1, 4, &p);
    gw->setHitRegion(&hr);
    gw->setRndLimits(GW_PICK);
    // All cases share one window, so without this a hit from an earlier case would carry over to
    // the last one, which expects none.
    gw->clearHitCode();
    // At 99 the square spans pixels 1 to 199 and stays inside the 200-pixel view; at 100 its far
    // edges would fall on pixel 200, outside it.
    DrawDummyIcon(gw, 99.0f);
    EXPECT_EQ(gw->checkHitCode() != 0, c.hit) << c.mouse.x << ", " << c.mouse.y;
  }
  // Pixel (1, 50) lies on the left edge, so a square that was really drawn would have coloured it.
  EXPECT_EQ(vpt.Image().at(1, 50), Rgb{}) << "picking draws nothing";
}

}  // namespace
