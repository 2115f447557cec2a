// Reading a scene description (JSON) into a checked SceneDescription. Every fault throws one
// SceneError naming the file, the place and the reason; nothing is half-read.
#pragma once

#include <string>
#include <string_view>

#include "scene_description.h"

SceneDescription ReadSceneDescription(std::string_view text, const std::string& file);
SceneDescription ReadSceneFile(const std::string& path);
