/*
 * Checks how a terrain object answers its host: identity, references, bounding boxes, conversion,
 * cloning, rendering, node search, editing and creation. The scene fixture supplies an object with
 * a parameter block, and tests that need a surface write a small mesh straight into the object
 * instead of generating one. Two copies of the icon size run through the tests: the one in the
 * block, and dummySize in the object, which ObjectValidity refreshes from the block. Bounding
 * boxes follow the object's copy, so tests that change the parameter call ObjectValidity before
 * they measure. Table-driven suites cover conversion by class and the search for a selected node.
 */
#include "terrain/land_object.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/chunkio.h"
#include "host/classdesc.h"
#include "host/interface.h"
#include "host/node.h"
#include "host/object.h"
#include "host/paramblock.h"
#include "host/viewport.h"
#include "panels/insert_list_dlg_proc.h"
#include "panels/land_object_create_callback.h"
#include "panels/platform_list_dlg_proc.h"
#include "panels/spline_list_dlg_proc.h"
#include "panels/spline_object_dlg_proc.h"
#include "panels/uvw_map_list_dlg_proc.h"
#include "terrain/land_object_desc.h"
#include "terrain/land_object_fixture.h"
#include "terrain/land_params.h"

namespace {

// One triangle, so that an object has a surface without generating one.
void GiveTriangle(Mesh& mesh) {
  // The three heights differ and the triangle reaches 300 along X and Y, beyond the default icon
  // half-side of 100. The box tests depend on this: a maximum of 300 can come only from the mesh,
  // and a minimum of -100 only from the icon.
  mesh.setNumVerts(3);
  mesh.setVert(0, 0.0f, 0.0f, 1.0f);
  mesh.setVert(1, 300.0f, 0.0f, 2.0f);
  mesh.setVert(2, 0.0f, 300.0f, 3.0f);
  mesh.setNumFaces(1);
  mesh.faces[0].setVerts(0, 1, 2);
}

using LandObjectTest = LandObjectScene;

TEST_F(LandObjectTest, NamesAndClassIdentity) {
  LandObject* object = AddTerrain();
  TSTR name;
  object->GetClassName(name);
  EXPECT_STREQ(name.data(), "Ridgeweave");
  EXPECT_STREQ(object->GetObjectName(), "Ridgeweave");
  // The index plays no part in the name, so a number with no sub-animation behind it still gets
  // the class name.
  EXPECT_STREQ(object->SubAnimName(7).data(), "Ridgeweave");
  TSTR nodeName;
  object->InitNodeName(nodeName);
  EXPECT_STREQ(nodeName.data(), "Ridgeweave_");
  EXPECT_EQ(object->ClassID(), Class_ID(0x14EC440D, 0x700C139B));
  EXPECT_EQ(object->SuperClassID(), GEOMOBJECT_CLASS_ID);
  EXPECT_EQ(object->IsMappable(), 1);
  EXPECT_EQ(object->NumMapChannels(), 100);
  EXPECT_EQ(object->NumMapsUsed(), 1);
  EXPECT_EQ(object->PreferredCollapseType(), triObjectClassID);
  EXPECT_EQ(object->GetSubObjType(0), nullptr);
  // Evaluation hands back the object itself, with no derived copy in between.
  EXPECT_EQ(object->Eval(0).obj, object);
}

TEST_F(LandObjectTest, TheBlockIsTheOnlyReferenceWhateverTheIndex) {
  LandObject* object = AddTerrain();
  IParamBlock2* block = object->pblock;
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block->GetDesc(), &GetLandParamBlockDesc());
  EXPECT_EQ(object->NumRefs(), 1);
  EXPECT_EQ(object->NumSubs(), 1);
  EXPECT_EQ(object->NumParamBlocks(), 1);
  // Index 0 is the real one, while 1 and 5 lie beyond the single reference that NumRefs reports.
  // All three accessors must give the block for each of them.
  for (int i : {0, 1, 5}) {
    EXPECT_EQ(object->GetReference(i), block);
    EXPECT_EQ(object->SubAnim(i), block);
    EXPECT_EQ(object->GetParamBlock(i), block);
  }
  // Lookup by ID does compare, unlike lookup by index: the block's ID is 0, so asking for 1 finds
  // nothing.
  EXPECT_EQ(object->GetParamBlockByID(0), block);
  EXPECT_EQ(object->GetParamBlockByID(1), nullptr);
}

