/*
 * Runs the draping modifier inside the host's scene and checks where it puts the vertices of the
 * node it sits on. A test usually picks a terrain node in the modifier's parameter block,
 * evaluates the draped node and reads the vertex back in world space: x and y must stay, and z
 * must come from the terrain's height lookup carried through the terrain node's transform. Without
 * a usable terrain the mesh must pass through unchanged. The remaining tests cover validity and
 * messages during editing, cloning, deletion of the picked node, and the fixed answers of the
 * modifier and its class descriptor. The scene is global, so it is reset around the tests that
 * touch it.
 */
#include "terrain/terrafold_modifier.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "host/interface.h"
#include "host/node.h"
#include "host/object.h"
#include "host/paramblock.h"
#include "support/scene_builder.h"
#include "terrain/land_object.h"
#include "terrain/land_object_desc.h"
#include "terrain/terrafold_modifier_desc.h"

extern "C" ClassDesc* LibClassDesc(int i);

namespace {

constexpr float kPi = 3.14159265f;

// Stands for a modifier stack's derived object: it evaluates to the terrain below it but is
// not a terrain object itself.
class StackStandIn : public Object {
 public:
  // Takes ownership of base: the destructor deletes it, so the caller must not hand over an object
  // that something else will delete.
  explicit StackStandIn(Object* base) : base_(base) {}
  ~StackStandIn() override { base_->DeleteThis(); }
  Class_ID ClassID() override { return Class_ID(0x2E, 0x51); }
  // Hands out base_ without giving it up, so the returned state is good only while this object
  // lives.
  ObjectState Eval(TimeValue) override { return ObjectState(base_); }

 private:
  Object* base_;
};

// Counts the pipeline's calls.
class CountingTerrafold : public Terrafold {
 public:
  // Counts first and then does the real work, so a test sees both the call and its normal effect.
  // Tests set calls to 0 before the stretch they measure.
  void ModifyObject(TimeValue t, ModContext& mc, ObjectState* os, INode* node) override {
    ++calls;
    Terrafold::ModifyObject(t, mc, os, node);
  }
  int calls = 0;
};

// Three or more points get one face over the first three; fewer give loose vertices with no face.
// The caller owns the result until it passes it to a node.
TriObject* MeshOf(const std::vector<Point3>& points) {
  auto* tri = new TriObject();
  Mesh& m = tri->GetMesh();
  m.setNumVerts(int(points.size()));
  for (size_t i = 0; i < points.size(); ++i) m.setVert(int(i), points[i]);
  m.setNumFaces(points.size() >= 3 ? 1 : 0);
  if (points.size() >= 3) m.faces[0].setVerts(0, 1, 2);
  return tri;
}

// A flat terrain at object height 5 over [0, 10]^2, its node moved to (100, 0, 10).
INode* AddTerrain(bool generated = true) {
  auto* land = new LandObject();
  // With generated false the node still carries a terrain object, but its mesh is empty and its
  // height lookup has never been built.
  if (generated) {
    Mesh& m = land->mesh;
    m.setNumVerts(4);
    m.setVert(0, 0, 0, 5);
    m.setVert(1, 10, 0, 5);
    m.setVert(2, 10, 10, 5);
    m.setVert(3, 0, 10, 5);
    m.setNumFaces(2);
    m.faces[0].setVerts(0, 1, 2);
    m.faces[1].setVerts(0, 2, 3);
    // Build has to come after the vertices and faces are set, because it makes the lookup from the
    // mesh it is given.
    land->heightLookup.Build(m);
  }
  INode* node = GetCOREInterface()->CreateObjectNode(land);
  // The surface ends up at world height 5 + 10 = 15 over x from 100 to 110 and y from 0 to 10. A
  // point the lookup does not answer counts as object height 0, which is world 10.
  Matrix3 tm = TransMatrix(Point3(100, 0, 10));
  node->SetNodeTM(0, tm);
  return node;
}

class DrapeScene : public ::testing::Test {
 protected:
  void SetUp() override { ResetHost(); }
  void TearDown() override { ResetHost(); }

  static Interface* Host() { return GetCOREInterface(); }

