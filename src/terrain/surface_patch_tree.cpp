/*
 * Turns a triangle mesh into a smooth height function over the plan. Build sums face normals at
 * the vertices, fits one patch per face from its corners and those normals, and sorts the patches
 * into a quadtree that QueryHeight descends. The tree's lists point into the patch array, so the
 * two are replaced and freed together. The mesh is only read during Build, so the lookup must be
 * built again after the mesh changes.
 */
#include "terrain/surface_patch_tree.h"

#include <cmath>
#include <new>
#include <utility>

#include "host/mesh.h"
#include "numerics/numerics.h"

namespace {

// Sums of the unit face normals at each vertex, not normalised again. A face with no normal
// (a repeated vertex, or collinear corners) adds nothing.
std::unique_ptr<Point3[]> SumVertexNormals(const Mesh& mesh) {
  const int nv = mesh.getNumVerts();
  std::unique_ptr<Point3[]> normals(new (std::nothrow) Point3[nv]);
  if (!normals) return nullptr;
  for (int f = 0; f < mesh.getNumFaces(); ++f) {
    const Face& face = mesh.faces[f];
    const Point3& p0 = mesh.verts[face.v[0]];
    // The corner order sets the normal's direction. Each face is normalised first, so a large face
    // weighs no more at a vertex than a small one.
    const Point3 n = Normalize((mesh.verts[face.v[1]] - p0) ^ (mesh.verts[face.v[2]] - p0));
    // One non-finite normal would spoil the sums at all three corners, and with them every patch
    // that shares those vertices.
    if (n == Point3() || !Finite(n)) continue;
    for (DWORD v : face.v) normals[v] += n;
  }
  return normals;
}

std::unique_ptr<TrianglePatch[]> FitPatches(const Mesh& mesh, const Point3* normals) {
  std::unique_ptr<TrianglePatch[]> patches(new (std::nothrow) TrianglePatch[mesh.getNumFaces()]);
  if (!patches) return nullptr;
  for (int f = 0; f < mesh.getNumFaces(); ++f) {
    const DWORD* v = mesh.faces[f].v;
    patches[f].FitTrianglePatch(mesh.verts[v[0]], mesh.verts[v[1]], mesh.verts[v[2]], normals[v[0]],
                                normals[v[1]], normals[v[2]]);
  }
  return patches;
}

// Every vertex counts, whether a face uses it or not.
FBox2 RootBox(const Mesh& mesh) {
  // Starts inside out, so the first vertex sets both corners. Without vertices it stays that way.
  FBox2 box(Point2(1e30f, 1e30f), Point2(-1e30f, -1e30f));
  for (int i = 0; i < mesh.getNumVerts(); ++i) box += Point2(mesh.verts[i].x, mesh.verts[i].y);
  return box;
}

std::unique_ptr<TrianglePatch* []> RootList(TrianglePatch* patches, int32_t count) {
  std::unique_ptr<TrianglePatch*[]> list(new (std::nothrow) TrianglePatch*[count]);
  if (!list) return nullptr;
  for (int32_t f = 0; f < count; ++f) list[f] = &patches[f];
  return list;
}

}  // namespace

SurfacePatchTree::~SurfacePatchTree() {
  Clear();
}

bool SurfacePatchTree::Build(const Mesh& mesh) {
  // The old tree goes first, so a failure further down leaves the lookup empty and not out of step
  // with the new mesh.
  if (root) Clear();
  faceCount = mesh.getNumFaces();

  std::unique_ptr<Point3[]> normals = SumVertexNormals(mesh);
  if (!normals) return false;
  std::unique_ptr<TrianglePatch[]> fitted = FitPatches(mesh, normals.get());
  normals.reset();
  if (!fitted) return false;

  const FBox2 box = RootBox(mesh);
  std::unique_ptr<TrianglePatch*[]> list = RootList(fitted.get(), faceCount);
  if (!list) return false;
  int64_t budget = PatchTreeBudget(faceCount);
  std::unique_ptr<PatchTreeNode> top = BuildPatchNode(box, faceCount, std::move(list), 0, budget);
  if (!top) return false;

  // Moving the array's owner does not move the patches, so the pointers in the tree's lists stay
  // valid.
  patches = std::move(fitted);
  root = std::move(top);
  return true;
}

void SurfacePatchTree::Clear() {
  FreePatchNode(root);
  patches.reset();
}

void SurfacePatchTree::QueryHeight(const Point2& p, float& height) const {
  if (!patches || !root) return;
  QueryPatchNode(*root, p, height);
}
