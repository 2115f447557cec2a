// The draping modifier put on a node the way a user applies it: made through the module's
// descriptor, added to the node's world-space modifiers, and given its terrain through the
// modifier's parameter block, as its pick button sets it.
#pragma once

#include <string>

class INode;

// Throws SceneError at place when the host refuses the pick (a reference cycle) and
// std::runtime_error when the modifier cannot be made or applied.
void ApplyDrape(INode* node, INode* picked, const std::string& file, const std::string& place);
