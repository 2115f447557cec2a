/*
 * Finds the terrain's class descriptor in the host's registry, and its parameter block
 * description, by their fixed IDs.
 */
#include "terrain_class.h"

#include <stdexcept>

// The result is also null when the registered descriptor is not a ClassDesc2.
ClassDesc2* FindTerrainDesc() {
  return dynamic_cast<ClassDesc2*>(GetClassRegistry().Find(GEOMOBJECT_CLASS_ID, kTerrainClassID));
}

ParamBlockDesc2& TerrainBlockDesc(ClassDesc2& desc) {
  ParamBlockDesc2* block = desc.GetParamBlockDescByID(kTerrainBlockID);
  if (block == nullptr)
    throw std::runtime_error("the terrain object class has no parameter block description");
  return *block;
}
