// Puts a checked scene description into the host's scene: one node per described node, with
// its object, transform, wire colour, selection and place in the tree, and the terrains'
// settings and lists.
#pragma once

#include <map>
#include <string>

#include "scene_description.h"

class Interface;
class INode;

// The nodes that have a name in the description, by that name.
using SceneNodes = std::map<std::string, INode*>;

// A terrain node without a name gets its object's start name and a number that makes it
// unique. Throws SceneError for a list entry the host refuses and std::runtime_error when a
// terrain object cannot be made.
SceneNodes BuildScene(Interface* ip, const SceneDescription& scene);
