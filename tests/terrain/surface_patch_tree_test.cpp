/*
 * Builds patch trees over small meshes and compares the heights they return with known surfaces,
 * with single patches and with a scan of the patches in face order. Typically a mesh goes to
 * Build, then Query seeds a height with a sentinel and lets QueryHeight overwrite it, so a point
 * that no face holds shows as the sentinel. Where faces overlap or share an edge, the highest face
 * index decides, and the tree has to reproduce that from its leaves. The structural tests read the
 * nodes themselves to check how the plan box is quartered and when splitting stops.
 */
#include "terrain/surface_patch_tree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <utility>
#include <vector>

#include "host/mesh.h"
#include "support/scene_builder.h"
#include "terrain/patch_tree_node.h"

namespace {

// Compared with ==, so it has to be a value that no test surface comes near; the heights used here
// stay within a few tens of zero.
constexpr float kUnset = -777.0f;

// Indices into the vertex list. Their order sets the winding, and with it the sign of the face
// normal.
struct Tri {
  int a, b, c;
};

Mesh MakeMesh(const std::vector<Point3>& verts, const std::vector<Tri>& faces) {
  Mesh mesh;
  mesh.setNumVerts(static_cast<int>(verts.size()));
  for (size_t i = 0; i < verts.size(); ++i) mesh.setVert(static_cast<int>(i), verts[i]);
  mesh.setNumFaces(static_cast<int>(faces.size()));
  for (size_t f = 0; f < faces.size(); ++f)
    mesh.faces[f].setVerts(faces[f].a, faces[f].b, faces[f].c);
  return mesh;
}

using scene::JitteredGrid;

// The waves stay within 20 of zero and the slope terms add a few units, so no height can be
// mistaken for kUnset.
float Hills(float x, float y) {
  return 20.0f * std::sin(x * 0.031f) * std::cos(y * 0.047f) + 0.05f * x - 0.02f * y;
}

float Query(const SurfacePatchTree& tree, const Point2& p) {
  float h = kUnset;
  tree.QueryHeight(p, h);
  return h;
}

// Every patch in face order; the last one holding p decides.
float BruteForce(const SurfacePatchTree& tree, const Point2& p) {
  // One height is passed through all the patches. A patch that does not hold p leaves it alone and
  // one that does overwrites it, which is what makes the last holder win. It reads patches up to
  // faceCount, so it needs a tree that is built and not cleared.
  float h = kUnset;
  for (int32_t f = 0; f < tree.faceCount; ++f) tree.patches[f].EvalTrianglePatch(p, h);
  return h;
}

struct LeafInfo {
  const PatchTreeNode* node;
  int depth;
};

void CollectLeaves(const PatchTreeNode& node, int depth, std::vector<LeafInfo>& out) {
  // The first child alone tells a leaf from an interior node, so an empty leaf is collected too.
  // The loop below then checks that the other three children exist.
  if (!node.children[0]) {
    out.push_back({&node, depth});
    return;
  }
  for (const auto& child : node.children) {
    EXPECT_TRUE(child) << "an interior node has all four children";
    if (child) CollectLeaves(*child, depth + 1, out);
  }
  EXPECT_FALSE(node.patches) << "an interior node keeps no list";
}

std::vector<LeafInfo> Leaves(const SurfacePatchTree& tree) {
  std::vector<LeafInfo> out;
  if (tree.root) CollectLeaves(*tree.root, 0, out);
  return out;
}

Point2 Plan(const Point3& p) {
  return Point2(p.x, p.y);
}

// ------------------------------------------------------------------------------------------

TEST(SurfacePatchTreeTest, UnansweredWhenEmptyClearedOrOutside) {
  // 5 x 5 vertices make 4 x 4 cells of two faces each, hence 32 faces, covering [0, 40] in x and
  // y.
  const Mesh mesh =
      JitteredGrid(5, 10.0f, Point2(0, 0), 0.0f, 1, [](float, float) { return 3.0f; });
  SurfacePatchTree tree;
  EXPECT_EQ(Query(tree, Point2(15, 15)), kUnset);

  ASSERT_TRUE(tree.Build(mesh));
  EXPECT_EQ(tree.faceCount, 32);
  EXPECT_NE(Query(tree, Point2(15, 15)), kUnset);
  const Point2 outside[] = {Point2(-1, 15),    Point2(41, 15),     Point2(15, -0.5f),
                            Point2(15, 40.5f), Point2(-500, -500), Point2(1e6f, 3)};
  for (const Point2& p : outside) EXPECT_EQ(Query(tree, p), kUnset) << p.x << ", " << p.y;

  tree.Clear();
  EXPECT_FALSE(tree.root);
  EXPECT_FALSE(tree.patches);
  // Clear drops the nodes and patches but keeps the count, so after it faceCount must not be used
  // to index patches.
  EXPECT_EQ(tree.faceCount, 32);
  EXPECT_EQ(Query(tree, Point2(15, 15)), kUnset);
}

TEST(SurfacePatchTreeTest, VertexGivesItsHeight) {
  const Mesh mesh = JitteredGrid(9, 5.0f, Point2(-20, 7), 0.3f, 2, Hills);
  SurfacePatchTree tree;
  ASSERT_TRUE(tree.Build(mesh));
  // A vertex is a corner of several patches, and whichever of them decides has to return the
  // corner's own height.
  for (const Point3& v : mesh.verts)
    EXPECT_NEAR(Query(tree, Plan(v)), v.z, 1e-4f) << v.x << ", " << v.y;
}

TEST(SurfacePatchTreeTest, FlatMeshGivesItsHeightEverywhereInside) {
  const Mesh mesh =
      JitteredGrid(7, 3.0f, Point2(100, 50), 0.3f, 3, [](float, float) { return 42.5f; });
  SurfacePatchTree tree;
  ASSERT_TRUE(tree.Build(mesh));
  std::mt19937 rng(4);
  // 7 vertices at spacing 3 span 18 units. A point left unanswered would compare as -777 and fail,
  // so the grid has to fill the whole square up to its border in spite of the jitter.
  std::uniform_real_distribution<float> at(0.0f, 18.0f);
  for (int i = 0; i < 2000; ++i) {
    const Point2 p(100 + at(rng), 50 + at(rng));
    // 42.5e-6 is about eleven float steps at this height, which leaves room for the rounding of
    // the patch evaluation and little else.
    EXPECT_NEAR(Query(tree, p), 42.5f, 42.5f * 1e-6f) << p.x << ", " << p.y;
  }
}

TEST(SurfacePatchTreeTest, TiltedPlaneIsReproduced) {
  auto plane = [](float x, float y) { return 0.4f * x - 0.7f * y + 5.0f; };
  const Mesh mesh = JitteredGrid(7, 3.0f, Point2(0, 0), 0.3f, 5, plane);
  SurfacePatchTree tree;
  ASSERT_TRUE(tree.Build(mesh));
  std::mt19937 rng(6);
  std::uniform_real_distribution<float> at(0.0f, 18.0f);
  for (int i = 0; i < 2000; ++i) {
    const Point2 p(at(rng), at(rng));
    // The tolerance is absolute because the plane crosses zero inside the square, for instance
    // near (0, 7.14), where a relative one would shrink to nothing.
    EXPECT_NEAR(Query(tree, p), plane(p.x, p.y), 2e-4f) << p.x << ", " << p.y;
  }
}

TEST(SurfacePatchTreeTest, SharedEdgeAgreesAndHigherFaceDecides) {
  // A bent square: the two faces meet along the diagonal (0, 0)-(2, 2) with different slopes.
  const Mesh mesh =
      MakeMesh({Point3(0, 0, 0), Point3(2, 0, 1.5f), Point3(2, 2, 1), Point3(0, 2, -0.5f)},
               {{0, 1, 2}, {0, 2, 3}});
  SurfacePatchTree tree;
  ASSERT_TRUE(tree.Build(mesh));
  // These values are exact in binary and x equals y, so p lies on the diagonal itself and both
  // patches must accept it as a border point.
  for (float t : {0.25f, 0.5f, 0.75f, 1.0f, 1.25f, 1.5f}) {
    const Point2 p(t, t);
    float low = kUnset, high = kUnset;
    tree.patches[0].EvalTrianglePatch(p, low);
    tree.patches[1].EvalTrianglePatch(p, high);
    ASSERT_NE(low, kUnset);
    ASSERT_NE(high, kUnset);
    EXPECT_NEAR(low, high, 1e-5f) << t;
    // Exact equality, unlike the comparison above: the answer has to be the number face 1
    // computes, not merely one close to it.
    EXPECT_EQ(Query(tree, p), high) << t;
  }
}

TEST(SurfacePatchTreeTest, VertexNormalsAreSumsOfUnitFaceNormals) {
  // A small steep face and a large gentle one: area weighting or a second normalisation
  // would tilt the shared corners' tangent planes differently.
  const std::vector<Point3> verts{Point3(0, 0, 0), Point3(10, 0, 1), Point3(0, 10, 2),
                                  Point3(-1, -1, 5)};
  const Mesh mesh = MakeMesh(verts, {{0, 1, 2}, {0, 3, 1}});
  SurfacePatchTree tree;
  ASSERT_TRUE(tree.Build(mesh));

  // The raw cross products are (-10, -20, 100) and (-1, 51, 10), about 102 and 52 long. Without
  // Normalize the first face would pull about twice as hard on the shared corners.
  const Point3 n0 = Normalize((verts[1] - verts[0]) ^ (verts[2] - verts[0]));
  const Point3 n1 = Normalize((verts[3] - verts[0]) ^ (verts[1] - verts[0]));
  TrianglePatch expected;
  // Vertices 0 and 1 belong to both faces and take the sum; vertex 2 belongs to face 0 only. The
  // coefficients are compared exactly, so the corners must also be passed in the face's own order.
  expected.FitTrianglePatch(verts[0], verts[1], verts[2], n0 + n1, n0 + n1, n0);
  for (int k = 0; k < 10; ++k) EXPECT_EQ(tree.patches[0].coeffs[k], expected.coeffs[k]) << "k" << k;
}

TEST(SurfacePatchTreeTest, LastOfOverlappingFacesDecides) {
  const Mesh mesh = MakeMesh({Point3(0, 0, 1), Point3(4, 0, 1), Point3(0, 4, 1), Point3(0, 0, 2),
                              Point3(4, 0, 2), Point3(0, 4, 2)},
                             {{0, 1, 2}, {3, 4, 5}});
  SurfacePatchTree tree;
  ASSERT_TRUE(tree.Build(mesh));
  // For these points x + y is 1, 3 and 3.5, below 4, so they lie inside both triangles, where face
  // 0 alone would answer 1.
  for (const Point2& p : {Point2(0.5f, 0.5f), Point2(1, 2), Point2(3, 0.5f)})
    EXPECT_EQ(Query(tree, p), 2.0f) << p.x << ", " << p.y;
}

TEST(SurfacePatchTreeTest, OneFaceSplitsOnceIntoFourLeaves) {
  // Unused corner vertices still widen the root box to [0, 2] x [0, 2]; the face lies in the
  // high x, low y quarter only.
  const Mesh mesh = MakeMesh({Point3(0, 0, 0), Point3(2, 2, 0), Point3(1.1f, 0.1f, 0),
                              Point3(1.9f, 0.1f, 0), Point3(1.9f, 0.9f, 0)},
                             {{2, 3, 4}});
  SurfacePatchTree tree;
  ASSERT_TRUE(tree.Build(mesh));
  ASSERT_TRUE(tree.root);
  EXPECT_EQ(tree.root->box, FBox2(Point2(0, 0), Point2(2, 2)));
  EXPECT_EQ(tree.root->centre, Point2(1, 1));

  const std::vector<LeafInfo> leaves = Leaves(tree);
  ASSERT_EQ(leaves.size(), 4u);
  // Child index bits: 1 means the high x half, 2 the high y half. Child 1 is therefore high x and
  // low y, and child 3 is high in both.
  const FBox2 boxes[4] = {FBox2(Point2(0, 0), Point2(1, 1)), FBox2(Point2(1, 0), Point2(2, 1)),
                          FBox2(Point2(0, 1), Point2(1, 2)), FBox2(Point2(1, 1), Point2(2, 2))};
  for (int c = 0; c < 4; ++c) {
    const PatchTreeNode& child = *tree.root->children[c];
    EXPECT_EQ(child.box, boxes[c]) << c;
    EXPECT_FALSE(child.children[0]) << c;
    // The root holds one face at depth 0, above its limit of 0, so it splits. Child 1 holds one at
    // depth 1, which is within the limit, and stays a leaf. Empty quarters exist as nodes with a
    // count of 0.
    EXPECT_EQ(child.count, c == 1 ? 1 : 0) << c;
  }
  // Leaves point into the tree's own patch array instead of holding copies, so the array must live
  // as long as the nodes.
  EXPECT_EQ(tree.root->children[1]->patches[0], &tree.patches[0]);
  EXPECT_EQ(Query(tree, Point2(1.8f, 0.2f)), 0.0f);
}

TEST(SurfacePatchTreeTest, FanAboutOneVertexSplitsToDepthSixteenAndNoDeeper) {
  const Point3 hub(0.3f, 0.7f, 1.0f);
  std::vector<Point3> verts{hub};
  std::vector<Tri> faces;
  const int spokes = 40;
  for (int i = 0; i < spokes; ++i) {
    const float a = 6.2831853f * i / spokes;
    verts.emplace_back(hub.x + 5 * std::cos(a), hub.y + 5 * std::sin(a), 0.0f);
    // The modulo closes the ring: for i = 39 the third index is 1 + 40 % 40 = 1, the first rim
    // vertex again.
    faces.push_back({0, 1 + i, 1 + (i + 1) % spokes});
  }
  const Mesh mesh = MakeMesh(verts, faces);
  SurfacePatchTree tree;
  ASSERT_TRUE(tree.Build(mesh));

  int deepest = 0, mostAtLimit = 0;
  for (const LeafInfo& leaf : Leaves(tree)) {
    EXPECT_LE(leaf.depth, 16);
    if (leaf.depth < 16) {
      // The number of faces a leaf may hold equals its depth: none at depth 0, one at depth 1, up
      // to 15 at depth 15.
      EXPECT_LE(leaf.node->count, leaf.depth) << "a leaf above the limit would have split";
    } else {
      mostAtLimit = std::max(mostAtLimit, leaf.node->count);
    }
    deepest = std::max(deepest, leaf.depth);
  }
  EXPECT_EQ(deepest, 16);
  // All 40 faces meet at the hub, so halving the box never thins out a leaf that touches it.
  // Without the cap at 16 the splitting there would have no end.
  EXPECT_GT(mostAtLimit, 16) << "only the depth limit stops the leaves at the hub";
  EXPECT_NEAR(Query(tree, Plan(hub)), 1.0f, 1e-5f);
}

TEST(SurfacePatchTreeTest, BuildAgainReplacesTheTree) {
  SurfacePatchTree tree;
  ASSERT_TRUE(
      tree.Build(JitteredGrid(5, 10.0f, Point2(0, 0), 0.0f, 7, [](float, float) { return 1.0f; })));
  // Both meshes are temporaries that die with their Build statement, so the queries below work
  // only if the tree keeps what it needs itself.
  ASSERT_TRUE(tree.Build(
      JitteredGrid(3, 5.0f, Point2(100, 0), 0.0f, 8, [](float, float) { return 9.0f; })));
  // 3 x 3 vertices give 2 x 2 cells, hence 8 faces over [100, 110] x [0, 10]. (15, 15) was covered
  // by the first mesh only.
  EXPECT_EQ(tree.faceCount, 8);
  EXPECT_EQ(Query(tree, Point2(15, 15)), kUnset);
  EXPECT_NEAR(Query(tree, Point2(104, 6)), 9.0f, 1e-5f);
}

// Hand-made nodes, so that which leaf a point reaches shows in the answer.
TEST(PatchTreeNodeQueryTest, CentreLinesGoLowAndTheRootBoxIsNotTested) {
  // Four flat patches at heights 10 to 13, each wide enough to hold all the probes, so the height
  // names the leaf that was reached. They are declared before root because the leaves keep plain
  // pointers to them.
  TrianglePatch wide[4];
  for (int c = 0; c < 4; ++c) {
    const float z = 10.0f + c;
    const Point3 up(0, 0, 1);
    wide[c].FitTrianglePatch(Point3(-1000, -1000, z), Point3(3000, -1000, z),
                             Point3(-1000, 3000, z), up, up, up);
  }
  PatchTreeNode root;
  // Only the box is set. The cases below split at the origin, so they rely on a new node's centre
  // being (0, 0).
  root.box = FBox2(Point2(-1, -1), Point2(1, 1));
  for (int c = 0; c < 4; ++c) {
    root.children[c] = std::make_unique<PatchTreeNode>();
    root.children[c]->count = 1;
    root.children[c]->patches = std::make_unique<TrianglePatch*[]>(1);
    root.children[c]->patches[0] = &wide[c];
  }
  struct Case {
    Point2 p;
    float height;
  };
  // A coordinate equal to the centre counts as low: (0.5, 0) is high in x only and reaches child
  // 1, height 11. (50, 50) lies far outside the root box but still descends by the centre
  // comparison to child 3, height 13.
  const Case cases[] = {
      {Point2(0, 0), 10},       {Point2(0.5f, 0), 11},      {Point2(0, 0.5f), 12},
      {Point2(0.5f, 0.5f), 13}, {Point2(-0.5f, -0.5f), 10}, {Point2(50, 50), 13},
      {Point2(50, -50), 11},
  };
  for (const Case& c : cases) {
    float h = kUnset;
    QueryPatchNode(root, c.p, h);
    EXPECT_NEAR(h, c.height, 1e-3f) << c.p.x << ", " << c.p.y;
  }
}

// Degenerate faces as a loaded mesh may hold them among good ones.
class DegenerateFacesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    good = JitteredGrid(6, 4.0f, Point2(0, 0), 0.25f, 9, Hills);
    withBad = good;
    const int n = withBad.getNumVerts();
    // A vertical face hanging off the border, and a face that repeats a vertex.
    withBad.setNumVerts(n + 1, TRUE);
    withBad.setVert(n, Point3(20, 0, 30));
    const int nf = withBad.getNumFaces();
    // TRUE asks for the existing faces to be kept, since only the two new slots are filled below.
    withBad.setNumFaces(nf + 2, TRUE);
    withBad.faces[nf].setVerts(4, 5, n);
    withBad.faces[nf + 1].setVerts(7, 8, 8);
    // Without the vertical face: only the repeated-vertex face added.
    withRepeat = good;
    withRepeat.setNumFaces(nf + 1, TRUE);
    withRepeat.faces[nf].setVerts(7, 8, 8);
  }
  Mesh good, withBad, withRepeat;
};

