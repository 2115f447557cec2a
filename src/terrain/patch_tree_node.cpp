/*
 * Builds and queries a quadtree that narrows a plan position down to the few patches that may
 * cover it. BuildPatchNode makes a node and hands its list to SplitPatchNode, which sorts the
 * patches into four quarter boxes and recurses through BuildChildren. One budget is passed by
 * reference through the whole build, so subtrees built earlier leave less for later ones. List
 * order is kept at every level, because a query lets the last matching patch decide.
 */
#include "terrain/patch_tree_node.h"

#include <algorithm>
#include <new>
#include <utility>

namespace {

// Row i moves along y and column j along x. For a box from (0, 0) to (10, 20), half is (5, 10),
// and i = 1, j = 0 gives (0, 10) to (5, 20).
FBox2 ChildBox(const FBox2& box, const Point2& half, int i, int j) {
  const Point2 min(box.pmin.x + static_cast<float>(j) * half.x,
                   box.pmin.y + static_cast<float>(i) * half.y);
  return FBox2(min, min + half);
}

// Flags every listed patch against the four child boxes (child c's flags from c * count on) and
// counts each child's share.
void FlagChildren(const FBox2 (&boxes)[4], int32_t count, TrianglePatch* const* list, bool* flags,
                  int32_t (&flagged)[4]) {
  for (int c = 0; c < 4; ++c) {
    flagged[c] = 0;
    for (int32_t k = 0; k < count; ++k) {
      // A patch that straddles a dividing line is flagged for more than one child, so the four
      // shares can add up to more than count.
      flags[c * count + k] = list[k]->TriangleOverlapsBox(boxes[c]);
      flagged[c] += flags[c * count + k] ? 1 : 0;
    }
  }
}

// Four new nodes and their lists.
int64_t SplitCost(const int32_t (&flagged)[4]) {
  // Shares of 3, 2, 0 and 4 cost 4 + 9 = 13. The sum is 64-bit because four 32-bit counts could
  // overflow a 32-bit total.
  int64_t cost = 4;
  for (int32_t n : flagged) cost += n;
  return cost;
}

// The flagged patches, in list order; null when memory runs out.
std::unique_ptr<TrianglePatch* []> ChildList(int32_t count, TrianglePatch* const* list,
                                             const bool* flags, int32_t flagged) {
  // An empty share still yields a non-null, zero-length array, so null can only mean that memory
  // ran out.
  std::unique_ptr<TrianglePatch*[]> out(new (std::nothrow) TrianglePatch*[flagged]);
  if (!out) return nullptr;
  int32_t n = 0;
  for (int32_t k = 0; k < count; ++k)
    if (flags[k]) out[n++] = list[k];
  return out;
}

bool BuildChildren(PatchTreeNode& node, const FBox2 (&boxes)[4], int32_t count,
                   TrianglePatch* const* list, const bool* flags, const int32_t (&flagged)[4],
                   int depth, int64_t& budget) {
  for (int c = 0; c < 4; ++c) {
    std::unique_ptr<TrianglePatch*[]> childList =
        ChildList(count, list, flags + c * count, flagged[c]);
    if (!childList) return false;
    node.children[c] =
        BuildPatchNode(boxes[c], flagged[c], std::move(childList), depth + 1, budget);
    // Children built so far belong to the node and are freed with it when the caller gives up.
    if (!node.children[c]) return false;
  }
  return true;
}

// kUnpaid is not a failure: the node simply stays a leaf. kOutOfMemory abandons the whole build.
enum class Split { kDone, kUnpaid, kOutOfMemory };

// Child j + 2i for row i and column j. Splits only when the budget pays for all four children.
Split SplitPatchNode(PatchTreeNode& node, int32_t count, TrianglePatch* const* list, int depth,
                     int64_t& budget) {
  const Point2 half = (node.box.pmax - node.box.pmin) * 0.5f;
  FBox2 boxes[4];
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j) boxes[j + 2 * i] = ChildBox(node.box, half, i, j);

  std::unique_ptr<bool[]> flags(new (std::nothrow) bool[4 * static_cast<size_t>(count)]);
  if (!flags) return Split::kOutOfMemory;
  int32_t flagged[4];
  FlagChildren(boxes, count, list, flags.get(), flagged);
  const int64_t cost = SplitCost(flagged);
  // Tested before anything is charged, so a split that is too dear leaves the budget intact for
  // cheaper nodes elsewhere.
  if (cost > budget) return Split::kUnpaid;
  budget -= cost;
  if (!BuildChildren(node, boxes, count, list, flags.get(), flagged, depth, budget))
    return Split::kOutOfMemory;
  return Split::kDone;
}

}  // namespace

// For 1000 faces this is 512 * 1000 + 65536 = 577536. A negative count is treated as 0 and gets
// the base alone.
int64_t PatchTreeBudget(int32_t faceCount) {
  return kPatchTreeBudgetPerFace * std::max<int64_t>(faceCount, 0) + kPatchTreeBudgetBase;
}

std::unique_ptr<PatchTreeNode> BuildPatchNode(const FBox2& box, int32_t count,
                                              std::unique_ptr<TrianglePatch*[]> list, int depth,
                                              int64_t& budget) {
  std::unique_ptr<PatchTreeNode> node(new (std::nothrow) PatchTreeNode);
  if (!node) return nullptr;
  node->box = box;
  node->centre = (box.pmin + box.pmax) * 0.5f;

  // The deeper the node, the more patches it takes to justify a split: one at depth 0, six at
  // depth 5. An empty list fails the test at any depth.
  if (count > depth && depth < kMaxPatchTreeDepth) {
    const Split split = SplitPatchNode(*node, count, list.get(), depth, budget);
    if (split == Split::kOutOfMemory) return nullptr;
    if (split == Split::kDone)
      return node;  // an interior node keeps no list: the input is freed here
  }
  // An unpaid split only read the list, so the leaf can take it over whole.
  node->count = count;
  node->patches = std::move(list);
  return node;
}

void FreePatchNode(std::unique_ptr<PatchTreeNode>& node) {
  if (!node) return;
  for (std::unique_ptr<PatchTreeNode>& child : node->children) FreePatchNode(child);
  node->patches.reset();
  node.reset();
}

void QueryPatchNode(const PatchTreeNode& node, const Point2& p, float& height) {
  const PatchTreeNode* at = &node;
  // Testing one child is enough, since a finished node has all four or none.
  while (at->children[0]) {
    // A coordinate equal to the centre goes to the low half. With centre (5, 10), the point (7,
    // 10) gives 1 + 0, child 1. A point outside the root box still reaches a leaf, where the
    // patches themselves decide.
    const int index = (p.x > at->centre.x ? 1 : 0) + (p.y > at->centre.y ? 2 : 0);
    at = at->children[index].get();
  }
  for (int32_t k = 0; k < at->count; ++k) at->patches[k]->EvalTrianglePatch(p, height);
}
