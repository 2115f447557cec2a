#include "edgegradient/ramp_marker_curve.h"

#include <gtest/gtest.h>

namespace {

constexpr float kTol = 1e-5f;

TEST(ExpCurve, KeepsExpOfMinusTwoInTheNumerator) {
  // The curve rises by 1 but starts at 0.0524, so it ends above 1; 1 minus the curve then drops
  // below 0 near x = 1 and needs the clamp.
  EXPECT_NEAR(ExpCurve(0.0f), 0.0523957f, kTol);
  EXPECT_NEAR(ExpCurve(1.0f), 1.0523957f, kTol);
}

struct ShapeCase {
  float x;
  // An integer, so that rows can hold 5 and 99, which name no curve.
  std::uint32_t shape;
  float weight;
};

class MarkerShapeTable : public testing::TestWithParam<ShapeCase> {};

TEST_P(MarkerShapeTable, WeighsAndClampsToUnitRange) {
  const ShapeCase& c = GetParam();
  EXPECT_NEAR(MarkerShape(c.x, static_cast<CurveShape>(c.shape)), c.weight, kTol);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, MarkerShapeTable,
    testing::Values(ShapeCase{0.25f, CURVE_LINEAR, 0.75f},
                    ShapeCase{0.0f, CURVE_EXPONENTIAL, 0.9476043f},
                    ShapeCase{0.25f, CURVE_EXPONENTIAL, 0.8890783f},
                    ShapeCase{0.982f, CURVE_EXPONENTIAL, 0.0029265f},
                    ShapeCase{0.99f, CURVE_EXPONENTIAL, 0.0f},  // below 0 before the clamp
                    ShapeCase{0.25f, CURVE_GAMMA, 0.5f}, ShapeCase{0.25f, CURVE_SOLID, 0.0f},
                    ShapeCase{0.25f, CURVE_NO, 1.0f},
                    ShapeCase{0.25f, 5u, 0.75f},  // unknown values weigh as Linear
                    ShapeCase{0.25f, 99u, 0.75f}, ShapeCase{1.5f, CURVE_LINEAR, 0.0f},
                    ShapeCase{-0.5f, CURVE_LINEAR, 1.0f}));

struct BlendCase {
  std::uint32_t prevOut;
  std::uint32_t curIn;
  float blend;  // at f = 0.25
};

class SegmentBlendTable : public testing::TestWithParam<BlendCase> {};

TEST_P(SegmentBlendTable, BendsAQuarterOfTheSegment) {
  const BlendCase& c = GetParam();
  // Only the two curves facing the segment vary; the outer ones stay Linear.
  RampMarker prev(0.2f, AColor(0, 0, 0, 1), AColor(0, 0, 0, 0), true, true, CURVE_LINEAR,
                  static_cast<CurveShape>(c.prevOut));
  RampMarker cur(0.6f, AColor(1, 1, 1, 1), AColor(0, 0, 0, 0), true, true,
                 static_cast<CurveShape>(c.curIn), CURVE_LINEAR);
  // f = (0.3 - 0.2) / (0.6 - 0.2) = 0.25. The expected values fit (1 - f) * MarkerShape(1 - f,
  // out) + f * (1 - MarkerShape(f, in)): Gamma on both sides gives 0.75 * 0.1339746 + 0.25 * 0.5 =
  // 0.2254809.
  EXPECT_NEAR(SegmentBlend(0.3f, prev, cur), c.blend, kTol);
}

INSTANTIATE_TEST_SUITE_P(Curves, SegmentBlendTable,
                         testing::Values(BlendCase{CURVE_LINEAR, CURVE_LINEAR, 0.25f},
                                         BlendCase{CURVE_EXPONENTIAL, CURVE_EXPONENTIAL,
                                                   0.4048930f},
                                         BlendCase{CURVE_GAMMA, CURVE_GAMMA, 0.2254809f},
                                         BlendCase{CURVE_SOLID, CURVE_SOLID, 0.25f},
                                         BlendCase{CURVE_NO, CURVE_NO, 0.75f},
                                         // The previous marker's out curve and the current one's in
                                         // curve each shape their own side.
                                         BlendCase{CURVE_LINEAR, CURVE_NO, 0.1875f},
                                         BlendCase{CURVE_NO, CURVE_LINEAR, 0.8125f},
                                         BlendCase{CURVE_EXPONENTIAL, CURVE_GAMMA, 0.5021626f}));

}  // namespace