TEST_F(DegenerateFacesTest, RepeatedVertexFaceChangesNoOtherAnswer) {
  SurfacePatchTree plain, repeated;
  ASSERT_TRUE(plain.Build(good));
  ASSERT_TRUE(repeated.Build(withRepeat));
  const int nf = good.getNumFaces();
  for (int f = 0; f < nf; ++f) {
    const DWORD* v = good.faces[f].v;
    const Point3 c3 = (good.verts[v[0]] + good.verts[v[1]] + good.verts[v[2]]) / 3.0f;
    for (float s : {0.0f, 0.5f, 0.9f}) {
      // From the centroid toward each corner, staying inside the face.
      for (int k = 0; k < 3; ++k) {
        const Point3 q = c3 + (good.verts[v[k]] - c3) * s;
        const Point2 p = Plan(q);
        // Exact equality: the extra face has no area, so it must add nothing to the normal sums at
        // vertices 7 and 8, and must not claim a point although its index is the highest.
        EXPECT_EQ(Query(repeated, p), Query(plain, p)) << "face " << f;
        // At s = 0 the three corners all lead to the centroid, so one query is enough.
        if (s == 0.0f) break;
      }
    }
  }
}

TEST_F(DegenerateFacesTest, NoAnswerIsEverNonFinite) {
  SurfacePatchTree tree;
  ASSERT_TRUE(tree.Build(withBad));
  int answered = 0;
  for (float y = -2.0f; y <= 22.0f; y += 0.25f) {
    for (float x = -2.0f; x <= 22.0f; x += 0.25f) {
      const float h = Query(tree, Point2(x, y));
      EXPECT_TRUE(std::isfinite(h)) << x << ", " << y;
      answered += h != kUnset ? 1 : 0;
    }
  }
  // Stops the test from passing with nothing answered, since the sentinel is finite too. 81 x 81 =
  // 6561 samples fall on the 20 x 20 square, just above the 6400 required.
  EXPECT_GT(answered, 80 * 80);
}

