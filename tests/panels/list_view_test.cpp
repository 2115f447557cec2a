// The owner-drawn list views through real list windows and the input simulator.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "list_view_fixture.h"
#include "terrain/land_params.h"

namespace {

using list_test::ListDialog;

// Scans the flags slot by slot, not row by row, so a flag on a free slot, which has no row of its
// own, turns up in the result too.
std::set<int> Flagged(const ListBoxView& v) {
  std::set<int> out;
  for (int s = 0; s < kLandListSlots; ++s)
    if (v.selected[s] != 0) out.insert(s);
  return out;
}

class ListViews : public ListDialog {};

// Slots 0, 2 and 3 are filled, so row 2 is slot 3, and a range from slot 0 to it also flags the
// free slot 1. A plain or Ctrl click moves the anchor to the clicked slot. A click with Shift
// keeps the anchor where it is and, with no anchor to start from, flags nothing. Each case expects
// one command message, even where the selection stays empty.
TEST_F(ListViews, ClicksWithAndWithoutKeysSelectAsTheKeyTableSays) {
  struct Case {
    const char* name;
    unsigned hold;
    bool withAnchor;
    std::set<int> flags;
    int anchor;
  };
  const unsigned ctrl = Win32HoldLeftControl, shift = Win32HoldRightShift;
  const Case cases[] = {
      {"none", 0, true, {3}, 3},
      {"ctrl", ctrl, true, {0, 3}, 3},
      {"shift", shift, true, {0, 1, 2, 3}, 0},
      {"ctrl shift", ctrl | shift, true, {0, 1, 2, 3}, 0},
      {"none, no anchor", 0, false, {3}, 3},
      {"ctrl, no anchor", ctrl, false, {3}, 3},
      {"shift, no anchor", shift, false, {}, -1},
      {"ctrl shift, no anchor", ctrl | shift, false, {}, -1},
  };
  for (int slot : {0, 2, 3}) Put(land_insert_node, slot, "Item");
  OpenInsert();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one dialog, so the flags and the anchor of the case before have to go first.
    insert.ClearSelection();
    insert.anchor = -1;
    if (c.withAnchor) ClickRow(0, 15);  // slot 0 becomes the anchor, selected
    // Drops the message of the anchor click, so that the count covers the click under test alone.
    commands = 0;
    // With rows 15 high the click lands at y = 2 * 15 + 15 / 2 + 2 = 39.
    ClickRow(2, 15, c.hold);  // the row of slot 3
    EXPECT_EQ(Flagged(insert), c.flags);
    EXPECT_EQ(insert.anchor, c.anchor);
    EXPECT_EQ(commands, 1);
  }
}

// The same 12 items give a different maximum per list: 12 - 5 = 7 for inserts and platforms, 12 -
// 10 = 2 for splines, and the full count of 12 for the UVW list.
TEST_F(ListViews, ScrollMaximaFollowEachMembersRule) {
  struct Case {
    int dialog;
    ListView* view;
    ParamID table;
    int maximum;
  };
  const Case cases[] = {{IDD_INSERT, &insert, land_insert_node, 7},
                        {IDD_PLATFORMS, &platform, land_platform_node, 7},
                        {IDD_SPLINES, &spline, land_spline_node, 2},
                        {IDD_UVWMAP, &uvw, land_uvw_node, 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dialog);
    // The table is filled before the dialog opens because the fixture builds the spline entries
    // while the dialog is being initialized.
    for (int slot = 0; slot < 12; ++slot) Put(c.table, slot, "Item");
    Open(c.dialog, c.view);
    int lo = -1, hi = -1;
    GetScrollRange(list, SB_VERT, &lo, &hi);
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, c.maximum);
    DestroyWindow(dialog);
    // TearDown destroys any dialog that is not null, so the handle of a closed one must not be
    // left over after the last case.
    dialog = nullptr;
  }
}

