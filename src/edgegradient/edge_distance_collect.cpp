// Marking the edges of a triangle or polygon mesh and collecting them as segments.
#include <cmath>

#include "edgegradient/edge_distance_entry.h"
#include "edgegradient/edge_distance_marking.h"
#include "host/meshadj.h"
#include "host/mnmesh.h"

namespace {

// Without an enabled test every edge is marked. An open edge has no second face to compare, so its
// coplanar, smoothing and material results stay false; under And it therefore fails as soon as one
// of those three tests is enabled.
bool MeshEdgeMarked(const Mesh& mesh, const MEdge& e, const EdgeConditions& c) {
  if (!AnyEdgeTestEnabled(c)) return true;
  EdgeTestResults r;
  r.selected = e.Selected(mesh.faces.data(), mesh.edgeSel) != FALSE;
  r.open = e.f[0] == UNDEFINED || e.f[1] == UNDEFINED;
  if (!r.open) {
    // MeshFaceNormal returns an unscaled cross product, while CoplanarTest reads the dot product
    // as a cosine, so both normals need unit length first.
    const Point3 n0 = Normalize(MeshFaceNormal(mesh, e.f[0]));
    const Point3 n1 = Normalize(MeshFaceNormal(mesh, e.f[1]));
    r.coplanar = CoplanarTest(n0, n1, c.angle);
    r.smoothing = MeshSmoothTest(mesh, e.f[0], e.f[1], c.smoothEq);
    r.material =
        MeshMaterialTest(mesh, e.f[0], e.f[1], c.matIdEq, c.matIdRange != 0, c.matId1, c.matId2);
  }
  return CombineEdgeTests(c, r);
}

bool PolyEdgeMarked(const MNMesh& mesh, const MNEdge& e, const EdgeConditions& c) {
  if (!AnyEdgeTestEnabled(c)) return true;
  EdgeTestResults r;
  r.selected = (e.flags & MN_SEL) != 0;
  r.open = e.f1 == -1 || e.f2 == -1;
  if (!r.open) {
    const Point3 n0 = mesh.GetFaceNormal(e.f1, true);
    const Point3 n1 = mesh.GetFaceNormal(e.f2, true);
    r.coplanar = CoplanarTest(n0, n1, c.angle);
    r.smoothing = PolySmoothTest(mesh, e.f1, e.f2, c.smoothEq);
    r.material =
        PolyMaterialTest(mesh, e.f1, e.f2, c.matIdEq, c.matIdRange != 0, c.matId1, c.matId2);
  }
  return CombineEdgeTests(c, r);
}

}  // namespace

// Both box helpers only ever push a corner outward, so the corner must start at a real point. A
// NaN coordinate fails the comparison and leaves the corner as it was.
void GrowBoxMin(const Point3& p, Point3& corner) {
  if (p.x < corner.x) corner.x = p.x;
  if (p.y < corner.y) corner.y = p.y;
  if (p.z < corner.z) corner.z = p.z;
}

void GrowBoxMax(const Point3& p, Point3& corner) {
  if (p.x > corner.x) corner.x = p.x;
  if (p.y > corner.y) corner.y = p.y;
  if (p.z > corner.z) corner.z = p.z;
}

void EdgeDistanceEntry::AddSegment(const Point3& a, const Point3& b, double& lengthSum) {
  // The first endpoint seeds the box; growing from default corners could stretch it to a place
  // where no edge lies. A sole segment (2,7,0)-(5,3,0) gives the box (2,3,0) to (5,7,0) and adds 5
  // to the sum.
  if (segments.empty()) {
    boxMin = a;
    boxMax = a;
  }
  lengthSum += Length(a - b);
  segments.push_back(EdgeSegment{a, b});
  GrowBoxMin(a, boxMin);
  GrowBoxMax(a, boxMax);
  GrowBoxMin(b, boxMin);
  GrowBoxMax(b, boxMax);
}

void EdgeDistanceEntry::FinishCollection(double lengthSum) {
  // Keeps the mean from dividing by zero.
  if (segments.empty()) return;
  const double mean = lengthSum / static_cast<double>(segments.size());
  // Four segments of total length 10 with cMult 2 give a cell of 5. BuildEdgeGrid may still
  // enlarge it, so this must be set before the call.
  cellSize = static_cast<float>(mean * conditions.cMult);
  BuildEdgeGrid();
}

void EdgeDistanceEntry::CollectMeshEdges(Mesh& mesh) {
  MeshTempData temp(&mesh);
  double lengthSum = 0.0;
  // Without an adjacency list no segment is added, and FinishCollection then returns without
  // building a grid.
  if (AdjEdgeList* list = temp.AdjEList()) {
    for (const MEdge& e : list->edges) {
      if (!e.Visible(mesh.faces.data())) continue;
      if (MeshEdgeMarked(mesh, e, conditions)) {
        AddSegment(mesh.verts[e.v[0]], mesh.verts[e.v[1]], lengthSum);
      }
    }
  }
  FinishCollection(lengthSum);
}

void EdgeDistanceEntry::CollectPolyEdges(MNMesh& mesh) {
  double lengthSum = 0.0;
  // No adjacency list is needed here, as each MNEdge names its own two faces, with -1 for a side
  // that has none.
  for (int i = 0; i < mesh.nume(); ++i) {
    const MNEdge& e = *mesh.E(i);
    if (PolyEdgeMarked(mesh, e, conditions)) {
      AddSegment(mesh.V(e.v1)->p, mesh.V(e.v2)->p, lengthSum);
    }
  }
  FinishCollection(lengthSum);
}
