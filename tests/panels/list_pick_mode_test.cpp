// The four pick modes that "Add" starts: which nodes they offer, and picking into the lists.
#include <cstdio>
#include <string>

#include "host/scene.h"
#include "list_rollout_fixture.h"
#include "panels/insert_list_dlg_proc.h"
#include "panels/list_pick_mode.h"
#include "panels/platform_list_dlg_proc.h"
#include "terrain/land_object_desc.h"

namespace {

using rollout_test::ListRollouts;

// One pick mode object seen through its two bases: the mode that is run and hit-tested, and the
// filter that judges a node.
struct ModeSides {
  const char* name;
  PickModeCallback* mode;
  PickNodeCallback* filter;
};

std::vector<ModeSides> Modes() {
  return {{"spline", GetPickSplineObjectNode(), GetPickSplineObjectNode()},
          {"platform", GetPickPlatformObjectNode(), GetPickPlatformObjectNode()},
          {"insert", GetPickInsertObjectNode(), GetPickInsertObjectNode()},
          {"uvw", GetPickUVWMapObjectNode(), GetPickUVWMapObjectNode()}};
}

TEST_F(ListRollouts, OnlyThePlatformModeOffersMeshesAndOnlyTheSplineModesOfferShapes) {
  INode* shape = Square("Shape", -300, 150);
  INode* box = scene::Node(scene::BoxMesh(Point3(200, 150, 0), Point3(240, 190, 10)));
  // A node without an object, which the filters must refuse just like a null node.
  INode* empty = ip->CreateObjectNode(nullptr);
  ViewExp* vpt = ip->GetActiveViewExp();
  struct Kind {
    const char* name;
    INode* node;
    IPoint2 pixel;  // where the node alone is under the mouse
    bool spline, mesh;
  };
  // The terrain counts as a mesh here. Both empty kinds use a pixel at world (0, -200), where
  // nothing is drawn.
  const Kind kinds[] = {
      {"spline shape", shape, EdgeOf(shape), true, false},
      {"triangle object", box, vpt->MapWorldToPixel(Point3(220, 170, 10)), false, true},
      {"terrain", terrainNode, vpt->MapWorldToPixel(Point3(100, 0, 0)), false, true},
      {"no object", empty, vpt->MapWorldToPixel(Point3(0, -200, 0)), false, false},
      {"no node", nullptr, vpt->MapWorldToPixel(Point3(0, -200, 0)), false, false},
  };
  IObjParam* iop = GetIObjParam();
  for (const Kind& k : kinds) {
    for (const ModeSides& m : Modes()) {
      // The platform mode is the one that goes by mesh; the spline, insert and uvw modes go by
      // shape. Filter judges the node alone and HitTest judges what lies under the pixel, and the
      // two must agree for all 20 pairs.
      const bool offered = m.filter == GetPickPlatformObjectNode() ? k.mesh : k.spline;
      EXPECT_EQ(m.filter->Filter(k.node) != FALSE, offered) << k.name << " / " << m.name;
      EXPECT_EQ(m.mode->HitTest(iop, vpt->GetHWnd(), vpt, k.pixel, 0) != FALSE, offered)
          << k.name << " / " << m.name;
      EXPECT_EQ(m.mode->GetFilter(), m.filter);
    }
  }
  EXPECT_EQ(IsSplineShapeNode(shape), TRUE);
  EXPECT_EQ(IsMeshNode(nullptr), FALSE);
}

// Starts every test with two closed squares in the scene, the Insert rollout open and its pick
// mode already running from a click on Add.
class InsertPick : public ListRollouts {
 protected:
  void SetUp() override {
    ListRollouts::SetUp();
    a = Square("A", -300, 150);
    b = Square("B", -240, 150);
    Open();
    insert = Rollout("Insert");
    list = GetDlgItem(insert, IDC_LIST);
    Click(insert, IDC_ADD);
  }
  // The handler's own list, returned by reference, so a test sees the selection as it stands at
  // that moment.
  ListBoxView& Model() { return GetInsertListDlgProc()->list; }
  bool Running() { return ip->GetCurPickMode() == GetPickInsertObjectNode(); }

