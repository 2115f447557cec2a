// The built module loaded the way the host loads it, with the class and parameter IDs a scene or
// script sees and the user's steps the tests share.
#pragma once

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "host/chunkio.h"
#include "host/classdesc.h"
#include "host/interface.h"
#include "host/loader.h"
#include "host/node.h"
#include "host/object.h"
#include "host/paramblock.h"
#include "host/scene.h"
#include "support/scene_builder.h"

class LoadedModule : public ::testing::Test {
 protected:
  static constexpr Class_ID kTerrainClass{0x14EC440D, 0x700C139B};
  static constexpr Class_ID kModifierClass{0x14292E5E, 0x16395A25};
  static constexpr int kGenerateSurfaceButton = 253;
  static constexpr MapID kLandParametersMap = 3;
  // The terrain block.
  static constexpr ParamID land_spline_node = 0;
  static constexpr ParamID land_interations = 8;
  // The modifier block.
  static constexpr ParamID land_object = 0;

  void SetUp() override {
    ResetHost();
    std::string error;
    module = PluginModule::Open(TERRAFOLD_MODULE_PATH, &error);
    ASSERT_NE(module, nullptr) << error;
    handle = dlopen(TERRAFOLD_MODULE_PATH, RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(handle, nullptr);
    libClassDesc = reinterpret_cast<ClassDesc* (*)(int)>(dlsym(handle, "LibClassDesc"));
    ASSERT_NE(libClassDesc, nullptr);
  }
  void TearDown() override {
    // Everything the module made goes before the module does.
    ResetHost();
    if (handle != nullptr) dlclose(handle);
    module.reset();
  }

  ClassDesc2* TerrainDesc() { return dynamic_cast<ClassDesc2*>(libClassDesc(1)); }

  // A terrain object made through the registered class, in a new node.
  static Object* NewTerrain(INode** nodeOut, BOOL loading = FALSE) {
    Animatable* made =
        GetClassRegistry().CreateInstance(GEOMOBJECT_CLASS_ID, kTerrainClass, loading);
    auto* object = dynamic_cast<Object*>(made);
    EXPECT_NE(object, nullptr);
    INode* node = GetCOREInterface()->CreateObjectNode(object);
    if (nodeOut != nullptr) *nodeOut = node;
    return object;
  }

  static void AddRing(IParamBlock2* block, int slot, float radius, float z) {
    scene::PickRing(block, land_spline_node, slot, Point2(0, 0), radius, z);
  }

  // The user's way to a surface: select, press "Generate Surface", deselect.
  void Generate(Object* terrain) {
    IObjParam* ip = GetIObjParam();
    ip->BeginUserCommand();
    terrain->BeginEditParams(ip, 0, nullptr);
    EXPECT_TRUE(TerrainDesc()->PressRolloutButton(kLandParametersMap, kGenerateSurfaceButton));
    terrain->EndEditParams(ip, 0, nullptr);
  }

  // A surface over two contour rings, 30 at height 10 and 60 at height 0.
  void GenerateOverTwoRings(Object* terrain, int interations) {
    IParamBlock2* block = terrain->GetParamBlock(0);
    AddRing(block, 0, 30.0f, 10.0f);
    AddRing(block, 1, 60.0f, 0.0f);
    block->SetValue(land_interations, 0, interations);
    Generate(terrain);
  }

  // A terrain generated over two contour rings, in a node moved to (5, -3, 2).
  INode* GeneratedTerrain() {
    INode* node = nullptr;
    Object* terrain = NewTerrain(&node);
    Matrix3 tm = TransMatrix(Point3(5, -3, 2));
    node->SetNodeTM(0, tm);
    GenerateOverTwoRings(terrain, 3);
    return node;
  }

  // Saves the scene, resets the host and loads the scene back; call in ASSERT_NO_FATAL_FAILURE.
  static void ReloadScene() {
    MemorySave save;
    ASSERT_EQ(SaveScene(GetCOREInterface(), &save), IO_OK);
    ResetHost();
    MemoryLoad load(save.Bytes());
    std::string error;
    ASSERT_EQ(LoadScene(GetCOREInterface(), &load, &error), IO_OK) << error;
  }

  std::unique_ptr<PluginModule> module;
  void* handle = nullptr;
  ClassDesc* (*libClassDesc)(int) = nullptr;
};