TEST_F(LandObjectTest, WithoutASurfaceOnlyTheIconCounts) {
  INode* node = nullptr;
  LandObject* object = AddTerrain(&node);
  Matrix3 tm = TransMatrix(Point3(10.0f, 20.0f, 5.0f));
  node->SetNodeTM(0, tm);
  object->ObjectValidity(0);

  Box3 world;
  object->GetWorldBoundBox(0, node, nullptr, world);
  // The icon is a flat square of half-side 100 moved by the node: 10 - 100 = -90 and 20 - 100 =
  // -80, with both corners at the node's height of 5.
  EXPECT_EQ(world.pmin, Point3(-90.0f, -80.0f, 5.0f));
  EXPECT_EQ(world.pmax, Point3(110.0f, 120.0f, 5.0f));
  Box3 local;
  object->GetLocalBoundBox(0, node, nullptr, local);
  EXPECT_EQ(local, Box3(Point3(-100.0f, -100.0f, 0.0f), Point3(100.0f, 100.0f, 0.0f)));
  Box3 deform;
  // A shift of 1000 along X would show up at once in the result, so equality with the local box
  // proves that the matrix is not applied.
  Matrix3 ignored = TransMatrix(Point3(1000.0f, 0.0f, 0.0f));
  object->GetDeformBBox(0, deform, &ignored, TRUE);
  EXPECT_EQ(deform, local);

  // Starting at -1 tells a count that was written as zero from one that was never written.
  int faces = -1, verts = -1;
  EXPECT_TRUE(object->PolygonCount(0, faces, verts));
  EXPECT_EQ(faces, 0);
  EXPECT_EQ(verts, 0);
  EXPECT_EQ(object->HeightAt(Point3(0.0f, 0.0f, 0.0f)), 0.0f);
}

TEST_F(LandObjectTest, BoxesAddTheMeshCornersThroughTheNode) {
  INode* node = nullptr;
  LandObject* object = AddTerrain(&node);
  GiveTriangle(object->mesh);
  Matrix3 tm = TransMatrix(Point3(0.0f, 0.0f, 10.0f));
  node->SetNodeTM(0, tm);

  Box3 world;
  object->GetWorldBoundBox(0, node, nullptr, world, nullptr);
  // Each side comes from whichever part reaches further. The lower corner is the icon's, since the
  // lowest vertex would give z = 1 + 10 = 11 and not 10; the upper corner is the mesh's, with z =
  // 3 + 10 = 13.
  EXPECT_EQ(world.pmin, Point3(-100.0f, -100.0f, 10.0f));
  EXPECT_EQ(world.pmax, Point3(300.0f, 300.0f, 13.0f));
  Box3 local;
  object->GetLocalBoundBox(0, node, nullptr, local);
  EXPECT_EQ(local, Box3(Point3(-100.0f, -100.0f, 0.0f), Point3(300.0f, 300.0f, 3.0f)));
}

