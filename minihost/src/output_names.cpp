#include "output_names.h"

#include <map>

#include "host/node.h"
#include "obj_export.h"
#include "render_step.h"
#include "scene_error.h"

namespace {

// The place of the first output of each name. Every output goes into the same folder, under a
// name that holds no folder, so names compare byte for byte as the file system does.
class OutputNames {
 public:
  explicit OutputNames(const SceneDescription& scene) : scene_(scene) {}

  // what says which output it is; place is where the description names it, "" when it does
  // not (the scene file and the OBJ files take their names from elsewhere).
  void Add(const std::string& file, const std::string& place, const std::string& what) {
    const auto [it, added] = first_.emplace(file, what);
    if (!added)
      throw SceneError(scene_.file, place, "the output \"" + file + "\" is also " + it->second);
  }

 private:
  const SceneDescription& scene_;
  std::map<std::string, std::string> first_;
};

}  // namespace

void CheckOutputNames(Interface* ip, const SceneDescription& scene,
                      const std::filesystem::path& sceneFile) {
  OutputNames names(scene);
  names.Add(sceneFile.filename().string(), "", "the scene file");
  for (const NodeFileStem& n : NodeFileStems(ip)) {
    const std::string of = std::string(" of node \"") + n.node->GetName() + "\"";
    names.Add(n.stem + ".obj", "", "the OBJ file" + of);
    if (MayHaveFaces(n.node)) names.Add(n.stem + ".mtl", "", "the material library" + of);
  }
  names.Add(scene.viewport.file, "/viewport/file", "the top view (/viewport/file)");
  for (const StepDescription& step : scene.steps) {
    if (step.kind != "render") continue;
    for (std::size_t k = 0; k < step.render.times.size(); ++k) {
      const std::string place =
          step.pointer + (step.render.times.size() == 1 ? "/file" : "/time/" + std::to_string(k));
      names.Add(PictureName(step.render, k).string(), place, "the picture of " + place);
    }
  }
}
