/*
 * Checks how the map keeps its references, parameter block, marker table and caches in step with
 * the ramp's markers. References 0 to 2 are the coordinates, the block and the output; after them
 * come two per marker, base map first, so the reference count moves with the ramp. Edits reach the
 * map through sub-texmap calls, the block's table or the ramp itself, and each path must leave the
 * same references behind. Changes and updates drop the viewport texture, and an update also
 * refreshes the conditions and empties the edge cache.
 */
#include <gtest/gtest.h>

#include <vector>

#include "edgegradient/gradient_edge_fixture.h"

using namespace gradient_edge_test;

namespace {

using GradientEdgeRefsTest = GradientEdgeFixture;

// Three markers give 3 + 2 * 3 = 9 references, and the table in the block has one entry for each
// of the six marker maps.
TEST_F(GradientEdgeRefsTest, NewMapHasThreeMarkersAndSixEmptyMarkerReferences) {
  EXPECT_EQ(map->ramp.markers.size(), 3u);
  EXPECT_EQ(map->NumRefs(), 9);
  EXPECT_EQ(map->NumSubTexmaps(), 6);
  EXPECT_EQ(map->pblock->Count(ge_marker_map), 6);
  EXPECT_NE(dynamic_cast<StdUVGen*>(map->GetReference(0)), nullptr);
  EXPECT_EQ(map->GetReference(1), map->pblock);
  EXPECT_NE(dynamic_cast<StdTexoutGen*>(map->GetReference(2)), nullptr);
  for (int i = 3; i < 9; ++i) EXPECT_EQ(map->GetReference(i), nullptr) << i;
}

// Sub-texmap i belongs to marker i / 2, with even i for the base map and odd i for the transparent
// one, and is reference i + 3. So index 3 is marker 1's transparent map and reference 6, and index
// 4 is marker 2's base map and reference 7.
TEST_F(GradientEdgeRefsTest, MarkerMapsAreReferencesFromThreeInMarkerOrder) {
  ConstantTexmap* transparent1 = new ConstantTexmap(Grey(0.3f));
  map->SetSubTexmap(3, transparent1);
  ConstantTexmap* base2 = GiveBaseMap(2, 0.7f);
  EXPECT_EQ(map->ramp.markers[1].transparentMap, transparent1);
  EXPECT_EQ(map->ramp.markers[2].baseMap, base2);
  EXPECT_EQ(map->GetReference(6), transparent1);
  EXPECT_EQ(map->GetReference(7), base2);
  // The block's table reads and writes the same references.
  EXPECT_EQ(map->pblock->GetTexmap(ge_marker_map, 0, 4), base2);
  ConstantTexmap* base0 = new ConstantTexmap(Grey(0.1f));
  ASSERT_TRUE(map->pblock->SetValue(ge_marker_map, 0, static_cast<Texmap*>(base0), 0));
  EXPECT_EQ(map->ramp.markers[0].baseMap, base0);
  // Writing through the table must register a real reference, not just store the pointer in the
  // marker.
  EXPECT_TRUE(Holds(base0, map));
}

TEST_F(GradientEdgeRefsTest, ReferencesPastTheMarkersAnswerNoneAndStoreNothing) {
  // This one lives on the stack, so a reference stored by mistake would be left pointing at a dead
  // object.
  ConstantTexmap sub(Grey(0.5f));
  EXPECT_EQ(map->GetReference(9), nullptr);
  EXPECT_EQ(map->GetReference(-1), nullptr);
  map->SetReference(9, &sub);
  map->SetReference(-1, &sub);
  EXPECT_EQ(map->GetReference(9), nullptr);
  EXPECT_EQ(map->NumRefs(), 9);
  EXPECT_EQ(map->RemapRefOnLoad(7), 7);
}

// Sub-texmap i maps to reference i + 3, so without a range check -3 would overwrite the
// coordinates and -1 the output. 6 and 7 lie just past the last marker map.
TEST_F(GradientEdgeRefsTest, SubTexmapIndicesOutsideTheMarkersAreIgnored) {
  RefTargetHandle coords = map->GetReference(0);
  RefTargetHandle output = map->GetReference(2);
  ConstantTexmap* sub = new ConstantTexmap(Grey(0.5f));
  map->SetSubTexmap(0, sub);  // held, so nothing leaks whatever happens below
  for (int i : {-3, -1, 6, 7}) {
    SCOPED_TRACE(i);
    EXPECT_EQ(map->GetSubTexmap(i), nullptr);
    map->SetSubTexmap(i, sub);
    EXPECT_EQ(map->GetReference(0), coords);
    EXPECT_EQ(map->GetReference(2), output);
    // Starts at 4 because reference 3 holds sub from the valid call above.
    for (int r = 4; r < 9; ++r) EXPECT_EQ(map->GetReference(r), nullptr);
  }
}

// The table can end up with a count that no longer matches the markers. Setting a map brings it
// back to two per marker before the reference is made, so the repair happens even when the
// reference is refused.
TEST_F(GradientEdgeRefsTest, SetSubTexmapRepairsTheTableCountFirst) {
  map->pblock->SetCount(ge_marker_map, 1);
  map->SetSubTexmap(5, new ConstantTexmap(Grey(0.5f)));
  EXPECT_EQ(map->pblock->Count(ge_marker_map), 6);
  EXPECT_EQ(map->ivalid, NEVER);
  // Also when the reference itself is refused (a map cannot hold itself).
  map->pblock->SetCount(ge_marker_map, 1);
  map->SetSubTexmap(1, map);
  EXPECT_EQ(map->pblock->Count(ge_marker_map), 6);
  EXPECT_EQ(map->GetSubTexmap(1), nullptr);
}

// Sub-animations and references are numbered separately, and SubNumToRefNum must lead from one to
// the other. Five markers give 3 + 2 * 5 = 13 entries, which shows that the numbering follows the
// ramp and is not fixed at three markers.
TEST_F(GradientEdgeRefsTest, SubAnimationsAgreeWithReferences) {
  for (int n : {3, 5}) {
    SCOPED_TRACE(n);
    if (n == 5) {
      map->ramp.InsertMarker(0.25f, Grey(0.25f));
      map->ramp.InsertMarker(0.75f, Grey(0.75f));
    }
    GiveBaseMap(n - 1, 0.9f);
    ASSERT_EQ(map->NumSubs(), 3 + 2 * n);
    for (int i = 0; i < map->NumSubs(); ++i) {
      EXPECT_EQ(map->SubAnim(i), map->GetReference(map->SubNumToRefNum(i))) << i;
    }
  }
}

TEST_F(GradientEdgeRefsTest, NamesComeFromTheStringTable) {
  EXPECT_EQ(map->SubAnimName(0), "Coordinates");
  EXPECT_EQ(map->SubAnimName(1), "Parameters");
  EXPECT_EQ(map->SubAnimName(2), "Output");
  EXPECT_EQ(map->SubAnimName(3), "Marker color");
  EXPECT_EQ(map->GetSubTexmapSlotName(0), "Marker color");
  EXPECT_EQ(map->GetSubTexmapSlotName(1), "");
  TSTR name;
  map->GetClassName(name);
  EXPECT_EQ(name, "RidgeweaveBorder");
}

// The index is ignored because there is one block, so 4 finds it too. The lookup by ID does
// compare, and answers null for an ID that is not the block's.
TEST_F(GradientEdgeRefsTest, ParamBlockIsFoundByIndexAndByItsID) {
  EXPECT_EQ(map->NumParamBlocks(), 1);
  EXPECT_EQ(map->GetParamBlock(0), map->pblock);
  EXPECT_EQ(map->GetParamBlock(4), map->pblock);
  EXPECT_EQ(map->GetParamBlockByID(0), map->pblock);
  EXPECT_EQ(map->GetParamBlockByID(1), nullptr);
}

// ---- Forwards ---------------------------------------------------------------------------------

using GradientEdgeForwardTest = GradientEdgeFixture;

TEST_F(GradientEdgeForwardTest, ForwardsReachTheCoordinatesAndTheOutput) {
  StdUVGen* uv = static_cast<StdUVGen*>(map->uvGen);
  uv->SetMapChannel(3);
  EXPECT_EQ(map->GetTheUVGen(), uv);
  EXPECT_EQ(map->GetMapChannel(), 3);
  EXPECT_EQ(map->LocalRequirements(0), MTLREQ_UV);
  EXPECT_EQ(map->GetTextureTiling(), U_WRAP | V_WRAP);
  BitArray mapreq, bumpreq;
  map->LocalMappingsRequired(0, mapreq, bumpreq);
  // The bit number is the map channel, set to 3 above.
  EXPECT_TRUE(mapreq[3]);
  map->InitSlotType(2);
  EXPECT_EQ(uv->GetSlotType(), 2);
  map->SetOutputLevel(0, 0.5f);
  EXPECT_EQ(static_cast<StdTexoutGen*>(map->texout)->GetOutputLevel(), 0.5f);
  ShadeContext sc;
  EXPECT_TRUE(map->IsLocalOutputMeaningful(sc));
}

// Coordinates and output can both be null, so each forward has to check before calling. Queries
// answer a neutral value, and output arguments such as tm and mapreq keep what they held. Update,
// Save and Clone must also get through, and the clone must not create the missing parts.
TEST_F(GradientEdgeForwardTest, WithoutCoordinatesOrOutputEveryForwardAnswersItsDefault) {
  map->DeleteReference(0);
  map->DeleteReference(2);
  ASSERT_EQ(map->uvGen, nullptr);
  ASSERT_EQ(map->texout, nullptr);
  EXPECT_EQ(map->LocalRequirements(0), 0u);
  BitArray mapreq(4), bumpreq(4);
  map->LocalMappingsRequired(0, mapreq, bumpreq);
  EXPECT_TRUE(mapreq.IsEmpty());
  Matrix3 tm(Point3(2, 0, 0), Point3(0, 2, 0), Point3(0, 0, 2), Point3(1, 1, 1));
  map->GetUVTransform(tm);
  EXPECT_EQ(tm.GetRow(0), Point3(2, 0, 0));
  EXPECT_EQ(map->GetTextureTiling(), 0);
  EXPECT_EQ(map->GetUVWSource(), 0);
  EXPECT_EQ(map->GetMapChannel(), -1);
  EXPECT_EQ(map->GetTheUVGen(), nullptr);
  map->InitSlotType(1);
  map->SetOutputLevel(0, 0.5f);

  Interval valid = FOREVER;
  map->Update(0, valid);
  MemorySave save;
  EXPECT_EQ(map->Save(&save), IO_OK);
  RemapDir remap;
  GradientEdge* copy = static_cast<GradientEdge*>(map->Clone(remap));
  EXPECT_EQ(copy->uvGen, nullptr);
  EXPECT_EQ(copy->texout, nullptr);
  copy->DeleteMe();
}

// The context is default-built, with no node or point put into it, and the map answers zero for
// all three evaluations.
TEST_F(GradientEdgeForwardTest, ShadingAnswersNothingYet) {
  ShadeContext sc;
  EXPECT_EQ(map->EvalColor(sc), AColor(0, 0, 0, 0));
  EXPECT_EQ(map->EvalMono(sc), 0.0f);
  EXPECT_EQ(map->EvalNormalPerturb(sc), Point3(0, 0, 0));
}

// ---- Update, validity, notification -----------------------------------------------------------

class CountingTexHandle : public TexHandle {
 public:
  explicit CountingTexHandle(int& deletes) : deletes_(deletes) {}
  DWORD_PTR GetHandle() override { return 1; }
  void DeleteThis() override {
    // Counted before the delete, since members may not be touched after it.
    ++deletes_;
    delete this;
  }

