#include "terrain/patch_tree_node.h"

#include <new>
#include <utility>

namespace {

FBox2 ChildBox(const FBox2& box, const Point2& half, int i, int j)
{
    const Point2 min(box.pmin.x + static_cast<float>(j) * half.x,
                     box.pmin.y + static_cast<float>(i) * half.y);
    return FBox2(min, min + half);
}

// The listed patches that overlap the child box, in list order; null when memory runs out.
std::unique_ptr<TrianglePatch*[]> ChildList(const FBox2& childBox, int32_t count,
                                            TrianglePatch* const* list, bool* flags,
                                            int32_t& flagged)
{
    flagged = 0;
    for (int32_t k = 0; k < count; ++k) {
        flags[k] = list[k]->TriangleOverlapsBox(childBox);
        flagged += flags[k] ? 1 : 0;
    }
    std::unique_ptr<TrianglePatch*[]> out(new (std::nothrow) TrianglePatch*[flagged]);
    if (!out)
        return nullptr;
    int32_t n = 0;
    for (int32_t k = 0; k < count; ++k)
        if (flags[k])
            out[n++] = list[k];
    return out;
}

bool SplitPatchNode(PatchTreeNode& node, int32_t count, TrianglePatch* const* list, int depth)
{
    const Point2 half = (node.box.pmax - node.box.pmin) * 0.5f;
    std::unique_ptr<bool[]> flags(new (std::nothrow) bool[count]);
    if (!flags)
        return false;
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 2; ++j) {
            const FBox2 childBox = ChildBox(node.box, half, i, j);
            int32_t flagged = 0;
            std::unique_ptr<TrianglePatch*[]> childList =
                ChildList(childBox, count, list, flags.get(), flagged);
            if (!childList)
                return false;
            node.children[j + 2 * i] =
                BuildPatchNode(childBox, flagged, std::move(childList), depth + 1);
            if (!node.children[j + 2 * i])
                return false;
        }
    }
    return true;
}

}  // namespace

std::unique_ptr<PatchTreeNode> BuildPatchNode(const FBox2& box, int32_t count,
                                              std::unique_ptr<TrianglePatch*[]> list, int depth)
{
    std::unique_ptr<PatchTreeNode> node(new (std::nothrow) PatchTreeNode);
    if (!node)
        return nullptr;
    node->box = box;
    node->centre = (box.pmin + box.pmax) * 0.5f;

    if (count > depth && depth < kMaxPatchTreeDepth) {
        if (!SplitPatchNode(*node, count, list.get(), depth))
            return nullptr;
        return node;  // an interior node keeps no list: the input is freed here
    }
    node->count = count;
    node->patches = std::move(list);
    return node;
}

void FreePatchNode(std::unique_ptr<PatchTreeNode>& node)
{
    if (!node)
        return;
    for (std::unique_ptr<PatchTreeNode>& child : node->children)
        FreePatchNode(child);
    node->patches.reset();
    node.reset();
}

void QueryPatchNode(const PatchTreeNode& node, const Point2& p, float& height)
{
    const PatchTreeNode* at = &node;
    while (at->children[0]) {
        const int index = (p.x > at->centre.x ? 1 : 0) + (p.y > at->centre.y ? 2 : 0);
        at = at->children[index].get();
    }
    for (int32_t k = 0; k < at->count; ++k)
        at->patches[k]->EvalTrianglePatch(p, height);
}
