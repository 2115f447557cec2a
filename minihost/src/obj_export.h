// The scene's nodes as OBJ files in world coordinates: a node whose object gives a triangle
// mesh is written as faces, a shape as polylines.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "obj_writer.h"

class Interface;
class INode;

// None (an empty name) for a node whose object gives neither a mesh nor polylines. A mesh
// carries the texture coordinates of map channel uvChannel when it has that channel; -1: none.
ObjContent NodeObjContent(INode* node, int uvChannel = -1);

// Every node of the scene in depth-first order with the stem of its file names: its name made
// safe for a file name, and unique by "-2", "-3", ... in that order. A node keeps its stem whether
// or not it has anything to write, so the names are known before the steps run.
struct NodeFileStem {
  INode* node;
  std::string stem;
};
std::vector<NodeFileStem> NodeFileStems(Interface* ip);

// Whether the node's OBJ file may get faces, and with them a material library.
bool MayHaveFaces(INode* node);

// Writes one file per node with something to write, named after the node (made safe for a file
// name and unique, as NodeFileStems), with a material library of the same name beside each one that
// has faces; answers the OBJ paths in scene order. Throws OutputError.
std::vector<std::filesystem::path> WriteSceneObjs(Interface* ip, const std::filesystem::path& dir,
                                                  int uvChannel = -1);
