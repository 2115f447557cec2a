// Small scenes built in code for tests and benchmarks: spline and mesh nodes, the contour hill,
// and a reference holder that lists what it hears. Host only, so that programs linking just the
// host (and the built module) can use it too.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <utility>
#include <vector>

#include "host/interface.h"
#include "host/node.h"
#include "host/object.h"
#include "host/paramblock.h"

namespace scene {

// A new node under the root holding obj.
inline INode* Node(Object* obj) {
  return GetCOREInterface()->CreateObjectNode(obj);
}

// count points evenly around centre at height z, the first on the +X side.
inline std::vector<Point3> RingPoints(Point2 centre, float radius, float z, int count) {
  std::vector<Point3> points;
  for (int k = 0; k < count; ++k) {
    const double a = 2.0 * 3.141592653589793 * k / count;
    points.emplace_back(centre.x + radius * float(std::cos(a)),
                        centre.y + radius * float(std::sin(a)), z);
  }
  return points;
}

// A polyline through points.
inline PolyLine Line(const std::vector<Point3>& points, bool closed) {
  PolyLine line;
  for (const Point3& p : points) line.Append(PolyPt(p));
  if (closed) line.Close();
  return line;
}

// A spline shape of these polylines.
inline SplineShape* Spline(const std::vector<PolyLine>& lines) {
  auto* spline = new SplineShape();
  for (const PolyLine& line : lines) spline->shape.Append(line);
  return spline;
}

// A spline shape of one polyline for each list of points, all closed or all open.
inline SplineShape* Spline(const std::vector<std::vector<Point3>>& lines, bool closed) {
  std::vector<PolyLine> polylines;
  for (const std::vector<Point3>& points : lines) polylines.push_back(Line(points, closed));
  return Spline(polylines);
}

// A node holding one polyline through points.
inline INode* SplineNode(const std::vector<Point3>& points, bool closed = true) {
  return Node(Spline({points}, closed));
}

// A node holding one closed ring.
inline INode* RingNode(Point2 centre, float radius, float z, int count = 24) {
  return SplineNode(RingPoints(centre, radius, z, count));
}

// A ring node picked into slot of block's node list.
inline INode* PickRing(IParamBlock2* block, ParamID list, int slot, Point2 centre, float radius,
                       float z, int count = 24) {
  INode* node = RingNode(centre, radius, z, count);
  block->SetValue(list, 0, node, slot);
  return node;
}

// The default hill as (radius, height): rings k = 1..8 of radius 25k at height 10 (8 - k).
inline std::vector<std::pair<float, float>> HillRings() {
  std::vector<std::pair<float, float>> rings;
  for (int k = 1; k <= 8; ++k) rings.emplace_back(25.0f * k, 10.0f * (8 - k));
  return rings;
}

// How many points each of the default hill's rings has.
constexpr int kHillRingPoints = 72;

// A box mesh from lo to hi: 8 vertices, 12 faces. top grows the top face by that much on each
// side, tilting the walls.
inline TriObject* BoxMesh(Point3 lo, Point3 hi, float top = 0.0f) {
  auto* tri = new TriObject();
  Mesh& m = tri->GetMesh();
  m.setNumVerts(8);
  for (int i = 0; i < 8; ++i) {
    const bool up = (i & 4) != 0;
    const float x = (i & 1) ? (up ? hi.x + top : hi.x) : (up ? lo.x - top : lo.x);
    const float y = (i & 2) ? (up ? hi.y + top : hi.y) : (up ? lo.y - top : lo.y);
    m.setVert(i, x, y, up ? hi.z : lo.z);
  }
  const int faces[12][3] = {{0, 2, 1}, {1, 2, 3}, {4, 5, 6}, {5, 7, 6}, {0, 1, 4}, {1, 5, 4},
                            {2, 6, 3}, {3, 6, 7}, {0, 4, 2}, {2, 4, 6}, {1, 3, 5}, {3, 7, 5}};
  m.setNumFaces(12);
  for (int f = 0; f < 12; ++f) m.faces[f].setVerts(faces[f][0], faces[f][1], faces[f][2]);
  return tri;
}

// The building pad on the default hill's flank around (-110, 0): a slab 40 x 30 with its flat
// top at 35, where the ground runs from about 40 uphill to 30 downhill.
inline TriObject* HillPadMesh() {
  return BoxMesh(Point3(-130.0f, -15.0f, 34.0f), Point3(-90.0f, 15.0f, 35.0f));
}

// side x side vertices from origin, step apart, at the heights height(x, y) gives; two faces
// per grid square, (v, v + 1, v + side + 1) and (v, v + side + 1, v + side).
inline Mesh Grid(int side, Point2 origin, float step,
                 const std::function<float(float, float)>& height) {
  Mesh m;
  m.setNumVerts(side * side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const float px = origin.x + step * float(x), py = origin.y + step * float(y);
      m.setVert(y * side + x, px, py, height(px, py));
    }
  }
  m.setNumFaces(2 * (side - 1) * (side - 1));
  int f = 0;
  for (int y = 0; y + 1 < side; ++y) {
    for (int x = 0; x + 1 < side; ++x) {
      const int v = y * side + x;
      m.faces[f++].setVerts(v, v + 1, v + side + 1);
      m.faces[f++].setVerts(v, v + side + 1, v + side);
    }
  }
  return m;
}

