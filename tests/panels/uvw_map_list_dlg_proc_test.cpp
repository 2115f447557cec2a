/*
 * Checks what the zone update button does to a terrain that already has a surface. The fixture
 * generates that surface from two contour rings and then hooks a watcher to the terrain. Press
 * opens an edit session, sends one click through the class description and closes the session
 * again. The tests compare the first map vertex across the click and look at the change messages
 * the watcher collected. The last test runs without the fixture, with no object set.
 */
#include "panels/uvw_map_list_dlg_proc.h"

#include <gtest/gtest.h>

#include <vector>

#include "host/classdesc.h"
#include "panels/spline_object_dlg_proc.h"
#include "support/module_environment.h"
#include "support/terrain_scene.h"
#include "terrain/land_object_desc.h"

namespace {

using scene::Watcher;

class UpdateButton : public ::testing::Test {
 protected:
  void SetUp() override {
    scene::UseModuleEnvironment();
    ResetHost();
    ip = GetIObjParam();
    ip->BeginUserCommand();
    terrain = scene::TerrainNode();
    // Ring 1 has radius 30 at height 10 and goes into slot 0; ring 2 has radius 60 at height 0 and
    // goes into slot 1.
    for (int k = 1; k <= 2; ++k) AddRing(k - 1, 30.0f * k, 20.0f - 10.0f * k);
    terrain->pblock->SetValue(land_interations, 0, 2);
    EXPECT_TRUE(Press(kLandParametersMap, kGenerateSurfaceButton));
    // Attached only once the surface exists, so the watcher does not hear the generation.
    watcher.ReplaceReference(0, terrain, FALSE);
  }
  void TearDown() override {
    watcher.DeleteAllRefsFromMe();
    ResetHost();
  }

  void AddRing(int slot, float radius, float z) {
    scene::PickContour(terrain->pblock, slot, Point2(0, 0), radius, z);
  }

  // The click as the host delivers it to a rollout of the edited object.
  BOOL Press(int map, int control) {
    terrain->BeginEditParams(ip, 0, nullptr);
    // Cleared after the session opens, so messages from opening it or from an earlier SetValue are
    // not counted.
    watcher.parts.clear();
    const BOOL delivered = GetLandObjectDesc()->PressRolloutButton(map, control);
    terrain->EndEditParams(ip, 0, nullptr);
    return delivered;
  }

  // The first map vertex of the global channel.
  Point3 FirstGlobalUVW(int channel) { return terrain->mesh.mapVerts(channel)[0]; }

  IObjParam* ip = nullptr;
  LandObject* terrain = nullptr;
  Watcher watcher;
};

TEST_F(UpdateButton, RemapsTheStoredMeshAndNotifiesWithAnEmptyZoneList) {
  ASSERT_GT(terrain->mesh.getNumFaces(), 0);
  const int faces = terrain->mesh.getNumFaces();
  const Point3 before = FirstGlobalUVW(1);
  terrain->pblock->SetValue(land_width, 0, 2.5f);  // the mapping changes only at "Update"
  EXPECT_EQ(FirstGlobalUVW(1), before);

  EXPECT_TRUE(Press(kLandUVWMap, kUpdateZonesButton));
  EXPECT_NE(FirstGlobalUVW(1), before);
  EXPECT_EQ(terrain->mesh.getNumFaces(), faces);
  ASSERT_EQ(watcher.parts.size(), 1u);
  EXPECT_EQ(watcher.parts[0], PART_ALL);
}

TEST_F(UpdateButton, OtherControlsAndMessagesDoNothing) {
  terrain->pblock->SetValue(land_width, 0, 2.5f);
  const Point3 before = FirstGlobalUVW(1);
  EXPECT_FALSE(Press(kLandUVWMap, 254));  // no such control
  UVWMapListDlgProc* proc = GetUVWMapListDlgProc();
  proc->SetThing(terrain);
  // The button's id comes with a different message here, so the message alone has to stop the
  // remapping.
  EXPECT_EQ(proc->DlgProc(0, nullptr, nullptr, WM_INITDIALOG, kUpdateZonesButton, 0), 0);
  EXPECT_EQ(FirstGlobalUVW(1), before);
  EXPECT_TRUE(watcher.parts.empty());
}

TEST(UVWMapListDlgProcTest, WithoutAnObjectAButtonPressDoesNothing) {
  ResetHost();
  UVWMapListDlgProc* proc = GetUVWMapListDlgProc();
  proc->SetThing(nullptr);
  EXPECT_EQ(proc->DlgProc(0, nullptr, nullptr, WM_COMMAND, kUpdateZonesButton, 0), 0);
}

}  // namespace
