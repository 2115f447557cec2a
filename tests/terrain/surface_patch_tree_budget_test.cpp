// Meshes whose faces all overlap one another, as a damaged or hostile scene file may hold: the
// tree stays within its budget and still answers as a pass over every patch does.
#include "terrain/surface_patch_tree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "host/mesh.h"
#include "terrain/patch_tree_node.h"

namespace {

constexpr float kUnset = -777.0f;
constexpr int kFaces = 40;

struct TreeSize {
  int64_t nodes = 0;
  int64_t entries = 0;  // listed patches over all leaves
  int deepest = 0;
};

void Measure(const PatchTreeNode& node, int depth, TreeSize& size) {
  ++size.nodes;
  size.deepest = std::max(size.deepest, depth);
  if (!node.children[0]) {
    size.entries += node.count;
    return;
  }
  for (const auto& child : node.children) Measure(*child, depth + 1, size);
}

// Three vertices, every face on all three of them.
Mesh IdenticalFaces() {
  Mesh mesh;
  mesh.setNumVerts(3);
  mesh.setVert(0, Point3(0, 0, 0));
  mesh.setVert(1, Point3(10, 0, 1));
  mesh.setVert(2, Point3(0, 10, 2));
  mesh.setNumFaces(kFaces);
  for (int f = 0; f < kFaces; ++f) mesh.faces[f].setVerts(0, 1, 2);
  return mesh;
}

// Large triangles about one centre, each turned a little further, so each misses a different
// sliver of the others while all of them cover the middle.
Mesh TurnedLargeFaces() {
  Mesh mesh;
  mesh.setNumVerts(3 * kFaces);
  mesh.setNumFaces(kFaces);
  for (int f = 0; f < kFaces; ++f) {
    for (int c = 0; c < 3; ++c) {
      const float a = 0.05f * static_cast<float>(f) + 2.0943951f * static_cast<float>(c);
      mesh.setVert(3 * f + c, Point3(5.0f + 5.0f * std::cos(a), 5.0f + 5.0f * std::sin(a),
                                     0.1f * static_cast<float>(f + c)));
    }
    mesh.faces[f].setVerts(3 * f, 3 * f + 1, 3 * f + 2);
  }
  return mesh;
}

float BruteForce(const SurfacePatchTree& tree, const Point2& p) {
  float h = kUnset;
  for (int32_t f = 0; f < tree.faceCount; ++f) tree.patches[f].EvalTrianglePatch(p, h);
  return h;
}

struct OverlapCase {
  const char* name;
  Mesh (*make)();
};

class OverlappingFacesTest : public testing::TestWithParam<OverlapCase> {};

TEST_P(OverlappingFacesTest, TreeStaysWithinItsBudgetAndAnswersAsEveryPatchDoes) {
  const Mesh mesh = GetParam().make();
  SurfacePatchTree tree;
  ASSERT_TRUE(tree.Build(mesh));
  ASSERT_TRUE(tree.root);

  TreeSize size;
  Measure(*tree.root, 0, size);
  EXPECT_TRUE(tree.root->children[0]) << "the root still splits";
  EXPECT_LE(size.deepest, kMaxPatchTreeDepth);
  EXPECT_LE(size.nodes, PatchTreeBudget(kFaces) + 1);
  EXPECT_LE(size.entries, PatchTreeBudget(kFaces) + kFaces);

  int answered = 0;
  for (int i = 0; i <= 140; ++i) {
    for (int j = 0; j <= 140; ++j) {
      const Point2 p(-2.0f + 0.1f * static_cast<float>(i), -2.0f + 0.1f * static_cast<float>(j));
      float h = kUnset;
      tree.QueryHeight(p, h);
      const float brute = BruteForce(tree, p);
      ASSERT_EQ(h == kUnset, brute == kUnset) << p.x << ", " << p.y;
      if (brute != kUnset) {
        ++answered;
        EXPECT_NEAR(h, brute, 1e-4f * (1.0f + std::fabs(brute))) << p.x << ", " << p.y;
      }
    }
  }
  EXPECT_GT(answered, 4000);
}

INSTANTIATE_TEST_SUITE_P(HostileMeshes, OverlappingFacesTest,
                         testing::Values(OverlapCase{"IdenticalFaces", IdenticalFaces},
                                         OverlapCase{"TurnedLargeFaces", TurnedLargeFaces}),
                         [](const testing::TestParamInfo<OverlapCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
