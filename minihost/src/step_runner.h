// Carries out a scene description's steps in order, each as one user command.
#pragma once

#include "scene_builder.h"
#include "scene_description.h"

class Interface;

// Prints what each step did on stdout; throws std::runtime_error when the host or the module
// cannot carry a step out.
void RunSteps(Interface* ip, const SceneDescription& scene, const SceneNodes& nodes);
