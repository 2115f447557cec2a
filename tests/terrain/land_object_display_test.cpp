/*
 * Draws and point-picks a terrain object through a viewport whose graphics window reports to a
 * recorder, then checks which calls were made, with which arguments and in which order.
 * LandObjectView sets the scene before each test: an icon size, a one-triangle mesh, one zone
 * outline and a known pixel mapping. The picking tests also read the viewport's hit log, because
 * an icon hit is logged there while the mesh is asked through a mesh-select call. The parameter
 * tables hold inputs and expected results side by side, so a new case needs no new test body.
 */
#include <gtest/gtest.h>

#include <string>

#include "host/node.h"
#include "host/viewport.h"
#include "terrain/land_object.h"
#include "terrain/land_object_fixture.h"

namespace {

// A terrain object with icon size 50 over a large triangle, seen from the top with world
// (0, 0) at pixel (200, 200), one pixel per unit.
class LandObjectView : public LandObjectScene {
 protected:
  void SetUp() override {
    LandObjectScene::SetUp();
    terrain = AddTerrain(&node);
    terrain->pblock->SetValue(land_dummy_size, 0, 50.0f);
    terrain->ObjectValidity(0);
    Mesh& mesh = terrain->mesh;
    mesh.setNumVerts(3);
    mesh.setVert(0, -150.0f, -150.0f, 0.0f);
    mesh.setVert(1, 150.0f, -150.0f, 0.0f);
    mesh.setVert(2, 0.0f, 150.0f, 0.0f);
    mesh.setNumFaces(1);
    mesh.faces[0].setVerts(0, 1, 2);
    mesh.faces[0].setEdgeVisFlags(1, 1, 1);
    // Two points make one line, which gives a selected node's display an outline to render; the
    // display test expects exactly one shape call from it.
    terrain->zoneOutlines.NewLine().Append(PolyPt(Point3(0, 0, 0)));
    terrain->zoneOutlines[0].Append(PolyPt(Point3(10, 10, 0)));
    vpt.SetView(1.0, 200.0, 200.0);
    vpt.SetDamageRect(RECT{1, 2, 30, 40});
    vpt.getGW()->SetRecorder(&recorder);
  }

  // A point pick at the pixel where a world point shows.
  int Pick(const Point3& world, int flags = 0) {
    // World x 50 lands on pixel x 200 + 50 = 250. The recorder and the hit log are emptied before
    // the hit test, so what a test reads afterwards belongs to this pick alone.
    IPoint2 p = vpt.MapWorldToPixel(world);
    recorder.Clear();
    vpt.ClearHitLog();
    return terrain->HitTest(0, node, HITTYPE_POINT, FALSE, flags, &p, &vpt);
  }

