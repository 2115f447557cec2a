// Checks of a scene description's terrain objects that need the loaded module: the class must be
// offered, values must lie in the block's ranges and lists must fit the block's tables.
#pragma once

#include "scene_description.h"

// Throws SceneError at the first fault.
void CheckTerrainsAgainstModule(const SceneDescription& scene);
