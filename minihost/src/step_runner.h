// Carries out a scene description's steps in order, each as one user command.
#pragma once

#include <filesystem>

#include "scene_builder.h"
#include "scene_description.h"

class Interface;
class SceneMaps;

// What the steps work on: the built nodes and maps, and where pictures go.
struct StepContext {
  const SceneNodes& nodes;
  SceneMaps& maps;  // the steps' own constant-colour maps are added here
  std::filesystem::path outDir;
  const SceneDescription* scene = nullptr;  // set by RunSteps
};

// Prints what each step did on stdout; throws std::runtime_error when the host or the module
// cannot carry a step out or a generation leaves the terrain without a surface, and OutputError
// when a picture cannot be written.
void RunSteps(Interface* ip, const SceneDescription& scene, const StepContext& context);
