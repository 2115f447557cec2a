/*
 * Turns one mesh face into ten cubic coefficients and reads heights back from them. Fitting
 * samples each corner's tangent plane and stores an inverted plan frame, which gives a plan point
 * its weights. Height evaluation and the point test both start from those weights, so a patch has
 * to be fitted before it is queried. The box test adds corner and edge checks to the point test.
 */
#include "terrain/triangle_patch.h"

#include <cmath>
#include <limits>

#include "builder/insert_outline.h"

namespace {

constexpr float kThird = 0.3333333f;
constexpr float kTwoThirds = 0.666666f;

Point2 Plan(const Point3& p) {
  return Point2(p.x, p.y);
}

float TangentHeight(const Point3& pi, const Point3& ni, const Point2& toward, float factor) {
  // A vertical normal sum has no tangent slope; the corner height is the only sound answer.
  if (ni.z == 0.0f) return pi.z;
  // Measured from toward back to pi, which gives the plane's rise its sign. With pi (0, 0, 5), ni
  // (-1, 0, 1), toward (3, 0) and one third, rise is 3 and the height about 6. The length of ni
  // cancels in the division by ni.z, so normal sums need no normalising.
  const float rise = (pi.x - toward.x) * ni.x + (pi.y - toward.y) * ni.y;
  const float scaled = static_cast<float>(static_cast<double>(factor) * static_cast<double>(rise));
  return pi.z + scaled / ni.z;
}

Matrix2 FaceFrame(const Point3& p0, const Point3& p1, const Point3& p2) {
  const Point2 a = Plan(p1) - Plan(p0);
  const Point2 b = Plan(p2) - Plan(p0);
  const float det = a.x * b.y - a.y * b.x;
  if (det == 0.0f || !std::isfinite(det)) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    return Matrix2(Point2(nan, nan), Point2(nan, nan), Point2(nan, nan));
  }
  // Rows a, b and P0 carry (1, 0) to P1 and (0, 1) to P2; the inverse takes a plan point back to
  // (u, v).
  Matrix2 frame(a, b, Plan(p0));
  frame.Invert();
  return frame;
}

// Barycentric weights: u belongs to P1, v to P2 and w to P0.
struct Weights {
  float u, v, w;
  bool finite;
};

// From p - P0 with the frame's linear rows: the same (u, v) as p times the frame, without the
// cancellation against the translation row far from the origin.
Weights PatchWeights(const TrianglePatch& patch, const Point2& p) {
  const Point2 d = p - patch.corners[0];
  Weights r;
  r.u = d.x * patch.frame[0].x + d.y * patch.frame[1].x;
  r.v = d.x * patch.frame[0].y + d.y * patch.frame[1].y;
  r.w = 1.0f - r.u - r.v;
  r.finite = std::isfinite(r.u) && std::isfinite(r.v) && std::isfinite(r.w);
  return r;
}

}  // namespace

float TangentHeightThird(const Point3& pi, const Point3& ni, const Point2& toward) {
  return TangentHeight(pi, ni, toward, kThird);
}

float TangentHeightTwoThirds(const Point3& pi, const Point3& ni, const Point2& centroid) {
  return TangentHeight(pi, ni, centroid, kTwoThirds);
}

void TrianglePatch::FitTrianglePatch(const Point3& p0, const Point3& p1, const Point3& p2,
                                     const Point3& n0, const Point3& n1, const Point3& n2) {
  corners[0] = Plan(p0);
  corners[1] = Plan(p1);
  corners[2] = Plan(p2);

  const Point2 centroid = Plan((p0 + p1 + p2) / 3.0f);
  const float g = TangentHeightTwoThirds(p0, n0, centroid) +
                  TangentHeightTwoThirds(p1, n1, centroid) +
                  TangentHeightTwoThirds(p2, n2, centroid);
  coeffs[0] = p0.z;
  // Edge heights carry the cubic's factor 3 and the centre term its factor 6, as twice the sum of
  // three heights. A flat face at height 1 gives 1 at the corners, 3 on the edges and 6 in the
  // centre, which add up to (u + v + w)^3 = 1.
  coeffs[1] = static_cast<float>(TangentHeightThird(p0, n0, corners[1]) * 3.0);
  coeffs[2] = static_cast<float>(TangentHeightThird(p0, n0, corners[2]) * 3.0);
  coeffs[3] = static_cast<float>(TangentHeightThird(p1, n1, corners[0]) * 3.0);
  coeffs[4] = 2.0f * g;
  coeffs[5] = static_cast<float>(TangentHeightThird(p2, n2, corners[0]) * 3.0);
  coeffs[6] = p1.z;
  coeffs[7] = static_cast<float>(TangentHeightThird(p1, n1, corners[2]) * 3.0);
  coeffs[8] = static_cast<float>(TangentHeightThird(p2, n2, corners[1]) * 3.0);
  coeffs[9] = p2.z;

  frame = FaceFrame(p0, p1, p2);
}

void TrianglePatch::EvalTrianglePatch(const Point2& p, float& height) const {
  const Weights r = PatchWeights(*this, p);
  // The finite test is needed because comparisons with NaN are false and would let such a point
  // through. On a miss, height keeps the caller's value.
  if (!r.finite || r.u < -kPatchWeightTolerance || r.v < -kPatchWeightTolerance ||
      r.w < -kPatchWeightTolerance)
    return;
  const float u = r.u, v = r.v, w = r.w;
  const float* k = coeffs;
  // At P1 (u = 1) only k[6] remains, which is z1. Along the edge P0 to P1, v is 0 and only k[0],
  // k[1], k[3] and k[6] count, so faces sharing both corners and their normals agree there.
  const float h = w * w * (k[0] * w + k[1] * u + k[2] * v) +
                  u * u * (k[6] * u + k[3] * w + k[7] * v) +
                  v * v * (k[9] * v + k[8] * u + k[5] * w) + k[4] * u * v * w;
  if (std::isfinite(h)) height = h;
}

bool TrianglePatch::PointInTriangle(const Point2& p) const {
  const Weights r = PatchWeights(*this, p);
  return r.finite && r.u >= 0.0f && r.v >= 0.0f && r.u + r.v <= 1.0f;
}

bool TrianglePatch::TriangleOverlapsBox(const FBox2& box) const {
  for (const Point2& c : corners)
    if (box.Contains(c)) return true;

  const Point2 lowHigh(box.pmin.x, box.pmax.y);
  const Point2 highLow(box.pmax.x, box.pmin.y);
  if (PointInTriangle(box.pmin) || PointInTriangle(box.pmax) || PointInTriangle(lowHigh) ||
      PointInTriangle(highLow))
    return true;

  // An edge that runs through the box with both ends outside meets at least one diagonal, so two
  // diagonals replace four sides.
  for (int e = 0; e < 3; ++e) {
    const Point2& a = corners[e];
    const Point2& b = corners[(e + 1) % 3];
    if (SegmentsStraddle(a, b, lowHigh, highLow) || SegmentsStraddle(a, b, box.pmin, box.pmax))
      return true;
  }
  return false;
}
