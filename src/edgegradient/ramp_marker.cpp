/*
 * Builds markers from given values or from another marker; the first way leaves both maps null.
 */
#include "edgegradient/ramp_marker.h"

RampMarker::RampMarker(float pos, const AColor& baseColor, const AColor& transparentColor,
                       bool baseMapOn, bool transparentMapOn, CurveShape inCurve,
                       CurveShape outCurve)
    : pos(pos),
      baseColor(baseColor),
      transparentColor(transparentColor),
      baseMapOn(baseMapOn),
      transparentMapOn(transparentMapOn),
      inCurve(inCurve),
      outCurve(outCurve) {}

// Delegating copies the fields, then clearing flags keeps the copy from being active or dragged.
RampMarker::RampMarker(const RampMarker& other, CopyAsNewMarker) : RampMarker(other) {
  flags = 0;
}
