#include "edgegradient/ramp_marker_shading.h"

float ColorMean(const AColor& c) {
  return (c.r + c.g + c.b) / 3.0f;
}

static bool UsesBaseMap(const RampMarker& marker) {
  return marker.baseMapOn && marker.baseMap != nullptr;
}

AColor MarkerBaseColor(const RampMarker& marker, ShadeContext& sc) {
  if (UsesBaseMap(marker)) return marker.baseMap->EvalColor(sc);
  return marker.baseColor;
}

float MarkerTransparencyFactor(const RampMarker& marker, ShadeContext& sc) {
  // Black stands for an absent or disabled map, so the factor becomes 1.
  AColor c(0.0f, 0.0f, 0.0f, 0.0f);
  if (marker.transparentMapOn && marker.transparentMap != nullptr) {
    c = marker.transparentMap->EvalColor(sc);
  }
  return 1.0f - ColorMean(c);
}

Point3 MarkerBump(const RampMarker& marker, ShadeContext& sc, const Point3& dir) {
  if (UsesBaseMap(marker)) return marker.baseMap->EvalNormalPerturb(sc);
  const float m = ColorMean(marker.baseColor);
  // A grey of 0.5 with dir (0, 0, 1) gives (0, 0, 1).
  return Point3(m * dir.x + 0.0f, m * dir.y + 0.0f, m * dir.z + m);
}
