/*
 * Checks what the generate button does to a terrain object: it builds the mesh, sends one change
 * notification and then redraws once. Most tests press the button through the terrain's
 * "Parameters" rollout, while the last ones hand messages straight to the dialog procedure after
 * SetThing. A watcher that holds a reference to the terrain records the parts of each change, and
 * redraws are compared with a count taken just before the press. The negative tests look at the
 * same three things, mesh, notifications and redraws, and expect none of them to change.
 */
#include "panels/spline_object_dlg_proc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "builder/support/generation_bits.h"
#include "host/classdesc.h"
#include "support/module_environment.h"
#include "support/terrain_scene.h"
#include "terrain/land_object_desc.h"

namespace {

using scene::Watcher;

class GenerateSurfaceButton : public ::testing::Test {
 protected:
  void SetUp() override {
    scene::UseModuleEnvironment();
    ResetHost();
    ip = GetIObjParam();
    ip->BeginUserCommand();
    terrain = scene::TerrainNode(&node);
    watcher.ReplaceReference(0, terrain, FALSE);
  }
  void TearDown() override {
    // The watcher is a member and outlives TearDown, so it gives up its reference to the terrain
    // before the host is reset.
    watcher.DeleteAllRefsFromMe();
    ResetHost();
  }

  // Adds a contour around the origin in the given spline slot. Radius 30 at height 10 inside
  // radius 60 at height 0 is the pair the mesh tests use.
  void AddRing(int slot, float radius, float z) {
    scene::PickContour(terrain->pblock, slot, Point2(0, 0), radius, z);
  }

  // A mouse click on a control of the "Parameters" rollout of the edited object.
  BOOL Press(int control) {
    terrain->BeginEditParams(ip, 0, nullptr);
    watcher.parts.clear();  // block edits reach the watcher through the object too
    // Tells whether the rollout has such a control, not whether the press had an effect: the
    // iterations edit gives TRUE and does nothing.
    const BOOL delivered = GetLandObjectDesc()->PressRolloutButton(kLandParametersMap, control);
    terrain->EndEditParams(ip, 0, nullptr);
    return delivered;
  }

