/*
 * Pins down the parameter block's description and the functions that read list items from it. The
 * first tests compare the descriptor, the rollouts and every parameter with literal tables, so a
 * changed ID, range or control shows up as a named row. The record tests then build a block from
 * that description and fill single slots of its tables. A list is spread over parallel tables that
 * share a slot number, and a slot counts as an item when its node entry is set.
 */
#include "terrain/land_params.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "host/interface.h"
#include "host/node.h"
#include "host/object.h"
#include "host/paramblock.h"
#include "terrain/land_object_desc.h"

namespace {

TEST(LandObjectDescTest, DescribesAPublicGeometricObject) {
  ClassDesc2* desc = GetLandObjectDesc();
  EXPECT_EQ(desc->ClassID(), Class_ID(0x14EC440D, 0x700C139B));
  EXPECT_EQ(desc->SuperClassID(), GEOMOBJECT_CLASS_ID);
  EXPECT_STREQ(desc->ClassName(), "Ridgeweave");
  EXPECT_STREQ(desc->Category(), "Ridgeweave");
  EXPECT_STREQ(desc->InternalName(), "Ridgeweave");
  EXPECT_TRUE(desc->IsPublic());
}

TEST(LandParamBlockTest, IsRegisteredWithTheDescriptorGetLandObjectDescReturns) {
  ClassDesc2* desc = GetLandObjectDesc();
  // The link is checked both ways: the class descriptor lists the block description, and the
  // description names that same descriptor as its owner.
  ASSERT_EQ(desc->NumParamBlockDescs(), 1);
  EXPECT_EQ(desc->GetParamBlockDesc(0), &GetLandParamBlockDesc());
  EXPECT_EQ(GetLandParamBlockDesc().OwnerDesc(), desc);
}

TEST(LandParamBlockTest, IdentityAndRollouts) {
  const ParamBlockDesc2& pbd = GetLandParamBlockDesc();
  EXPECT_EQ(pbd.ID(), 0);
  EXPECT_STREQ(pbd.InternalName(), "parameters");
  EXPECT_EQ(pbd.LocalName(), 0);
  EXPECT_EQ(pbd.Flags(), 0x26u);
  EXPECT_EQ(pbd.RefNo(), 0);
  struct Row {
    int map, dialog, title;
  };
  // Rows follow the order of the rollouts, not their map IDs: map 4 comes before map 3.
  const Row rows[] = {{0, 148, 6}, {1, 149, 7}, {2, 150, 8}, {4, 151, 9}, {3, 125, 4}};
  ASSERT_EQ(pbd.NumRollouts(), 5);
  for (int i = 0; i < 5; ++i) {
    const ParamRollout& r = pbd.GetRollout(i);
    // The streamed index names the failing row, since all rows share these lines.
    EXPECT_EQ(r.mapID, rows[i].map) << i;
    EXPECT_EQ(r.dialogID, rows[i].dialog) << i;
    EXPECT_EQ(r.titleStringID, rows[i].title) << i;
    EXPECT_EQ(r.flagMask, 0u) << i;
    EXPECT_EQ(r.rollupFlags, 0u) << i;
  }
}

// The expected form of one parameter. Fields that do not apply are zero: node tables have no
// default or range, and parameters without a control have no edit or spinner IDs.
struct ParamRow {
  int id;
  const char* name;
  int type;
  // Stored as double but filled from float literals such as 0.0001f, so that they carry the same
  // rounding as float parameters and can be compared exactly.
  double def, lo, hi;
  DWORD flags;
  int localName;
  int map;  // -1: no automatic control
  int editType, editId, spinId;
  float scale;
};

constexpr int kNone = -1;
// Listed by position in the description, which is not the ID order: 21 stands between 16 and 17,
// and 19 comes before 18. Code that uses an index as an ID would pick the wrong parameter.
const ParamRow kParams[] = {
    {0, "Spline_Node", TYPE_INODE_TAB, 0, 0, 0, 8, 0, kNone, 0, 0, 0, 0},
    {1, "Spline_ID", TYPE_INT, 1, 1, 256, 0, 0, 0, EDITTYPE_INT, 1119, 1120, -1.0f},
    {2, "Platform_Node", TYPE_INODE_TAB, 0, 0, 0, 8, 0, kNone, 0, 0, 0, 0},
    {3, "Slope_Up", TYPE_FLOAT_TAB, 45.0f, 5.0f, 85.0f, 0, 0, kNone, 0, 0, 0, 0},
    {4, "Slope_Down", TYPE_FLOAT_TAB, 45.0f, 5.0f, 85.0f, 0, 0, kNone, 0, 0, 0, 0},
    {5, "Platform_ID", TYPE_INT_TAB, 2, 1, 256, 0, 0, kNone, 0, 0, 0, 0},
    {6, "SlopeUp_ID", TYPE_INT_TAB, 3, 1, 256, 0, 0, kNone, 0, 0, 0, 0},
    {7, "SlopeDown_ID", TYPE_INT_TAB, 4, 1, 256, 0, 0, kNone, 0, 0, 0, 0},
    {8, "Interations", TYPE_INT, 10, 1, 16, 0, 0, 3, EDITTYPE_INT, 1088, 1089, -1.0f},
    {9, "Dummy_Size", TYPE_FLOAT, 100.0f, 0.0001f, 1e8f, 0, 0, 3, EDITTYPE_UNIVERSE, 1090, 1091,
     -1.0f},
    {10, "Insert_Node", TYPE_INODE_TAB, 0, 0, 0, 8, 0, kNone, 0, 0, 0, 0},
    {11, "Insert_ID", TYPE_INT_TAB, 2, 1, 256, 0, 0, kNone, 0, 0, 0, 0},
    {12, "Insert_type", TYPE_INT_TAB, 0, 0, 3, 0, 0, kNone, 0, 0, 0, 0},
    {13, "Insert_split", TYPE_INT_TAB, 0, 0, 1, 0, 0, kNone, 0, 0, 0, 0},
    {14, "UVW_Node", TYPE_INODE_TAB, 0, 0, 0, 8, 0, kNone, 0, 0, 0, 0},
    {15, "Map_ch", TYPE_INT_TAB, 2, 1, 99, 0, 0, kNone, 0, 0, 0, 0},
    {16, "UVW_width", TYPE_FLOAT_TAB, 1.0f, 0.0f, 1e7f, 0, 0, kNone, 0, 0, 0, 0},
    {21, "UVW_zone", TYPE_FLOAT_TAB, 1.0f, 0.0f, 1e7f, 0, 0, kNone, 0, 0, 0, 0},
    {17, "UVW_angle", TYPE_FLOAT_TAB, 0.0f, 0.0f, 360.0f, 0, 0, kNone, 0, 0, 0, 0},
    {19, "Width", TYPE_FLOAT, 10.0f, 0.0001f, 1e7f, P_ANIMATABLE, 3000, 4, EDITTYPE_UNIVERSE, 1133,
     1134, 0.01f},
    {18, "MapCh", TYPE_INT, 1, 1, 99, P_ANIMATABLE, 3001, 4, EDITTYPE_INT, 1131, 1132, 1.0f},
    {20, "globalangle", TYPE_FLOAT, 0.0f, 0.0f, 360.0f, P_ANIMATABLE, 3002, 4, EDITTYPE_UNIVERSE,
     1135, 1136, 0.01f},
};

TEST(LandParamBlockTest, ParametersInDeclarationOrderWithTheirTypesDefaultsRangesAndControls) {
  const ParamBlockDesc2& pbd = GetLandParamBlockDesc();
  // Must hold before the loop, which indexes both the description and the expected table up to 21.
  ASSERT_EQ(pbd.Count(), 22);
  for (int i = 0; i < 22; ++i) {
    const ParamRow& want = kParams[i];
    const ParamDef& got = pbd.GetParamDefByIndex(i);
    SCOPED_TRACE(want.name);
    EXPECT_EQ(got.id, want.id);
    EXPECT_STREQ(got.internalName, want.name);
    EXPECT_EQ(got.type, want.type);
    // Every table has 200 entries from the start, and a single value has a table size of 0.
    EXPECT_EQ(got.tabSize, IsParamTable(want.type) ? 200 : 0);
    EXPECT_EQ(got.flags, want.flags);
    EXPECT_EQ(got.localName, want.localName);
    // A node has no meaningful default or limits, so the description must leave both out.
    if (want.type == TYPE_INODE_TAB) {
      EXPECT_FALSE(got.range.present);
      EXPECT_EQ(got.def.kind, ParamValue::kNone);
    } else {
      EXPECT_EQ(got.def.number, want.def);
      ASSERT_TRUE(got.range.present);
      EXPECT_EQ(got.range.low.number, want.lo);
      EXPECT_EQ(got.range.high.number, want.hi);
    }
    EXPECT_EQ(got.ui.present, want.map != kNone);
    if (want.map != kNone) {
      EXPECT_EQ(got.ui.mapID, want.map);
      EXPECT_EQ(got.ui.type, TYPE_SPINNER);
      EXPECT_EQ(got.ui.editType, want.editType);
      // The order counts: the edit field's ID comes first, then the spinner's.
      EXPECT_EQ(got.ui.controlIDs, (std::vector<int>{want.editId, want.spinId}));
      EXPECT_EQ(got.ui.scale, want.scale);
    }
  }
}

class LandRecordsTest : public ::testing::Test {
 protected:
  // The host is reset first so that nodes from another test cannot show up here. The block is
  // created without an owner, so the test has to delete it.
  void SetUp() override {
    ResetHost();
    block = CreateParameterBlock2(&GetLandParamBlockDesc(), nullptr);
  }
  void TearDown() override {
    block->DeleteThis();
    ResetHost();
  }
  INode* NewNode() { return GetCOREInterface()->CreateObjectNode(new SplineShape()); }

