// The ramp control's mouse rules, through the simulator: presses, drags, releases, Ctrl and
// Shift clicks, and what the parent is told.
#include <gtest/gtest.h>

#include "gradient_ramp_control_fixture.h"

namespace ramp_control_test {
namespace {

using RampMouse = RampControlFixture;

// Packs a position for messages sent by hand, where the test picks the key bits in wParam itself.
// The ramp starts at x = 4 and is 100 pixels long, so x stands for (x - 4) / 100: 54 is 0.5.
LPARAM At(int x) {
  return MAKELPARAM(x, kRow);
}

// The press marks the marker active and dragged, takes the capture and posts nothing. The release
// gives the capture back, drops only the dragged bit and posts one change, even though the
// position stayed the same.
TEST_F(RampMouse, PressSelectsTheNearMarkerAndTheReleaseReports) {
  Win32MouseDown(window, 54, kRow);
  EXPECT_EQ(ramp.markers.size(), 3u);
  EXPECT_EQ(ramp.markers[1].flags, std::uint32_t{MARKER_ACTIVE | MARKER_DRAGGED});
  EXPECT_EQ(ramp.markers[0].flags, 0u);
  EXPECT_EQ(GetCapture(), window);
  EXPECT_TRUE(PostedToParent().empty());

  Win32MouseUp(window, 54, kRow);
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(ramp.markers[1].flags, std::uint32_t{MARKER_ACTIVE});
  EXPECT_EQ(ramp.markers[1].pos, 0.5f);
  ASSERT_EQ(PostedToParent().size(), 1u);
  EXPECT_EQ(PostedToParent()[0].message, UINT{WM_RAMP_MARKER_CHANGED});
  EXPECT_EQ(PostedToParent()[0].wParam, reinterpret_cast<WPARAM>(window));
  EXPECT_EQ(PostedToParent()[0].lParam, MarkerParam(1));
}

TEST_F(RampMouse, PressAwayFromMarkersInsertsInTheRampsColour) {
  Win32MouseDown(window, 34, kRow);
  ASSERT_EQ(ramp.markers.size(), 4u);
  const RampMarker& inserted = ramp.markers[1];
  EXPECT_FLOAT_EQ(inserted.pos, 0.3f);
  // The default ramp is 0.6 of the way from black to grey 0.5 here, which makes 0.3, so the new
  // marker leaves the look of the ramp unchanged at that point.
  EXPECT_NEAR(inserted.baseColor.r, 0.3f, 1e-6f);
  EXPECT_NEAR(inserted.baseColor.g, 0.3f, 1e-6f);
  EXPECT_NEAR(inserted.baseColor.b, 0.3f, 1e-6f);
  EXPECT_EQ(inserted.baseColor.a, 1.0f);
  EXPECT_EQ(inserted.flags, std::uint32_t{MARKER_ACTIVE | MARKER_DRAGGED});
  EXPECT_TRUE(PostedToParent().empty());
  Win32MouseUp(window, 34, kRow);
}

// Left of the ramp's start a press acts as far in as it lies out; the release clamps to 0.
TEST_F(RampMouse, PressInTheLeftMarginMirrorsAndTheReleaseClamps) {
  // Has no marker at 0, so the press can insert one there: x = 1 lies 3 pixels left of the start,
  // which mirrors to 0.03, well away from 0.2.
  UseMarkers({0.2f, 1.0f});
  Win32MouseDown(window, 1, kRow);
  ASSERT_EQ(ramp.markers.size(), 3u);
  EXPECT_FLOAT_EQ(ramp.markers[0].pos, 0.03f);
  Win32MouseUp(window, 1, kRow);
  EXPECT_EQ(ramp.markers[0].pos, 0.0f);
}

TEST_F(RampMouse, OnlyAPlainLeftDragMovesAndTheReleaseAlwaysSetsThePosition) {
  struct Case {
    WPARAM keys;
    float afterMove;
  };
  const Case cases[] = {
      {MK_LBUTTON, 0.6f},
      {MK_LBUTTON | MK_SHIFT, 0.5f},
      {MK_LBUTTON | MK_CONTROL, 0.5f},
      {MK_LBUTTON | MK_RBUTTON, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    // Each case needs the grey marker back at 0.5, since the previous release left it at 0.7.
    ramp.ResetMarkers();
    Win32PumpMessages();  // the last release's report
    PostedToParent().clear();
    SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, At(54));
    SendMessageA(window, WM_MOUSEMOVE, c.keys, At(64));
    // Reports are posted, not sent, so the queue has to be emptied before they can be counted.
    Win32PumpMessages();
    EXPECT_FLOAT_EQ(ramp.markers[1].pos, c.afterMove);
    EXPECT_EQ(PostedToParent().size(), c.afterMove != 0.5f ? 1u : 0u);
    // Goes to 0.7 in each case, including those whose move was ignored: the release reads its own
    // position and does not look at what the move did.
    SendMessageA(window, WM_LBUTTONUP, 0, At(74));
    EXPECT_FLOAT_EQ(ramp.markers[1].pos, 0.7f);
  }
}

// The step to 74 puts the marker at 0.7, past 0.6, so it becomes index 2; 44 brings it back to
// index 1, and 94 to index 2 again. The control has to find the dragged marker by its flag at each
// step, because its index changes under the drag.
TEST_F(RampMouse, DragPastANeighbourResortsAtEveryStep) {
  UseMarkers({0.0f, 0.3f, 0.6f, 1.0f});
  Win32MouseDown(window, 34, kRow);
  struct Step {
    int x;
    int index;  // where the dragged marker lies after the step
  };
  const Step steps[] = {{74, 2}, {44, 1}, {94, 2}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.x);
    PostedToParent().clear();
    Win32MouseMove(window, step.x, kRow);
    EXPECT_EQ(ActiveIndex(), step.index);
    EXPECT_FLOAT_EQ(ramp.markers[step.index].pos, (step.x - 4) / 100.0f);
    ASSERT_EQ(PostedToParent().size(), 1u);
    EXPECT_EQ(PostedToParent()[0].message, UINT{WM_RAMP_MARKER_DRAGGED});
    EXPECT_EQ(PostedToParent()[0].lParam, MarkerParam(step.index));
  }
  Win32MouseUp(window, 94, kRow);
  EXPECT_EQ(Positions(), (std::vector<float>{0.0f, 0.6f, 0.9f, 1.0f}));
}

TEST_F(RampMouse, DragOntoANeighbourMayEraseTheDraggedMarker) {
  struct Case {
    float neighbour;
    bool draggedSurvives;
  };
  // The de-duplication keeps the first in sorted order.
  const Case cases[] = {{0.30005f, true}, {0.29995f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.neighbour);
    ramp.ResetMarkers();
    // Grey 0.9 tells the neighbour from the dragged marker, which is grey 0.5, once only one of
    // them is left.
    ramp.markers.insert(ramp.markers.begin() + 1, Marker(c.neighbour, 0.9f));
    PostedToParent().clear();
    Win32MouseDown(window, 54, kRow);  // the grey marker, now index 2
    Win32MouseMove(window, 34, kRow);  // 0.3
    ASSERT_EQ(ramp.markers.size(), 3u);
    // When no marker is active any more, the report carries 0 in place of a marker parameter.
    const LPARAM expected = c.draggedSurvives ? MarkerParam(1) : 0;
    EXPECT_EQ(ramp.markers[1].baseColor.r, c.draggedSurvives ? 0.5f : 0.9f);
    Win32MouseUp(window, 34, kRow);
    EXPECT_EQ(GetCapture(), nullptr);
    // The drag step names what is active; once the dragged marker is gone the release has
    // nothing to move and tells nothing.
    ASSERT_EQ(PostedToParent().size(), c.draggedSurvives ? 2u : 1u);
    for (const Posted& posted : PostedToParent()) EXPECT_EQ(posted.lParam, expected);
  }
}

// With the active marker de-duplicated away there is nothing to copy: nothing is flagged or
// posted, and the capture comes and goes as usual.
TEST_F(RampMouse, ShiftClickWithNoActiveMarkerDoesNothing) {
  // Sets up the loss of the active marker: the drag to 0.3 ends 0.00005 after this neighbour, so
  // sorting keeps the neighbour and drops the dragged one with its flags.
  ramp.markers.insert(ramp.markers.begin() + 1, Marker(0.29995f, 0.9f));
  Win32Drag(window, 54, kRow, 34, kRow);
  ASSERT_EQ(ActiveIndex(), -1);
  PostedToParent().clear();
  const std::vector<float> before = Positions();

  Win32KeyDown(VK_SHIFT);
  Win32MouseDown(window, 74, kRow);
  EXPECT_EQ(GetCapture(), window);
  Win32MouseUp(window, 74, kRow);
  Win32KeyUp(VK_SHIFT);
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(Positions(), before);
  for (const RampMarker& m : ramp.markers) EXPECT_EQ(m.flags, 0u);
  EXPECT_TRUE(PostedToParent().empty());
}

TEST_F(RampMouse, ShiftClickDuplicatesTheActiveMarkerAtThePress) {
  // A colour no other marker has. Blending at 0.3 would give a red of 0.34, so finding 0.1 there
  // proves a copy and not a plain insertion.
  ramp.markers[0].baseColor = AColor(0.1f, 0.2f, 0.3f, 1.0f);
  Win32KeyDown(VK_SHIFT);
  Win32MouseDown(window, 34, kRow);
  // Shift matters only at the press; the release still moves the copy, to 0.4.
  Win32KeyUp(VK_SHIFT);
  ASSERT_EQ(ramp.markers.size(), 4u);
  EXPECT_FLOAT_EQ(ramp.markers[1].pos, 0.3f);
  EXPECT_EQ(ramp.markers[1].baseColor, AColor(0.1f, 0.2f, 0.3f, 1.0f));
  // DuplicateActiveMarker itself leaves the source active and the copy without flags, so the
  // control has to move the selection to the copy for the drag to act on it.
  const std::uint32_t flags[] = {0, MARKER_ACTIVE | MARKER_DRAGGED, 0, 0};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(ramp.markers[i].flags, flags[i]) << i;
  EXPECT_TRUE(PostedToParent().empty());
  Win32MouseUp(window, 44, kRow);
  EXPECT_FLOAT_EQ(ramp.markers[1].pos, 0.4f);
}

TEST_F(RampMouse, RightReleaseDeletesTheNearMarkerAndAlwaysReports) {
  Win32Click(window, 54, kRow, Win32RightButton);
  EXPECT_EQ(Positions(), (std::vector<float>{0.0f, 1.0f}));
  // The marker before the deleted one is active, and the report names it by its new index.
  EXPECT_EQ(ActiveIndex(), 0);
  ASSERT_EQ(PostedToParent().size(), 1u);
  EXPECT_EQ(PostedToParent()[0].message, UINT{WM_RAMP_MARKER_CHANGED});
  EXPECT_EQ(PostedToParent()[0].lParam, MarkerParam(0));

  // Two markers are the least a ramp keeps: nothing goes, the report still comes.
  PostedToParent().clear();
  Win32Click(window, 4, kRow, Win32RightButton);
  EXPECT_EQ(Positions(), (std::vector<float>{0.0f, 1.0f}));
  ASSERT_EQ(PostedToParent().size(), 1u);
  EXPECT_EQ(PostedToParent()[0].lParam, MarkerParam(0));
}

TEST_F(RampMouse, CtrlClickGivesEveryMarkerThePickedMarkersColours) {
  const AColor picked(0.2f, 0.4f, 0.6f, 0.8f);
  // Queued before the click, because the picker opens and is answered while the click is being
  // handled.
  QueueColorPickerAnswer(picked);
  Win32Click(window, 54, kRow, Win32LeftButton, Win32HoldLeftControl);
  ASSERT_EQ(ColorPickerRequests().size(), 1u);
  EXPECT_EQ(ColorPickerRequests()[0].title, "Setup reactive marker color");
  EXPECT_EQ(ColorPickerRequests()[0].owner, window);
  // The marker at 54 is not the active one, so its reactive colour, the default green, is offered.
  EXPECT_EQ(ColorPickerRequests()[0].offered, AColor(0.0f, 1.0f, 0.0f, 0.0f));
  for (const RampMarker& m : ramp.markers) {
    EXPECT_EQ(m.reactiveColor, picked);
    EXPECT_EQ(m.activeColor, AColor(1.0f, 0.0f, 0.0f, 0.0f));
  }
  // A Ctrl click neither selects nor starts a drag, so the first marker is still the active one.
  EXPECT_EQ(ActiveIndex(), 0);
  EXPECT_EQ(ramp.FindMarkerWithFlags(MARKER_DRAGGED), nullptr);
  EXPECT_TRUE(PostedToParent().empty());
  EXPECT_EQ(PixelAt(54, 25), picked.toRGB());  // repainted

  // The active marker's own colour; a cancel changes nothing.
  Win32Click(window, 4, kRow, Win32LeftButton, Win32HoldLeftControl);
  ASSERT_EQ(ColorPickerRequests().size(), 2u);
  EXPECT_EQ(ColorPickerRequests()[1].title, "Setup active marker color");
  // Only one answer was queued, so this second request ends as a cancel.
  EXPECT_EQ(ramp.markers[2].activeColor, AColor(1.0f, 0.0f, 0.0f, 0.0f));

  // Away from every marker there is nothing to pick.
  Win32Click(window, 30, kRow, Win32LeftButton, Win32HoldLeftControl);
  EXPECT_EQ(ColorPickerRequests().size(), 2u);
  EXPECT_EQ(ramp.markers.size(), 3u);
}

}  // namespace
}  // namespace ramp_control_test
