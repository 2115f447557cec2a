/*
 * Exercises the two operations a terrain offers on its zones: updating the maps of its existing
 * mesh, and rebuilding just the outlines. A test sets up zones through the fixture, optionally
 * opens the terrain for editing and moves or selects its node, then runs an operation on the
 * terrain and inspects its mesh and outlines. Which transform applies depends on both the edit
 * state and the node's selection, so the order of those calls matters. Further tests cover surface
 * generation, saving and loading, and which modifiers on a zone spline count.
 */
#include <gtest/gtest.h>

#include <vector>

#include "host/chunkio.h"
#include "host/interface.h"
#include "terrain/uvw_zone_fixture.h"

namespace {

// Moves a spline's points by an offset, the way a modifier on the zone spline would.
void Shift(SplineShape& spline, const Point3& by) {
  for (PolyLine& line : spline.shape.lines)
    for (PolyPt& pt : line.pts) pt.p += by;
}

class ShiftSplineModifier : public WSModifier {
 public:
  // ModifyObject casts its input to SplineShape without a check, so this type must stay the
  // spline's own.
  Class_ID InputType() override { return splineShapeClassID; }
  void ModifyObject(TimeValue, ModContext&, ObjectState* os, INode*) override {
    Shift(*static_cast<SplineShape*>(os->obj), Point3(0, 6, 0));
  }
};

// A node's object under an object-space modifier: its evaluation gives the modified spline.
class ModifiedSpline : public Object {
 public:
  // The state points at the member result, so it stays valid only as long as this object lives.
  // The class ID differs from a spline's, so the spline is reached by evaluating, not by looking
  // at the node's object itself.
  ObjectState Eval(TimeValue) override { return ObjectState(&result); }
  Class_ID ClassID() override { return Class_ID(0x5a17, 0x71e3); }
  SplineShape result;
};

class UVWZoneUpdate : public UVWZoneScene {
 protected:
  // A zone along (0, 0) -> (10, 0), width and outline 2, on channel 2.
  void AddStraightZone(int slot = 0) {
    AddZone(slot, {{{0, 0, 0}, {10, 0, 0}}}, false, 2, 2.0f, 2.0f);
  }

  // While the terrain is being edited, the operations may use its selected node's transform. A
  // test that calls this closes it again with EndEdit before it ends.
  void Edit() { terrain->BeginEditParams(GetIObjParam(), 0, nullptr); }
  void EndEdit() { terrain->EndEditParams(GetIObjParam(), 0, nullptr); }

  // The terrain node moved by (dx, 0, 0).
  void MoveTerrain(float dx) {
    // The matrix is built from scratch, so dx is a position and not a step: a second call replaces
    // the first.
    Matrix3 tm = TransMatrix(Point3(dx, 0, 0));
    terrainNode->SetNodeTM(0, tm);
  }

