#include <cstdio>
#include <optional>
#include <string>

#include "commands.h"
#include "default_scene.h"
#include "exit_status.h"
#include "host/interface.h"
#include "host/scene.h"
#include "loaded_scene.h"
#include "map_check.h"
#include "module_session.h"
#include "obj_export.h"
#include "output_error.h"
#include "output_names.h"
#include "scene_builder.h"
#include "scene_reader.h"
#include "scene_snapshot.h"
#include "step_runner.h"
#include "terrain_check.h"
#include "texture_map_builder.h"
#include "ui_step.h"
#include "viewport_picture.h"

namespace {

// 1. Read and check the whole description before anything is made or written.
SceneDescription ReadDescription(const RunOptions& options) {
  if (options.sceneFile.empty()) return ReadSceneDescription(DefaultSceneText(), kDefaultSceneName);
  return ReadSceneFile(options.sceneFile);
}

std::filesystem::path SceneFilePath(const RunOptions& options) {
  const std::string stem = options.sceneFile.empty()
                               ? std::string("default")
                               : std::filesystem::path(options.sceneFile).stem().string();
  return options.outDir / (stem + ".scn");
}

// 3. Build the scene and its texture maps, as the user's first command.
SceneNodes Build(Interface* ip, const SceneDescription& scene, SceneMaps& maps) {
  ip->BeginUserCommand();
  ip->ProgressStart("Building scene", TRUE, nullptr, nullptr);
  SceneNodes nodes = BuildScene(ip, scene);
  MakeTextureMaps(scene, maps);
  ip->ProgressUpdate(100);
  ip->ProgressEnd();
  return nodes;
}

// 5. Save, then load into an emptied host and compare with what was saved.
// The loaded scene goes with loaded.
std::string SaveAndReload(Interface* ip, const std::filesystem::path& scenePath,
                          std::optional<LoadedScene>& loaded) {
  const SceneSnapshot saved = TakeSnapshot(ip);
  std::error_code ec;
  std::filesystem::create_directories(scenePath.parent_path(), ec);
  if (ec) throw OutputError(scenePath.parent_path().string() + ": cannot be made: " + ec.message());
  std::string error;
  if (!SaveSceneFile(ip, scenePath.string(), &error)) throw OutputError(error);
  ResetHost();
  loaded.emplace(ip);
  if (!LoadSceneFile(ip, scenePath.string(), &error))
    return "the saved scene does not load back: " + error;
  return FirstDifference(saved, TakeSnapshot(ip));
}

void PrintOutputs(const std::filesystem::path& scenePath,
                  const std::vector<std::filesystem::path>& objs,
                  const std::filesystem::path& picture) {
  std::printf("scene file: %s\n", scenePath.string().c_str());
  std::printf("OBJ files (%zu):\n", objs.size());
  for (const auto& p : objs) std::printf("  %s\n", p.string().c_str());
  std::printf("top view: %s\n", picture.string().c_str());
}

}  // namespace

int RunCommand(const RunOptions& options) {
  const SceneDescription scene = ReadDescription(options);
  ModuleSession session(options.modulePath);
  return RunScene(scene, options);
}

int RunScene(const SceneDescription& scene, const RunOptions& options) {
  // 2. What only the loaded classes can tell: the classes and their blocks' ranges.
  CheckTerrainsAgainstModule(scene);
  CheckMapsAgainstModule(scene);
  CheckUiStepsAgainstModule(scene);
  Interface* ip = GetCOREInterface();
  // Holds the built maps through the reload, when no node holds them.
  SceneMaps maps;
  const SceneNodes nodes = Build(ip, scene, maps);
  // Outputs that would overwrite each other are bad input, refused before any is written.
  const std::filesystem::path scenePath = SceneFilePath(options);
  CheckOutputNames(ip, scene, scenePath);
  // 4. The steps, each as one user command.
  RunSteps(ip, scene, StepContext{nodes, maps, options.outDir});
  // The top view shows what the scene holds only while it is edited (a selected terrain's
  // zone outlines), so it is drawn now and written once the reload check has passed.
  const TopView topView = DrawTopView(ip, scene.viewport);
  std::optional<LoadedScene> loaded;
  if (const std::string difference = SaveAndReload(ip, scenePath, loaded); !difference.empty()) {
    std::fprintf(stderr, "minihost: reload check of %s failed: %s\n", scenePath.string().c_str(),
                 difference.c_str());
    return kExitFailure;
  }
  // 6. The OBJ files come from the scene as it was loaded back.
  const int uvChannel = options.uvChannel.value_or(scene.objUvChannel.value_or(-1));
  const std::vector<std::filesystem::path> objs = WriteSceneObjs(ip, options.outDir, uvChannel);
  const std::filesystem::path picture = WriteTopView(topView, scene.viewport, options.outDir);
  std::printf("%zu nodes built, saved, loaded back and checked\n", scene.nodes.size());
  PrintOutputs(scenePath, objs, picture);
  return kExitOk;
}
