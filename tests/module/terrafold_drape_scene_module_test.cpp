// A node draped over a generated terrain, through a scene save and load with the built module:
// the modifier comes back picking the reloaded terrain and gives the same world state.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "host/classdesc.h"
#include "host/interface.h"
#include "host/loader.h"
#include "host/node.h"
#include "host/object.h"
#include "host/paramblock.h"
#include "support/scene_builder.h"
#include "host/scene.h"

namespace {

constexpr Class_ID kTerrainClass(0x14EC440D, 0x700C139B);
constexpr Class_ID kModifierClass(0x14292E5E, 0x16395A25);
constexpr int kGenerateSurfaceButton = 253;
constexpr ParamID land_spline_node = 0;
constexpr ParamID land_interations = 8;
constexpr MapID kLandParametersMap = 3;
constexpr ParamID land_object = 0;

class DrapeSceneModule : public ::testing::Test {
 protected:
    void SetUp() override
    {
        ResetHost();
        std::string error;
        module = PluginModule::Open(TERRAFOLD_MODULE_PATH, &error);
        ASSERT_NE(module, nullptr) << error;
        handle = dlopen(TERRAFOLD_MODULE_PATH, RTLD_NOW | RTLD_NOLOAD);
        ASSERT_NE(handle, nullptr);
        libClassDesc = reinterpret_cast<ClassDesc* (*)(int)>(dlsym(handle, "LibClassDesc"));
        ASSERT_NE(libClassDesc, nullptr);
    }
    void TearDown() override
    {
        // Everything the module made goes before the module does.
        ResetHost();
        if (handle != nullptr) dlclose(handle);
        module.reset();
    }

    // A terrain over two contour rings, generated through its button, in a moved node.
    INode* GeneratedTerrain()
    {
        auto* terrain = dynamic_cast<Object*>(
            GetClassRegistry().CreateInstance(GEOMOBJECT_CLASS_ID, kTerrainClass, FALSE));
        EXPECT_NE(terrain, nullptr);
        INode* node = GetCOREInterface()->CreateObjectNode(terrain);
        node->SetName("Terrain");
        Matrix3 tm = TransMatrix(Point3(5, -3, 2));
        node->SetNodeTM(0, tm);
        IParamBlock2* block = terrain->GetParamBlock(0);
        AddRing(block, 0, 30.0f, 10.0f);
        AddRing(block, 1, 60.0f, 0.0f);
        block->SetValue(land_interations, 0, 3);
        IObjParam* ip = GetIObjParam();
        ip->BeginUserCommand();
        terrain->BeginEditParams(ip, 0, nullptr);
        EXPECT_TRUE(dynamic_cast<ClassDesc2*>(libClassDesc(1))
                        ->PressRolloutButton(kLandParametersMap, kGenerateSurfaceButton));
        terrain->EndEditParams(ip, 0, nullptr);
        return node;
    }

    static void AddRing(IParamBlock2* block, int slot, float radius, float z)
    {
        scene::PickRing(block, land_spline_node, slot, Point2(0, 0), radius, z);
    }

    // A 21 x 21 grid of points at height 100 across the terrain and beyond its edge.
    static INode* Road()
    {
        INode* node = scene::Node(scene::GridMesh(21, Point2(-70, -70), 7.0f, 100.0f));
        node->SetName("Road");
        return node;
    }

    static INode* Find(const char* name)
    {
        INode* root = GetCOREInterface()->GetRootNode();
        for (int i = 0; i < root->NumberOfChildren(); ++i) {
            if (std::string(root->GetChildNode(i)->GetName()) == name)
                return root->GetChildNode(i);
        }
        return nullptr;
    }

    static Mesh WorldMesh(INode* node)
    {
        const ObjectState os = node->EvalWorldState(0);
        auto* tri = dynamic_cast<TriObject*>(os.obj);
        return tri != nullptr ? tri->GetMesh() : Mesh();
    }

    std::unique_ptr<PluginModule> module;
    void* handle = nullptr;
    ClassDesc* (*libClassDesc)(int) = nullptr;
};

TEST_F(DrapeSceneModule, ADrapedNodeReloadsPickingItsTerrainWithTheSameWorldState)
{
    INode* terrain = GeneratedTerrain();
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

    MemorySave save;
    ASSERT_EQ(SaveScene(GetCOREInterface(), &save), IO_OK);
    ResetHost();
    MemoryLoad load(save.Bytes());
    std::string error;
    ASSERT_EQ(LoadScene(GetCOREInterface(), &load, &error), IO_OK) << error;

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
