// What the texture map's tests share: the module's strings, a map with constant-colour marker
// maps, and the registration of the classes its scene files name.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "edgegradient/gradient_edge.h"
#include "edgegradient/gradient_edge_desc.h"
#include "edgegradient/gradient_edge_params.h"
#include "host/classdesc.h"
#include "host/interface.h"
#include "host/node.h"
#include "host/object.h"
#include "host/scene.h"
#include "resources/string_access.h"
#include "support/map_holder.h"

extern "C" const Win32ResourceSection win32_resource_section;

namespace gradient_edge_test {

inline void UseModuleStrings() {
  SetModuleInstance(Win32ModuleFromResources(&win32_resource_section));
}

inline AColor Grey(float v) {
  return AColor(v, v, v, 1.0f);
}

inline bool Holds(ReferenceTarget* target, ReferenceMaker* maker) {
  const std::vector<ReferenceMaker*>& deps = target->Dependents();
  return std::find(deps.begin(), deps.end(), maker) != deps.end();
}

inline AColor ColorOf(Texmap* map) {
  ConstantTexmap* constant = dynamic_cast<ConstantTexmap*>(map);
  return constant != nullptr ? constant->GetColor() : AColor(-1.0f, -1.0f, -1.0f, -1.0f);
}

// Puts target on a new node of the scene, held by a modifier.
inline void AddToScene(ReferenceTarget* target) {
  INode* node = GetCOREInterface()->CreateObjectNode(nullptr);
  MapHolder* holder = new MapHolder;
  ASSERT_EQ(holder->ReplaceReference(0, target), REF_SUCCEED);
  ASSERT_TRUE(node->AddWSModifier(holder));
}

// The map held on node nodeIndex of the scene.
inline Texmap* HeldBy(int nodeIndex) {
  INode* node = GetCOREInterface()->GetRootNode()->GetChildNode(nodeIndex);
  return node != nullptr ? static_cast<MapHolder*>(node->GetWSModifier(0))->map : nullptr;
}

// Saves the scene, empties it and loads it back, with the post-load steps.
inline void SceneRoundTrip() {
  MemorySave save;
  ASSERT_EQ(SaveScene(GetCOREInterface(), &save), IO_OK);
  ResetHost();
  MemoryLoad load(save.Bytes());
  std::string error;
  ASSERT_EQ(LoadScene(GetCOREInterface(), &load, &error), IO_OK) << error;
  load.RunPostLoadCallbacks();
}

inline void RegisterTestClasses() {
  static MapHolderDesc holderDesc;
  GetClassRegistry().Add(&holderDesc, nullptr);
  GetClassRegistry().Add(GetGradientEdgeDesc(), nullptr);
}

// A new map for each test, released with its references at the end.
class GradientEdgeFixture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    UseModuleStrings();
    RegisterTestClasses();
  }

  void TearDown() override {
    if (map != nullptr) map->DeleteMe();
  }

  // Gives marker k a constant base map of the given grey.
  ConstantTexmap* GiveBaseMap(int k, float grey) {
    ConstantTexmap* sub = new ConstantTexmap(Grey(grey));
    map->SetSubTexmap(2 * k, sub);
    return sub;
  }

  GradientEdge* map = new GradientEdge;
};

}  // namespace gradient_edge_test
