/*
 * Builds a triangle mesh in the plan from two growing arrays: triangles name their vertices by
 * index, and vertices list the triangles around them. InitMeshFront comes first, because it
 * allocates both arrays and sets the centre that distances are measured from. AdvanceMeshFront
 * then picks and closes one open vertex per call, and GrowFrontVertex fills the gap that
 * FindOpenGap reports there, with new triangles or by merging the gap's two ends. VoteTriangleIds
 * smooths the material ids through the same incident lists. A failed allocation sets front.failed,
 * which stops further growth.
 */
#include "builder/mesher.h"

#include <cmath>
#include <cstring>

#include "builder/sizing_field.h"
#include "builder/surface_builder.h"
#include "numerics/numerics.h"

namespace {

constexpr float kTwoPi = 6.2831855f;
// Start value of the nearest-vertex search; a vertex whose distance is NaN or not below this is
// never chosen.
constexpr float kNoDistance = 1e30f;
// SectorAngle returns at most 5pi/3, which rounds to 5 steps of 60 degrees, so the entries array
// needs 6 slots.
constexpr int kMaxSectorSteps = 5;

float PlanLength(float x, float y) {
  return std::sqrt(x * x + y * y);
}

float Dot(const Point2& a, const Point2& b) {
  return a.x * b.x + a.y * b.y;
}

Point2 Offset(const Point2& p, const Point2& d, float sign) {
  return Point2(p.x + sign * d.x, p.y + sign * d.y);
}

// Grows an array by half its capacity; false, with the array as it was, when it cannot.
template <typename T>
bool GrowArray(T*& items, int32_t count, int32_t& capacity) {
  // Computed in 64 bits so the product cannot overflow before the limit test. From the start
  // capacity the sizes run 100, 150, 225, 337.
  const int64_t grown = int64_t(capacity) * 3 / 2;
  if (grown > INT32_MAX) return false;
  T* fresh = AllocateBuilderArrayOf<T>(grown);
  if (!fresh) return false;
  if (count > 0) std::memcpy(fresh, items, size_t(count) * sizeof(T));
  FreeBuilderArray(items);
  items = fresh;
  capacity = int32_t(grown);
  return true;
}

// Position and distance must change together, since AdvanceMeshFront orders vertices by the stored
// distance and does not recompute it.
void MoveVertex(SurfaceBuilder& builder, int32_t v, const Point2& p) {
  FrontVertex& vertex = builder.front.vertices[v];
  vertex.position = p;
  vertex.distance = PlanLength(p.x - builder.centre.x, p.y - builder.centre.y);
}

// The border itself counts as inside.
bool InsideSquare(const SurfaceBuilder& builder, const Point2& p) {
  if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
  const float w = float(builder.n) * builder.cell;
  const Point2& o = builder.origin;
  return !(p.x < o.x || p.y < o.y || p.x > o.x + w || p.y > o.y + w);
}

// A lattice step longer than 1 is pulled to 0.6 of its length plus 0.4.
bool PullStep(Point2& step) {
  const float len = PlanLength(step.x, step.y);
  if (!(len > 1.0f)) return false;
  // Only the part beyond 1 shrinks, to 60 percent: a length of 2 becomes 1.6, and 1 would stay 1.
  const float scale = 0.6f * len + 0.4f;
  step = Point2(step.x * scale / len, step.y * scale / len);
  return true;
}

// Sector from the ray v -> a counter-clockwise to the ray v -> b, in (-pi/3, 5pi/3].
float SectorAngle(const Point2& a, const Point2& b, const Point2& r) {
  // The argument a points towards v, against the ray v -> a, hence the subtraction from pi. When b
  // continues straight on, theta is 0 and the sector is pi; when b lies along r, theta is pi/2 and
  // the sector is pi/2.
  const float theta = float(std::atan2(double(Dot(b, r)), double(Dot(b, a))));
  float alpha = kPi - theta;
  // A nearly full turn is read as two edges that slightly overlap: 350 degrees becomes -10, which
  // leads to a merge instead of a fan of triangles.
  if (alpha > 5.0f / 3.0f * kPi) alpha = alpha - kTwoPi;
  return alpha;
}

}  // namespace

