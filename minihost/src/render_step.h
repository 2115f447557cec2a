// The render step: the host renderer's shaded top view of nodes, each by its texture map,
// written as PNG into the output folder.
#pragma once

#include <cstddef>
#include <filesystem>

#include "scene_builder.h"
#include "scene_description.h"

// The longest list of times one step renders.
constexpr std::size_t kMaxRenderTimes = 1000;

// One picture per time: the step's file name, or with several times "<stem>-<time><ext>" for
// each, each written as soon as it is shaded. Prints what it wrote; throws OutputError when a
// picture cannot be written (the pictures before it stay) and std::runtime_error when a node
// holds no map or more than kMaxRenderTimes times are listed.
void RenderStep(const StepDescription& step, const SceneNodes& nodes,
                const std::filesystem::path& outDir);

// The file name of the step's picture for its k-th time.
std::filesystem::path PictureName(const RenderDescription& d, std::size_t k);