// The steps build on each other. From 0, two notches down reach 2 and 4, and a delta of 47 is less
// than a notch and moves nothing. One notch up gives 2, three more would give -4 and stop at 0,
// and ten down would give 20 and stop at 15.
TEST_F(ListViews, TheWheelMovesTwoRowsANotchAndTheThumbPositionIsIgnored) {
  for (int slot = 0; slot < 20; ++slot) Put(land_insert_node, slot, "Item");
  OpenInsert();  // scroll range 0 .. 15
  struct Step {
    int delta;
    int pos;
  };
  for (Step s :
       {Step{-120, 2}, Step{-120, 4}, Step{47, 4}, Step{120, 2}, Step{360, 0}, Step{-1200, 15}}) {
    Win32MouseWheel(list, 20, 20, s.delta);
    EXPECT_EQ(GetScrollPos(list, SB_VERT), s.pos) << s.delta;
  }
  // The position message leaves the list at 15, while the tracking message with the same value
  // moves it to 3.
  SendMessageA(list, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 3), 0);
  EXPECT_EQ(GetScrollPos(list, SB_VERT), 15);
  SendMessageA(list, WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 3), 0);
  EXPECT_EQ(GetScrollPos(list, SB_VERT), 3);
}

// Removing an item empties its node slot but leaves the slot's other settings in the block, so the
// next item put there takes them over: here id 9 and the split flag of slot 1.
TEST_F(ListViews, AnAddFillsTheFreedSlotAndInheritsItsSettingsWhileTheSplineListAppends) {
  for (int slot = 0; slot < 3; ++slot) Put(land_insert_node, slot, "Item");
  pb->SetValue(land_insert_id, 0, 9, 1);
  pb->SetValue(land_insert_type, 0, 1, 1);
  pb->SetValue(land_insert_split, 0, 1, 1);
  OpenInsert();
  insert.ClickRow(1, false, false);
  insert.RemoveSelected();
  // With slot 1 free, row 1 is the next filled slot; the add below makes it slot 1 again.
  EXPECT_EQ(insert.RowToSlot(1), 2);
  INode* added = scene::SplineNode({Point3(0, 0, 0), Point3(2, 0, 0), Point3(2, 2, 0)});
  insert.AddNode(added);
  EXPECT_EQ(pb->GetINode(land_insert_node, 0, 1), added);
  EXPECT_EQ(insert.RowToSlot(1), 1);
  EXPECT_EQ(pb->GetInt(land_insert_id, 0, 1), 9);
  EXPECT_EQ(pb->GetInt(land_insert_split, 0, 1), 1);

  DestroyWindow(dialog);
  for (int slot = 0; slot < 3; ++slot) Put(land_spline_node, slot, "Contour");
  OpenSpline();
  spline.ClickRow(1, false, false);
  spline.RemoveSelected();
  // The node goes into free slot 1, but its entry goes to the end, so the rows are slots 0, 2, 1
  // until a rebuild puts them back in slot order.
  spline.AddNode(added);
  ASSERT_EQ(spline.count, 3);
  EXPECT_EQ(spline.entries[2].slot, 1);  // the last row
  spline.RebuildEntries(pb);
  EXPECT_EQ(spline.entries[1].slot, 1);  // the second row after a rebuild
}

// The node already sits in slot 5 of both tables. The insert list meets free slot 0 before it gets
// there and adds the node a second time; the spline list finds it in slot 5 and refuses.
TEST_F(ListViews, ADuplicateScanStopsAtTheFirstFreeSlotExceptInTheSplineList) {
  INode* node = Put(land_insert_node, 5, "Twice");
  pb->SetValue(land_spline_node, 0, node, 5);
  OpenInsert();
  commands = 0;
  insert.AddNode(node);
  EXPECT_EQ(pb->GetINode(land_insert_node, 0, 0), node);
  EXPECT_EQ(commands, 1);
  // The insert list takes shapes only.
  INode* mesh = scene::Node(scene::BoxMesh(Point3(0, 0, 0), Point3(1, 1, 1)));
  insert.AddNode(mesh);
  // Slot 1 is the next free slot, where an accepted mesh would have gone.
  EXPECT_EQ(pb->GetINode(land_insert_node, 0, 1), nullptr);

  DestroyWindow(dialog);
  OpenSpline();
  spline.AddNode(node);
  EXPECT_EQ(pb->GetINode(land_spline_node, 0, 0), nullptr);
  EXPECT_EQ(spline.count, 1);
}

