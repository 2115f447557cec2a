// One marker of the gradient ramp and the values of its curve and flag fields.
#pragma once

#include <cstdint>

#include "host/geometry.h"

class Texmap;

// Shape of one side of a ramp segment; the rollout's combo index equals the value.
enum CurveShape : std::uint32_t {
  CURVE_LINEAR = 0,
  CURVE_EXPONENTIAL = 1,
  CURVE_GAMMA = 2,
  CURVE_SOLID = 3,
  CURVE_NO = 4,
};

// Bits of RampMarker::flags.
enum MarkerFlags : std::uint32_t {
  MARKER_ACTIVE = 2,   // the marker the rollout shows and edits
  MARKER_DRAGGED = 4,  // the marker the left mouse button holds in the ramp control
};

// Selects the constructor that copies a marker as a new one, with its flags cleared.
struct CopyAsNewMarker {};

struct RampMarker {
  std::uint32_t flags = 0;
  float pos = 0.0f;
  AColor activeColor = AColor(1.0f, 0.0f, 0.0f, 0.0f);
  AColor reactiveColor = AColor(0.0f, 1.0f, 0.0f, 0.0f);
  AColor baseColor = AColor(0.0f, 0.0f, 0.0f, 0.0f);
  AColor transparentColor = AColor(0.0f, 0.0f, 0.0f, 0.0f);
  Texmap* baseMap = nullptr;         // not owned: the texture map holds the reference
  Texmap* transparentMap = nullptr;  // not owned: the texture map holds the reference
  bool baseMapOn = false;
  bool transparentMapOn = false;
  CurveShape inCurve = CURVE_LINEAR;   // segment that ends here
  CurveShape outCurve = CURVE_LINEAR;  // segment that starts here

  // A marker about to be filled from a saved record.
  RampMarker() = default;
  RampMarker(float pos, const AColor& baseColor, const AColor& transparentColor, bool baseMapOn,
             bool transparentMapOn, CurveShape inCurve, CurveShape outCurve);
  // Every field of other except flags, which start at 0.
  RampMarker(const RampMarker& other, CopyAsNewMarker);

  // Ordinary copies (growing, sorting, erasing the list) keep the flags.
  RampMarker(const RampMarker&) = default;
  RampMarker& operator=(const RampMarker&) = default;
};