  INode* a = nullptr;
  INode* b = nullptr;
  HWND insert = nullptr;
  HWND list = nullptr;
};

TEST_F(InsertPick, EachClickAddsANodeOnceAndTheModeGoesOn) {
  ASSERT_TRUE(Running());
  EXPECT_TRUE(AddChecked(insert));
  // The list is disabled for as long as the mode runs, so its selection cannot be changed by the
  // mouse meanwhile.
  EXPECT_FALSE(IsWindowEnabled(list));
  LeftClickViewport(EdgeOf(a));
  // The second click on A must add nothing. A click on empty ground neither adds nor ends the
  // mode, so B lands in slot 1 and slot 2 stays empty.
  LeftClickViewport(EdgeOf(a));
  LeftClickViewport(ip->GetActiveViewExp()->MapWorldToPixel(Point3(0, -200, 0)));  // nothing
  EXPECT_TRUE(Running());
  LeftClickViewport(EdgeOf(b));
  EXPECT_EQ(pb->GetINode(land_insert_node, 0, 0), a);
  EXPECT_EQ(pb->GetINode(land_insert_node, 0, 1), b);
  EXPECT_EQ(pb->GetINode(land_insert_node, 0, 2), nullptr);
}

TEST_F(InsertPick, AClickOnTheListDoesNothingUntilARightClickEndsTheMode) {
  LeftClickViewport(EdgeOf(a));
  LeftClickViewport(EdgeOf(b));
  ClickRow(insert, kInsertList, 0);
  // The two picks left both rows selected. Had the disabled list taken the click on row 0, row 1
  // would have lost its selection.
  EXPECT_NE(Model().selected[1], 0);  // still the picks' selection
  EXPECT_NE(Model().selected[0], 0);

  // Pressing Add while its mode runs does not switch the mode off, and the button stays checked.
  Click(insert, IDC_ADD);  // pressed again while it runs
  EXPECT_TRUE(Running());
  EXPECT_TRUE(AddChecked(insert));

  RightClickViewport();
  EXPECT_FALSE(Running());
  EXPECT_FALSE(AddChecked(insert));
  EXPECT_TRUE(IsWindowEnabled(list));
  // The list is enabled again, so a plain click now leaves row 1 as the sole selection.
  ClickRow(insert, kInsertList, 1);
  EXPECT_EQ(Model().selected[0], 0);
  EXPECT_NE(Model().selected[1], 0);
}

// The mode ends before the rollouts go, and keeps no button of theirs afterwards.
TEST_F(InsertPick, EndingTheEditingEndsTheModeAndItKeepsNoReleasedButton) {
  ip->EndEditing();
  EXPECT_EQ(ip->GetCurPickMode(), nullptr);
  EXPECT_EQ(GetPickInsertObjectNode()->addButton, nullptr);
  IObjParam* iop = GetIObjParam();
  // Enters and leaves the mode by hand with addButton null and the rollouts gone, so both calls
  // must manage without a button.
  GetPickInsertObjectNode()->EnterMode(iop);
  GetPickInsertObjectNode()->ExitMode(iop);
}

TEST_F(ListRollouts, ThePlatformModeTakesMeshesButNotTheTerrainsOwnNode) {
  INode* box = scene::Node(scene::BoxMesh(Point3(200, 150, 0), Point3(240, 190, 10)));
  Open();
  HWND platforms = Rollout("Platforms");
  Click(platforms, IDC_ADD);
  ViewExp* vpt = ip->GetActiveViewExp();
  LeftClickViewport(vpt->MapWorldToPixel(Point3(100, 0, 0)));  // the terrain's icon
  EXPECT_EQ(pb->GetINode(land_platform_node, 0, 0), nullptr);
  // The filter offers the terrain as a mesh, but the pick refuses to put it into its own list. The
  // mode goes on, and the box picked next still takes slot 0, so the refusal leaves no gap.
  EXPECT_EQ(ip->GetCurPickMode(), GetPickPlatformObjectNode());
  LeftClickViewport(vpt->MapWorldToPixel(Point3(220, 170, 10)));
  EXPECT_EQ(pb->GetINode(land_platform_node, 0, 0), box);
  EXPECT_EQ(pb->GetINode(land_platform_node, 0, 1), nullptr);
}

// Looks at the root's direct children and returns the first with that name, or null when there is
// none.
INode* ChildNamed(Interface* ip, const std::string& name) {
  INode* root = ip->GetRootNode();
  for (int i = 0; i < root->NumberOfChildren(); ++i) {
    if (name == root->GetChildNode(i)->GetName()) return root->GetChildNode(i);
  }
  return nullptr;
}

// Lists filled by picks and edited in the rollouts come back the same from a scene file.
TEST_F(ListRollouts, PickedListsAndRolloutValuesSurviveASaveAndALoad) {
  INode* plot = Square("Plot", -300, 150);
  INode* ring = Square("Ring", -240, 150);
  scene::Node(scene::BoxMesh(Point3(200, 150, 0), Point3(240, 190, 10)))->SetName("Pad");
  Open();
  HWND splines = Rollout("Splines"), insert = Rollout("Insert"), platforms = Rollout("Platforms");
  Click(splines, IDC_ADD);
  LeftClickViewport(EdgeOf(ring));
  // Pressing Add in another rollout takes over from the mode that is running, so three lists are
  // filled in turn and a single right click ends the last mode.
  Click(insert, IDC_ADD);
  LeftClickViewport(EdgeOf(plot));
  Click(platforms, IDC_ADD);
  LeftClickViewport(ip->GetActiveViewExp()->MapWorldToPixel(Point3(220, 170, 10)));
  RightClickViewport();
  ClickRow(insert, kInsertList, 0);
  // The type is set first, because the id field is enabled when the selected insert is of the Set
  // ID type, stored as 1.
  Click(insert, IDC_TYPE_SET_ID);
  Type(insert, IDC_INSERT_ID_EDIT, "7");
  ClickRow(platforms, kPlatformList, 0);
  Type(platforms, IDC_SLOPE_DOWN_EDIT, "30");
  ip->EndEditing();

  // The terrain's class has to be registered for the loader to build the object again from the
  // file. The entry is taken out at the end so that later tests do not find it.
  GetClassRegistry().Add(GetLandObjectDesc(), GetModuleInstance());
  const std::string path = ::testing::TempDir() + "picked_lists.scene";
  std::string error;
  ASSERT_TRUE(SaveSceneFile(ip, path, &error)) << error;
  // The reset drops the saved scene, so pointers such as terrain and pb must not be used from here
  // on. The loaded nodes are found by name instead.
  ResetHost();
  ASSERT_TRUE(LoadSceneFile(GetCOREInterface(), path, &error)) << error;
  INode* hill = ChildNamed(GetCOREInterface(), "Hill");
  ASSERT_NE(hill, nullptr);
  IParamBlock2* loaded = static_cast<LandObject*>(hill->GetObjectRef())->pblock;
  // An empty slot gives an empty name, so a lost node shows up as a failed comparison and not as a
  // null pointer followed.
  auto name = [&](ParamID table) {
    INode* n = loaded->GetINode(table, 0, 0);
    return std::string(n != nullptr ? n->GetName() : "");
  };
  EXPECT_EQ(name(land_spline_node), "Ring");
  EXPECT_EQ(name(land_insert_node), "Plot");
  EXPECT_EQ(name(land_platform_node), "Pad");
  EXPECT_EQ(loaded->GetInt(land_insert_type, 0, 0), 1);
  EXPECT_EQ(loaded->GetInt(land_insert_id, 0, 0), 7);
  EXPECT_FLOAT_EQ(loaded->GetFloat(land_slope_down, 0, 0), 30.0f);
  std::remove(path.c_str());
  GetClassRegistry().Remove(GetLandObjectDesc());
}

}  // namespace