TEST(SurfacePatchTreeFoldTest, CancellingNormalsGiveFiniteCornerHeights) {
  // The second face is wound the other way: the normal sums of the shared vertices cancel.
  const Mesh mesh = MakeMesh({Point3(0, 0, 2), Point3(4, 0, 2), Point3(4, 4, 2), Point3(0, 4, 2)},
                             {{0, 1, 2}, {0, 3, 2}});
  SurfacePatchTree tree;
  ASSERT_TRUE(tree.Build(mesh));
  // One point in each face and two on the shared diagonal. The two unit normals are (0, 0, 1) and
  // (0, 0, -1), so the corners of that diagonal get a zero sum, and dividing by its z would spoil
  // the heights.
  for (const Point2& p : {Point2(1, 0.5f), Point2(0.5f, 1), Point2(2, 2), Point2(3.9f, 3.9f)})
    EXPECT_NEAR(Query(tree, p), 2.0f, 1e-5f) << p.x << ", " << p.y;
}

// Interior edges of the mesh, each with its two faces.
std::map<std::pair<DWORD, DWORD>, std::vector<int>> EdgeFaces(const Mesh& mesh) {
  std::map<std::pair<DWORD, DWORD>, std::vector<int>> edges;
  for (int f = 0; f < mesh.getNumFaces(); ++f) {
    for (int e = 0; e < 3; ++e) {
      DWORD a = mesh.faces[f].v[e], b = mesh.faces[f].v[(e + 1) % 3];
      // Neighbouring faces normally walk a shared edge in opposite directions. With the smaller
      // index first, (3, 7) and (7, 3) file under the same key.
      if (a > b) std::swap(a, b);
      edges[{a, b}].push_back(f);
    }
  }
  return edges;
}

