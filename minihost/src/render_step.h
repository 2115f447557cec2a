// The render step: the host renderer's shaded top view of nodes, each by its texture map,
// written as PNG into the output folder.
#pragma once

#include <filesystem>

#include "scene_builder.h"
#include "scene_description.h"

// One picture per time: the step's file name, or with several times "<stem>-<time><ext>" for
// each. Prints what it wrote; throws OutputError when a picture cannot be written and
// std::runtime_error when a node holds no map.
void RenderStep(const StepDescription& step, const SceneNodes& nodes,
                const std::filesystem::path& outDir);

// The file name of the step's picture for its k-th time.
std::filesystem::path PictureName(const RenderDescription& d, std::size_t k);
