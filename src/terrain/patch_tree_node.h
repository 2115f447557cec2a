// A node of the plan quadtree over the patches of a surface.
#pragma once

#include <cstdint>
#include <memory>

#include "host/geometry.h"
#include "terrain/triangle_patch.h"

constexpr int kMaxPatchTreeDepth = 16;

// What one build may spend: every split costs its four children, one each, plus the lengths of
// their lists. Faces that all overlap one another go to every child at every level, so without
// a bound a damaged or hostile mesh of a few dozen faces grows the tree toward 4^16 nodes.
// Past the budget a node stays a leaf with its whole list. A query's answer is the last patch
// of its leaf's list that holds the point, and a leaf that keeps more patches in the same order
// answers the same, save in the thin band of the edge tolerance, where it may agree with more
// patches. So the budget bounds the tree's nodes and lists, and not what it answers.
// Terrain-like meshes spend a few dozen per face, a fan of thousands of faces about one vertex
// under 300; small meshes live off the base.
constexpr int64_t kPatchTreeBudgetPerFace = 512;
constexpr int64_t kPatchTreeBudgetBase = 65536;
int64_t PatchTreeBudget(int32_t faceCount);

struct PatchTreeNode {
  // All four set in an interior node, none in a leaf. Index: 1 for the high x half, plus 2
  // for the high y half.
  std::unique_ptr<PatchTreeNode> children[4];
  FBox2 box;
  Point2 centre;
  int32_t count = 0;  // length of the list; 0 in an interior node
  // A leaf's patches that overlap its box, in face order; null in an interior node.
  std::unique_ptr<TrianglePatch*[]> patches;
};

// Builds a node over the list, which it takes; it splits while count > depth and depth < 16,
// and while the budget left pays for the split (it is charged). Null when memory runs out
// (nothing of the subtree is left behind).
std::unique_ptr<PatchTreeNode> BuildPatchNode(const FBox2& box, int32_t count,
                                              std::unique_ptr<TrianglePatch*[]> list, int depth,
                                              int64_t& budget);
// Frees the node's list and its whole subtree, and leaves the pointer null.
void FreePatchNode(std::unique_ptr<PatchTreeNode>& node);
// Descends to p's leaf without testing any box; every patch of the leaf that holds p writes
// its height, so the last one decides. Allocates nothing.
void QueryPatchNode(const PatchTreeNode& node, const Point2& p, float& height);
