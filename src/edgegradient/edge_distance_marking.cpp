/*
 * Decides whether one edge satisfies the map's conditions. The mesh and polygon variants fetch
 * smoothing groups or material numbers from their own face types and pass them to shared rules, so
 * both kinds of mesh are judged alike. The collecting code fills an EdgeTestResults from these
 * tests and has CombineEdgeTests reduce it to one answer. Nothing here keeps state.
 */
#include "edgegradient/edge_distance_marking.h"

#include <algorithm>
#include <cmath>

#include "host/mesh.h"
#include "host/mnmesh.h"

bool AnyEdgeTestEnabled(const EdgeConditions& c) {
  return c.selectionOnly != 0 || c.complanar != 0 || c.smooth != 0 || c.openEdges != 0 ||
         c.matId != 0;
}

// The loop leaves early on the first enabled test that settles the answer: a false one under And,
// a true one otherwise. Reaching the end means that all held under And, or none did otherwise, so
// the mode itself is the result. With nothing enabled that would be true only for And, hence the
// callers ask AnyEdgeTestEnabled first.
bool CombineEdgeTests(const EdgeConditions& c, const EdgeTestResults& r) {
  const bool enabled[5] = {c.selectionOnly != 0, c.openEdges != 0, c.complanar != 0, c.smooth != 0,
                           c.matId != 0};
  // Must list the tests in the same order as enabled, since the loop pairs them by index.
  const bool result[5] = {r.selected, r.open, r.coplanar, r.smoothing, r.material};
  const bool all = c.conditions == CONDITIONS_AND;
  for (int i = 0; i < 5; ++i) {
    if (!enabled[i]) continue;
    if (all && !result[i]) return false;
    if (!all && result[i]) return true;
  }
  return all;
}

bool CoplanarTest(const Point3& n0, const Point3& n1, float angle) {
  if (n0 == Point3() || n1 == Point3()) return false;
  float dot = n0 % n1;
  // An infinite dot product must not be clamped to 1 and pass as coplanar; left alone, acos turns
  // it into NaN and the comparison fails.
  if (std::isfinite(dot)) dot = std::clamp(dot, -1.0f, 1.0f);
  const float between = std::acos(dot);
  return between < angle;  // false for a NaN angle
}

// Groups 3 and 6 share bit 2, so g is 2 and Equals holds. Two faces without any group give 0,
// which counts as Difference.
bool SmoothRule(DWORD g, int mode) {
  switch (mode) {
    case EQUALITY_EQUALS:
      return g != 0;
    case EQUALITY_DIFFERENCE:
      return g == 0;
    default:
      return false;
  }
}

bool MaterialRule(int m0, int m1, int mode, bool range, int matId1, int matId2) {
  if (!range) {
    switch (mode) {
      case EQUALITY_EQUALS:
        return m0 == m1;
      case EQUALITY_DIFFERENCE:
        return m0 != m1;
      default:
        return false;
    }
  }
  switch (mode) {
    case EQUALITY_EQUALS:
      // The order of the two faces does not matter: with ids 1 and 2, faces (1,2) and (2,1) both
      // match.
      return (m0 == matId1 && m1 == matId2) || (m0 == matId2 && m1 == matId1);
    case EQUALITY_DIFFERENCE:
      return (m0 != matId1 && m1 != matId2) || (m0 != matId2 && m1 != matId1);
    default:
      return false;
  }
}

// The length is left unscaled and the direction follows the corner order; collinear corners give a
// zero vector.
Point3 MeshFaceNormal(const Mesh& mesh, DWORD face) {
  const Face& f = mesh.faces[face];
  const Point3& p0 = mesh.verts[f.v[0]];
  return (mesh.verts[f.v[1]] - p0) ^ (mesh.verts[f.v[2]] - p0);
}

bool MeshSmoothTest(const Mesh& mesh, DWORD f0, DWORD f1, int mode) {
  return SmoothRule(mesh.faces[f0].smGroup & mesh.faces[f1].smGroup, mode);
}

bool MeshMaterialTest(const Mesh& mesh, DWORD f0, DWORD f1, int mode, bool range, int matId1,
                      int matId2) {
  return MaterialRule(mesh.getFaceMtlIndex(static_cast<int>(f0)),
                      mesh.getFaceMtlIndex(static_cast<int>(f1)), mode, range, matId1, matId2);
}

bool PolySmoothTest(const MNMesh& mesh, int f0, int f1, int mode) {
  return SmoothRule(mesh.F(f0)->smGroup & mesh.F(f1)->smGroup, mode);
}

bool PolyMaterialTest(const MNMesh& mesh, int f0, int f1, int mode, bool range, int matId1,
                      int matId2) {
  return MaterialRule(mesh.F(f0)->material, mesh.F(f1)->material, mode, range, matId1, matId2);
}