// Taking p by value keeps it valid when the vertex array is reallocated here.
int32_t AddFrontVertex(SurfaceBuilder& builder, Point2 p) {
  MeshFront& front = builder.front;
  if (front.vertexCount >= front.vertexCapacity &&
      !GrowArray(front.vertices, front.vertexCount, front.vertexCapacity)) {
    front.failed = true;
    return -1;
  }
  const int32_t v = front.vertexCount++;
  FrontVertex& vertex = front.vertices[v];
  vertex.incidentCount = 0;
  vertex.open = true;
  MoveVertex(builder, v, p);
  return v;
}

void AddIncidentTriangle(FrontVertex& vertex, int32_t t) {
  if (vertex.incidentCount < kMaxIncidentTriangles) vertex.incident[vertex.incidentCount++] = t;
}

bool AddFrontTriangle(SurfaceBuilder& builder, int32_t a, int32_t b, int32_t c, int32_t id) {
  MeshFront& front = builder.front;
  if (front.triangleCount >= front.triangleCapacity &&
      !GrowArray(front.triangles, front.triangleCount, front.triangleCapacity)) {
    front.failed = true;
    return false;
  }
  const int32_t t = front.triangleCount++;
  front.triangles[t] = FrontTriangle{a, b, c, id};
  AddIncidentTriangle(front.vertices[a], t);
  AddIncidentTriangle(front.vertices[b], t);
  AddIncidentTriangle(front.vertices[c], t);
  return true;
}

// In a counter-clockwise triangle the corner at v opens from NextVertex round to PrevVertex; the
// gap search and the neighbour lookup both rest on this.
int32_t PrevVertex(const FrontTriangle& t, int32_t v) {
  if (t.i0 == v) return t.i2;
  if (t.i1 == v) return t.i0;
  if (t.i2 == v) return t.i1;
  return -1;
}

int32_t NextVertex(const FrontTriangle& t, int32_t v) {
  if (t.i0 == v) return t.i1;
  if (t.i1 == v) return t.i2;
  if (t.i2 == v) return t.i0;
  return -1;
}

void ReplaceVertex(FrontTriangle& t, int32_t old, int32_t replacement) {
  if (t.i0 == old)
    t.i0 = replacement;
  else if (t.i1 == old)
    t.i1 = replacement;
  else if (t.i2 == old)
    t.i2 = replacement;
}

bool InitMeshFront(SurfaceBuilder& builder) {
  MeshFront& front = builder.front;
  FreeBuilderArray(front.vertices);
  FreeBuilderArray(front.triangles);
  front = MeshFront();
  front.vertices = AllocateBuilderArrayOf<FrontVertex>(kFrontStartCapacity);
  front.triangles = AllocateBuilderArrayOf<FrontTriangle>(kFrontStartCapacity);
  if (!front.vertices || !front.triangles) return false;
  // Capacities are set only once both arrays exist. The 7 vertices and 6 triangles added below fit
  // in them, so those results need no check.
  front.vertexCapacity = kFrontStartCapacity;
  front.triangleCapacity = kFrontStartCapacity;

  const float half = float(builder.n) * builder.cell / 2.0f;
  builder.centre = Point2(builder.origin.x + half, builder.origin.y + half);
  CellMetric f;
  int id = 0;
  MetricAt(builder, builder.centre, f, id);
  // The centre becomes vertex 0. It starts open at distance 0, so the first advance picks it,
  // finds its fan closed and adds nothing.
  AddFrontVertex(builder, builder.centre);
  for (int k = 0; k < 6; ++k) {
    const float theta = float(k) / 3.0f * kPi;
    const Point2 u{float(std::cos(double(theta))), float(std::sin(double(theta)))};
    AddFrontVertex(builder, Offset(builder.centre, Apply2x2(f, u), 1.0f));
  }
  // The last triangle wraps round: k = 5 gives vertices 0, 6, 1.
  for (int k = 0; k < 6; ++k) AddFrontTriangle(builder, 0, k + 1, (k + 1) % 6 + 1, id);
  front.firstOpen = 0;
  front.radius = 0.0f;
  return true;
}

