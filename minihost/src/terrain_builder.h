// Terrain objects made the way the host makes any plug-in object: through the descriptor that a
// loaded module registered, with their lists filled through the object's parameter block.
#pragma once

#include <map>
#include <string>

#include "scene_description.h"

class INode;
class Object;

// A new terrain object from the registered descriptor's Create; throws std::runtime_error when
// the class is not offered or Create gives no object.
Object* MakeTerrainObject();

// Settings and lists into the object's block; list position is slot. Names are the described
// node names. A reference the host refuses throws SceneError at its place.
void FillTerrain(Object* terrain, const TerrainDescription& d, const std::string& file,
                 const std::map<std::string, INode*>& byName);
