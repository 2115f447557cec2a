// The texture map's rollout in the material editor: its set-up, the enabling rules, world
// units, curves, map buttons, refreshes from the ramp control, switching maps and its life.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "edgegradient/gradient_edge.h"
#include "edgegradient/gradient_edge_dlg_proc.h"
#include "edgegradient/gradient_edge_fixture.h"
#include "edgegradient/gradient_edge_params.h"
#include "host/chunkio.h"
#include "host/color_picker.h"
#include "host/scene.h"
#include "host/sdk.h"
#include "resources/resource.h"
#include "support/module_environment.h"

namespace {

// Each test sets up the map's ramp and parameters first and then calls Open, because the rollout
// takes its values from the map when it opens. The tests then drive the real controls and compare
// the map with what the rollout shows.
class GradientEdgeRollout : public ::testing::Test {
 protected:
  void SetUp() override {
    scene::UseModuleEnvironment();
    ResetHost();
    Win32ResetInput();
    GetMtlEditorParams().ResetMtlChangedCount();
    // Taken before any rollout exists, as the baseline that TearDown compares with to find control
    // interfaces that were not released.
    interfaces = CustomControlInterfaceCount();
    map = new GradientEdge;
    // With a distance of 1 a position reads the same in world units as on the ramp; tests about
    // scaling set their own distance.
    map->pblock->SetValue(ge_distance, 0, 1.0f);
  }
  void TearDown() override {
    // The editor closes while the maps still exist, so the rollout can let go of its map. The
    // interface count is compared only after that, when the rollout's own interfaces should be
    // gone.
    MtlEditorClose();
    ClearMapBrowserAnswer();
    // A test that deletes the map itself or hands it to the scene must set the pointer to null, or
    // it would be deleted twice here.
    if (map != nullptr) map->DeleteThis();
    if (other != nullptr) other->DeleteThis();
    EXPECT_EQ(CustomControlInterfaceCount(), interfaces);
    ResetHost();
  }
  void Open() { ASSERT_TRUE(MtlEditorShowMap(map)); }
  // Looked up afresh on each call, so the helpers keep working after the rollout has been closed
  // and reopened.
  HWND Rollout() { return FindMtlEditorRollout("Parameters"); }
  HWND Item(int id) { return GetDlgItem(Rollout(), id); }
  float Position() {
    // Each GetISpinner needs its ReleaseISpinner, as these interfaces are counted and TearDown
    // expects the count back at its baseline.
    ISpinnerControl* s = GetISpinner(Item(IDC_POS_SPIN));
    const float v = s->GetFVal();
    ReleaseISpinner(s);
    return v;
  }
  void Click(int id) { Win32Click(Item(id), 2, 2); }
  bool Enabled(int id) { return IsWindowEnabled(Item(id)) != FALSE; }
  std::string Caption(int id) {
    char text[128] = "";
    GetWindowTextA(Item(id), text, sizeof text);
    return text;
  }
  // Client x of ramp position p in the control.
  int RampX(float p) {
    const RECT r = GetRampRect(Item(IDC_RAMP), map->ramp.markerWidth);
    // A ramp starting at x = 8 and 200 wide would put position 0.3 at 8 + 60 = 68.
    return r.left + static_cast<int>(std::lround(p * RampWidth(r)));
  }
  LRESULT Sel(int id) { return SendMessageA(Item(id), CB_GETCURSEL, 0, 0); }
  // Closes the editor and saves the map with a scene and loads it back: the map as loaded.
  GradientEdge* ReloadedMap() {
    gradient_edge_test::RegisterTestClasses();
    MtlEditorClose();
    gradient_edge_test::AddToScene(map);
    // The scene holds the map from here on, so TearDown must not delete it.
    map = nullptr;
    gradient_edge_test::SceneRoundTrip();
    // Null if the first holder has no map of this class. The scene owns the result, so callers
    // must not delete it.
    return dynamic_cast<GradientEdge*>(gradient_edge_test::HeldBy(0));
  }

