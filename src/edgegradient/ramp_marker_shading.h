// What one marker gives a shading sample: its colour, transparency factor and bump vector.
#pragma once

#include "edgegradient/ramp_marker.h"
#include "host/shading.h"

// The mean of red, green and blue; alpha never enters.
float ColorMean(const AColor& c);

// The base map's colour while it is on and present, else baseColor.
AColor MarkerBaseColor(const RampMarker& marker, ShadeContext& sc);

// 1 - mean of the transparency map's colour (while on and present); transparentColor never enters.
float MarkerTransparencyFactor(const RampMarker& marker, ShadeContext& sc);

// The base map's perturbation while it is on and present, else m * dir + (0, 0, m) with m the
// mean of baseColor.
Point3 MarkerBump(const RampMarker& marker, ShadeContext& sc, const Point3& dir);
