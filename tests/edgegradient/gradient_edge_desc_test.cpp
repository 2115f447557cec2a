/*
 * Pins down what the host reads from the map's class descriptor and parameter block descriptor:
 * identity, rollout, parameters, label texts and defaults. Two tables carry the expected values:
 * kRows gives each parameter with the number of its label string, and kTexts says what text that
 * number stands for, so a label is checked only by both together. The last test makes a map and
 * reads defaults back from its live block. The module instance must be set before any of this,
 * which the fixture does once for the suite.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "edgegradient/gradient_edge_desc.h"
#include "edgegradient/gradient_edge_fixture.h"
#include "edgegradient/gradient_edge_params.h"
#include "resources/resource.h"

using namespace gradient_edge_test;

namespace {

class GradientEdgeDescTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { UseModuleStrings(); }
};

TEST_F(GradientEdgeDescTest, DescriptorAnswersTheMapsIdentity) {
  ClassDesc2* cd = GetGradientEdgeDesc();
  EXPECT_EQ(cd->IsPublic(), 1);
  EXPECT_STREQ(cd->ClassName(), "RidgeweaveBorder");
  EXPECT_STREQ(cd->Category(), "Standard Primitives");
  EXPECT_STREQ(cd->InternalName(), "RidgeweaveBorder");
  EXPECT_EQ(cd->SuperClassID(), 0xC10u);
  // In the 3ds Max SDK a scene file names a map's class by its super class and class ID, so
  // changing either would stop saved scenes from finding this one.
  EXPECT_EQ(cd->ClassID(), Class_ID(0x51DC051A, 0x866D966F));
  EXPECT_EQ(cd->HInstance(), GetModuleInstance());
  EXPECT_NE(Win32FindDialogTemplate(cd->HInstance(), IDD_GRADIENT_EDGE), nullptr);
}

TEST_F(GradientEdgeDescTest, CreateMakesTheSameMapWhetherLoadingOrNot) {
  for (BOOL loading : {FALSE, TRUE}) {
    // Create's pointer carries no type, so it is taken as the common base first, and dynamic_cast
    // then proves the real class.
    auto* made = static_cast<Animatable*>(GetGradientEdgeDesc()->Create(loading));
    GradientEdge* map = dynamic_cast<GradientEdge*>(made);
    ASSERT_NE(map, nullptr);
    // The three default markers exist even when loading is TRUE; a usable marker chunk replaces
    // them later.
    EXPECT_EQ(map->ramp.markers.size(), 3u);
    EXPECT_NE(map->pblock, nullptr);
    map->DeleteMe();
  }
}

TEST_F(GradientEdgeDescTest, BlockIsRegisteredWithTheDescriptorAsAutomaticReferenceOne) {
  ParamBlockDesc2* pbd = GetGradientEdgeBlockDesc();
  EXPECT_EQ(GetGradientEdgeDesc()->GetParamBlockDescByID(0), pbd);
  EXPECT_EQ(pbd->ID(), 0);
  EXPECT_STREQ(pbd->InternalName(), "Parameters");
  EXPECT_EQ(pbd->LocalName(), 0);
  EXPECT_EQ(pbd->Flags(), P_AUTO_CONSTRUCT | P_AUTO_UI);
  // The map's references run 0 coordinates, 1 this block, 2 output, then the marker maps from 3;
  // the refno column of kRows holds the others.
  EXPECT_EQ(pbd->RefNo(), 1);
  ASSERT_EQ(pbd->NumRollouts(), 1);
  const ParamRollout& r = pbd->GetRollout(0);
  EXPECT_EQ(r.mapID, 0);
  EXPECT_EQ(r.dialogID, 101);
  EXPECT_EQ(r.titleStringID, 4);
  EXPECT_EQ(r.flagMask, 0u);
  EXPECT_EQ(r.rollupFlags, 0u);
  EXPECT_EQ(r.dlgProc, nullptr);
}

struct ParamRow {
  int id;
  const char* name;
  int type;
  DWORD flags;
  int label;
  double def;
  double lo, hi;  // lo > hi: no range
  // Rows without controls carry TYPE_SPINNER only as filler: the test skips them before it
  // compares this.
  ControlType2 control;
  std::vector<int> controls;  // empty: no control
  // Reference slot for parameters the map holds as references, -1 for plain values.
  int refno;
  int tabSize;
  // Compared for spinners only, like edit; the 0.0f of the other rows is not looked at.
  float scale;
  EditSpinnerType edit;
};

constexpr DWORD A = P_ANIMATABLE;
// Used as hi with lo = 1, this makes lo > hi, which says that the parameter declares no range.
constexpr double kNoRange = -1;

// Rows stand in order of declaration, not of ID: 11 and 12 come between 4 and 5. The test compares
// by index, so a new row belongs at the same place as its parameter in the block.
const ParamRow kRows[] = {
    {0,
     "Distance",
     TYPE_FLOAT,
     A,
     203,
     0.1f,
     0,
     10000000,
     TYPE_SPINNER,
     {295, 302},
     -1,
     0,
     0.01f,
     EDITTYPE_UNIVERSE},
    {1,
     "Angle",
     TYPE_FLOAT,
     A,
     204,
     0.1f,
     0,
     360,
     TYPE_SPINNER,
     {296, 304},
     -1,
     0,
     0.01f,
     EDITTYPE_FLOAT},
    {2,
     "Selection_only",
     TYPE_BOOL,
     A,
     205,
     0,
     1,
     kNoRange,
     TYPE_SINGLECHECKBOX,
     {238},
     -1,
     0,
     0.0f,
     EDITTYPE_FLOAT},
    {3,
     "smooth",
     TYPE_BOOL,
     A,
     206,
     0,
     1,
     kNoRange,
     TYPE_SINGLECHECKBOX,
     {239},
     -1,
     0,
     0.0f,
     EDITTYPE_FLOAT},
    {4,
     "smooth_eq",
     TYPE_INT,
     0,
     207,
     1,
     0,
     1,
     TYPE_RADIO,
     {240, 242},
     -1,
     0,
     0.0f,
     EDITTYPE_FLOAT},
    {11,
     "matid",
     TYPE_BOOL,
     A,
     208,
     0,
     1,
     kNoRange,
     TYPE_SINGLECHECKBOX,
     {257},
     -1,
     0,
     0.0f,
     EDITTYPE_FLOAT},
    {12,
     "matid_eq",
     TYPE_INT,
     0,
     209,
     1,
     0,
     1,
     TYPE_RADIO,
     {258, 262},
     -1,
     0,
     0.0f,
     EDITTYPE_FLOAT},
    {5,
     "complanar",
     TYPE_BOOL,
     A,
     210,
     0,
     1,
     kNoRange,
     TYPE_SINGLECHECKBOX,
     {241},
     -1,
     0,
     0.0f,
     EDITTYPE_FLOAT},
    {6,
     "conditions",
     TYPE_INT,
     0,
     211,
     1,
     0,
     1,
     TYPE_RADIO,
     {243, 244},
     -1,
     0,
     0.0f,
     EDITTYPE_FLOAT},
    {7,
     "open edges",
     TYPE_BOOL,
     A,
     212,
     0,
     1,
     kNoRange,
     TYPE_SINGLECHECKBOX,
     {246},
     -1,
     0,
     0.0f,
     EDITTYPE_FLOAT},
    {8,
     "coords",
     TYPE_REFTARG,
     P_OWNERS_REF,
     201,
     0,
     1,
     kNoRange,
     TYPE_SPINNER,
     {},
     0,
     0,
     0.0f,
     EDITTYPE_FLOAT},
    {9,
     "marker_map",
     TYPE_TEXMAP_TAB,
     P_OWNERS_REF | P_VARIABLE_SIZE,
     225,
     0,
     1,
     kNoRange,
     TYPE_SPINNER,
     {},
     3,
     2,
     0.0f,
     EDITTYPE_FLOAT},
    {10,
     "output",
     TYPE_REFTARG,
     P_OWNERS_REF,
     200,
     0,
     1,
     kNoRange,
     TYPE_SPINNER,
     {},
     2,
     0,
     0.0f,
     EDITTYPE_FLOAT},
    {13,
     "c_mult",
     TYPE_INT,
     A,
     226,
     2,
     1,
     1000000,
     TYPE_SPINNER,
     {297, 306},
     -1,
     0,
     1.0f,
     EDITTYPE_INT},
    {14,
     "matId_range",
     TYPE_BOOL,
     A,
     228,
     0,
     1,
     kNoRange,
     TYPE_SINGLECHECKBOX,
     {267},
     -1,
     0,
     0.0f,
     EDITTYPE_FLOAT},
    {15,
     "MatId1",
     TYPE_INT,
     A,
     230,
     1,
     1,
     1000,
     TYPE_SPINNER,
     {298, 307},
     -1,
     0,
     1.0f,
     EDITTYPE_INT},
    {16,
     "MatId2",
     TYPE_INT,
     A,
     231,
     1,
     1,
     1000,
     TYPE_SPINNER,
     {299, 308},
     -1,
     0,
     1.0f,
     EDITTYPE_INT},
};

TEST_F(GradientEdgeDescTest, BlockDeclaresTheSeventeenParametersInOrder) {
  ParamBlockDesc2* pbd = GetGradientEdgeBlockDesc();
  // Stops here on a mismatch, because the loop runs to the block's count and would read past the
  // end of a shorter table.
  ASSERT_EQ(pbd->Count(), static_cast<int>(std::size(kRows)));
  for (int i = 0; i < pbd->Count(); ++i) {
    const ParamRow& row = kRows[i];
    const ParamDef& def = pbd->GetParamDefByIndex(i);
    SCOPED_TRACE(row.name);
    EXPECT_EQ(def.id, row.id);
    EXPECT_STREQ(def.internalName, row.name);
    EXPECT_EQ(def.type, row.type);
    EXPECT_EQ(def.flags, row.flags);
    EXPECT_EQ(def.localName, row.label);
    EXPECT_EQ(def.refno, row.refno);
    EXPECT_EQ(def.tabSize, row.tabSize);
    if (def.def.kind == ParamValue::kNumber) {
      // Both sides are narrowed to float, since 0.1 as a double and 0.1f widened to double are not
      // equal.
      EXPECT_EQ(static_cast<float>(def.def.number), static_cast<float>(row.def));
    } else {
      // A parameter whose default is not a number needs 0 in its row.
      EXPECT_EQ(row.def, 0.0);
    }
    // Absent ranges are checked too: a row with 0 and 1 expects a range, one with 1 and -1 expects
    // none.
    EXPECT_EQ(def.range.present, row.lo <= row.hi);
    if (def.range.present) {
      EXPECT_EQ(def.range.low.number, row.lo);
      EXPECT_EQ(def.range.high.number, row.hi);
    }
    EXPECT_EQ(def.ui.present, !row.controls.empty());
    // Ends the row for coords, marker_map and output, which have no control in the rollout.
    if (!def.ui.present) continue;
    EXPECT_EQ(def.ui.mapID, 0);
    EXPECT_EQ(def.ui.type, row.control);
    EXPECT_EQ(def.ui.controlIDs, row.controls);
    if (row.control == TYPE_SPINNER) {
      EXPECT_EQ(def.ui.scale, row.scale);
      EXPECT_EQ(def.ui.editType, row.edit);
    }
  }
}

struct TextRow {
  int id;
  const char* text;
};

// Labels, names and curve names the map and its rollout show, as the user reads them.
const TextRow kTexts[] = {
    {2, "Standard Primitives"},
    {4, "Parameters"},
    {10, "RidgeweaveBorder"},
    {200, "Output"},
    {201, "Coordinates"},
    {203, "Distance"},
    {204, "Angle"},
    {205, "Selected only"},
    {206, "Smooth group"},
    {207, "Smooth type"},
    {208, "Material ID"},
    {209, "Material ID EQ"},
    {210, "Complanar faces"},
    {211, "Conditions"},
    {212, "Open edges"},
    {213, "Linear"},
    {214, "Exponential"},
    {215, "Gamma"},
    {216, "Solid"},
    {217, "NO"},
    {222, "Marker color"},
    {225, "Marker map"},
    {226, "C_mult"},
    {228, "Material ID Range"},
    {230, "Material ID1"},
    {231, "Material ID2"},
};

TEST_F(GradientEdgeDescTest, StringTableHoldsTheMapsTexts) {
  for (const TextRow& row : kTexts) {
    const TCHAR* text = GetString(row.id);
    ASSERT_NE(text, nullptr) << row.id;
    EXPECT_STREQ(text, row.text) << row.id;
  }
}

TEST_F(GradientEdgeDescTest, NewBlockHoldsTheDefaults) {
  GradientEdge* map = new GradientEdge;
  IParamBlock2* pb = map->pblock;
  EXPECT_EQ(pb->GetFloat(ge_distance), 0.1f);
  EXPECT_EQ(pb->GetFloat(ge_angle), 0.1f);
  EXPECT_EQ(pb->GetInt(ge_smooth_eq), 1);
  EXPECT_EQ(pb->GetInt(ge_matid_eq), 1);
  EXPECT_EQ(pb->GetInt(ge_conditions), 1);
  EXPECT_EQ(pb->GetInt(ge_c_mult), 2);
  EXPECT_EQ(pb->GetInt(ge_matid1), 1);
  EXPECT_EQ(pb->GetInt(ge_matid2), 1);
  EXPECT_EQ(pb->GetInt(ge_open_edges), 0);
  // Two sub-map slots for each of the three default markers. The descriptor declares a table of 2,
  // so the new map has already grown it to 6.
  EXPECT_EQ(pb->Count(ge_marker_map), 6);
  map->DeleteMe();
}

}  // namespace