// A side x side grid of vertices over the plan from origin, cell apart, each inner one moved by
// up to jitter cells, heights from height(x, y); every cell split along a diagonal chosen at
// random. The same seed gives the same mesh.
inline Mesh JitteredGrid(int side, float cell, Point2 origin, float jitter, uint32_t seed,
                         const std::function<float(float, float)>& height) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<float> shake(-jitter * cell, jitter * cell);
  Mesh m;
  m.setNumVerts(side * side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const bool border = x == 0 || y == 0 || x == side - 1 || y == side - 1;
      const float px = origin.x + x * cell + (border ? 0.0f : shake(rng));
      const float py = origin.y + y * cell + (border ? 0.0f : shake(rng));
      m.setVert(y * side + x, px, py, height(px, py));
    }
  }
  m.setNumFaces(2 * (side - 1) * (side - 1));
  std::bernoulli_distribution flip(0.5);
  int f = 0;
  for (int y = 0; y + 1 < side; ++y) {
    for (int x = 0; x + 1 < side; ++x) {
      const int a = y * side + x, b = a + 1, c = a + side + 1, d = a + side;
      if (flip(rng)) {
        m.faces[f++].setVerts(a, b, c);
        m.faces[f++].setVerts(a, c, d);
      } else {
        m.faces[f++].setVerts(a, b, d);
        m.faces[f++].setVerts(b, c, d);
      }
    }
  }
  return m;
}

// The grid flat at height z, in a triangle object.
inline TriObject* GridMesh(int side, Point2 origin, float step, float z) {
  auto* tri = new TriObject();
  tri->GetMesh() = Grid(side, origin, step, [z](float, float) { return z; });
  return tri;
}

// Holds one target as a dependent would and lists what it is sent: every message with its
// interval, and the part of every change.
class Watcher : public ReferenceMaker {
 public:
  int NumRefs() override { return 1; }
  RefTargetHandle GetReference(int) override { return target; }
  void SetReference(int, RefTargetHandle rtarg) override { target = rtarg; }
  RefResult NotifyRefChanged(Interval changeInt, RefTargetHandle, PartID& partID,
                             RefMessage message) override {
    messages.push_back(message);
    intervals.push_back(changeInt);
    if (message == REFMSG_CHANGE) parts.push_back(partID);
    return REF_SUCCEED;
  }

  // Forgets what it has heard so far.
  void Clear() {
    messages.clear();
    intervals.clear();
    parts.clear();
  }

  RefTargetHandle target = nullptr;
  std::vector<RefMessage> messages;
  std::vector<Interval> intervals;
  std::vector<PartID> parts;
};

}  // namespace scene
