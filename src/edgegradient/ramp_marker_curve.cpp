/*
 * Turns a position inside a segment into a blend factor by mixing the end marker's in curve with
 * the start marker's out curve.
 */
#include "edgegradient/ramp_marker_curve.h"

#include <cmath>

float ExpCurve(float x) {
  const float a = -2.0f;
  const float b = 1.0f;
  return std::exp(a + (b - a) * x) / (std::exp(b) - std::exp(a));
}

static float ShapeWeight(float x, CurveShape shape) {
  switch (shape) {
    case CURVE_EXPONENTIAL:
      return 1.0f - ExpCurve(x);
    case CURVE_GAMMA:
      return 1.0f - std::sqrt(x);
    case CURVE_SOLID:
      return 0.0f;
    case CURVE_NO:
      return 1.0f;
    case CURVE_LINEAR:
    default:
      return 1.0f - x;
  }
}

float MarkerShape(float x, CurveShape shape) {
  float weight = ShapeWeight(x, shape);
  // The exponential weight at x = 1 is about -0.0524, so it needs the lower clamp.
  if (weight > 1.0f) weight = 1.0f;
  if (weight < 0.0f) weight = 0.0f;
  return weight;
}

float SegmentBlend(float t, const RampMarker& prev, const RampMarker& cur) {
  const float f = (t - prev.pos) / (cur.pos - prev.pos);
  const float in = 1.0f - MarkerShape(f, cur.inCurve);
  const float out = MarkerShape(1.0f - f, prev.outCurve);
  // Two linear curves give s = f; two CURVE_NO curves give 1 - f.
  return (1.0f - f) * out + f * in;
}
