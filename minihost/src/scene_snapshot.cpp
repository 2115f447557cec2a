/*
 * Records the host's scene as plain values and tells where two such records first differ.
 * TakeSnapshot walks the tree below the root, parent before children, adding one entry per node
 * and one per distinct texture map. FirstDifference compares two records by position, so the
 * walk's order is part of the comparison. The difference helpers return a phrase for the first
 * mismatch and an empty string when there is none, and each caller puts its own context in front
 * of that phrase.
 */
#include "scene_snapshot.h"

#include "host/interface.h"
#include "host/mnmesh.h"
#include "host/node.h"
#include "host/object.h"
#include "host/paramblock.h"
#include "mesh_difference.h"
#include "render_mesh.h"

namespace {

constexpr TimeValue kTime = 0;

// Returns a copy of the object's triangles, or nothing when it is null or cannot become a triangle
// object.
std::optional<Mesh> MeshOf(Object* obj) {
  // A polygon object is compared through its triangles, face data and edge selection included.
  if (auto* poly = dynamic_cast<PolyObject*>(obj)) {
    Mesh mesh;
    poly->mm.OutToTri(mesh);
    return mesh;
  }
  if (obj == nullptr || !obj->CanConvertToType(triObjectClassID)) return std::nullopt;
  Object* converted = obj->ConvertToType(kTime, triObjectClassID);
  if (converted == nullptr) return std::nullopt;
  Mesh mesh = static_cast<TriObject*>(converted)->GetMesh();
  // A conversion may return the object itself or a new one. Only a new one is deleted, and only
  // after its mesh has been copied; deleting obj would destroy the object the node still uses.
  if (converted != obj) converted->DeleteThis();
  return mesh;
}

std::optional<PolyShape> ShapeOf(Object* obj) {
  if (obj == nullptr || obj->SuperClassID() != SHAPE_CLASS_ID) return std::nullopt;
  PolyShape shape;
  static_cast<ShapeObject*>(obj)->MakePolyShape(kTime, shape);
  return shape;
}

// A null modifier still gives an entry, with present left unset, so that the positions and the
// count of modifiers stay comparable.
ModifierSnapshot SnapModifier(WSModifier* mod) {
  ModifierSnapshot s;
  if (mod == nullptr) return s;
  s.present = true;
  s.classID = mod->ClassID();
  if (IParamBlock2* pblock = mod->GetParamBlock(0)) s.block = TakeBlockSnapshot(pblock);
  return s;
}

NodeSnapshot Snap(INode* node) {
  NodeSnapshot s;
  s.name = node->GetName();
  // A direct child of the root gets an empty parent, so the root's own name never enters the
  // comparison.
  if (!node->GetParentNode()->IsRootNode()) s.parent = node->GetParentNode()->GetName();
  s.nodeTM = node->GetNodeTM(kTime);
  s.objectOffset = node->GetObjOffsetTM();
  s.wireColor = node->GetWireColor();
  s.selected = node->Selected() != 0;
  Object* obj = node->GetObjectRef();
  if (obj != nullptr) {
    s.superClass = obj->SuperClassID();
    s.classID = obj->ClassID();
  }
  // The render mesh is preferred, and the object's own triangles stand in when there is none.
  s.mesh = RenderMeshOf(node);
  if (!s.mesh) s.mesh = MeshOf(obj);
  s.shape = ShapeOf(obj);
  for (int i = 0; i < node->NumWSModifiers(); ++i)
    s.modifiers.push_back(SnapModifier(node->GetWSModifier(i)));
  // With modifiers present, s.mesh may be their result, so the object's mesh below them is kept as
  // well. Without modifiers it is left out.
  if (!s.modifiers.empty()) s.baseMesh = MeshOf(obj);
  if (IParamBlock2* pblock = obj != nullptr ? obj->GetParamBlock(0) : nullptr)
    s.block = TakeBlockSnapshot(pblock);
  return s;
}

// A map shared by several nodes is taken once, so sharing is compared too.
int MapIndex(INode* node, std::vector<Texmap*>& seen, SceneSnapshot& out) {
  Texmap* map = node->GetTexmap();
  if (map == nullptr) return -1;
  for (std::size_t i = 0; i < seen.size(); ++i) {
    if (seen[i] == map) return static_cast<int>(i);
  }
  seen.push_back(map);
  out.maps.push_back(TakeMapSnapshot(map, node->GetName()));
  return static_cast<int>(seen.size() - 1);
}

void Walk(INode* node, std::vector<Texmap*>& seen, SceneSnapshot& out) {
  for (int i = 0; i < node->NumberOfChildren(); ++i) {
    INode* child = node->GetChildNode(i);
    out.nodes.push_back(Snap(child));
    // Must come before the recursion, which appends the child's descendants and would make back()
    // a different node.
    out.nodes.back().map = MapIndex(child, seen, out);
    Walk(child, seen, out);
  }
}

std::string MapLabel(int map) {
  return map < 0 ? std::string("none") : "map " + std::to_string(map);
}

// Compares modifiers pairwise in stack order. Equal counts are established first, so one index is
// valid on both sides.
std::string ModifiersDifference(const NodeSnapshot& a, const NodeSnapshot& b) {
  if (a.modifiers.size() != b.modifiers.size()) {
    return "modifier count " + std::to_string(a.modifiers.size()) + " became " +
           std::to_string(b.modifiers.size());
  }
  for (std::size_t i = 0; i < a.modifiers.size(); ++i) {
    const ModifierSnapshot& x = a.modifiers[i];
    const ModifierSnapshot& y = b.modifiers[i];
    const std::string mod = "modifier " + std::to_string(i);
    if (x.present != y.present || !(x.classID == y.classID)) return mod + " class differs";
    if (x.block.has_value() != y.block.has_value())
      return mod + " parameter block present on one side only";
    if (x.block) {
      if (std::string d = BlockDifference(*x.block, *y.block); !d.empty()) return mod + " " + d;
    }
  }
  if (a.baseMesh.has_value() != b.baseMesh.has_value()) return "base mesh present on one side only";
  // Presence was compared just above, so a value in a means there is one in b to dereference. The
  // other optional members are handled the same way.
  if (a.baseMesh) {
    if (std::string d = MeshDifference(*a.baseMesh, *b.baseMesh); !d.empty())
      return "base mesh " + d;
  }
  return "";
}

// Names are left to FirstDifference. The cheap properties go first, and modifiers go before the
// mesh, so a changed modifier is reported as such and not as the mesh difference it may cause.
std::string NodeDifference(const NodeSnapshot& a, const NodeSnapshot& b) {
  if (a.parent != b.parent) return "parent \"" + a.parent + "\" became \"" + b.parent + "\"";
  if (!(a.nodeTM == b.nodeTM)) return "transform differs";
  if (!(a.objectOffset == b.objectOffset)) return "object offset differs";
  if (a.wireColor != b.wireColor) return "wire colour differs";
  if (a.selected != b.selected) return "selection differs";
  if (a.superClass != b.superClass || !(a.classID == b.classID)) return "object class differs";
  if (a.mesh.has_value() != b.mesh.has_value()) return "mesh present on one side only";
  if (std::string d = ModifiersDifference(a, b); !d.empty()) return d;
  if (a.mesh) {
    const char* what = a.modifiers.empty() ? "mesh " : "world-state mesh ";
    if (std::string d = MeshDifference(*a.mesh, *b.mesh); !d.empty()) return what + d;
  }
  if (a.shape.has_value() != b.shape.has_value()) return "shape present on one side only";
  if (a.shape && !(*a.shape == *b.shape)) return "shape polylines differ";
  if (a.block.has_value() != b.block.has_value()) return "parameter block present on one side only";
  if (a.block) {
    if (std::string d = BlockDifference(*a.block, *b.block); !d.empty()) return d;
  }
  if (a.map != b.map) return "texture map " + MapLabel(a.map) + " became " + MapLabel(b.map);
  return "";
}

}  // namespace

