#include "step_runner.h"

#include <cstdio>
#include <stdexcept>
#include <string>

#include "host/interface.h"
#include "host/node.h"
#include "host/object.h"
#include "render_mesh.h"
#include "terrain_class.h"

namespace {

// "Generate Surface", pressed as a user does: select the terrain for editing, press the button
// on its rollout, end the editing.
void Generate(Interface* ip, INode* node) {
  ip->BeginUserCommand();
  ClassDesc2* desc = FindTerrainDesc();
  Object* obj = node->GetObjectRef();
  if (desc == nullptr || obj == nullptr) throw std::runtime_error("the terrain object class is not loaded");
  IObjParam* editIp = GetIObjParam();
  obj->BeginEditParams(editIp, 0, nullptr);
  const BOOL pressed = desc->PressRolloutButton(kTerrainParametersMap, kGenerateSurfaceButton);
  obj->EndEditParams(editIp, 0, nullptr);
  const std::string name = node->GetName();
  if (!pressed) {
    throw std::runtime_error("generate \"" + name + "\": the terrain's rollout of map " +
                             std::to_string(kTerrainParametersMap) + " took no press of button " +
                             std::to_string(kGenerateSurfaceButton));
  }
  const std::optional<Mesh> mesh = RenderMeshOf(node);
  std::printf("generate \"%s\": %d vertices, %d faces\n", name.c_str(), mesh ? mesh->getNumVerts() : 0,
              mesh ? mesh->getNumFaces() : 0);
}

}  // namespace

void RunSteps(Interface* ip, const SceneDescription& scene, const SceneNodes& nodes) {
  for (const StepDescription& step : scene.steps) {
    if (step.kind == "generate") Generate(ip, nodes.at(step.node));
  }
}
