// The terrain object's and the draping modifier's rollouts in the command panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/sdk.h"
#include "resources/resource.h"
#include "support/module_environment.h"
#include "support/terrain_scene.h"
#include "terrain/land_object_desc.h"
#include "terrain/terrafold_modifier.h"

namespace {

// Places a terrain named Hill in a freshly reset host and leaves its rollouts closed, so a test
// chooses what gets edited.
class RolloutPanel : public ::testing::Test {
 protected:
  void SetUp() override {
    scene::UseModuleEnvironment();
    ResetHost();
    Win32ResetInput();
    terrain = scene::TerrainNode(&terrainNode);
    terrainNode->SetName("Hill");
  }
  void TearDown() override {
    // Editing ends before the reset, so the rollouts close while the objects they show still
    // exist. A test may already have ended it.
    ip->EndEditing();
    ResetHost();
  }
  // The buffer starts empty, so a missing control gives an empty string. Longer text is cut at 127
  // characters.
  std::string Caption(HWND dialog, int id) {
    char text[128] = "";
    GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
  }
  // Custom buttons are read through their ICustButton interface, which is given back after the
  // text has been copied out. A missing button gives an empty string.
  std::string ButtonText(HWND dialog, int id) {
    ICustButton* b = GetICustButton(GetDlgItem(dialog, id));
    char text[128] = "";
    if (b != nullptr) b->GetText(text, sizeof text);
    ReleaseICustButton(b);
    return text;
  }

  Interface* ip = GetCOREInterface();
  LandObject* terrain = nullptr;
  INode* terrainNode = nullptr;
};

TEST_F(RolloutPanel, EditingATerrainBuildsItsFiveRolloutsInOrderWithTheVersionLine) {
  ASSERT_TRUE(ip->EditObjectOf(terrainNode));
  const std::vector<RolloutInfo> rollouts = CommandPanelRollouts();
  const std::vector<std::pair<int, std::string>> expected = {{IDD_SPLINES, "Splines"},
                                                             {IDD_PLATFORMS, "Platforms"},
                                                             {IDD_INSERT, "Insert"},
                                                             {IDD_UVWMAP, "UVWMap"},
                                                             {IDD_PARAMETERS, "Parameters"}};
  // Stops here when the counts differ, because the loop indexes both lists with the same i.
  ASSERT_EQ(rollouts.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(rollouts[i].dialogID, expected[i].first);
    EXPECT_EQ(rollouts[i].title, expected[i].second);
  }
  HWND parameters = FindRollout("Parameters");
  EXPECT_EQ(Caption(parameters, IDC_VERSION), "Vesion: 1.47");
  EXPECT_EQ(ButtonText(parameters, IDC_GENERATE_SURFACE), "Generate Surface");
  ip->EndEditing();
  EXPECT_TRUE(CommandPanelRollouts().empty());
}

TEST_F(RolloutPanel, TheDummySizeSpinnerFollowsTheCreationOnlyAfterTheFirstPoint) {
  ViewExp* vpt = ip->GetActiveViewExp();
  vpt->SetView(1.0, 0.0, 100.0);
  // The fixture's terrain goes first, so the rollout found below belongs to the terrain being
  // created.
  ip->DeleteNode(terrainNode, FALSE);
  ASSERT_NE(ip->BeginCreation(GetLandObjectDesc()), nullptr);
  HWND parameters = FindRollout("Parameters");
  ASSERT_NE(parameters, nullptr);
  ISpinnerControl* size = GetISpinner(GetDlgItem(parameters, IDC_DUMMY_SIZE_SPIN));
  // The first point stores a new size in the block, but the spinner must still show this earlier
  // value.
  const float before = size->GetFVal();
  ip->ViewportMouseEvent(ViewportMouse::kLeftDown, IPoint2(50, 50));
  EXPECT_FLOAT_EQ(size->GetFVal(), before);  // stored without a refresh
  // At scale 1, moving from (50, 50) to (50, 42) is 8 units. The second click at (56, 50) is 6
  // units from the first point and ends the creation.
  ip->ViewportMouseEvent(ViewportMouse::kMove, IPoint2(50, 42));
  EXPECT_FLOAT_EQ(size->GetFVal(), 8.0f);
  ip->ViewportMouseEvent(ViewportMouse::kLeftDown, IPoint2(56, 50));
  EXPECT_FLOAT_EQ(size->GetFVal(), 6.0f);
  EXPECT_EQ(ip->CreatingNode(), nullptr);
  ReleaseISpinner(size);
}

// Edits a Terrafold modifier on a road spline, with Hill's icon in view as the terrain to pick.
class ModifierPick : public RolloutPanel {
 protected:
  void SetUp() override {
    RolloutPanel::SetUp();
    ip->GetActiveViewExp()->SetView(1.0, 100.0, 100.0);  // the terrain icon around (100, 100)
    road = scene::SplineNode({Point3(-60, -60, 0), Point3(-40, -60, 0), Point3(-40, -40, 0)});
    road->SetName("Road");
    modifier = new Terrafold();
    ASSERT_TRUE(road->AddWSModifier(modifier));
    ASSERT_TRUE(ip->EditModifierOf(road, 0));
    // Throws when no rollout was opened, so a test never runs with a null param because of an
    // empty panel.
    param = CommandPanelRollouts().at(0).dialog;
  }
  IPoint2 Pixel(Point3 world) { return ip->GetActiveViewExp()->MapWorldToPixel(world); }

