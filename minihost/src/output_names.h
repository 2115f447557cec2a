// The names of every file one run writes into its output folder: the scene file, each node's OBJ
// and material library, the top view and every rendered picture. Two outputs of one name would
// overwrite each other, so they are refused as bad input before anything is written.
#pragma once

#include <filesystem>
#include <string>

#include "scene_description.h"

class Interface;

// Throws a SceneError at the later of two outputs that share a name, naming the other.
void CheckOutputNames(Interface* ip, const SceneDescription& scene,
                      const std::filesystem::path& sceneFile);