SceneSnapshot TakeSnapshot(Interface* ip) {
  SceneSnapshot out;
  std::vector<Texmap*> seen;
  Walk(ip->GetRootNode(), seen, out);
  return out;
}

std::string FirstDifference(const SceneSnapshot& saved, const SceneSnapshot& loaded) {
  // Unequal counts end the comparison here, because the loop below indexes both sides with the
  // same i.
  if (saved.nodes.size() != loaded.nodes.size()) {
    return "the scene had " + std::to_string(saved.nodes.size()) + " nodes and came back with " +
           std::to_string(loaded.nodes.size());
  }
  for (std::size_t i = 0; i < saved.nodes.size(); ++i) {
    const NodeSnapshot& a = saved.nodes[i];
    const NodeSnapshot& b = loaded.nodes[i];
    if (a.name != b.name)
      return "node " + std::to_string(i) + " \"" + a.name + "\" came back as \"" + b.name + "\"";
    if (std::string d = NodeDifference(a, b); !d.empty()) return "node \"" + a.name + "\": " + d;
  }
  // The nodes agree, so both sides hold as many maps in the same order.
  for (std::size_t i = 0; i < saved.maps.size(); ++i) {
    // Maps are reported under the first node in walk order that holds them, since one map can
    // belong to several nodes.
    if (std::string d = MapDifference(saved.maps[i], loaded.maps[i]); !d.empty()) {
      return "texture map of node \"" + saved.maps[i].firstHolder + "\": " + d;
    }
  }
  return "";
}