bool AdvanceMeshFront(SurfaceBuilder& builder) {
  MeshFront& front = builder.front;
  if (front.failed) return false;
  float best = kNoDistance;
  int32_t chosen = -1;
  bool metOpen = false;
  for (int32_t i = front.firstOpen; i < front.vertexCount; ++i) {
    const FrontVertex& vertex = front.vertices[i];
    if (!vertex.open) {
      // Only the unbroken run of closed vertices at the start moves firstOpen; a closed one after
      // an open one is just skipped. A vertex never reopens, so the skipped run stays valid.
      if (!metOpen) ++front.firstOpen;
      continue;
    }
    metOpen = true;
    if (vertex.distance < best) {
      best = vertex.distance;
      chosen = i;
    }
  }
  // Growth also ends when the nearest open vertex falls well inside the radius reached: with
  // radius 30, a best of 19 stops it (28.5) and 20 does not.
  if (front.radius > best * 1.5f) return false;
  front.radius = best;
  if (chosen == -1) return false;
  front.vertices[chosen].open = false;
  // The result is ignored on purpose: a vertex outside the square or without a gap is simply
  // closed, and the growth goes on with the next one.
  GrowFrontVertex(builder, chosen);
  return !front.failed;
}

bool GrowFrontVertex(SurfaceBuilder& builder, int32_t v) {
  const Point2 p = builder.front.vertices[v].position;
  if (!InsideSquare(builder, p)) return false;
  CellMetric f;
  int id = 0;
  MetricAt(builder, p, f, id);
  // f maps lattice steps to plan offsets and g maps them back, so angles and lengths below are
  // judged in the lattice, where the ideal edge is 1.
  const Matrix2x2 g = Inverse2x2(f);
  int32_t a = -1;
  int32_t b = -1;
  if (!FindOpenGap(builder, v, a, b)) return false;

  const Point2 pa = builder.front.vertices[a].position;
  const Point2 pb = builder.front.vertices[b].position;
  Point2 stepB = Apply2x2(g, Point2(pb.x - p.x, pb.y - p.y));
  Point2 stepA = Apply2x2(g, Point2(p.x - pa.x, p.y - pa.y));
  // a on v gives no direction to turn from: close v as if its fan were closed.
  if (!(PlanLength(stepA.x, stepA.y) > 0.0f)) return false;
  // stepA turned a quarter clockwise, which is the ray v -> a turned a quarter counter-clockwise,
  // into the open sector.
  const Point2 r(stepA.y, -stepA.x);

  const float alpha = SectorAngle(stepA, stepB, r);
  // Rounds the sector to whole 60 degree steps: 240 degrees gives 4 steps and 3 new vertices,
  // while less than 30 gives 0 and a merge.
  const int steps = int(alpha / kPi * 3.0f + 0.5f);
  if (steps < 1) {
    MergeFrontVertices(builder, a, b);
    return true;
  }
  if (PullStep(stepB)) MoveVertex(builder, b, Offset(p, Apply2x2(f, stepB), 1.0f));
  // stepA runs from a to v, so a lies at minus the step.
  if (PullStep(stepA)) MoveVertex(builder, a, Offset(p, Apply2x2(f, stepA), -1.0f));

  int32_t entries[kMaxSectorSteps + 1];
  entries[0] = a;
  entries[steps] = b;
  for (int k = 1; k < steps; ++k) {
    const float t = alpha * float(k) / float(steps);
    const float ct = float(std::cos(double(t)));
    const float st = float(std::sin(double(t)));
    const float wx = -ct * stepA.x + st * r.x;
    const float wy = -ct * stepA.y + st * r.y;
    // Dividing by this length puts the new vertex one lattice step from v, whatever the lengths of
    // stepA and r.
    const float len = PlanLength(wx, wy);
    entries[k] = AddFrontVertex(builder, Offset(p, Apply2x2(f, Point2(wx / len, wy / len)), 1.0f));
    if (entries[k] < 0) return false;
  }
  // With a single step no vertex was added, and one triangle joins v, a and b.
  for (int k = 0; k < steps; ++k)
    if (!AddFrontTriangle(builder, v, entries[k], entries[k + 1], id)) return false;
  return true;
}

