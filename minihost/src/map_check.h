// Checks of a scene description's texture maps that need the loaded module: the class must be
// offered and every setting must lie in the range of the map's block.
#pragma once

#include "scene_description.h"

// Throws SceneError at the first fault.
void CheckMapsAgainstModule(const SceneDescription& scene);