struct CrackCase {
  const char* name;
  Point2 origin;
  float cell;
};

TEST(SurfacePatchTreeCrackTest, PointsOnSharedEdgesAndVerticesAreAnswered) {
  // Rounding matters most in the last two cases. Near 3000 a float step is about 0.00024, and near
  // 40 it is about 0.000004, which is some 0.0004 of a 0.01 cell.
  const CrackCase cases[] = {
      {"near the origin", Point2(0, 0), 1.0f},
      {"far from the origin", Point2(3000.5f, -1700.25f), 7.0f},
      {"small cells", Point2(-12.0f, 40.0f), 0.01f},
  };
  for (const CrackCase& c : cases) {
    const Mesh mesh = JitteredGrid(12, c.cell, c.origin, 0.2f, 10, [&](float x, float y) {
      // Rescales each grid to 10 units per cell, so the three cases share one range of heights.
      // With 0.01 cells this makes the slopes a thousand times steeper.
      return Hills((x - c.origin.x) / c.cell * 10.0f, (y - c.origin.y) / c.cell * 10.0f);
    });
    SurfacePatchTree tree;
    ASSERT_TRUE(tree.Build(mesh));
    int missed = 0;
    for (const auto& [edge, faces] : EdgeFaces(mesh)) {
      // Border edges have a single face. A point rounded to their outer side may rightly go
      // unanswered, so they are left out.
      if (faces.size() != 2) continue;
      const Point3& a = mesh.verts[edge.first];
      const Point3& b = mesh.verts[edge.second];
      for (float t : {0.0f, 0.1f, 0.3f, 1.0f / 3.0f, 0.5f, 0.7f, 0.9f, 1.0f}) {
        const Point2 p(a.x + t * (b.x - a.x), a.y + t * (b.y - a.y));
        const float h = Query(tree, p);
        // A miss here means that both neighbours rejected a point on their common edge, which is a
        // crack in the surface.
        if (h == kUnset) {
          ++missed;
          continue;
        }
        for (int f : faces) {
          float own = kUnset;
          tree.patches[f].EvalTrianglePatch(p, own);
          // Rounding may put p just beyond one of the two faces, so only a patch that accepts the
          // point is compared.
          if (own != kUnset) {
            EXPECT_NEAR(h, own, 1e-4f * (1.0f + std::fabs(h))) << c.name;
          }
        }
      }
    }
    EXPECT_EQ(missed, 0) << c.name;

    // Well outside the border stays unanswered.
    const float extent = 11 * c.cell;
    for (float t = 0.0f; t <= 1.0f; t += 0.05f) {
      const float along = t * extent, off = 0.01f * extent;
      const Point2 probes[] = {
          c.origin + Point2(along, -off), c.origin + Point2(along, extent + off),
          c.origin + Point2(-off, along), c.origin + Point2(extent + off, along)};
      for (const Point2& p : probes) EXPECT_EQ(Query(tree, p), kUnset) << c.name;
    }
  }
}

