/*
 * Finds the draping class in the host's class registry and makes modifiers from it, narrowing both
 * results with dynamic_cast.
 */
#include "drape_class.h"

#include <stdexcept>

#include "host/object.h"

ClassDesc2* FindDrapeDesc() {
  return dynamic_cast<ClassDesc2*>(GetClassRegistry().Find(WSM_CLASS_ID, kDrapeClassID));
}

WSModifier* MakeDrapeModifier() {
  Animatable* made = GetClassRegistry().CreateInstance(WSM_CLASS_ID, kDrapeClassID);
  WSModifier* mod = dynamic_cast<WSModifier*>(made);
  if (mod == nullptr) {
    // An object of another type is freed before the throw; a null leaves nothing to free.
    if (made != nullptr) made->DeleteThis();
    throw std::runtime_error("the draping modifier class's Create gave no world-space modifier");
  }
  return mod;
}
