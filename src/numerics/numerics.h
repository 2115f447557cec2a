// Single-precision numerics the plug-in writes in many places: pi, degrees to radians, the
// finiteness of points and transforms, and the inverse of a transform that has one.
#pragma once

#include <cmath>

#include "host/geometry.h"

// Pi and pi / 180 in single precision.
inline constexpr float kPi = 3.1415927f;
inline constexpr float kDegreesToRadians = 0.0174532924f;

inline constexpr float DegreesToRadians(float degrees) {
  return degrees * kDegreesToRadians;
}

inline bool Finite(const Point3& p) {
  return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

// Every row, the translation included.
inline bool Finite(const Matrix3& m) {
  for (int r = 0; r < 4; ++r)
    if (!Finite(m.GetRow(r))) return false;
  return true;
}

// The inverse of m when m has one: a transform scaled to nothing, or one that is not finite
// or whose inverse is not, has none (the host's Inverse would quietly answer something).
bool InvertTransform(const Matrix3& m, Matrix3& inverse);