  IParamBlock2* block = nullptr;
};

TEST_F(LandRecordsTest, NewBlockHasEveryTableEntryAtItsDefaultAndNoItems) {
  // The first slot, one in the middle and the last one of 200.
  for (int slot : {0, 117, 199}) {
    SplineRecord spline;
    PlatformRecord platform;
    InsertRecord insert;
    UVWZoneRecord zone;
    // The other tables already hold usable defaults, yet no slot is an item. It is the empty node
    // entry that makes each read return false.
    EXPECT_FALSE(ReadSplineRecord(block, slot, spline));
    EXPECT_FALSE(ReadPlatformRecord(block, slot, platform));
    EXPECT_FALSE(ReadInsertRecord(block, slot, insert));
    EXPECT_FALSE(ReadUVWZoneRecord(block, slot, zone));
    EXPECT_EQ(block->GetFloat(land_slope_up, 0, slot), 45.0f);
    EXPECT_EQ(block->GetFloat(land_slope_down, 0, slot), 45.0f);
    EXPECT_EQ(block->GetInt(land_platform_id, 0, slot), 2);
    EXPECT_EQ(block->GetInt(land_slopeup_id, 0, slot), 3);
    EXPECT_EQ(block->GetInt(land_slopedown_id, 0, slot), 4);
    EXPECT_EQ(block->GetInt(land_insert_id, 0, slot), 2);
    EXPECT_EQ(block->GetInt(land_insert_type, 0, slot), 0);
    EXPECT_EQ(block->GetInt(land_insert_split, 0, slot), 0);
    EXPECT_EQ(block->GetInt(land_map_ch, 0, slot), 2);
    EXPECT_EQ(block->GetFloat(land_uvw_width, 0, slot), 1.0f);
    EXPECT_EQ(block->GetFloat(land_uvw_zone, 0, slot), 1.0f);
    EXPECT_EQ(block->GetFloat(land_uvw_angle, 0, slot), 0.0f);
  }
  for (ParamID id : {land_spline_node, land_platform_node, land_insert_node, land_uvw_node})
    EXPECT_EQ(block->Count(id), 200);
}

TEST_F(LandRecordsTest, ItemsAreTheSlotsWithANodeAndReadTheirOwnSlot) {
  INode* a = NewNode();
  INode* b = NewNode();
  // Slot 0 gets a node and nothing else, so its item must show the defaults, type 0 and ID 2. Slot
  // 5 gets its own values, and a reader that mixed up slots would swap them.
  block->SetValue(land_insert_node, 0, a, 0);
  block->SetValue(land_insert_node, 0, b, 5);
  block->SetValue(land_insert_type, 0, 3, 5);
  block->SetValue(land_insert_id, 0, 9, 5);
  block->SetValue(land_insert_split, 0, 1, 5);
  // A free slot's other tables are ignored.
  block->SetValue(land_insert_type, 0, 2, 3);
  std::vector<InsertRecord> items;
  // Walks all slots, since items need not be adjacent: slots 1 to 4 are free here and must not end
  // the list early.
  for (int slot = 0; slot < kLandListSlots; ++slot) {
    InsertRecord r;
    if (ReadInsertRecord(block, slot, r)) items.push_back(r);
  }
  // Slot 3 had its type set to 2 but has no node, so two items remain and not three.
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].slot, 0);
  EXPECT_EQ(items[0].node, a);
  EXPECT_EQ(items[0].type, 0);
  EXPECT_EQ(items[0].id, 2);
  EXPECT_EQ(items[1].slot, 5);
  EXPECT_EQ(items[1].node, b);
  EXPECT_EQ(items[1].type, 3);
  EXPECT_EQ(items[1].id, 9);
  EXPECT_EQ(items[1].split, 1);
}

