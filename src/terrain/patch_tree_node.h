// A node of the plan quadtree over the patches of a surface.
#pragma once

#include <cstdint>
#include <memory>

#include "host/geometry.h"
#include "terrain/triangle_patch.h"

constexpr int kMaxPatchTreeDepth = 16;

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

// Builds a node over the list, which it takes; it splits while count > depth and depth < 16.
// Null when memory runs out (nothing of the subtree is left behind).
std::unique_ptr<PatchTreeNode> BuildPatchNode(const FBox2& box, int32_t count,
                                              std::unique_ptr<TrianglePatch*[]> list, int depth);
// Frees the node's list and its whole subtree, and leaves the pointer null.
void FreePatchNode(std::unique_ptr<PatchTreeNode>& node);
// Descends to p's leaf without testing any box; every patch of the leaf that holds p writes
// its height, so the last one decides. Allocates nothing.
void QueryPatchNode(const PatchTreeNode& node, const Point2& p, float& height);
