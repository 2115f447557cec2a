/*
 * Puts the modifier on the node first and sets its pick second, so the node already refers to the
 * modifier when the host judges the pick.
 */
#include "drape_builder.h"

#include <stdexcept>

#include "drape_class.h"
#include "host/node.h"
#include "host/object.h"
#include "host/paramblock.h"
#include "scene_error.h"

void ApplyDrape(INode* node, INode* picked, const std::string& file, const std::string& place) {
  WSModifier* mod = MakeDrapeModifier();
  if (!node->AddWSModifier(mod)) {
    // A refused modifier was not taken over by the node, so it is deleted here before the throw.
    mod->DeleteThis();
    throw std::runtime_error(std::string("the host refused the draping modifier on \"") +
                             node->GetName() + "\"");
  }
  IParamBlock2* pblock = mod->GetParamBlock(0);
  if (pblock == nullptr) throw std::runtime_error("the draping modifier has no parameter block");
  if (!pblock->SetValue(kDrapeLandObject, 0, picked, 0)) {
    throw SceneError(file, place,
                     std::string("the host refused the pick of \"") + picked->GetName() +
                         "\": it refers back to the draped node \"" + node->GetName() + "\"");
  }
}