TEST_F(LandRecordsTest, EveryListReadsItsOwnTables) {
  INode* node = NewNode();
  // The same slot is filled in three lists, with a different value in nearly every table. The IDs
  // 11, 12 and 13, for example, would reveal a reader that takes the slope-down ID from the
  // slope-up table.
  block->SetValue(land_spline_node, 0, node, 7);
  block->SetValue(land_platform_node, 0, node, 7);
  block->SetValue(land_slope_up, 0, 30.0f, 7);
  block->SetValue(land_slope_down, 0, 60.0f, 7);
  block->SetValue(land_platform_id, 0, 11, 7);
  block->SetValue(land_slopeup_id, 0, 12, 7);
  block->SetValue(land_slopedown_id, 0, 13, 7);
  block->SetValue(land_uvw_node, 0, node, 7);
  block->SetValue(land_map_ch, 0, 5, 7);
  block->SetValue(land_uvw_width, 0, 2.5f, 7);
  block->SetValue(land_uvw_zone, 0, 4.0f, 7);
  block->SetValue(land_uvw_angle, 0, 90.0f, 7);

  SplineRecord spline;
  ASSERT_TRUE(ReadSplineRecord(block, 7, spline));
  EXPECT_EQ(spline.node, node);
  PlatformRecord p;
  ASSERT_TRUE(ReadPlatformRecord(block, 7, p));
  EXPECT_EQ(p.slopeUp, 30.0f);
  EXPECT_EQ(p.slopeDown, 60.0f);
  EXPECT_EQ(p.platformId, 11);
  EXPECT_EQ(p.slopeUpId, 12);
  EXPECT_EQ(p.slopeDownId, 13);
  UVWZoneRecord z;
  ASSERT_TRUE(ReadUVWZoneRecord(block, 7, z));
  EXPECT_EQ(z.mapChannel, 5);
  EXPECT_EQ(z.width, 2.5f);
  EXPECT_EQ(z.zone, 4.0f);
  EXPECT_EQ(z.angle, 90.0f);
  InsertRecord none;
  // The insert list has no node in slot 7, and the nodes that other lists hold there must not make
  // it an item.
  EXPECT_FALSE(ReadInsertRecord(block, 7, none));
}

TEST_F(LandRecordsTest, SlotsOutsideTheTablesAndAMissingBlockHoldNoItem) {
  // Slot 0 is filled so that the refusal for a null block cannot be put down to an empty slot. The
  // last check reads the same slot through the real block and succeeds.
  block->SetValue(land_spline_node, 0, NewNode(), 0);
  SplineRecord r;
  EXPECT_FALSE(ReadSplineRecord(block, -1, r));
  // The valid slots end at 199, so 200 is the nearest one outside and -1 the nearest below.
  EXPECT_FALSE(ReadSplineRecord(block, 200, r));
  EXPECT_FALSE(ReadSplineRecord(nullptr, 0, r));
  EXPECT_TRUE(ReadSplineRecord(block, 0, r));
}

TEST_F(LandRecordsTest, ANodeDeletedFromTheSceneFreesItsSlot) {
  INode* node = NewNode();
  block->SetValue(land_uvw_node, 0, node, 2);
  // The test never clears slot 2 itself. Deleting the node must empty the entry, or the record
  // would hand out a pointer to a deleted node.
  GetCOREInterface()->DeleteNode(node);
  UVWZoneRecord z;
  EXPECT_FALSE(ReadUVWZoneRecord(block, 2, z));
}

}  // namespace
