#include "step_runner.h"

#include "ui_step.h"

#include <cstdio>
#include <stdexcept>
#include <string>

#include "host/interface.h"
#include "host/node.h"
#include "host/object.h"
#include "render_mesh.h"
#include "render_step.h"
#include "terrain_class.h"
#include "texture_map_builder.h"

namespace {

// A button pressed as a user does: select the terrain for editing, press the button on the
// rollout of the map, end the editing.
void PressTerrainButton(Interface* ip, INode* node, MapID map, int button, const char* what) {
  ip->BeginUserCommand();
  ClassDesc2* desc = FindTerrainDesc();
  Object* obj = node->GetObjectRef();
  if (desc == nullptr || obj == nullptr)
    throw std::runtime_error("the terrain object class is not loaded");
  IObjParam* editIp = GetIObjParam();
  obj->BeginEditParams(editIp, 0, nullptr);
  const BOOL pressed = desc->PressRolloutButton(map, button);
  obj->EndEditParams(editIp, 0, nullptr);
  if (!pressed) {
    throw std::runtime_error(std::string(what) + " \"" + node->GetName() +
                             "\": the terrain's rollout of map " + std::to_string(map) +
                             " took no press of button " + std::to_string(button));
  }
}

void PrintMesh(const char* what, INode* node) {
  const std::optional<Mesh> mesh = RenderMeshOf(node);
  std::printf("%s \"%s\": %d vertices, %d faces\n", what, node->GetName(),
              mesh ? mesh->getNumVerts() : 0, mesh ? mesh->getNumFaces() : 0);
}

// "Generate Surface" on the parameters rollout.
void Generate(Interface* ip, const StepDescription& step, const StepContext& context) {
  INode* node = context.nodes.at(step.node);
  PressTerrainButton(ip, node, kTerrainParametersMap, kGenerateSurfaceButton, "generate");
  PrintMesh("generate", node);
}

// "Update" on the UVW-map rollout maps the zones onto the stored mesh with the transform of the
// selected terrain node, so the node is selected first.
void Update(Interface* ip, const StepDescription& step, const StepContext& context) {
  INode* node = context.nodes.at(step.node);
  node->SetSelected(TRUE);
  PressTerrainButton(ip, node, kTerrainUvwMap, kUpdateZonesButton, "update");
  PrintMesh("update", node);
}

// The node's own assignment, as the material editor makes it.
void AssignMap(Interface* ip, const StepDescription& step, const StepContext& context) {
  ip->BeginUserCommand();
  Texmap* map = context.maps.at(step.map);
  for (const std::string& name : step.nodes) context.nodes.at(name)->SetTexmap(map);
  std::printf("assign_map \"%s\": %zu node%s\n", step.map.c_str(), step.nodes.size(),
              step.nodes.size() == 1 ? "" : "s");
}

void Render(Interface* ip, const StepDescription& step, const StepContext& context) {
  ip->BeginUserCommand();
  RenderStep(step, context.nodes, context.outDir);
}

struct StepRunner {
  const char* kind;
  void (*run)(Interface* ip, const StepDescription& step, const StepContext& context);
};

constexpr StepRunner kStepRunners[] = {
    {"generate", Generate},
    {"update", Update},
    {"assign_map", AssignMap},
    {"render", Render},
};

}  // namespace

void RunSteps(Interface* ip, const SceneDescription& scene, const StepContext& context) {
  for (const StepDescription& step : scene.steps) {
    if (RunUiStep(ip, step, context)) continue;
    for (const StepRunner& r : kStepRunners) {
      if (step.kind == r.kind) r.run(ip, step, context);
    }
  }
}
