// The built module, loaded the way the host loads it: only its exports and the host's calls.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include "loaded_module.h"

namespace {

class TerrafoldModule : public LoadedModule {
 protected:
  static constexpr ParamID land_dummy_size = 9;

  void SetUp() override {
    LoadedModule::SetUp();
    if (HasFatalFailure()) return;
    libDescription = reinterpret_cast<const TCHAR* (*)()>(dlsym(handle, "LibDescription"));
    ASSERT_NE(libDescription, nullptr);
  }

  static Mesh MeshOf(Object* terrain) {
    Object* tri = terrain->ConvertToType(0, triObjectClassID);
    EXPECT_NE(tri, nullptr);
    Mesh mesh = static_cast<TriObject*>(tri)->GetMesh();
    tri->DeleteThis();
    return mesh;
  }

  const TCHAR* (*libDescription)() = nullptr;
};

TEST_F(TerrafoldModule, AnswersVersionClassCountAndDescription) {
  EXPECT_EQ(module->Version(), 0x2EE02100u);
  EXPECT_EQ(module->NumberClasses(), 3);
  EXPECT_EQ(module->Description(), "Terrafold");
  // One buffer for every text: the next text of the string table overwrites the first.
  const TCHAR* description = libDescription();
  ASSERT_NE(description, nullptr);
  EXPECT_STREQ(description, "Terrafold");
  ClassDesc* map = libClassDesc(2);
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->ClassName(), description);
  EXPECT_STREQ(description, "RidgeweaveBorder");
}

TEST_F(TerrafoldModule, OffersTheTerrainDescriptorAtIndexOneOnly) {
  ClassDesc2* desc = TerrainDesc();
  ASSERT_NE(desc, nullptr);
  EXPECT_TRUE(desc->IsPublic());
  EXPECT_STREQ(desc->ClassName(), "Ridgeweave");
  EXPECT_STREQ(desc->Category(), "Ridgeweave");
  EXPECT_STREQ(desc->InternalName(), "Ridgeweave");
  EXPECT_EQ(desc->SuperClassID(), GEOMOBJECT_CLASS_ID);
  EXPECT_EQ(desc->ClassID(), kTerrainClass);
  EXPECT_EQ(desc->HInstance(), module->Instance());
  EXPECT_EQ(GetClassRegistry().Find(GEOMOBJECT_CLASS_ID, kTerrainClass), desc);
  for (int i : {-1, 3, 100}) EXPECT_EQ(libClassDesc(i), nullptr) << i;
}

TEST_F(TerrafoldModule, TheTerrainBlockIsRegisteredWithTheOfferedDescriptor) {
  ClassDesc2* desc = TerrainDesc();
  ASSERT_NE(desc, nullptr);
  ParamBlockDesc2* block = desc->GetParamBlockDescByID(0);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block->OwnerDesc(), desc);
  EXPECT_STREQ(block->InternalName(), "parameters");
  for (MapID map = 0; map <= 4; ++map) EXPECT_NE(block->GetUserDlgProc(map), nullptr) << map;
}

TEST_F(TerrafoldModule, CreateMakesTheSameEmptyObjectWhetherLoadingOrNot) {
  for (BOOL loading : {FALSE, TRUE}) {
    Object* terrain = NewTerrain(nullptr, loading);
    ASSERT_NE(terrain, nullptr);
    EXPECT_EQ(terrain->ClassID(), kTerrainClass);
    IParamBlock2* block = terrain->GetParamBlock(0);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->GetInt(land_interations), 10);
    EXPECT_EQ(block->GetFloat(land_dummy_size), 100.0f);
    EXPECT_EQ(block->GetINode(land_spline_node, 0, 0), nullptr);
    int faces = -1, verts = -1;
    EXPECT_TRUE(terrain->PolygonCount(0, faces, verts));
    EXPECT_EQ(faces, 0);
    EXPECT_EQ(verts, 0);
    EXPECT_EQ(terrain->ObjectValidity(0), FOREVER);
  }
}

TEST_F(TerrafoldModule, AMovedTerrainGeneratesInItsNodesObjectSpace) {
  Object* plain = NewTerrain(nullptr);
  INode* node = nullptr;
  Object* moved = NewTerrain(&node);
  Matrix3 tm = RotateZMatrix(0.5f);
  tm.Translate(Point3(12.0f, -7.0f, 4.0f));
  node->SetNodeTM(0, tm);
  for (Object* terrain : {plain, moved}) GenerateOverTwoRings(terrain, 2);
  const Mesh world = MeshOf(plain);
  const Mesh local = MeshOf(moved);
  ASSERT_GT(world.getNumFaces(), 0);
  ASSERT_EQ(local.getNumVerts(), world.getNumVerts());
  for (int v = 0; v < world.getNumVerts(); ++v) {
    const Point3 p = local.getVert(v) * tm;
    EXPECT_NEAR(p.x, world.getVert(v).x, 1e-3f);
    EXPECT_NEAR(p.y, world.getVert(v).y, 1e-3f);
    EXPECT_NEAR(p.z, world.getVert(v).z, 1e-3f);
  }
}

TEST_F(TerrafoldModule, AGeneratedTerrainSurvivesASceneRoundTrip) {
  INode* node = nullptr;
  Object* terrain = NewTerrain(&node);
  GenerateOverTwoRings(terrain, 2);
  const Mesh saved = MeshOf(terrain);
  ASSERT_GT(saved.getNumFaces(), 0);

  ASSERT_NO_FATAL_FAILURE(ReloadScene());

  Object* loaded = nullptr;
  INode* root = GetCOREInterface()->GetRootNode();
  for (int i = 0; i < root->NumberOfChildren(); ++i) {
    Object* o = root->GetChildNode(i)->GetObjectRef();
    if (o != nullptr && o->ClassID() == kTerrainClass) loaded = o;
  }
  ASSERT_NE(loaded, nullptr);
  EXPECT_TRUE(MeshOf(loaded) == saved);
  EXPECT_EQ(loaded->GetParamBlock(0)->GetInt(land_interations), 2);
}

}  // namespace
