// A node draped over a generated terrain, through a scene save and load with the built module:
// the modifier comes back picking the reloaded terrain and gives the same world state.
#include <gtest/gtest.h>

#include <string>

#include "loaded_module.h"

namespace {

class DrapeSceneModule : public LoadedModule {
 protected:
  // A 21 x 21 grid of points at height 100 across the terrain and beyond its edge.
  static INode* Road() {
    INode* node = scene::Node(scene::GridMesh(21, Point2(-70, -70), 7.0f, 100.0f));
    node->SetName("Road");
    return node;
  }

  static INode* Find(const char* name) {
    INode* root = GetCOREInterface()->GetRootNode();
    for (int i = 0; i < root->NumberOfChildren(); ++i) {
      if (std::string(root->GetChildNode(i)->GetName()) == name) return root->GetChildNode(i);
    }
    return nullptr;
  }

  static Mesh WorldMesh(INode* node) {
    const ObjectState os = node->EvalWorldState(0);
    auto* tri = dynamic_cast<TriObject*>(os.obj);
    return tri != nullptr ? tri->GetMesh() : Mesh();
  }
};

TEST_F(DrapeSceneModule, ADrapedNodeReloadsPickingItsTerrainWithTheSameWorldState) {
  INode* terrain = GeneratedTerrain();
  terrain->SetName("Terrain");
  INode* road = Road();
  auto* drape = dynamic_cast<WSModifier*>(
      GetClassRegistry().CreateInstance(WSM_CLASS_ID, kModifierClass, FALSE));
  ASSERT_NE(drape, nullptr);
  ASSERT_TRUE(road->AddWSModifier(drape));
  ASSERT_TRUE(drape->GetParamBlock(0)->SetValue(land_object, 0, terrain));
  const Mesh before = WorldMesh(road);
  ASSERT_EQ(before.getNumVerts(), 21 * 21);
  // Draped, not left at 100.
  ASSERT_LT(before.getVert(10 * 21 + 10).z, 20.0f);

  ASSERT_NO_FATAL_FAILURE(ReloadScene());

  road = Find("Road");
  ASSERT_NE(road, nullptr);
  ASSERT_EQ(road->NumWSModifiers(), 1);
  WSModifier* loaded = road->GetWSModifier(0);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->ClassID(), kModifierClass);
  ASSERT_NE(loaded->GetParamBlock(0), nullptr);
  EXPECT_EQ(loaded->GetParamBlock(0)->GetINode(land_object), Find("Terrain"));
  EXPECT_TRUE(WorldMesh(road) == before);
  // The base mesh is the undraped one.
  EXPECT_EQ(static_cast<TriObject*>(road->GetObjectRef())->GetMesh().getVert(0).z, 100.0f);
}

}  // namespace
