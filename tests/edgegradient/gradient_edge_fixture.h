// What the texture map's tests share: the module's strings, a map with constant-colour marker
// maps, and a world-space modifier that holds a map so a scene file reaches it.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>

#include "edgegradient/gradient_edge.h"
#include "edgegradient/gradient_edge_desc.h"
#include "edgegradient/gradient_edge_params.h"
#include "host/classdesc.h"
#include "host/object.h"
#include "plugin/plugin.h"

extern "C" const Win32ResourceSection win32_resource_section;

namespace gradient_edge_test {

inline void UseModuleStrings() {
  SetModuleInstance(Win32ModuleFromResources(&win32_resource_section));
}

inline AColor Grey(float v) { return AColor(v, v, v, 1.0f); }

inline bool Holds(ReferenceTarget* target, ReferenceMaker* maker) {
  const std::vector<ReferenceMaker*>& deps = target->Dependents();
  return std::find(deps.begin(), deps.end(), maker) != deps.end();
}

inline AColor ColorOf(Texmap* map) {
  ConstantTexmap* constant = dynamic_cast<ConstantTexmap*>(map);
  return constant != nullptr ? constant->GetColor() : AColor(-1.0f, -1.0f, -1.0f, -1.0f);
}

// Holds one texture map as its reference 0; nodes take it as a world-space modifier.
class MapHolder : public WSModifier {
 public:
  static constexpr Class_ID kClassID{0x7E57, 0x0D1E};

  Class_ID ClassID() override { return kClassID; }
  int NumRefs() override { return 1; }
  RefTargetHandle GetReference(int i) override { return i == 0 ? map : nullptr; }
  void SetReference(int i, RefTargetHandle r) override {
    if (i == 0) map = dynamic_cast<Texmap*>(r);
  }
  void ModifyObject(TimeValue, ModContext&, ObjectState*, INode*) override {}
  RefTargetHandle Clone(RemapDir&) override { return new MapHolder; }

  Texmap* map = nullptr;
};

class MapHolderDesc : public ClassDesc {
 public:
  int IsPublic() override { return 0; }
  void* Create(BOOL) override { return static_cast<Animatable*>(new MapHolder); }
  const TCHAR* ClassName() override { return "MapHolder"; }
  SClass_ID SuperClassID() override { return WSM_CLASS_ID; }
  Class_ID ClassID() override { return MapHolder::kClassID; }
  const TCHAR* Category() override { return ""; }
};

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