 private:
  int& deletes_;
};

using GradientEdgeUpdateTest = GradientEdgeFixture;

// The block holds values as the user sees them, while the conditions hold them as the edge test
// uses them. The angle turns from degrees to radians (90 becomes 1.5707964), and material IDs from
// counting at 1 to counting at 0 (1 becomes 0, 7 becomes 6). Fields not set here, such as matIdEq,
// show the block's defaults.
TEST_F(GradientEdgeUpdateTest, UpdateCopiesTheBlockIntoTheConditionsInTheirHeldForm) {
  IParamBlock2* pb = map->pblock;
  pb->SetValue(ge_distance, 0, 2.5f);
  pb->SetValue(ge_angle, 0, 90.0f);
  pb->SetValue(ge_matid1, 0, 1);
  pb->SetValue(ge_matid2, 0, 7);
  pb->SetValue(ge_open_edges, 0, 1);
  pb->SetValue(ge_smooth_eq, 0, 0);
  pb->SetValue(ge_conditions, 0, 0);
  pb->SetValue(ge_c_mult, 0, 5);
  Interval valid = FOREVER;
  map->Update(0, valid);
  const EdgeConditions& c = map->conditions;
  EXPECT_EQ(c.angle, 1.5707964f);
  EXPECT_EQ(c.distance, 2.5f);
  EXPECT_EQ(c.matId1, 0);
  EXPECT_EQ(c.matId2, 6);
  EXPECT_EQ(c.openEdges, 1);
  EXPECT_EQ(c.smooth, 0);
  EXPECT_EQ(c.smoothEq, EQUALITY_EQUALS);
  EXPECT_EQ(c.matIdEq, EQUALITY_DIFFERENCE);
  EXPECT_EQ(c.conditions, CONDITIONS_AND);
  EXPECT_EQ(c.cMult, 5);
  EXPECT_EQ(map->ivalid, FOREVER);
}

// Cached edge distances and the viewport texture depend on the parameters, so an update drops
// both. Nothing here is animated, so the caller's interval comes back as it went in.
TEST_F(GradientEdgeUpdateTest, UpdateEmptiesTheCachesAndUpdatesEverySubObject) {
  ConstantTexmap* base = GiveBaseMap(1, 0.5f);
  map->edgeCache.push_back(std::make_unique<EdgeDistanceEntry>());
  int deletes = 0;
  map->viewportTex = new CountingTexHandle(deletes);
  map->viewportValid = FOREVER;
  Interval valid(0, 100);
  map->Update(10, valid);
  EXPECT_TRUE(map->edgeCache.empty());
  EXPECT_EQ(deletes, 1);
  EXPECT_EQ(map->viewportTex, nullptr);
  EXPECT_EQ(map->viewportValid, NEVER);
  EXPECT_EQ(base->UpdateCount(), 1);
  EXPECT_EQ(static_cast<StdUVGen*>(map->uvGen)->UpdateCount(), 1);
  EXPECT_EQ(static_cast<StdTexoutGen*>(map->texout)->UpdateCount(), 1);
  EXPECT_EQ(valid, Interval(0, 100));

  map->edgeCache.push_back(std::make_unique<EdgeDistanceEntry>());
  // Asking for the validity empties the edge cache as well, so this query is not free of side
  // effects.
  EXPECT_EQ(map->Validity(10), FOREVER);
  EXPECT_TRUE(map->edgeCache.empty());
}

// The count is repaired in answer to the change message, but only when the marker table is the
// parameter that changed. The texture is freed for either parameter.
TEST_F(GradientEdgeUpdateTest, ChangeOfTheMarkerTableRepairsAStaleCountAndFreesTheTexture) {
  map->pblock->SetCount(ge_marker_map, 1);
  int deletes = 0;
  map->viewportTex = new CountingTexHandle(deletes);
  // The block reports the table as changed; its owner hears REFMSG_CHANGE.
  ASSERT_TRUE(map->pblock->SetValue(ge_marker_map, 0, static_cast<Texmap*>(nullptr), 0));
  EXPECT_EQ(map->pblock->Count(ge_marker_map), 6);
  EXPECT_EQ(deletes, 1);

  // Another parameter's change leaves the count alone but still frees the texture.
  map->pblock->SetCount(ge_marker_map, 1);
  map->viewportTex = new CountingTexHandle(deletes);
  map->pblock->SetValue(ge_distance, 0, 3.0f);
  EXPECT_EQ(map->pblock->Count(ge_marker_map), 1);
  EXPECT_EQ(deletes, 2);
}

// The request travels as a pointer inside the PartID, and the map writes the name into it in
// place. REF_STOP ends the message there. A dimension request also stops but leaves the part as it
// was, and BEGIN_EDIT simply succeeds.
TEST_F(GradientEdgeUpdateTest, ParameterNameRequestsAnswerTheSlotNameAndStop) {
  for (int index : {0, 1}) {
    GetParamName request{TSTR("unchanged"), index};
    PartID part = reinterpret_cast<PartID>(&request);
    EXPECT_EQ(map->NotifyRefChanged(FOREVER, map->pblock, part, REFMSG_GET_PARAM_NAME), REF_STOP);
    EXPECT_EQ(request.name, index == 0 ? "Marker color" : "");
  }
  PartID part = PART_ALL;
  EXPECT_EQ(map->NotifyRefChanged(FOREVER, map->pblock, part, REFMSG_GET_PARAM_DIM), REF_STOP);
  EXPECT_EQ(part, PART_ALL);
  EXPECT_EQ(map->NotifyRefChanged(FOREVER, map->pblock, part, REFMSG_BEGIN_EDIT), REF_SUCCEED);
}

// ---- The ramp's edits and the host's references ------------------------------------------------

class MapWithGreyMarkerMap : public GradientEdgeFixture {
 protected:
  void SetUp() override {
    sub = GiveBaseMap(1, 0.5f);
    // A second holder keeps the sub-map alive, so what the map let go of can be seen.
    holder.ReplaceReference(0, sub);
  }
  // The map goes first while the holder still keeps the sub-map alive; the holder then lets go of
  // the last reference. Clearing the pointer keeps the deleted map from being used.
  void TearDown() override {
    GradientEdgeFixture::TearDown();
    map = nullptr;
    holder.DeleteAllRefsFromMe();
  }

