// Curve weights of the ramp's marker shapes and the blend factor of one segment.
#pragma once

#include "edgegradient/ramp_marker.h"

// exp(3x - 2) / (e - e^-2); the numerator keeps exp(-2), so it runs from about 0.0524 to 1.0524.
float ExpCurve(float x);

// The weight of a curve shape at x, clamped to [0, 1].
float MarkerShape(float x, CurveShape shape);

// Blend factor at t between prev and the next marker cur (prev.pos < cur.pos around t).
float SegmentBlend(float t, const RampMarker& prev, const RampMarker& cur);
