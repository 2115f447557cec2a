/*
 * Turns scene nodes, evaluated at time 0, into OBJ content and files. NodeObjContent chooses the
 * path for a node: an object that converts to a triangle mesh goes through AddMesh, any other
 * shape through AddShape, and both multiply the points by the node's object matrix. WriteSceneObjs
 * takes nodes and stems from NodeFileStems and passes content to WriteObj, using an empty content
 * name as the sign that there is nothing to write.
 */
#include "obj_export.h"

#include <set>

#include "host/interface.h"
#include "host/node.h"
#include "host/object.h"

namespace {

constexpr TimeValue kTime = 0;

Coord3 ToCoord(const Point3& p) {
  return Coord3{p.x, p.y, p.z};
}

// The channel's map vertices and faces, when the mesh supports it.
void AddUvs(const Mesh& mesh, int channel, ObjContent& out) {
  if (channel < 0 || channel >= mesh.getNumMaps()) return;
  const MeshMap& map = mesh.Map(channel);
  // Map face i belongs to mesh face i, so the counts must match; otherwise the content stays
  // without texture coordinates and the mesh is still written.
  if (!map.IsUsed() || map.tf.size() != static_cast<std::size_t>(mesh.getNumFaces())) return;
  for (const Point3& t : map.tv) out.uvs.push_back(ToCoord(t));
  for (const TVFace& f : map.tf) out.faceUvs.push_back({f.t[0], f.t[1], f.t[2]});
}

void AddMesh(Object* obj, const Matrix3& tm, int uvChannel, ObjContent& out) {
  Object* converted = obj->ConvertToType(kTime, triObjectClassID);
  if (converted == nullptr) return;
  const Mesh& mesh = static_cast<TriObject*>(converted)->GetMesh();
  for (int i = 0; i < mesh.getNumVerts(); ++i)
    out.vertices.push_back(ToCoord(mesh.getVert(i) * tm));
  for (int i = 0; i < mesh.getNumFaces(); ++i) {
    const Face& f = mesh.faces[static_cast<std::size_t>(i)];
    out.faces.push_back({f.v[0], f.v[1], f.v[2]});
    out.materials.push_back(f.getMatID());
  }
  AddUvs(mesh, uvChannel, out);
  // The conversion may answer obj itself, which belongs to the scene; only a separate object is
  // deleted. This comes last because mesh refers into converted.
  if (converted != obj) converted->DeleteThis();
}

void AddShape(ShapeObject* shape, const Matrix3& tm, ObjContent& out) {
  PolyShape poly;
  shape->MakePolyShape(kTime, poly);
  for (const PolyLine& line : poly.lines) {
    ObjPolyline l;
    l.closed = line.IsClosed() != FALSE;
    for (const PolyPt& p : line.pts) l.points.push_back(ToCoord(p.p * tm));
    out.polylines.push_back(std::move(l));
  }
}

// Letters, digits, '-', '_' and '.' stay; anything else becomes '_'. A leading '.' would hide it.
std::string SafeFileStem(const std::string& name) {
  // Works byte by byte, so a letter that takes two bytes in UTF-8 becomes "__".
  std::string s;
  for (char c : name) {
    const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '-' || c == '_' || c == '.';
    s += keep ? c : '_';
  }
  if (s.empty() || s[0] == '.') s = "_" + s;
  return s;
}

void CollectNodes(INode* node, std::vector<INode*>& out) {
  for (int i = 0; i < node->NumberOfChildren(); ++i) {
    // A parent is listed before its children, and the root passed in by NodeFileStems is not
    // listed itself.
    out.push_back(node->GetChildNode(i));
    CollectNodes(node->GetChildNode(i), out);
  }
}

}  // namespace

ObjContent NodeObjContent(INode* node, int uvChannel) {
  ObjContent out;
  Object* obj = node->EvalWorldState(kTime).obj;
  if (obj == nullptr) return out;
  const Matrix3 tm = node->GetObjectTM(kTime);
  // The mesh test comes first, so a shape that also converts to a triangle mesh is written as
  // faces, not as polylines.
  if (obj->CanConvertToType(triObjectClassID))
    AddMesh(obj, tm, uvChannel, out);
  else if (obj->SuperClassID() == SHAPE_CLASS_ID)
    AddShape(static_cast<ShapeObject*>(obj), tm, out);
  if (!out.vertices.empty() || !out.polylines.empty()) out.name = node->GetName();
  return out;
}

std::vector<NodeFileStem> NodeFileStems(Interface* ip) {
  std::vector<INode*> nodes;
  CollectNodes(ip->GetRootNode(), nodes);
  std::set<std::string> taken;
  std::vector<NodeFileStem> out;
  for (INode* node : nodes) {
    const std::string base = SafeFileStem(node->GetName());
    std::string stem = base;
    // The insert both tests a stem and reserves it. Three nodes named "a" get "a", "a-2" and
    // "a-3"; if an earlier node already took "a-2", the second "a" moves on to "a-3".
    for (int n = 2; !taken.insert(stem).second; ++n) stem = base + "-" + std::to_string(n);
    out.push_back({node, stem});
  }
  return out;
}

// Asks only whether the object can convert and builds no mesh, so the answer can be true for a
// mesh that turns out to have no faces.
bool MayHaveFaces(INode* node) {
  Object* obj = node->EvalWorldState(kTime).obj;
  return obj != nullptr && obj->CanConvertToType(triObjectClassID);
}

std::vector<std::filesystem::path> WriteSceneObjs(Interface* ip, const std::filesystem::path& dir,
                                                  int uvChannel) {
  const std::vector<NodeFileStem> nodes = NodeFileStems(ip);
  std::vector<std::filesystem::path> written;
  ip->ProgressStart("Writing OBJ files", TRUE, nullptr, nullptr);
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    ObjContent content = NodeObjContent(nodes[i].node, uvChannel);
    if (!content.name.empty()) {
      written.push_back(dir / (nodes[i].stem + ".obj"));
      if (!content.faces.empty()) content.mtlLibrary = nodes[i].stem + ".mtl";
      WriteObj(written.back(), content);
    }
    // Multiplying before the integer division keeps the steps: three nodes give 33, 66 and 100.
    ip->ProgressUpdate(static_cast<int>(100 * (i + 1) / nodes.size()));
  }
  ip->ProgressEnd();
  return written;
}