  INode* road = nullptr;
  Terrafold* modifier = nullptr;
  HWND param = nullptr;
};

TEST_F(ModifierPick, ThePickButtonTakesTheClickedTerrainAndShowsItsName) {
  ASSERT_NE(param, nullptr);
  // This is the button's text while no terrain has been picked.
  EXPECT_EQ(ButtonText(param, IDC_LAND_OBJECT_PICK), "OnRunDriving");
  ASSERT_TRUE(GetTerrafoldDesc()->PressRolloutButton(0, IDC_LAND_OBJECT_PICK));
  ip->ViewportMouseEvent(ViewportMouse::kLeftDown, Pixel(Point3(100, 0, 0)));  // icon edge
  // One successful pick ends the mode, unlike the list rollouts' pick modes, which go on until a
  // right click.
  EXPECT_EQ(ip->GetCurPickMode(), nullptr);
  EXPECT_EQ(modifier->pblock->GetINode(terrafold_land_object), terrainNode);
  EXPECT_EQ(ButtonText(param, IDC_LAND_OBJECT_PICK), "Hill");
}

TEST_F(ModifierPick, TheModifiedNodeItselfOrARightClickChangesNothing) {
  ASSERT_TRUE(GetTerrafoldDesc()->PressRolloutButton(0, IDC_LAND_OBJECT_PICK));
  ip->ViewportMouseEvent(ViewportMouse::kRightDown, IPoint2(0, 0));
  EXPECT_EQ(ip->GetCurPickMode(), nullptr);
  ASSERT_TRUE(GetTerrafoldDesc()->PressRolloutButton(0, IDC_LAND_OBJECT_PICK));
  // World (-50, -60) is the middle of the road's first segment, which runs from (-60, -60) to
  // (-40, -60). The click hits the modified node itself: the mode ends, yet no node is stored and
  // the button keeps its text.
  ip->ViewportMouseEvent(ViewportMouse::kLeftDown, Pixel(Point3(-50, -60, 0)));  // the road
  EXPECT_EQ(ip->GetCurPickMode(), nullptr);
  EXPECT_EQ(modifier->pblock->GetINode(terrafold_land_object), nullptr);
  EXPECT_EQ(ButtonText(param, IDC_LAND_OBJECT_PICK), "OnRunDriving");
}

}  // namespace
