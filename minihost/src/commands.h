// The commands of minihost; each returns an ExitStatus and prints its own messages.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "scene_description.h"

struct RunOptions {
  std::string sceneFile;  // empty: the embedded default scene
  std::filesystem::path outDir = "out/demo";
  std::filesystem::path modulePath;
  std::optional<int> uvChannel;  // --uv-channel: overrides the description's obj_uv_channel
};

int ClassesCommand(const std::filesystem::path& modulePath);
int RunCommand(const RunOptions& options);
// What run does once the description is read and the module loaded: check, build, run the steps,
// save, reload, compare and write. Prints what it did; throws SceneError for bad input.
int RunScene(const SceneDescription& scene, const RunOptions& options);
int LoadCommand(const std::filesystem::path& sceneFile, const std::filesystem::path& modulePath);

// Terrafold.dlm in the program's own folder.
std::filesystem::path DefaultModulePath();