  GradientEdge* map = nullptr;
  GradientEdge* other = nullptr;
  std::size_t interfaces = 0;
};

TEST_F(GradientEdgeRollout, OpensWithTheActiveMarkersValues) {
  map->ramp.markers[1].inCurve = CURVE_GAMMA;
  map->ramp.markers[1].outCurve = CURVE_NO;
  map->ramp.markers[1].baseColor = AColor(0.2f, 0.4f, 0.6f, 1.0f);
  // Marker 1 is made active before opening, with values unlike the defaults, so a rollout that
  // loaded another marker would show up.
  map->ramp.SetActiveMarker(1);
  Open();
  ASSERT_NE(Rollout(), nullptr);
  ASSERT_NE(map->paramDlg, nullptr);
  EXPECT_NE(FindMtlEditorRollout("Output"), nullptr);
  for (int id : {IDC_IN_CURVE, IDC_OUT_CURVE}) {
    ASSERT_EQ(SendMessageA(Item(id), CB_GETCOUNT, 0, 0), 5);
    for (int i = 0; i < 5; ++i) {
      char text[64] = "";
      SendMessageA(Item(id), CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
      // The item index has to equal the curve value, because selections are compared with the
      // CURVE_ constants directly. That relies on the five string ids being consecutive.
      EXPECT_STREQ(text, GetString(IDS_CURVE_LINEAR + i));
    }
  }
  EXPECT_EQ(Sel(IDC_IN_CURVE), CURVE_GAMMA);
  EXPECT_EQ(Sel(IDC_OUT_CURVE), CURVE_NO);
  EXPECT_FLOAT_EQ(Position(), 0.5f);
  // The swatch holds 8-bit channels: 0.2, 0.4 and 0.6 times 255 give 51, 102 and 153.
  EXPECT_EQ(map->paramDlg->baseSwatch->GetColor(), RGB(51, 102, 153));
  EXPECT_EQ(Caption(IDC_BASE_MAP), "None");
}

TEST_F(GradientEdgeRollout, TheEnablingRulesFollowTheCheckBoxes) {
  Open();
  struct Case {
    bool complanar, smooth, matid, range;
  };
  // The first and third cases matter most for the ID spinners: one has the ID check on and the
  // range off, the other the reverse, and both must leave the spinners disabled.
  for (const Case c : {Case{true, false, true, false}, Case{false, true, true, true},
                       Case{true, true, false, true}, Case{false, false, false, false}}) {
    for (auto [id, on] : {std::pair{IDC_COMPLANAR, c.complanar}, std::pair{IDC_SMOOTH, c.smooth},
                          std::pair{IDC_MATID, c.matid}, std::pair{IDC_MATID_RANGE, c.range}}) {
      // A click toggles the box, so it is sent only when the present state differs from the wanted
      // one.
      if ((IsDlgButtonChecked(Rollout(), id) == BST_CHECKED) != on) {
        // The range box is disabled while the ID check is off, and a disabled control takes no
        // click, so it is enabled by hand first.
        EnableWindow(Item(id), TRUE);
        Click(id);
      }
    }
    // 257 last, so 307 and 308 follow its rule rather than 267's own.
    Click(IDC_MATID);
    // The second click restores the state that the first one flipped, so the rules have run but
    // the case's values are unchanged.
    Click(IDC_MATID);
    SCOPED_TRACE(testing::Message() << c.complanar << c.smooth << c.matid << c.range);
    EXPECT_EQ(Enabled(IDC_ANGLE_SPIN), c.complanar);
    EXPECT_EQ(Enabled(IDC_SMOOTH_EQUALS), c.smooth);
    EXPECT_EQ(Enabled(IDC_SMOOTH_DIFFERENCE), c.smooth);
    EXPECT_EQ(Enabled(IDC_MATID_EQUALS), c.matid);
    EXPECT_EQ(Enabled(IDC_MATID_RANGE), c.matid);
    EXPECT_EQ(Enabled(IDC_MATID1_SPIN), c.matid && c.range);
    EXPECT_EQ(Enabled(IDC_MATID2_SPIN), c.matid && c.range);
  }
}

TEST_F(GradientEdgeRollout, TheRadioGroupsKeepTheirOwnValues) {
  // The groups start with different values, so a click that wrote to the wrong group or cleared
  // its buttons would be seen. Value 0 checks the "equals" button and 1 the "difference" button.
  map->pblock->SetValue(ge_smooth_eq, 0, 0);
  map->pblock->SetValue(ge_matid_eq, 0, 1);
  map->pblock->SetValue(ge_conditions, 0, 1);
  Open();
  Click(IDC_CONDITIONS_AND);
  EXPECT_EQ(map->pblock->GetInt(ge_conditions), 0);
  const UINT on = BST_CHECKED, off = BST_UNCHECKED;
  EXPECT_EQ(IsDlgButtonChecked(Rollout(), IDC_CONDITIONS_AND), on);
  EXPECT_EQ(IsDlgButtonChecked(Rollout(), IDC_CONDITIONS_OR), off);
  EXPECT_EQ(IsDlgButtonChecked(Rollout(), IDC_SMOOTH_EQUALS), on);
  EXPECT_EQ(IsDlgButtonChecked(Rollout(), IDC_SMOOTH_DIFFERENCE), off);
  EXPECT_EQ(IsDlgButtonChecked(Rollout(), IDC_MATID_EQUALS), off);
  EXPECT_EQ(IsDlgButtonChecked(Rollout(), IDC_MATID_DIFFERENCE), on);
  EXPECT_EQ(map->pblock->GetInt(ge_smooth_eq), 0);
  EXPECT_EQ(map->pblock->GetInt(ge_matid_eq), 1);
}

TEST_F(GradientEdgeRollout, WorldUnitsScaleTheShownPositionByDistance) {
  map->pblock->SetValue(ge_distance, 0, 0.1f);
  map->ramp.SetActiveMarker(1);
  Open();
  Click(IDC_WORLD_UNITS);
  // Shown position is ramp position times distance: 0.5 x 0.1 = 0.05.
  EXPECT_NEAR(Position(), 0.05f, 1e-6f);
  ISpinnerControl* s = GetISpinner(Item(IDC_POS_SPIN));
  s->SetValue(0.2f, TRUE);  // as typed, before any pump
  ReleaseISpinner(s);
  // The typed value is divided by the distance, 0.2 / 0.1 = 2, and is stored outside the 0 to 1
  // range until the next paint.
  EXPECT_NEAR(map->ramp.markers[1].pos, 2.0f, 1e-5f);
  Win32PumpMessages();
  EXPECT_FLOAT_EQ(map->ramp.markers[1].pos, 1.0f);  // the repaint clamps it
  EXPECT_NEAR(Position(), 0.2f, 1e-6f);
  map->pblock->SetValue(ge_distance, 0, 0.2f);
  s = GetISpinner(Item(IDC_DISTANCE_SPIN));
  s->SetValue(0.2f, TRUE);
  ReleaseISpinner(s);
  EXPECT_NEAR(Position(), 0.2f, 1e-6f);  // 1 x 0.2: the shown value follows Distance
  EXPECT_FLOAT_EQ(map->ramp.markers[1].pos, 1.0f);
  Click(IDC_WORLD_UNITS);
  // Back in ramp units the field must lie between 0 and 1 again, whatever the distance was.
  EXPECT_GE(Position(), 0.0f);
  EXPECT_LE(Position(), 1.0f);
}

// In world units a typed position is divided by the distance, which at zero would give infinity or
// NaN. The drag works in ramp units and still moves the marker to 0.3; the typed 0.7 must leave it
// there.
TEST_F(GradientEdgeRollout, AZeroDistanceNeverStoresAPositionThatIsNotFinite) {
  map->pblock->SetValue(ge_distance, 0, 0.0f);
  map->ramp.SetActiveMarker(1);
  Open();
  Click(IDC_WORLD_UNITS);
  Win32Drag(Item(IDC_RAMP), RampX(0.5f), 10, RampX(0.3f), 10);
  Win32TypeText(Item(IDC_POS_EDIT), "0.7");
  Win32PumpMessages();
  for (const RampMarker& m : map->ramp.markers) EXPECT_TRUE(std::isfinite(m.pos));
  // The tolerance allows for the drag landing on whole pixels.
  EXPECT_NEAR(map->ramp.markers[1].pos, 0.3f, 0.02f);
}

TEST_F(GradientEdgeRollout, CurvesChangeOnlyOnAChoice) {
  map->ramp.SetActiveMarker(1);
  Open();
  // Opening and closing the list without choosing must not write to the marker.
  Win32OpenCloseCombo(Item(IDC_IN_CURVE));
  EXPECT_EQ(map->ramp.markers[1].inCurve, CURVE_LINEAR);
  Win32ChooseComboItem(Item(IDC_IN_CURVE), CURVE_EXPONENTIAL);
  EXPECT_EQ(map->ramp.markers[1].inCurve, CURVE_EXPONENTIAL);
  EXPECT_EQ(map->ramp.markers[1].outCurve, CURVE_LINEAR);
}

TEST_F(GradientEdgeRollout, AMissingCurveNameKeepsEveryItemAtItsCurve) {
  // Static, like the section below, because the module is built from a pointer to the section and
  // the section points into this vector. Locals would leave dangling pointers if the module were
  // still used after the test.
  static std::vector<Win32StringEntry> kept;
  for (std::size_t i = 0; i < win32_resource_section.stringCount; ++i) {
    if (win32_resource_section.strings[i].id != IDS_CURVE_GAMMA)
      kept.push_back(win32_resource_section.strings[i]);
  }
  static Win32ResourceSection section = win32_resource_section;
  section.strings = kept.data();
  section.stringCount = kept.size();
  SetModuleInstance(Win32ModuleFromResources(&section));
  map->ramp.SetActiveMarker(1);
  Open();
  // The full resources go back as soon as the rollout is open, so that later string lookups and
  // later tests do not see the reduced table.
  SetModuleInstance(Win32ModuleFromResources(&win32_resource_section));
  // Still five items although one name is missing: dropping the item would shift those after it,
  // and an index would no longer equal its curve value.
  ASSERT_EQ(SendMessageA(Item(IDC_IN_CURVE), CB_GETCOUNT, 0, 0), 5);
  Win32ChooseComboItem(Item(IDC_IN_CURVE), CURVE_SOLID);
  EXPECT_EQ(map->ramp.markers[1].inCurve, CURVE_SOLID);
}

TEST_F(GradientEdgeRollout, MapButtonsAskTheEditorForTheActiveMarkersSlot) {
  // Marker k uses slot 2k for its base map and 2k + 1 for its transparent map, so marker 2 owns
  // slots 4 and 5.
  map->ramp.SetActiveMarker(2);
  Open();
  auto* answer = new ConstantTexmap;  // the map's once set
  answer->SetName("Flat");
  // The answer has to be in place before the pump, when the posted request is handled.
  SetMapBrowserAnswer(answer);
  Click(IDC_TRANSPARENT_MAP);  // posts slot 5, answered at the pump
  EXPECT_EQ(map->GetSubTexmap(5), answer);
  EXPECT_EQ(Caption(IDC_TRANSPARENT_MAP), std::string(answer->GetFullName().data()));

  auto* dropped = new ConstantTexmap;
  EXPECT_TRUE(DropMapOnControl(Item(IDC_BASE_MAP), dropped));
  EXPECT_EQ(map->GetSubTexmap(4), dropped);

  // A map shown by switching keeps no editor window of its own; the handler's is used.
  other = new GradientEdge;
  ASSERT_TRUE(MtlEditorSwitchMap(other));
  EXPECT_EQ(map->paramDlg, nullptr);
  auto* second = new ConstantTexmap;
  SetMapBrowserAnswer(second);
  Click(IDC_BASE_MAP);
  // The new map's active marker is 0, so the same button now means slot 0; a handler still using
  // the old map's marker would have filled slot 4.
  EXPECT_EQ(other->GetSubTexmap(0), second);
}

TEST_F(GradientEdgeRollout, ASwatchPickChangesOnlyTheActiveMarkersBaseColour) {
  map->ramp.SetActiveMarker(1);
  Open();
  Win32PumpMessages();  // the first paint tells the editor once
  GetMtlEditorParams().ResetMtlChangedCount();
  // A copy rather than a reference, so the transparent colour can be compared with its value
  // before the pick.
  const RampMarker before = map->ramp.markers[1];
  const AColor picked(0.25f, 0.5f, 0.75f, 1.0f);
  // Queued before the click, since the click is what asks the picker for a colour.
  QueueColorPickerAnswer(picked);
  Win32Click(Item(IDC_BASE_COLOR), 2, 2);
  ClearColorPickerAnswers();
  const RampMarker& m = map->ramp.markers[1];
  EXPECT_EQ(m.baseColor, picked);
  EXPECT_EQ(m.transparentColor, before.transparentColor);
  EXPECT_EQ(map->ramp.markers[0].baseColor, AColor(0.0f, 0.0f, 0.0f, 1.0f));
  // The pick by itself does not report a change to the editor; the count was zeroed after the
  // first paint for this check.
  EXPECT_EQ(GetMtlEditorParams().MtlChangedCount(), 0);
}

TEST_F(GradientEdgeRollout, ARightClickDeletionLoadsTheNewActiveMarker) {
  // Marker 0 gets values that differ from marker 1's, so fields left over from the deleted marker
  // cannot pass for reloaded ones.
  map->ramp.markers[0].outCurve = CURVE_SOLID;
  map->ramp.markers[0].baseMapOn = true;
  map->ramp.markers[1].baseMapOn = false;
  map->ramp.SetActiveMarker(1);
  Open();
  EXPECT_EQ(IsDlgButtonChecked(Rollout(), IDC_BASE_MAP_ON), static_cast<UINT>(BST_UNCHECKED));
  // The right click lands on marker 1 at 0.5 and deletes it, leaving two markers with marker 0
  // active.
  Win32Click(Item(IDC_RAMP), RampX(0.5f), 10, Win32RightButton);
  ASSERT_EQ(map->ramp.markers.size(), 2u);
  EXPECT_EQ(map->ramp.ActiveMarkerIndex(MARKER_ACTIVE), 0);
  EXPECT_FLOAT_EQ(Position(), 0.0f);
  EXPECT_EQ(Sel(IDC_OUT_CURVE), CURVE_SOLID);
  EXPECT_EQ(IsDlgButtonChecked(Rollout(), IDC_BASE_MAP_ON), static_cast<UINT>(BST_CHECKED));
  // A notice carrying no marker is ignored.
  map->ramp.markers[0].outCurve = CURVE_LINEAR;
  SendMessageA(Rollout(), WM_RAMP_MARKER_CHANGED, 0, 0);
  // The marker now says linear, so a list still showing solid proves that the empty notice caused
  // no reload.
  EXPECT_EQ(Sel(IDC_OUT_CURVE), CURVE_SOLID);
}

TEST_F(GradientEdgeRollout, PostedMarkerPointersAreNeverReadAfterTheRampChanged) {
  map->ramp.SetActiveMarker(1);
  Open();
  HWND ramp = Item(IDC_RAMP);
  Win32SetActionHook(nullptr);
  // A drag step posts 0x405 with the marker; the map is reset before the pump.
  Win32MouseDown(ramp, RampX(0.5f), 10);
  SendMessageA(ramp, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(RampX(0.6f), 10));
  // Reset replaces the markers while the posted message still carries a pointer to an old one. The
  // handler therefore has to find the active marker in the ramp again instead of following the
  // pointer.
  map->Reset();
  Win32PumpMessages();
  Win32MouseUp(ramp, RampX(0.6f), 10);
  RampMarker* active = map->ramp.FindMarkerWithFlags(MARKER_ACTIVE);
  ASSERT_NE(active, nullptr);
  // Compared with the marker that is active after the reset, not with the position the drag had
  // reached.
  EXPECT_NEAR(Position(), active->pos, 1e-5f);
}

TEST_F(GradientEdgeRollout, SwitchingMovesTheRampControlToTheNewMap) {
  Open();
  other = new GradientEdge;
  ASSERT_TRUE(MtlEditorSwitchMap(other));
  EXPECT_EQ(map->paramDlg, nullptr);
  EXPECT_EQ(other->paramDlg->GetThing(), other);
  // No marker sits at 0.3, so the click adds one. Four markers in the new map and three in the old
  // show which ramp the control edits.
  Win32Click(Item(IDC_RAMP), RampX(0.3f), 10);
  EXPECT_EQ(other->ramp.markers.size(), 4u);
  EXPECT_EQ(map->ramp.markers.size(), 3u);
  map->DeleteThis();
  // Already deleted, so TearDown must skip it.
  map = nullptr;
  // Handles whatever is still queued now that the old map is gone; the rollout must not reach back
  // to it.
  Win32PumpMessages();
  // Another class is refused and changes nothing.
  ConstantTexmap constant;
  GradientEdgeDlgProc* handler = other->paramDlg;
  handler->SetThing(&constant);
  EXPECT_EQ(handler->GetThing(), other);
}

TEST_F(GradientEdgeRollout, ThePositionFieldWorksWhenNoMarkerWasActiveAtOpening) {
  // With all flags cleared the rollout opens without an active marker. The click at 1.0 then
  // activates the end marker, and typing must reach that one.
  for (RampMarker& m : map->ramp.markers) m.flags = 0;
  Open();
  Win32Click(Item(IDC_RAMP), RampX(1.0f), 10);
  EXPECT_NEAR(Position(), 1.0f, 1e-5f);
  Win32TypeText(Item(IDC_POS_EDIT), "0.8");
  EXPECT_NEAR(map->ramp.FindMarkerWithFlags(MARKER_ACTIVE)->pos, 0.8f, 1e-5f);
}

TEST_F(GradientEdgeRollout, PaintingReloadsOnceAndClosingGivesEverythingBack) {
  Open();
  HWND rampWindow = Item(IDC_RAMP);
  SendMessageA(Rollout(), WM_PAINT, 0, 0);
  SendMessageA(Rollout(), WM_PAINT, 0, 0);
  // Two paints but one notice: only the first paint after opening tells the editor.
  EXPECT_EQ(GetMtlEditorParams().MtlChangedCount(), 1);
  MtlEditorClose();
  EXPECT_FALSE(IsWindow(rampWindow));
  EXPECT_EQ(map->paramDlg, nullptr);
  // Checked here as well as in TearDown, so a leak is pinned to the first closing, before the
  // rollout is reopened.
  EXPECT_EQ(CustomControlInterfaceCount(), interfaces);
  // Reopened, the rollout reaches a live handler.
  Open();
  EXPECT_NE(map->paramDlg, nullptr);
  EXPECT_NE(map->paramDlg->rampControl, nullptr);
}

TEST_F(GradientEdgeRollout, AHandlerDeletedBeforeItsDialogLeavesNothingBehind) {
  Open();
  GradientEdgeDlgProc* handler = map->paramDlg;
  // Deletes the handler while its rollout is still open. The map's pointer must be cleared with
  // it, because the map change below would otherwise go through a dead handler.
  handler->DeleteThis();
  EXPECT_EQ(map->paramDlg, nullptr);
  map->SetSubTexmap(0, nullptr);
  // The description must not call the deleted handler when the rollout closes.
  GetGradientEdgeBlockDesc()->SetUserDlgProc(0, nullptr);
}

TEST_F(GradientEdgeRollout, MarkersEditedInTheRolloutComeBackAfterASceneRoundTrip) {
  Open();
  // Traced: the click makes the markers 0, 0.3, 0.5, 1 with the new one at index 1. Typing 0.9
  // leaves 0, 0.9, 0.5, 1, and the map is dropped on that marker.
  Win32Click(Item(IDC_RAMP), RampX(0.3f), 10);  // a new active marker
  Win32TypeText(Item(IDC_POS_EDIT), "0.9");     // out of order until the next sort
  ASSERT_TRUE(DropMapOnControl(Item(IDC_BASE_MAP), new ConstantTexmap(AColor(1, 0, 0, 1))));
  GradientEdge* loaded = ReloadedMap();
  ASSERT_NE(loaded, nullptr);
  ASSERT_EQ(loaded->ramp.markers.size(), 4u);
  // Sorted, the markers are 0, 0.5, 0.9, 1, so the edited one has moved from index 1 to 2 and its
  // base map must have moved along to slot 2 x 2 = 4.
  EXPECT_NEAR(loaded->ramp.markers[2].pos, 0.9f, 1e-5f);
  EXPECT_EQ(gradient_edge_test::ColorOf(loaded->GetSubTexmap(4)), AColor(1, 0, 0, 1));
  // The other base slots, 0, 2 and 6, must be empty; a map left in slot 2 would mean that the sort
  // moved the marker without it.
  for (int k : {0, 1, 3}) EXPECT_EQ(loaded->GetSubTexmap(2 * k), nullptr) << k;
}

}  // namespace
