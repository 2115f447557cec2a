#include "panels/land_object_target.h"

#include "host/paramblock.h"
#include "terrain/land_object.h"
#include "terrain/land_object_desc.h"
#include "terrain/land_params.h"

LandObject* AsLandObject(ReferenceTarget* target) {
  if (target == nullptr) return nullptr;
  if (target->ClassID() != kLandObjectClassID || target->SuperClassID() != GEOMOBJECT_CLASS_ID)
    return nullptr;
  return static_cast<LandObject*>(target);
}

IParamBlock2* AsLandBlock(ReferenceTarget* target) {
  if (LandObject* object = AsLandObject(target)) return object->pblock;
  if (target == nullptr || target->SuperClassID() != PARAMETER_BLOCK2_CLASS_ID) return nullptr;
  auto* block = static_cast<IParamBlock2*>(target);
  return block->GetDesc() == &GetLandParamBlockDesc() ? block : nullptr;
}
