/*
 * Checks the three evaluations of a gradient ramp: the plain colour, the shaded colour that also
 * consults sub-maps, and the bump vector. In each, a segment between two markers blends from the
 * ramp's own value 0.01 before the segment to the value of the marker that ends it, so evaluation
 * recurses towards the first marker. Curves and transparency change the weight of that blend. Most
 * expected numbers follow from this rule on the default ramp, which runs black, grey 0.5, white at
 * 0, 0.5 and 1, and stub maps supply known colours, perturbations and a call log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "edgegradient/gradient_ramp.h"

namespace {

// Wide enough for float rounding and for expected values written to six decimals, yet narrow
// enough to tell a marker's own colour from a blend 0.00005 away from it.
constexpr float kTol = 1e-5f;

// A map with a fixed colour and perturbation that records each evaluation by its name.
class LoggingMap : public Texmap {
 public:
  // Without a log the map just answers its fixed values, which suits tests that check only the
  // result.
  LoggingMap(std::string name, AColor color, std::vector<std::string>* log = nullptr,
             Point3 perturb = Point3(0, 0, 0))
      : name_(std::move(name)), color_(color), perturb_(perturb), log_(log) {}
  AColor EvalColor(ShadeContext&) override {
    if (log_ != nullptr) log_->push_back(name_);
    return color_;
  }
  // Logs the same name as EvalColor, so a log shows which map was asked and in what order, but not
  // for which of the two values.
  Point3 EvalNormalPerturb(ShadeContext&) override {
    if (log_ != nullptr) log_->push_back(name_);
    return perturb_;
  }

 private:
  std::string name_;
  AColor color_;
  Point3 perturb_;
  // Not owned; the vector must outlive the map. May be null.
  std::vector<std::string>* log_;
};

AColor Grey(float v) {
  return AColor(v, v, v, 1.0f);
}

RampMarker Marker(float pos, const AColor& base, CurveShape in = CURVE_LINEAR,
                  CurveShape out = CURVE_LINEAR) {
  return RampMarker(pos, base, AColor(0, 0, 0, 0), true, true, in, out);
}

void ExpectColorNear(const AColor& c, const AColor& expected) {
  EXPECT_NEAR(c.r, expected.r, kTol);
  EXPECT_NEAR(c.g, expected.g, kTol);
  EXPECT_NEAR(c.b, expected.b, kTol);
  EXPECT_NEAR(c.a, expected.a, kTol);
}

void ExpectPointNear(const Point3& p, const Point3& expected) {
  EXPECT_NEAR(p.x, expected.x, kTol);
  EXPECT_NEAR(p.y, expected.y, kTol);
  EXPECT_NEAR(p.z, expected.z, kTol);
}

struct ColorCase {
  float t;
  float grey;  // red, green and blue; alpha is 1 on the default ramp
};

class DefaultRampColor : public testing::TestWithParam<ColorCase> {};

TEST_P(DefaultRampColor, BlendsFromTheColourJustBeforeEachSegment) {
  const GradientRamp ramp;
  ExpectColorNear(ramp.EvalRampColor(GetParam().t), Grey(GetParam().grey));
}

// At 0.6 the segment from 0.5 to 1 is 0.2 of the way along and starts from the colour at 0.49, so
// the grey is 0.49 + 0.2 * (1 - 0.49) = 0.592. At 0.75 it is 0.49 + 0.5 * 0.51 = 0.745. Positions
// outside the markers take the colour of the nearest end.
INSTANTIATE_TEST_SUITE_P(
    Positions, DefaultRampColor,
    testing::Values(ColorCase{-0.3f, 0.0f}, ColorCase{0.0f, 0.0f}, ColorCase{0.1f, 0.1f},
                    ColorCase{0.25f, 0.25f},
                    // On a marker the next segment already starts, from 0.01 before it.
                    ColorCase{0.5f, 0.49f}, ColorCase{0.6f, 0.592f}, ColorCase{0.75f, 0.745f},
                    ColorCase{1.0f, 1.0f}, ColorCase{1.2f, 1.0f}));

class DefaultRampShaded : public testing::TestWithParam<ColorCase> {};

TEST_P(DefaultRampShaded, ClampsAndAnswersAMarkerWithinItsWindow) {
  const GradientRamp ramp;
  ShadeContext sc;
  ExpectColorNear(ramp.EvalRampColorShaded(GetParam().t, sc), Grey(GetParam().grey));
}

// Unlike the plain form, 0.5 answers the marker's own 0.5 and not 0.49, and so does 0.49995 just
// before it. At 0.50005 the weight is 0.0001, giving 0.49 + 0.0001 * 0.51 = 0.490051. Close to the
// first marker the low clamp still holds: 0.00005 answers 0, where a blend would give 0.00005,
// outside kTol.
INSTANTIATE_TEST_SUITE_P(
    Positions, DefaultRampShaded,
    testing::Values(ColorCase{-0.3f, 0.0f}, ColorCase{0.00005f, 0.0f}, ColorCase{0.25f, 0.25f},
                    ColorCase{0.49995f, 0.5f}, ColorCase{0.5f, 0.5f},
                    // Past the marker the window is closed: the segment after it begins.
                    ColorCase{0.50005f, 0.490051f}, ColorCase{0.75f, 0.745f}, ColorCase{1.0f, 1.0f},
                    ColorCase{1.2f, 1.0f}));

TEST(GradientRampEval, WhiteTransparencyShowsTheColourBeforeTheSegmentInBothForms) {
  GradientRamp ramp;
  // A mean of 1 takes away the whole weight of the marker that ends the segment, so at 0.25 the
  // blend stays at its black start.
  ramp.markers[1].transparentColor = AColor(1, 1, 1, 0);
  ShadeContext sc;
  ExpectColorNear(ramp.EvalRampColor(0.25f), Grey(0.0f));
  ExpectColorNear(ramp.EvalRampColorShaded(0.25f, sc), Grey(0.0f));
  // The next segment starts from the faded colour, black, instead of grey.
  ExpectColorNear(ramp.EvalRampColor(0.75f), Grey(0.5f));
  ExpectColorNear(ramp.EvalRampColorShaded(0.75f, sc), Grey(0.5f));
}

TEST(GradientRampEval, TransparencyIsTheMeanOfRedGreenAndBlueOnly) {
  GradientRamp ramp;
  // The mean is (0.3 + 0.6 + 0.6) / 3 = 0.5. Halfway along the segment the weight 0.5 is halved to
  // 0.25, and 0.25 of grey 0.5 is 0.125. The alpha of 1 would raise the mean to 0.625 if it
  // counted.
  ramp.markers[1].transparentColor = AColor(0.3f, 0.6f, 0.6f, 1.0f);
  ShadeContext sc;
  ExpectColorNear(ramp.EvalRampColor(0.25f), Grey(0.125f));
  ExpectColorNear(ramp.EvalRampColorShaded(0.25f, sc), Grey(0.125f));
}

TEST(GradientRampEval, NoCurvesOnBothSidesGiveThreeQuartersAtAQuarter) {
  GradientRamp ramp;
  // The segment is shaped by the out curve of its first marker and the in curve of its second.
  // Running from 0 to 1, its grey equals the weight itself: 0.75 here, where linear curves would
  // give 0.25.
  ramp.markers = {Marker(0.0f, Grey(0.0f), CURVE_LINEAR, CURVE_NO),
                  Marker(1.0f, Grey(1.0f), CURVE_NO, CURVE_LINEAR)};
  ShadeContext sc;
  ExpectColorNear(ramp.EvalRampColor(0.25f), Grey(0.75f));
  ExpectColorNear(ramp.EvalRampColorShaded(0.25f, sc), Grey(0.75f));
}

TEST(GradientRampEval, BlendsAllFourChannels) {
  GradientRamp ramp;
  ramp.markers = {Marker(0.0f, AColor(1, 0, 0, 0)), Marker(1.0f, AColor(0, 0, 1, 1))};
  ShadeContext sc;
  ExpectColorNear(ramp.EvalRampColor(0.25f), AColor(0.75f, 0, 0.25f, 0.25f));
  ExpectColorNear(ramp.EvalRampColorShaded(0.25f, sc), AColor(0.75f, 0, 0.25f, 0.25f));
}

TEST(GradientRampEval, RecursionEndsForAMarkerBelowZero) {
  GradientRamp ramp;
  // The blend start is looked up at -0.51, before the first marker, and must come back as plain
  // red. The weight at 0.2 is 0.7 / 0.8 = 0.875, hence 0.125 red and 0.875 blue.
  ramp.markers = {Marker(-0.5f, AColor(1, 0, 0, 1)), Marker(0.3f, AColor(0, 0, 1, 1))};
  ShadeContext sc;
  const AColor expected(0.125f, 0.0f, 0.875f, 1.0f);
  ExpectColorNear(ramp.EvalRampColorShaded(0.2f, sc), expected);
  ExpectColorNear(ramp.EvalRampColor(0.2f), expected);
  // Both markers have a colour mean of 1/3, so every blend of their bumps is the same.
  ExpectPointNear(ramp.EvalRampBump(0.2f, sc, Point3(1, 0, 0)),
                  Point3(1.0f / 3.0f, 0, 1.0f / 3.0f));
}

// No marker means nothing to clamp to or blend from, so each form needs an answer of its own for
// this case.
TEST(GradientRampEval, EmptyRampAnswersTransparentBlackAndNoBump) {
  GradientRamp ramp;
  ramp.markers.clear();
  ShadeContext sc;
  ExpectColorNear(ramp.EvalRampColor(0.5f), AColor(0, 0, 0, 0));
  ExpectColorNear(ramp.EvalRampColorShaded(0.5f, sc), AColor(0, 0, 0, 0));
  ExpectPointNear(ramp.EvalRampBump(0.5f, sc, Point3(1, 0, 0)), Point3(0, 0, 0));
}

TEST(GradientRampShaded, EvaluatesSubMapsInBlendOrder) {
  std::vector<std::string> log;
  LoggingMap b0("base0", Grey(0), &log), b1("base1", Grey(0.5f), &log), b2("base2", Grey(1), &log);
  LoggingMap t0("transp0", Grey(0), &log), t1("transp1", Grey(0), &log),
      t2("transp2", Grey(0), &log);
  GradientRamp ramp;
  LoggingMap* bases[] = {&b0, &b1, &b2};
  LoggingMap* transparencies[] = {&t0, &t1, &t2};
  for (int k = 0; k < 3; ++k) {
    ramp.markers[k].baseMap = bases[k];
    ramp.markers[k].transparentMap = transparencies[k];
  }
  ShadeContext sc;
  // The colour is ignored; only the log matters. Position 0.75 lies in the second segment, so the
  // start colour at 0.49 is worked out first: base0, both transparencies of the first segment,
  // base1. Then come transp1, transp2 and base2 for the segment itself, which is why transp1 is
  // asked twice.
  ramp.EvalRampColorShaded(0.75f, sc);
  const std::vector<std::string> expected = {"base0",   "transp0", "transp1", "base1",
                                             "transp1", "transp2", "base2"};
  EXPECT_EQ(log, expected);
}

struct MapCase {
  const char* name;
  float prevTransparency;  // grey of the previous marker's transparency map; < 0: no map
  float curTransparency;
  bool mapsOn;
  float grey;  // at 0.5 between black at 0 and white at 1
};

class ShadedTransparencyMaps : public testing::TestWithParam<MapCase> {};

TEST_P(ShadedTransparencyMaps, WeighTheBlendFromEitherSide) {
  const MapCase& c = GetParam();
  // Both maps are always built, but one made from a negative grey is never attached below, so that
  // value reaches no blend.
  LoggingMap prevMap("prev", Grey(c.prevTransparency)), curMap("cur", Grey(c.curTransparency));
  GradientRamp ramp;
  ramp.markers = {Marker(0.0f, Grey(0.0f)), Marker(1.0f, Grey(1.0f))};
  if (c.prevTransparency >= 0) ramp.markers[0].transparentMap = &prevMap;
  if (c.curTransparency >= 0) ramp.markers[1].transparentMap = &curMap;
  ramp.markers[0].transparentMapOn = ramp.markers[1].transparentMapOn = c.mapsOn;
  ShadeContext sc;
  ExpectColorNear(ramp.EvalRampColorShaded(0.5f, sc), Grey(c.grey));
}

// Black to white makes the grey equal to the weight. A half-grey map on the previous marker lowers
// it by 0.125, one on the current marker raises it by 0.125, and equal maps on both sides cancel
// out. Maps that are switched off count as absent.
INSTANTIATE_TEST_SUITE_P(Maps, ShadedTransparencyMaps,
                         testing::Values(MapCase{"none", -1, -1, true, 0.5f},
                                         MapCase{"previousHalf", 0.5f, -1, true, 0.375f},
                                         MapCase{"currentHalf", -1, 0.5f, true, 0.625f},
                                         MapCase{"bothHalf", 0.5f, 0.5f, true, 0.5f},
                                         MapCase{"switchedOff", 0.5f, 0.5f, false, 0.5f}),
                         [](const testing::TestParamInfo<MapCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(GradientRampShaded, BaseMapReplacesBaseColourOnlyWhileOn) {
  LoggingMap red("red", AColor(1, 0, 0, 1));
  GradientRamp ramp;
  ramp.markers[1].baseMap = &red;
  ShadeContext sc;
  ExpectColorNear(ramp.EvalRampColorShaded(0.5f, sc), AColor(1, 0, 0, 1));
  // Halfway between black and the map's red; the marker's own grey plays no part while the map is
  // on.
  ExpectColorNear(ramp.EvalRampColorShaded(0.25f, sc), AColor(0.5f, 0, 0, 1));
  // The unshaded form never evaluates maps.
  ExpectColorNear(ramp.EvalRampColor(0.25f), Grey(0.25f));
  ramp.markers[1].baseMapOn = false;
  ExpectColorNear(ramp.EvalRampColorShaded(0.5f, sc), Grey(0.5f));
}

struct BumpCase {
  float t;
  Point3 expected;
};

class DefaultRampBump : public testing::TestWithParam<BumpCase> {};

TEST_P(DefaultRampBump, BlendsMeanScaledDirectionPlusUp) {
  const GradientRamp ramp;
  ShadeContext sc;
  // The direction has length 2 to show that it is scaled and not normalised.
  ExpectPointNear(ramp.EvalRampBump(GetParam().t, sc, Point3(0, 2, 0)), GetParam().expected);
}

// A marker's bump is its colour mean times the sum of the direction and (0, 0, 1): grey 0.5 gives
// (0, 1, 0.5). At 0.75 the start is the bump at 0.49, (0, 0.98, 0.49), and halfway to white's (0,
// 2, 1) lies (0, 1.49, 0.745).
INSTANTIATE_TEST_SUITE_P(Positions, DefaultRampBump,
                         testing::Values(BumpCase{0.0f, Point3(0, 0, 0)},
                                         BumpCase{0.25f, Point3(0, 0.5f, 0.25f)},
                                         BumpCase{0.5f, Point3(0, 1.0f, 0.5f)},
                                         BumpCase{0.75f, Point3(0, 1.49f, 0.745f)},
                                         BumpCase{1.3f, Point3(0, 2.0f, 1.0f)}));

TEST(GradientRampBump, BaseMapGivesItsOwnPerturbationWhileOn) {
  LoggingMap bumpy("bumpy", Grey(0.2f), nullptr, Point3(7, 8, 9));
  GradientRamp ramp;
  ramp.markers[1].baseMap = &bumpy;
  ShadeContext sc;
  // Neither the direction passed in nor the map's colour 0.2 enters: the perturbation replaces the
  // whole marker bump. At 0.25 it is halved against the zero bump of the black marker.
  ExpectPointNear(ramp.EvalRampBump(0.5f, sc, Point3(1, 0, 0)), Point3(7, 8, 9));
  ExpectPointNear(ramp.EvalRampBump(0.25f, sc, Point3(1, 0, 0)), Point3(3.5f, 4, 4.5f));
  ramp.markers[1].baseMapOn = false;
  ExpectPointNear(ramp.EvalRampBump(0.5f, sc, Point3(1, 0, 0)), Point3(0.5f, 0, 0.5f));
}

TEST(GradientRampBump, TransparencyWeighsBumpLikeColour) {
  LoggingMap half("half", Grey(0.5f));
  GradientRamp ramp;
  ramp.markers = {Marker(0.0f, Grey(0.0f)), Marker(1.0f, Grey(1.0f))};
  ramp.markers[0].transparentMap = &half;
  ShadeContext sc;
  // White's bump for this direction is (0, 0, 2), and the weight is the 0.375 that a half-grey map
  // on the previous marker gives a colour blend, so z is 0.75.
  ExpectPointNear(ramp.EvalRampBump(0.5f, sc, Point3(0, 0, 1)), Point3(0, 0, 0.75f));
}

}  // namespace
