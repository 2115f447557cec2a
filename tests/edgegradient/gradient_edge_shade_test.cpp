/*
 * Evaluates a gradient edge map at chosen points of a mesh and compares its colour, mono value and
 * bump vector with what the map's own ramp gives. A sample goes from the shade context to the
 * distance from the nearest marked edge, over Distance to a ramp position, and for colour on
 * through the output. Colour and mono share the context's cache, so a test that alters a context
 * after evaluating it must clear it or sample again. The last tests move the node and the camera
 * to pin the space in which the distance is measured.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "edgegradient/gradient_edge_shade_fixture.h"
#include "host/renderer.h"

namespace {

using namespace gradient_edge_shade_test;

const AColor kTransparentBlack(0.0f, 0.0f, 0.0f, 0.0f);

// Compares channel by channel, so a failure names the channel that differs. The default tolerance
// absorbs float rounding along the ramp; points that went through a matrix pass a wider one.
void ExpectNear(const AColor& a, const AColor& b, float tol = 1e-4f) {
  EXPECT_NEAR(a.r, b.r, tol);
  EXPECT_NEAR(a.g, b.g, tol);
  EXPECT_NEAR(a.b, b.b, tol);
  EXPECT_NEAR(a.a, b.a, tol);
}

using EdgeShadeTest = ShadeFixture;

TEST_F(EdgeShadeTest, MaterialEditorSampleIsTransparentBlack) {
  ShadeContext sc;
  Sample(sc, nullptr, Point3(0.2f, 0.3f, 0));
  sc.inMtlEditor = TRUE;
  EXPECT_EQ(map->EvalColor(sc), kTransparentBlack);
  EXPECT_EQ(map->EvalMono(sc), 0.0f);
  // Even with a node, the material editor is not measured.
  Sample(sc, plane, Point3(2, 0, 0));
  sc.inMtlEditor = TRUE;
  EXPECT_EQ(map->EvalColor(sc), kTransparentBlack);
}

TEST_F(EdgeShadeTest, MaterialEditorSampleSlotIsTransparentBlackThroughout) {
  const RenderImage slot = RenderMtlEditorSample(map, 8);
  for (const AColor& c : slot.pixels()) EXPECT_EQ(c, kTransparentBlack);
}

// With Distance at 0 a point on the border would give 0 / 0, so colour and bump must both return
// before dividing. (2, 0, 0) covers that case; the other points would otherwise give large ratios.
TEST_F(EdgeShadeTest, DistanceAtOrBelowTheThresholdShadesTransparentBlackEverywhere) {
  for (float d : {0.00001f, 0.0f}) {
    SetDistance(d);
    for (const Point3& p : {Point3(2, 0, 0), Point3(2, 2, 0), Point3(0.5f, 0.1f, 0)}) {
      ShadeContext sc;
      EXPECT_EQ(map->EvalColor(Sample(sc, plane, p)), kTransparentBlack) << d;
      EXPECT_EQ(map->EvalNormalPerturb(Sample(sc, plane, p)), Point3(0, 0, 0)) << d;
    }
  }
}

TEST_F(EdgeShadeTest, RampPositionFollowsTheDistanceToTheNearestMarkedEdge) {
  struct Case {
    Point3 p;
    float t;
  };
  for (const Case& c :
       {Case{{2, 0, 0}, 0.0f},                                         // on the border
        Case{{2, 0.00005f * kDistance, 0}, 0.0f},                      // below 0.0001 of Distance
        Case{{2, 0.25f, 0}, 0.5f}, Case{{2, 2 * kDistance, 0}, 1.0f},  // twice Distance
        Case{{2, 2, 0}, 1.0f}}) {
    ShadeContext sc;
    ExpectNear(map->EvalColor(Sample(sc, plane, c.p)), RampAt(c.t));
  }
}

// A closed tetrahedron has two faces on each edge, so it has no border to measure from. With no
// candidate the map answers as for a point far from an edge.
TEST_F(EdgeShadeTest, ObjectWithoutMarkedEdgesTakesTheRampsEnd) {
  INode* closed = GetCOREInterface()->CreateObjectNode(new TriObject);
  static_cast<TriObject*>(closed->GetObjectRef())->mesh = MakeTetrahedron();
  ShadeContext sc;
  EXPECT_EQ(map->EvalColor(Sample(sc, closed, Point3(0, 0, 0))), RampAt(1.0f));
}

// All markers get one colour, so the result does not depend on the ramp position. (0.3 + 0.6 +
// 0.9) / 3 = 0.6; counting alpha would give 2.8 / 4 = 0.7.
TEST_F(EdgeShadeTest, MonoIsTheMeanOfRedGreenAndBlue) {
  for (RampMarker& m : map->ramp.markers) m.baseColor = AColor(0.3f, 0.6f, 0.9f, 1.0f);
  ShadeContext sc;
  EXPECT_FLOAT_EQ(map->EvalMono(Sample(sc, plane, Point3(2, 0.1f, 0))), 0.6f);
}

TEST_F(EdgeShadeTest, SecondEvaluationOnTheSameSampleComesFromItsCache) {
  CountingContext sc;
  Sample(sc, plane, Point3(2, 0.1f, 0));
  const AColor first = map->EvalColor(sc);
  // The count of node requests shows whether the map measured again: a colour taken from the cache
  // needs no node.
  const int requests = sc.nodeRequests;
  EXPECT_EQ(map->EvalColor(sc), first);
  EXPECT_EQ(sc.nodeRequests, requests);
  AColor cached;
  EXPECT_TRUE(sc.GetCache(map, cached));

  // The zero colour is not kept.
  CountingContext editor;
  Sample(editor, plane, Point3(2, 0.1f, 0));
  editor.inMtlEditor = TRUE;
  map->EvalColor(editor);
  EXPECT_FALSE(editor.GetCache(map, cached));
}

// The cache holds the filtered colour, so two colour calls and one mono call on the same sample
// run the output once. Filtering after the cache lookup would halve the colour again on each call.
TEST_F(EdgeShadeTest, OutputFiltersEachMeasuredColourOnceAndNeverTheZeroColour) {
  auto* output = new CountingOutput;
  output->SetOutputLevel(0, 0.5f);
  map->ReplaceReference(kOutputRef, output);
  ShadeContext sc;
  Sample(sc, plane, Point3(2, 2, 0));
  const AColor c = map->EvalColor(sc);
  map->EvalColor(sc);
  map->EvalMono(sc);
  EXPECT_EQ(output->filters, 1);
  // The reference colour comes straight from the ramp in a context of its own, so neither the
  // output nor sc's cache can affect it.
  ShadeContext plain;
  const AColor end = map->ramp.EvalRampColorShaded(1.0f, plain);
  ExpectNear(c, AColor(end.r * 0.5f, end.g * 0.5f, end.b * 0.5f, end.a));
  sc.inMtlEditor = TRUE;
  // Without this the cached colour would answer, and the material editor's early return would not
  // be reached.
  sc.ClearCache();
  map->EvalColor(sc);
  EXPECT_EQ(output->filters, 1);
  map->EvalNormalPerturb(Sample(sc, plane, Point3(2, 0.1f, 0)));
  EXPECT_EQ(output->filters, 1) << "the bump is not filtered";
}

TEST_F(EdgeShadeTest, WithoutAnOutputTheColourGoesUnfiltered) {
  map->ReplaceReference(kOutputRef, nullptr);
  ASSERT_EQ(map->texout, nullptr);
  ShadeContext sc;
  const AColor c = map->EvalColor(Sample(sc, plane, Point3(2, 2, 0)));
  ShadeContext plain;
  EXPECT_EQ(c, map->ramp.EvalRampColorShaded(1.0f, plain));
}

// The -5 put in beforehand shows whether the map wrote the id: id 0 leaves it alone. Id 9 arrives
// although the editor sample yields zero, so the id must be written before the early return, for
// colour and bump alike.
TEST_F(EdgeShadeTest, GBufferIdIsGivenOnlyWhenSetEvenBeforeAZeroResult) {
  struct Case {
    ULONG id;
    BOOL editor;
    int expected;
  };
  for (const Case& c : {Case{0, FALSE, -5}, Case{7, FALSE, 7}, Case{9, TRUE, 9}}) {
    map->SetGBufID(c.id);
    for (int bump = 0; bump < 2; ++bump) {
      ShadeContext sc;
      Sample(sc, plane, Point3(2, 0.1f, 0));
      sc.inMtlEditor = c.editor;
      sc.gbufferID = -5;
      if (bump != 0)
        map->EvalNormalPerturb(sc);
      else
        map->EvalColor(sc);
      EXPECT_EQ(sc.gbufferID, c.expected) << "id " << c.id << (bump ? " bump" : " colour");
    }
  }
}

// ---- Bump -------------------------------------------------------------------------------------

TEST_F(EdgeShadeTest, BumpWithMapsOffIsTheZeroVector) {
  ShadeContext sc;
  Sample(sc, plane, Point3(2, 0.1f, 0));
  sc.doMaps = FALSE;
  EXPECT_EQ(map->EvalNormalPerturb(sc), Point3(0, 0, 0));
}

// The ramp position here is 0.1 / 0.5 = 0.2, and the direction is the unit vector from the edge at
// y = 0 towards the point.
TEST_F(EdgeShadeTest, BumpPointsAwayFromTheNearestEdgeUnclamped) {
  ShadeContext sc;
  const Point3 bump = map->EvalNormalPerturb(Sample(sc, plane, Point3(2, 0.1f, 0.0f)));
  ShadeContext plain;
  EXPECT_EQ(bump, map->ramp.EvalRampBump(0.1f / kDistance, plain, Point3(0, 1, 0)));
}

// Two cases leave no direction to normalise. Without a candidate the distance stays at 1.0e9, and
// the position of 2.0e9 is passed on without the limit of 1 that colour has. On an edge the length
// is 0, and dividing by it would give values that are not finite.
TEST_F(EdgeShadeTest, BumpWithoutACandidateOrOnAnEdgeHasAZeroDirection) {
  INode* closed = GetCOREInterface()->CreateObjectNode(new TriObject);
  static_cast<TriObject*>(closed->GetObjectRef())->mesh = MakeTetrahedron();
  struct Case {
    INode* node;
    Point3 p;
    float t;
  };
  for (const Case& c : {Case{closed, Point3(0.2f, 0.2f, 0.2f), 1.0e9f / kDistance},
                        Case{plane, Point3(2, 0, 0), 0.0f}}) {
    ShadeContext sc;
    const Point3 bump = map->EvalNormalPerturb(Sample(sc, c.node, c.p));
    EXPECT_TRUE(std::isfinite(bump.x) && std::isfinite(bump.y) && std::isfinite(bump.z));
    ShadeContext plain;
    EXPECT_EQ(bump, map->ramp.EvalRampBump(c.t, plain, Point3(0, 0, 0)));
  }
}

// ---- Object space -----------------------------------------------------------------------------

TEST_F(EdgeShadeTest, TransformedNodeIsMeasuredInItsObjectSpace) {
  Matrix3 tm = ScaleMatrix(Point3(2, 2, 2)) * RotateZMatrix(0.7f) * TransMatrix(Point3(10, -3, 1));
  plane->SetNodeTM(0, tm);
  const Matrix3 objectTM = plane->GetObjectTM(0);
  // The fixture's points are in object space, so they go through the object matrix to become the
  // world points that Sample is given here.
  const Point3 onEdge = Point3(2, 0, 0) * objectTM;
  // Half of Distance from the edge in object space is a whole Distance in the world.
  const Point3 inward = Normalize(VectorTransform(objectTM, Point3(0, 1, 0)));
  ShadeContext sc;
  ExpectNear(map->EvalColor(Sample(sc, plane, onEdge)), RampAt(0.0f));
  // The step is 0.5 in world units, which the scale of 2 makes 0.25 in object space: 0.25 / 0.5 =
  // 0.5. Measuring in the world would give 1 instead.
  ExpectNear(map->EvalColor(Sample(sc, plane, onEdge + inward * kDistance)), RampAt(0.5f), 2e-3f);
  ExpectNear(map->EvalColor(Sample(sc, plane, onEdge + inward * (2 * kDistance))), RampAt(1.0f));
}

TEST_F(EdgeShadeTest, CameraPointIsBroughtIntoObjectSpace) {
  ShadeContext sc;
  Sample(sc, plane, Point3(0, 0, 0));
  // The camera sits at (2, 0.25, -5) in the world.
  sc.cameraToWorld = TransMatrix(Point3(2, 0.25f, -5));
  // Replaces the point that Sample set. Adding the camera's translation gives (2, 0.25, 0), which
  // is 0.25 from the border, so the position is 0.5.
  sc.point = Point3(0, 0, 5);
  ExpectNear(map->EvalColor(sc), RampAt(0.5f), 2e-3f);
}

}  // namespace
