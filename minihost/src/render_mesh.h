// The mesh a node's object hands to the renderer (GetRenderMesh), as a copy.
#pragma once

#include <optional>

#include "host/mesh.h"

class INode;

// Evaluated at time 0; none when the object is no geometric object or gives no mesh. With
// needDelete TRUE the caller deletes the answer.
Mesh* RenderMeshPointer(INode* node, BOOL& needDelete);
std::optional<Mesh> RenderMeshOf(INode* node);
