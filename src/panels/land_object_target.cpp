#include "panels/land_object_target.h"

#include "terrain/land_object.h"
#include "terrain/land_object_desc.h"

LandObject* AsLandObject(ReferenceTarget* target) {
  if (target == nullptr) return nullptr;
  if (target->ClassID() != kLandObjectClassID || target->SuperClassID() != GEOMOBJECT_CLASS_ID)
    return nullptr;
  return static_cast<LandObject*>(target);
}