// Rows are swapped with the nearest filled slot, not with the next slot number: B in slot 2 trades
// places with A in slot 0, across free slot 1, and takes its id 20 along.
TEST_F(ListViews, UpAndDownSwapWholeRecordsAndSelectTheMovedItemAlone) {
  INode* a = Put(land_insert_node, 0, "A");
  INode* b = Put(land_insert_node, 2, "B");
  INode* c = Put(land_insert_node, 3, "C");
  pb->SetValue(land_insert_id, 0, 20, 2);
  OpenInsert();
  insert.ClickRow(1, false, false);  // slot 2 is the anchor
  insert.MoveSelected(-1);
  EXPECT_EQ(pb->GetINode(land_insert_node, 0, 0), b);
  EXPECT_EQ(pb->GetINode(land_insert_node, 0, 2), a);
  EXPECT_EQ(pb->GetInt(land_insert_id, 0, 0), 20);
  EXPECT_EQ(Flagged(insert), (std::set<int>{0}));
  EXPECT_EQ(insert.anchor, 0);
  // "UP" on the first row leaves it in place and selects it alone; it still repaints.
  insert.ClickRow(2, false, true);
  // The click before this had Ctrl held, which adds slot 3 to the selection and makes it the
  // anchor. The moves that follow act on the anchor, not on every flagged item.
  Win32PumpMessages();
  insert.MoveSelected(-1);  // the anchor is slot 3 now: swaps with slot 2
  EXPECT_EQ(pb->GetINode(land_insert_node, 0, 2), c);
  commands = 0;
  insert.MoveSelected(+1);  // back down: slot 2 with slot 3
  EXPECT_EQ(pb->GetINode(land_insert_node, 0, 3), c);
  insert.MoveSelected(+1);  // the last item: nothing, no message
  EXPECT_EQ(commands, 1);
  insert.ClickRow(0, false, false);
  insert.MoveSelected(-1);
  EXPECT_EQ(pb->GetINode(land_insert_node, 0, 0), b);
  EXPECT_EQ(Flagged(insert), (std::set<int>{0}));
}

// Row 1 is slot 3, so the range from the anchor covers free slots 1 and 2 as well, and the write
// of 44 reaches them.
TEST_F(ListViews, ACtrlShiftRangeFlagsFreeSlotsWhichThenTakePerItemWrites) {
  Put(land_insert_node, 0, "A");
  Put(land_insert_node, 3, "B");
  OpenInsert();
  insert.ClickRow(0, false, false);
  insert.ClickRow(1, true, true);
  EXPECT_EQ(Flagged(insert), (std::set<int>{0, 1, 2, 3}));
  insert.SetOnSelected(land_insert_id, 44);
  EXPECT_EQ(pb->GetInt(land_insert_id, 0, 1), 44);
  int common = 0;
  EXPECT_TRUE(insert.CommonValue(land_insert_id, common));
  EXPECT_EQ(common, 44);
  // Slot 3 now differs from the other flagged slots, so there is no common value, yet the output
  // is still filled in.
  pb->SetValue(land_insert_id, 0, 5, 3);
  EXPECT_FALSE(insert.CommonValue(land_insert_id, common));
  EXPECT_EQ(common, 44);  // the first item's
}

// The dark edge runs along the left and top, the white one along the right and bottom. In the
// bottom left corner, where the two meet, white wins.
TEST_F(ListViews, AnEmptyListPaintsOnlyItsBackgroundAndIgnoresClicks) {
  OpenInsert();
  commands = 0;
  ClickRow(0, 15);
  EXPECT_EQ(commands, 0);
  RECT client;
  GetClientRect(list, &client);
  EXPECT_EQ(Pixel(20, 20), RGB(220, 220, 220));
  EXPECT_EQ(Pixel(0, 20), RGB(160, 160, 160));
  EXPECT_EQ(Pixel(20, 0), RGB(160, 160, 160));
  EXPECT_EQ(Pixel(client.right - 1, 20), RGB(255, 255, 255));
  EXPECT_EQ(Pixel(20, client.bottom - 1), RGB(255, 255, 255));
  EXPECT_EQ(Pixel(0, client.bottom - 1), RGB(255, 255, 255));
}

