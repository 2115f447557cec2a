// The top-view picture of the scene: every node drawn through its object's Display into a
// view that frames the world boxes of all nodes.
#pragma once

#include <filesystem>

#include "host/image.h"
#include "scene_description.h"

class Interface;

using TopView = RgbImage;

// The scene as it stands, drawn in memory.
TopView DrawTopView(Interface* ip, const ViewportDescription& view);

// Writes DIR/<file> as PNG and answers its path; throws OutputError.
std::filesystem::path WriteTopView(const TopView& picture, const ViewportDescription& view,
                                   const std::filesystem::path& dir);
