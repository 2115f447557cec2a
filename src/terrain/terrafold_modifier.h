// The draping modifier: a world-space modifier that lays every vertex of a mesh onto a picked
// terrain object, keeping the vertex's world X and Y. It keeps nothing but its parameter block.
#pragma once

#include <windows.h>

#include "host/object.h"
#include "terrain/terrafold_modifier_desc.h"

class IParamBlock2;

// Stored in scenes and scripts: the value never changes.
enum TerrafoldParamId {
  terrafold_land_object = 0,
};

class Terrafold : public WSModifier {
 public:
  // The block comes from the descriptor's automatic construction.
  Terrafold();
  ~Terrafold() override = default;

  // --- Animatable
  void DeleteThis() override { delete this; }
  void GetClassName(TSTR& s) override { s = "Ridgeweave"; }
  SClass_ID SuperClassID() override { return WSM_CLASS_ID; }
  Class_ID ClassID() override { return kTerrafoldClassID; }
  void BeginEditParams(IObjParam* ip, ULONG flags, Animatable* prev = nullptr) override;
  void EndEditParams(IObjParam* ip, ULONG flags, Animatable* next = nullptr) override;
  int NumSubs() override { return 1; }
  Animatable* SubAnim(int i) override;
  TSTR SubAnimName(int /*i*/) override { return TSTR("Params"); }
  int NumParamBlocks() override { return 1; }
  IParamBlock2* GetParamBlock(int i) override;
  IParamBlock2* GetParamBlockByID(BlockID id) override;

  // --- references: the parameter block is reference 0
  int NumRefs() override { return 1; }
  RefTargetHandle GetReference(int i) override;
  void SetReference(int i, RefTargetHandle rtarg) override;
  RefResult NotifyRefChanged(Interval /*changeInt*/, RefTargetHandle /*hTarget*/,
                             PartID& /*partID*/, RefMessage /*message*/) override {
    return REF_SUCCEED;
  }
  RefTargetHandle Clone(RemapDir& remap) override;

  // --- BaseObject: no gizmo, nothing drawn or hit
  int HitTest(TimeValue, INode*, int, int, int, IPoint2*, ViewExp*) override { return 0; }
  int HitTest(TimeValue, INode*, int, int, int, IPoint2*, ViewExp*, ModContext*) override {
    return 0;
  }
  int Display(TimeValue, INode*, ViewExp*, int) override { return 0; }
  int Display(TimeValue, INode*, ViewExp*, int, ModContext*) override { return 0; }
  const TCHAR* GetObjectName() override { return "Ridgeweave"; }
  void NotifyPreCollapse(INode*, IDerivedObject*, int) override {}
  void NotifyPostCollapse(INode*, Object*, IDerivedObject*, int) override {}

  // --- Modifier
  // Evaluated anew on every request while edited; otherwise the result holds at t only.
  Interval LocalValidity(TimeValue t) override;
  ChannelMask ChannelsUsed() override { return OBJ_CHANNELS; }
  ChannelMask ChannelsChanged() override { return OBJ_CHANNELS; }
  void NotifyInputChanged(Interval, PartID, RefMessage, ModContext*) override {}
  // Drapes os's mesh onto the terrain picked in "Land_Object"; leaves it as it came when
  // nothing usable is picked.
  void ModifyObject(TimeValue t, ModContext& mc, ObjectState* os, INode* node) override;
  Class_ID InputType() override { return triObjectClassID; }

  IParamBlock2* pblock = nullptr;
};
