// The terrain object's class descriptor; its block description, in land_params.cpp, registers
// with it when the library loads.
#include "terrain/land_object_desc.h"

#include "resources/string_access.h"
#include "terrain/land_object.h"

void* LandObjectClassDesc::Create(BOOL /*loading*/) {
  // The host takes the result as the object's Animatable.
  return static_cast<Animatable*>(new LandObject());
}

HINSTANCE LandObjectClassDesc::HInstance() {
  return GetModuleInstance();
}

ClassDesc2* GetLandObjectDesc() {
  // Built on first use, so it exists before the block description that registers with it,
  // whatever order the library's files are initialised in, and outlives it.
  static LandObjectClassDesc desc;
  return &desc;
}
