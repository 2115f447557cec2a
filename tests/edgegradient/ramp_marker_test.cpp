#include "edgegradient/ramp_marker.h"

#include <gtest/gtest.h>

#include "host/shading.h"

namespace {

void ExpectColor(const AColor& c, float r, float g, float b, float a) {
  EXPECT_FLOAT_EQ(c.r, r);
  EXPECT_FLOAT_EQ(c.g, g);
  EXPECT_FLOAT_EQ(c.b, b);
  EXPECT_FLOAT_EQ(c.a, a);
}

// The colours differ from each other and from the constructor's drawing defaults, so a copy that
// swapped two of them or fell back to the defaults would fail. Either map may be null; the tests
// compare the pointers, not the maps behind them.
RampMarker SampleMarker(Texmap* base, Texmap* transparent) {
  RampMarker m(0.4f, AColor(0.1f, 0.2f, 0.3f, 0.4f), AColor(0.5f, 0.6f, 0.7f, 0.8f), true, false,
               CURVE_GAMMA, CURVE_NO);
  // Set after construction because the constructor leaves flags at 0 and picks the two drawing
  // colours itself.
  m.flags = MARKER_ACTIVE | MARKER_DRAGGED;
  m.activeColor = AColor(0.9f, 0.8f, 0.7f, 0.6f);
  m.reactiveColor = AColor(0.6f, 0.7f, 0.8f, 0.9f);
  m.baseMap = base;
  m.transparentMap = transparent;
  return m;
}

void ExpectSameFieldsButFlags(const RampMarker& a, const RampMarker& b) {
  EXPECT_EQ(a.pos, b.pos);
  ExpectColor(a.activeColor, b.activeColor.r, b.activeColor.g, b.activeColor.b, b.activeColor.a);
  ExpectColor(a.reactiveColor, b.reactiveColor.r, b.reactiveColor.g, b.reactiveColor.b,
              b.reactiveColor.a);
  ExpectColor(a.baseColor, b.baseColor.r, b.baseColor.g, b.baseColor.b, b.baseColor.a);
  ExpectColor(a.transparentColor, b.transparentColor.r, b.transparentColor.g, b.transparentColor.b,
              b.transparentColor.a);
  EXPECT_EQ(a.baseMap, b.baseMap);
  EXPECT_EQ(a.transparentMap, b.transparentMap);
  EXPECT_EQ(a.baseMapOn, b.baseMapOn);
  EXPECT_EQ(a.transparentMapOn, b.transparentMapOn);
  EXPECT_EQ(a.inCurve, b.inCurve);
  EXPECT_EQ(a.outCurve, b.outCurve);
}

TEST(RampMarker, ValueConstructorStartsInactiveWithDrawingDefaultsAndNoMaps) {
  RampMarker m(0.25f, AColor(0.1f, 0.2f, 0.3f, 1.0f), AColor(0.4f, 0.5f, 0.6f, 0.7f), false, true,
               CURVE_EXPONENTIAL, CURVE_SOLID);
  EXPECT_EQ(m.flags, 0u);
  EXPECT_EQ(m.pos, 0.25f);
  // Red and green with zero alpha come from the constructor, not from an argument.
  ExpectColor(m.activeColor, 1, 0, 0, 0);
  ExpectColor(m.reactiveColor, 0, 1, 0, 0);
  ExpectColor(m.baseColor, 0.1f, 0.2f, 0.3f, 1.0f);
  ExpectColor(m.transparentColor, 0.4f, 0.5f, 0.6f, 0.7f);
  EXPECT_EQ(m.baseMap, nullptr);
  EXPECT_EQ(m.transparentMap, nullptr);
  EXPECT_FALSE(m.baseMapOn);
  EXPECT_TRUE(m.transparentMapOn);
  EXPECT_EQ(m.inCurve, CURVE_EXPONENTIAL);
  EXPECT_EQ(m.outCurve, CURVE_SOLID);
}

TEST(RampMarker, CopyAsNewKeepsEveryFieldButClearsFlags) {
  Texmap base, transparent;
  const RampMarker source = SampleMarker(&base, &transparent);
  const RampMarker copy(source, CopyAsNewMarker{});
  EXPECT_EQ(copy.flags, 0u);
  ExpectSameFieldsButFlags(copy, source);
}

TEST(RampMarker, OrdinaryCopyKeepsFlags) {
  Texmap base;
  const RampMarker source = SampleMarker(&base, nullptr);
  RampMarker copy = source;
  EXPECT_EQ(copy.flags, static_cast<std::uint32_t>(MARKER_ACTIVE | MARKER_DRAGGED));
  ExpectSameFieldsButFlags(copy, source);
  // Assignment is checked apart from copy construction, onto a marker that already exists.
  RampMarker assigned;
  assigned = source;
  EXPECT_EQ(assigned.flags, source.flags);
  ExpectSameFieldsButFlags(assigned, source);
}

}  // namespace