bool FindOpenGap(const SurfaceBuilder& builder, int32_t v, int32_t& a, int32_t& b) {
  const MeshFront& front = builder.front;
  const FrontVertex& vertex = front.vertices[v];
  a = -1;
  b = -1;
  for (int32_t k = 0; k < vertex.incidentCount; ++k) {
    const FrontTriangle& t = front.triangles[vertex.incident[k]];
    if (a == -1) a = PrevVertex(t, v);
    if (b == -1) b = NextVertex(t, v);
    for (int32_t m = 0; m < vertex.incidentCount; ++m) {
      const FrontTriangle& other = front.triangles[vertex.incident[m]];
      // An end is dropped as soon as another triangle continues from it. In a closed fan this
      // happens to every candidate, so both stay -1.
      if (NextVertex(other, v) == a) a = -1;
      if (PrevVertex(other, v) == b) b = -1;
    }
  }
  return a >= 0 && b >= 0;
}

void MergeFrontVertices(SurfaceBuilder& builder, int32_t u, int32_t w) {
  MeshFront& front = builder.front;
  // u's list may grow while w's is walked when both are one vertex.
  const int32_t wCount = front.vertices[w].incidentCount;
  for (int32_t k = 0; k < wCount; ++k) {
    const int32_t t = front.vertices[w].incident[k];
    ReplaceVertex(front.triangles[t], w, u);
    AddIncidentTriangle(front.vertices[u], t);
  }
  const Point2 pu = front.vertices[u].position;
  const Point2 pw = front.vertices[w].position;
  MoveVertex(builder, u, Point2((pu.x + pw.x) * 0.5f, (pu.y + pw.y) * 0.5f));
  front.vertices[w].open = false;
}

int32_t NeighbourTriangleId(const SurfaceBuilder& builder, int32_t u, int32_t w) {
  const MeshFront& front = builder.front;
  const FrontVertex& vertex = front.vertices[u];
  for (int32_t k = 0; k < vertex.incidentCount; ++k) {
    const FrontTriangle& t = front.triangles[vertex.incident[k]];
    // The triangle across the edge runs it the other way, from w to u, so the triangle that holds
    // u -> w is not matched.
    if (PrevVertex(t, u) == w) return t.id;
  }
  return 0;
}

void VoteTriangleIds(SurfaceBuilder& builder) {
  MeshFront& front = builder.front;
  for (int32_t i = 0; i < front.triangleCount; ++i) {
    FrontTriangle& t = front.triangles[i];
    const int32_t id0 = NeighbourTriangleId(builder, t.i0, t.i1);
    const int32_t id1 = NeighbourTriangleId(builder, t.i1, t.i2);
    const int32_t id2 = NeighbourTriangleId(builder, t.i2, t.i0);
    int32_t r = 0;
    if (id0 == id1 || id0 == id2)
      r = id0;
    else if (id1 == id2)
      r = id1;
    // Two equal ids win: 2, 3, 2 gives 2, while 2, 3, 4 changes nothing. Two missing neighbours
    // agree on 0, which is no material id and is ignored. Later triangles already see the ids
    // changed here.
    if (r > 0) t.id = r;
  }
}
