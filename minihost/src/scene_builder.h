// Puts a checked scene description into the host's scene: one node per described node, with
// its object, transform, wire colour, selection and place in the tree.
#pragma once

#include "scene_description.h"

class Interface;

void BuildScene(Interface* ip, const SceneDescription& scene);
