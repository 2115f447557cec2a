/*
 * Runs GenerateSurface on small hills of contour rings and compares the mesh, the zone outlines
 * and the height lookup before and after. Requests that cannot run or that fail midway must leave
 * all three exactly as they were, which is checked by planting a marker surface first and taking a
 * snapshot of it. Successful requests are checked for repeatability, for placement under a moved
 * node and for heights that agree with the mesh. Allocation failures and the memory budget are set
 * through free functions, so their state lives outside the fixture and has to be put back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "builder/surface_builder.h"
#include "host/interface.h"
#include "host/memory_budget.h"
#include "host/node.h"
#include "host/paramblock.h"
#include "terrain/land_object.h"
#include "terrain/land_object_fixture.h"
#include "terrain/land_params.h"

namespace {

class LandObjectGenerate : public LandObjectScene {
 protected:
  void TearDown() override {
    // A test that stops at a failed assertion may leave an allocation set to fail; 0 fails none,
    // so the next test starts without it.
    FailBuilderAllocationAt(0);
    LandObjectScene::TearDown();
  }

  // What the object holds, to compare before and after a request.
  struct Surface {
    Mesh mesh;
    PolyShape zones;
    // Heights are sampled as well as the mesh, since the lookup is built separately and could
    // change while the mesh stays equal.
    float heights[4];
  };
  static Surface Snapshot(const LandObject* object) {
    Surface s{object->mesh, object->zoneOutlines, {}};
    // All four probes lie inside the marker triangle, so a lookup replaced by the hill's would
    // show up here. HeightAt is given z = 0 at each.
    const Point3 probes[4] = {{0, 0, 0}, {20, 10, 0}, {-45, 30, 0}, {70, -5, 0}};
    for (int i = 0; i < 4; ++i) s.heights[i] = object->HeightAt(probes[i]);
    return s;
  }
  static void ExpectUnchanged(const LandObject* object, const Surface& before) {
    const Surface after = Snapshot(object);
    EXPECT_TRUE(after.mesh == before.mesh);
    EXPECT_TRUE(after.zones == before.zones);
    // Exact equality, without a tolerance: an unchanged surface has to give the very same floats.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(after.heights[i], before.heights[i]);
  }
  // A surface that is not what any generation here gives.
  static void GiveMarkerSurface(LandObject* object) {
    object->mesh.setNumVerts(3);
    object->mesh.setVert(0, -500.0f, -500.0f, 42.0f);
    object->mesh.setVert(1, 500.0f, -500.0f, 42.0f);
    object->mesh.setVert(2, 0.0f, 500.0f, 42.0f);
    object->mesh.setNumFaces(1);
    object->mesh.faces[0].setVerts(0, 1, 2);
    object->zoneOutlines.NewLine().Append(PolyPt(Point3(1, 2, 3)));
    // The mesh was filled by hand, not by GenerateSurface, so the lookup has to be built here for
    // HeightAt to answer from the marker.
    object->heightLookup.Build(object->mesh);
  }
};

TEST_F(LandObjectGenerate, HeightsAtTheGeneratedVerticesMatchTheMesh) {
  LandObject* terrain = AddTerrain();
  AddHill(terrain, 3);
  terrain->GenerateSurface();
  const Mesh& mesh = terrain->mesh;
  ASSERT_GT(mesh.getNumFaces(), 0);
  int answered = 0;
  for (int v = 0; v < mesh.getNumVerts(); ++v) {
    const Point3 p = mesh.getVert(v);
    const float h = terrain->HeightAt(p);
    // HeightAt gives 0 where no patch lies, so a 0 at a vertex with a different z is skipped. The
    // count of answered vertices below keeps this from hiding a lookup that answers nowhere.
    if (h == 0.0f && std::fabs(p.z) > 1e-3f) continue;  // a vertex no face uses
    // The tolerance grows with height: at z = 20 it is 0.001 * 21 = 0.021.
    EXPECT_NEAR(h, p.z, 1e-3f * (1.0f + std::fabs(p.z))) << "vertex " << v;
    ++answered;
  }
  EXPECT_GT(answered, mesh.getNumVerts() / 2);
  EXPECT_GT(terrain->HeightAt(Point3(0, 0, 0)), 10.0f);
  EXPECT_EQ(terrain->HeightAt(Point3(1e5f, 1e5f, 0)), 0.0f);
}

TEST_F(LandObjectGenerate, NoSplineLeavesTheSurfaceAsItWas) {
  LandObject* terrain = AddTerrain();
  GiveMarkerSurface(terrain);
  const Surface before = Snapshot(terrain);
  terrain->GenerateSurface();
  ExpectUnchanged(terrain, before);
  EXPECT_TRUE(Host()->ProgressRecords().empty());
}

TEST_F(LandObjectGenerate, ANodeScaledToNothingChangesNothingAndShowsNoProgress) {
  INode* node = nullptr;
  LandObject* terrain = AddTerrain(&node);
  AddHill(terrain, 2);
  GiveMarkerSurface(terrain);
  const Surface before = Snapshot(terrain);
  // A zero or NaN scale leaves the node matrix without a usable inverse, so no object-space mesh
  // could map back to the contours. The marker is planted once and has to survive all the scales
  // in turn.
  for (const Point3& scale : {Point3(0, 1, 1), Point3(1, 1, 0), Point3(NAN, 1, 1)}) {
    Matrix3 tm = ScaleMatrix(scale);
    node->SetNodeTM(0, tm);
    terrain->GenerateSurface();
    ExpectUnchanged(terrain, before);
    EXPECT_TRUE(Host()->ProgressRecords().empty());
  }
}

// Below what the final level's arrays need: nothing runs, nothing is shown, nothing is held.
TEST_F(LandObjectGenerate, AGenerationOverTheMemoryBudgetLeavesTheSurfaceAsItWas) {
  LandObject* terrain = AddTerrain();
  AddHill(terrain, 9);
  GiveMarkerSurface(terrain);
  const Surface before = Snapshot(terrain);
  // Half of the estimate for 9 iterations, the same count AddHill sets, so this request is certain
  // to exceed the budget.
  SetMemoryBudgetBytes(uint64_t(EstimatedBuilderBytes(9)) / 2);
  Host()->BeginUserCommand();
  Host()->ClearProgressRecords();
  // Fails nothing, but restarts the allocation count, so the 0 expected below speaks of this
  // request alone.
  FailBuilderAllocationAt(0);
  terrain->GenerateSurface();
  SetMemoryBudgetBytes(0);
  ExpectUnchanged(terrain, before);
  EXPECT_TRUE(Host()->ProgressRecords().empty());
  EXPECT_EQ(BuilderAllocationCount(), 0);
  EXPECT_EQ(BuilderLiveBytes(), 0);
}

TEST_F(LandObjectGenerate, AFailedAllocationLeavesTheSurfaceAsItWas) {
  LandObject* terrain = AddTerrain();
  AddHill(terrain, 2);
  // Count the allocations of one request, then fail each in turn.
  FailBuilderAllocationAt(0);
  terrain->GenerateSurface();
  const int64_t allocations = BuilderAllocationCount();
  ASSERT_GT(allocations, 2);
  const Mesh good = terrain->mesh;

  GiveMarkerSurface(terrain);
  const Surface before = Snapshot(terrain);
  // The counting run above and these runs use the same inputs, so k = 1 to allocations reaches
  // each allocation of a full request once.
  for (int64_t k = 1; k <= allocations; ++k) {
    Host()->BeginUserCommand();
    Host()->ClearProgressRecords();
    FailBuilderAllocationAt(k);
    terrain->GenerateSurface();
    ExpectUnchanged(terrain, before);
    int open = 0;
    for (const ProgressRecord& r : Host()->ProgressRecords())
      open += r.kind == ProgressRecord::kStart ? 1 : r.kind == ProgressRecord::kEnd ? -1 : 0;
    // A start adds 1 and an end takes 1 away, so 0 means that a progress display opened before the
    // failure was also closed.
    EXPECT_EQ(open, 0) << "allocation " << k;
  }
  FailBuilderAllocationAt(0);
  terrain->GenerateSurface();
  // Equality with the first result shows that the failed attempts left nothing behind that alters
  // a later generation.
  EXPECT_TRUE(terrain->mesh == good);
}

TEST_F(LandObjectGenerate, AMovedNodeGetsTheMeshInItsObjectSpace) {
  LandObject* plain = AddTerrain();
  AddHill(plain, 2);
  plain->GenerateSurface();

  INode* node = nullptr;
  LandObject* moved = AddTerrain(&node);
  AddHill(moved, 2);
  Matrix3 tm = RotateZMatrix(0.7f);
  tm.Translate(Point3(15.0f, -8.0f, 3.0f));
  node->SetNodeTM(0, tm);
  moved->GenerateSurface();

  ASSERT_EQ(moved->mesh.getNumVerts(), plain->mesh.getNumVerts());
  ASSERT_EQ(moved->mesh.getNumFaces(), plain->mesh.getNumFaces());
  for (int v = 0; v < plain->mesh.getNumVerts(); ++v) {
    // Both hills have their rings at the same world positions. Vertices of the moved object, taken
    // through its node matrix, must therefore meet the plain object's vertices index by index; the
    // object's own origin sits at world (15, -8, 3).
    const Point3 world = moved->mesh.getVert(v) * tm;
    const Point3 expected = plain->mesh.getVert(v);
    EXPECT_NEAR(world.x, expected.x, 1e-3f);
    EXPECT_NEAR(world.y, expected.y, 1e-3f);
    EXPECT_NEAR(world.z, expected.z, 1e-3f);
  }
}

TEST_F(LandObjectGenerate, GeneratingTwiceGivesTheSameSurface) {
  LandObject* terrain = AddTerrain();
  AddHill(terrain, 3);
  terrain->GenerateSurface();
  const Surface first = Snapshot(terrain);
  // Without this, two empty surfaces would compare equal and the test would pass.
  ASSERT_GT(first.mesh.getNumFaces(), 0);
  terrain->GenerateSurface();
  ExpectUnchanged(terrain, first);
}

TEST_F(LandObjectGenerate, EditingTheListsLeavesMeshHeightsAndBoxesAlone) {
  INode* node = nullptr;
  LandObject* terrain = AddTerrain(&node);
  AddHill(terrain, 2);
  terrain->GenerateSurface();
  const Surface before = Snapshot(terrain);
  Box3 boxBefore;
  terrain->GetLocalBoundBox(0, node, nullptr, boxBefore);

  // Removes the first ring, raises the iterations from 2 to 5 and changes a spline id. None of
  // this may reach the surface, because GenerateSurface is not called again.
  terrain->pblock->SetValue(land_spline_node, 0, nullptr, 0);
  terrain->pblock->SetValue(land_interations, 0, 5);
  terrain->pblock->SetValue(land_spline_id, 0, 9);
  terrain->ObjectValidity(0);
  ExpectUnchanged(terrain, before);
  Box3 boxAfter;
  terrain->GetLocalBoundBox(0, node, nullptr, boxAfter);
  EXPECT_EQ(boxAfter, boxBefore);
}

// Every patch in face order, the last containing one deciding: what the tree must answer.
float BruteForceHeight(const SurfacePatchTree& tree, const Point2& p, float height) {
  for (int f = 0; f < tree.faceCount; ++f) tree.patches[f].EvalTrianglePatch(p, height);
  // If no patch contains p, the height passed in comes back untouched, which lets the caller tell
  // a gap from a true height of 0.
  return height;
}

TEST_F(LandObjectGenerate, TheLookupAgreesWithEveryPatchOverAndBeyondTheGeneratedTerrain) {
  LandObject* terrain = AddTerrain();
  AddHill(terrain, 4);
  terrain->GenerateSurface();
  Mesh& mesh = terrain->mesh;
  ASSERT_GT(mesh.getNumFaces(), 100);
  // One patch per mesh face is what makes the brute-force pass over faceCount a full reference.
  ASSERT_EQ(terrain->heightLookup.faceCount, mesh.getNumFaces());

  const Box3 box = mesh.getBoundingBox();
  // A fifth of the box's width is added on every side, so many points fall off the terrain and
  // test the no-answer path too.
  const float margin = 0.2f * (box.pmax.x - box.pmin.x);
  std::mt19937 rng(4);
  std::uniform_real_distribution<float> x(box.pmin.x - margin, box.pmax.x + margin);
  std::uniform_real_distribution<float> y(box.pmin.y - margin, box.pmax.y + margin);
  std::vector<Point2> points;
  for (int i = 0; i < 20000; ++i) points.emplace_back(x(rng), y(rng));
  // The vertices and edge midpoints, where neighbouring patches meet.
  for (int f = 0; f < mesh.getNumFaces(); ++f) {
    for (int e = 0; e < 3; ++e) {
      const Point3& a = mesh.verts[mesh.faces[f].v[e]];
      const Point3& b = mesh.verts[mesh.faces[f].v[(e + 1) % 3]];
      points.emplace_back(a.x, a.y);
      points.emplace_back((a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f);
    }
  }

  constexpr float kUnset = -777.0f;
  int answered = 0;
  for (const Point2& p : points) {
    const float brute = BruteForceHeight(terrain->heightLookup, p, kUnset);
    const float tree = terrain->HeightAt(Point3(p.x, p.y, 5.0f));
    if (brute == kUnset) {
      // HeightAt reports 0 off the terrain, where the brute-force pass returns its -777 marker.
      EXPECT_EQ(tree, 0.0f) << p.x << ", " << p.y;
      continue;
    }
    ++answered;
    EXPECT_NEAR(tree, brute, 1e-4f * (1.0f + std::fabs(brute))) << p.x << ", " << p.y;
  }
  EXPECT_GT(answered, 5000);
}

}  // namespace
