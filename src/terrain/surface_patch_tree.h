// The terrain object's smooth height lookup over its finished mesh: one cubic patch per face
// and a plan quadtree that finds the patches that may hold a point. Everything is in the mesh's
// own frame.
#pragma once

#include <cstdint>
#include <memory>

#include "host/geometry.h"
#include "terrain/patch_tree_node.h"
#include "terrain/triangle_patch.h"

class Mesh;

class SurfacePatchTree {
 public:
  SurfacePatchTree() = default;
  ~SurfacePatchTree();
  SurfacePatchTree(const SurfacePatchTree&) = delete;
  SurfacePatchTree& operator=(const SurfacePatchTree&) = delete;

  // Replaces the tree by one for the mesh. False when memory runs out: the tree is then
  // empty (every query leaves its height as it was), never half built; faceCount still
  // holds the mesh's face count.
  bool Build(const Mesh& mesh);
  // Frees the patches and every node; faceCount keeps its value.
  void Clear();
  // Writes the surface height at p when a patch holds it, else leaves height as it was.
  // Allocates nothing.
  void QueryHeight(const Point2& p, float& height) const;

  int32_t faceCount = 0;
  std::unique_ptr<TrianglePatch[]> patches;  // one per face, in face order; null when empty
  std::unique_ptr<PatchTreeNode> root;       // null when empty
};
