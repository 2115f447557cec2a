// Small meshes built in code for the edge cache's tests, and a brute-force nearest edge.
#pragma once

#include <windows.h>

#include <atomic>
#include <initializer_list>
#include <new>
#include <vector>

#include "edgegradient/edge_distance_entry.h"
#include "host/mesh.h"
#include "host/mnmesh.h"
#include "host/object.h"

namespace edge_distance_test {

constexpr float kDegrees = 0.017453292f;

struct TriFace {
  int v[3];
  int vis[3] = {1, 1, 1};
  MtlID mat = 0;
  DWORD smooth = 0;
};

inline Mesh MakeMesh(const std::vector<Point3>& verts, const std::vector<TriFace>& faces) {
  Mesh m;
  m.setNumVerts(static_cast<int>(verts.size()));
  for (size_t i = 0; i < verts.size(); ++i) m.setVert(static_cast<int>(i), verts[i]);
  m.setNumFaces(static_cast<int>(faces.size()));
  for (size_t i = 0; i < faces.size(); ++i) {
    Face& f = m.faces[i];
    f.setVerts(faces[i].v[0], faces[i].v[1], faces[i].v[2]);
    f.setEdgeVisFlags(faces[i].vis[0], faces[i].vis[1], faces[i].vis[2]);
    f.setMatID(faces[i].mat);
    f.setSmGroup(faces[i].smooth);
  }
  return m;
}

// An open n x n plane of unit quads, each split along an invisible diagonal.
inline Mesh MakePlane(int n) {
  std::vector<Point3> verts;
  for (int y = 0; y <= n; ++y) {
    for (int x = 0; x <= n; ++x)
      verts.emplace_back(static_cast<float>(x), static_cast<float>(y), 0.0f);
  }
  std::vector<TriFace> faces;
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      const int a = y * (n + 1) + x, b = a + 1, c = a + n + 2, d = a + n + 1;
      faces.push_back(TriFace{{a, b, c}, {1, 1, 0}});
      faces.push_back(TriFace{{a, c, d}, {0, 1, 1}});
    }
  }
  return MakeMesh(verts, faces);
}

// A closed tetrahedron, every edge visible.
inline Mesh MakeTetrahedron() {
  return MakeMesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
                  {TriFace{{0, 2, 1}}, TriFace{{0, 1, 3}}, TriFace{{1, 2, 3}}, TriFace{{0, 3, 2}}});
}

// Two triangles meeting at exactly 90 degrees along the edge (0,0,0)-(0,1,0).
inline Mesh MakeFold() {
  return MakeMesh({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 0, 1}},
                  {TriFace{{0, 1, 2}}, TriFace{{1, 0, 3}}});
}

// Two triangles sharing the edge (0,0,0)-(1,1,0), with the given material indices.
inline Mesh MakePair(MtlID m0, MtlID m1) {
  return MakeMesh({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}},
                  {TriFace{{0, 1, 2}, {1, 1, 1}, m0}, TriFace{{0, 2, 3}, {1, 1, 1}, m1}});
}

// A polygon mesh of free edges only (no faces), each one selected when asked.
inline MNMesh MakeWire(const std::vector<EdgeSegment>& segments, bool selected = false) {
  MNMesh mm;
  mm.setNumVerts(static_cast<int>(2 * segments.size()));
  mm.setNumEdges(static_cast<int>(segments.size()));
  for (size_t i = 0; i < segments.size(); ++i) {
    const int k = static_cast<int>(i);
    mm.P(2 * k) = segments[i].a;
    mm.P(2 * k + 1) = segments[i].b;
    MNEdge* e = mm.E(k);
    e->v1 = 2 * k;
    e->v2 = 2 * k + 1;
    e->f1 = -1;
    e->f2 = -1;
    e->SetFlag(MN_SEL, selected);
  }
  return mm;
}

inline EdgeDistanceEntry CollectMesh(Mesh mesh, const EdgeConditions& c) {
  EdgeDistanceEntry e;
  e.conditions = c;
  e.CollectMeshEdges(mesh);
  return e;
}

inline EdgeDistanceEntry CollectPoly(MNMesh mesh, const EdgeConditions& c) {
  EdgeDistanceEntry e;
  e.conditions = c;
  e.CollectPolyEdges(mesh);
  return e;
}

// The nearest of all segments, by the same candidates as the grid query.
inline float BruteForceDistance(const std::vector<EdgeSegment>& segments, const Point3& p) {
  float best = 1.0e9f;
  for (const EdgeSegment& s : segments) {
    float d = 0.0f;
    Point3 foot;
    if (PointSegmentDistance(p, s.a, s.b, d, foot) && d < best) best = d;
    if (Length(p - s.a) < best) best = Length(p - s.a);
    if (Length(p - s.b) < best) best = Length(p - s.b);
  }
  return best;
}

// ---- Scene objects ------------------------------------------------------------------------------

// A triangle object that counts its evaluations and the builds that ask what it is. Each result
// holds only at its own time, so a node evaluated at another time evaluates it again.
class CountingTriObject : public TriObject {
 public:
  explicit CountingTriObject(const Mesh& m) { mesh = m; }
  ObjectState Eval(TimeValue) override {
    ++evals;
    return ObjectState(this);
  }
  Interval ObjectValidity(TimeValue t) override { return Interval(t, t); }
  BOOL IsSubClassOf(Class_ID classID) override {
    if (classID == polyObjectClassID) ++builds;  // the first question of every build
    return TriObject::IsSubClassOf(classID);
  }

  std::atomic<int> evals{0};
  std::atomic<int> builds{0};
};

// A polygon object that tells when it is deleted.
class CountedPolyObject : public PolyObject {
 public:
  explicit CountedPolyObject(std::atomic<int>* alive) : alive_(alive) { ++*alive_; }
  ~CountedPolyObject() override { --*alive_; }

 private:
  std::atomic<int>* alive_;
};

// Neither a polygon nor a triangle object: it becomes a new polygon object on request, or
// throws std::bad_alloc when told to.
class ConvertibleObject : public GeomObject {
 public:
  explicit ConvertibleObject(const Mesh& m, bool throws = false) : mesh(m), throws_(throws) {}
  Class_ID ClassID() override { return Class_ID(0x7E57ED, 0xC0); }
  int CanConvertToType(Class_ID type) override { return type == polyObjectClassID ? 1 : 0; }
  Object* ConvertToType(TimeValue, Class_ID type) override {
    if (type != polyObjectClassID) return nullptr;
    if (throws_) throw std::bad_alloc();
    ++conversions;
    auto* copy = new CountedPolyObject(&copiesAlive);
    copy->mm = MNMesh(mesh);
    return copy;
  }
  BOOL IsSubClassOf(Class_ID classID) override {
    if (classID == polyObjectClassID) ++builds;
    return GeomObject::IsSubClassOf(classID);
  }

  Mesh mesh;
  std::atomic<int> conversions{0};
  std::atomic<int> copiesAlive{0};
  std::atomic<int> builds{0};

 private:
  bool throws_;
};

// An object that has no mesh of any kind.
class MeshlessObject : public GeomObject {
 public:
  Class_ID ClassID() override { return Class_ID(0x7E57ED, 0xC1); }
};

}  // namespace edge_distance_test