  INode* node = nullptr;
  LandObject* terrain = nullptr;
  ViewExp vpt{400, 400};
  GwRecorder recorder;
};

// selected and flags go into the Display call; meshComp and rect are what the mesh call must then
// carry. rect holds for the outline call too, when the node is selected.
struct DisplayCase {
  const char* name;
  bool selected;
  int flags;
  int meshComp;
  bool rect;
};

class LandObjectDisplay : public LandObjectView,
                          public ::testing::WithParamInterface<DisplayCase> {};

TEST_P(LandObjectDisplay, DrawsIconAndMeshInTheNodesColours) {
  const DisplayCase& c = GetParam();
  node->SetSelected(c.selected);
  node->SetWireColor(0x00336699);  // red 0x99, green 0x66, blue 0x33
  Matrix3 tm = TransMatrix(Point3(5.0f, 6.0f, 0.0f));
  node->SetNodeTM(0, tm);
  EXPECT_EQ(terrain->Display(0, node, &vpt, c.flags), 0);

  ASSERT_GE(recorder.Count(GwCall::kTransform), 1);
  EXPECT_EQ(recorder.Of(GwCall::kTransform)[0]->tm, tm);
  const auto colours = recorder.Of(GwCall::kColor);
  const auto shapes = recorder.Of(GwCall::kShapeRender);
  if (c.selected) {
    ASSERT_EQ(colours.size(), 2u);
    EXPECT_EQ(colours[0]->color, GetUIColor(25));
    EXPECT_EQ(colours[1]->color, GetUIColor(0));
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ(shapes[0]->flags, COMP_ALL);
    EXPECT_EQ(shapes[0]->hasRect, c.rect);
    // The zone outlines are drawn in colour 25, before the selection colour is set.
    EXPECT_LT(colours[0], shapes[0]);
    // These comparisons are on the entries Of returned, not on their colours: a call recorded
    // earlier is expected to compare lower.
    EXPECT_LT(shapes[0], colours[1]);
  } else {
    ASSERT_EQ(colours.size(), 1u);
    // The low byte of the wire colour is red, so 0x00336699 becomes (0.6, 0.4, 0.2).
    EXPECT_EQ(colours[0]->color, Point3(0x99 / 255.0f, 0x66 / 255.0f, 0x33 / 255.0f));
    EXPECT_TRUE(shapes.empty());
  }
  const auto meshes = recorder.Of(GwCall::kMeshRender);
  ASSERT_EQ(meshes.size(), 1u);
  EXPECT_EQ(meshes[0]->flags, c.meshComp);
  EXPECT_EQ(meshes[0]->hasRect, c.rect);
  if (c.rect) {
    EXPECT_EQ(meshes[0]->rect.left, 1);
    EXPECT_EQ(meshes[0]->rect.bottom, 40);
  }
  // The icon comes after the last colour and before the mesh, in one batch.
  int icon = -1, mesh = -1, lastColour = -1;
  for (int i = 0; i < int(recorder.calls.size()); ++i) {
    const GwCall& call = recorder.calls[size_t(i)];
    if (call.kind == GwCall::kColor) lastColour = i;
    if (call.kind == GwCall::kMeshRender) mesh = i;
  }
  // Stops at the first segment call between the last colour and the mesh. If there is none, icon
  // stays -1 and the assertion below ends the test before the index is used.
  for (int i = lastColour + 1; i < mesh && icon < 0; ++i)
    if (recorder.calls[size_t(i)].kind == GwCall::kSegments) icon = i;
  ASSERT_GE(icon, 0);
  EXPECT_TRUE(recorder.calls[size_t(icon)].bracketed);
  EXPECT_EQ(recorder.calls[size_t(icon)].segments.size(), 224u);
}

INSTANTIATE_TEST_SUITE_P(
    Flags, LandObjectDisplay,
    ::testing::Values(DisplayCase{"Unselected", false, 0, COMP_ALL, false},
                      DisplayCase{"UnselectedDamageRect", false, USE_DAMAGE_RECT, COMP_ALL, true},
                      DisplayCase{"Selected", true, 0, COMP_ALL, false},
                      DisplayCase{"SelectedSubObjects", true, DISP_SHOWSUBOBJECT,
                                  COMP_ALL | COMP_OBJSELECTED, false},
                      DisplayCase{"SelectedBoth", true, USE_DAMAGE_RECT | DISP_SHOWSUBOBJECT,
                                  COMP_ALL | COMP_OBJSELECTED, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct PickCase {
  const char* name;
  Point3 at;
  float dummySize;
  int hit;
  bool iconHit;  // recorded with the viewport; the mesh is then not asked
};

class LandObjectPick : public LandObjectView, public ::testing::WithParamInterface<PickCase> {};

TEST_P(LandObjectPick, HitsTheIconBeforeTheMesh) {
  const PickCase& c = GetParam();
  terrain->pblock->SetValue(land_dummy_size, 0, c.dummySize);
  terrain->ObjectValidity(0);
  GraphicsWindow* gw = vpt.getGW();
  // Set before the pick so that the comparison after it shows whether HitTest left the render
  // limits as it found them.
  gw->setRndLimits(GW_ILLUM | 0x40);

  EXPECT_EQ(Pick(c.at, HIT_ABORTONHIT), c.hit);
  EXPECT_EQ(gw->getRndLimits(), DWORD(GW_ILLUM | 0x40));
  EXPECT_FALSE(gw->checkHitCode());
  if (c.iconHit) {
    ASSERT_EQ(vpt.HitLog().size(), 1u);
    EXPECT_EQ(vpt.HitLog()[0].node, node);
    EXPECT_EQ(recorder.Count(GwCall::kMeshSelect), 0);
  } else {
    EXPECT_TRUE(vpt.HitLog().empty());
    const auto selects = recorder.Of(GwCall::kMeshSelect);
    ASSERT_EQ(selects.size(), 1u);
    EXPECT_EQ(selects[0]->flags, HIT_ABORTONHIT);
    EXPECT_EQ(selects[0]->numMat, 1);
  }
}

// The triangle is 75 units wide on each side of the centre at y = 0, so (50, 0) lies on both the
// icon's edge and the mesh, and the icon must win. (0, -120) is beyond the icon but inside the
// triangle, and (180, 180) is outside both.
INSTANTIATE_TEST_SUITE_P(
    Points, LandObjectPick,
    ::testing::Values(PickCase{"IconEdgeOverTheMesh", Point3(50, 0, 0), 50.0f, 1, true},
                      PickCase{"MeshAwayFromTheIcon", Point3(0, -120, 0), 50.0f, 1, false},
                      PickCase{"Nothing", Point3(180, 180, 0), 50.0f, 0, false},
                      PickCase{"TinyIconOutsideTheMesh", Point3(180, 180, 0), 0.05f, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LandObjectView, AnIconBelowTheDrawnSizeIsNeverHit) {
  // With the mesh gone, only the icon could answer. The outline from SetUp still starts at the
  // origin and must not count as a hit either.
  terrain->mesh.FreeAll();
  terrain->pblock->SetValue(land_dummy_size, 0, 0.05f);
  terrain->ObjectValidity(0);
  EXPECT_EQ(Pick(Point3(0.05f, 0.0f, 0.0f)), 0);
  EXPECT_EQ(Pick(Point3(0.0f, 0.0f, 0.0f)), 0);
  EXPECT_TRUE(vpt.HitLog().empty());
}

}  // namespace
