// The top-view picture of the scene: every node drawn through its object's Display into a
// view that frames the world boxes of all nodes.
#pragma once

#include <filesystem>

#include "scene_description.h"

class Interface;

// Writes DIR/<file> as PNG and answers its path; throws OutputError.
std::filesystem::path WriteTopView(Interface* ip, const ViewportDescription& view, const std::filesystem::path& dir);
