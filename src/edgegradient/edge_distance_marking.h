// The edge tests of the edge cache: which edges of a mesh the map's conditions mark.
#pragma once

#include <windows.h>

#include "edgegradient/edge_conditions.h"
#include "host/geometry.h"

class Mesh;
class MNMesh;

// The results of the five tests for one edge.
struct EdgeTestResults {
  bool selected = false;
  bool open = false;
  bool coplanar = false;
  bool smoothing = false;
  bool material = false;
};

// Whether any of the five tests is enabled.
bool AnyEdgeTestEnabled(const EdgeConditions& c);
// The enabled tests combined: And needs every one true, any other mode at least one.
bool CombineEdgeTests(const EdgeConditions& c, const EdgeTestResults& r);

// Faces at an angle below Angle (radians, strict). The dot product of two unit normals is
// clamped into [-1, 1], since it can round just above 1 for coplanar faces; a zero normal (a
// degenerate face) is never coplanar.
bool CoplanarTest(const Point3& n0, const Point3& n1, float angle);
// g: the two faces' smoothing bits ANDed.
bool SmoothRule(DWORD g, int mode);
bool MaterialRule(int m0, int m1, int mode, bool range, int matId1, int matId2);

// (P1 - P0) x (P2 - P0) of the face's corners.
Point3 MeshFaceNormal(const Mesh& mesh, DWORD face);
bool MeshSmoothTest(const Mesh& mesh, DWORD f0, DWORD f1, int mode);
bool MeshMaterialTest(const Mesh& mesh, DWORD f0, DWORD f1, int mode, bool range, int matId1,
                      int matId2);
bool PolySmoothTest(const MNMesh& mesh, int f0, int f1, int mode);
bool PolyMaterialTest(const MNMesh& mesh, int f0, int f1, int mode, bool range, int matId1,
                      int matId2);
