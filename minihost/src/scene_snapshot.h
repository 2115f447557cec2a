// What the reload check compares: every node of a scene with what its object holds, taken from
// the host, so the scene before saving and the scene loaded back can be set side by side.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "block_snapshot.h"
#include "host/classid.h"
#include "host/geometry.h"
#include "host/mesh.h"
#include "host/polyshape.h"
#include "map_snapshot.h"

class Interface;

// One world-space modifier of a node: its class and its parameter block 0.
struct ModifierSnapshot {
  bool present = false;  // a deleted modifier leaves an empty slot
  Class_ID classID;
  std::optional<BlockSnapshot> block;
};

struct NodeSnapshot {
  std::string name;
  std::string parent;  // empty under the root
  Matrix3 nodeTM;
  Matrix3 objectOffset;
  DWORD wireColor = 0;
  bool selected = false;
  SClass_ID superClass = 0;
  Class_ID classID;
  // What the node's world state hands the renderer (GetRenderMesh); for an object that gives
  // none, its conversion to a triangle mesh, when it has one. With modifiers this is the
  // modified mesh, and baseMesh is the object's own.
  std::optional<Mesh> mesh;
  std::optional<Mesh> baseMesh;
  std::vector<ModifierSnapshot> modifiers;  // bottom first
  std::optional<PolyShape> shape;           // shapes
  std::optional<BlockSnapshot> block;       // the object's parameter block 0
  int map = -1;  // index of the node's texture map in SceneSnapshot::maps; -1 for none
};

struct SceneSnapshot {
  std::vector<NodeSnapshot> nodes;  // depth first, children in order
  std::vector<MapSnapshot> maps;    // in the order nodes first hold them
};

SceneSnapshot TakeSnapshot(Interface* ip);

// Empty when the two agree; otherwise the first difference, naming the node.
std::string FirstDifference(const SceneSnapshot& saved, const SceneSnapshot& loaded);
