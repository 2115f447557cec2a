// The draping modifier as the host finds it in the built module: class 0, made by class ID,
// applied to a node and given its terrain through its parameter block.
#include <gtest/gtest.h>

#include <vector>

#include "loaded_module.h"

namespace {

using DrapeModule = LoadedModule;

TEST_F(DrapeModule, OffersTheModifierAsClassZero) {
  auto* desc = dynamic_cast<ClassDesc2*>(libClassDesc(0));
  ASSERT_NE(desc, nullptr);
  EXPECT_STREQ(desc->ClassName(), "Ridgeweave");
  EXPECT_STREQ(desc->Category(), "");
  EXPECT_EQ(desc->SuperClassID(), WSM_CLASS_ID);
  EXPECT_EQ(desc->ClassID(), kModifierClass);
  EXPECT_EQ(desc->HInstance(), module->Instance());
  EXPECT_EQ(GetClassRegistry().Find(WSM_CLASS_ID, kModifierClass), desc);
  ASSERT_EQ(desc->NumParamBlockDescs(), 1);
  EXPECT_STREQ(desc->GetParamBlockDesc(0)->GetParamDef(land_object)->internalName, "Land_Object");
}

TEST_F(DrapeModule, LaysAMeshOntoTheTerrainAtItsVertices) {
  INode* terrainNode = GeneratedTerrain();
  // The road's vertices stand over the terrain's own vertices, and one far outside it.
  Object* terrainTri = terrainNode->GetObjectRef()->ConvertToType(0, triObjectClassID);
  ASSERT_NE(terrainTri, nullptr);
  const Mesh terrain = static_cast<TriObject*>(terrainTri)->GetMesh();
  if (terrainTri != terrainNode->GetObjectRef()) terrainTri->DeleteThis();
  ASSERT_GT(terrain.getNumVerts(), 10);
  const Matrix3 landTM = terrainNode->GetObjectTM(0);
  std::vector<Point3> surface;
  for (int v = 0; v < terrain.getNumVerts(); v += 7) surface.push_back(terrain.getVert(v) * landTM);

  auto* road = new TriObject();
  Mesh& m = road->GetMesh();
  m.setNumVerts(int(surface.size()) + 1);
  for (size_t i = 0; i < surface.size(); ++i) m.setVert(int(i), surface[i].x, surface[i].y, 100.0f);
  m.setVert(int(surface.size()), 500.0f, 500.0f, 100.0f);
  INode* roadNode = GetCOREInterface()->CreateObjectNode(road);

  auto* drape = dynamic_cast<WSModifier*>(
      GetClassRegistry().CreateInstance(WSM_CLASS_ID, kModifierClass, FALSE));
  ASSERT_NE(drape, nullptr);
  ASSERT_TRUE(roadNode->AddWSModifier(drape));
  ASSERT_TRUE(drape->GetParamBlock(0)->SetValue(land_object, 0, terrainNode));

  const ObjectState os = roadNode->EvalWorldState(0);
  ASSERT_NE(os.obj, nullptr);
  const Mesh& draped = static_cast<TriObject*>(os.obj)->GetMesh();
  ASSERT_EQ(draped.getNumVerts(), m.getNumVerts());
  for (size_t i = 0; i < surface.size(); ++i) {
    EXPECT_NEAR(draped.getVert(int(i)).x, surface[i].x, 1e-4f) << i;
    EXPECT_NEAR(draped.getVert(int(i)).y, surface[i].y, 1e-4f) << i;
    EXPECT_NEAR(draped.getVert(int(i)).z, surface[i].z, 1e-3f) << i;
  }
  // Outside the surface: the terrain object's zero plane.
  EXPECT_NEAR(draped.getVert(int(surface.size())).z, 2.0f, 1e-4f);
  // The base object stays as it was.
  EXPECT_EQ(m.getVert(0).z, 100.0f);
}

}  // namespace
