// The draping modifier as the host finds it in the built module: class 0, made by class ID,
// applied to a node and given its terrain through its parameter block.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/classdesc.h"
#include "host/interface.h"
#include "host/loader.h"
#include "host/node.h"
#include "host/object.h"
#include "host/paramblock.h"
#include "support/scene_builder.h"

namespace {

constexpr Class_ID kTerrainClass(0x14EC440D, 0x700C139B);
constexpr Class_ID kModifierClass(0x14292E5E, 0x16395A25);
constexpr int kGenerateSurfaceButton = 253;
constexpr ParamID land_spline_node = 0;
constexpr ParamID land_interations = 8;
constexpr MapID kLandParametersMap = 3;
constexpr ParamID land_object = 0;

class DrapeModule : public ::testing::Test {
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
        ResetHost();
        if (handle != nullptr) dlclose(handle);
        module.reset();
    }

    // A generated terrain over two contour rings, in a node moved to (5, -3, 2).
    INode* GeneratedTerrain()
    {
        auto* terrain = dynamic_cast<Object*>(
            GetClassRegistry().CreateInstance(GEOMOBJECT_CLASS_ID, kTerrainClass, FALSE));
        EXPECT_NE(terrain, nullptr);
        INode* node = GetCOREInterface()->CreateObjectNode(terrain);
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

    std::unique_ptr<PluginModule> module;
    void* handle = nullptr;
    ClassDesc* (*libClassDesc)(int) = nullptr;
};

TEST_F(DrapeModule, OffersTheModifierAsClassZero)
{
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

TEST_F(DrapeModule, LaysAMeshOntoTheTerrainAtItsVertices)
{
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
    for (size_t i = 0; i < surface.size(); ++i)
        m.setVert(int(i), surface[i].x, surface[i].y, 100.0f);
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
