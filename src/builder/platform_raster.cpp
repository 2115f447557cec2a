// The platform's faces into the platform grids: each edge's slope envelope in a band around
// it, then the face's plane over the grid points it covers.
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "builder/platform_stamp.h"
#include "host/interface.h"
#include "host/mesh.h"
#include "numerics/numerics.h"

namespace {

constexpr float kBandHalfWidth = 3.0f;
// How far, in units in the last place of a face's height, a bound counts as at that height.
constexpr float kTieUlps = 4.0f;

// A half-open index range lo <= i < hi.
struct IndexRange {
  int lo;
  int hi;
};

// The first index above x, floor(x) + 1. x is held to [-1, n] before the conversion so that a
// far or infinite coordinate converts safely; the caller handles NaN.
int IndexAbove(float x, int n) {
  if (x < -1.0f) x = -1.0f;
  if (x > float(n)) x = float(n);
  return int(std::floor(x)) + 1;
}

// The indices i with lowX < i <= highX, inside 0 .. n - 2 (the last row and column are never
// stamped). Empty when either end is NaN.
IndexRange RangeBetween(float lowX, float highX, int n) {
  if (std::isnan(lowX) || std::isnan(highX)) return {0, 0};
  return {std::max(IndexAbove(lowX, n), 0), std::min(IndexAbove(highX, n), n - 1)};
}

Point3 ToGrid(const PlatformStamper& s, const Point3& p) {
  return Point3((p.x - s.origin.x) / s.cell, (p.y - s.origin.y) / s.cell, p.z);
}

// Where the edge Q-R crosses row y.
float Crossing(float y, const Point3& q, const Point3& r) {
  return (y - q.y) * (r.x - q.x) / (r.y - q.y) + q.x;
}

// The face's plane, in double so that a nearly vertical face keeps its heights; a filled
// height never leaves the range of the face's own heights.
struct FacePlane {
  double a;
  double b;
  double c;
  double zLow;
  double zHigh;

  float At(int x, int y) const {
    const double z = a * x + b * y + c;
    return float(std::clamp(z, zLow, zHigh));
  }
};

FacePlane MakePlane(const Point3& p0, const Point3& p1, const Point3& p2) {
  // The edge vectors as the face's float points give them; a face with a non-zero float
  // normal then has a non-zero double one.
  const Point3 u = p1 - p0;
  const Point3 v = p2 - p0;
  const double ux = u.x, uy = u.y, uz = u.z;
  const double vx = v.x, vy = v.y, vz = v.z;
  const double nx = uy * vz - uz * vy;
  const double ny = uz * vx - ux * vz;
  const double nz = ux * vy - uy * vx;
  const double d = nx * p0.x + ny * p0.y + nz * p0.z;
  FacePlane plane{-nx / nz, -ny / nz, d / nz, 0.0, 0.0};
  plane.zLow = std::min({double(p0.z), double(p1.z), double(p2.z)});
  plane.zHigh = std::max({double(p0.z), double(p1.z), double(p2.z)});
  return plane;
}

// Rounding apart: a bound that an edge band (or another face of the platform) already set to
// the face's height z, give or take the few units in the last place by which the band's
// envelope and the face's plane round differently.
bool WithinRounding(float bound, float z) {
  const float magnitude = std::fabs(z);
  const float ulp = std::nextafter(magnitude, std::numeric_limits<float>::infinity()) - magnitude;
  return std::fabs(bound - z) <= kTieUlps * ulp;
}

// A covered point is on the platform: it takes the face's height where that is the tighter
// bound, and the platform's id also where its bound already lies at the face's height (an
// edge band sets the bounds exactly on an edge, leaving the slope ids), the bound keeping its
// value. Otherwise the points on the edges between the top's faces would keep the slope ids,
// and whichever of a box's top and bottom came last would decide its points' ids.
void FillPoint(PlatformStamper& s, int x, int y, float z, int id) {
  const int64_t i = int64_t(y) * s.n + x;
  if (s.platformCeiling[i] > z) {
    s.platformCeiling[i] = z;
    s.platformCeilingIds[i] = id;
  } else if (WithinRounding(s.platformCeiling[i], z)) {
    s.platformCeilingIds[i] = id;
  }
  if (s.platformFloor[i] < z) {
    s.platformFloor[i] = z;
    s.platformFloorIds[i] = id;
  } else if (WithinRounding(s.platformFloor[i], z)) {
    s.platformFloorIds[i] = id;
  }
}

// Rows rows.lo <= y < rows.hi between the edges q0-r0 and q1-r1.
void FillRows(PlatformStamper& s, IndexRange rows, const Point3& q0, const Point3& r0,
              const Point3& q1, const Point3& r1, const FacePlane& plane, int id) {
  for (int y = rows.lo; y < rows.hi; ++y) {
    const float xa = Crossing(float(y), q0, r0);
    const float xb = Crossing(float(y), q1, r1);
    const IndexRange cols = xa < xb ? RangeBetween(xa, xb, s.n) : RangeBetween(xb, xa, s.n);
    for (int x = cols.lo; x < cols.hi; ++x) FillPoint(s, x, y, plane.At(x, y), id);
  }
}

void StampBandPoint(PlatformStamper& s, const EdgeEnvelope& env, int x, int y) {
  const int64_t i = int64_t(y) * s.n + x;
  const Point2 p(static_cast<float>(x), static_cast<float>(y));
  // Written as comparisons so that a value that is not finite changes nothing.
  const float floorValue = FloorEnvelopeAt(env, p);
  if (floorValue > s.platformFloor[i]) s.platformFloor[i] = floorValue;
  const float ceilingValue = CeilingEnvelopeAt(env, p);
  if (ceilingValue < s.platformCeiling[i]) s.platformCeiling[i] = ceilingValue;
}

// The columns of row y within the band: the whole row of the rectangle when the slant of a
// nearly horizontal edge overflows, as for a horizontal one.
IndexRange BandColumns(float y, const Point3& a, float k, float h, IndexRange cols, int n) {
  const float xc = (y - a.y) * k + a.x;
  if (!std::isfinite(k) || !std::isfinite(h) || !std::isfinite(xc)) return cols;
  const IndexRange band = RangeBetween(xc - h, xc + h, n);
  return {std::max(cols.lo, band.lo), std::min(cols.hi, band.hi)};
}

// A platform's mesh comes from any object's world state, not only from a loaded file: a face
// the mesh does not hold, or whose corner is not one of its vertices, is skipped, like a face
// that is not finite.
bool FaceUsable(const Mesh& mesh, int f) {
  if (f < 0 || size_t(f) >= mesh.faces.size()) return false;
  const size_t count = std::min(mesh.verts.size(), size_t(std::max(mesh.getNumVerts(), 0)));
  const Face& face = mesh.faces[size_t(f)];
  return face.v[0] < count && face.v[1] < count && face.v[2] < count;
}

}  // namespace

