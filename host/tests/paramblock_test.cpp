/*
 * Checks parameter blocks built from a description table: defaults, typed reads and writes,
 * tables, references, saving, cloning and the description itself. testBlock attaches itself to
 * ownerDesc when it is built, and a BlockOwner then gets its block from ownerDesc and keeps it as
 * reference 0. The block holds its nodes and its single map as references of its own, while the
 * entries of the "Maps" table are kept by the owner, so a write can end up in either object.
 * Fixture tests start with a new owner, which is deleted before the host is reset.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "host/sdk.h"
#include "host/shading.h"

namespace {

enum : ParamID {
  kCount = 0,
  kSize = 1,
  kSlopes = 2,
  kIDs = 3,
  kNodes = 4,
  kTint = 5,
  kOn = 6,
  kOffset = 7,
  kMaps = 8,
  kOwnedMap = 9,
};

class BlockOwnerDesc : public ClassDesc2 {
 public:
  int IsPublic() override { return TRUE; }
  void* Create(BOOL) override { return nullptr; }
  const TCHAR* ClassName() override { return "BlockOwner"; }
  SClass_ID SuperClassID() override { return REF_TARGET_CLASS_ID; }
  Class_ID ClassID() override { return Class_ID(0x77, 0x1); }
  const TCHAR* Category() override { return ""; }
};

// Must stay above testBlock: globals in one file are built from top to bottom, and testBlock
// attaches itself to this object while it is being built.
BlockOwnerDesc ownerDesc;

// The first number of a rollout entry is the map ID that the controls refer to: the spinners sit
// on map 3, the swatch and the check box on map 0. Entry i of "Maps" is the owner's reference
// refno + i, so entry 1 is reference 2. "OwnedMap" lacks P_OWNERS_REF and stays a reference of the
// block.
ParamBlockDesc2 testBlock(
    {.id = 3,
     .internalName = "parameters",
     .owner = &ownerDesc,
     .flags = P_AUTO_CONSTRUCT | P_AUTO_UI | P_MULTIMAP,
     .refIndex = 0,
     .rollouts = {{0, 148, 6, 0, 0, nullptr}, {3, 125, 4, 0, 0, nullptr}},
     .params = {
         {.id = kCount,
          .internalName = "Count",
          .type = TYPE_INT,
          .def = 10,
          .range = {1, 16},
          .ui = UISpinner(3, EDITTYPE_INT, 1088, 1089, SPIN_AUTOSCALE)},
         {.id = kSize,
          .internalName = "Size",
          .type = TYPE_FLOAT,
          .flags = P_ANIMATABLE,
          .localName = 3000,
          .def = 0.1f,
          .range = {0.0001f, 1e8f},
          .ui = UISpinner(3, EDITTYPE_UNIVERSE, 1090, 1091, 0.01f)},
         {.id = kSlopes,
          .internalName = "Slopes",
          .type = TYPE_FLOAT_TAB,
          .tabSize = 200,
          .def = 45.0f,
          .range = {5.0f, 85.0f}},
         {.id = kIDs, .internalName = "IDs", .type = TYPE_INT_TAB, .tabSize = 200, .def = 2},
         {.id = kNodes, .internalName = "Nodes", .type = TYPE_INODE_TAB, .tabSize = 4, .flags = 8},
         {.id = kTint,
          .internalName = "Tint",
          .type = TYPE_RGBA,
          .def = Color(1.0f, 0.5f, 0.25f),
          .ui = UIColorSwatch(0, 284)},
         {.id = kOn,
          .internalName = "On",
          .type = TYPE_BOOL,
          .def = TRUE,
          .ui = UICheckBox(0, 238)},
         {.id = kOffset, .internalName = "Offset", .type = TYPE_POINT3, .def = Point3(1, 2, 3)},
         {.id = kMaps,
          .internalName = "Maps",
          .type = TYPE_TEXMAP_TAB,
          .tabSize = 2,
          .flags = P_OWNERS_REF | P_VARIABLE_SIZE,
          .refno = 1},
         {.id = kOwnedMap, .internalName = "OwnedMap", .type = TYPE_TEXMAP},
     }});

// Counts live maps, so a test sees which ones were freed.
class CountedMap : public Texmap {
 public:
  // Clone uses this constructor as well, so copies are counted like any other map.
  explicit CountedMap(int* live) : live_(live) { ++*live_; }
  ~CountedMap() override { --*live_; }
  RefTargetHandle Clone(RemapDir& remap) override {
    CountedMap* copy = new CountedMap(live_);
    BaseClone(this, copy, remap);
    return copy;
  }

 private:
  int* live_;
};

// Reference 0 is the block; references 1 and 2 hold the "Maps" entries.
class BlockOwner : public ReferenceTarget {
 public:
  // refs is already null when this body runs, so the block stored here as reference 0 is not
  // overwritten by the initialisers.
  BlockOwner() { ownerDesc.MakeAutoParamBlocks(this); }
  Class_ID ClassID() override { return Class_ID(0x77, 0x1); }
  int NumRefs() override { return 3; }
  RefTargetHandle GetReference(int i) override { return i >= 0 && i < 3 ? refs[i] : nullptr; }
  // The range check matters when "Maps" grows: with six entries the block addresses references 1
  // to 6, and this owner has room for 1 and 2. The rest are ignored here and read as null in
  // GetReference.
  void SetReference(int i, RefTargetHandle r) override {
    if (i >= 0 && i < 3) refs[i] = r;
  }
  RefResult NotifyRefChanged(Interval, RefTargetHandle, PartID&, RefMessage message) override {
    messages.push_back(message);
    return REF_SUCCEED;
  }
  IParamBlock2* pblock() { return static_cast<IParamBlock2*>(refs[0]); }

  RefTargetHandle refs[3] = {nullptr, nullptr, nullptr};
  std::vector<RefMessage> messages;
};

class ParamBlockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetHost();
    owner = new BlockOwner;
    pb = owner->pblock();
  }
  void TearDown() override {
    // Deleting the owner frees the block and the maps still held. It happens here, not in a
    // destructor, because the maps count down in live, which must still exist.
    owner->DeleteMe();
    ResetHost();
  }

  std::vector<BYTE> SavedBytes(IParamBlock2* block) {
    MemorySave save;
    EXPECT_EQ(block->Save(&save), IO_OK);
    return save.Bytes();
  }

  BlockOwner* owner = nullptr;
  IParamBlock2* pb = nullptr;
  int live = 0;  // maps alive; some outlive a test's body until TearDown
};

TEST_F(ParamBlockTest, AutoConstructionSetsTheBlockAsTheOwnersReference) {
  ASSERT_NE(pb, nullptr);
  EXPECT_EQ(pb->ID(), 3);
  EXPECT_EQ(pb->GetDesc(), &testBlock);
  EXPECT_EQ(pb->GetOwner(), owner);
  // The owner is the one and only dependent, so it was registered once.
  ASSERT_EQ(pb->Dependents().size(), 1u);
}

TEST_F(ParamBlockTest, EveryParameterAndEverySlotStartsAtItsDefault) {
  EXPECT_EQ(pb->GetInt(kCount), 10);
  // Compared exactly: the default must come back as the very float the table gives.
  EXPECT_EQ(pb->GetFloat(kSize), 0.1f);
  EXPECT_EQ(pb->GetInt(kOn), TRUE);
  EXPECT_EQ(pb->GetColor(kTint), Color(1.0f, 0.5f, 0.25f));
  EXPECT_EQ(pb->GetPoint3(kOffset), Point3(1, 2, 3));
  ASSERT_EQ(pb->Count(kSlopes), 200);
  ASSERT_EQ(pb->Count(kIDs), 200);
  for (int i = 0; i < 200; ++i) {
    EXPECT_EQ(pb->GetFloat(kSlopes, 0, i), 45.0f) << i;
    EXPECT_EQ(pb->GetInt(kIDs, 0, i), 2) << i;
  }
  // The node table declares no default and starts with empty slots.
  for (int i = 0; i < pb->Count(kNodes); ++i) EXPECT_EQ(pb->GetINode(kNodes, 0, i), nullptr);
  EXPECT_EQ(pb->Count(kCount), 0);  // not a table
}

TEST_F(ParamBlockTest, GetValueNarrowsNothingAndRefusesWrongKindsAndSlots) {
  Interval valid(5, 10);
  int i = -7;
  float f = -7.0f;
  EXPECT_TRUE(pb->GetValue(kCount, 0, i, valid));
  // The parameter is not animated, so its value holds at all times and the caller's interval is
  // not narrowed.
  EXPECT_EQ(valid, Interval(5, 10));
  // The reads take place while this array is being built; the loop below only looks at their
  // answers.
  struct Case {
    const char* what;
    BOOL ok;
  } cases[] = {
      {"float read of an int", pb->GetValue(kCount, 0, f, valid)},
      {"int read of a float", pb->GetValue(kSize, 0, i, valid)},
      {"slot past the table", pb->GetValue(kSlopes, 0, f, valid, 200)},
      {"negative slot", pb->GetValue(kSlopes, 0, f, valid, -1)},
      {"unknown ID", pb->GetValue(ParamID(99), 0, f, valid)},
      {"slot 1 of a plain value", pb->GetValue(kCount, 0, i, valid, 1)},
  };
  for (const Case& c : cases) EXPECT_FALSE(c.ok) << c.what;
  // Still the starting value, so the refused float reads wrote nothing to their output.
  EXPECT_EQ(f, -7.0f);
  // Slot 199 is the last of the 200, next to the slot 200 refused above.
  EXPECT_TRUE(pb->GetValue(kSlopes, 0, f, FOREVER, 199));
  EXPECT_EQ(f, 45.0f);
}

TEST_F(ParamBlockTest, SetValueStoresOutOfRangeValuesAndTellsTheOwner) {
  // Clears anything sent during construction, so that the count below covers just the two writes.
  owner->messages.clear();
  // 99 is above the maximum of 16, and 1.5 in the next line is below the minimum of 5. The block
  // stores both: a range does not limit what code writes.
  EXPECT_TRUE(pb->SetValue(kCount, 0, 99));
  EXPECT_TRUE(pb->SetValue(kSlopes, 0, 1.5f, 7));
  EXPECT_EQ(pb->GetInt(kCount), 99);
  EXPECT_EQ(pb->GetFloat(kSlopes, 0, 7), 1.5f);
  EXPECT_EQ(pb->GetFloat(kSlopes, 0, 6), 45.0f);
  EXPECT_EQ(pb->LastNotifyParamID(), kSlopes);
  EXPECT_EQ(pb->LastNotifyTabIndex(), 7);
  // One message reaches the owner for each successful write.
  ASSERT_EQ(owner->messages.size(), 2u);
  EXPECT_EQ(owner->messages[0], REFMSG_CHANGE);
  // Writes are as strict as reads: a slot past the table and a float for an int parameter are both
  // refused.
  EXPECT_FALSE(pb->SetValue(kSlopes, 0, 1.0f, 200));
  EXPECT_FALSE(pb->SetValue(kCount, 0, 1.0f));
}

TEST_F(ParamBlockTest, NodeEntriesAreReferencesClearedWhenTheNodeIsDeleted) {
  Interface* ip = GetCOREInterface();
  INode* a = ip->CreateObjectNode(nullptr);
  INode* b = ip->CreateObjectNode(nullptr);
  ASSERT_TRUE(pb->SetValue(kNodes, 0, a, 0));
  ASSERT_TRUE(pb->SetValue(kNodes, 0, b, 2));
  EXPECT_EQ(pb->GetINode(kNodes, 0, 0), a);
  EXPECT_EQ(pb->GetINode(kNodes, 0, 2), b);
  ASSERT_EQ(a->Dependents().size(), 1u);
  EXPECT_EQ(a->Dependents()[0], pb);

  ip->DeleteNode(a, FALSE);
  // Deleting the node clears the slot that pointed to it. The table is not closed up, so b stays
  // in slot 2.
  EXPECT_EQ(pb->GetINode(kNodes, 0, 0), nullptr);
  EXPECT_EQ(pb->GetINode(kNodes, 0, 2), b);

  EXPECT_TRUE(pb->SetValue(kNodes, 0, nullptr, 2));
  EXPECT_EQ(pb->GetINode(kNodes, 0, 2), nullptr);
  // Storing null also takes the block off the node's list of dependents.
  EXPECT_TRUE(b->Dependents().empty());
}

TEST_F(ParamBlockTest, OwnersReferenceParametersLiveInTheOwner) {
  CountedMap* map = new CountedMap(&live);
  ASSERT_TRUE(pb->SetValue(kMaps, 0, static_cast<Texmap*>(map), 1));
  // Entry 1 of a table with refno 1 is the owner's reference 2.
  EXPECT_EQ(owner->refs[2], map);
  EXPECT_EQ(pb->GetTexmap(kMaps, 0, 1), map);
  EXPECT_EQ(pb->NumRefs(), 4 + 1);  // the node table and the owned map; "Maps" are the owner's
  ASSERT_TRUE(pb->SetCount(kMaps, 6));
  EXPECT_EQ(pb->Count(kMaps), 6);
  // Growing the table left entry 1 alone: its map was neither freed nor copied.
  EXPECT_EQ(live, 1);
}

TEST_F(ParamBlockTest, ShrinkingATableReleasesItsDroppedReferences) {
  // Static, so that the description outlives the block made from it.
  static ParamBlockDesc2 mapsBlock({
      .id = 9,
      .internalName = "maps",
      .params = {{.id = 0,
                  .internalName = "Maps",
                  .type = TYPE_TEXMAP_TAB,
                  .tabSize = 3,
                  .flags = P_VARIABLE_SIZE},
                 {.id = 1, .internalName = "Last", .type = TYPE_TEXMAP}},
  });
  IParamBlock2* block = CreateParameterBlock2(&mapsBlock, nullptr);
  // With three table entries as references 0 to 2, "Last" is reference 3. Once the table is cut to
  // one entry it becomes reference 1, and the map has to follow.
  CountedMap* last = new CountedMap(&live);
  ASSERT_TRUE(block->SetValue(1, 0, static_cast<Texmap*>(last)));
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(block->SetValue(0, 0, static_cast<Texmap*>(new CountedMap(&live)), i));
  }
  EXPECT_EQ(live, 4);
  ASSERT_TRUE(block->SetCount(0, 1));
  // Entries 1 and 2 were held by nothing else, so dropping them frees both maps: 4 - 2.
  EXPECT_EQ(live, 2);
  EXPECT_EQ(block->NumRefs(), 2);
  EXPECT_EQ(block->GetTexmap(1), last);  // its reference number moved down with the table
  EXPECT_EQ(block->GetReference(1), last);
  ASSERT_TRUE(block->SetCount(0, 3));
  // Growing again gives empty slots, not the maps that were dropped.
  EXPECT_EQ(block->GetTexmap(0, 0, 2), nullptr);
  block->DeleteMe();
  EXPECT_EQ(live, 0);
}

TEST_F(ParamBlockTest, SaveAndLoadRoundTripEveryValueAndTableSize) {
  // Each value set here differs from its default, so a copy that loaded nothing would fail the
  // checks below.
  pb->SetValue(kCount, 0, 3);
  pb->SetValue(kSize, 0, 1.0e7f);
  pb->SetValue(kSlopes, 0, 12.5f, 199);
  pb->SetValue(kIDs, 0, -4, 0);
  pb->SetValue(kTint, 0, Color(0.1f, 0.2f, 0.3f));
  pb->SetValue(kOn, 0, FALSE);
  pb->SetValue(kOffset, 0, Point3(-1, 0.5f, 9));
  pb->SetCount(kMaps, 4);
  std::vector<BYTE> bytes = SavedBytes(pb);

  // Without an owner the copy has nowhere to keep "Maps" entries, so only the size of that table
  // is compared.
  IParamBlock2* copy = CreateParameterBlock2(&testBlock, nullptr);
  MemoryLoad load(bytes);
  ASSERT_EQ(copy->Load(&load), IO_OK);
  EXPECT_EQ(copy->GetInt(kCount), 3);
  EXPECT_EQ(copy->GetFloat(kSize), 1.0e7f);
  EXPECT_EQ(copy->GetFloat(kSlopes, 0, 199), 12.5f);
  EXPECT_EQ(copy->GetFloat(kSlopes, 0, 198), 45.0f);
  EXPECT_EQ(copy->GetInt(kIDs, 0, 0), -4);
  EXPECT_EQ(copy->GetColor(kTint), Color(0.1f, 0.2f, 0.3f));
  EXPECT_EQ(copy->GetInt(kOn), FALSE);
  EXPECT_EQ(copy->GetPoint3(kOffset), Point3(-1, 0.5f, 9));
  EXPECT_EQ(copy->Count(kMaps), 4);
  // Saving the copy must give the same bytes, which also covers the values not read back one by
  // one.
  EXPECT_EQ(SavedBytes(copy), bytes);
  copy->DeleteMe();
}

TEST_F(ParamBlockTest, ADamagedChunkIsAnErrorAndNeverReadsPastTheData) {
  std::vector<BYTE> bytes = SavedBytes(pb);
  // Where one parameter's chunk ends and the next begins, a cut leaves a shorter valid stream.
  std::vector<size_t> boundaries;
  // Walks the chunks: a header is 2 bytes followed by an 8-byte length that does not count the
  // header itself. A length of 20 at offset 0 puts the next chunk at 30. The loop condition keeps
  // the read of a header inside the data.
  for (size_t at = 0; at + 10 <= bytes.size();) {
    std::uint64_t length = 0;
    // Copied byte by byte because the length sits at an offset that need not be aligned for a
    // 64-bit read.
    std::memcpy(&length, &bytes[at + 2], sizeof length);
    at += 10 + length;
    boundaries.push_back(at);
  }
  // Every other cut of the stream, and a table count far beyond what its chunk holds.
  for (size_t n = 1; n < bytes.size(); ++n) {
    if (std::find(boundaries.begin(), boundaries.end(), n) != boundaries.end()) continue;
    // A new block for each cut, so that what one failed load leaves behind cannot affect the next.
    IParamBlock2* copy = CreateParameterBlock2(&testBlock, nullptr);
    MemoryLoad load(bytes.data(), n);
    EXPECT_EQ(copy->Load(&load), IO_ERROR) << n;
    copy->DeleteMe();
  }
  std::vector<BYTE> huge = bytes;
  // The first chunk is "Count" (10-byte header, i16 ID, i32 type): its count follows.
  const std::int32_t count = 0x7FFFFFFF;
  // This is byte 16 of the stream: 10 of header, 2 of ID and 4 of type.
  std::memcpy(&huge[10 + 2 + 4], &count, sizeof count);
  IParamBlock2* copy = CreateParameterBlock2(&testBlock, nullptr);
  MemoryLoad load(huge);
  EXPECT_EQ(copy->Load(&load), IO_ERROR);
  // The failed load left the parameter at its default.
  EXPECT_EQ(copy->GetInt(kCount), 10);
  copy->DeleteMe();
}

TEST_F(ParamBlockTest, CloneCopiesValuesAndSharesNodes) {
  INode* node = GetCOREInterface()->CreateObjectNode(nullptr);
  pb->SetValue(kNodes, 0, node, 3);
  pb->SetValue(kSlopes, 0, 30.0f, 5);
  CountedMap* map = new CountedMap(&live);
  pb->SetValue(kOwnedMap, 0, static_cast<Texmap*>(map));

  RemapDir remap;
  IParamBlock2* copy = static_cast<IParamBlock2*>(remap.CloneRef(pb));
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(copy, pb);
  EXPECT_EQ(copy->GetDesc(), &testBlock);
  // Both blocks point to the same node, whereas the map below is copied along with the block that
  // owns it.
  EXPECT_EQ(copy->GetINode(kNodes, 0, 3), node);
  EXPECT_EQ(copy->GetFloat(kSlopes, 0, 5), 30.0f);
  EXPECT_NE(copy->GetTexmap(kOwnedMap), nullptr);
  EXPECT_NE(copy->GetTexmap(kOwnedMap), map);
  // The original map and its copy.
  EXPECT_EQ(live, 2);

  copy->SetValue(kSlopes, 0, 60.0f, 5);
  // The tables are separate, so a write to the copy does not reach the original.
  EXPECT_EQ(pb->GetFloat(kSlopes, 0, 5), 30.0f);
  copy->DeleteMe();
  // Deleting the copy frees its own map and, in the next check, takes it off the node's
  // dependents; the original keeps both.
  EXPECT_EQ(live, 1);
  EXPECT_EQ(node->Dependents().size(), 1u);
}

TEST(ParamBlockDescTest, KeepsTheTableAsWritten) {
  // Nothing in this file attaches testBlock by a separate call; naming ownerDesc as its owner was
  // enough.
  EXPECT_EQ(ownerDesc.GetParamBlockDescByID(3), &testBlock);
  EXPECT_EQ(testBlock.OwnerDesc(), &ownerDesc);
  // The three flags from the table, combined.
  EXPECT_EQ(testBlock.Flags(), 0x26u);
  EXPECT_STREQ(testBlock.InternalName(), "parameters");
  ASSERT_EQ(testBlock.Count(), 10);
  // Looked up by position in the table, while GetParamDef below goes by ID.
  EXPECT_EQ(testBlock.GetParamDefByIndex(2).id, kSlopes);
  const ParamDef* size = testBlock.GetParamDef(kSize);
  ASSERT_NE(size, nullptr);
  EXPECT_EQ(size->localName, 3000);
  EXPECT_EQ(size->flags, P_ANIMATABLE);
  EXPECT_TRUE(size->range.present);
  // Compared as a float, the type in which the table gives the limit.
  EXPECT_EQ(static_cast<float>(size->range.low.number), 0.0001f);
  EXPECT_EQ(size->ui.mapID, 3);
  EXPECT_EQ(size->ui.type, TYPE_SPINNER);
  EXPECT_EQ(size->ui.editType, EDITTYPE_UNIVERSE);
  EXPECT_EQ(size->ui.controlIDs, (std::vector<int>{1090, 1091}));
  EXPECT_EQ(size->ui.scale, 0.01f);
  // "Nodes" is declared without a control, which is recorded as absent.
  EXPECT_FALSE(testBlock.GetParamDef(kNodes)->ui.present);
  EXPECT_EQ(testBlock.GetParamDef(kNodes)->type, 0x811);
  EXPECT_EQ(testBlock.GetRolloutByMap(3)->dialogID, 125);
  // Rollouts are found by map ID, not by position: 3 is the second entry, and 1 names none.
  EXPECT_EQ(testBlock.GetRolloutByMap(1), nullptr);
}

TEST(ParamBlockDescTest, ARepeatedParameterIDStopsTheHost) {
  // The construction runs in a child process, which has to die with the given text on its error
  // output; the test program itself goes on. A repeated ID must stop the host at once, since a
  // lookup by ID could then mean either parameter.
  EXPECT_DEATH(ParamBlockDesc2({.id = 0,
                                .internalName = "twice",
                                .params = {{.id = 1, .internalName = "a", .type = TYPE_INT},
                                           {.id = 1, .internalName = "b", .type = TYPE_INT}}}),
               "parameter ID 1 is declared twice");
}

}  // namespace
