#include "render_mesh.h"

#include <cstddef>

#include "host/node.h"
#include "host/object.h"

namespace {

// The host declares the renderer's view without defining it, and the objects asked here read
// nothing of it; this stands in until the renderer defines one.
View& UnusedView() {
  alignas(std::max_align_t) static unsigned char storage[64];
  return *reinterpret_cast<View*>(storage);
}

}  // namespace

Mesh* RenderMeshPointer(INode* node, BOOL& needDelete) {
  needDelete = FALSE;
  auto* obj = dynamic_cast<GeomObject*>(node->EvalWorldState(0).obj);
  return obj != nullptr ? obj->GetRenderMesh(0, node, UnusedView(), needDelete) : nullptr;
}

std::optional<Mesh> RenderMeshOf(INode* node) {
  BOOL needDelete = FALSE;
  Mesh* mesh = RenderMeshPointer(node, needDelete);
  if (mesh == nullptr) return std::nullopt;
  std::optional<Mesh> copy(*mesh);
  if (needDelete) delete mesh;
  return copy;
}