void RasterizePlatformMesh(PlatformStamper& stamper, const Mesh& mesh, const Matrix3& tm,
                           int platformId) {
  Interface* ip = GetCOREInterface();
  const int faces = mesh.getNumFaces();
  int last = 0;
  for (int f = 0; f < faces; ++f) {
    const int p = int(int64_t(f) * 100 / faces);
    if (p != last) {
      ip->ProgressUpdate(p, TRUE, nullptr);
      last = p;
    }
    if (!FaceUsable(mesh, f)) continue;
    const Face& face = mesh.faces[size_t(f)];
    RasterizeTriangle(stamper, mesh.verts[face.v[0]] * tm, mesh.verts[face.v[1]] * tm,
                      mesh.verts[face.v[2]] * tm, platformId);
  }
}

// The face covers the grid points with p0.y < y <= p2.y and, on each row, left crossing < x <=
// right crossing: of a grid-aligned outline, the points on its right and top sides are on the
// platform and those on its left and bottom sides are not (they keep what the bands gave them).
void RasterizeTriangle(PlatformStamper& stamper, Point3 p0, Point3 p1, Point3 p2, int platformId) {
  // Grid coordinates; a face that does not stay finite is skipped.
  p0 = ToGrid(stamper, p0);
  p1 = ToGrid(stamper, p1);
  p2 = ToGrid(stamper, p2);
  if (!Finite(p0) || !Finite(p1) || !Finite(p2)) return;
  // Sorted by y.
  if (p1.y < p0.y) std::swap(p0, p1);
  if (p2.y < p1.y) std::swap(p1, p2);
  if (p1.y < p0.y) std::swap(p0, p1);
  // The edge bands.
  StampEdgeBand(stamper, p0, p1);
  StampEdgeBand(stamper, p1, p2);
  StampEdgeBand(stamper, p2, p0);
  // A face vertical in plan fills nothing.
  const Point3 normal = (p1 - p0) ^ (p2 - p0);
  if (normal.z == 0.0f) return;
  // The plane over the two halves.
  const FacePlane plane = MakePlane(p0, p1, p2);
  const int n = stamper.n;
  const int y0 = std::max(IndexAbove(p0.y, n), 0);
  const int y1 = std::clamp(IndexAbove(p1.y, n), 0, n - 1);
  const int y2 = std::min(IndexAbove(p2.y, n), n - 1);
  FillRows(stamper, {y0, y1}, p0, p1, p0, p2, plane, platformId);
  FillRows(stamper, {y1, y2}, p1, p2, p0, p2, plane, platformId);
}

void StampEdgeBand(PlatformStamper& stamper, const Point3& a, const Point3& b) {
  EdgeEnvelope env;
  InitEdgeEnvelope(env, a, b, stamper.downRise, stamper.upRise);
  const int n = stamper.n;
  const IndexRange rows =
      RangeBetween(std::min(a.y, b.y) - kBandHalfWidth, std::max(a.y, b.y) + kBandHalfWidth, n);
  const IndexRange cols =
      RangeBetween(std::min(a.x, b.x) - kBandHalfWidth, std::max(a.x, b.x) + kBandHalfWidth, n);
  const float dy = b.y - a.y;
  const float k = dy == 0.0f ? 0.0f : (b.x - a.x) / dy;
  const float h = kBandHalfWidth * std::sqrt(1.0f + k * k);
  for (int y = rows.lo; y < rows.hi; ++y) {
    const IndexRange row = dy == 0.0f ? cols : BandColumns(float(y), a, k, h, cols, n);
    for (int x = row.lo; x < row.hi; ++x) StampBandPoint(stamper, env, x, y);
  }
}
