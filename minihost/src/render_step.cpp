/*
 * Renders the top view of a step's nodes and writes one PNG per time. RenderStep checks the number
 * of times, gathers settings and items, and makes the output folder before it starts the renderer,
 * so a bad step fails before any picture is shaded. The renderer hands each image to the callback,
 * which names it through PictureName and writes it.
 */
#include "render_step.h"

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/node.h"
#include "host/renderer.h"
#include "output_error.h"

namespace {

std::vector<RenderItem> Items(const StepDescription& step, const SceneNodes& nodes) {
  std::vector<RenderItem> items;
  for (const std::string& name : step.nodes) {
    INode* node = nodes.at(name);
    // One node without a map stops the whole step; it is not skipped.
    if (node->GetTexmap() == nullptr)
      throw std::runtime_error("render: the node \"" + name + "\" holds no texture map");
    items.push_back(RenderItem{node, node->GetTexmap()});
  }
  return items;
}

RenderSettings Settings(const RenderDescription& d) {
  RenderSettings s;
  s.width = d.width;
  s.height = d.height;
  // A thread count of 0 in the description selects the host's default.
  s.threads = d.threads != 0 ? d.threads : DefaultRenderThreads();
  s.times.assign(d.times.begin(), d.times.end());
  s.bump = d.bump;
  return s;
}

}  // namespace

// The name carries the time itself, not k: "top.png" with times 0 and 10 gives "top-0.png" and
// "top-10.png". CheckOutputNames calls this too, so the names it compares are the ones written
// here.
std::filesystem::path PictureName(const RenderDescription& d, std::size_t k) {
  if (d.times.size() == 1) return d.file;
  const std::filesystem::path file(d.file);
  return file.stem().string() + "-" + std::to_string(d.times[k]) + file.extension().string();
}

void RenderStep(const StepDescription& step, const SceneNodes& nodes,
                const std::filesystem::path& outDir) {
  if (step.render.times.size() > kMaxRenderTimes) {
    throw std::runtime_error("render: " + std::to_string(step.render.times.size()) +
                             " times listed; at most " + std::to_string(kMaxRenderTimes));
  }
  const RenderSettings settings = Settings(step.render);
  const std::vector<RenderItem> items = Items(step, nodes);
  std::error_code ec;
  std::filesystem::create_directories(outDir, ec);
  // A folder that already exists is no error, so repeated steps can share it.
  if (ec) throw OutputError(outDir.string() + ": cannot be made: " + ec.message());
  // Each picture is written as soon as it is shaded, so one frame is held at a time.
  RenderTopView(items, settings, [&](std::size_t k, RenderImage&& image) {
    const std::filesystem::path path = outDir / PictureName(step.render, k);
    std::string error;
    if (!image.WritePng(path.string(), error)) throw OutputError(error);
    std::printf("render \"%s\": %d x %d, %d threads, time %d%s\n", path.string().c_str(),
                settings.width, settings.height, settings.threads, settings.times[k],
                settings.bump ? ", bump" : "");
  });
}
