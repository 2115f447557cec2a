// The list rollouts' per-item controls: what they show for the selection and what they write.
#include <cstring>
#include <string>

#include "list_rollout_fixture.h"
#include "panels/insert_list_dlg_proc.h"
#include "panels/platform_list_dlg_proc.h"
#include "panels/spline_list_dlg_proc.h"
#include "panels/spline_object_dlg_proc.h"
#include "panels/uvw_map_list_dlg_proc.h"
#include "terrain/land_object_desc.h"
#include "terrain/terrafold_modifier.h"

namespace {

using rollout_test::ListRollouts;

TEST_F(ListRollouts, OpeningShowsAnEmptySelectionWithEachParameterDefault) {
  Open();
  HWND insert = Rollout("Insert");
  ISpinnerControl* id = Spinner(insert, IDC_INSERT_ID_SPIN);
  // With nothing selected the spinner is indeterminate and disabled, and no type button is
  // checked, not even the one for type none.
  EXPECT_TRUE(id->IsIndeterminate());
  EXPECT_FALSE(id->IsEnabled());
  for (int button : {IDC_TYPE_NONE, IDC_TYPE_SET_ID, IDC_TYPE_HOLE, IDC_TYPE_REGION, IDC_SPLIT})
    EXPECT_FALSE(Checked(insert, button)) << button;

  struct Case {
    const char* rollout;
    int spinner;
    float value;
  };
  // An indeterminate spinner still holds a number, and for an empty selection that is the
  // parameter's default. Integer parameters are compared as floats too, so one table serves both
  // kinds.
  const Case cases[] = {
      {"Insert", IDC_INSERT_ID_SPIN, 2},      {"Platforms", IDC_SLOPE_UP_SPIN, 45},
      {"Platforms", IDC_SLOPE_DOWN_SPIN, 45}, {"Platforms", IDC_PLATFORM_ID_SPIN, 2},
      {"Platforms", IDC_SLOPEUP_ID_SPIN, 3},  {"Platforms", IDC_SLOPEDOWN_ID_SPIN, 4},
      {"UVWMap", IDC_MAP_CH_SPIN, 2},         {"UVWMap", IDC_UVW_WIDTH_SPIN, 1},
      {"UVWMap", IDC_UVW_ZONE_SPIN, 1},       {"UVWMap", IDC_UVW_ANGLE_SPIN, 0},
  };
  for (const Case& c : cases) {
    ISpinnerControl* s = Spinner(Rollout(c.rollout), c.spinner);
    EXPECT_TRUE(s->IsIndeterminate()) << c.rollout << " " << c.spinner;
    EXPECT_FLOAT_EQ(s->GetFVal(), c.value) << c.rollout << " " << c.spinner;
  }
}

// Typed values go through the spinner's limits into the selected item.
TEST_F(ListRollouts, TypedValuesAreHeldWithinTheRolloutsLimits) {
  Put(land_insert_node, 0, "A");
  Put(land_uvw_node, 0, "U");
  Put(land_platform_node, 0, "P");
  Open();
  HWND insert = Rollout("Insert");
  HWND uvw = Rollout("UVWMap");
  HWND platforms = Rollout("Platforms");
  // An entry is written to the selected items, so the single item of each list has to be selected
  // before anything is typed.
  ClickRow(insert, kInsertList, 0);
  ClickRow(uvw, kUVWMapList, 0);
  ClickRow(platforms, kPlatformList, 0);
  struct Case {
    HWND dialog;
    int edit;
    const char* text;
    ParamID param;
    bool isInt;
    float stored;
  };
  // Each text lies outside its control's range and is stored as the nearest limit. The insert id
  // runs from 2 to 256, so 1 becomes 2 and 400 becomes 256; the slopes run from 5 to 85 degrees.
  // The entry 2e7 shows that exponents are read before the limit of 1e7 applies.
  const Case cases[] = {
      {insert, IDC_INSERT_ID_EDIT, "1", land_insert_id, true, 2},
      {insert, IDC_INSERT_ID_EDIT, "400", land_insert_id, true, 256},
      {uvw, IDC_MAP_CH_EDIT, "120", land_map_ch, true, 99},
      {uvw, IDC_UVW_WIDTH_EDIT, "0", land_uvw_width, false, 0.001f},
      {uvw, IDC_UVW_ANGLE_EDIT, "400", land_uvw_angle, false, 360},
      {uvw, IDC_UVW_ZONE_EDIT, "-3", land_uvw_zone, false, 0.001f},
      {uvw, IDC_UVW_ZONE_EDIT, "2e7", land_uvw_zone, false, 1e7f},
      {platforms, IDC_SLOPE_UP_EDIT, "90", land_slope_up, false, 85},
      {platforms, IDC_SLOPE_DOWN_EDIT, "2", land_slope_down, false, 5},
      {platforms, IDC_PLATFORM_ID_EDIT, "1", land_platform_id, true, 2},
      {platforms, IDC_SLOPEUP_ID_EDIT, "300", land_slopeup_id, true, 256},
      {platforms, IDC_SLOPEDOWN_ID_EDIT, "0", land_slopedown_id, true, 2},
  };
  for (const Case& c : cases) {
    Type(c.dialog, c.edit, c.text);
    // The parameter's type decides which getter is used. Integers up to 256 convert to float
    // exactly, so the shared comparison loses nothing.
    const float stored =
        c.isInt ? static_cast<float>(pb->GetInt(c.param, 0, 0)) : pb->GetFloat(c.param, 0, 0);
    EXPECT_FLOAT_EQ(stored, c.stored) << c.text;
  }
}

TEST_F(ListRollouts, TwoSetIdInsertsShowTheirTypeAndAnIndeterminateIdThatAnEntryWrites) {
  for (int slot : {0, 1}) {
    Put(land_insert_node, slot, slot == 0 ? "A" : "B");
    // Both inserts get type 1, Set ID, with the differing ids 5 and 7.
    pb->SetValue(land_insert_type, 0, 1, slot);
    pb->SetValue(land_insert_id, 0, slot == 0 ? 5 : 7, slot);
  }
  Open();
  HWND insert = Rollout("Insert");
  ClickRow(insert, kInsertList, 0);
  // Holding Ctrl adds row 1 to the selection instead of replacing row 0.
  ClickRow(insert, kInsertList, 1, Win32HoldLeftControl);
  ISpinnerControl* id = Spinner(insert, IDC_INSERT_ID_SPIN);
  EXPECT_TRUE(id->IsEnabled());
  // The ids differ, so no single number stands for the selection, but the shared type keeps the
  // field enabled. One typed entry then overwrites both 5 and 7 with 9.
  EXPECT_TRUE(id->IsIndeterminate());
  EXPECT_EQ(id->GetIVal(), 5);  // the first selected item's
  EXPECT_TRUE(Checked(insert, IDC_TYPE_SET_ID));
  EXPECT_FALSE(Checked(insert, IDC_TYPE_NONE));
  Type(insert, IDC_INSERT_ID_EDIT, "9");
  EXPECT_EQ(pb->GetInt(land_insert_id, 0, 0), 9);
  EXPECT_EQ(pb->GetInt(land_insert_id, 0, 1), 9);
}

TEST_F(ListRollouts, MixedInsertTypesCheckNoTypeAndRegionWritesIntoBoth) {
  for (int slot : {0, 1}) {
    Put(land_insert_node, slot, slot == 0 ? "A" : "B");
    // Types 0 and 2 differ, so no type button can stand for both items, and the id field is
    // disabled because neither insert is of the Set ID type.
    pb->SetValue(land_insert_type, 0, slot == 0 ? 0 : 2, slot);
    pb->SetValue(land_insert_split, 0, 2, slot);  // a loaded value other than 0 or 1
  }
  Open();
  HWND insert = Rollout("Insert");
  ClickRow(insert, kInsertList, 0);
  ClickRow(insert, kInsertList, 1, Win32HoldLeftControl);
  ISpinnerControl* id = Spinner(insert, IDC_INSERT_ID_SPIN);
  for (int button : {IDC_TYPE_NONE, IDC_TYPE_SET_ID, IDC_TYPE_HOLE, IDC_TYPE_REGION})
    EXPECT_FALSE(Checked(insert, button)) << button;
  EXPECT_FALSE(id->IsEnabled());
  // A stored split of 2 shows as checked, so the box goes by zero or nonzero and not by equality
  // with 1.
  EXPECT_TRUE(Checked(insert, IDC_SPLIT));

  // Choosing Region stores type 3 in both items and so ends the mixture. The id field stays
  // disabled until Set ID is chosen.
  Click(insert, IDC_TYPE_REGION);
  EXPECT_EQ(pb->GetInt(land_insert_type, 0, 0), 3);
  EXPECT_EQ(pb->GetInt(land_insert_type, 0, 1), 3);
  EXPECT_FALSE(id->IsEnabled());
  Click(insert, IDC_TYPE_SET_ID);
  EXPECT_TRUE(id->IsEnabled());

  // The click starts from a checked box that stands for a stored 2, and it must write a plain 0
  // into both items.
  Click(insert, IDC_SPLIT);  // unchecks it
  EXPECT_EQ(pb->GetInt(land_insert_split, 0, 0), 0);
  EXPECT_EQ(pb->GetInt(land_insert_split, 0, 1), 0);
  EXPECT_FALSE(Checked(insert, IDC_SPLIT));
}

// Opens the Platforms rollout with two platforms selected whose upward slopes are 30 and 60, ready
// for dragging the slope spinner.
class PlatformDrag : public ListRollouts {
 protected:
  void SetUp() override {
    ListRollouts::SetUp();
    for (int slot : {0, 1}) {
      Put(land_platform_node, slot, slot == 0 ? "P" : "Q");
      pb->SetValue(land_slope_up, 0, slot == 0 ? 30.0f : 60.0f, slot);
    }
    Open();
    platforms = Rollout("Platforms");
    ClickRow(platforms, kPlatformList, 0);
    ClickRow(platforms, kPlatformList, 1, Win32HoldLeftControl);
    spin = GetDlgItem(platforms, IDC_SLOPE_UP_SPIN);
  }
  // Reads the stored slopes from the block, not from the spinner, because the tests are about when
  // a drag reaches the block.
  void ExpectSlopes(float a, float b) {
    EXPECT_FLOAT_EQ(pb->GetFloat(land_slope_up, 0, 0), a);
    EXPECT_FLOAT_EQ(pb->GetFloat(land_slope_up, 0, 1), b);
  }
  HWND platforms = nullptr;
  HWND spin = nullptr;
};

TEST_F(PlatformDrag, NothingChangesDuringADragOrAfterACancel) {
  Win32MouseDown(spin, 4, 10);
  // The spinner has been dragged eight pixels with the button still down, and the block must not
  // have changed yet.
  Win32MouseMove(spin, 4, 2);
  ExpectSlopes(30, 60);
  // A right press during the drag cancels it. The left release that follows must not write either,
  // or the cancelled value would get through after all.
  Win32MouseDown(spin, 4, 2, Win32RightButton);
  Win32MouseUp(spin, 4, 2, Win32RightButton);
  Win32MouseUp(spin, 4, 2);
  ExpectSlopes(30, 60);
}

TEST_F(PlatformDrag, TheReleaseWritesIntoEverySelectedPlatformAndTheRowShowsIt) {
  Win32Drag(spin, 4, 10, 4, 6, 4);
  // How far a drag turns the spinner is not fixed here, so the result is read back from the
  // spinner. Comparing it with the old 30 makes sure that the drag moved it at all.
  const float value = Spinner(platforms, IDC_SLOPE_UP_SPIN)->GetFVal();
  EXPECT_NE(value, 30.0f);
  ExpectSlopes(value, value);
  // The row's new text appears when the list is repainted, which takes a round of messages.
  Win32PumpMessages();
  char expected[32];
  // The row shows the upward slope, a slash and the downward slope, with one decimal each. The
  // downward slope still has its default of 45, so an upward slope of 34 would read 34.0/45.0.
  std::snprintf(expected, sizeof expected, "%.1f/45.0", value);
  EXPECT_NE(Win32WindowTextLines(GetDlgItem(platforms, IDC_LIST)).find(expected),
            std::string::npos);
}

TEST_F(ListRollouts, WidthAndOutlineEditsRebuildTheZoneOutlinesAngleAndChannelDoNot) {
  Put(land_uvw_node, 0, "Road");
  Open();
  HWND uvw = Rollout("UVWMap");
  ClickRow(uvw, kUVWMapList, 0);
  // Takes the first point of the first zone outline as a sample of the whole. The at() calls throw
  // when no outline has been built.
  const auto outline = [&] { return terrain->zoneOutlines.lines.at(0).pts.at(0).p; };
  Type(uvw, IDC_UVW_WIDTH_EDIT, "4");
  const Point3 wide4 = outline();
  // Setting the width straight in the block leaves the outline at width 4 and so plants a marker:
  // whichever edit rebuilds the outlines will bring the 8 into view. Angle and channel leave the
  // point where it was, and the zone edit moves it.
  pb->SetValue(land_uvw_width, 0, 8.0f, 0);  // not shown until a rebuild
  Type(uvw, IDC_UVW_ANGLE_EDIT, "30");
  Type(uvw, IDC_MAP_CH_EDIT, "5");
  EXPECT_EQ(outline(), wide4);
  Type(uvw, IDC_UVW_ZONE_EDIT, "3");
  EXPECT_NE(outline(), wide4);
  // The width is still 8, so editing the zone did not write the spinner's older 4 back over it.
  EXPECT_FLOAT_EQ(pb->GetFloat(land_uvw_width, 0, 0), 8.0f);
  EXPECT_FLOAT_EQ(pb->GetFloat(land_uvw_zone, 0, 0), 3.0f);
  EXPECT_EQ(pb->GetInt(land_map_ch, 0, 0), 5);
}

TEST_F(ListRollouts, TheGlobalSpinnersChangeTheBlockNotTheItems) {
  Put(land_uvw_node, 0, "Road");
  pb->SetValue(land_uvw_width, 0, 2.0f, 0);
  Open();
  HWND uvw = Rollout("UVWMap");
  ClickRow(uvw, kUVWMapList, 0);
  Type(uvw, IDC_GLOBAL_WIDTH_EDIT, "7");
  Type(uvw, IDC_GLOBAL_MAPCH_EDIT, "6");
  Type(uvw, IDC_GLOBAL_ANGLE_EDIT, "15");
  // The global values are read without a slot index, the items' values with one. The item keeps
  // its width of 2 and its default channel 2 although the globals became 7 and 6.
  EXPECT_FLOAT_EQ(pb->GetFloat(land_width, 0), 7.0f);
  EXPECT_EQ(pb->GetInt(land_mapch, 0), 6);
  EXPECT_FLOAT_EQ(pb->GetFloat(land_globalangle, 0), 15.0f);
  EXPECT_FLOAT_EQ(pb->GetFloat(land_uvw_width, 0, 0), 2.0f);
  EXPECT_EQ(pb->GetInt(land_map_ch, 0, 0), 2);
}

TEST_F(ListRollouts, UpAndDownSwapTheRecordsAndRepaintTheRows) {
  INode* a = Put(land_insert_node, 0, "A");
  INode* b = Put(land_insert_node, 1, "B");
  // The id 5 marks A's record. Finding it in slot 1 after the move shows that the whole record was
  // swapped and not just the node.
  pb->SetValue(land_insert_id, 0, 5, 0);
  Open();
  HWND insert = Rollout("Insert");
  ClickRow(insert, kInsertList, 0);
  Click(insert, IDC_DOWN);
  EXPECT_EQ(pb->GetINode(land_insert_node, 0, 0), b);
  EXPECT_EQ(pb->GetINode(land_insert_node, 0, 1), a);
  EXPECT_EQ(pb->GetInt(land_insert_id, 0, 1), 5);
  // The rows are read as painted text, so the pending repaint has to run first.
  Win32PumpMessages();
  const std::string rows = Win32WindowTextLines(GetDlgItem(insert, IDC_LIST));
  EXPECT_LT(rows.find('B'), rows.find('A'));
  // Up brings A back, which works because the selection followed A to row 1. Had it stayed on row
  // 0, there would be no row above to swap with.
  Click(insert, IDC_UP);
  EXPECT_EQ(pb->GetINode(land_insert_node, 0, 0), a);
}

TEST_F(ListRollouts, RemoveTakesTheSelectedItemsOut) {
  Put(land_platform_node, 0, "P");
  INode* q = Put(land_platform_node, 1, "Q");
  Put(land_spline_node, 0, "C");
  Open();
  HWND platforms = Rollout("Platforms");
  ClickRow(platforms, kPlatformList, 0);
  Click(platforms, IDC_REMOVE);
  EXPECT_EQ(pb->GetINode(land_platform_node, 0, 0), nullptr);
  // Removing P empties slot 0, and Q stays in slot 1. The node table is not closed up, so code
  // that walks it must expect empty slots between used ones.
  EXPECT_EQ(pb->GetINode(land_platform_node, 0, 1), q);
  HWND splines = Rollout("Splines");
  ClickRow(splines, kSplineList, 0);
  Click(splines, IDC_REMOVE);
  EXPECT_EQ(pb->GetINode(land_spline_node, 0, 0), nullptr);
}

// Every handler keeps what it is handed only when it is of the kind it edits.
TEST_F(ListRollouts, SetThingTakesOnlyATerrainObjectOrItsBlock) {
  ReferenceTarget* spline = scene::Spline({{Point3(0, 0, 0), Point3(1, 0, 0)}}, false);
  struct Given {
    ReferenceTarget* thing;
    bool isBlock;
    bool isObject;
  };
  auto* modifier = new Terrafold();  // its block is of another description
  ASSERT_NE(modifier->pblock, nullptr);
  // Null, a spline, another kind of block and another kind of object must all be refused; then
  // come the terrain's block and the terrain itself.
  const Given given[] = {
      {nullptr, false, false},  {spline, false, false}, {modifier->pblock, false, false},
      {modifier, false, false}, {pb, true, false},      {terrain, false, true}};
  for (const Given& g : given) {
    GetSplineListDlgProc()->SetThing(g.thing);
    GetPlatformListDlgProc()->SetThing(g.thing);
    GetInsertListDlgProc()->SetThing(g.thing);
    GetUVWMapListDlgProc()->SetThing(g.thing);
    GetSplineObjectDlgProc()->SetThing(g.thing);
    // The three list handlers accept either the block or the object and end up with the same
    // block. The UVW map handler and the parameters handler accept the object alone, so for them
    // even the right block counts as the wrong thing.
    IParamBlock2* block = g.isBlock || g.isObject ? pb : nullptr;
    EXPECT_EQ(GetSplineListDlgProc()->pblock, block);
    EXPECT_EQ(GetPlatformListDlgProc()->pblock, block);
    EXPECT_EQ(GetInsertListDlgProc()->pblock, block);
    EXPECT_EQ(GetUVWMapListDlgProc()->object, g.isObject ? terrain : nullptr);
    EXPECT_EQ(GetUVWMapListDlgProc()->ParamBlock(), g.isObject ? pb : nullptr);
    EXPECT_EQ(GetSplineObjectDlgProc()->object, g.isObject ? terrain : nullptr);
  }
  // The spline and the modifier were never put on a node, so the test deletes them itself.
  spline->DeleteMe();
  modifier->DeleteMe();
}

TEST_F(ListRollouts, RolloutsBuiltForTheWrongThingAttachNothingAndIgnoreClicks) {
  Put(land_insert_node, 0, "A");
  ReferenceTarget* spline = scene::Spline({{Point3(0, 0, 0), Point3(1, 0, 0)}}, false);
  for (auto* proc : std::initializer_list<ParamMap2UserDlgProc*>{
           GetSplineListDlgProc(), GetPlatformListDlgProc(), GetInsertListDlgProc(),
           GetUVWMapListDlgProc(), GetSplineObjectDlgProc()})
    proc->SetThing(spline);
  // Goes to the class description directly instead of through Open(), so the rollouts are built
  // while the handlers have nothing to edit.
  GetLandObjectDesc()->BeginEditParams(static_cast<IObjParam*>(ip), terrain, 0, nullptr);
  for (const char* title : {"Splines", "Platforms", "Insert", "UVWMap"}) {
    HWND dialog = Rollout(title);
    ASSERT_NE(dialog, nullptr) << title;
    // The insert list's row height serves for all four lists, since the click just has to land
    // near the top row.
    ClickRow(dialog, kInsertList, 0);
    Click(dialog, IDC_REMOVE);
    // Platforms is the one title starting with P, and it gets its slope field typed into; the
    // other three are tried with the map channel field.
    Type(dialog, title[0] == 'P' ? IDC_SLOPE_UP_EDIT : IDC_MAP_CH_EDIT, "7");
  }
  Click(Rollout("UVWMap"), IDC_UPDATE);
  // The insert is still in its slot although Remove was clicked in its rollout, and the handler's
  // list never received a block.
  EXPECT_NE(pb->GetINode(land_insert_node, 0, 0), nullptr);
  EXPECT_EQ(GetInsertListDlgProc()->list.pblock, nullptr);
  // Closes by hand what was opened by hand above, before the spline is deleted.
  GetLandObjectDesc()->EndEditParams(static_cast<IObjParam*>(ip), terrain, 0, nullptr);
  spline->DeleteMe();
}

}  // namespace
