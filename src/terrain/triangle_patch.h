// One mesh face as a cubic height patch: it passes through the face's corners and meets, at
// each corner, the tangent plane of that vertex's normal, so heights follow a smooth surface.
#pragma once

#include "host/geometry.h"

// Weights down to -kPatchWeightTolerance still count as inside. Rounding can otherwise reject a
// point on an edge from both faces that share it and leave a hole in the surface; over that thin
// band the patch extends its own cubic, which differs from the neighbour's by rounding only.
constexpr float kPatchWeightTolerance = 1.0e-5f;

struct TrianglePatch {
  Point2 corners[3];  // plan positions of P0, P1, P2
  // k0 z0, k1 3E(0,1), k2 3E(0,2), k3 3E(1,0), k4 2(G0+G1+G2), k5 3E(2,0), k6 z1, k7 3E(1,2),
  // k8 3E(2,1), k9 z2.
  float coeffs[10] = {};
  // Plan point to the face's (u, v). A face that is a line or a point in plan cannot be
  // inverted; its frame is NaN, which no weight test passes, so it contains no point.
  Matrix2 frame;

  // Corners in the face's order with their vertex normal sums (not unit).
  void FitTrianglePatch(const Point3& p0, const Point3& p1, const Point3& p2, const Point3& n0,
                        const Point3& n1, const Point3& n2);
  // Writes the patch's height when it holds p; a non-finite height is never written.
  void EvalTrianglePatch(const Point2& p, float& height) const;
  // All bounds included, no tolerance.
  bool PointInTriangle(const Point2& p) const;
  bool TriangleOverlapsBox(const FBox2& box) const;
};

// The tangent plane's height at Pi, one third of the way to `toward` (another corner). A normal
// with no z gives zi.
float TangentHeightThird(const Point3& pi, const Point3& ni, const Point2& toward);
// The same two thirds (0.666666) of the way to the centroid.
float TangentHeightTwoThirds(const Point3& pi, const Point3& ni, const Point2& centroid);