  ConstantTexmap* sub = nullptr;
  MapHolder holder;
};

// Removing a marker has to release its maps as references, not just erase the array element. Two
// markers remain, so NumRefs is 7 and the loop shows that no leftover pointer moved into their
// slots.
TEST_F(MapWithGreyMarkerMap, DeletingAMarkerReleasesItsMaps) {
  map->ramp.DeleteMarkerNear(0.5f, 0.03f);
  ASSERT_EQ(map->ramp.markers.size(), 2u);
  EXPECT_FALSE(Holds(sub, map));
  for (int i = 3; i < map->NumRefs(); ++i) EXPECT_EQ(map->GetReference(i), nullptr);
}

// Deleting the marker drops the last reference and so destroys the sub-map. A pointer still kept
// by the map would then be used after the free when the map itself is deleted.
TEST_F(MapWithGreyMarkerMap, DeletingAMarkerWhoseMapNobodyElseHoldsFreesIt) {
  holder.DeleteAllRefsFromMe();  // the map is now the only holder
  map->ramp.DeleteMarkerNear(0.5f, 0.03f);
  map->DeleteMe();  // nothing dangles (checked under AddressSanitizer)
  map = nullptr;
}

// The copy lands at 0.7, between 0.5 and 1, so it becomes marker 2 and its base map is sub-texmap
// 4. Once the source's slot is cleared and the holder has let go, the copy's own reference is all
// that keeps the sub-map alive; a bare copied pointer would dangle here.
TEST_F(MapWithGreyMarkerMap, DuplicatingAMarkerGivesTheCopyItsOwnReferences) {
  map->ramp.SetActiveMarker(1);
  ASSERT_NE(map->ramp.DuplicateActiveMarker(0.7f), nullptr);
  ASSERT_EQ(map->ramp.markers.size(), 4u);
  EXPECT_EQ(map->GetSubTexmap(2), sub);  // marker 1
  EXPECT_EQ(map->GetSubTexmap(4), sub);  // the copy, sorted in at 0.7
  map->SetSubTexmap(2, nullptr);
  holder.DeleteAllRefsFromMe();
  ASSERT_TRUE(Holds(sub, map));
  ShadeContext sc;
  EXPECT_EQ(map->GetSubTexmap(4)->EvalColor(sc), Grey(0.5f));
}

// The sub-map sits in two slots, so one release would not be enough. The reset brings back the
// default ramp, a table count to match and fresh coordinates and output, and it marks the
// parameters as needing an update.
TEST_F(MapWithGreyMarkerMap, ResetLeavesNoReferenceToTheMarkersMaps) {
  map->SetSubTexmap(5, sub);
  map->pblock->SetValue(ge_distance, 0, 9.0f);
  map->Reset();
  EXPECT_FALSE(Holds(sub, map));
  EXPECT_EQ(map->ramp.markers.size(), 3u);
  EXPECT_EQ(map->pblock->Count(ge_marker_map), 6);
  EXPECT_EQ(map->ivalid, NEVER);
  EXPECT_NE(map->uvGen, nullptr);
  EXPECT_NE(map->texout, nullptr);
}

// ---- Clone ------------------------------------------------------------------------------------

using GradientEdgeCloneTest = GradientEdgeFixture;

// The clone gets its own block, coordinates, output and sub-maps, but not the editing state: the
// source's active marker is 2, and the clone starts with marker 0 active and none dragged. Both
// validities are NEVER, so the clone has to build its texture and refresh its conditions itself.
TEST_F(GradientEdgeCloneTest, CloneCopiesMarkersAsNewWithItsOwnSubMapClones) {
  ConstantTexmap* base = GiveBaseMap(2, 0.8f);
  map->SetName("edges");
  map->ramp.markers[1].pos = 0.4f;
  map->ramp.markers[1].transparentColor = AColor(0.1f, 0.2f, 0.3f, 0.4f);
  map->ramp.SetActiveMarker(2);
  map->ramp.markers[2].flags |= MARKER_DRAGGED;
  map->ramp.markerWidth = 11;
  // Set past the block, so the clone can only get 0.5 by copying the conditions directly.
  map->conditions.angle = 0.5f;
  map->pblock->SetValue(ge_c_mult, 0, 9);

  RemapDir remap;
  GradientEdge* copy = static_cast<GradientEdge*>(map->Clone(remap));
  ASSERT_EQ(copy->ramp.markers.size(), 3u);
  for (size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(copy->ramp.markers[k].pos, map->ramp.markers[k].pos);
    EXPECT_EQ(copy->ramp.markers[k].baseColor, map->ramp.markers[k].baseColor);
    EXPECT_EQ(copy->ramp.markers[k].transparentColor, map->ramp.markers[k].transparentColor);
    EXPECT_EQ(copy->ramp.markers[k].flags, k == 0 ? MARKER_ACTIVE : 0u) << k;
  }
  EXPECT_EQ(copy->ramp.markerWidth, 11);
  EXPECT_EQ(copy->conditions.angle, 0.5f);
  EXPECT_EQ(copy->GetName(), "edges");
  EXPECT_NE(copy->pblock, map->pblock);
  EXPECT_EQ(copy->pblock->GetInt(ge_c_mult), 9);
  EXPECT_NE(copy->uvGen, map->uvGen);
  EXPECT_NE(copy->texout, map->texout);
  EXPECT_EQ(copy->viewportValid, NEVER);
  EXPECT_EQ(copy->ivalid, NEVER);

  Texmap* copied = copy->GetSubTexmap(4);
  ASSERT_NE(copied, nullptr);
  EXPECT_NE(copied, base);
  // Changing the source's sub-map afterwards must not reach the clone, which would turn 0.1 too if
  // the two shared it.
  base->SetColor(Grey(0.1f));
  EXPECT_EQ(ColorOf(copied), Grey(0.8f));
  // The mapping must be recorded, so that other objects cloned with the same RemapDir find this
  // copy and do not make a second one.
  EXPECT_EQ(remap.FindMapping(map), copy);
  copy->DeleteMe();
}

}  // namespace
