#include "scene_snapshot.h"

#include <cstdio>

#include "host/interface.h"
#include "host/node.h"
#include "host/object.h"

namespace {

constexpr TimeValue kTime = 0;

std::optional<Mesh> MeshOf(Object* obj) {
  if (obj == nullptr || !obj->CanConvertToType(triObjectClassID)) return std::nullopt;
  Object* converted = obj->ConvertToType(kTime, triObjectClassID);
  if (converted == nullptr) return std::nullopt;
  Mesh mesh = static_cast<TriObject*>(converted)->GetMesh();
  if (converted != obj) converted->DeleteThis();
  return mesh;
}

std::optional<PolyShape> ShapeOf(Object* obj) {
  if (obj == nullptr || obj->SuperClassID() != SHAPE_CLASS_ID) return std::nullopt;
  PolyShape shape;
  static_cast<ShapeObject*>(obj)->MakePolyShape(kTime, shape);
  return shape;
}

NodeSnapshot Snap(INode* node) {
  NodeSnapshot s;
  s.name = node->GetName();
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
  s.mesh = MeshOf(obj);
  s.shape = ShapeOf(obj);
  return s;
}

void Walk(INode* node, SceneSnapshot& out) {
  for (int i = 0; i < node->NumberOfChildren(); ++i) {
    INode* child = node->GetChildNode(i);
    out.nodes.push_back(Snap(child));
    Walk(child, out);
  }
}

std::string Pt(const Point3& p) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "(%.9g, %.9g, %.9g)", p.x, p.y, p.z);
  return buf;
}

std::string MeshDifference(const Mesh& a, const Mesh& b) {
  if (a.getNumVerts() != b.getNumVerts()) {
    return "vertex count " + std::to_string(a.getNumVerts()) + " became " + std::to_string(b.getNumVerts());
  }
  if (a.getNumFaces() != b.getNumFaces()) {
    return "face count " + std::to_string(a.getNumFaces()) + " became " + std::to_string(b.getNumFaces());
  }
  for (int i = 0; i < a.getNumVerts(); ++i) {
    if (!(a.getVert(i) == b.getVert(i))) {
      return "vertex " + std::to_string(i) + " " + Pt(a.getVert(i)) + " became " + Pt(b.getVert(i));
    }
  }
  for (int i = 0; i < a.getNumFaces(); ++i) {
    if (!(a.faces[i] == b.faces[i])) return "face " + std::to_string(i) + " differs";
  }
  return a == b ? std::string() : std::string("map channels or selections differ");
}

std::string NodeDifference(const NodeSnapshot& a, const NodeSnapshot& b) {
  if (a.parent != b.parent) return "parent \"" + a.parent + "\" became \"" + b.parent + "\"";
  if (!(a.nodeTM == b.nodeTM)) return "transform differs";
  if (!(a.objectOffset == b.objectOffset)) return "object offset differs";
  if (a.wireColor != b.wireColor) return "wire colour differs";
  if (a.selected != b.selected) return "selection differs";
  if (a.superClass != b.superClass || !(a.classID == b.classID)) return "object class differs";
  if (a.mesh.has_value() != b.mesh.has_value()) return "mesh present on one side only";
  if (a.mesh) {
    if (std::string d = MeshDifference(*a.mesh, *b.mesh); !d.empty()) return "mesh " + d;
  }
  if (a.shape.has_value() != b.shape.has_value()) return "shape present on one side only";
  if (a.shape && !(*a.shape == *b.shape)) return "shape polylines differ";
  return "";
}

}  // namespace

SceneSnapshot TakeSnapshot(Interface* ip) {
  SceneSnapshot out;
  Walk(ip->GetRootNode(), out);
  return out;
}

std::string FirstDifference(const SceneSnapshot& saved, const SceneSnapshot& loaded) {
  if (saved.nodes.size() != loaded.nodes.size()) {
    return "the scene had " + std::to_string(saved.nodes.size()) + " nodes and came back with " +
           std::to_string(loaded.nodes.size());
  }
  for (std::size_t i = 0; i < saved.nodes.size(); ++i) {
    const NodeSnapshot& a = saved.nodes[i];
    const NodeSnapshot& b = loaded.nodes[i];
    if (a.name != b.name) return "node " + std::to_string(i) + " \"" + a.name + "\" came back as \"" + b.name + "\"";
    if (std::string d = NodeDifference(a, b); !d.empty()) return "node \"" + a.name + "\": " + d;
  }
  return "";
}