TEST_F(LandObjectTest, TheWorldBoxHoldsTheMeshBoxCornersUnderATurnedNode) {
  // A diamond whose box's corners lie off the mesh: turned by 45 degrees, the corners reach
  // 200 sqrt 2 from the axis, the vertices (and the icon square of half-side 100) only
  // 100 sqrt 2.
  INode* node = nullptr;
  LandObject* object = AddTerrain(&node);
  Mesh& m = object->mesh;
  m.setNumVerts(5);
  m.setVert(0, 200.0f, 0.0f, 0.0f);
  m.setVert(1, 0.0f, 200.0f, 0.0f);
  m.setVert(2, -200.0f, 0.0f, 0.0f);
  m.setVert(3, 0.0f, -200.0f, 0.0f);
  // The raised middle vertex gives the box a height of 6, which becomes the range 30 to 36 once
  // the node lifts it.
  m.setVert(4, 0.0f, 0.0f, 6.0f);
  m.setNumFaces(4);
  // Each face joins one rim vertex, the next one and the middle vertex 4. The remainder closes the
  // ring: for i = 3 the next vertex is 0.
  for (int i = 0; i < 4; ++i) m.faces[size_t(i)].setVerts(i, (i + 1) % 4, 4);
  // The turn is applied before the move, so the object spins about its own origin and the expected
  // box stays centred on (10, 20).
  Matrix3 tm = RotateZMatrix(0.78539816f) * TransMatrix(Point3(10.0f, 20.0f, 30.0f));
  node->SetNodeTM(0, tm);

  Box3 world;
  object->GetWorldBoundBox(0, node, nullptr, world);
  // About 282.84, so X should run from roughly -272.84 to 292.84. A box built from the turned
  // vertices alone would reach only 141.42 from the centre and fail here.
  const float reach = 200.0f * 1.41421356f;
  EXPECT_NEAR(world.pmin.x, 10.0f - reach, 1e-3f);
  EXPECT_NEAR(world.pmax.x, 10.0f + reach, 1e-3f);
  EXPECT_NEAR(world.pmin.y, 20.0f - reach, 1e-3f);
  EXPECT_NEAR(world.pmax.y, 20.0f + reach, 1e-3f);
  EXPECT_NEAR(world.pmin.z, 30.0f, 1e-4f);
  EXPECT_NEAR(world.pmax.z, 36.0f, 1e-4f);
}

TEST_F(LandObjectTest, IconSquareStaysInTheBoxesBelowTheDrawnSize) {
  LandObject* object = AddTerrain();
  object->pblock->SetValue(land_dummy_size, 0, 0.05f);
  // Without this call the object would still measure with its starting size of 100.
  object->ObjectValidity(0);
  Box3 local;
  object->GetLocalBoundBox(0, nullptr, nullptr, local);
  // The size goes into the box exactly as given, neither raised to a minimum nor dropped for being
  // tiny.
  EXPECT_EQ(local, Box3(Point3(-0.05f, -0.05f, 0.0f), Point3(0.05f, 0.05f, 0.0f)));
}

// One target class and what asking for it must yield. The name becomes the suffix of the test's
// name, so it has to be unique and made of characters that are valid there.
struct ConversionCase {
  const char* name;
  Class_ID id;
  bool offered;
  bool triangles;  // a TriObject (else a PolyObject)
};

class LandObjectConversion : public LandObjectScene,
                             public ::testing::WithParamInterface<ConversionCase> {};

TEST_P(LandObjectConversion, GivesACopyOfTheStoredMeshOrNothing) {
  const ConversionCase& c = GetParam();
  // Whether a class is offered must not depend on there being a surface: an empty object converts
  // too, into a result with no faces.
  for (bool withSurface : {false, true}) {
    LandObject* object = AddTerrain();
    if (withSurface) GiveTriangle(object->mesh);
    EXPECT_EQ(object->CanConvertToType(c.id), c.offered ? TRUE : FALSE);
    Object* result = object->ConvertToType(0, c.id);
    if (!c.offered) {
      EXPECT_EQ(result, nullptr);
      continue;
    }
    ASSERT_NE(result, nullptr);
    // The result must be a separate object, because it is deleted at the end of the pass while the
    // terrain stays in the scene.
    EXPECT_NE(result, object);
    const int faces = withSurface ? 1 : 0;
    if (c.triangles) {
      auto* tri = dynamic_cast<TriObject*>(result);
      ASSERT_NE(tri, nullptr);
      EXPECT_TRUE(tri->GetMesh() == object->mesh);
      EXPECT_EQ(tri->GetMesh().getNumFaces(), faces);
    } else {
      auto* poly = dynamic_cast<PolyObject*>(result);
      ASSERT_NE(poly, nullptr);
      EXPECT_EQ(poly->GetMesh().numf(), faces);
      // A single triangle gives three vertices and three edges in the polygon mesh, and an empty
      // surface gives none of either.
      EXPECT_EQ(poly->GetMesh().numv(), withSurface ? 3 : 0);
      EXPECT_EQ(poly->GetMesh().nume(), withSurface ? 3 : 0);
    }
    result->DeleteThis();
  }
}