  // A mesh node holding one vertex at world point w (through tm), draped by a new modifier.
  INode* AddDraped(Point3 w, INode* picked, const Matrix3& tm = Matrix3()) {
    // The vertex is stored in object space, so that the node transform brings it back to w. tm
    // must therefore have an inverse.
    INode* node = Host()->CreateObjectNode(MeshOf({w * Inverse(tm)}));
    Matrix3 nodeTM = tm;
    node->SetNodeTM(0, nodeTM);
    // Each call replaces the fixture's pointer, so modifier refers to the most recently draped
    // node.
    modifier = static_cast<Terrafold*>(GetTerrafoldDesc()->Create(FALSE));
    EXPECT_TRUE(node->AddWSModifier(modifier));
    if (picked != nullptr) {
      EXPECT_TRUE(modifier->pblock->SetValue(terrafold_land_object, 0, picked));
    }
    return node;
  }

  // World position of vertex 0 of the node's world state.
  static Point3 WorldVertex(INode* node) {
    ObjectState os = node->EvalWorldState(0);
    EXPECT_NE(os.obj, nullptr);
    const Mesh& m = static_cast<TriObject*>(os.obj)->GetMesh();
    return m.verts[0] * node->GetObjectTM(0);
  }

  Terrafold* modifier = nullptr;
};

struct DrapeCase {
  const char* name;
  // A function, not a node, so that nothing is added to the scene until the loop reaches the case.
  std::function<INode*()> pick;  // the node picked; none for no pick
  Point3 world;
  float expectedZ;  // NaN: the vertex passes unchanged
  Matrix3 nodeTM = Matrix3();
};

TEST_F(DrapeScene, EachVertexKeepsItsWorldPlanPositionAndTakesTheTerrainHeight) {
  const float unchanged = std::nanf("");
  // Rotation, then scale, then move. The translation is still zero when the scale is applied, so
  // the offset stays (3, -4, 6) and is not doubled.
  Matrix3 turned = RotateZMatrix(30.0f * kPi / 180.0f);
  turned.Scale(Point3(2, 2, 2), TRUE);
  turned.Translate(Point3(3, -4, 6));
  const std::vector<DrapeCase> cases = {
      {"no node picked", [] { return nullptr; }, Point3(105, 5, 1), unchanged},
      {"a box picked",
       [] {
         return Host()->CreateObjectNode(
             MeshOf({Point3(0, 0, 0), Point3(1, 0, 0), Point3(0, 1, 0)}));
       },
       Point3(105, 5, 1), unchanged},
      {"a node without an object", [] { return Host()->CreateObjectNode(nullptr); },
       Point3(105, 5, 1), unchanged},
      {"a terrain under an object-space modifier",
       [] {
         INode* node = AddTerrain();
         Object* land = node->GetObjectRef();
         // Keep the terrain alive while the stand-in takes the node's reference.
         RemapDir remap;
         node->SetObjectRef(new StackStandIn(static_cast<Object*>(land->Clone(remap))));
         return node;
       },
       Point3(105, 5, 1), unchanged},
      {"a never-generated terrain", [] { return AddTerrain(false); }, Point3(105, 5, 1), 10.0f},
      {"a vertex inside the terrain", [] { return AddTerrain(); }, Point3(105, 5, 1), 15.0f},
      {"a vertex outside the terrain", [] { return AddTerrain(); }, Point3(50, 5, 1), 10.0f},
      {"the modified node turned, scaled and moved", [] { return AddTerrain(); }, Point3(105, 3, 7),
       15.0f, turned},
      {"the terrain node turned 90 degrees about Z",
       [] {
         INode* node = AddTerrain();
         // A quarter turn sends terrain (x, y) to (-y, x), so the footprint covers world x from 90
         // to 100. (95, 5) comes from terrain (5, 5), inside it.
         Matrix3 tm = RotateZMatrix(kPi / 2);
         tm.Translate(Point3(100, 0, 10));
         node->SetNodeTM(0, tm);
         return node;
       },
       Point3(95, 5, 1), 15.0f},
      {"outside the turned footprint",
       [] {
         INode* node = AddTerrain();
         // With the same turn, (105, 5) comes from terrain (5, -5), outside the footprint, so the
         // vertex takes object height 0 and lands at world 10.
         Matrix3 tm = RotateZMatrix(kPi / 2);
         tm.Translate(Point3(100, 0, 10));
         node->SetNodeTM(0, tm);
         return node;
       },
       Point3(105, 5, 1), 10.0f},
      // (105, 5, 1) lies at (5, 5 cos a - 9 sin a) in the terrain's plan, inside it; the
      // surface point above that has world Z (5 cos a - 9 sin a) sin a + 5 cos a + 10.
      {"the terrain node tilted -30 degrees about X: world X and Y kept, the surface's Z",
       [] {
         INode* node = AddTerrain();
         // With a = -30 degrees the plan y is 4.330 + 4.5 = 8.830, still below 10, and the world Z
         // is -4.415 + 4.330 + 10 = 9.915.
         Matrix3 tm = RotateXMatrix(-30.0f * kPi / 180.0f);
         tm.Translate(Point3(100, 0, 10));
         node->SetNodeTM(0, tm);
         return node;
       },
       Point3(105, 5, 1), 9.915064f},
  };
  for (const DrapeCase& c : cases) {
    SCOPED_TRACE(c.name);
    INode* node = AddDraped(c.world, c.pick(), c.nodeTM);
    const Point3 w = WorldVertex(node);
    EXPECT_NEAR(w.x, c.world.x, 1e-4f);
    EXPECT_NEAR(w.y, c.world.y, 1e-4f);
    // NaN compares unequal to everything, itself included, so the unchanged cases are recognised
    // with isnan and compared with the height they started from.
    EXPECT_NEAR(w.z, std::isnan(c.expectedZ) ? c.world.z : c.expectedZ, 1e-4f);
    // The result is written back in the node's own space.
    const Mesh& m = static_cast<TriObject*>(node->EvalWorldState(0).obj)->GetMesh();
    const Point3 local = w * Inverse(node->GetObjectTM(0));
    EXPECT_NEAR(m.verts[0].x, local.x, 1e-4f);
    EXPECT_NEAR(m.verts[0].z, local.z, 1e-4f);
    // The base object is never changed.
    const Mesh& base = static_cast<TriObject*>(node->GetObjectRef())->GetMesh();
    EXPECT_NEAR((base.verts[0] * node->GetObjectTM(0)).z, c.world.z, 1e-4f);
  }
}

TEST_F(DrapeScene, AMovedTerrainCarriesTheDrapedVerticesWithIt) {
  INode* terrain = AddTerrain();
  INode* node = AddDraped(Point3(105, 5, 1), terrain);
  EXPECT_NEAR(WorldVertex(node).z, 15.0f, 1e-4f);
  Matrix3 raised = TransMatrix(Point3(100, 0, 20));
  // Only the terrain node is touched. The draped node was already evaluated once, so 5 + 20 = 25
  // appears only if the move makes it evaluate again.
  terrain->SetNodeTM(0, raised);
  EXPECT_NEAR(WorldVertex(node).z, 25.0f, 1e-4f);
}

TEST_F(DrapeScene, ATransformWithoutAnInverseLeavesTheMeshAsItCame) {
  for (bool scaleTerrain : {true, false}) {
    SCOPED_TRACE(scaleTerrain ? "terrain node scaled to 0" : "modified node scaled to 0");
    INode* terrain = AddTerrain();
    INode* node = AddDraped(Point3(105, 5, 1), terrain);
    INode* flat = scaleTerrain ? terrain : node;
    Matrix3 tm = flat->GetNodeTM(0);
    // Scaling by zero makes the matrix singular. This happens after AddDraped, which itself needs
    // the inverse of the node's transform.
    tm.Scale(Point3(0, 0, 0));
    flat->SetNodeTM(0, tm);
    const ObjectState os = node->EvalWorldState(0);
    const Mesh& m = static_cast<TriObject*>(os.obj)->GetMesh();
    const Mesh& base = static_cast<TriObject*>(node->GetObjectRef())->GetMesh();
    // Compared in object space and exactly: a flattened node has lost its world positions, and a
    // mesh that was left alone shows no rounding.
    EXPECT_EQ(m.verts[0], base.verts[0]);
  }
}

TEST_F(DrapeScene, MissingPiecesLeaveTheObjectAsItCame) {
  INode* terrain = AddTerrain();
  INode* node = AddDraped(Point3(105, 5, 1), terrain);
  ModContext mc;

  // A state that is not a triangle object.
  auto* spline = new SplineShape();
  spline->shape.NewLine().Append(PolyPt(Point3(105, 5, 1)));
  ObjectState splineState(spline);
  // Called directly because the modifier names triangle objects as its InputType; this is how a
  // state of another class gets to it.
  modifier->ModifyObject(0, mc, &splineState, node);
  EXPECT_EQ(splineState.obj, spline);
  EXPECT_EQ(spline->shape.lines[0].pts[0].p, Point3(105, 5, 1));
  spline->DeleteThis();

  // No parameter block.
  TriObject* tri = MeshOf({Point3(105, 5, 1)});
  ObjectState triState(tri);
  // Dropping reference 0 also clears pblock, so this part has to come last: the modifier has no
  // pick from here on.
  modifier->DeleteReference(0);
  ASSERT_EQ(modifier->pblock, nullptr);
  modifier->ModifyObject(0, mc, &triState, nullptr);
  EXPECT_EQ(tri->GetMesh().verts[0], Point3(105, 5, 1));
  tri->DeleteThis();
}

TEST_F(DrapeScene, DrapedMeshReportsTheBoxOfItsNewVertices) {
  INode* terrain = AddTerrain();
  // Needed only for the modifier and its pick. The mesh under test is the separate one below,
  // handed over without a node, so its coordinates are taken as world positions.
  AddDraped(Point3(0, 0, 0), terrain);
  TriObject* tri = MeshOf({Point3(101, 1, -3), Point3(109, 2, 40), Point3(103, 9, 7)});
  Mesh& m = tri->GetMesh();
  // Builds a box from the old heights, -3 to 40, before draping. If the modifier left it in place,
  // the check below would read those instead of 15.
  m.buildBoundingBox();
  ObjectState os(tri);
  ModContext mc;
  modifier->ModifyObject(0, mc, &os, nullptr);
  const Box3 box = m.getBoundingBox();
  EXPECT_EQ(box.pmin, Point3(101, 1, 15));
  EXPECT_EQ(box.pmax, Point3(109, 9, 15));
  tri->DeleteThis();
}

TEST_F(DrapeScene, EditingEvaluatesOnEveryRequestAndThenHoldsForTheRequestTime) {
  INode* terrain = AddTerrain();
  INode* node = Host()->CreateObjectNode(MeshOf({Point3(105, 5, 1)}));
  auto* counting = new CountingTerrafold();
  ASSERT_TRUE(node->AddWSModifier(counting));
  counting->pblock->SetValue(terrafold_land_object, 0, terrain);

  // A listener below the modifier hears what it sends.
  scene::Watcher listener;
  ASSERT_EQ(listener.ReplaceReference(0, counting, FALSE), REF_SUCCEED);

  IObjParam* ip = GetIObjParam();
  ip->SetTime(160, FALSE);
  // Outside editing, the modifier holds for the requested time alone.
  EXPECT_EQ(counting->LocalValidity(160), Interval(160, 160));
  counting->BeginEditParams(ip, 0, nullptr);
  // The order counts: begin edit first, then display on, each sent with the interval of the
  // current time.
  EXPECT_EQ(listener.messages, (std::vector<RefMessage>{REFMSG_BEGIN_EDIT, REFMSG_MOD_DISPLAY_ON}));
  const std::vector<Interval> atRequest(2, Interval(160, 160));
  EXPECT_EQ(listener.intervals, atRequest);
  // During editing nothing may be cached, so two evaluations at the same time must reach
  // ModifyObject twice.
  EXPECT_EQ(counting->LocalValidity(160), NEVER);
  EXPECT_EQ(GetTerrafoldDesc()->EditedObject(), counting);
  counting->calls = 0;
  node->EvalWorldState(160);
  node->EvalWorldState(160);
  EXPECT_EQ(counting->calls, 2);

  // Forgets the opening messages, so the comparison after EndEditParams sees the closing pair
  // alone.
  listener.Clear();
  counting->EndEditParams(ip, 0, nullptr);
  EXPECT_EQ(listener.messages, (std::vector<RefMessage>{REFMSG_END_EDIT, REFMSG_MOD_DISPLAY_OFF}));
  EXPECT_EQ(listener.intervals, atRequest);
  EXPECT_EQ(counting->LocalValidity(160), Interval(160, 160));
  EXPECT_EQ(GetTerrafoldDesc()->EditedObject(), nullptr);
  counting->calls = 0;
  node->EvalWorldState(160);
  node->EvalWorldState(160);
  // Valid at 160 again, so the second evaluation at that time is served from the first one's
  // result.
  EXPECT_EQ(counting->calls, 1);
  // The listener is a local that refers to the modifier; it lets go before it is destroyed and
  // before TearDown resets the scene.
  listener.DeleteAllRefsFromMe();
  ip->SetTime(0, FALSE);
}

TEST_F(DrapeScene, ACloneHasItsOwnBlockPickingTheSameNode) {
  INode* terrain = AddTerrain();
  AddDraped(Point3(105, 5, 1), terrain);
  RemapDir remap;
  auto* copy = static_cast<Terrafold*>(modifier->Clone(remap));
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(copy->pblock, nullptr);
  EXPECT_NE(copy->pblock, modifier->pblock);
  // The block is duplicated but the terrain node is not: both modifiers follow the same terrain.
  EXPECT_EQ(copy->pblock->GetINode(terrafold_land_object, 0), terrain);
  EXPECT_EQ(copy->GetReference(0), copy->pblock);
  copy->DeleteMe();
}

TEST_F(DrapeScene, PickingTheModifiedNodeItselfIsRefused) {
  INode* node = AddDraped(Point3(105, 5, 1), nullptr);
  // Picking its own node would make the node's evaluation depend on itself. SetValue reports the
  // refusal, and the pick stays empty.
  EXPECT_FALSE(modifier->pblock->SetValue(terrafold_land_object, 0, node));
  EXPECT_EQ(modifier->pblock->GetINode(terrafold_land_object, 0), nullptr);
}

TEST_F(DrapeScene, ThePickedTerrainDeletedLeavesNoPick) {
  INode* terrain = AddTerrain();
  INode* node = AddDraped(Point3(105, 5, 1), terrain);
  Host()->DeleteNode(terrain);
  // The block must let go of a deleted node. The next evaluation then behaves as if nothing were
  // picked, and the vertex is back at its own height of 1.
  EXPECT_EQ(modifier->pblock->GetINode(terrafold_land_object, 0), nullptr);
  EXPECT_NEAR(WorldVertex(node).z, 1.0f, 1e-4f);
}

TEST(TerrafoldTest, AnswersAsADrapingModifier) {
  ResetHost();
  auto* mod = static_cast<Terrafold*>(GetTerrafoldDesc()->Create(TRUE));
  TSTR name;
  mod->GetClassName(name);
  EXPECT_STREQ(name.data(), "Ridgeweave");
  EXPECT_STREQ(mod->GetObjectName(), "Ridgeweave");
  EXPECT_EQ(mod->SuperClassID(), WSM_CLASS_ID);
  EXPECT_EQ(mod->ClassID(), Class_ID(0x14292E5E, 0x16395A25));
  EXPECT_EQ(mod->NumSubs(), 1);
  EXPECT_EQ(mod->NumRefs(), 1);
  EXPECT_EQ(mod->NumParamBlocks(), 1);
  ASSERT_NE(mod->pblock, nullptr);
  EXPECT_EQ(mod->SubAnim(0), mod->pblock);
  EXPECT_EQ(mod->SubAnim(1), nullptr);
  EXPECT_STREQ(mod->SubAnimName(0).data(), "Params");
  // The index is ignored: any sub-animation number gets the same name, even beyond NumSubs.
  EXPECT_STREQ(mod->SubAnimName(7).data(), "Params");
  EXPECT_EQ(mod->GetParamBlock(0), mod->pblock);
  EXPECT_EQ(mod->GetParamBlock(1), nullptr);
  EXPECT_EQ(mod->GetParamBlockByID(0), mod->pblock);
  EXPECT_EQ(mod->GetParamBlockByID(1), nullptr);
  EXPECT_EQ(mod->GetReference(1), nullptr);
  EXPECT_EQ(mod->ChannelsUsed(), 0x23FFu);
  EXPECT_EQ(mod->ChannelsChanged(), 0x23FFu);
  EXPECT_EQ(mod->InputType(), triObjectClassID);
  // Both overloads of Display and HitTest get null arguments here, so they must return 0 without
  // using them.
  EXPECT_EQ(mod->Display(0, nullptr, nullptr, 0), 0);
  EXPECT_EQ(mod->Display(0, nullptr, nullptr, 0, nullptr), 0);
  EXPECT_EQ(mod->HitTest(0, nullptr, 0, 0, 0, nullptr, nullptr), 0);
  EXPECT_EQ(mod->HitTest(0, nullptr, 0, 0, 0, nullptr, nullptr, nullptr), 0);
  mod->DeleteMe();
  ResetHost();
}

TEST(TerrafoldClassDescTest, IsClassZeroWithItsPickNodeBlock) {
  ClassDesc2* desc = GetTerrafoldDesc();
  // The library's class list and the getter have to return the same descriptor object, not two
  // equal ones.
  EXPECT_EQ(LibClassDesc(0), desc);
  EXPECT_TRUE(desc->IsPublic());
  EXPECT_STREQ(desc->ClassName(), "Ridgeweave");
  EXPECT_STREQ(desc->Category(), "");
  EXPECT_STREQ(desc->InternalName(), "Ridgeweave");
  EXPECT_EQ(desc->SuperClassID(), WSM_CLASS_ID);
  EXPECT_EQ(desc->ClassID(), Class_ID(0x14292E5E, 0x16395A25));
  ASSERT_EQ(desc->NumParamBlockDescs(), 1);
  const ParamBlockDesc2& pbd = *desc->GetParamBlockDesc(0);
  EXPECT_EQ(&pbd, &GetTerrafoldParamBlockDesc());
  EXPECT_EQ(pbd.ID(), 0);
  EXPECT_STREQ(pbd.InternalName(), "parameters");
  EXPECT_EQ(pbd.LocalName(), 0);
  EXPECT_EQ(pbd.Flags(), 6u);
  // Reference slot 0 is the one through which GetReference and DeleteReference reach the block in
  // the tests above.
  EXPECT_EQ(pbd.RefNo(), 0);
  ASSERT_EQ(pbd.NumRollouts(), 1);
  // These ids are written as plain numbers, so renumbering a resource constant makes this test
  // fail.
  EXPECT_EQ(pbd.GetRollout(0).dialogID, 124);
  EXPECT_EQ(pbd.GetRollout(0).titleStringID, 5);
  EXPECT_EQ(pbd.GetRollout(0).flagMask, 0u);
  EXPECT_EQ(pbd.GetRollout(0).rollupFlags, 0u);
  EXPECT_EQ(pbd.GetRollout(0).dlgProc, nullptr);
  ASSERT_EQ(pbd.Count(), 1);
  const ParamDef& p = pbd.GetParamDefByIndex(0);
  EXPECT_EQ(p.id, 0);
  EXPECT_STREQ(p.internalName, "Land_Object");
  EXPECT_EQ(p.type, TYPE_INODE);
  EXPECT_EQ(p.flags, 0u);
  EXPECT_EQ(p.localName, 0);
  EXPECT_EQ(p.def.kind, ParamValue::kNone);
  EXPECT_FALSE(p.range.present);
  ASSERT_TRUE(p.ui.present);
  EXPECT_EQ(p.ui.type, TYPE_PICKNODEBUTTON);
  EXPECT_EQ(p.ui.controlIDs, std::vector<int>{1016});
}

}  // namespace
