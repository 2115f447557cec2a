#include "step_runner.h"

#include "ui_step.h"

#include <cstdio>
#include <stdexcept>
#include <string>

#include "generation_check.h"
#include "host/interface.h"
#include "host/mtl_editor.h"
#include "host/node.h"
#include "host/object.h"
#include "host/paramblock.h"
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

// The mesh the object now hands the renderer; with failure given, a mesh without faces throws
// it instead of being printed.
void PrintMesh(const char* what, INode* node, const std::string& failure = "") {
  const std::optional<Mesh> mesh = RenderMeshOf(node);
  const int faces = mesh ? mesh->getNumFaces() : 0;
  if (faces == 0 && !failure.empty()) throw std::runtime_error(failure);
  std::printf("%s \"%s\": %d vertices, %d faces\n", what, node->GetName(),
              mesh ? mesh->getNumVerts() : 0, faces);
}

const NodeDescription& DescriptionOf(const SceneDescription& scene, const std::string& name) {
  for (const NodeDescription& d : scene.nodes)
    if (d.name == name) return d;
  throw std::runtime_error("the node \"" + name + "\" is not in the description");
}

int TerrainIterations(INode* node) {
  Object* obj = node->GetObjectRef();
  IParamBlock2* pblock = obj != nullptr ? obj->GetParamBlock(0) : nullptr;
  if (pblock == nullptr) throw std::runtime_error("the terrain object has no parameter block");
  return pblock->GetInt(terrain_param::kInterations);
}

// "Generate Surface" on the parameters rollout. The plug-in abandons a generation it cannot
// carry out without a word, so a terrain left without a surface is reported here, with the
// reason when the description shows one; arrays beyond the memory budget are not even tried.
void Generate(Interface* ip, const StepDescription& step, const StepContext& context) {
  INode* node = context.nodes.at(step.node);
  const std::string failure = "generate \"" + step.node + "\": the generation left no surface";
  if (const std::string refusal = BudgetRefusal(TerrainIterations(node)); !refusal.empty())
    throw std::runtime_error(failure + ": " + refusal);
  const std::string reason =
      NoSurfaceReason(*context.scene, DescriptionOf(*context.scene, step.node));
  PressTerrainButton(ip, node, kTerrainParametersMap, kGenerateSurfaceButton, "generate");
  PrintMesh("generate", node, failure + (reason.empty() ? "" : ": " + reason));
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

// A map the steps leave shown is closed when they end, by a failure too, so its rollouts never
// outlive the maps they edit.
struct MtlEditorCloser {
  MtlEditorCloser() = default;
  MtlEditorCloser(const MtlEditorCloser&) = delete;
  MtlEditorCloser& operator=(const MtlEditorCloser&) = delete;
  ~MtlEditorCloser() {
    if (MtlEditorShownMap() != nullptr) MtlEditorClose();
  }
};

}  // namespace

void RunSteps(Interface* ip, const SceneDescription& scene, const StepContext& given) {
  const MtlEditorCloser closer;
  StepContext context = given;
  context.scene = &scene;
  for (const StepDescription& step : scene.steps) {
    if (RunUiStep(ip, step, context)) continue;
    for (const StepRunner& r : kStepRunners) {
      if (step.kind == r.kind) r.run(ip, step, context);
    }
  }
}