  // Counts selected faces, since a zone leaves the faces it took selected. Selected() checks the
  // size of the selection, so an empty one counts as 0.
  int TakenFaces() {
    int taken = 0;
    for (int f = 0; f < terrain->mesh.getNumFaces(); ++f) taken += Selected(terrain->mesh, f);
    return taken;
  }
};

TEST_F(UVWZoneUpdate, BuildZoneOutlinesGivesTheMappingsOutlinesAndLeavesTheMeshAlone) {
  AddStraightZone(0);
  AddZone(3, {{{0, 0, 0}, {6, 0, 0}, {6, 6, 0}}}, true, 4, 1.0f, 3.0f);
  terrain->mesh = Field();
  const Mesh before = terrain->mesh;
  // The first pass has no edited object and expects the identity; the second expects the node's
  // offset of 5. The full mapping runs on a copy to give the outlines to compare with. Two
  // polylines give 2 * 4 = 8 lines, and still 8 on the second pass, so the lines are replaced and
  // not appended.
  for (bool edited : {false, true}) {
    SCOPED_TRACE(edited);
    terrainNode->SetSelected(TRUE);
    MoveTerrain(edited ? 5.0f : 0.0f);
    if (edited) Edit();
    terrain->BuildZoneOutlines();
    EXPECT_TRUE(terrain->mesh == before);
    Mesh copy = before;
    Apply(copy, edited ? TransMatrix(Point3(5, 0, 0)) : Matrix3());
    EXPECT_EQ(terrain->zoneOutlines, outlines);
    EXPECT_EQ(terrain->zoneOutlines.numLines, 8);
    if (edited) EndEdit();
  }
}

TEST_F(UVWZoneUpdate, UpdateMapsWithTheSelectedNodesTransformAndOtherwiseTheIdentity) {
  // The zone lies where the terrain's object space has x from 0 to 10 once the node moves by
  // 100; unmoved, it misses the surface.
  AddZone(0, {{{100, 0, 0}, {110, 0, 0}}}, false, 2, 2.0f, 2.0f);
  MoveTerrain(100.0f);
  Edit();
  for (bool selected : {false, true}) {
    SCOPED_TRACE(selected);
    terrainNode->SetSelected(selected);
    // The update writes into the mesh in place, so each pass needs a fresh one, or the selection
    // of one pass could be counted in the next.
    terrain->mesh = Field();
    terrain->UpdateUVWZones(0);
    // The band is 10 squares long and 2 wide, with 2 triangles to a square: 10 * 2 * 2 = 40.
    EXPECT_EQ(TakenFaces(), selected ? 40 : 0);
    Mesh& m = terrain->mesh;
    for (int f = 0; f < m.getNumFaces() && selected; ++f) {
      if (!Selected(m, f)) continue;
      for (int k = 0; k < 3; ++k) {
        const Point3 p = Corner(m, f, k);
        EXPECT_NEAR(MapValue(m, 2, f, k).x, p.x, 1e-4f);
        EXPECT_NEAR(MapValue(m, 2, f, k).y, -p.y, 1e-4f);
      }
    }
  }
  EndEdit();
}

TEST_F(UVWZoneUpdate, WithoutAnEditedObjectBothOperationsUseTheIdentity) {
  AddStraightZone();
  terrainNode->SetSelected(TRUE);
  MoveTerrain(100.0f);
  // Being selected and moved is not enough without an edited object. Were the offset of 100 used,
  // the zone would lie at x from -100 to -90 and take nothing.
  ASSERT_EQ(GetLandEditInterface(), nullptr);
  terrain->mesh = Field();
  terrain->UpdateUVWZones(0);
  EXPECT_EQ(TakenFaces(), 40);
  terrain->BuildZoneOutlines();
  ASSERT_EQ(terrain->zoneOutlines.numLines, 4);
  EXPECT_EQ(terrain->zoneOutlines[0][0].p, Point3(0, -1, 0));
}

TEST_F(UVWZoneUpdate, UpdateKeepsHeightsAndNormals) {
  AddHill(terrain, 3);
  AddZone(0, {{{-50, 0, 0}, {50, 0, 0}}}, false, 2, 4.0f, 8.0f);
  terrain->GenerateSurface();
  Mesh& m = terrain->mesh;
  ASSERT_GT(m.getNumFaces(), 0);
  std::vector<float> heights;
  std::vector<Point3> normals;
  for (float x = -80; x <= 80; x += 7.5f)
    for (float y = -80; y <= 80; y += 9.5f) heights.push_back(terrain->HeightAt(Point3(x, y, 0)));
  for (int v = 0; v < m.getNumVerts(); ++v) normals.push_back(m.getNormal(v));

  // A new angle gives the update real work on the map values. Heights and normals are then
  // compared exactly, so the surface may not be rebuilt with even slightly different results.
  terrain->pblock->SetValue(land_uvw_angle, 0, 30.0f, 0);
  terrain->UpdateUVWZones(0);
  int i = 0;
  for (float x = -80; x <= 80; x += 7.5f)
    for (float y = -80; y <= 80; y += 9.5f)
      EXPECT_EQ(terrain->HeightAt(Point3(x, y, 0)), heights[i++]);
  // Checked first because normals is indexed by vertex below.
  ASSERT_EQ(m.getNumVerts(), static_cast<int>(normals.size()));
  for (int v = 0; v < m.getNumVerts(); ++v) EXPECT_EQ(m.getNormal(v), normals[v]) << v;
}

TEST_F(UVWZoneUpdate, UpdateOnANeverGeneratedTerrainBuildsOnlyTheOutlines) {
  AddStraightZone();
  terrain->UpdateUVWZones(0);
  EXPECT_EQ(terrain->mesh.getNumVerts(), 0);
  EXPECT_EQ(terrain->mesh.getNumFaces(), 0);
  EXPECT_EQ(terrain->zoneOutlines.numLines, 4);
  EXPECT_EQ(terrain->HeightAt(Point3(1, 1, 0)), 0.0f);
}

TEST_F(UVWZoneUpdate, WithoutABlockNeitherOperationChangesAnything) {
  AddHill(terrain, 3);
  terrain->GenerateSurface();
  // A marker line that no zone would produce, so that clearing or rebuilding the outlines would
  // show.
  terrain->zoneOutlines.NewLine().Append(PolyPt(Point3(1, 2, 3)));
  const Mesh mesh = terrain->mesh;
  const PolyShape shape = terrain->zoneOutlines;
  const float height = terrain->HeightAt(Point3(5, 5, 0));
  // The surface is generated and recorded before this call, as the block is gone afterwards.
  ASSERT_EQ(terrain->ReplaceReference(0, nullptr), REF_SUCCEED);
  terrain->UpdateUVWZones(0);
  terrain->BuildZoneOutlines();
  EXPECT_TRUE(terrain->mesh == mesh);
  EXPECT_EQ(terrain->zoneOutlines, shape);
  EXPECT_EQ(terrain->HeightAt(Point3(5, 5, 0)), height);
}

TEST_F(UVWZoneUpdate, ZoneSplineCountsItsObjectSpaceModifiersButNotItsWorldSpaceOnes) {
  // World space: the modifier would move the spline to y = 6.
  INode* spline = AddZone(0, {{{0, 0, 0}, {10, 0, 0}}}, false, 2, 2.0f, 2.0f);
  ASSERT_TRUE(spline->AddWSModifier(new ShiftSplineModifier()));
  // Proves that the modifier takes effect in the world-space evaluation; otherwise ignoring it
  // would prove nothing.
  ASSERT_NE(spline->EvalWorldState(0).obj, spline->GetObjectRef());
  // Object space: the stack's result lies at y = 6.
  auto* stacked = new ModifiedSpline();
  PolyLine& line = stacked->result.shape.NewLine();
  line.Append(PolyPt(Point3(0, 0, 0)));
  line.Append(PolyPt(Point3(10, 0, 0)));
  Shift(stacked->result, Point3(0, 6, 0));
  SetZone(1, Host()->CreateObjectNode(stacked), 3, 2.0f, 2.0f);

  Mesh m = Field();
  Apply(m);
  for (int f = 0; f < m.getNumFaces(); ++f) {
    const Point2 c = Centre(m, f);
    const bool onBase = c.x > 0 && c.x < 10 && c.y > -1 && c.y < 1;
    const bool onStack = c.x > 0 && c.x < 10 && c.y > 5 && c.y < 7;
    // Had the world-space shift counted, slot 0 would also lie at y = 6, leaving the faces around
    // y = 0 unselected and those around y = 6 without values on channel 3.
    EXPECT_EQ(Selected(m, f), onBase || onStack) << f;
    for (int k = 0; k < 3; ++k) {
      const Point3 p = Corner(m, f, k);
      const Point3 expected = onStack ? Point3(p.x, 6 - p.y, 0) : Point3();
      EXPECT_NEAR(MapValue(m, 3, f, k).x, expected.x, 1e-4f) << f;
      EXPECT_NEAR(MapValue(m, 3, f, k).y, expected.y, 1e-4f) << f;
    }
  }
  ASSERT_EQ(outlines.numLines, 8);
  EXPECT_EQ(outlines[4][0].p, Point3(0, 5, 0));
}

TEST_F(UVWZoneUpdate, GeneratedSurfaceCarriesMappingColoursAndZones) {
  AddHill(terrain, 3);
  AddZone(0, {{{-50, 0, 0}, {50, 0, 0}}}, false, 2, 4.0f, 8.0f);
  terrain->GenerateSurface();
  Mesh& m = terrain->mesh;
  ASSERT_GT(m.getNumFaces(), 0);
  ASSERT_TRUE(m.mapSupport(0));
  ASSERT_TRUE(m.mapSupport(1));
  ASSERT_TRUE(m.mapSupport(2));
  for (int f = 0; f < m.getNumFaces(); ++f) {
    for (int k = 0; k < 3; ++k) {
      const Point3 p = Corner(m, f, k);
      // No global values are set here, so this also pins the default mapping: channel 1 with a
      // width of 10.
      EXPECT_NEAR(MapValue(m, 1, f, k).x, p.x / 10, 1e-4f);
      EXPECT_NEAR(MapValue(m, 1, f, k).y, p.y / 10, 1e-4f);
    }
  }
  EXPECT_GT(TakenFaces(), 0);
  EXPECT_EQ(terrain->zoneOutlines.numLines, 4);
}

TEST_F(UVWZoneUpdate, SavedAndLoadedSurfaceKeepsChannelsColoursAndSelection) {
  AddHill(terrain, 3);
  AddZone(0, {{{-50, 0, 0}, {50, 0, 0}}}, false, 2, 4.0f, 8.0f);
  terrain->GenerateSurface();
  ASSERT_GT(TakenFaces(), 0);
  MemorySave save;
  ASSERT_EQ(terrain->Save(&save), IO_OK);
  LandObject* loaded = AddTerrain();
  MemoryLoad load(save.Bytes());
  ASSERT_EQ(loaded->Load(&load), IO_OK);
  EXPECT_TRUE(loaded->mesh == terrain->mesh);
  // The outlines are not restored by loading; they stay empty until something builds them.
  EXPECT_EQ(loaded->zoneOutlines.numLines, 0);
}

}  // namespace