// The last row asks for the terrain's own class and expects a refusal, so a caller cannot use
// conversion to get the same object back.
INSTANTIATE_TEST_SUITE_P(
    ClassIds, LandObjectConversion,
    ::testing::Values(ConversionCase{"Tri", triObjectClassID, true, true},
                      ConversionCase{"Map", mapObjectClassID, true, true},
                      ConversionCase{"Poly", polyObjectClassID, true, false},
                      ConversionCase{"Spline", splineShapeClassID, false, false},
                      ConversionCase{"Own", Class_ID(0x14EC440D, 0x700C139B), false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LandObjectTest, ValidityCopiesTheDummySize) {
  LandObject* object = AddTerrain();
  EXPECT_EQ(object->dummySize, 100.0f);
  object->pblock->SetValue(land_dummy_size, 0, 7.5f);
  EXPECT_EQ(object->dummySize, 100.0f);  // only a validity request copies it
  EXPECT_EQ(object->ObjectValidity(0), FOREVER);
  EXPECT_EQ(object->dummySize, 7.5f);
}

TEST_F(LandObjectTest, WithoutABlockTheObjectStillAnswers) {
  INode* node = nullptr;
  LandObject* object = AddTerrain(&node);
  object->pblock->SetValue(land_dummy_size, 0, 7.5f);
  // Copies 7.5 into the object while the block is still there. The checks that follow would
  // otherwise see the default of 100.
  object->ObjectValidity(0);
  ASSERT_EQ(object->ReplaceReference(0, nullptr), REF_SUCCEED);
  ASSERT_EQ(object->pblock, nullptr);

  // With no block to read, the call leaves dummySize alone instead of resetting it, and still
  // reports an unlimited interval.
  EXPECT_EQ(object->ObjectValidity(0), FOREVER);
  EXPECT_EQ(object->dummySize, 7.5f);
  EXPECT_EQ(object->GetParamBlockByID(0), nullptr);
  Box3 local;
  object->GetLocalBoundBox(0, nullptr, nullptr, local);
  EXPECT_EQ(local.pmax, Point3(7.5f, 7.5f, 0.0f));

  // Drawing, picking and saving need no block: the icon is drawn and hit at its kept size.
  GiveTriangle(object->mesh);
  ViewExp vpt{400, 400};
  vpt.SetView(1.0, 200.0, 200.0);
  GwRecorder recorder;
  vpt.getGW()->SetRecorder(&recorder);
  EXPECT_EQ(object->Display(0, node, &vpt, 0), 0);
  ASSERT_EQ(recorder.Count(GwCall::kMeshRender), 1);
  const auto batches = recorder.Of(GwCall::kSegments);
  ASSERT_GE(batches.size(), 1u);
  EXPECT_EQ(batches[0]->segments.size(), 224u);  // the icon, before the mesh
  // This point sits at the kept half-side of 7.5, so the hit below fails if picking falls back to
  // another icon size.
  IPoint2 corner = vpt.MapWorldToPixel(Point3(7.5f, 0.0f, 0.0f));
  EXPECT_EQ(object->HitTest(0, node, HITTYPE_POINT, FALSE, 0, &corner, &vpt), 1);
  EXPECT_EQ(vpt.HitLog().size(), 1u);  // through the icon
  MemorySave save;
  EXPECT_EQ(object->Save(&save), IO_OK);
  EXPECT_GT(save.Bytes().size(), size_t(CHUNK_HEADER_SIZE));

  // A made-up non-null pointer, there only to be overwritten. If BeginEditParams skipped the
  // assignment when it has no block, the stale value would remain and the next check would catch
  // it.
  GetSplineListDlgProc()->pblock = reinterpret_cast<IParamBlock2*>(0x1);
  object->BeginEditParams(GetIObjParam(), 0, nullptr);
  EXPECT_EQ(GetSplineListDlgProc()->pblock, nullptr);
  EXPECT_EQ(GetPlatformListDlgProc()->pblock, nullptr);
  EXPECT_EQ(GetInsertListDlgProc()->pblock, nullptr);
  object->EndEditParams(GetIObjParam(), 0, nullptr);

  // Generation without parameters must leave at once: the triangle stays as it was, and no
  // progress display is opened.
  object->GenerateSurface();
  EXPECT_EQ(object->mesh.getNumVerts(), 3);  // as it was
  EXPECT_TRUE(Host()->ProgressRecords().empty());
}

TEST_F(LandObjectTest, CloneHasItsOwnBlockAndNoSurface) {
  LandObject* object = AddTerrain();
  // The ring's node goes into slot 4 of the spline table, which is where the clone's block is
  // expected to hold it.
  INode* spline = AddRing(object, 4, Point2(0, 0), 10.0f, 1.0f);
  object->pblock->SetValue(land_dummy_size, 0, 3.0f);
  object->ObjectValidity(0);
  GiveTriangle(object->mesh);
  // Heights come from this lookup and not from the mesh directly, so a mesh written by hand needs
  // the lookup built before HeightAt can answer.
  object->heightLookup.Build(object->mesh);
  // Guards the later check on the clone: its zero means something only if the original gives
  // another value at the same point.
  ASSERT_NE(object->HeightAt(Point3(10.0f, 10.0f, 0.0f)), 0.0f);

  RemapDir remap;
  auto* clone = static_cast<LandObject*>(object->Clone(remap));
  ASSERT_NE(clone, nullptr);
  ASSERT_NE(clone->pblock, nullptr);
  EXPECT_NE(clone->pblock, object->pblock);
  EXPECT_EQ(clone->pblock->GetINode(land_spline_node, 0, 4), spline);
  EXPECT_EQ(clone->pblock->GetFloat(land_dummy_size), 3.0f);
  EXPECT_EQ(clone->mesh.getNumVerts(), 0);
  EXPECT_EQ(clone->HeightAt(Point3(10.0f, 10.0f, 0.0f)), 0.0f);
  // The clone's block already says 3, but its own copy keeps the starting value until
  // ObjectValidity is called on the clone.
  EXPECT_EQ(clone->dummySize, 100.0f);

  // Writing 9 to one block and still reading 3 from the other shows that the two share no values.
  clone->pblock->SetValue(land_dummy_size, 0, 9.0f);
  EXPECT_EQ(object->pblock->GetFloat(land_dummy_size), 3.0f);
  clone->DeleteMe();
}

TEST_F(LandObjectTest, RendersItsStoredMeshWithoutHandingItOver) {
  INode* node = nullptr;
  LandObject* object = AddTerrain(&node);
  GiveTriangle(object->mesh);
  // The host has no view type of its own; the object never looks at it.
  alignas(16) unsigned char viewStorage[64] = {};
  View& view = *reinterpret_cast<View*>(viewStorage);
  // Preset to the opposite of the expected answer, so that FALSE proves the object wrote it. The
  // caller gets a pointer to the object's own mesh and must not free it.
  BOOL needDelete = TRUE;
  EXPECT_EQ(object->GetRenderMesh(0, node, view, needDelete), &object->mesh);
  EXPECT_EQ(needDelete, FALSE);
}

TEST_F(LandObjectTest, ReferenceMessagesRebuildNothing) {
  LandObject* object = AddTerrain();
  GiveTriangle(object->mesh);
  // A full copy taken before both triggers, the parameter write and the explicit change message,
  // so the comparison covers either of them causing a rebuild.
  const Mesh before = object->mesh;
  object->pblock->SetValue(land_interations, 0, 2);
  PartID part = PART_ALL;
  EXPECT_EQ(object->NotifyRefChanged(FOREVER, object->pblock, part, REFMSG_CHANGE), REF_SUCCEED);
  EXPECT_TRUE(object->mesh == before);
}

// A tree of nodes named by letters; the terrain object sits in some of them.
struct FindNodeCase {
  const char* name;
  std::string holders;   // nodes whose object is the terrain
  std::string selected;  // nodes that are selected
  char expected;         // 0 for none
};

class LandObjectFindNode : public LandObjectScene,
                           public ::testing::WithParamInterface<FindNodeCase> {};

TEST_P(LandObjectFindNode, FindsTheFirstSelectedHolderInPreOrder) {
  // root -> a (-> b (-> c), d), e
  const FindNodeCase& c = GetParam();
  // A single object is shared by every holder node, as with instances in a scene. That is why
  // selection has to decide which node is meant.
  auto* terrain = new LandObject();
  std::vector<INode*> nodes;
  for (char letter = 'a'; letter <= 'e'; ++letter) {
    const bool holds = c.holders.find(letter) != std::string::npos;
    // Nodes that are not holders get an object of another class, so a selected node with the wrong
    // object is tested as well.
    INode* node = Host()->CreateObjectNode(holds ? nullptr : new TriObject());
    if (holds) node->SetObjectRef(terrain);
    node->SetSelected(c.selected.find(letter) != std::string::npos);
    nodes.push_back(node);
  }
  // The order of attaching fixes the order of siblings: b goes in before d, so c, below b, is
  // reached before d. Node e is not attached to another node.
  nodes[0]->AttachChild(nodes[1]);
  nodes[1]->AttachChild(nodes[2]);
  nodes[0]->AttachChild(nodes[3]);
  INode* found = LandObject::FindNodeOf(Host()->GetRootNode(), terrain);
  INode* expected = c.expected == 0 ? nullptr : nodes[size_t(c.expected - 'a')];
  EXPECT_EQ(found, expected);
  // With no holder, no node refers to the object, so the test has to delete it itself.
  if (c.holders.empty()) terrain->DeleteThis();
}

// SelectedSecondHolder shows that both conditions must hold on one node: c holds the terrain but
// is not selected, so the search passes it and returns e. HolderNotSelected has every node but the
// holder selected and finds none.
INSTANTIATE_TEST_SUITE_P(Trees, LandObjectFindNode,
                         ::testing::Values(FindNodeCase{"NoHolder", "", "abcde", 0},
                                           FindNodeCase{"HolderNotSelected", "c", "abde", 0},
                                           FindNodeCase{"DeepChild", "c", "c", 'c'},
                                           FindNodeCase{"SubtreeBeforeSibling", "cd", "cd", 'c'},
                                           FindNodeCase{"ParentBeforeChild", "bc", "bc", 'b'},
                                           FindNodeCase{"SelectedSecondHolder", "ce", "e", 'e'},
                                           FindNodeCase{"SelectedOtherObject", "d", "abd", 'd'}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LandObjectTest, FindNodeOfNoNodeIsNone) {
  LandObject* object = AddTerrain();
  EXPECT_EQ(LandObject::FindNodeOf(nullptr, object), nullptr);
}

// Counts how often the mode ends.
class CountingPickMode : public PickModeCallback {
 public:
  BOOL HitTest(IObjParam*, HWND, ViewExp*, IPoint2, int) override { return FALSE; }
  BOOL Pick(IObjParam*, ViewExp*) override { return FALSE; }
  void ExitMode(IObjParam*) override { ++exits; }
  int exits = 0;
};

TEST_F(LandObjectTest, EditingHandsTheRolloutsTheirThingsAndEndsPicking) {
  LandObject* object = AddTerrain();
  ClassDesc2* desc = GetLandObjectDesc();
  // The descriptor records each begin and end, so earlier records are dropped to make the count of
  // two below belong to this test.
  desc->ClearEditCalls();
  IObjParam* ip = GetIObjParam();
  EXPECT_EQ(GetLandEditInterface(), nullptr);

  object->BeginEditParams(ip, 0x4, nullptr);
  EXPECT_EQ(GetLandEditInterface(), ip);
  EXPECT_EQ(GetSplineListDlgProc()->pblock, object->pblock);
  EXPECT_EQ(GetPlatformListDlgProc()->pblock, object->pblock);
  EXPECT_EQ(GetInsertListDlgProc()->pblock, object->pblock);
  EXPECT_EQ(GetUVWMapListDlgProc()->object, object);
  // This panel is given the object and reaches the block through it, whereas the three list panels
  // hold the block pointer themselves.
  EXPECT_EQ(GetUVWMapListDlgProc()->ParamBlock(), object->pblock);
  EXPECT_EQ(GetSplineObjectDlgProc()->object, object);
  EXPECT_EQ(desc->EditedObject(), object);

  CountingPickMode mode;
  // The mode is a local variable, so EndEditParams has to make the host let go of it before the
  // test returns. One exit and a null current mode show that it did.
  ip->SetPickMode(&mode);
  object->EndEditParams(ip, 0x8, nullptr);
  EXPECT_EQ(mode.exits, 1);
  EXPECT_EQ(ip->GetCurPickMode(), nullptr);
  EXPECT_EQ(GetLandEditInterface(), nullptr);
  EXPECT_EQ(desc->EditedObject(), nullptr);

  const std::vector<EditParamsCall>& calls = desc->EditCalls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_TRUE(calls[0].begin);
  EXPECT_EQ(calls[0].obj, object);
  // The flags given to begin and end reach the descriptor unchanged, 0x4 and then 0x8.
  EXPECT_EQ(calls[0].flags, 0x4u);
  EXPECT_FALSE(calls[1].begin);
  EXPECT_EQ(calls[1].flags, 0x8u);
}

TEST_F(LandObjectTest, CreationCallbackIsHandedTheObject) {
  LandObject* object = AddTerrain();
  // Called for its side effect; the object must be set on the shared callback before the host
  // starts creating with it.
  object->GetCreateMouseCallBack();
  EXPECT_EQ(GetLandObjectCreateCallBack()->object, object);
}

TEST_F(LandObjectTest, DescriptorCreatesEqualEmptyObjectsWhetherLoadingOrNot) {
  ClassDesc2* desc = GetLandObjectDesc();
  for (BOOL loading : {FALSE, TRUE}) {
    // The dynamic cast turns an object of the wrong class into null, which the assertion below
    // reports.
    auto* object = dynamic_cast<LandObject*>(static_cast<Animatable*>(desc->Create(loading)));
    ASSERT_NE(object, nullptr);
    // The block must exist even when the object is made for loading.
    ASSERT_NE(object->pblock, nullptr);
    EXPECT_EQ(object->pblock->GetInt(land_interations), 10);
    EXPECT_EQ(object->pblock->GetFloat(land_dummy_size), 100.0f);
    EXPECT_EQ(object->mesh.getNumVerts(), 0);
    EXPECT_EQ(object->dummySize, 100.0f);
    object->DeleteMe();
  }
}

}  // namespace