  IObjParam* ip = nullptr;
  LandObject* terrain = nullptr;
  INode* node = nullptr;
  Watcher watcher;
};

// The ring and iteration edits also notify the watcher, but Press clears its record before the
// click, so the single PART_ALL entry comes from the button.
TEST_F(GenerateSurfaceButton, BuildsThenNotifiesThenRedraws) {
  AddRing(0, 30.0f, 10.0f);
  AddRing(1, 60.0f, 0.0f);
  terrain->pblock->SetValue(land_interations, 0, 2);
  const int redraws = ip->RedrawCount();
  EXPECT_TRUE(Press(kGenerateSurfaceButton));
  EXPECT_GT(terrain->mesh.getNumFaces(), 0);
  ASSERT_EQ(watcher.parts.size(), 1u);
  EXPECT_EQ(watcher.parts[0], PART_ALL);
  EXPECT_EQ(ip->RedrawCount(), redraws + 1);
}

// Notes, at the change notification, how much of the generation's progress and how many
// redraws had already happened.
class ProgressAtChange : public scene::Watcher {
 public:
  RefResult NotifyRefChanged(Interval changeInt, RefTargetHandle from, PartID& partID,
                             RefMessage message) override {
    // The snapshot is taken again at each change until it holds some progress. Changes sent before
    // the generation starts therefore leave it empty and do not use up the one chance to record.
    if (message == REFMSG_CHANGE && progress.empty()) {
      progress = GetCOREInterface()->ProgressRecords();
      redraws = GetCOREInterface()->RedrawCount();
    }
    return Watcher::NotifyRefChanged(changeInt, from, partID, message);
  }
  std::vector<ProgressRecord> progress;
  int redraws = -1;
};

TEST_F(GenerateSurfaceButton, TheGenerationsProgressEndsBeforeTheChangeIsNotified) {
  AddRing(0, 30.0f, 10.0f);
  AddRing(1, 60.0f, 0.0f);
  terrain->pblock->SetValue(land_interations, 0, 2);
  ProgressAtChange early;
  early.ReplaceReference(0, terrain, FALSE);
  // Progress left from earlier work would fill the snapshot at the first change, before the button
  // had done anything.
  ip->ClearProgressRecords();
  const int redraws = ip->RedrawCount();
  terrain->BeginEditParams(ip, 0, nullptr);
  EXPECT_TRUE(GetLandObjectDesc()->PressRolloutButton(kLandParametersMap, kGenerateSurfaceButton));
  terrain->EndEditParams(ip, 0, nullptr);
  ASSERT_FALSE(early.progress.empty());
  EXPECT_EQ(early.progress.front().kind, ProgressRecord::kStart);
  EXPECT_FALSE(early.progress.front().title.empty());
  EXPECT_EQ(early.progress.back().kind, ProgressRecord::kEnd);
  // Equal sizes mean that no progress was recorded after the notification; together with the kEnd
  // record at the back, the generation was over by then.
  EXPECT_EQ(ip->ProgressRecords().size(), early.progress.size());
  // No redraw had happened yet at the notification; the one that follows shows in the next check.
  EXPECT_EQ(early.redraws, redraws);
  EXPECT_EQ(ip->RedrawCount(), redraws + 1);
  // This watcher is local, so it must let go of the terrain before it goes out of scope.
  early.DeleteAllRefsFromMe();
}

TEST_F(GenerateSurfaceButton, TwoClicksGiveTheMeshADirectGenerationGives) {
  AddRing(0, 30.0f, 10.0f);
  AddRing(1, 60.0f, 0.0f);
  scene::Generate(terrain, 2);
  // A copy is needed because each click builds into the terrain's own mesh again.
  const Mesh direct = terrain->mesh;
  ASSERT_GT(direct.getNumFaces(), 0);
  // The second click starts from a terrain that already has a mesh, and shows that nothing of it
  // carries over into the new one.
  for (int click = 0; click < 2; ++click) {
    SCOPED_TRACE(click);
    ip->BeginUserCommand();
    EXPECT_TRUE(Press(kGenerateSurfaceButton));
    EXPECT_TRUE(GenerationBits::SameMesh(terrain->mesh, direct));
  }
}

// An empty result is still announced: the mesh has no faces, but the notification and the redraw
// come as usual.
TEST_F(GenerateSurfaceButton, WithoutSplinesStillNotifiesAndRedraws) {
  const int redraws = ip->RedrawCount();
  EXPECT_TRUE(Press(kGenerateSurfaceButton));
  EXPECT_EQ(terrain->mesh.getNumFaces(), 0);
  EXPECT_EQ(watcher.parts.size(), 1u);
  EXPECT_EQ(ip->RedrawCount(), redraws + 1);
}

TEST_F(GenerateSurfaceButton, OtherControlsDoNothing) {
  AddRing(0, 30.0f, 10.0f);
  const int redraws = ip->RedrawCount();
  EXPECT_FALSE(Press(254));  // no such control
  EXPECT_TRUE(Press(1088));  // the iterations edit
  EXPECT_EQ(terrain->mesh.getNumFaces(), 0);
  EXPECT_TRUE(watcher.parts.empty());
  EXPECT_EQ(ip->RedrawCount(), redraws);
}

struct MessageCase {
  const char* name;
  UINT msg;
  WPARAM wParam;
};

class SplineObjectDlgProcMessages : public GenerateSurfaceButton,
                                    public ::testing::WithParamInterface<MessageCase> {};

// The terrain is set as the edited object first, so that a missing object cannot be the reason why
// nothing happens.
TEST_P(SplineObjectDlgProcMessages, AnswerZeroAndDoNothing) {
  AddRing(0, 30.0f, 10.0f);
  SplineObjectDlgProc* proc = GetSplineObjectDlgProc();
  proc->SetThing(terrain);
  const int redraws = ip->RedrawCount();
  watcher.parts.clear();
  EXPECT_EQ(proc->DlgProc(0, nullptr, nullptr, GetParam().msg, GetParam().wParam, 0), 0);
  EXPECT_EQ(terrain->mesh.getNumFaces(), 0);
  EXPECT_TRUE(watcher.parts.empty());
  EXPECT_EQ(ip->RedrawCount(), redraws);
}

// The first case carries the button's id in a message other than WM_COMMAND. The second shifts the
// id up by 16 bits, so the low word, where a command's control id belongs, is 0. The names become
// part of the test names, which is why they have no spaces.
INSTANTIATE_TEST_SUITE_P(Messages, SplineObjectDlgProcMessages,
                         ::testing::Values(MessageCase{"InitDialog", WM_INITDIALOG,
                                                       kGenerateSurfaceButton},
                                           MessageCase{"ButtonInTheHighWord", WM_COMMAND,
                                                       WPARAM(kGenerateSurfaceButton) << 16},
                                           MessageCase{"OtherCommand", WM_COMMAND, 252}),
                         [](const auto& info) { return std::string(info.param.name); });

// Only a terrain object is taken as the edited object: its block, or none, leaves none.
TEST_F(GenerateSurfaceButton, WithoutATerrainObjectAButtonPressDoesNothing) {
  AddRing(0, 30.0f, 10.0f);
  SplineObjectDlgProc* proc = GetSplineObjectDlgProc();
  for (ReferenceTarget* thing :
       {static_cast<ReferenceTarget*>(nullptr), static_cast<ReferenceTarget*>(terrain->pblock)}) {
    proc->SetThing(thing);
    EXPECT_EQ(proc->object, nullptr);
    const int redraws = ip->RedrawCount();
    watcher.parts.clear();
    // This is the message of a real button press, with the id in the low word, so the missing
    // object alone keeps it from generating.
    EXPECT_EQ(proc->DlgProc(0, nullptr, nullptr, WM_COMMAND, kGenerateSurfaceButton, 0), 0);
    EXPECT_EQ(terrain->mesh.getNumFaces(), 0);
    EXPECT_TRUE(watcher.parts.empty());
    EXPECT_EQ(ip->RedrawCount(), redraws);
  }
}

}  // namespace
