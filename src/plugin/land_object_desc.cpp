#include "plugin/land_object_desc.h"

#include "panels/land_rollouts.h"
#include "plugin/plugin.h"
#include "terrain/land_object.h"
#include "terrain/land_params.h"

void* LandObjectClassDesc::Create(BOOL /*loading*/) {
  // The host takes the result as the object's Animatable.
  return static_cast<Animatable*>(new LandObject());
}

HINSTANCE LandObjectClassDesc::HInstance() {
  return GetModuleInstance();
}

LandObjectClassDesc& LandObjectDescInstance() {
  // Built on first use, so it exists before the block description that registers with it,
  // whatever order the library's files are initialised in, and outlives it.
  static LandObjectClassDesc desc;
  return desc;
}

ClassDesc2* GetLandObjectDesc() {
  LandObjectClassDesc& desc = LandObjectDescInstance();
  static const bool attached = [] {
    AttachLandRolloutProcs(GetLandParamBlockDesc());
    return true;
  }();
  (void)attached;
  return &desc;
}
