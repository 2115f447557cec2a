// Whole runs of small scene descriptions, as `minihost run` carries them out: the reader's
// output, with "Interations" and picture sizes capped so that a run takes milliseconds, checked
// against the real module, built, its steps carried out, saved, loaded back and compared, and
// its files written. Bad input and a failed step are answers; a crash, a sanitizer report, a
// leak, or a run that reports success while a generate step left its terrain without a surface
// is a fault.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "commands.h"
#include "host/interface.h"
#include "host/loader.h"
#include "host/node.h"
#include "host/scene.h"
#include "loaded_scene.h"
#include "render_mesh.h"
#include "scene_error.h"
#include "scene_reader.h"

namespace {

constexpr std::int64_t kMaxIterations = 3;
constexpr std::int64_t kBlockMaxIterations = 16;
constexpr int kMaxPictureSide = 32;
constexpr int kMaxThreads = 2;

void Cap(SceneDescription& scene) {
  for (NodeDescription& node : scene.nodes) {
    auto* terrain = std::get_if<TerrainDescription>(&node.object);
    if (terrain == nullptr) continue;
    // A value outside the block's range stays, for the module's range check to refuse.
    std::optional<std::int64_t>& it = terrain->iterations;
    if (!it || (*it > kMaxIterations && *it <= kBlockMaxIterations)) it = kMaxIterations;
  }
  scene.viewport.width = std::min(scene.viewport.width, kMaxPictureSide);
  scene.viewport.height = std::min(scene.viewport.height, kMaxPictureSide);
  for (StepDescription& step : scene.steps) {
    step.render.width = std::min(step.render.width, kMaxPictureSide);
    step.render.height = std::min(step.render.height, kMaxPictureSide);
    step.render.threads = step.render.threads == 0 ? 1 : std::min(step.render.threads, kMaxThreads);
  }
}

// The module stays open for the whole fuzz run; every input gets an emptied host.
struct Session {
  std::unique_ptr<PluginModule> module;
  std::filesystem::path out;
};

Session& TheSession() {
  static Session* session = [] {
    auto* s = new Session;
    std::string error;
    s->module = PluginModule::Open(TERRAFOLD_MODULE_PATH, &error);
    if (!s->module) {
      std::fprintf(stderr, "scene_run_fuzz: %s\n", error.c_str());
      std::abort();
    }
    std::string pattern = (std::filesystem::temp_directory_path() / "scene-run-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    s->out = pattern;
    // What the runs print is not what is checked.
    if (std::freopen("/dev/null", "w", stdout) == nullptr) std::abort();
    return s;
  }();
  return *session;
}

INode* NodeNamed(INode* parent, const std::string& name) {
  for (int i = 0; i < parent->NumberOfChildren(); ++i) {
    INode* child = parent->GetChildNode(i);
    if (name == child->GetName()) return child;
    if (INode* found = NodeNamed(child, name)) return found;
  }
  return nullptr;
}

// After a run that reported success, every generated terrain has a surface in the saved scene.
void CheckGeneratedSurfaces(const SceneDescription& scene, const std::filesystem::path& file) {
  Interface* ip = GetCOREInterface();
  ResetHost();
  const LoadedScene loaded(ip);
  std::string error;
  if (!LoadSceneFile(ip, file.string(), &error)) {
    std::fprintf(stderr, "scene_run_fuzz: the run succeeded but %s\n", error.c_str());
    std::abort();
  }
  for (const StepDescription& step : scene.steps) {
    if (step.kind != "generate") continue;
    INode* node = NodeNamed(ip->GetRootNode(), step.node);
    const std::optional<Mesh> mesh = node != nullptr ? RenderMeshOf(node) : std::nullopt;
    if (!mesh || mesh->getNumFaces() == 0) {
      std::fprintf(stderr, "scene_run_fuzz: the run succeeded but \"%s\" has no surface\n",
                   step.node.c_str());
      std::abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Session& session = TheSession();
  SceneDescription scene;
  try {
    scene = ReadSceneDescription(std::string_view(reinterpret_cast<const char*>(data), size),
                                 "fuzz.json");
  } catch (const SceneError&) {
    return 0;
  }
  Cap(scene);
  RunOptions options;
  options.sceneFile = "fuzz.json";
  options.outDir = session.out;
  ResetHost();
  int status = 1;
  try {
    status = RunScene(scene, options);
  } catch (const SceneError&) {
    status = 2;
  } catch (const std::runtime_error&) {
    status = 1;  // a step or an output failed, and the run says so
  }
  if (status == 0) CheckGeneratedSurfaces(scene, session.out / "fuzz.scn");
  ResetHost();
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(session.out, ec))
    std::filesystem::remove_all(e.path(), ec);
  return 0;
}
