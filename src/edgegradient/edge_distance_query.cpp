// The nearest marked edge to a point.
#include "edgegradient/edge_distance_entry.h"

// Projects p onto the line through a and b, with u as the fraction of the way from a. For a =
// (0,0,0), b = (4,0,0) and p = (1,3,0), u is 4/16 = 0.25, the foot is (1,0,0) and the distance 3.
// When it returns false, distance and foot are left untouched.
bool PointSegmentDistance(const Point3& p, const Point3& a, const Point3& b, float& distance,
                          Point3& foot) {
  const Point3 ab = b - a;
  const float lengthSquared = ab % ab;
  // Tested before dividing: 0/0 would pass both bound checks below.
  if (lengthSquared == 0.0f) return false;
  const float u = ((p - a) % ab) / lengthSquared;
  if (u < 0.0f || u > 1.0f) return false;
  foot = a + ab * u;
  distance = Length(p - foot);
  return true;
}

namespace {

void TryCandidate(const Point3& p, const Point3& candidate, float& best, Point3& q) {
  const float d = Length(p - candidate);
  if (d < best) {
    best = d;
    q = candidate;
  }
}

}  // namespace

// Only the segments listed in p's own cell are measured, so an edge farther away than the grid's
// reach may go unseen.
float EdgeDistanceEntry::NearestEdgeDistance(const Point3& p, Point3& q) const {
  float best = 1.0e9f;
  q = p;  // defined even when no candidate wins
  const EdgeGridCell* cell = GridCellOf(p);
  if (cell == nullptr) return best;
  for (std::int32_t k : cell->segments) {
    const EdgeSegment& s = segments[static_cast<std::size_t>(k)];
    float footDistance = 0.0f;
    Point3 foot;
    if (PointSegmentDistance(p, s.a, s.b, footDistance, foot) && footDistance < best) {
      best = footDistance;
      q = foot;
    }
    // The end points cover what the foot cannot: a p beyond either end, and a zero-length segment.
    // The strict comparison keeps the earlier candidate on a tie.
    TryCandidate(p, s.a, best, q);
    TryCandidate(p, s.b, best, q);
  }
  return best;
}
