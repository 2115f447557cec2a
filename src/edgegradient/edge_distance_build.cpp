// The build of an edge-cache entry from a node's world state.
#include <memory>

#include "edgegradient/edge_distance_entry.h"
#include "host/interface.h"
#include "host/node.h"
#include "host/object.h"

namespace {

// Asked once for the process; a function-local static is safe when two maps build at once.
Interface* CoreInterface() {
  static Interface* const ip = GetCOREInterface();
  return ip;
}

struct DeleteObjectCopy {
  void operator()(Object* o) const { o->DeleteThis(); }
};

// The edges of whatever mesh the object is or becomes.
void CollectObjectEdges(EdgeDistanceEntry& entry, Object* obj, TimeValue t) {
  if (obj->IsSubClassOf(polyObjectClassID)) {
    entry.CollectPolyEdges(static_cast<PolyObject*>(obj)->GetMesh());
  } else if (obj->IsSubClassOf(triObjectClassID)) {
    entry.CollectMeshEdges(static_cast<TriObject*>(obj)->GetMesh());
  } else if (obj->CanConvertToType(polyObjectClassID)) {
    // Converted at the lookup's time, so an animated object is measured as it is then.
    Object* converted = obj->ConvertToType(t, polyObjectClassID);
    if (converted == nullptr) return;
    std::unique_ptr<Object, DeleteObjectCopy> copy(converted != obj ? converted : nullptr);
    entry.CollectPolyEdges(static_cast<PolyObject*>(converted)->GetMesh());
  }
}

}  // namespace

std::unique_ptr<EdgeDistanceEntry> MakeEdgeDistanceEntry(std::uint32_t handle,
                                                         const EdgeConditions& conditions,
                                                         TimeValue t) {
  auto entry = std::make_unique<EdgeDistanceEntry>();
  entry->nodeHandle = handle;
  INode* node = CoreInterface()->GetINodeByHandle(handle);
  if (node == nullptr) return nullptr;
  entry->object = node->EvalWorldState(t, TRUE).obj;
  if (entry->object == nullptr) return nullptr;
  entry->conditions = conditions;
  CollectObjectEdges(*entry, entry->object, t);
  return entry;
}