// The samples at y = 8 cross the middle of the first row: outline at x = 1 and 129, fill at 125,
// the node's wire color at 5 and black beside it at 3.
TEST_F(ListViews, ASelectedAnchorRowIsOutlinedFilledAndShowsItsSwatchAndWhiteText) {
  INode* node = Put(land_insert_node, 0, "Ab");
  node->SetWireColor(RGB(10, 200, 30));
  OpenInsert();
  ClickRow(0, 15);
  Win32PumpMessages();
  EXPECT_EQ(Pixel(1, 8), RGB(0, 50, 200));
  EXPECT_EQ(Pixel(129, 8), RGB(0, 50, 200));
  EXPECT_EQ(Pixel(125, 8), RGB(130, 150, 220));
  EXPECT_EQ(Pixel(5, 8), RGB(10, 200, 30));
  EXPECT_EQ(Pixel(3, 8), RGB(0, 0, 0));
  // Without this flag the test would pass when the text was not drawn at all.
  bool found = false;
  for (const Win32TextLogEntry& e : Win32WindowTextLog(list)) {
    if (e.text != "Ab") continue;
    found = true;
    EXPECT_EQ(e.x, 11);
    EXPECT_EQ(e.y, 2);
    EXPECT_EQ(e.textColor, RGB(255, 255, 255));
  }
  EXPECT_TRUE(found);
}

// Finds a row by the y its text was drawn at. In the 15 high rows of the insert and spline lists
// the text starts 2 below the row's top, so rows 0, 1 and 2 are at 2, 17 and 32.
std::string RowText(HWND list, int y) {
  for (const Win32TextLogEntry& e : Win32WindowTextLog(list))
    if (e.y == y) return e.text;
  return "(none)";
}

// The name has 150 + 4 + 146 = 300 characters and is cut to 255. Its percent signs must come out
// unchanged, which fails if the name is ever used as a format string.
TEST_F(ListViews, RowTextsAreBoundedAndAnUnknownInsertTypeShowsAsNone) {
  const std::string longName = std::string(150, 'x') + "%s%n" + std::string(146, 'y');
  Put(land_insert_node, 0, longName.c_str());
  Put(land_insert_node, 1, "Seven");
  pb->SetValue(land_insert_type, 0, 7, 1);
  pb->SetValue(land_insert_split, 0, 1, 1);
  OpenInsert();
  EXPECT_EQ(RowText(list, 2), longName.substr(0, 255));
  EXPECT_EQ(RowText(list, 17), "Seven | split");
}

// A platform item draws two lines of text, at y = 3 and y = 16, and a UVW item a single one at y =
// 0.
TEST_F(ListViews, NewPlatformAndUVWItemsShowTheirDefaultSettings) {
  Put(land_platform_node, 0, "Pad");
  Open(IDD_PLATFORMS, &platform);
  EXPECT_EQ(RowText(list, 3), "Pad");
  EXPECT_EQ(RowText(list, 16), "45.0/45.0   2/3/4");
  DestroyWindow(dialog);
  Put(land_uvw_node, 0, "Road");
  Open(IDD_UVWMAP, &uvw);
  EXPECT_EQ(RowText(list, 0), "Road | mc: 2 | o:1.00 | w: 1.00 | a:0.00");
}

// The test invalidates nothing itself: the move and the write have to do so, and pumping the
// messages then delivers the paint.
TEST_F(ListViews, MovesAndPerItemWritesRepaintTheRows) {
  Put(land_insert_node, 0, "A");
  Put(land_insert_node, 1, "B");
  OpenInsert();
  insert.ClickRow(1, false, false);
  insert.MoveSelected(-1);
  Win32PumpMessages();
  EXPECT_EQ(RowText(list, 2), "B");
  insert.SetOnSelected(land_insert_type, 2);
  Win32PumpMessages();
  EXPECT_EQ(RowText(list, 2), "B | hole");
}

