#include <cmath>

#include "edgegradient/gradient_ramp.h"
#include "edgegradient/ramp_marker_curve.h"
#include "edgegradient/ramp_marker_shading.h"

namespace {

// A segment starts from the ramp's colour this far before its first marker.
const float kLookBack = 0.01f;
const float kOnMarker = 1e-4f;

AColor Lerp(const AColor& u, const AColor& v, float x) {
  return AColor((1.0f - x) * u.r + x * v.r, (1.0f - x) * u.g + x * v.g, (1.0f - x) * u.b + x * v.b,
                (1.0f - x) * u.a + x * v.a);
}

Point3 Lerp(const Point3& u, const Point3& v, float x) {
  return Point3((1.0f - x) * u.x + x * v.x, (1.0f - x) * u.y + x * v.y, (1.0f - x) * u.z + x * v.z);
}

// Index of the first of the first `count` markers above t (strictly or not), or count.
int FirstAbove(const std::vector<RampMarker>& markers, int count, float t, bool orEqual) {
  // Markers before the result lie below t, or at it in the strict search, so prev.pos < cur.pos
  // and SegmentBlend never divides by zero, even with duplicate positions.
  for (int i = 0; i < count; ++i) {
    const float pos = markers[i].pos;
    if (orEqual ? pos >= t : pos > t) return i;
  }
  return count;
}

float ClampShadedPosition(float t) {
  if (t > 1.0f) t = 1.0f;
  // The look-back from a marker at 0 gives -0.01, which becomes 0 here.
  if (t < kOnMarker) t = 0.0f;
  return t;
}

// The blend of the shaded forms, on colours or on bump vectors: c0 is the value before the
// segment, c1 the current marker's, op and oc the two markers' transparency factors.
template <typename V>
V ShadedBlend(const V& c0, const V& c1, float op, float oc, float s, float w) {
  // With both factors at 1, r1 is c0 and r2 is c1, leaving a plain blend by s. At s = 0.5, oc = 0
  // alone raises c1's share to 0.75, and op = 0 alone lowers it to 0.25.
  const V r1 = Lerp(c0, Lerp(c1, c0, oc), s);
  const V r2 = Lerp(Lerp(c0, c1, op), c1, s);
  const V r3 = Lerp(r1, r2, s);
  return Lerp(c0, r3, w);
}

}  // namespace

AColor GradientRamp::EvalRampColor(float t) const {
  return ColorAmong(t, static_cast<int>(markers.size()));
}

AColor GradientRamp::EvalRampColorShaded(float t, ShadeContext& sc) const {
  return ShadedAmong(t, static_cast<int>(markers.size()), sc);
}

Point3 GradientRamp::EvalRampBump(float t, ShadeContext& sc, const Point3& dir) const {
  return BumpAmong(t, static_cast<int>(markers.size()), sc, dir);
}

AColor GradientRamp::ColorAmong(float t, int count) const {
  if (count == 0) return AColor(0.0f, 0.0f, 0.0f, 0.0f);
  const int i = FirstAbove(markers, count, t, false);
  if (i == count) return markers[count - 1].baseColor;
  if (i == 0) return markers[0].baseColor;
  const RampMarker& prev = markers[i - 1];
  const RampMarker& cur = markers[i];
  const float s = SegmentBlend(t, prev, cur);
  // i is below count, so the recursion ends. With prev at 0.5 the segment starts from the ramp's
  // value at 0.49, not from prev's own colour, so a later prev with white transparentColor lets
  // the earlier colour through.
  const AColor c0 = ColorAmong(prev.pos - kLookBack, i);
  const AColor c = Lerp(c0, cur.baseColor, s);
  const float w = 1.0f - ColorMean(cur.transparentColor);
  return Lerp(c0, c, w);
}

AColor GradientRamp::ShadedAmong(float t, int count, ShadeContext& sc) const {
  if (count == 0) return AColor(0.0f, 0.0f, 0.0f, 0.0f);
  t = ClampShadedPosition(t);
  // Equality counts here so that t exactly on a marker yields that marker's own value; a strict
  // search would move on to the next segment.
  const int i = FirstAbove(markers, count, t, true);
  if (i == count) return MarkerBaseColor(markers[count - 1], sc);
  if (i == 0 || std::fabs(t - markers[i].pos) < kOnMarker) return MarkerBaseColor(markers[i], sc);
  const RampMarker& prev = markers[i - 1];
  const RampMarker& cur = markers[i];
  const float s = SegmentBlend(t, prev, cur);
  const AColor c0 = ShadedAmong(prev.pos - kLookBack, i, sc);
  const float op = MarkerTransparencyFactor(prev, sc);
  const float oc = MarkerTransparencyFactor(cur, sc);
  const AColor c1 = MarkerBaseColor(cur, sc);
  return ShadedBlend(c0, c1, op, oc, s, 1.0f - ColorMean(cur.transparentColor));
}

Point3 GradientRamp::BumpAmong(float t, int count, ShadeContext& sc, const Point3& dir) const {
  if (count == 0) return Point3(0.0f, 0.0f, 0.0f);
  t = ClampShadedPosition(t);
  const int i = FirstAbove(markers, count, t, true);
  if (i == count) return MarkerBump(markers[count - 1], sc, dir);
  if (i == 0 || std::fabs(t - markers[i].pos) < kOnMarker) return MarkerBump(markers[i], sc, dir);
  const RampMarker& prev = markers[i - 1];
  const RampMarker& cur = markers[i];
  const float s = SegmentBlend(t, prev, cur);
  const Point3 c0 = BumpAmong(prev.pos - kLookBack, i, sc, dir);
  const float op = MarkerTransparencyFactor(prev, sc);
  const float oc = MarkerTransparencyFactor(cur, sc);
  const Point3 c1 = MarkerBump(cur, sc, dir);
  return ShadedBlend(c0, c1, op, oc, s, 1.0f - ColorMean(cur.transparentColor));
}