// The tree answers as every patch in face order does, over and beyond a terrain-like mesh.
TEST(SurfacePatchTreeOracleTest, AgreesWithBruteForceOverAndBeyondTheMesh) {
  const Mesh mesh = JitteredGrid(33, 6.0f, Point2(-96.0f, -120.0f), 0.3f, 11, Hills);
  SurfacePatchTree tree;
  ASSERT_TRUE(tree.Build(mesh));
  std::mt19937 rng(12);
  std::uniform_real_distribution<float> x(-96.0f - 40.0f, 96.0f + 40.0f);
  std::uniform_real_distribution<float> y(-120.0f - 40.0f, 72.0f + 40.0f);
  std::vector<Point2> points;
  for (int i = 0; i < 20000; ++i) points.emplace_back(x(rng), y(rng));
  for (const Point3& v : mesh.verts) {
    points.push_back(Plan(v));
    // A small step off each vertex lands close to the edges around it, and beyond the mesh for
    // vertices on the high x and low y borders.
    points.emplace_back(v.x + 0.5f, v.y - 0.25f);
  }
  int answered = 0;
  for (const Point2& p : points) {
    const float tree_h = Query(tree, p);
    const float brute = BruteForce(tree, p);
    // Both must answer or both must stay silent. This comes first because comparing a height with
    // the sentinel would mean nothing.
    ASSERT_EQ(tree_h == kUnset, brute == kUnset) << p.x << ", " << p.y;
    if (brute != kUnset) {
      ++answered;
      EXPECT_NEAR(tree_h, brute, 1e-4f * (1.0f + std::fabs(brute))) << p.x << ", " << p.y;
    }
  }
  // The mesh fills about half of the sampled area, so roughly 10000 random points hit it, and the
  // mesh vertices add about a thousand more.
  EXPECT_GT(answered, 10000);
}

}  // namespace