// Deleting the node through the host does not rebuild the entries, so row 1 stays as a gap and C
// keeps its place at y = 32. The repaint has to be forced by hand here.
TEST_F(ListViews, AStaleSplineEntryIsAnEmptyRowThatCanStillBeClickedAndRemoved) {
  Put(land_spline_node, 0, "A");
  INode* gone = Put(land_spline_node, 1, "B");
  Put(land_spline_node, 2, "C");
  OpenSpline();
  GetCOREInterface()->DeleteNode(gone, FALSE);
  InvalidateRect(list, nullptr, TRUE);
  Win32PumpMessages();
  EXPECT_EQ(RowText(list, 17), "(none)");
  EXPECT_EQ(RowText(list, 32), "C");
  ClickRow(1, 15);
  EXPECT_EQ(spline.entries[1].selected, 1);
  spline.RemoveSelected();
  EXPECT_EQ(spline.count, 2);
  EXPECT_EQ(spline.entries[1].slot, 2);
}

TEST_F(ListViews, AFullSplineListAndRefusedAddsChangeNothing) {
  for (int slot = 0; slot < kLandListSlots; ++slot) Put(land_spline_node, slot, "S");
  OpenSpline();
  ASSERT_EQ(spline.count, kLandListSlots);
  // Frees a slot in the block behind the view's back. The view still counts a full list, so the
  // add is refused although slot 7 could take the node.
  pb->SetValue(land_spline_node, 0, nullptr, 7);
  INode* extra = scene::SplineNode({Point3(0, 0, 0), Point3(3, 0, 0), Point3(3, 3, 0)});
  spline.AddNode(extra);
  EXPECT_EQ(pb->GetINode(land_spline_node, 0, 7), nullptr);
  EXPECT_EQ(spline.count, kLandListSlots);
  DestroyWindow(dialog);

  // The terrain's own node would close a reference cycle: the block refuses it.
  Open(IDD_PLATFORMS, &platform);
  commands = 0;
  platform.AddNode(terrainNode);
  EXPECT_EQ(pb->GetINode(land_platform_node, 0, 0), nullptr);
  // A refused write must not leave the slot flagged or send a message, as a successful add would.
  EXPECT_EQ(platform.selected[0], 0);
  EXPECT_EQ(commands, 0);
}

TEST_F(ListViews, AnInsertOfANodeWithoutAnObjectAndMessagesBeforeAttachDoNothing) {
  OpenInsert();
  INode* empty = GetCOREInterface()->CreateObjectNode(nullptr);
  commands = 0;
  insert.AddNode(empty);
  EXPECT_EQ(pb->GetINode(land_insert_node, 0, 0), nullptr);
  EXPECT_EQ(commands, 0);
  // A list window that no model was attached to only runs the default handling.
  HWND bare = CreateWindowExA(0, kInsertList.className, "", WS_VISIBLE, 0, 0, 100, 100, nullptr,
                              nullptr, nullptr, nullptr);
  ASSERT_NE(bare, nullptr);
  Win32Click(bare, 10, 10);
  Win32MouseWheel(bare, 10, 10, 120);
  InvalidateRect(bare, nullptr, TRUE);
  Win32PumpMessages();
  // The clicks, wheel and paint above have not stored anything in the window's user data.
  EXPECT_EQ(GetWindowLongPtrA(bare, GWLP_USERDATA), 0);
  DestroyWindow(bare);
}

// Runs without the fixture, so neither view has a window or a block. A row lookup then answers
// kLandListSlots, one past the last slot, as its "no such row" value.
TEST(ListViewModel, WithoutABlockEveryOperationDoesNothing) {
  ListBoxView view(kInsertList);
  CompactListBoxView compact;
  INode* none = nullptr;
  view.AddNode(none);
  view.ClickRow(0, false, false);
  view.MoveSelected(1);
  view.RemoveSelected();
  view.SetOnSelected(land_insert_id, 3);
  int v = 0;
  EXPECT_FALSE(view.CommonValue(land_insert_id, v));
  EXPECT_EQ(view.RowToSlot(0), kLandListSlots);
  compact.RebuildEntries(nullptr);
  compact.ClickRow(0, false, false);
  compact.RemoveSelected();
  EXPECT_EQ(compact.count, 0);
  EXPECT_EQ(view.anchor, -1);
}

}  // namespace
