// A world-space modifier that holds one texture map as its reference 0, so a scene file reaches
// the map through a node's modifiers. Its class is registered by the programs that load such
// files (tests and the scene-file fuzz target, whose saved seeds name it).
#pragma once

#include "host/classdesc.h"
#include "host/object.h"
#include "host/shading.h"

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
